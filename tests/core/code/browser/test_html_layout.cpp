// The flow layout of a page and the sorting of its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "browser/html_layout.h"
#include "html_fixtures.h"

using namespace browser_test;

namespace {

class HtmlLayoutTest : public ::testing::Test {
protected:
    // Style sheets are kept outside the parsed page, so the rules of an earlier test would
    // otherwise apply to a page of this one that uses the same class names.
    void SetUp() override { clear_style_sheets(); }
};

// Keeps the order in which the layout lists its pieces, which the tests rely on when they compare
// neighbours by index. The pointers are borrowed from p, and nothing is freed here.
std::vector<HTML_PIECE*> pieces_of(PARSED& p, HTML_PIECE_KIND kind) {
    std::vector<HTML_PIECE*> out;
    for (HTML_PIECE* piece : p.pieces())
        if (piece->kind == kind) out.push_back(piece);
    return out;
}

// Reads the first table below the body without checking that there is one, so the page has to
// contain a table and be laid out before this is called.
std::vector<int32_t> column_widths(HTML_ELEMENT_NODE* body) {
    HTML_ELEMENT_NODE* table = find_node(body, HT_TABLE);
    std::vector<int32_t> widths;
    for (int32_t c = 0; c < table->own_table->column_count; ++c)
        widths.push_back(table->own_table->widths[static_cast<size_t>(c)]);
    return widths;
}

TEST_F(HtmlLayoutTest, ALongWordOverflowsAnEmptyLineAndWrapsOnAUsedOne) {
    // view 100: the body is 90 wide, its text may use 80 pixels a line (6 pixels a character)
    const std::string word(20, 'x');
    // The word of 20 characters takes 120 pixels, more than the 80 of any line, so it stays whole
    // and moves down only if something stands before it. "one two three" takes 13 * 6 = 78 pixels
    // and fits, while adding " four" would need 108.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {word, {word}},
        {"ab " + word, {"ab", word}},
        {"one two three four five six", {"one two three", "four five six"}},
    };
    for (const auto& c : cases) {
        PARSED p(page("<div>" + c.text + "</div>"), 100);
        p.lay_out(100, 400);
        const auto texts = pieces_of(p, HP_TEXT);
        // The number of lines is asserted, not just expected, because the loop uses the same index
        // for both lists.
        ASSERT_EQ(texts.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i]->text, c.lines[i]) << c.text;
            EXPECT_EQ(texts[i]->abs_x, 5) << c.text;
            if (i > 0) {
                EXPECT_GT(texts[i]->abs_y, texts[i - 1]->abs_y) << c.text;
            }
        }
    }
}

TEST_F(HtmlLayoutTest, TableColumnsFollowTheirCellsWidthsAndSpans) {
    const std::string bold100 = "<b>aaaaaaaaaa</b>bbbbb";  // 70 + 30 pixels
    const struct {
        // A cell is its text plus 4 pixels, so the first table wants 64, 124 and 184, or 372 in
        // all. A view of 200 leaves 190, which is 182 too few. The first two columns give up 182 /
        // 3 = 60 each and become 4 and 64, and the last gets the remaining 122.
        const char* what;
        std::string table;
        int32_t view;
        std::vector<int32_t> widths;
    } cases[] = {
        {"narrowed to the view, the last column takes the rest",
         "<table><tr><td>aaaaaaaaaa</td><td>aaaaaaaaaaaaaaaaaaaa</td><td>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</td></tr></table>",
         200, {4, 64, 122}},
        {"a pixel width is never narrowed",
         "<table width=\"300\"><tr><td>aaaaaaaaaa</td><td>aaaaaaaaaaaaaaaaaaaa</td><td>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</td></tr></table>",
         200, {64, 124, 184}},
        {"a colspan cell of 100 over columns of 30 and 31",
         "<table cellpadding=\"0\"><tr><td colspan=\"2\">" + bold100 +
             "</td></tr><tr><td>aaaaa</td><td><b>a</b>bcde</td></tr></table>",
         600, {49, 51}},
        {"the wider fixed width holds", "<table><tr><td width=\"80\">a</td></tr><tr><td width=\"50\">b</td></tr></table>",
         600, {80}},
        {"a fixed cell width fixes its column for the rows below",
         "<table><tr><td width=\"50\">a</td></tr><tr><td>aaaaaaaaaaaaaaaaaaaa</td></tr></table>", 600, {50}},
    };
    for (const auto& c : cases) {
        PARSED p(page(c.table), c.view);
        p.lay_out(c.view, 400);
        EXPECT_EQ(column_widths(p.body()), c.widths) << c.what;
    }
}

