// New world creation.
#include "creation/new_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "creation/fictional_rosters.h"
#include "creation/names_import.h"
#include "creation/team_cities.h"
#include "creation/team_colours.h"
#include "creation/team_staff.h"
#include "creation/world_finishing.h"
#include "database/database.h"
#include "database/world_text_database.h"
#include "faces/fictional_pictures.h"
#include "faces/person_pictures.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_totals.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/font.h"
#include "zirk/game_random.h"

namespace {

// Builds a new game world, checks its settings and turns it into the running game.
// create_new_game_database makes the setup database with its reference data, leagues are added to
// it, and start_new_world checks it, fills it with parks, schedules and players, saves it, loads
// it back and completes pictures, owners, contracts and ratings. create_new_fictional_world walks
// this whole path from one settings object, while add_minor_leagues extends a database that
// already has a parent league. The globals gs_setup_database and gs_game_database tell the stage:
// start_new_world moves the database from the first to the second.
constexpr int32_t FIRST_START_YEAR = 1800;
constexpr int32_t LAST_START_YEAR = 3000;

// The league's checks 5 to 7 are worded with its name.
std::string in_league(const char* text, const LEAGUE& league) {
    return std::string(text) + "\nThe error occurred in this league: " + league.name.c_str();
}

std::string manager_name(const HUMAN_MANAGER& manager) {
    return std::string(manager.get_first_name().c_str()) + " " + manager.get_last_name().c_str();
}

// Gives each league the world's start year and fits its rules to its surroundings. The media
// contract is scaled in place, so a second call on the same world would scale it again.
void set_league_season_settings(DATABASE& database) {
    WORLD& world = *database.world;
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE& league = *world.leagues.get_as<LEAGUE>(l);
        league.season_year = world.world_start_year;
        // A top league with no leagues below it has no minor league clubs to move players to or
        // from, so the limits and periods that govern such moves are set to 0.
        if (league.parent_league_id == 0 && !league.has_affiliated_leagues()) {
            league.rules_secondary_roster_limit = 0;
            league.rules_minor_league_options = 0;
            league.rules_rule_5 = 0;
            league.rules_waiver_period_length = 0;
            league.rules_dfa_period_length = 0;
            league.rules_minor_league_fa_minimum_years = 0;
        }
        const int32_t games = league.rules_schedule_games_per_team;
        // The factor is 324 / (games + 162): 81 games give 324 / 243 = 1.33, so a contract of
        // 9,000,000 becomes 12,000,000. It would be 1 at 162 games and 2 at 0 games, and both
        // cases are left alone.
        if (league.parent_league_id == 0 && league.rules_financials != 0 && games != 162 && games != 0) {
            league.rules_average_media_contract = static_cast<int32_t>(
                std::lround(static_cast<double>(league.rules_average_media_contract) * 324.0 / (games + 162)));
        }
    }
}

// A fictional league's era data, when its options ask for them: the era's strategy, the creation modifiers
// and, with financial rules, the era's financial settings.
void import_era_settings(LEAGUE& league) {
    if (league.historical_league != 0) return;
    if (league.auto_adjust_league_strategy != 0) league.set_era_settings();
    if (league.auto_import_creation_modifiers != 0) league.import_historical_creation_modifiers(false);
    if (league.rules_financials != 0 && league.import_adjusted_financials != 0) league.import_historical_financials(true);
}

