// The organisation pages: the top prospects "team_<id>_top_prospects.html" (batters and pitchers in one
// ranking of 20) and the minor league system "team_<id>_minor_league_system.html" (each affiliate's players
// with a suggestion to move up or down a level).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/young_player_values.h"
#include "model/team/team.h"
#include "model/team/team_affiliate_order.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"

namespace {

constexpr const char* PROSPECTS_TITLE = "Scouts' Top Prospects";

std::string rating_text(int32_t rating, int32_t slot) {
    return UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), rating_scales[slot]);
}

std::string rate_text(double value, int32_t decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (value >= 0.0 && value < 1.0 && text[0] == '0') return text + 1;
    return text;
}

void set_person_tokens(TEMPLATES_ENGINE* line, const PLAYER& player) {
    line->set_token_number("Player_ID", player.id);
    line->set_token_text("Player_Name", player.get_full_name(false).c_str());
    if (const TEAM* team = report_team(player.team_id)) {
        line->set_token_number("Team_ID", team->team_id);
        line->set_token_text("Team_Name", get_full_name(*team, false).c_str());
    }
    char age[16];
    std::snprintf(age, sizeof age, "%hd", player.age);
    line->set_token_value("Age", age);
}

// The batter's ratings as the scouting association sees them and his season line.
void set_batter_tokens(TEMPLATES_ENGINE* line, PLAYER& player) {
    const RATING_SET& shown = player.ratings.shown_ratings;
    line->set_token_value("Pos", get_position_string(player.position, false, false).c_str());
    line->set_token_value("Contact", rating_text(shown.batting_ratings_talent.contact, RATING_SCALE_POTENTIAL).c_str());
    line->set_token_value("Power", rating_text(shown.batting_ratings_talent.power, RATING_SCALE_POTENTIAL).c_str());
    line->set_token_value("EyeDiscipline", rating_text(shown.batting_ratings_talent.eye, RATING_SCALE_POTENTIAL).c_str());
    line->set_token_value("Speed", rating_text(shown.running_ratings.speed, RATING_SCALE_ACTUAL).c_str());
    line->set_token_value("Defense",
                          rating_text(player.get_position_rating_current(player.position, true), RATING_SCALE_ACTUAL).c_str());
    line->set_token_value("AVG", rate_text(player.batting_stats().avg, 3).c_str());
    line->set_token_number("HR", player.batting_stats().hr);
    line->set_token_number("RBI", player.batting_stats().rbi);
}

void set_pitcher_tokens(TEMPLATES_ENGINE* line, PLAYER& player) {
    const RATING_SET& shown = player.ratings.shown_ratings;
    line->set_token_value("Role", get_position_string(player.position, false, false).c_str());
    line->set_token_value("Stuff", rating_text(shown.pitching_ratings_talent.stuff, RATING_SCALE_POTENTIAL).c_str());
    line->set_token_value("Control", rating_text(shown.pitching_ratings_talent.control, RATING_SCALE_POTENTIAL).c_str());
    line->set_token_value("Movement", rating_text(shown.pitching_ratings_talent.movement, RATING_SCALE_POTENTIAL).c_str());
    const PITCHING_STATS& p = player.pitching_stats();
    line->set_token_value("Rec", (std::to_string(p.w) + "-" + std::to_string(p.l)).c_str());
    line->set_token_value("ERA", rate_text(p.era, 2).c_str());
    line->set_token_value("IP", (std::to_string(p.ip) + "." + std::to_string(p.ipf)).c_str());
    line->set_token_number("HA", p.ha);
    line->set_token_number("BB", p.bb);
    line->set_token_number("K", p.k);
}

void set_team_colours(TEMPLATES_ENGINE* page, const TEAM& team) {
    page->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(team)).c_str());
    page->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(team)).c_str());
}

int32_t league_level(int32_t league_id) {
    const LEAGUE* league = gs_game_database->get_league(league_id);
    return league != nullptr ? league->league_level : 0;
}

}  // namespace

