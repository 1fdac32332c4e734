// The runners of scheduled games: a game played from its first pitch to its last without anyone watching,
// a game built for the live game screen, and the day's other games played beside a live one.
//
// The runner resolves what the game plays with from the loaded world (the
// teams, the home team's league and park, the world's settings) and hands it
// to the game, which itself never looks into the database.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "news/game_feat_news.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

class DATABASE;
class SCHEDULED_GAME;

// The game's services in the loaded world: what the game layer cannot reach
// itself (player generation) is done here with the database.
class WORLD_GAME_SERVICES : public GAME_SERVICES {
public:
    // A new professional player for the position, stored in the database and
    // signed to the team's active roster; null when none could be made.
    PLAYER* create_player_for_position(TEAM& team, LEAGUE& league, int32_t position) override;
    // The computer general manager's roster routine for the team's organisation (from its parent team),
    // the disabled list and the active roster set anew; for a short or overfull active roster the
    // organisation's free-agent signings (the league's market listed anew) run first.
    bool repair_roster(TEAM& team, LEAGUE& league, int32_t mode) override;
    // The championship article of the game that decided the final.
    void crown_champion(LEAGUE& league, const SCHEDULED_GAME& game, int32_t winner_team_id,
                        const GAME* played) override;
    // The feat articles of a finished game of the regular season, spring
    // training or the playoffs, and (regular season, before the streaks) the
    // career milestones its players reached in the league.
    void report_game_feats(GAME& game, bool before_streaks) override;
    // The injury article of the game.
    void post_injury_news(PLAYER& player, TEAM& team, TEAM& opponent, GAME& game) override;
    // An injury of the world's catalogue (career-ending ones too).
    const INJURY* pick_random_injury(int32_t kind, int32_t days, bool career_ending) override;
    // The suspension article of an ejection for arguing (the opponent is the
    // club his team plays today) or of a brawl, and the suspension letters.
    void report_suspension(PLAYER& player, PLAYER* other, int32_t games, bool brawl) override;
    // The team's open places filled with one-game replacements (ghost players) for the game.
    void arrange_game_roster(TEAM& team) override;
    // The team's ghost players deleted (a team without ghosts is left alone).
    void release_replacement_players(TEAM& team) override;

private:
    // The room of the last game's list of lines for its feats, taken by the next one.
    std::vector<GAME_FEAT_LINE> feat_lines_;
};

// The services of games of the loaded world.
WORLD_GAME_SERVICES& world_game_services();

// The options and setup of a scheduled game from the loaded world; false
// when a team of the game cannot be found. The designated hitter follows the
// home team's sub-league; the park is the home team's, else the world's
// first park. In a league whose parent league allows incomplete minor-league rosters, the game fills both
// teams' open places with ghost players (they leave again when it finishes) and checks no roster.
bool make_game_setup(DATABASE& database, SCHEDULED_GAME& scheduled, bool unattended, GAME_OPTIONS& options,
                     GAME_SETUP& setup);

// What an unattended game came to: its batters faced and pitches over both sides.
struct UNATTENDED_GAME_COUNTS {
    int64_t plate_appearances = 0;
    int64_t pitches = 0;
};

// Plays the game to its end, finishes it and lets it go. False when it was
// not played (its preparation failed or it could not be built): it stays
// unplayed. With counts, the game's plate appearances and pitches are added to them. With services, the
// game asks them instead of world_game_services() (a caller that plays games outside the schedule).
bool play_game_unattended(SCHEDULED_GAME& scheduled, UNATTENDED_GAME_COUNTS* counts = nullptr,
                          GAME_SERVICES* services = nullptr);

// A prepared game (not started) for the live game screen, every decision of
// a human-run side left to its manager; null when the pre-game checks fail.
std::unique_ptr<GAME> start_live_game(SCHEDULED_GAME& scheduled);

// True when the candidate must not run beside the live game: a human-run
// team plays in it, or one of its teams plays in the live game or in a side
// game already started.
bool is_excluded_side_game(const SCHEDULED_GAME& live, const SCHEDULED_GAME& candidate,
                           const std::vector<GAME*>& side_games);

// Starts the day's other games beside a started live game, caught up to its
// clock when they began earlier.
void start_side_games(GAME& live);
