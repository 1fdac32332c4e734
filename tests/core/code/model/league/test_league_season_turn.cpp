// The turn of a league's year: the wrap-up at the off-season start (big seasons, releases of players the league
// no longer admits, the season record), the yearly archives of the text logs under the world's retention
// settings, the award winners of the season record and the history queries, and the trimming of game lines.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "mytools/developer_tools.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

// The log files of a folder, by name: archiving renames the running log, deleting removes an archive.
class LOG_FILES final : public TEXT_LOG_SERVICES {
public:
    // Installs itself as the log services for its lifetime and removes itself at the end, so no
    // pointer to a dead object stays behind. Copying is deleted because a destroyed copy would
    // uninstall the original.
    LOG_FILES() { install_text_log_services(this); }
    ~LOG_FILES() override { install_text_log_services(nullptr); }
    LOG_FILES(const LOG_FILES&) = delete;
    LOG_FILES& operator=(const LOG_FILES&) = delete;

    // The kind indexes both tables and must lie in 0 to 13: 4 to 7 are league logs, 9 to 13 team
    // logs. Year 0 names the running log. Kind 11, id 5 and year 2010 give team_5_news_2010.txt,
    // while year 0 gives team_5_news.txt.
    static std::string name(int32_t kind, int32_t id, int32_t year) {
        static const char* const prefixes[] = {"", "", "", "", "league_", "league_", "league_", "league_",
                                               "", "team_", "team_", "team_", "team_", "team_"};
        static const char* const suffixes[] = {"", "", "", "", "_transactions", "_all_transactions",
                                               "_news", "_injuries", "", "_transactions", "_all_transactions",
                                               "_news", "_injuries", "_development"};
        std::string text = std::string(prefixes[kind]) + std::to_string(id) + suffixes[kind];
        if (year != 0) text += "_" + std::to_string(year);
        return text + ".txt";
    }
    bool logs_suspended() const override { return false; }
    void add_line(const char*, int32_t, int32_t) const override {}
    void flush() const override { ++flushes; }
    void archive(int32_t kind, int32_t id, int32_t year) const override {
        // The archive appears only if a running log was there to be renamed, so archiving an
        // absent log leaves no trace.
        if (files.erase(name(kind, id, 0)) != 0) files.insert(name(kind, id, year));
    }
    void delete_archive(int32_t kind, int32_t id, int32_t year) const override { files.erase(name(kind, id, year)); }
    // The first text for a file creates its entry and later ones are appended, so the number of
    // entries tells how many files were written to.
    void append_to_world_file(const char* file, const char* text) const override { world_files[file] += text; }

    // The interface's methods are const, so what they record has to be mutable.
    mutable std::set<std::string> files;
    mutable std::map<std::string, std::string> world_files;
    mutable int32_t flushes = 0;
};

TEST(LeagueSeasonTurn, TheRetentionSettingsDecideWhichArchivesOfTheNewsSurviveThePreseason) {
    struct CASE {
        uint8_t keep_news;
        std::set<std::string> left;
    };
    // Each case starts with the running log and the archives of 2008 and 2009, and closes 2010.
    // Without retention the running log vanishes and no 2010 archive is left, while the older
    // archives stay. With two years the 2010 archive arrives and that of 2010 - 2 = 2008 goes.
    // With all years nothing is deleted.
    const CASE cases[] = {
        {LOG_RETENTION_NONE, {"team_5_news_2008.txt", "team_5_news_2009.txt"}},
        {LOG_RETENTION_TWO_YEARS, {"team_5_news_2009.txt", "team_5_news_2010.txt"}},
        {LOG_RETENTION_ALL, {"team_5_news_2008.txt", "team_5_news_2009.txt", "team_5_news_2010.txt"}},
    };
    for (const CASE& c : cases) {
        // Created inside the loop, so each case has its own set of files and uninstalls its
        // services before the next case installs others.
        LOG_FILES logs;
        logs.files = {"team_5_news.txt", "team_5_news_2008.txt", "team_5_news_2009.txt"};
        archive_text_log(TXT_TEAM_NEWS, 5, 2010, c.keep_news);
        EXPECT_EQ(logs.files, c.left) << int(c.keep_news);
    }
    // Ten years: the archive of ten seasons ago goes.
    LOG_FILES logs;
    // 2010 - 10 = 2000 is the archive that must go; 2001 lies just inside the limit and shows that
    // the deletion does not reach too far.
    logs.files = {"league_2_injuries.txt", "league_2_injuries_2000.txt", "league_2_injuries_2001.txt"};
    archive_text_log(TXT_LEAGUE_INJURIES, 2, 2010, LOG_RETENTION_TEN_YEARS);
    EXPECT_EQ(logs.files, (std::set<std::string>{"league_2_injuries_2001.txt", "league_2_injuries_2010.txt"}));
}

