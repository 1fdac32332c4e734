// The scouting services of the loaded world.
#include "model/scouting/scouting_record_services.h"

#include "model/league/league.h"
#include "model/league/value_ranking.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_player_ratings.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"

// Answers the questions of a scouting evaluation from the records of the loaded world, looking
// each record up by id on every call and keeping no state of its own. Facts about players and
// scouts are copied out into plain structs, and scouted ratings go back into the player's shown
// set. The value and starter grade calls take just a player id, so scouted ratings have to be
// shown before values are asked for that should reflect them. The single instance is built on the
// first call and lives until the program ends.
RECORD_SCOUTING_SERVICES& record_scouting_services() {
    static RECORD_SCOUTING_SERVICES services;
    return services;
}

SCOUTING_OPTIONS RECORD_SCOUTING_SERVICES::get_options() {
    SCOUTING_OPTIONS options;
    const WORLD* world = lookups().world();
    if (world == nullptr) {
        // Just this switch is set without a world; the other options keep the defaults of
        // SCOUTING_OPTIONS.
        options.complete_scouting_system = 0;
        return options;
    }
    options.complete_scouting_system = world->scouting_system_enabled;
    options.scouting_accuracy = world->scouting_accuracy;
    options.overall_rating_from_ai_evaluation = world->overall_based_on_ai_evaluation;
    options.overall_rating_from_all_players = world->overall_based_on_all_players;
    options.current_date = world->current_date;
    return options;
}

// On false, facts is left untouched, so the caller has to test the result before reading it.
bool RECORD_SCOUTING_SERVICES::find_player(int32_t player_id, SCOUTING_PLAYER_FACTS& facts) {
    PLAYER* player = lookups().player(player_id);
    if (player == nullptr) return false;
    // The true ratings are copied by value, so a later write to the player's shown set does not
    // alter these facts.
    facts.true_ratings = scouted_ratings_from_set(player->ratings.true_ratings);
    facts.age = player->age;
    facts.experience = player->experience;
    facts.position = player->position;
    facts.role = player->role;
    facts.throws = player->throws;
    facts.hidden = player->hidden;
    facts.free_agent = player->free_agent;
    // Team id 0 means no team and skips the lookup. An id that finds no record also gives null, so
    // on_team and team_has_parent depend on the record found and not on the id alone.
    const TEAM* team = player->team_id != 0 ? lookups().team(player->team_id) : nullptr;
    facts.on_team = team != nullptr ? 1 : 0;
    facts.team_has_parent = team != nullptr && team->parent_team_id > 0 ? 1 : 0;
    facts.has_played_top_level = player->has_played_top_level() ? 1 : 0;
    facts.birth_date = player->date_of_birth;
    facts.personal_random_1 = player->personal_number_a;
    facts.personal_random_2 = player->personal_number_b;
    // Stuff against right-handed batters is stuff against left-handed ones times this.
    facts.stuff_split = get_platoon_factor(player->ratings, player->get_rating_profile()) *
                        player->ratings.split_ratios.stuff;
    // All three ids are passed on unresolved. A report's league is the first that applies, in this
    // order: current, last, draft.
    facts.league_id = player->league_id;
    facts.last_league_id = player->last_league_id;
    facts.draft_league_id = player->draft_league_id;
    return true;
}

bool RECORD_SCOUTING_SERVICES::find_scout(int32_t coach_id, SCOUTING_SCOUT_FACTS& scout) {
    const COACH* coach = lookups().coach(coach_id);
    if (coach == nullptr) return false;
    scout.team_id = coach->team_id;
    // Ratings and budget shares are both indexed by scouting target, so one target value picks the
    // scout's skill and the money behind it.
    scout.ratings[SCOUTING_TARGET_AMATEUR] = coach->scout_amateur;
    scout.ratings[SCOUTING_TARGET_MAJOR] = coach->scout_major;
    scout.ratings[SCOUTING_TARGET_MINOR] = coach->scout_minor;
    scout.ratings[SCOUTING_TARGET_INTERNATIONAL] = coach->scout_international;
    scout.scout_amateur_preference = static_cast<uint8_t>(coach->scout_amateur_preference);
    scout.personal_random_1 = coach->personal_number_a;
    scout.personal_random_2 = coach->personal_number_b;
    const TEAM* team = coach->team_id != 0 ? lookups().team(coach->team_id) : nullptr;
    // The team's league takes precedence over the coach's own league_id, which counts only when no
    // team is found. This has to be settled before the league lookup below, which uses the result.
    scout.league_id = team != nullptr ? team->league_id : coach->league_id;
    // Without a team, the budget and its shares keep the values the caller's struct came with.
    if (team != nullptr) {
        const FINANCIAL_BLOCK& money = team->finances;
        scout.scouting_budget = money.scouting_budget;
        scout.budget_shares[SCOUTING_TARGET_AMATEUR] = static_cast<int16_t>(money.scouting_amateur);
        scout.budget_shares[SCOUTING_TARGET_MAJOR] = static_cast<int16_t>(money.scouting_major);
        scout.budget_shares[SCOUTING_TARGET_MINOR] = static_cast<int16_t>(money.scouting_minor);
        scout.budget_shares[SCOUTING_TARGET_INTERNATIONAL] =
            static_cast<int16_t>(money.scouting_international);
    }
    // A missing league is no failure: the two financial fields stay as they were and the scout
    // still counts as found.
    if (const LEAGUE* league = lookups().league(scout.league_id)) {
        scout.rules_financials = league->rules_financials;
        scout.league_average_scouting_budget = league->rules_average_scouting_budget;
    }
    return true;
}

