// DRAFT and RULE5_DRAFT: the state of a league's drafts, their pick records, small queries and stored forms.
//
// Every league owns two DRAFT objects (the first-year player draft and the
// special draft for inaugural and expansion drafts) and one RULE5_DRAFT, and
// stores them inside its own record: the first-year draft, the special
// draft, then the rule 5 draft. The league gives each its league id before
// writing and after reading.
#pragma once

#include <cstdint>
#include <vector>

#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class DRAFT_LIST;
class PLAYER;
class TEAM;

// Draft types (DRAFT::draft_type) and the league's next_draft_type.
enum DRAFT_TYPE : int32_t {
    DRAFT_FIRST_YEAR_PLAYER = 0,
    DRAFT_INAUGURAL = 1,
    DRAFT_EXPANSION = 2,
};

// Draft modes (DRAFT::draft_mode): 1 serpentine, any other value straight.
enum DRAFT_MODE : int32_t {
    DRAFT_STRAIGHT = 0,
    DRAFT_SERPENTINE = 1,
};

// The reserved areas of both drafts: a table of 200 rows of 300 values and
// 200 rows of 10 values. They are always 0 in this program; whatever a file
// holds there is kept and written back.
constexpr int32_t DRAFT_RESERVED_TABLE_ROWS = 200;
constexpr int32_t DRAFT_RESERVED_TABLE_COLUMNS = 300;
constexpr int32_t DRAFT_RESERVED_ROWS = 200;
constexpr int32_t DRAFT_RESERVED_ROW_VALUES = 10;

// One pick of the order: its round, its number within the round (from 1) and
// the team that owns it.
struct DRAFT_PICK {
    static constexpr int32_t STORED_SIZE = 12;
    int32_t round = 0;
    int32_t pick = 0;
    int32_t team_id = 0;
};

// A compensation pick of the supplemental round; the round runs in
// descending sort value.
struct DRAFT_SUPPLEMENTAL_PICK {
    static constexpr int32_t STORED_SIZE = 8;
    int32_t team_id = 0;
    int32_t sort_value = 0;
};

// A pick that changed owner before the order was final.
struct DRAFT_TRADED_PICK {
    static constexpr int32_t STORED_SIZE = 12;
    int32_t from_team_id = 0;
    int32_t to_team_id = 0;
    int16_t round = 0;
    uint8_t traded = 0;  // 1 went in a trade, 0 free-agent compensation
    uint8_t reserved = 0;
};

// A pick to be inserted into a round when the order is finalised.
struct DRAFT_ADDED_PICK {
    static constexpr int32_t STORED_SIZE = 12;
    int32_t round = 0;
    int32_t pick = 0;
    int32_t team_id = 0;
};

// The reserved areas; empty vectors stand for all zeros.
struct DRAFT_RESERVED_AREAS {
    // 200 x 300 values row by row, or empty.
    std::vector<int32_t> table;
    // 200 x 10 values row by row, or empty.
    std::vector<int32_t> rows;

    // Reads or writes the table and the first row_count rows.
    bool serialize(DATA_IO& io, int32_t row_count);
    void clear();
};

// The player of the first entry of the team's draft list for the round (in the list's order) who is
// still in the pool; an entry whose player is gone loses its link mark, and a linked entry taken takes
// the entries linked after it off the team's list. Null when no entry's player is left in the pool.
PLAYER* take_draft_list_player(TEAM& team, int32_t round, const PTRARRAY& pool);
// The order of the entries of a team's draft lists: the round's list, then the rank in it, both with the flag
// set the lowest first (the order they are drafted in) and clear the highest; equal 0.
int16_t compare_draft_picks(const DRAFT_LIST* a, const DRAFT_LIST* b, int32_t flag);

class DRAFT : public DATA_DEVICE_CLIENT {
public:
    // The league data version this program writes; the added picks are
    // stored from version 27 on.
    static constexpr int32_t NEWEST_VERSION = 41;
    static constexpr int32_t FIRST_VERSION_WITH_ADDED_PICKS = 27;