TEST(LeagueSeasonTurn, ThePreseasonArchivesNewsInjuriesAndDevelopmentAndTheOffSeasonTheTransactions) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{1}});
    // The three settings differ on purpose, so a log archived under the wrong one shows up in the
    // final set of files.
    records.w().keep_news_logs = LOG_RETENTION_ALL;
    records.w().keep_injury_logs = LOG_RETENTION_NONE;
    records.w().keep_transaction_logs = LOG_RETENTION_TWO_YEARS;
    LOG_FILES logs;
    const int32_t l = league.league_id;
    const int32_t t = records.team(1)->team_id;
    // The running logs of the league, followed by those of its team; the numbers are the kinds
    // that the name tables are indexed by.
    for (int32_t kind : {4, 5, 6, 7})
        logs.files.insert(LOG_FILES::name(kind, l, 0));
    for (int32_t kind : {9, 10, 11, 12, 13})
        logs.files.insert(LOG_FILES::name(kind, t, 0));
    // Two years before the season being closed, 2030 - 2 = 2028, so the two-year setting for
    // transactions has an archive to delete.
    logs.files.insert(LOG_FILES::name(TXT_TEAM_TRANSACTIONS, t, 2028));

    // The wrap-up handles the transaction logs alone. News, injuries and development keep running
    // until the reset, which is why the two calls are checked one after the other.
    league.wrap_up_season();
    EXPECT_GE(logs.flushes, 1);
    EXPECT_EQ(logs.files.count("league_1_transactions_2030.txt"), 1u);
    EXPECT_EQ(logs.files.count("league_1_all_transactions_2030.txt"), 1u);
    EXPECT_EQ(logs.files.count("team_1_transactions_2030.txt"), 1u);
    EXPECT_EQ(logs.files.count("team_1_transactions_2028.txt"), 0u);
    EXPECT_EQ(logs.files.count("team_1_news.txt"), 1u);  // still running until the preseason

    league.reset_for_new_season();
    // The comparison covers the whole set. The injury logs of league and team are missing because
    // their retention is none, and no running log is left over.
    const std::set<std::string> expected = {
        "league_1_transactions_2030.txt", "league_1_all_transactions_2030.txt", "league_1_news_2030.txt",
        "team_1_transactions_2030.txt",   "team_1_all_transactions_2030.txt",   "team_1_news_2030.txt",
        "team_1_development_2030.txt"};
    EXPECT_EQ(logs.files, expected);
}

