// The league, teams, rosters, ballparks and schedule of a league saved by the previous version.
#include "creation/previous_format_league.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "creation/build_lookups.h"
#include "creation/previous_format_players.h"
#include "creation/team_colours.h"
#include "database/database.h"
#include "database/league_removal.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// Builds a league in the running database from a legacy save. import_previous_format_league reads
// and checks the files, creates the league with placeholder teams, fills those teams, brings in
// the players, puts them on rosters, then adds parks and schedule. The steps meet through legacy
// numbers: a team's from its division slot, a park's from the team record, a player's until the
// roster step uses it up. Teams must therefore come before parks, and players before rosters. The
// overloads taking a folder load their own file and run the same step alone.
const char* const LEGACY_IMPORT_LEAGUE_FAILED =
    "League import failed - can only import Fenwold Baseball 6/6.5 leagues which are on Opening Day! Also, if this in an "
    "online league, clear the password from within Fenwold Baseball 6 first!";
const char* const LEGACY_IMPORT_TEAMS_FAILED = "League import failed - Could not import teams!";
const char* const LEGACY_IMPORT_PLAYERS_FAILED = "League import failed - Could not import players!";
const char* const LEGACY_IMPORT_PARKS_FAILED = "League import failed - Could not import ballparks!";
const char* const LEGACY_IMPORT_SCHEDULE_FAILED = "League import failed - Could not import schedule!";
const char* const LEGACY_IMPORT_COMPLETE = "Import Complete!";

namespace {

// Empty slots and inactive teams are left out, so the size of the result can serve as the number
// of team records to expect. The pointers still belong to the database.
std::vector<TEAM*> teams_of(DATABASE& database, int32_t league_id) {
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league_id && team->inactive == 0) teams.push_back(team);
    }
    return teams;
}

// Record i of a team file belongs to legacy number i + 1, whatever the team's place in the list.
// The first match wins, and null means that no team of the league carries the number.
TEAM* team_numbered(const std::vector<TEAM*>& teams, int32_t number) {
    for (TEAM* team : teams) {
        if (team->legacy_team_number == number) return team;
    }
    return nullptr;
}

// A stored percentage minus 100 as a factor.
double creation_modifier(const LEGACY_BYTES& bytes, size_t at) { return (bytes.i16(at) + 100) / 100.0; }

