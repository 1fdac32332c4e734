// Tests of the text engine: choosing a text (rotation, usage chances, relaxation, indexed order, exclusions,
// failures), the per-game resets, the statistics report and the reading of the text-category file.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "news_test_world.h"

namespace {

using news_test::NEWS_WORLD;

// Tests load a small text file, ask for texts by category and then look at the counters kept in
// the engine's objects. The engine returns a reference into a ring of results, so text() copies it
// into a std::string that later calls cannot change. Loading replaces the categories, so pointers
// from object() must be fetched again after a load.
class TextEngine : public NEWS_WORLD {
protected:
    std::string text(int32_t category, int32_t selector = -1) {
        return engine->get_category_text(category, nullptr, TEXT_ARG_NONE, nullptr, TEXT_ARG_NONE, nullptr,
                                         TEXT_ARG_NONE, nullptr, TEXT_ARG_NONE, nullptr, TEXT_ARG_NONE, selector)
            .c_str();
    }
    // Gives nullptr when the category or the text is missing. Text ids repeat between categories,
    // so both numbers are needed.
    TEXT_OBJECT* object(int32_t category, int32_t id) {
        TEXT_CATEGORY* found = engine->find_category(category);
        for (int32_t i = 0; found != nullptr && i < found->texts.get_count(); ++i) {
            if (found->texts.get_as<TEXT_OBJECT>(i)->id == id) return found->texts.get_as<TEXT_OBJECT>(i);
        }
        return nullptr;
    }
};

TEST_F(TextEngine, DebugPrefixAndFailureTexts) {
    ASSERT_TRUE(load_texts(
        "<TEXT_CATEGORY id='300'><TEXT_OBJECT id='12' text='Strike one.'/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id='396'><TEXT_OBJECT id='12' text='Ball one.'/></TEXT_CATEGORY>"
        "<TEXT_CATEGORY id='50'><TEXT_OBJECT id='1' text='a'><TEXT_CONDITION id='7' value='99'/></TEXT_OBJECT>"
        "<TEXT_OBJECT id='2' text='b'><TEXT_CONDITION id='8' value='1'/></TEXT_OBJECT></TEXT_CATEGORY>"));
    EXPECT_EQ(text(300), "Strike one.");
    // A global switch, so it has to go back to 0 before the plain texts below are compared.
    gs_add_debug_info_to_in_game_commentary = 1;
    EXPECT_EQ(text(300), "[300-12] Strike one.");
    // The prefix shows -1 in place of this category's number, while category 300 shows its own.
    EXPECT_EQ(text(396), "[-1-12] Ball one.");
    gs_add_debug_info_to_in_game_commentary = 0;

    EXPECT_EQ(text(999), "#Error: category not found");
    // Every text fails its condition (no person given): one cycle, one error.
    EXPECT_EQ(text(50), "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category 50.");
    // Both texts were tried and refused, yet this counts as one error for the call and not one for
    // each text.
    EXPECT_EQ(engine->find_category(50)->error_count, 1);

    // The report: header, then one line per text, categories by id.
    std::filesystem::create_directories(temp.file("custom/debug"));
    ASSERT_TRUE(engine->write_debug_info());
    std::string report = test_support::read_file(temp.file("custom/debug/text_engine.txt"));
    // Removes carriage returns so that the comparison does not depend on the line endings of the
    // report.
    report.erase(std::remove(report.begin(), report.end(), '\r'), report.end());
    EXPECT_EQ(report.substr(0, report.find('\n') + 1),
              "Cat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra\n");
    // The failed call still counts as a use of category 50: two texts, usage 1, errors 1. A text
    // without a usage chance is listed with -1.00.
    EXPECT_NE(report.find("50\t2\t1\t0\t1\t1\t1\t-1.00\t0\t0\n"), std::string::npos) << report;
    // The file has 300 before 50, so the report sorts by number. The leading line break keeps the
    // search from matching inside another column.
    EXPECT_LT(report.find("\n50\t"), report.find("\n300\t"));
    // Usage 2 comes from the two calls above, one with and one without the prefix.
    EXPECT_NE(report.find("300\t1\t2\t0\t0\t12\t0\t-1.00\t2\t0\n"), std::string::npos) << report;
}

TEST_F(TextEngine, RotationRepeatsNothingUntilEveryTextWasUsed) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='a'/><TEXT_OBJECT id='2' text='b'/>"
                           "<TEXT_OBJECT id='3' text='c'/></TEXT_CATEGORY>"
                           "<TEXT_CATEGORY id='2'><TEXT_OBJECT id='1' text='only'/></TEXT_CATEGORY>"));
    std::set<std::string> orders;
    for (int32_t game = 0; game < 6; ++game) {
        engine->reset_for_new_game();
        std::string order;
        for (int32_t i = 0; i < 3; ++i) order += text(1);
        // Sorting removes the order, so "abc" means that each text came exactly once, whatever the
        // order was.
        std::string sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "abc") << order;
        // The next three calls again give each text once.
        std::string next;
        for (int32_t i = 0; i < 3; ++i) next += text(1);
        std::sort(next.begin(), next.end());
        EXPECT_EQ(next, "abc");
        orders.insert(order);
    }
    // One different order among six games is enough. A fixed order would leave a single entry in
    // the set.
    EXPECT_GT(orders.size(), 1u) << "the order changes between games";
    // With one text there is nothing to rotate, so it repeats and the call does not fail.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(text(2), "only");

    // The same seed gives the same texts.
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        // The seed is set before the load, so random numbers drawn while loading and while
        // choosing are the same in both runs. Seven calls cover two full rounds of three and the
        // start of a third.
        zirk_srand(99);
        engine->my_load_text_file(nullptr);
        for (int32_t i = 0; i < 7; ++i) run.push_back(text(1));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TextEngine, TheRingHoldsTenResults) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='a'/><TEXT_OBJECT id='2' text='b'/>"
                           "</TEXT_CATEGORY><TEXT_CATEGORY id='2'><TEXT_OBJECT id='1' text='x'/></TEXT_CATEGORY>"));
    const ZIRK_STRING& first = engine->get_category_text(2);
    // These nine calls and the one above fill the ten places, so the first result is still intact
    // afterwards.
    for (int32_t i = 0; i < 9; ++i) engine->get_category_text(1);
    EXPECT_STREQ(first.c_str(), "x");
    const ZIRK_STRING& eleventh = engine->get_category_text(1);
    // The eleventh call writes into the place of the first. A caller that keeps the reference for
    // more than nine further calls sees a different text, so it has to copy what it wants to keep.
    EXPECT_EQ(&eleventh, &first);
    EXPECT_STRNE(first.c_str(), "x");
}

