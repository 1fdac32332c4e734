// The projections import: the running, fielding and batting-potential rules as tables of cases, and the
// whole import over four small files naming players of a generated world (by name, by historical id, one
// line naming nobody, a comment line, a line longer than the line buffer), with bad input refused before
// any player changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database/database.h"
#include "developer_tools_world.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/world.h"
#include "reports/exchange/projections_import.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

using developer_tools_test::tools_world;

// A comma-separated line of the given number of fields, the fields named set, the others empty.
std::string csv_line(int32_t fields, const std::map<int32_t, std::string>& values) {
    std::string line;
    for (int32_t i = 0; i < fields; ++i) {
        if (i > 0) line += ",";
        if (const auto found = values.find(i); found != values.end()) line += found->second;
    }
    return line;
}

// The line with one of its fields replaced.
std::string with_field(const std::string& line, size_t column, const std::string& value) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma = line.find(',');; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    fields.at(column) = value;
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i > 0 ? "," : "") + fields[i];
    return out;
}

void add_fielding_line(PLAYER& player, int32_t year, int32_t position, int32_t games, int32_t chances = 0,
                       int32_t assists = 0) {
    auto* line = new BASIC_FIELDING_STATS;
    line->year = static_cast<int16_t>(year);
    line->team_id = 1;
    line->league_id = 1;
    line->level_id = 1;
    line->position = static_cast<int16_t>(position);
    line->g = static_cast<int16_t>(games);
    line->tc = static_cast<int16_t>(chances);
    line->a = static_cast<int16_t>(assists);
    player.lists_part().season_fielding_lines.add(line);
}

TEST(DeveloperToolsProjections, RunningRatingsFollowTheSpeedAndStealingBands) {
    zirk_srand(5);
    // g (steal attempts per 140 times on first) -> the speed band's base and its draw.
    const struct {
        int32_t g;
        int32_t base;
        int32_t draw;
    } speeds[] = {{0, 5, 5},     {1, 5, 5},     {2, 10, 10},   {11, 60, 10},
                  {35, 165, 10}, {44, 175, 10}, {79, 220, 10}, {80, 230, 10}};
    for (const auto& c : speeds) {
        for (int32_t round = 0; round < 20; ++round) {
            const int32_t speed = projected_speed(c.g);
            EXPECT_GT(speed, c.base) << "g " << c.g;
            EXPECT_LE(speed, c.base + c.draw) << "g " << c.g;
        }
    }
    const struct {
        int32_t g;
        double share;
        int32_t stealing;
    } steals[] = {{0, 0.0, 11},    {3, 0.5, 21},   {4, 0.5, 115},  {14, 1.0, 170}, {15, 1.0, 183},
                  {35, 0.75, 165}, {59, 1.0, 220}, {60, 0.9, 225}, {100, 1.0, 230}};
    for (const auto& c : steals)
        EXPECT_EQ(projected_stealing(c.g, c.share), c.stealing) << "g " << c.g << " share " << c.share;
}

TEST(DeveloperToolsProjections, YoungBattersPotentialIsRaisedByAgeAndLimited) {
    BATTING_RATINGS overall;
    overall.contact = 120;
    overall.babip = 100;
    overall.strikeouts = 80;
    overall.power = 200;
    overall.gap = 100;
    overall.eye = 200;
    overall.hp = 80;
    const struct {
        int32_t age;
        BATTING_RATINGS potential;
        BATTING_RATINGS expected;
    } cases[] = {
        // Age 27: the overall ratings themselves.
        {27, {10, 10, 10, 10, 10, 10, 10}, overall},
        // Age 20, every potential below: contact and hit by pitch stay; eye 200 x 1.28 = 256 is limited to
        // 255;
        // power (16-bit) 200 x 1.245 = 249.
        {20, {10, 10, 150, 10, 11, 10, 10}, {10, 114, 255, 94, 11, 107, 249}},
        // A potential at or above the overall rating stays.
        {25, {10, 150, 210, 50, 11, 50, 400}, {10, 150, 210, 84, 11, 102, 400}},
    };
    for (const auto& c : cases) {
        BATTING_RATINGS potential = c.potential;
        raise_projected_batting_potential(potential, overall, c.age);
        EXPECT_EQ(potential, c.expected)
            << "age " << c.age << ": gap " << int(potential.gap) << " eye " << int(potential.eye) << " k "
            << int(potential.strikeouts) << " babip " << int(potential.babip) << " power " << potential.power;
    }
}

