// Tests of loading a world: the round trip of every file, the restore after an interrupted save or a failed
// load, the world-file checks, the start values and the text file, read afresh by every load.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "database/data_file_header.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "small_world.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;
using small_world::fingerprint;
using test_support::read_file;
using test_support::write_file;

// Every .dat file of a folder, the header's write time blanked.
std::map<std::string, std::string> dat_files_without_write_time(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".dat") continue;
        files[entry.path().filename().string()] = league_folders::without_write_time(entry.path().string());
    }
    return files;
}

class DatabaseLoad : public small_world::WORLD_FOLDERS {
protected:
    // Saves variant v of the world into the league.
    void save_variant(const char* name, int32_t variant) {
        DATABASE db(name);
        small_world::build_world(db, variant);
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    // Loads the league and saves it under another name (the files are
    // copied first, as a user copies a league folder).
    void load_and_save_as(const char* from, const char* to) {
        fs::create_directories(league(to));
        for (const auto& entry : fs::directory_iterator(league(from))) {
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), league(to, entry.path().filename().string()));
        }
        DATABASE db(to);
        ASSERT_TRUE(db.load_database(true));
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    // The fingerprint of variant v as loaded from a clean save.
    std::map<std::string, std::vector<std::string>> reference(int32_t variant) {
        const std::string name = "Ref" + std::to_string(variant) + ".lg";
        save_variant(name.c_str(), variant);
        DATABASE db(name.c_str());
        EXPECT_TRUE(db.load_database(true));
        const auto records = fingerprint(db);
        db.free_database();
        return records;
    }
};

TEST_F(DatabaseLoad, SavedLoadedAndSavedAgainGivesTheSameFiles) {
    save_variant("A.lg", 0);
    load_and_save_as("A.lg", "B.lg");
    load_and_save_as("B.lg", "C.lg");
    const auto b = dat_files_without_write_time(league("B.lg"));
    const auto c = dat_files_without_write_time(league("C.lg"));
    EXPECT_EQ(b.size(), 17u);
    for (const auto& [name, bytes] : b) {
        ASSERT_EQ(c.count(name), 1u) << name;
        EXPECT_TRUE(bytes == c.at(name)) << name << " differs";
    }

    DATABASE db("C.lg");
    ASSERT_TRUE(db.load_database(true));
    EXPECT_EQ(db.players.get_count(), 60);
    EXPECT_EQ(db.active_players.get_count(), 55);
    EXPECT_EQ(db.teams.get_count(), 4);
    EXPECT_EQ(db.world->leagues.get_count(), 2);
    db.free_database();
}

// A save draws nothing of the world's; a load does not put a stored state back: the world draws on from
// the generator as it stands (seeded once at start-up), so two loads of one save from two states go on apart.
TEST_F(DatabaseLoad, ALoadDrawsOnFromTheGeneratorAsItStands) {
    {
        DATABASE db("Drawn.lg");
        small_world::build_world(db, 0);
        current_random_source().set_state(424242);
        ASSERT_TRUE(db.save_database(false));
        EXPECT_EQ(current_random_source().get_state(), 424242u);
        db.free_database();
    }
    std::vector<int32_t> next;
    for (const uint32_t before : {1u, 977u}) {
        zirk_srand(before);
        DATABASE db("Drawn.lg");
        ASSERT_TRUE(db.load_database(true));
        next.push_back(zirk_rand());
        db.free_database();
    }
    EXPECT_NE(next[0], next[1]);
}

