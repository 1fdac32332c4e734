// A draft run pick by pick: the pool, the picks with their texts and logs, the next pick, the end of the
// draft, the automatic pick with the computer's choice, and the queries of the current pick.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/league/draft.h"
#include "model/league/draft_age.h"
#include "model/league/draft_budgets.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_records.h"
#include "model/league/value_ranking.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_services.h"
#include "model/player/position_ratings.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/team/team_roster_setup.h"
#include "model/team/team_scouting_refresh.h"
#include "model/world/school.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/game_random.h"

namespace {

// Caps the computer's choice in both passes of rank_candidates; the list made for a page ignores
// it.
constexpr int32_t CANDIDATE_LIMIT = 26;

const char* position_code_text(int32_t code) {
    static const char* const TEXTS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return code >= 1 && code <= 13 ? TEXTS[code] : "-";
}

// Puts pitchers and fielders on one scale: a pitcher (position 1) is known by his role, such as 11
// for a starter, anybody else by his position. The needed positions, the counts and the texts all
// use these codes.
int32_t code_of(const PLAYER& player) { return player.position == 1 ? player.role : player.position; }

std::string team_link(const TEAM& team) {
    std::string name = team.name.c_str();
    if (!team.nickname.is_empty()) name += std::string(" ") + team.nickname.c_str();
    return "<" + name + ":team#" + std::to_string(team.team_id) + ">";
}

// A missing league or a limit of 0 counts as 25. The computer's choice divides by this number, so
// it must not become 0.
int32_t roster_limit(const LEAGUE* league) {
    return league != nullptr && league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : 25;
}

// An empty roster slot holds 0, so the occupied slots have to be counted one by one.
int32_t count_roster_players(const TEAM& team) {
    int32_t n = 0;
    for (int32_t id : team.roster) n += id != 0 ? 1 : 0;
    return n;
}

// The value a strategy ranks by (true or scouted block).
int32_t strategy_value(const PLAYER_VALUES& v, int32_t strategy, int32_t wanted) {
    // Position 0 (anybody wanted) counts as not a pitcher. Strategy 4 then ranks the whole pool by
    // offensive_value, pitchers included, while with position 11 it falls back on career_value.
    const bool pitcher = wanted >= 11 && wanted <= 13;
    switch (strategy) {
        case 0: return v.overall_value;
        case 1: return v.career_value;
        case 2: return v.talent_value;
        case 3: return pitcher ? v.pitching_value : v.career_value;
        case 4: return pitcher ? v.career_value : v.offensive_value;
        case 5: return pitcher ? v.career_value : v.offensive_value_vsr;
        case 6: return pitcher ? v.career_value : v.offensive_value_vsl;
        default: return v.career_value;
    }
}

// The member of the computer's working values that orders a strategy's final ranking (the same values as
// strategy_value reads), ties by the higher player id.
PLAYER_COMPARATOR strategy_order(int32_t strategy, int32_t wanted) {
    // Strategy 1 has no case of its own and takes the default, as strategies without a number here
    // do. A change to the cases of strategy_value needs the same change here, or the first ranking
    // and the final one follow different values.
    const bool pitcher = wanted >= 11 && wanted <= 13;
    switch (strategy) {
        case 0: return compare_players_by_ai_work_value_c;
        case 2: return compare_players_by_ai_work_value_d;
        case 3: return pitcher ? compare_players_by_ai_work_value_b : compare_players_by_ai_work_value_k;
        case 4: return pitcher ? compare_players_by_ai_work_value_k : compare_players_by_ai_work_value_a;
        case 5: return pitcher ? compare_players_by_ai_work_value_k : compare_players_by_ai_work_value_f;
        case 6: return pitcher ? compare_players_by_ai_work_value_k : compare_players_by_ai_work_value_e;
        default: return compare_players_by_ai_work_value_k;
    }
}

// The coach who scouts for the team in the draft: the one in its scouting
// slot; null when the slot is empty.
const COACH* draft_scout(const TEAM& team) {
    const int32_t id = team.staff[TEAM_STAFF_HEAD_SCOUT];
    return id != 0 ? lookups().coach(id) : nullptr;
}

// Fills the player's scouted values (working_values) as the team's scout
// sees him: a human-run team sees the ratings its organisation's reports
// show, a computer-run team the scout's view of the true ratings; without a
// scout the scouted values are the true ones.
void refill_scouted_values(PLAYER& player, const COACH* scout, bool human_run) {
    if (scout == nullptr) {
        player.live_part().working_values = player.values;
        return;
    }
    if (human_run) player.show_ratings_for_team(scout->id);
    player.compute_values(scout, &player.live_part().working_values, human_run, false);
}

bool is_starter(const PLAYER& player) { return player.position == 1 && player.role == 11; }

// A historical league before 2009 that asks its computer teams to draft by
// the players' pre-defined draft values (career_extra_f, from the historical
// import) instead of their ratings.
bool drafts_by_predefined_value(const LEAGUE* league) {
    return league != nullptr && league->historical_league != 0 && league->use_predefined_draft_values != 0 &&
           league->season_year < 2009;
}

// Descending by the pre-defined draft value; ties by true talent value, then the higher id.
bool before_by_predefined_value(const PLAYER* a, const PLAYER* b) {
    return compare_players_by_historical_draft_value(a, b, 0) < 0;
}

// In a historical league whose roles follow real statistics, a candidate who
// played little in the league's season is worth less to the career ranking:
// his scouted values are scaled by 0.5 up to 1 by his playing time.
double playing_time_factor(PLAYER& player, int32_t league_id) {
    if (player.position != 1) {
        // Sums the season into the player's own batting_stats, which the next line reads; the
        // order matters.
        player.sum_season_batting_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        const int32_t pa = player.batting_stats().pa;
        // 200 pa give 0.5 + 0.25 = 0.75, and 399 give just under 1. A player with none keeps the
        // full 1.0, so a missing season costs him nothing.
        return pa >= 1 && pa <= 399 ? 0.5 + 0.00125 * pa : 1.0;
    }
    player.sum_season_pitching_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    // ipf counts thirds of an inning: ip 20 with ipf 1 makes 20.33.
    const double innings = player.pitching_stats().ip + player.pitching_stats().ipf / 3.0;
    const int32_t stamina = player.ratings.true_ratings.pitching_ratings_misc.stamina;
    // Pitchers with a stamina of 100 or more are measured against 125 innings, the others below
    // against 40: 62.5 innings of the first kind and 20 of the second both give 0.75. With no
    // innings at all the first kind gets 0.5 and the second 1.0.
    if (stamina >= 100) return innings < 125 ? 0.5 + 0.004 * innings : 1.0;
    const bool pitched = player.pitching_stats().ip + player.pitching_stats().ipf > 0;
    return pitched && innings < 40 ? 0.5 + 0.0125 * innings : 1.0;
}

// Works on the block it is given, in place, so a second call on the same block would scale twice.
// The factors passed in lie between 0.5 and 1, which keeps the rounded values within 16 bits. The
// pitching_value is not among the scaled members.
void scale_scouted_values(PLAYER_VALUES& v, double f) {
    const auto scale = [f](int16_t& value) { value = static_cast<int16_t>(round_to_int(value * f)); };
    for (int16_t* value : {&v.offensive_value, &v.offensive_value_vsl, &v.offensive_value_vsr, &v.overall_value,
                           &v.overall_value_vsl, &v.overall_value_vsr, &v.talent_value, &v.career_value})
        scale(*value);
}

}  // namespace

// --- Queries of the current pick -----------------------------------------------------

int32_t DRAFT::get_display_pick() const {
    if (in_supplemental_round != 0) return supplemental_pick;
    // In an even round of a serpentine draft current_pick counts down. With 30 teams the round
    // opens at current_pick 30, shown as pick 1, and closes at 1, shown as pick 30.
    if (draft_mode == DRAFT_SERPENTINE && current_round % 2 == 0) {
        const LEAGUE* league = lookups().league(league_id);
        const int32_t m = league != nullptr ? league->get_team_count(-1) : 0;
        return m + 1 - current_pick;
    }
    return current_pick;
}

