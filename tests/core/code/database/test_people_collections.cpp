// Tests of the teams, coaches, human managers, contract offers and trades collections of the database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "database/data_file_header.h"
#include "database/database.h"
#include "database/database_player_services.h"
#include "filled_collections.h"
#include "league_folders.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offers_file.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_proposal_memory.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using namespace filled_collections;
using test_support::write_file;

// A game database with a league folder and a world dated 15 June 2026.
class PeopleCollections : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        fs::create_directories(temp.file("custom/database"));
        db = make_database("Test.lg");
        db->world = new WORLD();
        db->world->current_date.set_date(6, 2026, 15);
        gs_game_database = db.get();
    }
    void TearDown() override {
        install_ui_services(nullptr);
        db->free_contract_offers();
        db->free_trades();
        db->free_human_managers();
        db->free_coaches();
        db->free_teams();
        ptrarray_delete_all<PLAYER>(db->players);
        gs_game_database = saved_game_database;
        db.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    std::string league_file(const char* name) const { return db->get_league_folder()->get_os_path(name); }
    // The file's bytes with the header's write time blanked.
    std::string file_without_write_time(const char* name) const {
        return league_folders::without_write_time(league_file(name));
    }
    TEAM* add_team(const char* name, const char* nickname, const char* abbr = "") {
        auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
        db->add_team(team);
        return team;
    }
    // A free-agent player at the next id, in the players list only.
    PLAYER* add_player() {
        auto* player = new PLAYER();
        db->players.add(player);
        player->id = db->players.get_count();
        player->free_agent = 1;
        return player;
    }
    CALENDAR_DATE days_ago(int32_t days) const {
        CALENDAR_DATE date = db->world->current_date;
        date.subtract_days(days);
        return date;
    }

    std::unique_ptr<DATABASE> db;
};

TEST_F(PeopleCollections, TheDefaultManagerOfAWorldWithoutManagers) {
    ASSERT_TRUE(db->load_human_managers());
    ASSERT_EQ(db->human_managers.get_count(), 1);
    HUMAN_MANAGER* manager = db->get_human_manager(1);
    EXPECT_EQ(db->current_human_manager, manager);
    EXPECT_EQ(manager->id, 1);
    EXPECT_STREQ(manager->get_full_name(false).c_str(), "John Smith");
    EXPECT_EQ(manager->date_of_birth.day, 15);
    EXPECT_EQ(manager->date_of_birth.month, 3);
    EXPECT_EQ(manager->date_of_birth.year, 1977);
    EXPECT_EQ(manager->age, 49);
    EXPECT_EQ(manager->use_password, 0);
    EXPECT_EQ(manager->password_pending, 1);
    EXPECT_EQ(gs_current_team_id, 0);
    EXPECT_EQ(DATABASE::current_scout_id, -1);
}

TEST_F(PeopleCollections, TheManagerOfALoadedWorldLogsInWithAFreshSession) {
    ASSERT_TRUE(db->load_human_managers());
    HUMAN_MANAGER* manager = db->current_human_manager;
    ASSERT_NE(manager, nullptr);
    manager->shop_players_left = 1;
    ASSERT_TRUE(db->save_human_managers());
    ASSERT_TRUE(db->load_human_managers());
    manager = db->current_human_manager;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->shop_players_left, 3);
    EXPECT_EQ(manager->login_flag, 0);
    EXPECT_EQ(manager->age, CALENDAR_DATE::get_years_between(manager->date_of_birth, db->world->current_date));
}

