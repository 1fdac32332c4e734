// The scouting report's stored form in its format versions.
#include "model/scouting/scouting_report.h"

#include "model/world/stored_forms.h"
#include "zirk/data_io.h"

namespace {

// Pitch indexes of the stored pitch runs: fastball .. knuckleball, then
// circlechange and knucklecurve; the cutter is stored on its own.
constexpr int32_t PITCH_CUTTER = 9;

// Contact, gap, power, eye, strikeouts, hp (babip is not stored).
void serialize_batting(DATA_IO& io, SCOUTED_BATTING& block) {
    io(block.contact);
    io(block.gap);
    io(block.power);
    io(block.eye);
    io(block.strikeouts);
    io(block.hp);
}

// Stuff, control, movement, balk, hp and, unless left out, wild_pitch.
void serialize_pitching(DATA_IO& io, SCOUTED_PITCHING& block, bool with_wild_pitch) {
    io(block.stuff);
    io(block.control);
    io(block.movement);
    io(block.balk);
    io(block.hp);
    if (with_wild_pitch) io(block.wild_pitch);
}

// Eleven pitches: fastball .. knuckleball, circlechange, knucklecurve.
void serialize_pitch_run(DATA_IO& io, uint8_t (&pitches)[SCOUTED_PITCH_COUNT]) {
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        if (i != PITCH_CUTTER) io(pitches[i]);
    }
}

void clear_pitch_run(uint8_t (&pitches)[SCOUTED_PITCH_COUNT]) {
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        if (i != PITCH_CUTTER) pitches[i] = 0;
    }
}

}  // namespace

bool SCOUTING_REPORT::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_SCOUTING_REPORT, SCOUTING_REPORT_FORMAT_VERSION);
    const int32_t world_file_version = io.version_of(RECORD_KIND_WORLD, WORLD_RECORD_VERSION);
    io(slot_index);
    io(player_id);
    io(scout_id);
    io(quick_scouted);
    io(reserved);
    if (!io.ok() || !io(date)) return false;
    io(deleted);
    io(league_id);
    io(graded_position);
    io(current_grade);
    io(current_grade_own_league);
    io(potential_grade);

    SCOUTED_RATINGS& r = ratings;
    for (SCOUTED_BATTING& block : r.batting) serialize_batting(io, block);
    io(r.bunt);
    io(r.bunt_for_hit);
    io(r.hitter_type);
    io(r.groundball_pct);
    serialize_pitching(io, r.pitching[SCOUTED_SPLIT_OVERALL], true);
    serialize_pitching(io, r.pitching[SCOUTED_SPLIT_VS_RIGHT], true);
    serialize_pitching(io, r.pitching[SCOUTED_SPLIT_VS_LEFT], true);
    serialize_pitching(io, r.pitching[SCOUTED_SPLIT_TALENT], false);
    io(r.stamina);
    io(r.infield_range);
    io(r.infield_arm);
    io(r.turn_doubleplay);
    io(r.outfield_range);
    io(r.outfield_arm);
    io(r.catcher_arm);
    io(r.catcher_ability);
    io(r.infield_error);
    io(r.outfield_error);
    io(r.speed);
    io(r.stealing);
    io(r.baserunning);

    const bool counted = io.writing() || world_file_version >= SCOUTING_REPORT_COUNTED_WORLD_VERSION;
    if (counted) {
        io(times_scouted);
        io(team_id);
    } else {
        times_scouted = 0;
        team_id = 0;
    }
    // A form without the pitches reads them as 0; writing one leaves the report as it is.
    if (counted && io.in_version(SCOUTING_REPORT_PITCHES_VERSION)) {
        serialize_pitch_run(io, r.pitches);
        serialize_pitch_run(io, r.pitch_talents);
    } else if (io.reading()) {
        clear_pitch_run(r.pitches);
        clear_pitch_run(r.pitch_talents);
    }
    if (counted && io.in_version(SCOUTING_REPORT_CUTTER_VERSION)) {
        io(r.pitches[PITCH_CUTTER]);
        io(r.pitch_talents[PITCH_CUTTER]);
        io(r.velocity);
    } else if (io.reading()) {
        r.pitches[PITCH_CUTTER] = 0;
        r.pitch_talents[PITCH_CUTTER] = 0;
        r.velocity = 0;
    }
    return io.ok();
}

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, SCOUTING_REPORT_FORMAT_VERSION);
    return serialize(io);
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, SCOUTING_REPORT_FORMAT_VERSION);
    return serialize(io);
}