// Counts the picks of the earlier rounds and adds the place in the current one. The supplemental
// round lies between rounds 1 and 2: with 30 first-round and 5 supplemental picks, the third
// supplemental pick is number 33 and the first pick of round 2 is 30 + 5 + 1 = 36.
int32_t DRAFT::get_overall_pick() const {
    int32_t before = 0;
    for (int32_t i = 0; i < pick_order.get_count(); ++i) {
        const DRAFT_PICK* pick = get_pick(i);
        if (pick != nullptr && pick->round < current_round) ++before;
    }
    if (in_supplemental_round == 0 && current_round >= 2) before += supplemental_picks.get_count();
    // current_round is 1 during the supplemental round, so the loop above has counted nothing; the
    // whole first round is put in its place.
    if (in_supplemental_round != 0) before = count_picks_in_round(1);
    return before + get_display_pick();
}

int32_t DRAFT::get_current_slot_bonus() const {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return 0;
    if (in_supplemental_round != 0) return league->get_draft_slot_bonus(2, supplemental_pick);
    // The supplemental round uses the bonus table's round 2, so when there is one, each later
    // round moves down by one: the draft's round 2 reads the table's round 3.
    const int32_t round = current_round + (current_round >= 2 && supplemental_picks.get_count() > 0 ? 1 : 0);
    return league->get_draft_slot_bonus(round, current_pick);
}

// --- Pool -----------------------------------------------------------------------------

bool is_of_first_year_draft_age(const PLAYER& player, const LEAGUE& feeder, const CALENDAR_DATE& draft_date) {
    const int32_t draft_age = feeder.league_level == 10 ? 18 : 21;
    const int32_t age = CALENDAR_DATE::get_years_between(player.date_of_birth, draft_date);
    // The comparison is strict: with a bar of 18 a player of 18 must wait and one of 19 qualifies.
    // At 20 he still qualifies if he has a league, but not without one, because 20 exceeds 18 + 1.
    return age > draft_age && (player.league_id != 0 || age <= draft_age + 1);
}

// Decides for one player and changes nothing. It does not test for retired or deleted players:
// collect_draft_pool scans without them, and test_pool_again checks both itself. An expansion
// draft is settled entirely in the first block; the other drafts go on to draft_eligible and, for
// a first-year draft, to the feeder leagues.
bool DRAFT::is_on_offer(const PLAYER& player, const LEAGUE& league) const {
    const PLAYER* p = &player;
    if (draft_type == DRAFT_EXPANSION) {
        if (p->hidden != 0 || p->draft_protected != 0 || p->organization_id == 0) return false;
        // The new clubs' own players (and one of them just taken) are not on offer.
        const TEAM* organisation = lookups().team(p->organization_id);
        if (organisation == nullptr || organisation->expansion_team != 0) return false;
        // A player of an affiliate can have another league_id than this league, so the league of
        // his organisation counts as well.
        return (p->league_id == league_id || organisation->league_id == league_id) &&
               league.is_player_eligible(p->id, 0, false);
    }
    // make_pick leaves a pick in bonus talks draft_eligible and without a place on the club.
    // Without this test he would meet the next condition again and could be drafted twice.
    if (draft_type == DRAFT_FIRST_YEAR_PLAYER && p->unsigned_draft_pick != 0) return false;
    // A draft_league_id of 0 ties the player to no league, so he is on offer in any league that
    // finds him eligible.
    if (p->hidden == 0 && p->draft_eligible != 0 && p->team_id == 0 &&
        (p->draft_league_id == league_id || p->draft_league_id == 0) && league.is_player_eligible(p->id, 0, false))
        return true;
    if (draft_type != DRAFT_FIRST_YEAR_PLAYER || p->hidden != 0) return false;
    if (p->league_id == 0 && p->last_league_id == 0) return false;
    // The present league decides; the last one stands in when the player has none or it can't be
    // found.
    const LEAGUE* feeder = lookups().league(p->league_id);
    if (feeder == nullptr) feeder = lookups().league(p->last_league_id);
    if (feeder == nullptr || feeder->deleted != 0 || feeder->feeding_league_id != league_id) return false;
    return is_of_first_year_draft_age(*p, *feeder, league.draft_date);
}

// Builds the pool anew from all players, which is the costly way. next_pick uses it for single
// picks, while a run of picks collects once and then calls test_pool_again.
void DRAFT::collect_draft_pool() {
    pool.remove_all();
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || lookups().players() == nullptr) return;
    // Only a player neither retired nor deleted is ever on offer.
    static std::vector<PLAYER*> found;
    // The vector is static so that its storage serves again at the next call, which also means
    // that two calls must not overlap.
    collect_unretired_players([&](PLAYER& player) { return is_on_offer(player, *league); }, found);
    for (PLAYER* player : found) pool.add(player);
}

// Takes out the players who are no longer on offer but adds nobody: one who becomes eligible
// during a run of picks stays out until the pool is collected again.
void DRAFT::test_pool_again() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || lookups().players() == nullptr) {
        pool.remove_all();
        return;
    }
    // Goes from the end to the start, since remove_at moves the later entries down and a forward
    // walk would skip the one after each removal.
    for (int32_t i = pool.get_count() - 1; i >= 0; --i) {
        const PLAYER* player = pool.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0 || !is_on_offer(*player, *league))
            pool.remove_at(i);
    }
}

// Fills the pool before it raises the counter. While the counter is above zero next_pick trusts
// the pool it finds and just tests it again, so the pool must be complete by then.
DRAFT::RUN_OF_PICKS::RUN_OF_PICKS(DRAFT& draft) : draft_(draft) {
    draft_.collect_draft_pool();
    ++draft_.runs_of_picks_;
}

// --- Order by record and giving up picks ---------------------------------------------------

void DRAFT::make_draft_order_by_record() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    PTRARRAY list;
    league->get_teams(list);
    std::vector<TEAM*> teams;
    // Only the new teams pick in an expansion draft.
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TEAM* team = list.get_as<TEAM>(i);
        if (team != nullptr && (draft_type != DRAFT_EXPANSION || team->expansion_team != 0)) teams.push_back(team);
    }
    if (teams.empty()) return;
    // Once this year's first-year player draft is over, the order built is next year's: the season being
    // played ranks the teams; before it, the latest season record does.
    const WORLD* world = lookups().world();
    const LEAGUE_EVENT* draft_day =
        world != nullptr ? world->find_league_event(league_id, EVENT_FIRST_YEAR_DRAFT) : nullptr;
    const bool next_years_order = draft_day != nullptr && draft_day->deleted == 0 && draft_day->event_over != 0;
    bool any = false;
    for (TEAM* team : teams) {
        // Both sources give thousandths, so a pct of 0.543 becomes 543 and the teams can be
        // compared as whole numbers.
        team->sort_key = next_years_order ? round_to_int(team->pct * 1000.0) : team->get_last_win_pct_x1000();
        any = any || team->sort_key != 0;
    }
    // With no record anywhere there is nothing to rank by. The order is then drawn at random, but
    // only if none exists, so that a repeated call does not draw over an order already made.
    if (!any && pick_order.get_count() == 0) {
        make_random_draft_order();
        return;
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_sort_key(a, b, 1) < 0; });
    clear_pick_order();
    for (int32_t round = 1; round <= rounds; ++round)
        for (size_t j = 0; j < teams.size(); ++j) add_pick(round, static_cast<int32_t>(j + 1), teams[j]->team_id);
    // The counters and the last pick belonged to the order just cleared, so the draft goes back to
    // its first pick.
    current_round = 1;
    current_pick = 1;
    last_pick_player_id = 0;
    // Supplemental picks are sorted by falling sort_value. The sort runs on a copy of the
    // pointers, which then go back into the same slots, so their number stays the same.
    std::vector<DRAFT_SUPPLEMENTAL_PICK*> extra;
    for (int32_t i = 0; i < supplemental_picks.get_count(); ++i) extra.push_back(get_supplemental_pick(i));
    std::stable_sort(extra.begin(), extra.end(), [](const DRAFT_SUPPLEMENTAL_PICK* a, const DRAFT_SUPPLEMENTAL_PICK* b) {
        return a->sort_value > b->sort_value;
    });
    for (size_t i = 0; i < extra.size(); ++i) supplemental_picks.set_at(static_cast<int32_t>(i), extra[i]);
}

