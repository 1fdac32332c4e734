// Tests of the box-score decision: which finished games leave a page, and the page's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "simulation/game/game.h"
#include "simulation/game/game_player_order.h"
#include "simulation/game/game_presentation.h"

namespace {

using game_fixture::FIXTURE;

class BOX_SCORE_RECORDER : public GAME_PRESENTATION {
public:
    void make_box_score_page(GAME&, const char* file_name) override { pages.emplace_back(file_name); }
    void leave_no_box_score_page(GAME&, const char* file_name) override { left_out.emplace_back(file_name); }
    std::vector<std::string> pages;
    std::vector<std::string> left_out;  // names whose earlier page (of a game that held the id) is to go
};

// The world's setting 0..5 against the game's league and its human situation, unattended and
// watched. Each row's text gives the unattended answer for settings 0..5; a watched game always
// leaves a page.
TEST(BoxScore, TheWorldsSettingTheLeagueAndTheHumansDecide) {
    const struct {
        const char* what;
        bool minor_league;
        bool league_needs_human;
        bool home_human;
        bool away_parent_human;
        bool all_star;
        const char* unattended;
    } cases[] = {
        {"a major-league game of computer teams", false, false, false, false, false, "YNNNYN"},
        {"a minor-league game of computer teams", true, false, false, false, false, "YNNNNN"},
        {"a major-league game in a league a human needs", false, true, false, false, false, "YYNNYN"},
        {"a minor-league game of a human organisation's affiliate", true, false, false, true, false, "YNYNNN"},
        {"a major-league game of a human team", false, true, true, false, false, "YYYYYN"},
        {"an All-Star game", true, false, false, false, true, "YYYYYY"},
    };
    for (const auto& c : cases) {
        FIXTURE fixture;
        fixture.league->parent_league_id = c.minor_league ? 7 : 0;
        fixture.teams[1]->human_team = c.home_human ? 1 : 0;
        SCHEDULED_GAME* scheduled = c.all_star ? fixture.add_game(GT_ALLSTAR) : fixture.scheduled;
        for (int32_t setting = 0; setting <= 5; ++setting) {
            for (bool watched : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + ", setting " + std::to_string(setting) +
                             (watched ? ", watched" : ", unattended"));
                GAME_SETUP setup = fixture.setup(scheduled);
                setup.box_score_setting = setting;
                setup.league_needs_human = c.league_needs_human ? 1 : 0;
                setup.human_team_in_league = c.league_needs_human ? 1 : 0;
                setup.parent_human[0] = c.away_parent_human ? 1 : 0;
                GAME_OPTIONS options = fixture.options();
                options.unattended = watched ? 0 : 1;
                GAME game(options, setup);
                EXPECT_EQ(game.box_score_wanted(), watched || c.unattended[setting] == 'Y');
            }
        }
    }
}

// The finished game hands its page to the presentation's box-score maker by the scheduled game's
// id; a game the setting leaves out hands its page's name to be cleared of an earlier game's page.
TEST(BoxScore, TheFinishedGameHandsItsPageToTheMaker) {
    for (int32_t setting : {0, 5}) {
        SCOPED_TRACE(setting);
        FIXTURE fixture;
        fixture.add_game(GT_REGULAR);
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        ASSERT_EQ(3, scheduled->game_id);
        BOX_SCORE_RECORDER recorder;
        GAME_SETUP setup = fixture.setup(scheduled);
        setup.presentation = &recorder;
        setup.box_score_setting = setting;
        GAME game(fixture.options(), setup);
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        game.game_over = 1;
        game.finish_game();
        const std::vector<std::string> named{"game_box_3.html"}, none;
        EXPECT_EQ(recorder.pages, setting == 0 ? named : none);
        EXPECT_EQ(recorder.left_out, setting == 0 ? none : named);
    }
}

// The box score lists a side's players in the order they came in: the starters (0), then the substitutes
// by their number.
TEST(BoxScore, PlayersInTheOrderTheyCameIn) {
    std::vector<GAME_PLAYER> players(4);
    const int16_t numbers[] = {2, 0, 1, 0};
    for (size_t i = 0; i < players.size(); ++i) players[i].substitution_number = numbers[i];
    const auto order = [&](int32_t flag) {
        std::vector<size_t> out = {0, 1, 2, 3};
        std::stable_sort(out.begin(), out.end(), [&](size_t a, size_t b) {
            return compare_players_by_game_order(&players[a], &players[b], flag) < 0;
        });
        return out;
    };
    EXPECT_EQ(order(1), (std::vector<size_t>{1, 3, 2, 0}));
    EXPECT_EQ(order(0), (std::vector<size_t>{0, 2, 1, 3}));
}

}  // namespace
