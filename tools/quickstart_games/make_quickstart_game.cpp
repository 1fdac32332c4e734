// Makes the preset game that "New 2010 Major League Game" copies: a new fictional world starting in 2010
// in the shape of that year's major leagues: two sub-leagues, the one of 14 clubs (East 5, Central 5,
// West 4) with the designated hitter, the other of 16 (East 5, Central 6, West 5) without, in the cities
// of 2010's major-league clubs, each division holding the clubs its longitude gives; 162 games a club with
// inter-league play (the shipped schedule of that shape); each club with an affiliate at each minor level
// (Triple A to Rookie League, one league of three divisions each). The clubs' nicknames, colours, logos
// and players are drawn as in every fictional world, and the scouting association has a report of every
// player. It is saved as a ".quick" folder with its "description.txt", made from the shipped world data and
// schedules (the data folder's "database" and "schedules").
//
// Usage: make_quickstart_game <data folder> <preset folder> [seed] [small]
// The build runs it (CMakeLists.txt) into quickstart_games/Majors.quick beside the program. The folder is
// written anew, beside the old one first, so a failed run leaves the old one whole. "small" makes a
// fictional world in little (8 clubs of drawn cities in two divisions, each with a Triple A affiliate, 40
// games a club, its league never expanding), which the browser road through a whole season starts.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "creation/creation_player_services.h"
#include "creation/new_world.h"
#include "creation/team_cities.h"
#include "creation/team_logos.h"
#include "database/association_scouting.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "news/articles.h"
#include "news/news_services.h"
#include "simulation/day/game_model_services.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* DESCRIPTION =
    "A new fictional world of 2010 in the shape of that year's major leagues: 30 clubs in the cities\r\n"
    "of 2010's major-league clubs, in two leagues of three divisions each, named by region. The Charter\r\n"
    "League (14 clubs: East 5, Central 5, West 4) plays with the designated hitter, the Crown League\r\n"
    "(16 clubs: East 5, Central 6, West 5) without. 162 games a club, inter-league games included.\r\n"
    "Each club has a farm system of five affiliates (Triple A, Double A, Single A, Short Season A and\r\n"
    "Rookie League). Nicknames, colours and players are fictional. Every roster is filled; choose a club\r\n"
    "and take over its front office.\r\n";
constexpr const char* SMALL_DESCRIPTION =
    "A small fictional world of 2010: one major league of 8 clubs in two divisions of four, each club\r\n"
    "with a Triple A affiliate, 40 games a club. Choose a club and take over its front office.\r\n";

// The cities of 2010's major-league clubs: the sub-league with the designated hitter first. Two clubs
// play in New York and two in Chicago, two in the Los Angeles area (Los Angeles, Anaheim) and two in the
// San Francisco Bay area (San Francisco, Oakland); Toronto is Canada's.
const std::vector<std::vector<NAMED_CITY>> CITIES_OF_2010 = {
    {{"Baltimore", ""},  {"Boston", ""},      {"New York", ""},    {"Tampa", ""},       {"Toronto", "Canada"},
     {"Chicago", ""},    {"Cleveland", ""},   {"Detroit", ""},     {"Kansas City", ""}, {"Minneapolis", ""},
     {"Anaheim", ""},    {"Oakland", ""},     {"Seattle", ""},     {"Arlington", ""}},
    {{"Atlanta", ""},    {"Miami", ""},       {"New York", ""},    {"Philadelphia", ""}, {"Washington", ""},
     {"Chicago", ""},    {"Cincinnati", ""},  {"Houston", ""},     {"Milwaukee", ""},   {"Pittsburgh", ""},
     {"St. Louis", ""},  {"Phoenix", ""},     {"Denver", ""},      {"Los Angeles", ""}, {"San Diego", ""},
     {"San Francisco", ""}}};

// The sizes of the 2010 divisions: East, Central, West of each sub-league.
LEAGUE_STRUCTURE structure_of_2010() {
    LEAGUE_STRUCTURE structure;
    structure.values[0] = 2;
    structure.values[1] = structure.values[2] = 3;
    const int32_t sizes[2][3] = {{5, 5, 4}, {5, 6, 5}};
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t d = 0; d < 3; ++d) structure.values[3 + 50 * s + d] = sizes[s][d];
    return structure;
}

// The boxes of the making go to standard error, answered with their default.
class ERROR_OUTPUT : public QUIET_UI_SERVICES {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override {
        std::fprintf(stderr, "%s: %s\n", title != nullptr ? title : "", text != nullptr ? text : "");
        return QUIET_UI_SERVICES::message_box(title, text, buttons, auto_close_seconds);
    }
    void error_box(const char* text, const char* detail) override {
        std::fprintf(stderr, "Error: %s %s\n", text != nullptr ? text : "", detail != nullptr ? detail : "");
    }
};

