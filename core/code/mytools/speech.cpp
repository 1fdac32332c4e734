// Spoken texts: a voice that reads game texts aloud in the background through the espeak-ng program.
#include "mytools/speech.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zirk/text_encoding.h"

// Speaks texts one after another by running the speech program once for each, fed through a pipe
// to its standard input. Callers only put UTF-8 texts into a queue; a worker thread owned by the
// voice takes them out and waits for each run to end. One mutex guards the queue, the flags, the
// wave file name and the id of the running child, and one condition variable reports their changes
// to the worker and to waiting callers. Releasing the voice drops the waiting texts, stops the
// current run and joins the worker.
extern char** environ;

namespace {

constexpr const char* SPEECH_PROGRAM = "espeak-ng";

bool is_executable_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program's path in the folders of PATH (the usual default when PATH is
// not set at all); empty when it is in none of them.
std::string find_program(const char* name) {
    const char* search = std::getenv("PATH");
    const std::string folders = search != nullptr ? search : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        // Empty entries are skipped, so "/a::/b" tries only /a and /b and not the current folder.
        if (end > start) {
            const std::string candidate = folders.substr(start, end - start) + "/" + name;
            if (is_executable_file(candidate)) return candidate;
        }
        start = end + 1;
    }
    return "";
}

// Writes all bytes to the descriptor; false when the reader went away.
bool write_all(int descriptor, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A pipe may take only part of a long text, so the loop goes on from the bytes already
        // written.
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

// The queue of texts and the worker that speaks them.
class SPEECH_VOICE {
public:
    explicit SPEECH_VOICE(std::string program) : program_(std::move(program)) {
        // Started in the body, when the members exist, since run() uses the mutex, the queue and
        // the flags at once.
        worker_ = std::thread([this] { run(); });
    }
    ~SPEECH_VOICE() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            queue_.clear();
            // Ending the child also frees a worker blocked in write_all or waitid, which the join
            // below depends on. The test matters because kill with id 0 would signal the game's
            // own process group.
            if (child_ > 0) kill(child_, SIGTERM);
        }
        changed_.notify_all();
        worker_.join();
    }
    SPEECH_VOICE(const SPEECH_VOICE&) = delete;
    SPEECH_VOICE& operator=(const SPEECH_VOICE&) = delete;

    bool program_present() const { return is_executable_file(program_); }

    void queue(std::string utf8_text) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(utf8_text));
        }
        changed_.notify_all();
    }

    void wait_until_idle() {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty queue is not enough: the last text has left it while it is still being spoken.
        // The worker sets busy_ under the same lock as the removal, so no gap shows between the
        // two.
        changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    void set_wave_file(const char* path) {
        std::lock_guard<std::mutex> lock(mutex_);
        wave_file_ = path != nullptr ? path : "";
    }

private:
    void run() {
        // A speech program that ends before reading all its text must not
        // take the game down with SIGPIPE: on this thread the write fails.
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);

        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            std::string text = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Copied under the lock, so a change of the wave file during speech counts from the
            // next text on.
            const std::string wave_file = wave_file_;
            lock.unlock();
            speak(text, wave_file);
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
        busy_ = false;
        changed_.notify_all();
    }

    // One run of the program for one text; failures only mean silence.
    void speak(const std::string& text, const std::string& wave_file) {
        int pipe_ends[2];
        // With O_CLOEXEC the child does not inherit the writing end; holding it, the child would
        // never see the end of its own input. The copy made on its standard input stays open.
        if (pipe2(pipe_ends, O_CLOEXEC) != 0) return;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        std::vector<std::string> arguments = {program_, "--stdin", "-b", "1"};
        if (!wave_file.empty()) {
            arguments.push_back("-w");
            arguments.push_back(wave_file);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        pid_t child = 0;
        bool started = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The test, the start and the storing of the id share one lock with the destructor:
            // either it finds the child and signals it, or stopping_ is already set and no child
            // starts.
            if (!stopping_) {
                started =
                    posix_spawn(&child, program_.c_str(), &actions, &attributes, argv.data(), environ) == 0;
                if (started) child_ = child;
            }
        }
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        // Only the child may hold the reading end now; if it dies, the write then fails instead of
        // blocking on a full pipe.
        close(pipe_ends[0]);
        if (started) write_all(pipe_ends[1], text);
        // Closing the writing end tells the program that the text is complete; without it the wait
        // below could last forever.
        close(pipe_ends[1]);
        if (!started) return;

        // Wait without reaping, so that the id stays the child's while the
        // release may still signal it; then forget it and reap.
        siginfo_t info{};
        while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Cleared before the child is reaped, because afterwards the system may give the same
            // id to another process.
            child_ = 0;
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }

    const std::string program_;
    std::string wave_file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    pid_t child_ = 0;
    std::thread worker_;
};

SPEECH_HOLDER::~SPEECH_HOLDER() { release_speech_voice(*this); }

bool create_speech_voice(SPEECH_HOLDER& holder) {
    // The old voice goes first, so when no program is found the holder is left without a voice.
    release_speech_voice(holder);
    std::string program = find_program(SPEECH_PROGRAM);
    if (program.empty()) return false;
    holder.voice = new SPEECH_VOICE(std::move(program));
    return true;
}

bool speak_text(SPEECH_HOLDER& holder, const char* text) {
    if (text == nullptr) return true;
    // The file is tested anew on each call, so a program removed since the voice was created gives
    // false. A null text has already returned true, but an empty one still needs the voice.
    if (holder.voice == nullptr || !holder.voice->program_present()) return false;
    if (text[0] == '\0') return true;
    holder.voice->queue(cp1252_to_utf8(text));
    return true;
}

void release_speech_voice(SPEECH_HOLDER& holder) {
    // The delete blocks until the worker has ended; clearing the pointer lets the holder's
    // destructor release again without harm.
    delete holder.voice;
    holder.voice = nullptr;
}

void wait_for_speech(SPEECH_HOLDER& holder) {
    if (holder.voice != nullptr) holder.voice->wait_until_idle();
}

void set_speech_wave_file(SPEECH_HOLDER& holder, const char* path) {
    // The path is kept in the voice and not in the holder, so it has to be set again after each
    // create_speech_voice.
    if (holder.voice != nullptr) holder.voice->set_wave_file(path);
}
