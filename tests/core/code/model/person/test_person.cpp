// Tests of the person record: name texts and tags, name setting, stored forms, club situation, face checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "memory_device.h"
#include "model/person/face_parameters.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using test_support::BYTES;
using test_support::hex;
using test_support::MEMORY_DEVICE;
using test_support::written;

// The values of the filled person below, as its stored record of a version:
// the extra 16 bits of version 1, team_changed from 3, stat_flags from 5,
// person_flag from 6.
std::string stored_person(int32_t version, int32_t facial_type = 5, int32_t stat_flags = 2) {
    // Each call appends one field, so the order of the calls is the stored order. Nearly all
    // fields have values of their own, which makes a swapped or shifted field show up in a
    // comparison.
    BYTES b;
    b.i32(12).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8);  // id, teams, organisations, leagues
    b.u8(1).u8(2).u8(3);                                  // deleted, retired, free agent
    b.i32(1);                                             // gender
    b.i32(21).i32(22).i32(23);                            // name ids
    // The date is stored as day, month and year, followed by three zero bytes, while set_date in
    // fill() takes month, year and day.
    b.u8(15).u8(6).i16(1990).u8(0).u8(0).u8(0);           // date of birth
    b.i16(34).i32(31).i32(32).i32(41).i32(42);            // age, nations, languages
    b.i16(facial_type);
    // Filler that belongs to no field. A reader that did not skip it for version 1 would read
    // everything from the city of birth onwards two bytes too early.
    if (version < 2) b.i16(0x7777);
    b.i32(51).u8(2).u8(1).i16(205).i16(188).u8(27).u8(0).i16(3);
    // Fourteen consecutive values, one per personality byte. fill() hands out the same numbers
    // through its list of pointers, so both places have to change together.
    for (int32_t v = 101; v <= 114; ++v) b.u8(v);  // personality in stored order
    // Zero is chosen because a new person starts with team_changed at 1. The two fields after it
    // likewise differ from their defaults of 0, so a field that was really read can be told from
    // one left alone.
    if (version >= 3) b.u8(0);                     // team_changed
    if (version >= 5) b.i16(stat_flags);
    if (version >= 6) b.u8(1);  // person_flag
    return b.s;
}

// The person whose current stored record is stored_person(6).
void fill(PERSON& p) {
    // These values have to match stored_person() field by field, since the tests compare the bytes
    // written from this person with that string.
    p.id = 12;
    p.team_id = 3;
    p.last_team_id = 4;
    p.organization_id = 5;
    p.last_organization_id = 6;
    p.league_id = 7;
    p.last_league_id = 8;
    p.deleted = 1;
    p.retired = 2;
    p.free_agent = 3;
    p.gender = 1;
    p.first_name_id = 21;
    p.last_name_id = 22;
    p.nick_name_id = 23;
    p.date_of_birth.set_date(6, 1990, 15);
    p.age = 34;
    p.nation_id = 31;
    p.second_nation_id = 32;
    p.language_ids[0] = 41;
    p.language_ids[1] = 42;
    p.facial_type = 5;
    p.city_of_birth_id = 51;
    p.bats = 2;
    p.throws = 1;
    p.weight = 205;
    p.height = 188;
    p.uniform_number = 27;
    p.person_type = 0;
    p.experience = 3;
    // The record stores these bytes in an order that does not follow the field names, so the order
    // is spelled out as pointers. Counting from 101, trait_d gets 101, personality_greed 103 and
    // trait_c, the last, 114.
    uint8_t* const stored_order[] = {&p.trait_d,
                                     &p.trait_a,
                                     &p.personality_greed,
                                     &p.trait_h,
                                     &p.trait_f,
                                     &p.trait_g,
                                     &p.personality_leader,
                                     &p.personality_loyalty,
                                     &p.trait_b,
                                     &p.personality_play_for_winner,
                                     &p.trait_e,
                                     &p.personality_work_ethic,
                                     &p.personality_intelligence,
                                     &p.trait_c};
    uint8_t value = 101;
    for (uint8_t* field : stored_order) *field = value++;
    p.team_changed = 0;
    p.stat_flags = 2;
    p.person_flag = 1;
}

class PersonRecord : public ::testing::Test {};

