// The game log: the hit-location codes, the writers' lines, the short play-by-play's form of them, the file,
// and the rule that watching a game never changes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/team/team_identity.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "told_lines.h"
#include "simulation/presentation/game_log.h"
#include "simulation/presentation/game_replay.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// A started fixture game with a clean count, empty bases and a kept game log.
std::unique_ptr<GAME> game_log_test_game(FIXTURE& fixture) {
    // Seeded before the fixture starts the game, so whatever the start draws is the same on every
    // run.
    zirk_srand(5);
    auto game = game_fixture::started_game(fixture);
    if (game == nullptr) return nullptr;
    game->balls = 0;
    game->strikes = 0;
    // Clears bases 0 to 2, so a test sees only the runners it places itself.
    for (int32_t base = 0; base < 3; ++base) game->runner_on(base) = NO_GAME_PLAYER;
    game->keep_game_log = 1;
    return game;
}

TEST(GameLogCodes, TypeAndLocationInParentheses) {
    struct CASE {
        int32_t type, location;
        const char* text;
    };
    // The location is an index into a table of names, not the printed text: 38 prints as 6 and 0
    // is a real entry that prints as 13. 87 and -1 lie outside the table and print UNKNOWN. Type 5
    // has no word of its own, so only the location is left inside the parentheses.
    const CASE cases[] = {
        {BALL_GROUND, 38, " (Groundball, 6)"}, {BALL_FLY, 47, " (Flyball, 78XD)"},   {5, 86, " (2F)"},
        {BALL_GROUND, 87, " (Groundball, UNKNOWN)"}, {BALL_LINE_DRIVE, 0, " (Line Drive, 13)"},
        {BALL_POPUP, 78, " (Popup, HP)"},      {BALL_GROUND, -1, " (Groundball, UNKNOWN)"},
    };
    for (const CASE& c : cases) {
        std::string text;
        // The function appends and brings its own leading space, so a writer can call it straight
        // after its text.
        append_hit_location(text, c.type, c.location);
        EXPECT_EQ(text, c.text) << c.type << " " << c.location;
    }
}

