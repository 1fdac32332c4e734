// The human managers dialog: the list of a world's human managers and the form of the selected one.
#include "dialogs/add_manager_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/global_commands.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

constexpr int32_t ADD_MANAGER_DIALOG_WIDTH = 840;
constexpr int32_t ADD_MANAGER_DIALOG_HEIGHT = 480;
// Ids from here to HELP_LAST, both ends included, are help pages: handle_id passes them to
// open_help_for. The Help buttons of the wrong-password box (20000009) and of the delete question
// (20000015) rely on this range.
constexpr int32_t HELP_FIRST = 20000000;
constexpr int32_t HELP_LAST = 29999075;
// The dialog's own help (F1).
constexpr int32_t HELP_DIALOG_ID = 1001;

// The dialog that the boxes it opens (password, question, error) answer to.
ADD_MANAGER_DIALOG* open_manager_dialog = nullptr;

// The boxes' buttons carry 0 as their owner, so the dialog is found through open_manager_dialog
// and not through an argument as in handle_callback. The id is the second argument here, but the
// third one there. With no dialog open the answer is 4, the same as handle_id gives for
// ID_CLOSE_BOX.
int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t id, intptr_t) {
    if (open_manager_dialog == nullptr) return 4;
    return open_manager_dialog->handle_id(widget, static_cast<int32_t>(id));
}

// An unset date on either side gives 0 years, so a manager without a birth date gets the age 0.
int32_t whole_years(const CALENDAR_DATE& from, const CALENDAR_DATE& to) {
    return from.is_set() && to.is_set() ? CALENDAR_DATE::get_years_between(from, to) : 0;
}

std::string text_of(const ZIRK_STRING& text) { return text.c_str(); }

// Centres the dialog, but never puts its corner off the screen: a width of 1024 gives (1024 - 840)
// / 2 = 92, while a width of 800 would give -20 and is raised to 0. dialog_y does the same with
// the height.
int32_t dialog_x() { return std::max(0, (wm_target().get_width() - ADD_MANAGER_DIALOG_WIDTH) / 2); }
int32_t dialog_y() { return std::max(0, (wm_target().get_height() - ADD_MANAGER_DIALOG_HEIGHT) / 2); }

// The world's nation of that id, or null.
const NATION* nation_of(const WORLD& world, int32_t nation_id) {
    // The list may hold null entries, so each one is tested before its id is read.
    for (int32_t i = 0; i < world.nations.get_count(); ++i) {
        const auto* nation = world.nations.get_as<NATION>(i);
        if (nation != nullptr && nation->nation_id == nation_id) return nation;
    }
    return nullptr;
}

// A box over the managers dialog, in the screen area the dialog was opened from.
void show_above_manager_dialog(WM_DIALOG* box) {
    // Layers from -2 downwards encode a screen area: -2 is area 0, -3 is area 1, and so on. Any
    // higher layer, and also the 0 used when no dialog is open, leads to WM_AREA_MAIN.
    const int32_t layer = open_manager_dialog != nullptr ? open_manager_dialog->layer : 0;
    WM_SCREEN_AREA* area = wm_area(layer <= -2 ? -2 - layer : WM_AREA_MAIN);
    if (area != nullptr) area->add_top_level_object(box, false);
    box->show();
}

}  // namespace

// The selection and the two name strings are settled first and the widgets are built last, because
// create_manager_form fills its fields from them. Outside a set-up nothing is selected, so the
// form opens with its hint lines only.
ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG(SKIN_HOLDER& skin_in, bool setup, DATABASE& edited, const char* title,
                                       const char* confirm_text, int32_t confirm_id, int32_t cancel_id,
                                       WM_CALLBACK callback, intptr_t owner)
    : DIALOG_BASE(skin_in, dialog_x(), dialog_y(), ADD_MANAGER_DIALOG_WIDTH, ADD_MANAGER_DIALOG_HEIGHT, title,
                  BUTTON_CHOICE{confirm_text, confirm_id, static_cast<int32_t>(owner), BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", cancel_id, static_cast<int32_t>(owner), BUTTON_NEGATIVE}, callback),
      database(&edited),
      skin(&skin_in),
      setup_mode(setup) {
    open_manager_dialog = this;
    if (is_setup_world() || setup_mode) {
        // Deleted managers stay in the list with their flag set, so a list that holds nothing but
        // deleted ones counts as empty too and gets a new manager.
        if (database->human_managers.get_count() == 0 || active_manager_count() == 0) {
            LOCAL_USER& user = local_user();
            first_name = user.manager_first_name.c_str();
            last_name = user.manager_last_name.c_str();
            handle_id(nullptr, -1);  // a new manager from the defaults
        } else {
            for (int32_t i = 0; i < database->human_managers.get_count() && selected_manager == nullptr; ++i) {
                auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
                if (manager != nullptr && manager->deleted == 0) selected_manager = manager;
            }
            if (selected_manager != nullptr) {
                first_name = text_of(selected_manager->get_first_name());
                last_name = text_of(selected_manager->get_last_name());
            }
        }
    }
    // The game's own set-up cannot be left without a manager.
    if (setup_mode) set_button_enabled(false, BUTTON_NEGATIVE);
    if (!create_objects()) error_msgbox("ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG - unable to setup");
}

ADD_MANAGER_DIALOG::~ADD_MANAGER_DIALOG() {
    // Clears the pointer only if it is still this dialog's own; a dialog opened later has already
    // put itself there, and its boxes must go on reaching it.
    if (open_manager_dialog == this) open_manager_dialog = nullptr;
}

// Tells by address whether the edited database is the set-up one. That is a separate question from
// setup_mode, the flag given to the constructor. In a set-up world a chosen team is only noted in
// the manager's team_id, and nobody takes a team over.
bool ADD_MANAGER_DIALOG::is_setup_world() const { return database != nullptr && database == gs_setup_database; }

int32_t ADD_MANAGER_DIALOG::active_manager_count() const {
    int32_t count = 0;
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        const auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager != nullptr && manager->deleted == 0) ++count;
    }
    return count;
}

