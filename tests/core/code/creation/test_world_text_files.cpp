// Tests of the world text database loaders and the names text import on small fixture files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creation/names_import.h"
#include "database/database.h"
#include "database/names_database.h"
#include "database/world_text_database.h"
#include "model/person/person.h"
#include "model/world/nation.h"
#include "model/world/school.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "test_support.h"
#include "zirk/ptrarray.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from a fresh DATABASE with an empty WORLD and a "database" folder inside the
// temporary directory of the aliases. A test writes its small fixture files there, calls a loader
// and checks the lists the loader filled. The loaders take the world or the database as an
// argument, so this fixture sets no global game database.
class WorldTextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir());
        database = std::make_unique<DATABASE>("text_files.lg");
        database->world = new WORLD;
    }
    void TearDown() override {
        // Names and ethnicities are freed here while the database object still stands; the
        // unique_ptr lets go of it when the fixture itself is destroyed, which is after TearDown.
        free_names(*database);
        free_ethnicities(*database);
    }
    std::string dir() const { return aliases.temp.file("database"); }
    // ASSERT_TRUE can only be used in a function returning void, and a failure leaves just this
    // helper: the test is marked as failed but runs on to its next statement.
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(dir() + "/" + name, text));
    }
    WORLD& world() { return *database->world; }
    // The index is a place in the list, not a nation_id. Loading the nations and loading the
    // cities leave the list in different orders, so the same index can mean another nation after
    // load_cities_txt.
    NATION* nation(int32_t index) { return world().nations.get_as<NATION>(index); }
    std::string log_text() const {
        for (const auto& entry : fs::recursive_directory_iterator(aliases.temp.path()))
            if (entry.path().filename() == "fenwold_trace.txt") return test_support::read_file(entry.path().string());
        return "";
    }

    // Members are destroyed in reverse order of declaration, so the database goes before the
    // aliases do. Keep this order if a member is added.
    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<DATABASE> database;
};

// One header line, then 20 fields to a nation. The seventh field is the quality, the eighth to
// fifteenth are four pairs of language id and percentage, and the last five are the ethnicity
// shares. Zeta leaves its short name and nationality empty, and the line of Short has one field
// too few. The file order is neither by name nor by id, so the sorting can be seen.
const char* const NATIONS =
    "header\n"
    "5,Zeta,,ZET,,4,3,0,0,0,0,0,0,0,0,100,200,300,150,50\n"
    "3,Alpha Land,Alpha,ALP,Alphan,3,2,1,60,0,40,0,0,0,0,0,0,0,1000,0\n"
    "4,Short,Line,SHL,Shorty,3,2,1,60,0,40,0,0,0,0,0,0,0,1000\n"
    "2,Beta,Beta,BET,Betan,1,1,2,100,0,0,0,0,0,0,0,1000,0,0,0\n";

// Cities are matched to nations by the nation id in their third field, so the nations have to be
// loaded first.
TEST_F(WorldTextFiles, NationsAndCitiesLoadAsTheFilesSay) {
    write("nations.txt", NATIONS);
    write("cities.txt",
          "Small,300,5,,1.5,2.5\n"
          "Nowhere,100,999,,0,0\n"
          "Big,3000,5,RG,3,4\n"
          "Capital,5000,3,,10,20\n");
    ASSERT_TRUE(load_nations_txt(world()));
    ASSERT_EQ(world().nations.get_count(), 3);  // the 19-field line is dropped
    // by short name in byte order: Alpha, Beta, Zeta
    EXPECT_STREQ(nation(0)->short_name.c_str(), "Alpha");
    // Zeta's third and fifth fields are empty, so both its short name and its nationality fall
    // back to the full name.
    EXPECT_STREQ(nation(2)->short_name.c_str(), "Zeta");
    EXPECT_STREQ(nation(2)->name_nationality.c_str(), "Zeta");
    // Zeta has no language percentages at all and still gets a total of 100, while Alpha reaches
    // 100 by adding its 60 and 40.
    EXPECT_EQ(nation(2)->language_pct_total, 100);
    EXPECT_EQ(nation(0)->language_pct_total, 100);
    EXPECT_EQ(nation(0)->language_ids[0], 1);
    // Each nation's weight in the foreign-nation picks follows its baseball level (2, 1 and 3).
    EXPECT_EQ(nation(0)->quality_total, 2);
    EXPECT_EQ(nation(1)->quality_total, 1);
    // The weight does not grow evenly with the level: 1 gives 1, 2 gives 2, but 3 gives 90.
    EXPECT_EQ(nation(2)->quality_total, 90);

    ASSERT_TRUE(load_cities_txt(world()));
    // After the cities are loaded the list stands by nation_id, no longer by short name: Beta (2),
    // Alpha (3), Zeta (5). From here on nation(0) is Beta and nation(1) is Alpha; Zeta is last in
    // both orders.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(nation(i)->nation_id, i == 0 ? 2 : i == 1 ? 3 : 5);
    NATION& zeta = *nation(2);
    ASSERT_EQ(zeta.cities.get_count(), 2);
    const CITY& first = *zeta.cities.get_as<CITY>(0);
    EXPECT_STREQ(first.name.c_str(), "Big");
    // Ids follow the file, counting the accepted lines: Small 1, Big 2, Capital 3. The nation's
    // own list does not keep the file order, as Big comes before Small there.
    EXPECT_EQ(first.city_id, 2);  // the city of nation 999 used no id
    EXPECT_STREQ(first.region.c_str(), "RG");
    EXPECT_DOUBLE_EQ(first.latitude, 3.0);
    EXPECT_EQ(zeta.cities.get_as<CITY>(1)->city_id, 1);
    // The two cities hold 300 + 3000 = 3300, so the nation's population is not their plain sum.
    EXPECT_EQ(zeta.population, 3410);
    EXPECT_EQ(nation(1)->cities.get_as<CITY>(0)->city_id, 3);
}

