// The storyline condition checks on players, coaches, persons, teams and leagues.
#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_playoffs.h"
#include "model/news/storyline_records.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"

namespace {

// Fewest games a team must have played before its record is judged.
constexpr int32_t TEAM_RECORD_MIN_GAMES = 21;

// A flag condition: its value's low byte is 1 or 0.
bool flag_is(const STORYLINE_CONDITION& condition, bool fact) {
    // Only the low byte counts: 256 reads as 0 and 257 as 1. A low byte of 2 or more equals
    // neither outcome, so such a condition fails whatever the fact is.
    return (condition.value & 0xFF) == (fact ? 1 : 0);
}

// Both bounds are inclusive, and the comparison is made in double, so a fraction is not cut off:
// 24.5 is at least 24 but not at least 25.
bool at_least(double have, int32_t value) { return have >= value; }
bool at_most(double have, int32_t value) { return have <= value; }

// Runs check over the conditions; an empty list holds, a missing object fails.
template <typename CHECK>
bool all_hold(const PTRARRAY& conditions, bool object_present, CHECK check) {
    // This test has to come before the one for the missing object: a null object with no
    // conditions gives true, with one condition false.
    if (conditions.get_count() == 0) return true;
    if (!object_present) return false;
    for (int32_t i = 0; i < conditions.get_count(); ++i) {
        const STORYLINE_CONDITION* condition = conditions.get_as<STORYLINE_CONDITION>(i);
        // A null entry counts as held. The first condition that fails ends the run, so the list is
        // a logical and, and later conditions are not evaluated.
        if (condition != nullptr && !check(*condition)) return false;
    }
    return true;
}

// Codes 18..23 of any person; other codes hold.
bool person_condition_holds(const PERSON& person, const STORYLINE_CONDITION& condition) {
    // This is the shared fallback of the player and coach checks for codes they do not handle
    // themselves. The bounds include the value, so code 18 with 25 and code 19 with 30 together
    // accept ages 25 to 30.
    const int32_t value = condition.value;
    switch (condition.condition_id) {
        case 18:
            return at_least(person.age, value);
        case 19:
            return at_most(person.age, value);
        case 20:
            return at_least(person.personality_greed, value);
        case 21:
            return at_most(person.personality_greed, value);
        case 22:
            return at_least(person.personality_loyalty, value);
        case 23:
            return at_most(person.personality_loyalty, value);
        default:
            return true;
    }
}

// The player's id is among the 200 slots.
bool roster_holds(const int32_t (&roster)[TEAM_ROSTER_SLOTS], int32_t player_id) {
    // The roster is passed as a reference to an array of fixed size, so the loop covers exactly
    // TEAM_ROSTER_SLOTS entries and another length would not compile.
    for (int32_t id : roster) {
        if (id == player_id) return true;
    }
    return false;
}

// His contract is in its last year.
bool in_last_contract_year(const PLAYER& player) {
    // The year index starts at 0: years 3 with current_year 2 gives 3 - 2 - 1 = 0, the last year.
    // A contract with years 0 never qualifies, whatever its current_year holds.
    return player.contract.years > 0 && player.contract.years - player.contract.current_year - 1 == 0;
}

// The callers pass the parent league of the player's league here, so it is the parent's service
// rule that decides, not that of the league he plays in.
bool grants_free_agency(const LEAGUE& league, const PLAYER& player) {
    return league.has_free_agency_service(player.id);
}

// The current season's clinch mark: the "z-" flag or a standings marker.
bool has_clinch_mark(const TEAM& team) { return team.clinched != 0 || !team.standings_marker.is_empty(); }

}  // namespace

// The lambda dereferences person without a test of its own. It relies on all_hold never calling
// the check when the object is missing.
bool DATABASE::check_person_conditions(const PTRARRAY& conditions, const PERSON* person) {
    return all_hold(conditions, person != nullptr, [person](const STORYLINE_CONDITION& condition) {
        return person_condition_holds(*person, condition);
    });
}

