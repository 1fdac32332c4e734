// Stored forms of the batting, pitching and fielding totals.
#include "model/stats/statistics_totals.h"

#include <cstdint>

#include "model/stats/statistics_stored_fields.h"
#include "mytools/number_helpers.h"
#include "zirk/data_io.h"

// --- BATTING_STATS ------------------------------------------------------------

bool BATTING_STATS::serialize(DATA_IO& io) {
    statistics_stored_fields::keys(io, *this);
    statistics_stored_fields::batting_counters(io, *this);
    io(avg);
    io(obp);
    io(slg);
    io(rc);
    io(rc27);
    io(iso);
    io(woba);
    io(ops);
    io(sbp);
    io(ws);
    io(vorp);
    if (!io.ok()) return false;
    if (io.reading()) {
        // The counts that are not stored come back from the stored counters,
        // so a loaded team or history shows its total bases and singles
        // without waiting for the next accumulation.
        // Worked out in 64 bits and held to the field's range: a damaged
        // record must not overflow them.
        const int64_t h64 = h, d64 = d, t64 = t, hr64 = hr;
        ebh = clamp_to_int32(d64 + t64 + hr64);
        s = clamp_to_int32(h64 - d64 - t64 - hr64);
        tb = clamp_to_int32(h64 + d64 + 2 * t64 + 3 * hr64);
        if (pa == 0) pa = clamp_to_int32(int64_t{ab} + bb + hp + sh + sf);
    }
    return true;
}

bool BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

// --- PITCHING_STATS -----------------------------------------------------------

bool PITCHING_STATS::serialize(DATA_IO& io) {
    statistics_stored_fields::pitching_counters(io, *this);
    io(r9);
    io(avg);
    io(obp);
    io(slg);
    io(ops);
    io(h9);
    io(k9);
    io(hr9);
    io(bb9);
    io(cgp);
    io(fip);
    io(qsp);
    io(rsg);
    io(svp);
    io(bsvp);
    io(gfp);
    io(era);
    io(pig);
    io(kbb);
    io(ws);
    io(winp);
    io(whip);
    io(gbfbp);
    io(babip);
    io(vorp);
    // era_plus is not stored.
    return io.ok();
}

bool PITCHING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool PITCHING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

// --- FIELDING_STATS -----------------------------------------------------------

bool FIELDING_STATS::serialize(DATA_IO& io) {
    statistics_stored_fields::fielding_counters(io, *this);
    io(pct);
    io(range);
    io(rtop);
    io(cera);
    io(plays);
    io(plays_base);
    io(zr);
    io(eff);
    io(roe);
    return io.ok();
}

bool FIELDING_STATS::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}

bool FIELDING_STATS::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STATISTICS_RECORD_VERSION);
    return serialize(io);
}
