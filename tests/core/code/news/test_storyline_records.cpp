// Tests of the storyline records: stored forms of storylines, articles and ongoing stories.
#include <gtest/gtest.h>

#include <string>

#include "memory_device.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/news/storyline_records.h"
#include "model/world/stored_forms.h"
#include "stored_bytes.h"
#include "zirk/data_io.h"
#include "zirk/ptrarray.h"

namespace {

using test_support::MEMORY_DEVICE;

// Returns a raw pointer that each caller hands straight to a conditions list. The value is an
// int16_t, which leaves room for negative and two-byte numbers such as -300.
STORYLINE_CONDITION* make_condition(int32_t id, int16_t value) {
    auto* c = new STORYLINE_CONDITION();
    c->condition_id = id;
    c->value = value;
    return c;
}

// A storyline with every field away from its default.
STORYLINE* make_full_storyline() {
    // The caller holds the storyline in a unique_ptr. Conditions, role and articles go into the
    // storyline's own lists, and no test deletes them one by one.
    auto* s = new STORYLINE();
    s->id = ZIRK_STRING("Slump");
    s->random_frequency = 250;
    s->usage_count = 3;
    s->injury_count = 2;
    s->cei_count = -1;
    s->last_started.set_date_time(5, 2030, 17, 8, 9, 10);
    // The list sits behind a pointer, so "no triggers" is a null pointer in memory and a count of
    // 0 in the stored form.
    s->trigger_events = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{4, 36});
    auto* role = new STORYLINE_DATA_OBJECT();
    role->type = 2;
    // -300 is negative and too large for 8 bits, so the round trip shows that both bytes and the
    // sign of a value are kept.
    role->conditions.add(make_condition(12, -300));
    role->conditions.add(make_condition(80, 7));
    s->data_objects.add(role);
    s->conditions.add(make_condition(1, 99));
    // Article 1 has neither previous ids nor effects and article 2 has both, so one storyline
    // covers the empty and the filled form of each optional part.
    for (int32_t n = 1; n <= 2; ++n) {
        auto* a = new STORYLINE_ARTICLE();
        a->id = n;
        if (n == 2) a->previous_ids = {1, 5};
        a->conditions.add(make_condition(40 + n, static_cast<int16_t>(n)));
        a->wait_days_min = 3;
        a->wait_days_max = 9;
        a->usage_count = 11 * n;
        a->last_used.set_date(7, 2029, 1);
        a->subject = ZIRK_STRING("Subject");
        a->text = ZIRK_STRING("Body text");
        if (n == 2) {
            a->effects = std::make_unique<STORYLINE_EFFECTS>();
            a->effects->retirement = 1;
            a->effects->injury = 1;
            a->effects->injury_description = ZIRK_STRING("torn ligament");
            // 400 does not fit in one byte. The stored length takes 2 bytes, while the six numbers
            // after it take one each.
            a->effects->injury_length = 400;
            a->effects->injury_cei = 1;
            a->effects->morale_increase = 2;
            a->effects->morale_decrease = 3;
            a->effects->suspension_days = 4;
            a->effects->talent_increase = 5;
            a->effects->talent_decrease = 6;
        }
        s->articles.add(a);
    }
    return s;
}

// Fills only the first and the last subject slot. Slot 9 lies beyond the five slots of version 1
// data, and the slots between keep their defaults. The caller must free the story, through a
// unique_ptr or ptrarray_delete_all().
ONGOING_STORY* make_story(const char* id, uint8_t finished) {
    auto* o = new ONGOING_STORY();
    o->storyline_id = ZIRK_STRING(id);
    o->last_article_id = 1;
    o->last_article_date.set_date(4, 2031, 2);
    o->next_article_id = 2;
    o->next_article_date.set_date(4, 2031, 9);
    o->finished = finished;
    o->subjects.kinds[0] = 11;
    o->subjects.ids[0] = 3;
    o->subjects.kinds[9] = 2;
    o->subjects.ids[9] = 1234;
    return o;
}

