// The browser page: what it shows and its title, its link, clicks on the page's links and headers, the
// pages it stands in with (missing, too long), the refused outside links, and F1 on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "../info/info_pages_fixture.h"
#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "framework/app_framework.h"
#include "framework/help_hooks.h"
#include "framework/page_history.h"
#include "mytools/app_framework_services.h"
#include "mytools/program_launch.h"
#include "pages/browser/browser_page.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "wm_button.h"
#include "wm_menu.h"

namespace {

namespace fs = std::filesystem;
using info_pages_test::INFO_PAGES_TEST;

// Tests write small HTML files into a report tree under the temporary folder, open them through
// the program's own calls, and then read the page now shown. Much of what they touch is state
// shared by the whole program, so setup and teardown both put it back.
class BrowserPageTest : public INFO_PAGES_TEST {
protected:
    void SetUp() override {
        // A fatal failure inside the base setup ends just that function, so the wrapper is needed
        // to stop here as well; the lines below already use the temporary folder.
        ASSERT_NO_FATAL_FAILURE(INFO_PAGES_TEST::SetUp());
        install_browser_page();
        install_help_hooks();
        // Style sheets outlive the page that loaded them, so one kept from an earlier test could
        // colour this test's pages.
        clear_style_sheets();
        browser_navigation() = BROWSER_NAVIGATION();
        reports = temp.path() + "/reports";
        // The two folders are siblings, so a link such as "../teams/team_7.html" in a box score
        // leads into the other one.
        fs::create_directories(reports + "/box_scores");
        fs::create_directories(reports + "/teams");
        set_page_template_folder(test_support::source_folder() + "/data/templates");
        // a web browser that does nothing, so no test starts the desktop's
        std::strcpy(app_framework_settings().my_browser_exe, "true");
    }
    // The globals set above are put back before the base fixture is taken down. The help engine is
    // deleted even after tests that never made one.
    void TearDown() override {
        app_framework_settings().my_browser_exe[0] = '\0';
        set_page_template_folder("");
        delete_help_engine();
        help_hooks() = HELP_HOOKS{};
        browser_navigation() = BROWSER_NAVIGATION();
        INFO_PAGES_TEST::TearDown();
    }
    // The path is relative to the report tree, for example "teams/team_7.html".
    void write(const std::string& path, const std::string& text) { test_support::write_file(reports + "/" + path, text); }
    // Opening just asks for the page; it becomes the shown one in switch_to_opened_page, so the
    // pointer is fetched after that. EXPECT is used because gtest's ASSERT macros cannot stand in
    // a function that returns a value.
    BROWSER_PAGE* open(const std::string& folder, const std::string& name) {
        EXPECT_TRUE(open_browser_page(reports + "/" + folder, name));
        switch_to_opened_page();
        return shown<BROWSER_PAGE>();
    }
    // The piece of the shown page whose text is given (after the blank that keeps it apart from a link before it).
    static HTML_PIECE* piece(BROWSER_PAGE* page, const std::string& text) {
        // Null is answered for a missing page, panel or browser as well as for text not found, so
        // a caller needs a single check.
        if (page == nullptr || page->panel == nullptr || page->panel->browser == nullptr) return nullptr;
        // The first match wins and the whole text must agree: "Ada Gray" finds " Ada Gray", while
        // "Owls" does not find "Owls 5".
        for (HTML_PIECE* p : page->panel->browser->pieces)
            if (p->text == text || p->text == " " + text) return p;
        return nullptr;
    }
    // Returns nothing because it uses ASSERT. A click on a link can replace the shown page, so
    // callers must fetch the page again afterwards instead of using the pointer they passed in.
    void click_piece(BROWSER_PAGE* page, const std::string& text, uint32_t button = MOUSE_BUTTON_LEFT) {
        HTML_PIECE* p = piece(page, text);
        ASSERT_NE(p, nullptr) << text;
        ASSERT_NE(p->widget, nullptr) << text;
        auto* widget = static_cast<WM_SCREEN_OBJECT*>(p->widget);
        // The middle of the widget is clicked: with x 10 and width 41 that is 10 + 20 = 30.
        const int32_t cx = widget->x + widget->width / 2, cy = widget->y + widget->height / 2;
        // The mouse move gets a frame of its own before the click, and three frames follow so that
        // what the click sets off is done before the caller looks.
        harness.window().move(cx, cy);
        frame();
        harness.window().click(cx, cy, button);
        frame(3);
    }

