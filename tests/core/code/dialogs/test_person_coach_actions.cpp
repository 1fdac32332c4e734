// The coach action menu and the coach contract dialog on the team page's small world: the items offered in
// each situation, firing with its question and the minor league refusal, the appointments within the
// organisation, and the dialog's demand, offers and signing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../pages/team/team_page_fixture.h"
#include "dialogs/coach_action_menu.h"
#include "dialogs/coach_contract_dialog.h"
#include "dialogs/player_actions.h"
#include "framework/app_framework.h"
#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/person_action_openers.h"
#include "model/person/face_parameters.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/staff/coach_job_market.h"
#include "model/staff/coach_services.h"
#include "mytools/enum_codes.h"

namespace {

using team_page_test::TEAM_PAGE_TEST;

// Fixture for the coach tests. It re-exports protected members of the base as public, because the
// lambdas in the case table are not members and reach the world through a reference to the
// fixture. A test usually adds coaches, opens a team page, runs a menu code through act(), and
// then reads the team's staff array, the newest message or the dialog on top.
class COACH_ACTIONS_TEST : public TEAM_PAGE_TEST {
public:
    using TEAM_PAGE_TEST::head;
    using TEAM_PAGE_TEST::high;
    using TEAM_PAGE_TEST::low;
    using TEAM_PAGE_TEST::manager;
    using TEAM_PAGE_TEST::rival;
    using TEAM_PAGE_TEST::db;

protected:
    // The base builds the world first, since the lines after it write into the major league. The
    // request record is shared by all pages, so it starts empty and a question left by an earlier
    // test cannot be taken for one of this test.
    void SetUp() override {
        TEAM_PAGE_TEST::SetUp();
        install_player_actions();
        // Gives salary demands a base to work from. Together with the step of 1000 below, it makes
        // the asked figures predictable, whole thousands.
        major->rules_average_coach_salary = 400000;
        major->money_round_step = 1000;
        page_requests() = PAGE_REQUESTS{};
    }
    // Takes down the openers, the answer handler and the requests before the base tears down the
    // world, so nothing installed for this test outlives the objects it works on.
    void TearDown() override {
        set_player_action_menu_opener(nullptr);
        set_coach_action_menu_opener(nullptr);
        set_coach_contract_question_opener(nullptr);
        set_pending_answer_handler(nullptr);
        page_requests() = PAGE_REQUESTS{};
        TEAM_PAGE_TEST::TearDown();
    }

public:
    // A coach of the profession; with a team and job he holds that job there, else he is a free agent.
    COACH& add_coach(const char* first, uint8_t profession, TEAM* team = nullptr, int32_t job = 0) {
        // The names and ratings are filled in before the coach goes into the database, and his id
        // is read only after that. The reference returned stays usable for the whole test, as the
        // coach lives on the heap and no test deletes him.
        auto* coach = new COACH;
        coach->first_name = db.add_first_name(first);
        coach->first_name_id = coach->first_name->id;
        coach->last_name = db.add_last_name("Coach");
        coach->last_name_id = coach->last_name->id;
        // The profession is stored apart from the job: a coach can hold a staff slot that differs
        // from his profession, as the appointment test shows.
        coach->position = profession;
        coach->age = 50;
        coach->pitching_coach_value = 150;
        coach->hitting_coach_value = 150;
        coach->manager_value = 150;
        db.add_coach(coach);
        if (team != nullptr) {
            // Takes a STAFF_SLOT_ number. Tests read the result through staff[TEAM_STAFF_...], a
            // separate set of constants, so the two must not be swapped.
            team->set_staff_slot(coach->id, job);
        } else {
            // Set only on a coach without a team. The signing item 204 and the test of hiring rest
            // on this flag.
            coach->free_agent = 1;
        }
        return *coach;
    }
    // Asks the availability rule about each code in the menu's range and builds no menu, so the
    // result is in ascending order without duplicates. It reflects the world at the moment of the
    // call; call it again after a change.
    static std::vector<int32_t> offered(const COACH& coach) {
        const COACH_ACTION_CONTEXT base = coach_action_context(coach.id, 0, TEAM_PAGE_ID);
        std::vector<int32_t> codes;
        for (int32_t code = COACH_ACTION_FIRST_CODE; code <= COACH_ACTION_LAST_CODE; ++code)
            if (coach_action_is_available(code, base)) codes.push_back(code);
        return codes;
    }
    static bool has(const std::vector<int32_t>& codes, int32_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }

protected:
    // Runs a code as a click on the item would, without asking first whether the item is offered.
    // The three frames give the page time to turn a pending request into a visible question.
    void act(const COACH& coach, int32_t code) {
        wm_system().set_current_area(WM_AREA_MAIN);
        handle_coach_action(coach_action_context(coach.id, 0, TEAM_PAGE_ID), code);
        frame(3);
    }
    // Returns null as soon as something other than the contract dialog is on top, such as a
    // message box. Tests that provoke a message therefore keep their earlier pointer or close
    // everything and open the dialog anew.
    static COACH_CONTRACT_DIALOG* dialog() { return dynamic_cast<COACH_CONTRACT_DIALOG*>(wm_newest_visible_top_level()); }
    // Gives null when no contract dialog is on top or the cell holds something other than a list
    // box. Row 1 has the list of jobs in column 1.
    WM_LIST_BOX* dialog_list(int32_t row, int32_t column) {
        return dialog() != nullptr ? dynamic_cast<WM_LIST_BOX*>(dialog()->grid->get_cell(row, column)) : nullptr;
    }
    // Opens the dialog as the menu's item does, and chooses the job.
    COACH_CONTRACT_DIALOG* offer_dialog(const COACH& coach, int32_t code, int32_t job) {
        act(coach, code);
        if (dialog() == nullptr) return nullptr;
        // A job of 0 leaves the dialog's own choice untouched.
        if (job != 0) {
            WM_LIST_BOX* jobs = dialog_list(1, 1);
            if (jobs == nullptr) return nullptr;
            choose(*jobs, job);
        }
        // Looked up again after the choice, so the caller gets null if choosing a job has put
        // another window on top.
        return dialog();
    }
};

// --- The items offered ------------------------------------------------------------------------------

struct COACH_MENU_CASE {
    // Shown by SCOPED_TRACE, so a failing code can be traced to its situation.
    const char* name;
    // A factory, not a finished coach: it runs only when its case is reached, after the loop has
    // reset the switches, and may change the manager or the world as well.
    std::function<COACH&(COACH_ACTIONS_TEST&)> person;
    // Codes that must be present. Others may be offered too without failing the case, unless this
    // list is empty, which demands that nothing at all is offered.
    std::vector<int32_t> offered;
    std::vector<int32_t> missing;
};

// The cases share one world and their coaches pile up in it, so a later case can put its coach
// into the slot an earlier one filled. Each case looks only at the coach it has just made.
TEST_F(COACH_ACTIONS_TEST, TheMenuOffersWhatTheManagerMayDoWithThePerson) {
    open(head, TEAM_TAB_ROSTER);
    const COACH_MENU_CASE cases[] = {
        {"a free agent",
         [](COACH_ACTIONS_TEST& f) -> COACH& { return f.add_coach("Free", COACH_OCCUPATION_MANAGER); },
         {201, 202, 204},
         {203, 205, 207, 210, 221, 301}},
        {"the own pitching coach",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             return f.add_coach("Own", COACH_OCCUPATION_PITCHING_COACH, f.head, STAFF_SLOT_PITCHING_COACH);
         },
         {201, 205, 207, 210, 211, 212, 213, 214, 220, 221, 222, 241, 242, 261, 262},
         {204, 223, 243, 301}},
        {"a pitching coach of the own affiliate",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             // For a coach on an affiliate the extension, firing and appointment items remain,
             // because the team belongs to the manager's organisation; the offer to a free agent,
             // 204, does not appear.
             return f.add_coach("Farm", COACH_OCCUPATION_PITCHING_COACH, f.low, STAFF_SLOT_PITCHING_COACH);
         },
         {205, 207, 212, 241, 242},
         {204}},
        {"another club's coach",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             return f.add_coach("Rival", COACH_OCCUPATION_HITTING_COACH, f.rival, STAFF_SLOT_HITTING_COACH);
         },
         {201, 202},
         {204, 205, 207, 210, 221}},
        {"a shortlisted free agent before the commissioner",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             COACH& c = f.add_coach("Listed", COACH_OCCUPATION_MANAGER);
             // On the shortlist 203 takes the place of 202, and the commissioner's rights add the
             // deletion item 301. The two changes are independent of each other.
             f.manager.add_coach_to_shortlist(c.id);
             f.manager.set_commissioner_rights(true);
             return c;
         },
         {203, 204, 301},
         {202}},
        {"a deleted free agent",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             COACH& c = f.add_coach("Gone", COACH_OCCUPATION_MANAGER);
             // He still counts as a free agent, so it is the deleted flag alone that takes away
             // 204. His profile item stays.
             c.deleted = 1;
             return c;
         },
         {201},
         {204}},
        {"a free agent who has an unanswered offer of the team",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             COACH& c = f.add_coach("Waiting", COACH_OCCUPATION_MANAGER);
             // Only the organisation is filled in, as the case needs no more than an offer of this
             // club that waits for an answer. The dialog test shows the counterpart: once
             // answered, an offer no longer blocks a new one.
             auto* offer = new COACH_CONTRACT;
             offer->organization_id = f.head->team_id;
             c.contract_offers.add(offer);
             return c;
         },
         {201},
         {204}},
        {"the own coach without the complete coaching system",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             // Turns the setting off for the whole world; the loop turns it on again before the
             // next case. The appointments go, while extension, firing and 214 remain.
             f.db.world->coaching_system_enabled = 0;
             return f.add_coach("Plain", COACH_OCCUPATION_PITCHING_COACH, f.head, STAFF_SLOT_PITCHING_COACH);
         },
         {205, 207, 214},
         {210, 212, 221, 241, 261}},
        {"the own coach without the complete scouting system",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             // The mirror of the case before: 214 depends on the scouting setting, and the other
             // appointments do not.
             f.db.world->scouting_system_enabled = 0;
             return f.add_coach("Blind", COACH_OCCUPATION_PITCHING_COACH, f.head, STAFF_SLOT_PITCHING_COACH);
         },
         {210, 212, 221},
         {214}},
        {"a team owner",
         [](COACH_ACTIONS_TEST& f) -> COACH& {
             // The rights are granted on purpose: even a commissioner gets no item for an owner,
             // so the offered list is empty and the result must be empty too.
             COACH& c = f.add_coach("Owner", COACH_OCCUPATION_OWNER, f.head, STAFF_SLOT_OWNER);
             f.manager.set_commissioner_rights(true);
             return c;
         },
         {},
         {201, 202, 207, 301}},
    };
    for (const COACH_MENU_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // These three switches are the ones the cases change. Resetting them on each pass keeps
        // the order of the table from mattering; a case that changes some other setting needs its
        // reset here.
        manager.set_commissioner_rights(false);
        db.world->coaching_system_enabled = 1;
        db.world->scouting_system_enabled = 1;
        COACH& person = c.person(*this);
        const std::vector<int32_t> codes = offered(person);
        for (int32_t code : c.offered) EXPECT_TRUE(has(codes, code)) << "code " << code;
        for (int32_t code : c.missing) EXPECT_FALSE(has(codes, code)) << "code " << code;
        // The loop over an empty list checks nothing, so the promise that no item is offered needs
        // its own test.
        if (c.offered.empty()) {
            EXPECT_TRUE(codes.empty());
        }
    }
}

