// Tests of the report templates: cutting a template into tokens, filling and compacting it, image tokens,
// the debug markers, the basic templates by slot and where a template is read from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <new>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "database/database.h"
#include "model/world/world.h"
#include "recording_ui.h"
#include "reports/templates_engine.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// $MYCUSTDATA is a scratch folder with a "templates" folder; $APPDATA is the source tree's data; the
// template lists are empty before and after each test.
class TemplatesTest : public ::testing::Test {
protected:
    // The settings are copied before the test body runs, so a test can change compress_html or
    // debug_templates and TearDown puts the old values back. The custom folder has to exist on
    // disk before the macro is pointed at it, and the tests write their own templates there.
    void SetUp() override {
        fs::create_directories(temp.file("custom/templates"));
        FOLDER custom = test_support::folder_at(temp.file("custom"));
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
        install_ui_services(&ui);
        clear_templates();
        saved = report_settings();
    }
    // Runs even when an ASSERT has ended the test body early. The recorder is a member of the
    // fixture and dies with it, so the installed pointer is reset here; otherwise the next user of
    // the services would reach a destroyed object.
    void TearDown() override {
        clear_templates();
        report_settings() = saved;
        install_ui_services(nullptr);
    }
    // An ASSERT in a helper leaves only the helper: a failed write marks the test as failed, but
    // the calling test goes on to its next line.
    void write_template(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(test_support::write_file(temp.file("custom/templates/" + name), bytes));
    }
    // The template's filled text with the values given.
    std::string filled(const std::string& bytes, std::initializer_list<std::pair<const char*, const char*>> values = {}) {
        // A new engine for each call keeps values of one case out of the next. The text is loaded
        // from memory, so no folder is searched, and the result is returned as a string that
        // outlives the local engine.
        TEMPLATES_ENGINE engine;
        engine.load_template_text("case.tpl", bytes);
        for (const auto& [name, value] : values) engine.set_token_value(name, value);
        return engine.get_work_buffer();
    }

    test_support::TEMP_FOLDER temp;
    test_support::RECORDING_UI ui;
    REPORT_SETTINGS saved;
};

TEST_F(TemplatesTest, TokensAreCutAndFilledByName) {
    // In "x[%A y" the name runs to the end of the text and becomes "A y", which has no value, so
    // only "x" is left although A is set. In "[%A][x]" the first ']' closes the token, and "[x]"
    // lacks the '%' that would start another.
    const struct {
        const char* what;
        const char* text;
        const char* expected;
    } cases[] = {
        {"'[%' in the last two bytes is literal", "abc[%", "abc[%"},
        {"a token without ']' takes the rest as its name", "x[%A y", "x"},
        {"'[x]' after a token stays literal", "[%A][x]", "1[x]"},
        {"two tokens in a row", "[%A][%B]", "12"},
        {"the name matches without case", "<[%title]|[%TITLE]|[%Title]>", "<T|T|T>"},
        {"a token without a value vanishes", "a[%NONE]b", "ab"},
        {"a lone ']' and '[' are literal", "] [ [%A]", "] [ 1"},
    };
    // With compaction off, the expected texts depend on cutting and filling alone.
    report_settings().compress_html = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three values are given to every case, also where the text has no such token; this
        // relies on unknown names being accepted and ignored.
        EXPECT_EQ(c.expected, filled(c.text, {{"A", "1"}, {"B", "2"}, {"TITLE", "T"}}));
    }
}

TEST_F(TemplatesTest, SeventyFiveTokensLoadAndSeventySixFail) {
    std::string text;
    // Gives T0 to T74, 75 different names, which is the most one template may hold; the second
    // file adds LAST as number 76.
    for (int32_t i = 0; i < 75; ++i) text += "[%T" + std::to_string(i) + "]";
    write_template("75.tpl", text);
    write_template("76.tpl", text + "[%LAST]");
    TEMPLATES_ENGINE ok;
    EXPECT_TRUE(ok.load_template_file("75.tpl", 0));
    EXPECT_EQ(75, ok.token_count());
    TEMPLATES_ENGINE too_many;
    EXPECT_FALSE(too_many.load_template_file("76.tpl", 0));
    // Both loads report to the same recorder, so a count of one also shows that the file with 75
    // tokens raised no error.
    ASSERT_EQ(1u, ui.errors.size());
    EXPECT_EQ("TEMPLATES_ENGINE::load_template_file - number of tokens exceeds array size in 76.tpl", ui.errors[0]);
    EXPECT_EQ("", too_many.get_work_buffer());
}

