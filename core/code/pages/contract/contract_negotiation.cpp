// The negotiation behind the player contract page.
#include "pages/contract/contract_negotiation.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "model/contracts/offer_list.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/text_fields.h"
#include "mytools/world_settings.h"

namespace {

// Carries the contract page's negotiation from opening an offer to the text that describes it.
// choose_contract_offer decides whether the team may make an offer and supplies either the form or
// the reason against it. The page's events then change that form through apply_contract_edit, or
// meet_contract_demand overwrites it with the player's own terms. build_negotiation_summary
// compares the form with the player's demand, the league's salary rules and the owner's budget,
// and decides whether it may be submitted. Salaries sit in a fixed array, so loops over the years
// are also bounded by this limit.
constexpr int32_t MAX_YEARS = 10;

double currency_factor() { return shown_currency_factor(); }

// The formatter is given 32 bits, while totals here are 64-bit. Anything larger is held at the
// limit, so a total of 3,000,000,000 is passed on as 2,147,483,647.
std::string money(int64_t amount) {
    const int32_t clamped = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
    return player_services().get_money_string(clamped).c_str();
}

const LEAGUE* league_of(const TEAM& team) { return lookups().league(team.league_id); }

int64_t total_salary(const PLAYER_CONTRACT& c) {
    // Added up in 64 bits, since several large salaries together can exceed 32 bits.
    int64_t total = 0;
    for (int32_t y = 0; y < c.years && y < MAX_YEARS; ++y) total += c.salary[y];
    return total;
}

// " which equals ... per season. " for two years or more, else ending.
std::string per_season(const PLAYER_CONTRACT& c, const char* single_end) {
    // This also covers a contract of zero years, so the division below cannot be by zero.
    if (c.years < 2) return single_end;
    return ", which equals " + money(round_to_int(static_cast<double>(total_salary(c)) / c.years)) + " per season. ";
}

// Overwrites the whole contract and then puts back the target's team and player, so terms can be
// taken from another offer without changing whose offer it is. When a CONTRACT_OFFER is passed,
// just its PLAYER_CONTRACT part is replaced, because that is the type assigned.
void copy_terms(PLAYER_CONTRACT& to, const PLAYER_CONTRACT& from) {
    const int32_t team = to.contract_team_id;
    const int32_t player = to.player_id;
    to = from;
    to.contract_team_id = team;
    to.player_id = player;
}

// Every term zero with the major league flag set; the offer's team and player stay.
void clear_terms(PLAYER_CONTRACT& c) {
    PLAYER_CONTRACT cleared;
    copy_terms(c, cleared);
    // Must follow the copy, which overwrites this flag. A caller that wants a minor league offer
    // has to set it to 0 afterwards.
    c.is_major = 1;
}

std::string replace_all(std::string text, const std::string& key, const std::string& by) {
    // The search goes on behind the inserted text, so a replacement that itself contains the key
    // cannot cause an endless loop.
    for (std::string::size_type at = text.find(key); at != std::string::npos; at = text.find(key, at + by.size()))
        text.replace(at, key.size(), by);
    return text;
}

// A typed amount of money: an empty text is 0, a text the money reader does not take is read as far as it
// goes, a negative amount becomes 0. True when the typed amount was below 0.
bool typed_money_or_zero(const char* text, int32_t& amount) {
    int32_t read = 0;
    switch (read_typed_money(text, true, currency_factor(), read)) {
    case TYPED_MONEY::AMOUNT: break;
    case TYPED_MONEY::EMPTY: read = 0; break;
    default: read = parse_money_text(text); break;
    }
    // The result is clamped, but the return value looks at the amount as read: -500 stores 0 and
    // returns true, which tells the page to redraw the field.
    amount = std::max(read, 0);
    return read < 0;
}

std::string team_name(int32_t team_id) {
    const TEAM* team = lookups().team(team_id);
    // An unknown team gives an empty name instead of failing.
    if (team == nullptr) return "";
    return std::string(team->name.c_str()) + " " + team->nickname.c_str();
}

}  // namespace