TEST_F(COACH_ACTIONS_TEST, TheMenuShowsItsItemsAndTheAppointmentsInTheirSubMenu) {
    COACH& owner = add_coach("Owen", COACH_OCCUPATION_OWNER, head, STAFF_SLOT_OWNER);
    COACH& own = add_coach("Pete", COACH_OCCUPATION_PITCHING_COACH, head, STAFF_SLOT_PITCHING_COACH);
    open(head, TEAM_TAB_ROSTER);
    wm_system().set_current_area(WM_AREA_MAIN);
    // Goes the way of a click on a person's name, by the global callback with his id. For an owner
    // a menu still opens with his name as title, but without items.
    global_handle_callback(nullptr, GLOBAL_COACH_ACTIONS, owner.id);
    auto* menu = dynamic_cast<COACH_ACTION_MENU*>(wm_newest_visible_top_level());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_title()), "Owen Coach");
    EXPECT_TRUE(menu->offered.empty());
    wm_close_all_dialogs();

    // Built directly, not through the callback, so its rows can be read without depending on which
    // window is on top.
    COACH_ACTION_MENU full(10, 10, own.id, TEAM_PAGE_ID);
    std::vector<std::string> top;
    for (int32_t row = 0; row < full.get_row_count(); ++row)
        if (auto* entry = dynamic_cast<WM_BUTTON*>(full.get_grid()->get_cell(row, 0))) top.emplace_back(entry->get_text());
    for (const char* entry : {"Open Person Profile", "Offer Extension", "Fire Person", "Appoint as..."})
        EXPECT_NE(std::find(top.begin(), top.end(), entry), top.end()) << entry;
    EXPECT_EQ(std::find(top.begin(), top.end(), "... Manager in Avon"), top.end());  // inside "Appoint as..."
    // The text is made from the menu's context and the code: the teams' names come from the
    // coach's organisation. A code without an item, such as 225, gives "-", and sub-menu headings
    // follow the same rule, as 207 shows below.
    EXPECT_EQ(coach_action_item_text(full.base, 210), "... Manager in Avon");
    EXPECT_EQ(coach_action_item_text(full.base, 220), "... Team Trainer in Avon");
    EXPECT_EQ(coach_action_item_text(full.base, 241), "... Pitching Coach for  Double A Dunmore");
    EXPECT_EQ(coach_action_item_text(full.base, 262), "... Hitting Coach for  Triple A Brill");
    EXPECT_EQ(coach_action_item_text(full.base, 225), "-");
    EXPECT_EQ(std::string(coach_action_submenu_text(230)), "Appoint as...");
    EXPECT_EQ(std::string(coach_action_submenu_text(207)), "-");
}

