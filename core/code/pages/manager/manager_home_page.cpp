// The manager home page: frame, link, title, the home tab's four boxes and the events of the page.
#include "pages/manager/manager_home_page.h"
#include "framework/online_options.h"
#include "online/team_file_transfer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/app_settings.h"
#include "framework/hyper_text.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/young_player_values.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_leaders.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/manager/available_jobs_page.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/manager_home_texts.h"
#include "pages/simulation/sim_page.h"
#include "pages/manager/manager_news_page.h"
#include "pages/manager/owner_confidence_page.h"
#include "pages/browser/browser_page.h"
#include "pages/lists/logo_pictures.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/image.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_state.h"
#include "zirk/stop_signals.h"
#include "zirk/ptrarray.h"

using namespace manager_home;

namespace {

// Boxes end at inclusive coordinates, so a box stops at the next one's start less the gap less
// one. With half at 500, the left box ends at 495 and the right one begins at 500, which leaves
// four free pixels.
constexpr int32_t BOX_GAP = 4;
// The default row height of the page's grids. make_grid divides by it to count rows, and the
// timeline and leaders layouts use it for their heights, so a change moves all of these together.
constexpr int32_t MANAGER_HOME_PAGE_ROW_PITCH = 20;

// Gives the database only when a world hangs on it. Callers that got a non-null result may
// therefore read database->world without a further test.
DATABASE* loaded_database() {
    DATABASE* database = gs_game_database;
    return database != nullptr && database->world != nullptr ? database : nullptr;
}

// Null when no world is loaded, and also when the loaded world has no current human manager.
// create_page tests this once, and the box builders below dereference the result on the strength
// of that test.
HUMAN_MANAGER* loaded_world_manager() {
    DATABASE* database = loaded_database();
    return database != nullptr ? database->current_human_manager : nullptr;
}

// The ten by ten size is a placeholder, because a label is mostly handed to add_row as a grid
// cell. Each call allocates a new object, which the grid takes over or add_row deletes.
WM_SCRIPT* label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// A null or empty name gives a cell without an image, so a row can keep its column even when there
// is no icon to show.
WM_SCRIPT* picture(const char* name) {
    auto* cell = new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 0, 0, 10, 10, "");
    if (name != nullptr && name[0] != 0) cell->set_image(get_skin_image(name));
    return cell;
}

// A player's face in a row of the leaders and prospects: his picture, 12 by 18.
WM_SCRIPT* face(const PLAYER& player) { return make_person_picture_label(player, "GRID_ENTRY_LEFT", 12, 18); }

// The event is sent through page_handle_callback with the value beside it, and its meaning is
// settled in handle_page. The default rectangle suits buttons whose place is set later; the others
// pass their own corners.
WM_BUTTON* page_button(const std::string& caption, int32_t event, intptr_t value, int32_t x1 = 0, int32_t y1 = 0,
                       int32_t x2 = 10, int32_t y2 = 10) {
    return new WM_BUTTON(get_style_set("PANEL_BUTTON"), event, page_handle_callback, x1, y1, x2, y2, caption.c_str(),
                         nullptr, value, WM_BUTTON_CLICK);
}

// Unlike page_button, this one uses global_handle_callback, so its code is a program-wide command
// such as GLOBAL_OPEN_PLAYER and not one of this page's events. The value carries the id of the
// thing to open.
WM_BUTTON* home_link_button(const std::string& caption, int32_t code, intptr_t value) {
    return new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), code, global_handle_callback, 0, 0, 10, 10,
                         caption.c_str(), nullptr, value, WM_BUTTON_CLICK);
}

// The new box is attached to the parent before it is returned, so callers fill it but don't add it
// again.
PANEL_FRAME* make_box(PANEL_FRAME& parent, const std::string& title, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // The far corners are pushed out to at least 20 pixels from the near ones. In a very small
    // window the box then overlaps its neighbours, but it never gets a negative size.
    auto* box = new PANEL_FRAME(skin_holder(), x1, y1, std::max(x2, x1 + 20), std::max(y2, y1 + 20), title.c_str(),
                                nullptr, 0, -1, PANEL_FRAME_SMALL_BORDER, nullptr, page_handle_callback, 0);
    box->set_title_text(title.c_str());
    parent.add_child(box, true);
    return box;
}

WM_GRID* make_grid(PANEL_FRAME& box, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns,
                   const int16_t* weights) {
    // The count of rows follows from the height: a grid from 0 to 200 gets ten rows of 20 pixels.
    // The lower limit of one covers a box that is flatter than a single row.
    const int32_t rows = std::max(1, (y2 - y1) / MANAGER_HOME_PAGE_ROW_PITCH);
    WM_GRID* grid = add_framed_grid_with_rows(&box, x1, y1, std::max(x2, x1 + 10), std::max(y2, y1 + 10), columns,
                                              weights, rows, get_style_set("GRID_BLUE_FILL_LINES"),
                                              get_style_set("TABLE_SCROLLBAR"));
    // The grid is attached to the box here. Callers keep the returned pointer to add rows and must
    // not add it to the box a second time.
    box.add_child(grid, true);
    return grid;
}

// Puts the cells into the grid's next row with that layout (null cells stay empty).
void add_row(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights,
             int32_t pitch = MANAGER_HOME_PAGE_ROW_PITCH) {
    // The new row's index is the count before anything is added. It has to be read first, since
    // placing a cell can make the grid grow.
    const int32_t row = grid.get_row_count();
    // The layout and height are set before the cells go in, so that they apply to this row. Rows
    // of one grid can thus differ, as the advice rows with and without an icon do.
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    grid.set_row_height(pitch);
    bool any = false;
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        // A cell the grid refuses has no owner, so it is deleted here. The caller gives its cells
        // away in either case and must not use them after the call unless it knows they were
        // placed.
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) {
            delete cells[column];
        } else {
            any = true;
        }
    }
    // Without a placed cell the row would not exist and the next call would use the same index.
    // The empty row keeps the count right, which the leaders grid needs when a team has too few
    // players for a group.
    if (!any) grid.add_empty_row(row);
}

// The season timeline's phase blocks: the phase icon in a column of its own, the phase's lines (its header
// and its events) beside it, and under the icon the connector to the next phase.
constexpr int32_t TIMELINE_ICON_WIDTH = 60;
// Also the left edge of the phase's lines: the icon ends at 59, and the text begins at 64.
constexpr int32_t TIMELINE_ICON_ROOM = 64;       // the icon's place and the gap under it
// Keeps a visible piece of connector below the icon when a phase has so few lines that they end
// beside the icon.
constexpr int32_t TIMELINE_CONNECTOR_LEAST = 32;
constexpr int32_t TIMELINE_BAR_HEIGHT = 3;

// The grid's cell of one phase: sized to the cell by the grid, its lines and grey bar take the new width,
// its icon and connector keep their size.
class TIMELINE_BLOCK : public WM_SCRIPT {
public:
    // The base class takes corner coordinates, hence the one taken off each size.
    TIMELINE_BLOCK(int32_t width, int32_t height)
        : WM_SCRIPT(get_style_set("BLANK"), 0, 0, width - 1, height - 1, "") {}
    void resize(int32_t nw, int32_t nh, bool) override {
        // The difference has to be taken before the base resize, which changes width. Computed
        // afterwards it would be zero, and the lines would keep their old length.
        const int32_t dw = nw - width;
        WM_SCRIPT::resize(nw, nh, false);
        // The children get the same change in width as the block, not the block's width itself,
        // because they start to the right of the icon. A strong shrink stops at one pixel.
        for (WM_SCREEN_OBJECT* wide : stretched) wide->resize(std::max(wide->width + dw, 1), wide->height, false);
    }
    // Children that follow the block's width. The pointers are plain references: the objects are
    // added to the block with add_child as well, and nothing is deleted through this list.
    std::vector<WM_SCREEN_OBJECT*> stretched;
};

