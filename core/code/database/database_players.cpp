// The players collection: players.dat and retired.dat, retired players paged in on demand, adding, deleting
// and finding players.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/roster_pictures.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

// The average ratings of every league of the world that is not deleted and holds none, from the
// database's players, the league's teams and the world's date.
void compute_average_ratings_of_leagues(DATABASE& db) {
    if (db.world == nullptr) return;
    for (int32_t l = 0; l < db.world->leagues.get_count(); ++l) {
        LEAGUE* league = db.world->leagues.get_as<LEAGUE>(l);
        if (league == nullptr || league->deleted != 0) continue;
        // A league stored with its averages keeps them: they are what the world last computed (weekly, and
        // at its season's events), and the world goes on from them as it would have without the save.
        if (league->rating_values.get_count() > 0 || league->potential_values.get_count() > 0) continue;
        compute_league_average_ratings(*league, db.players, count_league_teams(*league, db.teams),
                                       db.world->current_date);
    }
}

constexpr const char* PLAYERS_FILE = "players.dat";
// The highest player id a world's files may give: this many times the
// players they hold.
constexpr int32_t PLAYER_ID_GAP_FACTOR = 2;
constexpr const char* RETIRED_FILE = "retired.dat";

// Both files share the player register and its current version.
COLLECTION_FILE players_file_row(const char* name, const char* function_name) {
    COLLECTION_FILE row;
    row.file_name = name;
    row.function_name = function_name;
    row.kind = RECORD_KIND_PLAYER;
    row.version_written = PLAYER_RECORD_VERSION;
    return row;
}

int16_t compare_player_ids(const PLAYER* a, const PLAYER* b, int32_t) {
    if (a->id < b->id) return -1;
    return a->id > b->id ? 1 : 0;
}

bool is_on_active_list(const PLAYER& player) { return player.retired == 0 && player.deleted == 0; }

// Drops the player id's queued history lines and deletes his history file.
void discard_player_history(DATABASE& db, int32_t player_id) {
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->discard_player_history_lines(player_id);
    const FOLDER* folder = db.get_folder(LEAGUE_FOLDER_TXT_PLAYERS);
    ZIRK_STRING name;
    if (folder == nullptr || !make_txt_file_name(TXT_PLAYER_HISTORY, player_id, 0, name)) return;
    if (folder->file_exists(name.c_str(), NAME_AS_SPELT)) folder->delete_file(name.c_str(), NAME_AS_SPELT);
}

}  // namespace

// --- Loading -----------------------------------------------------------------

bool DATABASE::load_players() {
    free_players();
    const COLLECTION_FILE players_row = players_file_row(PLAYERS_FILE, "load_players");
    FOLDER* folder = get_league_folder();
    if (folder == nullptr) return false;

    // The retired players file stays open after the load for the page-ins.
    close_data_file(&retired_players_file);
    forget_retired_league_answers();
    if (folder->file_exists(RETIRED_FILE))
        retired_players_file = folder->open_data_file(RETIRED_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);

    const bool players_read = load_collection_file(
        *this, players, players_row, []() -> DATA_DEVICE_CLIENT* { return new (std::nothrow) PLAYER; },
        [this](DATA_DEVICE_CLIENT& record) {
            auto& player = static_cast<PLAYER&>(record);
            // (The first career season, 1 without a stats value, is set here once the player keeps one.)
            player.compute_values(nullptr, nullptr, false, false);
            if (is_on_active_list(player)) active_players.add(&player);
        });
    if (!players_read) return false;
    ui_services().step_progress_dialog();

    if (retired_players_file != nullptr) {
        const COLLECTION_FILE retired_row = players_file_row(RETIRED_FILE, "load_players");
        DATA_FILE& data = *retired_players_file;
        int32_t count = 0;
        if (!read_collection_count(*this, data, retired_row, count, retired_file_forms)) return false;
        DATA_IO io(data, DATA_IO::READING, retired_file_forms);
        for (int32_t i = 0; i < count; ++i) {
            auto* player = new (std::nothrow) PLAYER;
            if (player == nullptr) return false;
            player->retired_file_position = data.tell();
            // A retired player's statistics are skipped: they stay on disk.
            player->stats_skipped_on_load = 1;
            const bool read = io(*player);
            player->stats_skipped_on_load = 0;
            if (!read || !players.add(player)) {
                delete player;
                return false;
            }
            player->void_contract_offers();
        }
        if (!dat_file_read_to_end(data, RETIRED_FILE, "load_players")) return false;
    }

    // The two files together hold every player id once. Gaps between the
    // ids are filled with placeholders below, but never more of them than
    // the files hold players: a larger id is damage, not a gap.
    const auto player_id_of = [](const DATA_DEVICE_CLIENT& record, int32_t& id) {
        id = static_cast<const PLAYER&>(record).id;
        return true;
    };
    if (!record_ids_sound(players, PLAYER_ID_GAP_FACTOR * players.get_count(), player_id_of, "load_players"))
        return false;
    players.sort<PLAYER>(compare_player_ids, 0);
    fill_player_id_gaps();

    compute_average_ratings_of_leagues(*this);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->compute_values(nullptr, nullptr, false, false);
        // A player read without an expectation gets his; the records resolve
        // leagues in the game database, so only while this is that database.
        if (player->expectation == 0 && gs_game_database == this) player->update_expectation();
        // A player stored without ethnicity gets one from his nation's shares.
        if (player->facial_type == 0) player->facial_type = pick_random_ethnicity(-1, player->nation_id);
    }
    compute_average_ratings_of_leagues(*this);
    // The values just computed follow the averages as they stand.
    settled_average_stamps = average_stamps();
    return true;
}