// The form comes before the list, because update_manager_list also sets the state of the delete
// button that the form has just made.
bool ADD_MANAGER_DIALOG::create_objects() {
    if (database == nullptr || database->world == nullptr || content_area == nullptr) return false;
    create_manager_form();
    update_manager_list();
    return true;
}

// Rebuilds the whole form from the selected manager. Handlers don't call this themselves but set
// form_refresh, and monitor does the work later: a rebuild removes the very widget whose callback
// may still be running. Typed text survives because it lives in first_name, last_name and the
// manager's own fields, not in the widgets.
void ADD_MANAGER_DIALOG::create_manager_form() {
    for (WM_SCREEN_OBJECT* widget : form_widgets) remove_child(widget, true, true);
    form_widgets.clear();
    hint_lines.clear();
    offered_team_ids.clear();
    // These pointers must not outlive the widgets removed above. When no manager is selected, the
    // function returns early and most of them stay null, which is why handle_id tests team_menu
    // before using it.
    birth_date_selector = nullptr;
    team_menu = nullptr;
    add_button = delete_button = nullptr;
    first_name_field = last_name_field = nullptr;
    form_refresh = false;
    WORLD& world = *database->world;
    SKIN_HOLDER& holder = *skin;
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    // The form takes three fifths of the width less 8 pixels, and the list starts 8 pixels after
    // that mark. With cw = 800 the form is 472 wide, its labels take 188, and the list starts at
    // 488.
    const int32_t form_width = cw * 3 / 5 - 8;
    const int32_t label_width = form_width * 2 / 5;
    // The longest form, a new manager in an online league, uses 17 rows with its blank ones.
    // Taking 36 pixels off the height keeps those rows clear of the buttons, which start at ch -
    // 28. A height of 400 gives 364 / 17 = 21 per row; 480 would give 26 and is held at 24. A row
    // added to the form needs a new divisor.
    const int32_t row = std::max(14, std::min(24, (ch - 36) / 17));
    const WM_STYLE_SET& label_style = get_style_set(nullptr, "DIALOG_LABEL", holder);
    const WM_STYLE_SET& button_style = get_style_set(nullptr, "DIALOG_BUTTON_NORMAL_MENU", holder);
    const WM_STYLE_SET& check_style = get_style_set(nullptr, "DIALOG_CHECK_BOX", holder);
    int32_t y = 0;
    // Each widget of the form must go through here: form_widgets is what the next rebuild removes,
    // and a widget added with add_child alone would be left behind under the new form.
    auto add = [this](WM_SCREEN_OBJECT* widget) {
        add_child(widget, true);
        form_widgets.push_back(widget);
        return widget;
    };
    // Both this and the field helper read y by reference at the moment of the call, so a label and
    // its field share a row until the caller adds row to y.
    auto label = [&](int32_t x, const char* text, int32_t right) {
        add(new WM_SCRIPT(label_style, x, y, right, y + row - 1, text));
    };
    auto field = [&](const char* text, int32_t max_length, int32_t id) {
        return add(new TEXT_BOX_BASE(holder, label_width, y, form_width - 1, y + row - 2, text, max_length, nullptr,
                                     TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES, "DIALOG_INPUT",
                                     handle_callback, reinterpret_cast<intptr_t>(this), id));
    };

    // The add and delete buttons: which of their variants is chosen now, once.
    const bool password_needed = world.password.is_set() && world.password.password_given == 0;
    const bool selected_new = selected_manager != nullptr && selected_manager->new_in_dialog != 0;
    // The password is asked for only in a world outside the set-up, when one is set and not yet
    // given, and when the selected manager isn't a new one. The id is fixed when the button is
    // built, so a change of selection or of the password's state shows up here only after a form
    // rebuild.
    const int32_t add_id = !is_setup_world() && !selected_new && password_needed ? ID_ADD_ASKING : ID_ADD;
    // Three ways to delete: a set-up world deletes at once, a new manager or a world that needs no
    // password gets a yes/no question, and otherwise the password is asked for.
    const int32_t delete_id = is_setup_world()                          ? ID_DELETE_AT_ONCE
                              : selected_new || !password_needed ? ID_DELETE_ASKS
                                                                 : ID_DELETE_ASKING;
    const int32_t buttons_y = ch - 28;
    const int32_t half = form_width / 2;
    add_button = static_cast<WM_BUTTON*>(add(new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this),
                                                           handle_callback, 0, buttons_y, half - 4,
                                                           buttons_y + 23, "Add another Manager", nullptr, add_id,
                                                           WM_BUTTON_CLICK)));
    delete_button = static_cast<WM_BUTTON*>(add(new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this),
                                                              handle_callback, half + 4, buttons_y, form_width - 1,
                                                              buttons_y + 23, "Delete selected Manager", nullptr,
                                                              delete_id, WM_BUTTON_CLICK)));
    if (active_manager_count() < 2) delete_button->set_enabled(false);

    // With nobody selected there is nothing to edit or delete. The action buttons are already made
    // at this point, so adding a manager still works.
    if (selected_manager == nullptr) {
        hint_lines = {"Select a manager to edit from the list on the right,",
                      "or click the button below to add a new one."};
        for (const std::string& line : hint_lines) {
            label(0, line.c_str(), form_width - 1);
            y += row;
        }
        delete_button->set_enabled(false);
        return;
    }
    HUMAN_MANAGER& manager = *selected_manager;
    const bool is_new = manager.new_in_dialog != 0;
    label(0, "Selected Human Manager:", form_width - 1);
    y += row;
    label(0, "Personal Info", form_width - 1);
    y += row;
    label(0, "First Name", label_width - 1);
    first_name_field = field(first_name.c_str(), 20, ID_FIRST_NAME);
    y += row;
    label(0, "Last Name", label_width - 1);
    last_name_field = field(last_name.c_str(), 20, ID_LAST_NAME);
    y += row;

    label(0, "Nationality", label_width - 1);
    auto* nations = new WM_LIST_BOX(get_style_set("DIALOG", "LIST_BOX_ITEM", holder),
                                    get_style_set("DIALOG", "LIST_BOX_POPUP", holder),
                                    get_style_set("DIALOG", "LIST_BOX_READOUT", holder),
                                    &get_style_set("DIALOG", "LIST_BOX_ITEM_ALTERNATE", holder), label_width, y,
                                    form_width - 1, y + row - 2, handle_callback, reinterpret_cast<intptr_t>(this),
                                    ID_NATION);
    for (int32_t i = 0; i < world.nations.get_count(); ++i)
        if (auto* nation = world.nations.get_as<NATION>(i)) {
            // The item's value is the nation's id, and it comes back as selected_value when
            // handle_id gets ID_NATION.
            WM_BUTTON* item = nations->add_item(nation->name.c_str(), nation->nation_id, false);
            if (item != nullptr && nation->flag.has_pixels()) item->set_image(nation->flag);
        }
    nations->select_value(manager.nation_id, true);
    add(nations);
    y += row;

    label(0, "Date of Birth", label_width - 1);
    // The years offered run from 90 before the world's start to the start year or the current
    // year, whichever is later. A world begun in 2024 that has reached 2030 offers 1934 to 2030.
    const int32_t first_year = world.world_start_year - 90;
    const int32_t last_year = std::max<int32_t>(world.world_start_year, world.current_date.year);
    birth_date_selector = new DATE_SELECTOR(reinterpret_cast<intptr_t>(this), handle_callback,
                                            form_width - 1 - label_width, row - 2, manager.date_of_birth, first_year,
                                            last_year, "DIALOG", 0);
    birth_date_selector->move_to(label_width, y);
    add(birth_date_selector);
    y += row;
    // This row exists only in online leagues. All rows below hang on y, so they move up by
    // themselves when it is left out.
    if (world.online_league_mode != 0) {
        label(0, "E-mail Address", label_width - 1);
        field(manager.email_address.c_str(), 100, ID_EMAIL);
        y += row;
    }
    y += row;
    label(0, "Team & Play Mode", form_width - 1);
    y += row;
    label(0, "Play Mode", label_width - 1);
    auto* commissioner = new WM_CHECK_BOX(check_style, reinterpret_cast<intptr_t>(this), handle_callback,
                                          label_width, y, "Play in Commissioner Mode", ID_COMMISSIONER);
    commissioner->set_checked(manager.is_commissioner());
    // The play mode can be chosen only while the manager is new in this dialog; for the others the
    // box just shows the state.
    commissioner->set_enabled(is_new);
    add(commissioner);
    y += row;
    auto* unfired = new WM_CHECK_BOX(check_style, reinterpret_cast<intptr_t>(this), handle_callback, label_width, y,
                                     "Cannot be fired", ID_CANNOT_BE_FIRED);
    unfired->set_checked(manager.cannot_be_fired != 0);
    add(unfired);
    y += row;

    label(0, "Select Team", label_width - 1);
    const bool offer_unemployed = setup_mode || is_setup_world();
    const TEAM* own_team = manager.team_id > 0 ? database->get_team(manager.team_id) : nullptr;
    // A manager with a team shows its name. Without one, the caption follows the menu: "Start
    // Unemployed" where that item is offered, else a plain request to choose.
    const std::string caption = own_team != nullptr  ? text_of(own_team->name)
                                : offer_unemployed ? "Start Unemployed"
                                                   : "Select a Team";
    team_menu = new WM_MENU(label_width, y, form_width - 1, y + row - 2, button_style, caption.c_str(),
                            WM_PLACE_BELOW, get_style_set(nullptr, "DIALOG_MENU_POPUP", holder),
                            &get_style_set(nullptr, "DIALOG_MENU_ITEM", holder),
                            &get_style_set(nullptr, "DIALOG_MENU_ITEM_ALTERNATE", holder),
                            &get_style_set(nullptr, "DIALOG_MENU_SEPARATOR", holder),
                            &get_style_set(nullptr, "DIALOG_MENU_SCROLL_UP", holder),
                            &get_style_set(nullptr, "DIALOG_MENU_SCROLL_DOWN", holder), nullptr);
    if (offer_unemployed)
        team_menu->add_item("Start Unemployed", ID_UNEMPLOYED, handle_callback, reinterpret_cast<intptr_t>(this),
                            false);
    // Teams already run by a human, or chosen by another active manager, are not offered.
    std::vector<int32_t> taken;
    // The selected manager is not left out of this loop, so his own team is missing from the menu
    // as well; it appears as the caption instead.
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        const auto* other = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (other != nullptr && other->deleted == 0 && other->team_id > 0) taken.push_back(other->team_id);
    }
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        const auto* league = world.leagues.get_as<LEAGUE>(l);
        if (league == nullptr || league->deleted != 0) continue;
        std::vector<const TEAM*> teams;
        for (int32_t t = 0; t < database->teams.get_count(); ++t) {
            const auto* team = database->teams.get_as<TEAM>(t);
            if (team == nullptr || team->league_id != league->league_id || team->inactive != 0) continue;
            // An All-Star team plays one game a year and has no front office to run.
            if (team->human_team != 0 || team->allstar_team != 0) continue;
            if (std::find(taken.begin(), taken.end(), team->team_id) != taken.end()) continue;
            teams.push_back(team);
        }
        // Orders by name and then by team id, so two teams of the same name, say ids 3 and 12,
        // keep a fixed order of 3 before 12. The comparison goes byte by byte, so capitals come
        // before small letters.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        const std::string title = text_of(league->name) + " (" +
                                  text_of(get_league_level_string(league->league_level, false)) + ")";
        WM_MENU* sub = team_menu->add_submenu(title.c_str(), false);
        if (sub == nullptr) continue;
        sub->set_image(get_skin_image("MENU_ARROW_RIGHT"));
        for (const TEAM* team : teams) {
            offered_team_ids.push_back(team->team_id);
            const std::string item = text_of(team->name) + " " + text_of(team->nickname);
            // A team's item id is its team id added to ID_UNEMPLOYED, and handle_id subtracts it
            // again: team 30 is sent as ID_UNEMPLOYED + 30. ID_UNEMPLOYED itself thus stands for
            // team 0, no team. The sum has to lie between ID_FIRST_TEAM and ID_LAST_TEAM to be
            // recognised.
            sub->add_item(item.c_str(), team->team_id + ID_UNEMPLOYED, handle_callback,
                          reinterpret_cast<intptr_t>(this), false);
        }
    }
    const HUMAN_MANAGER* current = database->current_human_manager;
    // A new manager may choose freely. For an existing one the menu opens only outside the set-up
    // world, and only if the current manager is a commissioner.
    team_menu->set_enabled(is_new || (!is_setup_world() && current != nullptr && current->is_commissioner()));
    add(team_menu);
    y += row;

    // The password rows belong to new managers only. What is typed waits in pending_password and
    // pending_confirmation, so it is still there after a rebuild, until commit_new_managers uses
    // and empties both.
    if (is_new) {
        y += row;
        label(0, "Password", form_width - 1);
        y += row;
        label(0, "Use Password for Login", label_width - 1);
        auto* use = new WM_CHECK_BOX(check_style, reinterpret_cast<intptr_t>(this), handle_callback, label_width, y,
                                     "Use Password", ID_USE_PASSWORD);
        use->set_checked(manager.use_password != 0);
        add(use);
        y += row;
        label(0, "Enter Password", label_width - 1);
        field(manager.pending_password.c_str(), 32, ID_PASSWORD);
        y += row;
        label(0, "Confirm Password", label_width - 1);
        field(manager.pending_confirmation.c_str(), 32, ID_CONFIRMATION);
        y += row;
    }
}

