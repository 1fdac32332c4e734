// Typed lists for new code: OWNED_LIST<T>, a list that owns records of one type, and ID_LIST, a plain list of
// 32-bit ids; with their stored forms (the count, then each element).
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "zirk/data_io.h"

// The ids of records (1-based, as the records refer to each other), held by
// value: no allocation per id.
using ID_LIST = std::vector<int32_t>;

// A list that owns its records, all of type T; each stays at its address
// while it is in the list.
template <typename T>
class OWNED_LIST {
public:
    OWNED_LIST() = default;
    OWNED_LIST(const OWNED_LIST&) = delete;
    OWNED_LIST& operator=(const OWNED_LIST&) = delete;
    OWNED_LIST(OWNED_LIST&&) noexcept = default;
    OWNED_LIST& operator=(OWNED_LIST&&) noexcept = default;

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }
    // The record at index; null outside the list.
    T* at(int32_t index) const {
        return index >= 0 && index < count() ? items_[static_cast<size_t>(index)].get() : nullptr;
    }
    // Takes the record over; null when it is null or memory ran out (the
    // record is then deleted).
    T* add(std::unique_ptr<T> record) {
        if (!record) return nullptr;
        try {
            items_.push_back(std::move(record));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        return items_.back().get();
    }
    // A new default record appended; null when memory ran out.
    T* add_new() { return add(std::unique_ptr<T>(new (std::nothrow) T())); }
    // Deletes the record at index (nothing outside the list).
    void remove_at(int32_t index) {
        if (index >= 0 && index < count()) items_.erase(items_.begin() + index);
    }
    void clear() { items_.clear(); }

    // Iterates over the records as T&.
    class iterator {
    public:
        explicit iterator(typename std::vector<std::unique_ptr<T>>::const_iterator at) : at_(at) {}
        T& operator*() const { return **at_; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return at_ != other.at_; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator at_;
    };
    iterator begin() const { return iterator(items_.begin()); }
    iterator end() const { return iterator(items_.end()); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// Stored form of an id list: the count (checked by DATA_IO::count), then
// each id as an int32. Reading replaces the list.
inline bool io_id_list(DATA_IO& io, ID_LIST& ids) {
    if (!io.ok()) return false;
    int32_t count = io.writing() ? static_cast<int32_t>(ids.size()) : 0;
    if (!io.count(count, 4)) return false;
    if (io.reading()) ids.assign(static_cast<size_t>(count), 0);
    for (int32_t& id : ids) {
        if (!io(id)) break;
    }
    if (io.reading() && !io.ok()) ids.clear();
    return io.ok();
}

// How io_owned_list (zirk/data_io.h) reaches the records of an OWNED_LIST.
template <typename T>
int32_t owned_list_count(const OWNED_LIST<T>& list) {
    return list.count();
}
template <typename T>
T* owned_list_at(const OWNED_LIST<T>& list, int32_t index) {
    return list.at(index);
}
template <typename T>
bool owned_list_add(OWNED_LIST<T>& list, T* record) {
    return list.add(std::unique_ptr<T>(record)) != nullptr;
}

// Stored form of an owned list: the count, then each record through its own
// serialize(io) (or element_io). Reading appends; a record that cannot be
// read is deleted and the DATA_IO fails.
template <typename T, typename ELEMENT_IO>
requires std::is_invocable_r_v<bool, ELEMENT_IO, DATA_IO&, T&>
bool io_owned_list(DATA_IO& io, OWNED_LIST<T>& list, int64_t min_size, ELEMENT_IO element_io) {
    return io_owned_elements<T>(
        io, list, min_size, [] { return new (std::nothrow) T(); }, element_io);
}
template <typename T>
bool io_owned_list(DATA_IO& io, OWNED_LIST<T>& list, int64_t min_size) {
    return io_owned_list(io, list, min_size, io_element<T>);
}
