// Writes the fuzz targets' starting corpus into <folder>/<kind>/: sound
// records, each behind the byte that picks the current stored version.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "filled_collections.h"
#include "fuzz_collection_league.h"
#include "memory_device.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/school.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "player_test_support.h"
#include "wm_image_set.h"
#include "wm_skin.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/tar_file.h"

namespace {

// The file is the single version byte followed by the record's bytes unchanged, so a target can
// take data[0] as its choice and the rest as the record. The folder must already exist, because
// fopen makes none. True means that the byte, every record byte and the close all succeeded.
bool write_seed(const std::string& folder, const char* name, uint8_t version_byte, const std::string& bytes) {
    const std::string path = folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fputc(version_byte, file) != EOF;
    ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a failed write, and its own result
    // counts because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && ok;
}

// A file's bytes ("" when it cannot be read).
std::string whole_file(const std::string& path) {
    // Binary mode keeps the stored bytes free of newline translation. An empty file gives the same
    // "" as an unreadable one, so a caller that tests for "" treats both as a failure.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The record's stored bytes; false when it cannot be written (a seed that
// is not a whole record would leave its reader unfuzzed).
bool stored_bytes(DATA_DEVICE_CLIENT& record, std::string& bytes) {
    test_support::MEMORY_DEVICE device;
    if (!record.put_to_data_device(device)) return false;
    bytes = device.text();
    // A record that reports success but stores nothing counts as failed too, since its seed would
    // hold only the version byte.
    return !bytes.empty();
}

// Writes the record's bytes as a seed; false (with a message) when the
// record or the file cannot be written.
bool write_record_seed(const std::string& folder, const char* name, uint8_t version_byte,
                       DATA_DEVICE_CLIENT& record) {
    // The record is turned into bytes in memory before the file is opened, so a record that cannot
    // be stored leaves no half-written seed behind.
    std::string bytes;
    if (!stored_bytes(record, bytes)) {
        std::fprintf(stderr, "fuzz_seed_writer: the seed %s/%s cannot be written\n", folder.c_str(), name);
        return false;
    }
    if (!write_seed(folder, name, version_byte, bytes)) {
        std::fprintf(stderr, "fuzz_seed_writer: cannot write the file %s/%s\n", folder.c_str(), name);
        return false;
    }
    return true;
}

// The version byte that makes the fuzz target read at the current version.
uint8_t current_version_byte(int32_t first, int32_t current) { return static_cast<uint8_t>(current - first); }

// A small skin with a record of every kind and a layout tree two levels deep.
void make_seed_skin(WM_PTM_APP_INFO& skin) {
    skin.name.set("seed");
    // Style sets come first because the button below takes its style from style_sets[0], which is
    // this DEFAULT set.
    skin.add_style_set()->set_name("DEFAULT");
    skin.add_style_set()->set_name("MAIN");
    skin.add_font()->set_file_name("seed.ttf");
    skin.add_colour()->colour = 0xFF3060A0u;
    skin.add_image()->file_name.set("seed.png");
    skin.add_constant();
    WM_PTM_DIALOG_INFO* dialog = skin.add_dialog();
    dialog->title.set("Seed");
    dialog->set_object_count(1);
    // The area is filled while only this function holds it and joins the skin at the end. Pages,
    // objects and children are reached by index only after their count is set, so each
    // set_..._count call has to stay ahead of the lines that use its entries.
    auto* area = new WM_PTM_AREA_INFO;
    area->name.set("MAIN AREA");
    area->set_page_count(1);
    WM_PTM_PAGE_INFO* page = area->pages[0];
    page->name.set("PAGE");
    page->set_object_count(2);
    page->objects[0]->name.set("BUTTON");
    page->objects[0]->style = skin.style_sets[0];
    page->objects[1]->set_object_count(1);
    page->objects[1]->children[0]->caption.set("Child");
    skin.areas.push_back(area);
}

// The stored image cache with one picture of 4 by 3 pixels.
std::string seed_image_cache() {
    // The cache is written field by field instead of through IMAGE_CACHE, so the order here is the
    // stored format itself: version, entry count, folder, name length, name, four sizes, picture.
    // Moving a field, or changing count without writing as many entries, gives a seed that the
    // loader reads out of step.
    test_support::MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, WM_SKIN_FORMAT_VERSION);
    uint8_t version = IMAGE_CACHE::VERSION;
    int32_t count = 1;
    io(version);
    io(count);
    // The whole fixed-size array is stored, not just the text. The initializer fills the rest with
    // zeros, so the seed comes out the same on each run.
    char folder[IMAGE_CACHE_FOLDER_SIZE] = "$APPDATA/skins/seed/images";
    io.io_bytes(folder, IMAGE_CACHE_FOLDER_SIZE);
    char name[] = "seed.png";
    // The name is stored by length without its terminating null: "seed.png" has 8 characters,
    // while the array has 9. A changed name needs a changed length.
    int32_t length = 8;
    io(length);
    io.io_bytes(name, length);
    // Both pairs repeat the 4 by 3 given to set_size below; keep them in step with the picture.
    uint16_t sizes[4] = {4, 3, 4, 3};
    for (uint16_t& size : sizes) io(size);
    IMAGE picture;
    picture.set_size(4, 3);
    // Each pixel gets its own opaque value, so swapped rows or columns would show. The last one, x
    // = 3 and y = 2, gives 3 * 64 + 2 = 194, or 0xFF0000C2; the sum stays within the lowest byte.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) picture.row(y)[x] = 0xFF000000u | static_cast<uint32_t>(x * 64 + y);
    io(picture);
    return device.text();
}

// A league archive as a commissioner's upload packs it (a data file, a message, a replay), as a plain TAR
// and gzip-compressed; the archive target's input is the download itself.
bool write_league_archive_seeds(const std::string& folder_path) {
    FOLDER folder;
    if (!folder.set_absolute_path(folder_path.c_str())) return false;
    // A second FOLDER is used so that folder keeps pointing at the corpus folder, where the
    // archives go, while files moves down to the place of the temporary members.
    FOLDER files(folder);
    if (!files.enter_folder("files", true)) return false;
    bool ok = true;
    for (const char* name : {"world.dat", "message1.txt", "replay_3.rpl"}) {
        FILE* file = files.open_file(name, "wb");
        // Each member's content is simply its own name, which tells the members apart after
        // unpacking.
        ok = file != nullptr && std::fputs(name, file) >= 0 && std::fclose(file) == 0 && ok;
    }
    TAR_FILE tar;
    ok = ok && tar.open_for_writing("league.tar", folder);
    ok = ok && tar.add_file("", "world.dat", files) && tar.add_file("messages", "message1.txt", files) &&
         tar.add_file("replays", "replay_3.rpl", files);
    // The end of the archive is written and the file closed even when an earlier step failed.
    // Compression comes after the close, when the TAR is complete on disk.
    ok = tar.write_end() && ok;
    ok = tar.close() && ok;
    ok = ok && gzip_file("league.tar", folder);
    // The members are deleted before their folder, which can be removed only when empty. Left in
    // place, they would lie inside the corpus as stray inputs. The results of this tidying do not
    // count towards ok.
    for (const char* name : {"world.dat", "message1.txt", "replay_3.rpl"}) files.delete_file(name);
    std::remove((folder_path + "/files").c_str());
    if (!ok) std::fprintf(stderr, "fuzz_seed_writer: the league archive seeds cannot be written\n");
    return ok;
}

}  // namespace

