// The player contract page (page id 34): the player's contract on the left, the offer form or the reason
// why no offer can be made, and the negotiation summary below it.
#include "pages/contract/player_contract_page.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "dialogs/player_actions.h"
#include "dialogs/typed_amounts.h"
#include "framework/app_framework.h"
#include "framework/hyper_text.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/screen_frame.h"
#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/contract/contract_negotiation.h"
#include "pages/lists/profile_panel.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_text_edit.h"
#include "zirk/image.h"

namespace {

// Used both by the page's constructor and when its maker is registered; the two must agree for a
// stored link to lead back to this page.
constexpr int32_t CONTRACT_PAGE_ID = 34;
// Shared by the personal details, the offer grid and the top of the summary, so a change moves all
// three together. A one-year form fills 11 rows and a ten-year form 21, more than these 18, which
// is why the offer grid is given a scrollbar style.
constexpr int32_t GRID_ROWS = 18;

WM_SCRIPT* text_label(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

// The code comes back as the event in handle_page. The items are added by the caller, who selects
// the value after adding them.
WM_LIST_BOX* list_box(int32_t code) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, 159, 17, page_handle_callback, code, 0);
}

WM_TEXT_EDIT* text_field(int32_t code, const std::string& text) {
    auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), code, page_handle_callback, 0, 0, 90, 50,
                                   text.c_str(), 0);
    field->notify_changes = 0;
    return field;
}

// Without a database, and so without a currency to show, the bare stored number is returned.
std::string money(int32_t amount) {
    return gs_game_database != nullptr ? gs_game_database->get_money_string(amount).c_str() : std::to_string(amount);
}

// Goes up one level at most. A team in a league with a parent gets the parent; if the parent
// cannot be found, the team's own league is used, and null comes back when the team's league is
// not found. The form takes the minimum salary and the award names from it.
const LEAGUE* governing_top_league(const TEAM& team) {
    const LEAGUE* league = lookups().league(team.league_id);
    if (league != nullptr && league->parent_league_id > 0) {
        if (const LEAGUE* parent = lookups().league(league->parent_league_id)) return parent;
    }
    return league;
}

// The player's league, or its parent league.
const LEAGUE* own_league(const PLAYER& player) {
    const LEAGUE* league = lookups().league(player.league_id);
    // The same single step up as for a team, but starting from the player's league, which need not
    // be that of the manager's team.
    if (league != nullptr && league->parent_league_id > 0) {
        if (const LEAGUE* parent = lookups().league(league->parent_league_id)) return parent;
    }
    return league;
}

// The constructor fixes the player, the offer type and the tab; create_page builds the rest. The
// left column comes first because it sets the width from which both tabs start, then either the
// scouting tab or the offer tab with its form and summary. Edits go through handle_page into the
// open offer, after which the whole page or just the summary is rebuilt. The widget pointers hold
// for one build only and are cleared or replaced by the next.
class PLAYER_CONTRACT_PAGE : public PAGE_BASE {
public:
    // The photo is looked up by player_id, which the initialiser list has set by the time the body
    // runs. Switching tabs constructs a new page and so loads the picture again.
    PLAYER_CONTRACT_PAGE(int32_t player, uint8_t type, int32_t tab)
        : PAGE_BASE(CONTRACT_PAGE_ID), player_id(player), tab_item_id(tab), offer_type(type) {
        load_player_photo();
    }

    // The order is a contract with make_player_contract_page, which reads the player id from bytes
    // 0 to 3 and the offer type from byte 4. The tab written last is the constant 1, whatever tab
    // is open.
    bool write_to_page_link(PAGE_LINK& link) override {
        link.write_int(player_id);
        link.write(&offer_type, 1);
        link.write_int(1);
        return true;
    }

    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    // F1 opens the help of the tab shown.
    int32_t help_tab() const override { return tab_item_id; }

private:
    // Looked up by id at each use and not kept, so callers must be ready for null.
    PLAYER* player() const { return gs_game_database != nullptr ? gs_game_database->get_player(player_id) : nullptr; }
    // The player's picture (drawn for him when he needs one); none without a player, when the panel shows the
    // skin's default photo.
    void load_player_photo() {
        if (const PLAYER* shown = player()) load_person_picture(photo, *shown);
    }
    void build_left_column(PLAYER& p);
    void build_offer_tab(PLAYER& p);
    void build_form(PLAYER& p, WM_GRID& grid);
    void build_summary();