// --- The actions ------------------------------------------------------------------------------------

TEST_F(COACH_ACTIONS_TEST, FiringAsksFirstAndAMinorLeagueManagerIsRefused) {
    COACH& coach = add_coach("Fired", COACH_OCCUPATION_HITTING_COACH, head, STAFF_SLOT_HITTING_COACH);
    open(head, TEAM_TAB_ROSTER);
    // The first step only asks. The staff array must still hold him until the answer arrives.
    act(coach, 207);
    EXPECT_EQ(newest_message(), "Do you really want to fire Fired Coach?");
    EXPECT_EQ(head->staff[TEAM_STAFF_HITTING_COACH], coach.id);
    // Stands for the OK button of the question: the page receives the event, and only then is the
    // coach dismissed, leaving 0 in the staff slot and in his team_id.
    page()->handle(nullptr, PAGE_EVENT_ACTION_OK, 0);
    frame(2);
    EXPECT_EQ(head->staff[TEAM_STAFF_HITTING_COACH], 0);
    EXPECT_EQ(coach.team_id, 0);
    // Clears the message and the request of the first half, or the checks below could read those
    // in place of the refusal.
    wm_close_all_dialogs();
    page_requests() = PAGE_REQUESTS{};

    COACH& farm = add_coach("Farm", COACH_OCCUPATION_HITTING_COACH, high, STAFF_SLOT_HITTING_COACH);
    // The refusal depends on the club the manager himself runs, not on the coach's: he now manages
    // the affiliate. No request may be left pending, since there is nothing to confirm.
    manager.team_id = high->team_id;
    open(high, TEAM_TAB_ROSTER);
    act(farm, 207);
    EXPECT_EQ(newest_message(), "You cannot fire coaches as a minor league GM!");
    EXPECT_EQ(page_requests().action_kind, 0);
    EXPECT_EQ(high->staff[TEAM_STAFF_HITTING_COACH], farm.id);
}

