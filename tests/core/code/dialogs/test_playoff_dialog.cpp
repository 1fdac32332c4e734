// The custom playoffs: the first round built from the qualifier flags, the stored pairing as the playoff
// reader takes it, the reset, and the dialog's count line and its "Confirm" button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/playoff_dialog.h"
#include "framework/dialog_base.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "../framework/ui_test_fixture.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_menu.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_grid.h"
#include "wm_script.h"

namespace {

// A league of the sub-leagues given, each of two divisions of four teams ("East Coast", "West").
LEAGUE* make_playoff_league(int32_t sub_leagues) {
    auto* league = new LEAGUE;
    int32_t team = 1;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        auto* sub = new SUB_LEAGUE;
        sub->name = s == 0 ? "First" : "Second";
        sub->abbr = s == 0 ? "FL" : "SL";
        for (int32_t d = 0; d < 2; ++d) {
            auto* division = new DIVISION;
            division->name = d == 0 ? "East Coast" : "West";
            for (int32_t t = 0; t < 4; ++t) division->add_team_id(team++);
            sub->divisions.add(division);
        }
        league->sub_leagues.add(sub);
    }
    return league;
}

struct PAIR_CASE {
    const char* name;
    int32_t sub_leagues;
    std::vector<std::array<int32_t, 3>> flags;  // sub-league, row, place
    int32_t mode;                               // 0 position, 1 seeding
    int16_t max_round;
    std::vector<std::string> pairs;             // side 0 - side 1 of each stored matchup
};

TEST(PlayoffPairing, FirstRoundsAsStored) {
    const std::vector<PAIR_CASE> cases = {
        {"none", 1, {}, 0, 0, {}},
        {"one", 1, {{0, 0, 0}}, 0, 0, {}},
        {"two sub-leagues of one", 2, {{0, 0, 0}, {1, 0, 0}}, 0, 1, {"FL EaCo #1-SL EaCo #1"}},
        {"eight in one sub-league by position",
         1,
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}},
         0,
         3,
         {"FL EaCo #1-FL We #4", "FL We #2-FL EaCo #3", "FL EaCo #2-FL We #3", "FL We #1-FL EaCo #4"}},
        {"four seeded with a wild card", 1, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 2, 0}}, 1, 2,
         {"FL Seed #1-FL Seed #4", "FL Seed #2-FL Seed #3"}},
        {"three", 1, {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, 0, 0, {}},
    };
    for (const PAIR_CASE& c : cases) {
        LEAGUE* league = make_playoff_league(c.sub_leagues);
        league->league_playoffs.round_matchup_mode[0] = static_cast<int16_t>(c.mode);
        for (const auto& f : c.flags) league->league_playoffs.custom_qualifier_grid[f[0]][f[1]][f[2]] = 1;
        PLAYOFF_BRACKET bracket;
        build_playoff_first_round(*league, bracket);
        EXPECT_EQ(league->league_playoffs.max_round, c.max_round) << c.name;
        store_playoff_matchups(*league, bracket);
        std::vector<std::string> pairs;
        for (const auto& group : league->league_playoffs.custom_pairing_table) {
            const PLAYOFF_PAIRING_ENTRY& a = group[0][0];
            const PLAYOFF_PAIRING_ENTRY& b = group[0][1];
            if (a.seed == 0 && a.place == 0 && a.wild_card_rank == 0) continue;
            pairs.push_back(playoff_record_label(*league, a) + "-" + playoff_record_label(*league, b));
        }
        // Equal places keep the check boxes' order; eight pair as 1-8, 4-5, 3-6, 2-7.
        EXPECT_EQ(pairs, c.pairs) << c.name;
        delete league;
    }
}

