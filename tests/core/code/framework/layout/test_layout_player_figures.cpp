// The layout check over the players' figures at their widest: every player of the small world's club given
// twenty seasons of the counts of a season's best (a career of 14,000 at bats, 8,000 innings, 70,000 pitches
// seen) and a season of one game whose rates are the largest a line can have (an ERA of 108.00, an OPS of
// 5.000), on each tab and each view of the player page, on the live game's lineup preview and on each of the
// live game's player views. A figure the table cuts loses its leading digits ("1.91" for 31.91).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/app_framework.h"
#include "layout_fixture.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "pages/game/game_player_view.h"
#include "pages/player/player_stats_view.h"
#include "simulation/game/game.h"
#include "zirk/ptrarray.h"

namespace {

using layout_test::LAYOUT_TEST;

constexpr int32_t CAREER_SEASONS = 20;

template <typename LINE>
LINE& add_line(PTRARRAY& list, int32_t year, const TEAM& team, int32_t split, int32_t game_id = 0) {
    auto* line = new LINE();
    line->year = static_cast<int16_t>(year);
    line->team_id = team.team_id;
    line->league_id = team.league_id;
    line->level_id = 1;
    line->split_id = static_cast<uint8_t>(split);
    if constexpr (!std::is_same_v<LINE, BASIC_FIELDING_STATS>) line->game_id = game_id;
    list.add(line);
    return *line;
}

// A season of a hitter's best: 262 hits, 73 home runs, 232 walks, 138 steals, 3,600 pitches seen.
void fill_big_batting_season(BASIC_BATTING_STATS& b) {
    b.g = 162;
    b.gs = 162;
    b.ab = 700;
    b.pa = 790;
    b.h = 262;
    b.d = 67;
    b.t = 36;
    b.hr = 73;
    b.r = 177;
    b.rbi = 191;
    b.bb = 232;
    b.ibb = 120;
    b.k = 223;
    b.sb = 138;
    b.cs = 42;
    b.hp = 35;
    b.sh = 17;
    b.sf = 16;
    b.gdp = 35;
    b.pitches_seen = 3600;
    b.vorp = 140.5;
}

// A season of a pitcher's most: 405.2 innings, 31 wins, 62 saves, 513 strikeouts.
void fill_big_pitching_season(BASIC_PITCHING_STATS& p) {
    p.g = 85;
    p.gs = 45;
    p.cg = 40;
    p.sho = 13;
    p.qs = 44;
    p.w = 31;
    p.l = 25;
    p.s = 62;
    p.svo = 70;
    p.bs = 8;
    p.hld = 40;
    p.gf = 39;
    p.ra = 40;
    p.ip = 405;
    p.ipf = 2;
    p.bf = 1750;
    p.ab = 1540;
    p.ha = 480;
    p.da = 90;
    p.ta = 25;
    p.hra = 60;
    p.r = 260;
    p.er = 230;
    p.bb = 215;
    p.iw = 40;
    p.k = 513;
    p.hp = 40;
    p.wp = 30;
    p.bk = 9;
    p.sh = 20;
    p.sf = 15;
    p.dp = 45;
    p.pi = 7000;
    p.gb = 600;
    p.fb = 500;
    p.rs = 600;
    p.sb = 60;
    p.cs = 30;
    p.vorp = -40.5;
}

// A season of one game whose rates are the largest: one at bat, a home run (AVG, OBP 1.000, SLG 4.000, OPS
// 5.000); one out recorded, four earned runs (ERA 108.00, WHIP 21.00).
void fill_one_game_of_extremes(BASIC_BATTING_STATS& b) {
    b.g = 1;
    b.gs = 1;
    b.ab = 1;
    b.pa = 1;
    b.h = 1;
    b.hr = 1;
    b.r = 1;
    b.rbi = 4;
    b.pitches_seen = 1;
}
void fill_one_game_of_extremes(BASIC_PITCHING_STATS& p) {
    p.g = 1;
    p.gs = 1;
    p.ipf = 1;
    p.bf = 8;
    p.ab = 5;
    p.ha = 4;
    p.hra = 2;
    p.r = 4;
    p.er = 4;
    p.bb = 3;
    p.pi = 45;
}

// A season in the field of the most chances at the player's position.
void fill_big_fielding_season(BASIC_FIELDING_STATS& f, int32_t position) {
    f.position = static_cast<int16_t>(position);
    f.g = 162;
    f.gs = 162;
    f.ip = 1450;
    f.ipf = 2;
    f.po = position == 2 ? 1200 : 380;
    f.a = position == 2 ? 110 : 580;
    f.e = 30;
    f.tc = static_cast<int16_t>(f.po + f.a + f.e);
    f.dp = 150;
    f.pb = position == 2 ? 25 : 0;
    f.sba = position == 2 ? 200 : 0;
    f.rto = position == 2 ? 90 : 0;
    f.er = position == 2 ? 700 : 0;
    f.plays = 500;
    f.plays_base = 520;
}

class LayoutPlayerFiguresTest : public LAYOUT_TEST {
protected:
    void SetUp() override {
        LAYOUT_TEST::SetUp();
        if (HasFatalFailure()) return;
        club_ = database_->get_team(club_id());
        ASSERT_NE(club_, nullptr);
        const LEAGUE* league = database_->get_league(club_->league_id);
        ASSERT_NE(league, nullptr);
        year_ = league->season_year;
        sub_tabs_first = true;
    }
    void TearDown() override {
        reset_player_stats_choices();
        LAYOUT_TEST::TearDown();
    }
    int32_t club_id() const { return database_->current_human_manager->team_id; }