TEST(LeagueSeasonTurn, TheWrapUpRecordsBigSeasonsAndReleasesThoseTheFeederLeagueNoLongerAdmits) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{1}});
    LEAGUE& fed = records.add_league("Fed");
    // Players this league no longer admits become eligible for the draft of the league named here,
    // as checked at the end.
    league.feeding_league_id = static_cast<int16_t>(fed.league_id);
    league.age_maximum = 22;
    TEAM& team = *records.team(1);

    PLAYER& ace = records.add_player();
    ace.league_id = league.league_id;
    auto* pitching = new BASIC_PITCHING_STATS;
    pitching->league_id = league.league_id;
    pitching->team_id = team.team_id;
    // The wrap-up's big seasons come from season lines like this one, tied to the league and team
    // and carrying split 1.
    pitching->split_id = 1;
    pitching->w = 20;
    ace.lists_part().season_pitching_lines.add(pitching);
    auto* batting = new BASIC_BATTING_STATS;
    batting->league_id = league.league_id;
    batting->team_id = team.team_id;
    batting->split_id = 1;
    batting->rbi = 150;
    // The lines hold three large numbers, in w, rbi and hr, yet just two accomplishments are
    // expected below.
    batting->hr = 49;
    ace.lists_part().season_batting_lines.add(batting);
    // Both marks belong to the season that ends, so the wrap-up has to clear them.
    ace.must_be_active = 1;
    ace.was_traded = 1;

    PLAYER& old = records.add_player();
    old.league_id = league.league_id;
    old.team_id = team.team_id;
    // One year over the maximum of 22, while the other player is exactly 22: the limit itself is
    // still admitted.
    old.age = 23;
    team.roster[0] = old.id;
    // He also holds a place on the active roster, so the release is tried on a player listed in
    // both.
    team.active_roster[0] = old.id;
    PLAYER& young = records.add_player();
    young.league_id = league.league_id;
    young.team_id = team.team_id;
    young.age = 22;
    team.roster[1] = young.id;

    league.wrap_up_season();

    // Kept as a list, not a set, so the order in which the accomplishments were recorded is
    // checked as well.
    std::vector<int32_t> types;
    for (int32_t i = 0; i < league.accomplishments.get_count(); ++i) {
        const auto* a = league.accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(i);
        EXPECT_EQ(a->player_id, ace.id);
        EXPECT_EQ(a->year, 2030);
        types.push_back(a->type);
    }
    EXPECT_EQ(types, (std::vector<int32_t>{8, 7}));
    EXPECT_EQ(ace.must_be_active, 0);
    EXPECT_EQ(ace.was_traded, 0);

    // A release leaves him without a team and eligible for the draft of the other league; the
    // player at the limit keeps his team and is not eligible.
    EXPECT_EQ(old.team_id, 0);
    EXPECT_EQ(old.draft_eligible, 1);
    EXPECT_EQ(old.draft_league_id, fed.league_id);
    EXPECT_EQ(young.team_id, team.team_id);
    EXPECT_EQ(young.draft_eligible, 0);
    // The season's record is written.
    ASSERT_EQ(league.histories.get_count(), 1);
    EXPECT_EQ(league.histories.get_as<LEAGUE_HISTORY>(0)->year, 2030);
}

TEST(LeagueSeasonTurn, TheWrapUpPaysTheSeasonsPlayingTimeBonusesIntoTheSeasonsAccounts) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{1}});
    league.rules_financials = 1;
    TEAM& team = *records.team(1);
    team.finances.player_expenses = 1000000;
    // Adds a rostered player in the first team's organization with a major league contract that
    // pays 250,000 from 500 plate appearances on. The season line with the given count is all that
    // differs between two calls.
    const auto regular = [&](int16_t pa) {
        PLAYER& player = records.add_player();
        player.league_id = league.league_id;
        player.team_id = team.team_id;
        player.organization_id = team.team_id;
        player.position = 6;
        player.contract.is_major = 1;
        player.contract.years = 3;
        player.contract.minimum_pa = 500;
        player.contract.minimum_pa_bonus = 250000;
        add_to_roster_slots(team.roster, player.id);
        auto* batting = new BASIC_BATTING_STATS;
        batting->year = 2030;
        batting->league_id = league.league_id;
        batting->team_id = team.team_id;
        batting->split_id = 1;
        batting->g = 150;
        batting->pa = pa;
        player.lists_part().season_batting_lines.add(batting);
    };
    // 500 is exactly the minimum and already earns the bonus; 499 is one short. Together they pin
    // the border.
    regular(500);  // earns it
    regular(499);  // does not

    league.wrap_up_season();
    // 1,000,000 plus a single bonus of 250,000. Had both players been paid, it would read
    // 1,500,000.
    EXPECT_EQ(team.finances.player_expenses, 1250000);
    // The bonus must be booked before this call, which moves the season's accounts into the last
    // season's; booked afterwards, it would burden the new year.
    league.close_team_finances();
    EXPECT_EQ(team.last_finances.player_expenses, 1250000);
}

