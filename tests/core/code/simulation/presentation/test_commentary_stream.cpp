// The play-by-play's line record and the dispatcher's gate: cleaning and cutting texts, the crowd's cues,
// the short play-by-play, the dump and the games nobody watches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "news/text_engine.h"
#include "news_test_world.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "told_lines.h"
#include "simulation/presentation/game_text_view.h"
#include "simulation/presentation/inning_commentary.h"
#include "simulation/presentation/introduction_commentary.h"
#include "simulation/presentation/pitch_commentary.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/team/team_identity.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// A started fixture game handed the commentary presentation, shown (not in the background).
std::unique_ptr<GAME> commentary_test_game(FIXTURE& fixture) {
    // The seed comes before the game is built, so the rolls of its construction and start repeat
    // in each test that uses this helper. Tests that need other rolls seed again afterwards.
    zirk_srand(8);
    GAME_SETUP setup = fixture.setup();
    setup.game_log_setting = 0;
    auto game = std::make_unique<GAME>(fixture.options(), setup);
    // The presentation has to be in place before prepare_game and start_game, so that it already
    // follows the game when the first events arrive. The watch the tests read is looked up through
    // this same presentation.
    hand_presentation(*game, commentary_presentation());
    if (!game->prepare_game()) return nullptr;
    game->start_game();
    // A started game is in quick mode, so it is switched to shown here, after start_game. The cues
    // queued during the start are dropped as well; otherwise the first line a test adds would
    // carry them off.
    game->quick_mode = 0;
    game->sound_events.clear();
    return game;
}

// Copies the told lines out of the watch in order, without their sounds. The watch is dereferenced
// without a check, so the game must have been handed the commentary presentation, directly or
// through a presentation that forwards to it.
std::vector<std::string> commentary_texts(const GAME& game) {
    std::vector<std::string> texts;
    for (const GAME_PBP& line : commentary_presentation().watch(game)->commentary) texts.push_back(line.text);
    return texts;
}

TEST(CommentaryStream, TextsAreCleanedAndCutIntoLines) {
    FIXTURE fixture;
    auto game = commentary_test_game(fixture);
    ASSERT_NE(game, nullptr);
    // watch() gives a pointer to const, because readers have no business changing the record. The
    // tests cast that away to empty the lines between cases and to pass the watch to the writers
    // directly.
    GAME_WATCH& watch = const_cast<GAME_WATCH&>(*commentary_presentation().watch(*game));
    struct CASE {
        const char* text;
        std::vector<std::string> lines;
    };
    // Runs of blanks shrink to one and the ends are trimmed, so "  high  fly   ball  " becomes
    // "high fly ball". The last piece gets "..." when it has no closing punctuation, while a piece
    // before a "(nl)" stays as it is: "one(nl) two(nl)three" gives "one", "two", "three...". A
    // text of one character or only blanks tells nothing, but a cut at the very start leaves an
    // empty first line. The marker counts in lower case only.
    const CASE cases[] = {
        {"  high  fly   ball  ", {"high fly ball..."}},
        {"Foul ball!", {"Foul ball!"}},
        {"foul ball...", {"foul ball..."}},
        {"x", {}},
        {"   ", {}},
        {"there's miscommunication out there...(nl)and...", {"there's miscommunication out there...", "and..."}},
        {"one(nl) two(nl)three", {"one", "two", "three..."}},
        {"he is out(nl)", {"he is out", "..."}},
        {"(nl)rest.", {"", "rest."}},
        {"upper(NL)case", {"upper(NL)case..."}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        watch.commentary.clear();
        add_commentary_line(watch, *game, c.text);
        EXPECT_EQ(commentary_texts(*game), c.lines);
    }
    // A null text has to be accepted quietly. There is nothing to compare afterwards; the test
    // passes by getting past this call.
    add_commentary_line(watch, *game, nullptr);
}

TEST(CommentaryStream, QueuedCuesGoWithTheFirstLineOnly) {
    FIXTURE fixture;
    auto game = commentary_test_game(fixture);
    ASSERT_NE(game, nullptr);
    GAME_WATCH& watch = const_cast<GAME_WATCH&>(*commentary_presentation().watch(*game));
    watch.commentary.clear();
    // Both cues wait in the game's sound_events until a line is told. The text below is cut in
    // two, and the first piece must take both cues in the order they were queued while the second
    // gets none. The queue is empty afterwards, so no cue is played twice.
    game->queue_sound(10, 85);
    game->queue_sound(9, 80);
    add_commentary_line(watch, *game, "there's miscommunication out there...(nl)and...");
    ASSERT_EQ(watch.commentary.size(), 2u);
    ASSERT_EQ(watch.commentary[0].sounds.size(), 2u);
    EXPECT_EQ(watch.commentary[0].sounds[0].kind, 10);
    EXPECT_EQ(watch.commentary[0].sounds[0].intensity, 85);
    EXPECT_TRUE(watch.commentary[1].sounds.empty());
    EXPECT_TRUE(game->sound_events.empty());

    // An unattended game keeps no line, and its cues wait.
    watch.commentary.clear();
    // All three flags matter: the game runs quickly, is not followed in detail and is not carrying
    // out a user's call. Other tests here tell lines in quick mode by setting detailed_game to 1.
    game->quick_mode = 1;
    game->detailed_game = 0;
    game->user_call_running = 0;
    game->queue_sound(10, 85);
    add_commentary_line(watch, *game, "Nobody hears this.");
    EXPECT_TRUE(watch.commentary.empty());
    EXPECT_EQ(game->sound_events.size(), 1u);
}

TEST(CommentaryDispatcher, TheGateTheShortPlayByPlayAndTheDump) {
    // The detail level and the dump switch are globals shared by the whole test program, so their
    // values are kept here and put back at the end of the test.
    const int32_t detail = gs_pbp_detail;
    const uint8_t dump = gs_dump_in_game_commentary;
    test_support::CUSTOM_DATA_ALIASES aliases;
    FIXTURE fixture;
    auto game = commentary_test_game(fixture);
    ASSERT_NE(game, nullptr);
    const GAME_WATCH& watch = *commentary_presentation().watch(*game);
    GAME_WATCH& editable = const_cast<GAME_WATCH&>(watch);
    // The count is set once and stays at 1-2 throughout, because announcing an event tells the
    // pitch without moving the game's count. That is why each pitch told below starts from 1-2
    // again.
    game->balls = 1;
    game->strikes = 2;

    // The short play-by-play tells a pitch by its game-log line; the log keeps its own.
    gs_pbp_detail = PBP_SHORT;
    gs_dump_in_game_commentary = 0;
    editable.commentary.clear();
    // The base for the log counts below. The strike brings the log to this number plus one, the
    // defensive change leaves it there, and the bunt makes it plus two.
    size_t log_lines = game_log_lines(watch.log, *game).size();
    game->announce_event(EVENT_CALLED_STRIKE);
    // The line gives the count before the pitch and the count after it. From 1 ball and 2 strikes
    // a called strike reads "1-2 ... goes to 1-3". The log's own line, checked next, has only the
    // count before the pitch and the result, behind its tag and a tab.
    EXPECT_EQ(commentary_texts(*game), std::vector<std::string>{"1-2 Pitch: Called Strike, count goes to 1-3..."});
    ASSERT_EQ(game_log_lines(watch.log, *game).size(), log_lines + 1);
    EXPECT_EQ(game_log_lines(watch.log, *game).back(), "[%N]\t1-2: Called Strike");
    // A substitution keeps its full commentary and no game-log line from the pitch writer.
    editable.commentary.clear();
    game->announce_event(EVENT_DEFENSIVE_CHANGE, 0, GP_SHORTSTOP);
    ASSERT_EQ(watch.commentary.size(), 1u);
    EXPECT_EQ(watch.commentary[0].text.rfind("Now at SS:", 0), 0u) << watch.commentary[0].text;
    EXPECT_EQ(game_log_lines(watch.log, *game).size(), log_lines + 1) << "the commentary's introductions are not logged";
    editable.commentary.clear();
    // A ball taken while showing bunt is the bunt writer's "Ball", without the pitch writers' count; a
    // called-off steal and a single-game record add nothing, to the log or the play-by-play.
    game->announce_event(EVENT_BUNT, 0, 0);
    EXPECT_EQ(commentary_texts(*game), std::vector<std::string>{"1-2 Pitch: Ball..."});
    editable.commentary.clear();
    PLAYER* batter = game->player_of(game->batter);
    PLAYER* pitcher = game->player_of(game->pitcher);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    // A slow runner against a pitcher who holds him well: the called steal is always held up.
    batter->ratings.true_ratings.running_ratings.speed = 1;
    pitcher->ratings.true_ratings.pitching_ratings_misc.hold = 250;
    game->runner_on(0) = game->batter;
    game->offense_call = OFFENSE_STEAL_SECOND;
    game->runner_going[0] = game->steal[0] = 1;
    game->current_pitch.result = PITCH_BALL;
    // Cleared first so that the next check shows resolve_stolen_base itself named the runner. The
    // batter stands in as the runner on first, which is why he is the one expected to be held.
    game->held_runner = NO_GAME_PLAYER;
    game->resolve_stolen_base(false);
    EXPECT_EQ(game->held_runner, game->batter);
    // Announced straight to the presentation, not through the game. Neither this nor the steal
    // that was held up may leave a line, so the log still holds only the strike and the bunt above
    // its starting size.
    game->presentation->single_game_record(*game, 1, 5, batter->id, false, 4);
    EXPECT_TRUE(watch.commentary.empty()) << watch.commentary[0].text;
    EXPECT_EQ(game_log_lines(watch.log, *game).size(), log_lines + 2)
        << game_log_lines(watch.log, *game).back();
    // The steal's set-up is undone field by field, so that the pitches announced below are told as
    // ordinary ones with nobody on base and no runner going.
    game->runner_on(0) = NO_GAME_PLAYER;
    game->held_runner = NO_GAME_PLAYER;
    game->offense_call = OFFENSE_SWING_AWAY;
    game->current_pitch = PITCH();
    // Moves the base up by one. With a starting size of L the log now holds L + 2 lines and
    // log_lines is L + 1, so the background ball below must bring the log to log_lines + 2, which
    // is L + 3.
    log_lines += 1;

    // In the background the log goes on and nothing is told; the cues stay queued.
    game->quick_mode = 1;
    game->detailed_game = 0;
    game->queue_sound(9, 80);
    game->announce_event(EVENT_BALL);
    EXPECT_TRUE(watch.commentary.empty());
    EXPECT_EQ(game_log_lines(watch.log, *game).size(), log_lines + 2);
    EXPECT_EQ(game->sound_events.size(), 1u);

    // The dump tells even a background game, writes the separator first, and keeps no lines.
    gs_dump_in_game_commentary = 1;
    // The second event again starts from 1-2, as the first one did not move the count. The
    // expected file therefore shows 2-2 after the ball and 1-3 after the swinging strike, each
    // under its own separator.
    game->announce_event(EVENT_BALL);
    game->announce_event(EVENT_SWINGING_STRIKE);
    EXPECT_TRUE(watch.commentary.empty());
    std::string dumped = test_support::read_file(aliases.temp.file("in_game.txt"));
    // Carriage returns are removed so that the comparison holds on platforms whose text files end
    // lines with CR LF.
    dumped.erase(std::remove(dumped.begin(), dumped.end(), '\r'), dumped.end());
    EXPECT_EQ(dumped,
              "-----------\n1-2 Pitch: Ball, count goes to 2-2...\n"
              "-----------\n1-2 Pitch: Swinging Strike, count goes to 1-3...\n");
    gs_pbp_detail = detail;
    gs_dump_in_game_commentary = dump;
}

}  // namespace

namespace {

// The shipped text file loaded into the text engine of a small news world.
class PitchCommentaryTexts : public news_test::NEWS_WORLD {
protected:
    void SetUp() override {
        // A fatal assertion inside a called function only returns from that function. The wrapper
        // makes this SetUp stop as well, so the texts are not loaded into a world that failed to
        // build.
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        ASSERT_TRUE(load_shipped_texts());
    }
};

TEST_F(PitchCommentaryTexts, EveryCategoryTheWritersAskForHasAPlainText) {
    // The delivery and the results of a pitch are said on nearly every pitch.
    const std::set<int32_t> frequent = {185, 186, 187, 188, 189, 190, 191, 194};
    std::vector<int32_t> ids;
    // Both category lists end with a 0, which is the only sign of their length. They are joined
    // into one vector so that the checks below run over the pitch and the introduction categories
    // alike.
    for (const int32_t* id = PITCH_COMMENTARY_CATEGORIES; *id != 0; ++id) ids.push_back(*id);
    for (const int32_t* id = INTRODUCTION_COMMENTARY_CATEGORIES; *id != 0; ++id) ids.push_back(*id);
    for (const int32_t* id = ids.data(); id != ids.data() + ids.size(); ++id) {
        SCOPED_TRACE(*id);
        const TEXT_CATEGORY* category = engine->find_category(*id);
        ASSERT_NE(category, nullptr);
        bool plain = false;
        for (int32_t i = 0; i < category->texts.get_count(); ++i) {
            const TEXT_OBJECT* text = category->texts.get_as<TEXT_OBJECT>(i);
            // A text is plain when it has neither conditions nor a usage chance. One such text per
            // category is required so that a writer who asks for the category has something to say
            // in every situation, whatever the conditions of the other texts exclude.
            plain = plain || (text->conditions.empty() && !text->has_usage_chance());
        }
        EXPECT_TRUE(plain);
        // Categories for rare events may have fewer texts, since their repeats are seldom noticed.
        // The two sets do not overlap, and an id in neither takes the middle minimum: 185 needs 5
        // texts, 394 needs 2, and an id outside both sets needs 3.
        const bool rare = (*id >= 394 && *id <= 398) || *id == 293 || *id == 659 || *id == 666 || *id == 668 ||
                          (*id >= 676 && *id <= 684);
        const bool every_pitch = frequent.count(*id) != 0 || (*id >= 326 && *id <= 349) ||
                                 (*id >= 144 && *id <= 160) || (*id >= 224 && *id <= 237) ||
                                 (*id >= 176 && *id <= 184) || (*id >= 203 && *id <= 211);
        EXPECT_GE(category->texts.get_count(), every_pitch ? 5 : rare ? 2 : 3);
    }
}

// The commentary presentation, counting the events it is told.
class COUNTING_PRESENTATION final : public GAME_PRESENTATION {
public:
    // Each callback is passed on to the commentary presentation, which keeps the watch. A game
    // handed this class is therefore told in the same way as one handed the commentary
    // presentation directly, and its watch is found in the usual place.
    void game_built(GAME& game) override { commentary_presentation().game_built(game); }
    void game_started(GAME& game) override { commentary_presentation().game_started(game); }
    void event(GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) override {
        // Counted before it is passed on and whether or not a line comes of it, so the map shows
        // what the game announced, not what was said.
        ++events[id];
        commentary_presentation().event(game, id, a1, a2, a3, a4, a5);
    }
    void record_replay_entry(GAME& game) override { commentary_presentation().record_replay_entry(game); }
    void game_finished(GAME& game) override { commentary_presentation().game_finished(game); }
    void game_deleted(GAME& game) override { commentary_presentation().game_deleted(game); }
    std::map<int32_t, int32_t> events;
};

// Plays one whole seeded game and returns its lines, or an empty list when the game cannot be
// prepared. The fixture is local and its lookups are not replaced by the world's here, so the
// caller must save lookups() beforehand and install it again afterwards. With a null presentation
// the commentary presentation is used.
std::vector<std::string> shown_game_commentary_of(uint32_t seed, GAME_PRESENTATION* presentation = nullptr) {
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    GAME_SETUP setup = fixture.setup(scheduled);
    zirk_srand(seed);
    GAME game(fixture.options(), setup);
    hand_presentation(game, presentation != nullptr ? *presentation : commentary_presentation());
    std::vector<std::string> texts;
    if (!game.prepare_game()) return texts;
    game.start_game();
    // Shown: every line is told.
    game.detailed_game = 1;
    // The lines are gathered while the game is played, because a quick game followed in detail
    // lets each step's lines go. Reading the watch after the last step would miss the earlier
    // plays.
    texts = told_lines::play_to_end_gathering_lines(game);
    game.finish_game();
    return texts;
}

// The fixture's record lookups stand in for the world's while the game is played.
std::vector<std::string> shown_game_commentary(uint32_t seed) {
    // Taken before the fixture exists, since the fixture puts its own lookups in place. Keeping
    // the pointer is the only way back to those of the news world.
    const RECORD_LOOKUPS* world_lookups = &lookups();
    std::vector<std::string> texts = shown_game_commentary_of(seed);
    install_record_lookups(world_lookups);
    return texts;
}

TEST_F(PitchCommentaryTexts, EveryCommonPlayIsToldInWholeGames) {
    // One save serves all the games of the loop: each game brings its own fixture's lookups, and
    // only after the last one are the world's needed again.
    const RECORD_LOOKUPS* world_lookups = &lookups();
    COUNTING_PRESENTATION counting;
    size_t lines = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const std::vector<std::string> texts = shown_game_commentary_of(5000 + seed, &counting);
        lines += texts.size();
        for (const std::string& line : texts) {
            // These marks are what a text shows when a placeholder could not be filled or was left
            // in. The assertions are fatal so that a broken text stops the test at its first line
            // and does not repeat through 300 games.
            ASSERT_EQ(line.find("#ERROR"), std::string::npos) << line;
            ASSERT_EQ(line.find("#Error"), std::string::npos) << line;
            ASSERT_EQ(line.find("[%"), std::string::npos) << line;
            ASSERT_EQ(line.find("%n"), std::string::npos) << line;
        }
    }
    install_record_lookups(world_lookups);
    // An average of more than 300 lines a game, 90,000 in all. This catches a commentary that has
    // gone quiet, which the checks for bad marks would pass without complaint.
    EXPECT_GT(lines, 300u * 300u);
    // Double plays and fielder's choices, errors, runners moving up and the throws on them, steals, balks, wild
    // pitches, passed balls and pickoffs (the fixture's clubs never call a bunt: the writer's table covers it).
    for (const int32_t id : {EVENT_DOUBLE_PLAY, EVENT_ERROR, EVENT_RUNNER_ADVANCE, EVENT_EXTRA_BASE_THROW, EVENT_STEAL,
                             EVENT_BALK, EVENT_WILD_PITCH, EVENT_PASSED_BALL, EVENT_PICKOFF}) {
        // The map's operator[] creates a zero for an event that was never announced, so a missing
        // play fails the comparison and prints its id.
        EXPECT_GT(counting.events[id], 0) << id;
    }
}

// A game followed in detail that plays on quickly keeps no more than two plays' lines: each step retires the
// lines it told and deletes those of the step before, and lets the queued sounds go.
TEST_F(PitchCommentaryTexts, AQuickGameFollowedInDetailLetsEachPlaysLinesGo) {
    const RECORD_LOOKUPS* world_lookups = &lookups();
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    GAME_SETUP setup = fixture.setup(scheduled);
    zirk_srand(77);
    GAME game(fixture.options(), setup);
    hand_presentation(game, commentary_presentation());
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    game.detailed_game = 1;
    // This test depends on quick mode, which start_game leaves on; commentary_test_game switches
    // it off, so the game is built by hand here.
    ASSERT_NE(game.quick_mode, 0);
    size_t told = 0, most = 0;
    for (int32_t step = 0; step < 60 && !game.game_over; ++step) {
        game.play_next_step(0);
        const GAME_WATCH* watch = commentary_presentation().watch(game);
        ASSERT_NE(watch, nullptr);
        // Once a step is over its lines have moved from commentary to retired_lines, where a
        // screen can still read them until the next step. The sound queue must be empty too, or
        // cues would pile up over a long game.
        EXPECT_TRUE(watch->commentary.empty()) << step;
        EXPECT_TRUE(game.sound_events.empty()) << step;
        // retired_lines holds one step's lines only, so adding its size after each step counts
        // each line once. The largest single size shows that lines do not accumulate: more than 60
        // are told in all, yet fewer than 20 are held at a time.
        told += watch->retired_lines.size();
        most = std::max(most, watch->retired_lines.size());
    }
    EXPECT_GT(told, 60u);
    EXPECT_LT(most, 20u) << "one play's lines";
    game.finish_game();
    install_record_lookups(world_lookups);
}

