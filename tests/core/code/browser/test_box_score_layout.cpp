// Report pages the makers write for a small seeded world with a played game and some league news, read and
// laid out as the browser shows them: the box score and the league's home page. Their tables are as high as
// their rows and stand clear of each other, the home page's side column stands beside its news, and the
// links and logos are shown at the sizes the layout gave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../reports/report_world.h"
#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "browser/html_layout.h"
#include "database/database.h"
#include "html_fixtures.h"
#include "model/news/mail_message.h"
#include "reports/report_makers.h"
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

struct PAGE_FILE {
    std::string folder, name;
};

PAGE_FILE split(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return {path.substr(0, slash), path.substr(slash + 1)};
}

class ReportPageLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new REPORT_WORLD("PageLayout");
        if (!world->ready()) return;
        std::unique_ptr<GAME> game = world->play_and_keep();
        if (game == nullptr) return;
        world->rewrite(*game);
        box_score = split(world->box_score_path(*game->scheduled_game));
        // Three stories as breaking news and two more as headlines of the side column's news box.
        const int32_t league = world->farm.top->league_id;
        for (int32_t i = 0; i < 5; ++i) {
            auto* message = new MAIL_MESSAGE();
            message->scope = 1;
            message->add_league_id(league);
            message->date = world->farm.world().current_date;
            message->subject = ("Story " + std::to_string(i + 1)).c_str();
            message->body = "The club's story of the day, told in a few words that take a line or two.";
            if (!DATABASE::add_message(message, false)) return;
        }
        const std::string name = make_league_home_page(league).c_str();
        if (name.empty()) return;
        home_page = {world->database().get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path(), name};
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override {
        ASSERT_FALSE(box_score.name.empty()) << "no box score was written";
        ASSERT_FALSE(home_page.name.empty()) << "no league home page was written";
        clear_style_sheets();
    }
    void TearDown() override { clear_style_sheets(); }

    static REPORT_WORLD* world;
    static PAGE_FILE box_score, home_page;
    PICTURE_MEASURE measure;
};

REPORT_WORLD* ReportPageLayoutTest::world = nullptr;
PAGE_FILE ReportPageLayoutTest::box_score;
PAGE_FILE ReportPageLayoutTest::home_page;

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

// The last table that stands right in the body (the box score's box of the four team tables).
HTML_ELEMENT_NODE* last_body_table(HTML_ELEMENT_NODE* body) {
    HTML_ELEMENT_NODE* found = nullptr;
    for (const auto& child : body->children)
        if (child->type == HT_TABLE) found = child.get();
    return found;
}

// The table of that id.
HTML_ELEMENT_NODE* table_named(HTML_ELEMENT_NODE* body, const std::string& name) {
    for (HTML_ELEMENT_NODE* table : nodes_of(body, HT_TABLE))
        if (table->name == name) return table;
    return nullptr;
}

