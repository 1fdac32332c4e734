// What stops auto-play through a whole year: a small world with the user's club, played day by day as the
// auto-play loop plays it (a day that refuses to move on or leaves a notice ends the run; the user answers and
// starts the next run), once with the manager's default settings and once more with the control of his club
// handed to the computer. Each stop is counted by its kind: a stop is about what the user must decide, never an
// answer to what the computer did for him, a word on a roster the computer runs or a farm club's routine letter
// (CTest label club).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "../../../../support/farm_world.h"
#include "model/league/draft.h"
#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"

namespace {

constexpr int32_t NEWS_PAGE_OF_STOPS = 6;
constexpr int32_t DRAFT_PAGE_OF_STOPS = 28;
constexpr int32_t RULE_5_PAGE_OF_STOPS = 35;

bool mentions(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The kind of the pending notice's stop.
std::string kind_of_stop(DATABASE& db) {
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
    const TEAM* about = message->sender_kind == MESSAGE_SENDER_TEAM ? db.get_team(message->sender_id) : nullptr;
    if (about != nullptr && about->parent_team_id != 0) return "a farm club's letter";
    ZIRK_STRING plain;
    message->get_plain_text(0, plain);
    const std::string subject = plain.c_str() != nullptr ? plain.c_str() : "";
    if (mentions(subject, "Trade Proposal from")) return "a trade proposal";
    if (mentions(subject, "Draft Concluded")) return "the draft concluded, bonus talks begin";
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
    return "mail: " + subject;
}

struct STOPS {
    std::map<std::string, int32_t> by_kind;
    int32_t total = 0;
    int32_t count(const char* kind) const {
        const auto found = by_kind.find(kind);
        return found != by_kind.end() ? found->second : 0;
    }
    std::string table() const {
        std::string text = std::to_string(total) + " stops:";
        for (const auto& [kind, number] : by_kind) text += "\n  " + std::to_string(number) + " " + kind;
        return text;
    }
};

// A year of auto-play from today: each stop counted, then answered as the user answers it (he reads the notice;
// a draft he leaves to the computer's picks).
STOPS play_a_year(farm_world::FARM_WORLD& w) {
    STOPS stops;
    DATABASE& db = *w.database;
    CALENDAR_DATE end = w.today();
    end.add_days(365);
    int32_t refusals_in_a_row = 0;
    while (end.is_later_than(w.today()) && refusals_in_a_row < 3) {
        WORLD_DAY day(db);
        const bool moved = day.simulate_day(false);
        if (is_notice_pending()) {
            ++stops.by_kind[kind_of_stop(db)];
            ++stops.total;
            const int32_t page = pending_notice().page_id;
            clear_pending_notice();
            if (page == DRAFT_PAGE_OF_STOPS) w.top->amateur_draft.run_to_end();
            if (page == RULE_5_PAGE_OF_STOPS) w.top->rule5_draft.run_to_end();
        } else if (!moved) {
            ++stops.by_kind["a stop without a word"];
            ++stops.total;
        }
        refusals_in_a_row = moved ? 0 : refusals_in_a_row + 1;
    }
    EXPECT_FALSE(end.is_later_than(w.today())) << "the year was not played through: " << stops.table();
    return stops;
}

TEST(ClubAutoPlayStops, AYearStopsOnlyForWhatTheUserMustDecide) {
    farm_world::FARM_SETTINGS settings;
    settings.name = "Stops";
    settings.seed = 145;
    settings.teams = 8;
    settings.games = 40;
    settings.human_manager = true;
    farm_world::FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    ASSERT_NE(w.database->current_human_manager, nullptr);
    HUMAN_MANAGER& manager = *w.database->current_human_manager;
    // A manager whose owner lets him go has no club to stop for: the year is played by one who stays.
    manager.cannot_be_fired = 1;

    // The defaults: the user runs his club and his drafts, and hears of his injuries and letters.
    const STOPS defaults = play_a_year(w);
    std::printf("With the defaults, %s\n", defaults.table().c_str());
    EXPECT_EQ(defaults.count("the draft concluded, bonus talks begin"), 1) << defaults.table();
    EXPECT_EQ(defaults.count("a draft to make"), 2) << defaults.table();
    for (const char* kind : {"a farm club's letter", "a stop without a word"})
        EXPECT_EQ(defaults.count(kind), 0) << kind << "\n" << defaults.table();

    // The club handed to the computer: it answers for every task, and drafts for him.
    for (uint8_t& area : manager.control) area = 1;
    const STOPS handed_over = play_a_year(w);
    std::printf("Handed over, %s\n", handed_over.table().c_str());
    for (const char* kind :
         {"a draft to make", "an injury", "a player eligible to come off the DL", "a roster to put in order",
          "the draft concluded, bonus talks begin", "an answer to a contract offer", "an answer to a bonus offer",
          "an answer to a staff offer", "waivers", "a compensation", "arbitration", "a player's word",
          "a player lost in the rule 5 draft", "a suspension", "a farm club's letter", "a stop without a word"})
        EXPECT_EQ(handed_over.count(kind), 0) << kind << "\n" << handed_over.table();
    EXPECT_LE(handed_over.total, 3) << handed_over.table();
}

}  // namespace
