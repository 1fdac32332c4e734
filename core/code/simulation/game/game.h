// GAME: one baseball game being played pitch by pitch, from its options to its final out.
//
// A game is built for one SCHEDULED_GAME from its GAME_OPTIONS and the records
// its starter hands it (the two teams, the league, the park, the world's
// settings, the services and the presentation): it never looks anything up
// in the loaded database, so a test builds and plays one alone. Its life:
// built -> prepare_game (rosters checked, starters and lineups chosen) ->
// start_game -> play_next_step until game_over -> finish_game -> deleted.
//
// The players taking part live in one compact per-game array (GAME_PLAYER),
// cleared in one pass when the game is built; the game refers to them by
// their index in it (batter, pitcher, runners, the pitcher a runner is
// charged to). Nothing is allocated per pitch: the pitches of a plate
// appearance go to a pool reserved when the game is built, and nothing is
// formatted or written unless the presentation asks.
//
// The code is split by topic: game.cpp (building, the small queries),
// game_pregame.cpp, game_lineups.cpp, game_steps.cpp, game_plate_appearance.cpp,
// game_pitches.cpp, game_process_play.cpp, batted_ball.cpp, fielding.cpp,
// base_running.cpp, game_credits.cpp, game_finish.cpp, the play resolvers
// (play_steps.cpp, ground_outs.cpp, fly_outs_walks.cpp, hits.cpp,
// strikeouts.cpp), the computer manager (pitching_changes.cpp,
// play_calls.cpp, substitutions.cpp), defense_influence.cpp, bunts.cpp, foul_balls.cpp, weather.cpp, runner_events.cpp, in_game_injuries.cpp, post_game.cpp,
// single_game_records.cpp, crowd.cpp, ball_position.cpp and bullpen_warmup.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "model/player/expected_stats.h"
#include "model/player/starter_grade.h"
#include "model/stats/game_bookkeeping.h"
#include "model/stats/simulation_tallies.h"
#include "model/stats/statistics_lines.h"
#include "model/world/park.h"
#include "model/team/strategy_settings.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game_codes.h"
#include "zirk/calendar_date.h"
#include "zirk/zirk_string.h"

class BATTING_STATS;
class FIELDING_STATS;
class GAME_PRESENTATION;
class PITCHING_STATS;
class GAME_SERVICES;
class INJURY;
class LEAGUE;
struct GAME_RECORD_OFFER;
struct LEAGUE_LEVEL_TOTALS;
struct OUTCOME_TERMS_TALLY;
class PLAYER;
class SCHEDULED_GAME;
class TEAM;

constexpr int32_t GAME_SIDES = 2;
constexpr int32_t GAME_LINEUP_SLOTS = 9;
constexpr int32_t GAME_FIELD_POSITIONS = 11;  // 0 unused, 1 pitcher .. 10 designated hitter
constexpr int32_t GAME_POSITIONS_PLAYED = 10;
constexpr int32_t GAME_RECENT_OUTCOMES = 10;
// Reasons kept of a player's moves when the defence is reordered.
constexpr int32_t GAME_REORDER_REASONS = 4;
// Players hurt on one play whose side still has to replace them.
constexpr int32_t GAME_PENDING_REMOVALS = 8;
// Pitches of one plate appearance kept without growing the pool.
constexpr int32_t GAME_PITCH_POOL = 64;
// The batted ball's location is drawn, not forced.
constexpr int32_t NO_FORCED_LOCATION = -1;
// No player: the index value of an empty base, no batter, no pitcher.
constexpr int16_t NO_GAME_PLAYER = -1;
// The bullpen's warm-up levels as the manager sees them: "Cold" below WARMUP_WARMING_LEVEL, "Warming up" below
// WARMUP_READY_LEVEL, then "Ready" (a pitcher who is ready may come in under the warm-up rule).
constexpr uint8_t WARMUP_WARMING_LEVEL = 5;
constexpr uint8_t WARMUP_READY_LEVEL = 15;
// What keeps a pitcher from the mound (GAME::pitching_change_bar).
enum PITCHING_CHANGE_BAR : int32_t {
    PITCHING_CHANGE_ALLOWED = 0,
    PITCHING_CHANGE_FACE_A_BATTER = 1,  // the pitcher on the mound has not faced a batter yet
    PITCHING_CHANGE_NOT_WARMED_UP = 2,  // under the warm-up rule the reliever is not ready
};

// The input of a game: who decides what for each side (0 away, 1 home), and the rules.
struct GAME_OPTIONS {
    uint8_t human_lineup[GAME_SIDES] = {};
    uint8_t human_offense_calls[GAME_SIDES] = {};
    uint8_t human_alignment[GAME_SIDES] = {};
    uint8_t human_defense_calls[GAME_SIDES] = {};
    uint8_t human_substitutions[GAME_SIDES] = {};
    uint8_t human_baserunning[GAME_SIDES] = {};
    uint8_t use_dh = 0;
    uint8_t unattended = 1;
    uint8_t bullpen_warmup = 0;
    int32_t park_id = 0;
};

// What the starter of a game hands it besides the options: the records it
// plays with and the world's settings it reads.
struct GAME_SETUP {
    SCHEDULED_GAME* scheduled_game = nullptr;
    TEAM* away_team = nullptr;
    TEAM* home_team = nullptr;
    // The home team's league; a game without one fails its preparation.
    LEAGUE* league = nullptr;
    // The ballpark; null plays in a neutral default park the game keeps.
    PARK* park = nullptr;
    // The world's date and the settings the game reads.
    CALENDAR_DATE today;
    int32_t injury_setting = 0;           // -2 .. 2
    uint8_t injuries_enabled = 1;         // players get hurt during games
    uint8_t development_disabled = 0;     // the world's player development is off (no lasting damage)
    int32_t talent_change_randomness = 100;  // 1..200, the world's setting
    uint8_t morale_enabled = 1;           // the morale system is on
    uint8_t suspensions_enabled = 1;      // ejections carry suspensions
    int32_t position_player_fatigue = 2;  // weight of a fielder's innings in his fatigue
    int32_t game_log_setting = 4;         // which games keep a game log (0..4, other: none)
    int32_t replay_setting = 5;           // which followed games record a replay (0..4, other: none)
    // The world's "Save Box Scores from...": 0 all leagues, 1 human leagues, 2 human
    // organisations, 3 human teams, 4 all major leagues, 5 none.
    int32_t box_score_setting = 4;
    // The league needs a human: the active manager, not on vacation, runs one of its teams.
    uint8_t league_needs_human = 0;
    // Which games of the current human manager are detailed (0 all, 1 his
    // league, 2 his organisation, 3 his teams, 4 top leagues); an in-memory
    // setting until the manager's page keeps it.
    int32_t follow_setting = 3;
    uint8_t finances_enabled = 1;  // the world's finance options: staff costs are booked per game
    uint8_t keep_play_calls = 0;   // the user's preference
    uint8_t sound_on = 0;
    // The computer arranges the rosters of the home league's affiliates (its parent's setting).
    uint8_t arrange_affiliate_rosters = 0;
    // The league has a parent league that lets its sides play unchecked.
    uint8_t parent_allows_any_roster = 0;
    // A human-run team plays in the game's league; the parent organisation of
    // the away or the home team is human-run (for the detail and log settings).
    uint8_t human_team_in_league = 0;
    uint8_t parent_human[2] = {};
    // The league has affiliated leagues (no reserve-roster check then).
    uint8_t league_has_affiliates = 0;
    // The league's rate modes that its record does not keep yet: the fixed
    // rates of a league-average player with an era level, and the cap on
    // pitchers' home runs. Off until the league keeps them.
    uint8_t fixed_rates_mode = 0;
    int32_t era_level = 0;
    uint8_t home_run_cap = 0;
    GAME_SERVICES* services = nullptr;          // null: default_game_services()
    GAME_PRESENTATION* presentation = nullptr;  // null: silent_game_presentation()
    // The database's tallies of the simulated events; null: the game keeps its own.
    SIMULATION_TALLIES* tallies = nullptr;
};

// The third rate of each odds-ratio draw of a plate appearance, the rate
// batter and pitcher are measured against (the league's own rates), and the
// shifts of the batter's and the pitcher's rates of each draw (indexed by the
// league's OUTCOME_TERM). A league-average batter facing a league-average pitcher
// draws the league's own rates: where the league's average ratings are
// known, every batter's and pitcher's rate is moved by how far the league's
// average batter and pitcher lie from those rates, so that the league's totals
// set its rates whatever scale its players' ratings keep, and a player keeps
// his distance from the league's average in each rate. The rates drawn are
// those that give the league's totals over the plate appearances its games
// end, sacrifices and the plate appearances a call decides included.
constexpr int32_t OUTCOME_REFERENCE_TERMS = 7;
struct OUTCOME_REFERENCE {
    double walk = 0.0;          // per plate appearance
    double hit_by_pitch = 0.0;  // per plate appearance
    double strikeout = 0.0;     // per at bat
    double home_run = 0.0;      // per at bat
    double babip = 0.0;         // hits per ball in play
    double doubles = 0.0;       // per hit
    double triples = 0.0;       // per hit
    double batter_shift[OUTCOME_REFERENCE_TERMS] = {};
    double pitcher_shift[OUTCOME_REFERENCE_TERMS] = {};
    // The plate appearances add their draws' terms to the league's tally.
    uint8_t tallied = 0;
};

