// DATA_IO: one description of a record's stored form that serves both reading and writing, per file version.
//
// A record lists its fields once:
//
//     bool PLAYER_NOTE::serialize(DATA_IO& io) override {
//         const DATA_IO_KIND kind(io, RECORD_KIND_NOTE, NOTE_VERSION);
//         io(id);
//         io(text);
//         if (io.in_version(NOTE_PRIORITY_VERSION)) io(priority);   // stored from that version on
//         if (io.in_version(3, 9)) io.u8(old_flags);                 // stored in versions 3 to 9, as a byte
//         return io.ok();
//     }
//
// The version comes with the stream: a DATA_IO carries the stored forms of
// the file it reads or writes (STORED_FORMS: the version of every record
// kind the file holds and the flags of its mode), and each record takes the
// version of its own kind from them (DATA_IO_KIND). io(record) calls the
// nested record's serialize with the same DATA_IO, so a record read inside
// another one takes its version from the same file. A DATA_IO of one
// version without stored forms (a record alone, written or read in memory)
// reads and writes its outermost record at that version and the records of
// other kinds nested in it at their current versions.
//
// Every step answers whether it succeeded. Once a step fails, every further
// step answers false without touching the device or the field (ok() stays
// false), so a record may chain steps and test ok() once at the end.
#pragma once

#include <climits>
#include <cstdint>
#include <new>
#include <type_traits>

#include "zirk/data_device.h"
#include "zirk/ptrarray.h"

class ZIRK_STRING;

// True when count elements of at least min_size bytes each fit into what
// remains of the device (or the device cannot say); false for a negative
// count. The one rule for every stored count.
bool count_fits(DATA_DEVICE& device, int64_t count, int64_t min_size);

// The stored-form context of one file: the version of each record kind it
// holds (kinds are numbered 1..KINDS by the program) and flags of its mode.
struct STORED_FORMS {
    static constexpr int32_t KINDS = 32;
    int32_t versions[KINDS] = {};
    uint32_t flags = 0;

    // The version of a kind; 0 outside 1..KINDS.
    constexpr int32_t version(int32_t kind) const {
        return kind >= 1 && kind <= KINDS ? versions[kind - 1] : 0;
    }
    constexpr void set_version(int32_t kind, int32_t version) {
        if (kind >= 1 && kind <= KINDS) versions[kind - 1] = version;
    }
    constexpr bool has(uint32_t flag) const { return (flags & flag) != 0; }
    constexpr void set(uint32_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
    constexpr bool operator==(const STORED_FORMS&) const = default;
};

class DATA_IO {
public:
    enum DIRECTION : uint8_t { READING, WRITING };

    // A stream of one version and no stored forms: the version of its
    // outermost record (see DATA_IO_KIND).
    DATA_IO(DATA_DEVICE& device, DIRECTION direction, int32_t version)
        : device_(device), direction_(direction), version_(version) {}
    // A stream under the stored forms of its file (kept by the caller while
    // the DATA_IO lives); each record takes its kind's version from them.
    DATA_IO(DATA_DEVICE& device, DIRECTION direction, const STORED_FORMS& forms)
        : device_(device), direction_(direction), version_(0), forms_(&forms) {}

    bool reading() const { return direction_ == READING; }
    bool writing() const { return direction_ == WRITING; }
    // The version of the record being read or written.
    int32_t version() const { return version_; }
    DATA_DEVICE& device() { return device_; }
    // The stored forms of the stream (null without).
    const STORED_FORMS* forms() const { return forms_; }
    // The version of a record kind: from the stored forms, else current.
    int32_t version_of(int32_t kind, int32_t current) const {
        return forms_ != nullptr ? forms_->version(kind) : current;
    }
    // A flag of the stored forms (false without).
    bool has(uint32_t flag) const { return forms_ != nullptr && forms_->has(flag); }
    // True while every step so far succeeded.
    bool ok() const { return ok_; }
    // The version lies in first..last (inclusive).
    bool in_version(int32_t first, int32_t last = INT32_MAX) const {
        return version_ >= first && version_ <= last;
    }

    // One byte.
    bool operator()(uint8_t& value);
    bool operator()(int8_t& value);
    // One byte, 0 or 1 (any other byte reads as true).
    bool operator()(bool& value);
    // Two bytes.
    bool operator()(int16_t& value);
    bool operator()(uint16_t& value);
    // Four bytes.
    bool operator()(int32_t& value);
    bool operator()(uint32_t& value);
    // Eight bytes.
    bool operator()(double& value);
    // 32-bit length and the characters.
    bool operator()(ZIRK_STRING& value);
    // The object's own stored form: its serialize(*this).
    bool operator()(DATA_DEVICE_CLIENT& value);

    // A field whose width in the file differs from its member's: the member
    // is stored in the named width (read sign- or zero-extended, written cut
    // to it). The member must be an integer at least as wide as the stored
    // width, so that widening a member never changes the file.
    template <typename T>
    bool i8(T& member) {
        return stored_as<int8_t>(member);
    }
    template <typename T>
    bool u8(T& member) {
        return stored_as<uint8_t>(member);
    }
    template <typename T>
    bool i16(T& member) {
        return stored_as<int16_t>(member);
    }
    template <typename T>
    bool u16(T& member) {
        return stored_as<uint16_t>(member);
    }
    template <typename T>
    bool i32(T& member) {
        return stored_as<int32_t>(member);
    }
    // count raw bytes.
    bool io_bytes(void* data, int32_t count);
    // count 32-bit values, stored as count single values are.
    bool ints(int32_t* values, int32_t count);

