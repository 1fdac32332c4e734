// The SDL audio device as the engine's sound output, pulling blocks of samples from the mixer.
#include "sdl_audio.h"

#include <SDL.h>

#include "zirk/debug_stream.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_mixer.h"

namespace {

constexpr int32_t WANTED_RATE = SOUND_MIXER::DEFAULT_OUTPUT_RATE;
constexpr uint16_t DEVICE_BLOCK_FRAMES = 1024;

SDL_AudioDeviceID open_device = 0;

// Runs on SDL's audio thread: len bytes of stereo 16-bit frames.
void SDLCALL fill_audio_block(void* /*user*/, Uint8* stream, int len) {
    sound_mixer().mix(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(2 * sizeof(int16_t)));
}

}  // namespace

void install_sdl_audio_output() { set_sound_output(open_sdl_audio, close_sdl_audio); }

uint32_t open_sdl_audio() {
    if (open_device != 0) return SOUND_OK;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sound_manager_stream().print("open_sdl_audio() - no audio driver: %s\n", SDL_GetError());
        return SOUND_ERROR_NO_DRIVER;
    }
    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = WANTED_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = DEVICE_BLOCK_FRAMES;
    wanted.callback = fill_audio_block;
    SDL_AudioSpec obtained;
    SDL_zero(obtained);
    // SDL converts to the device's format and channels; only the rate is the device's.
    open_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (open_device == 0) {
        sound_manager_stream().print("open_sdl_audio() - no audio device: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return SOUND_ERROR_NO_DRIVER;
    }
    sound_mixer().set_output_rate(obtained.freq);
    sound_manager_stream().print("open_sdl_audio() - %s at %d Hz\n", SDL_GetCurrentAudioDriver(),
                                 obtained.freq);
    SDL_PauseAudioDevice(open_device, 0);
    return SOUND_OK;
}

void close_sdl_audio() {
    if (open_device == 0) return;
    SDL_CloseAudioDevice(open_device);
    open_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
