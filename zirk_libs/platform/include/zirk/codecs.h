// Base64 and the engine's byte scrambler (two random key bytes travel with the data).
#pragma once

#include <cstdint>

// Writes the Base64 text (standard alphabet, "=" padding, no line breaks) and
// a terminator; answers the text length (count + 2) / 3 * 4. When output_size
// is smaller than that length + 1, nothing is written and the length is answered.
int32_t base64_encode(const uint8_t* bytes, int32_t count, char* output, int32_t output_size);

// Answers the decoded length (text length / 4 * 3, less one for each "=" among
// the last two characters); -1 for a null text, a length that is not a multiple
// of 4, or (while decoding into the output) an invalid character; 0 for "".
// With a null or too small output only the length is answered. Decoding stops
// without error at a terminator or CR at a group boundary, or after a group
// ending in "="; the answer is then the number of bytes actually written.
int32_t base64_decode(const char* text, uint8_t* output, int32_t output_size);

// Scrambles count bytes into count + 2 bytes with two random key bytes (1..255)
// at both ends; answers count + 2, or 0 when output_size is too small.
int32_t scramble_bytes(const uint8_t* bytes, int32_t count, uint8_t* output, int32_t output_size);
// The same with given key bytes (first and last output byte).
int32_t scramble_bytes_keyed(const uint8_t* bytes, int32_t count, uint8_t key_a, uint8_t key_b,
                             uint8_t* output, int32_t output_size);
// Recovers scrambled_count - 2 plain bytes; 0 when scrambled_count < 2 or the
// output is too small.
int32_t unscramble_bytes(int32_t scrambled_count, const uint8_t* scrambled, uint8_t* output,
                         int32_t output_size);
