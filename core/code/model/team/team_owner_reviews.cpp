// TEAM: the owner judges the staff: firings of a losing team's general manager, manager and coaches during the
// season, and at the season's end the goodwill of a human manager, the staff contracts extended or run out, the
// dismissals and the bench coach's appointment as manager; a human manager may be fired by the owner during and
// after the season, or promoted within his organisation at its end.
#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/pending_notice.h"
#include "mytools/random_draws.h"

namespace {

// A random draw up to the bound is compared with a chance, so a larger bound makes a firing rarer.
// A chance of 10 is met by nine draws in 300 for a top-level team, but by nine in 4000 for an
// affiliate.
constexpr int32_t PARENT_BOUND = 300;
constexpr int32_t AFFILIATE_BOUND = 4000;
// Replaces the top-level bound once the review turns from the human manager to the hired staff; an
// affiliate keeps its 4000.
constexpr int32_t STAFF_BOUND = 800;
constexpr int32_t RECENT_GAMES = 10;

// Wins among the last ten played games, newest first.
int32_t wins_of_last_ten(const TEAM& team) {
    int32_t wins = 0;
    const int32_t count = team.game_results.get_count();
    // The newest result sits at the end of the list. A null entry still uses up one of the ten
    // places, and a shorter list is counted as far as it goes.
    for (int32_t i = count - 1; i >= 0 && i >= count - RECENT_GAMES; --i) {
        const auto* result = team.game_results.get_as<GAME_RESULT>(i);
        if (result != nullptr && result->runs_scored > result->runs_allowed) ++wins;
    }
    return wins;
}

// A tie, a null entry and an empty list all give false, so for the daily review they weigh the
// same as a loss.
bool won_latest_game(const TEAM& team) {
    const int32_t count = team.game_results.get_count();
    const auto* result = count > 0 ? team.game_results.get_as<GAME_RESULT>(count - 1) : nullptr;
    return result != nullptr && result->runs_scored > result->runs_allowed;
}

bool coin_flip() { return random_1_to_n(100) <= 50; }

// A staff id of 0 marks a vacant slot, and it gives null just as a fruitless lookup does, so
// callers need one null test for both.
COACH* coach_in(const TEAM& team, int32_t slot) {
    return team.staff[slot] != 0 ? lookups().coach(team.staff[slot]) : nullptr;
}

}  // namespace

void TEAM::promote_human_manager(int32_t rating) {
    HUMAN_MANAGER* manager = lookups().human_manager(human_id);
    TEAM* higher = get_next_higher_team();
    // One organisation rung must exist above this team and be free of a human manager; otherwise
    // nothing changes.
    if (manager == nullptr || higher == nullptr || higher->human_team != 0) return;
    if (higher->parent_team_id == 0 && !higher->can_hire_for_job(STAFF_SLOT_GENERAL_MANAGER)) return;
    // A top-level team asks for one rating point more. With an expectation of 3, a rating of 4 is
    // a sure promotion to another affiliate but a coin flip for the top-level team, since 4 - 1
    // equals 3. A rating of 5 gets through whatever the expectation.
    const int32_t top = higher->parent_team_id == 0 ? 1 : 0;
    const int32_t expectation = finances.owner_expectation;
    const bool promoted =
        (rating - top == expectation && coin_flip()) || expectation < rating - top || rating == 5;
    if (!promoted) return;
    // The manager was looked up through human_id, so the link can be cut only after that lookup.
    // It is cut here before he takes over the higher team.
    human_team = 0;
    human_id = 0;
    manager->take_over_team(*higher);
    const LEAGUE* league = lookups().league(higher->league_id);
    std::string notice = "Congratulations!\nYou have been promoted, you now manage the %n in the %l!";
    notice.replace(notice.find("%n"), 2, get_full_name(*higher, true).c_str());
    notice.replace(notice.find("%l"), 2, league != nullptr ? league->name.c_str() : "");
    post_pending_notice(notice.c_str(), 0, 0);
    player_services().send_promotion_letter(*manager);
}

// Playoff success outranks the record: a result of 2 gives 5 and a result of 1 gives 4. Otherwise
// the winning percentage in thousandths decides, so .511 gives 3, .510 gives 2 and .460 gives 1. A
// rating of 4 or 5 therefore implies a playoff result above 0.
int32_t TEAM::get_season_rating() const {
    const int32_t playoffs = get_last_playoff_result();
    if (playoffs == 2) return 5;
    if (playoffs == 1) return 4;
    const int32_t pct_x1000 = const_cast<TEAM*>(this)->get_last_win_pct_x1000();
    if (pct_x1000 >= 511) return 3;
    return pct_x1000 >= 461 ? 2 : 1;
}

