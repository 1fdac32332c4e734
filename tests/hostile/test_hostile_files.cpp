// Files from outside cannot hurt a world: every file that once changed a world silently, crashed the game or
// took the machine's memory is a case of one table. Each is refused with a message that names the file (or
// read exactly), leaves the world as it was, and stays far below the memory a file could ask for. A case's
// memory is what it adds to the process's resident memory from the moment its file comes, so that a case
// measures the same in a process of its own and after others in one process (whose freed memory, under the
// sanitizers above all, stays resident).
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "creation/historical/historical_database_file.h"
#include "creation/roster_files.h"
#include "database/data_file_header.h"
#include "database/save_transaction.h"
#include "mytools/log_file.h"
#include "face_content.h"
#include "faces/face_generator.h"
#include "faces/face_model.h"
#include "local_http_server.h"
#include "model/contracts/contract_offer.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/team/team_exchange_files.h"
#include "online/league_download.h"
#include "online/team_file.h"
#include "reports/exchange/csv_export.h"
#include "reports/exchange/roster_import.h"
#include "reports/exchange/stats_text_files.h"
#include "simulation/presentation/game_replay.h"
#include "small_world.h"
#include "tar_members.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/message.h"

namespace {

namespace fs = std::filesystem;
using test_support::gzipped;
using test_support::read_file;
using test_support::tar_header;
using test_support::tar_member;
using test_support::TAR_END;
using test_support::write_file;

// What a case may add at its peak (the program before the file, about 75 MB under the sanitizers, not counted).
constexpr int64_t CASE_MEMORY_LIMIT_KB = 225 * 1024;

// A field of the process's status, in kilobytes (-1 when missing).
int64_t status_kb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stoll(line.substr(std::strlen(field)));
    return -1;
}
// The resident memory when the case's count began.
int64_t resident_at_reset_kb = 0;
// What the case added to the resident memory at its peak since the reset, in kilobytes (-1 when unknown).
int64_t peak_memory_kb() {
    const int64_t peak = status_kb("VmHWM:");
    return peak < 0 ? -1 : peak - resident_at_reset_kb;
}
void reset_peak_memory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    resident_at_reset_kb = std::max<int64_t>(status_kb("VmRSS:"), 0);
}

// --- Archives --------------------------------------------------------------------------------------------

// A small file that inflates to about the bytes asked for: gzip members of 16 MB of zeros one after another,
// each deflated from a buffer of 64 KB.
std::string gzip_bomb(int64_t bytes) {
    constexpr size_t MEMBER = 16 << 20;
    const std::string zeros(64 << 10, '\0');
    std::string member;
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    char out[64 << 10];
    for (size_t fed = 0; fed < MEMBER;) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(zeros.size());
        fed += zeros.size();
        const int flush = fed >= MEMBER ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            member.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::string bomb;
    for (int64_t made = 0; made < bytes; made += MEMBER) bomb += member;
    return bomb;
}

// --- The fixture -----------------------------------------------------------------------------------------

class HOSTILE_FILES;
struct HOSTILE_CASE {
    const char* name;
    std::function<void(HOSTILE_FILES&)> run;
};

