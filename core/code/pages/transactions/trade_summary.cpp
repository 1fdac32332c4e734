// The trade summary: validity, reactions, budgets, the description and the association's report.
#include "pages/transactions/trade_summary.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "database/database.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"

namespace {

// Goes through the global database pointer unchecked, so it must not be reached while that is
// null; build_trade_summary returns early in that case. The text is copied into a std::string for
// the caller to keep.
std::string summary_money(int32_t amount) { return gs_game_database->get_money_string(amount).c_str(); }

// Replaces the first occurrence of the key.
void put(std::string& text, const char* key, const std::string& value) {
    // A key that is missing leaves the text as it is, so callers may offer every key to a pattern
    // that uses only some of them.
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, std::string(key).size(), value);
}

// Fills the amounts into a pattern: %d is the size of the change without a sign, %ob the room
// before and %nb the room after. With before 10 and after 4, %d stands for 6, so the wording of
// the pattern must say whether the room drops or improves.
std::string budget_sentence(const char* pattern, int32_t before, int32_t after) {
    std::string text = pattern;
    put(text, "%d", summary_money(before > after ? before - after : after - before));
    put(text, "%ob", summary_money(before));
    put(text, "%nb", summary_money(after));
    return text;
}

// Both patterns begin with a space because the result is appended directly to a finished sentence.
// Equal values take the "improve" wording, with a change of zero.
std::string their_budget_sentence(int32_t before, int32_t after) {
    return budget_sentence(before > after
                               ? " Their projected budget room would drop by %d to a total of %nb."
                               : " Their projected budget room would improve by %d to a total of %nb.",
                           before, after);
}

// The first untouchable player of the side, as a link tag; empty when none.
std::string untouchable_tag(const TRADE& trade, int32_t side) {
    // Slots are searched in order and an id of zero or less is an empty slot, so with several
    // untouchable players on a side the one in the lowest slot is named.
    for (int32_t id : trade.player_ids[side]) {
        if (id <= 0) continue;
        if (const PLAYER* p = lookups().player(id); p != nullptr && p->trade_status == 1)
            return p->get_link_tag(false).c_str();
    }
    return "";
}

// Either the winter meetings or a close trade deadline counts. A null league gives false, so the
// result of league_of can be passed in unchecked.
bool trade_deadline_time(const LEAGUE* league) {
    return league != nullptr && (league->winter_meetings != 0 || league->is_trade_deadline_near());
}

// Null when the team is null, so lookups can be chained from a team that was not found; callers
// test only the league.
const LEAGUE* league_of(const TEAM* team) {
    return team != nullptr ? lookups().league(team->league_id) : nullptr;
}

// Builds one comma-separated list in a fixed order: players, draft picks, then cash. The ", "
// between items is also what build_trade_summary searches for to learn that a side has more than
// one item.
std::string side_items(const TRADE& trade, int32_t side) {
    std::string items;
    int32_t count = 0;
    // Every item has to go in through this lambda: the count decides whether a separator is needed
    // and, at the end, whether the side gives "nothing".
    const auto add = [&](const std::string& item) {
        if (count++ > 0) items += ", ";
        items += item;
    };
    for (int32_t id : trade.player_ids[side]) {
        if (id <= 0) continue;
        const PLAYER* p = lookups().player(id);
        // An id that no longer resolves to a player is left out and not counted, so a side holding
        // only such ids still reads "nothing".
        if (p == nullptr) continue;
        std::string item = std::to_string(p->age) + "-year old ";
        const TEAM* team = lookups().team(p->team_id);
        // Only levels 2 to 6 get the "minor league" wording; a player without a team or on level 1
        // is described by age and position alone.
        if (team != nullptr && team->level >= 2 && team->level <= 6) item += " minor league ";
        // A pitcher by his role: "starting pitcher", "reliever", "closer".
        item += get_position_name_string(p->position == 1 ? p->role : p->position, false, false).c_str();
        item += " ";
        item += p->get_link_tag(false).c_str();
        add(item);
    }
    // The slot holds the round number itself, and zero or less means that the slot is unused.
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round > 0) add(std::string("a ") + get_ordinal_string(round).c_str() + " round draft pick");
    if (trade.cash[side] > 0) add(summary_money(trade.cash[side]) + " in cash");
    if (count == 0) items = "nothing";
    return items;
}

