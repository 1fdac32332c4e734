// The fictional league generator.
#include "creation/fictional_league.h"

#include <algorithm>
#include <string>
#include <vector>

#include "creation/team_cities.h"
#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// The table of these is indexed by the league level itself, so its entries must stay in level
// order; the blank entry at 0 lets level 1 sit at index 1.
struct LEVEL_TEXTS {
    const char* long_text;
    const char* short_text;
};
constexpr LEVEL_TEXTS LEVEL_TEXT_TABLE[] = {
    {"", ""},
    {"Major League Level", "ML"},
    {"Triple A", "AAA"},
    {"Double A", "AA"},
    {"Single A", "A"},
    {"Short Season A", "S A"},
    {"Rookie League", "R"},
    {"International", "INT"},
    {"Winter League", "WL"},
    {"College", "COL"},
    {"High School", "HS"},
};

// Games per team before the parent's own schedule caps them. Levels 1, 7 and 8, and numbers
// outside the table, take the default of 162.
int16_t games_of_level(int32_t level) {
    switch (level) {
        case 2: return 144;
        case 3:
        case 4: return 140;
        case 5: return 76;
        case 6: return 68;
        case 9: return 50;
        case 10: return 40;
        default: return 162;
    }
}

// A new sub-league of a league of two or more is "Sub League " + its number ("SL" + its number); the one
// sub-league of a league keeps an empty name. A new division is "Division " + its number.
void name_new_sub_league(SUB_LEAGUE& sub_league, int32_t index, int32_t count) {
    if (count < 2) return;
    sub_league.name = ("Sub League " + std::to_string(index + 1)).c_str();
    sub_league.abbr = ("SL" + std::to_string(index + 1)).c_str();
}

// The index counts from 0, so the first division is "Division 1".
std::string new_division_name(int32_t index) { return "Division " + std::to_string(index + 1); }

// Returns the lowest id from FIRST_FICTIONAL_LEAGUE_ID to 9999 that no league of the world
// carries, or 0 when all are taken. The world must not be null. An id counts as used only once its
// league is in the world's list, so a second call before that would give the same id.
int32_t free_league_id(DATABASE& database) {
    for (int32_t id = FIRST_FICTIONAL_LEAGUE_ID; id < 10000; ++id) {
        bool used = false;
        for (int32_t i = 0; i < database.world->leagues.get_count() && !used; ++i) {
            const LEAGUE* league = database.world->leagues.get_as<LEAGUE>(i);
            used = league != nullptr && league->league_id == id;
        }
        if (!used) return id;
    }
    return 0;
}

// Returns the id of the first nation whose name matches exactly, or 0 when there is none.
int32_t nation_named(const WORLD& world, const char* name) {
    for (int32_t i = 0; i < world.nations.get_count(); ++i) {
        const NATION* nation = world.nations.get_as<NATION>(i);
        if (nation != nullptr && nation->name == name) return nation->nation_id;
    }
    return 0;
}

// Every rule of an affiliate's rules block cleared but the preferred start
// day and the average attendance.
void clear_rules_block(LEAGUE& league) {
    // The fields are grouped by their type, as one loop can only hold pointers of one type. A rule
    // missing from these lists keeps the value it had. The caller sets some of the cleared rules
    // again, such as the disabled list days and the schedule, so this has to run before it does.
    for (uint8_t* flag :
         {&league.rules_rule_5, &league.rules_minor_league_options, &league.rules_trading,
          &league.rules_draft_pick_trading, &league.rules_financials, &league.rules_amateur_draft,
          &league.rules_fa_compensation, &league.rules_schedule_balanced, &league.rules_schedule_inter_league,
          &league.rules_schedule_force_start_day, &league.rules_trades_other_leagues,
          &league.rules_free_agents_from_other_leagues, &league.rules_free_agents_leave_other_leagues,
          &league.rules_spare_flag, &league.rules_spring_training, &league.draft_feeding_mode,
          &league.draft_generated_rounds, &league.rules_disabled_list_days, &league.rules_media_contract_fixed,
          &league.rules_owner_decides_budget, &league.rules_schedule_auto_adjust_dates}) {
        *flag = 0;
    }
    for (int16_t* value :
         {&league.rules_active_roster_limit, &league.rules_secondary_roster_limit,
          &league.rules_expanded_roster_limit, &league.rules_reserve_roster_limit, &league.rules_min_service_days,
          &league.rules_waiver_period_length, &league.rules_dfa_period_length, &league.rules_fa_minimum_years,
          &league.rules_salary_arbitration_minimum_years, &league.rules_minor_league_fa_minimum_years,
          &league.rules_foreigner_pitcher_limit, &league.rules_foreigner_hitter_limit,
          &league.rules_schedule_games_per_team, &league.rules_schedule_typical_series,
          &league.rules_amateur_draft_rounds, &league.rules_foreigner_limit}) {
        *value = 0;
    }
    for (int32_t* value : {&league.rules_minimum_salary, &league.rules_salary_cap, &league.rules_average_coach_salary,
                           &league.rules_average_scouting_budget, &league.rules_average_media_contract,
                           &league.rules_cash_maximum}) {
        *value = 0;
    }
    // The loop variable is a reference; a plain copy would leave the array untouched.
    for (int32_t& tier : league.rules_player_salary) tier = 0;
    league.rules_average_ticket_price = 0.0;
}

