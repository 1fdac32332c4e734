// IMAGE scaling: size choice with keep-aspect and limits, nearest neighbour, and the two-pass bilinear
// resampler.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "zirk/engine_messages.h"
#include "zirk/image.h"

namespace {

// Weights are fixed point with this many fraction bits; each output's
// weights add up to exactly 1 << WEIGHT_BITS.
constexpr int32_t WEIGHT_BITS = 14;
constexpr int32_t WEIGHT_ONE = 1 << WEIGHT_BITS;
constexpr int32_t ERROR_NO_MEMORY_FOR_IMAGE = 32;

// Which source pixels (first .. first + count - 1) make one output pixel,
// and their weights (an offset into the shared weight list).
struct CONTRIBUTION {
    int32_t first;
    int32_t count;
    int32_t weights;
};

struct FILTER_TABLE {
    std::vector<CONTRIBUTION> outputs;
    std::vector<int32_t> weights;
};

// Triangle-filter weights for resampling old_size samples to new_size. On
// reduction the triangle widens to the reduction factor, so every source
// pixel counts; samples beyond the edges repeat the edge sample.
FILTER_TABLE build_filter(int32_t old_size, int32_t new_size) {
    FILTER_TABLE table;
    table.outputs.resize(static_cast<size_t>(new_size));
    const double ratio = static_cast<double>(new_size) / old_size;
    const double support = ratio < 1.0 ? 1.0 / ratio : 1.0;
    std::vector<double> raw;
    for (int32_t i = 0; i < new_size; ++i) {
        const double centre = (i + 0.5) / ratio - 0.5;
        const auto low = static_cast<int32_t>(std::ceil(centre - support));
        const auto high = static_cast<int32_t>(std::floor(centre + support));
        const int32_t first = std::clamp(low, 0, old_size - 1);
        const int32_t last = std::clamp(high, 0, old_size - 1);
        raw.assign(static_cast<size_t>(last - first + 1), 0.0);
        double total = 0.0;
        for (int32_t j = low; j <= high; ++j) {
            const double w = 1.0 - std::fabs(j - centre) / support;
            if (w <= 0.0) continue;
            raw[static_cast<size_t>(std::clamp(j, 0, old_size - 1) - first)] += w;
            total += w;
        }
        CONTRIBUTION& out = table.outputs[static_cast<size_t>(i)];
        out.first = first;
        out.count = last - first + 1;
        out.weights = static_cast<int32_t>(table.weights.size());
        if (total <= 0.0) {  // cannot happen for a triangle; keep the nearest sample
            raw.assign(raw.size(), 0.0);
            raw[static_cast<size_t>(std::clamp(static_cast<int32_t>(std::lround(centre)), first, last) -
                                    first)] = 1.0;
            total = 1.0;
        }
        int32_t sum = 0;
        size_t largest = 0;
        for (size_t k = 0; k < raw.size(); ++k) {
            const auto w = static_cast<int32_t>(std::lround(raw[k] / total * WEIGHT_ONE));
            table.weights.push_back(w);
            sum += w;
            if (raw[k] > raw[largest]) largest = k;
        }
        table.weights[static_cast<size_t>(out.weights) + largest] += WEIGHT_ONE - sum;
    }
    return table;
}

inline uint32_t pack_rounded(int32_t b, int32_t g, int32_t r, int32_t a) {
    constexpr int32_t half = WEIGHT_ONE / 2;
    return (static_cast<uint32_t>((a + half) >> WEIGHT_BITS) << 24) |
           (static_cast<uint32_t>((r + half) >> WEIGHT_BITS) << 16) |
           (static_cast<uint32_t>((g + half) >> WEIGHT_BITS) << 8) |
           static_cast<uint32_t>((b + half) >> WEIGHT_BITS);
}

// First pass: each of the rows to the new width.
void resample_rows(const uint32_t* source, int32_t old_width, int32_t rows_count, int32_t old_stride,
                   uint32_t* target, int32_t new_width) {
    const FILTER_TABLE table = build_filter(old_width, new_width);
    for (int32_t y = 0; y < rows_count; ++y) {
        const uint32_t* in = source + static_cast<size_t>(y) * old_stride;
        uint32_t* out = target + static_cast<size_t>(y) * new_width;
        for (int32_t x = 0; x < new_width; ++x) {
            const CONTRIBUTION& c = table.outputs[static_cast<size_t>(x)];
            const uint32_t* p = in + c.first;
            const int32_t* w = &table.weights[static_cast<size_t>(c.weights)];
            int32_t b = 0, g = 0, r = 0, a = 0;
            for (int32_t k = 0; k < c.count; ++k) {
                const uint32_t pixel = p[k];
                b += static_cast<int32_t>(pixel & 0xFFu) * w[k];
                g += static_cast<int32_t>((pixel >> 8) & 0xFFu) * w[k];
                r += static_cast<int32_t>((pixel >> 16) & 0xFFu) * w[k];
                a += static_cast<int32_t>(pixel >> 24) * w[k];
            }
            out[x] = pack_rounded(b, g, r, a);
        }
    }
}

// Second pass: each column to the new height. Every target row sums whole
// source rows, so the inner loop runs along memory.
void resample_columns(const uint32_t* source, int32_t source_pitch, int32_t old_height, uint32_t* target,
                      int32_t width, int32_t new_height, int32_t new_stride) {
    if (new_height == old_height) {
        for (int32_t y = 0; y < new_height; ++y) {
            std::memcpy(target + static_cast<size_t>(y) * new_stride,
                        source + static_cast<size_t>(y) * source_pitch,
                        static_cast<size_t>(width) * sizeof(uint32_t));
        }
        return;
    }
    const FILTER_TABLE table = build_filter(old_height, new_height);
    std::vector<int32_t> sums(static_cast<size_t>(width) * 4);
    for (int32_t y = 0; y < new_height; ++y) {
        const CONTRIBUTION& c = table.outputs[static_cast<size_t>(y)];
        std::fill(sums.begin(), sums.end(), 0);
        for (int32_t k = 0; k < c.count; ++k) {
            const uint32_t* in = source + static_cast<size_t>(c.first + k) * source_pitch;
            const int32_t w = table.weights[static_cast<size_t>(c.weights + k)];
            int32_t* s = sums.data();
            for (int32_t x = 0; x < width; ++x, s += 4) {
                const uint32_t pixel = in[x];
                s[0] += static_cast<int32_t>(pixel & 0xFFu) * w;
                s[1] += static_cast<int32_t>((pixel >> 8) & 0xFFu) * w;
                s[2] += static_cast<int32_t>((pixel >> 16) & 0xFFu) * w;
                s[3] += static_cast<int32_t>(pixel >> 24) * w;
            }
        }
        uint32_t* out = target + static_cast<size_t>(y) * new_stride;
        const int32_t* s = sums.data();
        for (int32_t x = 0; x < width; ++x, s += 4) out[x] = pack_rounded(s[0], s[1], s[2], s[3]);
    }
}

// The intermediate rows of the two passes. Buffers up to this many pixels
// are kept between calls: fresh memory costs a page fault per page on first
// use, which would otherwise be paid again by every scaling.
constexpr size_t KEPT_SCRATCH_PIXELS = size_t{4} << 20;

// Two passes: every row to the new width, then every column to the new height.
void resample_bilinear(const uint32_t* source, int32_t old_width, int32_t old_height, int32_t old_stride,
                       uint32_t* target, int32_t new_width, int32_t new_height, int32_t new_stride) {
    if (new_width == old_width) {
        resample_columns(source, old_stride, old_height, target, new_width, new_height, new_stride);
        return;
    }
    static std::unique_ptr<uint32_t[]> kept;
    static size_t kept_size = 0;
    std::unique_ptr<uint32_t[]> temporary;
    const size_t needed = static_cast<size_t>(new_width) * old_height;
    uint32_t* rows = nullptr;
    if (needed <= KEPT_SCRATCH_PIXELS) {
        if (needed > kept_size) {
            kept.reset(new (std::nothrow) uint32_t[needed]);
            kept_size = kept ? needed : 0;
        }
        rows = kept.get();
    } else {
        temporary.reset(new (std::nothrow) uint32_t[needed]);
        rows = temporary.get();
    }
    if (rows == nullptr) fatal_engine_error(ERROR_NO_MEMORY_FOR_IMAGE);
    resample_rows(source, old_width, old_height, old_stride, rows, new_width);
    resample_columns(rows, new_width, old_height, target, new_width, new_height, new_stride);
}

// Nearest neighbour in 16.16 fixed point.
void resample_nearest(const uint32_t* source, int32_t old_width, int32_t old_height, int32_t old_stride,
                      uint32_t* target, int32_t new_width, int32_t new_height, int32_t new_stride) {
    const auto step_x = static_cast<uint32_t>((static_cast<uint64_t>(old_width) << 16) / new_width);
    const auto step_y = static_cast<uint32_t>((static_cast<uint64_t>(old_height) << 16) / new_height);
    const uint32_t* source_row = source;
    uint32_t fraction = 0;
    for (int32_t y = 0; y < new_height; ++y) {
        uint32_t* out = target + static_cast<size_t>(y) * new_stride;
        uint32_t x_position = 0;
        for (int32_t x = 0; x < new_width; ++x, x_position += step_x) out[x] = source_row[x_position >> 16];
        const uint32_t advance = fraction + step_y;
        if (y + 1 < new_height) source_row += static_cast<size_t>(advance >> 16) * old_stride;
        fraction = advance & 0xFFFFu;
    }
}

}  // namespace

