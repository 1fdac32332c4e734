// Face pictures made from the shipped content: start-up, rendering and export, face creation.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "face_world.h"
#include "faces/face_model.h"
#include "model/person/face_parameters.h"
#include "model/person/face_styles.h"
#include "mytools/ui_services.h"

namespace {

using face_world::FACE_WORLD;

std::vector<char> file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Width and height of a PNG read through libpng; 0 when it does not read.
std::pair<uint32_t, uint32_t> png_size(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {0, 0};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    return ok ? std::pair{image.width, image.height} : std::pair{0u, 0u};
}

using FACE_PICTURES = FACE_WORLD;

TEST_F(FACE_PICTURES, MakePhotoWritesTheRenderedFaceAndRepeatsWithTheSameSeed) {
    start();
    make_world();
    PLAYER* player = nullptr;
    for (int32_t i = 0; i < 12; ++i) player = &add_player();
    ASSERT_EQ(player->id, 12);
    const std::string name = make_photo(*player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false);
    EXPECT_EQ(name, "player_12.png");
    const std::string path = image_path("player_12.png");
    EXPECT_EQ(png_size(path), (std::pair{90u, 135u}));
    EXPECT_EQ(player->picture_state_known, 2);
    EXPECT_EQ(player->stat_flags, 1);
    ASSERT_NE(player->face, nullptr);
    EXPECT_FALSE(player->face->parameters.empty());
    // The face is not the default photo: many colours.
    IMAGE picture;
    ASSERT_TRUE(picture.load_image_file(images(), "player_12.png"));
    std::set<uint32_t> colours;
    for (int32_t y = 0; y < 135; ++y)
        for (int32_t x = 0; x < 90; ++x) colours.insert(picture.row(y)[x]);
    EXPECT_GT(colours.size(), 200u);
    // The same stored face with the generator seeded alike gives the same file.
    face_random_source().seed(99);
    make_photo(*player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false);
    const std::vector<char> second = file_bytes(path);
    face_random_source().seed(99);
    make_photo(*player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false);
    EXPECT_EQ(file_bytes(path), second);
}

// A picture made on its own shows "Creating Picture..." with the person's name (or, without a name, "Please
// wait..."), closed when it is done; inside a pass's progress dialog it opens none.
TEST_F(FACE_PICTURES, APictureOnItsOwnShowsItsProgressDialog) {
    start();
    make_world();
    PLAYER& named = add_player();
    named.set_first_name("Ada");
    named.set_last_name("Moss");
    PLAYER& unnamed = add_player();
    const std::string full = named.get_full_name(false).c_str();
    ASSERT_FALSE(full.empty());
    ASSERT_TRUE(std::string(unnamed.get_full_name(false).c_str()).empty());
    struct CASE {
        PLAYER* player;
        bool inside_a_pass;
        std::vector<std::string> dialogs;
    };
    const CASE cases[] = {
        {&named, false, {"Creating Picture...|" + full + "|0"}},
        {&unnamed, false, {"Please wait...|Creating Picture...|0"}},
        {&named, true, {"Pass|Drawing|3"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.dialogs.front());
        ui.dialogs.clear();
        ui.closed = 0;
        if (c.inside_a_pass) ui_services().show_progress_dialog("Pass", "Drawing", 3, true);
        EXPECT_FALSE(make_photo(*c.player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false).empty());
        EXPECT_EQ(ui.dialogs, c.dialogs);
        EXPECT_EQ(ui.closed, c.inside_a_pass ? 0 : 1);
        EXPECT_EQ(ui.dialog_open, c.inside_a_pass) << "the pass's dialog stays open";
        if (c.inside_a_pass) ui_services().close_progress_dialog();
    }
}

// "debugfacegen" writes the drawing's steps as pictures into the face folder: each morphable model's texture
// before and after its face, its mip levels, the hair and beard layers and the whole surface; without it
// nothing is written there.
TEST_F(FACE_PICTURES, DebugImagesAreWrittenOnlyWhenAskedFor) {
    namespace fs = std::filesystem;
    const auto debug_files = [&]() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp.file("custom/faces")))
            if (entry.path().filename().string().rfind("debug_", 0) == 0) names.insert(entry.path().filename().string());
        return names;
    };
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        for (const std::string& name : debug_files()) fs::remove(temp.file("custom/faces/" + name));
        FACE_SETTINGS settings;
        settings.debug = debug;
        start(settings);
        make_world();
        PLAYER& player = add_player();
        player.face = new PERSON_FACE(player.id, player.person_type);
        // A stored face with hair and a beard.
        ASSERT_FALSE(make_photo(player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false).empty());
        player.face->hair_style = 1;
        player.face->beard = 1;
        ASSERT_FALSE(make_photo(player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false).empty());
        const std::set<std::string> written = debug_files();
        if (!debug) {
            EXPECT_TRUE(written.empty());
            stop_face_pictures();
            continue;
        }
        for (const char* name : {"debug_0_0_a.png", "debug_0_0_b.png", "debug_0_0_m0.png", "debug_0_0_m9.png",
                                 "debug_0_1_a.png", "debug_0_1_b.png", "debug_0_hair.png", "debug_0_beard.png",
                                 "debug_0_rendering_device1.png"})
            EXPECT_TRUE(written.count(name) == 1) << name;
        IMAGE surface;
        ASSERT_TRUE(surface.load_image_file(test_support::folder_at(temp.file("custom/faces")),
                                            "debug_0_rendering_device1.png"));
        EXPECT_EQ(surface.get_width(), FACE_SURFACE_WIDTH);
        EXPECT_EQ(surface.get_height(), FACE_SURFACE_HEIGHT);
        stop_face_pictures();
    }
}

}  // namespace