// What a league below a historical league takes over from it: the league totals with their modifiers, the
// engine and position modifiers, and the in-game strategy.
void copy_totals_and_strategy(LEAGUE& to, const LEAGUE& from) {
    to.league_totals_ab = from.league_totals_ab;
    to.league_totals_h = from.league_totals_h;
    to.league_totals_d = from.league_totals_d;
    to.league_totals_t = from.league_totals_t;
    to.league_totals_hr = from.league_totals_hr;
    to.league_totals_bb = from.league_totals_bb;
    to.league_totals_hp = from.league_totals_hp;
    to.league_totals_k = from.league_totals_k;
    to.league_totals_pa = from.league_totals_pa;
    to.league_totals_babip = from.league_totals_babip;
    // The loop copies through pointers to members, so another modifier of type double is taken
    // over by adding it to this list. Members of other types need their own line.
    for (double LEAGUE::*field :
         {&LEAGUE::league_totals_mod_h, &LEAGUE::league_totals_mod_d, &LEAGUE::league_totals_mod_t,
          &LEAGUE::league_totals_mod_hr, &LEAGUE::league_totals_mod_bb, &LEAGUE::league_totals_mod_hp,
          &LEAGUE::league_totals_mod_k, &LEAGUE::league_totals_mod_babip, &LEAGUE::league_totals_mod_e,
          &LEAGUE::engine_mod_sp_stamina, &LEAGUE::engine_mod_rp_stamina, &LEAGUE::engine_mod_groundball,
          &LEAGUE::engine_mod_wild_pitch, &LEAGUE::engine_mod_passed_ball, &LEAGUE::engine_mod_balk,
          &LEAGUE::engine_mod_sac_bunt, &LEAGUE::engine_mod_sac_fly, &LEAGUE::engine_mod_sb_attempts,
          &LEAGUE::engine_mod_sb_success, &LEAGUE::engine_mod_ground_dp, &LEAGUE::engine_mod_outfield_assists,
          &LEAGUE::engine_mod_line_dp})
        to.*field = from.*field;
    to.auto_control_engine = from.auto_control_engine;
    for (int32_t position = 0; position < LEAGUE_POSITION_COUNT; ++position) {
        to.position_error_modifier[position] = from.position_error_modifier[position];
        to.position_range_modifier[position] = from.position_range_modifier[position];
    }
    to.take_manager_strategy(from);
}

// Every league of the new world ready for its first season: a historical league's ballparks of its year,
// the draft pool shown for an inaugural draft, the standings, a historical league's totals of the season
// before when its ratings follow the real statistics, the average ratings; the leagues below a historical
// league take over its totals and strategy.
void finish_league_seasons(DATABASE& database) {
    WORLD& world = *database.world;
    // Gathered once, without the deleted players, and handed to compute_league_totals for each
    // league that needs it.
    PTRARRAY players;
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (auto* player = database.players.get_as<PLAYER>(i); player != nullptr && player->deleted == 0)
            players.add(player);
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(l);
        if (league == nullptr) continue;
        // Filled in before the ballparks are imported, as that call takes this year. The start
        // year was checked to lie between 1800 and 3000, so it fits 16 bits.
        if (league->historical_year == 0) league->historical_year = static_cast<int16_t>(world.world_start_year);
        if (league->historical_league != 0) league->import_ballparks(league->historical_year);
        if (league->start_fantasy_draft != 0) league->show_draft_pool = 1;
        league->update_standings();
        if (league->historical_league != 0 && league->recalc_ratings_from_stats != 0) {
            // The totals are computed for the season the league currently stands in, so the year
            // is stepped back for the call: a league starting in 1985 gets the totals of 1984. It
            // has to be put back before anything else reads season_year.
            --league->season_year;
            compute_league_totals(*league, players);
            ++league->season_year;
        }
        compute_league_average_ratings(*league);
        if (league->historical_league == 0) continue;
        // Runs after the totals above, so the children receive the fresh values. Only direct
        // children are reached: a league two levels down has a different parent_league_id.
        for (int32_t c = 0; c < world.leagues.get_count(); ++c) {
            LEAGUE* child = world.leagues.get_as<LEAGUE>(c);
            if (child != nullptr && child->deleted == 0 && child->parent_league_id == league->league_id)
                copy_totals_and_strategy(*child, *league);
        }
    }
}

}  // namespace

// With "New Game.lg" and "New Game 2.lg" present the result is "New Game 3". When the saved games
// folder cannot be set, the plain "New Game" is returned without a look at the files.
std::string first_free_game_name() {
    FOLDER saved;
    const bool have_folder = saved.set_path("$SAVEDGAMES");
    std::string name = "New Game";
    for (int32_t n = 2; have_folder && saved.file_exists((name + ".lg").c_str()); ++n)
        name = "New Game " + std::to_string(n);
    return name;
}

