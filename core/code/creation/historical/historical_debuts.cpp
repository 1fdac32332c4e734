// The players whose major-league debut falls in a season, brought into an existing historical league:
// onto their clubs, or into the league's draft pool.
#include <cstdlib>
#include <string>
#include <vector>

#include "creation/created_players.h"
#include "creation/historical/historical_importer.h"
#include "database/database.h"
#include "development/league_player_supply.h"
#include "development/player_generator.h"
#include "development/ratings_from_stats.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "simulation/day/world_day.h"
#include "zirk/folder.h"

namespace {

// The page the notice of a missing record opens: the game setup page, where the league's historical data
// folder is set.
constexpr int32_t GAME_SETUP_PAGE = 21;
// A debut player drawn as more injury-prone than this gets a newcomer's proneness drawn instead.
constexpr int32_t NEWCOMER_PRONENESS_LIMIT = 50;

// The year of a debut date: the text after its last "/" (or all of it) read as a number.
int32_t debut_year(const std::string& debut) {
    // "4/17/1901" gives 1901, and so does a bare "1901". An empty text gives 0, which matches no
    // import year.
    const size_t slash = debut.rfind('/');
    return std::atoi(slash == std::string::npos ? debut.c_str() : debut.c_str() + slash + 1);
}

}  // namespace

// Shifts a player from his real era to the league's. With a shift of 70 years a birth in 1927
// becomes 1997, and the age is worked out again from the new date. Years below 0 are held at 0.
void move_historical_birth_year(PLAYER& player, int32_t years, const CALENDAR_DATE& today) {
    player.date_of_birth.set_year(std::max(0, player.date_of_birth.year + years));
    player.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player.date_of_birth, today));
    // A shifted date that leaves him under 15 is replaced: with today in 2020 and no experience he
    // is born in 1999. Each year of experience makes him a year older.
    if (player.age < 15) {
        player.date_of_birth.set_year(std::max(0, today.year - player.experience - 21));
        player.age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(player.date_of_birth, today));
    }
}

// Loads the record for one debut year. Master.csv must come first, because it fills the list of
// players by which the statistics tables are filtered.
bool HISTORICAL_IMPORTER::load_debut_rows() {
    const int32_t y0 = options_.import_year;
    const bool history = options_.import_complete_history != 0;
    const bool neutralized = neutralized_ != 0;
    auto year = [](const HISTORICAL_ROW& row) { return historical_int(row, 1); };
    // For an import year of 1950 this keeps 1925 to 1975. The window below has the same upper end
    // but drops the lower one when the complete history is imported.
    auto strict = [&](int32_t y) { return y >= y0 - 25 && y <= y0 + 25; };
    auto window = [&](int32_t y) { return y <= y0 + 25 && (history || y >= y0 - 25); };
    auto listed = [&](const HISTORICAL_ROW& row) { return is_listed_player(historical_field(row, 0)); };
    ui_services().show_progress_dialog("Please wait...", "Loading Database", 4, false);
    HISTORICAL_ROW_LIST& players = rows_[HISTORICAL_MASTER];
    const HISTORICAL_READ read =
        read_historical_table(target_.import_settings.folder, HISTORICAL_MASTER, [&](HISTORICAL_ROW& row) {
            if (debut_year(historical_field(row, 25)) != y0) return;
            // Master rows carry the id in column 1, while the other tables are matched by column
            // 0. It is copied because the row is moved away below.
            const std::string id = historical_field(row, 1);
            list_player(id);
            // The index is the size before the push, so it points at the row added next.
            players.by_player[id].push_back(static_cast<int32_t>(players.rows.size()));
            players.rows.push_back(std::move(row));
        });
    if (read != HISTORICAL_READ_OK) {
        post_pending_notice(
            "Could not find historical database file Master.csv! Please check your database path in the league options!",
            GAME_SETUP_PAGE, 0);
        ui_services().close_progress_dialog();
        return false;
    }
    if (players.rows.empty()) return false;
    const auto strict_listed = [&](const HISTORICAL_ROW& row) { return strict(year(row)) && listed(row); };
    // With the complete history, rows up to the import year are kept for everybody, listed or not.
    // Later rows are kept for listed players only.
    const auto second = [&](const HISTORICAL_ROW& row) {
        return window(year(row)) && ((history && year(row) <= y0) || listed(row));
    };
    // The tables load in this order and the first failure skips the rest.
    if (!load_table(HISTORICAL_BATTING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_PITCHING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_FIELDING, strict_listed, nullptr, true) ||
        !load_table(HISTORICAL_UNI_NUMBERS, [&](const HISTORICAL_ROW& row) { return year(row) == y0; }) ||
        !load_table(HISTORICAL_FIELDING_OF, strict_listed, nullptr, true) || !load_table(HISTORICAL_FIELDING2, second))
        return false;
    // The second batting, pitching and outfield tables are needed only for neutralized statistics.
    if (neutralized) {
        const auto in_window = [&](const HISTORICAL_ROW& row) { return window(year(row)); };
        if (!load_table(HISTORICAL_BATTING2, in_window) || !load_table(HISTORICAL_PITCHING2, in_window) ||
            !load_table(HISTORICAL_FIELDING_OF2, second))
            return false;
    }
    ui_services().close_progress_dialog();
    return true;
}

