// One club of a season, or one player, of the record into an existing league.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "creation/created_players.h"
#include "creation/historical/historical_database_file.h"
#include "creation/historical/historical_importer.h"
#include "creation/team_colours.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "development/team_owners.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"

namespace {

// The city a club's home is looked up by: a state's club plays in its city.
std::string home_city_of(const std::string& city) {
    // The match is exact, so "Texas" becomes "Arlington", while a name outside this list, such as
    // "Boston", comes back unchanged.
    if (city == "Texas") return "Arlington";
    if (city == "Florida") return "Miami";
    if (city == "California") return "Los Angeles";
    if (city == "Colorado") return "Denver";
    if (city == "Minnesota") return "Minneapolis";
    return city;
}

}  // namespace

// The order of the reads matters here. The batting and pitching passes fill the list of the club's
// players, and the later filters ask is_listed_player, so a table read before them would match
// nobody. An import year of 1950 is used in the examples below.
bool HISTORICAL_IMPORTER::load_team_rows(const std::string& team_code) {
    const int32_t y0 = options_.import_year;
    const bool history = options_.import_complete_history != 0;
    auto year = [](const HISTORICAL_ROW& row, int32_t column = 1) { return historical_int(row, column); };
    // Both ends are included, so 1950 accepts the seasons from 1925 to 1975.
    auto strict = [&](int32_t y) { return y >= y0 - 25 && y <= y0 + 25; };
    // The complete history lifts only the lower bound: with it, 1950 accepts 1871 but still
    // refuses 1976.
    auto window = [&](int32_t y) { return y <= y0 + 25 && (history || y >= y0 - 25); };
    auto listed = [&](const HISTORICAL_ROW& row) { return is_listed_player(historical_field(row, 0)); };
    const auto strict_window = [&](const HISTORICAL_ROW& row) { return strict(year(row)); };
    const auto strict_listed = [&](const HISTORICAL_ROW& row) { return strict(year(row)) && listed(row); };
    // With the complete history, everybody's rows are kept up to the import year and only listed
    // players' rows after it. Without it, only listed players' rows are kept, within 25 years
    // either way.
    const auto second = [&](const HISTORICAL_ROW& row) {
        return window(year(row)) && ((history && year(row) <= y0) || listed(row));
    };
    // A player belongs to the club when he has a row of the import year with its code in column 3.
    // One who changed clubs that season is found through whichever of his rows carries the code.
    const std::function<void(const HISTORICAL_ROW&)> of_team = [&](const HISTORICAL_ROW& row) {
        if (year(row) == y0 && historical_field(row, 3) == team_code) list_player(historical_field(row, 0));
    };
    ui_services().show_progress_dialog("Please wait...", "Loading Database", 4, false);
    // These two reads keep the rows of all players in the window, because the list is still being
    // filled: a player's 1948 row may be read before the 1950 row that lists him. The pitching
    // pass adds pitchers without a batting row.
    if (!load_table(HISTORICAL_BATTING, strict_window, of_team) || !load_table(HISTORICAL_PITCHING, strict_window, of_team))
        return false;
    // A code that no row of the import year carries leaves the list empty, and the load stops
    // before the other tables are read.
    if (player_ids_.empty()) return false;
    if (!load_table(HISTORICAL_FIELDING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_FIELDING_OF, strict_listed, nullptr, true) || !load_table(HISTORICAL_FIELDING2, second))
        return false;
    if (neutralized_ != 0) {
        const auto in_window = [&](const HISTORICAL_ROW& row) { return window(year(row)); };
        if (!load_table(HISTORICAL_BATTING2, in_window) || !load_table(HISTORICAL_PITCHING2, in_window) ||
            !load_table(HISTORICAL_FIELDING_OF2, second))
            return false;
    }
    // Honours end with the import year: 1950 takes 1925 to 1950, so an award won in 1951 is left
    // out.
    const auto strict_up_to = [&](int32_t y) { return y <= y0 && y >= y0 - 25; };
    // The column numbers differ by table: an award's season stands in column 2, after the award's
    // name, and the master table's player id in column 1. The uniform numbers are kept for
    // everybody, but for the import year alone.
    if (!load_table(HISTORICAL_ALLSTAR, [&](const HISTORICAL_ROW& row) { return strict_up_to(year(row)) && listed(row); }) ||
        !load_table(HISTORICAL_UNI_NUMBERS, [&](const HISTORICAL_ROW& row) { return year(row) == y0; }) ||
        !load_table(HISTORICAL_AWARDS,
                    [&](const HISTORICAL_ROW& row) { return strict_up_to(year(row, 2)) && listed(row); }) ||
        !load_table(HISTORICAL_MASTER,
                    [&](const HISTORICAL_ROW& row) { return is_listed_player(historical_field(row, 1)); }))
        return false;
    ui_services().close_progress_dialog();
    return true;
}