bool inside(const HTML_ELEMENT_NODE* node, const HTML_ELEMENT_NODE* ancestor) {
    for (const HTML_ELEMENT_NODE* n = node->parent; n != nullptr; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

std::string where(const HTML_ELEMENT_NODE* n) {
    return "(" + std::to_string(n->abs_x) + "," + std::to_string(n->abs_y) + " " + std::to_string(n->width) + "x" +
           std::to_string(n->height) + ")";
}

// The highest bottom edge of the pieces below a node (its content's lower end), the node's top when none.
int32_t content_bottom(HTML_ELEMENT_NODE* node) {
    std::vector<HTML_PIECE*> pieces;
    collect_pieces(node, pieces);
    int32_t bottom = node->abs_y;
    for (const HTML_PIECE* p : pieces) bottom = std::max(bottom, p->abs_y + p->height);
    return bottom;
}

// A table's first line started from whatever its parent's line had grown to (a row's line holds its tallest
// cell so far, a cell's its tallest piece): the home club's batting table stood hundreds of pixels taller
// than its rows and ran over its neighbours. Every table of both pages is as high as its rows, and no two
// tables that do not hold one another share a pixel.
TEST_F(ReportPageLayoutTest, EveryTableIsAsHighAsItsRowsAndNoTwoTablesOverlap) {
    const struct {
        const char* page;
        PAGE_FILE file;
        size_t least_tables;
    } cases[] = {
        {"box score", box_score, 7},  // header, scoreboard, box, two batting and two pitching tables
        {"league home page", home_page, 6},  // header, home, leaders, breaking news, news and links boxes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        clear_style_sheets();
        HTML_PARSER parser;
        parser.view_width = 1000;
        ASSERT_TRUE(parser.parse(c.file.folder, c.file.name));
        layout_html_page(parser.body, measure, c.file.folder, 1000, 700);
        const std::vector<HTML_ELEMENT_NODE*> tables = nodes_of(parser.body, HT_TABLE);
        ASSERT_GE(tables.size(), c.least_tables);
        for (HTML_ELEMENT_NODE* table : tables) {
            int32_t rows = 0, next_y = 0;
            for (const auto& row : table->children) {
                if (row->type != HT_TR) continue;
                EXPECT_EQ(row->y, next_y) << "a row of the table at " << where(table);
                next_y = row->y + row->height;
                rows += row->height;
            }
            EXPECT_EQ(table->height, rows) << "the table at " << where(table);
        }
        for (size_t i = 0; i < tables.size(); ++i)
            for (size_t j = i + 1; j < tables.size(); ++j) {
                const HTML_ELEMENT_NODE* a = tables[i];
                const HTML_ELEMENT_NODE* b = tables[j];
                if (inside(a, b) || inside(b, a)) continue;
                const bool apart = a->abs_x + a->width <= b->abs_x || b->abs_x + b->width <= a->abs_x ||
                                   a->abs_y + a->height <= b->abs_y || b->abs_y + b->height <= a->abs_y;
                EXPECT_TRUE(apart) << "the tables at " << where(a) << " and " << where(b);
            }
    }
}

// Where the two clubs' batting tables and the home page's two columns stand.
TEST_F(ReportPageLayoutTest, TheBattingTablesAndTheHomePageColumnsStandSideBySide) {
    {
        SCOPED_TRACE("box score");
        HTML_PARSER parser;
        parser.view_width = 1000;
        ASSERT_TRUE(parser.parse(box_score.folder, box_score.name));
        layout_html_page(parser.body, measure, box_score.folder, 1000, 700);
        HTML_ELEMENT_NODE* box = last_body_table(parser.body);
        ASSERT_NE(box, nullptr);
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
        EXPECT_TRUE(visitors.abs_y < home.abs_y + home.height && home.abs_y < visitors.abs_y + visitors.height)
            << "the tables at " << where(&visitors) << " and " << where(&home) << " stand beside each other";
        // The row is as high as its taller cell's content, so the pitching tables follow right below it.
        EXPECT_EQ(first_row->height, std::max(first_row->children[0]->content_height,
                                              first_row->children[1]->content_height))
            << "the batting row " << where(first_row);
        // As a standard browser lays the table out: the names' column is wider than the figures' columns and
        // each batter's name with his position stands on one line (the columns had equal shares, and the
        // names wrapped into two and three lines each).
        for (const HTML_ELEMENT_NODE* table : batting) {
            ASSERT_GE(table->children.size(), 3u);
            const HTML_ELEMENT_NODE& batter_row = *table->children[1];
            ASSERT_GE(batter_row.children.size(), 2u);
            const HTML_ELEMENT_NODE& name = *batter_row.children[0];
            const HTML_ELEMENT_NODE& at_bats = *batter_row.children[1];
            EXPECT_GT(name.width, 2 * at_bats.width) << "name " << where(&name) << ", at bats " << where(&at_bats);
            std::vector<HTML_PIECE*> pieces;
            collect_pieces(const_cast<HTML_ELEMENT_NODE*>(&name), pieces);
            ASSERT_FALSE(pieces.empty());
            for (const HTML_PIECE* piece : pieces)
                EXPECT_EQ(piece->abs_y, pieces.front()->abs_y) << "\"" << piece->text << "\" on the name's first line";
        }
    }
    {
        SCOPED_TRACE("league home page");
        HTML_PARSER parser;
        parser.view_width = 1000;
        ASSERT_TRUE(parser.parse(home_page.folder, home_page.name));
        layout_html_page(parser.body, measure, home_page.folder, 1000, 700);
        HTML_ELEMENT_NODE* columns =
            table_named(parser.body, "league_" + std::to_string(world->farm.top->league_id) + "_home");
        ASSERT_NE(columns, nullptr);
        ASSERT_FALSE(columns->children.empty());
        ASSERT_EQ(columns->children[0]->children.size(), 2u) << "the news and the side column";
        HTML_ELEMENT_NODE* main = columns->children[0]->children[0].get();
        HTML_ELEMENT_NODE* side = columns->children[0]->children[1].get();
        const std::vector<HTML_ELEMENT_NODE*> main_tables = nodes_of(main, HT_TABLE);
        const std::vector<HTML_ELEMENT_NODE*> side_tables = nodes_of(side, HT_TABLE);
        ASSERT_FALSE(main_tables.empty());
        ASSERT_FALSE(side_tables.empty());
        const HTML_ELEMENT_NODE& news = *main_tables.front();
        const HTML_ELEMENT_NODE& first_box = *side_tables.front();
        EXPECT_LE(main->abs_x + main->width, first_box.abs_x) << "the side column stands right of the news";
        EXPECT_LT(first_box.abs_y, content_bottom(main)) << "the side column's first box " << where(&first_box)
                                                          << " stands beside the news, not below it";
        EXPECT_LT(news.abs_y, content_bottom(side)) << "the news " << where(&news) << " beside the side column";
        EXPECT_EQ(columns->children[0]->height, std::max(main->content_height, side->content_height))
            << "the columns' row is as high as the taller column";
        // Nothing of the news column reaches into the side column.
        std::vector<HTML_PIECE*> pieces;
        collect_pieces(main, pieces);
        for (const HTML_PIECE* piece : pieces)
            EXPECT_LE(piece->abs_x + piece->width, side->abs_x) << piece->text << piece->picture;
    }
}

// The grid fits the page label into its cell and the label passed its change of size on to its widgets: a
// link's button lost 16 pixels and cut its name at both ends, a logo was squeezed to a sliver.
TEST_F(ReportPageLayoutTest, TheLinksAndLogosKeepTheirLaidOutSizesAndALogoFollowsItsLink) {
    auto* browser = new BROWSER(0, 0, 1000, 700, box_score.folder, box_score.name, &measure);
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
    EXPECT_TRUE(followed.empty()) << "a press alone follows nothing";
    input_state.mouse_buttons = 0;
    widget->monitor();
    reset_input_state();
    EXPECT_EQ(followed, (std::vector<std::string>{logo->target + " 1"}));
}

// "Open in external Browser..." opens the page a panel shows now: after a page that did not load there is
// none to open, not the one shown before it.
TEST_F(ReportPageLayoutTest, TheExternalBrowserOpensOnlyThePageShownNow) {
    LOCAL_USER& user = local_user();
    const LOCAL_USER kept = user;
    auto* panel = new BROWSER_PANEL(box_score.folder, 1000, 700, nullptr, BROWSER_PANEL_PLAIN, box_score.name);
    std::unique_ptr<BROWSER_PANEL, void (*)(BROWSER_PANEL*)> owned(panel, [](BROWSER_PANEL* p) {
        wm_destroy_object(p);
        for (int32_t sweep = 0; sweep < 3; ++sweep) wm_free_retired_objects();
    });
    ASSERT_NE(panel->browser, nullptr);
    ASSERT_TRUE(panel->browser->loaded);
    EXPECT_EQ(user.last_html_folder, box_score.folder);
    EXPECT_EQ(user.last_html_file, box_score.name);
    EXPECT_NE(external_browser_address(), "");

    BROWSER_NAVIGATION& nav = browser_navigation();
    nav.folder = box_score.folder;
    nav.name.clear();
    nav.pending = true;
    panel->monitor();
    EXPECT_FALSE(panel->browser->loaded);
    EXPECT_EQ(user.last_html_file, "");
    EXPECT_EQ(external_browser_address(), "");
    nav = BROWSER_NAVIGATION();
    user = kept;
}

}  // namespace
