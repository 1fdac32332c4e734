// Program entry of Fenwold Baseball: engine start-up, the command line, then the application.
#include "command_line.h"
#include "debug_stream.h"
#include "folder.h"

// Stand-in until the application supplies its entry. A weak definition here
// keeps a strong one that lives in a static library from being linked, so it
// goes when the real entry arrives.
__attribute__((weak)) int application_entry(int /*argc*/, char** /*argv*/) { return 0; }

int main(int argc, char** argv) {
    start_debug_streams();
    FOLDER program_folder("$APP");

    int32_t count = 0;
    char** list = split_command_line(argc, argv, &count);
    int32_t application_count = 0;
    char** application_list = nullptr;
    ENGINE_OPTIONS_OUTCOME outcome =
        filter_engine_options(count, list, &application_count, &application_list);

    int result = engine_options_exit_code(outcome);
    if (outcome == ENGINE_OPTIONS_CONTINUE) result = application_entry(application_count, application_list);

    free_engine_options();
    free_command_line();
    return result;
}