TEST(DeveloperToolsProjections, FieldingRatingsAndExperienceComeFromTheLastSeasonsLines) {
    struct CASE {
        const char* name;
        int32_t position;                         // before
        std::vector<std::vector<int32_t>> lines;  // year, position, games, chances, assists
        int32_t score;
        int32_t main;                            // after
        std::map<int32_t, int32_t> experience;   // the positions' experience (all others 0)
        std::map<const char*, int32_t> ratings;  // fielding ratings checked
    };
    const CASE cases[] = {
        {"shortstop with some second base, score 0 (level 6)",
         4,
         {{2009, 6, 150}, {2009, 4, 20}, {2008, 3, 100}},
         0,
         6,
         {{6, 200}, {4, 78}},
         {{"infield range", 130}, {"infield error", 142}, {"infield arm", 136}, {"turn double play", 136}}},
        {"score 13 is level 12", 6, {{2009, 6, 100}}, 13, 6, {{6, 200}}, {{"infield range", 190}}},
        {"score -3 is level 5", 6, {{2009, 6, 100}}, -3, 6, {{6, 200}}, {{"infield range", 120}}},
        {"score -20 is level 1", 6, {{2009, 6, 100}}, -20, 6, {{6, 200}}, {{"infield range", 80}}},
        {"catcher", 2, {{2009, 2, 100}}, 0, 2, {{2, 200}}, {{"catcher ability", 117}, {"catcher arm", 117}}},
        {"even outfield: centre field, level at most 6",
         7,
         {{2009, 7, 15}, {2009, 8, 15}, {2009, 9, 15}},
         13,
         8,
         {{7, 200}, {8, 200}, {9, 200}},
         {{"outfield range", 144}, {"outfield error", 112}}},
        {"outfield arm from assists", 8, {{2009, 8, 80, 120, 12}}, 0, 8, {{8, 200}}, {{"outfield arm", 175}}},
        {"a pitcher keeps his position",
         1,
         {{2009, 1, 30}, {2009, 7, 10}},
         0,
         1,
         {{1, 200}, {7, 167}},
         {{"infield range", 46}, {"infield arm", 66}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        player.position = static_cast<uint8_t>(c.position);
        for (const auto& l : c.lines)
            add_fielding_line(player, l[0], l[1], l[2], l.size() > 3 ? l[3] : 0, l.size() > 4 ? l[4] : 0);
        derive_fielding_ratings(player, c.score);
        EXPECT_EQ(player.position, c.main);
        for (int32_t position = 0; position < 10; ++position) {
            const auto found = c.experience.find(position);
            EXPECT_EQ(player.ratings.fielding_experience[position],
                      found != c.experience.end() ? found->second : 0)
                << "position " << position;
        }
        const FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
        const std::map<std::string, int32_t> actual = {
            {"infield range", f.infield_range},     {"infield error", f.infield_error},
            {"infield arm", f.infield_arm},         {"turn double play", f.turn_doubleplay},
            {"catcher ability", f.catcher_ability}, {"catcher arm", f.catcher_arm},
            {"outfield range", f.outfield_range},   {"outfield error", f.outfield_error},
            {"outfield arm", f.outfield_arm}};
        for (const auto& [rating, value] : c.ratings) EXPECT_EQ(actual.at(rating), value) << rating;
    }
    // Without a line of the last season nothing changes.
    PLAYER player;
    player.position = 5;
    player.ratings.true_ratings.fielding_ratings.infield_range = 77;
    player.ratings.fielding_experience[5] = 150;
    add_fielding_line(player, 2008, 6, 150);
    derive_fielding_ratings(player, 5);
    EXPECT_EQ(player.position, 5);
    EXPECT_EQ(player.ratings.true_ratings.fielding_ratings.infield_range, 77);
    EXPECT_EQ(player.ratings.fielding_experience[5], 150);
    EXPECT_EQ(player.ratings.fielding_experience[6], 0);
}

// --- The whole import over files in the world's "stats" folder ---------------------------------------------

// What the import may change of every player, as one text.
std::string players_state(DATABASE& database) {
    std::ostringstream s;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* p = database.players.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        const RATING_SET& r = p->ratings.true_ratings;
        s << p->projection_id << ' ' << int(p->position) << ' ' << int(p->role) << ' '
          << int(r.running_ratings.speed) << ' ' << int(r.running_ratings.stealing) << ' '
          << int(r.fielding_ratings.infield_range) << ' ' << int(r.batting_ratings_overall.contact) << ' '
          << r.batting_ratings_overall.power << ' ' << int(r.pitching_ratings_overall.stuff) << ' '
          << int(r.pitching_ratings_misc.stamina) << '\n';
    }
    return s.str();
}

class DeveloperToolsProjectionsImport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tools_world().ready());
        stats_ = tools_world().folder() + "/custom/stats";
        std::filesystem::create_directories(stats_);
        // Two batters, a starter and a reliever of the world, each with a name no one else bears.
        std::map<std::string, int32_t> names;
        for (int32_t i = 0; i < database.players.get_count(); ++i)
            if (const auto* p = database.players.get_as<PLAYER>(i); p != nullptr && p->deleted == 0)
                ++names[p->get_full_name(false).c_str()];
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            auto* p = database.players.get_as<PLAYER>(i);
            if (p == nullptr || p->deleted != 0 || names[p->get_full_name(false).c_str()] != 1 ||
                p->team_id == 0)
                continue;
            PLAYER*& slot = p->position == 1 ? (starter == nullptr    ? starter
                                                : reliever == nullptr ? reliever
                                                                      : idle)
                                             : (slugger == nullptr ? slugger
                                                : by_id == nullptr ? by_id
                                                                   : spare);
            if (slot == nullptr) slot = p;
        }
        ASSERT_TRUE(slugger && by_id && spare && starter && reliever && idle);
        by_id->historical_id.assign("smithjo01");
    }
    void TearDown() override { std::filesystem::remove_all(stats_); }

    static std::string first(const PLAYER* p) { return p->get_first_name().c_str(); }
    static std::string last(const PLAYER* p) { return p->get_last_name().c_str(); }

    // A batting line of 57 fields: the name, the projection and the projection id.
    static std::string batting(const std::string& last_name, const std::string& first_name, int32_t ab,
                               int32_t hits, int32_t doubles, int32_t triples, int32_t hr, int32_t sb,
                               int32_t cs, int32_t bb, const std::string& historical_id,
                               int32_t projection_id) {
        return csv_line(57, {{0, last_name},
                             {1, first_name},
                             {15, std::to_string(ab + bb + 4)},
                             {16, std::to_string(ab)},
                             {18, std::to_string(hits)},
                             {19, std::to_string(doubles)},
                             {20, std::to_string(triples)},
                             {21, std::to_string(hr)},
                             {23, std::to_string(sb)},
                             {24, std::to_string(cs)},
                             {25, std::to_string(bb)},
                             {26, "90"},
                             {27, "0"},
                             {28, "4"},
                             {55, historical_id},
                             {56, std::to_string(projection_id)}});
    }
    // (A pitcher who faces nobody allows nothing.)
    static std::string pitching(const PLAYER* p, const std::string& role, int32_t faced, int32_t strikeouts,
                                int32_t projection_id) {
        const auto allowed = [faced](const char* count) { return faced > 0 ? std::string(count) : std::string("0"); };
        return csv_line(68, {{0, last(p)},
                             {1, first(p)},
                             {7, role},
                             {18, std::to_string(faced)},
                             {19, allowed("15")},
                             {20, allowed("50")},
                             {21, allowed("5")},
                             {22, std::to_string(strikeouts)},
                             {26, allowed("4")},
                             {27, allowed("5")},
                             {28, allowed("1")},
                             {67, std::to_string(projection_id)}});
    }

    struct FILES {
        std::vector<std::string> pitching, pitching_second, batting, batting_second;
    };
    FILES good_files() const {
        FILES f;
        f.batting = {
            "/ last, first, ... a comment line",
            batting(last(slugger), first(slugger), 550, 160, 30, 2, 40, 45, 5, 60, "", 101),
            // Named by the historical id, whatever the name says.
            batting("Nobody", "Named", 500, 120, 20, 1, 2, 2, 1, 40, "smithjo01", 102),
            batting("Unknown", "Player", 500, 120, 20, 1, 2, 2, 1, 40, "nobody99", 103),
        };
        // A line longer than the line buffer: the player it names is read from its first 4095 characters, the
        // rest reads as a line of its own that names no one.
        std::string long_line = batting(last(spare), first(spare), 400, 100, 20, 5, 10, 10, 2, 30, "", 104);
        long_line += "," + std::string(5000, 'x');
        f.batting.push_back(long_line);
        f.batting_second = {
            csv_line(26, {{6, "50"}, {8, "15"}, {13, "3"}, {15, "5"}, {24, "101"}, {25, "4"}})};
        f.pitching = {pitching(starter, "SP", 800, 150, 201), pitching(reliever, "sp", 300, 70, 202),
                      pitching(idle, "SP", 0, 0, 203)};
        f.pitching_second = {
            csv_line(11, {{1, "201"}, {4, "100"}, {7, "2"}, {8, "5"}, {9, "20"}, {10, "1"}})};
        return f;
    }
    void write(const FILES& f, const char* skipped = nullptr) const {
        const std::pair<const char*, const std::vector<std::string>*> files[] = {
            {"pitching2010.csv", &f.pitching},
            {"pitching2010chone.csv", &f.pitching_second},
            {"batting2010.csv", &f.batting},
            {"batting2010chone.csv", &f.batting_second}};
        for (const auto& [name, lines] : files) {
            std::filesystem::remove(stats_ + "/" + name);
            if (skipped != nullptr && std::string(skipped) == name) continue;
            std::string text;
            for (const std::string& line : *lines) text += line + "\r\n";
            ASSERT_TRUE(test_support::write_file(stats_ + "/" + name, text));
        }
    }

    DATABASE& database = *tools_world().database;
    std::string stats_;
    PLAYER* slugger = nullptr;
    PLAYER* by_id = nullptr;
    PLAYER* spare = nullptr;
    PLAYER* starter = nullptr;
    PLAYER* reliever = nullptr;
    PLAYER* idle = nullptr;
};

