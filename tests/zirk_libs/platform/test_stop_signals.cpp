// The stop signals: the first is only recorded, a second of them ends the process at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zirk/stop_signals.h"

namespace {

// Runs the body in a child process; the child's wait status.
template <typename BODY>
int status_of_child(BODY body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(StopSignals, TheFirstSignalOfEachKindIsRecordedAndASecondEndsTheProcess) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(number);
        const int first = status_of_child([number] {
            install_stop_signals();
            if (stop_signal_pending()) return 10;
            raise(number);
            // Still running: the signal waits for the program to stop in its own time.
            return stop_signal_pending() && stop_signal_number() == number ? 0 : 11;
        });
        ASSERT_TRUE(WIFEXITED(first));
        EXPECT_EQ(WEXITSTATUS(first), 0);

        const int second = status_of_child([number] {
            install_stop_signals();
            raise(SIGTERM);
            raise(number);
            return 12;  // not reached: the second signal's default action ends the process
        });
        ASSERT_TRUE(WIFSIGNALED(second));
        EXPECT_EQ(WTERMSIG(second), number);
    }
}
