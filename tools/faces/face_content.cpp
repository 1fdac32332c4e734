// The face content, drawn from plain shapes and smooth fields. Every number here is ours.
#include "face_content.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "faces/face_model.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

constexpr float PI = 3.14159265f;
constexpr int32_t SHAPE_COUNT = 22;
constexpr int32_t TEXTURE_COUNT = 8;
constexpr int32_t MORPH_COUNT = 14;  // 0..5 expressions, 13 the ears

// A repeatable value noise in 0..1.
float hash_noise(int32_t x, int32_t y, int32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

float smooth_noise(float x, float y, int32_t seed) {
    const int32_t x0 = static_cast<int32_t>(std::floor(x)), y0 = static_cast<int32_t>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = hash_noise(x0, y0, seed), b = hash_noise(x0 + 1, y0, seed);
    const float c = hash_noise(x0, y0 + 1, seed), d = hash_noise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

uint32_t argb(int32_t a, int32_t r, int32_t g, int32_t b) {
    auto c = [](int32_t v) { return static_cast<uint32_t>(std::max(0, std::min(255, v))); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// A picture filled by a function of (x, y).
void paint(IMAGE& image, int32_t w, int32_t h, const std::function<uint32_t(int32_t, int32_t)>& colour) {
    image.set_size(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) image.row(y)[x] = colour(x, y);
}

// A latitude-longitude shell: rows from the top pole (t = 0) down, columns round from the front (+z) with
// the seam column doubled at the back so that each vertex has one texture coordinate.
struct SHELL {
    int32_t rows = 0, columns = 0;
};

SHELL add_shell(FACE_MESH& mesh, int32_t rows, int32_t columns, float t_from, float t_to, float u_shift,
                float v_from, float v_to, const std::function<FACE_VEC3(float t, float phi)>& point) {
    const auto base = static_cast<int32_t>(mesh.vertices.size());
    for (int32_t i = 0; i <= rows; ++i) {
        const float t = t_from + (t_to - t_from) * static_cast<float>(i) / static_cast<float>(rows);
        for (int32_t j = 0; j <= columns; ++j) {
            const float phi = 2.0f * PI * static_cast<float>(j) / static_cast<float>(columns) - PI;
            mesh.vertices.push_back(point(t, phi));
            mesh.uvs.push_back(static_cast<float>(j) / static_cast<float>(columns) + u_shift);
            mesh.uvs.push_back(v_from + (v_to - v_from) * static_cast<float>(i) / static_cast<float>(rows));
        }
    }
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t j = 0; j < columns; ++j) {
            const int32_t a = base + i * (columns + 1) + j, b = a + 1, c = a + columns + 1, d = c + 1;
            // Counter-clockwise seen from outside: down the row, then along it.
            mesh.quads.insert(mesh.quads.end(), {a, c, d, b});
        }
    return {rows, columns};
}

// The head: an egg-shaped shell, front +z, the chin at t = 1.
FACE_VEC3 head_point(float t, float phi) {
    const float lat = t * PI;
    float radius = std::sin(lat);
    if (t > 0.55f) radius *= 1.0f - 0.35f * (t - 0.55f) / 0.45f;  // the jaw narrows
    const float front = std::max(0.0f, std::cos(phi));
    float x = 0.080f * radius * std::sin(phi);
    float z = 0.090f * radius * std::cos(phi);
    const float y = 0.115f * std::cos(lat) + 0.01f;
    // The nose: forward around the middle of the front.
    const float nose = std::exp(-std::pow((t - 0.58f) / 0.07f, 2.0f)) * std::pow(front, 40.0f);
    z += 0.018f * nose;
    return {x, y, z};
}

void shape_fields(const FACE_VEC3& p, float t, float phi, std::vector<FACE_VEC3>& out) {
    // Each shape coordinate is a smooth change of the head; the last (21) follows the body mass.
    out.assign(SHAPE_COUNT, FACE_VEC3{});
    const float front = std::max(0.0f, std::cos(phi));
    const float lower = std::max(0.0f, t - 0.5f) * 2.0f;
    const float upper = std::max(0.0f, 0.5f - t) * 2.0f;
    out[0] = {0.10f * p.x, 0, 0};                           // width
    out[1] = {0, 0.08f * (p.y - 0.01f), 0};                 // height
    out[2] = {0, 0, 0.10f * p.z * front};                   // depth of the face
    out[3] = {0.15f * p.x * lower, 0, 0};                   // jaw width
    out[4] = {0, -0.012f * lower * lower, 0};               // chin length
    out[5] = {0, 0, 0.010f * std::exp(-std::pow((t - 0.58f) / 0.07f, 2.0f)) * std::pow(front, 30.0f)};  // nose
    out[6] = {0.12f * p.x * upper, 0, 0};                   // forehead width
    out[7] = {0, 0, 0.006f * std::exp(-std::pow((t - 0.48f) / 0.05f, 2.0f)) * front};  // cheekbones
    out[8] = {0, 0.006f * upper * upper, 0};                // crown
    out[9] = {0, 0, -0.006f * std::exp(-std::pow((t - 0.42f) / 0.04f, 2.0f)) * std::pow(front, 8.0f)};  // brow
    for (int32_t k = 10; k < 21; ++k) {
        const float wave = std::sin(static_cast<float>(k) * phi + static_cast<float>(k) * t * 3.0f);
        out[static_cast<size_t>(k)] = {0.002f * wave * std::sin(phi), 0.0015f * wave, 0.002f * wave * front};
    }
    // Body mass: full cheeks and jaw, stronger below.
    out[21] = {-0.004f * std::sin(phi) * (0.3f + lower), -0.002f * lower, -0.004f * front * lower};
}

void expression_morphs(const FACE_VEC3& p, float t, float phi, std::vector<FACE_VEC3>& out) {
    out.assign(MORPH_COUNT, FACE_VEC3{});
    const float front = std::pow(std::max(0.0f, std::cos(phi)), 6.0f);
    const float mouth = std::exp(-std::pow((t - 0.72f) / 0.05f, 2.0f)) * front;
    const float corners = mouth * std::min(1.0f, std::abs(std::sin(phi)) * 4.0f);
    const float brows = std::exp(-std::pow((t - 0.40f) / 0.04f, 2.0f)) * front;
    out[0] = {0, 0.006f * brows, 0};                 // brows raised
    out[1] = {0, -0.004f * corners, 0};              // corners down
    out[2] = {0, -0.003f * brows, 0.001f * brows};   // brows lowered
    out[3] = {0, -0.006f * mouth, -0.002f * mouth};  // mouth pressed
    out[4] = {0.002f * corners * (p.x > 0 ? 1.0f : -1.0f), 0.004f * corners, 0};  // smile
    out[5] = {0.003f * corners * (p.x > 0 ? 1.0f : -1.0f), 0.006f * corners, -0.002f * mouth};  // broad smile
    const float ears = std::exp(-std::pow((t - 0.50f) / 0.06f, 2.0f)) * std::pow(std::abs(std::sin(phi)), 12.0f);
    out[13] = {0.010f * ears * (p.x > 0 ? 1.0f : -1.0f), 0, -0.004f * ears};
}

FACE_MESH head_mesh() {
    FACE_MESH mesh;
    add_shell(mesh, 14, 20, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, head_point);
    mesh.shape_controls.assign(SHAPE_COUNT, std::vector<FACE_VEC3>(mesh.vertices.size()));
    mesh.difference_morphs.assign(MORPH_COUNT, std::vector<FACE_VEC3>(mesh.vertices.size()));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float t = 1.0f - mesh.uvs[i * 2 + 1];
        const float phi = (mesh.uvs[i * 2] - 0.5f) * 2.0f * PI + 0.0f;
        std::vector<FACE_VEC3> fields, morphs;
        shape_fields(mesh.vertices[i], t, phi, fields);
        expression_morphs(mesh.vertices[i], t, phi, morphs);
        for (int32_t k = 0; k < SHAPE_COUNT; ++k) mesh.shape_controls[static_cast<size_t>(k)][i] = fields[static_cast<size_t>(k)];
        for (int32_t k = 0; k < MORPH_COUNT; ++k) mesh.difference_morphs[static_cast<size_t>(k)][i] = morphs[static_cast<size_t>(k)];
    }
    return mesh;
}

FACE_MESH eye_mesh(float side) {
    FACE_MESH mesh;
    const FACE_VEC3 centre{0.029f * side, 0.022f, 0.080f};
    auto ball = [&](float turn) {
        return [=](float t, float phi) {
            const float lat = t * PI, a = phi + turn;
            return FACE_VEC3{centre.x + 0.012f * std::sin(lat) * std::sin(a), centre.y + 0.012f * std::cos(lat),
                             centre.z + 0.012f * std::sin(lat) * std::cos(a)};
        };
    };
    add_shell(mesh, 6, 8, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, ball(0.0f));
    // Two targets: turned to the one side and to the other.
    for (float turn : {-0.5f, 0.5f}) {
        FACE_MESH target;
        add_shell(target, 6, 8, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, ball(turn));
        mesh.target_morphs.push_back(target.vertices);
    }
    mesh.shape_controls.assign(SHAPE_COUNT, std::vector<FACE_VEC3>(mesh.vertices.size()));
    return mesh;
}

FACE_MESH cap_mesh() {
    FACE_MESH mesh;
    // The crown: the top of a shell a little larger than the head; its front lies at column 108.
    add_shell(mesh, 5, 20, 0.0f, 0.36f, 0.21f - 0.5f, 1.0f, 0.25f, [](float t, float phi) {
        const FACE_VEC3 p = head_point(t, phi);
        return FACE_VEC3{p.x * 1.08f, p.y + 0.006f, p.z * 1.08f};
    });
    // The visor: a strip in front at the crown's lower edge, texture rows 400..511.
    const auto base = static_cast<int32_t>(mesh.vertices.size());
    const int32_t steps = 6;
    for (int32_t j = 0; j <= steps; ++j) {
        const float a = -0.9f + 1.8f * static_cast<float>(j) / steps;
        const FACE_VEC3 edge = head_point(0.36f, a);
        mesh.vertices.push_back({edge.x * 1.08f, edge.y + 0.006f, edge.z * 1.08f});
        mesh.vertices.push_back({edge.x * 1.5f, edge.y - 0.004f, edge.z * 1.08f + 0.045f * std::cos(a)});
        const float u = static_cast<float>(j) / steps;
        mesh.uvs.insert(mesh.uvs.end(), {u, 0.2f, u, 0.02f});
    }
    for (int32_t j = 0; j < steps; ++j) {
        const int32_t a = base + 2 * j;
        mesh.quads.insert(mesh.quads.end(), {a, a + 2, a + 3, a + 1});  // upper side
        mesh.quads.insert(mesh.quads.end(), {a, a + 1, a + 3, a + 2});  // lower side
    }
    return mesh;
}

FACE_MESH body_mesh() {
    FACE_MESH mesh;
    // Neck and shoulders down to the chest; the front of the chest at column 350.
    add_shell(mesh, 8, 20, 0.0f, 1.0f, 0.68f - 0.5f, 1.0f, 0.0f, [](float t, float phi) {
        const float shoulders = t < 0.25f ? 0.045f + (0.19f - 0.045f) * (t / 0.25f) : 0.19f + 0.02f * t;
        const float depth = t < 0.25f ? 0.045f + 0.04f * (t / 0.25f) : 0.085f;
        const float y = -0.085f - (t < 0.25f ? 0.07f * t / 0.25f + 0.0f : 0.07f + 0.22f * (t - 0.25f) / 0.75f);
        return FACE_VEC3{shoulders * std::sin(phi), y, depth * std::cos(phi) - 0.01f};
    });
    return mesh;
}

// A small closed box inside the mouth for the teeth, jaw, tongue and sock models.
FACE_MESH inner_box(float y, float size) {
    FACE_MESH mesh;
    for (int32_t i = 0; i < 8; ++i)
        mesh.vertices.push_back({(i & 1) ? size : -size, y + ((i & 2) ? size : -size) * 0.5f,
                                 0.04f + ((i & 4) ? size : -size)});
    mesh.quads = {4, 5, 7, 6, 0, 2, 3, 1, 1, 3, 7, 5, 0, 4, 6, 2, 2, 6, 7, 3, 0, 1, 5, 4};
    for (int32_t i = 0; i < 8; ++i) mesh.uvs.insert(mesh.uvs.end(), {(i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f});
    return mesh;
}

// The skin: an even tone with brows, lips and the marks of the eyes, in the head's texture layout.
void skin_picture(IMAGE& image) {
    paint(image, 512, 512, [](int32_t x, int32_t y) {
        const float u = x / 512.0f, t = y / 512.0f;
        const float phi = (u - 0.5f) * 2.0f * PI;
        float r = 214, g = 170, b = 140;
        const float shade = 0.04f * (smooth_noise(x / 40.0f, y / 40.0f, 3) - 0.5f);
        r *= 1 + shade, g *= 1 + shade, b *= 1 + shade;
        const float side = std::abs(std::sin(phi));
        const bool front = std::cos(phi) > 0;
        // Brows above the eyes, on either side of the middle.
        if (front && std::abs(t - 0.405f) < 0.012f && side > 0.16f && side < 0.55f) r = 70, g = 50, b = 40;
        // The eyes' sockets, a little darker round the balls.
        if (front && std::hypot((t - 0.465f) * 3.0f, side - 0.36f) < 0.12f) r *= 0.88f, g *= 0.85f, b *= 0.85f;
        // Lips.
        if (front && std::abs(t - 0.72f) < 0.014f && side < 0.3f) r = 176, g = 96, b = 92;
        if (front && std::abs(t - 0.72f) < 0.003f && side < 0.28f) r = 110, g = 50, b = 50;
        // Nostrils.
        if (front && std::abs(t - 0.64f) < 0.006f && side > 0.05f && side < 0.1f) r *= 0.6f, g *= 0.55f, b *= 0.55f;
        return argb(255, static_cast<int32_t>(r), static_cast<int32_t>(g), static_cast<int32_t>(b));
    });
}

void eye_picture(IMAGE& image) {
    paint(image, 64, 64, [](int32_t x, int32_t y) {
        const float u = x / 64.0f, t = y / 64.0f;
        const float phi = (u - 0.5f) * 2.0f * PI;
        const float away = std::hypot(phi * 0.6f, (t - 0.5f) * PI);
        if (away < 0.25f) return argb(255, 20, 15, 10);
        if (away < 0.55f) return argb(255, 80, 60, 40);
        return argb(255, 240, 238, 232);
    });
}

// Cap template: the crown red, the visor green, the button blue.
void cap_template(IMAGE& image) {
    paint(image, 512, 512, [](int32_t x, int32_t y) {
        if (y >= 400) return argb(255, 0, 255, 0);
        if (y < 12) return argb(255, 0, 0, 255);
        // Seams of the panels, a shade darker.
        const bool seam = (x % 85) < 3;
        return argb(255, seam ? 200 : 255, 0, 0);
    });
}

// Body template: the shirt green (main colour), collar and sleeves blue (second colour), the neck skin.
void body_template(IMAGE& image) {
    paint(image, 512, 512, [](int32_t x, int32_t y) {
        if (y < 110) return argb(255, 205, 160, 130);  // the neck, not a colour channel: red only is skin
        if (y < 128) return argb(255, 0, 0, 255);
        const int32_t around = (x + 512 - 350) % 512;
        if (around > 150 && around < 362 && y < 200) return argb(255, 0, 0, 255);
        return argb(255, 0, 255, 0);
    });
}

// A default jersey: the template's channels are pin stripes (red), main colour (green), trims (blue).
void jersey_picture(IMAGE& image, int32_t kind) {
    paint(image, 512, 512, [kind](int32_t x, int32_t y) {
        if (y < 110) return argb(255, 205, 160, 130);
        const int32_t around = (x + 512 - 350) % 512;
        const bool sleeve = around > 150 && around < 362 && y < 200;
        const bool collar = y < 128;
        const bool placket = std::abs(around - 0) < 4 || std::abs(around - 512) < 4;
        switch (kind) {
        case 1:  // plain with trims
            if (collar || (sleeve && y > 185)) return argb(255, 0, 0, 255);
            break;
        case 2:  // pin stripes
            if (collar) return argb(255, 0, 0, 255);
            if (x % 16 < 2) return argb(255, 255, 0, 0);
            break;
        case 3:  // sleeves of the second colour
            if (collar || sleeve) return argb(255, 0, 0, 255);
            break;
        case 4:  // a band across the chest
            if (collar || (y > 300 && y < 330)) return argb(255, 0, 0, 255);
            break;
        default:  // buttoned front
            if (collar || placket) return argb(255, 0, 0, 255);
            break;
        }
        return argb(255, 0, 255, 0);
    });
}

const int32_t HAIR_COLOURS[5][3] = {{28, 22, 18}, {92, 58, 34}, {150, 68, 34}, {206, 170, 98}, {168, 166, 162}};

// Hair in the head's texture layout: a cover over the crown down to the hairline, longer at the back.
void hair_picture(IMAGE& image, int32_t style, int32_t colour) {
    const int32_t* c = HAIR_COLOURS[colour - 1];
    paint(image, 512, 512, [style, c](int32_t x, int32_t y) {
        const float u = x / 512.0f, t = y / 512.0f;
        const float phi = (u - 0.5f) * 2.0f * PI;
        const float front = std::cos(phi);
        float line = 0.30f;                                  // the hairline at the front, in t
        float back = 0.62f;                                  // how far down the back
        float density = 1.0f;
        switch (style) {
        case 1: break;                                       // short
        case 2: line = 0.33f, back = 0.55f, density = 0.55f; break;  // buzz cut
        case 3: line = 0.28f, back = 0.66f; break;           // curly
        case 4: line = 0.29f, back = 0.85f; break;           // long
        case 5: line = 0.20f, back = 0.60f; break;           // receding
        case 6: line = 0.0f, back = 0.60f; break;            // bald on top
        case 7: line = 0.27f, back = 0.58f; break;           // high top
        default: line = 0.31f, back = 0.63f; break;          // parted
        }
        const float edge = line + (back - line) * (1.0f - std::max(0.0f, front));
        bool covered = t < edge;
        if (style == 6) covered = t > 0.28f && t < edge && front < 0.3f;
        if (!covered) return argb(0, 0, 0, 0);
        float n = smooth_noise(x / (style == 3 ? 5.0f : 14.0f), y / (style == 3 ? 5.0f : 3.0f), style);
        if (style == 8 && std::abs(phi - 0.5f) < 0.03f && t < 0.3f) n = 1.6f;  // the parting
        // A few flat shades keep the pictures small.
        const float shine = 0.8f + 0.2f * std::floor(std::min(n, 1.0f) * 3.0f);
        const int32_t alpha = static_cast<int32_t>(255 * density);
        return argb(alpha, static_cast<int32_t>(c[0] * shine), static_cast<int32_t>(c[1] * shine),
                    static_cast<int32_t>(c[2] * shine));
    });
}

// Beards, 460 x 220, laid on the head's texture from column 26 and row 272.
void beard_picture(IMAGE& image, int32_t style, int32_t colour) {
    const int32_t* c = HAIR_COLOURS[colour - 1];
    paint(image, 460, 220, [style, c](int32_t x, int32_t y) {
        const float u = (x + 26) / 512.0f, t = (y + 272) / 512.0f;
        const float side = std::abs(std::sin((u - 0.5f) * 2.0f * PI));
        const bool front = std::cos((u - 0.5f) * 2.0f * PI) > 0;
        bool covered = false;
        float density = 0.9f;
        switch (style) {
        case 1: covered = t > 0.66f && front, density = 0.3f; break;                      // stubble
        case 2: covered = front && side < 0.22f && (t > 0.76f || std::abs(t - 0.69f) < 0.012f); break;  // goatee
        case 3: covered = (t > 0.62f && side > 0.0f && front) || (side > 0.85f && t > 0.5f); break;  // full
        case 4: covered = front && side < 0.32f && std::abs(t - 0.69f) < 0.013f; break;  // moustache
        case 5: covered = (front && t > 0.86f) || (side > 0.8f && t > 0.5f && t < 0.9f); break;  // chin strap
        default: covered = front && side < 0.07f && t > 0.745f && t < 0.79f; break;      // soul patch
        }
        if (!covered || (front && std::abs(t - 0.72f) < 0.012f && side < 0.28f && style != 4)) return argb(0, 0, 0, 0);
        const float n = 0.85f + 0.15f * std::floor(smooth_noise(x / 6.0f, y / 6.0f, 40 + style) * 2.0f);
        return argb(static_cast<int32_t>(255 * density), static_cast<int32_t>(c[0] * n),
                    static_cast<int32_t>(c[1] * n), static_cast<int32_t>(c[2] * n));
    });
}

// A skin detail picture: a soft grain around mid grey (128 leaves the skin as it is), with lines for
// the older ones.
void detail_picture(IMAGE& image, int32_t seed, int32_t lines) {
    paint(image, 64, 64, [seed, lines](int32_t x, int32_t y) {
        float v = 128 + 18 * (smooth_noise(x / 3.0f, y / 3.0f, seed) - 0.5f);
        if (lines > 0 && (y % (18 - lines * 4)) == 0 && x % 64 > 12 && x % 64 < 52) v -= 10.0f * lines;
        const auto g = static_cast<int32_t>(v);
        return argb(255, g, g, g);
    });
}

void background_picture(IMAGE& image, int32_t kind) {
    paint(image, 90, 135, [kind](int32_t x, int32_t y) {
        const float t = y / 135.0f;
        switch (kind) {
        case 0: return argb(255, 70 + static_cast<int32_t>(60 * t), 110 + static_cast<int32_t>(50 * t), 170);
        case 1: return argb(255, 150 - static_cast<int32_t>(40 * t), 150 - static_cast<int32_t>(40 * t), 160);
        default: {
            const float n = smooth_noise(x / 12.0f, y / 12.0f, 77);
            return argb(255, 40 + static_cast<int32_t>(50 * n), 90 + static_cast<int32_t>(60 * n), 50);
        }
        }
    });
}

FACE_STATISTICS statistics() {
    FACE_STATISTICS model;
    model.shape_count = SHAPE_COUNT;
    model.texture_count = TEXTURE_COUNT;
    const size_t n = SHAPE_COUNT + TEXTURE_COUNT;
    // Skin tone of the race groups on texture coordinate 0 (darker below 0), and their shapes.
    const float tone[4] = {-4.0f, 0.6f, -2.2f, 1.0f};
    const float yellow[4] = {0.0f, 1.2f, 0.3f, 0.0f};
    const float nose[4] = {0.8f, -0.6f, 0.3f, 0.4f};
    for (int32_t g = 0; g < 4; ++g) {
        model.means[g].assign(n, 0.0f);
        model.spreads[g].assign(n, 0.0f);
        for (size_t i = 0; i < SHAPE_COUNT; ++i) model.spreads[g][i] = i < 10 ? 0.35f : 0.5f;
        model.spreads[g][21] = 0.0f;
        model.means[g][5] = nose[g];
        model.means[g][SHAPE_COUNT] = tone[g];
        model.means[g][SHAPE_COUNT + 1] = yellow[g];
        for (size_t i = SHAPE_COUNT; i < n; ++i) model.spreads[g][i] = i == SHAPE_COUNT ? 0.3f : 0.25f;
    }
    for (auto& direction : model.directions) direction.assign(n, 0.0f);
    // Age, per year: the jaw lowers, the skin darkens a little; origin 30 years.
    model.origins[FACE_CONTROL_AGE] = 30.0f;
    model.directions[FACE_CONTROL_AGE][4] = 0.02f;
    model.directions[FACE_CONTROL_AGE][7] = -0.02f;
    model.directions[FACE_CONTROL_AGE][SHAPE_COUNT + 2] = 0.03f;
    // Gender (-1 male .. 1 female): a narrower jaw and smaller nose.
    model.directions[FACE_CONTROL_GENDER][3] = -0.6f;
    model.directions[FACE_CONTROL_GENDER][5] = -0.5f;
    model.directions[FACE_CONTROL_GENDER][9] = 0.5f;
    model.directions[FACE_CONTROL_GENDER][SHAPE_COUNT + 3] = 0.5f;
    // Control A: long and narrow against short and wide; control B: the face's depth and forehead.
    model.origins[FACE_CONTROL_A] = 1.0f;
    model.directions[FACE_CONTROL_A][0] = -0.6f;
    model.directions[FACE_CONTROL_A][1] = 0.6f;
    model.origins[FACE_CONTROL_B] = 1.0f;
    model.directions[FACE_CONTROL_B][2] = 0.7f;
    model.directions[FACE_CONTROL_B][6] = 0.5f;
    // The extra control: cheekbones and a warmer tone.
    model.directions[FACE_CONTROL_EXTRA][7] = 0.7f;
    model.directions[FACE_CONTROL_EXTRA][SHAPE_COUNT + 1] = 0.6f;
    for (auto& direction : model.directions) {
        float length = 0;
        for (float v : direction) length += v * v;
        // Age moves a little each year; the others are unit directions.
        if (&direction == &model.directions[FACE_CONTROL_AGE]) continue;
        length = std::sqrt(length);
        if (length > 0)
            for (float& v : direction) v /= length;
    }
    return model;
}

FACE_TEXTURE_CONTROLS texture_controls() {
    FACE_TEXTURE_CONTROLS controls;
    controls.grid_width = 16;
    controls.grid_height = 16;
    for (int32_t k = 0; k < TEXTURE_COUNT; ++k) {
        std::vector<int8_t> grid;
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 16; ++x) {
                int32_t r = 0, g = 0, b = 0;
                const float n = smooth_noise(x / 4.0f, y / 4.0f, 100 + k) - 0.5f;
                switch (k) {
                case 0: r = 22, g = 20, b = 17; break;  // lighter or darker skin
                case 1: r = 4, g = 6, b = -8; break;    // yellower
                case 2: r = -4, g = -5, b = -5; break;  // weathered
                case 3: r = 8, g = 2, b = 4; break;     // rosy
                default: r = g = b = static_cast<int32_t>(20 * n); break;
                }
                grid.insert(grid.end(), {static_cast<int8_t>(r), static_cast<int8_t>(g), static_cast<int8_t>(b)});
            }
        controls.offsets.push_back(grid);
    }
    return controls;
}

FACE_DETAIL_MAP detail_map() {
    FACE_DETAIL_MAP map;
    map.width = 32;
    map.height = 32;
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) {
            const float front = std::cos((x / 32.0f - 0.5f) * 2.0f * PI);
            map.weights.push_back(static_cast<uint8_t>(std::max(0.0f, front) * 255.0f * (y > 6 ? 1.0f : 0.3f)));
        }
    return map;
}

}  // namespace