// The report pages size their tables and cells in the style sheet ("width: 100%", "width: 68%", "width: 44px"),
// as their classes give them: a table takes its share of the room before its cells, each cell its share of the
// table, and a cell's text wraps within its share, as a standard browser lays the page out.
TEST_F(HtmlLayoutTest, StyleSheetWidthsSizeTablesAndCellsAndTheirTextsWrapInside) {
    const std::string style =
        "<style>.full { width: 100%; } .main { width: 60%; } .side { width: 40%; } .logo { width: 44px; }</style>";
    // view 600: the body's content is 580 wide (the body 590 with 5 pixels of padding a side), 6 pixels a
    // character.
    const std::string words = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                              "fifteen sixteen seventeen eighteen nineteen twenty";
    // The first table tests the shares and the second a pixel width. Both are in one page because
    // the rules for them come from the same style sheet.
    PARSED p(page("<table class=\"full\"><tr><td class=\"main\">" + words + "</td><td class=\"side\">side</td></tr>"
                  "</table><table><tr><td class=\"logo\">a</td><td>b</td></tr></table>",
                  style),
             600);
    p.lay_out(600, 400);
    HTML_ELEMENT_NODE* table = find_node(p.body(), HT_TABLE);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->width, 580);
    const std::vector<int32_t> widths = column_widths(p.body());
    ASSERT_EQ(widths.size(), 2u);
    // The share is taken from the table's 580 pixels in whole numbers: 580 * 60 / 100 = 348. The
    // second column then has to be 232, since the two must fill the table without losing a pixel.
    EXPECT_EQ(widths[0], 580 * 60 / 100);
    EXPECT_EQ(widths[0] + widths[1], 580);
    // The main cell's text wraps into several lines inside its column; the side cell starts beside it.
    HTML_ELEMENT_NODE* main = find_node(table, HT_TD);
    ASSERT_NE(main, nullptr);
    int32_t lines = 0, right = 0;
    for (HTML_PIECE* piece : pieces_of(p, HP_TEXT)) {
        // The text of the side cell is checked for its place and then left out, because its right
        // edge would spoil the measurement of the main column below.
        if (piece->text == "side") {
            EXPECT_GE(piece->abs_x, widths[0]);
            continue;
        }
        if (piece->text.find("one") == 0 || piece->abs_x < widths[0]) ++lines;
        right = std::max(right, piece->abs_x + piece->width);
    }
    EXPECT_GT(lines, 1);
    // abs_x counts from the edge of the page and so includes the 5 pixels of the body's padding.
    // The main column therefore ends at 5 + 348 = 353.
    EXPECT_LE(right, 5 + widths[0]);
    // A pixel width of a class holds for its column.
    HTML_ELEMENT_NODE* second = find_node(p.body(), HT_TABLE, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->own_table, nullptr);
    EXPECT_EQ(second->own_table->widths[0], 44);
}