// The checks run in order and the first that applies supplies the message. A pending or favoured
// offer is returned along with its message so it can still be shown; the other refusals carry no
// offer. With no message, the view holds the open offer to edit.
CONTRACT_OFFER_VIEW choose_contract_offer(PLAYER& player, int32_t team_id, uint8_t offer_type, bool online_league,
                                          PTRARRAY& offers) {
    CONTRACT_OFFER_VIEW view;
    // Counts the current season too: a five-year contract with current_year 3 has 2 seasons left,
    // and with current_year 4 it is in its last.
    const int32_t seasons_left = player.contract.years - player.contract.current_year;
    // An extension is refused with three or more seasons left, and also when the player already
    // has one agreed.
    if (offer_type == 1 && (seasons_left > 2 || player.club().contract_extension.years > 0)) {
        view.message = "The player is not in his last or next to last contract year.";
    } else if (offer_type == 1 && seasons_left == 2 && player.age <= 33 &&
               (player.get_loyalty_affinity(team_id) < 50 || player.compute_morale() < 50)) {
        // Applies with exactly two seasons left, to players of 33 or younger whose loyalty or
        // morale is below 50. A 34-year-old, or a player in his last year, passes this check.
        view.message = "This player will not listen to offers until he is in his last contract year.";
    } else if (offer_type == 1 && player.wants_to_test_free_agency(team_id)) {
        view.message = "The player has indicated that he will test free agency and will not listen to any offers.";
    } else if (player.injury_is_injured != 0 && player.injury_career_ending != 0) {
        // Unlike the three checks above, the ones from here on apply to both kinds of offer.
        view.message = "The player will never play again because of an injury.";
    } else if (player.club().contract_offers.has_pending_contract_offer(team_id, offer_type)) {
        view.offer = player.club().contract_offers.find_pending_contract_offer(team_id, offer_type);
        view.message = "You have recently submitted an offer. Please wait for the response before you make a new offer.";
    } else if (!online_league && player.club().contract_offers.favours_offer_from(team_id, offers)) {
        // Skipped in online leagues, where a favoured offer does not stop the team from opening
        // another form.
        view.offer = get_contract_offer(offers, player.club().contract_offers.best_contract_offer_id);
        view.message = "The player already favors your last offer, you can not make a different offer now.";
    } else if (player.refuses_to_negotiate(team_id)) {
        view.message = "The player refuses to negotiate with you.";
    }
    if (view.message != nullptr) return view;
    CONTRACT_OFFER* open = player.club().contract_offers.get_open_contract_offer(
        team_id, offer_type, player.id, offers, record_offer_services());
    // Without an open offer the view goes back with neither offer nor message, so the caller must
    // allow for both being null.
    if (open == nullptr) return view;
    // A fresh form starts from the last offer the team made.
    const TEAM* team = lookups().team(team_id);
    const LEAGUE* league = team != nullptr ? league_of(*team) : nullptr;
    const CONTRACT_OFFER* answered =
        player.club().contract_offers.find_answered_contract_offer(team_id, offer_type);
    // One year at the league minimum is taken as the mark of an untouched form, and then the terms
    // of the last answered offer replace it. A form with more years or another first salary is
    // kept as it is. Without a league the minimum is unknown and nothing is copied.
    if (answered != nullptr && league != nullptr && open->years == 1 &&
        open->salary[0] == league->rules_minimum_salary)
        copy_terms(*open, *answered);
    view.offer = open;
    return view;
}

void fill_contract_offer_defaults(CONTRACT_OFFER& offer, int32_t minimum_salary) {
    // A minor league offer has no salaries to fill in.
    if (offer.is_major == 0) return;
    if (offer.years == 0) offer.years = 1;
    for (int32_t y = 0; y < offer.years && y < MAX_YEARS; ++y) {
        // Working forward lets a filled year feed the next one. With a minimum of 700,000, four
        // years of 0, 0, 900,000 and 0 become 700,000, 700,000, 900,000 and 900,000.
        if (offer.salary[y] == 0) offer.salary[y] = y == 0 ? minimum_salary : offer.salary[y - 1];
    }
}

