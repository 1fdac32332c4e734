#pragma once

#include <cstddef>
#include <cstdint>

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
    constexpr std::uintptr_t line_bytes = 64;
    if (size == 0) return;
    // Each line the bytes touch, once: from the line holding the first to the one holding the last.
    const auto first = reinterpret_cast<std::uintptr_t>(address) & ~(line_bytes - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(address) + size - 1;
    for (std::uintptr_t line = first; line <= last; line += line_bytes)
        ask_for_line(reinterpret_cast<const void*>(line));
}

// Asks for the line at address ahead of a write to it.
[[gnu::always_inline]] inline void ask_for_line_to_write(const void* address) {
    __builtin_prefetch(address, 1);
    asm volatile("" : : "r"(address));
}