// Rebuilds the list from the managers themselves, so a name being typed in the form shows up here
// only once it has been written to the manager. Deleted managers are skipped, and the selected one
// gets the highlighted style.
void ADD_MANAGER_DIALOG::update_manager_list() {
    for (WM_SCREEN_OBJECT* widget : list_widgets) remove_child(widget, true, true);
    list_widgets.clear();
    manager_buttons.clear();
    list_refresh = false;
    SKIN_HOLDER& holder = *skin;
    const int32_t cw = content_area->width;
    const int32_t left = cw * 3 / 5 + 8;
    const int32_t row = 24;
    int32_t y = 0;
    auto* header = new WM_SCRIPT(get_style_set(nullptr, "DIALOG_LABEL", holder), left, y, cw - 1, y + row - 1,
                                 "List of active Human Managers:");
    add_child(header, true);
    list_widgets.push_back(header);
    y += row;
    const WM_STYLE_SET& normal = get_style_set(nullptr, "DIALOG_LIST_ITEM", holder);
    const WM_STYLE_SET& chosen = get_style_set(nullptr, "DIALOG_LIST_ITEM_HIGHLIGHTED", holder);
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr || manager->deleted != 0) continue;
        const TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
        // The bracket ends up as the team's name and nickname or "no team", with the role added: a
        // commissioner without a team reads "(no team, Commissioner)".
        std::string text = text_of(manager->get_full_name(false)) + " (" +
                           (team != nullptr ? text_of(team->name) + " " + text_of(team->nickname) : "no team");
        if (manager->is_commissioner()) text += ", Commissioner";
        text += ")";
        // The button's id is ID_FIRST_MANAGER plus the manager's own id, not his place in the
        // list, so skipped entries do not disturb the lookup in handle_id.
        auto* button = new WM_BUTTON(manager == selected_manager ? chosen : normal, reinterpret_cast<intptr_t>(this),
                                     handle_callback, left, y, cw - 1, y + row - 2, text.c_str(), nullptr,
                                     ID_FIRST_MANAGER + manager->id, WM_BUTTON_CLICK);
        add_child(button, true);
        list_widgets.push_back(button);
        manager_buttons.push_back(button);
        y += row;
    }
    // The current manager can never be deleted.
    if (selected_manager != nullptr && delete_button != nullptr)
        delete_button->set_enabled(selected_manager != database->current_human_manager && active_manager_count() > 1);
}