TEST_F(PitchCommentaryTexts, TheSameSeedTellsTheSameGame) {
    const std::vector<std::string> first = shown_game_commentary(77);
    const std::vector<std::string> second = shown_game_commentary(77);
    // Without this floor two empty lists would count as equal and the comparison below would prove
    // nothing.
    ASSERT_GT(first.size(), 300u);
    EXPECT_EQ(first, second);
    for (const std::string& line : first) {
        EXPECT_EQ(line.find("#ERROR"), std::string::npos) << line;
        EXPECT_EQ(line.find("#Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("[%"), std::string::npos) << line;
    }
}

}  // namespace

namespace {

// How often the texts of a category were said.
int32_t category_uses(const TEXT_ENGINE& engine, int32_t id) {
    // A category the engine does not have counts as never used and gives 0 instead of failing. The
    // counts only grow, so the tests take the number before and after a telling and look at the
    // difference.
    const TEXT_CATEGORY* category = engine.find_category(id);
    int32_t uses = 0;
    for (int32_t i = 0; category != nullptr && i < category->texts.get_count(); ++i)
        uses += category->texts.get_as<TEXT_OBJECT>(i)->total_use_count;
    return uses;
}

TEST_F(PitchCommentaryTexts, ThePitchWritersEdgeCases) {
    const RECORD_LOOKUPS* world_lookups = &lookups();
    {
        // The block ends the lives of the game and the fixture before the world's lookups are
        // installed again on the last line of the test.
        FIXTURE fixture;
        auto game = commentary_test_game(fixture);
        ASSERT_NE(game, nullptr);
        // Quick mode together with detailed_game keeps the game telling its lines, as in a quick
        // game that is followed closely. The writers' full texts are wanted here, not a live
        // screen.
        game->detailed_game = 1;
        game->quick_mode = 1;
        GAME_WATCH& watch = const_cast<GAME_WATCH&>(*commentary_presentation().watch(*game));
        for (int32_t base = 0; base < 3; ++base) game->runner_on(base) = NO_GAME_PLAYER;
        for (uint8_t& going : game->runner_going) going = 0;
        for (uint8_t& stealing : game->steal) stealing = 0;

        // A 2-1 pitchout.
        game->balls = 2;
        game->strikes = 1;
        game->defense_call = DEFENSE_PITCH_OUT;
        watch.commentary.clear();
        game->announce_event(EVENT_BALL);
        ASSERT_FALSE(watch.commentary.empty());
        EXPECT_EQ(watch.commentary.back().text, "it's a pitchout, ball 3...");
        game->defense_call = DEFENSE_PITCH;

        // An intentional walk: one line and no cue.
        watch.commentary.clear();
        game->sound_events.clear();
        // The third argument, 1, marks the walk as intentional. The queue was emptied just before,
        // so the check that it is still empty shows the walk neither attached a cue to its line
        // nor left one waiting.
        game->announce_event(EVENT_WALK, 0, 1);
        ASSERT_EQ(watch.commentary.size(), 1u);
        EXPECT_TRUE(watch.commentary[0].sounds.empty());
        EXPECT_TRUE(game->sound_events.empty());

        // The first pitch with a runner on opens with the situation; with the bases empty and nobody out
        // it does not.
        struct CASE {
            bool runner;
            int16_t outs;
            int32_t situation_lines;
        };
        // A count of 0-0 makes it a first pitch, and the situation is told if there is a runner or
        // an out. A runner with nobody out gives one line, one out with the bases empty gives one,
        // and neither gives none. Category 292 holds the situation texts, so the change in its
        // uses is the number of such lines.
        const CASE cases[] = {{true, 0, 1}, {false, 1, 1}, {false, 0, 0}};
        for (const CASE& c : cases) {
            game->balls = 0;
            game->strikes = 0;
            game->outs = c.outs;
            // The runner is taken from the batting side's own order, so that a text naming him
            // finds a player of the right club.
            game->runner_on(0) = c.runner ? game->sides[game->batting_side].order[3].player
                                          : static_cast<int16_t>(NO_GAME_PLAYER);
            const int32_t before = category_uses(*engine, 292);
            game->announce_event(EVENT_CALLED_STRIKE);
            EXPECT_EQ(category_uses(*engine, 292) - before, c.situation_lines) << c.runner << " " << c.outs;
        }
        game->runner_on(0) = NO_GAME_PLAYER;

        // A steal of second: while the home side bats the pitch's lines carry the crowd's excitement, one
        // cue of 8; while the visitors bat none.
        const int16_t batting_side = game->batting_side;
        const int16_t fielding_side = game->fielding_side;
        // Both sides are switched by hand, and the runner must come from the side now batting. The
        // original sides are put back after the loop, because the fixture's game is otherwise left
        // batting for the wrong club.
        for (const int16_t side : {int16_t{1}, int16_t{0}}) {
            game->batting_side = side;
            game->fielding_side = static_cast<int16_t>(1 - side);
            game->runner_on(0) = game->sides[side].order[3].player;
            game->steal[0] = 1;
            game->offense_call = OFFENSE_STEAL_SECOND;
            game->balls = 1;
            game->strikes = 0;
            watch.commentary.clear();
            game->sound_events.clear();
            game->announce_event(EVENT_BALL);
            std::vector<int32_t> excitement;
            // Cues can sit on any of the pitch's lines, so all of them are searched for kind 0.
            // Comparing the whole vector checks the number of cues as well as the value: exactly
            // one 8 for the home side and nothing for the visitors.
            for (const auto& shown : watch.commentary)
                for (const GAME_PBP_SOUND& cue : shown.sounds)
                    if (cue.kind == 0) excitement.push_back(cue.extra);
            EXPECT_EQ(excitement, side == 1 ? std::vector<int32_t>{8} : std::vector<int32_t>{}) << side;
        }
        game->steal[0] = 0;
        game->offense_call = OFFENSE_SWING_AWAY;
        game->runner_on(0) = NO_GAME_PLAYER;
        game->batting_side = batting_side;
        game->fielding_side = fielding_side;
    }
    install_record_lookups(world_lookups);
}

}  // namespace

namespace {

// The closing lines of a half-inning or a game told from a set situation; the rolls are the
// presentation's own, so the texts that depend on them are checked for being one of their forms.
class InningEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The helper returns null when the game cannot be prepared. A fatal failure in SetUp keeps
        // the test body from running, so the tests can use game and watch without checking them.
        game = commentary_test_game(fixture);
        ASSERT_NE(game, nullptr);
        game->detailed_game = 1;
        game->quick_mode = 1;
        watch = const_cast<GAME_WATCH*>(commentary_presentation().watch(*game));
        // The visitors bat, so the runs of the half-inning are theirs. The scorers and the half's
        // hits, errors and men left are cleared, and each test then sets just the numbers its
        // lines should tell.
        game->batting_side = 0;
        game->fielding_side = 1;
        game->scorers.clear();
        game->half_inning_hits = 0;
        game->half_inning_errors = 0;
        game->half_inning_lob = 0;
    }
    // The runs of a half-inning are the batting side's total less half_start_runs. With the
    // visitors batting, score(5, 1, 0) is a five-run half, and score(2, 2, 1) is a half in which
    // they went from 1 to 2 and tied the game.
    void score(int32_t away, int32_t home, int32_t half_start) {
        game->scheduled_game->runs0 = static_cast<uint8_t>(away);
        game->scheduled_game->runs1 = static_cast<uint8_t>(home);
        watch->log.half_start_runs = half_start;
    }
    // The lines are cleared first, so the result holds this closing alone. The half's counts are
    // read from the game and not reset, so a later call still sees those of the last case unless
    // the test sets them.
    std::vector<std::string> side_retired() {
        watch->commentary.clear();
        comment_side_retired(*watch, *game);
        return commentary_texts(*game);
    }
    FIXTURE fixture;
    std::unique_ptr<GAME> game;
    // Borrowed from the presentation, not owned; it is good only as long as the game it belongs
    // to.
    GAME_WATCH* watch = nullptr;
};

TEST_F(InningEnd, TheHalfInningSummary) {
    const std::string away = game->sides[0].team->name.c_str();
    struct CASE {
        int32_t away, home, half_start, hits, errors, left;
        std::vector<std::string> summary;  // the lines after the retired phrase, before the score line
    };
    // Five runs bring "BIG inning!" and seven "What a huge inning!", while four bring no headline.
    // Three men left are "the bases loaded", and one is "a runner left on". Small numbers are
    // spelled in part: one hit, but 2 errors, and no for zero.
    const CASE cases[] = {
        {0, 0, 0, 1, 2, 1, {"No runs, one hit, 2 errors...", "a runner left on."}},
        {0, 0, 0, 0, 0, 3, {"No runs, no hits, no errors...", "they leave the bases loaded."}},
        {5, 1, 0, 4, 0, 1, {"BIG inning!", away + " scores 5 runs on 4 hits."}},
        {7, 1, 0, 1, 0, 0, {"What a huge inning!", away + " scores 7 runs on one hit."}},
        {4, 1, 0, 3, 0, 0, {away + " scores 4 runs on 3 hits."}},
    };
    for (const CASE& c : cases) {
        score(c.away, c.home, c.half_start);
        game->half_inning_hits = static_cast<int16_t>(c.hits);
        game->half_inning_errors = static_cast<int16_t>(c.errors);
        game->half_inning_lob = static_cast<int16_t>(c.left);
        const std::vector<std::string> lines = side_retired();
        ASSERT_GE(lines.size(), c.summary.size() + 1);
        // The first line is the retired phrase, which is rolled, so the comparison starts at the
        // second. The size check before it is fatal because the iterators would otherwise run past
        // the end of a short list.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + c.summary.size()), c.summary);
        // A scoreless 0-0 half-inning has no score line.
        if (c.away == 0 && c.home == 0) {
            EXPECT_EQ(lines.size(), c.summary.size() + 1);
        }
    }
    // The first run of the game, and a tie at one and at two.
    score(1, 0, 0);
    std::vector<std::string> lines = side_retired();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[2] == away + " scores the first run of this game." || lines[2] == away + " gets on the board first.")
        << lines[2];
    bool apiece[2] = {false, false};
    // The tie is told in one of several forms, so each of the two scores is tried 60 times and the
    // wanted sentence has to turn up at least once. The two scores differ in the wording too: "1
    // run" but "2 runs".
    for (int32_t n = 0; n < 60; ++n) {
        score(1, 1, 0);
        for (const std::string& line : side_retired()) apiece[0] = apiece[0] || line == "And the game is now tied at 1 run apiece.";
        score(2, 2, 1);
        for (const std::string& line : side_retired()) apiece[1] = apiece[1] || line == "And the game is now tied at 2 runs apiece.";
    }
    EXPECT_TRUE(apiece[0]);
    EXPECT_TRUE(apiece[1]);
}

TEST_F(InningEnd, TheGameOverShutoutStories) {
    const std::string home = game->sides[1].team->name.c_str();
    const std::string away = game->sides[0].team->name.c_str();
    GAME_SIDE& winners = game->sides[1];
    const int16_t pitcher = winners.pitchers_used.front();
    // The list of pitchers used is cut to a single man, which makes the shutout his alone. The
    // same index repeated three times later in the test turns it into a shared one; it is the
    // length of the list that counts here.
    winners.pitchers_used.assign(1, pitcher);
    BASIC_PITCHING_STATS& line = game->players[pitcher].pitching;
    // The player holds only pointers to these local names, so they have to be taken off him again
    // at the end of the test, before the names go out of scope.
    PERSON_NAME first;
    first.name.assign("Abel");
    PERSON_NAME last;
    last.name.assign("Roane");
    PLAYER* winner = game->player_of(pitcher);
    winner->first_name = &first;
    winner->last_name = &last;
    const std::string name = "Abel Roane";
    score(0, 9, 0);
    // The score sheet's hits and the pitcher's own hits allowed are set to the same 3, as they
    // would be when one man pitched the whole game.
    game->scheduled_game->hits0 = 3;
    line.ha = 3;
    line.k = 11;
    watch->commentary.clear();
    comment_game_over(*watch, *game);
    std::vector<std::string> lines = commentary_texts(*game);
    // Index 0 is the opening of the game-over text and index 4 follows the strikeouts; neither is
    // compared. A 9-0 score "destroys" the visitors, where the 5-0 game below only "shuts out".
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], home + " destroys " + away + ", 9 to 0.");
    EXPECT_EQ(lines[2], name + " has a 3-hit shutout,");
    EXPECT_EQ(lines[3], "striking out 11!");

    // A no-hitter with a walk is not a perfect game.
    score(0, 2, 0);
    game->scheduled_game->hits0 = 0;
    line.ha = 0;
    // One walk means 28 batters faced, 27 outs and one man on. A perfect game has 27 up and 27
    // down, so the story has to be the no-hitter's. It has one line more than the 3-hit shutout,
    // which moves the strikeouts from index 3 to index 5.
    line.bb = 1;
    line.bf = 28;
    line.k = 4;
    watch->commentary.clear();
    comment_game_over(*watch, *game);
    lines = commentary_texts(*game);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], name + " HAS PITCHED A NO-HITTER!");
    EXPECT_EQ(lines[5], "striking out 4!");

    // Three pitchers: the shutout line alone.
    winners.pitchers_used.assign(3, pitcher);
    score(0, 5, 0);
    watch->commentary.clear();
    comment_game_over(*watch, *game);
    lines = commentary_texts(*game);
    // With more than one pitcher nobody owns the shutout, so the pitcher's name, hits and
    // strikeouts are all left out.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], home + " shuts out " + away + ", 5 to 0.");
    winner->first_name = nullptr;
    winner->last_name = nullptr;
}

}  // namespace

namespace {

TEST_F(InningEnd, TheSeriesStandingAfterAPlayoffGame) {
    LEAGUE& league = *fixture.league;
    // The rounds count from 0, so with two rounds the round with index 1 is the last one. Its
    // winner takes the season, while the winner of round 0 advances to the round named next.
    league.league_playoffs.max_round = 2;
    league.league_playoffs.round_names[0] = "Semifinal";
    league.league_playoffs.round_names[1] = "Final";
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = game->sides[0].team->team_id;
    series->team_id1 = game->sides[1].team->team_id;
    series->best_of = 7;
    league.playoff_fixtures.add(series);
    const std::string home = game->sides[1].team->name.c_str();
    // The last round's headline is printed in capitals, so the expected text is built from the
    // team's name and then raised as a whole.
    std::string upper = home + " WINS THE FINAL!";
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    struct CASE {
        uint8_t round, away_wins, home_wins;
        std::vector<std::string> lines;
    };
    // The wins are those before this game, which the home side then takes 4-2. So 2 and 1 become
    // "2-2", 1 and 2 become a 3-1 lead, 3 and 0 leave the hosts behind 1-3, and 0 and 3 become the
    // fourth win of a best-of-seven. In the last round the fourth win brings the headline three
    // times and the closing of the season.
    const CASE cases[] = {
        {1, 2, 3, {upper, upper, upper, "Another Fenwold Baseball season in the books. And this year " + home + " is the winner! Congratulations!"}},
        {0, 2, 1, {home + " ties up the Semifinal, it's 2-2 now!"}},
        {0, 1, 2, {home + " is now leading the Semifinal, 3-1!"}},
        {0, 3, 0, {home + " is still trailing in the Semifinal, 1-3!"}},
        {0, 0, 3, {"So " + home + " wins the Semifinal and advances to the Final!", "Congratulations!"}},
    };
    score(2, 4, 0);
    for (const CASE& c : cases) {
        series->round = c.round;
        series->result0 = c.away_wins;
        series->result1 = c.home_wins;
        game->scheduled_game->game_type = GT_PLAYOFF;
        watch->commentary.clear();
        comment_series_standing(*watch, *game);
        EXPECT_EQ(commentary_texts(*game), c.lines);
    }
    // Not a playoff game: nothing.
    game->scheduled_game->game_type = GT_REGULAR;
    watch->commentary.clear();
    comment_series_standing(*watch, *game);
    EXPECT_TRUE(watch->commentary.empty());
}

}  // namespace

namespace {

// A ball in play told from a set situation: the bases empty, nobody going, the count 1-1 (no first-pitch
// situation), the fielding team's players at their positions.
class BallInPlay : public PitchCommentaryTexts {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PitchCommentaryTexts::SetUp());
        // Kept before the fixture is made, because the fixture's lookups then take the place of
        // the world's. TearDown puts this pointer back.
        world_lookups = &lookups();
        fixture = std::make_unique<FIXTURE>();
        game = commentary_test_game(*fixture);
        ASSERT_NE(game, nullptr);
        game->detailed_game = 1;
        game->quick_mode = 1;
        watch = const_cast<GAME_WATCH*>(commentary_presentation().watch(*game));
        // The runners, the going and stealing flags and the play's marks are cleared so that only
        // what a test sets can be told. The 1-1 count avoids the first pitch's situation text, and
        // -1 means no fielder is converging on the ball.
        for (int32_t base = 0; base < 3; ++base) game->runner_on(base) = NO_GAME_PLAYER;
        for (uint8_t& going : game->runner_going) going = 0;
        for (uint8_t& stealing : game->steal) stealing = 0;
        game->balls = 1;
        game->strikes = 1;
        game->outs = 0;
        game->bunt_this_pitch = 0;
        game->wind_play = 0;
        game->fielder_choice_made = 0;
        game->converging_fielder = -1;
    }
    void TearDown() override {
        // The players point into this test's names, so the pointers are removed before anything is
        // destroyed. Then the order is game, fixture, lookups, base class: the game plays on the
        // fixture's players and park, and the base world needs its own lookups back before it is
        // taken down.
        for (PLAYER* player : named) {
            player->first_name = nullptr;
            player->last_name = nullptr;
        }
        game.reset();
        fixture.reset();
        install_record_lookups(world_lookups);
        PitchCommentaryTexts::TearDown();
    }
    // Gives the player a name and returns his last name.
    std::string name(PLAYER* player, const char* last) {
        // Two entries per player, first and last name. They live in a deque because adding to its
        // end leaves the earlier elements where they are, so the pointers given to other players
        // stay good. A vector could move them when it grows. Naming a player a second time simply
        // points him at the newer entries.
        names.emplace_back().name.assign("Sam");
        player->first_name = &names.back();
        names.emplace_back().name.assign(last);
        player->last_name = &names.back();
        named.push_back(player);
        return last;
    }
    void ball(int32_t type, int32_t fielder, int32_t location, int32_t outcome) {
        game->ball_type = type;
        game->ball_fielder = fielder;
        // Only an outfielder retrieves a ball; for the positions below left field the field is set
        // to 0. A test that wants another retriever has to set it after this call.
        game->retrieving_outfielder = fielder >= GP_LEFT_FIELD ? fielder : 0;
        game->hit_location = location;
        game->pa_outcome = outcome;
    }
    std::vector<std::string> told(int32_t id, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0,
                                  int32_t a5 = 0) {
        // Clearing first makes the result the lines of this one event. The game's count, runners
        // and outs stay as the test left them, so the same event can be told many times over to
        // see the different rolls.
        watch->commentary.clear();
        game->announce_event(id, a1, a2, a3, a4, a5);
        return commentary_texts(*game);
    }
    std::string last_name_at(int32_t position) {
        // Reading the name also gives it to the player at that position. The pitcher becomes
        // "Voss" and any other position "Quill", so a test that needs two fielders apart names one
        // of them itself.
        return name(game->player_of(game->get_lineup_player(position)), position == GP_PITCHER ? "Voss" : "Quill");
    }
    // Compares whole lines, so the text has to match to the last dot.
    static bool holds(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    const RECORD_LOOKUPS* world_lookups = nullptr;
    std::deque<PERSON_NAME> names;
    std::vector<PLAYER*> named;
    std::unique_ptr<FIXTURE> fixture;
    std::unique_ptr<GAME> game;
    GAME_WATCH* watch = nullptr;
};

TEST_F(BallInPlay, WhereABallAnInfielderPlaysInTheAirGoes) {
    // A pop-up caught by the second baseman, told by its location code.
    struct CASE {
        int32_t location;
        const char* phrase;
        bool heading_foul;  // a foul-territory code adds a foul phrase after the direction
    };
    // The location code decides the direction phrase even though the same second baseman makes the
    // catch. Code 5 lies in foul territory and is followed by a further phrase about the foul; 56
    // and 77 share one phrase.
    const CASE cases[] = {
        {5, "in foul territory, right side...", true},
        {56, "to shallow left field...", false},
        {77, "to shallow left field...", false},
        {86, "behind home plate...", false},
        {22, "out toward second...", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.location);
        ball(BALL_POPUP, GP_SECOND_BASE, c.location, PA_FLY_OUT);
        game->fielding_difficulty = 2;
        const std::vector<std::string> lines = told(EVENT_FLY_OUT);
        const auto at = std::find(lines.begin(), lines.end(), c.phrase);
        ASSERT_NE(at, lines.end());
        // The next line is looked at only after checking that there is one, since the direction
        // may be the last thing said.
        const bool foul_next = at + 1 != lines.end() && at[1].find("foul") != std::string::npos;
        EXPECT_EQ(foul_next, c.heading_foul) << (at + 1 != lines.end() ? at[1] : "");
        EXPECT_EQ(watch->fielding_view_hint, 2);
    }
    // Location 14: a phrase on a won coin flip, no line at all on a lost one.
    ball(BALL_POPUP, GP_SECOND_BASE, 14, PA_FLY_OUT);
    int32_t said = 0;
    int32_t silent = 0;
    for (int32_t n = 0; n < 40; ++n) {
        const std::vector<std::string> lines = told(EVENT_FLY_OUT);
        // A lost flip must leave out the line altogether. This makes sure that no empty line or
        // single character is told in its place.
        for (const std::string& line : lines) EXPECT_GT(line.size(), 1u);
        holds(lines, "on the infield, right side...") ? ++said : ++silent;
    }
    EXPECT_GT(said, 0);
    EXPECT_GT(silent, 0);
}

