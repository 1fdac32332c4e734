// The spring training page on the generated world: its boards against the model's spring lists, the
// pitching board's box for relievers and the innings its rate boxes ask, the standings of a division and
// their texts, the sortable table and the page's link.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../simulation/season_page_fixture.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/stats_spans.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "pages/lists/player_list_panel.h"
#include "pages/spring_training/spring_training_page.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace season_pages_test {
namespace {

// Zero reads as a dash instead of "0", and a half below one drops its leading zero, so 0.5 gives
// ".5" while 2.5 keeps its whole part.
TEST(SPRING_TEXTS, GamesBehindReadsWholeAndHalfGames) {
    const std::pair<double, std::string> cases[] = {{0.0, "-"}, {1.0, "1"}, {2.0, "2"}, {0.5, ".5"}, {2.5, "2.5"}};
    for (const auto& [games, text] : cases) EXPECT_EQ(games_behind_decimal_text(games), text) << games;
}

// Adds the spring page to the season fixture. The base SetUp runs first, and the page is installed
// before a test can open it.
class SPRING_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    void SetUp() override {
        SEASON_PAGE_TEST::SetUp();
        install_spring_training_page();
    }
    // Opens the page on a tab and runs act(10) before reading what is shown. The expectation does
    // not stop the test, and the cast yields null when another page is up, so callers must check
    // the result before using it.
    SPRING_PAGE* open_spring(int32_t tab) {
        EXPECT_TRUE(open_page(SPRING_PAGE_ID, 0, tab));
        act(10);
        return dynamic_cast<SPRING_PAGE*>(shown_page());
    }
};

TEST_F(SPRING_PAGE_TEST, LeaderBoardsEqualTheSpringLists) {
    // The second value is the kind of players the lists admit. It goes both to the user's setting
    // and to the model call below, so the two sides of the comparison ask for the same list.
    for (const auto& [tab, players] : {std::pair{SPRING_TAB_BATTING, 2}, std::pair{SPRING_TAB_PITCHING, 1},
                                       std::pair{SPRING_TAB_PITCHING, 3}}) {
        // Set before the page opens, because the boxes are filled from it while the page is built.
        local_user().leader_players = players;
        SPRING_PAGE* page = open_spring(tab);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->boxes.size(), 18u);
        EXPECT_EQ(page->position_menu != nullptr, tab == SPRING_TAB_BATTING);
        if (tab == SPRING_TAB_PITCHING) {
            // The same box changes its category with the kind of players: games pitched for kind
            // 1, games started for kind 3.
            EXPECT_EQ(std::string(page->boxes[4].title->get_text()), players == 1 ? "Games Pitched" : "Games Started");
        }
        for (const LEADER_BOX_WIDGETS& box : page->boxes) {
            SCOPED_TRACE(box.category->title);
            PTRARRAY list;
            std::vector<double> figures;
            // The figures run parallel to the list: figures[p] belongs to the player at position
            // p.
            league().build_spring_training_leader_list(list, box.category->code, 0, players, &figures);
            // A box may show fewer names than the model lists, but never more. This has to stop
            // the test, since the loop below indexes the list and the figures by the box's rows.
            ASSERT_LE(box.names.size(), static_cast<size_t>(list.get_count()));
            for (size_t p = 0; p < box.names.size(); ++p) {
                EXPECT_EQ(box.names[p]->value, list.get_as<PLAYER>(static_cast<int32_t>(p))->id);
                // Only the first row carries the category's caption after its figure; the rows
                // below show the bare figure.
                EXPECT_EQ(std::string(box.values[p]->get_text()),
                          leader_figure_text(box.category->format, figures[p], nullptr) +
                              (p == 0 ? box.category->caption : ""));
            }
            list.remove_all();
        }
    }
}

