// Tests of the collection pattern: round trip, old layout, failing loads and saves, slot reuse and lookup by
// id.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/collection_file.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

namespace fs = std::filesystem;

// The kind of the test records: a slot of the world's table that no record uses.
constexpr int32_t TEST_KIND = 27;

// A record of the smallest stored form: its id and a value. It notes the
// version of its kind it was read at.
class TEST_RECORD : public DATA_DEVICE_CLIENT {
public:
    TEST_RECORD() = default;
    TEST_RECORD(int32_t record_id, int32_t record_value) : id(record_id), value(record_value) {}
    bool get_from_data_device(DATA_DEVICE& device) override {
        // Stored form is two 4-byte integers, 8 bytes in all. A record cut short makes the first
        // read that fails end the chain, so the result is false.
        return device.read_int(id) && device.read_int(value);
    }
    bool put_to_data_device(DATA_DEVICE& device) override {
        return device.write_int(id) && device.write_int(value);
    }
    bool serialize(DATA_IO& io) override {
        // The object is named so that it lives to the end of the method; an unnamed temporary
        // would be gone before the version is asked for on the next line.
        const DATA_IO_KIND kind(io, TEST_KIND, 7);
        read_version = io.version();
        io(id);
        io(value);
        return io.ok();
    }
    int32_t id = 0;
    int32_t value = 0;
    // Neither this flag nor read_version is written by any of the stored forms, so the record
    // stays at 8 bytes.
    uint8_t deleted = 0;
    int32_t read_version = 0;
};

// The cast has no check, so this may only be passed with lists that hold TEST_RECORD objects.
bool is_deleted(const void* record) { return static_cast<const TEST_RECORD*>(record)->deleted != 0; }

// The version here must match the 7 in TEST_RECORD::serialize. Tests that need other settings
// change their own copy of the row.
COLLECTION_FILE records_row() {
    COLLECTION_FILE row;
    row.file_name = "records.dat";
    row.function_name = "load_records";
    row.kind = TEST_KIND;
    row.version_written = 7;
    return row;
}

class CollectionFile : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function; the macro ends this
        // one too, before a database is made without its folders.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("Test.lg");
    }
    void TearDown() override {
        // The list holds plain pointers, so the records are freed here even when a test stops
        // early at a failed ASSERT.
        free_collection(list);
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    std::string path(const char* name) const { return database->get_league_folder()->get_file_path(name); }
    bool load(const COLLECTION_FILE& row) {
        return load_collection_file(
            *database, list, row, [] { return new TEST_RECORD; },
            [this](DATA_DEVICE_CLIENT& record) {
                // The added 1000 shows that the callback ran once for the record: id 2 is saved as
                // 20 and must come back as 1020, not 20 or 2020.
                static_cast<TEST_RECORD&>(record).value += 1000;
                // Nothing sets the counter back, so it adds up over all loads of one test.
                ++per_record_calls;
            });
    }
    // Saves records with ids 1..count (value = 10 * id) to records.dat.
    void save_records(int32_t count) {
        PTRARRAY saved;
        // Ids start at 1 and follow the order of the list, so the record with id n sits at index n
        // - 1.
        for (int32_t id = 1; id <= count; ++id) saved.add(new TEST_RECORD(id, 10 * id));
        ASSERT_TRUE(save_collection_file(*database, saved, records_row()));
        free_collection(saved);
    }

    std::unique_ptr<DATABASE> database;
    PTRARRAY list;
    int32_t per_record_calls = 0;
};

