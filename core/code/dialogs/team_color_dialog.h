// TEAM_COLOR_DIALOG ("Team Colors, Logos and Uniforms"): a team's seven colours (team, text, cap main and
// visor, jersey main, secondary and pin stripes), each picked or typed and written into the team at once,
// and its logo found, loaded from a picture file (whose name may carry its colours) or composed anew. The
// uniform colours, logos, textures and the preview need face pictures: without them their controls are
// disabled or answer "Function not available".
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"

class SELECT_COLOUR;
class SELECT_FILE_DIALOG;
class TEAM;
class WM_IMAGE;
class WM_TEXT_EDIT;

constexpr int32_t TEAM_COLOUR_ROWS = 7;

class TEAM_COLOR_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        CODE_HELP = 100,
        CODE_OK = 101,
        CODE_FIND_LOGO = 103,
        CODE_LOAD_LOGO = 109,
        CODE_PICKER_OK = 116,
        CODE_PICKER_CANCEL = 117,
        CODE_PICKER_HELP = 118,
        CODE_FILE_OK = 120,
        CODE_FILE_CANCEL = 121,
        CODE_REGENERATE_LOGO = 122,
        CODE_FILE_HELP = 133,
        CODE_HTML = 200,
        CODE_RED = 300,
        CODE_GREEN = 400,
        CODE_BLUE = 500,
        CODE_SELECT = 600,
    };
    static constexpr const char* NOT_AVAILABLE_TITLE = "Function not available";
    static constexpr const char* NOT_AVAILABLE_TEXT =
        "This function is not available right now, because face pictures are disabled.";

    explicit TEAM_COLOR_DIALOG(int32_t team_id);
    ~TEAM_COLOR_DIALOG() override;
    int32_t monitor() override;

    bool apply_changes();
    bool update_colour_row(int32_t slot, int32_t source);
    void update_logo(bool reload);
    bool import_logo(const FOLDER& folder, const char* name);
    // Whether the code needs face pictures (the uniform colours, logos, textures, preview and styles).
    static bool needs_faces(int32_t code);
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t data);

    TEAM* team = nullptr;
    bool faces_possible = false;
    bool changed = false;
    int32_t colours[TEAM_COLOUR_ROWS] = {};
    WM_TEXT_EDIT* html_fields[TEAM_COLOUR_ROWS] = {};
    WM_TEXT_EDIT* channel_fields[TEAM_COLOUR_ROWS][3] = {};
    WM_IMAGE* swatches[TEAM_COLOUR_ROWS] = {};
    WM_IMAGE* logo = nullptr;
    SELECT_COLOUR* picker = nullptr;
    int32_t picker_slot = -1;
    SELECT_FILE_DIALOG* file_dialog = nullptr;

private:
    void setup();
    void refresh_row(int32_t slot, int32_t typed_source);
    void read_team_colours();
};

// Opens the dialog for the team over the page; null without a loaded world or such a team.
TEAM_COLOR_DIALOG* open_team_color_dialog(int32_t team_id);