TEST_F(DatabaseLoad, MarkerOfAnInterruptedSaveRestoresTheAutoSaveCopy) {
    const auto expected = reference(0);
    save_variant("Test.lg", 0);
    save_variant("Test.lg", 1);
    ASSERT_TRUE(
        write_file(league("Test.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));

    DATABASE db("Test.lg");
    ASSERT_TRUE(db.load_database(true));
    // The road's boxes in order: the question, the load announced, and its success once the world has loaded.
    std::vector<std::string> road;
    for (const small_world::BOX& box : ui.boxes) road.push_back(box.title + ": " + box.text.substr(0, box.text.find("\n")));
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Database Problem: A problem occurred the last time you saved, and your saved game may have "
                        "been corrupted.",
                        "Database Problem: Loading the saved game now.",
                        "Success: Your saved game has been restored to the point of the last successful save."}));
    ASSERT_NE(ui.find("Success", ""), nullptr);
    EXPECT_EQ(ui.find("Success", "")->text.find("Loading"), std::string::npos) << "said after the load";
    EXPECT_FALSE(fs::exists(league("Test.lg", "settings/db_save_flag.txt")));
    // Each box names its own help page.
    ASSERT_NE(ui.find("Database Problem", "A problem occurred the last time you saved"), nullptr);
    EXPECT_EQ(ui.find("Database Problem", "A problem occurred the last time you saved")->help_topic,
              "db_save_flag_is_set");
    EXPECT_EQ(ui.find("Success", "")->help_topic, "last_successful_save_restored");
    bool incident = false;
    for (const auto& entry : fs::directory_iterator(league("Test.lg"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("incident_", 0) != 0) continue;
        incident = true;
        EXPECT_TRUE(fs::exists(entry.path() / "dat" / "teams.dat"));
        EXPECT_TRUE(fs::exists(entry.path() / "auto-save" / "teams.dat"));
    }
    EXPECT_TRUE(incident);
    EXPECT_EQ(small_world::difference(fingerprint(db), expected), "");
    db.free_database();
}

TEST_F(DatabaseLoad, MarkerIsIgnoredInTheDirectModeAndCancelLeavesItAlone) {
    save_variant("Test.lg", 0);
    save_variant("Test.lg", 1);
    const std::string marker = league("Test.lg", "settings/db_save_flag.txt");
    ASSERT_TRUE(write_file(marker, "Start saving database files at x"));

    ui.answers = {MSGBOX_RESULT_CANCEL};
    DATABASE cancelled("Test.lg");
    EXPECT_FALSE(cancelled.load_database(true));
    EXPECT_FALSE(cancelled.loaded);
    EXPECT_TRUE(fs::exists(marker));
    cancelled.free_database();

    gs_dat_file_mode = DAT_FILE_MODE_DIRECT;
    ui.boxes.clear();
    DATABASE db("Test.lg");
    ASSERT_TRUE(db.load_database(true));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_EQ(db.world->current_date.year, 2011);
    db.free_database();
}

TEST_F(DatabaseLoad, FailedLoadIsNeverASuccessAndLeadsToTheRestore) {
    const auto expected = reference(0);
    save_variant("Test.lg", 0);
    save_variant("Test.lg", 1);
    const std::string teams = league("Test.lg", "teams.dat");
    const std::string damaged = read_file(teams).substr(0, 300);

    struct CASE {
        const char* what;
        int32_t mode;
        std::deque<MSGBOX_RESULT> answers;
        bool loads;
        const char* last_title;
        bool damaged_backup;  // the auto-save copy fails to load too
    };
    const CASE cases[] = {
        {"the user declines",
         DAT_FILE_MODE_AUTO_SAVE,
         {MSGBOX_RESULT_CANCEL},
         false,
         "Database Problem",
         false},
        {"direct mode", DAT_FILE_MODE_DIRECT, {}, false, "Database Problem", false},
        {"restored", DAT_FILE_MODE_AUTO_SAVE, {}, true, "Database Restored", false},
        // The backup is checked before it replaces anything: refused.
        {"backup damaged too", DAT_FILE_MODE_AUTO_SAVE, {}, false, "Database Problem", true},
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(write_file(teams, damaged));
        if (c.damaged_backup) {
            ASSERT_TRUE(write_file(league("Test.lg", "auto-save/teams.dat"), damaged));
        }
        gs_dat_file_mode = c.mode;
        ui.boxes.clear();
        ui.answers = c.answers;
        DATABASE db("Test.lg");
        EXPECT_EQ(db.load_database(true), c.loads) << c.what;
        EXPECT_EQ(db.loaded != 0, c.loads) << c.what;
        EXPECT_TRUE(
            ui.saw("Error", "An error occurred while loading the database!\n\nCould not load teams file"))
            << c.what;
        EXPECT_TRUE(ui.saw("Database Problem", "A problem occurred while loading the league files."))
            << c.what;
        ui.boxes.erase(std::remove_if(ui.boxes.begin(), ui.boxes.end(),
                                      [](const small_world::BOX& box) { return box.title == "Error"; }),
                       ui.boxes.end());
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().title, c.last_title) << c.what;
        if (c.damaged_backup) {
            EXPECT_EQ(read_file(teams), damaged) << c.what;
            EXPECT_TRUE(ui.saw("Database Problem", "The auto-save feature is not activated or did not work.")) << c.what;
        }
        if (c.loads) {
            EXPECT_EQ(small_world::difference(fingerprint(db), expected), "");
            // The questions and notices of the restore, each with its detail below the text and its help page.
            const struct {
                const char* title;
                const char* text;
                const char* key;
            } boxes[] = {
                {"Database Problem", "A problem occurred while loading the league files.\n\nClick OK to save",
                 "problem_occurred_while_loading_league"},
                {"Incident Files Saved", "Fenwold Baseball saved the potentially damaged database files", "incident_files_saved"},
                {"Database Restored", "Fenwold Baseball restored the league files from the auto-save folder.\n\nClick OK",
                 "auto_save_restored"},
            };
            for (const auto& box : boxes) {
                const small_world::BOX* shown = ui.find(box.title, box.text);
                ASSERT_NE(shown, nullptr) << box.title;
                EXPECT_EQ(shown->help_topic, box.key) << box.title;
            }
        }
        db.free_database();
    }
}

