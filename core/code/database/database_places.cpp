// The database's parks, weather, injury catalogue, off-field incidents and scouting sets.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "database/collection_file.h"
#include "database/database.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_set.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "mytools/text_fields.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"
#include "zirk/zirk_string.h"

namespace {

constexpr int32_t WEATHER_VERSION_WRITTEN = 2;
// Looked for in the league's folder first and then in the custom database folder.
constexpr const char* INJURIES_FILE_NAME = "injuries.txt";
constexpr const char* OFF_FIELD_FILE_NAME = "off_field_injuries.txt";
// Columns of an injuries.txt line and of an off-field line.
constexpr int32_t INJURY_COLUMNS = 13;
constexpr int32_t OFF_FIELD_COLUMNS = 4;
// The category an injury without one gets.
constexpr int32_t DEFAULT_INJURY_CATEGORY = 4;
// The month whose temperature tells whether a park has weather (August).
constexpr int32_t WEATHER_CHECK_MONTH = 7;

// The comma-separated fields of a text-file line: double quotes dropped, the
// first tab of each field removed.
std::vector<ZIRK_STRING> split_fields(const char* line) {
    std::vector<ZIRK_STRING> fields;
    char field[TEXT_FILE::LINE_BUFFER_SIZE];
    // True only for the first call on a line, so that the reader begins at its start; after that
    // it goes on from where it stopped.
    bool start = true;
    while (get_next_csv_field(line, field, sizeof field, start)) {
        start = false;
        // Only the first tab goes: "a", tab, "b", tab, "c" becomes "ab", tab, "c". The length
        // takes in the closing zero, and memmove is needed because source and target overlap.
        if (char* tab = std::strchr(field, '\t')) std::memmove(tab, tab + 1, std::strlen(tab + 1) + 1);
        fields.emplace_back(field);
    }
    return fields;
}

// A line whose first field is empty or begins with "/".
bool is_comment(const std::vector<ZIRK_STRING>& fields) {
    // The test for no fields at all has to come first, since the others read fields[0]. A data
    // line with an empty first column is skipped as well.
    return fields.empty() || fields[0].is_empty() || fields[0].c_str()[0] == '/';
}

// Reads leading digits and gives 0 for text that is no number, so a bad column does not stop the
// load.
int32_t number(const ZIRK_STRING& field) { return std::atoi(field.c_str()); }
// Only the exact text "1" sets the flag; "01" or a 1 with a space in front counts as 0.
uint8_t flag(const ZIRK_STRING& field) { return std::strcmp(field.c_str(), "1") == 0 ? 1 : 0; }

// The folder "$MYCUSTDATA/database"; false when it does not exist.
bool enter_custom_database(FOLDER& folder) {
    return folder.set_path("$MYCUSTDATA") && folder.enter_folder("database", false);
}

bool is_deleted_park(const void* record) { return static_cast<const PARK*>(record)->deleted != 0; }
bool is_deleted_weather(const void* record) { return static_cast<const WEATHER*>(record)->deleted != 0; }
bool is_deleted_report(const void* record) {
    return static_cast<const SCOUTING_REPORT*>(record)->deleted != 0;
}

// Puts the report into the list's first deleted slot or appends it; its slot
// index becomes its 1-based place. False, the report deleted, when it finds no place.
bool file_report(PTRARRAY& reports, SCOUTING_REPORT* report) {
    // Takes the report over in either case: it ends up in the list or is deleted. After false the
    // caller must not touch the pointer again.
    const int32_t slot =
        add_with_slot_reuse(reports, static_cast<DATA_DEVICE_CLIENT*>(report), is_deleted_report);
    if (slot > 0) {
        report->slot_index = slot;
        return true;
    }
    delete report;
    return false;
}

// The scouting association's report that find_scouting_report finds on the person: the first one of the
// first set that has one.
template <class VISIT>
void for_each_association_report(const DATABASE& database, VISIT&& visit) {
    // The visitor returns false to end the walk, which leaves both loops at once. Sets are walked
    // in list order and reports in place order, and both users depend on this to get a person's
    // first report. Deleted sets and deleted reports are passed over.
    for (int32_t s = 0; s < database.scouting_sets.get_count(); ++s) {
        const SCOUTING_SET* set = database.scouting_sets.get_as<SCOUTING_SET>(s);
        if (set == nullptr || set->deleted != 0 || set->scout_id != SCOUTING_ASSOCIATION_ID) continue;
        for (int32_t i = 0; i < set->reports.get_count(); ++i) {
            SCOUTING_REPORT* report = set->reports.get_as<SCOUTING_REPORT>(i);
            if (report != nullptr && report->deleted == 0 && report->scout_id == SCOUTING_ASSOCIATION_ID &&
                !visit(*report))
                return;
        }
    }
}

// The team's organisation: its parent when it has one that exists, else itself.
TEAM* organisation_of(const DATABASE& database, TEAM* team) {
    // A null team is handed back as null, so a scout whose team does not exist simply has no
    // organisation.
    if (team == nullptr || team->parent_team_id <= 0) return team;
    TEAM* parent = database.get_team(team->parent_team_id);
    return parent != nullptr ? parent : team;
}

}  // namespace