// Returns the written bytes even when the write fails: EXPECT_TRUE records the failure and goes
// on, whereas an ASSERT can only stand in a function returning void.
std::string write_client(DATA_DEVICE_CLIENT& client) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(client.put_to_data_device(device));
    return device.text();
}

TEST(StorylineRecords, FullStorylineRoundTripsByteIdentical) {
    std::unique_ptr<STORYLINE> original(make_full_storyline());
    const std::string bytes = write_client(*original);

    STORYLINE read;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_data_device(device));
    // The reader has to stop exactly at the end. A smaller position would mean unread bytes, which
    // would shift whatever is stored after this record.
    EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
    // Writing the read storyline again compares all stored fields at once. A field lost in both
    // directions would still give equal bytes, which is why some values are also checked directly
    // below.
    EXPECT_EQ(write_client(read), bytes);

    ASSERT_TRUE(read.trigger_events);
    EXPECT_EQ(*read.trigger_events, (std::vector<int32_t>{4, 36}));
    ASSERT_EQ(read.articles.get_count(), 2);
    const auto* second = read.articles.get_as<STORYLINE_ARTICLE>(1);
    EXPECT_EQ(second->previous_ids, (std::vector<int32_t>{1, 5}));
    ASSERT_TRUE(second->effects);
    EXPECT_EQ(second->effects->injury_length, 400);
    EXPECT_FALSE(read.articles.get_as<STORYLINE_ARTICLE>(0)->effects);
    EXPECT_EQ(
        read.data_objects.get_as<STORYLINE_DATA_OBJECT>(0)->conditions.get_as<STORYLINE_CONDITION>(0)->value,
        -300);
}

TEST(StorylineRecords, StorylineWithoutTriggersHasNoListAfterReading) {
    STORYLINE original;
    original.id = ZIRK_STRING("x");
    const std::string bytes = write_client(original);
    // id (4 + 1), disabled, frequency, three counters, date, then a trigger count of 0.
    ASSERT_GE(bytes.size(), 5u + 1 + 4 + 12 + 7 + 4);
    EXPECT_EQ(bytes.substr(5 + 1 + 4 + 12 + 7, 4), std::string(4, '\0'));

    STORYLINE read;
    // Leaves an old list in the target, so the last check proves that a stored count of 0 removes
    // it; a fresh storyline would pass without that.
    read.trigger_events = std::make_unique<std::vector<int32_t>>(std::vector<int32_t>{1});
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_FALSE(read.trigger_events);
}

TEST(StorylineRecords, StorylineBelowVersionSixIsRefused) {
    std::unique_ptr<STORYLINE> original(make_full_storyline());
    STORYLINE read;
    // Starts at -1 so that the 0 expected below must have been stored by the call.
    int32_t consumed = -1;
    EXPECT_FALSE(test_support::read_under(read, write_client(*original),
                                          stored_forms_with(RECORD_KIND_STORYLINE, 5), &consumed));
    // The refusal comes before a byte is consumed and before the id is set, so the target stays as
    // it was.
    EXPECT_EQ(consumed, 0);
    EXPECT_TRUE(read.id.is_empty());
}

