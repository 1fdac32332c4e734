// The application's global call-back.
#include "framework/app_framework.h"

#include <strings.h>

#include <string>

#include "database/database.h"
#include "framework/global_commands.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/page_factory.h"
#include "framework/placeholder_page.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "simulation/day/world_day.h"
#include "zirk/zirk_string.h"

namespace {

GLOBAL_COMMAND_RECORD last_command;

const char* text_of(intptr_t value) {
    const char* text = reinterpret_cast<const char*>(value);
    return text != nullptr ? text : "";
}

}  // namespace

const GLOBAL_COMMAND_RECORD& last_global_command() { return last_command; }

bool is_web_address(const char* address) {
    return address != nullptr &&
           (strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0);
}

int32_t navigate_page_history(bool back, bool skip) {
    PAGE_HISTORY& history = page_history();
    if (!(back ? history_back(skip) : history_forward())) return 0;
    // The page opened now takes the entry as its own instead of adding one.
    history.moving = true;
    history.moved_to = history.current;
    PAGE_LINK link;
    if (!history_get_page_link(link) || !link.create_page()) {
        history.moving = false;
        history.moved_to = -1;
        error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
        return 0;
    }
    return 10;
}

int32_t global_handle_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t value) {
    last_command.code = code;
    last_command.value = value;
    ++last_command.count;
    switch (code) {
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
    case -1001:
    case -1002: return navigate_page_history(code == -1001, false);
    case -1017:
        // One day of the loaded world, with its progress window.
        if (!world_is_loaded()) return 0;
        simulate_day(true);
        return 6;
    case -1018:
    case -1019:
    case -1020:
    case -1021:
    case -1022:
    case -1025:
        // The day driver needs a loaded world.
        if (world_is_loaded()) open_not_available_box("Simulating days");
        return 0;
    case GLOBAL_OPEN_TEAM: return open_page(3, static_cast<int32_t>(value), 1) ? 10 : 0;
    case GLOBAL_OPEN_PLAYER: return open_page(4, static_cast<int32_t>(value), 1) ? 10 : 0;
    case GLOBAL_OPEN_COACH: return open_page(27, static_cast<int32_t>(value), 1) ? 10 : 0;
    case GLOBAL_OPEN_MANAGER_HOME: return open_page(5, 0, 0) ? 10 : 0;
    case GLOBAL_PLAYER_ACTIONS: open_not_available_box("The player action menu"); return 0;
    case GLOBAL_COACH_ACTIONS: open_not_available_box("The coach action menu"); return 0;
    case GLOBAL_OPEN_HELP: open_not_available_box("The help"); return 0;
    case GLOBAL_OPEN_PAGE:
    case GLOBAL_OPEN_LINK: {
        // A link from a text may name any page id: an unknown one is refused.
        PAGE_LINK link;
        if (code == GLOBAL_OPEN_PAGE) {
            link.page_id = static_cast<int32_t>(value);
        } else if (!page_link_from_text(text_of(value), link)) {
            error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to create page", text_of(value));
            return 0;
        }
        if (!link.create_page()) {
            error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to create page",
                         std::to_string(link.page_id).c_str());
            return 0;
        }
        return 10;
    }
    default: return 0;
    }
}