bool draw_face_content(const std::string& data_folder) {
    FOLDER root;
    if (!root.set_absolute_path(data_folder.c_str())) return false;
    FOLDER faces = root, jerseys = root, backgrounds;
    if (!faces.enter_folder("faces", true) || !jerseys.enter_folder("jerseys", true)) return false;
    backgrounds = faces;
    if (!backgrounds.enter_folder("background", true)) return false;
    auto path = [&faces](const char* name) { return faces.get_os_path(name); };
    bool ok = true;
    IMAGE image;
    // The statistical model and the default face.
    const FACE_STATISTICS model = statistics();
    ok = ok && write_statistics(model, path("si.ctl"));
    FACE_COORDINATES average;
    average.clear_to(model);
    ok = ok && write_face_file(path("fg0.fg"), average);
    // The models: face, eyes, cap, body and the small parts inside the mouth.
    const FACE_TEXTURE_CONTROLS skin_controls = texture_controls();
    const FACE_DETAIL_MAP map = detail_map();
    FACE_TEXTURE_CONTROLS none;
    none.grid_width = 1;
    none.grid_height = 1;
    FACE_DETAIL_MAP no_detail;
    no_detail.width = 1;
    no_detail.height = 1;
    no_detail.weights = {0};
    auto model_files = [&](const char* name, const FACE_MESH& mesh, bool morphable) {
        const std::string n(name);
        ok = ok && write_mesh_files(mesh, path((n + ".tri").c_str()), path((n + ".egm").c_str()));
        if (morphable) {
            ok = ok && write_texture_controls(n.rfind("face", 0) == 0 ? skin_controls : none, path((n + ".egt").c_str()));
            ok = ok && write_detail_map(n.rfind("face", 0) == 0 ? map : no_detail, path((n + ".fim").c_str()));
        }
        ok = ok && image.save_png(faces, (n + ".png").c_str());
    };
    skin_picture(image);
    model_files("facehi", head_mesh(), true);
    eye_picture(image);
    model_files("eyelhi", eye_mesh(1.0f), true);
    model_files("eyerhi", eye_mesh(-1.0f), true);
    cap_template(image);
    model_files("baseball_cap_base", cap_mesh(), false);
    body_template(image);
    model_files("body", body_mesh(), false);
    paint(image, 8, 8, [](int32_t, int32_t) { return argb(255, 240, 236, 220); });
    model_files("teethupper", inner_box(-0.045f, 0.006f), false);
    model_files("teethlower", inner_box(-0.052f, 0.006f), false);
    paint(image, 8, 8, [](int32_t, int32_t) { return argb(255, 150, 80, 80); });
    model_files("jaw", inner_box(-0.060f, 0.008f), false);
    model_files("tongue", inner_box(-0.050f, 0.005f), false);
    model_files("sock", inner_box(-0.040f, 0.004f), false);
    // Skin detail pictures by age.
    char name[64];
    for (int32_t i = 0; i < 20; ++i) {
        detail_picture(image, i, 0);
        std::snprintf(name, sizeof name, "maleyoung%d.jpg", i);
        ok = ok && image.save_jpeg(faces, name, 85, false);
    }
    for (int32_t i = 0; i < 10; ++i) {
        detail_picture(image, 20 + i, 1);
        std::snprintf(name, sizeof name, "malemiddle%d.jpg", i);
        ok = ok && image.save_jpeg(faces, name, 85, false);
    }
    for (int32_t i = 0; i < 2; ++i) {
        detail_picture(image, 30 + i, 2);
        std::snprintf(name, sizeof name, "maleolder%d.jpg", i);
        ok = ok && image.save_jpeg(faces, name, 85, false);
    }
    // Hair and beards in five colours.
    static const char* const hair_names[] = {"short", "buzz", "curly", "long", "receding", "horseshoe", "hightop", "parted"};
    static const char* const beard_names[] = {"stubble", "goatee", "full", "moustache", "chinstrap", "soulpatch"};
    for (int32_t style = 1; style <= 8; ++style)
        for (int32_t colour = 1; colour <= 5; ++colour) {
            hair_picture(image, style, colour);
            std::snprintf(name, sizeof name, "hair_%d_%d_%s.png", style, colour, hair_names[style - 1]);
            ok = ok && image.save_png(faces, name);
        }
    for (int32_t style = 1; style <= 6; ++style)
        for (int32_t colour = 1; colour <= 5; ++colour) {
            beard_picture(image, style, colour);
            std::snprintf(name, sizeof name, "beard_%d_%d_%s.png", style, colour, beard_names[style - 1]);
            ok = ok && image.save_png(faces, name);
        }
    // Default jerseys and backgrounds.
    static const char* const jersey_names[] = {"buttoned", "trimmed", "pinstripes", "sleeves", "band"};
    for (int32_t j = 1; j <= 5; ++j) {
        jersey_picture(image, j % 5);
        std::snprintf(name, sizeof name, "default_jersey_%d_%s.png", j, jersey_names[j - 1]);
        ok = ok && image.save_png(jerseys, name);
    }
    for (int32_t b = 0; b < 3; ++b) {
        background_picture(image, b);
        std::snprintf(name, sizeof name, "background%d.png", b + 1);
        ok = ok && image.save_png(backgrounds, name);
    }
    return ok;
}
