// The rules of the live game screen's other views: the widget desktop's places, sizes and buttons, the
// full-screen field, the pitch sequence's count, the webcast's weather and photos, the other games by league
// and the turning of the out-of-town scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/local_user.h"
#include "model/league/league.h"
#include "pages/game/game_view_rules.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"

TEST(WidgetDesktop, ANewUserStartsWithTheDefaultLayout) {
    const LOCAL_USER user;
    // A size of -1 means hidden, the same value widget_size_after gives for WIDGET_HIDE. Widgets 5
    // and 12 start hidden but still have a position, 36 times their number in both directions.
    struct CASE {
        int32_t widget, x, y, size;
    } cases[] = {{1, 0, 0, 1}, {2, 0, 505, 0}, {3, 6, 24, 0}, {4, 646, 0, 0}, {6, 646, 234, 0}, {7, 646, 406, 0},
                 {5, 180, 180, -1}, {12, 432, 432, -1}};
    for (const CASE& c : cases) {
        // Widget numbers start at 1 and the user's arrays at 0, hence the index one below the
        // number.
        EXPECT_EQ(user.widget_positions[c.widget - 1].x, c.x) << c.widget;
        EXPECT_EQ(user.widget_positions[c.widget - 1].y, c.y) << c.widget;
        EXPECT_EQ(user.widget_states[c.widget - 1], c.size) << c.widget;
    }
    EXPECT_EQ(user.widget_alignment, 1);
}

TEST(WidgetDesktop, TheFullScreenFieldIsTheLargestPictureAtItsAlignment) {
    // The picture keeps the ratio 4:3. In 1280 by 800 the height limits it: 800 * 4 / 3 rounds to
    // 1067, which leaves 213 units of width. Alignment 0 puts it at the left, 1 at half the rest
    // cut to 106, and 2 at twice that, 212 and not 213. In 1280 by 1024 the width limits it, to a
    // height of 960, and no width is left to align in.
    struct CASE {
        int32_t aw, ah, alignment, x, width, height;
    } cases[] = {{1280, 800, 1, 106, 1067, 800}, {1280, 800, 2, 212, 1067, 800}, {1280, 800, 0, 0, 1067, 800},
                 {1280, 1024, 1, 0, 1280, 960}, {1024, 768, 1, 0, 1024, 768}};
    for (const CASE& c : cases) {
        const FIELD_PLACE place = full_screen_field(c.aw, c.ah, c.alignment);
        EXPECT_EQ(place.x, c.x) << c.aw << "x" << c.ah << " alignment " << c.alignment;
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
    }
}

TEST(WidgetDesktop, AWidgetSavedOffTheAreaComesBackWithItsTitleBarReachable) {
    // At most one coordinate of a case lies out of range, and the other must come back unchanged.
    // The area is 1024 by 768. Beyond the right edge x becomes 1024 - 48 = 976, so 48 units stay
    // in reach; beyond the bottom y becomes 656. Negative coordinates become 0.
    struct CASE {
        const char* what;
        int32_t widget, x, y, placed_x, placed_y;
    } cases[] = {
        {"inside stays", 7, 646, 406, 646, 406},
        {"beyond the right edge", 7, 2000, 406, 976, 406},
        {"beyond the bottom edge", 3, 10, 900, 10, 768 + 48 - 160},
        {"left of the area", 4, -300, 20, 0, 20},
        {"above the area", 6, 30, -40, 30, 0},
    };
    for (const CASE& c : cases) {
        // Both are results: place_widget writes the corrected position through them and leaves the
        // saved one to the caller.
        int32_t x = 0;
        int32_t y = 0;
        place_widget(c.widget, c.x, c.y, 1024, 768, x, y);
        EXPECT_EQ(x, c.placed_x) << c.what;
        EXPECT_EQ(y, c.placed_y) << c.what;
    }
}