// Checks writing before reading: the filled person must produce the exact bytes, and then those
// bytes, read into a new person and written again, must come out the same. With the writer pinned
// first, the second comparison also exposes fields that the reader puts in the wrong place.
TEST_F(PersonRecord, CurrentStoredFormIsExactAndRoundTripsByteForByte) {
    PERSON filled;
    fill(filled);
    const std::string expected = stored_person(PERSON_RECORD_VERSION);
    EXPECT_EQ(hex(written(filled)), hex(std::vector<uint8_t>(expected.begin(), expected.end())));

    PERSON read_back;
    MEMORY_DEVICE device(expected);
    ASSERT_TRUE(read_back.get_from_data_device(device));
    // Success alone is not enough: the reader must also stop exactly at the end, because in a
    // longer file the next record would start there.
    EXPECT_EQ(device.position, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(written(read_back), expected);
    EXPECT_EQ(read_back.personality_greed, 103);
    EXPECT_EQ(read_back.trait_c, 114);

    // Tries every proper prefix of the record, from no bytes to all but the last one. Wherever the
    // data ends, the read has to report failure instead of returning a half-filled person as good.
    for (size_t cut = 0; cut < expected.size(); ++cut) {
        PERSON truncated;
        MEMORY_DEVICE short_device(expected.substr(0, cut));
        EXPECT_FALSE(truncated.get_from_data_device(short_device)) << cut;
    }
}

TEST_F(PersonRecord, OlderVersionsReadTheirRowsAndKeepDefaultsForTheRest) {
    for (int32_t version = 1; version <= PERSON_RECORD_VERSION; ++version) {
        SCOPED_TRACE(version);
        const std::string old = stored_person(version);
        PERSON person;
        // The record bytes carry no version of their own; the stored forms passed here tell the
        // reader which version of the person record to expect.
        ASSERT_TRUE(
            test_support::read_all_under(person, old, stored_forms_with(RECORD_KIND_PERSON, version)));
        EXPECT_EQ(person.city_of_birth_id, 51);
        // trait_c is the last personality byte, so it is 114 only if all the fields before it had
        // the right width, including the extra 16 bits of version 1.
        EXPECT_EQ(person.trait_c, 114);
        // A field that the version does not store keeps the value of a new person: 1 for
        // team_changed, 0 for the other two.
        EXPECT_EQ(person.team_changed, version >= 3 ? 0 : 1);
        EXPECT_EQ(person.stat_flags, version >= 5 ? 2 : 0);
        EXPECT_EQ(person.person_flag, version >= 6 ? 1 : 0);

        // Written back, the record has the current form with those values.
        PERSON expected;
        fill(expected);
        // The three version-dependent fields were checked just above, so they are copied from the
        // person that was read. The comparison of the written bytes then covers all the remaining
        // fields.
        expected.team_changed = person.team_changed;
        expected.stat_flags = person.stat_flags;
        expected.person_flag = person.person_flag;
        EXPECT_EQ(written(person), written(expected));
    }
}

TEST_F(PersonRecord, StoredFacialTypeAndStatFlags) {
    struct CASE {
        int32_t stored_facial_type;
        int32_t facial_type;
    };
    // Only 0 to 6 are kept as a facial type; a stored value on either side of that range becomes 0
    // and the read still succeeds. So 6 stays 6, while 7 and -1 both become 0.
    const CASE cases[] = {{7, 0}, {6, 6}, {5, 5}, {0, 0}, {-1, 0}, {0x7FFF, 0}};
    for (const CASE& c : cases) {
        PERSON person;
        MEMORY_DEVICE device(stored_person(PERSON_RECORD_VERSION, c.stored_facial_type));
        ASSERT_TRUE(person.get_from_data_device(device));
        EXPECT_EQ(person.facial_type, c.facial_type) << c.stored_facial_type;
    }
    PERSON person;
    // The 16 bits are read as a signed number, so 0xFFFF has to arrive as -1 and not as 65535.
    MEMORY_DEVICE device(stored_person(PERSON_RECORD_VERSION, 5, 0xFFFF));
    ASSERT_TRUE(person.get_from_data_device(device));
    EXPECT_EQ(person.stat_flags, -1);
}

TEST_F(PersonRecord, NameEntriesAndEthnicityWeights) {
    // A names entry: text, id, set, weight, nickname, excluded, first name.
    const std::string joe = BYTES().text("Joe").i32(7).i32(3).i16(250).u8(0).u8(1).u8(1).s;
    PERSON_NAME entry;
    MEMORY_DEVICE device(joe);
    ASSERT_TRUE(entry.get_from_data_device(device));
    EXPECT_STREQ(entry.name.c_str(), "Joe");
    EXPECT_EQ(entry.id, 7);
    EXPECT_EQ(entry.name_group, 3);
    EXPECT_EQ(entry.weight, 250);
    EXPECT_EQ(entry.excluded_from_draws, 1);
    EXPECT_EQ(written(entry), joe);

    // An empty text reads back as "Joe" for first names, "Smith" for others.
    struct CASE {
        int32_t nick, first;
        const char* name;
    };
    // Only the first-name flag picks the replacement. The nickname row has that flag at 0 and
    // therefore gets "Smith" like a last name.
    for (const CASE& c : {CASE{0, 1, "Joe"}, CASE{0, 0, "Smith"}, CASE{1, 0, "Smith"}}) {
        PERSON_NAME empty;
        MEMORY_DEVICE empty_device(BYTES().text("").i32(1).i32(0).i16(1).u8(c.nick).u8(0).u8(c.first).s);
        ASSERT_TRUE(empty.get_from_data_device(empty_device));
        EXPECT_STREQ(empty.name.c_str(), c.name);
    }
    PERSON_NAME unset;
    // An entry that was never filled is written with the fallback text too, never with an empty
    // one, and its weight starts at 1.
    EXPECT_EQ(written(unset), BYTES().text("Smith").i32(0).i32(0).i16(1).u8(0).u8(0).u8(0).s);

    // The id takes 32 bits and is followed by five weights of 16 bits each, so weights[4] is the
    // last value, 150.
    const std::string weights = BYTES().i32(4).i16(100).i16(200).i16(300).i16(250).i16(150).s;
    PERSON_ETHNICITY ethnicity;
    MEMORY_DEVICE ethnicity_device(weights);
    ASSERT_TRUE(ethnicity.get_from_data_device(ethnicity_device));
    EXPECT_EQ(ethnicity.id, 4);
    EXPECT_EQ(ethnicity.weights[4], 150);
    EXPECT_EQ(written(ethnicity), weights);
}

// --- Name texts --------------------------------------------------------------------

// Name entries owned by a test, given to persons by pointer.
class Names : public ::testing::Test {
protected:
    // Null stands for a name without an entry and stays null, which differs from an entry with an
    // empty text. The vector holds owning pointers, so the entries stay in place when it grows and
    // the raw pointers given to persons remain valid until the test ends.
    PERSON_NAME* entry(const char* text) {
        if (text == nullptr) return nullptr;
        entries.push_back(std::make_unique<PERSON_NAME>());
        entries.back()->name.assign(text);
        return entries.back().get();
    }
    // Sets only the pointers and leaves the name ids untouched. The name texts therefore have to
    // come from the linked entries, with no database needed.
    void name(PERSON& p, const char* first, const char* last, const char* nick) {
        p.first_name = entry(first);
        p.last_name = entry(last);
        p.nick_name = entry(nick);
    }
    std::vector<std::unique_ptr<PERSON_NAME>> entries;
};

TEST_F(Names, FullAndShortNamesAndLinkTags) {
    struct CASE {
        const char* first;
        const char* last;
        const char* nick;  // null: no entry
        uint8_t type;
        int32_t id;
        const char* full;
        const char* full_with_nick;
        const char* short_blank;
        const char* short_tight;
        const char* tag;
        const char* full_tag;
        const char* last_tag;
        const char* first_tag;
    };
    // Full and short names need both a first and a last name; with either entry missing they are
    // empty, even if the other is there. The link tags are built all the same, with an empty text
    // before the colon. The last two rows show that the last-name and first-name tags depend only
    // on their own entry. A nickname that is null or empty is left out together with its quotes.
    const CASE cases[] = {
        {"Joe", "Smith", "Ace", 0, 12, "Joe Smith", "Joe 'Ace' Smith", "J. Smith", "J.Smith",
         "<J. Smith:player#12>", "<Joe Smith:player#12>", "<Smith:player#12>", "<Joe:player#12>"},
        {"Ada", "Lee", nullptr, 1, 7, "Ada Lee", "Ada Lee", "A. Lee", "A.Lee", "<A. Lee:coach#7>",
         "<Ada Lee:coach#7>", "<Lee:coach#7>", "<Ada:coach#7>"},
        {"Ada", "Lee", "", 2, 3, "Ada Lee", "Ada Lee", "A. Lee", "A.Lee", "<A. Lee:manager#3>",
         "<Ada Lee:manager#3>", "<Lee:manager#3>", "<Ada:manager#3>"},
        {nullptr, "Lee", "Ace", 0, 5, "", "", "", "", "<:player#5>", "<:player#5>", "<Lee:player#5>",
         "<:player#5>"},
        {"Joe", nullptr, nullptr, 0, 5, "", "", "", "", "<:player#5>", "<:player#5>", "<:player#5>",
         "<Joe:player#5>"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.full_tag);
        PERSON p;
        name(p, c.first, c.last, c.nick);
        p.person_type = c.type;
        p.id = c.id;
        EXPECT_STREQ(p.get_full_name(false).c_str(), c.full);
        EXPECT_STREQ(p.get_full_name(true).c_str(), c.full_with_nick);
        EXPECT_STREQ(p.get_short_name(true).c_str(), c.short_blank);
        EXPECT_STREQ(p.get_short_name(false).c_str(), c.short_tight);
        EXPECT_STREQ(p.get_link_tag(false).c_str(), c.tag);
        EXPECT_STREQ(p.get_link_tag(true).c_str(), c.full_tag);
        EXPECT_STREQ(p.get_last_name_link_tag().c_str(), c.last_tag);
        EXPECT_STREQ(p.get_first_name_link_tag().c_str(), c.first_tag);
        EXPECT_STREQ(p.get_nick_name().c_str(), c.nick != nullptr ? c.nick : "");
    }
}

TEST_F(Names, PageLinkAndPictureTextsByPersonType) {
    struct CASE {
        uint8_t type;
        const char* page;
        const char* link;
        const char* picture;
    };
    // A manager (type 2) shares the page name and folder of the coaches but has a picture name of
    // its own. A type outside 0 to 2 gets no prefix, and its link goes to the players folder.
    const CASE cases[] = {
        {0, "player_12.html", "<a href=\"../players/player_12.html\">Joe Smith</a>", "player_12"},
        {1, "coach_12.html", "<a href=\"../coaches/coach_12.html\">Joe Smith</a>", "coach_12"},
        {2, "coach_12.html", "<a href=\"../coaches/coach_12.html\">Joe Smith</a>", "manager_12"},
        {7, "12.html", "<a href=\"../players/12.html\">Joe Smith</a>", "12"},
    };
    for (const CASE& c : cases) {
        PERSON p;
        name(p, "Joe", "Smith", nullptr);
        p.person_type = c.type;
        p.id = 12;
        EXPECT_STREQ(p.get_page_file_name(), c.page);
        EXPECT_STREQ(p.build_html_link(), c.link);
        EXPECT_STREQ(p.get_html_link_text().c_str(), c.link);
        EXPECT_STREQ(p.get_picture_file_name(false).c_str(), c.picture);
        EXPECT_STREQ(p.get_picture_file_name(true).c_str(), (std::string(c.picture) + ".png").c_str());
    }
    // Ids of every width, and the page name of the one before left no trace.
    const std::pair<int32_t, const char*> pages[] = {
        {2147483647, "player_2147483647.html"}, {0, "player_0.html"}, {-5, "player_-5.html"}, {7, "player_7.html"}};
    // The longest id comes first, so that a shorter name built after it would show characters left
    // over in a reused buffer.
    for (const auto& [id, page] : pages) {
        PERSON p;
        p.person_type = 0;
        p.id = id;
        EXPECT_STREQ(p.get_page_file_name(), page);
    }

    PERSON p;
    name(p, "Mary Ann", "St. John", nullptr);
    ZIRK_STRING key;
    p.get_name_file_key(key);
    // The plain key is lower case and drops blanks and dots, leaving one underscore between first
    // and last name. The underscored form below turns the blanks into underscores as well, but
    // still drops the dot of "St.".
    EXPECT_STREQ(key.c_str(), "maryann_stjohn");
    EXPECT_STREQ(p.get_name_file_key_underscored().c_str(), "mary_ann_st_john");
    EXPECT_STREQ(p.format_initial_and_last_name(), "M. St. John");
    EXPECT_STREQ(p.format_first_and_last_name(), "Mary Ann St. John");
    // Without a last name the result must be empty, not the text of the call before.
    p.last_name = nullptr;
    EXPECT_STREQ(p.format_initial_and_last_name(), "");
}

TEST_F(Names, ResultsStayValidUntilTheSixthCall) {
    const char* const firsts[] = {"A", "B", "C", "D", "E", "F"};
    PERSON persons[6];
    // The name functions return references to a small set of shared result slots, so pointers are
    // kept here instead of copies. The slots are shared by all persons: six different persons use
    // them up just as six calls on one person would.
    const ZIRK_STRING* results[6];
    for (int32_t i = 0; i < 6; ++i) {
        name(persons[i], firsts[i], "Lee", nullptr);
        results[i] = &persons[i].get_full_name(false);
        // After five calls all five results must still be intact. This has to be checked before
        // the loop makes the sixth call, which overwrites the first one.
        if (i == 4) {
            for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(results[j]->c_str()[0], firsts[j][0]);
        }
    }
    EXPECT_STREQ(results[0]->c_str(), "F Lee");  // the sixth call took the first slot
}

// --- Name setting, club situation, faces (with a game database) ---------------------------

using test_support::CUSTOM_DATA_ALIASES;

// Provides a database with a world dated 1 July 2024 and one team with id 1, reachable through the
// global pointer that many person methods use. TearDown clears that pointer before it deletes the
// names and teams, so nothing can reach freed entries through it.
class PersonInDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        database.world = new WORLD;
        database.world->current_date.set_date(7, 2024, 1);
        TEAM* team = new TEAM;
        team->id = 1;
        database.teams.add(team);
        gs_game_database = &database;
    }
    void TearDown() override {
        gs_game_database = nullptr;
        ptrarray_delete_all<PERSON_NAME>(database.names);
        ptrarray_delete_all<TEAM>(database.teams);
    }
    TEAM& team() { return *database.get_team(1); }

    // Declared before the database, so the aliases are set up before it is constructed and are
    // still there when it is destroyed.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"person_test.lg"};
};