TEST_F(CollectionFile, RoundTripThroughTheHeader) {
    save_records(3);
    const std::string bytes = test_support::read_file(path("records.dat"));
    // Byte-order byte, 172 header bytes, three records of 8 bytes.
    ASSERT_EQ(bytes.size(), 1u + 172u + 3u * 8u);
    EXPECT_EQ(bytes[0], 0);

    ASSERT_TRUE(load(records_row()));
    ASSERT_EQ(list.get_count(), 3);
    EXPECT_EQ(per_record_calls, 3);
    for (int32_t id = 1; id <= 3; ++id) {
        auto* record = static_cast<TEST_RECORD*>(get_collection_record(list, id));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->id, id);
        EXPECT_EQ(record->value, 10 * id + 1000);
        EXPECT_EQ(record->read_version, 7) << "the header's version";
    }
    // Ids 0 and 4 lie just outside the valid range 1..3 and must give null rather than a
    // neighbouring record.
    EXPECT_EQ(get_collection_record(list, 0), nullptr);
    EXPECT_EQ(get_collection_record(list, 4), nullptr);
}

TEST_F(CollectionFile, OldLayoutHasACountAndNoHeader) {
    database->format_version = 4;
    database->world = new WORLD;
    // Version 1 differs from the row's 7, so read_version tells which of the two the load used.
    database->world->stored_forms.set_version(TEST_KIND, 1);
    DATA_FILE* file =
        database->get_league_folder()->open_data_file("records.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    // The count comes first and must equal the number of records written after it.
    file->write_int(2);
    TEST_RECORD a(1, 5), b(2, 6);
    file->write_object(a);
    file->write_object(b);
    // The file is closed before the load opens it again, and the checked result stops the test if
    // writing failed.
    ASSERT_TRUE(close_data_file(&file));

    ASSERT_TRUE(load(records_row()));
    ASSERT_EQ(list.get_count(), 2);
    // get() takes an index from 0, unlike get_collection_record: index 1 is the record with id 2,
    // whose value is 6 + 1000.
    EXPECT_EQ(static_cast<TEST_RECORD*>(list.get(1))->value, 1006);
    // The old layout has its records at the world table's version.
    EXPECT_EQ(static_cast<TEST_RECORD*>(list.get(1))->read_version, 1);
}

TEST_F(CollectionFile, FailingLoads) {
    struct CASE {
        const char* what;
        void (*prepare)(const std::string& path);
        bool optional;
        bool result_when_missing;
        bool expected;
        // A failed load leaves the records read in full before the failure in the list.
        int32_t records_kept;
    };
    const CASE cases[] = {
        {"empty file", [](const std::string& p) { test_support::write_file(p, ""); }, false, true, false, 0},
        {"last record cut short",
         [](const std::string& p) {
             // The file has 197 bytes and the third record starts at offset 189. Cut to 194, it
             // keeps its id and one byte of its value, so only two records are complete.
             std::string bytes = test_support::read_file(p);
             test_support::write_file(p, bytes.substr(0, bytes.size() - 3));
         },
         false, true, false, 2},
        {"header of another file",
         [](const std::string& p) {
             std::string bytes = test_support::read_file(p);
             bytes[1 + 4 + 20] = 'X';  // first letter of the stored file name
             test_support::write_file(p, bytes);
         },
         false, true, false, 0},
        {"missing file", [](const std::string& p) { fs::remove(p); }, false, true, false, 0},
        {"missing optional file, true", [](const std::string& p) { fs::remove(p); }, true, true, true, 0},
        {"missing optional file, false", [](const std::string& p) { fs::remove(p); }, true, false, false, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a new file, because the one before it damaged or removed its own.
        save_records(3);
        c.prepare(path("records.dat"));
        COLLECTION_FILE row = records_row();
        row.optional = c.optional;
        row.result_when_missing = c.result_when_missing;
        EXPECT_EQ(load(row), c.expected);
        EXPECT_EQ(list.get_count(), c.records_kept);
        free_collection(list);
    }
}

// A record's id below 1, beyond the file's records or given twice fails the
// load (a block of zeros reads as id 0; lookups by id would answer another
// record); a record that carries no id is not counted.
TEST_F(CollectionFile, RecordIdsMustNameTheirOwnSlots) {
    struct CASE {
        const char* what;
        std::vector<int32_t> ids;
        bool expected;
    };
    const CASE cases[] = {
        {"sound", {1, 2, 3}, true},
        {"sound in another order", {3, 1, 2}, true},
        {"id 0", {1, 0, 3}, false},
        {"negative id", {-4, 2, 3}, false},
        {"beyond the records", {1, 2, 4}, false},
        {"given twice", {1, 2, 2}, false},
        {"no id carried", {1, 2, -1}, true},
    };
    COLLECTION_FILE row = records_row();
    // -1 stands for a record that carries no id.
    row.record_id = [](const DATA_DEVICE_CLIENT& record, int32_t& id) {
        id = static_cast<const TEST_RECORD&>(record).id;
        return id != -1;
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PTRARRAY saved;
        for (size_t i = 0; i < c.ids.size(); ++i) saved.add(new TEST_RECORD(c.ids[i], 0));
        // Saving uses a fresh row without the record_id callback, so the bad ids get into the file
        // and it is the load that has to refuse them.
        ASSERT_TRUE(save_collection_file(*database, saved, records_row()));
        free_collection(saved);
        EXPECT_EQ(load(row), c.expected);
        free_collection(list);
    }
}

TEST_F(CollectionFile, EmptyFileIsLoggedUnderTheLoader) {
    set_trace_mode(true);
    open_log_streams();
    test_support::write_file(path("records.dat"), "");
    // EXPECT lets the test go on after a wrong result, so the streams are still closed and trace
    // mode is switched off again.
    EXPECT_FALSE(load(records_row()));
    close_log_streams();
    set_trace_mode(false);
    // The prefix of the message is the row's function_name.
    EXPECT_NE(log_text().find("load_records: Could not load file. It exists but does not contain any data "
                              "(file size = 0 bytes)."),
              std::string::npos);
}

TEST_F(CollectionFile, SaveFailures) {
    PTRARRAY with_gap;
    with_gap.add(new TEST_RECORD(1, 1));
    // A null slot has no record to write, so the whole save must fail.
    with_gap.add(nullptr);
    EXPECT_FALSE(save_collection_file(*database, with_gap, records_row()));
    free_collection(with_gap);

    // A database made without a league name has no folder to work in; both directions must return
    // false.
    DATABASE no_folder(nullptr);
    PTRARRAY empty;
    EXPECT_FALSE(save_collection_file(no_folder, empty, records_row()));
    EXPECT_FALSE(load_collection_file(
        no_folder, list, records_row(), [] { return new TEST_RECORD; }, nullptr));
}

TEST_F(CollectionFile, AddReusesTheFirstFreeSlot) {
    struct CASE {
        // With "0101" slots 2 and 4 are free: the first one wins, so the new id is 2 and the count
        // stays 4. With "000" nothing is free, so the record is appended as id 4.
        const char* deleted_flags;  // one character per existing record
        int32_t expected_id;
        int32_t expected_count;
    };
    const CASE cases[] = {
        {"", 1, 1}, {"000", 4, 4}, {"010", 2, 3}, {"0101", 2, 4}, {"1001", 1, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.deleted_flags);
        PTRARRAY records;
        for (const char* flag = c.deleted_flags; *flag != '\0'; ++flag) {
            // The count is read before the record is added, which gives ids 1, 2, 3 and so on.
            auto* record = new TEST_RECORD(records.get_count() + 1, 0);
            record->deleted = *flag == '1' ? 1 : 0;
            records.add(record);
        }
        auto* added = new TEST_RECORD(0, 99);
        EXPECT_EQ(add_with_slot_reuse(records, added, is_deleted), c.expected_id);
        EXPECT_EQ(records.get_count(), c.expected_count);
        // Comparing pointers proves that the slot holds the new record itself, not the deleted
        // one.
        EXPECT_EQ(get_collection_record(records, c.expected_id), added);
        free_collection(records);
    }
}

}  // namespace