TEST_F(DeveloperToolsProjectionsImport, MatchedPlayersTakeTheirProjectedRatings) {
    write(good_files());
    add_fielding_line(*slugger, 2009, 6, 150);
    add_fielding_line(*slugger, 2009, 4, 20);
    starter->ratings.true_ratings.pitching_ratings_misc.stamina = 40;
    const PITCHING_RATINGS idle_pitching = idle->ratings.true_ratings.pitching_ratings_overall;
    const auto idle_pitches = idle->ratings.true_ratings.pitching_ratings_pitches;
    const size_t dialogs = tools_world().ui.dialogs.size();
    // The projection states no stuff split ratio, nor a batter's pitching: those ratios stay his own.
    const double slugger_stuff_ratio = slugger->ratings.split_ratios.stuff;
    const double starter_stuff_ratio = starter->ratings.split_ratios.stuff;
    const double slugger_control_ratio = slugger->ratings.split_ratios.control;
    const double slugger_movement_ratio = slugger->ratings.split_ratios.movement;
    zirk_srand(3);
    std::string why;
    ASSERT_TRUE(import_projections(database, &why)) << why;

    const std::vector<std::string> shown(
        tools_world().ui.dialogs.begin() + static_cast<std::ptrdiff_t>(dialogs),
        tools_world().ui.dialogs.end());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Please wait...|Reading Pitching|0", "Please wait...|Reading Pitching Chone|0",
                         "Please wait...|Reading Batting|0", "Please wait...|Reading Batting Chone|0"}));
    EXPECT_EQ(slugger->projection_id, 101);
    EXPECT_EQ(by_id->projection_id, 102);
    EXPECT_EQ(spare->projection_id, 104) << "the long line's player is read from the line's start";
    // The slugger's 2009 fielding makes him a shortstop with second-base experience; his second line's score
    // 4 is level 8.
    EXPECT_EQ(slugger->position, 6);
    EXPECT_EQ(slugger->ratings.fielding_experience[4], 78);
    EXPECT_EQ(slugger->ratings.true_ratings.fielding_ratings.infield_range, 150);
    // 45 + 3 steals and 5 caught, 40 steals and more raised to 52 and 6; 65 walks + 175 hits + 4 hit by pitch
    // - 72 extra-base hits = 172 times on first: g = trunc(58 / 172 x 140) = 47, stealing round(52 / 58 x
    // 220).
    EXPECT_EQ(slugger->ratings.true_ratings.running_ratings.stealing, 197);
    EXPECT_GT(slugger->ratings.true_ratings.batting_ratings_overall.power,
              by_id->ratings.true_ratings.batting_ratings_overall.power)
        << "forty home runs hit harder than two";
    EXPECT_EQ(slugger->ratings.split_ratios.stuff, slugger_stuff_ratio);
    EXPECT_EQ(starter->ratings.split_ratios.stuff, starter_stuff_ratio);
    EXPECT_EQ(slugger->ratings.split_ratios.control, slugger_control_ratio);
    EXPECT_EQ(slugger->ratings.split_ratios.movement, slugger_movement_ratio);
    EXPECT_EQ(starter->role, 11);
    EXPECT_EQ(reliever->role, 12) << "only the exact text SP makes a starter";
    // Control from the walks per 550 at-bats (the park leaves walks alone), give or take the rounding of his
    // splits. The starter: 800 + 100 faced, 45 + 5 walks, 5 + 1 hit: 844 at-bats, round(50 x 550 / 844) = 33
    // walks, control round(100 - 23 x 2.5) + 100. The reliever: 250 at-bats, 99 walks, control 100 - 49.
    const struct {
        const PLAYER* pitcher;
        int32_t control;
    } controls[] = {{starter, 143}, {reliever, 51}};
    for (const auto& c : controls)
        EXPECT_NEAR(c.pitcher->ratings.true_ratings.pitching_ratings_overall.control, c.control, 1)
            << "role " << int(c.pitcher->role);
    EXPECT_GT(starter->ratings.true_ratings.pitching_ratings_misc.stamina, 110);
    EXPECT_LE(starter->ratings.true_ratings.pitching_ratings_misc.stamina, 120);
    EXPECT_EQ(starter->projection_id, 201);
    // No batters faced: only the role and the projection id.
    EXPECT_EQ(idle->projection_id, 203);
    EXPECT_EQ(idle->role, 11);
    EXPECT_EQ(idle->ratings.true_ratings.pitching_ratings_overall, idle_pitching);
    EXPECT_TRUE(idle->ratings.true_ratings.pitching_ratings_pitches == idle_pitches);
}