    int32_t player_id = 0;
    // Tab ids start at 1 (1 the offer, 2 the scouting reports), while the array of tabs starts at
    // 0.
    int32_t tab_item_id = 1;
    uint8_t offer_type = 0;
    PANEL_FRAME* panel_frame = nullptr;
    PANEL_FRAME_TAB tabs[2];
    // Points to the offer chosen from the world's collection, so the page edits that offer in
    // place and must not delete it. It stays null on the scouting tab, which makes handle_page
    // ignore edits there.
    CONTRACT_OFFER* open_offer = nullptr;
    // A copy, because the summary it comes from is a local of build_summary. Its content counts
    // only while has_counter_offer is true.
    CONTRACT_OFFER counter_offer;
    bool has_counter_offer = false;
    WM_SCRIPT* summary_area = nullptr;
    WM_BUTTON* submit_button = nullptr;
    WM_BUTTON* meet_button = nullptr;
    int32_t main_left = 0;
    int32_t column_width = 0;
    IMAGE photo;  // the player's picture; the panel shows the skin's default photo while it has none

public:
    WEXO_PROFILE_PANEL_GRID* personal_details = nullptr;  // built with the left column
    CONTRACT_SCOUTING_VIEW scouting_view;  // what the scouting tab showed last
};

// Builds the page from nothing and may run again on the same object after a requested refresh. The
// pointers of the previous build are cleared before the first possible return, so a page without a
// player keeps no old panel or offer that handle_page could act on.
void PLAYER_CONTRACT_PAGE::create_page() {
    PLAYER* p = player();
    panel_frame = nullptr;
    personal_details = nullptr;
    summary_area = nullptr;
    open_offer = nullptr;
    if (p == nullptr) return;
    init_panel_frame_tab(tabs[0], "Contract Offer", false, 1);
    init_panel_frame_tab(tabs[1], "Scouting Reports", false, 2);
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  nullptr, tabs, 2, tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr,
                                  page_handle_callback, 0);
    add_child(panel_frame, true);
    // Turns the tab id into the array index: id 2 gives caption 1, another id gives caption 0.
    const std::string sub = std::string(p->get_short_name(true).c_str()) + " " + tabs[tab_item_id == 2 ? 1 : 0].caption;
    // A player of a club: the title in the club's colours with its organisation's logo.
    const TEAM* team = p->team_id > 0 ? lookup_team(p->team_id) : nullptr;
    bool titled = false;
    if (team != nullptr) {
        // For a player of an affiliate the colours are the affiliate's own and the logo is the
        // parent's. A logo without pixels is passed as null.
        const TEAM* parent = team->parent_team_id > 0 ? lookup_team(team->parent_team_id) : nullptr;
        const TEAM* organisation = parent != nullptr ? parent : team;
        const IMAGE* logo = organisation->logo.has_pixels() ? &organisation->logo : nullptr;
        titled = set_title(p->get_full_name(true).c_str(), sub.c_str(), p->get_full_name(true).c_str(),
                           static_cast<uint32_t>(get_text_color(*team)), static_cast<uint32_t>(get_background_color(*team)),
                           nullptr, logo, logo);
    } else {
        titled = set_title(p->get_full_name(true).c_str(), sub.c_str(), p->get_full_name(true).c_str());
    }
    // Runs before the buttons and columns are made, so only the panel has to be taken out again.
    // The null keeps handle_page from comparing events with the removed panel.
    if (!titled) {
        error_msgbox("PLAYER_CONTRACT_PAGE::create_page - unable to set title");
        remove_child(panel_frame, true);
        panel_frame = nullptr;
        return;
    }
    submit_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), CONTRACT_EVENT_SUBMIT, page_handle_callback, 0,
                                  0, 119, 19, "Submit Offer", nullptr, 0, WM_BUTTON_CLICK);
    meet_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), CONTRACT_EVENT_MEET_DEMAND, page_handle_callback,
                                0, 0, 119, 19, "Meet Demand", nullptr, 0, WM_BUTTON_CLICK);
    // Both buttons start disabled and must earn their use: build_offer_tab enables "Meet Demand"
    // when it shows the form, build_summary sets "Submit Offer" from the summary's result. On the
    // scouting tab neither happens.
    submit_button->set_enabled(false);
    meet_button->set_enabled(false);
    panel_frame->add_bottom_object(submit_button);
    panel_frame->add_bottom_object(meet_button);
    panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), GLOBAL_OPEN_PLAYER,
                                                 global_handle_callback, 0, 0, 139, 19, "Go to Player Profile", nullptr,
                                                 player_id, WM_BUTTON_CLICK));
    // Has to come before both tabs, because it leaves in column_width the place where their main
    // column begins.
    build_left_column(*p);
    // The scouting tab stops here, so no offer is chosen or created just by reading reports.
    if (tab_item_id == 2) {
        scouting_view = build_contract_scouting_reports(*panel_frame, column_width, *p);
        return;
    }
    build_offer_tab(*p);
}

