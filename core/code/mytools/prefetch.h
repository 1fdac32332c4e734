#pragma once

#include <cstddef>

// Asking the memory for a line ahead of its use, so that a pass that will read or write a record does not
// wait on it when it gets there. The empty step beside each ask counts as an effect: a function that only
// asks for lines is otherwise taken for one without effects, and whole-program optimisation drops its
// calls.

// Asks for the line at address ahead of a read of it.
[[gnu::always_inline]] inline void ask_for_line(const void* address) {
    __builtin_prefetch(address);
    asm volatile("" : : "r"(address));
}

// Asks for every line of the bytes [address, address + size) ahead of a read of them.
inline void ask_for_lines(const void* address, std::size_t size) {
    constexpr std::size_t line_bytes = 64;
    const auto* first = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < size; offset += line_bytes) ask_for_line(first + offset);
    if (size != 0) ask_for_line(first + size - 1);
}

// Asks for the line at address ahead of a write to it.
[[gnu::always_inline]] inline void ask_for_line_to_write(const void* address) {
    __builtin_prefetch(address, 1);
    asm volatile("" : : "r"(address));
}
