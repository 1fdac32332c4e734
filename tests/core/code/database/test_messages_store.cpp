// Tests of the database's mail: delivery by news subscription, alerts, storing, queries, the purge and
// messages.dat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/collection_file.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/contracts/trade.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "test_support.h"
#include "zirk/data_file.h"

namespace {

namespace fs = std::filesystem;

// The league of most records below.
constexpr int32_t LEAGUE_ID = 10;
constexpr int32_t OTHER_LEAGUE_ID = 11;

// Teams: 1 and 2 in the league, 3 an affiliate of 2 in another league, 4 in
// the other league.
struct MAIL_TEAM_ROW {
    int32_t league_id;
    int32_t parent_team_id;
};
// A row's position gives the team its id: the first row is team 1. Team 3 is the special one, with
// its parent in LEAGUE_ID and its own games in the other league.
const MAIL_TEAM_ROW TEAMS[] = {{LEAGUE_ID, 0}, {LEAGUE_ID, 0}, {OTHER_LEAGUE_ID, 2}, {OTHER_LEAGUE_ID, 0}};

// Players: 1 on team 1, 2 on team 3 (organization 2), 3 on team 4.
struct PLAYER_ROW {
    int32_t team_id;
    int32_t league_id;
    int32_t organization_id;
};
// Player 2 is the only one whose organisation differs from his team, so news about him can reach a
// manager of team 2 by organisation but not by club.
const PLAYER_ROW PLAYERS[] = {{1, LEAGUE_ID, 1}, {3, OTHER_LEAGUE_ID, 2}, {4, OTHER_LEAGUE_ID, 4}};

class MessagesStore : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp would only leave that method. The wrapper stops
        // this one as well, before anything is built on folders that are missing.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("Mail.lg");
        database->world = new WORLD();
        // The arguments are month, year, day: 15 June 2012. The purge tests measure the age of
        // messages against this date.
        database->world->current_date.set_date(6, 2012, 15);
        for (size_t i = 0; i < std::size(TEAMS); ++i) {
            auto* team = new TEAM();
            team->id = static_cast<int32_t>(i) + 1;
            team->league_id = TEAMS[i].league_id;
            team->parent_team_id = TEAMS[i].parent_team_id;
            database->teams.add(team);
        }
        for (size_t i = 0; i < std::size(PLAYERS); ++i) {
            auto* player = new PLAYER();
            player->id = static_cast<int32_t>(i) + 1;
            player->team_id = PLAYERS[i].team_id;
            player->league_id = PLAYERS[i].league_id;
            player->organization_id = PLAYERS[i].organization_id;
            database->players.add(static_cast<PERSON*>(player));
        }
        // add_message is static and gets no database, so the tests reach their own one through
        // this global.
        gs_game_database = database.get();
    }
    void TearDown() override {
        install_ui_services(nullptr);
        // Restores the pointer before the database is emptied and destroyed, so the global never
        // points to a dead one. The mail and the lists are freed while the object still exists.
        gs_game_database = saved_game_database;
        free_all(*database);
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    // Frees what the lists point to. It takes the database as an argument and so does not depend
    // on the global, which TearDown has already put back.
    static void free_all(DATABASE& db) {
        db.free_messages();
        free_collection(db.human_managers);
        free_collection(db.players);
        free_collection(db.teams);
        free_collection(db.trades);
    }

    // A manager with a team (0: none) in a league at a news level.
    HUMAN_MANAGER* add_manager(int32_t team_id, int32_t league_id, int32_t organization_id, int32_t level) {
        auto* manager = new HUMAN_MANAGER();
        // The id is taken before the manager is added, so the first one gets 1 and id and position
        // stay in step. The order of these calls is also the order in which the tests expect the
        // recipients.
        manager->id = database->human_managers.get_count() + 1;
        manager->team_id = team_id;
        manager->league_id = league_id;
        manager->organization_id = organization_id;
        manager->news_level = level;
        database->human_managers.add(static_cast<PERSON*>(manager));
        return manager;
    }

    // Builds a message without a recipient: who gets it is left to the subscriptions. The message
    // is handed over to the database by add_message or store_message, and free_messages releases
    // it in the end.
    static MAIL_MESSAGE* news(int32_t category, std::vector<int32_t> players, std::vector<int32_t> teams,
                              std::vector<int32_t> leagues) {
        auto* message = new MAIL_MESSAGE();
        message->scope = 1;
        message->category = category;
        for (int32_t id : players) message->add_player_id(id);
        for (int32_t id : teams) message->add_team_id(id);
        for (int32_t id : leagues) message->add_league_id(id);
        return message;
    }
    static MAIL_MESSAGE* personal(int32_t manager_id) {
        auto* message = new MAIL_MESSAGE();
        message->scope = MESSAGE_SCOPE_PERSONAL;
        message->recipient_manager_id = manager_id;
        return message;
    }

    // The manager ids of the live entries of a message, in list order.
    std::vector<int32_t> recipients_of(int32_t message_id) const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < database->message_recipients.get_count(); ++i) {
            const auto* entry = database->message_recipients.get_as<MESSAGE_RECIPIENT>(i);
            if (entry->message_id == message_id && entry->deleted == 0) ids.push_back(entry->manager_id);
        }
        return ids;
    }

    std::unique_ptr<DATABASE> database;
};

