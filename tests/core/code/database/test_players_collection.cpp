// Tests of the players collection: players.dat and retired.dat, paging retired players in, id gaps, adding,
// deleting, cloning and finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/player/player_versions.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder_listing.h"

namespace {

namespace fs = std::filesystem;

class PlayersCollection : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("Test.lg");
    }
    void TearDown() override {
        database->free_players();
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    // A player with that id; a retired one carries one award in his details.
    static PLAYER* make_player(int32_t id, bool retired = false) {
        auto* player = new PLAYER;
        player->id = id;
        player->height = static_cast<int16_t>(170 + id);
        player->retired = retired ? 1 : 0;
        if (retired) {
            auto* award = new PLAYER_AWARD;
            award->year = static_cast<int16_t>(1990 + id);
            player->lists_part().awards.add(award);
        }
        return player;
    }
    // The players with these ids (retired where the flag says) saved as
    // players.dat and retired.dat, then freed.
    void save_players(std::initializer_list<std::pair<int32_t, bool>> rows) {
        for (const auto& row : rows) database->players.add(make_player(row.first, row.second));
        ASSERT_TRUE(database->save_players());
        database->free_players();
    }
    std::string path(const char* name) const { return database->get_league_folder()->get_file_path(name); }
    // The saved players' retired.dat as written from memory (records the reader repairs), then as saves
    // after a load write it as read until it reads back to itself (the overall ratings the reader blends
    // settle in two reads).
    void retired_files_as_written_and_as_read(std::string (&retired_files)[2]) {
        retired_files[0] = test_support::read_file(path("retired.dat"));
        for (int pass = 0; pass < 2; ++pass) {
            database->free_players();
            close_data_file(&database->retired_players_file);
            ASSERT_TRUE(database->load_players());
            ASSERT_TRUE(database->save_players());
        }
        retired_files[1] = test_support::read_file(path("retired.dat"));
    }
    // The players loaded afresh from these files.
    void load_files(const std::string& players_file, const std::string& retired_file) {
        database->free_players();
        close_data_file(&database->retired_players_file);
        std::ofstream(path("players.dat"), std::ios::binary | std::ios::trunc) << players_file;
        std::ofstream(path("retired.dat"), std::ios::binary | std::ios::trunc) << retired_file;
        ASSERT_TRUE(database->load_players());
    }
    PLAYER* at(int32_t index) const { return database->players.get_as<PLAYER>(index); }

    std::unique_ptr<DATABASE> database;
};

TEST_F(PlayersCollection, APersonLookupOfARetiredPlayerReadsHimInAndANameLookupDoesNot) {
    save_players({{1, false}, {2, true}, {3, false}});
    ASSERT_TRUE(database->load_players());
    PLAYER* retired = at(1);
    ASSERT_EQ(retired->stats_loaded, 0);
    EXPECT_EQ(database->find_person(2, PERSON_TYPE_PLAYER), retired);
    EXPECT_EQ(retired->stats_loaded, 0);
    database->get_player_name(2);
    EXPECT_EQ(retired->stats_loaded, 0);
    EXPECT_EQ(database->get_person(2, PERSON_TYPE_PLAYER), retired);
    EXPECT_EQ(retired->stats_loaded, 1);
    EXPECT_EQ(retired->lists().awards.get_count(), 1);
    EXPECT_EQ(database->get_person(2, 3), nullptr);
}

TEST_F(PlayersCollection, RetiredPlayersStayOnDiskUntilAskedFor) {
    save_players({{1, false}, {2, true}, {3, false}});
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->players.get_count(), 3);
    EXPECT_EQ(database->active_players.get_count(), 2);
    PLAYER* retired = at(1);
    EXPECT_EQ(retired->id, 2);
    EXPECT_EQ(retired->height, 172);
    EXPECT_EQ(retired->stats_loaded, 0);
    EXPECT_EQ(retired->lists().awards.get_count(), 0);
    EXPECT_GT(retired->retired_file_position, 0);
    EXPECT_NE(database->retired_players_file, nullptr);

    ASSERT_EQ(database->get_player(2), retired);
    EXPECT_EQ(retired->stats_loaded, 1);
    ASSERT_EQ(retired->lists().awards.get_count(), 1);
    EXPECT_EQ(retired->lists().awards.get_as<PLAYER_AWARD>(0)->year, 1992);

    // Loaded once: a later call does not read again (the file is gone).
    close_data_file(&database->retired_players_file);
    fs::remove(path("retired.dat"));
    EXPECT_EQ(database->get_player(2), retired);
    EXPECT_EQ(retired->lists().awards.get_count(), 1);

    // A save writes a new retired.dat and releases his details to it.
    ASSERT_TRUE(database->save_players());
    EXPECT_EQ(retired->stats_loaded, 0);
    EXPECT_EQ(retired->lists().awards.get_count(), 0);
    EXPECT_EQ(database->players_to_save.get_count(), 0);
    EXPECT_EQ(database->retired_players_to_save.get_count(), 0);
    EXPECT_EQ(database->get_player(2), retired);
    ASSERT_EQ(retired->lists().awards.get_count(), 1);
    EXPECT_EQ(retired->lists().awards.get_as<PLAYER_AWARD>(0)->year, 1992);

    EXPECT_EQ(database->get_player(0), nullptr);
    EXPECT_EQ(database->get_player(4), nullptr);
}

// A day's end puts a retired player's lists in memory away as their stored bytes, in a world never saved and
// in one loaded, where he was paged in from retired.dat; a read takes them back and the next day's end puts
// them away again. A save writes retired.dat as it writes the same players whose lists are all in memory.
TEST_F(PlayersCollection, RetiredPlayersListsPutAwayAtTheDaysEndAndSavedAsEver) {
    const auto retired_records = [this] {
        const std::string bytes = test_support::read_file(path("retired.dat"));
        const auto first = static_cast<size_t>(at(1)->retired_file_position);
        return first > 0 && first <= bytes.size() ? bytes.substr(first) : std::string();
    };
    // The players as a world never saved holds them, or as a load of the first save leaves them.
    std::string first_save[2];  // players.dat, retired.dat
    const auto make_world = [this, &first_save](bool loaded) {
        if (!loaded) {
            for (int32_t id = 1; id <= 3; ++id) database->players.add(make_player(id, id != 1));
            return;
        }
        std::ofstream(path("players.dat"), std::ios::binary | std::ios::trunc) << first_save[0];
        std::ofstream(path("retired.dat"), std::ios::binary | std::ios::trunc) << first_save[1];
        ASSERT_TRUE(database->load_players());
        ASSERT_EQ(database->get_player(2), at(1));
        ASSERT_GT(at(1)->retired_file_position, 0);
    };

    for (const bool loaded : {false, true}) {
        // The day's end settles more of a player than his lists: the same players through it, every list
        // read back before the save.
        ASSERT_NO_FATAL_FAILURE(make_world(loaded));
        database->settle_day_end();
        for (int32_t id = 2; id <= 3; ++id) ASSERT_EQ(database->get_player(id)->stats_loaded, 1) << loaded;
        ASSERT_TRUE(database->save_players()) << loaded;
        const std::string all_in_memory = retired_records();
        ASSERT_FALSE(all_in_memory.empty());
        if (!loaded) {
            first_save[0] = test_support::read_file(path("players.dat"));
            first_save[1] = test_support::read_file(path("retired.dat"));
        }
        database->free_players();
        close_data_file(&database->retired_players_file);

        ASSERT_NO_FATAL_FAILURE(make_world(loaded));
        PLAYER* retired = at(1);
        database->settle_day_end();
        // Paged in from retired.dat and not changed, his lists go back to the file; made in memory, they
        // are put away.
        EXPECT_EQ(retired->has_put_away_lists(), !loaded) << loaded;
        EXPECT_EQ(retired->lists_on_file(), loaded) << loaded;
        EXPECT_EQ(retired->stats_loaded, 0);
        EXPECT_EQ(retired->lists().awards.get_count(), 0);
        EXPECT_FALSE(at(0)->has_put_away_lists());
        EXPECT_EQ(at(0)->stats_loaded, 1);
        ASSERT_EQ(database->get_player(2), retired);
        EXPECT_FALSE(retired->has_put_away_lists());
        EXPECT_EQ(retired->stats_loaded, 1);
        ASSERT_EQ(retired->lists().awards.get_count(), 1);
        EXPECT_EQ(retired->lists().awards.get_as<PLAYER_AWARD>(0)->year, 1992);
        database->settle_day_end();
        EXPECT_EQ(retired->has_put_away_lists(), !loaded) << loaded;
        EXPECT_EQ(retired->lists_on_file(), loaded) << loaded;

        ASSERT_TRUE(database->save_players()) << loaded;
        for (int32_t i = 1; i <= 2; ++i) {
            EXPECT_FALSE(at(i)->has_put_away_lists()) << loaded;
            EXPECT_EQ(at(i)->stats_loaded, 0) << loaded;
            EXPECT_GT(at(i)->retired_file_position, 0) << loaded;
        }
        EXPECT_EQ(retired_records(), all_in_memory) << loaded;
        ASSERT_EQ(database->get_player(2), retired);
        ASSERT_EQ(retired->lists().awards.get_count(), 1) << loaded;
        database->free_players();
        close_data_file(&database->retired_players_file);
    }
}