// Not a pure query: a question about round 1 can rebuild the pick order before it is answered.
// Later rounds need just a pick held in that round, since the protection covers the first round
// alone.
bool DRAFT::can_give_up_pick(int32_t round, int32_t team_id) {
    if (round > rounds || count_team_picks_in_round(team_id, round) <= 0) return false;
    if (round > 1) return true;
    LEAGUE* league = lookups().league(league_id);
    const WORLD* world = lookups().world();
    if (league == nullptr) return false;
    if (world == nullptr || !world->is_league_event_today(true, league_id, EVENT_FIRST_YEAR_DRAFT)) {
        // Before draft day the order is a forecast from the records, rebuilt so that the protected
        // half is current. The trades are applied to it with clear false, because the draft itself
        // will need them again.
        if (league->next_draft_type == DRAFT_FIRST_YEAR_PLAYER) make_draft_order_by_record();
        apply_traded_picks(false);
    }
    // The first half of round 1 is protected, rounded down: picks 1 to 15 with 30 teams and also
    // with 31. One protected pick in the team's hands is enough to refuse.
    const int32_t protected_picks = league->get_team_count(-1) / 2;
    for (int32_t j = 1; j <= protected_picks; ++j) {
        const DRAFT_PICK* pick = find_pick(j, 1);
        if (pick != nullptr && pick->team_id == team_id) return false;
    }
    return true;
}

// --- Computer choice ----------------------------------------------------------------------

int32_t DRAFT::choose_pick_strategy(int32_t round) {
    // Gives the strategy number that strategy_value and strategy_order understand. A first-year
    // draft goes by talent_value in every round; the others vary it by how far the roster being
    // filled has come.
    TEAM* team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) return 0;
    if (draft_type == DRAFT_FIRST_YEAR_PLAYER) return 2;
    const LEAGUE* league = lookups().league(league_id);
    const int32_t n = roster_limit(league);
    const int32_t r = round != 0 ? round : current_round;
    team->list_organization();
    // g is the number of full rosters the organisation already has and h the round counted within
    // the next one. With a limit of 25, 27 players and round 28, g is 1 and h is 3. An
    // organisation with more players than rounds gone by can make h zero or negative, which the
    // first test of either branch takes in.
    const int32_t g = team->player_list.get_count() / n;
    const int32_t h = r - g * n;
    const bool real_stats = league != nullptr && league->roles_base_real_stats != 0;
    if (draft_type == DRAFT_INAUGURAL && real_stats) {
        // The two branches start the other way round: overall_value leads in the first three
        // rounds when roles follow real statistics, career_value otherwise.
        if (h <= 3) return 0;
        if (h <= 5) return 1;
        if (h <= 14) return 0;
    } else {
        if (h <= 3) return 1;
        if (h <= 5) return 0;
        if (h <= 7) return 1;
    }
    // Past the opening rounds only the first roster is built with more care. The second one and
    // those from the fourth on go by career_value, the third by talent_value.
    if (g == 1 || g >= 3) return 1;
    if (g == 2) return 2;
    if (h <= 9) return 0;
    if (h <= 12) return 1;
    if (h <= 15) return 0;
    // Late in the first roster three rounds look for bats half of the time: by offensive_value in
    // round 20, against one side in 21 and the other in 22.
    if (h == 20) return random_coin_flip() ? 4 : 1;
    if (h == 21) return random_coin_flip() ? 5 : 1;
    if (h == 22) return random_coin_flip() ? 6 : 1;
    return 1;
}

// Returns a position code, or 0 for the best player of any position. It counts what the club has,
// lists the codes it lacks and draws one of them with equal chances, so two calls in the same
// state can differ.
int32_t DRAFT::choose_needed_position(int32_t round) {
    TEAM* team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) return 0;
    const LEAGUE* league = lookups().league(league_id);
    const int32_t r = round != 0 ? round : current_round;
    int32_t counts[14] = {};
    int32_t wanted_relievers = 0;
    int32_t rotation = league != nullptr && league->ai_rotation_size > 0 ? league->ai_rotation_size : 5;
    const bool dh = league != nullptr && league->sub_league_uses_dh(team->sub_league_id);
    const int32_t relievers_setting = league != nullptr ? league->ai_use_of_relievers : 0;
    const int32_t stamina = league != nullptr ? league->ai_pitcher_stamina : 0;
    if (draft_type == DRAFT_FIRST_YEAR_PLAYER) {
        const int32_t half = league != nullptr ? league->get_team_count(-1) / 2 : 0;
        if (r <= 3) {
            // In the first half of round 1 the answer is always 0. After that, up to round 3, one
            // pick in five asks for a reliever, half of them code 12 and half 13, which makes a
            // tenth each.
            if (r >= 2 || current_pick > half) {
                if (random_1_to_n(5) == 1) return random_1_to_n(2) == 1 ? 12 : 13;
            }
            return 0;
        }
        // A club with affiliates drafts by value alone, except in a historical league before 2010.
        // Anyone who gets past this line fills gaps on the club's own roster.
        if (team_has_affiliate(*team) && !(league != nullptr && league->historical_league != 0 && league->season_year < 2010))
            return 0;
        // The roster and the picks still in their bonus talks.
        const auto count_player = [&counts](int32_t id) {
            const PLAYER* p = id != 0 ? lookups().player(id) : nullptr;
            if (p == nullptr) return;
            if (p->position == 1) {
                // Every pitcher who is not a starter is counted under 12 here, closers included,
                // so this branch has no separate demand for code 13.
                ++counts[is_starter(*p) ? 11 : 12];
            } else if (p->position >= 2 && p->position <= 10) {
                ++counts[p->position];
            }
        };
        for (int32_t id : team->roster) count_player(id);
        for (int32_t id : team->unsigned_draft_picks) {
            // A pick in his bonus talks who already stands on the roster is counted once.
            if (std::find(std::begin(team->roster), std::end(team->roster), id) == std::end(team->roster))
                count_player(id);
        }
        // A relievers setting below 1 lowers the target by the distance to 1: a setting of 0 takes
        // one reliever off and -1 takes two.
        wanted_relievers = (dh ? 5 : 6) - (stamina <= 0 ? 1 : 0) - (relievers_setting < 1 ? 1 - relievers_setting : 0);
        std::vector<int32_t> candidates;
        if (counts[2] < 2) candidates.push_back(2);
        for (int32_t code = 3; code <= 9; ++code)
            if (counts[code] == 0) candidates.push_back(code);
        // The comparison includes equality, so starters are asked for until there is one more than
        // the rotation needs: with a rotation of 5 the sixth still counts as a gap. The relievers
        // below follow the same rule.
        if (counts[11] <= rotation) candidates.push_back(11);
        if (counts[12] <= wanted_relievers) candidates.push_back(12);
        if (candidates.empty()) return 0;
        return candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
    }
    if (r <= 3) return 0;
    const int32_t n = roster_limit(league);
    team->list_organization();
    const int32_t g = team->player_list.get_count() / n;
    const int32_t h = r - g * n;
    // The first round of each further roster goes to the best player, whatever his position.
    if (h == 1) return 0;
    // The roster being filled: the first is the organisation's; a later one is the affiliate of that
    // number, else the club's reserve when it has no affiliates, else the organisation past its full rosters.
    const auto count_list = [&counts](const PTRARRAY& list, int32_t skip) {
        for (int32_t i = skip; i < list.get_count(); ++i) {
            const PLAYER* p = list.get_as<PLAYER>(i);
            // A code outside 0 to 13 is counted at index 0, which no test below reads, so it can't
            // write past the array.
            if (p != nullptr) ++counts[code_of(*p) >= 0 && code_of(*p) <= 13 ? code_of(*p) : 0];
        }
    };
    // The bounds on g come before the lookup because g - 1 is the index of the affiliate slot; g
    // of 0 or beyond the last slot leaves the pointer null.
    TEAM* affiliate = g >= 1 && g <= TEAM_AFFILIATE_SLOTS && team->affiliates[g - 1] != 0
                          ? lookups().team(team->affiliates[g - 1])
                          : nullptr;
    if (g == 0) {
        count_list(team->player_list, 0);
    } else if (affiliate != nullptr) {
        affiliate->list_roster();
        count_list(affiliate->player_list, 0);
    } else if (!team_has_affiliate(*team)) {
        // The reserve players are listed in the same player_list that held the organisation, so it
        // is listed again once they are counted. g and h were worked out before and are not
        // affected.
        team->list_reserve_players();
        count_list(team->player_list, 0);
        team->list_organization();
    } else {
        // Skips as many entries as the full rosters hold: with a limit of 25 and g of 2 the count
        // begins at the 51st player.
        count_list(team->player_list, g * n);
    }
    int32_t position_players = 0;
    for (int32_t code = 2; code <= 10; ++code) position_players += counts[code];
    // Without a closer one reliever is counted as the closer. A club with any reliever is
    // therefore not asked for code 13, but has one fewer towards its relievers.
    if (counts[13] == 0 && counts[12] > 0) {
        --counts[12];
        ++counts[13];
    }
    const int32_t starters = counts[11];
    // Pushes the first roster to three starters early. With 1 starter and 2 position players the
    // first test holds and gives a starter in three cases out of four; with 1 starter and 3
    // position players a failed draw is caught by the second test, so the answer is certain.
    if (g == 0 && starters < 3) {
        if (2 * starters <= position_players && random_1_to_n(4) != 1) return 11;
        if (position_players > 2 && 2 * starters < position_players) return 11;
    }
    wanted_relievers = (dh ? 4 : 5) - (stamina >= 0 ? 1 : 0) - (relievers_setting < 1 ? 1 - relievers_setting : 0);
    std::vector<int32_t> candidates;
    // One catcher is enough until round 18 of the roster, when a second one becomes a gap too.
    if (counts[2] == 0 || (counts[2] == 1 && h >= 18)) candidates.push_back(2);
    for (int32_t code = 3; code <= 9; ++code)
        if (counts[code] == 0) candidates.push_back(code);
    if (starters < rotation) candidates.push_back(11);
    // Relievers wait until the roster has at least five position players.
    if (counts[12] < wanted_relievers && position_players > 4) candidates.push_back(12);
    if (counts[13] == 0) candidates.push_back(13);
    if (candidates.empty()) return 0;
    return candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
}

