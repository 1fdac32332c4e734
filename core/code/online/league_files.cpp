/*
 * Builds the list of a league's files for an upload, packs a list into a compressed TAR, and
 * decides which members a league archive may hold. One table of path codes joins these jobs: each
 * list line is a code, a tab and a file name, and the table turns the code into the folder to read
 * from and the path inside the archive. create_league_files_list writes the list file first;
 * create_files_archive then reads it back by name, so the two share nothing but that file and the
 * table. The member check uses the same table and the same data file names, so a change to either
 * alters both what is packed and what is admitted.
 */
#include "online/league_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "database/database.h"
#include "database/save_transaction.h"
#include "database/txt_file_cache.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/app_framework_services.h"
#include "mytools/date_values.h"
#include "mytools/file_name_texts.h"
#include "mytools/log_file.h"
#include "mytools/report_assets.h"
#include "mytools/ui_services.h"
#include "reports/templates_engine.h"
#include "simulation/presentation/game_log_store.h"
#include "zirk/folder.h"
#include "zirk/platform_clock.h"
#include "zirk/tar_file.h"

namespace fs = std::filesystem;

namespace {

// One kind of file in a list: the code that starts its line, the LEAGUE_FOLDER value of the folder
// it is read from, and the folder path it gets inside the archive, without a slash at the end.
struct PATH_CODE {
    char code;
    int32_t folder;
    const char* member;
    // True where a league archive may carry the kind. It decides both which codes the packing
    // takes when only league codes are wanted and which folders the member check admits.
    bool league;
};

// The codes must stay unique, as the search takes the first match. They are written into list
// files, so a changed code makes an older list unreadable or sends its files to another folder.
// The empty member path of 'z' puts data files at the top of the archive.
constexpr PATH_CODE path_codes[] = {
    {'a', LEAGUE_FOLDER_HTML, "news/html", false},
    {'b', LEAGUE_FOLDER_HTML_LEAGUES, "news/html/leagues", false},
    {'c', LEAGUE_FOLDER_HTML_TEAMS, "news/html/teams", false},
    {'d', LEAGUE_FOLDER_HTML_PLAYERS, "news/html/players", false},
    {'e', LEAGUE_FOLDER_HTML_BOX_SCORES, "news/html/box_scores", true},
    {'f', LEAGUE_FOLDER_HTML_GAME_LOGS, "news/html/game_logs", false},
    {'g', LEAGUE_FOLDER_HTML_COACHES, "news/html/coaches", false},
    {'h', LEAGUE_FOLDER_HTML_HISTORY, "news/html/history", false},
    {'i', LEAGUE_FOLDER_HTML_IMAGES, "news/html/images", true},
    {'m', LEAGUE_FOLDER_TXT_LEAGUES, "news/txt/leagues", true},
    {'n', LEAGUE_FOLDER_TXT_TEAMS, "news/txt/teams", true},
    {'o', LEAGUE_FOLDER_TXT_PLAYERS, "news/txt/players", true},
    {'p', LEAGUE_FOLDER_MESSAGES, "messages", true},
    {'r', LEAGUE_FOLDER_REPLAYS, "replays", true},
    {'z', LEAGUE_FOLDER_ROOT, "", true},
};

const PATH_CODE* find_code(char code) {
    for (const PATH_CODE& entry : path_codes) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

// A limit of zero or less admits every date. Otherwise the cutoff day itself still counts: with 3
// days and today the 10th, the cutoff is the 7th, so a game of the 7th is admitted and one of the
// 6th is not.
bool admitted(int16_t days, const CALENDAR_DATE& today, const CALENDAR_DATE& date) {
    if (days <= 0) return true;
    CALENDAR_DATE cutoff = today;
    cutoff.subtract_days(days);
    return date.is_later_than(cutoff) || date.is_same_day(cutoff);
}

// The list being written: a line for each file that exists.
class LIST_WRITER {
public:
    LIST_WRITER(DATABASE& database, std::ofstream& out) : database_(database), out_(out) {}
    // The code must be one of path_codes, since the entry is used without a test. A file that is
    // not in its folder is passed over silently, so callers may name every file that could exist
    // without looking first.
    void add(char code, const std::string& name) {
        const PATH_CODE* entry = find_code(code);
        FOLDER* folder = database_.get_folder(static_cast<LEAGUE_FOLDER>(entry->folder));
        if (folder == nullptr || !folder->file_exists(name.c_str())) return;
        out_ << code << '\t' << name << '\n';
        ++lines;
    }
    // Counts the lines written, not the names offered; it becomes the result of
    // create_league_files_list.
    int32_t lines = 0;

private:
    DATABASE& database_;
    std::ofstream& out_;
};

// The format must hold exactly one %ld, which is why the ids are widened to long by the callers. A
// name longer than 127 characters would be cut.
std::string numbered(const char* format, long id) {
    char name[128];
    std::snprintf(name, sizeof name, format, id);
    return name;
}

// The images of the folder changed after the reference, in name order; false when it cannot be read.
bool changed_images(const FOLDER& folder, const CALENDAR_DATE& reference, std::vector<std::string>& names) {
    std::error_code error;
    fs::directory_iterator walk(folder.get_path(), error);
    if (error) return false;
    for (const auto& entry : walk) {
        // Folders and files whose state cannot be read are skipped and do not fail the search;
        // only a folder that cannot be opened does.
        if (entry.is_directory(error)) continue;
        const std::string name = entry.path().filename().string();
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) != 0) continue;
        CALENDAR_DATE changed;
        calendar_date_from_time(static_cast<int64_t>(info.st_mtime), changed);
        if (changed.is_later_than(reference) && is_image_file_name(name.c_str())) names.push_back(name);
    }
    // A directory is walked in no set order; sorting makes the same images give the same list.
    std::sort(names.begin(), names.end());
    return true;
}

}  // namespace

