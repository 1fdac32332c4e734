// Tests of the pending notices: a notice holds the play until it is seen; those posted while one is pending
// wait their turn and are shown one after another, each with its own page, none dropped; the day's notices of
// one page gather in one box; the simulation's stop requests take their turn as the others do, until the
// world is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"

namespace {

// What the interface was handed, in order, and whether it is free for the next notice.
class SHOWN : public QUIET_UI_SERVICES {
public:
    SHOWN() { install_ui_services(this); }
    ~SHOWN() override { install_ui_services(nullptr); }
    void post_attention_message(bool flag, const char* text, int32_t page_id,
                                int32_t page_argument) override {
        shown = flag ? text : "";
        if (flag)
            handed.push_back(std::string(text) + " @" + std::to_string(page_id) + "/" +
                             std::to_string(page_argument));
    }
    bool attention_free() override { return free; }
    std::string shown;
    std::vector<std::string> handed;
    bool free = true;
};

class PendingNotice : public ::testing::Test {
protected:
    void SetUp() override { discard_pending_notices(); }
    void TearDown() override { discard_pending_notices(); }
    // The notices as the user meets them: each shown, seen, and the next brought forward.
    std::vector<std::string> answer_all() {
        std::vector<std::string> seen;
        while (is_notice_pending()) {
            const PENDING_NOTICE& notice = pending_notice();
            seen.push_back(notice.text + " @" + std::to_string(notice.page_id) + "/" +
                           std::to_string(notice.subject));
            clear_pending_notice();
        }
        return seen;
    }
    SHOWN ui;
};

TEST_F(PendingNotice, TheDaysNoticesAreShownOneAfterAnotherEachWithItsPage) {
    ASSERT_TRUE(post_pending_notice("You have received a trade proposal!", 6, 0, 11));
    // Posted while the first is pending: each waits its turn, none replaces it.
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 12));
    ASSERT_TRUE(add_to_pending_notice("Ann Lee (Town Owls) suffered an injury.", 3, 5, 1));
    ASSERT_TRUE(post_pending_notice("Reminder: Call the agent", 0, 0));
    // The same notice twice is one notice; another message's is its own.
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 12));
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 13));
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(queued_notices(), 4);
    EXPECT_EQ(pending_notice().text, "You have received a trade proposal!");
    EXPECT_EQ(ui.handed, std::vector<std::string>{"You have received a trade proposal! @6/0"});

    EXPECT_EQ(answer_all(), (std::vector<std::string>{
                                "You have received a trade proposal! @6/11",
                                "You have received a personal message! @6/12",
                                "Ann Lee (Town Owls) suffered an injury. @3/1",
                                "Reminder: Call the agent @0/0",
                                "You have received a personal message! @6/13",
                            }));
    // Each was handed to the interface in its turn, with its page and argument.
    EXPECT_EQ(ui.handed.size(), 5u);
    EXPECT_EQ(ui.handed[2], "Ann Lee (Town Owls) suffered an injury. @3/5");
    EXPECT_FALSE(is_notice_pending());
    // Seen once, a notice posted again is a new stop.
    ASSERT_TRUE(post_pending_notice("You have received a trade proposal!", 6, 0, 11));
    EXPECT_TRUE(is_notice_pending());
}

TEST_F(PendingNotice, TheNextWaitsUntilTheInterfaceIsFreeForIt) {
    ASSERT_TRUE(post_pending_notice("The following event has not been finished yet: \nDraft", 28, 0));
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 4));
    // The first box is shown and seen, but its page is not open yet: the next waits, the play stays stopped.
    clear_pending_notice();
    ui.free = false;
    EXPECT_TRUE(is_notice_pending());
    EXPECT_FALSE(pending_notice().pending);
    EXPECT_EQ(ui.handed.size(), 1u);
    ui.free = true;
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "You have received a personal message!");
    EXPECT_EQ(ui.shown, "You have received a personal message!");
}

TEST_F(PendingNotice, TheDaysNoticesOfOnePageShareABox) {
    ASSERT_TRUE(add_to_pending_notice("Ann Lee (Town Owls) suffered an injury.", 3, 5, 1));
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 4));
    // Its club's next injury joins the box shown; another club's, and the same club's other tab, wait their
    // turn, and the waiting box of a page gathers its lines too.
    ASSERT_TRUE(add_to_pending_notice("Cy Dunn (Town Owls) suffered an injury.", 3, 5, 1));
    ASSERT_TRUE(add_to_pending_notice("Bo Ray (Bay Gulls) suffered an injury.", 3, 5, 2));
    ASSERT_TRUE(add_to_pending_notice("Ann Lee (Town Owls) is eligible to come off the DL!", 3, 6, 1));
    ASSERT_TRUE(add_to_pending_notice("Dee Fox (Bay Gulls) suffered an injury.", 3, 5, 2));
    EXPECT_EQ(ui.shown, "Ann Lee (Town Owls) suffered an injury.\nCy Dunn (Town Owls) suffered an injury.");
    EXPECT_EQ(answer_all(),
              (std::vector<std::string>{
                  "Ann Lee (Town Owls) suffered an injury.\nCy Dunn (Town Owls) suffered an injury. @3/1",
                  "You have received a personal message! @6/4",
                  "Bo Ray (Bay Gulls) suffered an injury.\nDee Fox (Bay Gulls) suffered an injury. @3/2",
                  "Ann Lee (Town Owls) is eligible to come off the DL! @3/1",
              }));
}

TEST_F(PendingNotice, StopRequestsTakeTheirTurnAndGoWithTheWorld) {
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 4));
    // The owner fires the manager the same day, twice over for one club (its text once), and another club's
    // manager; a day's check comes after them: each waits in order.
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Town Owls have just announced the firing of Ada Gray."));
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Town Owls have just announced the firing of Ada Gray."));
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Bay Gulls have just announced the firing of Bo Ray."));
    EXPECT_TRUE(post_pending_notice("Another stop", 3, 5, 1));
    EXPECT_EQ(queued_notices(), 3);
    EXPECT_EQ(ui.shown, "You have received a personal message!");
    clear_pending_notice();
    // Seen: the first request is the notice at the next question, shown with its reason and no page.
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "The Town Owls have just announced the firing of Ada Gray.");
    EXPECT_EQ(pending_notice().reason, STOP_REASON_MANAGER_FIRED);
    EXPECT_EQ(pending_notice().page_id, 0);
    EXPECT_EQ(ui.shown, "The Town Owls have just announced the firing of Ada Gray.");
    // A request never takes a day's check's lines.
    EXPECT_TRUE(add_to_pending_notice("More", 0, 0, 0));
    EXPECT_EQ(answer_all(), (std::vector<std::string>{
                                "The Town Owls have just announced the firing of Ada Gray. @0/0",
                                "The Bay Gulls have just announced the firing of Bo Ray. @0/0",
                                "Another stop @3/1",
                                "More @0/0",
                            }));
    // The notices of a world that is freed go with it.
    ASSERT_TRUE(post_pending_notice("A stop", 3, 5, 1));
    ASSERT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED, "Fired"));
    discard_pending_notices();
    EXPECT_EQ(queued_notices(), 0);
    EXPECT_FALSE(is_notice_pending());
}

}  // namespace
