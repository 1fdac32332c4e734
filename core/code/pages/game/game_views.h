// The live game screen's other views: the widget desktop ("VIZ Widgets"), the webcast ("VIZ Webcast") and the
// day's other games ("Network"). They build into the game page's frame and share its stepping: the
// scoreboard, the order buttons and the play-by-play box they make are the page's own, which its stepping
// fills; after each play only the pitch information is built again.
#pragma once

#include <cstdint>

class GAME_PAGE;
class PLAYER;
class PTRARRAY;
class GAME;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// What the views keep of their last build.
struct GAME_VIEW_WIDGETS {
    WM_SCRIPT* pitch_info = nullptr;    // the pitch information (widget 11, or the webcast's pitch view)
    WM_SCRIPT* out_of_town = nullptr;   // the out-of-town scores' frame
    WM_SCRIPT* widget_frames[13] = {};  // the widget desktop's frames by widget number
    WM_SCRIPT* field = nullptr;         // the field picture's box
    WM_SCRIPT* summary = nullptr;       // the webcast's summary of the page's own game
    WM_GRID* network = nullptr;         // the network view's leagues and their games, scrolled at will
    int32_t field_width = 0;
    int32_t field_height = 0;
    int32_t pitch_x = 0;  // where the pitch view stands in its parent and how big it is
    int32_t pitch_y = 0;
    int32_t pitch_width = 0;
    int32_t pitch_height = 0;
    bool pitch_short_words = false;
    int32_t pitch_info_builds = 0;  // how often the pitch information was built (the tests read it)
};

// The events of the views besides the page's own.
enum GAME_VIEW_EVENT : int32_t {
    GV_CONFIGURE_SCREEN = 254,
    GV_PREVIOUS_SCORE = 255,
    GV_PAUSE_SCORES = 256,
    GV_NEXT_SCORE = 257,
};
// Not an event of the views.
constexpr int32_t GV_NOT_HANDLED = -1;

// The views' builders: into the page's frame's centre holder of cw x ch.
void build_widget_view(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t cw, int32_t ch);
void build_webcast_view(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t cw, int32_t ch);
void build_network_view(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t cw, int32_t ch);
// The summary box of the page's own game in the rectangle of the parent (the lineup view's, the webcast's).
WM_SCRIPT* build_game_summary(const GAME& game, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The pitch information again, after a play (widget 11 or the webcast's pitch view, when shown).
void rebuild_pitch_info(GAME_PAGE& page);
// The widget desktop's lineups, information, quick box scores and team information filled again from the game
// as it stands (at each pitch), their frames kept.
void refresh_widget_boxes(GAME_PAGE& page);
// The views' events: the widget frames' buttons, "Configure Screen" and the out-of-town scores' buttons; the
// handler's result, or GV_NOT_HANDLED.
int32_t handle_view_event(GAME_PAGE& page, int32_t event, intptr_t value);
// The per-frame turn of the out-of-town scores.
void monitor_views(GAME_PAGE& page);

// Every stored plate appearance the pitcher faced (the game's own as it goes on among them), each marked with its
// batter: the walk over all players' records, into the list (its elements not owned). The pitcher's situation
// rows gather it afresh at each build.
void gather_faced_at_bats(const PLAYER& pitcher, PTRARRAY& faced);