TEST_F(MessagesStore, DeliveryFollowsEachManagersSubscription) {
    // The managers step through the news levels: nothing, own club, organisation, league, league
    // and organisation, whole world. Level 3 does not include level 2: the league manager of team
    // 2 gets no news of its affiliate, while the organisation manager does.
    const int32_t LEVEL0 = add_manager(1, LEAGUE_ID, 1, 0)->id;       // 1
    const int32_t TEAM_LEVEL = add_manager(1, LEAGUE_ID, 1, 1)->id;   // 2
    const int32_t ORG_LEVEL = add_manager(2, LEAGUE_ID, 2, 2)->id;    // 3
    HUMAN_MANAGER* league_manager = add_manager(2, LEAGUE_ID, 2, 3);  // 4
    const int32_t LEAGUE_LEVEL = league_manager->id;
    const int32_t LEAGUE_ORG = add_manager(4, OTHER_LEAGUE_ID, 4, 4)->id;   // 5
    const int32_t WORLD_LEVEL = add_manager(4, OTHER_LEAGUE_ID, 4, 5)->id;  // 6
    // Has a league but no club. News that carries the league id reaches him, yet news that names
    // only a player of a club in that league does not.
    const int32_t NO_TEAM = add_manager(0, LEAGUE_ID, 0, 3)->id;            // 7
    // Has the same club and level as manager 2, so his absence from the lists that include manager
    // 2 comes from the vacation alone. Only the message to the whole league still reaches him.
    HUMAN_MANAGER* on_vacation = add_manager(1, LEAGUE_ID, 1, 1);           // 8
    on_vacation->on_vacation = 1;
    // Turns off a single category for the league manager. The award case and the general case
    // differ in nothing but the category, so he must be missing from the first and present in the
    // second.
    league_manager->news_categories[MESSAGE_CATEGORY_AWARDS] = 0;

    struct CASE {
        const char* what;
        MAIL_MESSAGE* message;
        std::vector<int32_t> expected;
    };
    // Addressed to every manager of the league, whatever his level, switches or vacation. The
    // manager at level 5 in the other league gets it through his subscription, and the one at
    // level 4 there does not.
    MAIL_MESSAGE* league_wide = news(0, {}, {}, {LEAGUE_ID});
    league_wide->scope = MESSAGE_SCOPE_NEWS;
    league_wide->recipient_manager_id = -1;
    // To follow one case: player 2 plays for team 3 in the other league and belongs to
    // organisation 2. Manager 3 gets the news by organisation, manager 5 by league and manager 6
    // as world news. In the case with two league ids the second one counts as much as the first.
    const CASE cases[] = {
        {"personal message to a level-0 manager", personal(LEVEL0), {LEVEL0}},
        {"player of the team without the team id",
         news(0, {1}, {}, {}),
         {TEAM_LEVEL, LEAGUE_LEVEL, WORLD_LEVEL}},
        {"affiliate's player reaches the organization and his league",
         news(0, {2}, {}, {}),
         {ORG_LEVEL, LEAGUE_ORG, WORLD_LEVEL}},
        {"affiliate team reaches the organization and the other league",
         news(1, {}, {3}, {}),
         {ORG_LEVEL, LEAGUE_ORG, WORLD_LEVEL}},
        {"major award in the league: the switch is off",
         news(MESSAGE_CATEGORY_AWARDS, {}, {2}, {LEAGUE_ID}),
         {ORG_LEVEL, WORLD_LEVEL, NO_TEAM}},
        {"the same in the general category",
         news(0, {}, {2}, {LEAGUE_ID}),
         {ORG_LEVEL, LEAGUE_LEVEL, WORLD_LEVEL, NO_TEAM}},
        {"second league id",
         news(0, {}, {}, {OTHER_LEAGUE_ID, LEAGUE_ID}),
         {LEAGUE_LEVEL, LEAGUE_ORG, WORLD_LEVEL, NO_TEAM}},
        {"league-wide message",
         league_wide,
         {LEVEL0, TEAM_LEVEL, ORG_LEVEL, LEAGUE_LEVEL, WORLD_LEVEL, NO_TEAM, on_vacation->id}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(DATABASE::add_message(c.message, false));
        EXPECT_EQ(recipients_of(c.message->id), c.expected);
    }
}

TEST_F(MessagesStore, AManagerWithoutAClubFollowsHisLastLeague) {
    // Fired: his club, organisation and league are gone, his last league is kept (PERSON::retire).
    HUMAN_MANAGER* fired = add_manager(0, 0, 0, 3);
    fired->last_league_id = LEAGUE_ID;
    // Matches the fired manager in all but the vacation, and is expected in none of the lists.
    HUMAN_MANAGER* resting = add_manager(0, 0, 0, 3);
    resting->last_league_id = LEAGUE_ID;
    resting->on_vacation = 1;
    HUMAN_MANAGER* league_manager = add_manager(2, LEAGUE_ID, 2, 3);
    struct CASE {
        const char* what;
        MAIL_MESSAGE* message;
        std::vector<int32_t> expected;
    };
    // MANAGER_NEWS_CATEGORIES is used here as a category that has no switch of its own. It must
    // count as subscribed and must not be looked up among the switches.
    const CASE cases[] = {
        {"news of his last league", news(0, {}, {}, {LEAGUE_ID}), {fired->id, league_manager->id}},
        {"news of another league", news(0, {}, {}, {OTHER_LEAGUE_ID}), {}},
        {"a category without a check box", news(MANAGER_NEWS_CATEGORIES, {}, {}, {LEAGUE_ID}),
         {fired->id, league_manager->id}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(DATABASE::add_message(c.message, false));
        EXPECT_EQ(recipients_of(c.message->id), c.expected);
    }
}

TEST_F(MessagesStore, ShortlistedPlayersGiveOneEntry) {
    // His club and league have nothing to do with players 1 and 2, and level 1 covers his own club
    // only. Any delivery in this test is therefore due to the shortlist.
    HUMAN_MANAGER* manager = add_manager(4, OTHER_LEAGUE_ID, 4, 1);
    manager->add_to_shortlist(1);
    manager->add_to_shortlist(2);
    ASSERT_TRUE(manager->is_shortlisted(1) && manager->is_shortlisted(2));
    MAIL_MESSAGE* message = news(0, {1, 2}, {}, {});
    // The second argument asks for an answer, which is stored in the recipient's entry as
    // response_needed and not just in the message.
    ASSERT_TRUE(DATABASE::add_message(message, true));
    EXPECT_EQ(recipients_of(message->id), std::vector<int32_t>{manager->id});
    EXPECT_EQ(database->find_message_recipient(message->id, manager->id)->response_needed, 1);

    manager->news_shortlisted = 0;
    MAIL_MESSAGE* again = news(0, {1, 2}, {}, {});
    ASSERT_TRUE(DATABASE::add_message(again, false));
    EXPECT_TRUE(recipients_of(again->id).empty());
    // Personal messages to others never reach him through the shortlist.
    manager->news_shortlisted = 1;
    // No manager has the id 99. The message is still stored and add_message reports success, but
    // no entry is made for anybody.
    MAIL_MESSAGE* private_letter = personal(99);
    private_letter->add_player_id(1);
    ASSERT_TRUE(DATABASE::add_message(private_letter, false));
    EXPECT_TRUE(recipients_of(private_letter->id).empty());
}

TEST_F(MessagesStore, AlertsOnlyForTheCurrentManagersDirectMail) {
    // Both managers are at level 0, so news never reaches them here and only mail addressed to
    // them does.
    HUMAN_MANAGER* current = add_manager(2, LEAGUE_ID, 2, 0);
    HUMAN_MANAGER* other = add_manager(1, LEAGUE_ID, 1, 0);
    database->current_human_manager = current;
    // The message's action field refers to this trade as number 1, and 0 there means no trade. The
    // current manager's club, team 2, is the second side of it.
    auto* trade = new TRADE();
    trade->team_ids[0] = 1;
    trade->team_ids[1] = 2;
    database->trades.add(trade);

    struct CASE {
        const char* what;
        int32_t recipient;
        int32_t trade_id;
        uint8_t notify;
        uint8_t suppress;
        uint8_t vacation;
        uint8_t exit_on_trade;
        const char* expected;  // null: no notice
    };
    // Each case after the second changes one condition of a case that does raise a notice. The
    // trade switch is on in the other rows, so that only the third case tests it.
    const CASE cases[] = {
        {"personal message", current->id, 0, 1, 0, 0, 1, "You have received a personal message!"},
        {"trade offered to his club", current->id, 1, 1, 0, 0, 1, "You have received a trade proposal!"},
        {"trade offer with its switch off", current->id, 1, 1, 0, 0, 0, nullptr},
        {"another manager's mail", other->id, 0, 1, 0, 0, 1, nullptr},
        {"message without the alert flag", current->id, 0, 0, 0, 0, 1, nullptr},
        {"alerts suppressed by the world", current->id, 0, 1, 1, 0, 1, nullptr},
        {"on vacation", current->id, 0, 1, 0, 1, 1, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case's notice was seen.
        clear_pending_notice();
        // The recorded notices are cleared for each case as well, because the checks below expect
        // exactly one or none.
        ui.notices.clear();
        ui.pages.clear();
        database->world->notices_suppressed = c.suppress;
        current->on_vacation = c.vacation;
        current->exit_on_trade_offer = c.exit_on_trade;
        MAIL_MESSAGE* message = personal(c.recipient);
        message->action = c.trade_id;
        message->notify = c.notify;
        ASSERT_TRUE(DATABASE::add_message(message, false));
        // Checked in all cases, also where no notice is expected: suppressing the alert must not
        // suppress the delivery.
        EXPECT_EQ(recipients_of(message->id), std::vector<int32_t>{c.recipient});
        if (c.expected == nullptr) {
            EXPECT_TRUE(ui.notices.empty());
        } else {
            // Stops the test here if the list is empty, since the next lines read its first
            // element.
            ASSERT_EQ(ui.notices.size(), 1u);
            EXPECT_EQ(ui.notices[0], c.expected);
            EXPECT_EQ(ui.pages[0], 6);
            // The notice stops the play until it is seen, and opens the message itself.
            EXPECT_TRUE(is_notice_pending());
            EXPECT_EQ(pending_notice().subject, message->id);
        }
    }

    // A message to every manager of his league (a league event, the league's evolution, the commissioner's
    // article to all owners) is addressed to him too: it stops the play as his personal mail does. News he
    // takes whole at his news level, or that names his club, stops nothing.
    clear_pending_notice();
    ui.notices.clear();
    database->world->notices_suppressed = 0;
    current->on_vacation = 0;
    MAIL_MESSAGE* league_wide = news(0, {}, {}, {LEAGUE_ID});
    league_wide->scope = MESSAGE_SCOPE_NEWS;
    league_wide->recipient_manager_id = RECIPIENT_WHOLE_LEAGUE;
    ASSERT_TRUE(DATABASE::add_message(league_wide, false));
    EXPECT_EQ(recipients_of(league_wide->id), (std::vector<int32_t>{current->id, other->id}));
    EXPECT_EQ(ui.notices, std::vector<std::string>{"You have received a personal message!"});
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().subject, league_wide->id);
    clear_pending_notice();
    ui.notices.clear();
    // Level 5 lets the news through and the message names his club, so it is delivered. Neither
    // makes it mail addressed to him, and the recipient is left unset on purpose in this message.
    current->news_level = 5;
    MAIL_MESSAGE* world_news = news(0, {}, {2}, {LEAGUE_ID});
    world_news->scope = MESSAGE_SCOPE_NEWS;
    ASSERT_TRUE(DATABASE::add_message(world_news, false));
    EXPECT_EQ(recipients_of(world_news->id), std::vector<int32_t>{current->id});
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_FALSE(is_notice_pending());
}

TEST_F(MessagesStore, StoringNormalisesTextsAndReusesPurgedSlots) {
    const int32_t manager = add_manager(1, LEAGUE_ID, 1, 0)->id;
    MAIL_MESSAGE* first = personal(manager);
    // Two spellings of a line break are tested. The mark (nl) becomes a real line break and
    // swallows the space after it, while the two characters backslash and n become a space: the
    // result is a, line break, b, space, c.
    first->body.assign("a(nl) b\\nc");
    // A subject has to stay on one line, so here the same mark must not turn into a line break.
    first->subject.assign("Two(nl)(nl)lines");
    first->date.set_date(1, 2010, 5);
    ASSERT_TRUE(DATABASE::add_message(first, false));
    EXPECT_STREQ(first->body.c_str(), "a\nb c");
    EXPECT_EQ(std::string(first->subject.c_str()).find('\n'), std::string::npos);
    EXPECT_EQ(first->text_unsaved, 1);
    EXPECT_EQ(first->id, 1);

    MAIL_MESSAGE* second = personal(manager);
    second->date.set_date(6, 2012, 1);
    ASSERT_TRUE(DATABASE::add_message(second, false));
    EXPECT_EQ(second->id, 2);
    // The lookup returns the very object that was handed in, so the database keeps the pointer and
    // the tests may go on changing the message through it.
    EXPECT_EQ(database->get_message(2), second);
    EXPECT_EQ(database->get_message(0), nullptr);
    EXPECT_EQ(database->get_message(3), nullptr);

    // The 2010 message is purged (one year kept); the next message takes its
    // slot and id, and its entry the purged entry's slot.
    database->world->keep_news_logs = 1;
    database->purge_old_messages();
    // The purge only flags the message: it stays in its slot and can still be read, but its entry
    // is no longer found for the manager.
    EXPECT_EQ(first->deleted, 1);
    EXPECT_EQ(database->find_message_recipient(1, manager), nullptr);
    MAIL_MESSAGE* third = personal(manager);
    ASSERT_TRUE(DATABASE::add_message(third, false));
    EXPECT_EQ(third->id, 1);
    // Three messages were added and both lists still hold two elements. Ids are positions in the
    // lists, so a new message may carry an id that an older one had before.
    EXPECT_EQ(database->messages.get_count(), 2);
    EXPECT_EQ(database->message_recipients.get_count(), 2);
    EXPECT_EQ(database->find_message_recipient(1, manager)->id, 1);
}

TEST_F(MessagesStore, PurgeKeepsYearsByTheWorldsOption) {
    const int32_t years[] = {2012, 2011, 2010, 2003, 2002};
    for (int32_t year : years) {
        MAIL_MESSAGE* message = news(0, {}, {}, {LEAGUE_ID});
        message->date.set_date(3, year, 1);
        // Stores the message without delivering it; the purge needs only the message and its date.
        ASSERT_TRUE(database->store_message(message));
    }
    struct CASE {
        int32_t option;
        // One flag for each entry of years, in the same order.
        std::vector<uint8_t> deleted;
    };
    // Option 3 keeps everything, option 2 still keeps 2003 but drops 2002, and options 1 and 0
    // both keep 2012 and 2011 only.
    const CASE cases[] = {
        {3, {0, 0, 0, 0, 0}}, {2, {0, 0, 0, 0, 1}}, {1, {0, 0, 1, 1, 1}}, {0, {0, 0, 1, 1, 1}}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.option);
        // The purge sets flags and never takes them back, so each case has to start with all five
        // messages alive.
        for (int32_t i = 0; i < 5; ++i) database->get_message(i + 1)->deleted = 0;
        database->world->keep_news_logs = c.option;
        database->purge_old_messages();
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(database->get_message(i + 1)->deleted, c.deleted[i]) << years[i];
    }
}

TEST_F(MessagesStore, QueriesFilterAndSortNewestFirst) {
    HUMAN_MANAGER* manager = add_manager(1, LEAGUE_ID, 1, 5);
    database->current_human_manager = manager;
    struct ROW {
        int32_t category;
        int32_t day;
        int32_t player_id;
        int32_t team_id;
        int32_t league_id;
    };
    // The messages get ids 1 to 4 in this order. Messages 2 and 4 share the 5th of July, which
    // leaves their order to something other than the date: the results expect the higher id first.
    const ROW rows[] = {
        {0, 3, 1, 1, LEAGUE_ID}, {1, 5, 1, 2, OTHER_LEAGUE_ID}, {6, 4, 2, 1, 0}, {1, 5, 0, 1, LEAGUE_ID}};
    for (const ROW& row : rows) {
        MAIL_MESSAGE* message = news(row.category, {row.player_id}, {row.team_id}, {});
        // The league goes into the second slot while the first stays unset, so a query by league
        // has to look past the first slot.
        message->league_ids[1] = row.league_id;
        message->date.set_date(7, 2012, row.day);
        ASSERT_TRUE(DATABASE::add_message(message, false));
    }
    // From here on message 2 counts as read for this manager, and message 3 is deleted and must
    // not show up in any result.
    database->find_message_recipient(2, manager->id)->read = 1;
    database->get_message(3)->deleted = 1;

    auto ids = [](const PTRARRAY& list) {
        std::vector<int32_t> result;
        for (int32_t i = 0; i < list.get_count(); ++i) result.push_back(list.get_as<MAIL_MESSAGE>(i)->id);
        return result;
    };
    PTRARRAY list;
    list.add(database->get_message(1));  // emptied by every query
    // The first query has no filter and gives all live messages: 4 and 2 of the 5th, then 1 of the
    // 3rd.
    database->list_manager_messages(0, list, false, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 2, 1}));
    // Message 2, the one already read, is missing from this result while the other two stay.
    database->list_manager_messages(2011, list, false, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 1}));
    // Messages 2 and 4 share category 1, but only the unread one is expected with the flag set.
    database->list_manager_messages(2012, list, true, manager->id);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4}));
    database->list_manager_messages(2013, list, false, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1}));
    // Player 1 is named in messages 1 and 2 only; message 3 names player 2 and message 4 none.
    database->list_player_messages(0, list, 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{2, 1}));
    database->list_team_messages(2012, list, 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4}));
    database->list_league_messages(0, list, LEAGUE_ID);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 1}));

    // Without a current manager the inbox list is left alone.
    database->current_human_manager = nullptr;
    // The list still holds the result of the league query and must keep it: leaving early must
    // come before the list is emptied.
    database->list_manager_messages(0, list, false, manager->id);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 1}));
}

