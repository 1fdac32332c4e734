// The computer general managers' trade talks: the finder's preparation, its pickers over the partners'
// organisations, the six offer steps, the balancing cash and the draft-pick sweetener.
#include "model/contracts/trade_finder.h"

#include <algorithm>

#include "model/contracts/contract.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_proposal_memory.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "zirk/ptrarray.h"

namespace {

// A completed trade hands its step number to count_computer_trade and uses it for nothing else, so
// each offer step needs a number of its own.
constexpr int32_t STEP_POSITION_SWAP = 0;
constexpr int32_t STEP_HITTER_FOR_PITCHER = 1;
constexpr int32_t STEP_VETERAN_FOR_PROSPECT = 2;
constexpr int32_t STEP_STARTER_SWAP = 3;
constexpr int32_t STEP_BLOCK_FOR_PROSPECTS = 4;
constexpr int32_t STEP_BLOCK_FOR_SURPLUS = 5;

// These codes index organization_position_counts and the position_rating_levels table. Fielders
// are counted under their position and pitchers under their role, which is why the pitcher codes
// start at 11 and position 1 never appears as a code here.
constexpr int32_t CATCHER = 2;
constexpr int32_t RIGHT_FIELD = 9;
constexpr int32_t DESIGNATED_HITTER = 10;
constexpr int32_t STARTING_PITCHER = 11;
constexpr int32_t RELIEVER = 12;
constexpr int32_t STARTER_GRADE = 3;
constexpr int32_t VETERAN_AGE = 25;
constexpr int32_t REBUILDING = 2;
constexpr int32_t BLOCK_AGE_LIMIT = 33;
constexpr int32_t NO_AGE_LIMIT = 200;
constexpr int32_t SMALL_MARKET = 5;
constexpr int32_t FIRST_ROUND_MARKET_LIMIT = 8;
constexpr int32_t MAX_PICK_ROUND = 5;
constexpr int32_t BALANCING_GAP = 500000;
constexpr int32_t MAX_BALANCING_CASH = 3000000;
constexpr int32_t TRADE_STATUS_UNTOUCHABLE = 1;

// A sweetener pick from side 1: never, when q's grade is -1, or whenever it is negative.
enum PICK_FROM_SIDE1 : int32_t { PICK_NEVER = 0, PICK_AT_MINUS_ONE = 1, PICK_WHEN_NEGATIVE = 2 };

// Empty slots and ids that no longer resolve add nothing. The sum is kept in 64 bits, so a side
// full of large contracts cannot overflow it.
int64_t side_salaries(const TRADE& trade, int32_t side) {
    int64_t sum = 0;
    for (int32_t id : trade.player_ids[side])
        if (const PLAYER* player = id > 0 ? lookups().player(id) : nullptr) sum += player->contract.current_major_salary();
    return sum;
}

// The trade names a player whom another deal still holds: a club's proposal, which stays open for the
// manager to answer in its days, or a trade whose players are on waivers until they clear. Neither is
// sent, so the tradeable test lets their players pass; the talks leave them to their deal.
bool names_player_of_waiting_deal(const TRADE& trade) {
    // A missing trade list means that no deal can be waiting, and the loop is then skipped.
    const PTRARRAY* trades = player_services().get_trades();
    for (int32_t i = 0; trades != nullptr && i < trades->get_count(); ++i) {
        const TRADE* other = trade_in_list(*trades, i);
        // The trade under construction may stand in this same list. Without the comparison with
        // &trade it could match its own players and block itself.
        if (other == nullptr || other == &trade || other->closed != 0) continue;
        if (other->computer_made == 0 && other->waiting_for_waivers == 0) continue;
        for (const auto& side : trade.player_ids)
            for (int32_t id : side)
                if (id > 0 && other->contains_player(id)) return true;
    }
    return false;
}

// A code outside the table counts as 0 players, so has_surplus answers no for it instead of
// reading past the array.
int32_t position_count(const TEAM& team, int32_t code) {
    return code >= 0 && code < TEAM_POSITION_COUNTS ? team.organization_position_counts[code] : 0;
}

}  // namespace

// --- Similarity tests ---------------------------------------------------------------------------

bool are_ages_close(const PLAYER& a, const PLAYER& b) {
    // The order of the arguments matters: when b is the younger one the gap counts one year less.
    // With a 28 and b 32, d is 4 and fails the limit of 4 for an oldest age above 30. With a 32
    // and b 28, d is -4, becomes 3 and passes.
    int32_t d = b.age - a.age;
    if (d < 0) d = -d - 1;
    if (d < 2) return true;
    // The older the elder of the two, the smaller the gap allowed: d may reach 5 up to age 27, 4
    // up to 30, 3 up to 35 and 2 beyond that.
    const int32_t oldest = std::max(a.age, b.age);
    if (oldest > 35) return d < 3;
    if (oldest > 30) return d < 4;
    if (oldest > 27) return d < 5;
    return d < 6;
}

// The gap must stay below a tenth of the higher value, and as with the ages it counts one point
// less when b is the lower. For a 54 and b 60 the limit is 6 and d is 6, which fails. For a 60 and
// b 54 d becomes 5, which passes.
bool are_values_close(const PLAYER& a, const PLAYER& b) {
    int32_t d = b.values.overall_value - a.values.overall_value;
    if (d < 0) d = -d - 1;
    return d < round_to_int(0.1 * std::max(a.values.overall_value, b.values.overall_value));
}

// --- Cash and picks --------------------------------------------------------------------------------