void PLAYER_CONTRACT_PAGE::build_left_column(PLAYER& p) {
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const int32_t width = panel_frame->get_centre_width();
    const int32_t height = panel_frame->get_centre_height();
    // The left column: the player's personal details, his contract below them.
    column_width = std::max(width / 3 - centre.x_spacing, 60);
    personal_details = new WEXO_PROFILE_PANEL_GRID(0, 0, column_width, GRID_ROWS * pitch, GRID_ROWS, "Personal Details");
    set_player_personal_details(*personal_details, p);
    // Row 14 is a button to the team's page when the team is found, and plain text otherwise.
    if (const TEAM* team = p.team_id != 0 ? lookups().team(p.team_id) : nullptr) {
        personal_details->set_button_row(14, "Team", team_with_league_text(*team).c_str(), GLOBAL_OPEN_TEAM,
                                         team->team_id);
    } else {
        personal_details->set_text_row("No Team", 14, "Team", 0);
    }
    // The default photo may lack pixels as well, hence the second test before the picture is set.
    const IMAGE& shown = photo.has_pixels() ? photo : get_skin_image("DEFAULT_PLAYER_PHOTO");
    if (shown.has_pixels()) personal_details->set_picture(shown);
    panel_frame->add_child(personal_details, true);
    const int32_t contract_top = GRID_ROWS * pitch + centre.y_spacing;
    // Keeps room for at least one row when the panel is too low for the details and the contract.
    const int32_t bottom = std::max(height - 1, contract_top + pitch);
    // The contract's column, which the tabs' main column starts beside: half of what the details leave.
    column_width = std::max((width - column_width) / 2 - centre.x_spacing, 60);
    WM_GRID* contract = add_framed_grid_with_rows(panel_frame, 0, contract_top, column_width, bottom, 2, nullptr,
                                                  std::max((height - contract_top) / pitch, 1),
                                                  get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                                                  get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(contract, true);
    // The clauses are left out in this narrow column, which also gives the salaries twice the
    // width of their season.
    build_contract_information_grid(*contract, 0, p, own_league(p), false);
}

// Chooses the offer first, then draws either the reason or the form, and the summary last because
// it describes the chosen offer. Without a manager, a team or a database the column stays empty
// and both buttons stay disabled.
void PLAYER_CONTRACT_PAGE::build_offer_tab(PLAYER& p) {
    HUMAN_MANAGER* manager = current_manager();
    if (manager == nullptr || manager->team_id == 0 || gs_game_database == nullptr) return;
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    const int32_t width = panel_frame->get_centre_width();
    // Kept in a member because build_summary places its box at the same left edge, also when it
    // runs alone after an edit.
    main_left = column_width + get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    const int32_t main_width = std::max(width - main_left - 1, 60);
    WM_GRID* grid = add_framed_grid_with_rows(panel_frame, main_left, 0, main_left + main_width, GRID_ROWS * pitch, 1,
                                              nullptr, GRID_ROWS, get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                                              get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(grid, true);
    const bool online = gs_game_database->world != nullptr && gs_game_database->world->online_league_mode != 0;
    const CONTRACT_OFFER_VIEW view =
        choose_contract_offer(p, manager->team_id, offer_type, online, gs_game_database->contract_offers);
    // Set even when there is a message: the summary can then describe a pending offer while no
    // form is drawn.
    open_offer = view.offer;
    // The message goes before the offer. If there is neither, the grid stays empty.
    if (view.message != nullptr) {
        grid->add_label_row(0, "Information", get_style_set("GRID_TITLE_LEFT"));
        grid->add_label_row(1, view.message, get_style_set("PANEL_PROFILE_LABEL"));
    } else if (open_offer != nullptr) {
        meet_button->set_enabled(true);
        build_form(p, *grid);
    }
    build_summary();
}

// Relies on build_offer_tab for an open offer and a manager. The row counter moves with what is
// shown, as the years and the option change the number of rows, and the layout is set again
// wherever the number of columns changes.
void PLAYER_CONTRACT_PAGE::build_form(PLAYER& p, WM_GRID& grid) {
    CONTRACT_OFFER& offer = *open_offer;
    const TEAM* team = lookups().team(current_manager()->team_id);
    const LEAGUE* league = team != nullptr ? governing_top_league(*team) : nullptr;
    grid.add_label_row(0, "Define your Contract Offer", get_style_set("GRID_TITLE_LEFT"));
    int32_t row = 1;
    grid.set_row_layout(2, nullptr);
    grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", "Contract Type"));
    WM_LIST_BOX* type = list_box(CONTRACT_EVENT_TYPE);
    // The minor league contract is on the list when the team has an affiliate or itself plays in a
    // league with a parent.
    const bool affiliates = team != nullptr && std::any_of(std::begin(team->affiliates), std::end(team->affiliates),
                                                           [](int32_t id) { return id != 0; });
    const LEAGUE* own = team != nullptr ? lookups().league(team->league_id) : nullptr;
    if (affiliates || (own != nullptr && own->parent_league_id > 0)) type->add_item("Minor League Contract", 0, false);
    type->add_item("Major League Contract", 1, false);
    type->select_value(offer.is_major, true);
    grid.set_cell(1, row++, type);
    // A minor league offer has no terms to edit, so the form ends with its type.
    if (offer.is_major == 0) return;
    // Must run before the years and salary fields are made, because they show what it writes. The
    // defaults go into the offer itself and so also reach the summary. Without a league the
    // minimum salary is 0.
    fill_contract_offer_defaults(offer, league != nullptr ? league->rules_minimum_salary : 0);
    grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", "Select the total Number of Years"));
    WM_LIST_BOX* years = list_box(CONTRACT_EVENT_YEARS);
    for (int32_t y = 1; y <= 10; ++y) years->add_item((std::to_string(y) + " Year" + (y >= 2 ? "s" : "")).c_str(), y, false);
    years->select_value(offer.years, true);
    grid.set_cell(1, row++, years);
    grid.add_label_row(row++, "Year-by-Year Salary:", get_style_set("PANEL_PROFILE_LABEL"));
    static const int16_t weights[] = {3, 3, 2, 2, 2, 2, 2, 2};
    // A button's code is its base plus the year: "+ $100k" in year 3 sends 403, "- $1m" in year 10
    // sends 810. The captions go with contract_salary_step, which turns the code back into an
    // amount. The first three add and the last three subtract, an order the loop below depends on.
    static const struct {
        const char* caption;
        int32_t base;
    } steps[] = {{"+ $1m", 500}, {"+ $100k", 400}, {"+ $10k", 300}, {"- $10k", 600}, {"- $100k", 700}, {"- $1m", 800}};
    // The limit of 10 holds whatever the offer says, which keeps the codes within the range the
    // event codes allow. Year y is salary entry y - 1, so with a first season of 2025 year 3 is
    // shown as 2027 and uses entry 2.
    for (int32_t y = 1; y <= offer.years && y <= 10; ++y, ++row) {
        grid.set_row_layout(8, weights);
        grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", std::to_string(offer.season_year + y - 1) + " Season:"));
        grid.set_cell(1, row, text_field(CONTRACT_EVENT_SALARY + y, money(offer.salary[y - 1])));
        for (int32_t s = 0; s < 6; ++s) {
            auto* button = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), steps[s].base + y, page_handle_callback,
                                         0, 0, 39, 15, steps[s].caption, nullptr, 0, WM_BUTTON_CLICK);
            // Steps 3 to 5 are the minus buttons. One is disabled when the salary is smaller than
            // its step, so a click cannot take it below zero.
            if (s >= 3 && !contract_minus_enabled(offer.salary[y - 1], steps[s].base + y)) button->set_enabled(false);
            grid.set_cell(2 + s, row, button);
        }
    }
    grid.set_row_layout(2, nullptr);
    grid.add_empty_row(row++);
    grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", "No-Trade Clause"));
    WM_LIST_BOX* no_trade = list_box(CONTRACT_EVENT_NO_TRADE);
    no_trade->add_item("Not included", 0, false);
    no_trade->add_item("Include No-Trade Clause", 1, false);
    no_trade->select_value(offer.no_trade, true);
    grid.set_cell(1, row++, no_trade);
    // The option concerns the last year of a longer contract, so a one-year offer has no such row.
    if (offer.years >= 2) {
        grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", "Last Contract Year Optional?"));
        WM_LIST_BOX* option = list_box(CONTRACT_EVENT_OPTION);
        option->add_item("No Option", 0, false);
        option->add_item("Team Option", 1, false);
        option->add_item("Player Option", 2, false);
        option->add_item("Mutual Option", 3, false);
        // A mutual option is stored as both flags set, so it must be tested first; otherwise it
        // would appear as a team option.
        const int32_t chosen = offer.last_year_team_option != 0 && offer.last_year_player_option != 0 ? 3
                               : offer.last_year_team_option != 0                                   ? 1
                               : offer.last_year_player_option != 0                                 ? 2
                                                                                                     : 0;
        option->select_value(chosen, true);
        grid.set_cell(1, row++, option);
    }
    grid.set_row_layout(1, nullptr);
    grid.add_empty_row(row++);
    grid.add_label_row(row++, "Incentives", get_style_set("GRID_TITLE_LEFT"));
    static const int16_t incentive_weights[] = {3, 1, 1, 1};
    grid.set_row_layout(4, incentive_weights);
    // Position 1 chooses the innings and the pitcher's award, another position the plate
    // appearances and the hitter's award. The form shows one set; the offer has fields for both.
    const bool pitcher = p.position == 1;
    grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", pitcher ? "Minimum Innings for Bonus:"
                                                                     : "Minimum Plate Appearances for Bonus:"));
    // The minimum is a plain count, unlike the bonus beside it, which is shown as money.
    grid.set_cell(1, row, text_field(pitcher ? CONTRACT_EVENT_MINIMUM_IP : CONTRACT_EVENT_MINIMUM_PA,
                                     std::to_string(pitcher ? offer.minimum_ip : offer.minimum_pa)));
    grid.set_cell(2, row, text_label("PANEL_PROFILE_LABEL", "Bonus:"));
    grid.set_cell(3, row++, text_field(pitcher ? CONTRACT_EVENT_MINIMUM_IP_BONUS : CONTRACT_EVENT_MINIMUM_PA_BONUS,
                                       money(pitcher ? offer.minimum_ip_bonus : offer.minimum_pa_bonus)));
    grid.set_row_layout(2, nullptr);
    const std::string award = league != nullptr ? (pitcher ? league->pitcher_award_name : league->hitter_award_name).c_str()
                                                : "";
    grid.set_cell(0, row, text_label("PANEL_PROFILE_LABEL", "Bonus for " + award + ":"));
    grid.set_cell(1, row, text_field(pitcher ? CONTRACT_EVENT_PITCHER_AWARD_BONUS : CONTRACT_EVENT_HITTER_AWARD_BONUS,
                                     money(pitcher ? offer.top_pitcher_award_bonus : offer.mvp_bonus)));
}

