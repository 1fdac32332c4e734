// Tests of the storyline engine: choosing a storyline (frequency, triggers, forced starts, usage order,
// conditions), the first article and its followers, waits, advancing running stories, the statistics file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "news/storyline_engine.h"
#include "news_test_world.h"
#include "zirk/game_random.h"

namespace {

using news_test::NEWS_WORLD;

// A selector that counts its calls and puts player 1 into slot 1.
struct SELECTOR_LOG {
    int32_t calls = 0;
    void* player = nullptr;
};

// The engine hands back the untyped pointer given to its constructor, so data must be a
// SELECTOR_LOG. It accepts every storyline, which leaves frequency, triggers and conditions to
// decide the tests.
bool counting_selector(void* data, const PTRARRAY&, TEXT_ARGUMENTS& subjects) {
    auto* log = static_cast<SELECTOR_LOG*>(data);
    ++log->calls;
    subjects.set(1, log->player, TEXT_ARG_STORY_PLAYER);
    return true;
}

// Each test fills an otherwise empty engine through add, starts stories through start and reads
// the outcome from the engine's own fields, such as subject, which hold the latest article.
class StorylineEngine : public NEWS_WORLD {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NEWS_WORLD::SetUp());
        log.player = player(1);
        // The engine keeps the address of log, a member of the fixture, so both live equally long.
        // The player has to be in log before the first random start.
        engine = std::make_unique<STORYLINE_ENGINE>(db.get(), &counting_selector, &log);
        today = db->world->current_date;
    }
    void TearDown() override {
        // The engine was built on a plain pointer to the base's database, so it goes before the
        // base takes that down.
        engine.reset();
        install_random_source(nullptr);
        NEWS_WORLD::TearDown();
    }

    // A storyline of articles numbered 1.. chained one after the other, each
    // with the given waits.
    STORYLINE* add(const char* id, int32_t frequency, int32_t articles = 1, int16_t wait_min = 0,
                   int16_t wait_max = 0, std::vector<int32_t> triggers = {}) {
        auto* storyline = new STORYLINE();
        storyline->id = id;
        storyline->random_frequency = frequency;
        // Without triggers the pointer stays null, which marks a storyline for random starts only.
        if (!triggers.empty()) storyline->trigger_events = std::make_unique<std::vector<int32_t>>(triggers);
        for (int32_t a = 1; a <= articles; ++a) {
            auto* article = new STORYLINE_ARTICLE();
            article->id = a;
            // The token prints a last name, so a subject such as "saga 2 Smith" tells the
            // storyline, the article and the person at once.
            article->subject = (std::string(id) + " " + std::to_string(a) + " [%personname l]").c_str();
            article->text = "text";
            article->wait_days_min = wait_min;
            article->wait_days_max = wait_max;
            // Article 1 has no predecessor and so opens the story; article 3 follows 2, and 2
            // follows 1.
            if (a > 1) article->previous_ids.push_back(a - 1);
            storyline->articles.add(article);
        }
        engine->storylines.add(storyline);
        return storyline;
    }
    static void add_condition(PTRARRAY& list, int32_t id, int16_t value) {
        auto* condition = new STORYLINE_CONDITION();
        condition->condition_id = id;
        condition->value = value;
        list.add(condition);
    }
    // The defaults make a random start with slot 1 empty, which the selector then fills. With an
    // event, the caller gives the object for slot 1.
    bool start(int32_t event = 0, void* object = nullptr, int32_t kind = TEXT_ARG_NONE) {
        TEXT_ARGUMENTS subjects;
        subjects.set(0, league, TEXT_ARG_LEAGUE);
        subjects.set(1, object, kind);
        return engine->start_storyline_in_engine(event, today, subjects);
    }
    CALENDAR_DATE days_later(int32_t days) const {
        CALENDAR_DATE date = today;
        date.add_days(days);
        return date;
    }
    std::vector<std::string> order() const {
        std::vector<std::string> ids;
        for (int32_t i = 0; i < engine->storylines.get_count(); ++i)
            ids.emplace_back(engine->storylines.get_as<STORYLINE>(i)->id.c_str());
        return ids;
    }
    // A seed whose first draw gives the selection draw r (1..10000) in range.
    static uint32_t seed_drawing(int32_t r_low, int32_t r_high) {
        for (uint32_t seed = 1;; ++seed) {
            GAME_RANDOM probe(seed);
            // Must match the engine's own formula. For r = 1 the raw draw has to be 0 to 3: 3
            // gives 0.92, cut to 0, while 4 gives 1.22 and r = 2. The loop has no other end, so
            // the range asked for must be reachable.
            int32_t r = 1 + static_cast<int32_t>(probe.next() / 32767.0 * 10000);
            if (r >= r_low && r <= r_high) return seed;
        }
    }

    SELECTOR_LOG log;
    // Hides the member of the same name in NEWS_WORLD, which is the text engine.
    std::unique_ptr<STORYLINE_ENGINE> engine;
    CALENDAR_DATE today;
};

