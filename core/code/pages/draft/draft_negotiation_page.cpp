// The draft pick negotiation page.
#include "pages/draft/draft_negotiation_page.h"

#include <algorithm>
#include <vector>

#include "database/database.h"
#include "dialogs/typed_amounts.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/text_fields.h"
#include "mytools/utility_functions.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {

// Shows a club's unsigned draft picks beside a form for offering one of them a signing bonus and,
// if wanted, a major league contract. The screen is built from the club's pick list and the offer
// stored on each player; the form's events write back into that stored offer, so a refresh
// rebuilds the same form from the data. One state function, derived from the stored offer, decides
// the status text, whether a pick can be negotiated with and whether the handler accepts edits.
// Submitting runs the offer through a chain of checks that yields either a refusal text or an
// empty string, and only the empty string sends the offer on. The club is looked up anew from the
// current manager at each use and may be null.
constexpr int32_t NEGOTIATION_ROW = 20;
// Shared by the two refusals in check_draft_offer that depend on the player's demand: a bonus too
// far above it and a salary too far above it.
const char* const OWNER_REFUSES = "The owner does not approve this offer. Lower the bonus or salary.";

// The default style suits plain entries; headings pass GRID_TITLE_LEFT instead. The cell is a new
// object on each call, so one cell is never shared between two rows.
WM_SCRIPT* negotiation_cell(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// Fills placeholders such as %n by plain text replacement. The key must not be empty, because an
// empty key is found at every position.
std::string with_all_replaced(std::string text, const std::string& key, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the key is not
    // replaced again and the loop ends.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Gives the end of the sentence that create_negotiation_box starts with "The player has indicated
// ". A holdout's answer comes first and hides his signability; a signability outside 1 to 4 falls
// to the delighted text.
const char* intention_text(const PLAYER& player, int32_t team_id) {
    if (player.is_draft_holdout()) return "that he has the intention to go to college unless you meet his demand";
    switch (player.get_signability(team_id)) {
    case 1: return "that it will be extremely hard to convince him to sign with your team, you will have to at least meet the demand";
    case 2: return "that you will have to match his demand in order to convince him to sign";
    case 3: return "that negotiations with him should not be too complicated if your offer is close to his demand";
    case 4: return "that he is looking forward to playing professional baseball in your system";
    default: return "he is delighted that he was drafted by your team. Negotiations should be very easy";
    }
}

// Null without a loaded database, without a current manager or when his team_id is 0. A club that
// is not null therefore also proves that gs_game_database is set, which create_page relies on when
// it dereferences it.
TEAM* manager_club() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr && manager->team_id != 0 ? gs_game_database->get_team(manager->team_id) : nullptr;
}

// Guards against a selected player who is not, or no longer, in the club's list: the id can come
// from a page link or from an earlier click.
bool is_unsigned_pick_of(const TEAM& club, int32_t player_id) {
    return std::find(club.unsigned_draft_picks.begin(), club.unsigned_draft_picks.end(), player_id) !=
           club.unsigned_draft_picks.end();
}

}  // namespace

// Derives the state from the first bonus offer and the round count; nothing stores it. An
// unanswered pending offer wins over the round limit. With a limit of 3, an answered offer after
// round 3 gives broken off, while after round 2 it gives awaiting, so the club may offer again.
DRAFT_NEGOTIATION_STATE draft_negotiation_state(const PLAYER& player, int32_t team_id) {
    const PLAYER_BONUS_OFFER& offer = player.club().bonus_offers[0];
    if (offer.offer_pending != 0 && offer.offer_answered == 0) return DRAFT_STATE_PENDING;
    // The limit counts only once the offer has been answered. The limit is asked for with the team
    // id, so pass the club that negotiates.
    if (offer.offer_answered != 0 &&
        player.club().bonus_offer_rounds >= player.get_draft_negotiation_limit(team_id))
        return DRAFT_STATE_BROKEN_OFF;
    return DRAFT_STATE_AWAITING;
}

// The supplemental mark is put between the round and the overall pick and appears only for a pick
// with draft_supplemental set.
std::string draft_pick_text(const PLAYER& player) {
    std::string text = std::string(get_ordinal_string(player.draft_round).c_str()) + " Rd ";
    if (player.draft_supplemental != 0) text += " (Suppl.)";
    return text + ", " + get_ordinal_string(player.draft_overall_pick).c_str() + " Overall";
}

