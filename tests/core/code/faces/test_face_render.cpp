// The face model's data and its software renderer, alone.
#include <gtest/gtest.h>

#include <cmath>

#include "faces/face_model.h"
#include "faces/face_raster.h"
#include "faces/face_texture.h"

namespace {

// A unit cube around the origin, faces counter-clockwise seen from outside, as quads.
FACE_MESH unit_cube() {
    FACE_MESH mesh;
    for (int32_t i = 0; i < 8; ++i)
        mesh.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    const int32_t quads[] = {4, 5, 7, 6,   // front z+
                             0, 2, 3, 1,   // back z-
                             1, 3, 7, 5,   // right x+
                             0, 4, 6, 2,   // left x-
                             2, 6, 7, 3,   // top y+
                             0, 1, 5, 4};  // bottom y-
    mesh.quads.assign(std::begin(quads), std::end(quads));
    return mesh;
}

}  // namespace

TEST(FaceTexture, MipChainOfA512TextureHasTenLevelsDownToOnePixel) {
    FACE_TEXTURE texture;
    texture.resize(512, 512);
    for (int32_t y = 0; y < 512; ++y)
        for (int32_t x = 0; x < 512; ++x) texture.texel(x, y)[0] = ((x + y) & 1) ? 255 : 0;
    std::vector<FACE_TEXTURE> chain;
    build_mip_chain(texture, chain);
    ASSERT_EQ(chain.size(), 10u);
    EXPECT_EQ(chain.back().width, 1);
    EXPECT_EQ(chain.back().height, 1);
    EXPECT_EQ(chain[1].width, 256);
    // The checker averages to half grey already at the second level.
    EXPECT_EQ(chain[1].texel(3, 7)[0], 127);
}

TEST(FaceTexture, FlippedCopyReversesRows) {
    FACE_TEXTURE texture;
    texture.resize(2, 3);
    texture.texel(1, 0)[2] = 9;
    FACE_TEXTURE flipped;
    copy_face_texture_flipped(flipped, texture);
    EXPECT_EQ(flipped.texel(1, 2)[2], 9);
    EXPECT_EQ(flipped.texel(1, 0)[2], 0);
}

TEST(FaceData, RoundTripByteOrderAndBrokenBlocks) {
    FACE_COORDINATES face;
    face.shape_count = 2;
    face.values = {1.5f, -2.0f, 0.25f};
    std::vector<uint8_t> bytes;
    write_face_data(face, bytes);
    FACE_COORDINATES read;
    ASSERT_EQ(read_face_data(bytes.data(), bytes.size(), false, read), FACE_READ_OK);
    EXPECT_EQ(read.values, face.values);
    EXPECT_EQ(read.shape_count, 2);
    // Read with the other byte order: the version tells, so the caller tries again.
    EXPECT_EQ(read_face_data(bytes.data(), bytes.size(), true, read), FACE_READ_WRONG_ORDER);
    // Counts beyond the bytes, and a block of another form.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 14);
    EXPECT_EQ(read_face_data(cut.data(), cut.size(), false, read), FACE_READ_FAILED);
    const uint8_t other[] = {'X', 'Y', 'Z', 'W', 1, 0, 0, 0};
    EXPECT_EQ(read_face_data(other, sizeof other, false, read), FACE_READ_FAILED);
}

TEST(FaceRender, UnitCubeUnderTheFixedLightShowsItsShadesAndDepthOrder) {
    const FACE_MESH cube = unit_cube();
    std::vector<FACE_VEC3> normals;
    compute_mesh_normals(cube, cube.vertices, normals);
    FACE_SCENE scene;
    // The bounding box is centred, so the centre is the origin; no turn. The near plane at 2 sizes keeps
    // the front face (at 2.8 sizes from the eye) inside the frustum.
    prepare_scene(scene, {&cube.vertices}, 0.0f, 0.0f, 0.55f, 2.0f, 5.5f);
    EXPECT_FLOAT_EQ(scene.size, 1.0f);
    FACE_SURFACE surface;
    FACE_DRAW draw{&cube, &cube.vertices, &normals, nullptr};
    draw_face_model(surface, scene, draw);
    // Outside the cube: transparent black.
    EXPECT_EQ(surface.pixel(2, 2)[3], 0);
    EXPECT_EQ(surface.pixel(2, 2)[0], 0);
    // The middle sees the front face; its corner normals point (1,1,1)/sqrt 3 and the like, so the light
    // there is 0.4 + 0.6 / sqrt 3 on the 0.7 grey of an untextured model.
    const uint8_t* middle = surface.pixel(180, 270);
    const float expected = 0.7f * (0.4f + 0.6f / std::sqrt(3.0f)) * 255.0f;
    EXPECT_NEAR(middle[0], expected, 2.0);
    EXPECT_EQ(middle[0], middle[1]);
    EXPECT_EQ(middle[3], 255);
    const float front_depth = surface.depth[270 * FACE_SURFACE_WIDTH + 180];

    // A second, smaller cube behind the first is hidden where they overlap; one in front shows.
    FACE_MESH behind = unit_cube();
    for (FACE_VEC3& p : behind.vertices) p = {p.x * 0.5f, p.y * 0.5f, p.z * 0.5f - 0.9f};
    std::vector<FACE_VEC3> behind_normals;
    compute_mesh_normals(behind, behind.vertices, behind_normals);
    FACE_SURFACE copy = surface;
    draw_face_model(surface, scene, {&behind, &behind.vertices, &behind_normals, nullptr});
    EXPECT_EQ(surface.colour, copy.colour);
    FACE_MESH front = behind;
    for (FACE_VEC3& p : front.vertices) p.z += 1.9f;
    draw_face_model(surface, scene, {&front, &front.vertices, &behind_normals, nullptr});
    EXPECT_LT(surface.depth[270 * FACE_SURFACE_WIDTH + 180], front_depth);
}

TEST(FaceRender, TexturedQuadTakesTheTextureWithTheLightAndBackFacesAreCulled) {
    FACE_MESH quad;
    quad.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad.uvs = {0, 0, 1, 0, 1, 1, 0, 1};
    quad.quads = {0, 1, 2, 3};
    std::vector<FACE_VEC3> normals;
    compute_mesh_normals(quad, quad.vertices, normals);
    FACE_TEXTURE texture;
    texture.resize(4, 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            uint8_t* t = texture.texel(x, y);
            t[0] = y < 2 ? 200 : 0;  // the upper half red (v above 0.5)
            t[2] = y < 2 ? 0 : 200;
            t[3] = 255;
        }
    std::vector<FACE_TEXTURE> chain;
    build_mip_chain(texture, chain);
    FACE_SCENE scene;
    prepare_scene(scene, {&quad.vertices}, 0.0f, 0.0f, 0.55f, 3.0f, 5.5f);
    FACE_SURFACE surface;
    draw_face_model(surface, scene, {&quad, &quad.vertices, &normals, &chain});
    // Full light (0.4 + 0.6) on white material: the texel itself.
    EXPECT_NEAR(surface.pixel(180, 200)[0], 200, 2);
    EXPECT_NEAR(surface.pixel(180, 340)[2], 200, 2);
    // Turned half round, the quad shows its back and is culled.
    FACE_SURFACE back;
    prepare_scene(scene, {&quad.vertices}, 3.14159f, 0.0f, 0.55f, 3.0f, 5.5f);
    draw_face_model(back, scene, {&quad, &quad.vertices, &normals, &chain});
    FACE_SURFACE empty;
    EXPECT_EQ(back.colour, empty.colour);
}
