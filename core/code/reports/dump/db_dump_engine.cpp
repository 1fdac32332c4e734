// The dump engine: the profile, the steps and the statement writers of the three forms.
#include "reports/dump/db_dump_engine.h"

#include <cctype>

#include "database/database.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "reports/dump/dump_tables.h"
#include "zirk/text_encoding.h"

namespace {

// The labels of the profile entries, in id order.
const char* const ENTRY_LABELS[DUMP_PROFILE_ENTRIES] = {
    "Replace accents", "Dump only cities in use", "Dump only nations in use", "leagues_basic", "league_events",
    "league_history", "league_history_all_star", "league_history_batting_stats", "league_history_pitching_stats",
    "league_history_fielding_stats", "league_playoff_fixtures", "league_playoffs", "sub_leagues", "divisions",
    "team_relations", "games_basic", "games_score", "human_managers_basic", "human_managers_history_basic",
    "human_managers_batting_stats", "human_managers_pitching_stats", "human_managers_fielding_stats",
    "human_managers_record", "human_managers_financials", "coaches", "parks", "nations", "cities", "players_basic",
    "players_batting", "players_pitching", "players_fielding", "players_roster_status", "players_contract",
    "players_contract_extension", "players_player_value", "players_career_batting", "players_game_batting",
    "players_individual_batting_stats", "players_at_bat_batting_stats", "players_career_pitching",
    "players_game_pitching", "players_career_fielding", "players_awards", "players_streak", "players_league_leader",
    "teams_basic", "teams_batting_stats", "teams_pitching_stats", "teams_bullpen_pitching_stats",
    "teams_starting_pitching_stats", "teams_fielding_stats", "teams_record", "teams_financials",
    "teams_last_financials", "teams_affiliated_teams", "teams_roster", "teams_roster_staff", "team_history_basic",
    "team_history_batting_stats", "team_history_pitching_stats", "team_history_fielding_stats",
    "team_history_record", "team_history_financials"};

// The progress label of a table entry: a group's label followed by the table's number within it.
std::string step_label(int32_t id) {
    struct GROUP {
        int32_t first;
        int32_t last;
        const char* label;
    };
    // The ranges are inclusive and the number restarts at 1 in each group: entry 19 lies in 17 to
    // 23 and gives ": Human Managers 3". Entry 3 is a group of one and gives ": Leagues 1".
    static const GROUP groups[] = {{3, 3, ": Leagues "},         {15, 16, ": Games "},
                                   {17, 23, ": Human Managers "}, {28, 35, ": Players "},
                                   {46, 57, ": Teams "},          {58, 63, ": Teams history "}};
    for (const GROUP& group : groups) {
        if (id >= group.first && id <= group.last) return group.label + std::to_string(id - group.first + 1);
    }
    // Indexed by id - 4, so the order must follow the entry ids 4 to 14. The two lists below work
    // the same way from 24 and from 36; a label put in the middle of a list shifts those after it.
    static const char* const singles[] = {
        ": League Events", ": League History", ": League History All-Star", ": League History Batting Stats",
        ": League History Pitching Stats", ": League History Fielding Stats", ": League Playoff Fixtures",
        ": League Playoffs", ": Sub Leagues", ": Divisions", ": Team  Relations"};
    if (id >= 4 && id <= 14) return singles[id - 4];
    static const char* const others[] = {": Coaches", ": Parks", ": Nations", ": Cities"};
    if (id >= 24 && id <= 27) return others[id - 24];
    static const char* const player_lines[] = {
        ": Players Career Batting",  ": Players Game Batting",   ": Players Individual Batting",
        ": Players At Bat Batting",  ": Players Career Pitching", ": Players Game Pitching",
        ": Players Career Fielding", ": Players Awards",          ": Players Streak",
        ": Players League Leader"};
    if (id >= 36 && id <= 45) return player_lines[id - 36];
    // Reached only by ids that are not table entries, such as the three switches 0 to 2.
    return "";
}

// The extension differs for each form, so dumps of several forms can share a folder without
// overwriting each other. An unknown mode counts as CSV, as it does in the constructor.
const char* extension_of(int32_t mode) {
    switch (mode) {
    case SQLDB_MODE_ACCESS: return ".access.sql";
    case SQLDB_MODE_MYSQL: return ".mysql.sql";
    default: return ".csv";
    }
}

// Aims the profile object at "<profile_name>.cfg" in the league's settings folder without reading
// it. The callers take false as "no such file yet" and then write the default profile.
bool point_at_profile(SETTINGS_PROFILE& profile, const char* profile_name) {
    if (gs_game_database == nullptr) return false;
    const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS);
    if (settings == nullptr) return false;
    return profile.set_file(*settings, (std::string(profile_name) + ".cfg").c_str());
}

}  // namespace