namespace {

// The ids the collection files carry (see record_ids_sound).
bool park_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    id = static_cast<const PARK&>(record).park_id;
    return true;
}
bool weather_id_of(const DATA_DEVICE_CLIENT& record, int32_t& id) {
    id = static_cast<const WEATHER&>(record).weather_id;
    return true;
}

}  // namespace

// --- Parks ------------------------------------------------------------------------

bool DATABASE::load_parks() {
    // Teams have to be loaded before the parks, because their park ids are corrected against the
    // new list at the end.
    free_parks();
    COLLECTION_FILE file{"parks.dat", "load_parks", RECORD_KIND_PARK, PARKS_FILE_VERSION};
    file.record_id = park_id_of;
    const bool loaded_file = load_collection_file(
        *this, parks, file, [] { return new (std::nothrow) PARK(); },
        [](DATA_DEVICE_CLIENT& record) {
            auto& park = static_cast<PARK&>(record);
            // A temperature of 0 in that month is read as a park without weather, and a climate is
            // assigned. This covers parks stored without one.
            if (park.temperature[WEATHER_CHECK_MONTH] == 0) park.assign_weather();
        });
    if (!loaded_file) return false;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        // Only ids past the end of the list are corrected: with 30 parks, a team with park 40 is
        // moved to park 1, and one with park 30 keeps it.
        if (team != nullptr && team->park_id > parks.get_count()) team->park_id = 1;
    }
    return true;
}

bool DATABASE::save_parks() {
    const COLLECTION_FILE file{"parks.dat", "save_parks", RECORD_KIND_PARK, PARKS_FILE_VERSION};
    return save_collection_file(*this, parks, file);
}

void DATABASE::free_parks() { free_collection(parks); }

// A deleted park's slot is used again before the list grows, and the new park takes over that
// slot's id. Anything that still holds the deleted park's id then finds the new park.
void DATABASE::add_park(PARK* park) {
    if (park == nullptr) return;
    const int32_t id = add_with_slot_reuse(parks, static_cast<DATA_DEVICE_CLIENT*>(park), is_deleted_park);
    if (id > 0) park->park_id = id;
}

PARK* DATABASE::get_park(int32_t park_id) const {
    return static_cast<PARK*>(static_cast<DATA_DEVICE_CLIENT*>(get_collection_record(parks, park_id)));
}

// --- Weather ----------------------------------------------------------------------

bool DATABASE::load_weather() {
    free_weather();
    const FOLDER* folder = get_league_folder();
    // Without a league folder there is nowhere to look, and the load fails; a folder that merely
    // lacks the file is handled below and succeeds.
    if (folder == nullptr) return false;
    // Tested here and not left to the loader as an optional file, since a missing file has to be
    // replaced by weather made on the spot. Parks must therefore be loaded before the weather.
    if (!folder->file_exists("weather.dat")) {
        // No weather of its own: the weather text database, then every park's climate.
        if (weather_text_loader != nullptr) weather_text_loader(*this);
        for (int32_t i = 0; i < parks.get_count(); ++i) {
            // Each park gets a new climate here, also one that came with temperatures from the
            // parks file.
            if (PARK* park = parks.get_as<PARK>(i)) park->assign_weather();
        }
        return true;
    }
    COLLECTION_FILE file{"weather.dat", "load_weather", 0, WEATHER_VERSION_WRITTEN};
    file.record_id = weather_id_of;
    return load_collection_file(
        *this, weather, file, [] { return new (std::nothrow) WEATHER(); }, nullptr);
}

