// SOUND_BUFFER: one sound loaded whole from a WAV file, played with loop, volume and pan.
//
// Every buffer plays through the engine's mixer (sound_mixer.h). The first
// buffer constructed opens the sound output, the last destroyed closes it;
// when the output cannot be opened the sound warning is shown once and every
// buffer stays silent (loads fail), while the program goes on. Decoded WAV
// files are kept (wav_cache.h), so playing the same file again reads nothing.
// Buffer operations are logged to "Sound Manager Debug", the WAV reader to
// "WAV file loading debug".
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/folder.h"

struct SOUND_VOICE;

// True while the sound output is open (some buffer lives and the output opened for it).
bool sound_output_is_open();

// Buffer volume (0-100, clamped) in hundredths of a decibel:
// volume x 50 - 5000, and -10000 (silence) for volume 0.
int32_t sound_buffer_volume_level(int32_t volume);
// Buffer pan (-100 to 100, clamped) in hundredths of a decibel: pan x 100.
int32_t sound_buffer_pan_level(int32_t pan);

class SOUND_BUFFER {
public:
    SOUND_BUFFER();
    virtual ~SOUND_BUFFER();
    SOUND_BUFFER(const SOUND_BUFFER&) = delete;
    SOUND_BUFFER& operator=(const SOUND_BUFFER&) = delete;

    // Opens the file in the folder, loads it (load_wav, or the kept decoded
    // sound when the file was loaded before) and closes it; the loaded flag
    // takes the result.
    bool load_wav_file(const FOLDER& folder, const char* name);
    // Loads a WAV file from an open device, replacing the buffer's sound.
    // False when it is not a RIFF/WAVE file with a format and a data chunk
    // (logged), or when its samples cannot be played (the sound warning is
    // shown), or without a sound output.
    bool load_wav(DATA_DEVICE& file);

    // Plays from the current position, looping when the loop flag is set.
    void start_playing();
    // Stops and rewinds to the start.
    void stop();
    // Volume 0-100 (clamped); see sound_buffer_volume_level.
    void set_buffer_volume(int32_t volume);
    // Pan -100 (left) to 100 (right), clamped; see sound_buffer_pan_level.
    void set_pan(int32_t pan);
    // True while the sound plays (once or looping).
    bool is_playing();

    void set_loop(bool loop) { loop_ = loop ? 1 : 0; }
    bool get_loop() const { return loop_ != 0; }
    bool is_loaded() const { return loaded_ != 0; }

private:
    // Stops, rewinds and forgets the loaded sound.
    void release();

    SOUND_VOICE* holder_ = nullptr;  // this buffer's voice in the mixer
    uint8_t loop_ = 0;
    uint8_t loaded_ = 0;
};
