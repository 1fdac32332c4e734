// One-colour park pictures written into the ballpark folder, and a lenient colour match for reading them back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "zirk/folder.h"
#include "zirk/image.h"

namespace park_pictures {

// Writes a one-colour 64 by 48 JPEG into "$MYCUSTDATA"/ballparks.
inline void write_picture(const char* name, uint32_t colour) {
    FOLDER folder("$MYCUSTDATA");
    ASSERT_TRUE(folder.enter_folder("ballparks", true));
    IMAGE image;
    image.set_size(64, 48);
    image.clear(colour, true);
    ASSERT_TRUE(image.save_jpeg(folder, name, 95, false));
}

// The centre pixel of a picture, 0 without pixels.
inline uint32_t centre_of(const IMAGE& image) {
    if (!image.has_pixels()) return 0;
    return image.row(image.get_height() / 2)[image.get_width() / 2];
}

// Whether the pixel is near the colour in each channel (JPEG is lossy).
inline bool near(uint32_t pixel, uint32_t colour) {
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        const int32_t a = static_cast<int32_t>((pixel >> shift) & 0xff);
        const int32_t b = static_cast<int32_t>((colour >> shift) & 0xff);
        if (std::abs(a - b) > 24) return false;
    }
    return true;
}

}  // namespace park_pictures
