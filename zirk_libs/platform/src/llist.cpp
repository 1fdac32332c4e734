// LLIST and PTRLLIST: insertion, walking and removal of list nodes.
#include "zirk/llist.h"

#include <cstdlib>
#include <cstring>
#include <new>

LLIST::~LLIST() { remove_all(); }

void* LLIST::next(LLIST_NODE** node)
{
    LLIST_NODE* current = cursor_;
    if (node != nullptr) *node = current;
    if (current == nullptr) return nullptr;
    cursor_ = current->next;
    return current->item;
}

void* LLIST::previous(LLIST_NODE** node)
{
    LLIST_NODE* current = cursor_;
    if (node != nullptr) *node = current;
    if (current == nullptr) return nullptr;
    cursor_ = current->previous;
    return current->item;
}

bool LLIST::remove(const void* item)
{
    for (LLIST_NODE* node = first_; node != nullptr; node = node->next) {
        if (node->item == item) {
            remove_node(node);
            return true;
        }
    }
    return false;
}

bool LLIST::insert(const void* bytes, int32_t size)
{
    if (size < 0 || size > MAX_ITEM_SIZE || (bytes == nullptr && size > 0)) return false;
    LLIST_NODE* node = new (std::nothrow) LLIST_NODE;
    if (node == nullptr) return false;
    node->item = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
    if (node->item == nullptr) {
        delete node;
        return false;
    }
    if (size > 0) std::memcpy(node->item, bytes, static_cast<size_t>(size));

    if (first_ == nullptr) {
        first_ = last_ = node;
    } else if (cursor_ != nullptr) {
        node->next = cursor_;
        node->previous = cursor_->previous;
        if (cursor_->previous != nullptr) {
            cursor_->previous->next = node;
        } else {
            first_ = node;
        }
        cursor_->previous = node;
    } else {
        node->previous = last_;
        last_->next = node;
        last_ = node;
    }
    ++count_;
    return true;
}

void LLIST::on_remove(LLIST_NODE* node)
{
    if (on_remove_callback_ != nullptr && node != nullptr) on_remove_callback_(node->item);
}

void LLIST::free_node(LLIST_NODE* node)
{
    std::free(node->item);
    delete node;
}

void LLIST::remove_node(LLIST_NODE* node)
{
    if (node == nullptr) return;
    if (node->previous != nullptr) {
        node->previous->next = node->next;
    } else {
        first_ = node->next;
    }
    if (node->next != nullptr) {
        node->next->previous = node->previous;
    } else {
        last_ = node->previous;
    }
    if (cursor_ == node) cursor_ = nullptr;
    --count_;
    on_remove(node);
    free_node(node);
}

void LLIST::remove_all()
{
    LLIST_NODE* node = first_;
    // Detach the chain first, so a callback sees an empty list.
    first_ = last_ = cursor_ = nullptr;
    count_ = 0;
    while (node != nullptr) {
        LLIST_NODE* following = node->next;
        on_remove(node);
        free_node(node);
        node = following;
    }
}

// --- PTRLLIST -------------------------------------------------------------------

PTRLLIST::~PTRLLIST()
{
    // Emptied here, so the callback still receives the stored pointers.
    remove_all();
}

void* PTRLLIST::stored_pointer(const LLIST_NODE* node)
{
    if (node == nullptr || node->item == nullptr) return nullptr;
    void* pointer = nullptr;
    std::memcpy(&pointer, node->item, sizeof pointer);
    return pointer;
}

void* PTRLLIST::next(LLIST_NODE** node)
{
    LLIST_NODE* current = nullptr;
    LLIST::next(&current);
    if (node != nullptr) *node = current;
    return stored_pointer(current);
}

void* PTRLLIST::previous(LLIST_NODE** node)
{
    LLIST_NODE* current = nullptr;
    LLIST::previous(&current);
    if (node != nullptr) *node = current;
    return stored_pointer(current);
}

bool PTRLLIST::remove(const void* pointer)
{
    for (LLIST_NODE* node = first_; node != nullptr; node = node->next) {
        if (stored_pointer(node) == pointer) {
            remove_node(node);
            return true;
        }
    }
    return false;
}

bool PTRLLIST::insert(const void* bytes, int32_t size)
{
    if (size != static_cast<int32_t>(sizeof(void*))) return false;
    return LLIST::insert(bytes, size);
}

void PTRLLIST::on_remove(LLIST_NODE* node)
{
    if (on_remove_callback_ != nullptr && node != nullptr) on_remove_callback_(stored_pointer(node));
}
