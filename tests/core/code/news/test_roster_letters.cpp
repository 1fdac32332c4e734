// The letters and news of suspensions, unhappy players, the fans and the roster moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "news/mail_message.h"
#include "news/roster_letters.h"

namespace {

// The text log lines, kept.
class KEPT_LOGS : public TEXT_LOG_SERVICES {
public:
    // Reports logging as active, so code that asks before it writes still delivers its lines.
    bool logs_suspended() const override { return false; }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        // The text is copied into a string, so the entry stays valid after the caller's buffer is
        // gone.
        lines.push_back({kind, entity_id, text});
    }
    struct LINE {
        int32_t kind;
        int32_t entity_id;
        std::string text;
    };
    // Mutable because add_line is const in the interface and still has to record.
    mutable std::vector<LINE> lines;
};

// Sets up league 1 with the Harbor Gulls (team 1), run by human manager 1, and the Ridge Goats
// (team 2), which start without a human. The one player has no name, so the subjects expected
// below have blanks where a name would stand. Database, log and services are members whose
// addresses are handed to global hooks, so TearDown must take the hooks out before the members go.
class ROSTER_LETTERS : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that method. The wrapper makes this
        // one stop as well instead of building on a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("Letters.lg");
        database->world = new WORLD();
        database->world->current_date.set_date(6, 2012, 15);
        auto* league = new LEAGUE;
        league->league_id = 1;
        database->world->leagues.add(league);
        for (int32_t i = 1; i <= 2; ++i) {
            auto* team = new TEAM(ZIRK_STRING(i == 1 ? "Harbor" : "Ridge"), ZIRK_STRING("T"),
                                  ZIRK_STRING(i == 1 ? "Gulls" : "Goats"));
            team->team_id = i;
            team->league_id = 1;
            database->teams.add(team);
        }
        auto* manager = new HUMAN_MANAGER();
        manager->id = 1;
        manager->team_id = 1;
        database->human_managers.add(static_cast<PERSON*>(manager));
        // The human_team flag decides whether the club gets letters, and human_id gives the
        // manager they are addressed to.
        home()->human_team = 1;
        home()->human_id = 1;
        auto* player = new PLAYER();
        player->id = 1;
        player->team_id = 1;
        player->league_id = 1;
        // Position 6 is the "SS" in the subjects below.
        player->position = 6;
        player->suspension_games_left = 162;
        database->players.add(static_cast<PERSON*>(player));
        // The letter functions are not passed a database, so they need this global set before a
        // test calls them.
        gs_game_database = database.get();
        install_text_log_services(&logs);
        install_player_services(&news_services);
    }
    void TearDown() override {
        // The hooks come out first, while the objects they point to still exist.
        install_player_services(nullptr);
        install_text_log_services(nullptr);
        database->free_messages();
        // The people and teams made in SetUp are deleted through their common base class. Emptying
        // each list afterwards leaves no dangling pointers for the database to meet when it is
        // destroyed.
        for (PTRARRAY* list : {&database->players, &database->teams, &database->human_managers}) {
            for (int32_t i = 0; i < list->get_count(); ++i) delete list->get_as<DATA_DEVICE_CLIENT>(i);
            list->remove_all();
        }
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }
    TEAM* home() const { return database->get_team(1); }
    TEAM* away() const { return database->get_team(2); }
    // The cast down to PLAYER holds because the lookup asks for that person type.
    PLAYER* player() const { return static_cast<PLAYER*>(database->get_person(1, PERSON_TYPE_PLAYER)); }
    // The bodies carry the player's link tag, not his bare name, so the expected texts are put
    // together with it.
    std::string tag() const { return player()->get_link_tag(false).c_str(); }
    const MAIL_MESSAGE* message(int32_t index) const {
        return database->messages.get_as<MAIL_MESSAGE>(index);
    }
    int32_t message_count() const { return database->messages.get_count(); }

    std::unique_ptr<DATABASE> database;
    KEPT_LOGS logs;
    NEWS_PLAYER_SERVICES news_services;
};

TEST_F(ROSTER_LETTERS, ADrugSuspensionMakesNewsHistoryAndALetter) {
    // Goes through the installed services rather than calling the letter function directly. One
    // call gives the public news first and the manager's letter second, and the indexes below
    // depend on that order.
    player_services().send_drug_suspension_news(*player(), home());
    ASSERT_EQ(message_count(), 2);
    const MAIL_MESSAGE* news = message(0);
    EXPECT_EQ(news->scope, MESSAGE_SCOPE_NEWS);
    EXPECT_EQ(news->category, MESSAGE_CATEGORY_VIZ_NEWS);
    EXPECT_EQ(news->sender_kind, MESSAGE_SENDER_NEWS_SERVICE);
    EXPECT_EQ(news->player_ids[0], 1);
    EXPECT_EQ(news->team_ids[0], 1);
    EXPECT_EQ(news->league_ids[0], 1);
    EXPECT_TRUE(news->date.is_same_day(database->world->current_date));
    const MAIL_MESSAGE* letter = message(1);
    EXPECT_EQ(letter->recipient_manager_id, 1);
    // The two spaces are what remains around the missing name.
    EXPECT_STREQ(letter->subject.c_str(), "SS  Suspended");
    EXPECT_EQ(std::string(letter->body.c_str()),
              "You have just been informed that " + tag() +
                  " has been suspended for 162 games by the Office of the Commissioner. The player failed a "
                  "recent drug test.");
    // Stops the test before the indexing below if fewer than two lines were logged.
    ASSERT_GE(logs.lines.size(), 2u);
    EXPECT_EQ(logs.lines[0].kind, TXT_PLAYER_HISTORY);
    EXPECT_EQ(logs.lines[0].text, "Suspended 162 games for failing a drug test. ");
    // The player's history line leaves out who it is about, while the team news line opens with
    // his link.
    EXPECT_EQ(logs.lines[1].kind, TXT_TEAM_NEWS);
    EXPECT_EQ(logs.lines[1].text, std::string(player()->get_html_link_text().c_str()) +
                                      " got suspended 162 games for failing a drug test. ");
}

