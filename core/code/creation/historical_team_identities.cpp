// The clubs of a historical league in the coming season of the record.
#include "creation/historical_team_identities.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/historical/historical_tables.h"
#include "creation/league_expansion.h"
#include "creation/team_colours.h"
#include "creation/team_creation.h"
#include "creation/team_logos.h"
#include "creation/team_staff.h"
#include "database/database.h"
#include "development/team_owners.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_structure_edits.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// Moves a league one season forward along the record: the Teams rows of the coming year are read
// first, and nothing is changed unless at least one AL or NL row turns up. Each row is matched to
// a club by franchise id, or a new club is built for it, and the club is filed by sub-league and
// division. Clubs no row claimed are then folded, the divisions are rebuilt from those groups, and
// schedule and playoffs are set last. New clubs lead to a further round for affiliates and a
// possible expansion draft.
constexpr int32_t LAST_SEASON_OF_RECORD_TEAMS = 2007;

// A club takes its names, nation and city of the row; colours and logo are drawn anew when its names changed
// and no logo picture is found for it.
void take_identity(DATABASE& database, TEAM& team, const HISTORICAL_ROW& row, bool is_new) {
    std::string city;
    std::string nickname;
    split_historical_team_name(historical_field(row, 40), true, city, nickname);
    // Compared before the assignments below overwrite the old names; afterwards the test could
    // never find a change.
    const bool renamed = std::string(team.name.c_str()) != city || std::string(team.nickname.c_str()) != nickname;
    team.name = city.c_str();
    team.nickname = nickname.c_str();
    team.abbr = historical_field(row, 2).c_str();
    team.historical_id = historical_field(row, 2).c_str();
    const bool canadian = city == "Toronto" || city == "Montreal";
    // The nation is set first because the city lookup on the next line searches with it.
    team.nation_id = database.get_nation_id(canadian ? "Canada" : "The United States");
    team.city_id = database.get_city_id(city.c_str(), team.nation_id, true);
    // A club that is neither new nor renamed stops here without a file search and keeps its
    // colours and logo.
    if ((renamed || is_new) && !find_team_logo_file(database, team)) {
        set_default_colors_by_nickname(team);
        create_default_colors_and_logo(database, team);
        create_random_team_logo(database, team);
        randomize_uniform_colors(team);
    }
}

// The club's cap and jersey logos, looked up in the world's folders and then the custom data's, read into a
// scratch picture: a logo file found gives the club the colours its name carries.
void load_uniform_logos(DATABASE& database, TEAM& team) {
    IMAGE scratch;
    const struct {
        LEAGUE_FOLDER world;
        const char* custom;
        bool cap;
    } kinds[] = {{LEAGUE_FOLDER_BALLCAPS, "ballcaps", true}, {LEAGUE_FOLDER_JERSEYS, "jerseys", false}};
    for (const auto& kind : kinds) {
        const FOLDER* world_folder = database.get_folder(kind.world);
        // Without the world's folder the kind is skipped, even when the custom data has one.
        if (world_folder == nullptr) continue;
        FOLDER custom;
        const bool has_custom = custom.set_path("$MYCUSTDATA") && custom.enter_folder(kind.custom, false);
        // When no custom folder can be entered, the world's folder is passed in both places.
        const FOLDER& from = has_custom ? custom : *world_folder;
        if (kind.cap) {
            team.load_cap_logo(scratch, *world_folder, from);
        } else {
            team.load_jersey_logo(scratch, *world_folder, from);
        }
    }
}

// The games a club plays in the season.
int16_t games_of_season(int32_t year) { return historical_games_per_team(year); }

}  // namespace

