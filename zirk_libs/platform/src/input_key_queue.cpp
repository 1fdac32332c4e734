// The shared typed-character queue and the count of its users.
#include "zirk/input_key_queue.h"

#include <deque>
#include <memory>

#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

namespace {

std::unique_ptr<std::deque<TYPED_KEY>> queue;
int16_t user_count = 0;

}  // namespace

KEY_QUEUE::KEY_QUEUE() {
    if (!queue) queue = std::make_unique<std::deque<TYPED_KEY>>();
    ++user_count;
}

KEY_QUEUE::~KEY_QUEUE() {
    if (user_count > 0) --user_count;
    if (user_count == 0) queue.reset();
}

void KEY_QUEUE::push_char(int32_t code, bool control) {
    input_state.last_key_time = get_time_seconds();
    const auto as_unsigned = static_cast<uint32_t>(code);
    if (as_unsigned >= 256u && as_unsigned < 0xFFFFFF80u) code = '?';
    const auto character = static_cast<char>(code & 0xFF);
    if (!queue || character == '\0' || static_cast<int32_t>(queue->size()) >= CAPACITY) return;
    queue->push_back(TYPED_KEY{character, control});
}

bool KEY_QUEUE::pop(TYPED_KEY& key) {
    if (!queue || queue->empty()) return false;
    key = queue->front();
    queue->pop_front();
    return true;
}

char KEY_QUEUE::pop_char() {
    TYPED_KEY key;
    return pop(key) ? key.character : '\0';
}

bool KEY_QUEUE::is_empty() { return !queue || queue->empty(); }

int32_t KEY_QUEUE::get_count() { return queue ? static_cast<int32_t>(queue->size()) : 0; }

int16_t KEY_QUEUE::get_user_count() { return user_count; }

void KEY_QUEUE::clear() {
    if (queue) queue->clear();
}
