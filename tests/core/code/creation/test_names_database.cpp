// Tests of the names database: the stored forms of names.dat and ethnicities.dat, the add operations and the
// name resolution.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/data_file_header.h"
#include "database/names_database.h"
#include "model/person/person.h"
#include "model/staff/coach.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

using test_support::le_bytes;

namespace fs = std::filesystem;

// A temporary folder standing for the league folder and "$MYCUSTDATA"; the
// databases made here free their names and rows again.
class NamesDatabase : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, and while the databases still exist. It
    // covers names and ethnicities only; a test that adds other objects has to delete them itself.
    void TearDown() override {
        for (DATABASE* database : {&first, &second}) {
            free_names(*database);
            free_ethnicities(*database);
        }
    }

    // An entry outside the add operations.
    PERSON_NAME* add_entry(DATABASE& database, const char* text, int32_t set, int16_t weight,
                           uint8_t first_kind, uint8_t nick = 0, uint8_t unlisted = 0) {
        // The entry goes into the names array alone: set lists and totals stay as they were, so
        // tests see them filled only after a save and a load. The database owns the entry and
        // free_names deletes it.
        PERSON_NAME* entry = new PERSON_NAME;
        entry->name.assign(text);
        entry->name_group = set;
        entry->weight = weight;
        entry->is_first_name = first_kind;
        entry->is_nick_name = nick;
        entry->excluded_from_draws = unlisted;
        EXPECT_TRUE(database.names.add(entry));
        // Ids are one-based positions, so the count after the add is the id: the first entry gets
        // 1.
        entry->id = database.names.get_count();
        return entry;
    }

    // A names.dat of the current form: the header, then raw entry bytes.
    void write_names_file(int32_t count, const std::string& entries) {
        // The count goes into the header as given and is not derived from the entries, which lets
        // a test write a header that contradicts its file. A failed ASSERT here leaves only this
        // helper, not the calling test.
        DATA_FILE* file = folder.open_data_file("names.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(write_dat_file_header(file, "names.dat", NAMES_FILE_VERSION, count, nullptr));
        ASSERT_EQ(file->write(entries.data(), static_cast<int32_t>(entries.size())),
                  static_cast<int32_t>(entries.size()));
        ASSERT_TRUE(close_data_file(&file));
    }

    std::string read(const char* name) const { return test_support::read_file(temp.file(name)); }

    // The aliases the databases need, defined before they are made.
    test_support::CUSTOM_DATA_ALIASES aliases;
    // Both references point into the aliases and must be declared after them. Members are
    // destroyed in reverse order, so the databases go before the folder they were made with.
    const test_support::TEMP_FOLDER& temp = aliases.temp;
    FOLDER& folder = aliases.folder;
    DATABASE first{"First.lg"};
    DATABASE second{"Second.lg"};
};

// One stored entry: text, id, set, weight, nick, unlisted, first-name kind.
std::string entry_bytes(const std::string& text, int32_t id, int32_t set, int16_t weight, char nick,
                        char unlisted, char first_kind) {
    // The text has a four-byte length in front and no terminator. Everything but the text takes 4
    // + 4 + 4 + 2 + 3 = 17 bytes, so "Smith" makes an entry of 22.
    std::string bytes =
        le_bytes(static_cast<int32_t>(text.size()), 4) + text + le_bytes(id, 4) + le_bytes(set, 4);
    // Low byte first: a weight of 300 is 0x012C and is stored as 2C 01.
    bytes.push_back(static_cast<char>(weight & 0xFF));
    bytes.push_back(static_cast<char>((weight >> 8) & 0xFF));
    // The flags are stored as nick, unlisted, first-name kind. add_entry takes them in another
    // order, with the first-name kind in front.
    return bytes + std::string{nick, unlisted, first_kind};
}

TEST_F(NamesDatabase, AddOperationsJoinSetZeroOfTheirKind) {
    // A null text adds nothing and uses up no id: the next name still gets id 1.
    EXPECT_EQ(add_last_name(first, nullptr), nullptr);
    PERSON_NAME* last = add_last_name(first, "Miller");
    PERSON_NAME* given = add_first_name(first, "Ann");
    PERSON_NAME* nick = add_nick_name(first, "Ace");
    ASSERT_NE(last, nullptr);
    ASSERT_NE(given, nullptr);
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(first.names.get_count(), 3);
    EXPECT_EQ(last->id, 1);
    EXPECT_EQ(given->id, 2);
    EXPECT_EQ(nick->id, 3);
    EXPECT_EQ(last->weight, 1);
    // Three names were added but each list holds one, because the nick name joins neither.
    EXPECT_EQ(first.last_name_lists[0].get_count(), 1);
    EXPECT_EQ(first.first_name_lists[0].get_count(), 1);
    EXPECT_EQ(first.last_name_totals[0], 1);
    EXPECT_EQ(first.first_name_totals[0], 1);
    EXPECT_EQ(nick->is_nick_name, 1);

    // The lists point at the entries of the names array, so they and their totals have to be
    // emptied along with it. TearDown then frees the same database once more, which must work on
    // an empty one.
    free_names(first);
    EXPECT_EQ(first.names.get_count(), 0);
    for (int32_t set = 0; set < DATABASE_NAME_SETS; ++set) {
        EXPECT_EQ(first.first_name_totals[set] + first.last_name_totals[set], 0);
        EXPECT_EQ(first.first_name_lists[set].get_count() + first.last_name_lists[set].get_count(), 0);
    }
}

