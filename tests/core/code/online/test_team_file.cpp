// The team file and the strategy file on a small world: an organisation of a parent club and one
// affiliate, with players, a coach on each staff and the club's human manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "database/txt_file_cache.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "farm_world.h"
#include "model/team/team_exchange_files.h"
#include "model/team/team_setting_ranges.h"
#include "online/team_file.h"
#include "online/team_file_transfer.h"
#include "small_world.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

class TeamFile : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db_, 0));
        gs_game_database = &db_;
        db_.world->current_date.set_date_time(5, 2010, 15, 9, 30, 12);
        TEAM& parent = team(1);
        TEAM& affiliate = team(3);
        parent.affiliates[0] = 3;
        affiliate.parent_team_id = 1;
        affiliate.level = 2;
        // Each club's roster: the players the small world gave it.
        for (TEAM* club : {&parent, &affiliate}) {
            int32_t slot = 0;
            for (int32_t id = 1; id <= 55; ++id) {
                PLAYER* player = db_.get_player(id);
                if (player->team_id != club->team_id) continue;
                player->organization_id = 1;
                club->roster[slot] = id;
                if (slot < 5) club->active_roster[slot] = id;
                ++slot;
            }
        }
        parent.staff[0] = 1;
        db_.get_coach(1)->team_id = 1;
        db_.get_coach(1)->organization_id = 1;
        affiliate.staff[0] = 2;
        db_.get_coach(2)->team_id = 3;
        db_.get_coach(2)->organization_id = 1;
        parent.human_id = 1;
        parent.human_team = 1;
        ASSERT_TRUE(manager().password.set("secret"));
        parent.g = 5;
        parent.strategy[1][2].bunt = 3;
        parent.rotation[0] = 4;
        db_.get_player(8)->trade_status = 1;
        manager().news_level = 2;
    }
    void TearDown() override {
        set_team_file_step_check(nullptr);
        db_.free_database();
        WORLD_FOLDERS::TearDown();
    }

public:
    TEAM& team(int32_t id) { return *db_.get_team(id); }
    HUMAN_MANAGER& manager() { return *db_.get_human_manager(1); }
    FOLDER& exchange() { return *db_.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT); }
    std::string path(const std::string& name) { return exchange().get_file_path(name.c_str()); }
    std::string team_file() { return read_file(path("team_1.wexo")); }

    DATABASE db_{"Test.lg"};
};