// The terms of the plate appearance's last outcome draw, before the league's
// shift: the league's tally takes them when the plate appearance ends, unless
// a call ended it. A draw the plate appearance redrew, or a plate appearance
// whose outcome no draw decided, leaves none.
struct DRAWN_OUTCOME_TERMS {
    double batter[OUTCOME_REFERENCE_TERMS] = {};
    double pitcher[OUTCOME_REFERENCE_TERMS] = {};
    // The chances of a double and of a triple (0..1) the draw gave, when it
    // went on to draw the kind of a hit.
    double double_chance = 0.0;
    double triple_chance = 0.0;
    uint8_t drawn = 0;
    uint8_t kind_drawn = 0;
    // The draw went on to draw the hit of a ball in play (1), and gave one (2).
    uint8_t hit_drawn = 0;
    // The draw gave a home run.
    uint8_t home_run_drawn = 0;
};

// One pitch. A new pitch is a fastball in the middle of the zone.
// A run scored that is still unearned: the bases later batters must gain before it counts as earned, and the
// pitcher and split it was charged to when it scored (the runner may come round again and reach against
// another pitcher; the next batter may stand on the other side).
struct UNEARNED_RUN {
    int16_t runner = 0;
    int16_t pitcher = 0;
    int16_t bases_to_earn = 0;
    bool batter_left = false;  // the split it was booked on: the side the batter stood on as it scored
};

struct PITCH {
    int32_t pitch_type = 1;  // PITCH_TYPE 1..12
    int32_t zone_x = 3;      // 0..6
    int32_t zone_y = 4;      // 0..7
    int32_t loc_x = 0;
    int32_t loc_y = 0;
    uint8_t speed = 0;  // miles per hour
    uint8_t is_strike = 0;
    int32_t result = PITCH_BALL;
};

// The expected line a player's working ratings gave when he last batted (or
// pitched) in this game, with everything it was computed from packed in a
// key: the same inputs give the line again without computing it. A key of 0
// holds nothing.
struct EXPECTED_BATTING_MEMO {
    uint64_t key = 0;          // the working ratings' eight bytes
    uint16_t speed = 0;        // his true running speed + 1
    uint8_t babip_after = 0;   // the working babip after it (set when it was 0)
    batting_line line;
};

struct EXPECTED_PITCHING_MEMO {
    // The working ratings' six bytes, the ground-ball tendency, and a byte of
    // a knuckleball without a fastball (1), a left hand (2) and 128.
    uint64_t key = 0;
    int16_t height = 0;
    double league_babip = 0.0;
    pitching_line line;
};

// One player taking part in the game: his in-game block and the game's own
// copy of his lines of this game.
struct GAME_PLAYER {
    PLAYER* player = nullptr;
    int8_t side = 0;
    uint8_t is_pitcher = 0;  // his position is 1
    uint8_t game_position = 0;
    uint8_t positions_played[GAME_POSITIONS_PLAYED] = {};
    uint8_t used_in_game = 0;
    uint8_t started_game = 0;
    uint8_t announced = 0;   // introduced in the commentary
    uint8_t logged_in = 0;   // introduced in the game log
    uint8_t tired = 0;       // tired at the start
    uint8_t reached_on_error = 0;
    uint8_t save_situation = 0;
    uint8_t hold_situation = 0;
    uint8_t injured_in_game = 0;
    uint8_t ejected = 0;
    uint8_t entered_as_closer = 0;
    uint8_t warmed_up = 0;
    uint8_t warming_up = 0;    // asked to warm up in the bullpen
    uint8_t warmup_level = 0;  // 0..20; ready above 16
    uint8_t starter_grade = 0;  // 0..4
    // The members added below sit in what would be padding: a block of 688 bytes is indexed with one
    // multiplication, a larger one such as 704 with a slower series of shifts and adds.
    uint8_t starter_graded = 0;  // starter_grade worked out (GAME::starter_grade_of)
    int8_t order_slot = -1;     // batting-order slot 0..8; -1 none
    // How he came in as a substitute: the side's count of substitutions then,
    // his position (1..12), the inning and the player he followed in the slot.
    int16_t substitution_number = 0;
    uint8_t position_entered = 0;
    // His chance of getting hurt pitching while within his pitches (pitching_injury_chance), kept with the
    // inputs that can change during the game (started, injured, a small staff) it was worked out from;
    // 0 = none kept.
    uint8_t pitching_injury_key = 0;
    int16_t inning_entered = 0;
    int16_t replaced_player = NO_GAME_PLAYER;
    // Moved when the defence was last reordered, with the reasons (1..8) of his moves.
    uint8_t reordered = 0;
    uint8_t reorder_count = 0;
    uint8_t reorder_reasons[GAME_REORDER_REASONS] = {};
    int16_t responsible_pitcher = NO_GAME_PLAYER;
    int16_t bases_to_earn = 0;
    int16_t trips = 0;  // completed trips to the plate
    int16_t runners_on_when_up = 0;
    int16_t left_on_base = 0;
    int16_t pitch_budget = 0;
    int16_t pitches_thrown = 0;
    int16_t strikes_thrown = 0;
    int16_t inherited_runners = 0;  // runners on base when he came in
    int16_t inherited_runners_scored = 0;
    int16_t relief_stuff = 0;
    int16_t season_home_runs = 0;
    double rest_percent = 100.0;
    int16_t morale = 50;                           // his morale 1..100 as the game began
    int16_t position_ratings[10] = {};             // at positions 1..9, scaled by experience
    int16_t position_ratings_raw[10] = {};         // the same without the experience
    int32_t pitching_injury_chance = 0;
    SHORT_BATTING_STATS* at_bat_record = nullptr;  // his latest plate appearance, when kept
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    BASIC_FIELDING_STATS fielding;
    uint8_t has_batting_line = 0;
    uint8_t has_pitching_line = 0;
    uint8_t has_fielding_line = 0;
    // Outs and other fielding credits not yet on his lines (see GAME::post_fielding).
    int16_t unposted_outs = 0;
    uint8_t has_unposted_credits = 0;
    BASIC_FIELDING_STATS unposted_credits;
    EXPECTED_BATTING_MEMO expected_batting;
    EXPECTED_PITCHING_MEMO expected_pitching;  // against right-handed batters
    // Against left-handed batters: a pitcher meets both sides in turn, and one kept line would be
    // worked out again at nearly every change of side.
    EXPECTED_PITCHING_MEMO expected_pitching_left;
};

// A sound event queued for the presentation: a crowd reaction or the
// announcement of a batter (the name in text).
struct GAME_PBP_SOUND {
    int32_t kind = 0;
    int32_t intensity = 0;  // volume 0..100
    int32_t extra = 0;      // a run's cheer: 8 per run of the home side, 5 of the visitors
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;  // a star batter in a big moment
    ZIRK_STRING text;
};

// One slot of a side's batting order in the game.
struct GAME_ORDER_SLOT {
    int16_t player = NO_GAME_PLAYER;
    uint8_t position = 0;  // 1..10; 0 none
    uint8_t unused = 0;    // fills the slot, so that two orders compare byte for byte
};

// The fielders of one double or triple play by position (0 none), for the box score's texts.
struct GAME_PLAY_FIELDERS {
    uint8_t positions[3] = {};
    int16_t players[3] = {NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER};
};
// Double and triple plays of a side whose fielders are kept.
constexpr int32_t GAME_PLAY_SEQUENCES = 12;

// A side's part of the game (0 away, 1 home).
// The strategy entries a team keeps: per inning group (innings 1-3, 4-6, 7-8, 9 and later) and score
// situation (tied, behind by 1..4+, ahead by 1..4+), as TEAM::strategy holds them.
constexpr int32_t GAME_STRATEGY_INNING_GROUPS = 4;
constexpr int32_t GAME_STRATEGY_SITUATIONS = 9;
// The entry of a side without a team.
inline constexpr STRATEGY_SETTINGS GAME_NEUTRAL_STRATEGY{};