TEST_F(StorylineEngine, FrequencyDecidesARandomStart) {
    add("always", 10000);
    add("rarely", 1);
    // A storyline is taken when the draw is not above its frequency: 10000 takes any draw from 1
    // to 10000, 1 takes only a draw of 1.
    zirk_srand(seed_drawing(2, 10000));
    ASSERT_TRUE(start());
    EXPECT_STREQ(engine->subject.c_str(), "always 1 Smith");
    EXPECT_EQ(order(), (std::vector<std::string>{"rarely", "always"})) << "the least used comes first";
    // "rarely" is first now, but only a draw of 1 takes it.
    zirk_srand(seed_drawing(2, 10000));
    ASSERT_TRUE(start());
    EXPECT_STREQ(engine->subject.c_str(), "always 1 Smith");
    zirk_srand(seed_drawing(1, 1));
    ASSERT_TRUE(start());
    EXPECT_STREQ(engine->subject.c_str(), "rarely 1 Smith");

    // Without a league in slot 0, or a frequency of 0, nothing starts.
    TEXT_ARGUMENTS no_league;
    EXPECT_FALSE(engine->start_storyline_in_engine(0, today, no_league));
    engine->free_storylines();
    add("never", 0);
    EXPECT_FALSE(start());
}

TEST_F(StorylineEngine, TriggersAndForcedStarts) {
    add("weekly", 10000, 1, 0, 0, {30});
    log.calls = 0;
    // Player 2 is given by the caller, so "Brown" in the subject shows that the selector's player
    // 1 was not used.
    ASSERT_TRUE(start(30, player(2), TEXT_ARG_STORY_PLAYER));
    EXPECT_EQ(log.calls, 0) << "a trigger start never asks the selector";
    EXPECT_STREQ(engine->subject.c_str(), "weekly 1 Brown");
    // The storyline lists event 30 only, so event 22 finds nothing.
    EXPECT_FALSE(start(22, player(2), TEXT_ARG_STORY_PLAYER));
    ASSERT_TRUE(start());
    EXPECT_EQ(log.calls, 1) << "a random start considers triggered storylines too";

    // With a frequency of 0 it can start only by being forced.
    STORYLINE* quiet = add("quiet", 0);
    engine->forced_storyline = quiet;
    ASSERT_TRUE(start());
    EXPECT_STREQ(engine->subject.c_str(), "quiet 1 Smith");
    EXPECT_EQ(engine->forced_storyline, nullptr);
    engine->forced_storyline = quiet;
    // The failed start uses up the forced storyline too, so it cannot slip into a later start.
    EXPECT_FALSE(start(12)) << "a forced start has no event";
    EXPECT_EQ(engine->forced_storyline, nullptr);
}