TEST_F(BallInPlay, ALineDriveCaughtByThePitcher) {
    ball(BALL_LINE_DRIVE, GP_PITCHER, 3, PA_FLY_OUT);
    const std::string pitcher = last_name_at(GP_PITCHER);
    const std::vector<std::string> lines = told(EVENT_FLY_OUT);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "and " + pitcher + " catches it! Good reaction!");
    // The view reads the hint through the pointer it is given, so it sees the 2 that the catch
    // stored in the watch. Built without the pointer it answers 0.
    EXPECT_EQ(GAME_TEXT_VIEW(*game, &watch->fielding_view_hint).fielding_view_hint(), 2);
    EXPECT_EQ(GAME_TEXT_VIEW(*game).fielding_view_hint(), 0);
}

TEST_F(BallInPlay, APopUpSingleBetweenFieldersTakesTwoLines) {
    ball(BALL_POPUP, GP_CENTER_FIELD, 63, PA_SINGLE);
    game->ball_depth = 1;
    // Each of the three openings is written with a line break before "and...", so the cutting of
    // texts shows here in a real play. Ten tellings go through the random choice among them, and
    // the second line has to follow directly each time.
    const std::string starts[] = {"there's miscommunication out there...", "who has it? No one --",
                                  "nobody calls for the ball..."};
    for (int32_t n = 0; n < 10; ++n) {
        const std::vector<std::string> lines = told(EVENT_SINGLE);
        auto at = std::find_first_of(lines.begin(), lines.end(), std::begin(starts), std::end(starts));
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(at[1], "and...");
    }
}

TEST_F(BallInPlay, AGroundBallTagOnTheBatterEndsWithoutAnOutLine) {
    ball(BALL_GROUND, GP_SECOND_BASE, 24, PA_GROUND_OUT);
    game->infield_lane = 6;
    const std::string batter = name(game->player_of(game->batter), "Abbot");
    const std::string second = last_name_at(GP_SECOND_BASE);
    for (int32_t n = 0; n < 10; ++n) {
        // The out is told either by category 205 or by 209, so the two are always added together.
        // A tag on the batter already says he is out, and neither may be used on top of it.
        const int32_t outs_before = category_uses(*engine, 205) + category_uses(*engine, 209);
        // The arguments are the man played on, the kind of play, whether he is safe, and whether
        // it is a tag. Here that is the batter (1), kind 5, out, with a tag.
        const std::vector<std::string> lines = told(EVENT_GROUND_BALL, 1, 5, 0, 1);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], batter + " is tagged for the out...");
        EXPECT_EQ(lines.back(), second + " got to the line quickly...");
        EXPECT_EQ(category_uses(*engine, 205) + category_uses(*engine, 209), outs_before);
    }
}

TEST_F(BallInPlay, ARoutineGrounderInATiedNinthIsToldInFull) {
    ball(BALL_GROUND, GP_SHORTSTOP, 40, PA_GROUND_OUT);
    game->infield_lane = 4;
    game->covering_fielder = GP_FIRST_BASE;
    // Level at 3-3 in the ninth the play is too tense for the short version, so category 168, the
    // quick line, must stay unused in all twelve tellings and the out must be told exactly once.
    game->scheduled_game->innings = 9;
    game->scheduled_game->runs0 = 3;
    game->scheduled_game->runs1 = 3;
    for (int32_t n = 0; n < 12; ++n) {
        const int32_t quick_before = category_uses(*engine, 168);
        const int32_t outs_before = category_uses(*engine, 205) + category_uses(*engine, 209);
        told(EVENT_GROUND_BALL, 1, 1);
        EXPECT_EQ(category_uses(*engine, 168), quick_before);
        EXPECT_EQ(category_uses(*engine, 205) + category_uses(*engine, 209), outs_before + 1);
    }
    // The zone the texts ask for comes from the infield lane set above, 4 for this grounder.
    EXPECT_EQ(GAME_TEXT_VIEW(*game).ground_ball_zone(), 4);
}

TEST_F(BallInPlay, TheRarerGroundBallsEachEndTheirOwnWay) {
    const std::string batter = name(game->player_of(game->batter), "Abbot");
    // The runner on second is the one a play of "who" 3 is about.
    int16_t other = NO_GAME_PLAYER;
    // Any other man in the batting order will do; the loop ends up with the last one. He has to
    // differ from the batter, because the cases check that a play on the runner is not told as a
    // play on the batter.
    for (const GAME_ORDER_SLOT& slot : game->sides[game->batting_side].order)
        if (slot.player != game->batter && slot.player != NO_GAME_PLAYER) other = slot.player;
    ASSERT_NE(other, NO_GAME_PLAYER);
    game->runner_on(1) = other;
    struct CASE {
        int32_t fielder, who, kind, safe, tag;
        std::vector<std::string> in_order;  // lines said in this order (others may come between)
        std::vector<std::string> never;     // lines never said
        int32_t category;                   // said once more than before (0 none)
        int32_t silent_category;            // never said (0 none)
        bool ends;                          // the last of in_order is the play's last line
    };
    const std::string shortstop = last_name_at(GP_SHORTSTOP);
    // "who" 1 is the batter, and 2 to 4 are the runners on first to third, so 3 is the man put on
    // second above. Kind 6 with the safe flag must use the safe texts of 198 and none of 195,
    // while with the tag flag it uses 266 and leaves 198 alone.
    const CASE cases[] = {
        // Off the pitcher's body, to the fielder who then throws.
        {GP_SHORTSTOP, 1, 4, 0, 0,
         {"hard grounder up the middle...", "it hits the pitcher!", "The ball deflects to " + shortstop + "..."},
         {},
         0,
         0,
         false},
        // The catcher steps on the plate: no trip to a bag, no throw.
        {GP_CATCHER, 1, 5, 0, 0, {"and gets back to step on the plate..."}, {"he steps on the base..."}, 0, 0, false},
        // A tag on a runner, not the batter.
        {GP_SHORTSTOP, 3, 5, 0, 1, {"he tags the runner for the out..."}, {batter + " is tagged for the out..."}, 0, 0, true},
        // The runner beats the throw: the safe line, never the out lines.
        {GP_SHORTSTOP, 3, 6, 1, 0, {}, {}, 198, 195, false},
        // A tag play on the runner: the slide and the tag lines.
        {GP_SHORTSTOP, 3, 6, 0, 1, {}, {}, 266, 198, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.tag);
        ball(BALL_GROUND, c.fielder, 40, PA_GROUND_OUT);
        game->covering_fielder = GP_SECOND_BASE;
        for (int32_t n = 0; n < 6; ++n) {
            const int32_t before = c.category != 0 ? category_uses(*engine, c.category) : 0;
            const int32_t silent_before = c.silent_category != 0 ? category_uses(*engine, c.silent_category) : 0;
            const std::vector<std::string> lines = told(EVENT_GROUND_BALL, c.who, c.kind, c.safe, c.tag);
            auto at = lines.begin();
            for (const std::string& expected : c.in_order) {
                // The search for each line starts at the place of the one before, so lines told in
                // the wrong order fail even though all of them are present.
                at = std::find(at, lines.end(), expected);
                ASSERT_NE(at, lines.end()) << expected;
            }
            for (const std::string& line : c.never) EXPECT_FALSE(holds(lines, line)) << line;
            if (c.category != 0) {
                EXPECT_EQ(category_uses(*engine, c.category), before + 1);
            }
            if (c.silent_category != 0) {
                EXPECT_EQ(category_uses(*engine, c.silent_category), silent_before);
            }
            if (c.ends) {
                EXPECT_EQ(lines.back(), c.in_order.back());
            }
        }
    }
    // Once in 300 the catcher's throw hits the runner from second in the back: safe, then called out.
    ball(BALL_GROUND, GP_CATCHER, 8, PA_GROUND_OUT);
    const std::vector<std::string> back = {"it hits " + batter + " in the back!", "he's safe!",
                                           "Wait a minute... the ump calls him out!",
                                           "Called out for running inside the baseline!"};
    bool seen = false;
    // At one chance in 300 the event is missed in all 3000 tellings only about once in 20,000
    // runs. The loop stops at the first sight of it, and from there to the end of the play the
    // four lines must stand alone and in order.
    for (int32_t n = 0; n < 3000 && !seen; ++n) {
        const std::vector<std::string> lines = told(EVENT_GROUND_BALL, 2, 6, 0, 0);
        const auto at = std::find(lines.begin(), lines.end(), back[0]);
        if (at == lines.end()) continue;
        seen = true;
        EXPECT_EQ(std::vector<std::string>(at, lines.end()), back);
    }
    EXPECT_TRUE(seen);
}

// How often every category the pitch and ball-in-play writers ask for was said, but those of the pitch's
// run-up (the situation, the delivery, the runners going).
std::map<int32_t, int32_t> uses_past_the_delivery(const TEXT_ENGINE& engine) {
    // Run-up texts vary with the delivery's rolls and would blur the counts, so they are left out.
    // The result has an entry for each remaining category, even at zero uses. The tests read it
    // with at(), which throws for any id in this set or outside the writers' list, so a case may
    // name only ids the map holds.
    static const std::set<int32_t> run_up = {12, 18, 19, 20, 21, 185, 186, 187, 188, 194, 292};
    std::map<int32_t, int32_t> uses;
    for (const int32_t* id = PITCH_COMMENTARY_CATEGORIES; *id != 0; ++id)
        if (run_up.count(*id) == 0) uses[*id] = category_uses(engine, *id);
    return uses;
}

TEST_F(BallInPlay, DoublePlaysAndTheirFailedTries) {
    const std::string catcher = name(game->player_of(game->get_lineup_player(GP_CATCHER)), "Crane");
    struct CASE {
        const char* what;
        int32_t fielder, covering, relay, difficulty;
        int16_t outs_before;
        bool runner_on_third;
        int32_t base, kind, back, one_out, no_throw;
        const char* last_line;           // the play's last line (null: not checked)
        std::vector<int32_t> always;     // categories said every time
        std::vector<int32_t> never;      // categories never said
        bool run_said;
    };
    // The label 6-4-3 comes from the scoring numbers of the fielder, the man covering and the
    // relay man: shortstop 6, second base 4, first base 3. The columns base to no_throw are the
    // event's five arguments. Most cases begin with one out, so the double play ends the inning;
    // the run from third can count only because its case begins with none out.
    const CASE cases[] = {
        {"6-4-3", GP_SHORTSTOP, GP_SECOND_BASE, GP_FIRST_BASE, 2, 1, false, 2, 20, 0, 0, 0,
         "They turned a 6-4-3 double play!", {288}, {676, 198}, false},
        {"a hard force and relay", GP_SHORTSTOP, GP_SECOND_BASE, GP_FIRST_BASE, 3, 1, false, 2, 18, 0, 0, 0,
         nullptr, {288, 289, 291, 162}, {290, 676}, false},
        {"the run from third", GP_SHORTSTOP, GP_SECOND_BASE, GP_FIRST_BASE, 3, 0, true, 2, 18, 0, 0, 0,
         nullptr, {291, 162, 676}, {}, true},
        {"a hold at third on the force at third", GP_THIRD_BASE, GP_THIRD_BASE, GP_FIRST_BASE, 2, 0, true, 2, 22, 0,
         0, 0, nullptr, {181}, {676}, false},
        {"the relay too late", GP_SHORTSTOP, GP_SECOND_BASE, GP_FIRST_BASE, 2, 1, false, 2, 20, 0, 1, 0, nullptr,
         {288, 198}, {290, 291}, false},
        {"the force, then the relay too late", GP_SHORTSTOP, GP_SECOND_BASE, GP_FIRST_BASE, 2, 1, false, 2, 18, 0, 1,
         0, nullptr, {288, 289, 198}, {290, 291}, false},
        {"the catcher has no play at first", GP_PITCHER, GP_CATCHER, GP_FIRST_BASE, 2, 1, false, 1, 17, 0, 1, 1,
         nullptr, {}, {198, 291}, false},
        {"the inning-ending double play", GP_SHORTSTOP, GP_SECOND_BASE, GP_FIRST_BASE, 2, 1, false, 2, 24, 0, 0, 0,
         nullptr, {189, 680}, {}, false},
        {"a line drive, the runner back", GP_SHORTSTOP, GP_SHORTSTOP, 0, 2, 0, false, 1, 0, 1, 0, 0,
         "but he makes it back safely...", {}, {162}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ball(BALL_GROUND, c.fielder, 40, PA_GROUND_OUT);
        game->covering_fielder = c.covering;
        game->relay_fielder = c.relay;
        game->fielding_difficulty = c.difficulty;
        game->outs_before = c.outs_before;
        // The runner who was on third before the play is read from runners_before, not from the
        // bases. The batter's index serves as any valid player.
        game->runners_before[2] = c.runner_on_third ? game->batter : static_cast<int16_t>(NO_GAME_PLAYER);
        game->third_holds = 0;
        for (int32_t n = 0; n < 8; ++n) {
            watch->run_scored_said = 0;  // a new batter's play
            const std::map<int32_t, int32_t> before = uses_past_the_delivery(*engine);
            // The counts are taken just before and just after one telling, so each expected
            // category must be used exactly once and each forbidden one not at all, however the
            // rolls fall.
            const std::vector<std::string> lines = told(EVENT_DOUBLE_PLAY, c.base, c.kind, c.back, c.one_out, c.no_throw);
            const std::map<int32_t, int32_t> after = uses_past_the_delivery(*engine);
            ASSERT_FALSE(lines.empty());
            if (c.last_line != nullptr) {
                EXPECT_EQ(lines.back(), c.last_line);
            }
            // The force is told by the throw to the base: no line of its own names the runner forced.
            for (const std::string& line : lines) {
                EXPECT_EQ(line.find(" is forced at second..."), std::string::npos) << line;
                EXPECT_EQ(line.find(" is out at second..."), std::string::npos) << line;
            }
            for (const int32_t id : c.always) EXPECT_EQ(after.at(id), before.at(id) + 1) << id;
            for (const int32_t id : c.never) EXPECT_EQ(after.at(id), before.at(id)) << id;
            // The flag tells a later runner's advance that the run from third has been told
            // already. It was cleared before the telling, so only this play can have set it.
            EXPECT_EQ(watch->run_scored_said, c.run_said ? 1 : 0);
            // A line drive that doubles a runner off, with a kind below 17, sets view 5; the
            // ground-ball double plays from 17 up set view 4.
            EXPECT_EQ(watch->play_view, c.kind < 17 ? 5 : 4);
            if (c.kind == 24) {
                // Nothing but the pitch and the closing line.
                int32_t said = 0;
                for (const auto& [id, count] : after) said += count - before.at(id);
                // The two are the pitch, category 189, and the closing line, category 680. The
                // delivery is not in the map, so it does not count here.
                EXPECT_EQ(said, 2);
            }
            if (c.kind == 17) {
                EXPECT_EQ(lines[lines.size() - 2], catcher + " has no chance, though...");
                EXPECT_EQ(lines.back(), "for the double play at first...");
            }
        }
    }
    // The runner on third who held scores no run on the play.
    ball(BALL_GROUND, GP_SHORTSTOP, 40, PA_GROUND_OUT);
    game->fielding_difficulty = 3;
    game->outs_before = 0;
    game->runners_before[2] = game->batter;
    // The same play as "the run from third" but for this flag. There category 676 is used and
    // run_scored_said becomes 1; with the runner holding, neither may change.
    game->third_holds = 1;
    watch->run_scored_said = 0;
    const int32_t runs = category_uses(*engine, 676);
    told(EVENT_DOUBLE_PLAY, 2, 18, 0, 0, 0);
    EXPECT_EQ(category_uses(*engine, 676), runs);
    EXPECT_EQ(watch->run_scored_said, 0);
    game->third_holds = 0;
    game->runners_before[2] = NO_GAME_PLAYER;
}

TEST_F(BallInPlay, TriplePlaysAndTheOneThatGotAway) {
    struct CASE {
        int32_t fielder, covering, type, beat_it, kind;
        std::vector<std::string> endings;  // the closing literal line, which 162 follows
    };
    // Kind 3 is made by the fielder alone. For kind 2 the second baseman's case names first base
    // while the shortstop's covering case says only "OUT!". Kind 23 is the triple play on the
    // ground, with three possible endings.
    const CASE cases[] = {
        {GP_SHORTSTOP, GP_SECOND_BASE, BALL_LINE_DRIVE, 0, 3, {"AND TAGS HIM FOR THE UNASSISTED TRIPLE PLAY!"}},
        {GP_SECOND_BASE, GP_SECOND_BASE, BALL_LINE_DRIVE, 0, 2, {"OUT AT FIRST! A TRIPLE PLAY!"}},
        {GP_SECOND_BASE, GP_SHORTSTOP, BALL_LINE_DRIVE, 0, 2, {"OUT! A TRIPLE PLAY!"}},
        {GP_THIRD_BASE, GP_SECOND_BASE, BALL_GROUND, 0, 23,
         {"They turn the triple play! Amazing!", "And it's a triple play!", "triple play! Great defense!"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.fielder);
        ball(c.type, c.fielder, 40, PA_GROUND_OUT);
        game->covering_fielder = c.covering;
        for (int32_t n = 0; n < 4; ++n) {
            const int32_t closing = category_uses(*engine, 162);
            const std::vector<std::string> lines = told(EVENT_TRIPLE_PLAY, c.beat_it, c.kind);
            ASSERT_GE(lines.size(), 2u);
            // The ending stands second from last because one text of category 162 closes a turned
            // triple play. When the batter beats the throw, below, that closing text must not
            // come, as no triple play was made.
            EXPECT_NE(std::find(c.endings.begin(), c.endings.end(), lines[lines.size() - 2]), c.endings.end())
                << lines[lines.size() - 2];
            EXPECT_EQ(category_uses(*engine, 162), closing + 1);
        }
    }
    // The batter beats the last throw: safe, maybe a word on his hustle, never the triple play.
    ball(BALL_GROUND, GP_THIRD_BASE, 40, PA_GROUND_OUT);
    for (int32_t n = 0; n < 8; ++n) {
        const int32_t safe = category_uses(*engine, 198);
        const int32_t closing = category_uses(*engine, 162);
        const std::vector<std::string> lines = told(EVENT_TRIPLE_PLAY, 1, 23);
        EXPECT_EQ(category_uses(*engine, 198), safe + 1);
        EXPECT_EQ(category_uses(*engine, 162), closing);
        for (const char* turned : {"They turn the triple play! Amazing!", "And it's a triple play!",
                                   "triple play! Great defense!"})
            EXPECT_FALSE(holds(lines, turned));
    }
}

TEST_F(BallInPlay, RunnersMovingUpAndTheThrowsOnThem) {
    std::vector<int16_t> others;
    for (const GAME_ORDER_SLOT& slot : game->sides[game->batting_side].order)
        if (slot.player != game->batter && slot.player != NO_GAME_PLAYER) others.push_back(slot.player);
    ASSERT_GE(others.size(), 3u);
    name(game->player_of(others[0]), "Ash");
    name(game->player_of(others[1]), "Beech");
    const std::string third = name(game->player_of(others[2]), "Cedar");
    // The three runners stand on first, second and third in the order of their names Ash, Beech
    // and Cedar, so any line naming Cedar is about the man on third.
    for (int32_t base = 0; base < 3; ++base) game->runner_on(base) = others[static_cast<size_t>(base)];

    // Who moves up how far: the category by the base reached, nothing past home from second, and the run from
    // third not again once the double play told it.
    struct ADVANCE {
        int32_t base, bases;
        uint8_t run_said;
        int32_t category;  // 0 nothing
    };
    // The category is 13 for second, 14 for third and 15 for home. A runner from first moving two
    // bases and one from second moving one both reach third and use 14. A runner from second
    // cannot go three bases, so nothing is said. The last case is the run the double play has
    // told.
    const ADVANCE advances[] = {{0, 1, 0, 13}, {0, 2, 0, 14}, {0, 3, 0, 15}, {1, 1, 0, 14},
                                {1, 2, 0, 15}, {1, 3, 0, 0},  {2, 1, 0, 15}, {2, 1, 1, 0}};
    for (const ADVANCE& a : advances) {
        SCOPED_TRACE(a.base * 10 + a.bases);
        watch->run_scored_said = a.run_said;
        const int32_t before = a.category != 0 ? category_uses(*engine, a.category) : 0;
        // The base counts from 0 here, first being 0. The extra-base events further down count it
        // from 1, so 3 means third there.
        const std::vector<std::string> lines = told(EVENT_RUNNER_ADVANCE, a.bases, a.base);
        EXPECT_EQ(lines.size(), a.category != 0 ? 1u : 0u);
        if (a.category != 0) {
            EXPECT_EQ(category_uses(*engine, a.category), before + 1);
        }
    }
    watch->run_scored_said = 0;

    // The tag-up from third names the base "third" in one of its five phrases.
    const std::vector<std::string> tags = {"Tagging up at third is " + third + "...", third + " tags up at third...",
                                           third + " is tagging up at third...", third + " will tag up at third...",
                                           third + " tags up, tries to score..."};
    for (int32_t n = 0; n < 12; ++n) {
        const std::vector<std::string> lines = told(EVENT_EXTRA_BASE_TRY, 1, 3);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(std::find(tags.begin(), tags.end(), lines[0]), tags.end()) << lines[0];
    }

    // A tag-up from first, safe: the easy phrase alone, or the slide and the safe call.
    int32_t easy = 0;
    for (int32_t n = 0; n < 16; ++n) {
        const std::map<int32_t, int32_t> before = uses_past_the_delivery(*engine);
        const std::vector<std::string> lines = told(EVENT_EXTRA_BASE_THROW, 0, 1, 1, 1);
        const std::map<int32_t, int32_t> after = uses_past_the_delivery(*engine);
        int32_t said = 0;
        for (const auto& [id, count] : after) said += count - before.at(id);
        EXPECT_EQ(after.at(263), before.at(263) + 1);
        // Category 266 is the slide. Without it the throw's category 263 is the only one used and
        // the final phrase names the base; with it, one of 197 or 198 must give the safe call.
        if (after.at(266) == before.at(266)) {
            // Only the throw's category, then the phrase that names him safe at second.
            ++easy;
            EXPECT_EQ(said, 1);
            EXPECT_NE(lines.back().find("second"), std::string::npos) << lines.back();
        } else {
            EXPECT_EQ(after.at(197) + after.at(198), before.at(197) + before.at(198) + 1);
        }
    }
    // Both ways of telling it must turn up in the 16 tries, or one of the branches above would go
    // unchecked.
    EXPECT_GT(easy, 0);
    EXPECT_LT(easy, 16);

    // A collision at the plate: the set-up, the crash and the outcome, three or four lines.
    ball(BALL_FLY, GP_RIGHT_FIELD, 70, PA_SINGLE);
    // The play at the plate needs the catcher covering and close_play set; otherwise the same
    // event would be told as an ordinary throw. The flag is cleared again after the cases.
    game->covering_fielder = GP_CATCHER;
    const std::string catcher = name(game->player_of(game->get_lineup_player(GP_CATCHER)), "Crane");
    game->close_play = 1;
    struct COLLISION {
        int32_t out;
        std::vector<std::string> endings;
    };
    const COLLISION collisions[] = {
        {0, {"and the BALL IS LOOSE! SAFE!", "and he knocks the ball loose! SAFE!"}},
        {1, {"but " + catcher + " hangs onto the ball! OUT!", catcher + " did not drop the ball! OUT!",
             catcher + " still has the ball! OUT!"}},
    };
    for (const COLLISION& c : collisions) {
        for (int32_t n = 0; n < 8; ++n) {
            const std::vector<std::string> lines = told(EVENT_EXTRA_BASE_THROW, c.out, 3, 0, 1);
            EXPECT_GE(lines.size(), 3u);
            EXPECT_LE(lines.size(), 4u);
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(std::find(c.endings.begin(), c.endings.end(), lines.back()), c.endings.end()) << lines.back();
            // The crash is the line before the outcome, and it has to name Cedar, the runner from
            // third. The outcome may name only the catcher or nobody.
            EXPECT_NE(lines[lines.size() - 2].find(third), std::string::npos) << "the crash names the runner";
        }
    }
    game->close_play = 0;

    // Out trying to score, the throw to third catches the runner there for the double play.
    for (int32_t n = 0; n < 4; ++n) {
        const std::vector<std::string> lines = told(EVENT_EXTRA_BASE_THROW, 1, 3, 0, 2);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], third + " is going for third...");
        // One more line follows the call of the double play, so it is looked for in the place
        // before the last.
        EXPECT_EQ(lines[lines.size() - 2], "DOUBLE PLAY!");
    }
    // Nobody on the base: nothing.
    game->runner_on(1) = NO_GAME_PLAYER;
    EXPECT_TRUE(told(EVENT_EXTRA_BASE_THROW, 0, 2, 0, 1).empty());
    EXPECT_TRUE(told(EVENT_EXTRA_BASE_TRY, 0, 2).empty());
    for (int32_t base = 0; base < 3; ++base) game->runner_on(base) = NO_GAME_PLAYER;
}

