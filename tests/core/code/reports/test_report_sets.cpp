// Tests of settings profiles and report sets: the profile lines, the stored set with its damaged and
// outdated forms, the days-back filter, Escape during a run, the almanac set's files list and the log of a
// game watched live.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <map>
#include <tuple>
#include <sstream>
#include <string>

#include "database/almanac.h"
#include "model/news/mail_message.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "report_world.h"
#include "reports/report_sets.h"
#include "reports/settings_profile.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_log.h"
#include "zirk/platform_clock.h"

namespace {

using report_world::REPORT_WORLD;

TEST(SettingsProfile, LinesAreReadAsTheOwnersWriteThem) {
    test_support::TEMP_FOLDER temp;
    const struct {
        const char* what;
        const char* text;
        int32_t id;
        int16_t value;
        const char* key;
    } cases[] = {
        {"a plain line", "3\t1\tbox_score_file\n", 3, 1, "box_score_file"},
        {"blanks stay in the key", "0\t0\tInclude pages for retired players\n", 0, 0, "Include pages for retired players"},
        {"a doubled tab makes no empty field", "5\t\t1\thistory_report_index\n", 5, 1, "history_report_index"},
        {"CR LF lines", "7\t1\tkey\r\n8\t0\tother\r\n", 7, 1, "key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::write_file(temp.file("p.cfg"), c.text));
        SETTINGS_PROFILE profile;
        ASSERT_TRUE(profile.set_file(test_support::folder_at(temp.path()), "p.cfg"));
        ASSERT_TRUE(profile.load());
        ASSERT_FALSE(profile.options.empty());
        EXPECT_EQ(c.id, profile.options[0].id);
        EXPECT_EQ(c.value, profile.options[0].value);
        EXPECT_EQ(c.key, std::string(profile.options[0].key.c_str()));
    }
    SETTINGS_PROFILE profile;
    profile.set_file(test_support::folder_at(temp.path()), "p.cfg");
    profile.load();
    EXPECT_EQ(2u, profile.options.size());
    EXPECT_EQ(0, profile.get_value(99));
    EXPECT_FALSE(profile.set_value(99, 1));
    EXPECT_EQ(2u, profile.options.size());
    ASSERT_TRUE(profile.set_value(8, 1));
    ASSERT_TRUE(profile.save());
    SETTINGS_PROFILE again;
    again.set_file(test_support::folder_at(temp.path()), "p.cfg");
    ASSERT_TRUE(again.load());
    ASSERT_EQ(2u, again.options.size());
    EXPECT_EQ(8, again.options[1].id);
    EXPECT_EQ(1, again.options[1].value);
    EXPECT_EQ("other", std::string(again.options[1].key.c_str()));
    SETTINGS_PROFILE missing;
    EXPECT_FALSE(missing.set_file(test_support::folder_at(temp.path()), "none.cfg"));
    EXPECT_FALSE(missing.load());
}

// ".cfgb" as the set writes it: the byte-order byte, the entries and the set's fields.
std::string stored_set(const std::vector<std::tuple<int32_t, std::string, std::string>>& entries, int16_t count,
                       int16_t days_back) {
    std::string bytes(1, '\0');
    auto add_int = [&](int32_t v) {
        for (int32_t i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto add_short = [&](int16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    add_short(count);
    for (const auto& [id, name, flags] : entries) {
        add_int(id);
        add_int(static_cast<int32_t>(name.size()));
        bytes += name;
        bytes += flags;
    }
    bytes.push_back(0);  // report level
    add_short(days_back);
    bytes.push_back(0);  // add images
    bytes.push_back(0);  // update pictures
    add_int(0);          // copy folder
    bytes.push_back(1);  // upload as archive
    return bytes;
}

class ReportSetsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.ready()); }
    std::string settings_file(const char* name) {
        return std::string(world.database().get_folder(LEAGUE_FOLDER_SETTINGS)->get_path()) + "/" + name;
    }
    std::string files_list(const char* set) {
        return test_support::read_file(std::string(world.database().get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) +
                                       "/" + set + "_files.txt");
    }
    // A set with every report kind off but the given ones.
    void only(REPORTS_SET& set, std::initializer_list<int32_t> kinds) {
        for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 0;
        for (int32_t id : kinds) set.profile->set_value(id, 1);
    }
    REPORT_WORLD world;
};

TEST_F(ReportSetsTest, StoredSetsKeepWhatTheyCanAndDefaultTheRest) {
    const int32_t league = world.farm.top->league_id;
    const std::string custom_flags("\1\0\1\1\0\1\0\1\0\0", 10);
    const struct {
        const char* what;
        std::string bytes;
        bool custom;
        int16_t days_back;
        uint8_t upload_as_archive;
    } cases[] = {
        {"an entry of a deleted league is dropped, the rest read",
         stored_set({{999, "Gone", std::string(10, '\1')}, {league, "Mine", custom_flags}}, 2, 3), true, 3, 1},
        {"a league the set does not know gets the default flags", stored_set({}, 0, 3), false, 3, 1},
        {"a count beyond the file gives the defaults", stored_set({{league, "Mine", custom_flags}}, 3000, 3), false, 7,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::write_file(settings_file("mine.cfgb"), c.bytes));
        REPORTS_SET set;
        ASSERT_TRUE(set.load_settings("mine"));
        ASSERT_EQ(1u, set.entries.size());
        EXPECT_EQ(world.farm.top, set.entries[0].league);
        const std::string flags(reinterpret_cast<const char*>(set.entries[0].flags), REPORTS_SET_FLAGS);
        EXPECT_EQ(c.custom ? custom_flags : std::string("\1\1\1\1\1\1\1\0\1\1", 10), flags);
        EXPECT_EQ(c.custom ? "Mine" : std::string(world.farm.top->name.c_str()), std::string(set.entries[0].name.c_str()));
        EXPECT_EQ(c.days_back, set.days_back);
        EXPECT_EQ(c.upload_as_archive, set.upload_as_archive);
    }
    // A set that had no profile wrote the default one: 112 kinds, box scores on, history off.
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("fresh"));
    EXPECT_EQ(static_cast<size_t>(REPORT_KIND_COUNT), set.profile->options.size());
    EXPECT_EQ(1, set.profile->get_value(3));
    EXPECT_EQ(0, set.profile->get_value(68));
    set.days_back = 5;
    ASSERT_TRUE(set.save_settings());
    REPORTS_SET again;
    ASSERT_TRUE(again.load_settings("fresh"));
    EXPECT_EQ(5, again.days_back);
}

TEST_F(ReportSetsTest, DaysBackLeaveOutOlderGames) {
    SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_NE(nullptr, game);
    const std::string box = "e\tgame_box_" + std::to_string(game->game_id) + ".html\n";
    CALENDAR_DATE later = game->get_date();
    later.add_days(8);
    world.farm.world().current_date = later;
    for (int16_t days : {7, 8, 0}) {
        SCOPED_TRACE(days);
        REPORTS_SET set;
        ASSERT_TRUE(set.load_settings("days"));
        only(set, {3});
        set.set_days_back(days);
        ASSERT_TRUE(set.create_reports(nullptr, "Test"));
        EXPECT_EQ(days != 7, files_list("days").find(box) != std::string::npos);
    }
}

TEST_F(ReportSetsTest, APageOfAGameStillToBePlayedIsAnEarlierGamesAndGoes) {
    SCHEDULED_GAME* earlier = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_NE(nullptr, earlier);
    SCHEDULED_GAME* kept = world.play_until([earlier](const SCHEDULED_GAME& g) { return &g != earlier; }, 1);
    ASSERT_NE(nullptr, kept);
    const FOLDER& boxes = *world.database().get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    const std::string page = "game_box_" + std::to_string(earlier->game_id) + ".html";
    const std::string kept_page = "game_box_" + std::to_string(kept->game_id) + ".html";
    ASSERT_TRUE(boxes.file_exists(page.c_str()));
    // The slot goes to a game still to be played, as a post-season series takes a freed slot.
    earlier->clear_result();
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("slots"));
    only(set, {3, 4});
    ASSERT_TRUE(set.create_reports(nullptr, "Test"));
    EXPECT_FALSE(boxes.file_exists(page.c_str()));
    EXPECT_EQ(std::string::npos, files_list("slots").find(page));
    EXPECT_TRUE(boxes.file_exists(kept_page.c_str()));
    EXPECT_NE(std::string::npos, files_list("slots").find("e\t" + kept_page + "\n"));
}