TEST_F(PeopleCollections, TheCurrentScoutIsTheOrganisationsDirectorWhileTheScoutingSystemIsOn) {
    ASSERT_TRUE(db->load_human_managers());
    HUMAN_MANAGER* manager = db->current_human_manager;
    ASSERT_NE(manager, nullptr);
    TEAM* team = add_team("Harbor City", "Gulls", "HCG");
    team->staff[TEAM_STAFF_HEAD_SCOUT] = 7;
    const struct {
        uint8_t scouting_system;
        int32_t team_id;
        int32_t director;
        int32_t scout;
    } cases[] = {
        {1, team->id, 7, 7},   // the director of the manager's organisation
        {0, team->id, 7, -1},  // the scouting system off: nobody's view
        {1, 0, 7, -1},         // no team
        {1, team->id, 0, -1},  // an organisation without a director
    };
    for (const auto& c : cases) {
        db->world->scouting_system_enabled = c.scouting_system;
        manager->team_id = c.team_id;
        team->staff[TEAM_STAFF_HEAD_SCOUT] = c.director;
        db->update_current_manager_globals();
        EXPECT_EQ(DATABASE::current_scout_id, c.scout) << int(c.scouting_system) << " " << c.team_id;
    }
    manager->team_id = 0;
    db->update_current_manager_globals();
}

// The pages show the ratings as the scout of the manager's organisation has them: once that scout leaves the
// club (his contract run out), they name him no more and show the organisation's view, here the
// association's while the club has no director; another club's coach leaving changes nothing.
TEST_F(PeopleCollections, AScoutWhoLeavesTheClubIsNoLongerTheOneThePagesShow) {
    ASSERT_TRUE(db->load_human_managers());
    HUMAN_MANAGER* manager = db->current_human_manager;
    ASSERT_NE(manager, nullptr);
    fill_coaches(*db);
    TEAM* team = add_team("Harbor City", "Gulls", "HCG");
    TEAM* other = add_team("Port Alder", "Herons", "PAH");
    COACH* director = db->get_coach(1);
    COACH* scout = db->get_coach(2);
    COACH* elsewhere = db->get_coach(3);
    team->staff[TEAM_STAFF_HEAD_SCOUT] = director->id;
    team->staff[TEAM_STAFF_SCOUT_0] = scout->id;
    other->staff[TEAM_STAFF_HEAD_SCOUT] = elsewhere->id;
    db->world->scouting_system_enabled = 1;
    manager->team_id = team->id;
    db->update_current_manager_globals();
    ASSERT_EQ(DATABASE::current_scout_id, director->id);

    GAME_DATABASE_PLAYER_SERVICES services;
    install_player_services(&services);
    other->release_coach(*elsewhere, true);
    EXPECT_EQ(DATABASE::current_scout_id, director->id);
    // The manager shows one of his scouts' views; that scout leaves: his director's view comes back.
    DATABASE::current_scout_id = scout->id;
    team->release_coach(*scout, true);
    EXPECT_EQ(DATABASE::current_scout_id, director->id);
    team->release_coach(*director, true);
    EXPECT_EQ(DATABASE::current_scout_id, -1) << "no director: the association's view";
    install_player_services(nullptr);
    manager->team_id = 0;
    db->update_current_manager_globals();
}