TEST_F(TeamFile, AnExportedFileBringsTheOrganisationBack) {
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    const std::string bytes = team_file();
    // Version 54 behind the byte-order byte, then the date of the game day.
    ASSERT_GT(bytes.size(), 9u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\0\x36\0\0\0", 5));

    team(1).strategy[1][2].bunt = 9;
    team(1).rotation[0] = 8;
    db_.get_player(8)->trade_status = 0;
    manager().news_level = 0;
    db_.get_coach(2)->advance_scouting = 5;
    ASSERT_TRUE(manager().password.set("commissioner's own"));

    ASSERT_EQ(import_team_file(db_, team(1), exchange()), 0);
    EXPECT_EQ(team(1).strategy[1][2].bunt, 3);
    EXPECT_EQ(team(1).rotation[0], 4);
    EXPECT_EQ(db_.get_player(8)->trade_status, 1);
    EXPECT_EQ(manager().news_level, 2);
    EXPECT_EQ(db_.get_coach(2)->advance_scouting, 1);
    // The organisation is whole: nobody was released or fired.
    EXPECT_EQ(db_.get_player(8)->team_id, 1);
    EXPECT_EQ(db_.get_coach(1)->team_id, 1);
    // The manager keeps the commissioner's password.
    EXPECT_TRUE(manager().password.matches("commissioner's own"));
}

// A player the file no longer has in the organisation is released from his team; on the day of the league's
// amateur or rule 5 draft he is placed on the organisation's lowest affiliate instead.
TEST_F(TeamFile, APlayerWhoLeftIsReleasedButOnADraftDayPlacedOnTheLowestAffiliate) {
    const int32_t leaving = 8;
    ASSERT_EQ(db_.get_player(leaving)->team_id, 1);
    for (const int32_t draft_type : {0, 2, 4}) {
        SCOPED_TRACE(draft_type);
        PLAYER& player = *db_.get_player(leaving);
        TEAM& parent = team(1);
        // The manager's copy let him go: the file's organisation is without him.
        parent.remove_player_id_from_all_lists(leaving);
        team(3).remove_player_id_from_all_lists(leaving);
        ASSERT_TRUE(export_team_file(db_, parent, exchange()));
        // The commissioner's world still has him on the parent club.
        player.free_agent = 0;
        player.team_id = 1;
        player.organization_id = 1;
        ASSERT_TRUE(parent.put_player_on_roster(player));
        LEAGUE_EVENT* draft = nullptr;
        if (draft_type != 0) {
            draft = new LEAGUE_EVENT;
            draft->league_id = parent.league_id;
            draft->type = draft_type;
            draft->start_date = db_.world->current_date;
            db_.world->league_events.add(draft);
        }
        ASSERT_EQ(import_team_file(db_, parent, exchange()), 0);
        if (draft_type == 0) {
            EXPECT_EQ(player.team_id, 0);
            EXPECT_NE(player.free_agent, 0);
        } else {
            EXPECT_EQ(player.team_id, 3);
            EXPECT_EQ(player.organization_id, 1);
            EXPECT_EQ(player.free_agent, 0);
            EXPECT_TRUE(std::find(std::begin(team(3).roster), std::end(team(3).roster), leaving) !=
                        std::end(team(3).roster));
            EXPECT_TRUE(std::find(std::begin(parent.roster), std::end(parent.roster), leaving) == std::end(parent.roster));
        }
        if (draft != nullptr) db_.world->league_events.remove_at(db_.world->league_events.get_count() - 1);
    }
}

TEST_F(TeamFile, NoPasswordTravels) {
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    const std::string with_password = team_file();
    manager().password.clear();
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    EXPECT_EQ(team_file(), with_password);
}

TEST_F(TeamFile, AGzipFileIsReadToo) {
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    ASSERT_TRUE(gzip_file("team_1.wexo", exchange()));
    fs::rename(path("team_1.wexo.gz"), path("team_1.wexo"));
    team(1).rotation[0] = 8;
    ASSERT_EQ(import_team_file(db_, team(1), exchange()), 0);
    EXPECT_EQ(team(1).rotation[0], 4);
}

// A file by hand: the team's own record, nothing else but one contract offer made by offer_team.
void write_file_with_offer(DATABASE& db, TEAM& team, const FOLDER& folder, int32_t offer_team) {
    DATA_FILE* file = folder.open_data_file(team_file_name(team.team_id).c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    DATA_IO io(*file, DATA_IO::WRITING, TEAM_FILE_VERSION);
    int32_t version = TEAM_FILE_VERSION;
    CALENDAR_DATE date = db.world->current_date;
    int16_t games = team.g;
    int32_t id = team.team_id;
    int32_t none = 0;
    io(version);
    io(date);
    io(games);
    io(id);
    serialize_team_file_record(team, io);
    for (int32_t i = 0; i < 4; ++i) io(none);  // affiliates, players, coaches, manager
    int32_t one = 1;
    io(one);
    CONTRACT_OFFER offer;
    offer.contract_team_id = offer_team;
    offer.player_id = 20;
    offer.is_submitted = 1;
    offer.offer_date = date;
    offer.years = 1;
    offer.salary[0] = 500000;
    offer.put_to_data_device(*file);
    for (int32_t i = 0; i < 4; ++i) io(none);  // coach offers, reports, claims, draft lists
    int32_t records = 2;
    io(records);
    ASSERT_TRUE(close_data_file(&file));
}

TEST_F(TeamFile, ARefusedFileChangesNothing) {
    struct CASE {
        const char* what;
        std::function<void(TeamFile&)> spoil;
        int16_t code;  // -1: any failure
        int32_t team = 1;
    };
    const std::vector<CASE> cases = {
        {"another game day", [](TeamFile& t) { t.db_.world->current_date.set_date_time(6, 2010, 15, 9, 0, 0); }, 2},
        {"other games played", [](TeamFile& t) { t.team(1).g = 6; }, 3},
        {"another team's file",
         [](TeamFile& t) {
             fs::copy_file(t.path("team_1.wexo"), t.path("team_2.wexo"));
             t.team(2).g = 5;
         },
         4, 2},
        {"another version",
         [](TeamFile& t) {
             std::string bytes = t.team_file();
             bytes[1] = 53;
             write_file(t.path("team_1.wexo"), bytes);
         },
         5},
        {"a record count that disagrees",
         [](TeamFile& t) {
             std::string bytes = t.team_file();
             bytes[bytes.size() - 4] = static_cast<char>(bytes[bytes.size() - 4] + 1);
             write_file(t.path("team_1.wexo"), bytes);
         },
         999},
        {"a file cut short",
         [](TeamFile& t) {
             const std::string bytes = t.team_file();
             write_file(t.path("team_1.wexo"), bytes.substr(0, bytes.size() / 2));
         },
         -1},
        {"another organisation's player",
         [](TeamFile& t) {
             PLAYER* player = t.db_.get_player(8);
             for (int32_t& id : t.team(1).roster)
                 if (id == 8) id = 0;
             for (int32_t& id : t.team(1).active_roster)
                 if (id == 8) id = 0;
             player->team_id = 2;
             player->organization_id = 2;
             t.team(2).roster[0] = 8;
         },
         TEAM_FILE_OUTSIDE_ORGANISATION},
        {"another organisation's coach",
         [](TeamFile& t) {
             t.team(3).staff[0] = 0;
             t.team(4).staff[0] = 2;
             t.db_.get_coach(2)->team_id = 4;
             t.db_.get_coach(2)->organization_id = 4;
         },
         TEAM_FILE_OUTSIDE_ORGANISATION},
        {"an affiliate no longer its own",
         [](TeamFile& t) {
             t.team(1).affiliates[0] = 0;
             t.team(3).parent_team_id = 0;
         },
         TEAM_FILE_OUTSIDE_ORGANISATION},
        {"another manager", [](TeamFile& t) { t.team(1).human_id = 0; }, TEAM_FILE_OUTSIDE_ORGANISATION},
        {"an offer for another club",
         [](TeamFile& t) { write_file_with_offer(t.db_, t.team(1), t.exchange(), 2); },
         TEAM_FILE_OUTSIDE_ORGANISATION},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
        team(1).rotation[0] = 8;
        team(1).strategy[1][2].bunt = -4;
        c.spoil(*this);
        const auto before = small_world::fingerprint(db_);
        const int16_t code = import_team_file(db_, team(c.team), exchange());
        if (c.code < 0) {
            EXPECT_NE(code, 0);
        } else {
            EXPECT_EQ(code, c.code);
        }
        EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db_)), "");
    }
    // The same offer made by the club itself is taken.
    write_file_with_offer(db_, team(1), exchange(), 1);
    team(1).human_id = 0;
    EXPECT_EQ(import_team_file(db_, team(1), exchange()), 0);
    EXPECT_EQ(db_.get_player(20)->club().contract_offers.offers.get_count(), 1);
}