struct GAME_SIDE {
    TEAM* team = nullptr;
    // The team's strategy entries (its TEAM::strategy) read through from the game's hot loop; null without
    // a team. A team whose entries hold a tendency outside -5..5 (a record from an editor or an older world)
    // plays with a copy of its own held to that range.
    const STRATEGY_SETTINGS* strategy = nullptr;
    std::unique_ptr<STRATEGY_SETTINGS[]> held_strategy;
    std::vector<int16_t> roster;  // the active players taking part
    int16_t fielders[GAME_FIELD_POSITIONS] = {NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER,
                                              NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER,
                                              NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER};
    GAME_ORDER_SLOT order[GAME_LINEUP_SLOTS];
    int16_t starter = NO_GAME_PLAYER;    // the chosen starting pitcher
    std::vector<int16_t> pitchers_used;  // in order of appearance; the starter first
    std::vector<int16_t> slot_players[GAME_LINEUP_SLOTS];
    int16_t pitcher_slot = -1;  // batting slot of the pitcher; -1 when he does not bat
    int16_t batting_slot = 0;
    int16_t left_on_base = 0;
    int16_t substitution_count = 0;
    int16_t roster_pitchers = 0;
    // Kept counts of the bullpen, -1 when they must be counted again.
    int16_t fresh_relievers = -1;
    int16_t reliever_available = -1;
    int16_t double_plays = 0;
    int16_t triple_plays = 0;
    GAME_PLAY_FIELDERS double_play_fielders[GAME_PLAY_SEQUENCES];
    GAME_PLAY_FIELDERS triple_play_fielders[GAME_PLAY_SEQUENCES];
    int16_t double_play_texts = 0;  // sequences kept (at most GAME_PLAY_SEQUENCES)
    int16_t triple_play_texts = 0;
    int32_t recent_outcomes[GAME_RECENT_OUTCOMES] = {};
    uint8_t human_offense_calls = 0;
    uint8_t human_alignment = 0;
    uint8_t human_defense_calls = 0;
    uint8_t human_substitutions = 0;
    uint8_t human_baserunning = 0;
    uint8_t seven_day_lineup_used = 0;
    uint8_t pitcher_batted_for = 0;
    uint8_t mound_visit_made = 0;
    // [day][month] the team played, gathered from its game results newest first, as far as the lineup
    // rules have needed them in the game (the results change only once the game is over).
    uint8_t played_days[32][13] = {};
    int32_t played_days_count = 0;  // results gathered that name a day and month
    int32_t played_days_left = -1;  // the oldest results, not yet gathered; -1 before the first
    uint8_t played_days_due = 0;    // the lineup rules count the team's played days this game
    // The batting order as the fielding side's step last found it with nothing to clear (an order equal to
    // it needs no pass); valid when order_checked is set.
    GAME_ORDER_SLOT checked_order[GAME_LINEUP_SLOTS];
    uint8_t order_checked = 0;
};

class GAME {
public:
    // Builds the game (its construction steps): the teams' active players
    // listed and their in-game values set, weather drawn, everything ready
    // for prepare_game.
    GAME(const GAME_OPTIONS& options, const GAME_SETUP& setup);
    ~GAME();
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    // --- Before the first pitch (game_pregame.cpp) --------------------------------------
    // True when the side may play; otherwise the refusal names the fault.
    bool check_roster_legal(int32_t side);
    // Rosters checked, starters chosen and confirmed, lineups set; false when
    // a side cannot play (the game then stays unplayed, the refusal saying why).
    bool prepare_game();
    // Why prepare_game refused the game: the team and the rule it breaks ("... has an illegal number of
    // players on the active roster! (40)"), and its limits; empty while nothing was refused.
    struct REFUSAL {
        std::string text;
        int32_t team_id = 0;
        int32_t fewest = 0;   // the players a side needs (roster refusals)
        int32_t limit = 0;    // the most it may have; 0: no limit
        bool roster = false;  // a roster refusal (else one of the lineup)
    };
    const REFUSAL& refusal() const { return refusal_; }
    // Lineups onto the field, the league's rates, attendance and gate, crowd, game log.
    void start_game();
    void compute_attendance();
    // The league's rates from its totals (or the level's default totals), and
    // the reference rates of the outcome draws.
    void compute_league_rates();

    // --- Starting pitchers and lineups (game_lineups.cpp) -------------------------------
    void choose_starting_pitcher(int32_t side);
    void confirm_starting_pitcher(int32_t side);
    // The player id to use at a position 1..10; -1 when nobody can pitch.
    int32_t find_player_for_position(int32_t side, int32_t position);
    bool apply_seven_day_lineup(int32_t side);
    void set_game_lineup(int32_t side);
    // The side's batting order before the first pitch as its team's lineup of the game (TEAM::game_lineup,
    // which the live game screen edits), and back: player ids and positions; without the designated hitter
    // the pitcher's spot is the empty one.
    void write_team_game_lineup(int32_t side);
    void read_team_game_lineup(int32_t side);
    void check_lineup_availability(int32_t side);
    void complete_lineup(int32_t side);
    int32_t find_missing_position(int32_t side) const;
    bool utility_starts_today(int16_t player, int32_t side, int32_t position, int32_t starts);
    void put_starting_pitchers_in_game();
    void put_lineups_in_game();
    // The index of the lineup and depth chart the game uses for the side:
    // 2 x DH + (the opposing starter throws left).
    int32_t lineup_index(int32_t side) const;

    // --- The step driver (game_steps.cpp) ----------------------------------------------
    // One step (phase 0 all six phases, 1..6 one of them); true when the
    // step produced something a watcher should see before the game goes on.
    bool play_next_step(int32_t phase);
    void next_batter();
    void start_half_inning();
    void check_game_over();
    // One step of each side game of a live game that is behind its clock.
    void advance_side_games();

    // --- The plate appearance (game_plate_appearance.cpp) ------------------------------
    int32_t determine_plate_appearance_result();
    // The chain of draws over the expected rates already in batter_expected,
    // pitcher_expected and league_expected (with the walk-off rule).
    int32_t run_outcome_chain();
    void adjust_ratings_for_condition();
    void adjust_batter_for_day();

    // --- Pitches (game_pitches.cpp) -----------------------------------------------------
    void generate_pitch();
    // The result category of a draw in the count table of the outcome.
    int32_t draw_pitch_result();
    void choose_pitch_zone(int32_t location_type);
    // The location inside the current pitch's zones; true for a pitch on the edge.
    bool place_pitch_in_zone();
    // The pitch's kind and speed, with whether the pitcher started the game for his side already worked out
    // for the pitch.
    void choose_pitch_kind(bool first);
    void choose_pitch_speed(bool first);
    void record_pitch();
    // Puts the pitches the batter has seen and not yet written on his season and game lines (one write for
    // the pitches he saw in a row from one pitcher).
    void write_pitches_seen();
    // Puts the pitches thrown and not yet written on the pitcher's season, split and game lines (one write
    // for the pitches he threw in a row to batters of one side).
    void write_pitches_thrown();
    // Writes them first when they go to other lines than a charge to the pitcher at index against a batter
    // of the side at bat now, so that his lines are made in the order of their first counts.
    void write_pitches_thrown_before(int16_t index) {
        if (unwritten_thrown > 0 &&
            (unwritten_thrown_pitcher != index || unwritten_thrown_left != (batter_left_side != 0 ? 1 : 0)))
            write_pitches_thrown();
    }

    // --- Process play and runs (game_process_play.cpp) ---------------------------------
    bool process_play();
    // The end of every plate appearance: the batter's runners left on base,
    // the side's recent outcomes, the plate appearance over.
    void end_plate_appearance();
    // The runs of the play (scorers), booked at the end of every step; most steps score none.
    void score_runs() {
        if (scorers.empty()) {
            no_rbi = 0;
            return;
        }
        book_scored_runs();
    }
    void book_scored_runs();
    void update_pitchers_of_record();
    void settle_unearned_runners(int32_t bases);
    void add_runner_bases_to_earn(int32_t bases);
    void redo_batted_ball();

    // --- The batted ball (batted_ball.cpp) ----------------------------------------------
    // The ball of the outcome: kind and location drawn, or the location
    // forced (0..86; NO_FORCED_LOCATION draws it: code 0 is the zone "13").
    void compute_batted_ball(int32_t forced_location, bool skip_position);
    int32_t get_ball_depth();
    bool check_infield_hit();
    void push_ball_through_infield();
    void pull_hit_location();
    void spray_hit_location();

    // --- Fielding the ball (fielding.cpp) -----------------------------------------------
    void field_batted_ball();
    bool assign_shift_fielder();
    int32_t get_zone_fielder() const;
    void set_ball_speed();
    void set_fielding_difficulty();
    void assign_outfielders();
    void set_infield_lane_and_depth();
    bool is_foul_ground_play() const;
    bool is_fielder_playing_in(int32_t position) const;

    // --- Base running (base_running.cpp) ------------------------------------------------
    void advance_runner(int32_t base, int32_t bases, bool silent);
    void advance_base_close(int32_t base);

