// A year of a new world end to end: a 28-team major league with financial rules, an amateur draft, waivers
// and trading, and its Triple-A affiliate, driven by the day driver from the new world's first day through
// its first season and off-season to its second Opening Day. Every day each player belongs where his
// records say, cash moves between clubs only with their trades, and the clubs' money and fans stay within
// their bounds; the season leaves its records, award winners and log archives; the same seed repeats the
// same transaction logs and award winners.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/contracts/trade.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/team/team_history.h"
#include "mytools/date_texts.h"

namespace {

using farm_world::EXECUTED_TRADE;
using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;
using farm_world::leagues_of;
using farm_world::money_out_of_bounds;
using farm_world::played_in;
using farm_world::TRADE_CASH_RECEIVED;
using farm_world::TRADE_WATCH;

std::map<int32_t, int64_t> cash_of_teams(const DATABASE& database) {
    std::map<int32_t, int64_t> cash;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->allstar_team == 0) cash[team->team_id] = team->finances.cash;
    }
    return cash;
}

std::map<int32_t, uint8_t> league_states(const WORLD& world) {
    std::map<int32_t, uint8_t> states;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        const auto* league = world.leagues.get_as<LEAGUE>(i);
        if (league != nullptr) states[league->league_id] = league->league_state;
    }
    return states;
}

// A league's business year closes as its off-season starts.
bool a_season_closed(const std::map<int32_t, uint8_t>& before, const std::map<int32_t, uint8_t>& after) {
    for (const auto& [id, state] : after) {
        const auto was = before.find(id);
        if (state == LEAGUE_STATE_OFFSEASON && (was == before.end() || was->second != state)) return true;
    }
    return false;
}

// Every award the players won, in the players' order: player, league, sub-league, award, season, position.
using AWARD_WINNERS = std::vector<std::array<int32_t, 6>>;

AWARD_WINNERS award_winners(const DATABASE& database) {
    AWARD_WINNERS winners;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        for (int32_t a = 0; a < player->lists().awards.get_count(); ++a) {
            const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(a);
            winners.push_back({player->id, award->league_id, award->sub_league_id, award->award_id,
                               award->season, award->position});
        }
    }
    return winners;
}

// The transaction logs of the leagues and teams, running and archived, by file name.
std::map<std::string, std::string> transaction_logs(FARM_WORLD& w) {
    std::map<std::string, std::string> logs;
    for (int32_t kind : {TXT_LEAGUE_TRANSACTIONS, TXT_TEAM_TRANSACTIONS}) {
        for (auto& [name, text] : w.text_logs_beside(kind))
            if (name.find("transactions") != std::string::npos) logs[name] = std::move(text);
    }
    return logs;
}

FARM_SETTINGS settings_of(const char* name, uint32_t seed) {
    FARM_SETTINGS settings;
    settings.name = std::string(name) + " " + std::to_string(seed);
    settings.seed = seed;
    return settings;
}

TEST(FarmYear, EveryDayEachPlayerBelongsSomewhereAndCashMovesOnlyWithTrades) {
    FARM_WORLD w(settings_of("Year", 3));
    ASSERT_TRUE(w.ready());
    // News kept for every year, injuries never, transactions for two years.
    w.world().keep_news_logs = LOG_RETENTION_ALL;
    w.world().keep_injury_logs = LOG_RETENTION_NONE;
    w.world().keep_transaction_logs = LOG_RETENTION_TWO_YEARS;
    TRADE_WATCH watch;

    const int32_t year = w.top->season_year;
    int32_t openings = 0;
    int32_t misplaced_days = 0;
    int32_t unbalanced_days = 0;
    int32_t out_of_bounds_days = 0;
    bool budgets_set = false;
    TRADE_CASH_RECEIVED trade_cash;
    for (int32_t i = 0; i < 700 && openings < 2; ++i) {
        const std::map<int32_t, int64_t> cash_before = cash_of_teams(*w.database);
        const std::map<int32_t, uint8_t> states_before = league_states(w.world());
        const size_t trades_before = watch.executed.size();
        const std::string day = date_to_string(w.today(), 2).c_str();
        if (!w.next_day()) {
            ADD_FAILURE() << "the day driver stopped on " << day;
            break;
        }
        const std::map<int32_t, uint8_t> states = league_states(w.world());
        const std::string faults = farm_world::find_misplaced_players(*w.database);
        if (!faults.empty() && misplaced_days++ == 0) ADD_FAILURE() << "on " << day << ":\n" << faults;

        // Each club's cash changes by what its trades of the day gave and got (the close of a business
        // year aside).
        std::map<int32_t, int64_t> expected = cash_before;
        for (size_t t = trades_before; t < watch.executed.size(); ++t) {
            const EXECUTED_TRADE& trade = watch.executed[t];
            for (int32_t side = 0; side < TRADE_SIDES; ++side) {
                expected[trade.team_ids[side]] -= trade.cash[side];
                expected[trade.team_ids[1 - side]] += trade.cash[side];
            }
        }
        const bool closed = a_season_closed(states_before, states);
        budgets_set = budgets_set || closed;
        if (!closed && expected != cash_of_teams(*w.database) && unbalanced_days++ == 0)
            ADD_FAILURE() << "the clubs' cash moved apart from their trades on " << day;
        const int32_t top = w.top->league_id;
        trade_cash.count_day(watch, states.at(top) == LEAGUE_STATE_OFFSEASON &&
                                        states_before.at(top) != LEAGUE_STATE_OFFSEASON);
        const std::string bounds = money_out_of_bounds(w, budgets_set, trade_cash);
        if (!bounds.empty() && out_of_bounds_days++ == 0) ADD_FAILURE() << "on " << day << ": " << bounds;
        if (states.at(w.top->league_id) == LEAGUE_STATE_REGULAR_SEASON &&
            states_before.at(w.top->league_id) != LEAGUE_STATE_REGULAR_SEASON)
            ++openings;
    }
    ASSERT_EQ(openings, 2);
    EXPECT_GT(watch.executed.size(), 0u);
    for (const std::string& error : w.ui.errors) ADD_FAILURE() << "error box: " << error;

    // The season left one record per team and one per league, with award winners who played in it.
    for (LEAGUE* league : leagues_of(w)) {
        SCOPED_TRACE(league->name.c_str());
        for (const TEAM* team : w.teams_of(*league)) {
            ASSERT_EQ(team->histories().get_count(), 1) << team->name.c_str();
            EXPECT_EQ(team->histories().get_as<TEAM_HISTORY>(0)->year, year) << team->name.c_str();
        }
        EXPECT_EQ(league->histories.get_count(), 1);
        const LEAGUE_HISTORY* history = league->find_league_history(year);
        ASSERT_NE(history, nullptr);
        for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            EXPECT_TRUE(played_in(*w.database, history->best_hitter_id[s], *league, year)) << s;
            EXPECT_TRUE(played_in(*w.database, history->best_pitcher_id[s], *league, year)) << s;
            if (league->parent_league_id == 0) {
                EXPECT_TRUE(played_in(*w.database, history->best_rookie_id[s], *league, year)) << s;
            }
        }
    }

    // The season's archives: every league's and team's transactions, news as far as they were written,
    // no injuries, nothing of another year and nothing of a player's history.
    std::set<std::string> allowed;
    std::set<std::string> required;
    const std::string tail = "_" + std::to_string(year) + ".txt";
    for (LEAGUE* league : leagues_of(w)) {
        const std::string prefix = "league_" + std::to_string(league->league_id);
        required.insert(prefix + "_all_transactions" + tail);
        for (const char* kind : {"_transactions", "_all_transactions", "_news"})
            allowed.insert(prefix + kind + tail);
        for (const TEAM* team : w.teams_of(*league)) {
            const std::string team_prefix = "team_" + std::to_string(team->team_id);
            required.insert(team_prefix + "_all_transactions" + tail);
            for (const char* kind : {"_transactions", "_all_transactions", "_news", "_development"})
                allowed.insert(team_prefix + kind + tail);
        }
    }
    const std::set<std::string> found = farm_world::league_and_team_archives(w);
    EXPECT_EQ(farm_world::names_missing(required, found), "");
    EXPECT_EQ(farm_world::names_missing(found, allowed), "");
}