// A save writes a retired player whose record it read and wrote before, and whose details stayed on disk
// since, as the bytes that record holds; one whose details were read and changed it writes anew (the
// records after his moving along), and every one after a load or from a file of an older stored form,
// whose records need not read back to themselves. A load gives each back his own details.
TEST_F(PlayersCollection, ASaveWritesAnewJustTheRetiredPlayersThatChanged) {
    // Each retired player's record in retired.dat (players 2, 3 and 4 at list slots 1..3), by the places
    // the players hold in it.
    const auto records = [this] {
        const std::string bytes = test_support::read_file(path("retired.dat"));
        std::vector<std::string> held;
        for (int32_t slot = 1; slot <= 3; ++slot) {
            const auto from = static_cast<size_t>(at(slot)->retired_file_position) + 1;  // the order byte
            const size_t to =
                slot < 3 ? static_cast<size_t>(at(slot + 1)->retired_file_position) + 1 : bytes.size();
            EXPECT_TRUE(from > 1 && from <= to && to <= bytes.size()) << slot;
            held.push_back(from > 1 && from <= to && to <= bytes.size() ? bytes.substr(from, to - from) : "");
        }
        return held;
    };
    const auto reload = [this] {
        database->free_players();
        close_data_file(&database->retired_players_file);
        ASSERT_TRUE(database->load_players());
    };
    const auto award_years = [this](int32_t id) {
        std::vector<int32_t> years;
        const PLAYER* player = database->get_player(id);
        for (int32_t i = 0; player != nullptr && i < player->lists().awards.get_count(); ++i)
            years.push_back(player->lists().awards.get_as<PLAYER_AWARD>(i)->year);
        return years;
    };

    ASSERT_NO_FATAL_FAILURE(save_players({{1, false}, {2, true}, {3, true}, {4, true}}));
    ASSERT_TRUE(database->load_players());
    const std::vector<std::string> from_memory = records();
    // The players made here hold values the reader repairs: records written from memory read back
    // otherwise, and the first save after the load writes each as he reads.
    ASSERT_TRUE(database->save_players());
    const std::vector<std::string> as_read = records();
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(as_read[i], from_memory[i]) << i;

    // Player 3 wins an award; 2 and 4 are not read.
    auto* award = new PLAYER_AWARD;
    award->year = 2005;
    database->get_player(3)->lists_part().awards.add(award);
    ASSERT_TRUE(database->save_players());
    const std::vector<std::string> changed = records();
    EXPECT_EQ(changed[0], as_read[0]);
    EXPECT_NE(changed[1], as_read[1]);
    EXPECT_EQ(changed[2], as_read[2]);
    for (int32_t slot = 1; slot <= 3; ++slot) EXPECT_EQ(at(slot)->stats_loaded, 0) << slot;
    // Once more, nothing changed: the same records.
    ASSERT_TRUE(database->save_players());
    EXPECT_EQ(records(), changed);

    ASSERT_NO_FATAL_FAILURE(reload());
    EXPECT_EQ(records(), changed);
    EXPECT_EQ(award_years(2), std::vector<int32_t>{1992});
    EXPECT_EQ(award_years(3), (std::vector<int32_t>{1993, 2005}));
    EXPECT_EQ(award_years(4), std::vector<int32_t>{1994});

    // The same players in a retired.dat of the previous player version: the saves write them in the
    // current form, as the saves of the current file did.
    database->free_players();
    close_data_file(&database->retired_players_file);
    const STORED_FORMS older = stored_forms_with(RECORD_KIND_PLAYER, PLAYER_DAY_STATE_VERSION - 1);
    DATA_FILE* file =
        database->get_league_folder()->open_data_file("retired.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(write_dat_file_header(file, "retired.dat", PLAYER_DAY_STATE_VERSION - 1, 3, nullptr));
    for (int32_t id = 2; id <= 4; ++id) {
        std::unique_ptr<PLAYER> player(make_player(id, true));
        const std::string bytes = test_support::written_under(*player, older);
        ASSERT_EQ(file->write(bytes.data(), static_cast<int32_t>(bytes.size())), static_cast<int32_t>(bytes.size()));
    }
    ASSERT_TRUE(close_data_file(&file));
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->retired_file_forms.version(RECORD_KIND_PLAYER), PLAYER_DAY_STATE_VERSION - 1);
    ASSERT_TRUE(database->save_players());
    ASSERT_TRUE(database->save_players());
    EXPECT_EQ(records(), as_read);
    ASSERT_NO_FATAL_FAILURE(reload());
    for (int32_t id = 2; id <= 4; ++id) EXPECT_EQ(award_years(id), std::vector<int32_t>{1990 + id}) << id;
}

// A players.dat of the version before the 40-man place of a major-league arrival loads with the mark clear;
// the next save writes the current version, and a mark set since comes back from it.
TEST_F(PlayersCollection, AnOlderPlayersFileLoadsWithoutTheFortyManPlaceAndTheNextSaveKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(save_players({{1, false}, {2, false}}));
    const int32_t older_version = PLAYER_SECONDARY_SPOT_VERSION - 1;
    const STORED_FORMS older = stored_forms_with(RECORD_KIND_PLAYER, older_version);
    DATA_FILE* file = database->get_league_folder()->open_data_file("players.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(write_dat_file_header(file, "players.dat", older_version, 2, nullptr));
    for (int32_t id = 1; id <= 2; ++id) {
        std::unique_ptr<PLAYER> player(make_player(id));
        player->secondary_spot_needed = 1;
        const std::string bytes = test_support::written_under(*player, older);
        ASSERT_EQ(file->write(bytes.data(), static_cast<int32_t>(bytes.size())), static_cast<int32_t>(bytes.size()));
    }
    ASSERT_TRUE(close_data_file(&file));
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->players.get_count(), 2);
    for (int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(at(slot)->id, slot + 1);
        EXPECT_EQ(at(slot)->height, 171 + slot) << "the fields before the mark read as written";
        EXPECT_EQ(at(slot)->secondary_spot_needed, 0) << slot;
    }
    at(1)->secondary_spot_needed = 1;
    ASSERT_TRUE(database->save_players());
    database->free_players();
    close_data_file(&database->retired_players_file);
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->players.get_count(), 2);
    EXPECT_EQ(at(0)->secondary_spot_needed, 0);
    EXPECT_EQ(at(1)->secondary_spot_needed, 1);
}

