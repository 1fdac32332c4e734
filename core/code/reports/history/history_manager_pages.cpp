// The league's managers: the index of everybody who managed one of its teams with his record in it, and
// the leaders in wins, winning percentage, losses and games above .500.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// A manager of the league: a human manager or a computer coach, with his seasons in the league.
struct MANAGER {
    // The person and the season records are plain pointers that MANAGER doesn't free, so a list of
    // managers must not outlive the objects it points to.
    PERSON* person = nullptr;
    bool human = false;
    std::vector<const TEAM_HISTORY*> seasons;  // his records of the league, in his list's order
    // Sums over the seasons kept above, so games managed in other leagues don't count.
    int32_t g = 0, w = 0, l = 0;
    // Based on wins and losses, not on g: 90-72 gives 90 / 162, about 0.556. Without a decision it
    // is 0, which avoids dividing by zero.
    double pct() const { return w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0; }
};

// Makes a sort key in which case and accents don't matter, so that accented names sort among the
// plain ones. It is used for comparing; the pages show the name as stored.
std::string folded(const char* text) {
    std::string out;
    // A null pointer is accepted and gives an empty key.
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        // The cast to unsigned matters twice: where char is signed, an accented letter would be
        // negative and miss the test below, and std::tolower requires a value in the unsigned
        // range.
        unsigned char c = static_cast<unsigned char>(*p);
        // Accented Latin letters of the internal code page read as their plain letters.
        static const char* const plain = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
        // Codes 0xC0 to 0xFF give indexes 0 to 63, so the table must keep exactly 64 characters.
        // 0xC9, for example, picks plain[9], an E, which is then lowered to e.
        if (c >= 0xC0) c = static_cast<unsigned char>(plain[c - 0xC0]);
        out.push_back(static_cast<char>(std::tolower(c)));
    }
    return out;
}

// Collects everybody with at least one record in this league and sorts them by name. Deleted
// persons are included; both pages leave them out themselves.
std::vector<MANAGER> league_managers(const LEAGUE& league) {
    std::vector<MANAGER> managers;
    // Adds up one person's records for the league, and is shared by human managers and coaches,
    // whose histories have the same form.
    auto consider = [&](PERSON* person, const PTRARRAY& histories, bool human) {
        MANAGER m;
        m.person = person;
        m.human = human;
        for (int32_t i = 0; i < histories.get_count(); ++i) {
            const auto* record = histories.get_as<TEAM_HISTORY>(i);
            if (record == nullptr || record->league_id != league.league_id) continue;
            m.seasons.push_back(record);
            m.g += record->g;
            m.w += record->w;
            m.l += record->l;
        }
        // Somebody who worked in other leagues alone ends up without seasons and is dropped. The
        // index page relies on this when it reads the first and last season.
        if (!m.seasons.empty()) managers.push_back(m);
    };
    PTRARRAY& humans = gs_game_database->human_managers;
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (auto* manager = humans.get_as<HUMAN_MANAGER>(i)) consider(manager, manager->team_histories, true);
    const WORLD* world = gs_game_database->world;
    // With the coaching system off, or without a world, the list holds human managers alone.
    if (world != nullptr && world->coaching_system_enabled != 0) {
        PTRARRAY& coaches = gs_game_database->coaches;
        for (int32_t i = 0; i < coaches.get_count(); ++i)
            if (auto* coach = coaches.get_as<COACH>(i)) consider(coach, coach->team_histories(), false);
    }
    // Last name decides, then first name, then id. A human manager and a coach equal in all three
    // keep the order they were added in, the human first, because the sort is stable.
    std::stable_sort(managers.begin(), managers.end(), [](const MANAGER& a, const MANAGER& b) {
        const std::string la = folded(a.person->get_last_name().c_str()), lb = folded(b.person->get_last_name().c_str());
        if (la != lb) return la < lb;
        const std::string fa = folded(a.person->get_first_name().c_str()), fb = folded(b.person->get_first_name().c_str());
        if (fa != fb) return fa < fb;
        return a.person->id < b.person->id;
    });
    return managers;
}

// Distinct seasons of a human manager's records, counted from the last back.
int32_t human_seasons(const MANAGER& m) {
    int32_t count = 0;
    int32_t last = -1;
    // Each year is compared with its neighbour alone, so records of one year must stand next to
    // each other: 2001, 2001, 2002 counts 2, but 2001, 2002, 2001 would count 3.
    for (auto it = m.seasons.rbegin(); it != m.seasons.rend(); ++it) {
        if ((*it)->year != last) ++count;
        last = (*it)->year;
    }
    return count;
}

}  // namespace

