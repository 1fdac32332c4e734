// Tests of the historical player import: each player row becomes a player with his real lines, awards and
// club of the season.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "development/ratings_from_stats.h"
#include "historical_world.h"
#include "memory_device.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"

namespace {

using historical_test::HISTORICAL_WORLD;
namespace fs = std::filesystem;

PLAYER* player_of(const HISTORICAL_IMPORTER& importer, const char* id) {
    for (PLAYER* player : importer.created_players())
        if (std::string(player->historical_id.c_str()) == id) return player;
    return nullptr;
}

std::vector<int32_t> years_of_batting(const PTRARRAY& lines) {
    std::vector<int32_t> years;
    for (int32_t i = 0; i < lines.get_count(); ++i) years.push_back(lines.get_as<BASIC_BATTING_STATS>(i)->year);
    return years;
}

class HistoricalPlayers : public HISTORICAL_WORLD {
protected:
    std::string folder_with(const std::string& batting, const std::string& extra_master = "") {
        const std::string folder = aliases.temp.file("stats");
        copy_fixture("databank", folder);
        std::string text = test_support::read_file(folder + "/Batting.csv") + batting;
        EXPECT_TRUE(test_support::write_file(folder + "/Batting.csv", text));
        if (!extra_master.empty()) {
            text = test_support::read_file(folder + "/Master.csv") + extra_master;
            EXPECT_TRUE(test_support::write_file(folder + "/Master.csv", text));
        }
        use_folder(folder);
        return folder;
    }
};

TEST_F(HistoricalPlayers, PlayersOfTheSeasonJoinTheirClubsWithTheirRealLines) {
    use_folder(historical_test::fixture_folder("positional"));
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    ASSERT_EQ(importer.created_players().size(), 4u);

    PLAYER* ruth = player_of(importer, "ruthba01");
    ASSERT_NE(ruth, nullptr);
    EXPECT_STREQ(ruth->get_first_name().c_str(), "Babe");
    EXPECT_STREQ(ruth->get_last_name().c_str(), "Ruth");
    EXPECT_EQ(ruth->date_of_birth.year, 1895);
    EXPECT_EQ(ruth->date_of_birth.month, 2);
    EXPECT_EQ(ruth->date_of_birth.day, 6);
    EXPECT_EQ(ruth->age, 31);
    EXPECT_EQ(ruth->height, 188);  // 74 inches
    EXPECT_EQ(ruth->weight, 215);
    EXPECT_EQ(ruth->bats, 2);
    EXPECT_EQ(ruth->throws, 2);
    EXPECT_EQ(ruth->nation_id, 1);
    EXPECT_STREQ(ruth->club().historical_team_id.c_str(), "NYA");
    const TEAM* yankees = database->get_team(ruth->team_id);
    ASSERT_NE(yankees, nullptr);
    EXPECT_STREQ(yankees->historical_id.c_str(), "NYA");
    EXPECT_EQ(ruth->free_agent, 0);
    // Career lines end before the season; the real ones keep it.
    EXPECT_EQ(years_of_batting(ruth->lists().season_batting_lines), (std::vector<int32_t>{1926}));
    EXPECT_EQ(years_of_batting(ruth->lists().real_batting_lines), (std::vector<int32_t>{1926, 1927}));
    const auto* season = ruth->lists().real_batting_lines.get_as<BASIC_BATTING_STATS>(1);
    EXPECT_EQ(season->hr, 60);
    EXPECT_EQ(season->team_id, yankees->team_id);
    EXPECT_EQ(season->pa, 540 + 137 + 14);
    // The outfield row is shared out by games: 90 in left, 61 in right, none in centre.
    std::vector<std::pair<int32_t, int32_t>> outfield;
    for (int32_t i = 0; i < ruth->lists().real_fielding_lines.get_count(); ++i) {
        const auto* line = ruth->lists().real_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line->year == 1927) outfield.emplace_back(line->position, line->po);
    }
    EXPECT_EQ(outfield, (std::vector<std::pair<int32_t, int32_t>>{{7, 195}, {9, 133}}));
    // His earlier award; the All-Star game after the season is not his yet.
    ASSERT_EQ(ruth->lists().awards.get_count(), 1);
    const auto* award = ruth->lists().awards.get_as<PLAYER_AWARD>(0);
    EXPECT_EQ(award->award_id, 5);
    EXPECT_EQ(award->year, 1923);
    EXPECT_EQ(award->sub_league_id, 0);
    EXPECT_EQ(award->month, 11);

    // A player of two clubs in the season belongs to the club of his first stint.
    PLAYER* benton = player_of(importer, "bentola01");
    ASSERT_NE(benton, nullptr);
    EXPECT_STREQ(benton->club().historical_team_id.c_str(), "BSN");
    EXPECT_STREQ(database->get_team(benton->team_id)->historical_id.c_str(), "BSN");
    // A pitcher who never batted is on his club too.
    PLAYER* pennock = player_of(importer, "pennohe01");
    ASSERT_NE(pennock, nullptr);
    EXPECT_EQ(pennock->team_id, yankees->team_id);
    EXPECT_EQ(pennock->bats, 3);
    EXPECT_EQ(pennock->lists().season_pitching_lines.get_count(), 13);  // 1914 to 1926 (two clubs in 1915)
    EXPECT_EQ(pennock->lists().real_pitching_lines.get_count(), 17);    // also 1927 to 1930
    // Every player gets his five hidden numbers and a pitcher his hold rating.
    for (const PLAYER* player : importer.created_players()) {
        for (int32_t number : {player->personal_number_a, player->personal_number_b, player->personal_number_c,
                               player->personal_number_d, player->personal_number_e}) {
            EXPECT_GE(number, 1);
            EXPECT_LE(number, 10000000);
        }
    }
    EXPECT_NE(pennock->personal_number_a, ruth->personal_number_a);
    EXPECT_GT(pennock->ratings.true_ratings.pitching_ratings_misc.hold, 0);
}