TEST_F(HtmlLayoutTest, BlocksImagesAndTheBodyAreLaidOutAsThePagesNeed) {
    {
        // A div's text keeps its place among its children, as a standard browser shows it: the text after a
        // table stands below it, and a link inside a sentence stands on its line between its words.
        PARSED p(page("<div><table><tr><td>cell</td></tr></table>Tail</div>"));
        p.lay_out();
        const auto texts = pieces_of(p, HP_TEXT);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, "cell");
        EXPECT_EQ(texts[1]->text, "Tail");
        // The added 1 lets the two texts touch: the second may start exactly where the first ends,
        // but not a pixel higher.
        EXPECT_LT(texts[0]->abs_y + texts[0]->height, texts[1]->abs_y + 1) << "the text after the table stands below it";
        PARSED sentence(page("<div>trainer: <a href=\"p.html\">Brady Walker</a> had a setback</div>"));
        sentence.lay_out();
        std::vector<HTML_PIECE*> words;
        // The words of a link are pieces of a kind of their own, so both kinds are gathered in
        // page order to get the whole sentence back.
        for (HTML_PIECE* piece : sentence.pieces())
            if (piece->kind == HP_TEXT || piece->kind == HP_LINK) words.push_back(piece);
        ASSERT_EQ(words.size(), 3u);
        // The blank between two words may belong to the piece before it or the one after it, and
        // this test does not depend on which. A text of nothing but blanks ends up empty, as the
        // search then returns npos and adding 1 to it gives 0.
        const auto trimmed = [](std::string text) {
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        EXPECT_EQ(trimmed(words[0]->text), "trainer:");
        EXPECT_EQ(trimmed(words[1]->text), "Brady Walker");
        EXPECT_EQ(trimmed(words[2]->text), "had a setback");
        for (size_t i = 1; i < words.size(); ++i) {
            EXPECT_EQ(words[i]->abs_y, words[0]->abs_y) << words[i]->text;
            EXPECT_GT(words[i]->abs_x, words[i - 1]->abs_x) << words[i]->text;
        }
    }
    {
        // A block flows on: its text goes on the line the text before it stands on, and a new line follows it.
        PARSED p(page("<span>Before</span><div>Within</div><span>After</span>"));
        p.lay_out();
        const auto texts = pieces_of(p, HP_TEXT);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1]->abs_y, texts[0]->abs_y);
        // The text inside the block may begin right at the end of the text before it, which is why
        // 1 is taken off the comparison.
        EXPECT_GT(texts[1]->abs_x, texts[0]->abs_x + texts[0]->width - 1);
        EXPECT_GT(texts[2]->abs_y, texts[1]->abs_y) << "what follows a block starts a line of its own";
    }
    {
        PARSED p(page("<a href=\"team_7.html\"><img src=\"logo.png\"></a><a href=\"x.html\">text<img src=\"a.png\"></a>"));
        p.lay_out();
        const auto images = pieces_of(p, HP_IMAGE);
        ASSERT_EQ(images.size(), 1u) << "a link holding text and a picture shows only the text";
        // The picture carries the address of the link around it, so a click on it leads to the
        // same page as a text link would. Its own source is joined to the page's folder,
        // "/nowhere".
        EXPECT_EQ(images[0]->target, "team_7.html");
        EXPECT_EQ(images[0]->command, 24);
        EXPECT_EQ(images[0]->picture, "/nowhere/logo.png");
        const auto links = pieces_of(p, HP_LINK);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0]->text, "text");
    }
    {
        PARSED p(page("<div>short</div>"));
        const HTML_PAGE_LAYOUT layout = p.lay_out(600, 400);
        // The stretched page is one pixel lower than the view of 400, so it does not count as
        // taller than the view.
        EXPECT_EQ(layout.height, 399) << "a short body is stretched to the view";
        EXPECT_FALSE(layout.taller_than_view);
    }
    {
        PARSED p(page("<img src=\"pixel.gif\" width=\"10\" height=\"1\"><span>after</span>"));
        p.lay_out();
        const auto texts = pieces_of(p, HP_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        // The text starts after the body's 5 pixels of padding and the spacer's width of 10. The
        // spacer leaves a gap in the line but adds no text piece.
        EXPECT_EQ(texts[0]->abs_x, 15) << "a spacer takes its room and draws nothing";
    }
}

