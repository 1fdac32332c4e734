// Tests of the pending notice: a stop holds the play until it is seen; a passing notice is shown without
// stopping, gives way to a stop, and gathers the lines of its page up to its limit; the simulation's stop
// requests raised behind another stop wait their turn, each shown once, until the world is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"

namespace {

// The text the interface would show now.
class SHOWN : public QUIET_UI_SERVICES {
public:
    SHOWN() { install_ui_services(this); }
    ~SHOWN() override { install_ui_services(nullptr); }
    void post_attention_message(bool flag, const char* text, int32_t, int32_t) override {
        shown = flag ? text : "";
    }
    std::string shown;
};

class PendingNotice : public ::testing::Test {
protected:
    void SetUp() override { discard_pending_notices(); }
    void TearDown() override { discard_pending_notices(); }
    SHOWN ui;
};

TEST_F(PendingNotice, APassingNoticeIsShownWithoutStoppingAndGivesWayToAStop) {
    ASSERT_TRUE(post_passing_notice("Ann Lee (Town Owls) suffered an injury.", 3, 5, 1));
    EXPECT_FALSE(is_notice_pending());
    EXPECT_EQ(ui.shown, "Ann Lee (Town Owls) suffered an injury.");
    // Another page's passing notice waits for the next day; the same page's joins the box.
    EXPECT_FALSE(post_passing_notice("Bo Ray (Bay Gulls) suffered an injury.", 3, 5, 2));
    ASSERT_TRUE(post_passing_notice("Cy Dunn (Town Owls) suffered an injury.", 3, 5, 1));
    EXPECT_EQ(ui.shown, "Ann Lee (Town Owls) suffered an injury.\nCy Dunn (Town Owls) suffered an injury.");
    // A stop takes the box and holds the play; a passing notice of its page joins it, any other waits.
    ASSERT_TRUE(post_pending_notice("The following event has not been finished yet: \nDraft", 28, 0));
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(ui.shown, "The following event has not been finished yet: \nDraft");
    EXPECT_FALSE(post_passing_notice("Ann Lee (Town Owls) is eligible to come off the DL!", 3, 6, 1));
    EXPECT_FALSE(post_pending_notice("Another stop", 3, 5, 1));
    clear_pending_notice();
    EXPECT_FALSE(is_notice_pending());
    // A stop of the same page as a passing notice still takes its place.
    ASSERT_TRUE(post_passing_notice("Ann Lee (Town Owls) suffered an injury.", 3, 5, 1));
    ASSERT_TRUE(add_to_pending_notice("Dee Fox (Town Owls) suffered an injury.", 3, 5, 1));
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "Dee Fox (Town Owls) suffered an injury.");
}

TEST_F(PendingNotice, APassingNoticeTellsTheLastDayOnlyAndAStopWaitsWhateverTheDays) {
    // Posted among the day's games: it lasts through the close of that day, not through the next one.
    ASSERT_TRUE(post_passing_notice("Ann Lee (Town Owls) suffered an injury. He is out for at least 2 weeks.",
                                    3, 5, 1));
    begin_notice_day();
    EXPECT_EQ(ui.shown, "Ann Lee (Town Owls) suffered an injury. He is out for at least 2 weeks.");
    begin_notice_day();
    EXPECT_EQ(ui.shown, "");
    EXPECT_FALSE(pending_notice().pending);
    // A new day's passing notice starts a box of its own.
    ASSERT_TRUE(post_passing_notice("Bo Ray (Town Owls) suffered an injury.", 3, 5, 1));
    EXPECT_EQ(pending_notice().text, "Bo Ray (Town Owls) suffered an injury.");
    // A stop stays until it is seen.
    ASSERT_TRUE(post_pending_notice("The following event has not been finished yet: \nDraft", 28, 0));
    begin_notice_day();
    begin_notice_day();
    EXPECT_TRUE(is_notice_pending());
}

TEST_F(PendingNotice, APassingNoticeGathersAtMostItsLimitOfLines) {
    for (int32_t i = 0; i < PASSING_NOTICE_LINES + 3; ++i)
        post_passing_notice(("Line " + std::to_string(i)).c_str(), 3, 5, 1);
    const std::string& text = pending_notice().text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, PASSING_NOTICE_LINES);
    EXPECT_EQ(ui.shown, text);
    EXPECT_FALSE(is_notice_pending());
}

TEST_F(PendingNotice, StopRequestsBehindAStopWaitTheirTurnAndGoWithTheWorld) {
    ASSERT_TRUE(post_pending_notice("You have received a personal message!", 6, 0, 4));
    // The owner fires the manager the same day, twice over for one club (its text once), and another club's
    // manager: each waits behind the letter's stop, in order.
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Town Owls have just announced the firing of Ada Gray."));
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Town Owls have just announced the firing of Ada Gray."));
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED,
                                        "The Bay Gulls have just announced the firing of Bo Ray."));
    EXPECT_EQ(queued_stop_requests(), 2);
    EXPECT_EQ(pending_notice().text, "You have received a personal message!");
    EXPECT_EQ(ui.shown, "You have received a personal message!");
    // Seen: the first request is the notice at the next question, shown with its reason and no page.
    clear_pending_notice();
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "The Town Owls have just announced the firing of Ada Gray.");
    EXPECT_EQ(pending_notice().reason, STOP_REASON_MANAGER_FIRED);
    EXPECT_EQ(pending_notice().page_id, 0);
    EXPECT_EQ(ui.shown, "The Town Owls have just announced the firing of Ada Gray.");
    // A day's check meanwhile waits as before; a new request keeps its place behind the one waiting.
    EXPECT_FALSE(post_pending_notice("Another stop", 3, 5, 1));
    clear_pending_notice();
    EXPECT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED, "Third"));
    EXPECT_EQ(pending_notice().text, "The Bay Gulls have just announced the firing of Bo Ray.");
    clear_pending_notice();
    EXPECT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice().text, "Third");
    clear_pending_notice();
    EXPECT_FALSE(is_notice_pending());
    // Requests waiting behind a notice of a world that is freed go with it.
    ASSERT_TRUE(post_pending_notice("A stop", 3, 5, 1));
    ASSERT_TRUE(request_simulation_stop(STOP_REASON_MANAGER_FIRED, "Fired"));
    discard_pending_notices();
    EXPECT_EQ(queued_stop_requests(), 0);
    EXPECT_FALSE(is_notice_pending());
}

}  // namespace
