// Benchmarks of the framework's text widgets: laying out a 20,000-character text box, laying out a hyper
// text of 500 linked names, and growing a message box for a 200-line text.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/hyper_text.h"
#include "framework/message_box.h"
#include "framework/text_box.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/main_window.h"

namespace {

// Times the layout of three text widgets on a real window that is opened once, by whichever
// benchmark runs first, and then left open for the others. Each benchmark builds its text before
// the clock starts, lays it out repeatedly and reads a size or line count so that the work is
// kept. Widgets live in inner blocks, so they are destroyed before the retired objects are freed.
void open_screen() {
    static bool opened = false;
    if (opened) return;
    opened = true;
    WINDOW_SETTINGS settings;
    settings.width = 1024;
    settings.height = 768;
    open_main_window(settings);
    wm_system_build();
}

std::string words_text(size_t length) {
    std::string text;
    while (text.size() < length) text += "The shortstop went deep in the ninth. ";
    // The loop overshoots by part of a sentence: 527 repeats of 38 characters make 20,026, which
    // is cut to exactly 20,000.
    text.resize(length);
    return text;
}

void BM_TextBoxLayout20000(benchmark::State& state) {
    open_screen();
    const std::string text = words_text(20000);
    int32_t lines = 0;
    {
        TEXT_BOX_BASE box(skin_holder(), 0, 0, 599, 399, text.c_str(), 0, nullptr, TEXT_BOX_MULTI_LINE, nullptr,
                          nullptr, 0, 0);
        for (auto _ : state) {
            box.layout_text();
            benchmark::DoNotOptimize(box.line_count());
        }
        // Read while the box still exists, since the counter is set only after the block has
        // destroyed it.
        lines = box.line_count();
    }
    wm_free_retired_objects();
    state.counters["lines"] = lines;
}
BENCHMARK(BM_TextBoxLayout20000)->Unit(benchmark::kMillisecond);

void BM_HyperTextLayout500Links(benchmark::State& state) {
    open_screen();
    std::string text;
    // Link numbers start at 1 while names start at 0, so the first piece is "Traded <Player
    // 0:player#1>, ".
    for (int32_t i = 0; i < 500; ++i) text += "Traded <Player " + std::to_string(i) + ":player#" + std::to_string(i + 1) + ">, ";
    {
        HYPER_TEXT hyper(0, 0, 599, 399, nullptr);
        for (auto _ : state) {
            hyper.parse_tagged_text(text.c_str());
            benchmark::DoNotOptimize(hyper.get_text_height());
            // Freeing inside the loop keeps retired objects from piling up over the iterations.
            wm_free_retired_objects();
        }
    }
    wm_free_retired_objects();
}
BENCHMARK(BM_HyperTextLayout500Links)->Unit(benchmark::kMillisecond);

void BM_MessageBoxGrowth200Lines(benchmark::State& state) {
    open_screen();
    skin_holder().loaded = 1;
    std::string text;
    for (int32_t i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + " of the season's summary\n";
    for (auto _ : state) {
        {
            // A new box is made each time because the growth happens during construction; its
            // destruction is timed too.
            BLOCKING_MSG_BOX box(-1, 0, "Summary", text.c_str(), nullptr);
            benchmark::DoNotOptimize(box.height);
        }
        wm_free_retired_objects();
    }
}
BENCHMARK(BM_MessageBoxGrowth200Lines)->Unit(benchmark::kMillisecond);

}  // namespace
