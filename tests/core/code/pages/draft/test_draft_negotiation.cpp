// The draft pick negotiation page on a generated world: the owner's and the form's checks of an offer (sums
// in 64 bits), "Meet Demand", the patience warning and a broken-off negotiation, a league without advanced
// signing, the pick text, a bonus beyond 32 bits, and an offer prepared on the page kept after leaving it and
// after save and load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/world/world.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "mytools/enum_person_texts.h"
#include "pages/draft/draft_negotiation_page.h"
#include "../world_page_fixture.h"
#include "mytools/date_texts.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/text_draw.h"

namespace {

constexpr const char* OWNER_REFUSES = "The owner does not approve this offer. Lower the bonus or salary.";
constexpr const char* OVER_BUDGET =
    "You are over budget, the owner does not approve this offer because it is over the recommended slot bonus.";
constexpr const char* SUBMITTED = "Your offer was submitted. The player will respond via mail within the next few days.";

class DRAFT_NEGOTIATION_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Negotiation"), 8405));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
        apply_pages();
        club_ = database_->get_team(database_->current_human_manager->team_id);
        ASSERT_NE(club_, nullptr);
        league_ = database_->get_league(club_->league_id);
        ASSERT_NE(league_, nullptr);
        league_->rules_financials = 1;
        league_->advanced_draftee_signing = 1;
        league_->rules_minimum_salary = 400000;
        // Two drafted players of another club's roster, unsigned picks of Ada's club now.
        for (int32_t i = 0; i < database_->active_players.get_count() && picks_.size() < 2; ++i) {
            auto* player = database_->active_players.get_as<PLAYER>(i);
            if (player == nullptr || player->team_id == club_->team_id || player->team_id == 0) continue;
            picks_.push_back(player);
        }
        ASSERT_EQ(picks_.size(), 2u);
        int32_t overall = 2;
        for (PLAYER* player : picks_) {
            player->make_free_agent();
            player->draft_league_id = league_->league_id;
            player->draft_team_id = club_->team_id;
            player->draft_round = 1;
            player->draft_overall_pick = static_cast<int16_t>(overall++);
            player->bonus_demand = 1000000;
            player->clear_draft_negotiation();
            club_->unsigned_draft_picks.push_back(player->id);
        }
        // The draft is over: the signing period runs until the deadline a month away.
        CALENDAR_DATE deadline = database_->world->current_date;
        deadline.add_days(30);
        database_->world->add_league_event(deadline, EVENT_DRAFT_PICK_SIGNING_DEADLINE, league_->league_id,
                                           "Draft Pick Signing Deadline");
        deadline_ = database_->world->find_coming_league_event(league_->league_id, EVENT_DRAFT_PICK_SIGNING_DEADLINE);
        ASSERT_NE(deadline_, nullptr);
    }
    void TearDown() override { stop_program(); }

    DRAFT_NEGOTIATION_PAGE* open(int32_t player_id) {
        PAGE_LINK link;
        link.page_id = DRAFT_NEGOTIATION_PAGE_ID;
        link.write_int(database_->current_human_manager->id);
        link.write_int(player_id);
        EXPECT_TRUE(create_page_from_link(link));
        apply_pages();
        return shown();
    }
    static DRAFT_NEGOTIATION_PAGE* shown() {
        return dynamic_cast<DRAFT_NEGOTIATION_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    static WM_TEXT_EDIT* bonus_field(DRAFT_NEGOTIATION_PAGE& page) {
        for (const WM_GRID_ROW* row : page.offer_grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(cell); edit != nullptr && edit->value == DRAFT_BONUS_TEXT) return edit;
        return nullptr;
    }
    void type_bonus(const std::string& text) {
        WM_TEXT_EDIT* edit = bonus_field(*shown());
        ASSERT_NE(edit, nullptr);
        edit->set_text("");
        click(*edit);
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame(2);
    }

    // The captions of the upper bar's league menu, rebuilt as the bar builds it.
    std::vector<std::string> league_menu_items() {
        new UPPER_AREA_PAGE();
        wm_apply_area_page(wm_system(), WM_AREA_UPPER);
        frame(2);
        std::vector<std::string> captions;
        WM_FLOATING_MENU* popup = upper_area_page != nullptr && upper_area_page->league_menu != nullptr
                                      ? upper_area_page->league_menu->get_popup()
                                      : nullptr;
        for (int32_t row = 0; popup != nullptr && row < popup->get_row_count(); ++row)
            if (WM_BUTTON* item = popup->get_item(row)) captions.emplace_back(item->get_text());
        return captions;
    }

    TEAM* club_ = nullptr;
    LEAGUE* league_ = nullptr;
    LEAGUE_EVENT* deadline_ = nullptr;
    std::vector<PLAYER*> picks_;
};

