// Starting the face pictures, and the export of the drawn surface: cut-out, background, scaling, tone.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "face_world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"

namespace {

using face_world::FACE_WORLD;
using FACE_START = FACE_WORLD;
using FACE_EXPORT = FACE_WORLD;

void fill_surface(FACE_SURFACE& surface, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    for (size_t i = 0; i < surface.colour.size(); i += 4) {
        surface.colour[i] = r;
        surface.colour[i + 1] = g;
        surface.colour[i + 2] = b;
        surface.colour[i + 3] = a;
    }
}

void set_pixel(FACE_SURFACE& surface, int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = surface.colour.data() + (static_cast<size_t>(y) * FACE_SURFACE_WIDTH + x) * 4u;
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

// The start's steps as the start-up traces them: a missing model stops after init; missing beard pictures
// leave face pictures on.
TEST_F(FACE_START, EachStepOfTheStartSaysWhatItGave) {
    namespace fs = std::filesystem;
    struct CASE {
        const char* name;
        const char* remove_prefix;  // the files of "custom/faces" whose names begin so are taken away
        bool initialized, modellists, beards, hairs, started;
    };
    const CASE cases[] = {
        {"everything there", nullptr, true, true, true, true, true},
        {"a model missing", "body.tri", true, false, false, false, false},
        {"no beard pictures", "beard_", true, true, false, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temp.file("custom/faces"));
        fs::copy(face_world::drawn_content() + "/faces", temp.file("custom/faces"), fs::copy_options::recursive);
        if (c.remove_prefix != nullptr)
            for (const auto& entry : fs::directory_iterator(temp.file("custom/faces")))
                if (entry.path().filename().string().rfind(c.remove_prefix, 0) == 0) fs::remove(entry.path());
        FACE_START_STEPS steps;
        int32_t between = 0;
        EXPECT_EQ(start_face_pictures(FACE_SETTINGS{}, steps, [&] { ++between; }), c.started);
        EXPECT_TRUE(steps.folder_found);
        EXPECT_EQ(steps.initialized, c.initialized);
        EXPECT_EQ(steps.modellists, c.modellists);
        EXPECT_EQ(steps.beards, c.beards);
        EXPECT_EQ(steps.hairs, c.hairs);
        EXPECT_EQ(myfacegen != nullptr, c.started);
        EXPECT_GE(between, 2) << "the loading animation runs between the steps";
        stop_face_pictures();
    }
}

// A model that cannot be loaded is said in a box naming the loader, whatever the logging; face pictures are
// then off.
TEST_F(FACE_START, AModelThatCannotBeLoadedIsSaidInABox) {
    namespace fs = std::filesystem;
    struct CASE {
        const char* removed;
        std::string box;
    };
    const CASE cases[] = {
        {"jaw.png", "MYFACEGEN::load_model - Could not load image jaw.png"},
        {"body.tri", "MYFACEGEN::load_model - Error during loadModel(), model = " + temp.file("custom/faces") + "/body"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.removed);
        fs::remove_all(temp.file("custom/faces"));
        fs::copy(face_world::drawn_content() + "/faces", temp.file("custom/faces"), fs::copy_options::recursive);
        fs::remove(temp.file("custom/faces/") + c.removed);
        test_support::RECORDING_UI ui;
        install_ui_services(&ui);
        std::string message;
        EXPECT_FALSE(start_face_pictures(FACE_SETTINGS{}, message));
        install_ui_services(nullptr);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.box);
        EXPECT_EQ(myfacegen, nullptr);
    }
}

TEST_F(FACE_START, WhatStartingFindsDecidesWhetherFacesAreMade) {
    namespace fs = std::filesystem;
    struct CASE {
        const char* name;
        const char* remove;  // a file or folder of "custom/faces" taken away first
        int32_t detail_level;
        bool starts;
        const char* message;
        int32_t level_after;
    };
    const CASE cases[] = {
        {"no face folder", "", 3, false, "Could not find /faces folder! Face pictures will be disabled", 0},
        {"a middle detail picture missing", "malemiddle4.jpg", 3, false, "Could not load SZ_FG_DETAIL_MIDDLE file", 0},
        {"medium level without its files", nullptr, 2, true, "", 3},
        {"low level without its files", nullptr, 1, true, "", 3},
        {"a face file of another program", "fg0.fg", 3, false, "Could not load fg file", 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temp.file("custom/faces"));
        fs::copy(face_world::drawn_content() + "/faces", temp.file("custom/faces"), fs::copy_options::recursive);
        if (c.remove != nullptr) {
            if (*c.remove == '\0') {
                fs::remove_all(temp.file("custom/faces"));
            } else if (std::string(c.remove) == "fg0.fg") {
                std::ofstream(temp.file("custom/faces/fg0.fg"), std::ios::binary) << "FRFG0001 not ours";
            } else {
                fs::remove(temp.file("custom/faces/") + c.remove);
            }
        }
        FACE_SETTINGS settings;
        settings.detail_level = c.detail_level;
        std::string message;
        EXPECT_EQ(start_face_pictures(settings, message), c.starts);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(myfacegen != nullptr, c.starts);
        if (myfacegen != nullptr) {
            EXPECT_EQ(myfacegen->detail_level(), c.level_after);
        }
        stop_face_pictures();
    }
    // Without a generator a person without a picture names the default photo.
    make_world();
    PLAYER& player = add_player();
    IMAGE picture;
    EXPECT_FALSE(load_person_picture(picture, player, false, nullptr));
    EXPECT_EQ(player.picture_state_known, 1);
    EXPECT_EQ(get_photo_file_name(player), "default_player_photo.jpg");
}

TEST_F(FACE_EXPORT, CutOutToneBackgroundAndBlending) {
    start();
    make_world();
    MYFACEGEN& g = *myfacegen;
    // Zoom 0: 144 x 216 from column 108 to 251 and from row 10; marks on its edges come out on the edges.
    g.settings().zoom = 0;
    g.surface.clear();
    for (int32_t y = 0; y < FACE_SURFACE_HEIGHT; ++y) {
        set_pixel(g.surface, 107, y, 0, 255, 0, 255);
        set_pixel(g.surface, 108, y, 255, 0, 0, 255);
        set_pixel(g.surface, 251, y, 255, 0, 0, 255);
        set_pixel(g.surface, 252, y, 0, 255, 0, 255);
    }
    for (int32_t x = 0; x < FACE_SURFACE_WIDTH; ++x) set_pixel(g.surface, x, 10, 0, 0, 255, 255);
    ASSERT_TRUE(g.export_image(images(), "cut", nullptr, 144, 216));
    IMAGE cut;
    ASSERT_TRUE(cut.load_image_file(images(), "cut.png"));
    EXPECT_EQ(cut.get_width(), 144);
    EXPECT_EQ(cut.get_height(), 216);
    EXPECT_EQ(cut.row(100)[0], 0xFFFF0000u);
    EXPECT_EQ(cut.row(100)[143], 0xFFFF0000u);
    EXPECT_EQ(cut.row(0)[50], 0xFF0000FFu);
    EXPECT_EQ(cut.row(100)[50] >> 24, 0u);  // transparent outside the face

    // Tones: grey makes red, green and blue equal; sepia tints a grey of the colour's brightness to it.
    fill_surface(g.surface, 186, 186, 186, 255);
    for (int32_t x = 0; x < 180; ++x) set_pixel(g.surface, 108 + x % 144, 20 + x, 250, 30, 90, 255);
    g.colour_tone = 1;
    g.export_image(images(), "grey", nullptr, 90, 135);
    IMAGE grey;
    ASSERT_TRUE(grey.load_image_file(images(), "grey.png"));
    for (int32_t y = 0; y < 135; ++y)
        for (int32_t x = 0; x < 90; ++x) {
            const uint32_t p = grey.row(y)[x];
            ASSERT_EQ((p >> 16) & 0xFF, p & 0xFF);
            ASSERT_EQ((p >> 8) & 0xFF, p & 0xFF);
        }
    g.colour_tone = 2;
    g.export_image(images(), "sepia", nullptr, 90, 135);
    IMAGE sepia;
    ASSERT_TRUE(sepia.load_image_file(images(), "sepia.png"));
    EXPECT_EQ(sepia.row(130)[5], 0xFFCEBDA3u);  // (206, 189, 163)
    g.colour_tone = 0;

    // A face pixel of alpha 221 replaces the background; one of 220 blends with it.
    IMAGE background;
    background.set_size(45, 60);
    background.clear(0xFF204060u, true);
    g.surface.clear();
    set_pixel(g.surface, 108, 10, 200, 100, 0, 221);
    set_pixel(g.surface, 109, 10, 200, 100, 0, 220);
    ASSERT_TRUE(g.export_image(images(), "laid", &background, 144, 216));
    IMAGE laid;
    ASSERT_TRUE(laid.load_image_file(images(), "laid.png"));
    EXPECT_EQ(laid.get_width(), 144);                    // the background is scaled to the picture first
    EXPECT_EQ(laid.row(100)[100], 0xFF204060u);          // no face: the background
    EXPECT_EQ(laid.row(0)[0], 0xFFC86400u);              // 221: the face pixel, opaque
    EXPECT_EQ(laid.row(0)[1], 0xFF000000u | (((220 * 200 + 35 * 0x20) / 256) << 16) |
                                  (((220 * 100 + 35 * 0x40) / 256) << 8) | ((35 * 0x60) / 256));

    // Zoom 3 takes each of the three widths; a picture taller than the surface allows keeps to it.
    g.settings().zoom = 3;
    std::set<int32_t> widths;
    for (int32_t i = 0; i < 300; ++i) {
        g.export_image(images(), "zoom", nullptr, 9, 13);
        widths.insert(g.last_cut_width);
    }
    EXPECT_EQ(widths, (std::set<int32_t>{144, 194, 244}));
    g.settings().zoom = 1;
    ASSERT_TRUE(g.export_image(images(), "tall", nullptr, 90, 600));
    IMAGE tall;
    ASSERT_TRUE(tall.load_image_file(images(), "tall.png"));
    EXPECT_EQ(tall.get_height(), 600);
    // No name, no picture.
    EXPECT_FALSE(g.export_image(images(), "", nullptr, 90, 135));
}

// With the debug images on, an export leaves each stage of its picture in the faces folder: the whole surface,
// the cut-out as read (bottom row first) and, on a background, the face before and after scaling and the
// picture laid on the background.
TEST_F(FACE_EXPORT, DebugImagesShowEachStage) {
    FACE_SETTINGS settings;
    settings.debug = true;
    start(settings);
    make_world();
    MYFACEGEN& g = *myfacegen;
    g.settings().zoom = 0;
    g.debug_tag = 7;
    g.surface.clear();
    set_pixel(g.surface, 108, 10, 255, 0, 0, 255);  // the cut-out's top left corner
    IMAGE background;
    background.set_size(90, 135);
    background.clear(0xFF204060u, true);
    struct CASE {
        const IMAGE* background;
        std::vector<std::string> stages;
    };
    const CASE cases[] = {{nullptr, {"1", "2"}}, {&background, {"1", "2", "3", "4", "5"}}};
    namespace fs = std::filesystem;
    const std::string faces = temp.file("custom/faces/");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.stages.size());
        for (int32_t n = 1; n <= 5; ++n) fs::remove(faces + "debug_7_rendering_device" + std::to_string(n) + ".png");
        ASSERT_TRUE(g.export_image(images(), "debugged", c.background, 90, 135));
        std::vector<std::string> written;
        for (int32_t n = 1; n <= 5; ++n)
            if (fs::exists(faces + "debug_7_rendering_device" + std::to_string(n) + ".png")) written.push_back(std::to_string(n));
        EXPECT_EQ(written, c.stages);
    }
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(faces.c_str()));
    IMAGE whole, as_read, cut, laid;
    ASSERT_TRUE(whole.load_image_file(folder, "debug_7_rendering_device1.png"));
    EXPECT_EQ(whole.get_width(), FACE_SURFACE_WIDTH);
    EXPECT_EQ(whole.get_height(), FACE_SURFACE_HEIGHT);
    ASSERT_TRUE(as_read.load_image_file(folder, "debug_7_rendering_device2.png"));
    ASSERT_EQ(as_read.get_width(), 144);
    ASSERT_EQ(as_read.get_height(), 216);
    EXPECT_EQ(as_read.row(215)[0], 0xFFFF0000u);  // the top row comes last
    ASSERT_TRUE(cut.load_image_file(folder, "debug_7_rendering_device3.png"));
    EXPECT_EQ(cut.get_width(), 144);
    EXPECT_EQ(cut.row(0)[0], 0xFFFF0000u);
    ASSERT_TRUE(laid.load_image_file(folder, "debug_7_rendering_device5.png"));
    EXPECT_EQ(laid.get_width(), 90);
    EXPECT_EQ(laid.row(100)[45], 0xFF204060u);
}

TEST_F(FACE_EXPORT, AnEmptyFileNameWritesNothingAndKeepsTheStatus) {
    start();
    make_world();
    PLAYER& player = add_player();
    player.picture_state_known = 3;
    EXPECT_EQ(make_photo(player, 4, 0, -1, -1, nullptr, "", 90, 135, false), "");
    EXPECT_EQ(player.picture_state_known, 3);
    // A name ending ".JPG" writes and answers the same name with ".png".
    EXPECT_EQ(make_photo(player, 4, 0, -1, -1, nullptr, "Shot.JPG", 90, 135, false), "Shot.png");
    EXPECT_TRUE(images().file_exists("Shot.png"));
}

}  // namespace