TEST_F(HistoricalPlayers, UnknownClubsMakeFreeAgentsAndPlayersWithoutTheSeasonRetire) {
    folder_with("cobbty01,1927,1,ZZZ,AL,134,490,104,175,32,7,5,93,22,16,67,12,,5,,,\n"
                "cobbty01,1926,1,DET,AL,79,233,48,79,18,5,4,62,9,4,26,2,,1,,,\n");
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    PLAYER* cobb = player_of(importer, "cobbty01");
    ASSERT_NE(cobb, nullptr);
    EXPECT_EQ(cobb->free_agent, 1);
    EXPECT_EQ(cobb->team_id, 0);
    EXPECT_EQ(cobb->last_league_id, importer.league_id());
    EXPECT_EQ(cobb->retired, 0);

    // Only 1926: with the complete history he comes along, retired and not active.
    HISTORICAL_WORLD::TearDown();
    HISTORICAL_WORLD::SetUp();
    folder_with("cobbty01,1926,1,DET,AL,79,233,48,79,18,5,4,62,9,4,26,2,,1,,,\n");
    options().import_complete_history = 1;
    options().import_players = 1;
    HISTORICAL_IMPORTER history(*database);
    ASSERT_TRUE(history.import_new_league());
    PLAYER* retired = player_of(history, "cobbty01");
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->retired, 1);
    for (int32_t i = 0; i < database->active_players.get_count(); ++i) EXPECT_NE(database->active_players.get(i), retired);
    // Awards of players outside the season stay out of his list; his own earlier ones come in.
    ASSERT_EQ(retired->lists().awards.get_count(), 1);
    EXPECT_EQ(retired->lists().awards.get_as<PLAYER_AWARD>(0)->year, 1911);
}

// Rows out of year order in the file: his career comes in year order, as a load of the world gives it, so
// that what walks his seasons back from the newest finds them.
TEST_F(HistoricalPlayers, CareerLinesComeInYearOrderWhateverTheFilesOrder) {
    folder_with(
        "cobbty01,1927,1,ZZZ,AL,134,490,104,175,32,7,5,93,22,16,67,12,,5,,,\n"
        "cobbty01,1925,2,DET,AL,20,60,9,20,4,1,1,12,2,1,8,3,,0,,,\n"
        "cobbty01,1924,1,DET,AL,155,625,115,211,38,10,4,79,23,14,85,18,,1,,,\n"
        "cobbty01,1926,1,DET,AL,79,233,48,79,18,5,4,62,9,4,26,2,,1,,,\n"
        "cobbty01,1925,1,DET,AL,121,415,97,157,31,12,12,102,13,9,65,12,,3,,,\n");
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    PLAYER* cobb = player_of(importer, "cobbty01");
    ASSERT_NE(cobb, nullptr);
    EXPECT_EQ(years_of_batting(cobb->lists().season_batting_lines),
              (std::vector<int32_t>{1924, 1925, 1925, 1926}));
    // Lines of one year keep the file's order.
    EXPECT_EQ(cobb->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->ab, 60);
    EXPECT_EQ(cobb->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(2)->ab, 415);
}