TEST_F(BallInPlay, TheStrikeoutsOfEveryKind) {
    const std::string batter_last = name(game->player_of(game->batter), "Abbot");
    struct CASE {
        const char* what;
        int32_t kind, result, pitch_type, speed, zone_y;
        int32_t category;  // said once (335 and 333 stand in for it once in twenty swinging strikeouts)
        std::vector<std::string> tail;  // the last lines
    };
    // Kinds 1 to 5 carry their own story and are all given the same ordinary pitch. Kind 0 leaves
    // the choice to the pitch: type 1 at 95 with zone_y 5 asks for 342, and type 3 at 80 with
    // zone_y 1 asks for 326. The kind 5 case ends on two fixed lines that name the batter.
    const CASE cases[] = {
        {"on a wild pitch", 1, PITCH_SWINGING_STRIKE, 1, 90, 4, 329, {}},
        {"on a passed ball", 2, PITCH_SWINGING_STRIKE, 1, 90, 4, 328, {}},
        {"out at first", 3, PITCH_SWINGING_STRIKE, 1, 90, 4, 327, {}},
        {"argued", 4, PITCH_CALLED_STRIKE, 1, 90, 4, 659, {}},
        {"argued into an ejection", 5, PITCH_CALLED_STRIKE, 1, 90, 4, 659,
         {"If I saw it correctly, then " + batter_last + " made contact with the ump.",
          "That will probably earn him a suspension!"}},
        {"a high fastball swung through", 0, PITCH_SWINGING_STRIKE, 1, 95, 5, 342, {}},
        {"a pitch in the dirt swung at", 0, PITCH_SWINGING_STRIKE, 3, 80, 1, 326, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        game->current_pitch.result = c.result;
        game->current_pitch.pitch_type = c.pitch_type;
        game->current_pitch.speed = static_cast<uint8_t>(c.speed);
        game->current_pitch.zone_y = c.zone_y;
        game->current_pitch.zone_x = 1;
        for (int32_t n = 0; n < 6; ++n) {
            const int32_t before = category_uses(*engine, c.category);
            const int32_t instead = category_uses(*engine, 333);
            const std::vector<std::string> lines = told(EVENT_STRIKEOUT, 0, c.kind);
            ASSERT_FALSE(lines.empty());
            // Only a plain strikeout may be told by category 333 in place of the expected one. The
            // expected count then stays where it was, so the two together still come to one text
            // per strikeout.
            const bool stood_in = c.kind == 0 && category_uses(*engine, 333) == instead + 1;
            EXPECT_EQ(category_uses(*engine, c.category), before + (stood_in ? 0 : 1));
            if (!c.tail.empty()) {
                ASSERT_GE(lines.size(), c.tail.size());
                EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(c.tail.size()), lines.end()),
                          c.tail);
            }
        }
    }
}

TEST_F(BallInPlay, TheRarerHitsEachTellTheirOwnEnd) {
    const std::string batter_last = name(game->player_of(game->batter), "Abbot");
    // A single the batter tries to stretch and is thrown out at second.
    ball(BALL_LINE_DRIVE, GP_CENTER_FIELD, 63, PA_SINGLE);
    game->ball_depth = 2;
    for (int32_t n = 0; n < 6; ++n) {
        const int32_t outs = category_uses(*engine, 195) + category_uses(*engine, 196);
        const int32_t slides = category_uses(*engine, 266);
        // The last argument is the kind of single: 1 is the batter thrown out at second, and 2 and
        // 3 below are the ball striking a runner. The out is told by 195 or 196, so their sum must
        // rise by exactly one, next to one slide from 266.
        told(EVENT_SINGLE, 0, 1);
        EXPECT_EQ(category_uses(*engine, 195) + category_uses(*engine, 196), outs + 1);
        EXPECT_EQ(category_uses(*engine, 266), slides + 1);
    }
    // A ground ball that strikes a runner: the "ooh" and its own line, nothing more.
    ball(BALL_GROUND, GP_SHORTSTOP, 40, PA_SINGLE);
    for (const int32_t kind : {2, 3}) {
        const int32_t struck = category_uses(*engine, kind == 2 ? 666 : 668);
        // Emptied so that a cue found on the lines below was queued by this telling and is not
        // left over from the kind before.
        game->sound_events.clear();
        const std::vector<std::string> lines = told(EVENT_SINGLE, 0, kind);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(category_uses(*engine, kind == 2 ? 666 : 668), struck + 1);
        bool ooh = false;
        // The "ooh" is cue kind 11 and may be attached to any line of the play, so every line is
        // searched.
        for (const GAME_PBP& line : watch->commentary)
            for (const GAME_PBP_SOUND& cue : line.sounds) ooh = ooh || cue.kind == 11;
        EXPECT_TRUE(ooh);
    }
    // A triple: told to its end with the batter in there at third.
    ball(BALL_FLY, GP_RIGHT_FIELD, 72, PA_TRIPLE);
    game->ball_depth = 4;
    bool arrived = false;
    for (int32_t n = 0; n < 12; ++n) {
        const std::vector<std::string> lines = told(EVENT_TRIPLE);
        for (const std::string& line : lines) {
            // The triple has other endings as well, so the arrival need not come in each telling,
            // only in at least one of twelve.
            arrived = arrived || line == "that's a triple!" || line == "and he's in there with a triple..." ||
                      line == batter_last + " slides in safely with a triple..." ||
                      line == batter_last + " will be safe with a triple...";
        }
    }
    EXPECT_TRUE(arrived);
    // An inside-the-park home run: never the flight over the fence.
    ball(BALL_FLY, GP_CENTER_FIELD, 66, PA_HOME_RUN);
    // A distance is set on purpose: even with 420 feet on record, the inside-the-park kind must
    // leave category 278, the ball over the fence, unused.
    game->home_run_distance = 420;
    for (int32_t n = 0; n < 6; ++n) {
        const int32_t over = category_uses(*engine, 278);
        const std::vector<std::string> lines = told(EVENT_HOME_RUN, 0, 1);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(category_uses(*engine, 278), over);
        EXPECT_TRUE(lines.back() == batter_last + " has an INSIDE-THE-PARK HOME RUN!" ||
                    lines.back() == batter_last + " is in there with an inside-the-park home run! Great hustle!")
            << lines.back();
    }
}

TEST_F(BallInPlay, TheCatchesOfTheOutfieldAndTheWind) {
    // An easy fly to an outfielder at medium depth: now and then the quick line of his position alone.
    struct QUICK {
        int32_t fielder, category;
    };
    const std::set<int32_t> quick = {173, 174, 175};
    for (const QUICK& q : {QUICK{GP_LEFT_FIELD, 173}, QUICK{GP_CENTER_FIELD, 174}, QUICK{GP_RIGHT_FIELD, 175}}) {
        SCOPED_TRACE(q.fielder);
        ball(BALL_FLY, q.fielder, 60, PA_FLY_OUT);
        game->ball_depth = 2;
        game->fielding_difficulty = 1;
        int32_t said = 0;
        for (int32_t n = 0; n < 30; ++n) {
            std::map<int32_t, int32_t> before;
            // All three positions' counts are taken, so the test can tell that the left fielder's
            // catch does not use the centre or right fielder's quick line.
            for (const int32_t id : quick) before[id] = category_uses(*engine, id);
            const int32_t catches = category_uses(*engine, 246);
            told(EVENT_FLY_OUT);
            for (const int32_t id : quick) {
                if (id != q.category) {
                    EXPECT_EQ(category_uses(*engine, id), before[id]) << id;
                }
            }
            const bool quick_line = category_uses(*engine, q.category) == before[q.category] + 1;
            said += quick_line ? 1 : 0;
            // The quick line stands for the whole catch.
            EXPECT_EQ(category_uses(*engine, 246), catches + (quick_line ? 0 : 1));
        }
        EXPECT_GT(said, 0);
        // The quick line is a matter of chance: it must appear in some of the 30 tellings but not
        // in all of them.
        EXPECT_LT(said, 30);
    }
    // A hard catch the defence took from a home run, and the wind's line after any catch it decided.
    ball(BALL_FLY, GP_CENTER_FIELD, 66, PA_FLY_OUT);
    game->ball_depth = 4;
    game->fielding_difficulty = 3;
    game->fielder_choice_made = 1;
    // Together with fielder_choice_made this says the ball would have been a home run without the
    // defence, which is what allows the robbed home run's text, category 249. That text is
    // optional, while the wind's line, 396, is due after every one of the catches.
    game->outcome_before_defense = PA_HOME_RUN;
    game->wind_play = 1;
    int32_t robbed = 0;
    for (int32_t n = 0; n < 24; ++n) {
        const int32_t wind = category_uses(*engine, 396);
        const int32_t before = category_uses(*engine, 249);
        told(EVENT_FLY_OUT);
        EXPECT_EQ(category_uses(*engine, 396), wind + 1);
        robbed += category_uses(*engine, 249) - before;
    }
    EXPECT_GT(robbed, 0) << "the robbed home run's line on the hard third of the catches";
    game->fielder_choice_made = 0;
    game->wind_play = 0;
}

TEST_F(BallInPlay, ALongHomeRunSkipsTheFlight) {
    ball(BALL_FLY, GP_LEFT_FIELD, 60, PA_HOME_RUN);
    game->ball_depth = 4;
    game->home_run_distance = 450;
    int32_t flight_before = 0;
    // The flight is spread over the categories 224 to 237, any of which may be picked, so their
    // uses are added up and compared as one number.
    for (int32_t id = 224; id <= 237; ++id) flight_before += category_uses(*engine, id);
    const int32_t long_gone = category_uses(*engine, 278);
    told(EVENT_HOME_RUN);
    int32_t flight_after = 0;
    for (int32_t id = 224; id <= 237; ++id) flight_after += category_uses(*engine, id);
    EXPECT_EQ(flight_after, flight_before);
    EXPECT_EQ(category_uses(*engine, 278), long_gone + 1);
    // 449 feet is told with its flight.
    game->home_run_distance = 449;
    told(EVENT_HOME_RUN);
    // flight_after still holds the sum from before the second home run, since nothing has counted
    // the uses since. It therefore serves as the new starting value.
    flight_before = flight_after;
    flight_after = 0;
    for (int32_t id = 224; id <= 237; ++id) flight_after += category_uses(*engine, id);
    EXPECT_GT(flight_after, flight_before);
}

TEST_F(BallInPlay, ADoubleToldIntoTheCornerIsPutDeep) {
    // A grounder down the left-field line by a batter of ordinary speed always rolls into the corner; the
    // batter thrown out at third and the ground-rule double are never told deep.
    constexpr int32_t CODE_7LD = 49;
    // The speed is set because the deep telling depends on who is running; 100 stands for an
    // ordinary runner and keeps the outcome the same in all ten tellings.
    game->players[game->batter].player->ratings.true_ratings.running_ratings.speed = 100;
    const struct {
        const char* name;
        int32_t kind;
        uint8_t deep;
    } cases[] = {{"down the line", 0, 1}, {"out at third", 1, 0}, {"a ground-rule double", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t n = 0; n < 10; ++n) {
            ball(c.kind == 0 ? BALL_GROUND : BALL_FLY, GP_LEFT_FIELD, CODE_7LD, PA_DOUBLE);
            game->ball_sector = 0;
            game->ball_depth = 3;
            game->infield_lane = 1;
            game->infield_depth = 2;
            // Telling the play writes this field, which makes the commentary change the game here.
            // It is cleared before each telling so that a 1 left by the grounder cannot pass for a
            // result of the other kinds.
            game->deep_double = 0;
            told(EVENT_DOUBLE, 0, c.kind);
            EXPECT_EQ(game->deep_double, c.deep);
        }
    }
    game->deep_double = 0;
}

TEST_F(BallInPlay, TheDoubleArrivalIsTheBatters) {
    ball(BALL_FLY, GP_RIGHT_FIELD, 70, PA_DOUBLE);
    int16_t other = NO_GAME_PLAYER;
    for (const GAME_ORDER_SLOT& slot : game->sides[game->batting_side].order)
        if (slot.player != game->batter && slot.player != NO_GAME_PLAYER) other = slot.player;
    ASSERT_NE(other, NO_GAME_PLAYER);
    // Second base is first given to another man. The event is about the batter's arrival, so it
    // says nothing until the batter himself stands there.
    game->runner_on(1) = other;
    EXPECT_TRUE(told(EVENT_DOUBLE_ARRIVAL, 0, 1).empty());
    game->runner_on(1) = game->batter;
    const std::string batter = name(game->player_of(game->batter), "Abbot");
    const std::vector<std::string> lines = told(EVENT_DOUBLE_ARRIVAL, 0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], batter + " has a double...");
}

}  // namespace

namespace {

// The introductions of a set situation: season lines given to the players, leader marks put straight into
// the game's record.
class Introductions : public BallInPlay {
protected:
    void TearDown() override {
        // The season lines were allocated by this class and hang on the fixture's players, so they
        // have to go before the base class destroys the fixture. A player given several seasons is
        // listed more than once; the later passes find his lists already empty.
        for (PLAYER* player : seasoned) {
            ptrarray_delete_all<BASIC_PITCHING_STATS>(player->lists_part().season_pitching_lines);
            ptrarray_delete_all<BASIC_BATTING_STATS>(player->lists_part().season_batting_lines);
        }
        BallInPlay::TearDown();
    }
    // Replaces all of the player's pitching lines with a single one for the league's current
    // season, so that a test can call it again to move from one number of games to another. The
    // league and the year must match, or the line would not be this season's. Games, starts and
    // saves are stored in a byte and must stay below 256.
    void pitching_season(PLAYER* player, int32_t games, int32_t starts, int32_t saves) {
        ptrarray_delete_all<BASIC_PITCHING_STATS>(player->lists_part().season_pitching_lines);
        auto* line = new BASIC_PITCHING_STATS();
        line->year = static_cast<int16_t>(fixture->league->season_year);
        line->league_id = fixture->league->league_id;
        line->team_id = 1;
        line->g = static_cast<uint8_t>(games);
        line->gs = static_cast<uint8_t>(starts);
        line->s = static_cast<uint8_t>(saves);
        line->w = 4;
        line->l = 2;
        line->ip = 40;
        line->er = 12;
        player->lists_part().season_pitching_lines.add(line);
        seasoned.push_back(player);
    }
    // Each plate appearance counts as an at-bat, and a quarter of them, rounded down, as hits.
    // With 51 that makes 12 hits and an average of 12/51, the .235 expected in the rank line.
    // Earlier batting lines are deleted, so any pointer or reference to them is dead after this
    // call.
    void batting_season(PLAYER* player, int32_t plate_appearances) {
        ptrarray_delete_all<BASIC_BATTING_STATS>(player->lists_part().season_batting_lines);
        auto* line = new BASIC_BATTING_STATS();
        line->year = static_cast<int16_t>(fixture->league->season_year);
        line->league_id = fixture->league->league_id;
        line->team_id = 1;
        line->g = 10;
        line->pa = static_cast<int16_t>(plate_appearances);
        line->ab = static_cast<int16_t>(plate_appearances);
        line->h = static_cast<int16_t>(plate_appearances / 4);
        line->hr = 3;
        line->rbi = 9;
        player->lists_part().season_batting_lines.add(line);
        seasoned.push_back(player);
    }
    // Writes the marks where mark_league_leaders would put them. As the tests show, index 0 is
    // wins, 1 saves, 2 earned run average, 3 strikeouts, 4 innings pitched and 5 batting average;
    // a 0 means no rank.
    void ranks(PLAYER* player, std::array<uint8_t, LEADER_CATEGORY_COUNT> marks) { watch->leader_ranks[player] = marks; }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BallInPlay::SetUp());
        // The abbreviation is what the lines fall back on when the club's sub-league has no name,
        // so it is given a known value.
        fixture->league->abbr = "FXL";
    }
    PLAYER* pitcher() { return game->player_of(game->pitcher); }
    PLAYER* batter() { return game->player_of(game->batter); }
    // The pitcher as the side's second pitcher (a reliever) or as its only one (the starter).
    void relieving(bool reliever) {
        std::vector<int16_t>& used = game->sides[game->fielding_side].pitchers_used;
        // The commentary takes a pitcher for a reliever when his side has used more than one man,
        // so repeating the same index twice is enough to make him one.
        used.assign(reliever ? 2 : 1, game->pitcher);
    }
    // Builds the league's name as the rank lines give it: the fielding club's sub-league, or the
    // league's abbreviation if there is no sub-league or its name is empty.
    std::string sub_league() const {
        const SUB_LEAGUE* sub = fixture->league->get_sub_league(game->sides[game->fielding_side].team->sub_league_id);
        return sub != nullptr && !sub->name.is_empty() ? sub->name.c_str() : fixture->league->abbr.c_str();
    }

    std::vector<PLAYER*> seasoned;
};

