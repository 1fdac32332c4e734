// Tests of the list table: records and cells, paging, headings, the menus and their questions, sorting by
// heading, scrolling by record through long lists, the files of a list and the dialogs each table keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "default_skin.h"
#include "dialogs/table_dialogs.h"
#include "framework/dialog_base.h"
#include "framework/page_selector.h"
#include "framework/table.h"
#include "framework/text_box.h"
#include "test_support.h"
#include "ui_test_fixture.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/data_file.h"
#include "zirk/input_keys.h"

namespace {

using ui_test::UI_TEST;

// name, short heading, description, id, category, width, flags, shown, position, sort rank, ascending.
const TABLE_COLUMN_ENTRY table_test_catalogue[] = {
    {"Name", "", "Player name", 1, 1, 2, 0, 1, 0, -1, 1},
    {"Position", "POS", "", 2, 2, -18, 0, 1, 1, 0, 1},
    {"Uniform Number", "#", "", 3, 2, -18, 0, 1, 2, 1, 0},
    {"Team", "", "", 4, 3, 1, TABLE_COLUMN_NOT_SORTABLE, 1, 3, -1, 1},
    {"Age", "AG", "", 5, 3, -1, TABLE_COLUMN_NO_HEADING, 0, 4, -1, 1},
    {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0},
};

// A list of numbered records that fills the cells it is asked for with labels and remembers what it was asked.
struct TABLE_TEST_OWNER {
    // Tests change this between rebuilds to make the list grow or shrink; the table learns of it
    // at its next fill request.
    int32_t count = 0;
    // Each fill request exactly as the table made it, before it is cut to the records that exist,
    // so tests can check the range asked for.
    std::vector<std::pair<int32_t, int32_t>> asks;
    // Counts the labels the table did not take; a test expects 0 when each fill came at a time
    // when cells are accepted.
    int32_t refused = 0;
    int32_t customize_requests = 0;
    int32_t saved_events = 0;
    int32_t stored_extra = 0;
    // Starts at -1, unlike stored_extra's 0, so a state file that was not read can be told from
    // one that held 0.
    int32_t read_extra = -1;

    // The table hands back the data value it was built with, here the owner's address. An owner
    // must therefore outlive its table: destroying a table with a state file calls this once more
    // to write the owner's part.
    static void callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t data, DATA_FILE* file,
                         WM_MENU*) {
        auto* self = reinterpret_cast<TABLE_TEST_OWNER*>(data);
        switch (code) {
            case TABLE_EVENT_FILL_ROWS: {
                // Recorded before the range is cut below, so a request for records 40 to 59 of a
                // list of 45 is kept as (40, 59).
                self->asks.emplace_back(first, last);
                const int32_t from = std::max(0, first);
                // For 45 records and a request up to 59 this gives 44. With a count of 0 it gives
                // -1, so the loop below does nothing although the count is still reported.
                const int32_t to = std::min(last, self->count - 1);
                // The count goes to the table before any cell, including when it has shrunk below
                // the requested range; the table moves to another page on the strength of it.
                table->set_record_count(self->count, from, to);
                for (int32_t r = from; r <= to; ++r) {
                    // Columns are numbered within one record, whatever the number of repeats side
                    // by side; the table works out the grid column itself.
                    for (int16_t c = 0; c < table->current_view.get_displayed_count(); ++c) {
                        auto* label = new WM_SCRIPT(get_style_set("GRID_ENTRY"), 0, 0, 10, 10, std::to_string(r).c_str());
                        table->set_cell(r, c, label);
                        // Reading the cell back tells whether the table took the label. A label it
                        // took belongs to the table; a refused one is still ours and would leak
                        // without the delete.
                        if (table->get_cell(r, c) != label) {
                            delete label;
                            ++self->refused;
                        }
                    }
                }
                break;
            }
            case TABLE_EVENT_CUSTOMIZE_FILTER:
                ++self->customize_requests;
                break;
            case TABLE_EVENT_SAVED:
                ++self->saved_events;
                break;
            case TABLE_EVENT_STATE_READ:
                // Reads one integer, the same amount that the write event below stores, so the two
                // must change together.
                file->read_int(self->read_extra);
                break;
            case TABLE_EVENT_STATE_WRITE:
                file->write_int(self->stored_extra);
                break;
            default:
                break;
        }
    }
};

