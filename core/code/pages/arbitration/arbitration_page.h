// ARBITRATION_PAGE (page id 43, "Salary Arbitration"): the off-season decisions on the manager's own players
// whose major-league contracts run out - the one-year figure for each player eligible for arbitration, and
// the arbitration offered to players eligible for free agency (where lost free agents bring draft picks).
// The page records the decisions in the players; the league's contract processing acts on them. The link
// holds the user id.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_GRID;

constexpr int32_t ARBITRATION_PAGE_ID = 43;
constexpr int32_t ARBITRATION_OFFER_CHECK = 1;
constexpr int32_t ARBITRATION_SUBMIT = 100;       // + player id
constexpr int32_t ARBITRATION_WITHDRAW = 1000000;  // + player id

// The answer to a typed figure.
enum ARBITRATION_FIGURE : uint8_t {
    ARBITRATION_FIGURE_ACCEPTED,
    ARBITRATION_FIGURE_WITHDRAWN,  // "0" or an empty field
    ARBITRATION_FIGURE_TOO_LOW,    // below the minimum salary or 80 % of the current salary
    ARBITRATION_FIGURE_NO_AMOUNT,  // text that is no amount of money
};
// Checks the figure typed for the player (a text of money) against the league's minimum salary and 80 % of
// his current salary; the amount read is left in figure.
ARBITRATION_FIGURE check_arbitration_figure(const char* text, const PLAYER& player, const LEAGUE& league, int32_t& figure);

// The explanation under a section: "%d" is the date of the league's event of that type; without such an
// event the date clause is left out ("Before the deadline, ..."); "%n" is the years of the super-two rule.
std::string arbitration_explanation(const char* text, const LEAGUE& league, int32_t event_type);

class ARBITRATION_PAGE : public PAGE_BASE {
public:
    ARBITRATION_PAGE();
    explicit ARBITRATION_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t user_id = -1;
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* grid = nullptr;

private:
    void submit(int32_t player_id, WM_SCREEN_OBJECT* field);
    // A section's explanation under its rows, wrapped over the grid's width.
    void append_explanation(const std::string& text);
};

void install_arbitration_page();
