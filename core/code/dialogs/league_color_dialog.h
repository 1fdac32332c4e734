// LEAGUE_COLOR_DIALOG ("League Colors & Logo"): a league's colour and text colour, each picked, typed as a
// hexadecimal code or as red, green and blue, and written into the league at once; its logo found, loaded
// from a picture file (whose name may carry the two colours) or composed anew.
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"

class LEAGUE;
class SELECT_COLOUR;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;
class WM_TEXT_EDIT;

class LEAGUE_COLOR_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        CODE_HELP = 90100,
        CODE_OK = 90101,
        CODE_FIND = 90103,
        CODE_LOAD = 90109,
        CODE_PICKER_OK = 90116,
        CODE_PICKER_CANCEL = 90117,
        CODE_PICKER_HELP = 90118,
        CODE_FILE_OK = 90120,
        CODE_FILE_CANCEL = 90121,
        CODE_REGENERATE = 90122,
        CODE_REGENERATE_YES = 90128,
        CODE_REGENERATE_NO = 90129,
        REGENERATE_HELP_TOPIC = 24000000,
        CODE_FILE_HELP = 90133,
        CODE_HTML = 90200,
        CODE_RED = 90300,
        CODE_GREEN = 90400,
        CODE_BLUE = 90500,
        CODE_SELECT = 90600,
    };
    explicit LEAGUE_COLOR_DIALOG(int32_t league_id);
    ~LEAGUE_COLOR_DIALOG() override;
    int32_t monitor() override;

    // The league's two colours from the slots.
    bool apply_changes();
    // Cleans the field of the code and takes the slot's colour from it; false when the field held no colour.
    bool update_colour_row(int32_t slot, int32_t source);
    // The league's logo, found or composed anew with reload, fitted into the picture.
    void update_logo(bool reload);
    // The picture file as the league's logo; the colours its name carries become the two colours.
    bool import_logo(const FOLDER& folder, const char* name);
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t data);

    LEAGUE* league = nullptr;
    int32_t colours[2] = {};  // 0xRRGGBB: the league colour and the league text colour
    WM_TEXT_EDIT* html_fields[2] = {};
    WM_TEXT_EDIT* channel_fields[2][3] = {};
    WM_IMAGE* swatches[2] = {};
    WM_GRID* grid = nullptr;           // the whole content
    WM_SCRIPT* logo_holder = nullptr;  // the logo's cell, the logo centred in it
    WM_IMAGE* logo = nullptr;
    SELECT_COLOUR* picker = nullptr;
    int32_t picker_slot = -1;
    SELECT_FILE_DIALOG* file_dialog = nullptr;

private:
    void setup();
    void refresh_row(int32_t slot, int32_t typed_source);
};

// Opens the dialog for the league over the page; null without a loaded world or such a league.
LEAGUE_COLOR_DIALOG* open_league_color_dialog(int32_t league_id);