// The result can be negative: cash of 1,000,000 and a remaining budget of 500,000 against open
// offers of 1,800,000 leave -300,000. The first term is widened so that the whole sum is done in
// 64 bits. Both the text of the negotiation box and the check at submission use this figure.
int64_t draft_budget_room(TEAM& club) {
    // The open offers (a salary counts only with a contract: the page clears it without one).
    return static_cast<int64_t>(club.finances.cash) + club.get_remaining_budget(nullptr, true) -
           club.get_draft_offer_total();
}

// Returns the first objection as a text for the user, or an empty string when the offer may be
// submitted. The order decides which message appears when several apply: the limits set by the
// player's demand come first, then missing entries, then the budget. It changes nothing;
// submit_offer acts on the result.
std::string check_draft_offer(const PLAYER& player, const LEAGUE* league, int64_t budget_room, int32_t slot_bonus) {
    const PLAYER_BONUS_OFFER& offer = player.club().bonus_offers[0];
    const bool contract = offer.include_major_contract != 0;
    int32_t demanded_years = 0, demanded_salary = 0;
    player.get_draft_major_league_demand(demanded_years, demanded_salary);
    // Held in 64 bits so that the doubled and tripled amounts below cannot overflow.
    const int64_t bonus = offer.signing_bonus;
    // Without a contract the salary counts as 0, so the budget test below looks at the bonus
    // alone.
    const int64_t salary = contract ? offer.annual_salary : 0;
    // Up to twice the demand passes: for a demand of 1,000,000, a bonus of 2,000,000 is accepted
    // here and 2,000,001 is refused.
    if (bonus > 2 * static_cast<int64_t>(player.bonus_demand)) return OWNER_REFUSES;
    // The limit is one and a half times the demanded salary, compared without a division so that
    // nothing is rounded. For a demand of 500,000, a salary of 750,000 gives 1,500,000 on both
    // sides and passes; 750,001 is refused.
    if (contract && 2 * salary > 3 * static_cast<int64_t>(demanded_salary)) return OWNER_REFUSES;
    if (bonus <= 0) return "Please enter a bonus.";
    if (contract && salary == 0) return "Please enter a salary.";
    // A salary equal to the minimum passes. Without a league there is no minimum to compare with
    // and the test is skipped.
    if (contract && league != nullptr && salary < league->rules_minimum_salary)
        return "Please enter a salary which is above the league minimum.";
    // 0 is the value of the list's "Select Years" entry, so this catches a length that was not
    // chosen.
    if (contract && offer.contract_years == 0) return "Please select the length of the contract.";
    // Both parts must hold, so an offer within the slot bonus passes even when it exceeds the
    // room. With room for 300,000 and a slot of 500,000, a bonus of 400,000 alone passes; with a
    // salary of 200,000 added the sum is 600,000 and it is refused.
    if (budget_room - bonus < 0 && bonus + salary > slot_bonus)
        return "You are over budget, the owner does not approve this offer because it is over the recommended slot bonus.";
    return "";
}

DRAFT_NEGOTIATION_PAGE::DRAFT_NEGOTIATION_PAGE() : PAGE_BASE(DRAFT_NEGOTIATION_PAGE_ID) {}

// Reads the values in the order in which write_to_page_link writes them; the two must change
// together.
DRAFT_NEGOTIATION_PAGE::DRAFT_NEGOTIATION_PAGE(const PAGE_LINK& link) : PAGE_BASE(DRAFT_NEGOTIATION_PAGE_ID) {
    PAGE_LINK::READER reader(link);
    // A link without a user id stands for the current manager. Nothing further is read from such a
    // link, so it cannot preselect a player.
    if (!reader.read_int(user_id)) {
        user_id = 0;
        if (gs_game_database != nullptr && gs_game_database->current_human_manager != nullptr)
            user_id = gs_game_database->current_human_manager->id;
        return;
    }
    // 0 means that no player is selected, and the page then shows its prompt in place of the
    // negotiation box.
    if (!reader.read_int(selected_player_id)) selected_player_id = 0;
}