bool DATABASE::save_weather() {
    const COLLECTION_FILE file{"weather.dat", "save_weather", 0, WEATHER_VERSION_WRITTEN};
    return save_collection_file(*this, weather, file);
}

void DATABASE::free_weather() { free_collection(weather); }

void DATABASE::add_weather(WEATHER* record) {
    if (record == nullptr) return;
    // A deleted record gives its place to the new one, and the place becomes the id. Without a
    // place the id stays unchanged.
    const int32_t id =
        add_with_slot_reuse(weather, static_cast<DATA_DEVICE_CLIENT*>(record), is_deleted_weather);
    if (id > 0) record->weather_id = id;
}

// --- Injuries ---------------------------------------------------------------------

bool DATABASE::load_injuries() {
    // The league's own catalogue replaces the custom one completely; the two are not merged. If
    // the league's file exists but cannot be opened, the result is false and the custom folder is
    // not tried.
    if (const FOLDER* league = get_league_folder();
        league != nullptr && league->file_exists(INJURIES_FILE_NAME)) {
        return read_injuries_file(*league);
    }
    FOLDER custom;
    if (enter_custom_database(custom) && custom.file_exists(INJURIES_FILE_NAME))
        return read_injuries_file(custom);
    // With no file in either folder, the catalogue in memory stays as it was, since only
    // read_injuries_file empties it.
    return false;
}

bool DATABASE::read_injuries_file(const FOLDER& folder) {
    TEXT_FILE* file = folder.open_text_file(INJURIES_FILE_NAME, TEXT_FILE::MODE_READ);
    // The old catalogue is freed only after the file has been opened, so a failed opening leaves
    // it in use.
    if (file == nullptr) return false;
    free_injuries();

    char line[TEXT_FILE::LINE_BUFFER_SIZE];
    bool heading = true;
    while (file->read_line(line, sizeof line)) {
        // The first line holds the column titles and is skipped whatever it contains. The
        // off-field file has no such line.
        if (heading) {
            heading = false;
            continue;
        }
        const std::vector<ZIRK_STRING> fields = split_fields(line);
        // A line with fewer than 13 columns is passed over, which also keeps the reads up to
        // fields[12] within the vector. Further columns are ignored.
        if (is_comment(fields) || static_cast<int32_t>(fields.size()) < INJURY_COLUMNS) continue;
        auto* injury = new (std::nothrow) INJURY();
        // Running out of memory ends the reading but keeps the injuries read so far, and the file
        // is still closed below.
        if (injury == nullptr) break;
        injury->shortest_length = number(fields[0]);
        injury->longest_length = number(fields[1]);
        injury->dtd_base = number(fields[2]);
        injury->special = flag(fields[3]);
        injury->type1 = flag(fields[4]);
        injury->type2 = flag(fields[5]);
        injury->type3 = flag(fields[6]);
        injury->type4 = flag(fields[7]);
        injury->type5 = flag(fields[8]);
        injury->category = number(fields[9]);
        // Also catches an empty column or one that is no number, since number gives 0 for both.
        if (injury->category == 0) injury->category = DEFAULT_INJURY_CATEGORY;
        injury->name = fields[10];
        injury->second_text = fields[11];
        injury->weight = static_cast<int16_t>(number(fields[12]));
        // An injury the list did not take still belongs to this function and has to be deleted
        // here.
        if (!injuries.add(static_cast<DATA_DEVICE_CLIENT*>(injury))) {
            delete injury;
            break;
        }
        // The id is the count after the append, so the first injury gets 1. Skipped lines use up
        // no id, which is why an id need not match the line in the file.
        injury->injury_id = injuries.get_count();
    }
    close_text_file(&file);
    return true;
}

void DATABASE::free_injuries() { free_collection(injuries); }

// Compares the whole name, upper and lower case included, and returns the first match. An empty
// text finds nothing, even if an injury has no name.
INJURY* DATABASE::find_injury_by_name(const char* text) const {
    if (text == nullptr || text[0] == '\0') return nullptr;
    for (int32_t i = 0; i < injuries.get_count(); ++i) {
        INJURY* injury = get_injury(i + 1);
        if (injury != nullptr && std::strcmp(injury->name.c_str(), text) == 0) return injury;
    }
    return nullptr;
}