// A game watched on the live screen, its "Game Log" tab opened half-way through, and the reports made weeks
// later, once the game lies further back than the set's days: its log page is the whole game's, made by the
// set, and links no history page the set does not write.
class UserRoadsReportSet : public ReportSetsTest {};

TEST_F(UserRoadsReportSet, AGameWatchedLiveHasItsWholeLogInTheReportsWeeksLater) {
    SCHEDULED_GAME* scheduled = world.next_game();
    ASSERT_NE(nullptr, scheduled);
    std::unique_ptr<GAME> game = start_live_game(*scheduled);
    ASSERT_NE(nullptr, game);
    game->start_game();
    while (!game->game_over && game->inning() < 5) game->play_next_step(0);
    // The tab writes the log as far as it goes and shows its page.
    const GAME_WATCH* watch = commentary_presentation().watch(*game);
    ASSERT_NE(nullptr, watch);
    ASSERT_TRUE(write_game_log_file(watch->log, *game));
    const std::string name = make_game_log_page(scheduled->game_id).c_str();
    const std::string page = std::string(world.database().get_folder(LEAGUE_FOLDER_HTML_GAME_LOGS)->get_os_path()) + "/" + name;
    const std::string half_way = test_support::read_file(page);
    ASSERT_NE(std::string::npos, half_way.find("../history/index.html"));
    while (!game->game_over) game->play_next_step(0);
    game->finish_game();
    ASSERT_NE(0, scheduled->played);
    CALENDAR_DATE later = scheduled->get_date();
    later.add_days(30);
    world.farm.world().current_date = later;
    {
        REPORTS_SET set;  // the stored set, seven days back
        ASSERT_TRUE(set.load_settings("reports_set_online_league"));
        ASSERT_TRUE(set.save_settings());
    }
    ASSERT_TRUE(run_reports_set("reports_set_online_league", "Creating Reports..."));
    const std::string whole = test_support::read_file(page);
    EXPECT_GT(whole.size(), half_way.size() + 1000);
    EXPECT_EQ(std::string::npos, whole.find("../history/"));
    EXPECT_EQ(std::string::npos, files_list("reports_set_online_league").find(name)) << "an older game's page is not listed";
}

