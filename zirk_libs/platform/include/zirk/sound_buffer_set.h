// SOUND_BUFFER_SET: the 18 numbered sound buffers that serve the game's sound effects.
#pragma once

#include <cstdint>

#include "zirk/folder.h"
#include "zirk/sound_buffer.h"

// Answer of SOUND_BUFFER_SET::play when the sound could not be played.
constexpr int32_t SOUND_BUFFER_NONE = 255;

class SOUND_BUFFER_SET {
public:
    static constexpr int16_t BUFFER_COUNT = 18;

    // Logs "Starting with 18 buffers".
    SOUND_BUFFER_SET();
    SOUND_BUFFER_SET(const SOUND_BUFFER_SET&) = delete;
    SOUND_BUFFER_SET& operator=(const SOUND_BUFFER_SET&) = delete;

    // Loads the WAV file into buffer n and starts it with the volume (0-100,
    // clamped), the loop flag and the pan at the centre. n, or
    // SOUND_BUFFER_NONE for a number outside 0-17 (nothing touched) or a
    // failed load.
    int32_t play(int32_t n, const FOLDER& folder, const char* name, int32_t volume, bool loop);
    // Whether buffer n plays; false for a number outside 0-17.
    bool is_playing(int32_t n);
    // Stops and rewinds buffer n, or every buffer for -1; other numbers do
    // nothing.
    void stop(int32_t n);
    // Sets buffer n's volume (0-100, clamped); other numbers do nothing.
    void set_volume(int32_t n, int32_t volume);

    int16_t get_count() const { return count_; }

private:
    int16_t count_ = BUFFER_COUNT;
    SOUND_BUFFER buffers_[BUFFER_COUNT];
};