// The sum is made in 64 bits and then held to the 32-bit range: 2000000000 + 500000000 gives
// 2147483647 instead of overflowing.
int32_t clamped_sum(std::initializer_list<int64_t> values) {
    int64_t sum = 0;
    for (const int64_t value : values) sum += value;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Works in two groups: values taken from the league file by offset, then fixed settings that are
// the same for each imported league. The view must span the full league size, since offsets up to
// 1622 are read and a shorter one would silently give zeros.
void set_rules(LEAGUE& league, const LEGACY_BYTES& b) {
    league.pitcher_award_name.assign(b.text(311, 50).c_str());
    league.hitter_award_name.assign(b.text(361, 50).c_str());
    league.rookie_award_name.assign(b.text(411, 50).c_str());
    league.defense_award_name.assign(b.text(461, 50).c_str());

    league.rules_schedule_games_per_team = b.i16(28);
    // One byte of the file drives both this rule and the compensation rule below.
    league.rules_financials = b.u8(57);
    league.rules_fa_compensation = b.u8(57);
    league.league_totals_ab = b.i32(880);
    league.league_totals_pa = b.i32(884);
    league.league_totals_h = b.i32(888);
    league.league_totals_d = b.i32(892);
    league.league_totals_t = b.i32(896);
    league.league_totals_hr = b.i32(900);
    league.league_totals_bb = b.i32(904);
    league.league_totals_k = b.i32(908);
    league.league_totals_hp = b.i32(912);
    league.rules_cash_maximum = b.i32(1044);
    league.rules_salary_cap = b.i32(1448);
    int32_t rounds = b.i16(1452);
    // A count above 100 is replaced, not cut to the limit: 100 stays 100, but 101 becomes 10. The
    // result goes into both the rule and the amateur draft, so the two agree.
    if (rounds > 100) rounds = 10;
    league.rules_amateur_draft_rounds = static_cast<int16_t>(rounds);
    league.amateur_draft.rounds = rounds;
    league.rules_minimum_salary = b.i32(1456);
    // The byte works in reverse: set, it lowers the minimum to 0 years; clear, the minimum is 3.
    league.rules_salary_arbitration_minimum_years = b.u8(1486) != 0 ? 0 : 3;
    league.rules_minor_league_options = b.u8(1491);
    league.league_totals_babip = b.f64(1504);
    league.rules_min_service_days = b.i16(1512);
    league.rules_active_roster_limit = b.i16(1514);
    league.rules_expanded_roster_limit = b.i16(1516);
    // A yes or no byte becomes a size here: 40 when set, else 0.
    league.rules_secondary_roster_limit = b.u8(1518) != 0 ? 40 : 0;
    league.rules_rule_5 = b.u8(1519);
    // The file holds the distance from 100 percent: 0 gives 1.0, 25 gives 1.25 and -20 gives 0.8.
    league.player_creation_modifier_stuff = creation_modifier(b, 1540);
    league.player_creation_modifier_control = creation_modifier(b, 1542);
    league.player_creation_modifier_movement = creation_modifier(b, 1544);
    league.player_creation_modifier_contact = creation_modifier(b, 1548);
    league.player_creation_modifier_gap = creation_modifier(b, 1550);
    league.player_creation_modifier_power = creation_modifier(b, 1552);
    league.player_creation_modifier_eye = creation_modifier(b, 1554);
    league.player_creation_modifier_strikeouts = creation_modifier(b, 1556);
    league.player_creation_modifier_speed = creation_modifier(b, 1558);
    // The length field counts just when the byte at 1521 is set; otherwise the period is 0
    // whatever that field holds.
    league.rules_waiver_period_length = b.u8(1521) != 0 ? b.i16(1562) : 0;
    league.rules_average_media_contract = b.i32(1568);
    // Reversed as well: a set byte means that the contract is not fixed.
    league.rules_media_contract_fixed = b.u8(1572) != 0 ? 0 : 1;
    // A stored 0 falls back to 10, so an imported league does not get a period of length 0.
    league.rules_dfa_period_length = b.u8(1575) != 0 ? b.u8(1575) : 10;
    league.rules_draft_pick_trading = b.u8(1579);
    // 6.5 has an exact binary form, so comparing doubles for equality is reliable here.
    league.was_65 = b.f64(1584) == 6.5 ? 1 : 0;
    league.rules_historical_import_rookies = b.u8(1622);

    league.rules_schedule_typical_series = 3;
    league.rules_schedule_balanced = 1;
    league.rules_schedule_inter_league = 0;
    league.rules_schedule_force_start_day = 0;
    league.rules_trades_other_leagues = 1;
    league.rules_free_agents_from_other_leagues = 1;
    league.rules_free_agents_leave_other_leagues = 1;
    league.rules_spring_training = 1;
    league.rules_fa_minimum_years = 6;
    league.rules_minor_league_fa_minimum_years = 6;
    league.rules_foreigner_limit = 0;
    league.rules_foreigner_pitcher_limit = 0;
    league.rules_foreigner_hitter_limit = 0;
    league.stats_detail = 3;
    league.allstar_game = 1;
    league.auto_schedule_allstar = 1;
    league.rules_average_coach_salary = 200000;
    league.rules_average_scouting_budget = 2000000;
    league.rules_average_attendance = 28000;
    league.rules_average_ticket_price = 10.0;
    league.rules_revenue_sharing = 1;
    league.rules_owner_decides_budget = 1;
    league.rules_schedule_auto_adjust_dates = 0;
    league.allow_ghost_players = 1;
    league.foreigner_percentage = 35;
    league.was_wexo6 = 1;
}

// Replaces the placeholder name and abbreviation given by import_legacy_league and fills the
// finances. The team's ids and its legacy number stay as they are, so later steps can still find
// it.
void set_team(TEAM& team, const LEGACY_BYTES& r) {
    team.name.assign(r.text(0, 50).c_str());
    team.nickname.assign(r.text(50, 50).c_str());
    std::string abbr;
    // Zero bytes are skipped, so characters after a gap are kept.
    for (size_t i = 300; i < 305; ++i) {
        if (r.u8(i) != 0) abbr.push_back(static_cast<char>(r.u8(i)));
    }
    team.abbr.assign(abbr.c_str());
    team.rotation_size = r.u8(1630);
    FINANCIAL_BLOCK& now = team.finances;
    FINANCIAL_BLOCK& last = team.last_finances;
    now.market = r.u8(1956);
    // Scales by ten sevenths and rounds: 7 gives 10, and 5 gives 7.14, so 7. Dividing by 7.0 keeps
    // the fraction that the rounding needs.
    now.fan_loyalty = static_cast<int16_t>(std::round(r.u8(1957) * 10 / 7.0));
    now.merchandising_revenue = r.i32(1960);
    now.media_revenue = r.i32(1964);
    last.merchandising_revenue = r.i32(1968);
    last.media_revenue = r.i32(1972);
    now.gate_revenue = r.i32(1976);
    last.gate_revenue = r.i32(1980);
    now.attendance = r.i32(1984);
    last.attendance = r.i32(1988);
    now.cash = r.i32(1992);
    last.player_expenses = r.i32(2008);
    last.playoff_revenue = r.i32(2012);
    now.ticket_price = r.i32(2020);
    // Kept for import_legacy_parks, which compares it with the park's position counted from 1. A 0
    // matches no park and leaves the team's park_id alone.
    team.legacy_park_number = r.u8(2036);
    // The budget mixes last year's playoff, merchandising and gate revenue with this year's media
    // revenue and cash, so it has to follow the reads above. With 1, 3 and 20 million from last
    // year, 10 million media and 5 million cash it is 39 million; negative cash lowers it.
    now.budget = clamped_sum({last.playoff_revenue, last.merchandising_revenue, last.gate_revenue, now.media_revenue,
                              now.cash});
}

// Everything an import made, to be taken back when a later step fails.
struct CREATED {
    // Stays 0 until the league exists, which tells take_back that there is no league to delete.
    int32_t league_id = 0;
    // The number of team slots before the import; slots from this index on belong to it.
    int32_t first_team = 0;
    // Handed to import_legacy_players; the players listed here are the ones take_back deletes.
    std::vector<PLAYER*> players;
};

// Undoes the steps in reverse: players first, while their league and teams still exist, then the
// league, then the team slots. The world's start year and online mode are not restored here; that
// is left to the caller.
void take_back(DATABASE& database, const CREATED& created) {
    for (PLAYER* player : created.players) database.delete_player(player);
    if (created.league_id != 0) delete_league(database, created.league_id, true);
    // Teams never reuse a slot: the import's own are the last ones.
    while (database.teams.get_count() > created.first_team) {
        // Working from the end leaves the indices of the earlier teams unchanged.
        const int32_t last = database.teams.get_count() - 1;
        delete database.teams.get_as<TEAM>(last);
        database.teams.remove_at(last);
    }
}

}  // namespace