// Appends the team's link and its weak positions, one per line, in the order of the position
// numbers. The sentence is completed here, so the caller only has to supply the opening words up
// to "the ".
void append_needs(std::string& text, TEAM& team) {
    static const char* const need_texts[] = {"a gaping hole", "a weakness", "a slight weakness"};
    // Indexed by position number. The empty entries keep the indices aligned: 0 and 1 lie below
    // the loop's start, and 10 is skipped by it.
    static const char* const position_texts[14] = {"",
                                                   "",
                                                   " at catcher",
                                                   " at first base",
                                                   " at second base",
                                                   " at third base",
                                                   " at shortstop",
                                                   " in left field",
                                                   " in center field",
                                                   " in right field",
                                                   "",
                                                   " in their rotation",
                                                   " in their bullpen",
                                                   " with their closer"};
    POSITION_NEEDS needs;
    team.get_position_needs(needs);
    text += get_link_tag(team, true, false).c_str();
    text += " have ";
    int32_t listed = 0;
    for (int32_t position = 2; position <= 13; ++position) {
        if (position == 10) continue;
        const int32_t need = needs.grades[position];
        // Only grades -3 to -1 are weaknesses. The check also guards the table access below, where
        // grade + 3 is the index: -3 gives 0, "a gaping hole", and -1 gives 2, "a slight
        // weakness".
        if (need >= 0 || need < -3) continue;
        text += listed++ == 0 ? "\n" : ",\n";
        text += need_texts[need + 3];
        text += position_texts[position];
    }
    if (listed == 0) {
        text += "no real weaknesses.";
        return;
    }
    text += ".";
    if (listed >= 2) {
        // The position and need texts hold no commas, so the last comma in the text is the
        // separator before the final entry. With three entries the first separator stays and the
        // second becomes " and", followed by its line break.
        const size_t at = text.rfind(',');
        if (at != std::string::npos) text.replace(at, 1, " and");
    }
}

}  // namespace

const char* trade_position_abbreviation(int32_t position, int32_t role) {
    return get_position_string(position == 1 ? role : position, false, false).c_str();
}

// Works from the end of the text and changes one comma at most. A comma right after a digit is
// taken for a thousands separator and passed over: in "a pick, 1,500,000 in cash" the two commas
// in the number are skipped and the one after "pick" becomes " and".
void replace_last_comma_by_and(std::string& text) {
    // The decrement sits in the condition so that the unsigned index stops cleanly at zero; an
    // empty text never enters the loop.
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] != ',') continue;
        if (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0) continue;
        text.replace(i, 1, " and");
        return;
    }
}

// Turns the partner's grade into button states. Only the flags named here are written and the rest
// keep their earlier values; below -2 nothing changes. The results for 0 and -1 must stay in step
// with partner_reaction_text, which words these two grades differently in the deadline week.
void set_trade_actions_for_grade(TRADE_SUMMARY& s, int32_t other, bool deadline_week) {
    if (other >= 1) {
        s.complete_enabled = true;
        s.cash_enabled = false;
        s.make_work_enabled = false;
    } else if (other >= -2) {
        s.submit_enabled = true;
    }
    // Close to the deadline there is no time for a submitted offer to be pondered. Grade 0 swaps
    // submitting for completing at once, while -1 loses submitting and gains nothing.
    if (deadline_week && (other == 0 || other == -1)) {
        s.submit_enabled = false;
        if (other == 0) {
            s.complete_enabled = true;
            s.cash_enabled = false;
        }
    }
}

// Covers grades 5 to -9; others give an empty text. Grade -7 contains %n, which the caller must
// replace with the untouchable player. In the deadline week 0 and -1 no longer ask for an official
// offer, since submitting is then disabled.
const char* partner_reaction_text(int32_t grade, bool deadline_week) {
    switch (grade) {
        case 5:
            return "That is a great offer. I'm accepting immediately!";
        case 4:
            return "That is a good offer. Let's do this trade right now, ok?";
        case 3:
            return "That is a fair offer, so let's get this trade done now.";
        case 2:
            return "OK, that doesn't sound too bad. I agree to execute this trade now.";
        case 1:
            return "That is a rather fair offer, barely. We can complete this deal now.";
        case 0:
            return deadline_week ? "This is barely fair, so let's trade now before I reconsider."
                                 : "OK, I have to think about this. Please submit this offer officially, "
                                   "I'll answer shortly.";
        case -1:
            return deadline_week ? "I cannot agree to this trade, but it's close to being alright."
                                 : "OK, I have to think about this. Please submit this offer officially, "
                                   "I'll answer shortly.";
        case -2:
            return "That's not a fair deal, you have to offer us some more.";
        case -3:
            return "That's not a good deal for us. If that's the best you have to offer, I guess we don't "
                   "have anything to "
                   "talk about.";
        case -4:
            return "That's a very bad deal for us. I won't even bother discussing this";
        case -5:
            return "You are kidding, right? I'd never accept this deal!";
        case -6:
            return "I am sorry, but I will not accept trades that include vastly overpaid veterans!";
        case -7:
            return "I am sorry, but unless you put an awesome offer on the table I will not trade %n!";
        case -8:
            return "I am sorry, but I will not accept trades that include players who will be free agents "
                   "soon!";
        case -9:
            return "I am sorry, a player you offer does not match our league rules!";
        default:
            return "";
    }
}