// The season's staff firings as the database counts them.
class FIRING_COUNTS final : public PLAYER_SERVICES {
public:
    // Replaces the installed player services for its lifetime. It is declared after the records in
    // the test, so it is destroyed before them.
    FIRING_COUNTS() { install_player_services(this); }
    ~FIRING_COUNTS() override { install_player_services(nullptr); }
    FIRING_COUNTS(const FIRING_COUNTS&) = delete;
    FIRING_COUNTS& operator=(const FIRING_COUNTS&) = delete;
    // Slot 0 counts the firings by top clubs and slot 1 those by affiliates; the report prints
    // them as Major and Minor.
    void count_staff_firing(bool by_affiliate) override { ++counts[by_affiliate ? 1 : 0]; }
    int32_t staff_firings(bool by_affiliate) override { return counts[by_affiliate ? 1 : 0]; }
    void reset_staff_firings() override { counts[0] = counts[1] = 0; }
    int32_t counts[2] = {};
};

TEST(LeagueSeasonTurn, TheDeveloperReportIsAppendedOnlyWithTheDeveloperTools) {
    SEASON_RECORDS records;
    LOG_FILES logs;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}});
    LEAGUE& minor = records.add_league("Minor");
    // The parent id makes this a minor league, whose report must leave the firing counts alone.
    minor.parent_league_id = league.league_id;
    TEAM& minor_team = records.add_team();
    minor_team.league_id = minor.league_id;
    TEAM& first = *records.team(1);
    TEAM& second = *records.team(2);
    // Markets of 4 and 7 average to the 5.50 expected in the report.
    first.finances.market = 4;
    second.finances.market = 7;
    first.finances.fan_interest = 95;
    // 95 + 10 would be 105 and is capped at 100; the other team has 40 - 5 = 35, so the average is
    // 67.50. The modifiers themselves average (10 - 5) / 2 = 2.50.
    first.finances.fan_modifier = 10;  // kept at 100
    second.finances.fan_interest = 40;
    second.finances.fan_modifier = -5;
    // The first index selects the value or the stats value and the second the position: [0][13] is
    // printed as CL, [1][1] as P. Distinct numbers show that each line reads its own field.
    league.position_rating_levels[0][13] = 120;
    league.position_rating_levels[1][1] = 95;
    league.avg_rating_extra3 = 110;
    league.avg_rating_fielding[9] = 77;
    // The two players at position 1 are the pitchers and average (30 + 25) / 2 = 27.50 years; the
    // one at position 6 stands alone for the batters with 24.00.
    for (const auto& [age, position] : std::vector<std::pair<int16_t, uint8_t>>{{30, 1}, {25, 1}, {24, 6}}) {
        PLAYER& player = records.add_player();
        player.league_id = league.league_id;
        player.age = age;
        player.position = position;
    }
    FIRING_COUNTS firings;
    firings.counts[0] = 1;
    firings.counts[1] = 2;

    // Set explicitly, since the switch is global and could carry over from elsewhere; it is turned
    // off again after the last report for the same reason.
    set_developer_tools_enabled(false);
    league.wrap_up_season();
    EXPECT_TRUE(logs.world_files.empty());
    EXPECT_EQ(firings.counts[0] + firings.counts[1], 3);  // no report, no new count

    set_developer_tools_enabled(true);
    // This first report prints the firings 1 and 2 and then sets both counts back to zero.
    league.wrap_up_season();
    firings.counts[1] = 1;  // fired since the top league's report
    minor.wrap_up_season();
    EXPECT_EQ(firings.counts[1], 1);  // a minor league's report keeps the count
    // Prints the one firing still counted after the minor league's report and starts the count
    // anew once more.
    league.wrap_up_season();          // a second report is appended after the first
    set_developer_tools_enabled(false);
    // Three reports went to two files, one for each league. The size is checked before the lookups
    // below, which could themselves create an entry.
    ASSERT_EQ(logs.world_files.size(), 2u);
    const std::string& report = logs.world_files["league_dev_" + std::to_string(league.league_id) + ".txt"];
    const std::string year = "\n\nYear 2030:\n\n";
    const size_t later = report.rfind(year);
    // The two reports differ only in digits, so they are equally long and the second heading must
    // start exactly in the middle. This also shows that nothing was written before the first
    // heading.
    ASSERT_EQ(later, report.size() / 2) << report;
    const std::string first_report = report.substr(0, later);
    for (const char* line : {"Overall Value CL: 120\n", "Overall Stats Value P: 95\n", "Average babip: 110\n\n",
                             "Overall Fielding RF: 77\n", "\nAverage Pi: 27.50\n", "\nAverage Ba: 24.00\n",
                             "\nAverage Market: 5.50\n", "\nAverage Fan: 67.50\n", "\nAverage Fan Mod: 2.50\n",
                             "\nFired Major: 1\n", "\nFired Minor: 2\n"}) {
        EXPECT_NE(first_report.find(line), std::string::npos) << line;
    }
    // The compared text is 16 characters long, line breaks included; it must be the very end, with
    // nothing following the firings.
    EXPECT_EQ(first_report.compare(first_report.size() - 16, 16, "\nFired Minor: 2\n"), 0);
    // The top league's report started the count anew: the second holds only the firing since.
    EXPECT_NE(report.find("\nFired Major: 0\n\nFired Minor: 1\n", later), std::string::npos) << report;
    const std::string& minor_report = logs.world_files["league_dev_" + std::to_string(minor.league_id) + ".txt"];
    EXPECT_NE(minor_report.find("\nFired Major: 0\n\nFired Minor: 1\n"), std::string::npos) << minor_report;
    EXPECT_EQ(firings.counts[0] + firings.counts[1], 0);
}

