// Tests of the in-game mail records: stored forms, the two lists, slots, stored texts and text files.
#include <gtest/gtest.h>

#include <string>

#include "memory_device.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/news/message_records.h"
#include "test_support.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/ptrarray.h"

namespace {

using test_support::hex;
using test_support::MEMORY_DEVICE;

// Fills the record with values that differ from each other and from the defaults, so a swapped or
// skipped field shows up in the bytes. The flags are the reverse of a new message's: deleted is 1,
// text_unsaved and notify are 0. The caller owns the result and must delete it or put it into a
// LISTS.
MAIL_MESSAGE* make_full_message(int32_t id) {
    auto* m = new MAIL_MESSAGE();
    m->id = id;
    for (int32_t i = 0; i < MAIL_MESSAGE::PLAYER_SLOTS; ++i) m->player_ids[i] = 100 + i;
    for (int32_t i = 0; i < MAIL_MESSAGE::TEAM_SLOTS; ++i) m->team_ids[i] = 200 + i;
    m->league_ids[0] = 7;
    m->league_ids[1] = 8;
    m->scope = MESSAGE_SCOPE_NEWS;
    m->category = MESSAGE_CATEGORY_INJURY_NEWS;
    m->sender_kind = MESSAGE_SENDER_NEWS_SERVICE;
    m->sender_id = 31;
    m->recipient_manager_id = -1;
    m->action = MESSAGE_ACTION_JOB_OFFER;
    // The arguments run month, year, day and then the time, whereas the stored record has the day
    // first.
    m->date.set_date_time(6, 2031, 15, 13, 45, 30);
    m->deleted = 1;
    m->text_unsaved = 0;
    m->notify = 0;
    return m;
}

// The same serialize method reads and writes, and the mode given to DATA_IO decides which.
std::string write_message(MAIL_MESSAGE& m, int32_t version) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, version);
    EXPECT_TRUE(m.serialize(io));
    return device.text();
}

TEST(GameMailMessage, DefaultsAndSlots) {
    MAIL_MESSAGE m;
    EXPECT_STREQ(m.subject.c_str(), "");
    EXPECT_STREQ(m.body.c_str(), "");
    EXPECT_EQ(m.notify, 1);
    EXPECT_EQ(m.text_unsaved, 1);
    EXPECT_EQ(m.deleted, 0);
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.scope, 0);
    EXPECT_EQ(m.recipient_manager_id, 0);
    EXPECT_FALSE(m.date.is_set());

    // A slot written directly is kept; ids fill the free slots in order and
    // are dropped once every slot is taken; duplicates are not tested.
    m.player_ids[1] = 9;
    // Slot 1 already holds 9, so 1 goes to slot 0, the two 2s to slots 2 and 3, and 3 to slot 4.
    // Then 4 and 5 find no room.
    for (int32_t id : {1, 2, 2, 3, 4, 5}) m.add_player_id(id);
    const int32_t players[] = {1, 9, 2, 2, 3};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(m.player_ids[i], players[i]) << i;
    for (int32_t id : {11, 12, 13, 14, 15, 16}) m.add_team_id(id);
    EXPECT_EQ(m.team_ids[4], 15);
    for (int32_t id : {21, 22, 23}) m.add_league_id(id);
    EXPECT_EQ(m.league_ids[0], 21);
    EXPECT_EQ(m.league_ids[1], 22);
}

TEST(GameMailMessage, RecordRoundTripIsByteIdentical) {
    MAIL_MESSAGE* original = make_full_message(0x01020304);
    const std::string bytes = write_message(*original, MESSAGES_FILE_VERSION);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(MAIL_MESSAGE::RECORD_SIZE));
    // Numbers are stored with the low byte first: the id 0x01020304 becomes 04 03 02 01, and 0x64
    // is the first player id, 100. The id, five players, five teams and two leagues take 4 + 20 +
    // 20 + 8 = 52 bytes, which is why the next check starts at 52.
    EXPECT_EQ(hex(bytes.substr(0, 8)), "04 03 02 01 64 00 00 00");
    // scope .. action, the date (day, month, year, hour, minute, second), deleted, text_unsaved, priority.
    EXPECT_EQ(hex(bytes.substr(52)),
              "03 00 00 00 08 00 00 00 05 00 00 00 1F 00 00 00 FF FF FF FF FD FF FF FF "
              "0F 06 EF 07 0D 2D 1E 01 00 00");

    MAIL_MESSAGE copy;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(device.position, MAIL_MESSAGE::RECORD_SIZE);
    EXPECT_EQ(copy.action, MESSAGE_ACTION_JOB_OFFER);
    EXPECT_EQ(copy.text_unsaved, 0);
    // The original had notify 0, so the 1 found here is the default of a new message.
    EXPECT_EQ(copy.notify, 1) << "notify is not stored";
    EXPECT_EQ(write_message(copy, MESSAGES_FILE_VERSION), bytes);
    delete original;
}

