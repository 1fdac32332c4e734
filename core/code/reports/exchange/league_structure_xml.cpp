// "league_structure.xml".
#include "reports/exchange/league_structure_xml.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "reports/exchange/exchange_files.h"
#include "zirk/colour_values.h"

namespace {

// An attribute value: "&", "<" and the double quote as their entities.
std::string xml_text(const char* text) {
    // One pass over the input, so the ampersand of an entity just added is not replaced again: A&B
    // grows to seven characters, not more. A null text gives an empty one.
    std::string out;
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        switch (*c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default: out += *c; break;
        }
    }
    return out;
}

// The leading space lets attributes be appended straight after the tag name or after one another.
// The value goes in as it stands, so text that may hold a quote or an ampersand has to come
// through text_attribute().
std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string text_attribute(const char* name, const char* value) { return attribute(name, xml_text(value)); }

std::string number_attribute(const char* name, int64_t value) { return attribute(name, std::to_string(value)); }

std::string colour_attribute(const char* name, int32_t colour) {
    char text[COLOUR_TEXT_SIZE];
    // The cast keeps the 32 bits of a negative colour: -1 is passed on as 4294967295.
    colour_to_text(static_cast<uint32_t>(colour), text);
    return attribute(name, text);
}

// The text after the given number of tabs.
std::string indented(int32_t count, const char* text) {
    std::string line(static_cast<size_t>(count), '\t');
    line.append(text);
    return line;
}

// Builds the team as a single self-closing line, so nothing has to be closed by the caller.
std::string team_element(TEAM& team) {
    std::string affiliates;
    for (const int32_t id : team.affiliates) {
        // Ids of zero or less are passed over, and a comma is added only when an id is already
        // there: 0, 12, 0, 15 gives "12,15". With no affiliates the attribute is still written,
        // but empty.
        if (id <= 0) continue;
        if (!affiliates.empty()) affiliates += ',';
        affiliates += std::to_string(id);
    }
    std::string line = indented(8, "<TEAM");
    line += text_attribute("name", team.name.c_str());
    line += text_attribute("nick_name", team.nickname.c_str());
    line += text_attribute("abbr", team.abbr.c_str());
    line += number_attribute("id", team.team_id);
    line += number_attribute("parent_team_id", team.parent_team_id);
    line += attribute("affiliated_team_ids", affiliates);
    line += colour_attribute("bg_color", team.background_color);
    line += colour_attribute("text_color", team.text_color);
    line += colour_attribute("ballcaps_main_color", get_cap_main_color(team));
    line += colour_attribute("ballcaps_visor_color", get_cap_visor_color(team));
    line += colour_attribute("jersey_main_color", get_jersey_main_color(team));
    line += colour_attribute("jersey_secondary_color", get_jersey_secondary_color(team));
    line += colour_attribute("jersey_pin_stripes_color", get_jersey_pin_stripes_color(team));
    line += text_attribute("logo_file_name", team.logo_file.c_str());
    line += text_attribute("caps_logo_file_name", get_cap_logo_file_name(team, true).c_str());
    line += text_attribute("caps_texture_file_name", get_cap_texture_file_name(team).c_str());
    line += text_attribute("jerseys_logo_file_name", get_jersey_logo_file_name(team, true).c_str());
    line += text_attribute("jerseys_texture_file_name", get_jersey_texture_file_name(team).c_str());
    return line + " />\n";
}

// Works from the outside in: league, sub-leagues, divisions, teams. The tab counts are set by hand
// and follow the nesting, from 2 for LEAGUE to 8 for TEAM, so a new level means changing those
// below it too. The wrapper elements are written even when they end up empty.
void write_league(EXPORT_TEXT_FILE& file, DATABASE& database, const LEAGUE& league) {
    std::string line = indented(2, "<LEAGUE");
    line += text_attribute("name", league.name.c_str());
    line += text_attribute("abbr", league.abbr.c_str());
    line += number_attribute("id", league.league_id);
    line += number_attribute("parent_league_id", league.parent_league_id);
    line += number_attribute("feeding_league_id", league.feeding_league_id);
    line += number_attribute("level_id", league.league_level);
    line += text_attribute("level", get_league_level_string(league.league_level, false).c_str());
    line += colour_attribute("bg_color", league.get_background_color());
    line += colour_attribute("text_color", league.get_text_color());
    ZIRK_STRING logo;
    league.get_logo_file_name(logo, true);
    line += text_attribute("logo_file_name", logo.c_str());
    // The start tag is closed only here, after its last attribute; a further league attribute has
    // to be added to the line before this write.
    file.write(line + ">\n");
    file.write(indented(3, "<SUB_LEAGUES>\n"));
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        // Tested before the start tag is written, so that a null entry leaves no unmatched tag
        // behind.
        if (sub_league == nullptr) continue;
        file.write(indented(4, "<SUB_LEAGUE") + text_attribute("name", sub_league->name.c_str()) +
                   text_attribute("abbr", sub_league->abbr.c_str()) + number_attribute("id", sub_league->id) + ">\n");
        file.write(indented(5, "<DIVISIONS>\n"));
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (division == nullptr) continue;
            file.write(indented(6, "<DIVISION") + text_attribute("name", division->name.c_str()) +
                       number_attribute("id", division->id) + ">\n");
            file.write(indented(7, "<TEAMS>\n"));
            for (int32_t t = 0; t < division->get_team_count(); ++t) {
                // A division holds team ids, so each team is looked up in the database. An id that
                // finds no team and an inactive team are both left out.
                TEAM* team = database.get_team(division->get_team_id(t));
                if (team != nullptr && team->inactive == 0) file.write(team_element(*team));
            }
            file.write(indented(7, "</TEAMS>\n"));
            file.write(indented(6, "</DIVISION>\n"));
        }
        file.write(indented(5, "</DIVISIONS>\n"));
        file.write(indented(4, "</SUB_LEAGUE>\n"));
    }
    file.write(indented(3, "</SUB_LEAGUES>\n"));
    file.write(indented(2, "</LEAGUE>\n"));
}

}  // namespace

// Writes the prologue and the root, then the leagues in the order of the world's list. Single
// writes are not checked on the way; a failure among them comes out at close().
bool export_league_structure(DATABASE& database) {
    FOLDER folder;
    EXPORT_TEXT_FILE file;
    // The order matters: the folder has to be filled in before open() uses it, and open() is not
    // tried when that fails. Both failures share one message.
    if (!enter_import_export_folder(database, folder) || !file.open(folder, LEAGUE_STRUCTURE_FILE)) {
        error_msgbox("export_league_structure - could not create xml file");
        return false;
    }
    // The encoding named here has to match what write() puts out, which is UTF-8 converted from
    // code page 1252.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n");
    file.write("<GAME" + text_attribute("name", database.get_game_name().c_str()) + ">\n");
    file.write("\t<LEAGUES>\n");
    // Without a world the file still gets its closing tags around an empty LEAGUES element, and
    // the export counts as a success.
    if (database.world != nullptr) {
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            const auto* league = database.world->leagues.get_as<LEAGUE>(i);
            if (league != nullptr && league->deleted == 0) write_league(file, database, *league);
        }
    }
    file.write("\t</LEAGUES>\n");
    file.write("</GAME>\n");
    // After a failed write the later ones are dropped, so the file may be left on disk cut short;
    // it is not removed here.
    if (!file.close()) {
        error_msgbox("export_league_structure - could not write xml file");
        return false;
    }
    return true;
}
