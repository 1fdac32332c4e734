// The statistics totals: batting, pitching and fielding accumulators with their derived figures.
//
// Lines (model/statistics_lines.h) and other totals are summed into a total;
// every addition copies the added record's header, adds the counters, carries
// outs into innings and recomputes every derived figure. Players, teams, team
// histories and league histories hold totals. Construction zeroes every field.
#pragma once

#include <cstdint>

#include "model/stats/statistics_lines.h"
#include "zirk/data_device.h"

class DATA_IO;

// Innings for rates (ERA, WHIP, the per-nine figures, catcher's ERA) count each
// out of the unfinished inning as 0.333 of an inning, not a true third: 8
// innings and 2 outs are 8.666 innings there. The ERA+ weighting and the range
// factor use true thirds.
constexpr double STATS_INNINGS_PER_OUT = 0.333;

// A batting total (188 bytes stored).
class BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    // After reading: `ebh`, `s` and `tb` are recomputed from the counters, and
    // a `pa` of 0 becomes ab + bb + hp + sh + sf. `ops_plus` reads as 0 until
    // OPS+ is computed again.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Recomputes every derived figure from the counters.
    void compute_derived_values();
    // total += line: the line's header is copied, counters and `vorp` added.
    BATTING_STATS& accumulate_basic_batting(const BASIC_BATTING_STATS& line);
    // The same without recomputing the derived figures: they keep their
    // values until compute_derived_values is called.
    void add_basic_batting_counts(const BASIC_BATTING_STATS& line);
    // total += other: the other's header is copied, counters and `vorp`
    // added, `ops_plus` becomes the plate-appearance-weighted mean of both;
    // `ws` stays.
    BATTING_STATS& accumulate_batting(const BATTING_STATS& other);
    // total += one plate appearance, counted by its result code; the header
    // stays.
    BATTING_STATS& add_at_bat(const SHORT_BATTING_STATS& at_bat);
    // Fills `ops_plus` against the league of `league_id` in `year`; 100
    // without league figures (model/statistics_league.h).
    void compute_ops_plus();
    // Merges another season total into this "Career Highs" total. The other's
    // unknown league id is replaced by the world's first league.
    void keep_best_values(BATTING_STATS& other);
    // Writes the "162 Game AVG" line of this career total into result;
    // nothing is written when `g` is below 1.
    void project_to_162_games(BATTING_STATS& result) const;

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int32_t pa = 0;
    int32_t ab = 0;
    int32_t h = 0;
    int32_t k = 0;
    int32_t tb = 0;  // not stored
    int32_t s = 0;   // singles; not stored
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t rbi = 0;
    int32_t r = 0;
    int32_t bb = 0;
    int32_t ibb = 0;
    int32_t hp = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ci = 0;
    int32_t gdp = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t ebh = 0;  // extra-base hits; not stored
    int32_t pitches_seen = 0;
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double rc = 0.0;  // runs created
    double rc27 = 0.0;
    double iso = 0.0;
    double woba = 0.0;
    double ops = 0.0;
    double sbp = 0.0;  // stolen-base percentage, 0..100
    double ws = 0.0;   // carried: stored and merged, never computed
    double vorp = 0.0;
    double ops_plus = 0.0;  // not stored

private:
    // The rates and averages from the counters as they stand (tb and s
    // included); a figure whose divisor is not positive keeps its value.
    void compute_rates();
};