// This runs the opposite way to load_team_rows: the master table comes first, because the player
// is named by his id and not found through a club. Once he is listed, the other tables can be
// filtered by him.
bool HISTORICAL_IMPORTER::load_player_rows() {
    const int32_t y0 = options_.import_year;
    const bool history = options_.import_complete_history != 0;
    // Both sides of the comparison are lowered, so the id may be typed in either case.
    const std::string wanted = lower_case(target_.import_settings.text.c_str());
    auto year = [](const HISTORICAL_ROW& row, int32_t column = 1) { return historical_int(row, column); };
    auto strict = [&](int32_t y) { return y >= y0 - 25 && y <= y0 + 25; };
    auto window = [&](int32_t y) { return y <= y0 + 25 && (history || y >= y0 - 25); };
    auto up_to = [&](int32_t y) { return y <= y0 && (history || y >= y0 - 25); };
    auto listed = [&](const HISTORICAL_ROW& row) { return is_listed_player(historical_field(row, 0)); };
    const auto strict_listed = [&](const HISTORICAL_ROW& row) { return strict(year(row)) && listed(row); };
    const auto second = [&](const HISTORICAL_ROW& row) {
        return window(year(row)) && ((history && year(row) <= y0) || listed(row));
    };
    // Each failing read goes through here, so the progress dialog does not stay open after a false
    // return.
    const auto fail = [] {
        ui_services().close_progress_dialog();
        return false;
    };
    ui_services().show_progress_dialog("Please wait...", "Loading Database", 4, false);
    // The id is listed as the record spells it, not as it was typed, because the later filters
    // compare it with ids taken from the tables' own rows.
    const std::function<void(const HISTORICAL_ROW&)> the_player = [&](const HISTORICAL_ROW& row) {
        if (lower_case(historical_field(row, 1)) == wanted) list_player(historical_field(row, 1));
    };
    // A table that reads well but has no such id must also fail, or the import would go on with
    // nobody to create. The emptiness test stands last because it needs the finished read.
    if (!load_table(HISTORICAL_MASTER, [&](const HISTORICAL_ROW& row) { return lower_case(historical_field(row, 1)) == wanted; },
                    the_player) ||
        rows_[HISTORICAL_MASTER].rows.empty())
        return fail();
    if (!load_table(HISTORICAL_BATTING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_PITCHING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_FIELDING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_FIELDING_OF, strict_listed, nullptr, true) || !load_table(HISTORICAL_FIELDING2, second))
        return fail();
    if (neutralized_ != 0) {
        const auto in_window = [&](const HISTORICAL_ROW& row) { return window(year(row)); };
        if (!load_table(HISTORICAL_BATTING2, in_window) || !load_table(HISTORICAL_PITCHING2, in_window) ||
            !load_table(HISTORICAL_FIELDING_OF2, second))
            return fail();
    }
    // With the complete history, the honours of all players up to the import year are kept;
    // without it, those of the listed player within the 25 years before it.
    if (!load_table(HISTORICAL_ALLSTAR, [&](const HISTORICAL_ROW& row) { return up_to(year(row)) && (history || listed(row)); }) ||
        !load_table(HISTORICAL_UNI_NUMBERS, [&](const HISTORICAL_ROW& row) { return year(row) == y0; }) ||
        !load_table(HISTORICAL_AWARDS,
                    [&](const HISTORICAL_ROW& row) { return up_to(year(row, 2)) && (history || listed(row)); }))
        return fail();
    ui_services().close_progress_dialog();
    return true;
}

