// The "Manager Options" tab of the manager home page: the manager's profile, his news subscription, what stops
// auto-play and which team tasks the computer does for him, each stored in his record at once.
#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "dialogs/bb_cards_dialog.h"
#include "dialogs/person_picture_chooser.h"
#include "database/database.h"
#include "faces/person_pictures.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/person_picture.h"
#include "framework/panel_frame.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/person/face_styles.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/developer_tools.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/news_subscription.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"
#include "zirk/image.h"

namespace {

// The height of an ordinary row, in pixels. The bottom bar's buttons share it, the list boxes are
// sized from it, and dividing the panel's height by it gives the number of rows asked for: 600
// gives 30.
constexpr int32_t OPTIONS_ROW_PITCH = 20;
// The manager's picture beside the profile's title, in the proportions of a person picture (90 by 135).
constexpr int32_t OPTIONS_PICTURE_WIDTH = 40;
constexpr int32_t OPTIONS_PICTURE_HEIGHT = 60;

// The "Picture" menu's events.
enum PICTURE_EVENT : int32_t {
    // These numbers share one space with the plain numbers used for the tab's other controls, as
    // handle_option_event receives them all. Tasks use 60 and 61, which lie in the gap between 59
    // and 64, so check both this list and TASK_ROWS before taking a new number.
    PICTURE_EVENT_SAME = 40,
    PICTURE_EVENT_NEW = 41,
    PICTURE_EVENT_BEARD = 45,
    PICTURE_EVENT_HAIR = 46,
    PICTURE_EVENT_INFO = 47,
    PICTURE_EVENT_OVERWRITE = 50,
    PICTURE_EVENT_KEEP = 51,
    PICTURE_EVENT_FACIAL_TYPE = 54,
    PICTURE_EVENT_IMPORT_FACE = 55,
    PICTURE_EVENT_FACE_FILE_LOAD = 56,
    PICTURE_EVENT_FACE_FILE_CANCEL = 57,
    PICTURE_EVENT_FACE_FILE_HELP = 58,
    PICTURE_EVENT_IMPORT_PHOTO = 59,
    PICTURE_EVENT_PHOTO_LOAD = 64,
    PICTURE_EVENT_PHOTO_CANCEL = 65,
    PICTURE_EVENT_PHOTO_HELP = 66,
    PICTURE_EVENT_AUTO_RELOAD = 67,
    PICTURE_EVENT_BASEBALL_CARDS = 43,
};

// One team task as both tables on the right show it: its captions, the events its two lists send,
// and the index of its entry in the manager's control and vacation_control arrays. The tab builds
// its lists from these rows and handle_option_event stores from them, so one new row covers both.
struct TASK_ROW {
    const char* caption;
    const char* vacation_caption;
    int32_t event;
    int32_t vacation_event;
    // Index into control and vacation_control alike; the two arrays must have the same layout.
    int32_t area;
    // Set for tasks that are left out when the team itself has a parent team, and whose computer
    // choice reads "Minor League Managers".
    bool minor_league_task;
};
// The events must be unique, because the first match in this table wins. The vacation event
// follows no fixed step from the normal one (2 and 7, but 60 and 61, and 36 and 35), so it has to
// be looked up, not calculated. The order here is the order on screen.
constexpr TASK_ROW TASK_ROWS[] = {
    {"Setting Lineups/Depth/Pitching Staff", "Setting Lineups/Depth/Pitching Staff", 2, 7, CONTROL_LINEUPS, false},
    {"Roster Moves (Demotions, Promotions etc)", "Roster moves (Demotions, Promotions etc)", 1, 6, CONTROL_ROSTER_MOVES,
     false},
    {"Transactions (Signing, Releasing Players etc)", "Transactions (Signing, Releasing Players)", 4, 9,
     CONTROL_TRANSACTIONS, false},
    {"Minor League Signings/Releases", "Minor League Signings/Releases", 3, 8, CONTROL_MINOR_SIGNINGS, true},
    {"Minor League Promotions/Demotions", "Minor League Promotions/Demotions", 60, 61, CONTROL_MINOR_PROMOTIONS, true},
    {"Minor League Lineups/Depth/Pitching", "Minor League Lineups/Depth/Pitching", 36, 35, CONTROL_MINOR_LINEUPS, true},
    {"Initiate and react to trades", "Initiate and react to trades", 5, 10, CONTROL_TRADES, false},
};

WM_SCRIPT* option_label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// The event number is given both as the event to send and as the last argument. A box that is not
// enabled still shows its state.
WM_CHECK_BOX* option_box(int32_t event, const char* caption, bool checked, bool enabled = true) {
    auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), event, page_handle_callback, 0, 0, caption, event);
    box->set_checked(checked);
    if (!enabled) box->set_enabled(false);
    return box;
}

