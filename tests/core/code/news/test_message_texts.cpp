// Tests of message texts: player and team links (tags and HTML anchors), the plain text, the picture beside
// a message and the season and career summary sentences.
#include <gtest/gtest.h>

#include <string>

#include "model/news/mail_message.h"
#include "model/stats/statistics_lines.h"
#include "news/message_summaries.h"
#include "news_test_world.h"

namespace {

using news_test::NEWS_WORLD;

// The fixture wraps the two link expanders and builds season lines, on top of the world its base
// class sets up. The expected strings rest on that world: player 1 is Joe Smith, player 2 Al
// Brown, team 1 the Carlow Owls and team 2 the Harbor Hawks. A change to those names or ids breaks
// the literals below.
class MessageTexts : public NEWS_WORLD {
protected:
    // The order of the ids matters: it becomes the order of the list, which decides who gets a
    // last name that two players share. The expander rewrites the string in place, and with a null
    // message only the text can be checked.
    std::string linked_players(const std::string& text, std::initializer_list<int32_t> ids, bool html = false,
                               MAIL_MESSAGE* message = nullptr) {
        PTRARRAY list;
        for (int32_t id : ids) list.add(player(id));
        ZIRK_STRING out(text.c_str());
        MAIL_MESSAGE::expand_player_links(out, list, html, message);
        return out.c_str();
    }
    // Both teams are in the list on every call, so a team that stays unlinked in a test does so
    // because of its own flags.
    std::string linked_teams(const std::string& text, bool html = false, MAIL_MESSAGE* message = nullptr) {
        PTRARRAY list;
        list.add(team(1));
        list.add(team(2));
        ZIRK_STRING out(text.c_str());
        MAIL_MESSAGE::expand_team_links(out, list, html, message);
        return out.c_str();
    }
    // The team id is taken from the player at the moment of the call, so add the lines before a
    // test changes batter.team_id. The new line goes into the player's list and is not deleted
    // here.
    void add_batting_season(PLAYER& p, int16_t year, int16_t games) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->team_id = p.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = games;
        p.lists_part().season_batting_lines.add(line);
    }
    void add_pitching_season(PLAYER& p, int16_t year, int16_t games, int16_t innings) {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->team_id = p.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = games;
        line->ip = innings;
        p.lists_part().season_pitching_lines.add(line);
    }
};

TEST_F(MessageTexts, PlayerLinks) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Joe Smith homered", "<Joe Smith:player#1> homered"},
        {"<Joe Smith:player#1> hit and Smith scored", "<Joe Smith:player#1> hit and <Smith:player#1> scored"},
        {"J. Smith and J.Smith", "<J. Smith:player#1> and <J.Smith:player#1>"},
        {"No one named here", "No one named here"},
    };
    // The list holds player 1 alone. The second case shows that a name already inside a tag is
    // left as it is while the bare last name after it is linked, and the third that each spelling
    // of the initial is kept inside its tag.
    for (const auto& c : cases) EXPECT_EQ(linked_players(c.text, {1}), c.expected) << c.text;
    EXPECT_EQ(linked_players("Joe Smith fanned Al Brown", {1, 2}, true),
              "<a href=\"../players/player_1.html\">Joe Smith</a> fanned "
              "<a href=\"../players/player_2.html\">Al Brown</a>");

    MAIL_MESSAGE message;
    linked_players("Joe Smith, then Joe Smith again", {1, 2}, false, &message);
    // Joe Smith is named twice but takes one slot. The expander has to see to that itself, because
    // add_player_id accepts duplicates.
    EXPECT_EQ(message.player_ids[0], 1);
    EXPECT_EQ(message.player_ids[1], 0) << "a player not named is not added";

    MAIL_MESSAGE full;
    // A slot counts as free when it holds 0, so filling them with 9 leaves no room. The link must
    // still be written, and the id is dropped without overwriting a slot.
    for (int32_t& slot : full.player_ids) slot = 9;
    EXPECT_EQ(linked_players("Al Brown", {2}, false, &full), "<Al Brown:player#2>");
    for (int32_t slot : full.player_ids) EXPECT_EQ(slot, 9);

    // Two players of one last name: each full name links its own player, whichever comes first in the list,
    // and the last name alone the first of them.
    const int32_t zach = add_player("Zach", "Smith", 2, 22, 7)->id;
    MAIL_MESSAGE both;
    EXPECT_EQ(linked_players("Zach Smith singled, Joe Smith scored, then Smith again", {1, zach}, false, &both),
              "<Zach Smith:player#" + std::to_string(zach) +
                  "> singled, <Joe Smith:player#1> scored, then <Smith:player#1> again");
    // The slots follow the order of the list, not of the text: Zach is named first but lands in
    // slot 1.
    EXPECT_EQ(both.player_ids[0], 1);
    EXPECT_EQ(both.player_ids[1], zach);
}

