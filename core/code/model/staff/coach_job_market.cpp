// COACH: his interest in jobs, his contract demands, the ranking of his offers and their daily answering.
#include "model/staff/coach_job_market.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/staff/coach_world.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// A job farther than this from the coach's birth city weighs on his interest.
constexpr int32_t HOME_DISTANCE_FREE_MILES = 250;
// Offers wait at most this many days before the coach must answer.
constexpr int32_t OFFER_MAX_WAITING_DAYS = 4;
// How much the distance from his birth city takes off a job's appeal:
// o = 100 - round(trait_a x 0.5 x g / 100), where the weight g is 0 up to
// 250 miles (or when a city is unknown) and grows by one per 50 miles
// beyond that, up to 100.
int32_t home_distance_score(const COACH& coach, const TEAM& team, COACH_SERVICES& services) {
    const CITY* home = services.world.coach_world_city(team.city_id, team.nation_id);
    const CITY* birth = services.world.coach_world_city(coach.city_of_birth_id, coach.nation_id);
    int32_t weight = 0;
    // If either city is unknown the weight stays 0 and the score is the full 100.
    if (home != nullptr && birth != nullptr) {
        const int32_t miles = services.get_distance(*home, *birth);
        // Whole 50-mile steps count, so 299 miles still weigh nothing. At 1000 miles the weight is
        // 750 / 50 = 15, and with trait_a at 200 the penalty is 15 and the score 85.
        if (miles > HOME_DISTANCE_FREE_MILES) weight = std::min(100, (miles - HOME_DISTANCE_FREE_MILES) / 50);
    }
    const int32_t penalty = round_to_int(coach.trait_a * 0.5 * weight / 100.0);
    return std::clamp(100 - penalty, 0, 100);
}

// How the team's recent seasons please him, 0..100.
int32_t team_success_score(const COACH& coach, const TEAM& team, COACH_SERVICES& services) {
    const double last = services.get_last_win_pct_x1000(team) / 1000.0;
    // The running season counts from the 21st game on.
    const bool now_counted = team.g > 20;
    // With neither season to go by the score is a neutral 50, and the playoff result is not looked
    // at.
    if (!now_counted && !(last > 0.0)) return 50;
    // The two percentages are added, not averaged, and a season that does not count adds 0.
    const double sum = (now_counted ? team.pct : 0.0) + (last > 0.0 ? last : 0.0);
    const double wish = coach.personality_play_for_winner / 1000.0;
    const double low = wish + 0.35;
    const double high = wish + 0.45;
    int32_t score = 0;
    // Between the two bounds the score climbs from 0 to 100. With a personality value of 100 they
    // are 0.45 and 0.55, so a sum of 0.500 scores 50.
    if (sum >= high) {
        score = 100;
    } else if (sum > low) {
        score = round_to_int((sum - low) * 1000.0);
    }
    const int32_t playoffs = services.get_last_playoff_result(team);
    // A result of 2 gives full marks whatever the record was; a result of 1 adds 50, up to 100.
    if (playoffs == 2) score = 100;
    if (playoffs == 1) score = std::min(100, score + 50);
    return score;
}

// The quality of the team's league against the top league, 0..100 (50
// without a rated top league).
int32_t league_quality_score(const TEAM& team, COACH_SERVICES& services) {
    const LEAGUE* top = services.get_top_league();
    if (top == nullptr || top->avg_rating_overall <= 0) return 50;
    const LEAGUE* league = services.world.coach_world_league(team.league_id);
    // An unknown league rates 0 and so scores 0. Half the top league's rating or less gives 0,
    // three quarters gives 50 and an equal rating gives 100.
    const double rating = league != nullptr ? league->avg_rating_overall : 0.0;
    return std::clamp(round_to_int((rating / top->avg_rating_overall - 0.5) * 200.0), 0, 100);
}

// The league whose rules govern a team: its parent league when it has one.
LEAGUE* team_rules_league(const TEAM& team, COACH_SERVICES& services) {
    return services.world.coach_world_parent_league(team.league_id);
}

// The league of an offer's organization, or null.
LEAGUE* organization_league(const COACH_CONTRACT& offer, COACH_SERVICES& services) {
    const TEAM* organization = services.world.coach_world_team(offer.organization_id);
    return organization != nullptr ? services.world.coach_world_league(organization->league_id) : nullptr;
}

