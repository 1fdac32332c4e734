// The computer general manager on the free-agent market: the organisation's daily signings for holes
// and upgrades (minor-league deals at once, offers otherwise), the winter's bids for the major-league
// roster, and the young free agents picked up on minor-league deals.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "model/contracts/contract.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/live_part_count.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_ideal_roster.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/prefetch.h"
#include "mytools/random_draws.h"
#include "mytools/day_phase_clock.h"

namespace {

constexpr int32_t DEFAULT_ROSTER = 25;
constexpr int32_t WORKHORSE_STAMINA = 100;
constexpr int32_t TABLE_ENTRIES = 14;  // positions 1..10, roles 11..13
constexpr int32_t DRAFT_RESERVE_BONUSES = 5;
constexpr int32_t MONEY_WITHOUT_FINANCES = 10000000;
constexpr int32_t PROSPECT_AGE = 26;
constexpr int32_t PROSPECT_DRAW = 500;
constexpr int32_t BID_DRAW = 3;
constexpr int32_t MARKET_DRAW = 20;
constexpr int32_t OUTBID_MONEY = 40000000;
constexpr int32_t REBUILDING_VETERAN_AGE = 34;
constexpr uint8_t TEAM_FOCUS_REBUILDING = 2;
constexpr double ANSWERED_OFFER_RAISE = 1.02;

// The candidate and chosen lists of the signing routines: shared scratch, emptied at the start and end of
// each run; one team at a time.
std::vector<PLAYER*>& candidates() {
    static std::vector<PLAYER*> list;
    return list;
}
// The roster the team would field from the pool (held players first); shared scratch, one team at a time.
const IDEAL_ROSTER& ideal_roster_of(const TEAM& team, const LEAGUE& league, const ROSTER_TEMPLATE& places,
                                    const std::vector<PLAYER*>& pool, const std::vector<PLAYER*>& held,
                                    const ROSTER_FILL_VARIANT& variant) {
    static PTRARRAY candidates{200, 200};
    static PTRARRAY held_list{50, 50};
    static IDEAL_ROSTER roster;
    candidates.remove_all();
    held_list.remove_all();
    for (PLAYER* p : pool) candidates.add(p);
    for (PLAYER* p : held) held_list.add(p);
    ROSTER_FILL_VARIANT fill = variant;
    fill.leave_candidates_in_order = false;  // the pool is given up
    select_ideal_roster(team, league, places, candidates, &held_list, fill, roster);
    candidates.remove_all();
    held_list.remove_all();
    return roster;
}

// The free agents of the roster the team would field from the pool (emptied), its injured players who
// were on the active roster held first.
void free_agents_it_would_field(const TEAM& team, const LEAGUE& league, const ROSTER_TEMPLATE& places,
                                std::vector<PLAYER*>& pool, const ROSTER_FILL_VARIANT& variant,
                                std::vector<PLAYER*>& chosen) {
    static std::vector<PLAYER*> held;
    held.clear();
    for (PLAYER* p : pool)
        if (p->free_agent == 0 && p->injury_is_injured != 0 && p->was_on_active != 0) held.push_back(p);
    const IDEAL_ROSTER& roster = ideal_roster_of(team, league, places, pool, held, variant);
    held.clear();
    for (const ROSTER_PICK& c : roster.picks)
        if (c.player->free_agent != 0) chosen.push_back(c.player);
    pool.clear();
}

// A fill variant with every rule of the full fill off, for the routines to switch on what they use.
ROSTER_FILL_VARIANT plain_variant(int32_t roster_size) {
    ROSTER_FILL_VARIANT variant;
    variant.roster_size = roster_size;
    variant.unfilled_starters_to_relievers = false;
    variant.left_hander_rule = false;
    variant.first_baseman_rule = false;
    variant.completion = false;
    variant.foreigner_test = false;
    return variant;
}

// The free agents already among the candidates as good as ours (few: those with the team's offers).
std::vector<PLAYER*>& counted_as_ours() {
    static std::vector<PLAYER*> list;
    return list;
}

// The live parts of the market's players, place by place beside a league's list and kept from walk to walk:
// the walks that forget or read a free agent's judged position reach his live part without first reading
// his record for its address, and in a world long played the records and parts lie pages apart. A
// place stands while it names the player the list holds there and no live part has been let go since the
// places were taken; otherwise it is taken again from the record.
class MARKET_PARTS {
public:
    explicit MARKET_PARTS(const LEAGUE& league) : places_(places_of(league)) {
        places_.places.resize(static_cast<size_t>(league.free_agent_list.get_count()));
    }
    // The live part of the player at the place, made when he has none (as PLAYER::live_part makes it).
    PLAYER_LIVE_PART& live(int32_t i, PLAYER& player) {
        forget_if_let_go();
        PLACE& place = place_at(i);
        if (place.player != &player || place.live == nullptr) {
            place.player = &player;
            place.live = &player.live_part();
        }
        return *place.live;
    }
    // The live part the place last found for the player, or null when it must be found from his record.
    const PLAYER_LIVE_PART* known_live(int32_t i, const PLAYER* player) {
        forget_if_let_go();
        const PLACE& place = place_at(i);
        return place.player == player ? place.live : nullptr;
    }

private:
    struct PLACE {
        const PLAYER* player = nullptr;
        PLAYER_LIVE_PART* live = nullptr;
    };
    // A league's places (its market list's), and live_parts_let_go() when they were taken.
    struct LEAGUE_PLACES {
        int32_t league_id = 0;
        std::vector<PLACE> places;
        uint64_t stamp = 0;
    };
    // One set for each league id that has had a market (a handful), in each thread. The league of a world
    // loaded again finds its places naming players gone, whose parts were let go with them, or none.
    static LEAGUE_PLACES& places_of(const LEAGUE& league) {
        thread_local std::deque<LEAGUE_PLACES> all;  // a set found stays where it is as more are made
        for (LEAGUE_PLACES& kept : all)
            if (kept.league_id == league.league_id) return kept;
        all.emplace_back();
        all.back().league_id = league.league_id;
        all.back().stamp = live_parts_let_go();
        return all.back();
    }
    // The place, the places grown to it should the list have grown since they were sized.
    PLACE& place_at(int32_t i) {
        const size_t at = static_cast<size_t>(i);
        if (at >= places_.places.size()) places_.places.resize(at + 1);
        return places_.places[at];
    }
    void forget_if_let_go() {
        const uint64_t stamp = live_parts_let_go();
        if (places_.stamp == stamp) return;
        std::fill(places_.places.begin(), places_.places.end(), PLACE{});
        places_.stamp = stamp;
    }
    LEAGUE_PLACES& places_;
};

// Each evaluation of the market judges its free agents' positions afresh: a position left by an earlier
// evaluation (another club's, an earlier day's) is no part of a saved world, so a loaded world would judge
// the player anew and the two would go different ways. The evaluation's first walk of the market forgets
// each player's as it passes him (nothing it does reads another's), or, when it makes no walk, this does.
constexpr int32_t FORGET_LOOKAHEAD = 16;
void forget_market_positions(LEAGUE& league) {
    const PTRARRAY& market = league.free_agent_list;
    MARKET_PARTS parts(league);
    const int32_t count = market.get_count();
    for (int32_t i = 0; i < count; ++i) {
        if (i + FORGET_LOOKAHEAD < count) {
            if (const PLAYER_LIVE_PART* ahead =
                    parts.known_live(i + FORGET_LOOKAHEAD, market.get_as<PLAYER>(i + FORGET_LOOKAHEAD)))
                ask_for_line_to_write(&ahead->ai_position);
        }
        if (PLAYER* p = market.get_as<PLAYER>(i)) parts.live(i, *p).ai_position = 0;
    }
}

// The market players an evaluation has judged starters (scratch, one team at a time).
std::vector<PLAYER*>& market_starters() {
    static std::vector<PLAYER*> list;
    return list;
}

// Whether any offer of the collection names the team (void ones too). Every player's list holds offers of
// the collection and his favoured offer is one of its, so without one no free agent holds an offer of the
// team or favours one: most clubs on most days, and the collection is far shorter than the market's walk
// of each player's record and parts.
bool collection_names_team(const PTRARRAY& collection, int32_t team_id) {
    for (int32_t i = 0; i < collection.get_count(); ++i) {
        const CONTRACT_OFFER* offer = collection.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->contract_team_id == team_id) return true;
    }
    return false;
}

