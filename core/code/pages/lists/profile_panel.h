// The profile pages' building blocks: WEXO_PROFILE_PANEL_GRID, the framed box of label/value lines under
// a title line with an optional picture (a face, a logo) in its top left corner beside which the lines'
// labels are indented; and PANEL_SLIDER, a horizontal slider bound to an integer of its owner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wm_parameter.h"
#include "wm_screen_object.h"

class IMAGE;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;
class WM_SCROLLBAR;
struct SKIN_HOLDER;

// Value styles of a text line by its flags; the first bit set in this order wins.
enum PROFILE_ROW_FLAG : uint32_t {
    PROFILE_ROW_GREYED_LABEL = 0x1,
    PROFILE_ROW_VERY_HIGH = 0x2,
    PROFILE_ROW_HIGH = 0x4,
    PROFILE_ROW_MEDIUM = 0x8,
    PROFILE_ROW_LOW = 0x10,
    PROFILE_ROW_VERY_LOW = 0x20,
    PROFILE_ROW_LONG_TEXT = 0x40,
    PROFILE_ROW_POSITIVE_CASH = 0x80,
    PROFILE_ROW_NEGATIVE_CASH = 0x100,
};

class WEXO_PROFILE_PANEL_GRID : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive; row_count counts the title row 0 (at least one row is made).
    WEXO_PROFILE_PANEL_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_count, const char* title);

    // A title-styled line; nothing outside 0 .. row_count - 1.
    void set_title_row(int32_t row, const char* text);
    // A line of a label and its value; null (nothing done) for a row below 1.
    WM_SCRIPT* set_text_row(const char* value_text, int32_t row, const char* label_text, uint32_t flags);
    // A line whose value is a button sending the link code and value to the global handler.
    WM_BUTTON* set_button_row(int32_t row, const char* label_text, const char* caption, intptr_t link_code,
                              intptr_t link_value);
    // Shows a copy of the image beside the lines (shrunk, proportions kept, to the lines' height); with no
    // space below the title no picture is shown.
    void set_picture(const IMAGE& image);

    SKIN_HOLDER* skin = nullptr;
    WM_GRID* grid = nullptr;
    int16_t row_count = 0;
    WM_IMAGE* picture = nullptr;

private:
    // Replaces the widget of a row's cell (the old one deleted); the label goes over the value.
    void put_row(int32_t row, WM_SCREEN_OBJECT* value, const char* label_text, uint32_t flags);
    // The label of a row's line indented beside the picture while they overlap.
    void indent_label(int32_t row);
    std::vector<WM_SCRIPT*> labels_;
    std::vector<int16_t> label_gaps_;
};

// The mood picture of a morale value 1..100 ("PLAYER_MOOD_GREAT" .. "PLAYER_MOOD_ANGRY").
const char* player_mood_image(int32_t morale);
// A player's "Personal Details" lines, rows 1 to 17 of the panel but the team's row 14, which is the
// caller's: names, uniform number, height and weight, birth, nationality (a button to the nation with its
// flag), handedness, position (a pitcher's role after it), the two popularities and, while the world shows
// morale, his morale with its mood picture.
void set_player_personal_details(WEXO_PROFILE_PANEL_GRID& panel, PLAYER& player);

// A club as the personal details name it: its name and nickname, then its league's abbreviation and, below
// the major leagues, the league's level in brackets ("Tulsa Roughnecks (TXL, AAA)").
std::string team_with_league_text(const TEAM& team);

class PANEL_SLIDER : public WM_SCREEN_OBJECT {
public:
    // target: the owner's integer, read now and written at every change (not owned).
    PANEL_SLIDER(int32_t* target, int32_t minimum, int32_t maximum, uint8_t takes_focus);
    ~PANEL_SLIDER() override;

    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool create_objects();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, intptr_t slider, intptr_t value);

    PARAMETER* value = nullptr;
    SKIN_HOLDER* skin = nullptr;
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 250;
    int16_t y2 = 19;
    int32_t* target = nullptr;
    int32_t minimum = 0;
    int32_t maximum = 0;
    uint8_t takes_focus = 0;
    std::string style_prefix;
    WM_SCROLLBAR* scroll_bar = nullptr;
    WM_SCRIPT* background = nullptr;
};
