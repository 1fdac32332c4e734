#pragma once

// Asking the memory for a line ahead of its use, so that a pass that will read or write a record does not
// wait on it when it gets there. The empty step beside each ask counts as an effect: a function that only
// asks for lines is otherwise taken for one without effects, and whole-program optimisation drops its
// calls.

// Asks for the line at address ahead of a read of it.
[[gnu::always_inline]] inline void ask_for_line(const void* address) {
    __builtin_prefetch(address);
    asm volatile("" : : "r"(address));
}

// Asks for the line at address ahead of a write to it.
[[gnu::always_inline]] inline void ask_for_line_to_write(const void* address) {
    __builtin_prefetch(address, 1);
    asm volatile("" : : "r"(address));
}
