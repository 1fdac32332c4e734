// Face textures: conversions and the mip chain.
#include "faces/face_texture.h"

#include <algorithm>

#include "zirk/image.h"

// Moves pictures between the engine's packed 0xAARRGGBB pixels and textures of separate R, G, B, A
// bytes, and prepares textures for sampling. The conversions keep the top row first; the flipped
// copy reverses the rows, and the mip chain halves a texture step by step down to one texel.
void image_to_face_texture(const IMAGE& image, FACE_TEXTURE& texture, int32_t width, int32_t height) {
    const IMAGE* source = &image;
    IMAGE resized;
    if (width > 0 && height > 0 && (width != image.get_width() || height != image.get_height())) {
        // The caller's picture is const, so the scaling is done on a copy.
        resized.copy_from(image);
        resized.scale(width, height, true);
        source = &resized;
    }
    texture.resize(source->get_width(), source->get_height());
    // resize has already filled the texture with zeros, so a picture without pixels gives a
    // transparent black one of its size.
    if (!source->has_pixels()) return;
    for (int32_t y = 0; y < texture.height; ++y) {
        const uint32_t* row = source->row(y);
        for (int32_t x = 0; x < texture.width; ++x) {
            const uint32_t p = row[x];
            uint8_t* t = texture.texel(x, y);
            // The pixel 0x80FF4020 becomes the bytes 255, 64, 32, 128.
            t[0] = static_cast<uint8_t>(p >> 16);
            t[1] = static_cast<uint8_t>(p >> 8);
            t[2] = static_cast<uint8_t>(p);
            t[3] = static_cast<uint8_t>(p >> 24);
        }
    }
}

void face_texture_to_image(const FACE_TEXTURE& texture, IMAGE& image) {
    image.set_size(texture.width, texture.height);
    if (texture.empty() || !image.has_pixels()) return;
    for (int32_t y = 0; y < texture.height; ++y) {
        uint32_t* row = image.row(y);
        for (int32_t x = 0; x < texture.width; ++x) {
            const uint8_t* t = texture.texel(x, y);
            row[x] = pack_color_argb(t[3], t[0], t[1], t[2]);
        }
    }
}

// Source and target must be different objects, because resize wipes the target before the rows are
// copied.
void copy_face_texture_flipped(FACE_TEXTURE& target, const FACE_TEXTURE& source) {
    target.resize(source.width, source.height);
    const size_t row_bytes = static_cast<size_t>(source.width) * 4u;
    for (int32_t y = 0; y < source.height; ++y)
        std::copy_n(source.texel(0, y), row_bytes, target.texel(0, source.height - 1 - y));
}

void build_mip_chain(const FACE_TEXTURE& texture, std::vector<FACE_TEXTURE>& chain) {
    // The texture must not be an element of this chain, since clearing would destroy it before it
    // is copied.
    chain.clear();
    if (texture.empty()) return;
    int32_t levels = 1;
    // The longer side sets the count: 256 x 128 is halved eight times, which gives nine levels.
    for (int32_t side = std::max(texture.width, texture.height); side > 1; side >>= 1) ++levels;
    chain.reserve(static_cast<size_t>(levels));
    chain.push_back(texture);
    for (int32_t level = 1; level < levels; ++level) {
        const FACE_TEXTURE& above = chain.back();
        FACE_TEXTURE next;
        next.resize(std::max(1, above.width / 2), std::max(1, above.height / 2));
        for (int32_t y = 0; y < next.height; ++y) {
            const int32_t y0 = std::min(2 * y, above.height - 1);
            // The limits matter once one side has reached 1: in a 1 x 4 level the second column is
            // the first again, so each texel counts twice.
            const int32_t y1 = std::min(2 * y + 1, above.height - 1);
            for (int32_t x = 0; x < next.width; ++x) {
                const int32_t x0 = std::min(2 * x, above.width - 1);
                const int32_t x1 = std::min(2 * x + 1, above.width - 1);
                const uint8_t* a = above.texel(x0, y0);
                const uint8_t* b = above.texel(x1, y0);
                const uint8_t* c = above.texel(x0, y1);
                const uint8_t* d = above.texel(x1, y1);
                uint8_t* out = next.texel(x, y);
                // Each channel is averaged by itself, alpha included, and rounded down: 1, 2, 2, 2
                // gives 1.
                for (int32_t k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k]) >> 2);
            }
        }
        chain.push_back(std::move(next));
    }
}