// A vertical connector of the height at (x, y): the top picture, the middle one stretched between (at least
// one pixel) and the bottom one; the lit pictures, or the grey ones when disabled.
WM_SCREEN_OBJECT* create_timeline_arrow(int32_t x, int32_t y, int32_t height, bool disabled) {
    // The suffix completes the three skin image names, so the skin must hold each of them in an
    // _ACTIVE and a _DISABLED form.
    const char* state = disabled ? "_DISABLED" : "_ACTIVE";
    const IMAGE& top = get_skin_image((std::string("ARROW_TOP") + state).c_str());
    const IMAGE& mid = get_skin_image((std::string("ARROW_MID") + state).c_str());
    const IMAGE& bottom = get_skin_image((std::string("ARROW_BOTTOM") + state).c_str());
    // The widest piece sets the width for the whole connector. The literal 1 keeps the width
    // positive when the skin's images are empty.
    const int32_t width = std::max({top.get_width(), mid.get_width(), bottom.get_width(), 1});
    // The middle takes what the two ends leave over. For a height of 32 with ends of 8 each it is
    // 16 pixels; with ends of 20 each it is held at 1, and the connector becomes 41 pixels tall,
    // more than was asked for.
    const int32_t middle = std::max(height - top.get_height() - bottom.get_height(), 1);
    auto* arrow = new WM_SCRIPT(get_style_set("BLANK"), x, y, x + width - 1,
                                y + top.get_height() + middle + bottom.get_height() - 1, "");
    int32_t at = 0;
    for (const auto& [image, piece_height] :
         {std::pair{&top, top.get_height()}, std::pair{&mid, middle}, std::pair{&bottom, bottom.get_height()}}) {
        // An end picture without height adds no piece and doesn't move the position of the next
        // one.
        if (piece_height <= 0) continue;
        auto* piece = new WM_IMAGE(0, nullptr, piece_height, 0, at, width, 0, 0);
        // The image is copied into the piece, so the shared skin image stays as it is. An empty
        // image is not copied; its piece still takes up its height.
        if (image->get_width() > 0) piece->image.copy_from(*image);
        arrow->add_child(piece, true);
        at += piece_height;
    }
    return arrow;
}

// The height of a phase's lines, and of its whole block: the connector under the icon reaches down the lines
// beside it, at least a little below the icon.
int32_t timeline_lines_height(int32_t lines) { return lines * MANAGER_HOME_PAGE_ROW_PITCH; }
// With 20 pixel lines, one line and a connector give 64 + 32 = 96. Six lines are 120 pixels high
// and give 64 + 56 = 120, so the connector ends level with the last line. Without a connector, one
// line gives the icon's 64.
int32_t timeline_block_height(int32_t lines, bool connected) {
    const int32_t grid = timeline_lines_height(lines);
    if (!connected) return std::max(grid, TIMELINE_ICON_ROOM);
    return TIMELINE_ICON_ROOM + std::max(grid - TIMELINE_ICON_ROOM, TIMELINE_CONNECTOR_LEAST);
}

// One phase: the icon, the lines (text and style) and, toward a following phase, the connector (lit for a
// phase the league has left behind) with a grey bar beside its end.
WM_SCREEN_OBJECT* make_timeline_block(int32_t width, const char* icon,
                                      const std::vector<std::pair<std::string, const char*>>& lines, bool connected,
                                      bool disabled) {
    // The same function sizes the row in create_timeline_box. Both must be given the same line
    // count and connected flag, or the block and its grid row would differ in height.
    const int32_t height = timeline_block_height(static_cast<int32_t>(lines.size()), connected);
    auto* block = new TIMELINE_BLOCK(width, height);
    auto* picture = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, TIMELINE_ICON_WIDTH - 1, TIMELINE_ICON_ROOM - 5, "");
    picture->set_image(get_skin_image(icon));
    block->add_child(picture, true);
    const int32_t left = TIMELINE_ICON_ROOM;
    // Keeps the lines at least ten pixels wide when the block is narrower than the icon's column.
    const int32_t right = std::max(width - 1, left + 10);
    int32_t y = 0;
    for (const auto& [text, style] : lines) {
        auto* line = new WM_SCRIPT(get_style_set(style), left, y, right, y + MANAGER_HOME_PAGE_ROW_PITCH - 1, text.c_str());
        // The green style of the coming events reads from the left like the others.
        line->label_flags = (line->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
        block->add_child(line, true);
        // Registered so that the line follows when the grid resizes the block to its cell. The
        // icon and the connector are left out on purpose, as they would be distorted.
        block->stretched.push_back(line);
        y += MANAGER_HOME_PAGE_ROW_PITCH;
    }
    if (connected) {
        // The connector fills the block from the icon's room down to the bottom edge. For a block
        // of 96 pixels that is 32.
        const int32_t length = height - TIMELINE_ICON_ROOM;
        const IMAGE& mid = get_skin_image(disabled ? "ARROW_MID_DISABLED" : "ARROW_MID_ACTIVE");
        // Centres the connector under the icon: a middle picture ten pixels wide starts at (60 -
        // 10) / 2 = 25. The lower limit of one keeps the sum sensible for an empty image.
        const int32_t arrow_x = (TIMELINE_ICON_WIDTH - std::max(mid.get_width(), 1)) / 2;
        block->add_child(create_timeline_arrow(arrow_x, TIMELINE_ICON_ROOM, length, disabled), true);
        // The bar covers the last three pixel rows of the block, 93 to 95 in a block of 96, and
        // separates this phase from the next.
        auto* bar = new WM_SCRIPT(get_style_set("GREY_BACKGROUND"), left, height - TIMELINE_BAR_HEIGHT, right,
                                  height - 1, "");
        block->add_child(bar, true);
        block->stretched.push_back(bar);
    }
    return block;
}

// A navigation event's page and arguments.
struct NAVIGATION {
    // The event number a button or menu entry sends; open_navigation_page takes the first entry
    // whose number matches, so a number should stand in the table once.
    int32_t event;
    int32_t page_id;
    int32_t tab;      // -1: a page without a tab argument
    bool own_team;    // the first argument is the manager's team
};
// Each entry turns an event into a call of open_page. Event 200, for example, opens page 3 with
// the manager's team and tab 4, while 204 opens page 18 with 0 and tab 8. A new plain navigation
// event needs only a line here, if handle_page does not take its number earlier.
constexpr NAVIGATION NAVIGATIONS[] = {
    {200, 3, 4, true},   {201, 3, 11, true},  {202, 3, 16, true},  {203, 3, 18, true},  {204, 18, 8, false},
    {206, 18, 1, false}, {207, 18, 2, false}, {208, 18, 14, false}, {209, 18, 7, false}, {210, 3, 5, true},
    {211, 3, 6, true},   {212, 18, 4, false}, {213, 28, 1, false}, {214, 41, 1, false}, {215, 41, 2, false},
    {216, 39, 1, false}, {217, 35, 1, false}, {218, 12, -1, false}, {219, 8, 1, false}, {220, 9, 1, false},
    {221, 3, 22, true},  {222, 3, 24, true},  {223, 3, 28, true},  {224, 11, -1, false}, {225, 31, -1, false},
    {226, 21, 8, false}, {230, 3, 35, true},  {231, 3, 29, true},  {232, 14, 4, false}, {233, 17, 1, false},
    {234, 14, 1, false}, {235, 19, 1, false}, {236, 3, 36, true},  {237, 15, -1, false}, {293, 43, -1, false},
};

}  // namespace

// --- Construction and link ---------------------------------------------------------------------------------

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(int32_t tab) : PAGE_BASE(MANAGER_HOME_PAGE_ID), tab_item_id(tab) {}

// Reads the values in the order write_to_page_link wrote them. A link that is empty or ends after
// the first value leaves the remaining members at their initial values, and create_page then
// corrects a tab that can't be shown.
MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(const PAGE_LINK& link) : PAGE_BASE(MANAGER_HOME_PAGE_ID) {
    size_t cursor = 0;
    int32_t value = 0;
    if (link.read_int(cursor, value)) {
        user_id = value;
        if (link.read_int(cursor, value)) tab_item_id = value;
    }
}

