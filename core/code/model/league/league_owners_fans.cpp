// LEAGUE: the owners' expectations set on Opening Day, and the fans' daily interest, ticket prices and fan
// modifier during the regular season.
#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Highest key first; equal keys keep their order.
int16_t by_sort_key(const TEAM* a, const TEAM* b, int32_t) {
    if (a->sort_key == b->sort_key) return 0;
    return a->sort_key > b->sort_key ? -1 : 1;
}

// Highest value first, ties by team id.
int16_t by_sort_value(const TEAM* a, const TEAM* b, int32_t) {
    if (a->sort_value != b->sort_value) return a->sort_value > b->sort_value ? -1 : 1;
    if (a->team_id == b->team_id) return 0;
    return a->team_id < b->team_id ? -1 : 1;
}

// Each team at list position i with a key above 0 scores n - i points.
void score_ranking(PTRARRAY& teams) {
    // Sorting reorders the caller's array, but the points are added to the team itself, so they
    // survive the next ranking. In a league of 10 the first team gets 10 points and the last 1, or
    // none where its key is 0 or less.
    teams.sort<TEAM>(by_sort_key, 0);
    const int32_t n = teams.get_count();
    for (int32_t i = 0; i < n; ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team->sort_key > 0) team->sort_value += n - i;
    }
}

// A draw of 1..n; n <= 0 counts as any figure one asks of it.
int32_t draw(int32_t n) { return n > 0 ? random_1_to_n(n) : 0; }

}  // namespace

// Ranks the teams of each sub-league three times (last winning percentage, payroll, roster
// strength), adds up the points in sort_value and turns the final rank into an expectation, which
// owner and last season then adjust. sort_key and sort_value are scratch fields on TEAM,
// overwritten here.
void LEAGUE::set_owner_expectations() {
    PTRARRAY teams{0, 0};
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        get_sub_league_teams(teams, s);
        const int32_t n = teams.get_count();
        if (n == 0) continue;
        for (int32_t i = 0; i < n; ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            // The points must start at zero because score_ranking only adds to them.
            team->sort_value = 0.0;
            team->sort_key = team->get_last_win_pct_x1000();
            team->clear_game_results();
        }
        score_ranking(teams);
        for (int32_t i = 0; i < n; ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            team->sort_key = team->get_player_payroll(false, false);
        }
        score_ranking(teams);
        for (int32_t i = 0; i < n; ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            // The active roster's strength: its regulars whole, the players beyond their places at half.
            team->sort_key = team->get_team_strength_from_values();
        }
        score_ranking(teams);
        teams.sort<TEAM>(by_sort_value, 0);
        for (int32_t j = 0; j < n; ++j) {
            TEAM* team = teams.get_as<TEAM>(j);
            // x is the share of teams ranked ahead, in percent. With 10 teams, position 0 gives 5,
            // positions 1 and 2 give 4, 3 to 5 give 3, 6 to 8 give 2 and position 9 gives 1.
            const double x = static_cast<double>(j) / n * 100.0;
            int32_t expectation = x < 10 ? 5 : x < 30 ? 4 : x < 60 ? 3 : x < 90 ? 2 : 1;
            const COACH* owner = lookups().coach(team->staff[TEAM_STAFF_OWNER]);
            const int32_t patience = owner != nullptr ? owner_patience(*owner) : 0;
            // Without an owner patience is 0, which would read as extremely impatient, so the null
            // check has to guard each use of it.
            if (owner != nullptr) {
                if (expectation < 5 && patience < 3) ++expectation;
                if (patience >= 8) --expectation;
            }
            const auto* last = team->newest_history();
            if (expectation < 4 && last != nullptr) {
                const bool impatient = owner != nullptr && patience < 5;
                // The two raises exclude each other, since one needs a lost postseason and the
                // other a title. An expectation of 3 after a title becomes 5 under an owner with
                // patience 4, and 4 under one with patience 5 or more.
                if (last->made_playoffs != 0 && last->won_playoffs == 0 && impatient) ++expectation;
                if (expectation < 4 && last->won_playoffs != 0) expectation += impatient ? 2 : 1;
            }
            // This cap comes after the raises so that none of them can lift a league without
            // playoffs, or one with a parent league, above 3.
            if ((playoffs_disabled != 0 || parent_league_id != 0) && expectation > 3) expectation = 3;
            team->finances.owner_expectation = static_cast<int16_t>(expectation);
            // The goal is stored in the finances before the letter goes out, as the call is handed
            // only the team.
            if (team->human_team != 0) player_services().send_season_goal_letter(*team);
        }
    }
}

