// Tests of saved worlds damaged as a user's disk damages them: every file of a league deleted, emptied, cut or
// overwritten; a stale save marker beside a missing or incomplete backup; saves interrupted after each file
// operation and saves on a disk that fails from some operation on. A world either loads exactly as saved or
// the load fails and the last good save comes back; no save is lost and no restore is reported that did not
// happen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "database/data_file_header.h"
#include "database/save_transaction.h"
#include "small_world.h"

namespace {

namespace fs = std::filesystem;
using small_world::fingerprint;
using test_support::read_file;
using test_support::write_file;
using FINGERPRINT = std::map<std::string, std::vector<std::string>>;

using test_support::folder_at;

// Bytes of a file's byte-order byte and common header.
constexpr size_t HEADER_BYTES = 173;

// One way a disk damages a file; false when the file is too small for it or
// the damage would change nothing. A resealed file gets a content check that
// fits its damaged bytes, as a file of an older program without the check
// would: what the check cannot find, the readers must.
struct DAMAGE {
    std::string what;
    std::function<bool(std::string& bytes, bool& deleted)> apply;
    bool reseal = false;
};

bool cut_at(std::string& bytes, size_t at) {
    if (at >= bytes.size()) return false;
    bytes.resize(at);
    return true;
}
// A block of zeros in the middle of the records.
bool zero_block(std::string& bytes, size_t length) {
    if (bytes.size() < HEADER_BYTES + length) return false;
    const size_t at = HEADER_BYTES + (bytes.size() - HEADER_BYTES - length) / 2;
    bool changed = false;
    for (size_t i = at; i < at + length; ++i) {
        changed = changed || bytes[i] != '\0';
        bytes[i] = '\0';
    }
    return changed;
}

const DAMAGE disk_damages[] = {
    {"deleted",
     [](std::string&, bool& deleted) {
         deleted = true;
         return true;
     }},
    {"emptied", [](std::string& bytes, bool&) { return cut_at(bytes, 0); }},
    {"cut after one byte", [](std::string& bytes, bool&) { return cut_at(bytes, 1); }},
    {"cut inside the header", [](std::string& bytes, bool&) { return cut_at(bytes, 100); }},
    {"cut after the header", [](std::string& bytes, bool&) { return cut_at(bytes, HEADER_BYTES); }},
    {"cut in the middle", [](std::string& bytes, bool&) { return cut_at(bytes, bytes.size() / 2 + 1); }},
    {"last byte cut off", [](std::string& bytes, bool&) { return cut_at(bytes, bytes.size() - 1); }},
    {"64 zero bytes", [](std::string& bytes, bool&) { return zero_block(bytes, 64); }},
    {"512 zero bytes", [](std::string& bytes, bool&) { return zero_block(bytes, 512); }},
    {"a byte flipped",
     [](std::string& bytes, bool&) {
         if (bytes.size() <= HEADER_BYTES) return false;
         bytes[HEADER_BYTES + (bytes.size() - HEADER_BYTES) / 3] ^= 0x5A;
         return true;
     }},
};

// The fields of the header as stored (offsets from the file's start, the
// byte-order byte included).
struct HEADER_FIELD {
    const char* name;
    size_t offset;
    size_t size;
};
const HEADER_FIELD header_fields[] = {
    {"byte order", 0, 1},        {"initials", 1, 4},        {"program version", 5, 4},
    {"program minor", 9, 4},     {"program build", 13, 4},  {"fixed number a", 17, 4},
    {"fixed number b", 21, 4},   {"file name", 25, 1},      {"game day", 75, 4},
    {"game month", 79, 4},       {"game year", 83, 4},      {"written day", 87, 4},
    {"written month", 91, 4},    {"written year", 95, 4},   {"written hour", 99, 4},
    {"written minute", 103, 4},  {"written second", 107, 4}, {"format version", 111, 4},
    {"record count", 115, 4},    {"platform", 119, 1},      {"reserved length", 120, 1},
    {"content check", 1 + DAT_FILE_CHECK_OFFSET, 4},          {"check extent", 1 + DAT_FILE_CHECK_EXTENT_OFFSET, 1},
    {"trailer", 169, 4},
};
static_assert(169 + 4 == HEADER_BYTES, "the trailer ends the header");

uint32_t field_value(const std::string& bytes, const HEADER_FIELD& field) {
    uint32_t value = 0;
    for (size_t i = 0; i < field.size; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[field.offset + i])) << (8 * i);
    return value;
}
bool set_field(std::string& bytes, const HEADER_FIELD& field, uint32_t value) {
    if (bytes.size() < HEADER_BYTES || field_value(bytes, field) == value) return false;
    for (size_t i = 0; i < field.size; ++i) bytes[field.offset + i] = static_cast<char>(value >> (8 * i));
    return true;
}
// The bytes of one record of the file, as far as its count tells (the last
// count-th of what follows the header).
size_t record_size(const std::string& bytes) {
    const HEADER_FIELD& count = header_fields[18];
    const uint32_t records = bytes.size() > HEADER_BYTES ? field_value(bytes, count) : 0;
    if (records == 0 || records > bytes.size()) return 0;
    return (bytes.size() - HEADER_BYTES) / records;
}