// Whether a reply other than "salary too low" reaches the organization: a
// computer-run club always hears, a human-run one only when its manager
// leaves minor league signings to himself.
bool reply_goes(const COACH_CONTRACT& offer, COACH_SERVICES& services) {
    // An offer for the organization's own club skips every check below.
    if (offer.organization_id == offer.team_id) return true;
    const TEAM* club = services.world.coach_world_team(offer.organization_id);
    if (club == nullptr || club->human_team == 0) return true;
    // A club barred from moves is treated like a computer-run one, unless the override option is
    // set.
    if (club->prevent_any_moves != 0 && services.options.prevent_moves_override == 0) return true;
    if (club->parent_team_id > 0) return false;
    const HUMAN_MANAGER* manager = services.world.coach_world_human_manager(club->human_id);
    if (manager == nullptr) return false;
    if (manager->control[CONTROL_MINOR_SIGNINGS] != 0) return false;
    // The vacation setting counts only while the manager is away, and comes on top of the regular
    // one tested before it.
    if (manager->on_vacation != 0 && manager->vacation_control[CONTROL_MINOR_SIGNINGS] != 0) return false;
    return true;
}

// The coach's replies of one day, each a letter of its own in the order given (an offer told it is preferred
// and then signed the same day gets both letters). They are sent when the day's answering ends.
class DAY_REPLIES {
public:
    // Holds references, so it must not outlive the coach or the services. The destructor sends
    // what is left, which covers each early return of process_contract_offers.
    DAY_REPLIES(COACH& coach, COACH_SERVICES& services) : coach_(coach), services_(services) {}
    ~DAY_REPLIES() { send(); }
    void send() {
        for (const auto& [organization, kind] : replies_)
            services_.send_staff_offer_answer_letter(services_.world.coach_world_team(organization), coach_, kind);
        // Emptied after sending, so the destructor does not send the same letters again after an
        // explicit call.
        replies_.clear();
    }
    DAY_REPLIES(const DAY_REPLIES&) = delete;
    DAY_REPLIES& operator=(const DAY_REPLIES&) = delete;
    void add(const COACH_CONTRACT& offer, int32_t kind) {
        if (kind != COACH_REPLY_SALARY_TOO_LOW && !reply_goes(offer, services_)) return;
        // The organization's id is stored, not the offer, because the offers may be cleared before
        // the letters go out.
        replies_.emplace_back(offer.organization_id, kind);
    }

private:
    COACH& coach_;
    COACH_SERVICES& services_;
    std::vector<std::pair<int32_t, int32_t>> replies_;
};

bool league_state_is(const LEAGUE* league, uint8_t a, uint8_t b) {
    return league != nullptr && (league->league_state == a || league->league_state == b);
}

}  // namespace

// --- Interest and talks ----------------------------------------------------------------

int32_t COACH::get_job_interest(int32_t offered_team_id, COACH_SERVICES& services) const {
    const TEAM* team = services.world.coach_world_team(offered_team_id);
    if (team == nullptr) return 0;
    const int32_t loyalty = personality_loyalty / 2;
    const int32_t success = team_success_score(*this, *team, services);
    const int32_t home = home_distance_score(*this, *team, services);
    const int32_t quality = league_quality_score(*team, services);
    // League quality counts double among five parts. Home 85, quality 50, success 50 and loyalty
    // 60 give (85 + 100 + 50 + 60) / 5 = 59.
    int32_t interest = round_to_int((home + 2 * quality + success + loyalty) / 5.0);

    if ((free_agent != 0 && last_team_id == offered_team_id) || last_organization_id == offered_team_id) {
        // A whole division, so 59 becomes 19.
        interest /= 3;
    }

    // An employed coach compares the job with his present club, a free agent with his last one.
    // Without such a club the interest stands as computed.
    const int32_t reference_id = free_agent != 0 ? last_team_id : team_id;
    const TEAM* reference = reference_id != 0 ? services.world.coach_world_team(reference_id) : nullptr;
    if (reference == nullptr) return interest;
    // For a free agent, the club he last worked for ends at 0, whatever the steps above gave.
    if (free_agent != 0 && reference_id == offered_team_id) return 0;
    if (reference->level == 1 && team->level != 1 && experience >= 10) {
        // This can follow the earlier cut to a third, so 59 may fall to 19 and then to 6.
        interest /= 3;
    } else if (reference->level != 1 && team->level == 1) {
        // A step up to level 1 replaces everything computed so far, including an earlier cut.
        interest = 100;
    }
    return interest;
}

