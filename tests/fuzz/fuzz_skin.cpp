// Fuzz target: the skin cache file "skin.bin" as the loader reads it. The
// first input byte picks the stored version (1 to 26) and, from version 15,
// whether the stored image cache comes before the skin; the rest is the
// stored image cache and skin. Whatever is accepted must write into a cache
// and skin that read back whole and write as many bytes again (not the same
// bytes: layout references that named nothing are written as none).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "memory_device.h"
#include "wm_image_set.h"
#include "wm_skin.h"
#include "zirk/data_device.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;

// Reads the image cache (when asked) and the skin through one stream of the version.
bool read_skin(MEMORY_DEVICE& device, int32_t version, bool with_cache, WM_PTM_APP_INFO& skin) {
    wm_current_skin = &skin;
    wm_index_skin = &skin;
    DATA_IO io(device, DATA_IO::READING, version);
    if (with_cache) io(image_cache());
    io(skin);
    wm_current_skin = nullptr;
    wm_index_skin = nullptr;
    return io.ok();
}

std::string write_skin(bool with_cache, WM_PTM_APP_INFO& skin) {
    MEMORY_DEVICE device;
    wm_current_skin = &skin;
    wm_index_skin = &skin;
    const bool ok = (!with_cache || device.write_object(image_cache())) && device.write_object(skin);
    wm_current_skin = nullptr;
    wm_index_skin = nullptr;
    if (!ok) {
        std::fprintf(stderr, "a skin that was read could not be written\n");
        std::abort();
    }
    return device.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int32_t version = 1 + (data[0] & 0x7F) % WM_SKIN_FORMAT_VERSION;
    const bool with_cache = (data[0] & 0x80) != 0 && version >= 15;
    // Pictures named by the skin are never looked for on the disk.
    wm_skin_image_load_flags = IMAGE_CACHE_NO_FILE;
    MEMORY_DEVICE device(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    auto skin = std::make_unique<WM_PTM_APP_INFO>();
    const bool ok = read_skin(device, version, with_cache, *skin);
    if (ok) {
        const std::string first = write_skin(with_cache, *skin);
        skin.reset();
        image_cache().clear();
        MEMORY_DEVICE again(first);
        auto copy = std::make_unique<WM_PTM_APP_INFO>();
        if (!read_skin(again, WM_SKIN_FORMAT_VERSION, with_cache, *copy) || again.position != static_cast<int32_t>(first.size())) {
            std::fprintf(stderr, "a written skin does not read back whole\n");
            std::abort();
        }
        const std::string second = write_skin(with_cache, *copy);
        if (second.size() != first.size()) {
            std::fprintf(stderr, "a skin read back writes %zu bytes instead of %zu\n", second.size(),
                         first.size());
            std::abort();
        }
    }
    skin.reset();
    image_cache().clear();
    return 0;
}