void TRADE::add_balancing_cash() {
    // Half of the calls end here, so a trade often goes on without cash even when the salaries are
    // far apart.
    if (random_coin_flip()) return;
    TEAM* teams[TRADE_SIDES] = {lookups().team(team_ids[0]), lookups().team(team_ids[1])};
    if (teams[0] == nullptr || teams[1] == nullptr) return;
    // Cash needs financials switched on in the leagues of both clubs, since one pays it and the
    // other books it.
    for (const TEAM* team : teams) {
        const LEAGUE* league = lookups().league(team->league_id);
        if (league == nullptr || league->rules_financials == 0) return;
    }
    // The side whose players earn more pays, which offsets salary the other side takes on.
    // Salaries are read from the players named so far, so the offer steps call this only after the
    // last extra player has been added.
    const int64_t salaries[TRADE_SIDES] = {side_salaries(*this, 0), side_salaries(*this, 1)};
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        const int64_t gap = salaries[side] - salaries[1 - side];
        if (gap <= 0) continue;
        // The gap must exceed 500,000, and then either the coin flip or a small market on the
        // receiving side is enough.
        if (gap > BALANCING_GAP && (random_coin_flip() || teams[1 - side]->finances.market <= SMALL_MARKET)) {
            // A gap of 2,800,000 is paid in full and one of 5,000,000 is cut to 3,000,000. The cap
            // also keeps the amount within 32 bits. If the payer does not hold more than the
            // amount, no smaller sum is tried and cash[side] stays as it was.
            const int64_t amount = std::min<int64_t>(gap, MAX_BALANCING_CASH);
            if (amount < teams[side]->finances.cash) cash[side] = static_cast<int32_t>(amount);
        }
        // Only one side can have a positive gap, so the search ends here whether or not cash was
        // set. Equal salaries never reach this point and leave the trade without cash.
        return;
    }
}

// The given side offers the pick. The method may well add nothing, as every test that fails
// returns silently, so finish_trade grades the trade again instead of assuming that a pick came
// in.
void TRADE::add_draft_pick(int32_t side) {
    if (side != 0 && side != 1) return;
    const TEAM* team = lookups().team(team_ids[side]);
    const TEAM* other = lookups().team(team_ids[1 - side]);
    if (team == nullptr || other == nullptr || team->finances.market <= SMALL_MARKET) return;
    // A pick can only pass between clubs of one league, because the draft that holds it belongs to
    // that league.
    if (random_coin_flip() || team->league_id != other->league_id) return;
    const LEAGUE* league = lookups().league(team->league_id);
    if (league == nullptr || league->rules_draft_pick_trading == 0 || league->rules_amateur_draft == 0) return;
    // Only the first five rounds are drawn from, or fewer when the draft itself is shorter: a
    // draft of 20 rounds gives 1 to 5 and one of 3 rounds gives 1 to 3.
    const int32_t rounds = std::min<int32_t>(league->amateur_draft.rounds, MAX_PICK_ROUND);
    if (rounds < 1) return;
    int32_t round = random_1_to_n(rounds);
    // A first-round pick survives one draw in ten, and only for a market below 8. Small markets
    // have already returned, so the market must be above 5 as well. Otherwise the pick becomes one
    // of round 2, which makes that round the likeliest.
    if (round == 1 && !(random_one_in(10) && team->finances.market < FIRST_ROUND_MARKET_LIMIT)) round = 2;
    // The club must still hold a pick in the round, since it may have dealt its own away. The
    // first slot is overwritten, so a side carries at most one sweetener pick.
    if (league->amateur_draft.count_team_picks_in_round(team->team_id, round) >= 1)
        draft_pick_rounds[side][0] = round;
}

// --- Preparation -------------------------------------------------------------------------------------

int32_t TRADE_FINDER::offers_for_frequency(int32_t frequency) {
    // The result sets the length of the offer steps, which repeat n + 1 or 2n + 1 times. The
    // default covers 0 and unknown settings: 4 offers give 5 or 9 repetitions, while the highest
    // setting of 15 gives 16 or 31.
    switch (frequency) {
        case -2: return 1;
        case -1: return 3;
        case 1: return 8;
        case 2: return 15;
        default: return 4;
    }
}

namespace {

// One flag for the whole program, not for one finder. It is read when a partner is prepared, so a
// change takes effect with the next preparation and leaves records already made as they are.
bool partners_judged = true;

}  // namespace

void set_trade_partners_judged(bool judged) { partners_judged = judged; }

TRADE_FINDER::~TRADE_FINDER() { close_grading_round(); }

// Puts back the values that prepare_partner saved before the judges revalued the players. The
// saved entries hold plain player pointers, so the players must still exist when this runs. The
// destructor closes only the grading round; the values return through this call or the next
// prepare.
void TRADE_FINDER::end_talks() {
    close_grading_round();
    for (const OWN_VALUES& own : own_values_) own.player->values = own.values;
    own_values_.clear();
}