bool COACH::accepts_job_talks(int32_t offered_team_id, COACH_SERVICES& services) const {
    if (free_agent != 0 && last_team_id == offered_team_id) return false;
    const int32_t interest = get_job_interest(offered_team_id, services);
    // No random draw is made in this method, so the answer for a given club stays the same as long
    // as his interest does.
    if (experience <= 3 || interest > 50) return true;
    // With interest below 20, about three clubs in four are refused outright, depending on the
    // remainder. The sums are made in 64 bits so that they cannot overflow.
    if (interest < 20 && (static_cast<int64_t>(offered_team_id) + personal_number_b) % 4 != 1) return false;
    // The remainder acts as a fixed threshold: club 30 with personal_number_a 45 gives 75, which
    // an interest of 40 does not reach, while a number of 5 gives 35 and he will talk.
    return (static_cast<int64_t>(offered_team_id) + personal_number_a) % 100 < interest;
}

// --- Demand --------------------------------------------------------------------------------

COACH_CONTRACT_DEMAND COACH::compute_contract_demand(int32_t offered_team_id, bool keep_current,
                                                     COACH_SERVICES& services) const {
    COACH_CONTRACT_DEMAND demand;
    const TEAM* team = services.world.coach_world_team(offered_team_id);
    // Without a team, or under a league without financial rules, the demand goes back with its
    // initial values.
    if (team == nullptr) return demand;
    const LEAGUE* league = team_rules_league(*team, services);
    if (league == nullptr || league->rules_financials == 0) return demand;

    // The divisions of whole job values truncate, as all integer divisions do.
    double factor = 0.0;
    // The choice goes by position, whereas growth on the job goes by occupation.
    switch (position) {
        case COACH_OCCUPATION_MANAGER:
            // The factor moves in whole steps: values of 180 and 249 both give 1 + 2 = 3, and 250
            // gives 4.
            factor = (manager_value - 50) / 100 + 2;
            break;
        case COACH_OCCUPATION_BENCH_COACH:
            factor = (manager_value - 100) / 100 + 0.5;
            break;
        case COACH_OCCUPATION_GENERAL_MANAGER:
            factor = experience * 0.05 + 2;
            break;
        case COACH_OCCUPATION_PITCHING_COACH:
            factor = (pitching_coach_value - 100) / 100 + 0.5;
            break;
        case COACH_OCCUPATION_HITTING_COACH:
            factor = (hitting_coach_value - 100) / 100 + 0.5;
            break;
        case COACH_OCCUPATION_TEAM_TRAINER:
            factor = (doctor_value - 100) / 100 + 1.5;
            break;
        default:
            factor = (scout_value - 100) / 100 + 0.5;
            break;
    }
    // Level 1 pays the full factor, level 2 takes 0.7 of it and level 5 takes 0.55. The clamp
    // comes afterwards, so even low levels keep at least 0.2.
    if (team->level > 1) factor *= 0.8 - team->level / 20.0;
    factor = std::clamp(factor, 0.2, 5.0);

    int32_t salary = round_to_int(factor * league->rules_average_coach_salary);
    // The division rounds down to a whole step: 123456 with a step of 1000 becomes 123000.
    const int32_t step = league->money_round_step;
    // A league without a salary step keeps the salary as it is.
    if (step > 0) salary = salary / step * step;

    int32_t years = 0;
    if (factor < 0.7) {
        years =
            static_cast<int32_t>((static_cast<int64_t>(age) + personal_number_a + offered_team_id) % 2) + 1;
    } else {
        // Interest gives 0 to 5 years, and anything below 20 gives 0, which becomes a single year
        // below.
        years = get_job_interest(offered_team_id, services) / 20;
    }
    if (years != 0) {
        // Age, personal number and club add a year or not, without a draw. The later limit of 5 is
        // needed because an interest of 100 can reach 6.
        years += static_cast<int32_t>((static_cast<int64_t>(age) + personal_number_b + offered_team_id) % 2);
    } else {
        years = 1;
    }
    demand.years = static_cast<uint8_t>(std::min(years, 5));
    // For an extension he does not ask for less than his present salary, even if the computed one
    // is lower.
    demand.salary = keep_current ? std::max(salary, contract_salary) : salary;
    return demand;
}