// Adds the fielding lines of the league's present players into one total for each position, then
// works out the range of positions 1 to 9. Both importers call it before they create their first
// player.
void HISTORICAL_IMPORTER::sum_active_fielding() {
    const int32_t this_year = target_.world != nullptr ? target_.world->current_date.year : 0;
    auto add = [&](bool every_season) {
        for (int32_t i = 0; i < target_.active_players.get_count(); ++i) {
            const auto* player = static_cast<const PLAYER*>(target_.active_players.get(i));
            for (int32_t k = 0; player != nullptr && k < player->lists().season_fielding_lines.get_count();
                 ++k) {
                const auto* line = player->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(k);
                const bool season = line->year == this_year || line->year == this_year - 1;
                // The position is the index into position_fielding_, so a line outside 0 to 10
                // must be dropped before the addition.
                if ((every_season || season) && line->position >= 0 && line->position < 11)
                    position_fielding_[line->position].add_basic_fielding_stats(*line);
            }
        }
    };
    add(false);
    // Position 3 serves as the test for whether this season and the last hold any data. Without a
    // putout there, the lines of every season are taken.
    if (position_fielding_[3].po == 0) add(true);
    for (int32_t p = 1; p <= 9; ++p) {
        FIELDING_STATS& total = position_fielding_[p];
        // Range is plays for each nine innings: 300 putouts, 20 assists and 30 double plays in
        // 1400 innings give 9 * 350 / 1400 = 2.25. A position without innings is skipped, which
        // avoids a division by zero.
        if (total.ip != 0) total.range = 9.0 * (total.po + total.a + total.dp) / total.ip;
    }
}

PLAYER* HISTORICAL_IMPORTER::create_single_import_player(const HISTORICAL_ROW& row) {
    PLAYER* player = create_player(row);
    created_.push_back(player);
    compute_imported_fielding_ratings(*player);
    give_association_report(*player);
    // The world is used without a test, so callers must have refused a null one first, as
    // import_player and import_team do.
    const CALENDAR_DATE today = target_.world->current_date;
    // The shift is the distance from the import year to the league's present: a 1950 player
    // brought into 2020 is moved by 70 years. The values are computed after it, once the birth
    // year is final.
    move_historical_birth_year(*player, today.year - options_.import_year, today);
    player->compute_values(nullptr, nullptr, false, false);
    return player;
}

bool HISTORICAL_IMPORTER::import_player() {
    if (target_.world == nullptr || target_.get_league(target_league_id) == nullptr) return false;
    if (!load_player_rows()) return false;
    league_id_ = target_league_id;
    import_league_averages(false);
    sum_active_fielding();
    for (const HISTORICAL_ROW& row : rows_[HISTORICAL_MASTER].rows) {
        PLAYER* player = create_single_import_player(row);
        player->free_agent = 1;
        player->last_league_id = target_league_id;
        // A player for the draft pool gets these marks on top of the free agent ones set above.
        if (options_.into_draft_pool != 0) {
            player->draft_eligible = 1;
            player->college = 1;
            player->draft_league_id = target_league_id;
        }
    }
    return true;
}