// Gives each test a window, a skin made of known styles and a catalogue of columns to build tables
// from. Tests change the catalogue before calling make_table(), which copies it, and then drive
// the table through clicks, keys and frames. The lookup helpers read the grid and the menus as
// they are at that moment, so work that was requested needs a frame before its result is looked
// at.
class TableTest : public UI_TEST {
public:
    void SetUp() override {
        UI_TEST::SetUp();
        install_table_dialogs();
        // Starts from an empty skin, so that the styles a table finds by name are the ones added
        // below.
        skin_holder().skin->reset();
        add_dialog_constants();
        // Each heading style with a colour of its own, so that a heading tells which style it was built in.
        const char* places[] = {"ONLY", "FIRST", "MIDDLE", "LAST"};
        const char* kinds[] = {"_NON_SORTABLE", "_SORTING", ""};
        // Three kinds, two sizes and four places make 24 styles, coloured 0xFF000001 to
        // 0xFF000018. style_of() depends on no two of them sharing a colour.
        uint32_t colour = 0xFF000001u;
        for (const char* kind : kinds) {
            for (bool small : {false, true}) {
                for (const char* place : places) {
                    // The parts follow the order place, size, kind, as in
                    // "TABLE_HEADING_LAST_SMALL_NON_SORTABLE".
                    const std::string name = std::string("TABLE_HEADING_") + place + (small ? "_SMALL" : "") + kind;
                    WM_STYLE_SET* style = skin_holder().skin->add_style_set();
                    style->set_name(name.c_str());
                    style->fg_colour = colour;
                    // Stores the colour just given to the style and only then moves on to the next
                    // one.
                    style_colours.emplace_back(name, colour++);
                }
            }
        }
        // The two backgrounds are told apart by bg_colour, as the headings are by fg_colour.
        for (const auto& [name, colour] : {std::make_pair("TABLE_BACKGROUND", 0xFF112233u), std::make_pair("BLANK", 0xFF445566u)}) {
            WM_STYLE_SET* style = skin_holder().skin->add_style_set();
            style->set_name(name);
            style->bg_colour = colour;
        }
        // Sorted once after the last style is added and before any table looks a style up by name.
        skin_holder().skin->sort_lists();
        FOLDER tables(aliases.folder);
        ASSERT_TRUE(tables.enter_folder("tables", true));
        // Columns 1 to 4 start displayed and column 5 (Age) hidden, which is why an unchanged view
        // has four displayed columns.
        catalogue = std::make_unique<TABLE_VIEW>(table_test_catalogue, nullptr, "Default");
    }
    void TearDown() override {
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // Builds a table 600 pixels wide at (20, 20) and puts it in the main area. The height is in
    // pixels. A list name gives the table its three files, the state and the "_views" and
    // "_filters" ones; without it nothing is read or written. The test destroys the table itself,
    // while the owner is still alive.
    TABLE* make_table(TABLE_TEST_OWNER& owner, int32_t options, int32_t height = 400, const char* list = nullptr,
                      int16_t repeat = 1) {
        TABLE_VIEW view;
        // Works on a copy, so that the repeat count does not stay in the catalogue for the next
        // table of the same test.
        view.assign(*catalogue);
        view.set_repeat_columns(repeat);
        const std::string state = list != nullptr ? std::string(list) : "";
        // The right and bottom edges are part of the table, hence the -1: a height of 400 spans 20
        // to 419. The two joined file names are temporaries that end with this statement, so their
        // pointers are good only during the constructor.
        auto* table = new TABLE(20, 20, 619, 20 + height - 1, view, TABLE_TEST_OWNER::callback,
                                reinterpret_cast<intptr_t>(&owner), options, 20, list != nullptr ? state.c_str() : nullptr,
                                list != nullptr ? (state + "_views").c_str() : nullptr,
                                list != nullptr ? (state + "_filters").c_str() : nullptr);
        wm_area(WM_AREA_MAIN)->add_child(table, false);
        return table;
    }
    // Finds the style's name from the heading's text colour and gives "?" for a colour no heading
    // style has. The heading must not be null.
    std::string style_of(WM_SCREEN_OBJECT* heading) const {
        // Sortable headings are buttons and the others are labels, so the class bits have to be
        // looked at before the cast.
        const uint32_t colour = (heading->class_bits & WM_CLASS_BUTTON) != 0 ? static_cast<WM_BUTTON*>(heading)->text_colour
                                                                             : static_cast<WM_SCRIPT*>(heading)->text_colour;
        for (const auto& [name, value] : style_colours)
            if (value == colour) return name;
        return "?";
    }
    static std::string text_of(WM_SCREEN_OBJECT* heading) {
        // Lets a comparison of whole heading rows include empty grid cells.
        if (heading == nullptr) return "<none>";
        return (heading->class_bits & WM_CLASS_BUTTON) != 0 ? static_cast<WM_BUTTON*>(heading)->get_text()
                                                            : static_cast<WM_SCRIPT*>(heading)->get_text();
    }
    // A click, and the frame step that does the work it asked for.
    void click_on(WM_SCREEN_OBJECT& object) {
        // Clicks the middle of the object where it stands now, so an object that has yet to be
        // laid out needs a frame first.
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        frame(3);
    }
    // Gives null when the pop-up has no item of that text.
    static WM_BUTTON* menu_item(WM_MENU* menu, const std::string& text) {
        WM_FLOATING_MENU* popup = menu->get_popup();
        for (int32_t row = 0; row < popup->get_row_count(); ++row) {
            WM_BUTTON* item = popup->get_item(row);
            // Separator rows have no item, so the pointer is checked before its text is read.
            if (item != nullptr && text == item->get_text()) return item;
        }
        return nullptr;
    }
    // Opens the menu and clicks the item.
    void choose(WM_MENU* const& menu, const std::string& text) {
        // The menu comes as a reference to the table's own pointer. If the frames of this click
        // replace the menu, the next line sees the new one and not a copy of the old address.
        click_on(*menu);
        WM_BUTTON* item = menu_item(menu, text);
        // Ends this helper only; the calling test goes on and shows the failure in its own checks.
        ASSERT_NE(item, nullptr) << text;
        click_on(*item);
        frame();
    }
    // Presses the question's button and closes what its result closes, as the frame step does.
    void answer(DIALOG_BASE* box, uint8_t kind) {
        ASSERT_NE(box, nullptr);
        // Pressing runs what the button does, but a result of 4 or 9 leaves the closing to the
        // caller. Without the next line the box would stay open and the table's pointer to it
        // would stay set.
        const int32_t result = box->press_button(kind);
        if (result == 4 || result == 9) wm_destroy_object(box);
        frame(2);
    }
    // Types the text a character a frame, as a user does.
    void type_name(const std::string& text) {
        for (char c : text) {
            // A one-character string is made for each letter because the window takes
            // null-terminated text.
            harness.window().type_text(std::string(1, c).c_str());
            frame(2);
        }
    }

    // Lives as long as the test, so a second table of the same list name finds the files that the
    // first one wrote.
    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<TABLE_VIEW> catalogue;
    // Filled by SetUp() and searched by style_of().
    std::vector<std::pair<std::string, uint32_t>> style_colours;
};

// A paged table whose grid fits R = 11 rows (heading included).
TABLE* make_eleven_row_table(TableTest& test, TABLE_TEST_OWNER& owner, int32_t options, int16_t repeat) {
    // The number of rows that fit depends on the layout, so the height is found by trying: the
    // first of 200 to 399 pixels that gives 11 rows is used.
    for (int32_t height = 200; height < 400; ++height) {
        // The trial tables report to an owner of their own, so the real owner's list of requests
        // starts with the real table.
        TABLE_TEST_OWNER probe;
        TABLE* table = test.make_table(probe, TABLE_PAGED | TABLE_NO_FIRST_FILL, height, nullptr, 1);
        const int32_t rows = table->get_visible_rows();
        // Destroyed while its owner is still in scope.
        wm_destroy_object(table);
        // Eleven rows are one heading row and ten record rows, so a repeat of 2 gives 20 records a
        // page.
        if (rows == 11) return test.make_table(owner, options, height, nullptr, repeat);
    }
    // No height fitted; callers check for null before they use the table.
    return nullptr;
}

TEST_F(TableTest, PagesMapRecordsToCellsAndFollowTheCount) {
    TABLE_TEST_OWNER owner;
    owner.count = 45;
    TABLE* table = make_eleven_row_table(*this, owner, TABLE_PAGED, 2);
    ASSERT_NE(table, nullptr);
    // Ten record rows times two records side by side.
    EXPECT_EQ(table->get_records_per_page(), 20);
    ASSERT_NE(table->page_selector, nullptr);
    // 45 records at 20 a page fill two pages and put 5 records on a third.
    EXPECT_EQ(table->page_selector->num_pages, 3);
    ASSERT_EQ(owner.asks.size(), 1u);
    EXPECT_EQ(owner.asks[0], std::make_pair(0, 19));

    // Record 43 is on page 3, in grid row 2 at grid column D + its column.
    table->page_selector->set_current_page(3);
    // The page number changed by hand above does not refill the rows; the request does, at the
    // next frame.
    table->request_rebuild();
    frame();
    // The table asks for the whole page; cutting it to the 45 records is the owner's part.
    EXPECT_EQ(owner.asks.back(), std::make_pair(40, 59));
    const int32_t shown = table->current_view.get_displayed_count();
    WM_SCREEN_OBJECT* cell = table->get_cell(43, 1);
    ASSERT_NE(cell, nullptr);
    // Record 43 is the fourth of its page, which starts at 40. Records run across the repeats
    // first: 3 / 2 = 1 puts it in the second record row, grid row 2 after the heading, and 3 % 2 =
    // 1 in the second repeat, whose columns start at D.
    EXPECT_EQ(table->grid->get_cell(2, shown + 1), cell);
    // Record 12 belongs to page 1, so it has no cell while page 3 shows.
    EXPECT_EQ(table->get_cell(12, 1), nullptr);
    int32_t first = 0, last = 0;
    table->get_shown_range(first, last);
    EXPECT_EQ(first, 40);
    // The range shown ends at the last record there is, not at 59 where the page would end.
    EXPECT_EQ(last, 44);

    // A count below the page's first record moves to the new last page and fills it at once.
    owner.count = 15;
    // Page 3 is still selected here, and its first record, 40, no longer exists among 15.
    table->request_rebuild();
    frame();
    EXPECT_EQ(table->page_selector->current_page, 1);
    EXPECT_EQ(table->page_selector->num_pages, 1);
    EXPECT_EQ(owner.asks.back(), std::make_pair(0, 19));
    EXPECT_NE(table->get_cell(14, 0), nullptr);
    // Covers the move to another page too: each label made during these fills was taken.
    EXPECT_EQ(owner.refused, 0);

    // Between a new view and the next frame the cells are refused.
    table->apply_view(table->current_view);
    // Made without a frame after apply_view(), so the grid for the new view is still to be built.
    auto* early = new WM_SCRIPT(get_style_set("GRID_ENTRY"), 0, 0, 10, 10, "early");
    table->set_cell(0, 0, early);
    EXPECT_NE(table->get_cell(0, 0), early);
    // The table refused the label, so it still belongs to the test. The check above has to come
    // first, as the pointer is no good after this.
    delete early;
    wm_destroy_object(table);
}

TEST_F(TableTest, WheelTurnsPagesHeadingsOnlyWithoutTheFirstFillAndTheBackground) {
    TABLE_TEST_OWNER owner;
    owner.count = 250;
    TABLE* table = make_eleven_row_table(*this, owner, TABLE_PAGED, 2);
    ASSERT_NE(table, nullptr);
    // 250 records at 20 a page are 12.5 pages, rounded up.
    EXPECT_EQ(table->page_selector->num_pages, 13);
    // The pointer has to rest over the table's rows for the wheel to reach it.
    harness.window().move(table->x + table->width / 2, table->y + table->height - 30);
    frame(2);
    // One notch towards the user, which turns one page forward: records 20 to 39.
    harness.window().wheel(-120);
    frame(2);
    EXPECT_EQ(table->page_selector->current_page, 2);
    EXPECT_EQ(owner.asks.back(), std::make_pair(20, 39));
    wm_destroy_object(table);

    TABLE_TEST_OWNER later;
    later.count = 10;
    TABLE* waiting = make_table(later, TABLE_PAGED | TABLE_NO_FIRST_FILL);
    // With TABLE_NO_FIRST_FILL the owner is not asked until a rebuild is requested.
    EXPECT_TRUE(later.asks.empty());
    ASSERT_NE(waiting->grid, nullptr);
    // The heading row is there before any record.
    EXPECT_EQ(waiting->grid->get_row_count(), 1);
    EXPECT_EQ(waiting->frame->background_colour, 0xFF112233u);
    wm_destroy_object(waiting);
    TABLE* blank = make_table(later, TABLE_BLANK_BACKGROUND);
    EXPECT_EQ(blank->frame->background_colour, 0xFF445566u);
    wm_destroy_object(blank);
}

// A table asked to fill its rows while a box is open over its page fills them all the same: the list behind a
// notice is never blank.
TEST_F(TableTest, ATableBehindAnOpenBoxFillsItsRows) {
    TABLE_TEST_OWNER owner;
    owner.count = 10;
    // The first fill is left out, so any request seen later comes from the rebuild made while the
    // box is open.
    TABLE* table = make_table(owner, TABLE_PAGED | TABLE_NO_FIRST_FILL);
    ASSERT_NE(table->grid, nullptr);
    auto* box = new WM_SCRIPT("box", 300, 300, 500, 400, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    wm_area(WM_AREA_MAIN)->add_top_level_object(box, false);
    box->show();
    // Makes sure the box really is in front; otherwise the fill below would prove nothing.
    ASSERT_EQ(wm_newest_visible_top_level(), box);
    table->request_rebuild();
    frame(2);
    EXPECT_FALSE(owner.asks.empty());
    // More than the heading row, so records did arrive behind the box.
    EXPECT_GT(table->grid->get_row_count(), 1);
    wm_area(WM_AREA_MAIN)->remove_top_level_object(box, true);
    wm_destroy_object(table);
}

TEST_F(TableTest, HeadingsTakeTheStyleOfTheirPlaceAndShortTextsWhenNarrow) {
    struct CASE {
        std::vector<int16_t> shown_ids;
        int16_t repeat;
        int32_t options;
        // One entry for each heading from left to right, repeats included; column 1 with a repeat
        // of 2 therefore gives two entries, a first and a last heading.
        std::vector<std::string> styles;
        std::vector<std::string> texts;
    };
    const std::vector<CASE> cases = {
        {{1}, 1, 0, {"TABLE_HEADING_ONLY"}, {"Name"}},
        {{1}, 2, TABLE_SMALL_HEADINGS, {"TABLE_HEADING_FIRST_SMALL", "TABLE_HEADING_LAST_SMALL"}, {"Name", "Name"}},
        // Position and Uniform Number are both sort keys; Team is a label.
        {{1, 2, 3, 4},
         1,
         0,
         {"TABLE_HEADING_FIRST", "TABLE_HEADING_MIDDLE_SORTING", "TABLE_HEADING_MIDDLE_SORTING",
          "TABLE_HEADING_LAST_NON_SORTABLE"},
         {"Name", "Position", "Uniform Number", "Team"}},
        // A column without heading stays blank, even too narrow for its name.
        {{1, 5}, 1, 0, {"TABLE_HEADING_FIRST", "TABLE_HEADING_LAST"}, {"Name", ""}},
    };
    for (const CASE& c : cases) {
        // Sets all five columns each time, on or off, because the catalogue still has the choice
        // of the previous case.
        for (int16_t id = 1; id <= 5; ++id) {
            const bool on = std::find(c.shown_ids.begin(), c.shown_ids.end(), id) != c.shown_ids.end();
            catalogue->get_column(catalogue->find_column(id))->shown = on ? 1 : 0;
        }
        // The list of displayed columns is worked out from the shown flags, so it has to be
        // updated after they change and before a table copies the view.
        catalogue->update_displayed_columns();
        TABLE_TEST_OWNER owner;
        TABLE* table = make_table(owner, c.options, 400, nullptr, c.repeat);
        ASSERT_NE(table->grid, nullptr);
        std::vector<std::string> styles, texts;
        // The heading count covers the repeats: displayed columns times repeat count.
        for (int32_t i = 0; i < table->current_view.get_heading_count(); ++i) {
            styles.push_back(style_of(table->grid->get_cell(0, i)));
            texts.push_back(text_of(table->grid->get_cell(0, i)));
        }
        EXPECT_EQ(styles, c.styles);
        EXPECT_EQ(texts, c.texts);
        wm_destroy_object(table);
    }
}

TEST_F(TableTest, AViewWithoutDisplayedColumnsKeepsTheGrid) {
    TABLE_TEST_OWNER owner;
    TABLE* whole = make_table(owner, 0);
    // A view without displayed columns keeps the grid.
    WM_GRID* before = whole->grid;
    TABLE_VIEW empty;
    empty.assign(whole->current_view);
    // Hides all five columns, Age included although it is hidden already.
    for (int16_t id = 1; id <= 5; ++id) empty.get_column(empty.find_column(id))->shown = 0;
    empty.update_displayed_columns();
    whole->current_view.assign(empty);
    // Called directly, without a frame, so that the pointer comparison below concerns this one
    // build.
    whole->build_grid();
    EXPECT_EQ(whole->grid, before);
    wm_destroy_object(whole);
}

TEST_F(TableTest, HeadingClicksSortAndShiftAddsAKey) {
    for (int16_t id : {4, 5}) catalogue->get_column(catalogue->find_column(id))->shown = 0;
    catalogue->update_displayed_columns();
    TABLE_TEST_OWNER owner;
    owner.count = 30;
    TABLE* table = make_table(owner, TABLE_PAGED, 400, nullptr, 2);
    // Age is hidden in the catalogue already, so hiding Team leaves Name, Position and Uniform
    // Number.
    ASSERT_EQ(table->current_view.get_displayed_count(), 3);
    // Heading 4 of D = 3, K = 2 is displayed column 1 (Position): a plain click turns its direction.
    const size_t asks = owner.asks.size();
    // Grid column 4 is in the second repeat: 4 % 3 = 1. Position was already the first key,
    // ascending, so the click makes it descending; Uniform Number, the second key, is dropped.
    click_on(*table->grid->get_cell(0, 4));
    ASSERT_EQ(table->current_view.get_sort_key_count(), 1);
    EXPECT_EQ(table->current_view.get_sort_column(0)->id, 2);
    EXPECT_EQ(table->current_view.get_sort_column(0)->sort_ascending, 0);
    // One click leads to one fill.
    EXPECT_EQ(owner.asks.size(), asks + 1);
    // With the sub-sort key held, a click on Name adds it as the second key.
    harness.window().key_down(160);
    // The key has to be seen as held before the click arrives, so it gets a frame of its own.
    frame();
    click_on(*table->grid->get_cell(0, 0));
    // Released before the test ends, and again given a frame, so that later input is not taken
    // with the key held.
    harness.window().key_up(160);
    frame();
    ASSERT_EQ(table->current_view.get_sort_key_count(), 2);
    EXPECT_EQ(table->current_view.get_sort_column(1)->id, 1);
    // The sort keys' headings show the sorting style.
    EXPECT_EQ(style_of(table->grid->get_cell(0, 0)), "TABLE_HEADING_FIRST_SORTING");
    wm_destroy_object(table);
}

// A heading click changes only the sort keys: the grid stays, its headings are those a grid built for the new
// view has, and the owner fills the rows again, paged or scrolled by record.
TEST_F(TableTest, AHeadingClickKeepsTheGridAndRemakesHeadingsAndRows) {
    // Describes each heading by its text, style, width and, for a button, the width of its icon.
    // Two tables can then be compared as lists of strings, and a difference can be read in the
    // failure message.
    const auto headings = [this](TABLE& table) {
        std::vector<std::string> seen;
        for (int32_t i = 0; i < table.grid->get_row(0)->column_count; ++i) {
            WM_SCREEN_OBJECT* heading = table.grid->get_cell(0, i);
            std::string line = text_of(heading);
            if (heading != nullptr) {
                line += " " + style_of(heading) + " " + std::to_string(heading->width);
                if ((heading->class_bits & WM_CLASS_BUTTON) != 0)
                    line += " icon " + std::to_string(static_cast<WM_BUTTON*>(heading)->icon.get_width());
            }
            seen.push_back(line);
        }
        return seen;
    };
    // Runs once in pages and once scrolling by record, since the two modes find their first record
    // differently.
    for (const int32_t options : {static_cast<int32_t>(TABLE_PAGED), 0}) {
        TABLE_TEST_OWNER owner;
        owner.count = 300;
        TABLE* table = make_table(owner, options, 400, nullptr, 2);
        if (options == 0) {
            // Starts away from the top, so that a click which reset the scroll position would be
            // noticed.
            table->scroll_to_record(120);
            frame();
        }
        // The first record in view: 0 on the first page, 120 in the scrolled run.
        const int32_t first = table->is_paged() ? 0 : table->scroll_row;
        WM_GRID* grid = table->grid;
        // Taken after the first fill and the scrolling, so that just the fills caused by the
        // clicks are counted below.
        const size_t asks = owner.asks.size();
        // Name becomes the only key; then its direction turns.
        for (int32_t click = 0; click < 2; ++click) {
            // The heading is fetched from the grid at each click, because the previous click
            // replaced the heading object.
            click_on(*table->grid->get_cell(0, 0));
            EXPECT_EQ(table->grid, grid);
            // The comparison table has its own owner, so its fills do not count as the first
            // table's.
            TABLE_TEST_OWNER fresh_owner;
            fresh_owner.count = 300;
            // Same rectangle, options and view as the first table: widths and places agree unless
            // a heading was remade wrongly.
            TABLE* fresh = new TABLE(20, 20, 619, 419, table->current_view, TABLE_TEST_OWNER::callback,
                                     reinterpret_cast<intptr_t>(&fresh_owner), options, 20, nullptr, nullptr, nullptr);
            wm_area(WM_AREA_MAIN)->add_child(fresh, false);
            EXPECT_EQ(headings(*table), headings(*fresh)) << options;
            // Goes before its owner leaves scope and before the next click, for which it would lie
            // over the first table.
            wm_destroy_object(fresh);
            frame();
        }
        EXPECT_EQ(table->current_view.get_sort_column(0)->id, 1);
        // Two clicks, two fills: neither a missing one nor a second one for the same click.
        EXPECT_EQ(owner.asks.size(), asks + 2);
        EXPECT_EQ(table->is_paged() ? 0 : table->scroll_row, first);
        // 300 records are enough that the range in view is full in both modes, so no cell of it
        // may be empty.
        for (int32_t r = first; r < first + table->get_records_per_page(); ++r)
            ASSERT_NE(table->get_cell(r, 0), nullptr) << r;
        wm_destroy_object(table);
        frame();
    }
}

TEST_F(TableTest, ViewsMenuGuardsAnUnsavedView) {
    TABLE_TEST_OWNER owner;
    owner.count = 5;
    TABLE* table = make_table(owner, TABLE_VIEWS_MENU | TABLE_FILTER_MENU);
    TABLE_VIEW other;
    other.assign(*catalogue);
    other.set_name("Short");
    other.get_column(other.find_column(4))->shown = 0;
    other.update_displayed_columns();
    table->add_saved_view(other);
    frame();
    EXPECT_STREQ(table->views_menu->get_text(), "View : Default");
    ASSERT_NE(menu_item(table->views_menu, "Save View..."), nullptr);
    // The view in use is the stored "Default", so there is nothing to save.
    EXPECT_EQ(menu_item(table->views_menu, "Save View...")->enabled, 0);

    // A sort-only change keeps the view stored: another view applies at once.
    click_on(*table->grid->get_cell(0, 0));
    EXPECT_EQ(menu_item(table->views_menu, "Save View...")->enabled, 0);
    choose(table->views_menu, "Short");
    // Applied without a question, although the sort keys had been changed.
    EXPECT_STREQ(table->current_view.name, "Short");
    EXPECT_EQ(table->question, nullptr);

    // A hidden column makes the view unsaved: "No" keeps it, "Yes" applies the chosen view.
    TABLE_VIEW changed;
    // Hides Name in a copy and applies that copy, so the table sees a change of view and not an
    // edit behind its back.
    changed.assign(table->current_view);
    changed.get_column(changed.find_column(1))->shown = 0;
    changed.update_displayed_columns();
    table->apply_view(changed);
    frame();
    EXPECT_EQ(menu_item(table->views_menu, "Save View...")->enabled, 1);
    choose(table->views_menu, "Default");
    // The choice is held back until the question is answered; the current view is still the
    // changed one.
    ASSERT_NE(table->question, nullptr);
    EXPECT_STREQ(table->question->get_title(), "View Not Saved");
    answer(table->question, BUTTON_NEGATIVE);
    EXPECT_EQ(table->question, nullptr);
    // After "No" the hidden column is still hidden.
    EXPECT_EQ(table->current_view.get_column(table->current_view.find_column(1))->shown, 0);
    choose(table->views_menu, "Default");
    ASSERT_NE(table->question, nullptr);
    answer(table->question, BUTTON_POSITIVE);
    EXPECT_EQ(table->question, nullptr);
    EXPECT_STREQ(table->current_view.name, "Default");
    // "Default" brings back all four columns, the hidden Name among them.
    EXPECT_EQ(table->current_view.get_displayed_count(), 4);
    wm_destroy_object(table);
}

TEST_F(TableTest, SavingAViewByNameAsksBeforeOverwriting) {
    TABLE_TEST_OWNER owner;
    TABLE* table = make_table(owner, TABLE_VIEWS_MENU);
    TABLE_VIEW narrow;
    narrow.assign(*catalogue);
    narrow.get_column(narrow.find_column(4))->shown = 0;
    narrow.update_displayed_columns();
    // The copy still has the catalogue's name, "Default", but lacks a column, so it counts as
    // unsaved.
    table->apply_view(narrow);
    frame();
    // "Default" is not searched: it adds a saved view.
    choose(table->views_menu, "Save View...");
    ASSERT_NE(table->name_dialog, nullptr);
    ASSERT_NE(table->name_dialog->get_prompt_box(), nullptr);
    EXPECT_EQ(table->name_dialog->get_prompt_box()->get_text(), "Enter Name");
    // The field needs the input focus before the typed characters reach it.
    click_on(*table->name_dialog->get_field());
    type_name("Default");
    // The prompt "Enter Name" is a text of its own and does not end up in the field.
    EXPECT_EQ(table->name_dialog->get_field()->get_text(), "Default");
    answer(table->name_dialog, BUTTON_POSITIVE);
    EXPECT_EQ(table->name_dialog, nullptr);
    ASSERT_EQ(table->saved_views.count(), 1);
    EXPECT_STREQ(table->saved_views.at(0)->name, "Default");
    // The owner is told once that the saved lists changed.
    EXPECT_EQ(owner.saved_events, 1);

    // The same name but for case asks to overwrite; "Yes" closes both dialogs.
    TABLE_VIEW other;
    other.assign(*catalogue);
    other.get_column(other.find_column(1))->shown = 0;
    other.update_displayed_columns();
    table->apply_view(other);
    frame();
    choose(table->views_menu, "Save View...");
    ASSERT_NE(table->name_dialog, nullptr);
    click_on(*table->name_dialog->get_field());
    type_name("DEFAULT");
    answer(table->name_dialog, BUTTON_POSITIVE);
    // The name dialog's button did not save yet: it opened the question on top and stayed open
    // itself.
    ASSERT_NE(table->question, nullptr);
    EXPECT_STREQ(table->question->get_title(), "Overwrite View");
    ENTER_TEXT_DIALOG* name_dialog = table->name_dialog;
    ASSERT_NE(name_dialog, nullptr);
    // Only the question is answered here. The table closes the name dialog as a result, which is
    // why both pointers are checked afterwards.
    answer(table->question, BUTTON_POSITIVE);
    EXPECT_EQ(table->question, nullptr);
    EXPECT_EQ(table->name_dialog, nullptr);
    EXPECT_EQ(wm_count_visible_top_level_objects(), 0);
    // Overwriting replaces the entry and does not add one; the entry takes the new spelling of the
    // name.
    ASSERT_EQ(table->saved_views.count(), 1);
    EXPECT_STREQ(table->saved_views.at(0)->name, "DEFAULT");
    // The 9 stands for a missing column, so that failure reads differently from a column that is
    // shown.
    EXPECT_EQ(table->saved_views.at(0)->find_column(1) >= 0 ? table->saved_views.at(0)->get_column(table->saved_views.at(0)->find_column(1))->shown : 9, 0);
    wm_destroy_object(table);
}

TEST_F(TableTest, FilterMenuCaptionsAndShortMenus) {
    TABLE_TEST_OWNER owner;
    TABLE* table = make_table(owner, TABLE_VIEWS_MENU | TABLE_FILTER_MENU);
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : NONE");
    EXPECT_EQ(menu_item(table->filter_menu, "Clear Filter")->enabled, 0);
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    // Column 5 is hidden in this view; a condition names the column by its id and does not need it
    // displayed.
    condition.id = 5;
    condition.type = FILTER_OPERATOR_IS_AT_LEAST;
    condition.value = 30;
    condition.enabled = 1;
    filter.add_condition(condition);
    // The filter has no name and is not among the saved ones, hence the caption "Custom" and the
    // question when it is cleared.
    table->apply_filter(filter);
    frame();
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : Custom");
    EXPECT_EQ(menu_item(table->filter_menu, "Clear Filter")->enabled, 1);
    EXPECT_EQ(menu_item(table->filter_menu, "Save Filter...")->enabled, 1);
    // Unsaved: clearing asks first; "Yes" clears.
    choose(table->filter_menu, "Clear Filter");
    ASSERT_NE(table->question, nullptr);
    answer(table->question, BUTTON_POSITIVE);
    EXPECT_EQ(table->current_filter.get_condition_count(), 0);
    EXPECT_STREQ(table->filter_menu->get_text(), "Filter : NONE");
    choose(table->filter_menu, "Customize...");
    // The table has no filter dialog of its own to open here; it passes the request to the owner.
    EXPECT_EQ(owner.customize_requests, 1);
    wm_destroy_object(table);

    TABLE* brief = make_table(owner, TABLE_VIEWS_MENU | TABLE_FILTER_MENU | TABLE_VIEWS_ONLY | TABLE_FILTERS_ONLY);
    // Saves the filter without a name, which shows up below as an item with empty text.
    brief->add_saved_filter(filter);
    frame();
    std::vector<std::string> views, filters;
    for (int32_t row = 0; row < brief->views_menu->get_popup()->get_row_count(); ++row)
        views.push_back(brief->views_menu->get_popup()->get_item(row) != nullptr
                            ? brief->views_menu->get_popup()->get_item(row)->get_text()
                            : "-");
    for (int32_t row = 0; row < brief->filter_menu->get_popup()->get_row_count(); ++row)
        filters.push_back(brief->filter_menu->get_popup()->get_item(row) != nullptr
                              ? brief->filter_menu->get_popup()->get_item(row)->get_text()
                              : "-");
    EXPECT_EQ(views, std::vector<std::string>({"Default"}));
    // The "-" stands for the separator row, which has no item, and the empty string for the
    // unnamed saved filter. The save and customize items are gone.
    EXPECT_EQ(filters, std::vector<std::string>({"Clear Filter", "-", ""}));
    wm_destroy_object(brief);
}

TEST_F(TableTest, EachTableKeepsItsDialogsAndClosesThemWhenItGoes) {
    TABLE_TEST_OWNER owner;
    TABLE* first = make_table(owner, TABLE_VIEWS_MENU, 300);
    TABLE* second = make_table(owner, TABLE_VIEWS_MENU, 300);
    // Moved below the first table, which ends at 319, so that the two do not overlap.
    second->move_to(20, 400);
    frame();
    choose(first->views_menu, "Customize...");
    // The first's dialog holds the input of the pages: the second's item is chosen as its pop-up would.
    WM_FLOATING_MENU* const saved_popup = wm_current_popup;
    // The call below reads the menu choice through the current pop-up, so that has to be the
    // second table's for its duration and is put back afterwards.
    wm_current_popup = second->views_menu->get_popup();
    // The table is found from the data value, not from the menu item; passing the second table's
    // address makes the choice its own.
    TABLE::handle_callback(menu_item(second->views_menu, "Customize..."), reinterpret_cast<intptr_t>(second), -1);
    wm_current_popup = saved_popup;
    ASSERT_NE(first->columns_dialog, nullptr);
    ASSERT_NE(second->columns_dialog, nullptr);
    EXPECT_NE(first->columns_dialog, second->columns_dialog);
    // OK on the second one's dialog applies its working view to the second table only.
    static_cast<TABLE_VIEW_COLUMNS_DIALOG*>(second->columns_dialog)->working_view.set_repeat_columns(3);
    // The dialog is answered directly through its button, so the first table's dialog in front
    // does not matter.
    answer(static_cast<DIALOG_BASE*>(second->columns_dialog), BUTTON_POSITIVE);
    EXPECT_EQ(second->columns_dialog, nullptr);
    EXPECT_EQ(second->current_view.get_repeat_count(), 3);
    // The first table's view is unchanged although its own dialog is still open.
    EXPECT_EQ(first->current_view.get_repeat_count(), 1);
    // The first table goes with its dialog open: the dialog goes with it.
    WM_SCREEN_OBJECT* open = first->columns_dialog;
    // Taken with the dialog still open; the count must fall once its table is gone.
    const size_t before = wm_top_level_list.size();
    wm_destroy_object(first);
    frame();
    // The address is only compared, not followed, since the dialog may be deleted by now.
    EXPECT_EQ(std::find(wm_top_level_list.begin(), wm_top_level_list.end(), open), wm_top_level_list.end());
    EXPECT_LT(wm_top_level_list.size(), before);
    wm_destroy_object(second);
}

TEST_F(TableTest, TheFilesKeepTheStateViewsFiltersAndTheOwnersPart) {
    TABLE_TEST_OWNER owner;
    owner.count = 100;
    // Any value other than the two defaults, 0 and -1, shows that it went through the file.
    owner.stored_extra = 4242;
    TABLE* table = make_table(owner, TABLE_VIEWS_MENU | TABLE_FILTER_MENU, 400, "all_players");
    TABLE_VIEW saved;
    saved.assign(*catalogue);
    saved.set_name("Mine");
    saved.get_column(saved.find_column(5))->shown = 1;
    saved.update_displayed_columns();
    table->add_saved_view(saved);
    // The applied view is equal to a saved one, so both the list and the name "Mine" have to come
    // back.
    table->apply_view(saved);
    TABLE_FILTER filter;
    filter.set_name("Old");
    TABLE_FILTER_CONDITION condition;
    condition.id = 5;
    condition.type = FILTER_OPERATOR_IS_BELOW;
    condition.value = 25;
    condition.enabled = 1;
    filter.add_condition(condition);
    table->add_saved_filter(filter);
    table->apply_filter(filter);
    frame();
    // Comes after the frame that rebuilds for the new view and filter, so the position is set on
    // the final rows.
    table->scroll_to_record(40);
    // Destroying the table writes the state file, the owner's part included, so the owner has to
    // be alive here.
    wm_destroy_object(table);
    frame();

    TABLE_TEST_OWNER reader;
    reader.count = 100;
    TABLE* again = make_table(reader, TABLE_VIEWS_MENU | TABLE_FILTER_MENU, 400, "all_players");
    // Checked with no frame since the table was made: the files are read during construction.
    EXPECT_EQ(reader.read_extra, 4242);
    EXPECT_STREQ(again->current_view.name, "Mine");
    // The four columns of the catalogue and Age, which the saved view shows.
    EXPECT_EQ(again->current_view.get_displayed_count(), 5);
    ASSERT_EQ(again->saved_views.count(), 1);
    ASSERT_EQ(again->saved_filters.count(), 1);
    EXPECT_STREQ(again->current_filter.name, "Old");
    // The filter in use is recognised as the saved "Old", not treated as a custom one.
    EXPECT_TRUE(again->is_filter_stored());
    // The first record shown comes back.
    EXPECT_EQ(again->scroll_row, 40);
    int32_t first = 0, last = 0;
    again->get_shown_range(first, last);
    EXPECT_LE(first, 40);
    EXPECT_GE(last, 40 + again->get_data_rows() - 1);
    // Deleted while its owner still lives: the deletion writes the owner's part of the state file.
    wm_destroy_object(again);
    // The frame lets the removal finish while the owner, declared before the table, is still in
    // scope.
    frame();
}

// --- Scrolling by record ------------------------------------------------------------------------------------

struct SCROLL_CHECK {
    // The most cells below the heading that held an object at any moment noted so far.
    int32_t max_cells = 0;
    // The most records asked for in one request.
    int32_t widest_ask = 0;
};

void note_table(TABLE& table, const TABLE_TEST_OWNER& owner, SCROLL_CHECK& check) {
    int32_t cells = 0;
    // Row 0 is the heading row and is not counted.
    for (int32_t r = 1; r < table.grid->get_row_count(); ++r)
        for (int32_t c = 0; c < table.grid->column_count; ++c)
            if (table.grid->get_cell(r, c) != nullptr) ++cells;
    check.max_cells = std::max(check.max_cells, cells);
    // The owner keeps all its requests, so one call covers the past ones too. The cells are
    // counted as they are now, so the function has to be called again after each move to catch a
    // peak.
    for (const auto& [first, last] : owner.asks) check.widest_ask = std::max(check.widest_ask, last - first + 1);
}

TEST_F(TableTest, LongListsScrollByRecordWithFewWidgets) {
    TABLE_TEST_OWNER owner;
    owner.count = 5000;
    TABLE* table = make_table(owner, 0, 400, "all_messages");
    ASSERT_NE(table->grid, nullptr);
    ASSERT_NE(table->record_bar, nullptr);
    const int32_t rows = table->get_data_rows();
    const int32_t columns = table->current_view.get_displayed_count();
    SCROLL_CHECK check;
    note_table(*table, owner, check);
    // The first request covers two screenfuls, the visible rows and as many again below, not the
    // whole list.
    EXPECT_EQ(owner.asks[0], std::make_pair(0, 2 * rows - 1));
    // The highest first record that still fills the view; with 10 rows it would be 4990.
    EXPECT_EQ(table->get_last_first_record(), 5000 - rows);

    // The arrow keys move by a record, the page keys by a screenful less a row: every record reaches the view.
    harness.window().move(table->x + table->width / 2, table->y + table->height / 2);
    // The keys act on the table under the pointer, so the move gets its frames before the first
    // key.
    frame(2);
    // One flag for each record, set when the record was in view with a cell.
    std::vector<uint8_t> seen(5000, 0);
    // The check inside leaves only this lambda, not the test, so a gap also shows in the count of
    // seen records at the end.
    const auto note_view = [&]() {
        for (int32_t r = table->scroll_row; r < table->scroll_row + rows; ++r) {
            ASSERT_NE(table->get_cell(r, 0), nullptr) << r;
            seen[static_cast<size_t>(r)] = 1;
        }
    };
    note_view();
    for (int32_t step = 0; step < 40; ++step) {
        harness.window().tap_key(VK_DOWN);
        frame();
        ASSERT_EQ(table->scroll_row, step + 1);
        note_view();
    }
    while (table->scroll_row < table->get_last_first_record()) {
        const int32_t before = table->scroll_row;
        harness.window().tap_key(VK_NEXT);
        frame();
        // One row of the old view stays in the new one: with 10 rows, 40 is followed by 49. The
        // last step is cut at the end of the list.
        ASSERT_EQ(table->scroll_row, std::min(before + rows - 1, table->get_last_first_record()));
        note_view();
        note_table(*table, owner, check);
    }
    // Steps of a row less than a screenful leave no record out.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 5000);
    EXPECT_EQ(table->scroll_row, 5000 - rows);
    // The wheel moves back up; Home returns to the top.
    harness.window().wheel(120);
    frame();
    // One notch moves three records.
    EXPECT_EQ(table->scroll_row, 5000 - rows - 3);
    harness.window().tap_key(VK_HOME);
    frame();
    EXPECT_EQ(table->scroll_row, 0);
    ASSERT_NE(table->get_cell(0, 0), nullptr);

    // The scroll bar: dragging its slider to the bottom shows the last record.
    WM_SCROLLBAR* bar = table->record_bar;
    ASSERT_NE(bar->visible, 0);
    // The slider's place is worked out from the value the bar holds now, so it is read right
    // before the drag.
    const int32_t slider_y = bar->slider_position(bar->parameter->to_int());
    // Two pixels below the slider's upper edge, so that the press takes hold of the slider and not
    // of the track.
    harness.window().move(bar->x + bar->width / 2, slider_y + 2);
    harness.window().press();
    frame();
    // Goes 40 pixels beyond the bar's end; the slider must stop at the bottom and the list at its
    // last full view.
    harness.window().move(bar->x + bar->width / 2, bar->y + bar->height + 40);
    frame();
    harness.window().release();
    frame(2);
    EXPECT_EQ(table->scroll_row, table->get_last_first_record());
    EXPECT_NE(table->get_cell(4999, 0), nullptr);
    note_table(*table, owner, check);

    // However long the list is, a request stays within three screenfuls, and so do the cells that
    // exist at once.
    EXPECT_LE(check.widest_ask, 3 * rows);
    EXPECT_LE(check.max_cells, 3 * rows * columns);
    // Writes the scroll position that the next table of the same list name starts from.
    wm_destroy_object(table);
    frame();

    // Closing and opening the list again returns to the same first record.
    TABLE_TEST_OWNER reopened;
    reopened.count = 5000;
    TABLE* again = make_table(reopened, 0, 400, "all_messages");
    EXPECT_EQ(again->scroll_row, 5000 - rows);
    EXPECT_NE(again->get_cell(4999, 0), nullptr);
    // A shorter list keeps the first record within it.
    wm_destroy_object(again);
    frame();
    TABLE_TEST_OWNER shorter;
    shorter.count = 30;
    TABLE* small = make_table(shorter, 0, 400, "all_messages");
    // The stored first record is far beyond a list of 30, so it is cut to the last full view, or
    // to 0 if all 30 fit.
    EXPECT_EQ(small->scroll_row, std::max(0, 30 - rows));
    EXPECT_NE(small->get_cell(29, 0), nullptr);
    EXPECT_EQ(small->reset_scroll_position(), 0);
    // Record 0 has its cell right after the reset, without a frame in between.
    EXPECT_NE(small->get_cell(0, 0), nullptr);
    wm_destroy_object(small);
}

// The committed default skin holds every name the table looks up.
TEST(TableSkin, TheDefaultSkinHasEveryNameTheTableLooksUp) {
    namespace fs = std::filesystem;
    // A plain test without the fixture, so the window, the folders and the window system are built
    // here and taken down at the end.
    test_support::PLATFORM_HARNESS harness;
    ASSERT_TRUE(harness.open_window(1024, 768));
    test_support::CUSTOM_DATA_ALIASES aliases;
    // The skin is laid out in the cache folder before that folder is named as the cache and the
    // skin is loaded.
    test_support::lay_out_default_skin(aliases.temp.path(), harness.home().file("skin_cache"));
    test_support::SKIN_CACHE_FOLDER skin_cache;
    ASSERT_TRUE(skin_cache.name(harness.home().file("skin_cache")));
    wm_system_build();
    ASSERT_TRUE(test_support::load_default_skin());
    // Forgets names missed while loading, so the list read at the end belongs to what follows.
    clear_skin_misses();
    EXPECT_EQ(get_skin_constant("TABLE_DEFAULT_ROW_HEIGHT"), 20);
    EXPECT_TRUE(get_skin_image("SORT_ASCENDING").has_pixels());
    EXPECT_TRUE(get_skin_image("SORT_DESCENDING").has_pixels());
    TABLE_VIEW view(table_test_catalogue, nullptr, "Default");
    TABLE_TEST_OWNER owner;
    owner.count = 50;
    // The two option sets together reach both sizes of heading, both backgrounds, the titles and
    // the menus, and so the names each of them looks up.
    for (int32_t options : {TABLE_PAGED | TABLE_VIEWS_MENU | TABLE_FILTER_MENU | TABLE_UPPER_TITLE | TABLE_LOWER_TITLE,
                            TABLE_SMALL_HEADINGS | TABLE_BLANK_BACKGROUND | TABLE_VIEWS_MENU}) {
        // A row height of -1 leaves the height to the skin's TABLE_DEFAULT_ROW_HEIGHT, which the
        // check below expects to be 20.
        auto* table = new TABLE(10, 10, 809, 509, view, TABLE_TEST_OWNER::callback, reinterpret_cast<intptr_t>(&owner),
                                options, -1, nullptr, nullptr, nullptr);
        wm_area(WM_AREA_MAIN)->add_child(table, false);
        EXPECT_EQ(table->row_height, 20);
        for (int32_t i = 0; i < 2; ++i) {
            harness.pump();
            wm_run_frame();
        }
        // The pop-up looks up its own names when it is opened and drawn, so it has to be opened
        // for them to count.
        table->views_menu->open_popup();
        harness.pump();
        wm_run_frame();
        wm_destroy_object(table);
        // Lets the removal finish before the next table takes the same place.
        wm_run_frame();
    }
    // A column too narrow for its name shows its short heading; with the option its whole category follows
    // (Uniform Number is wide enough for its name).
    TABLE_VIEW narrow(table_test_catalogue, nullptr, "Default");
    // Position becomes too narrow for its name and Uniform Number wide enough. Both are of
    // category 2, so the option turns "Uniform Number" into "#" as well.
    narrow.get_column(narrow.find_column(2))->width = -1;
    narrow.get_column(narrow.find_column(3))->width = -200;
    for (const bool whole : {false, true}) {
        // Without a callback there is no owner to ask; the headings are built all the same.
        auto* table = new TABLE(10, 10, 809, 509, narrow, nullptr, 0, whole ? TABLE_SHORT_CATEGORY : 0, 20, nullptr,
                                nullptr, nullptr);
        std::vector<std::string> texts;
        for (int32_t i = 0; i < 4; ++i) {
            WM_SCREEN_OBJECT* heading = table->grid->get_cell(0, i);
            texts.push_back((heading->class_bits & WM_CLASS_BUTTON) != 0 ? static_cast<WM_BUTTON*>(heading)->get_text()
                                                                         : static_cast<WM_SCRIPT*>(heading)->get_text());
        }
        EXPECT_EQ(texts, std::vector<std::string>({"Name", "POS", whole ? "#" : "Uniform Number", "Team"})) << whole;
        // This table was not added to an area, so it belongs to the test and is deleted directly.
        delete table;
    }
    // Each missing name becomes a failure of its own, so one run lists them all.
    for (int32_t i = 0; i < get_skin_miss_count(); ++i) ADD_FAILURE() << get_skin_miss(i);
    wm_system_destroy();
    skin_holder().skin->reset();
}

}  // namespace
