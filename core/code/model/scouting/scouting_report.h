// SCOUTING_REPORT: one scout's dated copy of a player's ratings with their errors and three 20..80 grades,
// and its stored form.
//
// A report is made by a scout (a coach) or, with scout id -1, by the ZSB
// scouting association. The lists that hold reports (an organisation's report
// list, a scouting set, the player's report history) own them.
#pragma once

#include <cstdint>

#include "model/scouting/scouting_ratings.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class PLAYER;
class SCOUTING_SERVICES;

// Scout id of the ZSB scouting association.
constexpr int32_t SCOUTING_ASSOCIATION_ID = -1;
// The report format written, and read when no other is in force.
constexpr int32_t SCOUTING_REPORT_FORMAT_VERSION = 4;
// Bytes of a report's stored form in the format written.
constexpr int32_t SCOUTING_REPORT_STORED_SIZE = 152;
// World-file version from which reports carry times_scouted, team_id and
// the pitches; an older world file ends the stored report after running.
constexpr int32_t SCOUTING_REPORT_COUNTED_WORLD_VERSION = 4;
// The report format versions that added the pitch runs, and the cutter and
// velocity.
constexpr int32_t SCOUTING_REPORT_PITCHES_VERSION = 3;
constexpr int32_t SCOUTING_REPORT_CUTTER_VERSION = 4;

class SCOUTING_REPORT : public DATA_DEVICE_CLIENT {
public:
    // Every field 0, the date unset.
    SCOUTING_REPORT() = default;
    SCOUTING_REPORT(const SCOUTING_REPORT&) = default;
    SCOUTING_REPORT& operator=(const SCOUTING_REPORT&) = default;
    ~SCOUTING_REPORT() override = default;

    // Read and write every field in format version 4; false at the first
    // failing primitive.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored form at the report version of the DATA_IO's stored forms
    // (the header of "scouting.dat" while that file is read, else the one the
    // world file records for reports). Reading: the pitches need version 3,
    // cutter and velocity version 4, and a world file older than version 4
    // (the world version of the stored forms) ends the report after running;
    // whatever is not read is 0.
    bool serialize(DATA_IO& io) override;

    // Fills the report from the player's true ratings as this scout (or the
    // association) sees them, computes the grades and shows the report as the
    // player's displayed ratings (scouting_evaluation.cpp). -1, with the report
    // unchanged, when the player is unknown or a scout id other than -1 names
    // no coach; 0 when the report was filled.
    int32_t evaluate(int32_t player, int32_t scout, bool quick, SCOUTING_SERVICES& services);

    // --- Refresh and display (scouting_report_history.cpp) -----------------------
    // Archives the report in the player's report history (at most one copy
    // per team in 363 days; only a scout's report, or any report while the
    // complete scouting system is off) and evaluates it again, by the
    // scouting director of the scout's organisation for a scout's report.
    // -1 when the organisation has no scouting director (only the date is
    // stamped) or when the evaluation finds no player or scout.
    int32_t save_to_player_history(bool quick, SCOUTING_SERVICES& services);
    // Shows the report as the player's displayed ratings: the dependent
    // pitching figures derived again (a reported stuff kept where the pitches
    // give none), every talent at least its current value.
    void copy_to_player(PLAYER& player) const;

    // --- Prose (scouting_report_text.cpp) ----------------------------------------------
    // The report as the pages read it: labelled paragraphs ("SUMMARY:\n" ...
    // "PERSONALITY/MAKEUP:\n", each followed by its text and "\n\n") from the
    // text categories, chosen by the grades and by the scouted ratings
    // against the averages of the human manager's league (the top league when
    // he has no team). The player shows this report's scout's view afterwards,
    // with his projection and second value block computed anew. Empty for an
    // unknown player.
    ZIRK_STRING make_text() const;

    int32_t player_id = 0;
    int32_t scout_id = 0;  // the scout's coach id; -1 = the association
    int32_t team_id = 0;   // the scout's team when the report was made (0 for the association)
    SCOUTED_RATINGS ratings;
    int32_t reserved = 0;                  // always 0, stored
    int32_t graded_position = 0;           // position or role code the grades were computed for
    int32_t current_grade = 0;             // 20..80 against the scout's league
    int32_t current_grade_own_league = 0;  // 20..80 against the player's own league
    int32_t potential_grade = 0;           // 20..80 against the scout's league
    int32_t league_id = 0;  // the player's league when scouted (else his last, else his draft league)
    uint8_t quick_scouted = 0;
    int32_t times_scouted = 0;  // evaluations by a scout; -15 for association reports
    CALENDAR_DATE date;         // world date and time of the last evaluation
    int32_t slot_index = 0;     // 1-based place in the organisation's report list
    uint8_t deleted = 0;        // the slot is free for reuse
};
