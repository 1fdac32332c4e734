// A grid of 32-bit integers with checked access.
#pragma once

#include <cstdint>
#include <vector>

// Element (x, y) is data[x + y * width]. A bad index shows an error box and
// leaves the grid unchanged; get_element answers 0 for it.
class ARRAY_2D_LONG {
public:
    // A grid of zeros; a negative size counts as 0.
    ARRAY_2D_LONG(int32_t width, int32_t height);

    int32_t get_width() const { return width_; }
    int32_t get_height() const { return height_; }

    int32_t get_element(int32_t x, int32_t y) const;
    void add_to_element(int32_t x, int32_t y, int32_t value);
    void subtract_from_element(int32_t x, int32_t y, int32_t value);

    // x is checked first: "ARRAY_2D_LONG::is_index_ok - invalid element_x",
    // then y: "... invalid element_y", each shown in an error box.
    bool is_index_ok(int32_t x, int32_t y) const;

private:
    int32_t width_;
    int32_t height_;
    std::vector<int32_t> data_;
};