TEST_F(NamesDatabase, NamesRoundTripByteIdenticalAndRebuildTheSets) {
    add_entry(first, "Smith", 7, 250, 0);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // would become part of it. The accented letter is a single byte.
    add_entry(first,
              "Garc\xED"
              "a",
              7, 40, 0);
    add_entry(first, "Kenji", 12, 300, 1);
    add_entry(first, "Far", 40, 9, 0);         // no set
    add_entry(first, "Below", -1, 9, 1);       // no set
    add_entry(first, "Slim", 3, 5, 0, 1);      // nick names join no set
    add_entry(first, "Gone", 7, 80, 0, 0, 1);  // unlisted
    add_entry(first, "", 4, 2, 1);             // saved as "Joe"
    add_entry(first, "", 4, 2, 0);             // saved as "Smith"
    ASSERT_TRUE(save_names_to(first, folder, "names.dat"));
    const std::string stored = read("names.dat");
    // The size counts the texts as saved, so the two empty names add the eight bytes of "Joe" and
    // "Smith".
    ASSERT_EQ(stored.size(), size_t{1} + DAT_FILE_HEADER_SIZE + 9 * PERSON_NAME_MIN_STORED_SIZE +
                                 std::string("SmithGarc\xED"
                                             "aKenjiFarBelowSlimGoneJoeSmith")
                                     .size());
    // 22 bytes are the 17 fixed ones and the five letters of the first entry.
    EXPECT_EQ(stored.substr(1 + DAT_FILE_HEADER_SIZE, 22), entry_bytes("Smith", 1, 7, 250, 0, 0, 0));

    ASSERT_TRUE(load_names_from(second, folder, "names.dat", 0));
    ASSERT_EQ(second.names.get_count(), 9);
    EXPECT_EQ(second.last_name_lists[7].get_count(), 2);
    // 250 + 40 = 290: the unlisted "Gone" of the same set is loaded, but its weight of 80 is not
    // counted.
    EXPECT_EQ(second.last_name_totals[7], 290);
    EXPECT_EQ(second.first_name_lists[12].get_count(), 1);
    EXPECT_EQ(second.first_name_totals[12], 300);
    EXPECT_EQ(second.first_name_totals[4], 2);
    EXPECT_EQ(second.last_name_totals[4], 2);
    EXPECT_EQ(second.last_name_totals[3], 0);
    EXPECT_EQ(second.get_name(8)->name, ZIRK_STRING("Joe"));
    EXPECT_EQ(second.get_name(9)->name, ZIRK_STRING("Smith"));
    int32_t listed = 0;
    for (int32_t set = 0; set < DATABASE_NAME_SETS; ++set) {
        listed += second.first_name_lists[set].get_count() + second.last_name_lists[set].get_count();
    }
    // Listed are Smith, the accented name and Kenji, and the two defaults of set 4. The other four
    // of the nine entries are kept in the names array without a set.
    EXPECT_EQ(listed, 5);

    // Saving what was loaded shows that the load also keeps the fields no list reflects, such as
    // the flags and the set numbers 40 and -1.
    ASSERT_TRUE(save_names_to(second, folder, "again.dat"));
    // The two saves may fall in different seconds: their write times differ.
    EXPECT_EQ(test_support::without_dat_write_time(read("again.dat")),
              test_support::without_dat_write_time(stored));
}

