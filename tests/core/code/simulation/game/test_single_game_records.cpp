// Single-game records while a game is played: the counts offered to the sub-league's and the team's books,
// which record is announced (sub-league before team, ties, thresholds) and the sentence in the game's notes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_fixture.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/stats/record_book.h"
#include "model/team/team.h"
#include "simulation/game/game.h"

namespace {

using game_fixture::FIXTURE;

class SingleGameRecords : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.league->sub_leagues.add(new SUB_LEAGUE(0, "Eastern League"));
        ASSERT_NO_FATAL_FAILURE(start(fixture.scheduled));
    }
    void start(SCHEDULED_GAME* scheduled) {
        game = std::make_unique<GAME>(fixture.options(), fixture.setup(scheduled));
        ASSERT_TRUE(game->prepare_game());
        game->start_game();
    }
    // The top entry of a book's list for the regular season, set by another player in another game.
    static void set_top(RECORD_BOOK& book, int32_t category, int32_t value) {
        RECORD_GAME other;
        other.game_id = 999;
        bool record = false, tie = false;
        book.submit_value(9999, 2, category, value, other, CALENDAR_DATE(), record, tie);
    }
    int16_t index_of(const PLAYER& player) const { return game->find_game_player(player.id); }
    std::string name_of(const PLAYER& player) const { return player.get_full_name(false).c_str(); }
    std::string notes() const { return game->notes_text.c_str(); }

    FIXTURE fixture;
    std::unique_ptr<GAME> game;
};

TEST_F(SingleGameRecords, HitsAreAnnouncedForTheSubLeagueBeforeTheTeam) {
    struct CASE {
        const char* name;
        int32_t league_top;  // 0: an empty book
        int32_t team_top;
        int32_t hits_before;
        const char* expected;  // "%p" the player; "" nothing announced
    };
    const CASE cases[] = {
        {"ties the sub-league, no team sentence", 5, 0, 4,
         "%p ties the Eastern League regular season game record for hits with 5. "},
        {"a team record below the sub-league's", 6, 0, 4,
         "%p sets the Away Visitors regular season game record for hits with 5. "},
        {"a new sub-league record", 5, 5, 5, "%p sets the Eastern League regular season game record for hits with 6. "},
        {"below the minimum", 0, 0, 3, ""},
        {"the team's top not reached", 6, 6, 4, ""},
    };
    int32_t slot = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.league->single_game_records[0].clear();
        fixture.teams[0]->record_book.clear();
        if (c.league_top > 0) set_top(fixture.league->single_game_records[0], RECORD_HITS, c.league_top);
        if (c.team_top > 0) set_top(fixture.teams[0]->record_book, RECORD_HITS, c.team_top);
        game->notes_text = "";
        const PLAYER& batter = fixture.player(0, slot++);
        const int16_t index = index_of(batter);
        game->players[index].batting.h = static_cast<int16_t>(c.hits_before);
        BASIC_BATTING_STATS hit;
        hit.h = 1;
        game->add_batting(index, hit);
        std::string expected = c.expected;
        if (!expected.empty()) expected.replace(0, 2, name_of(batter));
        EXPECT_EQ(notes(), expected);
        // The team's book keeps the count whatever was announced.
        const RECORD_ENTRY* top = fixture.teams[0]->record_book.get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0);
        ASSERT_NE(top, nullptr);
        EXPECT_GE(top->value, c.hits_before + 1);
    }
}

