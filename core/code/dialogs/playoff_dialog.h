// PLAYOFF_DIALOG ("Customize Playoffs"): a league's playoffs by hand - which places of which divisions and
// how many wild cards qualify, how the first round is paired, and each round's name, series length and
// order of home and away games. It edits the league in place; "Confirm" stores the first-round pairing,
// "Reset & Cancel" throws the whole custom definition away. One dialog is open at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "model/league/league_playoffs.h"

class DATABASE;
class LEAGUE;
class WM_GRID;
class WM_MANAGER;

// The first-round candidates and their slots, apart from the window.
struct PLAYOFF_BRACKET {
    std::vector<PLAYOFF_PAIRING_ENTRY> records;  // in sorted order
    std::vector<int16_t> slots = std::vector<int16_t>(1024, -1);  // slot k: the record playing position k
};

// The set qualifier flags of one sub-league (-1: of both).
int32_t count_playoff_qualifiers(const LEAGUE_PLAYOFFS& playoffs, int32_t sub_league);
// Rebuilds the first round from the qualifier flags: the rounds, the sorted candidates and their pairing
// (best against worst within each sub-league when both qualify alike). With a count that is not a power of
// two only the rounds become 0.
void build_playoff_first_round(LEAGUE& league, PLAYOFF_BRACKET& bracket);
// Stores the slots' pairing into the league's pairing table (matchup k/2, side k mod 2 as the playoff
// reader takes them) and the wild cards per sub-league.
void store_playoff_matchups(LEAGUE& league, const PLAYOFF_BRACKET& bracket);
// The label of a candidate: the sub-league's abbreviation and its seed, division place or wild card.
std::string playoff_record_label(const LEAGUE& league, const PLAYOFF_PAIRING_ENTRY& record);
// The orders of home and away games a series of that length offers, by index.
const std::vector<const char*>& home_away_orders(int32_t best_of);

class PLAYOFF_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        CONFIRM = 0,
        RESET = 1,
        MATCHUP_MODE = 2,
        ROUND_NAME = 3,
        QUALIFIER = 100000,
        BEST_OF = 1000000,
        HOME_AWAY = 2000000,
        SLOT = 3000000,
    };
    PLAYOFF_DIALOG(LEAGUE& league, DATABASE* database);
    ~PLAYOFF_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value);
    static int32_t button_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    // What a widget's report does; 4 closes the dialog.
    int32_t handle_value(WM_SCREEN_OBJECT* widget, int32_t value);

    bool create_qualifier_page();
    bool create_bracket_page();

    LEAGUE* league = nullptr;
    DATABASE* database = nullptr;
    PLAYOFF_BRACKET bracket;
    WM_GRID* qualifier_grid = nullptr;
    WM_GRID* bracket_grid = nullptr;
    bool rebuild_qualifiers = false;
    bool rebuild_bracket = false;
};

// The open dialog, or null; it is cleared when the dialog closes.
PLAYOFF_DIALOG* open_playoff_dialog_of_page();
// Opens the dialog for the league as a top-level object of the main area; a dialog already open closes
// first.
PLAYOFF_DIALOG* open_playoff_dialog(LEAGUE& league, DATABASE* database);
