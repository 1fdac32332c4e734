// SOUND_BUFFER: one sound loaded whole from a WAV file, played with loop, volume and pan.
#include "zirk/sound_buffer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "zirk/data_file.h"
#include "zirk/debug_stream.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_mixer.h"
#include "zirk/wav_cache.h"
#include "zirk/wav_file.h"

namespace {

// Shared sound state: the number of live buffers and whether the output is open.
int16_t live_buffer_count = 0;
// Set when the first live buffer is constructed and cleared when the last one goes. A failed open
// is therefore not tried again until the count has returned to 0.
bool sound_output_open = false;

// Reads and decodes the WAV file on the device; failures of the samples show
// the sound warning.
std::shared_ptr<const WAV_SAMPLES> read_wav_samples(DATA_DEVICE& file) {
    WAV_INFO info;
    if (!read_wav_chunks(file, info)) return nullptr;
    auto samples = std::make_shared<WAV_SAMPLES>();
    const uint32_t result = decode_wav_samples(file, info, *samples);
    if (result != SOUND_OK) {
        report_sound_error(result);
        return nullptr;
    }
    return samples;
}

}  // namespace

bool sound_output_is_open() { return sound_output_open; }

// Maps 0..100 to -5000..0 in steps of 50, so 70 gives -1500. The lowest level is replaced by the
// silent value, so that volume 0 is not merely quiet.
int32_t sound_buffer_volume_level(int32_t volume) {
    const int32_t level = std::clamp(volume, 0, 100) * 50 - 5000;
    return level > -5000 ? level : SOUND_VOLUME_SILENT;
}

// Maps -100..100 to -10000..10000, so -30 gives -3000.
int32_t sound_buffer_pan_level(int32_t pan) { return std::clamp(pan, -100, 100) * 100; }

SOUND_BUFFER::SOUND_BUFFER() {
    sound_manager_stream().print("Buffer index %d created\n", live_buffer_count);
    if (live_buffer_count++ == 0) {
        const uint32_t result = open_sound_output();
        sound_output_open = result == SOUND_OK;
        if (result == SOUND_ERROR_NO_DRIVER) {
            // A machine without an audio device plays silently; that is said once, not at every sound.
            static bool told = false;
            if (!told) {
                told = true;
                std::fputs("Sound is off: no audio device was found.\n", stderr);
                sound_manager_stream().print("Sound is off: no audio device was found\n");
            }
        } else if (!sound_output_open) {
            report_sound_error(result);
        }
    }
    // The voice is attached even when the output failed to open, so the playing methods have a
    // holder to pass on.
    holder_ = new SOUND_VOICE;
    sound_mixer().attach(holder_);
}

SOUND_BUFFER::~SOUND_BUFFER() {
    release();
    // The mixer holds the voice's pointer, so it must let go before the voice is deleted.
    sound_mixer().detach(holder_);
    delete holder_;
    holder_ = nullptr;
    if (--live_buffer_count == 0 && sound_output_open) {
        close_sound_output();
        sound_output_open = false;
    }
    sound_manager_stream().print("Buffer index %d destoyed\n", live_buffer_count);
}

void SOUND_BUFFER::release() {
    sound_mixer().set_samples(holder_, nullptr);
    loaded_ = 0;
}

// The old sound is dropped first, so a failed load leaves the buffer empty. Samples come from the
// cache when it has them; otherwise they are decoded and then kept there, shared through the
// pointer.
bool SOUND_BUFFER::load_wav_file(const FOLDER& folder, const char* name) {
    release();
    if (!sound_output_open || name == nullptr) return false;
    std::shared_ptr<const WAV_SAMPLES> samples = find_cached_wav(folder, name);
    if (samples == nullptr) {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
        if (file == nullptr) return false;
        samples = read_wav_samples(*file);
        // Closed before the samples are checked, so that a failed decode does not leave the file
        // open.
        close_data_file(&file);
        if (samples == nullptr) return false;
        keep_cached_wav(folder, name, samples);
    }
    sound_mixer().set_samples(holder_, std::move(samples));
    loaded_ = 1;
    return true;
}

// Reads from the caller's device, bypassing the cache and leaving the device open.
bool SOUND_BUFFER::load_wav(DATA_DEVICE& file) {
    release();
    if (!sound_output_open) return false;
    std::shared_ptr<const WAV_SAMPLES> samples = read_wav_samples(file);
    if (samples == nullptr) return false;
    sound_mixer().set_samples(holder_, std::move(samples));
    loaded_ = 1;
    return true;
}

// The loop setting is handed over at the start, so changing loop_ later counts from the next
// start.
void SOUND_BUFFER::start_playing() { sound_mixer().start(holder_, loop_ != 0); }

void SOUND_BUFFER::stop() { sound_mixer().stop(holder_); }

void SOUND_BUFFER::set_buffer_volume(int32_t volume) {
    sound_mixer().set_volume(holder_, sound_buffer_volume_level(volume));
}

void SOUND_BUFFER::set_pan(int32_t pan) { sound_mixer().set_pan(holder_, sound_buffer_pan_level(pan)); }

bool SOUND_BUFFER::is_playing() { return sound_mixer().is_playing(holder_); }
