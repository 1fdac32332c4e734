// A team's season questions and the lists built from its id lists.
#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// One league with two clubs and a pitcher for each hand. Tests add games to the world's calendar,
// and the team's records are worked out from that list each time they are asked for.
class SEASON : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        team = &world.add_team(league->league_id);
        other = &world.add_team(league->league_id);
        lefty = &world.add_player();
        lefty->throws = HANDEDNESS_LEFT;
        righty = &world.add_player();
        righty->throws = HANDEDNESS_RIGHT;
    }
    // A played game of the team: at home or away, its runs and the other side's.
    SCHEDULED_GAME& play(int32_t month, int32_t day, bool home, int32_t runs, int32_t against,
                         int16_t type = GT_REGULAR, int32_t innings = 9) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league->league_id;
        // Index 1 is the home side and index 0 the away side, for runs and starters alike. The
        // caller gives runs from the team's point of view, so they are swapped for an away game:
        // play(5, 10, false, 2, 3) stores runs0 = 2 and runs1 = 3.
        game->home_team = home ? team->team_id : other->team_id;
        game->away_team = home ? other->team_id : team->team_id;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = 2010;
        game->game_type = type;
        game->played = 1;
        game->innings = static_cast<uint8_t>(innings);
        game->runs1 = static_cast<uint8_t>(home ? runs : against);
        game->runs0 = static_cast<uint8_t>(home ? against : runs);
        // Both starters are right-handed unless a test changes the returned game.
        game->starter0 = game->starter1 = righty->id;
        world.calendar.scheduled_games.add(game);
        return *game;
    }
    // An opponent of 0 means any opponent; another id keeps only the games against that club.
    WON_LOST_RECORD split(int32_t code, int16_t type = GT_REGULAR, int32_t opponent = 0) const {
        WON_LOST_RECORD record;
        return team->get_split_record(record, type, code, opponent);
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    TEAM* other = nullptr;
    PLAYER* lefty = nullptr;
    PLAYER* righty = nullptr;
};

TEST_F(SEASON, SplitRecords) {
    // Twelve games from April to September, the latest last in the list.
    play(4, 10, true, 5, 3);                  // W at home
    play(5, 10, false, 2, 3);                 // L away, by one run
    play(6, 10, true, 4, 4);                  // a tie
    play(7, 14, true, 6, 1, GT_REGULAR, 11);  // W in extra innings, before 15 July
    play(7, 15, false, 1, 2);                 // L by one run
    // August 1..7, at home on even days, d runs against 3: L L T W W W W.
    for (int32_t d = 1; d <= 7; ++d) play(8, d, d % 2 == 0, d, 3);
    // The latest game, away: the home side started a left-hander.
    world.calendar.scheduled_games.get_as<SCHEDULED_GAME>(11)->starter1 = lefty->id;
    // This game and the four that follow must stay out of the regular-season figures: another game
    // type, deleted, unplayed, and another league. Each is a 9-0 home win, so one let in by
    // mistake would raise both games and wins.
    play(8, 20, true, 9, 0, GT_PLAYOFF);
    auto* deleted = &play(8, 21, true, 9, 0);
    deleted->deleted = 1;
    auto* unplayed = &play(8, 22, true, 9, 0);
    unplayed->played = 0;
    SCHEDULED_GAME& elsewhere = play(8, 23, true, 9, 0);
    elsewhere.league_id = 5;

    struct CASE {
        int32_t code;
        int16_t g, w, l;
    };
    const CASE cases[] = {
        {0, 12, 6, 6},  // the two ties count as losses
        {1, 6, 4, 2},  {2, 6, 2, 4},   {3, 1, 1, 0},   {4, 4, 1, 3},  {8, 1, 1, 0},
        {11, 2, 1, 1}, {12, 7, 4, 3},  {16, 0, 0, 0},  {17, 4, 2, 2}, {18, 8, 4, 4},
        {19, 1, 1, 0}, {20, 11, 5, 6}, {21, 10, 5, 5}, {22, 1, 1, 0},
    };
    // Row 1 matches the six home games: four wins, a loss and a tie counted as a loss. Row 21
    // matches the last ten games, which start with the June tie and give 5-5. Row 17 matches the
    // four games before 15 July.
    for (const CASE& c : cases) {
        const WON_LOST_RECORD record = split(c.code);
        EXPECT_EQ(record.g, c.g) << c.code;
        EXPECT_EQ(record.w, c.w) << c.code;
        EXPECT_EQ(record.l, c.l) << c.code;
        // Row 16 finds no games, and the percentage must then be 0 rather than a division by zero.
        EXPECT_DOUBLE_EQ(record.pct, c.w + c.l > 0 ? double(c.w) / (c.w + c.l) : 0.0) << c.code;
    }
    // The playoff game left out above is found when its own type is asked for.
    EXPECT_EQ(split(0, GT_PLAYOFF).g, 1);
    EXPECT_EQ(split(0, GT_REGULAR, 99).g, 0);
    EXPECT_EQ(split(0, GT_REGULAR, other->team_id).g, 12);
}

