// PLAYER's stored form: one record of players.dat or retired.dat, every version read, version 28 written.
//
// The record is declared once (serialize) for both directions; the version of
// the DATA_IO selects the fields an older record carries. Fields an older
// record lacks keep their constructor values. Reading then repairs and
// converts what older records need (finish_read).
#include <cinttypes>
#include <cstdio>
#include <initializer_list>

#include "model/player/player.h"
#include "model/player/player_roster_fields.h"
#include "model/player/player_versions.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/world/stored_forms.h"
#include "mytools/error_reports.h"
#include "mytools/random_draws.h"
#include "zirk/data_io.h"

namespace {

// Highest personal number.
constexpr int32_t PERSONAL_NUMBER_MAX = 10000000;

// A batting block without babip: contact, gap, power, eye, strikeouts, hp.
void io_batting_block(DATA_IO& io, BATTING_RATINGS& block) {
    io(block.contact);
    io(block.gap);
    io(block.power);
    io(block.eye);
    io(block.strikeouts);
    io(block.hp);
}

void io_pitching_block(DATA_IO& io, PITCHING_RATINGS& block) {
    io(block.stuff);
    io(block.control);
    io(block.movement);
    io(block.balk);
    io(block.hp);
    io(block.wild_pitch);
}

// The eleven pitches other than the cutter, in pitch order.
void io_pitches_without_cutter(DATA_IO& io, PITCH_RATINGS& pitches) {
    io(pitches.fastball);
    io(pitches.slider);
    io(pitches.curveball);
    io(pitches.screwball);
    io(pitches.forkball);
    io(pitches.changeup);
    io(pitches.sinker);
    io(pitches.splitter);
    io(pitches.knuckleball);
    io(pitches.circlechange);
    io(pitches.knucklecurve);
}

void io_batting_misc(DATA_IO& io, BATTING_RATINGS_MISC& misc) {
    io(misc.bunt);
    io(misc.bunt_for_hit);
    io(misc.hitter_type);
    io(misc.groundball_pct);
}

void io_fielding(DATA_IO& io, FIELDING_RATINGS& fielding) {
    io(fielding.infield_range);
    io(fielding.infield_arm);
    io(fielding.turn_doubleplay);
    io(fielding.outfield_range);
    io(fielding.outfield_arm);
    io(fielding.catcher_arm);
    io(fielding.catcher_ability);
    io(fielding.infield_error);
    io(fielding.outfield_error);
}

void io_running(DATA_IO& io, RUNNING_RATINGS& running) {
    io(running.speed);
    io(running.stealing);
    io(running.baserunning);
}

// Reads count bytes and drops them.
void skip_bytes(DATA_IO& io, int32_t count) {
    uint8_t dropped = 0;
    for (int32_t i = 0; i < count; ++i) io(dropped);
}

// A negative personal number gets a new one, 1..10,000,000.
void repair_personal_number(int32_t& number) {
    if (number >= 0) return;
    number = random_1_to_n(PERSONAL_NUMBER_MAX);
    if (number > PERSONAL_NUMBER_MAX) number = PERSONAL_NUMBER_MAX;
}

template <typename T>
void take_if_zero(T& value, T fallback) {
    if (value == 0) value = fallback;
}

}  // namespace

bool PLAYER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PLAYER_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PLAYER_RECORD_VERSION);
    return serialize(io);
}

bool PLAYER::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_PLAYER, PLAYER_RECORD_VERSION);
    if (!io.in_version(1, PLAYER_RECORD_VERSION)) {
        char data[32];
        std::snprintf(data, sizeof data, "%" PRId32, io.version());
        silent_error_msg("PLAYER::serialize - unknown player record version", data);
        io.fail();
        return false;
    }
    PERSON::serialize(io);
    serialize_status(io);
    // Older records of retired players carry no strategy and no ratings.
    if (!(retired != 0 && io.version() < PLAYER_RETIRED_RATINGS_VERSION)) serialize_ratings(io);
    serialize_values_and_career(io);
    serialize_club_life(io);
    serialize_later_additions(io);
    serialize_lists(io);
    if (io.reading() && io.ok()) finish_read(io.version());
    // Read or written, a retired player keeps no club part that holds nothing, nor empty lists.
    release_blank_club_part();
    release_empty_lists_part();
    return io.ok();
}

