// The notice of an injury in a game nobody watches to the manager whose club the player is on: it stops the
// play as his "When a player is injured" setting asks, whoever moves his club's players, and opens the club's
// injury tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_fixture.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "mytools/pending_notice.h"
#include "player_services_fake.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"
#include "zirk/game_random.h"

namespace {

using game_fixture::FIXTURE;

// The game's own report of an injury, with an injury catalogue of one record.
class REPORTING_SERVICES : public GAME_SERVICES {
public:
    const INJURY* pick_random_injury(int32_t, int32_t, bool) override { return &injury; }
    void apply_injury_damage(PLAYER&, bool) override {}
    INJURY injury;
};

TEST(InGameInjuryNotice, ItStopsThePlayAsHisSettingAsksWhoeverMovesHisClubsPlayers) {
    zirk_srand(5);
    FIXTURE fixture;
    REPORTING_SERVICES services;
    services.injury.injury_id = 7;
    services.injury.dtd_base = 0;
    player_services_fake::FAKE_PLAYER_SERVICES players;
    HUMAN_MANAGER manager;
    manager.id = 1;
    manager.team_id = 1;
    players.current_manager = &manager;
    TEAM& club = *fixture.teams[0];
    club.human_team = 1;
    club.human_id = manager.id;
    GAME_SETUP setup = fixture.setup();
    setup.services = &services;
    GAME game(fixture.options(true), setup);
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    const int16_t index = game.sides[0].fielders[GP_SHORTSTOP];
    PLAYER& hurt = *game.players[index].player;
    discard_pending_notices();
    const struct {
        const char* what;
        uint8_t roster_moves;  // who moves the club's players: 0 he, 1 the computer
        uint8_t exit_on_injury;
        bool stops;
    } cases[] = {
        {"he moves the players", 0, 1, true},
        {"the computer moves them", 1, 1, true},
        {"the setting is off", 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager.control[CONTROL_ROSTER_MOVES] = c.roster_moves;
        manager.exit_on_injury = c.exit_on_injury;
        hurt.injury_left = 0;
        game.apply_in_game_injury(index, INJURY_CAUSE_RUNNING, services.injury, 20, false);
        ASSERT_EQ(is_notice_pending(), c.stops);
        if (!c.stops) continue;
        EXPECT_NE(pending_notice().text.find(" suffered an injury. He is out for at least "),
                  std::string::npos)
            << pending_notice().text;
        EXPECT_EQ(pending_notice().page_id, 3);
        EXPECT_EQ(pending_notice().page_argument, 5);
        EXPECT_EQ(pending_notice().subject, club.team_id);
        discard_pending_notices();
    }
}

}  // namespace