TEST_F(NamesDatabase, EthnicitiesRoundTripByteIdentical) {
    // The ids are out of order on purpose of the check below: rows keep the order in which they
    // were added and are not sorted by id.
    for (int32_t id : {3, 0, 39}) {
        PERSON_ETHNICITY* row = new PERSON_ETHNICITY;
        row->id = id;
        for (int32_t n = 0; n < PERSON_ETHNICITY::COUNT; ++n)
            row->weights[n] = static_cast<int16_t>(id * 10 + n);
        ASSERT_TRUE(first.ethnicities.add(row));
    }
    ASSERT_TRUE(save_ethnicities_to(first, folder, "ethnicities.dat"));
    const std::string stored = read("ethnicities.dat");
    EXPECT_EQ(stored.size(), size_t{1} + DAT_FILE_HEADER_SIZE + 3 * PERSON_ETHNICITY_STORED_SIZE);
    ASSERT_TRUE(load_ethnicities_from(second, folder, "ethnicities.dat", 0));
    ASSERT_EQ(second.ethnicities.get_count(), 3);
    // Index 2 is the row added last, with id 39: 39 * 10 + 4 = 394.
    EXPECT_EQ(second.ethnicities.get_as<PERSON_ETHNICITY>(2)->weights[4], 394);
    ASSERT_TRUE(save_ethnicities_to(second, folder, "again.dat"));
    // The two saves may fall in different seconds: their write times differ.
    EXPECT_EQ(test_support::without_dat_write_time(read("again.dat")),
              test_support::without_dat_write_time(stored));
}

TEST_F(NamesDatabase, OlderWorldsStoreABareCount) {
    // An empty first-name entry of set 3 reads as "Joe" and counts in set 3.
    const std::string bytes =
        le_bytes(2, 4) + entry_bytes("", 1, 3, 5, 0, 0, 1) + entry_bytes("Ortiz", 2, 3, 7, 0, 0, 0);
    ASSERT_TRUE(test_support::write_file(temp.file("names.dat"), bytes));
    // Up to world version 4 the file is a four-byte count with the entries right behind it.
    // Version 5 expects the header, and so does 0, which the other tests pass for the current
    // form.
    ASSERT_TRUE(load_names_from(first, folder, "names.dat", 4));
    ASSERT_EQ(first.names.get_count(), 2);
    EXPECT_EQ(first.get_name(1)->name, ZIRK_STRING("Joe"));
    EXPECT_EQ(first.first_name_totals[3], 5);
    EXPECT_EQ(first.last_name_totals[3], 7);
    // The same bytes are no sound file of the current form.
    EXPECT_FALSE(load_names_from(second, folder, "names.dat", 5));
}

TEST_F(NamesDatabase, DamagedNamesFilesAnswerFalse) {
    // Two sound entries, so that a row fails through the one thing it damages.
    const std::string good = entry_bytes("Lee", 1, 2, 3, 0, 0, 0) + entry_bytes("Park", 2, 2, 4, 0, 0, 0);
    struct CASE {
        const char* what;
        int32_t count;
        std::string entries;
        // Zero selects a file with a header. In the row with another value, count and entries are
        // not used: the loop writes its own bare count of 90000000.
        int32_t world_version;
    };
    const CASE cases[] = {
        {"cut inside the last entry", 2, good.substr(0, good.size() - 1), 0},
        {"a count far beyond the file", 100000000, good, 0},
        {"a negative count", -1, good, 0},
        {"a text length beyond the file", 1, le_bytes(50000000, 4) + "abc", 0},
        {"a bare count beyond the file", 0, "", 3},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.world_version == 0) {
            write_names_file(c.count, c.entries);
        } else {
            ASSERT_TRUE(test_support::write_file(temp.file("names.dat"), le_bytes(90000000, 4) + good));
        }
        EXPECT_FALSE(load_names_from(first, folder, "names.dat", c.world_version));
        // One whole entry may stay behind, such as "Lee" from the cut file. A load that read both
        // sound entries before it noticed the count of 100000000 would leave two and fail here.
        EXPECT_LE(first.names.get_count(), 1);
    }

    ASSERT_TRUE(test_support::write_file(temp.file("names.dat"), ""));
    EXPECT_FALSE(load_names_from(first, folder, "names.dat", 0));
    // A missing names file is a failure, while a missing ethnicities file is accepted as an empty
    // table.
    EXPECT_FALSE(load_names_from(first, folder, "missing.dat", 0));
    EXPECT_FALSE(load_names(first));  // no league folder
}

