// PLAYER: the turn of the day every player takes, the day shift of his fatigue and the random drug test.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"

namespace {

// Fatigue points a position player sheds on a day he did not play.
constexpr int16_t DAILY_FATIGUE_RECOVERY = 150;
// Games of a first and a second drug suspension; from the third on, a whole season.
constexpr int16_t FIRST_DRUG_SUSPENSION_GAMES = 10;
constexpr int16_t SECOND_DRUG_SUSPENSION_GAMES = 50;
// Work ethic plus leadership below this can fail a drug test.
constexpr int32_t DRUG_TEST_RISK_LIMIT = 150;
constexpr int32_t DRUG_TEST_ODDS = 200000;

}  // namespace

void PLAYER::daily_upkeep() {
    const WORLD* world = lookups().world();
    update_age();
    daily_injury_update();
    shift_fatigue_day();
    if (signing_cooldown_days > 0) --signing_cooldown_days;
    process_contract_offers();
    if (team_id != 0) {
        if (world != nullptr && world->injuries_enabled != 0) check_random_injury();
        if (team_id != 0 && world != nullptr && world->drug_suspensions_enabled != 0) check_drug_test();
    }
    // A suspended free agent serves nothing while unsigned: his games left
    // stay as they are until a team of his plays again.
    best_position_cache = 0;
    if (free_agent_countdown > 0) --free_agent_countdown;
    if (suspension_games_left == 0) suspended = 0;
    recalled_from_waivers_today = 0;
    if (position == POSITION_PITCHER && role == 0) role = PITCHER_ROLE_RELIEVER;
}

void PLAYER::shift_fatigue_day() {
    bool changed = fatigue_pitches[0] != 0;
    for (int32_t d = 0; d + 1 < PLAYER_FATIGUE_DAYS; ++d) {
        fatigue_pitches[d] = fatigue_pitches[d + 1];
        changed = changed || fatigue_pitches[d] != 0;
    }
    fatigue_pitches[PLAYER_FATIGUE_DAYS - 1] = 0;
    if (fatigue_played_today == 0 && fatigue_points != 0) {
        fatigue_points = fatigue_points > DAILY_FATIGUE_RECOVERY
                             ? static_cast<int16_t>(fatigue_points - DAILY_FATIGUE_RECOVERY)
                             : int16_t{0};
        changed = true;
    }
    fatigue_played_today = 0;
    if (changed) team_changed = 1;
}

void PLAYER::check_drug_test() {
    const WORLD* world = lookups().world();
    if (world == nullptr || world->drug_suspensions_enabled == 0 || suspended != 0) return;
    if (random_in_range(0, 19) != 0) return;  // a test about one day in twenty
    const int32_t risk = personality_work_ethic + personality_leader;
    if (risk >= DRUG_TEST_RISK_LIMIT || random_1_to_n(DRUG_TEST_ODDS) > risk / 10) return;

    ++suspension_count;
    suspended = 1;
    if (suspension_count == 1) {
        suspension_games_left = FIRST_DRUG_SUSPENSION_GAMES;
    } else if (suspension_count == 2) {
        suspension_games_left = SECOND_DRUG_SUSPENSION_GAMES;
    } else {
        const LEAGUE* league = lookups().league(league_id);
        suspension_games_left = league != nullptr ? league->rules_schedule_games_per_team : int16_t{0};
    }
    morale_player_performance = static_cast<int16_t>(morale_player_performance - 2 * suspension_games_left);
    team_changed = 1;
    PLAYER_SERVICES& services = player_services();
    services.send_drug_suspension_news(*this, lookups().team(team_id));
    national_pop = POPULARITY_DISLIKED;
    update_local_popularity();
    if (world->player_development_disabled == 0)
        services.apply_development_setback(*this, random_coin_flip(), true);
}