// An event code holds the button kind in its hundreds and the contract year, from 1, in the rest.
// Kinds 3 to 5 raise a salary and kinds 6 to 8 lower it by the same three amounts. Code 704 is
// kind 7 and year 4, and (7 - 3) % 3 = 1 picks 100,000.
int32_t contract_salary_step(int32_t code) {
    const int32_t kind = code / 100;
    const int32_t year = code % 100;
    // A step of 0 marks a code that is not a salary button.
    if (year < 1 || year > MAX_YEARS || kind < 3 || kind > 8) return 0;
    static const int32_t SHOWN[] = {10000, 100000, 1000000};
    // The amounts are in the currency shown to the user, while salaries are stored unconverted.
    // With a factor of 2, a shown step of 10,000 changes the stored salary by 5,000.
    return round_to_int(SHOWN[(kind - 3) % 3] / currency_factor());
}

bool contract_minus_enabled(int32_t salary, int32_t code) {
    const int32_t step = contract_salary_step(code);
    // Requiring a full step keeps the salary from going below 0: 100,000 may lose 100,000 but
    // 90,000 may not. The first test turns away codes that have no step.
    return step > 0 && salary >= step;
}

// Applies one page event to the form and reports what the page has to do: refresh asks for a
// redraw, summary for new summary text, and money returns the amount stored. A known code with an
// unusable value still counts as handled but changes nothing.
CONTRACT_EDIT apply_contract_edit(CONTRACT_OFFER& offer, int32_t code, int32_t value, const char* text,
                                  int32_t team_id, uint8_t offer_type) {
    CONTRACT_EDIT edit;
    // Assumed from the start, so the early returns for values out of range report a handled event;
    // just the last branch takes it back.
    edit.handled = true;
    const int32_t year = code % 100;
    const int32_t kind = code / 100;
    if (code == CONTRACT_EVENT_YEARS) {
        if (value < 1 || value > MAX_YEARS) return edit;
        // The year count alone changes. Salaries of dropped years stay in the array and show again
        // if the contract is lengthened.
        offer.years = static_cast<uint8_t>(value);
        edit.refresh = true;
    } else if (code == CONTRACT_EVENT_TYPE) {
        if (value == 1) {
            offer.is_major = 1;
            // The first season that clearing the terms took away comes back as a new offer sets it.
            if (offer.season_year == 0) {
                // The first season is worked out on a scratch offer, so prepare cannot touch the
                // terms of the form being edited.
                CONTRACT_OFFER fresh;
                fresh.season_year = 0;
                fresh.prepare(team_id, offer_type, offer.player_id, false, record_offer_services());
                offer.season_year = fresh.season_year;
            }
        } else {
            // Clearing sets the major league flag, so the flag has to be turned off after this
            // call and not before it.
            clear_terms(offer);
            offer.is_major = 0;
        }
        edit.refresh = true;
    } else if (code == CONTRACT_EVENT_NO_TRADE) {
        offer.no_trade = value == 1 ? 1 : 0;
        edit.summary = true;
    } else if (code == CONTRACT_EVENT_OPTION) {
        if (value < 0 || value > 3) return edit;
        // Value 1 is a team option, 2 a player option, and 3 sets both flags, which the summary
        // calls a mutual option.
        offer.last_year_team_option = (value == 1 || value == 3) ? 1 : 0;
        offer.last_year_player_option = (value == 2 || value == 3) ? 1 : 0;
        edit.summary = true;
    } else if (kind == 2 && year >= 1 && year <= MAX_YEARS) {
        int32_t amount = 0;
        // A negative amount is stored as 0 and the page drawn again to show it.
        edit.refresh = typed_money_or_zero(text, amount);
        // Years count from 1 in the code and from 0 in the array, so code 203 stores the third
        // season's salary.
        offer.salary[year - 1] = amount;
        edit.money = amount;
        edit.summary = true;
    } else if (kind >= 3 && kind <= 5 && year >= 1 && year <= MAX_YEARS) {
        // Added in 64 bits and then limited, because a salary near the 32-bit maximum would
        // otherwise overflow.
        const int64_t raised = static_cast<int64_t>(offer.salary[year - 1]) + contract_salary_step(code);
        offer.salary[year - 1] = static_cast<int32_t>(std::min<int64_t>(raised, INT32_MAX));
        edit.refresh = true;
    } else if (kind >= 6 && kind <= 8 && year >= 1 && year <= MAX_YEARS) {
        // Checked again here, so a minus event for a salary smaller than the step leaves it alone:
        // 50,000 stays 50,000 when the step is 100,000.
        if (contract_minus_enabled(offer.salary[year - 1], code))
            offer.salary[year - 1] -= contract_salary_step(code);
        edit.refresh = true;
    } else if (code == CONTRACT_EVENT_MINIMUM_PA || code == CONTRACT_EVENT_MINIMUM_IP) {
        // The leading whole number of the text (none: 0), kept within the field's 16 bits.
        const int32_t count = std::clamp<int32_t>(text_to_int32(text), INT16_MIN, INT16_MAX);
        (code == CONTRACT_EVENT_MINIMUM_PA ? offer.minimum_pa : offer.minimum_ip) = static_cast<int16_t>(count);
        edit.summary = true;
    } else if (code == CONTRACT_EVENT_MINIMUM_PA_BONUS || code == CONTRACT_EVENT_MINIMUM_IP_BONUS ||
               code == CONTRACT_EVENT_PITCHER_AWARD_BONUS || code == CONTRACT_EVENT_HITTER_AWARD_BONUS) {
        int32_t amount = 0;
        edit.refresh = typed_money_or_zero(text, amount);
        // The enclosing condition admits four codes, so the default can only be the hitter award.
        switch (code) {
        case CONTRACT_EVENT_MINIMUM_PA_BONUS: offer.minimum_pa_bonus = amount; break;
        case CONTRACT_EVENT_MINIMUM_IP_BONUS: offer.minimum_ip_bonus = amount; break;
        case CONTRACT_EVENT_PITCHER_AWARD_BONUS: offer.top_pitcher_award_bonus = amount; break;
        default: offer.mvp_bonus = amount; break;
        }
        edit.money = amount;
        edit.summary = true;
    } else {
        edit.handled = false;
    }
    return edit;
}