// Returns false when the league does not resolve or no club of it may start talks. The team lists
// are cleared before either test, so after a failure no club from an earlier preparation is left
// to start a talk, and no grading round is open.
bool TRADE_FINDER::prepare(int32_t league_id) {
    // Each preparation starts from the players' own values: the needs are the clubs' own.
    end_talks();
    const WORLD* world = lookups().world();
    offers_per_round_ = offers_for_frequency(world != nullptr ? world->ai_trading_frequency : 0);
    league_id_ = league_id;
    league_ = lookups().league(league_id);
    teams_.clear();
    partner_teams_.clear();
    graded_.clear();
    if (league_ == nullptr) return false;

    static PTRARRAY league_teams{64, 0};
    league_->get_teams(league_teams);
    for (int32_t i = 0; i < league_teams.get_count(); ++i) {
        TEAM* team = league_teams.get_as<TEAM>(i);
        // teams_ holds the clubs that open talks, the q of the offer steps. Affiliates are left
        // out because their players are dealt through the parent organisation.
        if (team == nullptr || team->parent_team_id != 0) continue;
        if (team->prevent_any_moves != 0 && gs_ai_override == 0) continue;
        // A human club opens talks only when it has left trades to the computer. If its manager
        // record does not resolve, it is treated like a computer club.
        if (team->human_team != 0 && lookups().human_manager(team->human_id) != nullptr &&
            !team->computer_handles(ROSTER_TASK_TRADES))
            continue;
        if (league_->league_state == LEAGUE_STATE_PLAYOFFS && league_->is_playoff_team(team->team_id)) continue;
        teams_.push_back(team);
    }
    if (teams_.empty()) return false;

    // The partners are gathered from the whole world and under looser rules than the starters:
    // human clubs and clubs barred from moves stay in, since complete can send them a proposal
    // instead of carrying the trade out.
    const PTRARRAY* all = lookups().teams();
    int32_t highest_id = 0;
    for (int32_t i = 0; all != nullptr && i < all->get_count(); ++i) {
        TEAM* team = all->get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->parent_team_id != 0 || team->allstar_team != 0) continue;
        if (team->league_id != league_id) {
            const LEAGUE* own = lookups().league(team->league_id);
            // A club from another league needs the consent of both leagues to such trades, and its
            // own league must allow trading at all. A foreigner limit of -1 in this league also
            // demands the same nation.
            if (league_->rules_trades_other_leagues == 0 || own == nullptr) continue;
            if (league_->rules_foreigner_limit == -1 && own->nation_id != league_->nation_id) continue;
            if (own->rules_trading == 0 || own->rules_trades_other_leagues == 0) continue;
        }
        partner_teams_.push_back(team);
        highest_id = std::max(highest_id, team->team_id);
    }

    // The partners' records keep their lists' room from one preparation to the next.
    partners_.resize(partner_teams_.size());
    // The table maps a team id to its partner index plus one, so that 0 can mean "no partner".
    // With a highest id of 30 it has 31 entries, and the partner at index 0 is stored as 1.
    // partner_of and team_needs_position take the one off again.
    partner_by_team_.assign(static_cast<size_t>(highest_id) + 1, 0);
    for (size_t index = 0; index < partner_teams_.size(); ++index) {
        TEAM* team = partner_teams_[index];
        partners_[index].team = team;
        partner_by_team_[static_cast<size_t>(team->team_id)] = static_cast<int32_t>(index) + 1;
        prepare_partner(partners_[index]);
    }
    // The day's gradings make one round: a trade changes nothing of the clubs the kept figures do not compare.
    open_grading_round();
    return true;
}

void TRADE_FINDER::prepare_partner(PARTNER& partner) {
    TEAM* team = partner.team;
    partner.needs = POSITION_NEEDS();
    // The needs are read before the judge revalues anybody, so they rest on the players' own
    // values. Calling this after revalue_organization would mix the judge's opinion into them.
    team->get_position_needs(partner.needs);
    team->list_organization();
    // The club's own judge values its players: what he thinks of them shapes its talks.
    const int32_t judge = team->get_evaluating_coach_id();
    // Cleared even when no judge follows, so that prepare_again cannot write back working values
    // left from an earlier preparation.
    partner.judged.clear();
    if (partners_judged && judge != 0 && lookups().coach(judge) != nullptr) {
        // The values must be saved before revalue_organization changes them, as end_talks and
        // prepare_again can only restore what is stored here. The team id marks the club the
        // player belonged to at this moment.
        for (int32_t i = 0; i < team->player_list.get_count(); ++i)
            if (PLAYER* player = team->player_list.get_as<PLAYER>(i))
                own_values_.push_back({player, player->values, team->team_id});
        team->revalue_organization(judge, &team->player_list);
        // The judge's working values are copied as well, because a later grading may overwrite
        // them in the player. prepare_again writes these copies back.
        for (int32_t i = 0; i < team->player_list.get_count(); ++i)
            if (PLAYER* player = team->player_list.get_as<PLAYER>(i))
                partner.judged.emplace_back(player, player->live().working_values);
    }
    // The organisation sorted once, each pitcher's starter grade taken once, for every picker of the talks.
    team->list_trade_organization(partner.organization);
    // The counts are rebuilt from zero, as a partner is prepared again after each of its trades
    // and would otherwise be counted twice.
    for (int32_t& count : team->organization_position_counts) count = 0;
    for (const TRADE_ORGANIZATION::MEMBER& member : partner.organization.members) {
        const PLAYER* player = member.player;
        if (player->position == 1) {
            // A pitcher counts under his role, so one with role 12 raises entry 12. A pitcher
            // whose role is below 11 or beyond the table is not counted.
            if (player->role >= STARTING_PITCHER && player->role < TEAM_POSITION_COUNTS)
                ++team->organization_position_counts[player->role];
        } else if (player->position < TEAM_POSITION_COUNTS) {
            ++team->organization_position_counts[player->position];
        }
    }
}

