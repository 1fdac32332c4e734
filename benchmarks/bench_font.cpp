// Benchmarks of per-frame text work: measuring and drawing a line, the shadow style, a wrapped paragraph.
#include <benchmark/benchmark.h>

#include <string>

#include "zirk/font.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

// Times text measuring and drawing on one off-screen image of screen size. The image and the font
// system are set up once, on the first call of screen(), and shared by all the benchmarks, so
// glyphs prepared by one may already be there for the next. Most benchmarks use the same line of
// text and differ in a single aspect, which lets their times be compared directly. Each draws at
// its own height on the image.
constexpr int32_t SCREEN_WIDTH = 1024;
constexpr int32_t SCREEN_HEIGHT = 768;
constexpr const char* LINE = "Fenwold 7, Harbour City 5 - W: J. Smith (12-4), L: R. Jones (9-8), S: T. Brown";
constexpr const char* PARAGRAPH =
    "The home side scored three times in the bottom of the eighth inning, turning a two-run deficit into a "
    "lead that the closer kept through a nervous ninth. The starter allowed four runs over six innings, "
    "walked "
    "two and struck out seven, while the lead-off man reached base four times and stole his twentieth base "
    "of "
    "the season. Attendance was announced as 31,442 on a warm evening.";
// Twenty characters that code page 1252 cannot hold (rendered every time).
const std::string WIDE_LINE = "Wide: \x01" +
                              std::string("0416,0416,0416,0416,0416,0416,0416,0416,0416,0416,") +
                              "0416,0416,0416,0416,0416,0416,0416,0416,0416,0416\x01";

struct SCREEN {
    IMAGE image;
    SCREEN() {
        start_font_system();
        image.set_size(SCREEN_WIDTH, SCREEN_HEIGHT);
        // The image is cleared only here; every later iteration draws over the pixels of the ones
        // before it, and the cost of clearing stays out of the timings.
        image.clear(0xFF203040u);
    }
};

SCREEN& screen() {
    static SCREEN instance;
    return instance;
}

void measure_line(benchmark::State& state) {
    IMAGE& image = screen().image;
    // The width is handed to DoNotOptimize because nothing else uses it and the compiler could
    // otherwise drop the work.
    for (auto _ : state) benchmark::DoNotOptimize(get_text_width(image, false, -1, -1, -1, LINE, -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(measure_line);

void draw_line(benchmark::State& state) {
    IMAGE& image = screen().image;
    for (auto _ : state) {
        draw_styled_text(image, 10, 100, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, -1, LINE, 0);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(draw_line);

void measure_and_draw_line(benchmark::State& state) {
    IMAGE& image = screen().image;
    for (auto _ : state) {
        const int32_t width = get_text_width(image, false, -1, -1, -1, LINE, -1);
        // Centres the line from the width just measured: a width of 500 gives x = (1024 - 500) / 2
        // = 262. Measuring is part of the timed work here, unlike in draw_line.
        draw_styled_text(image, (SCREEN_WIDTH - width) / 2, 140, 0xFFFFFFFFu, COLOUR_INVISIBLE,
                         COLOUR_INVISIBLE, -1, -1, LINE, 0);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(measure_and_draw_line);

void draw_line_with_shadow(benchmark::State& state) {
    IMAGE& image = screen().image;
    for (auto _ : state) {
        // Only the style and the height differ from draw_line, so the difference between the two
        // times is the price of the shadow.
        draw_styled_text(image, 10, 200, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, -1, LINE,
                         TEXT_STYLE_SHADOW);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(draw_line_with_shadow);

void draw_line_engraved(benchmark::State& state) {
    IMAGE& image = screen().image;
    for (auto _ : state) {
        draw_styled_text(image, 10, 240, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, -1, LINE,
                         TEXT_STYLE_ENGRAVED);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(draw_line_engraved);

void draw_wrapped_paragraph(benchmark::State& state) {
    IMAGE& image = screen().image;
    for (auto _ : state) {
        // Passes the whole paragraph afresh each time, so breaking it into lines is timed together
        // with drawing.
        draw_text(image, 20, 300, 419, 599, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, 16, 16,
                  PARAGRAPH, TEXT_ALIGN_TOP | TEXT_ALIGN_LEFT);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(draw_wrapped_paragraph);

// One face at two sizes in turn: every glyph is rendered again each time.
void draw_line_alternating_sizes(benchmark::State& state) {
    IMAGE& image = screen().image;
    int32_t size = 22;
    for (auto _ : state) {
        // The size flips before drawing, so the first iteration uses 14, the next 22, and no two
        // neighbouring draws share a size. Drawing twice at one size would let the second reuse
        // the glyphs of the first.
        size = size == 22 ? 14 : 22;
        draw_styled_text(image, 10, 640, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, size, LINE, 0,
                         -1, false, size);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(draw_line_alternating_sizes);

void draw_wide_characters(benchmark::State& state) {
    IMAGE& image = screen().image;
    for (auto _ : state) {
        // The text between the two \x01 bytes is a comma-separated list of the same code, twenty
        // times over, so reading that list is part of the measured time.
        draw_styled_text(image, 10, 700, 0xFFFFFFFFu, COLOUR_INVISIBLE, COLOUR_INVISIBLE, -1, -1,
                         WIDE_LINE.c_str(), 0);
        benchmark::DoNotOptimize(image.get_pixels());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(draw_wide_characters);

}  // namespace