TEST_F(HistoricalPlayers, LinesFollowTheRecordsRules) {
    const std::string folder = folder_with(
        "zzplay01,1910,1,NYA,AL,150,500,60,150,20,5,2,50,10,,40,,,,,,\n"
        "zzplay01,1913,1,NYA,AL,150,500,60,150,20,5,2,50,10,,40,,,,,,\n"
        "zzplay01,1926,1,NYA,AL,150,400,60,120,20,5,2,50,10,5,40,50,,5,10,3,\n"
        "zzplay01,1927,1,NYA,AL,20,40,6,12,2,0,0,5,1,0,4,5,,0,0,0,\n",
        "zzplay01,1900,2,29,D.R.,,Santo Domingo,,,,,,,Zed,Player,Zed Zachary,,0,0,,,4/14/1910,9/1/1927,,\n");
    std::string pitching = test_support::read_file(folder + "/Pitching.csv");
    pitching += "zzplay01,1926,1,NYA,AL,1,1,5,0,0,0,0,200,60,20,3,20,10,,,,,0,,0,,,,,\n";
    pitching += "zzplay01,1925,1,NYA,AL,1,1,5,0,0,0,0,300,80,20,3,30,10,,,5,,3,,0,,,,,\n";
    ASSERT_TRUE(test_support::write_file(folder + "/Pitching.csv", pitching));
    std::string fielding = test_support::read_file(folder + "/Fielding.csv");
    fielding += "zzplay01,1926,1,NYA,AL,OF,100,,,50,10,5,2,,,,,\n";
    fielding += "zzplay01,1925,1,NYA,AL,SS,20,,,30,40,3,5,,,,,\n";
    fielding += "zzplay01,1924,1,NYA,AL,OF,0,,,10,0,0,0,,,,,\n";
    ASSERT_TRUE(test_support::write_file(folder + "/Fielding.csv", fielding));
    std::string outfield = test_support::read_file(folder + "/FieldingOF.csv");
    outfield += "zzplay01,1926,1,60,40,0\n";
    outfield += "zzplay01,1924,1,0,0,4\n";
    ASSERT_TRUE(test_support::write_file(folder + "/FieldingOF.csv", outfield));

    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    PLAYER* player = player_of(importer, "zzplay01");
    ASSERT_NE(player, nullptr);
    // Birth: February 29 of a year without one is the 28th; no height gives 72 inches; no bats make a switch
    // hitter.
    EXPECT_EQ(player->date_of_birth.month, 2);
    EXPECT_EQ(player->date_of_birth.day, 28);
    EXPECT_EQ(player->height, 183);
    EXPECT_EQ(player->weight, 190);
    EXPECT_EQ(player->bats, 3);
    EXPECT_EQ(player->throws, 1);

    struct BATTING_CASE {
        int32_t year, k, pa;
    };
    for (const BATTING_CASE& c : {BATTING_CASE{1910, 51, 540}, BATTING_CASE{1913, 0, 540}, BATTING_CASE{1926, 50, 458}}) {
        const BASIC_BATTING_STATS* line = nullptr;
        for (int32_t i = 0; i < player->lists().real_batting_lines.get_count(); ++i)
            if (player->lists().real_batting_lines.get_as<BASIC_BATTING_STATS>(i)->year == c.year)
                line = player->lists().real_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        ASSERT_NE(line, nullptr) << c.year;
        EXPECT_EQ(line->k, c.k) << c.year;
        EXPECT_EQ(line->pa, c.pa) << c.year;
    }
    struct PITCHING_CASE {
        int32_t year, ip, ipf, bf, ab;
    };
    for (const PITCHING_CASE& c : {PITCHING_CASE{1926, 66, 2, 200 + 20 + 60, 200 + 60}, PITCHING_CASE{1925, 100, 0, 418, 380}}) {
        const BASIC_PITCHING_STATS* line = nullptr;
        for (int32_t i = 0; i < player->lists().real_pitching_lines.get_count(); ++i)
            if (player->lists().real_pitching_lines.get_as<BASIC_PITCHING_STATS>(i)->year == c.year)
                line = player->lists().real_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        ASSERT_NE(line, nullptr) << c.year;
        EXPECT_EQ(line->ip, c.ip) << c.year;
        EXPECT_EQ(line->ipf, c.ipf) << c.year;
        EXPECT_EQ(line->bf, c.bf) << c.year;
        EXPECT_EQ(line->ab, c.ab) << c.year;
    }
    struct FIELDING_CASE {
        int32_t year, position, g, po, a, ip;
    };
    std::vector<FIELDING_CASE> fielded;
    for (int32_t i = 0; i < player->lists().real_fielding_lines.get_count(); ++i) {
        const auto* line = player->lists().real_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        fielded.push_back({line->year, line->position, line->g, line->po, line->a, line->ip});
    }
    const std::vector<FIELDING_CASE> expected = {
        {1926, 7, 60, 30, 6, 480},  // 60 % of the outfield row
        {1926, 8, 40, 20, 4, 320},  // 40 %
        {1925, 6, 20, 30, 40, 160}, // no outs played: eight innings a game
        {1924, 9, 4, 10, 0, 32},    // a row without games takes the shares from the outfield row's own
    };
    ASSERT_EQ(fielded.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fielded[i].year, expected[i].year);
        EXPECT_EQ(fielded[i].position, expected[i].position);
        EXPECT_EQ(fielded[i].g, expected[i].g);
        EXPECT_EQ(fielded[i].po, expected[i].po);
        EXPECT_EQ(fielded[i].a, expected[i].a);
        EXPECT_EQ(fielded[i].ip, expected[i].ip);
    }
}

}  // namespace