TEST_F(TemplatesTest, SettingValuesAnswersAndEscapes) {
    TEMPLATES_ENGINE engine;
    engine.load_template_text("case.tpl", "[%NAME]");
    // A null name or null value is refused, while a name the template lacks still answers true.
    // The answer therefore tells that the arguments were usable, not that a token was filled.
    EXPECT_FALSE(engine.set_token_value(nullptr, "x"));
    EXPECT_FALSE(engine.set_token_value("NAME", nullptr));
    EXPECT_TRUE(engine.set_token_value("NO_SUCH_TOKEN", "x"));
    EXPECT_EQ("", engine.get_work_buffer());
    // set_token_text escapes plain text for HTML, while set_token_value puts its bytes in as they
    // are and so suits ready markup. The second call also shows that a later value replaces the
    // earlier one, even after the buffer has been read.
    engine.set_token_text("NAME", "A&M <\"x\">");
    EXPECT_EQ("A&amp;M &lt;&quot;x&quot;&gt;", engine.get_work_buffer());
    engine.set_token_value("NAME", "<b>built</b>");
    EXPECT_EQ("<b>built</b>", engine.get_work_buffer());
}

TEST_F(TemplatesTest, WhiteSpaceIsCompacted) {
    // What a run becomes depends on its neighbours and on line breaks: between two cells a run
    // with a line feed goes entirely, while two blanks between links on one line shrink to one.
    // The last literal is split before "b" because a hex escape takes in every hex digit that
    // follows, and b is one.
    const struct {
        const char* what;
        const char* text;
        const char* expected;
    } cases[] = {
        {"between two cells it vanishes", "</td>\n\t<td>", "</td><td>"},
        {"between words it becomes one blank", "a\n\n  b", "a b"},
        {"a space within a line between two links stays", "</a>  <a>", "</a> <a>"},
        {"a leading line feed stays", "\nx", "\nx"},
        {"a run at the end becomes one blank", "x  \n", "x "},
        {"bytes above 127 are not white space", "a\xA0\xA0" "b", "a\xA0\xA0" "b"},
    };
    // The loop uses compress_html as the fixture found it, so these results hold only while
    // compaction is on by default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, filled(c.text));
    }
    // The first case again, now passing through unchanged; filled() builds a new engine, which
    // works under the changed setting.
    report_settings().compress_html = 0;
    EXPECT_EQ("</td>\n\t<td>", filled("</td>\n\t<td>"));
}

