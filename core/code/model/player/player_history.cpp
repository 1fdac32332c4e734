// A player's history log: the dated lines of his career (signings, injuries, suspensions, awards).
#include "model/player/player.h"
#include "model/world/text_log_services.h"

void PLAYER::add_history_line(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    team_changed = 1;
    text_logs().add_line(text, TXT_PLAYER_HISTORY, id);
}