// What a seeded run leaves by the first awards of the off-season.
struct SEEDED_RUN {
    std::map<std::string, std::string> transaction_logs;
    AWARD_WINNERS winners;
};

// Runs the world until its season's awards have been named, three weeks into the off-season.
SEEDED_RUN run_to_the_awards(uint32_t seed) {
    SEEDED_RUN run;
    FARM_WORLD w(settings_of("Seeded", seed));
    EXPECT_TRUE(w.ready());
    if (!w.ready()) return run;
    w.world().keep_transaction_logs = LOG_RETENTION_ALL;
    int32_t offseason_days = 0;
    for (int32_t i = 0; i < 400 && offseason_days < 21; ++i) {
        if (!w.next_day()) {
            ADD_FAILURE() << "the day driver stopped on " << date_to_string(w.today(), 2).c_str();
            break;
        }
        if (w.top->league_state == LEAGUE_STATE_OFFSEASON) ++offseason_days;
    }
    EXPECT_EQ(offseason_days, 21);
    run.winners = award_winners(*w.database);
    run.transaction_logs = transaction_logs(w);
    return run;
}

// A seeded run in a child process of its own, whose results come back through a file.
SEEDED_RUN run_in_a_child_process(uint32_t seed, const std::string& file) {
    const pid_t child = fork();
    if (child == 0) {
        const SEEDED_RUN run = run_to_the_awards(seed);
        std::string bytes;
        for (const auto& [name, text] : run.transaction_logs)
            bytes += name + "\n" + std::to_string(text.size()) + "\n" + text;
        bytes += "\n";
        for (const auto& award : run.winners)
            for (int32_t value : award) bytes += std::to_string(value) + " ";
        test_support::write_file(file, bytes);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SEEDED_RUN run;
    std::istringstream in(test_support::read_file(file));
    std::string name;
    while (std::getline(in, name) && !name.empty()) {
        size_t size = 0;
        in >> size;
        in.get();
        std::string text(size, '\0');
        in.read(text.data(), static_cast<std::streamsize>(size));
        run.transaction_logs[name] = std::move(text);
    }
    std::array<int32_t, 6> award{};
    while (in >> award[0] >> award[1] >> award[2] >> award[3] >> award[4] >> award[5])
        run.winners.push_back(award);
    return run;
}

// Each run is the first world made in its process.
TEST(FarmYear, TheSameSeedRepeatsTheTransactionLogsAndTheAwardWinners) {
    test_support::TEMP_FOLDER scratch;
    const SEEDED_RUN first = run_in_a_child_process(5, scratch.file("first.txt"));
    EXPECT_GT(first.transaction_logs.size(), 56u);
    EXPECT_FALSE(first.winners.empty());
    const SEEDED_RUN again = run_in_a_child_process(5, scratch.file("again.txt"));
    EXPECT_EQ(farm_world::first_difference(first.transaction_logs, again.transaction_logs), "");
    EXPECT_EQ(first.winners, again.winners);
}

}  // namespace