int32_t fail_at = 0;
bool fail_at_record(int32_t record) { return record != fail_at; }

TEST_F(TeamFile, AFailureWhileApplyingPutsEveryRecordBack) {
    // 31 records: the team, its affiliate, 26 players, 2 coaches and the manager.
    for (int32_t record : {1, 2, 3, 17, 29, 31}) {
        SCOPED_TRACE(record);
        TearDown();
        SetUp();
        ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
        team(1).rotation[0] = 8;
        team(3).strategy[0][0].stealing = 7;
        db_.get_player(8)->trade_status = 0;
        db_.get_coach(2)->advance_scouting = 5;
        manager().news_level = 0;
        fail_at = record;
        set_team_file_step_check(&fail_at_record);
        // The records are put back from their stored forms, in which an unset date reads back with day 1: the
        // world as a first failure leaves it is the one a second failure must leave unchanged.
        EXPECT_NE(import_team_file(db_, team(1), exchange()), 0);
        EXPECT_EQ(team(1).rotation[0], 8);
        EXPECT_EQ(manager().news_level, 0);
        const auto before = small_world::fingerprint(db_);
        EXPECT_NE(import_team_file(db_, team(1), exchange()), 0);
        EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db_)), "");
    }
}

TEST_F(TeamFile, TheDaysTransactionTextsAreLoggedOnce) {
    TXT_FILE_CACHE* saved_cache = gs_txt_file_cache;
    gs_txt_file_cache = new TXT_FILE_CACHE();
    team(1).transaction_texts[0] = "Signed First4 Last4\nReleased First8 Last8";
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    ASSERT_EQ(import_team_file(db_, team(1), exchange()), 0);
    EXPECT_STREQ(team(1).transaction_texts[0].c_str(), "");
    ASSERT_EQ(import_team_file(db_, team(1), exchange()), 0);
    gs_txt_file_cache->flush_txt_file_cache();
    delete gs_txt_file_cache;
    gs_txt_file_cache = saved_cache;
    std::string log;
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
        if (entry.path().filename() == "team_1_transactions.txt") log = read_file(entry.path().string());
    EXPECT_EQ(log, "20100515\tSigned First4 Last4\n20100515\tReleased First8 Last8\n");
}

