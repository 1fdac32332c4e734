// A season driven by the day driver writes its own news: with the shipped texts loaded and one human general
// manager reading every article, the games' feats, the awards and the league's events are posted, no text is
// left with an error or an unfilled token, and the same seed gives the same messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "day_world.h"
#include "model/staff/human_manager.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "news/mail_message.h"
#include "news/text_engine.h"
#include "simulation/day/world_day.h"
#include "zirk/folder.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

struct SEASON_NEWS {
    std::vector<std::string> messages;  // category, subject and body of each, in posting order
    int32_t feats = 0;
    int32_t events = 0;
    int32_t delivered = 0;  // messages the manager received
    int32_t awards = 0;     // weekly and monthly awards, season awards and leaders
};

SEASON_NEWS play_season(uint32_t seed) {
    DAY_WORLD w(14, seed);
    TEXT_ENGINE engine;
    gs_text_engine = &engine;
    FOLDER data;
    data.set_absolute_path((test_support::source_folder() + "/data").c_str());
    EXPECT_TRUE(engine.load_text_file(data, false));

    auto* manager = new HUMAN_MANAGER();
    manager->first_name = w.database->add_first_name("Pat");
    manager->first_name_id = manager->first_name->id;
    manager->last_name = w.database->add_last_name("Lane");
    manager->last_name_id = manager->last_name->id;
    manager->team_id = 1;
    manager->league_id = 1;
    manager->organization_id = 1;
    manager->news_level = 5;
    w.database->human_managers.add(static_cast<PERSON*>(manager));
    manager->id = w.database->human_managers.get_count();
    TEAM* team = w.database->get_team(1);
    team->human_team = 1;
    team->human_id = manager->id;
    w.database->current_human_manager = manager;

    // No first-year draft: the human manager would have to make his picks on the draft screen.
    w.league->rules_amateur_draft = 0;
    WORLD& world = w.world();
    world.add_league_event(date(2, 2, 2030), 10, 1, "2030 Preseason begins");
    world.add_league_event(date(1, 3, 2030), 11, 1, "2030 Spring Training Begins");
    world.add_league_event(date(1, 4, 2030), 12, 1, "2030 OPENING DAY");
    EXPECT_TRUE(world.create_league_schedule(1, 40, date(1, 4, 2030), 3, true, false, 0, false));
    WORLD_DAY day(*w.database);
    int32_t states = 1;
    int32_t state = w.league->league_state;
    for (int32_t i = 0; i < 400 && states < 6; ++i) {
        EXPECT_TRUE(day.simulate_day(false)) << date_to_string(world.current_date, 2).c_str();
        if (is_notice_pending()) clear_pending_notice();
        if (w.league->league_state != state) ++states, state = w.league->league_state;
    }

    SEASON_NEWS news;
    for (int32_t i = 0; i < w.database->messages.get_count(); ++i) {
        const MAIL_MESSAGE* message = w.database->messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        news.messages.push_back(std::to_string(message->category) + "|" + message->subject.c_str() + "|" +
                                message->body.c_str());
        if (message->category == MESSAGE_CATEGORY_GAME_PERFORMANCE) ++news.feats;
        if (message->sender_kind == MESSAGE_SENDER_LEAGUE) ++news.events;
        if (message->category == MESSAGE_CATEGORY_AWARDS ||
            message->category == MESSAGE_CATEGORY_MINOR_AWARDS)
            ++news.awards;
        if (w.database->find_message_recipient(message->id, manager->id) != nullptr) ++news.delivered;
    }
    w.database->current_human_manager = nullptr;
    gs_text_engine = nullptr;
    return news;
}

TEST(DaySeasonNews, ASeasonPostsItsNewsWithoutErrorsAndTheSameSeedRepeatsIt) {
    const SEASON_NEWS first = play_season(11);
    EXPECT_GT(first.feats, 0);
    EXPECT_GT(first.events, 3);
    EXPECT_GT(first.awards, 0);
    EXPECT_GT(first.delivered, first.feats);
    // No error text, no token of the text engine and no "%" placeholder of a literal template is left.
    const std::regex placeholder("%[a-z]");
    for (const std::string& message : first.messages) {
        EXPECT_EQ(message.find("#Error"), std::string::npos) << message;
        EXPECT_EQ(message.find("#ERROR"), std::string::npos) << message;
        EXPECT_EQ(message.find("[%"), std::string::npos) << message;
        EXPECT_FALSE(std::regex_search(message, placeholder)) << message;
    }
    const SEASON_NEWS again = play_season(11);
    EXPECT_EQ(first.messages, again.messages);
}

}  // namespace