// The order of these two values is the link's format. The constructor that takes a link has to
// change along with it.
bool MANAGER_HOME_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(user_id);
    link.write_int(tab_item_id);
    return true;
}

// --- The build ---------------------------------------------------------------------------------------------

void MANAGER_HOME_PAGE::create_page() {
    // The members are cleared before anything can return, so a build that stops early or shows
    // another tab leaves null pointers and not ones from an earlier build. Handlers can tell from
    // null that a control is not on the current tab.
    panel = nullptr;
    welcome_box = timeline_box = leaders_box = team_box = owner_box = play_box = nullptr;
    advice_grid = team_grid = owner_grid = leaders_grid = prospects_grid = timeline_grid = line_score_grid = nullptr;
    options_frame = nullptr;
    commish_links = commish_grid = nullptr;
    for (WM_CHECK_BOX*& box : automator_boxes) box = nullptr;
    dfa_days_field = sim_days_field = nullptr;
    team_file_list = nullptr;
    automator_log_box = nullptr;
    options_grid = control_grid = nullptr;
    picture_menu = nullptr;
    last_game_summary = nullptr;
    DATABASE* database = loaded_database();
    HUMAN_MANAGER* manager = loaded_world_manager();
    if (database == nullptr || manager == nullptr) return;
    // The commissioner tab needs both a commissioner and a world in online league mode. The flag
    // has to be set before the tab check below, which reads it.
    is_commissioner_page = manager->is_commissioner() && database->world->online_league_mode != 0 ? 1 : 0;
    // A tab other than the options, or the commissioner's for someone entitled to it, falls back
    // to home. A stored link to the commissioner tab therefore opens the home tab once the manager
    // has lost that role.
    if (tab_item_id != MANAGER_TAB_OPTIONS && !(tab_item_id == MANAGER_TAB_COMMISSIONER && is_commissioner_page != 0))
        tab_item_id = MANAGER_TAB_HOME;

    // The array is static, so it outlives this call, and its captions are filled in anew on each
    // build.
    static PANEL_FRAME_TAB tabs[3];
    init_panel_frame_tab(tabs[0], "Manager Home", false, MANAGER_TAB_HOME);
    init_panel_frame_tab(tabs[1], "Manager Options", false, MANAGER_TAB_OPTIONS);
    init_panel_frame_tab(tabs[2], "Commissioner Home", false, MANAGER_TAB_COMMISSIONER);
    // The commissioner tab stands last, so it can be hidden by passing a smaller count, without
    // moving the others.
    const int32_t tab_count = is_commissioner_page != 0 ? 3 : 2;
    panel = new PANEL_FRAME(skin_holder(), 0, 0, get_width() - 1, std::max(get_height() - 2, 10), nullptr, tabs,
                            tab_count, tab_item_id,
                            tab_item_id == MANAGER_TAB_OPTIONS ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr,
                            page_handle_callback, 0);
    add_child(panel, true);

    const std::string name = manager->get_full_name(false).c_str();
    // This index relies on the tab ids running from one in the order of the array. A tab inserted
    // in the middle would need its id and place changed together.
    const char* caption = tabs[tab_item_id - 1].caption.c_str();
    // The title bar shows just the name and "Home", while the history text adds the tab's caption,
    // so the tabs can be told apart in the list of visited pages.
    const std::string history = name + " Home (" + caption + ")";
    TEAM* team = home_team(*database, *manager);
    // A team without a loaded logo is treated like no team: the title is then set with a null
    // logo.
    const IMAGE* logo = team != nullptr && team->logo.get_width() > 0 ? &team->logo : nullptr;
    if (!set_title((name + " Home").c_str(), "", history.c_str(), 0, 0, logo)) {
        error_msgbox("MANAGER_HOME_PAGE::create_page - unable to set title");
        return;
    }
    // The world's team file handling follows the program's setting, for the automator panel and its runs.
    database->world->team_file_after_import = current_app_settings().handle_team_files_after_import;
    // The tab id was narrowed above to one that may be shown, so the default branch is the home
    // tab and not an error.
    switch (tab_item_id) {
    case MANAGER_TAB_COMMISSIONER: create_commissioner_tab(); break;
    case MANAGER_TAB_OPTIONS: create_options_tab(); break;
    default: create_home_tab(); break;
    }
}

void MANAGER_HOME_PAGE::create_home_tab() {
    DATABASE* database = loaded_database();
    HUMAN_MANAGER* manager = loaded_world_manager();
    // The builders called below dereference the database and manager without testing them, so this
    // check guards them. A manager without a home league gets an empty panel.
    if (database == nullptr || manager == nullptr || home_league(*database, *manager) == nullptr) return;
    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    const int32_t half = w / 2;
    // The upper boxes leave 128 pixels for the lower row, but are given at least 60. In a panel of
    // 1000 by 700 the upper row ends at 571 and the lower one runs from 576 to 699.
    const int32_t top_bottom = std::max(h - 128, 60);
    create_welcome_box(0, 0, half - BOX_GAP - 1, top_bottom - 1);
    // The upper right place holds either the timeline or the leaders.
    // MANAGER_EVENT_TOGGLE_TIMELINE flips this setting, and the choice takes effect the next time
    // the tab is built.
    if (local_user().season_timeline != 0) {
        create_timeline_box(half, 0, w - 1, top_bottom - 1);
    } else {
        create_leaders_box(half, 0, w - 1, top_bottom - 1);
    }
    // The left half is split again for the team and the owner. With a width of 1000, the team box
    // runs from 0 to 245, the owner's from 250 to 495 and the play box from 500 to 999.
    const int32_t quarter = half / 2;
    create_team_box(0, top_bottom + BOX_GAP, quarter - BOX_GAP - 1, h - 1);
    create_owner_box(quarter, top_bottom + BOX_GAP, half - BOX_GAP - 1, h - 1);
    create_play_box(half, top_bottom + BOX_GAP, w - 1, h - 1);
}

void MANAGER_HOME_PAGE::create_welcome_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DATABASE& database = *loaded_database();
    HUMAN_MANAGER& manager = *loaded_world_manager();
    welcome_box = make_box(*panel, std::string("Welcome ") + manager.get_first_name().c_str() + "!", x1, y1, x2, y2);
    const int32_t w = welcome_box->get_centre_width();
    // The lowest pixel row the advice grid may use. The buttons of an online league are placed
    // against it first and then move it up, so the grid has to be made after them.
    int32_t bottom = welcome_box->get_centre_height() - 1;
    if (database.world->online_league_mode != 0) {
        welcome_box->add_child(page_button("Check for updated League Files", MANAGER_EVENT_CHECK_LEAGUE_FILES, 0, 0,
                                           bottom - 18, w / 2 - 2, bottom),
                               true);
        welcome_box->add_child(page_button("Export Team via FTP", MANAGER_EVENT_EXPORT_TEAM, 0, w / 2, bottom - 18,
                                           w - 1, bottom),
                               true);
        // Each button covers 19 pixel rows, from bottom - 18 to bottom, and one more separates it
        // from the grid.
        bottom -= 20;
    }
    static const int16_t icon_weights[2] = {1, 12};
    advice_grid = make_grid(*welcome_box, 0, 0, w - 1, bottom, 2, icon_weights);
    // The icon column has a weight of 1 in 13, so its share is taken off, with 24 pixels more for
    // the scrollbar and gaps. A box 500 wide gives 500 - 38 - 24 = 438.
    const int32_t text_width = std::max(40, w - w / 13 - 24);
    for (const ADVICE_ITEM& item : make_advice(database, manager)) {
        auto* text = new HYPER_TEXT(0, 0, text_width, 20, "WHITE");
        // The text must be parsed before its height is asked for, because the height depends on
        // how the words wrap at text_width.
        text->parse_tagged_text(item.text.c_str());
        const int32_t text_height = std::max(text->get_text_height(), MANAGER_HOME_PAGE_ROW_PITCH);
        if (item.icon.empty()) {
            add_row(*advice_grid, {text}, nullptr, text_height + 4);
        } else {
            const IMAGE& icon = get_skin_image(item.icon.c_str());
            // The row is as high as the taller of its two cells needs. A text of 34 pixels beside
            // an icon of 32 gives the larger of 38 and 40, so 40.
            add_row(*advice_grid, {picture(item.icon.c_str()), text}, icon_weights,
                    std::max(text_height + 4, icon.get_height() + 8));
        }
    }
}