TEST_F(COACH_ACTIONS_TEST, DeletingAFreeAgentMarksHimDeletedAndFreesHisFace) {
    COACH& coach = add_coach("Erased", COACH_OCCUPATION_MANAGER);
    // Gives the coach something to lose: without a face the check for null afterwards would pass
    // even if deletion ignored it.
    coach.face = new PERSON_FACE(coach.id, coach.person_type);
    manager.set_commissioner_rights(true);
    open(head, TEAM_TAB_ROSTER);
    // Compared as a difference, because the counter may already have moved before this test.
    const uint64_t deletions = person_deletions();
    act(coach, 301);
    EXPECT_EQ(coach.deleted, 1);
    EXPECT_EQ(coach.face, nullptr);
    EXPECT_EQ(person_deletions(), deletions + 1);  // what was read of the deleted flags is read again
    // The flag acts on the menu at once: a deleted coach can no longer be offered a contract.
    EXPECT_FALSE(has(offered(coach), 204));
    manager.set_commissioner_rights(false);
}

// Three appointments in a row, each starting from the state the last one left: a swap with a
// holder, a move into an empty job, and a move of the displaced coach.
TEST_F(COACH_ACTIONS_TEST, AnAppointmentSwapsTheJobWithItsHolder) {
    COACH& up = add_coach("Up", COACH_OCCUPATION_PITCHING_COACH, low, STAFF_SLOT_PITCHING_COACH);
    COACH& big = add_coach("Big", COACH_OCCUPATION_PITCHING_COACH, head, STAFF_SLOT_PITCHING_COACH);
    open(head, TEAM_TAB_ROSTER);
    // The job is held, so the two trade places: the affiliate's coach comes up, and the one he
    // displaces takes over the job he left rather than becoming a free agent.
    act(up, 212);  // "... Pitching Coach in Avon"
    EXPECT_EQ(head->staff[TEAM_STAFF_PITCHING_COACH], up.id);
    EXPECT_EQ(low->staff[TEAM_STAFF_PITCHING_COACH], big.id);
    EXPECT_EQ(up.team_id, head->team_id);
    EXPECT_EQ(big.team_id, low->team_id);

    // This job is empty, so nobody comes back in exchange and the pitching job he leaves in the
    // top club stays at 0.
    act(up, 262);  // "... Hitting Coach for Triple A Brill"
    EXPECT_EQ(high->staff[TEAM_STAFF_HITTING_COACH], up.id);
    EXPECT_EQ(head->staff[TEAM_STAFF_PITCHING_COACH], 0);
    EXPECT_EQ(up.team_id, high->team_id);
    // The occupation follows the new job and uses the slot numbering, although he was created as a
    // pitching coach.
    EXPECT_EQ(up.occupation, STAFF_SLOT_HITTING_COACH);

    act(big, 211);  // "... Bench Coach in Avon": the affiliate's coach into an empty job of the organisation
    EXPECT_EQ(head->staff[TEAM_STAFF_BENCH_COACH], big.id);
}