TEST_F(SingleGameRecords, AWalkOffersTheBatterAndThePitcherAndTiedAtBatsStaySilent) {
    const PLAYER& batter = fixture.player(0, 0);
    const int16_t pitcher = game->pitcher;
    ASSERT_NE(pitcher, NO_GAME_PLAYER);
    ASSERT_EQ(game->players[pitcher].side, 1);
    game->players[pitcher].pitching.bb = 7;
    BASIC_BATTING_STATS walk;
    walk.bb = 1;
    BASIC_PITCHING_STATS allowed;
    allowed.bb = 1;
    game->add_batting(index_of(batter), walk);
    game->add_pitching(pitcher, allowed);
    EXPECT_EQ(fixture.league->single_game_records[0].get_entry_count(RECORD_BASES_ON_BALLS, RECORD_REGULAR_SEASON), 1);
    EXPECT_EQ(notes(), name_of(*game->players[pitcher].player) +
                           " sets the Eastern League regular season game record for walks with 8. ");
    const RECORD_ENTRY* walks = fixture.teams[1]->record_book.get_entry(RECORD_WALKS_ALLOWED, RECORD_REGULAR_SEASON, 0);
    ASSERT_NE(walks, nullptr) << "the fielding team's book";
    EXPECT_EQ(walks->value, 8);

    // Eight at-bats: a new record is announced, a tie is not.
    set_top(fixture.league->single_game_records[0], RECORD_AT_BATS, 8);
    set_top(fixture.teams[0]->record_book, RECORD_AT_BATS, 8);
    game->notes_text = "";
    const int16_t index = index_of(fixture.player(0, 1));
    game->players[index].batting.ab = 7;
    BASIC_BATTING_STATS at_bat;
    at_bat.ab = 1;
    game->add_batting(index, at_bat);
    EXPECT_EQ(notes(), "");
    game->add_batting(index, at_bat);
    EXPECT_EQ(notes(), name_of(fixture.player(0, 1)) +
                           " sets the Eastern League regular season game record for at bats with 9. ");
}

// Each count the books keep reaches its own list, also when it is the only count a line gains; a line that
// gains none of them leaves every list alone.
TEST_F(SingleGameRecords, EachKeptCountReachesItsListAndNoOtherCountDoes) {
    struct CASE {
        const char* name;
        void (*batting)(BASIC_BATTING_STATS&);    // null: the batter gains nothing
        void (*pitching)(BASIC_PITCHING_STATS&);  // null: the pitcher gains nothing
        int32_t category;                         // -1: no list
    };
    const CASE cases[] = {
        {"at bat", [](BASIC_BATTING_STATS& l) { l.ab = 1; }, nullptr, RECORD_AT_BATS},
        {"hit", [](BASIC_BATTING_STATS& l) { l.h = 1; }, nullptr, RECORD_HITS},
        {"run", [](BASIC_BATTING_STATS& l) { l.r = 1; }, nullptr, RECORD_RUNS},
        {"double", [](BASIC_BATTING_STATS& l) { l.d = 1; }, nullptr, RECORD_DOUBLES},
        {"triple", [](BASIC_BATTING_STATS& l) { l.t = 1; }, nullptr, RECORD_TRIPLES},
        {"home run", [](BASIC_BATTING_STATS& l) { l.hr = 1; }, nullptr, RECORD_HOME_RUNS},
        {"run batted in", [](BASIC_BATTING_STATS& l) { l.rbi = 1; }, nullptr, RECORD_RBI},
        {"stolen base", [](BASIC_BATTING_STATS& l) { l.sb = 1; }, nullptr, RECORD_STOLEN_BASES},
        {"walk", [](BASIC_BATTING_STATS& l) { l.bb = 1; }, nullptr, RECORD_BASES_ON_BALLS},
        {"strikeout", [](BASIC_BATTING_STATS& l) { l.k = 1; }, nullptr, RECORD_STRIKEOUTS},
        {"walk allowed", nullptr, [](BASIC_PITCHING_STATS& l) { l.bb = 1; }, RECORD_WALKS_ALLOWED},
        {"strikeout pitched", nullptr, [](BASIC_PITCHING_STATS& l) { l.k = 1; }, RECORD_PITCHER_STRIKEOUTS},
        {"a sacrifice fly after a pitch",
         [](BASIC_BATTING_STATS& l) {
             l.pa = 1;
             l.sf = 1;
             l.pitches_seen = 1;
         },
         nullptr, -1},
        {"hit by a pitch, then caught stealing",
         [](BASIC_BATTING_STATS& l) {
             l.hp = 1;
             l.cs = 1;
         },
         nullptr, -1},
        {"an out and a hit with a run against",
         nullptr,
         [](BASIC_PITCHING_STATS& l) {
             l.ipf = 1;
             l.bf = 1;
             l.ha = 1;
             l.r = 1;
             l.er = 1;
             l.pi = 3;
         },
         -1},
    };
    const PLAYER& batter = fixture.player(0, 0);
    const int16_t pitcher = game->pitcher;
    ASSERT_NE(pitcher, NO_GAME_PLAYER);
    RECORD_BOOK* const books[] = {&fixture.league->single_game_records[0], &fixture.teams[0]->record_book,
                                  &fixture.teams[1]->record_book};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (RECORD_BOOK* book : books) book->clear();
        if (c.batting != nullptr) {
            BASIC_BATTING_STATS line;
            c.batting(line);
            game->add_batting(index_of(batter), line);
        }
        if (c.pitching != nullptr) {
            BASIC_PITCHING_STATS line;
            c.pitching(line);
            game->add_pitching(pitcher, line);
        }
        // The sub-league's book and the book of the player's team hold the count, in its list alone.
        const int32_t team_book = c.batting != nullptr ? 1 : 2;
        for (int32_t b = 0; b < 3; ++b) {
            for (int32_t category = 0; category < RECORD_BOOK_CATEGORIES; ++category) {
                const bool kept = category == c.category && (b == 0 || b == team_book);
                EXPECT_EQ(books[b]->get_entry_count(category, RECORD_REGULAR_SEASON), kept ? 1 : 0)
                    << "category " << category << " of book " << b;
            }
        }
    }
}

