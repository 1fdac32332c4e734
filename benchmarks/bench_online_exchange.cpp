// The online league exchange on a league of thirty clubs after a season: the league files list and its
// archive with day limits of 7 days and of every day (files, bytes, time), the archive's check before a load,
// and its upload and download against a local pure-ftpd on loopback.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "database/database.h"
#include "farm_world.h"
#include "local_ftp_server.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "online/league_download.h"
#include "online/league_files.h"
#include "online/league_upload.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// The world, built, played and saved once for every benchmark of the program.
farm_world::FARM_WORLD& season_world() {
    // The first caller pays for building, playing and saving the world, and every later call gets
    // the same object back. A world that did not become ready is kept and returned too, so each
    // benchmark has to ask ready() before it uses the database.
    static std::unique_ptr<farm_world::FARM_WORLD> world;
    if (world != nullptr) return *world;
    farm_world::FARM_SETTINGS s;
    s.name = "Online League";
    s.teams = 30;
    s.games = 40;
    s.affiliate_levels = {};
    world = std::make_unique<farm_world::FARM_WORLD>(s);
    if (!world->ready()) return *world;
    gs_game_database = world->database;
    WORLD& w = world->world();
    CALENDAR_DATE last;
    // Games are played in the order of the schedule's list. Empty slots, games already played and
    // games that are not regular season games are passed over, so last ends as the date of the
    // last game played here.
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->played || game->game_type != GT_REGULAR) continue;
        play_game_unattended(*game);
        last = game->get_date();
    }
    // Without a positive year in last the world keeps its own date. Otherwise the date moves to
    // the last game played, and this happens before the save so that the saved league carries it.
    if (last.year > 0) w.current_date = last;
    world->database->save_database(false);
    return *world;
}

// Puts one and the same day limit on every entry of the default selection, where 0 stands for
// every day. The last upload is set back to a default date, so a date kept in the defaults plays
// no part in the selection.
LEAGUE_FILES_SELECTION selection(DATABASE& database, int16_t days) {
    LEAGUE_FILES_SELECTION chosen = default_league_files_selection(database);
    for (int16_t& limit : chosen.days) limit = days;
    chosen.last_upload = CALENDAR_DATE();
    return chosen;
}

// Works in two steps: the list is written first, and the archive is then made from
// LEAGUE_FILES_LIST. A negative count from the first step returns a default FILES_ARCHIVE, and
// callers tell that failure by its created member.
FILES_ARCHIVE make_archive(DATABASE& database, int16_t days) {
    std::string error;
    if (create_league_files_list(database, selection(database, days), error) < 0) return {};
    return create_files_archive(database, LEAGUE_FILES_LIST, "Online League", *database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT),
                                true, "bench");
}

// Uses the form of file_size that reports through an error code, so a missing file gives 0 instead
// of an exception.
int64_t archive_bytes(DATABASE& database, const std::string& name) {
    std::error_code error;
    const auto size = fs::file_size(database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_file_path(name.c_str()), error);
    return error ? 0 : static_cast<int64_t>(size);
}

void BM_LeagueFilesList(benchmark::State& state) {
    farm_world::FARM_WORLD& world = season_world();
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    // The selection is made before the loop, so only the writing of the list is timed.
    const LEAGUE_FILES_SELECTION chosen = selection(*world.database, static_cast<int16_t>(state.range(0)));
    int32_t lines = 0;
    for (auto _ : state) {
        std::string error;
        lines = create_league_files_list(*world.database, chosen, error);
        benchmark::DoNotOptimize(lines);
    }
    state.counters["files"] = lines;
}
BENCHMARK(BM_LeagueFilesList)->Arg(7)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LeagueArchive(benchmark::State& state) {
    farm_world::FARM_WORLD& world = season_world();
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    FILES_ARCHIVE archive;
    // Each iteration writes the list again before it packs the archive, so this time includes the
    // work that BM_LeagueFilesList measures alone. The counters below describe the archive of the
    // last iteration.
    for (auto _ : state) archive = make_archive(*world.database, static_cast<int16_t>(state.range(0)));
    if (!archive.created) state.SkipWithError(archive.error.c_str());
    state.counters["files"] = archive.files;
    state.counters["bytes"] = static_cast<double>(archive_bytes(*world.database, archive.name));
}
BENCHMARK(BM_LeagueArchive)->Arg(7)->Arg(0)->Unit(benchmark::kMillisecond);

