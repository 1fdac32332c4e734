// The random player generator's driver: the order of the steps and the steps that live in the driver (uniform
// number, personal numbers, role check, values, draft bookkeeping, names and school).
#include "development/player_generator.h"

#include <cstdio>

#include "database/database.h"
#include "development/generator_steps.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/position_ratings.h"
#include "model/world/nation.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"

namespace {

constexpr int32_t LAST_POSITION_REQUEST = POSITION_CLOSER;

uint8_t draw_uniform_number() {
    if (random_percent_chance(50)) return static_cast<uint8_t>(random_1_to_n(25));
    if (random_percent_chance(50)) return static_cast<uint8_t>(random_1_to_n(35));
    if (random_percent_chance(50)) return static_cast<uint8_t>(random_1_to_n(50));
    if (random_percent_chance(50)) return static_cast<uint8_t>(random_1_to_n(60));
    return static_cast<uint8_t>(random_1_to_n(99));
}

// A draft prospect's role by his starter grade (not in a world under construction).
void check_pitcher_role(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    if (call.mode != CREATION_DRAFT_PROSPECT || player.position != POSITION_PITCHER) return;
    if (&call.database == gs_setup_database) return;
    const int32_t grade = player.get_starter_grade(0, false);
    const bool can_start = grade > STARTER_GRADE_CAN_START;
    // A closer keeps his role unless his grade lets him start, and a starter stays one whatever
    // his grade. Any other pitcher becomes a starter or a reliever by the grade, which must be
    // strictly above the limit.
    if (player.role == PITCHER_ROLE_CLOSER && !can_start) return;
    if (player.role == PITCHER_ROLE_STARTER) return;
    player.role = can_start ? PITCHER_ROLE_STARTER : PITCHER_ROLE_RELIEVER;
}

void compute_generated_values(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    if (call.state.two_way == 0) {
        player.compute_values(nullptr, nullptr, false, false);
        return;
    }
    // A two-way player is valued once as a pitcher and once at his field position, and keeps the
    // position with the higher talent value.
    player.position = POSITION_PITCHER;
    player.compute_values(nullptr, nullptr, false, false);
    // Saved now because the next compute_values call overwrites player.values.
    const int32_t pitcher_value = player.values.talent_value;
    player.position = static_cast<uint8_t>(call.state.second_position);
    player.compute_values(nullptr, nullptr, false, false);
    // The values left in the player must match his final position, so a win for pitching needs a
    // third computation. On a tie he stays at the field position.
    if (pitcher_value > player.values.talent_value) {
        player.position = POSITION_PITCHER;
        player.compute_values(nullptr, nullptr, false, false);
    }
}

void set_draft_bookkeeping(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    const LEAGUE* league = call.league;
    if (league == nullptr) {
        player.draft_league_id = 0;
        return;
    }
    // A league with a parent passes its prospects to the parent's draft; otherwise its own id is
    // used.
    player.draft_league_id = league->parent_league_id != 0 ? league->parent_league_id : league->league_id;
    const LEAGUE* reference = call.inputs.reference_league;
    // The reference league's fantasy draft counts only for a league whose feeding_league_id is 0.
    // Nothing here clears the flag, so the prospect rule below can only add to it.
    if (league->start_fantasy_draft != 0 ||
        (reference != nullptr && reference->start_fantasy_draft != 0 && league->feeding_league_id == 0)) {
        player.draft_eligible = 1;
    }
    if (call.mode == CREATION_DRAFT_PROSPECT) player.draft_eligible = 1;
}

void give_names_and_origin(GENERATOR_CALL& call) {
    PLAYER& player = call.player;
    DATABASE& database = call.database;
    // A fill-in leaves here without a drawn nationality or nick name.
    if (call.fill_in) {
        database.assign_default_person_names(player);
        return;
    }
    bool son = false;
    // About one prospect in a thousand is tried as a son. The draw is made before the league is
    // tested, so it is used up even without one.
    if (call.mode == CREATION_DRAFT_PROSPECT && random_1_to_n(10000) <= 10 && call.league != nullptr) {
        son = make_son_of_former_player(database, player, *call.league);
    }
    // Also the fallback when no father was found, so a failed attempt still gets an origin.
    if (!son) pick_random_nationality(database, player, call.league, call.inputs.context_nation_id);
    if (call.state.nick_name != 0) {
        // Without a nick name to pick, both the pointer and the id stay unset; they are written
        // together so that they agree.
        if (PERSON_NAME* nick = database.pick_random_nick_name()) {
            player.nick_name = nick;
            player.nick_name_id = nick->id;
        }
    }
}

// The school of a prospect: one near his home city (or of the league's
// nation) of his kind, college or high school; 0 without a world, a league
// or a fitting school (his school strength is then drawn).
int32_t pick_school_for_prospect(GENERATOR_CALL& call) {
    WORLD* world = call.database.world;
    if (world == nullptr || call.league == nullptr) return 0;
    const PLAYER& player = call.player;
    const SCHOOL* school = world->pick_school(player.city_of_birth_id, player.college != 0,
                                              call.league->league_id, player.nation_id);
    return school != nullptr ? school->school_id : 0;
}

}  // namespace

std::unique_ptr<PLAYER> create_random_player(int32_t position_request, DATABASE& database, int32_t mode,
                                             LEAGUE* league, NATION* nation, bool low_band, bool fill_in,
                                             bool amateur_history) {
    // The shared state is dropped on return; a caller who needs it uses the function below.
    GENERATOR_STATE state;
    return create_random_player_and_state(position_request, database, mode, league, nation, low_band, fill_in,
                                          amateur_history, state);
}