// Escape is asked for once the team pass has begun.
class ESCAPING_UI : public test_support::RECORDING_UI {
public:
    bool progress_cancel_requested() override { return steps >= steps_before_escape; }
    int32_t steps_before_escape = 0;
};
class STEPPING_CLOCK : public PLATFORM_CLOCK {
public:
    uint32_t tick_count() override { return now += 400; }
    int32_t time_seconds() override { return 1262304000; }
    uint32_t now = 0;
};

// Runs the set with only the kinds on, the user interface's Escape and a clock that steps 400 ms at each look;
// answers whether the run finished.
bool run_escaping(REPORT_WORLD& world, test_support::RECORDING_UI& ui, const char* name, std::initializer_list<int32_t> kinds) {
    STEPPING_CLOCK clock;
    REPORTS_SET set;
    if (!set.load_settings(name)) return true;
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 0;
    for (int32_t id : kinds) set.profile->set_value(id, 1);
    install_ui_services(&ui);
    set_platform_clock(&clock);
    const bool finished = set.create_reports(nullptr, "Test");
    set_platform_clock(nullptr);
    install_ui_services(&world.farm.ui);
    return finished;
}

TEST_F(ReportSetsTest, EscapeWhileTeamPagesAreWrittenEndsTheRun) {
    ESCAPING_UI ui;
    // Opening, caches, home page, the one league, the team pass and its list.
    ui.steps_before_escape = 6;
    const bool finished = run_escaping(world, ui, "escape", {18, 52});
    EXPECT_FALSE(finished);
    EXPECT_EQ(1, ui.closed);
    const std::string list = files_list("escape");
    EXPECT_NE(std::string::npos, list.find("b\tleague_" + std::to_string(world.farm.top->league_id) + "_home.html\n"));
    EXPECT_EQ(std::string::npos, list.find("c\t"));
}

