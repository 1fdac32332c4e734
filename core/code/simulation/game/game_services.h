// GAME_SERVICES: what a game being played asks of the players' records, the teams' rosters, the league's
// standings and series, and player generation.
//
// One object serves any number of games. The game calls these operations and
// nothing else of those parts of the program, so a game runs alone in a test
// with the stand-ins below, and a part that arrives later fills its own
// operations here without touching the game:
//   - fatigue, availability, the game-line reports and morale belong to the
//     players' day-to-day records;
//   - the roster lists and the computer's roster repair to the teams;
//   - the race threshold and the playoff series to the league;
//   - the player the lineup finder generates as a last resort to player
//     generation.
// Each operation's body calls the part that owns it where that part exists
// (the players' fatigue, availability, morale and game lines, the teams'
// roster lists and payrolls). The others are stand-ins that work on the
// records as they are: the roster repair, the champion's news and player
// generation report "nothing done" (the starter of a game of the loaded
// world hands in services that generate players).
#pragma once

#include <cstdint>
#include <vector>

#include "model/player/player_fatigue.h"
#include "model/stats/game_bookkeeping.h"

class BASIC_BATTING_STATS;
class INJURY;
class BASIC_FIELDING_STATS;
class BASIC_PITCHING_STATS;
class GAME;
class LEAGUE;
class PLAYER;
class PLAYOFF_FIXTURE;
class SCHEDULED_GAME;
struct STARTER_GRADE_SCALE;
class TEAM;
class TEAM_HISTORY;

// The roster repair modes of the computer.
enum GAME_ROSTER_REPAIR : int32_t {
    ROSTER_REPAIR_FULL = 0,      // too many reserves
    ROSTER_REPAIR_ACTIVE = 1,    // active roster short or over its limit
    ROSTER_REPAIR_PITCHERS = 2,  // no pitcher on the active roster
};

class GAME_SERVICES {
public:
    virtual ~GAME_SERVICES() = default;

    // --- Players and rosters ----------------------------------------------------
    // The player of that id; null when none.
    virtual PLAYER* find_player(int32_t player_id);
    // The team's active roster and its reserve players (roster players not on
    // the active roster), in the order of the team's lists.
    virtual void list_active_roster(TEAM& team, std::vector<PLAYER*>& players);
    virtual void list_reserve_players(TEAM& team, std::vector<PLAYER*>& players);
    // Whether the computer may arrange this team's roster (false for a human
    // team whose manager keeps the roster moves).
    virtual bool computer_handles_roster(const TEAM& team);
    // The computer's roster repair of the team for a game in the league;
    // true when it changed the roster.
    virtual bool repair_roster(TEAM& team, LEAGUE& league, int32_t mode);
    // The computer's arrangement of an affiliate's active roster for a game.
    virtual void arrange_game_roster(TEAM& team);
    // Whether the team has played a game of that type at home in its league
    // (the schedule's played games, looked at from the first).
    virtual bool has_played_home_game(const TEAM& team, int32_t game_type);
    // The season payrolls of the team's players and staff (per-game expenses).
    virtual int32_t get_player_payroll(TEAM& team);
    virtual int32_t get_staff_payroll(TEAM& team);
    // The game's ratings of the player at the positions 1..9 with and without the experience scale, as
    // rate_game_positions gives them from his fielding ratings and experience (slot 0 left as it is). A
    // player's are worked out again only when his fielding ratings or experience have changed since.
    void rate_game_positions(const PLAYER& player, int16_t (&with_experience)[10],
                             int16_t (&without_experience)[10]);
    // Asks the memory for the player's kept position ratings ahead of rate_game_positions (reads his id
    // only).
    void ask_for_position_ratings(const PLAYER& player) const;

    // --- Fatigue, availability and morale ---------------------------------------
    virtual FATIGUE_STATE get_fatigue_state(PLAYER& player, bool force_starter);
    // Not injured beyond day-to-day, a day-to-day effect of at most 20, not
    // suspended and, with check_fatigue, not tired.
    virtual bool is_available(PLAYER& player, bool check_fatigue);
    // The player's morale 1..100 as the game reads it.
    virtual int32_t get_morale(PLAYER& player);
    // A morale event (MORALE_EVENT) of the player.
    virtual void apply_morale_event(PLAYER& player, int32_t event_kind);
    // The stuff value a reliever brings from his repertoire (0: none).
    virtual int32_t compute_relief_stuff(PLAYER& player);
    // The pitcher's starter grade 0..4 measured with a league's scale.
    virtual int32_t get_starter_grade(PLAYER& player, const STARTER_GRADE_SCALE& scale);