// Answers 0 before changing anything when there is no world or no free league id below 10000;
// after those two tests it runs through to the end. The start year and online mode it writes
// belong to the whole world, not to the new league, so a caller that may have to undo the import
// must save them first.
int32_t import_legacy_league(DATABASE& database, const LEGACY_LEAGUE_FILE& file) {
    if (database.world == nullptr) return 0;
    WORLD& world = *database.world;
    const int32_t league_id = DATABASE::get_free_league_id(world);
    if (league_id >= 10000) return 0;
    BUILD_LOOKUPS build_lookups(database);
    const LEGACY_BYTES b = file.view();
    const int32_t year = b.i16(34);
    world.world_start_year = year;
    // read_legacy_league_file refuses a league with both byte 56 and byte 292 set, so an online
    // league accepted by it has a zero at 292.
    world.online_league_mode = b.u8(56) != 0 ? 1 : 0;

    auto* league = new LEAGUE;
    league->name.assign(b.text(0, 26).c_str());
    league->abbr.assign("IPL");
    league->league_level = 1;
    const int32_t nation_id = database.get_nation_id("The United States");
    // A database without that nation gives 0, and the league then takes nation 1.
    league->nation_id = nation_id != 0 ? nation_id : 1;
    league->rules_amateur_draft = 1;
    league->rules_trading = b.u8(865);
    league->league_id = league_id;

    // Runs on across divisions and sub-leagues, so the temporary names differ. It is not the
    // legacy number: if the first slot holds 7, the team is "Team 1" with legacy number 7.
    int32_t placeholder = 0;
    for (size_t s = 0; s < file.sub_leagues.size(); ++s) {
        const LEGACY_SUB_LEAGUE& row = file.sub_leagues[s];
        auto* sub_league = new SUB_LEAGUE(static_cast<int32_t>(s), row.name.c_str());
        sub_league->abbr.assign(row.abbr.c_str());
        sub_league->designated_hitter = row.designated_hitter;
        for (size_t d = 0; d < row.divisions.size(); ++d) {
            // Division ids start at 1, while sub-league ids start at 0.
            auto* division = new DIVISION(static_cast<int32_t>(d) + 1, row.divisions[d].name.c_str());
            for (const int32_t number : row.divisions[d].team_numbers) {
                ++placeholder;
                const std::string name = "Team " + std::to_string(placeholder);
                const std::string abbr = "T" + std::to_string(placeholder);
                auto* team = new TEAM(ZIRK_STRING(name.c_str()), ZIRK_STRING(abbr.c_str()), ZIRK_STRING(""));
                team->background_color = 1;
                team->secondary_color = 2;
                team->text_color = 0;
                team->legacy_team_number = number;
                team->league_id = league_id;
                team->sub_league_id = static_cast<int32_t>(s);
                database.add_team(team);
                // The division refers to the team by id, so the team joins the database first and
                // its id is read afterwards.
                division->add_team_id(team->team_id);
                team->nation_id = league->nation_id;
            }
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }

    league->season_year = year;
    league->historical_year = static_cast<int16_t>(year);
    // The year 2005 still counts as historical, 2006 does not.
    league->historical_league = year < 2006 ? 1 : 0;
    set_rules(*league, b);

    LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
    const SUB_LEAGUE* first = league->get_sub_league(0);
    const int32_t divisions = first != nullptr ? first->divisions.get_count() : 0;
    const bool single = league->sub_leagues.get_count() == 1 && divisions == 1;
    // The first sub-league decides for the whole league. Mode 1 is for an odd number of divisions
    // above 2, or for a league of one sub-league with one division. Three divisions give 1; two or
    // four give 0, as does one division in each of two sub-leagues.
    playoffs.play_off_mode = static_cast<int16_t>((divisions > 2 && divisions % 2 != 0) || single ? 1 : 0);
    // Comes after the mode is chosen and before the round names are written, so the names from the
    // file are the ones that stay.
    league->setup_playoff_structure();
    for (int32_t round = 0; round < 4; ++round)
        playoffs.round_names[round].assign(b.text(131 + 40 * static_cast<size_t>(round), 40).c_str());
    league->set_season_dates(static_cast<int16_t>(year));
    // The season dates of the year put the start on a default day: the league opens on its own.
    CALENDAR_DATE opening;
    // Opening day is a day of the year counted from 1, so one is taken off before adding: 91 gives
    // 1 April in a common year and 31 March in a leap year.
    opening.set_date(1, year, 1);
    opening.add_days(b.i16(40) - 1);
    league->start_date = opening;
    league->preferred_start_date = opening;
    league->set_ml_equivalencies();
    world.leagues.add(league);
    // Follows the adding of the league, so that later lookups do not rest on a cache filled
    // without it.
    database.clear_league_cache();
    return league_id;
}

// A file that does not open and a league refused by the reader both give 0, the same answer as a
// league that could not be created.
int32_t import_legacy_league(DATABASE& database, const FOLDER& folder) {
    std::vector<uint8_t> data;
    LEGACY_LEAGUE_FILE file;
    if (!load_legacy_file(folder, "league.dat", data) || read_legacy_league_file(data, file) != LEGACY_LEAGUE_READ)
        return 0;
    return import_legacy_league(database, file);
}

bool import_legacy_teams(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& teams,
                         const LEGACY_RECORDS& teams2) {
    const std::vector<TEAM*> league_teams = teams_of(database, league_id);
    // This pass changes nothing. It proves that each record has its team, so false leaves the
    // teams untouched and the next loop can use the pointer without a null test.
    for (int32_t i = 0; i < teams.count; ++i) {
        if (team_numbered(league_teams, i + 1) == nullptr) return false;
    }
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = team_numbered(league_teams, i + 1);
        // Must come before the colours, which are chosen by the nickname set here.
        set_team(*team, teams.record(i));
        set_default_colors_by_nickname(*team);
    }
    for (int32_t i = 0; i < teams2.count; ++i) {
        TEAM* team = team_numbered(league_teams, i + 1);
        // The check above covers the records of the first file. Should the second hold more, those
        // without a team are passed over.
        if (team == nullptr) continue;
        const LEGACY_BYTES r = teams2.record(i);
        team->finances.fan_interest = r.i16(3272);
        team->finances.media_contract = clamped_sum({r.i32(3276), r.i32(3280)});
        team->finances.media_contract_expires = r.i32(3284);
    }
    return true;
}