// Runs at the end of the offer tab and again alone after an edit that leaves the form as it is. It
// therefore looks up the player, manager and team itself and replaces the box of the previous run.
void PLAYER_CONTRACT_PAGE::build_summary() {
    PLAYER* p = player();
    HUMAN_MANAGER* manager = current_manager();
    TEAM* team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    if (p == nullptr || panel_frame == nullptr || team == nullptr || gs_game_database == nullptr) return;
    if (summary_area != nullptr) panel_frame->remove_child(summary_area, true, true);
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    // The same sum as the top of the contract in the left column, so both lower boxes start at one
    // height.
    const int32_t top = GRID_ROWS * pitch + get_style_set("PANEL_FRAME_CENTRE").y_spacing;
    const int32_t right = std::max(panel_frame->get_centre_width() - 1, main_left + 40);
    const int32_t bottom = std::max(panel_frame->get_centre_height() - 1, top + 40);
    summary_area = new WM_SCRIPT(get_style_set("BOX_STATS"), main_left, top, right, bottom, "");
    panel_frame->add_child(summary_area, true);
    summary_area->add_child(make_contract_box_heading("Summary", 4, 4), true);
    // Cleared on each run before the new summary is known, so "Meet Demand" cannot take up a
    // counter-offer from an earlier state of the offer.
    has_counter_offer = false;
    // Without an offer the box remains with its heading alone.
    if (open_offer == nullptr) return;
    const NEGOTIATION_SUMMARY summary = build_negotiation_summary(*p, open_offer, offer_type, *team,
                                                                  manager->is_commissioner(),
                                                                  gs_game_database->contract_offers);
    if (summary.has_counter_offer) {
        counter_offer = summary.counter_offer;
        has_counter_offer = true;
    }
    // For an offer that is both submitted and answered the button is left as create_page made it,
    // disabled.
    if (open_offer->is_submitted == 0 || open_offer->is_answered == 0) submit_button->set_enabled(summary.submit_enabled);
    const int32_t box_width = summary_area->width;
    const int32_t box_height = summary_area->height;
    // The heading, placed at 4 and 20 high, ends at 23, so the text can begin at 24. The lower
    // limits of 20 keep the size positive in a very small box.
    auto* text = new HYPER_TEXT(4, 24, std::max(box_width - 8, 20), std::max(box_height - 28, 20), "BLACK");
    text->parse_tagged_text(summary.text.c_str());
    // A text taller than the box scrolls; the short note of a badly structured offer stands as it is.
    if (summary.badly_structured) {
        summary_area->add_child(text, true);
    } else {
        place_box_text(*summary_area, text, box_width, box_height);
    }
}