TEST_F(TemplatesTest, NumberedImageTokens) {
    // The token's number goes in front of the image's extension: star.png with STAR_12 gives
    // star_12.png, and team_logo_7.png keeps its own 7 and gains _140. Without a numbered token
    // the answer is 0 and the prefix less its last underscore, STAR, is filled with the plain
    // image. STAR_1234 has four digits, so it stays an ordinary token without a value and
    // vanishes, leaving only the '|'.
    const struct {
        const char* what;
        const char* text;
        const char* prefix;
        const char* image;
        int32_t answer;
        const char* expected;
    } cases[] = {
        {"one and two digits", "[%STAR_1]|[%STAR_12]", "STAR_", "star.png", 12,
         "../images/star_1.png|../images/star_12.png"},
        {"three digits", "[%TEAM_LOGO_140]", "TEAM_LOGO_", "team_logo_7.png", 140, "../images/team_logo_7_140.png"},
        {"an empty image name", "[%STAR_1]", "STAR_", "", 1, "../images/pixel.gif"},
        {"no numbered token: the plain one", "[%STAR]", "STAR_", "star.png", 0, "../images/star.png"},
        {"a name beyond three more characters is not numbered", "[%STAR_1234]|[%STAR]", "STAR_", "star.png", 0,
         "|../images/star.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEMPLATES_ENGINE engine;
        engine.load_template_text("case.tpl", c.text);
        // The image comes before the prefix here, the reverse of their order in the table; both
        // are strings, so the compiler would not notice a swap.
        EXPECT_EQ(c.answer, engine.set_numbered_image_tokens(c.image, c.prefix));
        EXPECT_EQ(c.expected, engine.get_work_buffer());
    }
}

TEST_F(TemplatesTest, DebugMarkersNameTheFile) {
    // Set before the template is fetched, so that it is loaded with the markers in force. They are
    // HTML comments and enclose the file's whole text.
    report_settings().debug_templates = 1;
    write_template("page_footer.tpl", "<p>foot</p>");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("page_footer.tpl");
    ASSERT_NE(nullptr, footer);
    EXPECT_EQ("<!-- start of page_footer.tpl --><p>foot</p><!-- end of page_footer.tpl -->", footer->get_work_buffer());
}

TEST_F(TemplatesTest, TheCacheClearsValuesWhenATemplateIsTakenAgain) {
    write_template("cached.tpl", "[%A]");
    TEMPLATES_ENGINE* first = TEMPLATES_ENGINE::get_template("cached.tpl");
    first->set_token_value("A", "old");
    EXPECT_EQ("old", first->get_work_buffer());
    // The name differs only in case and finds the same engine. Taking it again empties its values,
    // so a page cannot inherit those of the page before; whoever still holds the first pointer
    // loses them too.
    TEMPLATES_ENGINE* again = TEMPLATES_ENGINE::get_template("CACHED.TPL");
    EXPECT_EQ(first, again);
    EXPECT_EQ("", again->get_work_buffer());
    EXPECT_EQ(1, cached_template_count());
}

TEST_F(TemplatesTest, BasicTemplatesBySlot) {
    // The shipped templates of the source tree's data.
    ASSERT_NE(nullptr, TEMPLATES_ENGINE::load_template_from_cache(31));
    // The list was empty at the start, so asking for one slot has loaded the whole set.
    EXPECT_EQ(BASIC_TEMPLATE_COUNT, basic_template_count());
    EXPECT_TRUE(ui.errors.empty());
    // Slot 31 is accepted and 32 is one too far. The caller still gets a usable but empty template
    // along with the error, whereas a negative slot gives null, so the two need different
    // handling.
    TEMPLATES_ENGINE* beyond = TEMPLATES_ENGINE::load_template_from_cache(32);
    ASSERT_NE(nullptr, beyond);
    EXPECT_EQ("", beyond->get_work_buffer());
    ASSERT_EQ(1u, ui.errors.size());
    EXPECT_EQ("TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in g_basic_templates",
              ui.errors[0]);
    EXPECT_EQ(nullptr, TEMPLATES_ENGINE::load_template_from_cache(-1));
    clear_templates();
    EXPECT_EQ(0, basic_template_count());
}

TEST_F(TemplatesTest, TheCustomFolderWinsOverTheShippedOne) {
    write_template("page_footer.tpl", "custom footer");
    TEMPLATES_ENGINE mine;
    ASSERT_TRUE(mine.load_template_file("page_footer.tpl", 0));
    EXPECT_EQ("custom footer", mine.get_work_buffer());
    TEMPLATES_ENGINE shipped;
    // No custom file has this name, so the search goes on to the shipped folder. The expected text
    // is that of the shipped file, and editing that file means changing this line.
    ASSERT_TRUE(shipped.load_template_file("page_bottom_line.tpl", 0));
    EXPECT_EQ("<div class=\"bottom_line\"></div> ", shipped.get_work_buffer());
    TEMPLATES_ENGINE missing;
    EXPECT_FALSE(missing.load_template_file("no_such.tpl", 0));
    ASSERT_EQ(1u, ui.errors.size());
    EXPECT_EQ("TEMPLATES_ENGINE::load_template_file - cannot open template file no_such.tpl", ui.errors[0]);
}

// A world with its own templates is closed and another opened in the same run, its world object made where
// the closed one's was (as the heap may hand it out again): the second world's pages are written with the
// templates it reads, not with the first world's.
TEST_F(TemplatesTest, TheNextWorldOfTheRunReadsItsOwnTemplatesThoughItsWorldIsMadeWhereTheLastOneWas) {
    // The custom footer is there for both worlds. The first has a footer in its own folder, which
    // wins over the custom one; the second has none and falls back to the custom footer. A
    // template left over from the first world would show as "first world's footer" in the second
    // pass.
    write_template("page_footer.tpl", "custom footer");
    fs::create_directories(temp.file("saved/First.lg/templates"));
    ASSERT_TRUE(test_support::write_file(temp.file("saved/First.lg/templates/page_footer.tpl"), "first world's footer"));
    fs::create_directories(temp.file("saved/Second.lg"));
    define_folder_macro("$SAVEDGAMES", test_support::folder_at(temp.file("saved")));
    DATABASE* const kept = gs_game_database;
    const char* const folders[2] = {"First.lg", "Second.lg"};
    const char* const footers[2] = {"first world's footer", "custom footer"};
    void* place = nullptr;
    for (int32_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(folders[run]);
        auto database = std::make_unique<DATABASE>(folders[run]);
        // The second world is built in the storage of the first, so both have the same address and
        // the world pointer alone cannot tell them apart.
        database->world = run == 0 ? new WORLD : new (place) WORLD;
        place = database->world;
        gs_game_database = database.get();
        TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("page_footer.tpl");
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footers[run], footer->get_work_buffer());
        // The world is closed; the first one's memory is kept for the second world's object.
        gs_game_database = nullptr;
        if (run == 0) {
            // Calling the destructor ends the object but keeps its memory allocated for the next
            // pass. The delete in the second pass then frees the memory that the first pass
            // obtained with new.
            database->world->~WORLD();
        } else {
            delete database->world;
        }
        // Cleared before the unique_ptr destroys the database at the end of the pass, so that the
        // database no longer points to a world already gone.
        database->world = nullptr;
    }
    gs_game_database = kept;
}