// Makes an empty list; the caller adds the items first and then selects the stored value among
// them. Widths under 20 are raised to 20, and the box is 3 pixels lower than a row so that it fits
// inside one.
WM_LIST_BOX* option_list(int32_t event, int32_t width) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, std::max(width, 20) - 1, OPTIONS_ROW_PITCH - 3, page_handle_callback, event, event);
}

}  // namespace

// The forcing of the minor league tasks while the tab is built: with roster moves left to the computer, the
// minor league signings and promotions are the computer's too.
void apply_minor_league_forcing(HUMAN_MANAGER& manager) {
    // Works one way and changes the manager's record, not just the display. With roster moves at
    // 1, signings stored as 0 become 1; setting roster moves back to 0 later leaves them at 1, and
    // the manager can then change them himself.
    if (manager.control[CONTROL_ROSTER_MOVES] != 0) {
        manager.control[CONTROL_MINOR_SIGNINGS] = 1;
        manager.control[CONTROL_MINOR_PROMOTIONS] = 1;
    }
    // The vacation settings are forced by their own roster moves entry, independent of the current
    // settings.
    if (manager.vacation_control[CONTROL_ROSTER_MOVES] != 0) {
        manager.vacation_control[CONTROL_MINOR_SIGNINGS] = 1;
        manager.vacation_control[CONTROL_MINOR_PROMOTIONS] = 1;
    }
}