// Sorts an event by its source and code: a tab change, the two action buttons, then the edits of
// the form. The order matters, since the tests for an edit come after the buttons, and a
// submission still asks for a refresh when the offer had already gone out. It returns 10 after
// opening a new page and 0 otherwise.
int32_t PLAYER_CONTRACT_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    (void)value;
    // A tab change builds a new page for the same player and offer type and leaves this one
    // untouched. A selected id other than 2 opens the offer tab.
    if (panel_frame != nullptr && object == panel_frame) {
        new PLAYER_CONTRACT_PAGE(player_id, offer_type, panel_frame->selected_id == 2 ? 2 : 1);
        return 10;
    }
    PLAYER* p = player();
    HUMAN_MANAGER* manager = current_manager();
    if (p == nullptr || manager == nullptr) return 0;
    const int32_t code = static_cast<int32_t>(event);
    if (code == CONTRACT_EVENT_SUBMIT) {
        // An offer already submitted is not sent twice; the refresh then just shows its present
        // state.
        if (open_offer != nullptr && open_offer->is_submitted == 0) p->submit_contract_offer(*open_offer);
        request_refresh();
        return 0;
    }
    if (code == CONTRACT_EVENT_MEET_DEMAND) {
        if (open_offer == nullptr) return 0;
        // The counter-offer is the one the last build_summary found. The whole page is refreshed
        // because the copied terms can change the years and with them the rows of the form.
        meet_contract_demand(*open_offer, *p, manager->team_id, offer_type, has_counter_offer ? &counter_offer : nullptr);
        request_refresh();
        return 0;
    }
    // From here on the offer is written to, so a submitted one is left alone.
    if (open_offer == nullptr || open_offer->is_submitted != 0) return 0;
    // A step button matches neither cast and passes 0 and null; its code alone tells the year and
    // the amount.
    int32_t selected = 0;
    const char* text = nullptr;
    if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) selected = static_cast<int32_t>(box->selected_value);
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) text = field->get_text();
    const CONTRACT_EDIT edit = apply_contract_edit(*open_offer, code, selected, text, manager->team_id, offer_type);
    // An unknown code leaves before the player is marked as changed.
    if (!edit.handled) return 0;
    p->team_changed = 1;
    // Writes the stored amount back, so the field shows what was understood and not the typed
    // characters. Since -1 means that no money was stored, 0 is a valid amount and is shown. The
    // database exists here, as the player was found through it.
    if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object); field != nullptr && edit.money >= 0)
        show_stored_money(*field, *gs_game_database, edit.money);
    // A full refresh includes the summary, so one of the two is enough. Rebuilding just the
    // summary leaves the form's widgets standing, among them the one whose event is being handled.
    if (edit.refresh) request_refresh();
    else if (edit.summary) build_summary();
    return 0;
}

