// PTRARRAY: the engine's growable array of untyped pointers with an optional element destructor.
//
// The array owns its elements only when an element destructor is set; it is
// then called on every element the array drops. Growth follows the list's
// length: the first allocation takes min_step slots (initial_capacity when
// fewer), each later one half as many again, at least min_step and at most
// grow_step more, so that the many short lists of a world waste few slots
// and a long list still grows in its owner's steps. An array is 24 bytes (a
// player record holds some twenty): the element destructor is kept as its
// place in a process-wide table of the destructors set, and the array has no
// virtual functions.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

class PTRARRAY {
public:
    using ELEMENT_DESTRUCTOR = void (*)(void* element);
    // Negative: a sorts first; positive: a sorts after b.
    using COMPARATOR = int16_t (*)(const void* a, const void* b, int32_t context);

    // Process-wide limits for grow_step and initial_capacity (initially 10 and 1024).
    static int16_t min_step;
    static int16_t max_step;

    // Both sizes are clamped into min_step..max_step; no buffer, count 0.
    PTRARRAY(int32_t grow_step, int32_t initial_capacity);
    PTRARRAY() : PTRARRAY(0, 0) {}
    ~PTRARRAY();
    PTRARRAY(const PTRARRAY&) = delete;
    PTRARRAY& operator=(const PTRARRAY&) = delete;

    // Calls the element destructor on the element at index when one is set
    // (null elements are skipped).
    void destroy_element(int32_t index);

    void set_element_destructor(ELEMENT_DESTRUCTOR destructor);
    ELEMENT_DESTRUCTOR get_element_destructor() const;

    // Appends; false when memory ran out (array unchanged).
    bool add(void* element);
    // The element, or null for an index outside 0..count-1.
    // Inline: the game reads its lists in its innermost loops.
    void* get(int32_t index) const { return index < 0 || index >= count_ ? nullptr : data_[index]; }
    template <typename T>
    T* get_as(int32_t index) const { return static_cast<T*>(get(index)); }
    // Where the element at index is held, or null for an index outside 0..count-1: a caller can ask the
    // memory for the slot well before it reads it. Good only until the array next changes.
    void* const* slot_address(int32_t index) const
    {
        return index < 0 || index >= count_ ? nullptr : data_ + index;
    }
    // Where the next add() puts its element, or null when the buffer is full (that add moves the array):
    // a caller that will append can ask the memory for the slot first. Good only until the array next
    // changes.
    void* const* next_slot_address() const { return count_ < capacity_ ? data_ + count_ : nullptr; }
    // Puts element into the slot and answers the one that was there (not
    // destroyed); null and no change for an index outside 0..count-1.
    // Inline: the record books move their entries with it while a game runs.
    void* set_at(int32_t index, void* element)
    {
        if (index < 0 || index >= count_) return nullptr;
        void* old = data_[index];
        data_[index] = element;
        return old;
    }
    // Takes the element at from out and puts it back in at to, the elements between moving one slot towards
    // from's; nothing is destroyed. False and no change for an index outside 0..count-1.
    // Inline: the record books move their entries with it while a game runs.
    bool move(int32_t from, int32_t to) {
        if (from < 0 || from >= count_ || to < 0 || to >= count_) return false;
        void* const moved = data_[from];
        if (to < from) {
            std::memmove(data_ + to + 1, data_ + to, static_cast<size_t>(from - to) * sizeof(void*));
        } else {
            std::memmove(data_ + from, data_ + from + 1, static_cast<size_t>(to - from) * sizeof(void*));
        }
        data_[to] = moved;
        return true;
    }
    // Destroys the element, closes the gap; false for a bad index.
    bool remove_at(int32_t index);
    // Destroys every element, count 0, buffer kept.
    void remove_all();
    // Destroys every element, frees the buffer; capacity and count 0.
    void clear();

    // Sorts in place; comparator(a, b, context). Elements that compare equal
    // keep their order.
    void sort(COMPARATOR comparator, int32_t context);
    template <typename T>
    void sort(int16_t (*comparator)(const T* a, const T* b, int32_t context), int32_t context)
    {
        if (data_ == nullptr || count_ < 2 || comparator == nullptr) return;
        std::stable_sort(data_, data_ + count_, [comparator, context](void* a, void* b) {
            return comparator(static_cast<const T*>(a), static_cast<const T*>(b), context) < 0;
        });
    }

    int32_t get_count() const { return count_; }
    int32_t get_capacity() const { return capacity_; }
    int16_t get_grow_step() const { return grow_step_; }
    int32_t get_initial_capacity() const { return initial_capacity_; }

private:
    template <typename T>
    friend void ptrarray_delete_all(PTRARRAY& array);

    void** data_ = nullptr;
    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int16_t grow_step_ = 0;
    int16_t initial_capacity_ = 0;
    // The element destructor's place in the table of destructors, 0 for none.
    uint16_t destructor_ = 0;
};

// Deletes every non-null element as a T (through T's virtual destructor when
// the elements are of classes derived from T), then clears the array. The
// element destructor is not called on the deleted elements.
template <typename T>
void ptrarray_delete_all(PTRARRAY& array)
{
    const uint16_t destructor = array.destructor_;
    array.destructor_ = 0;
    for (int32_t i = 0; i < array.get_count(); ++i) delete array.get_as<T>(i);
    array.clear();
    array.destructor_ = destructor;
}
