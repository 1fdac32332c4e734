// A season driven by the day driver writes its own news: with the shipped texts loaded and one human general
// manager reading every article, the owner's letter of the season's goal, the games' feats, the awards, the
// league's events, trades, free-agent signings and injuries are posted, no text is left with an error or an
// unfilled token, and the same seed gives the same messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "day_world.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "news/text_engine.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using day_world::close_day;
using day_world::date;
using day_world::DAY_WORLD;

struct SEASON_NEWS {
    std::vector<std::string> messages;  // category, subject and body of each, in posting order
    int32_t feats = 0;
    int32_t events = 0;
    int32_t delivered = 0;  // messages the manager received
    int32_t awards = 0;     // weekly and monthly awards, season awards and leaders
    int32_t trades = 0;     // trade articles
    int32_t signings = 0;   // news of free agents signed
    int32_t injuries = 0;   // injury articles
    int32_t season_goals = 0;        // the owner's Opening Day letters the manager received
    int32_t advance_reports = 0;     // the scouting director's reports on the next opponent
    int32_t scouting_summaries = 0;  // his summaries of a finished assignment
};

// The league as a new world leaves it: financial rules and contracts, varied ages, ratings as the scouts
// see them, the players' values and the league's ratings they are graded against, the computer clubs'
// trade talks until a deadline in midsummer, the injury catalogue with injuries as often as the setting
// allows, and stars on the free-agent market.
void prepare_market(DAY_WORLD& w) {
    LEAGUE& league = *w.league;
    league.rules_financials = 1;
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_fa_minimum_years = 6;
    league.rules_minimum_salary = 400000;
    league.money_round_step = 10000;
    league.rules_cash_maximum = 10000000;
    league.rules_average_media_contract = 30000000;
    league.rules_trading = 1;
    league.trade_deadline_date = date(31, 7, 2030);
    WORLD& world = w.world();
    world.ai_trading_frequency = 2;
    world.injury_frequency = 2;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->mlb_service_years = static_cast<uint8_t>(zirk_rand() % 9);
        player->mlb_service_days = static_cast<int16_t>(172 * player->mlb_service_years);
    }
    // Ages from 21 to 36 with their birthdays (a player's age follows his birth date); a few players on
    // the trading block.
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->age = static_cast<int16_t>(21 + zirk_rand() % 16);
        player->date_of_birth = date(1 + zirk_rand() % 28, 3 + zirk_rand() % 10, 2029 - player->age);
        player->ratings.shown_ratings = player->ratings.true_ratings;
        if (zirk_rand() % 10 == 0) player->trade_status = 2;  // on the trading block
    }
    // As a new world ends: the players' values and the league's ratings against which they are graded.
    for (int32_t i = 0; i < w.database->players.get_count(); ++i)
        if (auto* player = w.database->players.get_as<PLAYER>(i)) day_services().compute_values(*player);
    compute_league_average_ratings(league);
    league.create_initial_contracts(nullptr, false);
    league.setup_team_finances(nullptr, false, false);
    // Stars without a club: veterans at each field position.
    for (int32_t position = 2; position <= 9; ++position) {
        auto* p = new PLAYER;
        p->position = static_cast<uint8_t>(position);
        p->height = 185;
        p->morale = 60;
        p->age = 29;
        p->date_of_birth = date(10, 8, 2000);
        p->experience = 8;
        p->nation_id = 1;
        p->bats = HANDEDNESS_RIGHT;
        p->throws = HANDEDNESS_RIGHT;
        p->mlb_service_years = 8;
        p->mlb_service_days = 172 * 8;
        p->last_league_id = 1;
        w.database->add_player(p);
        p->personal_number_a = 1000003 + 7919 * p->id;
        p->personal_number_b = 2000029 + 104729 * p->id;
        p->personal_number_c = 3;
        game_fixture::HITTER star;
        star.contact = star.gap = star.eye = 150;
        star.power = 150;
        game_fixture::set_hitter(*p, star);
        game_fixture::set_fielder(*p, position);
        p->ratings.shown_ratings = p->ratings.true_ratings;
        p->free_agent = 1;
    }
    for (int32_t i = 0; i < w.database->players.get_count(); ++i)
        if (auto* player = w.database->players.get_as<PLAYER>(i)) day_services().compute_values(*player);
    // The injury catalogue the games draw from.
    FOLDER tables;
    tables.set_absolute_path((test_support::source_folder() + "/data/database").c_str());
    EXPECT_TRUE(w.database->read_injuries_file(tables));
}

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
    // He keeps his job the whole season: a losing club's owner may fire him after a quarter of it, and his
    // scouting director writes only to the club's own manager.
    manager->cannot_be_fired = 1;
    w.database->human_managers.add(static_cast<PERSON*>(manager));
    manager->id = w.database->human_managers.get_count();
    TEAM* team = w.database->get_team(1);
    team->human_team = 1;
    team->human_id = manager->id;
    w.database->current_human_manager = manager;
    // His scouting director reports on every series' opponent and has a club to scout.
    auto* scout = new COACH();
    scout->team_id = 1;
    scout->organization_id = 1;
    scout->scout_value = 120;
    w.database->add_coach(scout);
    team->staff[TEAM_STAFF_HEAD_SCOUT] = scout->id;
    auto* assignment = new COACH_TASK();
    assignment->type = SCOUTING_TASK_TEAM;
    assignment->data = 2;
    scout->tasks.add(assignment);

    // No first-year draft: the human manager would have to make his picks on the draft screen.
    w.league->rules_amateur_draft = 0;
    WORLD& world = w.world();
    prepare_market(w);
    EXPECT_TRUE(w.schedule_2030_season());
    WORLD_DAY day(*w.database);
    int32_t states = 1;
    int32_t state = w.league->league_state;
    for (int32_t i = 0; i < 400 && states < 6; ++i) {
        EXPECT_TRUE(close_day(day)) << date_to_string(world.current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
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
        if (message->scope == MESSAGE_SCOPE_NEWS && message->category == MESSAGE_CATEGORY_CONTRACTS)
            ++news.signings;
        if (message->category == MESSAGE_CATEGORY_INJURY_NEWS) ++news.injuries;
        if (message->scope == MESSAGE_SCOPE_NEWS && message->category == MESSAGE_CATEGORY_TRANSACTIONS)
            ++news.trades;
        if (message->sender_kind == MESSAGE_SENDER_COACH && message->sender_id == scout->id) {
            const std::string subject = message->subject.c_str();
            news.advance_reports += subject.starts_with("Advance Scouting Report: ") ? 1 : 0;
            news.scouting_summaries += subject.starts_with("Scouting Report: ") ? 1 : 0;
        }
        if (w.database->find_message_recipient(message->id, manager->id) == nullptr) continue;
        ++news.delivered;
        if (std::string(message->subject.c_str()) == "Personal Message from the Owner: Season Expectation")
            ++news.season_goals;
    }
    w.database->current_human_manager = nullptr;
    gs_text_engine = nullptr;
    return news;
}