TEST_F(NamesDatabase, FailedWritesAnswerFalse) {
    add_last_name(first, "Walker");
    PERSON_ETHNICITY* row = new PERSON_ETHNICITY;
    ASSERT_TRUE(first.ethnicities.add(row));
    FOLDER devices;
    // On Linux /dev/full can be opened for writing, but writes to it fail as on a full disk.
    ASSERT_TRUE(devices.set_absolute_path("/dev"));
    DATA_FILE* probe = devices.open_data_file("full", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(probe, nullptr);  // it opens: the failure is the writing
    close_data_file(&probe);
    // With buffered output the error may not show before the flush or the close, so the save has
    // to heed those results too.
    EXPECT_FALSE(save_names_to(first, devices, "full"));
    EXPECT_FALSE(save_ethnicities_to(first, devices, "full"));
    EXPECT_FALSE(save_names(first));  // no league folder

    // A missing entry makes the save fail.
    ASSERT_TRUE(first.names.add(nullptr));
    EXPECT_FALSE(save_names_to(first, folder, "names.dat"));
    // Array positions start at 0, so 1 is the null entry behind "Walker". It is taken out before
    // TearDown frees the names.
    first.names.remove_at(1);
}

TEST_F(NamesDatabase, EthnicityTextImport) {
    // The import by itself reports the missing text file as false; the load below treats the same
    // state as success.
    EXPECT_FALSE(import_ethnicities_text_file(first));
    // Without ethnicities.dat or ethnicities.txt the load is sound and empty.
    EXPECT_TRUE(load_ethnicities_from(first, folder, "ethnicities.dat", 0));
    EXPECT_EQ(first.ethnicities.get_count(), 0);

    fs::create_directory(temp.file("database"));
    // The rows cover a line starting with a slash, a blank line and a row with too few shares. The
    // text is looked up in the "database" subfolder, not beside ethnicities.dat.
    ASSERT_TRUE(test_support::write_file(temp.file("database/ethnicities.txt"),
                                         "/ set,name,shares\r\n3,Latin,0,0,0,100,900\r\n\r\n5,Few,1\r\n"));
    ASSERT_TRUE(load_ethnicities_from(first, folder, "ethnicities.dat", 0));
    // The slash line gives no row, but the blank line gives one with id 0 and no shares. Shares
    // missing at the end of a line read as 0, as in set 5.
    ASSERT_EQ(first.ethnicities.get_count(), 3);
    const struct {
        int32_t id;
        int16_t shares[5];
    } expected[] = {{3, {0, 0, 0, 100, 900}}, {0, {0, 0, 0, 0, 0}}, {5, {1, 0, 0, 0, 0}}};
    for (int32_t i = 0; i < 3; ++i) {
        const PERSON_ETHNICITY* row = first.ethnicities.get_as<PERSON_ETHNICITY>(i);
        EXPECT_EQ(row->id, expected[i].id);
        for (int32_t n = 0; n < 5; ++n) EXPECT_EQ(row->weights[n], expected[i].shares[n]) << i << "," << n;
    }

    // The text file is still there, but it only stands in for a missing ethnicities.dat: one that
    // exists and cannot be read fails the load.
    ASSERT_TRUE(test_support::write_file(temp.file("ethnicities.dat"), ""));
    EXPECT_FALSE(load_ethnicities_from(first, folder, "ethnicities.dat", 0));
}

TEST_F(NamesDatabase, ResolvingPersonNames) {
    add_first_name(first, "Ann");   // 1
    add_last_name(first, "Smith");  // 2
    // A nick name with the text "NULL" means none: resolving clears both the pointer and the id of
    // the coach who refers to it.
    add_nick_name(first, "NULL");   // 3
    COACH* named = new COACH;
    named->first_name_id = 1;
    named->last_name_id = 2;
    named->nick_name_id = 3;
    COACH* unnamed = new COACH;
    // Only ids 1 to 3 exist, so 99 finds no entry and the default name is used.
    unnamed->first_name_id = 99;
    ASSERT_TRUE(first.coaches.add(named));
    ASSERT_TRUE(first.coaches.add(unnamed));

    resolve_person_names(first);
    EXPECT_EQ(named->first_name, first.get_name(1));
    EXPECT_EQ(named->last_name, first.get_name(2));
    EXPECT_EQ(named->nick_name, nullptr);
    EXPECT_EQ(named->nick_name_id, 0);
    ASSERT_NE(unnamed->first_name, nullptr);
    ASSERT_NE(unnamed->last_name, nullptr);
    EXPECT_EQ(unnamed->first_name->name, ZIRK_STRING("Joe"));
    EXPECT_EQ(unnamed->last_name->name, ZIRK_STRING("Unknown"));
    EXPECT_EQ(unnamed->first_name_id, 99);  // the stored ids stay
    // The three names added above and the two defaults make 5.
    EXPECT_EQ(first.names.get_count(), 5);  // Joe and Unknown added once

    COACH fresh;
    // The defaults are found again, not added a second time. Here the ids are set as well, unlike
    // in resolve_person_names, which leaves the 99 in place.
    assign_default_person_names(first, fresh);
    EXPECT_EQ(fresh.first_name, unnamed->first_name);
    EXPECT_EQ(fresh.last_name_id, unnamed->last_name->id);
    EXPECT_EQ(first.names.get_count(), 5);

    // TearDown does not free coaches, so the two made with new are deleted here; "fresh" lives on
    // the stack and was never added.
    ptrarray_delete_all<COACH>(first.coaches);
}

}  // namespace