TEST_F(DRAFT_NEGOTIATION_TEST, TheOwnersChecksComeInTheirOrderInSixtyFourBits) {
    PLAYER& player = *picks_[0];
    player.personality_greed = 0;  // no major-league contract asked
    struct CASE {
        int32_t demand;
        int32_t bonus;
        uint8_t contract;
        int32_t salary;
        uint8_t years;
        int64_t room;
        int32_t slot;
        const char* answer;
    };
    const CASE cases[] = {
        {1000000, 2000000, 0, 0, 0, 50000000, 500000, ""},
        {1000000, 2000001, 0, 0, 0, 50000000, 500000, OWNER_REFUSES},
        {1000000, 0, 0, 0, 0, 50000000, 500000, "Please enter a bonus."},
        {1000000, 500000, 1, 0, 0, 50000000, 500000, "Please enter a salary."},
        {1000000, 100000, 0, 0, 0, -1, 500000, ""},
        {1000000, 600000, 0, 0, 0, -1, 500000, OVER_BUDGET},
        // Twice a demand near the top of 32 bits, and a bonus beyond the slot with room for it.
        {2000000000, 2100000000, 0, 0, 0, 3000000000LL, 500000, ""},
        {2000000000, 2100000000, 0, 0, 0, 2000000000, 2100000000, ""},
        {2000000000, 2100000000, 0, 0, 0, 2000000000, 500000, OVER_BUDGET},
    };
    for (const CASE& c : cases) {
        player.bonus_demand = c.demand;
        PLAYER_BONUS_OFFER& offer = player.club().bonus_offers[0];
        offer.signing_bonus = c.bonus;
        offer.include_major_contract = c.contract;
        offer.annual_salary = c.salary;
        offer.contract_years = c.years;
        EXPECT_EQ(check_draft_offer(player, league_, c.room, c.slot), c.answer) << c.bonus << " room " << c.room;
    }
}

TEST_F(DRAFT_NEGOTIATION_TEST, TheClubsOpenOffersToItsOtherPicksComeOffItsRoom) {
    const int64_t free_room = draft_budget_room(*club_);
    // The first pick's offer is submitted and waits for his answer: its bonus and salary are promised.
    PLAYER_BONUS_OFFER& offer = picks_[0]->club().bonus_offers[0];
    offer.signing_bonus = 700000;
    offer.include_major_contract = 1;
    offer.annual_salary = 450000;
    offer.offer_pending = 1;
    EXPECT_EQ(club_->get_draft_offer_total(), 700000 + 450000);
    EXPECT_EQ(draft_budget_room(*club_), free_room - 700000 - 450000);
    // Answered, it is promised no more.
    offer.offer_answered = 1;
    EXPECT_EQ(draft_budget_room(*club_), free_room);
}

TEST_F(DRAFT_NEGOTIATION_TEST, MeetDemandWithAMajorLeagueContractPassesAndSubmits) {
    PLAYER& player = *picks_[0];
    player.age = 21;
    player.personal_number_a = 0;
    player.personality_greed = 200;
    ASSERT_TRUE(player.wants_major_league_contract());
    club_->finances.cash = 100000000;
    DRAFT_NEGOTIATION_PAGE* page = open(player.id);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->offer_grid, nullptr);
    EXPECT_NE(page->negotiation_text.find("as an adequate guaranteed major league contract"), std::string::npos);
    click(*button(page->panel_frame, "Meet Demand"));
    const PLAYER_BONUS_OFFER& offer = player.club().bonus_offers[0];
    EXPECT_EQ(offer.signing_bonus, player.bonus_demand);
    EXPECT_EQ(offer.include_major_contract, 1);
    int32_t years = 0, salary = 0;
    ASSERT_TRUE(player.get_draft_major_league_demand(years, salary));
    EXPECT_EQ(offer.contract_years, years);
    EXPECT_EQ(offer.annual_salary, salary);
    click(*button(shown()->panel_frame, "Submit Offer"));
    EXPECT_EQ(newest_message(), SUBMITTED);
    EXPECT_EQ(draft_negotiation_state(player, club_->team_id), DRAFT_STATE_PENDING);
    EXPECT_EQ(player.club().bonus_offer_rounds, 1);
}