TEST_F(DatabaseLoad, WorldFileChecks) {
    save_variant("Test.lg", 0);
    std::string world = read_file(league("Test.lg", "world.dat"));
    world[5] = 10;  // the header's program generation, in a file whose check fits
    ASSERT_TRUE(write_file(league("Test.lg", "world.dat"), world));
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(league("Test.lg").c_str()));
    ASSERT_TRUE(seal_dat_file(folder, "world.dat"));
    DATABASE old("Test.lg");
    EXPECT_FALSE(old.load_database(true));
    EXPECT_TRUE(
        ui.saw("Error", "Fenwold Baseball cannot load this database because it has been created with an earlier"));
    old.free_database();

    fs::remove(league("Test.lg", "world.dat"));
    DATABASE missing("Test.lg");
    EXPECT_FALSE(missing.load_database(true));
    EXPECT_TRUE(ui.saw("Error", "Fenwold Baseball cannot load this database because the file world.dat is missing!"));
    EXPECT_FALSE(missing.loaded);
    missing.free_database();
}

// With the performance tests on, a load writes its time to the log; without them it writes none.
TEST_F(DatabaseLoad, ThePerformanceTestsTimeTheLoad) {
    save_variant("Test.lg", 0);
    const std::regex timing("Performance Test: DATABASE::load_database = [0-9]+ msec\\.");
    for (const bool timed : {false, true}) {
        app_framework_settings().enable_performance_tests = timed ? 1 : 0;
        startup_log_text() = "";
        DATABASE db("Test.lg");
        ASSERT_TRUE(db.load_database(true));
        const std::string log = startup_log_text().c_str();
        startup_log_text().free_text();
        EXPECT_EQ(std::regex_search(log, timing), timed) << log;
        db.free_database();
    }
    app_framework_settings().enable_performance_tests = 0;
}

// A load without a current team takes the league's team whose name sorts last by its bytes (a lower-case
// name after every capital), the higher id first when two names are equal.
TEST_F(DatabaseLoad, AnEmptyCurrentTeamTakesTheLastNameInByteOrder) {
    struct CASE {
        const char* first;
        const char* second;
        int32_t expected_team;
    };
    for (const CASE& c : {CASE{"alpha", "Beta", 1}, CASE{"Beta", "alpha", 2}, CASE{"Same", "Same", 2}}) {
        {
            DATABASE db("Teams.lg");
            small_world::build_world(db, 0);
            db.get_team(1)->name = c.first;
            db.get_team(2)->name = c.second;
            ASSERT_TRUE(db.save_database(false));
            db.free_database();
        }
        gs_current_league_id = 0;
        gs_current_team_id = 0;
        DATABASE db("Teams.lg");
        ASSERT_TRUE(db.load_database(true));
        EXPECT_EQ(gs_current_league_id, 1);
        EXPECT_EQ(gs_current_team_id, c.expected_team) << c.first << " / " << c.second;
        db.free_database();
    }
}

// The categories of the shipped default text file.
int32_t shipped_category_count() {
    const std::string text = read_file(std::string(FENWOLD_SOURCE_DIR) + "/data/english.xml");
    int32_t count = 0;
    for (size_t at = text.find("<TEXT_CATEGORY "); at != std::string::npos;
         at = text.find("<TEXT_CATEGORY ", at + 1))
        ++count;
    return count;
}

