// Cloning a player: a free-agent copy of his person, ratings and career facts under a new id.
#include <algorithm>
#include <new>

#include "database/association_scouting.h"
#include "database/database.h"
#include "model/player/player.h"

namespace {

// The person's identity: names, birth, nations, languages, body and
// personality. Not the facial type, the flags, the club ids or the face.
void copy_person_identity(const PLAYER& from, PLAYER& to) {
    // Plain member assignments onto a record that clone_player has just constructed, so a field
    // missing from this list keeps what the constructor gave it. A new field of PLAYER that a
    // clone should inherit must be added by hand, here or in one of the sibling helpers; nothing
    // warns when it is forgotten.
    to.first_name = from.first_name;
    to.last_name = from.last_name;
    to.nick_name = from.nick_name;
    // The name ids travel together with the name texts, so the pairs agree in the clone just as
    // they do in the source.
    to.first_name_id = from.first_name_id;
    to.last_name_id = from.last_name_id;
    to.nick_name_id = from.nick_name_id;
    to.gender = from.gender;
    to.date_of_birth = from.date_of_birth;
    to.player_extra = from.player_extra;
    to.nation_id = from.nation_id;
    to.second_nation_id = from.second_nation_id;
    to.city_of_birth_id = from.city_of_birth_id;
    // Built-in arrays cannot be assigned as a whole, hence the element copy. Both ends come from
    // the same PLAYER member, so the lengths match whatever its size is.
    std::copy(std::begin(from.language_ids), std::end(from.language_ids), std::begin(to.language_ids));
    // The age is taken over as a stored number and not worked out again from date_of_birth, so the
    // clone starts with exactly the age the source shows.
    to.age = from.age;
    to.bats = from.bats;
    to.throws = from.throws;
    to.weight = from.weight;
    to.height = from.height;
    to.uniform_number = from.uniform_number;
    to.experience = from.experience;
    to.personality_greed = from.personality_greed;
    to.personality_loyalty = from.personality_loyalty;
    to.trait_a = from.trait_a;
    to.personality_play_for_winner = from.personality_play_for_winner;
    to.trait_b = from.trait_b;
    to.personality_work_ethic = from.personality_work_ethic;
    to.trait_c = from.trait_c;
    to.personality_intelligence = from.personality_intelligence;
    to.trait_d = from.trait_d;
    to.personality_leader = from.personality_leader;
    to.trait_e = from.trait_e;
    to.trait_f = from.trait_f;
    to.trait_g = from.trait_g;
    to.trait_h = from.trait_h;
}

// A snapshot of the physical state: a source with injury_left at 12 gives a clone that also starts
// with 12. The current injury, the proneness and the fatigue all come along, and from then on each
// record holds its own counters.
void copy_injury_and_fatigue(const PLAYER& from, PLAYER& to) {
    to.injury_is_injured = from.injury_is_injured;
    to.injury_dtd_injury = from.injury_dtd_injury;
    to.injury_career_ending = from.injury_career_ending;
    to.injury_dl_left = from.injury_dl_left;
    to.injury_left = from.injury_left;
    to.dtd_injury_effect = from.dtd_injury_effect;
    to.injury_length = from.injury_length;
    to.injury_setbacks = from.injury_setbacks;
    to.injury_id = from.injury_id;
    to.prone_overall = from.prone_overall;
    to.prone_leg = from.prone_leg;
    to.prone_back = from.prone_back;
    to.prone_arm = from.prone_arm;
    std::copy(std::begin(from.fatigue_pitches), std::end(from.fatigue_pitches),
              std::begin(to.fatigue_pitches));
    to.fatigue_extra = from.fatigue_extra;
    to.fatigue_points = from.fatigue_points;
    to.fatigue_played_today = from.fatigue_played_today;
}

// Carries over the roster flags, the service time, the waiver state and the suspensions as they
// stand. The years and days of each service counter have to be copied together: 3 years and 40
// days would otherwise turn into a different length of service. The free-agent mark is not set
// here; clone_player writes it once all the helpers have run.
void copy_roster_and_service(const PLAYER& from, PLAYER& to) {
    to.roster_uniform_number = from.roster_uniform_number;
    to.playing_level = from.playing_level;
    to.is_active = from.is_active;
    to.is_on_secondary = from.is_on_secondary;
    to.is_on_dl = from.is_on_dl;
    to.is_on_dl60 = from.is_on_dl60;
    to.must_be_active = from.must_be_active;
    to.just_signed = from.just_signed;
    to.was_on_active = from.was_on_active;
    to.was_on_secondary = from.was_on_secondary;
    to.was_on_dl = from.was_on_dl;
    to.mlb_service_years = from.mlb_service_years;
    to.secondary_service_years = from.secondary_service_years;
    to.pro_service_years = from.pro_service_years;
    to.mlb_service_days = from.mlb_service_days;
    to.secondary_service_days = from.secondary_service_days;
    to.pro_service_days = from.pro_service_days;
    to.mlb_service_days_this_year = from.mlb_service_days_this_year;
    to.secondary_service_days_this_year = from.secondary_service_days_this_year;
    to.pro_service_days_this_year = from.pro_service_days_this_year;
    to.dl_days_this_year = from.dl_days_this_year;
    to.years_protected_from_rule_5 = from.years_protected_from_rule_5;
    to.is_on_waivers = from.is_on_waivers;
    to.designated_for_assignment = from.designated_for_assignment;
    to.irrevocable_waivers = from.irrevocable_waivers;
    to.days_on_waivers = from.days_on_waivers;
    to.days_on_waivers_left = from.days_on_waivers_left;
    to.days_on_dfa_left = from.days_on_dfa_left;
    to.trade_status = from.trade_status;
    to.claimed_team_id = from.claimed_team_id;
    to.last_day_on_waivers = from.last_day_on_waivers;
    to.options_used = from.options_used;
    to.option_used_this_year = from.option_used_this_year;
    to.has_received_arbitration = from.has_received_arbitration;
    to.was_traded = from.was_traded;
    to.roster_extra_a = from.roster_extra_a;
    to.waiver_recall = from.waiver_recall;
    to.signing_cooldown_days = from.signing_cooldown_days;
    to.suspended = from.suspended;
    to.suspension_games_left = from.suspension_games_left;
    to.suspension_count = from.suspension_count;
    // Only named fields of the club() part are copied, one by one, and the part is not assigned as
    // a whole. Whatever else it holds, such as the club ids, is therefore not carried over by
    // accident.
    to.club().arbitration_offer = from.club().arbitration_offer;
    to.club().arbitration_demand = from.club().arbitration_demand;
    to.roster_extra_c = from.roster_extra_c;
    to.waiver_claim_flag = from.waiver_claim_flag;
    to.secondary_spot_needed = from.secondary_spot_needed;
    to.waivers_cleared = from.waivers_cleared;
}

// The college, draft, hidden, popularity, expectation and morale block.
void copy_career_block(const PLAYER& from, PLAYER& to) {
    // The draft facts are copied as one group, so that year, round, pick, league and team still
    // describe the same selection. The retired mark is not part of this block; clone_player sets
    // it itself.
    to.college = from.college;
    to.draft_year = from.draft_year;
    to.draft_overall_pick = from.draft_overall_pick;
    to.draft_round = from.draft_round;
    to.draft_pick = from.draft_pick;
    to.draft_supplemental = from.draft_supplemental;
    to.draft_eligible = from.draft_eligible;
    to.hidden = from.hidden;
    to.stretch_flag_a = from.stretch_flag_a;
    to.stretch_flag_b = from.stretch_flag_b;
    to.draft_league_id = from.draft_league_id;
    to.draft_team_id = from.draft_team_id;
    to.status_extra = from.status_extra;
    to.personal_number_d = from.personal_number_d;
    to.personal_number_e = from.personal_number_e;
    to.free_agent_type = from.free_agent_type;
    to.turned_coach = from.turned_coach;
    to.career_flag_a = from.career_flag_a;
    to.retirement_planned = from.retirement_planned;
    to.hall_of_fame = from.hall_of_fame;
    to.draft_protected = from.draft_protected;
    to.rust = from.rust;
    to.inducted = from.inducted;
    to.local_pop = from.local_pop;
    to.national_pop = from.national_pop;
    to.expectation = from.expectation;
    to.morale = from.morale;
    to.morale_player_performance = from.morale_player_performance;
    to.morale_team_performance = from.morale_team_performance;
    to.morale_team_transactions = from.morale_team_transactions;
    to.morale_player_role = from.morale_player_role;
    to.lock_popularity = from.lock_popularity;
    to.prospect_rank = from.prospect_rank;
    to.free_agent_countdown = from.free_agent_countdown;
    to.bonus_demand = from.bonus_demand;
    to.club().arbitration_offered = from.club().arbitration_offered;
    to.career_extra_f = from.career_extra_f;
    to.competition_level = from.competition_level;
    // The round count belongs with the bonus_offers array copied at the end of this function;
    // copying one without the other would leave them out of step.
    to.club().bonus_offer_rounds = from.club().bonus_offer_rounds;
    to.unsigned_draft_pick = from.unsigned_draft_pick;
    to.refused_to_sign = from.refused_to_sign;
    to.projected_draft_round = from.projected_draft_round;
    to.hall_of_fame_extra = from.hall_of_fame_extra;
    to.position_converted = from.position_converted;
    std::copy(std::begin(from.club().bonus_offers), std::end(from.club().bonus_offers),
              std::begin(to.club().bonus_offers));
}

// The team of the override goes along with its settings, so the copied values stay tied to the
// same strategy_override_team as in the source.
void copy_strategy_overrides(const PLAYER& from, PLAYER& to) {
    to.club().strategy_override_team = from.club().strategy_override_team;
    to.club().strategy_stealing = from.club().strategy_stealing;
    to.club().strategy_running = from.club().strategy_running;
    to.club().strategy_bunt_for_hit = from.club().strategy_bunt_for_hit;
    to.club().strategy_sac_bunt = from.club().strategy_sac_bunt;
    to.club().strategy_hit_run = from.club().strategy_hit_run;
    to.club().strategy_hook_start = from.club().strategy_hook_start;
    to.club().strategy_hook_relief = from.club().strategy_hook_relief;
    to.club().strategy_pitch_count = from.club().strategy_pitch_count;
    to.club().strategy_only_allow_single_inning_saves = from.club().strategy_only_allow_single_inning_saves;
    to.club().strategy_pitch_around = from.club().strategy_pitch_around;
    to.club().strategy_sticky_lineup = from.club().strategy_sticky_lineup;
    to.club().strategy_sticky_position = from.club().strategy_sticky_position;
    to.club().strategy_no_pinch_if_rested = from.club().strategy_no_pinch_if_rested;
    to.club().strategy_never_pinch_hit = from.club().strategy_never_pinch_hit;
    to.club().strategy_defensive_sub = from.club().strategy_defensive_sub;
    to.club().strategy_never_defensive_sub_for = from.club().strategy_never_defensive_sub_for;
    // This one lives on the player itself and not in club(), unlike the rest of the group.
    to.force_start_position = from.force_start_position;
}

}  // namespace

