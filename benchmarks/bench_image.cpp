// Benchmarks of the per-frame image work: a full-screen fill, an alpha blit and the bilinear scaler.
#include <benchmark/benchmark.h>

#include "zirk/image.h"

namespace {

constexpr int32_t SCREEN_WIDTH = 1024;
constexpr int32_t SCREEN_HEIGHT = 768;

// A picture whose alpha runs through transparent, blended and opaque pixels.
void fill_picture(IMAGE& image, int32_t width, int32_t height) {
    image.set_size(width, height);
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = image.row(y);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t alpha =
                static_cast<uint32_t>((x + y) % 3 == 0 ? 0 : ((x + y) % 3 == 1 ? 128 : 255));
            row[x] = pack_color_argb(alpha, x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
    }
}

void fill_opaque(benchmark::State& state) {
    IMAGE screen;
    screen.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        // The corners are inclusive, hence the minus one on both sides.
        screen.fill_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 0xFF204060u, true);
        benchmark::DoNotOptimize(screen.get_pixels());
    }
    // Reports pixels per second, 786,432 to an iteration. The 64-bit iteration count stands first,
    // so the product is formed in 64 bits.
    state.SetItemsProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(fill_opaque);

void fill_blended(benchmark::State& state) {
    IMAGE screen;
    screen.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        // The same fill with alpha 0x80, 128 of 255, so the result depends on the pixel
        // underneath.
        screen.fill_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 0x80204060u, true);
        benchmark::DoNotOptimize(screen.get_pixels());
    }
    state.SetItemsProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(fill_blended);

void alpha_blit(benchmark::State& state) {
    IMAGE screen, picture;
    screen.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
    screen.clear(0xFF000000u);
    fill_picture(picture, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The screen is not cleared between passes, so later ones blend over earlier results and no
    // clearing enters the time.
    for (auto _ : state) {
        picture.draw_to(&screen, IMAGE_COPY_BLEND, 0, 0);
        benchmark::DoNotOptimize(screen.get_pixels());
    }
    state.SetItemsProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(alpha_blit);

// A picture as pictures usually are: opaque inside, transparent outside,
// blended only along the edge of a disc.
void alpha_blit_disc(benchmark::State& state) {
    IMAGE screen, picture;
    screen.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
    screen.clear(0xFF000000u);
    picture.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
    picture.draw_circle(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, 250, 1, 0xFFC08040u, 1, true, 0);
    for (auto _ : state) {
        picture.draw_to(&screen, IMAGE_COPY_BLEND, 0, 0);
        benchmark::DoNotOptimize(screen.get_pixels());
    }
    // Counts the transparent surroundings too, so the rate compares directly with that of
    // alpha_blit.
    state.SetItemsProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(alpha_blit_disc);

void copy_blit(benchmark::State& state) {
    IMAGE screen, picture;
    screen.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
    // The same picture as in alpha_blit, so the gap between the two is the cost of blending
    // against replacing.
    fill_picture(picture, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        picture.draw_to(&screen, IMAGE_COPY_REPLACE, 0, 0);
        benchmark::DoNotOptimize(screen.get_pixels());
    }
    state.SetItemsProcessed(state.iterations() * SCREEN_WIDTH * SCREEN_HEIGHT);
}
BENCHMARK(copy_blit);

// Scales a full-screen picture to the given size (argument pair).
void bilinear_scale(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    IMAGE original, image;
    fill_picture(original, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        state.PauseTiming();
        // Scaling changes the image in place, so each pass needs a fresh full-size copy; otherwise
        // the second pass would scale an image already at the target size.
        image.copy_from(original);
        state.ResumeTiming();
        image.scale(width, height, true);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    // Counts pixels of the result, not of the source: 480,000 for 800 by 600.
    state.SetItemsProcessed(state.iterations() * width * height);
}
// A moderate reduction, an enlargement, and a reduction to a quarter of each side.
BENCHMARK(bilinear_scale)->Args({800, 600})->Args({1280, 960})->Args({256, 192});

void nearest_scale(benchmark::State& state) {
    IMAGE original, image;
    fill_picture(original, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (auto _ : state) {
        state.PauseTiming();
        image.copy_from(original);
        state.ResumeTiming();
        // The same target as the first bilinear case, so the two times can be compared.
        image.scale(800, 600, false);
        benchmark::DoNotOptimize(image.get_pixels());
    }
}
BENCHMARK(nearest_scale);

}  // namespace
