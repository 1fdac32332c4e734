// The player's report page: its frame, header, star pictures, team standing and season summary, and the
// order in which its sections are put together.
#include <cmath>
#include <cstdarg>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/system_text.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/player_pages/player_report_pages.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"

namespace player_page {

// Gives null for a template that was found but is empty as well as for one not found, so that
// callers have a single test to make before they use a part.
TEMPLATES_ENGINE* part_template(const char* file_name) {
    TEMPLATES_ENGINE* part = TEMPLATES_ENGINE::get_template(file_name);
    if (part == nullptr) return nullptr;
    // A template whose file could not be read holds neither text nor tokens.
    if (part->token_count() == 0 && part->get_work_buffer().empty()) return nullptr;
    return part;
}

// Writes the part with the tokens it has now. Either pointer may be null, and then nothing is
// written, so an absent template leaves a gap but does not stop the page.
void append_to_page(TEMPLATES_ENGINE* part, FILE* file) {
    if (part != nullptr && file != nullptr) part->write_buffer_to_target_file(file);
}

std::string number_text(int64_t value) { return std::to_string(value); }

// snprintf cuts the text to fit the 64 bytes, closing null included, so an enormous value is
// shortened rather than written past the end.
std::string fixed_text(double value, int32_t precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

std::string decimal_text(double value, int32_t precision) {
    std::string out = fixed_text(value, precision);
    if (precision == 2) return out;
    if (out.size() > 1 && out[0] == '0' && out[1] == '.') out.erase(0, 1);
    else if (out.size() > 2 && out[0] == '-' && out[1] == '0' && out[2] == '.') out.erase(1, 1);
    return out;
}


// A person without a photo gets pixel.gif, so the path always names a picture.
std::string photo_path(const PERSON& person) {
    const ZIRK_STRING& photo = person.get_photo_file();
    return std::string("../images/") + (photo.is_empty() ? "pixel.gif" : photo.c_str());
}

// llround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int64_t rounded(double value) { return static_cast<int64_t>(std::llround(value)); }

// Either pointer may be null. The tokens of a missing team or league are then not set, except
// those of the logo, which are set from an empty file name.
void fill_header_team_and_league(TEMPLATES_ENGINE& header, const TEAM* team, const LEAGUE* league) {
    if (team != nullptr) {
        header.set_token_number("TEAM_ID", team->team_id);
        std::string name = get_name(*team, true).c_str();
        // A team with a parent shows the parent's abbreviation in brackets after its name;
        // parent_team_id 0 means it has none.
        if (team->parent_team_id != 0)
            name += std::string(" (") + gs_game_database->get_team_abbreviation(team->parent_team_id).c_str() + ")";
        header.set_token_text("TEAMNAME", name.c_str());
        header.set_token_text("TEAMNICK", team->nickname.c_str());
    }
    header.set_numbered_image_tokens(team != nullptr ? get_logo_file_name(*team, true).c_str() : "", "TEAM_LOGO_");
    if (league != nullptr) {
        header.set_token_number("LEAGUE_ID", league->league_id);
        header.set_token_text("LEAGUENAME", league->name.c_str());
        header.set_token_text("LEAGUE_ABBR", league->abbr.c_str());
    }
}

// Works on a copy and swaps one character for one, so The "Ace" becomes The 'Ace' and the stored
// name is not touched.
std::string without_double_quotes(const ZIRK_STRING& name) {
    std::string out = name.c_str();
    for (char& c : out)
        if (c == '"') c = '\'';
    return out;
}

}  // namespace player_page

namespace {

using namespace player_page;

const char* hand_text(int32_t hand) {
    switch (hand) {
        case 1: return "R";
        case 2: return "L";
        case 3: return "S";
        default: return "-";
    }
}

// STAR1n (current ability, gold) or STAR2n (potential, silver) from a 20..80 grade.
void set_star_tokens(TEMPLATES_ENGINE& header, int32_t grade, const char* prefix, TEMPLATES_ENGINE* whole,
                     TEMPLATES_ENGINE* half) {
    // The star count may have a fraction. shown is the rounded count and full the whole stars in
    // it: 3.5 gives 4 and 3, so the fourth picture is a half, while 3.25 gives 3 and 3 and no
    // half. More than five are not shown.
    const double stars = rating_to_stars(grade);
    const int32_t shown = static_cast<int32_t>(std::lround(stars));
    const int32_t full = static_cast<int32_t>(stars);
    for (int32_t i = 1; i <= shown && i <= 5; ++i) {
        TEMPLATES_ENGINE* picture = i <= full ? whole : half;
        if (picture == nullptr) continue;
        const std::string token = prefix + std::to_string(i);
        header.set_token_value(token.c_str(), picture->get_work_buffer().c_str());
    }
}

// With w 12 and l 8 the text starts "12-8, "; the winning average and the games behind follow.
std::string team_status_text(const TEAM& team) {
    return std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + average_text(team.pct) + ", " +
           report_games_behind_text(team.gb) + " GB";
}

// Fills the header template and puts its finished text into the page's PAGE_HEADER_PLAYER token.
// Team and league may be null. Every header token has to be set before the last line, which takes
// the text as it stands then.
void fill_header(PLAYER& player, int32_t requested_id, TEAM* team, LEAGUE* league, TEMPLATES_ENGINE& page) {
    DATABASE& db = *gs_game_database;
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_PLAYER);
    if (header == nullptr) return;
    player_page::fill_header_team_and_league(*header, team, league);
    header->set_token_text("PLAYERPHOTO", photo_path(player).c_str());
    header->set_token_number("PLAYER_ID", requested_id);
    header->set_token_text("FULL_NAME", without_double_quotes(player.get_full_name(false)).c_str());
    header->set_token_text("FULL_NAME_NICK", without_double_quotes(player.get_full_name(true)).c_str());
    header->set_token_number("AGE", player.age);
    header->set_token_value("BATS", hand_text(player.bats));
    header->set_token_value("THROWS", hand_text(player.throws));
    header->set_token_text("MORALE", get_morale_string(player.compute_morale()).c_str());
    header->set_token_value("DATE", report_date_text(report_world_date(), 2).c_str());
    if (player.position > 0)
        header->set_token_text("POSITION_SHORT", get_position_string(player.position, false, false).c_str());
    if (player.uniform_number > 0)
        header->set_token_value("UNIFORM_NUMBER", ("#" + std::to_string(player.uniform_number)).c_str());
    const ZIRK_STRING& nick = player.get_nick_name();
    // html_text is run on the nickname alone; the quotation marks around it are added afterwards
    // as ready entities.
    if (!nick.is_empty())
        header->set_token_value("NICKNAME", ("&quot;" + html_text(nick.c_str()) + "&quot;").c_str());
    const WORLD* world = db.world;
    // Stars are set only when there is a world and both settings are 0. The flag picks the grade:
    // true feeds the gold STAR1 row, false the silver STAR2 row.
    if (world != nullptr && world->overall_rating_display == 0 && world->scouting_system_enabled == 0) {
        TEMPLATES_ENGINE* gold = part_template("star_gold.tpl");
        TEMPLATES_ENGINE* half_gold = part_template("star_half_gold.tpl");
        TEMPLATES_ENGINE* silver = part_template("star_silver.tpl");
        TEMPLATES_ENGINE* half_silver = part_template("star_half_silver.tpl");
        set_star_tokens(*header, player.get_scouting_grade(0, true), "STAR1", gold, half_gold);
        set_star_tokens(*header, player.get_scouting_grade(0, false), "STAR2", silver, half_silver);
    }
    // TEAM_STATUS is set in either case, to empty text for a player without a team.
    const bool standing = player.team_id != 0 && team != nullptr;
    header->set_token_text("TEAM_STATUS", standing ? team_status_text(*team).c_str() : "");
    page.set_token_value("PAGE_HEADER_PLAYER", header->get_work_buffer().c_str());
}

// Tries his league, then his last one, then that of the current human manager. With none of them
// it gives 0, which fill_summary passes on to the sums as the league id.
int32_t summary_league_id(const PLAYER& player) {
    if (player.league_id != 0) return player.league_id;
    if (player.last_league_id != 0) return player.last_league_id;
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    return manager != nullptr ? manager->league_id : 0;
}

void fill_summary(PLAYER& player, TEMPLATES_ENGINE& page) {
    const int32_t league_id = summary_league_id(player);
    // Both sums run whatever his position and before the template is looked for, so his pitching
    // and batting totals are summed for this league even when the block itself is missing.
    player.sum_season_pitching_stats(league_id, 0, 0, 1, -1);
    player.sum_season_batting_stats(league_id, 0, 0, 1, -1);
    TEMPLATES_ENGINE* summary = part_template("player_report_data1.tpl");
    if (summary == nullptr) return;
    // Clearing matters because the number of cells differs: a pitcher fills 11 and a hitter 13, so
    // cells 12 and 13 are not set for a pitcher.
    summary->clear_token_values();
    std::vector<std::pair<const char*, std::string>> cells;
    if (player.position == 1) {
        const PITCHING_STATS& p = player.pitching_stats();
        cells = {{"G", number_text(p.g)},
                 {"GS", number_text(p.gs)},
                 {"Rec", number_text(p.w) + "-" + number_text(p.l)},
                 {"SV", number_text(p.s)},
                 {"ERA", era_text(p.er, p.ip, p.ipf)},
                 {"IP", innings_text(p.ip, p.ipf)},
                 {"HA", number_text(p.ha)},
                 {"HR", number_text(p.hra)},
                 {"BB", number_text(p.bb)},
                 {"K", number_text(p.k)},
                 {"WHIP", fixed_text(p.whip, 2)}};
    } else {
        const BATTING_STATS& b = player.batting_stats();
        cells = {{"G", number_text(b.g)},     {"AB", number_text(b.ab)},   {"H", number_text(b.h)},
                 {"2B", number_text(b.d)},    {"3B", number_text(b.t)},    {"HR", number_text(b.hr)},
                 {"RBI", number_text(b.rbi)}, {"BB", number_text(b.bb)},   {"K", number_text(b.k)},
                 {"AVG", average_text(b.avg)}, {"OBP", average_text(b.obp)}, {"SLG", average_text(b.slg)},
                 {"SB", number_text(b.sb)}};
    }
    // The place in the list decides the cell: the first pair goes to CAPT1 and DATA1, so moving an
    // entry moves it on the page.
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        summary->set_token_value(("CAPT" + n).c_str(), cells[i].first);
        summary->set_token_value(("DATA" + n).c_str(), cells[i].second.c_str());
    }
    page.set_token_value("PLAYER_DATA1", summary->get_work_buffer().c_str());
}

}  // namespace