// Both outputs are left untouched when the code is unknown, so they may be used only after true.
bool path_code_folder(char code, int32_t& league_folder, const char*& member_folder) {
    const PATH_CODE* entry = find_code(code);
    if (entry == nullptr) return false;
    league_folder = entry->folder;
    member_folder = entry->member;
    return true;
}

bool league_archive_accepts_code(char code) {
    const PATH_CODE* entry = find_code(code);
    return entry != nullptr && entry->league;
}

// Built once, on the first call, and the same list is returned from then on, so the reference
// stays valid. It serves twice: as the data files to list, and as the only names allowed at the
// top of a league archive.
const std::vector<std::string>& league_data_files() {
    // The order of the list; the saved world's further files follow it.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names = {"coaches.dat", "human_managers.dat", "messages.dat", "names.dat",
                                          "nations2.dat", "offers.dat",         "parks.dat",    "players.dat",
                                          "retired.dat",  "scouting.dat",       "teams.dat",    "trades.dat",
                                          "weather.dat",  "world.dat"};
        for (const std::string& name : saved_world_files()) {
            // A name already in the fixed part is not added again, so no data file is listed or
            // packed twice.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        return names;
    }();
    return files;
}

// Returns the number of lines written, which may be 0, or -1 with the reason in error. The started
// callback runs once the list file is open and before the progress dialog is shown.
int32_t create_league_files_list(DATABASE& database, const LEAGUE_FILES_SELECTION& selection, std::string& error,
                                 const std::function<void()>& started) {
    // This comes first because only files found on disk are listed: text still held in the cache
    // could otherwise be missed or packed in an older state.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    FOLDER* import_export = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    std::ofstream out;
    if (import_export != nullptr) {
        out.open(import_export->get_file_path(LEAGUE_FILES_LIST), std::ios::binary | std::ios::trunc);
    }
    if (!out) {
        error = LEAGUE_FILES_LIST_NOT_CREATED;
        return -1;
    }
    if (started) started();
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Create Files...", "Starting...", 8, false);
    ui.step_progress_dialog();
    LIST_WRITER list(database, out);

    ui.set_progress_message("Data files...");
    for (const std::string& name : league_data_files()) {
        // The dialog moves on after "messages.dat", after "players.dat", after the place of "retired.dat" and
        // after the last file.
        if (name == "names.dat") ui.step_progress_dialog();
        // The steps stand before the test that skips unselected files, so the dialog moves equally
        // far whether or not names and retired players are included.
        if (name == "retired.dat") ui.step_progress_dialog();
        if (name == "scouting.dat") ui.step_progress_dialog();
        if (name == "names.dat" || name == "retired.dat") {
            if (name == "names.dat" ? !selection.include_names : !selection.include_retired) continue;
            ui.set_progress_message((name + "...").c_str());
        }
        // The images have no place of their own in the data file list; they are slotted in just
        // before "scouting.dat", so that name must stay in league_data_files for them to be
        // listed.
        if (name == "scouting.dat" && selection.include_images) {
            ui.set_progress_message("Changed images...");
            CALENDAR_DATE reference = selection.last_upload;
            // Without an earlier upload the reference is put far in the past, so every image
            // counts as changed.
            if (!reference.is_set()) reference.set_date_time(1, 1800, 1, 0, 0, 0);
            FOLDER* images = database.get_folder(LEAGUE_FOLDER_HTML_IMAGES);
            std::vector<std::string> names;
            if (images == nullptr || !changed_images(*images, reference, names)) {
                error = "The images folder could not be searched";
                return -1;
            }
            for (const std::string& image : names) list.add('i', image);
        }
        list.add('z', name);
    }
    ui.step_progress_dialog();

    for (const LEAGUE_FILES_ROW& row : selection.rows) {
        const long league = row.league_id;
        if (row.league_news) {
            ui.set_progress_message(("League News " + row.name).c_str());
            for (const char* kind : {"transactions", "all_transactions", "news", "injuries", "draft_log"}) {
                // The name is made in two stages: the kind is joined in first with %ld left
                // standing, then the id fills it. League 100 and "news" give
                // "league_100_news.txt".
                list.add('m', numbered(("league_%ld_" + std::string(kind) + ".txt").c_str(), league));
            }
        }
        if (row.team_news) {
            ui.set_progress_message(("Team News " + row.name).c_str());
            for (int32_t i = 0; i < database.teams.get_count(); ++i) {
                const TEAM* team = database.teams.get_as<TEAM>(i);
                if (team == nullptr || team->league_id != row.league_id) continue;
                for (const char* kind : {"transactions", "all_transactions", "news", "injuries", "development"}) {
                    list.add('n', numbered(("team_%ld_" + std::string(kind) + ".txt").c_str(), team->team_id));
                }
            }
        }
        if (row.player_history) {
            ui.set_progress_message(("Player History " + row.name).c_str());
            for (int32_t i = 0; i < database.active_players.get_count(); ++i) {
                const PLAYER* player = database.active_players.get_as<PLAYER>(i);
                if (player == nullptr || player->deleted != 0 || player->hidden != 0) continue;
                // A free agent goes with the league he last belonged to, so his history is still
                // sent although his league_id need not match the row.
                if (player->league_id != row.league_id &&
                    !(player->free_agent != 0 && player->last_league_id == row.league_id)) {
                    continue;
                }
                list.add('o', numbered("player_%ld_history.txt", player->id));
            }
        }
    }
    ui.step_progress_dialog();

    ui.set_progress_message("Box Scores & Game Logs...");
    if (database.world != nullptr) {
        for (int32_t i = 0; i < database.world->scheduled_games.get_count(); ++i) {
            const SCHEDULED_GAME* game = database.world->scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->played == 0 || game->deleted != 0) continue;
            const CALENDAR_DATE date = game->get_date();
            const long id = game->game_id;
            // Each kind of game file has its own day limit, so an older game may still send its
            // box score while its log or replay is left out.
            if (admitted(selection.days[DAY_LIMIT_BOX_SCORES], selection.today, date)) {
                list.add('e', numbered("game_box_%ld.html", id));
            }
            if (admitted(selection.days[DAY_LIMIT_GAME_LOGS], selection.today, date)) {
                // The text of a kept log is made for the upload.
                make_game_log_file(*game);
                // The log must be made before this call, because a name without a file is not
                // listed. Game logs share the folder and code of the league news.
                list.add('m', numbered("log_%ld.txt", id));
            }
            if (admitted(selection.days[DAY_LIMIT_REPLAYS], selection.today, date)) {
                list.add('r', numbered("replay_%ld.rpl", id));
            }
        }
    }
    ui.step_progress_dialog();

    ui.set_progress_message("Messages...");
    for (int32_t i = 0; i < database.messages.get_count(); ++i) {
        const MAIL_MESSAGE* message = database.messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr || message->deleted != 0) continue;
        if (!admitted(selection.days[DAY_LIMIT_MESSAGES], selection.today, message->date)) continue;
        list.add('p', numbered("message%ld.txt", message->id));
    }
    // Closing writes out what is still buffered, so the stream is tested only afterwards; a full
    // disk may show up no earlier than here.
    out.close();
    if (!out) {
        error = LEAGUE_FILES_LIST_NOT_CREATED;
        return -1;
    }
    // The report templates read on the way are let go unless they are to be kept.
    if (report_settings().cache_templates == 0) clear_templates();
    return list.lines;
}

