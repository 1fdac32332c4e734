// Benchmarks of the window manager: frames of a page of about 200 widgets (idle, a hover change, a full
// redraw), one step of a page transition, and the default skin built from its folder against read from
// skin.bin.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/input_state.h"
#include "zirk/main_window.h"

namespace {

namespace fs = std::filesystem;

void open_screen() {
    static bool opened = false;
    if (opened) return;
    opened = true;
    WINDOW_SETTINGS settings;
    settings.width = 1024;
    settings.height = 768;
    open_main_window(settings);
}

int32_t nothing(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

// A page of 200 widgets: a grid of 20 x 5 labels and 100 buttons around it.
void build_page() {
    wm_system_destroy();
    wm_system_build();
    WM_SCREEN_AREA& area = *wm_area(WM_AREA_MAIN);
    WM_STYLE_SET style;
    style.drawing_flags = SSF_DRAW_BORDER | SSF_OUTSTANDING_BORDER;
    style.mouse_over_colour = 0xFF8080C0u;
    auto* grid = new WM_GRID(style, 10, 10, 609, 409, 5, nullptr, 20, style);
    for (int32_t r = 0; r < 20; ++r) {
        for (int32_t c = 0; c < 5; ++c) grid->set_cell(c, r, new WM_SCRIPT(style, 0, 0, 9, 9, "cell"));
    }
    area.add_child(grid);
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t x = 620 + (i % 4) * 100;
        const int32_t y = 10 + (i / 4) * 28;
        auto* button = new WM_BUTTON(x, y, x + 95, y + 24, 0xFFC0C0C0u, 0xFF000000u, "Button", 0, 0, 0xF,
                                     nothing, 0, i, true, WM_BUTTON_CLICK);
        button->mouse_over_colour = 0xFFE0E0F0u;
        area.add_child(button);
    }
    for (int32_t i = 0; i < 3; ++i) wm_run_frame();
}

void BM_IdleFrame(benchmark::State& state) {
    open_screen();
    build_page();
    for (auto _ : state) benchmark::DoNotOptimize(wm_run_frame());
    wm_system_destroy();
}
BENCHMARK(BM_IdleFrame);

void BM_HoverChangeFrame(benchmark::State& state) {
    open_screen();
    build_page();
    bool left = false;
    for (auto _ : state) {
        // The pointer moves between two buttons: two of them redraw.
        on_mouse_move(left ? 630 : 730, 20);
        left = !left;
        benchmark::DoNotOptimize(wm_run_frame());
    }
    wm_system_destroy();
}
BENCHMARK(BM_HoverChangeFrame);

void BM_FullRedrawFrame(benchmark::State& state) {
    open_screen();
    build_page();
    for (auto _ : state) {
        wm_invalidate_screen(nullptr);
        benchmark::DoNotOptimize(wm_run_frame());
    }
    wm_system_destroy();
}
BENCHMARK(BM_FullRedrawFrame);

// One step of a cross-fade: the two full-screen copies are made once; each
// step lays the old screen, sets the new one's alpha and blends it on.
void BM_TransitionStep(benchmark::State& state) {
    open_screen();
    IMAGE old_screen;
    IMAGE new_screen;
    old_screen.copy_from(screen_image);
    new_screen.copy_from(screen_image);
    uint8_t level = 0;
    for (auto _ : state) {
        screen_image.copy_rect_from(old_screen, 0, 0, 0, 0, 1024, 768, IMAGE_COPY_REPLACE);
        new_screen.apply_alpha(level++, false);
        screen_image.copy_rect_from(new_screen, 0, 0, 0, 0, 1024, 768, IMAGE_COPY_BLEND);
        screen_image.add_dirty_rect(0, 0, 1023, 767);
        present_screen(0);
    }
}
BENCHMARK(BM_TransitionStep);

// The default skin in a scratch data folder.
fs::path install_default_skin() {
    static fs::path root;
    if (!root.empty()) return root;
    root = fs::temp_directory_path() / ("fenwold_bench_skin_" + std::to_string(::getpid()));
    const fs::path target = root / "skins" / "fenwold default";
    fs::create_directories(target);
    fs::copy(fs::path(FENWOLD_SOURCE_DIR) / "data" / "skins" / "fenwold default", target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(target / "skin.bin");
    // The program's fonts, which the build puts beside the program.
    fs::copy(FENWOLD_PROGRAM_FONTS, target / "fonts", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    FOLDER folder;
    folder.set_absolute_path(root.string().c_str());
    define_folder_macro("$MYAPPDATA", folder);
    return root;
}

void BM_SkinBuiltFromFolder(benchmark::State& state) {
    open_screen();
    install_default_skin();
    for (auto _ : state) benchmark::DoNotOptimize(load_skin("fenwold default", true));
}
BENCHMARK(BM_SkinBuiltFromFolder)->Unit(benchmark::kMillisecond);

void BM_SkinReadFromCache(benchmark::State& state) {
    open_screen();
    const fs::path root = install_default_skin();
    load_skin("fenwold default", true);
    for (auto _ : state) benchmark::DoNotOptimize(load_skin("fenwold default", false));
    state.counters["skin.bin bytes"] =
        static_cast<double>(fs::file_size(root / "skins" / "fenwold default" / "skin.bin"));
}
BENCHMARK(BM_SkinReadFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
