// The player actions: what each code of the player action menu does, for one player or for every
// selected player at once.
#pragma once

#include <cstdint>

struct PLAYER_ACTION_BASE;

// An item of the menu was chosen: the codes that lead to pages open them (10), every other code goes
// to run_player_action (0).
int32_t handle_player_action(const PLAYER_ACTION_BASE& base, int32_t code);

// The code for the base's player or, when he is one of two or more selected players, for each selected
// player with the checks of a selection (no questions); the refused players are named in one message.
// True when done (always with a selection).
bool run_player_action(PLAYER_ACTION_BASE& base, int32_t code, int32_t target);

// One code for one player; with check a code the menu would not offer is refused (false, no change),
// and messages are left out.
bool perform_player_action(int32_t code, PLAYER_ACTION_BASE& base, bool check, int32_t target);

// A drop between the roster lists of a team (source and target list kinds: 1 active, 2 40-man, 3 disabled
// list, 4 reserve, 5 waivers, 6 designated, 7 on the block, 8 untouchable, 9-28 the organisation's teams;
// target -1 for none): the player action code, 0 for nothing, or -1 with the message of a refused drop.
struct ROSTER_DROP {
    int32_t code = 0;
    const char* message = nullptr;  // the message's text, when the drop shows one
    int32_t help_topic = 0;
};
ROSTER_DROP roster_drop_action(int32_t source, int32_t target);
// Carries the drop out for the player on the team (context the team page): the action's questions and
// messages follow. True when a transaction was made.
bool run_roster_drop(int32_t player_id, int32_t team_id, int32_t source, int32_t target);

// A message box on the current page (title, text, help topic).
void show_player_action_message(int32_t help_topic, const char* title, const char* text);

// The player action menu on the right click, the coach action menu on a coach's name, and the answers of
// their questions.
void install_player_actions();