// Loads the rows and then creates the players. False means that the rows were not loaded or that
// nobody debuted in the year, and no player was made.
bool HISTORICAL_IMPORTER::import_new_season_players(bool to_teams) {
    if (!load_debut_rows()) return false;
    import_debut_players(to_teams);
    return true;
}

bool HISTORICAL_IMPORTER::import_debut_players(bool to_teams) {
    LEAGUE* league = target_.get_league(target_league_id);
    // Without a league or a world date there is nothing to attach players to, yet the answer is
    // still true.
    if (league == nullptr || target_.world == nullptr) return true;
    league_id_ = target_league_id;
    // In states 0 and 1 the last season is the year before: a season_year of 1951 gives 1950. In
    // later states it is the season_year itself.
    const int32_t season = league->league_state <= 1 ? league->season_year - 1 : league->season_year;
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < target_.teams.get_count(); ++i) {
        TEAM* team = target_.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league->league_id) teams.push_back(team);
    }
    import_league_averages(false);
    const CALENDAR_DATE today = target_.world->current_date;
    const std::vector<HISTORICAL_ROW>& rows = rows_[HISTORICAL_MASTER].rows;
    ui_services().show_progress_dialog("Please wait...", "Importing Players", static_cast<int32_t>(rows.size() / 10), false);
    // Only the players of this call. The passes below run over this list, because created_ is a
    // member and may hold others.
    std::vector<PLAYER*> made;
    for (size_t i = 0; i < rows.size(); ++i) {
        PLAYER* player = create_player(rows[i]);
        made.push_back(player);
        created_.push_back(player);
        // He comes without service time, list or waiver state.
        clear_roster_status(*player);
        // Set before the club search, so a player whose club is not among the league's teams
        // remains a free agent.
        player->free_agent = 1;
        if (to_teams) {
            for (TEAM* team : teams) {
                // Clubs are matched by the text of their historical ids, and the first match takes
                // him.
                if (std::string(team->historical_id.c_str()) != player->club().historical_team_id.c_str())
                    continue;
                team->add_player(player, nullptr, 0, false, false, false);
                break;
            }
            player->draft_eligible = 0;
            // Uses the age from before the birth year is moved in the next line, so the order of
            // the two matters.
            player->years_protected_from_rule_5 = static_cast<uint8_t>(player->age > 18 ? 4 : 5);
            move_historical_birth_year(*player, today.year - options_.import_year, today);
        } else {
            player->draft_eligible = 1;
            player->draft_league_id = target_league_id;
            // One year more than for players sent to clubs: with today in 2020 and an import year
            // of 1950 the shift is 71 instead of 70, so a pool player is a year younger.
            move_historical_birth_year(*player, today.year - options_.import_year + 1, today);
        }
        // Judged by the moved age: 20 and older count as college players.
        player->college = player->age > 19 ? 1 : 0;
        if (i % 10 == 0) ui_services().step_progress_dialog();
    }
    ui_services().show_progress_dialog("Please wait...", "Calculating Player Ratings", 0, false);
    // The fielding of the league's last season by position, from every active player's real lines.
    for (int32_t i = 0; i < target_.active_players.get_count(); ++i) {
        const auto* player = static_cast<const PLAYER*>(target_.active_players.get(i));
        for (int32_t k = 0; player != nullptr && k < player->lists().real_fielding_lines.get_count(); ++k) {
            const auto* line = player->lists().real_fielding_lines.get_as<BASIC_FIELDING_STATS>(k);
            // Positions outside 0 to 10 are passed over, as the position is used as an array
            // index.
            if (line->year == season && line->position >= 0 && line->position < 11)
                position_fielding_[line->position].add_basic_fielding_stats(*line);
        }
    }
    // A separate pass, so that every newcomer exists and the fielding sums are complete before the
    // first one is rated.
    for (PLAYER* player : made) {
        compute_imported_fielding_ratings(*player);
        player->compute_values(nullptr, nullptr, false, false);
        give_association_report(*player);
    }
    ui_services().close_progress_dialog();
    // A league that re-rates its players from their real statistics rates the newcomers the same way.
    if (league->recalc_ratings_from_stats != 0) {
        // Passes only the newcomers, so the players already in the league are not on the list. The
        // callback lets the rating code run roster management for all teams.
        recalculate_ratings_from_stats(target_, *league, &made, [this](int32_t mode) {
            WORLD_DAY(target_).run_roster_management_for_all_teams(mode);
        });
    }
    // The few games of a first season make a player fragile by his record: he is drawn as a newcomer instead.
    for (PLAYER* player : made)
        if (player->prone_overall > NEWCOMER_PRONENESS_LIMIT) generate_player_injury_proneness(*player, false);

    // Real photographs, first name and last name joined by "_", from "$MYCUSTDATA/photos" to the report images.
    FOLDER photos;
    const FOLDER* html = target_.get_folder(LEAGUE_FOLDER_HTML);
    FOLDER images;
    // The conditions run from left to right: html is tested before it is copied, and the copy
    // enters "images", so the league's own folder object keeps its path.
    const bool copying = photos.set_path("$MYCUSTDATA/photos") && html != nullptr &&
                         (images = *html, images.enter_folder("images", true));
    ui_services().show_progress_dialog("Please wait...", "Copying Images", static_cast<int32_t>(made.size() / 2), false);
    // When a folder is not available the loop makes no pass, and the dialog is still closed below.
    for (size_t i = 0; copying && i < made.size(); ++i) {
        const PLAYER& player = *made[i];
        if (player.historical_id.is_empty()) continue;
        ZIRK_STRING stem(historical_photo_stem(player.get_first_name().c_str(), player.get_last_name().c_str()).c_str());
        make_valid_file_name(stem, false);
        const std::string png = std::string(stem.c_str()) + ".png";
        const std::string jpg = std::string(stem.c_str()) + ".jpg";
        // The .jpg is tried only when the .png could not be copied. A player with neither simply
        // gets no picture.
        if (!photos.copy_file_to(png.c_str(), images, png.c_str())) photos.copy_file_to(jpg.c_str(), images, jpg.c_str());
        if (i % 2 == 0) ui_services().step_progress_dialog();
    }
    ui_services().close_progress_dialog();
    return true;
}

// The file name a photograph is looked up by: "J. R." and "Richard" give "J_R_Richard", with
// periods dropped and spaces turned into "_".
std::string historical_photo_stem(const std::string& first_name, const std::string& last_name) {
    std::string stem;
    for (char c : first_name + "_" + last_name) {
        if (c == '.') continue;
        stem.push_back(c == ' ' ? '_' : c);
    }
    return stem;
}