// Every damage a test case tries: the disk's damages; each header field
// lowered by one, raised by one and zeroed as the disk leaves it; and the
// reader's end (a count lowered or raised, one record's bytes cut or added,
// trailing bytes, a version that does not fit) in files whose check fits.
std::vector<DAMAGE> all_damages() {
    std::vector<DAMAGE> all(std::begin(disk_damages), std::end(disk_damages));
    struct STEP {
        const char* what;
        int64_t change;  // added to the value; 0: the value becomes zero
    };
    const STEP steps[] = {{"lowered", -1}, {"raised", 1}, {"zeroed", 0}};
    for (const HEADER_FIELD& field : header_fields) {
        for (const STEP& step : steps) {
            all.push_back({std::string(field.name) + " " + step.what, [field, step](std::string& bytes, bool&) {
                               if (bytes.size() < HEADER_BYTES) return false;
                               const uint32_t value = field_value(bytes, field);
                               const uint32_t mask = field.size == 4 ? 0xFFFFFFFFu : 0xFFu;
                               return set_field(bytes, field,
                                                step.change == 0 ? 0 : (value + static_cast<uint32_t>(step.change)) & mask);
                           }});
        }
    }
    // The check and its mark zeroed together and a record byte flipped: the
    // file would read as one of a world saved before files were sealed,
    // whose records nothing checks.
    all.push_back({"content check and extent zeroed, a byte flipped", [](std::string& bytes, bool&) {
                       if (bytes.size() <= HEADER_BYTES) return false;
                       for (size_t i = 0; i < 5; ++i) bytes[1 + DAT_FILE_CHECK_OFFSET + i] = '\0';
                       bytes[HEADER_BYTES + (bytes.size() - HEADER_BYTES) / 3] ^= 0x5A;
                       return true;
                   }});
    const HEADER_FIELD version = header_fields[17];
    const HEADER_FIELD count = header_fields[18];
    const std::vector<DAMAGE> reader_end = {
        {"count one lower, check fits",
         [count](std::string& bytes, bool&) {
             return bytes.size() >= HEADER_BYTES && set_field(bytes, count, field_value(bytes, count) - 1);
         },
         true},
        {"count one higher, check fits",
         [count](std::string& bytes, bool&) {
             return bytes.size() >= HEADER_BYTES && set_field(bytes, count, field_value(bytes, count) + 1);
         },
         true},
        {"last record cut, check fits",
         [](std::string& bytes, bool&) {
             const size_t size = record_size(bytes);
             return size > 0 && cut_at(bytes, bytes.size() - size);
         },
         true},
        {"last record twice, check fits",
         [](std::string& bytes, bool&) {
             const size_t size = record_size(bytes);
             if (size == 0) return false;
             bytes += bytes.substr(bytes.size() - size);
             return true;
         },
         true},
        {"four bytes behind the records, check fits",
         [](std::string& bytes, bool&) {
             if (bytes.size() < HEADER_BYTES) return false;
             bytes += std::string(4, '\0');
             return true;
         },
         true},
        {"version one lower, check fits",
         [version](std::string& bytes, bool&) {
             return bytes.size() >= HEADER_BYTES && set_field(bytes, version, field_value(bytes, version) - 1);
         },
         true},
        {"version one higher, check fits",
         [version](std::string& bytes, bool&) {
             return bytes.size() >= HEADER_BYTES && set_field(bytes, version, field_value(bytes, version) + 1);
         },
         true},
    };
    all.insert(all.end(), reader_end.begin(), reader_end.end());
    return all;
}

