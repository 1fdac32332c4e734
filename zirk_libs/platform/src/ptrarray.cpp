// PTRARRAY: growth, removal, clearing and sorting of the pointer array.
#include "zirk/ptrarray.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

int16_t PTRARRAY::min_step = 10;
int16_t PTRARRAY::max_step = 1024;

namespace {

int32_t clamp_step(int32_t value)
{
    if (value < PTRARRAY::min_step) return PTRARRAY::min_step;
    if (value > PTRARRAY::max_step) return PTRARRAY::max_step;
    return value;
}

// The element destructors ever set, each once, in the order they were first set; slot 0 is none. A program
// has a few dozen. The table never moves, so that an array on any thread reads its slot without a lock; a new
// destructor is entered under one.
constexpr size_t DESTRUCTOR_SLOTS = 4096;

struct DESTRUCTOR_TABLE {
    std::array<std::atomic<PTRARRAY::ELEMENT_DESTRUCTOR>, DESTRUCTOR_SLOTS> slots{};
    std::atomic<size_t> used{1};
    std::mutex entering;
};

DESTRUCTOR_TABLE& destructor_table()
{
    // Never destroyed, so that arrays destroyed at the program's exit still find their destructors.
    static auto* table = new DESTRUCTOR_TABLE;
    return *table;
}

uint16_t destructor_slot(PTRARRAY::ELEMENT_DESTRUCTOR destructor)
{
    if (destructor == nullptr) return 0;
    DESTRUCTOR_TABLE& table = destructor_table();
    const auto find = [&table, destructor]() -> uint16_t {
        const size_t used = table.used.load(std::memory_order_acquire);
        for (size_t i = 1; i < used; ++i)
            if (table.slots[i].load(std::memory_order_relaxed) == destructor) return static_cast<uint16_t>(i);
        return 0;
    };
    if (const uint16_t found = find(); found != 0) return found;
    const std::lock_guard<std::mutex> lock(table.entering);
    if (const uint16_t found = find(); found != 0) return found;
    const size_t slot = table.used.load(std::memory_order_relaxed);
    // More distinct destructors than the table holds would be a fault of the program's making.
    if (slot >= DESTRUCTOR_SLOTS) std::abort();
    table.slots[slot].store(destructor, std::memory_order_relaxed);
    table.used.store(slot + 1, std::memory_order_release);
    return static_cast<uint16_t>(slot);
}

PTRARRAY::ELEMENT_DESTRUCTOR destructor_at(uint16_t slot)
{
    return destructor_table().slots[slot].load(std::memory_order_relaxed);
}

}  // namespace

PTRARRAY::PTRARRAY(int32_t grow_step, int32_t initial_capacity)
    : grow_step_(static_cast<int16_t>(clamp_step(grow_step))),
      initial_capacity_(static_cast<int16_t>(clamp_step(initial_capacity)))
{
}

PTRARRAY::~PTRARRAY() { clear(); }

void PTRARRAY::set_element_destructor(ELEMENT_DESTRUCTOR destructor) { destructor_ = destructor_slot(destructor); }

PTRARRAY::ELEMENT_DESTRUCTOR PTRARRAY::get_element_destructor() const { return destructor_at(destructor_); }

void PTRARRAY::destroy_element(int32_t index)
{
    if (destructor_ == 0 || index < 0 || index >= count_) return;
    if (data_[index] != nullptr) destructor_at(destructor_)(data_[index]);
}

namespace {

// Gives a full buffer half as many slots again, at least min_step and at most grow_step more (an absent one
// min(min_step, initial_capacity)), the new ones null, and appends the element; false when memory ran out,
// the array unchanged. A short list so wastes few slots and a long one grows in the caller's steps. Out of
// line, so that an add with room left only stores.
[[gnu::noinline]] bool grow_and_add(void**& data, int32_t& capacity, int32_t& count, int32_t grow_step,
                                    int32_t initial_capacity, void* element)
{
    const int32_t least = std::max<int32_t>(PTRARRAY::min_step, 1);
    int64_t wanted = data == nullptr
                         ? std::min(least, initial_capacity)
                         : static_cast<int64_t>(capacity) + std::clamp(capacity / 2, least, std::max(least, grow_step));
    if (wanted < 1) wanted = 1;
    if (wanted > INT32_MAX / static_cast<int64_t>(sizeof(void*))) return false;
    void** grown = static_cast<void**>(std::realloc(data, static_cast<size_t>(wanted) * sizeof(void*)));
    if (grown == nullptr) return false;
    for (int64_t i = capacity; i < wanted; ++i) grown[i] = nullptr;
    data = grown;
    capacity = static_cast<int32_t>(wanted);
    data[count++] = element;
    return true;
}

}  // namespace

bool PTRARRAY::add(void* element)
{
    if (count_ < capacity_) {
        data_[count_++] = element;
        return true;
    }
    return grow_and_add(data_, capacity_, count_, grow_step_, initial_capacity_, element);
}

bool PTRARRAY::remove_at(int32_t index)
{
    if (index < 0 || index >= count_) return false;
    destroy_element(index);
    std::memmove(data_ + index, data_ + index + 1, static_cast<size_t>(count_ - index - 1) * sizeof(void*));
    data_[--count_] = nullptr;
    return true;
}

void PTRARRAY::remove_all()
{
    // Most lists own nothing (a club's scratch lists, emptied many times a day): their slots are only cleared.
    if (destructor_ != 0)
        for (int32_t i = 0; i < count_; ++i) destroy_element(i);
    if (count_ > 0) std::memset(data_, 0, static_cast<size_t>(count_) * sizeof(void*));
    count_ = 0;
}

void PTRARRAY::clear()
{
    remove_all();
    std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
}

void PTRARRAY::sort(COMPARATOR comparator, int32_t context)
{
    sort<void>(comparator, context);
}