// Goes through the exceptions first and the money last. A player who asks nothing passes before
// the team is even looked up; one who asks something needs a team on the clock. The kind of draft
// decides next: expansion drafts have no money test and inaugural ones use the fixed budgets.
bool DRAFT::can_afford_player(const PLAYER& player, bool strict) {
    const int32_t demand = player.bonus_demand;
    if (demand == 0) return true;
    TEAM* team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) return false;
    if (draft_type == DRAFT_EXPANSION) return true;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return true;
    if (draft_type == DRAFT_INAUGURAL) return fixed_budget_allows(*league, *team, demand, strict);
    if (league->rules_financials == 0 || league->advanced_draftee_signing == 0) return true;
    const int32_t market = team->finances.market;
    // A high-schooler set on holding out: only a big market late in the draft.
    if (strict && player.is_draft_holdout()) return market > 5 && current_round > 5;
    const int32_t base = league->slot_bonus_baseline;
    // Demands up to a fifth of the baseline pass whatever the club's money: with a baseline of
    // 1,000,000 that is 200,000.
    if (demand <= base / 5) return true;
    // The money left this season covers him and the picks still unsigned.
    const int64_t room = static_cast<int64_t>(team->finances.cash) + team->get_remaining_budget(nullptr, true) -
                         demand - team->get_draft_bonus_total();
    if (room >= 0) return true;
    const auto cap = [base](double f) { return static_cast<int32_t>(base * f + 0.5); };
    // Reached when the money does not suffice. The smaller the market, the lower the cap: with a
    // baseline of 1,000,000 a market of 1 stops above 1,500,000 and a market of 3 above 2,500,000.
    // A market of 6 or more has no cap.
    if ((market < 2 && demand > cap(1.5)) || (market < 3 && demand > cap(2.0)) || (market < 4 && demand > cap(2.5)) ||
        (market < 5 && demand > cap(3.0)) || (market < 6 && demand > cap(4.0))) {
        return false;
    }
    // Under the cap a market above 3 may overspend freely; a smaller one may pay up to 1.2 times
    // the bonus of the current slot.
    if (market > 3) return true;
    return demand <= static_cast<int32_t>(get_current_slot_bonus() * 1.2 + 0.5);
}

// Returns the first of the ranked candidates, or null when no team is on the clock or no player
// can be taken. The caller must be ready for null.
PLAYER* DRAFT::choose_player(int32_t position, int32_t strategy, int32_t round) {
    TEAM* team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) return nullptr;
    std::vector<PLAYER*> candidates;
    rank_candidates(*team, position, strategy, round, false, candidates);
    return candidates.empty() ? nullptr : candidates.front();
}

// Gives a page the complete ranking for a team, or for the team on the clock when none is passed.
// Unlike choose_player it leaves out the money test, so players the club can't afford are listed
// as well.
void DRAFT::list_candidates(TEAM* team, int32_t position, int32_t strategy, int32_t round, PTRARRAY& list) {
    list.remove_all();
    if (team == nullptr) team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) return;
    std::vector<PLAYER*> candidates;
    rank_candidates(*team, position, strategy, round, true, candidates);
    for (PLAYER* p : candidates) list.add(p);
}