namespace {

// A pitching line of a season: games, starts, outs and saves.
BASIC_PITCHING_STATS* pitched(int32_t year, int32_t g, int32_t gs, int32_t outs, int32_t saves) {
    auto* line = new BASIC_PITCHING_STATS;
    line->year = static_cast<int16_t>(year);
    line->g = static_cast<uint8_t>(g);
    line->gs = static_cast<uint8_t>(gs);
    line->ip = static_cast<int16_t>(outs / 3);
    line->ipf = static_cast<uint8_t>(outs % 3);
    line->s = static_cast<uint8_t>(saves);
    return line;
}

TEST_F(HistoricalPlayers, RoleAndStaminaFollowTheStartsGamesAndOuts) {
    struct CASE {
        const char* what;
        int32_t basis;
        std::vector<std::vector<int32_t>> lines;  // year, games, starts, outs, saves
        int32_t role;
        int32_t low, high;  // stamina range
    };
    const CASE cases[] = {
        {"a starter over three years", 1, {{1926, 10, 9, 170, 0}, {1927, 10, 9, 170, 0}, {1928, 10, 8, 160, 0}}, 11, 165, 165},
        {"a swing starter of the season", 0, {{1927, 40, 12, 300, 0}}, 11, 25, 80},
        {"a reliever", 0, {{1927, 60, 0, 210, 0}}, 12, 12, 12},
        {"a closer", 0, {{1927, 12, 0, 40, 12}}, 13, 1, 24},
        {"many saves but fewer than games", 0, {{1927, 60, 0, 210, 40}}, 12, 12, 12},
        {"nine saves in nine games", 0, {{1927, 9, 0, 30, 9}}, 12, 1, 24},
        {"no pitching at all", 0, {}, 12, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        options().stamina_basis = static_cast<uint8_t>(c.basis);
        HISTORICAL_IMPORTER importer(*database);
        PLAYER player;
        for (const std::vector<int32_t>& l : c.lines)
            player.lists_part().season_pitching_lines.add(pitched(l[0], l[1], l[2], l[3], l[4]));
        importer.compute_pitcher_role_and_stamina(player);
        EXPECT_EQ(player.role, c.role);
        const int32_t stamina = player.ratings.true_ratings.pitching_ratings_misc.stamina;
        EXPECT_GE(stamina, c.low);
        EXPECT_LE(stamina, c.high);
    }
}

TEST(HistoricalPitchGrades, GradesBecomeTalents) {
    const int32_t expected[] = {0, 200, 170, 130, 80, 40, 0};
    for (int32_t grade = 0; grade <= 6; ++grade) EXPECT_EQ(pitch_grade_to_rating(grade), expected[grade]) << grade;
}

TEST_F(HistoricalPlayers, CurrentRatingsFollowTheSeasonsLines) {
    use_folder(historical_test::fixture_folder("databank"));
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    PLAYER* ruth = player_of(importer, "ruthba01");
    PLAYER* hoyt = player_of(importer, "hoytwa01");
    PLAYER* pennock = player_of(importer, "pennohe01");
    ASSERT_NE(ruth, nullptr);
    ASSERT_NE(hoyt, nullptr);
    ASSERT_NE(pennock, nullptr);
    // The season's fielding games give the position; his pitching makes a starter of the pitcher.
    EXPECT_EQ(ruth->position, 7);
    EXPECT_EQ(hoyt->position, 1);
    EXPECT_EQ(hoyt->role, 11);
    EXPECT_EQ(pennock->role, 11);
    EXPECT_GE(hoyt->ratings.true_ratings.pitching_ratings_misc.stamina, 100);
    const BATTING_RATINGS& slugger = ruth->ratings.true_ratings.batting_ratings_overall;
    const BATTING_RATINGS& pitcher = hoyt->ratings.true_ratings.batting_ratings_overall;
    // Sixty home runs rate far above a pitcher's bat.
    EXPECT_GT(slugger.power, pitcher.power + 50);
    EXPECT_GT(slugger.eye, pitcher.eye);
    // The record has no batted-ball counts nor velocities: his tendency follows his home runs, his velocity his
    // strikeouts, and his movement stays below the top of the scale.
    EXPECT_GE(hoyt->ratings.true_ratings.pitching_ratings_misc.ground_fly, 35);
    EXPECT_LE(hoyt->ratings.true_ratings.pitching_ratings_misc.ground_fly, 75);
    EXPECT_NE(hoyt->ratings.true_ratings.pitching_ratings_misc.velocity, 0);
    EXPECT_LT(hoyt->ratings.true_ratings.pitching_ratings_overall.movement, 250);
    // The potential of a career: the talent block and its second copy.
    EXPECT_GT(ruth->ratings.true_ratings.batting_ratings_talent.power, pitcher.power + 50);
    EXPECT_EQ(ruth->ratings.initial_talent.batting, ruth->ratings.true_ratings.batting_ratings_talent);
    EXPECT_EQ(hoyt->ratings.initial_talent.pitches, hoyt->ratings.true_ratings.pitching_ratings_pitches_talent);
    EXPECT_GT(hoyt->ratings.true_ratings.pitching_ratings_talent.stuff, 1);
    // And the pitcher's arm above the slugger's, who never pitched in the season.
    EXPECT_GT(hoyt->ratings.true_ratings.pitching_ratings_overall.stuff,
              ruth->ratings.true_ratings.pitching_ratings_overall.stuff);
}

// Recorded lines are rated without their park's effect: the same lines hit in a park that favours hitters
// (a batting park factor of 160) rate below those of a neutral park, at bat and on the mound.
TEST_F(HistoricalPlayers, CurrentRatingsTakeThePlayersParkOutOfHisLines) {
    BATTING_RATINGS bats[2];
    PITCHING_RATINGS arms[2];
    const char* const factors[2] = {"100", "160"};
    for (int32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(factors[k]);
        TearDown();
        SetUp();  // the same world and random draws for both parks
        const std::string folder = aliases.temp.file(std::string("stats_") + factors[k]);
        copy_fixture("databank", folder);
        // The Yankees' batting park factor, the 44th field of their 1927 line.
        std::string teams = test_support::read_file(folder + "/Teams.csv");
        const size_t row = teams.find("\n1927,AL,NYA,");
        ASSERT_NE(row, std::string::npos);
        size_t at = row + 1;
        for (int32_t field = 0; field < 43; ++field) at = teams.find(',', at) + 1;
        teams.replace(at, teams.find(',', at) - at, factors[k]);
        ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams));
        use_folder(folder);
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        const PLAYER* ruth = player_of(importer, "ruthba01");
        const PLAYER* hoyt = player_of(importer, "hoytwa01");
        ASSERT_NE(ruth, nullptr);
        ASSERT_NE(hoyt, nullptr);
        bats[k] = ruth->ratings.true_ratings.batting_ratings_overall;
        arms[k] = hoyt->ratings.true_ratings.pitching_ratings_overall;
    }
    EXPECT_LT(bats[1].power, bats[0].power);
    EXPECT_LT(bats[1].contact, bats[0].contact);
    // A pitcher's home runs and hits allowed count for less in the hitters' park: he rates better.
    EXPECT_GT(arms[1].movement, arms[0].movement);
}

}  // namespace