    // --- Game lines ---------------------------------------------------------------
    // The player enters the game as a batter or a pitcher (the pitcher's
    // repertoire is built), or takes a field position (the game has set his
    // game position first).
    virtual void enter_game_as_batter(PLAYER& player, const GAME_STATS_CONTEXT& game, bool started);
    virtual void enter_game_as_pitcher(PLAYER& player, const GAME_STATS_CONTEXT& game, bool started);
    virtual void record_fielding_game(PLAYER& player, const GAME_STATS_CONTEXT& game, bool started);
    // What a play adds to the player's lines of the game's kind.
    virtual void add_batting_to_lines(PLAYER& player, const BASIC_BATTING_STATS& increments,
                                      const GAME_STATS_CONTEXT& game, const PLAYER* facing_pitcher);
    virtual void add_pitching_to_lines(PLAYER& player, const BASIC_PITCHING_STATS& increments,
                                       const GAME_STATS_CONTEXT& game, bool batter_left);
    // Pitches on the same lines: seen by the batter from one pitcher (as add_batting_to_lines with
    // pitches_seen of that many), thrown by the pitcher to batters of one side (as add_pitching_to_lines
    // with pi of that many).
    virtual void add_pitch_seen_to_lines(PLAYER& batter, const GAME_STATS_CONTEXT& game,
                                         const PLAYER* facing_pitcher, int32_t pitches);
    virtual void add_pitch_thrown_to_lines(PLAYER& pitcher, const GAME_STATS_CONTEXT& game, bool batter_left,
                                           int32_t pitches);
    // One out recorded by the pitcher on the same lines (as add_pitching_to_lines with ipf 1).
    virtual void add_out_pitched_to_lines(PLAYER& pitcher, const GAME_STATS_CONTEXT& game, bool batter_left);
    // A fielding credit on the player's fielding line of the game and season
    // line of his position (outs carried into innings).
    virtual void add_fielding_to_lines(PLAYER& player, const BASIC_FIELDING_STATS& increments);
    // Outs in the field on the same lines (as add_fielding_to_lines with increments of ipf 1, that many
    // times).
    virtual void add_fielding_outs_to_lines(PLAYER& player, int32_t outs);
    virtual void add_batter_vs_pitcher(PLAYER& batter, int32_t pitcher_id, int32_t result, bool sacrifice);
    // The game is over for the player: his references into this game's lines
    // and his pitch repertoire are let go.
    virtual void leave_game(PLAYER& player);

    // The team's regular-season result on the records of its managers (those
    // of find_manager_histories).
    virtual void add_manager_result(TEAM& team, LEAGUE& league, bool won);
    // The season records (TEAM_HISTORY) of the team's managers that its
    // regular-season games go to, created when missing: for a human-run team
    // the human manager's season with the team and, when the team has no
    // parent, its manager's; for any other team its manager's. A manager who
    // resolves to nobody is left out. Returns how many were filled in (0..2).
    virtual int32_t find_manager_histories(TEAM& team, LEAGUE& league, TEAM_HISTORY* histories[2]);

    // --- News ------------------------------------------------------------------------
    // A player was suspended for the games (with the other player of a brawl,
    // else null): the suspension news and the letters to the human managers
    // of their teams, and for a brawl the storyline of the two.
    virtual void report_suspension(PLAYER& player, PLAYER* other, int32_t games, bool brawl);

    // --- League --------------------------------------------------------------------
    // The winning fraction above which a team of the sub-league is in the race.
    virtual double get_race_threshold(LEAGUE& league, int32_t sub_league_id);
    // The playoff series of the two teams in either order; null when none.
    virtual PLAYOFF_FIXTURE* find_playoff_series(LEAGUE& league, int32_t team_a, int32_t team_b);
    // A playoff game is over: its series counts it and, when the winner has
    // the wins needed, is decided with its unplayed games flagged deleted.
    // False when the two teams have no open series.
    virtual bool record_playoff_result(LEAGUE& league, int32_t winner_id, int32_t loser_id);
    // The league's All-Star game was won by the team.
    virtual void record_allstar_result(LEAGUE& league, int32_t winning_team_id);
    // The league-champion article and storyline of the game that decided the final (the game, when given,
    // for the article's texts).
    virtual void crown_champion(LEAGUE& league, const SCHEDULED_GAME& game, int32_t winner_team_id,
                                const GAME* played);

    // --- The news of a finished game -------------------------------------------------------
    // The outstanding performances and career marks of a finished game: asked
    // with before_streaks set once the game's lines, result and pitchers of
    // record are in, before the players' hitting streaks are updated, and
    // again with it clear afterwards. The game itself writes no news.
    virtual void report_game_feats(GAME& game, bool before_streaks);
    // The news of a notable injury in the game (the player of the team, hurt
    // against the opponent).
    virtual void post_injury_news(PLAYER& player, TEAM& team, TEAM& opponent, GAME& game);
    // An injury of the catalogue of the kind (1 arm, 2 running, 3 contact, 4
    // hit by pitch) covering the days, or a career-ending one; null when none.
    virtual const INJURY* pick_random_injury(int32_t kind, int32_t days, bool career_ending);
    // The texts of an in-game injury already stored in the player (his
    // subject line given): his history line, the team's and the league's
    // injury logs, the human manager's notice and the news.
    virtual void report_in_game_injury(GAME& game, PLAYER& player, const char* subject_line);
    // The lasting damage of a long injury to the player's future ratings.
    virtual void apply_injury_damage(PLAYER& player, bool severe);

    // --- Player generation -------------------------------------------------------------
    // A new player for the position, stored and signed to the team; null when
    // none can be made.
    virtual PLAYER* create_player_for_position(TEAM& team, LEAGUE& league, int32_t position);
    // After the game: the one-game players that filled an incomplete roster leave the team and the world.
    virtual void release_replacement_players(TEAM& team);

private:
    // Per team and game type, the schedule slot of a played home game found before (-1: none yet). A slot
    // answers again only while the game in it still is one; otherwise the schedule is searched anew.
    std::vector<int32_t> home_game_slots_;
    // Per player id, his position ratings last worked out and the key of what they came from: his fielding
    // ratings' nine bytes and the ten experience bytes, then a last byte of 1 (a key of zeros holds nothing).
    struct POSITION_RATINGS_MEMO {
        uint64_t key[3] = {};
        int16_t with_experience[10] = {};
        int16_t without_experience[10] = {};
    };
    std::vector<POSITION_RATINGS_MEMO> position_ratings_;
};

// The services games use when their starter hands them none.
GAME_SERVICES& default_game_services();