    // Makes this and every further step fail.
    void fail() { ok_ = false; }
    // A stored count of elements. On reading, a negative count, or one whose
    // elements of at least min_size bytes each cannot fit into what remains
    // of the device (where the device can say), fails and gives 0 - so a
    // damaged count never makes a reader allocate for data that is not there.
    bool count(int32_t& count, int64_t min_size);

private:
    friend class DATA_IO_KIND;

    bool step(bool result) {
        ok_ = ok_ && result;
        return ok_;
    }
    template <typename STORED, typename T>
    bool stored_as(T& member) {
        static_assert(std::is_integral_v<T> && std::is_integral_v<STORED>, "stored widths are for integers");
        static_assert(sizeof(T) >= sizeof(STORED), "the member must hold every stored value");
        STORED stored = static_cast<STORED>(member);
        if (!(*this)(stored)) return false;
        if (reading()) member = static_cast<T>(stored);
        return true;
    }

    DATA_DEVICE& device_;
    DIRECTION direction_;
    int32_t version_;
    const STORED_FORMS* forms_ = nullptr;
    int32_t kind_ = 0;  // the record kind being read or written (0: none yet)
    bool ok_ = true;
};

// While alive, the DATA_IO reads and writes a record of one kind: its
// version is that kind's version of the stored forms. Without stored forms,
// the outermost record (and records of its own kind nested in it) keeps the
// DATA_IO's version, and records of other kinds nested in it take their
// current versions. The version and kind before are restored at the end.
class DATA_IO_KIND {
public:
    DATA_IO_KIND(DATA_IO& io, int32_t kind, int32_t current)
        : io_(io), previous_version_(io.version_), previous_kind_(io.kind_) {
        if (io.forms_ != nullptr) {
            io.version_ = io.forms_->version(kind);
        } else if (io.kind_ != 0 && io.kind_ != kind) {
            io.version_ = current;
        }
        io.kind_ = kind;
    }
    ~DATA_IO_KIND() {
        io_.version_ = previous_version_;
        io_.kind_ = previous_kind_;
    }
    DATA_IO_KIND(const DATA_IO_KIND&) = delete;
    DATA_IO_KIND& operator=(const DATA_IO_KIND&) = delete;

private:
    DATA_IO& io_;
    int32_t previous_version_;
    int32_t previous_kind_;
};

// count reserved bytes: zeros when writing, read and ignored when reading.
inline void io_reserved(DATA_IO& io, int32_t count) {
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        uint8_t zero = 0;
        io(zero);
    }
}

// One element through its own stored form: its serialize(io).
template <typename T>
bool io_element(DATA_IO& io, T& element) {
    return element.serialize(io);
}

// How io_owned_list reaches the elements of a PTRARRAY that owns them (an
// OWNED_LIST<T> has the same three beside it, in zirk/typed_lists.h).
inline int32_t owned_list_count(const PTRARRAY& list) { return list.get_count(); }
template <typename T>
T* owned_list_at(const PTRARRAY& list, int32_t index) {
    return list.get_as<T>(index);
}
// Takes the element over; false (the element deleted) when it cannot be added.
template <typename T>
bool owned_list_add(PTRARRAY& list, T* element) {
    if (list.add(element)) return true;
    delete element;
    return false;
}

// A stored list of owned elements: the count (checked by DATA_IO::count),
// then each element through element_io(io, element). Writing fails at a
// null element. Reading appends new elements made by make(); an element that
// cannot be made or read is deleted and the DATA_IO fails. LIST is a
// PTRARRAY or an OWNED_LIST<T>.
template <typename T, typename LIST, typename MAKE, typename ELEMENT_IO>
bool io_owned_elements(DATA_IO& io, LIST& list, int64_t min_size, MAKE make, ELEMENT_IO element_io) {
    if (!io.ok()) return false;
    int32_t count = io.writing() ? owned_list_count(list) : 0;
    if (!io.count(count, min_size)) return false;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        if (io.writing()) {
            T* element = owned_list_at<T>(list, i);
            if (element == nullptr) {
                io.fail();
            } else {
                element_io(io, *element);
            }
            continue;
        }
        T* element = make();
        if (element == nullptr || !element_io(io, *element) || !io.ok()) {
            delete element;
            io.fail();
        } else if (!owned_list_add<T>(list, element)) {
            io.fail();
        }
    }
    return io.ok();
}

template <typename T, typename MAKE, typename ELEMENT_IO>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, MAKE make, ELEMENT_IO element_io) {
    return io_owned_elements<T>(io, list, min_size, make, element_io);
}

// The same with elements made by new T() and read or written by element_io.
template <typename T, typename ELEMENT_IO>
requires std::is_invocable_r_v<bool, ELEMENT_IO, DATA_IO&, T&>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, ELEMENT_IO element_io) {
    return io_owned_list<T>(
        io, list, min_size, [] { return new (std::nothrow) T(); }, element_io);
}

// The same with elements made by make() in their own stored forms (io_element).
template <typename T, typename MAKE>
requires std::is_invocable_r_v<T*, MAKE>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, MAKE make) {
    return io_owned_list<T>(io, list, min_size, make, io_element<T>);
}

// The same with elements made by new T() in their own stored forms.
template <typename T>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size) {
    return io_owned_list<T>(
        io, list, min_size, [] { return new (std::nothrow) T(); }, io_element<T>);
}