// Fills the left half with the profile, subscription and auto-play settings, then the bottom bar,
// then the right half with the task tables. The panel must already exist. Without a database,
// world or manager nothing is added. Values are read from the manager's record here, and
// handle_option_event writes them back, so a refresh shows what was stored.
void MANAGER_HOME_PAGE::create_options_tab() {
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
    if (database == nullptr || database->world == nullptr || manager == nullptr) return;
    WORLD& world = *database->world;
    // True outside online leagues, and for the commissioner inside one. It decides whether the
    // play mode boxes can be changed and whether the auto-play section appears at all.
    const bool may_change_mode = world.online_league_mode == 0 || manager->is_commissioner();
    const int32_t w = panel->get_centre_width();
    const int32_t h = panel->get_centre_height();
    const int32_t half = w / 2;
    static const int16_t two[2] = {1, 1};

    WM_GRID* profile = add_framed_grid_with_rows(panel, 0, 0, half - 5, std::max(h - 1, 40), 2, two,
                                                 std::max(1, h / OPTIONS_ROW_PITCH), get_style_set("GRID_BLUE_FILL_LINES"),
                                                 get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(profile, true);
    options_frame = profile;
    options_grid = profile;
    // The title beside the manager's picture, framed in black, in a row of its height.
    const int32_t pitch = profile->row_height;
    profile->set_row_height(OPTIONS_PICTURE_HEIGHT + 4);
    auto* frame = new WM_SCRIPT(get_style_set("BLACK_BACKGROUND"), 0, 0, OPTIONS_PICTURE_WIDTH + 1, OPTIONS_PICTURE_HEIGHT + 1, "");
    WM_SCRIPT* face = make_person_picture_label(*manager, "BLANK", OPTIONS_PICTURE_WIDTH, OPTIONS_PICTURE_HEIGHT);
    // Moved in by one pixel so that the black label behind it shows as a border.
    face->move_to(1, 1);
    frame->add_child(face, true);
    append_grid_row(*profile, {option_label("Profile", "GRID_TITLE_LEFT"), frame}, two);
    profile->set_row_height(pitch);
    append_grid_row(*profile, {option_label("First Name"), option_label(manager->get_first_name().c_str())}, two);
    append_grid_row(*profile, {option_label("Last Name"), option_label(manager->get_last_name().c_str())}, two);
    append_grid_row(*profile,
                    {option_label("Date of Birth"), option_label(std::string(format_date_string(manager->date_of_birth, 2).c_str()) +
                                                                 " (Age " + std::to_string(manager->age) + ")")},
                    two);
    // The nation's word for its people, or its name where it has none.
    std::string nationality = database->get_nation_nationality(manager->nation_id).c_str();
    if (nationality.empty()) nationality = database->get_nation_name(manager->nation_id).c_str();
    auto* nation = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_NATION, global_handle_callback, 0, 0, 10,
                                 10, nationality.c_str(), nullptr, manager->nation_id, WM_BUTTON_CLICK);
    if (const IMAGE* flag = database->get_nation_flag(manager->nation_id)) nation->set_image(*flag);
    append_grid_row(*profile, {option_label("Nationality"), nation}, two);
    // The address is stored by the MANAGER_EVENT_EMAIL case of handle_option_event.
    auto* email = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), MANAGER_EVENT_EMAIL, page_handle_callback, 0, 0,
                                   half / 2, 100, manager->email_address.c_str(), MANAGER_EVENT_EMAIL);
    append_grid_row(*profile, {option_label("E-mail Address"), email}, two);
    const TEAM* team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    // The cast gives both branches one type: a team is a button that opens its page, while a
    // manager without one gets a plain label.
    WM_SCREEN_OBJECT* team_cell =
        team != nullptr ? static_cast<WM_SCREEN_OBJECT*>(new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM,
                                                                        global_handle_callback, 0, 0, 10, 10,
                                                                        get_full_name(*team, true).c_str(), nullptr,
                                                                        team->team_id, WM_BUTTON_CLICK))
                        : option_label("Unemployed");
    append_grid_row(*profile, {option_label("Current Team"), team_cell}, two);
    // Event 19, like 30 for the commissioner mode below, has no case in handle_option_event, which
    // answers -1 for it and leaves it to its caller.
    append_grid_row(*profile, {option_label("Password"), option_box(19, "Use password for login", manager->use_password != 0)},
                two);
    append_grid_row(*profile, {nullptr});
    static const int16_t three[3] = {1, 1, 1};
    append_grid_row(*profile,
                    {option_label("Play Mode"), option_box(30, "Commissioner Mode", manager->is_commissioner(), may_change_mode),
                     option_box(37, "Cannot be fired", manager->cannot_be_fired != 0, may_change_mode)},
                    three);
    append_grid_row(*profile, {nullptr});
    // 17 and 18 are the events of the subscription controls. handle_option_event passes the same
    // pair to apply_news_subscription_event, so both calls must change together.
    add_news_subscription_rows(*profile, *manager, 17, 18, half / 2);
    if (may_change_mode) {
        append_grid_row(*profile, {nullptr});
        append_grid_row(*profile, {option_label("Exit Auto-Play...", "GRID_TITLE_LEFT")});
        WM_LIST_BOX* injury = option_list(11, half / 2);
        // The number beside each text is what gets stored: choosing "Out for at least 2 weeks"
        // puts 14 into injury_limit_days. The stored value is matched by this number and not by
        // position, so items can be reordered, but changing a number leaves records that hold the
        // old one without an item.
        static const std::pair<const char*, int32_t> lengths[8] = {
            {"No Injury Limit", 0},           {"Out for at least 3 days", 3},  {"Out for at least 5 days", 5},
            {"Out for at least 1 week", 7},   {"Out for at least 2 weeks", 14}, {"Out for at least 3 weeks", 21},
            {"Out for at least 1 month", 30}, {"Out 2 months or more", 60}};
        for (const auto& [text, value] : lengths) injury->add_item(text, value, false);
        injury->select_value(manager->injury_limit_days, true);
        // The limit can be edited only while its check box is on. Events 12 and 13 ask for a
        // refresh so that the list follows its box.
        if (manager->exit_on_injury == 0) injury->set_enabled(false);
        append_grid_row(*profile, {option_box(12, "When a player is injured:", manager->exit_on_injury != 0), injury}, two);
        WM_LIST_BOX* drop = option_list(14, half / 2);
        // Stored the same way, as a percentage: "Min. 15% performance drop" puts 15 into
        // dtd_drop_percent, and 0 stands for no limit.
        static const std::pair<const char*, int32_t> drops[7] = {
            {"No Limit", 0},                  {"Min. 5% performance drop", 5},  {"Min. 10% performance drop", 10},
            {"Min. 15% performance drop", 15}, {"Min. 20% performance drop", 20}, {"Min. 25% performance drop", 25},
            {"30% or more performance drop", 30}};
        for (const auto& [text, value] : drops) drop->add_item(text, value, false);
        drop->select_value(manager->dtd_drop_percent, true);
        if (manager->exit_on_dtd_injury == 0) drop->set_enabled(false);
        append_grid_row(*profile,
                    {option_box(13, "When a player suffers a DTD injury:", manager->exit_on_dtd_injury != 0), drop}, two);
        // This box and the next two have no limit beside them, so their events store the flag and
        // need no refresh.
        append_grid_row(*profile, {option_box(33, "When a player is eligible to come off the DL", manager->exit_on_dl_eligible != 0)});
        append_grid_row(*profile, {option_box(15, "When you receive a personal message", manager->exit_on_personal_message != 0)});
        append_grid_row(*profile, {option_box(16, "When you receive a trade proposal", manager->exit_on_trade_offer != 0)});
    }

    create_options_bottom_bar();

    // Team control.
    apply_minor_league_forcing(*manager);
    WM_GRID* control = add_framed_grid_with_rows(panel, half, 0, w - 1, std::max(h - 1, 40), 2, two,
                                                 std::max(1, h / OPTIONS_ROW_PITCH), get_style_set("GRID_BLUE_FILL_LINES"),
                                                 get_style_set("TABLE_SCROLLBAR"));
    panel->add_child(control, true);
    control_grid = control;
    // Non-null only when the manager's team belongs to another team. That parent's general manager
    // then takes over some of the tasks below.
    const TEAM* parent = team != nullptr && team->parent_team_id != 0 ? database->get_team(team->parent_team_id) : nullptr;
    // The general wording stays unless the coaching system is on and the team has a coach in the
    // manager's post; then the coach's short name stands in front of "(Computer)".
    std::string computer = "Manager (Computer)";
    if (team != nullptr && world.coaching_system_enabled != 0) {
        if (const COACH* coach = database->get_coach(team->staff[TEAM_STAFF_MANAGER]))
            computer = std::string(coach->get_short_name(true).c_str()) + " (Computer)";
    }
    const std::string own_name = manager->get_full_name(false).c_str();
    // Two passes over the same task rows: the first for the current settings, the second for those
    // used on vacation. They differ in captions, events and the array read.
    for (int32_t vacation = 0; vacation < 2; ++vacation) {
        append_grid_row(*control, {option_label(vacation == 0 ? "Team Control Settings" : "Settings if on Vacation",
                                            "GRID_TITLE_LEFT")});
        const uint8_t* values = vacation == 0 ? manager->control : manager->vacation_control;
        for (const TASK_ROW& task : TASK_ROWS) {
            const char* caption = vacation == 0 ? task.caption : task.vacation_caption;
            const int32_t event = vacation == 0 ? task.event : task.vacation_event;
            // A team with a parent gets four of the seven tasks in each table: the three minor
            // league rows are skipped here, roster moves, transactions and trades become plain
            // text, and the lineups alone keep a list.
            if (task.minor_league_task && parent != nullptr) continue;
            const bool gm_of_parent = parent != nullptr && (task.area == CONTROL_ROSTER_MOVES ||
                                                            task.area == CONTROL_TRANSACTIONS || task.area == CONTROL_TRADES);
            // No list is made for these, so they send no event and the stored value stays as it
            // was.
            if (gm_of_parent) {
                append_grid_row(*control, {option_label(caption), option_label(std::string("GM of ") + parent->name.c_str())}, two);
                continue;
            }
            WM_LIST_BOX* list = option_list(event, half / 2);
            // Value 0 is the manager himself, or in the vacation table his current settings; value
            // 1 is the computer. handle_option_event stores the same two values.
            list->add_item(vacation == 0 ? own_name.c_str() : "Use Current Settings", 0, false);
            list->add_item(task.minor_league_task ? "Minor League Managers" : computer.c_str(), 1, false);
            list->select_value(values[task.area] != 0 ? 1 : 0, true);
            // Looks at the roster moves entry of the table being built. When it is set to the
            // computer in the current settings alone, only the first table's two lists are locked.
            const bool forced = (task.area == CONTROL_MINOR_SIGNINGS || task.area == CONTROL_MINOR_PROMOTIONS) &&
                                values[CONTROL_ROSTER_MOVES] != 0;
            if (forced) list->set_enabled(false);
            append_grid_row(*control, {option_label(caption), list}, two);
        }
    }
}