TEST_F(PersonInDatabase, SettingNamesFindsOrAddsEntries) {
    PERSON joe;
    joe.set_first_name("Joe");
    // The database can be passed in, as here; the two calls beside it leave it out and use the
    // global one. All three names must end up in the same list, with ids 1, 2 and 3 in the order
    // of the calls.
    joe.set_last_name("Smith", &database);
    joe.set_nick_name("Ace");
    ASSERT_EQ(database.names.get_count(), 3);
    EXPECT_STREQ(joe.get_full_name(true).c_str(), "Joe 'Ace' Smith");
    const PERSON_NAME* first = database.get_name(joe.first_name_id);
    EXPECT_EQ(first, joe.first_name);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->is_first_name, 1);
    EXPECT_EQ(first->weight, 1);
    EXPECT_EQ(first->name_group, 0);
    EXPECT_EQ(joe.last_name->is_first_name, 0);
    EXPECT_EQ(joe.nick_name->is_nick_name, 1);
    EXPECT_EQ(joe.nick_name_id, 3);

    // The same text shares the entry; another case is another name.
    PERSON other;
    other.set_first_name("Joe");
    other.set_last_name("Smith");
    EXPECT_EQ(other.first_name_id, 1);
    EXPECT_EQ(other.last_name_id, 2);
    EXPECT_EQ(database.names.get_count(), 3);
    // Taken after the shared "Joe" was found again, so the difference checked below comes from the
    // new entry "JOE" alone.
    const int32_t first_names_before = database.first_name_totals[0];
    other.set_first_name("JOE");
    EXPECT_EQ(other.first_name_id, 4);
    EXPECT_EQ(database.names.get_count(), 4);
    // A new name joins set 0 of its kind and counts in its total.
    EXPECT_EQ(database.first_name_totals[0], first_names_before + 1);

    // Nothing to set: the nickname clears, the other names stay.
    joe.set_first_name("");
    joe.set_last_name(nullptr);
    joe.set_nick_name("");
    EXPECT_STREQ(joe.get_full_name(true).c_str(), "Joe Smith");
    EXPECT_EQ(joe.nick_name, nullptr);
    EXPECT_EQ(joe.nick_name_id, 0);

    // Without any database nothing changes.
    gs_game_database = nullptr;
    joe.set_first_name("Bob");
    EXPECT_EQ(joe.first_name_id, 1);
    gs_game_database = &database;

    // Ids alone (as read from a file) are linked to the entries.
    PERSON loaded;
    loaded.first_name_id = 1;
    loaded.last_name_id = 2;
    // No entry has this id. Resolving leaves the nickname unlinked, so the full name omits it, but
    // the id itself is kept and not reset to 0.
    loaded.nick_name_id = 99;
    loaded.resolve_names(database);
    EXPECT_STREQ(loaded.get_full_name(true).c_str(), "Joe Smith");
    EXPECT_EQ(loaded.nick_name_id, 99);
}