// The negotiation box's "Nationality" names the player's nation with its flag; a player without a nation reads
// "Unknown" without one.
TEST_F(DRAFT_NEGOTIATION_TEST, TheNationalityShowsTheNationsFlag) {
    PLAYER& player = *picks_[0];
    const IMAGE* flag = database_->get_nation_flag(player.nation_id);
    ASSERT_TRUE(flag != nullptr && flag->has_pixels()) << "the world's nations carry their flags";
    const auto nationality = [&]() -> const WM_SCRIPT* {
        DRAFT_NEGOTIATION_PAGE* page = open(player.id);
        if (page == nullptr || page->offer_grid == nullptr) return nullptr;
        for (const WM_GRID_ROW* row : page->offer_grid->rows) {
            const auto* caption = row->cells.empty() ? nullptr : dynamic_cast<const WM_SCRIPT*>(row->cells[0]);
            if (caption != nullptr && std::string(caption->get_text()) == "Nationality" && row->cells.size() > 1)
                return dynamic_cast<const WM_SCRIPT*>(row->cells[1]);
        }
        return nullptr;
    };
    const WM_SCRIPT* value = nationality();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->get_text(), std::string(database_->get_nation_name(player.nation_id).c_str()));
    EXPECT_EQ(value->icon.get_width(), flag->get_width());
    EXPECT_EQ(value->icon.get_height(), flag->get_height());
    player.nation_id = 0;
    value = nationality();
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->get_text(), "Unknown");
    EXPECT_FALSE(value->icon.has_pixels());
}

TEST_F(DRAFT_NEGOTIATION_TEST, PatienceWarnsThenBreaksOff) {
    PLAYER& player = *picks_[0];
    const int32_t patience = player.get_draft_negotiation_limit(club_->team_id);
    player.club().bonus_offer_rounds = static_cast<int16_t>(patience - 1);
    DRAFT_NEGOTIATION_PAGE* page = open(player.id);
    EXPECT_NE(page->negotiation_text.find("The patience of the player is running very low"), std::string::npos);
    WM_BUTTON* negotiate = button(page->panel_frame, "Negotiate");
    ASSERT_NE(negotiate, nullptr);
    EXPECT_EQ(negotiate->enabled, 1);

    player.club().bonus_offer_rounds = static_cast<int16_t>(patience);
    player.club().bonus_offers[0].offer_answered = 1;
    page = open(player.id);
    const std::vector<std::string> rows = rows_of(page->list_grid);
    bool broken = false;
    for (const std::string& row : rows)
        if (row.find(player.get_full_name(false).c_str()) != std::string::npos) broken = row.find("Broken Off") != std::string::npos;
    EXPECT_TRUE(broken);
    EXPECT_EQ(button(page->panel_frame, "Negotiate")->enabled, 0);
    EXPECT_NE(page->negotiation_text.find("has broken off negotiations"), std::string::npos);
    EXPECT_EQ(button(page->panel_frame, "Submit Offer"), nullptr);
}

// A typed bonus counts its whole dollars, cut at the decimal point; after Return the field shows the amount
// stored, as money.
TEST_F(DRAFT_NEGOTIATION_TEST, ATypedBonusIsCutAtItsPointAndShownAsMoneyAfterReturn) {
    PLAYER& player = *picks_[0];
    ASSERT_NE(open(player.id), nullptr);
    type_bonus("$800,000.50");
    EXPECT_EQ(player.club().bonus_offers[0].signing_bonus, 800000);
    EXPECT_STREQ(bonus_field(*shown())->get_text(), "$800,000.50");  // his text while he types
    harness.window().tap_key(VK_RETURN);
    frame(3);
    EXPECT_EQ(player.club().bonus_offers[0].signing_bonus, 800000);
    EXPECT_STREQ(bonus_field(*shown())->get_text(), "$800,000");
    type_bonus("9900000");
    harness.window().tap_key(VK_RETURN);
    frame(3);
    EXPECT_EQ(player.club().bonus_offers[0].signing_bonus, 9900000);
    EXPECT_STREQ(bonus_field(*shown())->get_text(), "$9,900,000");
}

