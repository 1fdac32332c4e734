// The report pages of coaches and human managers: the staff header, the coach's team, ratings and
// contract, the manager's personal data, and the managing history of both.
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_texts.h"
#include "mytools/utility_functions.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/player_pages/player_report_pages.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"
#include "reports/report_makers.h"

namespace {

using player_page::part_template;
using player_page::photo_path;

// Builds and writes one HTML page for a coach or a human manager. Both makers find the person,
// then his team and league, and let start_staff_page load the template and fill the header; they
// add their own tokens and the managing history, and finish_staff_page writes the file. A step
// that finds nothing to work on ends the page early, but the templates are still released and the
// file name is still returned. g_report_text is shared scratch space, so each use must be finished
// before the next begins. install_player_report_makers makes the pages reachable by name.
TEAM* person_team(const PERSON& person) {
    return person.team_id >= 1 ? gs_game_database->get_team(person.team_id) : nullptr;
}

// The person's own league wins; his team's league serves only when he has none or it cannot be
// found. The result may still be null, for someone with neither.
LEAGUE* person_league(const PERSON& person, const TEAM* team) {
    LEAGUE* league = person.league_id > 0 ? gs_game_database->get_league(person.league_id) : nullptr;
    if (league == nullptr && team != nullptr) league = gs_game_database->get_league(team->league_id);
    return league;
}

// The header is a template of its own, filled here and put into the page as one token. If it is
// not available the page goes on without it. A null position leaves the POSITION token unset.
void fill_staff_header(const PERSON& person, int32_t requested_id, const TEAM* team, const LEAGUE* league,
                       const char* position, TEMPLATES_ENGINE& page) {
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_COACH);
    if (header == nullptr) return;
    player_page::fill_header_team_and_league(*header, team, league);
    header->set_token_text("COACHPHOTO", photo_path(person).c_str());
    header->set_token_number("COACH_ID", requested_id);
    header->set_token_text("FULL_NAME", player_page::without_double_quotes(person.get_full_name(false)).c_str());
    header->set_token_text("FULL_NAME_NICK", player_page::without_double_quotes(person.get_full_name(true)).c_str());
    header->set_token_number("AGE", person.age);
    const CALENDAR_DATE today = report_world_date();
    header->set_token_value("DATE", today.is_set() ? report_date_text(today, 2).c_str() : "");
    if (position != nullptr) header->set_token_text("POSITION", position);
    const ZIRK_STRING& nick = person.get_nick_name();
    if (!nick.is_empty())
        header->set_token_value("NICKNAME", ("&quot;" + html_text(nick.c_str()) + "&quot;").c_str());
    std::string status;
    // Joins wins and losses, percentage and games behind, starting for example with "85-60, ". A
    // person without a team gets an empty status.
    if (team != nullptr)
        status = std::to_string(team->w) + "-" + std::to_string(team->l) + ", " + average_text(team->pct) + ", " +
                 report_games_behind_text(team->gb) + " GB";
    header->set_token_text("TEAM_STATUS", status.c_str());
    page.set_token_value("PAGE_HEADER_COACH", header->get_work_buffer().c_str());
}

void set_personal_tokens(const PERSON& person, TEMPLATES_ENGINE& page) {
    page.set_token_text("FirstName", person.get_first_name().c_str());
    page.set_token_text("LastName", person.get_last_name().c_str());
    page.set_token_text("Nickname", person.get_nick_name().c_str());
    // The age is worked out from the birth date and the current date of the game world, whereas
    // the header shows the stored age.
    page.set_token_number("Age", CALENDAR_DATE::get_years_between(person.date_of_birth, report_world_date()));
    page.set_token_text("DOB", report_date_text(person.date_of_birth, 2).c_str());
    page.set_token_text("Nationality", gs_game_database->get_nation_nationality(person.nation_id).c_str());
}

// The title is tested first because a champion has also made the playoffs and would otherwise be
// shown with the lesser result.
std::string postseason_text(const TEAM_HISTORY& season) {
    if (season.won_playoffs != 0) return "Won Championship";
    if (season.made_playoffs != 0) return "Made Playoffs";
    return "-";
}