// What a general manager's load does before it touches the league: inflate and check every member.
void BM_ArchiveCheck(benchmark::State& state) {
    farm_world::FARM_WORLD& world = season_world();
    // A world that is not ready yields a default archive, so the one test of created below covers
    // both a missing world and a failed archive. The archive is made once, outside the timing.
    const FILES_ARCHIVE archive = world.ready() ? make_archive(*world.database, 7) : FILES_ARCHIVE{};
    if (!archive.created) {
        state.SkipWithError("no archive");
        return;
    }
    const FOLDER& folder = *world.database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    const std::string source = folder.get_file_path(archive.name.c_str());
    // Every iteration inflates to this same path in the import and export folder, and the file is
    // removed once after the loop.
    const std::string tar = folder.get_file_path("bench_check.tar");
    int32_t files = 0;
    for (auto _ : state) {
        std::string error;
        if (!inflate_league_archive(source, tar, error)) state.SkipWithError("inflate");
        files = check_league_archive(tar, error);
    }
    fs::remove(tar);
    state.counters["files"] = files;
}
BENCHMARK(BM_ArchiveCheck)->Unit(benchmark::kMillisecond);

// The archive of 7 days up and down through the local server (skipped without pure-ftpd).
void BM_ArchiveTransfer(benchmark::State& state) {
    // Asked before season_world(), so a machine without the server does not build and play a whole
    // season only to skip the benchmark.
    if (!test_support::LOCAL_FTP_SERVER::available()) {
        state.SkipWithError("pure-ftpd is not installed (or not root)");
        return;
    }
    farm_world::FARM_WORLD& world = season_world();
    const FILES_ARCHIVE archive = world.ready() ? make_archive(*world.database, 7) : FILES_ARCHIVE{};
    if (!archive.created) {
        state.SkipWithError("no archive");
        return;
    }
    test_support::LOCAL_FTP_SERVER server;
    if (!server.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    server.give_to_user();
    DATABASE& database = *world.database;
    // This is a reference into the world's own settings, not a copy. The upload call gets no host
    // or account among its arguments, only the database that holds this record, and the values
    // stay in the shared world after the benchmark ends.
    TRANSFER_SETTINGS& record = database.world->league_file_upload;
    record.host = "127.0.0.1";
    record.user = test_support::LOCAL_FTP_SERVER::USER;
    record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
    record.port = server.port();
    record.path = "/league";
    record.transfer_mode = 2;
    const FOLDER& folder = *database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    // Downloads land here under the archive's own name. Being a different folder from the one the
    // archive was made in, it keeps the source file, whose size is read at the end, from being
    // overwritten.
    const FOLDER& temp = *database.get_folder(LEAGUE_FOLDER_TEMP);
    const bool upload = state.range(0) == 0;
    std::string status;
    // A download needs the archive on the server first, so it is uploaded once before the timing
    // starts. The upload run skips this, as its loop does the same work.
    if (!upload && !upload_league_archive(database, folder, archive.name, status)) {
        state.SkipWithError(status.c_str());
        return;
    }
    for (auto _ : state) {
        if (upload) {
            if (!upload_league_archive(database, folder, archive.name, status)) state.SkipWithError(status.c_str());
        } else if (ftp_download_file(record.password.c_str(), "127.0.0.1", temp.get_path(), archive.name.c_str(), "/league",
                                     record.user.c_str(), static_cast<uint16_t>(record.port), 2, 0) != FTP_OK) {
            state.SkipWithError("download");
        }
    }
    state.SetLabel(upload ? "upload" : "download");
    state.counters["bytes"] = static_cast<double>(archive_bytes(database, archive.name));
    // The total is the number of iterations times the archive's size on disk, from which the
    // library reports bytes per second for either direction.
    state.SetBytesProcessed(state.iterations() * archive_bytes(database, archive.name));
}
BENCHMARK(BM_ArchiveTransfer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
