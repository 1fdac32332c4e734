// Fuzz target: the six readers of a league saved by the previous version (league.dat, teams.dat,
// teams2.dat, park.dat, schedule.dat, the player files) and the import that follows them.
//
// The input changes one file of a sound league: its first byte picks the file, its second may cut the
// file short, and each following group of four bytes writes one byte (three bytes of offset, one of
// value). The whole input is also read as each file on its own. The import then runs into a scratch
// database, so the conversions see every damaged value the readers let through.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "creation/previous_format_files.h"
#include "creation/previous_format_league.h"
#include "creation/previous_format_players.h"
#include "database/database.h"
#include "fuzz_collection_league.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/game_random.h"

namespace {

struct IMAGE_BYTES {
    std::vector<uint8_t> b;
    explicit IMAGE_BYTES(size_t size) : b(size, 0) {}
    void u8(size_t at, int32_t v) { b[at] = static_cast<uint8_t>(v); }
    void i16(size_t at, int32_t v) {
        u8(at, v & 0xFF);
        u8(at + 1, (v >> 8) & 0xFF);
    }
    void i32(size_t at, int32_t v) {
        for (size_t i = 0; i < 4; ++i) u8(at + i, (v >> (8 * i)) & 0xFF);
    }
    void text(size_t at, const char* text) { std::memcpy(b.data() + at, text, std::strlen(text)); }
};

// A league of two sub-leagues with two teams each, two players, one park and one day of games.
std::vector<std::vector<uint8_t>> sound_league() {
    IMAGE_BYTES league(LEGACY_LEAGUE_SIZE);
    league.text(0, "Fuzz League");
    league.i16(26, 95);
    league.i16(34, 2010);
    league.i16(40, 95);
    league.i16(44, 2);
    league.i16(1452, 20);
    for (size_t s = 0; s < 2; ++s) {
        const size_t at = LEGACY_SUB_LEAGUE_OFFSET + LEGACY_SUB_LEAGUE_SIZE * s;
        league.text(at, "Circuit");
        league.text(at + 25, "CI");
        league.text(at + 28, "Division");
        league.u8(at + 128, static_cast<int32_t>(1 + 2 * s));
        league.u8(at + 129, static_cast<int32_t>(2 + 2 * s));
        league.i16(at + 170, 1);
    }
    IMAGE_BYTES teams(LEGACY_TEAM_RECORD_SIZE * 5);
    IMAGE_BYTES teams2(LEGACY_TEAM2_RECORD_SIZE * 5);
    for (size_t i = 1; i <= 4; ++i) {
        const size_t at = LEGACY_TEAM_RECORD_SIZE * i;
        teams.text(at, "Town");
        teams.text(at + 300, "TWN");
        teams.u8(at + 2036, 1);
        teams.i16(at + 2038, static_cast<int32_t>(i));
        teams.i16(at + 2538, static_cast<int32_t>(i));
        teams2.i16(LEGACY_TEAM2_RECORD_SIZE * i + 3272, 50);
    }
    IMAGE_BYTES parks(LEGACY_PARK_RECORD_SIZE * 2);
    parks.i32(0, 1);
    parks.text(LEGACY_PARK_RECORD_SIZE, "Yard");
    IMAGE_BYTES schedule(LEGACY_DAY_RECORD_SIZE * 2);
    schedule.u8(LEGACY_DAY_RECORD_SIZE + 12, 1);
    schedule.u8(LEGACY_DAY_RECORD_SIZE + 13, 2);
    schedule.u8(LEGACY_DAY_RECORD_SIZE + 3924, 5);
    schedule.u8(LEGACY_DAY_RECORD_SIZE + 3928, 4);
    schedule.i16(LEGACY_DAY_RECORD_SIZE + 3932, 2010);
    IMAGE_BYTES players(LEGACY_PLAYER_RECORD_SIZE * 3);
    players.i32(0, 2);
    for (size_t i = 1; i <= 2; ++i) {
        const size_t at = LEGACY_PLAYER_RECORD_SIZE * i;
        players.text(at + 1904, "Last");
        players.text(at + 1919, "First");
        players.u8(at + 1956, static_cast<int32_t>(i));
        players.i16(at + 1962, 1980);
        players.i16(at + 4264 + 8, 2009);
        players.text(at + 4264 + 22, "TWN 2009");
        players.i16(at + 5848 + 6, 2009);
        for (size_t g = 0; g < 20; ++g) players.u8(at + 15462 + g, 50);
        players.u8(at + 15550, 30);
    }
    return {league.b, teams.b, teams2.b, parks.b, schedule.b, players.b};
}

void import_into_scratch(std::vector<std::vector<uint8_t>> files) {
    DATABASE database("Fuzz.lg");
    database.world = new WORLD;
    zirk_srand(1);
    LEGACY_LEAGUE_FILE league;
    if (read_legacy_league_file(files[0], league) != LEGACY_LEAGUE_READ) return;
    LEGACY_RECORDS teams, teams2, parks, days;
    if (!read_legacy_team_records(files[1], league.team_count, teams)) return;
    if (!read_legacy_team2_records(files[2], league.team_count, teams2)) return;
    if (!read_legacy_park_records(files[3], parks)) return;
    read_legacy_schedule_records(files[4], days);
    const int32_t id = import_legacy_league(database, league);
    if (id == 0 || !import_legacy_teams(database, id, teams, teams2)) return;
    std::vector<uint8_t> retired = files[5];
    if (!import_legacy_players(database, files[5], std::move(retired), true, id)) return;
    import_legacy_rosters(database, id, teams);
    import_legacy_parks(database, id, parks);
    import_legacy_schedule(database, id, days);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QUIET_UI_SERVICES quiet;
    install_ui_services(&quiet);
    // The folders a database names exist once, in a scratch home of their own.
    static const bool folders = fuzz_support::make_scratch_league() != nullptr;
    if (!folders) return 0;
    static const std::vector<std::vector<uint8_t>> sound = sound_league();

    // The input as each file on its own.
    const std::vector<uint8_t> raw(data, data + size);
    LEGACY_LEAGUE_FILE league;
    read_legacy_league_file(raw, league);
    LEGACY_RECORDS records;
    read_legacy_team_records(raw, league.team_count, records);
    read_legacy_team2_records(raw, league.team_count, records);
    read_legacy_park_records(raw, records);
    read_legacy_schedule_records(raw, records);
    for (int32_t i = 0; i < records.count; ++i) read_legacy_day(records.record(i));
    read_legacy_player_records(raw, true, records);
    read_legacy_player_records(raw, false, records);

    // The input as changes to one file of a sound league.
    std::vector<std::vector<uint8_t>> files = sound;
    if (size >= 2) {
        std::vector<uint8_t>& file = files[data[0] % files.size()];
        if ((data[1] & 0x80) != 0) file.resize(file.size() * (data[1] & 0x7F) / 128);
        for (size_t at = 2; at + 4 <= size && !file.empty(); at += 4) {
            const size_t offset = (data[at] | (data[at + 1] << 8) | (data[at + 2] << 16)) % file.size();
            file[offset] = data[at + 3];
        }
    }
    import_into_scratch(std::move(files));
    install_ui_services(nullptr);
    return 0;
}