void IMAGE::scale(int32_t width, int32_t height, bool filter) {
    if (size_lock_ || pixels_ == nullptr) return;
    const int32_t old_width = width_;
    const int32_t old_height = height_;

    // A keep-aspect result beyond a limit is computed once more with the
    // result as the request; the second round always fits.
    for (int32_t round = 0; round < 2; ++round) {
        bool fit_by_width;
        if (width != -1 && height != -1) {
            fit_by_width = width == 0 || (height != 0 && static_cast<double>(old_width) / width >
                                                             static_cast<double>(old_height) / height);
        } else {
            fit_by_width = width != -1;
        }
        if (width == -1) width = old_width;
        if (height == -1) height = old_height;
        if (width < 0 || height < 0) return;
        if (max_scale_width_ > 0) width = std::min<int32_t>(width, max_scale_width_);
        if (max_scale_height_ > 0) height = std::min<int32_t>(height, max_scale_height_);
        if (!keep_aspect_) break;
        if (fit_by_width) {
            height = static_cast<int32_t>(old_height * static_cast<double>(width) / old_width);
        } else {
            width = static_cast<int32_t>(old_width * static_cast<double>(height) / old_height);
        }
        const bool too_big = (max_scale_width_ > 0 && width > max_scale_width_) ||
                             (max_scale_height_ > 0 && height > max_scale_height_);
        if (!too_big) break;
        filter = fast_image_scaling == 0;
    }

    if (width == old_width && height == old_height) {
        add_dirty_rect(0, 0, width_ - 1, height_ - 1);
        return;
    }

    uint32_t* const old_pixels = pixels_;
    const int32_t old_stride = stride_;
    const int16_t limit_width = max_scale_width_;
    const int16_t limit_height = max_scale_height_;
    pixels_ = nullptr;  // set aside; set_size makes a new buffer
    set_size(width, height);
    max_scale_width_ = limit_width;
    max_scale_height_ = limit_height;
    if (pixels_ != nullptr) {
        if (filter) {
            resample_bilinear(old_pixels, old_width, old_height, old_stride, pixels_, width_, height_,
                              stride_);
        } else {
            resample_nearest(old_pixels, old_width, old_height, old_stride, pixels_, width_, height_,
                             stride_);
        }
        add_dirty_rect(0, 0, width_ - 1, height_ - 1);
    }
    std::free(old_pixels);
}

void IMAGE::scale_to_size(int32_t width, int32_t height) { scale(width, height, fast_image_scaling == 0); }
