// The references of the default report set of a played world, made and uploaded week by week as an online
// league does: every local "href" and "src" of every page in the report tree (links, pictures, style sheets)
// reaches a file (the pages the set writes today and the box scores and logs of games further back than the
// set's days alike); the reports archives, inflated one after the other as a site takes them, lay the pages out
// as the upload does and miss no file; and after the set's file-by-file uploads to a local FTP server every
// reference of an uploaded page reaches an uploaded file (CTest label link-check); the last archive inflated
// alone on an empty site misses no file either. The world has the face generator, so every person is due a
// drawn picture, which the set draws only with "update pictures" on; one player and one coach have theirs. Three
// players are released (two of them retired since, one of whom played in the games of the sets' days), and the
// game screen wrote the log pages of the last game played and of a game under way before the sets. The world, the sets and
// the uploads are made once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../reports/report_tree.h"
#include "../reports/report_world.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "local_ftp_server.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "online/ftp_client.h"
#include "online/league_files.h"
#include "online/report_upload.h"
#include "reports/report_makers.h"
#include "reports/report_sets.h"
#include "simulation/day/game_runner.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SET = "reports_set_online_league";

// The broken local references of every page below the folder, as "page -> reference", how many pages there
// were and how many pictures they named.
std::set<std::string> broken_links_below(const fs::path& root, int32_t& pages, int32_t* pictures = nullptr) {
    std::set<std::string> broken;
    pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        ++pages;
        for (const std::string& link : report_tree::broken_links(entry.path(), pictures))
            broken.insert(fs::relative(entry.path().parent_path(), root).string() + "/" + link);
    }
    return broken;
}

std::string first_of(const std::set<std::string>& links) {
    std::string shown;
    int32_t n = 0;
    for (const std::string& link : links)
        if (++n <= 12) shown += "\n  " + link;
    return shown;
}

