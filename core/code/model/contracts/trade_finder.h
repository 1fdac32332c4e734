// TRADE_FINDER: the computer general managers' trade talks of one league and day. The finder is prepared
// for the league (the teams that may start a trade, every partner with its organisation sorted by value and
// its needs), then runs its six offer steps; each step builds candidate trades, grades them for both teams
// and executes them between computer teams or proposes them to a human manager.
//
// A finder is made once per league and day; after each completed trade the
// two clubs' partner records are prepared again. Its lists keep their room
// between preparations, and an attempt allocates nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/player/player.h"
#include "model/team/team.h"

class LEAGUE;
class PLAYER;
class TRADE;

// Two players close in age (the older one's age widens the band) and in
// overall value (within a tenth of the larger).
bool are_ages_close(const PLAYER& a, const PLAYER& b);
bool are_values_close(const PLAYER& a, const PLAYER& b);

// Whether the talks value the partners' organisations as their judges see them (on by default); the tests
// that measure what the judges change turn it off for a run to compare with.
void set_trade_partners_judged(bool judged);

class TRADE_FINDER {
public:
    TRADE_FINDER() = default;
    TRADE_FINDER(const TRADE_FINDER&) = delete;
    TRADE_FINDER& operator=(const TRADE_FINDER&) = delete;
    // Closes the round of gradings its preparation opened.
    ~TRADE_FINDER();
    // True when at least one team of the league may start a trade. Every partner's organisation is valued
    // as its judge sees it (its general manager, its manager for a club a human runs) until end_talks. The
    // gradings until then make one round (open_grading_round), through the trades made.
    bool prepare(int32_t league_id);
    // The day's talks are over: every player a judge valued has his own values back, and the round of
    // gradings the preparation opened is closed.
    void end_talks();
    // The team is a partner and needs a player at the position (its grade there is negative).
    bool team_needs_position(int32_t team_id, int32_t position) const;
    // The player would improve the team.
    bool is_upgrade(PLAYER& player, TEAM& team);

    // The six offer steps, run in this order.
    void offer_position_swap();
    void offer_hitter_for_pitcher();
    void offer_veteran_for_prospect();
    void offer_starter_swap();
    void offer_block_player_for_prospects();
    void offer_block_player_for_surplus();
    // All six in order.
    void run_offer_steps();

    // The offers per round from the world's trading frequency (-2..2).
    static int32_t offers_for_frequency(int32_t frequency);
    int32_t offers_per_round() const { return offers_per_round_; }
    int32_t team_count() const { return static_cast<int32_t>(teams_.size()); }
    int32_t partner_count() const { return static_cast<int32_t>(partners_.size()); }

private:
    struct PARTNER {
        TEAM* team = nullptr;
        POSITION_NEEDS needs;
        TRADE_ORGANIZATION organization;  // by overall value, best first, the starter grades of the preparation
        // The working values its judge left on its players when it was prepared (none unjudged).
        std::vector<std::pair<PLAYER*, PLAYER_VALUES>> judged;
    };
    // What a completed attempt leads to.
    enum class OUTCOME { NONE, MADE };

    // The partner's needs and sorted organisation, its players valued by its judge.
    void prepare_partner(PARTNER& partner);
    // After a trade between q and s: their two partner records prepared again.
    void prepare_again(const TEAM& q, const TEAM& s);
    PARTNER* partner_of(const TEAM& team);
    TEAM* random_team(const std::vector<TEAM*>& list) const;
    TEAM* random_partner_team() const;
    // A veteran pitcher of no starter grade from the partner's sorted organisation (the third or fourth such);
    // the other pickers are the team's (TEAM::pick_trade_target and its kin) over the same list.
    PLAYER* get_reliever(PARTNER& partner);
    // The partner has a surplus at the code: two players (three catchers), or the count given.
    bool has_surplus(const PARTNER& partner, int32_t code, int32_t starters_needed) const;
    // The source tests of a player: no recent arrival, not traded this
    // season, at least f times the level of his position, the age rule and
    // tradeable.
    bool passes_source_tests(PLAYER& player, double f, int32_t min_age, int32_t max_age) const;
    int32_t level_of(const PLAYER& player) const;
    // The position swap and the hitter for a pitcher: a backup fielder of a team
    // with a surplus for a backup at first_code..last_code of a partner he
    // would improve. A grade of -1 takes a pick from the partner's side when
    // the partner is the computer, and a human partner only with
    // pick_for_human_partner.
    void offer_backup_for_backup(int32_t rounds, int32_t first_code, int32_t last_code, int32_t step,
                                 bool pick_for_human_partner);
    // A prospect of the partner goes to the side when he is not in the trade yet.
    void add_prospect(TRADE& trade, int32_t side, PARTNER& partner, int32_t third);
    void add_reliever(TRADE& trade, int32_t side, PARTNER& partner);
    // The trade q offers s: r from q, p from s, cleared and filled; null without a trade.
    TRADE* start_trade(TEAM& q, PLAYER& r, TEAM& s, PLAYER& p);
    // Legal, graded within the limits after the sweeteners, and not to a human
    // team of an online league: the trade is completed and the finder prepared again.
    bool finish_trade(TRADE& trade, int32_t step, int32_t g0_min, int32_t g1_min, bool sweeten,
                      bool pick_when_g0_negative, bool pick_only_at_minus_one);
    void complete(TRADE& trade, TEAM& q, TEAM& s, int32_t step);
    // The prospect checks of the veteran steps: talent above the league's
    // first level, no recent arrival, not traded, tradeable, not untouchable.
    bool passes_prospect_tests(PLAYER& player) const;
    bool is_rebuilding_for(const TEAM& s, const PLAYER& r) const;

    int32_t league_id_ = 0;
    LEAGUE* league_ = nullptr;
    int32_t offers_per_round_ = 1;
    std::vector<TEAM*> teams_;
    std::vector<TEAM*> partner_teams_;
    std::vector<PARTNER> partners_;
    std::vector<int32_t> partner_by_team_;  // team id -> partner index + 1; 0 none
    // The own value blocks of the players a judge has valued since the talks began, to be given back.
    struct OWN_VALUES {
        PLAYER* player = nullptr;
        PLAYER_VALUES values;
        int32_t team_id = 0;  // whose partner record valued him
    };
    std::vector<OWN_VALUES> own_values_;
    // The clubs whose players a grading has valued since the last preparation (a club may repeat).
    std::vector<const TEAM*> graded_;
};