    DRAFT();
    ~DRAFT() override;
    DRAFT(const DRAFT&) = delete;
    DRAFT& operator=(const DRAFT&) = delete;

    // Both directions in the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // At the league version of the DATA_IO's stored forms. Reading replaces the lists;
    // records read before a failure stay in their lists.
    bool serialize(DATA_IO& io) override;

    // The team on the clock: in the supplemental round the team of
    // supplemental pick number supplemental_pick, otherwise the owner of the
    // pick (current_round, current_pick); 0 when there is none.
    int32_t get_team_on_the_clock() const;
    // That team in the game database, or null.
    TEAM* get_current_team() const;
    // The pick with that number in that round, or null.
    DRAFT_PICK* find_pick(int32_t pick, int32_t round) const;
    // Picks of a display round: with supplemental picks display round 2 is
    // the supplemental round and display rounds above 2 are one round lower.
    int32_t count_picks_in_round(int32_t display_round) const;
    // Picks a team owns in a round of a first-year player draft: 1, less the
    // picks traded away, plus those received; 0 for a round outside
    // 1..rounds.
    int32_t count_team_picks_in_round(int32_t team_id, int32_t round) const;

    // Append a record; false when memory ran out.
    bool add_traded_pick(int32_t from_team_id, int32_t to_team_id, int32_t round, uint8_t traded);
    bool add_supplemental_pick(int32_t team_id, int32_t sort_value);
    bool add_pick(int32_t round, int32_t pick, int32_t team_id);
    bool add_added_pick(int32_t round, int32_t pick, int32_t team_id);

    // --- Pick order (draft_order.cpp) ----------------------------------------
    // The league's teams drawn one by one at random (draw k of the n left,
    // take the k-th), the same order in every round; current pick 1 of round
    // 1. Nothing without teams.
    void make_random_draft_order();
    // Gives traded picks to their new owners (the first pick of the round the
    // giving team still owns), inserts the added picks; with clear empties
    // both lists.
    void apply_traded_picks(bool clear);

    // --- Pool, picks and the end of the draft (draft_picks.cpp) ---------------
    // Rebuilds the pool from the world's players: draft-eligible players of
    // this league (or of none), and in a first-year player draft the players
    // of its feeder leagues past their league's draft age; in an expansion
    // draft the unprotected players of the league's organisations.
    void collect_draft_pool();
    // The next pick (straight or serpentine, the supplemental round after
    // round 1); ends the draft after its last round or when the pool is empty.
    // Inside a run of automatic picks the pool kept is tested again instead of
    // collected (see RUN_OF_PICKS).
    void next_pick();
    // Executes the pick of the team on the clock, then moves on.
    void make_pick(class PLAYER& player);
    // The team's draft list, else the computer's choice, else a pass; a pick
    // that names no team is skipped (and logged).
    void make_automatic_pick();
    // Automatic picks until the draft is finished.
    void run_to_end();
    // The display pick number and the overall pick number of the current pick.
    int32_t get_display_pick() const;
    int32_t get_overall_pick() const;
    // The league's slot bonus of the current pick.
    int32_t get_current_slot_bonus() const;
    // The team may give away its pick of the round: false beyond the draft's
    // rounds or when its trades left it none; in round 1 also false when the
    // pick lies in the first half of the order (picks 1 .. the league's teams
    // / 2), the order brought up to date by record first unless the draft is
    // today. Free-agent compensation asks it.
    bool can_give_up_pick(int32_t round, int32_t team_id);
    // Order by the teams' records, worst first (random when no team has one
    // and there is no order yet); supplemental picks highest value first.
    void make_draft_order_by_record();
    // --- Computer choice ------------------------------------------------------
    int32_t choose_pick_strategy(int32_t round);
    int32_t choose_needed_position(int32_t round);
    bool can_afford_player(const class PLAYER& player, bool strict);
    class PLAYER* choose_player(int32_t position, int32_t strategy, int32_t round);
    // Every candidate of the pool for the team (null: the team on the clock), best first, ranked as
    // choose_player ranks them but without the budget test or a cap on their number; a wanted
    // reliever or closer is any pitcher listed as either, a starter one listed as a starter. When
    // nobody fits, the list holds the next position's candidates as choose_player falls back.
    void list_candidates(TEAM* team, int32_t position, int32_t strategy, int32_t round, PTRARRAY& list);
    // Ends the draft: clean-up by its type.
    void end_draft();