bool import_legacy_teams(DATABASE& database, int32_t league_id, const FOLDER& folder) {
    // The expected count comes from the league's active teams, so the league must already exist in
    // the database.
    const int32_t count = static_cast<int32_t>(teams_of(database, league_id).size());
    std::vector<uint8_t> data;
    LEGACY_RECORDS teams;
    LEGACY_RECORDS teams2;
    if (!load_legacy_file(folder, "teams.dat", data) || !read_legacy_team_records(std::move(data), count, teams))
        return false;
    // The buffer was moved away above; load_legacy_file clears it before use, so it can be filled
    // again.
    if (!load_legacy_file(folder, "teams2.dat", data) || !read_legacy_team2_records(std::move(data), count, teams2))
        return false;
    return import_legacy_teams(database, league_id, teams, teams2);
}

// Joins players to teams by legacy number, so it has to run after the players are in the database
// and while they still carry those numbers. A roster number without a player is skipped and is no
// failure; a record without a team is one, and is found before anything changes.
bool import_legacy_rosters(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& teams) {
    const std::vector<TEAM*> league_teams = teams_of(database, league_id);
    for (int32_t i = 0; i < teams.count; ++i) {
        if (team_numbered(league_teams, i + 1) == nullptr) return false;
    }
    std::map<int32_t, PLAYER*> numbered;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        // A number of 0 means that there is nothing to match. When two players share a number,
        // emplace keeps the first.
        if (player != nullptr && player->deleted == 0 && player->legacy_player_number != 0)
            numbered.emplace(player->legacy_player_number, player);
    }
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM& team = *team_numbered(league_teams, i + 1);
        const LEGACY_BYTES r = teams.record(i);
        for (int32_t slot = 0; slot < LEGACY_ROSTER_NUMBERS; ++slot) {
            // The 250 two-byte numbers fill offsets 2038 to 2537, and the active list starts right
            // after them at 2538. Empty slots may lie anywhere, so a 0 does not end the loop.
            const int32_t number = r.i16(2038 + 2 * static_cast<size_t>(slot));
            if (number == 0) continue;
            const auto found = numbered.find(number);
            if (found == numbered.end()) continue;
            PLAYER& player = *found->second;
            // Taking the number out of the map places a player once: if he is listed again, in
            // this team or a later one, that slot finds nothing and the first team keeps him.
            numbered.erase(found);
            if (player.team_id != team.team_id) player.team_changed = 1;
            player.team_id = team.team_id;
            player.organization_id = team.team_id;
            player.last_team_id = team.team_id;
            player.last_organization_id = team.team_id;
            player.league_id = league_id;
            player.last_league_id = league_id;
            player.free_agent = 0;
            player.team_changed = 1;
            // The number is used up. At 0 the player stays out of the map when another league's
            // rosters are imported later.
            player.legacy_player_number = 0;
            player.draft_eligible = 0;
            add_to_roster_slots(team.roster, player.id);
            // Relies on the flag already being on the player; the team record is not asked about
            // it.
            if (player.is_on_secondary != 0) add_to_roster_slots(team.secondary_roster, player.id);
            // The active list is searched for a player just placed, so a number that stands in the
            // active list but not among the roster numbers has no effect. The break keeps a
            // repeated number from adding him twice.
            for (int32_t active = 0; active < LEGACY_ACTIVE_NUMBERS; ++active) {
                if (r.i16(2538 + 2 * static_cast<size_t>(active)) != number) continue;
                player.is_active = 1;
                add_to_roster_slots(team.active_roster, player.id);
                break;
            }
        }
    }
    return true;
}