// Every finished season adds a record to each league: it keeps the season's playoff rounds, their names
// and the champion, not the league's custom pairing rules, which are the league's alone (tens of
// kilobytes, a season record's copy of them stored nowhere and read by nothing).
TEST(LeagueSeasonTurn, TheSeasonRecordKeepsTheSeasonsPlayoffRoundsWithoutTheLeaguesPairingRules) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    // A reference to the league's own rules, not a copy, so the checks after archiving see
    // whatever the archiving did to them.
    LEAGUE_PLAYOFFS& rules = league.league_playoffs;
    rules.play_off_mode = 1;
    rules.round = 2;
    rules.max_round = 2;
    rules.num_wild_cards = 1;
    rules.best_of[0] = 5;
    rules.best_of[1] = 7;
    rules.round_names[0] = "Semifinal";
    rules.round_names[1] = "Final";
    rules.split_season = 1;
    rules.allstar_winner_homefield = 1;
    rules.allstar_winner = 2;
    rules.winner = 4;
    rules.round_matchup_mode[0] = 1;
    rules.use_custom_playoffs = 1;
    rules.custom_qualifier_grid[0][0][0] = 1;
    rules.custom_pairing_table[0][0][0].seed = 1;
    league.archive_season();
    // The second call shows that the first copied the names and settings instead of moving them
    // out: both records must hold the same values.
    league.archive_season();

    ASSERT_EQ(league.histories.get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const PLAYOFF_SEASON_BLOCK& kept = league.histories.get_as<LEAGUE_HISTORY>(i)->playoffs;
        EXPECT_EQ(kept.play_off_mode, 1);
        EXPECT_EQ(kept.round, 2);
        EXPECT_EQ(kept.max_round, 2);
        EXPECT_EQ(kept.num_wild_cards, 1);
        EXPECT_EQ(kept.best_of[0], 5);
        EXPECT_EQ(kept.best_of[1], 7);
        EXPECT_STREQ(kept.round_names[0].c_str(), "Semifinal");
        EXPECT_STREQ(kept.round_names[1].c_str(), "Final");
        EXPECT_EQ(kept.split_season, 1);
        EXPECT_EQ(kept.allstar_winner_homefield, 1);
        EXPECT_EQ(kept.allstar_winner, 2);
        EXPECT_EQ(kept.winner, 4);
    }
    EXPECT_EQ(league.get_champion_of_year(2030), 4);
    // The league's rules stay as they were, and a season record is a small fraction of them.
    EXPECT_EQ(rules.custom_pairing_table[0][0][0].seed, 1);
    EXPECT_STREQ(rules.round_names[1].c_str(), "Final");
    // Guards the size itself: should the pairing tables find their way back into the season
    // record, it would no longer stay below an eighth of the rules.
    EXPECT_LT(sizeof(LEAGUE_HISTORY), sizeof(LEAGUE_PLAYOFFS) / 8);
}