    std::string reports;
};

// Serves several tests at once: a title, a team and a player link, a link outside the report tree,
// and a table whose rows start as 3, 1, 2. That order is neither rising nor falling, so a sort in
// either direction visibly moves rows.
const char* const box_score =
    "<html><head><title>Owls 5, Bears 3</title><style>.hsn {}</style></head><body>"
    "<a href=\"../teams/team_7.html\">Owls</a> <a href=\"../players/player_12.html\">Ada Gray</a>"
    "<a href=\"file://localhost//etc/passwd\">secret</a>"
    "<table><tr><td><span class=\"hsn\">R</span></td><td>Name</td></tr>"
    "<tr><td>3</td><td>Cole</td></tr><tr><td>1</td><td>Abel</td></tr><tr><td>2</td><td>Baker</td></tr></table>"
    "</body></html>";

TEST_F(BrowserPageTest, ThePageIsTitledAfterItsDocumentAndItsLinkKeepsFolderAndFile) {
    // The second document has no title element, which leaves just the "VIZ - " prefix.
    const struct {
        const char* file;
        const char* html;
        const char* title;
    } cases[] = {{"game_box_12.html", box_score, "VIZ - Owls 5, Bears 3"},
                 {"untitled.html", "<html><body><p>x</p></body></html>", "VIZ - "}};
    for (const auto& c : cases) {
        write("box_scores/" + std::string(c.file), c.html);
        BROWSER_PAGE* page = open("box_scores", c.file);
        ASSERT_NE(page, nullptr) << c.file;
        EXPECT_EQ(upper_area_page->title_text, c.title);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_STREQ(page->frame->title_label->get_text(), "FENWOLD BASEBALL BROWSER");
        // A round trip: the page writes itself into a link, and a page built from that link must
        // have the same folder and file. The page id is filled in here by the test before the link
        // is used.
        PAGE_LINK link;
        ASSERT_TRUE(page->write_to_page_link(link));
        link.page_id = 26;
        ASSERT_TRUE(create_page_from_link(link));
        switch_to_opened_page();
        BROWSER_PAGE* read_back = shown<BROWSER_PAGE>();
        ASSERT_NE(read_back, nullptr);
        // Compares addresses, so it proves that a second page object was built and that the first
        // is not simply still showing.
        EXPECT_NE(read_back, page);
        EXPECT_EQ(read_back->folder, reports + "/box_scores");
        EXPECT_EQ(read_back->file_name, c.file);
    }
    // Checked after both cases, so a missing title must not be reported as an error either.
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(BrowserPageTest, ABrowserPanelsCodeShowsItsFileOnTheBrowserPage) {
    write("box_scores/game_box_12.html", box_score);
    BROWSER_PAGE* page = open("box_scores", "game_box_12.html");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->panel, nullptr);
    // Another sender opens nothing, and the answer is 10 all the same.
    EXPECT_EQ(global_handle_callback(page->frame, GLOBAL_BROWSER_PAGE, 0), 10);
    // Run although no page is expected: a page wrongly asked for would appear here and fail the
    // next check.
    switch_to_opened_page();
    EXPECT_EQ(shown<BROWSER_PAGE>(), page);
    // The same code sent by the panel does open a page, and its folder and file are those of the
    // panel that sent it.
    EXPECT_EQ(global_handle_callback(page->panel, GLOBAL_BROWSER_PAGE, 0), 10);
    switch_to_opened_page();
    BROWSER_PAGE* opened = shown<BROWSER_PAGE>();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, page);
    EXPECT_EQ(opened->folder, reports + "/box_scores");
    EXPECT_EQ(opened->file_name, "game_box_12.html");
}

TEST_F(BrowserPageTest, AnEmptyFileNameIsReportedAndThePageStillBuilds) {
    BROWSER_PAGE* page = open("box_scores", "");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->panel, nullptr);
    // Has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors.front(), "BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
}

