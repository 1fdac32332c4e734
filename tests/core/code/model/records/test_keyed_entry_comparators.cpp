// The orders of the small keyed records: a player's season lines by level and league within a year, the
// entries of a team's draft lists, the pitches of a working list, single seasons and history rows by their
// figure, team seasons by percentage and record-book entries by value and day. Numbers put the smallest
// first with the flag set; the members without a tie-break leave equal entries where they stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/league/draft.h"
#include "model/league/history_leaderboards.h"
#include "model/player/pitch_repertoire.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/record_book.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_leaders.h"

namespace {

// The indexes of the entries in the order the comparator gives (a stable sort, as PTRARRAY's).
template <typename T>
std::vector<int32_t> order_of(const std::vector<T>& entries, int16_t (*comparator)(const T*, const T*, int32_t),
                              int32_t flag) {
    std::vector<int32_t> order;
    for (size_t i = 0; i < entries.size(); ++i) order.push_back(static_cast<int32_t>(i));
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return comparator(&entries[static_cast<size_t>(a)], &entries[static_cast<size_t>(b)], flag) < 0;
    });
    return order;
}

TEST(KeyedEntryComparators, SeasonLinesWithinAYearByLevelAndLeague) {
    // Year, level, league (and position for the fielding lines).
    const int32_t rows[][4] = {{2001, 1, 3, 2}, {2002, 2, 5, 6}, {2001, 2, 5, 4}, {2001, 1, 9, 2}, {2001, 2, 5, 2}};
    std::vector<BASIC_BATTING_STATS> batting(std::size(rows));
    std::vector<BASIC_FIELDING_STATS> fielding(std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        batting[i].year = static_cast<int16_t>(rows[i][0]);
        batting[i].level_id = static_cast<uint8_t>(rows[i][1]);
        batting[i].league_id = rows[i][2];
        fielding[i].year = static_cast<int16_t>(rows[i][0]);
        fielding[i].level_id = static_cast<uint8_t>(rows[i][1]);
        fielding[i].league_id = rows[i][2];
        fielding[i].position = static_cast<int16_t>(rows[i][3]);
    }
    const auto by_level = [](const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b, int32_t flag) {
        return compare_stat_lines_by_level(a, b, flag);
    };
    const auto by_year = [](const BASIC_BATTING_STATS* a, const BASIC_BATTING_STATS* b, int32_t flag) {
        return compare_stat_lines_by_year(a, b, flag);
    };
    // Level, then league, the higher first whatever the flag; equal lines keep their order.
    EXPECT_EQ(order_of<BASIC_BATTING_STATS>(batting, by_level, 0), (std::vector<int32_t>{1, 2, 4, 3, 0}));
    EXPECT_EQ(order_of<BASIC_BATTING_STATS>(batting, by_level, 1), (std::vector<int32_t>{1, 2, 4, 3, 0}));
    EXPECT_EQ(order_of<BASIC_BATTING_STATS>(batting, by_year, 1), (std::vector<int32_t>{2, 4, 3, 0, 1}));
    EXPECT_EQ(order_of<BASIC_BATTING_STATS>(batting, by_year, 0), (std::vector<int32_t>{1, 2, 4, 3, 0}));
    // Fielding: the position, then level and league, all the lower first whatever the flag.
    EXPECT_EQ(order_of(fielding, compare_fielding_stat_lines_by_level, 0), (std::vector<int32_t>{0, 3, 1, 2, 4}));
    EXPECT_EQ(order_of(fielding, compare_fielding_stat_lines_by_year, 1), (std::vector<int32_t>{0, 3, 4, 2, 1}));
    EXPECT_EQ(order_of(fielding, compare_fielding_stat_lines_by_year, 0), (std::vector<int32_t>{1, 0, 3, 4, 2}));
}