void MANAGER_HOME_PAGE::create_team_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DATABASE& database = *loaded_database();
    team_box = make_box(*panel, "Team Info", x1, y1, x2, y2);
    TEAM* team = home_team(database, *loaded_world_manager());
    const int32_t w = team_box->get_centre_width();
    // A manager can be without a club. The box then says so and returns with team_grid still null.
    if (team == nullptr) {
        team_box->add_child(new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 0, 0, w - 1, MANAGER_HOME_PAGE_ROW_PITCH, "No Team!"), true);
        return;
    }
    // The maker can return null, in which case the place stays empty. The name button starts at 54
    // regardless, so the layout does not shift.
    if (WM_IMAGE* logo = make_team_logo_picture(*team, 0, 0, 50, 50)) team_box->add_child(logo, true);
    auto* name = new WM_BUTTON(get_style_set("PANEL_BUTTON"), GLOBAL_OPEN_TEAM, global_handle_callback, 54, 14, w - 1,
                               34, get_full_name(*team, true).c_str(), nullptr, team->team_id, WM_BUTTON_CLICK);
    team_box->add_child(name, true);
    static const int16_t weights[2] = {1, 2};
    team_grid = make_grid(*team_box, 0, 54, w - 1, team_box->get_centre_height() - 1, 2, weights);
    // The rows are 16 pixels high instead of the default 20, so that the two rows here and the
    // three ranks below fit into the low box.
    add_row(*team_grid,
            {label("Record"), label(std::to_string(team->w) + "-" + std::to_string(team->l) + ", " +
                                    double_to_string(team->pct, 3).c_str() + ", " + games_behind_text(team->gb) + " GB")},
            weights, 16);
    add_row(*team_grid, {label("Position"), label(std::string(get_ordinal_string(team->pos).c_str()) + " place")},
            weights, 16);
    LEAGUE* league = database.get_league(team->league_id);
    // Record and position come from the team alone and are already in the grid. The ranks need the
    // league's other teams, so they are left out without one.
    if (league == nullptr) return;
    // The stat code and the number of decimals for each rank. Those with zero decimals are cut to
    // a whole number when shown, so 612.9 would read 612.
    const struct {
        const char* caption;
        int32_t code;
        int32_t decimals;
    } ranks[3] = {{"Runs Scored", 515, 0}, {"Runs against", 622, 0}, {"Defense", 718, 3}};
    const SUB_LEAGUE* sub_league = league->get_sub_league(team->sub_league_id);
    for (const auto& rank : ranks) {
        PTRARRAY teams;
        // The figure shown is the team's sort_value, which belongs to the latest sort. The sort,
        // the rank and the reading of the value must stay in this order within one pass, since the
        // next stat sorts again.
        league->sort_teams_by_stat(teams, rank.code, team->sub_league_id);
        bool tied = false;
        const int32_t place = league->get_team_stat_rank(teams, team->team_id, rank.code, tied);
        std::string value = rank.decimals == 0 ? std::to_string(static_cast<int32_t>(team->sort_value))
                                               : std::string(double_to_string(team->sort_value, 3).c_str());
        value += std::string(" - ") + (tied ? " tied for " : "") + get_ordinal_string(place).c_str() + " ";
        // The sub-league is named only when it exists and has a name. Otherwise the text ends
        // after the place.
        if (sub_league != nullptr && !sub_league->name.is_empty()) value += std::string(" in ") + sub_league->name.c_str();
        add_row(*team_grid, {label(rank.caption), label(value)}, weights, 16);
    }
}

void MANAGER_HOME_PAGE::create_owner_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DATABASE& database = *loaded_database();
    owner_box = make_box(*panel, "Owner Information", x1, y1, x2, y2);
    TEAM* team = home_team(database, *loaded_world_manager());
    const int32_t w = owner_box->get_centre_width();
    static const int16_t weights[3] = {5, 1, 5};
    owner_grid = make_grid(*owner_box, 0, 0, w - 1, owner_box->get_centre_height() - 1, 3, weights);
    // The team test comes first because the second half reads the team's staff. A team whose owner
    // is not found among the coaches is shown just like no team at all.
    if (team == nullptr || database.get_coach(team->staff[TEAM_STAFF_OWNER]) == nullptr) {
        add_row(*owner_grid, {label("Owner"), nullptr, label("No Owner!")}, weights);
        return;
    }
    add_row(*owner_grid, {label("Season Expectation"), nullptr, label(owner_expectation_text(team->finances.owner_expectation))},
            weights);
    // The mood is fetched once and gives both the picture and the text, so the two can't disagree.
    const int32_t mood = team->get_owner_satisfaction();
    add_row(*owner_grid, {label("Owner Mood"), picture(owner_mood_picture(mood)), label(owner_mood_text(mood))}, weights);
    add_row(*owner_grid, {label("Fan Interest"), nullptr, label(fan_interest_text(team->get_fan_interest()))},
            weights);
    LEAGUE* league = database.get_league(team->league_id);
    // The money rows make sense only in a league that plays with financial rules. The flag passed
    // to get_money_available separates the sum for extensions (true) from the one for free agents
    // (false).
    if (league != nullptr && league->rules_financials != 0) {
        add_row(*owner_grid,
                {label("$$ for FA"), nullptr, label(database.get_money_string(team->get_money_available(false, nullptr)).c_str())},
                weights);
        add_row(*owner_grid,
                {label("$$ for Ext."), nullptr, label(database.get_money_string(team->get_money_available(true, nullptr)).c_str())},
                weights);
    }
}

