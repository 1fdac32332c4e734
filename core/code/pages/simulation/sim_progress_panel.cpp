// The simulation page's progress panel: the current league's playoff bracket, the leaders of each
// sub-league, the latest news and the standings, rebuilt after every closed day.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "mytools/date_texts.h"
#include "mytools/number_texts.h"
#include "pages/simulation/sim_page.h"
#include "pages/standings/standings_tables.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "zirk/ptrarray.h"

namespace {

// Every standings grid starts with these weights, and they are set again after each spacer row, so
// the rows below a spacer line up with the rows above it.
const int16_t PANEL_STANDINGS_WEIGHTS[7] = {-20, -20, 13, 2, 2, 3, 3};

void put_cell(WM_GRID& grid, int32_t column, int32_t row, const char* style, const std::string& text) {
    auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
    // A cell the grid refuses stays with this function, which must delete the label; an accepted
    // label is left to the grid.
    if (grid.set_cell(column, row, label) == nullptr) delete label;
}

// Copies the non-null team pointers out and empties the list, because the caller reuses one list
// for every division. The teams themselves are only pointed to.
std::vector<TEAM*> take_sorted(PTRARRAY& list, bool spring) {
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (auto* team = list.get_as<TEAM>(i)) teams.push_back(team);
    list.remove_all();
    if (spring) {
        // Equal spring_gb falls back to the lower team_id, so the order stays the same between
        // rebuilds: teams 7 and 3, both at 1.5, come out as 3, 7.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
            if (a->spring_gb != b->spring_gb) return a->spring_gb < b->spring_gb;
            return a->team_id < b->team_id;
        });
    } else {
        std::stable_sort(teams.begin(), teams.end(),
                         [](const TEAM* a, const TEAM* b) { return compare_teams_by_games_behind(a, b, 1) < 0; });
    }
    return teams;
}

// In spring the record comes from the split record and spring_gb; otherwise the team's own w, l,
// pct and gb are shown. The flag must match the one given to take_sorted, or the order and the
// figures shown would disagree.
void add_team_row(WM_GRID& grid, int32_t row, int32_t place, TEAM& team, bool spring) {
    if (spring) {
        WON_LOST_RECORD record;
        team.get_split_record(record, 2, WON_LOST_ALL, 0);
        add_standings_row(grid, row, place, team, true, record.w, record.l, record.pct, standings_gb_text(team.spring_gb),
                          false);
    } else {
        add_standings_row(grid, row, place, team, true, team.w, team.l, team.pct, standings_gb_text(team.gb), false);
    }
}

}  // namespace

