// PARAMETER: one typed value with a minimum and a maximum, kept inside them, with its stored form.
//
// Types: 0 int8, 1 uint8, 2 int16, 3 uint16, 4 int32, 5 uint32, 6 float,
// 7 double (these six numeric ones are clamped), 8 an owned text, 9 a raw
// 32-bit value (a handle; never an address). Stored: the type byte, then
// the current value, the minimum and the maximum, each in its type's form.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class DATA_IO;

class PARAMETER : public DATA_DEVICE_CLIENT {
public:
    enum SLOT : int32_t { CURRENT = 0, MINIMUM = 1, MAXIMUM = 2 };
    enum TYPE : int32_t {
        INT8 = 0,
        UINT8 = 1,
        INT16 = 2,
        UINT16 = 3,
        INT32 = 4,
        UINT32 = 5,
        FLOAT = 6,
        DOUBLE = 7,
        TEXT = 8,
        RAW = 9
    };

    // An int32 value clamped into minimum..maximum at once.
    PARAMETER(int32_t maximum, int32_t value, int32_t minimum);
    // A text value (null counts as the empty text).
    explicit PARAMETER(const char* text);
    ~PARAMETER() override;
    PARAMETER(const PARAMETER& other);
    PARAMETER& operator=(const PARAMETER& other);

    int32_t get_type() const { return type_; }
    // Changes the type; the three slots are cleared.
    void set_type(int32_t type);

    void set_from_int(int32_t slot, int32_t number);
    int32_t to_int(int32_t slot = CURRENT) const;
    // Parses the text by type; a text that does not parse leaves the slot.
    void set_from_text(const char* text, int32_t slot = CURRENT);
    // The text of a type-8 slot (null when it holds none or is not a text).
    const char* get_text(int32_t slot = CURRENT) const;
    double to_double(int32_t slot = CURRENT) const;
    void clamp();

    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

private:
    union VALUE {
        int64_t integer;
        double real;
        char* text;
    };
    void release_texts();
    void release_text(int32_t slot);
    // The slot's value as the type compares it.
    int64_t as_integer(int32_t slot) const;
    void store_integer(int32_t slot, int64_t number);

    int32_t type_ = INT32;
    VALUE slots_[3] = {{0}, {0}, {0}};
};

// The reading half of the stored text form: an int32 length, then the
// characters; length 0 gives null. A negative length or one longer than
// what remains of the device fails. The answer is a new[] text or null.
bool read_stored_text(DATA_IO& io, char*& text);
// The writing half: the length (0 for null) and the characters.
bool write_stored_text(DATA_IO& io, const char* text);