TEST_F(MessagesStore, MessagesFileRoundTrip) {
    const int32_t manager = add_manager(1, LEAGUE_ID, 1, 5)->id;
    for (int32_t i = 0; i < 3; ++i) {
        MAIL_MESSAGE* message = news(i, {1}, {2}, {LEAGUE_ID});
        message->subject.assign("Subject ");
        message->subject.append_int(i);
        message->body.assign("Line one(nl)Line two");
        message->date.set_date(5, 2012, i + 1);
        message->action = i;
        // Only the second message, with i at 1, asks for an answer. The checks on priority and
        // response_needed after the load tell it from the others.
        ASSERT_TRUE(DATABASE::add_message(message, i == 1));
    }
    database->find_message_recipient(2, manager)->read = 1;
    // An empty slot is written as an empty record with its id.
    delete static_cast<MAIL_MESSAGE*>(database->messages.set_at(2, nullptr));
    ASSERT_TRUE(DATABASE::save_messages(*database));
    // Saving fills the empty slot with a new message, so the lookup of id 3 works again in the
    // saved database itself and not just in the loaded one.
    ASSERT_NE(database->get_message(3), nullptr);
    EXPECT_EQ(database->get_message(3)->id, 3);
    EXPECT_TRUE(fs::exists(temp.file("saved/Mail.lg/messages/message1.txt")));

    // Uses the same folder name, so it reads what the first database has just written, while its
    // lists start out separate.
    DATABASE copy("Mail.lg");
    ASSERT_TRUE(copy.create_league_folders());
    ASSERT_TRUE(DATABASE::load_messages(copy));
    ASSERT_EQ(copy.messages.get_count(), 3);
    // The entry of message 3 survives although the message was emptied, so the number of entries
    // does not follow from the messages that still have content.
    ASSERT_EQ(copy.message_recipients.get_count(), 3);
    for (int32_t id = 1; id <= 2; ++id) {
        const MAIL_MESSAGE* original = database->get_message(id);
        const MAIL_MESSAGE* loaded = copy.get_message(id);
        EXPECT_STREQ(loaded->subject.c_str(), original->subject.c_str());
        // The text comes back with a line break at its end that the original did not have, so it
        // is compared with a fixed string and not with the original body.
        EXPECT_STREQ(loaded->body.c_str(), "Line one\nLine two\n");
        EXPECT_EQ(loaded->category, original->category);
        EXPECT_EQ(loaded->action, original->action);
        EXPECT_TRUE(loaded->date.is_same_day(original->date));
        // Storing sets this flag and a loaded message has it cleared, since its text is already on
        // disk.
        EXPECT_EQ(loaded->text_unsaved, 0);
        // The letter that asks for an answer keeps its priority through the save and the load.
        EXPECT_EQ(original->priority, id == 2 ? 1 : 0);
        EXPECT_EQ(loaded->priority, original->priority);
    }
    EXPECT_EQ(copy.find_message_recipient(2, manager)->read, 1);
    EXPECT_EQ(copy.find_message_recipient(2, manager)->response_needed, 1);
    EXPECT_EQ(copy.get_message(3)->deleted, 0);
    // TearDown knows only the fixture's database, so the messages of the local copy are freed
    // here.
    copy.free_messages();
}