// The user id is required and its failure ends the program. The result for the player id is
// ignored, since the reading side takes a missing one as no selection.
bool DRAFT_NEGOTIATION_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id))
        fatal_error_exit("DRAFT_NEGOTIATION_PAGE::write_to_page_link - unable to write user id to page link");
    link.write_int(selected_player_id);
    return true;
}

// Only looks the player up; that he still belongs to the club's unsigned picks is checked
// separately by the callers.
PLAYER* DRAFT_NEGOTIATION_PAGE::selected_player() const {
    return gs_game_database != nullptr && selected_player_id > 0 ? gs_game_database->get_player(selected_player_id) : nullptr;
}

// Builds the title, the list of picks and, for a valid selection, the negotiation box. The clicks
// on the page only change data and ask for a refresh; what is on screen comes from here.
void DRAFT_NEGOTIATION_PAGE::create_page() {
    // Reset before the early returns below, so that a page without a club or without this kind of
    // signing does not keep pointers or text from an earlier build.
    panel_frame = nullptr;
    list_grid = offer_grid = nullptr;
    negotiation_text.clear();
    TEAM* club = manager_club();
    if (club == nullptr) {
        set_title("You don't manage a team!", " ", "You don't manage a team!");
        return;
    }
    DATABASE& database = *gs_game_database;
    set_title("Draft Pick Negotiation", " ", "Draft Pick Negotiation", static_cast<uint32_t>(get_text_color(*club)),
              static_cast<uint32_t>(get_background_color(*club)), club->logo.get_width() > 0 ? &club->logo : nullptr);
    const LEAGUE* league = database.get_league(club->league_id);
    // In a league without financials or without advanced draftee signing the page stays at its
    // title.
    if (league == nullptr || league->rules_financials == 0 || league->advanced_draftee_signing == 0) return;
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  "Negotiate bonus and contract demands with your drafted players", nullptr, 0, -1, 0,
                                  nullptr, page_handle_callback, 0);
    if (panel_frame == nullptr) fatal_error_exit("DRAFT_NEGOTIATION_PAGE::create_page - unable to create panel frame");
    panel_frame->set_title_text("Negotiate bonus and contract demands with your drafted players");
    add_child(panel_frame, true);
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The list takes two thirds and the negotiation box the rest: a centre 900 wide gives 600 and
    // 300.
    const int32_t list_width = std::max(w * 2 / 3, 60);
    // The league's signing deadline of its draft picks (after it has passed the club has no unsigned picks left).
    const LEAGUE_EVENT* deadline =
        database.world != nullptr ? database.world->find_league_event(league->league_id, EVENT_DRAFT_PICK_SIGNING_DEADLINE)
                                  : nullptr;

    static const int16_t one[1] = {1};
    // The rows' texts first: the columns after the player's are as wide as their widest text (so that "Extremely
    // Hard", "Awaiting Offer" and the "Negotiate" button show whole); the player's name takes the rest.
    struct PICK_ROW {
        PLAYER* player;
        DRAFT_NEGOTIATION_STATE state;
        // Holds the texts of columns 1 to 6. Column 0 is the name button and column 7 the
        // "Negotiate" button, so column c reads texts[c - 1].
        std::string texts[6];
    };
    std::vector<PICK_ROW> picks;
    for (const int32_t id : club->unsigned_draft_picks) {
        PLAYER* player = database.get_player(id);
        // An id in the club's list can name a player who is not found or not a free agent; such an
        // entry gets no row.
        if (player == nullptr || player->free_agent == 0) continue;
        const DRAFT_NEGOTIATION_STATE state = draft_negotiation_state(*player, club->team_id);
        const char* status = state == DRAFT_STATE_PENDING ? "Pending Offer" : state == DRAFT_STATE_BROKEN_OFF ? "Broken Off" : "Awaiting Offer";
        picks.push_back({player, state,
                         {std::to_string(player->age), player->college != 0 ? "College" : "HS", draft_pick_text(*player),
                          get_difficulty_string(player->get_signability(club->team_id)).c_str(),
                          player->bonus_demand != 0 ? database.get_money_string(player->bonus_demand).c_str() : "-", status}});
    }
    static const char* const headings[8] = {"Player", "Age", "From", "Pick", "Signability", "Demands", "Status", " "};
    // Relative shares of the width, used as they stand when the list is too narrow for fitted
    // columns and otherwise overwritten by them below.
    int16_t eight[8] = {5, 1, 2, 5, 3, 3, 3, 2};
    {
        const WM_STYLE_SET& heading_style = get_style_set("GRID_TITLE_LEFT");
        const WM_STYLE_SET& entry_style = get_style_set("GRID_ENTRY_LEFT");
        const WM_STYLE_SET& grid_style = get_style_set("GRID_BLUE_FILL_LINES");
        const int32_t spacing = grid_style.x_spacing + grid_style.cell_left_gap + grid_style.cell_right_gap;
        // Column 0 gets the single positive share, so it takes what the fixed columns leave. The
        // other entries are set in the loop.
        int16_t fitted[8] = {1};
        // Adds up what is not available to the names: borders, scrollbar and the name column's own
        // spacing here, then each further column with its spacing in the loop.
        int32_t fixed = grid_style.border_left_gap + grid_style.border_right_gap + grid_style.grid_scrollbar_width + spacing;
        // A label's text may stand over its side gaps (so the column is the text's width); a button keeps its
        // bevel.
        const auto text_width = [](const WM_STYLE_SET& style, const char* text) {
            return get_style_text_width(style, text, wm_target());
        };
        for (int32_t c = 1; c < 8; ++c) {
            int32_t widest = text_width(heading_style, headings[c]);
            // The last column has an empty heading and no entry text, so its width comes from the
            // button's label with its box.
            if (c == 7) widest = std::max(widest, get_style_text_box_width(get_style_set("PANEL_ACTION_BUTTON"), "Negotiate", 0));
            for (const PICK_ROW& row : picks)
                if (c < 7) widest = std::max(widest, text_width(entry_style, row.texts[c - 1].c_str()));
            // The minus sign tells a width in pixels from a positive share.
            fitted[c] = static_cast<int16_t>(-widest);
            fixed += widest + spacing;
        }
        // Room left for the names, else the shares as before.
        if (list_width - 5 - fixed >= 90) std::copy(std::begin(fitted), std::end(fitted), eight);
    }
    // Uses the column widths decided above, so it has to follow the measuring. The row count is at
    // least 1 even on a very low page.
    list_grid = add_framed_grid_with_rows(panel_frame, 0, 0, list_width - 5, std::max(h - 1, 40), 8, eight, std::max(1, h / NEGOTIATION_ROW),
                                          get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(list_grid, true);
    append_grid_row(*list_grid, {negotiation_cell("Drafted Players", "GRID_TITLE_LEFT")}, one);
    std::string intro =
        "The players listed below have been drafted by you and did not sign yet. You have until %d to sign the players. "
        "Unsigned players will return to the draft next year, and your team will get a replacement pick if the player was "
        "drafted in the first five rounds.";
    // The date is a text, so %d is exchanged by replacement and not by number formatting.
    if (deadline != nullptr) intro = with_all_replaced(intro, "%d", format_date_string(deadline->start_date, 2).c_str());
    append_wrapped_text_row(*list_grid, intro);
    std::vector<WM_SCREEN_OBJECT*> header;
    for (const char* heading : headings) header.push_back(negotiation_cell(heading, "GRID_TITLE_LEFT"));
    append_grid_row(*list_grid, header, eight);
    for (const PICK_ROW& row : picks) {
        PLAYER* player = row.player;
        const std::string name = std::string(get_position_string(player->get_position_or_role(), false, false).c_str()) + " " +
                                 player->get_full_name(false).c_str();
        // The name buttons go to the global handler, not to this page: a left click opens the
        // player, a right click his action menu. Both carry the player's id as their value.
        auto* name_button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0,
                                          10, 10, name.c_str(), nullptr, player->id, WM_BUTTON_CLICK);
        name_button->right_click_callback = global_handle_callback;
        name_button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
        name_button->right_click_value = player->id;
        // Its value is the player's id, which handle_page stores as the new selection.
        auto* negotiate = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), DRAFT_NEGOTIATE, page_handle_callback, 0, 0, 10,
                                        NEGOTIATION_ROW, "Negotiate", nullptr, player->id, WM_BUTTON_CLICK);
        // While an offer is pending or after talks have broken off no new offer can be made.
        // handle_page tests the same state again before it changes an offer, since the selection
        // can outlast it.
        if (row.state != DRAFT_STATE_AWAITING) negotiate->set_enabled(false);
        std::vector<WM_SCREEN_OBJECT*> cells = {name_button};
        for (const std::string& text : row.texts) cells.push_back(negotiation_cell(text));
        cells.push_back(negotiate);
        append_grid_row(*list_grid, cells, eight);
    }

    PLAYER* player = selected_player();
    const int32_t box_left = list_width;
    // A selection that is missing or not among the club's picks leads to the prompt only, so
    // create_negotiation_box can count on a valid pick.
    if (player == nullptr || !is_unsigned_pick_of(*club, player->id)) {
        panel_frame->add_child(new WM_SCRIPT(get_style_set("GRID_TITLE_LEFT"), box_left, 0, w - 1, NEGOTIATION_ROW,
                                             "Please select a player to negotiate with!"),
                               true);
        return;
    }
    create_negotiation_box(*player, *club, box_left, w - box_left, h);
}

