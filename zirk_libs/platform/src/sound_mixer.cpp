// The engine's software mixer of the playing sound buffers, and the hooks of the sound output.
#include "zirk/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zirk/sound_buffer_errors.h"

namespace {

// Mixes the attached voices into one 16-bit stereo stream. Control calls change a voice's samples,
// play state, volume and pan; the mixing call reads that state, adds each playing voice to float
// sums and clips the sums into the output. The methods take one mutex around the rate, the voice
// list and the voices' fields, so control and mixing may run on different threads. The list holds
// plain pointers, so a voice must be detached before it is destroyed. The output hooks at the end
// lie outside that lock.
constexpr int32_t MIN_OUTPUT_RATE = 1000;
constexpr int32_t MAX_OUTPUT_RATE = 384000;
// Frames summed at a time.
constexpr int32_t MIX_CHUNK_FRAMES = 256;
// Positions are 32.32 fixed point: the high 32 bits hold the frame index, the low 32 bits the
// fraction between two frames.
constexpr uint64_t ONE_FRAME = uint64_t{1} << 32;

SOUND_OUTPUT_OPEN output_open = nullptr;
SOUND_OUTPUT_CLOSE output_close = nullptr;

// The limits are tested before the cast because converting a float outside the int16_t range is
// undefined. A sum of 40000 becomes 32767.
int16_t clip_sample(float value) {
    const float rounded = std::nearbyint(value);
    if (rounded >= 32767.0f) return 32767;
    if (rounded <= -32768.0f) return -32768;
    return static_cast<int16_t>(rounded);
}

}  // namespace

// The level counts hundredths of a decibel: -2000 gives 10^-1 = 0.1 and -600 about 0.5. Levels
// above 0 do not amplify.
float sound_level_gain(int32_t level) {
    if (level <= SOUND_VOLUME_SILENT) return 0.0f;
    if (level >= 0) return 1.0f;
    return static_cast<float>(std::pow(10.0, level / 2000.0));
}

void SOUND_MIXER::set_output_rate(int32_t rate) {
    std::lock_guard<std::mutex> hold(lock_);
    output_rate_ = std::clamp(rate, MIN_OUTPUT_RATE, MAX_OUTPUT_RATE);
}

int32_t SOUND_MIXER::get_output_rate() const {
    std::lock_guard<std::mutex> hold(lock_);
    return output_rate_;
}

void SOUND_MIXER::attach(SOUND_VOICE* voice) {
    if (voice == nullptr) return;
    std::lock_guard<std::mutex> hold(lock_);
    // A voice listed twice would be rendered twice in each chunk and so advance at double speed.
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(voice);
}