void DATABASE::rebuild_active_players() {
    active_players.remove_all();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || !is_on_active_list(*player)) continue;
        player->best_position_cache = 0;
        active_players.add(player);
    }
}

namespace {

// The roster pictures while the clubs' lists stand: on making, each player id the active and secondary
// lists of a club heading an organisation hold is marked with that club, so that each player's picture is a
// look-up instead of two walks of his organisation's lists; the marks are cleared when it goes. Ids no player
// of the database has are left unmarked (no player asks for them) and are looked up in the lists.
class ROSTER_PICTURES {
public:
    explicit ROSTER_PICTURES(DATABASE& database) : database_(database), marks_(database.roster_slot_marks) {
        const auto size = static_cast<size_t>(database.players.get_count()) + 1;
        if (marks_.active.size() < size) {
            marks_.active.resize(size, 0);
            marks_.secondary.resize(size, 0);
        }
        // Only a head's lists are asked: a club without a parent, or the parent of one.
        const int32_t clubs = database.teams.get_count();
        marks_.heads.assign(static_cast<size_t>(clubs), 0);
        for (int32_t i = 0; i < clubs; ++i) {
            const TEAM* team = database.teams.get_as<TEAM>(i);
            if (team == nullptr) continue;
            const int32_t head = team->parent_team_id > 0 ? team->parent_team_id : i + 1;
            if (head <= clubs) marks_.heads[static_cast<size_t>(head - 1)] = 1;
        }
        for (int32_t i = 0; i < clubs; ++i) {
            const TEAM* team =
                marks_.heads[static_cast<size_t>(i)] != 0 ? database.teams.get_as<TEAM>(i) : nullptr;
            if (team == nullptr) continue;
            for (const int32_t id : team->active_roster) mark(marks_.active, id, i + 1);
            for (const int32_t id : team->secondary_roster) mark(marks_.secondary, id, i + 1);
        }
    }
    ~ROSTER_PICTURES() {
        for (const int32_t id : marks_.marked) {
            marks_.active[static_cast<size_t>(id)] = 0;
            marks_.secondary[static_cast<size_t>(id)] = 0;
        }
        marks_.marked.clear();
    }
    ROSTER_PICTURES(const ROSTER_PICTURES&) = delete;
    ROSTER_PICTURES& operator=(const ROSTER_PICTURES&) = delete;

    // As a load takes them: whether his organisation's active and secondary rosters hold him now.
    void set(PLAYER& player) const {
        const auto at = static_cast<size_t>(player.id);
        if (player.id > 0 && at < marks_.active.size() && marks_.active[at] == 0 &&
            marks_.secondary[at] == 0) {
            // No club's list holds him.
            player.was_on_active = 0;
            player.was_on_secondary = 0;
            return;
        }
        const TEAM* team = player.team_id > 0 ? database_.get_team(player.team_id) : nullptr;
        const TEAM* head =
            team != nullptr && team->parent_team_id > 0 ? database_.get_team(team->parent_team_id) : team;
        player.was_on_active = head != nullptr && holds(marks_.active, *head, head->active_roster, player.id) ? 1 : 0;
        player.was_on_secondary =
            head != nullptr && holds(marks_.secondary, *head, head->secondary_roster, player.id) ? 1 : 0;
    }

private:
    void mark(std::vector<int32_t>& list, int32_t id, int32_t club) {
        if (id <= 0 || static_cast<size_t>(id) >= list.size()) return;
        const auto at = static_cast<size_t>(id);
        int32_t& held = list[at];
        if (held == 0) {
            if (marks_.active[at] == 0 && marks_.secondary[at] == 0) marks_.marked.push_back(id);
            held = club;
        } else if (held != club) {
            held = DATABASE::ROSTER_SLOT_SHARED;
        }
    }