// A pitching total (380 bytes stored).
class PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Recomputes every derived figure from the counters.
    void compute_derived_values();
    // total += line: the line's header is copied, counters and `vorp` added,
    // outs carried.
    PITCHING_STATS& accumulate_basic_pitching(const BASIC_PITCHING_STATS& line);
    // The same without recomputing the derived figures (outs are carried):
    // they keep their values until compute_derived_values is called.
    void add_basic_pitching_counts(const BASIC_PITCHING_STATS& line);
    // The same for a line that holds one out (ipf 1) and nothing else, its header all 0.
    void add_basic_pitching_out();
    // total += other: as above; `era_plus` becomes the innings-weighted mean.
    PITCHING_STATS& accumulate_pitching(const PITCHING_STATS& other);
    // Fills `era_plus` against the league of `league_id` in `year`.
    void compute_era_plus();
    // Merges another season total into this "Career Highs" total.
    void keep_best_values(PITCHING_STATS& other);

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int32_t ab = 0;
    int32_t ip = 0;  // whole innings
    int32_t bf = 0;
    int32_t tb = 0;
    int32_t ha = 0;
    int32_t k = 0;
    int32_t rs = 0;
    int32_t bb = 0;
    int32_t r = 0;
    int32_t er = 0;
    int32_t gb = 0;
    int32_t fb = 0;
    int32_t pi = 0;
    int32_t ipf = 0;  // outs of the unfinished inning, 0..2
    int32_t g = 0;
    int32_t gs = 0;
    int32_t w = 0;
    int32_t l = 0;
    int32_t s = 0;
    int32_t sa = 0;
    int32_t da = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ta = 0;
    int32_t hra = 0;
    int32_t bk = 0;
    int32_t ci = 0;
    int32_t iw = 0;
    int32_t wp = 0;
    int32_t hp = 0;
    int32_t gf = 0;
    int32_t dp = 0;
    int32_t qs = 0;
    int32_t svo = 0;
    int32_t bs = 0;
    int32_t ra = 0;
    int32_t cg = 0;
    int32_t sho = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t hld = 0;
    double r9 = 0.0;  // runners allowed per nine innings
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double ops = 0.0;
    double h9 = 0.0;
    double k9 = 0.0;
    double hr9 = 0.0;
    double bb9 = 0.0;
    double cgp = 0.0;
    double fip = 0.0;
    double qsp = 0.0;
    double winp = 0.0;
    double rsg = 0.0;  // run support per start
    double svp = 0.0;
    double bsvp = 0.0;
    double gfp = 0.0;  // carried: stored and merged, never computed
    double era = 0.0;
    double pig = 0.0;  // pitches per game
    double ws = 0.0;   // carried
    double whip = 0.0;
    double gbfbp = 0.0;
    double kbb = 0.0;
    double babip = 0.0;
    double vorp = 0.0;
    double era_plus = 0.0;  // not stored
};

// A fielding total (130 bytes stored).
class FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // total += line: year, team, league, level, split and position are
    // copied; the line's zone rating is computed and merged, the counters
    // added, outs carried and the derived figures recomputed.
    FIELDING_STATS& add_basic_fielding_stats(const BASIC_FIELDING_STATS& line);
    // total += other, the same way; the other's zone rating is computed anew.
    FIELDING_STATS& add_fielding_stats(const FIELDING_STATS& other);
    // The line as a total of its own, its zone rating computed: what
    // add_basic_fielding_stats merges, made once for a line added to several
    // totals.
    static FIELDING_STATS rated_line(const BASIC_FIELDING_STATS& line);
    // total += a rated line as add_basic_fielding_stats adds it, except that
    // the derived figures are left to compute_derived_values after the last
    // line (the same figures: counters only grow, and a figure whose divisor
    // is not positive keeps its value).
    FIELDING_STATS& add_rated_line_counters(const FIELDING_STATS& rated);
    void compute_derived_values();
    // Sets `zr` and `eff` from `plays`, `plays_base`, `roe` (catchers also
    // `rto`, `sba`, `pb`) against the league's figures for the position and
    // year (model/statistics_league.h).
    void compute_zone_rating();

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t tc = 0;
    int32_t a = 0;
    int32_t po = 0;
    int32_t e = 0;
    int32_t dp = 0;
    int32_t tp = 0;
    int32_t pb = 0;
    int32_t sba = 0;
    int32_t rto = 0;
    int32_t er = 0;
    int32_t ip = 0;
    int32_t ipf = 0;
    int32_t plays = 0;
    int32_t plays_base = 0;
    int32_t roe = 0;
    double pct = 0.0;    // fielding percentage
    double range = 0.0;  // range factor
    double rtop = 0.0;   // share of runners thrown out
    double cera = 0.0;   // catcher's ERA
    double zr = 0.0;     // zone rating
    double eff = 0.0;    // zone efficiency

private:
    // Merges the zone rating of an added record, computed on a scratch total.
    void merge_zone_rating(const FIELDING_STATS& scratch);
    // Adds the counters and carries outs (add_counters also recomputes the derived figures).
    void add_counters_only(const FIELDING_STATS& other);
    void add_counters(const FIELDING_STATS& other);
};