// The letters of the claims a team file ends: one whose claim stands no more, as "<kind> <player> to <team>".
class CLAIM_LETTERS final : public PLAYER_SERVICES {
public:
    CLAIM_LETTERS() : previous_(&player_services()) { install_player_services(this); }
    ~CLAIM_LETTERS() override { install_player_services(previous_); }
    CLAIM_LETTERS(const CLAIM_LETTERS&) = delete;
    CLAIM_LETTERS& operator=(const CLAIM_LETTERS&) = delete;
    void send_claim_withdrawn_letter(TEAM& waiving_team, TEAM& claiming_team, PLAYER& player) override {
        calls.push_back("withdrawn " + std::to_string(player.id) + " from " + std::to_string(waiving_team.team_id) +
                        " to " + std::to_string(claiming_team.team_id));
    }
    void send_claim_invalid_letter(PLAYER& player, TEAM& claiming_team) override {
        calls.push_back("invalid " + std::to_string(player.id) + " to " + std::to_string(claiming_team.team_id));
    }
    std::vector<std::string> calls;

private:
    PLAYER_SERVICES* previous_;
};

TEST_F(TeamFile, AClaimThatNoLongerStandsIsAnsweredByItsLetter) {
    // A player of the file's club on waivers, claimed by a club a human runs; the club takes him off waivers.
    PLAYER* waived = nullptr;
    PLAYER* wanted = nullptr;
    for (int32_t id = 1; id <= 55; ++id) {
        PLAYER* player = db_.get_player(id);
        if (player->team_id == 1 && waived == nullptr && player->trade_status == 0) waived = player;
        if (player->team_id == 2 && wanted == nullptr) wanted = player;
    }
    ASSERT_NE(waived, nullptr);
    ASSERT_NE(wanted, nullptr);
    team(2).human_team = 1;
    // The file's club claims a player of club 2 on waivers.
    wanted->is_on_waivers = 1;
    wanted->days_on_waivers_left = 2;
    wanted->claimed_team_id = 1;
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    // Meanwhile, in the commissioner's world: the club's player is on waivers and claimed, and club 2 took
    // its player back.
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 2;
    waived->claimed_team_id = 2;
    wanted->is_on_waivers = 0;
    wanted->days_on_waivers_left = 0;
    wanted->claimed_team_id = 0;
    CLAIM_LETTERS letters;
    ASSERT_EQ(import_team_file(db_, team(1), exchange()), 0);
    EXPECT_EQ(waived->is_on_waivers, 0);
    EXPECT_EQ(waived->claimed_team_id, 0);
    EXPECT_EQ(wanted->claimed_team_id, 0);
    EXPECT_EQ(letters.calls, (std::vector<std::string>{
                                 "withdrawn " + std::to_string(waived->id) + " from 1 to 2",
                                 "invalid " + std::to_string(wanted->id) + " to 1",
                             }));

    // A claim that still stands is made, and nobody is written to.
    letters.calls.clear();
    waived->is_on_waivers = 0;
    wanted->is_on_waivers = 1;
    wanted->days_on_waivers_left = 2;
    wanted->claimed_team_id = 1;
    ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
    ASSERT_EQ(import_team_file(db_, team(1), exchange()), 0);
    EXPECT_EQ(wanted->claimed_team_id, 1);
    EXPECT_TRUE(letters.calls.empty());
}

TEST_F(TeamFile, TheStrategyFileStaysInTheExchangeFolder) {
    team(1).name = "A/../B";
    team(1).strategy[3][8].squeeze = 4;
    EXPECT_EQ(strategy_file_name(team(1)), "A_.._B Owls.str");
    // Without a nickname the name alone.
    {
        const ZIRK_STRING nickname(team(1).nickname.c_str());
        team(1).nickname = "";
        EXPECT_EQ(strategy_file_name(team(1)), "A_.._B.str");
        team(1).nickname = nickname.c_str();
    }
    ASSERT_TRUE(export_strategy_file(team(1), exchange()));
    ASSERT_TRUE(fs::exists(path("A_.._B Owls.str")));
    // 36 x 23 values behind the byte-order byte.
    EXPECT_EQ(fs::file_size(path("A_.._B Owls.str")), 1u + 36 * 23 * 4);
    team(1).strategy[3][8].squeeze = 0;
    ASSERT_TRUE(import_strategy_file(team(1), exchange(), "A_.._B Owls.str"));
    EXPECT_EQ(team(1).strategy[3][8].squeeze, 4);
    // A short file leaves the strategy as it was.
    const std::string bytes = read_file(path("A_.._B Owls.str"));
    write_file(path("short.str"), bytes.substr(0, 100));
    team(1).strategy[0][0].bunt = 2;
    EXPECT_FALSE(import_strategy_file(team(1), exchange(), "short.str"));
    EXPECT_EQ(team(1).strategy[0][0].bunt, 2);
}

}  // namespace