void TRADE_FINDER::prepare_again(const TEAM& q, const TEAM& s) {
    // A trade changes the two organisations and nothing the other partners' records read: only the two
    // are prepared again, from their players' own values.
    const auto of_the_two = [&](const OWN_VALUES& own) { return own.team_id == q.team_id || own.team_id == s.team_id; };
    // Both clubs are restored before either is prepared. A player who has just moved is still
    // recorded under his old club, so his new club would otherwise read the old judge's values as
    // his own.
    for (const OWN_VALUES& own : own_values_)
        if (of_the_two(own)) own.player->values = own.values;
    // prepare_partner saves new entries for the two clubs. Old entries left in the list would pile
    // up with every trade, and could restore outdated values later.
    own_values_.erase(std::remove_if(own_values_.begin(), own_values_.end(), of_the_two), own_values_.end());
    for (const TEAM* team : {&q, &s})
        if (PARTNER* partner = partner_of(*team)) prepare_partner(*partner);
    // The others' players a grading valued since get back the working values their judge gave them, as
    // a preparation of every partner leaves them.
    for (const TEAM* team : graded_) {
        // The two clubs are skipped because prepare_partner has just given them fresh working
        // values. A club graded several times appears more than once, which only writes the same
        // values again.
        PARTNER* partner = team != &q && team != &s ? partner_of(*team) : nullptr;
        if (partner == nullptr) continue;
        for (const auto& [player, judged] : partner->judged) player->live_part().working_values = judged;
    }
    graded_.clear();
}

// Returns null for a team that is no partner. The pointer leads into partners_, which prepare may
// resize, so it must not be kept across a call of prepare. prepare_again refills the records in
// place and leaves the pointer valid.
TRADE_FINDER::PARTNER* TRADE_FINDER::partner_of(const TEAM& team) {
    const int32_t id = team.team_id;
    if (id <= 0 || static_cast<size_t>(id) >= partner_by_team_.size()) return nullptr;
    const int32_t index = partner_by_team_[static_cast<size_t>(id)];
    return index > 0 ? &partners_[static_cast<size_t>(index - 1)] : nullptr;
}

// A negative grade marks a need. A club that is no partner, or a position outside the table,
// counts as having none.
bool TRADE_FINDER::team_needs_position(int32_t team_id, int32_t position) const {
    if (team_id <= 0 || static_cast<size_t>(team_id) >= partner_by_team_.size()) return false;
    const int32_t index = partner_by_team_[static_cast<size_t>(team_id)];
    if (index == 0 || position < 0 || position >= POSITION_NEEDS_ENTRIES) return false;
    return partners_[static_cast<size_t>(index - 1)].needs.grades[position] < 0;
}

// random_1_to_n counts from 1, hence the subtraction. An empty list gives null, which the offer
// steps treat as a failed draw.
TEAM* TRADE_FINDER::random_team(const std::vector<TEAM*>& list) const {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(list.size())) - 1)];
}

TEAM* TRADE_FINDER::random_partner_team() const { return random_team(partner_teams_); }

// --- Pickers --------------------------------------------------------------------------------------

PLAYER* TRADE_FINDER::get_reliever(PARTNER& partner) {
    // Takes the third or fourth match in the organisation's order, never the first two, so the
    // club keeps those. With exactly three matches a draw of 4 finds nobody and the result is
    // null.
    const int32_t wanted = random_coin_flip() ? 3 : 4;
    int32_t found = 0;
    for (const TRADE_ORGANIZATION::MEMBER& member : partner.organization.members) {
        const PLAYER& p = *member.player;
        if (p.position == 1 && p.age >= VETERAN_AGE && member.starter_grade < STARTER_GRADE && ++found == wanted)
            return member.player;
    }
    return nullptr;
}

// Two players make a surplus, but three are needed for catchers. starters_needed replaces the
// limit for starting pitchers alone: the starter swap passes 7, while the other steps pass 0 and
// so let two starters do.
bool TRADE_FINDER::has_surplus(const PARTNER& partner, int32_t code, int32_t starters_needed) const {
    const int32_t count = position_count(*partner.team, code);
    if (code == STARTING_PITCHER && starters_needed > 0) return count >= starters_needed;
    return count >= (code == CATCHER ? 3 : 2);
}

// A player without a valid code, or a finder without a league, gets level 0. The value tests built
// on it then ask for no more than 0.
int32_t TRADE_FINDER::level_of(const PLAYER& player) const {
    const int32_t code = player.get_position_or_role();
    return league_ != nullptr && code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS
               ? league_->position_rating_levels[0][code]
               : 0;
}

// f scales the league's level for the player's position: at level 50, a factor of 0.8 asks for a
// value of 40. Both age limits are inclusive. The trade status is not looked at here;
// accepts_target does that for the partner's player.
bool TRADE_FINDER::passes_source_tests(PLAYER& player, double f, int32_t min_age, int32_t max_age) const {
    return player.signing_cooldown_days == 0 && player.was_traded == 0 &&
           player.values.overall_value >= round_to_int(f * level_of(player)) && player.age >= min_age &&
           player.age <= max_age && player_services().is_player_tradeable(player.id);
}

// Talent is measured against the level of group 0, whatever the prospect's position, and must lie
// above it. The untouchable status is tested here because the prospect steps do not go through
// accepts_target.
bool TRADE_FINDER::passes_prospect_tests(PLAYER& player) const {
    const int32_t first_level = league_ != nullptr ? league_->position_rating_levels[0][0] : 0;
    return player.values.talent_value > first_level && player.signing_cooldown_days == 0 &&
           player.was_traded == 0 && player.trade_status != TRADE_STATUS_UNTOUCHABLE &&
           player_services().is_player_tradeable(player.id);
}

// The offer steps skip the partner when this is true, so a rebuilding club is not offered a
// trading-block player of 33 or older.
bool TRADE_FINDER::is_rebuilding_for(const TEAM& s, const PLAYER& r) const {
    return s.team_focus == REBUILDING && r.age >= BLOCK_AGE_LIMIT;
}

