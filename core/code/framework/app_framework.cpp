// The application's global call-back.
#include "framework/app_framework.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/global_commands.h"
#include "framework/help_hooks.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/person_action_openers.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "news/social_posts.h"
#include "simulation/day/world_day.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/stop_signals.h"
#include "zirk/zirk_string.h"

namespace {

GLOBAL_COMMAND_RECORD last_command;

const char* text_of(intptr_t value) {
    const char* text = reinterpret_cast<const char*>(value);
    return text != nullptr ? text : "";
}

int32_t opened(bool ok) { return ok ? 10 : 0; }

// The page shown in an area, when it is one of the program's pages.
WM_PAGE_BASE* shown_page(int32_t area_index) {
    return static_cast<WM_PAGE_BASE*>(get_area_current_page(area_index));
}

bool simulation_page_shown() {
    if (!wm_system_exists()) return false;
    return get_area_current_page_id(WM_AREA_MAIN) == SIM_PAGE_ID ||
           get_area_current_page_id(wm_system().current_area_index) == SIM_PAGE_ID;
}

// The human manager's club, else the local user's team.
int32_t manager_club() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (manager != nullptr && manager->team_id > 0) return manager->team_id;
    return local_user().active_team_id;
}

// The team page's lineup tab of the club: 14 where its sub-league bats a designated hitter, else 12.
int32_t lineup_tab(int32_t team_id) {
    if (gs_game_database == nullptr) return 12;
    const TEAM* team = gs_game_database->get_team(team_id);
    LEAGUE* league = team != nullptr ? gs_game_database->get_league(team->league_id) : nullptr;
    return league != nullptr && league->sub_league_uses_dh(team->sub_league_id) ? 14 : 12;
}

// An event of the type for the league on the current day or later that is not deleted.
bool league_event_ahead(const WORLD& world, int32_t league_id, int32_t type) {
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->type != type || event->deleted != 0) continue;
        if (league_id != 0 && event->league_id != league_id) continue;
        if (event->start_date.is_same_day_or_later(world.current_date)) return true;
    }
    return false;
}

bool play_one_day() { return simulate_day(true); }

// The real path of a folder that exists, empty otherwise.
std::string real_folder(const std::string& path) {
    char* real = path.empty() ? nullptr : realpath(path.c_str(), nullptr);
    const std::string found = real != nullptr ? real : "";
    std::free(real);
    return found;
}

// The folders whose pages the in-game browsers show: the loaded world's report folders and the help pages
// (written into the customisable data, or into the user's data beside shipped templates).
std::vector<std::string> browser_page_roots() {
    std::vector<std::string> roots;
    if (world_is_loaded())
        if (const FOLDER* reports = gs_game_database->get_folder(LEAGUE_FOLDER_HTML))
            roots.push_back(real_folder(reports->get_os_path()));
    for (const char* alias : {"$MYCUSTDATA", "$MYUSERDATA"}) {
        FOLDER help;
        if (is_folder_macro_defined(alias) && help.set_path(alias) && help.enter_folder("help", false))
            roots.push_back(real_folder(help.get_os_path()));
    }
    return roots;
}

}  // namespace

std::string external_browser_address() {
    const LOCAL_USER& user = local_user();
    if (user.last_html_file.empty() || user.last_html_file.find('/') != std::string::npos) return "";
    const std::string inside = real_folder(user.last_html_folder);
    if (inside.empty()) return "";
    for (const std::string& base : browser_page_roots()) {
        if (base.empty() || (inside != base && inside.rfind(base + "/", 0) != 0)) continue;
        const std::string path = inside + "/" + user.last_html_file;
        struct stat facts {};
        if (stat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode)) return "file://" + path;
    }
    return "";
}

namespace {

int32_t play_days(int32_t command, int32_t argument) {
    if (!world_is_loaded()) return 0;
    if (local_user().auto_play_display != 0 && sim_page_installed()) {
        // The simulation page plays the days and shows the standings while it does.
        enable_menu_strip_buttons(upper_area_page, false);
        enable_info_bar_buttons(lower_area_page, false);
        return opened(open_sim_page(command, argument));
    }
    auto_play_inline(command, argument);
    return 6;
}

PERSON_ACTION_MENU_OPENER player_action_menu_opener = nullptr;
PERSON_ACTION_MENU_OPENER coach_action_menu_opener = nullptr;

}  // namespace

