// The model-league script.
#include "reports/exchange/model_league_script.h"

#include "creation/historical/historical_importer.h"
#include "creation/historical/historical_tables.h"
#include "database/database.h"
#include "database/league_removal.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "reports/exchange/exchange_files.h"

// Turns leagues into SQL INSERT statements, either for the database given or for a run of seasons
// imported one after another into a temporary one. Both ways start with open_script() and then use
// write_model(), which writes the model's row, its leagues and their teams. The keys pass between
// statements in the session variables @modelid and @leagueid, so the statements have to run in
// this order and in one session. Names are quoted by doubling, which relies on the sql_mode set at
// the top of the script.
std::string sql_text_literal(const char* text) {
    std::string out = "'";
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        // The character is added once here and once below, so It's becomes 'It''s'.
        if (*c == '\'' || *c == '\\') out += *c;
        out += *c;
    }
    return out + "'";
}

namespace {

// The teams of a league's sub-league in division order, resolved in the database the league belongs to.
void write_league(EXPORT_TEXT_FILE& file, const DATABASE& database, const LEAGUE& league) {
    // The league's row has room for two sub-leagues. A null one gives empty literals, not NULL.
    // The loop below still writes the teams of every sub-league in the list.
    const SUB_LEAGUE* first = league.get_sub_league(0);
    const SUB_LEAGUE* second = league.get_sub_league(1);
    const auto name_of = [](const SUB_LEAGUE* sub) { return sql_text_literal(sub != nullptr ? sub->name.c_str() : ""); };
    const auto abbr_of = [](const SUB_LEAGUE* sub) { return sql_text_literal(sub != nullptr ? sub->abbr.c_str() : ""); };
    file.write("INSERT INTO model_leagues (leagueid, datleagueid, modelid, name, abbr, level, hierarchyid, "
               "parentleagueid, subleague0name, subleague0abbr, subleague1name, subleague1abbr) VALUES (NULL, " +
               std::to_string(league.league_id) + ", @modelid, " + sql_text_literal(league.name.c_str()) + ", " +
               sql_text_literal(league.abbr.c_str()) + ", " + std::to_string(league.league_level) + ", " +
               std::to_string(league.league_id) + ", " + std::to_string(league.parent_league_id) + ", " +
               name_of(first) + ", " + abbr_of(first) + ", " + name_of(second) + ", " + abbr_of(second) + ");\n");
    // Has to come before the team rows: once one of them generates a key of its own,
    // LAST_INSERT_ID() no longer gives the league's.
    file.write("SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();\n");
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        // A null sub-league gets no rounds, but s still counts on, so subleagueid is the position
        // in the list and not the sub-league's own id.
        for (int32_t d = 0; sub != nullptr && d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->get_division(d);
            for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
                const TEAM* team = database.get_team(division->get_team_id(slot));
                if (team == nullptr) continue;
                file.write("INSERT INTO model_teams (teamid, datteamid, leagueid, subleagueid, name, abbr, nickname) "
                           "VALUES (NULL, " +
                           std::to_string(team->team_id) + ", @leagueid, " + std::to_string(s) + ", " +
                           sql_text_literal(team->name.c_str()) + ", " + sql_text_literal(team->abbr.c_str()) + ", " +
                           sql_text_literal(team->nickname.c_str()) + ");\n");
            }
        }
    }
}

// The script's file in the league's "import_export" folder, new or to append to.
bool open_script(DATABASE& database, bool new_file, EXPORT_TEXT_FILE& file) {
    FOLDER folder;
    if (!enter_import_export_folder(database, folder)) {
        error_msgbox(
            "DATABASE::generate_model_league_data_script - could not create import_export folder in your league "
            "folder.");
        return false;
    }
    // The flag is turned round, since open() asks whether to append. This failure shows no message
    // box; the caller learns of it from the result alone.
    if (!file.open(folder, MODEL_LEAGUE_SCRIPT_FILE, !new_file)) return false;
    // A model appended later gets no settings of its own and relies on those at the top of the
    // file.
    if (new_file) {
        // Texts are UTF-8 and quoted the standard way whatever the server's modes.
        file.write("SET NAMES utf8mb4;\n");
        file.write("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';\n");
    }
    return true;
}