// The years move a retired player's age in memory (the new year's coach pass) while his details stay on disk:
// a page-in keeps that age over the one his record holds, a save writes it whether it pages him in or copies
// his record as it lies, and a load and a page-in give it back, year after year.
TEST_F(PlayersCollection, ARetiredPlayersAgeMovesWithTheYearsThroughPageInsSavesAndLoads) {
    const auto reload = [this] {
        database->free_players();
        close_data_file(&database->retired_players_file);
        ASSERT_TRUE(database->load_players());
    };
    ASSERT_NO_FATAL_FAILURE(save_players({{1, false}, {2, true}, {3, true}}));
    ASSERT_TRUE(database->load_players());
    const int16_t retirement_age = at(2)->age;
    // The first save after a load writes each as he reads; the next may copy a record that stayed on disk.
    ASSERT_TRUE(database->save_players());
    for (int16_t year = 1; year <= 2; ++year) {
        const auto age = static_cast<int16_t>(retirement_age + year);
        for (int32_t slot = 1; slot <= 2; ++slot) at(slot)->age = age;
        // Player 2 is read (an award search, a page); player 3 stays on disk.
        ASSERT_EQ(database->get_player(2), at(1));
        ASSERT_EQ(at(1)->stats_loaded, 1);
        EXPECT_EQ(at(1)->age, age) << "paged in, year " << year;
        ASSERT_TRUE(database->carries_stored_record(*at(2))) << year;
        ASSERT_TRUE(database->save_players());
        for (int32_t slot = 1; slot <= 2; ++slot) EXPECT_EQ(at(slot)->age, age) << "saved, year " << year;

        ASSERT_NO_FATAL_FAILURE(reload());
        for (int32_t slot = 1; slot <= 2; ++slot) {
            EXPECT_EQ(at(slot)->age, age) << "loaded, year " << year << ", player " << at(slot)->id;
            EXPECT_EQ(at(slot)->stats_loaded, 0);
        }
        ASSERT_TRUE(database->save_players());
    }
    // The copied records hold the rest of his career as it was.
    for (int32_t id = 2; id <= 3; ++id) {
        const PLAYER* player = database->get_player(id);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->age, retirement_age + 2) << id;
        ASSERT_EQ(player->lists().awards.get_count(), 1) << id;
        EXPECT_EQ(player->lists().awards.get_as<PLAYER_AWARD>(0)->year, 1990 + id);
        EXPECT_EQ(player->height, 170 + id);
    }
}

// A page-in asked for while a retired player's lists are in memory (a coach made of him, a copy of him)
// keeps them: what changed since his record was written (an award) is not read over from the file.
TEST_F(PlayersCollection, APageInOfARetiredPlayerWhoseListsAreInMemoryKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(save_players({{1, false}, {2, true}}));
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->get_player(2), at(1));
    ASSERT_EQ(at(1)->stats_loaded, 1);
    auto* award = new PLAYER_AWARD;
    award->year = 2001;
    at(1)->lists_part().awards.add(award);
    database->load_retired_player(at(1));
    ASSERT_EQ(at(1)->lists().awards.get_count(), 2);
    EXPECT_EQ(at(1)->lists().awards.get_as<PLAYER_AWARD>(1)->year, 2001);
    // The save writes the award, and a load and a page-in read it back.
    ASSERT_TRUE(database->save_players());
    database->free_players();
    close_data_file(&database->retired_players_file);
    ASSERT_TRUE(database->load_players());
    const PLAYER* player = database->get_player(2);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->lists().awards.get_count(), 2);
}

// What a query sums of a retired player, and the live part a routine made of him, are his for the day: a
// day's end lets go of his totals and his live part, as a load leaves him without either, and of a club
// part asked for that holds nothing, and keeps an active player's. Read before anything is summed they are a
// fresh player's, a reference taken then shows the next sum, and summed again once his lists are taken back
// they come out as before.
TEST_F(PlayersCollection, DaysEndLetsGoOfTheRetiredPlayersTotalsAndLivePartsAlone) {
    for (int32_t id = 1; id <= 2; ++id) {
        PLAYER* player = make_player(id, id == 2);
        auto* line = new BASIC_BATTING_STATS;
        line->year = 1990;
        line->league_id = 1;
        line->level_id = 1;
        line->ab = 500;
        line->h = static_cast<int16_t>(140 + id);
        line->hr = static_cast<uint8_t>(20 + id);
        player->lists_part().season_batting_lines.add(line);
        database->players.add(player);
    }
    PLAYER* active = at(0);
    PLAYER* retired = at(1);
    for (PLAYER* player : {active, retired}) {
        EXPECT_FALSE(player->has_stats_totals()) << player->id;
        player->sum_career_batting_stats(0, 1, 0, 0, 0);
        ASSERT_TRUE(player->has_stats_totals()) << player->id;
        // A routine of the day worked him out, and a page asked for his club part.
        player->live_part().ai_value = 70 + player->id;
        EXPECT_EQ(player->club().strategy_stealing, 0);
    }
    EXPECT_EQ(retired->batting_stats().h, 142);

    database->settle_day_end();
    ASSERT_TRUE(active->has_stats_totals());
    EXPECT_EQ(active->batting_stats().h, 141);
    ASSERT_NE(active->find_live_part(), nullptr);
    EXPECT_EQ(active->live().ai_value, 71);
    EXPECT_FALSE(retired->has_stats_totals());
    EXPECT_EQ(retired->find_live_part(), nullptr);
    EXPECT_EQ(retired->live().ai_value, 0);
    EXPECT_NE(active->find_club_part(), nullptr);
    EXPECT_EQ(retired->find_club_part(), nullptr);
    ASSERT_TRUE(retired->has_put_away_lists());

    const PLAYER& read_only = *retired;
    const BATTING_STATS& seen = read_only.batting_stats();
    EXPECT_EQ(seen.h, 0);
    EXPECT_EQ(seen.ab, 0);
    ASSERT_EQ(database->get_player(2), retired);
    retired->sum_career_batting_stats(0, 1, 0, 0, 0);
    EXPECT_EQ(seen.h, 142);
    EXPECT_EQ(seen.hr, 22);
    EXPECT_EQ(seen.ab, 500);
}

