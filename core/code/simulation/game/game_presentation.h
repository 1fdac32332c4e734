// GAME_PRESENTATION: the one seam through which a game reaches its watchers: the game log, the play-by-play
// commentary, the crowd sounds, the replay, the box score and the league-leader marks.
//
// The game calls these at fixed places and reads nothing back but the human
// manager's answer to a question during a play (ask_manager) and the place its
// commentary gave a foul ball (foul_location); no call may draw a random number.
// The stand-ins below do nothing (and answer yes, and behind the plate); the
// presentation of the game fills them in.
#pragma once

#include <cstdint>

class GAME;

// The weather's lines of a game (GAME_PRESENTATION::weather_comment).
enum GAME_WEATHER_EVENT : int32_t {
    WEATHER_RAIN_STARTS = 0,
    WEATHER_RAIN_STOPS = 1,
    WEATHER_DELAY_CALLED = 2,  // the rain is heavy, the umpires call a delay
    WEATHER_STILL_RAINING = 3,  // every five minutes of a delay
    WEATHER_DELAY_OVER = 4,     // with the delay's minutes
};

class GAME_PRESENTATION {
public:
    virtual ~GAME_PRESENTATION() = default;

    // The game was built (phrase memory reset, park picture, league-leader marks).
    virtual void game_built(GAME& game);
    // The first pitch is near (crowd sounds, the game-start event).
    virtual void game_started(GAME& game);
    // An event of the game (GAME_EVENT, 1000..1037) for the play-by-play and the game log, or of the
    // game log alone (GAME_LOG_EVENT, 0..36), with its five arguments (0 where the event defines none).
    // The game has updated what the event tells (count, outs, runners, fielders) before it calls.
    virtual void event(GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    // The commentary's two lines on a player hurt on the play (a watched game).
    virtual void injury_comment(GAME& game, int16_t player);
    // The commentary's line on the weather (GAME_WEATHER_EVENT; minutes: a delay's length).
    virtual void weather_comment(GAME& game, int32_t event, int32_t minutes);
    // Where the commentary of the foul just announced sent the ball: the hit location its words name ("left"
    // with "line" down the left-field line ...), 86 (behind the plate) when they name none.
    virtual int32_t foul_location(GAME& game);
    // A single-game record set or tied (scope 0 the sub-league, 1 the team; a
    // RECORD_CATEGORY), for the commentary.
    virtual void single_game_record(GAME& game, int32_t scope, int32_t category, int32_t player_id, bool tied,
                                    int32_t value);
    // The crowd's volume after a step or as the screen swells it: the ambience loops of a shown game follow.
    virtual void update_crowd(GAME& game);
    // One entry of the replay record.
    virtual void record_replay_entry(GAME& game);
    // The play-by-play lines told so far are retired: those retired at the last release are deleted, the
    // current ones kept until the next (GAME::release_play_objects).
    virtual void release_play_lines(GAME& game);
    // The game was finished: box score page, game-log file, sounds stopped.
    virtual void game_finished(GAME& game);
    // The box-score page of a finished game that leaves one, to be written as file_name into the
    // box-scores folder of the game's league by the report pages' box-score maker (the installed one;
    // nothing while none is installed).
    virtual void make_box_score_page(GAME& game, const char* file_name);
    // A finished game that leaves no box-score page: a page of that name belongs to an earlier game that held
    // the same id in the schedule (its slot was given to this game), and is removed by the report pages'
    // remover, so that no page passes for this game's.
    virtual void leave_no_box_score_page(GAME& game, const char* file_name);
    // The game is being deleted (the replay is written).
    virtual void game_deleted(GAME& game);
    // A yes/no question to the human manager during a play of a game that is not quick-played ("Do you want
    // to signal ... to tag up ...?", its names and words filled in); true for yes.
    virtual bool ask_manager(GAME& game, const char* question);
};

// The report pages' box-score maker, which every presentation's make_box_score_page calls unless it is
// overridden; null (the default) writes nothing.
using BOX_SCORE_MAKER = void (*)(GAME& game, const char* file_name);
void install_box_score_maker(BOX_SCORE_MAKER maker);
// The remover of an earlier game's page of the same name, which leave_no_box_score_page calls; null (the
// default) removes nothing.
void install_box_score_remover(BOX_SCORE_MAKER remover);

// The presentation games use when their starter hands them none: nothing is shown.
GAME_PRESENTATION& silent_game_presentation();

// The silent presentation itself, so that a game can tell at no cost that nobody watches it and leave out
// the work only a watcher would see (the introductions' marks).
extern GAME_PRESENTATION gs_silent_game_presentation;

inline bool nobody_watches(const GAME_PRESENTATION* presentation) {
    return presentation == &gs_silent_game_presentation;
}
