// Stored forms of the statistics lines and the summing of one line into another.
#include "model/stats/statistics_lines.h"

#include "model/stats/statistics_stored_fields.h"
#include "zirk/data_io.h"

// --- SHORT_BATTING_STATS ----------------------------------------------------

bool SHORT_BATTING_STATS::serialize(DATA_IO& io) {
    // Reading and writing both run this one sequence, and the mode of `io` sets the direction. The
    // order of the calls is therefore the record layout, and moving one changes how existing
    // records are read. Two 4-byte ids, a 2-byte team id and sixteen single bytes make the 26
    // stored bytes.
    io(game_id);
    io(opponent_player_id);
    io(team_id);
    io(sac);
    io(spot);
    io(balls);
    io(strikes);
    io(result);
    io(base1);
    io(base2);
    io(base3);
    io(close);
    io(pinch);
    io(inning);
    io(outs);
    io(sb);
    io(cs);
    io(rbi);
    io(r);
    // batter_id is not stored.
    return io.ok();
}

// Values go straight into the members and nothing here restores the old ones, so after a false
// result the object must not be taken as a complete record.
bool SHORT_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

// Not const, because `serialize` also serves reading and needs writable fields.
bool SHORT_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

// --- INDIVIDUAL_BATTING_STATS -------------------------------------------------

bool INDIVIDUAL_BATTING_STATS::serialize(DATA_IO& io) {
    io(opponent_id);
    io(ab);
    io(h);
    io(hr);
    return io.ok();
}

bool INDIVIDUAL_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool INDIVIDUAL_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

// --- BASIC_BATTING_STATS ------------------------------------------------------

bool BASIC_BATTING_STATS::serialize(DATA_IO& io) {
    statistics_stored_fields::keys(io, *this);
    // A batting total has no position, so this byte sits between the two runs that both forms
    // share.
    io(position);
    statistics_stored_fields::batting_counters(io, *this);
    io(vorp);
    // Leaves before the derivation below, so `pa` is not worked out from a record that failed
    // partway.
    if (!io.ok()) return false;
    // Only a reader fills in `pa`; a writer stores the 0 as it stands. With ab 3, bb 1, sf 1 and
    // the rest 0, `pa` becomes 5, while an empty line stays at 0.
    if (io.reading() && pa == 0) pa = static_cast<int16_t>(ab + bb + sh + sf + hp + ci);
    return true;
}

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

BASIC_BATTING_STATS& BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS& other) {
    ab += other.ab;
    h += other.h;
    k += other.k;
    pa += other.pa;
    pitches_seen += other.pitches_seen;
    r += other.r;
    rbi += other.rbi;
    bb += other.bb;
    sb += other.sb;
    g += other.g;
    gs += other.gs;
    // From here to `ci` the counters are 8 bits wide, so each sum has to stay within 255: 250 + 10
    // would be kept as 4.
    d += other.d;
    t += other.t;
    hr += other.hr;
    cs += other.cs;
    ibb += other.ibb;
    gdp += other.gdp;
    sh += other.sh;
    sf += other.sf;
    hp += other.hp;
    ci += other.ci;
    vorp += other.vorp;
    return *this;
}

// --- BASIC_PITCHING_STATS -----------------------------------------------------

bool BASIC_PITCHING_STATS::serialize(DATA_IO& io) {
    // This helper stores the keys itself, unlike the batting one; a separate call to `keys` would
    // put them in the record twice.
    statistics_stored_fields::pitching_counters(io, *this);
    io(vorp);
    return io.ok();
}

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

BASIC_PITCHING_STATS& BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS& other) {
    ip += other.ip;
    ab += other.ab;
    tb += other.tb;
    ha += other.ha;
    k += other.k;
    bf += other.bf;
    rs += other.rs;
    bb += other.bb;
    r += other.r;
    er += other.er;
    gb += other.gb;
    fb += other.fb;
    pi += other.pi;
    // May pass 2 for the moment; the loop at the end restores the 0..2 range.
    ipf += other.ipf;
    g += other.g;
    gs += other.gs;
    w += other.w;
    l += other.l;
    s += other.s;
    sa += other.sa;
    da += other.da;
    sh += other.sh;
    sf += other.sf;
    ta += other.ta;
    hra += other.hra;
    bk += other.bk;
    ci += other.ci;
    iw += other.iw;
    wp += other.wp;
    hp += other.hp;
    gf += other.gf;
    dp += other.dp;
    qs += other.qs;
    svo += other.svo;
    bs += other.bs;
    ra += other.ra;
    cg += other.cg;
    sho += other.sho;
    sb += other.sb;
    cs += other.cs;
    hld += other.hld;
    vorp += other.vorp;
    // Outs carry: each full 3 outs become an inning (a loop, so a line that
    // arrived with more than 2 outs is carried in full too).
    while (ipf >= STATS_OUTS_PER_INNING) {
        // 5 innings 2 outs plus 1 inning 2 outs arrive here as ip 6, ipf 4; one pass leaves ip 7,
        // ipf 1.
        ++ip;
        ipf -= STATS_OUTS_PER_INNING;
    }
    return *this;
}

// --- BASIC_FIELDING_STATS -----------------------------------------------------

bool BASIC_FIELDING_STATS::serialize(DATA_IO& io) {
    statistics_stored_fields::fielding_counters(io, *this);
    // The zone counters stay outside the shared run because a fielding total stores derived
    // figures between `er` and `plays`, and again before `roe`.
    io(plays);
    io(plays_base);
    io(roe);
    return io.ok();
}

bool BASIC_FIELDING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}