TEST(GameMailMessage, OlderRecordsLackTheUnsavedFlag) {
    MAIL_MESSAGE* original = make_full_message(5);
    const std::string newest = write_message(*original, MESSAGES_FILE_VERSION);
    // Written always, whatever the version.
    EXPECT_EQ(write_message(*original, 2), newest);

    // One byte less leaves 85, with the unsaved flag, a 0, now last. Reading at version 2 stops
    // before that byte, so text_unsaved keeps its default of 1 instead of becoming 0.
    const std::string older = newest.substr(0, newest.size() - 1);
    MAIL_MESSAGE copy;
    MEMORY_DEVICE device(older);
    DATA_IO io(device, DATA_IO::READING, 2);
    ASSERT_TRUE(copy.serialize(io));
    EXPECT_EQ(copy.text_unsaved, 1);
    EXPECT_EQ(copy.deleted, 1);
    EXPECT_EQ(copy.date.year, 2031);

    // The same bytes are a record cut short at the current version.
    MAIL_MESSAGE cut;
    MEMORY_DEVICE short_device(older);
    // The current version needs all 86 bytes, so the read must report failure rather than accept a
    // record without its last field.
    EXPECT_FALSE(cut.get_from_data_device(short_device));
    delete original;
}

TEST(MessageRecipient, RecordLayoutAndRoundTrip) {
    MESSAGE_RECIPIENT fresh;
    EXPECT_EQ(fresh.message_id + fresh.manager_id + fresh.id, 0);
    EXPECT_EQ(fresh.read + fresh.deleted + fresh.response_needed + fresh.responded, 0);

    MESSAGE_RECIPIENT r;
    r.id = 3;
    r.deleted = 1;
    r.read = 1;
    r.response_needed = 1;
    r.responded = 1;
    r.message_id = 0x1234;
    r.manager_id = 2;
    MEMORY_DEVICE out;
    ASSERT_TRUE(r.put_to_data_device(out));
    // The layout is the id, four flags of one byte each, the message id and the manager id, 16
    // bytes in all. The 0x1234 shows up as 34 12.
    EXPECT_EQ(hex(out.bytes), "03 00 00 00 01 01 01 01 34 12 00 00 02 00 00 00");

    MESSAGE_RECIPIENT copy;
    MEMORY_DEVICE in(out.text());
    ASSERT_TRUE(copy.get_from_data_device(in));
    MEMORY_DEVICE again;
    ASSERT_TRUE(copy.put_to_data_device(again));
    EXPECT_EQ(again.text(), out.text());

    // 15 of the 16 bytes, so the cut falls inside the last field, the manager id.
    MEMORY_DEVICE cut(out.text().substr(0, 15));
    EXPECT_FALSE(MESSAGE_RECIPIENT().get_from_data_device(cut));
}

// Owns the records in both lists. A failed ASSERT returns from the test early, and the destructor
// still frees whatever was made or read up to then.
struct LISTS {
    PTRARRAY messages;
    PTRARRAY recipients;
    ~LISTS() {
        ptrarray_delete_all<MAIL_MESSAGE>(messages);
        ptrarray_delete_all<MESSAGE_RECIPIENT>(recipients);
    }
};

