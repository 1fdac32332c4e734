// The layout check itself, on fixture windows built in the default skin: a sound box passes, and a button
// outside its dialog, two overlapping buttons, a box without a way out (none, disabled, or covered) and a
// label too low for its font's glyph box and a figure wider than its label each make it fail with their kind
// of fault.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "framework/dialog_base.h"
#include "layout_check.h"

namespace {

using layout_check::FAULT_KIND;

int32_t close_on_press(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 4; }

class LayoutCheckTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED)); }
    void TearDown() override { stop_program(); }

    // The kinds of fault the check finds in the window, shown over the main area.
    std::set<FAULT_KIND> faults_of(WM_DIALOG* window) {
        wm_area(WM_AREA_MAIN)->add_top_level_object(window, false);
        window->show();
        frame(2);
        layout_check::CHECK check;
        check.check_window(*window);
        std::set<FAULT_KIND> kinds;
        for (const layout_check::FAULT& fault : check.faults) kinds.insert(fault.kind);
        last_report_ = layout_check::report(check.faults, "fixture");
        wm_close_all_dialogs();
        frame();
        return kinds;
    }
    static WM_BUTTON* button_at(int32_t x, int32_t y, const char* caption) {
        return new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), 0, close_on_press, x, y, x + 89, y + 23, caption,
                             nullptr, 0, WM_BUTTON_CLICK);
    }
    std::string last_report_;
};

TEST_F(LayoutCheckTest, ASoundBoxPassesAndEachFaultIsFoundByItsKind) {
    EXPECT_EQ(faults_of(new MESSAGE_BOX(skin_holder(), "Note", "All is well.", 1, 0, BUTTON_ACKNOWLEDGE, close_on_press)),
              std::set<FAULT_KIND>{})
        << last_report_;

    struct CASE {
        const char* name;
        void (*build)(DIALOG_BASE& dialog);
        FAULT_KIND expected;
    };
    const CASE cases[] = {
        {"a button outside its dialog",
         [](DIALOG_BASE& dialog) {
             dialog.add_child(button_at(10, 10, "Inside"), true);
             dialog.add_child(button_at(dialog.get_content_area()->width - 40, 10, "Outside"), true);
         },
         FAULT_KIND::OUTSIDE},
        {"an overlapping pair",
         [](DIALOG_BASE& dialog) {
             dialog.add_child(button_at(10, 10, "Left"), true);
             dialog.add_child(button_at(60, 20, "Right"), true);
         },
         FAULT_KIND::OVERLAP},
        {"a box without any button",
         [](DIALOG_BASE& dialog) {
             dialog.add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, 10, 200, 30, "Nothing to press"), true);
         },
         FAULT_KIND::NO_WAY_OUT},
        {"a box whose only button is disabled",
         [](DIALOG_BASE& dialog) {
             WM_BUTTON* button = button_at(10, 10, "OK");
             button->set_enabled(false);
             dialog.add_child(button, true);
         },
         FAULT_KIND::NO_WAY_OUT},
        {"a box whose button a text is drawn over",
         [](DIALOG_BASE& dialog) {
             dialog.add_child(button_at(10, 40, "OK"), true);
             dialog.add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, 200, 90, "A long description"), true);
         },
         FAULT_KIND::NO_WAY_OUT},
        {"a label lower than its text",
         [](DIALOG_BASE& dialog) {
             dialog.add_child(button_at(10, 40, "OK"), true);
             dialog.add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, 10, 200, 19, "Kyle Joshua"), true);
         },
         FAULT_KIND::TEXT_TOO_TALL},
        {"a figure wider than its label",
         [](DIALOG_BASE& dialog) {
             dialog.add_child(button_at(10, 40, "OK"), true);
             dialog.add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 10, 10, 17, 30, "1,234,567"), true);
         },
         FAULT_KIND::FIGURE_CUT},
    };
    for (const CASE& c : cases) {
        auto* dialog = new DIALOG_BASE(300, 200, c.name);
        c.build(*dialog);
        EXPECT_EQ(faults_of(dialog), std::set<FAULT_KIND>{c.expected}) << c.name << "\n" << last_report_;
    }
}

}  // namespace