// Older article versions: which fields are read and what the missing ones become.
TEST(StorylineRecords, OlderArticleVersions) {
    struct CASE {
        int32_t version;
        bool has_subject;
        int16_t wait_min;
        int16_t wait_max;
    };
    // The source waits are 3 and 9. Versions 1 and 2 give 0 for both, version 3 gives the minimum
    // for both (3 and 3), and version 4 keeps the two apart. The subject is there from version 2
    // on.
    const CASE cases[] = {{1, false, 0, 0}, {2, true, 0, 0}, {3, true, 3, 3}, {4, true, 3, 9}};
    std::unique_ptr<STORYLINE> full(make_full_storyline());
    // Article 2 is the one with previous ids and effects, which must come back in all four
    // versions. The pointer leads into "full", which outlives the loop.
    STORYLINE_ARTICLE* source = full->articles.get_as<STORYLINE_ARTICLE>(1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        MEMORY_DEVICE written;
        // The version passed here selects the form that serialize() writes, so the old data is
        // made from the current class.
        DATA_IO out(written, DATA_IO::WRITING, c.version);
        ASSERT_TRUE(source->serialize(out));

        STORYLINE_ARTICLE read;
        // 77 is neither a source value nor a default, so a wait that the reader leaves untouched
        // shows up, even where 0 is expected.
        read.wait_days_min = 77;
        read.wait_days_max = 77;
        ASSERT_TRUE(test_support::read_all_under(
            read, written.text(), stored_forms_with(RECORD_KIND_STORYLINE_ARTICLE, c.version)));
        EXPECT_EQ(read.subject.is_empty(), !c.has_subject);
        EXPECT_EQ(read.wait_days_min, c.wait_min);
        EXPECT_EQ(read.wait_days_max, c.wait_max);
        EXPECT_EQ(read.last_used.is_set(), c.version >= 4);
        EXPECT_TRUE(read.effects);
        EXPECT_EQ(read.previous_ids, source->previous_ids);
    }
}

TEST(StorylineRecords, ArticleKeepsTheLastOfSeveralEffects) {
    STORYLINE_ARTICLE article;
    article.effects = std::make_unique<STORYLINE_EFFECTS>();
    article.effects->suspension_days = 1;
    std::string bytes = write_client(article);
    // Duplicate the effects record behind a count of 2, the second one different.
    // Layout at version 4: id 4, subject 4, text 4, usage 4, date 7, waits 4, count 4.
    const size_t count_at = 4 + 4 + 4 + 4 + 7 + 2 + 2;
    // Retirement and injury take 1 byte each, the empty description 4 for its length, the injury
    // length 2, and six one-byte numbers follow: 14 bytes. Suspension is the fourth of the six, at
    // offset 8 + 3 = 11.
    const size_t effects_size = 1 + 1 + 4 + 2 + 6;
    std::string second = bytes.substr(count_at + 4, effects_size);
    second[1 + 1 + 4 + 2 + 3] = 9;  // suspension_days
    // The count is stored low byte first, so changing this one byte turns 1 into 2.
    bytes[count_at] = 2;
    // 27 + 4 + 14 = 45 is the position right after the first effects record. Inserting there keeps
    // the rest of the article in order behind the second one.
    bytes.insert(count_at + 4 + effects_size, second);

    STORYLINE_ARTICLE read;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_data_device(device));
    ASSERT_TRUE(read.effects);
    EXPECT_EQ(read.effects->suspension_days, 9);
}

TEST(StorylineRecords, TruncatedDataFails) {
    std::unique_ptr<STORYLINE> full(make_full_storyline());
    const std::string storyline_bytes = write_client(*full);
    // Tries each length from empty to one byte short; the full length is left out because it reads
    // successfully. This holds only while the last stored field is required, so an optional field
    // at the end would break the test.
    for (size_t size = 0; size < storyline_bytes.size(); ++size) {
        STORYLINE read;
        MEMORY_DEVICE device(storyline_bytes.substr(0, size));
        EXPECT_FALSE(read.get_from_data_device(device)) << size;
    }
    std::unique_ptr<ONGOING_STORY> story(make_story("Slump", 0));
    const std::string story_bytes = write_client(*story);
    for (size_t size = 0; size < story_bytes.size(); ++size) {
        ONGOING_STORY read;
        MEMORY_DEVICE device(story_bytes.substr(0, size));
        EXPECT_FALSE(read.get_from_data_device(device)) << size;
    }
}