// The world's spring games count as not played (their players' lines stay) and the test's own played ones
// stand in for them in the clubs' records; everything is put back when it goes.
class SPRING_SCHEDULE {
public:
    explicit SPRING_SCHEDULE(WORLD& world) : world_(world) {
        for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            // Games already unplayed are passed over, so hidden_ holds just the games changed
            // here, each with the value to put back.
            if (game != nullptr && game->game_type == GT_SPRING && game->played != 0) {
                hidden_.push_back({game, game->played});
                game->played = 0;
            }
        }
        // Everything from this index on counts as added by the object and is taken off at the end,
        // so nothing else may append scheduled games while it lives.
        first_added_ = world.scheduled_games.get_count();
    }
    // Removal runs from the back so that the indexes still to visit do not shift. Each slot is
    // cleared before it is removed because the game belongs to added_, which frees it once this
    // body has finished.
    ~SPRING_SCHEDULE() {
        for (int32_t i = world_.scheduled_games.get_count() - 1; i >= first_added_; --i) {
            world_.scheduled_games.set_at(i, nullptr);
            world_.scheduled_games.remove_at(i);
        }
        for (const auto& [game, played] : hidden_) game->played = played;
    }
    // A played spring game of the league that the home team wins or loses by a run.
    void add(int32_t league_id, int32_t home, int32_t away, bool home_wins) {
        // The world gets the bare pointer and added_ keeps the ownership; moving the unique_ptr
        // does not change the game's address. runs1 is the home side's score and runs0 the away
        // side's, so a home win is 3 to 2.
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->game_type = GT_SPRING;
        game->played = 1;
        game->runs1 = home_wins ? 3 : 2;
        game->runs0 = home_wins ? 2 : 3;
        world_.scheduled_games.add(game.get());
        added_.push_back(std::move(game));
    }

private:
    WORLD& world_;
    // Hidden games with the played value each had before.
    std::vector<std::pair<SCHEDULED_GAME*, uint8_t>> hidden_;
    std::vector<std::unique_ptr<SCHEDULED_GAME>> added_;
    int32_t first_added_ = 0;
};

// Works out for each pitcher whether his innings and starts should admit him, and compares that
// with the list the model builds, for starters and relievers, with and without spring games of the
// club.
TEST_F(SPRING_PAGE_TEST, RateBoxesAskInningsFromTheOrganisationsSpringGames) {
    // The spring pitching lines as the lists sum them, with every pitcher (no minimum).
    PTRARRAY all;
    league().build_spring_training_leader_list(all, 634, 0, 3);
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < all.get_count(); ++i) pitchers.push_back(all.get_as<PLAYER>(i));
    // The pointers copied into pitchers are used to the end of the test, so the list only lets go
    // of its entries here.
    all.remove_all();
    ASSERT_FALSE(pitchers.empty());
    TEAM* club = w().database->get_team(pitchers.front()->team_id);
    ASSERT_NE(club, nullptr);
    // Ends as the last listed pitcher of another club. He then loses his club for the test, while
    // his old team id is kept to serve as the opponent and to be restored at the end.
    PLAYER* clubless = nullptr;
    for (PLAYER* pitcher : pitchers)
        if (pitcher->team_id != club->team_id) clubless = pitcher;
    ASSERT_NE(clubless, nullptr);
    const int32_t clubless_team = clubless->team_id;
    clubless->team_id = 0;
    // Listed in the ERA box with the qualified starters (kind 0) and relievers (kind 1).
    const auto listed = [&](int32_t kind) {
        PTRARRAY list;
        league().build_spring_training_leader_list(list, 634, 0, kind);
        std::set<const PLAYER*> found;
        for (int32_t i = 0; i < list.get_count(); ++i) found.insert(list.get_as<PLAYER>(i));
        list.remove_all();
        return found;
    };
    struct CASE {
        int32_t games;  // spring games of the club
        int32_t starters, relievers;
    };
    const int32_t schedule = league().rules_schedule_games_per_team;
    // With no spring games counted the club's starters need 10 innings and its relievers 5; after
    // 15 games the figures are 8 and 4.
    for (const CASE& c : {CASE{0, 10, 5}, CASE{15, 8, 4}}) {
        SCOPED_TRACE(c.games);
        // Built anew for each case, so the club starts from no counted spring games and the
        // previous case's games are gone.
        SPRING_SCHEDULE spring(world());
        TEAM* other = w().database->get_team(clubless_team);
        ASSERT_NE(other, nullptr);
        for (int32_t g = 0; g < c.games; ++g) spring.add(league().league_id, club->team_id, other->team_id, g % 3 != 0);
        for (int32_t kind : {0, 1}) {
            const std::set<const PLAYER*> found = listed(kind);
            int32_t checked = 0;
            for (PLAYER* pitcher : pitchers) {
                if (pitcher->team_id != club->team_id && pitcher != clubless) continue;
                // Loads the spring line into the player's pitching_stats(), so it must come before
                // the reference below is read.
                pitcher->get_pitching_stats_for_span(STATS_SPLIT_SPRING_TRAINING, league().league_id, 0, 0, 0);
                const PITCHING_STATS& p = pitcher->pitching_stats();
                // Without a club the league's schedule stands for the spring games.
                const int32_t minimum = pitcher == clubless ? (kind == 0 ? schedule / 2 : (schedule + 2) / 4)
                                        : kind == 0       ? c.starters
                                                          : c.relievers;
                // A reliever must also have started fewer than half his games: with enough
                // innings, 2 starts in 6 games pass and 3 do not.
                const bool admitted = p.ip >= minimum && (kind == 0 || p.gs < p.g / 2);
                EXPECT_EQ(found.count(pitcher) != 0, admitted) << pitcher->id << " " << p.ip << " " << kind;
                ++checked;
            }
            // The clubless pitcher accounts for one check, so more than one means the club's own
            // pitchers were compared too.
            EXPECT_GT(checked, 1);
        }
    }
    clubless->team_id = clubless_team;
}