// A retired player whose details are on disk or put away holds no statistics lists in memory: read, he shows
// empty lists without making any; paged in he has them all back; the day's end, a save and a load let them
// go again, and lists made for him that stay empty go at the day's end. An active player keeps his, empty or
// not. What is written is what he held.
TEST_F(PlayersCollection, ARetiredPlayerHoldsNoListsWhileHisDetailsAreAway) {
    save_players({{1, false}, {2, true}});
    ASSERT_TRUE(database->load_players());
    PLAYER* active = at(0);
    PLAYER* retired = at(1);
    const PLAYER& read_only = *retired;
    const auto award_years_held = [&] {
        std::vector<int32_t> years;
        for (int32_t i = 0; i < read_only.lists().awards.get_count(); ++i)
            years.push_back(read_only.lists().awards.get_as<PLAYER_AWARD>(i)->year);
        return years;
    };
    // Loaded: his summary only.
    EXPECT_EQ(retired->find_lists_part(), nullptr);
    EXPECT_TRUE(award_years_held().empty());
    EXPECT_EQ(retired->find_lists_part(), nullptr);

    // Paged in, then put away at the day's end, then taken back.
    ASSERT_EQ(database->get_player(2), retired);
    ASSERT_NE(retired->find_lists_part(), nullptr);
    EXPECT_EQ(award_years_held(), std::vector<int32_t>{1992});
    auto* line = new BASIC_BATTING_STATS;
    line->year = 1992;
    line->ab = 321;
    retired->lists_part().season_batting_lines.add(line);
    database->settle_day_end();
    EXPECT_TRUE(retired->has_put_away_lists());
    EXPECT_EQ(retired->find_lists_part(), nullptr);
    EXPECT_TRUE(award_years_held().empty());
    ASSERT_EQ(database->get_player(2), retired);
    EXPECT_EQ(award_years_held(), std::vector<int32_t>{1992});
    ASSERT_EQ(read_only.lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(read_only.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->ab, 321);

    // A save writes him and lets his lists go; a load reads his summary alone.
    ASSERT_TRUE(database->save_players());
    EXPECT_EQ(retired->find_lists_part(), nullptr);
    ASSERT_TRUE(database->load_players());
    active = at(0);
    retired = at(1);
    EXPECT_EQ(retired->find_lists_part(), nullptr);
    ASSERT_EQ(database->get_player(2), retired);
    ASSERT_EQ(retired->lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(retired->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->ab, 321);
    EXPECT_EQ(retired->lists().awards.get_count(), 1);
    database->settle_day_end();
    ASSERT_TRUE(database->save_players());

    // Lists asked for to be changed and left empty: the retired player's go at the day's end, the active
    // player's stay.
    for (PLAYER* player : {active, retired})
        EXPECT_EQ(player->lists_part().events.get_count(), 0) << player->id;
    database->settle_day_end();
    EXPECT_NE(active->find_lists_part(), nullptr);
    EXPECT_EQ(retired->find_lists_part(), nullptr);
    ASSERT_EQ(database->get_player(2), retired);
    EXPECT_EQ(retired->lists().season_batting_lines.get_count(), 1);
}

// A retired player paged in from retired.dat whose lists a day did not change lets go of them at its end
// without keeping their bytes: the next page-in reads his lists alone from his record there, keeping what
// changed in the rest of him. One whose lists changed puts them away. A save writes each as he stands.
TEST_F(PlayersCollection, ARetiredPlayerPagedInAndUnchangedLetsGoOfHisListsToTheFile) {
    save_players({{1, false}, {2, true}, {3, true}});
    ASSERT_TRUE(database->load_players());
    PLAYER* unchanged = at(1);
    PLAYER* awarded = at(2);
    const auto award_years = [](const PLAYER& player) {
        std::vector<int32_t> years;
        for (int32_t i = 0; i < player.lists().awards.get_count(); ++i)
            years.push_back(player.lists().awards.get_as<PLAYER_AWARD>(i)->year);
        return years;
    };
    const auto give_award = [](PLAYER& player, int16_t year) {
        auto* award = new PLAYER_AWARD;
        award->year = year;
        player.lists_part().awards.add(award);
    };

    // Paged in on the same day; one is inducted (his record's rest changes), the other given an award.
    ASSERT_EQ(database->get_player(2), unchanged);
    ASSERT_EQ(database->get_player(3), awarded);
    unchanged->hall_of_fame = 1;
    give_award(*awarded, 2050);
    database->settle_day_end();
    EXPECT_TRUE(unchanged->lists_on_file());
    EXPECT_FALSE(unchanged->has_put_away_lists());
    EXPECT_EQ(unchanged->find_lists_part(), nullptr);
    EXPECT_EQ(unchanged->stats_loaded, 0);
    EXPECT_TRUE(award_years(*unchanged).empty());
    EXPECT_TRUE(awarded->has_put_away_lists());
    EXPECT_FALSE(awarded->lists_on_file());

    // Written without a page-in first (a copy of his record), his record carries his lists.
    gs_game_database = database.get();
    PLAYER copy;
    ASSERT_TRUE(test_support::read_all(copy, test_support::written(*unchanged)));
    EXPECT_EQ(award_years(copy), std::vector<int32_t>{1992});
    EXPECT_EQ(copy.hall_of_fame, 1);

    // Back from the file: his lists, and the rest of him as memory holds it.
    database->settle_day_end();
    ASSERT_TRUE(unchanged->lists_on_file());
    ASSERT_EQ(database->get_player(2), unchanged);
    EXPECT_EQ(unchanged->stats_loaded, 1);
    EXPECT_FALSE(unchanged->lists_on_file());
    EXPECT_EQ(award_years(*unchanged), std::vector<int32_t>{1992});
    EXPECT_EQ(unchanged->hall_of_fame, 1);
    EXPECT_EQ(unchanged->height, 172);
    database->settle_day_end();
    EXPECT_TRUE(unchanged->lists_on_file());

    // Saved with his lists on the file and the other's put away: both read back as they stood.
    ASSERT_TRUE(database->save_players());
    for (PLAYER* player : {unchanged, awarded}) {
        EXPECT_FALSE(player->lists_on_file()) << player->id;
        EXPECT_FALSE(player->has_put_away_lists()) << player->id;
        EXPECT_EQ(player->stats_loaded, 0) << player->id;
    }
    ASSERT_TRUE(database->load_players());
    unchanged = at(1);
    awarded = at(2);
    EXPECT_EQ(unchanged->hall_of_fame, 1);
    ASSERT_EQ(database->get_player(2), unchanged);
    EXPECT_EQ(award_years(*unchanged), std::vector<int32_t>{1992});
    ASSERT_EQ(database->get_player(3), awarded);
    EXPECT_EQ(award_years(*awarded), (std::vector<int32_t>{1993, 2050}));

    // An award given after his lists came back from the file is kept by the day's end and the save.
    database->settle_day_end();
    ASSERT_TRUE(unchanged->lists_on_file());
    ASSERT_EQ(database->get_player(2), unchanged);
    give_award(*unchanged, 2051);
    database->settle_day_end();
    EXPECT_TRUE(unchanged->has_put_away_lists());
    EXPECT_FALSE(unchanged->lists_on_file());
    ASSERT_TRUE(database->save_players());
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->get_player(2), at(1));
    EXPECT_EQ(award_years(*at(1)), (std::vector<int32_t>{1992, 2051}));
    EXPECT_EQ(at(1)->hall_of_fame, 1);
}

// A retired player paged in whole for a question and let go of with nothing of him changed is again one
// never paged in: the next save copies his record, and the file it writes is the one a save of him from
// memory writes. One whose record the reader repaired, or whose rest or lists changed, is written from memory
// with what changed.
TEST_F(PlayersCollection, ARetiredPlayerPagedInAndLetGoAsHisRecordHoldsHimIsCopiedByTheNextSave) {
    save_players({{1, false}, {2, true}, {3, true}, {4, true}});
    const std::string players_file = test_support::read_file(path("players.dat"));
    std::string retired_files[2];
    ASSERT_NO_FATAL_FAILURE(retired_files_as_written_and_as_read(retired_files));
    ASSERT_NE(retired_files[1], retired_files[0]);
    const auto load = [this, &players_file](const std::string& retired_file) {
        load_files(players_file, retired_file);
    };

    enum CHANGE { NONE, INDUCTED, AWARDED };
    struct CASE {
        const char* name;
        int file;  // retired_files
        CHANGE change;
        bool copied;
    };
    for (const CASE& row : {CASE{"as read", 1, NONE, true}, CASE{"repaired on read", 0, NONE, false},
                            CASE{"inducted", 1, INDUCTED, false}, CASE{"awarded", 1, AWARDED, false}}) {
        SCOPED_TRACE(row.name);
        // The file a save writes with him in memory, paged in and changed so.
        const auto page_in = [this, &row] {
            PLAYER* player = database->get_player(3);
            ASSERT_NE(player, nullptr);
            ASSERT_EQ(player->stats_loaded, 1);
            if (row.change == INDUCTED) player->hall_of_fame = 1;
            if (row.change == AWARDED) {
                auto* award = new PLAYER_AWARD;
                award->year = 2050;
                player->lists_part().awards.add(award);
            }
        };
        ASSERT_NO_FATAL_FAILURE(load(retired_files[row.file]));
        ASSERT_NO_FATAL_FAILURE(page_in());
        ASSERT_TRUE(database->save_players());
        const std::string from_memory = test_support::read_file(path("retired.dat"));

        // Paged in so, let go of at the day's end, then saved.
        ASSERT_NO_FATAL_FAILURE(load(retired_files[row.file]));
        ASSERT_NO_FATAL_FAILURE(page_in());
        database->settle_day_end();
        PLAYER* player = at(2);
        EXPECT_EQ(player->stats_loaded, 0);
        EXPECT_EQ(player->find_lists_part(), nullptr);
        EXPECT_EQ(player->has_put_away_lists(), row.change == AWARDED);
        EXPECT_EQ(player->lists_on_file(), !row.copied && row.change != AWARDED);
        EXPECT_EQ(player->record_on_file(), row.copied);
        EXPECT_EQ(player->retired_file_length > 0, row.copied);
        EXPECT_EQ(database->carries_stored_record(*player), row.copied);
        // Paged in again the next day and let go of again at its end.
        ASSERT_EQ(database->get_player(3), player);
        EXPECT_EQ(player->stats_loaded, 1);
        database->settle_day_end();
        EXPECT_EQ(player->stats_loaded, 0);
        EXPECT_EQ(player->record_on_file(), row.copied);
        EXPECT_EQ(database->carries_stored_record(*player), row.copied);
        ASSERT_TRUE(database->save_players());
        // The records byte for byte (the header holds the clock at writing, which may have moved on).
        const std::string copied = test_support::read_file(path("retired.dat"));
        ASSERT_EQ(copied.size(), from_memory.size());
        EXPECT_EQ(copied.substr(1 + DAT_FILE_HEADER_SIZE), from_memory.substr(1 + DAT_FILE_HEADER_SIZE));
        // Let go of as the save lets go of those it pages in.
        EXPECT_FALSE(player->record_on_file());

        // What changed is his, read back.
        ASSERT_NO_FATAL_FAILURE(load(from_memory));
        player = database->get_player(3);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->hall_of_fame, row.change == INDUCTED ? 1 : 0);
        EXPECT_EQ(player->lists().awards.get_count(), row.change == AWARDED ? 2 : 1);
    }
    // The copy is not the file unchanged: an unchanged player's record after one paged in and changed moves.
    ASSERT_NO_FATAL_FAILURE(load(retired_files[1]));
    database->get_player(2)->hall_of_fame = 1;
    ASSERT_EQ(database->get_player(3)->stats_loaded, 1);
    database->settle_day_end();
    ASSERT_TRUE(database->carries_stored_record(*at(2)));
    ASSERT_TRUE(database->save_players());
    ASSERT_NO_FATAL_FAILURE(load(test_support::read_file(path("retired.dat"))));
    EXPECT_EQ(database->get_player(2)->hall_of_fame, 1);
    EXPECT_EQ(database->get_player(3)->lists().awards.get_count(), 1);
    EXPECT_EQ(database->get_player(4)->lists().awards.get_count(), 1);
}