// The running ratings a batting line gives, through the whole import: the triples move the speed band's draw
// by at most 50 up and 25 down, a pitcher who hardly runs has the slowest band, and a line without at-bats
// leaves the batting ratings as they were.
TEST_F(DeveloperToolsProjectionsImport, TheRunningOfABattingLineGivesSpeedAndStealing) {
    // at-bats, hits, doubles, triples, home runs, walks, steals, caught (strikeouts 20, hit by pitch 4).
    const auto line = [](const PLAYER* p, int32_t ab, int32_t h, int32_t d, int32_t t, int32_t hr, int32_t bb,
                         int32_t sb, int32_t cs) {
        return csv_line(57, {{0, last(p)},
                             {1, first(p)},
                             {15, std::to_string(ab + bb + 4)},
                             {16, std::to_string(ab)},
                             {18, std::to_string(h)},
                             {19, std::to_string(d)},
                             {20, std::to_string(t)},
                             {21, std::to_string(hr)},
                             {23, std::to_string(sb)},
                             {24, std::to_string(cs)},
                             {25, std::to_string(bb)},
                             {26, ab > 0 ? "20" : "0"},
                             {28, "4"},
                             {56, "0"}});
    };
    const struct {
        const char* name;
        PLAYER* player;
        std::string line;
        int32_t lowest_speed;
        int32_t highest_speed;
        int32_t stealing;
    } cases[] = {
        // 134 times on first, 16 attempts: g 16, speed 100 + R(10); 900 x 10 / 40 - speed is above 50: +50;
        // stealing trunc((0.75 + 0.67) x 110).
        {"many triples", slugger, line(slugger, 500, 130, 30, 10, 10, 50, 12, 4), 151, 160, 156},
        // 133 times on first, 29 attempts: g 30, speed 145 + R(10); 900 / 41 - speed is below -50: -25;
        // stealing round(20 / 29 x 220).
        {"few triples", by_id, line(by_id, 500, 130, 40, 1, 10, 50, 20, 9), 121, 130, 152},
        // A pitcher with 3 steals: g 0, his share of 1 counts as 0.5: speed 5 + R(5), trunc(1.05 x 20).
        {"a pitcher who hardly runs", starter, line(starter, 50, 10, 0, 0, 0, 3, 3, 0), 6, 10, 21},
        // No at-bats: g 0 and share 0.
        {"no at-bats", spare, line(spare, 0, 0, 0, 0, 0, 5, 0, 0), 6, 10, 11},
    };
    FILES files;
    for (const auto& c : cases) files.batting.push_back(c.line);
    write(files);
    const BATTING_RATINGS spare_batting = spare->ratings.true_ratings.batting_ratings_overall;
    zirk_srand(11);
    std::string why;
    ASSERT_TRUE(import_projections(database, &why)) << why;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RUNNING_RATINGS& running = c.player->ratings.true_ratings.running_ratings;
        EXPECT_GE(int32_t{running.speed}, c.lowest_speed);
        EXPECT_LE(int32_t{running.speed}, c.highest_speed);
        EXPECT_EQ(int32_t{running.stealing}, c.stealing);
    }
    EXPECT_EQ(spare->ratings.true_ratings.batting_ratings_overall, spare_batting);
}

