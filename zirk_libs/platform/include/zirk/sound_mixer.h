// The engine's software mixer of the playing sound buffers, and the hooks of the sound output.
//
// Every SOUND_BUFFER owns one SOUND_VOICE attached to the process-wide mixer.
// The audio device (installed through set_sound_output) pulls blocks of
// stereo 16-bit frames from SOUND_MIXER::mix on its own thread; the program
// changes voices from its thread. Voice state is therefore touched only
// through the mixer, under its lock.
//
// Levels are in hundredths of a decibel: a volume from -10000 (silence) to 0
// (full), a pan from -10000 (right channel silent) to 10000 (left channel
// silent). A voice whose sample rate differs from the output's is resampled
// with linear interpolation.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "zirk/wav_file.h"

// Level limits in hundredths of a decibel.
constexpr int32_t SOUND_VOLUME_SILENT = -10000;
constexpr int32_t SOUND_VOLUME_FULL = 0;
constexpr int32_t SOUND_PAN_LEFT = -10000;
constexpr int32_t SOUND_PAN_RIGHT = 10000;

// Amplitude factor of a level in hundredths of a decibel (10^(level/2000));
// 0 at or below -10000, 1 at 0 and above.
float sound_level_gain(int32_t level);

// The state of one sound buffer inside the mixer.
struct SOUND_VOICE {
    std::shared_ptr<const WAV_SAMPLES> samples;  // null when nothing is loaded
    uint64_t position = 0;                       // in source frames, 32.32 fixed point
    uint8_t playing = 0;
    uint8_t looping = 0;
    int32_t volume = SOUND_VOLUME_FULL;
    int32_t pan = 0;
};

class SOUND_MIXER {
public:
    static constexpr int32_t DEFAULT_OUTPUT_RATE = 44100;

    SOUND_MIXER() = default;
    SOUND_MIXER(const SOUND_MIXER&) = delete;
    SOUND_MIXER& operator=(const SOUND_MIXER&) = delete;

    // Output frames per second (the audio device's rate); clamped to
    // 1000-384000.
    void set_output_rate(int32_t rate);
    int32_t get_output_rate() const;

    // A voice takes part in mixing between attach and detach; the caller
    // keeps the voice alive until detached. Null does nothing.
    void attach(SOUND_VOICE* voice);
    void detach(SOUND_VOICE* voice);

    // Gives the voice new samples (null: none), stopped at the start.
    void set_samples(SOUND_VOICE* voice, std::shared_ptr<const WAV_SAMPLES> samples);
    // Plays from the current position; with loop it starts over at the end,
    // else it stops at the end and rewinds. Nothing without samples.
    void start(SOUND_VOICE* voice, bool loop);
    // Stops and rewinds to the start.
    void stop(SOUND_VOICE* voice);
    void set_volume(SOUND_VOICE* voice, int32_t volume);
    void set_pan(SOUND_VOICE* voice, int32_t pan);
    bool is_playing(const SOUND_VOICE* voice) const;

    // Writes frames stereo frames (left, right) of the mix of every playing
    // voice into output, which holds 2 x frames samples, and advances the
    // voices. Sums beyond 16 bits are clipped.
    void mix(int16_t* output, int32_t frames);

private:
    // Adds the voice's next frames into the left/right sums.
    void render_voice(SOUND_VOICE& voice, float* sums, int32_t frames);

    mutable std::mutex lock_;
    std::vector<SOUND_VOICE*> voices_;
    int32_t output_rate_ = DEFAULT_OUTPUT_RATE;
};

// The process-wide mixer that every SOUND_BUFFER plays through.
SOUND_MIXER& sound_mixer();

// The sound output (the audio device): open answers SOUND_OK, or a sound
// error code when there is no device; it sets the mixer's output rate and
// then pulls from the mixer until close.
using SOUND_OUTPUT_OPEN = uint32_t (*)();
using SOUND_OUTPUT_CLOSE = void (*)();

// Installs the output the first SOUND_BUFFER opens and the last closes; null
// hooks leave the program without an output.
void set_sound_output(SOUND_OUTPUT_OPEN open, SOUND_OUTPUT_CLOSE close);
// Opens the installed output; SOUND_ERROR_NO_DRIVER when none is installed.
uint32_t open_sound_output();
// Closes the installed output (nothing without one).
void close_sound_output();
