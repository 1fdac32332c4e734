// The names text import of a new world and the re-import into a running one.
#include "creation/names_import.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/database.h"
#include "database/names_database.h"
#include "database/text_lines.h"
#include "model/person/person.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// Turns text files of first, last and nick names into PERSON_NAME entries in the database's list.
// Both entry points share the line reader, the field splitter and append_entry. The fresh import
// frees the old names and appends an entry for each line it takes, while the re-import marks the
// existing entries as excluded and then revives or appends them through NAME_INDEX. In the
// re-import the sets are emptied before the merge and joined after the last file, when text,
// weight and set are final. Both end with ids equal to list position plus one, then load the
// ethnicity table.
constexpr int32_t IMPORT_PROGRESS_LINES = 2500;
constexpr int32_t MAX_NAME_WEIGHT = 10000;

// The fields of a names line: the name, then weight and set when present.
struct NAME_LINE {
    std::string fields[3];
    // Number of fields filled, 0 to 3. Callers test it before they read the weight or the set,
    // since an absent field is just an empty string.
    int32_t count = 0;
};

// Splits a names line: a leading comma is skipped, each comma starts the
// next field unless it ends the line, commas after the third field are
// ignored. count 0 when no name field starts.
NAME_LINE split_name_line(const std::string& line) {
    NAME_LINE out;
    size_t pos = 0;
    if (!line.empty() && line[0] == ',') pos = 1;
    if (pos >= line.size()) return out;
    // "Anna,50,3" gives three fields and "Anna," only one, because a comma at the very end opens
    // no new field. "Anna,,3" gives three with an empty second, so a count of 3 does not mean that
    // every field has text.
    while (out.count < 3) {
        const size_t comma = line.find(',', pos);
        if (comma == std::string::npos) {
            out.fields[out.count++].assign(line, pos);
            break;
        }
        out.fields[out.count++].assign(line, pos, comma - pos);
        if (comma + 1 >= line.size()) break;
        pos = comma + 1;
    }
    return out;
}

// The clamp works on the 32-bit value before the cast, so 40000 becomes 10000 instead of wrapping
// to a negative 16-bit number, and 0 becomes 1.
int16_t clamp_weight(int32_t weight) { return static_cast<int16_t>(std::clamp(weight, 1, MAX_NAME_WEIGHT)); }

// The result may point into the given string, so it has to be used before that string changes or
// goes away; the callers assign it to the entry's name at once.
const char* name_text(const std::string& text, bool first) {
    if (text.empty() || text_to_int(text) != 0) return first ? "Joe" : "Smith";
    return text.c_str();
}

// Every whole line of the file; false when it cannot be opened.
bool read_lines(const FOLDER& folder, const char* file_name, const char* log_name, std::vector<std::string>& lines) {
    // Cleared before the file is opened, so a failed open leaves the caller with no lines from an
    // earlier read.
    lines.clear();
    std::unique_ptr<TEXT_FILE> file(open_world_text_file(folder, file_name, log_name));
    if (!file) return false;
    std::string line;
    bool too_long = false;
    while (read_whole_line(*file, line, too_long, log_name)) {
        // A line flagged as too long is dropped whole rather than cut, so no half name enters the
        // database.
        if (!too_long) lines.push_back(line);
    }
    return true;
}

// Lists and totals are emptied together, so that later joins build both up from nothing. The
// entries themselves stay in database.names, where the re-import goes on using them.
void clear_name_sets(DATABASE& database) {
    for (int32_t s = 0; s < DATABASE_NAME_SETS; ++s) {
        database.first_name_lists[s].remove_all();
        database.last_name_lists[s].remove_all();
        database.first_name_totals[s] = 0;
        database.last_name_totals[s] = 0;
    }
}

// Adds an empty entry at the end of the list, or returns null when memory or the list refuses it;
// callers then stop reading their file. The list takes the entry over only when add succeeds, so a
// refused one is deleted here.
PERSON_NAME* append_entry(DATABASE& database) {
    auto* entry = new (std::nothrow) PERSON_NAME;
    if (entry == nullptr) return nullptr;
    if (!database.names.add(entry)) {
        delete entry;
        return nullptr;
    }
    // The count already includes the new entry, so the id is its position plus one: the first
    // entry gets 1, and a new entry gets the highest id as long as ids follow the list.
    entry->id = database.names.get_count();
    return entry;
}

