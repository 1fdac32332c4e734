// The edits of a team's depth charts and seven-day lineups that the team page's drags and boxes make,
// beside the lineup edits of TEAM (team_lineups.cpp holds them all).
#pragma once

#include <cstdint>

class TEAM;

// Drag and drop within depth chart c: the id, found as the source position's depth starter or in one of
// its substitute entries (utility 1, 2, defensive substitute), goes to the target entry (0 depth starter,
// 1 and 2 the utility players, 3 the defensive substitute) and the entry's holder takes the id's place (a
// substitute dropped on the defensive substitute keeps his own entry too). Only the ids move, never the
// starts codes. False, with nothing changed, when the id is in neither place or an argument is outside
// the chart.
bool move_depth_chart_entry(TEAM& team, int32_t c, int32_t target_position, int32_t target_entry,
                            int32_t source_position, int32_t player_id);

// The edits of lineup c on the day's seven-day lineup (day 0 Sunday .. 6 Saturday), played with the
// day's DH flag and against the day's starter hand; removing also clears the day's starting pitcher when
// he is that id. A day, spot or position outside the charts changes nothing (false).
void remove_from_day_lineup(TEAM& team, int32_t day, int32_t player_id);
bool set_day_lineup_spot(TEAM& team, int32_t day, int32_t player_id, int32_t spot);
bool swap_day_lineup_spots(TEAM& team, int32_t day, int32_t player_id, int32_t spot);
bool set_day_lineup_position(TEAM& team, int32_t day, int32_t position, int32_t player_id);