bool in_candidates(const PLAYER* player) {
    const std::vector<PLAYER*>& list = counted_as_ours();
    return std::find(list.begin(), list.end(), player) != list.end();
}

int32_t roster_limit_or_default(const LEAGUE& league) {
    return league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit : DEFAULT_ROSTER;
}

PTRARRAY* offer_collection() { return player_services().get_contract_offers(); }

int32_t cut_to_money_step(int64_t amount, const LEAGUE& league) {
    if (league.money_round_step > 0) amount = amount / league.money_round_step * league.money_round_step;
    return clamp_to_int32(amount);
}

// Each of the ten yearly salaries times the factor, halfway to 1 when the first year is above the
// seventh salary step, cut to the money step.
void raise_offer(CONTRACT_OFFER& offer, double factor, const LEAGUE& league) {
    if (offer.salary[0] > league.rules_player_salary[6]) factor = (factor + 1.0) / 2.0;
    for (int32_t& salary : offer.salary) salary = cut_to_money_step(round_to_int(salary * factor), league);
}

void grow_values(PLAYER& player, double factor) {
    PLAYER_VALUES& v = player.live_part().working_values;
    v.overall_value = static_cast<int16_t>(v.overall_value + round_to_int(v.overall_value * factor));
    v.offensive_value = static_cast<int16_t>(v.offensive_value + round_to_int(v.offensive_value * factor));
    v.pitching_value = static_cast<int16_t>(v.pitching_value + round_to_int(v.pitching_value * factor));
}

// The lowest affiliate judges by talent: the figures take the talents.
void take_talents(PLAYER& player) {
    PLAYER_VALUES& v = player.live_part().working_values;
    v.overall_value = v.talent_value;
    v.offensive_value = v.offensive_value_talent;
    v.pitching_value = v.pitching_value_talent;
}

void set_market_position(PLAYER& player) {
    player.live_part().ai_position = player.get_best_position();
    if (player.ratings.true_ratings.pitching_ratings_misc.stamina >= WORKHORSE_STAMINA)
        player.live_part().ai_position = POSITION_STARTING_PITCHER;
}

// The weakest-regular table: the entry of the position takes the player when it is empty or its holder
// is worth more (the pitching value for pitchers); ties keep the holder.
void offer_to_weakest(PLAYER* (&weakest)[TABLE_ENTRIES], int32_t entry, PLAYER& player) {
    if (entry < 1 || entry >= TABLE_ENTRIES) return;
    PLAYER* holder = weakest[entry];
    const auto value = [entry](const PLAYER& p) {
        return entry == POSITION_PITCHER ? p.live().working_values.pitching_value
                                         : p.live().working_values.overall_value;
    };
    if (holder == nullptr || value(*holder) > value(player)) weakest[entry] = &player;
}