TEST(DaySeasonNews, ASeasonPostsItsNewsWithoutErrorsAndTheSameSeedRepeatsIt) {
    const SEASON_NEWS first = play_season(12);
    EXPECT_GT(first.feats, 0);
    EXPECT_GT(first.events, 3);
    EXPECT_GT(first.awards, 0);
    EXPECT_GT(first.trades, 0);
    EXPECT_GT(first.signings, 0);
    EXPECT_GT(first.injuries, 0);
    EXPECT_GT(first.delivered, first.feats);
    EXPECT_EQ(first.season_goals, 1);
    // The scouting director's report on each series' opponent, and his summary of the club he scouted.
    EXPECT_GT(first.advance_reports, 10);
    EXPECT_GE(first.scouting_summaries, 1);
    // No error text, no token of the text engine and no "%" placeholder of a literal template is left.
    const std::regex placeholder("%[a-z]");
    for (const std::string& message : first.messages) {
        EXPECT_EQ(message.find("#Error"), std::string::npos) << message;
        EXPECT_EQ(message.find("#ERROR"), std::string::npos) << message;
        EXPECT_EQ(message.find("[%"), std::string::npos) << message;
        EXPECT_FALSE(std::regex_search(message, placeholder)) << message;
    }
    const SEASON_NEWS again = play_season(12);
    EXPECT_EQ(first.messages, again.messages);
}

}  // namespace
