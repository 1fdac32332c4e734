// Starting other programs without a shell, and showing folders and pages in the desktop's programs.
#include "mytools/program_launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

#include "mytools/app_framework_services.h"
#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "zirk/debug_stream.h"
#include "zirk/main_window.h"
#include "zirk/text_encoding.h"

// Starts other programs through posix_spawnp from a list of arguments, and hands folders, files
// and pages to the desktop or to a chosen browser. Texts arrive in the internal 8-bit encoding and
// are turned into UTF-8 just before the spawn. A caller either waits for the program's end or goes
// through start_program, which keeps the process id in a list shared by later calls. Each
// start_program call first sweeps that list, and the functions that open folders, files and pages
// all end in it.
extern char** environ;

namespace {

// Programs started without waiting that may not have been collected yet.
std::vector<pid_t>& started_programs() {
    // No lock guards this list, so calls of start_program must not overlap.
    static std::vector<pid_t> pids;
    return pids;
}

// Collects the programs of the list that have ended, so none is left behind
// as a finished process the system still keeps.
void collect_ended_programs() {
    std::vector<pid_t>& pids = started_programs();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) {
                                  int status = 0;
                                  // waitpid gives 0 while the program still runs, its id once it
                                  // has ended and -1 for an id that is no child; so of 500 running
                                  // and 501 ended, only 500 stays in the list.
                                  return waitpid(pid, &status, WNOHANG) != 0;  // ended, or not ours
                              }),
               pids.end());
}

// Starts the program; its process id, or -1 when it could not be started.
pid_t spawn_program(const char* program, const PROGRAM_ARGUMENTS& arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size() + 1);
    texts.push_back(cp1252_to_utf8(program));
    for (const std::string& argument : arguments) texts.push_back(cp1252_to_utf8(argument));
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    // These pointers lead into the strings of texts, so texts must be complete before this loop
    // and stay unchanged until the spawn returns.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    // The new program starts with no signal blocked and SIGPIPE at its default.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return -1;
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags the signal mask and the defaults set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int result = posix_spawnp(&pid, texts[0].c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns an error number instead of setting errno, and pid only has a meaning
    // when that number is 0.
    return result == 0 ? pid : -1;
}

void report_not_started(const char* method, const char* program) {
    ZIRK_STRING text(method);
    text.append(" - could not start program '");
    text.append(program);
    text.append("'");
    silent_error_msg(text.c_str(), nullptr);
}

}  // namespace

int32_t run_program_and_wait(const char* program, const PROGRAM_ARGUMENTS& arguments) {
    if (program == nullptr || program[0] == '\0') return 1;
    const pid_t pid = spawn_program(program, arguments);
    if (pid < 0) {
        report_not_started("run_program_and_wait", program);
        return PROGRAM_NOT_STARTED;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}

bool start_program(const char* program, const PROGRAM_ARGUMENTS& arguments) {
    collect_ended_programs();
    if (program == nullptr || program[0] == '\0') return false;
    const pid_t pid = spawn_program(program, arguments);
    if (pid < 0) {
        report_not_started("start_program", program);
        return false;
    }
    started_programs().push_back(pid);
    return true;
}

PROGRAM_ARGUMENTS split_program_arguments(const char* text) {
    PROGRAM_ARGUMENTS arguments;
    if (text == nullptr) return arguments;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            // A quote opens an argument even with nothing in it, so "" gives an empty one, while
            // a"b c"d becomes the single argument ab cd.
            in_argument = true;
        } else if (!quoted && (*p == ' ' || *p == '\t')) {
            if (in_argument) arguments.push_back(current);
            current.clear();
            in_argument = false;
        } else {
            current += *p;
            in_argument = true;
        }
    }
    // The last argument has no blank behind it; one with an unclosed quote also ends here, keeping
    // the blanks after the quote.
    if (in_argument) arguments.push_back(current);
    return arguments;
}

bool open_folder_with_shell(const FOLDER& folder) {
    if (!main_window_exists()) return false;
    return start_program(DEFAULT_BROWSER, {folder.get_path()});
}

bool open_file_with_shell(const FOLDER& folder, const char* file_name) {
    if (!main_window_exists() || file_name == nullptr || !folder.file_exists(file_name)) return false;
    return start_program(DEFAULT_BROWSER, {folder.get_file_path(file_name)});
}

bool open_in_browser(ZIRK_STRING path) {
    if (get_trace_mode()) {
        if (DEBUG_STREAM* stream = get_log_stream()) stream->print("%s\n", path.c_str());
    }
    if (path.is_empty()) return false;
    const APP_FRAMEWORK_SETTINGS& settings = app_framework_settings();
    if (settings.my_browser_exe[0] != '\0') {
        PROGRAM_ARGUMENTS arguments = split_program_arguments(settings.my_browser_cmd);
        // Added after the split, so a path with blanks or quotes stays one argument.
        arguments.push_back(path.c_str());
        return start_program(settings.my_browser_exe, arguments);
    }
    if (!main_window_exists()) return false;
    return start_program(DEFAULT_BROWSER, {path.c_str()});
}