TEST_F(PersonInDatabase, JoiningLeavingAndLanguages) {
    PERSON p;
    p.face = new PERSON_FACE(1, 0);
    p.team_changed = 0;
    // The arguments are team, league and organization. An organization of 0 means that the team is
    // its own organization, so organization_id becomes 4; the second call passes 9 and gets 9.
    p.join_team(4, 2, 0);
    EXPECT_EQ(p.organization_id, 4);
    EXPECT_EQ(p.free_agent, 0);
    EXPECT_EQ(p.team_changed, 1);
    EXPECT_EQ(p.face->needs_regeneration, 1);
    // Cleared so that the next check can tell whether joining the same team sets it again.
    p.face->needs_regeneration = 0;
    p.join_team(4, 2, 9);  // same team: the face stays
    EXPECT_EQ(p.organization_id, 9);
    EXPECT_EQ(p.face->needs_regeneration, 0);

    p.team_changed = 0;
    p.make_free_agent();
    EXPECT_EQ(p.last_team_id, 4);
    EXPECT_EQ(p.last_organization_id, 9);
    EXPECT_EQ(p.last_league_id, 2);
    // One sum checks that team, organization and league are all cleared; their old values must
    // have moved to the last_ fields first.
    EXPECT_EQ(p.team_id + p.organization_id + p.league_id, 0);
    EXPECT_EQ(p.free_agent, 1);
    EXPECT_EQ(p.team_changed, 1);
    EXPECT_EQ(p.face->needs_regeneration, 1);

    struct CASE {
        int32_t before[2];
        int32_t added;
        int32_t after[2];
    };
    // A slot with -1 is free. A new language takes the first free slot, so {-1, 5} plus 7 gives
    // {7, 5}. A language already known is not added twice, and when both slots are taken a further
    // one is ignored.
    const CASE cases[] = {
        {{-1, -1}, 3, {3, -1}}, {{3, -1}, 3, {3, -1}}, {{3, -1}, 5, {3, 5}},
        {{3, 5}, 7, {3, 5}},    {{-1, 5}, 7, {7, 5}},  {{3, 5}, 5, {3, 5}},
    };
    for (const CASE& c : cases) {
        PERSON speaker;
        speaker.language_ids[0] = c.before[0];
        speaker.language_ids[1] = c.before[1];
        speaker.add_language(c.added);
        EXPECT_EQ(speaker.language_ids[0], c.after[0]) << c.added;
        EXPECT_EQ(speaker.language_ids[1], c.after[1]) << c.added;
    }
}