    // --- The user's operations (draft_room_operations.cpp) -------------------------
    // The team on the clock takes the player when he is in the pool and the
    // league admits him for that team; false (nothing changed) otherwise.
    bool draft_player_by_id(int32_t player_id);
    // The player the computer would take for the team on the clock; 0 when
    // none (or no team is on the clock).
    int32_t get_recommended_player_id();
    // Automatic picks to the end of the current round, under the progress dialog.
    void complete_round();
    // Automatic picks until a team the manager's team runs (his team or its
    // organisation) is on the clock or the draft ends, under the progress dialog.
    void draft_until_user_pick(int32_t users_team_id);

    // Delete the records of one list.
    void clear_pick_order();
    void clear_traded_picks();
    void clear_supplemental_picks();
    void clear_added_picks();

    DRAFT_PICK* get_pick(int32_t index) const { return pick_order.get_as<DRAFT_PICK>(index); }
    DRAFT_SUPPLEMENTAL_PICK* get_supplemental_pick(int32_t index) const {
        return supplemental_picks.get_as<DRAFT_SUPPLEMENTAL_PICK>(index);
    }
    DRAFT_TRADED_PICK* get_traded_pick(int32_t index) const {
        return traded_picks.get_as<DRAFT_TRADED_PICK>(index);
    }
    DRAFT_ADDED_PICK* get_added_pick(int32_t index) const {
        return added_picks.get_as<DRAFT_ADDED_PICK>(index);
    }

    ZIRK_STRING reserved_text;  // always empty; stored
    int16_t current_round = 0;  // from 1; 1 during the supplemental round
    int16_t rounds = 0;
    int16_t reserved_short[2] = {};  // stored
    int16_t current_pick = 0;        // slot in the current round's order
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t scratch = 0;  // not stored
    int32_t draft_type = DRAFT_FIRST_YEAR_PLAYER;
    int32_t draft_mode = DRAFT_STRAIGHT;
    uint8_t in_supplemental_round = 0;
    int32_t supplemental_pick = 0;  // 1-based, in the supplemental round
    DRAFT_RESERVED_AREAS reserved;  // only the first 199 reserved rows are stored
    int32_t league_id = 0;
    int32_t last_pick_player_id = 0;  // not stored
    PTRARRAY pool;                    // PLAYER*, not owned; not stored
    PTRARRAY traded_picks;            // DRAFT_TRADED_PICK*, owned
    PTRARRAY pick_order;              // DRAFT_PICK*, owned
    PTRARRAY supplemental_picks;      // DRAFT_SUPPLEMENTAL_PICK*, owned
    PTRARRAY added_picks;             // DRAFT_ADDED_PICK*, owned

private:
    // A run of automatic picks (run_to_end, complete_round, draft_until_user_pick): it starts with a
    // collection of the pool, and within it a pick's next_pick tests again only the players kept in the
    // pool. Between its picks nothing but a pick changes a player, and a pick changes no player it does not
    // take: it only takes players off offer, never puts one on, so the players tested again are the pool a
    // collection gives, in its order.
    class RUN_OF_PICKS {
    public:
        explicit RUN_OF_PICKS(DRAFT& draft);
        ~RUN_OF_PICKS() { --draft_.runs_of_picks_; }
        RUN_OF_PICKS(const RUN_OF_PICKS&) = delete;
        RUN_OF_PICKS& operator=(const RUN_OF_PICKS&) = delete;

    private:
        DRAFT& draft_;
    };

    // The player is on offer in this draft of the league (retired and deleted players aside).
    bool is_on_offer(const class PLAYER& player, const class LEAGUE& league) const;
    // The pool's players still on offer, in their order.
    void test_pool_again();
    // The candidates of the pool for the team, best first (whole_list: a page's list, see
    // list_candidates); empty when nobody fits any fallback.
    void rank_candidates(TEAM& chooser, int32_t position, int32_t strategy, int32_t round, bool whole_list,
                         std::vector<class PLAYER*>& candidates);

