// PICTURE_BUILDER: one baseball card drawn from a card template and written as a PNG file.
//
// A template is a small XML file: a PICTURE element gives the card's width and height, each ELEMENT one
// picture or text in a box on the card (type, x, y, width, height, zorder, content, filter, font_name,
// font_x_size, font_y_size, font_color, font_bg_color, align, valign, trialpha_red/green/blue,
// facegen_zoom, facegen_angle). The elements are drawn in zorder (equal values in document order) onto an
// empty canvas after their tokens are filled in (card_tokens.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reports/cards/card_tokens.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/xml_parser.h"

constexpr int32_t CARD_ELEMENT_IMAGE = 0;
constexpr int32_t CARD_ELEMENT_TEXT = 1;
constexpr int32_t CARD_ALIGN_LEFT = 0;
constexpr int32_t CARD_ALIGN_CENTER = 1;
constexpr int32_t CARD_ALIGN_RIGHT = 2;
constexpr int32_t CARD_ALIGN_FIT = 3;
constexpr int32_t CARD_ALIGN_SHRINK = 4;
constexpr int32_t CARD_VALIGN_TOP = 0;
constexpr int32_t CARD_VALIGN_MIDDLE = 1;
constexpr int32_t CARD_VALIGN_BOTTOM = 2;
// The font sizes a card text is drawn with lie within 1 and this.
constexpr int32_t CARD_MAX_FONT_SIZE = 28;

struct PICTURE_BUILDER_ELEMENT {
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t zorder = 0;
    int32_t font_x_size = 0;
    int32_t font_y_size = 0;
    std::string content;
    std::string filter;
    std::string font_name;
    std::string font_colour;
    std::string background_colour;
    std::string red_replacement;
    std::string green_replacement;
    std::string blue_replacement;
    int32_t type = CARD_ELEMENT_IMAGE;
    int32_t align = CARD_ALIGN_LEFT;
    int32_t valign = CARD_VALIGN_TOP;
    int32_t face_zoom = 1;
    int32_t face_angle = 3;
    // What the last drawing did with the element (read by the tests and the benchmark): drawn or not, and
    // the font sizes or picture size it was drawn at.
    bool drawn = false;
    int32_t drawn_width = 0;
    int32_t drawn_height = 0;
    std::string drawn_file;
};

class PICTURE_BUILDER {
public:
    PICTURE_BUILDER();

    // Reads the template, draws every element and writes the card; true when the card file was written.
    // A photo folder and name, when given and the file exists, are the person's picture.
    bool build_picture(const FOLDER* photo_folder = nullptr, const char* photo_file = nullptr);

    int32_t output_width = 0;
    int32_t output_height = 0;
    int32_t team_id = -1;
    int32_t age = -1;
    FOLDER images_folder;
    FOLDER templates_folder;
    FOLDER output_folder;
    std::string template_file;
    std::string output_file;
    std::string caption;
    int32_t picture_style = 0;
    PLAYER* player = nullptr;
    COACH* coach = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    IMAGE canvas;
    std::string last_message;
    std::vector<std::unique_ptr<PICTURE_BUILDER_ELEMENT>> elements;

    // Every message of the last build, in order (each also logged).
    std::vector<std::string> messages;
    // Whether the build found the card file already there (and so counted no new card).
    bool replaced_file = false;

private:
    void note(const std::string& message);
    void draw_text_element(PICTURE_BUILDER_ELEMENT& element);
    void draw_image_element(PICTURE_BUILDER_ELEMENT& element, const FOLDER* photo_folder, const char* photo_file);
    CARD_SUBJECT subject_;
};

// Reads a card template into the builder (see picture_builder.h's head for the format).
class PICTURE_BUILDER_PARSER : public XML_PARSER {
public:
    explicit PICTURE_BUILDER_PARSER(PICTURE_BUILDER* builder) : builder_(builder) {}
    void start_tag(const char* name, const char** attributes) override;
    // Shows the "XML parsing error" box and lets the parse fail; the program goes on.
    void report_error(const char* message, const char* context, int32_t line) override;

private:
    PICTURE_BUILDER* builder_;
};

// -1, 0 or 1 by zorder, lower first with ascending set.
int32_t compare_element_zorder(const PICTURE_BUILDER_ELEMENT& a, const PICTURE_BUILDER_ELEMENT& b, bool ascending);

// The card counts: one 16-bit count per person kind (0 player, 1 coach, 2 human manager) and id, kept in
// memory; the person records hold no field for it, so the counts are taken from the card files again when a
// world loads (update_bb_cards).
uint16_t get_bb_card_count(int32_t kind, int32_t id);
void set_bb_card_count(int32_t kind, int32_t id, uint16_t count);
void clear_bb_card_counts();
// The kind of a person record (0 player, 1 coach, 2 human manager).
int32_t card_person_kind(const PERSON& person);