TEST_F(TextEngine, UsageChances) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'>"
                           "<TEXT_OBJECT id='1' usage_chance_for_game='100' text='always'/>"
                           "<TEXT_OBJECT id='2' usage_chance_for_game='0' text='a'/>"
                           "<TEXT_OBJECT id='3' usage_chance_for_game='-5' text='b'/>"
                           "<TEXT_OBJECT id='4' usage_chance_for_game='0.0' text='c'/>"
                           "<TEXT_OBJECT id='5' usage_chance_for_game='25' text='d'/>"
                           "<TEXT_OBJECT id='6' usage_chance_for_game='50' text='half'/>"
                           "</TEXT_CATEGORY>"));
    // A chance of 0 or less is stored as -1, the same as no chance at all. The text is then
    // unrestricted, not switched off.
    for (int32_t id : {2, 3, 4}) EXPECT_EQ(object(1, id)->usage_chance, -1.0) << id;
    EXPECT_EQ(object(1, 5)->usage_chance, 25.0);
    int32_t always = 0;
    int32_t half = 0;
    for (int32_t game = 0; game < 1000; ++game) {
        // The chance is drawn once per game, at the reset, and the result stays in "enabled" as 0
        // or 1, which is why the sums below count games.
        engine->reset_for_new_game();
        always += object(1, 1)->enabled;
        half += object(1, 6)->enabled;
    }
    EXPECT_EQ(always, 1000);
    // About 500 of 1000 are expected, with a standard deviation near 16, so the limits at 60
    // either side are almost four deviations away.
    EXPECT_GT(half, 440);
    EXPECT_LT(half, 560);
}

TEST_F(TextEngine, AChanceTextIsUsedOncePerGameUntilRelaxationAllowsMore) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='a'/><TEXT_OBJECT id='3' text='b'/>"
                           "<TEXT_OBJECT id='4' text='c'/>"
                           "<TEXT_OBJECT id='2' usage_chance_for_game='50' text='rare'/></TEXT_CATEGORY>"));
    TEXT_OBJECT* rare = object(1, 2);
    // A chance of 50 leaves the text off in about half the games, so the reset is repeated until
    // it is on.
    do {
        engine->reset_for_new_game();
    } while (rare->enabled == 0);
    std::vector<std::string> said;
    for (int32_t i = 0; i < 10; ++i) said.push_back(text(1));
    // The restricted text goes first; the plain ones take turns after it.
    EXPECT_EQ(said[0], "rare");
    EXPECT_EQ(std::count(said.begin(), said.end(), "rare"), 1);
    // Once the restricted text is used up, the three plain ones can always answer, so no rule had
    // to be loosened.
    EXPECT_EQ(engine->find_category(1)->relax_count, 0);

    // A chance text alone: the relaxation has to reach the once-per-half-inning step.
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='2' usage_chance_for_game='100' text='rare'/>"
                           "</TEXT_CATEGORY>"));
    EXPECT_EQ(text(1), "rare");
    // The text was already used in this game and there is no other. The second call therefore
    // gives it again by relaxing the rules, which the two counters record once each.
    EXPECT_EQ(text(1), "rare");
    EXPECT_EQ(engine->find_category(1)->relax_count, 1);
    EXPECT_EQ(object(1, 2)->relaxed_use_count, 1);
}