// Tells whether the player would improve the team, seen from the team's own prepared record. A
// team without a record gets false, so a true result also guarantees that partner_of finds it; the
// offer steps rely on this and do not test the pointer again.
bool TRADE_FINDER::is_upgrade(PLAYER& player, TEAM& team) {
    PARTNER* partner = partner_of(team);
    if (partner == nullptr) return false;
    const LEAGUE* league = lookups().league(team.league_id);
    if (player.position == 1) {
        const int32_t code =
            player.get_starter_grade(team.league_id, false) < STARTER_GRADE ? RELIEVER : STARTING_PITCHER;
        // A pitcher is compared by pitching value with the one the picker names for the same code.
        // If it names nobody the answer is no, whereas an open fielding position counts as an
        // upgrade below.
        const PLAYER* backup = partner->team->pick_veteran_trade_target(partner->organization, code);
        return backup != nullptr && backup->values.pitching_value < player.values.pitching_value;
    }
    const int32_t position = player.get_best_position();
    if (position == DESIGNATED_HITTER && league != nullptr && league->sub_league_uses_dh(team.sub_league_id))
        return false;
    if (!team_needs_position(team.team_id, position)) return false;
    const PLAYER* starter = partner->team->pick_trade_target(partner->organization, position);
    if (starter == nullptr) return true;
    const int32_t code = player.get_position_or_role();
    const int32_t level = league != nullptr && code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS
                              ? league->position_rating_levels[0][code]
                              : 0;
    // The present starter must be neither too good for the league nor nearly as good as the
    // newcomer. At level 50 with a newcomer of 60, a starter of 55 is replaced because 55 is below
    // 57, but one of 58 is not, and one of 61 already fails against the limit of 60.
    if (round_to_int(1.2 * level) < starter->values.overall_value) return false;
    return starter->values.overall_value < round_to_int(0.95 * player.values.overall_value);
}

// --- Building and completing a trade ---------------------------------------------------------------

void TRADE_FINDER::add_prospect(TRADE& trade, int32_t side, PARTNER& partner, int32_t third) {
    // The extra player is optional: when the picker finds nobody or names a player already in the
    // trade, the trade simply goes on without him. Callers can therefore ask several times.
    PLAYER* prospect = partner.team->pick_prospect_trade_target(partner.organization, third);
    if (prospect != nullptr && !trade.contains_player(prospect->id)) trade.add_player_id(side, prospect->id);
}

void TRADE_FINDER::add_reliever(TRADE& trade, int32_t side, PARTNER& partner) {
    PLAYER* reliever = get_reliever(partner);
    if (reliever != nullptr && !trade.contains_player(reliever->id)) trade.add_player_id(side, reliever->id);
}

// Fixes the layout that the rest depends on: side 0 is q giving r and side 1 is s giving p. The
// open trade is cleared first, so players, picks or cash of a failed attempt do not carry over
// into this one.
TRADE* TRADE_FINDER::start_trade(TEAM& q, PLAYER& r, TEAM& s, PLAYER& p) {
    TRADE* trade = player_services().get_open_trade(q.team_id, s.team_id);
    if (trade == nullptr) return nullptr;
    trade->clear();
    trade->add_player_id(0, r.id);
    trade->add_player_id(1, p.id);
    return trade;
}

// g0_min and g1_min are the lowest grades accepted for q and s. A true result means that the trade
// was processed or proposed and that both clubs have been prepared again. False leaves the clubs
// unchanged, and the caller goes on with its next candidate.
bool TRADE_FINDER::finish_trade(TRADE& trade, int32_t step, int32_t g0_min, int32_t g1_min, bool sweeten,
                                bool pick_when_g0_negative, bool pick_only_at_minus_one) {
    if (!trade.is_legal(true) || names_player_of_waiting_deal(trade)) return false;
    // Noted before the grading, because evaluate_side may change the working values of both clubs.
    // Failed attempts stay noted too, until the next completed trade lets prepare_again put the
    // values back.
    for (const int32_t id : trade.team_ids)
        if (const TEAM* team = lookups().team(id)) graded_.push_back(team);
    int32_t g0 = trade.evaluate_side(0);
    int32_t g1 = trade.evaluate_side(1);
    // When q is content and s is not, q may add a pick one time in three. Both sides are graded
    // again, since the pick that helps s costs q something.
    if (sweeten && g0 >= 0 && g1 < 0 && random_one_in(3)) {
        trade.add_draft_pick(0);
        g0 = trade.evaluate_side(0);
        g1 = trade.evaluate_side(1);
    }
    // pick_only_at_minus_one takes precedence: with it a g0 of -2 brings no pick, even if
    // pick_when_g0_negative is set as well. The test uses the grades as they stand after a pick
    // from q.
    const bool pick_from_side1 = pick_only_at_minus_one ? g0 == -1 : (pick_when_g0_negative && g0 < 0);
    if (pick_from_side1 && random_one_in(3)) {
        trade.add_draft_pick(1);
        g0 = trade.evaluate_side(0);
        g1 = trade.evaluate_side(1);
    }
    // The limits are tested last, so a pick can rescue a trade or spoil it. With limits of 0 and
    // -4, grades of 0 and -4 pass, and -1 and 3 fail.
    if (g0 < g0_min || g1 < g1_min) return false;
    TEAM* q = lookups().team(trade.team_ids[0]);
    TEAM* s = lookups().team(trade.team_ids[1]);
    if (q == nullptr || s == nullptr) return false;
    const WORLD* world = lookups().world();
    if (s->human_team != 0 && world != nullptr && world->online_league_mode != 0) return false;
    complete(trade, *q, *s, step);
    return true;
}