// --- Offers ---------------------------------------------------------------------------------

int32_t get_offer_job_weight(int32_t job) {
    // Jobs 4 and 5 share a place and higher ones move down by one; places from 7 on then start
    // again at 2. So job 1 weighs 4, job 7 weighs 2 and job 8 weighs 4 again.
    int32_t j = job > 4 ? job - 1 : job;
    if (j >= 7) j -= 5;
    return round_to_int((10 - j) / 3.0) + 1;
}

int32_t get_offer_score(const COACH_CONTRACT& offer, COACH_SERVICES& services) {
    // Kept in 64 bits because the weight multiplies the sum, and the result is clamped to 32. A
    // salary of 100000 over 3 years with interest 50 gives 100000 + 30000 + 13000 = 143000, times
    // 4 for job 1.
    const int64_t salary = offer.salary;
    const int64_t extra = round_to_int(offer.years * 0.1 * offer.salary);
    const COACH* coach = services.world.coach_world_coach(offer.coach_id);
    // Interest is taken in the organization, not in the club the job is at. An unknown coach adds
    // no bonus.
    const int32_t interest = coach != nullptr ? coach->get_job_interest(offer.organization_id, services) : 0;
    const int64_t bonus = round_to_int(interest * 0.002 * static_cast<double>(salary + extra));
    return clamp_to_int32((salary + extra + bonus) * get_offer_job_weight(offer.job));
}

namespace {

// The best answered offer he did not turn down (with include_waiting also those not answered yet), each
// offer's score set from score_of; the first of equal scores.
template <typename SCORE_OF>
COACH_CONTRACT* pick_best_offer(const COACH& coach, bool include_waiting, SCORE_OF&& score_of) {
    COACH_CONTRACT* best = nullptr;
    for (int32_t i = 0; i < coach.contract_offers.get_count(); ++i) {
        COACH_CONTRACT* offer = coach.contract_offers.get_as<COACH_CONTRACT>(i);
        if (offer == nullptr) continue;
        // An answered offer must have status 0, which shuts out those refused with -1. Null comes
        // back when nothing qualifies.
        const bool qualifies = offer->answered != 0 ? offer->status == 0 : include_waiting;
        if (!qualifies) continue;
        // The score is written into the offer itself, even though the coach is passed as const.
        // The index counts empty slots too, which keeps it equal to the place in the list that the
        // memo uses.
        offer->score = score_of(*offer, static_cast<size_t>(i));
        if (best == nullptr || offer->score > best->score) best = offer;
    }
    return best;
}

}  // namespace

COACH_CONTRACT* COACH::get_best_offer(bool include_waiting, COACH_SERVICES& services) const {
    return pick_best_offer(*this, include_waiting, [&services](const COACH_CONTRACT& offer, size_t) {
        return get_offer_score(offer, services);
    });
}

// Scores are remembered by place in the list, so a memo holds only while offers are neither
// removed nor reordered and his interest stays the same. The daily answering makes a new one on
// each call and no longer uses it after clearing the offers or hiring.
COACH_CONTRACT* OFFER_SCORE_MEMO::best_offer(const COACH& coach, bool include_waiting, COACH_SERVICES& services) {
    const auto count = static_cast<size_t>(coach.contract_offers.get_count());
    if (scores_.size() < count) {
        scores_.resize(count, 0);
        scored_.resize(count, 0);
    }
    return pick_best_offer(coach, include_waiting, [&](const COACH_CONTRACT& offer, size_t place) {
        // A separate flag is needed because 0 can be a genuine score.
        if (scored_[place] == 0) {
            scores_[place] = get_offer_score(offer, services);
            scored_[place] = 1;
        }
        return scores_[place];
    });
}