// Blanks are trimmed from both ends by moving two indexes: " ; " leaves first at 1 and last at 2,
// one character, so the result is ';'. An empty setting, one of blanks alone and one such as ";;"
// all give a comma. The casts to unsigned char are needed because std::isspace is undefined for
// negative values.
char dump_csv_delimiter(const std::string& setting) {
    size_t first = 0;
    size_t last = setting.size();
    while (first < last && std::isspace(static_cast<unsigned char>(setting[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(setting[last - 1]))) --last;
    return last - first == 1 ? setting[first] : ',';
}

bool write_default_dump_profile(const char* profile_name) {
    SETTINGS_PROFILE profile;
    if (gs_game_database == nullptr || gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS) == nullptr) return false;
    // The result is ignored on purpose: the file may well not exist yet, and save() below creates
    // or replaces it.
    point_at_profile(profile, profile_name);
    // The ids below DUMP_FIRST_TABLE_ENTRY are switches and start at 0; the table entries start at
    // 1, so a fresh profile dumps every table with no accent replacement and no filter on cities
    // or nations. The id also indexes ENTRY_LABELS, which must therefore keep one label per entry.
    for (int32_t id = 0; id < DUMP_PROFILE_ENTRIES; ++id)
        profile.add_option(id, ENTRY_LABELS[id], id >= DUMP_FIRST_TABLE_ENTRY ? 1 : 0);
    return profile.save();
}

// A mode outside the known range falls back to CSV. The delimiter is taken from the member
// settings_, not from the parameter, which has been moved from by then; this relies on settings_
// being declared before delimiter_ in the class, since members are initialised in declaration
// order.
DB_DUMP_ENGINE::DB_DUMP_ENGINE(int32_t mode, const FOLDER& target, const char* profile_name,
                               DB_DUMP_SETTINGS settings, bool unattended)
    : mode_(mode >= SQLDB_MODE_ACCESS && mode <= SQLDB_MODE_CSV ? mode : SQLDB_MODE_CSV),
      target_(target),
      settings_(std::move(settings)),
      delimiter_(dump_csv_delimiter(settings_.csv_delimiter)),
      unattended_(unattended) {
    // Without a league's settings folder profile_loaded_ stays false, which makes profile_on
    // answer false for every id and dump() refuse to start.
    if (gs_game_database == nullptr || gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS) == nullptr) return;
    // The default is written through a separate profile object, so the load that follows reads it
    // back from the file like any other profile.
    if (!point_at_profile(profile_, profile_name)) write_default_dump_profile(profile_name);
    profile_loaded_ = profile_.load();
    // Must come after the load result is stored, because profile_on answers false as long as
    // profile_loaded_ is false.
    accents_ = profile_on(DUMP_ENTRY_REPLACE_ACCENTS);
}

DB_DUMP_ENGINE::~DB_DUMP_ENGINE() { close_output_file(); }

void DB_DUMP_ENGINE::report_error(const std::string& text) const {
    if (unattended_) {
        add_to_log_file("ERROR", text.c_str(), true);
    } else {
        error_msgbox(text.c_str());
    }
}

// Goes over the table entries twice, once to count the steps and once to run them. A true result
// means that the dump started, not that every table was written: a cancelled run returns true as
// well.
bool DB_DUMP_ENGINE::dump() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr ||
        gs_game_database->world->leagues.get_count() == 0)
        return false;
    if (!profile_loaded_) {
        report_error("DB_DUMP_ENGINE::dump - Could not load settings profile");
        return false;
    }
    // The total has to be known before the dialog opens, and it uses the same profile_on test as
    // the second loop so that "Step 3 out of 40" stays right.
    int32_t steps = 0;
    for (int32_t id = DUMP_FIRST_TABLE_ENTRY; id <= DUMP_LAST_TABLE_ENTRY; ++id) {
        if (profile_on(id)) ++steps;
    }
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait... (Hit ESC to cancel)", "Generating Database Dump...", steps, false);
    int32_t step = 0;
    for (int32_t id = DUMP_FIRST_TABLE_ENTRY; id <= DUMP_LAST_TABLE_ENTRY; ++id) {
        if (!profile_on(id)) continue;
        // Cancelling is looked at only between tables, so a table that has begun is finished and
        // the files written so far stay in place.
        if (ui.progress_cancel_requested()) break;
        ui.step_progress_dialog();
        ++step;
        std::string message = "Step " + std::to_string(step) + " out of " + std::to_string(steps) + step_label(id);
        ui.set_progress_message(message.c_str());
        // The text is moved away here, so the dialog has to be given it first.
        step_messages_.push_back(std::move(message));
        // The result is not used: a table whose file cannot be opened has already reported its
        // error, and the remaining tables still run.
        dump_table_of_entry(*this, id);
    }
    ui.close_progress_dialog();
    close_output_file();
    return true;
}