// Carries out the rebuilds that handlers asked for through the two flags; each rebuild clears its
// own flag. A new form is always followed by a new list, because only update_manager_list applies
// the rule about the current manager to the fresh delete button. A list refresh alone leaves the
// form's widgets in place. A round that rebuilds does not reach the base class.
int32_t ADD_MANAGER_DIALOG::monitor() {
    if (list_refresh) {
        list_refresh = false;
        if (form_refresh) create_manager_form();
        update_manager_list();
        return 0;
    }
    if (form_refresh) {
        create_manager_form();
        update_manager_list();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        // Marks the key as used, so that the same press does not open the help again on the next
        // round.
        input_state.last_key = -1;
        open_help_for(nullptr, HELP_DIALOG_ID);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t ADD_MANAGER_DIALOG::animate(bool top_level) {
    const int32_t result = DIALOG_BASE::animate(top_level);
    // A handled press enables the action buttons again; the set-up's "Cancel" stays off.
    if (setup_mode) set_button_enabled(false, BUTTON_NEGATIVE);
    return result;
}

// Turns the dialog's new managers into ordinary ones. The selected manager's names are written
// first, since they are held in the dialog's strings until then; an empty string keeps the name he
// has.
void ADD_MANAGER_DIALOG::commit_new_managers() {
    if (selected_manager != nullptr) {
        if (!first_name.empty()) selected_manager->set_first_name(first_name.c_str(), database);
        if (!last_name.empty()) selected_manager->set_last_name(last_name.c_str(), database);
    }
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr || manager->deleted != 0 || manager->new_in_dialog == 0) continue;
        // In a set-up world the team_id alone is kept. Elsewhere the manager takes the team over
        // here, provided the database still knows it.
        if (manager->team_id > 0 && !is_setup_world()) {
            if (TEAM* team = database->get_team(manager->team_id)) manager->take_over_team(*team);
        }
        // A password is stored only if the box is ticked, the text is not empty and both entries
        // are equal byte for byte; otherwise set_password is not called.
        if (manager->use_password != 0 && !manager->pending_password.is_empty() &&
            std::strcmp(manager->pending_password.c_str(), manager->pending_confirmation.c_str()) == 0)
            manager->set_password(manager->pending_password.c_str());
        // The typed texts are not kept once the password is stored.
        manager->pending_password = "";
        manager->pending_confirmation = "";
        // With the flag cleared, a second commit passes over him, and the form no longer treats
        // him as new.
        manager->new_in_dialog = 0;
    }
}

