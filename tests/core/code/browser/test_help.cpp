// The help table, the help pages written from the help templates, and the start-up check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "browser/help_ids.h"
#include "browser/report_links.h"
#include "../reports/report_world.h"
#include "database/database.h"
#include "framework/app_settings.h"
#include "local_http_server.h"
#include "reports/report_blocks.h"
#include "framework/page_factory.h"
#include "pages/page_makers.h"
#include "reports/templates_engine.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// One function, convert_help_name, converts in both directions. A filled name with both ids at -1
// is turned into ids, and an empty name with given ids is turned into a name. The two loops below
// drive one direction each through the same three reference arguments.
TEST(HelpIdsTest, NamesAndIdsConvertBothWays) {
    const struct {
        std::string name;
        int32_t screen;
        int32_t tab;
    } by_name[] = {
        {"team_page.roster", 3, 4},
        {"team_page", 3, -1},
        {"league_history_page.milestone_watch", 19, 3},
        {"league_stats_page.player_stats_batting", 17, 1},
        {"game_page.board", 29, 0},
        {"no_such_page.x", -1, -1},
        {"edit_recap_dialog", 1025, -1},
    };
    for (const auto& c : by_name) {
        std::string name = c.name;
        // Both ids start at -1, which is also the answer expected for a part that cannot be found.
        // "team_page" yields screen 3 and leaves the tab at -1, while "no_such_page.x" ends with
        // -1 in both.
        int32_t screen = -1, tab = -1;
        convert_help_name(name, screen, tab);
        EXPECT_EQ(screen, c.screen) << c.name;
        EXPECT_EQ(tab, c.tab) << c.name;
    }
    const struct {
        int32_t screen;
        int32_t tab;
        // An unknown tab falls back to the name of its screen: 3 with 99 gives "team_page".
        // Screens 45 and 7 have no name and yield an empty string. The spelling "pitcure" is part
        // of the table's name, so correcting it here alone would fail the test.
        std::string name;
    } by_ids[] = {{3, 4, "team_page.roster"}, {3, 99, "team_page"}, {45, 1, ""}, {36, 2, "park_page.pitcure"},
                  {25000250, 0, "player_action_250"}, {7, 0, ""}, {23, 2, "game_credits_page.special"}};
    for (const auto& c : by_ids) {
        std::string name;
        int32_t screen = c.screen, tab = c.tab;
        convert_help_name(name, screen, tab);
        EXPECT_EQ(name, c.name) << c.screen << "." << c.tab;
    }
    // A node counts as one plus its children, so a screen with five tabs adds six. The limits
    // leave room for a few new entries, but a block of entries lost or doubled takes the count out
    // of the range of 481 to 519.
    size_t count = 0;
    bool kept_blank = false, kept_spelling = false;
    for (const HELP_ID_NODE& node : help_id_table()) {
        count += 1 + node.children.size();
        // The names become parts of file names, so the trailing blank matters: the page for this
        // entry is written as "help_roster_full .html". A table that trimmed or corrected its
        // names would ask for pages under other names.
        kept_blank = kept_blank || node.name == "roster_full ";
        kept_spelling = kept_spelling || node.name == "player_in_linup_twice";
    }
    EXPECT_TRUE(kept_blank);
    EXPECT_TRUE(kept_spelling);
    EXPECT_GT(count, 480u);
    EXPECT_LT(count, 520u);
}

TEST(HelpIdsTest, ABrowserPageNamesItsHelpPage) {
    // The ids of the league and the team drop out of the name, so all leagues share one page:
    // "league_100_home.html" becomes "helpb_league_home". In "team_12_batting_stats_1_2009.html"
    // the numbers at the end go too, but the underscore before them stays. The flag decides
    // between the two names of "index.html".
    const struct {
        const char* file;
        bool history;
        const char* help;
    } cases[] = {{"league_100_home.html", false, "helpb_league_home"},
                 {"league_7_stats.html", false, "helpb_league_stats"},
                 {"team_12_batting_stats_1_2009.html", false, "helpb_team_batting_stats_"},
                 {"index.html", true, "helpb_history_index"},
                 {"index.html", false, "helpb_index"}};
    for (const auto& c : cases) EXPECT_EQ(browser_help_name(c.file, c.history), c.help) << c.file;
}