void set_player_action_menu_opener(PERSON_ACTION_MENU_OPENER opener) { player_action_menu_opener = opener; }
void set_coach_action_menu_opener(PERSON_ACTION_MENU_OPENER opener) { coach_action_menu_opener = opener; }

const GLOBAL_COMMAND_RECORD& last_global_command() { return last_command; }

bool is_web_address(const char* address) {
    return address != nullptr &&
           (strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0);
}

int32_t navigate_page_history(bool back, bool skip) {
    PAGE_HISTORY& history = page_history();
    if (!(back ? history_back(skip) : history_forward())) return 0;
    const PAGE_HISTORY_ENTRY entry = history.entries[static_cast<size_t>(history.current)];
    // The page opened now takes the entry as its own instead of adding one.
    history.moving = true;
    history.moved_to = history.current;
    const auto stay = [&history]() {
        history.moving = false;
        history.moved_to = -1;
    };
    const auto open = [&](const PAGE_LINK& link) {
        if (link.create_page()) return 10;
        stay();
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
        return 0;
    };
    PAGE_LINK link;
    const bool has_link = entry.is_page_link != 0 && history_get_page_link(link);
    if (entry.has_browser == 0) return open(link);
    const PAGE_HISTORY_BROWSER& browsers = page_history_browser();
    const PAGE_HISTORY_DOCUMENT document{entry.html_folder, entry.html_name, entry.browser_id, entry.scroll_position};
    PAGE_LINK shown;
    const bool shown_now = has_link && get_current_page_link(shown) && shown == link && shown.title == link.title;
    if (has_link && !shown_now) {
        // The page is built again (at the next frame) and its browser opens on the entry's document, where it
        // was scrolled to.
        if (browsers.open_next_on != nullptr) browsers.open_next_on(&document);
        const int32_t result = open(link);
        if (result == 0 && browsers.open_next_on != nullptr) browsers.open_next_on(nullptr);
        return result;
    }
    // The page shown now shows the entry's document in its own browser.
    if (browsers.show_in_open_browser != nullptr && browsers.show_in_open_browser(document)) {
        stay();
        return 0;
    }
    if (browsers.open_browser_page != nullptr && browsers.open_browser_page(document)) return 10;
    stay();
    error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
    return 0;
}

MESSAGE_PAGE_TARGET message_page_target(int32_t number) {
    LOCAL_USER& user = local_user();
    const auto page = [](int32_t id, int32_t first, int32_t second = 0) { return MESSAGE_PAGE_TARGET{id, first, second}; };
    switch (number) {
    case 1: case 2: case 6: case 7: case 8:
        user.draft_league_id = user.active_league_id;
        return page(28, number == 8 ? 4 : 1);
    case 3: return page(18, 4);
    case 4: return page(18, 6);
    case 11: return page(18, 1);
    case 12: return page(18, 2);
    case 13: return page(18, 8);
    case 14: return page(18, 11);
    case 15: return page(18, 14);
    case 16: return page(18, 7);
    case 5: return page(44, 0);
    // The manager home page's link holds the user id before the tab.
    case 9: return page(5, -1, 2);
    case 10: return page(12, 0);
    case 17: return page(3, manager_club(), lineup_tab(manager_club()));
    case 18: return page(3, manager_club(), 11);
    case 19: return page(3, manager_club(), 22);
    case 20: return page(3, manager_club(), 27);
    case 21: return page(3, manager_club(), 35);
    case 22: return page(3, manager_club(), 33);
    case 26: return page(3, manager_club(), 7);
    case 27: return page(3, manager_club(), 6);
    case 28: return page(3, manager_club(), 5);
    case 29: return page(3, manager_club(), 25);
    case 23: case 24: case 25: case 39:
        user.team_report = number == 23 ? 37 : number == 24 ? 46 : number == 25 ? 47 : 35;
        user.team_page_tab = 35;
        return page(3, manager_club(), 35);
    case 30: return page(14, 4);
    case 31: return page(14, 1);
    case 36: case 37: case 38: case 40:
        user.league_news_view = number == 36 ? 521 : number == 37 ? 520 : number == 38 ? 524 : 525;
        return page(14, 4, user.league_news_view);
    case 32: return page(17, 1);
    case 33: return page(39, 1);
    case 34: return page(15, 0);
    case 35: return page(19, 1);
    case 41: return page(41, 2);
    case 42: return page(41, 1);
    case 43: return page(43, 0);
    default: return page(5, -1, 1);
    }
}