// A division place reads the sub-league's abbreviation, the division's short form and the place: the first
// two characters of each word, the blank after a one-letter word among them.
TEST(PlayoffPairing, TheDivisionShortFormTakesTwoCharactersOfEachWord) {
    const std::pair<const char*, const char*> cases[] = {{"A East", "FL A Ea #2"},
                                                         {"East Coast", "FL EaCo #2"},
                                                         {"West", "FL We #2"},
                                                         {"N Mid West", "FL N MiWe #2"}};
    LEAGUE* league = make_playoff_league(1);
    PLAYOFF_PAIRING_ENTRY record;
    record.sub_league = 0;
    record.division = 0;
    record.place = 2;
    for (const auto& [name, label] : cases) {
        league->get_sub_league(0)->get_division(0)->name = name;
        EXPECT_EQ(playoff_record_label(*league, record), label) << name;
    }
    delete league;
}

TEST(PlayoffPairing, ResetClearsBothSidesTheReaderUses) {
    LEAGUE* league = make_playoff_league(2);
    league->league_playoffs.use_custom_playoffs = 1;
    league->league_playoffs.custom_qualifier_grid[0][0][0] = 1;
    league->league_playoffs.custom_qualifier_grid[1][0][0] = 1;
    PLAYOFF_BRACKET bracket;
    build_playoff_first_round(*league, bracket);
    store_playoff_matchups(*league, bracket);
    ASSERT_EQ(league->league_playoffs.custom_pairing_table[0][0][1].place, 1);
    league->reset_custom_playoffs();
    EXPECT_EQ(league->league_playoffs.use_custom_playoffs, 0);
    for (int32_t side = 0; side < 2; ++side) {
        const PLAYOFF_PAIRING_ENTRY& entry = league->league_playoffs.custom_pairing_table[0][0][side];
        EXPECT_EQ(entry.place, 0) << side;
        EXPECT_EQ(entry.sub_league, 0) << side;
    }
    EXPECT_EQ(count_playoff_qualifiers(league->league_playoffs, -1), 0);
    delete league;
}

TEST(PlayoffPairing, HomeAwayOrdersByLength) {
    EXPECT_EQ(home_away_orders(1).size(), 1u);
    EXPECT_EQ(home_away_orders(5).size(), 5u);
    EXPECT_STREQ(home_away_orders(7)[6], "2 h, 2 a, 1 h, 1 a, 1 h");
    EXPECT_EQ(home_away_orders(9).size(), 7u);
}

class PlayoffDialogWindow : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_loaded_ = skin_holder().loaded;
        skin_holder().loaded = 1;
        skin_holder().skin->reset();
        add_dialog_constants();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        skin_holder().skin->reset();
        skin_holder().loaded = saved_loaded_;
        wm_dialog_default_animation = saved_animation_;
        UI_TEST::TearDown();
    }
    WM_DIALOG_ANIMATION saved_animation_;
    uint8_t saved_loaded_ = 0;
};

TEST_F(PlayoffDialogWindow, CountLineConfirmAndSeriesLength) {
    LEAGUE* league = make_playoff_league(1);
    PLAYOFF_DIALOG* dialog = open_playoff_dialog(*league, nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->bracket_grid, nullptr);
    const auto first_line = [&] {
        const WM_GRID_ROW* row = dialog->bracket_grid->rows.empty() ? nullptr : dialog->bracket_grid->rows[0];
        const auto* text = row != nullptr && !row->cells.empty() ? dynamic_cast<const WM_SCRIPT*>(row->cells[0]) : nullptr;
        return std::string(text != nullptr ? text->get_text() : "");
    };
    EXPECT_EQ(first_line(), "0 Teams qualify for the playoffs.");
    EXPECT_EQ(dialog->button_of_kind(BUTTON_ACKNOWLEDGE)->enabled, 0);

    // Two qualifiers: a power of two, one round.
    for (int32_t place = 0; place < 2; ++place) {
        league->league_playoffs.custom_qualifier_grid[0][0][place] = 1;
        build_playoff_first_round(*league, dialog->bracket);
    }
    dialog->rebuild_bracket = true;
    dialog->monitor();
    EXPECT_EQ(first_line(), "2 Teams qualify for the playoffs.");
    EXPECT_NE(dialog->button_of_kind(BUTTON_ACKNOWLEDGE)->enabled, 0);
    // A new series length starts its order again.
    league->league_playoffs.round_home_pattern[0] = 4;
    auto* length = dynamic_cast<WM_LIST_BOX*>(dialog->bracket_grid->rows[3]->cells[0]);
    ASSERT_NE(length, nullptr);
    length->select_value(5, true);
    EXPECT_EQ(dialog->handle_value(length, PLAYOFF_DIALOG::BEST_OF), 0);
    EXPECT_EQ(league->league_playoffs.best_of[0], 5);
    EXPECT_EQ(league->league_playoffs.round_home_pattern[0], 0);
    // "Reset & Cancel" after a confirm throws it all away.
    league->league_playoffs.use_custom_playoffs = 1;
    store_playoff_matchups(*league, dialog->bracket);
    EXPECT_EQ(dialog->handle_value(nullptr, PLAYOFF_DIALOG::RESET), 4);
    EXPECT_EQ(league->league_playoffs.use_custom_playoffs, 0);
    EXPECT_EQ(league->league_playoffs.custom_pairing_table[0][0][0].place, 0);
    EXPECT_EQ(league->league_playoffs.custom_pairing_table[0][0][1].place, 0);
    EXPECT_EQ(open_playoff_dialog_of_page(), nullptr);
    // The dialog reads its league until it is gone.
    wm_close_all_dialogs();
    frame(3);
    delete league;
}