TEST_F(PersonInDatabase, FaceNeedsUpdate) {
    struct CASE {
        const char* what;
        // Apart from the first and the retired rows, each row changes one thing against "same", a
        // face that fits the person. The retired row differs in age, weight and team at once and
        // still expects false, so retirement outranks them. The weight limits are taken from the
        // person's 200 pounds and belong to the allowed range: 180 and 220 pass, 179 and 221 do
        // not. An age difference of one year is tolerated, two years are not.
        bool has_face;
        uint8_t regenerate, retired;
        int16_t face_age, face_weight, beard;
        int32_t face_team;
        uint8_t world_beards, team_beards;
        bool expected;
        int16_t beard_after;
    };
    // The person: age 30, team 1, 200 pounds.
    const CASE cases[] = {
        {"no face", false, 0, 0, 30, 200, 0, 1, 1, 1, true, 0},
        {"flagged", true, 1, 0, 30, 200, 0, 1, 1, 1, true, 0},
        {"retired", true, 0, 1, 50, 100, 0, 9, 1, 1, false, 0},
        {"same", true, 0, 0, 30, 200, 0, 1, 1, 1, false, 0},
        {"a year older", true, 0, 0, 31, 200, 0, 1, 1, 1, false, 0},
        {"two years younger", true, 0, 0, 28, 200, 0, 1, 1, 1, true, 0},
        {"other team", true, 0, 0, 30, 200, 0, 2, 1, 1, true, 0},
        {"90 %", true, 0, 0, 30, 180, 0, 1, 1, 1, false, 0},
        {"below 90 %", true, 0, 0, 30, 179, 0, 1, 1, 1, true, 0},
        {"110 %", true, 0, 0, 30, 220, 0, 1, 1, 1, false, 0},
        {"above 110 %", true, 0, 0, 30, 221, 0, 1, 1, 1, true, 0},
        {"beard allowed", true, 0, 0, 30, 200, 3, 1, 1, 1, false, 3},
        {"world without beards", true, 0, 0, 30, 200, 3, 1, 0, 1, true, 0},
        {"team without beards", true, 0, 0, 30, 200, 3, 1, 1, 0, true, 0},
    };
    for (const CASE& c : cases) {
        PERSON p;
        p.age = 30;
        p.team_id = 1;
        p.weight = 200;
        p.retired = c.retired;
        database.world->beard_weights_set = c.world_beards;
        team().allow_beards = c.team_beards;
        if (c.has_face) {
            p.face = new PERSON_FACE(1, 0);
            p.face->needs_regeneration = c.regenerate;
            p.face->age = c.face_age;
            p.face->weight = c.face_weight;
            p.face->team_id = c.face_team;
            p.face->beard = c.beard;
        }
        // The call is more than a question: where the world or the team allows no beards, it also
        // removes the beard from the face. That is why the beard is compared after it.
        EXPECT_EQ(p.face_needs_update(), c.expected) << c.what;
        if (c.has_face) {
            EXPECT_EQ(p.face->beard, c.beard_after) << c.what;
        }
    }
}