TEST_F(Introductions, PitchersAndFielders) {
    const std::string last = name(pitcher(), "Voss");
    const std::string team = game->sides[game->fielding_side].team->name.c_str();
    pitcher()->throws = 1;

    // A reliever: five games give no season line, seven do; 10 saves ranked first say nothing, 11 do.
    relieving(true);
    struct RELIEF {
        int32_t games, saves;
        size_t lines_at_least, lines_at_most;
        const char* saves_line;
    };
    // The first two lines are the substitution and the name. The season line comes between five
    // and seven games and brings two or three more. The saves remark needs rank 1 and more than 10
    // saves, so 10 adds nothing and 11 adds one line at the very end.
    const RELIEF reliefs[] = {
        {5, 0, 2, 2, nullptr},
        {7, 0, 4, 5, nullptr},
        {7, 10, 4, 5, nullptr},
        {7, 11, 5, 6, " ranks 1st in the league in saves with 11..."},
    };
    for (const RELIEF& r : reliefs) {
        SCOPED_TRACE(r.games * 100 + r.saves);
        pitching_season(pitcher(), r.games, 0, r.saves);
        // The mark at index 1 is the saves rank. It stays at 1 in all four cases, so only the
        // number of games or saves can make the difference.
        ranks(pitcher(), {0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
        const std::vector<std::string> lines = told(EVENT_PITCHER_ENTRY);
        ASSERT_GE(lines.size(), r.lines_at_least);
        EXPECT_LE(lines.size(), r.lines_at_most);
        EXPECT_EQ(lines[0], "SUBSTITUTION...");
        EXPECT_EQ(lines[1], "Now pitching for " + team + ": RHP Sam " + last + ".");
        if (r.saves_line != nullptr) {
            EXPECT_EQ(lines.back(), last + r.saves_line);
        }
    }
    // The hand before "HP ".
    struct HAND {
        uint8_t throws;
        const char* mark;
    };
    // The value 1, used above, gives "RHP" and 2 gives "LHP". Anything else, a 0 or an unknown 7,
    // shows a dash and no wrong letter.
    for (const HAND& h : {HAND{2, "L"}, HAND{0, "-"}, HAND{7, "-"}}) {
        pitcher()->throws = h.throws;
        const std::vector<std::string> lines = told(EVENT_PITCHER_ENTRY);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], "Now pitching for " + team + ": " + h.mark + "HP Sam " + last + ".");
    }

    // A starter: nothing before the season, the opening alone after one start, the rank sentence from six.
    relieving(false);
    // A league_state of 1 is before the season and 2 is during it. The eight starts would be
    // plenty for a full introduction, so the silence here can only come from the state.
    fixture->league->league_state = 1;
    pitching_season(pitcher(), 8, 8, 0);
    EXPECT_TRUE(told(EVENT_PITCHER_ENTRY).empty());
    fixture->league->league_state = 2;
    pitching_season(pitcher(), 1, 1, 0);
    EXPECT_EQ(told(EVENT_PITCHER_ENTRY).size(), 1u);
    struct START {
        std::array<uint8_t, LEADER_CATEGORY_COUNT> marks;
        std::string last_line;
    };
    // The pitching triple crown is wins, earned run average and strikeouts. The first case has a 1
    // at those three places; its 2 in saves and 3 in innings do not matter. The others have gaps,
    // so their ranks are listed one by one: second in innings alone, or first in wins and third in
    // strikeouts.
    const START starts[] = {
        {{1, 2, 1, 1, 3, 0, 0, 0, 0, 0}, last + " leads the " + sub_league() + " in all pitching triple crown categories!"},
        {{0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, last + " is 2nd in the " + sub_league() + " in IP..."},
        {{1, 0, 0, 3, 0, 0, 0, 0, 0, 0}, last + " is 1st in the " + sub_league() + " in wins, 3rd in K's..."},
    };
    pitching_season(pitcher(), 6, 6, 0);
    for (const START& s : starts) {
        ranks(pitcher(), s.marks);
        const std::vector<std::string> lines = told(EVENT_PITCHER_ENTRY);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), s.last_line);
    }

    // A fielder who comes in: "at" for the infield, "in" for the outfield.
    struct FIELDER {
        int32_t position;
        const char* start;
    };
    for (const FIELDER& f : {FIELDER{GP_SHORTSTOP, "Now at SS: Sam "}, FIELDER{GP_LEFT_FIELD, "Now in LF: Sam "}}) {
        const std::string fielder = name(game->player_of(game->get_lineup_player(f.position)), "Reed");
        EXPECT_EQ(told(EVENT_DEFENSIVE_CHANGE, 0, f.position), std::vector<std::string>{f.start + fielder + "..."});
    }
    // Position 10 is past the right fielder and has no place in the field, so nothing is told.
    EXPECT_TRUE(told(EVENT_DEFENSIVE_CHANGE, 0, 10).empty());
}

TEST_F(Introductions, BattersAndPinchRunners) {
    const std::string last = name(batter(), "Abbot");
    // A reference into the game's own player list. Its position decides whether he is introduced
    // as a batter or a pinch hitter, and its day's batting line whether this is his first time up.
    GAME_PLAYER& in_game = game->players[static_cast<size_t>(game->batter)];

    // A pinch runner on an empty base adds nothing; on an occupied one the substitution and his name.
    EXPECT_TRUE(told(EVENT_BATTER_UP, 0, 2).empty());
    game->runner_on(1) = game->batter;
    std::vector<std::string> lines = told(EVENT_BATTER_UP, 0, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SUBSTITUTION...");
    EXPECT_NE(lines[1].find("Sam Abbot"), std::string::npos);
    EXPECT_NE(lines[1].find("second base"), std::string::npos);
    game->runner_on(1) = NO_GAME_PLAYER;

    // The first plate appearance: 20 plate appearances give the plain introduction alone.
    in_game.game_position = GP_FIRST_BASE;
    // An empty batting line for the day makes each of the tellings below his first plate
    // appearance. The season's 20 sit right at the limit: one more switches from the plain
    // introduction, category 193, to his own, category 364.
    in_game.batting = BASIC_BATTING_STATS();
    batting_season(batter(), 20);
    for (int32_t n = 0; n < 8; ++n) {
        const int32_t plain = category_uses(*engine, 193);
        EXPECT_EQ(told(EVENT_BATTER_UP).size(), 1u);
        EXPECT_EQ(category_uses(*engine, 193), plain + 1);
    }
    // 21 give the batter's own introduction on either branch, never the plain one; unranked and without a
    // record against the fielding club, nothing else.
    batting_season(batter(), 21);
    ranks(batter(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int32_t n = 0; n < 8; ++n) {
        const int32_t plain = category_uses(*engine, 193);
        const int32_t own = category_uses(*engine, 364);
        EXPECT_EQ(told(EVENT_BATTER_UP).size(), 1u);
        EXPECT_EQ(category_uses(*engine, 193), plain);
        EXPECT_EQ(category_uses(*engine, 364), own + 1);
    }
    // 51 plate appearances and a batting-average rank of 2: the rank line on the season branch.
    batting_season(batter(), 51);
    ranks(batter(), {0, 0, 0, 0, 0, 2, 0, 0, 0, 0});
    bool ranked = false;
    // Which branch introduces him is rolled, and the rank line belongs to only one of them, so it
    // has to show up at least once in 16 tellings. With 50 plate appearances it may not show up in
    // any.
    for (int32_t n = 0; n < 16; ++n) {
        for (const std::string& line : told(EVENT_BATTER_UP))
            ranked = ranked || line == "he is 2nd in the " + sub_league() + " in batting average at .235...";
    }
    EXPECT_TRUE(ranked);
    // 50 give no rank line.
    batting_season(batter(), 50);
    for (int32_t n = 0; n < 16; ++n)
        for (const std::string& line : told(EVENT_BATTER_UP)) EXPECT_EQ(line.find("he is 2nd"), std::string::npos);

    // A pinch hitter: the player he bats for, else the plain introduction.
    in_game.game_position = GP_PINCH_HITTER;
    // A player without a place in the order may have a negative slot, which must not be used as an
    // index, so it is raised to 0.
    const int32_t slot = std::max<int32_t>(in_game.order_slot, 0);
    // The list of players who have held this place in the order, the latest one last. The man
    // before the batter is the one he hits for; when the batter is alone in it there is nobody to
    // name and the plain introduction is used. The original list is put back afterwards.
    std::vector<int16_t>& held = game->sides[game->batting_side].slot_players[slot];
    const std::vector<int16_t> kept = held;
    int16_t other = NO_GAME_PLAYER;
    for (const GAME_ORDER_SLOT& s : game->sides[game->batting_side].order)
        if (s.player != game->batter && s.player != NO_GAME_PLAYER) other = s.player;
    const std::string replaced = name(game->player_of(other), "Crane");
    held = {other, game->batter};
    lines = told(EVENT_BATTER_UP);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SUBSTITUTION...");
    EXPECT_EQ(lines[1], "Sam " + last + " will hit for " + replaced + "...");
    held = {game->batter};
    const int32_t plain = category_uses(*engine, 193);
    lines = told(EVENT_BATTER_UP);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(category_uses(*engine, 193), plain + 1);
    held = kept;

    // A later plate appearance with nobody in scoring position: the summary of his day.
    in_game.game_position = GP_FIRST_BASE;
    struct DAY {
        int16_t ab, h, d, hr, rbi, k, bb;
        std::vector<std::string> endings;  // one of these is the last line; none: only the introduction
    };
    // With one hitless at-bat there is nothing to say yet; with two he is "0 for 2". Two hits in
    // two are "perfect". After that the notable parts are listed: a double and 2 RBI, a walk, or
    // three home runs. The last case has two home runs and 3 RBI among its 2 for 4.
    const DAY days[] = {
        {1, 0, 0, 0, 0, 0, 0, {}},
        {2, 0, 0, 0, 0, 0, 0, {"he's 0 for 2 today...", "he's gone hitless in 2 at-bats so far...",
                               "he has not gotten a hit in 2 at-bats so far..."}},
        {2, 2, 0, 0, 0, 0, 0, {"he's a perfect 2 for 2.", "he has 2 hits in as many at-bats.", "going 2 for 2."}},
        {1, 1, 0, 0, 0, 0, 0, {"he's 1 for 1.", "so far he's 1 for 1.", "he's gone 1 for 1 at the plate so far."}},
        {3, 1, 1, 0, 2, 0, 0, {"with one double and 2 RBI."}},
        {3, 1, 0, 0, 0, 0, 1, {"with one walk."}},
        {4, 3, 0, 3, 3, 0, 0, {"with 3 home runs and 3 RBI."}},
        {4, 2, 0, 2, 3, 0, 0, {"going 2 for 4 with 3 RBI!", "driving in 3 today!", "driving in 3!"}},
    };
    for (const DAY& d : days) {
        SCOPED_TRACE(d.ab * 10 + d.h);
        in_game.batting = BASIC_BATTING_STATS();
        // The plate appearances are set equal to the at-bats. It is enough that the number is not
        // 0, which is what makes this a later time up.
        in_game.batting.pa = d.ab;
        in_game.batting.ab = d.ab;
        in_game.batting.h = d.h;
        in_game.batting.d = static_cast<uint8_t>(d.d);
        in_game.batting.hr = static_cast<uint8_t>(d.hr);
        in_game.batting.rbi = d.rbi;
        in_game.batting.k = d.k;
        in_game.batting.bb = d.bb;
        for (int32_t n = 0; n < 6; ++n) {
            lines = told(EVENT_BATTER_UP);
            ASSERT_FALSE(lines.empty());
            if (d.endings.empty()) {
                EXPECT_EQ(lines.size(), 1u);
            } else {
                EXPECT_NE(std::find(d.endings.begin(), d.endings.end(), lines.back()), d.endings.end()) << lines.back();
            }
        }
    }
}

TEST_F(Introductions, StealsPickoffsAndTheSeasonRemarks) {
    int16_t other = NO_GAME_PLAYER;
    for (const GAME_ORDER_SLOT& slot : game->sides[game->batting_side].order)
        if (slot.player != game->batter && slot.player != NO_GAME_PLAYER) other = slot.player;
    ASSERT_NE(other, NO_GAME_PLAYER);
    PLAYER* runner = game->player_of(other);
    const std::string last = name(runner, "Swift");
    PLAYER* catcher = game->player_of(game->get_lineup_player(GP_CATCHER));
    const std::string catcher_last = name(catcher, "Crane");
    game->runner_on(0) = other;

    // A called-off steal takes back the delivery line that announced the runner going; a second call takes
    // back nothing.
    game->steal[0] = 1;
    game->offense_call = OFFENSE_STEAL_SECOND;
    watch->commentary.clear();
    game->announce_event(EVENT_BALL);
    const std::vector<std::string> pitch = commentary_texts(*game);
    ASSERT_GE(watch->last_delivery_line, 0);
    std::vector<std::string> kept = pitch;
    // The expected result is the pitch's lines without the one at last_delivery_line. The
    // commentary must remove just that line and leave the others in order, then set the index to
    // -1 so that a second call has nothing to take back.
    kept.erase(kept.begin() + watch->last_delivery_line);
    game->held_runner = NO_GAME_PLAYER;
    game->announce_event(EVENT_STEAL, 0, STEAL_CALLED_OFF);
    EXPECT_EQ(commentary_texts(*game), kept);
    EXPECT_EQ(watch->last_delivery_line, -1);
    game->announce_event(EVENT_STEAL, 0, STEAL_CALLED_OFF);
    EXPECT_EQ(commentary_texts(*game), kept);
    game->steal[0] = 0;
    game->offense_call = OFFENSE_SWING_AWAY;

    // The first steal of the season, then a later one; none outside the regular season.
    const std::string first = "That's the first steal for " + last + " this season.";
    for (int32_t n = 0; n < 6; ++n) {
        // The arguments are the outcome, 0 for safe, the base the runner started from, 1 for
        // first, and one more value tried both ways. The runner has no season line yet, so this
        // must be told as his first steal.
        const std::vector<std::string> lines = told(EVENT_STEAL, 0, 1, n % 2);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), first);
    }
    batting_season(runner, 30);
    // The season line holds what came before this play: 4 steals and 2 times caught. With the new
    // one that is 5 steals in 7 attempts, which are the numbers in all the phrases below.
    runner->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->sb = 4;
    runner->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->cs = 2;
    const std::vector<std::string> later = {
        last + " steals his 5th base this season.", "That's stolen base number 5 for " + last + ".",
        last + " has now stolen 5 bases in 7 attempts.", last + " is 5 for 7 in stolen bases this season.",
        last + " gets his 5th stolen base.", last + " picks up his 5th stolen base on the season.",
        last + " now has 5 steals this season.", last + " has now stolen 5 bases this season.",
        last + " is now 5 for 7 in the stolen base department.", last + " raises his stolen base total to 5.",
        last + " is 5 for 7 in steals this season.", last + " has 5 steals now for the season.",
        last + " ups his stolen base total to 5.", "That gives " + last + " 5 stolen bases this season."};
    for (int32_t n = 0; n < 10; ++n) {
        const std::vector<std::string> lines = told(EVENT_STEAL, 0, 1, 1);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(std::find(later.begin(), later.end(), lines.back()), later.end()) << lines.back();
    }
    game->scheduled_game->game_type = GT_EXHIBITION;
    // Outside the regular season only the call itself is left, so there is a single line and no
    // remark about his total.
    for (int32_t n = 0; n < 4; ++n) EXPECT_EQ(told(EVENT_STEAL, 0, 1, 1).size(), 1u);
    game->scheduled_game->game_type = GT_REGULAR;

    // Caught stealing: the catcher's remark once three attempts against him are counted, this one among them.
    struct CATCHER_CASE {
        int16_t attempts_before, thrown_out_before;
        bool remark;
    };
    // The totals are those before the play. One attempt becomes two, which is too few for a
    // remark. Two attempts with one thrown out become two of three, and the remark appears.
    for (const CATCHER_CASE& c : {CATCHER_CASE{1, 0, false}, CATCHER_CASE{2, 1, true}}) {
        ptrarray_delete_all<BASIC_FIELDING_STATS>(catcher->lists_part().season_fielding_lines);
        auto* line = new BASIC_FIELDING_STATS();
        line->year = static_cast<int16_t>(fixture->league->season_year);
        line->league_id = fixture->league->league_id;
        line->team_id = 1;
        line->position = GP_CATCHER;
        line->sba = c.attempts_before;
        line->rto = c.thrown_out_before;
        catcher->lists_part().season_fielding_lines.add(line);
        for (int32_t n = 0; n < 6; ++n) {
            const std::vector<std::string> lines = told(EVENT_STEAL, 1, 1);
            ASSERT_FALSE(lines.empty());
            // The phrases vary, so the remark is recognised by its parts: it starts with the
            // catcher's name and contains both the 2 and the 3 as separate words.
            const bool remarked = lines.back().rfind(catcher_last + " ", 0) == 0 &&
                                  lines.back().find(" 2 ") != std::string::npos &&
                                  lines.back().find(" 3 ") != std::string::npos;
            EXPECT_EQ(remarked, c.remark) << lines.back();
        }
        ptrarray_delete_all<BASIC_FIELDING_STATS>(catcher->lists_part().season_fielding_lines);
    }

    // A failed squeeze at home ends on the catcher's tag, with no remark.
    game->runner_on(2) = other;
    game->offense_call = OFFENSE_SQUEEZE_BUNT;
    for (int32_t n = 0; n < 4; ++n) {
        const std::vector<std::string> lines = told(EVENT_STEAL, 1, 3);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), catcher_last + " tags him for the out!");
        EXPECT_TRUE(lines[lines.size() - 2] == last + " is a dead duck..." ||
                    lines[lines.size() - 2] == last + " is caught...")
            << lines[lines.size() - 2];
    }
    game->offense_call = OFFENSE_SWING_AWAY;
    game->runner_on(2) = NO_GAME_PLAYER;

    // Pickoff throws: one line to an occupied base, nothing to an empty one.
    struct PICKOFF {
        int32_t event, base, outcome, category;
    };
    // The base counts from 0 here, and only first is occupied, so the throws to 1 and 2 must give
    // nothing. On first, the pitcher's three outcomes use 350, 351 and 352, and the catcher's
    // throw has its own category.
    const PICKOFF pickoffs[] = {
        {EVENT_PICKOFF, 0, 0, 350}, {EVENT_PICKOFF, 0, 1, 351}, {EVENT_PICKOFF, 0, 2, 352},
        {EVENT_PICKOFF, 1, 0, 0},   {EVENT_PICKOFF, 2, 1, 0},   {EVENT_CATCHER_PICKOFF, 0, 1, 360},
    };
    for (const PICKOFF& p : pickoffs) {
        SCOPED_TRACE(p.base * 10 + p.outcome);
        const int32_t before = p.category != 0 ? category_uses(*engine, p.category) : 0;
        const std::vector<std::string> lines = told(p.event, p.outcome, p.base);
        EXPECT_EQ(lines.size(), p.category != 0 ? 1u : 0u);
        if (p.category != 0) {
            EXPECT_EQ(category_uses(*engine, p.category), before + 1);
        }
    }
    game->runner_on(0) = NO_GAME_PLAYER;
    EXPECT_TRUE(told(EVENT_CATCHER_PICKOFF, 0).empty());
    ptrarray_delete_all<BASIC_BATTING_STATS>(runner->lists_part().season_batting_lines);
}