// Only the world's own history folder names its index "helpb_history_index": a world whose folder
// holds "history" in its name keeps the help of the news index for its news pages.
TEST(HelpIdsTest, OnlyTheWorldsHistoryFolderIsTheHistoryFolder) {
    report_world::REPORT_WORLD world("history");
    ASSERT_TRUE(world.ready());
    const std::string history = world.database().get_folder(LEAGUE_FOLDER_HTML_HISTORY)->get_path();
    const std::string html = world.database().get_folder(LEAGUE_FOLDER_HTML)->get_path();
    // The subfolder is created so that the refusal below concerns a folder that exists. A folder
    // inside the history folder is not the history folder itself, although its path begins with
    // the same text.
    fs::create_directories(history + "/players");
    EXPECT_TRUE(is_history_folder(history));
    EXPECT_TRUE(is_history_folder(history + "/"));
    EXPECT_FALSE(is_history_folder(html));
    EXPECT_FALSE(is_history_folder(history + "/players"));
    EXPECT_FALSE(is_history_folder(""));
}

TEST(HelpIdsTest, TheHelpWindowIsCentredAndAtLeast700High) {
    const struct {
        // The width is fixed at 1010, so x is half of what remains: (1280 - 1010) / 2 = 135. The
        // height is the screen's less 20, with 10 left above. A screen 700 high would give 680,
        // which is raised to 700, and y becomes 0.
        int32_t screen_w, screen_h, x, y, w, h;
    } cases[] = {{1024, 768, 7, 10, 1010, 748}, {1024, 700, 7, 0, 1010, 700}, {1280, 1024, 135, 10, 1010, 1004}};
    for (const auto& c : cases) {
        int32_t x = 0, y = 0, w = 0, h = 0;
        help_dialog_rectangle(c.screen_w, c.screen_h, x, y, w, h);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

// A help folder with the program's help templates.
class HelpEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The help folder lies one level below the temporary folder. A page written outside it by
        // a name that climbs up would land in the temporary folder, where the tests can look for
        // it.
        folder = temp.path() + "/help";
        fs::create_directories(folder + "/templates");
        // The tests work on copies because the engine adds placeholder templates to this folder
        // when one is missing. Run on the source folder, it would leave such files among the real
        // templates.
        for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/data/help/templates"))
            fs::copy_file(entry.path(), folder + "/templates/" + entry.path().filename().string());
        make_help_engine(folder);
    }
    // The engine made in SetUp is reached through help_engine(), not through a member of the
    // fixture. It has to be deleted here, or it would outlive the test with a folder that belongs
    // to this test alone.
    void TearDown() override { delete_help_engine(); }
    std::string read(const std::string& name) { return test_support::read_file(folder + "/" + name); }

    test_support::TEMP_FOLDER temp;
    std::string folder;
};

TEST_F(HelpEngineTest, PagesAreWrittenFromTheirTemplatesUnderTheirHelpNames) {
    HELP_ENGINE& help = *help_engine();
    // The ids are first turned into a table name and then into a file name: 17 and 1 give
    // "league_stats_page.player_stats_batting", with "help_" before it and ".html" after it. The
    // returned name is relative to the help folder, which is why read() puts the folder in front.
    EXPECT_EQ(help.build_help_id_page(17, 1, ""), "help_league_stats_page.player_stats_batting.html");
    const std::string stats = read("help_league_stats_page.player_stats_batting.html");
    EXPECT_NE(stats.find("(league_stats_page/player_stats_batting)"), std::string::npos);
    // Screen 999 has no entry in the table, so its number takes the place of the name. A page is
    // still written, from a placeholder that names the missing template.
    EXPECT_EQ(help.build_help_id_page(999, 0, ""), "help_999.html");
    EXPECT_NE(read("help_999.html").find("Fenwold Baseball In-game Help Page ()"), std::string::npos);
    EXPECT_NE(read("help_999.html").find("File name = help_999.tpl"), std::string::npos) << "the placeholder";
    // With both ids at -1 the page is taken from the third argument. It may be the raw text of a
    // link, and the "go('" at its start is cut off before the name is used.
    EXPECT_EQ(help.build_help_id_page(-1, -1, "go('help_team_page.roster.html"), "help_team_page.roster.html");
    EXPECT_EQ(help.build_help_page("helpb_league_stats.html"), "helpb_league_stats.html");
    EXPECT_NE(read("helpb_league_stats.html").find("Sorry, there's no help page available"), std::string::npos);
    // The pages for the single letters share one help page: the "_q" at the end is removed, and
    // the returned name differs from the one asked for. A caller has to show the page under the
    // returned name.
    EXPECT_EQ(help.build_help_page("helpb_league_players_by_letter_q.html"), "helpb_league_players_by_letter.html");
    EXPECT_EQ(help.build_help_id_page(0, 12, ""), "help_index.html");
}