    // The club's players, each given his career of the widest figures; the game lines are of the game.
    void give_the_club_its_widest_figures(int32_t game_id) {
        for (int32_t i = 0; i < database_->players.get_count(); ++i) {
            auto* player = database_->players.get_as<PLAYER>(i);
            if (player == nullptr || player->team_id != club_id() || player->deleted != 0) continue;
            const bool pitcher = player->position == 1;
            const int32_t position = pitcher ? 1 : std::max<int32_t>(player->position, 2);
            for (int32_t season = 1; season <= CAREER_SEASONS; ++season) {
                const int32_t year = year_ - season;
                if (pitcher) {
                    fill_big_pitching_season(add_line<BASIC_PITCHING_STATS>(
                        player->lists_part().season_pitching_lines, year, *club_, 1));
                } else {
                    fill_big_batting_season(add_line<BASIC_BATTING_STATS>(
                        player->lists_part().season_batting_lines, year, *club_, 1));
                }
                fill_big_fielding_season(add_line<BASIC_FIELDING_STATS>(
                                             player->lists_part().season_fielding_lines, year, *club_, 1),
                                         position);
            }
            // This season's game: the season line of each split and the game's line.
            for (const int32_t split : {1, 2, 3}) {
                if (pitcher) {
                    fill_one_game_of_extremes(add_line<BASIC_PITCHING_STATS>(
                        player->lists_part().season_pitching_lines, year_, *club_, split));
                } else {
                    fill_one_game_of_extremes(add_line<BASIC_BATTING_STATS>(
                        player->lists_part().season_batting_lines, year_, *club_, split));
                }
            }
            if (pitcher) {
                fill_one_game_of_extremes(add_line<BASIC_PITCHING_STATS>(
                    player->lists_part().game_pitching_lines, year_, *club_, 1, game_id));
                pitchers_.push_back(player->id);
            } else {
                fill_one_game_of_extremes(add_line<BASIC_BATTING_STATS>(
                    player->lists_part().game_batting_lines, year_, *club_, 1, game_id));
                batters_.push_back(player->id);
            }
        }
    }

    // The faults of each tab of the shown screen, once with each view of the statistics tables (a hitter's
    // tables have two, a pitcher's four).
    std::string faults_of_each_tab_and_view(const std::string& where, int32_t player_id,
                                            const std::function<void()>& reopen) {
        const PLAYER* player = database_->get_player(player_id);
        const int32_t views = player != nullptr && player->position == 1 ? 4 : 2;
        std::string faults;
        for (int32_t view = 0; view < views; ++view) {
            const auto choose = [view]() { player_stats_view().view = view; };
            choose();
            reopen();
            faults += faults_of_shown_page_and_tabs(where + ", view " + std::to_string(view), choose);
        }
        return faults;
    }

    TEAM* club_ = nullptr;
    int32_t year_ = 0;
    std::vector<int32_t> batters_;
    std::vector<int32_t> pitchers_;
};

TEST_F(LayoutPlayerFiguresTest, EveryFigureKeepsItsDigitsOnThePlayerPageAndTheLiveGamesPreviewAndPlayerViews) {
    SCHEDULED_GAME* scheduled = club_game_of_the_day();
    ASSERT_NE(scheduled, nullptr);
    give_the_club_its_widest_figures(scheduled->game_id);
    ASSERT_FALSE(batters_.empty());
    ASSERT_FALSE(pitchers_.empty());
    std::string faults;

    // The player page of a hitter and of a pitcher.
    for (const int32_t id : {batters_.front(), pitchers_.front()}) {
        faults += faults_of_each_tab_and_view("player " + std::to_string(id), id, [&]() {
            PAGE_LINK link;
            link.page_id = 4;
            link.write_int(id);
            link.write_int(1);
            ASSERT_TRUE(create_page_from_link(link));
            apply_pages();
        });
    }

    // The live game's lineup preview, then the player views of each side's first batter and starter.
    ASSERT_TRUE(open_live_game_screen(*scheduled));
    act(WM_RESULT_SWITCH);
    ASSERT_NE(live_game_page(), nullptr);
    faults += faults_now("live game preview");
    live_game_page()->frame->selected_id = GAME_MODE_TEAM_STATS;
    act(live_game_page()->handle(live_game_page()->frame, 0, 0));
    ASSERT_EQ(live_game_page()->screen_mode, GAME_MODE_TEAM_STATS);
    faults += faults_now("live game team statistics");
    const GAME& game = *live_game_page()->game;
    const int32_t own = game.sides[1].team != nullptr && game.sides[1].team->team_id == club_id() ? 1 : 0;
    std::vector<int32_t> shown;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && shown.empty(); ++slot)
        if (const PLAYER* batter = game.player_of(game.sides[own].order[slot].player)) shown.push_back(batter->id);
    if (const PLAYER* starter = game.player_of(game.sides[own].starter)) shown.push_back(starter->id);
    ASSERT_EQ(shown.size(), 2U);
    walked_area = WM_AREA_GAME;
    for (const int32_t id : shown) {
        faults += faults_of_each_tab_and_view("live game, player " + std::to_string(id), id, [&]() {
            act(live_game_page()->handle(nullptr, GLOBAL_OPEN_PLAYER, id));
            ASSERT_EQ(live_game_page()->screen_mode, GAME_MODE_PLAYER);
        });
        act(live_game_page()->handle(nullptr, GS_RETURN_TO_GAME, 0));
    }
    walked_area = WM_AREA_MAIN;
    EXPECT_EQ(faults, "");
}