TEST_F(HtmlLayoutTest, ASelectionBoxTakesItsOptionsWithValuesAndTextAndItsRoomInTheLine) {
    // Of the five options, the one with an empty value and the one without a text are left out,
    // which leaves 1, 5 and 9. The non-breaking space and the blank around the 5 do not keep it
    // from being taken.
    PARSED p(page("<span>Day</span><select id=\"choose_day\" onchange=\"location.href='d_TOKEN.html'\">"
                  "<option value=\"1\">1</option><option value=\"5\" selected>&nbsp;5 </option>"
                  "<option value=\"\">none</option><option value=\"7\"></option><option value=\"9\">9</option>"
                  "</select><span>after</span>"));
    p.lay_out();
    EXPECT_TRUE(p.errors.empty());
    const auto boxes = pieces_of(p, HP_SELECT);
    ASSERT_EQ(boxes.size(), 1u);
    const HTML_PIECE& box = *boxes[0];
    EXPECT_EQ(box.command, 41);
    EXPECT_EQ(box.target, "location.href='d_TOKEN.html'");
    ASSERT_EQ(box.options.size(), 3u) << "an option needs a value and a text";
    EXPECT_EQ(box.options[1].value, 5);
    EXPECT_EQ(box.options[2].text, "9");
    // The selected option is given by its place among the options that were kept, counting from 0,
    // and not by its value, which is 5.
    EXPECT_EQ(box.selected_option, 1);
    EXPECT_EQ(box.width, 100);
    EXPECT_EQ(box.height, 20);
    const auto texts = pieces_of(p, HP_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(box.abs_x, texts[0]->abs_x + texts[0]->width);
    EXPECT_EQ(texts[1]->abs_x, box.abs_x + 100) << "the box takes its width in the line";
    EXPECT_EQ(texts[1]->abs_y, texts[0]->abs_y);
}

TEST_F(HtmlLayoutTest, ABackgroundPictureIsTiledOverItsNodeAndCutAtTheEdges) {
    const struct {
        const char* repeat;
        bool across, down;
    } cases[] = {{"repeat", true, true}, {"repeat-x", true, false}, {"repeat-y", false, true}, {"no-repeat", false, false}};
    for (const auto& c : cases) {
        PARSED p(page("<table><tr><td class=\"tiled\" width=\"50\">a<br>b<br>c</td></tr></table>",
                      std::string("<style>td.tiled { background-image: url(pictures/bg.png); background-repeat: ") +
                          c.repeat + "; }</style>"));
        p.lay_out();
        const HTML_ELEMENT_NODE* cell = find_node(p.body(), HT_TD);
        ASSERT_NE(cell, nullptr);
        // A picture is 20 by 10 pixels, so these minimum sizes make sure that a repeated one needs
        // at least three tiles each way. In a smaller cell the four repeat modes would be harder
        // to tell apart.
        ASSERT_GT(cell->width, 40);
        ASSERT_GT(cell->height, 20);
        std::vector<HTML_PIECE*> tiles;
        for (HTML_PIECE* piece : pieces_of(p, HP_IMAGE))
            if (piece->picture == "/nowhere/pictures/bg.png") tiles.push_back(piece);
        // Rounds up, so that a part of a tile counts as a whole one. A width of 50 gives (50 + 19)
        // / 20 = 3 columns, the last of them 10 pixels wide. Without repetition there is one tile
        // in that direction.
        const int32_t columns = c.across ? (cell->width + 19) / 20 : 1;
        const int32_t rows = c.down ? (cell->height + 9) / 10 : 1;
        ASSERT_EQ(static_cast<int32_t>(tiles.size()), columns * rows) << c.repeat;
        EXPECT_EQ(tiles.front()->abs_x, cell->abs_x);
        EXPECT_EQ(tiles.front()->abs_y, cell->abs_y);
        const HTML_PIECE& last = *tiles.back();
        int32_t right = 0, bottom = 0;
        for (const HTML_PIECE* tile : tiles) {
            right = std::max(right, tile->abs_x + tile->width);
            bottom = std::max(bottom, tile->abs_y + tile->height);
            // A tile is marked as cut exactly when it is smaller than the picture in either
            // direction. The mark and the size have to agree, or a full picture would be squeezed
            // or a partial one drawn over the edge.
            EXPECT_EQ(tile->cut != 0, tile->width < 20 || tile->height < 10);
        }
        EXPECT_EQ(right, c.across ? cell->abs_x + cell->width : cell->abs_x + 20) << c.repeat;
        EXPECT_EQ(bottom, c.down ? cell->abs_y + cell->height : cell->abs_y + 10) << c.repeat;
        EXPECT_LE(last.width, 20);
        // Pieces are drawn in the order of the list, so the background has to stand at the front.
        // Added after the text, it would cover it.
        EXPECT_EQ(p.pieces().front(), tiles.front()) << "the tiles lie under the cell's text";
    }
}

// The fixed measure with a skin whose shadow pieces are 5 x 5 pictures.
class SHADOW_MEASURE : public FIXED_MEASURE {
public:
    bool skin_picture_size(const std::string& name, int32_t& width, int32_t& height) const override {
        // The prefix test limits the skin to the shadow pictures. Any other name is answered with
        // false, which tells the layout that the skin has no such picture.
        if (name.rfind("HTML_SHADOW_", 0) != 0) return false;
        width = height = 5;
        return true;
    }
};

TEST_F(HtmlLayoutTest, AShadowTableDrawsItsRightAndBottomSidesWithTheSkinsShadowPictures) {
    PARSED p(page("<table class=\"shadow_box\"><tr><td>cell</td></tr></table>",
                  "<style>table.shadow_box { border-width: 1px; border-style: solid; }</style>"));
    SHADOW_MEASURE measure;
    // The layout function is called directly because the lay_out of the parsed page does not take
    // this measure. The last check of the test uses lay_out for that very reason, to get a skin
    // without shadow pictures.
    const HTML_PAGE_LAYOUT layout = layout_html_page(p.body(), measure, "/nowhere", 600, 400);
    const HTML_ELEMENT_NODE* table = find_node(p.body(), HT_TABLE);
    ASSERT_NE(table, nullptr);
    const int32_t x = table->abs_x, y = table->abs_y, w = table->width, h = table->height;
    std::vector<std::string> strips, pictures;
    for (const auto& piece : layout.borders) {
        // The place is written relative to the table's corner, so the expected values hold
        // wherever the table stands on the page. Strips and pictures go to separate lists, each in
        // the order in which it will be drawn.
        const std::string place = std::to_string(piece->abs_x - x) + "," + std::to_string(piece->abs_y - y) + " " +
                                  std::to_string(piece->width) + "x" + std::to_string(piece->height);
        if (piece->kind == HP_PANEL) strips.push_back(place);
        if (piece->kind == HP_IMAGE) pictures.push_back(piece->skin_picture + " " + place);
    }
    const auto at = [](int32_t px, int32_t py, int32_t pw, int32_t ph) {
        return std::to_string(px) + "," + std::to_string(py) + " " + std::to_string(pw) + "x" + std::to_string(ph);
    };
    // Top and left in colour; right and bottom as the shadow, the bottom running under the corner.
    EXPECT_EQ(strips, (std::vector<std::string>{at(-1, -1, w + 2, 1), at(-1, -1, 1, h + 2)}));
    // The bottom picture runs from -1 for w + 7 pixels and so ends at w + 6. The corner starts at
    // w + 1 and is 5 wide, which ends at the same place. It comes last in the list and is drawn
    // over the bottom picture.
    EXPECT_EQ(pictures, (std::vector<std::string>{
                            std::string("HTML_SHADOW_RIGHT ") + at(w, -1, 5, h + 1),
                            std::string("HTML_SHADOW_RIGHT_TOP ") + at(w, -1, 5, 5),
                            std::string("HTML_SHADOW_BOTTOM ") + at(-1, h, w + 7, 5),
                            std::string("HTML_SHADOW_BOTTOM_START ") + at(-1, h, 5, 5),
                            std::string("HTML_SHADOW_CORNER ") + at(w + 1, h, 5, 5)}));

    // Without the skin's pictures, or for a table without the class, no shadow.
    PARSED plain(page("<table class=\"box\"><tr><td>cell</td></tr></table>",
                      "<style>table.box { border-width: 1px; border-style: solid; }</style>"));
    const HTML_PAGE_LAYOUT plain_layout = layout_html_page(plain.body(), measure, "/nowhere", 600, 400);
    // The skin with the pictures is still in use here, so the missing class alone turns the shadow
    // off and brings all four sides back as plain strips.
    ASSERT_EQ(plain_layout.borders.size(), 4u);
    for (const auto& piece : plain_layout.borders) EXPECT_EQ(piece->kind, HP_PANEL);
    PARSED bare(page("<table class=\"shadow_box\"><tr><td>cell</td></tr></table>",
                     "<style>table.shadow_box { border-width: 1px; border-style: solid; }</style>"));
    EXPECT_EQ(bare.lay_out().borders.size(), 2u) << "a skin without the pictures draws the two other sides";
}

TEST_F(HtmlLayoutTest, APageOfFortyThousandPixelsIsLaidOutInOrder) {
    std::string rows;
    // At 2900 lines a height above 40000 means nearly 14 pixels a line. It also goes beyond 32767,
    // the largest value of a signed 16-bit number, so positions kept in such a type would turn
    // negative and break the order checked below.
    for (int32_t i = 0; i < 2900; ++i) rows += "<div>line " + std::to_string(i) + "</div>";
    PARSED p(page(rows));
    const HTML_PAGE_LAYOUT layout = p.lay_out(600, 400);
    EXPECT_GT(layout.height, 40000);
    EXPECT_TRUE(layout.taller_than_view);
    const auto texts = pieces_of(p, HP_TEXT);
    ASSERT_EQ(texts.size(), 2900u);
    // An assertion stops at the first line out of order. With EXPECT a single fault in the layout
    // could print thousands of messages.
    for (size_t i = 1; i < texts.size(); ++i) ASSERT_GT(texts[i]->abs_y, texts[i - 1]->abs_y) << i;
    EXPECT_LT(texts.back()->abs_y, layout.height);
}

TEST_F(HtmlLayoutTest, LinksToPeopleOpenTheirMenusOnARightClick) {
    PARSED p(page("<a href=\"../players/player_12.html#top\">Gray</a><a href=\"coach_4.html\" title=\"Coach\">Lee</a>"
                  "<a href=\"team_7.html\">Owls</a>"));
    p.lay_out();
    const auto links = pieces_of(p, HP_LINK);
    ASSERT_EQ(links.size(), 3u);
    // The part from "#" on is dropped from the target. The id for the menu is read from the file's
    // name, so "player_12.html" gives 12 even with a folder before it.
    EXPECT_EQ(links[0]->target, "../players/player_12.html");
    EXPECT_EQ(links[0]->right_click_code, -1006);
    EXPECT_EQ(links[0]->right_click_id, 12);
    // A link to a person without a title gets this hint, while a title of its own, as the coach's
    // link has, is kept. The link to a team has neither a menu nor a code.
    EXPECT_EQ(links[0]->tooltip, "Right-click to open player action-menu");
    EXPECT_EQ(links[1]->right_click_code, -1011);
    EXPECT_EQ(links[1]->tooltip, "Coach");
    EXPECT_EQ(links[2]->right_click_code, 0);
}

// A table of runs with a sortable header, a kept ("hsi") row in the block and a total ("hsx") row below.
class TableSortTest : public ::testing::Test {
protected:
    // The rows are out of order in both columns. The "1,200" makes the kind of sorting visible: as
    // a number it is the largest, but as text it would come before "2".
    TableSortTest()
        : p(page("<table>"
                 "<tr><td><span class=\"hsn\">R</span></td><td><span class=\"hsc\">Name</span></td></tr>"
                 "<tr><td>3</td><td>Cole</td></tr>"
                 "<tr class=\"hsi\"><td>-</td><td>League average</td></tr>"
                 "<tr><td>1,200</td><td>Abel</td></tr>"
                 "<tr><td>2</td><td>Baker</td></tr>"
                 "<tr class=\"hsx\"><td>1,205</td><td>Total</td></tr>"
                 "</table>",
                 "<style>.hsn {} .hsc {} tr.hsi {} tr.hsx {}</style>")) {
        clear_style_sheets();
        // The last sorted header is remembered outside the table, so a sort made by an earlier
        // test could otherwise decide what the first click here does.
        forget_sorted_header();
        p.lay_out();
        // Command 27 marks the pieces that sort when clicked. They are gathered in page order, so
        // index 0 is the header of the numbers and index 1 that of the names.
        for (HTML_PIECE* piece : p.pieces())
            if (piece->command == 27) headers.push_back(piece);
    }
    // The names of the rows, top down.
    std::vector<std::string> names() {
        std::vector<std::pair<int32_t, std::string>> shown;
        for (HTML_PIECE* piece : p.pieces())
            if (piece->kind == HP_TEXT && piece->node->parent->column == 1) shown.emplace_back(piece->abs_y, piece->text);
        std::stable_sort(shown.begin(), shown.end());
        std::vector<std::string> out;
        for (auto& s : shown) out.push_back(s.second);
        return out;
    }
    PARSED p;
    // These pointers belong to p and are used across several sorts, so sorting has to move the
    // pieces and not replace them.
    std::vector<HTML_PIECE*> headers;
};

TEST_F(TableSortTest, AHeaderSortsUpThenDownAndAnotherHeaderKeepsTheDirection) {
    ASSERT_EQ(headers.size(), 2u);
    sort_table_by_header(headers[0]);
    // The direction of the first click depends on state from outside the test, so both outcomes
    // are accepted. One more click then brings a descending table to the ascending order from
    // which the fixed steps start.
    const bool before = last_sort_descending();
    EXPECT_EQ(names(), before ? (std::vector<std::string>{"Abel", "League average", "Cole", "Baker", "Total"})
                              : (std::vector<std::string>{"Baker", "League average", "Cole", "Abel", "Total"}));
    if (before) sort_table_by_header(headers[0]);
    // The league average stays in second place and the total at the bottom in either direction.
    // The free rows are sorted around them: Baker with 2, Cole with 3 and Abel with 1,200.
    EXPECT_EQ(names(), (std::vector<std::string>{"Baker", "League average", "Cole", "Abel", "Total"}));
    EXPECT_FALSE(last_sort_descending());
    sort_table_by_header(headers[0]);
    EXPECT_EQ(names(), (std::vector<std::string>{"Abel", "League average", "Cole", "Baker", "Total"}));
    EXPECT_TRUE(last_sort_descending());
    sort_table_by_header(headers[1]);
    // The new header takes over the descending direction, so the names run from Cole through Baker
    // to Abel. Starting each header in ascending order would put Abel first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Cole", "League average", "Baker", "Abel", "Total"}));
    EXPECT_TRUE(last_sort_descending());
}

// A blank between two links of a cell keeps them apart ("M. Mitchell SEA" in a leader box), as one between a
// word and a link does; none is added where the page has none ("@MIA"), nor at the start of a line.
TEST_F(HtmlLayoutTest, TheBlankBetweenTwoLinksKeepsThemApart) {
    const struct {
        std::string cell;
        bool apart;
    } cases[] = {
        {"<a href=\"x.html\">M. Mitchell</a> <a href=\"y.html\">SEA</a>", true},
        {"<a href=\"x.html\">M. Mitchell</a>\n<a href=\"y.html\">SEA</a>", true},
        {"<a href=\"x.html\">M. Mitchell</a> <b>SEA</b>", true},
        {"<a href=\"x.html\">M. Mitchell</a><a href=\"y.html\">SEA</a>", false},
        {"M. Mitchell<a href=\"y.html\">SEA</a>", false},
    };
    for (const auto& c : cases) {
        PARSED p(page("<table><tr><td>" + c.cell + "</td><td>1</td></tr></table>"), 600);
        p.lay_out(600, 400);
        std::vector<HTML_PIECE*> words;
        for (HTML_PIECE* piece : p.pieces())
            if (piece->kind != HP_IMAGE && piece->text != "1") words.push_back(piece);
        ASSERT_EQ(words.size(), 2u) << c.cell;
        const int32_t gap = words[1]->abs_x - (words[0]->abs_x + words[0]->width);
        const std::string second = words[1]->text;
        // The blank may show as a gap between the pieces or as the first character of the second
        // one. Either keeps the words apart on the screen, so the test accepts both.
        const bool apart = gap > 0 || (!second.empty() && second[0] == ' ');
        EXPECT_EQ(apart, c.apart) << c.cell;
        EXPECT_EQ(words[1]->abs_y, words[0]->abs_y) << c.cell;
    }
    // A cell's first link takes no blank from the cell before it.
    PARSED p(page("<table><tr><td><a href=\"x.html\">A</a> </td><td><a href=\"y.html\">B</a></td></tr></table>"), 600);
    p.lay_out(600, 400);
    // The blank after the first link is at the end of its cell. If it were carried over, the text
    // of the next cell would begin with it and stand out of line with its column.
    for (HTML_PIECE* piece : p.pieces()) EXPECT_NE(piece->text.rfind(' ', 0), 0u) << piece->text;
}

// A class attribute may name several classes: each one's rule applies (the history's champion cell,
// "history_l bold", is bold).
TEST_F(HtmlLayoutTest, EveryClassOfAClassAttributeAppliesItsRule) {
    const std::string sheet = "<style>.history_l { text-align: left; }\n.bold { font-weight: bold; }\n"
                              ".a1 { font-weight: normal; }\n</style>";
    // Each cell checks one case: two classes of which the second is bold, two classes without a
    // bold one, and the bold class alone. In the first cell a lookup of the whole text "history_l
    // bold" as one name would find no rule.
    PARSED p(page("<table><tr><td class=\"history_l bold\">Champion</td><td class=\"history_l a1\">Other</td>"
                  "<td class=\"bold\">Alone</td></tr></table>",
                  sheet),
             600);
    p.lay_out(600, 400);
    std::map<std::string, bool> bold;
    for (HTML_PIECE* piece : p.pieces()) bold[piece->text] = piece->bold != 0;
    EXPECT_TRUE(bold["Champion"]);
    EXPECT_FALSE(bold["Other"]);
    EXPECT_TRUE(bold["Alone"]);
}

}  // namespace