// A pitcher's batting comes from his own line of the last season alone from 100 at-bats on; below that his
// line is filled up with the league's (to 20 at-bats below 10 of his own): only then does the league's line
// move his batting ratings.
TEST_F(DeveloperToolsProjectionsImport, APitchersBattingTakesTheLeaguesLineOnlyBelow100AtBats) {
    write(good_files());
    LEAGUE& first = *database.world->leagues.get_as<LEAGUE>(0);
    const auto season = [&](PLAYER& p, int16_t ab, int16_t h, int16_t bb, int16_t k) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2009;
        line->league_id = first.league_id;
        line->team_id = p.team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->ab = ab;
        line->h = h;
        line->bb = bb;
        line->k = k;
        line->pa = static_cast<int16_t>(ab + bb);
        p.lists_part().season_batting_lines.add(line);
    };
    season(*starter, 120, 20, 5, 50);
    season(*reliever, 8, 1, 0, 5);
    int32_t* const totals[] = {&first.league_totals_ab, &first.league_totals_h,  &first.league_totals_d,
                               &first.league_totals_t,  &first.league_totals_hr, &first.league_totals_bb,
                               &first.league_totals_hp, &first.league_totals_k};
    std::vector<int32_t> kept;
    for (const int32_t* total : totals) kept.push_back(*total);
    first.league_totals_ab = 5500;
    first.league_totals_h = 1400;
    first.league_totals_d = 280;
    first.league_totals_t = 30;
    first.league_totals_hr = 150;
    first.league_totals_hp = 50;
    first.league_totals_k = 1000;
    // The eye each pitcher's batting gets with the league's walks.
    const auto eyes = [&](int32_t league_walks) {
        first.league_totals_bb = league_walks;
        zirk_srand(3);
        std::string why;
        EXPECT_TRUE(import_projections(database, &why)) << why;
        return std::pair<int32_t, int32_t>{starter->ratings.true_ratings.batting_ratings_overall.eye,
                                           reliever->ratings.true_ratings.batting_ratings_overall.eye};
    };
    const auto few = eyes(200);
    const auto many = eyes(1500);
    EXPECT_NEAR(many.first, few.first, 1) << "120 at-bats: his own line alone";
    EXPECT_GT(many.second, few.second + 10) << "8 at-bats: filled up to 20 with the league's";
    for (PLAYER* p : {starter, reliever}) {
        PTRARRAY& lines = p->lists_part().season_batting_lines;
        lines.remove_at(lines.get_count() - 1);
    }
    for (size_t i = 0; i < std::size(totals); ++i) *totals[i] = kept[i];
}