// One name file of the new-game import.
bool import_name_file(DATABASE& database, const FOLDER& folder, const char* file_name, const char* message,
                      bool first, size_t min_length) {
    std::vector<std::string> lines;
    if (!read_lines(folder, file_name, "import_names_text_files", lines)) return false;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", message, static_cast<int32_t>(lines.size()) / IMPORT_PROGRESS_LINES,
                            false);
    // A weight is taken as written; one that gives the name no chance, or more than the weight can hold,
    // refuses its line (a weight of 0 or below would break the draw of its set).
    TEXT_FILE_PROBLEMS problems(file_name, "import_names_text_files");
    int32_t number = 0;
    for (const std::string& line : lines) {
        if (++number % IMPORT_PROGRESS_LINES == 0) ui.step_progress_dialog();
        // Callers pass 1 for first names, which drops just the empty lines, and 2 for last names,
        // which drops one-character lines as well.
        if (line.size() < min_length) continue;
        const NAME_LINE fields = split_name_line(line);
        if (fields.count == 0) continue;
        const int32_t weight = fields.count >= 2 ? text_to_int(fields.fields[1]) : 1;
        if (weight <= 0 || weight > INT16_MAX) {
            problems.note(number, (weight <= 0 ? "the weight is not above 0, the line is not taken: \""
                                               : "the weight is out of its range, the line is not taken: \"") +
                                      fields.fields[1] + "\"");
            continue;
        }
        PERSON_NAME* entry = append_entry(database);
        // The names taken so far are kept, and the function still closes the dialog and returns
        // true.
        if (entry == nullptr) break;
        entry->name = name_text(fields.fields[0], first);
        entry->weight = static_cast<int16_t>(weight);
        entry->name_group = fields.count >= 3 ? text_to_int(fields.fields[2]) : 0;
        entry->is_first_name = first ? 1 : 0;
        // Joined last, once weight, set and kind are filled in, as the database keeps separate
        // lists and totals for first and last names in each set.
        database.join_name_set(*entry);
    }
    ui.close_progress_dialog();
    problems.report();
    return true;
}

// Finds entries by exact text without walking the whole names list for each line. It borrows the
// entries and keeps those with the same text in list order, so that "first" and "last" match mean
// the same as in the list.
class NAME_INDEX {
public:
    explicit NAME_INDEX(DATABASE& database) {
        for (int32_t i = 0; i < database.names.get_count(); ++i) {
            if (auto* entry = database.names.get_as<PERSON_NAME>(i)) add(entry);
        }
    }
    // Appending keeps the order only for an entry that stands behind all those already indexed, as
    // in the constructor's walk or right after append_entry. A renamed entry goes through rename
    // instead.
    void add(PERSON_NAME* entry) {
        const std::string text = entry->name.c_str();
        exact_[text].push_back(entry);
    }
    // The entry find_name(text, from_end, set) would give.
    PERSON_NAME* find(const std::string& text, bool from_end, int32_t set) const {
        return find_in(exact_, text, from_end, set);
    }
    // The entry's text changes: it moves to its new keys at its list place.
    void rename(PERSON_NAME* entry, const std::string& old_text) {
        // The entry must already carry its new text, which is why the old one is passed in: it is
        // the key under which the entry is still filed.
        remove(exact_, old_text, entry);
        insert(exact_, entry->name.c_str(), entry);
    }

private:
    using MAP = std::unordered_map<std::string, std::vector<PERSON_NAME*>>;
    static PERSON_NAME* find_in(const MAP& map, const std::string& key, bool from_end, int32_t set) {
        const auto it = map.find(key);
        if (it == map.end()) return nullptr;
        // A set of -1 accepts every set. The group is read from the entry at lookup time, so
        // changing name_group later needs no update of the index.
        const auto fits = [set](const PERSON_NAME* e) { return set == -1 || e->name_group == set; };
        if (from_end) {
            for (auto e = it->second.rbegin(); e != it->second.rend(); ++e)
                if (fits(*e)) return *e;
        } else {
            for (PERSON_NAME* e : it->second)
                if (fits(e)) return e;
        }
        return nullptr;
    }
    static void remove(MAP& map, const std::string& key, PERSON_NAME* entry) {
        auto it = map.find(key);
        if (it == map.end()) return;
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    }
    static void insert(MAP& map, const std::string& key, PERSON_NAME* entry) {
        auto& list = map[key];
        // The place is found by id, so an entry with id 7 moved to a text held by 3 and 12 lands
        // between them. This relies on ids rising with list position.
        const auto at = std::lower_bound(list.begin(), list.end(), entry,
                                         [](const PERSON_NAME* a, const PERSON_NAME* b) { return a->id < b->id; });
        list.insert(at, entry);
    }
    MAP exact_;
};

