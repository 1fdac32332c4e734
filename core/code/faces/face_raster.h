// The software renderer of faces: a 360 x 540 colour surface with a depth buffer, a perspective frustum,
// one directional light along the line of sight, smooth shading, back faces culled, depth test
// less-or-equal, perspective-correct texture coordinates with trilinear filtering over a mip chain,
// repeat wrap, modulate, and source-alpha blending.
#pragma once

#include <cstdint>
#include <vector>

#include "faces/face_model.h"
#include "faces/face_texture.h"

constexpr int32_t FACE_SURFACE_WIDTH = 360;
constexpr int32_t FACE_SURFACE_HEIGHT = 540;

// The colour surface (R, G, B, A bytes, top row first) and its depth buffer.
struct FACE_SURFACE {
    std::vector<uint8_t> colour;
    std::vector<float> depth;

    FACE_SURFACE();
    // Transparent black, depth 1.
    void clear();
    const uint8_t* pixel(int32_t x, int32_t y) const {
        return colour.data() + (static_cast<size_t>(y) * FACE_SURFACE_WIDTH + x) * 4u;
    }
};

// What the frame is seen through: the centre of the models, their size, the zoom, the rotation
// (pitch x yaw) and the planes.
struct FACE_SCENE {
    FACE_VEC3 centre;
    float size = 1.0f;
    float zoom = 0.55f;
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float near_factor = 3.0f;
    float far_factor = 5.5f;
};

// Centre 0.46 x (min + max) and the largest extent of all the vertices; rotation pitch x yaw.
void prepare_scene(FACE_SCENE& scene, const std::vector<const std::vector<FACE_VEC3>*>& vertex_sets, float yaw,
                   float pitch, float zoom, float near_factor, float far_factor);

// One model to draw: its (morphed) vertices and normals, the mesh's faces and texture coordinates, and its
// mip chain (none: untextured, in 0.7 grey).
struct FACE_DRAW {
    const FACE_MESH* mesh = nullptr;
    const std::vector<FACE_VEC3>* vertices = nullptr;
    const std::vector<FACE_VEC3>* normals = nullptr;
    const std::vector<FACE_TEXTURE>* mip_chain = nullptr;
};

void draw_face_model(FACE_SURFACE& surface, const FACE_SCENE& scene, const FACE_DRAW& model);
