// The player and coach actions on a small generated world (a league with a Triple A affiliate level,
// financial rules, a waiver period and a designation period) that is saved and loaded: what the menus,
// their questions, the contract page and the coach contract dialog changed is the same after the load, and
// a refused move or a refused typed amount leaves the saved world record-identical.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../pages/world_page_fixture.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "dialogs/coach_action_menu.h"
#include "dialogs/coach_contract_dialog.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "framework/app_settings.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/person_action_openers.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "framework/window_ui_services.h"
#include "memory_device.h"
#include "model/contracts/offer_list.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "pages/contract/contract_negotiation.h"
#include "pages/page_makers.h"
#include "pages/team/team_page.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

class SAVED_ACTIONS_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        clear_notices();
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Actions"), 7607));
        ASSERT_NE(team(), nullptr);
        LEAGUE* rules = database_->get_league(team()->league_id);
        rules->rules_financials = 1;
        rules->rules_waiver_period_length = 3;
        rules->rules_dfa_period_length = 10;
        rules->rules_secondary_roster_limit = 40;
        // The world the tests start from is a saved one, read again.
        ASSERT_TRUE(database_->save_database(false));
        ASSERT_TRUE(database_->load_database(true));
        open_frame();
        ASSERT_TRUE(open_page(TEAM_PAGE_ID, team()->team_id, TEAM_TAB_ROSTER));
        apply_pages();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        set_player_action_menu_opener(nullptr);
        set_coach_action_menu_opener(nullptr);
        set_coach_contract_question_opener(nullptr);
        set_pending_answer_handler(nullptr);
        stop_program();
        clear_notices();
    }
    // A notice the day driver left stops the next test's days at once.
    static void clear_notices() {
        discard_pending_notices();
        attention_notice() = ATTENTION_NOTICE{};
    }

    HUMAN_MANAGER* manager() { return database_->current_human_manager; }
    TEAM* team() { return manager() != nullptr ? database_->get_team(manager()->team_id) : nullptr; }
    static PAGE_BASE* page() {
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    void apply_pages() {
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
    }
    // The players of the user's club on its active roster, in roster order.
    std::vector<PLAYER*> roster_players() {
        std::vector<PLAYER*> players;
        for (int32_t id : team()->active_roster)
            if (PLAYER* p = id != 0 ? database_->get_player(id) : nullptr) players.push_back(p);
        return players;
    }
    // A code of the player action menu, as its item runs it, on the page shown.
    void act(const PLAYER& p, int32_t code) {
        wm_system().set_current_area(WM_AREA_MAIN);
        if (handle_player_action(PLAYER_ACTION_BASE(p.id, 0, page()->page_id), code) == 10) apply_pages();
        frame(3);
    }
    // The answer of the question box shown: the page event of its button.
    void answer(int32_t event) {
        ASSERT_NE(page(), nullptr);
        page()->handle(nullptr, event, 0);
        frame(3);
        wm_close_all_dialogs();
    }
    static void texts_under(const WM_SCREEN_OBJECT* parent, std::string& out) {
        if (parent == nullptr) return;
        for (const WM_SCREEN_OBJECT* child : parent->get_children()) {
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child)) out += std::string(l->get_text()) + "|";
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child))
                for (const WM_GRID_ROW* row : grid->rows)
                    for (const WM_SCREEN_OBJECT* cell : row->cells)
                        if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) out += std::string(l->get_text()) + "|";
            texts_under(child, out);
        }
    }
    static std::string debug_texts() {
        std::string out;
        texts_under(wm_area(WM_AREA_MAIN), out);
        return out;
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    static std::string stored(DATA_DEVICE_CLIENT* record) {
        test_support::MEMORY_DEVICE device;
        if (record != nullptr) record->put_to_data_device(device);
        return device.text();
    }
    // Every record the actions may change, in its stored form.
    std::map<std::string, std::string> records() {
        std::map<std::string, std::string> out;
        for (int32_t id = 1; id <= database_->players.get_count(); ++id)
            if (PLAYER* p = database_->get_player(id)) out["player " + std::to_string(id)] = stored(p);
        for (int32_t i = 0; i < database_->teams.get_count(); ++i)
            out["team " + std::to_string(i)] = stored(static_cast<DATA_DEVICE_CLIENT*>(database_->teams.get(i)));
        for (int32_t i = 0; i < database_->coaches.get_count(); ++i)
            out["coach " + std::to_string(i)] = stored(static_cast<DATA_DEVICE_CLIENT*>(database_->coaches.get(i)));
        for (int32_t i = 0; i < database_->contract_offers.get_count(); ++i)
            out["offer " + std::to_string(i)] = stored(static_cast<DATA_DEVICE_CLIENT*>(database_->contract_offers.get(i)));
        return out;
    }
    static std::string first_difference(const std::map<std::string, std::string>& a,
                                        const std::map<std::string, std::string>& b) {
        if (a.size() != b.size()) return std::to_string(a.size()) + " records against " + std::to_string(b.size());
        for (const auto& [name, bytes] : a) {
            const auto other = b.find(name);
            if (other == b.end()) return name;
            if (other->second == bytes) continue;
            size_t at = 0;
            while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at]) ++at;
            std::string around;
            for (size_t k = at >= 4 ? at - 4 : 0; k < at + 4 && k < bytes.size() && k < other->second.size(); ++k)
                around += std::to_string(static_cast<unsigned char>(bytes[k])) + "/" +
                          std::to_string(static_cast<unsigned char>(other->second[k])) + " ";
            return name + " from byte " + std::to_string(at) + ": " + around;
        }
        return "";
    }
    // Saves the world, reads it again and answers what it holds then.
    std::map<std::string, std::string> save_and_load() {
        wm_close_all_dialogs();
        EXPECT_TRUE(database_->save_database(false));
        // Reading a player names him in his contract (a release leaves the cleared contract without him).
        for (int32_t id = 1; id <= database_->players.get_count(); ++id)
            if (PLAYER* p = database_->get_player(id)) p->contract.player_id = id;
        const std::map<std::string, std::string> saved = records();
        // No page holds a record while the world is read again.
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, team()->team_id, TEAM_TAB_ROSTER));
        apply_pages();
        EXPECT_TRUE(database_->load_database(true));
        return saved;
    }

};