TEST(MessageLists, RoundTripAtEveryVersionAndCountsChecked) {
    LISTS lists;
    lists.messages.add(make_full_message(1));
    lists.messages.add(make_full_message(2));
    for (int32_t i = 1; i <= 3; ++i) {
        auto* r = new MESSAGE_RECIPIENT();
        r->id = i;
        r->message_id = 1 + i % 2;
        r->manager_id = i;
        r->read = static_cast<uint8_t>(i % 2);
        lists.recipients.add(r);
    }
    // Only the first message gets a priority other than 0, so a read that lacks the field can be
    // told from one that has it.
    lists.messages.get_as<MAIL_MESSAGE>(0)->priority = 1;
    for (int32_t version : {4, 3, 2}) {
        SCOPED_TRACE(version);
        MEMORY_DEVICE out;
        DATA_IO write_io(out, DATA_IO::WRITING, version);
        ASSERT_TRUE(serialize_message_lists(write_io, lists.messages, lists.recipients));
        // Each list is its count followed by its records: 4 + 172 + 4 + 48 = 228 bytes. The size
        // is the same for every version because writing ignores the version.
        ASSERT_EQ(out.bytes.size(), 4u + 2 * 86 + 4 + 3 * 16);

        // An older file: the same records without their last bytes (the priority, then the unsaved flag).
        std::string bytes = out.text();
        const size_t kept = static_cast<size_t>(MAIL_MESSAGE::record_size(version));
        // Works from the last record to the first, so that an erase does not shift the offset of
        // the record still to be cut. At version 2, 84 bytes are kept: two bytes go at 4 + 86 + 84
        // = 174, then two at 88. At version 4 nothing is erased.
        for (int32_t record = 1; record >= 0; --record) bytes.erase(4 + record * 86 + kept, 86 - kept);

        LISTS read;
        MEMORY_DEVICE in(bytes);
        DATA_IO read_io(in, DATA_IO::READING, version);
        ASSERT_TRUE(serialize_message_lists(read_io, read.messages, read.recipients));
        ASSERT_EQ(read.messages.get_count(), 2);
        ASSERT_EQ(read.recipients.get_count(), 3);
        EXPECT_EQ(read.messages.get_as<MAIL_MESSAGE>(1)->id, 2);
        // The messages were written with 0, so the 1 at version 2 is the default left in place.
        EXPECT_EQ(read.messages.get_as<MAIL_MESSAGE>(0)->text_unsaved, version < 3 ? 1 : 0);
        EXPECT_EQ(read.messages.get_as<MAIL_MESSAGE>(0)->priority, version < 4 ? 0 : 1);

        // Only the current version can give the same bytes back, since an older one has lost the
        // priority of 1.
        if (version == MESSAGES_FILE_VERSION) {
            MEMORY_DEVICE again;
            DATA_IO again_io(again, DATA_IO::WRITING, version);
            ASSERT_TRUE(serialize_message_lists(again_io, read.messages, read.recipients));
            EXPECT_EQ(again.text(), out.text());
        }
    }

    // Counts that are negative or larger than the rest of the file are
    // refused before anything is read.
    struct BAD_COUNT {
        const char* what;
        int32_t messages;
        int32_t recipients;
    };
    const BAD_COUNT cases[] = {{"negative messages", -1, 0},
                               {"too many messages", 1000000, 0},
                               {"too many entries", 0, 2},
                               {"negative entries", 0, -5}};
    for (const BAD_COUNT& bad : cases) {
        SCOPED_TRACE(bad.what);
        MEMORY_DEVICE in;
        // With no messages the second number directly follows the first and is read as the count
        // of entries. Two entries would need 32 bytes and only 10 follow.
        in.append_int(bad.messages);
        in.append_int(bad.recipients);
        in.append_text("0123456789");  // less than one entry
        LISTS read;
        DATA_IO io(in, DATA_IO::READING, 3);
        EXPECT_FALSE(serialize_message_lists(io, read.messages, read.recipients));
        EXPECT_EQ(read.messages.get_count(), 0);
        EXPECT_EQ(read.recipients.get_count(), 0);
    }
}