// --- The coach contract dialog ------------------------------------------------------------------------

TEST(COACH_CONTRACT_DEMAND_FIGURES, GreedRaisesTheDemandWhichTheSalaryStepRoundsDown) {
    // The table fits demand * (400 + greed) / 400, cut to a whole number: 333333 with greed 100
    // gives 416666. The step then rounds down, 400500 to 400000 for 1000, and a step of 0 leaves
    // the figure alone. 2000000000 with greed 200 would be 3000000000 and stops at the largest
    // 32-bit value.
    struct CASE {
        int32_t demand, greed, step, asked;
    };
    const CASE cases[] = {
        {400000, 0, 1000, 400000}, {400000, 200, 1000, 600000}, {400500, 0, 1000, 400000},
        {333333, 100, 0, 416666},  {0, 200, 1000, 0},           {2000000000, 200, 0, 2147483647},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.demand) + " greed " + std::to_string(c.greed));
        EXPECT_EQ(coach_asking_salary(c.demand, c.greed, c.step), c.asked);
    }
}

TEST_F(COACH_ACTIONS_TEST, TheDialogAsksTheDemandAndTwoSubmitsLeaveOneOffer) {
    // With financial rules a submit leaves an offer for the coach to answer; without them he is
    // signed on the spot, as the next test shows.
    major->rules_financials = 1;
    COACH& coach = add_coach("Greedy", COACH_OCCUPATION_PITCHING_COACH);
    coach.personality_greed = 200;
    open(head, TEAM_TAB_ROSTER);
    // Opened without a job, the dialog has nothing to ask a salary for, so its submit button stays
    // disabled.
    act(coach, 204);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->comment, "You have not offered a job yet.");
    EXPECT_FALSE(dialog()->is_positive_enabled());
    // Code 0 is not an item this test uses; the dialog opened above is still on top, and the call
    // serves to choose the job in it.
    COACH_CONTRACT_DIALOG* shown = offer_dialog(coach, 0, STAFF_SLOT_PITCHING_COACH);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->job, STAFF_SLOT_PITCHING_COACH);
    COACH_SERVICES services(db);
    // Starts the pass before the demand is computed, so that the figure can be worked out here
    // independently of the dialog.
    services.begin_pass();
    const COACH_CONTRACT_DEMAND demand = coach.compute_contract_demand(head->team_id, false, services);
    ASSERT_GT(demand.salary, 0);
    // Greed 200 adds half, then the step of 1000 rounds down. The order matters: a demand of
    // 333333 becomes 499999 and then 499000, while rounding first would give 499500.
    EXPECT_EQ(shown->offer.salary, demand.salary * 3 / 2 / 1000 * 1000);
    EXPECT_TRUE(shown->is_positive_enabled());
    // rfind with position 0 is a test for the beginning of the text, so the salary that follows is
    // left open.
    EXPECT_EQ(shown->comment.rfind("I would sign a " + std::to_string(demand.years) + "-year contract, for ", 0), 0u)
        << shown->comment;

    // A refused salary text changes nothing; a good one is offered.
    const int32_t asked = shown->offer.salary;
    shown->salary_field->set_text("12abc");
    // The code of the salary field makes the dialog read the text; setting the text alone does not
    // change the offer.
    shown->handle_code(COACH_CONTRACT_DIALOG::ID_SALARY, shown->salary_field);
    EXPECT_EQ(shown->offer.salary, asked);
    EXPECT_NE(newest_message().find("annual salary"), std::string::npos);
    wm_close_all_dialogs();
    // The dialog is opened afresh because the refusal's message box was on top, and the salary
    // starts from the demand again.
    shown = offer_dialog(coach, 204, STAFF_SLOT_PITCHING_COACH);
    ASSERT_NE(shown, nullptr);
    // The dollar sign and the thousands separator are accepted and read as 700000.
    shown->salary_field->set_text("$700,000");
    shown->handle_code(COACH_CONTRACT_DIALOG::ID_SALARY, shown->salary_field);
    EXPECT_EQ(shown->press_button(BUTTON_POSITIVE), 4);
    ASSERT_EQ(coach.contract_offers.get_count(), 1);
    const auto* offer = coach.contract_offers.get_as<COACH_CONTRACT>(0);
    EXPECT_EQ(offer->salary, 700000);
    EXPECT_EQ(offer->job, STAFF_SLOT_PITCHING_COACH);
    EXPECT_EQ(offer->organization_id, head->team_id);
    EXPECT_EQ(offer->answered, 0);
    wm_close_all_dialogs();

    // An answered offer makes room for a second, which overwrites it.
    coach.contract_offers.get_as<COACH_CONTRACT>(0)->answered = 1;
    shown = offer_dialog(coach, 204, STAFF_SLOT_PITCHING_COACH);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->press_button(BUTTON_POSITIVE), 4);
    ASSERT_EQ(coach.contract_offers.get_count(), 1);
    EXPECT_EQ(coach.contract_offers.get_as<COACH_CONTRACT>(0)->answered, 0);
    // The second offer carries the demand, not 700000: the reopened dialog does not take over the
    // salary of the earlier offer.
    EXPECT_EQ(coach.contract_offers.get_as<COACH_CONTRACT>(0)->salary, asked);
}

