// The game recap editor opened from the league schedule: the recap kept in the box score page, the
// headline with the game, the news message, and the page that stays whole when its write fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "browser/browser.h"
#include "database/database.h"
#include "dialogs/edit_recap_dialog.h"
#include "framework/text_box.h"
#include "model/world/scheduled_game.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "report_templates.h"
#include "pages/simulation/league_schedule_page.h"
#include "season_page_fixture.h"
#include "wm_button.h"
#include "zirk/folder.h"

namespace season_pages_test {
namespace {

namespace fs = std::filesystem;

// Writes recaps into the box score page of a played game and reads them back, through the editor
// dialog as well as by direct calls of write_recap_into_box_scores(). SetUp takes the first played
// game of the shared world, empties its headline and writes a small page with an empty recap area.
// The tests then compare the page file, the game's headline and what
// prepare_recap_from_box_score() returns. TearDown empties the headline and the loaded templates
// again, so the next test meets a game without a recap.
class GAME_RECAP_TEST : public SEASON_PAGE_TEST {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns from that function only; the wrapper ends this
        // one too, before the world is used.
        ASSERT_NO_FATAL_FAILURE(SEASON_PAGE_TEST::SetUp());
        // The recap area is the shipped recap template's.
        test_support::install_shipped_report_templates(*w().database);
        for (int32_t i = 0; i < world().scheduled_games.get_count(); ++i) {
            auto* candidate = static_cast<SCHEDULED_GAME*>(world().scheduled_games.get(i));
            if (candidate->played != 0 && candidate->deleted == 0) {
                game = candidate;
                break;
            }
        }
        ASSERT_NE(game, nullptr);
        game->recap_headline = "";
        folder = w().database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES)->get_os_path();
        fs::create_directories(folder);
        // The recap functions are given only the folder and the game id, so the name must be the
        // one they form: game 12 has game_box_12.html.
        page = folder + "/game_box_" + std::to_string(game->game_id) + ".html";
        ASSERT_TRUE(test_support::write_file(page, box_score));
    }
    void TearDown() override {
        clear_templates();
        // The game belongs to the shared world and outlives the test; it is null when SetUp ended
        // before finding one.
        if (game != nullptr) game->recap_headline = "";
        SEASON_PAGE_TEST::TearDown();
    }
    EDIT_RECAP_DIALOG* open_editor() {
        EDIT_RECAP_DIALOG* dialog = open_edit_recap_dialog(game->game_id);
        frame(2);
        return dialog;
    }
    // "Save Recap" (1) or "Cancel" (2) as their buttons send it; the frame then closes the dialog.
    void press(EDIT_RECAP_DIALOG* dialog, int32_t code) {
        // Calls the handler directly with the dialog's address, as the buttons do, and expects 4.
        // The dialogs are then closed here, so the pointer must not be used afterwards; tests open
        // the editor again.
        EXPECT_EQ(EDIT_RECAP_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), code), 4);
        wm_close_all_dialogs();
        frame(2);
    }
    // The search goes on behind each match, so matches do not overlap: "aa" counts once in "aaa".
    // The part must not be empty, or the position would not move on.
    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
        return n;
    }

    const std::string box_score =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Box score</title>\n</head>\n"
        "<body>\n<table><tr><td>Line score</td></tr></table>\n<!--RECAP_START--><!--RECAP_END-->\n</body>\n</html>\n";
    SCHEDULED_GAME* game = nullptr;
    std::string folder;
    std::string page;
};

