// The reader of the program's HTML pages and their style sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "browser/html_document.h"
#include "html_fixtures.h"
#include "recording_ui.h"
#include "test_support.h"

using namespace browser_test;

namespace {

// Small pages are fed to the parser, and the node tree, styles, laid-out pieces and error boxes
// that come out are checked. Most tests build a PARSED from page(), whose second argument supplies
// style markup for the head, and fetch nodes by tag with find_node, whose optional index counts
// from 0. Tests that depend on folders, raw bytes or boxes write a file in a temporary folder and
// call HTML_PARSER::parse on it. The rules of shared style sheets live outside any parser object,
// so the fixture clears them before and after each test.
class HtmlParserTest : public ::testing::Test {
protected:
    void SetUp() override { clear_style_sheets(); }
    void TearDown() override { clear_style_sheets(); }
};

TEST_F(HtmlParserTest, BoldThenPlainTextInACellGivesTwoSpansInTheirFonts) {
    PARSED p(page("<table><tr><td><b>Gray</b> 12</td></tr></table>"));
    HTML_ELEMENT_NODE* cell = find_node(p.body(), HT_TD);
    ASSERT_NE(cell, nullptr);
    // The count is asserted, not just expected, because the lines below index both children.
    ASSERT_EQ(cell->children.size(), 2u);
    EXPECT_EQ(cell->children[0]->text, "Gray");
    EXPECT_EQ(cell->children[0]->style->bold_font, 1);
    // The blank after the closing b tag belongs to the plain span; losing it would run the two
    // words together on screen.
    EXPECT_EQ(cell->children[1]->text, " 12");
    EXPECT_EQ(cell->children[1]->style->bold_font, 0);
}

TEST_F(HtmlParserTest, ALineBreakInACellStaysInOneSpanAndShowsTwoLines) {
    PARSED p(page("<table><tr><td>first<br>second</td></tr></table>"));
    HTML_ELEMENT_NODE* cell = find_node(p.body(), HT_TD);
    // The br becomes a newline inside the span's text, so the tree alone does not show two lines;
    // only the layout splits the span into pieces.
    ASSERT_EQ(cell->children.size(), 1u);
    EXPECT_EQ(cell->children[0]->text, "first\nsecond");
    p.lay_out();
    const auto pieces = p.pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_GT(pieces[1]->abs_y, pieces[0]->abs_y);
}

TEST_F(HtmlParserTest, EntitiesAreDecodedAsThePagesWriteThem) {
    // Numeric entities are accepted with three digits: &#065; gives A, while &#65; merely loses
    // its ampersand, as the unknown &zz does. A run of blanks shrinks to one. The \xA0 escape
    // stops before the y only because y is no hex digit; a letter from a to f there would be taken
    // into the escape.
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"&#065;", "A"},          {"&#65;", "#65;"},      {"a &amp; b", "a & b"}, {"&lt;b&gt;", "<b>"},
        {"&quot;x&quot;", "\"x\""}, {"x&nbsp;y", "x\xA0y"}, {"a   b", "a b"},      {"a &zz b", "a zz b"},
    };
    for (const auto& c : cases) {
        PARSED p(page(std::string("<div>") + c.written + "</div>"));
        HTML_ELEMENT_NODE* div = find_node(p.body(), HT_DIV);
        ASSERT_NE(div, nullptr) << c.written;
        // The text of a div ends with a newline the page did not write, so it is added to each
        // expected value.
        EXPECT_EQ(div->text, std::string(c.read) + "\n") << c.written;
    }
}

TEST_F(HtmlParserTest, AttributesWithoutQuotesAndColspansPlaceCellsAsThePagesMeanThem) {
    PARSED p(page("<table><tr><td width=80>a</td><td colspan=\"3\">b</td><td>c</td></tr></table>"));
    HTML_ELEMENT_NODE* row = find_node(p.body(), HT_TR);
    // One plain cell, three columns for the colspan and one last cell make 1 + 3 + 1 = 5 children.
    // Columns 2 and 3 hold filler nodes whose spanning_cell points back to the real cell in column
    // 1, so a child's index equals its column.
    ASSERT_EQ(row->children.size(), 5u);
    EXPECT_EQ(row->children[0]->width, 0) << "an unquoted width has no effect";
    EXPECT_EQ(row->children[0]->fixed_width, 0);
    EXPECT_EQ(row->children[2]->spanning_cell, row->children[1].get());
    EXPECT_EQ(row->children[3]->spanning_cell, row->children[1].get());
    EXPECT_EQ(row->children[4]->children[0]->text, "c") << "the cell after colspan 3 is in column 4";
}