TEST_F(SPRING_PAGE_TEST, StandingsOfADivisionByGamesBehindThenTeamId) {
    // Division 1 of the first sub-league gets a third club; the leader goes 6-2, the others 5-3 and 4-2.
    SUB_LEAGUE* sub = league().get_sub_league(0);
    ASSERT_NE(sub, nullptr);
    DIVISION* division = sub->get_division(0);
    DIVISION* neighbour = sub->get_division(1);
    ASSERT_NE(division, nullptr);
    ASSERT_NE(neighbour, nullptr);
    // A copy of the division's clubs, assigned back at the end because the test adds a third one
    // to the shared world.
    const ID_LIST saved = division->teams;
    ASSERT_TRUE(division->add_team_id(neighbour->get_team_id(0)));
    std::vector<int32_t> ids;
    for (int32_t slot = 0; slot < division->get_team_count(); ++slot) ids.push_back(division->get_team_id(slot));
    ASSERT_EQ(ids.size(), 3u);
    // A club outside the three, so its own results do not appear among the rows checked.
    const int32_t opponent = neighbour->get_team_id(1);
    // The leader is the highest id, so the order of the two trailing clubs is the ids'.
    std::sort(ids.begin(), ids.end());
    // Wins and losses by ascending id. Against the leader's 6-2, the 5-3 club is ((6 - 5) + (3 -
    // 2)) / 2 = 1 game behind and the 4-2 club ((6 - 4) + (2 - 2)) / 2 = 1 as well. The tie puts
    // 5-3 first by its lower id, although 4-2 has the better percentage.
    const int32_t records[3][2] = {{5, 3}, {4, 2}, {6, 2}};
    {
        SPRING_SCHEDULE spring(world());
        for (size_t t = 0; t < 3; ++t) {
            for (int32_t g = 0; g < records[t][0]; ++g) spring.add(league().league_id, ids[t], opponent, true);
            for (int32_t g = 0; g < records[t][1]; ++g) spring.add(league().league_id, ids[t], opponent, false);
        }
        SPRING_PAGE* page = open_spring(SPRING_TAB_STANDINGS);
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->standings_tables.empty());
        WM_GRID& grid = *page->standings_tables[0];
        EXPECT_EQ(cell_text(grid, 0, 5), "GB");
        // Expected rows in display order: the club's id, then wins, losses, percentage, games
        // behind and games played. Row 0 of the grid is the header and column 1 the name, so these
        // texts start at row 1, column 2.
        const std::vector<std::pair<int32_t, std::vector<std::string>>> rows = {
            {ids[2], {"6", "2", ".750", "-", "8"}},
            {ids[0], {"5", "3", ".625", "1", "8"}},
            {ids[1], {"4", "2", ".667", "1", "6"}},
        };
        for (size_t r = 0; r < rows.size(); ++r) {
            WM_BUTTON* name = cell_button(grid, static_cast<int32_t>(r) + 1, 1);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->value, rows[r].first) << r;
            for (size_t c = 0; c < 5; ++c)
                EXPECT_EQ(cell_text(grid, static_cast<int32_t>(r) + 1, static_cast<int32_t>(c) + 2), rows[r].second[c])
                    << r << " " << c;
        }
        // Leaves the standings while the test's games still exist; they are removed when this
        // block ends.
        open_spring(SPRING_TAB_BATTING);
    }
    division->teams = saved;
}