TEST(WidgetDesktop, TheFrameButtonsStopAtEachWidgetsLimits) {
    // The field and the controls cannot be hidden from the screen, nor the scoreboard.
    for (int32_t widget : {WIDGET_FIELD, WIDGET_CONTROLS, WIDGET_SCOREBOARD})
        EXPECT_FALSE(widget_button_enabled(widget, 1, WIDGET_HIDE)) << widget;
    EXPECT_TRUE(widget_button_enabled(WIDGET_LINEUP_OFFENSE, 0, WIDGET_HIDE));
    // The sizes run from 1 to 4 for the field, from 0 to 2 for the controls and from 0 to 1 for
    // the pitcher. The two functions answer separately: for the field at size 1 the button for
    // smaller is disabled, yet widget_size_after still gives 0. A caller therefore has to ask
    // widget_button_enabled before it applies the new size.
    struct CASE {
        int32_t widget, size, event;
        bool enabled;
        int32_t after;
    } cases[] = {
        {WIDGET_FIELD, 1, WIDGET_SMALLER, false, 0}, {WIDGET_FIELD, 2, WIDGET_SMALLER, true, 1},
        {WIDGET_FIELD, 4, WIDGET_BIGGER, false, 4},  {WIDGET_FIELD, 3, WIDGET_BIGGER, true, 4},
        {WIDGET_CONTROLS, 0, WIDGET_SMALLER, false, 0}, {WIDGET_CONTROLS, 2, WIDGET_BIGGER, false, 2},
        {WIDGET_CONTROLS, 1, WIDGET_BIGGER, true, 2}, {WIDGET_PITCHER, 0, WIDGET_BIGGER, true, 1},
        {WIDGET_PITCHER, 1, WIDGET_BIGGER, false, 1}, {WIDGET_TEAM_INFO, 1, WIDGET_SMALLER, true, 0},
        {WIDGET_PITCH_INFO, 0, WIDGET_HIDE, true, -1},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(widget_button_enabled(c.widget, c.size, c.event), c.enabled) << c.widget << " " << c.event;
        EXPECT_EQ(widget_size_after(c.widget, c.size, c.event), c.after) << c.widget << " " << c.event;
    }
    // Widgets of one size have no size buttons at all.
    EXPECT_FALSE(widget_has_button(WIDGET_SCOREBOARD, WIDGET_BIGGER));
    EXPECT_FALSE(widget_has_button(WIDGET_QUICKBOX_HOME, WIDGET_SMALLER));
}

TEST(PitchSequence, TheCountStaysAtTwoStrikesOnFoulsAndEachResultHasItsBall) {
    EXPECT_TRUE(pitch_sequence_rows({}, false).empty());
    // The pitch type is set to a fixed value because the rows are expected to carry a type text
    // that is not empty.
    const auto pitch = [](int32_t result, uint8_t speed) {
        PITCH made;
        made.result = result;
        made.speed = speed;
        made.pitch_type = 1;
        return made;
    };
    const std::vector<PITCH> pitches = {pitch(PITCH_CALLED_STRIKE, 93), pitch(PITCH_SWINGING_STRIKE, 85),
                                        pitch(PITCH_FOUL, 91),          pitch(PITCH_FOUL, 92),
                                        pitch(PITCH_BALL, 78),          pitch(PITCH_IN_PLAY, 90)};
    const std::vector<PITCH_ROW> rows = pitch_sequence_rows(pitches, false);
    // Fatal on purpose: the checks below index into the rows, which must not happen on a shorter
    // list.
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> counts;
    std::vector<std::string> results;
    for (const PITCH_ROW& row : rows) {
        counts.push_back(row.count);
        results.push_back(row.result);
    }
    // A row shows the count before its pitch, not after it. The first called strike therefore
    // stands at 0-0, the two fouls leave 0-2 as it is, and the ball in the fifth row shows its
    // effect only in the sixth, as 1-2.
    EXPECT_EQ(counts, (std::vector<std::string>{"0-0", "0-1", "0-2", "0-2", "0-2", "1-2"}));
    EXPECT_EQ(results, (std::vector<std::string>{"Called Strike", "Swinging Strike", "Foul", "Foul", "Ball", "In Play"}));
    EXPECT_EQ(rows[0].number, "1)");
    EXPECT_EQ(rows[0].speed, "93 Mph");
    EXPECT_FALSE(rows[0].type.empty());
    // The second argument asks for the narrow form, which shortens the result texts of the same
    // pitches.
    const std::vector<PITCH_ROW> narrow = pitch_sequence_rows(pitches, true);
    EXPECT_EQ(narrow[0].result, "Called S.");
    EXPECT_EQ(narrow[1].result, "Swinging S.");
    EXPECT_STREQ(pitch_ball_picture(PITCH_BALL), "BALL_GREEN");
    EXPECT_STREQ(pitch_ball_picture(PITCH_CALLED_STRIKE), "BALL_RED");
    EXPECT_STREQ(pitch_ball_picture(PITCH_FOUL), "BALL_ORANGE");
    EXPECT_STREQ(pitch_ball_picture(PITCH_IN_PLAY), "BALL_BLUE");
    // An unknown result gives an empty text and not a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(pitch_ball_picture(-1), "");
}

