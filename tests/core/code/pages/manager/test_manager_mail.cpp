// Tests of the mail tab of the manager news page on a generated world: which message is chosen, an empty
// filter, deleting, the answers of trade offers, contract options and job offers with their expired forms,
// the news subscription boxes, and the inbox state kept through the page link and through a save and a load.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "database/database.h"
#include "framework/page_links.h"
#include "framework/table.h"
#include "framework/text_box.h"
#include "manager_home_fixture.h"
#include "model/contracts/trade.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/player/player.h"
#include "mytools/app_framework_services.h"
#include "news/social_posts.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "framework/window_ui_services.h"
#include "pages/manager/manager_news_page.h"
#include "wm_menu.h"
#include "zirk/folder.h"

namespace manager_home_test {
namespace {

class ManagerMail : public MANAGER_HOME_TEST {
protected:
    // A personal letter to the manager, a day apart from the others so that the order is fixed.
    MAIL_MESSAGE* letter(const std::string& subject, int32_t action = 0, bool answer_needed = false,
                         int32_t sender_team = 0) {
        auto* message = new MAIL_MESSAGE();
        message->subject = subject.c_str();
        message->body = ("Body of " + subject).c_str();
        message->scope = MESSAGE_SCOPE_PERSONAL;
        message->recipient_manager_id = manager()->id;
        message->action = action;
        if (sender_team != 0) {
            message->sender_kind = MESSAGE_SENDER_TEAM;
            message->sender_id = sender_team;
        }
        message->date = world().current_date;
        message->date.add_days(day_++);
        return DATABASE::post_message(message, answer_needed);
    }
    MESSAGE_RECIPIENT* entry(const MAIL_MESSAGE* message) {
        return database().find_message_recipient(message->id, manager()->id);
    }
    void open_mail(int32_t filter = MESSAGE_FILTER_ALL, int32_t chosen = 0) {
        PAGE_LINK link;
        link.page_id = MANAGER_NEWS_PAGE_ID;
        for (int32_t value : {-1, chosen, filter, 1, 0}) link.write_int(value);
        ASSERT_TRUE(create_page_from_link(link));
        apply_pages();
        ASSERT_NE(news(), nullptr);
    }
    static MANAGER_NEWS_PAGE* news() {
        return dynamic_cast<MANAGER_NEWS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // The respond menu's items, "-" for a disabled menu.
    static std::vector<std::string> answers() {
        std::vector<std::string> items;
        const WM_MENU* menu = news()->respond_menu;
        if (menu == nullptr || menu->enabled == 0) return {"-"};
        if (menu->popup == nullptr) return items;
        for (int32_t row = 0; row < menu->popup->get_row_count(); ++row)
            if (const WM_BUTTON* item = menu->popup->get_item(row)) items.emplace_back(item->get_text());
        return items;
    }
    // Sends the page an event as its controls do and lets the frame carry out the result.
    void send(int32_t event, int32_t value = 0, WM_SCREEN_OBJECT* object = nullptr) {
        news()->handle(object, event, value);
        frame(3);
    }
    static std::string shown_body() {
        const MESSAGE_PANEL* panel = news()->message_panel;
        return panel != nullptr && panel->message != nullptr ? panel->message->body.c_str() : "(none)";
    }
    TRADE* offer_from(TEAM& other, bool closed) {
        auto* trade = new TRADE();
        trade->team_ids[0] = other.team_id;
        trade->team_ids[1] = team()->team_id;
        trade->sent = 1;
        trade->closed = closed ? 1 : 0;
        trade->date = world().current_date;
        database().add_trade(trade);
        return trade;
    }
    TEAM& other_team() {
        for (int32_t i = 0; i < database().teams.get_count(); ++i) {
            auto* candidate = database().teams.get_as<TEAM>(i);
            if (candidate != nullptr && candidate->team_id != team()->team_id && candidate->parent_team_id == 0)
                return *candidate;
        }
        return *team();
    }

    int32_t day_ = 0;
};

TEST_F(ManagerMail, TheOldestUnreadMessageIsChosenAndAnEmptyFilterDisablesEverything) {
    MAIL_MESSAGE* oldest = letter("Oldest");
    MAIL_MESSAGE* middle = letter("Middle");
    MAIL_MESSAGE* newest = letter("Newest");
    entry(oldest)->read = 1;
    open_mail();
    EXPECT_EQ(news()->selected_message, middle->id);
    ASSERT_NE(news()->message_panel, nullptr);
    EXPECT_EQ(entry(middle)->read, 1);  // shown, so read

    // Everything read: the newest.
    entry(newest)->read = 1;
    open_mail();
    EXPECT_EQ(news()->selected_message, newest->id);

    // A filter without messages: nothing chosen, the buttons and the answers disabled, no message shown.
    open_mail(2020);
    EXPECT_EQ(news()->selected_message, -1);
    EXPECT_EQ(news()->message_panel, nullptr);
    for (const char* caption : {"Delete Message", "Delete all Messages", "Read all Messages"}) {
        WM_BUTTON* found = button(news()->panel, caption);
        ASSERT_NE(found, nullptr) << caption;
        EXPECT_EQ(found->enabled, 0) << caption;
    }
    EXPECT_EQ(answers(), std::vector<std::string>{"-"});
    ASSERT_NE(news()->message_list->filter_menu, nullptr);
    EXPECT_STREQ(news()->message_list->filter_menu->get_text(), "Filter: Injury News");

    // A filter choice from the list clears the choice, and the link keeps the filter.
    letter("Fresh");
    letter("Fresher");  // stays unread while the first is shown
    open_mail();
    send(2011);
    EXPECT_EQ(news()->filter, 2011);
    // The chosen message is shown whatever its id, also one above the number of listed messages.
    ASSERT_GT(news()->selected_message, news()->messages.get_count());
    EXPECT_NE(news()->message_panel, nullptr);
    PAGE_LINK link;
    ASSERT_TRUE(news()->write_to_page_link(link));
    size_t cursor = 0;
    int32_t values[5] = {};
    for (int32_t& value : values) ASSERT_TRUE(link.read_int(cursor, value));
    EXPECT_EQ(values[2], 2011);
    EXPECT_EQ(values[3], 1);
}

TEST_F(ManagerMail, DeletingMovesTheChoiceToTheNextNewerMessageAndSurvivesASave) {
    MAIL_MESSAGE* oldest = letter("Oldest");
    MAIL_MESSAGE* middle = letter("Middle");
    MAIL_MESSAGE* newest = letter("Newest");
    open_mail(MESSAGE_FILTER_ALL, oldest->id);
    send(MAIL_EVENT_DELETE);
    EXPECT_EQ(entry(oldest), nullptr);  // the live entry is gone
    EXPECT_EQ(news()->selected_message, middle->id);

    // The newest (first) message deleted: no choice, so the next build takes the oldest unread one.
    entry(middle)->read = 1;
    open_mail(MESSAGE_FILTER_ALL, newest->id);
    send(MAIL_EVENT_DELETE);
    EXPECT_EQ(news()->selected_message, middle->id);
    ASSERT_EQ(news()->messages.get_count(), 1);

    const int32_t manager_id = manager()->id;
    const int32_t middle_id = middle->id;
    const int32_t newest_id = newest->id;
    ASSERT_TRUE(database().save_database(false));
    DATABASE loaded("Home.lg");
    DATABASE* saved = gs_game_database;
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    EXPECT_EQ(loaded.find_message_recipient(newest_id, manager_id), nullptr);
    ASSERT_NE(loaded.find_message_recipient(middle_id, manager_id), nullptr);
    EXPECT_EQ(loaded.find_message_recipient(middle_id, manager_id)->read, 1);
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = saved;
}

TEST_F(ManagerMail, TradeOffersAreAnsweredOnlyWhileTheyStand) {
    TEAM& other = other_team();
    ASSERT_NE(other.team_id, team()->team_id);
    TRADE* closed = offer_from(other, true);
    MAIL_MESSAGE* stale = letter("Old offer", closed->trade_id, true);
    open_mail(MESSAGE_FILTER_ALL, stale->id);
    EXPECT_EQ(answers(), std::vector<std::string>{"-"});
    // The view says so; the stored text stays.
    EXPECT_EQ(shown_body(), "This trade offer has expired!");
    EXPECT_STREQ(stale->body.c_str(), "Body of Old offer");

    TRADE* open = offer_from(other, false);
    MAIL_MESSAGE* offer = letter("New offer", open->trade_id, true);
    open_mail(MESSAGE_FILTER_ALL, offer->id);
    EXPECT_EQ(answers(), (std::vector<std::string>{"Complete Trade", "Reject Trade", "Discuss Trade"}));
    send(MAIL_EVENT_REJECT_TRADE);
    EXPECT_EQ(open->closed, 0);  // only asked
    send(MAIL_EVENT_REJECT_CONFIRMED);
    EXPECT_EQ(open->closed, 1);
    EXPECT_EQ(entry(offer)->responded, 1);
    EXPECT_NE(std::string(offer->body.c_str()).find("You have REJECTED this trade!"), std::string::npos);
    open_mail(MESSAGE_FILTER_ALL, offer->id);
    EXPECT_EQ(answers(), std::vector<std::string>{"-"});
}

// Past the trading deadline of a league with waivers a club's proposal is a waiver trade: taken, it puts both
// sides' players on waivers and goes through only once they clear.
TEST_F(ManagerMail, AProposalTakenPastTheTradingDeadlineWaitsOnWaivers) {
    TEAM& other = other_team();
    LEAGUE* league = database().get_league(team()->league_id);
    ASSERT_NE(league, nullptr);
    league->trading_deadline = 1;
    league->rules_waiver_period_length = 3;
    const auto player_of = [&](const TEAM& club) -> PLAYER* {
        for (int32_t i = 0; i < database().players.get_count(); ++i) {
            auto* candidate = database().players.get_as<PLAYER>(i);
            if (candidate != nullptr && candidate->organization_id == club.team_id &&
                candidate->is_on_waivers == 0)
                return candidate;
        }
        return nullptr;
    };
    PLAYER* offered = player_of(other);
    PLAYER* asked = player_of(*team());
    ASSERT_NE(offered, nullptr);
    ASSERT_NE(asked, nullptr);
    auto* proposal = new TRADE();
    proposal->team_ids[0] = other.team_id;
    proposal->team_ids[1] = team()->team_id;
    proposal->player_ids[0][0] = offered->id;
    proposal->player_ids[1][0] = asked->id;
    proposal->make_computer_proposal(world().current_date);
    database().add_trade(proposal);
    MAIL_MESSAGE* letter_of_proposal = letter("Proposal", proposal->trade_id, true);
    open_mail(MESSAGE_FILTER_ALL, letter_of_proposal->id);
    ASSERT_EQ(answers(), (std::vector<std::string>{"Complete Trade", "Reject Trade", "Discuss Trade"}));
    send(MAIL_EVENT_COMPLETE_TRADE);
    EXPECT_EQ(proposal->waiting_for_waivers, 0) << "only asked";
    send(MAIL_EVENT_COMPLETE_CONFIRMED);
    EXPECT_EQ(proposal->waiting_for_waivers, 1);
    EXPECT_EQ(proposal->closed, 0);
    for (PLAYER* p : {offered, asked}) EXPECT_EQ(p->is_on_waivers, 1);
    EXPECT_EQ(offered->organization_id, other.team_id) << "nobody moves before the waivers clear";
}

TEST_F(ManagerMail, ContractOptionsAndJobOffersExpire) {
    PLAYER* player = nullptr;
    for (int32_t i = 0; i < database().players.get_count() && player == nullptr; ++i) {
        auto* candidate = database().players.get_as<PLAYER>(i);
        if (candidate != nullptr && candidate->team_id == team()->team_id && candidate->contract.years > 1)
            player = candidate;
    }
    ASSERT_NE(player, nullptr);
    player->contract.last_year_team_option = 1;
    auto* option = new MAIL_MESSAGE();
    option->subject = "Option";
    option->scope = MESSAGE_SCOPE_PERSONAL;
    option->recipient_manager_id = manager()->id;
    option->action = MESSAGE_ACTION_CONTRACT_OPTION;
    option->sender_kind = MESSAGE_SENDER_TEAM;
    option->sender_id = team()->team_id;
    option->add_player_id(player->id);
    option->date = world().current_date;
    option = DATABASE::post_message(option, true);
    ASSERT_NE(option, nullptr);
    open_mail(MESSAGE_FILTER_ALL, option->id);
    EXPECT_EQ(answers(), (std::vector<std::string>{"Execute Option", "Void last contract year"}));
    const int32_t years = player->contract.years;
    send(MAIL_EVENT_VOID_OPTION);
    EXPECT_EQ(player->contract.years, years - 1);
    EXPECT_EQ(player->contract.last_year_team_option, 0);
    // Answered by the option's end: the message says so and asks nothing more; a stale second answer is refused.
    EXPECT_EQ(answers(), std::vector<std::string>{"-"});
    EXPECT_EQ(shown_body(), "This message has expired!");
    EXPECT_STREQ(option->body.c_str(), "");
    send(MAIL_EVENT_VOID_OPTION);
    EXPECT_EQ(player->contract.years, years - 1);

    // A job offer while he runs a team, or dated before today, offers nothing.
    TEAM& other = other_team();
    MAIL_MESSAGE* job = letter("Job", MESSAGE_ACTION_JOB_OFFER, true, other.team_id);
    manager()->record_job_contact(other.team_id);
    open_mail(MESSAGE_FILTER_ALL, job->id);
    EXPECT_EQ(answers(), std::vector<std::string>{"-"});
    EXPECT_EQ(shown_body(), "This message has expired!");
    EXPECT_STREQ(job->body.c_str(), "Body of Job");
}

TEST_F(ManagerMail, TheKindBoxesFollowTheSubscriptionLevel) {
    letter("Any");
    manager()->news_level = 0;
    open_mail();
    ASSERT_NE(news()->subscription_grid, nullptr);
    const auto box = [](const char* caption) -> WM_CHECK_BOX* {
        for (const WM_GRID_ROW* row : news()->subscription_grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* found = dynamic_cast<WM_CHECK_BOX*>(cell); found != nullptr && found->label_button != nullptr &&
                    caption == std::string(found->label_button->get_text()))
                    return found;
        return nullptr;
    };
    ASSERT_NE(box("Injury news"), nullptr);
    EXPECT_EQ(box("Injury news")->tick_button->enabled, 0);
    WM_CHECK_BOX* shortlisted = box("News involving shortlisted players");
    ASSERT_NE(shortlisted, nullptr);
    EXPECT_NE(shortlisted->tick_button->enabled, 0);
    shortlisted->set_checked(false);
    send(MAIL_EVENT_NEWS_SHORTLISTED, 0, shortlisted);
    EXPECT_EQ(manager()->news_shortlisted, 0);
    manager()->news_level = 3;
    open_mail();
    WM_CHECK_BOX* injuries = box("Injury news");
    ASSERT_NE(injuries, nullptr);
    EXPECT_NE(injuries->tick_button->enabled, 0);
    injuries->set_checked(false);
    send(78, 0, injuries);
    EXPECT_EQ(manager()->news_categories[8], 0);
}

}  // namespace
// A message clicked in a list scrolled down opens where it stands: the list keeps its place, also when the
// message owes an answer and the page is built anew for its answers.
TEST_F(ManagerMail, AClickedMessageKeepsItsPlaceInTheList) {
    // The tables folder the program makes at its start: the list's state goes through its file.
    FOLDER tables;
    ASSERT_TRUE(tables.set_path("$MYCUSTDATA"));
    ASSERT_TRUE(tables.enter_folder("tables", true));
    std::vector<MAIL_MESSAGE*> letters;
    for (int32_t i = 0; i < 60; ++i)
        letters.push_back(letter("Letter " + std::to_string(i), 0, i % 2 == 1));
    for (MAIL_MESSAGE* message : letters) entry(message)->read = 1;
    open_mail(MESSAGE_FILTER_ALL, letters.back()->id);
    for (const int32_t offset : {3, 4}) {
        TABLE* table = news()->message_list->table;
        ASSERT_NE(table, nullptr);
        table->scroll_to_record(30);
        frame(2);
        const int32_t first = table->scroll_row;
        ASSERT_GT(first, 0);
        const int32_t record = first + offset;
        const auto* message = news()->message_list->rows.get_as<MAIL_MESSAGE>(record);
        ASSERT_NE(message, nullptr);
        WM_BUTTON* subject = button(news()->panel, message->subject.c_str());
        ASSERT_NE(subject, nullptr);
        click(*subject);
        apply_pages();
        ASSERT_EQ(news()->selected_message, message->id);
        EXPECT_EQ(news()->message_list->table->scroll_row, first)
            << message->subject.c_str() << (entry(message)->response_needed != 0 ? " (owes an answer)" : "");
    }
}

// The notices of the manager's mail (CTest label club).
class ClubManagerMailNotice : public ManagerMail {
protected:
    void TearDown() override {
        attention_notice() = ATTENTION_NOTICE{};
        ManagerMail::TearDown();
    }
};

// A notice of a letter ("You have received a personal message!") opens the manager's mail on that letter, not
// his notes, and the page shows it once the box is answered.
TEST_F(ClubManagerMailNotice, ALettersNoticeOpensTheLetter) {
    letter("An older letter");
    MAIL_MESSAGE* wanted = letter("Your personal letter");
    letter("A newer letter");
    open_home(1);
    ATTENTION_NOTICE& notice = attention_notice();
    notice.flag = true;
    notice.text = "You have received a personal message!";
    notice.page_id = MANAGER_NEWS_PAGE_ID;
    notice.subject = wanted->id;
    for (int32_t i = 0; i < 6; ++i) {
        frame();
        apply_pages();
    }
    wm_close_all_dialogs();
    frame(2);
    ASSERT_NE(news(), nullptr);
    EXPECT_EQ(news()->tab_item_id, 1) << "the mail, not the notes";
    EXPECT_EQ(news()->selected_message, wanted->id);
    EXPECT_EQ(shown_body(), "Body of Your personal letter");
}

// The share buttons post through the news-post service of the settings: without its address the panel shows
// none; with it, a click opens the message's address in the user's browser.
TEST_F(ManagerMail, TheShareButtonsShowOnlyWithAPostingServiceAndOpenItsAddress) {
    // About a club: the post shows its logo and links its page under its name.
    MAIL_MESSAGE* shared = letter("Big win & more");
    const TEAM* club = database().get_team(manager()->team_id > 0 ? manager()->team_id : 1);
    ASSERT_NE(club, nullptr);
    shared->team_ids[0] = club->team_id;
    const auto panel = [] { return news()->message_panel != nullptr ? news()->message_panel->background : nullptr; };
    set_news_post_servers("", "");
    open_mail();
    EXPECT_EQ(button(panel(), "Facebook"), nullptr);
    EXPECT_EQ(button(panel(), "Twitter"), nullptr);

    set_news_post_servers("https://post.example/news/", "https://short.example");
    // The "browser" writes the address it is given into a file.
    test_support::TEMP_FOLDER temp;
    const std::string shown = temp.file("shared_address.txt");
    APP_FRAMEWORK_SETTINGS& settings = app_framework_settings();
    std::strcpy(settings.my_browser_exe, "/bin/sh");
    std::snprintf(settings.my_browser_cmd, sizeof settings.my_browser_cmd, "-c \"printf %%s $1 > %s\" sh",
                  shown.c_str());
    const auto address_after_click = [&](const char* caption) {
        std::remove(shown.c_str());
        open_mail();
        WM_BUTTON* share = button(panel(), caption);
        if (share == nullptr) return std::string("(no button)");
        click(*share);
        std::string address;
        for (int i = 0; i < 500 && address.empty(); ++i) {
            address = test_support::read_file(shown);
            if (address.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return address;
    };
    const std::string facebook = address_after_click("Facebook");
    EXPECT_EQ(facebook.rfind("https://post.example/news/postwexonews.php?subject=Big%20win%20%26%20more&news=", 0), 0u)
        << facebook;
    // Its extra data, in this order: the picture, the link and its caption.
    const size_t picture = facebook.find("&picture=");
    const size_t link = facebook.find("&link=%2E%2E%2Fteams%2Fteam%5F" + std::to_string(club->team_id) + "%2Ehtml");
    const size_t caption = facebook.find("&caption=");
    EXPECT_NE(picture, std::string::npos) << facebook;
    EXPECT_LT(picture, link) << facebook;
    EXPECT_NE(link, std::string::npos) << facebook;
    EXPECT_LT(link, caption) << facebook;
    EXPECT_NE(caption, std::string::npos) << facebook;
    EXPECT_EQ(address_after_click("Twitter"), "https://short.example/postwexonews.php?subject=Big%20win%20%26%20more");
    settings.my_browser_exe[0] = '\0';
    settings.my_browser_cmd[0] = '\0';
    set_news_post_servers("", "");
}

}  // namespace manager_home_test
