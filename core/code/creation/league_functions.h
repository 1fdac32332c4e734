// The commissioner's one-shot functions on a league or the whole world: the inaugural draft from released
// rosters, the control of the clubs, erasing service time, career statistics and history.
#pragma once

#include <cstdint>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;

// Releases every player of the league's organisations into its draft pool and schedules its inaugural
// draft for today: the free agents of the league (or of none, or of its feeder leagues) become eligible,
// pitchers take the starter's or reliever's role their grade gives, the rounds follow the largest
// organisation (inaugural_draft_rounds), the pick order is drawn at random and the pool is collected
// (unless the league drafts with fixed budgets).
void schedule_inaugural_draft_now(DATABASE& database, LEAGUE& league);

// Every club of the league (and every affiliate slot's club with allowed) may or may not make computer
// roster moves.
void set_ai_roster_changes(DATABASE& database, const LEAGUE& league, bool allowed);

// The manager takes the GM spot of every club of the league; another human manager running one is fired.
void take_control_of_league(DATABASE& database, const LEAGUE& league, HUMAN_MANAGER& manager);

// Every club of the world returns to the computer and every human manager leaves his club.
void return_all_teams_to_computer(DATABASE& database);

// Every active player's service time, options and experience become 0.
void erase_service_time(DATABASE& database);

// Every player's batting, pitching and fielding lines of the league (0: of every league) are dropped.
void erase_career_stats(DATABASE& database, int32_t league_id);

// The history of the world: every player's statistics lines, draft year, round and pick and his history
// log, the history records of coaches, human managers and clubs, and the leagues' season records,
// accomplishments and history notes.
void erase_world_history(DATABASE& database);

// The kinds of team picture files the reset makes anew (the OK codes of their questions).
enum TEAM_PICTURE_KIND : int32_t {
    TEAM_PICTURE_LOGO = 5101,
    TEAM_PICTURE_CAP_LOGO = 5102,
    TEAM_PICTURE_JERSEY_LOGO = 5103,
    TEAM_PICTURE_CAP_TEXTURE = 5104,
    TEAM_PICTURE_JERSEY_TEXTURE = 5105,
};
// Deletes the kind's file of every team of the database (one progress step each; a file that cannot be
// deleted is told in an error box naming it, and the team is still served) and makes it anew: a logo
// loses its scaled copies and is found again or composed; a cap or jersey logo is found again from the
// custom pictures; a texture's composed picture is forgotten, to be composed when next needed. Any other
// code does nothing.
void reset_all_team_pictures(DATABASE& database, int32_t kind);

// The developer's move of a preset world from its 2009 season into 2010, centred on the league with id
// 100: the date 3 April 2010, every league in its preseason of 2010 with its dates in 2010, the 2009 events
// moved to 2010 (their names too) and older ones done, a player younger than 16 born again (the world's year
// less his experience less 21) and a uniform number 0 drawn from 1 to 50; every player's offers voided, one
// without a club a free agent without contracts, a free agent of no use to that league removed, a missing
// personality drawn; the top leagues' prospects ranked; five passes of the computer's roster routine and of
// staff completion (owners, the empty staff places filled, the disabled lists, waiver states and average
// ratings); every player content and scouted again; most unemployed coaches removed. False, nothing changed,
// without that league.
bool adjust_world_to_season(DATABASE& database);
