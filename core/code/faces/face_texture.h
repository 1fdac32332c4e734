// The face texture: a picture held as red, green, blue, alpha bytes from the top row down, its mip chain
// and its conversions to and from the engine's pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class IMAGE;

struct FACE_TEXTURE {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;  // width * height * 4: R, G, B, A

    void resize(int32_t w, int32_t h) {
        width = w;
        height = h;
        bytes.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u, 0);
    }
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* texel(int32_t x, int32_t y) { return bytes.data() + (static_cast<size_t>(y) * width + x) * 4u; }
    const uint8_t* texel(int32_t x, int32_t y) const {
        return bytes.data() + (static_cast<size_t>(y) * width + x) * 4u;
    }
};

// The picture (0xAARRGGBB) as a texture, resized to width x height first when both are given and differ.
void image_to_face_texture(const IMAGE& image, FACE_TEXTURE& texture, int32_t width = -1, int32_t height = -1);
// The texture as a picture of its size.
void face_texture_to_image(const FACE_TEXTURE& texture, IMAGE& image);
// target := source with its rows in reverse order.
void copy_face_texture_flipped(FACE_TEXTURE& target, const FACE_TEXTURE& source);

// The mip chain of a texture: level 0 the texture itself (as stored, top row first), each further level
// the 2 x 2 average of the one before, 1 + floor(log2(max(width, height))) levels down to 1 x 1.
void build_mip_chain(const FACE_TEXTURE& texture, std::vector<FACE_TEXTURE>& chain);