TEST_F(TextEngine, IndexedCategoriesKeepTheirOrderAndStartAtTheSelector) {
    std::string texts;
    for (int32_t id = 1; id <= 18; ++id)
        texts += "<TEXT_OBJECT id='" + std::to_string(id) + "' text='" + std::to_string(id) + "'/>";
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='440'>" + texts +
                           "</TEXT_CATEGORY><TEXT_CATEGORY id='441'><TEXT_OBJECT id='1' text='1'/>"
                           "<TEXT_OBJECT id='2' text='2'/><TEXT_OBJECT id='3' text='3'/>"
                           "<TEXT_OBJECT id='4' text='4'><TEXT_CONDITION id='7' value='1'/></TEXT_OBJECT>"
                           "<TEXT_OBJECT id='5' text='5'/></TEXT_CATEGORY>"));
    std::vector<int32_t> order;
    const TEXT_CATEGORY* indexed = engine->find_category(440);
    // Indexed is a property the engine gives to this category on loading; the file has no
    // attribute for it.
    ASSERT_EQ(indexed->indexed, 1);
    for (int32_t i = 0; i < indexed->texts.get_count(); ++i) order.push_back(indexed->texts.get_as<TEXT_OBJECT>(i)->id);
    // The expected order runs in pairs nine apart (17 and 8, 16 and 7) and ends with 18 and 9.
    // Selectors count positions in this list and not ids, so any change of order changes which
    // text a selector gives.
    EXPECT_EQ(order, (std::vector<int32_t>{17, 8, 16, 7, 15, 6, 14, 5, 13, 4, 12, 3, 11, 2, 10, 1, 18, 9}));
    engine->reset_for_new_game();
    order.clear();
    for (int32_t i = 0; i < indexed->texts.get_count(); ++i) order.push_back(indexed->texts.get_as<TEXT_OBJECT>(i)->id);
    EXPECT_EQ(order.front(), 17) << "the order is made once";

    // Five texts sorted 5, 4, 3, 2, 1: selector 7 starts at the third (3)
    // and gives it every time; the text of id 4 fails its condition without
    // a person, so selector 1 goes on to the next one.
    EXPECT_EQ(text(441, 7), "3");
    // 7 % 5 = 2, and position 2, counted from 0, holds id 3. The repeat shows that an indexed
    // category does not rotate.
    EXPECT_EQ(text(441, 7), "3");
    EXPECT_EQ(text(441, 1), "3");
    // Without a selector the search starts at the front of the list.
    EXPECT_EQ(text(441, -1), "5");
}

TEST_F(TextEngine, MutualExclusions) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='first'/>"
                           "<TEXT_OBJECT id='2' text='second'><TEXT_MUT_EXCL_X1 dont_use_id='1' value='5'/>"
                           "</TEXT_OBJECT></TEXT_CATEGORY>"
                           "<TEXT_CATEGORY id='2'><TEXT_OBJECT id='3' text='later'>"
                           "<TEXT_MUT_EXCL_X1 dont_use_id='1'/></TEXT_OBJECT>"
                           "<TEXT_OBJECT id='4' text='other'/></TEXT_CATEGORY>"));
    TEXT_OBJECT* first = object(1, 1);
    TEXT_OBJECT* second = object(1, 2);
    // Only the second text carries the tag, and the parser has turned the id into a pointer to the
    // first text.
    ASSERT_EQ(second->excl_x1.size(), 1u);
    EXPECT_EQ(second->excl_x1[0], first);

    // Whichever of the pair is chosen first turns the other off for the game.
    const std::string chosen = text(1);
    EXPECT_EQ((chosen == "first" ? second : first)->enabled, 0);
    // The partner stays off even when the chosen text has been used, so the rotation has nothing
    // else to give and repeats it.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(text(1), chosen);
    engine->reset_for_new_game();
    // The new game switches both on again, since neither has a usage chance that could keep it
    // off.
    EXPECT_EQ(first->enabled + second->enabled, 2);

    // A text of another category whose partner was used this half-inning is
    // refused until the next half-inning.
    first->used_in_x1 = 1;
    TEXT_OBJECT* later = object(2, 3);
    // Two texts would normally take turns. Three times "other" shows that the mark in category 1
    // blocks a text in category 2.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(text(2), "other");
    EXPECT_EQ(later->game_use_count, 0);
    engine->start_new_half_inning();
    bool said_later = false;
    // Two texts in rotation need at most two calls to show both, so three are enough. The || stops
    // asking once "later" has come.
    for (int32_t i = 0; i < 3; ++i) said_later = said_later || text(2) == "later";
    EXPECT_TRUE(said_later);
}

