// The scouting report of a player read through the news layer's player services, as the program installs them:
// every paragraph is a text of the shipped text file, none is "#Error: category not found".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/world/world.h"
#include "news/news_services.h"
#include "news_test_world.h"

namespace {

// Swaps the process-wide player services for news-backed ones during each test and puts the
// earlier ones back afterwards, so the report's text comes from the loaded shipped texts.
class LiveGameScoutingTexts : public news_test::NEWS_WORLD {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        ASSERT_TRUE(load_shipped_texts());
        // Saved before the install, because afterwards the accessor would no longer give the
        // earlier services.
        previous = &player_services();
        install_player_services(&services);
        league->avg_rating_contact = league->avg_rating_power = league->avg_rating_eye = 100;
        league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
    }
    void TearDown() override {
        // Must run while the fixture still lives: services is a member, and the global would
        // otherwise point at a destroyed object.
        install_player_services(previous);
        NEWS_WORLD::TearDown();
    }

    NEWS_PLAYER_SERVICES services;
    PLAYER_SERVICES* previous = nullptr;
};

TEST_F(LiveGameScoutingTexts, EveryParagraphOfABattersAndAPitchersReportIsAShippedText) {
    db->world->scouting_system_enabled = 0;
    for (int32_t id : {1, 2}) {
        // The this-> is needed because the new local hides the fixture's method of the same name,
        // even in its own initializer.
        PLAYER& player = *this->player(id);
        player.position = id == 1 ? 6 : 1;
        player.mlb_service_years = 3;
        SCOUTING_REPORT report;
        report.player_id = player.id;
        report.scout_id = -1;
        report.current_grade = 55;
        report.potential_grade = 60;
        // Against the league average of 100 set in SetUp, contact 120 is above, power 90 below and
        // eye 100 equal; the pitching ratings follow the same pattern with 130, 80 and 100.
        report.ratings.batting[SCOUTED_SPLIT_OVERALL].contact = 120;
        report.ratings.batting[SCOUTED_SPLIT_OVERALL].power = 90;
        report.ratings.batting[SCOUTED_SPLIT_OVERALL].eye = 100;
        report.ratings.pitching[SCOUTED_SPLIT_OVERALL].stuff = 130;
        report.ratings.pitching[SCOUTED_SPLIT_OVERALL].movement = 80;
        report.ratings.pitching[SCOUTED_SPLIT_OVERALL].control = 100;
        const std::string text = report.make_text().c_str();
        SCOPED_TRACE(text);
        // The two headings must be present, since an empty report would pass the checks for absent
        // strings below.
        EXPECT_NE(text.find("SUMMARY:\n"), std::string::npos);
        EXPECT_NE(text.find("PERSONALITY/MAKEUP:\n"), std::string::npos);
        EXPECT_EQ(text.find("#Error"), std::string::npos);
        // A leftover "[%" would be a placeholder that was never filled in.
        EXPECT_EQ(text.find("[%"), std::string::npos);
        // Every paragraph has a body.
        for (size_t at = text.find(":\n"); at != std::string::npos; at = text.find(":\n", at + 2))
            EXPECT_NE(text.compare(at + 2, 1, "\n"), 0) << text.substr(0, at);
    }
}

}  // namespace
