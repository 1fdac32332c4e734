// The league's rules for the roster transactions a manager asks for (designation, waivers, the 40-man,
// reserve and active rosters, the disabled list, moves within the organisation, releases): one function
// per transaction checks the rules in their order and, when asked, makes the move through the TEAM
// operations. Each answers the reason of a refusal (ROSTER_RULE_OK when the move is, or would be, made),
// so the menus, the drag and drop and the tests share one rule set; the dialogs turn reasons into texts.
// A refused move changes nothing.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

enum ROSTER_RULE : int32_t {
    ROSTER_RULE_OK = 0,
    ROSTER_RULE_MISSING_RECORD,            // no league, organisation, team or target: refused without a text
    ROSTER_RULE_PLAYOFF_SERIES,            // in the middle of a playoff series
    ROSTER_RULE_INJURED_USE_DL,            // injured with a major league contract
    ROSTER_RULE_MUST_BE_ACTIVE,            // must stay active or on the short list all season
    ROSTER_RULE_ON_FORTY_WAIVE_FIRST,      // designation of a 40-man player not on waivers
    ROSTER_RULE_OUT_OF_OPTIONS_WAIVE_FIRST,
    ROSTER_RULE_ALREADY_ON_WAIVERS,
    ROSTER_RULE_NOT_ON_WAIVERS,
    ROSTER_RULE_DESIGNATED_NOT_CLEARED,    // off waivers before a designated player clears
    ROSTER_RULE_IRREVOCABLE_CLAIMED,
    ROSTER_RULE_ALREADY_ON_FORTY,
    ROSTER_RULE_FORTY_FULL,
    ROSTER_RULE_STILL_ACTIVE,              // off the 40-man roster while active
    ROSTER_RULE_ON_SHORT_DL,               // off the 40-man roster while on the short list
    ROSTER_RULE_MAJOR_CONTRACT_ON_FORTY,   // off the 40-man roster with a major league contract
    ROSTER_RULE_REFUSES_FORTY_REMOVAL,
    ROSTER_RULE_CLEAR_WAIVERS_BEFORE_REMOVAL,
    ROSTER_RULE_NOT_YET_OFF_DL,            // injury_dl_left above 0 (reserve and active rosters)
    ROSTER_RULE_DESIGNATED_FORTY_FAILED,   // a designated player cannot join the full 40-man roster
    ROSTER_RULE_ACTIVE_FULL,
    ROSTER_RULE_DL_NOT_ON_FORTY,           // activation from the list needs a 40-man place
    ROSTER_RULE_ACTIVE_NOT_ON_FORTY,       // the active roster needs a 40-man place
    ROSTER_RULE_FOREIGN_HITTERS,
    ROSTER_RULE_FOREIGN_PITCHERS,
    ROSTER_RULE_NOT_INJURED,
    ROSTER_RULE_SHORT_DL_NEEDS_FORTY,      // short list for a major contract off the full 40-man: silent
    ROSTER_RULE_MOVE_MAJOR_NEEDS_FORTY,    // moves: a major league contract off the 40-man roster
    ROSTER_RULE_MOVE_NEEDS_FORTY,          // moves: one who needs a 40-man place (joined by a claim or trade)
    ROSTER_RULE_MOVE_CLEAR_WAIVERS,        // moves: on waivers, not cleared
    ROSTER_RULE_MOVE_NOT_OFF_DL,           // moves: injury_dl_left above 0
    ROSTER_RULE_OUT_OF_OPTIONS_DEMOTION,
    ROSTER_RULE_DEMOTION_CLEAR_WAIVERS,    // demotion of a major league contract on waivers
    ROSTER_RULE_REFUSES_DEMOTION,
    ROSTER_RULE_MINOR_GM_RELEASE,
    ROSTER_RULE_INVALID,                   // not a transaction
};

// What a transaction concerns: the organisation team (the team's parent, else the team), its league and
// the player. With apply clear only the rules are tested and nothing changes.
struct ROSTER_MOVE {
    TEAM* organisation = nullptr;
    const LEAGUE* league = nullptr;
    PLAYER* player = nullptr;
    bool apply = false;
};

// Takes him off waivers: no waiver days, no claim, revocable again; a designation stays.
void clear_waiver_status(PLAYER& player);
// He refuses to be sent down by the team (0: his own): a veteran who may refuse an assignment.
bool player_refuses_demotion(const PLAYER& player, int32_t team_id);

// The playoff-series rule that comes before every transaction (TEAM::can_make_roster_moves of the
// organisation team): moves between the organisation's teams pass, and so does a designated player whose
// designation period is over.
ROSTER_RULE roster_rule_playoff_series(const ROSTER_MOVE& move, bool organisation_move);

// Designation for assignment.
ROSTER_RULE roster_rule_designate(const ROSTER_MOVE& move);
// Waivers: irrevocable for a player out of options or on the 40-man roster unless forced revocable
// (the answer that asks a pull-back); pull_back sets the player's recall on a claim.
bool roster_waivers_are_irrevocable(const ROSTER_MOVE& move);
ROSTER_RULE roster_rule_waive(const ROSTER_MOVE& move, bool pull_back);
ROSTER_RULE roster_rule_remove_from_waivers(const ROSTER_MOVE& move);
// Waivers and designation at once: irrevocable for a player on the 40-man roster, out of options or in need
// of a 40-man place, unless pull_back, which keeps them revocable unless out of options and recalls him on
// a claim. The question names the irrevocable waivers only for the first two (the last is asked the
// pull-back question, whose "NO" waives him irrevocably).
bool roster_waive_and_designate_is_irrevocable(const ROSTER_MOVE& move);
bool roster_waive_and_designate_asks_irrevocable(const ROSTER_MOVE& move);
ROSTER_RULE roster_rule_waive_and_designate(const ROSTER_MOVE& move, bool pull_back);
ROSTER_RULE roster_rule_to_secondary(const ROSTER_MOVE& move);
ROSTER_RULE roster_rule_off_secondary(const ROSTER_MOVE& move);
ROSTER_RULE roster_rule_to_reserve(const ROSTER_MOVE& move);
// Onto the active roster (from designation, from a disabled list, or from the reserves): every limit is
// tested before anything moves, so a refusal leaves the 40-man roster as it was.
ROSTER_RULE roster_rule_to_active(const ROSTER_MOVE& move);
// The disabled list: checks alone for the question, then the chosen list.
ROSTER_RULE roster_rule_disabled_list_question(const ROSTER_MOVE& move);
ROSTER_RULE roster_rule_to_disabled_list(const ROSTER_MOVE& move, bool sixty_day);
// To the organisation's team in affiliate slot entry (0..19).
ROSTER_RULE roster_rule_organisation_move(const ROSTER_MOVE& move, int32_t entry);
// Release; minor_league_gm refuses it (the commissioner passes false).
ROSTER_RULE roster_rule_release(const ROSTER_MOVE& move, bool minor_league_gm);
// What a release would add to the organisation's player expenses (0 for a career-ending injury).
int32_t roster_release_expense(const ROSTER_MOVE& move);

// Whether the team can take the player onto its active roster without passing its limit or its slots.
bool active_roster_has_room(const TEAM& team, int32_t player_id);