void SOUND_MIXER::detach(SOUND_VOICE* voice) {
    std::lock_guard<std::mutex> hold(lock_);
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void SOUND_MIXER::set_samples(SOUND_VOICE* voice, std::shared_ptr<const WAV_SAMPLES> samples) {
    if (voice == nullptr) return;
    std::shared_ptr<const WAV_SAMPLES> old;
    {
        std::lock_guard<std::mutex> hold(lock_);
        old = std::move(voice->samples);
        voice->samples = std::move(samples);
        // The old position could lie past the end of the new samples, so the voice is stopped and
        // rewound; start() must follow before it is heard.
        voice->playing = 0;
        voice->position = 0;
    }
    // The previous samples may be freed here, outside the lock.
}

void SOUND_MIXER::start(SOUND_VOICE* voice, bool loop) {
    if (voice == nullptr) return;
    std::lock_guard<std::mutex> hold(lock_);
    // A voice without frames never gets the playing flag. The position is left alone, so starting
    // a voice that already plays just updates its looping.
    if (voice->samples == nullptr || voice->samples->get_frame_count() <= 0) return;
    voice->looping = loop ? 1 : 0;
    voice->playing = 1;
}

void SOUND_MIXER::stop(SOUND_VOICE* voice) {
    if (voice == nullptr) return;
    std::lock_guard<std::mutex> hold(lock_);
    voice->playing = 0;
    voice->position = 0;
}

void SOUND_MIXER::set_volume(SOUND_VOICE* voice, int32_t volume) {
    if (voice == nullptr) return;
    std::lock_guard<std::mutex> hold(lock_);
    voice->volume = std::clamp(volume, SOUND_VOLUME_SILENT, SOUND_VOLUME_FULL);
}

void SOUND_MIXER::set_pan(SOUND_VOICE* voice, int32_t pan) {
    if (voice == nullptr) return;
    std::lock_guard<std::mutex> hold(lock_);
    voice->pan = std::clamp(pan, SOUND_PAN_LEFT, SOUND_PAN_RIGHT);
}

bool SOUND_MIXER::is_playing(const SOUND_VOICE* voice) const {
    if (voice == nullptr) return false;
    std::lock_guard<std::mutex> hold(lock_);
    return voice->playing != 0;
}

// The caller holds the lock and passes a voice with at least one frame; with none, end would be 0
// and the modulo would divide by zero.
void SOUND_MIXER::render_voice(SOUND_VOICE& voice, float* sums, int32_t frames) {
    const WAV_SAMPLES& sound = *voice.samples;
    const int32_t frame_count = sound.get_frame_count();
    const uint64_t end = static_cast<uint64_t>(frame_count) * ONE_FRAME;
    // Input frames to advance per output frame, in the same fixed point: 22050 Hz samples on a
    // 44100 Hz output give 0.5.
    const uint64_t step =
        (static_cast<uint64_t>(sound.sample_rate) << 32) / static_cast<uint64_t>(output_rate_);
    const float volume = sound_level_gain(voice.volume);
    // A pan towards one side lowers the other side's level.
    const float left_gain = volume * sound_level_gain(voice.pan > 0 ? -voice.pan : 0);
    const float right_gain = volume * sound_level_gain(voice.pan < 0 ? voice.pan : 0);
    const int16_t* data = sound.samples.data();
    const bool stereo = sound.channels == 2;

    if (voice.position >= end) voice.position %= end;
    for (int32_t i = 0; i < frames; ++i) {
        const auto index = static_cast<int32_t>(voice.position >> 32);
        const float fraction =
            static_cast<float>(voice.position & (ONE_FRAME - 1)) / static_cast<float>(ONE_FRAME);
        int32_t next = index + 1;
        // After the last frame a loop blends towards frame 0, while a single pass repeats its last
        // frame, so no read goes past the data.
        if (next >= frame_count) next = voice.looping ? 0 : index;
        float left;
        float right;
        if (stereo) {
            const float l0 = data[2 * index];
            const float r0 = data[2 * index + 1];
            left = l0 + (data[2 * next] - l0) * fraction;
            right = r0 + (data[2 * next + 1] - r0) * fraction;
        } else {
            const float s0 = data[index];
            left = right = s0 + (data[next] - s0) * fraction;
        }
        sums[2 * i] += left * left_gain;
        sums[2 * i + 1] += right * right_gain;

        voice.position += step;
        if (voice.position >= end) {
            if (voice.looping) {
                // The modulo keeps the overshoot, so the loop stays in time, and it also covers a
                // step longer than the whole sound.
                voice.position %= end;
            } else {
                voice.playing = 0;
                voice.position = 0;
                return;
            }
        }
    }
}

// The output must hold two values per frame. With no voice playing it is filled with zeros.
void SOUND_MIXER::mix(int16_t* output, int32_t frames) {
    if (output == nullptr || frames <= 0) return;
    std::lock_guard<std::mutex> hold(lock_);
    float sums[2 * MIX_CHUNK_FRAMES];
    while (frames > 0) {
        const int32_t count = std::min(frames, MIX_CHUNK_FRAMES);
        std::fill(sums, sums + 2 * count, 0.0f);
        for (SOUND_VOICE* voice : voices_) {
            if (voice->playing && voice->samples != nullptr && voice->samples->get_frame_count() > 0) {
                render_voice(*voice, sums, count);
            }
        }
        for (int32_t i = 0; i < 2 * count; ++i) output[i] = clip_sample(sums[i]);
        output += 2 * count;
        frames -= count;
    }
}

SOUND_MIXER& sound_mixer() {
    static SOUND_MIXER instance;
    return instance;
}

void set_sound_output(SOUND_OUTPUT_OPEN open, SOUND_OUTPUT_CLOSE close) {
    output_open = open;
    output_close = close;
}

uint32_t open_sound_output() {
    if (output_open == nullptr) return SOUND_ERROR_NO_DRIVER;
    return output_open();
}

void close_sound_output() {
    if (output_close != nullptr) output_close();
}
