// Tests of the box that tells an FTP transfer cannot start for want of its settings: on the page shown, with
// "Help" for its topic; without a page in the modal box.
#include <gtest/gtest.h>

#include <string>

#include "framework/dialog_base.h"
#include "framework/online_options.h"
#include "framework/screen_frame.h"
#include "recording_ui.h"
#include "stand_in_pages.h"
#include "ui_test_fixture.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

using ui_test::UI_TEST;

// Runs the refusal with dialog animations set to zero length and the skin reset, so a box can be
// looked up after a few frames. The animation settings and the skin are global, which is why both
// are put back afterwards.
class FtpStartRefusal : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        skin_holder().skin->reset();
        add_dialog_constants();
    }
    void TearDown() override {
        wm_close_all_dialogs();
        // The services still point at the RECORDING_UI local to the test body, which is gone by
        // now, so the pointer has to be cleared.
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(FtpStartRefusal, OnThePageShownTheBoxHasTheHelpOfTheMissingSettings) {
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    const char* const text = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    // No page: the modal box.
    show_ftp_start_refusal("Cannot start FTP Upload", text, FTP_DATA_MISSING_HELP);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Cannot start FTP Upload");
    EXPECT_EQ(ui.boxes[0].text, text);

    // From here a page is shown, and the same call must take the other path: a MESSAGE_BOX on the
    // page. The recorder's count staying at 1, from the first call, shows that no second modal box
    // came up.
    create_starting_pages();
    frame(2);
    ASSERT_TRUE(open_stand_in_page(21, 0, 0));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(2);
    show_ftp_start_refusal("Cannot start FTP Upload", text, FTP_DATA_MISSING_HELP);
    frame(2);
    EXPECT_EQ(ui.boxes.size(), 1u) << "no modal box over a page";
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->get_title_label(), nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Cannot start FTP Upload");
    // Stays false when none of the three buttons is of kind BUTTON_HELP, and also when that button
    // has another id or text; its position among the three does not matter.
    bool help = false;
    for (int32_t i = 0; i < 3; ++i) {
        const STANDARD_BUTTON& button = box->get_button(i);
        if (button.kind == BUTTON_HELP) help = button.id == 30000006 && std::string(button.text) == "Help";
    }
    EXPECT_TRUE(help);
}

}  // namespace
