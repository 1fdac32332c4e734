// The commentary presentation: what a game that is shown, keeps a game log or is dumped tells its watchers.
//
// It keeps a record of its own for every game it is handed (the game log, the
// play-by-play lines, the generator its writers draw from), never writes into
// the game what the game reads, and installs the game's own generator for the
// length of every call, so that a game plays the same whether it is watched
// or not.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/presentation/game_log.h"
#include "zirk/game_random.h"

// The play-by-play detail of the live game screen: every line, or the game log's line of each pitch and play.
enum PBP_DETAIL : int32_t { PBP_FULL_DETAIL = 0, PBP_SHORT = 1 };
extern int32_t gs_pbp_detail;
// The start-up switch "dump_in_game_commentary_to_file": every game is told, and its lines go to
// "in_game.txt" in $MYCUSTDATA instead of being kept.
extern uint8_t gs_dump_in_game_commentary;

class PLAYER;

// The league-leader categories whose top five the introductions name.
constexpr int32_t LEADER_CATEGORY_COUNT = 10;

// One line of the play-by-play with the crowd's cues heard when it is shown.
struct GAME_PBP {
    std::string text;
    std::vector<GAME_PBP_SOUND> sounds;
};

class GAME_REPLAY;

// The presentation's record of one game.
struct GAME_WATCH {
    explicit GAME_WATCH(uint32_t seed);
    ~GAME_WATCH();
    GAME_WATCH(const GAME_WATCH&) = delete;
    GAME_WATCH& operator=(const GAME_WATCH&) = delete;
    GAME_RANDOM random;
    GAME_LOG log;
    std::vector<GAME_PBP> commentary;  // the play-by-play lines in order, since the last release
    std::vector<GAME_PBP> retired_lines;  // the lines the last release retired, deleted at the next
    // What the lines of the current play already said, and where the field view should look.
    uint8_t was_remarked = 0;         // a direction phrase named the fielder's base
    uint8_t deep_drive_remarked = 0;  // the depth of a drive was told
    uint8_t double_remarked = 0;      // the double's race was told
    int32_t fielding_view_hint = 0;
    int32_t play_view = 0;        // what the field view shows of the play: 4 a ground-ball double play, 5 another
    uint8_t run_scored_said = 0;  // the run from third on the double play was told
    // The text engine's resets of the game and of its half-inning, held back while nobody looked on (the
    // game drew no texts) until the game tells something.
    uint8_t game_texts_reset_due = 0;
    uint8_t half_inning_texts_reset_due = 0;
    int32_t last_delivery_line = -1;  // the line of the pitch's delivery that announced runners going (-1 none)
    // The words of the last foul's lines, which place the ball beside the field (foul_location).
    std::string foul_words;
    // The names the lines asked for and the game could not give (a writer's fault when above 0).
    int32_t missing_names = 0;
    // The game's players among the top five of their sub-league, by leader category (0 not ranked).
    std::map<const PLAYER*, std::array<uint8_t, LEADER_CATEGORY_COUNT>> leader_ranks;
    // The replay of a game that records one, and how many of the lines it already holds.
    std::unique_ptr<GAME_REPLAY> replay;
    size_t replay_lines_taken = 0;
};

class COMMENTARY_PRESENTATION final : public GAME_PRESENTATION {
public:
    void game_built(GAME& game) override;
    // A shown game starts the crowd's two loops.
    void game_started(GAME& game) override;
    void event(GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) override;
    // A single-game record set or tied: one remark in a game somebody follows.
    void single_game_record(GAME& game, int32_t scope, int32_t category, int32_t player_id, bool tied,
                            int32_t value) override;
    // "It looks like <his name> was injured on the play..." and "and they have to take him out of the
    // ballgame...".
    void injury_comment(GAME& game, int16_t player) override;
    // The rain's lines, or the snow's below 34 degrees: it starts, stops, turns heavy with a delay called, is
    // still falling, and the delay's end with its length.
    void weather_comment(GAME& game, int32_t event, int32_t minutes) override;
    // The last foul's words: "left" with "line" 54, "right" with "line" 75, "left" with "field" 52, "right"
    // with "field" 73, "third" with "line" 34, "first" with "line" 18, else "third" 34, "first" 18, "left" 7,
    // "right" 5, else 86.
    int32_t foul_location(GAME& game) override;
    // A shown game's ambience loops take the crowd's volume (the excited layer five softer).
    void update_crowd(GAME& game) override;
    void record_replay_entry(GAME& game) override;
    void release_play_lines(GAME& game) override;
    void game_finished(GAME& game) override;
    // Writes the replay of a game that recorded one as "replay_<id>.rpl" into the league's replays folder.
    void game_deleted(GAME& game) override;
    // The question goes to the installed asker (the live game screen); yes without one.
    bool ask_manager(GAME& game, const char* question) override;

    // The record of a game handed this presentation; null for another game.
    const GAME_WATCH* watch(const GAME& game) const;

private:
    GAME_WATCH& watch_of(const GAME& game);
    void dispatch(GAME& game, GAME_WATCH& watch, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                  int32_t a5);
    // The event's part for the game log; true when the event is one of the commentary's too.
    static bool log_event(GAME& game, GAME_WATCH& watch, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                         int32_t a5);

    std::map<const GAME*, std::unique_ptr<GAME_WATCH>> watches_;
    // The watch watch_of gave last, and its game (a game asks at each of its events).
    const GAME* last_game_ = nullptr;
    GAME_WATCH* last_watch_ = nullptr;
};

// The one commentary presentation the runners hand out.
COMMENTARY_PRESENTATION& commentary_presentation();

// Who answers the human manager's questions during a play: the screen that shows the game (null: nobody, the
// answer is yes).
using MANAGER_QUESTION_ASKER = bool (*)(GAME& game, const char* question);
void install_manager_question_asker(MANAGER_QUESTION_ASKER asker);

// Whether a runner hands the game the commentary presentation: it keeps a game log, it is shown, it records
// a replay, or the dump switch is on.
bool wants_commentary(const GAME& game);
// An unattended game: nobody looks on and nothing is recorded for later (quick mode, no user call running,
// not a detailed game).
bool plays_in_background(const GAME& game);
// The first occurrence of the token in the text replaced by the value.
void fill_token(std::string& text, const char* token, const std::string& value);
void fill_token(std::string& text, const char* token, int32_t value);

// Makes the presentation the game's and tells it the game was built.
void hand_presentation(GAME& game, GAME_PRESENTATION& presentation);

// Adds a text to the game's play-by-play: blanks collapsed and trimmed, "..." after a text without closing
// punctuation, one line per piece between "(nl)" markers, the cues the game queued since the last line
// moved into the first of them, each line dumped while the dump switch is on. An unattended game keeps
// nothing unless the dump is on (its cues stay queued).
void add_commentary_line(GAME_WATCH& watch, GAME& game, const char* text);
// The cues of a line as the screen shows it: each raises the crowd's excitement by its amount and plays its
// sound (a player's walk-up sound by his name, or a random one for a star in a big moment); nothing plays
// while the game sound is off.
void play_commentary_cues(GAME& game, const GAME_PBP& line);
// Appends a line to "in_game.txt" in the custom data folder.
void dump_commentary_line(const std::string& text);
