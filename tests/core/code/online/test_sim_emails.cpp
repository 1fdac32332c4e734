// The general managers' sim result e-mails of a stretch of days, sent to a local SMTP receiver: the period's
// games and record in the mail, the in-game message, and a refused log-in counted without stopping the run.
#include <gtest/gtest.h>

#include <string>

#include "local_smtp_server.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "online/ftp_client.h"
#include "online/sim_emails.h"
#include "report_templates.h"
#include "small_world.h"

namespace {

using test_support::LOCAL_SMTP_SERVER;

class SimEmails : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        if (!LOCAL_SMTP_SERVER::available()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_TRUE(server_.start("starttls"));
        ftp_client_options().ca_file = server_.ca_file();
        ftp_client_options().timeout_milliseconds = 5000;
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db_, 0, 1));
        small_world::run_team_one_by_the_manager(db_);
        ASSERT_TRUE(db_.create_league_folders());
        test_support::install_shipped_report_templates(db_);
        WORLD& world = *db_.world;
        world.current_date.set_date_time(4, 2010, 15, 9, 30, 12);
        // The four clubs in the league's one division, the world the loaded one (its clubs are found through it).
        LEAGUE& league = *db_.get_league(1);
        league.league_state = 2;
        auto* sub_league = new SUB_LEAGUE(1, "Sub");
        auto* division = new DIVISION(1, "Division");
        for (int32_t id = 1; id <= 4; ++id) division->add_team_id(id);
        sub_league->divisions.add(division);
        league.sub_leagues.add(sub_league);
        gs_game_database = &db_;
        world.smtp_server = "127.0.0.1";
        world.smtp_port = server_.port();
        world.email_user_name = "mailer";
        world.email_password = "mail-Pa55";
        world.email_sender_name = "The Commissioner";
        world.email_sender_address = "office@league.example";
        HUMAN_MANAGER& manager = *db_.get_human_manager(1);
        manager.set_first_name("Hanna");
        manager.set_last_name("Brock");
        manager.email_address = "hanna@club.example";
        // Team 2 is run by a second manager without an address: his report is made, no e-mail goes.
        auto* second = new HUMAN_MANAGER;
        second->set_first_name("Otto");
        db_.add_human_manager(second);
        db_.get_team(2)->human_team = 1;
        db_.get_team(2)->human_id = 2;

        // Two played games in the period, one before it, one on its last day not played yet.
        add_game(4, 1, 1, 2, 5, 3);
        add_game(4, 10, 1, 2, 2, 7);
        add_game(4, 12, 2, 1, 1, 4);
        add_game(4, 15, 1, 2, -1, -1);
    }
    void TearDown() override {
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        clear_templates();
        db_.free_database();
        WORLD_FOLDERS::TearDown();
    }
    // runs < 0: not played.
    void add_game(int month, int day, int32_t away, int32_t home, int away_runs, int home_runs) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = db_.world->scheduled_games.get_count() + 1;
        game->league_id = 1;
        game->away_team = away;
        game->home_team = home;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = 2010;
        game->played = away_runs >= 0 ? 1 : 0;
        game->runs0 = away_runs >= 0 ? away_runs : 0;
        game->runs1 = home_runs >= 0 ? home_runs : 0;
        db_.world->scheduled_games.add(game);
    }
    static CALENDAR_DATE day(int month, int day_of_month) {
        CALENDAR_DATE date;
        date.set_date(month, 2010, day_of_month);
        return date;
    }

    LOCAL_SMTP_SERVER server_;
    DATABASE db_{"Ridge League.lg"};
};