// Makes the page from a stored link. The result is true also for a link that is too short, which
// is reported and then opens a page for player -1.
bool make_player_contract_page(const PAGE_LINK& link) {
    int32_t player_id = -1;
    const int32_t tab = 1;
    uint8_t type = 0;
    // A link without the player id and the offer type gives a page that shows nobody.
    if (link.bytes.size() >= 5) {
        std::memcpy(&player_id, link.bytes.data(), 4);
        type = static_cast<uint8_t>(link.bytes[4]);
    } else {
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
    }
    // A stored link always opens the offer tab.
    new PLAYER_CONTRACT_PAGE(player_id, type > 1 ? 0 : type, tab);
    return true;
}

}  // namespace

// The heading is as wide as its text, at least 1, and 20 high, from y to y + 19. The caller
// receives a new object and adds it to its box.
WM_SCRIPT* make_contract_box_heading(const std::string& text, int32_t x, int32_t y) {
    const WM_STYLE_SET& style = get_style_set("DEFAULT");
    const int32_t width = std::max(get_style_text_box_width(style, text.c_str(), 20), 1);
    return new WM_SCRIPT(style, x, y, x + width - 1, y + 19, text.c_str());
}

// The option is named in the last year alone. With three years and a team option, index 2 gives
// "Team Opt." before the amount; indexes 0 and 1 give the amount after a single space.
std::string contract_year_salary_text(const PLAYER_CONTRACT& contract, int32_t index) {
    std::string option;
    if (index == contract.years - 1) {
        // Both flags together mean a mutual option, so this test has to stand before the single
        // ones.
        if (contract.last_year_team_option != 0 && contract.last_year_player_option != 0) {
            option = "Mutual Opt.";
        } else if (contract.last_year_team_option != 0) {
            option = "Team Opt.";
        } else if (contract.last_year_player_option != 0) {
            option = "Player Opt.";
        }
    }
    // An index outside the salary table gives an amount of 0 instead of reading past the array.
    return option + " " + money(index >= 0 && index < CONTRACT_MAX_YEARS ? contract.salary[index] : 0);
}

