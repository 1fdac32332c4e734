// The world text database: nations, cities, schools and weather of a new world from the editable text
// files, the refresh of the nations' ethnic shares and the injury table's file.
#include "database/world_text_database.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "database/database.h"
#include "database/text_lines.h"
#include "model/person/person.h"
#include "model/world/nation.h"
#include "model/world/school.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

// The record readers index their fields without checking, so each of these counts must be one more
// than the highest index its reader uses. For a nation, the language pairs take 7 to 14 and the
// ethnic shares start at 15.
constexpr int32_t NATION_FIELDS = 20;
// The last field read is 5, the longitude. Adding a column to a reader means raising its count
// here too.
constexpr int32_t CITY_FIELDS = 6;
constexpr int32_t SCHOOL_FIELDS = 12;
// Four leading fields, then twelve temperatures at 4 to 15 and twelve rain values at 16 to 27.
constexpr int32_t WEATHER_FIELDS = 28;
constexpr int32_t CITY_PROGRESS_STEPS = 30;
// With 30 steps of 3000 cities the progress bar is laid out for about 90000 accepted cities; the
// 30th step falls on city 87001.
constexpr int32_t CITIES_PER_STEP = 3000;
// The ranges the numbers of the files are held to: what their uses can sum
// and multiply without overflow, well beyond every real value.
constexpr int32_t MAX_RECORD_ID = 1000000;
constexpr int32_t MAX_SMALL_NUMBER = 1000;
constexpr int32_t MAX_PERCENT = 100;
// Ethnic shares are counted in thousandths: the refresh below fills them up to a sum of 1000.
constexpr int32_t MAX_ETHNIC_SHARE = 1000;
// One city adds at most 100000000 + 3333333 to its nation, so about twenty of the largest reach
// the 32-bit limit; load_cities_txt therefore sums in 64 bits and clips.
constexpr int32_t MAX_CITY_POPULATION = 100000000;

// Every whole line of a file of "$MYCUSTDATA/database" in turn (over-long
// lines dropped); false when the folder or the file is missing. A reader
// that takes the file's problems gets them as a third argument; they are
// logged once when the file is read.
template <typename LINE_FN>
bool for_each_line(const char* file_name, const char* log_name, LINE_FN on_line) {
    FOLDER folder;
    if (!enter_world_database_folder(folder, log_name)) return false;
    std::unique_ptr<TEXT_FILE> file(open_world_text_file(folder, file_name, log_name));
    if (!file) return false;
    TEXT_FILE_PROBLEMS problems(file_name, log_name);
    std::string line;
    bool too_long = false;
    int32_t number = 0;
    while (read_whole_line(*file, line, too_long, log_name)) {
        // An over-long line is dropped but still counted, so the line numbers in later notes match
        // the file. If it is the first line, the header test on number 0 passes it by and the next
        // line is taken as a record.
        if (too_long) {
            ++number;
            continue;
        }
        // Chosen at compile time from the callback's signature, so a reader without the third
        // parameter still compiles. Either way the number passed is zero-based; readers add 1
        // before they name a line in a note.
        if constexpr (std::is_invocable_v<LINE_FN, const std::string&, int32_t, TEXT_FILE_PROBLEMS&>) {
            on_line(line, number++, problems);
        } else {
            on_line(line, number++);
        }
    }
    problems.report();
    // True means that the file could be opened and was read to its end, not that a record was
    // accepted: an empty file gives true as well.
    return true;
}

// The line has the fields of the file's records; a shorter one (a cut last
// line among them) is noted, a blank one is not.
bool has_fields(const std::vector<std::string>& fields, int32_t wanted, const std::string& line, int32_t number,
                TEXT_FILE_PROBLEMS& problems) {
    // Extra fields are accepted and left unread. With 20 wanted, a line that splits into 7 is
    // noted as "the line has 7 of its 20 fields" and skipped by the caller, which must not index
    // the fields after a false.
    if (static_cast<int32_t>(fields.size()) >= wanted) return true;
    if (line.find_first_not_of(" \t\r") != std::string::npos)
        problems.note(number + 1, "the line has " + std::to_string(fields.size()) + " of its " +
                                      std::to_string(wanted) + " fields");
    return false;
}

