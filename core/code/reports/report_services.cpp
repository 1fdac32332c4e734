// The report layer's answers to the seams below it: the box score of a finished game, the almanac's set.
#include "database/almanac.h"
#include "reports/cards/card_files.h"
#include "reports/dump/automatic_dumps.h"
#include "reports/league_pages/league_pages.h"
#include "reports/player_pages/player_report_pages.h"
#include "reports/history/history_reports.h"
#include "reports/report_makers.h"
#include "reports/report_sets.h"
#include "reports/team_pages/team_pages.h"
#include "simulation/game/game.h"
#include "simulation/day/dump_runner.h"
#include "simulation/game/game_presentation.h"

namespace {

// The page goes into the box-score folder of the loaded world's report tree.
void make_box_score(GAME& game, const char* file_name) {
    if (gs_game_database == nullptr) return;
    FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    if (folder == nullptr) return;
    write_boxscores(file_name, *folder, &game);
}

// A page of the name left by an earlier game of the same id goes.
void remove_box_score(GAME&, const char* file_name) {
    if (gs_game_database == nullptr) return;
    FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    if (folder != nullptr && folder->file_exists(file_name)) folder->delete_file(file_name);
}

}  // namespace

void install_report_services() {
    install_box_score_maker(make_box_score);
    install_box_score_remover(remove_box_score);
    install_reports_set_runner(run_reports_set);
    install_database_dump_runner(run_automatic_database_dumps);
    install_team_report_makers();
    install_league_report_makers();
    install_player_report_makers();
    install_history_report_makers();
    install_bb_card_services();
}