TEST(Webcast, TheWeatherLinePhotosAndBenchFollowTheirRules) {
    struct WEATHER {
        bool roof;
        int32_t sky, temperature, wind, direction;
        const char* text;
    } weather[] = {
        {false, 4, 33, 0, 0, "Snow (33 degrees), no wind"},
        {false, 5, 34, 0, 3, "Rain (34 degrees), no wind"},
        {false, 2, 68, 12, 0, "Partly Cloudy (68 degrees), wind Out to Left at 12 mph"},
        {false, 1, 80, 5, 1, "Clear skies (80 degrees), wind Out to Center at 5 mph"},
        {true, 4, 72, 12, 2, "Weather: Roof closed, 72 degrees"},
    };
    // A wind of 0 suppresses the direction: the second case passes direction 3 and still reads "no
    // wind". A closed roof suppresses both the sky and the wind, although that case passes values
    // for them.
    for (const WEATHER& w : weather)
        EXPECT_EQ(weather_text(w.roof, w.sky, w.temperature, w.wind, w.direction), w.text);
    // The size changes just above heights of 520 and 560, and both limits still belong to the
    // smaller photo. The photo is always one and a half times as tall as it is wide, as in 52 by
    // 78.
    struct PHOTO {
        int32_t height, width, tall;
    } photos[] = {{520, 32, 48}, {521, 52, 78}, {560, 52, 78}, {561, 64, 96}};
    for (const PHOTO& p : photos) {
        int32_t w = 0;
        int32_t h = 0;
        defence_photo_size(p.height, w, h);
        EXPECT_EQ(w, p.width) << p.height;
        EXPECT_EQ(h, p.tall) << p.height;
    }
    // This call and the next differ only in the last argument: 20 is still allowed, 21 is not. In
    // the third call a false third argument refuses even at 0.
    EXPECT_TRUE(available_off_the_bench(false, true, true, 20));
    EXPECT_FALSE(available_off_the_bench(false, true, true, 21));
    EXPECT_FALSE(available_off_the_bench(false, true, false, 0));
    EXPECT_FALSE(available_off_the_bench(true, false, false, 0));
}

TEST(OtherGames, TheOwnLeagueComesFirstOnceAndDeletedLeaguesHaveNoBlock) {
    LEAGUE own;
    own.name = "Major League";
    LEAGUE other;
    other.name = "Other League";
    LEAGUE gone;
    gone.name = "Gone League";
    gone.deleted = 1;
    GAME_OPTIONS options;
    GAME_SETUP setup;
    // This vector owns the games, while the list passed to the function only borrows them. Each
    // game has its own allocation, so the borrowed pointers stay valid when the vector grows, but
    // it must outlive the blocks that refer to them.
    std::vector<std::unique_ptr<GAME>> games;
    std::vector<const GAME*> others;
    for (int32_t i = 0; i < 5; ++i) {
        games.push_back(std::make_unique<GAME>(options, setup));
        // Four games go to the own league and the fifth to the deleted one, which must turn up in
        // no block.
        games.back()->league = i < 4 ? &own : &gone;
        others.push_back(games.back().get());
    }
    // The own league is also in the list, and in second place, so this shows both that it moves to
    // the front and that it isn't listed a second time.
    const std::vector<LEAGUE_GAMES> blocks = other_games_by_league(&own, {&other, &own, &gone}, others);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].league, &own);
    EXPECT_EQ(blocks[0].title, "Games from the Major League");
    EXPECT_EQ(blocks[0].games.size(), 4u);
    // The block holds the very pointers passed in, in their given order.
    EXPECT_EQ(blocks[0].games[3], others[3]);
    // A league without games still gets its block, with a title that says so.
    EXPECT_EQ(blocks[1].title, "No games scheduled in the Other League");
    EXPECT_TRUE(blocks[1].games.empty());
    // The four games of a league: one full row of three boxes and a second row with one box on the left.
    struct CELL {
        int32_t column, row;
    } cells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    // The table of cells has one entry for each of the four games, so the two have to change
    // together. Index 3 is the first to wrap: column 0 of row 1.
    for (size_t i = 0; i < blocks[0].games.size(); ++i) {
        EXPECT_EQ(other_game_cell(i).column, cells[i].column) << i;
        EXPECT_EQ(other_game_cell(i).row, cells[i].row) << i;
    }
}