// Ranks in two stages. The pool is sorted by the true values and filtered from the top, then the
// survivors are sorted again by the values the team's scout sees. A good player whom the scout
// misjudges can thus lose his place among the candidates, but the scout can't bring in one who did
// not reach them.
void DRAFT::rank_candidates(TEAM& chooser, int32_t position, int32_t strategy, int32_t round, bool whole_list,
                            std::vector<PLAYER*>& candidates) {
    TEAM* team = &chooser;
    candidates.clear();
    const LEAGUE* league = lookups().league(league_id);
    const int32_t r = round != 0 ? round : current_round;
    const bool special = draft_type != DRAFT_FIRST_YEAR_PLAYER;
    // The organisation is listed for the filter below, which reads player_list in these rounds.
    if (special && r < 4) team->list_organization();
    std::vector<PLAYER*> ranked;
    ranked.reserve(static_cast<size_t>(pool.get_count()));
    const bool predefined = drafts_by_predefined_value(league);
    if (predefined) {
        for (int32_t i = 0; i < pool.get_count(); ++i) ranked.push_back(pool.get_as<PLAYER>(i));
        std::stable_sort(ranked.begin(), ranked.end(), before_by_predefined_value);
    } else {
        // Each pick ranks the whole pool: the keys are read once into one array, so that the sort compares
        // neighbouring numbers instead of reaching into every player's record at each comparison.
        struct KEYED {
            int32_t value;
            int32_t id;
            PLAYER* player;
        };
        std::vector<KEYED> keyed;
        keyed.reserve(static_cast<size_t>(pool.get_count()));
        for (int32_t i = 0; i < pool.get_count(); ++i) {
            PLAYER* p = pool.get_as<PLAYER>(i);
            keyed.push_back({strategy_value(p->values, strategy, position), p->id, p});
        }
        // With strategy 0 equal values keep the order of the pool; with the others the higher id
        // goes first.
        if (strategy == 0) {
            std::stable_sort(keyed.begin(), keyed.end(), [](const KEYED& a, const KEYED& b) { return a.value > b.value; });
        } else {
            std::stable_sort(keyed.begin(), keyed.end(), [](const KEYED& a, const KEYED& b) {
                return a.value != b.value ? a.value > b.value : a.id > b.id;
            });
        }
        for (const KEYED& entry : keyed) ranked.push_back(entry.player);
    }
    // The whole list of a page has no cap; the computer's choice looks at the first few.
    const bool limited = !whole_list && (special || r <= 3);
    const int32_t second_pass_limit = whole_list ? pool.get_count() : CANDIDATE_LIMIT;
    const COACH* scout = draft_scout(*team);
    const bool human_run = team->human_team != 0;
    // Pitchers for the rotation by their starter grade (against this
    // league's bar for strategy 6, else against their own league's); the
    // list of a page goes by the pitchers' roles alone.
    const int32_t grade_league = strategy == 6 ? league_id : 0;
    const auto can_start = [grade_league](const PLAYER& p) {
        return p.get_starter_grade(grade_league, false) > STARTER_GRADE_CAN_START;
    };
    // For the computer a pitcher's grade can stand in for his role: one who can start answers the
    // call for a starter even if his role is 12, and one who can't answers a call for 12 or 13. On
    // a page the roles 12 and 13 stand in for each other, and a starter must have the role.
    const auto matches = [position, whole_list, &can_start](const PLAYER& p) {
        if (position == 0) return true;
        if (code_of(p) == position) return true;
        if (p.position != 1 || whole_list) {
            return whole_list && p.position == 1 && (position == 12 || position == 13) &&
                   (p.role == 12 || p.role == 13);
        }
        if (position == 11) return can_start(p);
        return (position == 12 || position == 13) && !can_start(p);
    };
    const bool historical_only =
        draft_type == DRAFT_EXPANSION && league != nullptr && league->historical_league != 0 &&
        league->block_fictional_players != 0;
    // Eligibility for this team is tested in both uses; the strict money test applies to the
    // computer's choice alone.
    const auto eligible = [&](const PLAYER& p) {
        if (league != nullptr && !league->is_player_eligible(p.id, team->team_id, true)) return false;
        return whole_list || can_afford_player(p, true);
    };
    for (PLAYER* p : ranked) {
        if (!matches(*p) || (historical_only && p->historical_id.is_empty()) || !eligible(*p)) continue;
        // In the first three rounds of an inaugural or expansion draft a club with at most 10
        // players in its organisation does not take a second one at the same position. This
        // spreads its opening picks.
        if (special && r < 4 && team->player_list.get_count() <= 10 &&
            team->count_players_at_position(code_of(*p)) > 0) {
            continue;
        }
        candidates.push_back(p);
        if (limited && static_cast<int32_t>(candidates.size()) >= CANDIDATE_LIMIT) break;
    }
    // In two cases out of three one kind of player is kept, chosen by the parity of round plus
    // team id. Team 7 looks for pitchers in round 4 (11 is odd) and for others in round 5, so a
    // club alternates from round to round and the clubs do not all want the same kind at once.
    if (!special && r >= 4 && random_1_to_n(3) != 1 && !candidates.empty()) {
        const bool pitchers = (r + team->team_id) % 2 != 0;
        std::vector<PLAYER*> kept;
        for (PLAYER* p : candidates)
            if ((p->position == 1) == pitchers) kept.push_back(p);
        candidates.swap(kept);
        // Nobody of that kind was left, so the pool is read again with a looser rule: any pitcher
        // serves for the codes from 11 up, and the parity no longer counts.
        if (candidates.empty()) {
            for (PLAYER* p : ranked) {
                if (position != 0 && !(position >= 11 ? p->position == 1 : code_of(*p) == position)) continue;
                if (!eligible(*p)) continue;
                candidates.push_back(p);
                if (static_cast<int32_t>(candidates.size()) >= second_pass_limit) break;
            }
        }
    }
    if (candidates.empty()) {
        // Nobody of the wanted kind: a closer gives way to a middle reliever,
        // a starter to a closer, anything else to the best of any position.
        if (position == 13) return rank_candidates(chooser, 12, strategy, round, whole_list, candidates);
        if (position == 11) return rank_candidates(chooser, 13, strategy, round, whole_list, candidates);
        if (position != 0) return rank_candidates(chooser, 0, strategy, round, whole_list, candidates);
        return;
    }
    // The final ranking: by the values as the scout sees them. Only the
    // candidates that reach it are refilled (the refill draws nothing, so
    // the choice is the same as refilling every candidate of the passes).
    for (PLAYER* p : candidates) refill_scouted_values(*p, scout, human_run);
    // Has to follow the refill, which would overwrite the scaled values, and precede the final
    // sort, which reads them.
    if (strategy == 1 && league != nullptr && league->historical_league != 0 && league->roles_base_real_stats != 0) {
        for (PLAYER* p : candidates)
            scale_scouted_values(p->live_part().working_values, playing_time_factor(*p, league_id));
    }
    // Here the pre-defined values also decide the final order, so the scouted values just filled
    // play no part in it.
    if (predefined) {
        std::stable_sort(candidates.begin(), candidates.end(), before_by_predefined_value);
        return;
    }
    const PLAYER_COMPARATOR scouted = strategy_order(strategy, position);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [scouted](const PLAYER* a, const PLAYER* b) { return scouted(a, b, 0) < 0; });
}

// --- Picks ---------------------------------------------------------------------------------