// A conversion renames the template a page is built from, and the page is named after the converted template.
TEST_F(HelpEngineTest, AConvertedTemplateNamesThePage) {
    HELP_ENGINE& help = *help_engine();
    // The pairs hold bare names, without folder or extension, the old name first. They are set on
    // the engine before the page is built, since the conversion takes place during the build.
    help.conversions = {{"helpb_old_report", "helpb_new_report"}};
    ASSERT_TRUE(test_support::write_file(folder + "/templates/helpb_new_report.tpl", "The new report's help."));
    EXPECT_EQ(help.build_help_page("helpb_old_report.html"), "helpb_new_report.html");
    EXPECT_NE(read("helpb_new_report.html").find("The new report's help."), std::string::npos);
    EXPECT_NE(read("helpb_new_report.html").find("helpb_new_report.html"), std::string::npos) << "its bottom line";
    // No copy is left under the old name, so opening the page by the name that was asked for would
    // find nothing.
    EXPECT_FALSE(fs::exists(folder + "/helpb_old_report.html"));
}

// The pages the program opens by name (the backup and restore dialogs' help, the overview of making a game) have
// their own templates.
TEST_F(HelpEngineTest, TheNamedHelpPagesHaveTheirOwnTemplates) {
    HELP_ENGINE& help = *help_engine();
    // These names come without an extension and without a "help_" or "helpb_" prefix.
    // build_help_page accepts them as they are and adds ".html" to the name it returns.
    for (const char* name : {"backup_options", "restore-game-from-backup", "advanced_mode_overview"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(help.build_help_page(name), std::string(name) + ".html");
        const std::string text = read(std::string(name) + ".html");
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("Sorry, there's no help page available"), std::string::npos);
        EXPECT_EQ(text.find("Content... File name ="), std::string::npos);
    }
    EXPECT_NE(read("backup_options.html").find("Start backup"), std::string::npos);
    EXPECT_NE(read("restore-game-from-backup.html").find("Start restore"), std::string::npos);
}

// Every screen the page factory can make, each tab of it and every dialog of the table has its own help
// page: F1 there never shows the stand-in written for a missing template.
TEST_F(HelpEngineTest, EveryScreenTabAndDialogHasItsOwnHelpPage) {
    HELP_ENGINE& help = *help_engine();
    const std::vector<HELP_ID_NODE>& table = help_id_table();
    const auto own_page = [&](int32_t id, int32_t tab) {
        const std::string page = help.build_help_id_page(id, tab, "");
        const std::string text = read(page);
        return !page.empty() && !text.empty() && text.find("Content... File name =") == std::string::npos;
    };
    // The page makers are kept in a table shared by the whole test program, and
    // install_page_makers changes it. The 64 entries are saved first and put back after the loop,
    // so that later tests find the table as it was.
    std::vector<PAGE_MAKER> kept;
    for (int32_t id = 0; id < 64; ++id) kept.push_back(page_maker(id));
    install_page_makers();
    int32_t made = 0;
    for (int32_t id = 0; id < 64; ++id) {
        // The page with SIM_PAGE_ID is tested even when no maker is registered for it. Other ids
        // without a maker are passed over, as the factory cannot make a page for them.
        if (page_maker(id) == nullptr && id != SIM_PAGE_ID) continue;
        ++made;
        // A page the table leaves out (the owner confidence page, 7) has its page under its number.
        const bool listed = std::any_of(table.begin(), table.end(), [id](const HELP_ID_NODE& n) { return n.id == id; });
        // A page found in the table passes here without being built, because the loop over the
        // table below builds it. One that is not in the table must have a template named after its
        // number.
        EXPECT_TRUE(listed || own_page(id, 0)) << "page " << id << " has no help page";
    }
    for (int32_t id = 0; id < 64; ++id) set_page_maker(id, kept[static_cast<size_t>(id)]);
    // The lower limits here and at the end keep the test from passing on empty input. With few
    // makers installed or a short table, the loops would have little to check and would report no
    // failure.
    EXPECT_GT(made, 35);
    int32_t screens = 0, tabs = 0, dialogs = 0;
    for (const HELP_ID_NODE& node : table) {
        if (node.id >= 20000000) continue;  // message boxes and menu entries: their box's text is their help
        EXPECT_TRUE(own_page(node.id, 0)) << node.name;
        (node.id < 1000 ? screens : dialogs) += 1;
        for (const HELP_ID_NODE& tab : node.children) {
            EXPECT_TRUE(own_page(node.id, tab.id)) << node.name << "." << tab.name;
            ++tabs;
        }
    }
    EXPECT_GT(screens, 40);
    EXPECT_GT(tabs, 180);
    EXPECT_GT(dialogs, 30);
}