// The league "Good.lg" holds world 1, its auto-save copy world 0.
class DamagedWorlds : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        for (int32_t variant = 0; variant < 2; ++variant) {
            ASSERT_NO_FATAL_FAILURE(save_variant("Good.lg", variant));
            DATABASE db("Good.lg");
            ASSERT_TRUE(db.load_database(true));
            expected[variant] = fingerprint(db);
            db.free_database();
        }
        ASSERT_NE(small_world::difference(expected[0], expected[1]), "");
        ui.boxes.clear();
    }
    void save_variant(const char* name, int32_t variant) {
        DATABASE db(name);
        small_world::build_world(db, variant);
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    // A fresh copy of "Good.lg" under the name.
    void copy_good(const std::string& name) {
        fs::remove_all(league(name));
        fs::copy(league("Good.lg"), league(name), fs::copy_options::recursive);
    }
    // Loads the league: 0 or 1 for the world it holds then, -1 when the load
    // failed, -2 for a world that is neither.
    int32_t load(const std::string& name, std::string* difference = nullptr) {
        DATABASE db(name.c_str());
        if (!db.load_database(true)) {
            db.free_database();
            return -1;
        }
        const FINGERPRINT loaded = fingerprint(db);
        db.free_database();
        for (int32_t variant = 0; variant < 2; ++variant)
            if (loaded == expected[variant]) return variant;
        if (difference != nullptr) *difference = small_world::difference(loaded, expected[1]);
        return -2;
    }
    // Damages the league's file (or its auto-save copy under "auto-save/");
    // false when the damage does not apply. bytes become the file's bytes.
    bool damage_file(const std::string& name, const std::string& file, const DAMAGE& damage, std::string& bytes,
                     bool& deleted) {
        bytes = read_file(league(name, file));
        EXPECT_FALSE(bytes.empty()) << file;
        deleted = false;
        if (bytes.empty() || !damage.apply(bytes, deleted)) return false;
        fs::remove(league(name, file));
        if (deleted) return true;
        EXPECT_TRUE(write_file(league(name, file), bytes)) << file;
        if (damage.reseal) {
            const fs::path path(league(name, file));
            EXPECT_TRUE(seal_dat_file(folder_at(path.parent_path().string()), path.filename().string().c_str()))
                << file << " " << damage.what;
            bytes = read_file(path.string());
        }
        return true;
    }
    bool marker_in(const std::string& name) { return fs::exists(league(name, "settings/db_save_flag.txt")); }
    // The damaged league files kept in the league's incident folder.
    std::vector<fs::path> incident_folders(const std::string& name) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(league(name)))
            if (entry.path().filename().string().rfind("incident_", 0) == 0) found.push_back(entry.path());
        return found;
    }

    FINGERPRINT expected[2];
};

// One file of a saved world, each damage: the world loads exactly as saved,
// or the load fails, the damaged file goes to the incident folder and the
// auto-save copy (the last good save) is loaded. One test per file, so that
// they run side by side.
class DamagedFile : public DamagedWorlds, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedFile, LoadsAsSavedOrRestoresTheLastGoodSave) {
    const std::string& file = GetParam();
    int32_t restored = 0;
    int32_t tried = 0;
    for (const DAMAGE& damage : all_damages()) {
        const std::string where = file + " " + damage.what;
        copy_good("Case.lg");
        bool deleted = false;
        std::string bytes;
        if (!damage_file("Case.lg", file, damage, bytes, deleted)) continue;
        ++tried;

        ui.boxes.clear();
        std::string difference;
        const int32_t loaded = load("Case.lg", &difference);
        ASSERT_GE(loaded, 0) << where << ": " << (loaded == -1 ? "the load failed" : difference);
        if (loaded == 1) {
            EXPECT_FALSE(ui.saw("Database Restored", "")) << where;
            continue;
        }
        ++restored;
        EXPECT_TRUE(ui.saw("Database Restored", "Fenwold Baseball restored the league files")) << where;
        const auto incidents = incident_folders("Case.lg");
        ASSERT_EQ(incidents.size(), 1u) << where;
        const fs::path kept = incidents[0] / "dat" / file;
        EXPECT_EQ(fs::exists(kept), !deleted) << where;
        if (!deleted && fs::exists(kept)) {
            EXPECT_TRUE(read_file(kept.string()) == bytes) << where;
        }
    }
    // Deleted, emptied and cut inside the header never load; whatever
    // changed a sealed file's records is found.
    EXPECT_GE(restored, 4) << file;
    EXPECT_GE(tried, 6) << file;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFile, ::testing::ValuesIn(saved_world_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& c : name)
                                 if (c == '_') c = 'X';
                             return name;
                         });