int32_t get_suggested_level(const LEAGUE& organisation_league, PLAYER& player, bool& borderline) {
    borderline = false;
    const bool pitcher = player.position == 1;
    // The position index of the league's averages: 1 for a pitcher, else his best position.
    const int32_t index = pitcher ? 1 : player.get_best_position();
    const int32_t value = pitcher ? static_cast<int32_t>(std::lround(static_cast<double>(player.values.pitching_value)))
                                  : player.values.overall_value;
    auto bound = [](double x) { return static_cast<int32_t>(std::lround(x)); };
    if (organisation_league.allow_ghost_players != 0) {
        const double average = organisation_league.position_level(0, index);
        int32_t v = value;
        if (pitcher) {
            v = static_cast<int32_t>(v * 0.75);
            static const double level_factor[] = {1.0, 1.0, 1.15, 1.1, 1.0, 0.8, 0.7};
            const int32_t level = league_level(player.league_id);
            if (level >= 2 && level <= 6 && level != 4) v = bound(v * level_factor[level]);
        }
        static const struct {
            double share;
            int32_t level;
            bool borderline;
        } steps[] = {{0.8, 1, false},  {0.75, 1, true}, {0.7, 2, false}, {0.65, 2, true}, {0.6, 3, false},
                     {0.55, 3, true},  {0.45, 4, false}, {0.4, 4, true}, {0.35, 5, false}, {0.3, 5, true}};
        for (const auto& step : steps) {
            if (v >= bound(average * step.share)) {
                borderline = step.borderline;
                return step.level;
            }
        }
        return 6;
    }
    const LEAGUE* own = gs_game_database->get_league(player.league_id);
    if (own == nullptr) return 50;
    const double average = own->position_level(0, index);
    const int32_t level = own->league_level;
    if (value > bound(average * 1.25)) return level - 1;
    if (value > bound(average * 1.15)) {
        borderline = true;
        return level - 1;
    }
    if (value < bound(average / 1.3) && level < 6) return level + 1;
    if (value < bound(average / 1.2) && level < 6) {
        borderline = true;
        return level + 1;
    }
    return level;
}

ZIRK_STRING get_level_suggestion_text(int32_t team_level, PLAYER& player, const LEAGUE& organisation_league,
                                      const TEAM& team) {
    bool borderline = false;
    const int32_t suggested = get_suggested_level(organisation_league, player, borderline);
    int32_t year = gs_game_database->get_league_season_year(player.league_id);
    if (year == 0) year = organisation_league.season_year;
    const double performance = player.compute_season_performance(year, 0);
    if (suggested < team_level && (performance >= 0.0 || suggested < team_level - 1)) {
        return ZIRK_STRING((std::string(borderline ? "Possibly ready for " : "Ready for ") +
                            get_league_level_string(suggested, true).c_str())
                               .c_str());
    }
    const bool over = (suggested > team_level && (performance <= 0.0 || suggested > team_level + 1)) ||
                      (suggested == team_level && performance <= -5.0);
    if (over && !is_lowest_affiliate(team)) {
        return ZIRK_STRING((std::string(borderline ? "Not ready for " : "Probably overmatched at ") +
                            get_league_level_string(team_level, true).c_str())
                               .c_str());
    }
    return ZIRK_STRING();
}

ZIRK_STRING write_team_top_prospects_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%ld_top_prospects.html", static_cast<long>(team_id));
    g_report_text.clear();
    TEAM* team = report_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    DATABASE& db = *gs_game_database;
    const LEAGUE* league = db.get_league(team->league_id);
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_top_young_players.tpl");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    page->set_token_value("TITLE", PROSPECTS_TITLE);
    page->set_token_number("TEAM_ID", team_id);
    page->set_token_number("LEAGUE_ID", team->league_id);
    set_team_colours(page, *team);
    const CALENDAR_DATE today = report_world_date();
    if (today.is_set()) page->set_token_value("DATE", report_date_text(today, 2).c_str());
    fill_team_page_header(page, PROSPECTS_TITLE, team);

    const bool dynamic = db.world != nullptr && db.world->dynamic_top_prospects != 0;
    PTRARRAY candidates{0, 0};
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        auto* player = static_cast<PLAYER*>(db.players.get_as<PERSON>(i));
        if (player == nullptr || player->deleted != 0 || player->organization_id != team_id) continue;
        if (player->age >= 26 || player->mlb_service_years > 0) continue;
        if (!dynamic && player->prospect_rank == 0) continue;
        // His level is his league's; the dynamic order moves it to the level where he played most this season.
        player->sort_key_b = league_level(player->league_id);
        candidates.add(player);
    }
    if (dynamic) {
        compute_prospect_values(league != nullptr ? league->season_year : 0, candidates, 0);
    } else {
        candidates.sort<PLAYER>(compare_players_by_prospect_rank, 1);
    }
    const int32_t count = std::min(20, candidates.get_count());
    bool shaded = true;
    for (int32_t pass = 0; pass < 2; ++pass) {
        const bool pitchers = pass == 1;
        TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template(pitchers ? "team_top_prospects_pitchers_line.tpl"
                                                                          : "team_top_prospects_batters_line.tpl");
        g_report_text.clear();
        for (int32_t i = 0; i < count; ++i) {
            PLAYER& player = *candidates.get_as<PLAYER>(i);
            if ((player.position == 1) != pitchers) continue;
            player.show_ratings_for_team(-1);
            const int32_t level = player.sort_key_b;
            if (pitchers) player.sum_season_pitching_stats(0, level, 0, 1, -1);
            else player.sum_season_batting_stats(0, level, 0, 1, -1);
            line->clear_token_values();
            line->set_token_number("Rank", i + 1);
            set_person_tokens(line, player);
            if (pitchers) set_pitcher_tokens(line, player);
            else set_batter_tokens(line, player);
            line->set_token_value("Level", get_league_level_string(level, false).c_str());
            if (shaded) line->set_token_value("CLASS", "g");
            shaded = !shaded;
            g_report_text += line->get_work_buffer();
        }
        page->set_token_value(pitchers ? "LINES_PITCHERS" : "LINES_BATTERS", g_report_text.c_str());
    }
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}