// At most one output file is open at a time, so the previous one is closed first. Mode "wb"
// empties an existing file and keeps "\n" as a single byte on every platform.
bool DB_DUMP_ENGINE::open_output_file(const char* table_name) {
    close_output_file();
    file_name_ = std::string(table_name) + extension_of(mode_);
    file_ = target_.open_file(file_name_.c_str(), "wb");
    if (file_ == nullptr) {
        report_error("Problem during database dump: Could not open file '" + file_name_ +
                     "'. Maybe it's write-protected or in use?");
        file_name_.clear();
        return false;
    }
    // The MySQL scripts read texts as UTF-8 and quote them the standard way whatever the server's modes.
    if (mode_ == SQLDB_MODE_MYSQL) {
        // These two lines go in right after opening, so they stand ahead of the table's drop,
        // create and insert statements. The mode list names neither ANSI_QUOTES nor
        // NO_BACKSLASH_ESCAPES, which switches both off for the session.
        write_line("SET NAMES utf8mb4;\n");
        write_line("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';\n");
    }
    return true;
}

// May be called any number of times, since the pointer is cleared after closing. TABLE_DUMP,
// dump(), open_output_file and the destructor all call it.
void DB_DUMP_ENGINE::close_output_file() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

// Without an open file the line is dropped silently. The length comes from the string, not from a
// terminator.
void DB_DUMP_ENGINE::write_line(const std::string& line) {
    if (file_ != nullptr) std::fwrite(line.data(), 1, line.size(), file_);
}

std::string DB_DUMP_ENGINE::quoted_name(const std::string& name) const {
    switch (mode_) {
    case SQLDB_MODE_ACCESS: return "[" + name + "]";
    case SQLDB_MODE_MYSQL: return "`" + name + "`";
    default: return name;
    }
}

SQLDB_TABLE_OBJECT DB_DUMP_ENGINE::make_table(const char* table_name) const {
    return SQLDB_TABLE_OBJECT(table_name, mode_, accents_);
}

// The drop has to precede the create. In CSV form the drop writes nothing and the create writes
// the heading line, so create_structure also decides whether a CSV file has headings.
void DB_DUMP_ENGINE::write_structure(const SQLDB_TABLE_OBJECT& table) {
    if (settings_.drop_table) write_drop_table(&table);
    if (settings_.create_structure) write_create_structure(&table);
}

bool DB_DUMP_ENGINE::write_drop_table(const SQLDB_TABLE_OBJECT* table) {
    // This test comes before the null check, so in CSV form even a null table counts as success.
    if (mode_ == SQLDB_MODE_CSV) return true;
    if (table == nullptr) {
        report_error("DB_DUMP_ENGINE::write_drop_table - empty table object");
        return false;
    }
    write_line("DROP TABLE IF EXISTS " + quoted_name(table->name) + ";\n");
    return true;
}