// Sorts the pointers in a copy and writes them back slot by slot, so the records themselves do not
// move in memory but their positions in the list change: an index taken before the call no longer
// fits. The sort is stable, so records that compare equal keep their earlier order.
template <typename T>
void sort_list(PTRARRAY& list, bool (*before)(const T*, const T*)) {
    std::vector<T*> items;
    items.reserve(static_cast<size_t>(list.get_count()));
    for (int32_t i = 0; i < list.get_count(); ++i) items.push_back(list.get_as<T>(i));
    std::stable_sort(items.begin(), items.end(), before);
    for (int32_t i = 0; i < list.get_count(); ++i) list.set_at(i, items[static_cast<size_t>(i)]);
}

// Needs the full nation line, since it reads from field 15 on unchecked; both callers run
// has_fields with NATION_FIELDS first. The shares are stored in the order of the file, and their
// sum is not tested here.
void read_ethnic_shares(const std::vector<std::string>& fields, int32_t shares[NATION_ETHNIC_GROUPS], int32_t line,
                        TEXT_FILE_PROBLEMS& problems) {
    for (int32_t e = 0; e < NATION_ETHNIC_GROUPS; ++e)
        shares[e] = int_field(fields[static_cast<size_t>(15 + e)], 0, MAX_ETHNIC_SHARE, 0, "an ethnic share", line,
                              problems);
}

// Removes one tab at most, wherever it stands: a tab followed by "Rome" gives "Rome", while a
// second tab would stay.
std::string without_first_tab(const std::string& text) {
    std::string out = text;
    const size_t tab = out.find('\t');
    if (tab != std::string::npos) out.erase(tab, 1);
    return out;
}

// A binary search, so the vector must be sorted by ascending nation_id and hold no null;
// load_cities_txt sorts the world's list by id before it copies the pointers. Where ids repeat,
// the first of them in the vector is found. Null when the id is absent.
NATION* find_nation_by_id(std::vector<NATION*>& by_id, int32_t nation_id) {
    auto it = std::lower_bound(by_id.begin(), by_id.end(), nation_id,
                               [](const NATION* n, int32_t id) { return n->nation_id < id; });
    return it != by_id.end() && (*it)->nation_id == nation_id ? *it : nullptr;
}

}  // namespace

// Adds one nation per full line after the header, sorts the whole list by short name and then
// fills the player shares from their own file. The result speaks for nations.txt alone: a missing
// nation_shares.txt does not turn it false. Ids are taken from the file without a test for
// duplicates.
bool load_nations_txt(WORLD& world) {
    std::vector<std::string> fields;
    const bool read = for_each_line("nations.txt", "load_nations_txt", [&](const std::string& line, int32_t number,
                                                                          TEXT_FILE_PROBLEMS& problems) {
        if (number == 0) return;  // the header
        split_fields(line, fields);
        if (!has_fields(fields, NATION_FIELDS, line, number, problems)) return;
        const int32_t at = number + 1;
        auto nation = std::make_unique<NATION>();
        nation->nation_id = int_field(fields[0], 0, MAX_RECORD_ID, 0, "the nation id", at, problems);
        nation->name = fields[1].c_str();
        // An empty short name, like an empty nationality below, falls back to the full name; the
        // sort after the reading relies on the short name.
        nation->short_name = fields[2].empty() ? fields[1].c_str() : fields[2].c_str();
        nation->abbreviation = fields[3].c_str();
        nation->name_nationality = fields[4].empty() ? fields[1].c_str() : fields[4].c_str();
        nation->continent_id = int_field(fields[5], 0, MAX_SMALL_NUMBER, 0, "the continent", at, problems);
        nation->baseball_quality = int_field(fields[6], 0, MAX_SMALL_NUMBER, 0, "the quality", at, problems);
        // Its weight in the picks of a foreign nation for new players.
        nation->update_random_weight();
        nation->language_pct_total = 0;
        // Four pairs of language id and percentage, at fields 7 and 8, 9 and 10, 11 and 12, 13 and
        // 14.
        for (int32_t l = 0; l < 4; ++l) {
            nation->language_ids[l] =
                int_field(fields[static_cast<size_t>(7 + 2 * l)], 0, MAX_RECORD_ID, 0, "a language", at, problems);
            nation->language_ids_pct[l] = int_field(fields[static_cast<size_t>(8 + 2 * l)], 0, MAX_PERCENT, 0,
                                                    "a language's share", at, problems);
            nation->language_pct_total += nation->language_ids_pct[l];
        }
        // The total is the real sum, not forced to 100: shares of 60 and 30 leave 90. Just a line
        // without any share gets 100, so the total never stays 0.
        if (nation->language_pct_total == 0) nation->language_pct_total = 100;
        read_ethnic_shares(fields, nation->ethnicity_pct, at, problems);
        // The list takes a plain pointer, so the unique_ptr gives the nation up first; when the
        // list refuses it, it has to be deleted by hand. The flag is imported after the nation has
        // been accepted.
        NATION* added = nation.release();
        if (!world.nations.add(added)) {
            delete added;
            return;
        }
        added->import_flag_image();
    });
    // strcmp compares bytes, so capitals come before small letters ("Zambia" before "angola") and
    // accented letters after both.
    sort_list<NATION>(world.nations, [](const NATION* a, const NATION* b) {
        return std::strcmp(a->short_name.c_str(), b->short_name.c_str()) < 0;
    });
    if (read) load_nation_shares_txt(world);
    return read;
}