// The form's and the list's widgets pass the dialog's address as the second argument, and it is
// turned back into the object here. The real work is in handle_id, which box_callback uses too.
int32_t ADD_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t id) {
    if (widget == nullptr) {
        error_msgbox("ADD_MANAGER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<ADD_MANAGER_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("ADD_MANAGER_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_id(widget, static_cast<int32_t>(id));
}

namespace {

// He leaves his team, and the post he held there is wanted by the computer's management.
void leave_team_vacant(DATABASE& database, HUMAN_MANAGER& manager) {
    // A manager with no team, or with a team id the database doesn't know, hands over null.
    manager.leave_team_to_computer(manager.team_id > 0 ? database.get_team(manager.team_id) : nullptr);
}

}  // namespace

// Takes the ids of the form, of the list and of the boxes above the dialog. The special senders
// and the id ranges are tested first, and the single ids come last in the switch. The form's and
// list's ids are answered with 0; 4 is given only for buttons of the boxes.
int32_t ADD_MANAGER_DIALOG::handle_id(WM_SCREEN_OBJECT* widget, int32_t id) {
    WORLD* world = database != nullptr ? database->world : nullptr;
    if (world == nullptr) return 0;
    // Has to run before selected_manager changes: the name strings are then loaded from the next
    // manager, and whatever was typed for the previous one would be lost.
    auto commit_names = [this] {
        if (selected_manager == nullptr) return;
        if (!first_name.empty()) selected_manager->set_first_name(first_name.c_str(), database);
        if (!last_name.empty()) selected_manager->set_last_name(last_name.c_str(), database);
    };
    // Builds a manager from the user's remembered data, adds him to the database and selects him.
    // The dialog keeps just the pointer and never deletes the object. Callers that already have a
    // form on screen must set form_refresh themselves.
    auto make_new_manager = [this, world] {
        LOCAL_USER& user = local_user();
        auto* manager = new HUMAN_MANAGER;
        manager->use_password = 0;
        manager->date_of_birth = user.manager_birth_date;
        manager->age = static_cast<int16_t>(whole_years(manager->date_of_birth, world->current_date));
        // The remembered nation may come from another world. If this one has no nation of that id,
        // the United States is looked up by name.
        manager->nation_id = nation_of(*world, user.manager_nation_id) != nullptr
                                 ? user.manager_nation_id
                                 : database->get_nation_id("The United States");
        manager->set_first_name(user.manager_first_name.c_str(), database);
        manager->set_last_name(user.manager_last_name.c_str(), database);
        manager->new_in_dialog = 1;
        database->add_human_manager(manager);
        selected_manager = manager;
        first_name = text_of(manager->get_first_name());
        last_name = text_of(manager->get_last_name());
    };
    // The manager is flagged and not removed, so he keeps his place in the list and loops over it
    // must test deleted.
    auto delete_selected = [this] {
        if (selected_manager == nullptr) return;
        HUMAN_MANAGER& gone = *selected_manager;
        gone.deleted = 1;
        gone.delete_face();
        if (TEAM* team = gone.team_id > 0 ? database->get_team(gone.team_id) : nullptr) {
            // The team is released only if it names him as its human. A team he had merely chosen,
            // without taking it over, keeps its own entries.
            if (team->human_id == gone.id) {
                team->human_team = 0;
                team->human_id = 0;
                team->clear_scouting_list();
            }
        }
        gone.team_id = 0;
        for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
            auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
            if (manager == nullptr) continue;
            selected_manager = manager;
            if (manager->deleted == 0) break;
        }
        // The strings must follow the new selection; otherwise the next commit_names would write
        // the deleted manager's names onto the one selected now.
        first_name = text_of(selected_manager->get_first_name());
        last_name = text_of(selected_manager->get_last_name());
        form_refresh = true;
    };
    // The two callers pass different OK ids, and that id alone tells handle_id later whether to
    // add or to delete. The owner is 0 because box_callback finds the dialog by itself.
    auto open_password_box = [](int32_t ok_id, int32_t cancel_id) {
        show_above_manager_dialog(new ENTER_TEXT_DIALOG(skin_holder(), "Enter Commish Password", nullptr, "Enter Password:", "", 32,
                                       0, BUTTON_CHOICE{"OK", ok_id, 0, BUTTON_POSITIVE},
                                       BUTTON_CHOICE{"Cancel", cancel_id, 0, BUTTON_NEGATIVE}, box_callback));
    };

    // Sent by the constructor alone. No refresh is asked for, as the constructor builds the form
    // right afterwards.
    if (id == -1 && widget == nullptr) {  // opening without managers
        make_new_manager();
        if (is_setup_world()) database->current_human_manager = selected_manager;
        return 0;
    }
    // The date selector is recognised by its address, because it was created with 0 and not with
    // an id of its own. The age is worked out again along with the date, and the date is
    // remembered as the default for the next new manager.
    if (widget != nullptr && widget == birth_date_selector) {
        if (selected_manager == nullptr) return 0;
        selected_manager->date_of_birth = birth_date_selector->get_date();
        selected_manager->age = static_cast<int16_t>(whole_years(selected_manager->date_of_birth, world->current_date));
        local_user().manager_birth_date = selected_manager->date_of_birth;
        return 0;
    }
    if (id >= HELP_FIRST && id <= HELP_LAST) {
        open_help_for(nullptr, id);
        return 0;
    }
    if (id >= ID_FIRST_TEAM && id <= ID_LAST_TEAM) {
        if (selected_manager == nullptr) return 0;
        const int32_t team_id = id - ID_UNEMPLOYED;
        TEAM* team = database->get_team(team_id);
        if (team == nullptr) return 0;
        // The order matters: leave_team_vacant finds the old team through team_id, so it has to
        // run before the new id is written. The set-up branch only notes the choice.
        if (!is_setup_world() && !setup_mode) {
            leave_team_vacant(*database, *selected_manager);
            selected_manager->team_id = team_id;
            selected_manager->take_over_team(*team);
        } else {
            selected_manager->team_id = team_id;
        }
        if (team_menu != nullptr) team_menu->set_text(team->name.c_str());
        if (selected_manager == database->current_human_manager && !is_setup_world())
            database->update_current_manager_globals();
        // The rebuild brings the menu up to date: the team just chosen drops out of it, and the
        // list shows the manager with his new team.
        form_refresh = true;
        return 0;
    }
    // If the id finds no manager, the selection and its strings stay as they were, and the rebuild
    // simply shows them again.
    if (id >= ID_FIRST_MANAGER && id <= ID_LAST_MANAGER) {
        commit_names();
        if (HUMAN_MANAGER* chosen = database->get_human_manager(id - ID_FIRST_MANAGER)) {
            selected_manager = chosen;
            first_name = text_of(chosen->get_first_name());
            last_name = text_of(chosen->get_last_name());
        }
        form_refresh = true;
        list_refresh = true;
        return 0;
    }
    // Both casts give null when the sender is another kind of widget, or when there is none, and
    // the cases below then change nothing.
    const auto* text_field = dynamic_cast<const TEXT_BOX_BASE*>(widget);
    const auto* check = dynamic_cast<const WM_CHECK_BOX*>(widget);
    switch (id) {
    // Names wait in the dialog's strings until commit_names or commit_new_managers, unlike the
    // e-mail address and the password texts, which go to the manager with each message.
    case ID_FIRST_NAME:
        if (text_field != nullptr) first_name = text_field->get_text();
        return 0;
    case ID_LAST_NAME:
        if (text_field != nullptr) last_name = text_field->get_text();
        return 0;
    case ID_USE_PASSWORD:
        if (selected_manager != nullptr && check != nullptr) selected_manager->use_password = check->is_checked();
        return 0;
    case ID_CANNOT_BE_FIRED:
        if (selected_manager != nullptr && check != nullptr) selected_manager->cannot_be_fired = check->is_checked();
        return 0;
    case ID_PASSWORD:
        if (selected_manager != nullptr && text_field != nullptr)
            selected_manager->pending_password = text_field->get_text().c_str();
        return 0;
    case ID_CONFIRMATION:
        if (selected_manager != nullptr && text_field != nullptr)
            selected_manager->pending_confirmation = text_field->get_text().c_str();
        return 0;
    case ID_EMAIL:
        if (selected_manager != nullptr && text_field != nullptr)
            selected_manager->email_address = text_field->get_text().c_str();
        return 0;
    case ID_NATION:
        if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(widget); list != nullptr && selected_manager != nullptr) {
            selected_manager->nation_id = static_cast<int32_t>(list->selected_value);
            local_user().manager_nation_id = selected_manager->nation_id;
        }
        return 0;
    case ID_COMMISSIONER:
        if (selected_manager != nullptr && check != nullptr) {
            selected_manager->set_commissioner_rights(check->is_checked());
            // Only the list mentions the role, so the form isn't rebuilt and its widgets stay as
            // they are.
            list_refresh = true;
        }
        return 0;
    case ID_UNEMPLOYED:
        if (selected_manager == nullptr) return 0;
        // Comes before team_id is set to 0, since the team to leave is looked up by that id.
        if (!is_setup_world()) leave_team_vacant(*database, *selected_manager);
        selected_manager->team_id = 0;
        if (team_menu != nullptr) team_menu->set_text("Start Unemployed");
        form_refresh = true;
        return 0;
    case ID_ADD_ASKING: open_password_box(ID_ADD_PASSWORD_OK, ID_ADD_PASSWORD_CANCEL); return 0;
    case ID_DELETE_ASKING: open_password_box(ID_DELETE_PASSWORD_OK, ID_CLOSE_BOX); return 0;
    case ID_ADD_PASSWORD_OK:
    case ID_DELETE_PASSWORD_OK: {
        // The sender is the pressed button, so the box with the typed text is searched for upwards
        // through the parents.
        const ENTER_TEXT_DIALOG* box = nullptr;
        for (WM_SCREEN_OBJECT* object = widget; object != nullptr && box == nullptr; object = object->get_parent())
            box = dynamic_cast<const ENTER_TEXT_DIALOG*>(object);
        const std::string entered = box != nullptr && box->get_field() != nullptr ? box->get_field()->get_text() : "";
        if (world->password.check_password(entered.c_str())) {
            if (id == ID_ADD_PASSWORD_OK) {
                // The names typed for the manager selected so far are written before the new one
                // takes his place. Deleting needs no such step, as that manager is going away.
                commit_names();
                make_new_manager();
            } else {
                delete_selected();
            }
            form_refresh = true;
        } else {
            show_above_manager_dialog(new MESSAGE_BOX(skin_holder(), "Error!", "You have entered the wrong password.",
                                     BUTTON_CHOICE{"Help", 20000009, 0, BUTTON_HELP},
                                     BUTTON_CHOICE{"OK", ID_CLOSE_BOX, 0, BUTTON_ACKNOWLEDGE}, box_callback));
        }
        // Given after a wrong password as well: the entry box is finished either way, and another
        // try starts from the dialog's button again.
        return 4;
    }
    case ID_CLOSE_BOX:
    case ID_ADD_PASSWORD_CANCEL: return 4;
    // The typed names are stored as the user's defaults before make_new_manager reads them there,
    // so the new manager starts with the names that stood in the form. In a set-up world he also
    // becomes the current manager.
    case ID_ADD: {
        commit_names();
        LOCAL_USER& user = local_user();
        user.manager_first_name = first_name.c_str();
        user.manager_last_name = last_name.c_str();
        make_new_manager();
        if (is_setup_world()) database->current_human_manager = selected_manager;
        form_refresh = true;
        return 0;
    }
    case ID_DELETE_AT_ONCE: delete_selected(); return 0;
    case ID_DELETE_ASKS:
        show_above_manager_dialog(new MESSAGE_BOX("Question", "Do you really want to delete that manager?",
                                 BUTTON_CHOICE{"Help", 20000015, 0, BUTTON_HELP},
                                 BUTTON_CHOICE{"Yes", ID_DELETE_YES, 0, BUTTON_POSITIVE},
                                 BUTTON_CHOICE{"No", ID_CLOSE_BOX, 0, BUTTON_CANCEL}, box_callback));
        return 0;
    case ID_DELETE_YES: delete_selected(); return 4;
    default: return 0;
    }
}