namespace {

TEST_F(HistoricalPlayers, TheHistoryTakesTheAwardsAllStarsAndHallOfFame) {
    const std::string folder = folder_with("");
    std::string awards = test_support::read_file(folder + "/AwardsPlayers.csv");
    awards += "bentola01,Rookie of the Year,1925,NL,,\n";
    for (const char* id : {"ruthba01", "hoytwa01", "bentola01", "pennohe01"}) awards += std::string(id) + ",Gold Glove,1926,NL,,OF\n";
    awards += "hoytwa01,Gold Glove,1926,ML,,P\n";
    awards += "nobody01,MVP,1926,AL,,\n";
    awards += std::string("hoytwa01,") + HISTORICAL_PITCHING_AWARD_CODE + ",1926,AL,,\n";
    ASSERT_TRUE(test_support::write_file(folder + "/AwardsPlayers.csv", awards));
    std::string stars = test_support::read_file(folder + "/AllstarFull.csv");
    for (int32_t i = 0; i < 31; ++i) stars += (i == 30 ? "hoytwa01" : "ruthba01") + std::string(",1926,0,,NYA,AL,1,\n");
    ASSERT_TRUE(test_support::write_file(folder + "/AllstarFull.csv", stars));
    std::string fame = test_support::read_file(folder + "/HallOfFame.csv");
    fame += "ruthba01,1926,BBWAA,,,,Y,Player,\n";
    ASSERT_TRUE(test_support::write_file(folder + "/HallOfFame.csv", fame));
    options().import_complete_history = 1;

    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    const LEAGUE* made = database->get_league(importer.league_id());
    const int32_t ruth = player_of(importer, "ruthba01")->id;
    const int32_t hoyt = player_of(importer, "hoytwa01")->id;
    const int32_t benton = player_of(importer, "bentola01")->id;
    const LEAGUE_HISTORY* season_1923 = made->find_league_history(1923);
    ASSERT_NE(season_1923, nullptr);
    EXPECT_EQ(season_1923->best_hitter_id[0], ruth);
    EXPECT_EQ(made->find_league_history(1925)->best_rookie_id[1], benton);
    const LEAGUE_HISTORY* season_1926 = made->find_league_history(1926);
    // Three outfield awards fill left, centre and right; the fourth has no slot.
    EXPECT_EQ(season_1926->best_fielder_id[1][7], ruth);
    EXPECT_EQ(season_1926->best_fielder_id[1][8], hoyt);
    EXPECT_EQ(season_1926->best_fielder_id[1][9], benton);
    EXPECT_EQ(season_1926->league_id, made->league_id);  // nothing written past the slots
    EXPECT_EQ(season_1926->best_fielder_id[0][1], hoyt);  // a league other than "NL" is the American
    EXPECT_EQ(season_1926->best_hitter_id[0], 0);         // the player was not created
    EXPECT_EQ(season_1926->best_pitcher_id[0], hoyt);
    EXPECT_EQ(season_1926->best_pitcher_id[1], 0);
    bool pitching_award = false;
    const PLAYER* pitcher = player_of(importer, "hoytwa01");
    for (int32_t i = 0; i < pitcher->lists().awards.get_count(); ++i) {
        const auto* award = pitcher->lists().awards.get_as<PLAYER_AWARD>(i);
        pitching_award = pitching_award || (award->award_id == AWARD_PITCHER_OF_THE_YEAR && award->year == 1926);
    }
    EXPECT_TRUE(pitching_award);
    // Thirty All-Stars a sub-league; the 31st is dropped.
    EXPECT_EQ(season_1926->all_star[0][29], ruth);
    for (int32_t k = 0; k < LEAGUE_HISTORY_ALL_STARS; ++k) EXPECT_NE(season_1926->all_star[0][k], hoyt);
    // The elected player.
    const PLAYER* elected = player_of(importer, "ruthba01");
    EXPECT_EQ(elected->hall_of_fame, 1);
    EXPECT_EQ(elected->inducted, 1926);
    EXPECT_EQ(player_of(importer, "hoytwa01")->hall_of_fame, 0);
}

}  // namespace

namespace {

// The stored bytes of every player and club an import made.
std::string stored_import(DATABASE& database, const HISTORICAL_IMPORTER& importer) {
    test_support::MEMORY_DEVICE device;
    for (PLAYER* player : importer.created_players()) EXPECT_TRUE(player->put_to_data_device(device));
    for (int32_t i = 0; i < database.teams.get_count(); ++i)
        EXPECT_TRUE(database.teams.get_as<TEAM>(i)->put_to_data_device(device));
    return device.text();
}

TEST_F(HistoricalPlayers, OneSeedGivesTheSamePlayersAndClubs) {
    use_folder(historical_test::fixture_folder("databank"));
    std::string first;
    {
        zirk_srand(1927);
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        first = stored_import(*database, importer);
    }
    HISTORICAL_WORLD::TearDown();
    HISTORICAL_WORLD::SetUp();
    use_folder(historical_test::fixture_folder("databank"));
    zirk_srand(1927);
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    const std::string second = stored_import(*database, importer);
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == second);
}

}  // namespace