INJURY* DATABASE::get_injury(int32_t injury_id) const {
    return static_cast<INJURY*>(static_cast<DATA_DEVICE_CLIENT*>(get_collection_record(injuries, injury_id)));
}

// Draws an injury by weight among those that have the type and fit. With weights 5, 3 and 2 the
// total is 10; a draw of 6 passes the first sum of 5 and stops at the second, where the sum is 8.
// As long as the total is above 0 and no weight is negative, an injury of weight 0 is not drawn.
// Null means that nothing fitted.
INJURY* DATABASE::pick_random_injury(int32_t type, int32_t length, bool special) const {
    std::vector<INJURY*> candidates;
    int32_t total = 0;
    for (int32_t i = 0; i < injuries.get_count(); ++i) {
        INJURY* injury = get_injury(i + 1);
        if (injury == nullptr || !injury->has_type(type)) continue;
        // For a special injury the length is ignored. Otherwise the length must lie within the
        // injury's range, both ends included, and injuries marked special may still be among them.
        const bool fits = special ? injury->special != 0
                                  : injury->shortest_length <= length && length <= injury->longest_length;
        if (!fits) continue;
        candidates.push_back(injury);
        total += injury->weight;
    }
    if (candidates.empty()) return nullptr;

    const int32_t r = total > 0 ? random_1_to_n(total) : 0;
    int32_t sum = 0;
    for (INJURY* injury : candidates) {
        sum += injury->weight;
        if (sum >= r) return injury;
    }
    return candidates[random_1_to_n(static_cast<int32_t>(candidates.size())) - 1];
}

// Entries are appended to what the list already holds, so a reload has to call
// free_off_field_injuries first.
bool DATABASE::load_off_field_injuries() {
    FOLDER folder;
    if (!enter_custom_database(folder)) return false;
    // A custom folder without this file is normal and leaves the list as it is, whereas a missing
    // folder gives false.
    if (!folder.file_exists(OFF_FIELD_FILE_NAME)) return true;
    TEXT_FILE* file = folder.open_text_file(OFF_FIELD_FILE_NAME, TEXT_FILE::MODE_READ);
    if (file == nullptr) return false;

    char line[TEXT_FILE::LINE_BUFFER_SIZE];
    while (file->read_line(line, sizeof line)) {
        const std::vector<ZIRK_STRING> fields = split_fields(line);
        // Each line is examined, the first one too, so a title line has to start with "/" or be
        // short of columns to be skipped.
        if (is_comment(fields) || static_cast<int32_t>(fields.size()) < OFF_FIELD_COLUMNS) continue;
        auto* entry = new (std::nothrow) OFF_FIELD_INJURY();
        if (entry == nullptr) break;
        entry->injury_type = static_cast<uint8_t>(number(fields[0]));
        // Goes through number and not flag, so "01" counts as restricted here.
        entry->restricted = number(fields[1]) == 1 ? 1 : 0;
        entry->first_year = static_cast<int16_t>(number(fields[2]));
        entry->description = fields[3];
        // An entry the list did not take is deleted here, and the reading ends with those already
        // stored.
        if (!off_field_injuries.add(entry)) {
            delete entry;
            break;
        }
    }
    close_text_file(&file);
    return true;
}

// These entries were added under their own type and not as DATA_DEVICE_CLIENT records, so they are
// deleted under that type and not by free_collection.
void DATABASE::free_off_field_injuries() { ptrarray_delete_all<OFF_FIELD_INJURY>(off_field_injuries); }

// The entries left after both tests are equally likely; there are no weights here.
OFF_FIELD_INJURY* DATABASE::pick_random_off_field_injury(bool allow_restricted) const {
    const int32_t year = world != nullptr ? world->current_date.year : 0;
    std::vector<OFF_FIELD_INJURY*> candidates;
    for (int32_t i = 0; i < off_field_injuries.get_count(); ++i) {
        OFF_FIELD_INJURY* entry = off_field_injuries.get_as<OFF_FIELD_INJURY>(i);
        if (entry == nullptr || (entry->restricted != 0 && !allow_restricted)) continue;
        // An entry from 1990 is left out in 1985 and allowed from 1990 on; a first year of 0 sets
        // no limit. Without a world the year is 0, and entries with a later first year drop out.
        if (entry->first_year != 0 && entry->first_year > year) continue;
        candidates.push_back(entry);
    }
    if (candidates.empty()) return nullptr;
    return candidates[random_1_to_n(static_cast<int32_t>(candidates.size())) - 1];
}

