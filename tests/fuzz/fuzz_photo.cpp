// Fuzz target: a picture file as the photo import and every other reader of pictures take it (PNG, JPEG,
// PCX or the engine's raw form, whichever reads). The input stands for the file (fuzz_outside_files.h: a
// sound small picture of the format its choice picks, changed, or a whole file). No picture beyond
// 2,048 x 2,048 is ever made, and a picture read writes as a PNG that reads back to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_outside_files.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// A PCX of w x h: header, one run-length byte per pixel, the palette at the end.
std::string sound_pcx(int32_t w, int32_t h) {
    std::string pcx(128, '\0');
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    pcx[8] = static_cast<char>(w - 1);
    pcx[10] = static_cast<char>(h - 1);
    pcx[65] = 1;
    pcx[66] = static_cast<char>(w);
    for (int32_t i = 0; i < w * h; ++i) pcx += static_cast<char>(i % 64);
    pcx += '\x0c';
    for (int32_t i = 0; i < 768; ++i) pcx += static_cast<char>(i % 251);
    return pcx;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FOLDER folder;
    static std::string sound[3];
    if (sound[0].empty()) {
        if (!folder.set_absolute_path(fuzz_support::scratch_folder().c_str())) std::abort();
        IMAGE picture;
        picture.set_size(6, 4);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 6; ++x) picture.row(y)[x] = 0xFF000000u | static_cast<uint32_t>(x * 40 << 8 | y * 60);
        if (!picture.save_png(folder, "sound.png") || !picture.save_jpeg(folder, "sound.jpg", 90, false)) std::abort();
        sound[0] = fuzz_support::read_whole_file(folder.get_file_path("sound.png"));
        sound[1] = fuzz_support::read_whole_file(folder.get_file_path("sound.jpg"));
        sound[2] = sound_pcx(6, 4);
    }
    uint8_t choice = 0;
    const uint8_t format = size > 0 ? static_cast<uint8_t>((data[0] >> 1) % 3) : 0;
    fuzz_support::write_whole_file(folder.get_file_path("in.picture"),
                                   fuzz_support::file_from_input(sound[format], data, size, choice));
    IMAGE picture;
    if (!picture.load_image_file(folder, "in.picture") || !picture.has_pixels()) return 0;
    if (picture.get_width() > IMAGE_LARGEST_PICTURE || picture.get_height() > IMAGE_LARGEST_PICTURE) std::abort();
    if (!picture.save_png(folder, "out.png")) std::abort();
    IMAGE again;
    if (!again.load_image_file(folder, "out.png") || again.get_width() != picture.get_width() ||
        again.get_height() != picture.get_height())
        std::abort();
    for (int32_t y = 0; y < picture.get_height(); ++y)
        if (std::memcmp(picture.row(y), again.row(y), sizeof(uint32_t) * static_cast<size_t>(picture.get_width())) != 0)
            std::abort();
    return 0;
}