// Texts, status, injury, fatigue, roster and contracts.
void PLAYER::serialize_status(DATA_IO& io) {
    io(historical_id);
    io(club().historical_team_id);
    io(status_code);
    io(club().contract_offers.best_contract_offer_id);

    io(injury_is_injured);
    io(injury_dl_left);
    io(injury_left);
    io(injury_id);
    io(prone_overall);
    io(prone_leg);
    io(prone_back);
    io(prone_arm);
    io(injury_career_ending);
    io(injury_dtd_injury);
    io(dtd_injury_effect);

    io(fatigue_extra);
    io(fatigue_played_today);
    io(fatigue_points);
    for (int16_t& pitches : fatigue_pitches) io(pitches);

    player_roster_fields::roster_standing(io, *this);

    // The contract names its player: read back, and written, as his own id whatever the copy in memory holds.
    // A write leaves the copy as it is: what a save does to the world in memory, a world not saved would not.
    if (io.writing()) {
        PLAYER_CONTRACT named = contract;
        named.player_id = id;
        io(named);
    } else {
        io(contract);
    }
    io(club().contract_extension);
    if (io.reading()) contract.player_id = id;
}

// The strategy overrides and the rating blocks.
void PLAYER::serialize_ratings(DATA_IO& io) {
    const int32_t v = io.version();
    RATING_SET& shown = ratings.shown_ratings;
    RATING_SET& truth = ratings.true_ratings;

    player_roster_fields::strategy_overrides(io, club());

    for (RATING_SET* set : {&shown, &truth}) {
        io_batting_block(io, set->batting_ratings_overall);
        io_batting_block(io, set->batting_ratings_vsr);
        io_batting_block(io, set->batting_ratings_vsl);
        io_batting_block(io, set->batting_ratings_talent);
    }
    io_batting_misc(io, shown.batting_ratings_misc);
    io_batting_misc(io, truth.batting_ratings_misc);
    for (RATING_SET* set : {&shown, &truth}) {
        io_pitching_block(io, set->pitching_ratings_overall);
        io_pitching_block(io, set->pitching_ratings_vsr);
        io_pitching_block(io, set->pitching_ratings_vsl);
        io_pitching_block(io, set->pitching_ratings_talent);
    }
    if (io.in_version(PLAYER_PITCH_RATINGS_VERSION)) {
        io_pitches_without_cutter(io, shown.pitching_ratings_pitches);
        io_pitches_without_cutter(io, truth.pitching_ratings_pitches);
        io_pitches_without_cutter(io, shown.pitching_ratings_pitches_talent);
        io_pitches_without_cutter(io, truth.pitching_ratings_pitches_talent);
    }
    if (io.in_version(PLAYER_INITIAL_PITCHES_VERSION))
        io_pitches_without_cutter(io, ratings.initial_talent.pitches);
    if (io.in_version(PLAYER_CUTTER_VERSION)) {
        io(truth.pitching_ratings_pitches.cutter);
        io(truth.pitching_ratings_pitches_talent.cutter);
        io(ratings.initial_talent.pitches.cutter);
        io(shown.pitching_ratings_pitches.cutter);
        io(shown.pitching_ratings_pitches_talent.cutter);
    }

    // Pitching extras; records up to version 7 keep eleven pitch bytes inside
    // them: dropped in the shown set, the true pitch talents in the true set.
    io(shown.pitching_ratings_misc.velocity);
    if (v < PLAYER_PITCH_RATINGS_VERSION) skip_bytes(io, 11);
    io(shown.pitching_ratings_misc.stamina);
    io(shown.pitching_ratings_misc.ground_fly);
    io(shown.pitching_ratings_misc.hold);
    io(truth.pitching_ratings_misc.velocity);
    if (v < PLAYER_PITCH_RATINGS_VERSION)
        io_pitches_without_cutter(io, truth.pitching_ratings_pitches_talent);
    io(truth.pitching_ratings_misc.stamina);
    io(truth.pitching_ratings_misc.ground_fly);
    io(truth.pitching_ratings_misc.hold);

    io_fielding(io, shown.fielding_ratings);
    io_fielding(io, truth.fielding_ratings);
    for (uint8_t& experience : ratings.fielding_experience) io(experience);
    io_running(io, shown.running_ratings);
    io_running(io, truth.running_ratings);
}