    bool holds(const std::vector<int32_t>& list, const TEAM& head, const int32_t (&slots)[TEAM_ROSTER_SLOTS],
               int32_t id) const {
        if (id <= 0 || static_cast<size_t>(id) >= list.size()) return roster_slots_hold_player(slots, id);
        const int32_t held = list[static_cast<size_t>(id)];
        if (held == 0) return false;
        if (held == DATABASE::ROSTER_SLOT_SHARED) return roster_slots_hold_player(slots, id);
        return database_.teams.get_as<TEAM>(held - 1) == &head;
    }

    DATABASE& database_;
    DATABASE::ROSTER_SLOT_MARKS& marks_;
};

// A player without a club has no picture to keep: one off the active list needs the day's end no more.
bool has_club_or_picture(const PLAYER& player) {
    return player.team_id > 0 || player.was_on_active != 0 || player.was_on_secondary != 0;
}

// What the day's end lets go of in a retired player: the lists read today back to their stored bytes (as a
// load leaves them), the totals summed of him, a live part, a club part that holds nothing and empty lists.
void settle_retired_player(PLAYER& player) {
    if (player.deleted == 0 && player.stats_loaded != 0) player.put_away_lists();
    player.release_stats_totals();
    player.release_live_part();
    player.release_blank_club_part();
    player.release_empty_lists_part();
}

int32_t id_of(const PLAYER& player) { return player.id; }
int32_t id_of(const COACH& coach) { return coach.id; }
int32_t id_of(const TEAM& team) { return team.team_id; }

// Walks a list of records that took something into memory since the last day's end: those of this
// database (their_own finds the record of that id here) are settled and leave the list, another database's
// stay listed.
template <typename RECORD, typename OWN, typename SETTLE>
void settle_holding(std::vector<const RECORD*>& holding, OWN their_own, SETTLE settle) {
    size_t others = 0;
    for (const RECORD* held : holding) {
        RECORD* record = their_own(id_of(*held));
        if (record != held) {
            holding[others++] = held;
            continue;
        }
        settle(*record);
    }
    holding.resize(others);
}

}  // namespace

void rebuild_roster_pictures(DATABASE& database) {
    const ROSTER_PICTURES pictures(database);
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (PLAYER* player = database.players.get_as<PLAYER>(i)) pictures.set(*player);
}

void DATABASE::rebuild_waiver_lists() {
    if (world == nullptr) return;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->deleted == 0) league->get_players_on_waivers(league->waiver_list);
    }
}

uint64_t DATABASE::average_stamps() const {
    uint64_t stamps = 0;
    for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i)
        if (const LEAGUE* league = world->leagues.get_as<LEAGUE>(i)) stamps = stamps * 31 + league->value_lists_stamp;
    return stamps;
}