// Gathers all pairs of abbreviation and share before it touches a nation, so a missing file leaves
// the present shares as they were. Field 1 is required but not used.
bool load_nation_shares_txt(WORLD& world) {
    std::vector<std::string> fields;
    std::vector<std::pair<std::string, int32_t>> shares;
    const bool read = for_each_line("nation_shares.txt", "load_nation_shares_txt",
                                    [&](const std::string& line, int32_t number, TEXT_FILE_PROBLEMS& problems) {
                                        if (number == 0) return;  // the header
                                        split_fields(line, fields);
                                        if (!has_fields(fields, 3, line, number, problems)) return;
                                        shares.emplace_back(fields[0], int_field(fields[2], 0, 10000, 0,
                                                                                 "the share", number + 1, problems));
                                    });
    if (!read) return false;
    for (int32_t i = 0; i < world.nations.get_count(); ++i) {
        NATION* nation = world.nations.get_as<NATION>(i);
        if (nation == nullptr) continue;
        // Once the file has been read, a nation it does not list ends with a share of 0 rather
        // than its earlier one.
        nation->player_share = 0;
        for (const auto& [abbreviation, share] : shares) {
            // The match is exact, including case. The loop runs on after a hit, so of several
            // lines with the same abbreviation the last one counts.
            if (abbreviation == nation->abbreviation.c_str()) nation->player_share = share;
        }
    }
    return true;
}

// Files each city under its nation and adds its people to the nation's population, so the nations
// must be loaded first. The populations are added to what the nations already hold. This file has
// no header: its first line is a record.
bool load_cities_txt(WORLD& world) {
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Loading World Database", CITY_PROGRESS_STEPS, false);
    // Needed by the binary search for a city's nation. The world's list stays in id order
    // afterwards, no longer in the short-name order load_nations_txt gave it.
    sort_list<NATION>(world.nations, [](const NATION* a, const NATION* b) { return compare_nations_by_id(a, b, 1) < 0; });
    std::vector<NATION*> by_id;
    for (int32_t i = 0; i < world.nations.get_count(); ++i) by_id.push_back(world.nations.get_as<NATION>(i));
    int32_t accepted = 0;
    std::vector<std::string> fields;
    const bool read = for_each_line("cities.txt", "load_cities_txt", [&](const std::string& line, int32_t number,
                                                                        TEXT_FILE_PROBLEMS& problems) {
        split_fields(line, fields);
        if (!has_fields(fields, CITY_FIELDS, line, number, problems)) return;
        const int32_t at = number + 1;
        NATION* nation = find_nation_by_id(by_id, int_field(fields[2], 0, MAX_RECORD_ID, 0, "the nation id", at, problems));
        // A city of an unknown nation is passed over without a note. The city is created after
        // this test, so nothing has to be freed here.
        if (nation == nullptr) return;
        auto* city = new CITY;
        city->name = fields[0].c_str();
        city->population = int_field(fields[1], 0, MAX_CITY_POPULATION, 0, "the population", at, problems);
        city->region = fields[3].c_str();
        city->latitude = real_field(fields[4], -90.0, 90.0, 0.0, "the latitude", at, problems);
        city->longitude = real_field(fields[5], -180.0, 180.0, 0.0, "the longitude", at, problems);
        if (!nation->cities.add(city)) {
            delete city;
            return;
        }
        // Ids count the accepted cities of all nations together from 1, in file order. Skipped
        // lines use up no id, and the sorting below does not renumber, so an id says nothing of a
        // city's place in its nation's list.
        city->city_id = ++accepted;
        // Many large cities must not carry the nation's sum beyond its field.
        nation->population = static_cast<int32_t>(std::min<int64_t>(
            int64_t{nation->population} + city->population + city->population / 30, INT32_MAX));
        // Advances at cities 1, 3001, 6001 and so on, so even a short file moves the bar once.
        if (accepted % CITIES_PER_STEP == 1) ui.step_progress_dialog();
    });
    for (NATION* nation : by_id) {
        sort_list<CITY>(nation->cities,
                        [](const CITY* a, const CITY* b) { return compare_cities_by_population(a, b, 0) < 0; });
    }
    // Reached for a missing file too, as nothing above returns early; otherwise the dialog would
    // stay open.
    ui.close_progress_dialog();
    return read;
}