// The refresh moves the fourth share to the third place and fills the fourth with what is left of a
// thousand; a line whose shares make a thousand keeps its third share there.
TEST_F(WorldTextFiles, RefreshRemapsTheShares) {
    write("nations.txt", NATIONS);
    ASSERT_TRUE(load_nations_txt(world()));
    // Overwriting the loaded shares with 1 makes sure that the values checked below come from the
    // refresh and are not left over from the load.
    for (int32_t i = 0; i < world().nations.get_count(); ++i)
        for (int32_t& share : nation(i)->ethnicity_pct) share = 1;
    ASSERT_TRUE(refresh_nation_ethnicities_from_txt(world()));
    const auto shares_of = [](const NATION& n) {
        return std::vector<int32_t>(n.ethnicity_pct, n.ethnicity_pct + 5);
    };
    // Zeta's line gives 100, 200, 300, 150, 50. The 150 moves to third place, and the fourth
    // becomes 1000 - 800 = 200; the first, second and fifth stay. The list is still in name order
    // here, so Zeta is at index 2.
    EXPECT_EQ(shares_of(*nation(2)), (std::vector<int32_t>{100, 200, 150, 200, 50}));  // Zeta: sum 800
    EXPECT_EQ(shares_of(*nation(0)), (std::vector<int32_t>{0, 0, 1000, 0, 0}));         // Alpha Land: sum 1000
}

TEST_F(WorldTextFiles, SchoolsAndWeather) {
    write("schools.txt",
          "header\n"
          "1,Big U,Big,RG,5,3,4,4,9,five,six,four\n"
          "2,Big High,Big,RG,5,3,4,2,3,,,\n");
    ASSERT_TRUE(load_schools_txt(*database));
    ASSERT_EQ(world().schools.get_count(), 2);
    const SCHOOL& college = *world().schools.get_as<SCHOOL>(0);
    EXPECT_EQ(college.is_college, 1);
    EXPECT_EQ(world().schools.get_as<SCHOOL>(1)->is_college, 0);
    EXPECT_EQ(college.school_level, 4);
    EXPECT_EQ(college.pick_weight, 9);
    // The line ends in "five,six,four": its tenth field goes to school_text5 and its twelfth to
    // school_text4, so the file's order is not the order of the numbers in the member names.
    EXPECT_STREQ(college.school_text4.c_str(), "four");
    EXPECT_STREQ(college.school_text5.c_str(), "five");
    EXPECT_EQ(world().schools.get_as<SCHOOL>(1)->school_id, 2);

    std::string months;
    // The 24 values are 1 to 24, so a value tells its own place: the first twelve are temperatures
    // and the last twelve rain. temperature[7] is therefore 8 and rain[11] is 24.
    for (int32_t m = 0; m < 24; ++m) months += "," + std::to_string(m + 1);
    // Of the five lines, the comment and the two whose first field is empty or just a tab are
    // passed over. The tab before the 9 must not spoil the number.
    write("weather.txt", "// comment\n,ignored" + months + "\n\t,ignored too" + months + "\n5,,RG,7" + months +
                             "\n5,,,\t9" + months + "\n");
    ASSERT_TRUE(load_weather_txt(*database));
    ASSERT_EQ(database->weather.get_count(), 2);
    const WEATHER& region = *database->weather.get_as<WEATHER>(0);
    EXPECT_STREQ(region.region.c_str(), "RG");
    EXPECT_EQ(region.wind, 7);
    EXPECT_EQ(region.temperature[7], 8);
    EXPECT_EQ(region.rain[11], 24);
    EXPECT_EQ(database->weather.get_as<WEATHER>(1)->wind, 9);
    // A second load replaces the list instead of adding to it, and the ids start again from 1, so
    // the last entry still has id 2.
    ASSERT_TRUE(load_weather_txt(*database));
    ASSERT_EQ(database->weather.get_count(), 2);
    EXPECT_EQ(database->weather.get_as<WEATHER>(1)->weather_id, 2);
}