void DRAFT::make_pick(PLAYER& player) {
    // Carries out one pick from the club on the clock to the next one. Each way through ends in
    // next_pick, apart from the return when no team is on the clock, where nothing changes. The
    // player is released before he is added to a club, and the texts are written before the
    // counters move on.
    TEAM* team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) return;
    LEAGUE* league = lookups().league(league_id);
    const int32_t n = roster_limit(league);
    // Built at the start, while the counters still name this pick; both the passes and the final
    // log line use it.
    const std::string round_text = "Round " + std::to_string(current_round) +
                                   (in_supplemental_round != 0 ? " (Supplemental Round)" : "") + ", Pick " +
                                   std::to_string(get_display_pick()) + " - " + team_link(*team) + ": ";
    const auto pass = [&](const char* why) {
        last_pick_player_id = 0;
        text_logs().add_line((round_text + why).c_str(), TXT_LEAGUE_DRAFT_LOG, league_id);
        next_pick();
    };
    // 1. The roster-limit pass.
    const int32_t reserve = league != nullptr ? league->rules_reserve_roster_limit : 0;
    // A club without affiliates has nowhere else to put a player. With a limit of 25 and a reserve
    // of 15 it passes from 40 players on. Either limit at 0 turns this test off.
    if (draft_type != DRAFT_FIRST_YEAR_PLAYER && !team_has_affiliate(*team) && reserve != 0 && n != 0 &&
        count_roster_players(*team) >= n + reserve) {
        pass("No Pick, roster limit reached!");
        return;
    }
    const auto room = [n](const TEAM& t) { return count_roster_players(t) < n; };
    const auto add = [&player](TEAM& t, bool keep, bool mark) {
        return t.add_player(&player, nullptr, 0, keep, false, mark);
    };
    // Whether the pick is a pass is settled before the player changes: a computer club of an expansion
    // draft whose roster is full, with affiliates that are full too, passes.
    if (draft_type == DRAFT_EXPANSION && !room(*team) && team->human_team == 0 && team_has_affiliate(*team)) {
        bool any_room = false;
        for (int32_t id : team->affiliates) {
            const TEAM* affiliate = id != 0 ? lookups().team(id) : nullptr;
            any_room = any_room || (affiliate != nullptr && room(*affiliate));
        }
        if (!any_room) {
            pass("No Pick!");
            return;
        }
    }
    const std::string code = position_code_text(code_of(player));
    const std::string player_link = player.get_link_tag(false).c_str();
    // 2. The draft record.
    const int32_t overall = get_overall_pick();
    // An expansion draft leaves these fields alone, so the player keeps the record of the draft he
    // originally came from.
    if (draft_type != DRAFT_EXPANSION) {
        player.draft_round = static_cast<uint8_t>(current_round);
        player.draft_pick = static_cast<uint8_t>(current_pick);
        player.draft_league_id = league_id;
        player.draft_team_id = team->team_id;
        player.draft_supplemental = in_supplemental_round;
        player.draft_overall_pick = static_cast<int16_t>(overall);
    }
    // 3. Out of his organisation.
    if (TEAM* organisation = player.organization_id != 0 ? lookups().team(player.organization_id) : nullptr) {
        if (draft_type == DRAFT_EXPANSION)
            organisation->make_player_free_agent(player, false, true);
        else
            organisation->release_player(player, true);
        organisation->add_transaction((code + " " + player_link + " got drafted by the " + team_link(*team) + ".").c_str(),
                                      true, true);
        player.void_contract_offers();
    }
    const bool first_year = draft_type == DRAFT_FIRST_YEAR_PLAYER;
    TEAM* last_affiliate = nullptr;  // F: the last affiliate looked at
    bool placed = false;
    bool negotiated = false;
    if (draft_type == DRAFT_EXPANSION) {
        // 4. The new club takes him while it has room.
        if (room(*team)) placed = add(*team, current_round <= 25, team->human_team != 0);
    } else if (first_year) {
        // 5. A pick who asks a bonus negotiates it, after round 5 only when he signs for his slot.
        player.draft_league_id = league_id;
        player.draft_eligible = 1;
        negotiated = league != nullptr && league->rules_financials != 0 && league->advanced_draftee_signing != 0 &&
                     player.bonus_demand > 0 && (current_round <= 5 || !player.is_hard_to_sign(team->team_id));
        if (negotiated) {
            player.unsigned_draft_pick = 1;
            // The demand is raised to at least the bonus of the slot: a player asking 100,000 in a
            // slot worth 150,000 will ask 150,000. He joins no roster now, as step 6 skips him; he
            // waits in unsigned_draft_picks, and unsigned_draft_pick keeps him out of the pool.
            player.bonus_demand = std::max(player.bonus_demand, get_current_slot_bonus());
            team->unsigned_draft_picks.push_back(player.id);
        }
    }
    // The first affiliate in slot order with room takes him; the last one looked at is F.
    const auto to_affiliate_with_room = [&]() {
        for (int32_t id : team->affiliates) {
            TEAM* affiliate = id != 0 ? lookups().team(id) : nullptr;
            if (affiliate == nullptr) continue;
            last_affiliate = affiliate;
            if (room(*affiliate) && add(*affiliate, true, false)) return true;
        }
        return false;
    };
    // 6. Placing him.
    if (!negotiated && !placed) {
        if (draft_type == DRAFT_INAUGURAL && team_has_affiliate(*team)) {
            // a. With fixed budgets a player who asks a salary stays with the club that pays it, without them
            //    while the club has room; a major leaguer of some standing at his position stays too.
            const bool fixed = league != nullptr && uses_fixed_draft_budgets(*league);
            const bool standing = player.mlb_service_years > 0 &&
                                  rank_value_in_league_position(league_id, player.values.overall_value,
                                                                code_of(player))
                                          .value_class > 0;
            // Staying with the club does not require room when he asks a salary under fixed
            // budgets or has standing; the room test belongs to the draft without fixed budgets.
            if ((fixed && player.bonus_demand > 0) || (!fixed && room(*team)) || standing) {
                placed = add(*team, false, true);
            } else {
                placed = to_affiliate_with_room();
                // All affiliates are full, so the last one looked at takes him beyond its limit.
                if (!placed && last_affiliate != nullptr) placed = add(*last_affiliate, true, false);
            }
        }
        // A first-year pick goes to an affiliate even when the club has room; the others come here
        // only when the club is full.
        if (!placed && (!room(*team) || first_year)) {
            // b. A first-year pick of the first five rounds is charged to the club's player expenses.
            if (first_year && league != nullptr && league->rules_financials != 0 && current_round <= 5)
                team->finances.player_expenses += player.bonus_demand;
            if (!first_year) {
                placed = to_affiliate_with_room();
            } else {
                // Searches from the last slot to the first and stops at the first affiliate found,
                // full or not, so a first-year pick starts in the highest filled slot.
                for (int32_t slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0; --slot) {
                    TEAM* affiliate = team->affiliates[slot] != 0 ? lookups().team(team->affiliates[slot]) : nullptr;
                    if (affiliate == nullptr) continue;
                    last_affiliate = affiliate;
                    placed = add(*affiliate, true, false);
                    break;
                }
            }
            if (!placed && last_affiliate != nullptr) placed = add(*last_affiliate, !first_year, false);
        }
        // c. The club itself.
        if (!placed) placed = add(*team, !first_year, false);
    }
    // 7..11. Texts and logs.
    last_pick_player_id = player.id;
    const int32_t season = league != nullptr ? league->season_year : 0;
    const char* kind = draft_type == DRAFT_EXPANSION ? " expansion draft "
                       : draft_type == DRAFT_INAUGURAL ? " inaugural draft "
                                                       : " first-year player draft ";
    const std::string where = std::string(in_supplemental_round != 0 ? "(Supplemental Round " : "(Round ") +
                              std::to_string(current_round) + ", Pick " + std::to_string(get_display_pick()) + ", " +
                              english_ordinal(overall) + " overall pick)";
    const std::string a = "Drafted " + code + " " + player_link + " in the " + std::to_string(season) + kind + where + ".";
    const bool league_link = !(draft_type == DRAFT_INAUGURAL && current_round >= 4);
    team->add_transaction(a.c_str(), false, league_link);
    if (draft_type != DRAFT_INAUGURAL && last_affiliate != nullptr) last_affiliate->add_transaction(a.c_str(), true, true);
    std::string history = "Drafted in the " + std::to_string(season) + kind + where + " by the " + team_link(*team);
    const WORLD* world = lookups().world();
    const SCHOOL* school = nullptr;
    // School ids start at 1 and the array at 0: school 5 is element 4. An id of 0 means no school,
    // and the history line then ends with the team.
    if (draft_type == DRAFT_FIRST_YEAR_PLAYER && world != nullptr && player.school_id > 0)
        school = world->schools.get_as<SCHOOL>(player.school_id - 1);
    if (school != nullptr) {
        history += player.college != 0 ? ", out of college (" : ", out of high school (";
        history += school->name.c_str();
        if (player.college == 0) history += std::string("; ") + school->city.c_str() + ", " + school->region.c_str();
        history += ").";
    } else {
        history += ".";
    }
    player.add_history_line(history.c_str());
    if (draft_type == DRAFT_FIRST_YEAR_PLAYER) {
        const int32_t year = world != nullptr ? world->current_date.year : 0;
        // Takes the later of the league's season and the calendar year, in case the two differ on
        // draft day.
        player.draft_year = static_cast<int16_t>(std::max(season, year));
    }
    player.years_protected_from_rule_5 = static_cast<int16_t>(player.age > 18 ? 4 : 5);
    text_logs().add_line((round_text + code + " " + player_link).c_str(), TXT_LEAGUE_DRAFT_LOG, league_id);
    // Must stay last: it moves the counters the texts were built from, tests the pool without this
    // player and can end the whole draft.
    next_pick();
}