int fail(const std::string& text) {
    std::fprintf(stderr, "make_quickstart_game: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = argc == 5 && std::string(argv[4]) == "small";
    if (argc < 3 || argc > 5 || (argc == 5 && !small)) {
        std::fprintf(stderr, "Usage: make_quickstart_game <data folder> <preset folder> [seed] [small]\n");
        return 2;
    }
    std::error_code failed;
    const fs::path data = fs::absolute(argv[1], failed);
    if (failed || !fs::exists(data / "database")) return fail("no \"database\" folder in " + std::string(argv[1]));
    const fs::path target = fs::absolute(argv[2], failed);
    if (failed) return fail(std::string("no path ") + argv[2]);
    const uint32_t seed = argc >= 4 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 2010u;

    // The world is made in a scratch home: its saved games, and the shipped data as customisable data.
    char pattern[] = "/tmp/fenwold_quickstart_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) return fail("no temporary folder");
    const fs::path root = made;
    fs::create_directories(root / "saved", failed);
    if (!failed) fs::create_directories(root / "custom", failed);
    if (!failed) fs::copy(data / "database", root / "custom" / "database", fs::copy_options::recursive, failed);
    if (!failed) fs::copy(data / "schedules", root / "custom" / "schedules", fs::copy_options::recursive, failed);
    if (failed) return fail("the scratch folders cannot be made: " + failed.message());
    setenv("FENWOLD_HOME", root.c_str(), 1);
    for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                      std::pair{"$SAVEDGAMES", "saved"}}) {
        FOLDER folder;
        folder.set_absolute_path((root / name).c_str());
        define_folder_macro(alias, folder);
    }
    // The shipped data the world's texts are read from is the folder given, wherever the build lies.
    FOLDER shipped;
    shipped.set_absolute_path(data.c_str());
    define_folder_macro("$APPDATA", shipped);
    static ERROR_OUTPUT output;
    install_ui_services(&output);
    install_database_news_services();
    install_game_model_services(&creation_player_services(), &creation_team_logo_services());

    NEW_WORLD_SETTINGS settings;
    settings.game_name = "Majors";
    settings.start_year = 2010;
    if (small) {
        settings.structure = LEAGUE_STRUCTURE::uniform(1, 2, 4);
        settings.affiliate_levels = {2};
        settings.games_per_team = 40;
    } else {
        settings.structure = structure_of_2010();
        settings.sub_league_cities = CITIES_OF_2010;
        settings.designated_hitter = {true, false};
        settings.inter_league = true;
        settings.affiliate_levels = {2, 3, 4, 5, 6};
        settings.affiliate_structure = LEAGUE_STRUCTURE::uniform(1, 3, 10);
    }
    settings.inaugural_draft = false;
    DATABASE* database = create_new_fictional_world(settings, seed);
    if (database == nullptr) return fail("the world could not be made");
    // The scouting association's report of every player, as a new game's start gives it: without one his
    // ratings read "-" wherever the association's view is shown (the report pages, "Ratings Scouted by: ZSB").
    for (int32_t i = 0; i < database->players.get_count(); ++i) {
        PLAYER* player = database->players.get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0 && player->retired == 0 && player->hidden == 0)
            scout_for_association(*database, *player);
    }
    if (small && database->world != nullptr) {
        // The small world's road plays one season of its eight clubs: its league does not expand on the way.
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i)
            if (LEAGUE* league = database->world->leagues.get_as<LEAGUE>(i))
                league->evolution_item_enabled[EVOLUTION_EXPANSION] = 0;
    }
    const bool saved = database->save_database(false);
    if (gs_game_database == database) gs_game_database = nullptr;
    delete database;
    if (!saved) return fail("the world could not be saved");

    const fs::path staging = target.string() + ".new";
    fs::remove_all(staging, failed);
    fs::create_directories(target.parent_path(), failed);
    if (!failed) fs::copy(root / "saved" / "Majors.lg", staging, fs::copy_options::recursive, failed);
    if (failed) return fail("the world could not be copied to " + staging.string() + ": " + failed.message());
    std::ofstream(staging / "description.txt", std::ios::binary) << (small ? SMALL_DESCRIPTION : DESCRIPTION);
    fs::remove_all(target, failed);
    if (!failed) fs::rename(staging, target, failed);
    if (failed) return fail("the world could not be moved to " + target.string() + ": " + failed.message());
    fs::remove_all(root, failed);
    std::printf("%s written\n", target.string().c_str());
    return 0;
}