TEST_F(Introductions, ErrorsTheirSeasonCountAndTheRarePlays) {
    const std::string batter_last = name(batter(), "Abbot");
    PLAYER* shortstop = game->player_of(game->get_lineup_player(GP_SHORTSTOP));
    const std::string short_last = name(shortstop, "Quill");
    ball(BALL_GROUND, GP_SHORTSTOP, 40, PA_GROUND_OUT);
    game->covering_fielder = GP_FIRST_BASE;

    // A throwing error out of play: 296 on a roll other than 1, then the batter's phrase with his last name.
    const std::vector<std::string> seats = {
        batter_last + " ends up at second base...", batter_last + " will go to second...",
        batter_last + " will be awarded second...", batter_last + " will take second...",
        batter_last + " will take second base..."};
    int32_t out_of_play = 0;
    for (int32_t n = 0; n < 16; ++n) {
        const int32_t before = category_uses(*engine, 296);
        // The fourth argument after the event is 1 when the throw leaves the field of play. The
        // batter is then given second base, told by one of the five phrases, and another line has
        // to follow it.
        const std::vector<std::string> lines = told(EVENT_ERROR, 10, 1, 0, 1);
        ASSERT_GE(lines.size(), 2u);
        const auto at = std::find_first_of(lines.begin(), lines.end(), seats.begin(), seats.end());
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        if (category_uses(*engine, 296) == before + 1) {
            ++out_of_play;
        } else {
            EXPECT_EQ(category_uses(*engine, 212) + category_uses(*engine, 213) > 0, true);
        }
    }
    EXPECT_GT(out_of_play, 0);
    // Neither a throw into the outfield nor out of play: the off-target phrase and the batter safe at first.
    for (int32_t n = 0; n < 8; ++n) {
        const std::vector<std::string> lines = told(EVENT_ERROR, 10, 1, 0, 0);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), batter_last + " is safe at first...");
        const std::string& off = lines[lines.size() - 2];
        EXPECT_TRUE(off == "The throw is off the mark!" || off == "Oh, bad throw there!" || off == "That throw is off target!")
            << off;
    }
    // A bunt booted: the bunt's line instead of the swing.
    game->offense_call = OFFENSE_BUNT;
    // A booted bunt must not be introduced as a swing. The swing's category 189 has to stand still
    // while the bunt's, 308, rises by one.
    const int32_t swings = category_uses(*engine, 189);
    const int32_t bunts = category_uses(*engine, 308);
    told(EVENT_ERROR, 10, 0);
    EXPECT_EQ(category_uses(*engine, 189), swings);
    EXPECT_EQ(category_uses(*engine, 308), bunts + 1);
    game->offense_call = OFFENSE_SWING_AWAY;

    // The season count: the shortstop's third error (two before) "at shortstop", a left fielder's "in left
    // field"; never outside the regular season nor for a position past the right fielder.
    ptrarray_delete_all<BASIC_FIELDING_STATS>(shortstop->lists_part().season_fielding_lines);
    auto* line = new BASIC_FIELDING_STATS();
    line->year = static_cast<int16_t>(fixture->league->season_year);
    line->league_id = fixture->league->league_id;
    line->team_id = 1;
    line->position = GP_SHORTSTOP;
    // Two errors on the season's line for this position, so the one being told is his third. The
    // line is kept by position, which is why the remark also says where he made them.
    line->e = 2;
    shortstop->lists_part().season_fielding_lines.add(line);
    const std::vector<std::string> counts = {
        "That's the 3rd error for " + short_last + " this year at shortstop.",
        short_last + " commits his 3rd error at shortstop.", short_last + " commits his 3rd miscue at shortstop.",
        "That miscue gives " + short_last + " 3 errors at shortstop.",
        "That error gives " + short_last + " 3 on the year at shortstop.",
        "Error number 3 for " + short_last + " at shortstop."};
    struct COUNT_CASE {
        int32_t game_type, position;
        bool counted;
    };
    // The same shortstop with the same two errors is counted only in the regular season. Position
    // 10 has no name in the remark's sentence and is left out even there.
    for (const COUNT_CASE& c : {COUNT_CASE{GT_REGULAR, GP_SHORTSTOP, true}, COUNT_CASE{GT_PLAYOFF, GP_SHORTSTOP, false},
                                COUNT_CASE{GT_EXHIBITION, GP_SHORTSTOP, false}, COUNT_CASE{GT_REGULAR, 10, false}}) {
        SCOPED_TRACE(c.game_type * 100 + c.position);
        game->scheduled_game->game_type = static_cast<uint8_t>(c.game_type);
        int32_t remarks = 0;
        // The remark is not made every time, so 24 tellings decide: at least one if it is allowed,
        // and none at all if it is not.
        for (int32_t n = 0; n < 24; ++n) {
            const std::vector<std::string> lines = told(EVENT_ERROR, c.position, 5, 1);
            ASSERT_FALSE(lines.empty());
            if (std::find(counts.begin(), counts.end(), lines.back()) != counts.end()) ++remarks;
        }
        EXPECT_EQ(remarks > 0, c.counted);
    }
    game->scheduled_game->game_type = GT_REGULAR;
    ptrarray_delete_all<BASIC_FIELDING_STATS>(shortstop->lists_part().season_fielding_lines);
    PLAYER* left = game->player_of(game->get_lineup_player(GP_LEFT_FIELD));
    const std::string left_last = name(left, "Lark");
    bool in_left = false;
    // The left fielder has been given no season line, so his count starts at 1. The loop ends with
    // the first remark that names left field.
    for (int32_t n = 0; n < 24 && !in_left; ++n) {
        const std::vector<std::string> lines = told(EVENT_ERROR, GP_LEFT_FIELD, 4);
        in_left = lines.back() == "Error number 1 for " + left_last + " in left field." ||
                  lines.back() == left_last + " commits his 1st error in left field." ||
                  lines.back() == left_last + " commits his 1st miscue in left field." ||
                  lines.back() == "That's the 1st error for " + left_last + " this year in left field." ||
                  lines.back() == "That miscue gives " + left_last + " 1 errors in left field." ||
                  lines.back() == "That error gives " + left_last + " 1 on the year in left field.";
    }
    EXPECT_TRUE(in_left);

    // The rare plays: each its own line; thrown out stretching or not.
    struct SPECIAL {
        int32_t kind, out, category;
    };
    // Kinds 2 and 3 have one category for the runner being out and another for him not being out,
    // so both are tried. Kinds 0 and 1 are tried with an out. Kind 9, after the loop, is unknown
    // and says nothing.
    for (const SPECIAL& sp : {SPECIAL{0, 1, 678}, SPECIAL{1, 1, 679}, SPECIAL{2, 1, 681}, SPECIAL{2, 0, 682},
                              SPECIAL{3, 1, 683}, SPECIAL{3, 0, 684}}) {
        SCOPED_TRACE(sp.kind * 10 + sp.out);
        const int32_t before = category_uses(*engine, sp.category);
        game->sound_events.clear();
        const std::vector<std::string> lines = told(EVENT_SPECIAL_PLAY, sp.out, sp.kind);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(category_uses(*engine, sp.category), before + 1);
    }
    EXPECT_TRUE(told(EVENT_SPECIAL_PLAY, 0, 9).empty());
}

TEST_F(Introductions, BuntsTheirPlaysAndTheSacrificeRemark) {
    const std::string batter_last = name(batter(), "Abbot");
    ball(BALL_GROUND, GP_THIRD_BASE, 30, PA_GROUND_OUT);
    game->covering_fielder = GP_FIRST_BASE;
    game->offense_call = OFFENSE_BUNT;

    // Every bunt shows the bunt view; ball four is said at three balls only.
    for (const int16_t balls : {int16_t{2}, int16_t{3}}) {
        game->balls = balls;
        // Reset so that the 6 found afterwards was set by this bunt and not by the one before. The
        // same is done for the missed bunts below.
        watch->play_view = 0;
        const std::vector<std::string> lines = told(EVENT_BUNT, 0, 0);
        EXPECT_EQ(watch->play_view, 6);
        ASSERT_FALSE(lines.empty());
        // The count is the one before the pitch: a ball at two makes ball three, and only at three
        // does it end the plate appearance.
        EXPECT_EQ(lines.back() == "that's ball four!", balls == 3);
    }
    game->balls = 1;
    struct MISSED {
        int32_t kind;
        std::vector<std::string> ending;
    };
    for (const MISSED& m : {MISSED{2, {"And the batter has struck out. Double play!"}},
                            MISSED{3, {"But the batter has struck out."}}}) {
        watch->play_view = 0;
        EXPECT_EQ(told(EVENT_BUNT, m.kind, 1), m.ending);
        EXPECT_EQ(watch->play_view, 6);
    }

    // A bunt for a hit that he beats out without a throw needs a speed above 140.
    PLAYER* hitter = batter();
    // The two speeds are on either side of the limit. At 140 the texts of category 220 must not
    // appear in any of 40 tellings; at 141 they must appear at least once.
    for (const int16_t speed : {int16_t{140}, int16_t{141}}) {
        hitter->ratings.true_ratings.running_ratings.speed = speed;
        int32_t beaten = 0;
        for (int32_t n = 0; n < 40; ++n) {
            const int32_t before = category_uses(*engine, 220);
            told(EVENT_BUNT, 0, 3, 0);
            beaten += category_uses(*engine, 220) - before;
        }
        EXPECT_EQ(beaten > 0, speed == 141) << speed;
    }

    // The sacrifice at first: a remark in the regular season counting this one, none in the playoffs.
    const std::string first_remark_1 = batter_last + " collects sacrifice hit number 1 this season...";
    bool counted_one = false;
    for (int32_t n = 0; n < 40; ++n) {
        const std::vector<std::string> lines = told(EVENT_BUNT, 1, 3, 1);
        ASSERT_FALSE(lines.empty());
        const std::string& last = lines.back();
        EXPECT_EQ(last.find(" 2"), std::string::npos) << last;
        counted_one = counted_one || last == first_remark_1 || last == "Sacrifice hit number 1 for " + batter_last + ".";
    }
    EXPECT_TRUE(counted_one);
    game->scheduled_game->game_type = GT_PLAYOFF;
    for (int32_t n = 0; n < 8; ++n) {
        // In the playoffs the remark falls away and the play has to close with its out, told once
        // by either of the two out categories.
        const int32_t outs = category_uses(*engine, 205) + category_uses(*engine, 209);
        told(EVENT_BUNT, 1, 3, 1);
        EXPECT_EQ(category_uses(*engine, 205) + category_uses(*engine, 209), outs + 1) << "the out line ends it";
    }
    game->scheduled_game->game_type = GT_REGULAR;

    // The squeeze: with two outs the batter's out is no squeeze that worked; with the bases loaded the play at
    // the plate is a force, no tag by the catcher.
    int16_t runner_index = NO_GAME_PLAYER;
    for (const GAME_ORDER_SLOT& slot : game->sides[game->batting_side].order)
        if (slot.player != game->batter && slot.player != NO_GAME_PLAYER) runner_index = slot.player;
    game->runner_on(2) = runner_index;
    game->offense_call = OFFENSE_SQUEEZE_BUNT;
    // With one out the run counts when the batter is thrown out at first. With two the batter's
    // out is the third, no run scores on it, and the success line must be missing.
    for (const int16_t outs : {int16_t{1}, int16_t{2}}) {
        game->outs = outs;
        const std::vector<std::string> lines = told(EVENT_BUNT, 4, 3, 1);
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "The squeeze play worked!") != lines.end(), outs == 1);
    }
    game->outs = 0;
    for (const bool loaded : {false, true}) {
        // The same runner is put on first and second too, because the play asks only whether those
        // bases are taken. Loaded bases make a force, and category 267, the catcher's tag, must
        // then stay unused.
        for (int32_t base = 0; base < 2; ++base) game->runner_on(base) = loaded ? runner_index : NO_GAME_PLAYER;
        const int32_t tags = category_uses(*engine, 267);
        told(EVENT_BUNT, 4, 3, 3);
        EXPECT_EQ(category_uses(*engine, 267) - tags, loaded ? 0 : 1);
    }
    for (int32_t base = 0; base < 3; ++base) game->runner_on(base) = NO_GAME_PLAYER;
    game->offense_call = OFFENSE_SWING_AWAY;
}

// The remarks after a plate appearance's result, each from a set situation: the runs of the play (the
// game's scorers not yet booked), the score, the inning, the batter's season and his day.
class StatisticsRemarks : public Introductions {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Introductions::SetUp());
        last = name(batter(), "Abbot");
        full = "Sam " + last;
        for (const GAME_ORDER_SLOT& slot : game->sides[game->batting_side].order)
            if (slot.player != game->batter && slot.player != NO_GAME_PLAYER) other = slot.player;
        game->batting_side = 0;
        game->fielding_side = 1;
        // An early inning, five hits a side, no distance and only singles before this play keep
        // the other remarks quiet: the first hit, the long home run and the back-to-back. Each
        // test then changes the one thing it is about.
        game->scheduled_game->innings = 3;
        game->scheduled_game->runs0 = 0;
        game->scheduled_game->runs1 = 0;
        game->scheduled_game->hits0 = 5;
        game->scheduled_game->hits1 = 5;
        game->error_on_play = 0;
        game->no_rbi = 0;
        game->home_run_distance = 0;
        for (int32_t& outcome : game->sides[0].recent_outcomes) outcome = PA_SINGLE;
        // This replaces the batter's lines, so it has to come before season() is used; season()
        // reads the one line left in the list.
        batting_season(batter(), 200);
        season().h = 20;
        season().rbi = 20;
        season().hr = 3;
        day().h = 1;
    }
    BASIC_BATTING_STATS& season() {
        return *batter()->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0);
    }
    BASIC_BATTING_STATS& day() { return game->players[static_cast<size_t>(game->batter)].batting; }
    // Only the number of entries counts as the runs of the play, so one other player is entered as
    // often as needed. The runs are not in the score yet: the remark adds them to runs0 or runs1
    // itself.
    void runs(int32_t count) { game->scorers.assign(static_cast<size_t>(count), other); }
    std::vector<std::string> remark(int32_t kind) { return told(EVENT_PLAY_REMARK, 0, kind); }
    // Looks for a part of a line, where holds() compares whole ones. That suits remarks whose
    // wording is rolled but whose number or key word is fixed.
    static bool any_holds(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::string last, full;
    int16_t other = NO_GAME_PLAYER;
};

TEST_F(StatisticsRemarks, RunWordsHeadlinesAndTotals) {
    // A two-run single: the run word, none with an error on the play (its double blank collapsed).
    runs(2);
    // With an error on the play the run word drops out of the sentence. The blanks on both sides
    // of it would then stand together, so these exact texts also check that they were joined into
    // one.
    const std::vector<std::string> plain = {full + " delivers a single...", "A single by " + full + "...",
                                            full + " gets a single!", "It's a single by " + full + "."};
    for (int32_t n = 0; n < 12; ++n) {
        game->error_on_play = 0;
        const std::vector<std::string> lines = remark(6);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(any_holds(lines, "2-RBI single") || any_holds(lines, "two-run single") ||
                    any_holds(lines, "2-run single"))
            << lines[0];
        game->error_on_play = 1;
        const std::vector<std::string> erred = remark(6);
        ASSERT_FALSE(erred.empty());
        EXPECT_NE(std::find(plain.begin(), plain.end(), erred[0]), plain.end()) << erred[0];
    }
    game->error_on_play = 0;

    // A walk-off or a tying hit: the headline and the game's milestones, no RBI remark even at 100.
    season().rbi = 99;
    runs(1);
    game->batting_side = 1;
    game->fielding_side = 0;
    game->scheduled_game->innings = 9;
    game->scheduled_game->runs0 = 3;
    // The home side bats in the ninth at 3-3, so one run ends the game. Below, it is behind 2-3 in
    // the fifth, and the same run makes it 3-3, which is the "tied at 3" of the headline.
    game->scheduled_game->runs1 = 3;
    for (int32_t n = 0; n < 6; ++n) {
        const std::vector<std::string> lines = remark(7);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(any_holds(lines, "walk-off") || any_holds(lines, "game is over") ||
                    any_holds(lines, "sends them home"))
            << lines[0];
        EXPECT_FALSE(any_holds(lines, "RBI")) << lines.back();
    }
    game->scheduled_game->runs1 = 2;
    game->scheduled_game->innings = 5;
    for (int32_t n = 0; n < 6; ++n) {
        const std::vector<std::string> lines = remark(6);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(any_holds(lines, "ties the game") || any_holds(lines, "tied up") ||
                    any_holds(lines, "tied at 3"))
            << lines[0];
        EXPECT_FALSE(any_holds(lines, "RBI")) << lines.back();
    }
    game->batting_side = 0;
    game->fielding_side = 1;
    game->scheduled_game->runs1 = 0;

    // The 100th RBI always gets its remark in the regular season, never in an exhibition.
    for (const int32_t type : {GT_REGULAR, GT_EXHIBITION}) {
        game->scheduled_game->game_type = static_cast<uint8_t>(type);
        for (int32_t n = 0; n < 6; ++n) {
            const std::vector<std::string> lines = remark(6);
            EXPECT_EQ(any_holds(lines, "100"), type == GT_REGULAR) << lines.back();
        }
    }
    game->scheduled_game->game_type = GT_REGULAR;
    season().rbi = 20;

    // 150 season hits give a hits remark on a single that drives in nobody; 149 and 151 none.
    runs(0);
    // Unlike the RBI, the season's hits are read as already including this one. So 150 itself gets
    // the remark, and 149 is not taken for a coming 150.
    for (const int16_t hits : {int16_t{149}, int16_t{150}, int16_t{151}}) {
        season().h = hits;
        for (int32_t n = 0; n < 4; ++n) {
            const std::vector<std::string> lines = remark(6);
            EXPECT_EQ(any_holds(lines, "150"), hits == 150) << (lines.empty() ? "" : lines.back());
        }
    }
}

TEST_F(StatisticsRemarks, HomeRunsAndTheGamesMilestones) {
    // A grand slam is called so in every headline.
    runs(4);
    for (int32_t n = 0; n < 8; ++n) {
        const std::vector<std::string> lines = remark(9);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("home run by"), std::string::npos) << line;
        }
        if (!lines.empty() && lines[0].find(full) != std::string::npos) {
            EXPECT_NE(lines[0].find("GRAND SLAM"), std::string::npos) << lines[0];
        }
    }
    // The 10th home run: the total, never the four-phrase headline.
    runs(1);
    // The season's home runs already include this one, so 10 is the tenth. The remark on the total
    // takes the place of the usual headline, which is why its verbs must be missing.
    season().hr = 10;
    for (int32_t n = 0; n < 8; ++n) {
        const std::vector<std::string> lines = remark(9);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(any_holds(lines, "10")) << lines[0];
        EXPECT_FALSE(any_holds(lines, " delivers a ") || any_holds(lines, " belts a ")) << lines[0];
    }
    season().hr = 3;
    // Three home runs before this one: the fourth in a row.
    int32_t* recent = game->sides[0].recent_outcomes;
    // The latest outcomes are at the end of the array and this home run is not among them. Three
    // there and the new one make four in a row.
    for (int32_t i = GAME_RECENT_OUTCOMES - 3; i < GAME_RECENT_OUTCOMES; ++i) recent[i] = PA_HOME_RUN;
    EXPECT_TRUE(any_holds(remark(9), "BACK-TO-BACK-TO-BACK-TO-BACK"));
    for (int32_t i = 0; i < GAME_RECENT_OUTCOMES; ++i) recent[i] = PA_SINGLE;
    EXPECT_FALSE(any_holds(remark(9), "BACK-TO-BACK") || any_holds(remark(9), "back-to-back"));
    // The distance: 279 from 450 feet, 280 below, neither without one.
    struct DISTANCE {
        int32_t feet;
        int32_t long_one, short_one;
    };
    for (const DISTANCE& d : {DISTANCE{450, 1, 0}, DISTANCE{449, 0, 1}, DISTANCE{0, 0, 0}}) {
        game->home_run_distance = d.feet;
        const int32_t long_before = category_uses(*engine, 279);
        const int32_t short_before = category_uses(*engine, 280);
        remark(9);
        EXPECT_EQ(category_uses(*engine, 279) - long_before, d.long_one) << d.feet;
        EXPECT_EQ(category_uses(*engine, 280) - short_before, d.short_one) << d.feet;
    }
    game->home_run_distance = 0;
    runs(0);

    // The side's first hit: from the 7th the no-hitter is gone, in the 4th to 6th the first hit, before nothing.
    struct FIRST_HIT {
        uint8_t inning;
        const char* line;
    };
    const std::string nickname = game->sides[0].team->nickname.c_str();
    // The side's hits already count the one being remarked on, so 1 means this was the first.
    game->scheduled_game->hits0 = 1;
    // In this table a null line stands for the ordinary first-hit sentence, and an empty one for
    // no remark of either kind. The seventh inning is the first in which the lost no-hitter is
    // mentioned.
    for (const FIRST_HIT& f : {FIRST_HIT{7, "Gone is the no-hitter. Abbot breaks it up!"},
                               FIRST_HIT{5, nullptr}, FIRST_HIT{3, ""}}) {
        game->scheduled_game->innings = f.inning;
        const std::vector<std::string> lines = remark(6);
        if (f.line == nullptr) {
            EXPECT_TRUE(holds(lines, "That's the first hit of the ballgame for the " + nickname + "."));
        } else if (f.line[0] == '\0') {
            EXPECT_FALSE(any_holds(lines, "first hit") || any_holds(lines, "no-hitter"));
        } else {
            EXPECT_TRUE(holds(lines, f.line));
        }
    }
    game->scheduled_game->hits0 = 5;
    game->scheduled_game->innings = 3;

    // The cycle: a single that is his first of the day completes it, a second single does not.
    for (const int16_t singles : {int16_t{1}, int16_t{2}}) {
        day() = BASIC_BATTING_STATS();
        day().d = 1;
        day().t = 1;
        day().hr = 1;
        // Hits include the extra-base ones, so the singles are what is left over: 4 hits less a
        // double, a triple and a home run leave one, and this single completes the cycle. With 5
        // hits he already had one before.
        day().h = static_cast<int16_t>(3 + singles);
        EXPECT_EQ(holds(remark(6), "HE HAS HIT FOR THE CYCLE!"), singles == 1);
    }
    day() = BASIC_BATTING_STATS();
    day().h = 1;

    // An open 12-game streak becomes 13 on his first hit of a regular-season game only.
    auto* streak = new PLAYER_STREAK();
    streak->league_id = fixture->league->league_id;
    streak->streak_id = 0;
    // The streak's value is its length before today. It grows to 13 with the first hit of the day;
    // on a second hit it has grown already, and a playoff game does not add to it.
    streak->value = 12;
    batter()->lists_part().streaks.add(streak);
    struct STREAK {
        int16_t hits_today;
        int32_t type;
        bool said;
    };
    for (const STREAK& st : {STREAK{1, GT_REGULAR, true}, STREAK{2, GT_REGULAR, false}, STREAK{1, GT_PLAYOFF, false}}) {
        day().h = st.hits_today;
        game->scheduled_game->game_type = static_cast<uint8_t>(st.type);
        EXPECT_EQ(any_holds(remark(6), "13"), st.said) << st.hits_today << " " << st.type;
    }
    game->scheduled_game->game_type = GT_REGULAR;
    day().h = 1;
}