// Writes the seeds kind by kind. Each write stands to the left of "&& ok", so one failure is
// remembered without skipping the seeds after it. The exit code is 2 for wrong arguments, 1 when
// any seed failed and 0 when all were written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <corpus folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    bool ok = true;

    const uint8_t player_byte = current_version_byte(1, PLAYER_RECORD_VERSION);
    const player_test::PLAYER_KIND kinds[] = {player_test::HITTER, player_test::PITCHER, player_test::TWO_WAY,
                                              player_test::RETIRED};
    const char* kind_names[] = {"hitter", "pitcher", "two_way", "retired"};
    // A new PLAYER each round keeps one kind's fields out of the next. The two arrays are paired
    // by index, so a kind added to one needs its name in the other and a higher bound here.
    for (int i = 0; i < 4; ++i) {
        PLAYER player;
        player_test::make_player(player, kinds[i]);
        ok = write_record_seed(root + "/players", kind_names[i], player_byte, player) && ok;
    }

    TEAM team;
    team.name = "Fenwold";
    team.abbr = "FEN";
    ok = write_record_seed(root + "/teams", "team", current_version_byte(1, TEAMS_FILE_VERSION), team) && ok;

    COACH coach;
    coach.id = 1;
    coach.nation_id = 1;
    ok = write_record_seed(root + "/coaches", "coach", current_version_byte(1, COACHES_FILE_VERSION), coach) && ok;

    PARK park;
    park.park_id = 1;
    park.name = "Fenwold Field";
    for (int16_t& temperature : park.temperature) temperature = 60;
    ok = write_record_seed(root + "/parks", "park", current_version_byte(1, PARKS_FILE_VERSION), park) && ok;

    HUMAN_MANAGER manager;
    manager.id = 1;
    manager.team_id = 1;
    ok = write_record_seed(root + "/managers", "manager", current_version_byte(1, HUMAN_MANAGERS_FILE_VERSION),
                           manager) &&
         ok;

    MAIL_MESSAGE message;
    message.id = 1;
    message.category = 2;
    message.player_ids[0] = 1;
    message.date.set_date(4, 2010, 1);
    ok = write_record_seed(root + "/messages", "message", current_version_byte(1, MESSAGES_FILE_VERSION),
                           message) &&
         ok;

    WORLD world;
    PTRARRAY stories;
    world.ongoing_stories_link = &stories;
    auto* nation = new NATION;
    nation->nation_id = 1;
    nation->name = "Fenwold";
    nation->short_name = "Fenwold";
    nation->abbreviation = "FEN";
    world.nations.add(nation);
    auto* city = new CITY;
    city->city_id = 1;
    city->name = "Fenwold";
    city->latitude = 52.5;
    city->longitude = 13.4;
    city->population = 100000;
    nation->cities.add(city);
    auto* school = new SCHOOL;
    school->school_id = 1;
    school->name = "Fenwold College";
    school->is_college = 1;
    world.schools.add(school);
    // The game and the event below both name league 1, which joins the world only for the second
    // seed; in the first one the reference finds no league.
    auto* game = new SCHEDULED_GAME;
    game->game_id = 1;
    game->league_id = 1;
    game->home_team = 1;
    game->away_team = 2;
    world.scheduled_games.add(game);
    auto* event = new LEAGUE_EVENT;
    event->league_id = 1;
    event->name = "Opening Day";
    world.league_events.add(event);
    // Without leagues the record is small, and the fuzzer gets round the
    // world's own fields many times a second; with one it is big.
    ok = write_record_seed(root + "/world", "world_without_leagues", 0, world) && ok;

    auto* league = new LEAGUE;
    league->league_id = 1;
    league->name = "Fenwold League";
    league->abbr = "FL";
    world.leagues.add(league);
    // Each write detaches the ongoing stories: attached again for this one.
    world.ongoing_stories_link = &stories;
    // The version byte is 0 because the world target accepts one version only: its first and its
    // current version are both WORLD_RECORD_VERSION, and their difference is 0.
    ok = write_record_seed(root + "/world", "world", 0, world) && ok;

    // Whole collection files, each behind the byte that picks it.
    std::unique_ptr<DATABASE> scratch = fuzz_support::make_scratch_league();
    if (scratch == nullptr) {
        std::fprintf(stderr, "fuzz_seed_writer: the scratch league folder cannot be made\n");
        ok = false;
    } else {
        // The scratch league is filled before the loop, because each save writes what the database
        // holds at that moment.
        filled_collections::fill_teams(*scratch);
        filled_collections::fill_coaches(*scratch);
        filled_collections::fill_managers(*scratch);
        filled_collections::fill_offers(*scratch);
        filled_collections::fill_trades(*scratch);
        auto* seed_park = new PARK;
        seed_park->name = "Fenwold Field";
        scratch->add_park(seed_park);
        auto* weather = new WEATHER;
        weather->city = "Fenwold";
        scratch->add_weather(weather);
        for (int32_t i = 0; i < fuzz_support::COLLECTION_KIND_COUNT; ++i) {
            const auto& kind = fuzz_support::collection_kinds[i];
            const std::string path = scratch->get_league_folder()->get_os_path(kind.file_name);
            // kind.save is a pointer to a member function, called on the scratch database. The
            // file it writes is then read back from the league folder. A failed save gives "", so
            // it shares the error branch with an unreadable or empty file.
            const std::string bytes = ((*scratch).*kind.save)() ? whole_file(path) : "";
            if (bytes.empty() || !write_seed(root + "/collections", kind.file_name, static_cast<uint8_t>(i), bytes)) {
                std::fprintf(stderr, "fuzz_seed_writer: the seed collections/%s cannot be written\n", kind.file_name);
                ok = false;
            }
        }
        scratch->free_database();
    }

    // The skin cache: the version byte picks version 26 (and with 0x80 a stored image cache first).
    WM_PTM_APP_INFO skin;
    make_seed_skin(skin);
    // Both globals point at the skin while it is written, as in the skin target, and are cleared
    // afterwards so that they do not outlast this local object.
    wm_current_skin = &skin;
    wm_index_skin = &skin;
    std::string skin_bytes;
    if (!stored_bytes(skin, skin_bytes)) {
        std::fprintf(stderr, "fuzz_seed_writer: the skin seed cannot be written\n");
        ok = false;
    }
    wm_current_skin = nullptr;
    wm_index_skin = nullptr;
    // For version 26 the byte is 26 - 1 = 25, and the target gets back 1 + 25 % 26 = 26.
    const uint8_t skin_byte = current_version_byte(1, WM_SKIN_FORMAT_VERSION);
    ok = write_seed(root + "/skin", "skin", skin_byte, skin_bytes) && ok;
    // The top bit asks for the cache and the low seven bits still pick the version: 0x80 | 25 =
    // 0x99. The cache bytes must precede the skin's, since the target reads both from one stream
    // in that order.
    ok = write_seed(root + "/skin", "skin_with_cache", static_cast<uint8_t>(0x80 | skin_byte),
                    seed_image_cache() + skin_bytes) &&
         ok;
    ok = write_league_archive_seeds(root + "/league_archive") && ok;
    return ok ? 0 : 1;
}