TEST(KeyedEntryComparators, EntriesByTheirNumbers) {
    // A team's draft list entries: the round's list, then the rank.
    std::vector<DRAFT_LIST> lists(4);
    const int32_t picks[][2] = {{2, 1}, {1, 7}, {2, 1}, {1, 3}};
    for (size_t i = 0; i < lists.size(); ++i) {
        lists[i].list_number = picks[i][0];
        lists[i].rank = picks[i][1];
    }
    EXPECT_EQ(order_of(lists, compare_draft_picks, 1), (std::vector<int32_t>{3, 1, 0, 2}));
    EXPECT_EQ(order_of(lists, compare_draft_picks, 0), (std::vector<int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(compare_draft_picks(&lists[0], &lists[2], 1), 0);

    std::vector<pitch_entry> pitches(4);
    const double ratings[] = {80.0, 120.5, 80.0, 95.0};
    for (size_t i = 0; i < pitches.size(); ++i) pitches[i].rating = ratings[i];
    EXPECT_EQ(order_of(pitches, compare_value_entries, 0), (std::vector<int32_t>{1, 3, 0, 2}));
    EXPECT_EQ(order_of(pitches, compare_value_entries, 1), (std::vector<int32_t>{0, 2, 3, 1}));

    std::vector<PLAYER_SEASON_LEADER> seasons(4);
    std::vector<TEAM_SEASON_ENTRY> rows(4);
    std::vector<TEAM_HISTORY> histories(4);
    const double figures[] = {0.301, 0.355, 0.301, 0.289};
    for (size_t i = 0; i < std::size(figures); ++i) {
        seasons[i].amount = figures[i];
        rows[i].value = figures[i];
        histories[i].pct = figures[i];
        histories[i].gb = figures[i];
    }
    const std::vector<int32_t> highest_first = {1, 0, 2, 3};
    const std::vector<int32_t> lowest_first = {3, 0, 2, 1};
    EXPECT_EQ(order_of(seasons, compare_league_leaders_by_amount, 0), highest_first);
    EXPECT_EQ(order_of(seasons, compare_league_leaders_by_amount, 1), lowest_first);
    EXPECT_EQ(order_of(rows, compare_history_rows_by_value, 0), highest_first);
    EXPECT_EQ(order_of(rows, compare_history_rows_by_value, 1), lowest_first);
    EXPECT_EQ(order_of(histories, compare_team_histories_by_pct, 0), highest_first);
    EXPECT_EQ(order_of(histories, compare_team_histories_by_pct, 1), lowest_first);
    EXPECT_EQ(order_of(histories, compare_team_histories_by_gb, 0), highest_first);
    EXPECT_EQ(order_of(histories, compare_team_histories_by_gb, 1), lowest_first);
}

TEST(KeyedEntryComparators, RecordBookEntriesByValueThenDay) {
    const auto entry = [](uint16_t value, int32_t day, int32_t hour) {
        RECORD_ENTRY made;
        made.value = value;
        made.date.set_date_time(7, 2030, day, hour, 0, 0);
        return made;
    };
    const RECORD_ENTRY five_early = entry(5, 3, 9);
    const RECORD_ENTRY five_late = entry(5, 3, 21);
    const RECORD_ENTRY five_next_day = entry(5, 4, 1);
    const RECORD_ENTRY six = entry(6, 1, 1);
    const struct {
        const char* what;
        const RECORD_ENTRY* a;
        const RECORD_ENTRY* b;
        int32_t flag;
        int16_t by_value;
        int16_t by_date;
    } cases[] = {
        {"the higher value first", &six, &five_next_day, 0, -1, 1},
        {"the lower value first with the flag", &six, &five_next_day, 1, 1, -1},
        {"equal values: the later day first", &five_early, &five_next_day, 0, 1, 1},
        {"equal values: the earlier day first with the flag", &five_early, &five_next_day, 1, -1, -1},
        {"one day whatever the hour", &five_early, &five_late, 0, 0, 0},
        {"one day whatever the hour, flag set", &five_late, &five_early, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compare_record_book_entries(c.a, c.b, c.flag), c.by_value) << c.what;
        EXPECT_EQ(compare_record_book_entries_by_date(c.a, c.b, c.flag), c.by_date) << c.what;
    }
}

}  // namespace
