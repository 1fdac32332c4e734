// Spoken texts: a voice that reads game texts aloud in the background through the espeak-ng program.
//
// Speaking never waits: texts are queued and a worker thread hands them, one
// after the other, to a new run of the program (started without a shell,
// the text on its standard input as UTF-8). When the program is missing or
// fails, the game simply goes on without speech.
#pragma once

#include <cstdint>

class SPEECH_VOICE;

// The voice of a screen that speaks; releases its voice when destroyed.
struct SPEECH_HOLDER {
    SPEECH_HOLDER() = default;
    ~SPEECH_HOLDER();
    SPEECH_HOLDER(const SPEECH_HOLDER&) = delete;
    SPEECH_HOLDER& operator=(const SPEECH_HOLDER&) = delete;

    SPEECH_VOICE* voice = nullptr;  // null: no voice, nothing is spoken
};

// Releases the holder's old voice, then creates a new one; false (no voice)
// when the speech program cannot be found on the search path.
bool create_speech_voice(SPEECH_HOLDER& holder);
// Queues an 8-bit text to be spoken and returns at once. True when it was
// queued, and for a null or empty text; false without a voice or when the
// speech program has gone.
bool speak_text(SPEECH_HOLDER& holder, const char* text);
// Drops the texts still queued, stops the one being spoken and frees the voice.
void release_speech_voice(SPEECH_HOLDER& holder);

// Waits until every queued text has been spoken (nothing without a voice).
void wait_for_speech(SPEECH_HOLDER& holder);
// From now on the voice writes its speech into this WAV file (an operating
// system path) instead of the sound device; null or empty: the sound device
// again. Used to check the voice without a sound device.
void set_speech_wave_file(SPEECH_HOLDER& holder, const char* path);