TEST_F(SEASON, TheAllStarEventMovesTheBreak) {
    play(7, 14, true, 5, 3);
    play(7, 20, true, 5, 3);
    // Without an event the break falls on 15 July, so of the games on the 14th and the 20th only
    // the first lies before it.
    EXPECT_EQ(split(17).g, 1);
    auto* all_star = new LEAGUE_EVENT;
    all_star->league_id = league->league_id;
    all_star->type = 20;
    all_star->start_date.set_date(7, 2010, 20);
    world.calendar.league_events.add(all_star);
    // A game on the day of the event counts as after the break: the 20th is in the second half.
    // Moving the event to the 21st puts both games in the first.
    EXPECT_EQ(split(17).g, 1);
    EXPECT_EQ(split(18).g, 1);
    all_star->start_date.set_date(7, 2010, 21);
    EXPECT_EQ(split(17).g, 2);
}

TEST_F(SEASON, LastSeason) {
    team->pct = 0.25;
    // With no history the current percentage stands in: 0.25 times 1000 is 250.
    EXPECT_EQ(team->get_last_win_pct_x1000(), 250);
    EXPECT_EQ(team->get_last_playoff_result(), 0);
    // An older season with a title, which must not show once a newer one is added: the last entry
    // in the list is the one that counts.
    auto* first = new TEAM_HISTORY;
    first->won_playoffs = 1;
    team->histories().add(first);
    auto* newest = new TEAM_HISTORY;
    newest->pct = 0.5625;
    newest->made_playoffs = 1;
    team->histories().add(newest);
    // 0.5625 times 1000 is 562.5, rounded up to 563. The call also leaves the figure in sort_key,
    // so asking for it changes the team.
    EXPECT_EQ(team->get_last_win_pct_x1000(), 563);
    EXPECT_EQ(team->sort_key, 563);
    EXPECT_EQ(team->get_last_playoff_result(), 1);
    newest->won_playoffs = 1;
    // The results rank as 0 for no playoffs, 1 for reaching them and 2 for winning them; a win
    // outranks the appearance also marked on the same entry.
    EXPECT_EQ(team->get_last_playoff_result(), 2);
}

TEST_F(SEASON, ParentAndDesignatedHitter) {
    EXPECT_EQ(team->get_parent_team(), nullptr);
    other->parent_team_id = team->team_id;
    EXPECT_EQ(other->get_parent_team(), team);
    // No team has this id, and an unknown parent is answered like no parent at all.
    other->parent_team_id = 40;
    EXPECT_EQ(other->get_parent_team(), nullptr);
    auto* sub_league = new SUB_LEAGUE(3, "East");
    sub_league->designated_hitter = 1;
    league->sub_leagues.add(sub_league);
    // The sub-league has the rule, but the team is not in it yet. The answer follows the team's
    // sub_league_id and not the league as a whole.
    EXPECT_FALSE(team->uses_designated_hitter());
    team->sub_league_id = 3;
    EXPECT_TRUE(team->uses_designated_hitter());
}

class LISTS : public ::testing::Test {
protected:
    void SetUp() override {
        parent = &world.add_team();
        affiliate = &world.add_team();
        // Slots 0 to 2 stay empty, so a walk that stopped at the first empty slot would miss the
        // affiliate.
        parent->affiliates[3] = affiliate->team_id;
        affiliate->parent_team_id = parent->team_id;
        for (int32_t i = 0; i < 6; ++i) world.add_player();
    }
    // Reads the entries as PERSON, the common base, so the same helper serves lists of players and
    // of coaches.
    std::vector<int32_t> ids(const PTRARRAY& list) const {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.get_count(); ++i) found.push_back(list.get_as<PERSON>(i)->id);
        return found;
    }
    RECORD_WORLD world;
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;
};

