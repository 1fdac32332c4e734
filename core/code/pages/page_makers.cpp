// Each page the program has puts its maker into the page factory here; an id without one keeps its
// placeholder.
#include "pages/page_makers.h"

#include "browser/help_engine.h"
#include "browser/report_page_writer.h"
#include "dialogs/addons_dialog.h"
#include "dialogs/backup_dialog.h"
#include "dialogs/online_ftp_info_dialog.h"
#include "dialogs/bookmarks_dialog.h"
#include "dialogs/exhibition_dialog.h"
#include "dialogs/load_game_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/select_manager_dialog.h"
#include "dialogs/sim_dialog.h"
#include "framework/page_factory.h"
#include "pages/arbitration/arbitration_page.h"
#include "pages/browser/browser_page.h"
#include "pages/coach/coach_page.h"
#include "pages/contract/player_contract_page.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/draft/draft_negotiation_page.h"
#include "pages/draft/draft_page.h"
#include "pages/game/game_page.h"
#include "pages/info/info_pages.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_people_pages.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/nation/nation_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/park/park_page.h"
#include "pages/player/player_page.h"
#include "pages/schedule_editor/schedule_editor_page.h"
#include "pages/search/search_pages.h"
#include "pages/simulation/season_pages.h"
#include "pages/spring_training/spring_training_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/transactions_page.h"
#include "pages/voting/vote_page.h"
#include "pages/world/world_page.h"

// Calls the install function of one module after another, and each is expected to register its own
// maker, so nothing here knows how a page is built. The park module shows the pattern:
// install_park_page passes set_page_maker an id and a lambda that builds the page from a link. The
// calls only register and open nothing, so a new page needs its install function written in its
// own module and one more call in this list.
void install_page_makers() {
    install_info_pages();
    install_schedule_editor_page();
    install_team_page();
    install_season_pages();
    install_backup_dialog();
    install_ftp_info_dialog();
    install_load_game_dialogs();
    install_select_file_dialog();
    install_bookmarks_dialog();
    install_select_manager_dialog();
    install_preferences_dialog();
    install_sim_dialog();
    install_exhibition_dialog();
    install_addons_dialog();
    install_manager_pages();
    install_league_stats_page();
    install_vote_page();
    install_spring_training_page();
    install_player_contract_page();
    install_game_setup_page();
    install_draft_page();
    install_player_page();
    install_league_people_pages();
    install_league_pages();
    install_live_game_screen();
    install_transactions_page();
    install_browser_page();
    install_search_pages();
    install_coach_page();
    install_arbitration_page();
    install_draft_negotiation_page();
    install_world_page();
    // The park page comes back from a link holding a user id, a park id and a coordinate set, read
    // in that order by the PARK_PAGE constructor that takes a link.
    install_park_page();
    install_nation_page();
    // The browser's report links write their pages through the report makers.
    install_report_makers_as_page_writer();
    install_help_hooks();
    // Page 22 is registered here directly instead of through an install function. Its lambda
    // leaves the link unread, since nothing in it is needed to open the page, and it returns true
    // whatever open_new_game_page does.
    set_page_maker(22, [](const PAGE_LINK&) { open_new_game_page(false, false); return true; });
}