// Whether the team may approach the free agent for an upgrade: he may join it, has not broken off with it,
// and neither holds its offer nor favours one of its.
// (self: the team as the records find it by team_id.)
bool open_to_approach(PLAYER& player, const LEAGUE& league, const TEAM* self, int32_t team_id,
                      const PTRARRAY* offers) {
    return league.is_player_eligible(player, self, false) && !player.refuses_to_negotiate(team_id) &&
           !player.club().contract_offers.has_pending_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT) &&
           !(offers != nullptr && player.club().contract_offers.favours_offer_from(team_id, *offers));
}

// The walks of the market for its candidates read each free agent's record, live part and offer list cold
// (they lie apart in memory): each asks for the lines it reads of the record a dozen places ahead, and of the
// live and club parts (whose addresses the record's lines then hold) half as far. Most free agents are passed
// over at the first test, so a place is soon passed and the lines must be asked for that far ahead to come
// in time.
constexpr int32_t MARKET_LOOKAHEAD = 12;
void ask_ahead(const PTRARRAY& market, int32_t i) {
    const int32_t count = market.get_count();
    if (i + MARKET_LOOKAHEAD < count) {
        if (const PLAYER* p = market.get_as<PLAYER>(i + MARKET_LOOKAHEAD)) {
            ask_for_line(&p->free_agent);
            ask_for_line(&p->injury_left);
            ask_for_line(&p->values);
            ask_for_line(p->live_part_link());
            ask_for_line(p->club_part_link());
        }
    }
    if (i + MARKET_LOOKAHEAD / 2 < count) {
        if (const PLAYER* p = market.get_as<PLAYER>(i + MARKET_LOOKAHEAD / 2)) {
            if (const PLAYER_LIVE_PART* live = p->find_live_part()) {
                ask_for_line_to_write(&live->ai_position);
                ask_for_line_to_write(&live->working_values);
            }
            if (const PLAYER_CLUB_PART* club = p->find_club_part()) ask_for_line(&club->contract_offers);
        }
    }
}

std::string position_text(const PLAYER& player) {
    return get_position_string(player.get_position_or_role(), false, false).c_str();
}

}  // namespace

// --- The counting pass ----------------------------------------------------------------------------------------

void TEAM::count_ideal_roster(int32_t (&counts)[14]) {
    std::fill(std::begin(counts), std::end(counts), 0);
    const LEAGUE* league = lookups().league(league_id);
    const LEAGUE* governing = get_governing_league();
    if (league == nullptr || governing == nullptr) return;
    const int32_t r = roster_limit_or_default(*governing);
    static std::vector<PLAYER*> pool;
    pool.clear();
    for (int32_t i = 0; i < player_list.get_count(); ++i)
        if (PLAYER* p = player_list.get_as<PLAYER>(i)) pool.push_back(p);
    ROSTER_FILL_VARIANT variant = plain_variant(r);
    variant.regular_rating_minimum = 21;  // a rating above 20
    variant.regulars_rating_with_experience = parent_team_id == 0;
    variant.unfilled_starters_to_relievers = true;
    variant.left_hander_rule = true;
    variant.completion = true;
    const IDEAL_ROSTER& roster =
        ideal_roster_of(*this, *league,
                        make_roster_template(*governing, uses_designated_hitter(), r, BENCH_COUNTING::ORGANISATION),
                        pool, {}, variant);
    for (const ROSTER_PICK& c : roster.picks) {
        switch (c.stage) {
            case ROSTER_PICK_STAGE::STARTER: ++counts[POSITION_STARTING_PITCHER]; break;
            case ROSTER_PICK_STAGE::RELIEVER: ++counts[POSITION_RELIEVER]; break;
            case ROSTER_PICK_STAGE::REGULAR: ++counts[c.position]; break;
            case ROSTER_PICK_STAGE::DESIGNATED_HITTER: ++counts[POSITION_DESIGNATED_HITTER]; break;
            case ROSTER_PICK_STAGE::RESERVE:
                if (c.player->live_part().ai_position >= 0 &&
                    c.player->live_part().ai_position < TABLE_ENTRIES)
                    ++counts[c.player->live_part().ai_position];
                break;
            default: {
                const int32_t code = c.player->get_position_or_role();
                if (code >= 0 && code < TABLE_ENTRIES) ++counts[code];
                break;
            }
        }
    }
}

// --- Free-agent signings of an organisation -------------------------------------------------------------------