    // --- Credits (game_credits.cpp) -----------------------------------------------------
    void record_out();
    void credit_assist(int32_t position);
    void credit_putout(int32_t position);
    void charge_error(int32_t position, bool reached);
    void credit_double_play(int32_t position);
    void credit_triple_play(int32_t position);
    void credit_zone_play(int32_t mode);
    void credit_zone_play_for_ball(bool changed);
    void record_stolen_base_attempt(int16_t runner, bool caught);
    int32_t get_pitcher_tiredness() const;
    // What a play adds to a player's lines: the game's own copy and, through
    // the services, his lines of the game's kind; the league totals in
    // regular-season games.
    void add_batting(int16_t player, const BASIC_BATTING_STATS& increments);
    void add_pitching(int16_t player, const BASIC_PITCHING_STATS& increments);
    // The same, booked on the split of the batter's side given (true: left), not the current batter's.
    void add_pitching(int16_t player, const BASIC_PITCHING_STATS& increments, bool batter_left);
    // add_pitching of a line that holds one out (ipf 1) and nothing else.
    void add_out_pitched(int16_t player);
    // The league's season totals (the whole league's and the batter's position's batting, the
    // pitching): counters and derived figures, or with defer_league_rates the counters only, the
    // figures settled by settle_league_rates.
    void add_to_league_batting(int32_t position, const BASIC_BATTING_STATS& increments);
    void add_to_league_pitching(const BASIC_PITCHING_STATS& increments);
    // Recomputes the derived figures of the league totals this game added counters to since, and posts
    // the fielding held back (post_fielding, the league's fielding totals).
    void settle_league_rates();
    // Adds the league pitching held back (unposted_league_pitching) to the league's pitching totals.
    void post_league_pitching();
    // Adds the league batting held back for one of the league's batting totals (unposted_league_batting).
    void post_league_batting(int32_t slot);
    // With defer_league_rates a credit in the field goes on the fielder's line kept by the game at once, an
    // out waits for it as for the players' own lines (the season line of the position held, the line of the
    // game) and the league's fielding totals until the game is settled or the fielder takes another
    // position; they are counts, so the lines end the game the same. Posts the player's part held back.
    void post_fielding(int16_t player);

    // --- The ball on the park picture (ball_position.cpp) ------------------------------
    // The landing point of the ball (of hit_location, or of the given code
    // 0..90 when explicit): a random point of the code's zone, (0, 0) for
    // home plate and the wall points, and for a home run (not explicit) a
    // point beyond the fence of its sector as far as home_run_distance
    // carries it. Only in a presented or detailed game; nothing for a code
    // outside 0..90.
    void get_ball_position(bool explicit_code, int32_t code);

    // --- The crowd (crowd.cpp) -------------------------------------------------------
    // The crowd's tension from the score, the inning, the runners and a
    // no-hitter in progress (after every step of a presented game).
    void compute_crowd_tension();
    // The tension level: tension + the crowd's base.
    int32_t crowd_level() const;
    // The shown game's crowd ambience follows crowd_volume (the presentation plays it while the sound is on).
    void update_crowd_volume();
    void queue_sound(int32_t kind, int32_t intensity);
    // Kind 0 with 8 per run when the home side bats, 5 otherwise.
    void queue_run_sound(int32_t runs);
    // The kind at the tension level, at least the given volume.
    void queue_sound_at_least(int32_t kind, int32_t least);
    // At the tension level, at least 80: kind 10 at 5 more when loud, else kind 9.
    void queue_sound_kind9_10(bool loud);
    // The crowd's reaction to a success of the fielding side (an out, a
    // strikeout, a runner caught) and of the batting side (a hit, a runner
    // moving up on an error), by the level of the play.
    void queue_defense_reaction(int32_t level);
    void queue_offense_reaction(int32_t level);
    // The announcement of a batter, and the home crowd's cheer for him.
    void queue_batter_sound(int16_t player);

    // --- Introductions (introductions.cpp) -------------------------------------------
    // The commentary's welcome of the game and its introductions of the
    // players not introduced yet: the pitcher, the fielders at positions 2..9,
    // the runners and the batter, each once (the batter's mark is cleared
    // when he comes up). Unwatched games without a game log skip it; a game
    // log without commentary only marks them.
    void announce_new_players();
    // The game log's introductions of the same players, with marks of their own.
    void log_new_players();
    // Both, as before each pitch (a game without commentary walks its players once).
    void introduce_new_players();
    // Clears a player's introduction marks as he takes a new place (up to bat, in to pitch): he is
    // introduced again before the next pitch.
    void forget_introduction(GAME_PLAYER& block);

    // --- Single-game records (single_game_records.cpp) ----------------------------------
    // Regular-season and playoff games offer their players' counts to the record books.
    bool keeps_single_game_records() const;
    // The counted statistics a player's line just gained, each offered with
    // the line's new count (hits before extra-base hits, at-bats after them).
    void offer_batting_records(int16_t player, const BASIC_BATTING_STATS& increments);
    void offer_pitching_records(int16_t player, const BASIC_PITCHING_STATS& increments);
    // Offers the count (its low byte) of the category (RECORD_CATEGORY) to the
    // book of the player's sub-league and to his team's; a record set or tied
    // worth it is announced once, for the sub-league before the team.
    void update_single_game_record(int16_t player, int32_t category, int32_t count);
    // The same for a player whose team, books and game kind are taken already.
    void offer_single_game_record(const GAME_RECORD_OFFER& offer, int32_t category, int32_t count);
    // " regular season" or " playoff", and " extra-inning" past the 9th inning.
    void get_record_kind_text(std::string& text) const;
    // The sentence of a record ("... sets the <scope><kind> game record for hits with 5. ") in the notes.
    void announce_single_game_record(const PLAYER& player, int32_t category, const char* scope, bool tied,
                                     int32_t value);
    // A fielding credit of the fielder at a position: the game's line, his
    // own lines and, as asked, the league's total of the position.
    enum LEAGUE_TOTAL : int32_t { LEAGUE_TOTAL_NEVER, LEAGUE_TOTAL_REGULAR_SEASON, LEAGUE_TOTAL_EVERY_GAME };
    void add_fielding_credit(int16_t fielder, int32_t position, const BASIC_FIELDING_STATS& increments,
                             int32_t league_total);

    // --- The end (game_finish.cpp) ------------------------------------------------------
    void record_game_result();
    // The post-game decisions: the pitchers of record and their credits, rust,
    // the player of the game, the teams' totals, the All-Star result (post_game.cpp).
    void finish_game_statistics();
    // The game's feats through the services, before and after the players'
    // streaks in the league are brought up to date (regular season, fill-ins
    // left out): a batter's hitting (with an at-bat), home-run, RBI and
    // scoring streaks; a pitcher's winning, losing, undefeated (starts) and
    // saves (a save continues it, a blown save ends it) streaks.
    void report_finished_game();
    // The game's lines on the teams' season totals and on their managers'
    // season records (regular season).
    void add_team_totals();
    // Regular season: the league counts the game, and every player of both
    // sides gets his value over replacement on his season lines (batting
    // against his position's league rates, pitching against the league's
    // ERA, both for his team's park) and, with morale on, the morale of his
    // season's performance when he played.
    void compute_value_over_replacement();
    double batting_value_over_replacement(const PLAYER& player, const GAME_PLAYER& block,
                                          const BASIC_BATTING_STATS& line, const PARK* team_park,
                                          double slot_pa) const;
    // The side's lines added to each of count (at most three) sets of totals;
    // games, double and triple plays are each set's own count plus this game's.
    struct SIDE_TOTALS {
        BATTING_STATS* batting = nullptr;
        PITCHING_STATS* pitching = nullptr;
        FIELDING_STATS* fielding = nullptr;
    };
    void add_side_lines(int32_t side, const SIDE_TOTALS* totals, int32_t count);
    void finish_game();
    // Whether the finished game leaves a box-score page (box_score.cpp): every watched game and
    // All-Star game, and the unattended games the world's setting takes in.
    bool box_score_wanted() const;
    // Hands a wanted page, named "game_box_<game id>.html", to the presentation's box-score maker.
    void write_box_score_page();

    // --- The shared play steps, errors and rare plays (play_steps.cpp) ------------------
    // Resolves the plate appearance's outcome on its final pitch (the resolver of the outcome).
    void resolve_outcome(int32_t outcome);
    // Books a finished plate appearance (the batter's and pitcher's counters);
    // the versus-pitcher record when asked, with its sacrifice flag.
    void commit_plate_appearance(const BASIC_BATTING_STATS& batting, const BASIC_PITCHING_STATS& pitching,
                                 bool versus_record, bool sacrifice = false);
    // A play told to the watchers: the event (GAME_EVENT or GAME_LOG_EVENT) with its arguments.
    void announce_event(int32_t id, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0, int32_t a5 = 0);
    // A game followed in detail hands the state after a play (a pitch, a pickoff) to its replay. The step does it
    // when one call plays the pitch whole; a caller stepping phase by phase calls it after the pitch phase (5).
    void record_replay_entry();
    // The objects made for the watchers by the last step are let go: the queued sounds now, the play-by-play
    // lines when the next release comes (the screen may still show them until then).
    void release_play_objects();
    // After an error: the runners' bases to earn, the runner on third scores,
    // the others move the bases, the batter on first or second when placed.
    void put_batter_on_after_error(int32_t bases, bool place_batter);
    // The error checks: true when the error happened and its effects are done.
    bool check_fielding_error(int32_t position);
    bool check_throwing_error(int32_t position, int32_t target, bool batter_reaches);
    bool check_receiving_error(int32_t position, int32_t thrower, int32_t target);
    bool check_hit_error(int32_t position);
    // No error on a throw of the ball's fielder: his fielding, his throw to
    // the target base (none below 0) and the catch of the receiver (none 0).
    bool misplay_on_throw(int32_t fielder, int32_t target, int32_t receiver);
    void append_triple_play_fielders(int32_t first, int32_t second, int32_t third);

