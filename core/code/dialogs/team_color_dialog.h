// TEAM_COLOR_DIALOG ("Team Colors, Logos and Uniforms"): a team's seven colours (team, text, cap main and
// visor, jersey main, secondary and pin stripes), each picked or typed and written into the team at once;
// its team, cap and jersey logos and its cap and jersey textures found, loaded from a picture file (whose
// name may carry its colours) or made anew; a preview face in its uniform with its zoom and angle; its
// jersey style, whether its members may wear beards, and its members' pictures drawn again. The uniform
// colours, logos, textures and the preview need face pictures: without them their controls are disabled,
// hidden or answer "Function not available".
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"

class IMAGE;
class SELECT_COLOUR;
class SELECT_FILE_DIALOG;
class TEAM;
class WM_CHECK_BOX;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

constexpr int32_t TEAM_COLOUR_ROWS = 7;
// The dialog's pictures: team logo, cap logo, jersey logo, cap texture, jersey texture, preview.
constexpr int32_t TEAM_PICTURES = 6;

class TEAM_COLOR_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        CODE_HELP = 100,
        CODE_OK = 101,
        CODE_FIND_LOGO = 103,  // to 107 the other pictures, 108 the preview's "Refresh"
        CODE_LOAD_LOGO = 109,  // to 113 the other pictures
        CODE_ZOOM = 114,
        CODE_PICKER_OK = 116,
        CODE_PICKER_CANCEL = 117,
        CODE_PICKER_HELP = 118,
        CODE_FILE_OK = 120,
        CODE_FILE_CANCEL = 121,
        CODE_REGENERATE_LOGO = 122,  // to 126 the other pictures
        CODE_ANGLE = 127,
        CODE_REGENERATE_YES = 128,
        CODE_REGENERATE_NO = 129,
        REGENERATE_HELP_TOPIC = 24000000,
        CODE_MEMBER_PICTURES = 130,
        CODE_JERSEY_STYLE = 131,
        CODE_INFORMATION_OK = 132,
        CODE_FILE_HELP = 133,
        CODE_BEARDS = 134,
        CODE_HTML = 200,
        CODE_RED = 300,
        CODE_GREEN = 400,
        CODE_BLUE = 500,
        CODE_SELECT = 600,
    };
    static constexpr const char* NOT_AVAILABLE_TITLE = "Function not available";
    static constexpr const char* NOT_AVAILABLE_TEXT =
        "This function is not available right now. This is typically because either Facegen is disabled on your "
        "machine, or you have elected not to use fictional faces.";
    static constexpr int32_t PICTURE_SIDE = 150;

    explicit TEAM_COLOR_DIALOG(int32_t team_id);
    ~TEAM_COLOR_DIALOG() override;
    int32_t monitor() override;

    bool apply_changes();
    bool update_colour_row(int32_t slot, int32_t source);
    void update_logo(bool reload);
    // Picture 0 to 5 shown again: with reload found or made anew; with chain the pictures made from it follow.
    void update_picture(int32_t index, bool reload, bool chain);
    bool import_logo(const FOLDER& folder, const char* name);
    // The chosen file taken in as the picture of the pending kind (109 to 113).
    bool import_picture(int32_t kind, const FOLDER& folder, const char* name);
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
    WM_IMAGE* logo = nullptr;  // pictures[0]
    WM_IMAGE* pictures[TEAM_PICTURES] = {};
    WM_LIST_BOX* jersey_styles = nullptr;
    WM_CHECK_BOX* beards_box = nullptr;
    SELECT_COLOUR* picker = nullptr;
    int32_t picker_slot = -1;
    SELECT_FILE_DIALOG* file_dialog = nullptr;
    int32_t file_kind = 0;          // the "Load" whose chooser is open
    int32_t regenerate_kind = -1;   // the "Regenerate" whose question is open

private:
    void setup();
    void refresh_row(int32_t slot, int32_t typed_source);
    void read_team_colours();
    void show_picture(int32_t index, const IMAGE& image);
    int32_t open_regenerate_question(int32_t code);
    bool regenerate(int32_t code);
};

// Opens the dialog for the team over the page; null without a loaded world or such a team.
TEAM_COLOR_DIALOG* open_team_color_dialog(int32_t team_id);