void DATABASE::settle_day_end() {
    // The players the day's end works on: the active players and those the day took off the active list
    // (retired or deleted today), the retired players who took something into memory today
    // (retired_players_holding_parts), the deleted players and the players off the list with a club or a
    // roster picture. The day's first end after a load or a change that passed the
    // active list by walks every player once to find them, and rebuilds the active list as a load does.
    const auto player_of = [this](int32_t id) {
        return id >= 1 && id <= players.get_count() ? players.get_as<PLAYER>(id - 1) : nullptr;
    };
    const auto keep_off_list = [this](const PLAYER& player) {
        if (player.retired == 0) deleted_players_kept.push_back(player.id);
        if (has_club_or_picture(player)) inactive_players_on_teams.push_back(player.id);
    };
    // Those who retired since the last day's end: their association reports go out of memory too.
    std::vector<int32_t> retired_today;
    const auto leave_if_off_list = [&](int32_t id) {
        PLAYER* player = player_of(id);
        if (player == nullptr || is_on_active_list(*player)) return;
        if (player->retired != 0) {
            settle_retired_player(*player);
            retired_today.push_back(player->id);
        }
        keep_off_list(*player);
    };
    if (day_end_walks_every_player) {
        day_end_walks_every_player = false;
        association_reports_walk_all = true;
        deleted_players_kept.clear();
        inactive_players_on_teams.clear();
        for (int32_t i = 0; i < players.get_count(); ++i) {
            PLAYER* player = players.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            if (player->retired != 0) settle_retired_player(*player);
            if (!is_on_active_list(*player)) keep_off_list(*player);
        }
        rebuild_active_players();
    } else {
        // Those who left the active list today: retired or deleted since the last day's end.
        for (const int32_t id : active_ids_at_day_end) leave_if_off_list(id);
        for (const int32_t id : players_added_since_day_end) leave_if_off_list(id);
        // The active list as a load builds it: the day's additions were appended, and those who retired or
        // were deleted today leave it.
        int32_t kept = 0;
        bool in_id_order = true;
        for (int32_t i = 0; i < active_players.get_count(); ++i) {
            PLAYER* player = active_players.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            if (!is_on_active_list(*player)) {
                if (player->retired != 0) {
                    settle_retired_player(*player);
                    retired_today.push_back(player->id);
                }
                keep_off_list(*player);
                continue;
            }
            player->best_position_cache = 0;
            if (kept > 0 && active_players.get_as<PLAYER>(kept - 1)->id >= player->id) in_id_order = false;
            active_players.set_at(kept++, player);
        }
        while (active_players.get_count() > kept) active_players.remove_at(active_players.get_count() - 1);
        if (!in_id_order) {
            std::vector<PLAYER*> sorted;
            sorted.reserve(static_cast<size_t>(kept));
            for (int32_t i = 0; i < kept; ++i) sorted.push_back(active_players.get_as<PLAYER>(i));
            std::sort(sorted.begin(), sorted.end(), [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; });
            // A player listed twice is listed once, as in a list built from the players list.
            sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
            active_players.remove_all();
            for (PLAYER* player : sorted) active_players.add(player);
        }
    }
    // This database's retired players who took something into memory today; another database's stay listed.
    settle_holding(retired_players_holding_parts(), player_of, [this](PLAYER& player) {
        player.holds_parts_for_day = 0;
        if (player.retired == 0) return;
        settle_retired_player(player);
        if (has_club_or_picture(player)) inactive_players_on_teams.push_back(player.id);
    });
    // This database's retired coaches who hold their season records (retired today, or read today).
    const auto coach_of = [this](int32_t id) { return get_coach(id); };
    settle_holding(retired_coaches_holding_histories(), coach_of, [](COACH& coach) {
        coach.holds_histories_for_day = 0;
        coach.put_away_team_histories();
    });
    // This database's teams holding past seasons (a season added, or their records read or asked for today).
    const auto team_of = [this](int32_t id) { return get_team(id); };
    settle_holding(teams_holding_histories(), team_of, [](TEAM& team) {
        team.holds_histories_for_day = 0;
        team.put_away_histories();
    });
    put_away_association_reports(retired_today);
    players_added_since_day_end.clear();
    active_ids_at_day_end.clear();
    for (int32_t i = 0; i < active_players.get_count(); ++i)
        active_ids_at_day_end.push_back(active_players.get_as<PLAYER>(i)->id);
    settle_contract_offers();
    rebuild_waiver_lists();
    // The roster pictures, as rebuild_roster_pictures makes them for every player: those off the active list
    // without a club keep none.
    {
        const ROSTER_PICTURES pictures(*this);
        for (int32_t i = 0; i < active_players.get_count(); ++i) pictures.set(*active_players.get_as<PLAYER>(i));
        std::vector<int32_t>& off_list = inactive_players_on_teams;
        std::sort(off_list.begin(), off_list.end());
        off_list.erase(std::unique(off_list.begin(), off_list.end()), off_list.end());
        size_t still_on_teams = 0;
        for (const int32_t id : off_list) {
            PLAYER* player = player_of(id);
            if (player == nullptr || is_on_active_list(*player)) continue;
            pictures.set(*player);
            if (has_club_or_picture(*player)) off_list[still_on_teams++] = id;
        }
        off_list.resize(still_on_teams);
    }
    const uint64_t stamps = average_stamps();
    if (stamps != settled_average_stamps) {
        settled_average_stamps = stamps;
        // Every player who is not retired, in id order: the active players and the deleted ones.
        std::sort(deleted_players_kept.begin(), deleted_players_kept.end());
        deleted_players_kept.erase(std::unique(deleted_players_kept.begin(), deleted_players_kept.end()),
                                   deleted_players_kept.end());
        size_t kept = 0;
        for (const int32_t id : deleted_players_kept) {
            const PLAYER* player = player_of(id);
            if (player != nullptr && player->deleted != 0 && player->retired == 0) deleted_players_kept[kept++] = id;
        }
        deleted_players_kept.resize(kept);
        size_t next_deleted = 0;
        for (int32_t i = 0; i <= active_players.get_count(); ++i) {
            PLAYER* active = i < active_players.get_count() ? active_players.get_as<PLAYER>(i) : nullptr;
            while (next_deleted < deleted_players_kept.size() &&
                   (active == nullptr || deleted_players_kept[next_deleted] < active->id))
                player_of(deleted_players_kept[next_deleted++])->compute_values(nullptr, nullptr, false, false);
            if (active != nullptr) active->compute_values(nullptr, nullptr, false, false);
        }
    }
    // A finished story is never read again, and no save keeps it.
    if (storyline_engine != nullptr) {
        PTRARRAY& stories = news_services.ongoing_stories(*storyline_engine);
        for (int32_t i = stories.get_count() - 1; i >= 0; --i) {
            auto* story = stories.get_as<ONGOING_STORY>(i);
            if (story == nullptr || story->finished == 0) continue;
            stories.remove_at(i);
            delete story;
        }
    }
}

