// The roster transactions of the player action menu (codes 131-167 and the answers 132-145 of their
// questions): the league's rules (team_roster_rules.h) decide, this file shows a refusal's title, text and
// help topic, asks before the moves that cannot be taken back, and answers the pending question.
#pragma once

#include <cstdint>

#include "model/team/team_roster_rules.h"

struct PLAYER_ACTION_BASE;
class PAGE_BASE;

// The refusal's box: title, text (null: refused silently) and help topic.
struct ROSTER_REFUSAL_TEXT {
    const char* title = nullptr;
    const char* text = nullptr;
    int32_t help_topic = 0;
};
ROSTER_REFUSAL_TEXT roster_refusal_text(ROSTER_RULE rule, int32_t code);

// The transaction of the code for the base's player: true when it was made; false when refused (the
// message shown unless confirmed), when a question was posted instead, or when a record is missing.
// A confirmed call runs every check again and only skips the question.
bool player_action_confirm(PLAYER_ACTION_BASE& base, int32_t code, int32_t target, bool confirmed);
// The text of the refusal of the last confirmed transaction that was refused, "" when none was since the
// last call; the text is forgotten. A selection's action names each player's reason so.
const char* take_roster_refusal();

// The answer of a pending player question (a page event of the question boxes): the base is rebuilt from
// the question's team and player with the page as context; a question whose records no longer resolve
// is dropped with an error box.
void answer_pending_player_question(PAGE_BASE& page, int32_t event);