TEST_F(BrowserPageTest, AFollowedLinkShowsItsPageAndTheUpperBarsBackReturns) {
    write("box_scores/game_box_12.html", box_score);
    // The link's target must exist, or the click would end at a missing page instead of this
    // title.
    write("teams/team_7.html", "<html><head><title>Owls</title></head><body><p>The Owls</p></body></html>");
    BROWSER_PAGE* page = open("box_scores", "game_box_12.html");
    ASSERT_NE(page, nullptr);
    click_piece(page, "Owls");
    // The click changed what is shown, so the page is looked up anew.
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->name, "team_7.html");
    // The folder is kept resolved: "box_scores" with "../teams/" becomes "teams", with no ".."
    // left in it.
    EXPECT_EQ(page->panel->browser->folder, reports + "/teams");
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Owls");
    // Back is sent as a global code without a sender, and the page changes at the switch that
    // follows.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PAGE_BACK, 0), 10);
    switch_to_opened_page();
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->name, "game_box_12.html");
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Owls 5, Bears 3");
}

// The upper bar's Back and Forward walk the documents followed to in the page's browser, each opened again
// where it was scrolled to when it was left.
TEST_F(BrowserPageTest, BackAndForwardReopenEachFollowedDocumentWhereItWasScrolledTo) {
    std::string long_page = "<html><head><title>Owls 5, Bears 3</title></head><body>";
    // Two hundred paragraphs make the document taller than the view, so that there is something to
    // scroll.
    for (int32_t line = 0; line < 200; ++line) long_page += "<p>Inning " + std::to_string(line) + "</p>";
    write("box_scores/game_box_12.html", long_page + "</body></html>");
    write("teams/team_7.html", "<html><head><title>Owls</title></head><body><p>The Owls</p></body></html>");
    BROWSER_PAGE* page = open("box_scores", "game_box_12.html");
    ASSERT_NE(page, nullptr);
    page->panel->browser->scroll_to(300);
    // The position reached is read back instead of assuming 300, as scrolling may stop elsewhere.
    // It must be above 0, or a page reopened at its top would pass the later comparison too.
    const int32_t scrolled = page->panel->browser->scroll_position();
    ASSERT_GT(scrolled, 0);
    // The long page has no link to click, so the link is followed directly, given the folder it is
    // relative to.
    open_internal_link(reports + "/box_scores", "../teams/team_7.html");
    frame(2);
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->panel->browser->name, "team_7.html");

    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PAGE_BACK, 0), 10);
    switch_to_opened_page();
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->name, "game_box_12.html");
    EXPECT_EQ(page->panel->browser->scroll_position(), scrolled);
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Owls 5, Bears 3");

    // Forward has somewhere to go because Back was used just before; it must lead to the team page
    // again.
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_PAGE_FORWARD, 0), 10);
    switch_to_opened_page();
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->name, "team_7.html");
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Owls");
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(BrowserPageTest, ASelectionBoxShowsItsChoiceAndAnotherChoiceOpensItsPage) {
    // The chosen option's value takes the place of TOKEN in the address: choosing "7" leads to
    // "../teams/team_7.html".
    write("box_scores/game_box_12.html",
          "<html><head><title>Choose</title></head><body><form><select onchange=\"location.href="
          "'../teams/team_TOKEN.html'\"><option value=\"7\">Owls</option><option value=\"8\" selected>Bears"
          "</option></select></form></body></html>");
    write("teams/team_7.html", "<html><head><title>Owls</title></head><body><p>The Owls</p></body></html>");
    BROWSER_PAGE* page = open("box_scores", "game_box_12.html");
    ASSERT_NE(page, nullptr);
    WM_LIST_BOX* list = nullptr;
    for (HTML_PIECE* p : page->panel->browser->pieces)
        if (p->kind == HP_SELECT) list = static_cast<WM_LIST_BOX*>(static_cast<WM_SCREEN_OBJECT*>(p->widget));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item_count, 2);
    // Indexes start at 0, so 1 is "Bears", the second option.
    EXPECT_EQ(list->get_selected_index(), 1) << "the option marked selected";
    // Frames are run before the check so that a change wrongly raised by the first selection would
    // have time to open a page.
    frame(2);
    EXPECT_EQ(shown<BROWSER_PAGE>()->panel->browser->name, "game_box_12.html") << "showing the choice follows nothing";
    // Index 0 is "Owls" with value 7, so team_7.html must follow.
    list->select_index(0, false);
    frame(3);
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->name, "team_7.html");
    EXPECT_EQ(page->panel->browser->folder, reports + "/teams");
}