// Every help page ends with the report pages' stamp (the time it was written, the product and its version) and
// its file name; the rebuild at start fetches nothing from the online manual, whatever the online mode says.
TEST_F(HelpEngineTest, TheRebuildAtStartIsOfflineAndEachPageBearsTheStamp) {
    test_support::LOCAL_HTTP_SERVER server;
    for (const char* made : {"site", "work"}) fs::create_directories(temp.file(made));
    ASSERT_TRUE(server.start(temp.file("site"), temp.file("work")));
    APP_SETTINGS& settings = current_app_settings();
    // This is a copy, while settings refers to the program's live settings. Everything changed
    // below is undone by assigning the copy back once the checks on the settings are done.
    const APP_SETTINGS kept = settings;
    settings.online_mode = 1;  // always ask the manual
    // The manual's address points to the local server and the mode asks for the manual, so a
    // single fetch during the rebuild would appear in the server's list of requests. With the mode
    // off, an empty list would prove nothing.
    settings.online_manual_address = server.address();
    settings.http_timeout_milliseconds = 2000;
    check_help_files();
    EXPECT_GT(help_engine()->pages_written, 300);
    EXPECT_TRUE(server.requests().empty()) << server.requests().front();
    // The mode has to be checked before the saved settings are put back. After the next line it
    // would hold its old value whatever check_help_files had done with it.
    EXPECT_EQ(settings.online_mode, 1) << "the mode is the user's again";
    settings = kept;
    const std::string page = read("help_team_page.roster.html");
    const std::string stamp = make_report_title().c_str();
    // The title is cut from the product's name onwards because the part before it holds the time,
    // which may have moved on since the page was written. The product and its version are the same
    // in both.
    const std::string product = stamp.substr(stamp.find(" - Fenwold Baseball "));
    EXPECT_NE(page.find(product + " - help_team_page.roster.html"), std::string::npos);
    EXPECT_EQ(page.find(">Fenwold Baseball - help_team_page.roster.html"), std::string::npos);
}

TEST_F(HelpEngineTest, ANameFromALinkNeverWritesOutsideTheHelpFolder) {
    HELP_ENGINE& help = *help_engine();
    // The names cover both kinds of separator and each of the prefixes "helpb_", "helpx_" and
    // "help_". A refused name gives an empty string from either function, and pages_written stays
    // at 0.
    for (const char* name : {"helpb_../x", "helpb_..\\x", "helpx_../../y.html", "help_../z"}) {
        EXPECT_EQ(help.build_help_page(name), "") << name;
        EXPECT_EQ(help.build_helpx_page(name), "") << name;
    }
    EXPECT_EQ(help.build_help_id_page(-1, -1, "help_../z.html"), "");
    EXPECT_EQ(help.pages_written, 0);
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().string().find("/x"), std::string::npos) << entry.path();
    EXPECT_FALSE(fs::exists(temp.path() + "/x.tpl"));
    EXPECT_FALSE(fs::exists(temp.path() + "/x.html"));
}

