// Tests of the text tokens: persons, players, teams, leagues, strings, contracts, injuries and help links;
// the game-situation tokens; the statistics tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mytools/enum_calendar_texts.h"
#include "news_test_world.h"

namespace {

using news_test::FAKE_GAME;
using news_test::NEWS_WORLD;
using ARGS = std::vector<std::pair<void*, int32_t>>;

// Adds a game to the news world and wires it to the same clubs and players, so that a person token
// and a game token in one text speak of the same people. The helpers below build the argument
// lists that expand() reads.
class TextTokens : public NEWS_WORLD {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up only leaves that function. The macro stops here as
        // well, before the lines below use clubs and players that may not exist.
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        team(1)->w = 10;
        team(1)->l = 5;
        // The operands are doubles because 10 / 15 in integers would be 0; the record token shows
        // this value as .667.
        team(1)->pct = 10.0 / 15.0;
        team(1)->pos = 1;
        player(2)->role = 11;
        game.league_ = league;
        game.park_ = db->get_park(1);
        // Club 2 sits at index 0 and club 1 at index 1, so a batting side of 1 means that Carlow
        // bats and Harbor is in the field.
        game.teams_[0] = team(2);
        game.teams_[1] = team(1);
        game.pitcher_ = player(2);
        game.batter_ = player(1);
    }
    // The pointer loses its type in the pair, so the tag beside it has to name the kind of object
    // it points to. A new helper must keep the two in step.
    std::pair<void*, int32_t> person(int32_t id) { return {player(id), TEXT_ARG_PERSON}; }
    std::pair<void*, int32_t> club(int32_t id) { return {team(id), TEXT_ARG_TEAM}; }
    std::pair<void*, int32_t> the_league() { return {league, TEXT_ARG_LEAGUE}; }
    std::pair<void*, int32_t> the_game() { return {&game, TEXT_ARG_GAME}; }

    // Argument lists hold the address of this member. A list built once therefore sees the fields
    // a test changes later, and stays valid until the test ends.
    FAKE_GAME game;
};

// For tables whose rows share one argument list; tables that need different arguments in each row
// declare a struct of their own.
struct CASE {
    const char* text;
    const char* expected;
};