    // --- Ground outs, double and triple plays (ground_outs.cpp) -------------------------
    void resolve_ground_out();
    // Kind 1 the routine out at first, 4 the deflection off the pitcher; true on an error.
    bool resolve_routine_ground_out(int32_t kind);
    void resolve_force_at_bag(int32_t code);
    void resolve_lead_runner_at_third();
    // True when an error ended the play.
    bool resolve_play_at_plate();
    // True when two outs were made.
    bool resolve_double_play(int32_t type, bool third_holds);
    void resolve_around_the_horn_triple_play();
    bool resolve_line_drive_triple_play();
    bool resolve_fly_double_play();
    // The ground out's booking (result 4).
    void book_ground_out(bool double_play);

    // --- Fly outs and walks (fly_outs_walks.cpp) ----------------------------------------
    void resolve_fly_out();
    void resolve_walk(bool intentional, bool silent);

    // --- Hits (hits.cpp) ----------------------------------------------------------------
    void resolve_single(bool bunt);
    void resolve_double();
    void resolve_triple();
    void resolve_home_run();
    // The hit's booking and the line score's hits.
    void book_hit(int32_t outcome);

    // --- Strikeouts, hit batters, catcher's interference (strikeouts.cpp) ---------------
    void resolve_strikeout(bool automatic);
    void resolve_hit_by_pitch();
    void resolve_catcher_interference();
    // The forced runners move up one base and the batter takes first.
    void award_first_base();

    // --- Pitching changes (pitching_changes.cpp) ----------------------------------------
    bool pitching_change_needed(int32_t side);
    bool hook_pitcher(int32_t side, int16_t pitcher, bool pinch_hit_test);
    // 3, 2, 1 or 0: how scarce the side's fresh relievers are.
    int32_t get_bullpen_depth(int32_t side);
    int32_t count_fresh_relievers(int32_t side);
    // The side leads by 1..runs, or by at most the runners on base + runs - 1.
    bool is_save_situation(int32_t side, int32_t runs) const;
    bool is_closer_situation(int32_t side, bool pinch_hit_test);
    // 4 closer, 3 setup, 2 middle, 1 long relief.
    int32_t get_reliever_group(int32_t side);
    int16_t choose_reliever(int32_t side, int32_t group);
    // A player of the side by id added to the candidates when available in the game.
    bool offer_candidate(int32_t side, int32_t player_id);
    // Among the candidates by the upcoming batters' hand: the best, a random one or the weakest by the margin.
    int16_t pick_candidate(int32_t side);
    int16_t choose_matchup_reliever(int32_t side);
    bool pitcher_near_limit(int32_t runners_on, int16_t pitcher, int32_t inning) const;
    // 1 right, 2 left (a switch hitter by his better side).
    int32_t batter_hand_of(int16_t player) const;
    int32_t get_batter_hand() const;
    int32_t get_upcoming_batters_hand() const;
    void bring_in_pitcher(int16_t pitcher, int32_t side, bool double_switch);
    bool try_double_switch(int32_t side, int16_t pitcher);
    // The side's removed pitcher is replaced (or left for its human manager).
    void replace_pitcher(int32_t side);

    // --- Play calls and alignment (play_calls.cpp) --------------------------------------
    int16_t next_batter_index(int32_t side) const;
    bool next_batter_weaker(int32_t tendency) const;
    bool call_intentional_walk();
    bool call_pitch_around();
    void decide_bunt();

    // --- Runner events (runner_events.cpp) ----------------------------------------------
    bool resolve_balk_or_pickoff();
    // With after_strikeout a runner caught stealing completes a double play.
    bool resolve_stolen_base(bool after_strikeout = false);
    bool resolve_wild_pitch_or_passed_ball();
    // The weight times the league's factor, rounded.
    int32_t runner_event_weight(int32_t weight, double LEAGUE::*factor) const;
    // The double play of a strikeout and a runner caught stealing.
    void complete_strikeout_double_play(int32_t covering);

    // --- Substitutions (substitutions.cpp) ----------------------------------------------
    // Puts the player into a batting slot 0..8 at a position 1..12 (11 pinch
    // hitter, 12 pinch runner): the runner he follows, the batter, the lines.
    void insert_player_lineup(int16_t player, int32_t side, int32_t slot, int32_t position);
    // The fielding side's pitching change, defence reordering and late replacements.
    void manage_fielding_side(int32_t side);
    // The batting side's pinch hitter, then its pinch runner.
    void manage_batting_side(int32_t side);
    bool pinch_hit_needed(int32_t side);
    int16_t choose_pinch_hitter(int32_t side);
    bool consider_pinch_runner(int32_t side);
    // A substitute for a position 1..12 (10 and above: anyone); with the
    // fallback flag the search goes on to any player not used and fit.
    int16_t find_substitute(int32_t side, int32_t position, bool fallback);
    // Whether a usable substitute exists at a position 0..10 (0 any non-pitcher, 1 a reliever).
    bool has_substitute(int32_t side, int32_t position);
    // The player leaves the game (hurt or ejected) and the side fills his place.
    void replace_removed_player(int32_t side, int16_t player);
    // Clears the positions of empty slots (and, loose, of slots without a
    // field position); true when the defence must be reordered.
    bool lineup_needs_reorder(int32_t side, bool strict);
    void order_defense(int32_t side);
    void make_defensive_substitutions(int32_t side);
    bool is_in_rotation(int32_t side, int16_t player) const;
    // The first field position after `after` that no slot holds (0 none).
    int32_t next_missing_position(int32_t side, int32_t after) const;

    // --- The defence's influence (defense_influence.cpp) ----------------------------------
    // The fielder changes the drawn outcome of a ball in play (true when it changed).
    bool apply_defense_influence();
    // After a changed hit: the outfielder who retrieves it again.
    void resolve_fielder_result();
    // The wind blows in from / out toward the ball's sector (never without wind).
    bool wind_blowing_in() const;
    bool wind_blowing_out() const;

    // --- Bunts (bunts.cpp) --------------------------------------------------------------
    // A bunt call's play: -1 when the pitch is played as any other (a ball
    // the batter pulled back on), else 1 for an event, 0 for none.
    int32_t resolve_bunt();
    // The fielder and the spot of a bunt on the ground.
    void choose_bunt_fielder();
    // Who covers first on a bunt the fielder fields.
    int32_t bunt_covering_fielder(int32_t fielder) const;
    // The runners on second and first move up one base (the one on first pushing ahead).
    void move_up_second_and_first();
    // The bunt put down: the squeeze, the bunt for a hit, the play on the lead
    // runner or at first; the outcome code with its sacrifice, double-play and
    // error marks.
    int32_t resolve_bunt_on_ground(int32_t bunt, int32_t bunt_for_hit, int32_t batter_speed, bool started_on_first,
                                   bool started_on_third, int32_t outs_at_start, bool& sacrifice, bool& double_play,
                                   bool& error);

    // --- In-game injuries (in_game_injuries.cpp) ----------------------------------------
    // The injury check of a player after a risky moment (INJURY_CAUSE); true
    // when he was hurt: marked, reported, and his side replaces him once the
    // play is over (a pitcher hurt pitching at once).
    bool check_in_game_injury(int16_t player, int32_t cause);
    // The player is hurt with the injury for the days: his injury state, the
    // notes and texts, lasting damage, the stop of the step.
    void apply_in_game_injury(int16_t player, int32_t cause, const INJURY& injury, int32_t days,
                              bool career_ending);
    void check_pitcher_injury();
    // The players hurt on the play leave for their substitutes.
    void replace_injured_players();