    int32_t runs_of_picks_ = 0;  // the runs of picks open, not stored
};

class RULE5_DRAFT : public DATA_DEVICE_CLIENT {
public:
    RULE5_DRAFT();
    ~RULE5_DRAFT() override;
    RULE5_DRAFT(const RULE5_DRAFT&) = delete;
    RULE5_DRAFT& operator=(const RULE5_DRAFT&) = delete;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // The stored form has one layout; reading replaces the order.
    bool serialize(DATA_IO& io) override;

    // The owner of the pick (current_round, current_pick), else 0.
    int32_t get_team_on_the_clock() const;
    // That team in the game database, or null.
    TEAM* get_current_team() const;
    // The pick with that number in that round, or null.
    DRAFT_PICK* find_pick(int32_t pick, int32_t round) const;

    bool add_pick(int32_t round, int32_t pick, int32_t team_id);
    void clear_pick_order();
    DRAFT_PICK* get_pick(int32_t index) const { return pick_order.get_as<DRAFT_PICK>(index); }

    // --- The draft (rule5_draft.cpp) ----------------------------------------------
    // The pool: the players of the league's organisations who are off the
    // 40-man roster and the 60-day list, not a designated veteran of more than
    // three service years, not bound to the active roster, professionals for
    // their protected years, and eligible for the league.
    void collect_pool();
    // The teams by last season's record, worst first, the same order in every
    // round (nothing without teams); pick 1 of round 1.
    void make_order_by_record();
    // The teams drawn one by one at random, the same order in every round.
    void make_random_order();
    // The next pick; a round without a pick, an empty pool or the last round
    // ends the draft (the event is over, the draft lists emptied).
    void next_pick();
    // The team on the clock drafts the player (null: passes; a full 40-man
    // roster passes too): he leaves his organisation with its text and letter,
    // joins the team bound to its active roster, and the texts of the pick are
    // written. Then the next pick.
    void make_pick(PLAYER* player);
    // The team's draft list for the round, else a human-run team passes and
    // a computer-run team takes the computer's choice (or passes).
    void make_automatic_pick();
    // The user's pick for the team on the clock: a player of the pool the
    // league admits for it, with room on its 40-man roster; 0 passes. True
    // when the pick was made or passed.
    bool make_human_pick(int32_t player_id);
    // The computer's choice for the team on the clock as an id; 0 when none.
    int32_t suggest_player();
    // The computer's choice: the best players of each position group in
    // turn who would improve the team and whose salary is not far above
    // what they would ask. Null when none (or no team is on the clock).
    PLAYER* choose_player();
    // Automatic picks to the end of the draft, of the round, or until the
    // team is on the clock.
    void run_to_end();
    void run_to_end_of_round();
    void run_to_users_pick(int32_t users_team_id);

    ZIRK_STRING reserved_text;  // always empty; stored
    uint16_t current_round = 0;
    uint16_t rounds = 10;
    uint16_t reserved_short[2] = {};  // stored
    uint16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t scratch = 0;  // not stored
    uint8_t picked_this_round = 0;
    DRAFT_RESERVED_AREAS reserved;  // all 200 reserved rows are stored
    int32_t league_id = 0;
    int32_t last_pick_player_id = 0;  // -1 after a pass; not stored
    PTRARRAY pool;                    // PLAYER*, not owned; not stored
    PTRARRAY pick_order;              // DRAFT_PICK*, owned
};

// The computer judges that the player would improve the team: he is worth
// more than the weakest player of its active roster at his best position
// (nobody there: the weakest of his kind, pitchers or hitters; pitchers by
// their pitching value), both as the team's evaluator sees them; an empty
// active roster takes anybody, one that already holds a player bound to it
// (a rule 5 pick) nobody.
bool is_player_upgrade(TEAM& team, PLAYER& player);
