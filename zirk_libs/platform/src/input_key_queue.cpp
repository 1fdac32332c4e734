// The shared typed-character queue and the count of its users.
#include "zirk/input_key_queue.h"

#include <cstring>
#include <new>

#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

namespace {

char* buffer = nullptr;
int32_t capacity = 0;
int32_t last_index = -1;
int16_t user_count = 0;

}  // namespace

KEY_QUEUE::KEY_QUEUE() {
    if (buffer == nullptr) {
        last_index = -1;
        if (capacity != CAPACITY) {
            capacity = CAPACITY;
            buffer = new (std::nothrow) char[CAPACITY];
            if (buffer == nullptr) capacity = 0;
        }
    }
    ++user_count;
}

KEY_QUEUE::~KEY_QUEUE() {
    if (user_count > 0) --user_count;
    if (user_count == 0) {
        delete[] buffer;
        buffer = nullptr;
        capacity = 0;
        last_index = -1;
    }
}

void KEY_QUEUE::push_char(int32_t code) {
    input_state.last_key_time = get_time_seconds();
    const auto as_unsigned = static_cast<uint32_t>(code);
    if (as_unsigned >= 256u && as_unsigned < 0xFFFFFF80u) code = '?';
    const auto character = static_cast<char>(code & 0xFF);
    if (buffer == nullptr || character == '\0' || last_index + 1 >= capacity) return;
    buffer[++last_index] = character;
}

char KEY_QUEUE::pop_char() {
    if (buffer == nullptr || last_index < 0) return '\0';
    const char first = buffer[0];
    std::memmove(buffer, buffer + 1, static_cast<size_t>(last_index));
    --last_index;
    return first;
}

bool KEY_QUEUE::is_empty() { return buffer == nullptr || last_index < 0; }

int32_t KEY_QUEUE::get_count() { return buffer == nullptr ? 0 : last_index + 1; }

int16_t KEY_QUEUE::get_user_count() { return user_count; }

void KEY_QUEUE::clear() { last_index = -1; }