void DATABASE::fill_player_id_gaps() {
    std::vector<PLAYER*> filled;
    filled.reserve(static_cast<size_t>(players.get_count()));
    int32_t next_id = 1;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        while (player->id > next_id) {
            auto* placeholder = new PLAYER;
            placeholder->id = next_id;
            if (placeholder->face != nullptr) placeholder->face->person_id = next_id;
            filled.push_back(placeholder);
            ++next_id;
        }
        filled.push_back(player);
        if (player->id >= next_id) next_id = player->id + 1;
    }
    // The list keeps its element pointers: overwrite in place, then append.
    const int32_t old_count = players.get_count();
    for (int32_t i = 0; i < static_cast<int32_t>(filled.size()); ++i) {
        if (i < old_count)
            players.set_at(i, filled[static_cast<size_t>(i)]);
        else
            players.add(filled[static_cast<size_t>(i)]);
    }
}

void DATABASE::load_retired_player(PLAYER* player) { page_in_retired_player(player, true); }

void DATABASE::page_in_retired_player(PLAYER* player, bool noted) {
    if (player == nullptr) return;
    // Lists put away at a day's end come back from memory, newer than anything on disk.
    if (player->has_put_away_lists()) {
        player->take_back_lists();
        return;
    }
    // Lists let go of as the file holds them come back from his record there, the rest of him as it is in
    // memory; only this database's file holds his record.
    const bool lists_alone = player->lists_on_file();
    if (lists_alone &&
        (player->id < 1 || player->id > players.get_count() || players.get_as<PLAYER>(player->id - 1) != player))
        return;
    // Lists already in memory may be newer than his record (an award since the last save): they stay.
    if (!lists_alone && (player->stats_loaded != 0 || player->retired_file_position == 0)) return;
    if (!open_retired_players_file()) return;
    // His lists' strings own just their texts.
    const ZIRK_STRING_BULK_LOAD bulk_load;
    if (lists_alone) {
        player->load_lists_from_retired_file(*retired_players_file, retired_file_forms);
        return;
    }
    if (retired_players_file->get_length() < player->retired_file_position) {
        // Nothing of his lies there: he keeps his summary for good.
        player->retired_file_position = 0;
        player->stats_loaded = 1;
        player->note_held_by_retired();
        return;
    }
    // A failed read keeps him not loaded with his position, so that a save
    // does not replace his statistics on disk by empty lists.
    if (!player->load_from_retired_file(*retired_players_file, retired_file_forms) || !noted) return;
    player->note_lists_as_read_from_file();
    // The bytes of his record as read, when a save could copy them (the file in the current forms).
    const int32_t end = retired_players_file->tell();
    if (retired_players_file->swap_bytes() || retired_file_forms != current_stored_forms() ||
        end <= player->retired_file_position)
        return;
    std::vector<uint8_t> record(static_cast<size_t>(end - player->retired_file_position));
    const auto length = static_cast<int32_t>(record.size());
    if (retired_players_file->seek(player->retired_file_position, false) &&
        retired_players_file->read(record.data(), length) == length)
        player->note_record_as_read_from_file(record, retired_file_forms);
}

