// The salary arbitration page on a generated world: who is listed, the figures it takes and refuses (a
// refused figure keeps the offer made before), withdrawing, a league without arbitration, the explanation
// without a hearing date, and an accepted figure kept after save and load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "framework/dialog_base.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/arbitration/arbitration_page.h"
#include "../world_page_fixture.h"
#include "wm_text_edit.h"

namespace {

// Runs the page on the human manager's own club, with the league rules set to fixed values so that
// the figures in the tests can be worked out by hand. Each test makes its own players eligible and
// reaches the page through open(), submit() or listed().
class ARBITRATION_PAGE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Arbitration"), 8404));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
        apply_pages();
        club_ = database_->get_team(database_->current_human_manager->team_id);
        ASSERT_NE(club_, nullptr);
        league_ = database_->get_league(club_->league_id);
        ASSERT_NE(league_, nullptr);
        // With financial rules off, or with the arbitration years at 0, the page shows nothing but
        // its title, so both are set here.
        league_->rules_financials = 1;
        league_->rules_salary_arbitration_minimum_years = 3;
        league_->rules_fa_minimum_years = 6;
        league_->rules_minimum_salary = 400000;
        // Fills player_list, which the loop below reads.
        club_->list_organization();
        for (int32_t i = 0; i < club_->player_list.get_count(); ++i)
            if (auto* player = club_->player_list.get_as<PLAYER>(i)) players_.push_back(player);
        // The listing test uses the first three players.
        ASSERT_GE(players_.size(), 3u);
        // Clears the generated service years, so that a player has arbitration years just where
        // make_eligible gives them.
        for (PLAYER* player : players_) player->mlb_service_years = 0;
    }
    void TearDown() override { stop_program(); }

    // A player in the last year of a one-year major-league contract at that salary, with arbitration years.
    static void make_eligible(PLAYER& player, int32_t salary) {
        // Between the 3 years for arbitration and the 6 for free agency set in SetUp.
        player.mlb_service_years = 4;
        player.contract.is_major = 1;
        player.contract.years = 1;
        // Counted from 0, so year 0 of a one-year contract is its last.
        player.contract.current_year = 0;
        player.contract.salary[0] = salary;
        // A signed extension would keep the player off the page.
        player.club().contract_extension.years = 0;
        player.club().arbitration_offer = salary;
    }
    // Into the club's first free disabled-list slot.
    void put_on_disabled_list(int32_t player_id) {
        // Taken by reference so that the id lands in the club's list. A 0 marks a free slot; with
        // none free the list stays as it is.
        for (int32_t& slot : club_->disabled_list)
            if (slot == 0) {
                slot = player_id;
                return;
            }
    }
    ARBITRATION_PAGE* open() {
        // EXPECT and not ASSERT, because the fatal macros can't be used in a function that returns
        // a value. Callers check the returned page for null instead, which also covers another
        // page standing in the main area.
        EXPECT_TRUE(open_page(ARBITRATION_PAGE_ID, -1, 0));
        apply_pages();
        return dynamic_cast<ARBITRATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // The row's figure typed and "Submit" clicked.
    void submit(const PLAYER& player, const std::string& text) {
        ARBITRATION_PAGE* page = open();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->grid, nullptr);
        for (const WM_GRID_ROW* row : page->grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* button = dynamic_cast<WM_BUTTON*>(cell);
                    button != nullptr && button->user_data == ARBITRATION_SUBMIT + player.id) {
                    // The button's value carries the address of the row's text field.
                    auto* field = reinterpret_cast<WM_TEXT_EDIT*>(button->value);
                    field->set_text(text.c_str());
                    click(*button);
                    // Leaves both loops at once, since the click can rebuild the rows they are
                    // walking through.
                    return;
                }
        FAIL() << "no row for " << player.id;
    }
    // Empty when the top window is no message box, so a missing message fails the comparison with
    // the expected text.
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // Looks for the full name in the row's text. No page or no grid counts as not listed.
    bool listed(const PLAYER& player) {
        ARBITRATION_PAGE* page = open();
        if (page == nullptr || page->grid == nullptr) return false;
        for (const std::string& row : rows_of(page->grid))
            if (row.find(player.get_full_name(false).c_str()) != std::string::npos) return true;
        return false;
    }

    TEAM* club_ = nullptr;
    LEAGUE* league_ = nullptr;
    std::vector<PLAYER*> players_;
};