TEST_F(SPRING_PAGE_TEST, ThePitchingBoxesStartAGapBelowTheMenu) {
    SPRING_PAGE* page = open_spring(SPRING_TAB_PITCHING);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->boxes.size(), 18u);
    ASSERT_NE(page->panel_frame->centre, nullptr);
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // The height the page keeps for the boxes, unless the last row would then run past the frame.
    const int32_t frame_height = page->panel_frame->get_centre_height();
    // The second term is what three rows may take below the menu. With a gap of 10 and a frame of
    // 600 the terms are 184 and 182; 182 wins, and 34 + 3 * 182 + 20 fills the 600 exactly.
    const int32_t height =
        std::min((frame_height - 2 * gap - 28) / 3, (frame_height - (gap + 24) - 2 * gap) / 3);
    const WM_SCRIPT& first = *page->boxes[0].content;
    EXPECT_EQ(first.x, page->panel_frame->centre->x);
    EXPECT_EQ(first.y - page->panel_frame->centre->y, gap + 24);
    EXPECT_EQ(first.height, height);
    // Box 6 opens the second row: the 18 boxes stand in three rows of six.
    EXPECT_EQ(page->boxes[6].content->y - first.y, height + gap);
    const WM_SCRIPT& last = *page->boxes[17].content;
    EXPECT_LE(last.y + last.height, page->panel_frame->centre->y + frame_height);
}

// Either board leaves the statistics page's leaders on the first sub-league; the pitching board's names
// answer the left button only, the batting board's also open the action menu on the right one.
TEST_F(SPRING_PAGE_TEST, BoardsResetTheLeaderScopeAndOnlyBattingNamesOpenTheActionMenu) {
    for (const int32_t tab : {SPRING_TAB_PITCHING, SPRING_TAB_BATTING}) {
        SCOPED_TRACE(tab);
        // Set to a value other than 0 before each opening, so the 0 expected below can only come
        // from the page.
        local_user().leader_scope = -1;
        local_user().leader_players = 3;
        SPRING_PAGE* page = open_spring(tab);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(local_user().leader_scope, 0);
        // Counted so that the check on the callbacks cannot pass on boxes without names.
        size_t names = 0;
        for (const LEADER_BOX_WIDGETS& box : page->boxes)
            for (const WM_BUTTON* name : box.names) {
                ++names;
                EXPECT_EQ(name->right_click_callback != nullptr, tab == SPRING_TAB_BATTING) << box.category->title;
            }
        EXPECT_GT(names, 0u);
    }
    local_user().leader_players = 0;
}

// A tab opens a new spring page, which sets the lists' shared level to the current league's and their split to
// the spring games'; a current league that names none keeps the level.
TEST_F(SPRING_PAGE_TEST, ANewSpringPageSetsTheListsLevelAndTheSpringSplit) {
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known);
        SPRING_PAGE* page = open_spring(SPRING_TAB_STANDINGS);
        ASSERT_NE(page, nullptr);
        // Planted after the page is open, since opening it sets both values itself. Whatever
        // differs afterwards was written by the tab change.
        player_list_state().scope_level = 9;
        player_list_state().split = 3;
        // An id meant to match no league, for which the planted level 9 has to survive while the
        // split still changes.
        if (!known) local_user().active_league_id = 999;
        // The tab is chosen by setting the frame's selection and calling the handler directly. The
        // shared state is read straight after, before act(10) runs.
        page->panel_frame->selected_id = SPRING_TAB_SORTABLE;
        EXPECT_EQ(page->handle(page->panel_frame, 0, 0), 10);
        EXPECT_EQ(player_list_state().scope_level, known ? league().league_level : 9);
        EXPECT_EQ(player_list_state().split, 19);
        act(10);
        // Restored before the next pass opens its page.
        local_user().active_league_id = league().league_id;
    }
    reset_player_list_state();
}

