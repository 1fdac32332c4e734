// The articles of a finished game: which feats the rules give (pitchers, batters, hitting streaks), their
// club news lines and morale, the plate-appearance sentence, the career milestones, and the recap.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "letters_world.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/world/text_log_services.h"
#include "model/stats/game_bookkeeping.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team_identity.h"
#include "news/articles.h"
#include "news/game_feat_news.h"

namespace {

using news_test::LETTERS_WORLD;

// Plays finished games through post_game_feats and checks what comes out: articles, club news
// lines, morale and league records. A test fills a GAME_FEAT_FACTS with the teams, the pitchers
// and one stat line per player, posts it, and then reads the message list and the kept logs.
// Articles are recognised by marker texts loaded in SetUp, whose subjects carry the category
// numbers named here. Messages, logs, morale and records pile up within a test, so the tests clear
// the lists between games or compare with a value taken just before.
constexpr int32_t SHUTOUT = 23, STRIKEOUTS = 651, NO_HITTER = 373, PERFECT = 375, THREE_HOMERS = 25,
                  FOUR_HOMERS = 380, FIVE_HITS = 378, CYCLE = 381, STREAK = 655, STREAK_END = 657;

class GameFeats : public LETTERS_WORLD {
protected:
    void SetUp() override {
        // A failed assertion in the base SetUp ends just that function; this wrapper makes it end
        // this one too, instead of going on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(LETTERS_WORLD::SetUp());
        ASSERT_TRUE(load_marker_texts({22, 23, 650, 651, 373, 374, 375, 376, 24, 25, 379, 380, 377, 378, 381, 382,
                                       654, 655, 656, 657, 428, 429, 430, 431}));
    }
    // A game of team 1 (visitors, player 1 batting) at team 2 (player 2 pitching).
    GAME_FEAT_FACTS facts(int32_t game_type = FEAT_GAME_REGULAR) {
        GAME_FEAT_FACTS f;
        f.game_type = game_type;
        f.teams[0] = team(1);
        f.teams[1] = team(2);
        // The visitors used three pitchers and the home team one, so by default player 2 has
        // pitched a complete game. Tests of relief wins raise the second number.
        f.pitchers_used[0] = 3;
        f.pitchers_used[1] = 1;
        return f;
    }
    // The subjects posted (each marker names its category).
    std::set<int32_t> posted() const {
        std::set<int32_t> categories;
        // A subject is a letter and a number, such as C428; the letter is skipped. A set hides
        // repeats and order, so tests that care about the number of articles use count().
        for (int32_t i = 0; i < count(); ++i) categories.insert(std::stoi(subject(i).substr(1)));
        return categories;
    }
    std::string club_lines() const {
        std::string all;
        // Lines of every kind are joined, the league's and the players' history too, so finding a
        // text here does not tell where it was logged.
        for (const auto& line : logs.lines) all += line.text + "\n";
        return all;
    }
};

TEST_F(GameFeats, PitchersFeats) {
    // The cases also fix which feat wins: a one-hit shutout with 16 strikeouts gives just the
    // shutout article, but with seven hits the strikeouts get it. In spring a complete game gives
    // none of these articles, even with 16 strikeouts, while 15 in relief do.
    struct CASE {
        const char* name;
        int32_t game_type;
        int32_t pitchers_used;
        int32_t hits, runs, strikeouts, walks, batters_faced, errors;
        bool winner;  // else he lost
        std::set<int32_t> expected;
    };
    const std::vector<CASE> cases = {
        {"one-hit shutout, 16 K", FEAT_GAME_REGULAR, 1, 1, 0, 16, 1, 29, 0, true, {SHUTOUT}},
        {"seven-hit shutout, 16 K", FEAT_GAME_REGULAR, 1, 7, 0, 16, 1, 35, 0, true, {STRIKEOUTS}},
        {"no-hitter with a walk", FEAT_GAME_REGULAR, 1, 0, 0, 9, 1, 28, 0, true, {NO_HITTER}},
        {"no-hitter with an error", FEAT_GAME_REGULAR, 1, 0, 0, 9, 0, 28, 1, true, {NO_HITTER}},
        {"perfect game", FEAT_GAME_REGULAR, 1, 0, 0, 11, 0, 27, 0, true, {PERFECT}},
        {"complete-game loss without a hit", FEAT_GAME_REGULAR, 1, 0, 1, 5, 4, 31, 0, false, {NO_HITTER}},
        {"spring complete-game shutout", FEAT_GAME_SPRING, 1, 1, 0, 16, 1, 29, 0, true, {}},
        {"spring relief, 15 K", FEAT_GAME_SPRING, 2, 3, 2, 15, 1, 20, 0, true, {STRIKEOUTS}},
        {"regular relief, 14 K", FEAT_GAME_REGULAR, 2, 3, 2, 14, 1, 20, 0, true, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the articles of earlier cases would still be counted by posted().
        db->free_messages();
        BASIC_PITCHING_STATS line;
        line.ip = 9;
        line.ha = static_cast<int16_t>(c.hits);
        line.r = static_cast<int16_t>(c.runs);
        line.k = static_cast<int16_t>(c.strikeouts);
        line.bb = static_cast<int16_t>(c.walks);
        line.bf = static_cast<int16_t>(c.batters_faced);
        GAME_FEAT_FACTS f = facts(c.game_type);
        f.pitchers_used[1] = c.pitchers_used;
        // These are the errors of the pitcher's own team, which spoil a perfect game without
        // spoiling the no-hitter.
        f.errors[1] = c.errors;
        // The parts are the player, his side (0 visitors, 1 home), his batting line and his
        // pitching line, null where he has none. The facts hold the address of the line, so the
        // line must live until the game is posted.
        f.lines.push_back({player(2), 1, nullptr, &line});
        (c.winner ? f.winning_pitcher : f.losing_pitcher) = player(2);
        // True means that the hitting streaks have not yet been updated with this game; it decides
        // whether a streak can end or be announced.
        post_game_feats(f, true);
        EXPECT_EQ(posted(), c.expected);
        if (!c.expected.empty()) {
            // His own club is "his team": the first club of the article.
            EXPECT_EQ(last()->team_ids[0], 2);
            EXPECT_EQ(last()->player_ids[0], 2);
        }
    }
}

TEST_F(GameFeats, PerfectGameMoraleAndTheNoHitterRecord) {
    const int32_t before = player(1)->morale_player_performance;
    // A record of this type raises morale by itself. It is first added directly for player 1 to
    // measure that raise, so that the check below can tell it from the 200 for the perfect game.
    league->add_accomplishment(5, 1, 1, 2031, 9, 0, 10, 0, 2);
    const int32_t accomplishment_raise = player(1)->morale_player_performance - before;

    BASIC_PITCHING_STATS line;
    line.ip = 9, line.bf = 27, line.k = 11;
    const int32_t start = player(2)->morale_player_performance;
    // Counted after the trial record above, so that the difference below is the game's own record.
    const int32_t records = league->count_accomplishments(5);
    GAME_FEAT_FACTS f = facts();
    f.winning_pitcher = player(2);
    f.lines.push_back({player(2), 1, nullptr, &line});
    post_game_feats(f, true);
    // Holds if the same record raises both players equally: the whole gain is 200 for the game
    // plus the raise measured on player 1.
    EXPECT_EQ(player(2)->morale_player_performance - start, 200 + accomplishment_raise);
    EXPECT_EQ(league->count_accomplishments(5), records + 1);
    EXPECT_NE(club_lines().find("pitches a PERFECT GAME against the " +
                                std::string(get_html_link(*team(1), true).c_str()) + ", striking out 11 hitters!"),
              std::string::npos);
}

TEST_F(GameFeats, BattersFeatsAndTheirClubLines) {
    // Three homers and four homers exclude each other, and five still count as four. Five hits
    // come on top of the homers. The cycle case has four hits: a double, a triple, a homer and the
    // one single left over.
    struct CASE {
        const char* name;
        int32_t game_type;
        int32_t ab, h, d, t, hr, rbi, r;
        std::set<int32_t> expected;
    };
    const std::vector<CASE> cases = {
        {"three homers", FEAT_GAME_REGULAR, 4, 3, 0, 0, 3, 5, 3, {THREE_HOMERS}},
        {"four homers and a single", FEAT_GAME_REGULAR, 5, 5, 0, 0, 4, 6, 4, {FOUR_HOMERS, FIVE_HITS}},
        {"five homers", FEAT_GAME_REGULAR, 5, 5, 0, 0, 5, 8, 5, {FOUR_HOMERS, FIVE_HITS}},
        {"the cycle", FEAT_GAME_REGULAR, 5, 4, 1, 1, 1, 3, 2, {CYCLE}},
        {"five singles", FEAT_GAME_PLAYOFF, 5, 5, 0, 0, 0, 2, 1, {FIVE_HITS}},
        {"three homers in spring", FEAT_GAME_SPRING, 4, 3, 0, 0, 3, 5, 3, {}},
    };
    const std::string opponent_link = get_html_link(*team(2), true).c_str();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        db->free_messages();
        logs.lines.clear();
        BASIC_BATTING_STATS line;
        // Plate appearances equal at-bats here, so these batters have no walks.
        line.pa = line.ab = static_cast<int16_t>(c.ab);
        line.h = static_cast<int16_t>(c.h);
        line.d = static_cast<uint8_t>(c.d);
        line.t = static_cast<uint8_t>(c.t);
        line.hr = static_cast<uint8_t>(c.hr);
        line.rbi = static_cast<int16_t>(c.rbi);
        line.r = static_cast<int16_t>(c.r);
        GAME_FEAT_FACTS f = facts(c.game_type);
        f.lines.push_back({player(1), 0, &line, nullptr});
        post_game_feats(f, true);
        EXPECT_EQ(posted(), c.expected);
    }
    // The club news lines of the last cases' kinds, filled in their order.
    db->free_messages();
    logs.lines.clear();
    BASIC_BATTING_STATS three;
    three.pa = three.ab = 4, three.h = 3, three.hr = 3, three.rbi = 5, three.r = 3;
    // The sender is called directly, past the rules that choose a feat, so the check covers just
    // how the numbers are put into the sentence.
    send_three_homer_game_news(*player(1), *team(1), *team(2), nullptr, three);
    EXPECT_NE(club_lines().find(std::string(player(1)->get_html_link_text().c_str()) +
                                " hits three home runs against the " + opponent_link +
                                ", going 3-4 with 5 RBI and 3 runs scored!"),
              std::string::npos)
        << club_lines();
    BASIC_BATTING_STATS five;
    five.pa = five.ab = 5, five.h = 5, five.rbi = 2, five.r = 1;
    send_five_hit_game_news(*player(1), *team(1), *team(2), nullptr, five);
    EXPECT_NE(club_lines().find("goes 5-5 against the " + opponent_link + ", with 2 RBI and 1 R."), std::string::npos)
        << club_lines();
}

TEST_F(GameFeats, HittingStreaksAreAnnouncedAtTheirMarks) {
    BASIC_BATTING_STATS hit;
    hit.pa = hit.ab = 4, hit.h = 1;
    std::vector<int32_t> announced;
    for (int32_t game = 1; game <= 32; ++game) {
        // The streak is raised before the game is posted, and the false below says so. When game
        // 20 is posted the streak therefore already stands at 20.
        player(1)->update_streak(STREAK_HITTING, 1, true);
        // A streak article left from an earlier game would make every later game look announced.
        db->free_messages();
        GAME_FEAT_FACTS f = facts();
        f.lines.push_back({player(1), 0, &hit, nullptr});
        post_game_feats(f, false);
        if (posted().count(STREAK) != 0) announced.push_back(game);
    }
    // From 20 on the marks are five games apart, and from 30 on every game is announced.
    EXPECT_EQ(announced, (std::vector<int32_t>{20, 25, 30, 31, 32}));

    // With the streak open at 32: before the update a game with a hit or a hitless game without an at-bat ends
    // nothing, one with an at-bat ends it; after the update a hitless game announces nothing.
    BASIC_BATTING_STATS walks;
    // Three walks are three plate appearances but no at-bat, so this game can't end a streak.
    walks.pa = walks.bb = 3;
    BASIC_BATTING_STATS hitless;
    hitless.pa = hitless.ab = 4;
    struct CASE {
        const char* name;
        const BASIC_BATTING_STATS* line;
        bool before_update;
        std::set<int32_t> expected;
    };
    const CASE cases[] = {
        {"a hit, before the update", &hit, true, {}},
        {"a hitless game, after the update", &hitless, false, {}},
        {"walks only, before the update", &walks, true, {}},
        {"a hitless game, before the update", &hitless, true, {STREAK_END}},
    };
    // The streak stays as the loop above left it, since no case updates it; the cases differ in
    // the line and the flag alone.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        db->free_messages();
        GAME_FEAT_FACTS f = facts();
        f.lines.push_back({player(1), 0, c.line, nullptr});
        post_game_feats(f, c.before_update);
        EXPECT_EQ(posted(), c.expected);
    }
}

