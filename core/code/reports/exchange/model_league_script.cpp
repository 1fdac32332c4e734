// The model-league script.
#include "reports/exchange/model_league_script.h"

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "reports/exchange/exchange_files.h"

std::string sql_text_literal(const char* text) {
    std::string out = "'";
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        if (*c == '\'' || *c == '\\') out += *c;
        out += *c;
    }
    return out + "'";
}

namespace {

void write_league(EXPORT_TEXT_FILE& file, const LEAGUE& league) {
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
    file.write("SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();\n");
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        PTRARRAY teams(16, 16);
        league.get_sub_league_teams(teams, s);
        for (int32_t t = 0; t < teams.get_count(); ++t) {
            const auto* team = teams.get_as<TEAM>(t);
            if (team == nullptr) continue;
            file.write("INSERT INTO model_teams (teamid, datteamid, leagueid, subleagueid, name, abbr, nickname) "
                       "VALUES (NULL, " +
                       std::to_string(team->team_id) + ", @leagueid, " + std::to_string(s) + ", " +
                       sql_text_literal(team->name.c_str()) + ", " + sql_text_literal(team->abbr.c_str()) + ", " +
                       sql_text_literal(team->nickname.c_str()) + ");\n");
        }
    }
}

}  // namespace

bool generate_model_league_data_script(DATABASE& database, int32_t year, bool new_file) {
    FOLDER folder;
    if (!enter_import_export_folder(database, folder)) {
        error_msgbox(
            "DATABASE::generate_model_league_data_script - could not create import_export folder in your league "
            "folder.");
        return false;
    }
    EXPORT_TEXT_FILE file;
    if (!file.open(folder, MODEL_LEAGUE_SCRIPT_FILE, !new_file)) return false;
    if (new_file) {
        // Texts are UTF-8 and quoted the standard way whatever the server's modes.
        file.write("SET NAMES utf8mb4;\n");
        file.write("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';\n");
    }
    const std::string title =
        year != 0 ? "Major League " + std::to_string(year) : std::string(database.get_game_name().c_str());
    file.write("INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, " +
               sql_text_literal(title.c_str()) + ", " + (year != 0 ? "1" : "0") + ", NOW(), 1);\n");
    file.write("SELECT @modelid:=modelid FROM models WHERE modelid = LAST_INSERT_ID();\n");
    if (database.world != nullptr) {
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            const auto* league = database.world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr) write_league(file, *league);
        }
    }
    return file.close();
}
