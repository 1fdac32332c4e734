// The "Trade Summary" of the trade screen: the offer judged by the computer's trade evaluation as one text
// (validity, both managers' reactions, the budgets, what changes hands, both teams' weak spots) and the
// actions its grades allow.
#pragma once

#include <cstdint>
#include <string>

class TRADE;

struct TRADE_SUMMARY {
    std::string text;           // tagged text for the page's hyper text
    int32_t other_grade = -99;  // the partner's grade, when the trade was judged
    int32_t own_grade = -99;
    bool complete_enabled = false;  // "Complete Trade"
    bool submit_enabled = false;    // "Submit Offer"
    bool force_enabled = false;     // "Force Trade" (the commissioner)
    bool cash_enabled = true;       // both cash fields
    bool make_work_shown = false;   // "Make this work now!"
    bool make_work_enabled = true;
};

// Judges the trade (none: no partner chosen yet) for the current human manager; commissioner enables
// "Force Trade" whatever the offer holds. finder_open leaves "Make this work now!" out.
TRADE_SUMMARY build_trade_summary(const TRADE* trade, bool commissioner, bool finder_open);

// The buttons a valid trade's partner grade allows (deadline_week as below): its complete, submit and
// cash-field states in the summary.
void set_trade_actions_for_grade(TRADE_SUMMARY& summary, int32_t other_grade, bool deadline_week);

// The sentence of the partner's general manager and of the own manager for a grade; the own sentence is
// empty for -8 and -9. deadline_week: the partner's league is in its trade deadline week or winter meetings.
const char* partner_reaction_text(int32_t grade, bool deadline_week);
const char* own_manager_text(int32_t grade);

// Replaces the last comma of the text that does not directly follow a digit by " and" (thousands
// commas of money amounts stay).
void replace_last_comma_by_and(std::string& text);

// The position abbreviation the trade screen shows: a pitcher's role, else his position ("-" for none).
const char* trade_position_abbreviation(int32_t position, int32_t role);