TEST_F(MessagesStore, DamagedMessagesFilesFailTheLoad) {
    add_manager(1, LEAGUE_ID, 1, 5);
    ASSERT_TRUE(DATABASE::add_message(news(0, {}, {}, {LEAGUE_ID}), false));
    ASSERT_TRUE(DATABASE::save_messages(*database));
    const std::string path = temp.file("saved/Mail.lg/messages.dat");
    const std::string good = test_support::read_file(path);

    // No file: no mail, and success.
    fs::remove(path);
    // The load runs on a database that still holds a message. The count of 0 shows that loading
    // replaces the old mail even when there is no file.
    EXPECT_TRUE(DATABASE::load_messages(*database));
    EXPECT_EQ(database->messages.get_count(), 0);

    struct CASE {
        const char* what;
        std::string bytes;
    };
    std::string bad_name = good;
    // Flipping one bit is enough: the rest of the file stays as saved, so only the check of the
    // header can refuse it.
    bad_name[1 + 24] ^= 0x20;  // the first letter of the stored file name
    std::string bad_count = good;
    // Numbers are stored with the low byte first, so the fourth byte is the high one. With 0x7f
    // there the count is at least 2130706432, still positive, and only a comparison with the file
    // size can refuse it.
    bad_count[1 + 114 + 3] = 0x7f;  // the record count's high byte
    std::string big_count = good;
    const size_t records = 1 + 172;
    // Cuts the file right behind the first message, where the count of recipients would follow.
    big_count.resize(records + MAIL_MESSAGE::RECORD_SIZE);
    // Appends the bytes ff ff ff 7f, which read low byte first give 2147483647, the largest 32-bit
    // count. It must be checked against the file without a multiplication that overflows.
    std::string bad_entries = big_count + std::string("\xff\xff\xff\x7f", 4);
    const CASE cases[] = {
        {"empty file", ""},
        {"header that does not check", bad_name},
        {"message count beyond the file", bad_count},
        {"recipient count missing", big_count},
        {"recipient count beyond the file", bad_entries},
        {"cut inside the first message", good.substr(0, records + 10)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::write_file(path, c.bytes));
        EXPECT_FALSE(DATABASE::load_messages(*database));
    }
    // The sound file loads.
    ASSERT_TRUE(test_support::write_file(path, good));
    // The same database has just been through all the failed loads. That it now loads one message
    // and one entry shows that none of them left anything behind.
    EXPECT_TRUE(DATABASE::load_messages(*database));
    EXPECT_EQ(database->messages.get_count(), 1);
    EXPECT_EQ(database->message_recipients.get_count(), 1);
}

