// The single-instance lock: only one copy of the program runs for a user at a time.
//
// The lock is an exclusive advisory lock (flock) on the file "instance.lock"
// in the user's settings folder ("$USERPREFS"; FENWOLD_HOME relocates it).
// The system drops it when the process ends, however it ends.
#pragma once

#include <cstdint>

enum SINGLE_INSTANCE_RESULT : int32_t {
    SINGLE_INSTANCE_TAKEN = 0,        // this process holds the lock now (or held it already)
    SINGLE_INSTANCE_RUNNING = 1,      // another process holds it
    SINGLE_INSTANCE_UNAVAILABLE = 2,  // the lock file cannot be made: the program runs unguarded
};

SINGLE_INSTANCE_RESULT take_single_instance_lock();
// Gives the lock up (nothing when it is not held).
void release_single_instance_lock();
