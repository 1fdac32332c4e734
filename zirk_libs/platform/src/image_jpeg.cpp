// IMAGE JPEG reading (with resampling by repetition while decoding) and writing through libjpeg.
#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "zirk/image.h"

namespace {

constexpr int32_t IO_BUFFER_SIZE = 16384;

// libjpeg's errors jump back to the guarded call; nothing is printed.
struct JPEG_ERROR {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

// libjpeg requires that error_exit does not return. The jump lands in run_guarded, which must
// still be on the stack, so libjpeg calls that can fail belong inside a guarded body.
[[noreturn]] void on_jpeg_error(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JPEG_ERROR*>(info->err)->jump, 1);
}

void on_jpeg_message(j_common_ptr) {}

// jpeg_std_error fills in the whole manager, so the two replacements have to come after it.
void install_error_manager(JPEG_ERROR& error) {
    jpeg_std_error(&error.manager);
    error.manager.error_exit = on_jpeg_error;
    error.manager.output_message = on_jpeg_message;
}

// --- Reading from a data device ----------------------------------------------

struct DEVICE_SOURCE {
    // First member, because source_fill casts info->src back to DEVICE_SOURCE.
    jpeg_source_mgr manager;
    DATA_DEVICE* device;
    // Tells an empty input, which is an error, from one that ends early, which still gives a
    // picture.
    bool started;
    JOCTET buffer[IO_BUFFER_SIZE];
};

void source_init(j_decompress_ptr) {}

// It never returns FALSE, so libjpeg does not suspend and read_body need not handle a call that
// stopped for lack of data.
boolean source_fill(j_decompress_ptr info) {
    auto* source = reinterpret_cast<DEVICE_SOURCE*>(info->src);
    int32_t got = source->device->read(source->buffer, IO_BUFFER_SIZE);
    if (got <= 0) {
        if (!source->started) ERREXIT(info, JERR_INPUT_EMPTY);
        // A cut-off file ends as if its end marker had come.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->started = true;
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = static_cast<size_t>(got);
    return TRUE;
}

// Uses up whole buffers until the rest of the skip lies inside the current one. With 5000 bytes
// buffered, a skip of 20000 leaves 15000, refills, and moves 15000 into the new buffer if it came
// back full. A count of zero or less does nothing.
void source_skip(j_decompress_ptr info, long count) {
    jpeg_source_mgr* manager = info->src;
    while (count > static_cast<long>(manager->bytes_in_buffer)) {
        count -= static_cast<long>(manager->bytes_in_buffer);
        source_fill(info);
    }
    if (count > 0) {
        manager->next_input_byte += count;
        manager->bytes_in_buffer -= static_cast<size_t>(count);
    }
}

// Nothing is held that needs release. Bytes read ahead into the buffer are not given back, so the
// device may end up past the picture's last byte.
void source_term(j_decompress_ptr) {}

// --- Writing to a data device --------------------------------------------------

struct DEVICE_DESTINATION {
    // First member, because the destination callbacks cast info->dest back to DEVICE_DESTINATION.
    jpeg_destination_mgr manager;
    DATA_DEVICE* device;
    JOCTET buffer[IO_BUFFER_SIZE];
};

void destination_init(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DEVICE_DESTINATION*>(info->dest);
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = IO_BUFFER_SIZE;
}

// libjpeg calls this when the buffer is full, so the whole buffer is written whatever
// free_in_buffer says. A short write counts as a failure and ends the compression through the
// error jump.
boolean destination_empty(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DEVICE_DESTINATION*>(info->dest);
    if (destination->device->write(destination->buffer, IO_BUFFER_SIZE) != IO_BUFFER_SIZE) {
        ERREXIT(info, JERR_FILE_WRITE);
    }
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = IO_BUFFER_SIZE;
    return TRUE;
}

// Writes the part of the buffer filled since the last flush: with 16000 bytes still free, 384 go
// out. jpeg_finish_compress calls it, so a failure here still reaches run_guarded.
void destination_term(j_compress_ptr info) {
    auto* destination = reinterpret_cast<DEVICE_DESTINATION*>(info->dest);
    const auto count = static_cast<int32_t>(IO_BUFFER_SIZE - destination->manager.free_in_buffer);
    if (count > 0 && destination->device->write(destination->buffer, count) != count) {
        ERREXIT(info, JERR_FILE_WRITE);
    }
}

// A read-only device over a block of memory.
class MEMORY_DEVICE : public DATA_DEVICE {
public:
    // The block is neither copied nor owned; it must outlive the device.
    MEMORY_DEVICE(const uint8_t* data, int32_t size) : data_(data), size_(size) {}
    int32_t tell() override { return position_; }
    bool seek(int32_t position, bool from_end) override {
        // From the end, position is added to the size: -4 in a block of 100 gives 96. The 64-bit
        // sum cannot overflow. A target equal to the size is allowed, and a refused seek leaves
        // the position as it was.
        const int64_t target = from_end ? static_cast<int64_t>(size_) + position : position;
        if (target < 0 || target > size_) return false;
        position_ = static_cast<int32_t>(target);
        return true;
    }
    int32_t read(void* buffer, int32_t count) override {
        // A request beyond the end is cut to what is left: asking for 10 with 3 remaining gives 3,
        // and the next read gives 0, which source_fill takes as the end.
        const int32_t n = count < size_ - position_ ? count : size_ - position_;
        if (n <= 0) return 0;
        std::memcpy(buffer, data_ + position_, static_cast<size_t>(n));
        position_ += n;
        return n;
    }
    int32_t write(const void*, int32_t) override { return 0; }

private:
    const uint8_t* data_;
    int32_t size_;
    int32_t position_ = 0;
};

// Where source index i of n lands among m targets: i x (m - 1) / (n - 1); a
// single source sample lands on the first target (the rest repeat it).
inline int32_t map_index(int32_t i, int32_t n, int32_t m) {
    // Three samples onto five targets land on 0, 2 and 4; five onto three land on 0, 0, 1, 1 and
    // 2. The first sample always maps to 0 and, for n above 1, the last to m - 1. The product is
    // taken in 64 bits because it can exceed 32.
    return n > 1 ? static_cast<int32_t>(static_cast<int64_t>(i) * (m - 1) / (n - 1)) : 0;
}

// Gives an opaque pixel with alpha in the top byte, then red, green and blue. Anything but one
// component is read as three, which holds because read_body asks libjpeg for grayscale or RGB
// output only.
inline uint32_t decoded_pixel(const JSAMPLE* sample, int32_t components) {
    if (components == 1) return 0xFF000000u | (sample[0] << 16) | (sample[0] << 8) | sample[0];
    return 0xFF000000u | (sample[0] << 16) | (sample[1] << 8) | sample[2];
}

// One decoded scanline into a target row of another width: each source
// column goes to its mapped column, columns skipped over repeat the pixel to
// their left, columns mapping onto a written one are dropped.
void spread_row(const JSAMPLE* line, int32_t source_width, int32_t components, uint32_t* out, int32_t width) {
    // The first column maps to 0, so out[0] is written before any gap is filled and out[last] is
    // never read with last at -1. Three columns A, B, C spread over five give A A B B C.
    int32_t last = -1;
    for (int32_t c = 0; c < source_width; ++c) {
        const int32_t t = map_index(c, source_width, width);
        if (t <= last) continue;
        const uint32_t pixel = decoded_pixel(line + static_cast<size_t>(c) * components, components);
        for (int32_t k = last + 1; k < t; ++k) out[k] = out[last];
        out[t] = pixel;
        last = t;
    }
    // Has work to do only when the source is one column wide; otherwise the last column has
    // already reached width - 1.
    for (int32_t k = last + 1; k < width; ++k) out[k] = out[last];
}

struct READ_JOB {
    jpeg_decompress_struct info;
    JPEG_ERROR error;
    DEVICE_SOURCE source;
    IMAGE* image;
    int32_t width;
    int32_t height;
    bool (*resize)(IMAGE&, int32_t, int32_t);
    // Held here and not in read_body, so that it is freed with the job even when an error jump
    // leaves the body.
    std::vector<JSAMPLE> line;
};

struct WRITE_JOB {
    jpeg_compress_struct info;
    JPEG_ERROR error;
    DEVICE_DESTINATION destination;
    const IMAGE* image;
    int32_t quality;
    bool progressive;
    std::vector<JSAMPLE> line;
};

// Runs body under the job's error jump; false when libjpeg reported an
// error. The body's frame is abandoned by the jump, so it owns nothing with
// a destructor; what it allocates lives in the job.
template <typename JOB>
bool run_guarded(JOB& job, void (*body)(JOB&)) {
    // setjmp gives 0 on the direct call and 1 when on_jpeg_error jumps back, so a libjpeg error
    // comes out as false.
    if (setjmp(job.error.jump)) return false;
    body(job);
    return true;
}

void read_body(READ_JOB& job) {
    jpeg_decompress_struct& info = job.info;
    jpeg_create_decompress(&info);
    job.source.manager.init_source = source_init;
    job.source.manager.fill_input_buffer = source_fill;
    job.source.manager.skip_input_data = source_skip;
    job.source.manager.resync_to_restart = jpeg_resync_to_restart;
    job.source.manager.term_source = source_term;
    // An empty buffer makes libjpeg call source_fill for the first byte.
    job.source.manager.bytes_in_buffer = 0;
    job.source.manager.next_input_byte = nullptr;
    info.src = &job.source.manager;

    // TRUE makes a stream that has tables but no image an error, and the source never suspends, so
    // the result needs no check.
    jpeg_read_header(&info, TRUE);
    // The picture's own size is bounded before anything is decoded, whatever size it is read at.
    if (info.image_width > static_cast<JDIMENSION>(IMAGE_LARGEST_PICTURE) ||
        info.image_height > static_cast<JDIMENSION>(IMAGE_LARGEST_PICTURE))
        ERREXIT(&info, JERR_IMAGE_TOO_BIG);
    if (info.jpeg_color_space == JCS_GRAYSCALE) {
        info.out_color_space = JCS_GRAYSCALE;
    } else if (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) {
        info.out_color_space = JCS_RGB;
    } else {
        ERREXIT(&info, JERR_CONVERSION_NOTIMPL);  // CMYK and YCCK pictures
    }
    jpeg_start_decompress(&info);

    const auto source_width = static_cast<int32_t>(info.output_width);
    const auto source_height = static_cast<int32_t>(info.output_height);
    const int32_t components = info.output_components;
    if (source_width <= 0 || source_height <= 0) ERREXIT(&info, JERR_EMPTY_IMAGE);
    // A size of zero or less keeps the picture's own, each side by itself: a 400 x 300 picture
    // read with width 200 and height -1 becomes 200 x 300.
    const int32_t width = job.width > 0 ? job.width : source_width;
    const int32_t height = job.height > 0 ? job.height : source_height;
    if (!job.resize(*job.image, width, height)) ERREXIT(&info, JERR_IMAGE_TOO_BIG);

    job.line.resize(static_cast<size_t>(source_width) * components);
    JSAMPROW line = job.line.data();
    IMAGE& image = *job.image;
    const bool same_size = width == source_width && height == source_height;
    int32_t last_row = -1;
    for (int32_t r = 0; r < source_height; ++r) {
        // Each source row is decoded, even one that is then dropped, because scanlines come in
        // order and jpeg_finish_decompress raises an error if some were left unread.
        jpeg_read_scanlines(&info, &line, 1);
        if (same_size) {
            uint32_t* out = image.row(r);
            for (int32_t c = 0; c < source_width; ++c) {
                out[c] = decoded_pixel(line + static_cast<size_t>(c) * components, components);
            }
            continue;
        }
        // Rows follow the same rule as columns in spread_row: the first source row to reach a
        // target wins, and skipped targets copy the row above them. Row 0 maps to 0, so
        // row(last_row) is not used while last_row is -1.
        const int32_t t = map_index(r, source_height, height);
        if (t <= last_row) continue;
        spread_row(line, source_width, components, image.row(t), width);
        for (int32_t k = last_row + 1; k < t; ++k) {
            std::memcpy(image.row(k), image.row(last_row), static_cast<size_t>(width) * sizeof(uint32_t));
        }
        last_row = t;
    }
    // Rows after the last mapped one (a source one row high) repeat it.
    if (!same_size) {
        for (int32_t k = last_row + 1; k < height; ++k) {
            std::memcpy(image.row(k), image.row(last_row), static_cast<size_t>(width) * sizeof(uint32_t));
        }
    }
    jpeg_finish_decompress(&info);
}

void write_body(WRITE_JOB& job) {
    jpeg_compress_struct& info = job.info;
    const IMAGE& image = *job.image;
    jpeg_create_compress(&info);
    job.destination.manager.init_destination = destination_init;
    job.destination.manager.empty_output_buffer = destination_empty;
    job.destination.manager.term_destination = destination_term;
    // The destination must be set before jpeg_start_compress, which calls destination_init to
    // point libjpeg at the buffer.
    info.dest = &job.destination.manager;

    info.image_width = static_cast<JDIMENSION>(image.get_width());
    info.image_height = static_cast<JDIMENSION>(image.get_height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and overwrite the quality and scan settings, so they
    // come after the first and before the others.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, job.quality, TRUE);
    if (job.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);

    job.line.resize(static_cast<size_t>(image.get_width()) * 3);
    JSAMPROW line = job.line.data();
    for (int32_t y = 0; y < image.get_height(); ++y) {
        const uint32_t* pixels = image.row(y);
        JSAMPLE* out = line;
        for (int32_t x = 0; x < image.get_width(); ++x, out += 3) {
            // The cast keeps the low eight bits: 0xFF8B9A25 gives 0x8B, 0x9A and 0x25. Alpha is
            // not stored.
            out[0] = static_cast<JSAMPLE>(pixels[x] >> 16);
            out[1] = static_cast<JSAMPLE>(pixels[x] >> 8);
            out[2] = static_cast<JSAMPLE>(pixels[x]);
        }
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
}

}  // namespace

bool IMAGE::read_jpeg(DATA_DEVICE& file, int32_t width, int32_t height) {
    auto job = std::make_unique<READ_JOB>();
    // Zeroed so that jpeg_destroy_decompress finds no memory manager to release if creation itself
    // fails. The error manager is set before the guarded call because creation may already report
    // through it.
    std::memset(&job->info, 0, sizeof job->info);
    install_error_manager(job->error);
    job->info.err = &job->error.manager;
    job->source.device = &file;
    job->source.started = false;
    job->image = this;
    job->width = width;
    job->height = height;
    // The lambda captures nothing, so it converts to the plain function pointer that the job
    // holds.
    job->resize = [](IMAGE& image, int32_t w, int32_t h) { return image.resize_for_reading(w, h); };
    const bool ok = run_guarded(*job, read_body);
    // Runs after success and failure alike, since the jump skips whatever was left of the body. On
    // failure the image may already be resized and partly filled.
    jpeg_destroy_decompress(&job->info);
    return ok;
}

bool IMAGE::read_jpeg_memory(const uint8_t* data, int32_t size) {
    if (data == nullptr || size < 1) return false;
    MEMORY_DEVICE device(data, size);
    // Negative sizes keep the picture's own width and height.
    return read_jpeg(device, -1, -1);
}

bool IMAGE::write_jpeg(DATA_DEVICE& file, int32_t quality, bool progressive) {
    // Refused before anything is written to the device. Low values pass, and libjpeg raises a
    // quality of zero or less to 1.
    if (quality > 100 || pixels_ == nullptr) return false;
    auto job = std::make_unique<WRITE_JOB>();
    std::memset(&job->info, 0, sizeof job->info);
    install_error_manager(job->error);
    job->info.err = &job->error.manager;
    job->destination.device = &file;
    job->image = this;
    job->quality = quality;
    job->progressive = progressive;
    const bool ok = run_guarded(*job, write_body);
    jpeg_destroy_compress(&job->info);
    return ok;
}