// Escape is looked for before every news article: pressed once the first is written, the run writes no other.
class ESCAPE_AFTER_FILE_UI : public test_support::RECORDING_UI {
public:
    bool progress_cancel_requested() override { return std::filesystem::exists(file); }
    std::string file;
};

TEST_F(ReportSetsTest, EscapeWhileNewsArticlesAreWrittenEndsTheRunAfterTheArticle) {
    const int32_t league = world.farm.top->league_id;
    DATABASE& db = world.database();
    int32_t first = 0;
    for (const char* headline : {"Owls win", "Bears lose", "Cats tie"}) {
        auto* message = new MAIL_MESSAGE();
        message->id = db.messages.get_count() + 1;
        message->league_ids[0] = league;
        message->date = world.farm.today();
        message->subject = headline;
        message->body = headline;
        db.messages.add(message);
        if (first == 0) first = message->id;
    }
    ESCAPE_AFTER_FILE_UI ui;
    ui.file = std::string(db.get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path()) + "/league_" + std::to_string(league) +
              "_news_" + std::to_string(first) + ".html";
    EXPECT_FALSE(run_escaping(world, ui, "escape_news", {20}));
    const std::string list = files_list("escape_news");
    size_t articles = 0;
    for (size_t at = list.find("_news_"); at != std::string::npos; at = list.find("_news_", at + 1)) ++articles;
    EXPECT_EQ(1u, articles) << list;
}

// The history pass writes the team pages of the clubs whose history records a season in the league, not
// only of those in it now.
TEST(ReportSetsHistory, AClubThatOncePlayedInTheLeagueGetsItsTeamHistoryPages) {
    REPORT_WORLD world("Moved", 8, {2});
    ASSERT_TRUE(world.ready());
    ASSERT_FALSE(world.farm.affiliates.empty());
    LEAGUE& top = *world.farm.top;
    TEAM& moved = *world.farm.teams_of(*world.farm.affiliates.front()).front();
    auto* season = new TEAM_HISTORY();
    season->year = top.season_year - 1;
    season->team_id = moved.team_id;
    season->league_id = top.league_id;
    season->name = moved.name;
    season->nickname = moved.nickname;
    ASSERT_TRUE(moved.add_history(season));
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("moved"));
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = option.id == 92 ? 1 : 0;
    for (REPORTS_SET_LEAGUE& entry : set.entries) entry.flags[7] = entry.league == &top ? 1 : 0;
    ASSERT_TRUE(set.create_reports(nullptr, "Test"));
    const std::string list = test_support::read_file(
        std::string(world.database().get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()) + "/moved_files.txt");
    EXPECT_NE(std::string::npos, list.find("h\tteam_" + std::to_string(moved.team_id) + "_index.html\n")) << list;
}

// A run writes its performance lines, start and end, only when the performance tests are on; then they are
// written whether or not the log is on.
TEST_F(ReportSetsTest, ThePerformanceLinesOnlyWithThePerformanceTests) {
    for (const uint8_t on : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(on);
        app_framework_settings().enable_performance_tests = on;
        startup_log_text().assign("");
        REPORTS_SET set;
        ASSERT_TRUE(set.load_settings("timed"));
        only(set, {18});
        ASSERT_TRUE(set.create_reports(nullptr, "Test"));
        const std::string log = startup_log_text().c_str();
        startup_log_text().free_text();
        app_framework_settings().enable_performance_tests = 0;
        const size_t started = log.find("REPORTS_SET::create_reports: Starting report creation process\n");
        const size_t finished = log.find("REPORTS_SET::create_reports: Report creation finished. Created ");
        EXPECT_EQ(started != std::string::npos, on != 0) << log;
        EXPECT_EQ(finished != std::string::npos, on != 0) << log;
        if (on != 0) {
            EXPECT_LT(started, finished);
            EXPECT_TRUE(std::regex_search(log, std::regex("Created [0-9]+ reports in [0-9]+ seconds\n"))) << log;
        }
    }
}