// The same damages in a file and in its auto-save copy: the load fails, the
// restore refuses with the file named, and the league keeps the damaged
// files as they were (nothing is replaced by a backup that would not load).
class DamagedBackup : public DamagedWorlds, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedBackup, RestoreRefusesWithTheFileNamed) {
    const std::string& file = GetParam();
    int32_t refused = 0;
    for (const DAMAGE& damage : all_damages()) {
        if (damage.reseal || damage.what == "deleted") continue;
        const std::string where = file + " " + damage.what;
        copy_good("Case.lg");
        bool deleted = false;
        std::string bytes;
        std::string backup_bytes;
        if (!damage_file("Case.lg", file, damage, bytes, deleted) ||
            !damage_file("Case.lg", "auto-save/" + file, damage, backup_bytes, deleted))
            continue;
        std::map<std::string, std::string> before;
        for (const std::string& name : list_dat_files(folder_at(league("Case.lg"))))
            before[name] = read_file(league("Case.lg", name));

        ui.boxes.clear();
        const int32_t loaded = load("Case.lg");
        if (loaded == 1) continue;  // the damage changed nothing the load reads
        ++refused;
        EXPECT_EQ(loaded, -1) << where;
        EXPECT_FALSE(ui.saw("Database Restored", "")) << where;
        bool named = false;
        for (const std::string& line : ui.box_lines())
            named = named || (line.rfind("Error|The restore process failed", 0) == 0 &&
                              line.find("Missing or damaged: ") != std::string::npos &&
                              line.find(file) != std::string::npos);
        EXPECT_TRUE(named) << where;
        for (const auto& [name, content] : before)
            EXPECT_TRUE(read_file(league("Case.lg", name)) == content) << where << ": " << name << " was replaced";
        EXPECT_EQ(read_file(league("Case.lg", "auto-save/" + file)), backup_bytes) << where;
    }
    EXPECT_GE(refused, 10) << file;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedBackup, ::testing::ValuesIn(saved_world_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& c : name)
                                 if (c == '_') c = 'X';
                             return name;
                         });

// A stale marker beside a backup that cannot be restored: the load keeps the
// league's world (no false "restored"), and neither a failing nor a
// successful save after it loses that world.
TEST_F(DamagedWorlds, StaleMarkerWithoutACompleteBackupLosesNoWorld) {
    struct CASE {
        const char* what;
        void (*spoil)(const fs::path& auto_save);
    };
    const CASE cases[] = {
        {"missing auto-save", [](const fs::path& auto_save) { fs::remove_all(auto_save); }},
        {"empty auto-save",
         [](const fs::path& auto_save) {
             fs::remove_all(auto_save);
             fs::create_directories(auto_save);
         }},
        {"auto-save without teams.dat", [](const fs::path& auto_save) { fs::remove(auto_save / "teams.dat"); }},
        {"auto-save with a damaged world.dat",
         [](const fs::path& auto_save) {
             fs::remove(auto_save / "world.dat");
             test_support::write_file((auto_save / "world.dat").string(), "W");
         }},
    };
    for (const CASE& c : cases) {
        copy_good("Case.lg");
        c.spoil(league("Case.lg", "auto-save"));
        ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));

        // The restore is refused; the user loads the league's files anyway.
        ui.boxes.clear();
        DATABASE db("Case.lg");
        ASSERT_TRUE(db.load_database(true)) << c.what;
        EXPECT_FALSE(ui.saw("Success", "")) << c.what;
        // The question offers Help, Yes, No and Cancel; "Help" opens the box's own page.
        const small_world::BOX* failed = ui.find("Error", "One or more of the saved game files could not be restored");
        ASSERT_NE(failed, nullptr) << c.what;
        EXPECT_EQ(failed->buttons, MSGBOX_YES_NO_CANCEL) << c.what;
        EXPECT_EQ(failed->help_topic, "could_not_restore_save_game_files") << c.what;
        EXPECT_NE(failed->text.find("\n\nWould you like to try loading the game anyway?"), std::string::npos) << c.what;
        EXPECT_EQ(small_world::difference(fingerprint(db), expected[1]), "") << c.what;

        // A failing save rolls back to the league's world, which became the
        // backup first.
        set_save_step_check([](const char* name) { return std::string(name) != "teams.dat"; });
        ui.boxes.clear();
        EXPECT_FALSE(db.save_database(false)) << c.what;
        set_save_step_check(nullptr);
        EXPECT_TRUE(ui.saw("Please read", "Fenwold Baseball successfully restored the database files.")) << c.what;
        EXPECT_TRUE(holds_complete_world(folder_at(league("Case.lg", "auto-save")))) << c.what;
        EXPECT_FALSE(marker_in("Case.lg")) << c.what;
        db.free_database();
        EXPECT_EQ(load("Case.lg"), 1) << c.what;

        // The marker again, and a successful save. (The backup's files may be
        // second names of the league's: replaced, not written through.)
        fs::remove(league("Case.lg", "auto-save/world.dat"));
        ASSERT_TRUE(write_file(league("Case.lg", "auto-save/world.dat"), ""));
        ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));
        DATABASE again("Case.lg");
        ASSERT_TRUE(again.load_database(true)) << c.what;
        EXPECT_TRUE(again.save_database(false)) << c.what;
        again.free_database();
        EXPECT_FALSE(marker_in("Case.lg")) << c.what;
        EXPECT_EQ(load("Case.lg"), 1) << c.what;
    }
}

