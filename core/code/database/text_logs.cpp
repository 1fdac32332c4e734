// The per-league, per-team and per-player text logs: their kinds, names and folders, deleting and archiving
// them, and the player history.
#include "database/text_logs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/database.h"
#include "mytools/error_reports.h"
#include "mytools/link_tokens.h"
#include "mytools/ui_services.h"
#include "zirk/calendar_date.h"

namespace {

// One row describes one kind of log. The file name is the owner, the id, the part, an optional
// year and ".txt". Rows are found by position, so a new kind needs its row at the same place as
// its number in the kinds' order.
struct TXT_FILE_KIND {
    const char* owner;  // "league_", "team_" or "player_"
    const char* part;   // what follows the id
    LEAGUE_FOLDER folder;
};

// Indexed by kind - TXT_LEAGUE_TRANSACTIONS.
const TXT_FILE_KIND txt_file_kinds[] = {
    {"league_", "_transactions", LEAGUE_FOLDER_TXT_LEAGUES},
    {"league_", "_all_transactions", LEAGUE_FOLDER_TXT_LEAGUES},
    {"league_", "_news", LEAGUE_FOLDER_TXT_LEAGUES},
    {"league_", "_injuries", LEAGUE_FOLDER_TXT_LEAGUES},
    {"league_", "_draft_log", LEAGUE_FOLDER_TXT_LEAGUES},
    {"team_", "_transactions", LEAGUE_FOLDER_TXT_TEAMS},
    {"team_", "_all_transactions", LEAGUE_FOLDER_TXT_TEAMS},
    {"team_", "_news", LEAGUE_FOLDER_TXT_TEAMS},
    {"team_", "_injuries", LEAGUE_FOLDER_TXT_TEAMS},
    {"team_", "_development", LEAGUE_FOLDER_TXT_TEAMS},
    {"player_", "_history", LEAGUE_FOLDER_TXT_PLAYERS},
};

// Shown both when there is no history file and when the file has no usable line.
const char* const no_history_text = "No history data found";
// Lines of a history are read in pieces of at most this many bytes.
constexpr int32_t HISTORY_LINE_BUFFER = 4096;

// The player's history file opened in the players folder, or null.
FILE* open_history_file(int32_t player_id, const char* mode) {
    const FOLDER* folder = get_txt_file_folder(TXT_PLAYER_HISTORY);
    ZIRK_STRING name;
    // The folder is null when no game database is loaded, so callers of this helper must expect
    // null even for a valid player.
    if (folder == nullptr || !make_txt_file_name(TXT_PLAYER_HISTORY, player_id, 0, name)) return nullptr;
    return folder->open_file(name.c_str(), mode, NAME_AS_SPELT);
}

// Drops the line end (LF or CR LF) of a line read with fgets.
void drop_line_end(char* line) {
    // Strips any run of CR and LF at the end. A last line without a line end passes through
    // unchanged.
    size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = '\0';
}

// The date of a history key "YYYYMMDD" as "mm/dd/yyyy"; parts outside the
// calendar show as 0.
std::string history_date_text(const char* key) {
    // The key must have at least 8 readable bytes. The fifth, zeroed byte of the buffer ends the
    // four year digits for atol.
    char digits[5] = {};
    std::memcpy(digits, key, 4);
    int32_t year = static_cast<int32_t>(std::atol(digits));
    // Shortens the buffer to two digits. The copies of month and day write only the first two
    // bytes, so this terminator serves both.
    digits[2] = '\0';
    std::memcpy(digits, key + 4, 2);
    int32_t month = static_cast<int32_t>(std::atol(digits));
    std::memcpy(digits, key + 6, 2);
    int32_t day = static_cast<int32_t>(std::atol(digits));
    // The month is checked first because the day's limit depends on it. "20240315" becomes
    // "03/15/2024", while "20240231" has a day February lacks and becomes "02/00/2024".
    if (month < 1 || month > 12) month = 0;
    if (year < 0) year = 0;
    if (day < 1 || day > get_days_in_month(year, month)) day = 0;

    // The month-first style of the date texts, with the zeros shown.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

}  // namespace

// This check guards the indexing of txt_file_kinds, so the first and last kind named here must
// stay the ends of that table.
bool is_txt_file_type(int32_t kind) { return kind >= TXT_LEAGUE_TRANSACTIONS && kind <= TXT_PLAYER_HISTORY; }

bool make_txt_file_name(int32_t kind, int32_t id, int32_t year, ZIRK_STRING& name) {
    // Cleared before the check, so an unknown kind leaves an empty name and not the caller's old
    // one.
    name.assign("");
    if (!is_txt_file_type(kind)) return false;
    const TXT_FILE_KIND& entry = txt_file_kinds[kind - TXT_LEAGUE_TRANSACTIONS];
    char text[128];
    // Year 0 stands for the current, undated log. Team 12's news is "team_12_news.txt", and for
    // 2031 it is "team_12_news_2031.txt". A player's history has a single file, so its year is
    // ignored.
    if (year != 0 && kind != TXT_PLAYER_HISTORY) {
        std::snprintf(text, sizeof text, "%s%d%s_%d.txt", entry.owner, id, entry.part, year);
    } else {
        std::snprintf(text, sizeof text, "%s%d%s.txt", entry.owner, id, entry.part);
    }
    name.assign(text);
    return true;
}

const FOLDER* get_txt_file_folder(int32_t kind) {
    // Null means either an unknown kind or no loaded game, and callers that must tell these apart
    // check the kind first.
    if (!is_txt_file_type(kind) || gs_game_database == nullptr) return nullptr;
    return gs_game_database->get_folder(txt_file_kinds[kind - TXT_LEAGUE_TRANSACTIONS].folder);
}

bool delete_txt_file(int32_t kind, int32_t id, int32_t year) {
    ZIRK_STRING name;
    if (!make_txt_file_name(kind, id, year, name)) {
        error_msgbox("add_line_to_txt_file - unknown txt file type");
        return false;
    }
    const FOLDER* folder = get_txt_file_folder(kind);
    // A missing folder or file counts as already deleted, and the outcome of the deletion is not
    // part of the result. False is returned only for an unknown kind.
    if (folder != nullptr && folder->file_exists(name.c_str(), NAME_AS_SPELT))
        folder->delete_file(name.c_str(), NAME_AS_SPELT);
    return true;
}

// Turns the undated log into the log of the given year: "league_100_news.txt" becomes
// "league_100_news_2030.txt". For the league and team kinds this is the name make_txt_file_name
// builds for that year.
bool rename_txt_file(int32_t kind, int32_t id, int32_t year) {
    ZIRK_STRING name;
    if (!make_txt_file_name(kind, id, 0, name)) {
        error_msgbox("rename_txt_file - unknown txt file type");
        return false;
    }
    const FOLDER* folder = get_txt_file_folder(kind);
    // Having no current log is normal and leaves nothing to archive, so it counts as success.
    if (folder == nullptr || !folder->file_exists(name.c_str(), NAME_AS_SPELT)) return true;

    // The year goes in before ".txt".
    std::string target(name.c_str());
    char year_text[16];
    std::snprintf(year_text, sizeof year_text, "_%d", year);
    // The 4 is the length of ".txt", which make_txt_file_name puts at the end of every name it
    // builds.
    target.insert(target.size() - 4, year_text);

    // An archive already present for that year is removed and so replaced. If the removal fails,
    // this is only reported, and the rename is still tried and decides the result.
    if (folder->file_exists(target.c_str(), NAME_AS_SPELT) &&
        !folder->delete_file(target.c_str(), NAME_AS_SPELT)) {
        silent_error_msg("rename_txt_file - could not delete old/existing target file", target.c_str());
    }
    if (!folder->rename_file(name.c_str(), *folder, target.c_str(), NAME_AS_SPELT)) {
        silent_error_msg("rename_txt_file - could not rename text file", name.c_str());
        return false;
    }
    return true;
}

// A usable line is an 8-character date key, a blank or tab, and the text. Neighbouring lines with
// the same key share one output line: "20240315 Signed" and "20240315 Traded" give "03/15/2024:
// Signed ... Traded".
ZIRK_STRING get_player_history_text(int32_t player_id, bool empty_when_missing) {
    FILE* file = open_history_file(player_id, "rb");
    // The flag matters only when the file cannot be opened. A file without usable lines gives the
    // notice text whatever the flag says.
    if (file == nullptr) return ZIRK_STRING(empty_when_missing ? "" : no_history_text);

    std::string result;
    std::string previous_key;
    bool have_key = false;
    char line[HISTORY_LINE_BUFFER];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        drop_line_end(line);
        // The length test comes before line[8] is looked at, and it also keeps line + 9 inside the
        // string. With exactly 9 characters that points at the terminator, giving an empty entry.
        if (line[0] == '\0' || std::strlen(line) < 9 || (line[8] != ' ' && line[8] != '\t')) continue;
        const std::string key(line, 8);
        ZIRK_STRING entry(line + 9);
        html_links_to_link_tokens(entry);

        // Only the last used line is compared, so a date that returns after another date starts a
        // new output line.
        if (have_key && key == previous_key) {
            result += " ... ";
        } else {
            // The line break goes before each new date except the first, so the text has none at
            // its end.
            if (have_key) result += '\n';
            result += history_date_text(line);
            result += ": ";
            previous_key = key;
            have_key = true;
        }
        result += entry.c_str();
    }
    std::fclose(file);
    return ZIRK_STRING(result.empty() ? no_history_text : result.c_str());
}

