// KEY_QUEUE: the shared queue of typed characters and its scoped users.
//
// There is one queue for the whole program. A page, dialog or widget that
// takes keyboard text keeps a KEY_QUEUE object alive while it may read typed
// characters; the queue exists while at least one such object lives, and
// characters typed while none lives are dropped. Readers check is_empty
// before pop_char. Every character typed between two frames waits: a text
// field takes them all in its frame, however fast they came.
#pragma once

#include <cstdint>

// One typed character and whether Ctrl (without Alt) was held when it was typed.
struct TYPED_KEY {
    char character = '\0';
    bool control = false;
};

class KEY_QUEUE {
public:
    // The most characters that wait; more than a paste of the clipboard's longest text.
    static constexpr int32_t CAPACITY = 4096;

    // Registers a user; the first one allocates the queue (empty).
    KEY_QUEUE();
    // Unregisters the user; the last one frees the queue.
    ~KEY_QUEUE();
    KEY_QUEUE(const KEY_QUEUE&) = delete;
    KEY_QUEUE& operator=(const KEY_QUEUE&) = delete;

    // Appends a typed character and sets last_key_time. A code of 256 or
    // more becomes '?', except a sign-extended 8-bit character (0xFFFFFF80
    // and above as an unsigned number), which keeps its low byte. The
    // character is dropped when it is 0, when no queue exists or when
    // CAPACITY characters wait. control: Ctrl was held.
    static void push_char(int32_t code, bool control = false);
    // Takes the oldest character; 0 when the queue is empty.
    static char pop_char();
    // Takes the oldest character with its Ctrl state; false (nothing taken) when the queue is empty.
    static bool pop(TYPED_KEY& key);
    static bool is_empty();
    // Characters waiting.
    static int32_t get_count();
    // Live KEY_QUEUE objects.
    static int16_t get_user_count();
    // Drops every waiting character.
    static void clear();
};
