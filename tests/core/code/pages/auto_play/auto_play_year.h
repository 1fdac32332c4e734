// Shared by the tests of what stops auto-play through a year: each notice of a run named by its kind, and a
// year played as the auto-play loop plays it (a day that refuses to move on or leaves notices ends the run;
// the user reads each notice in its turn, leaves a draft to the computer's picks, and starts the next run),
// with every trade proposal a computer club made to the user's club noted on the day it came.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"

namespace auto_play_year {

constexpr int32_t NEWS_PAGE_OF_STOPS = 6;
constexpr int32_t DRAFT_PAGE_OF_STOPS = 28;
constexpr int32_t RULE_5_PAGE_OF_STOPS = 35;

inline bool mentions(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The kind of the notice shown now.
inline std::string kind_of_stop(DATABASE& db) {
    const PENDING_NOTICE& notice = pending_notice();
    const MAIL_MESSAGE* message =
        notice.page_id == NEWS_PAGE_OF_STOPS && notice.subject > 0 ? db.get_message(notice.subject) : nullptr;
    if (message == nullptr) {
        const std::string& text = notice.text;
        if (mentions(text, "has not been finished yet")) return "a draft to make";
        if (mentions(text, "suffered")) return "an injury";
        if (mentions(text, "eligible to come off the DL")) return "a player eligible to come off the DL";
        if (mentions(text, "active roster") || mentions(text, "on the DL who has to be activated") || mentions(text, "DFA"))
            return "a roster to put in order";
        return "notice: " + text;
    }
    // Addressed to every manager of the league: its events, its rule changes, the commissioner's word.
    if (message->scope == MESSAGE_SCOPE_NEWS && message->recipient_manager_id == RECIPIENT_WHOLE_LEAGUE)
        return "a league announcement";
    const TEAM* about = message->sender_kind == MESSAGE_SENDER_TEAM ? db.get_team(message->sender_id) : nullptr;
    if (about != nullptr && about->parent_team_id != 0) return "a farm club's letter";
    ZIRK_STRING plain;
    message->get_plain_text(0, plain);
    const std::string subject = plain.c_str() != nullptr ? plain.c_str() : "";
    if (mentions(subject, "Trade Proposal from")) return "a trade proposal";
    if (mentions(subject, "Draft Concluded")) return "the draft concluded, bonus talks begin";
    if (mentions(subject, "Signing Deadline")) return "the draft picks' signing deadline";
    if (mentions(subject, "Re: Your Contract Offer") || mentions(subject, "Thank You") || mentions(subject, " signs with "))
        return "an answer to a contract offer";
    if (mentions(subject, "reacts to signing bonus offer")) return "an answer to a bonus offer";
    if (mentions(subject, "Reacts To Offer")) return "an answer to a staff offer";
    if (mentions(subject, "claim") || mentions(subject, "Waiver")) return "waivers";
    if (mentions(subject, "Compensation")) return "a compensation";
    if (mentions(subject, "Arbitration") || mentions(subject, "Files For Free Agency")) return "arbitration";
    if (mentions(subject, "Suffers Setback")) return "an injury";
    if (mentions(subject, "Lost In Rule 5 Draft")) return "a player lost in the rule 5 draft";
    if (mentions(subject, " Suspended")) return "a suspension";
    if (mentions(subject, "Personal Message from the Owner")) return "the owner's letter";
    if (mentions(subject, "Personal Message from")) return "a player's word";
    if (message->sender_kind == MESSAGE_SENDER_COACH) return "a scout's report";
    return "mail: " + subject;
}

// The notices of the runs, by kind (a stop without a word is a day that refused to move on without one), and
// the runs they ended: the notices of one day end one run and are shown one after another.
struct STOPS {
    std::map<std::string, int32_t> by_kind;
    int32_t total = 0;
    int32_t runs_ended = 0;
    int32_t count(const char* kind) const {
        const auto found = by_kind.find(kind);
        return found != by_kind.end() ? found->second : 0;
    }
    // The stops besides the league's announcements (which stop every manager of the league who stops on
    // personal mail, whoever runs his club).
    int32_t besides_announcements() const { return total - count("a league announcement"); }
    std::string table() const {
        std::string text = std::to_string(total) + " stops on " + std::to_string(runs_ended) + " days:";
        for (const auto& [kind, number] : by_kind) text += "\n  " + std::to_string(number) + " " + kind;
        return text;
    }
};

// A computer club's proposal to the user's club: who asked, for which of the user's players, on which day.
struct PROPOSAL {
    int32_t trade_id = 0;
    int32_t from_team_id = 0;
    std::set<int32_t> asked;
    CALENDAR_DATE date;
};

// The proposals of a year, and what makes two of them the same one come again too soon: the same club asking
// for one of the same players within the wait, or a club asking twice on one day. Empty when none does.
inline std::string proposals_repeated_within(const std::vector<PROPOSAL>& proposals, int32_t wait_days) {
    std::string faults;
    for (size_t i = 0; i < proposals.size(); ++i) {
        for (size_t j = i + 1; j < proposals.size(); ++j) {
            const PROPOSAL& a = proposals[i];
            const PROPOSAL& b = proposals[j];
            if (a.from_team_id != b.from_team_id) continue;
            const int32_t days = CALENDAR_DATE::get_days_difference(b.date, a.date);
            bool shared = false;
            for (int32_t id : b.asked) shared = shared || a.asked.count(id) != 0;
            if (days == 0 || (shared && days < wait_days))
                faults += "club " + std::to_string(a.from_team_id) + ": trade " + std::to_string(a.trade_id) +
                          " and trade " + std::to_string(b.trade_id) + " " + std::to_string(days) + " days apart" +
                          (shared ? ", asking for the same player" : "") + "\n";
        }
    }
    return faults;
}

// A year of auto-play from today: each stop counted, then answered as the user answers it (he reads the
// notice, lets a proposal lapse; a draft he leaves to the computer's picks), and every new proposal to his
// club noted.
struct YEAR {
    STOPS stops;
    std::vector<PROPOSAL> proposals;
};

// The observer, when given, sees the world after each day.
inline YEAR play_a_year(DATABASE& db, LEAGUE& top, const std::function<void()>& observe = {}) {
    YEAR year;
    STOPS& stops = year.stops;
    WORLD& world = *db.world;
    CALENDAR_DATE end = world.current_date;
    end.add_days(365);
    std::set<std::pair<int32_t, int32_t>> seen;  // (trade id, day number) of the proposals noted
    int32_t refusals_in_a_row = 0;
    while (end.is_later_than(world.current_date) && refusals_in_a_row < 3) {
        WORLD_DAY day(db);
        const bool moved = day.simulate_day(false);
        if (observe) observe();
        const HUMAN_MANAGER* manager = db.current_human_manager;
        for (int32_t i = 0; manager != nullptr && i < db.trades.get_count(); ++i) {
            const TRADE* trade = db.get_trade(i + 1);
            if (trade == nullptr || trade->computer_made == 0 || trade->closed != 0 ||
                trade->team_ids[1] != manager->team_id || !trade->date.is_same_day(world.current_date))
                continue;
            const int32_t day_number = world.current_date.year * 400 + world.current_date.month * 32 +
                                       world.current_date.day;
            if (!seen.insert({trade->trade_id, day_number}).second) continue;
            PROPOSAL proposal;
            proposal.trade_id = trade->trade_id;
            proposal.from_team_id = trade->team_ids[0];
            for (int32_t id : trade->player_ids[1])
                if (id > 0) proposal.asked.insert(id);
            proposal.date = world.current_date;
            year.proposals.push_back(proposal);
        }
        if (is_notice_pending()) {
            ++stops.runs_ended;
            while (is_notice_pending()) {
                ++stops.by_kind[kind_of_stop(db)];
                ++stops.total;
                const int32_t page = pending_notice().page_id;
                clear_pending_notice();
                if (page == DRAFT_PAGE_OF_STOPS) top.amateur_draft.run_to_end();
                if (page == RULE_5_PAGE_OF_STOPS) top.rule5_draft.run_to_end();
            }
        } else if (!moved) {
            ++stops.by_kind["a stop without a word"];
            ++stops.total;
            ++stops.runs_ended;
        }
        refusals_in_a_row = moved ? 0 : refusals_in_a_row + 1;
    }
    EXPECT_FALSE(end.is_later_than(world.current_date)) << "the year was not played through: " << stops.table();
    return year;
}

}  // namespace auto_play_year