TEST_F(StorylineEngine, UsageOrderAndOnlyOnce) {
    add("x", 10000)->usage_count = 5;
    add("y", 10000);
    add("z", 10000)->usage_count = 2;
    // The list order decides: x comes first.
    ASSERT_TRUE(start());
    // x was first and took the start although it was the most used: the list is sorted by usage
    // after a start, not before it. The counts are now 0, 2 and 6.
    EXPECT_EQ(order(), (std::vector<std::string>{"y", "z", "x"}));
    EXPECT_EQ(engine->storylines.get_as<STORYLINE>(2)->usage_count, 6);
    EXPECT_EQ(engine->storylines.get_as<STORYLINE>(2)->last_started.day, today.day);

    engine->free_storylines();
    STORYLINE* once = add("once", 10000);
    // Condition 79 with the value 1 allows a single start; as no other storyline exists, the
    // second try returns false.
    add_condition(once->conditions, 79, 1);
    EXPECT_TRUE(start());
    EXPECT_FALSE(start());
    EXPECT_EQ(once->usage_count, 1);
}

TEST_F(StorylineEngine, WaitsBetweenArticles) {
    // Equal shortest and longest waits fix the follower to day 3, whatever is drawn.
    add("saga", 10000, 2, 3, 3);
    ASSERT_TRUE(start());
    ASSERT_EQ(engine->count_running_instances(nullptr), 1);
    EXPECT_FALSE(engine->advance_ongoing_story(days_later(2)));
    ASSERT_TRUE(engine->advance_ongoing_story(days_later(3)));
    EXPECT_STREQ(engine->subject.c_str(), "saga 2 Smith");
    EXPECT_EQ(engine->count_running_instances(nullptr), 0);
    const PTRARRAY& written = engine->find_storyline(ZIRK_STRING("saga"))->articles;
    for (int32_t i = 0; i < written.get_count(); ++i)
        EXPECT_TRUE(written.get_as<STORYLINE_ARTICLE>(i)->last_used.is_set()) << "a written article keeps its date";

    // A shortest wait above the longest one waits the shortest.
    engine->free_storylines();
    // Finished stories can stay in this list, so it is emptied to make the new story the one at
    // index 0.
    engine->free_ongoing_stories();
    add("odd", 10000, 2, 5, 2);
    ASSERT_TRUE(start());
    const ONGOING_STORY* story = engine->ongoing_stories.get_as<ONGOING_STORY>(0);
    EXPECT_TRUE(story->next_article_date.is_same_day(days_later(5)));
}

TEST_F(StorylineEngine, AFollowerWhoseConditionsFailEndsTheStory) {
    STORYLINE* short_story = add("short", 10000, 2);
    // The condition sits on article 2, at index 1. The follower is chosen while the first article
    // is being written, so the story has ended right after the start, without any advance.
    add_condition(short_story->articles.get_as<STORYLINE_ARTICLE>(1)->conditions, 18, 99);
    ASSERT_TRUE(start());
    EXPECT_EQ(engine->count_running_instances(nullptr), 0);
}

TEST_F(StorylineEngine, TwoStoriesDueOnOneDay) {
    add("one", 10000, 2, 1, 1);
    add("two", 10000, 2, 1, 1);
    ASSERT_TRUE(start());
    ASSERT_TRUE(start());
    ASSERT_EQ(engine->count_running_instances(nullptr), 2);
    std::vector<std::string> subjects;
    const CALENDAR_DATE tomorrow = days_later(1);
    // Each call writes at most one article and returns false once nothing more is due, so callers
    // have to loop.
    while (engine->advance_ongoing_story(tomorrow)) {
        subjects.emplace_back(engine->subject.c_str());
        EXPECT_EQ(engine->first_person, static_cast<void*>(player(1)));
        EXPECT_EQ(engine->first_league, league);
    }
    // Sorted because the test leaves open which of the two stories comes first.
    std::sort(subjects.begin(), subjects.end());
    EXPECT_EQ(subjects, (std::vector<std::string>{"one 2 Smith", "two 2 Smith"}));
}