// The damaged worlds that come from outside the program's own saves (label bad-input).
class BadInputDamagedWorlds : public DamagedWorlds {};

// A backup whose damage its check cannot see is restored, and then does not load: the user is told so, with
// the folder that keeps the league's files as they were, and no box says "Success". After an interrupted save
// the backup is restored once, not a second time by the failed load.
TEST_F(BadInputDamagedWorlds, ARestoredBackupThatDoesNotLoadIsNoSuccess) {
    const std::vector<DAMAGE> damages = all_damages();
    const auto resealed = std::find_if(damages.begin(), damages.end(), [](const DAMAGE& damage) {
        return damage.what == "count one higher, check fits";
    });
    ASSERT_NE(resealed, damages.end());
    const auto cut = std::find_if(damages.begin(), damages.end(),
                                  [](const DAMAGE& damage) { return !damage.reseal && damage.what != "deleted"; });
    ASSERT_NE(cut, damages.end());
    struct CASE {
        const char* what;
        bool marker;  // an interrupted save, or a league file that does not read
    };
    for (const CASE& c : {CASE{"interrupted save", true}, CASE{"damaged league file", false}}) {
        copy_good("Case.lg");
        bool deleted = false;
        std::string bytes;
        ASSERT_TRUE(damage_file("Case.lg", "auto-save/teams.dat", *resealed, bytes, deleted)) << c.what;
        if (c.marker)
            ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));
        else
            ASSERT_TRUE(damage_file("Case.lg", "teams.dat", *cut, bytes, deleted)) << c.what;
        ui.boxes.clear();
        EXPECT_EQ(load("Case.lg"), -1) << c.what;
        ASSERT_FALSE(ui.boxes.empty()) << c.what;
        const small_world::BOX& last = ui.boxes.back();
        EXPECT_EQ(last.title, "Database Problem") << c.what;
        EXPECT_NE(last.text.find("The restored league files could not be loaded either."), std::string::npos)
            << c.what << ": " << last.text;
        // The load after the restore of an interrupted save is announced before it; its failure is told last,
        // and no box says "Success".
        EXPECT_FALSE(ui.saw("Success", "")) << c.what;
        EXPECT_EQ(ui.saw("Database Problem", "Loading the saved game now."), c.marker) << c.what;
        if (c.marker) {
            std::vector<std::string> road;
            for (const small_world::BOX& box : ui.boxes)
                road.push_back(box.title + ": " + box.text.substr(0, box.text.find('\n')));
            EXPECT_EQ(road, (std::vector<std::string>{
                                "Database Problem: A problem occurred the last time you saved, and your saved game "
                                "may have been corrupted.",
                                "Database Problem: Loading the saved game now.",
                                "Error: An error occurred while loading the database!",
                                "Database Problem: The restored league files could not be loaded either."}));
            EXPECT_FALSE(ui.saw("Database Restored", "")) << "restored a second time";
            EXPECT_FALSE(ui.saw("Database Problem", "A problem occurred while loading the league files."));
        }
        const auto incidents = incident_folders("Case.lg");
        ASSERT_FALSE(incidents.empty()) << c.what;
        bool named = false;
        for (const fs::path& folder : incidents)
            named = named || last.text.find(folder.string()) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": " << last.text;
    }
}

