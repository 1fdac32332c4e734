// The deferred-deletion queue and its listeners.
#include "zirk/deferred_delete.h"

#include <new>
#include <unordered_map>

namespace {

// The queued deletion of each object in the queue, so that queueing and deleting an object do not walk the
// queue (a page that goes deletes thousands of widgets at once). Every record leaving the queue leaves it.
// Never destroyed: the queue's own destructor runs at exit after it.
std::unordered_map<const DEFERRED_DELETABLE*, PENDING_DELETION*>& queued_records() {
    static auto* records = new std::unordered_map<const DEFERRED_DELETABLE*, PENDING_DELETION*>;
    return *records;
}

void free_pending_record(void* item) {
    auto* pending = static_cast<PENDING_DELETION*>(item);
    auto& records = queued_records();
    const auto found = records.find(pending->object);
    if (found != records.end() && found->second == pending) records.erase(found);
    delete pending;
}

PENDING_DELETION* find_pending(DEFERRED_DELETABLE* object)
{
    const auto& records = queued_records();
    const auto found = records.find(object);
    return found != records.end() ? found->second : nullptr;
}

}  // namespace

PTRLLIST deletion_listeners;
PTRLLIST pending_deletions(free_pending_record);

bool defer_deletion(DEFERRED_DELETABLE* object, bool free_flag)
{
    if (PENDING_DELETION* queued = find_pending(object)) {
        if (free_flag) queued->free_flag = 1;
        return true;
    }
    auto* pending = new (std::nothrow) PENDING_DELETION;
    if (pending == nullptr) return false;
    pending->object = object;
    pending->free_flag = free_flag ? 1 : 0;
    // Always queued last, whatever walk is in progress.
    LLIST_NODE* cursor = pending_deletions.get_cursor();
    pending_deletions.set_cursor(nullptr);
    const bool added = pending_deletions.insert(static_cast<void*>(pending));
    pending_deletions.set_cursor(cursor);
    if (!added) {
        delete pending;
        return false;
    }
    queued_records()[object] = pending;
    return true;
}

void delete_object_now(DEFERRED_DELETABLE* object, bool free_flag)
{
    deletion_listeners.set_cursor_to_first();
    while (auto* listener = static_cast<DELETION_LISTENER*>(deletion_listeners.next())) {
        listener->object_deleted(object);
    }
    if (!free_flag || object == nullptr) return;
    // A queued deletion of this object must not reach it again once it is gone.
    while (PENDING_DELETION* queued = find_pending(object)) pending_deletions.remove(queued);
    if (object->deletion_callback != nullptr) object->deletion_callback(object, object->deletion_user_value);
    delete object;
}

void sweep_deferred_deletions()
{
    int32_t left = pending_deletions.get_count();
    pending_deletions.set_cursor_to_first();
    while (left-- > 0) {
        LLIST_NODE* node = nullptr;
        auto* pending = static_cast<PENDING_DELETION*>(pending_deletions.next(&node));
        if (pending == nullptr) break;
        DEFERRED_DELETABLE* object = pending->object;
        const bool free_flag = pending->free_flag != 0;
        // The node goes before the object, so nothing the deletion does can
        // reach this node again.
        LLIST_NODE* resume = pending_deletions.get_cursor();
        pending_deletions.remove_node(node);
        pending_deletions.set_cursor(resume);
        delete_object_now(object, free_flag);
        if (pending_deletions.get_cursor() != resume) break;  // the queue changed under the walk
    }
    pending_deletions.set_cursor(nullptr);
}
