// IMAGE in the engine's own forms: the stored raw form on a data device and the compiled-in pixel dump.
#include <cstring>
#include <vector>

#include "zirk/image.h"

namespace {

// Stores an image as a tag, a version byte, two 16-bit sizes and four bytes per pixel, and reads
// that form back; a second reader takes pixels from a plain byte array. Both readers call
// resize_for_reading before they touch a row, so the pixel buffer has its new size when rows are
// filled. Writer and reader must agree on field order and on byte swapping, because the stored
// form does not record the device's swap setting.
constexpr char RAW_MAGIC[10] = {'z', 'i', 'r', 'k', 'r', 'a', 'w', 'i', 'm', 'g'};
constexpr uint8_t RAW_VERSION = 1;

// One read may return fewer bytes than asked, so it repeats until count bytes are in; zero or a
// negative result fails.
bool read_raw_exact(DATA_DEVICE& device, void* buffer, int32_t count) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        const int32_t got = device.read(bytes, count);
        if (got <= 0) return false;
        bytes += got;
        count -= got;
    }
    return true;
}

// Bytes left after the position, or -1 when the device cannot tell.
int64_t bytes_left(DATA_DEVICE& device) {
    // The position is kept and restored by the second seek, so a measured device continues where
    // it was.
    const int32_t position = device.tell();
    if (position < 0 || !device.seek(0, true)) return -1;
    const int32_t end = device.tell();
    if (!device.seek(position, false)) return -1;
    return static_cast<int64_t>(end) - position;
}

}  // namespace

bool IMAGE::put_to_data_device(DATA_DEVICE& device) {
    if (device.write(RAW_MAGIC, sizeof RAW_MAGIC) != static_cast<int32_t>(sizeof RAW_MAGIC)) return false;
    if (!device.write_byte(RAW_VERSION) || !device.write_short(width_) || !device.write_short(height_)) {
        return false;
    }
    if (pixels_ == nullptr) return true;

    // A row at a time, each pixel in the device's byte order.
    const bool swap = device.swap_bytes();
    std::vector<uint8_t> bytes(static_cast<size_t>(width_) * 4);
    for (int32_t y = 0; y < height_; ++y) {
        const uint32_t* pixels = row(y);
        uint8_t* out = bytes.data();
        for (int32_t x = 0; x < width_; ++x, out += 4) {
            const uint32_t p = pixels[x];
            // 0x11223344 is stored as 44 33 22 11, or as 11 22 33 44 when swapped.
            const uint32_t v = swap ? __builtin_bswap32(p) : p;
            out[0] = static_cast<uint8_t>(v);
            out[1] = static_cast<uint8_t>(v >> 8);
            out[2] = static_cast<uint8_t>(v >> 16);
            out[3] = static_cast<uint8_t>(v >> 24);
        }
        const auto count = static_cast<int32_t>(bytes.size());
        if (device.write(bytes.data(), count) != count) return false;
    }
    return true;
}

bool IMAGE::get_from_data_device(DATA_DEVICE& device) {
    char magic[sizeof RAW_MAGIC];
    uint8_t version = 0;
    int16_t width = 0, height = 0;
    if (!read_raw_exact(device, magic, sizeof magic) || std::memcmp(magic, RAW_MAGIC, sizeof magic) != 0)
        return false;
    if (!device.read_byte(version) || version != RAW_VERSION) return false;
    if (!device.read_short(width) || !device.read_short(height)) return false;
    if (width < 0 || height < 0) return false;
    if (width == 0 || height == 0) return resize_for_reading(0, 0);

    // A damaged size must not allocate more than the device still holds.
    const int64_t needed = static_cast<int64_t>(width) * height * 4;
    // 32767 x 32767 pixels need 4294705156 bytes, hence the 64-bit product. When the device gives
    // -1 the check is skipped, and short data fails in the row loop.
    const int64_t left = bytes_left(device);
    if (left >= 0 && left < needed) return false;
    if (!resize_for_reading(width, height)) return false;

    const bool swap = device.swap_bytes();
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * 4);
    for (int32_t y = 0; y < height; ++y) {
        // A failure here leaves the image already resized, with the earlier rows filled.
        if (!read_raw_exact(device, bytes.data(), static_cast<int32_t>(bytes.size()))) return false;
        uint32_t* pixels = row(y);
        const uint8_t* in = bytes.data();
        for (int32_t x = 0; x < width; ++x, in += 4) {
            // The top byte is widened to unsigned first, as a plain int shift would reach the sign
            // bit.
            const uint32_t v = in[0] | (in[1] << 8) | (in[2] << 16) | (static_cast<uint32_t>(in[3]) << 24);
            pixels[x] = swap ? __builtin_bswap32(v) : v;
        }
    }
    return true;
}

// Byte 0 is not looked at; the sizes follow high byte first, so 1 and 64 mean 320. The caller must
// supply 5 + width x height x 4 bytes.
bool IMAGE::read_pixel_dump(const uint8_t* data) {
    if (data == nullptr) return false;
    const int32_t width = (data[1] << 8) | data[2];
    const int32_t height = (data[3] << 8) | data[4];
    if (!resize_for_reading(width, height)) return false;
    const uint8_t* in = data + 5;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* pixels = row(y);
        for (int32_t x = 0; x < width; ++x, in += 4) {
            pixels[x] = in[0] | (in[1] << 8) | (in[2] << 16) | (static_cast<uint32_t>(in[3]) << 24);
        }
    }
    return true;
}