// A line score's heading row starts with empty cells (the logo's, the club name's): each keeps its column, so the
// innings' numbers stand over their runs.
TEST_F(HtmlLayoutTest, EmptyHeadingCellsKeepTheirColumns) {
    // If the empty cells at the start were dropped, the "1" would move to the first column and
    // stand over the "L" instead of the 7.
    PARSED p(page("<table><tr><td class=\"team_title\"></td><td></td><td>1</td><td>2</td><td>R</td></tr>"
                  "<tr><td>L</td><td>Owls</td><td>7</td><td>8</td><td>9</td></tr></table>"),
             600);
    p.lay_out(600, 400);
    // Gives the middle of the piece, because a heading and the number below it may be aligned
    // differently or have different widths. A text that is not on the page gives -1, which the
    // assertion below catches for the headings.
    const auto x_of = [&](const std::string& text) {
        for (HTML_PIECE* piece : p.pieces())
            if (piece->text == text) return piece->abs_x + piece->width / 2;
        return -1;
    };
    for (const auto& [head, body] : {std::pair{"1", "7"}, std::pair{"2", "8"}, std::pair{"R", "9"}}) {
        ASSERT_GE(x_of(head), 0) << head;
        // A tolerance of 12 pixels allows for different alignment inside one column, while a
        // heading in the wrong column has to be told apart from it.
        EXPECT_NEAR(x_of(head), x_of(body), 12) << head << " over " << body;
    }
}

