// The SDL audio device as the engine's sound output, pulling blocks of samples from the mixer.
#pragma once

#include <cstdint>

// Installs the SDL audio device as the sound output; the first SOUND_BUFFER
// opens it and the last one closes it. Without this call the sound buffers
// find no output and the program plays on silently (after the sound warning).
void install_sdl_audio_output();

// Opens the default audio device (stereo, 16-bit, the device's rate) and lets
// it pull from the mixer. SOUND_OK, or SOUND_ERROR_NO_DRIVER when SDL has no
// audio driver or device (the reason goes to "Sound Manager Debug"). An open
// device answers SOUND_OK again.
uint32_t open_sdl_audio();

// Closes the device (nothing when it is closed).
void close_sdl_audio();