// Packs the files of a list into base_name.tar.gz in the destination folder. The name in the
// result is set before the packing begins, so created, not the name, tells whether the archive was
// made. error_for_box is set for a list or target that cannot be opened and for an unknown code,
// but not for a file that cannot be added.
FILES_ARCHIVE create_files_archive(DATABASE& database, const char* list_name, const std::string& base_name,
                                   const FOLDER& destination, bool league_codes_only, const char* error_prefix) {
    FILES_ARCHIVE result;
    const std::string prefix = error_prefix;
    FOLDER* import_export = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    std::ifstream in;
    if (import_export != nullptr) in.open(import_export->get_file_path(list_name), std::ios::binary);
    if (!in) {
        result.error = prefix + " - could not open text file";
        result.error_for_box = true;
        return result;
    }
    // Lines end at the first CR or LF; the empty stretch between a CR and its LF is no line.
    std::vector<std::string> lines;
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 0;
    while (at < all.size()) {
        // For "a\r\nb" the first pass takes "a" and moves past the CR, the second finds the LF at
        // once and adds nothing, and the third takes "b", whose end is the end of the text.
        size_t end = all.find_first_of("\r\n", at);
        if (end == std::string::npos) end = all.size();
        if (end > at) lines.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    result.lines = static_cast<int32_t>(lines.size());
    // An empty list ends here with no error text, before any dialog or file is made.
    if (lines.empty()) return result;

    ZIRK_STRING valid(base_name.c_str());
    make_valid_file_name(valid, false);
    const std::string tar_name = std::string(valid.c_str()) + ".tar";
    result.name = tar_name + ".gz";
    UI_SERVICES& ui = ui_services();
    // The dialog gets one step for every 20 lines and 50 more: for 1,000 lines that is 100, of
    // which the loop below takes 50. progress_steps reports the steps taken.
    ui.show_progress_dialog("Creating archive", "Adding files...", result.lines / 20 + 50, false);

    TAR_FILE tar;
    if (!tar.open_for_writing(tar_name.c_str(), destination)) {
        ui.close_progress_dialog();
        result.error = prefix + " - could not open target file";
        result.error_for_box = true;
        return result;
    }
    // With the performance tests on the packing is timed.
    const bool timed = app_framework_settings().enable_performance_tests != 0;
    const std::string timed_name = league_codes_only ? "create_league_files_archive" : prefix;
    const uint32_t started = get_tick_count();
    if (timed) add_to_log_file("Performance Test", (timed_name + " started").c_str(), true);
    bool failed = false;
    int32_t count = 0;
    for (const std::string& line : lines) {
        ++count;
        if (count % 20 == 0) {
            ui.step_progress_dialog();
            ++result.progress_steps;
            ui.set_progress_message(
                ("Adding file " + std::to_string(count) + " out of " + std::to_string(result.lines) + "...").c_str());
        }
        // A line without a tab in second place or without a name after it, such as "z" and a tab
        // alone, is skipped without error, though it still counts in lines.
        if (line.size() <= 2 || line[1] != '\t') continue;
        int32_t folder_id = 0;
        const char* member = nullptr;
        // With league_codes_only set, a known code whose league flag is false is refused like an
        // unknown one. Either ends the packing at once.
        if (!path_code_folder(line[0], folder_id, member) || (league_codes_only && !league_archive_accepts_code(line[0]))) {
            result.error = prefix + " - unknown path code";
            result.error_for_box = true;
            failed = true;
            break;
        }
        // Each member lies where the league's folders hold it ("news/html/teams/..."), a data file at the top.
        FOLDER* folder = database.get_folder(static_cast<LEAGUE_FOLDER>(folder_id));
        const std::string name = line.substr(2);
        // The name must be a plain one: a slash would place the member outside the folder its code
        // stands for. A listed file that can no longer be added stops the whole archive, so no
        // archive lacks a file unnoticed.
        if (folder == nullptr || name.find('/') != std::string::npos || !tar.add_file(member, name.c_str(), *folder)) {
            result.error = prefix + " - could not add " + name;
            failed = true;
            break;
        }
        ++result.files;
    }
    // The calls stand to the left of || so that they run even after a failure; the other way
    // round, a failed packing would skip them and leave the TAR open when it is deleted below.
    failed = !tar.write_end() || failed;
    failed = !tar.close() || failed;
    if (timed) {
        // The unsigned difference stays right when the tick counter wraps between the two
        // readings: from 4294967000 to 704 is 1,000 ms, so 1 second.
        const uint32_t seconds = (get_tick_count() - started) / 1000;
        add_to_log_file("Performance Test",
                        (timed_name + " ended after " + std::to_string(seconds) + " sec., " +
                         std::to_string(result.files) + " files archived")
                            .c_str(),
                        true);
    }
    if (!failed) {
        ui.set_progress_message("Compressing archive...");
        // Compression reads the TAR from disk, so it must follow the close, and the TAR may be
        // deleted only after it.
        if (!gzip_file(tar_name.c_str(), destination)) {
            result.error = prefix + " - could not compress the archive";
            failed = true;
        }
    }
    // The archive before compression is only a step: a failed one goes too.
    destination.delete_file(tar_name.c_str());
    ui.close_progress_dialog();
    result.created = !failed;
    return result;
}

// The path is matched exactly, with upper and lower case told apart. Without a slash the member
// must be one of the data files; otherwise all before the last slash must equal a league folder.
// "news/txt/teams/team_5_news.txt" passes, while "news/html/teams/a.html" fails because that
// folder is not for leagues, and "../world.dat" fails because ".." is no folder of the table.
bool league_archive_member_allowed(const std::string& member) {
    size_t slash = member.rfind('/');
    if (slash == std::string::npos) {
        const auto& files = league_data_files();
        return std::find(files.begin(), files.end(), member) != files.end();
    }
    const std::string folder = member.substr(0, slash);
    const std::string name = member.substr(slash + 1);
    // A path ending in a slash leaves an empty name and is refused here, so a folder's own entry
    // does not pass as a file.
    if (name.empty() || name == "." || name == "..") return false;
    for (const PATH_CODE& entry : path_codes) {
        // The 'z' entry is left out because its path is empty: "/world.dat" splits into an empty
        // folder and a name, and would otherwise match it.
        if (entry.league && entry.code != 'z' && folder == entry.member) return true;
    }
    return false;
}