TEST(GameMailMessage, CategoryNames) {
    const char* const names[] = {"General News",   "Transactions",   "Contracts",
                                 "VIZ News",       "Game Performance", "Accomplishment",
                                 "Awards",         "Minor Awards",   "Injury News"};
    for (int32_t code = 0; code < 9; ++code) EXPECT_STREQ(get_message_category_name(code).c_str(), names[code]);
    // A code outside 0 to 8 gives an empty name, so callers need no range check of their own.
    for (int32_t code : {-1, 9, 2010}) EXPECT_STREQ(get_message_category_name(code).c_str(), "") << code;
}

TEST(GameMailMessage, StoredTextsKeepTheSubjectOnOneLine) {
    struct CASE {
        const char* subject;
        const char* body;
        const char* stored_subject;
        const char* stored_body;
    };
    // In a subject each break becomes a space: (nl) and a backslash followed by n give one, a
    // carriage return with a line feed gives two. In a body (nl) becomes a real line break, but a
    // backslash followed by n still becomes a space.
    const CASE cases[] = {
        {"Trade(nl)completed", "First(nl)Second", "Trade completed", "First\nSecond"},
        {"Two\r\nlines", "a\\nb", "Two  lines", "a b"},
        {"Encoded\\nbreak(nl)(nl)x", "(nl)(nl)", "Encoded break  x", "\n\n"},
        {"Plain", "", "Plain", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.subject);
        MAIL_MESSAGE m;
        m.subject = c.subject;
        m.body = c.body;
        // Cleared first, so the 1 checked below can only come from prepare_for_storing.
        m.text_unsaved = 0;
        m.prepare_for_storing();
        EXPECT_STREQ(m.subject.c_str(), c.stored_subject);
        EXPECT_STREQ(m.body.c_str(), c.stored_body);
        EXPECT_EQ(m.text_unsaved, 1);
    }
}

TEST(GameMailMessage, TextFileRoundTrip) {
    test_support::TEMP_FOLDER temp;
    FOLDER league;
    ASSERT_TRUE(league.set_absolute_path(temp.path().c_str()));

    MAIL_MESSAGE m;
    m.id = 7;
    m.subject = "Injury(nl)report";
    m.body = "Line one(nl)Line two";
    m.prepare_for_storing();
    ASSERT_TRUE(m.save_text(league));
    EXPECT_EQ(m.text_unsaved, 0);
    // The first line is the subject and the rest is the body. Line breaks are written as a
    // carriage return and line feed, with none after the last line.
    EXPECT_EQ(test_support::read_file(temp.file("messages/message7.txt")),
              "Injury report\r\nLine one\r\nLine two");

    MAIL_MESSAGE back;
    back.id = 7;
    ASSERT_TRUE(back.load_text(league));
    EXPECT_STREQ(back.subject.c_str(), "Injury report");
    // Loading ends every body line with a line break, so a body that was saved without a final one
    // comes back with one more than it had.
    EXPECT_STREQ(back.body.c_str(), "Line one\nLine two\n");
    EXPECT_EQ(back.text_unsaved, 0);

    // A subject set directly with a line break still saves as one line.
    m.subject = "Raw\nsubject";
    ASSERT_TRUE(m.save_text(league));
    ASSERT_TRUE(back.load_text(league));
    EXPECT_STREQ(back.subject.c_str(), "Raw subject");

    // A missing file: empty texts, the flag as stored.
    MAIL_MESSAGE missing;
    missing.id = 8;
    missing.subject = "old";
    EXPECT_FALSE(missing.load_text(league));
    EXPECT_STREQ(missing.subject.c_str(), "");
    EXPECT_EQ(missing.text_unsaved, 1);
}

TEST(GameMailMessage, SaveFailureKeepsTheFlag) {
    test_support::TEMP_FOLDER temp;
    // A plain file takes the name of the folder that the texts go into, so the message file cannot
    // be created.
    ASSERT_TRUE(test_support::write_file(temp.file("messages"), "not a folder"));
    FOLDER league;
    ASSERT_TRUE(league.set_absolute_path(temp.path().c_str()));
    MAIL_MESSAGE m;
    m.id = 1;
    m.subject = "s";
    EXPECT_FALSE(m.save_text(league));
    // The flag must stay set after a failed save, or the text would pass for stored although no
    // file holds it.
    EXPECT_EQ(m.text_unsaved, 1);
}

}  // namespace