// Decides whether s is asked or the trade goes through at once. Clubs barred from moves and human
// clubs that handle their own trades get a proposal and a letter; a computer club without a parent
// has the trade processed immediately.
void TRADE_FINDER::complete(TRADE& trade, TEAM& q, TEAM& s, int32_t step) {
    bool propose = false;
    if (s.prevent_any_moves != 0 && gs_ai_override == 0) {
        propose = true;
    } else if (s.human_team == 0) {
        const TEAM* parent = s.parent_team_id != 0 ? lookups().team(s.parent_team_id) : nullptr;
        propose = parent != nullptr && !parent->computer_handles(ROSTER_TASK_MINOR_SIGNINGS);
    } else {
        propose = lookups().human_manager(s.human_id) != nullptr && s.parent_team_id == 0 &&
                  !s.computer_handles(ROSTER_TASK_TRADES);
    }
    if (propose) {
        const WORLD* world = lookups().world();
        trade.make_computer_proposal(world != nullptr ? world->current_date : trade.date);
        player_services().send_trade_proposal_letter(q, s, trade);
    } else {
        trade.process();
    }
    player_services().count_computer_trade(step);
    // This must come last. A proposal moves nobody, but the grading has still touched the two
    // clubs' values, so they are prepared again in that case as well.
    prepare_again(q, s);
}

// --- The six offer steps --------------------------------------------------------------------------------
//
// Each step draws a starting team q, chooses q's player r, draws partners s
// for whom r is an upgrade, chooses s's player p, builds the trade and
// completes it when both grades meet the step's limits. A completed trade
// prepares the finder again (the lists change), so the step moves on to its
// next repetition without touching the old ones.

namespace {

// q may ask the human s for p: q has not asked for him already, and remembers no proposal to s that rules the
// question out (trade_proposal_memory.h).
bool may_ask_human(const PLAYER& p, const TEAM& q, const TEAM& s) {
    if (player_services().is_player_in_computer_offer(p.id, q.team_id)) return false;
    const PTRARRAY* trades = player_services().get_trades();
    const WORLD* world = lookups().world();
    // Without a trade list or a world there is no remembered proposal or date to compare with, so
    // nothing stands against the question.
    return trades == nullptr || world == nullptr || may_propose_for_player(*trades, q, s, p, world->current_date);
}

// p of a partner s: not untouchable; for a human s one q may ask for
// and (a coin flip or an upgrade for q); for a computer s an upgrade for q.
template <typename UPGRADE>
bool accepts_target(PLAYER& p, const TEAM& q, const TEAM& s, UPGRADE&& is_upgrade_for_q) {
    if (p.trade_status == TRADE_STATUS_UNTOUCHABLE) return false;
    if (s.human_team != 0) {
        if (!may_ask_human(p, q, s)) return false;
        // The upgrade test comes as a callable so that it runs only when the coin flip fails.
        return random_coin_flip() || is_upgrade_for_q();
    }
    return is_upgrade_for_q();
}

}  // namespace

void TRADE_FINDER::offer_position_swap() {
    // A human partner is offered no pick: a grade of -1 moves on to the next position.
    offer_backup_for_backup(2 * offers_per_round_ + 1, CATCHER, RIGHT_FIELD, STEP_POSITION_SWAP, false);
}

void TRADE_FINDER::offer_hitter_for_pitcher() {
    // This step is left out altogether in half of the runs.
    if (random_coin_flip()) return;
    offer_backup_for_backup(offers_per_round_ + 1, STARTING_PITCHER, RELIEVER, STEP_HITTER_FOR_PITCHER, true);
}

// Shared by two steps that differ in the positions wanted from s. rounds limits both the
// repetitions and the partner draws for each r. A completed trade ends the current repetition
// through made, and the next one draws a new q.
void TRADE_FINDER::offer_backup_for_backup(int32_t rounds, int32_t first_code, int32_t last_code, int32_t step,
                                           bool pick_for_human_partner) {
    for (int32_t rep = 0; rep < rounds; ++rep) {
        TEAM* q = random_team(teams_);
        PARTNER* qp = q != nullptr ? partner_of(*q) : nullptr;
        if (qp == nullptr) continue;
        bool made = false;
        for (int32_t j = CATCHER; j <= RIGHT_FIELD && !made; ++j) {
            if (!has_surplus(*qp, j, 0)) continue;
            PLAYER* r = qp->team->pick_veteran_trade_target(qp->organization, j);
            if (r == nullptr || !passes_source_tests(*r, 0.8, VETERAN_AGE, NO_AGE_LIMIT)) continue;
            for (int32_t attempt = 0; attempt < rounds && !made; ++attempt) {
                TEAM* s = random_partner_team();
                // The partner list contains q as well, so q has to be ruled out by hand.
                if (s == nullptr || s == q || !is_upgrade(*r, *s)) continue;
                PARTNER* sp = partner_of(*s);
                const bool human = s->human_team != 0;
                for (int32_t l = first_code; l <= last_code && !made; ++l) {
                    if (!has_surplus(*sp, l, 0)) continue;
                    PLAYER* p = sp->team->pick_veteran_trade_target(sp->organization, l);
                    if (p == nullptr || !passes_source_tests(*p, 0.8, VETERAN_AGE, NO_AGE_LIMIT)) continue;
                    if (!accepts_target(*p, *q, *s, [&] { return is_upgrade(*p, *q); })) continue;
                    TRADE* trade = start_trade(*q, *r, *s, *p);
                    if (trade == nullptr) continue;
                    if (random_coin_flip()) add_prospect(*trade, 0, *qp, 1);
                    if (random_coin_flip()) add_prospect(*trade, 1, *sp, 1);
                    trade->add_balancing_cash();
                    // A computer partner needs at least -1 on both sides. Towards a human club q
                    // accepts no loss for itself but may ask for more: grades of 0 and -3 reach a
                    // human manager as a proposal, while a computer club would refuse them.
                    made = finish_trade(*trade, step, human ? 0 : -1, human ? -4 : -1, true, false,
                                        pick_for_human_partner || !human);
                }
            }
        }
    }
}