bool update_historical_teams(DATABASE& database, LEAGUE& league) {
    // A league in 2007 still passes this test and looks for rows of 2008; from 2008 on it is
    // refused.
    if (league.season_year > LAST_SEASON_OF_RECORD_TEAMS) return false;
    const int32_t year = league.season_year + 1;
    FOLDER folder;
    const char* path = league.historical_import_path.c_str();
    // An empty path fails the first test too, since its first character is the terminator and not
    // a slash.
    if (path[0] != '/' || !folder.set_absolute_path(path)) return false;
    std::vector<HISTORICAL_ROW> rows;
    const HISTORICAL_READ read = read_historical_table(
        folder, HISTORICAL_TEAMS,
        [&](HISTORICAL_ROW& row) {
            const std::string& code = historical_field(row, 1);
            // Rows of other leagues are dropped here, so everything later may treat a row that is
            // not AL as NL.
            if (historical_int(row, 0) == year && (code == "AL" || code == "NL")) rows.push_back(row);
        },
        [year](int32_t season) { return season == year; });
    if (read != HISTORICAL_READ_OK || rows.empty()) return false;

    // The league's clubs, folded ones included: a franchise may come back.
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league.league_id) clubs.push_back(team);
    }
    std::unordered_set<TEAM*> this_year;
    std::vector<TEAM*> new_teams;
    // First index is the sub-league (0 for AL, 1 for NL), second the division slot chosen from the
    // row.
    std::vector<TEAM*> groups[2][3];
    for (const HISTORICAL_ROW& row : rows) {
        const std::string& franchise = historical_field(row, 3);
        const auto found = std::find_if(clubs.begin(), clubs.end(), [&](const TEAM* team) {
            return std::string(team->historical_franchise_id.c_str()) == franchise;
        });
        TEAM* team = found != clubs.end() ? *found : nullptr;
        if (team != nullptr) {
            take_identity(database, *team, row, false);
            // A folded franchise that reappears is made active again, keeping its team object and
            // its park.
            team->inactive = 0;
            PARK* park = database.get_park(team->park_id);
            if (park != nullptr) set_historical_park(*park, row);
        } else {
            team = new TEAM(ZIRK_STRING(""), ZIRK_STRING(""), ZIRK_STRING(""));
            team->background_color = 1;
            team->secondary_color = 2;
            team->text_color = 0;
            team->league_id = league.league_id;
            team->level = league.league_level;
            team->historical_franchise_id = franchise.c_str();
            team->expansion_team = 1;
            team->added_later = 1;
            database.add_team(team);
            take_identity(database, *team, row, true);
            auto* park = new PARK;
            park->set_default_values();
            set_historical_park(*park, row);
            database.add_park(park);
            // Read after add_park, so an id given while adding reaches the club.
            team->park_id = park->park_id;
            park->assign_weather();
            create_initial_staff(database, *team, false);
            create_new_owner(database, *team);
            load_uniform_logos(database, *team);
            // Only a league without a parent that plays with financials gets club finances; the
            // values below replace what the setup left.
            if (league.parent_league_id == 0 && league.rules_financials != 0) {
                league.setup_team_finances(team, false, true);
                team->finances.market = 3;
                team->finances.fan_interest = 60;
                // A draw of 1 gives 4 and a draw of 5 gives 8.
                team->finances.fan_loyalty = static_cast<int16_t>(std::clamp(random_1_to_n(5) + 3, 2, 10));
                team->finances.media_contract_expires = 1;
            }
            // Joining the list lets a later row with the same franchise id find this club instead
            // of creating another.
            clubs.push_back(team);
            new_teams.push_back(team);
        }
        this_year.insert(team);
        const int32_t sub = historical_field(row, 1) == "AL" ? 0 : 1;
        team->sub_league_id = sub;
        const std::string& division = historical_field(row, 4);
        // C goes to slot 1, W to slot 2 and anything else to slot 0, so a season whose rows name
        // no division puts all clubs of a sub-league in slot 0.
        groups[sub][division == "C" ? 1 : division == "W" ? 2 : 0].push_back(team);
    }

    // Folded franchises leave, and their affiliates leave their leagues.
    for (TEAM* team : clubs) {
        // Clubs already inactive are passed over, so affiliates are released only in the season
        // the franchise folds.
        if (this_year.count(team) != 0 || team->inactive != 0) continue;
        team->inactive = 1;
        for (int32_t i = 0; i < database.teams.get_count(); ++i) {
            TEAM* affiliate = database.teams.get_as<TEAM>(i);
            if (affiliate == nullptr || affiliate->parent_team_id != team->team_id) continue;
            if (LEAGUE* minor = database.get_league(affiliate->league_id))
                remove_team_from_league(*minor, affiliate->team_id);
        }
    }

    // The divisions of the season.
    for (int32_t s = 0; s < league.sub_leagues.get_count() && s < 2; ++s) {
        // The old divisions are removed from the end until none is left, then built anew from this
        // sub-league's groups.
        SUB_LEAGUE* sub_league = league.get_sub_league(s);
        while (sub_league->divisions.get_count() > 0) sub_league->divisions.remove_at(sub_league->divisions.get_count() - 1);
        // Set only on the step into 1973 and only for the first sub-league; other years leave the
        // setting as it stands.
        if (s == 0 && year == 1973) sub_league->designated_hitter = 1;
        add_historical_divisions(*sub_league, groups[s]);
    }

    // The season's calendar.
    if (year == 1901) league.expansion_protected_players = 25;
    // Must come before the loop below, which uses the new length as a limit for the child leagues.
    league.rules_schedule_games_per_team = games_of_season(year);
    for (int32_t i = 0; database.world != nullptr && i < database.world->leagues.get_count(); ++i) {
        LEAGUE* child = database.world->leagues.get_as<LEAGUE>(i);
        if (child == nullptr || child->parent_league_id != league.league_id) continue;
        if (child->league_state != 0 && child->league_state != 4) continue;
        int32_t games = child->rules_schedule_games_per_team;
        games = std::max(games, child->league_level >= 5 ? 60 : static_cast<int32_t>(league.rules_schedule_games_per_team));
        // With a parent season of 154 games, a level 5 league at 50 is raised to 60, while a level
        // 2 league is raised to 154 and then cut to 140.
        games = std::min({games, 140, static_cast<int32_t>(league.rules_schedule_games_per_team)});
        child->rules_schedule_games_per_team = static_cast<int16_t>(games);
        // The flag is raised only for the alter_schedule call and then put back, so an earlier
        // request is neither lost nor invented.
        const uint8_t rebuild = child->schedule_needs_rebuild;
        child->schedule_needs_rebuild = 1;
        child->alter_schedule(true, false);
        child->schedule_needs_rebuild = rebuild;
    }
    if (year < 1901) league.schedule_needs_rebuild = 1;
    set_historical_playoffs(league, year);
    if (year >= 1933) {
        league.allstar_game = 1;
        league.auto_schedule_allstar = 1;
    }
    if (!new_teams.empty()) {
        league.schedule_needs_rebuild = 1;
        league.reset_custom_playoffs();
        // Repeated because the reset just above comes after the first call.
        set_historical_playoffs(league, year);
        // One null entry for each new club, keeping both lists the same length.
        const std::vector<const EXPANSION_TEAM_ENTRY*> no_entries(new_teams.size(), nullptr);
        create_affiliates_for_new_teams(database, league, new_teams, no_entries, false);
        if (league.expansion_draft_mode != 0 && league.expansion_draft_locked == 0)
            create_expansion_draft_events(database, league);
    }
    return true;
}
