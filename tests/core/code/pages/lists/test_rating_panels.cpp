// Tests of the rating cell styles and the rating and star panels: the grade ladder on each display
// scale, the bar's size, place and picture, the numbers-only preference, and the stars' count and places.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lists_test_fixture.h"
#include "model/world/world.h"
#include "pages/lists/rating_panels.h"
#include "pages/lists/table_cell_styles.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "zirk/image.h"

namespace {

using lists_test::LISTS_TEST;

// Grades values through the cell style getters and builds rating and star panels at chosen sizes,
// then compares the results with tables of expected outcomes. The panels are judged from outside:
// the helpers walk the children of a panel's background and sort them into pictures and labels,
// and pixel comparison with skin images tells which picture is shown. The getters read the global
// rating_scales, which tests overwrite, so the fixture saves the four entries before each test and
// puts them back afterwards. A panel needs its size, from resize() or from a grid, before its
// content is examined.
class RatingPanelsTest : public LISTS_TEST {
protected:
    void SetUp() override {
        LISTS_TEST::SetUp();
        for (int32_t i = 0; i < 4; ++i) saved_scales_[i] = rating_scales[i];
    }
    void TearDown() override {
        // The scales go back before the base fixture is torn down, the reverse of the order in
        // SetUp.
        for (int32_t i = 0; i < 4; ++i) rating_scales[i] = saved_scales_[i];
        LISTS_TEST::TearDown();
    }
    // The pictures and labels the panel shows (children of its background).
    static std::vector<WM_IMAGE*> pictures_of(const WM_SCREEN_OBJECT& panel) {
        std::vector<WM_IMAGE*> found;
        // front() needs a panel that already has its background child; on an empty child list it
        // would be undefined. The collected pointers still belong to the panel, so they must not
        // be used after it is deleted.
        for (WM_SCREEN_OBJECT* child : panel.get_children().front()->get_children())
            if (auto* image = dynamic_cast<WM_IMAGE*>(child)) found.push_back(image);
        return found;
    }
    static std::vector<WM_SCRIPT*> labels_of(const WM_SCREEN_OBJECT& panel) {
        std::vector<WM_SCRIPT*> found;
        for (WM_SCREEN_OBJECT* child : panel.get_children().front()->get_children())
            if (auto* label = dynamic_cast<WM_SCRIPT*>(child)) found.push_back(label);
        return found;
    }
    static bool same_pixels(const IMAGE& a, const IMAGE& b) {
        // Comparing the sizes first keeps the row and column indexes below valid for both images.
        if (a.get_width() != b.get_width() || a.get_height() != b.get_height()) return false;
        for (int32_t y = 0; y < a.get_height(); ++y)
            for (int32_t x = 0; x < a.get_width(); ++x)
                if (a.row(y)[x] != b.row(y)[x]) return false;
        return true;
    }
    uint8_t saved_scales_[4] = {};
};

// Each pair of neighbouring values pins a step of the ladder from both sides: on 20-80, 45 is
// still LOW and 46 is MEDIUM, 75 is HIGH and 76 VERY_HIGH. With scale 0 both 1 and 250 come out
// MEDIUM, so the value does not matter there. Zero means no value, while -3 is graded as VERY_LOW.
TEST_F(RatingPanelsTest, CellStylesGradeOnTheScaleOfTheirKind) {
    const struct {
        const char* what;
        int32_t slot;  // the scale setting read: 0 actual, 1 potential, 2 other, 3 coach
        uint8_t scale;
        int16_t value;
        const char* level;
    } cases[] = {
        {"20-80, 45", 0, 5, 45, "LOW"},         {"20-80, 46", 0, 5, 46, "MEDIUM"},
        {"20-80, 75", 0, 5, 75, "HIGH"},        {"20-80, 76", 0, 5, 76, "VERY_HIGH"},
        {"1-100, 80", 1, 6, 80, "HIGH"},        {"1-100, 81", 1, 6, 81, "VERY_HIGH"},
        {"2-8, 5", 2, 3, 5, "MEDIUM"},          {"2-8, 6", 2, 3, 6, "HIGH"},
        {"1-20, 4", 3, 4, 4, "VERY_LOW"},       {"unset scale, 1", 0, 0, 1, "MEDIUM"},
        {"unset scale, 250", 0, 0, 250, "MEDIUM"}, {"no value", 0, 5, 0, "NO"},
        {"negative", 0, 5, -3, "VERY_LOW"},
    };
    for (const auto& c : cases) {
        // Only the slot under test gets the case's scale; the other three get 9, which no case
        // uses, so a getter that read the wrong setting would be working on a different scale.
        for (int32_t i = 0; i < 4; ++i) rating_scales[i] = i == c.slot ? c.scale : 9;
        for (uint8_t highlighted : {0, 1}) {
            const WM_STYLE_SET* style = nullptr;
            // Slots 0 and 3 go through the same getter; its last argument selects the actual or
            // the coach scale.
            switch (c.slot) {
            case 0: style = &get_rating_cell_style(c.value, highlighted, 0); break;
            case 1: style = &get_potential_cell_style(c.value, highlighted); break;
            case 2: style = &get_other_rating_cell_style(c.value, highlighted); break;
            default: style = &get_rating_cell_style(c.value, highlighted, 1); break;
            }
            const std::string expected =
                std::string(highlighted != 0 ? "TABLE_CELL_HIGHLIGHTED_" : "TABLE_CELL_") + c.level + "_VALUE";
            EXPECT_EQ(style->get_name(), expected) << c.what;
        }
    }
    // Grades the caller worked out, and scouting grades on their fixed 20-80 steps without a no-value step.
    const struct {
        // The same number runs through both getters to show how they differ: 3 is MEDIUM as a
        // ready grade but VERY_LOW as a scouting grade. Ready grades run from 1 to 5, and 0 or 6
        // gives the no-value style.
        int16_t value;
        const char* grade_level;
        const char* scouting_level;
    } fixed[] = {{0, "NO", "VERY_LOW"},      {1, "VERY_LOW", "VERY_LOW"}, {3, "MEDIUM", "VERY_LOW"},
                 {5, "VERY_HIGH", "VERY_LOW"}, {6, "NO", "VERY_LOW"},   {45, "NO", "LOW"},
                 {60, "NO", "MEDIUM"},       {75, "NO", "HIGH"},        {76, "NO", "VERY_HIGH"}};
    for (const auto& c : fixed) {
        EXPECT_EQ(get_grade_cell_style(c.value, 0).get_name(), std::string("TABLE_CELL_") + c.grade_level + "_VALUE")
            << c.value;
        EXPECT_EQ(get_scouting_grade_cell_style(c.value, 1).get_name(),
                  std::string("TABLE_CELL_HIGHLIGHTED_") + c.scouting_level + "_VALUE")
            << c.value;
    }
}

// Ratings run on an internal range where 200 is the top of the display scale: 150 on 20-80 is 20 +
// 150 * 60 / 200 = 65. The picture index is a tenth of the rating, so 150 shows bar 15, and 225
// stops at bar 20. The bar keeps the proportions of 102 x 20: at height 19 its width is 102 * 19 /
// 20 = 96.9, rounded to 97.
TEST_F(RatingPanelsTest, TheBarFitsTheCellAndShowsThePictureOfTheRating) {
    const struct {
        const char* what;
        int32_t rating, scale;
        uint8_t number, on_right;
        int32_t width, height;
        int32_t bar_width, bar_height, bar_x, bar_index;
        const char* text;  // the number's label, "" for none
    } cases[] = {
        {"150 x 21 without number", 150, 5, 0, 0, 150, 21, 102, 20, 0, 15, ""},
        {"150 x 20 shrinks to the ratio", 150, 5, 0, 0, 150, 20, 97, 19, 0, 15, ""},
        {"40 x 20 with the number", 150, 5, 1, 0, 40, 20, 19, 4, 0, 15, "65"},
        {"bar on the right", 150, 5, 1, 1, 150, 21, 102, 20, 150 - 102 - 2, 15, "65"},
        {"rating 0", 0, 5, 1, 0, 150, 21, 102, 20, 0, 0, "0"},
        {"20 on 20-80", 1, 5, 0, 0, 150, 21, 102, 20, 0, 0, ""},
        {"50 on 20-80", 100, 5, 0, 0, 150, 21, 102, 20, 0, 10, ""},
        {"80 on 20-80", 200, 5, 0, 0, 150, 21, 102, 20, 0, 20, ""},
        {"23 on 1-20 past the top", 225, 4, 0, 0, 150, 21, 102, 20, 0, 20, ""},
    };
    for (const auto& c : cases) {
        auto* panel = new RATING_PANEL(c.rating, c.scale, c.number, c.on_right);
        panel->resize(c.width, c.height);
        const std::vector<WM_IMAGE*> bars = pictures_of(*panel);
        ASSERT_EQ(bars.size(), 1u) << c.what;
        EXPECT_EQ(bars[0]->width, c.bar_width) << c.what;
        EXPECT_EQ(bars[0]->height, c.bar_height) << c.what;
        // Subtracting the panel's own x turns the bar's position into an offset inside the cell.
        EXPECT_EQ(bars[0]->x - panel->x, c.bar_x) << c.what;
        EXPECT_EQ(panel->shown_bar, c.bar_index) << c.what;
        // Pixels are compared only where the bar has the full width of 102, since a scaled bar
        // differs in size from the skin image. Bars on the right are left out, so their pixels are
        // not checked here.
        if (c.bar_width == 102 && c.on_right == 0) {
            char name[16];
            std::snprintf(name, sizeof name, "RATING_BAR_%d", c.bar_index);
            EXPECT_TRUE(same_pixels(bars[0]->image, get_skin_image(name))) << c.what;
        }
        const std::vector<WM_SCRIPT*> labels = labels_of(*panel);
        ASSERT_EQ(labels.size(), c.text[0] != 0 ? 1u : 0u) << c.what;
        if (!labels.empty()) {
            EXPECT_STREQ(labels[0]->get_text(), c.text) << c.what;
        }
        // The panel was never added to a parent, so the test deletes it itself.
        delete panel;
    }
    // The zero rating's number is very low; a resize to the same size keeps the content.
    RATING_PANEL zero(0, 5, 1, 0);
    zero.resize(150, 21);
    ASSERT_EQ(labels_of(zero).size(), 1u);
    EXPECT_TRUE(has_style(*labels_of(zero)[0], get_style_set("GRID_ENTRY_VERY_LOW_VALUE")));
    // An unchanged background pointer after the second resize shows that the content was not built
    // again.
    const WM_SCREEN_OBJECT* background = zero.get_children().front();
    zero.resize(150, 21);
    EXPECT_EQ(zero.get_children().front(), background);
}

// Scale 0 leaves just an empty background, even though the number was asked for.
TEST_F(RatingPanelsTest, ScaleZeroAndNumbersOnlyShowNoBar) {
    RATING_PANEL nothing(120, 0, 1, 0);
    nothing.resize(150, 21);
    ASSERT_EQ(nothing.get_children().size(), 1u);
    EXPECT_TRUE(nothing.get_children().front()->get_children().empty());

    // With the bars switched off the number takes the cell's width less 3 pixels. It stays aligned
    // to the side away from the bar's place: left when the bar would be on the right.
    local_user().rating_bars = 0;
    rating_scales[RATING_SCALE_ACTUAL] = 5;
    for (uint8_t on_right : {0, 1}) {
        RATING_PANEL numbers(200, 5, 1, on_right);
        numbers.resize(60, 20);
        EXPECT_TRUE(pictures_of(numbers).empty());
        ASSERT_EQ(labels_of(numbers).size(), 1u);
        const WM_SCRIPT& label = *labels_of(numbers)[0];
        EXPECT_STREQ(label.get_text(), "80");
        EXPECT_EQ(label.width, 60 - 3);
        EXPECT_NE(label.label_flags & (on_right != 0 ? WM_LABEL_LEFT : WM_LABEL_RIGHT), 0u);
        EXPECT_TRUE(has_style(label, get_style_set("GRID_ENTRY_VERY_HIGH_VALUE")));
    }
}

TEST_F(RatingPanelsTest, StarsShowWholeAndHalfStarsInTheirPlaces) {
    const IMAGE& gold = get_skin_image("STAR_GOLD");
    const IMAGE& half_gold = get_skin_image("STAR_HALF_GOLD");
    const IMAGE& silver = get_skin_image("STAR_SILVER");
    const IMAGE& half_silver = get_skin_image("STAR_HALF_SILVER");
    const struct {
        double stars;
        uint8_t gold;
        int32_t whole, halves;
    } cases[] = {{3.5, 1, 3, 1}, {3.4, 1, 3, 0}, {3.6, 0, 3, 1}, {0.5, 1, 0, 1}, {5.0, 0, 5, 0}, {0.0, 1, 0, 0},
                 {-1.0, 1, 0, 0}};
    for (const auto& c : cases) {
        STAR_PANEL panel(c.gold, ss_grid_entry, 0, c.stars);
        panel.resize(101, 31);
        int32_t whole = 0;
        int32_t halves = 0;
        for (const WM_IMAGE* star : pictures_of(panel)) {
            // Matching against the images of the expected colour checks the colour too, as a star
            // of the other metal would be counted in neither total.
            if (same_pixels(star->image, c.gold != 0 ? gold : silver)) ++whole;
            if (same_pixels(star->image, c.gold != 0 ? half_gold : half_silver)) ++halves;
        }
        EXPECT_EQ(whole, c.whole) << c.stars;
        EXPECT_EQ(halves, c.halves) << c.stars;
    }
    // A 101 x 31 cell: stars of 20 pixels, 5 down, from the left at 0, 20 .. 80; from the right one
    // pixel further left, from 79 down, with the half star mirrored, the last one inside the cell.
    STAR_PANEL left(1, ss_grid_entry, 0, 5.0);
    left.resize(101, 31);
    STAR_PANEL right(1, ss_grid_entry, 1, 4.5);
    right.resize(101, 31);
    std::vector<int32_t> left_places, right_places;
    for (const WM_IMAGE* star : pictures_of(left)) {
        left_places.push_back(star->x - left.x);
        // The stars are centred vertically: (31 - 20) / 2 is 5 in whole pixels.
        EXPECT_EQ(star->y - left.y, 5);
        EXPECT_EQ(star->width, 20);
    }
    for (const WM_IMAGE* star : pictures_of(right)) right_places.push_back(star->x - right.x);
    EXPECT_EQ(left_places, (std::vector<int32_t>{0, 20, 40, 60, 80}));
    // Steps of 20 down from 79 would put the fifth star at -1, so it is held at 0. The lists also
    // fix the order of the children, with the half star last, which back() relies on below.
    EXPECT_EQ(right_places, (std::vector<int32_t>{79, 59, 39, 19, 0}));
    // half_gold is a const reference to the skin's picture, so the mirroring is done on a local
    // image.
    IMAGE mirrored;
    mirrored.copy_from(half_gold);
    mirrored.mirror();
    EXPECT_TRUE(same_pixels(pictures_of(right).back()->image, mirrored));
}

// The panels inside a grid are sized by it and drawn from the skin without a missing name.
TEST_F(RatingPanelsTest, PanelsInAGridAreSizedByIt) {
    const int16_t widths[2] = {-150, -110};
    auto* grid = new WM_GRID(ss_grid_blue_stats, 10, 10, 400, 200, 2, widths, 8, ss_table_scrollbar);
    auto* bar = new RATING_PANEL(150, 5, 1, 0);
    auto* stars = new STAR_PANEL(1, ss_grid_entry, 0, 3.5);
    grid->set_cell(0, 0, bar);
    grid->set_cell(1, 0, stars);
    wm_area(WM_AREA_MAIN)->add_child(grid);
    // Nothing here calls resize on the panels; the frames must run before the checks so that the
    // grid has given them their size.
    frame(2);
    EXPECT_GT(bar->width, 100);
    EXPECT_EQ(pictures_of(*bar).size(), 1u);
    // 3.5 stars make four pictures, three whole and one half.
    EXPECT_EQ(pictures_of(*stars).size(), 4u);
    EXPECT_TRUE(ui.errors.empty());
}

}  // namespace
