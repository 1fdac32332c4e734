// The voting page (page id 41): the user's ballots of the season awards (tab 1, in the off-season until the
// awards are given) and his picks of the two All-Star rosters (tab 2, in the 30 days before the game while
// the rosters are open). "Ask Computer" fills them as the league would, "FINISH" makes them count.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/league/league_voting.h"
#include "zirk/ptrarray.h"

class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class PLAYER_LIST_PANEL;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

constexpr int32_t VOTE_PAGE_ID = 41;
constexpr int32_t VOTE_TAB_AWARDS = 1;
constexpr int32_t VOTE_TAB_ALL_STARS = 2;

enum VOTE_PAGE_CODE : int32_t {
    VOTE_ASK_AWARDS = 1,
    VOTE_ASK_ALL_STARS = 2,
    VOTE_FINISH_AWARDS = 3,
    VOTE_FINISH_ALL_STARS = 4,
    VOTE_CONFIRM_AWARDS = 5,
    VOTE_CONFIRM_ALL_STARS = 6,
    VOTE_QUALIFY = 10,
    VOTE_ROOKIES = 11,
    VOTE_SUB_LEAGUE = 12,
    VOTE_REMOVE_ALL_STAR = 30,  // + the All-Star team index
};

// The ballots of the four three-place awards, in the order the boxes and the link keep them.
enum VOTE_AWARD : int32_t { VOTE_HITTER = 0, VOTE_PITCHER = 1, VOTE_ROOKIE = 2, VOTE_CUSTOM = 3 };

class VOTE_PAGE : public PAGE_BASE {
public:
    explicit VOTE_PAGE(int32_t tab);
    // From a link's bytes; an id naming nobody leaves its slot empty, counts are checked against the bytes
    // left before anything is taken.
    explicit VOTE_PAGE(const PAGE_LINK& link);
    ~VOTE_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;

    // A three-place ballot's slot.
    PLAYER*& award_slot(int32_t award, int32_t sub_league, int32_t place);
    // A player dropped on a widget of the page: from the candidate list (kind 0) or from a ballot slot
    // (kind 1, source the slot's widget). True when the page changed.
    bool drop_player(WM_SCREEN_OBJECT* target, int32_t player_id, int32_t kind, WM_SCREEN_OBJECT* source);
    // "Ask Computer" of the award vote: the hitter, pitcher, rookie and defense ballots from the season.
    void compute_award_ballots();

    int32_t league_id = 1;
    int32_t tab_item_id = VOTE_TAB_AWARDS;
    PANEL_FRAME* frame = nullptr;
    // The frame's tab records: the frame reads them while it lives.
    PANEL_FRAME_TAB frame_tabs[2];
    PLAYER_LIST_PANEL* list_panel = nullptr;
    AWARD_BALLOTS ballots;
    WM_BUTTON* award_slot_buttons[4][2][3] = {};
    WM_BUTTON* defense_slot_buttons[2][9] = {};
    PTRARRAY carried_player_lists[2];
    WM_SCRIPT* all_star_drop_areas[2] = {};
    PTRARRAY candidates{0, 0};
    std::string message;  // the tab's closing message when it shows one

private:
    void create_award_voting_tab(LEAGUE& league);
    void create_all_star_voting_tab(LEAGUE& league);
    void show_message(const char* text);
    void add_candidate_list(LEAGUE& league);
    void clear_widgets();
};

// The abbreviation a player's position shows: a pitcher's role, else his position; "-" for none.
const char* vote_position_abbreviation(const PLAYER& player);
// True when the All-Star rosters of the league are open for the vote now.
bool all_star_voting_open(const LEAGUE& league);

// The drop handler of the page's ballot slots and of the names dragged onto them, from the page's own slots
// or from the candidate list (through the shared roster drop handler).
int32_t vote_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t event,
                           intptr_t player_id, intptr_t kind);

void install_vote_page();