DATABASE* create_new_game_database(std::optional<uint32_t> seed) {
    // A given seed makes the draws that follow repeatable; without one, the system's random device
    // supplies it.
    zirk_srand(seed.has_value() ? *seed : std::random_device{}());
    // An abandoned setup is deleted here, except when it is also the running game, which must
    // survive until the new world replaces it.
    if (gs_setup_database != nullptr && gs_setup_database != gs_game_database) delete gs_setup_database;
    gs_setup_database = nullptr;
    auto* database = new DATABASE("default.lg");
    if (database->world == nullptr) database->world = new WORLD;
    WORLD& world = *database->world;
    // Only a starting value: create_new_fictional_world sets both the start year and the date
    // again, and the two have to agree.
    world.world_start_year = 2010;
    world.current_date.set_date_time(1, 2010, 1, 0, 0, 0);
    load_nations_txt(world);
    load_cities_txt(world);
    load_injuries_txt(*database);
    load_schools_txt(world);
    import_names_text_files(*database);
    database->set_game_name(first_free_game_name().c_str());
    // The global and the returned pointer name the same object, so whoever deletes the database
    // must clear the global too, as create_new_fictional_world does when the start fails.
    gs_setup_database = database;
    return database;
}

// Stops at the first problem and describes it in failure. It also changes the world: a bad start
// year is reset, unmatched passwords are emptied and start dates are normalised, and these changes
// stay even when the check fails.
bool check_new_world(DATABASE& database, bool with_managers, NEW_WORLD_CHECK& failure) {
    // Returns false itself, so each check can fill in the failure and leave in one statement.
    auto fail = [&failure](std::string text, int32_t help_id) {
        failure.text = std::move(text);
        failure.help_id = help_id;
        return false;
    };
    if (database.world == nullptr) return fail("No leagues have been included!", 30000025);
    WORLD& world = *database.world;
    if (world.world_start_year < FIRST_START_YEAR || world.world_start_year > LAST_START_YEAR) {
        // 1750 and 3500 both become 1800, so calling the check again without another edit gets
        // past this point.
        world.world_start_year = FIRST_START_YEAR;
        return fail("No start years before 1800 or after 3000 are allowed!", 30000024);
    }
    if (world.leagues.get_count() == 0) return fail("No leagues have been included!", 30000025);
    if (with_managers) {
        if (database.human_managers.get_count() == 0) return fail("No human managers have been added!", 30000026);
        for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
            auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
            if (manager == nullptr || manager->use_password == 0) continue;
            if (manager->pending_password.is_empty())
                return fail("This manager wants to use a password but has not entered one: " + manager_name(*manager),
                            30000027);
            if (std::strcmp(manager->pending_password.c_str(), manager->pending_confirmation.c_str()) != 0) {
                // Both fields are emptied while use_password stays on, so the next check reports
                // that no password has been entered until the user types both again.
                manager->pending_password = "";
                manager->pending_confirmation = "";
                return fail("This manager wants to use a password but the confirmation password does not match: " +
                                manager_name(*manager),
                            30000027);
            }
        }
    }
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        const LEAGUE& league = *world.leagues.get_as<LEAGUE>(l);
        if (league.deleted != 0) continue;
        for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
            // A sub-league of 7 teams fails and one of 8 passes; an empty one passes too, as 0 is
            // even.
            if (league.get_team_count(s) % 2 != 0)
                return fail(in_league("An uneven number of teams has been found in a sub-league.\nOnly an even number "
                                      "of teams is allowed within a sub-leagues!",
                                      league),
                            30000010);
        }
    }
    // One pass over the leagues: each start date is normalised (deleted leagues too), then checked.
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE& league = *world.leagues.get_as<LEAGUE>(l);
        CALENDAR_DATE& start = league.preferred_start_date;
        start.year = static_cast<int16_t>(world.world_start_year);
        if (start.month < 1 || start.month > 12) start.month = 0;
        // The month is tested before get_days_in_month is called, so that function never sees
        // month 0. 30 February keeps its month and loses its day, while month 13 loses both.
        if (start.day < 1 || start.month == 0 || start.day > get_days_in_month(start.year, start.month)) start.day = 0;
        if (start.is_set()) league.apply_start_date();
        if (league.deleted != 0) continue;
        // Tests start_date, not the preferred date edited above, so a league whose preferred date
        // is not set is judged by the start date it already has. 6 January fails and 7 January
        // passes.
        if (league.start_date.month == 1 && league.start_date.day < 7)
            return fail(in_league("A league cannot have a start date before January the 7th!", league), 30000012);
        // Compared only when there are exactly two sub-leagues; other numbers are not held to
        // equal divisions.
        if (league.sub_leagues.get_count() == 2 &&
            league.sub_leagues.get_as<SUB_LEAGUE>(0)->divisions.get_count() !=
                league.sub_leagues.get_as<SUB_LEAGUE>(1)->divisions.get_count())
            return fail(in_league("Both subleagues have to have the same number of divisions!", league), 30000013);
    }
    return true;
}