// The offer form stands in one place whatever the text above it says: a player whose patience runs low (one
// sentence more) and one whose demand includes a major league contract show their fields and buttons where a
// plain negotiation shows them.
TEST_F(DRAFT_NEGOTIATION_TEST, TheOfferFormStandsInOnePlaceWhateverTheText) {
    const auto form_place = [&](int32_t player_id) {
        DRAFT_NEGOTIATION_PAGE* page = open(player_id);
        WM_BUTTON* submit = button(page->panel_frame, "Submit Offer");
        WM_TEXT_EDIT* bonus = bonus_field(*page);
        return std::pair<int32_t, int32_t>(submit != nullptr ? submit->y : -1, bonus != nullptr ? bonus->y : -1);
    };
    const auto plain = form_place(picks_[0]->id);
    ASSERT_GE(plain.first, 0);
    ASSERT_GE(plain.second, 0);
    PLAYER& worn = *picks_[1];
    worn.club().bonus_offer_rounds = static_cast<int16_t>(worn.get_draft_negotiation_limit(club_->team_id) - 1);
    const auto low_patience = form_place(worn.id);
    EXPECT_NE(shown()->negotiation_text.find("The patience of the player is running very low"), std::string::npos);
    EXPECT_EQ(low_patience, plain);
    worn.club().bonus_offer_rounds = 0;
    worn.bonus_demand = 1;
    EXPECT_EQ(form_place(worn.id), plain);
}

// The list's columns are as wide as their texts: the longest signability, a status and the "Negotiate"
// button show whole beside the names.
TEST_F(DRAFT_NEGOTIATION_TEST, TheListShowsEveryTextWhole) {
    // A high-school pick this clever is the hardest to sign.
    PLAYER& hardest = *picks_[0];
    hardest.college = 0;
    hardest.personal_number_b = 1;
    hardest.personality_intelligence = 150;
    ASSERT_EQ(std::string(get_difficulty_string(hardest.get_signability(club_->team_id)).c_str()), "Extremely Hard");
    // A name as long as most.
    hardest.set_first_name("Jonathan");
    hardest.set_last_name("Richardson");
    DRAFT_NEGOTIATION_PAGE* page = open(0);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->list_grid, nullptr);
    int32_t checked = 0;
    for (const WM_GRID_ROW* row : page->list_grid->rows) {
        if (row->column_count != 8) continue;
        for (const WM_SCREEN_OBJECT* cell : row->cells) {
            if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell)) {
                const int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz,
                                                      label->font_y_sz, label->get_text());
                EXPECT_LE(needed, label->width) << "\"" << label->get_text() << "\" is cut";
                ++checked;
            } else if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell)) {
                EXPECT_LE(button->caption_width(), button->caption_room()) << "\"" << button->get_text() << "\" is cut";
                ++checked;
            }
        }
    }
    // The heading and the two picks' rows.
    EXPECT_EQ(checked, 3 * 8);
}

TEST_F(DRAFT_NEGOTIATION_TEST, TitleOnlyWithoutAdvancedSigningAndThePickText) {
    league_->advanced_draftee_signing = 0;
    DRAFT_NEGOTIATION_PAGE* page = open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->main_title, "Draft Pick Negotiation");
    EXPECT_EQ(page->panel_frame, nullptr);

    PLAYER& player = *picks_[0];
    struct CASE {
        uint8_t round;
        int16_t overall;
        uint8_t supplemental;
        const char* text;
    };
    for (const CASE c : {CASE{1, 5, 0, "1st Rd , 5th Overall"}, CASE{1, 35, 1, "1st Rd  (Suppl.), 35th Overall"},
                         CASE{3, 72, 0, "3rd Rd , 72nd Overall"}}) {
        player.draft_round = c.round;
        player.draft_overall_pick = c.overall;
        player.draft_supplemental = c.supplemental;
        EXPECT_EQ(draft_pick_text(player), c.text);
    }
}