void TRADE_FINDER::offer_veteran_for_prospect() {
    const int32_t rounds = 2 * offers_per_round_ + 1;
    for (int32_t rep = 0; rep < rounds; ++rep) {
        TEAM* q = random_team(teams_);
        PARTNER* qp = q != nullptr ? partner_of(*q) : nullptr;
        // Only small-market clubs with a pct below 0.48 offer here, and not before q->g has passed
        // 40.
        if (qp == nullptr || q->g <= 40 || q->pct >= 0.48 || q->finances.market > SMALL_MARKET) continue;
        bool made = false;
        for (int32_t j = CATCHER; j <= RELIEVER && !made; ++j) {
            if (!has_surplus(*qp, j, 0)) continue;
            PLAYER* r = qp->team->pick_veteran_trade_target(qp->organization, j);
            // The age range runs from 0 to 29, so unlike in the swap steps r may be younger than
            // 25, and nobody of 30 or more is offered.
            if (r == nullptr || !passes_source_tests(*r, 0.8, 0, 29)) continue;
            for (int32_t attempt = 0; attempt < rounds && !made; ++attempt) {
                TEAM* s = random_partner_team();
                if (s == nullptr || s == q || !is_upgrade(*r, *s)) continue;
                PARTNER* sp = partner_of(*s);
                const bool human = s->human_team != 0;
                PLAYER* p = sp->team->pick_prospect_trade_target(sp->organization, 0);
                if (p == nullptr || !passes_prospect_tests(*p)) continue;
                // No upgrade test is made for p. He is taken for his talent, which
                // passes_prospect_tests has checked, and a human club only has to be one that q
                // may ask.
                if (human && !may_ask_human(*p, *q, *s)) continue;
                TRADE* trade = start_trade(*q, *r, *s, *p);
                if (trade == nullptr) continue;
                if (random_coin_flip()) add_prospect(*trade, 1, *sp, 1);
                trade->add_balancing_cash();
                made = finish_trade(*trade, STEP_VETERAN_FOR_PROSPECT, human ? 0 : -1, human ? -4 : -1, true, false,
                                    false);
            }
        }
    }
}

void TRADE_FINDER::offer_starter_swap() {
    const int32_t rounds = offers_per_round_ + 1;
    for (int32_t rep = 0; rep < rounds; ++rep) {
        TEAM* q = random_team(teams_);
        PARTNER* qp = q != nullptr ? partner_of(*q) : nullptr;
        if (qp == nullptr) continue;
        bool made = false;
        for (int32_t j = CATCHER; j <= STARTING_PITCHER && !made; ++j) {
            if (!has_surplus(*qp, j, 7)) continue;
            PLAYER* r = qp->team->pick_trade_target(qp->organization, j);
            if (r == nullptr || !passes_source_tests(*r, 1.1, VETERAN_AGE, NO_AGE_LIMIT)) continue;
            for (int32_t attempt = 0; attempt < rounds && !made; ++attempt) {
                TEAM* s = random_partner_team();
                if (s == nullptr || s == q) continue;
                const bool human = s->human_team != 0;
                // Most partners are dropped at once, which keeps these swaps rare. A computer club
                // gets through one time in 100. A human club has a second draw of one in ten, so
                // about 11 times in 100 (1 - 0.99 * 0.9).
                if (!random_one_in(100) && !(human && random_one_in(10))) continue;
                if (!is_upgrade(*r, *s)) continue;
                PARTNER* sp = partner_of(*s);
                for (int32_t l = CATCHER; l <= STARTING_PITCHER && !made; ++l) {
                    // The two players must come from different positions, as both clubs give from
                    // a surplus.
                    if (l == j || !has_surplus(*sp, l, 7)) continue;
                    PLAYER* p = sp->team->pick_trade_target(sp->organization, l);
                    if (p == nullptr || !passes_source_tests(*p, 1.1, VETERAN_AGE, NO_AGE_LIMIT)) continue;
                    if (!are_ages_close(*p, *r) || !are_values_close(*p, *r)) continue;
                    if (!accepts_target(*p, *q, *s, [&] { return is_upgrade(*p, *q); })) continue;
                    TRADE* trade = start_trade(*q, *r, *s, *p);
                    if (trade == nullptr) continue;
                    if (round_to_int(1.15 * p->values.overall_value) < r->values.overall_value)
                        add_prospect(*trade, 1, *sp, 0);
                    if (round_to_int(1.15 * r->values.overall_value) < p->values.overall_value)
                        add_prospect(*trade, 0, *qp, 0);
                    // At most one reliever joins the trade: from q in half of the cases, from s in
                    // a quarter and from nobody in the rest.
                    if (random_coin_flip()) {
                        add_reliever(*trade, 0, *qp);
                    } else if (random_coin_flip()) {
                        add_reliever(*trade, 1, *sp);
                    }
                    // Two separate flips let s add up to two prospects. If the picker names the
                    // same player again, add_prospect drops the second one.
                    if (random_coin_flip()) add_prospect(*trade, 1, *sp, 1);
                    if (random_coin_flip()) add_prospect(*trade, 1, *sp, 1);
                    trade->add_balancing_cash();
                    // With all three pick flags off, no draft pick can balance this trade. A
                    // computer partner must reach 0, just like q.
                    made = finish_trade(*trade, STEP_STARTER_SWAP, 0, human ? -4 : 0, false, false, false);
                }
            }
        }
    }
}