// Uses the database, the world and the manager without testing them, because create_options_tab
// has already returned if one of them is null. Call it only after those tests, with the panel in
// place.
void MANAGER_HOME_PAGE::create_options_bottom_bar() {
    HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    const WORLD& world = *gs_game_database->world;
    const auto bar_button = [this](const char* caption, int32_t event, int32_t width, bool enabled) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), event, page_handle_callback, 0, 0, width,
                                     OPTIONS_ROW_PITCH, caption, nullptr, 0, WM_BUTTON_CLICK);
        if (!enabled) button->set_enabled(false);
        panel->add_bottom_object(button);
    };
    bar_button("Set Commish Password", 29, 159, manager->is_commissioner());
    // A password can be set only while logging in with one is switched on in the profile above.
    bar_button("Set Password", 20, 109, manager->use_password != 0);
    // Both captions send event 21, which flips the stored state, so the caption must be built from
    // that state each time.
    bar_button(manager->on_vacation != 0 ? "Return from Vacation" : "Go on Vacation", 21, 149, true);
    // Missing altogether for an ordinary manager of an online league; for others it is shown but
    // disabled when there is no team to resign from.
    if (world.online_league_mode == 0 || manager->is_commissioner())
        bar_button("Resign from Team", 22, 129, manager->team_id != 0);
    create_picture_menu(world.online_league_mode == 0 || manager->is_commissioner());
    // Called once the last button and the picture menu are in, so that all of them are arranged.
    panel->arrange_bottom_objects();
}