// Runs the steps in a fixed order and returns false at the first that fails. The caller keeps
// ownership of the database, but after the check has passed gs_game_database already points to it,
// so a caller that deletes it on failure has to clear that pointer first.
bool start_new_world(DATABASE& database, bool populate) {
    if (database.world == nullptr) return false;
    NEW_WORLD_CHECK failure;
    if (!check_new_world(database, false, failure)) {
        error_msgbox(failure.text.c_str());
        return false;
    }
    WORLD& world = *database.world;
    // The setup world becomes the game.
    world.secondary_date = world.current_date;
    // The rosters are set up until the first simulated day.
    database.initial_setup = 1;
    gs_game_database = &database;
    if (gs_setup_database == &database) gs_setup_database = nullptr;
    // The league and team shown belonged to the game before: the load below picks the new world's own.
    gs_current_league_id = 0;
    gs_current_team_id = 0;
    // The folder name is the game's name with ".lg" added, such as "New Game.lg", and must be set
    // before the folders are created.
    database.set_league_folder_name((std::string(database.get_game_name().c_str()) + ".lg").c_str());
    if (!database.create_league_folders()) {
        error_msgbox("The folders of the new world could not be created.");
        return false;
    }
    set_league_season_settings(database);
    load_weather_txt(database);
    create_random_parks(database);
    create_league_schedules(database);
    create_inaugural_draft(database);
    // The era data a fictional league asks for, before its players are made with them.
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE& league = *world.leagues.get_as<LEAGUE>(l);
        if (league.historical_year == 0) league.historical_year = static_cast<int16_t>(world.world_start_year);
        import_era_settings(league);
    }
    generate_fictional_teams(database);
    // A world made without a human manager stays without one: the loader's default manager is no one's.
    const bool without_managers = database.human_managers.get_count() == 0;
    database.loaded = 1;
    // The world is stored and read back as a step of its making: what the reading draws is not the world's,
    // whose making goes on from where its generator stood.
    const uint32_t random_state = current_random_source().get_state();
    if (!database.save_database(false)) {
        error_msgbox("The new world could not be saved.");
        return false;
    }
    if (!database.load_database(true)) {
        error_msgbox("The new world could not be loaded again.");
        return false;
    }
    current_random_source().set_state(random_state);
    if (without_managers) {
        for (int32_t i = 0; i < database.human_managers.get_count(); ++i)
            if (auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i)) manager->deleted = 1;
        database.current_human_manager = nullptr;
    }
    // Fetched again because loading may have replaced the world object. From here on the code uses
    // this reference, not the one taken before the save.
    WORLD& loaded = *database.world;
    // Composed logos letter their clubs in the fonts the program installs, with or without a window.
    if (!is_font_system_started()) start_font_system();
    create_all_logos(database, false);
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        // A value of 0 means that none has been chosen yet, so ethnicities already set are kept.
        // The gaps are filled before the fictional pictures are generated.
        if (player != nullptr && player->facial_type == 0)
            player->facial_type = database.pick_random_ethnicity(-1, player->nation_id);
    }
    // The fictional pictures, when the face generator started with the program.
    if (can_generate_face_pictures()) generate_fictional_pictures();
    create_team_owners(database);
    // The money of a league with financial rules: its players' first contracts, its coaches' salaries and,
    // for a top league without an inaugural draft (whose draft sets them), its teams' finances. A league
    // taken over from the previous format keeps its own.
    COACH_SERVICES coach_services(database);
    for (int32_t l = 0; l < loaded.leagues.get_count(); ++l) {
        LEAGUE* league = loaded.leagues.get_as<LEAGUE>(l);
        // Leagues that keep their own money are skipped for all three steps, not just for the
        // contracts.
        if (league == nullptr || league->was_wexo6 != 0) continue;
        league->create_initial_contracts(nullptr, false);
        league->set_staff_contracts(coach_services);
        if (league->start_fantasy_draft == 0 && league->parent_league_id == 0)
            league->setup_team_finances(nullptr, false, false);
    }
    finish_league_seasons(database);
    if (populate) populate_nations(database, true);
    return true;
}

