// The world finishing steps: ballparks, schedules, inaugural drafts, the nations' player pools and the
// teams' owners, run on a new world and when leagues join a running one.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;
class TEAM;

// A ballpark for every active team without one (not the All-Star teams),
// in id order, its classes drawn as the park's offense, wall, size (kept
// from team to team unless drawn again) and capacity; then the climate of
// every park without an August temperature.
void create_random_parks(DATABASE& database);
// A schedule for every league that has no game (marked as newly scheduled).
void create_league_schedules(DATABASE& database);
// The short-season dates of newly scheduled leagues under 140 games, and the
// inaugural draft of every top league that starts with one and has none
// pending: its rounds (teams' organisation size x roster limit, +20 when
// that equals the limit), a random order and its event the next day.
void create_inaugural_draft(DATABASE& database);
// The rounds of the league's inaugural draft: the largest organisation (a club and its filled affiliate
// slots) times the active roster limit (25 without one), 20 more when that equals the limit.
int32_t inaugural_draft_rounds(DATABASE& database, const LEAGUE& league);
// Players for the nations that have no league, up to ten per point of
// baseball quality (three when the pool is exactly full).
void populate_nations(DATABASE& database, bool show_progress);
// An owner for every active top-level team without one.
void create_team_owners(DATABASE& database);
