// SOUND_BUFFER_SET: the 18 numbered sound buffers that serve the game's sound effects.
#include "zirk/sound_buffer_set.h"

#include <algorithm>

#include "zirk/debug_stream.h"

// Plays, stops and adjusts sounds by buffer number and traces its work on the sound manager's
// debug stream. A number is checked against count_ before it indexes the buffer array, so one out
// of range is refused. A successful play hands the same number back, and the caller uses it for
// later calls on that sound.
SOUND_BUFFER_SET::SOUND_BUFFER_SET() { sound_manager_stream().print("Starting with %d buffers\n", count_); }

int32_t SOUND_BUFFER_SET::play(int32_t n, const FOLDER& folder, const char* name, int32_t volume, bool loop) {
    if (count_ <= 0 || n < 0 || n >= count_) return SOUND_BUFFER_NONE;
    // A volume outside 0 to 100 is pulled in instead of refused: 130 plays as 100.
    volume = std::clamp(volume, 0, 100);
    SOUND_BUFFER& buffer = buffers_[n];
    buffer.set_loop(loop);
    const bool ok = buffer.load_wav_file(folder, name);
    if (ok) {
        buffer.set_buffer_volume(volume);
        buffer.set_pan(0);
        buffer.start_playing();
    }
    sound_manager_stream().print("play() - Using buffer %d, loop %d, vol %d, pan %d, ok %d\n", n,
                                 loop ? 1 : 0, volume, 0, ok ? 1 : 0);
    return ok ? n : SOUND_BUFFER_NONE;
}

bool SOUND_BUFFER_SET::is_playing(int32_t n) {
    const bool playing = n >= 0 && n < count_ && buffers_[n].is_playing();
    sound_manager_stream().print("is_playing() - buffer %d ret %d\n", n, playing ? 1 : 0);
    return playing;
}

void SOUND_BUFFER_SET::stop(int32_t n) {
    if (n < -1 || n >= count_) return;
    sound_manager_stream().print("stop() - buffer %d\n", n);
    // The range check above lets -1 through because it stands for all buffers here.
    if (n == -1) {
        for (SOUND_BUFFER& buffer : buffers_) buffer.stop();
    } else {
        buffers_[n].stop();
    }
}

void SOUND_BUFFER_SET::set_volume(int32_t n, int32_t volume) {
    if (n < 0 || n >= count_) return;
    volume = std::clamp(volume, 0, 100);
    sound_manager_stream().print("set_volume() - buffer %d, volume %d\n", n, volume);
    buffers_[n].set_buffer_volume(volume);
}