TEST_F(HtmlParserTest, StyleRulesMatchByElementClassAndPseudoClass) {
    // The a:hover rule stands before the plain a rule on purpose: the order decides which one
    // supplies the link's font size.
    const std::string head =
        "<style>a:hover { color: #FF0000; font-size: 20 } a { color: #00FF00 } td.num { text-align: right; font-size: 10 }"
        " .big { font-size: 20 } .small { font-size: 9px } h2 { color: #0000FF }</style>";
    PARSED p(page("<a href=\"x.html\">x</a><table><tr><td class=\"num\">1</td><td class=\"big\">2</td>"
                  "<td class=\"small\">3</td></tr></table>",
                  head));
    HTML_ELEMENT_NODE* link = find_node(p.body(), HT_A);
    // Only the hover rule names a size, so 22 can come from nowhere else.
    EXPECT_EQ(link->style->font_size_y, 22) << "the hover rule read first is the link's rule";
    // The six digits of the style sheet fill the low three bytes and the top byte is set to FF, so
    // #FF0000 is stored as 0xFFFF0000.
    EXPECT_EQ(link->style->hover_colour, 0xFFFF0000u);
    EXPECT_EQ(link->style->text_colour, 0xFF00FF00u) << "the plain rule serves as the unvisited link's";
    // A size without a unit is enlarged by a tenth, so 10 gives 11 and 20 gives 22; a size in px
    // is taken as written, so 9px stays 9.
    const struct {
        int32_t cell;
        int32_t size;
    } sizes[] = {{0, 11}, {1, 22}, {2, 9}};
    for (const auto& s : sizes) {
        HTML_ELEMENT_NODE* cell = find_node(p.body(), HT_TD, s.cell);
        EXPECT_EQ(cell->style->font_size_y, s.size) << s.cell;
    }
    EXPECT_EQ(find_node(p.body(), HT_TD)->style->h_align, 2);
}

TEST_F(HtmlParserTest, OnlyALinkWithAFolderPartReadsTheSharedStyleSheet) {
    test_support::TEMP_FOLDER temp;
    std::filesystem::create_directories(temp.path() + "/news/html");
    // The second td rule sits inside a style sheet comment; if comments were read as rules, the
    // count below would be 2 instead of 1.
    test_support::write_file(temp.path() + "/news/styles.css", "td { color: #123456 } /* td { color: #FFFFFF } */");
    // This sheet lies right beside the page, so the 0 rules expected for the plain "styles.css"
    // link show that the link is passed over, not that its file is absent.
    test_support::write_file(temp.path() + "/news/html/styles.css", "td { color: #654321 }");
    // Relative links start at the page's folder news/html. "../styles.css" therefore reaches
    // news/styles.css, while "news/styles.css" would mean news/html/news/styles.css, which does
    // not exist. A macro that was never defined gives no rules either.
    const struct {
        const char* href;
        size_t rules;
    } cases[] = {{"styles.css", 0},        {"../styles.css", 1},        {"../missing.css", 0},
                 {"$CSSNEWS/styles.css", 1}, {"$UNKNOWN/styles.css", 0}, {"news/styles.css", 0}};
    define_folder_macro("$CSSNEWS", test_support::folder_at(temp.path() + "/news"));
    for (const auto& c : cases) {
        // Without this the rules of the case before would be counted again.
        clear_style_sheets();
        test_support::write_file(temp.path() + "/news/html/p.html",
                                 page("<table><tr><td>x</td></tr></table>",
                                      std::string("<link rel=\"stylesheet\" href=\"") + c.href + "\">"));
        HTML_PARSER parser;
        ASSERT_TRUE(parser.parse(temp.path() + "/news/html", "p.html"));
        EXPECT_EQ(shared_style_rules().size(), c.rules) << c.href;
        if (c.rules == 1) {
            // The rule is written for td, yet the colour is read from the span inside it, so this
            // also checks that a cell hands its colour down to its text.
            EXPECT_EQ(find_node(parser.body, HT_SPAN)->style->text_colour, 0xFF123456u);
        }
    }
}

