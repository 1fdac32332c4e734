// The silent presentation: games played without anyone watching show nothing.
#include "simulation/game/game_presentation.h"

// Answers a game's display calls with empty bodies, so a game without watchers runs on with no
// output. The exceptions are the fixed answers of foul_location and ask_manager, and the two
// box-score calls, which forward to functions installed at run time and do nothing until then.
void GAME_PRESENTATION::game_built(GAME&) {}
void GAME_PRESENTATION::game_started(GAME&) {}
void GAME_PRESENTATION::event(GAME&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void GAME_PRESENTATION::injury_comment(GAME&, int16_t) {}
void GAME_PRESENTATION::weather_comment(GAME&, int32_t, int32_t) {}
int32_t GAME_PRESENTATION::foul_location(GAME&) { return 86; }
void GAME_PRESENTATION::single_game_record(GAME&, int32_t, int32_t, int32_t, bool, int32_t) {}
void GAME_PRESENTATION::update_crowd(GAME&) {}
void GAME_PRESENTATION::record_replay_entry(GAME&) {}
void GAME_PRESENTATION::release_play_lines(GAME&) {}
void GAME_PRESENTATION::game_finished(GAME&) {}
namespace {
// Both hooks are constant-initialized to null, so an install made during another file's static
// start-up is not overwritten.
BOX_SCORE_MAKER g_box_score_maker = nullptr;
BOX_SCORE_MAKER g_box_score_remover = nullptr;
}  // namespace

void install_box_score_maker(BOX_SCORE_MAKER maker) { g_box_score_maker = maker; }
void install_box_score_remover(BOX_SCORE_MAKER remover) { g_box_score_remover = remover; }

void GAME_PRESENTATION::make_box_score_page(GAME& game, const char* file_name) {
    if (g_box_score_maker != nullptr) g_box_score_maker(game, file_name);
}
void GAME_PRESENTATION::leave_no_box_score_page(GAME& game, const char* file_name) {
    if (g_box_score_remover != nullptr) g_box_score_remover(game, file_name);
}
void GAME_PRESENTATION::game_deleted(GAME&) {}
bool GAME_PRESENTATION::ask_manager(GAME&, const char*) { return true; }

GAME_PRESENTATION gs_silent_game_presentation;

// The same object is returned each time: nobody_watches compares addresses, so a copy would count
// as a watcher.
GAME_PRESENTATION& silent_game_presentation() { return gs_silent_game_presentation; }