bool TEAM::sign_free_agents_ai() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_FREE_AGENCY);
    const KEEP_BONUS_RUN keep_bonus_run;
    bool result = false;
    // Affiliates first, from the lowest level up.
    if (has_affiliates(*this) && computer_handles(ROSTER_TASK_MINOR_SIGNINGS)) {
        PTRARRAY sorted{TEAM_AFFILIATE_SLOTS, TEAM_AFFILIATE_SLOTS};
        list_affiliates_sorted(*this, sorted);
        for (int32_t i = sorted.get_count() - 1; i >= 0; --i) {
            TEAM* affiliate = sorted.get_as<TEAM>(i);
            if (affiliate != nullptr && affiliate != this && affiliate->sign_free_agents_ai()) {
                reorganize_organization(true);
                result = true;
            }
        }
    }
    if (parent_team_id == 0 && !computer_handles(ROSTER_TASK_TRANSACTIONS)) return result;
    const bool affiliate = parent_team_id != 0;
    TEAM* head = affiliate ? lookups().team(parent_team_id) : this;
    if (head == nullptr) return result;
    WORLD* world = lookups().world();
    PTRARRAY* offers = offer_collection();
    const TEAM* self = lookups().team(team_id);

    bool reorganized = false;
    for (;;) {
        LEAGUE* league = lookups().league(league_id);
        if (league == nullptr) return result;
        const uint8_t state = league->league_state;
        if (state == LEAGUE_STATE_OFFSEASON) return result;
        if (affiliate ? (state != LEAGUE_STATE_SPRING_TRAINING && state != LEAGUE_STATE_REGULAR_SEASON)
                      : state > LEAGUE_STATE_REGULAR_SEASON)
            return result;
        LEAGUE* governing = get_governing_league();
        if (governing == nullptr) return result;
        const bool lowest = affiliate && is_lowest_affiliate(*this);
        const bool alone = !affiliate && !has_affiliates(*this);
        std::vector<PLAYER*>& pool = candidates();
        pool.clear();
        counted_as_ours().clear();

        // Own players.
        if (alone)
            list_organization();
        else
            list_roster();
        compute_working_values(get_evaluating_coach_id(), nullptr);
        PLAYER* weakest[TABLE_ENTRIES] = {};
        int32_t own_pitchers = 0;
        int32_t own_hitters = 0;
        const int32_t year = world != nullptr ? world->current_date.year : governing->season_year;
        for (int32_t i = 0; i < player_list.get_count(); ++i) {
            PLAYER* p = player_list.get_as<PLAYER>(i);
            if (p == nullptr) continue;
            set_market_position(*p);
            if (p->position == POSITION_PITCHER)
                ++own_pitchers;
            else
                ++own_hitters;
            double f = 0.0;
            if (lowest) {
                take_talents(*p);
                p->live_part().ai_value = p->live_part().working_values.talent_value;
                const int32_t since_draft = year - p->draft_year;
                if (since_draft < 5) f -= 0.05 * (5 - since_draft);
                if (since_draft == 0 || p->signing_cooldown_days >= 61) f += 0.2;
            } else {
                p->live_part().ai_value = p->live_part().working_values.overall_value;
                f = (alone ? 0.03 : 0.15) + get_contract_keep_bonus(*governing, *p) + get_focus_keep_bonus(*p);
            }
            grow_values(*p, f);
            if (is_on_active_roster(p->id)) {
                const int32_t listed = p->position;
                if (listed >= 1 && listed < TABLE_ENTRIES && weakest[listed] == nullptr &&
                    p->get_position_rating(false, true, listed) >= 1)
                    weakest[listed] = p;
                else
                    offer_to_weakest(weakest, p->live_part().ai_position, *p);
            }
            pool.push_back(p);
        }

        // The counting pass over the own players, then the free agents who are as good as ours.
        int32_t counts[TABLE_ENTRIES] = {};
        count_ideal_roster(counts);
        PTRARRAY& market = governing->free_agent_list;
        const bool any_offers = offers != nullptr && collection_names_team(*offers, team_id);
        MARKET_PARTS parts(*governing);
        if (!any_offers) forget_market_positions(*governing);
        for (int32_t i = 0; any_offers && i < market.get_count(); ++i) {
            PLAYER* p = market.get_as<PLAYER>(i);
            if (p == nullptr) continue;
            parts.live(i, *p).ai_position = 0;
            if (p->free_agent == 0 || p->last_organization_id == head->team_id || p->injury_left != 0) continue;
            if (!p->club().contract_offers.has_pending_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT) &&
                !p->club().contract_offers.favours_offer_from(team_id, *offers))
                continue;
            if (!governing->is_player_eligible(*p, self, false)) continue;
            p->live_part().working_values = p->values;
            p->live_part().ai_value = p->values.overall_value;
            set_market_position(*p);
            if (lowest) take_talents(*p);
            const int32_t listed = p->position;
            if (p->live_part().ai_position < POSITION_DESIGNATED_HITTER && listed >= 1 &&
                listed < TABLE_ENTRIES && p->get_position_rating(false, true, listed) >= 1)
                ++counts[listed];
            else if (p->live_part().ai_position >= 0 && p->live_part().ai_position < TABLE_ENTRIES)
                ++counts[p->live_part().ai_position];
            if (p->position == POSITION_PITCHER)
                ++own_pitchers;
            else
                ++own_hitters;
            grow_values(*p, 0.1 + get_focus_keep_bonus(*p));
            offer_to_weakest(weakest, p->live_part().ai_position, *p);
            pool.push_back(p);
            counted_as_ours().push_back(p);
        }

        // The template's size, and what the organisation lacks.
        int32_t r = roster_limit_or_default(*governing);
        if (league->parent_league_id != 0 && league->rules_active_roster_limit != 0)
            r = std::min<int32_t>(league->rules_active_roster_limit, DEFAULT_ROSTER);
        else if (affiliate)
            // An affiliate whose league sets no limit of its own is filled on 25 places by the organisation's
            // distribution, whatever the major league's limit: judged on more places, it would find itself
            // short of pitchers every day, sign one and have the lowest level release one.
            r = std::min<int32_t>(r, DEFAULT_ROSTER);
        const int32_t half = r / 2 - 3;
        const bool short_handed =
            own_pitchers <= half || own_hitters < half || static_cast<int32_t>(pool.size()) <= r - 3;
        bool hole = counts[POSITION_CATCHER] == 0 || counts[POSITION_STARTING_PITCHER] < get_rotation_size_in_force() - 1 ||
                    counts[POSITION_LEFT_FIELD] + counts[POSITION_CENTER_FIELD] + counts[POSITION_RIGHT_FIELD] < 3;
        if (!hole && own_hitters <= 11) {
            for (int32_t pos = POSITION_FIRST_BASE; pos <= POSITION_CENTER_FIELD; ++pos)
                if (counts[pos] == 0) hole = true;
        }
        bool upgrade = false;
        if (!affiliate && !short_handed && !hole) {
            const int32_t coach = get_evaluating_coach_id();
            const bool dh = uses_designated_hitter();
            std::vector<PLAYER*>& judged_starters = market_starters();
            judged_starters.clear();
            for (PLAYER* p : counted_as_ours())
                if (p->live_part().ai_position == POSITION_STARTING_PITCHER) judged_starters.push_back(p);
            for (int32_t i = 0; i < market.get_count(); ++i) {
                PLAYER* p = market.get_as<PLAYER>(i);
                if (p == nullptr) continue;
                PLAYER_LIVE_PART& live = parts.live(i, *p);
                if (live.ai_position < POSITION_PITCHER || live.ai_position > POSITION_STARTING_PITCHER) {
                    live.ai_position = p->get_best_position();
                    if (live.ai_position == POSITION_STARTING_PITCHER) judged_starters.push_back(p);
                }
                const int32_t entry = live.ai_position;
                PLAYER* holder = entry >= 1 && entry < TABLE_ENTRIES ? weakest[entry] : nullptr;
                if (holder == nullptr) {
                    upgrade = true;
                    continue;
                }
                if (p->free_agent == 0) continue;
                // Whether he would be an upgrade is asked before whether the team may sign him: few would,
                // and the second walks his offers and his lines.
                const PLAYER_VALUES& held = holder->live_part().working_values;
                bool better = false;
                if (entry == POSITION_PITCHER)
                    better = held.pitching_value < round_to_int(0.9 * p->values.pitching_value);
                else if (entry == POSITION_DESIGNATED_HITTER)
                    better = dh && held.offensive_value < round_to_int(0.9 * p->values.offensive_value);
                else
                    better = held.overall_value < round_to_int(0.9 * p->values.overall_value);
                if (!better || !open_to_approach(*p, *league, self, team_id, offers)) continue;
                if (entry == POSITION_PITCHER || entry == POSITION_DESIGNATED_HITTER) {
                    upgrade = true;
                    break;
                }
                compute_player_working_values(coach, *p);
                upgrade = holder->live_part().working_values.overall_value <
                          p->live_part().working_values.overall_value;
                break;
            }
            // The market's starters are pitchers again. The counting pass forgot every market player's
            // position, so the only starters are those it or the walk above has judged since.
            for (PLAYER* p : judged_starters)
                if (p->live_part().ai_position == POSITION_STARTING_PITCHER)
                    p->live_part().ai_position = POSITION_PITCHER;
            judged_starters.clear();
        }
        if (!(short_handed || hole || (!affiliate && upgrade))) {
            pool.clear();
            return result;
        }

        // An affiliate first asks its organisation to reorganise, once.
        if (affiliate && !reorganized) {
            const bool lowest_without_limit = lowest && league->rules_active_roster_limit == 0;
            if (!lowest_without_limit && head->computer_handles(ROSTER_TASK_MINOR_PROMOTIONS)) {
                reorganized = true;
                head->reorganize_organization(true);
                continue;
            }
        }

        // The money, and the market's candidates.
        // Only a parent team's money decides anything here.
        int64_t money = affiliate ? 0 : get_money_available(false, nullptr);
        if (human_team == 0 && world != nullptr &&
            (world->has_pending_league_event(EVENT_FIRST_YEAR_DRAFT, league_id) ||
             world->has_pending_league_event(EVENT_DRAFT_PICK_SIGNING_DEADLINE, league_id) ||
             governing->league_state == LEAGUE_STATE_OFFSEASON))
            money -= static_cast<int64_t>(DRAFT_RESERVE_BONUSES) * governing->slot_bonus_baseline;
        if (governing->rules_financials == 0) money = MONEY_WITHOUT_FINANCES;
        const bool big_budget = !affiliate && finances.budget / 20 < money;
        for (int32_t i = 0; i < market.get_count(); ++i) {
            ask_ahead(market, i);
            PLAYER* p = market.get_as<PLAYER>(i);
            if (p == nullptr || p->free_agent == 0 || p->injury_left >= 31 || in_candidates(p)) continue;
            if (!league->is_player_eligible(*p, self, false) || p->refuses_to_negotiate(team_id)) continue;
            if (!big_budget && !p->accepts_minor_league_contract(head->team_id, true)) continue;
            PLAYER_LIVE_PART& live = parts.live(i, *p);
            live.working_values = p->values;
            if (live.ai_position == 0) live.ai_position = p->get_best_position();
            if (affiliate &&
                p->values.talent_value < round_to_int(1.2 * governing->position_level(0, p->get_position_or_role()))) {
                p->live_part().working_values.overall_value = p->live_part().working_values.offensive_value =
                    p->live_part().working_values.pitching_value = -1;
            }
            pool.push_back(p);
        }

        // The roster it would field.
        ROSTER_TEMPLATE slots = make_roster_template(*governing, uses_designated_hitter(), r, BENCH_COUNTING::USUAL);
        if (affiliate) {
            slots.starter_slots = std::max(0, slots.starter_slots - 1);
            slots.reliever_slots = std::max(0, slots.reliever_slots - 2);
        }
        sort_by_roster_key(pool, ROSTER_KEY::OVERALL);
        if (state == LEAGUE_STATE_REGULAR_SEASON)
            pool.erase(std::remove_if(pool.begin(), pool.end(), [](const PLAYER* p) { return p->injury_left >= 30; }),
                       pool.end());
        static std::vector<PLAYER*> held;
        held.clear();
        for (PLAYER* p : pool)
            if (p->free_agent == 0 && p->injury_is_injured != 0) held.push_back(p);
        ROSTER_FILL_VARIANT variant = plain_variant(r);
        variant.unfilled_starters_to_relievers = true;
        variant.left_hander_rule = true;
        variant.first_baseman_rule = true;
        variant.completion = true;
        variant.foreigner_test = true;
        // A player out for a week or more keeps no place on an affiliate without an active limit.
        variant.held_takes_place = [](const PLAYER& p, const LEAGUE& l) {
            return p.injury_left < 7 || l.rules_active_roster_limit != 0;
        };
        const IDEAL_ROSTER& roster = ideal_roster_of(*this, *league, slots, pool, held, variant);
        held.clear();

        // An affiliate with an active limit keeps its own players first.
        std::vector<PLAYER*> signing;
        int32_t room = INT32_MAX;
        if (affiliate && league->rules_active_roster_limit != 0) {
            int32_t on_teams = 0;
            for (const ROSTER_PICK& c : roster.picks)
                if (c.player->free_agent == 0) ++on_teams;
            room = league->rules_active_roster_limit - on_teams;
        }
        for (const ROSTER_PICK& c : roster.picks) {
            if (c.player->free_agent == 0) continue;
            if (room <= 0) break;
            signing.push_back(c.player);
            --room;
        }
        pool.clear();

        // The signings and offers.
        const std::string head_link = get_html_link(*head, true).c_str();
        // The payrolls are summed again only after a signing or a submitted offer.
        const PAYROLL_HOLD payrolls(*this);
        for (PLAYER* p : signing) {
            if (offers != nullptr && p->club().contract_offers.favours_offer_from(team_id, *offers)) continue;
            const bool finances_rule = governing->rules_financials != 0;
            if (!finances_rule || p->accepts_minor_league_contract(head->team_id, true)) {
                const bool added = add_player(p, nullptr, 0, false, false, false);
                payrolls.forget();
                if (!added) continue;
                if (finances_rule) update_fans_for_player_move(*p, false, false);
                p->contract.is_major = 0;
                p->contract.years = 1;
                const std::string who = position_text(*p) + " " + p->get_html_link_text().c_str();
                const std::string line = finances_rule ? "Signed free agent " + who + " to a minor league contract."
                                                       : "Signed " + who + ".";
                add_transaction(line.c_str(), affiliate, true);
                if (head != this) head->add_transaction(line.c_str(), false, true);
                const std::string history =
                    finances_rule ? "Signed a 1-year minor league contract with the " + head_link + " organization."
                                  : "Signed with the " + head_link + " organization.";
                p->add_history_line(history.c_str());
                result = true;
                continue;
            }
            if (offers == nullptr ||
                p->club().contract_offers.has_pending_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT))
                continue;
            const CONTRACT_OFFER* answered =
                p->club().contract_offers.find_answered_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT);
            const CONTRACT_OFFER answered_copy = answered != nullptr ? *answered : CONTRACT_OFFER();
            CONTRACT_OFFER* open = p->club().contract_offers.get_open_contract_offer(
                team_id, CONTRACT_OFFER_FREE_AGENT, p->id, *offers, record_offer_services());
            if (open == nullptr) continue;
            if (answered != nullptr) {
                open->assign(answered_copy);
                open->is_answered = 0;
                open->is_submitted = 0;
                for (int32_t& salary : open->salary)
                    salary = cut_to_money_step(round_to_int(salary * ANSWERED_OFFER_RAISE), *governing);
            } else {
                p->build_team_contract_offer(*open, team_id);
                open->negotiation_round = 1;
            }
            if (open->salary[0] > round_to_int(1.5 * governing->rules_minimum_salary) &&
                !can_afford_contract_offer(*open))
                continue;
            p->submit_contract_offer(*open);
            payrolls.forget();
        }
        return result;
    }
}