TEST_F(SAVED_ACTIONS_TEST, WhatTheMenusDidIsTheSameAfterSaveAndLoad) {
    std::vector<PLAYER*> players = roster_players();
    ASSERT_GE(players.size(), 6u);
    const int32_t team_id = team()->team_id;
    // A release with its question.
    PLAYER& released = *players[0];
    const int32_t released_id = released.id;
    released.contract.is_major = 1;
    released.contract.years = 2;
    released.contract.salary[0] = released.contract.salary[1] = 1000000;
    const int64_t expenses_before = team()->finances.player_expenses;
    act(released, 167);
    answer(PAGE_EVENT_ACTION_OK);
    EXPECT_EQ(released.free_agent, 1);
    const int64_t expenses_after = team()->finances.player_expenses;
    EXPECT_GT(expenses_after, expenses_before);  // the money owed is charged
    // A waiver with the pull-back.
    PLAYER& waived = *players[1];
    const int32_t waived_id = waived.id;
    act(waived, 132);
    answer(PAGE_EVENT_WAIVER_PULL_BACK);
    EXPECT_EQ(waived.is_on_waivers, 1);
    EXPECT_EQ(waived.waiver_recall, 1);
    // A designation for assignment of a farm hand off the 40-man roster.
    TEAM* farm = database_->get_team(team()->affiliates[0]);
    ASSERT_NE(farm, nullptr);
    PLAYER* farm_hand = nullptr;
    for (int32_t id : farm->roster) {
        PLAYER* p = id != 0 ? database_->get_player(id) : nullptr;
        if (p != nullptr && p->is_on_secondary == 0 && farm_hand == nullptr) farm_hand = p;
    }
    ASSERT_NE(farm_hand, nullptr);
    PLAYER& designated = *farm_hand;
    const int32_t designated_id = designated.id;
    act(designated, 131);
    answer(PAGE_EVENT_ACTION_OK);
    EXPECT_EQ(designated.designated_for_assignment, 1) << newest_message();
    // The disabled list for an injured player.
    PLAYER& hurt = *players[3];
    const int32_t hurt_id = hurt.id;
    hurt.injury_is_injured = 1;
    hurt.injury_length = 30;
    hurt.injury_left = 30;
    act(hurt, 143);
    answer(PAGE_EVENT_SHORT_DL);
    EXPECT_EQ(hurt.is_on_dl, 1);
    // A contract offer to a free agent (another club's player let go), submitted on the contract page.
    TEAM* other = nullptr;
    for (int32_t i = 0; i < database_->teams.get_count() && other == nullptr; ++i) {
        auto* t = database_->teams.get_as<TEAM>(i);
        if (t != nullptr && t->team_id != team_id && t->parent_team_id == 0 && t->league_id == team()->league_id) other = t;
    }
    ASSERT_NE(other, nullptr);
    PLAYER* wanted_player = nullptr;
    for (int32_t id : other->active_roster)
        if (wanted_player == nullptr && id != 0) wanted_player = database_->get_player(id);
    ASSERT_NE(wanted_player, nullptr);
    PLAYER& wanted = *wanted_player;
    const int32_t wanted_id = wanted.id;
    other->remove_player_id_from_all_lists(wanted_id);
    wanted.make_free_agent();
    act(wanted, 6);
    ASSERT_EQ(page()->page_id, 34);
    // The form's first offer (a year at the minimum), which the owner approves.
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(nullptr, CONTRACT_EVENT_SUBMIT, 0);
    frame(3);
    ASSERT_TRUE(wanted.club().contract_offers.has_pending_contract_offer(team_id, 0)) << debug_texts();
    // A coach offer through the coach menu and its dialog.
    COACH* coach = nullptr;
    for (int32_t i = 0; i < database_->coaches.get_count() && coach == nullptr; ++i) {
        auto* c = database_->coaches.get_as<COACH>(i);
        if (c != nullptr && c->free_agent != 0 && c->retired == 0 && c->deleted == 0 && c->position != COACH_OCCUPATION_OWNER)
            coach = c;
    }
    ASSERT_NE(coach, nullptr);
    const int32_t coach_id = coach->id;
    ASSERT_TRUE(open_page(TEAM_PAGE_ID, team_id, TEAM_TAB_ROSTER));
    apply_pages();
    wm_system().set_current_area(WM_AREA_MAIN);
    handle_coach_action(coach_action_context(coach_id, 0, TEAM_PAGE_ID), 204);
    frame(3);
    auto* dialog = dynamic_cast<COACH_CONTRACT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    int32_t open_job = 0;
    for (int32_t job = STAFF_SLOT_MANAGER; job <= STAFF_SLOT_TEAM_TRAINER && open_job == 0; ++job)
        if (team()->can_hire_for_job(job)) open_job = job;
    if (open_job == 0) {
        // Make room: the hitting coach goes.
        team()->fire_coach(team()->staff[TEAM_STAFF_HITTING_COACH], false);
        open_job = STAFF_SLOT_HITTING_COACH;
        dialog->refresh_pending = true;
        frame(2);
    }
    auto* jobs = dynamic_cast<WM_LIST_BOX*>(dialog->grid->get_cell(1, 1));
    ASSERT_NE(jobs, nullptr);
    jobs->select_value(open_job, false);
    frame(3);
    ASSERT_EQ(dialog->job, open_job);
    dialog->press_button(BUTTON_POSITIVE);
    ASSERT_NE(coach->find_offer_from_team(team_id), nullptr);

    const std::map<std::string, std::string> saved = save_and_load();
    EXPECT_EQ(first_difference(saved, records()), "");
    const PLAYER* loaded_release = database_->get_player(released_id);
    ASSERT_NE(loaded_release, nullptr);
    EXPECT_EQ(loaded_release->free_agent, 1);
    EXPECT_EQ(team()->finances.player_expenses, expenses_after);
    PLAYER* loaded_wanted = database_->get_player(wanted_id);
    ASSERT_NE(loaded_wanted, nullptr);
    EXPECT_TRUE(loaded_wanted->club().contract_offers.has_pending_contract_offer(team_id, 0));
    const CONTRACT_OFFER_VIEW view = choose_contract_offer(*loaded_wanted, team_id, 0, false, database_->contract_offers);
    ASSERT_NE(view.message, nullptr);
    EXPECT_EQ(std::string(view.message),
              "You have recently submitted an offer. Please wait for the response before you make a new offer.");
    EXPECT_EQ(database_->get_player(waived_id)->waiver_recall, 1);
    EXPECT_EQ(database_->get_player(designated_id)->designated_for_assignment, 1);
    EXPECT_EQ(database_->get_player(hurt_id)->is_on_dl, 1);
    const COACH* loaded_coach = database_->get_coach(coach_id);
    ASSERT_NE(loaded_coach, nullptr);
    const COACH_CONTRACT* offer = loaded_coach->find_offer_from_team(team_id);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->job, open_job);
    // The model's days answer the offer; the summary then shows the player's reaction.
    for (int32_t day = 0; day < 14; ++day) {
        const PLAYER* p = database_->get_player(wanted_id);
        if (p == nullptr || p->free_agent == 0 ||
            p->club().contract_offers.find_answered_contract_offer(team_id, 0) != nullptr)
            break;
        if (!simulate_day(false)) break;
        while (is_notice_pending()) clear_pending_notice();
    }
    loaded_wanted = database_->get_player(wanted_id);
    ASSERT_NE(loaded_wanted, nullptr);
    if (loaded_wanted->free_agent != 0) {
        ASSERT_NE(loaded_wanted->club().contract_offers.find_answered_contract_offer(team_id, 0), nullptr);
        const CONTRACT_OFFER_VIEW answered = choose_contract_offer(*loaded_wanted, team_id, 0, false, database_->contract_offers);
        ASSERT_NE(answered.offer, nullptr);
        const NEGOTIATION_SUMMARY summary =
            build_negotiation_summary(*loaded_wanted, answered.offer, 0, *team(), false, database_->contract_offers);
        EXPECT_NE(summary.text.find("Your last offer was for 1 year"), std::string::npos) << summary.text;
        EXPECT_TRUE(summary.has_counter_offer);
    } else {
        // He took the offer, or a club that offered more signed him first (the computer's clubs shop the whole
        // market every day): either way he left the market for a club of the world.
        EXPECT_NE(database_->get_team(loaded_wanted->team_id), nullptr);
    }
}