TEST_F(ReportSetsTest, TheAlmanacSetListsFilesThatExist) {
    SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 2);
    ASSERT_NE(nullptr, game);
    prepare_season_almanac_report_set(2);
    ASSERT_TRUE(run_reports_set(ALMANAC_REPORTS_SET, "Generating Almanac reports... (Hit ESC to cancel)"));
    const std::string list = files_list(ALMANAC_REPORTS_SET);
    EXPECT_NE(std::string::npos, list.find("a\tstyles.css\n"));
    EXPECT_NE(std::string::npos, list.find("e\tgame_box_"));
    const std::map<char, LEAGUE_FOLDER> folders = {
        {'a', LEAGUE_FOLDER_HTML},         {'b', LEAGUE_FOLDER_HTML_LEAGUES},   {'c', LEAGUE_FOLDER_HTML_TEAMS},
        {'d', LEAGUE_FOLDER_HTML_PLAYERS}, {'e', LEAGUE_FOLDER_HTML_BOX_SCORES}, {'f', LEAGUE_FOLDER_HTML_GAME_LOGS},
        {'g', LEAGUE_FOLDER_HTML_COACHES}, {'h', LEAGUE_FOLDER_HTML_HISTORY},   {'i', LEAGUE_FOLDER_HTML_IMAGES}};
    std::istringstream lines(list);
    std::string line;
    int32_t count = 0;
    while (std::getline(lines, line)) {
        ASSERT_GT(line.size(), 2u);
        ASSERT_EQ('\t', line[1]) << line;
        const FOLDER* folder = world.database().get_folder(folders.at(line[0]));
        ASSERT_NE(nullptr, folder);
        EXPECT_TRUE(folder->file_exists(line.substr(2).c_str())) << line;
        ++count;
    }
    EXPECT_GT(count, 100);
}

// --- What the user's default report set hands to others ------------------------------------------