TEST_F(PersonInDatabase, AgeOnTheGameDateAndFaceAgeing) {
    PERSON p;
    p.date_of_birth.set_date(6, 1990, 15);
    p.update_age();
    EXPECT_EQ(p.age, 34);
    // The game date is 1 July 2024, one day before this birthday, so the person is still 33. The
    // 15 June date above had already passed and gave 34.
    p.date_of_birth.set_date(7, 1990, 2);
    p.update_age();
    EXPECT_EQ(p.age, 33);

    // Past every grey threshold the 2 % draw turns the hair grey; the kit
    // has no beards, so the beard goes too.
    p.date_of_birth.set_date(1, 1920, 1);
    // Zero means that no seed has been found yet, which works because the search starts at seed 1.
    uint32_t ageing_seed = 0;
    uint32_t keeping_seed = 0;
    for (uint32_t seed = 1; seed < 5000 && (ageing_seed == 0 || keeping_seed == 0); ++seed) {
        // Repeats the first draw that update_age() will make after seeding with the same number. A
        // draw of 655 gives 1.99, cut to 1, and ages the face; 656 gives 2.002, cut to 2, and
        // keeps it.
        GAME_RANDOM probe(seed);
        const bool ages = static_cast<int32_t>(probe.next() / 32767.0 * 100) < 2;
        (ages ? ageing_seed : keeping_seed) = seed;
    }
    ASSERT_NE(ageing_seed, 0u);
    for (uint32_t seed : {ageing_seed, keeping_seed}) {
        p.face = new PERSON_FACE(1, 0);
        p.face->hair_color = HAIR_COLOR_BROWN;
        p.face->beard = 3;
        // Seeding has to come directly before update_age(). Any draw in between would shift the
        // sequence, and the outcome would no longer match the probe.
        zirk_srand(seed);
        p.update_age();
        EXPECT_EQ(p.age, 104);
        EXPECT_EQ(p.face->hair_color, seed == ageing_seed ? HAIR_COLOR_GREY : HAIR_COLOR_BROWN);
        EXPECT_EQ(p.face->beard, seed == ageing_seed ? 0 : 3);
        // The face has to go before the next round assigns a new one, or the old one would be lost
        // without being freed. The pointer must be null afterwards.
        p.delete_face();
        EXPECT_EQ(p.face, nullptr);
    }

    // Without a loaded world the age stays.
    gs_game_database = nullptr;
    // The birth date still set would give an age of 104 in the test world, so an unchanged 7 shows
    // that nothing was computed.
    p.age = 7;
    p.update_age();
    EXPECT_EQ(p.age, 7);
}

}  // namespace
