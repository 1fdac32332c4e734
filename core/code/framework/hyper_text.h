// Tagged texts and hyper text: texts with in-line link tags "<display:kind#id>", split into words and
// links, and the widget that shows them with every linked name as a button.
//
// Positions inside the text are 32-bit, so a text of any length parses
// without overflow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wm_screen_object.h"

class WM_BUTTON;
class WM_SCRIPT;
struct SKIN_HOLDER;

// The longest word and the longest part of a link tag the parser keeps.
constexpr int32_t TAGGED_TEXT_PART_LIMIT = 255;

struct TAGGED_TEXT_LINK {
    std::string display;
    std::string kind;
    std::string id;
};

// A run of word characters, exactly " " or exactly "\n"; link: an entry of
// the same text's links, or -1.
struct TAGGED_TEXT_WORD {
    std::string text;
    int32_t link = -1;
};

class TAGGED_TEXT {
public:
    TAGGED_TEXT() = default;
    virtual ~TAGGED_TEXT() = default;

    // Replaces the text and rebuilds the words and links (null: the empty text).
    virtual void parse_tagged_text(const char* text);

    const std::string& get_text() const { return text_; }
    const std::vector<TAGGED_TEXT_WORD>& get_words() const { return words_; }
    const std::vector<TAGGED_TEXT_LINK>& get_links() const { return links_; }

protected:
    std::string text_;
    std::vector<TAGGED_TEXT_WORD> words_;
    std::vector<TAGGED_TEXT_LINK> links_;
};

class HYPER_TEXT_BASE : public WM_SCREEN_OBJECT, public TAGGED_TEXT {
public:
    HYPER_TEXT_BASE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* prefix);

    void resize(int32_t nw, int32_t nh, bool children = false) override;
    void parse_tagged_text(const char* text) override;
    // Gives a link button its call-back.
    virtual void set_button_callback_info(WM_BUTTON* button, const TAGGED_TEXT_LINK& link) = 0;

    void layout_words();
    // Lays the words out again a point smaller at a time, down to 8 points, until the whole text fits the
    // widget's height; false when it does not fit even then.
    bool shrink_to_fit();
    int32_t get_text_height() const { return text_height; }
    WM_SCRIPT* get_background() const { return background; }

    SKIN_HOLDER* skin = nullptr;
    std::string prefix;
    // Points taken off the styles' font sizes when the words are laid out (never below 8): a text made smaller
    // to fit a box of fixed size.
    int32_t font_shrink = 0;
    WM_SCRIPT* background = nullptr;
    int32_t text_height = 0;
};

// The hyper text of every page: a click on a name reaches the application's
// global call-back with the link's code.
class HYPER_TEXT : public HYPER_TEXT_BASE {
public:
    HYPER_TEXT(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* prefix);
    void set_button_callback_info(WM_BUTTON* button, const TAGGED_TEXT_LINK& link) override;
};