// Overwrites the form with terms the player himself named. A counter-offer comes first, then a
// minor league contract if he would accept one, and otherwise his demand for an extension or a
// free agent contract. The terms are built in a separate offer and copied over at the end, so the
// form keeps its own team and player.
void meet_contract_demand(CONTRACT_OFFER& open, PLAYER& player, int32_t team_id, uint8_t offer_type,
                          const CONTRACT_OFFER* counter) {
    CONTRACT_OFFER demand;
    if (counter != nullptr) {
        demand.assign(*counter);
        demand.prepare(team_id, offer_type, player.id, false, record_offer_services());
    } else if (player.accepts_minor_league_contract(team_id, false)) {
        demand.prepare(team_id, offer_type, player.id, false, record_offer_services());
        // Set after prepare, so that the flag holds whatever prepare has put there.
        demand.is_major = 0;
    } else if (offer_type == 1) {
        player.make_extension_demand_offer(demand, team_id);
    } else {
        player.make_free_agent_demand_offer(demand, team_id);
    }
    copy_terms(open, demand);
    // Set explicitly, so the form has the requested type whichever branch supplied the terms.
    open.offer_type = offer_type;
}

// Writes the text in the order it is read: the player's wishes, structural faults, the offer
// itself, the budget, and lastly rival offers and free agent compensation. A badly structured
// offer ends the text early. Submitting is enabled at a single point, once the structure and the
// owner's approval have both been settled.
NEGOTIATION_SUMMARY build_negotiation_summary(PLAYER& player, const CONTRACT_OFFER* open, uint8_t offer_type,
                                              TEAM& team, bool commissioner, const PTRARRAY& offers) {
    NEGOTIATION_SUMMARY summary;
    if (open == nullptr) return summary;
    const int32_t team_id = team.team_id;
    // May be null, so each later use of a league rule or award name checks it first.
    const LEAGUE* league = league_of(team);
    const std::string name = player.get_full_name(false).c_str();
    std::string& t = summary.text;

    // What the player asks for.
    const CONTRACT_OFFER* answered = nullptr;
    CONTRACT_OFFER demand;
    // Such a player gets one sentence: no demand is worked out and no counter-offer is put into
    // the summary.
    if (player.accepts_minor_league_contract(team_id, false)) {
        t = "The player would accept a minor league contract.\n\n";
    } else {
        // The player's own demand is worked out first. If he has answered an offer,
        // make_counter_offer then works on this same object, so the order matters.
        if (offer_type == 1) player.make_extension_demand_offer(demand, team_id);
        else player.make_free_agent_demand_offer(demand, team_id);
        answered = player.club().contract_offers.find_answered_contract_offer(team_id, offer_type);
        const int32_t favoured_id = player.club().contract_offers.best_contract_offer_id;
        const CONTRACT_OFFER* favoured =
            offer_type == 0 && favoured_id > 0 ? get_contract_offer(offers, favoured_id) : nullptr;
        // Can be true for free agent contracts only, as favoured stays null for extensions.
        const bool other_favoured = favoured != nullptr && favoured->contract_team_id != team_id;
        std::string lead;
        const char* one_year_end = ".";
        // An answered offer normally leads to a counter-offer with a recap of what the team
        // offered. When the player prefers another team, the next branch words the counter-offer
        // around that rival instead.
        if (answered != nullptr && !(other_favoured && offer_type == 0)) {
            if (answered->is_major == 0) {
                t += "The last contract you offered was a minor league contract. ";
            } else {
                t += "Your last offer was for " + std::to_string(answered->years) + " year" +
                     (answered->years >= 2 ? "s" : "") + " and a total value of " + money(total_salary(*answered)) +
                     per_season(*answered, ". ");
            }
            player.make_counter_offer(demand, *answered, offer_type == 1);
            // The caller gets its own copy, since demand ends with this function. It can be handed
            // to meet_contract_demand as the counter.
            summary.counter_offer = demand;
            summary.has_counter_offer = true;
            // A gap of -2 or lower, or answer code 11, gives the displeased wording; a gap of -1
            // with another code gives the neutral one.
            lead = answered->answer_gap <= -2 || answered->answer_code == 11
                       ? "%n was not very happy with that offer, here is his counter-offer: A "
                       : "%n proposes the following counter-offer: A ";
        } else if (other_favoured && answered != nullptr) {
            player.make_counter_offer(demand, *answered, false);
            summary.counter_offer = demand;
            summary.has_counter_offer = true;
            // The team name goes in now, while %n stays in the text until the shared sentence
            // below replaces it.
            lead = replace_all(
                "%n has a good offer from the %t, but he has indicated that he would prefer the following offer "
                "from you: A ",
                "%t", team_name(favoured->contract_team_id));
        } else if (offer_type == 1) {
            lead = "%n is looking for a ";
            one_year_end = ". ";
        } else {
            lead = "%n feels that his market value would at least warrant a ";
        }
        // Joins the chosen lead to the terms, as in "... is looking for a 3-year contract
        // extension worth a total of ...". A three-year total of 30,000,000 adds an average of
        // 10,000,000 per season, while a one-year demand just ends the sentence.
        t += replace_all(lead, "%n", name) + std::to_string(demand.years) + "-year" +
             (offer_type == 1 && answered == nullptr ? " contract extension worth a total of "
                                                     : " contract worth a total of ") +
             money(total_salary(demand)) + per_season(demand, one_year_end);
        std::string wanted;
        if (demand.minimum_pa > 0)
            wanted += "Bonus for minimum " + std::to_string(demand.minimum_pa) + " plate appearances of " +
                      money(demand.minimum_pa_bonus) + "; ";
        if (demand.minimum_ip > 0)
            wanted += "Bonus for minimum " + std::to_string(demand.minimum_ip) + " innings pitched of " +
                      money(demand.minimum_ip_bonus) + "; ";
        if (demand.mvp_bonus > 0 && league != nullptr)
            wanted += std::string("Bonus for winning the ") + league->hitter_award_name.c_str() + " of " +
                      money(demand.mvp_bonus) + "; ";
        if (demand.top_pitcher_award_bonus > 0 && league != nullptr)
            wanted += std::string("Bonus for winning the ") + league->pitcher_award_name.c_str() + " of " +
                      money(demand.top_pitcher_award_bonus) + "; ";
        if (demand.no_trade != 0) wanted += "No-trade clause; ";
        // Both flags are tested together first; otherwise a mutual option would be reported as a
        // player option.
        if (demand.last_year_team_option != 0 && demand.last_year_player_option != 0)
            wanted += "Last year being a mutual option; ";
        else if (demand.last_year_player_option != 0)
            wanted += "Last year being a player option; ";
        else if (demand.last_year_team_option != 0)
            wanted += "Last year being a team option; ";
        if (!wanted.empty()) t += " He has indicated a strong desire for the following incentive(s): " + wanted;
        if (answered != nullptr) {
            const int32_t patience = player.get_patience(team_id);
            // One blank before the sentence, unless the text already ends with one.
            const char* blank = !t.empty() && t.back() == ' ' ? "" : " ";
            // The two warnings belong to the last rounds before the limit. With a patience of 5,
            // round 3 says it is running low and round 4 that it is gone; other rounds add
            // nothing.
            if (answered->negotiation_round == patience - 2)
                t += std::string(blank) + "He has indicated that his patience is running low!";
            if (answered->negotiation_round == patience - 1)
                t += std::string(blank) + "He has indicated that his patience is gone, this could be your last offer!";
        }
        t += "\n\n";
    }

    // The structure of a major league offer not yet submitted.
    if (open->is_major != 0 && open->is_submitted == 0 && league != nullptr && open->years > 0) {
        // Starting from the opposite extremes means the first salary replaces both. If no season
        // remains to be looked at, neither test below can fire.
        int32_t highest = INT32_MIN;
        int32_t lowest = INT32_MAX;
        for (int32_t y = open->current_year; y < open->years && y < MAX_YEARS; ++y) {
            highest = std::max(highest, open->salary[y]);
            lowest = std::min(lowest, open->salary[y]);
        }
        // Returning here leaves submitting disabled and drops the rest of the text.
        if (lowest < league->rules_minimum_salary) {
            t += "Your proposed deal is not properly structured! One year has a salary below the minimum.\n";
            summary.badly_structured = true;
            return summary;
        }
        // Both parts must hold: the top salary exceeds the league's rules_player_salary[2] and is
        // more than twice the lowest. With that figure at 5 million and a lowest year of 3
        // million, 7 million is refused and 6 million passes. The doubling is done in 64 bits to
        // avoid overflow.
        if (highest > league->rules_player_salary[2] && static_cast<int64_t>(highest) > 2 * static_cast<int64_t>(lowest)) {
            t += "Your proposed deal is not properly structured! The owner would not accept this. Make sure you "
                 "distribute the total salary more evenly over the duration of the contract.\n";
            summary.badly_structured = true;
            return summary;
        }
    }

    // The offer on the page.
    t += std::string(open->is_submitted != 0 ? "You have offered " : "You are offering ") +
         std::to_string(player.age) + "-year old " +
         get_position_name_string(player.get_position_or_role(), false, false).c_str() + " " +
         player.get_link_tag(true).c_str();
    if (open->is_major == 0) {
        t += std::string(" a minor league contract") + (offer_type == 1 ? " extension." : ".");
    } else {
        const bool option = open->last_year_team_option != 0 || open->last_year_player_option != 0;
        // An option makes the last year uncertain, so four years with an option count as three
        // guaranteed. A one-year contract keeps its single year.
        const int32_t guaranteed_years = option && open->years >= 2 ? open->years - 1 : open->years;
        t += std::string(" the following major league contract") + (offer_type == 1 ? " extension:" : ":") +
             " The contract is for " + std::to_string(guaranteed_years) + " guaranteed year" +
             (guaranteed_years >= 2 ? "s" : "");
        if (!option) {
            t += ". ";
        } else {
            // The option falls on the final season: a three-year contract starting in 2025 has it
            // in 2027.
            t += ". The " + std::to_string(open->season_year + open->years - 1) + " season is a" +
                 (open->last_year_team_option != 0 && open->last_year_player_option != 0 ? " mutual option year. "
                  : open->last_year_team_option != 0                                      ? " team option year. "
                                                                                          : " player option year. ");
        }
        int64_t guaranteed = 0;
        for (int32_t y = 0; y < guaranteed_years && y < MAX_YEARS; ++y) guaranteed += open->salary[y];
        // Casting the first bonus makes the whole sum 64-bit.
        const int64_t bonuses = static_cast<int64_t>(open->minimum_pa_bonus) + open->minimum_ip_bonus +
                                open->mvp_bonus + open->top_pitcher_award_bonus;
        // The best case counts each year, option included, and pays all bonuses every season.
        // Three years at 5,000,000 with a team option and 200,000 in bonuses guarantee 10,000,000
        // and can reach 15,600,000.
        const int64_t maximum = total_salary(*open) + open->years * bonuses;
        const bool several = open->years >= 2;
        // With no option year or bonus to add, the two totals are equal and one figure is enough.
        // Otherwise the guaranteed average is taken over the guaranteed years and the best case
        // over all years, 5,000,000 and 5,200,000 in the example above.
        if (guaranteed == maximum) {
            t += "The total value of the contract is " + money(guaranteed) +
                 (several ? ", which equals a value of " +
                                money(round_to_int(static_cast<double>(guaranteed) / open->years)) + " per season. "
                          : ". ");
        } else {
            t += "The total guaranteed value of the contract is " + money(guaranteed) +
                 (several ? ", which equals a value of " + money(guaranteed / std::max(guaranteed_years, 1)) +
                                " per season. "
                          : ". ") +
                 "Through incentives and options, however, the deal could be worth a total of " + money(maximum) +
                 (several ? ", which equals a value of " +
                                money(round_to_int(static_cast<double>(maximum) / open->years)) + " per season. "
                          : ". ");
        }
        if (open->no_trade != 0)
            t += "\nA no-trade clause is included in the contract. The player may block any trades that involve him.";
    }
    t += "\n";

    // Money and the owner.
    if (open->is_submitted == 0) {
        // Extensions are measured against next season's money and other contracts against this
        // season's. Zero or a negative amount is shown as "no money".
        const int32_t available = team.get_money_available(offer_type == 1, &player);
        t += "\nYou have " + (available >= 1 ? money(available) : std::string("no money")) +
             (offer_type == 1 ? " left for player contract extensions for the next season. "
                              : " left for player contracts this season. ");
        // A commissioner does not need the owner's approval. For everyone else the team's budget
        // check decides.
        if (commissioner || team.can_afford_contract_offer(*open)) {
            t += "The owner has given approval for this deal, so you may submit the offer to the player.\n";
            summary.submit_enabled = true;
        } else {
            t += "Your owner does NOT approve this deal!";
            // The reason is added only when future payroll is the problem; otherwise the refusal
            // stands without one.
            if (!team.can_afford_future_salaries(*open))
                t += " The reason is that your projected payroll in a future season is higher than the current "
                     "budget.";
            t += "\n";
        }
    } else if (open->is_answered == 0) {
        // Shown for an offer that is submitted but not yet answered; an answered one adds nothing
        // here.
        t += "\nYou are waiting for a response from the player.";
    }
    if (offer_type == 0) {
        // Looked up again because the earlier result is local to the branch that is skipped for
        // players who accept a minor league contract.
        const int32_t favoured_id = player.club().contract_offers.best_contract_offer_id;
        const CONTRACT_OFFER* favoured = favoured_id > 0 ? get_contract_offer(offers, favoured_id) : nullptr;
        if (favoured != nullptr) {
            t += favoured->contract_team_id == team_id
                     ? "\nThe player favors your recent offer!"
                     : "\nThe player favors the offer of the " + team_name(favoured->contract_team_id) + ".";
        }
    }
    // The signing costs a pick by the rules of the signing team's own league.
    if (player.free_agent != 0 && player.free_agent_type > 0 && league != nullptr &&
        league->rules_fa_compensation != 0) {
        // Type 3 is shown as A and any other type above 0 as B.
        t += std::string("\nThe player is a type-") + (player.free_agent_type == 3 ? "A" : "B") +
             " free agent. Signing him may result in a loss of a draft pick.";
    }
    return summary;
}
