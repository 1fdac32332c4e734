// The Contract & Status tab: beside the header, the contract and its extension side by side, and under
// them every roster, service, waiver, option, arbitration and free-agency status of the player.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/number_texts.h"
#include "pages/contract/player_contract_page.h"
#include "pages/player/player_header.h"
#include "pages/player/player_page.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Builds the contract tab from the shown player's records: three grids are filled from row 0 down
// by a small row writer that counts its own rows. The layout comes first, then the league whose
// rules apply is found, and that league's switches decide which status rows appear. Without a
// league, or with one that has no financial rules, the last grid ends early. One flag separates
// the player page's view from the game screen's, which differ in league choice, in wording and in
// some rows.
const int16_t pair_weights[] = {1, 1};
const int16_t one_weight[] = {1};

// The rows of one of the tab's grids, written from row 0 down.
class STATUS_GRID {
public:
    // The grid may be null when no frame grid could be made. Rows are then dropped, so callers
    // write without testing; grid() is there for code that needs the grid itself.
    explicit STATUS_GRID(WM_GRID* grid) : grid_(grid) {}
    // Sets the column layout for each row before filling it, so one-cell titles and two-cell rows
    // can share a grid. The weights array must hold at least as many entries as there are cells.
    // Each cell pairs a style name with its text.
    void put(const std::vector<std::pair<const char*, std::string>>& cells, const int16_t* weights) {
        if (grid_ == nullptr) return;
        grid_->set_row_layout(static_cast<int32_t>(cells.size()), weights);
        for (size_t c = 0; c < cells.size(); ++c) {
            auto* label = new WM_SCRIPT(get_style_set(cells[c].first), 0, 0, 10, 10, cells[c].second.c_str());
            // A label that the grid takes is left to the grid; one that it refuses (null returned)
            // has no other holder and is deleted here.
            if (grid_->set_cell(static_cast<int32_t>(c), row_, label) == nullptr) delete label;
        }
        ++row_;
    }
    void title(const std::string& text) { put({{"GRID_TITLE_LEFT", text}}, one_weight); }
    void single(const std::string& text) { put({{"GRID_ENTRY", text}}, one_weight); }
    void row(const std::string& label, const std::string& value, const int16_t* weights = pair_weights) {
        put({{"PANEL_PROFILE_LABEL", label}, {"GRID_ENTRY_RIGHT", value}}, weights);
    }
    WM_GRID* grid() const { return grid_; }
    // Returned by reference so that a builder writing straight into the grid can go on from the
    // current row and move the count along with it.
    int32_t& next_row() { return row_; }

private:
    WM_GRID* grid_;
    int32_t row_ = 0;
};

std::string money(int32_t amount) { return gs_game_database->get_money_string(amount).c_str(); }

std::string years_text(int32_t years) { return std::to_string(years) + (years == 1 ? " Year" : " Years"); }

}  // namespace

// Tries the current league, then the last league, then the draft league, and returns null when
// none is found. The first two give way to their parent league; the draft league is taken as it
// stands.
LEAGUE* player_rules_league(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    auto governing = [&](int32_t id) -> LEAGUE* {
        LEAGUE* league = id > 0 ? db->get_league(id) : nullptr;
        // Climbs one level and no further. A parent id that finds no league leaves the league
        // itself as the answer instead of null.
        if (league != nullptr && league->parent_league_id > 0) {
            if (LEAGUE* parent = db->get_league(league->parent_league_id)) return parent;
        }
        return league;
    };
    if (LEAGUE* league = governing(player.league_id)) return league;
    if (LEAGUE* league = governing(player.last_league_id)) return league;
    return player.draft_league_id > 0 ? db->get_league(player.draft_league_id) : nullptr;
}