// Writes rows from first_row downwards and stops early for a free agent or a minor league
// contract, which have no salaries to list. The league decides the note on renewal or arbitration
// and may be null, which leaves that note out.
void build_contract_information_grid(WM_GRID& grid, int32_t first_row, const PLAYER& player, const LEAGUE* league,
                                     bool with_clauses, bool wide_salaries) {
    static const int16_t one[] = {1};
    static const int16_t pair[] = {1, 1};
    // The offer page's narrow column gives the salaries twice the room of their season.
    static const int16_t salary_pair[] = {1, 2};
    int32_t row = first_row;
    // Writes one row and moves on. The weights must have as many entries as there are cells. A
    // label the grid does not accept is deleted here, as nobody else would hold it.
    const auto put = [&](const std::vector<std::pair<const char*, std::string>>& cells, const int16_t* weights) {
        grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
        for (size_t c = 0; c < cells.size(); ++c) {
            WM_SCRIPT* label = text_label(cells[c].first, cells[c].second);
            if (grid.set_cell(static_cast<int32_t>(c), row, label) == nullptr) delete label;
        }
        ++row;
    };
    const auto title = [&](const std::string& text) { put({{"GRID_TITLE_LEFT", text}}, one); };
    const auto weighted_line = [&](const std::string& caption, const std::string& entry, const int16_t* weights) {
        put({{"PANEL_PROFILE_LABEL", caption}, {"GRID_ENTRY_RIGHT", entry}}, weights);
    };
    const auto line = [&](const std::string& caption, const std::string& entry) {
        weighted_line(caption, entry, pair);
    };
    const auto years_text = [](int32_t years) { return std::to_string(years) + (years <= 1 ? " Year" : " Years"); };

    title("Contract Information");
    const PLAYER_CONTRACT& c = player.contract;
    // Tested before the contract, so the terms still stored for a free agent are not shown as
    // valid.
    if (player.free_agent != 0) {
        put({{"GRID_ENTRY", "Free Agent!"}}, one);
        return;
    }
    if (c.is_major == 0) {
        put({{"GRID_ENTRY", "Minor League Contract"}}, one);
        return;
    }
    line("Contract Type", "Major League Contract");
    // The first season counts as a year: three years from 2024 end after 2024 + 3 - 1 = 2026.
    line("Expires", "After " + std::to_string(c.season_year + c.years - 1) + " Season");
    // A super-two player is arbitration eligible too.
    if (c.current_year + 1 == c.years && league != nullptr) {
        if (league->is_pre_arbitration_player(player.id)) {
            put({{"GRID_ENTRY_RIGHT", "(Contract gets automatically renewed)"}}, one);
        } else if (league->is_arbitration_eligible(player.id)) {
            put({{"GRID_ENTRY_RIGHT", "(New contract through arbitration)"}}, one);
        }
    }
    line("Signed prior to", std::to_string(c.season_year) + " Season");
    line("Total Value when signed", money(c.get_total_salary()));
    line("Total Years when signed", years_text(c.years));
    title("Remaining Salaries");
    // Starts at the current year, so past seasons drop out: for three years from 2024 with
    // current_year 1 the rows are 2025 and 2026. The equal split of the columns is used when the
    // clauses are shown and wide salaries are not asked for.
    for (int32_t index = c.current_year; index < c.years; ++index)
        weighted_line(std::to_string(c.season_year + index) + " Season", contract_year_salary_text(c, index),
                      with_clauses && !wide_salaries ? pair : salary_pair);
    if (!with_clauses) return;
    title("Additional Clauses & Incentives");
    // The row counter is passed by reference and is still at the next free row when no clause was
    // written, which is where "None" goes.
    if (!build_contract_clause_rows(grid, row, c, false)) line("None", "");
}

