// Deferred deletion: objects queued for deletion are deleted by the next sweep of the message pump.
//
// Listeners in deletion_listeners are told about every deletion. An object
// handled by the queue derives from DEFERRED_DELETABLE: its optional deletion
// callback is called with the object and its user value just before the
// object is deleted.
#pragma once

#include <cstdint>

#include "zirk/llist.h"

class DEFERRED_DELETABLE {
public:
    using DELETION_CALLBACK = void (*)(DEFERRED_DELETABLE* object, intptr_t user_value);

    virtual ~DEFERRED_DELETABLE() = default;

    intptr_t deletion_user_value = 0;
    DELETION_CALLBACK deletion_callback = nullptr;
};

class DELETION_LISTENER {
public:
    virtual ~DELETION_LISTENER() = default;
    // Told about each object that delete_object_now handles, before it is deleted.
    virtual void object_deleted(DEFERRED_DELETABLE* object) = 0;
};

// One queued deletion.
struct PENDING_DELETION {
    DEFERRED_DELETABLE* object = nullptr;
    uint8_t free_flag = 0;
};

// DELETION_LISTENER pointers (not owned).
extern PTRLLIST deletion_listeners;
// PENDING_DELETION pointers (owned: freed as they leave the list).
extern PTRLLIST pending_deletions;

// Queues an object; an object already queued is queued once (its free flag
// set when either request set it). False when memory ran out.
bool defer_deletion(DEFERRED_DELETABLE* object, bool free_flag);

// Tells every listener, then, when free_flag is set and the object is not
// null, calls its deletion callback and deletes it (any queued deletion of
// the same object is dropped).
void delete_object_now(DEFERRED_DELETABLE* object, bool free_flag);

// Handles the deletions queued before the sweep began; deletions queued
// during the sweep wait for the next one.
void sweep_deferred_deletions();
