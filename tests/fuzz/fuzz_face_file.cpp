// Fuzz target: a face file (".fg") as a person's picture menu imports it, read and checked against a face
// model of a few coordinates. The input stands for the file (fuzz_outside_files.h: a sound face file, with a
// small JPEG picture by the choice, changed, or a whole file). A face taken fits the model and its picture
// decodes; it writes and reads back to the same face.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "faces/face_generator.h"
#include "faces/face_model.h"
#include "fuzz_outside_files.h"
#include "zirk/folder.h"
#include "zirk/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FACE_STATISTICS model;
    static std::string sound[2];
    static std::string folder;
    if (sound[0].empty()) {
        folder = fuzz_support::scratch_folder();
        model.shape_count = 5;
        model.texture_count = 3;
        FACE_COORDINATES face;
        face.clear_to(model);
        for (size_t i = 0; i < face.values.size(); ++i) face.values[i] = 0.25f * static_cast<float>(i) - 1.0f;
        if (!write_face_file(folder + "/plain.fg", face)) std::abort();
        sound[0] = fuzz_support::read_whole_file(folder + "/plain.fg");
        IMAGE picture;
        picture.set_size(8, 8);
        picture.clear(0xFF806040u, true);
        FOLDER pictures;
        if (!pictures.set_absolute_path(folder.c_str()) || !picture.save_jpeg(pictures, "face.jpg", 80, false)) std::abort();
        const std::string jpeg = fuzz_support::read_whole_file(folder + "/face.jpg");
        face.picture.assign(jpeg.begin(), jpeg.end());
        if (!write_face_file(folder + "/pictured.fg", face)) std::abort();
        sound[1] = fuzz_support::read_whole_file(folder + "/pictured.fg");
    }
    uint8_t choice = 0;
    std::string file = fuzz_support::file_from_input(sound[0], data, size, choice);
    if ((choice & 1) != 0 && size > 0 && (data[0] & 1) == 0) file = fuzz_support::file_from_input(sound[1], data, size, choice);
    fuzz_support::write_whole_file(folder + "/in.fg", file);
    FACE_COORDINATES face;
    std::string why;
    if (!read_checked_face_file(model, folder + "/in.fg", face, why)) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (!face_misfit(model, face).empty()) std::abort();
    if (!write_face_file(folder + "/out.fg", face)) std::abort();
    FACE_COORDINATES again;
    if (!read_checked_face_file(model, folder + "/out.fg", again, why) || again.values != face.values ||
        again.picture != face.picture)
        std::abort();
    return 0;
}
