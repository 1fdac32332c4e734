// Tests of the typed lists: the owning list of records and the id list, with their stored forms.
#include <gtest/gtest.h>

#include <string>

#include "memory_device.h"
#include "zirk/data_io.h"
#include "zirk/typed_lists.h"

namespace {

using test_support::MEMORY_DEVICE;

int32_t alive = 0;

// A record of one number that counts the live records.
struct ENTRY {
    ENTRY() { ++alive; }
    ~ENTRY() { --alive; }
    ENTRY(const ENTRY&) = delete;
    ENTRY& operator=(const ENTRY&) = delete;
    bool serialize(DATA_IO& io) { return io(value); }
    int32_t value = 0;
};

TEST(TypedLists, OwnedListOwnsItsRecords) {
    {
        OWNED_LIST<ENTRY> list;
        for (int32_t v = 1; v <= 3; ++v) list.add_new()->value = v;
        EXPECT_EQ(list.count(), 3);
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(list.at(1)->value, 2);
        EXPECT_EQ(list.at(3), nullptr);
        EXPECT_EQ(list.at(-1), nullptr);
        list.remove_at(0);
        EXPECT_EQ(alive, 2);
        int32_t sum = 0;
        for (ENTRY& entry : list) sum += entry.value;
        EXPECT_EQ(sum, 5);
        EXPECT_EQ(list.add(nullptr), nullptr);
    }
    EXPECT_EQ(alive, 0);
}

// Both lists store a count and then their elements; a count beyond what the
// stream holds fails before anything is allocated.
TEST(TypedLists, StoredFormsRoundTripAndRefuseImpossibleCounts) {
    ID_LIST ids = {7, -1, 30000};
    OWNED_LIST<ENTRY> entries;
    entries.add_new()->value = 11;
    entries.add_new()->value = 12;
    MEMORY_DEVICE device;
    {
        DATA_IO io(device, DATA_IO::WRITING, 0);
        EXPECT_TRUE(io_id_list(io, ids));
        EXPECT_TRUE(io_owned_list(io, entries, 4));
    }
    EXPECT_EQ(device.bytes.size(), 4u + 3u * 4u + 4u + 2u * 4u);

    device.position = 0;
    ID_LIST ids_read = {99};
    OWNED_LIST<ENTRY> entries_read;
    {
        DATA_IO io(device, DATA_IO::READING, 0);
        EXPECT_TRUE(io_id_list(io, ids_read));
        EXPECT_TRUE(io_owned_list(io, entries_read, 4));
    }
    EXPECT_EQ(ids_read, ids);
    ASSERT_EQ(entries_read.count(), 2);
    EXPECT_EQ(entries_read.at(1)->value, 12);

    // A count of a million ids in a stream of a few bytes.
    MEMORY_DEVICE damaged(std::string("\x40\x42\x0F\x00\x01\x00\x00\x00", 8));
    DATA_IO io(damaged, DATA_IO::READING, 0);
    ID_LIST none;
    EXPECT_FALSE(io_id_list(io, none));
    EXPECT_TRUE(none.empty());
    MEMORY_DEVICE short_records(std::string("\x03\x00\x00\x00\x01\x00\x00\x00", 8));
    DATA_IO records_io(short_records, DATA_IO::READING, 0);
    OWNED_LIST<ENTRY> too_few;
    EXPECT_FALSE(io_owned_list(records_io, too_few, 4));

    // Two records announced, the second cut short: the first stays, the
    // second is deleted.
    MEMORY_DEVICE cut(std::string("\x02\x00\x00\x00\x05\x00\x00\x00\x06\x00", 10));
    DATA_IO cut_io(cut, DATA_IO::READING, 0);
    OWNED_LIST<ENTRY> partly;
    EXPECT_FALSE(io_owned_list(cut_io, partly, 3));
    ASSERT_EQ(partly.count(), 1);
    EXPECT_EQ(partly.at(0)->value, 5);
    EXPECT_EQ(alive, 5) << "the two lists written and read, and the one record read";
}

}  // namespace
