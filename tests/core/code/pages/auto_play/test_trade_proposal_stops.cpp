// The user's auto-play stop on trade proposals: a computer club's proposal to his club raises the notice that
// stops the simulation when his setting "When you receive a trade proposal" is on, and nothing when it is
// off, through the trade talks themselves and through an auto-play run of the simulation page (CTest label
// club); and the road of a day that brings two letters that stop the play: both boxes, one after the other,
// each opening the manager's mail on its letter (CTest label user-roads).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../../../support/farm_world.h"
#include "database/database.h"
#include "default_skin.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "framework/window_ui_services.h"
#include "harness.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_finder.h"
#include "model/contracts/trade_proposal_memory.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "news/letters.h"
#include "pages/manager/manager_news_page.h"
#include "pages/page_makers.h"
#include "pages/simulation/sim_page.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_state.h"

namespace {

constexpr const char* PROPOSAL_NOTICE = "You have received a trade proposal!";
constexpr int32_t MANAGER_NEWS_PAGE = 6;

farm_world::FARM_WORLD*& proposal_world() {
    static farm_world::FARM_WORLD* world = nullptr;
    return world;
}

class PROPOSAL_WORLD_ENVIRONMENT : public testing::Environment {
public:
    void TearDown() override {
        delete proposal_world();
        proposal_world() = nullptr;
    }
};
testing::Environment* const proposal_world_environment =
    testing::AddGlobalTestEnvironment(new PROPOSAL_WORLD_ENVIRONMENT);

class ClubTradeProposalStops : public testing::Test {
protected:
    // A small world of eight clubs, the user's among them, some days into its regular season; its clubs
    // trade as often as the world allows.
    static void SetUpTestSuite() {
        if (proposal_world() == nullptr) make_world();
    }
    // A world whose clubs find trades to propose to the user's within the rounds and the month asked.
    static constexpr uint32_t WORLD_SEED = 74;
    static void make_world(uint32_t seed = WORLD_SEED) {
        delete proposal_world();
        proposal_world() = nullptr;
        farm_world::FARM_SETTINGS settings;
        settings.name = "Proposals";
        settings.seed = seed;
        settings.teams = 8;
        settings.games = 40;
        settings.affiliate_levels.clear();
        settings.human_manager = true;
        proposal_world() = new farm_world::FARM_WORLD(settings);
        farm_world::FARM_WORLD& w = *proposal_world();
        if (!w.ready()) return;
        for (int32_t day = 0; day < 400 && w.top->league_state < 2; ++day) w.next_day();
        for (int32_t day = 0; day < 3; ++day) w.next_day();
        const std::filesystem::path folder = w.folder();
        test_support::lay_out_default_skin(folder / "custom", folder / "skin_cache");
    }

    void SetUp() override {
        ASSERT_NE(proposal_world(), nullptr);
        ASSERT_TRUE(proposal_world()->ready());
        ASSERT_NE(db().current_human_manager, nullptr);
        world().ai_trading_frequency = 2;
        league().rules_trading = 1;
        league().trading_deadline = 0;
        // The computer runs the club but for its trades, and only a proposal may stop the play.
        HUMAN_MANAGER& m = manager();
        for (int32_t area = 0; area < MANAGER_CONTROL_AREAS; ++area) m.control[area] = area == CONTROL_TRADES ? 0 : 1;
        m.exit_on_injury = m.exit_on_dtd_injury = m.exit_on_dl_eligible = m.exit_on_personal_message = 0;
        m.on_vacation = 0;
        while (is_notice_pending()) clear_pending_notice();
    }
    void TearDown() override {
        while (is_notice_pending()) clear_pending_notice();
    }

    static farm_world::FARM_WORLD& w() { return *proposal_world(); }
    static DATABASE& db() { return *proposal_world()->database; }
    static WORLD& world() { return proposal_world()->world(); }
    static LEAGUE& league() { return *proposal_world()->top; }
    static HUMAN_MANAGER& manager() { return *db().current_human_manager; }