TEST_F(TextEngine, CountersStopAtTheLargestNumber) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='a'/></TEXT_CATEGORY>"));
    TEXT_CATEGORY* category = engine->find_category(1);
    // One more step would overflow a signed 32-bit number, so both counters have to stay where
    // they are.
    category->usage_count = INT32_MAX;
    object(1, 1)->total_use_count = INT32_MAX;
    text(1);
    EXPECT_EQ(category->usage_count, INT32_MAX);
    EXPECT_EQ(object(1, 1)->total_use_count, INT32_MAX);
}

// --- The file ---------------------------------------------------------------------------

TEST_F(TextEngine, NestedAndSiblingTextsLoadAlike) {
    // In the file the quotes carry a backslash, and the apostrophes are also written as &apos;
    // because the attribute itself stands in single quotes. Neither the backslashes nor the
    // entities may remain in the loaded text.
    const std::string texts = "<TEXT_OBJECT id='1' text='say \\\"hi\\\" and \\&apos;bye\\&apos;'>"
                              "<TEXT_CONDITION id='7' value='2.5'/></TEXT_OBJECT>"
                              "<TEXT_OBJECT id='2' usage_chance_for_game='12.5' only_once_per_x1='1' text='b'/>";
    // In the first form the texts are inside the category; in the second they follow an empty
    // category element and still belong to it. The count of 1 after both loads shows that a load
    // replaces the earlier texts.
    for (const std::string& file : {"<TEXT_CATEGORY id='5'>" + texts + "</TEXT_CATEGORY>",
                                    "<TEXT_CATEGORY id='5'/>" + texts}) {
        ASSERT_TRUE(load_texts(file)) << file;
        ASSERT_EQ(engine->get_category_count(), 1);
        const TEXT_OBJECT* quoted = object(5, 1);
        ASSERT_NE(quoted, nullptr);
        EXPECT_STREQ(quoted->text.c_str(), "say \"hi\" and 'bye'");
        ASSERT_EQ(quoted->conditions.size(), 1u);
        EXPECT_EQ(quoted->conditions[0].id, 7);
        EXPECT_EQ(quoted->conditions[0].value, 2.5);
        EXPECT_EQ(quoted->category_id, 5);
        EXPECT_EQ(object(5, 2)->usage_chance, 12.5);
        EXPECT_EQ(object(5, 2)->only_once_per_x1, 1);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// The one box shown for a text file's problems, or "" when none was shown
// (a second box fails the test).
std::string text_file_box(const test_support::RECORDING_UI& ui) {
    // EXPECT, not ASSERT, because the function returns a value; the first box is still returned
    // when there are several.
    EXPECT_LE(ui.boxes.size(), 1u);
    return ui.boxes.empty() ? "" : ui.boxes[0].title + "|" + ui.boxes[0].text;
}

TEST_F(TextEngine, FileErrorsAreReportedOnceAndTheRestIsRead) {
    // An exclusion naming a later text; its "value" leaves the condition alone.
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='1'><TEXT_OBJECT id='1' text='a'><TEXT_CONDITION id='7' value='3'/>"
                           "<TEXT_MUT_EXCL_X2 dont_use_id='2' value='9'/><TEXT_MUT_EXCL_X2 dont_use_id='1' value='9'/>"
                           "</TEXT_OBJECT></TEXT_CATEGORY><TEXT_CATEGORY id='2'><TEXT_OBJECT id='2' text='b'/>"
                           "</TEXT_CATEGORY>"));
    std::string box = text_file_box(ui);
    // rfind() with position 0 only tests whether the box starts with this text.
    EXPECT_EQ(box.rfind("Error|The text file has errors; the texts that read are used.", 0), 0u) << box;
    EXPECT_NE(box.find("english.xml, line 1: TEXT_PARSER::start_tag() - unknown dont_use_id in MUT_EXCL"),
              std::string::npos)
        << box;
    // One of the two exclusions is recorded and the other is reported; the problem does not cost
    // the text its remaining data.
    EXPECT_EQ(object(1, 1)->excl_x2.size(), 1u);
    EXPECT_EQ(object(1, 1)->conditions[0].value, 3.0);

    // An unknown attribute before "id": the id stays unread.
    ui.boxes.clear();
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY bogus='1' id='8'><TEXT_OBJECT id='1' text='a'/></TEXT_CATEGORY>"));
    EXPECT_NE(text_file_box(ui).find("unknown argument in TEXT_CATEGORY"), std::string::npos);
    EXPECT_EQ(engine->find_category(8), nullptr);
    // Reading the attributes stops at the unknown one, so the category keeps the id 0 and is found
    // under it.
    EXPECT_NE(engine->find_category(0), nullptr);
}