TEST_F(PeopleCollections, SlotReusePerAddPolicy) {
    // Coaches: the lowest deleted slot, with the face numbered too.
    fill_coaches(*db);
    db->get_coach(1)->deleted = 1;
    db->get_coach(3)->deleted = 1;
    auto* coach = new COACH();
    coach->face = new PERSON_FACE(0, 1);
    db->add_coach(coach);
    EXPECT_EQ(db->coaches.get_count(), 3);
    EXPECT_EQ(db->get_coach(1), coach);
    EXPECT_EQ(coach->id, 1);
    EXPECT_EQ(coach->face->person_id, 1);

    // Human managers: a reused slot that held the current manager.
    fill_managers(*db);
    HUMAN_MANAGER* first = db->get_human_manager(1);
    EXPECT_EQ(db->current_human_manager, first);
    first->deleted = 1;
    auto* manager = new HUMAN_MANAGER();
    db->add_human_manager(manager);
    EXPECT_EQ(db->get_human_manager(1), manager);
    EXPECT_EQ(db->current_human_manager, manager);

    // Offers: the void slot's object takes the new offer.
    fill_offers(*db);
    CONTRACT_OFFER* old_offer = db->get_contract_offer(1);
    old_offer->is_void = 1;
    CONTRACT_OFFER offer;
    offer.player_id = 9;
    EXPECT_EQ(db->add_contract_offer(offer), old_offer);
    EXPECT_EQ(old_offer->offer_id, 1);
    EXPECT_EQ(old_offer->player_id, 9);
    EXPECT_EQ(db->contract_offers.get_count(), 4);

    // Trades: a closed computer offer keeps its slot, a closed trade gives it up.
    fill_trades(*db);
    db->get_trade(1)->closed = 1;
    db->get_trade(1)->computer_made = 1;
    db->get_trade(2)->closed = 1;
    auto* trade = new TRADE();
    db->add_trade(trade);
    EXPECT_EQ(trade->trade_id, 2);
    EXPECT_EQ(db->get_trade(2), trade);
    EXPECT_EQ(db->trades.get_count(), 2);

    // Teams never reuse a slot; outside the setup database they are added later.
    fill_teams(*db);
    TEAM* team = add_team("Quebec", "Owls");
    EXPECT_EQ(team->team_id, 3);
    EXPECT_EQ(team->added_later, 1);
    EXPECT_EQ(team->default_jersey_id, -1);
    EXPECT_EQ(db->get_coach(0), nullptr);
    EXPECT_EQ(db->get_coach(4), nullptr);
}

// Loading voids offers left unanswered too long and gives the open ones back
// to their players: a free agent takes every open offer, a signed player only
// offers that are not free-agent offers.
TEST_F(PeopleCollections, OffersOlderThanSixtyDaysWithoutAnswerAreVoid) {
    PLAYER* free_agent = add_player();
    PLAYER* signed_player = add_player();
    signed_player->free_agent = 0;
    constexpr int32_t UNKNOWN_PLAYER_ID = 42;
    struct CASE {
        const char* what;
        int32_t age_in_days;
        uint8_t answered;
        uint8_t type;
        PLAYER* player;  // null: an id no player has
        bool was_void;
        bool void_after;
        bool attached;
    };
    const CASE cases[] = {
        {"61 days unanswered", 61, 0, CONTRACT_OFFER_FREE_AGENT, free_agent, false, true, false},
        {"60 days unanswered", 60, 0, CONTRACT_OFFER_FREE_AGENT, free_agent, false, false, true},
        {"61 days answered", 61, 1, CONTRACT_OFFER_FREE_AGENT, free_agent, false, false, false},
        {"signed player, free-agent offer", 10, 0, CONTRACT_OFFER_FREE_AGENT, signed_player, false, false,
         false},
        {"signed player, extension offer", 10, 0, CONTRACT_OFFER_EXTENSION, signed_player, false, false,
         true},
        {"fresh, free agent", 0, 0, CONTRACT_OFFER_FREE_AGENT, free_agent, false, false, true},
        {"void already", 1, 1, CONTRACT_OFFER_FREE_AGENT, free_agent, true, true, false},
        {"unknown player", 1, 0, CONTRACT_OFFER_EXTENSION, nullptr, false, false, false},
    };
    for (const CASE& c : cases) {
        // Appended as a saved world holds them: a void offer keeps its slot.
        auto* offer = new CONTRACT_OFFER();
        offer->player_id = c.player != nullptr ? c.player->id : UNKNOWN_PLAYER_ID;
        offer->is_answered = c.answered;
        offer->is_submitted = 1;
        offer->offer_type = c.type;
        offer->is_void = c.was_void ? 1 : 0;
        offer->offer_date = days_ago(c.age_in_days);
        db->contract_offers.add(offer);
        offer->offer_id = db->contract_offers.get_count();
    }
    ASSERT_TRUE(db->save_contract_offers());
    ASSERT_TRUE(db->load_contract_offers());
    const int32_t count = static_cast<int32_t>(std::size(cases));
    ASSERT_EQ(db->contract_offers.get_count(), count);
    const auto holds = [](const PLAYER* player, const CONTRACT_OFFER* offer) {
        const PTRARRAY& list = player->club().contract_offers.offers;
        for (int32_t k = 0; k < list.get_count(); ++k) {
            if (list.get(k) == offer) return true;
        }
        return false;
    };
    for (int32_t i = 0; i < count; ++i) {
        const CASE& c = cases[i];
        CONTRACT_OFFER* offer = db->get_contract_offer(i + 1);
        EXPECT_EQ(offer->is_void != 0, c.void_after) << c.what;
        // No other player's list may hold it.
        for (const PLAYER* player : {free_agent, signed_player}) {
            EXPECT_EQ(holds(player, offer), c.attached && player == c.player) << c.what;
        }
    }
}