// A world of eight clubs: six days of games and the default report set on the sixth day after the first, its
// archive made and the set uploaded to a local FTP server; the next day of games, and a second set seven days
// after it (which leaves the first days out while its pages still name their games), its archive and its
// upload. The face generator runs from the shipped content; the set does not update the pictures, and one
// player and one coach have theirs drawn.
struct LINKED_SET {
    LINKED_SET() {
        if (!world.ready()) return;
        FOLDER faces, jerseys;
        faces.set_absolute_path((test_support::source_folder() + "/data/faces").c_str());
        jerseys.set_absolute_path((test_support::source_folder() + "/data/jerseys").c_str());
        std::string message;
        if (!start_face_pictures_from(faces, jerseys, FACE_SETTINGS{}, message)) return;
        const CALENDAR_DATE first_day = first_unplayed_day();
        if (play_days(first_day, 6) < 20) return;
        report_tree::install_shipped_pictures(world);
        DATABASE& database = world.database();
        drawn_player = database.players.get_as<PLAYER>(0);
        undrawn_player = database.players.get_as<PLAYER>(1);
        drawn_coach = database.coaches.get_as<COACH>(0);
        if (drawn_player == nullptr || undrawn_player == nullptr || drawn_coach == nullptr) return;
        if (make_photo(*drawn_player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, true).empty() ||
            make_photo(*drawn_coach, 4, 0, -1, -1, nullptr, nullptr, 90, 135, true).empty())
            return;
        // Three players their clubs released (the transactions name them): a regular, a regular who retired since
        // (the box scores of his games name him) and one who never played and retired. And the log of the
        // last game opened in the game before the set is made (its page written then, as the game screen
        // writes it).
        for (int32_t i = 0; i < database.players.get_count() && (retired == nullptr || retired_regular == nullptr); ++i) {
            PLAYER* p = database.players.get_as<PLAYER>(i);
            TEAM* club = p != nullptr && p != drawn_player && p != undrawn_player && p->team_id != 0
                             ? database.get_team(p->team_id)
                             : nullptr;
            if (club == nullptr || club->parent_team_id != 0 || !club->is_on_active_roster(p->id)) continue;
            const bool regular =
                p->lists().season_batting_lines.get_count() + p->lists().season_pitching_lines.get_count() > 0;
            if (regular ? released != nullptr && retired_regular != nullptr : retired != nullptr) continue;
            club->release_player(*p, true);
            if (!regular) {
                p->retire();
                retired = p;
            } else if (released == nullptr) {
                released = p;
            } else {
                p->retire();
                retired_regular = p;
            }
        }
        if (retired == nullptr || retired_regular == nullptr) return;
        const SCHEDULED_GAME* last_game = nullptr;
        const SCHEDULED_GAME* live_game = nullptr;
        CALENDAR_DATE later = first_day;
        later.add_days(10);
        for (int32_t i = 0; i < database.world->scheduled_games.get_count(); ++i) {
            const auto* game = database.world->scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted != 0) continue;
            if (game->played != 0) last_game = game;
            if (game->played == 0 && live_game == nullptr && game->get_date().is_same_day_or_later(later)) live_game = game;
        }
        if (last_game == nullptr || live_game == nullptr || make_game_log_page(last_game->game_id).is_empty()) return;
        // A game still under way when both sets are made: the game screen wrote its log so far and its page.
        const std::string live_name = "log_" + std::to_string(live_game->game_id);
        const fs::path live_text = fs::path(database.get_folder(LEAGUE_FOLDER_TXT_LEAGUES)->get_os_path()) / (live_name + ".txt");
        if (!test_support::write_file(live_text.string(), "00N0\tThe first pitch is a strike.\n")) return;
        if (make_game_log_page(live_game->game_id).is_empty()) return;
        opened_log = live_name + ".html";
        REPORTS_SET set;
        if (!set.load_settings(SET)) return;
        set.add_images = 1;
        if (!set.save_settings()) return;
        const bool serving = test_support::LOCAL_FTP_SERVER::available() && server.start();
        if (serving) server.give_to_user();
        world.farm.world().current_date = first_day;
        world.farm.world().current_date.add_days(6);
        if (!run_archive_and_upload(serving)) return;
        const CALENDAR_DATE next_day = first_unplayed_day();
        if (play_days(next_day, 1) < 1) return;
        world.farm.world().current_date = next_day;
        world.farm.world().current_date.add_days(7);
        written = run_archive_and_upload(serving);
    }

    // The day of the earliest regular-season game not played yet.
    CALENDAR_DATE first_unplayed_day() {
        CALENDAR_DATE first;
        const PTRARRAY& games = world.farm.world().scheduled_games;
        for (int32_t i = 0; i < games.get_count(); ++i) {
            const auto* game = games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted || game->played || game->game_type != GT_REGULAR) continue;
            if (!first.is_set() || first.is_later_than(game->get_date())) first = game->get_date();
        }
        return first;
    }
    // Plays the regular-season games of the days from the first day on; the number played.
    int32_t play_days(const CALENDAR_DATE& first_day, int32_t days) {
        CALENDAR_DATE end = first_day;
        end.add_days(days);
        int32_t played = 0;
        const PTRARRAY& games = world.farm.world().scheduled_games;
        for (int32_t i = 0; i < games.get_count(); ++i) {
            auto* game = games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted || game->played || game->game_type != GT_REGULAR) continue;
            if (!game->get_date().is_same_day_or_later(first_day) || game->get_date().is_same_day_or_later(end)) continue;
            if (play_game_unattended(*game)) ++played;
        }
        return played;
    }
    ~LINKED_SET() { stop_face_pictures(); }
    LINKED_SET(const LINKED_SET&) = delete;
    LINKED_SET& operator=(const LINKED_SET&) = delete;

    // The set, its archive and, with the server, its upload.
    bool run_archive_and_upload(bool serving) {
        DATABASE& database = world.database();
        if (!run_reports_set(SET, "Creating Reports...")) return false;
        FOLDER* exchange = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        if (exchange == nullptr) return false;
        const std::string name = "links_" + std::to_string(archives.size() + 1);
        const FILES_ARCHIVE archive = create_files_archive(database, (std::string(SET) + "_files.txt").c_str(),
                                                           name.c_str(), *exchange, false, "test");
        if (!archive.created) return false;
        archives.push_back(exchange->get_file_path(archive.name.c_str()));
        archive_kept_its_tar = archive_kept_its_tar || exchange->file_exists((name + ".tar").c_str());
        if (!serving) return true;
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        TRANSFER_SETTINGS& record = database.world->report_upload;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server.port();
        record.path = "/reports";
        record.transfer_mode = 2;
        REPORT_UPLOAD upload(database);
        upload.pause = [](int32_t) {};
        if (!upload.start_upload(std::string(SET) + "_files.txt")) return false;
        for (int32_t file = 0; file < 100000 && upload.uploading(); ++file) upload.upload_next_file();
        const int32_t count = upload.finished() ? upload.uploaded() : -1;
        uploaded = count < 0 || uploaded < 0 ? -1 : uploaded + count;
        upload_errors += upload.errors();
        upload.close_connection();
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        return true;
    }

    report_world::REPORT_WORLD world{"LinkCheck", 8};
    test_support::LOCAL_FTP_SERVER server;
    bool written = false;
    std::vector<std::string> archives;
    bool archive_kept_its_tar = false;
    int32_t uploaded = 0;
    int32_t upload_errors = 0;
    PLAYER* drawn_player = nullptr;
    PLAYER* undrawn_player = nullptr;
    COACH* drawn_coach = nullptr;
    PLAYER* released = nullptr;
    PLAYER* retired = nullptr;
    PLAYER* retired_regular = nullptr;
    std::string opened_log;
};

std::string page_of(DATABASE& database, LEAGUE_FOLDER folder, const std::string& name) {
    return test_support::read_file((fs::path(database.get_folder(folder)->get_os_path()) / name).string());
}