TEST_F(StorylineEngine, BrokenStoriesEnd) {
    // A story whose storyline is gone is finished (and no longer saved).
    auto* orphan = new ONGOING_STORY();
    // Stories refer to their storyline by id, so the reference can outlast the storyline.
    orphan->storyline_id = "gone";
    orphan->next_article_id = 1;
    orphan->next_article_date = today;
    engine->ongoing_stories.add(orphan);
    EXPECT_FALSE(engine->advance_ongoing_story(today));
    EXPECT_EQ(orphan->finished, 1);

    // Articles that follow themselves without a wait: a day's advance ends.
    STORYLINE* circle = add("circle", 10000, 2);
    // Article 2 now follows both 1 and itself, so the story never runs out of followers.
    circle->articles.get_as<STORYLINE_ARTICLE>(1)->previous_ids.push_back(2);
    ASSERT_TRUE(start());
    int32_t written = 0;
    while (engine->advance_ongoing_story(today)) ++written;
    // The start wrote article 1 and two advances wrote article 2 twice. The third call returns
    // false although the wait is 0, but the story stays running and goes on the next day.
    EXPECT_EQ(written, 2);
    EXPECT_EQ(engine->count_running_instances(nullptr), 1);
    EXPECT_TRUE(engine->advance_ongoing_story(days_later(1)));
}

TEST_F(StorylineEngine, StatisticsFile) {
    STORYLINE* three = add("three", 10000, 3, 0, 0);
    three->usage_count = 2;
    three->articles.get_as<STORYLINE_ARTICLE>(0)->usage_count = 2;
    three->articles.get_as<STORYLINE_ARTICLE>(0)->effects = std::make_unique<STORYLINE_EFFECTS>();
    three->articles.get_as<STORYLINE_ARTICLE>(0)->effects->injury = 1;
    three->injury_count = 2;
    STORYLINE* one = add("one", 10000, 1);
    one->usage_count = 1;
    one->articles.get_as<STORYLINE_ARTICLE>(0)->usage_count = 1;
    ASSERT_TRUE(engine->write_statistics());
    std::string stats = test_support::read_file(temp.file("custom/storyline_stats.txt"));
    // Carriage returns are removed so that the comparison does not depend on the line ends
    // written.
    stats.erase(std::remove(stats.begin(), stats.end(), '\r'), stats.end());
    // One row per article, with the storyline's own columns repeated in each; X marks an article
    // with an injury effect. The totals add up usage: 2 + 1 starts, and 2 + 1 articles written,
    // although four articles are defined.
    EXPECT_EQ(stats,
              "SLID\tUsage\tInjuries\tCEI\tArtID\tUsage\tInjury\tCEI\n"
              "three\t2\t2\t0\t1\t2\tX\t\n"
              "three\t2\t2\t0\t2\t0\t\t\n"
              "three\t2\t2\t0\t3\t0\t\t\n"
              "one\t1\t0\t0\t1\t1\t\t\n"
              "\n\nTotal storylines started: 3\nTotal articles: 3\nTotal injuries: 2\nTotal CEI: 0\n");
}

TEST_F(StorylineEngine, IdsOrderAndRunningCounts) {
    STORYLINE a;
    STORYLINE b;
    a.id = "alpha";
    b.id = "beta";
    EXPECT_LT(STORYLINE_ENGINE::compare_storyline_ids(a, b), 0);
    STORYLINE unnamed;
    // A storyline without an id sorts before every named one.
    EXPECT_LT(STORYLINE_ENGINE::compare_storyline_ids(unnamed, a), 0);
    // The wait of two days keeps the story running after its start, so there is an instance to
    // count.
    add("run", 10000, 2, 2, 2);
    ASSERT_TRUE(start());
    const ZIRK_STRING run("run");
    const ZIRK_STRING other("other");
    // The id limits the count to one storyline; a null pointer, as in the tests above, counts them
    // all.
    EXPECT_EQ(engine->count_running_instances(&run), 1);
    EXPECT_EQ(engine->count_running_instances(&other), 0);
}

}  // namespace
