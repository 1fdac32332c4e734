// The personnel page "team_<id>_personnel.html": the team's human managers, then its coaches and scouts by
// profession and name, with age, experience, salary and contract years left.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"
#include "zirk/zirk_string.h"

namespace {

// Occupations 6 to 11 follow the world's scouting switch; every other occupation follows the
// coaching switch.
bool is_scouting_job(int32_t occupation) { return occupation >= 6 && occupation <= 11; }

// Profession, then last and first name without regard to case or accents, then the higher id first.
bool personnel_order(const COACH* a, const COACH* b) {
    // Each key decides only when the ones before it are equal. With the same position and the same
    // names, id 12 comes before id 7, so the order does not depend on how the coaches are stored.
    if (a->position != b->position) return a->position < b->position;
    const int32_t last = compare_text_folded(a->get_last_name().c_str(), b->get_last_name().c_str(), true);
    if (last != 0) return last < 0;
    const int32_t first = compare_text_folded(a->get_first_name().c_str(), b->get_first_name().c_str(), true);
    if (first != 0) return first < 0;
    return a->id > b->id;
}

// Only the low 16 bits are shown, read as a signed number: 34 gives "34", but 40000 would give
// "-25536".
std::string short_number(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%hd", static_cast<int16_t>(value));
    return text;
}

// Only the low 8 bits are shown, read as unsigned: 12 gives "12", 260 would give "4" and -1 would
// give "255".
std::string byte_number(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%hu", static_cast<unsigned short>(static_cast<uint8_t>(value)));
    return text;
}

}  // namespace

int32_t personnel_age(const CALENDAR_DATE& birth, const CALENDAR_DATE& today) {
    if (birth.day == 0 || birth.month == 0 || birth.year == 0 || !today.is_set()) return 0;
    int32_t years = today.year - birth.year;
    // The year difference counts a birthday that may still lie ahead. Born 20 June 1990, a person
    // is 30 - 1 = 29 on 19 June 2020 and 30 a day later.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --years;
    return years < 0 ? 0 : years;
}

ZIRK_STRING write_team_personnel_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%d_personnel.html", team_id);
    TEAM* team = nullptr;
    // The id is checked against 1 to the number of teams before the lookup, and a missing database
    // leaves the team null as well.
    if (gs_game_database != nullptr && team_id >= 1 && team_id <= gs_game_database->teams.get_count())
        team = gs_game_database->get_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team roster page");
        return file_name;
    }
    DATABASE& db = *gs_game_database;
    g_report_text.clear();
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_personnel_page.tpl");
    FILE* file = open_team_page_file(page, file_name);
    // The failed opening has already released the templates, so nothing is left to undo; the name
    // is still returned.
    if (file == nullptr) return file_name;
    TEMPLATES_ENGINE* coach_line = TEMPLATES_ENGINE::get_template("team_personnel_line.tpl");
    TEMPLATES_ENGINE* manager_line = TEMPLATES_ENGINE::get_template("team_personnel_line_hm.tpl");
    page->set_token_value("TITLE", "Team Personnel");
    fill_team_page_top(page, *team, "Team Personnel");
    const CALENDAR_DATE today = report_world_date();
    // The rows of both loops are appended to this shared text, so anything still in it would end
    // up in front of them in CONTENT.
    g_report_text.clear();

    // One flag runs through both loops, so the shading keeps alternating where the managers end
    // and the coaches begin: after three managers the first coach is unshaded.
    bool shaded = true;
    for (int32_t i = 0; i < db.human_managers.get_count(); ++i) {
        const HUMAN_MANAGER* manager = db.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr || manager->deleted != 0 || manager->team_id != team_id) continue;
        // The same template object serves every row. CLASS is set on shaded rows only, so without
        // the clearing a shaded row's value would carry over to the next one.
        manager_line->clear_token_values();
        manager_line->set_token_number("HM_ID", manager->id);
        manager_line->set_token_text("HM_Name", manager->get_full_name(false).c_str());
        // Every human manager is shown with the text of staff position 1, whereas a coach's text
        // follows his own occupation.
        manager_line->set_token_value("Occupation", get_staff_position_string(1).c_str());
        manager_line->set_token_value(
            "Age", short_number(CALENDAR_DATE::get_years_between(manager->date_of_birth, today)).c_str());
        manager_line->set_token_value("Exp", byte_number(manager->experience).c_str());
        // A human manager has no contract of his own in the world's records.
        manager_line->set_token_value("Salary", "-");
        manager_line->set_token_value("YearsLeft", "-");
        if (shaded) manager_line->set_token_value("CLASS", "g");
        shaded = !shaded;
        g_report_text += manager_line->get_work_buffer();
    }

    const WORLD* world = db.world;
    // Without a world both switches are off, and the page then lists human managers only.
    const bool scouting = world != nullptr && world->scouting_system_enabled != 0;
    const bool coaching = world != nullptr && world->coaching_system_enabled != 0;
    std::vector<COACH*> coaches;
    for (int32_t i = 0; i < db.coaches.get_count(); ++i) {
        COACH* coach = db.coaches.get_as<COACH>(i);
        if (coach == nullptr || coach->deleted != 0 || coach->team_id != team_id) continue;
        // The occupation picks which switch counts: a coach with occupation 7 is left out when
        // scouting is off, even if coaching is on, and one with occupation 2 the other way round.
        if (is_scouting_job(coach->occupation) ? !scouting : !coaching) continue;
        coaches.push_back(coach);
    }
    // Pointers are sorted, so the database keeps its own order of coaches.
    std::stable_sort(coaches.begin(), coaches.end(), personnel_order);
    for (const COACH* coach : coaches) {
        coach_line->clear_token_values();
        coach_line->set_token_number("Coach_ID", coach->id);
        coach_line->set_token_text("Coach_Name", coach->get_full_name(false).c_str());
        coach_line->set_token_value("Occupation", get_staff_position_string(coach->occupation).c_str());
        coach_line->set_token_value("Age", short_number(personnel_age(coach->date_of_birth, today)).c_str());
        coach_line->set_token_value("Exp", byte_number(coach->experience).c_str());
        coach_line->set_token_text("Salary", db.get_money_string(coach->contract_salary).c_str());
        coach_line->set_token_value("YearsLeft", byte_number(coach->contract_years).c_str());
        if (shaded) coach_line->set_token_value("CLASS", "g");
        shaded = !shaded;
        g_report_text += coach_line->get_work_buffer();
    }
    // CONTENT can be set only now, when both loops have added their rows. The templates are
    // released last because the page is still needed for writing and closing the file.
    page->set_token_value("CONTENT", g_report_text.c_str());
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