bool load_schools_txt(WORLD& world) {
    std::vector<std::string> fields;
    return for_each_line("schools.txt", "load_schools_txt", [&](const std::string& line, int32_t number,
                                                                TEXT_FILE_PROBLEMS& problems) {
        if (number == 0) return;
        split_fields(line, fields);
        if (!has_fields(fields, SCHOOL_FIELDS, line, number, problems)) return;
        const int32_t at = number + 1;
        auto* school = new SCHOOL;
        // Anything but 1 in the first field makes the school a non-college, without a note.
        school->is_college = text_to_int(fields[0]) == 1 ? 1 : 0;
        school->name = fields[1].c_str();
        school->city = fields[2].c_str();
        school->region = fields[3].c_str();
        school->nation_id = int_field(fields[4], 0, MAX_RECORD_ID, 0, "the nation id", at, problems);
        school->latitude = real_field(fields[5], -90.0, 90.0, 0.0, "the latitude", at, problems);
        school->longitude = real_field(fields[6], -180.0, 180.0, 0.0, "the longitude", at, problems);
        // The range ends at 255, so that the value fits the single byte it is cast to; the weight
        // below is held the same way.
        school->school_level = static_cast<uint8_t>(int_field(fields[7], 0, UINT8_MAX, 0, "the level", at, problems));
        school->pick_weight = static_cast<uint8_t>(int_field(fields[8], 0, UINT8_MAX, 0, "the weight", at, problems));
        // The last three columns do not follow the members' numbering: fields 9, 10 and 11 go to
        // texts 5, 6 and 4.
        school->school_text5 = fields[9].c_str();
        school->school_text6 = fields[10].c_str();
        school->school_text4 = fields[11].c_str();
        if (!world.schools.add(school)) {
            delete school;
            return;
        }
        // Taken from the count after the school was added, so the first school of an empty list
        // gets 1. This agrees with get_school, which looks for a school at slot id - 1; schools
        // already listed make the numbering go on from them.
        school->school_id = world.schools.get_count();
    });
}

// The null test comes first and stops the evaluation, so a database without a world gives false.
bool load_schools_txt(DATABASE& database) { return database.world != nullptr && load_schools_txt(*database.world); }

// Old records are marked as deleted, not removed, and the file's records are added beside them.
// The marking comes before the file is opened, so it also holds when the file is missing and the
// result is false.
bool load_weather_txt(DATABASE& database) {
    for (int32_t i = 0; i < database.weather.get_count(); ++i) {
        if (auto* weather = database.weather.get_as<WEATHER>(i)) weather->deleted = 1;
    }
    std::vector<std::string> fields;
    return for_each_line("weather.txt", "load_weather_txt", [&](const std::string& line, int32_t number,
                                                                TEXT_FILE_PROBLEMS& problems) {
        split_fields(line, fields);
        for (std::string& field : fields) field = without_first_tab(field);
        // A line whose first field is empty or starts with '/' is skipped before the field count
        // is tested, so comment lines are not noted as too short. There is no header line to skip
        // by number.
        if (fields[0].empty() || fields[0][0] == '/') return;
        if (!has_fields(fields, WEATHER_FIELDS, line, number, problems)) return;
        const int32_t at = number + 1;
        // Reads a number within the 16-bit range, negative ones included, so the cast does not
        // change it.
        const auto small = [&](const std::string& text, const char* field) {
            return static_cast<int16_t>(int_field(text, INT16_MIN, INT16_MAX, 0, field, at, problems));
        };
        auto* weather = new WEATHER;
        weather->nation_id = int_field(fields[0], 0, MAX_RECORD_ID, 0, "the nation id", at, problems);
        weather->city = fields[1].c_str();
        weather->region = fields[2].c_str();
        weather->wind = small(fields[3], "the wind");
        // One round per month: the first takes fields 4 and 16, the last fields 15 and 27.
        for (int32_t m = 0; m < 12; ++m) {
            weather->temperature[m] = small(fields[static_cast<size_t>(4 + m)], "a temperature");
            weather->rain[m] = small(fields[static_cast<size_t>(16 + m)], "a rain value");
        }
        database.add_weather(weather);
    });
}