// The same scale seen from the user's side, where a high grade means that the user gains. It ends
// at -7, so lower grades yield an empty text, and %n again has to be filled by the caller.
const char* own_manager_text(int32_t grade) {
    switch (grade) {
        case 5:
            return "This would go down as one of the most lopsided trades in history!";
        case 4:
            return "I do not think the other GM accepts this, it's a rip-off!";
        case 3:
            return "If we can pull this off, the next dinner is on me. Great deal!";
        case 2:
            return "There is a lot to like about this trade!";
        case 1:
            return "That seems like a good deal to me. Hopefully the other side agrees.";
        case 0:
            return "While not improving us by a lot, this would not really hurt us either. A fair deal.";
        case -1:
            return "This is not too bad, but still would not convince me personally. I suggest asking for an "
                   "additional "
                   "prospect.";
        case -2:
            return "Sorry boss, but this deal does not make too much sense to me. I'd ask for slightly more, "
                   "maybe a "
                   "prospect.";
        case -3:
            return "This is not really close to being fair, we should ask for more.";
        case -4:
            return "This is not fair at all, we're not getting much in return!";
        case -5:
            return "This is the mother of bad deals, Sir. Please do not hurt our team.";
        case -6:
            return "I would not do this deal, the other side offers an overpaid veteran.";
        case -7:
            return "I would not trade %n for this offer because we have set him to being untouchable.";
        default:
            return "";
    }
}