// With a stale marker and neither a complete backup nor complete league
// files, the save refuses and writes nothing.
TEST_F(DamagedWorlds, SaveRefusesWithoutAnyCompleteWorldToFallBackOn) {
    copy_good("Case.lg");
    DATABASE db("Case.lg");
    ASSERT_TRUE(db.load_database(true));
    fs::remove_all(league("Case.lg", "auto-save"));
    fs::remove(league("Case.lg", "coaches.dat"));
    ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));
    const std::string teams = read_file(league("Case.lg", "teams.dat"));
    EXPECT_FALSE(db.save_database(false));
    EXPECT_TRUE(ui.saw("Error", "The game cannot be saved safely!"));
    EXPECT_EQ(read_file(league("Case.lg", "teams.dat")), teams);
    EXPECT_TRUE(marker_in("Case.lg"));
    db.free_database();
}

// The restore takes the backup whole: league files the backup does not hold
// go, and the restored world is the backup's.
TEST_F(DamagedWorlds, RestoreRemovesLeagueFilesTheBackupDoesNotHold) {
    copy_good("Case.lg");
    ASSERT_TRUE(write_file(league("Case.lg", "old_kind.dat"), "another save's file"));
    ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));
    EXPECT_EQ(load("Case.lg"), 0);
    EXPECT_TRUE(ui.saw("Success", "Your saved game has been restored"));
    EXPECT_FALSE(fs::exists(league("Case.lg", "old_kind.dat")));
    EXPECT_FALSE(marker_in("Case.lg"));
}

// The operations of a save in turn: the save stops before the n-th, as a
// killed process would (the child ends there) or as a disk that fails from
// there on would. Each is followed by a load, which gives the last good world
// or, when the save completed, the new one. The first run counts the
// operations of a whole save.
int32_t operation_limit = 0;
int32_t operations_seen = 0;
bool kill_at_limit(const char*) {
    if (++operations_seen == operation_limit) _exit(3);
    return true;
}
bool fail_from_limit(const char*) { return ++operations_seen < operation_limit; }

// Parameters: true for the killed process (else the failing disk), and the
// operations tried: those whose number leaves this remainder by 3.
class StoppedSave : public DamagedWorlds, public ::testing::WithParamInterface<std::tuple<bool, int32_t>> {};

bool count_operation(const char*) {
    ++operations_seen;
    return true;
}

