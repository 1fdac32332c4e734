// The draft order of every round (never beyond round 24), the supplemental round after round 1. Away from
// the first-year player draft's day the order is projected first: worst record first, then traded picks.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/draft/draft_page.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/logo_pictures.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {


// Teams with human_team set stand out in blue, the others are black.
const char* order_style(const TEAM& team) {
    return team.human_team != 0 ? "VERDANA_BLUE_BIG_BUTTON" : "VERDANA_BLACK_BIG_BUTTON";
}

// Fills three neighbouring cells from the given column: number, logo and the linked team name. A
// row of the six-column layout therefore takes one entry at column 0 and a second at column 3.
void order_entry(WM_GRID& grid, int32_t row, int32_t column, const std::string& number, const char* number_style,
                 const TEAM& team, const char* blanks = "  ") {
    put_cell(grid, column, row, draft_label(number_style, number));
    // A copy of the logo, shrunk by the cell to its size.
    put_cell(grid, column + 1, row, make_team_logo_picture(team, 0, 0, 150, 150));
    put_cell(grid, column + 2, row, team_link_button(order_style(team), team, blanks + team_title(team)));
}

}  // namespace

// Dereferences draft, so create_page must have chosen the draft before it calls this.
void DRAFT_PAGE::create_draft_order_tab(LEAGUE& league) { build_draft_order_grid(frame, league, *draft, DRAFT_ORDER_VIEW()); }

// Works on the caller's draft itself, not on a copy: the projection below rewrites its pick order
// each time the grid is built on another day.
void build_draft_order_grid(PANEL_FRAME* frame, LEAGUE& league, DRAFT& shown, const DRAFT_ORDER_VIEW& view) {
    DRAFT* draft = &shown;
    const WORLD& world = *gs_game_database->world;
    // The true also counts a draft that is already over, so the order is left alone for the whole
    // of the draft's day. On other days the order by record comes first, because the traded picks
    // are then applied on top of it.
    if (!world.is_league_event_today(true, league.league_id, EVENT_FIRST_YEAR_DRAFT)) {
        if (league.next_draft_type == DRAFT_FIRST_YEAR_PLAYER) draft->make_draft_order_by_record();
        draft->apply_traded_picks(false);
    }
    const int32_t row_h = profile_row_height();
    const int16_t one[1] = {1};
    WM_GRID* grid = draft_framed_grid(frame, 0, 0, frame->get_centre_width() - 1, frame->get_centre_height() - 1, row_h, 1,
                                    one, get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    int32_t row = 0;
    put_cell(*grid, 0, row++, draft_label("GRID_TITLE_LEFT", "Current Draft Order..."));
    // Each row holds two entries of number, logo and name. The number and logo columns get the
    // negated entry row height: with row_h 20 they are -40, beside rows 40 high.
    const auto h2 = static_cast<int16_t>(-2 * row_h);
    const int16_t six[6] = {h2, h2, 1, h2, h2, 1};
    // Switches the grid to one wide column for the title and then to the six-column layout, so it
    // has to run before the entries of its round are written.
    const auto title_row = [&](const std::string& text) {
        grid->set_row_layout(1, one);
        grid->set_row_height(row_h);
        put_cell(*grid, 0, row++, draft_label("GRID_TITLE_LEFT", text));
        grid->set_row_layout(6, six);
        grid->set_row_height(2 * row_h);
    };
    const int32_t last_round = std::min<int32_t>(draft->rounds, view.last_round);
    for (int32_t round = 1; round <= last_round; ++round) {
        title_row("Draft Order in Round " + std::to_string(round));
        // Counts the picks this round really has; the number of rows, the mirroring and the end
        // check in team_at all rest on it.
        int32_t m = 0;
        for (int32_t i = 0; i < draft->pick_order.get_count(); ++i)
            if (const DRAFT_PICK* pick = draft->get_pick(i); pick != nullptr && pick->round == round) ++m;
        // Rounded up, so the left half takes the odd one: 31 picks give 16 rows, with 1 to 16 on
        // the left and 17 to 31 on the right.
        const int32_t rows = (m + 1) / 2;
        // A serpentine draft runs backwards in even rounds: with 30 picks in round 2, position 1
        // shows pick 30 and position 30 shows pick 1.
        const bool reversed = draft->draft_mode == DRAFT_SERPENTINE && round % 2 == 0;
        const auto team_at = [&](int32_t position) -> const TEAM* {
            // Reached with an odd count: with 31 picks the last row asks for position 32 on the
            // right, and that cell stays empty.
            if (position > m) return nullptr;
            const DRAFT_PICK* pick = draft->find_pick(reversed ? m - position + 1 : position, round);
            return pick != nullptr ? gs_game_database->get_team(pick->team_id) : nullptr;
        };
        for (int32_t r = 0; r < rows; ++r) {
            const TEAM* left = team_at(r + 1);
            // The row counter does not move on here, so a skipped line leaves no gap in the grid.
            if (left == nullptr) continue;
            order_entry(*grid, row, 0, " " + std::to_string(r + 1) + ")", "VERDANA_BLACK_BIG_BUTTON", *left);
            if (const TEAM* right = team_at(rows + r + 1))
                order_entry(*grid, row, 3, std::to_string(rows + r + 1), "VERDANA_BLACK_BIG_BUTTON", *right);
            ++row;
        }
        if (round != 1 || draft->supplemental_picks.get_count() == 0) continue;
        // With this option set, a draft of a single round does not show its supplemental round.
        if (view.supplemental_needs_rounds && draft->rounds <= 1) continue;
        title_row("Draft Order in Supplemental Round 1");
        const int32_t n = draft->supplemental_picks.get_count();
        const int32_t k = (n + 1) / 2;
        // Entries count from 1 while the stored picks count from 0. They are shown in stored
        // order, without the serpentine reversal.
        const auto supplemental_team = [&](int32_t entry) -> const TEAM* {
            const DRAFT_SUPPLEMENTAL_PICK* pick = entry <= n ? draft->get_supplemental_pick(entry - 1) : nullptr;
            return pick != nullptr ? gs_game_database->get_team(pick->team_id) : nullptr;
        };
        for (int32_t r = 0; r < k; ++r) {
            const TEAM* left = supplemental_team(r + 1);
            if (left == nullptr) continue;
            const std::string lead = view.supplemental_blanks ? " " : "";
            const char* blanks = view.supplemental_blanks ? "  " : "";
            order_entry(*grid, row, 0, lead + std::to_string(r + 1) + ") ", "PANEL_PROFILE_LABEL", *left, blanks);
            if (const TEAM* right = supplemental_team(k + r + 1))
                order_entry(*grid, row, 3, lead + std::to_string(k + r + 1) + ") ", "PANEL_PROFILE_LABEL", *right,
                            blanks);
            ++row;
        }
    }
}
