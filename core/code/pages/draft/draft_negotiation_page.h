// DRAFT_NEGOTIATION_PAGE (page id 44, "Draft Pick Negotiation"): the manager negotiates signing bonuses, and
// a guaranteed major-league contract where one is asked, with the players his club drafted and has not signed.
// The offer being prepared lives in the player's record, so it survives leaving the page and is saved with
// the world. The link holds the user id and the selected player.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_GRID;

constexpr int32_t DRAFT_NEGOTIATION_PAGE_ID = 44;

enum DRAFT_NEGOTIATION_EVENT : int32_t {
    DRAFT_NEGOTIATE = 1,
    DRAFT_BONUS_TEXT = 2,
    DRAFT_INCLUDE_CONTRACT = 3,
    DRAFT_SALARY_TEXT = 4,
    DRAFT_CONTRACT_YEARS = 5,
    DRAFT_SUBMIT = 6,
    DRAFT_MEET_DEMAND = 7,
};

enum DRAFT_NEGOTIATION_STATE : uint8_t { DRAFT_STATE_AWAITING, DRAFT_STATE_PENDING, DRAFT_STATE_BROKEN_OFF };

// Where the negotiation with the player stands for the club.
DRAFT_NEGOTIATION_STATE draft_negotiation_state(const PLAYER& player, int32_t team_id);
// "1st Rd , 12th Overall"; a supplemental pick "1st Rd  (Suppl.), 35th Overall".
std::string draft_pick_text(const PLAYER& player);
// The club's room for signing bonuses and contracts: its cash and remaining budget less the bonus and salary
// of its submitted, unanswered draft offers.
int64_t draft_budget_room(TEAM& club);
// The owner's and the form's checks of the player's current offer, in their order: the refusal's text, or
// empty when the offer may be submitted. Sums are taken in 64 bits.
std::string check_draft_offer(const PLAYER& player, const LEAGUE* league, int64_t budget_room, int32_t slot_bonus);

class DRAFT_NEGOTIATION_PAGE : public PAGE_BASE {
public:
    DRAFT_NEGOTIATION_PAGE();
    explicit DRAFT_NEGOTIATION_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = 0;
    int32_t selected_player_id = 0;
    // A typed bonus or salary that is no amount (or beyond 32 bits): the offer is not submitted.
    bool bonus_text_refused = false;
    bool salary_text_refused = false;
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* list_grid = nullptr;
    WM_GRID* offer_grid = nullptr;
    std::string negotiation_text;

private:
    PLAYER* selected_player() const;
    void create_negotiation_box(PLAYER& player, TEAM& club, int32_t left, int32_t width, int32_t height);
    void submit_offer(PLAYER& player);
};

void install_draft_negotiation_page();
