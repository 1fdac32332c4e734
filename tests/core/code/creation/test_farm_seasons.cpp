// Two seasons of a new world end to end: a 28-team major league with financial rules and its Triple-A
// affiliate, driven by the day driver from Opening Day through the off-season to the next Opening Day, twice.
// Each season leaves one season record per team and one per league with its award winners who played there,
// the text logs are archived by season as the world's retention settings say, and the clubs' money stays
// within its bounds. (That the same seed names the same award winners is the year test's.)
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/league/league_records.h"
#include "model/team/team_history.h"
#include "mytools/date_texts.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;
using farm_world::leagues_of;
using farm_world::money_out_of_bounds;
using farm_world::played_in;
using farm_world::TRADE_CASH_RECEIVED;
using farm_world::TRADE_WATCH;

// The award winners of one league's season, as its season record holds them.
struct SEASON_AWARDS {
    int32_t league_id = 0;
    int32_t year = 0;
    std::array<int32_t, 2> hitter{};
    std::array<int32_t, 2> pitcher{};
    std::array<int32_t, 2> rookie{};
    std::array<int32_t, 2 * LEAGUE_HISTORY_FIELDING_POSITIONS> fielders{};
};

struct TWO_SEASONS {
    std::vector<SEASON_AWARDS> awards;
};

// Which teams had news before each yearly archive of the news. A team's news log is created by its first
// news line and only the archive moves it away, so a team whose log holds news at the start of a day has
// news to archive at its league's next turn of the season (the day its league enters the preseason, the
// archive taking the season year that ends). News first written on the day of the archive itself is not
// seen here: such an archive is allowed but not required.
class NEWS_WATCH {
public:
    explicit NEWS_WATCH(const std::vector<LEAGUE*>& leagues) {
        for (const LEAGUE* league : leagues) states_[league->league_id] = league->league_state;
    }
    // Before a day: the teams whose news log holds something now.
    void before_day(FARM_WORLD& w) {
        text_logs().flush();
        const FOLDER* folder = get_txt_file_folder(TXT_TEAM_NEWS);
        if (folder == nullptr) return;
        for (const auto& [league_id, state] : states_) {
            seasons_[league_id] = w.database->get_league(league_id)->season_year;
            for (const TEAM* team : w.teams_of(*w.database->get_league(league_id))) {
                ZIRK_STRING name;
                make_txt_file_name(TXT_TEAM_NEWS, team->team_id, 0, name);
                std::error_code failed;
                const auto size =
                    std::filesystem::file_size(std::string(folder->get_path()) + "/" + name.c_str(), failed);
                if (!failed && size > 0) pending_.insert(team->team_id);
            }
        }
    }
    // After a day: a league that entered the preseason archived its teams' news of the season before.
    void after_day(FARM_WORLD& w) {
        for (auto& [league_id, state] : states_) {
            const LEAGUE* league = w.database->get_league(league_id);
            if (league->league_state == LEAGUE_STATE_PRESEASON && state != LEAGUE_STATE_PRESEASON) {
                for (const TEAM* team : w.teams_of(*league)) {
                    if (pending_.erase(team->team_id) == 0) continue;
                    required_.insert("team_" + std::to_string(team->team_id) + "_news_" +
                                     std::to_string(seasons_[league_id]) + ".txt");
                }
            }
            state = league->league_state;
        }
    }
    // The team news archives that must exist.
    const std::set<std::string>& required() const { return required_; }

private:
    std::map<int32_t, uint8_t> states_;
    std::map<int32_t, int32_t> seasons_;
    std::set<int32_t> pending_;
    std::set<std::string> required_;
};