TEST_F(HelpEngineTest, AMissingIndexRebuildsTheHelpSetOnceAndAPresentOneWritesNothing) {
    HELP_ENGINE& help = *help_engine();
    check_help_files();
    // A new fixture has no pages, so this first call writes both the help set and the manual set.
    // pages_written is a running total, which is why the later steps work with differences from
    // this value.
    const int32_t rebuilt = help.pages_written;
    EXPECT_GT(rebuilt, 300);
    EXPECT_TRUE(fs::exists(folder + "/help_index.html"));
    EXPECT_TRUE(fs::exists(folder + "/help_team_page.roster.html"));
    EXPECT_TRUE(fs::exists(folder + "/help_roster_full .html")) << "the name with its blank";
    EXPECT_TRUE(fs::exists(folder + "/toc.html")) << "the manual's pages";
    EXPECT_NE(read("toc.html").find("Fenwold Baseball Manual (toc)"), std::string::npos);
    EXPECT_NE(read("help_index.html").find("Fenwold Baseball In-game Help Index"), std::string::npos)
        << "the help set's pages keep their own frame";
    // The index says what the two names the program's texts use stand for.
    for (const char* name :
         {"<b>VIZ</b> is the world's news and broadcast service", "<b>ZSB</b> is the scouting association"})
        EXPECT_NE(read("help_index.html").find(name), std::string::npos) << name;
    check_help_files();
    EXPECT_EQ(help.pages_written, rebuilt) << "both present: nothing written";
    fs::remove(folder + "/help_index.html");
    check_help_files();
    const int32_t help_set = help.pages_written - rebuilt;
    EXPECT_GT(help_set, 300);
    fs::remove(folder + "/toc.html");
    check_help_files();
    const int32_t manual_set = help.pages_written - rebuilt - help_set;
    EXPECT_GE(manual_set, 1);
    EXPECT_EQ(help_set + manual_set, rebuilt) << "each set is rebuilt alone when its first page is missing";
    // The pieces of the page frames are no manual pages.
    for (const char* piece : {"page_footer", "page_bottom_line"})
        ASSERT_TRUE(test_support::write_file(folder + "/templates/" + piece + ".tpl", "<p>a frame's piece</p>"));
    // Without removing the table of contents, the next check would find both first pages present
    // and write nothing. The new templates would then not be looked at, and the missing pages
    // below would prove nothing.
    fs::remove(folder + "/toc.html");
    check_help_files();
    for (const char* page : {"page_footer.html", "page_bottom_line.html", "manual_page.html", "manual_page_footer.html"})
        EXPECT_FALSE(fs::exists(folder + "/" + page)) << page;
    EXPECT_TRUE(fs::exists(folder + "/toc.html"));
}