TEST_F(BrowserPageTest, HeadersSortAndPeopleAndOutsideLinksDoWhatTheyMay) {
    write("box_scores/game_box_12.html", box_score);
    BROWSER_PAGE* page = open("box_scores", "game_box_12.html");
    ASSERT_NE(page, nullptr);
    // Reads the rows as they stand on screen: pairs of y and name sort by y first, so names at y
    // 40, 60 and 80 come out from top to bottom. The positions are read afresh at each call,
    // because sorting moves the widgets.
    auto order = [&] {
        std::vector<std::pair<int32_t, std::string>> rows;
        for (const char* name : {"Cole", "Abel", "Baker"})
            rows.emplace_back(static_cast<WM_SCREEN_OBJECT*>(piece(page, name)->widget)->y, name);
        std::sort(rows.begin(), rows.end());
        return rows[0].second + " " + rows[1].second + " " + rows[2].second;
    };
    // The last sorted header is remembered outside the page, so it is dropped to make the first
    // click a fresh start.
    forget_sorted_header();
    click_piece(page, "R");
    const std::string first = order();
    click_piece(page, "R");
    const std::string second = order();
    // Either direction may come first, but the second click must reverse it. Rising by R gives
    // Abel 1, Baker 2, Cole 3.
    EXPECT_TRUE((first == "Abel Baker Cole" && second == "Cole Baker Abel") ||
                (first == "Cole Baker Abel" && second == "Abel Baker Cole"))
        << first << " / " << second;
    // A right click on a player's link raises a command instead of following it; its value 12
    // comes from "player_12.html".
    click_piece(page, "Ada Gray", MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(last_global_command().code, GLOBAL_PLAYER_ACTIONS);
    EXPECT_EQ(last_global_command().value, 12);
    // Names the tree that links are held against; the "secret" link points to a file outside it
    // and must be refused with the shown page left as it was.
    browser_navigation().report_root = reports;
    click_piece(page, "secret");
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_NE(ui.errors.back().find("cannot be opened outside the program"), std::string::npos);
    EXPECT_EQ(shown<BROWSER_PAGE>()->panel->browser->name, "game_box_12.html");
}

// The stages build on each other and their order matters: the first needs to run before a world is
// loaded, and the later ones use the world, the folder macro and the help engine set up on the
// way.
TEST_F(BrowserPageTest, MissingAndTooLongPagesAreShownByTheirStandIns) {
    // Without a world a missing page is an error and the browser stays empty.
    BROWSER_PAGE* page = open("box_scores", "game_box_99.html");
    ASSERT_NE(page, nullptr);
    // The page object exists even so; its browser just has no document loaded.
    EXPECT_FALSE(page->panel->browser->loaded);
    EXPECT_NE(std::find(ui.errors.begin(), ui.errors.end(), "HTML_PARSER::parse - cannot open source file game_box_99.html"),
              ui.errors.end());

    // With a world the page standing in for it is written into the report tree's "temp" folder, whose
    // sibling folders its links and pictures reach, in the pages' frame (the league menu, the stamp).
    ASSERT_NO_FATAL_FAILURE(use_small_world());
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    // Templates are kept once read, so they are dropped here to be read again under the new folder
    // setting, and at the end so that none carry over to a later test.
    clear_templates();
    const std::string html = world->get_folder(LEAGUE_FOLDER_HTML)->get_path();
    fs::copy_file(test_support::source_folder() + "/data/templates/styles.css", html + "/styles.css",
                  fs::copy_options::overwrite_existing);
    page = open("box_scores", "game_box_99.html");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->name, "file_not_found.html");
    EXPECT_EQ(page->panel->browser->folder, html + "/temp");
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Page not found");
    // The three signs may be in different pieces, so one pass over the pieces collects them and
    // each is checked afterwards.
    bool named = false, menu = false, stamp = false;
    for (HTML_PIECE* p : page->panel->browser->pieces) {
        named = named || p->text.find("game_box_99.html") != std::string::npos;
        // the header's links stand out white from its dark bar
        menu = menu || (p->kind == HP_LINK && p->target.find("../leagues/league_") == 0 && p->text_colour == 0xFFFFFFFFu);
        stamp = stamp || p->text.find(" - Fenwold Baseball ") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the missing page is named";
    EXPECT_TRUE(menu) << "the wide page header's league menu";
    EXPECT_TRUE(stamp) << "the bottom line's page stamp";

    std::string long_page = "<html><head><title>News</title></head><body>";
    // With 3,000 lines the page is laid out taller than the limit, which is what makes it too long
    // here.
    for (int32_t i = 0; i < 3000; ++i) long_page += "<div>line " + std::to_string(i) + "</div>";
    write("box_scores/news.html", long_page + "</body></html>");
    page = open("box_scores", "news.html");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->panel->browser->too_long);
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Page too long");
    // The document is kept unchanged beside its old place under the prefix "toolong_", while the
    // page shown instead stays below the height limit.
    EXPECT_EQ(test_support::read_file(reports + "/box_scores/toolong_news.html"), long_page + "</body></html>");
    EXPECT_LT(page->panel->browser->page.height, BROWSER_PAGE_HEIGHT_LIMIT);

    // A missing help page stands in with the help's own page, in the help's "temp" folder.
    fs::create_directories(temp.file("custom/help/templates"));
    fs::copy_file(test_support::source_folder() + "/data/help/templates/help_error_file_not_found_page.tpl",
                  temp.file("custom/help/templates/help_error_file_not_found_page.tpl"));
    make_help_engine(temp.path() + "/help");
    // Opened without the helper, which would put the report tree in front of the folder.
    ASSERT_TRUE(open_browser_page(temp.path() + "/help", "help_nothing.html"));
    switch_to_opened_page();
    page = shown<BROWSER_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel->browser->folder, temp.path() + "/help/temp");
    EXPECT_EQ(page->panel->browser->name, "file_not_found.html");
    EXPECT_EQ(upper_area_page->title_text, "VIZ - Help page not found");

    // A news page its builder found too long (more than 2,000 pieces) is moved aside however short it is laid
    // out, and the flag is spent.
    write("teams/team_1_news.html", "<html><head><title>News</title></head><body><p>one</p></body></html>");
    // Set by hand in place of the page builder. The document is a single paragraph, so its height
    // cannot be the reason it is moved aside.
    report_page_too_long = 1;
    page = open("teams", "team_1_news.html");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->panel->browser->too_long);
    EXPECT_EQ(report_page_too_long, 0);
    EXPECT_TRUE(fs::exists(reports + "/teams/toolong_team_1_news.html"));

    // When the page cannot be moved aside (a folder stands under the name it would take), it is shown as it is.
    write("teams/team_2_news.html", "<html><head><title>News</title></head><body><p>two</p></body></html>");
    // The inner "kept" folder matters: a folder with something in it can neither be replaced by
    // renaming a file onto it nor be removed by a plain delete.
    fs::create_directories(reports + "/teams/toolong_team_2_news.html/kept");
    report_page_too_long = 1;
    page = open("teams", "team_2_news.html");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->panel->browser->loaded);
    EXPECT_FALSE(page->panel->browser->too_long);
    // The flag is cleared even though the move failed; otherwise the next page opened could be
    // taken for too long.
    EXPECT_EQ(report_page_too_long, 0);
    // From here to the end of the test this variable hides the fixture's shown function, so a
    // later lookup of the shown page has to go above it.
    bool shown = false;
    for (HTML_PIECE* p : page->panel->browser->pieces) shown = shown || p->text == "two";
    EXPECT_TRUE(shown) << "the page's own text";
    clear_templates();
}