// The award is handed to the player's list and not freed here. Position matters for fielding
// awards and is 0 for the others.
PLAYER_AWARD* give_award(PLAYER& player, int32_t league_id, int32_t season, uint8_t kind, uint8_t sub_league,
                         uint8_t position = 0) {
    auto* award = new PLAYER_AWARD;
    award->league_id = league_id;
    award->season = static_cast<int16_t>(season);
    award->award_id = kind;
    award->sub_league_id = sub_league;
    award->position = position;
    player.lists_part().awards.add(award);
    return award;
}

TEST(LeagueSeasonTurn, TheSeasonRecordHoldsTotalsFixturesAndAwardWinnersWithinItsSlots) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    for (int32_t id = 1; id <= 4; ++id) {
        // Teams 1 and 2 form the first sub-league, 3 and 4 the second. Their hits of 100 to 400
        // add up to 300 and 700, and the second pair's strikeouts to 30 + 40 = 70, so a swapped
        // sub-league would show.
        records.team(id)->batting_stats.h = static_cast<int16_t>(100 * id);
        records.team(id)->pitching_stats.k = static_cast<int16_t>(10 * id);
    }
    league.player_fielding_totals[6].e = 7;
    // The last round pairs one team of each sub-league. The pennant winners are therefore its two
    // teams: 3, which won it, and 1, which lost it.
    auto* final_series = new PLAYOFF_FIXTURE;
    final_series->team_id0 = 1;
    final_series->team_id1 = 3;
    final_series->winner = 3;
    league.playoff_fixtures.add(final_series);
    league.league_playoffs.max_round = 1;
    league.league_playoffs.winner = 3;
    league.archive_season();

    ASSERT_EQ(league.histories.get_count(), 1);
    // The reference is kept because the award winners are later written into this same record,
    // which the pointer comparison below confirms.
    const auto& record = *league.histories.get_as<LEAGUE_HISTORY>(0);
    EXPECT_EQ(record.batting_stats[0].h, 300);
    EXPECT_EQ(record.batting_stats[1].h, 700);
    EXPECT_EQ(record.pitching_stats[1].k, 70);
    EXPECT_EQ(record.position_fielding_stats[6].e, 7);
    EXPECT_EQ(record.playoff_fixtures.get_count(), 1);
    EXPECT_EQ(record.sub_leagues.get_count(), 2);

    // Queries: the champion, the pennant winner of each sub-league, the first year, past totals.
    EXPECT_EQ(league.get_champion_of_year(2030), 3);
    EXPECT_EQ(league.get_pennant_winner(2030, 0), 1);
    EXPECT_EQ(league.get_pennant_winner(2030, 1), 3);
    // A year without a record gives 0, not the winner of another year.
    EXPECT_EQ(league.get_pennant_winner(2029, 1), 0);
    EXPECT_EQ(league.get_first_season_year(), 2030);
    // Moving the league on a year turns 2030 into a past season, whose totals must come from the
    // record and no longer from the teams.
    league.season_year = 2031;
    league.load_year_totals(2030, 1);
    EXPECT_EQ(league.scratch_batting_totals.h, 700);
    league.load_year_totals(2030, -1);  // a past year keeps no all-league total
    EXPECT_EQ(league.scratch_batting_totals.h, 0);
    league.load_year_totals(2031, -1);
    // The current year adds up the teams as they stand: 100 + 200 + 300 + 400 = 1000.
    EXPECT_EQ(league.scratch_batting_totals.h, 1000);
    // Set back so that the award winners below are looked up for the season that has a record.
    league.season_year = 2030;

    // Award winners: the later award of a kind wins, 30 All-Stars at most, slots outside the record skipped.
    PLAYER& first = records.add_player();
    PLAYER& second = records.add_player();
    give_award(first, league.league_id, 2030, AWARD_HITTER_OF_THE_YEAR, 0);
    give_award(second, league.league_id, 2030, AWARD_HITTER_OF_THE_YEAR, 0);
    give_award(first, league.league_id, 2030, AWARD_DEFENSE, 1, 6);
    give_award(first, league.league_id, 2029, AWARD_PITCHER_OF_THE_YEAR, 0);  // another season
    // The record has slots for sub-leagues 0 and 1; index 2 must be skipped and not written beyond
    // them.
    give_award(first, league.league_id, 2030, AWARD_ROOKIE_OF_THE_YEAR, 2);   // a third sub-league
    give_award(first, league.league_id, 2030, AWARD_DEFENSE, 0, 12);          // a damaged position
    std::vector<int32_t> stars;
    // One more than the 30 slots, so the last player has to be dropped without overwriting a
    // neighbour.
    for (int32_t i = 0; i < 31; ++i) {
        PLAYER& star = records.add_player();
        give_award(star, league.league_id, 2030, AWARD_ALL_STAR, 1);
        stars.push_back(star.id);
    }
    const LEAGUE_HISTORY* filled = league.record_award_winners();
    ASSERT_EQ(filled, &record);
    EXPECT_EQ(record.best_hitter_id[0], second.id);
    EXPECT_EQ(record.best_fielder_id[1][6], first.id);
    // Still empty, because the only pitching award given belongs to 2029.
    EXPECT_EQ(record.best_pitcher_id[0], 0);
    EXPECT_EQ(record.best_rookie_id[0] + record.best_rookie_id[1], 0);
    EXPECT_EQ(record.all_star[1][0], stars[0]);
    // Slot 29 is the last one and still holds the thirtieth player, so the thirty-first did not
    // replace him.
    EXPECT_EQ(record.all_star[1][29], stars[29]);
    league.season_year = 2031;
    // No season record exists for 2031, and none is created to hold the awards.
    EXPECT_EQ(league.record_award_winners(), nullptr);
}