// Merges one file into the existing entries without touching the sets, which the caller rebuilds
// afterwards. Lines with fewer than three fields are skipped, and a weight out of range is clamped
// here instead of refusing the line.
bool reimport_name_file(DATABASE& database, NAME_INDEX& index, const FOLDER& folder, const char* file_name,
                        const char* message, bool first, size_t min_length, int32_t progress_lines) {
    std::vector<std::string> lines;
    if (!read_lines(folder, file_name, "reimport_names_text_files", lines)) return false;
    UI_SERVICES& ui = ui_services();
    const int32_t count = static_cast<int32_t>(lines.size());
    ui.show_progress_dialog("Please wait...", message, count / progress_lines, false);
    int32_t number = 0;
    for (const std::string& line : lines) {
        ++number;
        if (number % progress_lines == 0) ui.step_progress_dialog();
        if (line.size() < min_length) continue;
        const NAME_LINE fields = split_name_line(line);
        if (fields.count < 3) continue;
        const int32_t set = text_to_int(fields.fields[2]);
        // With 10 lines, 1 to 5 search from the front and 6 to 10 from the back. This decides
        // which entry is taken when several share the text and the set.
        PERSON_NAME* entry = index.find(fields.fields[0], number > count / 2, set);
        if (entry != nullptr) {
            entry->excluded_from_draws = 0;
        } else {
            entry = append_entry(database);
            if (entry == nullptr) break;
            entry->name = fields.fields[0].c_str();
            index.add(entry);
        }
        // A new entry is filed under the raw text of the line, but name_text may replace it: one
        // filed as "123" becomes "Joe" and has to move to that key, or a later search for "Joe"
        // would miss it.
        const std::string old_text = entry->name.c_str();
        entry->name = name_text(fields.fields[0], first);
        if (old_text != entry->name.c_str()) index.rename(entry, old_text);
        entry->weight = clamp_weight(text_to_int(fields.fields[1]));
        entry->name_group = set;
        entry->is_first_name = first ? 1 : 0;
    }
    ui.close_progress_dialog();
    return true;
}

}  // namespace

// The old names are given up before the folder is entered, so a false result does not bring them
// back. When only names.txt is missing, the first names already read stay in the list.
bool import_names_text_files(DATABASE& database) {
    free_names(database);
    FOLDER folder;
    if (!enter_world_database_folder(folder, "import_names_text_files")) return false;
    if (!import_name_file(database, folder, "first_names.txt", "Loading First Names Database", true, 1)) return false;
    if (!import_name_file(database, folder, "names.txt", "Loading Last Names Database", false, 2)) return false;
    std::vector<std::string> nicks;
    // The nick name file is optional here: without it the import goes on and succeeds, whereas the
    // re-import returns false.
    if (read_lines(folder, "nick_names.txt", "import_names_text_files", nicks)) {
        for (const std::string& line : nicks) {
            if (line.empty()) continue;
            PERSON_NAME* entry = append_entry(database);
            if (entry == nullptr) break;
            entry->name = line.c_str();
            entry->is_nick_name = 1;
        }
    }
    for (int32_t i = 0; i < database.names.get_count(); ++i) database.names.get_as<PERSON_NAME>(i)->id = i + 1;
    database.names_changed();
    import_ethnicities_text_file(database);
    return true;
}

// No entry is deleted, so pointers held by persons stay valid; names that the files no longer hold
// just keep their excluded mark.
bool reimport_names_text_files(DATABASE& database) {
    for (int32_t i = 0; i < database.names.get_count(); ++i) {
        if (auto* entry = database.names.get_as<PERSON_NAME>(i)) entry->excluded_from_draws = 1;
    }
    clear_name_sets(database);
    database.names_changed();
    FOLDER folder;
    if (!enter_world_database_folder(folder, "reimport_names_text_files")) return false;
    // Built from excluded entries too, since those are the ones the files are meant to find and
    // revive.
    NAME_INDEX index(database);
    const bool read =
        reimport_name_file(database, index, folder, "first_names.txt", "Importing First Names Database", true, 1, 500) &&
        reimport_name_file(database, index, folder, "names.txt", "Importing Last Names Database", false, 2, 1000);
    // Called before the result is tested, so that a merge that stopped between the two files is
    // announced as well.
    database.names_changed();
    if (!read) return false;
    std::vector<std::string> nicks;
    if (!read_lines(folder, "nick_names.txt", "reimport_names_text_files", nicks)) return false;
    for (const std::string& line : nicks) {
        if (line.empty()) continue;
        PERSON_NAME* entry = index.find(line, true, -1);
        if (entry != nullptr) {
            entry->excluded_from_draws = 0;
        } else {
            entry = append_entry(database);
            if (entry == nullptr) break;
            entry->name = line.c_str();
            index.add(entry);
        }
        entry->weight = 1;
        entry->is_nick_name = 1;
    }
    // Sets are joined in one pass after all three files, because a nick name line can still change
    // the weight and mark of an entry that a name file has set.
    for (int32_t i = 0; i < database.names.get_count(); ++i) {
        auto* entry = database.names.get_as<PERSON_NAME>(i);
        entry->id = i + 1;
        database.join_name_set(*entry);
    }
    database.names_changed();
    import_ethnicities_text_file(database);
    return true;
}