TEST(OutOfTownScores, TheCycleTurnsEveryFourSecondsUnlessPausedAndTheButtonsWrap) {
    OUT_OF_TOWN_SCORES scores;
    // The arguments are the step, the number of other games and the current tick. The index wraps
    // within that number: with one game each step returns to 0, and with three a step back from 0
    // lands on 2.
    turn_out_of_town(scores, 1, 1, 100);
    EXPECT_EQ(scores.index, 0) << "one other game stays shown";
    turn_out_of_town(scores, -1, 1, 100);
    EXPECT_EQ(scores.index, 0);
    turn_out_of_town(scores, -1, 3, 100);
    EXPECT_EQ(scores.index, 2);
    turn_out_of_town(scores, 1, 3, 100);
    EXPECT_EQ(scores.index, 0);
    // The wait counts from the last turn by button, at tick 100. Exactly one cycle later is still
    // too early; one millisecond more turns the index from 0 to 1.
    EXPECT_FALSE(cycle_out_of_town(scores, 3, 100 + OUT_OF_TOWN_CYCLE_MS));
    EXPECT_TRUE(cycle_out_of_town(scores, 3, 101 + OUT_OF_TOWN_CYCLE_MS));
    EXPECT_EQ(scores.index, 1);
    scores.paused = true;
    // At tick 20000 the wait is long over, so the pause alone holds the index at 1.
    EXPECT_FALSE(cycle_out_of_town(scores, 3, 20000));
    EXPECT_EQ(scores.index, 1);
    turn_out_of_town(scores, 1, 3, 20000);
    EXPECT_EQ(scores.index, 2) << "\"Next >>\" still turns while paused";
}

TEST(PlayerInformation, TheSituationRowsFollowTheFieldTheInningAndTheCount) {
    // A runner on second or third counts as scoring position whatever first base holds, except
    // that three runners have a label and split of their own. The loaded bases must therefore be
    // tested before the scoring position.
    struct BASES {
        bool first, second, third;
        const char* label;
        int32_t split;
    } bases[] = {{false, false, true, "Scoring Pos.", 40}, {true, true, false, "Scoring Pos.", 40},
                 {true, false, false, "Runner on 1st", 42}, {true, true, true, "Bases loaded", 48},
                 {false, false, false, "Bases Empty", 41}};
    for (const BASES& b : bases) {
        const SITUATION_ROW row = bases_situation(b.first, b.second, b.third);
        EXPECT_STREQ(row.label, b.label);
        EXPECT_EQ(row.split, b.split);
    }
    // The bands are three innings wide up to the 9th; all extra innings share the last one.
    struct INNING {
        int32_t inning;
        const char* label;
    } innings[] = {{1, "Inning 1-3"}, {4, "Inning 4-6"}, {9, "Inning 7-9"}, {10, "Inning 10+"}, {15, "Inning 10+"}};
    for (const INNING& i : innings) EXPECT_STREQ(inning_situation(i.inning).label, i.label) << i.inning;
    // The same count reads the other way round for the two players: 0-2 is ahead for the pitcher
    // and behind for the batter. Level counts, the first pitch and the full count read alike for
    // both. 3-2 has more balls than strikes and must still be recognised as full before the two
    // are compared.
    struct COUNT {
        int32_t balls, strikes;
        const char* pitcher;
        const char* batter;
    } counts[] = {{0, 2, "Ahead in Count", "Behind in Count"}, {1, 2, "Ahead in Count", "Behind in Count"},
                  {0, 1, "Ahead in Count", "Behind in Count"}, {2, 0, "Behind in Count", "Ahead in Count"},
                  {3, 1, "Behind in Count", "Ahead in Count"}, {3, 2, "Full Count", "Full Count"},
                  {0, 0, "First Pitch", "First Pitch"},       {2, 2, "Count 2-2", "Count 2-2"},
                  {1, 1, "Count 1-1", "Count 1-1"}};
    for (const COUNT& c : counts) {
        EXPECT_STREQ(count_situation(c.balls, c.strikes, false).label, c.pitcher) << c.balls << "-" << c.strikes;
        EXPECT_STREQ(count_situation(c.balls, c.strikes, true).label, c.batter) << c.balls << "-" << c.strikes;
    }
    // The split number changes sides with the label: at 0-2 the pitcher's "ahead" is 63 and the
    // batter's "behind" is 62.
    EXPECT_EQ(count_situation(0, 2, false).split, 63);
    EXPECT_EQ(count_situation(0, 2, true).split, 62);
}

