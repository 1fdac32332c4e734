// TEXT_LOG_SERVICES: how the records write lines to the league, team and player text logs without knowing
// the database's write cache that keeps them.
//
// The database installs its services when it is created; a test may install
// its own to see the lines. With nothing installed the logs are never
// suspended and every line is dropped.
#pragma once

#include <cstdint>

// The kinds of logs and the files they write to ("%ld" is the entity's id).
enum TXT_FILE_TYPE : int32_t {
    TXT_LEAGUE_TRANSACTIONS = 4,      // "league_%ld_transactions.txt"
    TXT_LEAGUE_ALL_TRANSACTIONS = 5,  // "league_%ld_all_transactions.txt"
    TXT_LEAGUE_NEWS = 6,              // "league_%ld_news.txt"
    TXT_LEAGUE_INJURIES = 7,          // "league_%ld_injuries.txt"
    TXT_LEAGUE_DRAFT_LOG = 8,         // "league_%ld_draft_log.txt"
    TXT_TEAM_TRANSACTIONS = 9,        // "team_%ld_transactions.txt"
    TXT_TEAM_ALL_TRANSACTIONS = 10,   // "team_%ld_all_transactions.txt"
    TXT_TEAM_NEWS = 11,               // "team_%ld_news.txt"
    TXT_TEAM_INJURIES = 12,           // "team_%ld_injuries.txt"
    TXT_TEAM_DEVELOPMENT = 13,        // "team_%ld_development.txt"
    TXT_PLAYER_HISTORY = 14,          // "player_%ld_history.txt"
};

class TEXT_LOG_SERVICES {
public:
    virtual ~TEXT_LOG_SERVICES() = default;
    // True while the team logs are suspended: a world is being created, an
    // import runs or the draft works in bulk (cleared when a day is simulated).
    virtual bool logs_suspended() const = 0;
    // Queues a line for the log of that kind and entity, dated with the
    // world's current date. The caller never passes an empty text.
    virtual void add_line(const char* text, int32_t kind, int32_t entity_id) const = 0;
    // A player leaves the game: his queued history lines are dropped and his
    // history file is deleted. Nothing where no files are kept.
    virtual void remove_player_history(int32_t player_id) const { (void)player_id; }
    // Writes every queued line to its file (before a log is archived).
    virtual void flush() const {}
    // Archives the running log of that kind and entity as the season's file
    // (prefix + id + suffix + "_" + year + ".txt"); a missing log is no error.
    virtual void archive(int32_t /*kind*/, int32_t /*entity_id*/, int32_t /*year*/) const {}
    // Deletes that season's archive when it exists.
    virtual void delete_archive(int32_t /*kind*/, int32_t /*entity_id*/, int32_t /*year*/) const {}
    // Appends a text to a file of that name in the world's own folder, creating the file when it cannot
    // be opened for appending. Nothing where no files are kept.
    virtual void append_to_world_file(const char* /*name*/, const char* /*text*/) const {}
};

// The world's choices for how long the yearly archives of a kind of log are
// kept ("Keep news logs...", "Keep injury logs...", "Keep transaction logs...").
enum LOG_RETENTION : uint8_t {
    LOG_RETENTION_NONE = 0,
    LOG_RETENTION_TWO_YEARS = 1,
    LOG_RETENTION_TEN_YEARS = 2,
    LOG_RETENTION_ALL = 3,
};
// Archives the running log as the archive of the year, then deletes what the
// retention drops: the archive just made (none), that of year - 2, that of
// year - 10, or nothing (any other value).
void archive_text_log(int32_t kind, int32_t entity_id, int32_t year, uint8_t retention);

// The installed services; never null.
const TEXT_LOG_SERVICES& text_logs();
// Installs the services the records use (null: none). The caller keeps
// ownership and keeps them alive while installed.
void install_text_log_services(const TEXT_LOG_SERVICES* installed);