    // --- Decisions and events at the step's places (their own files) --------------------
    // The in-game decisions of the computer managers, runner events, errors,
    // injuries and weather, at the places the step asks for them.
    void decide_pitching_change(int32_t side);
    void decide_defensive_alignment(int32_t side);
    void decide_defense_call(int32_t side);
    void decide_offense_call(int32_t side);
    // A foul pitch: the foul-fly error check, else the foul's flight; true when the error fired.
    bool resolve_foul_ball();
    // The flight of a foul ball for the presentation; the ball values come back as they were.
    void resolve_foul_ball_flight();
    // A catchable foul fly dropped (the plate appearance goes on with a fresh outcome).
    bool check_foul_fly_error();
    void resolve_intentional_walk();
    // The weather of the game from the park's climate and the date (built and prepared).
    void draw_game_weather();
    // Rain starting, stopping or delaying the game, once per pitch; true when it did.
    bool play_weather_step();
    // One step of the bullpen's warm-up (games with the bullpen warm-up
    // option; six at a break): every player warming up gains a level (at
    // most 20) and is ready above 16; one who is not (the pitcher on the
    // mound aside) loses a level and stays ready only above 17; then each
    // side's pitcher who is not ready yet gains a level (bullpen_warmup.cpp).
    void bullpen_warmup_round();
    // The user's bullpen (warmup_requests holds the ids of the two pitchers asked to warm up; 0 empty). A
    // pitcher put into slot 0 or 1 warms up: the slot's previous pitcher stops, and when the new one held the
    // other slot the two change places. Nothing without the warm-up option, for a player who is not a pitcher
    // of the side's roster or one who has already played in the game.
    bool warm_up_in_bullpen(int32_t side, int32_t slot, int16_t index);
    // The pitcher leaves the bullpen's slots and stops warming up.
    void stop_warming_up(int32_t side, int16_t index);
    // The pitcher of a bullpen slot (NO_GAME_PLAYER when it is empty).
    int16_t bullpen_pitcher(int32_t side, int32_t slot) const;
    // Whether the side's manager may bring the player to the mound now (PITCHING_CHANGE_ALLOWED), else
    // why not. The pitcher on the mound pitches to a batter first: until he has faced one (no batter, no
    // out) he stays, unless he was hurt, thrown out or batted for. Under the warm-up rule a pitcher who is
    // not ready in the bullpen (his level below WARMUP_READY_LEVEL) comes in only when the side has no
    // pitcher who could go on; he then pitches cold. NO_GAME_PLAYER for the index asks whether the pitcher
    // may leave the mound.
    int32_t pitching_change_bar(int32_t side, int16_t index) const;
    bool check_outfield_throw_error(int32_t position, int32_t target);
    bool check_rare_play(int32_t kind);
    // A yes/no question to the human manager of a watched game; yes otherwise.
    // Puts a base-running question to the human manager through the presentation, with %n the runner's name,
    // %p the ball fielder's, %b the ball's depth and %a the fielder's arm in words; true (yes) when quick-played.
    bool ask_manager_question(const char* text, int16_t runner);
    void append_double_play_fielders(int32_t first, int32_t second, int32_t third);

    // --- Small queries (game.cpp; the smallest inline below the class) ---------------------
    bool bases_empty() const;
    bool bases_loaded() const;
    int32_t count_runners() const;
    // The fielding side's player at a position 0..9; none for 10 or more.
    int16_t get_lineup_player(int32_t position) const;
    // The rating of the fielder at the position (1..9) there, scaled by his experience; 0 with nobody there.
    int32_t fielder_rating_at(int32_t position) const;
    int16_t get_ball_fielder() const;
    bool is_close_game(int32_t runs) const;
    bool lead_at_least(int32_t runs) const;
    bool side_trails_by(int32_t side, int32_t runs) const;
    bool is_tied_late_bottom() const;
    bool is_game_ending() const;
    int32_t get_elapsed_minutes() const;
    void clear_pa_pitches();
    // The team strategy entry of the side for the inning and score.
    const STRATEGY_SETTINGS& get_situation_strategy(int32_t side) const;
    // Puts the player of a lineup slot 0..8 at a position 0..10.
    void change_lineup_defense(int32_t side, int32_t slot, int32_t position);
    // The index of the game player with that id; -1 when he is not in the game.
    int16_t find_game_player(int32_t player_id) const;
    // Adds a player to the side's game roster (a player made during the game).
    int16_t add_game_player(int32_t side, PLAYER* player);
    PLAYER* player_of(int16_t index) const;
    int32_t player_id_of(int16_t index) const;
    // The runner on a base 0..2.
    int16_t& runner_on(int32_t base);
    int16_t runner_on(int32_t base) const;
    int32_t runs_of(int32_t side) const;
    int32_t inning() const;
    bool is_regular_season() const;
    // The world's game-log setting takes this game in (its log is kept even when nobody watches it).
    bool game_log_setting_covers() const { return setting_covers_game(setup.game_log_setting); }
    bool replay_setting_covers() const { return setting_covers_game(setup.replay_setting); }
    // An error the user would see: a box in a watched game; in an unattended
    // game it is logged under "error_msgbox" and counted for the summary
    // after the run (unattended_game_error_count).
    void report_error(const char* text);
    // A pitcher's grade as a starter (0..4; 0 for a player who is not a pitcher) on the game's league's
    // scale, or his own league's in a game without one; worked out when first asked, which placing him on
    // the mound does, and kept in his block's starter_grade.
    int32_t starter_grade_of(int16_t index);
    // The player becomes the side's fielder at the position (1..10): game
    // position, positions played, fielding line.
    void place_fielder(int32_t side, int16_t player, int32_t position, bool started);

    // --- Records handed in ----------------------------------------------------------------
    SCHEDULED_GAME* scheduled_game = nullptr;
    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    GAME_OPTIONS options;
    GAME_SETUP setup;
    GAME_SERVICES* services = nullptr;
    GAME_PRESENTATION* presentation = nullptr;
    // Where the simulated events are counted: the setup's tallies, else own_tallies.
    SIMULATION_TALLIES* tallies = nullptr;
    SIMULATION_TALLIES own_tallies;
    // The game as the players' statistics bookkeeping knows it.
    GAME_STATS_CONTEXT stats_context;
    // The league's scale for its pitchers' starter grades, found with the first pitcher who needs it.
    STARTER_GRADE_SCALE starter_scale;
    uint8_t starter_scale_known = 0;

