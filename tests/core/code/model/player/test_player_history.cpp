// The player's history log.
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "record_world.h"

namespace {

TEST(PlayerHistory, LinesGoToHisLogAndMarkHimChanged) {
    record_world::RECORD_WORLD world;
    PLAYER& player = world.add_player();
    player.team_changed = 0;
    // Empty and null texts are both ignored: no line is written and he is not marked as changed.
    player.add_history_line("");
    player.add_history_line(nullptr);
    EXPECT_TRUE(world.lines.empty());
    EXPECT_EQ(player.team_changed, 0);

    // A real text does both: it goes to the log under his own id and sets the mark cleared above.
    player.add_history_line("Injured (sprained ankle), out for 2 weeks.");
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, player.id),
              std::vector<std::string>{"Injured (sprained ankle), out for 2 weeks."});
    EXPECT_EQ(player.team_changed, 1);
}

}  // namespace