void MANAGER_HOME_PAGE::create_timeline_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DATABASE& database = *loaded_database();
    timeline_box = make_box(*panel, "Season Timeline", x1, y1, x2, y2);
    // The same event stands behind the "Show Timeline" button of the leaders box, so the two boxes
    // replace each other in the same place.
    timeline_box->add_title_object(page_button("Show Stats", MANAGER_EVENT_TOGGLE_TIMELINE, 0, 0, 0, 79, 16));
    timeline_box->arrange_title_objects();
    LEAGUE* league = home_league(database, *loaded_world_manager());
    if (league == nullptr) return;
    WORLD& world = *database.world;
    const int32_t w = timeline_box->get_centre_width();
    // One row a phase: its icon, the grid of its header and events beside it, and the connector to the next
    // phase under the icon.
    timeline_grid = make_grid(*timeline_box, 0, 0, w - 1, timeline_box->get_centre_height() - 1, 1, nullptr);
    // A phase runs from the league event of start_type to the day before the one of end_type. The
    // headers current and over replace the date line once the phase is under way or behind.
    struct PHASE {
        int32_t start_type;
        int32_t end_type;
        const char* icon;
        const char* current;
        const char* over;
    };
    // The order matters: a phase's index is compared with the league's state, so entry 2 is under
    // way in state 2. The last entry stands for the next preseason and is handled apart.
    static const PHASE phases[6] = {
        {10, 11, "ICON_PRESEASON", "THE PRESEASON IS UNDERWAY!", "The preseason is over."},
        {11, 12, "ICON_SPRING_TRAINING", "SPRING TRAINING IS UNDERWAY!", "Spring training is over."},
        {12, 13, "ICON_REGULAR_SEASON", "THE REGULAR SEASON IS UNDERWAY!", "The regular season is over."},
        {15, 16, "ICON_PLAYOFFS", "THE PLAYOFFS ARE UNDERWAY!", "The playoffs are over."},
        {16, 10, "ICON_OFFSEASON", "THE OFFSEASON IS UNDERWAY!", ""},
        {10, 0, "ICON_PRESEASON", "", ""},
    };
    const int32_t state = league->league_state;
    // The window of phases moves with the league. State 0 shows entries 0 to 3, state 1 shows 1 to
    // 4, and later states show 2 to 5.
    int32_t first = state == 0 ? 0 : state == 1 ? 1 : 2;
    const int32_t last = state == 0 ? 3 : state == 1 ? 4 : 5;
    // In the offseason a low box drops the finished regular season, which leaves the playoffs, the
    // offseason and the next preseason.
    if (state == 4 && timeline_box->height < 700) first = 3;
    // Collected first so that the connectors follow what is really shown. With the playoffs
    // disabled, the regular season connects directly to the offseason.
    std::vector<int32_t> shown;
    for (int32_t index = first; index <= last; ++index)
        if (!(index == 3 && league->playoffs_disabled != 0)) shown.push_back(index);
    for (size_t n = 0; n < shown.size(); ++n) {
        const int32_t index = shown[n];
        const PHASE& phase = phases[index];
        const LEAGUE_EVENT* start_event = world.find_league_event(league->league_id, phase.start_type);
        // Without a scheduled event the current date stands in, so the formatting below has a date
        // to work with.
        CALENDAR_DATE start = start_event != nullptr ? start_event->start_date : world.current_date;
        CALENDAR_DATE end = start;
        std::string header;
        if (index <= 3) {
            if (const LEAGUE_EVENT* end_event = world.find_league_event(league->league_id, phase.end_type)) {
                end = end_event->start_date;
                // A phase ends the day before the next one begins: if the next event is on the
                // 15th, the end is the 14th. If no end event is found, the phase ends on its
                // starting day.
                end.subtract_days(1);
            }
            header = std::string(format_date_string(start, 8).c_str());
            if (start_event != nullptr) header += std::string(" - ") + start_event->name.c_str();
            // These two lines overwrite the dated header, so they must come after it. A phase
            // still ahead keeps its date and event name.
            if (state == index) header = phase.current;
            if (state > index) header = phase.over;
        } else if (index == 4) {
            // The offseason has known dates only while it is running. Its end is then the day
            // before the next event of type 10, the preseason.
            if (start_event != nullptr && state == 4) {
                header = phase.current;
                if (const LEAGUE_EVENT* next = world.find_league_event(league->league_id, 10)) {
                    end = next->start_date;
                    end.subtract_days(1);
                }
            } else {
                start = end = world.current_date;
                header = "Offseason dates are yet to be determined!";
            }
        } else if (start_event == nullptr) {
            // No next preseason is scheduled yet: the date is not today's a year on.
            header = "Preseason dates are yet to be determined!";
        } else {
            // An event still dated in the season's own year is the preseason already played, so it
            // is shown a year later: with season year 2030, an event of 2030 appears under 2031.
            // One that already lies in another year is shown as it stands, with its own name.
            if (start.year == league->season_year) {
                start.set_year(start.year + 1);
                header = std::string(format_date_string(start, 8).c_str()) + " - Preseason starts";
            } else {
                header = std::string(format_date_string(start, 8).c_str()) + " - " +
                         (start_event != nullptr ? start_event->name.c_str() : "");
            }
        }
        std::vector<std::pair<std::string, const char*>> lines{
            {header, state == index ? "GRID_ENTRY_RED" : "GRID_ENTRY_LEFT"}};
        // A finished phase is just its header. The current and coming ones also list their events,
        // apart from the last entry, whose range is not worked out here.
        if (index >= state && index != 5) {
            CALENDAR_DATE from = start;
            // Starting a day later leaves out the event that opens the phase, which the header
            // already covers.
            from.add_days(1);
            PTRARRAY events;
            world.collect_league_events(league->league_id, from, end, events);
            for (int32_t i = 0; i < events.get_count(); ++i) {
                const auto* event = events.get_as<LEAGUE_EVENT>(i);
                // Events of type 27 and higher are left out of the timeline.
                if (event == nullptr || event->type >= 27) continue;
                // An event of today counts as still to come and stays green, hence the separate
                // same-day test.
                const bool past = event->start_date.is_earlier_than(world.current_date) &&
                                  !event->start_date.is_same_day(world.current_date);
                lines.emplace_back(std::string(format_date_string(event->start_date, 8).c_str()) + " - " +
                                       event->name.c_str(),
                                   past ? "GRID_ENTRY_LEFT" : "GRID_ENTRY_GREEN_RIGHT");
            }
        }
        // Tested against the shown list and not the table, so the last visible phase has no
        // connector leading nowhere.
        const bool connected = n + 1 < shown.size() && index != 5;
        // The row's pitch gives the cell the whole block: the grid's spacing and cell gaps come on top.
        const WM_STYLE_SET& cells = timeline_grid->cell_style;
        const int32_t pitch = timeline_block_height(static_cast<int32_t>(lines.size()), connected) + cells.y_spacing +
                              std::max<int16_t>(cells.cell_top_gap, 0) + std::max<int16_t>(cells.cell_bottom_gap, 0);
        // The flag greys the connector of the current phase and of those ahead. Once the league's
        // state has passed a phase, its connector is lit.
        add_row(*timeline_grid, {make_timeline_block(w, phase.icon, lines, connected, index >= state)}, nullptr, pitch);
    }
}

