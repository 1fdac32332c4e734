// Puts the season pages into the page factory.
#include "pages/simulation/season_pages.h"

#include "pages/simulation/league_schedule_page.h"
#include "pages/simulation/sim_page.h"
#include "pages/standings/league_standings_page.h"

void install_season_pages() {
    install_sim_page();
    install_league_standings_page();
    install_league_schedule_page();
}
