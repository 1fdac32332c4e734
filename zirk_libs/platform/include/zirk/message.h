// MESSAGE: a growable in-memory byte device that can itself be stored, with a reserved header area and a hex text form.
//
// The buffer holds the header area (header_size bytes reserved for a derived
// class) followed by the body. tell and seek count in body offsets. The
// device's swap flag is the message's byte-order flag: it is stored with the
// message and restored with it.
//
// Stored form: the byte-order flag (one byte), the length as a 32-bit integer
// (the device's byte-order rule), then length raw bytes, header area included.
// Text form: '0' + flag, the length as eight upper-case hex digits, then two
// upper-case hex digits per byte: 9 + 2 * length characters.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class MESSAGE : public DATA_DEVICE, public DATA_DEVICE_CLIENT {
public:
    MESSAGE() = default;
    ~MESSAGE() override;
    MESSAGE(const MESSAGE&) = delete;
    MESSAGE& operator=(const MESSAGE&) = delete;

    // --- The device ---------------------------------------------------------
    // Position less the header size; 0 for an empty message.
    int32_t tell() override;
    // From the start: header_size + offset; from the end: length - offset;
    // clamped to the body. False (nothing moves) for an empty message.
    bool seek(int32_t offset, bool from_end) override;
    // Up to count bytes from the position; 0 when nothing is left.
    int32_t read(void* buffer, int32_t count) override;
    // Writes at the position, growing the buffer; the first write into an
    // empty message (even of 0 bytes) reserves and zeroes the header area.
    // Answers count, 0 when memory ran out (message unchanged).
    int32_t write(const void* buffer, int32_t count) override;

    // Frees the buffer; length and position 0.
    virtual void release_buffer();
    // Rebuilds the message from its text form; false for a text that is too
    // short or malformed (the message is then empty).
    virtual bool from_text(const char* text);
    // Writes the text form and a terminator; false (nothing written) when the
    // output is smaller than 2 * length + 10 bytes.
    virtual bool to_text(char* output, int32_t output_size) const;

    // --- The stored form ----------------------------------------------------
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // --- Whole messages -----------------------------------------------------
    // Takes the other's flag, length, position, header size and bytes; false
    // when memory ran out (the message is then empty).
    bool copy_from(const MESSAGE& other);
    // Equal lengths and equal bytes (two empty messages are equal).
    bool equals(const MESSAGE& other) const;

    // --- Inspection ---------------------------------------------------------
    // The bytes, header area included; null when empty.
    const uint8_t* get_buffer() const { return buffer_; }
    // Bytes in the buffer, header area included.
    int32_t get_length() const { return buffer_ != nullptr ? length_ : 0; }
    int16_t get_header_size() const { return header_size_; }
    // Characters of the text form, terminator excluded.
    int32_t get_text_length() const { return 9 + 2 * get_length(); }

protected:
    explicit MESSAGE(int16_t header_size) : header_size_(header_size) {}
    uint8_t* buffer_ = nullptr;

private:
    // Makes the buffer new_length bytes long; bytes beyond the old length are
    // zero. False (message unchanged) when memory ran out.
    bool resize(int32_t new_length);

    int32_t length_ = 0;
    int32_t position_ = 0;
    int16_t header_size_ = 0;
};