TEST_F(PlayoffDialogWindow, RoundsStandInColumnsLevelWithTheBoxesTheyJoin) {
    // Eight qualifiers: three rounds of 8, 4 and 2 boxes, each box of a later round on the line between the
    // two that feed it, and a joining line beside every box of a round that feeds another.
    LEAGUE* league = make_playoff_league(1);
    for (int32_t d = 0; d < 2; ++d)
        for (int32_t place = 0; place < 4; ++place) league->league_playoffs.custom_qualifier_grid[0][d][place] = 1;
    PLAYOFF_DIALOG* dialog = open_playoff_dialog(*league, nullptr);
    ASSERT_NE(dialog, nullptr);
    build_playoff_first_round(*league, dialog->bracket);
    dialog->rebuild_bracket = true;
    dialog->monitor();
    ASSERT_EQ(league->league_playoffs.max_round, 3);
    const WM_GRID& grid = *dialog->bracket_grid;
    const int32_t first_line = 5;  // count, matchup mode, round names, series lengths, home orders
    ASSERT_EQ(static_cast<int32_t>(grid.rows.size()), first_line + 15);
    const auto cell = [&](int32_t line, int32_t column) -> WM_SCREEN_OBJECT* {
        const WM_GRID_ROW* row = grid.rows[static_cast<size_t>(first_line + line)];
        return column < static_cast<int32_t>(row->cells.size()) ? row->cells[static_cast<size_t>(column)] : nullptr;
    };
    const std::vector<std::vector<int32_t>> lines_of_round = {{0, 2, 4, 6, 8, 10, 12, 14}, {1, 5, 9, 13}, {3, 11}};
    for (int32_t r = 0; r < 3; ++r) {
        std::vector<int32_t> boxes, joins;
        for (int32_t line = 0; line < 15; ++line) {
            if (auto* box = dynamic_cast<WM_LIST_BOX*>(cell(line, 2 * r))) {
                boxes.push_back(line);
                // Only the first round's boxes offer the candidates.
                EXPECT_EQ(box->enabled != 0, r == 0) << r << " " << line;
            }
            // A joining line is a script without text (an empty line's cells hold a blank).
            const auto* join = dynamic_cast<WM_SCRIPT*>(cell(line, 2 * r + 1));
            if (join != nullptr && std::string(join->get_text()).empty()) joins.push_back(line);
        }
        EXPECT_EQ(boxes, lines_of_round[static_cast<size_t>(r)]) << r;
        EXPECT_EQ(joins, r < 2 ? lines_of_round[static_cast<size_t>(r)] : std::vector<int32_t>{}) << r;
    }
    wm_close_all_dialogs();
    frame(3);
    delete league;
}

}  // namespace
