// Base64 encoding and decoding, and the engine's keyed byte scrambler.
#include "zirk/codecs.h"

#include <cstring>

#include "zirk/mersenne_twister.h"

namespace {

constexpr char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a Base64 character, -1 for any other character.
int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// A random key byte from 1 to 255, drawn from the engine generator.
uint8_t draw_key_byte() { return static_cast<uint8_t>(engine_generator().draw(256, 1)); }

}  // namespace

int32_t base64_encode(const uint8_t* bytes, int32_t count, char* output, int32_t output_size)
{
    if (count < 0 || count > INT32_MAX / 4 * 3 - 3) return -1;
    const int32_t length = (count + 2) / 3 * 4;
    if (output == nullptr || output_size < length + 1 || (bytes == nullptr && count > 0)) return length;
    char* out = output;
    for (int32_t i = 0; i < count; i += 3) {
        const int32_t left = count - i;
        const uint32_t group = (static_cast<uint32_t>(bytes[i]) << 16) |
                               (left > 1 ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0u) |
                               (left > 2 ? static_cast<uint32_t>(bytes[i + 2]) : 0u);
        *out++ = BASE64_ALPHABET[(group >> 18) & 63];
        *out++ = BASE64_ALPHABET[(group >> 12) & 63];
        *out++ = left > 1 ? BASE64_ALPHABET[(group >> 6) & 63] : '=';
        *out++ = left > 2 ? BASE64_ALPHABET[group & 63] : '=';
    }
    *out = '\0';
    return length;
}

int32_t base64_decode(const char* text, uint8_t* output, int32_t output_size)
{
    if (text == nullptr) return -1;
    const size_t text_length = std::strlen(text);
    if (text_length % 4 != 0 || text_length > static_cast<size_t>(INT32_MAX) / 3 * 4) return -1;
    if (text_length == 0) return 0;
    int32_t length = static_cast<int32_t>(text_length / 4 * 3);
    if (text[text_length - 1] == '=') --length;
    if (text[text_length - 2] == '=') --length;
    if (output == nullptr || output_size < length) return length;

    int32_t written = 0;
    for (size_t i = 0; i < text_length; i += 4) {
        const char* group = text + i;
        if (group[0] == '\0' || group[0] == '\r') break;
        const int v0 = base64_value(group[0]);
        const int v1 = base64_value(group[1]);
        if (v0 < 0 || v1 < 0) return -1;
        const bool pad2 = group[2] == '=';
        const bool pad3 = group[3] == '=';
        const int v2 = pad2 ? 0 : base64_value(group[2]);
        const int v3 = pad3 ? 0 : base64_value(group[3]);
        if (v2 < 0 || v3 < 0 || (pad2 && !pad3)) return -1;
        const int32_t bytes_here = pad2 ? 1 : (pad3 ? 2 : 3);
        // Padding inside the text can make a group carry fewer bytes than the
        // length counted from the end; never write past what was promised.
        if (written + bytes_here > length) return -1;
        const uint32_t bits = (static_cast<uint32_t>(v0) << 18) | (static_cast<uint32_t>(v1) << 12) |
                              (static_cast<uint32_t>(v2) << 6) | static_cast<uint32_t>(v3);
        output[written++] = static_cast<uint8_t>(bits >> 16);
        if (bytes_here > 1) output[written++] = static_cast<uint8_t>(bits >> 8);
        if (bytes_here > 2) output[written++] = static_cast<uint8_t>(bits);
        if (pad3) break;
    }
    return written;
}

int32_t scramble_bytes_keyed(const uint8_t* bytes, int32_t count, uint8_t key_a, uint8_t key_b,
                             uint8_t* output, int32_t output_size)
{
    if (count < 0 || count > INT32_MAX - 2 || output == nullptr || output_size < count + 2 ||
        (bytes == nullptr && count > 0)) {
        return 0;
    }
    output[0] = key_a;
    output[count + 1] = key_b;
    uint8_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        output[i + 1] = static_cast<uint8_t>((static_cast<uint32_t>(key_a) * static_cast<uint32_t>(i)) ^ ~sum ^ bytes[i] ^ key_b);
        sum = static_cast<uint8_t>(sum + bytes[i]);
    }
    return count + 2;
}

int32_t scramble_bytes(const uint8_t* bytes, int32_t count, uint8_t* output, int32_t output_size)
{
    const uint8_t key_a = draw_key_byte();
    const uint8_t key_b = draw_key_byte();
    return scramble_bytes_keyed(bytes, count, key_a, key_b, output, output_size);
}

int32_t unscramble_bytes(int32_t scrambled_count, const uint8_t* scrambled, uint8_t* output,
                         int32_t output_size)
{
    if (scrambled_count < 2 || scrambled == nullptr) return 0;
    const int32_t count = scrambled_count - 2;
    if (output_size < count || (output == nullptr && count > 0)) return 0;
    const uint8_t key_a = scrambled[0];
    const uint8_t key_b = scrambled[scrambled_count - 1];
    uint8_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t plain = static_cast<uint8_t>((static_cast<uint32_t>(key_a) * static_cast<uint32_t>(i)) ^ scrambled[i + 1] ^ ~sum ^ key_b);
        output[i] = plain;
        sum = static_cast<uint8_t>(sum + plain);
    }
    return count;
}
