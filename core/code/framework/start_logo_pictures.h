// The built-in pictures of the start-up logo's bottom row (start_logo_pictures.cpp, written by
// scripts/make_start_logo_pictures.py): each a width, a height and its pixels as (count, ARGB) runs, row
// after row.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t START_LOGO_PICTURE_COUNT = 4;

struct START_LOGO_PICTURE {
    int32_t width;
    int32_t height;
    const uint32_t* runs;  // count, ARGB, count, ARGB, ...
    size_t run_count;
};

extern const START_LOGO_PICTURE start_logo_pictures[START_LOGO_PICTURE_COUNT];