// --- Offers for the major-league roster -----------------------------------------------------------------------

double free_agent_bid_factor(int64_t money, bool outbidding) {
    if (outbidding) {
        if (money > 70000000) return 1.25;
        if (money > 55000000) return 1.15;
        if (money > 45000000) return 1.1;
        if (money > 35000000) return 1.05;
        return 1.02;
    }
    if (money > 70000000) return 1.2;
    if (money > 55000000) return 1.15;
    if (money > 45000000) return 1.1;
    if (money > 35000000) return 1.07;
    if (money > 25000000) return 1.05;
    return 1.0;
}

bool TEAM::sign_offseason_free_agents_ai() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_FREE_AGENCY);
    const KEEP_BONUS_RUN keep_bonus_run;
    if (parent_team_id != 0 || !computer_handles(ROSTER_TASK_TRANSACTIONS)) return false;
    LEAGUE* league = lookups().league(league_id);
    WORLD* world = lookups().world();
    if (league == nullptr) return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && league->is_playoff_team(team_id)) return false;
    PTRARRAY* offers = offer_collection();
    const TEAM* self = lookups().team(team_id);
    std::vector<PLAYER*>& pool = candidates();
    pool.clear();
    counted_as_ours().clear();

    // The active roster as it is.
    list_active_roster();
    const int32_t coach = get_evaluating_coach_id();
    compute_working_values(coach, nullptr);
    int32_t counts[TABLE_ENTRIES] = {};
    PLAYER* weakest[TABLE_ENTRIES] = {};
    int32_t pitchers = 0;
    int32_t hitters = 0;
    int32_t starters = 0;
    const auto count_in = [&](PLAYER& p) {
        if (p.live_part().ai_position >= 0 && p.live_part().ai_position < TABLE_ENTRIES)
            ++counts[p.live_part().ai_position];
        if (p.live_part().ai_position == POSITION_PITCHER && p.get_starter_grade(league_id, false) >= 3)
            ++starters;
        if (p.position == POSITION_PITCHER)
            ++pitchers;
        else
            ++hitters;
        p.live_part().ai_value = p.live_part().working_values.overall_value;
    };
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        p->live_part().ai_position = p->get_best_position();
        count_in(*p);
        grow_values(*p, get_contract_keep_bonus(*league, *p) + 0.12 + get_focus_keep_bonus(*p));
        offer_to_weakest(weakest, p->live_part().ai_position, *p);
        pool.push_back(p);
    }

    // Free agents as good as ours.
    const bool dh = uses_designated_hitter();
    const int32_t days_to_start =
        world != nullptr ? CALENDAR_DATE::get_days_difference(league->start_date, world->current_date) : 0;
    PTRARRAY& market = league->free_agent_list;
    MARKET_PARTS parts(*league);
    if (offers == nullptr) forget_market_positions(*league);
    for (int32_t i = 0; offers != nullptr && i < market.get_count(); ++i) {
        ask_ahead(market, i);
        PLAYER* p = market.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        parts.live(i, *p).ai_position = 0;
        if (p->free_agent == 0 || (p->position == POSITION_DESIGNATED_HITTER && !dh)) continue;
        if (p->injury_left != 0 && p->injury_left >= days_to_start + 10) continue;
        if (!p->club().contract_offers.has_pending_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT) &&
            !p->club().contract_offers.favours_offer_from(team_id, *offers))
            continue;
        if (team_focus == TEAM_FOCUS_REBUILDING && p->age >= REBUILDING_VETERAN_AGE) continue;
        if (!league->is_player_eligible(*p, self, false)) continue;
        p->live_part().working_values = p->values;
        p->live_part().ai_position = p->get_best_position();
        count_in(*p);
        grow_values(*p, 0.12 + get_focus_keep_bonus(*p));
        offer_to_weakest(weakest, p->live_part().ai_position, *p);
        pool.push_back(p);
        counted_as_ours().push_back(p);
    }

    const int32_t r = roster_limit_or_default(*league);
    const bool short_handed = pitchers < r / 2 - 4 || hitters < r / 2 - 3 || static_cast<int32_t>(pool.size()) <= r - 3;
    bool hole = counts[POSITION_CATCHER] < 2 || starters <= 2;
    for (int32_t pos = POSITION_FIRST_BASE; pos <= POSITION_RIGHT_FIELD; ++pos)
        if (counts[pos] == 0) hole = true;
    if (!short_handed && !hole) {
        bool need = false;
        bool upgrade = false;
        for (int32_t i = 0; i < market.get_count() && !upgrade; ++i) {
            ask_ahead(market, i);
            PLAYER* p = market.get_as<PLAYER>(i);
            if (p == nullptr) continue;
            PLAYER_LIVE_PART& live = parts.live(i, *p);
            if (live.ai_position < POSITION_PITCHER || live.ai_position > POSITION_STARTING_PITCHER)
                live.ai_position = p->get_best_position();
            const int32_t entry = live.ai_position;
            PLAYER* holder = entry >= 1 && entry < TABLE_ENTRIES ? weakest[entry] : nullptr;
            if (holder == nullptr) {
                need = true;
                continue;
            }
            // Whether he would be an upgrade first, as on the daily market.
            const PLAYER_VALUES& held = holder->live_part().working_values;
            bool better = false;
            if (entry == POSITION_PITCHER)
                better = held.pitching_value < p->values.pitching_value;
            else if (entry == POSITION_DESIGNATED_HITTER)
                better = dh && held.offensive_value < p->values.offensive_value;
            else
                better = held.overall_value < p->values.overall_value;
            if (!better) continue;
            upgrade = open_to_approach(*p, *league, self, team_id, offers);
        }
        if (!upgrade && !need) {
            pool.clear();
            return false;
        }
    }

    // The market's candidates and the roster it would field.
    for (int32_t i = 0; i < market.get_count(); ++i) {
        ask_ahead(market, i);
        PLAYER* p = market.get_as<PLAYER>(i);
        if (p == nullptr || p->free_agent == 0 || p->injury_left >= 30 || in_candidates(p)) continue;
        if (!league->is_player_eligible(*p, self, false) || p->refuses_to_negotiate(team_id)) continue;
        if (league->parent_league_id != 0 && !p->accepts_minor_league_contract(team_id, false)) continue;
        PLAYER_LIVE_PART& live = parts.live(i, *p);
        live.working_values = p->values;
        if (live.ai_position == 0) live.ai_position = p->get_best_position();
        pool.push_back(p);
    }
    ROSTER_FILL_VARIANT variant = plain_variant(r);
    variant.left_hander_rule = true;
    variant.first_baseman_rule = true;
    variant.completion = true;
    variant.foreigner_test = true;
    variant.held_starter_role_starts = true;
    std::vector<PLAYER*> chosen;
    free_agents_it_would_field(*this, *league, make_roster_template(*league, dh, r, BENCH_COUNTING::USUAL), pool,
                               variant, chosen);

    // The bids.
    bool result = false;
    const std::string team_link = get_html_link(*this, true).c_str();
    // The payrolls are summed again only after a signing or a submitted offer.
    const PAYROLL_HOLD payrolls(*this);
    for (PLAYER* p : chosen) {
        if (offers != nullptr && p->club().contract_offers.favours_offer_from(team_id, *offers)) continue;
        if (league->rules_financials == 0) {
            p->contract.is_major = league->parent_league_id == 0 ? 1 : 0;
            p->contract.years = 1;
            const bool added = add_player(p, nullptr, 0, false, false, false);
            payrolls.forget();
            if (!added) continue;
            update_fans_for_player_move(*p, false, false);
            p->contract.is_major = league->parent_league_id == 0 ? 1 : 0;
            p->contract.years = 1;
            if (p->contract.is_major != 0) p->secondary_spot_needed = 1;
            const std::string line = "Signed " + position_text(*p) + " " + p->get_html_link_text().c_str() + ".";
            add_transaction(line.c_str(), false, true);
            p->add_history_line(("Signed with the " + team_link + " organization.").c_str());
            result = true;
            continue;
        }
        if (offers == nullptr || random_1_to_n(BID_DRAW) != 1 ||
            p->club().contract_offers.has_pending_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT))
            continue;
        const CONTRACT_OFFER* favoured =
            get_contract_offer(*offers, p->club().contract_offers.best_contract_offer_id);
        const int64_t money = get_money_available(false, nullptr);
        const bool on_their_terms = favoured != nullptr && favoured->is_major != 0 &&
                                    (random_1_to_n(MARKET_DRAW) < finances.market || money > OUTBID_MONEY);
        const CONTRACT_OFFER* answered =
            p->club().contract_offers.find_answered_contract_offer(team_id, CONTRACT_OFFER_FREE_AGENT);
        const CONTRACT_OFFER source = on_their_terms ? *favoured : (answered != nullptr ? *answered : CONTRACT_OFFER());
        CONTRACT_OFFER* open = p->club().contract_offers.get_open_contract_offer(
            team_id, CONTRACT_OFFER_FREE_AGENT, p->id, *offers, record_offer_services());
        if (open == nullptr) continue;
        if (on_their_terms || answered != nullptr) {
            open->assign(source);
            open->is_answered = 0;
            open->is_submitted = 0;
            open->prepare(team_id, CONTRACT_OFFER_FREE_AGENT, p->id, false, record_offer_services());
            if (open->is_major != 0) {
                raise_offer(*open, free_agent_bid_factor(money, true), *league);
                const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(p->id, league_id, false);
                if (open->salary[0] > league->rules_player_salary[4] &&
                    open->salary[0] > round_to_int(2.5 * demand.salary[0]))
                    continue;
                if (!can_afford_contract_offer(*open)) continue;
            }
            p->submit_contract_offer(*open);
            payrolls.forget();
            continue;
        }
        p->build_team_contract_offer(*open, team_id);
        open->negotiation_round = 1;
        raise_offer(*open, free_agent_bid_factor(money, false), *league);
        for (int32_t y = 0; y < open->years && y < CONTRACT_MAX_YEARS; ++y)
            open->salary[y] = std::max(open->salary[y], league->rules_minimum_salary);
        if (can_afford_contract_offer(*open)) {
            p->submit_contract_offer(*open);
            payrolls.forget();
        }
    }
    return result;
}