    // The ids of the open proposals that computer clubs made to the user's club.
    static std::set<int32_t> proposals_to_user() {
        std::set<int32_t> ids;
        for (int32_t i = 0; i < db().trades.get_count(); ++i) {
            const TRADE* trade = db().get_trade(i + 1);
            if (trade != nullptr && trade->computer_made != 0 && trade->closed == 0 &&
                trade->team_ids[1] == manager().team_id)
                ids.insert(trade->trade_id);
        }
        return ids;
    }
    // The trade proposals in the user's inbox, and the date of the newest.
    static int32_t proposal_letters() {
        PTRARRAY inbox;
        db().list_manager_messages(0, inbox, false, 0);
        int32_t count = 0;
        for (int32_t i = 0; i < inbox.get_count(); ++i)
            if (is_proposal(*inbox.get_as<MAIL_MESSAGE>(i))) ++count;
        inbox.remove_all();
        return count;
    }
    static CALENDAR_DATE latest_proposal_letter_date() {
        PTRARRAY inbox;
        db().list_manager_messages(0, inbox, false, 0);
        CALENDAR_DATE latest;
        for (int32_t i = 0; i < inbox.get_count() && !latest.is_set(); ++i)
            if (is_proposal(*inbox.get_as<MAIL_MESSAGE>(i))) latest = inbox.get_as<MAIL_MESSAGE>(i)->date;
        inbox.remove_all();
        return latest;
    }
    static bool is_proposal(const MAIL_MESSAGE& message) {
        return message.action > 0 && std::string(message.subject.c_str()).rfind("Trade Proposal from ", 0) == 0;
    }
    // The letter in the user's inbox that offers the trade (null when none does).
    static MAIL_MESSAGE* letter_of(int32_t trade_id) {
        PTRARRAY inbox;
        db().list_manager_messages(0, inbox, false, 0);
        MAIL_MESSAGE* found = nullptr;
        for (int32_t i = 0; i < inbox.get_count() && found == nullptr; ++i) {
            auto* message = inbox.get_as<MAIL_MESSAGE>(i);
            if (message->action == trade_id) found = message;
        }
        inbox.remove_all();
        return found;
    }
};

// The league's trade talks, round after round, until a computer club proposes a trade to the user's club: the
// proposal's letter reaches his inbox, and the notice that stops the play is raised only as his setting asks.
TEST_F(ClubTradeProposalStops, TheTalksProposalStopsThePlayAsTheSettingAsks) {
    for (const uint8_t stop : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(stop != 0 ? "stop on proposals" : "no stop on proposals");
        // Each setting from the same day of a world made afresh, the proposals the user had long answered (a
        // proposal waiting for his answer keeps the others away). Whether its clubs find a trade for the
        // user's club is the world's chance: a world whose talks stall is followed by another.
        int32_t proposal = 0;
        for (const uint32_t seed : {WORLD_SEED, 79u, 72u, 81u}) {
            if (stop == 0 || seed != WORLD_SEED) {
                make_world(seed);
                ASSERT_NO_FATAL_FAILURE(SetUp());
            }
            manager().exit_on_trade_offer = stop;
            const std::set<int32_t> before = proposals_to_user();
            for (int32_t id : before) {
                TRADE* answered = db().get_trade(id);
                answered->closed = 1;
                answered->date.subtract_days(TRADE_OFFER_OPEN_DAYS + TRADE_PROPOSAL_WAIT_DAYS);
            }
            TRADE_FINDER finder;
            for (int32_t round = 0; round < 400 && proposal == 0; ++round) {
                ASSERT_TRUE(finder.prepare(league().league_id));
                finder.run_offer_steps();
                // The first new proposal is the one whose letter the notice opens (a step may make more).
                for (int32_t id : proposals_to_user())
                    if (proposal == 0 && before.count(id) == 0) proposal = id;
                // Another club's proposal may have been made by the same step; only the user's stops the play.
                if (proposal == 0 && is_notice_pending()) clear_pending_notice();
            }
            if (proposal != 0) break;
        }
        ASSERT_NE(proposal, 0) << "no computer club proposed a trade to the user's club";
        const MAIL_MESSAGE* letter = letter_of(proposal);
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(std::string(letter->subject.c_str()).rfind("Trade Proposal from ", 0), 0u) << letter->subject.c_str();
        EXPECT_EQ(is_notice_pending(), stop != 0);
        if (stop != 0) {
            EXPECT_EQ(pending_notice().text, PROPOSAL_NOTICE);
            EXPECT_EQ(pending_notice().page_id, MANAGER_NEWS_PAGE);
            EXPECT_EQ(pending_notice().subject, letter->id) << "the notice opens the letter";
        }
        while (is_notice_pending()) clear_pending_notice();
    }
    // The suites after this one play the world of the usual seed.
    make_world();
}

// The same world in the scripted window with the program's pages: an auto-play run of the simulation page,
// and the notice's box as the page the run returns to shows it.
class ClubAutoPlayProposalStops : public ClubTradeProposalStops {
protected:
    // Each run starts from the same day of a world made afresh: which days bring a proposal is the world's.
    static void SetUpTestSuite() {}
    void SetUp() override {
        make_world();
        ClubTradeProposalStops::SetUp();
        ASSERT_TRUE(harness.open_window(1024, 768));
        wm_system_build();
        wm_system().transition_time = 0;
        saved_animation = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        ASSERT_TRUE(skin_cache.name(std::filesystem::path(w().folder()) / "skin_cache"));
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        reset_globals();
        local_user().active_league_id = league().league_id;
        install_page_makers();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        // The program's own notices: their boxes show.
        before_ = &ui_services();
        install_ui_services(&window_ui_services());
        frame(2);
    }
    void TearDown() override {
        window_ui_services().post_attention_message(false, "", 0, 0);
        install_ui_services(before_);
        wm_close_all_dialogs();
        wm_system_destroy();
        wm_dialog_default_animation = saved_animation;
        skin_holder().skin->reset();
        reset_globals();
        ClubTradeProposalStops::TearDown();
    }
    static void reset_globals() {
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        page_history() = PAGE_HISTORY{};
        page_requests() = PAGE_REQUESTS{};
        input_state.last_key = -1;
    }
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            harness.pump();
            result = wm_run_frame();
            wm_apply_area_page(wm_system(), WM_AREA_MAIN);
        }
        return result;
    }
    static bool sim_page_shown() {
        return dynamic_cast<SIM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))) != nullptr;
    }
    // The text of the box on top, empty when no box shows.
    static std::string box_text() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }

    void run_month_of_auto_play(bool stop);

    test_support::PLATFORM_HARNESS harness;
    test_support::SKIN_CACHE_FOLDER skin_cache;
    WM_DIALOG_ANIMATION saved_animation;
    UI_SERVICES* before_ = nullptr;
};