// Judges codes 24 to 60 here and hands other codes to the person check, which knows 18 to 23. A
// code outside both ranges, such as coach code 61, therefore holds for a player and does not block
// him.
bool DATABASE::check_player_conditions(PLAYER* player, const PTRARRAY& conditions) {
    return all_hold(conditions, player != nullptr, [this, player](const STORYLINE_CONDITION& condition) {
        const int32_t value = condition.value;
        // Without a world the year is 0, so the performance codes ask for season 0 and the innings
        // and at-bat codes for year -1.
        const int32_t world_year = world != nullptr ? world->current_date.year : 0;
        // The league may be null, and the codes differ in what follows: 28 treats the fact as
        // false, 38, 40 and 51 fail, and 52 holds.
        LEAGUE* league = get_league(player->league_id);
        switch (condition.condition_id) {
            case 24:
                return at_least(player->personality_leader, value);
            case 25:
                return at_most(player->personality_leader, value);
            case 26:
                return at_most(player->morale, value);
            // The morale pair is the other way round from its neighbours: 26 is the upper bound
            // and 27 the lower one.
            case 27:
                return at_least(player->morale, value);
            case 28:
                // With no league the fact is false, so a condition asking for 0 holds.
                return flag_is(condition, league != nullptr && league->feeding_league_id != 0);
            case 29:
                return flag_is(condition, player->draft_eligible != 0);
            case 30:
                return flag_is(condition, in_last_contract_year(*player));
            case 31:
            case 32: {
                // Organization 0: the team itself.
                const int32_t organization_id =
                    player->organization_id != 0 ? player->organization_id : player->team_id;
                // An organization that cannot be found leaves on_roster false. The condition then
                // holds when its value asks for 0 and fails when it asks for 1.
                const TEAM* organization = get_team(organization_id);
                bool on_roster = false;
                if (organization != nullptr) {
                    on_roster = roster_holds(condition.condition_id == 31 ? organization->active_roster
                                                                          : organization->secondary_roster,
                                             player->id);
                }
                return flag_is(condition, on_roster);
            }
            case 33:
                // Counts the contract years left after the current one: years 5 with current_year
                // 1 gives 5 - 1 - 1 = 3. In the last year the figure is 0.
                return at_least(player->contract.years - player->contract.current_year - 1, value);
            case 34:
                return at_least(player->mlb_service_years, value);
            case 35:
                return at_most(player->mlb_service_years, value);
            case 36:
                return at_least(player->compute_season_performance(world_year, 0), value);
            case 37:
                return at_most(player->compute_season_performance(world_year, 0), value);
            case 38: {
                const LEAGUE* parent = league != nullptr ? get_parent_league(player->league_id) : nullptr;
                // A missing parent league fails the condition even when its value is 0, unlike
                // code 28, where a missing league only makes the fact false.
                return parent != nullptr && flag_is(condition, grants_free_agency(*parent, *player));
            }
            case 39:
                return flag_is(condition, player->free_agent != 0);
            case 40: {
                const LEAGUE* parent = league != nullptr ? get_parent_league(player->league_id) : nullptr;
                if (parent == nullptr) return false;
                // Years 2 with current_year 1, no option on the last year and enough service makes
                // the fact true. Either option alone turns it false, because the contract may then
                // still be extended by that year.
                const bool upcoming =
                    in_last_contract_year(*player) && player->contract.last_year_team_option == 0 &&
                    player->contract.last_year_player_option == 0 && grants_free_agency(*parent, *player);
                return flag_is(condition, upcoming);
            }
            case 41:
                return at_least(player->personality_work_ethic, value);
            case 42:
                return at_most(player->personality_work_ethic, value);
            case 43:
                return at_least(player->personality_intelligence, value);
            case 44:
                return at_most(player->personality_intelligence, value);
            case 45:
            case 46: {
                // Last season's lines of split 0 or 1, summed afresh (the
                // scratch total may hold another query's figures).
                player->sum_pitching_stats(world_year - 1, 0, 0, -1, 0);
                const int32_t innings = player->pitching_stats().ip;
                return condition.condition_id == 45 ? at_least(innings, value) : at_most(innings, value);
            }
            case 47:
            case 48: {
                // Same season as for the innings: with the world in 2025 the at bats of 2024 are
                // judged. The sum has to run before the total is read on the next line.
                player->sum_batting_stats(world_year - 1, 0, 0, -1, 0);
                const int32_t at_bats = player->batting_stats().ab;
                return condition.condition_id == 47 ? at_least(at_bats, value) : at_most(at_bats, value);
            }
            case 49:
                return at_least(player->personality_play_for_winner, value);
            case 50:
                return at_most(player->personality_play_for_winner, value);
            case 51: {
                const LEAGUE* parent = league != nullptr ? get_parent_league(player->league_id) : nullptr;
                // The fact is true for a foreigner, meaning a player whose nation differs from
                // that of the parent league.
                return parent != nullptr && flag_is(condition, player->nation_id != parent->nation_id);
            }
            case 52:
                // The value is a nation id that must match exactly. A player whose league is not
                // found passes here, although code 51 fails for him.
                return league == nullptr || player->nation_id == value;
            case 53:
            case 54: {
                const int32_t talent = player->get_talent_class();
                return condition.condition_id == 53 ? at_least(talent, value) : at_most(talent, value);
            }
            case 55:
                return at_least(player->pro_service_years, value);
            case 56:
                return at_most(player->pro_service_years, value);
            case 57:
                return at_least(player->get_body_mass_index(), value);
            case 58:
                return at_most(player->get_body_mass_index(), value);
            case 59:
                // True for a player who belongs to an organization but plays for another of its
                // teams. With organization_id 0 or equal to his team_id the fact is false.
                return flag_is(condition,
                               player->organization_id != 0 && player->team_id != player->organization_id);
            case 60:
                return player->position == value;
            default:
                return person_condition_holds(*player, condition);
        }
    });
}

