// The create player dialog.
#include "dialogs/create_player_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/pending_notice.h"
#include "mytools/text_fields.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Builds a two-column grid of choices for new fictional players and hands the finished request to
// create_fictional_players. Each list box writes its choice into request as soon as it reports
// one, and the number field keeps both its text and the count read from it. setup() fills the
// widgets from those members, so the grid can be thrown away and rebuilt without losing what was
// chosen. Widgets and buttons arrive through two different static callbacks that meet in
// handle_code, whose result tells the dialog what to do next.
constexpr int32_t CREATE_PLAYER_DIALOG_WIDTH = 600;
constexpr int32_t CREATE_PLAYER_DIALOG_HEIGHT = 240;
constexpr int32_t CREATE_PLAYER_DIALOG_ROW_PITCH = 22;

// The number field as a count: its leading digits (an optional sign first) read as a decimal number, 0 for a
// text without them. An empty field keeps the count it had.
void read_player_count(const std::string& text, int32_t& count) {
    if (text.empty()) return;
    count = text_to_int32(text.c_str());
}

}  // namespace

CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG()
    : DIALOG_BASE(skin_holder(), -1, -1, CREATE_PLAYER_DIALOG_WIDTH, CREATE_PLAYER_DIALOG_HEIGHT, "Create Fictional Player(s)",
                  BUTTON_CHOICE{"Create Player(s)", ID_CREATE, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", ID_CANCEL, 0, BUTTON_CANCEL}, button_callback) {
    // The league has to be in the request before setup() runs, because the league list selects
    // request.league_id while it is being built.
    request.league_id = local_user().active_league_id;
    if (!setup()) error_msgbox("CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG - unable to setup");
}

// Can be called again at any time after the first build: the old grid is removed together with its
// cells and a new one is made from request and number_text. It answers false when the content
// area, the database, its world or the new grid is missing.
bool CREATE_PLAYER_DIALOG::setup() {
    WM_MANAGER* area = get_content_area();
    if (area == nullptr || gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    if (grid != nullptr) remove_child(grid, true);
    const int32_t w = area->width;
    static const int16_t halves[2] = {1, 1};
    // The row count follows from the height. A content area 200 high gives (200 - 36) / 22 = 7
    // rows, which is what the rows 0 to 6 filled below take up.
    grid = add_framed_grid_with_rows(this, 0, 8, w - 1, std::max(area->height - 28, 40), 2, halves,
                                     std::max((area->height - 36) / CREATE_PLAYER_DIALOG_ROW_PITCH, 4),
                                     get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return false;
    // The dialog's address travels through the widgets as a number, and handle_callback turns it
    // back into the object. The code given to each list box tells handle_code which choice has
    // changed.
    const auto self = reinterpret_cast<intptr_t>(this);
    const auto list = [self](int32_t code) {
        return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                               get_style_set("DIALOG_LIST_BOX_READOUT"),
                               &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 200, CREATE_PLAYER_DIALOG_ROW_PITCH - 3,
                               handle_callback, self, code);
    };
    // The title and the blank row are added under a one-column layout. The layout is then set to
    // two equal columns, with the label in column 0 and the widget in column 1.
    grid->set_row_layout(1, nullptr);
    grid->add_label_row(0, "Create Fictional Player(s)", get_style_set("GRID_TITLE_LEFT"));
    grid->add_empty_row(1);
    grid->set_row_layout(2, halves);
    // The number beside each text is what ends up in request.position. The values run from 0 to 13
    // without a 1, so they must not be taken for the entry's place in the list.
    static const std::pair<const char*, int32_t> positions[] = {{"Random", 0},
                                                                {"Catcher", 2},
                                                                {"First Base", 3},
                                                                {"Second Base", 4},
                                                                {"Third Base", 5},
                                                                {"Shortstop", 6},
                                                                {"Left Field", 7},
                                                                {"Center Field", 8},
                                                                {"Right Field", 9},
                                                                {"Designated Hitter", 10},
                                                                {"Starting Pitcher", 11},
                                                                {"Reliever", 12},
                                                                {"Closer", 13}};
    WM_LIST_BOX* position = list(ID_POSITION);
    for (const auto& [text, value] : positions) position->add_item(text, value, false);
    position->select_value(request.position, true);
    grid->set_cell(0, 2, dialog_label("Position / Role"));
    grid->set_cell(1, 2, position);
    // The order shown differs from the values: the first entry stands for 2 and the last for 0.
    // Entries can be moved freely as long as each text keeps its number.
    static const std::pair<const char*, int32_t> types[] = {{"Established", 2},
                                                            {"Young & slightly established", 1},
                                                            {"Very young & raw", 3},
                                                            {"Draft eligible Prospect", 0}};
    WM_LIST_BOX* type = list(ID_TYPE);
    for (const auto& [text, value] : types) type->add_item(text, value, false);
    type->select_value(request.type, true);
    grid->set_row_layout(2, halves);
    grid->set_cell(0, 3, dialog_label("Player Type"));
    grid->set_cell(1, 3, type);
    WM_LIST_BOX* draft = list(ID_DRAFT);
    draft->add_item("Not eligible", 0, false);
    draft->add_item("Eligible for next Draft", 1, false);
    draft->select_value(request.draft_eligible ? 1 : 0, true);
    grid->set_row_layout(2, halves);
    grid->set_cell(0, 4, dialog_label("Draft Eligibility"));
    grid->set_cell(1, 4, draft);
    WM_LIST_BOX* leagues = list(ID_LEAGUE);
    const PTRARRAY& all = gs_game_database->world->leagues;
    // Empty slots of the array are skipped, and an item carries the league's id instead of its
    // index, so gaps do not shift the choice.
    for (int32_t i = 0; i < all.get_count(); ++i) {
        const auto* league = all.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        const std::string text = std::string(league->name.c_str()) + " (" +
                                 get_league_level_string(league->league_level, false).c_str() + ")";
        leagues->add_item(text.c_str(), league->league_id, false);
    }
    leagues->select_value(request.league_id, true);
    grid->set_row_layout(2, halves);
    grid->set_cell(0, 5, dialog_label("Destination League"));
    grid->set_cell(1, 5, leagues);
    // The field starts with the text as typed, not with request.count, so a rebuild brings back
    // exactly what was there, even when it is empty or not a number.
    number_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200, 10,
                                    number_text.c_str(), ID_NUMBER);
    number_field->notify_changes = 1;
    grid->set_row_layout(2, halves);
    grid->set_cell(0, 6, dialog_label("Number of Players"));
    grid->set_cell(1, 6, number_field);
    add_child(grid, true);
    return true;
}

int32_t CREATE_PLAYER_DIALOG::monitor() {
    // The flag is cleared before the rebuild, so one request leads to one call of setup(), made
    // before this pass handles any key.
    if (refresh_pending) {
        refresh_pending = false;
        setup();
    }
    // Setting the key to -1 uses it up, so the same press does not open the help again on the next
    // pass. The base class is left out for this pass.
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(this, 1005);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// The widget matters for the list boxes and the number field, which are read through it. The two
// button codes work from the members alone. A result of 0 means that nothing further is to happen.
int32_t CREATE_PLAYER_DIALOG::handle_code(int32_t code, WM_SCREEN_OBJECT* widget) {
    switch (code) {
        case ID_CANCEL:
            return 4;
        case ID_TYPE:
        case ID_POSITION:
        case ID_DRAFT:
        case ID_LEAGUE: {
            // The code alone does not prove the widget's type, so a widget that is no list box is
            // ignored and the request stays unchanged.
            auto* box = dynamic_cast<WM_LIST_BOX*>(widget);
            if (box == nullptr) return 0;
            const auto value = static_cast<int32_t>(box->selected_value);
            if (code == ID_TYPE) request.type = value;
            if (code == ID_POSITION) request.position = value;
            if (code == ID_DRAFT) request.draft_eligible = value != 0;
            if (code == ID_LEAGUE) request.league_id = value;
            return 0;
        }
        case ID_NUMBER:
            if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget)) {
                number_text = field->get_text();
                read_player_count(number_text, request.count);
            }
            return 0;
        case ID_CREATE: {
            // The field is read once more, so that the count matches what it shows at the moment
            // of creating. An empty field leaves the count alone: after 5 has been read and the
            // field cleared, the request still asks for 5.
            if (number_field != nullptr) number_text = number_field->get_text();
            read_player_count(number_text, request.count);
            // More at once than the world is meant to take makes nobody.
            if (request.count > MOST_CREATED_PLAYERS) {
                last_error = "Please enter a number of players up to " +
                             std::to_string(MOST_CREATED_PLAYERS) + ".";
                // The box is opened by the page in the main area. If that page is no PAGE_BASE, no
                // box appears, but last_error still holds the message. The result 0 leaves the
                // dialog open for another number.
                if (auto* page = dynamic_cast<PAGE_BASE*>(
                        static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
                    page->open_message_box(0, "Error!", last_error.c_str());
                return 0;
            }
            last_error.clear();
            if (gs_game_database == nullptr) return 0;
            const std::string notice = create_fictional_players(*gs_game_database, request);
            // A notice already waiting is left in place, and the new one is then not posted. An
            // empty text means there is nothing to report.
            if (!notice.empty() && !is_notice_pending()) post_pending_notice(notice.c_str(), 0, 0);
            return 8;
        }
        default:
            return 0;
    }
}

int32_t CREATE_PLAYER_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<CREATE_PLAYER_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("CREATE_PLAYER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

// Here the second argument is the button's code, not the dialog as in handle_callback. The dialog
// is therefore found from the button itself.
int32_t CREATE_PLAYER_DIALOG::button_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    CREATE_PLAYER_DIALOG* self = enclosing_dialog<CREATE_PLAYER_DIALOG>(widget);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("CREATE_PLAYER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}
