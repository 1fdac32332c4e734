// Tests of the checked integer grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mytools/array_2d_long.h"
#include "recorded_boxes.h"
#include "zirk/engine_messages.h"

namespace {

using test_support::boxes;
using test_support::record_box;

// Checks a small integer grid through its add, subtract and read calls, for indexes inside it and
// outside it. The fixture empties the shared list of recorded boxes and installs record_box as the
// message box handler before each test, then removes the handler afterwards. A rejected index
// therefore shows up as recorded text that the tests can count and compare.
class Array2dLong : public ::testing::Test {
protected:
    void SetUp() override {
        boxes.clear();
        set_message_box_handler(record_box);
    }
    void TearDown() override { set_message_box_handler(nullptr); }
};

TEST_F(Array2dLong, ElementsAreRowMajorAndChangeInPlace) {
    ARRAY_2D_LONG grid(3, 2);
    grid.add_to_element(2, 1, 40);
    // 40 minus 50 gives -10, so an element may go below zero and is not held at it.
    grid.subtract_from_element(2, 1, 50);
    grid.add_to_element(0, 1, 7);
    EXPECT_EQ(grid.get_element(2, 1), -10);
    EXPECT_EQ(grid.get_element(0, 1), 7);
    EXPECT_EQ(grid.get_element(1, 0), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Array2dLong, BadIndexShowsTheBoxAndChangesNothing) {
    const std::string bad_x = "Error|ARRAY_2D_LONG::is_index_ok - invalid element_x";
    const std::string bad_y = "Error|ARRAY_2D_LONG::is_index_ok - invalid element_y";
    const struct {
        int32_t x, y;
        const std::string& box;
    } cases[] = {{-1, 0, bad_x},
                 {3, 0, bad_x},
                 {-1, 9, bad_x},  // x is checked first
                 {0, 2, bad_y},
                 {2, -1, bad_y}};
    ARRAY_2D_LONG grid(3, 2);
    grid.add_to_element(0, 0, 5);
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_EQ(grid.get_element(c.x, c.y), 0);
        grid.add_to_element(c.x, c.y, 1);
        // Must stop here on a wrong count, because the next line reads boxes[0], which does not
        // exist in an empty list.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], c.box);
    }
    EXPECT_EQ(grid.get_element(0, 0), 5);

    // A negative width becomes 0, so even element (0, 0) lies outside and reads as 0.
    ARRAY_2D_LONG empty(-4, 3);
    EXPECT_EQ(empty.get_width(), 0);
    EXPECT_EQ(empty.get_element(0, 0), 0);
}

}  // namespace