// The commissioner's Hall of Fame items: the induction sends the career news and saves the world under the
// "Saving Players" progress, so a load without another save finds him inducted; taking him out again is saved
// too. "Turn into Coach" makes a bench coach of the retired player among the available personnel.
TEST_F(SAVED_ACTIONS_TEST, TheHallOfFameItemsAreSavedAndARetiredPlayerTurnsCoach) {
    // The coach made draws from the game's generator: the tests after this one draw what they expect.
    const uint32_t random_state = current_random_source().get_state();
    manager()->set_commissioner_rights(true);
    PLAYER* veteran = roster_players().back();
    const int32_t id = veteran->id;
    act(*veteran, 171);
    wm_close_all_dialogs();
    ASSERT_EQ(veteran->retired, 1);
    const int32_t messages = database_->messages.get_count();
    ui_.dialogs.clear();
    act(*veteran, 12);
    EXPECT_EQ(ui_.dialogs.empty() ? "" : ui_.dialogs.front(), "Please wait...|Saving Players|2");
    bool news = false;
    for (int32_t i = messages; i < database_->messages.get_count(); ++i)
        if (const auto* message = database_->messages.get_as<MAIL_MESSAGE>(i))
            news = news || message->player_ids[0] == id;
    EXPECT_TRUE(news) << "the career news names him";
    const int32_t year = database_->world->current_date.year;
    // The world read again, as it was saved, with no page holding a record meanwhile.
    const int32_t team_id = team()->team_id;
    const auto reload = [&]() {
        wm_close_all_dialogs();
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, team_id, TEAM_TAB_ROSTER));
        apply_pages();
        EXPECT_TRUE(database_->load_database(true));
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, team_id, TEAM_TAB_ROSTER));
        apply_pages();
    };
    reload();
    veteran = database_->get_player(id);
    ASSERT_NE(veteran, nullptr);
    database_->load_retired_player(veteran);
    EXPECT_EQ(veteran->hall_of_fame, 1);
    EXPECT_EQ(veteran->inducted, year);
    act(*veteran, 13);
    reload();
    veteran = database_->get_player(id);
    database_->load_retired_player(veteran);
    EXPECT_EQ(veteran->hall_of_fame, 0);

    const int32_t coaches = database_->coaches.get_count();
    act(*veteran, 173);
    EXPECT_EQ(newest_message(), "The player is now available as a bench coach in the available personnel screen.");
    ASSERT_EQ(database_->coaches.get_count(), coaches + 1);
    const auto* coach = database_->coaches.get_as<COACH>(coaches);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(std::string(coach->get_full_name(false).c_str()), veteran->get_full_name(false).c_str());
    EXPECT_EQ(coach->position, 2);
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_EQ(veteran->turned_coach, 1);
    // A player who has turned coach is not made one again.
    act(*veteran, 173);
    EXPECT_EQ(database_->coaches.get_count(), coaches + 1);
    current_random_source().set_state(random_state);
}