TEST_F(MessageTexts, TeamLinksAndPlainText) {
    MAIL_MESSAGE message;
    // A team is found by its full name, its name alone or its nickname alone. Team 2 is linked
    // twice here, by name and by nickname.
    EXPECT_EQ(linked_teams("The Carlow Owls beat Harbor, and the Hawks fell", false, &message),
              "The <Carlow Owls:team#1> beat <Harbor:team#2>, and the <Hawks:team#2> fell");
    EXPECT_EQ(message.team_ids[0], 1);
    EXPECT_EQ(message.team_ids[1], 2);
    // Inside an anchor neither the name nor the nickname is linked again.
    EXPECT_EQ(linked_teams("Carlow Owls", true), "<a href=\"../teams/team_1.html\">Carlow Owls</a>");
    // The flag stays set for the rest of the test, so the cases after this one use team 1.
    team(2)->inactive = 1;
    EXPECT_EQ(linked_teams("Harbor"), "Harbor");
    // Nor is an All-Star team.
    team(1)->allstar_team = 1;
    EXPECT_EQ(linked_teams("The Carlow Owls won"), "The Carlow Owls won");

    message.subject = "Big win for <Carlow Owls:team#1>";
    ZIRK_STRING plain;
    ASSERT_TRUE(message.get_plain_text(MAIL_TEXT_SUBJECT, plain));
    EXPECT_STREQ(plain.c_str(), "Big win for Carlow Owls");
    // A selector that names no text returns false and also empties the output, which still held
    // the subject from the call before.
    EXPECT_FALSE(message.get_plain_text(2, plain));
    EXPECT_STREQ(plain.c_str(), "");
}

TEST_F(MessageTexts, Pictures) {
    // The three strings are reused for each message, so get_picture must overwrite all of them,
    // even with empty text.
    ZIRK_STRING picture;
    ZIRK_STRING link;
    ZIRK_STRING caption;
    MAIL_MESSAGE nothing;
    nothing.body = "Nobody in particular.";
    nothing.get_picture(picture, link, caption);
    EXPECT_STREQ(picture.c_str(), "../images/pixel.gif");
    EXPECT_STREQ(link.c_str(), "");
    EXPECT_STREQ(caption.c_str(), "");

    MAIL_MESSAGE about_player;
    about_player.add_player_id(1);
    about_player.get_picture(picture, link, caption);
    // The picture is named after the player's team, while the link and the caption are the
    // player's own.
    EXPECT_STREQ(picture.c_str(), "../images/carlow_owls_90.png");
    EXPECT_STREQ(link.c_str(), "../players/player_1.html");
    EXPECT_STREQ(caption.c_str(), "Joe Smith");

    MAIL_MESSAGE about_league;
    about_league.add_league_id(1);
    about_league.get_picture(picture, link, caption);
    EXPECT_STREQ(picture.c_str(), "../images/fenwold_league_90.png");
    EXPECT_STREQ(link.c_str(), "../leagues/league_1_home.html");
    EXPECT_STREQ(caption.c_str(), "Fenwold League");
}

TEST_F(MessageTexts, SummarySentences) {
    // Each text starts with different words, so the result shows which category was picked: 92 for
    // a batter's season, 124 for his career, 126 for a starter's career.
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id='92'><TEXT_OBJECT id='1' text='season [%batting g] for [%teamname] in [%subleaguename]'/>"
        "</TEXT_CATEGORY><TEXT_CATEGORY id='124'><TEXT_OBJECT id='1' text='career [%batting g]'/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id='126'><TEXT_OBJECT id='1' text='starter career [%pitching ip]'/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id='93'><TEXT_OBJECT id='1' text='starter season [%pitching g]'/></TEXT_CATEGORY>"));
    PLAYER& batter = *player(1);
    add_batting_season(batter, 2030, 99);
    ZIRK_STRING out;
    get_player_career_summary(nullptr, batter, out);
    EXPECT_STREQ(out.c_str(), "") << "99 games make no career";
    // The career sentence adds up the lines, 99 + 10 = 109, while the season sentence below takes
    // only the 10 games of 2031. The minimum number of games is pinned only between 99 and 109.
    add_batting_season(batter, 2031, 10);
    get_player_career_summary(nullptr, batter, out);
    EXPECT_STREQ(out.c_str(), "career 109");
    get_player_season_summary(nullptr, batter, out, false);
    EXPECT_STREQ(out.c_str(), "season 10 for Carlow in Northern League");
    league->league_state = 4;
    get_player_season_summary(nullptr, batter, out, false);
    EXPECT_STREQ(out.c_str(), "career 109") << "after the season, the career";
    // Put back so that the calls below run during the season again.
    league->league_state = 2;

    PLAYER& pitcher = *player(2);
    add_pitching_season(pitcher, 2030, 30, 180);
    add_pitching_season(pitcher, 2031, 4, 20);
    get_player_season_summary(nullptr, pitcher, out, false);
    // With the last argument false the pitcher gets a single space, not an empty string. With true
    // he gets the career text, 180 + 20 = 200 innings.
    EXPECT_STREQ(out.c_str(), " ");
    get_player_season_summary(nullptr, pitcher, out, true);
    EXPECT_STREQ(out.c_str(), "starter career 200");

    // Without a team the season summary is a single space and the career summary is empty. Once
    // the league is gone too, the season summary is empty as well.
    batter.team_id = 0;
    get_player_season_summary(nullptr, batter, out, false);
    EXPECT_STREQ(out.c_str(), " ");
    get_player_career_summary(nullptr, batter, out);
    EXPECT_STREQ(out.c_str(), "");
    batter.league_id = 0;
    get_player_season_summary(nullptr, batter, out, false);
    EXPECT_STREQ(out.c_str(), "");
}

}  // namespace