TEST_F(WorldTextFiles, MissingFilesLeaveListsEmptyAndLog) {
    // The startup log lies outside the fixture, so text from earlier code could satisfy the
    // searches below unless it is emptied first.
    startup_log_text() = "";
    EXPECT_FALSE(load_nations_txt(world()));
    EXPECT_FALSE(load_cities_txt(world()));
    EXPECT_FALSE(load_schools_txt(*database));
    EXPECT_EQ(world().nations.get_count(), 0);
    EXPECT_EQ(world().schools.get_count(), 0);
    // The text is copied before free_text releases it; a bare pointer from c_str() would not
    // outlive that call.
    const std::string log = startup_log_text().c_str();
    startup_log_text().free_text();
    EXPECT_NE(log.find("nations.txt"), std::string::npos);
    EXPECT_NE(log.find("schools.txt"), std::string::npos);
}

// Numbers no field can hold, text in a number field and a cut last line: each
// value takes its bound or its default, sums stay in range, and each file's
// problems are one log line naming the file and the first problem's line.
TEST_F(WorldTextFiles, BadNumbersAreHeldToTheirRangeWithOneNotePerFile) {
    struct CASE {
        const char* what;
        const char* value;
        int32_t quality;
        int32_t share;
        int32_t population;
        double latitude;
        const char* nations_problem;
        const char* cities_problem;
    };
    const CASE cases[] = {
        {"the largest number", "2147483647", 1000, 1000, 100000000, 90.0,
         "nations.txt, line 2: the quality is out of its range: 2147483647 (4 problems in all)",
         "cities.txt, line 1: the population is out of its range: 2147483647 (3 problems in all)"},
        {"the smallest number", "-2147483648", 0, 0, 0, -90.0,
         "nations.txt, line 2: the quality is out of its range: -2147483648 (4 problems in all)",
         "cities.txt, line 1: the population is out of its range: -2147483648 (3 problems in all)"},
        {"text in a number field", "many", 0, 0, 0, 0.0,
         "nations.txt, line 2: the quality is not a number: \"many\" (4 problems in all)",
         "cities.txt, line 1: the population is not a number: \"many\" (3 problems in all)"},
    };
    for (const CASE& c : cases) {
        const std::string v = c.value;
        // The last line of each file is cut off.
        write("nations.txt", "header\n5,Zeta,,ZET,,4," + v + ",0," + v + ",0,0,0,0,0,0," + v +
                                 ",200,300,150,50\n2,Beta,Beta,BET,Betan,1,1,2,100,0,0,0,0,0,0,0,1000,0,0,0\n3,Alph");
        write("cities.txt", "Big," + v + ",5,," + v + ",4\n" + "Huge,100000000,5,,1,1\nCap");
        startup_log_text() = "";
        // The nations of the previous round have to go first, or the count of two and the index of
        // Zeta below would not hold.
        ptrarray_delete_all<NATION>(world().nations);
        ASSERT_TRUE(load_nations_txt(world())) << c.what;
        ASSERT_EQ(world().nations.get_count(), 2) << c.what;
        NATION& zeta = *nation(1);
        EXPECT_EQ(zeta.baseball_quality, c.quality) << c.what;
        EXPECT_EQ(zeta.ethnicity_pct[0], c.share) << c.what;
        EXPECT_GE(zeta.language_pct_total, 0) << c.what;
        // Four language percentages, each held to at most 100, cannot pass 400.
        EXPECT_LE(zeta.language_pct_total, 400) << c.what;
        ASSERT_TRUE(load_cities_txt(world())) << c.what;
        ASSERT_EQ(zeta.cities.get_count(), 2) << c.what;
        const CITY* big = zeta.cities.get_as<CITY>(0);
        // Big's place among the cities is not relied on, as its population changes with the case
        // and equals that of Huge when held to 100000000.
        if (std::string(big->name.c_str()) != "Big") big = zeta.cities.get_as<CITY>(1);
        EXPECT_EQ(big->population, c.population) << c.what;
        EXPECT_DOUBLE_EQ(big->latitude, c.latitude) << c.what;
        // Huge alone keeps the total above 0 when Big's population falls to 0; a total that ran
        // over its type could come out negative.
        EXPECT_GT(zeta.population, 0) << c.what;
        const std::string log = startup_log_text().c_str();
        startup_log_text().free_text();
        EXPECT_NE(log.find(c.nations_problem), std::string::npos) << c.what << ": " << log;
        EXPECT_NE(log.find(c.cities_problem), std::string::npos) << c.what << ": " << log;
        // The second search starts one character past the first match, so it finds something only
        // if the file is named twice. A file missing from the log would pass here, but the checks
        // above catch that.
        EXPECT_EQ(log.find("nations.txt", log.find("nations.txt") + 1), std::string::npos) << log;
        EXPECT_EQ(log.find("cities.txt", log.find("cities.txt") + 1), std::string::npos) << log;
    }
}

