// The league's small records: construction, the season's structure copy and team lists, and the stored forms.
#include "model/league/league_records.h"

#include <algorithm>
#include <vector>

#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "zirk/data_io.h"

// Stops the build when one of the two version constants is raised without the other, since seasons
// are written at NEWEST_VERSION.
static_assert(LEAGUE_HISTORY::NEWEST_VERSION == LEAGUE_DATA_VERSION);

namespace {

// Appends the TEAM of every id of the division that resolves to one.
void append_division_teams(const DIVISION& division, PTRARRAY& teams) {
    for (int32_t i = 0; i < division.get_team_count(); ++i) {
        TEAM* team = lookups().team(division.get_team_id(i));
        if (team != nullptr) teams.add(team);
    }
}

}  // namespace

// --- LEAGUE_HISTORY -------------------------------------------------------------------

LEAGUE_HISTORY::LEAGUE_HISTORY(const LEAGUE* league) {
    // Registered before anything is added, because the lists own their elements and the destructor
    // relies on these functions to free them.
    sub_leagues.set_element_destructor(delete_list_element<SUB_LEAGUE>);
    playoff_fixtures.set_element_destructor(delete_list_element<PLAYOFF_FIXTURE>);
    if (league != nullptr) {
        // The id must be set first: copy_structure looks the league up by id and does not use the
        // pointer. A league not registered under that id leaves the structure empty.
        league_id = league->league_id;
        copy_structure();
    }
}

LEAGUE_HISTORY::~LEAGUE_HISTORY() {
    playoff_fixtures.clear();
    sub_leagues.clear();
}

void LEAGUE_HISTORY::copy_structure() {
    const LEAGUE* league = lookups().league(league_id);
    if (league != nullptr) copy_structure_from(league->sub_leagues);
}

void LEAGUE_HISTORY::copy_structure_from(const PTRARRAY& league_sub_leagues) {
    // Builds new objects that hold team ids, not TEAM pointers, so later changes to the league's
    // divisions do not alter the stored season. Null entries are skipped, which moves later ones
    // down an index.
    for (int32_t s = 0; s < league_sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* source = league_sub_leagues.get_as<SUB_LEAGUE>(s);
        if (source == nullptr) continue;
        SUB_LEAGUE* copy = new SUB_LEAGUE(source->id, source->name.c_str());
        copy->abbr.assign(source->abbr.c_str());
        copy->gender = source->gender;
        copy->designated_hitter = source->designated_hitter;
        for (int32_t d = 0; d < source->divisions.get_count(); ++d) {
            const DIVISION* division = source->get_division(d);
            if (division == nullptr) continue;
            DIVISION* division_copy = new DIVISION(division->id, division->name.c_str());
            division_copy->gender = division->gender;
            for (int32_t t = 0; t < division->get_team_count(); ++t) {
                division_copy->add_team_id(division->get_team_id(t));
            }
            // If the list does not accept the division, nothing else owns it, so it is freed here.
            // The same holds for the sub-league below.
            if (!copy->divisions.add(division_copy)) delete division_copy;
        }
        if (!sub_leagues.add(copy)) delete copy;
    }
}

void LEAGUE_HISTORY::get_sub_league_teams(int32_t sub_league_index, PTRARRAY& teams) const {
    // Emptied before the index is checked, so an unknown sub-league yields an empty list and not
    // the caller's previous contents.
    teams.remove_all();
    const SUB_LEAGUE* sub_league = sub_leagues.get_as<SUB_LEAGUE>(sub_league_index);
    if (sub_league == nullptr) return;
    for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (division != nullptr) append_division_teams(*division, teams);
    }
}

void LEAGUE_HISTORY::get_division_teams(int32_t sub_league_index, int32_t division_index,
                                        PTRARRAY& teams) const {
    teams.remove_all();
    const SUB_LEAGUE* sub_league = sub_leagues.get_as<SUB_LEAGUE>(sub_league_index);
    if (sub_league == nullptr) return;
    const DIVISION* division = sub_league->get_division(division_index);
    if (division != nullptr) append_division_teams(*division, teams);
}

void LEAGUE_HISTORY::rebuild_standings(const PTRARRAY* teams) {
    // Finds a team by id either in the loaded world or in the given list, where id 7 sits in slot
    // 6. Ids below 1 are refused before the subtraction can give a negative slot.
    const auto team_of = [teams](int32_t id) -> const TEAM* {
        if (teams == nullptr) return lookups().team(id);
        return id >= 1 ? teams->get_as<TEAM>(id - 1) : nullptr;
    };
    std::vector<TEAM_HISTORY*> records;
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = sub_leagues.get_as<SUB_LEAGUE>(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (division == nullptr) continue;
            records.clear();
            for (int32_t k = 0; k < division->get_team_count(); ++k) {
                const TEAM* team = team_of(division->get_team_id(k));
                // Teams without a record for this year are left out and do not take up a place.
                if (TEAM_HISTORY* record = team != nullptr ? find_team_history(*team, year) : nullptr)
                    records.push_back(record);
            }
            if (records.size() < 2) continue;
            // Being stable, the sort leaves teams with equal percentages in the division's order,
            // which also decides who serves as leader.
            std::stable_sort(records.begin(), records.end(),
                             [](const TEAM_HISTORY* a, const TEAM_HISTORY* b) {
                                 return compare_team_histories_by_pct(a, b, 0) < 0;
                             });
            const TEAM_HISTORY& leader = *records.front();
            // Equivalent to the usual half sum of win and loss differences. A leader with 90 wins
            // in 162 games and a team with 87 in 160 give 3 + (-2) * 0.5 = 2 games behind.
            for (TEAM_HISTORY* record : records)
                record->gb = record == &leader ? 0.0 : (leader.w - record->w) + (record->g - leader.g) * 0.5;
            // Uneven numbers of games can put a team with a lower percentage ahead in games.
            // Against a 10-5 leader, a 20-11 team gets -10 + 16 * 0.5 = -2 and now sorts first.
            std::stable_sort(records.begin(), records.end(),
                             [](const TEAM_HISTORY* a, const TEAM_HISTORY* b) {
                                 return compare_team_histories_by_gb(a, b, 1) < 0;
                             });
            const double lowest = records.front()->gb;
            for (size_t place = 0; place < records.size(); ++place) {
                TEAM_HISTORY& record = *records[place];
                // Shifts the whole division by the lowest value: with -2 in front, that team
                // becomes 0 and the former leader 2. It must happen before the place is taken from
                // gb.
                if (lowest < 0) record.gb -= lowest;
                // Games behind of 0, 0, 1.5 and 1.5 give places 1, 1, 3 and 4: only teams at 0
                // share a place.
                record.pos = static_cast<int16_t>(record.gb > 0 ? place + 1 : 1);
            }
        }
    }
}

