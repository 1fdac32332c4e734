// The program menu's performance test.
#include "framework/performance_test.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "framework/global_commands.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/platform_clock.h"
#include "zirk/ptrarray.h"
#include "zirk/text_file.h"
#include "zirk/zirk_string.h"

namespace {

constexpr const char* LOG_SOURCE = "Performance Test";
// The largest value of draw(), so a draw divided by it runs from 0 to 1 with both ends included.
constexpr int32_t RANDOM_MAX = 32767;

// The workloads' counts: part of the test, so that the times compare between machines and builds.
constexpr int32_t RANDOM_DRAWS = 10000000;
constexpr int32_t ARRAY_ENTRIES = 100000;
constexpr int32_t FILE_OPENINGS = 10000;
constexpr int32_t LOAD_DRAWS = 1000000;
constexpr int32_t NAME_SORTS = 500;
constexpr int32_t NUMBER_SORTS = 4000;

// Takes the time when it is built and logs the milliseconds since then in write(). It has to be
// built right before the work, and nothing is logged unless write() is called.
class TIMED_LINE {
public:
    explicit TIMED_LINE(const char* label) : label_(label), start_(get_tick_count()) {}
    void write() const {
        char line[160];
        std::snprintf(line, sizeof line, "%s%lu msec.", label_,
                      static_cast<unsigned long>(get_tick_count() - start_));
        add_to_log_file(LOG_SOURCE, line, true);
    }

private:
    // Only the pointer is kept, so the label must outlive the object; the callers pass string
    // literals.
    const char* label_;
    uint32_t start_;
};

// Logs the label all the same, so that the numbered results stay complete without a game.
void write_skipped(const char* label) {
    const std::string line = std::string(label) + "skipped, no game is loaded.";
    add_to_log_file(LOG_SOURCE, line.c_str(), true);
}

// A draw 0..32767 of the program's own generator, as the workloads were designed around.
int32_t draw() { return zirk_rand(); }

}  // namespace

void run_performance_test() {
    const bool loaded = world_is_loaded();
    // Being volatile, it forces the sums to be carried out; otherwise the compiler could drop the
    // additions whose result nobody reads.
    volatile uint32_t sink = 0;

    {
        TIMED_LINE line("#1 - Multiplying/random msec. = ");
        for (int32_t i = 0; i < RANDOM_DRAWS; ++i) sink = sink + static_cast<uint32_t>(draw());
        line.write();
    }
    // Room for 1,000 entries, grown 1,000 at a time (a small step would time the copies of a growing buffer).
    PTRARRAY array(1000, 1000);
    {
        TIMED_LINE line("#2 - Create PTRARRAY/LONG = ");
        for (int32_t i = 0; i < ARRAY_ENTRIES; ++i) {
            // The largest draw, 32767, gives exactly 1001, so the clamp is needed to keep the
            // value within 0 to 1000.
            const int32_t value =
                std::clamp(static_cast<int32_t>(draw() / static_cast<double>(RANDOM_MAX) * 1001), 0, 1000);
            array.add(new int32_t(value));
        }
        line.write();
    }
    {
        TIMED_LINE line("#3 - Delete PTRARRAY/LONG = ");
        // The array holds untyped pointers, so the type named here must be the one that was added.
        // It also has to be emptied before test 4 fills it with strings.
        ptrarray_delete_all<int32_t>(array);
        line.write();
    }
    {
        TIMED_LINE line("#4 - Create PTRARRAY/ZIRK_STRING = ");
        std::string digits;
        // Makes 110 digits, enough for the longest text below: k is at most 100, which takes 101
        // characters.
        for (int32_t i = 0; i < 11; ++i) digits += "1234567890";
        for (int32_t i = 0; i < ARRAY_ENTRIES; ++i) {
            const int32_t k =
                std::clamp(static_cast<int32_t>(draw() / static_cast<double>(RANDOM_MAX) * 101), 0, 100);
            array.add(new ZIRK_STRING(digits.substr(0, static_cast<size_t>(k) + 1).c_str()));
        }
        line.write();
    }
    {
        TIMED_LINE line("#5 - Delete PTRARRAY/ZIRK_STRING = ");
        ptrarray_delete_all<ZIRK_STRING>(array);
        line.write();
    }
    const char* const open_label = "#6 - DATA_FILE open/close = ";
    // The database is touched only when a game is loaded.
    const FOLDER* league_folder = loaded ? gs_game_database->get_league_folder() : nullptr;
    if (league_folder == nullptr) {
        write_skipped(open_label);
    } else {
        TIMED_LINE line(open_label);
        for (int32_t i = 0; i < FILE_OPENINGS; ++i) {
            DATA_FILE* file = league_folder->open_data_file("players.dat", DATA_FILE_READ, 0);
            if (file == nullptr) break;  // nothing to time without the file
            const int32_t length = file->get_length();
            // An empty file has no valid position, so the seek is left out; otherwise the last one
            // allowed is length - 1.
            if (length > 0) file->seek(random_in_range(0, length - 1), false);
            file->flush_buffer();
            close_data_file(&file);
        }
        line.write();
    }
    {
        TIMED_LINE line("#7 - TEXT_FILE open/close = ");
        FOLDER folder;
        if (is_folder_macro_defined("$MYCUSTDATA") && folder.set_path("$MYCUSTDATA/database", true)) {
            for (int32_t i = 0; i < FILE_OPENINGS; ++i) {
                TEXT_FILE* file = TEXT_FILE::open(folder, "first_names.txt", 0);
                if (file != nullptr) file->seek_to_end();
                close_text_file(&file);
            }
        }
        line.write();
    }
    {
        TIMED_LINE line("#8 - Load objects from PTRARRAY = ");
        // The timed work is drawing and adding numbers; no array is read here.
        for (int32_t i = 0; i < LOAD_DRAWS; ++i) sink = sink + static_cast<uint32_t>(draw());
        line.write();
    }
    const char* const labels[3] = {
        "#9 - Copy available_players array PTRARRAY = ", "#10 - Sort copy of available_players by names = ",
        "#11 - Sort copy of available_players by numbers = "};
    if (!loaded) {
        for (const char* label : labels) write_skipped(label);
    } else {
        PTRARRAY copy(1000, 1000);
        {
            TIMED_LINE line(labels[0]);
            const PTRARRAY& players = gs_game_database->players;
            // Null entries are left out, so the comparators below are not handed any.
            for (int32_t i = 0; i < players.get_count(); ++i)
                if (players.get(i) != nullptr) copy.add(players.get(i));
            line.write();
        }
        {
            TIMED_LINE line(labels[1]);
            for (int32_t i = 0; i < NAME_SORTS; ++i) {
                // The two orders alternate, so that a sort does not start from an array already in
                // its own order. Each round sorts twice, 1,000 sorts in all. Only the copy is
                // reordered, not the database's array.
                copy.sort<PLAYER>(compare_players_by_first_and_last_name, 0);
                copy.sort<PLAYER>(compare_players_by_last_and_first_name, 0);
            }
            line.write();
        }
        {
            TIMED_LINE line(labels[2]);
            for (int32_t i = 0; i < NUMBER_SORTS; ++i) {
                copy.sort<PLAYER>(compare_players_by_id, 0);
                copy.sort<PLAYER>(compare_players_by_team_league, 0);
            }
            line.write();
        }
        // The copy borrows its players from the database, so its entries are removed without being
        // deleted, unlike those of the arrays above.
        copy.remove_all();
    }
    (void)sink;
}