void MANAGER_HOME_PAGE::create_leaders_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DATABASE& database = *loaded_database();
    leaders_box = make_box(*panel, "Team Leaders & Prospects", x1, y1, x2, y2);
    leaders_box->add_title_object(page_button("Show Timeline", MANAGER_EVENT_TOGGLE_TIMELINE, 0, 0, 0, 99, 16));
    leaders_box->arrange_title_objects();
    TEAM* team = home_team(database, *loaded_world_manager());
    LEAGUE* league = team != nullptr ? database.get_league(team->league_id) : nullptr;
    // Both are needed further down: the team for its leaders and organization, the league for the
    // season year. Without them the box keeps its title and button and stays empty.
    if (team == nullptr || league == nullptr) return;
    const int32_t w = leaders_box->get_centre_width();
    const int32_t h = leaders_box->get_centre_height();
    // The leaders get what remains above the prospects' 184 pixels and a strip of 20 at the top.
    // In a box 560 high that is 356.
    const int32_t leaders_height = std::max(h - 184 - 20, MANAGER_HOME_PAGE_ROW_PITCH);
    // The rows are shared by the three groups of stats. With 356 pixels, 17 rows fit, so each
    // group shows five players; under three rows of height the count is zero, and only the
    // separators are added.
    const int32_t n = (leaders_height / MANAGER_HOME_PAGE_ROW_PITCH) / 3;
    // Each half: the face, a gap, the name and the value.
    static const int16_t leader_weights[8] = {-12, -4, 5, 3, -12, -4, 5, 3};
    leaders_grid = make_grid(*leaders_box, 0, 20, w - 1, 20 + leaders_height, 8, leader_weights);
    struct LEADER_STAT {
        int32_t code;
        int32_t decimals;
        const char* suffix;
    };
    // The first index is the half of the grid, batting on the left and pitching on the right; the
    // second is the group. Home runs thus stand beside the earned run average.
    static const LEADER_STAT stats[2][3] = {
        {{526, 3, " AVG"}, {511, 0, " HR"}, {514, 0, " RBI"}},
        {{603, 0, " W"}, {634, 2, " ERA"}, {625, 0, " K's"}},
    };
    for (int32_t group = 0; group < 3; ++group) {
        std::vector<std::pair<PLAYER*, double>> halves[2];
        for (int32_t half = 0; half < 2; ++half) {
            const LEADER_STAT& stat = stats[half][group];
            PTRARRAY list;
            std::vector<double> figures;
            build_team_leader_list(*team, list, stat.code, 0, 0, 0, &figures);
            // Null entries are skipped without using up a place. The figure is therefore looked up
            // by the list index i and not by the count of players taken so far.
            for (int32_t i = 0; i < list.get_count() && static_cast<int32_t>(halves[half].size()) < n; ++i) {
                auto* player = list.get_as<PLAYER>(i);
                if (player == nullptr) continue;
                halves[half].emplace_back(player, static_cast<size_t>(i) < figures.size() ? figures[static_cast<size_t>(i)] : 0.0);
            }
        }
        // Each group adds n rows even when both lists are shorter, so the groups keep the same
        // height from team to team.
        for (int32_t row = 0; row < n; ++row) {
            std::vector<WM_SCREEN_OBJECT*> cells(8, nullptr);
            for (int32_t half = 0; half < 2; ++half) {
                // The halves can differ in length. The shorter one leaves its cells null, and
                // add_row keeps those columns empty.
                if (row >= static_cast<int32_t>(halves[half].size())) continue;
                const auto& [player, figure] = halves[half][static_cast<size_t>(row)];
                const LEADER_STAT& stat = stats[half][group];
                // Each half takes four columns, so the pitching half uses cells 4, 6 and 7. Cells
                // 1 and 5 stay null and form the gap beside the face.
                cells[static_cast<size_t>(half * 4)] = face(*player);
                cells[static_cast<size_t>(half * 4 + 2)] =
                    home_link_button(player->get_short_name(true).c_str(), GLOBAL_OPEN_PLAYER, player->id);
                const std::string value = stat.decimals == 3   ? std::string(double_to_string(figure, 3).c_str())
                                          : stat.decimals == 2 ? std::string(format_double_2(figure))
                                                               : std::to_string(static_cast<int32_t>(figure));
                cells[static_cast<size_t>(half * 4 + 3)] = label(value + stat.suffix);
            }
            add_row(*leaders_grid, cells, leader_weights);
        }
        // A row one pixel high in the grid's blue style, drawn as a line below the group.
        add_row(*leaders_grid, {label("", "GRID_BLUE")}, nullptr, 1);
    }
    static const int16_t prospect_weights[6] = {-12, -4, 3, 1, 1, 5};
    // The height of 184 pixels holds the title row and eight players at 20 pixels each, which is
    // 180. The loop at the end stops at eight for the same reason.
    prospects_grid = make_grid(*leaders_box, 0, h - 184, w - 1, h - 1, 6, prospect_weights);
    add_row(*prospects_grid,
            {label("", "GRID_TITLE_LEFT"), label("", "GRID_TITLE_LEFT"), label("Top Prospects", "GRID_TITLE_LEFT"),
             label("Age", "GRID_TITLE_LEFT"), label("Level", "GRID_TITLE_LEFT"), label("Stats", "GRID_TITLE_LEFT")},
            prospect_weights);
    PTRARRAY candidates;
    // When the world doesn't rank prospects dynamically, the stored prospect_rank decides both who
    // is listed and in what order.
    const bool annually = database.world->dynamic_top_prospects == 0;
    // The organisation's rosters hold its players; the world's whole list is not walked.
    team->list_organization();
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        auto* player = team->player_list.get_as<PLAYER>(i);
        // A prospect belongs to this organization, is neither deleted nor retired, is 25 or
        // younger and has no major league service year. A player of 26 is out.
        if (player == nullptr || player->organization_id != team->team_id || player->deleted != 0 ||
            player->retired != 0 || player->age >= 26 || player->mlb_service_years != 0)
            continue;
        // A rank of zero means unranked. Without this test those players would sort ahead of the
        // first-ranked one.
        if (annually && player->prospect_rank == 0) continue;
        candidates.add(player);
    }
    if (annually)
        candidates.sort<PLAYER>(compare_players_by_prospect_rank, 1);
    else
        compute_prospect_values(league->season_year, candidates, 0);
    std::vector<PLAYER*> order;
    for (int32_t i = 0; i < candidates.get_count(); ++i) order.push_back(candidates.get_as<PLAYER>(i));
    for (size_t i = 0; i < order.size() && i < 8; ++i) {
        PLAYER* player = order[i];
        // The player's own team, which may be a farm club, gives the level shown. A player without
        // a team gets an empty level.
        const TEAM* his_team = database.get_team(player->team_id);
        add_row(*prospects_grid,
                {face(*player), nullptr,
                 home_link_button(std::string(get_position_string(player->get_position_or_role(), false, false).c_str()) +
                                 " " + player->get_full_name(false).c_str(),
                             GLOBAL_OPEN_PLAYER, player->id),
                 label(std::to_string(player->age)),
                 label(his_team != nullptr ? get_league_level_string(his_team->level, false).c_str() : ""),
                 label(manager_home::prospect_stats_text(*player))},
                prospect_weights);
    }
}

void MANAGER_HOME_PAGE::create_play_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DATABASE& database = *loaded_database();
    HUMAN_MANAGER& manager = *loaded_world_manager();
    play_box = make_box(*panel, "Play Games", x1, y1, x2, y2);
    TEAM* team = home_team(database, manager);
    if (team == nullptr) return;
    // In an online league just the commissioner may advance the games. Other managers see the next
    // game and the last one without the play buttons.
    const bool may_play = manager.is_commissioner() || database.world->online_league_mode == 0;
    // The running top edge of the left column. With a next game and the right to play, the entries
    // start at 0, 18, 38, 60 and 82; without a next game, the two general buttons start at 0 and
    // 22.
    int32_t y = 0;
    if (SCHEDULED_GAME* next = next_game_of(database, team->team_id)) {
        const std::string day = game_day_text(database, *next);
        play_box->add_child(new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 0, y, 169, y + 16, ("Next Game: " + day).c_str()),
                            true);
        y += 18;
        const bool at_home = next->home_team == team->team_id;
        const TEAM* opponent = database.get_team(at_home ? next->away_team : next->home_team);
        const std::string versus = std::string(at_home ? "vs " : "at ") + (opponent != nullptr ? get_full_name(*opponent, true).c_str() : "");
        play_box->add_child(new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM, global_handle_callback, 0,
                                          y, 169, y + 16, versus.c_str(), nullptr, opponent != nullptr ? opponent->team_id : 0,
                                          WM_BUTTON_CLICK),
                            true);
        y += 20;
        if (may_play) {
            // The choice depends on the exact wording of game_day_text, so changing "Today" there
            // has to be matched here.
            if (day == "Today") {
                // The ballpark's picture, and "PLAY BALL!" beside it, start the game on the live game screen.
                auto* picture_button = page_button("", MANAGER_EVENT_PLAY_BALL, next->game_id, 0, y, 31, y + 18);
                IMAGE field;
                // A copy is scaled, because scaling the skin's image itself would change it
                // wherever else it is used.
                field.copy_from(get_skin_image("BASEBALL_FIELD_SMALL"));
                if (field.has_pixels()) {
                    field.scale_to_size(22, 16);
                    picture_button->set_image(field);
                }
                play_box->add_child(picture_button, true);
                play_box->add_child(page_button("PLAY BALL!", MANAGER_EVENT_PLAY_BALL, next->game_id, 34, y, 169, y + 18), true);
            } else {
                play_box->add_child(page_button("Auto-Play until next Game", MANAGER_EVENT_AUTO_PLAY_TO_GAME, next->game_id, 0,
                                                y, 169, y + 18),
                                    true);
            }
            y += 22;
        }
    }
    if (may_play) {
        play_box->add_child(page_button("Auto-Play Today", MANAGER_EVENT_AUTO_PLAY_TODAY, 0, 0, y, 169, y + 18), true);
        y += 22;
        play_box->add_child(new WM_BUTTON(get_style_set("PANEL_BUTTON"), -1018, global_handle_callback, 0, y, 169, y + 18,
                                          "Auto-Play until next Week", nullptr, 0, WM_BUTTON_CLICK),
                            true);
    }
    // The last game starts at 174, to the right of the buttons that end at 169. It doesn't depend
    // on may_play.
    if (last_game_of(database, team->team_id) != nullptr) create_last_game_box(*play_box, 174, 0);
}