class OutputsReportSet : public ReportSetsTest {
protected:
    // The listed files as paths below the report folder, by the folders of their path codes.
    std::vector<std::filesystem::path> listed_files(const char* set_name) {
        const std::map<char, LEAGUE_FOLDER> folders = {
            {'a', LEAGUE_FOLDER_HTML},         {'b', LEAGUE_FOLDER_HTML_LEAGUES},   {'c', LEAGUE_FOLDER_HTML_TEAMS},
            {'d', LEAGUE_FOLDER_HTML_PLAYERS}, {'e', LEAGUE_FOLDER_HTML_BOX_SCORES}, {'f', LEAGUE_FOLDER_HTML_GAME_LOGS},
            {'g', LEAGUE_FOLDER_HTML_COACHES}, {'h', LEAGUE_FOLDER_HTML_HISTORY},   {'i', LEAGUE_FOLDER_HTML_IMAGES}};
        std::vector<std::filesystem::path> files;
        std::istringstream lines(files_list(set_name));
        for (std::string line; std::getline(lines, line);) {
            if (line.size() <= 2 || folders.count(line[0]) == 0) continue;
            files.push_back(std::filesystem::path(world.database().get_folder(folders.at(line[0]))->get_os_path()) / line.substr(2));
        }
        return files;
    }
    // Some days of play, and the shipped picture of a player without a photograph, which an installed program
    // puts beside the pages.
    void play_and_lay_out_pictures() {
        for (int32_t i = 0; i < 6; ++i) ASSERT_NE(nullptr, world.play_until([](const SCHEDULED_GAME&) { return true; }, 1));
        std::filesystem::copy_file(test_support::source_folder() + "/data/pictures/default_player_photo.jpg",
                                   std::string(world.database().get_folder(LEAGUE_FOLDER_HTML_IMAGES)->get_os_path()) +
                                       "/default_player_photo.jpg",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Runs the set: every local link and picture of every page written names a file the set lists; links into
    // the history folder there are exactly when the set writes its history.
    void expect_every_local_link_resolves(const char* set_name, bool with_history) {
        ASSERT_TRUE(run_reports_set(set_name, "Creating Reports..."));
        const std::vector<std::filesystem::path> files = listed_files(set_name);
        std::set<std::string> listed;
        for (const auto& file : files) listed.insert(std::filesystem::weakly_canonical(file).string());
        const std::string history =
            std::filesystem::weakly_canonical(world.database().get_folder(LEAGUE_FOLDER_HTML_HISTORY)->get_os_path()).string();
        const std::regex reference(R"re((?:href|src)="([^"#?:]*)(?:[#?][^"]*)?")re");
        int32_t pages = 0;
        int32_t links = 0;
        int32_t into_history = 0;
        std::map<std::string, std::string> broken;  // target: the first page that names it
        for (const auto& file : files) {
            if (file.extension() != ".html") continue;
            ++pages;
            const std::string text = test_support::read_file(file.string());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
                const std::string target = (*it)[1].str();
                if (target.empty() && (*it)[0].str().find('#') != std::string::npos) continue;  // within the page
                if (target.find("//") != std::string::npos || target.rfind("mailto", 0) == 0) continue;
                ++links;
                const std::string resolved = std::filesystem::weakly_canonical(file.parent_path() / target).string();
                if (resolved.rfind(history + "/", 0) == 0) ++into_history;
                if (listed.count(resolved) == 0 && broken.count(resolved) == 0) broken[resolved] = file.filename().string();
            }
        }
        EXPECT_GT(pages, 20);
        EXPECT_GT(links, 1000);
        EXPECT_EQ(into_history > 0, with_history) << into_history << " links into the history";
        std::string shown;
        int32_t n = 0;
        for (const auto& [target, page] : broken)
            if (++n <= 15) shown += "\n  " + target + " (from " + page + ")";
        EXPECT_TRUE(broken.empty()) << broken.size() << " targets not written:" << shown;
    }
};

TEST_F(OutputsReportSet, WithImagesTheSetListsEveryPictureItsPagesShow) {
    for (int32_t i = 0; i < 4; ++i) ASSERT_NE(nullptr, world.play_until([](const SCHEDULED_GAME&) { return true; }, 1));
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("reports_set_online_league"));
    set.add_images = 1;
    ASSERT_TRUE(set.save_settings());
    const std::filesystem::path images = world.database().get_folder(LEAGUE_FOLDER_HTML_IMAGES)->get_os_path();
    ASSERT_TRUE(test_support::write_file((images / "test_logo.png").string(), "png"));
    ASSERT_TRUE(run_reports_set("reports_set_online_league", "Creating Reports..."));
    const std::vector<std::filesystem::path> files = listed_files("reports_set_online_league");
    std::set<std::string> listed;
    for (const auto& file : files) listed.insert(std::filesystem::weakly_canonical(file).string());
    EXPECT_EQ(listed.count(std::filesystem::weakly_canonical(images / "test_logo.png").string()), 1u);
    // Every picture of the images folder that a page written shows is listed with the pages.
    const std::regex reference(R"re(src="([^"#?:]+)")re");
    int32_t shown = 0;
    std::set<std::string> missing;
    for (const auto& file : files) {
        if (file.extension() != ".html") continue;
        const std::string text = test_support::read_file(file.string());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
            const std::filesystem::path target = std::filesystem::weakly_canonical(file.parent_path() / (*it)[1].str());
            if (target.parent_path() != std::filesystem::weakly_canonical(images) || !std::filesystem::exists(target)) continue;
            ++shown;
            if (listed.count(target.string()) == 0) missing.insert(target.filename().string());
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures not listed, the first " << *missing.begin();
}

TEST_F(OutputsReportSet, EveryLocalLinkOfTheDefaultSetResolves) {
    play_and_lay_out_pictures();
    // The default set leaves the history out, and so do its pages' links.
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("reports_set_online_league"));
    set.add_images = 1;
    for (REPORTS_SET_LEAGUE& entry : set.entries) EXPECT_EQ(entry.flags[7], 0);
    ASSERT_TRUE(set.save_settings());
    expect_every_local_link_resolves("reports_set_online_league", false);
}

// With the history column ticked and the history reports on, the pages link into the history the set writes,
// and every such link names a page it wrote (about 18 s).
TEST_F(OutputsReportSet, EveryLocalLinkResolvesWithTheHistoryWritten) {
    play_and_lay_out_pictures();
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("reports_set_online_league"));
    set.add_images = 1;
    for (REPORTS_SET_LEAGUE& entry : set.entries) entry.flags[7] = 1;
    // The history reports on, their pages of the text logs (transactions, injuries) left off: the pages that
    // would link those link nothing.
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options)
        if (std::string(option.key.c_str()).rfind("history_report_", 0) == 0) option.value = 1;
    ASSERT_TRUE(set.profile->save());
    ASSERT_TRUE(set.save_settings());
    expect_every_local_link_resolves("reports_set_online_league", true);
}

}  // namespace