// The "Picture" menu: the face picture's items (where faces can be drawn) and its beard, hair colour and
// facial type sub-menus (not over an imported photo); the photo imports only where the manager may bring
// his own picture.
void MANAGER_HOME_PAGE::create_picture_menu(bool may_import_photo) {
    // The items depend on three things: whether faces can be generated, whether the present
    // picture counts as a photo, and whether photos may be imported. The chosen item reaches
    // handle_option_event as an event with a value; the value matters for the beard, hair and
    // facial type.
    picture_menu = new WM_MENU(0, 0, 119, OPTIONS_ROW_PITCH, get_style_set("PANEL_ACTION_BUTTON"), "Picture",
                               WM_PLACE_ABOVE, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                               &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                               nullptr, nullptr, nullptr);
    if (picture_menu == nullptr) fatal_error_exit("MANAGER_HOME_PAGE::create_page - unable to create the picture_menu");
    const auto item = [](WM_MENU& menu, const char* text, int32_t event, intptr_t value) {
        menu.add_item(text, value, page_handle_callback, event, false);
    };
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    const bool faces = can_generate_face_pictures();
    // A stat_flags of 3 counts as a photo here and in the handler's question before overwriting.
    // With a photo in place the user can still ask for a new face or import one, but the items
    // that alter a drawn face are left out.
    const bool photo = manager != nullptr && manager->stat_flags == 3;
    if (faces && !photo) item(*picture_menu, "Same picture", PICTURE_EVENT_SAME, 0);
    if (faces) {
        item(*picture_menu, "New fictional picture", PICTURE_EVENT_NEW, 0);
        item(*picture_menu, "Import PhotoFit (FaceGen) file", PICTURE_EVENT_IMPORT_FACE, 0);
    }
    if (may_import_photo) {
        item(*picture_menu, "Import photo file", PICTURE_EVENT_IMPORT_PHOTO, 0);
        item(*picture_menu, "Auto-reload picture", PICTURE_EVENT_AUTO_RELOAD, 0);
    }
    if (faces && !photo) {
        if (WM_MENU* beard = picture_menu->add_submenu("Change beard", false)) {
            beard->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            // Value 0 is sent for no beard; the named styles send their own id, not their place in
            // the menu.
            item(*beard, "No beard", PICTURE_EVENT_BEARD, 0);
            // The generator's beard styles by their names; a style without a name is not offered.
            for (const FACE_BEARD& entry : gs_face_styles.beards)
                if (!entry.name.empty()) item(*beard, entry.name.c_str(), PICTURE_EVENT_BEARD, entry.id);
        }
        if (WM_MENU* hair = picture_menu->add_submenu("Change hair color", false)) {
            hair->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            static const char* const colours[5] = {"Black", "Brown", "Red", "Blond", "Grey"};
            // Colours are numbered from 1, so "Black" sends 1 and "Grey" sends 5. The order of the
            // array therefore carries meaning and must not be changed for looks.
            for (int32_t i = 0; i < 5; ++i) item(*hair, colours[i], PICTURE_EVENT_HAIR, i + 1);
        }
        if (WM_MENU* type = picture_menu->add_submenu("Set facial type", false)) {
            type->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            static const char* const types[5] = {"African", "Asian", "East Indian", "Caucasian", "Hispanic"};
            // Numbered from 1 like the hair colours, so the array's order matters here too.
            for (int32_t i = 0; i < 5; ++i) item(*type, types[i], PICTURE_EVENT_FACIAL_TYPE, i + 1);
        }
    }
    // Offered only in trace mode or with the developer tools on; the event itself is handled
    // either way.
    if (get_trace_mode() || developer_tools_enabled()) item(*picture_menu, "Show info", PICTURE_EVENT_INFO, 0);
    const std::string cards_caption =
        manager != nullptr ? bb_cards_menu_caption(BB_CARD_KIND_HUMAN_MANAGER, manager->id) : "Baseball Cards";
    // The item is kept so that it can be disabled below; the other items are left out when they do
    // not apply, while this one stays visible.
    WM_BUTTON* cards = picture_menu->add_item(cards_caption.c_str(), 0, page_handle_callback, PICTURE_EVENT_BASEBALL_CARDS,
                                              false);
    // Off for the world; in an online league a manager who is not its commissioner sees the cards of a fixed
    // picture only.
    if (cards != nullptr && (gs_game_database->cards_enabled == 0 || (!may_import_photo && !photo))) cards->set_enabled(false);
    // The menu's button shows the manager's picture.
    if (manager != nullptr) {
        IMAGE shown;
        load_person_picture(shown, *manager);
        if (shown.has_pixels()) {
            // Integer arithmetic gives 13 by 20, close to the two to three proportions of a person
            // picture and as high as the button. When no picture could be loaded, the button shows
            // its caption alone.
            shown.scale_to_size(OPTIONS_ROW_PITCH * 2 / 3, OPTIONS_ROW_PITCH);
            picture_menu->set_image(shown);
        }
    }
    picture_menu->place_popup();
    panel->add_bottom_object(picture_menu);
}