// Adds one row for each clause the contract has, moves the caller's row along and tells whether it
// wrote any. The extension flag changes the captions of the two award bonuses and nothing else.
bool build_contract_clause_rows(WM_GRID& grid, int32_t& row, const PLAYER_CONTRACT& contract, bool extension) {
    static const int16_t pair[] = {1, 1};
    bool any = false;
    const auto line = [&](const std::string& caption, const std::string& entry) {
        grid.set_row_layout(2, pair);
        WM_SCRIPT* label = text_label("PANEL_PROFILE_LABEL", caption);
        // The grid keeps a label it accepts; a refused one is deleted here. The row moves on in
        // both cases.
        if (grid.set_cell(0, row, label) == nullptr) delete label;
        WM_SCRIPT* value = text_label("GRID_ENTRY_RIGHT", entry);
        if (grid.set_cell(1, row, value) == nullptr) delete value;
        ++row;
        any = true;
    };
    if (contract.no_trade != 0) line("NO TRADE CLAUSE", "");
    // The minimum decides whether the row appears, not the amount: a minimum of 400 with a bonus
    // of 0 is still listed. The innings below follow the same rule, while the award bonuses go by
    // their amount.
    if (contract.minimum_pa > 0)
        line("Bonus for min. " + std::to_string(contract.minimum_pa) + " PA", money(contract.minimum_pa_bonus));
    if (contract.minimum_ip > 0)
        line("Bonus for min. " + std::to_string(contract.minimum_ip) + " IP", money(contract.minimum_ip_bonus));
    if (contract.mvp_bonus > 0)
        line(extension ? "Best Hitter Award Bonus" : "Hitter Award Bonus", money(contract.mvp_bonus));
    if (contract.top_pitcher_award_bonus > 0)
        line(extension ? "Best Pitcher Award Bonus" : "Pitcher Award Bonus", money(contract.top_pitcher_award_bonus));
    return any;
}

// Registers the maker under the page id, so that links with this id can be turned into the page,
// and installs the player actions along with it.
void install_player_contract_page() {
    install_player_actions();
    set_page_maker(CONTRACT_PAGE_ID, make_player_contract_page);
}