int32_t auto_play_inline(int32_t command, int32_t argument, AUTO_PLAY_DAY day) {
    if (!world_is_loaded()) return 0;
    if (day == nullptr) day = play_one_day;
    WORLD& world = *gs_game_database->world;
    const int32_t league_id = local_user().active_league_id;
    const CALENDAR_DATE start = world.current_date;
    CALENDAR_DATE target = start;
    if (command == AUTO_PLAY_DAYS) target.add_days(argument);
    // Escape typed while the days play ends the run between two days.
    KEY_QUEUE keys;
    input_state.last_key = -1;
    int32_t days = 0;
    for (;;) {
        bool go = true;
        switch (command) {
        case GLOBAL_PLAY_WEEK: go = days == 0 || world.current_date.get_day_of_week() != 2; break;
        case GLOBAL_PLAY_MONTH: go = days == 0 || world.current_date.month == start.month; break;
        case GLOBAL_PLAY_YEAR: go = days == 0 || world.current_date.year == start.year; break;
        case GLOBAL_PLAY_PLAYOFFS: {
            const LEAGUE* league = gs_game_database->get_league(league_id);
            go = league != nullptr && league->league_state == LEAGUE_STATE_PLAYOFFS;
            break;
        }
        case AUTO_PLAY_DAYS: go = days == 0 ? argument > 0 : target.is_later_than(world.current_date); break;
        case GLOBAL_PLAY_TO_EVENT:
            // Until the event's day; an event that no longer lies ahead (deleted or passed) is never reached.
            go = !world.is_league_event_today(true, league_id, argument) &&
                 league_event_ahead(world, league_id, argument);
            break;
        default: go = false;
        }
        // A stop signal ends the run as Escape does; the program then quits.
        if (!go || input_state.last_key == VK_ESCAPE || is_notice_pending() || stop_signal_pending()) break;
        ++days;
        if (!day()) break;
    }
    input_state.last_key = -1;
    return days;
}

int32_t auto_play_days_ahead(int32_t days) {
    if (days <= 0) return 0;
    return play_days(AUTO_PLAY_DAYS, days);
}