TEST_F(DeveloperToolsProjectionsImport, BadInputIsRefusedAndChangesNoPlayer) {
    const std::string slugger_line =
        batting(last(slugger), first(slugger), 550, 160, 30, 2, 40, 45, 5, 60, "", 101);
    const struct {
        const char* name;
        const char* missing_file;
        std::string slugger_line;  // what replaces the slugger's batting line
        std::string why;
    } cases[] = {
        {"a missing second batting file", "batting2010chone.csv", slugger_line,
         "The file batting2010chone.csv cannot be read"},
        {"a short line of a named player", nullptr, last(slugger) + "," + first(slugger) + ",1,2,3",
         "batting2010.csv, line 2: the line has 5 columns, the import reads 57."},
        {"text in a number column", nullptr, with_field(slugger_line, 18, "many"),
         "batting2010.csv, line 2: column 19 (\"many\") is no number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FILES files = good_files();
        files.batting[1] = c.slugger_line;
        write(files, c.missing_file);
        const std::string before = players_state(database);
        std::string why;
        EXPECT_FALSE(import_projections(database, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(players_state(database), before);
    }
}

}  // namespace

namespace {

class BadInputProjectionsImport : public DeveloperToolsProjectionsImport {};

// A figure outside a season of one player, or figures of a line that contradict each other, refuse the
// files by line and column before any player changes.
TEST_F(BadInputProjectionsImport, AFigureNoSeasonHoldsIsRefusedByLineAndColumn) {
    const struct {
        const char* file;  // the file whose first used line takes the edit
        size_t column;     // 0-based
        const char* text;
        const char* why;
    } cases[] = {
        {"batting2010.csv", 16, "-5", "batting2010.csv, line 2: column 17 (at-bats, \"-5\") is not a figure from 0 to 1000."},
        {"batting2010.csv", 26, "2147483647",
         "batting2010.csv, line 2: column 27 (strikeouts, \"2147483647\") is not a figure from 0 to 1000."},
        {"batting2010.csv", 26, "1000",
         "batting2010.csv, line 2: the strikeouts (1000) are more than the at-bats less the hits (390)."},
        {"batting2010.csv", 18, "600", "batting2010.csv, line 2: the hits (600) are more than the at-bats (550)."},
        // A count is whole: a fraction is named as such, not read as its whole part.
        {"batting2010.csv", 16, "160.5", "batting2010.csv, line 2: column 17 (at-bats, \"160.5\") is not a whole number."},
        {"batting2010chone.csv", 25, "2147483647",
         "batting2010chone.csv, line 1: column 26 (fielding score, \"2147483647\") is not a figure from -100 to 100."},
        {"pitching2010.csv", 19, "900",
         "pitching2010.csv, line 1: the home runs, walks, strikeouts and hit batsmen (1105) are more than the batters "
         "faced (800)."},
        {"pitching2010chone.csv", 4, "-1",
         "pitching2010chone.csv, line 1: column 5 (batters faced, \"-1\") is not a figure from 0 to 1500."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FILES files = good_files();
        std::vector<std::string>& lines = std::string(c.file) == "batting2010.csv"         ? files.batting
                                          : std::string(c.file) == "batting2010chone.csv"  ? files.batting_second
                                          : std::string(c.file) == "pitching2010.csv"      ? files.pitching
                                                                                           : files.pitching_second;
        std::string& line = lines[std::string(c.file) == "batting2010.csv" ? 1 : 0];
        line = with_field(line, c.column, c.text);
        write(files);
        const std::string before = players_state(database);
        std::string why;
        EXPECT_FALSE(import_projections(database, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(players_state(database), before);
    }
}

}  // namespace