ZIRK_STRING write_team_minor_league_system_page(int32_t team_id) {
    char file_name[56];
    std::snprintf(file_name, sizeof file_name, "team_%ld_minor_league_system.html", static_cast<long>(team_id));
    g_report_text.clear();
    TEAM* team = report_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    DATABASE& db = *gs_game_database;
    LEAGUE* league = db.get_league(team->league_id);
    const FOLDER* folder = db.get_folder(LEAGUE_FOLDER_HTML_TEAMS);
    if (league == nullptr || folder == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_start.tpl");
    add_head_bits(start);
    FILE* file = start->open_target_file(file_name, *folder);
    if (file == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    std::string name = get_full_name(*team, true).c_str();
    if (team->level != 1) name += std::string(" (") + get_league_level_string(team->level, false).c_str() + ")";
    start->set_token_text("TEAM_NAME", name.c_str());
    start->set_token_number("TEAM_ID", team_id);
    start->set_token_number("LEAGUE_ID", team->league_id);
    start->set_token_value("TITLE", "Minor League System Report");
    set_team_colours(start, *team);
    const CALENDAR_DATE today = report_world_date();
    if (today.is_set()) start->set_token_value("DATE", report_date_text(today, 2).c_str());
    fill_team_page_header(start, "Minor League System Report", team);
    start->write_buffer_to_target_file(file);

    TEMPLATES_ENGINE* section_start = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_team_start.tpl");
    TEMPLATES_ENGINE* section_middle = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_team_middle.tpl");
    TEMPLATES_ENGINE* section_end = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_team_end.tpl");
    TEMPLATES_ENGINE* batter_line = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_batters_line.tpl");
    TEMPLATES_ENGINE* pitcher_line = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_pitchers_line.tpl");
    for (int32_t affiliate_id : list_affiliates(*team)) {
        TEAM* affiliate = report_team(affiliate_id);
        if (affiliate == nullptr) continue;
        section_start->clear_token_values();
        section_start->set_token_text("TEAM_NAME", get_full_name(*affiliate, true).c_str());
        section_start->set_token_number("TEAM_ID", affiliate_id);
        section_start->set_token_number("LEAGUE_ID", affiliate->league_id);
        set_team_colours(section_start, *affiliate);
        section_start->set_numbered_image_tokens(get_logo_file_name(*affiliate, true).c_str(), "TEAM_LOGO_");
        const std::string record = std::to_string(affiliate->w) + "-" + std::to_string(affiliate->l) + ", " +
                                   rate_text(affiliate->pct, 3);
        section_start->set_token_value("RECORD", record.c_str());
        section_start->set_token_text("LEAGUE", db.get_league_name(affiliate->league_id).c_str());
        section_start->set_token_value("LEVEL", get_league_level_string(affiliate->level, false).c_str());
        affiliate->list_roster();
        std::vector<PLAYER*> roster;
        for (int32_t i = 0; i < affiliate->player_list.get_count(); ++i)
            if (PLAYER* player = affiliate->player_list.get_as<PLAYER>(i)) roster.push_back(player);
        // The shading starts at the section's first batter and runs on into its pitchers.
        bool shaded = true;
        for (int32_t pass = 0; pass < 2; ++pass) {
            const bool pitchers = pass == 1;
            TEMPLATES_ENGINE* line = pitchers ? pitcher_line : batter_line;
            if (pitchers) section_middle->clear_token_values();
            g_report_text.clear();
            for (PLAYER* player : roster) {
                if ((player->position == 1) != pitchers) continue;
                player->show_ratings_for_team(-1);
                player->compute_values(nullptr, nullptr, true, false);
                if (pitchers) player->sum_season_pitching_stats(player->league_id, 0, 0, 1, -1);
                else player->sum_season_batting_stats(player->league_id, 0, 0, 1, -1);
                line->clear_token_values();
                set_person_tokens(line, *player);
                if (pitchers) set_pitcher_tokens(line, *player);
                else set_batter_tokens(line, *player);
                line->set_token_text("Suggestion",
                                     get_level_suggestion_text(affiliate->level, *player, *league, *affiliate).c_str());
                if (shaded) line->set_token_value("CLASS", "g");
                shaded = !shaded;
                g_report_text += line->get_work_buffer();
            }
            if (pitchers) {
                section_middle->set_token_value("LINES_PITCHERS", g_report_text.c_str());
                section_middle->write_buffer_to_target_file(file);
            } else {
                section_start->set_token_value("LINES_BATTERS", g_report_text.c_str());
                section_start->write_buffer_to_target_file(file);
            }
        }
        section_end->clear_token_values();
        section_end->write_buffer_to_target_file(file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("team_minor_league_system_report_end.tpl");
    end->clear_token_values();
    set_page_footer(*end);
    end->write_buffer_to_target_file(file);
    start->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