// Packs the shape of a league into one flat array: slot 0 holds the number of sub-leagues, slots 1
// and 2 their divisions, and from slot 3 on the teams, with 50 slots for each sub-league. Two
// sub-leagues of three divisions with five teams fill slots 3 to 5 and 53 to 55 with 5. Whatever
// exceeds the maximum counts is left out.
LEAGUE_STRUCTURE structure_of(const LEAGUE& league) {
    LEAGUE_STRUCTURE structure;
    structure.values[0] = std::min(league.sub_leagues.get_count(), LEAGUE_STRUCTURE_MAX_SUB_LEAGUES);
    for (int32_t s = 0; s < structure.values[0]; ++s) {
        const auto* sub_league = league.sub_leagues.get_as<SUB_LEAGUE>(s);
        structure.values[1 + s] = std::min(sub_league->divisions.get_count(), LEAGUE_STRUCTURE_MAX_DIVISIONS);
        for (int32_t d = 0; d < structure.values[1 + s]; ++d)
            structure.values[3 + 50 * s + d] = sub_league->get_division(d)->get_team_count();
    }
    return structure;
}

// Creates one league below the parent for each level and returns the message to show the user, or
// an empty text when the parent's id names no league. Parks, schedules and the draft are made
// after the loop, once all the new clubs exist.
std::string add_minor_leagues(DATABASE& database, int32_t parent_league_id, const LEAGUE_STRUCTURE& structure,
                              const std::vector<int32_t>& levels) {
    for (int32_t level : levels) {
        LEAGUE* parent = database.get_league(parent_league_id);
        if (parent == nullptr) return "";
        const int32_t id = create_fictional_league(database, structure, parent_league_id, level, 0, nullptr);
        LEAGUE* league = database.get_league(id);
        if (league == nullptr) continue;
        // Each new league lengthens the parent's amateur draft by 5 rounds, except a single league
        // of level 7 or above: levels 2, 3 and 7 together add 15 rounds, level 7 alone adds none.
        // The rule, the draft's own round count and the generated rounds are raised together so
        // that they stay in step.
        if (level < 7 || levels.size() > 1) {
            parent->rules_amateur_draft_rounds = static_cast<int16_t>(parent->rules_amateur_draft_rounds + 5);
            parent->amateur_draft.rounds = parent->rules_amateur_draft_rounds;
            parent->draft_generated_rounds = static_cast<uint8_t>(parent->draft_generated_rounds + 5);
        }
        for (TEAM* team : league_teams(database, *league)) {
            create_default_colors_and_logo(database, *team);
            create_initial_staff(database, *team, true);
        }
    }
    create_random_parks(database);
    create_league_schedules(database);
    create_inaugural_draft(database);
    const char* text =
        levels.size() > 1
            ? "The minor leagues have been created! Suggestion: Fill the leagues with fictional players. You can find "
              "the function in the 'League Functions' menu at the bottom after selecting a league."
            : "The minor league has been created and selected! Suggestion: Fill the league with fictional players. "
              "You can find the function in the 'League Functions' menu at the bottom.";
    create_random_parks(database);
    return text;
}