COACH_CONTRACT* COACH::find_offer_from_team(int32_t organization_team_id) const {
    // The first match wins, answered or not, and the comparison is with the organization, not the
    // club of the job.
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        COACH_CONTRACT* offer = contract_offers.get_as<COACH_CONTRACT>(i);
        if (offer != nullptr && offer->organization_id == organization_team_id) return offer;
    }
    return nullptr;
}

// --- The day's answers ----------------------------------------------------------------------

void COACH::process_contract_offers(COACH_SERVICES& services) {
    // Without offers there is nothing to answer, sign or tell (and nothing is drawn).
    if (contract_offers.get_count() == 0) return;
    COACH_WORLD& world = services.world;
    OFFER_SCORE_MEMO scores;
    // The favourite before today's answers, kept for the comparison at the very end. The paths
    // that clear the offers or hire him return before it is used again.
    const COACH_CONTRACT* first_best = scores.best_offer(*this, false, services);
    DAY_REPLIES replies(*this, services);
    const auto send_reply = [&replies](const COACH_CONTRACT& offer, COACH&, int32_t kind, COACH_SERVICES&) {
        replies.add(offer, kind);
    };

    // Answer the offers that have waited long enough (or by chance today).
    std::vector<COACH_CONTRACT*> accepted_today;
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        COACH_CONTRACT* offer = contract_offers.get_as<COACH_CONTRACT>(i);
        if (offer == nullptr || offer->answered != 0) continue;
        // A draw of trunc(r / 32767 x 100) above 49 lets the offer wait a day.
        if (offer->days_waiting <= OFFER_MAX_WAITING_DAYS && !random_coin_flip()) {
            // With 0 to 4 days waited the coin decides, so an offer can be put off five times; at
            // 5 it is answered without a draw.
            ++offer->days_waiting;
            continue;
        }
        const COACH_CONTRACT_DEMAND demand =
            compute_contract_demand(offer->team_id, offer->is_extension != 0, services);
        // Each year short of his wish raises the salary he needs by 10%, and each year beyond
        // lowers it. Wanting 3 years at 100000, he needs 120000 for 1 year and 80000 for 5.
        const int32_t needed = round_to_int((1.0 + 0.1 * (demand.years - offer->years)) * demand.salary);
        ++offer->answers;
        offer->answered = 1;
        offer->days_waiting = 0;
        if (offer->salary < needed) {
            // A refused offer stays in the list, but this status keeps it out of later rankings.
            offer->status = -1;
            send_reply(*offer, *this, COACH_REPLY_SALARY_TOO_LOW, services);
        } else {
            accepted_today.push_back(offer);
        }
    }

    CALENDAR_DATE wait_until;
    if (const COACH_CONTRACT* best = scores.best_offer(*this, false, services); best != nullptr)
        wait_until = best->date;
    // The wait runs from the date of his best offer. A greed of 100 adds 2 + 5 = 7 days, or 2 + 2
    // = 4 with the short wait option.
    wait_until.add_days(2 + personality_greed / (services.options.short_wait != 0 ? 50 : 20));

    for (COACH_CONTRACT* offer : accepted_today) {
        // All of today's offers are already marked as answered, so each one is compared with the
        // full field and not just with those before it.
        const bool is_best = offer == scores.best_offer(*this, false, services);
        if (is_best && offer->is_extension != 0) {
            send_reply(*offer, *this, COACH_REPLY_ACCEPTED, services);
            // An extension is just noted in these two fields; hire_coach is not called and he
            // keeps his job.
            contract_extension_salary = offer->salary;
            contract_extension_years = offer->years;
            if (TEAM* team = world.coach_world_team(team_id); team != nullptr) {
                ZIRK_STRING text("Signed ");
                text.append(get_staff_position_string(services.get_staff_job(*team, id)).c_str());
                text.append(" ");
                text.append(get_html_link_text().c_str());
                text.append(" to a ");
                text.append_int(contract_extension_years);
                text.append("-year contract extension.");
                services.add_transaction(*team, text.c_str(), true, true);
            }
            // The offers are gone with the extension; nothing more is answered today.
            clear_contract_offers();
            return;
        }
        send_reply(*offer, *this, is_best ? COACH_REPLY_CURRENTLY_PREFERRED : COACH_REPLY_OTHER_OFFER_BETTER,
                   services);
    }

    // Offers still waiting from a league before or after its season hold the
    // signing back.
    bool may_sign_waiting = true;
    for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
        const COACH_CONTRACT* offer = contract_offers.get_as<COACH_CONTRACT>(i);
        if (offer == nullptr || offer->answered != 0) continue;
        if (league_state_is(organization_league(*offer, services), LEAGUE_STATE_OFFSEASON,
                            LEAGUE_STATE_PRESEASON)) {
            may_sign_waiting = false;
        }
    }

    // The season that matters is that of his present league, else of his last one, else of the top
    // league. If none is found, no signing takes place today.
    const LEAGUE* reference = nullptr;
    if (league_id != 0) reference = world.coach_world_parent_league(league_id);
    if (reference == nullptr && last_league_id != 0) reference = world.coach_world_parent_league(last_league_id);
    if (reference == nullptr) reference = services.get_top_league();

    if (reference != nullptr) {
        const bool in_season = league_state_is(reference, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_REGULAR_SEASON);
        // In season, offers he has not answered yet compete as well.
        COACH_CONTRACT* best = scores.best_offer(*this, in_season, services);
        const LEAGUE* best_league = best != nullptr ? organization_league(*best, services) : nullptr;
        // When the best offer is an extension nothing is signed here, not even the next best. A
        // best offer from a league in season goes ahead despite waiting offers elsewhere.
        if (best != nullptr && best->is_extension == 0 &&
            (may_sign_waiting || league_state_is(best_league, LEAGUE_STATE_SPRING_TRAINING, LEAGUE_STATE_REGULAR_SEASON))) {
            bool signs = random_in_range(1, 6) == 1;
            if (!signs) {
                // Without the one in six chance, he holds out only while the offer's league is in
                // its off-season and his waiting date has not passed.
                signs = services.now.is_later_than(wait_until) || best_league == nullptr ||
                        best_league->league_state != LEAGUE_STATE_OFFSEASON;
            }
            // An offer for a club that no longer exists cannot be signed.
            TEAM* new_team = world.coach_world_team(best->team_id);
            if (signs && new_team != nullptr) {
                // A copy, so the terms passed on do not depend on the offer staying in the list
                // while he is hired.
                const COACH_CONTRACT signed_offer = *best;
                send_reply(signed_offer, *this, COACH_REPLY_ACCEPTED, services);
                for (int32_t i = 0; i < contract_offers.get_count(); ++i) {
                    const COACH_CONTRACT* other = contract_offers.get_as<COACH_CONTRACT>(i);
                    // Other offers from the same organization get no such letter, since he did
                    // sign with it.
                    if (other != nullptr && other->organization_id != signed_offer.organization_id) {
                        send_reply(*other, *this, COACH_REPLY_SIGNED_ELSEWHERE, services);
                    }
                }
                team_changed = 1;
                // The letters speak of him in the job he held when he answered.
                replies.send();
                services.hire_coach(*new_team, *this, signed_offer.job, signed_offer.salary,
                                    signed_offer.years);
                const HUMAN_MANAGER* manager = world.coach_world_current_manager();
                // Runs after the hiring, so occupation is tested for his new job. The scout is
                // read from the parent club's staff when there is one, and 0 means the post is
                // empty.
                if (manager != nullptr && manager->team_id == new_team->team_id &&
                    services.options.use_organization_scout != 0 &&
                    occupation == STAFF_SLOT_SCOUTING_DIRECTOR) {
                    const TEAM* parent =
                        new_team->parent_team_id > 0 ? world.coach_world_team(new_team->parent_team_id) : nullptr;
                    const int32_t head_scout =
                        (parent != nullptr ? *parent : *new_team).staff[TEAM_STAFF_HEAD_SCOUT];
                    if (head_scout != 0) services.set_current_scout(head_scout);
                }
                return;
            }
        }
    }

    // Reached when nobody signed him today. The pointers are compared, so the letter goes out only
    // if another offer has taken the first place.
    if (first_best != nullptr && scores.best_offer(*this, false, services) != first_best) {
        send_reply(*first_best, *this, COACH_REPLY_NO_LONGER_PREFERRED, services);
    }
}