TEST_F(StatisticsRemarks, StrikeoutsWalksAndSingleGameRecords) {
    // A pitcher with ten strikeouts today is always the one remarked on.
    const std::string pitcher_last = name(pitcher(), "Voss");
    // The day's strikeouts already include the one being told, so the remark speaks of 10. The
    // batter's strikeout could also be remarked on, but at ten the pitcher is chosen in every
    // telling.
    game->players[static_cast<size_t>(game->pitcher)].pitching.k = 10;
    for (int32_t n = 0; n < 10; ++n) {
        const std::vector<std::string> lines = remark(1);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(pitcher_last), std::string::npos) << lines[0];
        EXPECT_TRUE(lines[0].find("10") != std::string::npos || lines[0].find("10th") != std::string::npos) << lines[0];
    }
    // No remark on a walk or a hit by pitch in an exhibition.
    game->players[static_cast<size_t>(game->pitcher)].pitching.bb = 6;
    season().hp = 5;
    game->scheduled_game->game_type = GT_EXHIBITION;
    for (int32_t n = 0; n < 6; ++n) {
        EXPECT_TRUE(remark(2).empty());
        EXPECT_TRUE(remark(10).empty());
    }
    game->scheduled_game->game_type = GT_REGULAR;

    // A team record of four home runs set in an extra-inning regular-season game.
    game->scheduled_game->innings = 11;
    const TEAM& team = *game->sides[0].team;
    // The record belongs to the batter's club, and the line names it in full, so his team id is
    // set to that of the visitors, whose name is expected. The eleventh inning makes it an
    // extra-inning record.
    batter()->team_id = team.team_id;
    watch->commentary.clear();
    comment_single_game_record(*watch, *game, 1, 5, batter()->id, false, 4);
    EXPECT_EQ(commentary_texts(*game),
              (std::vector<std::string>{last + " sets the " + get_full_name(team, true).c_str() +
                                            " regular season extra-inning game record...",
                                        "for home runs with 4!"}));
    watch->commentary.clear();
    // An id that belongs to nobody leaves no name to tell, so the record is passed over.
    comment_single_game_record(*watch, *game, 1, 5, 99999, true, 4);
    EXPECT_TRUE(watch->commentary.empty()) << "nobody of that id";
}

TEST_F(Introductions, LeaderMarksOfAnEarlierGameAreCleared) {
    ranks(batter(), {0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    // Before the season there are no leaders to mark. The marks must still be thrown away, or the
    // batter would be introduced with a rank from an earlier game.
    fixture->league->league_state = 1;
    mark_league_leaders(*watch, *game);
    EXPECT_TRUE(watch->leader_ranks.empty());
}

}  // namespace

namespace {

class PreGame : public BallInPlay {
protected:
    // Played games between the two clubs, the visitors winning the first `visitor_wins`.
    void played(int32_t games, int32_t visitor_wins) {
        // Visitors' wins are entered as 5-2 and the rest as 4-1 for the home club. Setting played
        // is what makes the games count, both for the season series and for the welcome, which
        // stops calling it Opening Day once there is an earlier game.
        for (int32_t n = 0; n < games; ++n) {
            SCHEDULED_GAME* earlier = fixture->add_game(GT_REGULAR);
            earlier->played = 1;
            earlier->runs0 = static_cast<uint8_t>(n < visitor_wins ? 5 : 1);
            earlier->runs1 = static_cast<uint8_t>(n < visitor_wins ? 2 : 4);
        }
    }
    TEAM& away() { return *game->sides[0].team; }
    TEAM& home() { return *game->sides[1].team; }
    std::vector<std::string> opening() { return told(EVENT_GAME_START); }
    // True if any line contains the part; the openings are put together from rolled phrases, so
    // the tests look mostly for names and numbers.
    static bool any(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(PreGame, TheRegularSeasonWelcome) {
    game->scheduled_game->game_type = GT_REGULAR;
    away().g = 5, away().w = 3, away().l = 2, away().streak = 3;
    home().g = 5, home().w = 2, home().l = 3, home().streak = -4;
    // No home game yet: Opening Day; five games each: no standings; a streak of 3 is not told, -4 is.
    std::vector<std::string> lines = opening();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Welcome fans, it's Opening Day here in " + std::string(home().name.c_str()) + "!");
    EXPECT_FALSE(any(lines, "3-2"));
    EXPECT_FALSE(any(lines, "3-game"));
    EXPECT_TRUE(any(lines, "4-game"));
    EXPECT_TRUE(any(lines, "Both teams meet for the first time this season."));
    // The opening ends with two lines of dots, which is why the last two are checked separately
    // from what is said.
    EXPECT_EQ(lines.back(), "...");
    EXPECT_EQ(lines[lines.size() - 2], "...");

    // Six games each: the standings of both; visitors 3-5 against the home club: its lead, 5 and 3.
    away().g = 6, away().w = 4, away().l = 2;
    home().g = 6, home().w = 2, home().l = 4;
    // Eight games with three for the visitors leave five for the home club. The phrase for the
    // series is rolled, but every one of the twelve openings must give the lead to the home club
    // as 5 to 3 or 5 of 8.
    played(8, 3);
    const std::string leader = home().name.c_str();
    for (int32_t n = 0; n < 12; ++n) {
        lines = opening();
        EXPECT_NE(lines[0].rfind("Welcome fans, it's Opening Day", 0), 0u);
        EXPECT_TRUE(any(lines, "4-2"));
        EXPECT_TRUE(any(lines, "2-4"));
        const bool series = any(lines, leader + " leads the season series, 5 games to 3.") ||
                            any(lines, leader + " has won 5 of 8 games from") || any(lines, leader + " is 5-3 versus") ||
                            any(lines, leader + " has taken 5 of 8 from") ||
                            any(lines, "Head to head, " + leader + " has won 5 of 8") ||
                            any(lines, "stands at 5-3 in favor of " + leader + ".");
        EXPECT_TRUE(series);
    }
}

TEST_F(PreGame, StartTimeWeatherAndWind) {
    game->scheduled_game->game_type = GT_REGULAR;
    // With games already played, the welcome greets by the time of day and not with Opening Day.
    played(2, 1);
    struct CASE {
        uint16_t time;
        const char* said;      // a phrase some opening says
        const char* not_said;  // a phrase no opening says
    };
    // The time is written as hours and minutes in one number. The greeting and the closing words
    // change at different hours: at 1800 it is already "Good evening" and "Tonight, the", but
    // still " today." at the end of a sentence, and " tonight." comes only at 1900.
    const CASE cases[] = {
        {1800, "Good evening", "Good afternoon"}, {1800, "Tonight, the", "Today, the Hosts take on"},
        {1800, " today.", " tonight."},          {1900, " tonight.", " today."},
        {1300, "Good afternoon", "Good evening"},
    };
    game->park->type = 0;
    game->roof_closed = 0;
    game->sky = 1;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.time);
        game->scheduled_game->time = c.time;
        bool said = false;
        // Each phrase is only one of those an opening may use. The wanted one has to turn up once
        // in 60 openings, and the unwanted one must be missing from all of them.
        for (int32_t n = 0; n < 60; ++n) {
            const std::vector<std::string> lines = opening();
            said = said || any(lines, c.said);
            EXPECT_FALSE(any(lines, c.not_said));
        }
        EXPECT_TRUE(said);
    }
    // A dome: no weather, no wind; 33 degrees of precipitation: snow; 34: rain.
    game->wind_speed = 12;
    game->park->type = 1;
    std::vector<std::string> lines = opening();
    EXPECT_FALSE(any(lines, "degrees"));
    EXPECT_FALSE(any(lines, "wind"));
    game->park->type = 0;
    game->sky = 4;
    // A sky of 4 is precipitation. The temperature decides its name: 33 is still snow, and 34 is
    // rain.
    game->temperature = 33;
    lines = opening();
    EXPECT_TRUE(any(lines, "We have 33 degrees and snow in the forecast!"));
    EXPECT_TRUE(any(lines, "The wind is blowing "));
    game->temperature = 34;
    lines = opening();
    EXPECT_FALSE(any(lines, "snow"));
    EXPECT_TRUE(any(lines, "rain"));
    // The closed roof stops the talk of wind but, unlike the dome, it still mentions the weather
    // it keeps out.
    game->roof_closed = 1;
    lines = opening();
    EXPECT_TRUE(any(lines, "The roof is closed today, as it's raining outside."));
    EXPECT_FALSE(any(lines, "The wind is blowing "));
}

TEST_F(PreGame, ThePlayoffSeries) {
    LEAGUE& league = *fixture->league;
    league.league_playoffs.round_names[0] = "Final";
    league.league_playoffs.best_of[0] = 7;
    auto* series = new PLAYOFF_FIXTURE();
    series->team_id0 = away().team_id;
    series->team_id1 = home().team_id;
    series->best_of = 7;
    league.playoff_fixtures.add(series);
    game->scheduled_game->game_type = GT_PLAYOFF;
    struct CASE {
        uint8_t played, wins0, wins1;
        const char* number;
        std::string second;  // the series line; empty: none
    };
    const std::string visitors = away().name.c_str();
    const std::string hosts = home().name.c_str();
    // The game's number is one more than the games played, taken from that field and not from the
    // wins. It is spelled out up to eight and shown as a figure from 9. Three wins to three leave
    // no tomorrow, three to nothing is a possible sweep, and the others are leads.
    const CASE cases[] = {
        {0, 0, 0, "one", ""},
        {7, 3, 3, "eight", "This is THE game, there is no tomorrow for the loser!"},
        {8, 4, 4, "9", "The series between " + hosts + " and " + visitors + " is tied at 4!"},
        {3, 3, 0, "four", visitors + " is trying to sweep " + hosts + " today!"},
        {3, 1, 2, "four", hosts + " has a 2-1 series lead over " + visitors + "!"},
        {5, 2, 3, "six", hosts + " leads the series, 3-2!"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.number);
        series->played = c.played;
        series->result0 = c.wins0;
        series->result1 = c.wins1;
        const std::vector<std::string> lines = opening();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(lines[0] == std::string("Welcome to game number ") + c.number + " of the Final!" ||
                    lines[0] == std::string("Lets get ready for game number ") + c.number + " of the Final!")
            << lines[0];
        if (!c.second.empty()) {
            // In the case with five games played another line comes between the welcome and the
            // standing, so the standing is found one place later.
            EXPECT_EQ(c.played == 5 ? lines[2] : lines[1], c.second);
        }
    }
    // Without a series record the opening is left out, the rest is said.
    ptrarray_delete_all<PLAYOFF_FIXTURE>(league.playoff_fixtures);
    const std::vector<std::string> lines = opening();
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(any(lines, "game number"));
    EXPECT_EQ(lines.back(), "...");
}

}  // namespace

namespace {

// The fixture's lookups with a list of players, as the leader lists walk it.
class LISTED_LOOKUPS : public game_fixture::LOOKUPS {
public:
    // Only the list of players differs from the fixture's lookups; everything else is answered by
    // the base class.
    const PTRARRAY* players() const override { return &listed; }
    PTRARRAY listed;
};

TEST_F(Introductions, LeaderMarksRankTiesAndTheLowestEarnedRunAverage) {
    LISTED_LOOKUPS listed;
    // Copies the fixture's lookups into the base part and leaves the list of players alone. It is
    // a copy, so later changes to the fixture's own lookups would not be seen.
    static_cast<game_fixture::LOOKUPS&>(listed) = fixture->lookups;
    struct PITCHER_LINE {
        int32_t wins, earned_runs;
        uint8_t wins_rank, era_rank;
    };
    // Wins 12, 10, 9, 9, 8, 7: the two tied for third both rank 3, the next one 5, the last none. The best
    // earned run average is 0.00, first all the same.
    const PITCHER_LINE lines[] = {{12, 80, 1, 5}, {10, 70, 2, 4}, {9, 60, 3, 3},
                                  {9, 50, 3, 2},  {8, 0, 5, 1},   {7, 90, 0, 0}};
    std::vector<PLAYER*> pitchers;
    for (size_t i = 0; i < std::size(lines); ++i) {
        PLAYER* player = &fixture->player(0, static_cast<int32_t>(i));
        pitching_season(player, 30, 30, 0);
        auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
        line->w = static_cast<uint8_t>(lines[i].wins);
        line->er = static_cast<int16_t>(lines[i].earned_runs);
        line->ip = 200;
        listed.listed.add(player);
        pitchers.push_back(player);
    }
    install_record_lookups(&listed);
    // The old marks are put on the batter, who has no season to earn them, so that a mark found on
    // him afterwards could only be left over.
    watch->leader_ranks[batter()] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // an earlier game's marks
    mark_league_leaders(*watch, *game);
    // The local lookups must not stay installed after this test, so the fixture's go back before
    // the results are read. TearDown later puts the world's in place.
    install_record_lookups(&fixture->lookups);
    for (size_t i = 0; i < pitchers.size(); ++i) {
        SCOPED_TRACE(i);
        const auto found = watch->leader_ranks.find(pitchers[i]);
        // A player who ranks in nothing may have no entry at all, which is read as rank 0.
        const uint8_t wins = found != watch->leader_ranks.end() ? found->second[0] : 0;
        const uint8_t era = found != watch->leader_ranks.end() ? found->second[2] : 0;
        EXPECT_EQ(wins, lines[i].wins_rank);
        EXPECT_EQ(era, lines[i].era_rank);
    }
    // The batter may happen to be one of the six players used as pitchers. He would then have
    // earned marks of his own, and the check for old ones would not apply.
    if (std::find(pitchers.begin(), pitchers.end(), batter()) == pitchers.end()) {
        const auto stale = watch->leader_ranks.find(batter());
        EXPECT_TRUE(stale == watch->leader_ranks.end() || stale->second[0] == 0);
    }
}

}  // namespace

namespace {

TEST_F(Introductions, TheRecordAgainstTheFieldingClubAndItsHomeRuns) {
    name(batter(), "Abbot");
    GAME_PLAYER& in_game = game->players[static_cast<size_t>(game->batter)];
    in_game.game_position = GP_FIRST_BASE;
    in_game.batting = BASIC_BATTING_STATS();
    batting_season(batter(), 21);
    SCHEDULED_GAME* earlier = fixture->add_game(GT_REGULAR);
    earlier->played = 1;
    auto* line = new BASIC_BATTING_STATS();
    // The line is tied to the earlier game by its id, and that game was against the club now
    // fielding. That is how the batter's record against this club can be found.
    line->game_id = earlier->game_id;
    line->league_id = fixture->league->league_id;
    line->year = static_cast<int16_t>(fixture->league->season_year);
    line->team_id = game->sides[game->batting_side].team->team_id;
    line->pa = 4;
    line->ab = 4;
    line->h = 2;
    line->rbi = 3;
    batter()->lists_part().game_batting_lines.add(line);
    struct CASE {
        uint8_t home_runs;
        const char* tail;  // null: no second line
    };
    const CASE cases[] = {{0, nullptr}, {1, "with 1 home run and 3 RBI..."}, {3, "with 3 home runs and 3 RBI..."}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.home_runs);
        // The player's list holds a pointer to this line, so changing it here changes his record
        // for the tellings that follow.
        line->hr = c.home_runs;
        bool record = false;
        bool tail = false;
        for (int32_t n = 0; n < 20; ++n) {
            const std::vector<std::string> lines = told(EVENT_BATTER_UP);
            for (const std::string& text : lines) {
                record = record || text.find("2 for 4") != std::string::npos ||
                         text.find(".500") != std::string::npos || text.find("2 hits in 4") != std::string::npos;
                // The second line appears only with at least one home run, and then it is the same
                // in every telling: "1 home run" but "3 home runs". Without one, any line that
                // starts like this is an error.
                if (text.rfind("with ", 0) == 0) {
                    ASSERT_NE(c.tail, nullptr) << text;
                    EXPECT_EQ(text, c.tail);
                    tail = true;
                }
            }
        }
        EXPECT_TRUE(record);
        EXPECT_EQ(tail, c.tail != nullptr);
    }
    ptrarray_delete_all<BASIC_BATTING_STATS>(batter()->lists_part().game_batting_lines);
}

}  // namespace

namespace {

TEST_F(Introductions, AHittingStreakOnTheFirstPlateAppearance) {
    name(batter(), "Abbot");
    GAME_PLAYER& in_game = game->players[static_cast<size_t>(game->batter)];
    in_game.game_position = GP_FIRST_BASE;
    // Ten plate appearances are few enough for the plain introduction, so the season's numbers do
    // not compete with the streak.
    batting_season(batter(), 10);
    auto* streak = new PLAYER_STREAK();
    streak->league_id = fixture->league->league_id;
    streak->streak_id = 0;
    batter()->lists_part().streaks.add(streak);
    struct CASE {
        uint8_t length;
        int16_t game_type;
        int16_t plate_appearances;  // of the day
        bool sometimes, always;
    };
    // Nine games are not worth telling, 12 are told now and then, and 15 every time. Spring and
    // playoff games leave it out, and so does a later plate appearance on the same day.
    const CASE cases[] = {
        {9, GT_REGULAR, 0, false, false},  {12, GT_REGULAR, 0, true, false}, {15, GT_REGULAR, 0, true, true},
        {15, GT_SPRING, 0, false, false},  {15, GT_PLAYOFF, 0, false, false}, {15, GT_REGULAR, 2, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.length * 10 + c.game_type);
        streak->value = c.length;
        game->scheduled_game->game_type = c.game_type;
        in_game.batting = BASIC_BATTING_STATS();
        in_game.batting.pa = c.plate_appearances;
        in_game.batting.ab = c.plate_appearances;
        int32_t told_streak = 0;
        const int32_t tries = 30;
        for (int32_t n = 0; n < tries; ++n) {
            for (const std::string& text : told(EVENT_BATTER_UP)) {
                const std::string length = std::to_string(c.length);
                // The streak is told either in one line with the name and the length, or cut so
                // that the length stands on a line of its own. Each telling adds one to the count,
                // so 30 of 30 means it was never left out.
                if (text.find("Sam Abbot") != std::string::npos && text.find(length) != std::string::npos) ++told_streak;
                if (text.rfind("to " + length + " straight games.", 0) == 0) ++told_streak;
            }
        }
        EXPECT_EQ(told_streak > 0, c.sometimes);
        EXPECT_EQ(told_streak == tries, c.always) << told_streak;
    }
    game->scheduled_game->game_type = GT_REGULAR;
}

}  // namespace