void TRADE_FINDER::offer_block_player_for_prospects() {
    const int32_t rounds = 2 * offers_per_round_ + 1;
    for (int32_t rep = 0; rep < rounds; ++rep) {
        TEAM* q = random_team(teams_);
        PARTNER* qp = q != nullptr ? partner_of(*q) : nullptr;
        if (qp == nullptr || q->g <= 40 || q->pct >= 0.48 || q->finances.market > SMALL_MARKET) continue;
        bool made = false;
        for (int32_t j = CATCHER; j <= RELIEVER && !made; ++j) {
            if (!has_surplus(*qp, j, 0)) continue;
            PLAYER* r = qp->team->pick_trading_block_player(qp->organization);
            if (r == nullptr) continue;
            const int32_t level = level_of(*r);
            // The better of current value and talent counts here, and no age limit applies, so
            // passes_source_tests is not used. At level 50 a player with a value of 35 and a
            // talent of 45 passes, since 45 reaches 40.
            if (std::max<int32_t>(r->values.overall_value, r->values.talent_value) < round_to_int(0.8 * level) ||
                r->signing_cooldown_days != 0 || r->was_traded != 0 || !player_services().is_player_tradeable(r->id))
                continue;
            for (int32_t attempt = 0; attempt < rounds && !made; ++attempt) {
                TEAM* s = random_partner_team();
                if (s == nullptr || s == q || is_rebuilding_for(*s, *r) || !is_upgrade(*r, *s)) continue;
                PARTNER* sp = partner_of(*s);
                const bool human = s->human_team != 0;
                PLAYER* p = sp->team->pick_prospect_trade_target(sp->organization, 0);
                if (p == nullptr || !passes_prospect_tests(*p)) continue;
                if (human && !may_ask_human(*p, *q, *s)) continue;
                TRADE* trade = start_trade(*q, *r, *s, *p);
                if (trade == nullptr) continue;
                // A block player well above his level costs s one more prospect: at level 50 this
                // starts at a value of 60.
                if (r->values.overall_value >= round_to_int(1.2 * level)) add_prospect(*trade, 1, *sp, 0);
                if (random_coin_flip()) add_prospect(*trade, 1, *sp, 1);
                trade->add_balancing_cash();
                // q settles for less here than in the other steps, down to -3 with a computer club
                // and -2 with a human one.
                made = finish_trade(*trade, STEP_BLOCK_FOR_PROSPECTS, human ? -2 : -3, human ? -6 : -1, true, false,
                                    false);
            }
        }
    }
}

void TRADE_FINDER::offer_block_player_for_surplus() {
    const int32_t rounds = 2 * offers_per_round_ + 1;
    for (int32_t rep = 0; rep < rounds; ++rep) {
        TEAM* q = random_team(teams_);
        PARTNER* qp = q != nullptr ? partner_of(*q) : nullptr;
        if (qp == nullptr) continue;
        PLAYER* r = qp->team->pick_trading_block_player(qp->organization);
        // r is chosen once per repetition and offered to every partner drawn in it.
        if (r == nullptr || !passes_source_tests(*r, 0.8, VETERAN_AGE, NO_AGE_LIMIT)) continue;
        const int32_t level = level_of(*r);
        for (int32_t attempt = 0; attempt < rounds; ++attempt) {
            TEAM* s = random_partner_team();
            if (s == nullptr || s == q || is_rebuilding_for(*s, *r) || !is_upgrade(*r, *s)) continue;
            PARTNER* sp = partner_of(*s);
            const bool human = s->human_team != 0;
            for (int32_t l = CATCHER; l <= RIGHT_FIELD; ++l) {
                if (!has_surplus(*sp, l, 0)) continue;
                PLAYER* p = sp->team->pick_veteran_trade_target(sp->organization, l);
                if (p == nullptr || !passes_source_tests(*p, 0.8, VETERAN_AGE, NO_AGE_LIMIT)) continue;
                if (!accepts_target(*p, *q, *s, [&] { return is_upgrade(*p, *q); })) continue;
                TRADE* trade = start_trade(*q, *r, *s, *p);
                if (trade == nullptr) continue;
                // q adds at most one prospect and s at most two, the second only when r is at
                // least 1.2 times his level. All of them come before the balancing cash, which has
                // to see every salary.
                if (random_coin_flip()) add_prospect(*trade, 0, *qp, 1);
                if (random_coin_flip()) add_prospect(*trade, 1, *sp, 1);
                if (r->values.overall_value >= round_to_int(1.2 * level)) add_prospect(*trade, 1, *sp, 0);
                trade->add_balancing_cash();
                // The step ends with its first trade.
                if (finish_trade(*trade, STEP_BLOCK_FOR_SURPLUS, human ? -1 : -2, human ? -6 : -1, true, true,
                                 false))
                    return;
            }
        }
    }
}

// Needs a successful prepare first; with no starting teams every draw gives null and the steps do
// nothing. Each step works on the organisations as the trades of the earlier ones left them, so
// the order affects the result. The judges' values stay in the players until end_talks or the next
// prepare.
void TRADE_FINDER::run_offer_steps() {
    offer_position_swap();
    offer_hitter_for_pitcher();
    offer_veteran_for_prospect();
    offer_starter_swap();
    offer_block_player_for_prospects();
    offer_block_player_for_surplus();
}