TEST_F(GameFeats, PlateAppearancesSentence) {
    // A player without plate appearances gives a single blank, not an empty text.
    EXPECT_EQ(describe_game_at_bats(*player(1)), " ");
    auto add = [&](uint8_t result, uint8_t inning, uint8_t rbi) {
        auto* pa = new SHORT_BATTING_STATS();
        pa->result = result;
        pa->inning = inning;
        pa->rbi = rbi;
        pa->opponent_player_id = 2;
        player(1)->live_part().game_work_list.add(pa);
    };
    add(AT_BAT_RESULT_SINGLE, 1, 0);
    add(AT_BAT_RESULT_STRIKEOUT, 3, 0);
    add(AT_BAT_RESULT_HOME_RUN, 6, 1);
    const std::string text = describe_game_at_bats(*player(1));
    // The last part is joined with "and", the others with commas. A homer with one RBI is a solo
    // shot, and just the homer names the pitcher, although all three plate appearances have the
    // same opponent.
    EXPECT_EQ(text, std::string(player(1)->get_link_tag(true).c_str()) + " singled in the 1st, struck out in the 3rd and "
                        "hit a solo-shot off " + player(2)->get_link_tag(true).c_str() + " in the 6th.");
    // The entries were made with new above, so they are deleted here while the list can still
    // reach them, and then the list is emptied.
    for (int32_t i = 0; i < player(1)->live().game_work_list.get_count(); ++i)
        delete player(1)->live().game_work_list.get_as<SHORT_BATTING_STATS>(i);
    player(1)->live_part().game_work_list.clear();
}