TEST_F(PeopleCollections, TheDaysEndVoidsTheOffersOfPlayersWhoRetiredSignedOrAreGone) {
    PLAYER* free_agent = add_player();
    PLAYER* signed_player = add_player();
    signed_player->free_agent = 0;
    PLAYER* retired = add_player();
    retired->retired = 1;
    PLAYER* deleted = add_player();
    deleted->deleted = 1;
    constexpr int32_t UNKNOWN_PLAYER_ID = 42;
    struct CASE {
        const char* what;
        int32_t age_in_days;
        int16_t answer;  // 0: unanswered
        uint8_t type;
        PLAYER* player;  // null: an id no player has
        bool void_after;
        bool attached;
    };
    const CASE cases[] = {
        {"accepted long ago, he signed", 90, CONTRACT_ANSWER_ACCEPTED, CONTRACT_OFFER_FREE_AGENT, signed_player,
         true, false},
        {"accepted long ago, he retired", 90, CONTRACT_ANSWER_ACCEPTED, CONTRACT_OFFER_FREE_AGENT, retired, true,
         false},
        {"open extension, he retired", 5, 0, CONTRACT_OFFER_EXTENSION, retired, true, false},
        {"open extension, he was deleted", 5, 0, CONTRACT_OFFER_EXTENSION, deleted, true, false},
        {"open, unknown player", 5, 0, CONTRACT_OFFER_FREE_AGENT, nullptr, true, false},
        {"accepted long ago, still a free agent", 90, CONTRACT_ANSWER_ACCEPTED, CONTRACT_OFFER_FREE_AGENT,
         free_agent, false, false},
        {"open, free agent", 5, 0, CONTRACT_OFFER_FREE_AGENT, free_agent, false, true},
        {"open extension, under contract", 5, 0, CONTRACT_OFFER_EXTENSION, signed_player, false, true},
    };
    for (const CASE& c : cases) {
        CONTRACT_OFFER offer;
        offer.player_id = c.player != nullptr ? c.player->id : UNKNOWN_PLAYER_ID;
        offer.is_submitted = 1;
        offer.is_answered = c.answer != 0 ? 1 : 0;
        offer.answer_code = c.answer;
        offer.offer_type = c.type;
        offer.offer_date = days_ago(c.age_in_days);
        ASSERT_NE(db->add_contract_offer(offer), nullptr);
    }
    db->settle_contract_offers();
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
        const CASE& c = cases[i];
        const CONTRACT_OFFER* offer = db->get_contract_offer(i + 1);
        EXPECT_EQ(offer->is_void != 0, c.void_after) << c.what;
        if (c.player == nullptr) continue;
        const PTRARRAY& list = static_cast<const PLAYER&>(*c.player).club().contract_offers.offers;
        bool held = false;
        for (int32_t k = 0; k < list.get_count(); ++k) held = held || list.get(k) == offer;
        EXPECT_EQ(held, c.attached) << c.what;
    }
    // The next offer takes the first ended one's slot: the collection does not grow with the years.
    CONTRACT_OFFER next;
    next.player_id = free_agent->id;
    EXPECT_EQ(db->add_contract_offer(next), db->get_contract_offer(1));
    EXPECT_EQ(db->contract_offers.get_count(), static_cast<int32_t>(std::size(cases)));
}