// Side 0 is the user's team and side 1 the partner. The text is built in stages: a problem or the
// two reactions first, then the report on both teams, which follows even when the offer is empty
// or illegal. Only a null trade or database returns before it.
TRADE_SUMMARY build_trade_summary(const TRADE* trade, bool commissioner, bool finder_open) {
    TRADE_SUMMARY s;
    std::string& text = s.text;
    DATABASE* db = gs_game_database;
    if (trade == nullptr || db == nullptr) {
        text = "Please select a second team!";
        text += "\n \n \n \n ";
        return s;
    }
    s.make_work_shown = !finder_open && trade->side_gives_anything(1);
    TEAM* teams[2] = {lookups().team(trade->team_ids[0]), lookups().team(trade->team_ids[1])};
    if (!trade->has_content()) {
        text = "Please select players! Use drag & drop or the right-click menu...";
    } else {
        // Set ahead of the legality check, so a commissioner can force a trade that is reported as
        // invalid below.
        if (commissioner) s.force_enabled = true;
        if (!trade->is_legal(false)) {
            // Reasons tied to a single player come first and hide the others: a veto, then a
            // recent draftee. Both switch off the finder button, as adding further players would
            // not remove the obstacle.
            if (const int32_t veto = trade->find_veto(); veto != 0 && lookups().player(veto) != nullptr) {
                const PLAYER* p = lookups().player(veto);
                text = std::string(p->get_link_tag(false).c_str()) +
                       (p->has_ten_five_rights() ? " excersises his 10/5 rule right to veto any trade!"
                                                 : " excersises his no-trade clause and blocks this trade!");
                s.make_work_enabled = false;
            } else if (const int32_t recent = trade->find_recent_draftee();
                       recent != 0 && lookups().player(recent) != nullptr) {
                text = std::string(lookups().player(recent)->get_link_tag(false).c_str()) +
                       " cannot be traded since he was drafted less than a year ago!";
                s.make_work_enabled = false;
            } else {
                // The loop stops at the first problem, so the user's side is reported before the
                // partner's and only one reason is shown. The text must still be empty on entry.
                for (int32_t side = 0; side < 2 && text.empty(); ++side) {
                    const std::string name = db->get_team_name(trade->team_ids[side], false).c_str();
                    if (!trade->side_gives_players(side) &&
                        std::all_of(std::begin(trade->draft_pick_rounds[side]),
                                    std::end(trade->draft_pick_rounds[side]),
                                    [](int32_t r) { return r <= 0; }) &&
                        trade->cash[side] <= 0) {
                        text = name + " does not offer anything! Invalid trade.";
                    } else if (!trade->check_cash(side)) {
                        text = name + " does not have enough cash.";
                        s.make_work_enabled = false;
                    } else if (!trade->check_finances(side)) {
                        int32_t before = 0;
                        int32_t after = 0;
                        trade->get_budget_room(side, before, after);
                        text = name + " cannot afford the contracts of the offered players." +
                               their_budget_sentence(before, after);
                    }
                }
                // Reached by elimination, when neither a player nor either side's offer, cash or
                // finances explained the illegal trade.
                if (text.empty()) text = "Invalid trade! Injured players cannot be traded.";
            }
        } else {
            const int32_t other = trade->evaluate_side(1);
            const int32_t own = trade->evaluate_side(0);
            s.other_grade = other;
            s.own_grade = own;
            // The partner's league decides about the deadline, and the same flag goes to the
            // buttons and to the reaction so that both agree.
            const bool deadline = trade_deadline_time(league_of(teams[1]));
            set_trade_actions_for_grade(s, other, deadline);
            text = "The initial reaction of ";
            const COACH* gm =
                teams[1] != nullptr ? lookups().coach(teams[1]->staff[TEAM_STAFF_GENERAL_MANAGER]) : nullptr;
            if (gm != nullptr) {
                text += gm->get_full_name(false).c_str();
            } else {
                text += db->get_team_name(trade->team_ids[1], false).c_str();
            }
            std::string reaction = partner_reaction_text(other, deadline);
            // The name is put into the reaction before it joins the text, so the search for %n
            // cannot touch anything else.
            put(reaction, "%n", untouchable_tag(*trade, 1));
            text += ": \"" + reaction + "\"\n\n";
            std::string mine = own_manager_text(own);
            put(mine, "%n", untouchable_tag(*trade, 0));
            // The quotation mark stays open here, because the budget sentences below belong to the
            // manager's speech; it is closed after them.
            text += "Your manager says: \"" + mine;
            const HUMAN_MANAGER* manager = db->current_human_manager;
            const TEAM* manager_team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
            const LEAGUE* manager_league = league_of(manager_team);
            // The partner's budget is nested in this condition, so it is mentioned only if the
            // user's own league uses finances too.
            if (manager_league != nullptr && manager_league->rules_financials != 0) {
                int32_t before = 0;
                int32_t after = 0;
                trade->get_budget_room(0, before, after);
                text += " ";
                text += budget_sentence(
                    before == after  ? "Our projected budget room of %ob is not touched by this deal."
                    : before > after ? "Our projected budget room would drop by %d to a total of %nb."
                                     : "Our projected budget room would improve by %d to a total of %nb.",
                    before, after);
                const LEAGUE* their = league_of(teams[1]);
                // A league without the finance rule of its own still qualifies when it has a
                // parent league.
                if (their != nullptr && (their->rules_financials != 0 || their->parent_league_id > 0)) {
                    int32_t b = 0;
                    int32_t a = 0;
                    trade->get_budget_room(1, b, a);
                    // An unchanged budget is left out, as their_budget_sentence has no wording for
                    // it and would speak of an improvement.
                    if (b != a) text += their_budget_sentence(b, a);
                }
            }
            text += "\"\n\n";
            // The two passes form one sentence: "The A would send X to the B, getting Y in
            // return."
            for (int32_t side = 0; side < 2; ++side) {
                if (side == 0) {
                    text += "The ";
                    text += teams[0] != nullptr ? get_link_tag(*teams[0], true, false).c_str() : "";
                    text += " would send ";
                } else {
                    text += " to the ";
                    text += teams[1] != nullptr ? get_link_tag(*teams[1], true, false).c_str() : "";
                    text += ", getting ";
                }
                const std::string items = side_items(*trade, side);
                text += items;
                // The search runs over the whole text, so it is allowed only when this side's list
                // has a separator. With a single item it would otherwise hit an earlier comma,
                // such as the one before "getting".
                if (items.find(", ") != std::string::npos) replace_last_comma_by_and(text);
            }
            text += " in return.";
        }
    }
    // The association's report on both teams.
    text += "\n\nZSB reports that the ";
    for (int32_t side = 0; side < 2; ++side) {
        if (side == 1) text += "\n\nMeanwhile, the ";
        if (teams[side] != nullptr) append_needs(text, *teams[side]);
    }
    text += "\n \n \n \n ";
    return s;
}