// Refreshes the pool, moves the counters to the next pick and ends the draft when the rounds or
// the players run out. The pool comes first because the test at the end reads its size, and the
// player just taken must be gone from it.
void DRAFT::next_pick() {
    if (runs_of_picks_ > 0)
        test_pool_again();
    else
        collect_draft_pool();
    started = 1;
    const LEAGUE* league = lookups().league(league_id);
    if (in_supplemental_round != 0) {
        ++current_pick;
        ++supplemental_pick;
        // No team on the clock means that the supplemental picks are used up; the draft goes on
        // with the first pick of round 2.
        if (get_team_on_the_clock() == 0) {
            ++current_round;
            in_supplemental_round = 0;
            current_pick = 1;
        }
    } else if (draft_mode == DRAFT_SERPENTINE && current_round % 2 == 0) {
        // Even serpentine rounds run backwards, so the round is over when the counter drops to 0,
        // and the next one starts at 1.
        if (--current_pick <= 0) {
            ++current_round;
            current_pick = 1;
        }
    } else {
        ++current_pick;
        // The end of a round is found by the missing pick record instead of a team count, so
        // rounds lengthened by added picks run to their real end.
        if (find_pick(current_pick, current_round) == nullptr) {
            const int32_t finished_round = current_round;
            ++current_round;
            if (draft_type == DRAFT_FIRST_YEAR_PLAYER && finished_round == 1 && supplemental_picks.get_count() > 0) {
                // The supplemental round keeps the number 1. The texts, the overall pick and the
                // step to round 2 afterwards all rely on this.
                current_round = 1;
                in_supplemental_round = 1;
                current_pick = 1;
                supplemental_pick = 1;
            } else if (draft_mode == DRAFT_SERPENTINE && current_round % 2 == 0) {
                // The counter stands one past the end of the odd round. Stepping back gives the
                // even round its start: with 30 teams 31 becomes 30, and the team that picked last
                // picks again.
                --current_pick;
            } else {
                current_pick = 1;
            }
        }
    }
    if (current_round > rounds || pool.get_count() == 0) end_draft();
    (void)league;
}

namespace {

// The average ratings of every league of the world (with active_only, of every league not deleted).
void compute_every_league_average(WORLD* world, bool active_only) {
    for (int32_t l = 0; world != nullptr && l < world->leagues.get_count(); ++l) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(l);
        if (league != nullptr && (!active_only || league->deleted == 0)) compute_league_average_ratings(*league);
    }
}

// The leagues below the league draft their own way from now on: a first-year player draft.
void reset_child_league_drafts(WORLD* world, int32_t league_id) {
    // Touches the direct children alone; a league below one of them keeps its draft type.
    for (int32_t l = 0; world != nullptr && l < world->leagues.get_count(); ++l) {
        LEAGUE* other = world->leagues.get_as<LEAGUE>(l);
        if (other != nullptr && other->parent_league_id == league_id) other->next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
    }
}

}  // namespace

void DRAFT::end_draft() {
    // Set before anything can return, so that the loop of run_to_end stops even when the league
    // can't be found.
    finished = 1;
    LEAGUE* league = lookups().league(league_id);
    WORLD* world = lookups().world();
    if (league == nullptr) return;
    PLAYER_SERVICES& services = player_services();
    league->show_draft_pool = 0;
    PTRARRAY teams;
    league->get_teams(teams);
    // The lists name players of this draft's pool and would mean nothing in the next one.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (TEAM* team = teams.get_as<TEAM>(i)) team->clear_draft_lists();
    // The human-run clubs are told that their picks' bonus talks begin.
    if (draft_type == DRAFT_FIRST_YEAR_PLAYER && league->rules_financials != 0 && league->advanced_draftee_signing != 0) {
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            if (team != nullptr && team->human_id != 0) services.send_draft_concluded_letter(*team);
        }
    }
    // After a run of picks the pool has only been thinned out. Collecting it again gives exactly
    // the players still on offer, whom the branches below turn into free agents or college
    // players.
    collect_draft_pool();
    if (draft_type == DRAFT_INAUGURAL) {
        for (int32_t i = 0; i < pool.get_count(); ++i) {
            PLAYER* p = pool.get_as<PLAYER>(i);
            p->draft_eligible = 0;
            p->free_agent = 1;
        }
        compute_every_league_average(world, false);
        reset_child_league_drafts(world, league_id);
        // The drafted players' first contracts and the teams' finances, without transaction texts; with fixed
        // budgets the players keep their salary demands and the finances follow from the draft budgets.
        const bool quiet_before = services.set_transactions_quiet(true);
        const bool fixed = uses_fixed_draft_budgets(*league);
        league->create_initial_contracts(nullptr, fixed);
        league->setup_team_finances(nullptr, fixed, false);
        compute_every_league_average(world, true);
        // The rosters the draft filled are set up until the next day.
        mark_rosters_being_set_up();
        services.run_roster_management_for_all_teams(1);
        if (world != nullptr) world->mark_league_event_over(league_id, EVENT_INAUGURAL_DRAFT);
        league->next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
        league->start_fantasy_draft = 0;
        compute_every_league_average(world, true);
        services.run_roster_management_for_all_teams(1);
        services.set_transactions_quiet(quiet_before);
        PTRARRAY ranked;
        league->rank_top_prospects(ranked);
        services.generate_fictional_pictures();
    } else if (draft_type == DRAFT_FIRST_YEAR_PLAYER) {
        // The clubs of the feeder leagues are gathered before any undrafted player moves: colleges
        // are where high-schoolers can go, and feeder_teams are refilled afterwards. Only a league
        // of level 9 that is not deleted offers colleges.
        std::vector<TEAM*> colleges;
        std::vector<TEAM*> feeder_teams;
        for (int32_t l = 0; world != nullptr && l < world->leagues.get_count(); ++l) {
            const LEAGUE* other = world->leagues.get_as<LEAGUE>(l);
            if (other == nullptr || other->feeding_league_id != league_id) continue;
            PTRARRAY list;
            other->get_teams(list);
            const bool college_league = other->deleted == 0 && other->league_level == 9;
            for (int32_t i = 0; i < list.get_count(); ++i) {
                TEAM* t = list.get_as<TEAM>(i);
                if (t == nullptr) continue;
                feeder_teams.push_back(t);
                if (college_league) colleges.push_back(t);
            }
        }
        for (int32_t i = 0; i < pool.get_count(); ++i) {
            PLAYER* p = pool.get_as<PLAYER>(i);
            p->draft_eligible = 0;
            TEAM* own = p->team_id != 0 ? lookups().team(p->team_id) : nullptr;
            // Becomes a free agent if he has been to college, has no club, or there is no college
            // to take him. What remains is a high-schooler with a club, who moves to a college
            // drawn at random.
            if (p->college != 0 || own == nullptr || colleges.empty()) {
                if (own != nullptr) {
                    own->make_player_free_agent(*p, false, true);
                } else {
                    p->make_free_agent();
                }
                p->free_agent = 1;
                p->years_protected_from_rule_5 = static_cast<int16_t>(p->age > 18 ? 4 : 5);
                p->add_history_line("Went undrafted and became a free agent.");
            } else {
                own->make_player_free_agent(*p, false, true);
                p->void_contract_offers();
                const auto n = static_cast<int32_t>(colleges.size());
                // The same scaling to 1..n as in the random draft order; min catches a draw of
                // 32767, which would point past the last college.
                const int32_t index = std::min(n, 1 + static_cast<int32_t>(static_cast<int64_t>(zirk_rand()) * n / 32767));
                TEAM* college = colleges[static_cast<size_t>(index - 1)];
                college->add_player(p, nullptr, 0, false, false, false);
                std::string text = "Went undrafted and joined the ";
                text += college->name.c_str();
                text += ".";
                p->add_history_line(text.c_str());
            }
        }
        // The feeder leagues' clubs each take a new player in place of those they lost.
        for (TEAM* t : feeder_teams) services.add_generated_player(*t);
        // Noted before the next line empties the list it is read from.
        league->draft_had_supplemental_round = supplemental_picks.get_count() > 0 ? 1 : 0;
        clear_supplemental_picks();
        clear_added_picks();
        if (world != nullptr && league->rules_financials != 0 && league->advanced_draftee_signing != 0) {
            // A copy is moved on by 60 days; the date of the world must stay as it is.
            CALENDAR_DATE deadline = world->current_date;
            deadline.add_days(60);
            world->add_league_event(deadline, EVENT_DRAFT_PICK_SIGNING_DEADLINE, league_id, "Draft Pick Signing Deadline");
            league->draft_signing_deadline_pending = 1;
        }
        compute_every_league_average(world, false);
        services.run_roster_management_for_all_teams(1);
        if (world != nullptr) world->mark_league_event_over(league_id, EVENT_FIRST_YEAR_DRAFT);
    } else {
        compute_every_league_average(world, false);
        reset_child_league_drafts(world, league_id);
        services.run_roster_management_for_all_teams(1);
        // The new clubs' players the computer put on waivers stay with them.
        const PTRARRAY* players = lookups().players();
        // Stands between two runs of the roster management: the first may have put players on
        // waivers, and the second works with them back on their clubs. It finds the new clubs by
        // expansion_team, so it must come before that mark is cleared below.
        for (int32_t i = 0; players != nullptr && i < players->get_count(); ++i) {
            PLAYER* p = players->get_as<PLAYER>(i);
            if (p == nullptr || p->is_on_waivers == 0 || p->league_id != league_id) continue;
            const TEAM* own = p->team_id != 0 ? lookups().team(p->team_id) : nullptr;
            if (own == nullptr || own->expansion_team == 0) continue;
            p->is_on_waivers = 0;
            p->days_on_waivers = 0;
            p->days_on_waivers_left = 0;
            p->claimed_team_id = 0;
            p->irrevocable_waivers = 0;
        }
        services.run_roster_management_for_all_teams(1);
        if (world != nullptr) world->mark_league_event_over(league_id, EVENT_EXPANSION_DRAFT);
        league->next_draft_type = DRAFT_FIRST_YEAR_PLAYER;
        // The new teams have had their draft: the computer's extension sweep runs for each of them.
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            if (team == nullptr || team->expansion_team == 0) continue;
            team->offer_contract_extensions(true, true);
            // Cleared last for each club. From here on it counts as an ordinary one, and a later
            // expansion draft will not give it picks.
            team->expansion_team = 0;
        }
        // Nobody of the league is protected any more.
        for (int32_t i = 0; players != nullptr && i < players->get_count(); ++i) {
            PLAYER* p = players->get_as<PLAYER>(i);
            if (p == nullptr || p->draft_protected == 0) continue;
            const TEAM* organisation = p->organization_id != 0 ? lookups().team(p->organization_id) : nullptr;
            // A protected player can be with an affiliate in another league, so the league of his
            // organisation is checked too, as in is_on_offer.
            if (p->league_id == league_id || (organisation != nullptr && organisation->league_id == league_id))
                p->draft_protected = 0;
        }
    }
    // 6. After an inaugural or expansion draft the human-run clubs' scouts report on their new players.
    if (draft_type != DRAFT_FIRST_YEAR_PLAYER) {
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            if (team != nullptr && team->human_team != 0) update_scouting_reports(*team);
        }
    }
    // Nobody may be drafted from the pool any more, and its pointers should not outlive the draft.
    pool.remove_all();
}

