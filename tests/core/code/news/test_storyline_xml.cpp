// Tests of the storyline XML files: triggers, frequencies, previous ids, waits, condition contexts,
// effects, texts over several lines, and the merge of a second import.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mytools/log_file.h"
#include "news/storyline_engine.h"
#include "news_test_world.h"

namespace {

using news_test::NEWS_WORLD;

// Each test imports small files into the storyline engine of the news world. The trace mode is set
// through a free function and not through the world, so TearDown() switches it off before the
// world goes; otherwise a test that turned it on would change the box counts of later ones.
class StorylineXml : public NEWS_WORLD {
protected:
    void TearDown() override {
        set_storyline_trace_mode(false);
        NEWS_WORLD::TearDown();
    }
    STORYLINE_ENGINE& engine() { return *db->storyline_engine; }
    // Adds the <STORYLINES> root itself, so callers pass only the inner elements, all on one line
    // unless they contain line breaks. The files stay in the folder until the test ends, where
    // import_folder() can find them.
    bool import(const std::string& name, const std::string& body) {
        std::filesystem::create_directories(temp.file("custom/storylines"));
        if (!test_support::write_file(temp.file("custom/storylines/" + name), "<STORYLINES>" + body + "</STORYLINES>"))
            return false;
        FOLDER folder;
        return folder.set_absolute_path(temp.file("custom/storylines").c_str()) &&
               engine().import_from_xml(folder, name.c_str());
    }
    STORYLINE* storyline(const char* id) { return engine().find_storyline(ZIRK_STRING(id)); }
    // Searches by article id, not by position, and gives nullptr when either the storyline or the
    // article is missing.
    STORYLINE_ARTICLE* article(const char* id, int32_t number) {
        STORYLINE* found = storyline(id);
        for (int32_t i = 0; found != nullptr && i < found->articles.get_count(); ++i) {
            if (found->articles.get_as<STORYLINE_ARTICLE>(i)->id == number)
                return found->articles.get_as<STORYLINE_ARTICLE>(i);
        }
        return nullptr;
    }
    // Turns the list into (condition id, value) pairs, so one comparison checks ids, values, order
    // and the absence of extra conditions.
    static std::vector<std::pair<int32_t, int16_t>> conditions(const PTRARRAY& list) {
        std::vector<std::pair<int32_t, int16_t>> out;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const auto* c = list.get_as<STORYLINE_CONDITION>(i);
            out.emplace_back(c->condition_id, c->value);
        }
        return out;
    }
};

// Nearly each attribute here is an edge case: spaces and mixed case in names, an unknown trigger,
// frequencies outside the range, a maximum wait below the minimum, empty entries among the
// previous ids, and conditions in places where they do not apply.
const char* const FIRST_FILE =
    "<STORYLINE id='a' trigger_events=' Season_Start ,fantasy_draft,bogus' random_frequency='0'"
    " person_age_min='30' year_min='2040' storyline_happens_only_once='1'>"
    "  <DATA_OBJECT type=' player ' person_age_min='25' team_record_min='500' player_position='6'/>"
    "  <DATA_OBJECT type='MANAGER' person_age_min='40'/>"
    "  <ARTICLE id='1' subject='  Headline  ' text='Body' person_age_min='30' wait_days_min='10'"
    "           wait_days_max='5' injury='1' injury_description='sore arm' injury_length='300'"
    "           morale_increase='260'/>"
    "  <ARTICLE id='2' previous_ids='1,,3,'>"
    "    <SUBJECT>Second</SUBJECT>"
    "    <TEXT>\n      A text written\n      over   several\n\n      lines.\n    </TEXT>"
    "  </ARTICLE>"
    "</STORYLINE>"
    "<STORYLINE id='b' random_frequency='20000' trigger_event='spring_start,allstar_game'/>"
    "<STORYLINE id='c'><ARTICLE id='1' text='x'/></STORYLINE>";