// A game line counts when its game is a spring training game and the line is of the league asked.
TEST_F(SPRING_PAGE_TEST, ASpringGameOfTheLeagueIsAGameLineOfASpringGameOfThatLeague) {
    int32_t spring_game = 0;
    int32_t season_game = 0;
    for (int32_t i = 0; i < w().database->world->scheduled_games.get_count(); ++i) {
        const auto* game = w().database->world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted) continue;
        // Game ids count from 1, so the game at index i has id i + 1, and 0 can stand for none
        // found yet.
        if (game->game_type == GT_SPRING && spring_game == 0) spring_game = i + 1;
        if (game->game_type == GT_REGULAR && season_game == 0) season_game = i + 1;
    }
    ASSERT_GT(spring_game, 0);
    ASSERT_GT(season_game, 0);
    const int32_t own = league().league_id;
    struct CASE {
        const char* what;
        bool batting;
        int32_t game;
        int32_t league;
        bool expected;
    };
    // Each refused case differs from the accepted ones in a single point: the league, the type of
    // game, or an id of 0 that names no game.
    const CASE cases[] = {
        {"a batting line of a spring game", true, spring_game, own, true},
        {"a pitching line of a spring game", false, spring_game, own, true},
        {"a line of another league", true, spring_game, own + 1, false},
        {"a line of a regular-season game", false, season_game, own, false},
        {"a line of no game", true, 0, own, false},
    };
    for (const CASE& c : cases) {
        // A fresh player holds just the one line, so the batting and the pitching list are each
        // shown to suffice alone.
        PLAYER player;
        if (c.batting) {
            auto* line = new BASIC_BATTING_STATS;
            line->game_id = c.game;
            line->league_id = c.league;
            player.lists_part().game_batting_lines.add(line);
        } else {
            auto* line = new BASIC_PITCHING_STATS;
            line->game_id = c.game;
            line->league_id = c.league;
            player.lists_part().game_pitching_lines.add(line);
        }
        EXPECT_EQ(player.has_spring_game_in_league(own), c.expected) << c.what;
    }
    PLAYER nobody;
    EXPECT_FALSE(nobody.has_spring_game_in_league(own));
}

TEST_F(SPRING_PAGE_TEST, StandingsSortableTableAndLink) {
    SPRING_PAGE* page = open_spring(SPRING_TAB_STANDINGS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->standings_tables.size(), static_cast<size_t>(league().sub_leagues.get_count()));
    page = open_spring(SPRING_TAB_SORTABLE);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->player_list_panel, nullptr);
    PTRARRAY batters;
    league().build_spring_training_leader_list(batters, 505, 0, 2);
    // The page also takes players without a batting line, such as pitchers, so it may hold more
    // than the batters' list.
    EXPECT_GE(page->spring_players.get_count(), batters.get_count());
    batters.remove_all();
    // Every player with a spring game line of the league, and no one else.
    std::set<int32_t> expected;
    for (int32_t i = 0; i < w().database->players.get_count(); ++i) {
        const auto* player = w().database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        // Looks for one qualifying line in either kind of list. The second argument is a null
        // pointer that is never read; its type alone tells which line class to take from the list.
        const auto spring_line = [&](const PTRARRAY& lines, auto* kind) {
            using LINE = std::remove_pointer_t<decltype(kind)>;
            for (int32_t k = 0; k < lines.get_count(); ++k) {
                const auto* line = lines.get_as<LINE>(k);
                // A line whose game cannot be found gives null and does not count.
                const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
                if (game != nullptr && line->league_id == league().league_id && game->game_type == GT_SPRING)
                    return true;
            }
            return false;
        };
        if (spring_line(player->lists().game_batting_lines, static_cast<BASIC_BATTING_STATS*>(nullptr)) ||
            spring_line(player->lists().game_pitching_lines, static_cast<BASIC_PITCHING_STATS*>(nullptr)))
            expected.insert(player->id);
    }
    std::set<int32_t> shown;
    for (int32_t i = 0; i < page->spring_players.get_count(); ++i) shown.insert(page->spring_players.get_as<PLAYER>(i)->id);
    // Guards the comparison below, which two empty sets would also pass.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(shown, expected);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(link));
    ASSERT_EQ(link.bytes.size(), 8u);
    // The string is built from a list of bytes because a plain literal would end at the first
    // zero. The four bytes are the number 4, lowest byte first.
    EXPECT_EQ(link.bytes.substr(4), std::string({4, 0, 0, 0}));
    // The page id is set by hand before the link can create its page; the tab then has to come
    // back from the bytes written above.
    link.page_id = SPRING_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    act(10);
    page = dynamic_cast<SPRING_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, SPRING_TAB_SORTABLE);
    EXPECT_EQ(local_user().active_league_id, league().league_id);
}

}  // namespace
}  // namespace season_pages_test
