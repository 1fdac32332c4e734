// IMAGE PNG reading and writing through libpng, on any data device.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <algorithm>
#include <vector>

#include "zirk/image.h"

// Pixels are 0xAARRGGBB words, so in memory a row is blue, green, red, alpha:
// libpng reads and writes such rows with its blue-green-red order.
static_assert(std::endian::native == std::endian::little, "image rows are read in little-endian order");

namespace {

void read_from_device(png_structp png, png_bytep data, size_t length) {
    auto* device = static_cast<DATA_DEVICE*>(png_get_io_ptr(png));
    while (length > 0) {
        const auto chunk = static_cast<int32_t>(length < (1u << 30) ? length : (1u << 30));
        const int32_t got = device->read(data, chunk);
        if (got <= 0) png_error(png, "unexpected end of the data");
        data += got;
        length -= static_cast<size_t>(got);
    }
}

void write_to_device(png_structp png, png_bytep data, size_t length) {
    auto* device = static_cast<DATA_DEVICE*>(png_get_io_ptr(png));
    while (length > 0) {
        const auto chunk = static_cast<int32_t>(length < (1u << 30) ? length : (1u << 30));
        if (device->write(data, chunk) != chunk) png_error(png, "write failed");
        data += chunk;
        length -= static_cast<size_t>(chunk);
    }
}

void flush_device(png_structp) {}

// libpng's errors jump back to run_guarded; nothing is printed.
[[noreturn]] void on_png_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void on_png_warning(png_structp, png_const_charp) {}

// Runs body under libpng's error jump; false when libpng reported an error.
// The body's own frame is abandoned by the jump, so it holds no objects
// with destructors; everything it allocates lives in the caller's job.
template <typename JOB>
bool run_guarded(png_structp png, void (*body)(png_structp, png_infop, JOB&), png_infop info, JOB& job) {
    if (setjmp(png_jmpbuf(png))) return false;
    body(png, info, job);
    return true;
}

struct PNG_JOB {
    IMAGE* image;
    DATA_DEVICE* device;
    std::vector<png_bytep> rows;
    // Sizes the image for reading; false when it cannot take the size.
    bool (*resize)(IMAGE&, int32_t, int32_t);
};

char AUTHOR_KEY[] = "Author";
char AUTHOR_TEXT[] = "ZIRK Platform";
char WEBSITE_KEY[] = "Website";
char WEBSITE_TEXT[] = "Fenwold Baseball";

void read_body(png_structp png, png_infop info, PNG_JOB& job) {
    png_set_read_fn(png, job.device, read_from_device);
    png_set_sig_bytes(png, 4);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colour_type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (width > static_cast<png_uint_32>(IMAGE_LARGEST_PICTURE) || height > static_cast<png_uint_32>(IMAGE_LARGEST_PICTURE))
        png_error(png, "picture too large");

    // Every form becomes 8-bit blue, green, red, alpha.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    double file_gamma = 0.45455;
    if (png_get_valid(png, info, PNG_INFO_sRGB) || !png_get_gAMA(png, info, &file_gamma))
        file_gamma = 0.45455;
    png_set_gamma(png, 2.2, file_gamma);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row form");

    if (!job.resize(*job.image, static_cast<int32_t>(width), static_cast<int32_t>(height))) {
        png_error(png, "the image cannot take the picture's size");
    }
    job.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        job.rows[y] = reinterpret_cast<png_bytep>(job.image->row(static_cast<int32_t>(y)));
    }
    png_read_image(png, job.rows.data());
    png_read_end(png, nullptr);
}

void write_body(png_structp png, png_infop info, PNG_JOB& job) {
    IMAGE& image = *job.image;
    png_set_write_fn(png, job.device, write_to_device, flush_device);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.get_width()),
                 static_cast<png_uint_32>(image.get_height()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_8 significant{};
    significant.red = significant.green = significant.blue = significant.alpha = 8;
    png_set_sBIT(png, info, &significant);

    png_text texts[2] = {};
    texts[0].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[0].key = AUTHOR_KEY;
    texts[0].text = AUTHOR_TEXT;
    texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[1].key = WEBSITE_KEY;
    texts[1].text = WEBSITE_TEXT;
    png_set_text(png, info, texts, 2);

    png_write_info(png, info);
    png_set_bgr(png);
    job.rows.resize(static_cast<size_t>(image.get_height()));
    for (int32_t y = 0; y < image.get_height(); ++y)
        job.rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(image.row(y));
    png_write_image(png, job.rows.data());
    png_write_end(png, info);
}

}  // namespace

bool IMAGE::read_png(DATA_DEVICE& file) {
    png_byte signature[4];
    if (file.read(signature, 4) != 4 || png_sig_cmp(signature, 0, 4) != 0) return false;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Nothing is allocated for what a chunk claims before its bytes are there: the chunks a picture is not
    // drawn from (texts, profiles, suggested palettes, camera data), which the library would read whole into
    // a buffer of the length they claim, are passed over unread; no other chunk may claim more than the
    // bytes that can hold it (8 MB at least); no picture is larger than the largest size.
    static const png_byte passed_over[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, passed_over, 6);
    constexpr int64_t SMALLEST_CHUNK_LIMIT = int64_t{8} << 20;
    const int64_t remaining = file.bytes_remaining();
    png_set_chunk_malloc_max(png, static_cast<png_alloc_size_t>(std::max(remaining, SMALLEST_CHUNK_LIMIT)));
    png_set_chunk_cache_max(png, 1000);
    png_set_user_limits(png, IMAGE_LARGEST_PICTURE, IMAGE_LARGEST_PICTURE);
    PNG_JOB job{
        this, &file, {}, [](IMAGE& image, int32_t w, int32_t h) { return image.resize_for_reading(w, h); }};
    const bool ok = run_guarded(png, read_body, info, job);
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

bool IMAGE::write_png(DATA_DEVICE& file) {
    if (pixels_ == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    PNG_JOB job{this, &file, {}, nullptr};
    const bool ok = run_guarded(png, write_body, info, job);
    png_destroy_write_struct(&png, &info);
    return ok;
}