TEST_F(WorldTextFiles, OverLongLinesAreDroppedWhole) {
    // Long's line has the same fields as Fine's, so its length is what refuses it. A single nation
    // in the list also shows that no tail of the long line was read as a line of its own.
    write("nations.txt", std::string("header\n") + "7,Long," + std::string(5000, 'x') +
                             ",LNG,,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n" + "8,Fine,,FIN,,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(load_nations_txt(world()));
    ASSERT_EQ(world().nations.get_count(), 1);
    EXPECT_STREQ(nation(0)->name.c_str(), "Fine");
}

PERSON_NAME* entry(DATABASE& database, int32_t index) { return database.names.get_as<PERSON_NAME>(index); }

TEST_F(WorldTextFiles, NamesImportReadsEachLineAsTheFormatSays) {
    // Weights are taken as written; one of 0 or below, or beyond what a weight holds, refuses its line, and
    // the file's refused lines are one log line naming the first.
    write("first_names.txt", "Al\n12,5,3\nBo,250,7\nCy,250,45\nDi,20000,1\nEd,-3,1\nFy,40000,1\nGu,0,2\n");
    write("names.txt", "Xu\nLongname,9,7\n");
    write("nick_names.txt", "Ace\n\nXu\n");
    startup_log_text() = "";
    ASSERT_TRUE(import_names_text_files(*database));
    const std::string log = startup_log_text().c_str();
    startup_log_text().free_text();
    EXPECT_NE(log.find("first_names.txt, line 6: the weight is not above 0, the line is not taken: \"-3\" "
                       "(3 problems in all)"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(".txt, line", log.find(".txt, line") + 1), std::string::npos) << "names.txt is sound";
    // Five first names, two last names and two nick names, in that order; the blank nick name line
    // adds nothing. Xu is then present twice, as last name 5 and as nick name 8.
    ASSERT_EQ(database->names.get_count(), 9);
    struct CASE {
        int32_t index;
        const char* text;
        int32_t weight;
        int32_t set;
    } cases[] = {{0, "Al", 1, 0}, {1, "Joe", 5, 3}, {2, "Bo", 250, 7}, {3, "Cy", 250, 45},
                 {4, "Di", 20000, 1}, {5, "Xu", 1, 0}, {6, "Longname", 9, 7}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(entry(*database, c.index)->name.c_str(), c.text);
        EXPECT_EQ(entry(*database, c.index)->weight, c.weight);
        EXPECT_EQ(entry(*database, c.index)->name_group, c.set);
    }
    EXPECT_EQ(entry(*database, 7)->is_nick_name, 1);
    EXPECT_EQ(database->first_name_lists[7].get_count(), 1);
    // Gu was the one line for set 2, and its weight of 0 refused it.
    EXPECT_EQ(database->first_name_lists[2].get_count(), 0);
    EXPECT_EQ(database->first_name_totals[1], 20000);
    EXPECT_EQ(database->last_name_totals[7], 9);
    for (int32_t i = 0; i < database->names.get_count(); ++i) EXPECT_EQ(entry(*database, i)->id, i + 1);

    // The re-import: two-field lines skipped, weights clamped, a nick name
    // equal to a last name turns it into one.
    write("first_names.txt", "Al,0,0\nBo,20000,7\nCy,5\nNew,-5,2\n");
    write("names.txt", "Xu,3,0\nLongname,4,7\n");
    write("nick_names.txt", "Ace\nLongname\n");
    ASSERT_TRUE(reimport_names_text_files(*database));
    EXPECT_EQ(entry(*database, 0)->weight, 1);
    EXPECT_EQ(entry(*database, 2)->weight, 10000);
    EXPECT_EQ(entry(*database, 3)->excluded_from_draws, 1);  // "Cy,5" skipped
    PERSON_NAME* added = entry(*database, database->names.get_count() - 1);
    EXPECT_STREQ(added->name.c_str(), "New");
    EXPECT_EQ(added->weight, 1);
    EXPECT_EQ(entry(*database, 6)->is_nick_name, 1);  // Longname
    // On becoming a nick name, Longname leaves the last names of set 7. It was alone there, so
    // both the list and the total must drop to nothing.
    EXPECT_EQ(database->last_name_lists[7].get_count(), 0);
    EXPECT_EQ(database->last_name_totals[7], 0);
    EXPECT_EQ(database->last_name_totals[0], 3);
    EXPECT_EQ(entry(*database, 8)->excluded_from_draws, 1);  // the nick "Xu" was not in the file
    // A set's total has to match the weights still in its list, also after names were reweighted,
    // added or excluded.
    for (int32_t set = 0; set < DATABASE_NAME_SETS; ++set) {
        int32_t sum = 0;
        for (int32_t i = 0; i < database->first_name_lists[set].get_count(); ++i)
            sum += database->first_name_lists[set].get_as<PERSON_NAME>(i)->weight;
        EXPECT_EQ(sum, database->first_name_totals[set]) << set;
    }
    // Excluded names keep their place and id, so id = index + 1 still holds after the re-import.
    for (int32_t i = 0; i < database->names.get_count(); ++i) EXPECT_EQ(entry(*database, i)->id, i + 1);
}

}  // namespace

namespace {

// The re-import finds a name only by its exact text: a line that differs in case is a name of its own, and
// the entry the persons point to keeps its text.
TEST_F(WorldTextFiles, ReimportMatchesNamesExactly) {
    write("first_names.txt", "Joe,4,0\n");
    write("names.txt", "McDonald,7,0\nSmith,3,0\n");
    write("nick_names.txt", "Ace\n");
    ASSERT_TRUE(import_names_text_files(*database));
    ASSERT_EQ(database->names.get_count(), 4);

    // Smith is found and takes weight 6. Mcdonald and smith match nothing exactly and are added at
    // indexes 4 and 5, behind the nick name Ace at 3.
    write("names.txt", "Mcdonald,5,0\nsmith,2,1\nSmith,6,0\n");
    ASSERT_TRUE(reimport_names_text_files(*database));
    ASSERT_EQ(database->names.get_count(), 6);
    struct CASE {
        int32_t index;
        const char* text;
        int32_t weight;
        int32_t set;
        uint8_t unlisted;
    } cases[] = {{1, "McDonald", 7, 0, 1}, {2, "Smith", 6, 0, 0}, {4, "Mcdonald", 5, 0, 0}, {5, "smith", 2, 1, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(entry(*database, c.index)->name.c_str(), c.text);
        EXPECT_EQ(entry(*database, c.index)->weight, c.weight);
        EXPECT_EQ(entry(*database, c.index)->name_group, c.set);
        EXPECT_EQ(entry(*database, c.index)->excluded_from_draws, c.unlisted);
        EXPECT_EQ(entry(*database, c.index)->id, c.index + 1);
    }
    // Smith's 6 and Mcdonald's 5 make 11; the 7 of the excluded McDonald no longer counts.
    EXPECT_EQ(database->last_name_totals[0], 6 + 5);
    EXPECT_EQ(database->last_name_totals[1], 2);
}

}  // namespace
