// A league that grows by two teams: where they go, the teams with their affiliates, the free agents they
// need, the new schedule, and the calendar of the expansion draft.
#pragma once

class DATABASE;
class LEAGUE;

// Two new teams with random identities of the league's nation join the
// sub-league with fewer teams, one in each of its two smallest divisions
// (both in the only one), marked as expansion teams; they get affiliates
// (minor-league schedules made now), the free agents are topped up to
// 30 x (2 + 2 x the league's minor leagues), the league gets a new schedule
// and its expansion draft is set up. False, nothing changed, when the two
// teams cannot be made (no sub-league or division, no identities in the
// nation).
bool expand_league_by_two_teams(DATABASE& database, LEAGUE& league);
// The protection lists fall due tomorrow and the expansion draft the day
// after (a day later when the first-year player draft is that day): the
// league's old events of both kinds are replaced, its special draft becomes
// an expansion draft of 35 rounds in a random order of the expansion teams,
// and its draft log is deleted.
void create_expansion_draft_events(DATABASE& database, LEAGUE& league);