// A retired player's record read aside answers a question of his lists when it holds them as they are (let go
// of as the file holds them, or a record the next save copies): the lists read are those a page-in gives, and
// he is left as he was. Lists in memory, put away with a change, or of a record no page-in has proved, are not
// read aside.
TEST_F(PlayersCollection, ARetiredPlayersRecordReadAsideHoldsHisListsAndLeavesHimAsHeWas) {
    save_players({{1, false}, {2, true}, {3, true}});
    const std::string players_file = test_support::read_file(path("players.dat"));
    std::string retired_files[2];
    ASSERT_NO_FATAL_FAILURE(retired_files_as_written_and_as_read(retired_files));
    const auto load = [this, &players_file](const std::string& retired_file) {
        load_files(players_file, retired_file);
    };
    const auto award_years = [](PLAYER& player) {
        std::vector<int32_t> years;
        for (int32_t i = 0; i < player.lists().awards.get_count(); ++i)
            years.push_back(player.lists().awards.get_as<PLAYER_AWARD>(i)->year);
        return years;
    };
    enum STATE { LOADED, PAGED_IN, RECORD_ON_FILE, COPIED, LISTS_ON_FILE, INDUCTED, AWARDED };
    struct CASE {
        const char* name;
        int file;
        STATE state;
        bool aside;
    };
    for (const CASE& row : {CASE{"never paged in since the load", 1, LOADED, false},
                            CASE{"paged in", 1, PAGED_IN, false},
                            CASE{"let go of as his record holds him", 1, RECORD_ON_FILE, true},
                            CASE{"copied by the save after", 1, COPIED, true},
                            CASE{"let go of as the file holds his lists", 0, LISTS_ON_FILE, true},
                            CASE{"inducted, his lists as the file holds them", 1, INDUCTED, true},
                            CASE{"given an award since", 1, AWARDED, false}}) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(load(retired_files[row.file]));
        if (row.state != LOADED) {
            PLAYER* paged = database->get_player(3);
            ASSERT_NE(paged, nullptr);
            if (row.state == INDUCTED) paged->hall_of_fame = 1;
            if (row.state == AWARDED) {
                auto* award = new PLAYER_AWARD;
                award->year = 2050;
                paged->lists_part().awards.add(award);
            }
            if (row.state != PAGED_IN) database->settle_day_end();
            if (row.state == COPIED) ASSERT_TRUE(database->save_players());
        }
        PLAYER& player = *at(2);
        const auto state = [&player] {
            return std::vector<int64_t>{player.stats_loaded,          player.lists_on_file(),
                                        player.record_on_file(),      player.has_put_away_lists(),
                                        player.retired_file_position, player.retired_file_length,
                                        player.find_lists_part() != nullptr, player.hall_of_fame};
        };
        const std::vector<int64_t> before = state();
        PLAYER read;
        const bool aside = database->read_retired_record_aside(player, read);
        EXPECT_EQ(aside, row.aside);
        EXPECT_EQ(state(), before);
        if (!aside || !row.aside) continue;
        ASSERT_EQ(database->get_player(3), &player);
        EXPECT_EQ(award_years(read), award_years(player));
        EXPECT_EQ(award_years(read), std::vector<int32_t>{1993});
    }
}