TEST_F(SingleGameRecords, TheKindOfGameAtTheMomentOfThePlay) {
    // The 10th inning counts as extra innings; a game that only later goes long keeps a nine-inning record.
    game->scheduled_game->innings = 10;
    const int16_t index = index_of(fixture.player(0, 0));
    game->players[index].batting.hr = 2;
    BASIC_BATTING_STATS homer;
    homer.hr = 1;
    game->add_batting(index, homer);
    EXPECT_EQ(notes(), name_of(fixture.player(0, 0)) +
                           " sets the Eastern League regular season extra-inning game record for home runs with 3. ");
    const RECORD_BOOK& book = fixture.league->single_game_records[0];
    EXPECT_EQ(book.get_entry_count(RECORD_HOME_RUNS, RECORD_REGULAR_SEASON_EXTRA_INNINGS), 1);
    EXPECT_EQ(book.get_entry_count(RECORD_HOME_RUNS, RECORD_REGULAR_SEASON), 0);

    // Exhibition, spring-training and All-Star games never touch the books.
    for (int16_t type : {GT_EXHIBITION, GT_SPRING, GT_ALLSTAR}) {
        fixture.league->single_game_records[0].clear();
        fixture.teams[0]->record_book.clear();
        ASSERT_NO_FATAL_FAILURE(start(fixture.add_game(type)));
        const int16_t batter = index_of(fixture.player(0, 0));
        game->players[batter].batting.h = 6;
        BASIC_BATTING_STATS hit;
        hit.h = 1;
        hit.ab = 1;
        game->add_batting(batter, hit);
        EXPECT_EQ(notes(), "") << type;
        for (int32_t kind = 0; kind < RECORD_BOOK_GAME_KINDS; ++kind) {
            EXPECT_EQ(fixture.league->single_game_records[0].get_entry_count(RECORD_HITS, kind), 0) << type;
            EXPECT_EQ(fixture.teams[0]->record_book.get_entry_count(RECORD_HITS, kind), 0) << type;
        }
    }
}