// Builds the page in two stages. The fillers first set tokens on the start part, which is written
// in one go; then the season, career, history and leader board sections are added to the same open
// file. file_name comes back empty only when there is no database, so a name is no proof that a
// page was written.
void make_player_report(int32_t player_id, ZIRK_STRING& file_name) {
    if (gs_game_database == nullptr) {
        file_name = "";
        return;
    }
    DATABASE& db = *gs_game_database;
    file_name = ("player_" + std::to_string(player_id) + ".html").c_str();
    g_report_text.clear();
    PLAYER* player = player_id >= 1 ? db.get_player(player_id) : nullptr;
    FOLDER* folder = db.get_folder(LEAGUE_FOLDER_HTML_PLAYERS);
    TEMPLATES_ENGINE* page = player != nullptr ? part_template("player_report_page_start.tpl") : nullptr;
    TEMPLATES_ENGINE* header = player != nullptr ? TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_PLAYER)
                                                 : nullptr;
    const bool header_missing =
        header == nullptr || (header->token_count() == 0 && header->get_work_buffer().empty());
    // Everything the page cannot do without is checked before the file is opened, so a missing
    // player, folder or template stops the report before it touches a file. The templates are
    // released on this way out too.
    if (player == nullptr || folder == nullptr || page == nullptr || header_missing) {
        release_templates_after_page();
        return;
    }
    player->show_ratings_for_team(-1);
    TEAM* team = player->team_id >= 1 ? db.get_team(player->team_id) : nullptr;
    LEAGUE* league = player->league_id > 0 ? db.get_league(player->league_id) : nullptr;
    // A player without a league of his own takes his team's. Both pointers may still be null,
    // which the header filler allows for.
    if (league == nullptr && team != nullptr) league = db.get_league(team->league_id);

    add_head_bits(page);
    FILE* file = page->open_target_file(file_name.c_str(), *folder);
    if (file == nullptr) {
        release_templates_after_page();
        return;
    }
    const std::string full_name = player->get_full_name(true).c_str();
    page->set_token_text("TITLE",
                         ("Player Report for #" + std::to_string(player->uniform_number) + "  " + full_name).c_str());
    page->set_token_text("SUBTITLE", report_date_text(report_world_date(), 8).c_str());
    page->set_token_text("PLAYER_NAME", full_name.c_str());
    page->set_token_number("PLAYER_ID", player_id);
    fill_header(*player, player_id, team, league, *page);
    fill_summary(*player, *page);
    const WORLD* world = db.world;
    // One scale other than 0 is enough for the ratings blocks; they are left out when both are 0
    // or there is no world.
    if (world != nullptr && (world->actual_ratings_scale != 0 || world->potential_ratings_scale != 0))
        fill_ratings_blocks(*player, *page);
    fill_personal_data(*player, player_id, *page);
    fill_game_log(*player, *page);
    fill_personality(*player, *page);
    // The tokens set above go into the file here, so a filler that sets tokens on page must run
    // before this line. From here on the order of the calls is the order of the sections.
    page->write_buffer_to_target_file(file);

    // The fillers may have left text in this shared buffer, as fill_game_log does, so it is
    // emptied before the next sections.
    g_report_text.clear();
    // Repeated so that the sections below start from the same choice of ratings, whatever the
    // fillers did in between.
    player->show_ratings_for_team(-1);
    write_season_statistics(*player, file);
    write_career_tables(*player, file);
    make_player_history_section(player->id, file);
    write_leader_board_appearances(*player, file);

    // Without an end part the footer is left out, but the file is still closed and the templates
    // released.
    if (TEMPLATES_ENGINE* end = part_template("player_report_page_end.tpl")) {
        set_page_footer(*end);
        end->write_buffer_to_target_file(file);
    }
    // The file was opened through page and is closed through it, so the templates may be released
    // only after this.
    page->close_target_file(file);
    release_templates_after_page();
}