bool DATABASE::open_retired_players_file() {
    if (retired_players_file != nullptr) return true;
    FOLDER* folder = get_league_folder();
    if (folder == nullptr || !folder->file_exists(RETIRED_FILE)) return false;
    retired_players_file = folder->open_data_file(RETIRED_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    return retired_players_file != nullptr;
}

bool DATABASE::read_retired_record_aside(const PLAYER& player, PLAYER& read) {
    if (player.retired == 0 || player.stats_loaded != 0 || player.has_put_away_lists() ||
        player.retired_file_position <= 0)
        return false;
    if (player.lists_on_file()) {
        // Only this database's file holds his record, as for a page-in.
        if (player.id < 1 || player.id > players.get_count() || players.get_as<PLAYER>(player.id - 1) != &player)
            return false;
    } else if (player.retired_file_length <= 0) {
        // A page-in notes what lets the next save copy him.
        return false;
    }
    if (!open_retired_players_file() || retired_players_file->get_length() < player.retired_file_position)
        return false;
    const ZIRK_STRING_BULK_LOAD bulk_load;
    read.retired_file_position = player.retired_file_position;
    return read.load_from_retired_file(*retired_players_file, retired_file_forms) && read.retired != 0;
}

bool DATABASE::retired_record_has_stats_in_league(const PLAYER& player, int32_t league_id, bool& played) {
    const bool own = player.id >= 1 && player.id <= players.get_count() &&
                     players.get_as<PLAYER>(player.id - 1) == &player;
    const auto slot = static_cast<size_t>(player.id - 1);
    // The same conditions as the read aside: a record that holds his lists as they are.
    const bool answers = player.retired != 0 && player.stats_loaded == 0 && !player.has_put_away_lists() &&
                         player.retired_file_position > 0 &&
                         (player.lists_on_file() ? own : player.retired_file_length > 0);
    if (answers && own && slot < retired_league_answers.size()) {
        const RETIRED_LEAGUE_ANSWER& kept = retired_league_answers[slot];
        if (kept.file_number == retired_file_number && kept.position == player.retired_file_position &&
            kept.league_id == league_id) {
            played = kept.played != 0;
            return true;
        }
    }
    PLAYER read;
    if (!answers || !read_retired_record_aside(player, read)) return false;
    played = read.has_stats_in_league(league_id);
    if (own && league_id >= 0 && league_id <= RETIRED_LEAGUE_ANSWER::MOST_LEAGUE_ID) {
        // Sized to the players list as it stands, not beyond.
        if (retired_league_answers.size() <= slot) {
            retired_league_answers.reserve(static_cast<size_t>(players.get_count()));
            retired_league_answers.resize(static_cast<size_t>(players.get_count()));
        }
        RETIRED_LEAGUE_ANSWER& kept = retired_league_answers[slot];
        kept.file_number = retired_file_number;
        kept.position = player.retired_file_position;
        kept.league_id = league_id;
        kept.played = played ? 1 : 0;
    }
    return true;
}

bool DATABASE::player_has_stats_in_league(PLAYER& player, int32_t league_id) {
    const bool lists_away = player.retired != 0 && player.stats_loaded == 0;
    if (lists_away) {
        if (bool played = false; retired_record_has_stats_in_league(player, league_id, played)) return played;
    }
    const bool played = player.has_stats_in_league(league_id);
    if (lists_away && player.stats_loaded != 0) player.put_away_lists();
    return played;
}

PLAYER* DATABASE::get_player(int32_t player_id) {
    if (player_id < 1 || player_id > players.get_count()) return nullptr;
    PLAYER* player = players.get_as<PLAYER>(player_id - 1);
    if (player != nullptr && player->retired != 0 && player->stats_loaded == 0) load_retired_player(player);
    return player;
}

// --- Saving ------------------------------------------------------------------

bool DATABASE::split_players_for_save() {
    clear_player_save_lists();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        (player->retired != 0 ? retired_players_to_save : players_to_save).add(player);
    }
    return true;
}

void DATABASE::clear_player_save_lists() {
    players_to_save.remove_all();
    retired_players_to_save.remove_all();
}

