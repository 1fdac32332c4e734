// Result codes of the sound layer, their texts, and the warning that reports them.
#include "zirk/sound_buffer_errors.h"

#include "zirk/engine_messages.h"

namespace {

// Turns a sound layer result code into a fixed text and hands that text to the engine's warning
// channel.
struct SOUND_ERROR_TEXT {
    uint32_t code;
    const char* text;
};

constexpr SOUND_ERROR_TEXT SOUND_ERROR_TEXTS[] = {
    {SOUND_ERROR_UNSUPPORTED, "DirectSound ERROR: Unsuppoerted"},
    {SOUND_ERROR_NO_AGGREGATION, "DirectSound ERROR: No aggregation"},
    {SOUND_ERROR_OUT_OF_MEMORY, "DirectSound ERROR: Out of memory"},
    {SOUND_ERROR_INVALID_PARAMETER, "DirectSound ERROR: Invalid parameter"},
    {SOUND_ERROR_ALLOCATED, "DirectSound ERROR: Allocated"},
    {SOUND_ERROR_BAD_FORMAT, "DirectSound ERROR: Bad format"},
    {SOUND_ERROR_UNINITIALIZED, "DirectSound ERROR: Uninitialized"},
};

}  // namespace

// A linear search finds the entry. The texts are string literals, so the returned pointer stays
// valid for the whole run and must not be freed. A code without an entry gets the fallback text,
// never null.
const char* sound_error_text(uint32_t code) {
    for (const SOUND_ERROR_TEXT& entry : SOUND_ERROR_TEXTS) {
        if (entry.code == code) return entry.text;
    }
    return "Unknown sound error";
}

void report_sound_error(uint32_t code) { engine_warning(SOUND_WARNING_CODE, sound_error_text(code)); }