// Takes one from the counter in the coach's record itself, so the use outlasts the evaluation. An
// unknown coach is ignored.
void RECORD_SCOUTING_SERVICES::use_quick_look(int32_t coach_id) {
    if (COACH* coach = lookups().coach(coach_id)) --coach->quick_left;
}

int32_t RECORD_SCOUTING_SERVICES::compute_stuff(int32_t player_id,
                                                const uint8_t (&pitches)[SCOUTED_PITCH_COUNT]) {
    const PLAYER* player = lookups().player(player_id);
    // An unknown player yields 1, the lowest real rating, since 0 stands for no rating at all.
    if (player == nullptr) return 1;
    PITCH_RATINGS ratings;
    // The reported pitches go into a local set, so stuff can be worked out for them without
    // writing to the player's pitches.
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) ratings.set(i, pitches[i]);
    // The last argument is true for role codes above PITCHER_ROLE_STARTER, so the numeric order of
    // the role codes matters here.
    return compute_stuff_from_pitches(player->ratings, ratings, player->role > PITCHER_ROLE_STARTER);
}

void RECORD_SCOUTING_SERVICES::show_scouted_ratings(int32_t player_id, const SCOUTED_RATINGS& ratings) {
    if (PLAYER* player = lookups().player(player_id)) {
        // Both sets belong to the same player: the true one is read, the shown one overwritten.
        write_scouted_ratings(ratings, player->ratings.true_ratings, player->ratings.shown_ratings);
    }
}

SCOUTING_VALUES RECORD_SCOUTING_SERVICES::compute_values(int32_t player_id) {
    SCOUTING_VALUES result;
    PLAYER* player = lookups().player(player_id);
    if (player == nullptr) return result;
    PLAYER_VALUES scratch;
    // The values are collected in scratch and six of them copied out. No coach is passed here,
    // whereas make_text passes the organisation's scouting director to the same method.
    player->compute_values(nullptr, &scratch, true, false);
    result.overall_value = scratch.overall_value;
    result.ratings_value = scratch.ratings_value;
    result.talent_value = scratch.talent_value;
    result.pitching_value = scratch.pitching_value;
    result.pitching_ratings_value = scratch.pitching_ratings_value;
    result.pitching_value_talent = scratch.pitching_value_talent;
    return result;
}

int32_t RECORD_SCOUTING_SERVICES::get_starter_grade(int32_t player_id, bool use_potential) {
    const PLAYER* player = lookups().player(player_id);
    // League id 0 is passed, whereas make_text passes the id of the league it reads for. An
    // unknown player gets grade 0.
    return player != nullptr ? player->get_starter_grade(0, use_potential) : 0;
}

int32_t RECORD_SCOUTING_SERVICES::get_top_league_id() {
    const LEAGUE* league = player_services().get_top_league();
    return league != nullptr ? league->league_id : 0;
}

bool RECORD_SCOUTING_SERVICES::rank_in_league(int32_t league_id, int32_t value, int32_t code,
                                              bool by_overall_value, int32_t& value_class, int32_t& step) {
    // The lookup serves just to reject an unknown league; value_class and step are then left
    // unchanged.
    if (lookups().league(league_id) == nullptr) return false;
    // The flag picks which ranking the value is measured against, so value has to be of the
    // matching kind: an overall value with true, a ratings value with false.
    const VALUE_RANK rank = by_overall_value ? rank_value_in_league_position(league_id, value, code)
                                             : rank_ratings_value_in_league_position(league_id, value, code);
    value_class = rank.value_class;
    step = rank.step;
    return true;
}
