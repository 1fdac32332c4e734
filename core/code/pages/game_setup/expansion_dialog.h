// EXPANSION_DIALOG ("League Expansion Wizard"): two to ten new teams for a league - their names, their
// divisions, and whether an expansion draft is held with how many protected players. "Expand League" checks
// the new alignment, creates the teams with their affiliates, makes the league's schedule anew and, when
// asked, puts the expansion draft on the calendar.
#pragma once

#include <cstdint>

#include "framework/dialog_base.h"
#include "model/league/league_records.h"

class WM_GRID;

constexpr int32_t EXPANSION_MAX_TEAMS = 10;

enum EXPANSION_VALUE : int32_t {
    EXPANSION_EXPAND = 1,
    EXPANSION_TEAM_COUNT = 2,
    EXPANSION_DRAFT = 3,
    EXPANSION_PROTECTED = 4,
    EXPANSION_CANCEL = 5,
    EXPANSION_NAME = 10,      // + the new team's index
    EXPANSION_NICKNAME = 20,  // + the index
    EXPANSION_ABBR = 30,      // + the index
    EXPANSION_TARGET = 40,    // + the index
};

// What the check of the new alignment found.
enum EXPANSION_CHECK : int32_t { EXPANSION_VALID = 0, EXPANSION_NO_TARGET = 1, EXPANSION_ODD = 2 };

class EXPANSION_DIALOG : public DIALOG_BASE {
public:
    explicit EXPANSION_DIALOG(int32_t league);
    ~EXPANSION_DIALOG() override;

    int32_t monitor() override;
    bool create_page();
    int32_t validate() const;
    // Creates the teams; false when the league's schedule could not be made anew (told in a box).
    bool expand_league();
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t value);

    int32_t league_id = 0;
    int32_t team_count = 2;
    EXPANSION_TEAM_ENTRY teams[EXPANSION_MAX_TEAMS];
    uint8_t expansion_draft = 0;
    uint8_t rebuild = 0;
    WM_GRID* grid = nullptr;
    WM_BUTTON* expand_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};

// The open wizard, or null.
extern EXPANSION_DIALOG* open_expansion_dialog;
// Opens the wizard for the league in the main screen area.
EXPANSION_DIALOG* show_expansion_dialog(int32_t league_id);