// The books' full lists refuse a count below their last entry without changing: a count either book of the
// player's side takes must still reach it, whatever the other side, the other book or the other game kind
// offered before in the same game.
TEST_F(SingleGameRecords, ACountReachesEveryBookOfItsSideThatTakesItAfterOtherOffers) {
    struct OFFER {
        int32_t side;
        int32_t count;
        int32_t inning;
    };
    struct CASE {
        const char* name;
        int32_t category;  // RECORD_HITS by a batter of the side, RECORD_PITCHER_STRIKEOUTS by its pitcher
        // The last value of a full regular-season list in the sub-league's book and in each team's; 0: empty.
        int32_t league_last;
        int32_t team_last[GAME_SIDES];
        OFFER before;  // offered first, in the same category
        OFFER offer;   // the count looked for in the books afterwards
        bool in_league_book;
        bool in_team_book;
    };
    const CASE cases[] = {
        {"below both full lists", RECORD_HITS, 5, {5, 0}, {1, 3, 1}, {0, 3, 1}, false, false},
        {"a tie with both last entries", RECORD_HITS, 5, {5, 0}, {0, 4, 1}, {0, 5, 1}, true, true},
        {"the team's list short of full", RECORD_HITS, 5, {0, 0}, {0, 2, 1}, {0, 3, 1}, false, true},
        {"the sub-league's list short of full", RECORD_HITS, 0, {5, 0}, {0, 2, 1}, {0, 3, 1}, true, false},
        {"the other side's full list", RECORD_HITS, 5, {5, 0}, {0, 3, 1}, {1, 3, 1}, false, true},
        {"the other side's short list", RECORD_HITS, 5, {0, 5}, {0, 3, 1}, {1, 3, 1}, false, false},
        {"extra innings have lists of their own", RECORD_HITS, 5, {5, 5}, {0, 3, 9}, {0, 3, 10}, true, true},
        {"a higher count of the same category", RECORD_HITS, 4, {6, 6}, {0, 3, 1}, {0, 4, 1}, true, false},
        {"a pitcher below both full lists",
         RECORD_PITCHER_STRIKEOUTS,
         9,
         {0, 9},
         {1, 7, 1},
         {1, 8, 1},
         false,
         false},
        {"a pitcher reaching the sub-league's last",
         RECORD_PITCHER_STRIKEOUTS,
         9,
         {0, 12},
         {1, 8, 1},
         {1, 9, 1},
         true,
         false},
    };
    // A full regular-season list of the category whose entries all hold the value.
    const auto fill = [](RECORD_BOOK& book, int32_t category, int32_t value) {
        for (int32_t i = 0; i < RECORD_BOOK_LIST_SIZE; ++i) {
            RECORD_GAME other;
            other.game_id = 500 + i;
            bool record = false, tie = false;
            book.submit_value(9000 + i, 2, category, value, other, CALENDAR_DATE(), record, tie);
        }
        ASSERT_EQ(book.get_entry_count(category, RECORD_REGULAR_SEASON), RECORD_BOOK_LIST_SIZE);
    };
    const auto holds = [](const RECORD_BOOK& book, int32_t category, int32_t kind, int32_t player_id,
                          int32_t value) {
        for (int32_t i = 0; i < book.get_entry_count(category, kind); ++i) {
            const RECORD_ENTRY* entry = book.get_entry(category, kind, i);
            if (entry != nullptr && entry->player_id == player_id && entry->value == value) return true;
        }
        return false;
    };
    RECORD_BOOK& league_book = fixture.league->single_game_records[0];
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        league_book.clear();
        for (auto& team : fixture.teams) team->record_book.clear();
        if (c.league_last > 0) {
            ASSERT_NO_FATAL_FAILURE(fill(league_book, c.category, c.league_last));
        }
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            if (c.team_last[side] > 0) {
                ASSERT_NO_FATAL_FAILURE(
                    fill(fixture.teams[side]->record_book, c.category, c.team_last[side]));
            }
        }
        // The books are set before the game starts: while it runs they change only through its offers.
        ASSERT_NO_FATAL_FAILURE(start(fixture.add_game(GT_REGULAR)));
        int32_t slot = 0;
        int16_t last_index = NO_GAME_PLAYER;
        for (const OFFER& offer : {c.before, c.offer}) {
            game->scheduled_game->innings = static_cast<uint8_t>(offer.inning);
            if (c.category == RECORD_HITS) {
                last_index = index_of(fixture.player(offer.side, slot++));
                game->players[last_index].batting.h = static_cast<int16_t>(offer.count - 1);
                BASIC_BATTING_STATS hit;
                hit.h = 1;
                game->add_batting(last_index, hit);
            } else {
                last_index = game->pitcher;
                ASSERT_EQ(game->players[last_index].side, offer.side);
                game->players[last_index].pitching.k = static_cast<int16_t>(offer.count - 1);
                BASIC_PITCHING_STATS strikeout;
                strikeout.k = 1;
                game->add_pitching(last_index, strikeout);
            }
        }
        const int32_t kind = c.offer.inning > 9 ? RECORD_REGULAR_SEASON_EXTRA_INNINGS : RECORD_REGULAR_SEASON;
        const int32_t player_id = game->players[last_index].player->id;
        EXPECT_EQ(holds(league_book, c.category, kind, player_id, c.offer.count), c.in_league_book);
        EXPECT_EQ(holds(fixture.teams[c.offer.side]->record_book, c.category, kind, player_id, c.offer.count),
                  c.in_team_book);
    }
}

}  // namespace