TEST_F(COACH_ACTIONS_TEST, WithoutFinancialRulesSignContractHiresAtTheDemand) {
    major->rules_financials = 0;
    COACH& coach = add_coach("Hired", COACH_OCCUPATION_HITTING_COACH);
    open(head, TEAM_TAB_ROSTER);
    COACH_CONTRACT_DIALOG* shown = offer_dialog(coach, 204, STAFF_SLOT_HITTING_COACH);
    ASSERT_NE(shown, nullptr);
    // No figure is named, as there is no salary to negotiate without financial rules.
    EXPECT_EQ(shown->comment, "I would like to work for the team!");
    EXPECT_EQ(std::string(shown->button_of_kind(BUTTON_POSITIVE)->get_text()), "Sign Contract");
    EXPECT_EQ(shown->press_button(BUTTON_POSITIVE), 4);
    EXPECT_EQ(head->staff[TEAM_STAFF_HITTING_COACH], coach.id);
    EXPECT_EQ(coach.team_id, head->team_id);
    EXPECT_EQ(coach.free_agent, 0);
    // The signing must not leave an offer behind, since the coach is hired at once and has nothing
    // to answer.
    EXPECT_EQ(coach.contract_offers.get_count(), 0);
}

TEST_F(COACH_ACTIONS_TEST, AnExtensionKeepsTeamAndJobAndTheCoachWhoLostInterestSaysSo) {
    major->rules_financials = 1;
    COACH& coach = add_coach("Kept", COACH_OCCUPATION_PITCHING_COACH, head, STAFF_SLOT_PITCHING_COACH);
    open(head, TEAM_TAB_ROSTER);
    // Item 205 opens the same dialog as 204, but with team and job already taken from the coach's
    // present post.
    act(coach, 205);
    COACH_CONTRACT_DIALOG* shown = dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->extension);
    EXPECT_EQ(shown->team_id, head->team_id);
    EXPECT_EQ(shown->job, STAFF_SLOT_PITCHING_COACH);
    // The list beside the jobs is locked, so an extension cannot be turned into a contract with
    // another team.
    EXPECT_FALSE(dialog_list(1, 0)->enabled != 0);
    EXPECT_EQ(shown->comment.find("-year extension, for ") != std::string::npos, true) << shown->comment;
    wm_close_all_dialogs();

    // The pointer is kept because the test changes this very offer again further down. It is
    // marked as answered with a count of 50, enough for the coach to have lost his interest.
    auto* offer = new COACH_CONTRACT;
    offer->organization_id = head->team_id;
    offer->answered = 1;
    offer->answers = 50;
    coach.contract_offers.add(offer);
    act(coach, 205);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->comment, "You had your chance. I lost my interest in working for Avon.");
    EXPECT_FALSE(dialog()->is_positive_enabled());
    wm_close_all_dialogs();

    // A renewed offer that waits for his answer still counts the times he answered.
    offer->answered = 0;
    act(coach, 205);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->comment, "You had your chance. I lost my interest in working for Avon.");
}