// Position, values, draft and career.
void PLAYER::serialize_values_and_career(DATA_IO& io) {
    io(position);
    io(role);
    io(position_extra_a);
    io(position_extra_b);

    io(values.offensive_value);
    io(values.offensive_value_talent);
    io(values.offensive_value_vsl);
    io(values.offensive_value_vsr);
    io(values.leadoff_value_vsl);
    io(values.leadoff_value_vsr);
    io(values.pitching_value);
    io(values.pitching_value_talent);
    io(values.pitching_value_vsl);
    io(values.pitching_value_vsr);
    for (int16_t& value : values.position_values) io(value);
    io(values.overall_value);
    io(values.overall_value_vsl);
    io(values.overall_value_vsr);
    io(values.talent_value);
    io(values.career_value);
    io(values.running_value);
    io(values.stealing_value);
    io(values.season_performance);

    io(college);
    io(draft_year);
    io(draft_round);
    io(draft_pick);
    io(draft_eligible);
    io(draft_league_id);
    io(status_extra);
    io(hidden);
    io(personal_number_d);
    io(personal_number_e);
    io(stretch_flag_a);
    io(stretch_flag_b);
    io(turned_coach);
    io(career_flag_a);
    io(retirement_planned);
    io(free_agent_type);
    io(personal_number_a);
    io(personal_number_b);
    io(draft_team_id);
    io(hall_of_fame);
    io(has_received_arbitration);
    io(was_traded);
    io(roster_extra_a);
    io(rust);
    io(inducted);
    // Records up to version 7 end this part with the true cutter talent.
    if (io.reading() && io.in_version(1, PLAYER_PITCH_RATINGS_VERSION - 1))
        io(ratings.true_ratings.pitching_ratings_pitches_talent.cutter);
}

// Club life, babip, initial talent and the fields after it.
void PLAYER::serialize_club_life(DATA_IO& io) {
    io(values.stats_value);
    io(values.stats_mod);
    io(values.ratings_value);
    io(trade_status);
    io(local_pop);
    io(national_pop);
    io(draft_protected);
    io(club().extra_text);
    io(morale);
    io(morale_player_performance);
    io(morale_team_performance);
    io(morale_team_transactions);
    io(expectation);
    io(morale_player_role);

    for (RATING_SET* set : {&ratings.shown_ratings, &ratings.true_ratings}) {
        io(set->batting_ratings_overall.babip);
        io(set->batting_ratings_vsr.babip);
        io(set->batting_ratings_vsl.babip);
        io(set->batting_ratings_talent.babip);
    }

    io(signing_cooldown_days);
    io(waiver_recall);
    io(lock_popularity);
    io(stats_value_done);
    io(prospect_rank);

    INITIAL_TALENT& initial = ratings.initial_talent;
    io(initial.pitching.stuff);
    io(initial.pitching.control);
    io(initial.pitching.movement);
    io(initial.batting.contact);
    io(initial.batting.gap);
    io(initial.batting.power);
    io(initial.batting.eye);
    io(initial.batting.strikeouts);
    io(initial.batting.babip);

    io(force_start_position);
    io(free_agent_countdown);
    io(bonus_demand);
    if (io.in_version(PLAYER_EXTRA_VERSION)) {
        io(player_extra);
    } else {
        skip_bytes(io, 5);
    }
    io(competition_level);
}

