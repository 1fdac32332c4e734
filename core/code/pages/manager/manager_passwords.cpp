// The manager home page's password and commissioner-mode events: the manager's login password, the world's
// commissioner password and the switch of his commissioner rights. Every password field shows stars.
#include <string>

#include "database/account_data_files.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "wm_button.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

constexpr int32_t PASSWORD_LENGTH = 32;

HUMAN_MANAGER* password_manager() {
    DATABASE* database = gs_game_database;
    return database != nullptr && database->world != nullptr ? database->current_human_manager : nullptr;
}

// True when the commissioner password is set and was not given since the world was loaded.
bool commissioner_password_pending(const WORLD& world) {
    return world.password.is_set() && world.password.password_given == 0;
}

int32_t count_commissioners(DATABASE& database) {
    int32_t count = 0;
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
        const auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager != nullptr && manager->deleted == 0 && manager->is_commissioner()) ++count;
    }
    return count;
}

// The active team that names the manager as its human manager, or null.
const TEAM* team_naming(DATABASE& database, const HUMAN_MANAGER& manager) {
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0 && team->human_team != 0 && team->human_id == manager.id) return team;
    }
    return nullptr;
}

// A manager who gave up his rights keeps the team that names him as its human manager (its organisation and
// league with it); without one he leaves any team.
void settle_team_after_rights(DATABASE& database, HUMAN_MANAGER& manager) {
    if (manager.is_commissioner()) return;
    if (const TEAM* team = team_naming(database, manager)) {
        manager.team_id = team->team_id;
        manager.organization_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
        manager.league_id = team->league_id;
        return;
    }
    manager.retire();
}

// The bars are built again with the manager's new rights: the commissioner's menus and the act-as menus come
// or go.
void refresh_bars() {
    for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER})
        if (WM_SCREEN_AREA* bar = wm_area(index)) bar->refresh_requested = 1;
}

}  // namespace

void MANAGER_HOME_PAGE::open_password_dialog(int32_t slot, const char* title, const char* prompt, int32_t ok,
                                             int32_t cancel) {
    auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), title, nullptr, prompt, "", PASSWORD_LENGTH, 0x2,
                                         BUTTON_CHOICE{"OK", ok, 0, BUTTON_POSITIVE},
                                         BUTTON_CHOICE{"Cancel", cancel, 0, BUTTON_CANCEL}, page_handle_callback);
    if (dialog->get_field() != nullptr) dialog->get_field()->flags |= TEXT_BOX_PASSWORD;
    add_top_level_object(dialog, false);
    dialog->show();
    password_dialogs[slot == 1 ? 0 : 1] = dialog;
}

std::string MANAGER_HOME_PAGE::typed_password(int32_t slot, bool keep_dialog) {
    ENTER_TEXT_DIALOG*& dialog = password_dialogs[slot == 1 ? 0 : 1];
    std::string text;
    if (dialog != nullptr && dialog->get_field() != nullptr) text = dialog->get_field()->get_text();
    if (!keep_dialog) dialog = nullptr;
    return text;
}

