// LLIST and PTRLLIST: doubly linked lists that own a copy of each item, with a walking cursor.
//
// Walking: set the cursor to the first (or last) node, then call next (or
// previous) until it answers null. Removing the node just returned is safe,
// as the cursor has already moved on. Inserting while a cursor is set puts
// the new node directly before the cursor node; without a cursor it goes last.
#pragma once

#include <cstdint>

struct LLIST_NODE {
    void* item = nullptr;  // heap copy of the inserted bytes, owned by the node
    LLIST_NODE* next = nullptr;
    LLIST_NODE* previous = nullptr;
};

class LLIST {
public:
    using REMOVE_CALLBACK = void (*)(void* item);
    static constexpr int32_t MAX_ITEM_SIZE = 32767;

    explicit LLIST(REMOVE_CALLBACK on_remove_callback = nullptr) : on_remove_callback_(on_remove_callback) {}
    // remove_all.
    virtual ~LLIST();
    LLIST(const LLIST&) = delete;
    LLIST& operator=(const LLIST&) = delete;

    // The item of the cursor node (null without a cursor); the cursor moves to
    // the next (previous) node. node, when given, receives the cursor node.
    virtual void* next(LLIST_NODE** node = nullptr);
    virtual void* previous(LLIST_NODE** node = nullptr);
    // Removes the first node whose item equals item; true when one was found.
    virtual bool remove(const void* item);
    // Inserts a node holding a heap copy of size bytes (0..32767); false when
    // memory ran out or the size is out of range (list unchanged).
    virtual bool insert(const void* bytes, int32_t size);
    // Tells the remove callback about the node's item when one is set.
    virtual void on_remove(LLIST_NODE* node);

    // Unlinks and frees one node of this list (clears the cursor when it was there).
    void remove_node(LLIST_NODE* node);
    // Removes every node; the callback stays set.
    void remove_all();

    void set_cursor_to_first() { cursor_ = first_; }
    void set_cursor_to_last() { cursor_ = last_; }
    void set_cursor(LLIST_NODE* node) { cursor_ = node; }
    LLIST_NODE* get_cursor() const { return cursor_; }
    LLIST_NODE* get_first() const { return first_; }
    LLIST_NODE* get_last() const { return last_; }
    int32_t get_count() const { return count_; }
    void set_on_remove_callback(REMOVE_CALLBACK callback) { on_remove_callback_ = callback; }
    REMOVE_CALLBACK get_on_remove_callback() const { return on_remove_callback_; }

protected:
    void free_node(LLIST_NODE* node);

    int32_t count_ = 0;
    LLIST_NODE* first_ = nullptr;
    LLIST_NODE* last_ = nullptr;
    LLIST_NODE* cursor_ = nullptr;
    REMOVE_CALLBACK on_remove_callback_ = nullptr;
};

// A list of plain pointers: each item is a copy of one pointer, and next,
// previous, remove and the remove callback deal in the stored pointer.
class PTRLLIST : public LLIST {
public:
    explicit PTRLLIST(REMOVE_CALLBACK on_remove_callback = nullptr) : LLIST(on_remove_callback) {}
    ~PTRLLIST() override;

    void* next(LLIST_NODE** node = nullptr) override;
    void* previous(LLIST_NODE** node = nullptr) override;
    // Removes the first node that stores pointer.
    bool remove(const void* pointer) override;
    // Only pointer-sized items are accepted.
    bool insert(const void* bytes, int32_t size) override;
    // Inserts the pointer itself.
    bool insert(void* pointer) { return LLIST::insert(&pointer, static_cast<int32_t>(sizeof pointer)); }
    void on_remove(LLIST_NODE* node) override;

    // The pointer stored in a node of this list.
    static void* stored_pointer(const LLIST_NODE* node);
};
