// A box score the reports write for a played game of a small seeded world, read and laid out as the browser
// shows it: its tables as high as their rows, and its links and logos shown at the sizes the layout gave them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../reports/report_world.h"
#include "browser/browser.h"
#include "browser/html_layout.h"
#include "html_fixtures.h"
#include "wm_screen_object.h"
#include "zirk/input_state.h"

namespace {

using report_world::REPORT_WORLD;

// The fixed text measure with the pictures' own sizes (the logos the world draws).
class PICTURE_MEASURE : public browser_test::FIXED_MEASURE {
public:
    bool picture_size(const std::string& path, int32_t& width, int32_t& height) const override {
        return TOOLKIT_MEASURE().picture_size(path, width, height);
    }
};

class BoxScoreLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new REPORT_WORLD("BoxLayout");
        if (!world->ready()) return;
        std::unique_ptr<GAME> game = world->play_and_keep();
        if (game == nullptr) return;
        world->rewrite(*game);
        const std::string path = world->box_score_path(*game->scheduled_game);
        folder = path.substr(0, path.find_last_of('/'));
        name = path.substr(path.find_last_of('/') + 1);
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override {
        ASSERT_FALSE(name.empty()) << "no box score was written";
        clear_style_sheets();
    }
    void TearDown() override { clear_style_sheets(); }

    static REPORT_WORLD* world;
    static std::string folder, name;
    PICTURE_MEASURE measure;
};

REPORT_WORLD* BoxScoreLayoutTest::world = nullptr;
std::string BoxScoreLayoutTest::folder;
std::string BoxScoreLayoutTest::name;

std::vector<HTML_ELEMENT_NODE*> nodes_of(HTML_ELEMENT_NODE* node, int32_t type) {
    std::vector<HTML_ELEMENT_NODE*> out;
    std::vector<HTML_ELEMENT_NODE*> stack{node};
    while (!stack.empty()) {
        HTML_ELEMENT_NODE* n = stack.back();
        stack.pop_back();
        if (n->type == type) out.push_back(n);
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// The second cell's line starts where the first cell's content ended; a table read into it kept that height
// as its first line and stood hundreds of pixels taller than its rows, pushing the cell's notes down and
// the neighbouring cell's tables to the middle of the row.
TEST_F(BoxScoreLayoutTest, EveryTableIsAsHighAsItsRowsAndTheBattingTablesStandSideBySide) {
    HTML_PARSER parser;
    parser.view_width = 1000;
    ASSERT_TRUE(parser.parse(folder, name));
    layout_html_page(parser.body, measure, folder, 1000, 700);
    const std::vector<HTML_ELEMENT_NODE*> tables = nodes_of(parser.body, HT_TABLE);
    ASSERT_GE(tables.size(), 7u) << "header, scoreboard, box, two batting and two pitching tables";
    for (HTML_ELEMENT_NODE* table : tables) {
        int32_t rows = 0, next_y = 0;
        for (const auto& row : table->children) {
            if (row->type != HT_TR) continue;
            EXPECT_EQ(row->y, next_y) << "table at " << table->abs_y;
            next_y = row->y + row->height;
            rows += row->height;
        }
        EXPECT_EQ(table->height, rows) << "table at " << table->abs_x << "," << table->abs_y;
    }
    // The batting tables of the two clubs: the first table of each cell of the box's first row.
    HTML_ELEMENT_NODE* box = tables[2];
    ASSERT_FALSE(box->children.empty());
    HTML_ELEMENT_NODE* first_row = box->children[0].get();
    ASSERT_EQ(first_row->children.size(), 2u);
    std::vector<HTML_ELEMENT_NODE*> batting;
    for (const auto& cell : first_row->children) {
        const std::vector<HTML_ELEMENT_NODE*> inner = nodes_of(cell.get(), HT_TABLE);
        ASSERT_FALSE(inner.empty());
        batting.push_back(inner.front());
    }
    const HTML_ELEMENT_NODE& visitors = *batting[0];
    const HTML_ELEMENT_NODE& home = *batting[1];
    EXPECT_LE(visitors.abs_x + visitors.width, home.abs_x) << "the visitors' table stands left of the home table";
    EXPECT_LT(std::abs(visitors.abs_y - home.abs_y), std::max(visitors.height, home.height) / 2)
        << "the two tables stand beside each other, not one below the other";
}

// The grid fits the page label into its cell and the label passed its change of size on to its widgets: a
// link's button lost 16 pixels and cut its name at both ends, a logo was squeezed to a sliver.
TEST_F(BoxScoreLayoutTest, TheLinksAndLogosKeepTheirLaidOutSizesAndALogoFollowsItsLink) {
    auto* browser = new BROWSER(0, 0, 1000, 700, folder, name, &measure);
    std::unique_ptr<BROWSER, void (*)(BROWSER*)> owned(browser, [](BROWSER* b) {
        wm_destroy_object(b);
        // the grid's cells are retired while the grid goes
        for (int32_t sweep = 0; sweep < 3; ++sweep) wm_free_retired_objects();
    });
    ASSERT_TRUE(browser->loaded);
    int32_t links = 0, logos = 0;
    for (HTML_PIECE* piece : browser->pieces) {
        if (piece->kind != HP_LINK && piece->kind != HP_IMAGE) continue;
        ASSERT_NE(piece->widget, nullptr) << piece->text << piece->picture;
        const auto* widget = static_cast<const WM_SCREEN_OBJECT*>(piece->widget);
        EXPECT_EQ(widget->width, piece->width) << piece->text << piece->picture;
        EXPECT_EQ(widget->height, piece->height) << piece->text << piece->picture;
        links += piece->kind == HP_LINK ? 1 : 0;
        logos += piece->kind == HP_IMAGE && piece->picture.find("_25.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(links, 20) << "the players' links";
    EXPECT_EQ(logos, 2) << "the two clubs' logos of the scoreboard";

    // A press and a release over a club's logo follows its link to the team page.
    static std::vector<std::string> followed;
    followed.clear();
    browser->link_handler = [](BROWSER*, HTML_PIECE* piece, int32_t button) {
        followed.push_back(piece->target + " " + std::to_string(button));
        return 0;
    };
    HTML_PIECE* logo = nullptr;
    for (HTML_PIECE* piece : browser->pieces)
        if (piece->kind == HP_IMAGE && piece->command == 24 && piece->target.find("../teams/team_") == 0) logo = piece;
    ASSERT_NE(logo, nullptr);
    auto* widget = static_cast<WM_SCREEN_OBJECT*>(logo->widget);
    reset_input_state();
    input_state.mouse_x = static_cast<int16_t>(widget->x + widget->width / 2);
    input_state.mouse_y = static_cast<int16_t>(widget->y + widget->height / 2);
    widget->monitor();
    input_state.mouse_buttons = MOUSE_BUTTON_LEFT;
    widget->monitor();
    input_state.mouse_buttons = 0;
    widget->monitor();
    reset_input_state();
    EXPECT_EQ(followed, (std::vector<std::string>{logo->target + " 1"}));
}

}  // namespace