bool import_legacy_rosters(DATABASE& database, int32_t league_id, const FOLDER& folder) {
    const int32_t count = static_cast<int32_t>(teams_of(database, league_id).size());
    std::vector<uint8_t> data;
    LEGACY_RECORDS teams;
    if (!load_legacy_file(folder, "teams.dat", data) || !read_legacy_team_records(std::move(data), count, teams))
        return false;
    return import_legacy_rosters(database, league_id, teams);
}

// Each record becomes a new park, whether or not a team plays in it. The teams must have been
// filled by set_team before, since their legacy park numbers are compared here.
void import_legacy_parks(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& parks) {
    const std::vector<TEAM*> league_teams = teams_of(database, league_id);
    for (int32_t i = 0; i < parks.count; ++i) {
        const LEGACY_BYTES r = parks.record(i);
        auto* park = new PARK;
        // The defaults go in first, so that the values read from the record replace them and not
        // the other way round.
        park->set_default_values();
        park->name.assign(r.text(0, 80).c_str());
        for (size_t k = 0; k < 7; ++k) {
            // Seven distances take offsets 80 to 93 and seven wall heights 94 to 107, two bytes
            // each.
            park->distances[k] = static_cast<int16_t>(r.u16(80 + 2 * k));
            park->wall_heights[k] = static_cast<int16_t>(r.u16(94 + 2 * k));
        }
        // The factors are stored in hundredths: 105 becomes 1.05.
        park->avg = r.i16(108) / 100.0;
        park->hr = r.i16(110) / 100.0;
        park->avg_r = r.i16(112) / 100.0;
        park->d = r.i16(114) / 100.0;
        park->t = r.i16(116) / 100.0;
        park->hr_r = r.i16(118) / 100.0;
        park->avg_l = r.i16(120) / 100.0;
        park->hr_l = r.i16(122) / 100.0;
        park->type = static_cast<int16_t>(r.u16(124));
        park->turf = r.u8(130);
        park->capacity = r.i32(136);
        database.add_park(park);
        for (TEAM* team : league_teams) {
            // Several teams may name the same park and then share its id. The id is read after
            // add_park has taken the park in.
            if (team->legacy_park_number == i + 1) team->park_id = park->park_id;
        }
    }
}