TEST_F(SAVED_ACTIONS_TEST, ARefusedMoveOrTypedAmountLeavesTheSavedWorldAsItWas) {
    // Every transaction first brings the organisation's roster flags up to date with its lists.
    team()->update_roster_status();
    ASSERT_TRUE(database_->save_database(false));
    const std::map<std::string, std::string> before = records();
    // A minor league general manager may not release; the farm team's player stays.
    TEAM* farm = database_->get_team(team()->affiliates[0]);
    ASSERT_NE(farm, nullptr);
    PLAYER* farm_hand = nullptr;
    for (int32_t id : farm->roster)
        if (id != 0 && farm_hand == nullptr) farm_hand = database_->get_player(id);
    ASSERT_NE(farm_hand, nullptr);
    const int32_t own_team = manager()->team_id;
    manager()->team_id = farm->team_id;
    act(*farm_hand, 167);
    manager()->team_id = own_team;
    wm_close_all_dialogs();
    EXPECT_EQ(farm_hand->team_id, farm->team_id);
    // Typed amounts the contract page refuses leave the offer as it was.
    PLAYER* free_agent = nullptr;
    for (int32_t i = 0; i < database_->players.get_count() && free_agent == nullptr; ++i) {
        auto* p = static_cast<PLAYER*>(database_->players.get(i));
        if (p != nullptr && p->free_agent != 0 && p->retired == 0 && p->draft_eligible == 0) free_agent = p;
    }
    if (free_agent != nullptr) {
        act(*free_agent, 6);
        for (const char* text : {"abc", "-5", "99999999999"}) {
            WM_TEXT_EDIT field(get_style_set("DIALOG_TEXT_EDIT"), CONTRACT_EVENT_SALARY + 1, page_handle_callback, 0, 0,
                               90, 50, text, 0);
            wm_system().set_current_area(WM_AREA_MAIN);
            page_handle_callback(&field, CONTRACT_EVENT_SALARY + 1, 0);
            frame(2);
            wm_close_all_dialogs();
        }
    }
    ASSERT_TRUE(open_page(TEAM_PAGE_ID, team()->team_id, TEAM_TAB_ROSTER));
    apply_pages();
    // The open offer the page made is the page's working copy: nothing of it is submitted.
    if (free_agent != nullptr) {
        EXPECT_FALSE(free_agent->club().contract_offers.has_pending_contract_offer(own_team, 0));
    }
    ASSERT_TRUE(database_->save_database(false));
    const std::map<std::string, std::string> after = records();
    for (const auto& [name, bytes] : before) {
        if (name.rfind("offer ", 0) == 0) continue;  // the page's open offer
        const auto other = after.find(name);
        ASSERT_NE(other, after.end()) << name;
        if (other->second == bytes) continue;
        size_t at = 0;
        while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at]) ++at;
        std::string around;
        for (size_t k = at >= 8 ? at - 8 : 0; k < at + 8 && k < bytes.size(); ++k)
            around += std::to_string(static_cast<unsigned char>(bytes[k])) + "/" + std::to_string(static_cast<unsigned char>(other->second[k])) + " ";
        ADD_FAILURE() << name << " differs from byte " << at << " of " << bytes.size() << ": " << around;
    }
}

}  // namespace