TEST(LeagueSeasonTurn, TheResetTrimsTheLeaguesGameLinesOfEveryPlayerAndKeepsOtherLeagues) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    LEAGUE& other = records.add_league("Other");
    PLAYER& active = records.add_player();
    PLAYER& retired = records.add_player();
    // Retired players carry game lines too; a reset that visited the active ones alone would leave
    // his behind.
    retired.retired = 1;
    for (PLAYER* player : {&active, &retired}) {
        // Each player starts with one batting and one pitching line in both leagues, so exactly
        // one of each kind must remain, the other league's.
        for (int32_t id : {league.league_id, other.league_id}) {
            auto* game = new BASIC_BATTING_STATS;
            game->league_id = id;
            player->lists_part().game_batting_lines.add(game);
            auto* pitched = new BASIC_PITCHING_STATS;
            pitched->league_id = id;
            player->lists_part().game_pitching_lines.add(pitched);
        }
    }
    league.reset_for_new_season();
    for (PLAYER* player : {&active, &retired}) {
        ASSERT_EQ(player->lists().game_batting_lines.get_count(), 1) << player->id;
        EXPECT_EQ(player->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(0)->league_id,
                  other.league_id);
        ASSERT_EQ(player->lists().game_pitching_lines.get_count(), 1) << player->id;
    }
}