// Rewrites the ethnic shares of the world's present nations and nothing else of them; nations the
// file does not list keep theirs. Unlike load_nations_txt, which stores the shares in file order,
// it rearranges them.
bool refresh_nation_ethnicities_from_txt(WORLD& world) {
    std::vector<std::string> fields;
    return for_each_line("nations.txt", "refresh_nation_ethnicities_from_txt",
                         [&](const std::string& line, int32_t number, TEXT_FILE_PROBLEMS& problems) {
                             if (number == 0) return;
                             split_fields(line, fields);
                             if (!has_fields(fields, NATION_FIELDS, line, number, problems)) return;
                             const int32_t id =
                                 int_field(fields[0], 0, MAX_RECORD_ID, 0, "the nation id", number + 1, problems);
                             // A plain search, so the list may be in any order. The first nation
                             // with the id is updated and the search ends; a line with an unknown
                             // id changes nothing.
                             for (int32_t i = 0; i < world.nations.get_count(); ++i) {
                                 NATION* nation = world.nations.get_as<NATION>(i);
                                 if (nation != nullptr && nation->nation_id == id) {
                                     // The refresh files the shares as the stored nations hold them: the
                                     // fourth value second to last but one, the rest of a thousand (the
                                     // third value when nothing is left) in the fourth place.
                                     int32_t line_shares[NATION_ETHNIC_GROUPS] = {};
                                     // Read into a local array first, because the values change
                                     // places and their sum is needed before one of them is
                                     // stored.
                                     read_ethnic_shares(fields, line_shares, number + 1, problems);
                                     int32_t sum = 0;
                                     for (int32_t share : line_shares) sum += share;
                                     int32_t* shares = nation->ethnicity_pct;
                                     shares[0] = line_shares[0];
                                     shares[1] = line_shares[1];
                                     shares[2] = line_shares[3];
                                     shares[4] = line_shares[4];
                                     // File values 600, 150, 100, 50, 20 sum to 920 and are stored
                                     // as 600, 150, 50, 80, 20. Values 600, 200, 100, 50, 50 sum
                                     // to 1000 and are stored as 600, 200, 50, 100, 50.
                                     shares[3] = sum < 1000 ? 1000 - sum : line_shares[2];
                                     return;
                                 }
                             }
                         });
}

bool load_injuries_txt(DATABASE& database) {
    FOLDER folder;
    if (!enter_world_database_folder(folder, "load_injuries_txt")) return false;
    // Tested here so that a missing file gets its own log line; the reading itself is left to the
    // database, whose result is passed on.
    if (!folder.file_exists("injuries.txt")) {
        add_to_log_file("load_injuries_txt", "missing file: injuries.txt", true);
        return false;
    }
    return database.read_injuries_file(folder);
}

bool read_world_schools_text(WORLD& world) { return load_schools_txt(world); }

bool read_nation_ethnicities_text(WORLD& world) { return refresh_nation_ethnicities_from_txt(world); }

// Rebuilds the name lists of all sets from database.names. Lists and totals are emptied first, so
// a second call does not enter the names twice, and names_changed comes last, when the lists are
// complete again.
void initialize_names_database(DATABASE& database) {
    for (int32_t s = 0; s < DATABASE_NAME_SETS; ++s) {
        database.first_name_lists[s].remove_all();
        database.last_name_lists[s].remove_all();
        database.first_name_totals[s] = 0;
        database.last_name_totals[s] = 0;
    }
    for (int32_t i = 0; i < database.names.get_count(); ++i) {
        // Empty slots of the names list are passed over.
        if (auto* entry = database.names.get_as<PERSON_NAME>(i)) database.join_name_set(*entry);
    }
    database.names_changed();
}