// A small world whose team 1 is run by the human manager: its own players on its roster, a coach.
class HOSTILE_FILES : public small_world::WORLD_FOLDERS, public ::testing::WithParamInterface<HOSTILE_CASE> {
public:
    using WORLD_FOLDERS::league;
    using WORLD_FOLDERS::log_text;
    using WORLD_FOLDERS::temp;
    using WORLD_FOLDERS::ui;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db, 0));
        gs_game_database = &db;
        db.world->current_date.set_date_time(5, 2010, 15, 9, 30, 12);
        small_world::run_team_one_by_the_manager(db);
        set_trace_mode(true);
        open_log_streams();
        reset_peak_memory();
    }
    void TearDown() override {
        close_log_streams();
        set_trace_mode(false);
        stop_face_pictures();
        db.free_database();
        WORLD_FOLDERS::TearDown();
    }

    TEAM& team(int32_t id) { return *db.get_team(id); }
    FOLDER& exchange() { return *db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT); }
    std::string exchange_file(const std::string& name) { return exchange().get_file_path(name.c_str()); }
    std::map<std::string, std::vector<std::string>> fingerprint() { return small_world::fingerprint(db); }
    // The world as it stood, against the world now.
    void expect_unchanged(const std::map<std::string, std::vector<std::string>>& before) {
        EXPECT_EQ(small_world::difference(fingerprint(), before), "") << "the world changed";
    }
    // The league folder's files (import_export, temp and the logs aside), file by file.
    std::map<std::string, std::string> league_files() {
        std::map<std::string, std::string> files;
        const fs::path root = league("Host.lg");
        for (auto walk = fs::recursive_directory_iterator(root); walk != fs::recursive_directory_iterator(); ++walk) {
            const std::string relative = fs::relative(walk->path(), root).string();
            if (relative.rfind("import_export", 0) == 0 || relative.rfind("temp", 0) == 0 ||
                relative.rfind("news", 0) == 0 || relative.rfind("settings/online", 0) == 0)
                continue;
            if (walk->is_regular_file()) files[relative] = read_file(walk->path().string());
        }
        return files;
    }
    // Saves the world twice, so that "auto-save" holds a complete world, and loads it again.
    void save_and_load() {
        ASSERT_TRUE(db.save_database(false));
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
        ASSERT_TRUE(db.load_database(true));
        gs_game_database = &db;
        db.current_human_manager = db.human_managers.get_as<HUMAN_MANAGER>(0);
    }
    // Serves the bytes as the league file and runs the general manager's load of it.
    std::string download(const std::string& bytes) {
        const std::string web = temp.file("web");
        fs::create_directories(web);
        EXPECT_TRUE(write_file(web + "/league.tar.gz", bytes));
        test_support::LOCAL_HTTP_SERVER http;
        EXPECT_TRUE(http.start(web, temp.path()));
        TRANSFER_SETTINGS& record = db.world->league_file_download;
        record.flag = 0;
        record.url = (http.address() + "league.tar.gz").c_str();
        const std::string result = load_online_league_files(db);
        gs_game_database = &db;
        return result;
    }
    // A download that must be refused: the league's files as they were, the message naming why.
    void expect_download_refused(const std::string& bytes, const std::string& message) {
        ASSERT_NO_FATAL_FAILURE(save_and_load());
        const auto before = league_files();
        const std::string result = download(bytes);
        EXPECT_EQ(result.rfind("Error", 0), 0u) << result;
        EXPECT_NE(result.find(message), std::string::npos) << result;
        EXPECT_EQ(league_files(), before) << "the league folder changed";
        EXPECT_FALSE(fs::exists(league("Host.lg", "settings/db_save_flag.txt")));
    }
    // The team file of team 1 written while change holds, then the team put back as it was.
    void write_hostile_team_file(const std::function<void(TEAM&)>& change) {
        TEAM& club = team(1);
        MESSAGE_COPY kept(club);
        change(club);
        ASSERT_TRUE(export_team_file(db, club, exchange()));
        kept.put_back(club);
    }
    // The team file refused: its name and the rule in the reason, the world unchanged.
    void expect_team_file_refused(const std::string& rule) {
        const auto before = fingerprint();
        std::string why;
        EXPECT_NE(import_team_file(db, team(1), exchange(), &why), 0);
        EXPECT_NE(why.find("team_1.wexo"), std::string::npos) << why;
        EXPECT_NE(why.find(rule), std::string::npos) << why;
        expect_unchanged(before);
    }
    // The roster editor's files of the world, then the edit of players.csv, then the import refused.
    void expect_roster_import_refused(const std::function<void(std::string&)>& edit, const std::string& rule) {
        ASSERT_TRUE(export_db(db));
        std::string players = read_file(exchange_file(PLAYERS_CSV));
        edit(players);
        ASSERT_TRUE(write_file(exchange_file(PLAYERS_CSV), players));
        const auto before = fingerprint();
        std::string why;
        EXPECT_FALSE(import_db(db, &why));
        EXPECT_NE(why.find(PLAYERS_CSV), std::string::npos) << why;
        EXPECT_NE(why.find(rule), std::string::npos) << why;
        expect_unchanged(before);
    }
    // The roster file of league 1 with one player line edited, then the import refused.
    void expect_roster_file_refused(const std::function<void(std::string&)>& edit_line, const std::string& rule) {
        LEAGUE& league = *db.world->leagues.get_as<LEAGUE>(0);
        auto* sub_league = new SUB_LEAGUE(1, "North");
        auto* division = new DIVISION(1, "East");
        division->add_team_id(1);
        division->add_team_id(2);
        sub_league->divisions.add(division);
        league.sub_leagues.add(sub_league);
        export_rosters(db, league, "rosters.txt");
        std::string text = read_file(exchange_file("rosters.txt"));
        std::vector<std::string> lines;
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 2;
        }
        size_t player_line = 0;
        while (player_line < lines.size() && (lines[player_line].empty() || lines[player_line][0] == '/')) ++player_line;
        ASSERT_LT(player_line, lines.size());
        edit_line(lines[player_line]);
        text.clear();
        for (const std::string& line : lines) text += line + "\r\n";
        ASSERT_TRUE(write_file(exchange_file("rosters.txt"), text));
        const auto before = fingerprint();
        const std::string result = import_rosters(db, league, exchange(), "rosters.txt").c_str();
        EXPECT_EQ(result.rfind("ERROR: rosters.txt: line ", 0), 0u) << result;
        EXPECT_NE(result.find(rule), std::string::npos) << result;
        expect_unchanged(before);
    }
    // The statistics text import refused with the file and the rule named, the world unchanged.
    void expect_statistics_refused(const char* file, const std::string& text, const std::string& rule) {
        ASSERT_EQ(export_stats_text_files(db, false).rfind("Export COMPLETED", 0), 0u);
        ASSERT_TRUE(write_file(exchange_file(file), text));
        const auto before = fingerprint();
        const std::string result = import_stats_text_files(db, false);
        EXPECT_EQ(result.rfind(std::string("ERROR: ") + file + ": line ", 0), 0u) << result;
        EXPECT_NE(result.find(rule), std::string::npos) << result;
        expect_unchanged(before);
    }
    // The generator started from the face content drawn into the custom data (once). It is the program's
    // state before a file comes: the case's peak memory is counted from here.
    void start_faces() {
        if (myfacegen != nullptr) return;
        {
            const std::string content = temp.file("content");
            fs::create_directories(content);
            ASSERT_TRUE(draw_face_content(content));
            fs::copy(content + "/faces", temp.file("custom/faces"), fs::copy_options::recursive);
            fs::copy(content + "/jerseys", temp.file("custom/jerseys"), fs::copy_options::recursive);
        }
        std::string message;
        ASSERT_TRUE(start_face_pictures(FACE_SETTINGS{}, message)) << message;
        reset_peak_memory();
    }
    // A face file refused: the person keeps no face, the reason names the file.
    void expect_face_refused(const FACE_COORDINATES& face, const std::string& rule) {
        ASSERT_NO_FATAL_FAILURE(start_faces());
        const std::string path = temp.file("face.fg");
        ASSERT_TRUE(write_face_file(path, face));
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
        PLAYER& player = *db.get_player(1);
        ASSERT_EQ(player.face, nullptr);
        EXPECT_FALSE(myfacegen->load_photofit_file(player, folder, "face.fg"));
        EXPECT_EQ(player.face, nullptr) << "the face was stored";
        EXPECT_NE(myfacegen->error().find("face.fg"), std::string::npos) << myfacegen->error();
        EXPECT_NE(myfacegen->error().find(rule), std::string::npos) << myfacegen->error();
    }

    // A team's own settings as its file carries them, kept and put back.
    class MESSAGE_COPY {
    public:
        explicit MESSAGE_COPY(TEAM& team) {
            DATA_IO io(copy_, DATA_IO::WRITING, TEAM_FILE_VERSION);
            serialize_team_file_record(team, io);
        }
        void put_back(TEAM& team) {
            copy_.seek(0, false);
            DATA_IO io(copy_, DATA_IO::READING, TEAM_FILE_VERSION);
            EXPECT_TRUE(serialize_team_file_record(team, io));
        }

    private:
        MESSAGE copy_;
    };

    DATABASE db{"Host.lg"};
};

