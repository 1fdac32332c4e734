// The negotiation behind the player contract page: whether the manager's team may make an offer of a type
// now (or the sentence why not), the offer the page works with and the defaults its form writes into it,
// the edits of the form's widgets (typed amounts are read by one checked reader: a refused text leaves the
// offer as it was), "Meet Demand" and the text of the negotiation summary. The page only draws them.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/typed_amounts.h"
#include "model/contracts/contract_offer.h"

class PLAYER;
class PTRARRAY;
class TEAM;

// The event codes of the page's widgets.
enum CONTRACT_PAGE_EVENT : int32_t {
    CONTRACT_EVENT_MEET_DEMAND = 99,
    CONTRACT_EVENT_SUBMIT = 100,
    CONTRACT_EVENT_YEARS = 102,
    CONTRACT_EVENT_TYPE = 104,
    CONTRACT_EVENT_NO_TRADE = 105,
    CONTRACT_EVENT_OPTION = 106,
    CONTRACT_EVENT_SALARY = 200,        // + year (1..10)
    CONTRACT_EVENT_PLUS_10K = 300,      // + year; 400, 500 the larger steps
    CONTRACT_EVENT_MINUS_10K = 600,     // + year; 700, 800 the larger steps
    CONTRACT_EVENT_MINIMUM_PA = 900,
    CONTRACT_EVENT_MINIMUM_PA_BONUS = 901,
    CONTRACT_EVENT_MINIMUM_IP = 902,
    CONTRACT_EVENT_MINIMUM_IP_BONUS = 903,
    CONTRACT_EVENT_PITCHER_AWARD_BONUS = 904,
    CONTRACT_EVENT_HITTER_AWARD_BONUS = 905,
};

// What the offer tab shows: the sentence instead of the form (null: the form), and the offer it shows
// (the pending or favoured offer beside a sentence, the open offer of the form; null: none).
struct CONTRACT_OFFER_VIEW {
    const char* message = nullptr;
    CONTRACT_OFFER* offer = nullptr;
};
// offers: the world's collection of offers (a new open offer is added there).
CONTRACT_OFFER_VIEW choose_contract_offer(PLAYER& player, int32_t team_id, uint8_t offer_type, bool online_league,
                                          PTRARRAY& offers);

// The form's defaults written into a major league offer: at least one year, and every year's salary (the
// previous year's, or the minimum for the first).
void fill_contract_offer_defaults(CONTRACT_OFFER& offer, int32_t minimum_salary);


// The stored-unit step of a step button's code (300-310 .. 800-810): $10k, $100k or $1m in the shown
// currency; 0 for another code.
int32_t contract_salary_step(int32_t code);
// A minus button is enabled while the salary holds its whole step.
bool contract_minus_enabled(int32_t salary, int32_t code);

// The result of an edit: what the page redraws.
struct CONTRACT_EDIT {
    bool handled = false;
    bool refresh = false;  // the whole page
    bool summary = false;  // only the summary
    int32_t money = -1;    // a typed amount of money it stored (-1: none), which the field then shows
};
// Applies the widget's code to the open offer: value is a list box's selected value, text a field's text.
// team_id and offer_type restore the first season when a minor league offer becomes major again.
CONTRACT_EDIT apply_contract_edit(CONTRACT_OFFER& offer, int32_t code, int32_t value, const char* text,
                                  int32_t team_id, uint8_t offer_type);

// "Meet Demand": the counter-offer when there is one, a minor league offer when the player would take one,
// else his demand, copied into the open offer's contract terms.
void meet_contract_demand(CONTRACT_OFFER& open, PLAYER& player, int32_t team_id, uint8_t offer_type,
                          const CONTRACT_OFFER* counter);

// The summary: its text, whether "Submit Offer" is enabled, and the counter-offer it found.
struct NEGOTIATION_SUMMARY {
    std::string text;
    bool submit_enabled = false;
    // The offer is not properly structured: the text ends after the demand and its note, unscrolled.
    bool badly_structured = false;
    bool has_counter_offer = false;
    CONTRACT_OFFER counter_offer;
};
NEGOTIATION_SUMMARY build_negotiation_summary(PLAYER& player, const CONTRACT_OFFER* open, uint8_t offer_type,
                                              TEAM& team, bool commissioner, const PTRARRAY& offers);
