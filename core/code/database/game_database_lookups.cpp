// The record lookups of the game database: the records of the loaded world
// (gs_game_database) by id, for the records that hold ids, and those of a
// world under construction (gs_setup_database) while one is being built; and
// the text logs the records write through the write cache.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "database/database.h"
#include "database/game_database_stats_source.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/team/team_roster_setup.h"
#include "model/world/record_lookups.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/link_tokens.h"
#include "mytools/world_settings.h"

namespace {

// The records of the database that a global holds, whichever it holds now.
class DATABASE_LOOKUPS : public RECORD_LOOKUPS {
public:
    explicit DATABASE_LOOKUPS(DATABASE* const& database) : database_(database) {}
    WORLD* world() const override { return database_ != nullptr ? database_->world : nullptr; }
    PLAYER* player(int32_t id) const override {
        return database_ != nullptr ? database_->get_player(id) : nullptr;
    }
    TEAM* team(int32_t id) const override { return database_ != nullptr ? database_->get_team(id) : nullptr; }
    LEAGUE* league(int32_t id) const override {
        return database_ != nullptr ? database_->get_league(id) : nullptr;
    }
    COACH* coach(int32_t id) const override {
        return database_ != nullptr ? database_->get_coach(id) : nullptr;
    }
    PARK* park(int32_t id) const override { return database_ != nullptr ? database_->get_park(id) : nullptr; }
    HUMAN_MANAGER* human_manager(int32_t id) const override {
        return database_ != nullptr ? database_->get_human_manager(id) : nullptr;
    }
    const PTRARRAY* players() const override { return loaded() ? &database_->players : nullptr; }
    const PTRARRAY* teams() const override { return loaded() ? &database_->teams : nullptr; }
    const PTRARRAY* coaches() const override { return loaded() ? &database_->coaches : nullptr; }
    const PTRARRAY* active_players() const override { return loaded() ? &database_->active_players : nullptr; }
    PERSON* person(int32_t id, int32_t kind) const override {
        return database_ != nullptr ? database_->find_person(id, kind) : nullptr;
    }
    void load_retired_player(PLAYER& player) const override {
        if (database_ != nullptr) database_->load_retired_player(&player);
    }
    LEAGUE* top_league() const override { return database_ != nullptr ? database_->get_top_league() : nullptr; }
    LEAGUE* parent_league(int32_t league_id) const override {
        return database_ != nullptr ? database_->get_parent_league(league_id) : nullptr;
    }
    int32_t league_level(int32_t league_id) const override {
        return database_ != nullptr ? database_->get_league_level(league_id) : 0;
    }
    int32_t league_season_year(int32_t league_id) const override {
        return database_ != nullptr ? database_->get_league_season_year(league_id) : 0;
    }
    const char* team_abbreviation(int32_t team_id) const override {
        return database_ != nullptr ? database_->get_team_abbreviation(team_id).c_str() : nullptr;
    }
    CITY* city(int32_t city_id, int32_t nation_id) const override {
        return database_ != nullptr ? database_->find_city(city_id, nation_id) : nullptr;
    }
    const PTRARRAY* weather() const override { return database_ != nullptr ? &database_->weather : nullptr; }
    PERSON_NAMES* names() const override { return database_; }
    PTRARRAY* message_recipients() const override {
        return database_ != nullptr ? &database_->message_recipients : nullptr;
    }

private:
    bool loaded() const { return database_ != nullptr && database_->world != nullptr; }
    DATABASE* const& database_;
};

// The database of a world under construction.
const DATABASE_LOOKUPS setup_database_lookups(gs_setup_database);

class GAME_DATABASE_LOOKUPS final : public DATABASE_LOOKUPS {
public:
    GAME_DATABASE_LOOKUPS() : DATABASE_LOOKUPS(gs_game_database) {}
    const RECORD_LOOKUPS* setup_lookups() const override {
        return gs_setup_database != nullptr ? &setup_database_lookups : nullptr;
    }
};

const GAME_DATABASE_LOOKUPS game_database_lookups;

class GAME_DATABASE_TEXT_LOGS final : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override {
        return gs_game_database != nullptr && gs_game_database->text_logs_suspended != 0;
    }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        if (text == nullptr || text[0] == '\0') return;
        // The one write cache of the logs is the start-up's; a tool that runs without the start-up has it
        // made with the first line.
        if (gs_txt_file_cache == nullptr) gs_txt_file_cache = new (std::nothrow) TXT_FILE_CACHE();
        if (gs_txt_file_cache == nullptr) return;
        const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
        // The logs keep their links as the reports' anchors; a line written with link tokens is stored so
        // (a line without a "<" holds neither and is queued as it is). The room for the stored form is kept
        // from line to line: a busy day's roster moves log thousands of them.
        thread_local std::string line;
        const char* stored = text;
        if (std::strchr(text, '<') != nullptr) {
            line.assign(text);
            link_tokens_to_anchors(line);
            stored = line.c_str();
        }
        // The draft log is read by round, not by day: its lines carry no date.
        const bool dated = world != nullptr && kind != TXT_LEAGUE_DRAFT_LOG;
        gs_txt_file_cache->add_line_to_txt_file(stored, kind, entity_id, dated ? &world->current_date : nullptr);
    }
    void remove_player_history(int32_t player_id) const override {
        if (gs_txt_file_cache != nullptr) gs_txt_file_cache->discard_player_history_lines(player_id);
        if (get_txt_file_folder(TXT_PLAYER_HISTORY) != nullptr) delete_txt_file(TXT_PLAYER_HISTORY, player_id, 0);
    }
    void flush() const override {
        if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    }
    void archive(int32_t kind, int32_t entity_id, int32_t year) const override {
        rename_txt_file(kind, entity_id, year);
    }
    void delete_archive(int32_t kind, int32_t entity_id, int32_t year) const override {
        // Year 0 names the running log, never an archive.
        if (year != 0) delete_txt_file(kind, entity_id, year);
    }
    void append_to_world_file(const char* name, const char* text) const override {
        const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_league_folder() : nullptr;
        if (folder == nullptr || name == nullptr || text == nullptr) return;
        FILE* file = folder->open_file(name, "ab");
        if (file == nullptr) file = folder->open_file(name, "wb");
        if (file == nullptr) return;
        std::fwrite(text, 1, std::strlen(text), file);
        std::fclose(file);
    }
};

const GAME_DATABASE_TEXT_LOGS game_database_text_logs;

}  // namespace

void install_game_database_lookups() {
    // Money typed in is read with the factor money is shown with, and every page, report and list shows the
    // ratings on their scales as the world's "Show Ratings > Max" says: the loaded world's.
    install_world_settings_source([](WORLD_SETTINGS& settings) {
        if (gs_game_database != nullptr && gs_game_database->world != nullptr) {
            settings.currency_factor = gs_game_database->world->financial_coefficient;
            settings.cap_ratings = gs_game_database->world->cut_ratings_at_max != 0 ? 1 : 0;
        }
    });
    roster_setup_mark().is_set = [] { return gs_game_database != nullptr && gs_game_database->initial_setup != 0; };
    roster_setup_mark().set = [] {
        if (gs_game_database != nullptr) gs_game_database->initial_setup = 1;
    };
    install_record_lookups(&game_database_lookups);
    install_game_database_stats_source();
    install_text_log_services(&game_database_text_logs);
    install_game_database_player_services();
    install_game_database_season_services();
}