// Called by create_page once the frame exists, then by monitor after each closed day. The holder
// is kept between calls and only its children are replaced; create_page clears the pointer first,
// so that a new frame gets a new holder.
void SIM_PAGE::build_progress_panel() {
    if (frame == nullptr) return;
    ++panel_builds;
    const int32_t width = frame->get_centre_width();
    const int32_t height = frame->get_centre_height();
    if (panel_holder != nullptr) {
        // The children are read afresh on each pass and taken from the back, so no iterator
        // outlives a removal.
        while (!panel_holder->get_children().empty())
            panel_holder->remove_child(panel_holder->get_children().back(), true, true);
    } else {
        panel_holder = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, std::max(width - 1, 1), std::max(height - 1, 1), "");
        frame->add_child(panel_holder, true);
    }
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    // The old content is already gone here, so an unknown league leaves an empty panel.
    if (league == nullptr) return;
    WM_SCRIPT& holder = *panel_holder;
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const WM_STYLE_SET& lines = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t pitch = standings_row_pitch(lines);
    const int32_t state = league->league_state;

    int32_t top = 0;
    const bool bracket = state == 3 || state == 4;
    // The bracket is given half the height at most, and the leaders and standings start one gap
    // below the value it returns. Without a bracket they start at 0.
    if (bracket) top = add_playoff_bracket(holder, *league, width, height / 2, gap) + gap;

    const int32_t sub_leagues = league->sub_leagues.get_count();
    if (state > 1)
        for (int32_t i = 0; i < sub_leagues; ++i)
            add_leader_column(holder, *league, i, i == 0 ? 0 : width - 150, top, height - 1, false);

    // Latest news at the bottom.
    int32_t news_height = 80;
    // With no bracket, a height of 900 gives 300 for news. A height of exactly 600 fails this test
    // and gets 160 if the team count is under 12, else 80.
    if (!bracket && height > 600) {
        news_height = height / 3;
    } else if (!bracket && sub_leagues > 0 && league->get_team_count(0) < 12) {
        news_height = 160;
    }
    const int32_t news_top = height - 1 - news_height;
    const int16_t news_weights[2] = {10, 2};
    WM_GRID* news = add_framed_grid(&holder, 154, news_top, std::max(width - 158, 160), height - 1, pitch, 2,
                                    news_weights, lines, get_style_set("TABLE_SCROLLBAR"));
    put_cell(*news, 0, 0, "GRID_TITLE_LEFT", "Latest News");
    put_cell(*news, 1, 0, "GRID_TITLE_LEFT", "Date");
    PTRARRAY messages;
    gs_game_database->list_league_messages(10, messages, league->league_id);
    // One row goes to the titles: a news height of 80 with a pitch of 20 leaves 3 messages. The
    // inner limit prevents a division by zero, the outer one a negative count.
    const int32_t fit = std::max(news_height / std::max(pitch, 1) - 1, 0);
    for (int32_t i = 0; i < messages.get_count() && i < fit; ++i) {
        const auto* message = messages.get_as<MAIL_MESSAGE>(i);
        // The row follows the list index, so a null entry leaves its row blank.
        if (message == nullptr) continue;
        put_cell(*news, 0, i + 1, "GRID_ENTRY_LEFT", message->subject.c_str());
        put_cell(*news, 1, i + 1, "GRID_ENTRY_LEFT", date_to_string(message->date, 2).c_str());
    }
    messages.remove_all();
    holder.add_child(news, true);

    // Standings.
    const bool spring = state == 1;
    // These updates must come before the rows are built, since the sorting and the cells read the
    // teams' stored figures.
    if (spring) {
        league->update_spring_training_standings();
    } else if (state > 1) {
        league->update_clinch_marks();
    }
    const bool wild_cards = league->league_playoffs.num_wild_cards > 0 && league->playoffs_disabled == 0 && state > 1;
    // Wild cards win over halves: a split season that also has wild cards shows only the wild card
    // table.
    const bool halves = !wild_cards && league->league_playoffs.split_season != 0 && state > 1;
    // With width 1000 and gap 4 this is 344: the first table spans 154 to 498 and the second 502
    // to 846, clear of the leader column at 850.
    const int32_t table_w = width / 2 - gap / 2 - 154;
    PTRARRAY list;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (sub == nullptr) continue;
        const int32_t x = s == 0 ? 154 : width / 2 + gap / 2;
        WM_GRID* grid = add_framed_grid(&holder, x, top, x + std::max(table_w, 40), std::max(news_top - 4, top + 20),
                                        pitch, 7, PANEL_STANDINGS_WEIGHTS, lines, get_style_set("TABLE_SCROLLBAR"));
        // Counts through headers, teams and spacers alike for the whole grid, while place starts
        // again at 1 in each division.
        int32_t row = 0;
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            add_standings_header(*grid, row++, division_title(*league, s, d).c_str(), get_style_set("GRID_TITLE_LEFT"));
            league->get_division_teams(list, s, d);
            int32_t place = 1;
            for (TEAM* team : take_sorted(list, spring)) add_team_row(*grid, row++, place++, *team, spring);
        }
        if (wild_cards) {
            // Runs after the division rows have taken their games-behind text, because the race
            // below sorts and prints gb as it stands after this call.
            league->update_wild_card_standings();
            league->get_sub_league_teams(list, s);
            std::vector<TEAM*> race;
            for (int32_t i = 0; i < list.get_count(); ++i) {
                auto* team = list.get_as<TEAM>(i);
                if (team != nullptr && team->pos != 0) race.push_back(team);
            }
            list.remove_all();
            std::stable_sort(race.begin(), race.end(),
                             [](const TEAM* a, const TEAM* b) { return compare_teams_by_games_behind(a, b, 1) < 0; });
            // The spacer is a single cell 4 high. Layout and height must both be put back before
            // the next header, or the rows after it would take the spacer's shape.
            grid->set_row_layout(1, nullptr);
            grid->set_row_height(4);
            put_cell(*grid, 0, row++, "BLANK", "");
            grid->set_row_layout(7, PANEL_STANDINGS_WEIGHTS);
            grid->set_row_height(pitch);
            const std::string title = std::string(sub->abbr.c_str()) + " " + " Wild Card";
            add_standings_header(*grid, row++, title.c_str(), get_style_set("GRID_TITLE"));
            // Shows three teams at most, whatever the league's number of wild cards.
            for (size_t k = 0; k < race.size() && k < 3; ++k)
                add_standings_row(*grid, row++, static_cast<int32_t>(k) + 1, *race[k], true, race[k]->w, race[k]->l,
                                  race[k]->pct, standings_gb_text(race[k]->gb), false);
        } else if (halves) {
            for (int32_t half = 0; half < 2; ++half) {
                grid->set_row_layout(1, nullptr);
                grid->set_row_height(4);
                put_cell(*grid, 0, row++, "BLANK", "");
                grid->set_row_layout(7, PANEL_STANDINGS_WEIGHTS);
                grid->set_row_height(pitch);
                const std::string title = std::string(sub->abbr.c_str()) + " " + " " +
                                          get_ordinal_string(half + 1).c_str() + " Half Leaders";
                add_standings_header(*grid, row++, title.c_str(), get_style_set("GRID_TITLE"));
                int32_t place = 1;
                // Each division gives at most its one best team, so the places here follow
                // division order, not a ranking of the leaders.
                for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
                    league->get_division_teams(list, s, d);
                    TEAM* best = nullptr;
                    int32_t best_w = 0, best_l = 0;
                    for (int32_t i = 0; i < list.get_count(); ++i) {
                        auto* team = list.get_as<TEAM>(i);
                        int32_t wins = 0, losses = 0;
                        // The divisions below rely on wins + losses being above 0 whenever
                        // half_season_record returns true.
                        if (team == nullptr || !half_season_record(*league, *team, half, wins, losses)) continue;
                        // The key is the winning share in rounded thousandths, written over the
                        // team's sort_key: 45-30 gives 600. Records of 2-1 and 50-25 both give 667
                        // and count as equal.
                        team->sort_key = std::lround(wins * 1000.0 / (wins + losses));
                        // The first of equal keys in the division's order leads.
                        if (best == nullptr || compare_teams_by_sort_key(team, best, 0) < 0) {
                            best = team;
                            best_w = wins;
                            best_l = losses;
                        }
                    }
                    list.remove_all();
                    if (best != nullptr)
                        add_standings_row(*grid, row++, place++, *best, false, best_w, best_l,
                                          static_cast<double>(best_w) / (best_w + best_l), "", false);
                }
            }
        }
        // Recomputes the regular standings after the wild card update, before the next
        // sub-league's division rows are read.
        league->update_standings();
        holder.add_child(grid, true);
    }
}