// Makes a world without any dialog choices, from settings and a seed. On success the returned
// database is also gs_game_database; null means that no world was started.
DATABASE* create_new_fictional_world(const NEW_WORLD_SETTINGS& settings, uint32_t seed) {
    // A new world's thousands of strings own just their texts, as a loaded world's do.
    const ZIRK_STRING_BULK_LOAD bulk_load;
    DATABASE* database = create_new_game_database(seed);
    WORLD& world = *database->world;
    world.world_start_year = settings.start_year;
    world.current_date.set_date_time(1, settings.start_year, 1, 0, 0, 0);
    // An empty name keeps the first free "New Game" name chosen when the database was created.
    if (!settings.game_name.empty()) database->set_game_name(settings.game_name.c_str());
    // Parent 0 makes this a top league. Its id is kept because the affiliates and the manager
    // below refer to it.
    const int32_t league_id = create_fictional_league(*database, settings.structure, 0, 1, 0, nullptr);
    LEAGUE* league = database->get_league(league_id);
    // The database stays reachable through gs_setup_database here, and the next
    // create_new_game_database deletes it. The same holds for the return after a city is not
    // found.
    if (league == nullptr) return nullptr;
    league->start_fantasy_draft = settings.inaugural_draft ? 1 : 0;
    league->rules_active_roster_limit = static_cast<int16_t>(settings.roster_limit);
    // A value of 0 or less leaves the number of games the league was created with.
    if (settings.games_per_team > 0) league->rules_schedule_games_per_team = static_cast<int16_t>(settings.games_per_team);
    if (!settings.sub_league_cities.empty() &&
        !place_clubs_in_named_cities(*database, *league, settings.sub_league_cities)) {
        add_to_log_file("create_new_fictional_world", "a club's city is not in the world; no world made", true);
        return nullptr;
    }
    for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
        // The list may be shorter than the number of sub-leagues: with one entry and two
        // sub-leagues, the second keeps its own setting.
        if (s < static_cast<int32_t>(settings.designated_hitter.size()))
            league->sub_leagues.get_as<SUB_LEAGUE>(s)->designated_hitter = settings.designated_hitter[s] ? 1 : 0;
    }
    if (settings.inter_league) {
        league->rules_schedule_inter_league = 1;
        league->rules_schedule_balanced = 0;
    }
    for (int32_t level : settings.affiliate_levels) {
        // Without a structure of their own the affiliates copy the shape of the top league, so
        // each level gets as many clubs as its parent.
        const LEAGUE_STRUCTURE affiliate = settings.affiliate_structure.value_or(settings.structure);
        create_fictional_league(*database, affiliate, league_id, level, 0, nullptr);
    }
    // One of the two names is enough to create a manager. A name the database does not return
    // leaves its id at 0.
    if (!settings.manager_first_name.empty() || !settings.manager_last_name.empty()) {
        auto* manager = new HUMAN_MANAGER;
        manager->first_name = database->add_first_name(settings.manager_first_name.c_str());
        manager->first_name_id = manager->first_name != nullptr ? manager->first_name->id : 0;
        manager->last_name = database->add_last_name(settings.manager_last_name.c_str());
        manager->last_name_id = manager->last_name != nullptr ? manager->last_name->id : 0;
        database->add_human_manager(manager);
        const std::vector<TEAM*> teams = league_teams(*database, *league);
        // The link is stored on both sides, the club holding the manager's id and the manager the
        // ids of club and league, so both must change together. Without any club the manager
        // exists but runs none.
        if (!teams.empty()) {
            teams.front()->human_team = 1;
            teams.front()->human_id = manager->id;
            manager->team_id = teams.front()->team_id;
            manager->league_id = league_id;
        }
    }
    if (!start_new_world(*database, settings.populate_nations)) {
        // start_new_world may have failed before or after it moved the database from setup to
        // game, so both globals are tested and cleared before the delete; otherwise one would
        // point to freed memory.
        if (gs_game_database == database) gs_game_database = nullptr;
        if (gs_setup_database == database) gs_setup_database = nullptr;
        delete database;
        return nullptr;
    }
    return database;
}