TEST_F(DRAFT_NEGOTIATION_TEST, ABonusBeyondThirtyTwoBitsIsRefusedAndAnOfferOnThePageIsKept) {
    PLAYER& player = *picks_[1];
    player.personality_greed = 0;
    club_->finances.cash = 100000000;
    DRAFT_NEGOTIATION_PAGE* page = open(player.id);
    ASSERT_NE(page->offer_grid, nullptr);
    type_bonus("$3,000,000,000");
    click(*button(shown()->panel_frame, "Submit Offer"));
    EXPECT_EQ(newest_message(), "Please enter a bonus.");
    EXPECT_EQ(player.club().bonus_offers[0].offer_pending, 0);
    EXPECT_GE(player.club().bonus_offers[0].signing_bonus, 0);
    wm_close_all_dialogs();

    // A bonus typed on the page stays with the player when the page is left, and after save and load.
    open(player.id);
    type_bonus("750000");
    EXPECT_EQ(player.club().bonus_offers[0].signing_bonus, 750000);
    open(0);
    page = open(player.id);
    EXPECT_EQ(std::string(bonus_field(*page)->get_text()), database_->get_money_string(750000).c_str());
    const int32_t id = player.id;
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    EXPECT_EQ(database_->get_player(id)->club().bonus_offers[0].signing_bonus, 750000);
}

}  // namespace

namespace {

// The draft picks' signing period as the user meets it: the league menu offers the talks and the page lists the
// picks with the deadline's date while it runs; once the deadline has passed the menu no longer offers them and
// the page (reached from an older link) lists nobody, the picks having gone back to the draft (CTest label
// user-roads).
class UserRoadsDraftSigningPeriod : public DRAFT_NEGOTIATION_TEST {};

TEST_F(UserRoadsDraftSigningPeriod, TheTalksAreOfferedUntilTheDeadlineAndGoneAfterIt) {
    local_user().active_league_id = league_->league_id;
    const auto offered = [&] {
        const std::vector<std::string> items = league_menu_items();
        return std::find(items.begin(), items.end(), "Negotiate with Drafted Players") != items.end();
    };
    // A label or a hyper text of the page holds the text.
    const auto page_says = [&](const std::string& text) {
        bool found = false;
        std::vector<WM_SCREEN_OBJECT*> open;
        if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) open = area->get_children();
        while (!open.empty() && !found) {
            WM_SCREEN_OBJECT* object = open.back();
            open.pop_back();
            if (object == nullptr) continue;
            if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label != nullptr && label->get_text() != nullptr)
                found = std::string(label->get_text()).find(text) != std::string::npos;
            if (auto* hyper = dynamic_cast<HYPER_TEXT*>(object))
                found = found || hyper->get_text().find(text) != std::string::npos;
            for (WM_SCREEN_OBJECT* child : object->get_children()) open.push_back(child);
            if (auto* grid = dynamic_cast<WM_GRID*>(object))
                for (const WM_GRID_ROW* row : grid->rows)
                    for (WM_SCREEN_OBJECT* cell : row->cells) open.push_back(cell);
        }
        return found;
    };
    const std::string until = std::string("You have until ") + format_date_string(deadline_->start_date, 2).c_str();

    // Before the deadline and on its day the talks are open.
    for (int32_t days_on : {0, 30}) {
        SCOPED_TRACE(days_on);
        database_->world->current_date = deadline_->start_date;
        database_->world->current_date.subtract_days(30 - days_on);
        EXPECT_TRUE(offered());
        DRAFT_NEGOTIATION_PAGE* page = open(0);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->list_grid, nullptr);
        EXPECT_TRUE(page_says(until));
        // The rounds whose unsigned picks the signing deadline compensates.
        EXPECT_TRUE(page_says("a replacement pick if the player was drafted in the first five rounds."));
    }
    // The deadline has passed (its event is over, the next day has come, the picks it left unsigned are gone): no
    // item, and the page's list, under the deadline's date, holds nobody and offers no talks.
    deadline_->event_over = 1;
    database_->world->current_date = deadline_->start_date;
    database_->world->current_date.add_days(1);
    club_->clear_unsigned_draft_picks();
    EXPECT_FALSE(offered());
    DRAFT_NEGOTIATION_PAGE* page = open(picks_[0]->id);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->list_grid, nullptr);
    EXPECT_EQ(page->list_grid->get_row_count(), 3) << "title, text and headings";
    EXPECT_EQ(page->offer_grid, nullptr);
    EXPECT_TRUE(page_says(until));
    EXPECT_TRUE(page_says("Please select a player to negotiate with!"));
    // A year and more later the old deadline is not offered again.
    database_->world->current_date.add_days(500);
    EXPECT_FALSE(offered());
}

}  // namespace