// The rows pin three outcomes that are easy to mix up. A known token without its argument gives
// one blank, an unknown token loses its brackets and stays as words, and a token that is never
// closed stays untouched. "#2" picks the second argument of the token's kind, so "#3" with two
// persons is blank.
TEST_F(TextTokens, PersonTeamLeagueAndOtherTokens) {
    // These objects are declared ahead of the table because its rows keep their addresses.
    ZIRK_STRING first_string("first text");
    ZIRK_STRING second_string("second text");
    CONTRACT_OFFER contract;
    contract.years = 3;
    contract.salary[0] = contract.salary[1] = contract.salary[2] = 1000000;
    // Left as constructed, this offer has no years to average over, and the average salary has to
    // come out as a blank rather than a number.
    CONTRACT_OFFER no_years;
    player(1)->club().injury_text = "sprained left ankle";
    player(1)->injury_left = 21;
    // The expected time comes from the same function with the same 21 days, so the row checks that
    // the token passes the player's injury on, not how a duration is worded. The std::string keeps
    // a copy after the temporary is gone.
    const std::string injury_time = get_duration_string(21, false).c_str();

    const ARGS joe = {person(1)};
    const ARGS both = {person(1), person(2)};
    // The expected text is a std::string rather than a literal because the injury row joins the
    // computed duration to it.
    const struct {
        const char* text;
        ARGS args;
        std::string expected;
    } cases[] = {
        {"[%PersonName F] and [%PERSONNAME l]", joe, "Joe and Smith"},
        {"[%personname f] [%personname f]", both, "Joe Joe"},
        {"[%personname#2 l, f] / [%personname#1 f l]", both, "Brown, Al / Joe Smith"},
        {"[%personname#3 f].", both, " ."},
        {"[%personage]", joe, "30"},
        {"[%personlink] [%personlink#2 l]", both, "<Joe Smith:player#1> <Brown:player#2>"},
        {"[%playerlink] plays [%playerposition] ([%playerposition abbr])", joe,
         "<Joe Smith:player#1> plays first baseman (1B)"},
        {"[%player bats], [%player throws cap]", joe, "right-handed hitter, Right-"},
        {"[%teamname], [%team#2name].", {club(1)}, "Carlow,  ."},
        {"[%teamname nick] / [%team#2nickname]", {club(1), club(2)}, "Carlow Owls / Hawks"},
        {"[%teamlink] [%teamlink nickname] [%teamlink abbr]", {club(1)},
         "<Carlow:team#1> <Carlow Owls:team#1> <CAR:team#1>"},
        {"[%team record num] [%team record pct]", {club(1)}, "10-5 .667"},
        {"[%team division], [%team division position]", {club(1)}, "Northern League East, first"},
        {"[%teamplayer nolink]: [%teamplayerposition nolink]", joe, "Carlow Owls: Carlow Owls' first baseman"},
        {"[%teamplayerposition]", {person(2)}, "<Harbor Hawks:team#2>' starting pitcher"},
        {"[%leaguename] [%leagueabbr] [%leagueyear] [%leaguenation]", {the_league()}, "Fenwold League FL 2031 Fenwold"},
        {"[%leaguename]!", {}, " !"},
        {"[%subleaguename] [%subleagueabbr]", {club(1)}, "Northern League NL"},
        {"[%subleague abbr].", {club(1)}, " ."},
        {"[%subleague abbr]", {{sub_league, TEXT_ARG_SUB_LEAGUE}}, "NL"},
        {"[%batteraward], [%defenseaward]", {the_league()}, "Golden Bat, Sure Hands"},
        {"[%batteraward], [%rookieaward]", {}, "MVP Award, Rookie of the Year Award"},
        {"[%ballpark]", {club(1)}, "Riverside Park"},
        {"[%ballpark]", {the_game(), club(2)}, "Riverside Park"},
        {"[%string] + [%string#2] + [%string2]", {{&first_string, TEXT_ARG_STRING}, {&second_string, TEXT_ARG_STRING}},
         "first text + second text + second text"},
        {"[%contract years word], [%contract years]", {{&contract, TEXT_ARG_CONTRACT}}, "3 years, 3"},
        {"[%contract salary average].", {{&no_years, TEXT_ARG_CONTRACT}}, " ."},
        {"[%month] after [%month previous]", {}, "June after May"},
        {"[%injury capital] ([%injury]), [%injurytime]", joe,
         "Sprained Left Ankle (sprained left ankle), " + injury_time},
        {"He suffered [%injury article]. Out With [%injury article capital]", joe,
         "He suffered a sprained left ankle. Out With A Sprained Left Ankle"},
        {"[%help=trades=Trade Rules]", {}, "<trade rules:help#trades>"},
        {"[%help]x", {}, " x"},
        {"[%coach name] [%human_manager x]", joe, "coach name human_manager x"},
        {"[%bogus token] [%personnickname]", joe, "bogus token personnickname"},
        {"[%teamname but never closed", {club(1)}, "[%teamname but never closed"},
        {"", {}, ""},
        {"no tokens here", {}, "no tokens here"},
        // A story player stands in for a missing person.
        {"[%personname l] / [%personname#2 l]", {{player(2), TEXT_ARG_STORY_PLAYER}, person(1)}, "Smith / Brown"},
    };
    for (const auto& c : cases) EXPECT_EQ(expand(c.text, c.args), c.expected) << c.text;
}