TEST_F(GameFeats, CareerMilestones) {
    struct CASE {
        // The total already includes the game. A mark counts if it was passed or met today: 3002
        // with 3 hits today was 2999 before, so 3000 is reached; with 2 hits it was 3000 already,
        // so the answer is 0. A game that adds nothing reaches nothing, even at exactly 2000.
        int32_t type, total, game, expected;
    };
    const std::vector<CASE> cases = {
        {MILESTONE_HITS, 2001, 2, 2000},  {MILESTONE_HITS, 2500, 2, 2500}, {MILESTONE_HITS, 2499, 1, 0},
        {MILESTONE_HITS, 3002, 3, 3000},  {MILESTONE_HITS, 3002, 2, 0},    {MILESTONE_HITS, 1999, 1, 0},
        {MILESTONE_HOME_RUNS, 300, 1, 300}, {MILESTONE_HOME_RUNS, 250, 1, 0},
        {MILESTONE_WINS, 250, 1, 250},    {MILESTONE_WINS, 225, 1, 0},     {MILESTONE_SAVES, 400, 1, 400},
        {MILESTONE_HITS, 2000, 0, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(career_milestone_reached(c.type, c.total, c.game), c.expected) << c.type << " " << c.total;

    BASIC_BATTING_STATS line;
    line.pa = line.ab = 4, line.h = 2;
    send_career_milestone_news(MILESTONE_HITS, *player(1), *team(1), *team(2), nullptr, 2000, &line, nullptr);
    // The subject comes from text 428 and the body from the one after it, 429.
    EXPECT_EQ(subject(0), "C428");
    EXPECT_EQ(body(0).substr(0, 4), "C429");
    EXPECT_EQ(last()->category, MESSAGE_CATEGORY_ACCOMPLISHMENT);
    EXPECT_NE(club_lines().find(std::string(player(1)->get_html_link_text().c_str()) + " gets his 2000th career hit!"),
              std::string::npos);
}

// The games that make no article but a club news line: two homers, four hits, six or more RBI and a
// shutout of seven or more hits; the RBI line only reaches the league's news from eight RBI on.
TEST_F(GameFeats, ClubLinesOfGamesWithoutAnArticle) {
    // Each case names the one line expected, even where several feats fit: two homers win over
    // seven RBI, and four hits over six RBI.
    struct CASE {
        const char* name;
        int32_t game_type;
        bool fill_in;
        int32_t ab, h, hr, rbi, r;
        const char* team_line;  // "" for none
        bool to_league;
    };
    const std::vector<CASE> cases = {
        {"two homers and seven RBI", FEAT_GAME_REGULAR, false, 4, 2, 2, 7, 3,
         " hits 2 home runs against the %ot, going 2-4 with 7 RBI and 3 runs scored.", false},
        {"four hits", FEAT_GAME_PLAYOFF, false, 5, 4, 0, 2, 1, " goes 4-5 against the %ot, with 2 RBI and 1 run scored.",
         false},
        {"four hits and six RBI", FEAT_GAME_REGULAR, false, 5, 4, 1, 6, 1,
         " goes 4-5 against the %ot, with 6 RBI and 1 run scored.", false},
        {"six RBI", FEAT_GAME_REGULAR, false, 4, 3, 1, 6, 2, " drives in 6 runs against the %ot, going 3-4 with 1 HR.",
         false},
        {"eight RBI", FEAT_GAME_REGULAR, false, 4, 2, 0, 8, 1, " drives in 8 runs against the %ot, going 2-4 with 0 HR.",
         true},
        {"two homers in spring", FEAT_GAME_SPRING, false, 4, 2, 2, 7, 3, "", false},
        {"a fill-in's two homers", FEAT_GAME_REGULAR, true, 4, 2, 2, 7, 3, "", false},
    };
    const std::string name = player(1)->get_html_link_text().c_str();
    const std::string opponent = get_html_link(*team(2), true).c_str();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        logs.lines.clear();
        // A fill-in gets no news line for a game that would give a regular player one.
        player(1)->fill_in = c.fill_in ? 1 : 0;
        BASIC_BATTING_STATS line;
        line.pa = line.ab = static_cast<int16_t>(c.ab);
        line.h = static_cast<int16_t>(c.h);
        line.hr = static_cast<uint8_t>(c.hr);
        line.rbi = static_cast<int16_t>(c.rbi);
        line.r = static_cast<int16_t>(c.r);
        GAME_FEAT_FACTS f = facts(c.game_type);
        f.lines.push_back({player(1), 0, &line, nullptr});
        post_game_feats(f, true);
        std::vector<news_test::KEPT_LOGS::LINE> news;
        // The game may log other kinds of lines too, so just the club's and the league's news are
        // kept for the checks.
        for (const auto& kept : logs.lines)
            if (kept.kind == TXT_TEAM_NEWS || kept.kind == TXT_LEAGUE_NEWS) news.push_back(kept);
        // These cases stop here: with no line expected there is no %ot to find, and the replace
        // below would throw.
        if (c.team_line[0] == '\0') {
            EXPECT_TRUE(news.empty()) << club_lines();
            continue;
        }
        std::string expected = name + c.team_line;
        expected.replace(expected.find("%ot"), 3, opponent);
        ASSERT_FALSE(news.empty());
        // The club's line comes first and the league's copy, where there is one, second.
        EXPECT_EQ(news[0].kind, TXT_TEAM_NEWS);
        EXPECT_EQ(news[0].entity_id, 1);
        EXPECT_EQ(news[0].text, expected);
        EXPECT_EQ(news.size(), c.to_league ? 2u : 1u);
    }
    // The last case made player 1 a fill-in; this undoes it.
    player(1)->fill_in = 0;

    // A complete-game shutout of seven hits without 15 strikeouts: the line and 20 morale, no article.
    db->free_messages();
    logs.lines.clear();
    BASIC_PITCHING_STATS pitching;
    pitching.ip = 9, pitching.bf = 36, pitching.ha = 7, pitching.k = 8, pitching.bb = 2;
    const int32_t morale = player(2)->morale_player_performance;
    GAME_FEAT_FACTS f = facts();
    f.winning_pitcher = player(2);
    f.lines.push_back({player(2), 1, nullptr, &pitching});
    post_game_feats(f, true);
    EXPECT_EQ(count(), 0);
    // The 20 is all that this game adds, as morale was read just before it was posted.
    EXPECT_EQ(player(2)->morale_player_performance - morale, 20);
    EXPECT_NE(club_lines().find(std::string(player(2)->get_html_link_text().c_str()) +
                                " pitches a 7-hit shutout against the " + get_html_link(*team(1), true).c_str() +
                                ", with 8 strikeouts and 2 BB allowed."),
              std::string::npos)
        << club_lines();
}

// The club lines of a hitting streak: at 35 games the article and the line, at 31 the article alone; a
// hitless game with an at-bat after 20 or more ends it with the line, the history line and its record.
TEST_F(GameFeats, HittingStreakLinesAndTheEndedStreakRecord) {
    BASIC_BATTING_STATS hit;
    hit.pa = hit.ab = 4, hit.h = 2;
    // Starting at -1, a game that was not reached can't be taken for one that logged nothing.
    int32_t lines_at_31 = -1, lines_at_35 = -1;
    for (int32_t game = 1; game <= 35; ++game) {
        player(1)->update_streak(STREAK_HITTING, 1, true);
        logs.lines.clear();
        GAME_FEAT_FACTS f = facts();
        f.lines.push_back({player(1), 0, &hit, nullptr});
        // Read after the streak update, so the 50 checked below comes from posting the game alone.
        const int32_t morale = player(1)->morale_player_performance;
        post_game_feats(f, false);
        if (game == 31) lines_at_31 = static_cast<int32_t>(logs.lines.size());
        if (game == 35) {
            lines_at_35 = static_cast<int32_t>(logs.lines.size());
            EXPECT_EQ(player(1)->morale_player_performance - morale, 50);
            EXPECT_NE(club_lines().find(" goes 2-4 against the " + std::string(get_html_link(*team(2), true).c_str()) +
                                        ", extending his hitting streak to 35 games!"),
                      std::string::npos)
                << club_lines();
        }
    }
    EXPECT_EQ(lines_at_31, 0);
    EXPECT_EQ(lines_at_35, 2) << "the club's line and the league's";

    BASIC_BATTING_STATS hitless;
    hitless.pa = hitless.ab = 4;
    logs.lines.clear();
    // Counted just before the hitless game, so the check below sees the one record that the ended
    // streak adds.
    const int32_t records = league->count_accomplishments(17);
    GAME_FEAT_FACTS f = facts();
    f.lines.push_back({player(1), 0, &hitless, nullptr});
    // This time the streak is not updated first, so it still stands at 35 and the sentence can
    // name its length.
    post_game_feats(f, true);
    EXPECT_EQ(league->count_accomplishments(17), records + 1);
    const std::string all = club_lines();
    EXPECT_NE(all.find(std::string(player(1)->get_html_link_text().c_str()) + " goes 0-4 against the " +
                       get_html_link(*team(2), true).c_str() + ", ending his hitting streak at 35 games."),
              std::string::npos)
        << all;
    bool history = false;
    for (const auto& kept : logs.lines)
        history |= kept.kind == TXT_PLAYER_HISTORY && kept.entity_id == player(1)->id &&
                   kept.text.rfind("Goes 0-4 against the ", 0) == 0 &&
                   kept.text.find("ending his hitting streak at 35 games.") != std::string::npos;
    EXPECT_TRUE(history) << all;
}

// Milestones of a regular-season game, from the career total after the game: the record of the milestone
// reached (rounded down to its step), the article for hits, home runs, wins and saves only, and the record
// of a 15-strikeout game.
TEST_F(GameFeats, MilestonesAreRecordedFromTheCareerTotals) {
    // Fills in the season, team and split that batting and pitching lines have in common, and
    // returns the line so that its totals can be set. The line parameter is auto so that one
    // helper serves both types.
    auto add_season = [](PLAYER& p, auto* line) {
        line->year = 2031;
        line->team_id = p.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        return line;
    };
    // 2,498 hits and 999 RBI before; four hits and three RBI today.
    BASIC_BATTING_STATS* career = add_season(*player(1), new BASIC_BATTING_STATS());
    // The totals already contain today's game: 2502 less 4 hits is 2498, below 2500, and 1002 less
    // 3 RBI is 999, below 1000. The 900 runs, 899 before, meet no milestone.
    career->h = 2502;
    career->rbi = 1002;
    career->r = 900;
    player(1)->lists_part().season_batting_lines.add(career);
    BASIC_BATTING_STATS game;
    game.pa = game.ab = 5, game.h = 4, game.rbi = 3, game.r = 1;
    // 2,990 strikeouts before; 16 today, winning in relief.
    BASIC_PITCHING_STATS* arm = add_season(*player(2), new BASIC_PITCHING_STATS());
    // 3006 less today's 16 strikeouts is 2990, so 3000 is passed in this game.
    arm->k = 3006;
    player(2)->lists_part().season_pitching_lines.add(arm);
    BASIC_PITCHING_STATS pitching;
    pitching.ip = 8, pitching.ipf = 1, pitching.bf = 30, pitching.k = 16, pitching.bb = 3, pitching.ha = 4,
    pitching.r = 2;

    // The counts are taken before both games, so a gain of one in the end means that just one of
    // the two was recorded.
    const int32_t hits = league->count_accomplishments(MILESTONE_HITS);
    const int32_t rbi = league->count_accomplishments(MILESTONE_RBI);
    const int32_t runs = league->count_accomplishments(MILESTONE_RUNS);
    const int32_t strikeouts = league->count_accomplishments(MILESTONE_STRIKEOUTS);
    const int32_t big_games = league->count_accomplishments(3);
    // The playoff game comes first and must leave no record of these types. The messages are
    // cleared for each game, so the articles checked afterwards are those of the regular-season
    // game.
    for (int32_t type : {FEAT_GAME_PLAYOFF, FEAT_GAME_REGULAR}) {
        db->free_messages();
        GAME_FEAT_FACTS f = facts(type);
        // Two pitchers used means no complete game, which leaves the strikeouts as the one
        // pitching feat.
        f.pitchers_used[1] = 2;
        f.winning_pitcher = player(2);
        f.lines.push_back({player(1), 0, &game, nullptr});
        f.lines.push_back({player(2), 1, nullptr, &pitching});
        post_game_feats(f, true);
    }
    EXPECT_EQ(posted(), (std::set<int32_t>{STRIKEOUTS, 428})) << "the hits article; none for RBI or strikeouts";
    EXPECT_EQ(league->count_accomplishments(MILESTONE_HITS), hits + 1);
    EXPECT_EQ(league->count_accomplishments(MILESTONE_RBI), rbi + 1);
    EXPECT_EQ(league->count_accomplishments(MILESTONE_RUNS), runs) << "900 runs";
    EXPECT_EQ(league->count_accomplishments(MILESTONE_STRIKEOUTS), strikeouts + 1);
    ASSERT_EQ(league->count_accomplishments(3), big_games + 1);
    const LEAGUE_ACCOMPLISHMENT* hit_record = nullptr;
    const LEAGUE_ACCOMPLISHMENT* strikeout_game = nullptr;
    // No early exit: if there are several records of a type, the last in the list is kept, which
    // is the one to check if new records are added at the end.
    for (int32_t i = 0; i < league->accomplishments.get_count(); ++i) {
        const auto* record = league->accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(i);
        if (record->type == MILESTONE_HITS) hit_record = record;
        if (record->type == 3) strikeout_game = record;
    }
    ASSERT_NE(hit_record, nullptr);
    // The record holds the mark, 2500, not the total of 2502.
    EXPECT_EQ(hit_record->values[0], 2500);
    EXPECT_EQ(hit_record->player_id, player(1)->id);
    ASSERT_NE(strikeout_game, nullptr);
    // The first three values are the 8 full innings, the 3 walks and the 16 strikeouts. The five
    // are copied into a vector so that one check compares them together.
    EXPECT_EQ(std::vector<int32_t>(strikeout_game->values, strikeout_game->values + 5),
              (std::vector<int32_t>{8, 3, 16, 1, 1}));
}

TEST_F(GameFeats, AnEmptyRecapIsNotPosted) {
    // A recap needs both a headline and a text; with either one empty the answer is null and
    // nothing is added to the messages.
    EXPECT_EQ(send_game_recap_news(league, *team(1), ZIRK_STRING(""), ZIRK_STRING("text")), nullptr);
    EXPECT_EQ(send_game_recap_news(league, *team(1), ZIRK_STRING("Headline"), ZIRK_STRING("")), nullptr);
    EXPECT_EQ(count(), 0);
    MAIL_MESSAGE* posted_recap = send_game_recap_news(league, *team(1), ZIRK_STRING("Headline"), ZIRK_STRING("text"));
    ASSERT_NE(posted_recap, nullptr);
    // The pointer returned is the posted message itself, so a caller can go on working with it.
    EXPECT_EQ(posted_recap, last());
}

}  // namespace