int32_t global_handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t value) {
    if (simulation_page_shown()) return 0;
    last_command.code = code;
    last_command.value = value;
    ++last_command.count;
    const int32_t number = static_cast<int32_t>(value);
    switch (code) {
    case GLOBAL_ECHO: return static_cast<int32_t>(value);
    case GLOBAL_PAGE_BACK: return navigate_page_history(true, false);
    case GLOBAL_PAGE_FORWARD: return navigate_page_history(false, false);
    case GLOBAL_BACK_SKIPPING_PEOPLE: return navigate_page_history(true, true);
    case GLOBAL_OPEN_WEB_ADDRESS: {
        // Message and news texts come from outside: only web addresses go to the browser.
        const char* address = text_of(value);
        if (!is_web_address(address)) {
            error_msgbox("APP_FRAMEWORK::global_handle_callback - only web addresses can be opened", address);
            return 0;
        }
        open_in_browser(ZIRK_STRING(address));
        return 0;
    }
    case GLOBAL_SHARE_FACEBOOK:
    case GLOBAL_SHARE_TWITTER: {
        // The message's address on the news-post service of the settings, in the user's browser.
        // A Facebook post carries the message's picture, its link and the link's caption.
        const MAIL_MESSAGE* message = world_is_loaded() ? gs_game_database->get_message(number) : nullptr;
        ZIRK_STRING address("");
        if (message == nullptr) return 0;
        NEWS_POST_DATA extra;
        message->get_picture(extra.picture, extra.link, extra.caption);
        if (code == GLOBAL_SHARE_FACEBOOK ? make_news_post_url(address, *message, &extra)
                                          : make_short_news_post_url(address, *message))
            open_in_browser(address);
        return 0;
    }
    case GLOBAL_EXTERNAL_BROWSER: {
        const std::string address = external_browser_address();
        if (!address.empty()) open_in_browser(ZIRK_STRING(address.c_str()));
        return 0;
    }
    case GLOBAL_PLAY_TODAY:
        // One day of the loaded world, with its progress window.
        if (!world_is_loaded()) return 0;
        simulate_day(true);
        return 6;
    case GLOBAL_PLAY_WEEK:
    case GLOBAL_PLAY_MONTH:
    case GLOBAL_PLAY_YEAR:
    case GLOBAL_PLAY_PLAYOFFS:
    case GLOBAL_PLAY_TO_EVENT: return play_days(static_cast<int32_t>(code), number);
    case GLOBAL_PLAY_TO_DATE:
        if (world_is_loaded()) open_frame_dialog(GLOBAL_PLAY_TO_DATE);
        return 0;
    case GLOBAL_TO_SHOWN_PAGE: {
        const int32_t area = wm_system_exists() ? static_cast<int32_t>(wm_system().current_area_index) : WM_AREA_MAIN;
        auto* page = dynamic_cast<PAGE_BASE*>(shown_page(area));
        if (page == nullptr) page = dynamic_cast<PAGE_BASE*>(shown_page(WM_AREA_MAIN));
        return page != nullptr ? page->handle_page(object, code, value) : 0;
    }
    case GLOBAL_OPEN_PLAYER:
        // In the live game the player shows in the game screen's own views.
        if (wm_system_exists() && wm_system().current_area_index == WM_AREA_GAME) {
            if (WM_PAGE_BASE* game = shown_page(WM_AREA_GAME)) return game->handle(object, code, value);
        }
        local_user().player_page_view = 0;
        return opened(open_page(4, number, 1));
    // Ids that do not resolve are the opened page's concern.
    case GLOBAL_OPEN_TEAM: return opened(open_page(3, number, 1));
    case GLOBAL_OPEN_COACH: return opened(open_page(27, number, 1));
    case GLOBAL_OPEN_NATION: {
        // The nation page's link: user id, nation id, tab.
        PAGE_LINK link;
        link.page_id = 30;
        link.write_int(0);
        link.write_int(number);
        link.write_int(1);
        link.rewind();
        return opened(create_page_from_link(link));
    }
    case GLOBAL_OPEN_MANAGER_HOME: return opened(open_page(5, 1, 0));
    case GLOBAL_BROWSER_PAGE:
        // A browser panel's file on the browser page; 10 also when nothing opened.
        (void)open_browser_panel_page(object);
        return 10;
    case GLOBAL_PLAYER_ACTIONS:
        // The action menus are installed with the pages.
        if (world_is_loaded() && player_action_menu_opener != nullptr) player_action_menu_opener(number);
        return 0;
    case GLOBAL_COACH_ACTIONS:
        if (world_is_loaded() && coach_action_menu_opener != nullptr) coach_action_menu_opener(number);
        return 0;
    case GLOBAL_OPEN_HELP: {
        // A "help" tag: the help page of its number.
        if (value == 0 || help_hooks().open_for == nullptr) return 0;
        help_hooks().open_for(object, std::atoi(text_of(value)));
        return 0;
    }
    case GLOBAL_OPEN_PAGE: {
        const MESSAGE_PAGE_TARGET target = message_page_target(number);
        return opened(open_page(target.page_id, target.first, target.second));
    }
    case GLOBAL_OPEN_LINK: {
        // A link from a text may name any page id: the factory refuses an unknown one.
        PAGE_LINK link;
        if (!page_link_from_text(text_of(value), link)) {
            error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to set from string");
            return 0;
        }
        if (!link.create_page()) {
            error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to create page");
            return 0;
        }
        return 10;
    }
    default: return 0;
    }
}