// Fills the right side from top to bottom: profile, state of the talks and, only while the player
// awaits an offer, the offer form. The form shows what is stored in the player's first bonus
// offer. It needs panel_frame and the database, both of which create_page has made sure of.
void DRAFT_NEGOTIATION_PAGE::create_negotiation_box(PLAYER& player, TEAM& club, int32_t left,
                                                    int32_t width, int32_t height) {
    DATABASE& database = *gs_game_database;
    const std::string full_name = player.get_full_name(false).c_str();
    static const int16_t two[2] = {1, 1};
    WM_GRID* box = add_framed_grid_with_rows(panel_frame, left, 0, left + width - 1, std::max(height - 1, 40), 2, two,
                                             std::max(1, height / NEGOTIATION_ROW), get_style_set("GRID_BLUE_FILL_LINES"),
                                             get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(box, true);
    offer_grid = box;
    append_grid_row(*box, {negotiation_cell("Negotiation with " + full_name, "GRID_TITLE_LEFT")}, nullptr);
    // The picture stands in a column of its own right of the profile's values, never over them.
    constexpr int32_t PICTURE_COLUMN = 100;
    // The three shares add up to about the box's width, so the last column comes out near 100
    // pixels: a width of 400 gives 150, 150 and 100. The lower bound of 2 keeps each share at 1 or
    // more in a very narrow box.
    const int16_t rest = static_cast<int16_t>(std::max(2, width - PICTURE_COLUMN) / 2);
    const int16_t beside[3] = {rest, rest, static_cast<int16_t>(PICTURE_COLUMN)};
    IMAGE picture;
    load_person_picture(picture, player);
    // Without a usable picture the column simply stays empty; the rows below keep their layout.
    if (picture.has_pixels() && picture.get_height() > 0) {
        auto* image = new WM_IMAGE(0, nullptr, 0, left + width - 96, NEGOTIATION_ROW + 4, 0, 0, 0);
        // The pixels are copied because the loaded picture is local to this method and gone when
        // it returns.
        image->image.copy_from(picture);
        image->image.scale(90, 135, true);
        // The size is taken from the image after scaling, so the control matches the scaled
        // pixels.
        image->width = static_cast<int16_t>(image->image.get_width());
        image->height = static_cast<int16_t>(image->image.get_height());
        // The picture belongs to the frame and not to a grid row, which is why the profile rows
        // pass a null third cell where it stands.
        panel_frame->add_child(image, true);
    }
    append_grid_row(*box, {negotiation_cell("Name"), new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 10, 10,
                                                full_name.c_str(), nullptr, player.id, WM_BUTTON_CLICK), nullptr},
             beside);
    const std::string nation = player.nation_id != 0 ? database.get_nation_name(player.nation_id).c_str() : "";
    WM_SCRIPT* nationality = negotiation_cell(nation.empty() ? "Unknown" : nation);
    // The nation's flag stands just before its name.
    if (const IMAGE* flag = nation.empty() ? nullptr : database.get_nation_flag(player.nation_id);
        flag != nullptr && flag->has_pixels()) {
        nationality->set_image(*flag);
        nationality->label_flags |= WM_LABEL_ICON_ATTACHED | WM_LABEL_ICON_LEFT;
    }
    append_grid_row(*box, {negotiation_cell("Nationality"), nationality, nullptr}, beside);
    append_grid_row(*box, {negotiation_cell("Date of Birth"), negotiation_cell(format_date_string(player.date_of_birth, 2).c_str()), nullptr}, beside);
    append_grid_row(*box, {negotiation_cell("Age"), negotiation_cell(std::to_string(player.age)), nullptr}, beside);
    // The height is limited to 0 to 255 before it is narrowed to 8 bits; without that 260 would
    // wrap around to 4.
    append_grid_row(*box, {negotiation_cell("Height"), negotiation_cell(UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(std::clamp<int16_t>(player.height, 0, 255)))), nullptr}, beside);
    append_grid_row(*box, {negotiation_cell("Weight"), negotiation_cell(UTILITY_FUNCTIONS::get_player_weight_string(player.weight)), nullptr}, beside);
    append_grid_row(*box, {negotiation_cell("Bats"), negotiation_cell(get_handedness_string(player.bats, true).c_str()), nullptr}, beside);
    append_grid_row(*box, {negotiation_cell("Throws"), negotiation_cell(get_handedness_string(player.throws, true).c_str()), nullptr}, beside);
    const int32_t position = player.get_position_or_role();
    append_grid_row(*box, {negotiation_cell("Position"), negotiation_cell(position == POSITION_DESIGNATED_HITTER ? "DH" : get_position_string(position, true, false).c_str()), nullptr}, beside);

    const DRAFT_NEGOTIATION_STATE state = draft_negotiation_state(player, club.team_id);
    std::string text;
    if (state == DRAFT_STATE_PENDING) {
        text = "%n is currently thinking about your offer.";
    } else if (state == DRAFT_STATE_BROKEN_OFF) {
        text = "%n has broken off negotiations. He will not sign, you will get an adequate compensation pick in the draft next year.";
    } else {
        std::string demand = database.get_money_string(player.bonus_demand).c_str();
        if (player.wants_major_league_contract()) demand += " as an adequate guaranteed major league contract";
        text = "You are negotiating with %n. His bonus demand is " + demand + ", the recommended slot bonus is " +
               database.get_money_string(player.get_draft_slot_bonus()).c_str() + ".";
        const int64_t room = draft_budget_room(club);
        // Only a negative room gives this warning; a room of exactly 0 is still shown as an
        // amount.
        if (room < 0) {
            text += " You have no budget room left for signing bonuses / contracts, the owner will not approve over-slot bonuses.";
        } else {
            // The room has 64 bits and the shown amount 32. A room of 3,000,000,000 is shown as
            // 2,147,483,647 instead of wrapping to a wrong number.
            const int32_t shown = static_cast<int32_t>(std::min<int64_t>(room, INT32_MAX));
            text += std::string(" You have a budget room of ") + database.get_money_string(shown).c_str() +
                    " left for signing bonuses / contracts.";
        }
        text += std::string("\n\nThe player has indicated ") + intention_text(player, club.team_id) + ".";
        // Warns one round before the limit: with a limit of 3 the sentence appears once 2 rounds
        // are used, since the next answered offer breaks off the talks.
        if (player.club().bonus_offer_rounds >= player.get_draft_negotiation_limit(club.team_id) - 1)
            text += "\n\nThe patience of the player is running very low, this probably is your last shot at signing him.";
    }
    // Done once after the text is complete, so each branch above can write %n wherever it needs
    // the name.
    negotiation_text = with_all_replaced(text, "%n", full_name);
    // The offer form below the text stands where it stands under the longest text of a negotiation, whatever
    // this one's sentences: its fields and buttons do not move from one player or answer to the next.
    // (A long name and the widest amounts stand for any player's.)
    const std::string longest =
        "You are negotiating with Maximilian Christopherson-Montgomery. His bonus demand is $999,999,999 as an "
        "adequate guaranteed major league contract, the recommended slot bonus is $999,999,999. You have no budget "
        "room left for signing bonuses / contracts, the owner will not approve over-slot bonuses.\n\nThe player has "
        "indicated that it will be extremely hard to convince him to sign with your team, you will have to at least "
        "meet the demand.\n\nThe patience of the player is running very low, this probably is your last shot at "
        "signing him.";
    // The room for the longest text is asked for only when the form follows; in the other two
    // states nothing stands below the text.
    append_wrapped_text_row(*box, negotiation_text, "BLACK", state == DRAFT_STATE_AWAITING ? longest : "");
    if (state != DRAFT_STATE_AWAITING) return;

    const PLAYER_BONUS_OFFER& offer = player.club().bonus_offers[0];
    append_grid_row(*box, {negotiation_cell("Enter Offer", "GRID_TITLE_LEFT")}, nullptr);
    auto* bonus = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), DRAFT_BONUS_TEXT, page_handle_callback, 0, 0, width / 2 - 10, 50,
                                   database.get_money_string(offer.signing_bonus).c_str(), DRAFT_BONUS_TEXT);
    // The edits then reach handle_page as changes, which keeps the stored offer up to date before
    // the submit button is pressed.
    bonus->notify_changes = 1;
    append_grid_row(*box, {negotiation_cell("Signing Bonus"), bonus}, two);
    auto* include = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), DRAFT_INCLUDE_CONTRACT, page_handle_callback, 0, 0,
                                     "Include major league contract", DRAFT_INCLUDE_CONTRACT);
    include->set_checked(offer.include_major_contract != 0);
    append_grid_row(*box, {include}, nullptr);
    // Salary and length exist only with the contract box ticked. Ticking it therefore needs a full
    // refresh, which handle_page requests.
    if (offer.include_major_contract != 0) {
        auto* salary = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), DRAFT_SALARY_TEXT, page_handle_callback, 0, 0, width / 2 - 10,
                                        50, database.get_money_string(offer.annual_salary).c_str(), DRAFT_SALARY_TEXT);
        salary->notify_changes = 1;
        append_grid_row(*box, {negotiation_cell("Annual ML salary"), salary}, two);
        auto* years = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                      get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                      0, 0, width / 2 - 11, NEGOTIATION_ROW - 3, page_handle_callback, DRAFT_CONTRACT_YEARS, DRAFT_CONTRACT_YEARS);
        // The value 0 matches a stored contract_years of 0, so a fresh contract shows this entry
        // and check_draft_offer refuses it.
        years->add_item("Select Years", 0, false);
        for (int32_t n = 1; n <= 6; ++n) years->add_item((std::to_string(n) + " Years").c_str(), n, false);
        years->select_value(offer.contract_years, true);
        append_grid_row(*box, {negotiation_cell("Contract Length"), years}, two);
    }
    append_grid_row(*box,
             {new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), DRAFT_SUBMIT, page_handle_callback, 0, 0, 10, NEGOTIATION_ROW, "Submit Offer",
                            nullptr, DRAFT_SUBMIT, WM_BUTTON_CLICK),
              new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), DRAFT_MEET_DEMAND, page_handle_callback, 0, 0, 10, NEGOTIATION_ROW,
                            "Meet Demand", nullptr, DRAFT_MEET_DEMAND, WM_BUTTON_CLICK)},
             two);
}

