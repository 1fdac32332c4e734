// The software renderer of faces.
#include "faces/face_raster.h"

#include <algorithm>
#include <cmath>

namespace {

// Projects indexed triangles and quads through a perspective frustum and fills them pixel by
// pixel. prepare_scene comes first: it derives one centre, size and rotation from the vertex sets
// of the frame. draw_face_model then turns each face's vertices into CORNER values and passes them
// to draw_triangle, which tests depth, samples the mip chain and blends into the surface. Models
// drawn to the same surface share its depth buffer, so their order matters wherever textures are
// transparent. FACE_SURFACE::clear starts a new frame.
constexpr float AMBIENT = 0.4f;
constexpr float DIFFUSE = 0.6f;

// A corner after the transformation: screen position, depth, 1/w and what is interpolated.
struct CORNER {
    // Values divided by w change linearly across the screen, so they can be mixed with screen
    // weights and then divided by the mixed inv_w. z already contains its perspective division and
    // is mixed as it is.
    float sx = 0, sy = 0, z = 0, inv_w = 0;
    float u = 0, v = 0;  // divided by w
    float light = 0;     // divided by w
};

// The texel of one level at (u, v) with bilinear filtering and repeat wrap; v = 0 is the bottom row.
void sample_level(const FACE_TEXTURE& level, float u, float v, float out[4]) {
    // Texel centres lie at half positions: with width 4, u = 0.125 gives fx = 0, exactly texel 0.
    const float fx = u * level.width - 0.5f;
    // v is turned over because row 0 is the top. With height 4, v = 1 gives fy = -0.5, which mixes
    // rows -1 and 0 half and half; the wrap turns row -1 into row 3.
    const float fy = (1.0f - v) * level.height - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float ax = fx - x0f, ay = fy - y0f;
    // Repeat wrap; the textures' sides are powers of two, where a mask does it.
    auto wrap = [](int32_t i, int32_t n) { return (n & (n - 1)) == 0 ? (i & (n - 1)) : ((i % n) + n) % n; };
    // The floor comes before the cast, since a cast alone would round -0.5 to 0. Index -1 wraps to
    // 3 for a side of 4 by the mask, and to 5 for a side of 6 by the remainder.
    const int32_t x0 = wrap(static_cast<int32_t>(x0f), level.width), x1 = wrap(static_cast<int32_t>(x0f) + 1, level.width);
    const int32_t y0 = wrap(static_cast<int32_t>(y0f), level.height), y1 = wrap(static_cast<int32_t>(y0f) + 1, level.height);
    const uint8_t* a = level.texel(x0, y0);
    const uint8_t* b = level.texel(x1, y0);
    const uint8_t* c = level.texel(x0, y1);
    const uint8_t* d = level.texel(x1, y1);
    for (int32_t k = 0; k < 4; ++k) {
        const float top = a[k] + (b[k] - a[k]) * ax;
        const float bottom = c[k] + (d[k] - c[k]) * ax;
        out[k] = (top + (bottom - top) * ay) / 255.0f;
    }
}

// Trilinear: the two levels around the level of detail, mixed.
void sample_chain(const std::vector<FACE_TEXTURE>& chain, float u, float v, float lod, float out[4]) {
    // The chain must not be empty here, or size() - 1 would wrap round; draw_triangle checks this
    // before calling.
    const float top = static_cast<float>(chain.size() - 1);
    lod = std::max(0.0f, std::min(lod, top));
    // A level of detail of 2.25 takes level 2 and mixes in a quarter of level 3. At the last level
    // t is 0 and one sample is enough.
    const auto l0 = static_cast<size_t>(lod);
    const size_t l1 = std::min(l0 + 1, chain.size() - 1);
    const float t = lod - static_cast<float>(l0);
    sample_level(chain[l0], u, v, out);
    if (t > 0.0f && l1 != l0) {
        float next[4];
        sample_level(chain[l1], u, v, next);
        for (int32_t k = 0; k < 4; ++k) out[k] += (next[k] - out[k]) * t;
    }
}

// Fills one triangle from projected corners. A pixel is coloured when its centre lies inside and
// its depth passes; a null or empty chain leaves the plain material colour.
void draw_triangle(FACE_SURFACE& surface, const CORNER& a, const CORNER& b, const CORNER& c,
                   const std::vector<FACE_TEXTURE>* chain, bool textured) {
    // Counter-clockwise on the screen (y up) faces the viewer; the surface's rows run downwards.
    const float area = (b.sx - a.sx) * (c.sy - a.sy) - (c.sx - a.sx) * (b.sy - a.sy);
    if (area >= 0.0f) return;  // back face (or edge-on): y runs down, so front faces have a negative area
    // The bounding box is cut to the surface, so triangles reaching past the sides need no
    // clipping and every pixel index stays in range.
    const int32_t min_x = std::max(0, static_cast<int32_t>(std::floor(std::min({a.sx, b.sx, c.sx}))));
    const int32_t max_x = std::min(FACE_SURFACE_WIDTH - 1, static_cast<int32_t>(std::ceil(std::max({a.sx, b.sx, c.sx}))));
    const int32_t min_y = std::max(0, static_cast<int32_t>(std::floor(std::min({a.sy, b.sy, c.sy}))));
    const int32_t max_y = std::min(FACE_SURFACE_HEIGHT - 1, static_cast<int32_t>(std::ceil(std::max({a.sy, b.sy, c.sy}))));
    if (min_x > max_x || min_y > max_y) return;
    // The area is negative here, and so are the edge products for points inside, so the weights
    // come out positive. For corners (0,0), (0,2), (2,0) the area is -4 and the point (0.5,0.5)
    // gets 0.5, 0.25 and 0.25.
    const float inv_area = 1.0f / area;
    const float material = textured ? 1.0f : 0.7f;
    // The level of detail of the whole triangle: texels of the largest level per pixel, from the areas the
    // triangle covers in the texture and on the screen.
    float lod = 0.0f;
    if (chain != nullptr && !chain->empty()) {
        const FACE_TEXTURE& base = chain->front();
        // Dividing by inv_w gives back the real texture coordinates, which the area in texels
        // needs.
        const float ua = a.u / a.inv_w, va = a.v / a.inv_w, ub = b.u / b.inv_w, vb = b.v / b.inv_w;
        const float uc = c.u / c.inv_w, vc = c.v / c.inv_w;
        const float texels = std::fabs((ub - ua) * (vc - va) - (uc - ua) * (vb - va)) *
                             static_cast<float>(base.width) * static_cast<float>(base.height);
        // Both areas are twice the triangle's true one, so the factor cancels out.
        const float rho2 = texels / std::fabs(area);
        // The ratio is one of areas, so half its logarithm gives the level: 16 texels per pixel
        // means 4 along each side, hence level 2. A magnified texture stays at level 0.
        lod = rho2 > 1.0f ? 0.5f * std::log2(rho2) : 0.0f;
    }
    // Barycentric weights of a point and the perspective-correct values there.
    auto weights = [&](float px, float py, float w[3]) {
        w[0] = ((b.sx - px) * (c.sy - py) - (c.sx - px) * (b.sy - py)) * inv_area;
        w[1] = ((c.sx - px) * (a.sy - py) - (a.sx - px) * (c.sy - py)) * inv_area;
        w[2] = 1.0f - w[0] - w[1];
    };
    auto uv_at = [&](const float w[3], float& u, float& v) {
        const float iw = w[0] * a.inv_w + w[1] * b.inv_w + w[2] * c.inv_w;
        u = (w[0] * a.u + w[1] * b.u + w[2] * c.u) / iw;
        v = (w[0] * a.v + w[1] * b.v + w[2] * c.v) / iw;
    };
    for (int32_t y = min_y; y <= max_y; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int32_t x = min_x; x <= max_x; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            float w[3];
            weights(px, py, w);
            // A weight of 0 counts as inside, so a pixel centre exactly on an edge is still
            // filled.
            if (w[0] < 0.0f || w[1] < 0.0f || w[2] < 0.0f) continue;
            const float z = w[0] * a.z + w[1] * b.z + w[2] * c.z;
            const size_t at = static_cast<size_t>(y) * FACE_SURFACE_WIDTH + static_cast<size_t>(x);
            // Outside the near and far planes, or behind what is drawn (less-or-equal passes).
            if (z < 0.0f || z > 1.0f || z > surface.depth[at]) continue;
            const float iw = w[0] * a.inv_w + w[1] * b.inv_w + w[2] * c.inv_w;
            const float light = std::min(1.0f, (w[0] * a.light + w[1] * b.light + w[2] * c.light) / iw);
            float rgba[4] = {material, material, material, 1.0f};
            if (chain != nullptr && !chain->empty()) {
                float u = 0, v = 0;
                uv_at(w, u, v);
                float texel[4];
                sample_chain(*chain, u, v, lod, texel);
                for (int32_t k = 0; k < 4; ++k) rgba[k] *= texel[k];
            }
            // Alpha comes from the texture alone; light darkens the colour channels but does not
            // make a pixel more transparent.
            const float alpha = rgba[3];
            uint8_t* out = surface.colour.data() + at * 4u;
            for (int32_t k = 0; k < 3; ++k) {
                const float source = std::min(1.0f, rgba[k] * light) * 255.0f;
                out[k] = static_cast<uint8_t>(source * alpha + out[k] * (1.0f - alpha) + 0.5f);
            }
            // The source's alpha is weighted by itself like the colours: 0.5 over an empty pixel
            // stores 64, not 128. The limit of 255 is applied before the rounding half, so the
            // cast cannot overflow a byte.
            out[3] = static_cast<uint8_t>(std::min(255.0f, alpha * 255.0f * alpha + out[3] * (1.0f - alpha)) + 0.5f);
            // Depth is written whatever the alpha, even 0. Something farther away that is drawn
            // later stays hidden behind a transparent pixel, so what should show through must be
            // drawn first.
            surface.depth[at] = z;
        }
    }
}

}  // namespace