// The status's rest value at its longest is drawn whole beside its label, also under a status long enough
// for a scroll bar (an injured pitcher's): on the player page and on the live game's view of the player, whose
// rested text is the longest ("100% - Completely Rested"). A cell narrower than its right-aligned text loses
// the text's start.
TEST_F(LayoutPlayerFiguresTest, TheLongestRestTextIsDrawnWholeBesideItsLabel) {
    SCHEDULED_GAME* scheduled = club_game_of_the_day();
    ASSERT_NE(scheduled, nullptr);
    PLAYER* injured = nullptr;
    for (int32_t i = 0; i < database_->players.get_count(); ++i) {
        auto* player = database_->players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id == club_id() && player->position == 1 && player->free_agent == 0)
            injured = player;
    }
    ASSERT_NE(injured, nullptr);
    injured->injury_is_injured = 1;
    injured->injury_dtd_injury = 1;
    injured->injury_left = 5;
    injured->dtd_injury_effect = 10;
    const auto check = [](WM_SCREEN_OBJECT* root, const char* rested) {
        SCOPED_TRACE(rested);
        const WM_SCRIPT* caption = nullptr;
        const WM_SCRIPT* value = nullptr;
        std::function<void(WM_SCREEN_OBJECT*)> find = [&](WM_SCREEN_OBJECT* object) {
            if (auto* grid = dynamic_cast<WM_GRID*>(object))
                for (int32_t row = 0; row < grid->get_row_count(); ++row)
                    if (const WM_GRID_ROW* r = grid->get_row(row); r != nullptr && r->cells.size() == 2)
                        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(r->cells[0]);
                            label != nullptr && std::string(label->get_text()) == "Rest Status") {
                            caption = label;
                            value = dynamic_cast<const WM_SCRIPT*>(r->cells[1]);
                        }
            for (WM_SCREEN_OBJECT* child : object->get_children()) find(child);
        };
        find(root);
        ASSERT_NE(value, nullptr);
        EXPECT_NE(std::string(value->get_text()).find(rested), std::string::npos) << value->get_text();
        for (const WM_SCRIPT* label : {caption, value}) {
            const int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz, label->font_y_sz,
                                                  label->get_text()) +
                                   std::max<int32_t>(label->gap_left, 0) + std::max<int32_t>(label->gap_right, 0);
            EXPECT_LE(needed, label->width) << label->get_text();
        }
    };
    PAGE_LINK link;
    link.page_id = 4;
    link.write_int(injured->id);
    link.write_int(1);
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    check(wm_area(WM_AREA_MAIN), "100% - Rested");
    ASSERT_TRUE(open_live_game_screen(*scheduled));
    act(WM_RESULT_SWITCH);
    ASSERT_NE(live_game_page(), nullptr);
    act(live_game_page()->handle(nullptr, GLOBAL_OPEN_PLAYER, injured->id));
    ASSERT_EQ(live_game_page()->screen_mode, GAME_MODE_PLAYER);
    check(wm_area(WM_AREA_GAME), "100% - Completely Rested");
    // On the shortest screen, where the view's status scrolls.
    ASSERT_TRUE(harness.open_window(1024, 650));
    apply_screen_area_layout();
    act(WM_RESULT_RECREATE_AREA);
    ASSERT_EQ(live_game_page()->screen_mode, GAME_MODE_PLAYER);
    check(wm_area(WM_AREA_GAME), "100% - Completely Rested");
    ASSERT_TRUE(harness.open_window(1024, 768));
    apply_screen_area_layout();
    act(WM_RESULT_RECREATE_AREA);
}

}  // namespace
