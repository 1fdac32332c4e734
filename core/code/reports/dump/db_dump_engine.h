// DB_DUMP_ENGINE: writes the loaded world for outside databases, one file per table, as an Access script,
// a MySQL script or CSV files, the tables chosen by a dump settings profile of the league's "settings"
// folder. Rows are streamed: one table object per table, each row written as it is filled.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "mytools/sql_table.h"
#include "reports/settings_profile.h"
#include "zirk/folder.h"

// The dump's settings of "app.cfg", handed in by whoever starts a dump.
struct DB_DUMP_SETTINGS {
    bool drop_table = false;
    bool create_structure = true;
    bool field_names_in_inserts = false;
    // Trimmed of blanks, it must be one character; anything else counts as ",".
    std::string csv_delimiter = ",";
};

// The delimiter the dump uses for a setting.
char dump_csv_delimiter(const std::string& setting);

// The number of entries of the default profile, and the first and last table entries.
constexpr int32_t DUMP_PROFILE_ENTRIES = 64;
constexpr int32_t DUMP_FIRST_TABLE_ENTRY = 3;
constexpr int32_t DUMP_LAST_TABLE_ENTRY = 63;
constexpr int32_t DUMP_ENTRY_REPLACE_ACCENTS = 0;
constexpr int32_t DUMP_ENTRY_CITIES_IN_USE = 1;
constexpr int32_t DUMP_ENTRY_NATIONS_IN_USE = 2;

// Writes "<name>.cfg" with the 64 default entries into the league's "settings" folder, replacing a file of
// that name; false without a loaded league or when the file cannot be written.
bool write_default_dump_profile(const char* profile_name);

class DB_DUMP_ENGINE {
public:
    // Reads the profile, first writing the default one when its file is missing. Unattended dumps (the day
    // driver's) log their errors instead of showing them.
    DB_DUMP_ENGINE(int32_t mode, const FOLDER& target, const char* profile_name, DB_DUMP_SETTINGS settings = {},
                   bool unattended = false);
    ~DB_DUMP_ENGINE();
    DB_DUMP_ENGINE(const DB_DUMP_ENGINE&) = delete;
    DB_DUMP_ENGINE& operator=(const DB_DUMP_ENGINE&) = delete;

    // Runs the tables the profile switches on as steps of the progress window, until Escape; false when
    // nothing could start (no world, no league, no profile).
    bool dump();

    // The writers the table dumps use.
    bool open_output_file(const char* table_name);
    void close_output_file();
    bool write_drop_table(const SQLDB_TABLE_OBJECT* table);
    bool write_create_structure(const SQLDB_TABLE_OBJECT* table);
    bool write_insert_command(const SQLDB_TABLE_OBJECT* table);
    // A table object of the dump's form and accent switch.
    SQLDB_TABLE_OBJECT make_table(const char* table_name) const;
    // The drop and create statements the settings ask for.
    void write_structure(const SQLDB_TABLE_OBJECT& table);
    // An error line: a box, or the log for unattended dumps.
    void report_error(const std::string& text) const;

    int32_t mode() const { return mode_; }
    bool profile_on(int32_t id) const { return profile_loaded_ && profile_.get_value(id) != 0; }
    // The progress messages of the steps run, in order.
    const std::vector<std::string>& step_messages() const { return step_messages_; }
    const SETTINGS_PROFILE& profile() const { return profile_; }

private:
    void write_line(const std::string& line);
    std::string quoted_name(const std::string& name) const;

    int32_t mode_;
    FOLDER target_;
    DB_DUMP_SETTINGS settings_;
    char delimiter_;
    bool unattended_;
    bool accents_ = false;
    SETTINGS_PROFILE profile_;
    bool profile_loaded_ = false;
    std::FILE* file_ = nullptr;
    std::string file_name_;
    std::string line_;
    std::string names_;
    std::vector<std::string> step_messages_;
};

// The folder of the standard dumps below the league's "import_export" folder: the CSV dump's table files
// carry the names of the roster editor's files there ("players.csv", ...), which it must not overwrite.
constexpr const char* STANDARD_DUMP_FOLDER = "database_dump";
// The standard dump of a form (0 Access, 1 MySQL, 2 CSV) into STANDARD_DUMP_FOLDER of the league's
// "import_export" folder with its profile "db_dump_standard_access", "..._mysql" or "..._csv"; false when
// nothing could be written.
bool run_standard_database_dump(int32_t mode, const DB_DUMP_SETTINGS& settings);
// The standard profile's name of a form.
const char* standard_dump_profile(int32_t mode);
// Writes the default profile of the name when its file is missing; true when the file is there.
bool ensure_dump_profile(const char* profile_name);