TEST_F(HelpEngineTest, ManualPagesAreWrittenInTheManualsFrame) {
    HELP_ENGINE& help = *help_engine();
    // The page "pages/wexo-9.html" is the manual's table of contents and is written as "toc.html".
    // Other names keep their last part, as "../help/rules.html" gives "rules.html".
    EXPECT_EQ(help.build_manual_page("go('../help/pages/wexo-9.html"), "toc.html");
    const std::string toc = read("toc.html");
    EXPECT_NE(toc.find("<title>Fenwold Baseball Manual (toc)</title>"), std::string::npos);
    EXPECT_NE(toc.find("help_entry_page.html"), std::string::npos) << "the table of contents";
    EXPECT_EQ(help.build_manual_page("../help/rules.html"), "rules.html");
    EXPECT_NE(read("rules.html").find("Sorry, there's no manual page available for this browser page.<br>Page name = "
                                      "rules.tpl"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(folder + "/templates/rules.tpl")) << "the placeholder template";
    const int32_t written = help.pages_written;
    // An empty name, a second step upwards and a subfolder below "help" are all refused with an
    // empty string. The unchanged count shows that no page was written for them either.
    for (const char* name : {"", "../help/../x.html", "../help/a/b.html"}) EXPECT_EQ(help.build_manual_page(name), "") << name;
    EXPECT_EQ(help.pages_written, written);

    // A followed "../help/" link shows the manual page.
    BROWSER_NAVIGATION& nav = browser_navigation();
    // The pending navigation is shared by the program, so it is reset before the link is opened,
    // to make sure that what is read afterwards comes from this link. It is reset again at the
    // end, so that no later test finds a page waiting.
    nav = BROWSER_NAVIGATION();
    open_internal_link(folder, "../help/rules.html");
    EXPECT_TRUE(nav.pending);
    EXPECT_EQ(nav.folder, folder);
    EXPECT_EQ(nav.name, "rules.html");
    nav = BROWSER_NAVIGATION();
}

// A link into the online manual that the program follows itself (not one opened in the system's browser)
// shows the manual's page of that name from the help folder.
TEST_F(HelpEngineTest, ALinkIntoTheOnlineManualShowsItsPageFromTheHelpFolder) {
    APP_SETTINGS& app = current_app_settings();
    const APP_SETTINGS kept = app;
    app.online_mode = 0;
    app.online_manual_address = "http://manual.example/";
    HELP_ENGINE& help = *help_engine();
    EXPECT_EQ(help.build_manual_page("go('http://manual.example/index.php?page=pages/wexo-9.html"), "toc.html");
    BROWSER_NAVIGATION& nav = browser_navigation();
    nav = BROWSER_NAVIGATION();
    // The scheme is in capitals although the address in the settings is in small letters, so the
    // comparison has to ignore case. The page's name follows "page=", and the link ends at the
    // same local file as "../help/rules.html" does.
    open_internal_link(folder, "HTTP://manual.example/index.php?page=rules");
    EXPECT_TRUE(nav.pending);
    EXPECT_EQ(nav.folder, folder);
    EXPECT_EQ(nav.name, "rules.html");
    // Without an online manual no link is taken for one.
    app.online_manual_address.clear();
    REPORT_REQUEST request;
    EXPECT_FALSE(resolve_report_link("HTTP://manual.example/index.php?page=rules", request));
    nav = BROWSER_NAVIGATION();
    app = kept;
}

// A run from the program's own data folder: the pages and the placeholders of missing templates go to the
// user's help folder, the shipped templates are read where they are and gain no file.
TEST(HelpEngineShipped, TheShippedTemplatesAreReadAndNeverWrittenInto) {
    test_support::TEMP_FOLDER temp;
    const std::string shipped = temp.path() + "/program/help/templates";
    fs::create_directories(shipped);
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/data/help/templates"))
        fs::copy_file(entry.path(), shipped + "/" + entry.path().filename().string());
    const auto count = [](const std::string& folder) {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    };
    // Counted before the engine exists, so that any file added by making it, by the full rebuild
    // or by the placeholder for page 999 would show as a difference.
    const auto shipped_count = count(shipped);
    const std::string folder = temp.path() + "/user/help";
    // The second argument gives the engine a separate folder to read templates from. The engine of
    // the fixture is made without it and uses the "templates" folder inside its help folder for
    // both reading and writing.
    make_help_engine(folder, shipped);
    check_help_files();
    HELP_ENGINE& help = *help_engine();
    EXPECT_GT(help.pages_written, 300);
    EXPECT_EQ(count(shipped), shipped_count);
    const std::string stats = test_support::read_file(folder + "/help_league_stats_page.player_stats_batting.html");
    EXPECT_NE(stats.find("(league_stats_page/player_stats_batting)"), std::string::npos) << "a shipped template";
    EXPECT_EQ(help.build_help_id_page(999, 0, ""), "help_999.html");
    EXPECT_TRUE(fs::exists(folder + "/templates/help_999.tpl")) << "the placeholder in the user's folder";
    EXPECT_FALSE(fs::exists(shipped + "/help_999.tpl"));
    // This test does not use the fixture, so no TearDown deletes the engine for it.
    delete_help_engine();
}

TEST_F(HelpEngineTest, TheHelpAndErrorPagesAreValidHtml) {
    if (std::system("tidy -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "tidy is not installed";
    HELP_ENGINE& help = *help_engine();
    help.build_help_id_page(0, 0, "");
    help.build_help_id_page(3, 4, "");
    // the error page's template as the program ships it
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    clear_templates();
    ASSERT_TRUE(write_file_not_found_page(temp.path() + "/news", false, "/x/leagues", "league_1_home.html"));
    for (const std::string& page : {folder + "/help_index.html", folder + "/help_team_page.roster.html",
                                    temp.path() + "/news/file_not_found.html"}) {
        // The option -e makes tidy report problems without printing the page, and -q leaves out
        // its general remarks. Its output goes to a file so that the failure message can quote it.
        const std::string command = "tidy -q -e '" + page + "' > '" + temp.path() + "/tidy.txt' 2>&1";
        // Tidy ends with 1 for warnings and 2 for errors, so demanding 0 makes a page with nothing
        // but warnings fail as well.
        EXPECT_EQ(std::system(command.c_str()), 0) << page << "\n" << test_support::read_file(temp.path() + "/tidy.txt");
    }
    clear_templates();
}

}  // namespace