// Runs the checks on the stored offer and submits it only if no message comes back. The user gets
// a message box in either case, and the page is refreshed so that list and form show the new
// state.
void DRAFT_NEGOTIATION_PAGE::submit_offer(PLAYER& player) {
    TEAM* club = manager_club();
    if (club == nullptr) return;
    const LEAGUE* league = gs_game_database->get_league(club->league_id);
    std::string message;
    // Refused input has to be tested first. The stored offer still holds the last accepted amount,
    // say 500,000, and check_draft_offer would pass that although the field now shows something
    // else.
    if (bonus_text_refused) {
        message = "Please enter a bonus.";
    } else if (salary_text_refused && player.club().bonus_offers[0].include_major_contract != 0) {
        message = "Please enter a salary.";
    } else {
        message = check_draft_offer(player, league, draft_budget_room(*club), player.get_draft_slot_bonus());
    }
    if (message.empty()) {
        player.submit_draft_offer();
        // Set here because the submit event returns from handle_page before the common assignment
        // at its end.
        player.team_changed = 1;
        message = "Your offer was submitted. The player will respond via mail within the next few days.";
    }
    open_message_box(0, "Information", message.c_str());
    request_refresh();
}

// Handles the clicks and edits of the page. Selecting a player comes first and needs no earlier
// selection; every other event works on the selected player and is dropped unless he is the club's
// pick and awaits an offer.
int32_t DRAFT_NEGOTIATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    TEAM* club = manager_club();
    if (event == DRAFT_NEGOTIATE) {
        selected_player_id = static_cast<int32_t>(value);
        // The flags describe texts typed for the previous player and must not block the next one's
        // offer.
        bonus_text_refused = salary_text_refused = false;
        request_refresh();
        return 0;
    }
    PLAYER* player = selected_player();
    // Only the club's own unsigned picks, and only while they wait for an offer.
    if (player == nullptr || club == nullptr || !is_unsigned_pick_of(*club, player->id) ||
        draft_negotiation_state(*player, club->team_id) != DRAFT_STATE_AWAITING)
        return 0;
    PLAYER_BONUS_OFFER& offer = player->club().bonus_offers[0];
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    switch (event) {
    case DRAFT_BONUS_TEXT:
        if (edit != nullptr) {
            int32_t amount = 0;
            // An unreadable text leaves the stored bonus alone and only raises the flag, which
            // submit_offer turns into a request to enter a bonus.
            bonus_text_refused = !parse_money_text_checked(edit->get_text(), amount);
            if (!bonus_text_refused) {
                offer.signing_bonus = amount;
                // Writes the accepted amount back into the field, so the field agrees with what is
                // stored.
                show_stored_money(*edit, *gs_game_database, amount);
            }
        }
        break;
    case DRAFT_SALARY_TEXT:
        if (edit != nullptr) {
            int32_t amount = 0;
            // Works like the bonus: a refused text keeps the old salary and blocks the submission
            // until it is corrected or the contract is dropped.
            salary_text_refused = !parse_money_text_checked(edit->get_text(), amount);
            if (!salary_text_refused) {
                offer.annual_salary = amount;
                show_stored_money(*edit, *gs_game_database, amount);
            }
        }
        break;
    case DRAFT_INCLUDE_CONTRACT:
        if (const auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) offer.include_major_contract = box->is_checked() ? 1 : 0;
        // Dropping the contract clears its terms, so that no hidden salary stays in the offer and
        // counts against the budget room. The refused flag goes too, as its field disappears.
        if (offer.include_major_contract == 0) {
            offer.contract_years = 0;
            offer.annual_salary = 0;
            salary_text_refused = false;
        }
        request_refresh();
        break;
    case DRAFT_CONTRACT_YEARS:
        // The list offers only 0 to 6, so the value fits the 8-bit field.
        if (const auto* list = dynamic_cast<WM_LIST_BOX*>(object)) offer.contract_years = static_cast<uint8_t>(list->selected_value);
        break;
    case DRAFT_SUBMIT: submit_offer(*player); return 0;
    // Copies the player's demand into the offer without submitting it; the user still has to press
    // "Submit Offer", and the usual checks apply then.
    case DRAFT_MEET_DEMAND: {
        offer.signing_bonus = player->bonus_demand;
        // The fields are rebuilt from the stored demand, so earlier unreadable input no longer
        // counts.
        bonus_text_refused = salary_text_refused = false;
        int32_t years = 0, salary = 0;
        // Contract terms are filled in only if he wants such a contract and his demand can be
        // obtained. In the other case old terms are cleared, so nothing from an earlier entry
        // stays behind.
        if (player->wants_major_league_contract() && player->get_draft_major_league_demand(years, salary)) {
            offer.include_major_contract = 1;
            offer.contract_years = static_cast<uint8_t>(years);
            offer.annual_salary = salary;
        } else {
            offer.include_major_contract = 0;
            offer.contract_years = 0;
            offer.annual_salary = 0;
        }
        request_refresh();
        break;
    }
    default: return 0;
    }
    // Reached by the events that edit the offer; submission and unknown events have returned
    // before.
    player->team_changed = 1;
    return 0;
}

namespace {

bool make_draft_negotiation_page(const PAGE_LINK& link) {
    new DRAFT_NEGOTIATION_PAGE(link);
    return true;
}

}  // namespace

// Registers the maker under the same id that both constructors pass to PAGE_BASE, so that a link
// to this page id reaches the constructor that reads the link.
void install_draft_negotiation_page() { set_page_maker(DRAFT_NEGOTIATION_PAGE_ID, make_draft_negotiation_page); }