// A value that holds a token is expanded again, each occurrence on its own; a value that names itself ends
// at the deepest nesting with a blank.
TEST_F(TextTokens, AValueHoldingATokenIsExpandedAgain) {
    // The inner tokens are filled from the same argument list as the outer text. That is why the
    // row passes a club and a person although its own text only asks for the string.
    ZIRK_STRING won("[%teamname] won, [%personname l] scoring");
    // Each expansion yields the same token again, so only the nesting limit ends it. The angle
    // brackets in the row make the single blank that remains visible.
    ZIRK_STRING itself("[%string]");
    const struct {
        const char* text;
        ARGS args;
        std::string expected;
    } cases[] = {
        {"[%string]!", {{&won, TEXT_ARG_STRING}, club(1), person(1)}, "Carlow won, Smith scoring!"},
        {"<[%string]>", {{&itself, TEXT_ARG_STRING}}, "< >"},
    };
    for (const auto& c : cases) EXPECT_EQ(expand(c.text, c.args), c.expected) << c.text;
}

TEST_F(TextTokens, ANicknameIsTheNicknameAloneWhenAnotherClubSharesIt) {
    EXPECT_EQ(expand("[%teamnickname] beat the [%team#2nickname]", {club(1), club(2)}), "Owls beat the Hawks");
    // Now both clubs are the Owls, and the token must still give the bare nickname, without adding
    // "Harbor" to tell them apart.
    team(2)->nickname = "Owls";
    EXPECT_EQ(expand("[%teamnickname] beat the [%team#2nickname]", {club(1), club(2)}), "Owls beat the Owls");
    // An empty nickname falls back to the club's name, not to a blank.
    team(2)->nickname = "";
    EXPECT_EQ(expand("[%team#2nickname]", {club(1), club(2)}), "Harbor");
}

// A name that holds its own token is expanded again until the nesting ends, and comes out blank: no token
// reaches the text, and the expansion ends.
TEST_F(TextTokens, NamesHoldingTheirOwnTokensEndBlank) {
    player(1)->first_name = add_first_name(*db, "[%personname f]");
    team(1)->name = "[%teamname]";
    // Each name turns into one blank, and with the spaces around "of" that makes two on either
    // side.
    EXPECT_EQ(expand("[%personname f] of [%teamname]", {person(1), club(1)}), "  of  ");
}

// Harbor Hawks takes a bare apostrophe in the token table above; a nickname that does not end in s
// takes 's.
TEST_F(TextTokens, ApostropheAfterANameWithoutAFinalS) {
    team(2)->nickname = "Gull";
    EXPECT_EQ(expand("[%teamplayerposition nolink]", {person(2)}), "Harbor Gull's starting pitcher");
}

TEST_F(TextTokens, RandomNameFormsAreNamesOfThePerson) {
    // Without a nickname the forms that hold "Ace" could not appear.
    player(1)->nick_name = add_nick_name(*db, "Ace");
    // A person token that names no form picks one at random. The draws are repeated so that a
    // wrong form has many chances to show, but the test does not require that every form turns up.
    for (int32_t i = 0; i < 200; ++i) {
        const std::string name = expand("[%personname]", {person(1)});
        EXPECT_TRUE(name == "Joe" || name == "Smith" || name == "Ace" || name == "Joe \"Ace\" Smith" ||
                    name == "\"Ace\" Smith" || name == "Joe Smith")
            << name;
    }
}