bool DATABASE::write_players_files() {
    FOLDER* folder = get_league_folder();
    if (folder == nullptr) return false;
    ui_services().step_progress_dialog();
    if (players_to_save.get_count() == 0 && retired_players_to_save.get_count() == 0)
        split_players_for_save();
    retired_places_written.clear();

    // The retired players not in memory are read from the old retired.dat as they are written: it is opened
    // while it has its name, and the name goes before the new file is made, so that the new file never
    // writes over the old one's content.
    if (retired_players_file == nullptr && folder->file_exists(RETIRED_FILE))
        retired_players_file = folder->open_data_file(RETIRED_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (folder->file_exists(RETIRED_FILE) && !folder->delete_file(RETIRED_FILE)) return false;

    DATA_FILE* players_data = folder->open_data_file(PLAYERS_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    DATA_FILE* retired_data = folder->open_data_file(RETIRED_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (players_data == nullptr || retired_data == nullptr) {
        close_data_file(&players_data);
        close_data_file(&retired_data);
        return false;
    }

    const COLLECTION_FILE players_row = players_file_row(PLAYERS_FILE, "save_players");
    bool sound = write_collection_header(*this, *players_data, players_row, players_to_save.get_count());
    for (int32_t i = 0; sound && i < players_to_save.get_count(); ++i) {
        PLAYER* player = players_to_save.get_as<PLAYER>(i);
        sound = player != nullptr && players_data->write_object(*player);
    }

    if (sound) {
        ui_services().step_progress_dialog();
        const COLLECTION_FILE retired_row = players_file_row(RETIRED_FILE, "save_players");
        sound =
            write_collection_header(*this, *retired_data, retired_row, retired_players_to_save.get_count());
        retired_places_written.reserve(static_cast<size_t>(retired_players_to_save.get_count()));
        std::vector<uint8_t> record;
        for (int32_t i = 0; sound && i < retired_players_to_save.get_count(); ++i) {
            PLAYER* player = retired_players_to_save.get_as<PLAYER>(i);
            if (player == nullptr) {
                sound = false;
                break;
            }
            RETIRED_PLACE place{player, retired_data->tell(), 0, player->retired_file_game_records};
            if (carries_stored_record(*player)) {
                record.resize(static_cast<size_t>(player->retired_file_length));
                if (retired_players_file->seek(player->retired_file_position, false) &&
                    retired_players_file->read(record.data(), player->retired_file_length) ==
                        player->retired_file_length) {
                    // The years have moved his age since the record was written, as a page-in keeps it.
                    sound = player->write_age_into_record(record, retired_file_forms) &&
                            retired_data->write(record.data(), player->retired_file_length) ==
                                player->retired_file_length;
                    place.length = player->retired_file_length;
                    place.copied = 1;
                    if (sound) retired_places_written.push_back(place);
                    continue;
                }
            }
            // One retired player's details in memory at a time: those paged in for the save go again once
            // written, his place in the old file still his.
            const bool put_away = player->has_put_away_lists() || player->lists_on_file();
            const bool paged_in = player->stats_loaded == 0 && (player->retired_file_position > 0 || put_away);
            // (He goes again once written: nothing of what he read is noted.)
            if (paged_in) page_in_retired_player(player, false);
            // What he wrote as read from the old file is what the next page-in and write give again; what he
            // wrote from memory may read back otherwise (the reader's repairs, the order of his lines).
            const bool as_read = paged_in && !put_away && player->stats_loaded != 0;
            sound = retired_data->write_object(*player);
            place.length = as_read ? retired_data->tell() - place.position : 0;
            const int32_t game_records = player->lists().game_batting_lines.get_count() +
                                         player->lists().game_pitching_lines.get_count() +
                                         player->lists().at_bats.get_count();
            place.game_records = game_records != 0 ? 1 : 0;
            // Lists put away go back to memory until the commit; the old file may hold an older form of them.
            // (One whose place lay beyond the old file's end keeps his summary in memory until the commit.)
            if (put_away)
                player->put_away_lists();
            else if (paged_in && player->stats_loaded != 0 && player->retired_file_position > 0)
                player->unload_stats();
            if (sound) retired_places_written.push_back(place);
        }
    }

    sound = finish_collection_file(players_data, sound);
    sound = finish_collection_file(retired_data, sound);
    return sound;
}

void DATABASE::finish_retired_players_save(bool saved) {
    if (saved) {
        // The kept answers of the records copied go with them to the new file; the others are of the old.
        const uint32_t old_file = retired_file_number++;
        for (const RETIRED_PLACE& place : retired_places_written) {
            PLAYER* player = place.player;
            const auto slot = static_cast<size_t>(player->id - 1);
            if (place.copied != 0 && player->id >= 1 && slot < retired_league_answers.size()) {
                RETIRED_LEAGUE_ANSWER& kept = retired_league_answers[slot];
                if (kept.file_number == old_file && kept.position == player->retired_file_position) {
                    kept.file_number = retired_file_number;
                    kept.position = place.position;
                }
            }
            player->retired_file_position = place.position;
            player->retired_file_length = place.length;
            player->retired_file_game_records = place.game_records;
            if (player->stats_loaded != 0 || player->has_put_away_lists() || player->lists_on_file() ||
                player->record_on_file())
                player->unload_stats();
        }
        // The old file is given up; the new one, written in the current forms, opens at the next page-in.
        close_data_file(&retired_players_file);
        retired_file_forms = current_stored_forms();
    }
    retired_places_written.clear();
    retired_places_written.shrink_to_fit();
}

bool DATABASE::carries_stored_record(const PLAYER& player) const {
    return player.stats_loaded == 0 && !player.has_put_away_lists() && !player.lists_on_file() &&
           player.retired_file_position > 0 &&
           player.retired_file_length > 0 && player.retired_file_game_records == 0 &&
           retired_players_file != nullptr && !retired_players_file->swap_bytes() &&
           retired_file_forms == current_stored_forms() &&
           retired_players_file->get_length() - player.retired_file_length >= player.retired_file_position;
}

bool DATABASE::save_players() {
    const bool saved = write_players_files();
    finish_retired_players_save(saved);
    clear_player_save_lists();
    return saved;
}

// --- The collection ------------------------------------------------------------

void DATABASE::free_players() {
    walk_all_players_at_day_end();
    forget_retired_league_answers();
    clear_player_save_lists();
    active_players.remove_all();
    ptrarray_delete_all<PLAYER>(players);
    no_deleted_slots = NO_DELETED_SLOTS();
}

void DATABASE::forget_player(const PLAYER* player) {
    if (player == nullptr) return;
    const auto forget_in = [player](PTRARRAY& list) {
        const void* as_person = static_cast<const PERSON*>(player);
        for (int32_t i = list.get_count() - 1; i >= 0; --i) {
            if (list.get(i) == as_person) list.remove_at(i);
        }
    };
    for (PTRARRAY* list :
         {static_cast<PTRARRAY*>(&active_players), static_cast<PTRARRAY*>(&selected_players),
          static_cast<PTRARRAY*>(&players_to_save), static_cast<PTRARRAY*>(&retired_players_to_save)}) {
        forget_in(*list);
    }
    for (int32_t i = 0; i < human_managers.get_count(); ++i) {
        if (HUMAN_MANAGER* manager = human_managers.get_as<HUMAN_MANAGER>(i))
            forget_in(manager->shortlist_players);
    }
    if (world == nullptr) return;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
        if (league == nullptr) continue;
        for (PTRARRAY* list : {&league->waiver_list, &league->free_agent_list, &league->draft.pool,
                               &league->amateur_draft.pool, &league->rule5_draft.pool}) {
            forget_in(*list);
        }
    }
}

void DATABASE::add_player(PLAYER* player) {
    if (player == nullptr) return;
    if (is_on_active_list(*player)) active_players.add(player);

    // The newest deleted slot is reused. A draft pool adds a thousand players to an old world of tens of
    // thousands: the slots the last walk found without a deleted player are passed over while no one has been
    // deleted since.
    const int32_t count = players.get_count();
    const NO_DELETED_SLOTS known = no_deleted_slots;
    const bool known_holds =
        known.deletions == person_deletions() && known.to <= count && known.from < known.to;
    int32_t slot = -1;
    for (int32_t i = count - 1; i >= 0; --i) {
        if (known_holds && i < known.to && i >= known.from) {
            i = known.from;  // the loop's step takes it to the slot before them
            continue;
        }
        const PLAYER* old = players.get_as<PLAYER>(i);
        if (old != nullptr && old->deleted != 0) {
            slot = i;
            break;
        }
    }
    // The walk found no deleted player after the slot reused, or none at all.
    int32_t clean_from = 0;
    if (slot >= 0) {
        clean_from = slot;
        PLAYER* old = players.get_as<PLAYER>(slot);
        forget_player(old);
        players.set_at(slot, player);
        delete old;  // his face goes with him
        discard_player_history(*this, slot + 1);
    } else {
        players.add(player);
        slot = players.get_count() - 1;
    }
    // The player added is in them unless he is deleted himself.
    no_deleted_slots = {player->deleted != 0 ? slot + 1 : clean_from, players.get_count(),
                        person_deletions()};
    player->id = slot + 1;
    players_added_since_day_end.push_back(player->id);
    if (player->face != nullptr) player->face->person_id = player->id;
    // As a load gives a player stored without one his expectation.
    if (player->expectation == 0 && gs_game_database == this) player->update_expectation();
}

void DATABASE::delete_player(PLAYER* player) {
    if (player == nullptr) return;
    discard_player_history(*this, player->id);
    if (player->retired != 0 && player->stats_loaded == 0) load_retired_player(player);
    mark_deleted(*player);
    forget_player(player);
}

// --- Lookups -------------------------------------------------------------------

PLAYER* DATABASE::find_player_by_historical_id(const ZIRK_STRING& historical_id) const {
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0 && player->historical_id.equals(historical_id))
            return player;
    }
    return nullptr;
}

PLAYER* DATABASE::find_player_by_name(const ZIRK_STRING& name) const {
    for (int32_t i = players.get_count() - 1; i >= 0; --i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        if (std::strcmp(player->get_full_name(false).c_str(), name.c_str()) == 0) return player;
    }
    return nullptr;
}
