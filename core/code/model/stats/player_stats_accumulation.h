// Summing expected season lines into statistics totals (the accumulation of lines and totals is PLAYER's and the totals' own).
//
// The totals' own operations (model/statistics_totals.h) and PLAYER's static
// accumulate_* operations sum lines and totals; the two here add the line
// that a rating block is expected to produce.
#pragma once

struct batting_line;
struct pitching_line;
class BATTING_STATS;
class PITCHING_STATS;

// total += the line's plate appearances, at bats, hits, doubles, triples,
// home runs, walks, strikeouts and hit by pitch, each rounded half away from
// zero; the header stays; then singles, total bases and extra-base hits and
// the averages, on-base and slugging figures (the stolen-base share stays).
BATTING_STATS& add_expected_line(const batting_line& line, BATTING_STATS& total);

// total += the line: whole innings and the rounded fraction as outs (carried
// at 3), the rounded at bats, hits, strikeouts, batters faced, walks, home
// runs, balks, wild pitches and hit batsmen, and the earned runs the line's
// `era` gives over its innings (truncated toward zero); the header stays;
// then the derived figures except the per-start ones.
PITCHING_STATS& add_expected_line(const pitching_line& line, PITCHING_STATS& total);