TEST_F(DatabaseLoad, StartValuesSettingsAndTextFile) {
    save_variant("Test.lg", 0);
    ASSERT_TRUE(write_file(temp.file("custom/templates/styles.css"), "new css"));
    DATABASE db("Test.lg");
    ASSERT_TRUE(db.load_database(true));
    // The first league that is not deleted; its team with the last name.
    EXPECT_EQ(gs_current_league_id, 1);
    EXPECT_EQ(gs_current_team_id, 2);
    const std::string settings = read_file(league("Test.lg", "settings/db.cfg"));
    for (const char* key : {"storylines_enabled", "bb_cards_enabled", "load_real_pictures",
                            "load_photofit_files", "styles_css_version"}) {
        EXPECT_NE(settings.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(read_file(league("Test.lg", "news/html/styles.css")), "new css");
    // The shipped default text file.
    ASSERT_NE(gs_text_engine, nullptr);
    EXPECT_TRUE(gs_text_engine->loaded);
    EXPECT_FALSE(gs_text_engine->custom_file_loaded);
    EXPECT_EQ(gs_text_engine->get_category_count(), shipped_category_count());
    db.free_database();

    // A league's own text file replaces the default while it is loaded.
    fs::create_directories(league("Test.lg", "text"));
    ASSERT_TRUE(write_file(league("Test.lg", "text/english.xml"),
                           "<TEXT_FILE><TEXT_CATEGORY id='7'/><TEXT_OBJECT id='1' text='say \\\"hi\\\"'/>"
                           "</TEXT_FILE>"));
    DATABASE own("Test.lg");
    ASSERT_TRUE(own.load_database(true));
    EXPECT_TRUE(gs_text_engine->custom_file_loaded);
    ASSERT_NE(gs_text_engine->find_category(7), nullptr);
    EXPECT_STREQ(gs_text_engine->find_category(7)->texts.get_as<TEXT_OBJECT>(0)->text.c_str(), "say \"hi\"");
    own.free_database();

    // A league's own file cut short: one message naming it, and the world
    // loads with the shipped texts.
    ASSERT_TRUE(write_file(league("Test.lg", "text/english.xml"), "<TEXT_FILE><TEXT_CATEGORY id='7'/><TEXT_OB"));
    ui.boxes.clear();
    DATABASE cut("Test.lg");
    ASSERT_TRUE(cut.load_database(true));
    EXPECT_TRUE(ui.saw("Error", "The text file is damaged and cannot be used."));
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_FALSE(gs_text_engine->custom_file_loaded);
    EXPECT_EQ(gs_text_engine->get_category_count(), shipped_category_count());
    cut.free_database();

    fs::remove_all(league("Test.lg", "text"));
    DATABASE again("Test.lg");
    ASSERT_TRUE(again.load_database(true));
    EXPECT_FALSE(gs_text_engine->custom_file_loaded);
    EXPECT_EQ(gs_text_engine->get_category_count(), shipped_category_count());
    again.free_database();
}

// Where the texts stand: each category's id, cursor and last text, and each of its texts in order with
// its id, its use in the game and its marks.
std::vector<int64_t> text_state() {
    std::vector<int64_t> state;
    for (int32_t c = 0; c < gs_text_engine->get_category_count(); ++c) {
        const auto* category = gs_text_engine->categories.get_as<TEXT_CATEGORY>(c);
        state.insert(state.end(), {category->id, category->position, category->last_text_id});
        for (int32_t t = 0; t < category->texts.get_count(); ++t) {
            const auto* text = category->texts.get_as<TEXT_OBJECT>(t);
            state.insert(state.end(), {text->id, text->game_use_count, text->enabled, text->used_in_x2});
        }
    }
    return state;
}

TEST_F(DatabaseLoad, EveryLoadStartsTheTextsWhereTheProgramsFirstLoadStartsThem) {
    save_variant("Test.lg", 0);
    // A load from the same place of the game's random sequence; the world then uses one text of every
    // category, as its news and letters would.
    const auto load_and_use_texts = [] {
        zirk_srand(11);
        DATABASE db("Test.lg");
        EXPECT_TRUE(db.load_database(true));
        const std::vector<int64_t> loaded = text_state();
        for (int32_t c = 0; c < gs_text_engine->get_category_count(); ++c)
            gs_text_engine->get_category_text(gs_text_engine->categories.get_as<TEXT_CATEGORY>(c)->id);
        EXPECT_NE(text_state(), loaded);
        db.free_database();
        return loaded;
    };
    delete gs_text_engine;
    gs_text_engine = nullptr;
    const std::vector<int64_t> first = load_and_use_texts();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(load_and_use_texts(), first);
}

}  // namespace
