// Tests of the pending notice: a stop holds the play until it is seen; a passing notice is shown without
// stopping, gives way to a stop, and gathers the lines of its page up to its limit.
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
    void SetUp() override { clear_pending_notice(); }
    void TearDown() override { clear_pending_notice(); }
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

TEST_F(PendingNotice, APassingNoticeGathersAtMostItsLimitOfLines) {
    for (int32_t i = 0; i < PASSING_NOTICE_LINES + 3; ++i)
        post_passing_notice(("Line " + std::to_string(i)).c_str(), 3, 5, 1);
    const std::string& text = pending_notice().text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, PASSING_NOTICE_LINES);
    EXPECT_EQ(ui.shown, text);
    EXPECT_FALSE(is_notice_pending());
}

}  // namespace
