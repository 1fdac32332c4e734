// WAV files: the RIFF chunk reader and the decoding of their PCM samples.
//
// A WAV file is a "RIFF" header, the form "WAVE", then chunks: a 4-character
// identifier, a 32-bit little-endian length and the body (padded to an even
// length). The reader needs a format chunk ("fmt ") and a data chunk; every
// step is logged to the "WAV file loading debug" stream. Samples are decoded
// once into 16-bit frames and kept, so playing never reads the file again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zirk/data_device.h"

// Format tag of plain PCM samples, the only kind played.
constexpr uint16_t WAV_FORMAT_PCM = 1;

// Sample rates a sound may have.
constexpr uint32_t WAV_MIN_SAMPLE_RATE = 100;
constexpr uint32_t WAV_MAX_SAMPLE_RATE = 200000;
// Largest data chunk taken, in bytes.
constexpr uint32_t WAV_MAX_DATA_LENGTH = 0x0FFFFFFF;

// The 16-byte format block as stored in the file.
struct WAV_FORMAT {
    uint16_t format_tag = 0;
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t average_bytes_per_second = 0;
    uint16_t block_alignment = 0;
    uint16_t bits_per_sample = 0;
};

// What the chunk reader found.
struct WAV_INFO {
    WAV_FORMAT format;
    uint32_t data_length = 0;   // as the data chunk's header says
    int32_t data_offset = 0;    // device position of the data's first byte
    int32_t device_length = 0;  // where the device's data ends
    uint8_t has_format = 0;
    uint8_t has_data = 0;
};

// Decoded sound: 16-bit signed samples, frames of 1 or 2 channels (left first).
struct WAV_SAMPLES {
    int32_t sample_rate = 0;
    int16_t channels = 0;
    std::vector<int16_t> samples;

    int32_t get_frame_count() const {
        return channels > 0 ? static_cast<int32_t>(samples.size() / static_cast<size_t>(channels)) : 0;
    }
};

// Reads the RIFF header and every chunk header from the device's current
// position to its end. True when both a format chunk and a data chunk were
// found; a format chunk shorter than 16 bytes fails at once.
bool read_wav_chunks(DATA_DEVICE& device, WAV_INFO& info);

// Decodes the data chunk found by read_wav_chunks into samples: 8-bit
// (unsigned) or 16-bit (signed) PCM, a channel count of 0 or 1 as mono and
// any other as stereo. A data chunk that claims more bytes than the device
// holds gives the frames that are there. SOUND_OK, or the sound layer's
// error code: SOUND_ERROR_BAD_FORMAT for another format or a block alignment
// that does not fit it, SOUND_ERROR_INVALID_PARAMETER for a sample rate
// outside 100-200000 or data of less than 4 bytes or more than 0x0FFFFFFF,
// SOUND_ERROR_OUT_OF_MEMORY, SOUND_ERROR_READ_FAILED.
uint32_t decode_wav_samples(DATA_DEVICE& device, const WAV_INFO& info, WAV_SAMPLES& out);