std::unique_ptr<PLAYER> create_random_player_and_state(int32_t position_request, DATABASE& database,
                                                       int32_t mode, LEAGUE* league, NATION* nation,
                                                       bool low_band, bool fill_in, bool amateur_history,
                                                       GENERATOR_STATE& final_state) {
    auto owned = std::make_unique<PLAYER>();
    // Refers to the heap object, which stays in place when the owning pointer is returned.
    PLAYER& player = *owned;
    // His club part and line lists are made with him, as a load makes them beside each player it reads: the
    // market's daily walks read them for every free agent and every club, and parts made months later lie
    // far from him in memory.
    (void)player.club();
    (void)player.lists_part();
    GENERATOR_CALL call(database, player);
    call.mode = mode;
    call.league = league;
    // A league takes precedence: a nation passed along with it is ignored.
    call.nation = league == nullptr ? nation : nullptr;
    call.low_band = low_band;
    call.fill_in = fill_in;
    call.amateur_history = amateur_history;
    if (database.world != nullptr) call.today = database.world->current_date;

    // A bad request does not fail the call. It is logged and becomes 0, so the caller still
    // receives a player.
    if (position_request < 0 || position_request > LAST_POSITION_REQUEST) {
        char text[96];
        std::snprintf(text, sizeof text, "position request %d is not a position; a random one is made",
                      static_cast<int>(position_request));
        add_to_log_file("create_random_player", text, false);
        position_request = 0;
    }
    // Position and role come first because the rating inputs read the position.
    draw_position_and_role(position_request, player);
    generate_birth_date(call);
    call.inputs = compute_rating_inputs(database, player, mode, league, call.nation);
    player.uniform_number = draw_uniform_number();
    // The order c, d, a, b, e is part of the seeded sequence; sorting these lines would give other
    // players for the same seed.
    player.personal_number_c = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    player.personal_number_d = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    player.personal_number_a = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    player.personal_number_b = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    player.personal_number_e = random_1_to_n(PLAYER_PERSONAL_NUMBER_RANGE);
    player.fill_in = fill_in ? 1 : 0;
    decide_two_way(call);
    generate_player_handedness(player, call.state);

    // A reference, so what one step writes, such as the band or the utility flag, is seen by the
    // following steps and by the final copy.
    GENERATOR_STATE& state = call.state;
    // Fielding ratings precede the experience, which depends on them and on the utility flag drawn
    // here.
    generate_player_fielding_ratings(player, call.inputs.modifiers, state);
    generate_player_fielding_experience(mode, player, state);
    // The band is this player's own before the running step reads it.
    draw_talent_band(player, state, call.low_band);
    generate_player_running_ratings(player, call.inputs.modifiers, state);
    generate_player_batting_ratings(player, call.inputs, state);
    generate_player_bunting_values(player, state);
    // Reads the two-way flag, the band and the nick-name flag, so these must be settled by now.
    generate_player_pitching_ratings(player, call.inputs, state);

    if (player.position == POSITION_PITCHER || state.two_way != 0) {
        generate_pitcher_role_values(player, call.inputs.modifiers, true, state);
    } else {
        player.ratings.true_ratings.pitching_ratings_misc.stamina = 1;
        player.ratings.true_ratings.pitching_ratings_misc.hold = 1;
    }
    // The splits are built from the overall blocks, so every overall rating has to be finished
    // first.
    generate_batter_split_ratings(player, true, true);
    generate_pitcher_split_ratings(player, true, true, call.today.year);

    // Storing and applying the ratios enclose the prospect's age scaling: they are recorded from
    // the full splits and applied once the current ratings have been lowered.
    player.store_split_ratios(true);
    if (mode == CREATION_DRAFT_PROSPECT) {
        derive_current_ratings_from_potential(player, call.inputs.reference_league, call.today);
    }
    player.apply_split_ratios();
    // Has to follow the steps that change the current ratings, or a potential could end up below
    // them.
    raise_potential_to_current(player);
    // The raised potential moves onto the grid of the stats conversions as every load moves it: a new
    // player's ratings are those his stored record reads back.
    player.blend_overall_ratings();

    // Build depends on power and speed, so it waits for the final ratings.
    generate_player_height_weight(player, state);
    generate_player_injury_proneness(player, false, state);
    if (!fill_in) generate_person_personality(player, state);
    if (mode == CREATION_FREE_AGENT || mode == CREATION_PROFESSIONAL) {
        // Experience is set before the service time, which is derived from it. Prospects and
        // international amateurs have neither step.
        apply_age_caps_and_experience(call);
        if (!fill_in) generate_service_time(player, league);
    }
    // The starter grade needs finished ratings, and the role should be settled before the values
    // are computed.
    check_pitcher_role(call);
    compute_generated_values(call);

    player.free_agent = 1;
    // Five years up to age 18, four from 19 on.
    player.years_protected_from_rule_5 = player.age <= 18 ? 5 : 4;
    set_draft_bookkeeping(call);
    give_names_and_origin(call);

    if (mode == CREATION_DRAFT_PROSPECT && amateur_history) {
        // The school search uses the birth city and nation, which give_names_and_origin has just
        // set. An id of 0 leaves school_id untouched, and the amateur line is generated all the
        // same.
        const int32_t school_id = pick_school_for_prospect(call);
        if (school_id != 0) player.school_id = school_id;
        generate_amateur_statistics(player, database, state);
    }
    if (league != nullptr) player.last_league_id = league->league_id;
    // Copied after the last step that can change the state, so the caller sees its final form.
    final_state = state;
    return owned;
}