TEST_F(ARBITRATION_PAGE_TEST, FiguresBelowTheFloorAreRefusedAndClearTheOffer) {
    PLAYER& player = *players_[0];
    make_eligible(player, 1000000);
    // The new world has no season behind it, so the disabled list is what gets the player a row.
    put_on_disabled_list(player.id);
    struct CASE {
        int32_t salary;
        const char* typed;
        int32_t offer_after;  // -1: the offer made before
        const char* message;
    };
    // The floor is the higher of the minimum salary and 80% of the old salary. For 1,000,000 that
    // is 800,000, so 799,999 fails and 800,000 passes. For 300,000, 80% is 240,000 and the minimum
    // of 400,000 decides. A figure that is too low sets the offer to 0, as a withdrawal does; text
    // that is no amount leaves the earlier offer standing.
    const CASE cases[] = {
        {1000000, "799999", 0, "You submitted a value lower than the minimum salary or less than 80% of the previous salary!"},
        {1000000, "800000", 800000, "You submitted the following contract figure: "},
        {1000000, "$1,200,000", 1200000, "You submitted the following contract figure: "},
        {300000, "240000", 0, "You submitted a value lower than the minimum salary"},
        {300000, "399999", 0, "You submitted a value lower than the minimum salary"},
        {300000, "400000", 400000, "You submitted the following contract figure: "},
        {1000000, "0", 0, "You withdrew a contract offer."},
        {1000000, "", 0, "You withdrew a contract offer."},
        {1000000, "abc", -1, "Please enter an amount of money."},
    };
    for (const CASE& c : cases) {
        make_eligible(player, c.salary);
        // Has to follow make_eligible, which sets the offer to the salary. No case expects 555555
        // as a figure, so an untouched offer can be told from a cleared or a new one.
        player.club().arbitration_offer = 555555;
        // Otherwise newest_message() could read the box left by the case before.
        wm_close_all_dialogs();
        submit(player, c.typed);
        EXPECT_EQ(player.club().arbitration_offer, c.offer_after < 0 ? 555555 : c.offer_after) << c.typed;
        // rfind from position 0 tests for a prefix, as an accepted figure's message goes on after
        // this text.
        EXPECT_EQ(newest_message().rfind(c.message, 0), 0u) << c.typed << ": " << newest_message();
    }
    // The row rebuilt after a refusal shows no offer: the field holds nothing and "Withdraw" is off.
    make_eligible(player, 1000000);
    wm_close_all_dialogs();
    submit(player, "799999");
    ASSERT_EQ(player.club().arbitration_offer, 0);
    ARBITRATION_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->grid, nullptr);
    // Without this flag a page lacking the player's row would pass, because the checks in the loop
    // would never run.
    bool seen = false;
    for (const WM_GRID_ROW* row : page->grid->rows)
        for (WM_SCREEN_OBJECT* cell : row->cells)
            if (auto* button = dynamic_cast<WM_BUTTON*>(cell);
                button != nullptr && button->user_data == ARBITRATION_WITHDRAW + player.id) {
                seen = true;
                EXPECT_EQ(button->enabled, 0);
                EXPECT_STREQ(reinterpret_cast<WM_TEXT_EDIT*>(button->value)->get_text(),
                             database_->get_money_string(0).c_str());
            }
    EXPECT_TRUE(seen);
}

TEST_F(ARBITRATION_PAGE_TEST, OnlyLastYearPlayersWithASeasonOrOnTheDisabledListAreListed) {
    PLAYER& hurt = *players_[0];
    PLAYER& longer = *players_[1];
    PLAYER& extended = *players_[2];
    for (PLAYER* player : {&hurt, &longer, &extended}) make_eligible(*player, 1000000);
    // Breaks one condition for this player, and the next line a different one for the other, while
    // the rest stays eligible.
    longer.contract.years = 2;
    extended.club().contract_extension.years = 2;
    EXPECT_FALSE(listed(hurt)) << "no season and not on the disabled list";
    put_on_disabled_list(hurt.id);
    EXPECT_TRUE(listed(hurt));
    // Puts both on the disabled list so that their absence can only come from the contract or the
    // extension.
    put_on_disabled_list(longer.id);
    put_on_disabled_list(extended.id);
    EXPECT_FALSE(listed(longer));
    EXPECT_FALSE(listed(extended));

    // Without arbitration or without financial rules only the title stands.
    for (const auto& [financials, years] : {std::pair{1, 0}, std::pair{0, 3}}) {
        league_->rules_financials = static_cast<uint8_t>(financials);
        league_->rules_salary_arbitration_minimum_years = static_cast<int16_t>(years);
        ARBITRATION_PAGE* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->panel_frame, nullptr);
        EXPECT_EQ(page->main_title, "Salary Arbitration");
    }
}

TEST_F(ARBITRATION_PAGE_TEST, WithoutAHearingDateTheTextLeavesTheDateOut) {
    league_->rules_salary_arbitration_minimum_years = 3;
    // Without a date, %d turns into "the deadline" after "Before". %n is one less than the rule: 3
    // years give 2.
    const std::string text = arbitration_explanation("Before %d, you must submit. At least %n years.", *league_, 9999);
    EXPECT_EQ(text, "Before the deadline, you must submit. At least 2 years.");
    // Here the word "on" goes together with the date, so no stray preposition is left.
    EXPECT_EQ(arbitration_explanation("a 1-year contract on %d at a salary", *league_, 9999), "a 1-year contract at a salary");
}

TEST_F(ARBITRATION_PAGE_TEST, AnAcceptedFigureIsSaved) {
    PLAYER& player = *players_[0];
    make_eligible(player, 1000000);
    put_on_disabled_list(player.id);
    // Above the floor of 800,000 and different from the 1,000,000 that make_eligible stores as the
    // offer, so the value checked must come from the page.
    submit(player, "900000");
    ASSERT_EQ(player.club().arbitration_offer, 900000);
    // Kept as a number because the player is looked up afresh after loading, rather than through a
    // pointer from before it.
    const int32_t id = player.id;
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    EXPECT_EQ(database_->get_player(id)->club().arbitration_offer, 900000);
}

}  // namespace