int32_t MANAGER_HOME_PAGE::handle_password_event(WM_SCREEN_OBJECT* object, int32_t event) {
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = password_manager();
    if (database == nullptr || manager == nullptr) return -1;
    WORLD& world = *database->world;
    auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
    switch (event) {
    case 19:
        if (box != nullptr && box->is_checked()) {
            manager->use_password = 1;
            return handle_password_event(nullptr, 20);
        }
        if (!manager->password.is_set()) {
            manager->use_password = 0;
            open_message_box(0, "Information", "Password has been reset!");
            request_refresh();
            return 0;
        }
        // The flag stays on until the current password is confirmed.
        if (box != nullptr) box->set_checked(true);
        open_password_dialog(2, "Enter old Password or Commish Password", "Password:", 34, 24);
        return 0;
    case 20:
        if (manager->use_password != 0 && manager->password.is_set()) {
            open_password_dialog(2, "Enter old Password or Commish Password", "Password:", 25, 24);
        } else {
            open_password_dialog(1, "Enter new Password", "New Password:", 23, 24);
        }
        return 0;
    case 34: {
        // The old password confirmed: the password goes.
        const std::string text = typed_password(2);
        if (!manager->check_password(text.c_str())) {
            open_message_box(0, "Error!", "Wrong Password entered!");
            return 4;
        }
        manager->set_password("");
        manager->use_password = 0;
        open_message_box(0, "Information", "Password has been reset!");
        request_refresh();
        return 4;
    }
    case 25: {
        const std::string text = typed_password(2);
        if (!manager->check_password(text.c_str())) {
            open_message_box(0, "Error!", "Wrong Password entered!");
            return 4;
        }
        open_password_dialog(1, "Enter new Password", "Enter Password:", 23, 24);
        return 4;
    }
    case 23: {
        const std::string text = typed_password(1);
        if (!text.empty()) manager->set_password(text.c_str());
        request_refresh();
        return 4;
    }
    case 24:
        password_dialogs[0] = password_dialogs[1] = nullptr;
        request_refresh();
        return 4;
    case 29:
        if (!manager->is_commissioner()) return 0;
        if (world.password.is_set()) {
            open_password_dialog(2, "Enter old Commish Password", "Old Password:", 28, 27);
        } else {
            open_password_dialog(1, "Enter new Commish Password", "New Password:", 26, 27);
        }
        return 0;
    case 28: {
        const std::string text = typed_password(2);
        world.password.password_given = 0;
        if (!world.password.check_password(text.c_str())) {
            open_message_box(0, "Error!", "Wrong Commish Password entered!");
            return 4;
        }
        open_password_dialog(1, "Enter new Commish Password", "New Password:", 26, 27);
        return 4;
    }
    case 26: {
        const std::string text = typed_password(1);
        if (!text.empty()) world.password.set_password(text.c_str());
        return 4;
    }
    case 27: password_dialogs[0] = password_dialogs[1] = nullptr; return 4;
    case 30: {
        const bool wanted = box != nullptr ? box->is_checked() : !manager->is_commissioner();
        pending_commissioner_mode = wanted ? 1 : 0;
        if (commissioner_password_pending(world)) {
            open_password_dialog(1, "Enter Commish Password", "Password:", 31, 32);
            return 0;
        }
        return apply_commissioner_mode(wanted);
    }
    case 31: {
        const std::string text = typed_password(1, true);
        if (!world.password.check_password(text.c_str())) {
            password_dialogs[0] = nullptr;
            open_message_box(0, "Error!", "Wrong Commish Password entered!");
            request_refresh();
            refresh_bars();
            return 4;
        }
        // The only commissioner of an online league keeps his rights, and the dialog stays open.
        if (manager->is_commissioner() && world.online_league_mode != 0 && count_commissioners(*database) <= 1) {
            open_message_box(0, "Error!", "You are the only commish in online league mode.");
            return 0;
        }
        password_dialogs[0] = nullptr;
        manager->set_commissioner_rights(!manager->is_commissioner());
        // Without his rights he runs the team that names him as its human manager, in its league.
        if (!manager->is_commissioner()) {
            if (const TEAM* team = team_naming(*database, *manager)) {
                manager->team_id = team->team_id;
                manager->league_id = team->league_id;
            }
        }
        refresh_bars();
        return 4;
    }
    case 32:
        password_dialogs[0] = password_dialogs[1] = nullptr;
        request_refresh();
        return 4;
    case 226:
        // The game setup page of an online league asks once for the commissioner password after each load.
        if (world.online_league_mode != 0 && commissioner_password_pending(world)) {
            open_password_dialog(1, "Enter Commish Password", "Enter Password:", 227, 228);
            return 0;
        }
        return open_page(21, manager != nullptr ? manager->league_id : 0, 8) ? 10 : 0;
    case 227: {
        const std::string text = typed_password(1);
        if (world.password.check_password(text.c_str())) {
            wm_close_all_dialogs();
            return open_page(21, manager != nullptr ? manager->league_id : 0, 8) ? 10 : 0;
        }
        open_message_box(20000009, "Error!", "You have entered the wrong password.");
        return 4;
    }
    case 228: password_dialogs[0] = password_dialogs[1] = nullptr; return 4;
    default: return -1;
    }
}

int32_t MANAGER_HOME_PAGE::apply_commissioner_mode(bool wanted) {
    DATABASE* database = gs_game_database;
    HUMAN_MANAGER* manager = password_manager();
    if (database == nullptr || manager == nullptr) return 0;
    if (manager->is_commissioner() && !wanted && database->world->online_league_mode != 0 &&
        count_commissioners(*database) <= 1) {
        open_message_box(0, "Error!", "You are the only commish in online league mode.");
        request_refresh();
        return 0;
    }
    if (manager->is_commissioner() != wanted) {
        manager->set_commissioner_rights(wanted);
        settle_team_after_rights(*database, *manager);
    }
    // The online league's account data are read for the new rights (the commissioner's file only for a
    // commissioner), and the bars and the page show them.
    load_accounts_data(*database);
    refresh_bars();
    request_refresh();
    return 0;
}