// The day's end empties only the lists that may hold an offer and gives the open offers back: after each
// change that must refresh them, every player's list holds what emptying every list and giving every open
// offer back gives, and a player who holds nothing is passed by on the next day.
TEST_F(PeopleCollections, TheDaysEndGivesEveryListWhatTheOpenOffersNameAfterEachChange) {
    PLAYER* a = add_player();
    PLAYER* b = add_player();
    b->free_agent = 0;
    PLAYER* c = add_player();
    PLAYER* d = add_player();
    const auto rebuild_active = [this] {
        db->active_players.remove_all();
        for (int32_t i = 0; i < db->players.get_count(); ++i) {
            PLAYER* player = db->players.get_as<PLAYER>(i);
            if (player->retired == 0 && player->deleted == 0) db->active_players.add(player);
        }
    };
    rebuild_active();
    // An offer made as the clubs make one: stored in the collection and put on the player's list.
    const auto make_offer = [this](PLAYER* player, uint8_t type) {
        CONTRACT_OFFER offer;
        offer.player_id = player->id;
        offer.is_submitted = 1;
        offer.offer_type = type;
        offer.offer_date = db->world->current_date;
        CONTRACT_OFFER* stored = db->add_contract_offer(offer);
        player->club().contract_offers.offers.add(stored);
        return stored;
    };
    // What the full work leaves on his list: every open offer of the collection that names him, of a kind
    // his state lists, in the collection's order.
    const auto open_offers_of = [this](const PLAYER* player) {
        std::vector<const void*> open;
        for (int32_t i = 0; i < db->contract_offers.get_count(); ++i) {
            const auto* offer = db->contract_offers.get_as<CONTRACT_OFFER>(i);
            if (offer->is_void != 0 || offer->player_id != player->id || player->retired != 0) continue;
            if (player->free_agent != 0 || offer->offer_type != CONTRACT_OFFER_FREE_AGENT) open.push_back(offer);
        }
        return open;
    };
    const auto settle_and_check = [&](const char* what) {
        db->settle_contract_offers();
        for (const PLAYER* player : {a, b, c, d}) {
            const PLAYER_OFFER_LIST& list = player->club().contract_offers;
            std::vector<const void*> held;
            for (int32_t k = 0; k < list.offers.get_count(); ++k) held.push_back(list.offers.get(k));
            EXPECT_EQ(held, open_offers_of(player)) << what << ", player " << player->id;
            // Holding nothing, he is passed by unread until his club part is next handed out.
            EXPECT_EQ(player->may_hold_offers(), !held.empty() || list.best_contract_offer_id != 0)
                << what << ", player " << player->id;
        }
    };

    settle_and_check("before any offer");
    CONTRACT_OFFER* to_a = make_offer(a, CONTRACT_OFFER_FREE_AGENT);
    make_offer(b, CONTRACT_OFFER_EXTENSION);
    CONTRACT_OFFER* to_d = make_offer(d, CONTRACT_OFFER_EXTENSION);
    settle_and_check("offers made");

    to_a->is_answered = 1;
    to_a->answer_code = CONTRACT_ANSWER_NOT_ENOUGH;
    settle_and_check("an offer answered");

    b->void_contract_offers();
    settle_and_check("a player's offers voided");

    a->free_agent = 0;  // he signed: his free-agent offer has ended, though his list still holds it
    settle_and_check("a player signed");

    // A's offer ended while his list held it; its slot goes to an offer for C.
    a->free_agent = 1;
    a->club().contract_offers.offers.add(to_a);
    to_a->is_void = 1;
    CONTRACT_OFFER* reused = make_offer(c, CONTRACT_OFFER_FREE_AGENT);
    EXPECT_EQ(reused, to_a);
    settle_and_check("a slot reused");

    d->retired = 1;
    rebuild_active();
    settle_and_check("a player retired");
    EXPECT_NE(to_d->is_void, 0);
}