namespace {

class BadInputTeamFile : public TeamFile {};

// A lineup the team page could never make (one player in all nine slots, two players at one position), a
// rotation of one pitcher, a depth chart of one starter and a scouting budget beyond the page's are refused with
// the file's error text, naming the record and the rule, and the world stays as it was.
TEST_F(BadInputTeamFile, OnePlayerInEveryLineupSlotOrOnePitcherThroughTheRotationIsRefused) {
    struct CASE {
        const char* what;
        std::function<void(TEAM&)> spoil;
        const char* rule;
    };
    const std::vector<CASE> cases = {
        {"one player in all nine slots",
         [](TEAM& club) {
             for (LINEUP_SLOT& slot : club.lineups[0]) slot.player_id = 4;
         },
         "a lineup names player 4 in two slots"},
        {"one player in a seven-day lineup twice",
         [](TEAM& club) {
             club.day_lineups[2][0].player_id = 4;
             club.day_lineups[2][5].player_id = 4;
         },
         "a seven-day lineup names player 4 in two slots"},
        {"one pitcher through the rotation",
         [](TEAM& club) {
             club.rotation_size = 5;
             for (int32_t& id : club.rotation) id = 4;
         },
         "the rotation names pitcher 4 in two slots"},
        {"two players at one position",
         [](TEAM& club) {
             club.lineups[0][0].player_id = 4;
             club.lineups[0][1].player_id = 8;
             club.lineups[0][0].position = 3;
             club.lineups[0][1].position = 3;
         },
         "a lineup puts two players at position 3"},
        {"one starter at every position",
         [](TEAM& club) {
             for (DEPTH_CHART_ENTRY& entry : club.depth_charts[1]) entry.starter_id = 4;
         },
         "a depth chart names player 4 the starter at two positions"},
        {"a scouting budget no team page takes",
         [](TEAM& club) { club.finances.scouting_budget = 2147483647; },
         "the scouting budget is 2147483647, outside 0 to "},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.spoil(team(1));
        ASSERT_TRUE(export_team_file(db_, team(1), exchange()));
        // The commissioner's world holds the club as it was.
        TearDown();
        SetUp();
        const auto before = small_world::fingerprint(db_);
        std::string why;
        const int16_t code = import_team_file(db_, team(1), exchange(), &why);
        EXPECT_EQ(code, TEAM_FILE_BAD_TEAM_RECORD + 3);
        EXPECT_NE(why.find(std::string("the team's record: ") + c.rule), std::string::npos) << why;
        EXPECT_EQ(team_file_import_error_text(code).rfind("Team file has been loaded from the server, but not imported. "
                                                          "It is either corrupt, incomplete or has an old file format.",
                                                          0),
                  0u);
        EXPECT_EQ(small_world::difference(before, small_world::fingerprint(db_)), "");
    }
}

}  // namespace

namespace {

// What the rules refuse is never what a club holds: every club of a world ten games into its season (the
// computer's lineups, seven-day lineups and rotations) passes them.
TEST(BadInputTeamFileRules, EveryClubOfAPlayedWorldPassesThem) {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Team File Rules";
    settings.teams = 8;
    settings.games = 20;
    farm_world::FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    for (int32_t day = 0; day < 200 && w.database->get_team(1)->g < 10; ++day) ASSERT_TRUE(w.next_day());
    ASSERT_GE(w.database->get_team(1)->g, 10) << "the clubs have played";
    int32_t clubs = 0;
    for (int32_t t = 1; t <= w.database->teams.get_count(); ++t) {
        const TEAM* club = w.database->get_team(t);
        if (club == nullptr || club->inactive != 0 || club->allstar_team != 0) continue;
        ++clubs;
        EXPECT_EQ(team_settings_out_of_range(*club), "") << DATABASE::get_team_full_name(club).c_str();
    }
    EXPECT_GT(clubs, 8);
}

}  // namespace
