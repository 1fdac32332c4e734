// The day driver's weekly step keeps each team's place in the power rankings: the page of the second Tuesday
// shows as last week's place the place of the first Tuesday's page, and report-set builds in between store
// nothing.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "../report_world.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "mytools/enum_calendar_texts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/report_makers.h"
#include "simulation/day/day_services.h"

namespace {

// Team id -> "place (last week's place)" as the page shows them.
std::map<std::string, std::pair<std::string, std::string>> places_on(const std::string& html) {
    std::map<std::string, std::pair<std::string, std::string>> places;
    std::regex re("<td>(\\d+)(?:st|nd|rd|th)  \\(([^)]*)\\)</td><td class=\"name\"><a href=\"../teams/team_(\\d+).html\">");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it)
        places[(*it)[3].str()] = {(*it)[1].str(), (*it)[2].str()};
    return places;
}

std::string without_suffix(const std::string& ordinal) {
    return ordinal == "-" ? ordinal : ordinal.substr(0, ordinal.size() - 2);
}

TEST(PowerRankingsWeek, TheWeeklyStepKeepsLastWeeksPlaces) {
    report_world::REPORT_WORLD world;
    ASSERT_TRUE(world.ready());
    LEAGUE& league = *world.farm.top;
    const int32_t id = league.league_id;
    const std::string path = std::string(world.database().get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path()) + "/" +
                             league_page_name(id, "_team_power_rankings_page.html");
    std::vector<std::map<std::string, std::pair<std::string, std::string>>> tuesdays;
    for (int32_t day = 0; day < 200 && tuesdays.size() < 2; ++day) {
        ASSERT_TRUE(world.farm.next_day()) << "day " << day;
        const bool weekly = std::string(get_weekday_string(world.farm.today(), false).c_str()) == "Tue" &&
                            (league.league_state == 1 || league.league_state == 2);
        if (!weekly) continue;
        tuesdays.push_back(places_on(test_support::read_file(path)));
        if (tuesdays.size() == 1) {
            // A report set's build between the two weekly steps stores nothing.
            std::map<int32_t, int16_t> stored;
            for (int32_t t = 0; t < world.database().teams.get_count(); ++t)
                if (const TEAM* team = world.database().teams.get_as<TEAM>(t)) stored[team->team_id] = team->power_rank_last_week;
            make_league_power_rankings_report(id, 0);
            for (const auto& [team_id, place] : stored)
                EXPECT_EQ(place, world.database().get_team(team_id)->power_rank_last_week) << team_id;
        }
    }
    ASSERT_EQ(2u, tuesdays.size());
    ASSERT_FALSE(tuesdays[0].empty());
    for (const auto& [team, shown] : tuesdays[1]) {
        ASSERT_TRUE(tuesdays[0].count(team)) << team;
        EXPECT_EQ(tuesdays[0].at(team).first, without_suffix(shown.second)) << "team " << team;
    }
    EXPECT_EQ(0, day_services().stand_in_calls["make_power_rankings_report"]);
}

}  // namespace