// Parks have no required number: a file with a count of 0 succeeds and adds none.
bool import_legacy_parks(DATABASE& database, int32_t league_id, const FOLDER& folder) {
    std::vector<uint8_t> data;
    LEGACY_RECORDS parks;
    if (!load_legacy_file(folder, "park.dat", data) || !read_legacy_park_records(std::move(data), parks)) return false;
    import_legacy_parks(database, league_id, parks);
    return true;
}

void import_legacy_schedule(DATABASE& database, int32_t league_id, const LEGACY_RECORDS& days) {
    if (database.world == nullptr) return;
    const std::vector<TEAM*> league_teams = teams_of(database, league_id);
    for (int32_t i = 0; i < days.count; ++i) {
        const LEGACY_DAY day = read_legacy_day(days.record(i));
        for (const LEGACY_GAME& entry : day.games) {
            // An unused slot does not end the day, so the games after it are still read.
            if (entry.home <= 0) continue;
            const TEAM* home = team_numbered(league_teams, entry.home);
            const TEAM* away = team_numbered(league_teams, entry.away);
            // A game is dropped when either side has no team in this league; the rest of the day
            // goes on.
            if (home == nullptr || away == nullptr) continue;
            auto* game = new SCHEDULED_GAME;
            game->league_id = league_id;
            game->game_type = GT_REGULAR;
            game->day = static_cast<uint8_t>(day.day);
            game->month = static_cast<uint8_t>(day.month);
            game->year = static_cast<uint16_t>(day.year);
            game->home_team = home->team_id;
            game->away_team = away->team_id;
            // Each step of the index adds 100 to a base of 1205: 0 gives 1205 and 7 gives 1905.
            game->time = static_cast<uint16_t>(100 * entry.hour_index + 1205);
            add_scheduled_game(database.world->scheduled_games, game);
        }
    }
}