TEST_F(TemplatesTest, UTF8InATemplateIsWrittenAsTheSameBytes) {
    // The same letter is stored as the two bytes C3 A9 in one file and as the single byte E9 in
    // the other, and E9 also comes in through a value. All three must reach the page as C3 A9.
    write_template("utf8.tpl", "caf\xC3\xA9 [%NAME]");
    write_template("latin1.tpl", "caf\xE9");
    TEMPLATES_ENGINE* utf8 = TEMPLATES_ENGINE::get_template("utf8.tpl");
    utf8->set_token_text("NAME", "Jos\xE9");  // the internal code page
    TEMPLATES_ENGINE* latin1 = TEMPLATES_ENGINE::get_template("latin1.tpl");
    FOLDER out = test_support::folder_at(temp.path());
    FILE* file = utf8->open_target_file("page.html", out);
    ASSERT_NE(nullptr, file);
    // Two engines write to one open file in turn, and their texts follow each other without a
    // separator. The file is closed before it is read back, since buffered bytes might not be on
    // disk yet.
    utf8->write_buffer_to_target_file(file);
    latin1->write_buffer_to_target_file(file);
    utf8->close_target_file(file);
    EXPECT_EQ("caf\xC3\xA9 Jos\xC3\xA9" "caf\xC3\xA9", test_support::read_file(temp.file("page.html")));
}

TEST_F(TemplatesTest, APageThatCannotBeCreatedIsNotWritten) {
    TEMPLATES_ENGINE engine;
    engine.load_template_text("case.tpl", "text");
    FOLDER nowhere = test_support::folder_at(temp.file("custom"));
    // Opening a page does not create the folder it names; the answer is null.
    EXPECT_EQ(nullptr, engine.open_target_file("missing_folder/page.html", nowhere));
    // Without a target of its own nothing is written, not even a nameless file.
    EXPECT_FALSE(engine.write_buffer_to_target_file(nullptr));
    // Only files directly in the folder count; the "templates" folder made by SetUp is a directory
    // and is passed over.
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(temp.file("custom"))) {
        if (entry.is_regular_file()) ++files;
    }
    EXPECT_EQ(0u, files);
}

// The program's own browser reads "&amp;", "&lt;", "&gt;", "&quot;", "&nbsp;" and numeric entities of three
// digits; any other entity in a template would show as text inside the program.
TEST(TemplateFiles, UseOnlyTheEntitiesTheProgramsBrowserReads) {
    // The group captures the name without '&' and ';'. An '&' that no ';' closes after letters or
    // digits, as in "&page=2", is not taken for an entity.
    const std::regex entity("&(#?[A-Za-z0-9]+);");
    // The whole name has to match: "#160" passes, while "#8211" with four digits and "#xA0" in hex
    // do not.
    const std::regex known("amp|lt|gt|quot|nbsp|#[0-9]{3}");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() + "/data/templates")) {
        if (entry.path().extension() != ".tpl") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        for (std::sregex_iterator it(bytes.begin(), bytes.end(), entity), end; it != end; ++it)
            EXPECT_TRUE(std::regex_match((*it)[1].str(), known)) << entry.path().filename() << ": " << it->str();
    }
    // Without this floor the test would pass on a folder with no templates, having checked
    // nothing.
    EXPECT_GT(files, 500u);
}

TEST(OutputsLinks, LinksIntoAFolderNotWrittenAndLinksToAFolderLoseTheirAnchorsButKeepTheirText) {
    // The folder is compared as a whole path part, with or without "../" before it, so "historyx"
    // is not taken for "history". An empty folder name unlinks no folder's pages, but links that
    // name no file, such as "../teams/#" and "../players/", still lose their anchors. An anchor
    // that is never closed is left as it is.
    const struct {
        const char* html;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"<a href=\"../history/index.html\">History</a> | <a href=\"../leagues/a.html\">A</a>", "history",
         "History | <a href=\"../leagues/a.html\">A</a>"},
        {"<a href=\"history/index.html\">History</a>", "history", "History"},
        {"<a href=\"../history/index.html\">History</a>", "", "<a href=\"../history/index.html\">History</a>"},
        {"<td><a href=\"../teams/#\">TOTALS</a></td><a href=\"../players/\">x</a>", "", "<td>TOTALS</td>x"},
        {"<a href=\"../historyx/a.html\">X</a>", "history", "<a href=\"../historyx/a.html\">X</a>"},
        {"<a href=\"../history/a.html\">unclosed", "history", "<a href=\"../history/a.html\">unclosed"},
    };
    for (const auto& c : cases) {
        std::string html = c.html;
        // Changes the string in place, so each case works on its own copy.
        unlink_folder_links(html, c.folder);
        EXPECT_EQ(html, c.expected) << c.html;
    }
}

}  // namespace