TEST_F(LISTS, PlayersInSlotOrderWithoutUnknownOrDeletedIds) {
    // Player 4 exists but is deleted, and 99 below was never added; both ids sit on the roster and
    // must drop out of the lists.
    world.player(4)->deleted = 1;
    parent->roster[0] = 3;
    parent->roster[5] = 99;
    parent->roster[7] = 1;
    parent->roster[9] = 4;
    parent->roster[11] = 2;
    parent->active_roster[2] = 1;
    affiliate->roster[1] = 5;
    affiliate->roster[2] = 6;
    affiliate->disabled_list[0] = 2;
    parent->list_roster();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{3, 1, 2}));
    parent->list_active_roster();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{1}));
    // Player 2 sits on the affiliate's disabled list.
    parent->list_reserve_players();
    // Of 3, 1 and 2 on the roster, 1 is active and 2 is on a disabled list in the organisation,
    // which leaves 3.
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{3}));
    EXPECT_TRUE(parent->is_on_disabled_list(2, false));
    // True limits the search to the team's own list; false takes in the affiliates too.
    EXPECT_FALSE(parent->is_on_disabled_list(2, true));
    parent->list_organization();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{3, 1, 2, 5, 6}));
    parent->list_affiliate_rosters();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{5, 6}));
    // A club without affiliates has an organisation equal to its own roster, and its list of
    // affiliate rosters is empty.
    affiliate->list_organization();
    affiliate->list_roster();
    const std::vector<int32_t> roster = ids(affiliate->player_list);
    affiliate->list_organization();
    EXPECT_EQ(ids(affiliate->player_list), roster);
    affiliate->list_affiliate_rosters();
    EXPECT_TRUE(ids(affiliate->player_list).empty());
    parent->disabled_list[199] = 6;
    parent->list_disabled_list();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{6}));
    parent->secondary_roster[4] = 5;
    parent->list_secondary_roster();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{5}));

    // Ids behind long runs of empty slots, at a block's first and last slots, and a negative id.
    parent->roster[104] = 6;
    parent->roster[191] = 5;
    parent->roster[120] = -3;
    affiliate->roster[199] = 1;
    parent->list_roster();
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{3, 1, 2, 6, 5}));
    parent->list_organization();
    const std::vector<int32_t> organization = ids(parent->player_list);
    // Players 5, 6 and 1 stand on both rosters and appear twice: the listing joins the rosters
    // without removing duplicates.
    EXPECT_EQ(organization, (std::vector<int32_t>{3, 1, 2, 6, 5, 5, 6, 1}));
    // The walk of the organisation passes the listing's players in its order and leaves the list.
    parent->list_secondary_roster();
    // The list holds only player 5 before the walk, so any use of player_list by the walk would
    // show in the last check.
    std::vector<int32_t> visited;
    parent->visit_organization(
        [](PLAYER& player, void* context) { static_cast<std::vector<int32_t>*>(context)->push_back(player.id); },
        &visited);
    EXPECT_EQ(visited, organization);
    EXPECT_EQ(ids(parent->player_list), (std::vector<int32_t>{5}));
}

TEST_F(LISTS, StaffInStaffOrderWithoutTheOwner) {
    for (int32_t i = 0; i < 14; ++i) world.add_coach();
    // The slots are filled in a mixed order, so the ids rise in an order that differs from the one
    // the list must have.
    const int32_t slots[] = {TEAM_STAFF_SCOUT_0 + 1,   TEAM_STAFF_OWNER,           TEAM_STAFF_DOCTOR,
                             TEAM_STAFF_MANAGER,       TEAM_STAFF_HEAD_SCOUT,      TEAM_STAFF_BENCH_COACH,
                             TEAM_STAFF_HITTING_COACH, TEAM_STAFF_GENERAL_MANAGER, TEAM_STAFF_PITCHING_COACH};
    int32_t coach_id = 1;
    for (int32_t slot : slots) parent->staff[slot] = coach_id++;
    parent->staff[TEAM_STAFF_SCOUT_0 + 3] = 77;  // unknown
    // Ids 12 and 13 are real coaches, so the affiliate's owner is missing from the result because
    // of his post, not because he is unknown.
    affiliate->staff[TEAM_STAFF_MANAGER] = 12;
    affiliate->staff[TEAM_STAFF_OWNER] = 13;
    PTRARRAY list;
    parent->list_staff(list);
    // head scout 5, manager 4, general manager 8, pitching 9, hitting 7, bench 6, doctor 3, scout 2 (1).
    EXPECT_EQ(ids(list), (std::vector<int32_t>{5, 4, 8, 9, 7, 6, 3, 1}));
    // Emptied first, so the second result is judged without the entries of the first.
    list.remove_all();
    parent->list_organization_staff(list);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{5, 4, 8, 9, 7, 6, 3, 1, 12}));
}

}  // namespace