TEST_F(SimEmails, TheManagerGetsThePeriodsResultsByMailAndMessage) {
    const SIM_EMAILS_RESULT sent = make_sim_emails(db_, true, true, day(4, 5));
    EXPECT_EQ(sent.sent, 1);
    EXPECT_EQ(sent.failed, 0);
    EXPECT_TRUE(sent.errors.empty()) << sent.errors;

    const auto mails = server_.messages();
    ASSERT_EQ(mails.size(), 1u);
    const std::string mail = LOCAL_SMTP_SERVER::readable(mails[0]);
    EXPECT_NE(mail.find("RCPT TO:hanna@club.example\n"), std::string::npos) << mail;
    EXPECT_NE(mail.find("From: \"The Commissioner\" <office@league.example>\r\n"), std::string::npos);
    EXPECT_NE(mail.find("Subject: Simulation Results for Ridge League, "), std::string::npos) << mail;
    EXPECT_NE(mail.find("Content-Type: text/html"), std::string::npos);
    EXPECT_NE(mail.find("<p>Hello Hanna,</p>"), std::string::npos) << mail;
    // The two played games of the period, lost 2-7 away and won at home (the score is given away-home).
    EXPECT_NE(mail.find("played 2 games, winning 1 and losing 1"), std::string::npos) << mail;
    EXPECT_NE(mail.find("4/10: "), std::string::npos);
    EXPECT_NE(mail.find("Loss, 2-7."), std::string::npos);
    EXPECT_NE(mail.find("4/12: "), std::string::npos);
    EXPECT_NE(mail.find("Win, 1-4."), std::string::npos);
    EXPECT_EQ(mail.find("4/1: "), std::string::npos) << "a game before the period";
    EXPECT_EQ(mail.find("4/15: "), std::string::npos) << "a game not played yet";
    EXPECT_EQ(mail.find("mail-Pa55"), std::string::npos);

    // Both human clubs made their in-game report, the one without an address too, and it reached the manager.
    EXPECT_NE(std::string(db_.get_team(2)->email_text.c_str()).find("winning 1 and losing 1"), std::string::npos)
        << db_.get_team(2)->email_text.c_str();
    PTRARRAY inbox(10, 10);
    db_.list_manager_messages(0, inbox, false, 2);
    ASSERT_EQ(inbox.get_count(), 1);
    EXPECT_EQ(std::string(inbox.get_as<MAIL_MESSAGE>(0)->subject.c_str()).rfind("Simulation Results, ", 0), 0u);
}

TEST_F(SimEmails, TheNewsOfThePeriodAreListedNewestFirst) {
    const auto letter = [&](int month, int day_of_month, const char* subject) {
        auto* message = new MAIL_MESSAGE();
        message->scope = MESSAGE_SCOPE_PERSONAL;
        message->recipient_manager_id = 1;
        message->date.set_date_time(month, 2010, day_of_month, 10, 0, 0);
        message->subject = subject;
        ASSERT_TRUE(DATABASE::add_message(message, false));
    };
    letter(3, 30, "Before the period");
    letter(4, 6, "Older news");
    letter(4, 11, "Newer news");
    ASSERT_EQ(make_sim_emails(db_, true, true, day(4, 5)).sent, 1);
    const auto mails = server_.messages();
    ASSERT_EQ(mails.size(), 1u);
    const std::string mail = LOCAL_SMTP_SERVER::readable(mails[0]);
    const size_t newer = mail.find("Newer news");
    const size_t older = mail.find("Older news");
    ASSERT_NE(newer, std::string::npos) << mail;
    ASSERT_NE(older, std::string::npos) << mail;
    EXPECT_LT(newer, older);
    EXPECT_EQ(mail.find("Before the period"), std::string::npos);
}

TEST_F(SimEmails, AFailedMailIsCountedAndToldAndNothingArrives) {
    db_.world->email_password = "wrong-Pa55";
    const SIM_EMAILS_RESULT sent = make_sim_emails(db_, true, true, day(4, 5));
    EXPECT_EQ(sent.sent, 0);
    EXPECT_EQ(sent.failed, 1);
    EXPECT_FALSE(sent.errors.empty());
    EXPECT_EQ(sent.errors.back(), '\n');
    EXPECT_EQ(sent.errors.find("wrong-Pa55"), std::string::npos);
    EXPECT_TRUE(server_.messages().empty());

    // Without an SMTP server nothing is sent and nothing fails.
    db_.world->smtp_server = "";
    const SIM_EMAILS_RESULT none = make_sim_emails(db_, true, true, day(4, 5));
    EXPECT_EQ(none.sent + none.failed, 0);
    EXPECT_TRUE(none.errors.empty());
}

}  // namespace