int16_t compare_draft_picks(const DRAFT_LIST* a, const DRAFT_LIST* b, int32_t flag) {
    const auto order = [flag](int32_t x, int32_t y) -> int16_t {
        if (x == y) return 0;
        // A flag other than 0 sorts upwards and 0 downwards: for 1 and 2 the result is -1 with
        // flag 1 and 1 with flag 0. The same direction holds for the list number and for the rank
        // that breaks its ties.
        return static_cast<int16_t>((x < y) == (flag != 0) ? -1 : 1);
    };
    const int16_t c = order(a->list_number, b->list_number);
    return c != 0 ? c : order(a->rank, b->rank);
}

// Returns the best-ranked player of the team's list for this round who is still in the pool, or
// null when none is left. It also edits the list: flags are cleared and entries can be deleted, so
// it should be called only when the pick will be made.
PLAYER* take_draft_list_player(TEAM& team, int32_t round, const PTRARRAY& pool) {
    std::vector<DRAFT_LIST*> entries;
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        DRAFT_LIST* entry = team.draft_lists.get_as<DRAFT_LIST>(i);
        if (entry != nullptr && entry->list_number == round) entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DRAFT_LIST* a, const DRAFT_LIST* b) { return compare_draft_picks(a, b, 1) < 0; });
    for (size_t k = 0; k < entries.size(); ++k) {
        PLAYER* chosen = nullptr;
        for (int32_t i = 0; i < pool.get_count() && chosen == nullptr; ++i) {
            PLAYER* p = pool.get_as<PLAYER>(i);
            if (p->id == entries[k]->player_id) chosen = p;
        }
        if (chosen == nullptr) {
            // The player is gone, so his link to the next entry is dropped and that entry is
            // judged on its own.
            entries[k]->flag = 0;
            continue;
        }
        if (entries[k]->flag != 0) {
            // A flag ties an entry to the one after it. If A and B are flagged and C is not,
            // choosing A deletes B and C, and an entry D after them stays. The chain ends with the
            // first unflagged entry, which is still deleted.
            bool linked = true;
            for (size_t next = k + 1; next < entries.size() && linked; ++next) {
                // Read before the loop below deletes the entry.
                linked = entries[next]->flag != 0;
                for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
                    if (team.draft_lists.get(i) == entries[next]) {
                        // The pointer leaves the team's list before the object is deleted, so the
                        // list does not keep a pointer to freed memory. The local vector still
                        // does, but the function returns without looking at it again.
                        team.draft_lists.remove_at(i);
                        delete entries[next];
                        break;
                    }
                }
            }
            entries[k]->flag = 0;
        }
        // The chosen entry itself stays on the list. It does no harm in a later search, as its
        // player is no longer in the pool.
        return chosen;
    }
    return nullptr;
}

// Makes exactly one step of the draft in each case, by make_pick or by next_pick, which run_to_end
// relies on to come to an end. The team's own draft list goes before the computer's choice.
void DRAFT::make_automatic_pick() {
    TEAM* team = lookups().team(get_team_on_the_clock());
    if (team == nullptr) {
        // A pick that names no team (no pick record, or a team that is gone)
        // is skipped, so that the draft goes on.
        text_logs().add_line(("Round " + std::to_string(current_round) + ", Pick " + std::to_string(get_display_pick()) +
                              " - no team: pick skipped")
                                 .c_str(),
                             TXT_LEAGUE_DRAFT_LOG, league_id);
        next_pick();
        return;
    }
    // The team's draft list for this round.
    if (PLAYER* chosen = take_draft_list_player(*team, current_round, pool)) {
        make_pick(*chosen);
        return;
    }
    // The 0 passed to these calls stands for the current round. Strategy and position are settled
    // separately, and both can draw random numbers.
    const int32_t strategy = choose_pick_strategy(0);
    const int32_t position = choose_needed_position(0);
    if (PLAYER* player = choose_player(position, strategy, 0)) {
        make_pick(*player);
    } else {
        // Nobody suits the club or its money, so the turn is skipped and the players stay in the
        // pool.
        next_pick();
    }
}

void DRAFT::run_to_end() {
    // Must live until the function returns: while it exists next_pick thins out the pool it
    // collected instead of scanning all players after each pick.
    const RUN_OF_PICKS run(*this);
    const LEAGUE* league = lookups().league(league_id);
    UI_SERVICES& ui = ui_services();
    std::string message = league != nullptr ? std::string(league->name.c_str()) + " Drafting" : "Drafting";
    ui.show_progress_dialog("Please wait...", message.c_str(), std::max(1, rounds - current_round), false);
    // Every pick moves the draft on; the bound only guards a damaged order.
    int64_t guard = static_cast<int64_t>(pick_order.get_count() + supplemental_picks.get_count() + 1) * 2 + 10;
    while (finished == 0 && guard-- > 0) {
        const int32_t round = current_round;
        // Catches a pool that is empty before the first pick; later on next_pick ends the draft
        // itself.
        if (pool.get_count() == 0) {
            end_draft();
            break;
        }
        make_automatic_pick();
        // The dialog has one step for each round, so it moves when the round changes and not at
        // each pick.
        if (current_round != round) ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
}
