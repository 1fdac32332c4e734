// Tests that recompute earned-run averages from real season lines of the shared baseball data set.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "test_support.h"

namespace {

// The rows of a CSV file without quoted fields, keyed by the header's names.
class CSV_TABLE {
public:
    // Fails only when no header line can be read, which covers both a file that can't be opened
    // and an empty one. A file with a header and nothing below it loads as a table without rows.
    bool load(const std::string& path) {
        std::ifstream in(path);
        std::string line;
        if (!std::getline(in, line)) return false;
        header_ = split(line);
        while (std::getline(in, line)) {
            // The carriage return goes first, so that a line holding nothing else counts as empty
            // and is dropped by the next test.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) rows_.push_back(split(line));
        }
        return true;
    }
    // An unknown name gives -1, which field() accepts and reads as an empty field in every row.
    int column(const std::string& name) const {
        for (size_t i = 0; i < header_.size(); ++i) {
            if (header_[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }

private:
    static std::vector<std::string> split(const std::string& line) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, ',')) fields.push_back(field);
        // getline reports no field after a final comma: "a,b," yields just "a" and "b". The empty
        // third one is added here, so that a row with a blank last column is as long as the
        // header.
        if (!line.empty() && line.back() == ',') fields.emplace_back();
        return fields;
    }
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

// An empty result means that there is no data folder; the tests below then skip instead of
// failing.
std::string data_file(const char* name) {
    const std::string folder = test_support::shared_data_folder();
    return folder.empty() ? std::string() : folder + "/baseballdatabank/" + name;
}

const std::string& field(const std::vector<std::string>& row, int column) {
    // The result is a reference, so the empty string must outlive the call; a local one would
    // leave the caller with a dangling reference.
    static const std::string empty;
    return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : empty;
}

// The file's ERA counts an out as a true third and is printed to two places;
// ours counts it as 0.333 of an inning, which raises an ERA by at most 0.1 %.
void expect_era_matches(double ours, double printed, const std::string& what) {
    // The first term is half a unit of the second decimal, the second covers the thirds, and the
    // last absorbs floating-point noise. A printed 4.31 may differ by 0.005 + 0.00474, just under
    // 0.01.
    EXPECT_NEAR(ours, printed, 0.005 + 0.0011 * printed + 1e-9) << what;
}

// A pitching line of innings given as outs.
BASIC_PITCHING_STATS line_of(int32_t outs, int32_t earned_runs) {
    BASIC_PITCHING_STATS line;
    // 200 outs become 66 full innings and a remainder of 2, so ipf stays within 0 to 2.
    line.ip = static_cast<int16_t>(outs / 3);
    line.ipf = static_cast<uint8_t>(outs % 3);
    line.er = static_cast<int16_t>(earned_runs);
    return line;
}

TEST(StatisticsRealData, PitcherSeasonsAndTheirStints) {
    const std::string path = data_file("Pitching.csv");
    CSV_TABLE table;
    // GTEST_SKIP leaves the test at once, so nothing below runs on an empty table.
    if (path.empty() || !table.load(path)) GTEST_SKIP() << "shared baseball data set not present";
    const int player = table.column("playerID");
    const int year = table.column("yearID");
    const int outs_column = table.column("IPouts");
    const int er_column = table.column("ER");
    const int era_column = table.column("ERA");
    // With a column of -1 the fields would read as empty: no row would be checked, or all players
    // of a year would fall under one key.
    ASSERT_GE(player, 0);
    ASSERT_GE(outs_column, 0);
    ASSERT_GE(era_column, 0);

    // total is summed by the code under test, while outs and earned_runs are plain sums kept
    // beside it as the reference.
    struct SEASON {
        PITCHING_STATS total;
        int32_t outs = 0;
        int32_t earned_runs = 0;
    };
    std::map<std::string, SEASON> seasons;
    int checked = 0;
    for (const std::vector<std::string>& row : table.rows()) {
        // std::stoi throws on an empty string, so rows with a blank count are left out before the
        // conversion.
        if (field(row, outs_column).empty() || field(row, er_column).empty()) continue;
        const int32_t outs = std::stoi(field(row, outs_column));
        const int32_t earned_runs = std::stoi(field(row, er_column));
        // Without outs there is no finite ERA. Since entries of seasons are made further down,
        // this also keeps season.outs above 0 for the division after the loop.
        if (outs <= 0) continue;
        const BASIC_PITCHING_STATS line = line_of(outs, earned_runs);

        // Every stint on its own against the printed ERA.
        if (!field(row, era_column).empty()) {
            PITCHING_STATS stint;
            stint.accumulate_basic_pitching(line);
            expect_era_matches(stint.era, std::stod(field(row, era_column)),
                               field(row, player) + " " + field(row, year));
            ++checked;
        }
        // The stints of a season summed: the outs must all arrive.
        SEASON& season = seasons[field(row, player) + "/" + field(row, year)];
        // The map creates a zeroed entry at a player's first stint of the year; later stints with
        // the same key add to it.
        season.total.accumulate_basic_pitching(line);
        season.outs += outs;
        season.earned_runs += earned_runs;
    }
    // A lower bound on the comparisons made; without it the test would pass even if every row had
    // been skipped.
    EXPECT_GT(checked, 40000);

    for (const auto& [key, season] : seasons) {
        // Both checks are needed. Stints of 200 and 50 outs are 66 innings and 2 outs plus 16 and
        // 2. A sum left at 82 and 4 still makes 250 outs, and only the limit on ipf shows that the
        // carry to 83 and 1 is missing.
        EXPECT_EQ(season.total.ip * 3 + season.total.ipf, season.outs) << key;
        EXPECT_LE(season.total.ipf, 2) << key;
        // Nine innings are 27 outs: 50 earned runs in 200 outs give 27 x 50 / 200 = 6.75.
        expect_era_matches(season.total.era, 27.0 * season.earned_runs / season.outs, key);
    }
}

TEST(StatisticsRealData, TeamSeasonsAndTheLeagueOf2009) {
    const std::string path = data_file("Teams.csv");
    CSV_TABLE table;
    if (path.empty() || !table.load(path)) GTEST_SKIP() << "shared baseball data set not present";
    const int year = table.column("yearID");
    const int team = table.column("teamID");
    const int outs_column = table.column("IPouts");
    const int er_column = table.column("ER");
    const int era_column = table.column("ERA");
    ASSERT_GE(outs_column, 0);
    ASSERT_GE(era_column, 0);

    // Built from the teams' totals with accumulate_pitching, not from basic lines, so the final
    // ERA also tests adding one total to another.
    PITCHING_STATS league_2009;
    int checked = 0;
    for (const std::vector<std::string>& row : table.rows()) {
        if (field(row, outs_column).empty() || field(row, er_column).empty() ||
            field(row, era_column).empty()) {
            continue;
        }
        const int32_t outs = std::stoi(field(row, outs_column));
        if (outs <= 0) continue;
        PITCHING_STATS season;
        season.accumulate_basic_pitching(line_of(outs, std::stoi(field(row, er_column))));
        expect_era_matches(season.era, std::stod(field(row, era_column)),
                           field(row, team) + " " + field(row, year));
        ++checked;
        if (field(row, year) == "2009") league_2009.accumulate_pitching(season);
    }
    EXPECT_GT(checked, 2900);
    // The 2009 major leagues: a league ERA of 4.31 over 30 teams.
    EXPECT_NEAR(league_2009.era, 4.31, 0.005);
}

}  // namespace