// A month of auto-play started as the upper bar starts it: with the setting on, the run ends on the day a
// computer club's proposal reaches the user's club and the box says so; with it off, the run plays its month
// through the proposals.
void ClubAutoPlayProposalStops::run_month_of_auto_play(bool stop) {
    manager().exit_on_trade_offer = stop ? 1 : 0;
    const int32_t letters_before = proposal_letters();
    const CALENDAR_DATE started = world().current_date;
    enable_menu_strip_buttons(upper_area_page, false);
    enable_info_bar_buttons(lower_area_page, false);
    ASSERT_TRUE(open_sim_page(AUTO_PLAY_MONTH, 0));
    frame(2);
    ASSERT_TRUE(sim_page_shown());
    for (int32_t step = 0; step < 20000 && sim_page_shown(); ++step) frame();
    ASSERT_FALSE(sim_page_shown()) << "the run did not end";
    frame(3);
    const int32_t arrived = proposal_letters() - letters_before;
    ASSERT_GT(arrived, 0) << "no proposal reached the user's club during the run";
    const bool told = box_text() == PROPOSAL_NOTICE;
    if (stop) {
        EXPECT_TRUE(told) << "the box on top says \"" << box_text() << "\"";
        EXPECT_TRUE(latest_proposal_letter_date().is_same_day(world().current_date))
            << "the run went on after the day of the proposal";
    } else {
        EXPECT_FALSE(told);
        EXPECT_NE(world().current_date.month, started.month) << "the run ended before its month was played";
    }
    wm_close_all_dialogs();
    frame(3);
    while (is_notice_pending()) clear_pending_notice();
}

TEST_F(ClubAutoPlayProposalStops, ARunEndsOnTheDayOfAProposalWhenTheSettingAsks) { run_month_of_auto_play(true); }

TEST_F(ClubAutoPlayProposalStops, ARunPlaysItsMonthThroughTheProposalsWhenTheSettingIsOff) {
    run_month_of_auto_play(false);
}