namespace {

// A five-club division: the home club is last, the visitors second.
TEST_F(PreGame, TheDivisionPlaceOfAFiveClubDivision) {
    LISTED_LOOKUPS listed;
    static_cast<game_fixture::LOOKUPS&>(listed) = fixture->lookups;
    // Owns the three extra clubs, while the lookups and the division refer to them by pointer and
    // by id. They live only for this test, so the fixture's lookups are installed again on its
    // last line.
    std::vector<std::unique_ptr<TEAM>> others;
    auto* sub = new SUB_LEAGUE(0, "Upland League");
    auto* division = new DIVISION(0, "North");
    sub->divisions.add(division);
    fixture->league->sub_leagues.add(sub);
    division->add_team_id(away().team_id);
    division->add_team_id(home().team_id);
    // Wins and losses of the three other clubs. With the visitors at 6-4 and the hosts at 2-8 the
    // order is 9-1, 6-4, 5-5, 4-6, 2-8, which makes the visitors second and the hosts last.
    const int16_t records[][2] = {{9, 1}, {5, 5}, {4, 6}};
    for (const auto& record : records) {
        others.push_back(std::make_unique<TEAM>(ZIRK_STRING("Other"), ZIRK_STRING("OTH"), ZIRK_STRING("Others")));
        TEAM& team = *others.back();
        // Ids follow the club's place in the lookups' list, counted from 1, so each id has to be
        // worked out before the club is added.
        team.team_id = static_cast<int32_t>(listed.teams_.size()) + 1;
        team.league_id = 1;
        team.g = static_cast<int16_t>(record[0] + record[1]);
        team.w = record[0];
        team.l = record[1];
        listed.teams_.push_back(&team);
        division->add_team_id(team.team_id);
    }
    install_record_lookups(&listed);
    game->scheduled_game->game_type = GT_REGULAR;
    played(2, 1);
    away().g = 10, away().w = 6, away().l = 4;
    home().g = 10, home().w = 2, home().l = 8;
    const std::string visitors = away().name.c_str();
    const std::string hosts = home().name.c_str();
    bool second = false;
    bool last = false;
    for (int32_t n = 0; n < 30; ++n) {
        for (const std::string& text : opening()) {
            second = second || (text.find("2nd") != std::string::npos);
            last = last || (text.find("last") != std::string::npos);
            // The bottom club of five is called last, so the number 5th may not appear in any
            // opening.
            EXPECT_EQ(text.find("5th"), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(second);
    EXPECT_TRUE(last);
    bool division_named = false;
    for (int32_t n = 0; n < 10 && !division_named; ++n)
        for (const std::string& text : opening()) division_named = division_named || text.find("Upland League North") != std::string::npos;
    EXPECT_TRUE(division_named);
    // The places are the standings': two clubs level at the bottom are 4th and last, neither 5th.
    away().w = 4, away().l = 6;
    home().w = 4, home().l = 6;
    // This club also stood at 4-6 and would have made three level at the bottom. At 6-4 it moves
    // up to second, behind 9-1 and ahead of 5-5, and only the visitors and the hosts share the end
    // of the table.
    others[2]->w = 6, others[2]->l = 4;
    bool fourth = false;
    last = false;
    for (int32_t n = 0; n < 30; ++n) {
        for (const std::string& text : opening()) {
            fourth = fourth || (text.find("4th") != std::string::npos);
            last = last || (text.find("last") != std::string::npos);
            EXPECT_EQ(text.find("5th"), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(fourth);
    EXPECT_TRUE(last);
    install_record_lookups(&fixture->lookups);
}

}  // namespace

namespace {

// Watches each event of a told game: the lines it added, the names of the runners forced out and whether the
// welcome came before the first pitch.
class WATCHING_PRESENTATION final : public GAME_PRESENTATION {
public:
    void game_built(GAME& game) override { commentary_presentation().game_built(game); }
    void game_started(GAME& game) override { commentary_presentation().game_started(game); }
    void event(GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) override {
        const GAME_WATCH* watch = commentary_presentation().watch(game);
        // The number of lines so far is where this event's own lines begin; everything from that
        // index on was added by the call further down.
        const size_t before = watch != nullptr ? watch->commentary.size() : 0;
        // The runner a force out takes off the bases (none for other plays): asked before the play is told.
        const PLAYER* forced = nullptr;
        // Kind 6 with the runner not safe is the throw that forces him. The first argument is 2 to
        // 4 for the runners on first to third, so 2 less gives the index of the base.
        if (id == EVENT_GROUND_BALL && a2 == 6 && a3 == 0 && a1 >= 2 && a1 <= 4)
            forced = game.player_of(game.runner_on(a1 - 2));
        if (id == EVENT_GAME_START) welcomed = true;
        const bool pitch = id == EVENT_BALL || id == EVENT_CALLED_STRIKE || id == EVENT_SWINGING_STRIKE ||
                           id == EVENT_FOUL || id == EVENT_BUNT;
        if (pitch && !welcomed) ++pitches_before_welcome;
        const int32_t missing_before = watch != nullptr ? watch->missing_names : 0;
        commentary_presentation().event(game, id, a1, a2, a3, a4, a5);
        watch = commentary_presentation().watch(game);
        // A line that asked for an unknown player raises missing_names, and the event's number and
        // lines are kept to show where. The limit of 20 keeps the report readable when something
        // is wrong throughout.
        if (watch != nullptr && watch->missing_names > missing_before && nameless.size() < 20) {
            std::string lines = std::to_string(id) + " " + std::to_string(a1) + "," + std::to_string(a2) + ": ";
            for (size_t i = before; i < watch->commentary.size(); ++i) lines += watch->commentary[i].text + " / ";
            nameless.push_back(lines);
        }
        if (forced == nullptr || watch == nullptr) return;
        ++force_outs;
        const std::string name = forced->get_last_name().c_str();
        bool named = false;
        // The runner may be named in any of the event's lines. If he is in none, the lines are
        // kept as they were told, so that a failure shows the whole play.
        for (size_t i = before; i < watch->commentary.size(); ++i)
            named = named || watch->commentary[i].text.find(name) != std::string::npos;
        if (!named) {
            std::string lines;
            for (size_t i = before; i < watch->commentary.size(); ++i) lines += watch->commentary[i].text + " / ";
            untold_forces.push_back(lines);
        }
    }
    void record_replay_entry(GAME& game) override { commentary_presentation().record_replay_entry(game); }
    void game_finished(GAME& game) override { commentary_presentation().game_finished(game); }
    void game_deleted(GAME& game) override { commentary_presentation().game_deleted(game); }

    bool welcomed = false;
    int32_t pitches_before_welcome = 0;
    int32_t force_outs = 0;
    std::vector<std::string> untold_forces;
    std::vector<std::string> nameless;  // the events whose lines asked for a player the game has not got
};

// The faults of a game log's pitch lines ("b-s: Ball"): a pitch told twice (two pitch lines at one count,
// unless a foul with two strikes), or a plate appearance with more than four balls.
std::vector<std::string> pitch_line_faults(const std::vector<std::string>& log) {
    std::vector<std::string> faults;
    std::string last_count;
    std::string last_result;
    int32_t balls = 0;
    static const char* const results[] = {"Ball", "Called Strike", "Swinging Strike", "Foul Ball", "Bunted foul",
                                          "Bunt missed"};
    for (const std::string& tagged : log) {
        const size_t tab = tagged.find('\t');
        // The log's tag, such as "[%N]", stands before a tab and is cut off. A line without a tab
        // is taken whole.
        const std::string line = tab == std::string::npos ? tagged : tagged.substr(tab + 1);
        const size_t colon = line.find(": ");
        // A pitch line begins with the count, as in "1-2: Ball", so the colon must be the fourth
        // character. Testing that first also guarantees that the characters 0 to 2 exist.
        const bool counted = colon == 3 && std::isdigit(static_cast<unsigned char>(line[0])) && line[1] == '-' &&
                             std::isdigit(static_cast<unsigned char>(line[2]));
        if (!counted) {
            // A new batter or an inning line ends the plate appearance.
            if (line.rfind("Batting: ", 0) == 0 || line.rfind("Pinch Hitting: ", 0) == 0 ||
                line.rfind("Top of the ", 0) == 0 || line.rfind("Bottom of the ", 0) == 0)
                last_count.clear(), last_result.clear(), balls = 0;
            continue;
        }
        const std::string count = line.substr(0, 3);
        std::string result;
        // The result starts right after "1-2: ", at index 5, and only its beginning has to match,
        // since more may follow. Lines with a count but another result, such as a ball in play,
        // are passed over.
        for (const char* r : results)
            if (line.compare(5, std::strlen(r), r) == 0) result = r;
        if (result.empty()) continue;
        if (count == "0-0") balls = 0;
        // The count goes up only for a ball, because the increment is reached only when the result
        // matches. The fourth ball is the walk, so a fifth in the same plate appearance is a
        // fault.
        if (result == "Ball" && ++balls > 4) faults.push_back("more than four balls: " + line);
        // A foul with two strikes leaves the count alone, so "1-2: Foul Ball" followed by another
        // pitch at 1-2 is in order. "1-1: Ball" followed by another line at 1-1 means that the
        // pitch was told twice.
        const bool two_strike_foul = last_count == count && count[2] == '2' &&
                                     (last_result == "Foul Ball" || last_result == "Bunted foul");
        if (count == last_count && !two_strike_foul) faults.push_back("told twice: " + last_result + ", " + line);
        last_count = count;
        last_result = result;
    }
    return faults;
}

class LiveGameCommentary : public PitchCommentaryTexts {};

// A whole day's games told: shown, their logs kept, the visitors of the last few bunting on every pitch.
TEST_F(LiveGameCommentary, ASeededDayTellsEveryPitchOnceEveryForceOutAndEveryName) {
    const RECORD_LOOKUPS* world_lookups = &lookups();
    int32_t force_outs = 0;
    int32_t games = 0;
    for (uint32_t seed = 1; seed <= 18; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeds 15 to 18 have the visitors bunt. The fixture's clubs do not call bunts by
        // themselves, so without these games the bunt lines would go unchecked in whole games.
        const bool bunting = seed > 14;
        FIXTURE fixture;
        // Every player has a name, as in a world: a line that misses one shows.
        std::deque<PERSON_NAME> names;
        for (size_t i = 0; i < fixture.players.size(); ++i) {
            names.emplace_back().name.assign("Sam");
            fixture.players[i]->first_name = &names.back();
            // Numbered names such as Player7 let a failure show exactly which runner a line left
            // out.
            names.emplace_back().name.assign(("Player" + std::to_string(i)).c_str());
            fixture.players[i]->last_name = &names.back();
        }
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        GAME_SETUP setup = fixture.setup(scheduled);
        setup.game_log_setting = 0;
        zirk_srand(7100 + seed);
        WATCHING_PRESENTATION watching;
        GAME game(fixture.options(seed % 2 == 0), setup);
        hand_presentation(game, watching);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        game.detailed_game = 1;
        // The log has to be kept to the end, because the checks on pitches told twice and on the
        // half-inning titles read the whole of it.
        game.keep_game_log = 1;
        if (bunting) {
            // The visitors' offence is put in a user's hands and its calls are kept, so that the
            // bunt set before each of their steps is the one that is played.
            game.sides[0].human_offense_calls = 1;
            game.keep_play_calls = 1;
        }
        // The step limit only guards against a game that never ends; the assertion after the loop
        // tells the two cases apart.
        for (int32_t step = 0; !game.game_over && step < 200000; ++step) {
            // The first plate appearances run on a user's order, as the live screen runs them.
            game.user_call_running = step < 12 ? 1 : 0;
            if (bunting && game.batting_side == 0) game.kept_offense_call = OFFENSE_BUNT;
            game.play_next_step(0);
        }
        ASSERT_TRUE(game.game_over);
        ++games;
        const GAME_WATCH* watch = commentary_presentation().watch(game);
        ASSERT_NE(watch, nullptr);
        EXPECT_EQ(watching.pitches_before_welcome, 0) << "the welcome came after the first pitches";
        EXPECT_EQ(watch->missing_names, 0) << "a line asked for a player the game has not got";
        for (const std::string& lines : watching.nameless) ADD_FAILURE() << "nameless: " << lines;
        for (const GAME_PBP& line : watch->commentary) {
            EXPECT_EQ(line.text.find("#Error"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("[%"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("%n"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("one out"), std::string::npos) << line.text;
        }
        // Each half-inning's title is followed by its first batter's line, the game's first one's too.
        const std::vector<std::string> log = game_log_lines(watch->log, game);
        for (const std::string& fault : pitch_line_faults(log)) ADD_FAILURE() << fault;
        for (size_t i = 0; i + 1 < log.size(); ++i) {
            // The log tags the titles with "[%T]" and the batters with "[%B]". Lines that are not
            // titles are skipped, and the loop stops one short so that there is always a next line
            // to look at.
            if (log[i].rfind("[%T]\tTop of", 0) != 0 && log[i].rfind("[%T]\tBottom of", 0) != 0) continue;
            EXPECT_EQ(log[i + 1].rfind("[%B]\t", 0), 0u) << log[i] << "\n" << log[i + 1];
        }
        for (const std::string& untold : watching.untold_forces) ADD_FAILURE() << "a force out without its runner: " << untold;
        force_outs += watching.force_outs;
        game.finish_game();
        // The names are destroyed before the fixture at the end of each round, so the players'
        // pointers to them are taken away first.
        for (const auto& player : fixture.players) player->first_name = player->last_name = nullptr;
    }
    install_record_lookups(world_lookups);
    EXPECT_EQ(games, 18);
    EXPECT_GT(force_outs, 2);  // the ground-ball forces (a double play's force is told by its throw)
}

// A watched game tells its weather, rain or, when it is freezing, snow: it starts, turns heavy with a delay
// called, is still falling every five minutes of the delay, and the delay's end says how long it lasted.
TEST(LiveGameWeather, AWatchedGameSaysItsRainAndItsSnow) {
    for (const bool freezing : {false, true}) {
        SCOPED_TRACE(freezing);
        FIXTURE fixture;
        auto game = commentary_test_game(fixture);
        ASSERT_NE(game, nullptr);
        game->sky = 4;
        game->scheduled_game->innings = 3;
        game->temperature = freezing ? 30 : 70;
        // Rain and delay depend on rolls, so the weather is stepped until the first delay has put
        // its minutes on the game. The third inning is late enough for rain to start.
        for (int32_t n = 0; n < 200000 && game->delay_minutes == 0; ++n) game->play_weather_step();
        ASSERT_GT(game->delay_minutes, 0);
        const std::vector<std::string> texts = commentary_texts(*game);
        const std::string fall = freezing ? "Snow" : "Rain";
        const std::string kind = freezing ? "snow" : "rain";
        const auto heavy =
            std::find(texts.begin(), texts.end(), freezing ? "It's snowing heavily now..." : "The rain has become pretty heavy...");
        ASSERT_NE(heavy, texts.end());
        // Searching only up to the heavy line proves the order as well: the fall has to begin
        // before it turns heavy.
        EXPECT_NE(std::find(texts.begin(), heavy, fall + " is beginning to fall..."), heavy);
        std::vector<std::string> delay(heavy + 1, texts.end());
        std::vector<std::string> expected = {"and the umpires are calling a " + kind + " delay..."};
        // One line for every five minutes begun, counted from minute 0. A delay of 17 minutes
        // gives four, at 0, 5, 10 and 15, and one of 20 minutes also gives four.
        for (int32_t minute = 0; minute < game->delay_minutes; minute += 5) expected.push_back("still " + kind + "ing...");
        expected.push_back("The " + kind + " has stopped. The delay lasted " + std::to_string(game->delay_minutes) +
                           " minutes...");
        EXPECT_EQ(delay, expected);
    }
}

// A player hurt in a watched game: the commentary says so and that he leaves the game; a game nobody
// watches says nothing.
TEST(LiveGameInjuries, AWatchedGameSaysAPlayerWasInjuredOnThePlay) {
    FIXTURE fixture;
    auto game = commentary_test_game(fixture);
    ASSERT_NE(game, nullptr);
    INJURY injury;
    const int16_t shortstop = game->sides[0].fielders[GP_SHORTSTOP];
    PERSON_NAME first;
    first.name.assign("Abel");
    PERSON_NAME last;
    last.name.assign("Roane");
    PLAYER* hurt = game->players[shortstop].player;
    hurt->first_name = &first;
    hurt->last_name = &last;
    game->apply_in_game_injury(shortstop, INJURY_CAUSE_RUNNING, injury, 20, false);
    // The names are local to the test, so the player lets go of them as soon as the lines have
    // been told. The lines hold their own text and can still be read.
    hurt->first_name = nullptr;
    hurt->last_name = nullptr;
    const std::vector<std::string> texts = commentary_texts(*game);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "It looks like Abel Roane was injured on the play...");
    EXPECT_EQ(texts.back(), "and they have to take him out of the ballgame...");

    game->quick_mode = 1;
    const size_t before = texts.size();
    game->apply_in_game_injury(game->sides[1].fielders[GP_SHORTSTOP], INJURY_CAUSE_RUNNING, injury, 20, false);
    // The other side's shortstop is hurt in the same way, but in quick mode the number of lines
    // has to stay as it was.
    EXPECT_EQ(commentary_texts(*game).size(), before);
}

// A foul behind or beside the field goes where its commentary's words send it.
TEST(LiveGameFouls, AFoulGoesWhereItsWordsSendIt) {
    FIXTURE fixture;
    auto game = commentary_test_game(fixture);
    ASSERT_NE(game, nullptr);
    GAME_WATCH& watch = const_cast<GAME_WATCH&>(*commentary_presentation().watch(*game));
    // The more exact words win: a field line or the seats have their own codes, as 54 and 52 do on
    // the left, while a bare "to the left" is 7. Third and first base stand for the sides 34 and
    // 18, however the phrase is built. Words without a direction, and no words at all, go straight
    // back to 86.
    const struct {
        const char* words;
        int32_t location;
    } cases[] = {
        {"fouled down the left field line...", 54}, {"Into the seats along the right field line!", 75},
        {"Foul into the left field stands.", 52},   {"a foul into the right field seats", 73},
        {"fouled off down the third base line", 34}, {"a roller along the first base line", 18},
        {"Foul behind third.", 34},                  {"fouled off past first", 18},
        {"popped up to the left", 7},                {"bounces to the right", 5},
        {"Fouled straight back.", 86},               {"", 86},
    };
    for (const auto& c : cases) {
        watch.foul_words = c.words;
        EXPECT_EQ(commentary_presentation().foul_location(*game), c.location) << c.words;
    }
}

// A foul fly said to go out of play leaves the park picture; the other landings keep the ball where the play
// put it.
TEST(LiveGameFouls, AFoulOutOfPlayLeavesThePicture) {
    FIXTURE fixture;
    auto game = commentary_test_game(fixture);
    ASSERT_NE(game, nullptr);
    GAME_WATCH& watch = const_cast<GAME_WATCH&>(*commentary_presentation().watch(*game));
    game->detailed_game = 1;
    game->quick_mode = 1;
    game->ball_type = BALL_FLY;
    game->ball_depth = 0;  // no long drive hooking foul
    game->ball_fielder = GP_LEFT_FIELD;
    game->hit_location = 52;
    int32_t out_of_play = 0;
    int32_t other_landings = 0;
    for (uint32_t seed = 1; seed <= 400 && (out_of_play < 3 || other_landings < 3); ++seed) {
        // Each try has its own seed, so the landings vary from try to try and yet come out the
        // same on each run of the test. The loop ends once both kinds have been seen three times.
        zirk_srand(seed);
        watch.commentary.clear();
        // Set again before each foul, because one that goes out of play moves the ball to 639. A
        // landing that leaves the ball alone must then still show 300.
        game->ball_land_y = 300;
        game->announce_event(EVENT_FOUL, 0, 1);
        const std::vector<std::string> texts = commentary_texts(*game);
        ASSERT_FALSE(texts.empty());
        if (texts.back() == "out of play, foul ball...") {
            ++out_of_play;
            EXPECT_EQ(game->ball_land_y, 639);
        } else if (texts.back().find("foul") != std::string::npos && texts.back() != "Foul ball!") {
            ++other_landings;
            EXPECT_EQ(game->ball_land_y, 300) << texts.back();
        }
    }
    EXPECT_GE(out_of_play, 3);
    EXPECT_GE(other_landings, 3);
}

}  // namespace