TEST_P(StoppedSave, NeverGivesAMix) {
    const bool killed = std::get<0>(GetParam());
    const int32_t remainder = std::get<1>(GetParam());
    // The operations of a whole save.
    copy_good("Case.lg");
    operations_seen = 0;
    set_save_step_check(count_operation);
    {
        DATABASE db("Case.lg");
        small_world::build_world(db, 0);
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    set_save_step_check(nullptr);
    const int32_t operations = operations_seen;
    // The backup copies, the swap, the writes, the content checks and the marker.
    EXPECT_GE(operations, 17 + 1 + 16 + 17 + 1);

    for (int32_t limit = 1; limit <= operations; ++limit) {
        if (limit % 3 != remainder) continue;
        const std::string where = "operation " + std::to_string(limit);
        copy_good("Case.lg");
        ui.boxes.clear();
        if (killed) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                operation_limit = limit;
                operations_seen = 0;
                set_save_step_check(kill_at_limit);
                DATABASE db("Case.lg");
                small_world::build_world(db, 0);
                _exit(db.save_database(false) ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << where << ": not stopped there";
            const int32_t loaded = load("Case.lg");
            EXPECT_TRUE(loaded == 0 || loaded == 1) << where << " killed: " << loaded;
        } else {
            // The disk fails from that operation on; the marker stays until a
            // restore succeeded.
            operation_limit = limit;
            operations_seen = 0;
            set_save_step_check(fail_from_limit);
            DATABASE db("Case.lg");
            small_world::build_world(db, 0);
            const bool saved = db.save_database(false);
            db.free_database();
            set_save_step_check(nullptr);
            if (!saved) {
                EXPECT_EQ(marker_in("Case.lg"), ui.saw("Please read", "Fenwold Baseball could not restore")) << where;
            }
            ui.boxes.clear();
            EXPECT_EQ(load("Case.lg"), saved ? 0 : 1) << where << " failing disk";
        }
        EXPECT_FALSE(marker_in("Case.lg")) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, StoppedSave,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int32_t>>& info) {
                             return std::string(std::get<0>(info.param) ? "Killed" : "FailingDisk") +
                                    std::to_string(std::get<1>(info.param));
                         });

// A save whose marker cannot be removed is complete: it says so, and the next
// load keeps it instead of going back one save.
TEST_F(DamagedWorlds, SaveWhoseMarkerCannotBeRemovedIsKept) {
    copy_good("Case.lg");
    set_save_step_check([](const char* name) { return std::string(name) != "settings/db_save_flag.txt"; });
    DATABASE db("Case.lg");
    small_world::build_world(db, 0);
    EXPECT_TRUE(db.save_database(false));
    db.free_database();
    set_save_step_check(nullptr);
    EXPECT_TRUE(ui.saw("Please read", "Your game has been saved, but Fenwold Baseball could not remove"));
    EXPECT_TRUE(marker_in("Case.lg"));

    ui.boxes.clear();
    EXPECT_EQ(load("Case.lg"), 0);
    EXPECT_FALSE(ui.saw("Database Problem", ""));
    EXPECT_FALSE(marker_in("Case.lg"));
    EXPECT_FALSE(fs::exists(league("Case.lg", SAVE_DONE_NAME)));

    // A later marker (a save that really was cut off) is not taken for done.
    ASSERT_TRUE(write_file(league("Case.lg", SAVE_DONE_NAME), "Start saving database files at x"));
    ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at y"));
    ui.boxes.clear();
    EXPECT_EQ(load("Case.lg"), 1);
    EXPECT_TRUE(ui.saw("Success", "Your saved game has been restored"));
}

}  // namespace

namespace {

// The services that note, in one list, the boxes and the progress dialogs as they come.
class ORDERED_UI : public test_support::RECORDING_UI {
public:
    MSGBOX_RESULT message_box(const char* title, const char* text, MSGBOX_BUTTONS buttons,
                              int32_t auto_close_seconds) override {
        order.push_back(std::string("box ") + (title != nullptr ? title : ""));
        return RECORDING_UI::message_box(title, text, buttons, auto_close_seconds);
    }
    void show_progress_dialog(const char* title, const char* message, int32_t steps, bool flag) override {
        order.push_back(std::string("dialog ") + (title != nullptr ? title : ""));
        RECORDING_UI::show_progress_dialog(title, message, steps, flag);
    }
    std::vector<std::string> order;
};

// "Loading the saved game now." is told before the world is loaded, and "Success" only after it has loaded.
TEST_F(BadInputDamagedWorlds, TheRestoreIsToldBeforeTheLoadItAnnouncesAndItsSuccessAfter) {
    copy_good("Case.lg");
    ASSERT_TRUE(write_file(league("Case.lg", "settings/db_save_flag.txt"), "Start saving database files at x"));
    ORDERED_UI ordered;
    install_ui_services(&ordered);
    EXPECT_GE(load("Case.lg"), 0);
    install_ui_services(&ui);
    const auto announced = std::find(ordered.order.begin(), ordered.order.end(), "box Database Problem");
    ASSERT_NE(announced, ordered.order.end());
    const auto loading = std::find(ordered.order.begin(), ordered.order.end(), "dialog Please wait, loading database...");
    ASSERT_NE(loading, ordered.order.end());
    const auto initializing =
        std::find(ordered.order.begin(), ordered.order.end(), "dialog Please wait, initializing database...");
    ASSERT_NE(initializing, ordered.order.end());
    const auto success = std::find(ordered.order.begin(), ordered.order.end(), "box Success");
    ASSERT_NE(success, ordered.order.end());
    EXPECT_LT(announced + 1, loading) << "the question and the announcement come first";
    EXPECT_LT(initializing, success);
}

}  // namespace