// Whether a retired player has statistics in a league, asked of his record read aside, is the answer a
// page-in gives; it is kept while his record on file stays the same (a save copying it takes it on to the
// new file: the question reads nothing the second time, even with the file gone) and asked of his record
// again once he is paged in and written anew, or after a load of another file holding him at that place.
TEST_F(PlayersCollection, ARetiredPlayersKeptLeagueAnswerIsThePageInsAndFollowsHisRecord) {
    database->players.add(make_player(1));
    PLAYER* made = make_player(2, true);
    auto* line = new BASIC_BATTING_STATS;
    line->league_id = 7;
    line->year = 1990;
    made->lists_part().season_batting_lines.add(line);
    database->players.add(made);
    ASSERT_TRUE(database->save_players());
    database->free_players();
    std::string retired_files[2];
    ASSERT_NO_FATAL_FAILURE(retired_files_as_written_and_as_read(retired_files));
    const std::string players_file = test_support::read_file(path("players.dat"));
    std::string with_league_8;  // his record with a line in league 8, at the same place
    const auto ask = [this](int32_t league_id) {
        bool played = false;
        const bool answered = database->retired_record_has_stats_in_league(*at(1), league_id, played);
        return answered ? (played ? 1 : 0) : -1;
    };
    // Paged in for the question and let go of at the day's end, as the search's walk did.
    const auto paged_in_answer = [this](int32_t league_id) {
        const bool played = database->get_player(2)->has_stats_in_league(league_id);
        database->settle_day_end();
        return played ? 1 : 0;
    };
    const auto without_the_file = [this] {
        close_data_file(&database->retired_players_file);
        fs::remove(path("retired.dat"));
    };
    enum STEP { LOADED, LET_GO, ASKED_AGAIN_NO_FILE, COPIED_NO_FILE, NEW_LINE_SAVED, RELOADED };
    struct CASE {
        const char* name;
        STEP step;
        int league_7, league_8;  // -1: the record cannot answer
    };
    for (const CASE& row : {CASE{"never paged in since the load", LOADED, -1, -1},
                            CASE{"let go of as his record holds him", LET_GO, 1, 0},
                            CASE{"asked again, the file gone", ASKED_AGAIN_NO_FILE, 1, -1},
                            CASE{"copied by a save, the file gone", COPIED_NO_FILE, 1, -1},
                            CASE{"a line in league 8 since, saved", NEW_LINE_SAVED, 1, 1},
                            CASE{"another file loaded, his record at that place", RELOADED, 1, 1}}) {
        SCOPED_TRACE(row.name);
        load_files(players_file, retired_files[1]);
        if (row.step != LOADED) paged_in_answer(7);
        // One league's answer is kept: the last asked.
        if (row.step == RELOADED) ASSERT_EQ(ask(8), 0);
        if (row.step == ASKED_AGAIN_NO_FILE || row.step == COPIED_NO_FILE) ASSERT_EQ(ask(7), 1);
        if (row.step == ASKED_AGAIN_NO_FILE) without_the_file();
        if (row.step == COPIED_NO_FILE) {
            ASSERT_TRUE(database->carries_stored_record(*at(1)));
            ASSERT_TRUE(database->save_players());
        }
        if (row.step == RELOADED) {
            ASSERT_FALSE(with_league_8.empty());
            ASSERT_NO_FATAL_FAILURE(load_files(players_file, with_league_8));
            paged_in_answer(7);
        }
        if (row.step == COPIED_NO_FILE) without_the_file();
        if (row.step == NEW_LINE_SAVED) {
            ASSERT_EQ(ask(8), 0);
            auto* added = new BASIC_BATTING_STATS;
            added->league_id = 8;
            added->year = 1991;
            database->get_player(2)->lists_part().season_batting_lines.add(added);
            database->settle_day_end();
            ASSERT_TRUE(database->save_players());
            // Proved by a page-in, so that his record answers again.
            paged_in_answer(7);
            with_league_8 = test_support::read_file(path("retired.dat"));
        }
        // League 8 first: the answer kept before the step, if any, is of league 8 or 7.
        EXPECT_EQ(ask(8), row.league_8);
        EXPECT_EQ(ask(7), row.league_7);
        if (row.step == ASKED_AGAIN_NO_FILE || row.step == COPIED_NO_FILE) continue;
        // The walk it stands for: his lists paged in.
        if (row.league_7 >= 0) EXPECT_EQ(paged_in_answer(7), row.league_7);
        if (row.league_8 >= 0) EXPECT_EQ(paged_in_answer(8), row.league_8);
    }
}

// The roster routines read was_on_active and was_on_secondary as the picture before their run, and no save
// keeps them: each day's end takes them from the rosters as the load does, whatever a routine left in them.
TEST_F(PlayersCollection, DaysEndTakesThePlayersPictureOfTheRostersFromTheRosters) {
    auto* parent = new TEAM;
    parent->team_id = 1;
    auto* affiliate = new TEAM;
    affiliate->team_id = 2;
    affiliate->parent_team_id = 1;
    auto* other = new TEAM;
    other->team_id = 3;
    database->teams.add(parent);
    database->teams.add(affiliate);
    database->teams.add(other);
    struct CASE {
        const char* who;
        int32_t team_id;
        bool parent_active, parent_secondary, affiliate_active, other_active;
        uint8_t left_active, left_secondary;  // what earlier routines left
        uint8_t want_active, want_secondary;
    };
    const CASE cases[] = {
        {"active, never marked", 1, true, true, false, false, 0, 0, 1, 1},
        {"sent off the active roster since", 1, false, true, false, false, 1, 1, 0, 1},
        {"on the affiliate's active roster", 2, false, true, true, false, 1, 0, 0, 1},
        {"on the affiliate alone, marked", 2, false, false, true, false, 1, 1, 0, 0},
        {"free agent, marked by his old team", 0, false, false, false, false, 1, 1, 0, 0},
        {"on another club's active roster alone", 1, false, false, false, true, 1, 0, 0, 0},
        {"on his club's and another club's active rosters", 1, true, false, false, true, 0, 0, 1, 0},
        {"on the affiliate's and another club's active rosters", 2, false, false, true, true, 1, 0, 0, 0},
    };
    int32_t slot = 0;
    for (const CASE& c : cases) {
        PLAYER* player = make_player(static_cast<int32_t>(database->players.get_count()) + 1);
        player->team_id = c.team_id;
        player->free_agent = c.team_id == 0 ? 1 : 0;
        player->was_on_active = c.left_active;
        player->was_on_secondary = c.left_secondary;
        if (c.parent_active) parent->active_roster[slot] = player->id;
        if (c.parent_secondary) parent->secondary_roster[slot] = player->id;
        if (c.affiliate_active) affiliate->active_roster[slot] = player->id;
        if (c.other_active) other->active_roster[slot] = player->id;
        ++slot;
        database->players.add(player);
    }

    // Two days' ends, the lists emptied between them: the second takes every picture from the lists as
    // they are then, nothing of the first left over.
    for (const bool emptied : {false, true}) {
        if (emptied) {
            for (TEAM* team : {parent, affiliate, other}) {
                std::fill(std::begin(team->active_roster), std::end(team->active_roster), 0);
                std::fill(std::begin(team->secondary_roster), std::end(team->secondary_roster), 0);
            }
        }
        database->settle_day_end();
        for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
            const CASE& c = cases[i];
            EXPECT_EQ(at(i)->was_on_active, emptied ? 0 : c.want_active) << c.who << emptied;
            EXPECT_EQ(at(i)->was_on_secondary, emptied ? 0 : c.want_secondary) << c.who << emptied;
        }
    }
}

// After its first run a day's end works on what the day could have changed, not on every player: the players
// who retired or were deleted today leave the active list and are settled, a player added in a deleted
// player's slot takes his place in id order, a retired player read back or given a part today lets go of
// it, and the roster pictures are taken from the rosters, as the first run (every player) takes them all.
TEST_F(PlayersCollection, LaterDaysEndsSettleWhatTheDayChanged) {
    auto* club = new TEAM;
    club->team_id = 1;
    database->teams.add(club);
    for (int32_t id = 1; id <= 7; ++id) {
        PLAYER* player = make_player(id, id == 6);
        player->team_id = id == 6 ? 0 : 1;
        database->players.add(player);
    }
    club->active_roster[0] = 1;
    club->secondary_roster[0] = 2;
    club->active_roster[1] = 3;
    database->settle_day_end();
    ASSERT_EQ(database->active_players.get_count(), 6);
    ASSERT_TRUE(at(5)->has_put_away_lists());

    // The day: player 3 retires (his lists in memory, his live part made; the retirement takes him off the
    // active list and his club's lists), player 4 is deleted, a new player takes the highest deleted slot
    // (4's), retired player 6 is read back and given a live part, and player 1 leaves the active roster.
    PLAYER* retiring = at(2);
    retiring->lists_part().awards.add(new PLAYER_AWARD);
    retiring->live_part().ai_value = 5;
    retiring->retired = 1;
    retiring->team_id = 0;
    club->active_roster[1] = 0;
    for (int32_t i = database->active_players.get_count() - 1; i >= 0; --i)
        if (database->active_players.get(i) == static_cast<PERSON*>(retiring)) database->active_players.remove_at(i);
    database->delete_player(at(3));
    PLAYER* newcomer = make_player(0);
    newcomer->team_id = 1;
    club->secondary_roster[1] = 0;
    database->add_player(newcomer);
    ASSERT_EQ(newcomer->id, 4);
    club->secondary_roster[1] = 4;
    PLAYER* read_back = database->get_player(6);
    ASSERT_EQ(read_back->lists().awards.get_count(), 1);
    read_back->live_part().ai_value = 9;
    club->active_roster[0] = 0;
    database->settle_day_end();

    std::vector<int32_t> active_ids;
    for (int32_t i = 0; i < database->active_players.get_count(); ++i)
        active_ids.push_back(database->active_players.get_as<PLAYER>(i)->id);
    EXPECT_EQ(active_ids, (std::vector<int32_t>{1, 2, 4, 5, 7}));
    for (PLAYER* retired : {retiring, read_back}) {
        EXPECT_TRUE(retired->has_put_away_lists()) << retired->id;
        EXPECT_EQ(retired->stats_loaded, 0) << retired->id;
        EXPECT_EQ(retired->find_live_part(), nullptr) << retired->id;
        EXPECT_FALSE(retired->has_stats_totals()) << retired->id;
    }
    EXPECT_EQ(at(0)->was_on_active, 0);
    EXPECT_EQ(at(1)->was_on_secondary, 1);
    EXPECT_EQ(retiring->was_on_active, 0);
    EXPECT_EQ(newcomer->was_on_secondary, 1);

    // A retired player who holds nothing is left as he is by the next day's end; one summed today is settled.
    const PLAYER& summed = *database->get_player(3);
    (void)summed.batting_stats();
    database->settle_day_end();
    EXPECT_FALSE(retiring->has_stats_totals());
    EXPECT_TRUE(retiring->has_put_away_lists());
    EXPECT_TRUE(read_back->has_put_away_lists());
}