// Judges codes 61 to 68 and 75 to 78, then falls back to the person codes. The team codes 69 to 74
// between them hold for a coach.
bool DATABASE::check_coach_conditions(COACH* coach, const PTRARRAY& conditions) {
    return all_hold(conditions, coach != nullptr, [coach](const STORYLINE_CONDITION& condition) {
        const int32_t value = condition.value;
        switch (condition.condition_id) {
            case 61:
                return at_least(coach->handle_veterans, value);
            case 62:
                return at_most(coach->handle_veterans, value);
            case 63:
                return at_least(coach->handle_rookies, value);
            case 64:
                return at_most(coach->handle_rookies, value);
            case 65:
                // Seasons are counted for the team he is with now, so after a move the figure is
                // the one for the new team.
                return at_least(coach->count_seasons_with_team(coach->team_id), value);
            case 66:
                return at_most(coach->count_seasons_with_team(coach->team_id), value);
            case 67:
                return at_least(coach->handle_players, value);
            case 68:
                return at_most(coach->handle_players, value);
            // An owner's patience (75, 76) and how freely he spends (77, 78).
            case 75:
                return at_least(owner_patience(*coach), value);
            case 76:
                return at_most(owner_patience(*coach), value);
            case 77:
                return at_least(owner_fiscal(*coach), value);
            case 78:
                return at_most(owner_fiscal(*coach), value);
            default:
                return person_condition_holds(*coach, condition);
        }
    });
}

