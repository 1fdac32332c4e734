// Scouting every player at once: the scouting association's pass and a club's scouting director's pass
// over a player list, as the game setup page, the import of an older world and a manager taking over a
// club run them. The progress goes to a caller's reporter, so the pass knows no window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class PTRARRAY;

// What a pass reports: it begins (the message and the number of steps), steps, ends.
struct SCOUTING_PROGRESS {
    std::function<void(const char* message, int32_t steps)> begin;
    std::function<void()> step;
    std::function<void()> end;
};

// The progress dialog "Please wait..." of the user-interface services.
SCOUTING_PROGRESS scouting_progress_dialog();

// The scout (-1 the association) makes or refreshes at once his report on every player of the list that is
// not deleted. The progress has (players / 50) steps, one at player 0, 50, 100 and so on. A scout id of 0
// (an empty director's post) scouts nobody but still shows the progress.
void scout_every_player(const PTRARRAY& players, int32_t scout_id, const std::string& message,
                        const SCOUTING_PROGRESS& progress);

// The whole pass: the association ("ZSB Scouting Players"), then the scouting director of every
// human-run, active team of the list in order ("<team name> is scouting players").
void run_scouting_pass(const PTRARRAY& players, const PTRARRAY& teams, const SCOUTING_PROGRESS& progress);