// --- The bars' command ------------------------------------------------------------------------------------

namespace {

// The managers dialog that holds the button, or null.
ADD_MANAGER_DIALOG* enclosing_manager_dialog(WM_SCREEN_OBJECT* object) {
    // The search starts with the object itself and goes up through its parents, so it works from a
    // button at any depth in the dialog.
    for (; object != nullptr; object = object->get_parent())
        if (auto* dialog = dynamic_cast<ADD_MANAGER_DIALOG*>(object)) return dialog;
    return nullptr;
}

// Without a game database there is nothing to edit and no dialog is made. The two numbers are the
// ids of "OK" and "Cancel"; they go to page_handle_callback and not to the dialog's handle_id.
int32_t open_from_bars() {
    if (gs_game_database == nullptr) return 0;
    auto* dialog = new ADD_MANAGER_DIALOG(skin_holder(), false, *gs_game_database, "Add / Edit Human Managers", "OK",
                                          -15, -14, page_handle_callback, 0);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return 0;
}

// "OK": the new managers are committed and take their teams.
int32_t confirm_from_bars(WM_SCREEN_OBJECT* sender) {
    ADD_MANAGER_DIALOG* dialog = enclosing_manager_dialog(sender);
    if (dialog == nullptr || !world_is_loaded()) return 4;
    dialog->commit_new_managers();
    DATABASE& database = *gs_game_database;
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
        auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
        // A team_id with a league_id of 0 marks a team that was chosen but not yet taken over. The
        // commit above deals with new managers only, so this loop also catches older ones in that
        // state.
        if (manager == nullptr || manager->deleted != 0 || manager->team_id <= 0 || manager->league_id != 0) continue;
        if (TEAM* team = database.get_team(manager->team_id)) manager->take_over_team(*team);
    }
    // Comes after all the takeovers, so that the globals and the redrawn areas show the teams as
    // they are now.
    database.update_current_manager_globals();
    wm_refresh_all_areas();
    return 4;
}

// "Cancel": a team chosen but not taken over is let go.
int32_t cancel_from_bars() {
    if (world_is_loaded()) release_untaken_manager_teams(*gs_game_database);
    return 4;
}

// The program that links the dialog has the bars' command from the start.
[[maybe_unused]] const bool bars_command_installed =
    (install_manager_dialog_commands(MANAGER_DIALOG_COMMANDS{open_from_bars, confirm_from_bars, cancel_from_bars}),
     true);

}  // namespace

// Undoes choices that never became a takeover. A manager with team_id 12 and league_id 0 goes back
// to team 0; one with team_id 12 and any other league_id keeps his team. Deleted managers are left
// alone.
void release_untaken_manager_teams(DATABASE& database) {
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
        auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager != nullptr && manager->deleted == 0 && manager->team_id > 0 && manager->league_id == 0)
            manager->team_id = 0;
    }
}
