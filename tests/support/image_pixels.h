// Pixel checks shared by the tests of pictures.
#pragma once

#include <cstdint>
#include <cstring>

#include "zirk/image.h"

namespace test_support {

inline uint32_t pixel_at(const IMAGE& image, int32_t x, int32_t y) { return image.row(y)[x]; }

// Whether two pictures have the same size and every pixel alike.
inline bool same_pixels(const IMAGE& a, const IMAGE& b) {
    if (a.get_width() != b.get_width() || a.get_height() != b.get_height()) return false;
    for (int32_t y = 0; y < a.get_height(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.get_width()) * 4) != 0) return false;
    }
    return true;
}

}  // namespace test_support
