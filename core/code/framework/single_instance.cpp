// The single-instance lock on a file in the user's settings folder.
#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "zirk/folder.h"

namespace {

constexpr const char* LOCK_FILE_NAME = "instance.lock";

// Stays open for as long as the lock is held, since closing it gives the lock up; -1 means not
// held.
int32_t lock_descriptor = -1;

}  // namespace

SINGLE_INSTANCE_RESULT take_single_instance_lock() {
    if (lock_descriptor >= 0) return SINGLE_INSTANCE_TAKEN;
    FOLDER folder;
    if (!folder.set_path("$USERPREFS", false, nullptr, true)) return SINGLE_INSTANCE_UNAVAILABLE;
    const std::string path = folder.get_os_path(LOCK_FILE_NAME);
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return SINGLE_INSTANCE_UNAVAILABLE;
    int result = 0;
    // A signal can interrupt flock, so EINTR repeats the call. LOCK_NB makes a lock held elsewhere
    // fail at once with EWOULDBLOCK instead of waiting for it.
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is read before close, which may overwrite it.
        const bool held_elsewhere = errno == EWOULDBLOCK;
        ::close(descriptor);
        return held_elsewhere ? SINGLE_INSTANCE_RUNNING : SINGLE_INSTANCE_UNAVAILABLE;
    }
    lock_descriptor = descriptor;
    return SINGLE_INSTANCE_TAKEN;
}

void release_single_instance_lock() {
    if (lock_descriptor < 0) return;
    ::flock(lock_descriptor, LOCK_UN);
    ::close(lock_descriptor);
    lock_descriptor = -1;
}
