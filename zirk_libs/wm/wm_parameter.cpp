// PARAMETER: conversions, clamping and the stored form.
#include "wm_parameter.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "zirk/data_io.h"

namespace {

// Holds one value of a type chosen at run time, with a minimum and a maximum, and converts it to
// and from integers, floating point, text and a byte stream. type_ decides which member of the
// slot union is live, so code that frees or reinterprets slots depends on type_ still matching
// their content. The setters write one slot and then clamp the current value. serialize runs both
// directions through one DATA_IO, and the two device methods only build that DATA_IO and forward
// to it.
char* copy_text(const char* text) {
    if (text == nullptr) text = "";
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

// The clamped types are the contiguous range INT8 (0) to DOUBLE (7); TEXT (8) and RAW (9) fall
// outside it and are never clamped.
bool numeric(int32_t type) { return type >= 0 && type <= 7; }

}  // namespace

// The old pointer in text is overwritten, not freed, so the caller releases it first, as serialize
// does with release_texts. On failure text stays null.
bool read_stored_text(DATA_IO& io, char*& text) {
    text = nullptr;
    int32_t length = 0;
    if (!io.count(length, 1)) return false;
    if (length == 0) return true;
    char* buffer = new (std::nothrow) char[static_cast<size_t>(length) + 1];
    if (buffer == nullptr) {
        // serialize ignores this function's result and looks at io.ok(), so a failed allocation
        // has to be put into the stream's state too.
        io.fail();
        return false;
    }
    if (!io.io_bytes(buffer, length)) {
        delete[] buffer;
        return false;
    }
    // The terminator is not stored: "abc" is the length 3 and three characters, read into a buffer
    // of four.
    buffer[length] = '\0';
    text = buffer;
    return true;
}

bool write_stored_text(DATA_IO& io, const char* text) {
    // Null and the empty text are both written as length 0, so an empty text comes back as null.
    int32_t length = text == nullptr ? 0 : static_cast<int32_t>(std::strlen(text));
    if (!io(length)) return false;
    return length == 0 || io.io_bytes(const_cast<char*>(text), length);
}

// The bounds go in first because set_from_int ends in clamp, which would otherwise pull the value
// to 0..0. With maximum 10, value 25 and minimum 0, the current value becomes 10.
PARAMETER::PARAMETER(int32_t maximum, int32_t value, int32_t minimum) {
    slots_[MINIMUM].integer = minimum;
    slots_[MAXIMUM].integer = maximum;
    set_from_int(CURRENT, value);
}

PARAMETER::PARAMETER(const char* text) : type_(TEXT) {
    slots_[CURRENT].text = copy_text(text);
    slots_[MINIMUM].text = nullptr;
    slots_[MAXIMUM].text = nullptr;
}

PARAMETER::~PARAMETER() { release_texts(); }

// The default member initialisers have already made this an INT32 with zeroed slots, so the
// release inside operator= finds no text to delete.
PARAMETER::PARAMETER(const PARAMETER& other) : DATA_DEVICE_CLIENT() { *this = other; }

PARAMETER& PARAMETER::operator=(const PARAMETER& other) {
    // Without this test, release_texts would free the very texts that are about to be copied.
    if (this == &other) return *this;
    // Must run before type_ changes: release_text frees only while type_ is TEXT, so the buffers
    // would leak afterwards.
    release_texts();
    type_ = other.type_;
    for (int32_t i = 0; i < 3; ++i) {
        if (type_ == TEXT) {
            // A null slot stays null; copy_text alone would turn it into an empty text.
            slots_[i].text = other.slots_[i].text != nullptr ? copy_text(other.slots_[i].text) : nullptr;
        } else {
            slots_[i] = other.slots_[i];
        }
    }
    return *this;
}

// The bounds become 0..0 for a numeric type, so set them before the current value: setting CURRENT
// to 5 right after set_type(INT32) gives 0, but gives 5 if MAXIMUM was set to 10 first.
void PARAMETER::set_type(int32_t type) {
    release_texts();
    type_ = type;
    for (VALUE& slot : slots_) slot.integer = 0;
    if (type_ == TEXT)
        for (VALUE& slot : slots_) slot.text = nullptr;
}

void PARAMETER::release_text(int32_t slot) {
    if (type_ != TEXT) return;
    delete[] slots_[slot].text;
    // Nulling the slot makes a second release harmless, as delete[] on null does nothing.
    slots_[slot].text = nullptr;
}

void PARAMETER::release_texts() {
    for (int32_t i = 0; i < 3; ++i) release_text(i);
}

// Narrows the number to the width of the type without clamping it: 300 becomes 44 as INT8, and -1
// becomes 255 as UINT8. Unsigned values stay positive in the 64-bit slot, so clamp can compare
// them directly. A TEXT slot is left alone.
void PARAMETER::store_integer(int32_t slot, int64_t number) {
    switch (type_) {
        case INT8:
            slots_[slot].integer = static_cast<int8_t>(number);
            break;
        case UINT8:
            slots_[slot].integer = static_cast<uint8_t>(number);
            break;
        case INT16:
            slots_[slot].integer = static_cast<int16_t>(number);
            break;
        case UINT16:
            slots_[slot].integer = static_cast<uint16_t>(number);
            break;
        case INT32:
        case RAW:
            slots_[slot].integer = static_cast<int32_t>(number);
            break;
        case UINT32:
            slots_[slot].integer = static_cast<uint32_t>(number);
            break;
        case FLOAT:
            slots_[slot].real = static_cast<float>(number);
            break;
        case DOUBLE:
            slots_[slot].real = static_cast<double>(number);
            break;
        default:
            break;
    }
}

int64_t PARAMETER::as_integer(int32_t slot) const { return slots_[slot].integer; }

// A bound can be set as well as the value, and the closing clamp then moves the current value:
// with 8 stored, setting MAXIMUM to 5 leaves 5. A slot outside 0..2 is ignored.
void PARAMETER::set_from_int(int32_t slot, int32_t number) {
    if (slot < 0 || slot > 2) return;
    if (type_ == TEXT) {
        release_text(slot);
        char* text = new (std::nothrow) char[50];
        if (text == nullptr) return;
        std::snprintf(text, 50, "%d", number);
        slots_[slot].text = text;
    } else {
        store_integer(slot, number);
    }
    clamp();
}

// Fractions are cut toward zero (2.9 gives 2, -2.9 gives -2). A text gives its leading number, so
// "12abc" is 12, while "abc" or a null text is 0.
int32_t PARAMETER::to_int(int32_t slot) const {
    if (slot < 0 || slot > 2) return 0;
    switch (type_) {
        case INT8:
        case UINT8:
        case INT16:
        case UINT16:
        case INT32:
        case UINT32:
        case RAW:
            return static_cast<int32_t>(slots_[slot].integer);
        case FLOAT:
        case DOUBLE:
            return static_cast<int32_t>(slots_[slot].real);
        case TEXT: {
            int32_t number = 0;
            if (slots_[slot].text == nullptr || std::sscanf(slots_[slot].text, "%d", &number) != 1) return 0;
            return number;
        }
        default:
            return 0;
    }
}

double PARAMETER::to_double(int32_t slot) const {
    if (slot < 0 || slot > 2) return 0;
    if (type_ == FLOAT || type_ == DOUBLE) return slots_[slot].real;
    return to_int(slot);
}

// The pointer still belongs to this object and is valid only until the slot is replaced, the type
// changes or the object goes away.
const char* PARAMETER::get_text(int32_t slot) const {
    if (type_ != TEXT || slot < 0 || slot > 2) return nullptr;
    return slots_[slot].text;
}

void PARAMETER::set_from_text(const char* text, int32_t slot) {
    if (slot < 0 || slot > 2) return;
    if (type_ == TEXT) {
        release_text(slot);
        slots_[slot].text = copy_text(text);
        if (slots_[slot].text == nullptr) return;
        clamp();
        return;
    }
    if (text == nullptr) return;
    switch (type_) {
        case INT8:
        case INT16: {
            // %hd needs a short even for INT8; store_integer then narrows it, so "200" becomes -56
            // before the clamp.
            short value = 0;
            if (std::sscanf(text, "%hd", &value) != 1) return;
            store_integer(slot, value);
            break;
        }
        case UINT8:
        case UINT16: {
            unsigned short value = 0;
            if (std::sscanf(text, "%hu", &value) != 1) return;
            store_integer(slot, value);
            break;
        }
        case INT32:
        case RAW: {
            // A raw value is read as the number the text gives, never the text's address.
            int value = 0;
            if (std::sscanf(text, "%d", &value) != 1) return;
            store_integer(slot, value);
            break;
        }
        case UINT32: {
            unsigned value = 0;
            if (std::sscanf(text, "%u", &value) != 1) return;
            store_integer(slot, value);
            break;
        }
        case FLOAT: {
            float value = 0;
            if (std::sscanf(text, "%f", &value) != 1) return;
            // Written directly, since store_integer takes an integer and would lose the fraction.
            slots_[slot].real = value;
            break;
        }
        case DOUBLE: {
            double value = 0;
            if (std::sscanf(text, "%lf", &value) != 1) return;
            slots_[slot].real = value;
            break;
        }
        default:
            return;
    }
    clamp();
}

// Both bounds are inclusive. The maximum is tested last, so it wins if the bounds are crossed: 5
// with minimum 8 and maximum 3 goes to 8 and then to 3.
void PARAMETER::clamp() {
    if (!numeric(type_)) return;
    VALUE& current = slots_[CURRENT];
    if (type_ == FLOAT || type_ == DOUBLE) {
        if (current.real < slots_[MINIMUM].real) current.real = slots_[MINIMUM].real;
        if (current.real > slots_[MAXIMUM].real) current.real = slots_[MAXIMUM].real;
        return;
    }
    if (current.integer < slots_[MINIMUM].integer) current.integer = slots_[MINIMUM].integer;
    if (current.integer > slots_[MAXIMUM].integer) current.integer = slots_[MAXIMUM].integer;
}

bool PARAMETER::serialize(DATA_IO& io) {
    uint8_t stored_type = static_cast<uint8_t>(type_);
    // Old texts are freed while type_ still says TEXT; the byte read next replaces it.
    if (io.reading()) release_texts();
    if (!io(stored_type)) return false;
    if (io.reading()) {
        type_ = stored_type;
        // Clearing the slots first means a read that fails half way leaves zeros or null texts,
        // never leftovers of the old type.
        for (VALUE& slot : slots_) slot.integer = 0;
        if (type_ == TEXT)
            for (VALUE& slot : slots_) slot.text = nullptr;
    }
    // A type byte above RAW has no slot data: the type is kept, nothing more is read or written,
    // and the call succeeds.
    if (type_ > RAW) return true;
    for (int32_t i = 0; i < 3 && io.ok(); ++i) {
        VALUE& slot = slots_[i];
        switch (type_) {
            case INT8:
            case UINT8: {
                // Signed and unsigned share one stored form and differ only on reading: the byte
                // 0xFF becomes -1 as INT8 and 255 as UINT8.
                uint8_t byte = static_cast<uint8_t>(slot.integer);
                if (io(byte) && io.reading())
                    store_integer(i, type_ == INT8 ? static_cast<int8_t>(byte) : byte);
                break;
            }
            case INT16:
            case UINT16: {
                uint16_t word = static_cast<uint16_t>(slot.integer);
                if (io(word) && io.reading())
                    store_integer(i, type_ == INT16 ? static_cast<int16_t>(word) : word);
                break;
            }
            case INT32:
            case UINT32: {
                uint32_t word = static_cast<uint32_t>(slot.integer);
                if (io(word) && io.reading())
                    store_integer(i, type_ == INT32 ? static_cast<int32_t>(word) : word);
                break;
            }
            case FLOAT: {
                float real = static_cast<float>(slot.real);
                uint32_t bits = 0;
                // The float travels as its bit pattern in a 32-bit integer, so 1.0 is written as
                // 0x3F800000.
                std::memcpy(&bits, &real, 4);
                if (io(bits) && io.reading()) {
                    std::memcpy(&real, &bits, 4);
                    slot.real = real;
                }
                break;
            }
            case DOUBLE:
                io(slot.real);
                break;
            case TEXT: {
                if (io.reading()) {
                    read_stored_text(io, slot.text);
                } else {
                    write_stored_text(io, slot.text);
                }
                break;
            }
            case RAW: {
                // Stored as a 64-bit integer, the 32-bit value sign-extended.
                const int64_t wide = static_cast<int32_t>(slot.integer);
                // -1 is written as two words of 0xFFFFFFFF, and 5 as the words 5 and 0. Reading
                // must still consume the high word to keep its place in the stream, though only
                // the low one is used.
                uint32_t low = static_cast<uint32_t>(wide);
                uint32_t high = static_cast<uint32_t>(static_cast<uint64_t>(wide) >> 32);
                if (io(low) && io(high) && io.reading()) slot.integer = static_cast<int32_t>(low);
                break;
            }
            default:
                break;
        }
    }
    if (!io.ok()) return false;
    // The bounds are read after the current value, so it can be checked only once all three slots
    // are in.
    if (io.reading()) clamp();
    return true;
}

bool PARAMETER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool PARAMETER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}
