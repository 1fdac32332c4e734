// The league standings page (page id 15): the current league's standings in one of four views chosen in its
// title bar - division standings with the leaders (and the playoff bracket while the playoffs run and after
// them), the standings by sub-league, the wild card standings and the expanded standings.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class LEAGUE;
class PANEL_FRAME;

constexpr int32_t LEAGUE_STANDINGS_PAGE_ID = 15;
// The view menu's code; its value is the view.
constexpr int32_t STANDINGS_VIEW_CODE = 1;

enum STANDINGS_VIEW : int16_t {
    STANDINGS_VIEW_BASIC = 0,
    STANDINGS_VIEW_SUB_LEAGUE = 1,
    STANDINGS_VIEW_WILD_CARD = 2,
    STANDINGS_VIEW_EXPANDED = 3,
};

class LEAGUE_STANDINGS_PAGE : public PAGE_BASE {
public:
    LEAGUE_STANDINGS_PAGE();
    // From a link's bytes: the league id, which becomes the current league (an id below 1 keeps it).
    explicit LEAGUE_STANDINGS_PAGE(const PAGE_LINK& link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    int32_t league_id = 1;
    PANEL_FRAME* frame = nullptr;  // the page's frame of the last build

private:
    void build_division_view(LEAGUE& league, int32_t half_width, int32_t gap, int32_t top, int32_t height);
    void build_sub_league_view(LEAGUE& league, int32_t half_width, int32_t gap, int32_t top, int32_t height);
    void build_wild_card_view(LEAGUE& league, int32_t half_width, int32_t gap, int32_t top, int32_t height);
    void build_expanded_view(LEAGUE& league, int32_t width, int32_t height);
};

// The Pythagorean wins of a record: runs scored and allowed to the power 1.83, of the games played.
int32_t pythagorean_wins(int32_t runs_scored, int32_t runs_allowed, int32_t games);
// The expanded view's texts: "+10", "-5", "0"; "W4", "L2", " "; "X", " ", the number.
const char* pythagorean_difference_style(int32_t difference);
std::string pythagorean_difference_text(int32_t difference);
std::string streak_text(int32_t streak);
std::string magic_number_text(int32_t magic_number);

// Puts the page's maker into the page factory.
void install_league_standings_page();