// In this code feeding_league_id is set only for new leagues of level 9 or 10 that have a parent.
bool is_feeder(const LEAGUE& league) { return league.feeding_league_id != 0; }

// Writes the team into the first zero slot of the parent's list. With no zero slot left, the list
// stays as it is.
void enter_affiliate(TEAM& parent, int32_t team_id) {
    // The whole list is searched for the team first, because gaps can stand before its entry: with
    // slots 0, 12 and team 12, filling the first gap at once would enter it twice.
    for (int32_t slot : parent.affiliates)
        if (slot == team_id) return;
    for (int32_t& slot : parent.affiliates) {
        if (slot == 0) {
            slot = team_id;
            return;
        }
    }
}

}  // namespace

// Lays the counts out in one flat array: the number of sub-leagues at 0, the divisions of
// sub-league s at 1 + s, and the teams of its division d at 3 + 50 * s + d. For uniform(2, 3, 5)
// that puts 2 at index 0, 3 at 1 and 2, and 5 at 3 to 5 and 53 to 55.
LEAGUE_STRUCTURE LEAGUE_STRUCTURE::uniform(int32_t sub_leagues, int32_t divisions, int32_t teams) {
    LEAGUE_STRUCTURE structure;
    structure.values[0] = sub_leagues;
    for (int32_t s = 0; s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s) {
        structure.values[1 + s] = s < sub_leagues ? divisions : 0;
        // The bounds keep the writes inside the sub-league's block, while the counts themselves
        // are stored unclipped, so is_valid can still reject a structure that asks for too much.
        for (int32_t d = 0; s < sub_leagues && d < divisions && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            structure.values[3 + 50 * s + d] = teams;
    }
    return structure;
}

// Each count is checked before it serves as a loop bound, so the reads stay within the limits.
// Zero is accepted at every level, and entries past the stated counts are not looked at.
bool LEAGUE_STRUCTURE::is_valid() const {
    if (values[0] < 0 || values[0] > LEAGUE_STRUCTURE_MAX_SUB_LEAGUES) return false;
    for (int32_t s = 0; s < values[0]; ++s) {
        const int32_t divisions = values[1 + s];
        if (divisions < 0 || divisions > LEAGUE_STRUCTURE_MAX_DIVISIONS) return false;
        for (int32_t d = 0; d < divisions; ++d) {
            if (teams(s, d) < 0 || teams(s, d) > LEAGUE_STRUCTURE_MAX_TEAMS) return false;
        }
    }
    return true;
}

const char* league_level_text(int32_t level, bool long_form) {
    // Keeps the index within the table, whose last entry is level 10.
    if (level < 1 || level > 10) return "";
    return long_form ? LEVEL_TEXT_TABLE[level].long_text : LEVEL_TEXT_TABLE[level].short_text;
}

// Works in three ways: with a template it rebuilds that league in place, with a known parent it
// makes an affiliate, and otherwise it makes a top league. Returns the league's id, or 0 when the
// world is missing or the structure is not valid; both tests come before anything is changed.
int32_t create_fictional_league(DATABASE& database, const LEAGUE_STRUCTURE& structure, int32_t parent_league_id,
                                int32_t level, int32_t nation_id, LEAGUE* template_league) {
    if (database.world == nullptr) return 0;
    if (!structure.is_valid()) {
        add_to_log_file("create_fictional_league", "the league structure is not valid; no league made", true);
        return 0;
    }
    WORLD& world = *database.world;
    // A parent id that finds no league gives null, and the new league is then made as a top
    // league.
    LEAGUE* parent = parent_league_id > 0 ? database.get_league(parent_league_id) : nullptr;
    // 1. The parent's teams, the pool of the new teams' parents.
    std::vector<TEAM*> pool;
    if (parent != nullptr) pool = league_teams(database, *parent);

    // 2. The league.
    LEAGUE* league = template_league;
    std::vector<TEAM*> old_teams;
    if (template_league != nullptr) {
        old_teams = league_teams(database, *template_league);
        // Marks the old teams as not yet placed. The building loop writes the league's id over the
        // -1 of each team that gets a slot, and step 7 takes out those that still carry it.
        for (TEAM* team : old_teams) team->league_id = -1;
        league->historical_year = static_cast<int16_t>(world.world_start_year);
        league->amateur_draft.rounds = league->rules_amateur_draft_rounds;
    } else {
        league = new LEAGUE;
        league->league_level = static_cast<uint8_t>(level);
        league->historical_year = static_cast<int16_t>(world.world_start_year);
        if (parent == nullptr) {
            league->name = "Fictional Baseball League";
            league->abbr = "FBL";
            // The nation passed in wins; the lookup by name serves only when it is 0.
            league->nation_id = nation_id != 0 ? nation_id : nation_named(world, "The United States");
            league->rules_active_roster_limit = 25;
            league->rules_amateur_draft = 1;
            league->rules_trading = 1;
            league->start_fantasy_draft = 1;
            league->rules_spring_training = 1;
            league->foreigner_percentage = 30;
        } else {
            // With a parent abbreviated "FBL" and level 2, the name becomes "FBL Triple A" and the
            // abbreviation "FBLAAA".
            league->name = (std::string(parent->abbr.c_str()) + " " + league_level_text(level, true)).c_str();
            league->abbr = (std::string(parent->abbr.c_str()) + league_level_text(level, false)).c_str();
            league->stats_detail = 1;
            league->nation_id = parent->nation_id;
            league->parent_league_id = parent->league_id;
            league->start_fantasy_draft = 0;
            league->foreigner_percentage = parent->foreigner_percentage;
            league->rules_active_roster_limit = 0;
            league->rules_secondary_roster_limit = 0;
            league->rules_minor_league_options = 0;
            league->rules_rule_5 = 0;
            league->rules_waiver_period_length = 0;
            league->rules_dfa_period_length = 0;
            league->rules_minor_league_fa_minimum_years = 0;
            league->auto_control_engine = parent->historical_league == 0 ? 1 : 0;
            league->set_default_league_totals();
        }
        // 3. The id.
        league->league_id = free_league_id(database);
    }
    // Applies to new affiliates only: a parent at 1973 gives true, one at 1972 false. It stays
    // false for a new top league.
    const bool dh = template_league == nullptr && parent != nullptr && parent->historical_year > 1972;

    // 4. The structure.
    PTRARRAY old_sub_leagues;
    if (template_league != nullptr) {
        // The old structure is taken out of the league (not destroyed) and read while the new one is built.
        for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s)
            old_sub_leagues.add(league->sub_leagues.set_at(s, nullptr));
        // Only null entries are left here, since the sub-leagues have moved to old_sub_leagues.
        // That list frees them after the loop, so each is destroyed once.
        league->sub_leagues.remove_all();
    }
    // Tells the setup database from a running one by its address; step 5 picks the season's year
    // by it.
    const bool setup = &database == gs_setup_database;
    // Runs on through all divisions and sub-leagues, so default names do not repeat: in divisions
    // of five, the second one starts with "Team 6". It also advances for slots filled by old or
    // affiliated teams, which leaves gaps in the numbers.
    int32_t counter = 1;
    for (int32_t s = 0; s < structure.values[0]; ++s) {
        auto* old_sub = old_sub_leagues.get_as<SUB_LEAGUE>(s);
        auto* sub_league = new SUB_LEAGUE(s);
        // Old and new sub-leagues are matched by their index alone, so an existing one keeps its
        // names and its designated hitter rule, and one beyond the old count is named anew.
        if (old_sub != nullptr) {
            sub_league->name = old_sub->name;
            sub_league->abbr = old_sub->abbr;
            sub_league->designated_hitter = old_sub->designated_hitter;
        } else {
            name_new_sub_league(*sub_league, s, structure.values[0]);
            // A sub-league added to a rebuilt league gets the designated hitter whatever dh says.
            sub_league->designated_hitter = template_league != nullptr || dh ? 1 : 0;
        }
        league->sub_leagues.add(sub_league);
        for (int32_t d = 0; d < structure.values[1 + s]; ++d) {
            const DIVISION* old_division = old_sub != nullptr ? old_sub->get_division(d) : nullptr;
            // Division ids count from 1, while the sub-league above takes its index from 0.
            auto* division = new DIVISION(d + 1);
            division->name =
                old_division != nullptr ? old_division->name
                                        : ZIRK_STRING(new_division_name(d).c_str());
            sub_league->divisions.add(division);
            for (int32_t k = 0; k < structure.teams(s, d); ++k, ++counter) {
                TEAM* team = nullptr;
                // A club keeps its place only if the same position still exists in the same
                // division. When a division shrinks from six teams to five, the sixth club finds
                // no slot here and leaves the world in step 7.
                if (old_division != nullptr && k < old_division->get_team_count())
                    team = database.get_team(old_division->get_team_id(k));
                if (team != nullptr) {
                    // The marker spares the club the resetting of its colours below.
                    team->sort_key = TEAM_IDENTITY_MARKER;
                } else if (parent == nullptr || level == 9 || level == 10 || pool.empty()) {
                    // Besides top leagues and levels 9 and 10, this also serves an affiliate with
                    // more slots than the parent has teams, once the pool is used up.
                    team = new TEAM(ZIRK_STRING(("Team " + std::to_string(counter)).c_str()),
                                    ZIRK_STRING(("T" + std::to_string(counter)).c_str()));
                } else {
                    const auto size = static_cast<int32_t>(pool.size());
                    // Turns the draw into an index from 0 to size - 1. With 30 teams, a draw of 0
                    // gives 1 - 1 = 0 and one of 16384 gives 16 - 1 = 15. The highest draw, 32767,
                    // gives 31, which min cuts to 30 and so to index 29; without the cut it would
                    // point past the end of the pool.
                    const int32_t index =
                        std::min(size, static_cast<int32_t>(zirk_rand() / 32767.0 * size) + 1) - 1;
                    TEAM* parent_team = pool[static_cast<size_t>(index)];
                    // Taken out of the pool so that a parent team gets at most one new affiliate
                    // from this league.
                    pool.erase(pool.begin() + index);
                    team = new TEAM(ZIRK_STRING((std::string(parent_team->name.c_str()) + " " +
                                                 league_level_text(level, false))
                                                    .c_str()),
                                    parent_team->abbr);
                    // This link is what later enters the new team in the parent team's affiliate
                    // list.
                    team->parent_team_id = parent_team->team_id;
                    team->nation_id = parent_team->nation_id;
                }
                if (team->sort_key != TEAM_IDENTITY_MARKER) {
                    team->background_color = 1;
                    team->secondary_color = 2;
                    team->text_color = 0;
                }
                // An id of 0 means the team is not in the database yet. It is added here because
                // its id goes into the division and the parent's list further down.
                if (team->team_id == 0) database.add_team(team);
                // Fills the nation only where it is still open; a team drawn from the pool already
                // has its parent team's.
                if (team->nation_id == 0) team->nation_id = league->nation_id;
                team->league_id = league->league_id;
                team->sub_league_id = s;
                team->level = league->league_level;
                ++team_level_changes();
                division->add_team_id(team->team_id);
                // Covers old teams of a rebuilt league too; enter_affiliate leaves the list alone
                // when the team is in it already.
                if (team->parent_team_id != 0) {
                    if (TEAM* parent_team = database.get_team(team->parent_team_id))
                        enter_affiliate(*parent_team, team->team_id);
                }
            }
        }
    }
    // Freed only now, because the loop reads names, rules and team ids from the old sub-leagues to
    // its end.
    ptrarray_delete_all<SUB_LEAGUE>(old_sub_leagues);
    (void)setup;

    // 5. Leagues made without template.
    if (template_league == nullptr) {
        // The league whose amateur draft is set below: the parent of an affiliate, or the new
        // league itself when it has none.
        LEAGUE& w = parent != nullptr ? *parent : *league;
        int32_t v = 0;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            const LEAGUE* other = world.leagues.get_as<LEAGUE>(i);
            // Counts the affiliates already in the world, without feeders. The league being made
            // joins the world only in step 8, so it is not among them.
            if (other != nullptr && !is_feeder(*other) && other->parent_league_id == w.league_id) ++v;
        }
        // Keeps the draft lengths below from becoming 0 when there is no affiliate yet.
        v = std::max(v, 1);
        league->set_default_league_totals();
        if (parent != nullptr) {
            // Must come before the settings that follow, since it zeroes several of them.
            clear_rules_block(*league);
            league->auto_control_engine = parent->historical_league == 0 ? 1 : 0;
            league->take_manager_strategy(*parent);
            league->rules_disabled_list_days = 7;
            if (level == 9 || level == 10) {
                parent->draft_feeding_mode = 0;  // feeder league players only
                const uint8_t low = level == 9 ? 18 : 15;
                // Level 9 gets ages 18 to 21 and level 10 ages 15 to 18, for created players and
                // for the league's limits alike.
                league->created_age_min = league->age_minimum = low;
                league->created_age_max = league->age_maximum = static_cast<uint8_t>(low + 3);
                // From here on is_feeder holds for this league, which keeps it out of the fantasy
                // draft and evolution settings below, and out of later affiliate counts.
                league->feeding_league_id = static_cast<int16_t>(parent->league_id);
                league->league_totals_mod_h = level == 9 ? 1.05 : 1.1;
                league->league_totals_mod_d = level == 9 ? 1.0 : 1.1;
                league->league_totals_mod_hr = 1.2;
                league->league_totals_mod_bb = level == 9 ? 1.1 : 1.2;
            }
        }
        int16_t games = games_of_level(level);
        // An affiliate plays no more games than its parent: at level 3, with 120 games in the
        // parent league, the default of 140 drops to 120. A parent value of 0 sets no limit.
        if (parent != nullptr && w.rules_schedule_games_per_team > 0)
            games = std::min(games, w.rules_schedule_games_per_team);
        league->rules_schedule_games_per_team = games;
        league->rules_schedule_typical_series = 3;
        league->rules_schedule_inter_league = 0;
        league->rules_schedule_balanced = 1;
        if (parent != nullptr) {
            // Falls by 1500 with each level: 12000 at level 2 and 1500 at level 9. Level 10 comes
            // out at exactly 0 and takes 400 instead.
            league->rules_average_attendance = 15000 - 1500 * level;
            if (league->rules_average_attendance == 0) league->rules_average_attendance = 400;
        }
        // Replaces the 0 an ordinary affiliate received when it was made; a feeder keeps it.
        if (!is_feeder(*league)) league->start_fantasy_draft = 1;
        // Written to w, so making an affiliate changes its parent's draft. With three affiliates
        // already in the world, the parent gets 15 rounds and draft_generated_rounds becomes 16.
        w.rules_amateur_draft_rounds = static_cast<int16_t>(5 * v);
        w.amateur_draft.rounds = static_cast<int16_t>(5 * v);
        w.draft_generated_rounds = static_cast<uint8_t>(5 * v + 1);
        league->rules_schedule_auto_adjust_dates = 1;
        if (setup) {
            league->set_season_dates(static_cast<int16_t>(world.world_start_year));
        } else {
            league->set_season_dates(world.current_date.year);
            // start_date is filled by the call before, so it can be tested only now. A season that
            // would already have begun is moved to next year; one that starts on the current day
            // stays.
            if (league->start_date.is_earlier_than(world.current_date))
                league->set_season_dates(static_cast<int16_t>(world.current_date.year + 1));
        }
        league->set_ml_equivalencies();
    }

    // 6. Every league.
    league->setup_playoff_structure();
    // Affiliates and feeders are left out.
    if (league->parent_league_id == 0 && !is_feeder(*league)) league->enable_all_evolution();
    // Both drafts carry the league's id, which is settled by now for new and rebuilt leagues
    // alike.
    league->draft.league_id = league->league_id;
    league->amateur_draft.league_id = league->league_id;

    // 7. A rebuild's teams without a slot leave the world.
    for (TEAM* team : old_teams) {
        // A changed id means the building loop gave the team a slot, so it is left alone.
        if (team->league_id != -1) continue;
        team->league_id = 0;
        // The team is set inactive and not deleted, so its record stays in the database.
        team->inactive = 1;
        if (TEAM* parent_team = team->parent_team_id != 0 ? database.get_team(team->parent_team_id) : nullptr) {
            // Zeroed slots count as free again for enter_affiliate.
            for (int32_t& slot : parent_team->affiliates)
                if (slot == team->team_id) slot = 0;
        }
    }

    // 8. Into the world; cities, the divisions of a new league by its clubs' places, and nicknames.
    if (template_league == nullptr) world.leagues.add(league);
    // Done after the league has joined the world and before the calls below, which are given its
    // id and not a pointer.
    database.clear_league_cache();
    assign_random_team_cities(league->league_id, database);
    // A top league's divisions hold their clubs within reach of each other (a city too far from the others is
    // put back and another drawn); an affiliate's, drawn mostly from the smaller cities, take the divisions the
    // map gives.
    if (template_league == nullptr && league->parent_league_id == 0) {
        place_divisions_within_reach(database, *league);
    } else if (template_league == nullptr) {
        // A rebuilt league takes neither branch, so its clubs stay in the divisions of the given
        // structure.
        place_divisions_by_geography(database, *league);
    }
    // Drawn after the divisions are settled, because placing them within reach can still change a
    // club's city.
    assign_random_team_nicknames(database, league->league_id, nullptr);
    return league->league_id;
}
