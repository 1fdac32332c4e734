// A season of a small world with cards on makes one card for each All-Star and award winner of the top
// league, and plays exactly as the same world with cards off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_world.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "zirk/game_random.h"
#include "zirk/image.h"

namespace {

using card_world::CARD_WORLD;

// Plays the same generated world twice, once with cards and once without, and compares what is
// left of each season. play_season drives the days and condenses the outcome into a SEASON: the
// random state, team records, player totals and card files. The first run is also checked player
// by player against the awards of the top league. The two worlds must not exist together, because
// the current database and the card counts belong to the whole program.
struct SEASON {
    uint32_t random_state = 0;
    std::vector<int32_t> records;  // each team's wins and losses
    std::vector<int32_t> hits;     // each player's hits and innings of the season's lines
    std::vector<std::string> cards;
};

// Plays from the new world's first day until its top league has been in the off-season for two weeks.
SEASON play_season(CARD_WORLD& w, bool cards_on) {
    // This switch is the one thing that differs between the two runs.
    w.database().cards_enabled = cards_on ? 1 : 0;
    bool season_over = false;
    int32_t days_after = 0;
    // The 500 days are a stop for a season that never ends; the normal way out is the fourteenth
    // off-season day.
    for (int32_t i = 0; i < 500 && days_after < 14; ++i) {
        if (!w.farm.next_day()) {
            ADD_FAILURE() << "the day driver stopped";
            break;
        }
        const uint8_t state = w.farm.top->league_state;
        if (state == LEAGUE_STATE_PLAYOFFS) season_over = true;
        // Off-season days count only after the playoffs have been seen, so an off-season at the
        // start of the world cannot end the loop early.
        if (season_over && state == LEAGUE_STATE_OFFSEASON) ++days_after;
    }
    EXPECT_GT(days_after, 0) << "the season did not end";
    SEASON season;
    // An equal state at the end shows that making cards left the shared random source as a run
    // without cards leaves it.
    season.random_state = current_random_source().get_state();
    for (int32_t i = 0; i < w.database().teams.get_count(); ++i) {
        const auto* team = w.database().teams.get_as<TEAM>(i);
        season.records.push_back(team->w);
        season.records.push_back(team->l);
    }
    for (int32_t i = 0; i < w.database().players.get_count(); ++i) {
        const auto* player = w.database().players.get_as<PLAYER>(i);
        // Hits and innings go into one sum per player. It means nothing as a statistic but changes
        // when a season plays differently.
        int32_t hits = 0;
        for (int32_t l = 0; l < player->lists().season_batting_lines.get_count(); ++l)
            hits += player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(l)->h;
        for (int32_t l = 0; l < player->lists().season_pitching_lines.get_count(); ++l)
            hits += player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(l)->ip;
        season.hits.push_back(hits);
    }
    season.cards = w.cards();
    return season;
}

TEST(SeasonCards, AllStarsAndAwardWinnersGetTheirOwnCardsAndTheSeasonPlaysTheSame) {
    // Declared outside the block so that it outlives the first world, which is destroyed before
    // the second is made.
    SEASON with_cards;
    {
        CARD_WORLD w(5);
        ASSERT_TRUE(w.ready());
        with_cards = play_season(w, true);
        const int32_t top = w.farm.top->league_id;
        int32_t awarded = 0;
        for (int32_t i = 0; i < w.database().players.get_count(); ++i) {
            auto* player = w.database().players.get_as<PLAYER>(i);
            int32_t expected = 0;
            for (int32_t a = 0; a < player->lists().awards.get_count(); ++a) {
                const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(a);
                // Awards of other leagues bring no card from the season, so they must not raise
                // the expected number.
                if (award->league_id != top) continue;
                if (award->award_id == AWARD_ALL_STAR || award->award_id == AWARD_HITTER_OF_THE_YEAR ||
                    award->award_id == AWARD_PITCHER_OF_THE_YEAR || award->award_id == AWARD_ROOKIE_OF_THE_YEAR ||
                    award->award_id == AWARD_DEFENSE)
                    ++expected;
            }
            if (expected == 0) continue;
            ++awarded;
            std::vector<std::string> own;
            // rfind with position 0 tests whether the name starts with the player's prefix, which
            // includes his id.
            for (const std::string& card : with_cards.cards)
                if (card.rfind(bb_card_file_prefix(*player), 0) == 0) own.push_back(card);
            // Two awards of one name (a fielding award at two positions) share their card.
            EXPECT_GE(static_cast<int32_t>(own.size()), 1) << player->get_full_name(false).c_str();
            EXPECT_LE(static_cast<int32_t>(own.size()), expected) << player->get_full_name(false).c_str();
            // The count raised while the season ran must agree with the files really in the
            // folder.
            EXPECT_EQ(get_bb_card_count(0, player->id), own.size());
        }
        // Without this, a season that gave no awards would pass the loop above unchecked.
        EXPECT_GT(awarded, 10);
        ASSERT_FALSE(with_cards.cards.empty());
        IMAGE card;
        ASSERT_TRUE(card.load_image_file(w.card_folder(), with_cards.cards.front().c_str()));
        EXPECT_EQ(card.get_width(), 240);
        EXPECT_EQ(card.get_height(), 336);
        // The message is evaluated only when the check fails, and then the list has a first entry.
        EXPECT_TRUE(w.farm.ui.errors.empty()) << w.farm.ui.errors.front();
    }
    // The same seed as before gives the same starting world.
    CARD_WORLD w(5);
    ASSERT_TRUE(w.ready());
    const SEASON without = play_season(w, false);
    // With the switch off, the folder must stay empty through a full season that gives the same
    // awards' occasions for cards.
    EXPECT_TRUE(without.cards.empty());
    EXPECT_EQ(without.random_state, with_cards.random_state);
    EXPECT_EQ(without.records, with_cards.records);
    EXPECT_EQ(without.hits, with_cards.hits);
}

}  // namespace