// The order of the tests matters, as each relies on the earlier ones having failed. With 3
// arbitration years and 6 free-agency years, service of 0 or 1 is not yet eligible, 2 is possibly
// eligible, 3 and 4 are eligible, 5 may become a free agent and 6 is past arbitration. A super-two
// player with 2 years skips the second answer and gets the third.
std::string arbitration_status_text(int32_t service, int32_t arbitration_years, int32_t free_agency_years, bool super_two) {
    if (service < arbitration_years - 1) return "Not yet eligible";
    if (service == arbitration_years - 1 && !super_two) return "Not yet, but possibly eligible after this season";
    if (service < free_agency_years - 1 || super_two) return "Arbitration eligible in offseason";
    if (service == free_agency_years - 1) return "Eligible, but possibly free agent after season!";
    return "Not eligible, free agent after contract expires!";
}

void PLAYER_TAB_BUILDER::create_contract_status_tab() {
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    DATABASE* db = gs_game_database;
    create_player_header_panel();
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const WM_STYLE_SET& lines_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const WM_STYLE_SET& scrollbar = get_style_set("TABLE_SCROLLBAR");
    const int32_t r = profile_row_height(lines_style);
    const int32_t holder_width = frame->get_centre_width();
    const int32_t holder_height = frame->get_centre_height();
    // With a holder 1000 wide, a header of 300 and spacing of 10, x0 is 310 and w is (1000 - 300)
    // / 2 - 10 = 340. The contract grid then spans 310 to 650 and the extension grid runs from 660
    // to 999.
    const int32_t x0 = header_width + centre.x_spacing;
    const int32_t w = (holder_width - header_width) / 2 - centre.x_spacing;
    // Overwrites the member with the column width, so x0 and w have to be worked out from the old
    // header width before this line.
    header_width = w;
    const int32_t band = header_rows * r;
    auto grid_at = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, const WM_STYLE_SET& style) {
        // The lower limits of 10 pixels and one row keep a very small window from giving an empty
        // or reversed rectangle.
        WM_GRID* grid = add_framed_grid_with_rows(frame, x1, y1, std::max(x2, x1 + 10), std::max(y2, y1 + 10), 2,
                                                  pair_weights, std::max(1, (y2 - y1) / r), style, scrollbar);
        if (grid != nullptr) frame->add_child(grid, true);
        return grid;
    };

    // Contract.
    const PLAYER_CONTRACT& contract = player->contract;
    // The game screen's view takes the rules of the player's league, else his last league (each its parent's
    // when it has one), and notes the renewal or arbitration of a last contract year by his own league only.
    const bool game = game_screen_view();
    const auto governing = [&](int32_t id) -> LEAGUE* {
        LEAGUE* found = id > 0 ? db->get_league(id) : nullptr;
        if (found != nullptr && found->parent_league_id > 0)
            if (LEAGUE* parent = db->get_league(found->parent_league_id)) return parent;
        return found;
    };
    LEAGUE* own = governing(player->league_id);
    // May still be null here; the contract grid is built regardless, and the status grid handles
    // the null case further down.
    LEAGUE* league = !game ? player_rules_league(*player) : own != nullptr ? own : governing(player->last_league_id);
    if (WM_GRID* info = grid_at(x0, 0, x0 + w, band, lines_style))
        build_contract_information_grid(*info, 0, *player, game ? own : league, true, game);

    // Extension.
    const PLAYER_CONTRACT& extension = player->club().contract_extension;
    STATUS_GRID next(grid_at(x0 + w + centre.x_spacing, 0, holder_width - 1, band, lines_style));
    next.title("Contract Extension Information");
    // Zero years stands for no extension. The two later free-agency checks use the same test.
    if (extension.years == 0) {
        next.single("NO EXTENSION SIGNED");
    } else if (extension.is_major == 0) {
        next.single("Minor League Contract");
    } else {
        next.row("Contract Type", "Major League Contract");
        next.row("Total Value", money(extension.get_total_salary()));
        next.row("Total Years", years_text(extension.years));
        next.title("Salaries");
        // The ordinal counts from 1 while the salary index counts from 0, hence k for the caption
        // and k - 1 for the amount.
        for (int32_t k = 1; k <= extension.years; ++k)
            next.row(std::string(get_ordinal_string(k).c_str()) + " Season",
                     contract_year_salary_text(extension, k - 1));
        next.title("Additional Clauses & Incentives");
        // This call writes into the grid directly, past the null check in put(), so the grid is
        // tested first. The row counter goes along by reference.
        if (next.grid() != nullptr) build_contract_clause_rows(*next.grid(), next.next_row(), extension, true);
    }

    // Roster status.
    STATUS_GRID status(grid_at(x0, band + centre.y_spacing, holder_width - 1, holder_height - 1,
                               get_style_set(game ? "GRID_BLUE_LINES_FILL_LINES" : "GRID_BLUE_STATS")));
    status.title("Roster Status Information");
    // A declared draft prospect of a league with financial rules (the game screen's view does not show it).
    const LEAGUE* draft = !game && player->free_agent != 0 && player->draft_league_id > 0 && player->draft_eligible != 0
                              ? db->get_league(player->draft_league_id)
                              : nullptr;
    if (draft != nullptr && draft->rules_financials != 0) {
        status.row("Draft Bonus Demand", draft_bonus_demand_text(*player, *draft));
        std::string label;
        std::string value;
        // The label and the value are filled by the call, and the row is added when it returns
        // true.
        if (draft_signability_row(*player, *draft, label, value)) status.row(label, value);
    }
    static const char* const expectations[] = {"No expectations in general",
                                               "Expects to be in the starting lineup",
                                               "Expects spot in the starting rotation",
                                               "Expects bullpen assignment",
                                               "Expects to be the closer",
                                               "Expects to be a bench player",
                                               "Expects a spot on the top of the lineup",
                                               "Expects a spot in the middle of the lineup ",
                                               "Expects to play in the majors"};
    // Stored from 1 to 9, so the table is read at e - 1. A value outside that range shows an empty
    // text.
    const int32_t e = player->expectation;
    // The game screen's view gives the expectation twice the room of its label.
    static const int16_t expectation_weights[] = {1, 2};
    status.row("Player Expectation", e >= 1 && e <= 9 ? expectations[e - 1] : "", game ? expectation_weights : pair_weights);
    if (league == nullptr) {
        status.row("No matching league found!", "");
        return;
    }
    if (league->rules_trading != 0) {
        static const char* const trade[] = {"Available", "Untouchable", "On Trading Block"};
        status.row("Trade Availability", player->trade_status <= 2 ? trade[player->trade_status] : "");
    }
    // Everything below depends on financial rules, so a league without them gets this one row and
    // the service, waiver, option, arbitration and free-agency rows are left out.
    if (league->rules_financials == 0) {
        status.row("No matching league found!", "");
        return;
    }
    const int32_t day_unit = league->rules_min_service_days;
    auto service = [&](int32_t years, int32_t days) {
        // The days are a running total that includes the full years, so those are taken off. With
        // a unit of 170, 2 years and 400 days read "2 Year(s), 60 Days".
        return std::to_string(years) + " Year(s), " + std::to_string(days - years * day_unit) + " Days";
    };
    status.row("Major League Service Time", service(player->mlb_service_years, player->mlb_service_days));
    if (!game)
        status.row("Major League Service Time This Year", std::to_string(player->mlb_service_days_this_year) + " Days");
    if (league->rules_secondary_roster_limit != 0)
        status.row("Time on Secondary Roster", service(player->secondary_service_years, player->secondary_service_days));
    status.row("Time as a Professional",
               std::to_string(player->pro_service_years) + " Year(s), " +
                   std::to_string(game ? player->pro_service_days_this_year : player->pro_service_days) + " Days");
    if (league->rules_rule_5 != 0) {
        std::string text;
        // Too few professional years settles the matter before the secondary roster is looked at.
        // With 4 protected years, a player with 3 is ineligible even if he is on that roster.
        if (player->pro_service_years < player->years_protected_from_rule_5) {
            text = "Ineligible(less than " + std::to_string(player->years_protected_from_rule_5) + " pro years)";
        } else {
            text = player->is_on_secondary != 0 ? "Protected (on secondary roster)" : "ELIGIBLE";
        }
        status.row("Rule 5 Draft Eligibility", text);
    }
    if (player->is_on_waivers != 0) {
        std::string text;
        const int32_t left = player->days_on_waivers_left;
        // A claim takes precedence over the countdown texts, so a claimed player with 0 days left
        // is shown as claimed, not as cleared.
        if (player->claimed_team_id > 0) {
            text = "Claimed by " + std::string(db->get_team_name(player->claimed_team_id).c_str()) + ", " +
                   std::to_string(left) + " Day(s) left";
        } else {
            text = left == 0   ? "CLEARED WAIVERS"
                   : left == 1 ? "Clears waivers tomorrow"
                               : "Clears waivers in " + std::to_string(left) + " days";
        }
        if (player->irrevocable_waivers != 0) text += " (Irrevocable)";
        status.row("Waiver Status", text);
    }
    if (league->rules_minor_league_options != 0) {
        const int32_t used = player->options_used;
        // The third option still counts during the year in which it is used: 3 used with one this
        // year is the last option year, 3 used without is out. One used leaves 2.
        status.row("Minor League Options", used == 3 && player->option_used_this_year != 0 ? "Last option year"
                                           : used < 3 ? std::to_string(3 - used) + " option year(s) left"
                                                      : "Out of option years");
    }
    const int32_t a = league->rules_salary_arbitration_minimum_years;
    const int32_t f = league->rules_fa_minimum_years;
    // Zero minimum years means that the league has no arbitration, and both the status and the
    // estimate are left out.
    if (a != 0) {
        const int32_t s = player->mlb_service_years;
        // The game screen's view knows no super-two players and gives no estimate.
        const bool super_two = !game && league->is_super_two_player(player->id, false);
        status.row("Salary Arbitration Status", arbitration_status_text(s, a, f, super_two));
        // The estimate covers the span in which an award can follow: with 3 and 6 years, service
        // from 2 to 5, plus super-two players. It is made in a local contract, and its first
        // salary is what the row shows.
        if (!game && (super_two || (s >= a - 1 && s <= f - 1))) {
            PLAYER_CONTRACT estimate;
            league->make_arbitration_contract(player->id, estimate);
            status.row("Arbitration Estimate", money(estimate.salary[0]));
        }
    }
    const int32_t m = league->rules_minor_league_fa_minimum_years;
    // The player page asks from the last contract year on, the game screen's view once the contract has run out.
    const int32_t fa_year = game ? contract.years : contract.years - 1;
    if (m != 0 && player->is_on_secondary == 0 && contract.is_major == 0 && contract.current_year >= fa_year &&
        extension.years == 0) {
        // Either difference is enough. With a minimum of 6, a player with 8 professional, 3
        // secondary and 1 major league year has 5 by the first test but 7 by the second, and is
        // eligible.
        const bool eligible = player->pro_service_years - player->secondary_service_years >= m ||
                              player->pro_service_years - player->mlb_service_years >= m;
        status.row("Minor League Free Agency Eligibility", eligible ? "Eligible after this season" : "Not eligible");
    }
    // Needs the last contract year, no extension, and a league with both an amateur draft and
    // compensation; otherwise the row is absent.
    if (league->has_free_agency_service(player->id) && contract.current_year >= contract.years - 1 &&
        extension.years == 0 && league->rules_amateur_draft != 0 && league->rules_fa_compensation != 0) {
        static const char* const types[] = {"No Compensation", "Type C", "Type B", "Type A"};
        // Without a recorded class the league rates him as it will at the season's end.
        int32_t type = player->free_agent_type;
        if (type == 0 && player->free_agent == 0) type = league->rate_free_agent_class(player->id);
        status.row("Free Agent Type after Season", type >= 0 && type <= 3 ? types[type] : "");
    }
}