// Unlike get_player_history_text, this keeps every line and its date key as stored, so the text
// can be handed back to write_player_history_file.
ZIRK_STRING read_player_history_file(int32_t player_id) {
    ZIRK_STRING result("");
    FILE* file = open_history_file(player_id, "rb");
    if (file == nullptr) return result;

    std::string text;
    char* line = nullptr;
    size_t capacity = 0;
    // Starting from a null pointer and zero capacity, getline allocates the buffer and enlarges it
    // as needed, so lines of any length come back whole.
    while (getline(&line, &capacity, file) >= 0) {
        drop_line_end(line);
        std::string piece(line);
        const size_t tab = piece.find('\t');
        // Only the first tab is replaced. After the date key this is harmless, since
        // get_player_history_text accepts a blank there as well.
        if (tab != std::string::npos) piece[tab] = ' ';
        text += piece;
        // Every line gets a plain LF, including a last one that had no line end in the file.
        text += '\n';
    }
    // The buffer belongs to the caller of getline and has to be freed even when no line was read.
    std::free(line);
    std::fclose(file);
    result.assign(text.c_str());
    return result;
}

bool write_player_history_file(int32_t player_id, const char* text) {
    // Null means there is nothing to store and leaves the file alone. An empty text, by contrast,
    // replaces the history with an empty file.
    if (text == nullptr) return true;
    const FOLDER* folder = get_txt_file_folder(TXT_PLAYER_HISTORY);
    ZIRK_STRING name;
    if (folder == nullptr || !make_txt_file_name(TXT_PLAYER_HISTORY, player_id, 0, name)) {
        error_msgbox("write_player_history_file - could not open the history file");
        return false;
    }
    // The new text goes to a file beside the old one, which it replaces only once it is wholly written:
    // a failed write (a full disk) keeps the history as it was.
    const std::string fresh = std::string(name.c_str()) + ".new";
    FILE* file = folder->open_file(fresh.c_str(), "wb");
    bool written = file != nullptr;
    if (written) {
        const size_t length = std::strlen(text);
        written = std::fwrite(text, 1, length, file) == length;
        // fwrite may only have filled the stream's buffer, so a full disk can first show at the
        // flush or the close. Both are checked, and the close runs even after an earlier failure
        // so that the handle is released.
        if (std::fflush(file) != 0) written = false;
        if (std::fclose(file) != 0) written = false;
    }
    if (written) {
        // std::rename knows nothing of FOLDER, so both names are turned into system paths. The
        // file must be closed by now so that its whole content is in place.
        written = std::rename(folder->get_os_path_as_spelt(fresh.c_str()).c_str(),
                              folder->get_os_path_as_spelt(name.c_str()).c_str()) == 0;
    }
    if (!written) {
        // The handle is closed by this point, and the pointer only tells whether the ".new" file
        // was ever created and has to be removed.
        if (file != nullptr) folder->delete_file(fresh.c_str(), NAME_AS_SPELT);
        error_msgbox("write_player_history_file - could not write the history file", name.c_str());
        return false;
    }
    return true;
}