// Builds the whole statement in line_ and writes it once. For CSV that is only the column names,
// joined by the delimiter.
bool DB_DUMP_ENGINE::write_create_structure(const SQLDB_TABLE_OBJECT* table) {
    if (table == nullptr) {
        report_error("DB_DUMP_ENGINE::write_create_structure - empty table object");
        return false;
    }
    const bool csv = mode_ == SQLDB_MODE_CSV;
    line_ = csv ? "" : "CREATE TABLE IF NOT EXISTS " + quoted_name(table->name) + " (";
    std::string key_names;
    std::string key_columns;
    bool first = true;
    for (const SQLDB_FIELD& field : table->fields) {
        if (!first) {
            if (csv) {
                line_ += delimiter_;
            } else {
                line_ += ", ";
            }
        }
        first = false;
        line_ += quoted_name(field.name);
        if (!csv) {
            const std::string type = mode_ == SQLDB_MODE_ACCESS ? sqldb_access_type(field) : sqldb_mysql_type(field);
            if (type.empty()) {
                report_error("DB_DUMP_ENGINE::write_create_structure - unknown field type");
            } else {
                line_ += " " + type;
            }
        }
        // Key columns are gathered in field order in two forms: the bare names joined by "_" for
        // the constraint's name, and the quoted names for the key list. Keys league_id and
        // sub_league_id give "league_id_sub_league_id" and, for Access, "[league_id],
        // [sub_league_id]".
        if (field.key != 0) {
            if (!key_names.empty()) {
                key_names += "_";
                key_columns += ", ";
            }
            key_names += field.name;
            key_columns += quoted_name(field.name);
        }
    }
    if (!csv) {
        if (!key_columns.empty()) {
            line_ += ",";
            // Only the Access form names the constraint; the MySQL form goes straight to PRIMARY
            // KEY. A table without key columns gets neither.
            if (mode_ == SQLDB_MODE_ACCESS) line_ += " CONSTRAINT " + quoted_name(key_names);
            line_ += " PRIMARY KEY (" + key_columns + ")";
        }
        line_ += ");";
    }
    line_ += '\n';
    write_line(line_);
    return true;
}

// Writes the row now held in the table. The values go out exactly as stored in each field, so any
// quoting must have been done when the field was set.
bool DB_DUMP_ENGINE::write_insert_command(const SQLDB_TABLE_OBJECT* table) {
    if (table == nullptr) {
        report_error("DB_DUMP_ENGINE::write_insert_command - empty table object");
        return false;
    }
    const bool csv = mode_ == SQLDB_MODE_CSV;
    // Both buffers are members that are cleared for each row, which lets their memory be reused
    // over a long table.
    line_.clear();
    names_.clear();
    bool first = true;
    for (const SQLDB_FIELD& field : table->fields) {
        if (!first) {
            if (csv) {
                line_ += delimiter_;
            } else {
                line_ += ", ";
                names_ += ", ";
            }
        }
        first = false;
        // An unset column still takes its place: as an empty cell between delimiters in CSV, as
        // NULL in the scripts. Leaving it out would shift the values after it into the wrong
        // columns.
        if (field.set) {
            line_ += field.value;
        } else if (!csv) {
            line_ += "NULL";
        }
        if (!csv && settings_.field_names_in_inserts) names_ += quoted_name(field.name);
    }
    if (csv) {
        line_ += '\n';
        write_line(line_);
        return true;
    }
    std::string head = "insert into " + quoted_name(table->name);
    if (settings_.field_names_in_inserts) head += " (" + names_ + ")";
    head += " VALUES (";
    // The head has no line break, so it and the values written next form one line, such as "insert
    // into [parks] VALUES (" followed by "7, NULL);".
    write_line(head);
    line_ += ");\n";
    write_line(line_);
    return true;
}

const char* standard_dump_profile(int32_t mode) {
    switch (mode) {
    case SQLDB_MODE_ACCESS: return "db_dump_standard_access";
    case SQLDB_MODE_MYSQL: return "db_dump_standard_mysql";
    default: return "db_dump_standard_csv";
    }
}

// An existing profile is left as it is, so choices already saved in it survive; only a missing one
// is written.
bool ensure_dump_profile(const char* profile_name) {
    SETTINGS_PROFILE profile;
    if (point_at_profile(profile, profile_name)) return true;
    return write_default_dump_profile(profile_name);
}

bool run_standard_database_dump(int32_t mode, const DB_DUMP_SETTINGS& settings) {
    if (gs_game_database == nullptr) return false;
    const FOLDER* exchange = gs_game_database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    if (exchange == nullptr) return false;
    // A copy is made because enter_folder moves the object it is called on, and the database's own
    // folder must keep pointing at "import_export".
    FOLDER target = *exchange;
    if (!target.enter_folder(STANDARD_DUMP_FOLDER, true)) return false;
    // The unattended argument is left at its default of false, so errors of a standard dump are
    // shown in a box.
    DB_DUMP_ENGINE engine(mode, target, standard_dump_profile(mode), settings);
    return engine.dump();
}