// Everything that can fail stands before the first club is built, so a false return leaves no
// half-made club or park in the database.
bool HISTORICAL_IMPORTER::import_team(int32_t sub_league, int32_t division, const std::string& team_code) {
    LEAGUE* league = target_.get_league(target_league_id);
    if (target_.world == nullptr || league == nullptr) return false;
    DIVISION* slot = league->get_division(sub_league, division);
    if (slot == nullptr) return false;
    const int32_t y0 = options_.import_year;
    // The historical database file holds the clubs of every league; the CSV set is read for the two major
    // leagues alone.
    const bool from_database = open_historical_database(target_.import_settings.folder) != nullptr;
    std::vector<HISTORICAL_ROW> rows;
    const HISTORICAL_READ read = read_historical_table(
        target_.import_settings.folder, HISTORICAL_TEAMS,
        [&](HISTORICAL_ROW& row) {
            const std::string& code = historical_field(row, 1);
            // The season is tested again here because the reader applies the year callback to a
            // text file only when the season is its first field.
            if (historical_int(row, 0) == y0 && (from_database || code == "AL" || code == "NL") &&
                historical_field(row, 2) == team_code)
                rows.push_back(row);
        },
        [y0](int32_t season) { return season == y0; });
    if (read != HISTORICAL_READ_OK || rows.empty()) return false;
    // The club's players first: a club is built only when the record has them.
    if (!load_team_rows(team_code)) return false;
    league_id_ = target_league_id;

    std::vector<TEAM*> built;
    for (const HISTORICAL_ROW& row : rows) {
        std::string city;
        std::string nickname;
        split_historical_team_name(historical_field(row, 40), false, city, nickname);
        // The import year becomes part of the nickname, so "Braves" imported from 1957 reads
        // "Braves 1957" and stays apart from a club of the league with the plain name.
        auto* team = new TEAM(ZIRK_STRING(city.c_str()), ZIRK_STRING(team_code.c_str()),
                              ZIRK_STRING((nickname + " " + std::to_string(y0)).c_str()));
        team->historical_id = team_code.c_str();
        team->historical_franchise_id = historical_field(row, 3).c_str();
        team->background_color = 1;
        team->secondary_color = 2;
        team->text_color = 0;
        team->league_id = league->league_id;
        team->sub_league_id = sub_league;
        team->level = 1;
        const bool canadian = city == "Toronto" || city == "Montreal";
        team->nation_id = target_.get_nation_id(canadian ? "Canada" : "The United States");
        // The city is looked up within the nation, so nation_id has to be set first.
        team->city_id = target_.get_city_id(home_city_of(city).c_str(), team->nation_id);
        // The team goes into the database before its id is handed to the division; the park below
        // follows the same order.
        target_.add_team(team);
        slot->add_team_id(team->team_id);
        if (from_database) {
            // The file's clubs take colours only when they need a logo.
            if (!find_team_logo_file(target_, *team)) {
                create_random_team_logo(target_, *team);
                set_default_colors_by_nickname(*team);
                create_default_colors_and_logo(target_, *team);
            }
            randomize_uniform_colors(*team);
        } else {
            set_default_colors_by_nickname(*team);
            randomize_uniform_colors(*team);
            if (!find_team_logo_file(target_, *team)) create_random_team_logo(target_, *team);
        }
        auto* park = new PARK;
        park->set_default_values();
        set_historical_park(*park, row);
        target_.add_park(park);
        team->park_id = park->park_id;
        park->assign_weather();
        built.push_back(team);
    }
    // The rows were checked not to be empty, so there is a last club. If several rows matched, the
    // players join the last one built.
    TEAM* team = built.back();

    import_league_averages(false);
    sum_active_fielding();
    for (const HISTORICAL_ROW& row : rows_[HISTORICAL_MASTER].rows) {
        PLAYER* player = create_single_import_player(row);
        team->add_player(player, nullptr, 0, false, false, false);
    }
    // The roster is arranged only after all players have joined; contracts, owner and finances
    // then work on the filled club.
    team->manage_roster_ai(false, false, false);
    league->import_ballparks(y0);
    league->create_initial_contracts(team, false);
    create_new_owner(target_, *team);
    league->setup_team_finances(team, false, true);
    return true;
}
