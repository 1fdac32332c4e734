// Hair and beard layers, and the caps and jerseys of the teams.
#include <gtest/gtest.h>

#include <filesystem>

#include "face_world.h"
#include "model/person/face_styles.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"

namespace {

using face_world::FACE_WORLD;

class FACE_LAYERS : public FACE_WORLD {
protected:
    // The content without its hair and beard pictures, and these instead (w x h, opaque colour).
    void with_layer_pictures(const std::vector<std::tuple<std::string, int32_t, int32_t, uint32_t>>& files) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(temp.file("custom/faces"))) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("hair_", 0) == 0 || name.rfind("beard_", 0) == 0) fs::remove(entry.path());
        }
        FOLDER faces;
        faces.set_absolute_path(temp.file("custom/faces").c_str());
        for (const auto& [name, w, h, colour] : files) {
            IMAGE picture;
            picture.set_size(w, h);
            picture.clear(colour, true);
            ASSERT_TRUE(picture.save_png(faces, name.c_str()));
        }
        start();
    }
    static uint32_t first_texel(const FACE_TEXTURE& texture) {
        const uint8_t* t = texture.texel(0, 0);
        return pack_color_argb(t[3], t[0], t[1], t[2]);
    }
};

TEST_F(FACE_LAYERS, HairAndBeardPicturesByStyleAndColour) {
    with_layer_pictures({{"hair_3_2_curly.png", 512, 512, 0xFF200000u},
                         {"hair_3_5_curly.png", 512, 512, 0xFF500000u},
                         {"hair_4_7_x.png", 512, 512, 0xFF000000u},
                         {"hair_x.png", 512, 512, 0xFF000000u},
                         {"hair_5_1.png", 512, 512, 0xFF000000u},
                         {"hair_6_1_small.png", 256, 256, 0xFF000000u},
                         {"beard_1_1_a.png", 460, 220, 0xFF111111u},
                         {"beard_2_1_b.png", 460, 220, 0xFF111111u},
                         {"beard_3_1_c.png", 460, 220, 0xFF111111u},
                         {"beard_4_1_d.png", 460, 220, 0xFF111111u}});
    const MYFACEGEN& g = *myfacegen;
    // Style 3 in all five colours: colour 5 its own picture, the others the colour-2 picture; style 6 too.
    for (int32_t colour = 1; colour <= 5; ++colour) {
        SCOPED_TRACE(colour);
        ASSERT_EQ(g.hair(colour).size(), 2u);
        EXPECT_EQ(g.hair(colour)[0].style, 3);
        EXPECT_EQ(g.hair(colour)[0].description, "curly");
        EXPECT_EQ(first_texel(g.hair(colour)[0].picture()), colour == 5 ? 0xFF500000u : 0xFF200000u);
        EXPECT_EQ(g.hair(colour)[1].style, 6);
    }
    EXPECT_EQ(gs_face_styles.hair_style_count, 2);
    // 30 % over four beards: 7 each.
    ASSERT_EQ(gs_face_styles.beards.size(), 4u);
    spread_beard_weights(30);
    for (const FACE_BEARD& beard : gs_face_styles.beards) EXPECT_EQ(beard.weight, 7);
    // A 256 x 256 hair picture is loaded but not painted; a 512 x 512 one is, on a 512 x 512 texture only.
    FACE_TEXTURE skin;
    skin.resize(512, 512);
    MYFACEGEN& painter = *myfacegen;
    painter.state.hair_colour = 2;
    painter.state.hair_style = 2;
    EXPECT_FALSE(painter.paint_hair_layer(skin));
    painter.state.hair_style = 1;
    EXPECT_TRUE(painter.paint_hair_layer(skin));
    EXPECT_EQ(skin.texel(100, 100)[0], 0x20);
    FACE_TEXTURE small;
    small.resize(256, 256);
    EXPECT_FALSE(painter.paint_hair_layer(small));
    painter.state.beard = 2;
    EXPECT_TRUE(painter.paint_beard_layer(skin));
    EXPECT_FALSE(painter.paint_beard_layer(small));
}

TEST_F(FACE_LAYERS, CapsAndJerseysInTheTeamsColoursWithTheirLogos) {
    start();
    make_world();
    auto* team = new TEAM();
    team->name = ZIRK_STRING("Harbor");
    team->nickname = ZIRK_STRING("Gulls");
    team->ballcaps_main_color = static_cast<int32_t>(0xFF00A000u);
    team->ballcaps_visor_color = static_cast<int32_t>(0xFF00A000u);
    team->jersey_main_color = static_cast<int32_t>(0xFFF0F0F0u);
    team->jersey_secondary_color = static_cast<int32_t>(0xFF101080u);
    team->jersey_pin_stripes_color = static_cast<int32_t>(0xFF101080u);
    team->logo.set_size(32, 32);
    team->logo.clear(0xFFFF0000u, true);
    database->add_team(team);
    MYFACEGEN& g = *myfacegen;
    // No cap file: the recoloured template with the team's logo, 64 x 64 at (76, 254).
    const FACE_TEXTURE* cap = g.cap_texture(team);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->texel(76 + 32, 254 + 32)[0], 255);
    EXPECT_EQ(cap->texel(76 + 32, 254 + 32)[1], 0);
    EXPECT_EQ(cap->texel(76 + 70, 254 + 32)[1], 0xA0);  // the crown in the cap colour
    EXPECT_EQ(cap->texel(76 + 70, 254 + 32)[0], 0);
    ASSERT_NE(team->uniform_cache, nullptr);  // kept with the team
    // A jersey logo of 280 x 100 is pasted 140 x 50 from column 280 and row 344.
    IMAGE logo;
    logo.set_size(280, 100);
    logo.clear(0xFF00FF00u, true);
    FOLDER& world_jerseys = *database->get_folder(LEAGUE_FOLDER_JERSEYS);
    ASSERT_TRUE(logo.save_png(world_jerseys, get_jersey_logo_file_name(*team, true).c_str()));
    // Jersey id 0 takes the first default jersey that decodes: the first is broken here.
    std::ofstream(temp.file("custom/jerseys/default_jersey_1_buttoned.png"), std::ios::binary) << "broken";
    ASSERT_TRUE(g.build_team_jersey_texture(*team, 0));
    EXPECT_EQ(team->default_jersey_id, 0);
    const FACE_TEXTURE* jersey = g.jersey_texture(team);
    ASSERT_NE(jersey, nullptr);
    EXPECT_EQ(jersey->texel(280, 344)[1], 255);
    EXPECT_EQ(jersey->texel(419, 393)[1], 255);
    EXPECT_NE(jersey->texel(279, 344)[1], 255);
    EXPECT_NE(jersey->texel(420, 344)[1], 255);
    EXPECT_NE(jersey->texel(300, 394)[1], 255);
    // The jersey is stored in the world's jerseys folder for later runs.
    EXPECT_TRUE(world_jerseys.file_exists(get_jersey_texture_file_name(*team).c_str()));
    // Without a team: the default blue cap and the black, white and blue body.
    const FACE_TEXTURE* body = g.jersey_texture(nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->texel(300, 400)[0], 255);  // the shirt white
}

}  // namespace