namespace {

BASIC_BATTING_STATS* batted(int32_t year, int32_t g, int32_t ab, int32_t h, int32_t bb, int32_t hp, int32_t sb, int32_t cs) {
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(year);
    line->g = static_cast<int16_t>(g);
    line->ab = static_cast<int16_t>(ab);
    line->h = static_cast<int16_t>(h);
    line->bb = static_cast<int16_t>(bb);
    line->hp = static_cast<uint8_t>(hp);
    line->sb = static_cast<int16_t>(sb);
    line->cs = static_cast<uint8_t>(cs);
    line->r = static_cast<int16_t>(h / 2);
    return line;
}

TEST_F(HistoricalPlayers, RunningAndDurabilityFollowTheLinesAroundTheSeason) {
    use_folder(historical_test::fixture_folder("databank"));
    options().import_players = 0;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());  // 1927: 154 games, a rotation of four
    LEAGUE* made = database->get_league(importer.league_id());
    ASSERT_EQ(made->rules_schedule_games_per_team, 154);
    ASSERT_EQ(made->ai_rotation_size, 4);
    zirk_srand(3);
    for (int32_t round = 0; round < 10; ++round) {
        // 40 attempts in 185 times on first: u = 30.3, a speed of 145 + R(10).
        PLAYER regular;
        regular.position = 6;
        for (int32_t y = 1920; y <= 1926; ++y)
            regular.lists_part().real_batting_lines.add(batted(y, 100, 300, 80, 30, 1, 5, 2));
        regular.lists_part().real_batting_lines.add(batted(1927, 154, 600, 120, 60, 5, 30, 10));
        importer.compute_running_ratings(regular);
        const int32_t speed = regular.ratings.true_ratings.running_ratings.speed;
        EXPECT_GE(speed, 146);
        EXPECT_LE(speed, 155);
        EXPECT_EQ(regular.experience, 7);
        EXPECT_EQ(regular.prone_overall, 1);  // every scheduled game
        EXPECT_EQ(regular.prone_arm, 1);

        // 250 career at-bats run at most 160 however often they steal.
        PLAYER reserve;
        reserve.position = 8;
        reserve.lists_part().real_batting_lines.add(batted(1927, 20, 250, 70, 30, 0, 40, 2));
        importer.compute_running_ratings(reserve);
        EXPECT_LE(reserve.ratings.true_ratings.running_ratings.speed, 160);
        EXPECT_EQ(reserve.prone_overall, 160);  // twenty games

        // A starter beyond his share of the schedule's starts.
        PLAYER starter;
        starter.position = 1;
        starter.lists_part().real_pitching_lines.add(pitched(1927, 40, 40, 900, 0));
        importer.compute_running_ratings(starter);
        EXPECT_EQ(starter.prone_overall, 1);
    }
    // A league without games keeps the drawn proneness.
    made->rules_schedule_games_per_team = 0;
    PLAYER kept;
    kept.position = 6;
    kept.prone_overall = 77;
    kept.lists_part().real_batting_lines.add(batted(1927, 100, 400, 100, 30, 1, 5, 2));
    importer.compute_running_ratings(kept);
    EXPECT_EQ(kept.prone_overall, 77);
}

}  // namespace

namespace {

TEST_F(HistoricalPlayers, DebutPlayersJoinTheirClubsOrTheDraftPool) {
    use_folder(historical_test::fixture_folder("databank"));
    options().import_players = 0;
    HISTORICAL_IMPORTER structure(*database);
    ASSERT_TRUE(structure.import_new_league());  // the clubs of 1927
    const int32_t league_id = structure.league_id();

    struct CASE {
        bool to_teams;
        int32_t birth_year;
        uint8_t draft_eligible;
    };
    for (const CASE& c : {CASE{true, 1984, 0}, CASE{false, 1985, 1}}) {
        SCOPED_TRACE(c.to_teams);
        options().import_year = 1923;  // the season of his debut, 4/19/1923
        options().import_players = 1;
        HISTORICAL_IMPORTER importer(*database);
        importer.target_league_id = league_id;
        ASSERT_TRUE(importer.import_new_season_players(c.to_teams));
        ASSERT_EQ(importer.created_players().size(), 1u);
        const PLAYER* benton = importer.created_players()[0];
        EXPECT_STREQ(benton->historical_id.c_str(), "bentola01");
        EXPECT_STREQ(benton->club().historical_team_id.c_str(), "BSN");
        EXPECT_EQ(benton->date_of_birth.year, c.birth_year);  // moved to the world's date (2010)
        EXPECT_EQ(benton->draft_eligible, c.draft_eligible);
        EXPECT_EQ(benton->college, 1);
        // A newcomer: no service time from his age (25 in 1923), however the club then signs him.
        EXPECT_EQ(benton->pro_service_years, 0);
        EXPECT_EQ(benton->mlb_service_days, 0);
        EXPECT_EQ(benton->options_used, 0);
        // His first season's games (35 pitched with 9 starts; no line at bat or in the field) rate him fragile:
        // he is drawn as a newcomer instead.
        const LEAGUE* major = league(league_id);
        const bool pitcher = benton->position == 1;
        const int32_t by_record = proneness_from_games(pitcher, pitcher ? 35 : 0, pitcher ? 9 : 0,
                                                       major->rules_schedule_games_per_team, major->ai_rotation_size);
        ASSERT_GT(by_record, 50);
        EXPECT_FALSE(benton->prone_overall == by_record && benton->prone_back == by_record &&
                     benton->prone_arm == by_record);
        if (c.to_teams) {
            const TEAM* braves = database->get_team(benton->team_id);
            ASSERT_NE(braves, nullptr);
            EXPECT_STREQ(braves->historical_id.c_str(), "BSN");
            EXPECT_EQ(benton->years_protected_from_rule_5, 4);
        } else {
            EXPECT_EQ(benton->draft_league_id, league_id);
            EXPECT_EQ(benton->team_id, 0);
        }
    }
    // A season without debuts brings nobody.
    options().import_year = 1950;
    HISTORICAL_IMPORTER none(*database);
    none.target_league_id = league_id;
    EXPECT_FALSE(none.import_new_season_players(true));
    // A folder without the player table posts the notice that opens the game setup page, where the path is set.
    clear_pending_notice();
    use_folder(aliases.temp.file("database"));
    HISTORICAL_IMPORTER lost(*database);
    lost.target_league_id = league_id;
    EXPECT_FALSE(lost.import_new_season_players(true));
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text,
              "Could not find historical database file Master.csv! Please check your database path in the league options!");
    EXPECT_EQ(pending_notice().page_id, 21);
    clear_pending_notice();
}

