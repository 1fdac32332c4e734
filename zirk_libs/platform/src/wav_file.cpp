// WAV files: the RIFF chunk reader and the decoding of their PCM samples.
#include "zirk/wav_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "zirk/debug_stream.h"
#include "zirk/sound_buffer_errors.h"

namespace {

// Reads until count bytes arrived or the device has no more; the number read.
int32_t read_fully(DATA_DEVICE& device, void* buffer, int32_t count) {
    // A device may deliver less than asked for in one read, hence the loop. Callers compare the
    // result with count to notice the end or an error.
    auto* bytes = static_cast<uint8_t*>(buffer);
    int32_t total = 0;
    while (total < count) {
        const int32_t got = device.read(bytes + total, count - total);
        if (got <= 0) break;
        total += got;
    }
    return total;
}

// Low byte first, whatever the machine's own order: 44 AC gives 0xAC44, 44100.
uint16_t get_u16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

// Each byte is widened before its shift, as a top byte of 0x80 or more would not fit a signed int.
uint32_t get_u32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The position where the device's data ends; the current position is kept.
int32_t get_device_end(DATA_DEVICE& device) {
    const int32_t here = device.tell();
    // If the device cannot seek to its end, the current position is given as the end.
    int32_t end = here;
    if (device.seek(0, true)) end = device.tell();
    device.seek(here, false);
    return end;
}

// Moves past a chunk body of length bytes and its pad byte; false when that
// lies at or beyond the end of the data.
bool skip_chunk_body(DATA_DEVICE& device, int64_t body_start, uint32_t length, int32_t end) {
    // Computed in 64 bits, as a length from the file can reach 4294967295. Bodies are padded to an
    // even size: one of 5 bytes starting at 20 is followed by the next chunk at 26.
    const int64_t target = body_start + length + (length & 1u);
    if (target >= end) {
        device.seek(end, false);
        return false;
    }
    return device.seek(static_cast<int32_t>(target), false);
}

}  // namespace

// Walks the chunks and notes the format and the place of the samples without reading them;
// decode_wav_samples then works from info. The walk is bounded by the device's length, as the size
// given in the RIFF header is not looked at.
bool read_wav_chunks(DATA_DEVICE& device, WAV_INFO& info) {
    DEBUG_STREAM& log = wav_loading_stream();
    info = WAV_INFO{};
    info.device_length = get_device_end(device);
    log.print("Starting WAV load\n");

    uint8_t header[8];
    if (read_fully(device, header, 8) != 8 || std::memcmp(header, "RIFF", 4) != 0) {
        log.print("RIFF header missing\n");
        return false;
    }
    log.print("Found RIFF header\n");
    if (read_fully(device, header, 4) != 4 || std::memcmp(header, "WAVE", 4) != 0) {
        log.print("RIFF format is not WAVE\n");
        return false;
    }
    log.print("Got WAVE format RIFF\n");

    const int32_t end = info.device_length;
    for (;;) {
        const int32_t offset = device.tell();
        if (offset >= end) break;
        log.print("Reading subchunk from file offset %d\n", offset);
        const int32_t got = read_fully(device, header, 8);
        if (got == 0) break;
        if (got < 8) {
            std::string line = "Incompete subchunk header (most likely trailing bytes at end of file)\n\t";
            for (int32_t i = 0; i < got; ++i) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%X ", static_cast<unsigned>(header[i]));
                line += hex;
            }
            line += '\n';
            log.print("%s", line.c_str());
            // The next turn leaves the loop, either because the position has reached the end or
            // because nothing more can be read.
            continue;
        }
        const uint32_t length = get_u32(header + 4);
        const int64_t body_start = static_cast<int64_t>(offset) + 8;
        log.print("Got '%c%c%c%c' subchunk\n", header[0], header[1], header[2], header[3]);

        bool more = true;
        // Three letters are compared, so the fourth, normally a space, may be anything. If there
        // are several format chunks, the last one counts.
        if (std::memcmp(header, "fmt", 3) == 0) {
            uint8_t block[16];
            if (length < 16 || read_fully(device, block, 16) != 16) {
                log.print("\tFormat subchunk does not contain enough byes!\n");
                return false;
            }
            info.format.format_tag = get_u16(block);
            info.format.channels = get_u16(block + 2);
            info.format.samples_per_second = get_u32(block + 4);
            info.format.average_bytes_per_second = get_u32(block + 8);
            info.format.block_alignment = get_u16(block + 12);
            info.format.bits_per_sample = get_u16(block + 14);
            info.has_format = 1;
            if (length > 16) {
                log.print(
                    "\tMalformed format subchunk which contains extra byes! (is %u bytes should be 16 "
                    "bytes)\n"
                    "\tWill continue assuming start of fmt chunk is valid.\n\tSkipping %u bytes.\n",
                    static_cast<unsigned>(length), static_cast<unsigned>(length - 16));
            }
            // The distance is measured from body_start, so the 16 bytes already read are not
            // counted twice: a body at 20 with length 18 leads to 38.
            more = skip_chunk_body(device, body_start, length, end);
            log.print("\tFormat subchunk read in\n");
        } else if (std::memcmp(header, "data", 4) == 0 && !info.has_data) {
            // Only the first data chunk is noted; later ones fall to the skipping branch. The
            // length is kept as the file states it and is limited when decoding.
            info.data_length = length;
            info.data_offset = static_cast<int32_t>(body_start);
            info.has_data = 1;
            more = skip_chunk_body(device, body_start, length, end);
            log.print("\tData offset stored (length %u)\n", static_cast<unsigned>(length));
        } else {
            more = skip_chunk_body(device, body_start, length, end);
            log.print("\tSubchunk skipped (length %u)\n", static_cast<unsigned>(length));
        }
        // This is also the usual way out, when the last chunk reaches exactly to the end of the
        // data.
        if (!more) break;
    }

    log.print("Complete\n\n");
    return info.has_format && info.has_data;
}