TEST_F(TextTokens, GameSituation) {
    game.inning_ = 9;
    // Side 1 gives "bottom" in the inning tokens and also selects teams_[1], Carlow, as the team
    // at bat.
    game.batting_side_ = 1;
    game.balls_ = 2;
    game.strikes_ = 2;
    game.runs_[0] = 4;
    game.runs_[1] = 4;
    // The index is the base less one: 0 is first and 2 is third. Index 1 stays empty, which gives
    // the blank for base2.
    game.runners_[0] = player(1);
    game.runners_[2] = player(2);
    const ARGS g = {the_game()};
    // A "+1" in a token is added before the number is worded: 2 balls become "three", and 0 outs
    // in the long order form become "first". Zero outs read "0 outs" in the short form and "no
    // outs" in the long one.
    const CASE cases[] = {
        {"[%game inning order] / [%game inning order long]", "bottom of the 9th / bottom of the ninth"},
        {"[%game balls+1 long], [%game strikes word], [%game strikes long word]", "three, 2 strikes, two strikes"},
        {"[%game score]", "4-4"},
        {"[%game runners]", "runner on 1st and 3rd"},
        {"[%game pitcher] to [%game batter], [%game base2].", "Brown to Smith,  ."},
        {"[%game teamab] vs [%game teamdef nick]", "Carlow vs Hawks"},
        {"[%game outs word], [%game outs long word], [%game outs+1 order long]", "0 outs, no outs, first"},
        {"[%game pitch speed], [%game pitch]", "92 mph, fastball"},
        {"[%game ballpark]", "Riverside Park"},
        {"[%game no such thing]", "game no such thing"},
    };
    for (const CASE& c : cases) EXPECT_EQ(expand(c.text, g), c.expected) << c.text;
    EXPECT_EQ(expand("[%game score].", {}), " .");

    // The long form spells the ninth inning out but falls back to digits for the twelfth, so both
    // forms agree here.
    game.inning_ = 12;
    EXPECT_EQ(expand("[%game inning order] / [%game inning order long]", g), "bottom of the 12th / bottom of the 12th");
    // Counts, depths, directions and zones outside their ranges give a blank.
    game.balls_ = 5;
    // The sum is what has to be in range: 7 outs plus 2 asks for the word for 9, and there is
    // none.
    game.outs_ = 7;
    EXPECT_EQ(expand("[%game balls word].[%game balls long].[%game outs+2 long word].", g), " . . .");
}

// Directions 0 and 6 are the foul lines and take "down the" instead of "to". Depth 2 adds no word,
// while 3 adds "deep" and 0 "short". Direction 9 blanks the whole phrase, even with a valid depth.
TEST_F(TextTokens, BattedBallsAndPitchLocations) {
    const ARGS g = {the_game()};
    const struct {
        int32_t depth, direction;
        const char* expected;
    } flies[] = {{3, 1, "to deep left field"}, {2, 1, "to left field"}, {0, 3, "to short center field"},
                 {2, 5, "to right field"},     {2, 0, "down the left field line"},
                 {2, 6, "down the right field line"}, {2, 9, " "}};
    for (const auto& f : flies) {
        game.hit_depth_ = f.depth;
        game.hit_direction_ = f.direction;
        EXPECT_EQ(expand("[%game flyball location]", g), f.expected) << f.depth << " " << f.direction;
    }
    game.hit_depth_ = 7;
    EXPECT_EQ(expand("[%game flyball depth]", g), " ");

    // Columns are fixed in space, so the batter's side decides how they read: column 0 is "way
    // outside" to a right-handed batter and "way inside" to a left-handed one. Column 3 is the
    // middle and names the height alone. Row 8 lies outside the table and gives a blank.
    const struct {
        int32_t row, column;
        bool left;
        const char* expected;
    } pitches[] = {{4, 0, false, "way outside"},
                   {4, 0, true, "way inside"},
                   {0, 3, false, "in the dirt"},
                   {3, 3, false, "at the knees"},
                   {3, 2, false, "knee high on the outside corner"},
                   {5, 4, true, "letter high on the outside corner"},
                   {6, 3, false, "high"},
                   {8, 3, false, " "}};
    for (const auto& p : pitches) {
        game.zone_row_ = p.row;
        game.zone_column_ = p.column;
        game.bats_left_ = p.left;
        EXPECT_EQ(expand("[%game pitch location]", g), p.expected) << p.row << " " << p.column;
    }

    game.hit_location_ = 4;
    EXPECT_EQ(expand("[%game groundball location]", g), "down the first base line");
    game.hit_location_ = -1;
    game.ground_ball_zone_ = 12;
    EXPECT_EQ(expand("[%game groundball location]", g), " ");
    game.hit_direction_ = 2;
    game.fielder_ = 8;
    EXPECT_EQ(expand("[%game ball direction]", g), "center");
}