TEST_F(BrowserPageTest, TheFirstStyleSheetServesEveryPageUnlessTheTemplateCacheIsOff) {
    write("red.css", "p { color: #FF0000 }");
    write("green.css", "p { color: #00FF00 }");
    write("teams/red.html", "<html><head><link rel=\"stylesheet\" href=\"../red.css\"></head><body><p>Red</p></body></html>");
    write("teams/green.html",
          "<html><head><link rel=\"stylesheet\" href=\"../green.css\"></head><body><p>Green</p></body></html>");
    const uint8_t cached = report_settings().cache_templates;
    // With the cache on, the sheet of the red page also serves the green one, giving 0xFFFF0000,
    // opaque red. With it off, the green page gets its own sheet and 0xFF00FF00.
    const struct {
        uint8_t cache;
        uint32_t second_page_colour;
    } cases[] = {{1, 0xFFFF0000u}, {0, 0xFF00FF00u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cache);
        report_settings().cache_templates = c.cache;
        // Each case must start without a sheet, or the red one from the first case could still be
        // there in the second.
        clear_style_sheets();
        // The red page has to be opened first, since the case with the cache on is about which
        // sheet came first.
        ASSERT_NE(open("teams", "red.html"), nullptr);
        BROWSER_PAGE* page = open("teams", "green.html");
        ASSERT_NE(page, nullptr);
        HTML_PIECE* text = piece(page, "Green");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text_colour, c.second_page_colour);
    }
    report_settings().cache_templates = cached;
}