void MANAGER_HOME_PAGE::create_last_game_box(PANEL_FRAME& box, int32_t x, int32_t y) {
    DATABASE& database = *loaded_database();
    HUMAN_MANAGER& manager = *loaded_world_manager();
    TEAM* team = home_team(database, manager);
    SCHEDULED_GAME* game = team != nullptr ? last_game_of(database, team->team_id) : nullptr;
    LEAGUE* league = database.get_league(manager.league_id);
    if (game == nullptr || league == nullptr) return;
    user_id = league->league_id;
    const bool hide = local_user().hide_scores != 0;
    // The box is at most 330 pixels wide and ends inside its parent, but keeps at least 40. From x
    // 174 in a parent 600 wide, the right edge is 503.
    const int32_t right = std::max(x + 40, std::min(x + 329, box.get_centre_width() - 1));
    box.add_child(new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), x, y, right - 90, y + 16,
                                ("Last Game: " + game_day_text(database, *game)).c_str()),
                  true);
    // The game's id is packed into the event number and unpacked in handle_page. It has to be
    // smaller than the distance to MANAGER_EVENT_GAME_LOG_FIRST, or the click would be taken for
    // one on the game log.
    box.add_child(page_button("Box ", MANAGER_EVENT_BOX_SCORE_FIRST + game->game_id, 0, right - 88, y, right - 46, y + 16),
                  true);
    box.add_child(page_button("Log ", MANAGER_EVENT_GAME_LOG_FIRST + game->game_id, 0, right - 44, y, right, y + 16), true);
    const LINE_SCORE score = make_line_score(*game);
    // The runs, hits and errors take two digits more often than an inning does; the innings of a game that
    // went past the ninth take two digits too, as an inning of ten runs or more does: such a line score gives
    // the inning columns the name column's room.
    bool two_digits = score.first_inning > 1;
    for (const auto& side : score.cells)
        for (const std::string& cell : side) two_digits = two_digits || cell.size() > 1;
    // Thirteen columns: the name, nine innings, then runs, hits and errors. The header and the
    // rows below must come to the same count.
    static const int16_t nine_innings[13] = {12, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};
    // An inning's share rises from 2 of 39 to 3 of 44, and the name's falls from 12 of 39 to 8 of
    // 44.
    static const int16_t wide_innings[13] = {8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const int16_t* weights = two_digits ? wide_innings : nine_innings;
    // Rows of 16 pixels leave the box room for the two lines of the summary below the line score.
    constexpr int32_t pitch = 16;
    // The visitors' logo at the left, the home club's at the right, the line score framed between them.
    constexpr int32_t logo_side = 22;
    // Centres the logos on the line score: the grid is 3 * 16 + 4 = 52 high and starts at 20, so a
    // logo of 22 starts at 20 + 15 = 35.
    constexpr int32_t logo_top = 20 + (3 * pitch + 4 - logo_side) / 2;
    for (const auto& [team_id, logo_x] : {std::pair{game->away_team, x}, std::pair{game->home_team, right - logo_side + 1}})
        if (const TEAM* side_team = database.get_team(team_id))
            if (WM_IMAGE* logo = make_team_logo_picture(*side_team, logo_x, y + logo_top, logo_side, logo_side))
                box.add_child(logo, true);
    constexpr int32_t margin = logo_side + 2;
    line_score_grid = make_grid(box, x + margin, y + 20, right - margin, y + 20 + 3 * pitch + 4, 13, weights);
    // Index 0 is the visiting club and 1 the home club in each of these arrays, as in score.cells.
    // The expression 1 - side therefore gives the opponent.
    const int32_t teams[2] = {game->away_team, game->home_team};
    const int32_t runs[2] = {game->runs0, game->runs1};
    const int32_t hits[2] = {game->hits0, game->hits1};
    const int32_t errors[2] = {game->errors0, game->errors1};
    if (!hide) {
        std::vector<WM_SCREEN_OBJECT*> header{label("")};
        for (const std::string& inning : score.innings) header.push_back(label(inning));
        for (const char* total : {"R", "H", "E"}) header.push_back(label(total));
        add_row(*line_score_grid, header, weights, pitch);
    }
    for (int32_t side = 0; side < 2; ++side) {
        const TEAM* side_team = database.get_team(teams[side]);
        // The winner's name is highlighted, and with equal runs both are. With hidden scores
        // neither is, since the highlight would give away the result.
        const bool bold = !hide && runs[side] >= runs[1 - side];
        std::vector<WM_SCREEN_OBJECT*> row{new WM_BUTTON(get_style_set(bold ? "GRID_ENTRY_BUTTON_BLUE" : "GRID_ENTRY_BUTTON"),
                                                         GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 10, 10,
                                                         side_team != nullptr ? side_team->name.c_str() : "", nullptr,
                                                         teams[side], WM_BUTTON_CLICK)};
        if (!hide) {
            for (const std::string& cell : score.cells[side]) row.push_back(label(cell));
            row.push_back(label(std::to_string(runs[side])));
            row.push_back(label(std::to_string(hits[side])));
            row.push_back(label(std::to_string(errors[side])));
            add_row(*line_score_grid, row, weights, pitch);
        } else {
            // With hidden scores the row holds just the club's button, so it gets no column
            // weights.
            add_row(*line_score_grid, row, nullptr, pitch);
        }
    }
    // The summary would reveal the result too, so last_game_summary stays null.
    if (hide) return;
    const int32_t text_top = y + 20 + 3 * pitch + 6;
    const int32_t text_bottom = std::max(text_top + 10, std::min(text_top + 60, box.get_centre_height() - 1));
    last_game_summary = new HYPER_TEXT(x, text_top, right, text_bottom, "BOX_STATS");
    last_game_summary->parse_tagged_text(last_game_text(database, *league, *game).c_str());
    // A long list of home runs is written smaller so that it shows whole; what still does not fit is left out
    // whole lines at a time (the box score holds the whole game).
    last_game_summary->shrink_to_fit();
    if (WM_SCRIPT* ground = last_game_summary->get_background())
        for (WM_SCREEN_OBJECT* word : ground->get_children())
            if (word->y + word->height > last_game_summary->y + last_game_summary->height) word->visible = 0;
    box.add_child(last_game_summary, true);
}

// --- Events ------------------------------------------------------------------------------------------------

int32_t MANAGER_HOME_PAGE::extra_monitor() { return 0; }

// Returns 10 when a page was opened, 0 when opening failed and -1 when the event is no navigation
// event. handle_page needs the last two kept apart.
int32_t MANAGER_HOME_PAGE::open_navigation_page(int32_t event, int32_t value) {
    HUMAN_MANAGER* manager = loaded_world_manager();
    const int32_t own_team = manager != nullptr && manager->team_id != 0 ? manager->team_id : 0;
    // These two ranges carry a team id inside the event number: 1005 opens page 3 for id 5 with
    // tab 1, and 20012 opens it for id 12 with tab 8.
    if (event >= 1000 && event <= 8998) return open_page(3, event - 1000, 1) ? 10 : 0;
    if (event >= 20000 && event <= 28998) return open_page(3, event - 20000, 8) ? 10 : 0;
    for (const NAVIGATION& target : NAVIGATIONS) {
        if (target.event != event) continue;
        if (target.own_team) {
            // The chosen report is stored before the page opens, so that the page finds it when it
            // is built.
            if (event == 230) local_user().team_report = value;
            return open_page(target.page_id, own_team, target.tab) ? 10 : 0;
        }
        if (event == 232) local_user().league_report = value;
        if (target.tab < 0) return open_page(target.page_id, 0, 0) ? 10 : 0;
        return open_page(target.page_id, 0, target.tab) ? 10 : 0;
    }
    return -1;
}