// An unknown tag is skipped and asked about in a box with OK and Cancel; Cancel shows no more boxes for that
// page, the next page asks again. Its text is kept. A label of the program's own statistics pages is no
// unknown tag: its text and its selection box are kept.
TEST_F(HtmlParserTest, AnUnknownTagIsSkippedWithABoxAndALabelKeepsItsContent) {
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    test_support::TEMP_FOLDER temp;
    test_support::write_file(
        temp.file("p.html"),
        page("<blink>a</blink><div>kept</div><p class=\"menu\"><label>Statistics <select><option value=\"1\">"
             "Batting</option></select></label></p>"));
    HTML_PARSER parser;
    // One answer is queued for the first box. The start tag of blink uses it up, and the Cancel
    // silences the end tag's error, which leaves one box.
    ui.answers = {MSGBOX_RESULT_CANCEL};
    ASSERT_TRUE(parser.parse(temp.path(), "p.html"));
    ASSERT_EQ(ui.boxes.size(), 1u) << "Cancel: the end tag's error shows no box";
    EXPECT_EQ(ui.boxes[0].title, "Parse Error");
    EXPECT_EQ(ui.boxes[0].text, "HTML_PARSER::start_tag - unknown tag_type found: blink");
    EXPECT_EQ(ui.boxes[0].buttons, MSGBOX_OK_CANCEL);
    // The refusal belongs to one parser's page, so a second parser on the same file shows both
    // boxes: 1 + 2 = 3, the last being the end tag's.
    HTML_PARSER again;
    ASSERT_TRUE(again.parse(temp.path(), "p.html"));
    // ui is a local object, so the installed pointer must be withdrawn before the test ends.
    install_ui_services(nullptr);
    ASSERT_EQ(ui.boxes.size(), 3u) << "the next page asks again, both errors with OK";
    EXPECT_EQ(ui.boxes[2].text, "HTML_PARSER::end_tag - unknown tag_type found: blink");
    EXPECT_NE(find_node(parser.body, HT_DIV), nullptr) << "what could be placed is kept";
    EXPECT_NE(find_node(parser.body, HT_P), nullptr);
    EXPECT_NE(find_node(parser.body, HT_SELECT), nullptr);

    PARSED label("<html><body><p><label>Split <select><option>All</option></select></label></p></body></html>");
    EXPECT_EQ(label.errors, std::vector<std::string>{});
    PARSED unknown("<html><body><blink>a</blink></body></html>");
    // Each collected error is the box title and its text joined by a bar, in the order the tags
    // were met.
    EXPECT_EQ(unknown.errors, (std::vector<std::string>{"Parse Error|HTML_PARSER::start_tag - unknown tag_type found: blink",
                                                        "Parse Error|HTML_PARSER::end_tag - unknown tag_type found: blink"}));
}

TEST_F(HtmlParserTest, TheFileIsReadAsUtf8OrLatin1WithoutItsByteOrderMark) {
    test_support::TEMP_FOLDER temp;
    // Both files must give the same single byte E9. In the first, C3 A9 is the UTF-8 form of that
    // letter behind a byte order mark; in the second, a lone E9 followed by "<" is not valid
    // UTF-8, so it can only be read as Latin-1.
    const struct {
        std::string bytes;
        std::string title;
    } cases[] = {{"\xEF\xBB\xBF<html><head><title>Jos\xC3\xA9</title></head></html>", "Jos\xE9"},
                 {"<html><head><title>Jos\xE9</title></head></html>", "Jos\xE9"}};
    for (const auto& c : cases) {
        test_support::write_file(temp.file("t.html"), c.bytes);
        HTML_PARSER parser;
        ASSERT_TRUE(parser.parse(temp.path(), "t.html"));
        EXPECT_EQ(parser.title, c.title);
    }
    HTML_PARSER parser;
    EXPECT_FALSE(parser.parse(temp.path(), "missing.html"));
}

TEST_F(HtmlParserTest, ScriptsAndCommentsAreSkippedAndSortMarkersGiveKinds) {
    // The only two div elements stand inside the comment and the script, so finding no div proves
    // that both were skipped. The two class rules are empty, so the sort kinds cannot come from a
    // declaration in them.
    PARSED p(page("<!-- <div>hidden</div> --><script type=\"x\"><div>code</div></script>"
                  "<table><tr><td><span class=\"hsn\">R</span></td><td><span class=\"hsx_row\">T</span></td></tr></table>",
                  "<style>.hsn {} .hsx_row {}</style>"));
    EXPECT_EQ(find_node(p.body(), HT_DIV), nullptr);
    EXPECT_EQ(find_node(p.body(), HT_SPAN, 0)->style->sort_kind, 1);
    EXPECT_EQ(find_node(p.body(), HT_SPAN, 1)->style->sort_kind, -1);
    EXPECT_TRUE(p.errors.empty());
}

}  // namespace