TEST_F(PeopleCollections, TeamsAreRepairedWhileLoading) {
    for (int32_t i = 1; i <= 8; ++i) add_team("Town", "Team");
    TEAM* plain = db->get_team(1);
    TEAM* coloured = db->get_team(2);
    coloured->text_color = 5;
    TEAM* inactive = db->get_team(4);
    inactive->text_color = 5;
    inactive->inactive = 1;
    db->get_team(3)->level = 2;
    db->get_team(7)->level = 1;
    const int32_t slots[] = {0, 7, 99, 3};
    for (int32_t i = 0; i < 4; ++i) plain->affiliates[i] = slots[i];
    plain->transaction_texts[0] = ZIRK_STRING("traded away");

    ASSERT_TRUE(db->save_teams());
    EXPECT_TRUE(plain->transaction_texts[0].is_empty());
    ASSERT_TRUE(db->load_teams());
    plain = db->get_team(1);
    EXPECT_EQ(plain->background_color, 1);
    EXPECT_EQ(plain->secondary_color, 2);
    EXPECT_EQ(plain->text_color, 0);
    EXPECT_EQ(static_cast<uint32_t>(db->get_team(2)->background_color), 0xFF000001u);
    EXPECT_EQ(static_cast<uint32_t>(db->get_team(2)->text_color), 0xFF000005u);
    // A team of a deleted league is normalized as every other.
    EXPECT_EQ(static_cast<uint32_t>(db->get_team(4)->text_color), 0xFF000005u);
    const int32_t expected[] = {7, 3, 0, 0};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(plain->affiliates[i], expected[i]) << "slot " << i;
}