int32_t MANAGER_HOME_PAGE::auto_play_to_game(int32_t game_id) {
    DATABASE* database = loaded_database();
    if (database == nullptr) return 0;
    const PTRARRAY& games = database->world->scheduled_games;
    const SCHEDULED_GAME* game = nullptr;
    // The search stops at the first match, as the loop's condition also tests that nothing has
    // been found yet.
    for (int32_t i = 0; i < games.get_count() && game == nullptr; ++i) {
        const auto* candidate = games.get_as<SCHEDULED_GAME>(i);
        if (candidate != nullptr && candidate->game_id == game_id) game = candidate;
    }
    if (game == nullptr) return 0;
    const CALENDAR_DATE target = game->get_date();
    // With the simulation page preferred, that page plays up to the game's date.
    if (local_user().auto_play_display != 0) return open_sim_page_to_date(target) ? 10 : 0;
    // A game of today or of the past plays today's games and stops on the next day. A key typed while the
    // days play, or a stop signal, ends the run between two days.
    KEY_QUEUE keys;
    // Forgets a key typed before the run, which would otherwise stop it after the first day.
    input_state.last_key = -1;
    for (bool first = true;; first = false) {
        const CALENDAR_DATE& today = database->world->current_date;
        // The first pass skips these tests, so at least one day is played even when the target is
        // today or past. With the target two days off, two days are played and the run stops on
        // the morning of the game, which itself is left unplayed.
        if (!first && (today.is_same_day_or_later(target) || input_state.last_key != -1 || stop_signal_pending())) break;
        // A copy is needed here: today refers to the world's own date, which moves during the
        // command below.
        const CALENDAR_DATE before = today;
        global_handle_callback(nullptr, -1017, 0);
        // If the date did not move, the day could not be played, and without this exit the loop
        // would go on forever.
        if (database->world->current_date.is_same_day(before)) break;
        if (database->world->current_date.is_same_day(target)) break;
    }
    return 6;
}

int32_t MANAGER_HOME_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value) {
    // A click on a tab arrives with the panel itself as the object. The new tab is opened as a new
    // page, so a tab change is a page change and not a rebuild of this one.
    if (object != nullptr && object == panel) {
        auto* page = new MANAGER_HOME_PAGE(panel->selected_id);
        (void)page;
        return 10;
    }
    const auto event = static_cast<int32_t>(event_value);
    // The event ranges are tested before the switch because they carry a game id and can't be
    // written as single cases.
    if (event >= MANAGER_EVENT_BOX_SCORE_FIRST && event < MANAGER_EVENT_GAME_LOG_FIRST)
        return open_page(26, event - MANAGER_EVENT_BOX_SCORE_FIRST, 1) ? 10 : 0;
    if (event >= MANAGER_EVENT_GAME_LOG_FIRST && event <= MANAGER_EVENT_GAME_LOG_LAST)
        return open_game_log_page(event - MANAGER_EVENT_GAME_LOG_FIRST, "MANAGER_HOME_PAGE::handle_page");
    if (event >= HELP_TOPIC_FIRST && event <= HELP_TOPIC_LAST) {
        open_help_for(nullptr, static_cast<int32_t>(event));
        return 0;
    }
    switch (event) {
    case MANAGER_EVENT_MESSAGE_LINK:
        // Remembers which message was opened before the page is left.
        last_news_id = static_cast<int32_t>(value);
        return open_page(6, static_cast<int32_t>(value), 0) ? 10 : 0;
    case MANAGER_EVENT_AUTO_PLAY_TODAY:
        global_handle_callback(nullptr, -1017, 0);
        return 6;
    case MANAGER_EVENT_AUTO_PLAY_TO_GAME: return auto_play_to_game(static_cast<int32_t>(value));
    case MANAGER_EVENT_PLAY_BALL:
        // Today's game on the live game screen, as the upper bar's day cell opens it.
        return object != nullptr ? dispatch_frame_command(object, 109, value) : 0;
    case MANAGER_EVENT_TOGGLE_TIMELINE:
        // Only the stored setting is changed here. create_home_tab reads it when the tab is built
        // again.
        local_user().season_timeline = local_user().season_timeline != 0 ? 0 : 1;
        return 5;
    case MANAGER_EVENT_EXPORT_TEAM: {
        // His club's team file to the commissioner's server.
        DATABASE* database = gs_game_database;
        // A missing database gives a null manager, and that gives a null team, so the one test
        // below covers the three cases.
        const HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
        TEAM* team = manager != nullptr ? database->get_team(manager->team_id) : nullptr;
        if (team == nullptr) return 0;
        // The online options have to be in place before the export, which uses the connection. The
        // result is shown in a message box in any case, and the page stays as it is.
        apply_online_options();
        const EXCHANGE_MESSAGE message = export_team_via_ftp(*database, *team);
        open_message_box(0, message.title.c_str(), message.text.c_str());
        return 0;
    }
    case MANAGER_EVENT_CHECK_LEAGUE_FILES:
        // The upper bar's "Load online league file".
        return object != nullptr ? dispatch_frame_command(object, 49, 0) : 0;
    default: break;
    }
    // From here on, a handler that does not know the event returns a negative value and the next
    // one is asked. On the commissioner tab its own handler comes first, so it can give a number a
    // meaning of its own there.
    if (tab_item_id == MANAGER_TAB_COMMISSIONER) {
        const int32_t result = handle_commissioner_event(object, event, value);
        if (result >= 0) return result;
    }
    // These numbers overlap the option range below and, with 226, the navigation table. The
    // password handler is asked first, and what it declines goes on to them.
    if ((event >= 19 && event <= 20) || (event >= 23 && event <= 32) || event == 34 || (event >= 226 && event <= 228)) {
        const int32_t result = handle_password_event(object, event);
        if (result >= 0) return result;
    }
    if ((event >= 1 && event <= 78) || event == MANAGER_EVENT_EMAIL) {
        const int32_t result = handle_option_event(object, event, value);
        if (result >= 0) return result;
    }
    const int32_t opened = open_navigation_page(event, static_cast<int32_t>(value));
    // An event nobody knows counts as handled without effect, so the negative value never leaves
    // this function.
    return opened >= 0 ? opened : 0;
}

// --- The makers --------------------------------------------------------------------------------------------

namespace {

// The makers share this signature because set_page_maker stores them by page id. Each builds its
// page from the link and keeps no pointer to it.
bool make_manager_home_page(const PAGE_LINK& link) {
    new MANAGER_HOME_PAGE(link);
    return true;
}

bool make_available_jobs_page(const PAGE_LINK& link) {
    new MANAGER_AVAILABLE_JOBS_PAGE(link);
    return true;
}

bool make_history_page(const PAGE_LINK& link) {
    new MANAGER_HISTORY_PAGE(link);
    return true;
}

bool make_general_manager_stats_page(const PAGE_LINK& link) {
    new MANAGER_GENERAL_MANAGER_STATS_PAGE(link);
    return true;
}

// A two-value link is the frame's (tab, note index); a longer one the page's own.
bool make_news_page(const PAGE_LINK& link) {
    // The two forms are told apart by size alone: eight bytes are read as tab and note, anything
    // else goes to the constructor that takes a link. The page's own link must therefore never be
    // exactly two integers long.
    if (link.bytes.size() == 2 * sizeof(int32_t)) {
        size_t cursor = 0;
        // The values used if a read fails: the first tab and note 0.
        int32_t tab = 1, note = 0;
        (void)link.read_int(cursor, tab);
        (void)link.read_int(cursor, note);
        new MANAGER_NEWS_PAGE(tab, note);
    } else {
        new MANAGER_NEWS_PAGE(link);
    }
    return true;
}

bool make_owner_confidence_page(const PAGE_LINK& link) {
    new MANAGER_OWNER_CONFIDENCE_PAGE(link);
    return true;
}

}  // namespace

// Ties each page id to its maker, so that a link can be turned back into a page. It has to run
// before one of these pages is opened by its id, and a new manager page needs a line here as well
// as its maker.
void install_manager_pages() {
    set_page_maker(MANAGER_HOME_PAGE_ID, make_manager_home_page);
    set_page_maker(OWNER_CONFIDENCE_PAGE_ID, make_owner_confidence_page);
    set_page_maker(MANAGER_NEWS_PAGE_ID, make_news_page);
    set_page_maker(AVAILABLE_JOBS_PAGE_ID, make_available_jobs_page);
    set_page_maker(MANAGER_HISTORY_PAGE_ID, make_history_page);
    set_page_maker(GENERAL_MANAGER_STATS_PAGE_ID, make_general_manager_stats_page);
}