// The description is itself a category text, looked up while the outer text is being expanded. The
// team token after it shows that the outer arguments survive that inner lookup.
TEST_F(TextTokens, PitchDescriptionKeepsTheOtherArguments) {
    // Each category holds one text, so the result depends only on which category is chosen.
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='314'><TEXT_OBJECT id='1' text='a fastball'/></TEXT_CATEGORY>"
                           "<TEXT_CATEGORY id='315'><TEXT_OBJECT id='1' text='a blazing fastball'/></TEXT_CATEGORY>"
                           "<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='[%personname l] throws "
                           "[%game pitch description] for [%teamname]'/></TEXT_CATEGORY>"));
    game.pitch_speed_ = 97;
    const std::string fast = engine->get_category_text(1, player(2), TEXT_ARG_PERSON, &game, TEXT_ARG_GAME, team(2),
                                                       TEXT_ARG_TEAM)
                                 .c_str();
    EXPECT_EQ(fast, "Brown throws a blazing fastball for Harbor");
    // At 97 the text came from category 315; at 95 it comes from 314. The limit lies between them,
    // and 96 itself is not pinned here.
    game.pitch_speed_ = 95;
    EXPECT_EQ(std::string(engine->get_category_text(1, player(2), TEXT_ARG_PERSON, &game, TEXT_ARG_GAME, team(2),
                                                    TEXT_ARG_TEAM)
                              .c_str()),
              "Brown throws a fastball for Harbor");
}

TEST_F(TextTokens, Statistics) {
    PLAYER& p = *player(1);
    // Each rate has its own format: 0.3124 shows as .312 without the leading zero, an earned run
    // average of 0.5 as 0.50, and a save percentage of 0.875 as 87.5.
    p.batting_stats().avg = 0.3124;
    p.batting_stats().rbi = 1;
    p.pitching_stats().era = 0.5;
    p.pitching_stats().svp = 0.875;
    p.pitching_stats().l = 2;
    p.pitching_stats().ip = 182;
    p.fielding_stats().rto = 1;
    const ARGS joe = {person(1)};
    const struct {
        int32_t home_runs;
        const char* expected;
    } words[] = {{0, "no home runs"}, {1, "1 home run"}, {30, "30 home runs"}};
    // The last round leaves 30 home runs on the player, and the first row of the next table relies
    // on that. Reordering these rows would break it.
    for (const auto& w : words) {
        p.batting_stats().hr = w.home_runs;
        EXPECT_EQ(expand("[%batting hr word]", joe), w.expected);
    }
    const CASE cases[] = {
        {"[%batting hr] [%batting avg]", "30 .312"},
        {"[%pitching l word], [%pitching era], [%pitching svp]", "2 losses, 0.50, 87.5"},
        {"[%pitching ip] / [%pitching ip word]", "182 / 182 innings"},
        {"[%fielding rto word]", "1 runners thrown out"},
        {"[%batting ab word]", "no at-bats"},
        {"[%batting avg word] [%batting zz] [%pitching]", "batting avg word batting zz pitching"},
    };
    for (const CASE& c : cases) EXPECT_EQ(expand(c.text, joe), c.expected) << c.text;
    // ipf counts thirds of an inning and follows the point as a digit, so 182 innings and one
    // third read 182.1, not 182.3.
    p.pitching_stats().ipf = 1;
    EXPECT_EQ(expand("[%pitching ip]", joe), "182.1");
    // The wording for one run batted in is drawn at random, so each draw may be either of the two.
    for (int32_t i = 0; i < 20; ++i) {
        const std::string rbi = expand("[%batting rbi word]", joe);
        EXPECT_TRUE(rbi == "1 RBI" || rbi == "1 run batted in") << rbi;
    }
    // With no person at all, even the word forms give a blank and not "no home runs", which would
    // claim a statistic for nobody.
    for (const char* token : {"[%batting hr]", "[%batting avg]", "[%pitching ip word]", "[%fielding e word]"})
        EXPECT_EQ(expand(token, {}), " ") << token;
}

}  // namespace