TEST_F(PlayersCollection, RetiredPlayerWithoutPositionKeepsHisSummary) {
    PLAYER* player = make_player(1, true);
    player->stats_loaded = 0;
    player->retired_file_position = 0;
    database->players.add(player);
    EXPECT_EQ(database->get_player(1), player);
    EXPECT_EQ(player->stats_loaded, 0);
}

TEST_F(PlayersCollection, IdGapsAreFilledWithPlaceholders) {
    save_players({{1, false}, {5, false}, {2, false}});
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->players.get_count(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(at(i)->id, i + 1);
    EXPECT_EQ(at(4)->height, 175);
    EXPECT_EQ(at(2)->height, 0);  // a default player
    EXPECT_EQ(database->active_players.get_count(), 3);
    for (int32_t i = 0; i < database->active_players.get_count(); ++i) {
        const PLAYER* active = database->active_players.get_as<PLAYER>(i);
        EXPECT_NE(active, at(2));
        EXPECT_NE(active, at(3));
    }
}

// A player id of 0 (a block of zeros), one given twice (in either file), or
// one far beyond what the files hold fails the load: get_player(id) would
// answer another man.
TEST_F(PlayersCollection, DamagedIdsFailTheLoad) {
    save_players({{1, false}, {0, false}, {2, true}});
    EXPECT_FALSE(database->load_players()) << "id 0";
    database->free_players();
    save_players({{1, false}, {2, false}, {2, true}});
    EXPECT_FALSE(database->load_players()) << "the same id in both files";
    database->free_players();
    save_players({{1, false}, {7, false}, {2, true}});
    EXPECT_FALSE(database->load_players()) << "an id beyond twice the players held";
    database->free_players();
    save_players({{1, false}, {6, false}, {2, true}});
    EXPECT_TRUE(database->load_players()) << "a gap";
}

TEST_F(PlayersCollection, OldLayoutReadsACountWithoutHeader) {
    database->format_version = 4;
    DATA_FILE* file =
        database->get_league_folder()->open_data_file("players.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    file->write_int(2);
    for (int32_t id : {1, 2}) {
        std::unique_ptr<PLAYER> player(make_player(id));
        ASSERT_TRUE(file->write_object(*player));
    }
    ASSERT_TRUE(close_data_file(&file));
    ASSERT_TRUE(database->load_players());
    ASSERT_EQ(database->players.get_count(), 2);
    EXPECT_EQ(at(1)->height, 172);
}

TEST_F(PlayersCollection, BrokenFilesFailTheLoad) {
    struct CASE {
        const char* what;
        const char* file;
        int32_t cut;  // bytes cut off the end; -1: the file emptied
    };
    const CASE cases[] = {
        {"empty players.dat", "players.dat", -1},
        {"players.dat cut short", "players.dat", 5},
        {"retired.dat cut short", "retired.dat", 5},
        {"empty retired.dat", "retired.dat", -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        save_players({{1, false}, {2, false}, {3, true}});
        const std::string bytes = test_support::read_file(path(c.file));
        test_support::write_file(path(c.file), c.cut < 0 ? "" : bytes.substr(0, bytes.size() - c.cut));
        EXPECT_FALSE(database->load_players());
        database->free_players();
        close_data_file(&database->retired_players_file);
    }
}

TEST_F(PlayersCollection, EmptyPlayersFileIsLogged) {
    test_support::write_file(path("players.dat"), "");
    set_trace_mode(true);
    open_log_streams();
    EXPECT_FALSE(database->load_players());
    close_log_streams();
    set_trace_mode(false);
    EXPECT_NE(log_text().find("load_players: Could not load file. It exists but does not contain any data"),
              std::string::npos);
}

TEST_F(PlayersCollection, AddReusesTheHighestDeletedSlot) {
    for (int32_t id = 1; id <= 10; ++id) {
        PLAYER* player = make_player(id);
        player->deleted = id == 4 || id == 9 ? 1 : 0;
        if (id == 9) player->face = new PERSON_FACE(9, 0);
        database->players.add(player);
    }
    const FOLDER* history = database->get_folder(LEAGUE_FOLDER_TXT_PLAYERS);
    ASSERT_NE(history, nullptr);
    const std::string history_file = history->get_file_path("player_9_history.txt");
    ASSERT_TRUE(test_support::write_file(history_file, "old lines\n"));

    struct CASE {
        bool retired;
        int32_t expected_id;
        int32_t active_after;
    };
    const CASE cases[] = {{false, 9, 1}, {true, 4, 1}, {false, 11, 2}};
    for (const CASE& c : cases) {
        PLAYER* added = make_player(0, c.retired);
        added->face = new PERSON_FACE(-1, 0);
        database->add_player(added);
        EXPECT_EQ(added->id, c.expected_id);
        EXPECT_EQ(added->face->person_id, c.expected_id);
        EXPECT_EQ(at(c.expected_id - 1), added);
        EXPECT_EQ(database->active_players.get_count(), c.active_after);
    }
    EXPECT_FALSE(fs::exists(history_file));
    database->add_player(nullptr);
    EXPECT_EQ(database->players.get_count(), 11);
}

// Each add finds the newest deleted slot as a walk of every slot would, however the deletions came between
// the adds: through the collection, marked on the record itself, inside the slots the last add's walk passed,
// or in a collection loaded again to the same size.
TEST_F(PlayersCollection, EveryAddFindsTheNewestDeletedSlotHoweverItCame) {
    for (int32_t id = 1; id <= 12; ++id) database->add_player(make_player(0));
    ASSERT_EQ(database->players.get_count(), 12);
    struct STEP {
        const char* what;
        std::vector<int32_t> delete_ids;
        bool through_collection;
        int32_t expected_id;
    };
    const STEP steps[] = {
        {"none deleted: a new slot", {}, false, 13},
        {"marked on the record, inside the slots walked", {4}, false, 4},
        {"none deleted since: a new slot", {}, false, 14},
        {"deleted through the collection", {9}, true, 9},
        {"two deleted: the newer first", {6, 2}, false, 6},
        {"then the older", {}, false, 2},
        {"none left: a new slot", {}, false, 15},
        {"the newest slot", {15}, true, 15},
        {"none left again", {}, false, 16},
    };
    for (const STEP& step : steps) {
        for (int32_t id : step.delete_ids) {
            PLAYER* doomed = at(id - 1);
            if (step.through_collection)
                database->delete_player(doomed);
            else
                mark_deleted(*doomed);
        }
        PLAYER* added = make_player(0);
        database->add_player(added);
        EXPECT_EQ(added->id, step.expected_id) << step.what;
        EXPECT_EQ(at(step.expected_id - 1), added) << step.what;
    }
    EXPECT_EQ(database->players.get_count(), 16);

    // Loaded again to the same size, with deleted records read as they are: what the walks found before no
    // longer holds.
    database->free_players();
    for (int32_t id = 1; id <= 16; ++id) {
        PLAYER* player = make_player(id);
        player->deleted = id == 3 || id == 7 ? 1 : 0;
        database->players.add(player);
    }
    PLAYER* added = make_player(0);
    database->add_player(added);
    EXPECT_EQ(added->id, 7);
}

// A deleted player without a history file is deleted without the history folder (a file for every player
// the world has known) read whole.
TEST_F(PlayersCollection, DeleteLeavesATombstone) {
    for (int32_t id = 1; id <= 3; ++id) database->add_player(make_player(id));
    PLAYER* player = at(1);
    player->face = new PERSON_FACE(2, 0);
    const uint64_t listings = get_folder_listings_read();
    database->delete_player(player);
    EXPECT_EQ(get_folder_listings_read(), listings);
    EXPECT_EQ(player->deleted, 1);
    EXPECT_EQ(player->face, nullptr);
    EXPECT_EQ(database->players.get_count(), 3);
    ASSERT_EQ(database->active_players.get_count(), 2);
    EXPECT_NE(database->active_players.get(0), player);
    EXPECT_NE(database->active_players.get(1), player);
    database->delete_player(nullptr);
}

TEST_F(PlayersCollection, CloneIsAFreeAgentCopy) {
    PLAYER* original = make_player(1);
    original->set_first_name("Joe", database.get());
    original->set_last_name("Smith", database.get());
    original->team_id = 4;
    original->league_id = 2;
    original->facial_type = 3;
    original->ratings.true_ratings.batting_ratings_overall.contact = 120;
    original->historical_id.assign("smithjo01");
    original->lists_part().awards.add(new PLAYER_AWARD);
    original->face = new PERSON_FACE(1, 0);
    database->add_player(original);

    PLAYER* clone = database->clone_player(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->id, 2);
    EXPECT_STREQ(clone->get_full_name(false).c_str(), "Joe Smith");
    EXPECT_EQ(clone->height, original->height);
    EXPECT_EQ(clone->ratings, original->ratings);
    EXPECT_STREQ(clone->historical_id.c_str(), "smithjo01");
    EXPECT_EQ(clone->free_agent, 1);
    EXPECT_EQ(clone->team_id, 0);
    EXPECT_EQ(clone->league_id, 0);
    EXPECT_EQ(clone->facial_type, 0);
    EXPECT_EQ(clone->face, nullptr);
    EXPECT_EQ(clone->lists().awards.get_count(), 0);
    EXPECT_EQ(database->active_players.get_count(), 2);
    // The scouting association files its report on the new man, as on every player it sees.
    const SCOUTING_REPORT* report = database->find_scouting_report(-1, clone->id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->player_id, clone->id);
    EXPECT_EQ(report->scout_id, -1);
    EXPECT_EQ(database->find_scouting_report(-1, original->id), nullptr);
}

TEST_F(PlayersCollection, FindByNameAndHistoricalId) {
    const char* rows[][3] = {
        {"Joe", "Smith", "a1"}, {"Ann", "Lee", nullptr}, {"Joe", "Smith", "a2"}, {"Joe", "Smith", "a3"}};
    for (const auto& row : rows) {
        PLAYER* player = make_player(0);
        player->set_first_name(row[0], database.get());
        player->set_last_name(row[1], database.get());
        if (row[2] != nullptr) player->historical_id.assign(row[2]);
        database->add_player(player);
    }
    at(3)->deleted = 1;  // the last Joe Smith

    struct CASE {
        const char* text;
        int32_t by_name;           // expected id, 0 none
        int32_t by_historical_id;  // expected id, 0 none
    };
    const CASE cases[] = {
        {"Joe Smith", 3, 0}, {"Ann Lee", 2, 0}, {"joe smith", 0, 0}, {"a1", 0, 1},
        {"a3", 0, 0},        {"", 0, 0},        {nullptr, 0, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "unset");
        ZIRK_STRING text;
        if (c.text != nullptr) text.assign(c.text);
        const PLAYER* by_name = database->find_player_by_name(text);
        const PLAYER* by_id = database->find_player_by_historical_id(text);
        EXPECT_EQ(by_name != nullptr ? by_name->id : 0, c.by_name);
        EXPECT_EQ(by_id != nullptr ? by_id->id : 0, c.by_historical_id);
    }
}

// A deleted player's slot goes to the next new player. Every list that held
// the deleted one without owning him forgets him: kept, a list would point at
// a deleted record, or (by id) at the new man.
TEST_F(PlayersCollection, ADeletedPlayerLeavesEveryListBeforeHisSlotIsReused) {
    database->world = new WORLD;
    auto* league = new LEAGUE;
    league->league_id = 1;
    database->world->leagues.add(league);
    auto* manager = new HUMAN_MANAGER;
    database->human_managers.add(manager);
    for (int32_t id = 1; id <= 3; ++id) database->add_player(make_player(id));
    PLAYER* waived = database->get_player(2);
    PLAYER* kept = database->get_player(3);
    const auto hold_both = [&]() {
        for (PTRARRAY* list : {&manager->shortlist_players, &league->waiver_list, &league->free_agent_list,
                               &league->amateur_draft.pool, &league->rule5_draft.pool,
                               static_cast<PTRARRAY*>(&database->selected_players)}) {
            list->add(static_cast<PERSON*>(waived));
            list->add(static_cast<PERSON*>(kept));
        }
    };
    const auto lists = [&]() {
        return std::vector<const PTRARRAY*>{&manager->shortlist_players, &league->waiver_list,
                                            &league->free_agent_list,    &league->amateur_draft.pool,
                                            &league->rule5_draft.pool,   &database->selected_players,
                                            &database->active_players};
    };
    hold_both();

    // Deleted through the database: every list lets him go at once.
    database->delete_player(waived);
    for (const PTRARRAY* list : lists()) {
        for (int32_t i = 0; i < list->get_count(); ++i) EXPECT_NE(list->get(i), static_cast<PERSON*>(waived));
    }
    EXPECT_EQ(manager->shortlist_players.get_count(), 1);
    EXPECT_EQ(league->waiver_list.get_as<PLAYER>(0), kept);

    // Marked deleted some other way and held again: the slot's reuse lets him go.
    for (PTRARRAY* list : {&manager->shortlist_players, &league->waiver_list, &league->free_agent_list,
                           &league->amateur_draft.pool, &league->rule5_draft.pool,
                           static_cast<PTRARRAY*>(&database->selected_players)}) {
        list->remove_all();
    }
    waived->deleted = 0;
    hold_both();
    waived->deleted = 1;
    const void* old_address = static_cast<PERSON*>(waived);
    PLAYER* newcomer = make_player(0);
    database->add_player(newcomer);
    ASSERT_EQ(newcomer->id, 2);
    EXPECT_EQ(database->get_player(2), newcomer);
    for (const PTRARRAY* list : lists()) {
        for (int32_t i = 0; i < list->get_count(); ++i) EXPECT_NE(list->get(i), old_address);
        if (list != &database->active_players) {
            EXPECT_EQ(list->get_count(), 1);
        }
    }
    EXPECT_EQ(manager->shortlist_players.get_as<PLAYER>(0), kept);
    for (PTRARRAY* list : {&manager->shortlist_players, &league->waiver_list, &league->free_agent_list,
                           &league->amateur_draft.pool, &league->rule5_draft.pool,
                           static_cast<PTRARRAY*>(&database->selected_players)}) {
        list->remove_all();
    }
    free_collection(database->human_managers);
}

}  // namespace