// Fails just when the file does not open. A short file still succeeds, with the games of the whole
// day records it holds.
bool import_legacy_schedule(DATABASE& database, int32_t league_id, const FOLDER& folder) {
    std::vector<uint8_t> data;
    if (!load_legacy_file(folder, "schedule.dat", data)) return false;
    LEGACY_RECORDS days;
    read_legacy_schedule_records(std::move(data), days);
    import_legacy_schedule(database, league_id, days);
    return true;
}

// Answers the new league's id, or 0 with the message of the step that failed. Up to the point
// where CREATED is set up a plain return is enough, as the database is still unchanged; from there
// on a failure has to go through fail, or a half-built league would remain.
int32_t import_previous_format_league(DATABASE& database, const FOLDER& folder, std::string& message) {
    // A mass reader: the league's people and their lines own just their texts.
    const ZIRK_STRING_BULK_LOAD bulk_load;
    // The six steps under the progress window, which closes however the import ends.
    UI_SERVICES& ui = ui_services();
    // The total of 6 matches the six step calls below; adding or removing a step means changing
    // both.
    ui.show_progress_dialog("Please wait...", "Importing Fenwold Baseball 6 League", 6, false);
    struct CLOSE_PROGRESS {
        UI_SERVICES& ui;
        ~CLOSE_PROGRESS() { ui.close_progress_dialog(); }
    } close_progress{ui};
    // Every file is read and checked before anything changes.
    std::vector<uint8_t> data;
    LEGACY_LEAGUE_FILE league_file;
    // The test for a world must stay in front, because the last condition dereferences it.
    // Checking for a free id here refuses a full world before the other files are read.
    if (database.world == nullptr || !load_legacy_file(folder, "league.dat", data) ||
        read_legacy_league_file(data, league_file) != LEGACY_LEAGUE_READ ||
        DATABASE::get_free_league_id(*database.world) >= 10000) {
        message = LEGACY_IMPORT_LEAGUE_FAILED;
        return 0;
    }
    LEGACY_RECORDS teams;
    LEGACY_RECORDS teams2;
    // The expected count comes from the league file's division slots, since the teams themselves
    // do not exist yet. The second file is not opened once the first has failed.
    bool teams_read = load_legacy_file(folder, "teams.dat", data) &&
                      read_legacy_team_records(std::move(data), league_file.team_count, teams);
    teams_read = teams_read && load_legacy_file(folder, "teams2.dat", data) &&
                 read_legacy_team2_records(std::move(data), league_file.team_count, teams2);
    // Every record must find its team: the numbers 1 .. n among the league's division slots.
    for (int32_t number = 1; teams_read && number <= league_file.team_count; ++number) {
        // There are as many slots as numbers to find, so passing also rules out duplicates. Slots
        // 3, 1, 2 pass; slots 1, 2, 2 count as three teams and fail at number 3.
        bool found = false;
        for (const LEGACY_SUB_LEAGUE& sub_league : league_file.sub_leagues) {
            for (const LEGACY_DIVISION& division : sub_league.divisions) {
                found = found || std::find(division.team_numbers.begin(), division.team_numbers.end(), number) !=
                                     division.team_numbers.end();
            }
        }
        teams_read = found;
    }
    if (!teams_read) {
        message = LEGACY_IMPORT_TEAMS_FAILED;
        return 0;
    }
    std::vector<uint8_t> players;
    // Just the room for the count is checked here. The records are read later by
    // import_legacy_players, so that step can still fail after the league exists.
    if (!load_legacy_file(folder, "players.dat", players) || players.size() < 4) {
        message = LEGACY_IMPORT_PLAYERS_FAILED;
        return 0;
    }
    std::vector<uint8_t> retired;
    // Retired players are optional: a missing file is passed on as a flag and stops nothing.
    const bool has_retired = load_legacy_file(folder, "retired.dat", retired);
    LEGACY_RECORDS parks;
    if (!load_legacy_file(folder, "park.dat", data) || !read_legacy_park_records(std::move(data), parks)) {
        message = LEGACY_IMPORT_PARKS_FAILED;
        return 0;
    }
    LEGACY_RECORDS days;
    if (!load_legacy_file(folder, "schedule.dat", data)) {
        message = LEGACY_IMPORT_SCHEDULE_FAILED;
        return 0;
    }
    read_legacy_schedule_records(std::move(data), days);

    CREATED created;
    // Has to be read before the league is created, or take_back would leave the new teams in
    // place.
    created.first_team = database.teams.get_count();
    const int32_t saved_start_year = database.world->world_start_year;
    const uint8_t saved_online = database.world->online_league_mode;
    // Works by reference, so it undoes whatever created holds at the moment of the call. It
    // answers 0, which lets each failing step return it directly.
    const auto fail = [&](const char* text) {
        take_back(database, created);
        database.world->world_start_year = saved_start_year;
        database.world->online_league_mode = saved_online;
        message = text;
        return 0;
    };
    // Stored in created at once, so that a failure in the next step also removes the league.
    created.league_id = import_legacy_league(database, league_file);
    if (created.league_id == 0) return fail(LEGACY_IMPORT_LEAGUE_FAILED);
    ui.step_progress_dialog();
    const int32_t league_id = created.league_id;
    if (!import_legacy_teams(database, league_id, teams, teams2)) return fail(LEGACY_IMPORT_TEAMS_FAILED);
    ui.step_progress_dialog();
    // Both buffers are moved in and must not be used after this call. The players have to exist
    // before the roster step, which looks them up by legacy number.
    if (!import_legacy_players(database, std::move(players), std::move(retired), has_retired, league_id,
                               &created.players))
        return fail(LEGACY_IMPORT_PLAYERS_FAILED);
    ui.step_progress_dialog();
    if (!import_legacy_rosters(database, league_id, teams)) return fail(LEGACY_IMPORT_TEAMS_FAILED);
    ui.step_progress_dialog();
    // From here on no step reports a failure, which is why take_back has nothing to do for parks
    // or games. A later step that could fail would need them undone as well.
    import_legacy_parks(database, league_id, parks);
    ui.step_progress_dialog();
    import_legacy_schedule(database, league_id, days);
    ui.step_progress_dialog();
    message = LEGACY_IMPORT_COMPLETE;
    return league_id;
}