// --- Young free agents on minor-league deals ------------------------------------------------------------------

bool TEAM::sign_minor_league_free_agents_ai() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_FREE_AGENCY);
    std::vector<PLAYER*>& pool = candidates();
    pool.clear();
    if (parent_team_id != 0 || !computer_handles(ROSTER_TASK_TRANSACTIONS)) return false;
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && league->is_playoff_team(team_id)) return false;

    const TEAM* self = lookups().team(team_id);
    PTRARRAY& market = league->free_agent_list;
    for (int32_t i = 0; i < market.get_count(); ++i) {
        PLAYER* p = market.get_as<PLAYER>(i);
        if (p == nullptr || p->free_agent == 0 || p->age > PROSPECT_AGE || p->injury_left >= 30) continue;
        if (p->values.talent_value < league->position_level(0, p->get_position_or_role())) continue;
        if (!league->is_player_eligible(*p, self, false) || !p->accepts_minor_league_contract(team_id, true))
            continue;
        p->live_part().ai_position = p->get_best_position();
        p->live_part().working_values = p->values;
        pool.push_back(p);
    }
    if (pool.empty()) return false;

    // The working values of the organisation's players who join the candidates (the others take no part).
    list_organization();
    const int32_t coach = get_evaluating_coach_id();
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        p->live_part().ai_position = p->get_best_position();
        if (is_on_active_roster(p->id) || p->injury_dl_left != 0) continue;
        compute_player_working_values(coach, *p);
        pool.push_back(p);
    }
    const int32_t r = roster_limit_or_default(*league);
    ROSTER_FILL_VARIANT variant = plain_variant(r);
    variant.pitcher_key = ROSTER_KEY::PITCHING_TALENT;
    variant.regulars_key = ROSTER_KEY::TALENT;
    variant.dh_key = ROSTER_KEY::STORED_OFFENSIVE_TALENT;
    variant.reserves_key = ROSTER_KEY::TALENT;
    variant.first_baseman_rule = true;
    variant.completion = true;
    variant.foreigner_test = true;
    variant.held_starter_role_starts = true;
    std::vector<PLAYER*> chosen;
    free_agents_it_would_field(*this, *league,
                               make_roster_template(*league, uses_designated_hitter(), r, BENCH_COUNTING::USUAL), pool,
                               variant, chosen);

    bool result = false;
    const std::string team_link = get_html_link(*this, true).c_str();
    for (PLAYER* p : chosen) {
        const int32_t draw = random_1_to_n(PROSPECT_DRAW);
        if (p->get_team_preference(team_id, false, false) < draw || !p->accepts_minor_league_contract(team_id, true))
            continue;
        if (!add_player(p, nullptr, 0, false, false, false)) continue;
        update_fans_for_player_move(*p, false, false);
        p->contract.is_major = 0;
        p->contract.years = 1;
        const std::string line =
            "Signed free agent " + position_text(*p) + " " + p->get_html_link_text().c_str() + " to a minor league contract.";
        add_transaction(line.c_str(), false, true);
        p->add_history_line(("Signed a 1-year minor league contract with the " + team_link + " organization.").c_str());
        result = true;
    }
    return result;
}

void TEAM::process_waiver_claims_ai() { withdraw_claimed_players(); }