TEST_F(BrowserPageTest, F1OpensTheHelpOfTheShownReportPageOnce) {
    const std::string help_folder = temp.path() + "/help";
    fs::create_directories(help_folder + "/templates");
    // The templates are copied because help pages are written into the folder the engine is given,
    // and that must not be the source tree.
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/data/help/templates"))
        fs::copy_file(entry.path(), help_folder + "/templates/" + entry.path().filename().string());
    make_help_engine(help_folder);
    // The shown report page names the help page (its numbers left out); the last one stays open below.
    fs::create_directories(reports + "/leagues");
    write("leagues/league_7_stats.html", "<html><head><title>Stats</title></head><body><p>Leaders</p></body></html>");
    write("box_scores/game_box_12.html", box_score);
    // A number goes together with the underscore after it: "league_7_stats" becomes
    // "league_stats". In "game_box_12" none follows, so the underscore before the number stays,
    // giving "game_box_".
    const struct {
        const char* folder;
        const char* file;
        const char* help;
    } cases[] = {{"leagues", "league_7_stats.html", "helpb_league_stats.html"},
                 {"box_scores", "game_box_12.html", "helpb_game_box_.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // In the second round the window from the first is still open and is closed first, so that
        // F1 has to open a new one.
        if (help_window_open()) {
            ASSERT_NO_FATAL_FAILURE(press_newest(BUTTON_POSITIVE));
            ASSERT_FALSE(help_window_open()) << "OK closes the help window";
        }
        ASSERT_NE(open(c.folder, c.file), nullptr);
        press_f1();
        ASSERT_TRUE(help_window_open());
        EXPECT_EQ(newest_window_title(), "Fenwold Baseball In-game Help");
        // With the help window open, the current panel is the one inside it and not that of the
        // report page.
        BROWSER_PANEL* help = current_browser_panel();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->file_name, c.help);
        EXPECT_EQ(help->title(), "Fenwold Baseball In-game Help Page ()");
        EXPECT_TRUE(fs::exists(help_folder + "/" + c.help)) << "written from its template";
    }
    // Counted while the help window is open. Asking for help again and pressing Escape must leave
    // the number as it is.
    const size_t windows = wm_count_visible_top_level_objects();
    show_help_for_page(shown_page(), 26, 0);
    harness.window().tap_key(VK_ESCAPE);
    frame(2);
    EXPECT_TRUE(help_window_open()) << "Escape leaves the help window open";
    EXPECT_EQ(static_cast<size_t>(wm_count_visible_top_level_objects()), windows) << "no second window";

    // "Open in external Browser..." of the help window opens the help page it shows (a web browser that writes
    // down what it is given).
    const std::string opened = temp.path() + "/opened.txt";
    const std::string browser = temp.path() + "/browser.sh";
    // The script writes its first argument to the file, and echo adds the line end that the last
    // check expects.
    test_support::write_file(browser, "#!/bin/sh\necho \"$1\" > '" + opened + "'\n");
    // The system refuses to start a script without execute permission.
    fs::permissions(browser, fs::perms::owner_all);
    std::strcpy(app_framework_settings().my_browser_exe, browser.c_str());
    WM_BUTTON* outside = nullptr;
    // Walks the newest window's objects depth first with a stack, starting from the top one, and
    // stops at the first button with the wanted text. Null entries are skipped, which also covers
    // there being no window.
    std::vector<WM_SCREEN_OBJECT*> objects{wm_newest_visible_top_level()};
    while (!objects.empty() && outside == nullptr) {
        WM_SCREEN_OBJECT* object = objects.back();
        objects.pop_back();
        if (object == nullptr) continue;
        if (auto* button = dynamic_cast<WM_BUTTON*>(object); button != nullptr && button->get_text() == std::string("Open in external Browser..."))
            outside = button;
        for (WM_SCREEN_OBJECT* child : object->get_children()) objects.push_back(child);
    }
    ASSERT_NE(outside, nullptr);
    click(*outside);
    // The browser runs as a separate program and writes its file some time after the click, so the
    // test waits in steps of 20 ms, at most 100 of them, or about 2 seconds.
    for (int32_t wait = 0; wait < 100 && !fs::exists(opened); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The page is the one from the last case above, as its help window was left open.
    EXPECT_EQ(test_support::read_file(opened), "file://" + help_folder + "/helpb_game_box_.html\n");
}

}  // namespace