// A damaged custom copy: one box naming the file and the line of the first
// problem, and the installed texts are loaded instead; a flood of unknown
// tags is one box with their count.
TEST_F(TextEngine, DamagedCustomFileGivesWayToTheInstalledOne) {
    FOLDER installed;
    bool have_installed = false;
    // The fallback needs a real installed file. Without one in either folder the test is skipped,
    // since the damaged cases could not succeed.
    for (const char* alias : {"$SYSDATA", "$APPDATA"})
        have_installed = have_installed || (installed.set_path(alias) && installed.file_exists("english.xml"));
    if (!have_installed) GTEST_SKIP() << "no installed english.xml";
    const std::string sound = "<TEXT_CATEGORY id='3'>\n<TEXT_OBJECT id='1' text='custom'/>\n</TEXT_CATEGORY>\n";
    std::string flood;
    // Each unknown tag has its own line, so the number in the message shows that the first problem
    // is the one reported.
    for (int32_t i = 0; i < 2000; ++i) flood += "<UNKNOWN_TAG/>\n";
    struct CASE {
        const char* what;
        std::string file;
        bool custom_used;      // the custom texts are loaded
        const char* first;     // the start of the first problem after the line
        int32_t line;          // 0: the file's last line
    };
    const std::string whole = "<?xml version='1.0'?>\n<TEXT_FILE>\n" + sound + "</TEXT_FILE>\n";
    const CASE cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2), false, "The file ends before", 0},
        {"empty", "", false, "The file ends before", 0},
        {"a syntax error", "<TEXT_FILE>\n" + sound + "<a></b>\n</TEXT_FILE>", false,
         "TEXT_PARSER::start_tag() - unknown tag a (2 problems in all)", 5},
        {"2000 unknown tags", "<TEXT_FILE>\n" + sound + flood + "</TEXT_FILE>\n", true,
         "TEXT_PARSER::start_tag() - unknown tag UNKNOWN_TAG (2000 problems in all)", 5},
    };
    for (const CASE& c : cases) {
        std::filesystem::create_directories(temp.file("custom/text"));
        ASSERT_TRUE(test_support::write_file(temp.file("custom/text/english.xml"), c.file));
        ui.boxes.clear();
        // True also for a damaged custom file, because the installed one was loaded in its place.
        EXPECT_TRUE(engine->my_load_text_file(nullptr)) << c.what;
        const std::string box = text_file_box(ui);
        const int32_t line =
            c.line > 0 ? c.line : 1 + static_cast<int32_t>(std::count(c.file.begin(), c.file.end(), '\n'));
        const std::string where = "english.xml, line " + std::to_string(line) + ": " + c.first;
        EXPECT_NE(box.find(where), std::string::npos) << c.what << ": " << box;
        // The installed file may have a category 3 of its own, so the text is compared as well.
        // The && keeps text() from being called for a missing category.
        EXPECT_EQ(engine->find_category(3) != nullptr && text(3) == "custom", c.custom_used) << c.what;
        EXPECT_TRUE(engine->loaded) << c.what;
        // The custom file has a single category, so more than one means that the installed texts
        // were loaded.
        EXPECT_GT(engine->get_category_count(), c.custom_used ? 0 : 1) << c.what;
    }
}

TEST_F(TextEngine, TheFirstCategoryOfAnIdAnswers) {
    ASSERT_TRUE(load_texts("<TEXT_CATEGORY id='4'><TEXT_OBJECT id='1' text='first'/></TEXT_CATEGORY>"
                           "<TEXT_CATEGORY id='4'><TEXT_OBJECT id='1' text='second'/></TEXT_CATEGORY>"));
    // Both categories have the id 4, and the lookup answers with the one that comes first in the
    // file.
    EXPECT_EQ(text(4), "first");
}

}  // namespace