TEST(PlayerInformation, ThePitchersConditionAndTheSeasonPeriod) {
    // With a limit of 100 the pitcher is still tired at 120 pitches and exhausted from 121 on. A
    // limit of 0 makes the first pitch exhausting but leaves 0 pitches at OK. Only the "OK" text
    // has a blank before its bracket.
    struct CASE {
        int32_t pitches, limit;
        const char* text;
    } cases[] = {{90, 100, "OK (90 Pitches)"},     {110, 100, "Tired(110 Pitches)"},
                 {121, 100, "Exhausted(121 Pitches)"}, {120, 100, "Tired(120 Pitches)"},
                 {1, 0, "Exhausted(1 Pitches)"},   {0, 0, "OK (0 Pitches)"}};
    for (const CASE& c : cases) EXPECT_EQ(pitcher_condition(c.pitches, c.limit), c.text);
    EXPECT_STREQ(season_period(3).label, "Playoffs");
    EXPECT_EQ(season_period(3).split, 21);
    EXPECT_STREQ(season_period(1).label, "Spring");
    EXPECT_EQ(season_period(1).split, 19);
    EXPECT_STREQ(season_period(2).label, "Season");
}

TEST(TeamInformation, OnlyRestedRelieversOutOfTheRotationAreListedWithTheirArm) {
    // Role 1 is refused even when available and rested, while role 0 is accepted, so being outside
    // the chart doesn't exclude a pitcher.
    struct CASE {
        const char* what;
        int32_t role;
        bool available, tired, listed;
    } cases[] = {{"a rested reliever", 3, true, false, true},
                 {"a rotation pitcher, rested", 1, true, false, false},
                 {"a tired reliever", 2, true, true, false},
                 {"a reliever not available", 4, false, false, false},
                 {"a pitcher outside the chart", 0, true, false, true}};
    for (const CASE& c : cases) EXPECT_EQ(rested_reliever(c.role, c.available, c.tired), c.listed) << c.what;
    // The first argument is the throwing arm, with 3 written as "SHP"; the last three are runs,
    // innings and thirds. 23 runs in 60 innings are 23 * 9 / 60 = 3.45. No runs in no innings
    // reads 0.00, unlike runs without an out.
    EXPECT_EQ(reliever_line(2, "Moss", 23, 60, 0), "LHP Moss, 3.45 ERA");
    EXPECT_EQ(reliever_line(3, "Vale", 0, 0, 0), "SHP Vale, 0.00 ERA");
    EXPECT_EQ(reliever_line(1, "Reed", 25, 18, 0), "RHP Reed, 12.50 ERA");
    // Runs without an out recorded: the figure every page writes, not a number of the C library.
    EXPECT_EQ(reliever_line(1, "Cole", 2, 0, 0), "RHP Cole, INF ERA");
}

TEST(WebcastPanels, TheSpanRowsFollowTheGamesType) {
    // These type numbers are not those of season_period: 2 is "Spring" here, whereas season_period
    // has "Spring" at 1 and "Season" at 2. In the playoffs the row before the current one is the
    // season itself, not the last season.
    struct CASE {
        int32_t type;
        const char* current;
        const char* previous;
    } cases[] = {{3, "Playoffs", "Season"}, {2, "Spring", "Last Season"}, {0, "Season", "Last Season"},
                 {1, "Season", "Last Season"}};
    for (const CASE& c : cases) {
        const SPAN_LABELS labels = span_row_labels(c.type);
        EXPECT_STREQ(labels.career, "Career") << c.type;
        EXPECT_STREQ(labels.current, c.current) << c.type;
        EXPECT_STREQ(labels.previous, c.previous) << c.type;
    }
}
