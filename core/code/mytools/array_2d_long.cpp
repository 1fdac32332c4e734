// A grid of 32-bit integers with checked access.
#include "mytools/array_2d_long.h"

#include "zirk/engine_messages.h"

// Cells sit row by row in one vector sized at construction, and reads and updates pass is_index_ok
// before touching it. The clamped width_ and height_ must stay declared before data_, which is
// sized from them.
ARRAY_2D_LONG::ARRAY_2D_LONG(int32_t width, int32_t height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

// Each axis is checked separately because a bad x can still land inside the vector: with width 4,
// (5, 0) would reach the cell of (1, 1).
bool ARRAY_2D_LONG::is_index_ok(int32_t x, int32_t y) const {
    if (x < 0 || x >= width_) {
        show_error_box("ARRAY_2D_LONG::is_index_ok - invalid element_x");
        return false;
    }
    if (y < 0 || y >= height_) {
        show_error_box("ARRAY_2D_LONG::is_index_ok - invalid element_y");
        return false;
    }
    return true;
}

int32_t ARRAY_2D_LONG::get_element(int32_t x, int32_t y) const {
    // This 0 looks the same as a stored 0.
    if (!is_index_ok(x, y)) return 0;
    return data_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)];
}

void ARRAY_2D_LONG::add_to_element(int32_t x, int32_t y, int32_t value) {
    if (!is_index_ok(x, y)) return;
    int32_t& element = data_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)];
    // Unsigned arithmetic makes overflow wrap instead of being undefined: 2147483647 plus 1 gives
    // -2147483648.
    element = static_cast<int32_t>(static_cast<uint32_t>(element) + static_cast<uint32_t>(value));
}

void ARRAY_2D_LONG::subtract_from_element(int32_t x, int32_t y, int32_t value) {
    if (!is_index_ok(x, y)) return;
    int32_t& element = data_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)];
    element = static_cast<int32_t>(static_cast<uint32_t>(element) - static_cast<uint32_t>(value));
}