TEST_F(GAME_RECAP_TEST, ARecapIsKeptInThePageAndReadBackAsWritten) {
    // The second case puts the area's own end marker and HTML characters into both fields. Written
    // as they are, they would end the area early or become markup; the marker counts and the texts
    // read back show that they are encoded in the page and decoded again.
    const struct {
        const char* headline;
        const char* text;
    } cases[] = {
        {"Owls walk off", "A two-run double in the ninth.\nThe Owls lead the division."},
        {"A & B <!--RECAP_END-->", "5 < 7 & \"done\" <!--RECAP_END--> <b>x</b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headline);
        EDIT_RECAP_DIALOG* dialog = open_editor();
        ASSERT_NE(dialog, nullptr);
        dialog->headline_field->set_text(c.headline);
        dialog->text_box->set_text(c.text);
        dialog->send_as_news = false;
        press(dialog, 1);
        EXPECT_STREQ(game->recap_headline.c_str(), c.headline);
        const std::string written = test_support::read_file(page);
        EXPECT_EQ(count(written, "<!--RECAP_START-->"), 1u) << "one recap area";
        EXPECT_EQ(count(written, "<!--RECAP_END-->"), 1u);
        std::string headline, text;
        ASSERT_TRUE(prepare_recap_from_box_score(folder, game->game_id, headline, text));
        EXPECT_EQ(headline, c.headline);
        EXPECT_EQ(text, c.text);
        // Where tidy is not installed the check is left out. On POSIX systems std::system() gives
        // the exit code times 256, and tidy exits with 1 for warnings and 2 for errors, so a value
        // below 512 means warnings at most.
        if (std::system("tidy -v > /dev/null 2>&1") == 0) {
            const std::string command = "tidy -q -e '" + page + "' > /dev/null 2>&1";
            EXPECT_LT(std::system(command.c_str()), 2 * 256) << "tidy finds no error in the page";
        }
    }
    // The first text has one line break and so gives one <BR>, the second has none; zero shows
    // that nothing of the first is left.
    EXPECT_EQ(count(test_support::read_file(page), "<BR>"), 0u) << "the second recap replaced the first";
}

// The headline and the recap take what the user types into them once clicked.
TEST_F(GAME_RECAP_TEST, TheHeadlineAndTheRecapTakeTyping) {
    EDIT_RECAP_DIALOG* dialog = open_editor();
    ASSERT_NE(dialog, nullptr);
    // The dialog slides in first; the user types once it stands.
    for (int32_t i = 0; i < 200 && dialog->y != dialog->target_y; ++i) {
        // The slide follows the clock, so time is moved on with each frame. The 200 rounds are
        // only a bound; the assertion below catches a dialog that has not arrived.
        harness.clock().advance(20);
        frame();
    }
    ASSERT_EQ(dialog->y, dialog->target_y);
    dialog->headline_field->set_text("");
    dialog->text_box->set_text("");
    // The click gives the field the keyboard, and each character gets a frame of its own.
    const auto type = [this](WM_SCREEN_OBJECT& field, const std::string& text) {
        click(field);
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
    };
    type(*dialog->headline_field, "Owls win");
    type(*dialog->text_box, "A late homer");
    EXPECT_STREQ(dialog->headline_field->get_text().c_str(), "Owls win");
    EXPECT_NE(std::string(dialog->text_box->get_text().c_str()).find("A late homer"), std::string::npos);
    dialog->send_as_news = false;
    press(dialog, 1);
    EXPECT_STREQ(game->recap_headline.c_str(), "Owls win");
}

TEST_F(GAME_RECAP_TEST, TwoLinesGiveOneBreakAndNamesComeBackUnlinked) {
    EXPECT_TRUE(write_recap_into_box_scores(
        folder, game->game_id, "Owls win",
        "Gray homers\n<a href=\"../players/player_12.html\">Ada Gray</a> again for <a href=\"../teams/team_3.html\">Owls</a>"));
    const std::string written = test_support::read_file(page);
    EXPECT_EQ(count(written, "<BR>"), 1u);
    std::string headline, text;
    // Reading back turns the <BR> into a line break and drops the link tags, keeping the names
    // between them.
    ASSERT_TRUE(prepare_recap_from_box_score(folder, game->game_id, headline, text));
    EXPECT_EQ(headline, "Owls win");
    EXPECT_EQ(text, "Gray homers\nAda Gray again for Owls");
}

// The recap area is the box score page's recap template, the same one the game's own page was written with;
// without it nothing is written and the user is told.
TEST_F(GAME_RECAP_TEST, TheRecapAreaIsTheRecapTemplateAndWithoutItThePageStays) {
    ASSERT_TRUE(write_recap_into_box_scores(folder, game->game_id, "Owls win", "text"));
    const std::string shipped = test_support::read_file(test_support::source_folder() + "/data/templates/boxscores_recap.tpl");
    // The template's text up to the subject marker. The page must carry exactly this between the
    // area's start and the headline, which ties it to the shipped file; if it were empty, the
    // comparison would prove nothing about the template.
    const std::string opening = shipped.substr(0, shipped.find("<!--RECAP_SUBJECT_START-->"));
    ASSERT_FALSE(opening.empty());
    EXPECT_NE(test_support::read_file(page).find("<!--RECAP_START-->" + opening + "<!--RECAP_SUBJECT_START-->Owls win"),
              std::string::npos)
        << test_support::read_file(page);

    ASSERT_TRUE(test_support::write_file(page, box_score));
    // Takes two steps: the loaded templates are dropped and their files removed, so they cannot be
    // loaded again. The next test's SetUp installs them afresh.
    clear_templates();
    fs::remove_all(std::string(FOLDER("$MYCUSTDATA").get_path()) + "/templates");
    test_support::RECORDING_UI ui;
    // Messages go to ui from here on. It is a local object, so the services must be set back to
    // null before it goes out of scope.
    install_ui_services(&ui);
    EXPECT_FALSE(write_recap_into_box_scores(folder, game->game_id, "Owls win", "text"));
    install_ui_services(nullptr);
    EXPECT_EQ(test_support::read_file(page), box_score);
    EXPECT_TRUE(ui.saw("Error", "write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP"));
}

TEST_F(GAME_RECAP_TEST, ReopeningShowsTheNewsBoxUncheckedAndCancelChangesNothing) {
    EDIT_RECAP_DIALOG* dialog = open_editor();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->news_box->is_checked()) << "a new recap";
    // The shared database may hold messages already, so only the difference counts. The news box
    // stays ticked for the first save, which therefore adds one.
    const int32_t messages = w().database->messages.get_count();
    dialog->headline_field->set_text("Owls win");
    dialog->text_box->set_text("They won.");
    press(dialog, 1);
    EXPECT_EQ(w().database->messages.get_count(), messages + 1) << "posted as league news";
    dialog = open_editor();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->news_box->is_checked()) << "an existing recap";
    EXPECT_EQ(dialog->text_box->get_text(), "They won.");
    const std::string before = test_support::read_file(page);
    dialog->headline_field->set_text("Changed");
    dialog->text_box->set_text("Changed too.");
    press(dialog, 2);
    EXPECT_EQ(test_support::read_file(page), before);
    EXPECT_STREQ(game->recap_headline.c_str(), "Owls win");
    EXPECT_EQ(w().database->messages.get_count(), messages + 1);
}

TEST_F(GAME_RECAP_TEST, AFailedWriteLeavesTheOldPageWhole) {
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    const std::string before = test_support::read_file(page);
    // A folder now has the name page + ".new". No file can be opened for writing there, so the
    // direct call and the dialog's save both meet a failed write.
    fs::create_directories(page + ".new");  // the new page cannot be written
    EXPECT_FALSE(write_recap_into_box_scores(folder, game->game_id, "Owls win", "text"));
    EXPECT_EQ(test_support::read_file(page), before);
    EDIT_RECAP_DIALOG* dialog = open_editor();
    ASSERT_NE(dialog, nullptr);
    dialog->headline_field->set_text("Owls win");
    dialog->send_as_news = false;
    press(dialog, 1);
    EXPECT_EQ(test_support::read_file(page), before);
    EXPECT_TRUE(ui.saw("Error", "The recap could not be written")) << "the failure is shown";
    // The folder lies in the shared world's files and would make the recaps of later tests fail as
    // well.
    fs::remove_all(page + ".new");
    install_ui_services(nullptr);
}

}  // namespace
}  // namespace season_pages_test
