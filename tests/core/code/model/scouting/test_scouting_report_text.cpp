// The scouting report as prose: which paragraphs it has and which text category each one reads.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "player_services_fake.h"
#include "record_world.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;
using record_world::RECORD_WORLD;

// The top league 1 with rating averages of 100; a shortstop of 28 with true
// ratings and a scout report of contact 150, power 100, eye 60.
class ReportText : public ::testing::Test {
protected:
    void SetUp() override {
        LEAGUE& league = world.add_league();
        league.avg_rating_contact = league.avg_rating_power = league.avg_rating_eye = 100;
        league.avg_rating_stuff = league.avg_rating_movement = league.avg_rating_control = 100;
        services.top_league = &league;
        player = &world.add_player();
        player->position = 6;
        player->age = 28;
        player->mlb_service_years = 4;
        player->personal_number_a = 4242;
        report.player_id = player->id;
        report.scout_id = 1;
        report.current_grade = 60;
        report.potential_grade = 70;
        report.ratings.batting[SCOUTED_SPLIT_OVERALL].contact = 150;
        report.ratings.batting[SCOUTED_SPLIT_OVERALL].power = 100;
        report.ratings.batting[SCOUTED_SPLIT_OVERALL].eye = 60;
        world.calendar.scouting_system_enabled = 0;  // the true ratings are shown
    }
    std::string text() { return report.make_text().c_str(); }
    // The label lines of the text, in order.
    std::string labels() {
        const std::string all = text();
        std::string found;
        for (size_t at = 0; at < all.size();) {
            const size_t end = all.find('\n', at);
            const std::string line = all.substr(at, end - at);
            if (!line.empty() && line.back() == ':') found += line + " ";
            at = end == std::string::npos ? all.size() : end + 1;
        }
        return found;
    }

    RECORD_WORLD world;
    FAKE_PLAYER_SERVICES services;
    PLAYER* player = nullptr;
    SCOUTING_REPORT report;
};

TEST_F(ReportText, ParagraphsOfABatter) {
    EXPECT_EQ(labels(), "SUMMARY: CONTACT: POWER: EYE: DEFENSE: SPEED: PERSONALITY/MAKEUP: ");
    // Grade 60: 3.5 stars, v = 7 (established batter: 566); contact at exactly
    // 1.5 times the average does not reach the top category (446) but 445;
    // power exactly 1.0 reads 463 (above 0.9); eye 0.6 reads 481.
    const std::vector<int32_t> expected{566, 445, 463, 481};
    ASSERT_GE(services.categories_asked.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(services.categories_asked.begin(), services.categories_asked.begin() + 4),
              expected);
    EXPECT_EQ(services.selectors[0], 4242);
    EXPECT_EQ(services.persons[0].first, player);
    EXPECT_NE(text().find("SUMMARY:\n<category 566>\n\nCONTACT:\n"), std::string::npos);
}

TEST_F(ReportText, SummaryOfTheAssociationOnlyWithoutCompleteScouting) {
    report.scout_id = SCOUTING_ASSOCIATION_ID;
    EXPECT_EQ(labels().rfind("SUMMARY:", 0), 0u);
    world.calendar.scouting_system_enabled = 1;
    EXPECT_EQ(labels().rfind("CONTACT:", 0), 0u);
}

TEST_F(ReportText, ProspectsClosersDesignatedHittersAndPitchers) {
    // A 24-year-old with a service year is established: his current grade counts.
    player->age = 24;
    player->mlb_service_years = 1;
    text();
    EXPECT_EQ(services.categories_asked[0], 566);
    // Without a service year he is a prospect: potential 70 (4 stars, v 8) of the prospect batters.
    services.categories_asked.clear();
    player->mlb_service_years = 0;
    text();
    EXPECT_EQ(services.categories_asked[0], 635);

    // A designated hitter has a SPEED paragraph but no DEFENSE.
    player->position = 10;
    EXPECT_EQ(labels(), "SUMMARY: CONTACT: POWER: EYE: SPEED: PERSONALITY/MAKEUP: ");

    // A closer graded 60 reads as 72: 4.5 stars, v 9 of the established relievers.
    player->position = 1;
    player->role = 13;
    player->age = 30;
    report.graded_position = 13;
    report.ratings.pitching[SCOUTED_SPLIT_OVERALL] = {120, 100, 80, 0, 0, 0};
    services.categories_asked.clear();
    EXPECT_EQ(labels(), "SUMMARY: STUFF: MOVEMENT: CONTROL: PERSONALITY/MAKEUP: ");
    // Stuff 1.2 does not exceed 1.2 (504), movement 0.8 (542), control 1.0 (523).
    const std::vector<int32_t> expected{645, 504, 542, 523};
    EXPECT_EQ(std::vector<int32_t>(services.categories_asked.begin(), services.categories_asked.begin() + 4),
              expected);
}

TEST_F(ReportText, MissingCategoriesLeagueAndAverages) {
    services.missing_categories = true;
    EXPECT_NE(text().find("SUMMARY:\n#Error: category not found\n\n"), std::string::npos);
    services.missing_categories = false;

    // Averages never computed count as a ratio of 1.
    world.league(1)->avg_rating_contact = 0;
    services.categories_asked.clear();
    text();
    EXPECT_EQ(services.categories_asked[1], 443);

    // Without a comparison league only the summary is written.
    services.top_league = nullptr;
    EXPECT_EQ(labels(), "SUMMARY: ");
    // An unknown player has no report text.
    report.player_id = 99;
    EXPECT_EQ(text(), "");
}

// The shipped text file holds at least three texts for every category the
// reports and the personality paragraphs ask for, with tokens for the player
// only.
TEST(ReportTexts, ShippedCategories) {
    std::ifstream file(std::string(FENWOLD_SOURCE_DIR) + "/data/english.xml");
    ASSERT_TRUE(file.good());
    std::stringstream content;
    content << file.rdbuf();
    const std::string xml = content.str();
    std::vector<std::pair<int32_t, int32_t>> ranges{
        {440, 446}, {450, 456}, {460, 466}, {470, 476}, {480, 486}, {490, 496}, {500, 556}, {560, 566},
        {570, 576}, {580, 586}, {590, 596}, {600, 606}, {610, 616}, {620, 649}, {685, 711}, {717, 722}};
    // The categories of the reports and the personality paragraphs; the letters and articles between them
    // use other tokens.
    const auto is_report_category = [&ranges](int32_t id) {
        for (const auto& [first, last] : ranges) {
            if (id >= first && id <= last) return true;
        }
        return false;
    };
    std::map<int32_t, int32_t> texts;
    const std::regex element(R"re(<TEXT_(CATEGORY|OBJECT) id="(\d+)"(?: text="([^"]*)")?)re");
    int32_t category = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator();
         ++it) {
        if ((*it)[1] == "CATEGORY") {
            category = std::stoi((*it)[2]);
            continue;
        }
        ++texts[category];
        if (!is_report_category(category)) continue;
        const std::string text = (*it)[3];
        for (size_t at = text.find("[%"); at != std::string::npos; at = text.find("[%", at + 1)) {
            const std::string token = text.substr(at, text.find(']', at) - at + 1);
            EXPECT_TRUE(token == "[%personname#1 l]" || token == "[%personname#2 l]")
                << category << ": " << token;
        }
    }
    for (const auto& [first, last] : ranges) {
        for (int32_t id = first; id <= last; ++id) {
            if (id >= 500 && id < 560 && id % 10 >= 7) continue;  // the pitching groups hold seven each
            EXPECT_GE(texts[id], 3) << "category " << id;
        }
    }
}

}  // namespace