// --- Scouting sets ----------------------------------------------------------------

bool DATABASE::load_scouting_sets() {
    // The file is optional: when it is missing, the load succeeds without any sets.
    free_scouting_sets();
    COLLECTION_FILE file{"scouting.dat", "load_scouting_sets", RECORD_KIND_SCOUTING_REPORT,
                         SCOUTING_REPORT_FORMAT_VERSION};
    file.optional = true;
    file.result_when_missing = true;
    const bool loaded = load_collection_file(
        *this, scouting_sets, file, [] { return new (std::nothrow) SCOUTING_SET(); }, nullptr);
    // The loaded reports are on no list of recent ones, so the next put_away_association_reports
    // has to walk all the sets once to find the retired players among them.
    association_reports_walk_all = true;
    return loaded;
}

bool DATABASE::save_scouting_sets() {
    const COLLECTION_FILE file{"scouting.dat", "save_scouting_sets", RECORD_KIND_SCOUTING_REPORT,
                               SCOUTING_REPORT_FORMAT_VERSION};
    return save_collection_file(*this, scouting_sets, file);
}

void DATABASE::free_scouting_sets() {
    free_collection(scouting_sets);
    // The pairs are a set index and a place within that set, and they mean nothing once the sets
    // are gone.
    association_reports_in_memory = std::vector<std::pair<int32_t, int32_t>>();
    association_reports_walk_all = true;
}

// Takes the report over: it is stored or, when no place can be found, deleted. The caller cannot
// tell which, so it should not use the pointer afterwards. A scout who is not found, or whose team
// does not exist, has no organisation, and his report goes on to the sets below.
void DATABASE::add_scouting_report(SCOUTING_REPORT* report) {
    if (report == nullptr) return;
    // A scout with a team files into his organisation's list.
    if (report->scout_id > 0) {
        const COACH* scout = get_coach(report->scout_id);
        if (TEAM* organisation =
                scout != nullptr ? organisation_of(*this, get_team(scout->team_id)) : nullptr) {
            file_report(organisation->scouting_reports, report);
            return;
        }
    }
    // A report of the association a pass has indexed joins the index (the pass files one for a person
    // without one, so it is his first).
    // An association's report is listed for the day's end, which puts it away once its player has retired.
    const auto filed = [this](int32_t set_index, SCOUTING_REPORT* made) {
        if (made->scout_id != SCOUTING_ASSOCIATION_ID) return;
        // The slot index is 1-based while places in a set are counted from 0, so a report with
        // slot index 5 is listed at place 4.
        association_reports_in_memory.emplace_back(set_index, made->slot_index - 1);
        // The emplace leaves an existing entry alone, so the index goes on naming the person's
        // first report.
        if (association_reports_index != nullptr) association_reports_index->emplace(made->player_id, made);
    };
    for (int32_t i = 0; i < scouting_sets.get_count(); ++i) {
        SCOUTING_SET* set = scouting_sets.get_as<SCOUTING_SET>(i);
        // The scout's own set is used if he has one. The function then ends even when the report
        // could not be stored, as file_report has already deleted it.
        if (set != nullptr && set->deleted == 0 && set->scout_id == report->scout_id) {
            if (file_report(set->reports, report)) filed(i, report);
            return;
        }
    }
    // A set of his own: the first deleted one recycled in place, else a new one.
    SCOUTING_SET* set = nullptr;
    int32_t set_index = 0;
    // Ends at the first deleted set, whose index is kept because the list of recent reports refers
    // to sets by index.
    for (int32_t i = 0; i < scouting_sets.get_count() && set == nullptr; ++i) {
        SCOUTING_SET* candidate = scouting_sets.get_as<SCOUTING_SET>(i);
        if (candidate != nullptr && candidate->deleted != 0) {
            set = candidate;
            set_index = i;
        }
    }
    if (set != nullptr) {
        // The reports of the set's former owner must go before the set is marked as in use, or
        // they would show up under the new scout.
        set->clear_reports();
        set->deleted = 0;
    } else {
        set = new (std::nothrow) SCOUTING_SET();
        if (set == nullptr || !scouting_sets.add(static_cast<DATA_DEVICE_CLIENT*>(set))) {
            // The set is either null, which delete accepts, or was not taken by the list. The
            // report has no home then and goes as well.
            delete set;
            delete report;
            return;
        }
        set_index = scouting_sets.get_count() - 1;
    }
    set->scout_id = report->scout_id;
    if (file_report(set->reports, report)) filed(set_index, report);
}