// Writes one row per manager in name order. Both checks come first, so a failed call leaves the
// file and the shared text untouched.
bool make_history_managers_index_page(FILE* file, int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr) return false;
    g_report_text.clear();
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_all_managers_table_start.tpl");
    start->set_token_number("LEAGUE_ID", league->league_id);
    append_template(start, file);
    append_template(TEMPLATES_ENGINE::get_template("history_all_managers_headline.tpl"), file);
    TEMPLATES_ENGINE* human_line = TEMPLATES_ENGINE::get_template("history_all_managers_line.tpl");
    TEMPLATES_ENGINE* coach_line = TEMPLATES_ENGINE::get_template("history_all_managers_coach_line.tpl");
    HISTORY_ROW_SHADE shade;
    for (const MANAGER& m : league_managers(*league)) {
        if (m.person->deleted != 0) continue;
        TEMPLATES_ENGINE* line = m.human ? human_line : coach_line;
        line->clear_token_values();
        line->set_token_number("Manager_ID", m.person->id);
        line->set_token_text("Manager_Name", m.person->get_full_name(false).c_str());
        // Several records in one year count once for a human manager, whereas for a coach each
        // record counts.
        line->set_token_number("Years", m.human ? human_seasons(m) : static_cast<int32_t>(m.seasons.size()));
        // The span is taken from the first and last record as listed, so it depends on the history
        // list being in order of years.
        line->set_token_value("FromTo", (std::to_string(m.seasons.front()->year) + "-" + std::to_string(m.seasons.back()->year)).c_str());
        line->set_token_number("G", m.g);
        line->set_token_number("W", m.w);
        line->set_token_number("L", m.l);
        line->set_token_value("WPct", history_rate_text(m.pct()).c_str());
        // best starts above any usual finish and worst below any, so the first season replaces
        // both. Finishes of 3, 1 and 5 give best 1 and worst 5.
        int32_t best = 100, worst = 0, playoffs = 0, championships = 0;
        for (const TEAM_HISTORY* season : m.seasons) {
            best = std::min<int32_t>(best, season->pos);
            worst = std::max<int32_t>(worst, season->pos);
            playoffs += season->made_playoffs != 0 ? 1 : 0;
            championships += season->won_playoffs != 0 ? 1 : 0;
        }
        line->set_token_text("BestFinish", get_ordinal_string(best).c_str());
        line->set_token_text("WorstFinish", get_ordinal_string(worst).c_str());
        line->set_token_number("PlayoffApp", playoffs);
        line->set_token_number("Championships", championships);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_all_managers_table_end.tpl"), file);
    return true;
}

// Writes four boxes of leaders. Each box is first built as text in g_report_text and then placed
// as one value in a cell, which is what goes to the file.
bool make_history_managers_leaders_page(FILE* file, int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr) return false;
    g_report_text.clear();
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_table_start.tpl");
    start->set_token_number("LEAGUE_ID", league->league_id);
    append_template(start, file);
    TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_table_cell.tpl");
    TEMPLATES_ENGINE* box_start = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_box_start.tpl");
    TEMPLATES_ENGINE* box_end = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_box_end.tpl");
    TEMPLATES_ENGINE* coach_line = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_line_coach.tpl");
    TEMPLATES_ENGINE* human_line = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_line_manager.tpl");
    std::vector<MANAGER> managers = league_managers(*league);
    HISTORY_ROW_SHADE shade;
    // The order of the titles has to match the case numbers in the two switches below.
    const char* titles[4] = {"Wins", "Win%", "Losses", "W > .500"};
    for (int32_t box = 0; box < 4; ++box) {
        box_start->clear_token_values();
        box_start->set_token_text("Title", titles[box]);
        // Assigned, not appended, so that the lines of the previous box are dropped.
        g_report_text = box_start->get_work_buffer();
        // Gives the number a box is sorted by. Winning percentage is compared unrounded, so
        // managers who show the same text can still be ranked apart.
        auto value = [box](const MANAGER& m) -> double {
            switch (box) {
                case 0: return m.w;
                case 1: return m.pct();
                case 2: return m.l;
                default: return m.w - m.l;
            }
        };
        // The same vector is sorted again for each box, and the stable sort keeps the earlier
        // order among equals: ties in wins stay in name order, and ties in winning percentage
        // follow the order of wins. Reordering the boxes would change how ties fall.
        std::stable_sort(managers.begin(), managers.end(),
                         [&](const MANAGER& a, const MANAGER& b) { return value(a) > value(b); });
        // The limit applies to places in the sorted list, and a deleted manager takes one up, so a
        // box can hold fewer than 50 lines.
        for (size_t i = 0; i < managers.size() && i < 50; ++i) {
            const MANAGER& m = managers[i];
            if (m.person->deleted != 0) continue;
            const std::string pct = history_rate_text(m.pct());
            const std::string record = std::to_string(m.w) + "-" + std::to_string(m.l);
            std::string text;
            // Each box shows its own figure first and a supporting one in brackets. For 90-72 the
            // last box reads 18 (90-72).
            switch (box) {
                case 0: text = std::to_string(m.w) + " (" + pct + ")"; break;
                case 1: text = pct + " (" + record + ")"; break;
                case 2: text = std::to_string(m.l) + " (" + pct + ")"; break;
                default: text = std::to_string(m.w - m.l) + " (" + record + ")"; break;
            }
            TEMPLATES_ENGINE* line = m.human ? human_line : coach_line;
            line->clear_token_values();
            // The two line templates use different token names, so the names must be switched
            // together with the template chosen above.
            line->set_token_number(m.human ? "Manager_ID" : "Coach_ID", m.person->id);
            line->set_token_text(m.human ? "Manager_Name" : "Coach_Name", m.person->get_short_name(true).c_str());
            line->set_token_text("VALUE", text.c_str());
            line->set_token_value("CLASS", shade.next());
            g_report_text += line->get_work_buffer();
        }
        box_end->clear_token_values();
        g_report_text += box_end->get_work_buffer();
        cell->clear_token_values();
        // The box has to be complete by now, its end part included, because the cell takes the
        // text as it stands.
        cell->set_token_value("BOX", g_report_text.c_str());
        append_template(cell, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_all_managers_leaders_table_end.tpl");
    end->clear_token_values();
    append_template(end, file);
    return true;
}