// Without financial rules an extension is signed at once and logged under the job he holds (the staff place,
// whose numbers are not those of the occupations).
TEST_F(COACH_ACTIONS_TEST, WithoutFinancialRulesAnExtensionIsLoggedUnderHisJob) {
    major->rules_financials = 0;
    open(head, TEAM_TAB_ROSTER);
    const struct {
        uint8_t occupation;
        // The slot the coach holds, kept beside the occupation because the logged job name must
        // come from this number and not from the other.
        int32_t slot;
        const char* job;
    } cases[] = {{COACH_OCCUPATION_MANAGER, STAFF_SLOT_MANAGER, "Manager"},
                 {COACH_OCCUPATION_BENCH_COACH, STAFF_SLOT_BENCH_COACH, "Bench Coach"},
                 {COACH_OCCUPATION_GENERAL_MANAGER, STAFF_SLOT_GENERAL_MANAGER, "General Manager"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        COACH& coach = add_coach("Extended", c.occupation, head, c.slot);
        // Emptied for each case, so a line left by the case before cannot satisfy the checks.
        head->transaction_texts[0].assign("");
        act(coach, 205);
        COACH_CONTRACT_DIALOG* shown = dialog();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(std::string(shown->button_of_kind(BUTTON_POSITIVE)->get_text()), "Sign Extension");
        EXPECT_EQ(shown->press_button(BUTTON_POSITIVE), 4);
        const std::string logged = head->transaction_texts[0].c_str();
        // Tests the beginning of the line, so a wrong job name fails even if the right one appears
        // later. The number of years is left open.
        EXPECT_EQ(logged.rfind(std::string("Signed ") + c.job + " ", 0), 0u) << logged;
        EXPECT_NE(logged.find("-year contract extension."), std::string::npos) << logged;
        wm_close_all_dialogs();
    }
}

// The salary typed into the field is the one offered, whether the offer is sent by its button or by Return
// while the field holds the caret; a text that is no amount is refused either way and sends nothing (CTest
// label user-roads).
using UserRoadsCoachOffer = COACH_ACTIONS_TEST;

// Drives the dialog by mouse and keyboard through the window and never calls handle_code itself,
// so focus, key handling and the reading of the text are all part of what is tested.
TEST_F(UserRoadsCoachOffer, ReturnInTheSalaryFieldOffersTheTypedAmount) {
    major->rules_financials = 1;
    COACH& coach = add_coach("Typed", COACH_OCCUPATION_PITCHING_COACH);
    open(head, TEAM_TAB_ROSTER);
    struct CASE {
        const char* typed;
        bool by_return;
        int32_t offered;  // 0: nothing sent
    };
    for (const CASE& c : {CASE{"140000", true, 140000}, CASE{"150000", false, 150000}, CASE{"14x", true, 0}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.by_return ? " and Return" : " and the button"));
        // Starts each case without offers, so the count shows what this case alone has sent.
        coach.contract_offers.remove_all();
        COACH_CONTRACT_DIALOG* shown = offer_dialog(coach, 204, STAFF_SLOT_PITCHING_COACH);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->salary_field, nullptr);
        ASSERT_TRUE(shown->is_positive_enabled());
        click(*shown->salary_field);
        // Typed keys go to the object that holds the focus; without this check a lost focus would
        // show up only as a wrong salary.
        ASSERT_EQ(wm_focus_object, shown->salary_field);
        // The field already shows the demand. Selecting it all makes the typed text replace it
        // instead of being added to it.
        shown->salary_field->select_all();
        harness.window().type_text(c.typed);
        frame(2);
        if (c.by_return) {
            harness.window().tap_key(VK_RETURN);
            frame(3);
        } else {
            WM_BUTTON* submit = shown->button_of_kind(BUTTON_POSITIVE);
            ASSERT_NE(submit, nullptr);
            // The click must take over the text still being edited, as no Return came before it.
            click(*submit);
        }
        if (c.offered == 0) {
            // A bad text must stop the offer, not merely leave the old salary: sending the demand
            // here would also be wrong.
            EXPECT_EQ(coach.contract_offers.get_count(), 0);
            EXPECT_NE(newest_message().find("annual salary"), std::string::npos) << newest_message();
        } else {
            ASSERT_EQ(coach.contract_offers.get_count(), 1);
            EXPECT_EQ(coach.contract_offers.get_as<COACH_CONTRACT>(0)->salary, c.offered);
        }
        // The refused case leaves both a message and the dialog open, so everything is closed and
        // drawn once before the next case opens its own.
        wm_close_all_dialogs();
        frame(2);
    }
}

}  // namespace
