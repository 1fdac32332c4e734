// The flow layout of a page and the sorting of its tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "browser/html_layout.h"
#include "html_fixtures.h"

using namespace browser_test;

namespace {

class HtmlLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { clear_style_sheets(); }
};

std::vector<HTML_PIECE*> pieces_of(PARSED& p, HTML_PIECE_KIND kind) {
    std::vector<HTML_PIECE*> out;
    for (HTML_PIECE* piece : p.pieces())
        if (piece->kind == kind) out.push_back(piece);
    return out;
}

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

TEST_F(HtmlLayoutTest, BlocksImagesAndTheBodyAreLaidOutAsThePagesNeed) {
    {
        PARSED p(page("<div><table><tr><td>cell</td></tr></table>Tail</div>"));
        p.lay_out();
        const auto texts = pieces_of(p, HP_TEXT);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, "Tail");
        EXPECT_LT(texts[0]->abs_y + texts[0]->height, texts[1]->abs_y + 1) << "a div's text stands above its table";
    }
    {
        PARSED p(page("<a href=\"team_7.html\"><img src=\"logo.png\"></a><a href=\"x.html\">text<img src=\"a.png\"></a>"));
        p.lay_out();
        const auto images = pieces_of(p, HP_IMAGE);
        ASSERT_EQ(images.size(), 1u) << "a link holding text and a picture shows only the text";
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
        EXPECT_EQ(layout.height, 399) << "a short body is stretched to the view";
        EXPECT_FALSE(layout.taller_than_view);
    }
    {
        PARSED p(page("<img src=\"pixel.gif\" width=\"10\" height=\"1\"><span>after</span>"));
        p.lay_out();
        const auto texts = pieces_of(p, HP_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->abs_x, 15) << "a spacer takes its room and draws nothing";
    }
}

TEST_F(HtmlLayoutTest, APageOfFortyThousandPixelsIsLaidOutInOrder) {
    std::string rows;
    for (int32_t i = 0; i < 2900; ++i) rows += "<div>line " + std::to_string(i) + "</div>";
    PARSED p(page(rows));
    const HTML_PAGE_LAYOUT layout = p.lay_out(600, 400);
    EXPECT_GT(layout.height, 40000);
    EXPECT_TRUE(layout.taller_than_view);
    const auto texts = pieces_of(p, HP_TEXT);
    ASSERT_EQ(texts.size(), 2900u);
    for (size_t i = 1; i < texts.size(); ++i) ASSERT_GT(texts[i]->abs_y, texts[i - 1]->abs_y) << i;
    EXPECT_LT(texts.back()->abs_y, layout.height);
}

TEST_F(HtmlLayoutTest, LinksToPeopleOpenTheirMenusOnARightClick) {
    PARSED p(page("<a href=\"../players/player_12.html#top\">Gray</a><a href=\"coach_4.html\" title=\"Coach\">Lee</a>"
                  "<a href=\"team_7.html\">Owls</a>"));
    p.lay_out();
    const auto links = pieces_of(p, HP_LINK);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0]->target, "../players/player_12.html");
    EXPECT_EQ(links[0]->right_click_code, -1006);
    EXPECT_EQ(links[0]->right_click_id, 12);
    EXPECT_EQ(links[0]->tooltip, "Right-click to open player action-menu");
    EXPECT_EQ(links[1]->right_click_code, -1011);
    EXPECT_EQ(links[1]->tooltip, "Coach");
    EXPECT_EQ(links[2]->right_click_code, 0);
}

// A table of runs with a sortable header, a kept ("hsi") row in the block and a total ("hsx") row below.
class TableSortTest : public ::testing::Test {
protected:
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
        forget_sorted_header();
        p.lay_out();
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
    std::vector<HTML_PIECE*> headers;
};

TEST_F(TableSortTest, AHeaderSortsUpThenDownAndAnotherHeaderKeepsTheDirection) {
    ASSERT_EQ(headers.size(), 2u);
    sort_table_by_header(headers[0]);
    const bool before = last_sort_descending();
    EXPECT_EQ(names(), before ? (std::vector<std::string>{"Abel", "League average", "Cole", "Baker", "Total"})
                              : (std::vector<std::string>{"Baker", "League average", "Cole", "Abel", "Total"}));
    if (before) sort_table_by_header(headers[0]);
    EXPECT_EQ(names(), (std::vector<std::string>{"Baker", "League average", "Cole", "Abel", "Total"}));
    EXPECT_FALSE(last_sort_descending());
    sort_table_by_header(headers[0]);
    EXPECT_EQ(names(), (std::vector<std::string>{"Abel", "League average", "Cole", "Baker", "Total"}));
    EXPECT_TRUE(last_sort_descending());
    sort_table_by_header(headers[1]);
    EXPECT_EQ(names(), (std::vector<std::string>{"Cole", "League average", "Baker", "Abel", "Total"}));
    EXPECT_TRUE(last_sort_descending());
}

}  // namespace