TEST_F(PeopleCollections, TeamIdByNameAndNickname) {
    add_team("Boston", "Pilgrims", "BOS");
    add_team("Boston", "Pilgrims", "BPL");
    add_team("Halifax", "Gulls", "HAL");
    EXPECT_EQ(db->get_team_id("Boston", ""), 0);
    EXPECT_EQ(db->get_team_id(nullptr, "Gulls"), 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(db->get_team_id("Boston", "Pilgrims"), 2);
    EXPECT_EQ(db->get_team_id("boston", "Pilgrims"), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes.back().title, "Error");
    EXPECT_EQ(ui.boxes.back().text, "DATABASE::get_team_id - unknown team name (boston, Pilgrims)");
    EXPECT_EQ(db->find_team_by_abbreviation("BOS"), db->get_team(1));
    EXPECT_EQ(db->find_team_by_abbreviation(""), nullptr);
    db->get_team(3)->inactive = 1;
    EXPECT_EQ(db->find_team_by_nickname("Gulls"), nullptr);
    EXPECT_EQ(db->find_team_by_nickname("Pilgrims"), db->get_team(1));
}

TEST_F(PeopleCollections, CoachesAreRepairedWhileLoading) {
    for (int32_t i = 1; i <= 12; ++i) add_team("Town", "Team");
    db->get_team(12)->staff[TEAM_STAFF_MANAGER] = 1;
    db->get_team(5)->staff[TEAM_STAFF_PITCHING_COACH] = 2;
    db->get_team(5)->parent_team_id = 3;
    auto* released = new COACH();
    released->free_agent = 1;
    released->team_id = 12;
    released->occupation = 2;
    db->add_coach(released);
    auto* employed = new COACH();
    employed->team_id = 40;  // names no team; the staff slot decides
    db->add_coach(employed);
    ASSERT_TRUE(db->save_coaches());
    ASSERT_TRUE(db->load_coaches());

    const COACH* first = db->get_coach(1);
    EXPECT_EQ(first->team_id, 0);
    EXPECT_EQ(first->last_team_id, 12);
    EXPECT_EQ(first->occupation, 0);
    EXPECT_EQ(db->get_team(12)->staff[TEAM_STAFF_MANAGER], 0);
    const COACH* second = db->get_coach(2);
    EXPECT_EQ(second->team_id, 5);
    EXPECT_EQ(second->organization_id, 3);
}

TEST_F(PeopleCollections, TheDaysEndPutsAwayATeamsPastSeasonsAndTheFileWrittenStaysTheSame) {
    TEAM* team = add_team("Town", "Team");
    TEAM* other = add_team("Other", "Team");
    for (int32_t year = 2021; year <= 2023; ++year) {
        auto* season = new TEAM_HISTORY(0);
        season->year = year;
        season->team_id = 1;
        season->w = static_cast<int16_t>(year - 1940);
        season->batting.r = year - 1300;
        ASSERT_TRUE(team->add_history(season));
    }
    auto* single = new TEAM_HISTORY(0);
    single->year = 2023;
    other->add_history(single);
    ASSERT_TRUE(db->save_teams());
    const std::string all_in_memory = file_without_write_time("teams.dat");

    db->settle_day_end();
    EXPECT_TRUE(team->has_put_away_histories());
    EXPECT_EQ(team->histories_in_memory().get_count(), 1);
    EXPECT_FALSE(other->has_put_away_histories());
    ASSERT_TRUE(db->save_teams());
    EXPECT_EQ(file_without_write_time("teams.dat"), all_in_memory);
    EXPECT_TRUE(team->has_put_away_histories());

    // Read in again (unset dates come back with day 1: the file written then is the reference), the past
    // seasons are put away at the next day's end, and come back when asked.
    ASSERT_TRUE(db->load_teams());
    ASSERT_TRUE(db->save_teams());
    const std::string as_loaded = file_without_write_time("teams.dat");
    TEAM* loaded = db->get_team(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->has_put_away_histories());
    db->settle_day_end();
    EXPECT_TRUE(loaded->has_put_away_histories());
    ASSERT_EQ(loaded->histories().get_count(), 3);
    EXPECT_EQ(loaded->histories().get_as<TEAM_HISTORY>(0)->batting.r, 721);
    ASSERT_TRUE(db->save_teams());
    EXPECT_EQ(file_without_write_time("teams.dat"), as_loaded);
}

TEST_F(PeopleCollections, TheDaysEndPutsAwayARetiredCoachsRecordsAndTheFileWrittenStaysTheSame) {
    add_team("Town", "Team");
    auto* retired = new COACH();
    db->add_coach(retired);
    auto* working = new COACH();
    db->add_coach(working);
    for (COACH* coach : {retired, working}) {
        for (int32_t year = 2021; year <= 2023; ++year) {
            auto* season = new TEAM_HISTORY(0);
            season->year = year;
            season->team_id = 1;
            season->w = static_cast<int16_t>(year - 1940);
            season->batting.r = year - 1300;
            coach->team_histories().add(season);
        }
    }
    retired->retire();
    ASSERT_EQ(retired->team_histories().get_count(), 3);  // retired now: listed for the day's end
    ASSERT_TRUE(db->save_coaches());
    const std::string all_in_memory = file_without_write_time("coaches.dat");

    db->settle_day_end();
    EXPECT_TRUE(retired->has_put_away_team_histories());
    EXPECT_EQ(retired->team_histories_in_memory().get_count(), 0);
    EXPECT_FALSE(working->has_put_away_team_histories());
    EXPECT_EQ(working->team_histories_in_memory().get_count(), 3);
    // A save writes the records put away as they were, and leaves them put away.
    ASSERT_TRUE(db->save_coaches());
    EXPECT_EQ(file_without_write_time("coaches.dat"), all_in_memory);
    EXPECT_TRUE(retired->has_put_away_team_histories());

    // Read in again (unset dates come back with day 1: the file written then is the reference), the retired
    // coach's records are put away at the next day's end, and come back when asked.
    ASSERT_TRUE(db->load_coaches());
    ASSERT_TRUE(db->save_coaches());
    const std::string as_loaded = file_without_write_time("coaches.dat");
    COACH* loaded = db->get_coach(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->has_put_away_team_histories());
    db->settle_day_end();
    EXPECT_TRUE(loaded->has_put_away_team_histories());
    EXPECT_FALSE(db->get_coach(2)->has_put_away_team_histories());
    ASSERT_EQ(loaded->team_histories().get_count(), 3);
    EXPECT_EQ(loaded->team_histories().get_as<TEAM_HISTORY>(2)->year, 2023);
    EXPECT_EQ(loaded->team_histories().get_as<TEAM_HISTORY>(2)->batting.r, 723);
    ASSERT_TRUE(db->save_coaches());
    EXPECT_EQ(file_without_write_time("coaches.dat"), as_loaded);
}

TEST_F(PeopleCollections, TradeQueries) {
    EXPECT_EQ(db->get_open_trade(5, 0), nullptr);
    TRADE* open = db->get_open_trade(5, 8);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(db->get_open_trade(5, 8), open);
    EXPECT_EQ(CALENDAR_DATE::get_days_difference(open->date, db->world->current_date), 0);
    EXPECT_TRUE(open->date.is_set());

    // Sent trades: accepted (pending) and rejected.
    open->player_ids[0][0] = 10;
    open->player_ids[1][0] = 11;
    open->sent = 1;
    open->answered = 1;
    open->accepted = 1;
    TRADE* rejected = db->get_open_trade(6, 9);
    rejected->player_ids[0][0] = 12;
    rejected->sent = 1;
    rejected->answered = 1;
    EXPECT_FALSE(db->is_player_tradeable(10));
    EXPECT_FALSE(db->is_player_tradeable(11));
    EXPECT_TRUE(db->is_player_tradeable(12));
    EXPECT_TRUE(db->is_player_offered_to_team(10, 8));
    EXPECT_TRUE(db->is_player_offered_to_team(11, 5));
    EXPECT_FALSE(db->is_player_offered_to_team(10, 5));

    TRADE* computer = db->get_open_trade(7, 5);
    computer->computer_made = 1;
    computer->player_ids[1][3] = 11;
    EXPECT_TRUE(db->is_player_in_computer_offer(11, 7));
    EXPECT_FALSE(db->is_player_in_computer_offer(11, 5));
    // The clearing spares a proposal still open, or closed within the clubs' memory of it; an older one loses
    // its mark.
    db->clear_computer_offer_flags();
    EXPECT_TRUE(db->is_player_in_computer_offer(11, 7));
    computer->closed = 1;
    computer->date.subtract_days(TRADE_OFFER_OPEN_DAYS + TRADE_PROPOSAL_WAIT_DAYS - 1);
    db->clear_computer_offer_flags();
    EXPECT_TRUE(db->is_player_in_computer_offer(11, 7));
    computer->date.subtract_days(1);
    db->clear_computer_offer_flags();
    EXPECT_FALSE(db->is_player_in_computer_offer(11, 7));
    computer->closed = 0;

    // Executing the first trade closes the others holding 10 or 11.
    TRADE* other = db->get_open_trade(3, 4);
    other->player_ids[1][9] = 10;
    db->close_overlapping_trades(*open);
    EXPECT_EQ(open->closed, 0);
    EXPECT_EQ(computer->closed, 1);
    EXPECT_EQ(other->closed, 1);
    EXPECT_EQ(rejected->closed, 0);
    ASSERT_EQ(computer->trade_id, 3);
    auto* next = new TRADE();
    db->add_trade(next);  // the closed computer offer's slot (its flag was cleared)
    EXPECT_EQ(next->trade_id, 3);
    EXPECT_EQ(db->get_trade(3), next);
    EXPECT_EQ(db->trades.get_count(), 4);
}

}  // namespace