// A leader box fills its short lists with rows of "&#160;" cells: each such row is a line high like a row of
// names, so the box keeps its height, while a plain blank that opens a cell is still dropped.
TEST_F(HtmlLayoutTest, ACellOfANonBreakingSpaceKeepsItsLine) {
    // The entity with the number and the one with the name stand for the same character and must
    // behave alike. It counts as text and makes a line, while a plain blank leaves the cell as
    // empty as no text at all.
    const struct {
        const char* cell;
        bool line;
    } cases[] = {{"&#160;", true}, {"&nbsp;", true}, {" ", false}, {"", false}};
    for (const auto& c : cases) {
        PARSED p(page(std::string("<table><tr><td>Name</td></tr><tr><td>") + c.cell + "</td></tr></table>"), 600);
        p.lay_out(600, 400);
        HTML_ELEMENT_NODE* table = find_node(p.body(), HT_TABLE);
        ASSERT_NE(table, nullptr);
        // The row of an empty cell remains in the table as a child, so it can be measured. It is
        // its height that drops to 0, not the row that disappears.
        ASSERT_EQ(table->children.size(), 2u) << c.cell;
        const int32_t named = table->children[0]->height;
        EXPECT_GT(named, 0);
        // The row with the name serves as the measure, so the test does not depend on the height
        // of a line in the font used.
        EXPECT_EQ(table->children[1]->height, c.line ? named : 0) << "'" << c.cell << "'";
    }
}