// The options tab's setting events; -1 for an event that is none of them.
int32_t MANAGER_HOME_PAGE::handle_option_event(WM_SCREEN_OBJECT* object, int32_t event, intptr_t value) {
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
    if (manager == nullptr) return -1;
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
    // Gives 0 when the sender is not a list, which means the manager himself for a task and no
    // limit for the auto-play settings.
    const auto list_value = [&]() { return list != nullptr ? static_cast<int32_t>(list->selected_value) : 0; };
    const auto checked = [&]() -> uint8_t { return box != nullptr && box->is_checked() ? 1 : 0; };
    for (const TASK_ROW& task : TASK_ROWS) {
        if (event == task.event) {
            manager->control[task.area] = list_value() != 0 ? 1 : 0;
            // The tab is built again, so the forced minor league tasks and their locked lists
            // follow the new choice.
            request_refresh();
            return 0;
        }
        if (event == task.vacation_event) {
            manager->vacation_control[task.area] = list_value() != 0 ? 1 : 0;
            return 0;
        }
    }
    bool refresh = false;
    // The call sets refresh when the tab has to be built again. It returns true for an event it
    // handled, which ends the search here.
    if (apply_news_subscription_event(*manager, object, event, 17, 18, refresh)) {
        if (refresh) request_refresh();
        return 0;
    }
    switch (event) {
    case 11: manager->injury_limit_days = list_value(); return 0;
    // The refresh enables or disables the list of injury lengths beside the box.
    case 12: manager->exit_on_injury = checked(); request_refresh(); return 0;
    case 13: manager->exit_on_dtd_injury = checked(); request_refresh(); return 0;
    case 14: manager->dtd_drop_percent = list_value(); return 0;
    case 15: manager->exit_on_personal_message = checked(); return 0;
    case 16: manager->exit_on_trade_offer = checked(); return 0;
    case 33: manager->exit_on_dl_eligible = checked(); return 0;
    case 37: manager->cannot_be_fired = checked(); return 0;
    case 21:
        // A toggle: the button has no value of its own, so the stored state decides. The refresh
        // changes the button's caption to match.
        manager->on_vacation = manager->on_vacation != 0 ? 0 : 1;
        request_refresh();
        return 0;
    // The resignation is only noted as a request here; nothing in the manager's record changes.
    case 22: page_requests().resign = true; return 0;
    case PICTURE_EVENT_NEW:
        // Both conditions must hold for the question to be asked. Its two answers come back to
        // this method as PICTURE_EVENT_KEEP and PICTURE_EVENT_OVERWRITE, so nothing is changed
        // yet. In other cases the new face is made at once by falling into the next cases.
        if (manager->stat_flags == 3 && manager->picture_state_known == 2) {
            // An imported photo is overwritten only when the user says so.
            open_question_box(-1, PICTURE_EVENT_KEEP, PICTURE_EVENT_OVERWRITE, "New picture",
                              "Do you really want to overwrite the current picture?");
            return 0;
        }
        [[fallthrough]];
    case PICTURE_EVENT_SAME:
    case PICTURE_EVENT_BEARD:
    case PICTURE_EVENT_HAIR:
    case PICTURE_EVENT_FACIAL_TYPE: {
        // PICTURE_EVENT_SAME is the last choice, as no other event reaches this line. The value
        // sent by the menu is passed on: the beard's id, or a number from 1 to 5 for hair and
        // facial type.
        const FACE_PICTURE_ACTION action = event == PICTURE_EVENT_NEW    ? FACE_ACTION_NEW
                                           : event == PICTURE_EVENT_BEARD ? FACE_ACTION_BEARD
                                           : event == PICTURE_EVENT_HAIR  ? FACE_ACTION_HAIR
                                           : event == PICTURE_EVENT_FACIAL_TYPE ? FACE_ACTION_TYPE
                                                                                : FACE_ACTION_SAME;
        // When the action fails, the tab is left as it is, with no refresh.
        if (!apply_face_picture_action(*manager, action, static_cast<int32_t>(value))) return 0;
        request_refresh();
        return 5;
    }
    case PICTURE_EVENT_OVERWRITE:
        // The stored picture file is deleted before the new face is made, so that the old photo
        // does not stay behind under the manager's file name. Without an images folder this step
        // is skipped and the new face is still asked for.
        if (FOLDER* images = database->get_images_folder()) images->delete_file(manager->get_picture_file_name(true).c_str());
        apply_face_picture_action(*manager, FACE_ACTION_NEW, 0);
        request_refresh();
        return 4;
    case PICTURE_EVENT_KEEP: return 4;
    case PICTURE_EVENT_INFO: msgbox("Info", face_debug_info(*manager).c_str()); return 0;
    case PICTURE_EVENT_IMPORT_FACE:
        // The three events go in the order help, load, cancel; the first argument is true for a
        // face file and false for a photo. The chooser's answers arrive here as these events, so
        // the import itself happens in the load cases below.
        open_person_picture_chooser(true, {PICTURE_EVENT_FACE_FILE_HELP, PICTURE_EVENT_FACE_FILE_LOAD,
                                           PICTURE_EVENT_FACE_FILE_CANCEL});
        return 0;
    case PICTURE_EVENT_IMPORT_PHOTO:
        open_person_picture_chooser(false, {PICTURE_EVENT_PHOTO_HELP, PICTURE_EVENT_PHOTO_LOAD, PICTURE_EVENT_PHOTO_CANCEL});
        return 0;
    // Both kinds of file share this case; the comparison in the call tells the import which kind
    // was chosen.
    case PICTURE_EVENT_FACE_FILE_LOAD:
    case PICTURE_EVENT_PHOTO_LOAD:
        // A file that is not taken changes nothing; the page is shown again either way.
        import_chosen_person_picture(object, *manager, event == PICTURE_EVENT_FACE_FILE_LOAD);
        request_refresh();
        return 4;
    case PICTURE_EVENT_FACE_FILE_CANCEL:
    case PICTURE_EVENT_PHOTO_CANCEL: return 4;
    case PICTURE_EVENT_FACE_FILE_HELP:
    case PICTURE_EVENT_PHOTO_HELP: open_help_for(nullptr, 1026); return 0;
    case PICTURE_EVENT_AUTO_RELOAD:
        reset_to_automatic_picture(*manager);
        request_refresh();
        return 0;
    case PICTURE_EVENT_BASEBALL_CARDS: open_bb_cards_dialog(BB_CARD_KIND_HUMAN_MANAGER, manager->id); return 0;
    case MANAGER_EVENT_EMAIL:
        // The address is left unchanged when the sender is not a text field.
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) manager->email_address = field->get_text();
        return 0;
    // Reached by events this tab creates but does not handle here, such as 19, 20, 29 and 30. The
    // -1 must stay distinct from the results above, or the caller could not tell that the event is
    // still open.
    default: return -1;
    }
}
