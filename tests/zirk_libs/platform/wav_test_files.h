// WAV files built byte by byte for the sound tests, and a catcher of boxes and debug-stream entries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"

namespace wav_test {

inline std::string le16(uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string le32(uint32_t value) { return le16(value & 0xFFFF) + le16(value >> 16); }

// A chunk: identifier, length and body, padded to an even length.
inline std::string chunk(const std::string& id, const std::string& body) {
    std::string out = id + le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() % 2 != 0) out += '\0';
    return out;
}

// A format chunk body; extra zero bytes beyond the 16-byte block.
inline std::string format_body(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                               uint16_t block = 0, int extra = 0) {
    if (block == 0) block = static_cast<uint16_t>((channels == 0 ? 1 : channels) * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(bits) +
           std::string(static_cast<size_t>(extra), '\0');
}

// "RIFF", the length, "WAVE" and the chunks.
inline std::string riff(const std::string& chunks) {
    return "RIFF" + le32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

inline std::string pcm16(std::initializer_list<int16_t> samples) {
    std::string out;
    for (int16_t s : samples) out += le16(static_cast<uint16_t>(s));
    return out;
}

inline std::string pcm8(std::initializer_list<uint8_t> samples) {
    std::string out;
    for (uint8_t s : samples) out += static_cast<char>(s);
    return out;
}

// A plain PCM file: format chunk then data chunk.
inline std::string pcm_wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    return riff(chunk("fmt ", format_body(1, channels, rate, bits)) + chunk("data", data));
}

// Collects every box (warnings) and every entry of the two sound debug
// streams, which are switched to their pop-up output while it lives.
class CATCHER {
public:
    CATCHER() {
        seen().clear();
        set_message_box_handler(remember);
        wav_loading_stream().set_flags(DEBUG_STREAM::WRITE_TO_POPUP_DIALOG);
        sound_manager_stream().set_flags(DEBUG_STREAM::WRITE_TO_POPUP_DIALOG);
    }
    ~CATCHER() {
        wav_loading_stream().set_flags(0);
        sound_manager_stream().set_flags(0);
        set_message_box_handler(nullptr);
    }
    CATCHER(const CATCHER&) = delete;
    CATCHER& operator=(const CATCHER&) = delete;

    // Everything shown under that title, in order.
    static std::string text_of(const std::string& title) {
        std::string out;
        for (const auto& [box_title, text] : seen()) {
            if (box_title == title) out += text;
        }
        return out;
    }
    static std::string wav_log() { return text_of("WAV file loading debug"); }
    static std::string sound_log() { return text_of("Sound Manager Debug"); }
    static std::string warnings() { return text_of("Warning"); }
    static void clear() { seen().clear(); }

private:
    static std::vector<std::pair<std::string, std::string>>& seen() {
        static std::vector<std::pair<std::string, std::string>> list;
        return list;
    }
    static void remember(const char* title, const char* text) { seen().emplace_back(title, text); }
};

}  // namespace wav_test