// For a scout this only reads, but for the association it can change the database: a report that
// was put away is taken back into memory and listed for the next day's end. The result still
// belongs to its list or set.
SCOUTING_REPORT* DATABASE::find_scouting_report(int32_t scout_id, int32_t person_id) {
    if (scout_id > 0) {
        const COACH* scout = get_coach(scout_id);
        TEAM* organisation = scout != nullptr ? organisation_of(*this, get_team(scout->team_id)) : nullptr;
        if (organisation == nullptr) return nullptr;
        for (int32_t i = 0; i < organisation->scouting_reports.get_count(); ++i) {
            SCOUTING_REPORT* report = organisation->scouting_reports.get_as<SCOUTING_REPORT>(i);
            if (report != nullptr && report->deleted == 0 && report->player_id == person_id) return report;
        }
        return nullptr;
    }
    // Besides the scouts, only the association's id has reports to look for.
    if (scout_id != SCOUTING_ASSOCIATION_ID) return nullptr;
    // A report put away is the person's first: it comes back to its place, listed for the day's end.
    for (int32_t s = 0; s < scouting_sets.get_count(); ++s) {
        SCOUTING_SET* set = scouting_sets.get_as<SCOUTING_SET>(s);
        if (set == nullptr || set->put_away_count() == 0 || set->deleted != 0 ||
            set->scout_id != SCOUTING_ASSOCIATION_ID)
            continue;
        // A negative place means that this set has nothing put away for the person, and the search
        // goes on with the next set.
        const int32_t place = set->put_away_place_of(person_id);
        if (place < 0) continue;
        SCOUTING_REPORT* back = set->take_back(place);
        if (back == nullptr) continue;
        association_reports_in_memory.emplace_back(s, place);
        // Assigned and not emplaced: the report taken back is the person's first and has to
        // replace whatever the index names for him.
        if (association_reports_index != nullptr) (*association_reports_index)[person_id] = back;
        return back;
    }
    // While an index is in place it is the full answer, so a person missing from it has no report
    // and the sets are not walked.
    if (association_reports_index != nullptr) {
        const auto found = association_reports_index->find(person_id);
        return found != association_reports_index->end() ? found->second : nullptr;
    }
    SCOUTING_REPORT* found = nullptr;
    for_each_association_report(*this, [&](SCOUTING_REPORT& report) {
        if (report.player_id == person_id) found = &report;
        // Returning false once a report is found stops the walk, which makes it the first one.
        return found == nullptr;
    });
    return found;
}