FACE_SURFACE::FACE_SURFACE() { clear(); }

// assign also gives the buffers their size, which is why the constructor calls this. Depth 1 is
// the far plane, so the first fragment within the planes passes.
void FACE_SURFACE::clear() {
    colour.assign(static_cast<size_t>(FACE_SURFACE_WIDTH) * FACE_SURFACE_HEIGHT * 4u, 0);
    depth.assign(static_cast<size_t>(FACE_SURFACE_WIDTH) * FACE_SURFACE_HEIGHT, 1.0f);
}

// The bounding box covers all the sets together, so models drawn with this scene keep their
// positions relative to each other. Null sets are skipped.
void prepare_scene(FACE_SCENE& scene, const std::vector<const std::vector<FACE_VEC3>*>& vertex_sets, float yaw,
                   float pitch, float zoom, float near_factor, float far_factor) {
    bool first = true;
    FACE_VEC3 low, high;
    for (const auto* set : vertex_sets) {
        if (set == nullptr) continue;
        for (const FACE_VEC3& p : *set) {
            if (first) {
                low = high = p;
                first = false;
            }
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    // With 0.46 instead of one half, the centre is the box's middle drawn towards the origin: for
    // x from -1 to 3 it is 0.92, not 1.
    scene.centre = {0.46f * (low.x + high.x), 0.46f * (low.y + high.y), 0.46f * (low.z + high.z)};
    scene.size = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    scene.zoom = zoom;
    scene.near_factor = near_factor;
    scene.far_factor = far_factor;
    const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    const float yaw_m[9] = {cy, 0, sy, 0, 1, 0, -sy, 0, cy};
    const float pitch_m[9] = {1, 0, 0, 0, cp, -sp, 0, sp, cp};
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            float sum = 0;
            // The matrices are row by row and the yaw stands on the right, so a vertex is turned
            // about the y axis first and tilted afterwards.
            for (int32_t k = 0; k < 3; ++k) sum += pitch_m[r * 3 + k] * yaw_m[k * 3 + c];
            scene.rotation[r * 3 + c] = sum;
        }
}

// Needs a scene from prepare_scene. A size of 0 would make the frustum's divisors 0, so nothing is
// drawn then.
void draw_face_model(FACE_SURFACE& surface, const FACE_SCENE& scene, const FACE_DRAW& model) {
    if (model.mesh == nullptr || model.vertices == nullptr || scene.size <= 0.0f) return;
    const FACE_MESH& mesh = *model.mesh;
    const std::vector<FACE_VEC3>& vertices = *model.vertices;
    const float* m = scene.rotation;
    // The 360 x 540 surface: aspect factors 1 and 1.5.
    const float aspect_x = 1.0f, aspect_y = static_cast<float>(FACE_SURFACE_HEIGHT) / FACE_SURFACE_WIDTH;
    // Half the width of the window on the near plane. A smaller zoom narrows the window and so
    // enlarges the face.
    const float half = 0.56f * scene.zoom * scene.size;
    const float near_plane = scene.near_factor * scene.size, far_plane = scene.far_factor * scene.size;
    // The eye stands 3.3 sizes from the centre. With a near factor of 3, whatever comes more than
    // 0.3 sizes towards the eye is cut off.
    const float distance = 3.3f * scene.size;
    const bool vertex_uvs = mesh.has_vertex_uvs(), face_uvs = mesh.has_face_uvs();
    const std::vector<FACE_TEXTURE>* chain = (vertex_uvs || face_uvs) ? model.mip_chain : nullptr;
    const bool textured = chain != nullptr && !chain->empty();
    auto corner = [&](int32_t vertex, int32_t uv_index, CORNER& out) -> bool {
        const FACE_VEC3 p{vertices[vertex].x - scene.centre.x, vertices[vertex].y - scene.centre.y,
                          vertices[vertex].z - scene.centre.z};
        const float ex = m[0] * p.x + m[1] * p.y + m[2] * p.z;
        const float ey = m[3] * p.x + m[4] * p.y + m[5] * p.z;
        const float ez = m[6] * p.x + m[7] * p.y + m[8] * p.z - distance;
        const float w = -ez;
        // There is no clipping at the near plane: a corner this close drops its whole face. Faces
        // between half the near distance and the plane itself lose their pixels in draw_triangle's
        // depth test.
        if (w <= near_plane * 0.5f) return false;
        const float nx = (near_plane * ex / w) / (half * aspect_x);
        const float ny = (near_plane * ey / w) / (half * aspect_y);
        // The depth of the frustum, 0 at the near plane and 1 at the far one.
        const float depth = (far_plane + near_plane) / (far_plane - near_plane) -
                            2.0f * far_plane * near_plane / ((far_plane - near_plane) * w);
        out.sx = (nx + 1.0f) * 0.5f * FACE_SURFACE_WIDTH;
        out.sy = (1.0f - ny) * 0.5f * FACE_SURFACE_HEIGHT;
        // With size 1 and planes at 3 and 5.5, the centre at w = 3.3 has depth -0.6, stored as
        // 0.2.
        out.z = (depth + 1.0f) * 0.5f;
        out.inv_w = 1.0f / w;
        float light = AMBIENT;
        // A vertex without a normal gets the ambient light alone.
        if (model.normals != nullptr && static_cast<size_t>(vertex) < model.normals->size()) {
            const FACE_VEC3& n = (*model.normals)[static_cast<size_t>(vertex)];
            const float nz = m[6] * n.x + m[7] * n.y + m[8] * n.z;  // the light lies along +z of the eye
            light += DIFFUSE * std::max(0.0f, nz);
        }
        out.light = light * out.inv_w;
        float u = 0, v = 0;
        // An index of -1 or past the end takes the texture coordinates (0, 0).
        if (uv_index >= 0 && static_cast<size_t>(uv_index) * 2 + 1 < mesh.uvs.size()) {
            u = mesh.uvs[static_cast<size_t>(uv_index) * 2];
            v = mesh.uvs[static_cast<size_t>(uv_index) * 2 + 1];
        }
        out.u = u * out.inv_w;
        out.v = v * out.inv_w;
        return true;
    };
    const auto count = static_cast<int32_t>(vertices.size());
    // One bad vertex index or one corner too close to the eye leaves out the whole face.
    // Coordinates per vertex win over those per face; uv_indices may be null unless the latter are
    // used.
    auto face = [&](const int32_t* indices, const int32_t* uv_indices, int32_t corners) {
        CORNER c[4];
        for (int32_t k = 0; k < corners; ++k) {
            if (indices[k] < 0 || indices[k] >= count) return;
            const int32_t uv = vertex_uvs ? indices[k] : (face_uvs ? uv_indices[k] : -1);
            if (!corner(indices[k], uv, c[k])) return;
        }
        draw_triangle(surface, c[0], c[1], c[2], textured ? chain : nullptr, textured);
        // The quad is split along the diagonal from corner 0 to corner 2, which keeps the winding
        // of both halves and thus the back-face test.
        if (corners == 4) draw_triangle(surface, c[0], c[2], c[3], textured ? chain : nullptr, textured);
    };
    // The texture indices run parallel to the vertex indices, so the same offset serves both. An
    // incomplete group at the end is ignored.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        face(&mesh.triangles[t], face_uvs ? &mesh.triangle_uvs[t] : nullptr, 3);
    for (size_t q = 0; q + 3 < mesh.quads.size(); q += 4)
        face(&mesh.quads[q], face_uvs ? &mesh.quad_uvs[q] : nullptr, 4);
}
