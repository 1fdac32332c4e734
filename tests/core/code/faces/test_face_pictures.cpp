// Face pictures made from the shipped content: start-up, rendering and export, face creation.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "face_world.h"
#include "faces/face_model.h"
#include "model/person/face_parameters.h"
#include "model/person/face_styles.h"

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

}  // namespace