void LEAGUE::update_fan_interest() {
    if (rules_financials == 0) return;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    const bool wild_cards = league_playoffs.num_wild_cards > 0;
    if (wild_cards) {
        update_wild_card_standings();
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            // The wild-card race is read from gb and pos straight after update_wild_card_standings
            // and kept in sort_key, because update_standings runs next and the main loop then
            // reads gb again for the ordinary standings. The condition groups as (gb <= 5 or pos
            // == 0) ? 1 : 0.
            team->sort_key = team->gb <= 5.0 || team->pos == 0 ? 1 : 0;
            team->sort_value = team->gb;
        }
        update_standings();
    }
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        team->update_team_focus();
        // The first 20 games change no interest, ticket price or modifier; the team focus has been
        // updated by then.
        if (team->g <= 20) continue;
        FINANCIAL_BLOCK& money = team->finances;
        const int32_t p = round_to_int(100.0 * team->pct);
        const int32_t loyalty = money.fan_loyalty;
        const double behind = team->gb;
        // wild_cards is tested first because sort_key is filled above only when the league has
        // wild cards; otherwise it holds a leftover value.
        const bool contender = wild_cards && team->sort_key == 1;
        int32_t interest = money.fan_interest;
        if (!contender) {
            const int32_t s = p + loyalty - 2 - interest / 20 - (wild_cards ? 5 : 0);
            int32_t r = random_1_to_n(150);
            if ((r < interest || interest > 60) && team->pct < 0.5 && interest >= 1 && behind > 5.0) {
                // A team with a score above 45 loses interest only when it is also more than 8 to
                // 12 games behind; a lower score needs no further test. Loyalty then slows the
                // loss: with loyalty 5 and interest 50, a draw of 1..650 must fall below 50, about
                // 7.5 percent.
                const bool goes_ahead = s > 45 ? behind > 7 + random_1_to_n(5) : true;
                if (goes_ahead && draw(100 * loyalty + 150) < money.fan_interest) --money.fan_interest;
            }
            interest = money.fan_interest;
            r = random_1_to_n(150);
            // A second loss is possible on the same day once the team trails by more games than it
            // has left: at 150 of 162 games that means more than 12 behind. Interest has to exceed
            // both 50 and 5 * loyalty + 20.
            if ((r < interest || interest > 60) && interest > 5 * loyalty + 20 &&
                behind > rules_schedule_games_per_team - team->g && interest > 50) {
                if (draw(6 * loyalty + 20) < 5) --money.fan_interest;
            }
        }
        interest = money.fan_interest;
        int32_t m = p;
        double threshold = 5.0;
        // Low interest makes a rise easier. A team at interest 8 winning 40 percent gets m = 51,
        // which passes the test for m > 50, and may be up to 15 games behind.
        if (interest < 10) {
            m += 11, threshold = 15.0;
        } else if (interest < 15) {
            m += 8, threshold = 12.0;
        } else if (interest < 20) {
            m += 5, threshold = 9.0;
        }
        const int32_t weight = interest < 80 ? 1 : interest < 90 ? 4 : 8;
        // The higher the interest, the rarer a rise. At 50, n is 500 and each draw of 20 or less
        // has a 4 percent chance; at 80 the weight makes n 3200 and the chance 0.6 percent. At
        // interest 0 draw returns 0, so an eligible team rises at once.
        const int32_t n = 10 * weight * interest;
        if (interest < 85 || random_coin_flip()) {
            bool rose = false;
            if (interest < 100 && (behind < threshold || team->pct > 0.5) && (m > 50 || behind < 2.0)) {
                rose = draw(n) <= 20 || draw(n) <= 20;
                if (rose) ++money.fan_interest;
            }
            if (!rose && contender && draw(n) <= 40) ++money.fan_interest;
        }
        // The contender's extra chance above has no check for 100, so the cap is needed here.
        if (money.fan_interest > 100) money.fan_interest = 100;

        // Computer-set ticket prices; a human-run team's only while its manager is on vacation.
        bool computer_price = team->human_team == 0;
        if (!computer_price) {
            const HUMAN_MANAGER* manager = lookups().human_manager(team->human_id);
            computer_price = manager != nullptr && manager->on_vacation != 0;
        }
        if (computer_price) {
            // The steps compound. From an average of 10.00, interest 96 gives 12.10, interest 85
            // gives 11.00 and interest 15 gives 8.10; 40 to 80 keeps the average.
            double price = rules_average_ticket_price;
            interest = money.fan_interest;
            if (interest > 80) price += price / 10.0;
            if (interest > 95) price += price / 10.0;
            if (interest < 40) price -= price / 10.0;
            if (interest < 20) price -= price / 10.0;
            money.ticket_price = price;
        }
        int16_t& modifier = money.fan_modifier;
        // The modifier drifts back to zero by at most one a day. A value of 15 drops with a chance
        // of 4 in 13, anything above 25 drops for certain, and a negative value climbs one day in
        // ten.
        const bool drop = random_1_to_n(13) == 1 || (modifier > 10 && random_1_to_n(4) == 1) || modifier > 25;
        if (drop && modifier > 0) --modifier;
        if (random_1_to_n(10) == 1 && modifier < 0) ++modifier;
    }
}