bool LEAGUE_HISTORY::get_from_data_device(DATA_DEVICE& device) {
    // Reading and writing both go through serialize, so one list of fields defines the layout for
    // both directions.
    DATA_IO io(device, DATA_IO::READING, NEWEST_VERSION);
    return serialize(io);
}

bool LEAGUE_HISTORY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, NEWEST_VERSION);
    return serialize(io);
}

bool LEAGUE_HISTORY::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_LEAGUE, NEWEST_VERSION);
    if (io.reading()) {
        playoff_fixtures.remove_all();
        sub_leagues.remove_all();
    }
    // The sequence of calls from here on is the stored layout. Reordering or inserting a field
    // would misread existing seasons; an added field needs a version test like the one near the
    // end.
    io(league_id);
    io(year);
    // The values are interleaved: everything for the first sub-league comes before anything for
    // the second.
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        io(batting_stats[s]);
        io(pitching_stats[s]);
        io(fielding_stats[s]);
        io(best_hitter_id[s]);
        io(best_pitcher_id[s]);
        io(best_rookie_id[s]);
        io(award10_winner_id[s]);
        for (int32_t& id : best_fielder_id[s]) io(id);
        for (int32_t& id : all_star[s]) io(id);
    }
    for (int16_t& games : playoffs.best_of) io(games);
    for (ZIRK_STRING& name : playoffs.round_names) io(name);
    io(playoffs.max_round);
    io(playoffs.play_off_mode);
    io(playoffs.round);
    io(playoffs.num_wild_cards);
    io(playoffs.split_season);
    io(playoffs.winner);
    io(playoffs.allstar_winner);
    io(playoffs.allstar_winner_homefield);
    io_playoff_fixture_list(io, playoff_fixtures);
    io_sub_league_list(io, sub_leagues);
    // Seasons stored before this version lack the block. Reading one leaves
    // position_fielding_stats as it was, which is empty in a new object.
    if (io.in_version(FIRST_VERSION_WITH_POSITION_FIELDING)) {
        for (FIELDING_STATS& stats : position_fielding_stats) io(stats);
    }
    // Success is checked once at the end, so after a false result on reading the object may be
    // partly filled.
    return io.ok();
}

// --- LEAGUE_EVENT ---------------------------------------------------------------------

bool LEAGUE_EVENT::serialize(DATA_IO& io) {
    // The stored order differs from the member order. Three integers, the date, the name and three
    // flags make up the sum in MIN_STORED_SIZE, so a change here must be matched there.
    io(event_id);
    io(league_id);
    io(type);
    io(start_date);
    io(name);
    io(event_over);
    io(deleted);
    io(needs_human_action);
    return io.ok();
}

bool LEAGUE_EVENT::get_from_data_device(DATA_DEVICE& device) {
    // The version passed is 0 because this serialize has no version test; the two record types
    // below do the same.
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool LEAGUE_EVENT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

// --- LEAGUE_ACCOMPLISHMENT ------------------------------------------------------------

bool LEAGUE_ACCOMPLISHMENT::serialize(DATA_IO& io) {
    // The fields add up to STORED_SIZE: 4 + 4 + 7 + 1 + 2 * 6 = 28 bytes, the last part being the
    // year and the five values.
    io(player_id);
    io(team_id);
    io(date);
    io(type);
    io(year);
    for (int16_t& value : values) io(value);
    return io.ok();
}

bool LEAGUE_ACCOMPLISHMENT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool LEAGUE_ACCOMPLISHMENT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

// --- LEAGUE_VALUE ---------------------------------------------------------------------

bool LEAGUE_VALUE::serialize(DATA_IO& io) {
    // One byte of key and four of value match the STORED_SIZE of 5.
    io(key);
    io(value);
    return io.ok();
}

bool LEAGUE_VALUE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool LEAGUE_VALUE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

// --- EXPANSION_TEAM_ENTRY -------------------------------------------------------------

EXPANSION_TEAM_ENTRY::EXPANSION_TEAM_ENTRY() {
    // Every new entry starts with the same names, so they do not identify an entry until they are
    // changed; selection starts at -1 through its member initializer.
    name.assign("New Team");
    nickname.assign("Stars");
    abbr.assign("NT");
}