    // --- State ------------------------------------------------------------------------
    uint8_t not_started = 1;
    uint8_t home_opener = 0;  // the home team has not decided a regular-season home game yet
    uint8_t post_game_done = 0;
    uint8_t decision_fallback = 0;  // a pitcher of record was missing after the game
    uint8_t abandoned = 0;  // an empty lineup slot nobody could fill: the game stays unplayed
    GAME_SIDE sides[GAME_SIDES];
    std::vector<GAME_PLAYER> players;
    // The players' ids with their game index (id x 65536 + index; a player's id never changes), sorted, so
    // that a player is found by a binary search without touching the players. Kept only once the game holds
    // more ids than its table of ids (below) takes; until then it stays empty.
    std::vector<int64_t> player_id_keys;
    std::vector<PITCH> pa_pitches;          // the pitches of the plate appearance (a reserved pool)
    std::vector<int16_t> scorers;           // runners who scored on the play, not booked yet
    std::vector<UNEARNED_RUN> unearned_runners;  // runs scored that would still be unearned
    std::vector<GAME*> side_games;          // the day's other games beside a watched game (owned)
    std::vector<int16_t> candidates;        // the computer manager's candidates (a reserved buffer)
    ZIRK_STRING injury_activity;
    ZIRK_STRING notes_text;
    ZIRK_STRING recap_body;
    ZIRK_STRING recap_headline;
    uint8_t detailed_game = 0;
    uint8_t new_batter_comment = 0;  // the first commentary flag, cleared at each new batter
    uint8_t ground_out_comment = 0;  // the second, set by the ground-out play
    uint8_t keep_game_log = 0;
    uint8_t stop_requested = 0;
    uint8_t error_on_play = 0;
    uint8_t ball_redraw_pending = 0;
    uint8_t force_error = 0;
    uint8_t use_dh = 0;
    uint8_t dh_lost = 0;
    uint8_t user_call_made = 0;
    uint8_t user_call_running = 0;
    uint8_t quick_play_running = 0;
    uint8_t quick_mode = 1;
    uint8_t game_over = 0;
    uint8_t pa_over = 0;
    uint8_t fielder_choice_made = 0;
    uint8_t infield_hit = 0;
    uint8_t live_screen = 0;
    uint8_t series_loser_winless = 0;
    uint8_t raining = 0;
    uint8_t roof_closed = 0;
    uint8_t rain_seen = 0;
    uint8_t wind_play = 0;
    uint8_t first_batter_of_half = 1;
    int32_t sky = 1;
    int32_t wind_speed = 0;
    int32_t wind_direction = 0;
    int32_t temperature = 73;
    int32_t delay_minutes = 0;
    int32_t kept_offense_call = -1;
    int32_t kept_defense_call = -1;
    int32_t crowd_base = 0;
    int32_t crowd_tension = 0;
    int32_t crowd_extra = 0;
    int32_t crowd_volume = 0;
    std::vector<GAME_PBP_SOUND> sound_events;  // queued while the game is presented
    int32_t commentary_state = 0;
    int32_t last_pitch_speed = 0;
    uint8_t keep_play_calls = 0;
    uint8_t foul_flight_shown = 0;
    uint8_t zone_play = 0;
    uint8_t close_play = 0;
    uint8_t log_pitch_mode = 0;
    uint8_t force_injury = 0;
    int16_t pitcher = NO_GAME_PLAYER;
    int16_t batter = NO_GAME_PLAYER;
    int16_t runners[3] = {NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER};  // first, second, third
    int16_t runners_before[3] = {NO_GAME_PLAYER, NO_GAME_PLAYER, NO_GAME_PLAYER};
    int16_t winning_pitcher_now = NO_GAME_PLAYER;
    int16_t losing_pitcher_now = NO_GAME_PLAYER;
    int16_t chosen_substitute = NO_GAME_PLAYER;
    int16_t pending_removed[GAME_PENDING_REMOVALS] = {};
    int32_t pending_removed_count = 0;
    int16_t save_pitcher_now = NO_GAME_PLAYER;
    int16_t player_of_the_game = NO_GAME_PLAYER;
    int16_t held_runner = NO_GAME_PLAYER;
    PITCH current_pitch;
    uint8_t has_current_pitch = 0;
    // The pitches seen not yet on the batter's lines: his, in a row from one pitcher. An unattended game
    // writes them when a step ends a play (a step that returns true); a watched one after every pitch.
    int16_t unwritten_pitches_batter = NO_GAME_PLAYER;
    const PLAYER* unwritten_pitches_facing = nullptr;
    int32_t unwritten_pitches = 0;
    // The pitches thrown not yet on the pitcher's lines: his, in a row to batters of one side. Written when
    // a step ends a play and before his lines take anything else for another pitcher or side (the same
    // lines take counts in any order); a watched game writes them after every pitch.
    int16_t unwritten_thrown_pitcher = NO_GAME_PLAYER;
    uint8_t unwritten_thrown_left = 0;
    int32_t unwritten_thrown = 0;
    double league_doubles_factor = 1.0;
    double league_triples_factor = 1.0;
    double league_hits_factor = 1.0;
    int16_t outs_before = 0;
    int16_t batting_side = 0;
    int16_t fielding_side = 1;
    int16_t outs = 0;
    int16_t balls = 0;
    int16_t strikes = 0;
    int16_t balls_before = 0;
    int16_t strikes_before = 0;
    int16_t leader = 2;  // 0 away leads, 1 home leads, 2 tied
    int16_t half_inning_runs = 0;
    int16_t half_inning_hits = 0;
    int16_t half_inning_errors = 0;
    int16_t half_inning_lob = 0;
    double league_pa_factor = 0.0;
    double injury_rate_factor = 0.9;
    int32_t warmup_requests[GAME_SIDES][2] = {};
    int32_t attendance = 0;
    int32_t night_game = 0;
    int32_t pa_outcome = PA_NONE;
    int32_t outcome_before_defense = 0;
    int32_t pitch_result = PITCH_NONE;
    int32_t stats_level = 0;
    // Set by a runner that plays the game through with nobody looking on: the league totals' derived
    // figures are computed once, when the game is over (and before a count is written into a total
    // directly), instead of after every play; they are functions of the counters, so the totals end
    // the game the same. league_rates_due marks the totals waiting (bit 0..12 batting, 13 pitching).
    uint8_t defer_league_rates = 0;
    uint16_t league_rates_due = 0;
    // The outs in the field and the credits held back from the league's fielding totals, by position
    // (1..9), and whether anything is held back.
    int16_t unposted_position_outs[GP_RIGHT_FIELD + 1] = {};
    BASIC_FIELDING_STATS unposted_position_credits[GP_RIGHT_FIELD + 1];
    uint8_t fielding_unposted = 0;
    // With defer_league_rates the pitching (and outs) for the league's pitching totals, added up on a line
    // of the game's own and posted when the game is settled or after LEAGUE_PITCHING_HOLD additions (so
    // that no count outgrows the line); the additions held since the last posting.
    BASIC_PITCHING_STATS unposted_league_pitching;
    uint8_t league_pitching_held = 0;
    // The same for the league's batting totals (the whole league's, then by position), each posted when the
    // game is settled, before a steal is counted straight into it, or after LEAGUE_BATTING_HOLD additions.
    static constexpr int32_t LEAGUE_BATTING_SLOTS = 13;
    BASIC_BATTING_STATS unposted_league_batting[LEAGUE_BATTING_SLOTS];
    uint8_t league_batting_held[LEAGUE_BATTING_SLOTS] = {};
    uint8_t batter_left_side = 0;
    uint8_t half_inning_started = 1;
    uint8_t game_introduced = 0;
    // The places the last walk of a game without commentary found (see introduce_new_players), while
    // every player in them still has both marks: the same players in the same places are not walked again.
    static constexpr int32_t INTRODUCED_PLACES = 13;
    int16_t introduced_places[INTRODUCED_PLACES] = {};
    uint8_t introduced_places_known = 0;
    uint8_t deep_double = 0;
    uint8_t new_pa = 0;
    uint8_t runner_going[3] = {};  // first, second, third
    uint8_t steal[3] = {};
    uint8_t sacrifice_fly = 0;
    uint8_t third_holds = 0;  // the runner on third holds on the ground ball
    uint8_t bunt_this_pitch = 0;
    uint8_t bunt_this_pa = 0;
    int32_t extra_outs = 0;
    uint8_t no_rbi = 0;
    uint8_t borderline_pitch = 0;
    int32_t ball_type = BALL_NONE;
    int32_t hit_location = -1;
    int32_t fielding_difficulty = 2;
    int32_t ball_fielder = 0;
    int32_t covering_fielder = 0;
    int32_t relay_fielder = 0;
    int32_t converging_fielder = -1;
    int32_t retrieving_outfielder = 0;
    int32_t passed_infielder = 0;
    int32_t ball_speed = BALL_MEDIUM;
    int32_t ball_sector = 3;
    // The ball on the park picture (presented or detailed games only): where
    // its flight starts, home plate, and where it lands.
    int16_t ball_start_x = 0;
    int16_t ball_start_y = 0;
    int16_t home_plate_x = 0;
    int16_t home_plate_y = 0;
    int16_t ball_land_x = 0;
    int16_t ball_land_y = 0;
    int32_t ball_depth = 0;
    int32_t infield_lane = 0;
    int32_t infield_depth = 2;
    int32_t home_run_distance = 0;
    int32_t infield_alignment = INFIELD_NORMAL;
    int32_t outfield_alignment = OUTFIELD_NORMAL;
    int32_t defense_call = DEFENSE_PITCH;
    int32_t offense_call = OFFENSE_SWING_AWAY;
    int32_t last_defense_call = DEFENSE_PITCH;
    int32_t pending_comment = -1;
    // The plate appearance's working values.
    batting_line batter_expected;
    batting_line league_expected;
    OUTCOME_REFERENCE outcome_reference;
    pitching_line pitcher_expected;
    SHORT_BATTING_STATS at_bat_record;
    BATTING_RATINGS batter_ratings;
    PITCHING_RATINGS pitcher_ratings;
    DRAWN_OUTCOME_TERMS last_draw_terms;
    // Counts of the pitches and steps of the game (for the profile of a run).
    int32_t pitch_count = 0;
    int32_t step_count = 0;
    // What the record books take in this game: for each side and offered category (RECORD_CATEGORY
    // 0..11), the least count either of the side's books takes in the game kind record_floor_kind, or -1
    // when it is to be worked out again (the kind changed, or an offer of the category reached a book).
    static constexpr int32_t RECORD_FLOOR_CATEGORIES = 12;
    int32_t record_floors[GAME_SIDES][RECORD_FLOOR_CATEGORIES] = {};
    int32_t record_floor_kind = -1;
    // The park's factors as a plate appearance applies them (an unset factor neutral), worked out for the
    // park park_factors_of and again when the game's park is another one.
    PARK_FACTORS park_factors;
    const PARK* park_factors_of = nullptr;
    // The league's side of the home-run caps, worked out for the league home_run_caps_of: whether its
    // outfield ranges leave the caps on (fewer than three above 1.0) and its home-run factor (1.0 when
    // unset).
    const LEAGUE* home_run_caps_of = nullptr;
    uint8_t league_home_run_capped = 1;
    double league_home_run_factor = 1.0;

private:
    // The game's lists take the storage a finished game left (see game.cpp) and leave theirs for the next.
    void take_list_storage();
    void leave_list_storage();
    void exchange_list_storage();
    void build_side(int32_t side);
    void recalibrate_fixed_rates();
    void compute_outcome_reference(const LEAGUE_LEVEL_TOTALS& totals);
    void set_player_pregame_values(GAME_PLAYER& block);
    void set_detailed_game();
    // Whether a "which games" setting of the world or the manager takes this
    // game in (0 all, 1 the league of a human team, 2 a human organisation, 3
    // a human team, 4 top leagues; an All-Star game always).
    bool setting_covers_game(int32_t setting) const;
    // The batter comes up: charged to the current pitcher, his marks cleared.
    void bring_up_batter();
    // The end of a tag-up try: the manager's word, the try announced, the
    // throw that may go astray, then safe or doubled off.
    void finish_tag_up(int32_t base, int16_t runner, bool safe, const char* question, int32_t throw_target);
    void reset_ball_values(bool keep_outcome_before_defense);
    // The lineup finder's candidates and the utility rules.
    bool is_fit(const GAME_PLAYER& block) const;
    bool is_rested(const GAME_PLAYER& block) const;
    bool is_available_in_game(const GAME_PLAYER& block) const;
    // The lineup rules count the team's played days in this game (gathered as far as a count needs).
    void mark_played_days(int32_t side);
    bool gather_played_day(int32_t side, int32_t& day, int32_t& month);
    void apply_utility_rule(int32_t side, int32_t slot);
    void move_utility_in_order(int32_t side, int32_t slot);
    bool fill_empty_batter_slot(int32_t side);
    // The steps of advance_base_close.
    void close_tag_up_from_first();
    void close_tag_up_from_second();
    void close_first_to_third();
    void close_tag_up_from_third();
    void close_second_to_home();
    void close_first_to_home();
    void doubled_off(int32_t base);
    void trailing_runner_on_sacrifice_fly();
    // The injury checks of a play at the plate: catcher and runner in a
    // collision, else the runner running and the fielder throwing.
    void check_home_play_injuries(int16_t runner);
    void remove_runner(int32_t base);
    void charge_catcher_earned_run();