TEST(HistoricalPhotos, FirstAndLastNameMakeTheFileName) {
    EXPECT_EQ(historical_photo_stem("J. R.", "Abc"), "J_R_Abc");
    EXPECT_EQ(historical_photo_stem("Larry", "Benton"), "Larry_Benton");
}

}  // namespace

namespace {

TEST_F(HistoricalPlayers, BirthCountriesGiveNationsCitiesAndLanguages) {
    folder_with("zzdomin01,1927,1,NYA,AL,20,40,6,12,2,0,0,5,1,0,4,5,,0,0,0,\n"
                "zzjapan01,1927,1,NYA,AL,20,40,6,12,2,0,0,5,1,0,4,5,,0,0,0,\n"
                "zzwhere01,1927,1,NYA,AL,20,40,6,12,2,0,0,5,1,0,4,5,,0,0,0,\n",
                "zzdomin01,1905,4,31,D.R.,,Santo Domingo,,,,,,,Juan,Dominicano,,,,,,,,,\n"
                "zzjapan01,1905,5,5,Japan,,Tokyo,,,,,,,Taro,Japones,,,,,,,,,\n"
                "zzwhere01,,,,CAN,,Montreal,,,,,,,Pierre,Canadien,,,,,,,,,\n");
    zirk_srand(11);
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    const PLAYER* dominican = player_of(importer, "zzdomin01");
    const PLAYER* japanese = player_of(importer, "zzjapan01");
    const PLAYER* canadian = player_of(importer, "zzwhere01");
    ASSERT_NE(dominican, nullptr);
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(canadian, nullptr);
    EXPECT_EQ(dominican->nation_id, 3);
    EXPECT_EQ(dominican->city_of_birth_id, 301);
    EXPECT_EQ(dominican->language_ids[0], 1);  // another nation of the continent speaks language 1 first
    // April 31 is no calendar date: the month's last day.
    EXPECT_EQ(dominican->date_of_birth.month, 4);
    EXPECT_EQ(dominican->date_of_birth.day, 30);
    EXPECT_EQ(dominican->age, 21);
    EXPECT_EQ(japanese->nation_id, 4);
    EXPECT_EQ(japanese->language_ids[0], 2);
    // The country abbreviation of Canada; no birth date: 28 years before the season, aged 27 or 28.
    EXPECT_EQ(canadian->nation_id, 2);
    EXPECT_EQ(canadian->city_of_birth_id, 202);
    EXPECT_EQ(canadian->date_of_birth.year, 1927 - 28);
    EXPECT_GE(canadian->age, 27);
    EXPECT_LE(canadian->age, 28);
}

}  // namespace