// The fields added over the versions.
void PLAYER::serialize_later_additions(DATA_IO& io) {
    if (io.in_version(PLAYER_SPLIT_RATIOS_VERSION)) {
        SPLIT_RATIOS& ratios = ratings.split_ratios;
        io(ratios.contact);
        io(ratios.gap);
        io(ratios.power);
        io(ratios.babip);
        io(ratios.strikeouts);
        io(ratios.eye);
        io(ratios.stuff);
        io(ratios.movement);
        io(ratios.control);
    }
    if (io.in_version(PLAYER_PITCHING_STATS_VALUE_VERSION)) {
        io(stats_value_pitching_done);
        io(values.stats_value_pitching);
    }
    io(unavailable_for_draft_lists);
    io(suspended);
    io(suspension_games_left);
    io(suspension_count);
    if (io.in_version(PLAYER_ARBITRATION_VERSION)) {
        io(club().arbitration_demand);
        io(club().arbitration_offer);
        io(club().arbitration_offered);
    }
    if (io.in_version(PLAYER_PERSONAL_NUMBER_C_VERSION)) io(personal_number_c);
    if (io.in_version(PLAYER_INJURY_SETBACKS_VERSION)) {
        io(injury_setbacks);
        io(injury_length);
    }
    if (io.in_version(PLAYER_CAREER_EXTRA_VERSION)) io(career_extra_f);
    if (io.in_version(PLAYER_RELIEF_VALUE_VERSION)) {
        io(values.relief_value);
        io(values.relief_value_talent);
    }
    if (io.in_version(PLAYER_PITCHING_RATINGS_VALUE_VERSION)) io(values.pitching_ratings_value);
    if (io.in_version(PLAYER_BONUS_OFFERS_VERSION)) {
        io(club().bonus_offer_rounds);
        for (PLAYER_BONUS_OFFER& offer : club().bonus_offers) {
            io(offer.signing_bonus);
            io(offer.offer_date);
            io(offer.include_major_contract);
            io(offer.offer_answered);
            io(offer.offer_result);
            io(offer.annual_salary);
            io(offer.contract_years);
        }
    }
    if (io.in_version(PLAYER_UNSIGNED_PICK_VERSION)) {
        io(unsigned_draft_pick);
        io(club().bonus_offers[0].offer_pending);
        io(club().bonus_offers[1].offer_pending);
        io(draft_supplemental);
        io(draft_overall_pick);
    }
    if (io.in_version(PLAYER_REFUSED_TO_SIGN_VERSION)) {
        io(refused_to_sign);
        io(club().injury_text);
    }
    if (io.in_version(PLAYER_ROSTER_EXTRA_C_VERSION)) io(roster_extra_c);
    if (io.in_version(PLAYER_PROJECTED_ROUND_VERSION)) io(projected_draft_round);
    if (io.in_version(PLAYER_HALL_OF_FAME_EXTRA_VERSION)) io(hall_of_fame_extra);
    if (io.in_version(PLAYER_PROJECTION_VERSION)) io(projection_id);
    if (io.in_version(PLAYER_WAIVER_CLAIM_VERSION)) io(waiver_claim_flag);
    if (io.in_version(PLAYER_SCHOOL_VERSION)) io(school_id);
    if (io.in_version(PLAYER_POSITION_CONVERTED_VERSION)) io(position_converted);
    if (io.in_version(PLAYER_WAIVERS_CLEARED_VERSION)) io(waivers_cleared);
    // What the next days read of him: the stamina and velocity waiting for an injury to heal, an injury
    // begun today, a recall off waivers today and his release counted by his former club's fans.
    if (io.in_version(PLAYER_DAY_STATE_VERSION)) {
        for (RATING_SET* set : {&ratings.shown_ratings, &ratings.true_ratings}) {
            io(set->pitching_ratings_misc.stamina_after_injury);
            io(set->pitching_ratings_misc.velocity_after_injury);
        }
        io(injured_today);
        io(recalled_from_waivers_today);
        io(departure_counted);
    }
    if (io.in_version(PLAYER_SECONDARY_SPOT_VERSION)) io(secondary_spot_needed);
}

void PLAYER::finish_read(int32_t version) {
    repair_personal_number(personal_number_a);
    repair_personal_number(personal_number_b);

    // An initial talent stored as 0 takes the true potential.
    INITIAL_TALENT& initial = ratings.initial_talent;
    const PITCHING_RATINGS& pitching = ratings.true_ratings.pitching_ratings_talent;
    const BATTING_RATINGS& batting = ratings.true_ratings.batting_ratings_talent;
    take_if_zero(initial.pitching.stuff, pitching.stuff);
    take_if_zero(initial.pitching.control, pitching.control);
    take_if_zero(initial.pitching.movement, pitching.movement);
    take_if_zero(initial.batting.contact, batting.contact);
    take_if_zero(initial.batting.gap, batting.gap);
    take_if_zero(initial.batting.power, batting.power);
    take_if_zero(initial.batting.eye, batting.eye);
    take_if_zero(initial.batting.strikeouts, batting.strikeouts);
    take_if_zero(initial.batting.babip, batting.babip);

    // Records without split ratios get them from their true split ratings.
    if (version < PLAYER_SPLIT_RATIOS_VERSION) {
        store_split_ratios(false);
        apply_split_ratios();
    }

    // Season lines in order: by year, then level and league (fielding: by
    // year, then position, level and league); equal lines keep their order.
    sort_season_lines_by_year(lists_part());

    if (!player_version_keeps_overall_ratings(version)) blend_overall_ratings();
}