// Judges the human manager first, then the hired general manager, manager, hitting coach and
// pitching coach. Each firing needs poor form and also a lucky draw, so a slump raises the risk
// without settling the matter.
void TEAM::owner_daily_review() {
    const LEAGUE* league = lookups().league(league_id);
    const WORLD* world = lookups().world();
    if (league == nullptr || world == nullptr || league->league_state != LEAGUE_STATE_REGULAR_SEASON) return;
    // The newest recorded result ends the review when it is a win, before any random number is
    // drawn.
    if (won_latest_game(*this)) return;
    int32_t bound = parent_team_id == 0 ? PARENT_BOUND : AFFILIATE_BOUND;
    const int32_t satisfaction = get_owner_satisfaction();
    const int32_t recent_wins = wins_of_last_ten(*this);
    // Integer division sets the marks: with 162 games, g must be at least 41 for the quarter and
    // at least 82 for the half.
    const bool past_quarter = g > league->rules_schedule_games_per_team / 4;
    const bool past_half = g > league->rules_schedule_games_per_team / 2;

    // The human general manager of a team that keeps losing.
    HUMAN_MANAGER* human = human_team != 0 && world->online_league_mode == 0 ? lookups().human_manager(human_id)
                                                                            : nullptr;
    if (human != nullptr && past_quarter && satisfaction < 30 && human->cannot_be_fired == 0 &&
        !league->is_playoff_team(team_id) && human->on_vacation == 0 && human->joined_team_today == 0 &&
        new_manager_wanted == 0 && new_general_manager_wanted == 0 && recent_wins < 4 && streak < -2) {
        // Goodwill, reputation and satisfaction all protect him. Goodwill 0, reputation 5 and
        // satisfaction 10 give 40 - 0 - 15 - 10 = 15, which is met by 14 draws. The floor of 2
        // leaves one losing draw even for a well-regarded manager, because the comparison is
        // strict.
        const int32_t chance =
            std::max(2, 40 - 5 * human->owner_goodwill - 3 * human->get_reputation() - satisfaction);
        if (random_1_to_n(bound) < chance) fire_human_manager();
    }

    if (world->coaching_system_enabled == 0 || !passes_staff_delegation()) return;
    if (bound < 1000) bound = STAFF_BOUND;
    // Satisfaction 10 gives 21 / 2 = 10, or nine draws in 800. At 29 the quotient is 1 and the
    // floor lifts it to 2, without which no draw could fall below it.
    const int32_t chance = std::max(2, (31 - satisfaction) / 2);

    COACH* general_manager = coach_in(*this, TEAM_STAFF_GENERAL_MANAGER);
    // The general manager is held to a harsher test than the manager: the team must also play
    // below .350.
    if (general_manager != nullptr && new_general_manager_wanted == 0 && past_quarter && satisfaction < 30 &&
        pct < 0.35 && recent_wins < 4 && streak < -3 && random_1_to_n(bound) < chance) {
        fire_coach(general_manager->id, true);
        // The manager goes along with his general manager without a draw of his own, unless a new
        // manager is already wanted.
        if (COACH* manager = coach_in(*this, TEAM_STAFF_MANAGER); manager != nullptr && new_manager_wanted == 0)
            fire_coach(manager->id, true);
    }
    // The slot is read again because the block above may have fired its holder.
    COACH* manager = coach_in(*this, TEAM_STAFF_MANAGER);
    if (manager != nullptr && new_manager_wanted == 0 && past_quarter && satisfaction < 30 && recent_wins < 4 &&
        streak < -3 && random_1_to_n(bound) < chance)
        fire_coach(manager->id, true);

    const double league_ops = league->season_batting_totals[0].ops;
    const double league_era = league->season_pitching_totals.era;
    // Playing .400 under an expectation of 3 gives 10 + 30 - 25 = 15. A team_focus of 2 takes off
    // 20 and makes that -5, which no draw can fall below.
    const int32_t coach_chance = round_to_int((0.45 - pct) * 200) + 10 * finances.owner_expectation - 25 -
                                 (team_focus == 2 ? 20 : 0);
    const bool losing = pct < 0.45 && past_half && recent_wins < 4 && streak < -2;
    COACH* hitting = coach_in(*this, TEAM_STAFF_HITTING_COACH);
    // The hitting coach is at risk only when the team's OPS is under nine tenths of the league's,
    // for example under .675 in a .750 league.
    if (hitting != nullptr && new_hitting_coach_wanted == 0 && losing && batting_stats.ops < 0.9 * league_ops &&
        random_1_to_n(bound) < coach_chance) {
        fire_coach(hitting->id, true);
        // Leaving here keeps the hitting and the pitching coach from being fired in the same
        // review.
        return;
    }
    COACH* pitching = coach_in(*this, TEAM_STAFF_PITCHING_COACH);
    // The mirror test for pitching: in a league with an ERA of 4.00 the team's must be above 4.40.
    if (pitching != nullptr && new_pitching_coach_wanted == 0 && losing && pitching_stats.era > 1.1 * league_era &&
        random_1_to_n(bound) < coach_chance)
        fire_coach(pitching->id, true);
}