// Builds the clone in a fixed order: prepare the source, copy, set the status, register, compute,
// scout. A null player or a failed allocation returns null before anything has been added to the
// database. The pointer returned is the very object handed to add_player, not a further copy.
PLAYER* DATABASE::clone_player(PLAYER* player) {
    if (player == nullptr) return nullptr;
    // Has to run before the first field is read, so that whatever it brings into the source is
    // there for the copies below. It is also given the source as a non-const pointer, which is why
    // the parameter is not const.
    load_retired_player(player);

    // With std::nothrow a failed allocation yields null where plain new would throw, and that is
    // what gives the next check its purpose.
    auto* clone = new (std::nothrow) PLAYER;
    if (clone == nullptr) return nullptr;
    copy_person_identity(*player, *clone);
    copy_injury_and_fatigue(*player, *clone);
    copy_roster_and_service(*player, *clone);
    // The ratings, like the values below, are assigned as whole objects. A member added to those
    // types follows through their assignment, while the helpers need a new line for each field.
    clone->ratings = player->ratings;
    clone->position = player->position;
    clone->role = player->role;
    clone->position_extra_a = player->position_extra_a;
    clone->position_extra_b = player->position_extra_b;
    clone->values = player->values;
    copy_career_block(*player, *clone);
    copy_strategy_overrides(*player, *clone);
    // The historical id is repeated unchanged, so it does not tell the clone from its source; only
    // the new id does.
    clone->historical_id.copy_from(player->historical_id);
    clone->club().historical_team_id.copy_from(player->club().historical_team_id);
    clone->club().extra_text.copy_from(player->club().extra_text);

    // A free agent on no team; statistics, contracts, history and face empty.
    clone->free_agent = 1;
    // These marks are written and not copied: a source with retired at 1 still gives a clone with
    // 0. They are set ahead of add_player, so the record already has its final status when the
    // database receives it.
    clone->retired = 0;
    clone->deleted = 0;
    clone->team_changed = 1;
    // No copy above touches the id. Registration has to come before the scouting step, which works
    // for the clone under his new id.
    add_player(clone);
    // The values copied earlier were those of the source. This call works on the clone after his
    // status is set and he is registered, and before the association scouts him.
    clone->compute_values(nullptr, nullptr, false, false);

    // The scouting association's report on the new id goes into his grade history, or one is filed and
    // evaluated for him.
    scout_for_association(*this, *clone);
    return clone;
}