// Turns PCM of 8 or 16 bits into 16-bit samples. out is emptied first and again on later failures,
// so it holds samples only when SOUND_OK is returned.
uint32_t decode_wav_samples(DATA_DEVICE& device, const WAV_INFO& info, WAV_SAMPLES& out) {
    out = WAV_SAMPLES{};
    const WAV_FORMAT& format = info.format;
    // A count of 0 is taken as mono and more than 2 as stereo. The block alignment test below then
    // refuses a usual 6-channel file of 16 bits, whose frames have 12 bytes and not 4.
    const int32_t channels = format.channels <= 1 ? 1 : 2;
    if (format.format_tag != WAV_FORMAT_PCM) return SOUND_ERROR_BAD_FORMAT;
    if (format.bits_per_sample != 8 && format.bits_per_sample != 16) return SOUND_ERROR_BAD_FORMAT;
    const int32_t sample_bytes = format.bits_per_sample / 8;
    const int32_t frame_bytes = channels * sample_bytes;
    if (format.block_alignment != frame_bytes) return SOUND_ERROR_BAD_FORMAT;
    if (format.samples_per_second < WAV_MIN_SAMPLE_RATE || format.samples_per_second > WAV_MAX_SAMPLE_RATE) {
        return SOUND_ERROR_INVALID_PARAMETER;
    }

    // A data chunk cut short by the end of the file keeps the bytes it has.
    const int64_t available =
        std::max<int64_t>(0, static_cast<int64_t>(info.device_length) - info.data_offset);
    // With a stated length of 1000, the data at 44 and a device of 544 bytes, 500 bytes are used.
    const int64_t length = std::min<int64_t>(info.data_length, available);
    if (length < 4 || length > WAV_MAX_DATA_LENGTH) return SOUND_ERROR_INVALID_PARAMETER;
    // The division drops an incomplete last frame: 1003 bytes at 4 per frame give 250 frames.
    const int64_t frames = length / frame_bytes;

    // The size comes from the file, so running out of memory is answered with an error code and
    // not an exception.
    try {
        out.samples.resize(static_cast<size_t>(frames * channels));
    } catch (const std::bad_alloc&) {
        out = WAV_SAMPLES{};
        return SOUND_ERROR_OUT_OF_MEMORY;
    }
    if (!device.seek(info.data_offset, false)) {
        out = WAV_SAMPLES{};
        return SOUND_ERROR_READ_FAILED;
    }

    // Decoded a block at a time, so the raw bytes never sit in memory whole.
    constexpr int32_t BLOCK_FRAMES = 16384;
    std::vector<uint8_t> raw(static_cast<size_t>(BLOCK_FRAMES * frame_bytes));
    int16_t* target = out.samples.data();
    int64_t done = 0;
    while (done < frames) {
        // The last block may be smaller: 40000 frames are read as 16384, 16384 and 7232.
        const int32_t want = static_cast<int32_t>(std::min<int64_t>(BLOCK_FRAMES, frames - done));
        if (read_fully(device, raw.data(), want * frame_bytes) != want * frame_bytes) {
            out = WAV_SAMPLES{};
            return SOUND_ERROR_READ_FAILED;
        }
        const int32_t count = want * channels;
        if (sample_bytes == 1) {
            // Samples of 8 bits are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            for (int32_t i = 0; i < count; ++i) target[i] = static_cast<int16_t>((raw[i] - 128) * 256);
        } else {
            // The cast brings back the sign: the bytes FF FF are 65535 as unsigned and -1 as a
            // sample.
            for (int32_t i = 0; i < count; ++i) target[i] = static_cast<int16_t>(get_u16(&raw[2 * i]));
        }
        // target moves by samples, done by frames; in stereo the two differ by a factor of two.
        target += count;
        done += want;
    }
    out.sample_rate = static_cast<int32_t>(format.samples_per_second);
    out.channels = static_cast<int16_t>(channels);
    return SOUND_OK;
}