TEST_F(StorylineXml, AttributesAndContexts) {
    ASSERT_TRUE(import("first.xml", FIRST_FILE));
    EXPECT_EQ(engine().new_storylines, 3);
    // Two articles of "a" and one of "c"; "b" has none.
    EXPECT_EQ(engine().new_articles, 3);
    EXPECT_TRUE(ui.boxes.empty()) << "unknown attributes are silent outside the trace mode";

    const STORYLINE* a = storyline("a");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->trigger_events, nullptr);
    // The names are trimmed and matched without regard to case, and "bogus" is dropped. The order
    // of the file is kept, not sorted: 12 before 1.
    EXPECT_EQ(*a->trigger_events, (std::vector<int32_t>{12, 1}));
    // A frequency that is given is brought into the range 1 to 10000, so 0 becomes 1 and 20000
    // becomes 10000. Only "c", which gives none, has 0.
    EXPECT_EQ(a->random_frequency, 1);
    EXPECT_EQ(storyline("b")->random_frequency, 10000);
    // "b" uses the spelling trigger_event, which is read like trigger_events.
    EXPECT_EQ(*storyline("b")->trigger_events, (std::vector<int32_t>{11, 20}));
    EXPECT_EQ(storyline("c")->random_frequency, 0);
    EXPECT_EQ(storyline("c")->trigger_events, nullptr);
    // person_age_min is no storyline condition; the others are.
    EXPECT_EQ(conditions(a->conditions), (std::vector<std::pair<int32_t, int16_t>>{{7, 2040}, {79, 1}}));
    ASSERT_EQ(a->data_objects.get_count(), 2);
    const auto* player_role = a->data_objects.get_as<STORYLINE_DATA_OBJECT>(0);
    EXPECT_EQ(player_role->type, 2);
    // team_record_min is left out for a player role, while the age and the position stay.
    EXPECT_EQ(conditions(player_role->conditions), (std::vector<std::pair<int32_t, int16_t>>{{18, 25}, {60, 6}}));
    const auto* manager_role = a->data_objects.get_as<STORYLINE_DATA_OBJECT>(1);
    EXPECT_EQ(manager_role->type, 6);
    // The same person_age_min that counts for the player role is ignored for a manager.
    EXPECT_EQ(manager_role->conditions.get_count(), 0);

    const STORYLINE_ARTICLE* first = article("a", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->subject.c_str(), "Headline");
    EXPECT_EQ(first->wait_days_min, 10);
    // The file says 5, which is below the minimum of 10, so the maximum is raised to the minimum.
    EXPECT_EQ(first->wait_days_max, 10);
    EXPECT_EQ(conditions(first->conditions), (std::vector<std::pair<int32_t, int16_t>>{{18, 30}}));
    ASSERT_NE(first->effects, nullptr);
    EXPECT_EQ(first->effects->injury, 1);
    EXPECT_STREQ(first->effects->injury_description.c_str(), "sore arm");
    EXPECT_EQ(first->effects->injury_length, 300);
    // 260 - 256 = 4. The injury length of 300 above has more room and comes through whole.
    EXPECT_EQ(first->effects->morale_increase, 4) << "kept in 8 bits";

    const STORYLINE_ARTICLE* second = article("a", 2);
    ASSERT_NE(second, nullptr);
    // From "1,,3," the empty entry in the middle becomes 0, but the comma at the end adds nothing.
    EXPECT_EQ(second->previous_ids, (std::vector<int32_t>{1, 0, 3}));
    EXPECT_STREQ(second->subject.c_str(), "Second");
    // Line breaks and runs of spaces become single spaces, and the ends are trimmed. This text
    // comes from a child element, whereas article 1 uses attributes.
    EXPECT_STREQ(second->text.c_str(), "A text written over several lines.");
    EXPECT_EQ(second->effects, nullptr);
}

TEST_F(StorylineXml, UnknownAttributesAreReportedInTraceMode) {
    set_storyline_trace_mode(true);
    ASSERT_TRUE(import("traced.xml", "<STORYLINE id='t' person_age_min='30' bogus='1'/>"));
    EXPECT_TRUE(ui.saw("Error", "Storyline XML file error"));
    // One box for person_age_min, which is no storyline condition, and one for bogus. The import
    // itself still succeeds.
    EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST_F(StorylineXml, ASecondImportReplacesEverything) {
    ASSERT_TRUE(import("first.xml", FIRST_FILE));
    STORYLINE* a = storyline("a");
    // Counters above 0 make it visible that the second import resets them.
    a->usage_count = 5;
    article("a", 1)->usage_count = 3;
    ASSERT_TRUE(import("first.xml", FIRST_FILE));
    EXPECT_EQ(engine().replaced_storylines, 3);
    EXPECT_EQ(engine().replaced_articles, 3);
    // The four counts describe the latest import only: after the first one they stood at 3 new
    // storylines and 3 new articles.
    EXPECT_EQ(engine().new_storylines, 0);
    EXPECT_EQ(engine().new_articles, 0);
    // The object stays at its address, so pointers to a storyline remain usable after another
    // import.
    EXPECT_EQ(storyline("a"), a) << "replaced in place";
    EXPECT_EQ(a->usage_count, 0);
    EXPECT_EQ(article("a", 1)->usage_count, 0);
    EXPECT_EQ(engine().storylines.get_count(), 3);

    // A file that no longer names the triggers drops them; a new article is added.
    ASSERT_TRUE(import("second.xml", "<STORYLINE id='a' random_frequency='5'><ARTICLE id='9' text='new'/></STORYLINE>"));
    EXPECT_EQ(a->trigger_events, nullptr);
    EXPECT_EQ(a->data_objects.get_count(), 0);
    // Articles are merged by id: 1 and 2 stay although this file does not name them, and 9 is
    // added. Triggers and data objects, by contrast, are replaced as a whole.
    EXPECT_EQ(a->articles.get_count(), 3);
    EXPECT_EQ(engine().new_articles, 1);
    EXPECT_EQ(engine().replaced_storylines, 1);
}

TEST_F(StorylineXml, BrokenAndMissingFiles) {
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    EXPECT_FALSE(engine().import_from_xml(folder, "none.xml"));
    EXPECT_FALSE(import("broken.xml", "<STORYLINE id='kept'></STORYLINE><STORYLINE id='x'><ARTICLE></STORYLINE>"));
    EXPECT_TRUE(ui.saw("Error", "mismatched tag at line 1"));
    EXPECT_NE(storyline("kept"), nullptr) << "what was read before the error stays";
    // The folder import takes every ".xml" file.
    ASSERT_TRUE(import("z.xml", "<STORYLINE id='z'/>"));
    // Empties the engine first, so that "z" can only come from the folder import that follows.
    engine().free_storylines();
    FOLDER storylines;
    ASSERT_TRUE(storylines.set_absolute_path(temp.file("custom/storylines").c_str()));
    // The folder holds broken.xml and z.xml, and only the one that reads without an error is
    // counted.
    EXPECT_EQ(engine().import_folder(storylines), 1);
    EXPECT_NE(storyline("z"), nullptr);
}

}  // namespace