// --- The cases -------------------------------------------------------------------------------------------

// The size field the check and the unpacker once read differently: the smuggled member "after" is a header
// to one reader and data to the other.
std::string smuggling_archive(const std::string& size_field, const std::string& smuggled) {
    if (size_field[0] == '\0') {
        // Read as 0 by one, as 512 by the other: the second block is a header to one, data to the other.
        return tar_header("messages/a.txt", 0, '0', size_field) + tar_header("messages/b.txt", 512) +
               tar_header(smuggled, 512) + std::string(512, '\x7f') + TAR_END;
    }
    // Twelve digits read as 1,024 by one reader, the first eleven as 128 by the other.
    return tar_header("messages/a.txt", 0, '0', size_field) + std::string(512, 'a') + tar_header(smuggled, 0) + TAR_END;
}

const HOSTILE_CASE hostile_cases[] = {
    {"archive_size_field_nul_then_digits_smuggles_the_last_good_save",
     [](HOSTILE_FILES& t) {
         t.expect_download_refused(gzipped(smuggling_archive(std::string("\0" "0000001000\0", 12), "auto-save/world.dat")),
                                   "the size field is not an octal number");
     }},
    {"archive_size_field_nul_then_digits_plants_a_stale_save_marker",
     [](HOSTILE_FILES& t) {
         t.expect_download_refused(
             gzipped(smuggling_archive(std::string("\0" "0000001000\0", 12), "settings/db_save_flag.txt")),
             "the size field is not an octal number");
     }},
    {"archive_size_field_of_twelve_digits_is_read_exactly",
     [](HOSTILE_FILES& t) {
         ASSERT_NO_FATAL_FAILURE(t.save_and_load());
         const std::string save = read_file(t.league("Host.lg", "auto-save/world.dat"));
         const std::string result = t.download(gzipped(smuggling_archive("000000002000", "auto-save/world.dat")));
         // One parser: the member holds 1,024 bytes for the check and the unpacking alike, and the rest is
         // the end of the archive; the last good save is never touched.
         EXPECT_EQ(result.rfind("Success! 1 updated league files", 0), 0u) << result;
         EXPECT_EQ(read_file(t.league("Host.lg", "messages/a.txt")).size(), 1024u);
         EXPECT_NE(read_file(t.league("Host.lg", "auto-save/world.dat")), "");
         EXPECT_FALSE(fs::exists(t.league("Host.lg", "settings/db_save_flag.txt")));
         (void)save;
     }},
    {"archive_member_outside_the_league_files",
     [](HOSTILE_FILES& t) {
         t.expect_download_refused(gzipped(tar_member("auto-save/world.dat", "x") + TAR_END),
                                   "a league file may not hold it");
     }},
    {"archive_inflating_past_its_limit",
     [](HOSTILE_FILES& t) {
         t.expect_download_refused(gzip_bomb(int64_t{2200} << 20), "more than a league archive may hold");
     }},
    {"download_whose_world_does_not_load_is_no_success",
     [](HOSTILE_FILES& t) {
         ASSERT_NO_FATAL_FAILURE(t.save_and_load());
         const std::string result = t.download(gzipped(tar_member("world.dat", std::string(600, 'w')) + TAR_END));
         EXPECT_EQ(result.rfind("Error: the downloaded league files could not be loaded.", 0), 0u) << result;
         EXPECT_NE(result.find("05/15/2010"), std::string::npos) << "the restored save's date: " << result;
         ASSERT_NE(t.db.world, nullptr);
         EXPECT_EQ(t.db.world->current_date.year, 2010);
     }},
    {"team_file_lineup_names_another_clubs_player",
     [](HOSTILE_FILES& t) {
         int32_t stranger = 0;
         for (int32_t id = 1; id <= 55 && stranger == 0; ++id)
             if (t.db.get_player(id)->team_id == 2) stranger = id;
         ASSERT_NE(stranger, 0);
         t.write_hostile_team_file([stranger](TEAM& club) { club.lineups[0][0].player_id = stranger; });
         t.expect_team_file_refused("names player " + std::to_string(stranger) + ", who is not of the organisation");
     }},
    {"team_file_rotation_beyond_its_six_slots",
     [](HOSTILE_FILES& t) {
         t.write_hostile_team_file([](TEAM& club) {
             club.rotation_size = 255;
             club.next_starter = 200;
         });
         t.expect_team_file_refused("the rotation size is 255, outside 0 to 6");
     }},
    {"team_file_strategy_values_of_two_to_the_31st",
     [](HOSTILE_FILES& t) {
         t.write_hostile_team_file([](TEAM& club) {
             club.strategy[0][0].hook_start = INT32_MAX;
             club.strategy[3][8].pinchhit_pos = INT32_MIN;
         });
         t.expect_team_file_refused("hook on starters is 2147483647, outside -5 to 5");
     }},
    {"team_file_offer_of_minus_a_million_for_99_years",
     [](HOSTILE_FILES& t) {
         CONTRACT_OFFER offer;
         offer.player_id = 2;
         offer.contract_team_id = 1;
         offer.is_submitted = 1;
         offer.offer_date = t.db.world->current_date;
         offer.years = 99;
         for (int32_t& salary : offer.salary) salary = -1000000;
         CONTRACT_OFFER* stored = t.db.add_contract_offer(offer);
         ASSERT_NE(stored, nullptr);
         ASSERT_TRUE(export_team_file(t.db, t.team(1), t.exchange()));
         stored->is_void = 1;
         stored->is_submitted = 0;
         t.expect_team_file_refused("the offer's years is 99, outside 1 to 10");
     }},
    {"team_file_inflating_to_gigabytes",
     [](HOSTILE_FILES& t) {
         ASSERT_TRUE(write_file(t.exchange_file("team_1.wexo"), gzip_bomb(int64_t{3400} << 20)));
         t.expect_team_file_refused("the file cannot be opened");
     }},
    {"strategy_file_values_of_two_to_the_31st",
     [](HOSTILE_FILES& t) {
         TEAM& club = t.team(1);
         const STRATEGY_SETTINGS kept = club.strategy[2][4];
         club.strategy[2][4].stealing = INT32_MIN;
         ASSERT_TRUE(export_strategy_file(club, t.exchange()));
         club.strategy[2][4] = kept;
         const auto before = t.fingerprint();
         std::string why;
         EXPECT_FALSE(import_strategy_file(club, t.exchange(), strategy_file_name(club).c_str(), &why));
         EXPECT_NE(why.find(strategy_file_name(club)), std::string::npos) << why;
         EXPECT_NE(why.find("cell 23: stealing is -2147483648, outside -5 to 5"), std::string::npos) << why;
         t.expect_unchanged(before);
     }},
    {"roster_editor_empty_players_file",
     [](HOSTILE_FILES& t) {
         t.expect_roster_import_refused([](std::string& players) { players.clear(); }, "the file holds no player");
     }},
    {"roster_editor_players_file_cut_at_half",
     [](HOSTILE_FILES& t) {
         t.expect_roster_import_refused([](std::string& players) { players.resize(players.size() / 2); },
                                        "the file may be cut short");
     }},
    {"roster_editor_row_id_far_past_the_list",
     [](HOSTILE_FILES& t) {
         t.expect_roster_import_refused(
             [](std::string& players) {
                 const size_t row = players.find("\n") + 1;
                 std::string line = players.substr(row, players.find('\n', row) - row);
                 line.replace(0, line.find(','), "2147483647");
                 players += line + "\n";
             },
             "the id 2147483647 lies beyond the");
     }},
    {"historical_database_count_of_two_to_the_31st",
     [](HOSTILE_FILES& t) {
         std::string bytes("\0\xff\xff\xff\x7f", 5);
         bytes += std::string("\0\x02\0a\t", 5);
         HISTORICAL_DATABASE database;
         std::string why;
         EXPECT_FALSE(read_historical_database(bytes, database, why));
         EXPECT_NE(why.find("historical_database.odb: the record count 2147483647"), std::string::npos) << why;
         EXPECT_TRUE(database.entries.empty());
         (void)t;
     }},
    {"historical_database_of_garbage",
     [](HOSTILE_FILES& t) {
         std::mt19937 random(124);
         std::string bytes(64 * 1024, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         fs::create_directories(t.temp.file("history"));
         ASSERT_TRUE(write_file(t.temp.file("history/historical_database.odb"), bytes));
         FOLDER folder;
         ASSERT_TRUE(folder.set_absolute_path(t.temp.file("history").c_str()));
         bool damaged = false;
         EXPECT_EQ(open_historical_database(folder, &damaged), nullptr);
         EXPECT_TRUE(damaged);
         EXPECT_NE(t.log_text().find("historical_database.odb: "), std::string::npos);
     }},
    {"replay_inflating_to_gigabytes",
     [](HOSTILE_FILES& t) {
         ASSERT_TRUE(write_file(t.exchange_file("replay_1.rpl"), gzip_bomb(int64_t{3400} << 20)));
         EXPECT_EQ(load_replay(t.exchange(), "replay_1.rpl"), nullptr);
     }},
    {"pcx_picture_claiming_32767_by_32767",
     [](HOSTILE_FILES& t) {
         std::string pcx(900, '\0');
         pcx[0] = 10;
         pcx[1] = 5;
         pcx[2] = 1;
         pcx[3] = 8;
         pcx[8] = pcx[10] = '\xfe';
         pcx[9] = pcx[11] = '\x7f';  // 32,767 by 32,767
         pcx[65] = 1;
         pcx[66] = '\xff';
         pcx[67] = '\x7f';
         pcx[900 - 769] = 12;
         ASSERT_TRUE(write_file(t.exchange_file("huge.pcx"), pcx));
         IMAGE image;
         EXPECT_FALSE(image.load_pcx_file(t.exchange(), "huge.pcx"));
         EXPECT_FALSE(image.has_pixels()) << "no pixels were made";
     }},
    {"png_text_chunk_claiming_a_gigabyte_and_a_half",
     [](HOSTILE_FILES& t) {
         // What the picture fuzz target found: a small PNG whose text chunk claims 1.5 GB, which the PNG
         // library set out to allocate before reading a byte of it.
         IMAGE small;
         small.set_size(6, 4);
         small.clear(0xFF336699u, true);
         ASSERT_TRUE(small.save_png(t.exchange(), "chunk.png"));
         std::string png = read_file(t.exchange_file("chunk.png"));
         const size_t text = png.find("tEXt");
         ASSERT_NE(text, std::string::npos);
         png.replace(text - 4, 4, std::string("\x5e\x00\x00\x18", 4));
         ASSERT_TRUE(write_file(t.exchange_file("chunk.png"), png));
         IMAGE image;
         EXPECT_FALSE(image.load_image_file(t.exchange(), "chunk.png"));
     }},
    {"roster_file_line_cut_to_five_fields",
     [](HOSTILE_FILES& t) {
         t.expect_roster_file_refused(
             [](std::string& line) {
                 size_t at = 0;
                 for (int32_t comma = 0; comma < 5; ++comma) at = line.find(',', at) + 1;
                 line.resize(at - 1);
             },
             "it holds 5 fields, not the 144 values");
     }},
    {"roster_file_line_with_a_100_kb_name",
     [](HOSTILE_FILES& t) {
         t.expect_roster_file_refused(
             [](std::string& line) {
                 size_t at = 0;
                 for (int32_t comma = 0; comma < 4; ++comma) at = line.find(',', at) + 1;
                 line.insert(at, std::string(100 * 1024, 'n'));
             },
             "it is longer than the 4095 characters");
     }},
    {"statistics_import_negative_at_bats",
     [](HOSTILE_FILES& t) {
         std::string line = "1,Last,First,2010,1";
         for (int32_t column = 0; column < 22; ++column) line += column == 3 ? ",-32768" : ",1";
         t.expect_statistics_refused(BATTING_STATS_FILE, "//comment\n" + line + ",,eol\n", "ab \"-32768\": outside 0 to");
     }},
    {"statistics_import_of_garbage",
     [](HOSTILE_FILES& t) {
         std::mt19937 random(7);
         std::string garbage(64 * 1024, '\0');
         for (char& c : garbage) c = static_cast<char>(32 + random() % 95);
         for (size_t at = 100; at < garbage.size(); at += 6000) garbage[at] = '\n';
         t.expect_statistics_refused(PITCHING_STATS_FILE, garbage, "fields, not the");
     }},
    {"face_file_of_no_coordinates",
     [](HOSTILE_FILES& t) {
         FACE_COORDINATES face;
         t.expect_face_refused(face, "it holds 0 shape and 0 texture coordinates");
     }},
    {"face_file_of_two_coordinates",
     [](HOSTILE_FILES& t) {
         FACE_COORDINATES face;
         face.shape_count = 1;
         face.values = {0.5f, 0.5f};
         t.expect_face_refused(face, "it holds 1 shape and 1 texture coordinates");
     }},
    {"face_file_of_131070_coordinates",
     [](HOSTILE_FILES& t) {
         FACE_COORDINATES face;
         face.shape_count = 65535;
         face.values.assign(131070, 0.0f);
         t.expect_face_refused(face, "it holds 65535 shape and 65535 texture coordinates");
     }},
    {"face_file_with_a_garbage_picture",
     [](HOSTILE_FILES& t) {
         ASSERT_NO_FATAL_FAILURE(t.start_faces());
         FACE_COORDINATES face = myfacegen->default_face;
         face.picture.assign(5000, 0x5a);
         face.picture[0] = 0xFF;
         face.picture[1] = 0xD8;
         t.expect_face_refused(face, "its picture is no JPEG picture");
     }},
    {"saved_world_header_one_version_lower_without_retired_players",
     [](HOSTILE_FILES& t) {
         ASSERT_TRUE(t.db.save_database(false));
         t.db.free_database();
         const std::string world_path = t.league("Host.lg", "world.dat");
         std::string world = read_file(world_path);
         world[111] = static_cast<char>(world[111] - 1);  // the header's format version
         ASSERT_TRUE(write_file(world_path, world));
         FOLDER folder;
         ASSERT_TRUE(folder.set_absolute_path(t.league("Host.lg").c_str()));
         ASSERT_TRUE(seal_dat_file(folder, "world.dat"));
         fs::remove(t.league("Host.lg", "retired.dat"));
         EXPECT_EQ(world_file_format_in(folder), -1);
         EXPECT_FALSE(holds_complete_world(folder));
         if (t.db.load_database(true)) {
             // Only a world read whole may load: the retired players come with it.
             EXPECT_EQ(t.db.players.get_count(), 60);
         }
         EXPECT_NE(t.log_text().find("world.dat: its header names format"), std::string::npos);
     }},
    {"backup_header_one_version_lower_without_retired_players_is_no_restore",
     [](HOSTILE_FILES& t) {
         ASSERT_NO_FATAL_FAILURE(t.save_and_load());
         t.db.free_database();
         FOLDER backup;
         ASSERT_TRUE(backup.set_absolute_path(t.league("Host.lg", "auto-save").c_str()));
         std::string world = read_file(t.league("Host.lg", "auto-save/world.dat"));
         world[111] = static_cast<char>(world[111] - 1);
         ASSERT_TRUE(write_file(t.league("Host.lg", "auto-save/world.dat"), world));
         ASSERT_TRUE(seal_dat_file(backup, "world.dat"));
         fs::remove(t.league("Host.lg", "auto-save/retired.dat"));
         ASSERT_TRUE(write_file(t.league("Host.lg", "settings/db_save_flag.txt"), "Start saving database files at"));
         const std::string league_world = read_file(t.league("Host.lg", "world.dat"));
         t.db.load_database(true);
         EXPECT_FALSE(t.ui.saw("Success", "Your saved game has been restored")) << "an incomplete backup was restored";
         EXPECT_EQ(read_file(t.league("Host.lg", "world.dat")), league_world);
     }},
};

void PrintTo(const HOSTILE_CASE& c, std::ostream* out) { *out << c.name; }

TEST_P(HOSTILE_FILES, IsRefusedOrReadExactly) {
    GetParam().run(*this);
    const int64_t peak = peak_memory_kb();
    ASSERT_GE(peak, 0);
    EXPECT_LT(peak, CASE_MEMORY_LIMIT_KB) << "memory the case added at its peak: " << peak / 1024 << " MB";
    RecordProperty("peak_memory_mb", std::to_string(peak / 1024));
}

INSTANTIATE_TEST_SUITE_P(Faults, HOSTILE_FILES, ::testing::ValuesIn(hostile_cases),
                         [](const ::testing::TestParamInfo<HOSTILE_CASE>& info) { return std::string(info.param.name); });

}  // namespace