void set_managing_history(const PTRARRAY& seasons, TEMPLATES_ENGINE& page) {
    DATABASE& db = *gs_game_database;
    g_report_text.clear();
    TEMPLATES_ENGINE* row = part_template("coach_report_managing_history.tpl");
    // The row template is tested in the loop condition, so without it no rows are made, but the
    // page token is still set, to an empty text.
    for (int32_t i = 0; row != nullptr && i < seasons.get_count(); ++i) {
        const auto* season = seasons.get_as<TEAM_HISTORY>(i);
        if (season == nullptr) continue;
        // One template serves all rows, so it is cleared for each season before its tokens are set
        // and its text is appended.
        row->clear_token_values();
        row->set_token_value("Year", std::to_string(season->year).c_str());
        row->set_token_value("League_ID", std::to_string(season->league_id).c_str());
        const LEAGUE* league = season->league_id > 0 ? db.get_league(season->league_id) : nullptr;
        // A league that can no longer be found gives a blank instead of ending the row; the same
        // holds for the team below.
        row->set_token_text("League_Name", league != nullptr ? league->abbr.c_str() : " ");
        row->set_token_value("Team_ID", std::to_string(season->team_id).c_str());
        const TEAM* team = season->team_id >= 1 ? db.get_team(season->team_id) : nullptr;
        // The team is named as it was in that season, so a club that has since been renamed keeps
        // its old name in the older rows.
        row->set_token_text("Team_Name", team != nullptr ? get_historical_name(*team, season->year, false).c_str() : " ");
        row->set_token_value("G", std::to_string(season->g).c_str());
        row->set_token_value("W", std::to_string(season->w).c_str());
        row->set_token_value("L", std::to_string(season->l).c_str());
        row->set_token_value("WPct", average_text(season->pct).c_str());
        row->set_token_value("Finish", get_ordinal_string(season->pos).c_str());
        row->set_token_value("PostSeasonWins", postseason_text(*season).c_str());
        g_report_text += row->get_work_buffer();
    }
    page.set_token_value("ManagingHistory", g_report_text.c_str());
}

// The pages' shared frame: the person found, page template with its title tokens and header; null when
// nothing is to be written.
TEMPLATES_ENGINE* start_staff_page(const PERSON& person, int32_t id, const char* template_name, const char* title,
                                   const char* position, const TEAM* team, const LEAGUE* league) {
    TEMPLATES_ENGINE* page = part_template(template_name);
    // Null tells the caller to skip both the filling and the writing of the page.
    if (page == nullptr) return nullptr;
    add_head_bits(page);
    page->set_token_text("TITLE", (std::string(title) + person.get_full_name(true).c_str()).c_str());
    page->set_token_text("SUBTITLE", report_date_text(report_world_date(), 8).c_str());
    page->set_token_text("COACH_NAME", person.get_full_name(false).c_str());
    page->set_token_number("COACH_ID", person.id);
    // The page's COACH_ID comes from the person, while the header gets the id that was asked for.
    // The header is filled last, but before the caller adds its own tokens.
    fill_staff_header(person, id, team, league, position, *page);
    return page;
}

// Writes the finished page, so all tokens must be set before this call. Human managers' pages go
// into the coaches' folder too. If the folder is missing or the file cannot be opened, nothing is
// written and the caller is not told.
void finish_staff_page(TEMPLATES_ENGINE& page, const std::string& name) {
    FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_COACHES);
    FILE* file = folder != nullptr ? page.open_target_file(name.c_str(), *folder) : nullptr;
    if (file == nullptr) return;
    // The footer is part of the page text and must be set before the buffer is written.
    set_page_footer(page);
    page.write_buffer_to_target_file(file);
    page.close_target_file(file);
}

std::string coach_rating(int32_t rating) {
    // Without a world the scale is 0, which is passed on as it is.
    const int32_t scale = gs_game_database->world != nullptr ? gs_game_database->world->coach_ratings_scale : 0;
    return UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), scale);
}

}  // namespace