TWO_SEASONS play_two_seasons(uint32_t seed) {
    TWO_SEASONS result;
    FARM_SETTINGS settings;
    settings.name = "Seasons " + std::to_string(seed);
    settings.seed = seed;
    FARM_WORLD w(settings);
    EXPECT_TRUE(w.ready());
    if (!w.ready()) return result;
    // News kept for every year, injuries never, transactions for two years.
    w.world().keep_news_logs = LOG_RETENTION_ALL;
    w.world().keep_injury_logs = LOG_RETENTION_NONE;
    w.world().keep_transaction_logs = LOG_RETENTION_TWO_YEARS;
    const std::vector<LEAGUE*> leagues = leagues_of(w);
    TRADE_WATCH watch;
    TRADE_CASH_RECEIVED trade_cash;
    NEWS_WATCH news(leagues);

    int32_t openings = 0;
    int32_t first_year = 0;
    bool budgets_set = false;
    int32_t out_of_bounds_days = 0;
    uint8_t state = w.top->league_state;
    for (int32_t i = 0; i < 1100 && openings < 3; ++i) {
        const std::string day = date_to_string(w.today(), 2).c_str();
        news.before_day(w);
        if (!w.next_day()) {
            ADD_FAILURE() << "the day driver stopped on " << day;
            break;
        }
        news.after_day(w);
        const uint8_t now = w.top->league_state;
        const bool closed = now == LEAGUE_STATE_OFFSEASON && state != now;
        budgets_set = budgets_set || closed;
        trade_cash.count_day(watch, closed);
        const std::string fault = money_out_of_bounds(w, budgets_set, trade_cash);
        if (!fault.empty() && out_of_bounds_days++ == 0) ADD_FAILURE() << "on " << day << ": " << fault;
        if (now == state || now != LEAGUE_STATE_REGULAR_SEASON) {
            state = now;
            continue;
        }
        state = now;
        if (++openings == 1) {
            first_year = w.top->season_year;
            for (LEAGUE* league : leagues) {
                EXPECT_EQ(league->histories.get_count(), 0) << league->name.c_str();
                for (const TEAM* team : w.teams_of(*league)) EXPECT_EQ(team->histories().get_count(), 0);
            }
            continue;
        }
        // A season is over: one more record per team and per league, with the season's award winners.
        const int32_t year = first_year + openings - 2;
        SCOPED_TRACE("season " + std::to_string(year));
        for (LEAGUE* league : leagues) {
            SCOPED_TRACE(league->name.c_str());
            for (const TEAM* team : w.teams_of(*league)) {
                EXPECT_EQ(team->histories().get_count(), openings - 1) << team->name.c_str();
                if (team->histories().get_count() == openings - 1) {
                    EXPECT_EQ(team->histories().get_as<TEAM_HISTORY>(openings - 2)->year, year)
                        << team->name.c_str();
                }
            }
            EXPECT_EQ(league->histories.get_count(), openings - 1);
            const LEAGUE_HISTORY* history = league->find_league_history(year);
            EXPECT_NE(history, nullptr);
            if (history == nullptr) continue;
            SEASON_AWARDS awards;
            awards.league_id = league->league_id;
            awards.year = year;
            for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
                awards.hitter[s] = history->best_hitter_id[s];
                awards.pitcher[s] = history->best_pitcher_id[s];
                awards.rookie[s] = history->best_rookie_id[s];
                for (int32_t p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p)
                    awards.fielders[s * LEAGUE_HISTORY_FIELDING_POSITIONS + p] =
                        history->best_fielder_id[s][p];
                EXPECT_TRUE(played_in(*w.database, awards.hitter[s], *league, year))
                    << "hitter " << awards.hitter[s];
                EXPECT_TRUE(played_in(*w.database, awards.pitcher[s], *league, year))
                    << "pitcher " << awards.pitcher[s];
                if (league->parent_league_id == 0) {
                    EXPECT_TRUE(played_in(*w.database, awards.rookie[s], *league, year))
                        << "rookie " << awards.rookie[s];
                }
            }
            result.awards.push_back(awards);
        }
    }
    EXPECT_EQ(openings, 3);
    for (const std::string& error : w.ui.errors) ADD_FAILURE() << "error box: " << error;

    // The archives: news and transactions of both seasons for every league, transactions of both seasons
    // for every team and the news of every team that had news that season; no injuries, nothing of another
    // year and nothing of a player's history. (No team development log is written in a season like this
    // one, so none is archived.)
    std::set<std::string> allowed;
    std::set<std::string> required = news.required();
    for (LEAGUE* league : leagues) {
        for (int32_t year : {first_year, first_year + 1}) {
            const std::string tail = "_" + std::to_string(year) + ".txt";
            const std::string id = std::to_string(league->league_id);
            for (const char* kind : {"_transactions", "_all_transactions", "_news"})
                required.insert("league_" + id + kind + tail);
            for (const TEAM* team : w.teams_of(*league)) {
                const std::string team_id = std::to_string(team->team_id);
                for (const char* kind : {"_transactions", "_all_transactions"})
                    required.insert("team_" + team_id + kind + tail);
                allowed.insert("team_" + team_id + "_news" + tail);
            }
        }
    }
    // Nearly every team makes news in a season: a watch that saw too few would prove nothing.
    EXPECT_GE(4 * news.required().size(), 3 * allowed.size());
    allowed.insert(required.begin(), required.end());
    const std::set<std::string> found = farm_world::league_and_team_archives(w);
    EXPECT_EQ(farm_world::names_missing(required, found), "");
    EXPECT_EQ(farm_world::names_missing(found, allowed), "");
    return result;
}

TEST(FarmSeasons, EachSeasonIsRecordedArchivedAndAwarded) {
    const TWO_SEASONS seasons = play_two_seasons(4);
    EXPECT_EQ(seasons.awards.size(), 4u);  // two leagues, two seasons
}

}  // namespace