    PARK default_park_;
    REFUSAL refusal_;
    void refuse(const TEAM* team, const std::string& text, bool roster, int32_t fewest, int32_t limit);
    // A side's players as its team lists them, while the side is built or its roster checked.
    std::vector<PLAYER*> listed_players_;
    uint8_t holds_list_storage_ = 0;  // the lists' storage is to be left for the next game
    // The game's player ids with each one's first game index, in open addressing (a slot's index + 1, 0 for
    // an empty slot), so that a player is found in a probe or two. It takes up to half its slots' worth of
    // ids; a game with more keeps them in player_id_keys from then on.
    struct ID_SLOT {
        int32_t id;
        int16_t index_plus_one;
    };
    static constexpr uint32_t ID_SLOT_BITS = 8;
    static constexpr int32_t ID_SLOTS = 1 << ID_SLOT_BITS;
    ID_SLOT id_slots_[ID_SLOTS] = {};
    int16_t id_slot_count_ = 0;
    uint8_t ids_in_keys_ = 0;  // the ids outgrew the table: player_id_keys answers
    void remember_player_id(int32_t player_id, int16_t index);
};

// Sorts a short candidate list in place, stably and without allocating (an
// insertion sort: the in-game decisions sort their reserved buffer before a pitch).
template <typename LESS>
void sort_candidates(std::vector<int16_t>& list, LESS less) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int16_t moving = list[i];
        std::size_t j = i;
        for (; j > 0 && less(moving, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = moving;
    }
}

// The number of in-game errors logged by unattended games since the count was
// last read; unattended_game_error_summary shows them once and starts again.
int32_t unattended_game_error_count();
void unattended_game_error_summary();

// The league-average player of a league's fixed rates: his ratings, profile
// and the batting and pitching blocks made from the league's average ratings.
void make_league_template_player(const LEAGUE& league, PLAYER_RATINGS& ratings, PLAYER_PROFILE& profile,
                                 BATTING_RATINGS& batting, PITCHING_RATINGS& pitching);
// The league's average player: the same, each block the league's average ratings as they stand.
void make_league_average_player(const LEAGUE& league, PLAYER_RATINGS& ratings, PLAYER_PROFILE& profile,
                                BATTING_RATINGS& batting, PITCHING_RATINGS& pitching);

// The chance of an in-game injury of the player for the cause, on `range`
// (0 when the cause never injures), before the game's injury rate.
int32_t in_game_injury_chance(const GAME& game, const GAME_PLAYER& block, int32_t cause, int32_t& range);
// The same for the pitching cause as a game checks it, kept on the block while its inputs stand.
int32_t kept_pitching_injury_chance(const GAME& game, GAME_PLAYER& block, int32_t& range);
// The length in days of an in-game injury of the cause; a career-ending
// draw sets the flag (500 days).
int32_t draw_in_game_injury_length(int32_t cause, bool& career_ending);

// Adds a plate appearance the league's game has ended (its batter's line of
// it) to the league's tally; called: a call ended it (an intentional walk, a
// bunt), not the outcome draw. One the draw ended adds the terms of its last
// draw.
void tally_ended_plate_appearance(OUTCOME_TERMS_TALLY& tally, const BASIC_BATTING_STATS& line, bool called,
                                  const DRAWN_OUTCOME_TERMS& last_draw);

// The reference of the outcome draws that a league's own rates give: batter
// and pitcher measured against the league's rates themselves.
OUTCOME_REFERENCE league_outcome_reference(const batting_line& league);

// The odds-ratio chance x 100000 of the plate-appearance chain with its
// rates held to 0..1 (0 for a league rate of 0 or 1).
int32_t game_log5(double batter_rate, double pitcher_rate, double league_rate);
// The hit-location code of the mirror zone (codes above 77 give 38, "6").
int32_t mirror_hit_location(int32_t code);
// The chance (on 7500, before the weights) of an infielder's fielding error
// at a position 1..6 with his infield error rating and experience there.
int32_t infield_error_chance(int32_t position, int32_t rating, int32_t experience, int32_t ball_type, bool rain);
// (base running + 2 x speed) / 3, rounded.
int32_t get_runner_speed_value(const PLAYER& player);
// The speed of a pitch of that kind from the pitcher's speed before the
// kind's draws: the slider, curve, screwball, forkball, splitter and changeup
// families scaled by the pitcher's second personal number p (a curve or
// screwball at least 65; a changeup-family pitch computed below 62 thrown at
// 65), the others unchanged.
int32_t scale_pitch_speed_for_kind(int32_t speed, int32_t pitch_type, int32_t personal_number);
// The tiredness level 0..6 of pitches thrown against a budget.
int32_t pitcher_tiredness_level(int32_t pitches, int32_t budget);

// --- The small queries asked many times a pitch ---------------------------------------------------

inline int32_t GAME::count_runners() const {
    return (runners[0] != NO_GAME_PLAYER) + (runners[1] != NO_GAME_PLAYER) + (runners[2] != NO_GAME_PLAYER);
}

// An empty base holds NO_GAME_PLAYER, every bit set: the bases are empty exactly when the three together
// keep every bit.
inline bool GAME::bases_empty() const { return (runners[0] & runners[1] & runners[2]) == NO_GAME_PLAYER; }

inline bool GAME::bases_loaded() const { return count_runners() == 3; }

inline int16_t GAME::get_lineup_player(int32_t position) const {
    if (position < 0 || position > 9) return NO_GAME_PLAYER;
    return sides[fielding_side].fielders[position];
}

inline int32_t GAME::runs_of(int32_t side) const {
    if (scheduled_game == nullptr) return 0;
    return side == 0 ? scheduled_game->runs0 : scheduled_game->runs1;
}

inline int32_t GAME::inning() const { return scheduled_game != nullptr ? scheduled_game->innings : 1; }

inline const STRATEGY_SETTINGS& GAME::get_situation_strategy(int32_t side) const {
    // The innings 1-3, 4-6, 7-8 and 9 on; the side tied, behind by 1, 2, 3 or 4 and more, ahead by 1, 2, 3 or
    // 4 and more (by the lead held to -4..4).
    static constexpr uint8_t GROUP_OF_INNING[10] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
    static constexpr uint8_t SITUATION_OF_LEAD[9] = {4, 3, 2, 1, 0, 5, 6, 7, 8};
    const STRATEGY_SETTINGS* table = sides[side].strategy;
    if (table == nullptr) return GAME_NEUTRAL_STRATEGY;
    if (scheduled_game == nullptr) return table[0];  // the first inning, tied
    const int32_t in = scheduled_game->innings;
    int32_t lead = scheduled_game->runs0 - scheduled_game->runs1;
    if (side != 0) lead = -lead;
    lead = lead < -4 ? -4 : lead > 4 ? 4 : lead;
    return table[GROUP_OF_INNING[in < 9 ? in : 9] * GAME_STRATEGY_SITUATIONS + SITUATION_OF_LEAD[lead + 4]];
}

inline bool GAME::is_regular_season() const {
    return scheduled_game != nullptr && scheduled_game->game_type == GT_REGULAR;
}

inline bool GAME::keeps_single_game_records() const {
    return scheduled_game != nullptr &&
           (scheduled_game->game_type == GT_REGULAR || scheduled_game->game_type == GT_PLAYOFF);
}

inline bool GAME::is_close_game(int32_t runs) const {
    const int32_t margin = runs_of(0) - runs_of(1);
    return (margin < 0 ? -margin : margin) <= runs;
}

inline bool GAME::lead_at_least(int32_t runs) const {
    const int32_t margin = runs_of(0) - runs_of(1);
    return (margin < 0 ? -margin : margin) >= runs;
}

inline PLAYER* GAME::player_of(int16_t index) const {
    return index >= 0 && static_cast<size_t>(index) < players.size() ? players[index].player : nullptr;
}

inline int16_t& GAME::runner_on(int32_t base) { return runners[base]; }

inline int16_t GAME::runner_on(int32_t base) const { return runners[base]; }