// Runs a table of events against one shared game. Each pass sets the count, bases, ball and
// fielders again, so no case depends on what an earlier one left behind.
TEST(GameLogLines, EachEventWritesItsLine) {
    FIXTURE fixture;
    auto game = game_log_test_game(fixture);
    ASSERT_NE(game, nullptr);
    struct CASE {
        const char* name;
        int16_t balls, strikes;
        int32_t runners;  // how many bases are taken, from first
        // The three fielders go into the ball, covering and relay slots in that order. With 6, 4,
        // 3 the fielder's choice prints the first two as 6-4, while the double play prints the
        // whole chain, 6-4-3.
        int32_t ball_type, location, f1, f2, f3;
        // What a1 to a5 mean depends on the event. For the home run, event 12, a2 = 1 makes it
        // inside the park; for event 18, a2 is the base the runner starts from, counted from 0.
        int32_t event, a1, a2, a3, a4, a5;
        // One event can write no line, one or several: the steal on a strikeout gives two.
        std::vector<std::string> lines;
    };
    // An empty list and a line holding only "[%N]\t" are different results. Events 37 and -1 write
    // nothing at all, while the error kind outside its table still opens a line and leaves it
    // without text. The home run's wording follows from the runners: one on gives 2-RUN, three on
    // give GRAND SLAM.
    const CASE cases[] = {
        {"two-run home run", 3, 2, 1, BALL_FLY, 47, 8, 0, 0, 12, 0, 0, 0, 0, 0,
         {"[%N]\t3-2:  <b>2-RUN HOME RUN</b>  (Flyball, 78XD), Distance : 412 ft"}},
        {"inside-the-park grand slam", 0, 0, 3, BALL_LINE_DRIVE, 44, 8, 0, 0, 12, 0, 1, 0, 0, 0,
         {"[%N]\t0-0:  <b>GRAND SLAM HOME RUN</b>  (Line Drive, 78D) (Inside the Park)"}},
        {"fielder's choice at second", 0, 1, 1, BALL_GROUND, 38, 6, 4, 3, 15, 2, 18, 0, 1, 0,
         {"[%N]\t0-1: Fielders Choice at 2nd, 6-4 (Groundball, 6)"}},
        {"ground-ball double play", 1, 1, 1, BALL_GROUND, 38, 6, 4, 3, 15, 2, 18, 0, 0, 0,
         {"[%N]\t1-1: Grounds into double play, 6-4-3 (Groundball, 6)"}},
        {"steal on a strikeout", 0, 0, 1, BALL_GROUND, 0, 0, 0, 0, 21, 0, 1, 0, 1, 0,
         {"[%N]\t@ steals 2nd base", "[%N]\tA strikeout!"}},
        {"error kind outside the table", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 17, 6, 9, 0, 0, 0, {"[%N]\t"}},
        {"fielding error on a fly", 2, 0, 0, BALL_FLY, 55, 7, 0, 0, 17, 7, 0, 0, 0, 0,
         {"[%N]\t2-0: Reached on Error, E7 (Flyball, 7M)"}},
        {"runner advance from an empty base", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 18, 1, 1, 0, 0, 0, {}},
        {"runner scores from second", 0, 0, 2, BALL_GROUND, 0, 0, 0, 0, 18, 2, 1, 0, 0, 0,
         {"[%N]\t<b>@ scores</b>"}},
        {"double arrival has no line", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 10, 0, 1, 0, 0, 0, {}},
        {"extra-base try has no line", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 19, 0, 1, 0, 0, 0, {}},
        {"game start has no line", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 31, 0, 0, 0, 0, 0, {}},
        {"remark has no line", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 35, 0, 1, 0, 0, 0, {}},
        {"event past the table", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, 37, 0, 0, 0, 0, 0, {}},
        {"negative event", 0, 0, 0, BALL_GROUND, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, {}},
        {"foul out of the table", 1, 1, 0, BALL_GROUND, 87, 0, 0, 0, 3, 0, 0, 0, 0, 0,
         {"[%N]\t1-1: Foul Ball, location: UNKNOWN 87"}},
        {"called strike", 1, 2, 0, BALL_GROUND, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {"[%N]\t1-2: Called Strike"}},
        {"intentional walk", 3, 0, 0, BALL_GROUND, 0, 0, 0, 0, 5, 0, 1, 0, 0, 0, {"[%N]\t3-0: Intentional Walk"}},
        {"catcher's pickoff with a2 set", 0, 0, 1, BALL_GROUND, 0, 0, 0, 0, 26, 1, 1, 0, 0, 0, {}},
        {"catcher's pickoff out", 0, 0, 1, BALL_GROUND, 0, 0, 0, 0, 26, 1, 0, 0, 0, 0,
         {"[%N]\tPickoff Throw by Catcher to First - Out!"}},
        {"squeeze bunt scores", 0, 0, 0, BALL_GROUND, 0, 1, 2, 0, 27, 4, 3, 2, 0, 0,
         {"[%N]\t0-0: <b>Squeeze Bunt - play home, runner scores, batter safe!</b>"}},
        {"sacrifice out at first", 0, 0, 0, BALL_GROUND, 0, 5, 3, 0, 27, 1, 3, 1, 0, 0,
         {"[%N]\t0-0: Sac Bunt - play at first, batter OUT! 5-3"}},
        {"ground-ball triple play cut to two", 0, 0, 2, BALL_GROUND, 28, 5, 4, 3, 16, 1, 23, 0, 0, 0,
         {"[%N]\t0-0: Grounds into DOUBLE play, U5-4-3 (Groundball, 5)"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        game->balls = c.balls;
        game->strikes = c.strikes;
        for (int32_t base = 0; base < 3; ++base) {
            // With runners = 2, first and second get the players in batting order slots 0 and 1,
            // and third is emptied so that a runner from the previous case cannot stay there.
            game->runner_on(base) = base < c.runners ? game->sides[game->batting_side].order[base].player
                                                     : static_cast<int16_t>(NO_GAME_PLAYER);
        }
        game->ball_type = c.ball_type;
        game->hit_location = c.location;
        game->ball_fielder = c.f1;
        game->covering_fielder = c.f2;
        game->relay_fielder = c.f3;
        // Set for every case, but printed only for the home run that leaves the park; the
        // inside-the-park line shows no distance.
        game->home_run_distance = 412;
        game->offense_call = OFFENSE_SWING_AWAY;
        // A new log for each case, so the lines read back belong to this event alone.
        GAME_LOG log;
        write_game_log_event(log, *game, c.event, c.a1, c.a2, c.a3, c.a4, c.a5);
        // "@" stands for the runner's link.
        std::vector<std::string> expected;
        // Taken by value because the placeholder is replaced in the copy; the case table is const.
        for (std::string line : c.lines) {
            const size_t at = line.find('@');
            if (at != std::string::npos) {
                // Event 18 names its base in a2, so a2 = 1 looks up the runner on second. In the
                // other case with an "@" the runner stands on first, base 0.
                const int32_t base = c.event == 18 ? c.a2 : 0;
                const PLAYER* runner = game->player_of(game->runner_on(base));
                const std::string link = std::string("<a href=\"../players/player_") + std::to_string(runner->id) +
                                         ".html\">" + runner->format_first_and_last_name() + "</a>";
                line.replace(at, 1, link);
            }
            expected.push_back(line);
        }
        // Comparing whole vectors catches an extra line as well as a missing or changed one.
        EXPECT_EQ(game_log_lines(log, *game), expected);
    }
}

// Sends the same event to the same log twice, with keep_game_log off and then on. The single line
// at the end shows that the first call left nothing to turn up later.
TEST(GameLogLines, PitchingChangeOnlyWithAKeptLog) {
    FIXTURE fixture;
    auto game = game_log_test_game(fixture);
    ASSERT_NE(game, nullptr);
    GAME_LOG log;
    game->keep_game_log = 0;
    write_game_log_event(log, *game, GAME_LOG_NEW_PITCHER, 0, 0, 0, 0, 0);
    EXPECT_TRUE(game_log_lines(log, *game).empty());
    game->keep_game_log = 1;
    write_game_log_event(log, *game, GAME_LOG_NEW_PITCHER, 0, 0, 0, 0, 0);
    const std::vector<std::string> lines = game_log_lines(log, *game);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the line depends on the fixture's
    // pitcher, so it is left out of the comparison.
    EXPECT_EQ(lines[0].rfind("[%B]\tPitching: RHP <a href=", 0), 0u) << lines[0];
}

TEST(GameLogLines, NamesAreEscapedInLinksAndPlainInTheShortPlayByPlay) {
    FIXTURE fixture;
    auto game = game_log_test_game(fixture);
    ASSERT_NE(game, nullptr);
    PLAYER* batter = game->player_of(game->batter);
    // The two names live on this test's stack and the player only points at them, so they have to
    // be detached before the test ends.
    PERSON_NAME first;
    first.name.assign("A<b>&C");
    PERSON_NAME last;
    last.name.assign("D\"E");
    batter->first_name = &first;
    batter->last_name = &last;
    batter->bats = HANDEDNESS_LEFT;
    GAME_LOG log;
    write_game_log_event(log, *game, GAME_LOG_BATTER_UP, 0, 0, 0, 0, 0);
    ASSERT_EQ(game_log_lines(log, *game).size(), 1u);
    const std::string page = "player_" + std::to_string(batter->id) + ".html";
    // Between them the two names hold the four characters <, >, & and the double quote, each of
    // which must come out as an entity in the link text.
    const std::string linked = "[%B]\tBatting: LHB <a href=\"../players/" + page + "\">A&lt;b&gt;&amp;C D&quot;E</a>";
    EXPECT_EQ(game_log_lines(log, *game)[0], linked);
    // Kept with the record once the game is over, the names read the same.
    KEPT_LOG_NAMES kept;
    // From here the lines can be made from the record and these names, without the game.
    kept.take_from(*game, log.named);
    EXPECT_EQ(game_log_lines(log.record, kept), std::vector<std::string>{linked});
    // With this flag set, the same event goes to short_lines instead of the record, without the
    // "[%B]" tag, the link or the escaping.
    log.short_pbp_active = 1;
    write_game_log_event(log, *game, GAME_LOG_BATTER_UP, 0, 0, 0, 0, 0);
    ASSERT_EQ(log.short_lines.size(), 1u);
    EXPECT_EQ(log.short_lines[0], "Batting: LHB A<b>&C D\"E");
    EXPECT_EQ(game_log_lines(log, *game).size(), 1u) << "the short play-by-play keeps nothing in the log";
    // The names are destroyed before the game and the fixture, so the player must not still point
    // at them during that teardown.
    batter->first_name = nullptr;
    batter->last_name = nullptr;
}

TEST(GameLogLines, ShortPlayByPlayGivesTheCountAfterThePitch) {
    FIXTURE fixture;
    auto game = game_log_test_game(fixture);
    ASSERT_NE(game, nullptr);
    struct CASE {
        int32_t event;
        int16_t balls, strikes;
        const char* line;
    };
    // The writer gets the count before the pitch and works out the next one: a called strike at
    // 1-2 reads 1-3, so a third strike is counted on and not reset. A home run has no following
    // count. Its bold tags are dropped, but the spaces around them stay, hence the double spaces.
    const CASE cases[] = {
        {0, 1, 2, "1-2 Pitch: Called Strike, count goes to 1-3"},
        {1, 0, 0, "0-0 Pitch: Swinging Strike, count goes to 0-1"},
        {2, 2, 1, "2-1 Pitch: Ball, count goes to 3-1"},
        {12, 0, 0, "0-0 Pitch:  SOLO HOME RUN  (Flyball, 78XD), Distance : 412 ft"},
    };
    for (const CASE& c : cases) {
        game->balls = c.balls;
        game->strikes = c.strikes;
        game->ball_type = BALL_FLY;
        game->hit_location = 47;
        game->home_run_distance = 412;
        // The game is shared by all cases, so cues queued earlier have to go before the size check
        // below can speak for this event alone.
        game->sound_events.clear();
        GAME_LOG log;
        log.short_pbp_active = 1;
        write_game_log_event(log, *game, c.event, 0, 0, 0, 0, 0);
        ASSERT_EQ(log.short_lines.size(), 1u);
        EXPECT_EQ(log.short_lines[0], c.line);
        // The home run's cheer is queued for the next commentary line.
        EXPECT_EQ(game->sound_events.size(), c.event == 12 ? 1u : 0u);
    }
}

// The summary derives the runs from the score and the pending scorers, not from the game's own
// half-inning tally.
TEST(GameLogLines, HalfInningSummaryCountsEachRunOnce) {
    FIXTURE fixture;
    auto game = game_log_test_game(fixture);
    ASSERT_NE(game, nullptr);
    GAME_LOG log;
    // The half-inning begins with the visitors at 1; one run is booked since and one is still pending,
    // whether or not the game already counted it into its own tally.
    game->batting_side = 0;
    game->fielding_side = 1;
    game->scheduled_game->runs0 = 1;
    log.half_start_runs = 1;
    game->scheduled_game->runs0 = 2;
    // A runner listed in scorers is the pending run: across the plate but not yet in runs0.
    game->scorers.assign(1, game->sides[0].order[0].player);
    // Deliberately matches no correct answer, so a summary that read this tally would print 7 and
    // fail.
    game->half_inning_runs = 7;
    game->half_inning_hits = 3;
    game->half_inning_errors = 1;
    game->half_inning_lob = 2;
    write_game_log_event(log, *game, 33, 0, 0, 0, 0, 0);
    const std::vector<std::string> lines = game_log_lines(log, *game);
    ASSERT_EQ(lines.size(), 1u);
    const std::string away = get_full_name(*game->sides[0].team, false).c_str();
    const std::string home = get_full_name(*game->sides[1].team, false).c_str();
    // Runs of the half are 2 booked - 1 at its start + 1 pending = 2. The visitors' score is 2
    // booked + 1 pending = 3.
    EXPECT_EQ(lines[0], "[%F]\tTop of the 1st over -  2 run(s), 3 hit(s), 1 error(s), 2 left on base; " + away +
                                " 3 - " + home + " 0");
}

// A whole game with the commentary presentation: what it kept and what it wrote.
struct WATCHED_GAME {
    std::vector<std::string> log;
    std::vector<std::string> kept_log;  // the same record read with the names kept at the game's end
    // Size of the stored record itself, not of the text made from it.
    size_t record_bytes = 0;
    std::vector<std::string> commentary;
    std::string fingerprint;  // the result: the scheduled game, every player's game lines, the generator
    size_t replay_entries = 0;  // entries of the replay a followed game recorded
};

// Flattens a game's result into one string, so two games can be compared with a single check.
std::string game_result_fingerprint(const GAME& game) {
    const SCHEDULED_GAME& s = *game.scheduled_game;
    std::string out;
    // The comma keeps neighbouring values apart: without it 1, 12 and 11, 2 would both read 112.
    auto add = [&out](int64_t value) { out += std::to_string(value) + ","; };
    add(s.runs0), add(s.runs1), add(s.hits0), add(s.hits1), add(s.errors0), add(s.errors1), add(s.innings);
    add(s.winning_pitcher), add(s.losing_pitcher), add(s.save_pitcher), add(s.played);
    for (const auto& side : s.line_score)
        for (uint8_t runs : side) add(runs);
    for (const GAME_PLAYER& p : game.players) {
        const BASIC_BATTING_STATS& b = p.batting;
        add(b.pa), add(b.ab), add(b.h), add(b.d), add(b.t), add(b.hr), add(b.r), add(b.rbi), add(b.bb), add(b.k);
        add(b.sb), add(b.cs), add(b.pitches_seen);
        const BASIC_PITCHING_STATS& q = p.pitching;
        add(q.ip), add(q.ipf), add(q.bf), add(q.ha), add(q.k), add(q.bb), add(q.r), add(q.er), add(q.pi), add(q.w);
        add(q.l), add(q.s), add(q.wp), add(q.bk);
        const BASIC_FIELDING_STATS& f = p.fielding;
        add(f.po), add(f.a), add(f.e), add(f.dp), add(f.pb);
    }
    // The generator's state goes in last, so a single extra draw during the game shows up even
    // when no score or statistic differs.
    add(current_random_source().get_state());
    return out;
}

// A game of a fresh fixture (each fixture installs its own record lookups, which the game reads).
WATCHED_GAME play_watched_game(uint32_t seed, GAME_PRESENTATION* presentation, bool followed = false) {
    FIXTURE fixture;
    WATCHED_GAME result;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    GAME_SETUP setup = fixture.setup(scheduled);
    setup.game_log_setting = 0;  // every game keeps its log
    setup.replay_setting = 0;    // and every followed game its replay
    // Seeded after the fixture and setup are built and just before the game is, so nothing drawn
    // while building them can shift the game's own sequence.
    zirk_srand(seed);
    // The parity of the seed picks the fixture's options, so a run over consecutive seeds covers
    // both settings, and two games with the same seed share them.
    GAME game(fixture.options(seed % 2 == 0), setup);
    // Handed over before prepare_game, so the presentation is there from the first event. With
    // null the game runs unwatched, and the log and replay fields of the result stay empty.
    if (presentation != nullptr) hand_presentation(game, *presentation);
    // A game that cannot be prepared returns an empty fingerprint, which a caller must rule out
    // before comparing: two failed games would look equal.
    if (!game.prepare_game()) return result;
    game.start_game();
    // A game followed in detail is told line by line (its writers draw from their own generator).
    if (followed) game.detailed_game = 1;
    result.commentary = told_lines::play_to_end_gathering_lines(game);
    game.finish_game();
    if (const GAME_WATCH* watch = commentary_presentation().watch(game))
        result.replay_entries = watch->replay != nullptr ? watch->replay->entries.size() : 0;
    // Taken once finish_game has run and before the log is turned into text, so it covers the
    // finished result but not the reading of the log.
    result.fingerprint = game_result_fingerprint(game);
    if (const GAME_WATCH* watch = commentary_presentation().watch(game)) {
        result.log = game_log_lines(watch->log, game);
        KEPT_LOG_NAMES names;
        // The names must be taken while the game still exists; it is destroyed when this function
        // returns.
        names.take_from(game, watch->log.named);
        result.kept_log = game_log_lines(watch->log.record, names);
        result.record_bytes = watch->log.record.size();
    }
    return result;
}

// Plays each seed twice, once with the commentary presentation and once with none, and demands the
// same fingerprint from both.
TEST(GameLogWholeGames, WatchingAGameNeverChangesIt) {
    // Both settings are globals shared with other tests, so they are saved here and put back at
    // the end.
    const int32_t detail = gs_pbp_detail;
    const uint8_t dump = gs_dump_in_game_commentary;
    int32_t lines = 0;
    size_t record_bytes = 0;
    int32_t commentary_lines = 0;
    for (int32_t n = 0; n < 200; ++n) {
        SCOPED_TRACE(::testing::Message() << "game " << n);
        // Every fourth game in the short play-by-play, whose writers queue the crowd's cues.
        gs_pbp_detail = n % 4 == 1 ? PBP_SHORT : PBP_FULL_DETAIL;
        gs_dump_in_game_commentary = 0;
        // Odd games are followed. That takes in all the short play-by-play games (1, 5, 9 and so
        // on) and as many in full detail (3, 7, 11 and so on).
        const bool followed = n % 2 == 1;
        const WATCHED_GAME watched = play_watched_game(9000 + n, &commentary_presentation(), followed);
        // Uses the same seed and the same followed flag, so the presentation is the only
        // difference. The seed is set again inside the call, so the first game cannot affect the
        // second.
        const WATCHED_GAME silent = play_watched_game(9000 + n, nullptr, followed);
        if (followed) commentary_lines += static_cast<int32_t>(watched.commentary.size());
        // A log is kept for every watched game, but a replay only for a followed one.
        EXPECT_EQ(watched.replay_entries > 0, followed);
        // Guards the comparison below against passing on two empty strings.
        ASSERT_FALSE(silent.fingerprint.empty());
        EXPECT_EQ(watched.fingerprint, silent.fingerprint);
        lines += static_cast<int32_t>(watched.log.size());
        record_bytes += watched.record_bytes;
        EXPECT_EQ(watched.kept_log, watched.log);
    }
    // The floor is an average over all games, 30000 lines in total, so a single short game does
    // not fail it.
    EXPECT_GT(lines, 200 * 150);
    // For 30000 lines the records must stay under 240000 bytes, which only holds while they store
    // codes and not the finished text.
    EXPECT_LT(record_bytes, static_cast<size_t>(lines) * 8) << "a few bytes an event";
    EXPECT_GT(commentary_lines, 50 * 100) << "the short play-by-play of the followed games";
    gs_pbp_detail = detail;
    gs_dump_in_game_commentary = dump;
}

TEST(GameLogWholeGames, ALogRunsFromTheFirstTitleToGameOver) {
    const WATCHED_GAME first = play_watched_game(31, &commentary_presentation());
    const WATCHED_GAME second = play_watched_game(31, &commentary_presentation());
    // Stops the test on a short log, since the checks below read the front, the back and the
    // second line.
    ASSERT_GT(first.log.size(), 50u);
    EXPECT_EQ(first.log, second.log) << "the same seed writes the same log";
    EXPECT_EQ(first.log.front().rfind("[%T]\tTop of the 1st -  ", 0), 0u) << first.log.front() << "\n" << first.log[1];
    EXPECT_EQ(first.log.back().rfind("[%T]\tGame Over ... ", 0), 0u) << first.log.back();
    int32_t blocks = 0;
    int32_t titles = 0;
    int32_t footers = 0;
    for (const std::string& line : first.log) {
        // A tag such as "[%N]" fills positions 0 to 3 and the tab sits at 4, so a shorter line
        // could not be indexed there.
        ASSERT_GE(line.size(), 5u);
        EXPECT_EQ(line[4], '\t') << line;
        // The search starts at 1 to skip the line's own tag; a hit further on would mean two
        // entries had run together.
        EXPECT_EQ(line.find("[%", 1), std::string::npos) << line;
        blocks += line.rfind("[%B]\t", 0) == 0 ? 1 : 0;
        titles += line.rfind("[%T]\t", 0) == 0 ? 1 : 0;
        footers += line.rfind("[%F]\t", 0) == 0 ? 1 : 0;
    }
    EXPECT_GT(blocks, 50);
    // A nine-inning game without a bottom of the ninth has 17 half-inning titles plus the Game
    // Over title, which makes 18.
    EXPECT_GE(titles, 18);
    // Every half-inning closes with its summary but a walk-off one; the game closes with its end.
    EXPECT_LE(footers + 1, titles);
    // With 18 half-innings there are 19 titles, counting Game Over. Normally 18 summaries go with
    // them; after a walk-off there are 17, the lowest number this check accepts.
    EXPECT_GE(footers + 2, titles);
}

TEST(GameLogWholeGames, TheFileHoldsTheLinesOfTheRecord) {
    FIXTURE fixture;
    auto game = game_log_test_game(fixture);
    ASSERT_NE(game, nullptr);
    GAME_LOG log;
    // Each pitch with the count before it.
    const int32_t events[][3] = {{34, 0, 0}, {28, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    for (const auto& [event, balls, strikes] : events) {
        // Writing an event does not advance the game's count, so it is set by hand each time. The
        // ball is written at 0-0, the called strike at 1-0 and the swinging strike at 1-1.
        game->balls = static_cast<int16_t>(balls);
        game->strikes = static_cast<int16_t>(strikes);
        write_game_log_event(log, *game, event, 0, 0, 0, 0, 0);
    }
    KEPT_LOG_NAMES names;
    names.take_from(*game, log.named);
    test_support::TEMP_FOLDER temp;
    const FOLDER folder = test_support::folder_at(temp.path());
    // The file's text comes from the record and the kept names, while the expected text below is
    // read through the game, so both ways of reading must agree. The number 12 ends up in the file
    // name, log_12.txt.
    ASSERT_TRUE(write_game_log_file(game_log_text(log.record, names), folder, 12));
    std::string expected;
    // Every line ends with a newline, the last one included.
    for (const std::string& line : game_log_lines(log, *game)) expected += line + "\n";
    // Checks the expected text itself first, so an empty log cannot pass by matching an empty
    // file.
    EXPECT_EQ(expected.rfind("[%T]\tTop of the 1st -  ", 0), 0u) << expected;
    EXPECT_NE(expected.find("\n[%N]\t1-0: Called Strike\n[%N]\t1-1: Swinging Strike\n"), std::string::npos) << expected;
    EXPECT_EQ(test_support::read_file(temp.file("log_12.txt")), expected);
}

}  // namespace