ZIRK_STRING make_coach_report_page(int32_t coach_id) {
    // The name is made before anything is looked up, so callers get it even when no page results:
    // id 12 gives "coach_12.html" whether or not there is such a coach.
    const std::string name = "coach_" + std::to_string(coach_id) + ".html";
    // Ids below 1 are never looked up. The cast relies on the person type passed to get_person, so
    // the two must always match.
    auto* coach = gs_game_database != nullptr && coach_id >= 1
                      ? static_cast<COACH*>(gs_game_database->get_person(coach_id, PERSON_TYPE_COACH))
                      : nullptr;
    // A coach marked as deleted is treated like one who does not exist.
    if (coach != nullptr && coach->deleted == 0) {
        DATABASE& db = *gs_game_database;
        TEAM* team = person_team(*coach);
        LEAGUE* league = person_league(*coach, team);
        // Kept in a local string because start_staff_page gets only a pointer to the text, which
        // must stay valid during that call. The text is made from the occupation, but only for a
        // coach whose position is above 0.
        const std::string position = coach->position > 0 ? get_staff_position_string(coach->occupation).c_str() : "";
        TEMPLATES_ENGINE* page = start_staff_page(*coach, coach_id, "coach_report_page.tpl", "Coach Report for ",
                                                  coach->position > 0 ? position.c_str() : nullptr, team, league);
        if (page != nullptr) {
            // Emptied first so that a coach without a team does not get a logo name left over from
            // earlier work in this shared buffer.
            g_report_text.clear();
            if (team != nullptr) {
                g_report_text = get_logo_file_name(*team, true).c_str();
                page->set_token_number("TEAM_ID", team->team_id);
                page->set_token_text("TEAMNAME", get_name(*team, false).c_str());
                page->set_token_text("TEAM_NAME", get_name(*team, true).c_str());
                page->set_token_text("TEAMNICK", team->nickname.c_str());
                // These tokens describe the team's league, which can differ from the league chosen
                // above, as that one prefers the coach's own.
                if (const LEAGUE* own = db.get_league(team->league_id)) {
                    page->set_token_number("LEAGUE_ID", own->league_id);
                    page->set_token_text("LEAGUENAME", own->abbr.c_str());
                }
            }
            // Runs with or without a team, with an empty name in the latter case. It must come
            // before set_managing_history, which clears the buffer that holds the logo name.
            page->set_numbered_image_tokens(g_report_text.c_str(), "TEAM_LOGO_");
            page->set_token_text("COACHPHOTO", photo_path(*coach).c_str());
            set_personal_tokens(*coach, *page);
            // Pairs each page token with its rating, so that all of them pass through coach_rating
            // and share the coach scale. A new rating needs an entry here and its token in the
            // template.
            const std::pair<const char*, int32_t> ratings[] = {
                {"HandleRookies", coach->handle_rookies},     {"HandleVeterans", coach->handle_veterans},
                {"HandlePlayers", coach->handle_players},     {"TeachHitting", coach->teach_hitting},
                {"TeachPitching", coach->teach_pitching},     {"TeachFielding", coach->teach_fielding},
                {"ScoutMajor", coach->scout_major},           {"ScoutMinor", coach->scout_minor},
                {"ScoutInternational", coach->scout_international}, {"ScoutAmateur", coach->scout_amateur},
                {"HealArms", coach->heal_arms},               {"HealLegs", coach->heal_legs},
                {"HealBack", coach->heal_back},               {"HealOther", coach->heal_other},
                {"FatigueRecovery", coach->heal_rest}};
            for (const auto& [token, value] : ratings) page->set_token_text(token, coach_rating(value).c_str());
            page->set_token_text("BornIn", coach->get_birth_city_name(true).c_str());
            page->set_token_text("Height", UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(coach->height)));
            page->set_token_text("Weight", UTILITY_FUNCTIONS::get_player_weight_string(coach->weight));
            page->set_token_text("NormalOccupation", get_coach_role_string(coach->position, true).c_str());
            page->set_token_text("Salary", db.get_money_string(coach->contract_salary).c_str());
            page->set_token_text("DurationLeft", (std::to_string(coach->contract_years) + " Years").c_str());
            page->set_token_text("ScoutPreference",
                                 get_scouting_focus_string(static_cast<uint8_t>(coach->scout_amateur_preference)).c_str());
            set_managing_history(coach->team_histories(), *page);
            finish_staff_page(*page, name);
        }
    }
    // Runs on every path, also when no page was made, and only after the page has been written,
    // because page and header are still in use until then.
    release_templates_after_page();
    return ZIRK_STRING(name.c_str());
}

ZIRK_STRING make_human_manager_report_page(int32_t manager_id) {
    const std::string name = "human_manager_" + std::to_string(manager_id) + ".html";
    auto* manager = gs_game_database != nullptr && manager_id >= 1
                        ? static_cast<HUMAN_MANAGER*>(gs_game_database->get_person(manager_id, PERSON_TYPE_MANAGER))
                        : nullptr;
    if (manager != nullptr && manager->deleted == 0) {
        TEAM* team = person_team(*manager);
        LEAGUE* league = person_league(*manager, team);
        // The title under a human manager's name is fixed and does not depend on his data. Apart
        // from the header, his page gets just the personal data and the managing history.
        TEMPLATES_ENGINE* page = start_staff_page(*manager, manager_id, "human_manager_report_page.tpl",
                                                  "Manager Report for ", "General Manager", team, league);
        if (page != nullptr) {
            set_personal_tokens(*manager, *page);
            // The seasons go through the same function and row template as a coach's, so a change
            // to either alters both pages.
            set_managing_history(manager->team_histories, *page);
            finish_staff_page(*page, name);
        }
    }
    release_templates_after_page();
    return ZIRK_STRING(name.c_str());
}

void install_player_report_makers() {
    // make_player_report hands its file name back through a parameter, while a report maker must
    // return it; this wrapper joins the two. The name stays empty if the call does not fill it.
    replace_report_maker("make_player_report", [](const REPORT_ARGS& args) {
        ZIRK_STRING name;
        make_player_report(args.id, name);
        return name;
    });
    // The staff makers already return their file name, so only the id has to be taken out of the
    // arguments.
    replace_report_maker("make_coach_report", [](const REPORT_ARGS& args) { return make_coach_report_page(args.id); });
    replace_report_maker("make_human_manager_report",
                         [](const REPORT_ARGS& args) { return make_human_manager_report_page(args.id); });
}