// One model: the world's leagues of the database (historical, titled by the year, when a year is given).
void write_model(EXPORT_TEXT_FILE& file, const DATABASE& database, int32_t year) {
    // Year 0 stands for no year: the game's name becomes the title and the historical flag is 0.
    // With 1901 the title is "Major League 1901" and the flag 1.
    const std::string title =
        year != 0 ? "Major League " + std::to_string(year) : std::string(database.get_game_name().c_str());
    file.write("INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, " +
               sql_text_literal(title.c_str()) + ", " + (year != 0 ? "1" : "0") + ", NOW(), 1);\n");
    file.write("SELECT @modelid:=modelid FROM models WHERE modelid = LAST_INSERT_ID();\n");
    // The model's row is already written by now, so without a world it stands there with no
    // leagues.
    if (database.world == nullptr) return;
    for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
        const auto* league = database.world->leagues.get_as<LEAGUE>(i);
        if (league != nullptr) write_league(file, database, *league);
    }
}

// Empties the season database for the next season: its leagues, teams and parks.
void clear_season(DATABASE& season) {
    // Takes leagues from the end until none is left. The loop ends only if each round shortens the
    // list, so it counts on delete_league() taking the league out; a null entry has no id to pass
    // and is removed directly.
    while (season.world->leagues.get_count() > 0) {
        const auto* league = season.world->leagues.get_as<LEAGUE>(season.world->leagues.get_count() - 1);
        if (league == nullptr) {
            season.world->leagues.remove_at(season.world->leagues.get_count() - 1);
            continue;
        }
        delete_league(season, league->league_id, true);
    }
    season.free_teams();
    season.free_parks();
    season.clear_league_cache();
}

}  // namespace

// The year affects only the title and the historical flag; the leagues are taken from the database
// as it stands.
bool generate_model_league_data_script(DATABASE& database, int32_t year, bool new_file) {
    EXPORT_TEXT_FILE file;
    if (!open_script(database, new_file, file)) return false;
    write_model(file, database, year);
    return file.close();
}

// Each round takes one run: end moves on while the next year is exactly one higher, then i jumps
// past it. 1872, 1873, 1874, 1876 gives "1872-1874, 1876". The years should be in ascending order,
// as a repeated or lower year starts a new run.
std::string year_ranges_text(const std::vector<int32_t>& years) {
    std::string text;
    for (size_t i = 0; i < years.size();) {
        size_t end = i;
        while (end + 1 < years.size() && years[end + 1] == years[end] + 1) ++end;
        text += (text.empty() ? "" : ", ") + std::to_string(years[i]);
        if (end > i) text += "-" + std::to_string(years[end]);
        i = end + 1;
    }
    return text;
}

HISTORICAL_MODELS generate_historical_model_league_scripts(DATABASE& loaded, int32_t first, int32_t last) {
    HISTORICAL_MODELS result;
    use_default_historical_folder(loaded);
    const FOLDER& source = loaded.import_settings.folder;
    // Checked before open_script(), which starts the file anew, so a missing table leaves an
    // earlier script untouched.
    if (!missing_historical_tables(source, false, false).empty()) {
        result.failure = "The historical data folder " + source.get_os_path() + " lacks the table " +
                         historical_table_file(HISTORICAL_TEAMS) + ".";
        return result;
    }
    EXPORT_TEXT_FILE file;
    if (!open_script(loaded, true, file)) {
        result.failure = std::string("The file ") + MODEL_LEAGUE_SCRIPT_FILE + " cannot be written.";
        return result;
    }
    // Each season's league is built in a database of its own from the clubs' table alone.
    DATABASE season("historical_models.lg");
    // clear_season() uses the world without a null test, so there has to be one before the loop.
    if (season.world == nullptr) season.world = new WORLD;
    season.import_settings.set_defaults();
    season.import_settings.folder = source;
    HISTORICAL_IMPORT_OPTIONS options(season);
    options.import_players = 0;
    options.import_complete_history = 0;
    options.neutralized_stats = 0;
    {
        HISTORICAL_IMPORTER importer(season);
        ui_services().show_progress_dialog("Please wait.", "Importing Years", last - first, false);
        for (int32_t year = first; year <= last; ++year) {
            options.import_year = year;
            // Done before every import, so that nothing from the season before, or from an import
            // that failed, gets into the next model.
            clear_season(season);
            if (importer.import_new_league()) {
                write_model(file, season, year);
                result.modelled.push_back(year);
            } else {
                // The model's row is written only after a successful import, so a skipped season
                // leaves no trace in the script.
                result.skipped.push_back(year);
            }
            ui_services().step_progress_dialog();
        }
        clear_season(season);
    }
    ui_services().close_progress_dialog();
    // Failed writes do not stop the loop and show only here, so modelled can list seasons even
    // when written is false.
    result.written = file.close();
    if (!result.written) result.failure = std::string("The file ") + MODEL_LEAGUE_SCRIPT_FILE + " could not be written whole.";
    return result;
}