TEST(LeagueSeasonTurn, AnAccomplishmentRaisesMoraleWithoutOverflowAndAMilestoneWritesItsHistoryLine) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    PLAYER& player = records.add_player();
    // Only 67 below 32767, the highest value of a signed 16-bit number. The rise must stop there,
    // where an unchecked sum would wrap round to a negative morale.
    player.morale_player_performance = 32700;
    // The 3000 is the milestone: it is stored as the first value of the accomplishment and appears
    // as the ordinal in the player's history line.
    league.add_accomplishment(10, player.id, 1, 2030, 3000, 2, 0, 0, 0);
    EXPECT_EQ(player.morale_player_performance, 32767);
    ASSERT_EQ(league.accomplishments.get_count(), 1);
    EXPECT_EQ(league.accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(0)->values[0], 3000);
    EXPECT_EQ(records.lines_of(TXT_PLAYER_HISTORY, player.id),
              std::vector<std::string>{"Collects his 3000th career Test League hit!"});
    // A ghost player's feat records nothing.
    PLAYER& ghost = records.add_player();
    ghost.fill_in = 1;
    league.add_accomplishment(5, ghost.id, 1, 2030, 0, 0, 0, 0, 0);
    // Still the one accomplishment of the first player.
    EXPECT_EQ(league.accomplishments.get_count(), 1);
}

TEST(LeagueSeasonTurn, ThePlayersSeasonDecidesHisRoleOrPosition) {
    struct CASE {
        const char* name;
        int32_t position;
        int32_t games, starts, saves;  // pitching
        int32_t third_base, shortstop;  // games in the field
        // What the season's lines should lead to. A pitcher's row expects a role while his
        // position stays 1; a fielder's row expects a position while the role stays as it was.
        int32_t role_after, position_after;
    };
    // Starting 15 of 30 games is enough for role 11. Of the pitchers with 60 games, 20 saves give
    // role 13, while 4 or 18 give 12. Among fielders the most games decide, and at 50 to 50 the
    // lower position number, 5, is taken.
    const CASE cases[] = {
        {"half his games started", 1, 30, 15, 0, 0, 0, 11, 1},
        {"a closer", 1, 60, 0, 20, 0, 0, 13, 1},
        {"few saves", 1, 60, 0, 4, 0, 0, 12, 1},
        {"saves in too few games", 1, 60, 1, 18, 0, 0, 12, 1},
        {"no pitching", 1, 0, 0, 0, 0, 0, 99, 1},
        {"most games at third", 6, 0, 0, 0, 100, 40, 99, 5},
        {"tied: the first position", 6, 0, 0, 0, 50, 50, 99, 5},
        {"no fielding", 6, 0, 0, 0, 0, 0, 99, 6},
    };
    for (const CASE& c : cases) {
        SEASON_RECORDS records;
        LEAGUE& league = records.add_league();
        PLAYER& player = records.add_player();
        player.position = static_cast<uint8_t>(c.position);
        // A value none of the decided roles uses, so a row expecting 99 proves that the role was
        // not touched.
        player.role = 99;
        if (c.games > 0) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = 2030;
            line->league_id = league.league_id;
            line->split_id = 1;
            line->g = static_cast<int16_t>(c.games);
            line->gs = static_cast<int16_t>(c.starts);
            line->s = static_cast<int16_t>(c.saves);
            player.lists_part().season_pitching_lines.add(line);
        }
        for (const auto& [field, games] : {std::pair{5, c.third_base}, std::pair{6, c.shortstop}}) {
            // Without games no line is added at all, so the last row has no fielding line of the
            // current season, not one with zero games.
            if (games == 0) continue;
            auto* line = new BASIC_FIELDING_STATS;
            line->year = 2030;
            line->league_id = league.league_id;
            line->position = static_cast<int16_t>(field);
            line->g = static_cast<int16_t>(games);
            player.lists_part().season_fielding_lines.add(line);
        }
        // A line of another season counts for nothing.
        auto* old = new BASIC_FIELDING_STATS;
        old->year = 2029;
        old->league_id = league.league_id;
        old->position = 2;
        // More games than any row has in the field. If the year were ignored, the fielders would
        // end up at position 2.
        old->g = 150;
        player.lists_part().season_fielding_lines.add(old);
        player.update_season_position(league.league_id);
        EXPECT_EQ(player.role, c.role_after) << c.name;
        EXPECT_EQ(player.position, c.position_after) << c.name;
    }
}

}  // namespace