void TEAM::end_of_season_staff_review() {
    const LEAGUE* league = lookups().league(league_id);
    const WORLD* world = lookups().world();
    if (league == nullptr || world == nullptr) return;
    // Rating, expectation and satisfaction are taken once, before goodwill, firings and promotion
    // change anything, and the whole review is judged by these values.
    const int32_t rating = get_season_rating();
    const int32_t expectation = finances.owner_expectation;
    const int32_t satisfaction = get_owner_satisfaction();
    const bool coaching = world->coaching_system_enabled != 0;
    const bool scouting = world->scouting_system_enabled != 0;
    const bool delegated = passes_staff_delegation();

    // The human manager's standing with the owners: his goodwill moves with the season, and a poor one
    // may cost him his job.
    if (human_team != 0 && world->online_league_mode == 0) {
        if (HUMAN_MANAGER* manager = lookups().human_manager(human_id)) {
            // With goodwill 1, rating 4 and expectation 3 the result is 1 + 4 - 3 = 2, and the
            // bonus for a rating of 4 or more makes it 3.
            int32_t goodwill = manager->owner_goodwill + rating - expectation;
            if (rating >= 4) ++goodwill;
            manager->owner_goodwill = static_cast<int16_t>(clamp_to_int32(goodwill));
            if (new_manager_wanted == 0 && new_general_manager_wanted == 0 && !league->is_playoff_team(team_id) &&
                satisfaction < 30) {
                // Goodwill down to -3 gives a threshold of 3, and from there each lost point adds
                // one. Satisfaction 10 and reputation 5 make a draw of 1 to 20, so a threshold of
                // 3 costs him the job in two cases of twenty.
                const int32_t threshold = manager->owner_goodwill >= -2 ? 3 : -manager->owner_goodwill;
                if (random_1_to_n(satisfaction + 2 * manager->get_reputation()) < threshold &&
                    manager->cannot_be_fired == 0)
                    fire_human_manager();
            }
        }
    }
    // A human affiliate manager who met the owner's hopes moves up to the next team of the organisation.
    if (human_team != 0 && parent_team_id != 0 && world->online_league_mode == 0) promote_human_manager(rating);

    // Extensions signed earlier take over from contracts in their last year.
    for (int32_t slot : {TEAM_STAFF_GENERAL_MANAGER, TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH,
                         TEAM_STAFF_PITCHING_COACH, TEAM_STAFF_HITTING_COACH, TEAM_STAFF_HEAD_SCOUT, TEAM_STAFF_DOCTOR}) {
        COACH* coach = coach_in(*this, slot);
        if (coach == nullptr || coach->contract_years != 1 || coach->contract_extension_years == 0) continue;
        coach->contract_salary = coach->contract_extension_salary;
        // The extra year makes up for the season just ended, which the countdown further down
        // takes off: an extension of 3 becomes 4 here and 3 after it. This loop must therefore run
        // before the staff are reviewed.
        coach->contract_years = static_cast<uint8_t>(coach->contract_extension_years + 1);
        coach->contract_extension_salary = 0;
        coach->contract_extension_years = 0;
    }

    const int32_t d = rating - expectation;
    std::string departures;
    const auto extend = [&](COACH& coach, const char* title) {
        // Callers extend only a contract that has run down to 0, so the new term is one to three
        // years.
        coach.contract_years = static_cast<uint8_t>(coach.contract_years + random_1_to_n(3));
        const std::string text = std::string("Signed ") + title + " " + coach.get_html_link_text().c_str() + " to a " +
                                 std::to_string(coach.contract_years) + "-year contract extension.";
        add_transaction(text.c_str(), true, true);
    };
    const auto leave_if_done = [&](COACH& coach, const char* title) {
        // Must follow the countdown and any extension, because a contract still at 0 is taken as
        // not renewed.
        if (coach.contract_years != 0) return;
        const std::string text = std::string(title) + " " + coach.get_html_link_text().c_str() +
                                 " leaves the team, his contract was not renewed.";
        add_transaction(text.c_str(), true, true);
        departures += std::string(title) + " " + coach.get_link_tag(true).c_str() + "\n";
        release_coach(coach, true);
    };
    const auto count_down = [](COACH& coach) {
        // Stops at 0, so a contract that had already run out stays recognisable as finished.
        if (coach.contract_years > 0) --coach.contract_years;
    };

    // General manager.
    if (COACH* gm = coach_in(*this, TEAM_STAFF_GENERAL_MANAGER); gm != nullptr && coaching) {
        ++gm->experience;
        // Below a satisfaction of 21 the draw has three losing values: at 10 that is three in 15,
        // at 20 three in 25.
        if (satisfaction < 21 && random_1_to_n(satisfaction + 5) < 4) {
            if (delegated) fire_coach(gm->id, true);
        } else {
            count_down(*gm);
            // A team that met the expectation renews without a flip; one that fell short renews
            // half the time.
            if (delegated && gm->contract_years == 0 && (d >= 0 || coin_flip())) extend(*gm, "General Manager");
            leave_if_done(*gm, "General Manager");
        }
    }

    // Manager: an affiliate's manager faces the owner only in his last contract year.
    if (COACH* manager = coach_in(*this, TEAM_STAFF_MANAGER); manager != nullptr && coaching) {
        ++manager->experience;
        const bool affiliate = parent_team_id != 0;
        const bool judged = !affiliate || manager->contract_years == 1;
        bool fired = false;
        if (judged) {
            // With satisfaction 10, a draw of 12 or less loses: 12 in 50 at the top level, 12 in
            // 120 for an affiliate. From 22 upwards this draw cannot cost him the job. The second
            // path, one in five, needs no playoffs and a miss by one point, which can only be a
            // rating of 3 against an expectation of 4.
            const int32_t x = random_1_to_n(affiliate ? 120 : 50);
            if (x <= 22 - satisfaction || (d == -1 && expectation >= 4 && get_last_playoff_result() == 0 &&
                                           random_1_to_n(5) == 1)) {
                if (delegated) fire_coach(manager->id, true);
                fired = true;
            }
        }
        if (!fired) {
            count_down(*manager);
            const COACH* bench = coach_in(*this, TEAM_STAFF_BENCH_COACH);
            // A clearly better bench coach blocks the manager's extension: with values of 130 and
            // 110 the manager leaves at the end of his contract, and the vacancy can go to the
            // bench coach below.
            const bool bench_better =
                bench != nullptr && bench->manager_value >= 121 && bench->manager_value > manager->manager_value;
            if (delegated && manager->contract_years == 0 && (d >= 0 || coin_flip()) && !bench_better)
                extend(*manager, "Manager");
            leave_if_done(*manager, "Manager");
        }
    }

    // Bench coach, and his appointment as manager of a team without one.
    if (COACH* bench = coach_in(*this, TEAM_STAFF_BENCH_COACH); bench != nullptr && coaching) {
        ++bench->experience;
        count_down(*bench);
        if (delegated && bench->contract_years == 0 && coin_flip()) extend(*bench, "Bench Coach");
        leave_if_done(*bench, "Bench Coach");
    }
    // Looked up again, as he may have left just above. A value of 161 is enough by itself;
    // otherwise he needs 101, six years of experience and a draw: 11 years win with ten draws in
    // 50.
    if (COACH* bench = coach_in(*this, TEAM_STAFF_BENCH_COACH);
        delegated && coaching && bench != nullptr && staff[TEAM_STAFF_MANAGER] == 0 &&
        (bench->manager_value >= 161 ||
         (bench->experience >= 6 && random_1_to_n(50) < bench->experience && bench->manager_value >= 101))) {
        const std::string text =
            std::string("Appointed Bench Coach ") + bench->get_html_link_text().c_str() + " to be the new manager of the team.";
        add_transaction(text.c_str(), true, true);
        staff[TEAM_STAFF_BENCH_COACH] = 0;
        staff[TEAM_STAFF_MANAGER] = bench->id;
        // The staff array is indexed by TEAM_STAFF codes while occupation holds a STAFF_SLOT code,
        // so the two must not be mixed.
        bench->occupation = STAFF_SLOT_MANAGER;
    }

    // Pitching and hitting coaches by last season's runs against the league's.
    const TEAM_HISTORY* last = newest_history();
    // An affiliate follows its parent's setting for minor signings; without a parent record the
    // computer signs nobody.
    const bool computer_transactions =
        parent_team_id == 0 ? computer_handles(ROSTER_TASK_TRANSACTIONS)
                            : (get_parent_team() != nullptr && get_parent_team()->computer_handles(ROSTER_TASK_MINOR_SIGNINGS));
    const bool made_playoffs = get_last_playoff_result() > 0;
    const auto review_coach = [&](int32_t slot, int32_t e, const char* title) {
        COACH* coach = coach_in(*this, slot);
        if (coach == nullptr || !coaching) return;
        ++coach->experience;
        const bool judged = parent_team_id == 0 || coach->contract_years == 1;
        // The draw must be below e, so an e of 15 loses in 14 cases of 100 and an e of 1 or less
        // never does. An affiliate's coach is judged only in his last contract year.
        if (judged && !made_playoffs && random_1_to_n(100) < e) {
            if (delegated) fire_coach(coach->id, true);
            return;
        }
        count_down(*coach);
        if (computer_transactions && coach->contract_years == 0 && (d >= 0 || coin_flip())) extend(*coach, title);
        leave_if_done(*coach, title);
    };
    // An ERA of 5.00 in a league at 4.00 is 25 percent worse, and less the 10 points of tolerance
    // gives an e of 15.
    const double league_era = league->season_pitching_totals.era;
    const double league_ops = league->season_batting_totals[0].ops;
    // A league without totals judges nobody by them.
    const int32_t pitching_e = last != nullptr && league_era > 0.0
                                   ? round_to_int((last->pitching.era / league_era - 1.0) * 100) - 10
                                   : 0;
    // For OPS lower is worse, so the ratio is turned round: .640 in a league at .800 gives 20 - 10
    // = 10.
    const int32_t hitting_e = last != nullptr && league_ops > 0.0
                                  ? round_to_int((1.0 - last->batting.ops / league_ops) * 100) - 10
                                  : 0;
    review_coach(TEAM_STAFF_PITCHING_COACH, pitching_e, "Pitching Coach");
    review_coach(TEAM_STAFF_HITTING_COACH, hitting_e, "Hitting Coach");

    // Scouting director and scouts.
    if (COACH* director = coach_in(*this, TEAM_STAFF_HEAD_SCOUT); director != nullptr && scouting) {
        ++director->experience;
        count_down(*director);
        // The flip alone renews half the time. A scout_value of 151 or more adds four chances in
        // five after a lost flip, or 90 percent in all. The season's rating plays no part.
        if (delegated && director->contract_years == 0 &&
            (coin_flip() || (director->scout_value >= 151 && random_1_to_n(5) != 1)))
            extend(*director, "Scouting Director");
        leave_if_done(*director, "Scouting Director");
    }
    if (scouting) {
        // Scouts get no new contract here: whoever reaches 0 leaves.
        for (int32_t slot = TEAM_STAFF_SCOUT_0; slot < TEAM_STAFF_SCOUT_0 + 5; ++slot) {
            COACH* scout = coach_in(*this, slot);
            if (scout == nullptr) continue;
            ++scout->experience;
            count_down(*scout);
            leave_if_done(*scout, "Scout");
        }
    }

    // Team doctor.
    if (COACH* doctor = coach_in(*this, TEAM_STAFF_DOCTOR); doctor != nullptr && coaching) {
        ++doctor->experience;
        count_down(*doctor);
        // The same odds as for the scouting director, but allowed by the transactions setting
        // instead of the staff delegation.
        if (computer_transactions && doctor->contract_years == 0 &&
            (coin_flip() || (doctor->doctor_value >= 151 && random_1_to_n(5) != 1)))
            extend(*doctor, "Team Trainer");
        leave_if_done(*doctor, "Team Trainer");
    }

    // One letter covers all expired contracts. Dismissed staff are not in it, since only
    // leave_if_done adds names.
    if (!departures.empty() && is_human_organization()) player_services().send_staff_leaving_letter(*this, departures);
    // Cleared last, because the human manager's review above still reads two of these flags.
    new_general_manager_wanted = new_manager_wanted = new_pitching_coach_wanted = new_hitting_coach_wanted = 0;
}
