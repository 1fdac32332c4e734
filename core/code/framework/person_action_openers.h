// The openers through which the framework reaches the player and coach actions that the dialogs install:
// the action menus of a right click on a person's name, the answers of the pending player questions and
// the coach contract questions. Without an installed opener the framework says that the feature is not
// available yet.
#pragma once

#include <cstdint>

class PAGE_BASE;

// The action menu of the player's or the coach's id, at the pointer.
using PERSON_ACTION_MENU_OPENER = void (*)(int32_t person_id);
void set_player_action_menu_opener(PERSON_ACTION_MENU_OPENER opener);
void set_coach_action_menu_opener(PERSON_ACTION_MENU_OPENER opener);

// The answer of a pending player question: the page event of the button pressed (PAGE_EVENT_ACTION_OK, the
// two disabled-list answers and the four waiver answers).
using PENDING_ANSWER_HANDLER = void (*)(PAGE_BASE& page, int32_t event);
void set_pending_answer_handler(PENDING_ANSWER_HANDLER handler);

// The coach contract questions (codes 204 and 205) open their dialog through this opener.
using COACH_CONTRACT_QUESTION_OPENER = void (*)(PAGE_BASE& page, int32_t code);
void set_coach_contract_question_opener(COACH_CONTRACT_QUESTION_OPENER opener);