// A day of an auto-play run on which two of the user's draft picks answer his bonus offers, one refusing and
// one signing, as the club's negotiations send the letters: the run ends that day, and the page it returns to
// shows both notices, one after the other, each opening his mail on its own letter.
class UserRoadsStopsOfADay : public ClubAutoPlayProposalStops {
protected:
    void SetUp() override {
        ClubAutoPlayProposalStops::SetUp();
        // A manager who runs his club and stops on his mail; the other stops of his options are off, so that
        // the day's boxes are the letters'.
        HUMAN_MANAGER& m = manager();
        for (uint8_t& area : m.control) area = 0;
        m.exit_on_personal_message = 1;
        m.exit_on_trade_offer = m.exit_on_injury = m.exit_on_dtd_injury = m.exit_on_dl_eligible = 0;
    }
    static class MANAGER_NEWS_PAGE* news_page_shown() {
        return dynamic_cast<class MANAGER_NEWS_PAGE*>(
            static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
};

TEST_F(UserRoadsStopsOfADay, TwoLettersOfOneDayAreBothShownInTurnEachOpeningItsLetter) {
    TEAM& club = *db().get_team(manager().team_id);
    std::vector<PLAYER*> picks;
    for (int32_t i = 0; i < db().active_players.get_count() && picks.size() < 2; ++i) {
        auto* player = db().active_players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id == club.team_id) picks.push_back(player);
    }
    ASSERT_EQ(picks.size(), 2u);
    const CALENDAR_DATE started = world().current_date;
    enable_menu_strip_buttons(upper_area_page, false);
    enable_info_bar_buttons(lower_area_page, false);
    ASSERT_TRUE(open_sim_page(AUTO_PLAY_MONTH, 0));
    frame(2);
    ASSERT_TRUE(sim_page_shown());
    // Into the run's first days, then the day's letters.
    for (int32_t step = 0; step < 20000 && sim_page_shown() && world().current_date.is_same_day(started);
         ++step)
        frame();
    ASSERT_TRUE(sim_page_shown()) << "the run ended before the letters came";
    const int32_t first_letter = db().messages.get_count() + 1;
    send_bonus_answer_letter(club, *picks[0], 2);
    send_bonus_answer_letter(club, *picks[1], 1);
    const MAIL_MESSAGE* refusal = db().get_message(first_letter);
    const MAIL_MESSAGE* signing = db().get_message(first_letter + 1);
    ASSERT_NE(refusal, nullptr);
    ASSERT_NE(signing, nullptr);
    const CALENDAR_DATE day_of_letters = world().current_date;
    for (int32_t step = 0; step < 20000 && sim_page_shown(); ++step) frame();
    ASSERT_FALSE(sim_page_shown()) << "the run did not end";
    EXPECT_TRUE(world().current_date.is_same_day(day_of_letters))
        << "the run went on past the day of the letters";

    // Each box as the user meets it: its text, then the mail it opened, and his click on its button.
    std::vector<int32_t> opened;
    for (int32_t box = 0; box < 10; ++box) {
        for (int32_t i = 0; i < 20 && box_text().empty(); ++i) frame();
        if (box_text().empty()) break;
        EXPECT_EQ(box_text(), "You have received a personal message!");
        frame(3);
        const class MANAGER_NEWS_PAGE* news = news_page_shown();
        ASSERT_NE(news, nullptr) << "the box opened no mail";
        opened.push_back(news->selected_message);
        auto* shown = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(shown, nullptr);
        WM_BUTTON* ok = shown->button_of_kind(BUTTON_ACKNOWLEDGE);
        ASSERT_NE(ok, nullptr);
        harness.window().move(ok->x + ok->width / 2, ok->y + ok->height / 2);
        frame();
        harness.window().click(ok->x + ok->width / 2, ok->y + ok->height / 2);
        for (int32_t i = 0; i < 100 && wm_newest_visible_top_level() == shown; ++i) frame();
    }
    // Both letters, in the order they came (any other letter of the day in its own turn).
    std::vector<int32_t> letters;
    for (int32_t id : opened)
        if (id == refusal->id || id == signing->id) letters.push_back(id);
    EXPECT_EQ(letters, (std::vector<int32_t>{refusal->id, signing->id}));
    EXPECT_FALSE(is_notice_pending());
}

}  // namespace