TEST_F(MessagesStore, OldWorldsHaveAPlainCount) {
    // A database of format version 4: a plain count, records without the
    // pending-text byte, then the entries.
    std::string bytes(1, '\0');
    // Writes a number as four bytes, low byte first, whatever the machine's own order: 1 becomes
    // 01 00 00 00.
    auto append_int = [&bytes](int32_t value) {
        for (int32_t i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    append_int(1);
    append_int(1);                                               // id
    // The id just written is the first four bytes of the record, so only the remaining bytes are
    // filled up here. One byte more or less would shift the list of entries behind it.
    bytes.append(MAIL_MESSAGE::record_size(2) - 4, '\0');        // the rest, without the last bytes
    // One inbox entry, asking for an answer: the message of a file without the priority flag has it.
    append_int(1);
    append_int(1);                                               // id
    // The length has to be given because the text begins with zero bytes: without it the string
    // would end at the first one and be empty.
    bytes += std::string("\0\0\x01\0", 4);                     // deleted, read, response needed, responded
    append_int(1);                                               // message
    append_int(1);                                               // manager
    ASSERT_TRUE(test_support::write_file(temp.file("saved/Mail.lg/messages.dat"), bytes));
    // Must be set before the load. This file has no header, and the version is what tells the
    // loader to expect the plain count.
    database->format_version = 4;
    EXPECT_TRUE(DATABASE::load_messages(*database));
    ASSERT_EQ(database->messages.get_count(), 1);
    EXPECT_EQ(database->get_message(1)->id, 1);
    // The message record holds zeros after its id, so this 1 can only come from the entry that
    // asks for an answer.
    EXPECT_EQ(database->get_message(1)->priority, 1);
    // A count larger than the file is refused before reading.
    bytes[1] = 100;
    ASSERT_TRUE(test_support::write_file(temp.file("saved/Mail.lg/messages.dat"), bytes));
    EXPECT_FALSE(DATABASE::load_messages(*database));
    // The message from the first load is gone as well: a refused file leaves the list empty and
    // does not keep the old content.
    EXPECT_EQ(database->messages.get_count(), 0);
}

}  // namespace
