// Result codes of the sound layer, their texts, and the warning that reports them.
//
// The values follow the result codes of the Windows sound interface the
// program was first written for, so logs and boxes read the same.
#pragma once

#include <cstdint>

constexpr uint32_t SOUND_OK = 0;
constexpr uint32_t SOUND_ERROR_UNSUPPORTED = 0x80004001u;
constexpr uint32_t SOUND_ERROR_NO_AGGREGATION = 0x80040110u;
constexpr uint32_t SOUND_ERROR_OUT_OF_MEMORY = 0x8007000Eu;
constexpr uint32_t SOUND_ERROR_INVALID_PARAMETER = 0x80070057u;
constexpr uint32_t SOUND_ERROR_ALLOCATED = 0x8878000Au;
constexpr uint32_t SOUND_ERROR_BAD_FORMAT = 0x88780064u;
constexpr uint32_t SOUND_ERROR_UNINITIALIZED = 0x887800AAu;
// No audio device, or no sound output installed.
constexpr uint32_t SOUND_ERROR_NO_DRIVER = 0x88780078u;
// Reading the sound's data failed.
constexpr uint32_t SOUND_ERROR_READ_FAILED = 0x80004005u;

// The engine warning that reports sound failures ("Sound layer was unable to start").
constexpr int32_t SOUND_WARNING_CODE = 3;

// "DirectSound ERROR: Bad format" and the like; "Unknown sound error" for a
// code without a text of its own.
const char* sound_error_text(uint32_t code);

// Shows the sound warning with the code's text as its detail.
void report_sound_error(uint32_t code);