// Puts away the first association report of each retired player it considers. It gathers the
// places for each set, takes them out of the index and hands them to the set in one go. Normally
// only the reports filed or taken back since the last call and those of today's retirees are
// considered; after a load it is every one.
void DATABASE::put_away_association_reports(const std::vector<int32_t>& retired_today) {
    // Gives the set only while it is in use by the association. The check is made anew for listed
    // indexes, since a set may have been deleted or passed to another scout since the report was
    // listed.
    const auto association_set = [this](int32_t s) -> SCOUTING_SET* {
        SCOUTING_SET* set = scouting_sets.get_as<SCOUTING_SET>(s);
        return set != nullptr && set->deleted == 0 && set->scout_id == SCOUTING_ASSOCIATION_ID ? set : nullptr;
    };
    const auto retired = [this](int32_t id) {
        // The range test also protects the later use of the id as an index into seen.
        const PLAYER* player = id >= 1 && id <= players.get_count() ? players.get_as<PLAYER>(id - 1) : nullptr;
        return player != nullptr && player->retired != 0;
    };
    const auto put_away_already = [&](int32_t id) {
        for (int32_t s = 0; s < scouting_sets.get_count(); ++s)
            if (const SCOUTING_SET* set = association_set(s); set != nullptr && set->put_away_place_of(id) >= 0)
                return true;
        return false;
    };
    // A day without new reports, retirees or a pending full walk ends here without touching the
    // sets.
    if (association_reports_in_memory.empty() && retired_today.empty() && !association_reports_walk_all) return;
    // A report goes when it is the one a find gives on a retired player (his first, none of his put away).
    std::vector<std::vector<int32_t>> places(static_cast<size_t>(scouting_sets.get_count()));
    // One more than the number of players, because ids start at 1 and the highest equals the
    // count.
    std::vector<bool> seen(static_cast<size_t>(players.get_count()) + 1);  // by player id
    const auto consider = [&](int32_t s, int32_t place, const SCOUTING_REPORT* report) {
        if (report == nullptr || report->deleted != 0 || report->scout_id != SCOUTING_ASSOCIATION_ID) return;
        const int32_t id = report->player_id;
        if (!retired(id)) return;  // (an id beyond the players list names none)
        // Only the first report met for a player counts. It is marked as seen even when another of
        // his is put away already, so a second one is not considered either.
        if (seen[static_cast<size_t>(id)]) return;
        seen[static_cast<size_t>(id)] = true;
        if (!put_away_already(id)) places[static_cast<size_t>(s)].push_back(place);
    };
    // Those filed or taken back today, then (the sets walked in order) those of today's retirees, or every one.
    for (const auto& [s, place] : association_reports_in_memory)
        if (const SCOUTING_SET* set = association_set(s)) consider(s, place, set->reports.get_as<SCOUTING_REPORT>(place));
    std::vector<int32_t> today(retired_today);
    // Sorted because the binary search below requires it; the caller's list is left in its own
    // order.
    std::sort(today.begin(), today.end());
    if (association_reports_walk_all || !today.empty()) {
        for (int32_t s = 0; s < scouting_sets.get_count(); ++s) {
            const SCOUTING_SET* set = association_set(s);
            for (int32_t place = 0; set != nullptr && place < set->reports.get_count(); ++place) {
                // A place can be empty, so the pointer is tested before the player id is read.
                const auto* report = set->reports.get_as<SCOUTING_REPORT>(place);
                if (report != nullptr && (association_reports_walk_all ||
                                          std::binary_search(today.begin(), today.end(), report->player_id)))
                    consider(s, place, report);
            }
        }
    }
    for (int32_t s = 0; s < scouting_sets.get_count(); ++s) {
        SCOUTING_SET* set = association_set(s);
        if (set == nullptr || places[static_cast<size_t>(s)].empty()) continue;
        // The index has to be cleaned before the set puts the reports away, while they can still
        // be reached by their places. A later find then goes to the put-away reports first and
        // does not meet a stale address.
        if (association_reports_index != nullptr) {
            for (const int32_t place : places[static_cast<size_t>(s)]) {
                const auto* report = set->reports.get_as<SCOUTING_REPORT>(place);
                const auto found = association_reports_index->find(report->player_id);
                // The entry goes only if it names this very report; one that points to another
                // report of the same player stays.
                if (found != association_reports_index->end() && found->second == report)
                    association_reports_index->erase(found);
            }
        }
        set->put_away(places[static_cast<size_t>(s)]);
    }
    // The day's work is done, so the next call starts from an empty list and needs no full walk
    // until the sets are loaded or freed again.
    association_reports_in_memory.clear();
    association_reports_walk_all = false;
}

ASSOCIATION_REPORTS_INDEXED::ASSOCIATION_REPORTS_INDEXED(DATABASE& database) : database_(database) {
    // When an outer pass has already installed an index, this object installs none and the outer
    // one goes on serving, so passes can be nested.
    if (database_.association_reports_index != nullptr) return;
    for_each_association_report(database_, [this](SCOUTING_REPORT& report) {
        // The first report of a person wins, because emplace does not replace an entry; this gives
        // the same answer as the walk in find_scouting_report. The index holds addresses only, and
        // the sets keep owning the reports.
        index_.emplace(report.player_id, &report);
        return true;
    });
    // Installed only after the walk is complete, so a lookup does not meet a half-filled index.
    database_.association_reports_index = &index_;
    installed_ = true;
}

ASSOCIATION_REPORTS_INDEXED::~ASSOCIATION_REPORTS_INDEXED() {
    // Only the object that installed the index removes it. The end of a nested pass therefore
    // leaves the outer index working, and the pointer does not outlive the map it leads to.
    if (installed_) database_.association_reports_index = nullptr;
}