namespace {

class BadInputHistoricalRecord : public HistoricalPlayers {};

// A row of the record that holds what no player or season can is named in the import's log by its file, line
// and field, and is not imported: a player row makes no player, a statistics row no line; the import goes on.
TEST_F(BadInputHistoricalRecord, ARowNoPlayerOrSeasonCanHaveIsLoggedAndNotImported) {
    const std::string master = "zzplay01,1900,5,12,USA,,Chicago,,,,,,,Zed,Player,Zed Zachary,190,72,R,R,4/14/1910,9/1/1927,,";
    const std::string season = "zzplay01,1927,1,NYA,AL,150,500,60,150,20,5,2,50,10,5,40,50,,5,10,3,\n";
    struct CASE {
        const char* file;
        std::string line;  // the row added to the file (a player row: in place of his good one)
        const char* rule;
    };
    const auto with_master_field = [&](size_t field, const char* text) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t comma = master.find(','); ; comma = master.find(',', start)) {
            fields.push_back(master.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        fields[field] = text;
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
        return line;
    };
    const std::vector<CASE> cases = {
        {"Master.csv", with_master_field(1, "1"),
         "field birthYear: \"1\" is not the birth year of a player of the record (1771 or later)"},
        {"Master.csv", with_master_field(2, "13"), "field birthMonth: \"13\" is not a month"},
        {"Master.csv", with_master_field(3, "40"), "field birthDay: \"40\" is not a day of a month"},
        {"Master.csv", with_master_field(17, "2000"), "field height: \"2000\" is not a player's height in inches (36 to 96)"},
        {"Master.csv", with_master_field(16, "9999"), "field weight: \"9999\" is not a player's weight in pounds (50 to 500)"},
        {"Batting.csv", "zzplay01,1926,1,NYA,AL,100,150,20,200,10,2,5,30,1,1,20,20,,,,,",
         "field H: \"200\" is more than the line's AB (150)"},
        {"Batting.csv", "zzplay01,1926,1,NYA,AL,100,150,20,20,0,0,30,30,1,1,20,20,,,,,",
         "field HR: \"30\" is more than the line's H (20)"},
        {"Batting.csv", "zzplay01,1926,1,NYA,AL,100,150,20,50,0,0,3,30,1,1,20,120,,,,,",
         "field SO: \"120\" is more than the line's AB less its H (100)"},
        {"Batting.csv", "zzplay01,1926,1,NYA,AL,100,2147483647,20,20,0,0,3,30,1,1,20,20,,,,,",
         "field AB: \"2147483647\" is not a count from 0 to 32767"},
        {"Batting.csv", "zzplay01,1926,1,NYA,AL,100,-300,20,20,0,0,3,30,1,1,20,20,,,,,",
         "field AB: \"-300\" is not a count from 0 to 32767"},
        {"Pitching.csv", "zzplay01,1926,1,NYA,AL,1,1,5,0,0,0,0,300,80,20,3,30,1000,,,,,,,1,,,,,",
         "field SO: \"1000\" is more than the line's BFP (1)"},
        {"Pitching.csv", "zzplay01,1926,1,NYA,AL,1,1,5,0,0,0,0,300,80,20,3,30,10,,,5,,2,,20,,,,,",
         "field BB: \"30\" with the line's IBB and HBP is more than its BFP (20)"},
        {"Fielding.csv", "zzplay01,1926,1,NYA,AL,SS,20,30,,30,40,3,5,,,,,", "field GS: \"30\" is more than the line's G (20)"},
        {"Fielding.csv", "zzplay01,1926,1,NYA,AL,XX,20,10,,30,40,3,5,,,,,",
         "field POS: \"XX\" is not a position (P, C, 1B, 2B, 3B, SS, LF, CF, RF, OF or DH)"},
        {"Teams.csv",
         "1927,AL,ZZT,ZZT,,9,155,,51,103,,,N,,647,5221,1408,262,75,21,542,580,79,,,,913,788,4.86,64,4,13,"
         "4111,1542,56,478,486,210,117,0.966,Zed Town Zeds,Zed Park,100000,999,98,ZZT,ZZT,ZZT",
         "field BPF: \"999\" is not a park factor (50 to 200)"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.rule);
        const bool player_row = std::string(c.file) == "Master.csv";
        const std::string folder = folder_with(season, player_row ? c.line + "\n" : master + "\n");
        std::string text = test_support::read_file(folder + "/" + c.file);
        if (!player_row) text += c.line + "\n";
        ASSERT_TRUE(test_support::write_file(folder + "/" + c.file, text));
        const int64_t line = std::count(text.begin(), text.end(), '\n');
        startup_log_text() = "";
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        const std::string log = startup_log_text().c_str();
        startup_log_text().free_text();
        EXPECT_NE(log.find(std::string(c.file) + ": line " + std::to_string(line) + ", " + c.rule +
                           "; the line is not imported"),
                  std::string::npos)
            << log;
        PLAYER* player = player_of(importer, "zzplay01");
        if (player_row) {
            EXPECT_EQ(player, nullptr) << "a player row that cannot be is no player";
        } else {
            ASSERT_NE(player, nullptr);
            const PLAYER_STATS_LISTS& lists = player->lists();
            int32_t of_1926 = 0;
            for (int32_t i = 0; i < lists.real_batting_lines.get_count(); ++i)
                of_1926 += lists.real_batting_lines.get_as<BASIC_BATTING_STATS>(i)->year == 1926 ? 1 : 0;
            for (int32_t i = 0; i < lists.real_pitching_lines.get_count(); ++i)
                of_1926 += lists.real_pitching_lines.get_as<BASIC_PITCHING_STATS>(i)->year == 1926 ? 1 : 0;
            for (int32_t i = 0; i < lists.real_fielding_lines.get_count(); ++i)
                of_1926 += lists.real_fielding_lines.get_as<BASIC_FIELDING_STATS>(i)->year == 1926 ? 1 : 0;
            EXPECT_EQ(of_1926, 0) << "the impossible line is not rated";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// The import season's intentional walks, wild pitches, balks and passed balls (of a line of one fielding row)
// add to the database's season tallies; other seasons' do not.
TEST_F(HistoricalPlayers, TheSeasonsRareEventsAddToTheDatabasesTallies) {
    const std::string folder = folder_with("zzplay01,1927,1,NYA,AL,150,500,60,150,20,5,2,50,10,5,40,50,7,5,10,3,\n"
                                           "zzplay01,1926,1,NYA,AL,150,500,60,150,20,5,2,50,10,5,40,50,9,5,10,3,\n",
                                           "zzplay01,1900,5,12,USA,,Chicago,,,,,,,Zed,Player,Zed Zachary,190,72,R,R,"
                                           "4/14/1910,9/1/1927,,\n");
    std::string pitching = test_support::read_file(folder + "/Pitching.csv");
    pitching += "zzplay01,1927,1,NYA,AL,1,1,5,0,0,0,0,300,80,20,3,30,10,,,,4,3,2,0,,,,,\n";
    pitching += "zzplay01,1926,1,NYA,AL,1,1,5,0,0,0,0,300,80,20,3,30,10,,,,8,3,5,0,,,,,\n";
    ASSERT_TRUE(test_support::write_file(folder + "/Pitching.csv", pitching));
    std::string fielding = test_support::read_file(folder + "/Fielding.csv");
    fielding += "zzplay01,1927,1,NYA,AL,C,20,,,30,4,1,0,6,,,,\n";
    fielding += "zzplay01,1926,1,NYA,AL,C,20,,,30,4,1,0,9,,,,\n";
    ASSERT_TRUE(test_support::write_file(folder + "/Fielding.csv", fielding));
    const SIMULATION_TALLIES before = database->simulation_tallies;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    ASSERT_NE(player_of(importer, "zzplay01"), nullptr);
    const auto added = [&](SIMULATION_TALLY kind) {
        return database->simulation_tallies.events[kind] - before.events[kind];
    };
    EXPECT_EQ(added(TALLY_INTENTIONAL_WALK), 7u);
    // The record's other pitchers of 1927 threw three wild pitches.
    EXPECT_EQ(added(TALLY_WILD_PITCH), 4u + 3u);
    EXPECT_EQ(added(TALLY_BALK), 2u);
    EXPECT_EQ(added(TALLY_PASSED_BALL), 6u);
}

}  // namespace
