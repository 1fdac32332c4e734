// LEAGUE_SEASON_SERVICES: what a league's season asks of the database, the teams, the players, the drafts,
// the computer manager and the baseball cards.
//
// The season code (standings, calendars, the All-Star game, the playoffs,
// the schedules) calls these operations of other parts of the game through
// the one installed object. The database installs its own when it is
// created; a test may install another. The morale events, the All-Star
// award and the remaining budget are the teams' and players' own
// operations; the other bodies are
// the stand-ins the season runs with until their owners fill them: they do
// nothing or answer "none".
#pragma once

#include <cstdint>

class DRAFT;
class LEAGUE;
class PLAYER;
class TEAM;

class LEAGUE_SEASON_SERVICES {
public:
    virtual ~LEAGUE_SEASON_SERVICES() = default;

    // --- The database ---------------------------------------------------------------
    // Appends a new team to the loaded world's teams and gives it its id;
    // false (the team not taken) when there is no world to add it to.
    virtual bool add_team(TEAM* team);

    // --- Drafts ----------------------------------------------------------------------
    // Refreshes the draft's pool with the players eligible for it.
    virtual void collect_draft_pool(LEAGUE& league, DRAFT& draft);

    // --- Teams and players -----------------------------------------------------------
    // Applies a morale event (MORALE_TEAM_MISSED_PLAYOFFS ...
    // MORALE_TEAM_CHAMPION) to every player of the team's roster; the players
    // pass it over while morale is off in the world.
    virtual void apply_morale_event_to_roster(TEAM& team, int32_t event);
    // The All-Star selection award of the league (type 9) for the player,
    // with its history line.
    virtual void add_allstar_award(PLAYER& player, LEAGUE& league, int32_t sub_league_index);
    // Renders the player's baseball card of a kind ("all_star", ...).
    virtual void create_bb_card(int32_t year, PLAYER& player, const char* caption, const char* kind);
    // The computer manager sets the team's lineups, batting orders and
    // pitching staff from its active roster.
    virtual void prepare_team_for_game(TEAM& team);
    // Budget minus money spent minus the payroll still due this season.
    virtual int32_t get_remaining_budget(TEAM& team);
};

// The card maker the services' create_bb_card hands each card to (the report layer's); null: no cards.
using BB_CARD_MAKER = void (*)(int32_t year, PLAYER& player, const char* caption, const char* kind);
void install_bb_card_maker(BB_CARD_MAKER maker);

// The installed services; the stand-ins when none are installed.
LEAGUE_SEASON_SERVICES& league_season_services();
// Installs the services (null: the stand-ins). The caller keeps ownership.
void install_league_season_services(LEAGUE_SEASON_SERVICES* services);
