// Each page the program has puts its maker into the page factory here; an id without one keeps its
// placeholder.
#include "pages/page_makers.h"

#include "dialogs/backup_dialog.h"
#include "framework/page_factory.h"
#include "pages/info/info_pages.h"
#include "pages/manager/manager_home_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/player/player_page.h"
#include "pages/schedule_editor/schedule_editor_page.h"
#include "pages/simulation/season_pages.h"
#include "pages/team/team_page.h"

void install_page_makers() {
    install_info_pages();
    install_schedule_editor_page();
    install_team_page();
    install_season_pages();
    install_backup_dialog();
    install_manager_pages();
    install_player_page();
    set_page_maker(22, [](const PAGE_LINK&) { open_new_game_page(false, false); return true; });
}