TEST(StorylineRecords, DamagedCountFailsWithoutAllocating) {
    std::unique_ptr<STORYLINE> full(make_full_storyline());
    std::string bytes = write_client(*full);
    // The id "Slump" takes 4 + 5 bytes, so the trigger count starts at 33. A new field stored
    // before it moves this offset.
    const size_t trigger_count_at = 4 + 5 + 1 + 4 + 12 + 7;
    // Low byte first, these bytes are 2147483647, the largest int32_t. The read has to fail
    // without building a list for that many ids.
    bytes.replace(trigger_count_at, 4, std::string("\xff\xff\xff\x7f", 4));
    STORYLINE read;
    MEMORY_DEVICE device(bytes);
    EXPECT_FALSE(read.get_from_data_device(device));
    EXPECT_FALSE(read.trigger_events);
}

TEST(OngoingStory, RoundTripAndVersionOneSlots) {
    std::unique_ptr<ONGOING_STORY> story(make_story("Slump", 0));
    const std::string bytes = write_client(*story);
    // 9 + 4 + 7 + 4 + 7 + 80 = 111 bytes. The finished mark has no place in this sum, so it is not
    // part of the stored story.
    EXPECT_EQ(bytes.size(), 4u + 5 + 4 + 7 + 4 + 7 + 10 * 8);
    ONGOING_STORY read;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(write_client(read), bytes);

    // Version 1 data holds five slots; the rest read as empty.
    ONGOING_STORY old_read;
    // Puts something in the last slot, which the version 1 read must clear to KIND_NONE and -1.
    old_read.subjects.kinds[9] = 2;
    // Cutting 5 * 8 = 40 bytes off the end leaves 71, the length of a story with five slots. This
    // works because the slots are stored last.
    ASSERT_TRUE(test_support::read_all_under(old_read, bytes.substr(0, bytes.size() - 5 * 8),
                                             stored_forms_with(RECORD_KIND_ONGOING_STORY, 1)));
    EXPECT_EQ(old_read.subjects.kinds[0], 11);
    for (int32_t slot = 5; slot < ONGOING_STORY::SUBJECT_SLOTS; ++slot) {
        EXPECT_EQ(old_read.subjects.kinds[slot], ONGOING_STORY::KIND_NONE);
        EXPECT_EQ(old_read.subjects.ids[slot], -1);
    }
}

// A finished story must not come back as running after a save and load (it
// would post its last article again): it is left out of the stored list.
TEST(OngoingStory, FinishedMarkSurvivesSaveAndLoad) {
    PTRARRAY stories;
    stories.add(make_story("A", 0));
    stories.add(make_story("B", 1));
    stories.add(make_story("C", 0));
    MEMORY_DEVICE written;
    DATA_IO out(written, DATA_IO::WRITING, ONGOING_STORY::CURRENT_VERSION);
    ASSERT_TRUE(serialize_ongoing_stories(out, stories));

    PTRARRAY loaded;
    MEMORY_DEVICE device(written.text());
    DATA_IO in(device, DATA_IO::READING, ONGOING_STORY::CURRENT_VERSION);
    ASSERT_TRUE(serialize_ongoing_stories(in, loaded));
    // Three stories went in and two come out. Ending at the last byte shows that the stored count
    // agrees with the stories written, with no trace of "B" left behind.
    EXPECT_EQ(device.position, static_cast<int32_t>(written.bytes.size()));
    ASSERT_EQ(loaded.get_count(), 2);
    for (int32_t i = 0; i < loaded.get_count(); ++i) {
        const auto* story = loaded.get_as<ONGOING_STORY>(i);
        EXPECT_EQ(story->finished, 0);
        EXPECT_FALSE(story->storyline_id == ZIRK_STRING("B"));
    }
    // The arrays hold raw pointers, and loading made new stories for the second one, so both have
    // to be emptied by hand.
    ptrarray_delete_all<ONGOING_STORY>(stories);
    ptrarray_delete_all<ONGOING_STORY>(loaded);
}

}  // namespace
