// The import of projected season statistics: four comma-separated files in "$MYCUSTDATA/stats" turn the
// projected lines of existing players into their running, fielding, batting and pitching ratings.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class PLAYER;
struct BATTING_RATINGS;

// The files, in the order they are read, and the message the progress dialog shows while each is read.
struct PROJECTION_FILE {
    const char* name;
    const char* message;
};
inline constexpr PROJECTION_FILE PROJECTION_FILES[4] = {
    {"pitching2010.csv", "Reading Pitching"},
    {"pitching2010chone.csv", "Reading Pitching Chone"},
    {"batting2010.csv", "Reading Batting"},
    {"batting2010chone.csv", "Reading Batting Chone"},
};

// Reads the four files whole, then gives every player a main line names (by historical id, else by first
// and last name) the ratings his projection gives: every batting line in file order, then every pitching
// line. A line whose first character is "/" is a comment; a main line that names no player is passed
// over; a second-file line belongs to the main line of the same projection id. False, no player changed,
// when the stats folder cannot be had (with an error box), a file cannot be opened, the world has no league,
// or a line that is used lacks a column the import reads or holds text where a number belongs (why names
// the file, line and column). Changes the players in memory only.
bool import_projections(DATABASE& database, std::string* why = nullptr);

// His fielding ratings, position experience and (unless he is a pitcher) main position from his fielding
// lines of 2009 and the projection's fielding score; nothing changes without such a line.
void derive_fielding_ratings(PLAYER& player, int32_t score);

// The batting potential of a player of the age whose overall batting ratings were just set from his
// projection: from 27 on the overall ratings themselves; younger, each of BABIP, avoiding strikeouts,
// power, gap and eye that is below its overall rating becomes the overall rating raised by a share per
// year below 27 (an 8-bit rating at most 255); contact and hit by pitch stay.
void raise_projected_batting_potential(BATTING_RATINGS& potential, const BATTING_RATINGS& overall,
                                       int32_t age);

// The speed and stealing that the projected running gives: g is the steal attempts per 140 times on first
// base, share the share of attempts that succeed.
int32_t projected_speed(int32_t g);
int32_t projected_stealing(int32_t g, double share);