// One case over the one world and its sets (each case of a test program runs as a process of its own): the
// references at home, the archives' layout and their references once inflated, then those on the server.
TEST(LinkCheckReportSet, EveryLinkReachesAPageAtHomeInTheInflatedArchiveAndAfterTheUpload) {
    LINKED_SET set;
    ASSERT_TRUE(set.written);
    ASSERT_NE(set.drawn_player, nullptr);
    DATABASE& database = set.world.database();
    {
        SCOPED_TRACE("the report tree at home");
        const fs::path root = database.get_folder(LEAGUE_FOLDER_HTML)->get_os_path();
        int32_t pages = 0, pictures = 0;
        const std::set<std::string> broken = broken_links_below(root, pages, &pictures);
        EXPECT_GT(pages, 100);
        EXPECT_GT(pictures, pages) << "the pictures are read with the links";
        EXPECT_TRUE(broken.empty()) << broken.size() << " broken links:" << first_of(broken);
        // A drawn picture is named; a person whose picture is not drawn is named as one without a picture.
        const std::string player = "player_" + std::to_string(set.drawn_player->id);
        EXPECT_NE(page_of(database, LEAGUE_FOLDER_HTML_PLAYERS, player + ".html").find("src=\"../images/" + player + ".png\""),
                  std::string::npos);
        EXPECT_NE(page_of(database, LEAGUE_FOLDER_HTML_PLAYERS, "player_" + std::to_string(set.undrawn_player->id) + ".html")
                      .find("src=\"../images/default_player_photo.jpg\""),
                  std::string::npos);
        const std::string coach = "coach_" + std::to_string(set.drawn_coach->id);
        EXPECT_NE(page_of(database, LEAGUE_FOLDER_HTML_COACHES, coach + ".html").find("../images/" + coach + ".png"),
                  std::string::npos);
        // The page of the game under way is beside the set's pages, and the released players are named in the
        // transactions, the one who never played and retired without a link to a page the set does not write
        // (the first set wrote the retired regular's page with the box scores that name him, which stay at home).
        EXPECT_NE(page_of(database, LEAGUE_FOLDER_HTML_GAME_LOGS, set.opened_log).find("The first pitch"),
                  std::string::npos);
        const std::string transactions = page_of(database, LEAGUE_FOLDER_HTML_LEAGUES,
                                                 "league_" + std::to_string(set.world.farm.top->league_id) +
                                                     "_transactions_0_0.html");
        EXPECT_NE(transactions.find("player_" + std::to_string(set.released->id) + ".html"), std::string::npos);
        EXPECT_NE(transactions.find(set.retired->get_last_name().c_str()), std::string::npos);
        EXPECT_EQ(transactions.find("player_" + std::to_string(set.retired->id) + ".html"), std::string::npos);
    }
    {
        // The reports archives hold each page where the league's folders hold it ("news/html/..."); the site
        // that inflates them in turn finds every reference of the tree.
        SCOPED_TRACE("the reports archives");
        ASSERT_EQ(set.archives.size(), 2u);
        const std::string listing = report_tree::run("tar -tzf '" + set.archives[0] + "'");
        EXPECT_NE(listing.find("news/html/teams/team_1.html\n"), std::string::npos);
        EXPECT_NE(listing.find("news/html/leagues/"), std::string::npos);
        EXPECT_EQ(listing.find("\nhtml/"), std::string::npos);
        EXPECT_FALSE(set.archive_kept_its_tar) << "the archive before compression is removed";
        test_support::TEMP_FOLDER site;
        for (const std::string& archive : set.archives) report_tree::run("tar -xzf '" + archive + "' -C '" + site.path() + "'");
        int32_t pages = 0;
        const std::set<std::string> broken = broken_links_below(fs::path(site.path()) / "news" / "html", pages);
        EXPECT_GT(pages, 100);
        EXPECT_TRUE(broken.empty()) << broken.size() << " broken links in the inflated archives:" << first_of(broken);
        // The last archive alone, on a site that holds nothing else, misses no file either.
        test_support::TEMP_FOLDER empty_site;
        report_tree::run("tar -xzf '" + set.archives.back() + "' -C '" + empty_site.path() + "'");
        const std::set<std::string> alone = broken_links_below(fs::path(empty_site.path()) / "news" / "html", pages);
        EXPECT_GT(pages, 100);
        EXPECT_TRUE(alone.empty()) << alone.size() << " broken links in the last archive alone:" << first_of(alone);
    }
    if (!test_support::LOCAL_FTP_SERVER::available())
        GTEST_SKIP() << "the links at home and the archive checked; pure-ftpd is not installed (or the tests do not "
                        "run as root): the server's links are not";
    SCOPED_TRACE("the report tree on the server");
    ASSERT_GT(set.uploaded, 200);
    EXPECT_EQ(set.upload_errors, 0);
    const fs::path root = fs::path(set.server.home()) / "reports" / "html";
    ASSERT_TRUE(fs::is_directory(root));
    int32_t pages = 0;
    const std::set<std::string> broken = broken_links_below(root, pages);
    EXPECT_GT(pages, 100);
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links on the server:" << first_of(broken);
}

}  // namespace