// The league, not just the team, decides whether the object is present: a team whose league is not
// found fails any list that has conditions. The lambda can therefore use both pointers without
// testing them.
bool DATABASE::check_team_conditions(TEAM* team, const PTRARRAY& conditions) {
    LEAGUE* league = team != nullptr ? get_league(team->league_id) : nullptr;
    return all_hold(conditions, league != nullptr, [team, league](const STORYLINE_CONDITION& condition) {
        const int32_t value = condition.value;
        // The value is in thousandths: a pct of .5432 becomes 543.2 and is rounded to 543 before
        // it is compared.
        const int32_t record = round_to_int(team->pct * 1000.0);
        switch (condition.condition_id) {
            // The record codes compare this way round, like the world-date codes.
            case 69:
                // Below 21 games codes 69 and 70 both fail, so an early 2-0 start counts neither
                // as a good nor as a bad record.
                return team->g >= TEAM_RECORD_MIN_GAMES && record <= value;
            case 70:
                return team->g >= TEAM_RECORD_MIN_GAMES && record >= value;
            case 71: {
                // From the playoffs on, the league's own answer decides; before that only the
                // clinch marks can tell. The >= also takes in any state numbered above the
                // playoffs, so the numeric order of the state codes matters.
                const bool in_playoffs = league->league_state >= LEAGUE_STATE_PLAYOFFS
                                             ? league->is_playoff_team(team->team_id)
                                             : has_clinch_mark(*team);
                return flag_is(condition, in_playoffs);
            }
            case 72:
                // A losing run is a negative streak: -4 turns into 4 and meets a value of 4, while
                // a winning streak of 3 becomes -3 and fails it.
                return at_least(-team->streak, value);
            case 73:
                return at_least(team->streak, value);
            case 74:
                // Strictly more than zero: a team with exactly 0 available counts as having no
                // money.
                return flag_is(condition, team->get_money_available(false, nullptr) > 0);
            default:
                return true;
        }
    });
}

bool DATABASE::check_league_conditions(const PTRARRAY& conditions, LEAGUE* league) {
    return all_hold(conditions, league != nullptr, [this, league](const STORYLINE_CONDITION& condition) {
        const int32_t value = condition.value;
        const int32_t code = condition.condition_id;
        // Codes 7 to 15 read the world's date. Without a world they fail here, so the default date
        // made on the next line is never compared with a value.
        if (code >= 7 && code <= 15 && world == nullptr) return false;
        const CALENDAR_DATE today = world != nullptr ? world->current_date : CALENDAR_DATE();
        switch (code) {
            // Value 0 asks the league to be out of the phase; any other value always holds.
            case 1:
                return value != 0 || league->league_state != LEAGUE_STATE_REGULAR_SEASON;
            case 2:
                return value != 0 || league->league_state != LEAGUE_STATE_OFFSEASON;
            case 3:
                return value != 0 || league->league_state != LEAGUE_STATE_SPRING_TRAINING;
            case 4:
                // For the season year the lower bound comes first, 4 before 5. The world-date
                // pairs below have the upper bound first, so codes cannot be carried over by
                // position.
                return league->season_year >= value;
            case 5:
                return league->season_year <= value;
            case 6:
                return league->season_year == value;
            // The world-date codes compare this way round.
            case 7:
                return today.year <= value;
            case 8:
                return today.year >= value;
            case 9:
                return today.year == value;
            case 10:
                return today.month <= value;
            case 11:
                return today.month >= value;
            case 12:
                return today.month == value;
            case 13:
                // The day is compared on its own, without the month: code 11 with 6 and code 14
                // with 15 reject July 3, because 3 is below 15.
                return today.day <= value;
            case 14:
                return today.day >= value;
            case 15:
                return today.day == value;
            case 16:
                // 1 a minor league, 0 not; any other value always holds.
                if (value != 0 && value != 1) return true;
                // The return above is needed because value == 1 is false for 2 just as it is for
                // 0, and 2 would otherwise be judged as asking for a major league.
                return (value == 1) == (league->parent_league_id != 0);
            case 17:
                return league->league_level == value;
            default:
                return true;
        }
    });
}