TEST_F(ROSTER_LETTERS, AComputerRunClubGetsNoLetter) {
    // Only the flag is cleared and human_id stays 1, so the flag alone must hold the letters back.
    home()->human_team = 0;
    send_suspension_letter(*player(), false);
    send_player_personal_message(*player(), *home());
    post_fan_reaction_message(*home(), *player(), FAN_REACTION_LOSS);
    EXPECT_EQ(message_count(), 0);
}

TEST_F(ROSTER_LETTERS, FanReactions) {
    player()->local_pop = 6;
    player()->national_pop = 3;
    post_fan_reaction_message(*home(), *player(), FAN_REACTION_LOSS);
    post_fan_reaction_message(*home(), *player(), FAN_REACTION_ACQUISITION);
    player()->national_pop = 2;
    // With local_pop 6 and national_pop 2 the body for the extension is just the heading text,
    // without a sentence about the fans. The message is still posted, which makes three.
    post_fan_reaction_message(*home(), *player(), FAN_REACTION_EXTENSION);
    ASSERT_EQ(message_count(), 3);
    EXPECT_EQ(std::string(message(0)->body.c_str()),
              "Our fans are shocked that you did not keep " + tag() +
                  " on the team!\nThe overall fan interest almost crashed!");
    EXPECT_STREQ(message(0)->subject.c_str(), "Fan Reaction to Loss of ");
    EXPECT_EQ(std::string(message(1)->body.c_str()), "Our fans seem to be pleased by the signing of " +
                                                         tag() +
                                                         ".\nThe overall fan interest increases slightly.");
    EXPECT_STREQ(message(2)->body.c_str(), "Fan Reaction to Extension for ");
}

TEST_F(ROSTER_LETTERS, CompensationAndWaiverClaimLetters) {
    // Only the first of the four letters goes to the home club, which signed the player. The other
    // three are addressed to the away club, so it needs a human manager too.
    away()->human_team = 1;
    away()->human_id = 1;
    send_compensation_loss_message(*player(), *home(), *away(), 1);
    send_compensation_award_message(*player(), *home(), *away(), 2);
    // The last argument is the round of the pick: 1 reads "1st-round" and 2 "2nd-round". With 0
    // there is no pick from the other team, and the letter offers only the supplemental one.
    send_compensation_award_message(*player(), *home(), *away(), 0);
    send_waiver_claim_withdrawn_message(*home(), *away(), *player());
    ASSERT_EQ(message_count(), 4);
    const std::string away_tag = get_link_tag(*away(), true, false).c_str();
    const std::string home_tag = get_link_tag(*home(), true, false).c_str();
    EXPECT_STREQ(message(0)->subject.c_str(), "Compensation For Signing of ");
    EXPECT_EQ(std::string(message(0)->body.c_str()),
              "You have just been informed by the Office of the Commissioner that the signing of " + tag() +
                  " results in a compensation for his former team, the " + away_tag +
                  ". They received a 1st-round draft pick from your team. This does not apply to first round "
                  "picks when your team drafts in the lower half of the order.");
    EXPECT_STREQ(message(1)->subject.c_str(), "Compensation For Signing of  Received!");
    EXPECT_EQ(
        std::string(message(1)->body.c_str()),
        "You have just been informed by the Office of the Commissioner that your former player " + tag() +
            " has signed with the " + home_tag +
            ". You are eligible to get a compensation, which in this case is a 2nd-round draft pick from the "
            "other team and a pick in the supplemental first round in the next first-year player draft.");
    EXPECT_EQ(
        std::string(message(2)->body.c_str()),
        "You have just been informed by the Office of the Commissioner that your former player " + tag() +
            " has signed with the " + home_tag +
            ". You are eligible to get a compensation, which in this case is a pick in the supplemental "
            "first round in the next first-year player draft.");
    EXPECT_STREQ(message(3)->subject.c_str(), " waiver claim no longer valid");
    // The claiming club is told the other team's plain name here, not a link tag as in the
    // compensation letters. The player is still linked.
    EXPECT_EQ(std::string(message(3)->body.c_str()),
              "The Office of the Commissioner has informed you that your claim of " + tag() +
                  " from the Harbor Gulls is no longer valid. The team has removed the player from waivers.");
}

TEST_F(ROSTER_LETTERS, APersonalMessageFromAPlayer) {
    send_player_personal_message(*player(), *home());
    ASSERT_EQ(message_count(), 1);
    EXPECT_STREQ(message(0)->subject.c_str(), "Personal Message from SS ");
    // The sender kind says how to read sender_id: here it is a player's id, not a manager's.
    EXPECT_EQ(message(0)->sender_kind, MESSAGE_SENDER_PLAYER);
    EXPECT_EQ(message(0)->sender_id, 1);
    EXPECT_EQ(message(0)->recipient_manager_id, 1);
}

}  // namespace
