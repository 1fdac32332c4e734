// Tests of the human manager record: every stored version, the hashed password, rights, team-file block.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "manager_test_support.h"
#include "memory_device.h"
#include "model/news/message_recipient.h"
#include "model/staff/human_manager.h"
#include "model/team/team_history.h"
#include "model/world/stored_forms.h"
#include "mytools/utility_functions.h"
#include "stored_bytes.h"
#include "zirk/data_io.h"

namespace {

using manager_test::BYTES;
using manager_test::MANAGER_ID;
using test_support::hex;
using test_support::MEMORY_DEVICE;
using test_support::read_all;
using test_support::written;

// Stored manager records are built by hand, field by field, and compared byte for byte with what
// the manager class writes and reads. One set of sample values feeds both sides: fill puts it into
// a manager, stored_manager lays it out as a record of a chosen version, and as_read tells what an
// older version leaves of it. A field added to one of these has to be added to the others, in the
// same place. The same approach covers the block a manager carries in a team file. Password
// checks, rights, damaged input and the sort order are tested on managers set up directly.
constexpr const char* OLD_KEY = "KxqpLmNbVcXzAsDfGhJkLpOi";  // 24 characters, as a made key
constexpr const char* OLD_PASSWORD = "Slider9!";

// The hash cannot be written down as a constant, because two managers with the same password store
// different ones. Tests take the bytes from the manager under test and set them into the record
// they expect.
std::string hash_bytes(PASSWORD_HASH& hash) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, 1);
    EXPECT_TRUE(hash.serialize(io));
    return device.text();
}

// The values of a filled manager, as the stored record's fields.
struct VALUES {
    int32_t random_a = 4321;
    int32_t random_b = 59999;
    int32_t value_a = 77;
    uint8_t flag_a = 5;
    uint8_t seasons = 2;
    uint8_t flag_b = 6;
    int32_t rights = 31;
    int32_t news_level = 5;
    uint8_t news_shortlisted = 0;
    uint8_t use_password = 1;
    int16_t value_c = -9;
    uint8_t on_vacation = 1;
    // The seven areas are not stored side by side: five stand together, the sixth comes later, and
    // the seventh follows only from version 3 on. The vacation list differs from this one in each
    // area, so bytes swapped between the two would show.
    uint8_t control[MANAGER_CONTROL_AREAS] = {1, 2, 3, 1, 2, 1, 2};
    uint8_t vacation[MANAGER_CONTROL_AREAS] = {2, 3, 1, 2, 3, 2, 1};
    // In order: day-to-day injury, injury, personal message, trade offer. Each is the opposite of
    // what a new manager starts with in the first two places.
    uint8_t exits[4] = {1, 0, 0, 0};
    int32_t injury_limit = 14;
    int32_t dtd = 25;
    std::vector<int32_t> players = {4, 2};
    std::vector<int32_t> coaches = {3};
    uint8_t exit_dl = 0;
    uint8_t shop_left = 1;
    uint8_t flag_c = 0;
    uint8_t cannot_be_fired = 1;
    int32_t value_b = 8888;
    std::string email = "gm@fenwold.example";
    uint8_t categories[MANAGER_NEWS_CATEGORIES] = {0, 1, 0, 1, 0, 1, 0, 1, 0};
    bool note = true;
    std::vector<int32_t> recent = {5, 1};

    // What reading a record of the version leaves of these values.
    VALUES as_read(int32_t version) const {
        // Starts from a full copy and undoes what the version did not store, so the newest version
        // returns the values unchanged. The tests are not exclusive: version 2 passes through all
        // of them.
        VALUES v = *this;
        // The last area had no bytes of its own before version 3, so it takes over the setting of
        // the signings area, both for normal days and for vacation.
        if (version < 3) {
            v.control[CONTROL_MINOR_PROMOTIONS] = v.control[CONTROL_MINOR_SIGNINGS];
            v.vacation[CONTROL_MINOR_PROMOTIONS] = v.vacation[CONTROL_MINOR_SIGNINGS];
        }
        if (version < 5) v.value_b = 0;
        if (version < 6) v.email.clear();
        // Missing categories count as switched on, unlike the other missing fields, which end up
        // zero or empty.
        if (version < 7) {
            for (uint8_t& c : v.categories) c = 1;
        }
        if (version < 8) v.note = false;
        if (version < 9) v.recent.clear();
        return v;
    }
};

// The note comes from new; the manager's list it is added to takes it over.
MANAGER_NOTE* make_note() {
    MANAGER_NOTE* note = new MANAGER_NOTE();
    // set_date takes the year as its second argument, while the date call of the byte builder
    // below takes it last: (4, 2030, 2) and (2, 4, 2030) are the same date.
    note->date.set_date(4, 2030, 2);
    note->reminder_active = 1;
    note->reminder_repeats = 1;
    note->repeat_days = 14;
    note->days_left = 3;
    note->title = "Note 1";
    note->text = "Call the scout";
    note->player_id = 4;
    note->subject_id = 2;
    return note;
}

// Mirrors make_note value for value in stored order, so a change to one needs the same change in
// the other.
std::string note_bytes() {
    return BYTES()
        .date(2, 4, 2030)
        .u8(1)
        .u8(1)
        .i32(14)
        .i32(3)
        .text("Note 1")
        .text("Call the scout")
        .i32(4)
        .i32(2)
        .s;
}

TEAM_HISTORY* make_history() {
    TEAM_HISTORY* h = new TEAM_HISTORY(0);
    h->year = 2029;
    h->team_id = 1;
    h->league_id = 10;
    h->g = 162;
    h->w = 90;
    h->l = 72;
    h->pct = 90 / 162.0;
    h->name = "Fenwick";
    return h;
}

// Uses the history's own writer, so these tests check where a history sits in the manager's
// record, not how its own fields are laid out. The object is deleted here because no list takes it
// over.
std::string history_bytes() {
    TEAM_HISTORY* h = make_history();
    std::string bytes = written(*h);
    delete h;
    return bytes;
}

// The person part every test manager carries.
void fill_person(HUMAN_MANAGER& m) {
    // Shared by fill and person_bytes, so that the person part of a filled manager and that of a
    // hand-built record cannot drift apart.
    m.id = MANAGER_ID;
    m.first_name_id = 7;
    m.last_name_id = 8;
    m.team_id = 1;
    m.league_id = 10;
    m.date_of_birth.set_date(3, 1975, 9);
    m.age = 55;
}

// Carries the sample values into the manager's fields, some of which have other names: flag_a
// becomes joined_team_today and value_c becomes owner_goodwill. The history, the job contact and
// the note are new objects handed over to the manager's lists.
void fill(HUMAN_MANAGER& m, const VALUES& v) {
    fill_person(m);
    m.random_a = v.random_a;
    m.random_b = v.random_b;
    m.manager_value_a = v.value_a;
    m.joined_team_today = v.flag_a;
    m.seasons_managed = v.seasons;
    m.manager_flag_b = v.flag_b;
    m.rights = v.rights;
    m.news_level = v.news_level;
    m.news_shortlisted = v.news_shortlisted;
    m.use_password = v.use_password;
    m.owner_goodwill = v.value_c;
    m.on_vacation = v.on_vacation;
    for (int32_t a = 0; a < MANAGER_CONTROL_AREAS; ++a) {
        m.control[a] = v.control[a];
        m.vacation_control[a] = v.vacation[a];
    }
    m.exit_on_dtd_injury = v.exits[0];
    m.exit_on_injury = v.exits[1];
    m.exit_on_personal_message = v.exits[2];
    m.exit_on_trade_offer = v.exits[3];
    m.injury_limit_days = v.injury_limit;
    m.dtd_drop_percent = v.dtd;
    for (int32_t id : v.players) m.add_to_shortlist(id);
    for (int32_t id : v.coaches) m.add_coach_to_shortlist(id);
    m.team_histories.add(make_history());
    m.exit_on_dl_eligible = v.exit_dl;
    m.shop_players_left = v.shop_left;
    MANAGER_JOB_CONTACT* contact = new MANAGER_JOB_CONTACT();
    contact->date.set_date(4, 2029, 3);
    contact->team_id = 3;
    m.job_contacts.add(contact);
    m.manager_flag_c = v.flag_c;
    m.cannot_be_fired = v.cannot_be_fired;
    m.manager_value_b = v.value_b;
    m.email_address = v.email.c_str();
    for (int32_t c = 0; c < MANAGER_NEWS_CATEGORIES; ++c) m.news_categories[c] = v.categories[c];
    if (v.note) m.notes.add(make_note());
    for (int32_t id : v.recent) m.add_recent_player(id);
}

// The call names PERSON explicitly, so only the base part is written even though the object is a
// manager. The size of this text also serves to find offsets inside a full record.
std::string person_bytes() {
    HUMAN_MANAGER m;
    fill_person(m);
    MEMORY_DEVICE device;
    EXPECT_TRUE(m.PERSON::put_to_data_device(device));
    return device.text();
}

// A human_managers.dat record of the version, built field by field. Before
// version 10 the password travels as the old cipher under OLD_KEY (the key
// scrambled from version 4 on); from version 10 as the given hash bytes.
std::string stored_manager(int32_t version, const VALUES& v, const std::string& hash = std::string()) {
    BYTES b;
    b.append(person_bytes());
    // The key stands directly after the person part and vanished from the record with version 10,
    // so the fields after it sit at different offsets before and after that version.
    if (version < 10) {
        b.text(version >= 4 ? UTILITY_FUNCTIONS::get_encrypted_string(OLD_KEY, "FENWOLDKEY") : OLD_KEY);
    }
    b.i32(v.random_a).i32(v.random_b).i32(v.value_a).u8(v.flag_a).u8(v.seasons);
    if (version < 10) {
        b.text(UTILITY_FUNCTIONS::get_encrypted_string(OLD_PASSWORD, OLD_KEY));
    } else {
        b.append(hash);
    }
    // The bare 0 between the shortlist flag and use_password has no counterpart in the sample
    // values. It still takes up its byte, and without it the fields behind it would shift by one.
    b.u8(v.flag_b).i32(v.rights).i32(v.news_level).u8(v.news_shortlisted).u8(0).u8(v.use_password);
    b.i16(v.value_c).u8(v.on_vacation);
    // Only the first five areas belong here, hence the plain 5 instead of the number of areas.
    for (int32_t a = 0; a < 5; ++a) b.u8(v.control[a]);
    for (int32_t a = 0; a < 5; ++a) b.u8(v.vacation[a]);
    for (uint8_t e : v.exits) b.u8(e);
    b.i32(v.injury_limit).i32(v.dtd);
    b.i32(static_cast<int32_t>(v.players.size()));
    for (int32_t id : v.players) b.i32(id);
    b.i32(static_cast<int32_t>(v.coaches.size()));
    for (int32_t id : v.coaches) b.i32(id);
    // Lists are stored as a 4-byte count followed by their entries; this is a list of one season.
    b.i32(1).append(history_bytes());
    b.u8(v.exit_dl).u8(v.shop_left);
    b.i32(1).date(3, 4, 2029).i32(3);
    // The sixth area sits between two unrelated flags, and ten filler bytes close the part that
    // all the versions tested here share. What follows depends on the version.
    b.u8(v.flag_c).u8(v.control[5]).u8(v.vacation[5]).u8(v.cannot_be_fired).fill(10);
    if (version >= 3) b.u8(v.control[6]).u8(v.vacation[6]);
    if (version >= 5) b.i32(v.value_b);
    if (version >= 6) b.text(v.email);
    if (version >= 7) {
        for (uint8_t c : v.categories) b.u8(c);
    }
    // The count is written even when there is no note, since a version 8 record always has it.
    if (version >= 8) {
        b.i32(v.note ? 1 : 0);
        if (v.note) b.append(note_bytes());
    }
    if (version >= 9) {
        b.i32(static_cast<int32_t>(v.recent.size()));
        for (int32_t id : v.recent) b.i32(id);
    }
    return b.s;
}

// True when the text, or any single-byte XOR of it (raw or as the old
// cipher's hexadecimal groups), occurs in the bytes.
bool holds_text_in_any_simple_form(const std::string& bytes, const std::string& text) {
    // Key 0 leaves the text unchanged, so the plain text is covered by the same loop. With key 1
    // the letter A, 41 in hexadecimal, becomes 40 and its group is "40 ".
    for (int32_t k = 0; k < 256; ++k) {
        std::string raw;
        std::string groups;
        for (char c : text) {
            // The cast to uint8_t keeps a negative char from being widened with its sign. The
            // result stays within 0 to 255, so the group is two digits, a blank and the closing
            // zero, which just fill the four chars.
            const unsigned v = static_cast<uint8_t>(c) ^ static_cast<unsigned>(k);
            raw.push_back(static_cast<char>(v));
            char group[4];
            std::snprintf(group, sizeof group, "%02X ", v);
            groups += group;
        }
        if (bytes.find(raw) != std::string::npos || bytes.find(groups) != std::string::npos) return true;
    }
    return false;
}

// Adds nothing to the shared fixture; it only gives the tests below a suite name of their own.
class HumanManager : public manager_test::GameDatabase {};

// The two random numbers differ from manager to manager, so only their range of 1 to 60000 can be
// checked. The other starting values are fixed.
TEST_F(HumanManager, NewManagerHasThePartsDefaults) {
    HUMAN_MANAGER m;
    EXPECT_EQ(m.person_type, PERSON_TYPE_MANAGER);
    EXPECT_EQ(m.height, 183);
    EXPECT_EQ(m.weight, 190);
    EXPECT_EQ(m.personality_loyalty, 150);
    EXPECT_EQ(m.facial_type, 4);
    EXPECT_GE(m.random_a, 1);
    EXPECT_LE(m.random_a, 60000);
    EXPECT_GE(m.random_b, 1);
    EXPECT_LE(m.random_b, 60000);
    EXPECT_EQ(m.shop_players_left, 3);
    EXPECT_EQ(m.exit_on_dtd_injury, 0);
    // One sum stands for four switches: it is 4 when each of them is 1, while the day-to-day
    // switch above starts at 0.
    EXPECT_EQ(m.exit_on_injury + m.exit_on_personal_message + m.exit_on_trade_offer + m.exit_on_dl_eligible,
              4);
    EXPECT_EQ(m.injury_limit_days, 3);
    EXPECT_EQ(m.dtd_drop_percent, 20);
    EXPECT_EQ(m.news_level, 3);
    EXPECT_EQ(m.news_shortlisted, 1);
    EXPECT_EQ(m.manager_flag_c, 1);
    for (uint8_t c : m.news_categories) EXPECT_EQ(c, 1);
    EXPECT_FALSE(m.password.is_set());
    EXPECT_FALSE(m.is_commissioner());
    EXPECT_TRUE(m.email_address.is_empty());

    const MANAGER_NOTE note;
    EXPECT_EQ(note.date.day, 1);
    EXPECT_EQ(note.date.month, 1);
    EXPECT_EQ(note.date.year, 2010);
    EXPECT_EQ(note.repeat_days, 7);
    EXPECT_STREQ(note.text.c_str(), "Please enter text here...");
}

// Compares the written bytes with a hand-built record first, because a round trip alone would also
// pass if writing and reading shared the same wrong order.
TEST_F(HumanManager, CurrentRecordHasItsLayoutAndRoundTripsByteForByte) {
    const VALUES v;
    HUMAN_MANAGER m;
    fill(m, v);
    ASSERT_TRUE(m.set_password("Knuckle"));
    const std::string first = written(m);
    EXPECT_EQ(hex(first), hex(stored_manager(10, v, hash_bytes(m.password))));

    // Writing the read manager again must give the same bytes, which catches a field that is read
    // past but not kept.
    HUMAN_MANAGER back;
    ASSERT_TRUE(read_all(back, first));
    EXPECT_EQ(hex(written(back)), hex(first));
    EXPECT_TRUE(back.check_password("Knuckle"));
    EXPECT_FALSE(back.check_password("knuckle"));
    ASSERT_EQ(back.shortlist_players.get_count(), 2);
    // The record holds only ids. Reading turns them into pointers to the database's own persons,
    // which is why the pointers themselves are compared.
    EXPECT_EQ(back.shortlist_players.get(0), database->get_person(4, PERSON_TYPE_PLAYER));
    EXPECT_EQ(back.notes.get_as<MANAGER_NOTE>(0)->text, ZIRK_STRING("Call the scout"));
    EXPECT_EQ(back.get_recent_player(1), 1);
}

// Walks through the versions that still carry the ciphered password. Opening with that password
// afterwards shows that the text was recovered with the key of the same record before it was
// hashed, and version 3 and 4 together cover both ways the key was stored.
TEST_F(HumanManager, OlderRecordsReadAndUpgradeTheirPasswordToAHash) {
    const VALUES v;
    for (int32_t version : {2, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(version);
        HUMAN_MANAGER m;
        // The version is not part of the record itself; it is passed in beside it, and the same
        // bytes mean something else under another number.
        ASSERT_TRUE(test_support::read_all_under(m, stored_manager(version, v),
                                                 stored_forms_with(RECORD_KIND_HUMAN_MANAGER, version)));
        EXPECT_TRUE(m.password.is_set());
        EXPECT_TRUE(m.check_password(OLD_PASSWORD));
        EXPECT_FALSE(m.check_password("Slider9"));

        // Fields the version lacks are expected as reading leaves them, not as the sample values
        // had them.
        const VALUES expected = v.as_read(version);
        EXPECT_EQ(m.control[CONTROL_MINOR_PROMOTIONS], expected.control[CONTROL_MINOR_PROMOTIONS]);
        EXPECT_EQ(m.notes.get_count(), version >= 8 ? 1 : 0);
        EXPECT_EQ(m.recent_players.size(), version >= 9 ? 2u : 0u);

        // Written back it is a version 10 record: the hash in place of the
        // cipher, no key, the missing fields as reading left them.
        const std::string upgraded = written(m);
        EXPECT_EQ(hex(upgraded), hex(stored_manager(10, expected, hash_bytes(m.password))));
        EXPECT_FALSE(holds_text_in_any_simple_form(upgraded, OLD_PASSWORD));
        EXPECT_EQ(upgraded.find(OLD_KEY), std::string::npos);
    }
}

TEST_F(HumanManager, ShortlistIdsWithoutAPersonAreDroppedWhenRead) {
    // Ids 99 and 0 name nobody in the test database. They stand in the middle and at the front of
    // their lists, so the ids behind them must still be read from the right place.
    VALUES v;
    v.players = {4, 99, 2};
    v.coaches = {0, 3};
    HUMAN_MANAGER m;
    // Set only to obtain a valid hash for the hand-built record, which is then read into the same
    // manager.
    m.set_password("x");
    ASSERT_TRUE(read_all(m, stored_manager(10, v, hash_bytes(m.password))));
    ASSERT_EQ(m.shortlist_players.get_count(), 2);
    EXPECT_TRUE(m.is_shortlisted(4));
    EXPECT_TRUE(m.is_shortlisted(2));
    EXPECT_EQ(m.shortlist_coaches.get_count(), 1);
    EXPECT_TRUE(m.is_coach_shortlisted(3));
}

TEST_F(HumanManager, PasswordIsNeverStoredInAReadableForm) {
    const std::string secret = "Eephus-Pitch 77";
    HUMAN_MANAGER m;
    fill(m, VALUES());
    ASSERT_TRUE(m.set_password(secret.c_str()));
    const std::string record = written(m);
    // The password leaves the manager by two ways, the stored record and the team-file block, and
    // both are searched.
    MEMORY_DEVICE block;
    ASSERT_TRUE(m.write_team_file_block(block));
    for (const std::string& bytes : {record, block.text()}) {
        EXPECT_FALSE(holds_text_in_any_simple_form(bytes, secret));
        std::string reversed(secret.rbegin(), secret.rend());
        EXPECT_EQ(bytes.find(reversed), std::string::npos);
    }
    // Two managers with the same password store different hashes.
    HUMAN_MANAGER twin;
    fill(twin, VALUES());
    ASSERT_TRUE(twin.set_password(secret.c_str()));
    EXPECT_FALSE(twin.password == m.password);
}

TEST_F(HumanManager, PasswordCheckAndTheCommissionersExplicitRight) {
    HUMAN_MANAGER m;
    ASSERT_TRUE(m.set_password("Curve"));
    struct CASE {
        const char* what;
        uint8_t use_password;
        const char* text;
        bool commissioner_session;
        bool opens;
    };
    const CASE cases[] = {
        {"his password", 1, "Curve", false, true},
        {"a wrong text", 1, "curve", false, false},
        {"no text", 1, nullptr, false, false},
        {"a commissioner's session", 1, "anything", true, true},
        {"password not in use", 0, "anything", false, true},
    };
    // The session flag opens the manager whatever the text, and so does use_password at 0. With
    // the password in use and no such session, only the exact text opens; a null text is refused.
    for (const CASE& c : cases) {
        m.use_password = c.use_password;
        EXPECT_EQ(m.check_password(c.text, c.commissioner_session), c.opens) << c.what;
    }

    // Without a password anything opens; a new key locks until a new password.
    m.use_password = 1;
    // Setting an empty text takes the password away, which is a success and not an error.
    ASSERT_TRUE(m.set_password(""));
    EXPECT_TRUE(m.check_password("whatever"));
    ASSERT_TRUE(m.set_password("Curve"));
    m.generate_password_key();
    EXPECT_FALSE(m.check_password("Curve"));
    ASSERT_TRUE(m.set_password("Sinker"));
    EXPECT_TRUE(m.check_password("Sinker"));
}

TEST_F(HumanManager, TheWorldsCommissionerPasswordOpensEveryManager) {
    HUMAN_MANAGER m;
    m.use_password = 1;
    ASSERT_TRUE(m.set_password("Curve"));
    // Asked before the world has a password, so the later success can only come from setting it.
    EXPECT_FALSE(m.check_password("Boss"));
    // Setting it grants this session; the grant alone opens no manager.
    ASSERT_TRUE(database->world->password.set_password("Boss"));
    EXPECT_TRUE(m.check_password("Boss"));
    EXPECT_TRUE(m.check_password("Curve"));
    EXPECT_FALSE(m.check_password("boss"));
    // The world's password being set does not make a missing text acceptable, and its letter case
    // counts like that of the manager's own.
    EXPECT_FALSE(m.check_password(nullptr));
}

TEST_F(HumanManager, PendingPasswordIsNotStoredSoALoadCannotBlankThePassword) {
    HUMAN_MANAGER m;
    m.use_password = 1;
    ASSERT_TRUE(m.set_password("Old1"));
    // A pending password has been entered but not yet taken over. The record must carry the old
    // hash and nothing of the new text, since no later check would ask for it again.
    m.pending_password = "New2";
    m.password_pending = 1;
    const std::string bytes = written(m);
    EXPECT_EQ(bytes.find("New2"), std::string::npos);

    HUMAN_MANAGER back;
    // Marked as pending beforehand, to show that reading clears the mark rather than merely
    // leaving it at its default.
    back.password_pending = 1;
    ASSERT_TRUE(read_all(back, bytes));
    EXPECT_EQ(back.password_pending, 0);
    EXPECT_TRUE(back.pending_password.is_empty());
    EXPECT_TRUE(back.check_password("Old1"));
    // Were the empty pending text taken over as the password, anything would open this manager,
    // the empty text included.
    EXPECT_FALSE(back.check_password(""));
}

TEST_F(HumanManager, CommissionerRightsAndTeamRights) {
    HUMAN_MANAGER m;
    m.id = MANAGER_ID;
    // Switches the right on and off many times on the same object, so each round starts from the
    // rights value the last one left. While it is on, the value must also stay above 0.
    for (int32_t i = 0; i < 200; ++i) {
        m.set_commissioner_rights(true);
        ASSERT_TRUE(m.is_commissioner()) << m.rights;
        ASSERT_GT(m.rights, 0);
        m.set_commissioner_rights(false);
        ASSERT_FALSE(m.is_commissioner()) << m.rights;
    }
    // Without the flag he takes the team he runs (team 1 names him).
    EXPECT_EQ(m.team_id, manager_test::MAJOR_TEAM);
    EXPECT_EQ(m.league_id, manager_test::MAJOR_LEAGUE);

    struct CASE {
        int32_t his_team;
        int32_t asked;
        bool rights;
    };
    // Rights reach down from a club to its affiliate but not up from the affiliate to its parent.
    // Team 0 means no club and gives no rights on either side.
    const CASE cases[] = {
        {manager_test::MAJOR_TEAM, manager_test::MAJOR_TEAM, true},
        {manager_test::MAJOR_TEAM, manager_test::AFFILIATE_TEAM, true},  // his affiliate
        {manager_test::MAJOR_TEAM, manager_test::OTHER_TEAM, false},
        {manager_test::MAJOR_TEAM, 0, false},
        {manager_test::AFFILIATE_TEAM, manager_test::AFFILIATE_TEAM, true},
        {manager_test::AFFILIATE_TEAM, manager_test::MAJOR_TEAM, false},  // not his parent club
        {0, manager_test::MAJOR_TEAM, false},
    };
    for (const CASE& c : cases) {
        m.team_id = c.his_team;
        EXPECT_EQ(m.has_team_rights(c.asked), c.rights) << c.his_team << " asks " << c.asked;
    }
    // The right of a commissioner does not depend on a club: without one he still has rights over
    // a team that refused him above.
    m.team_id = 0;
    m.set_commissioner_rights(true);
    EXPECT_TRUE(m.has_team_rights(manager_test::OTHER_TEAM));
}

TEST_F(HumanManager, TeamFileBlockCarriesTheSettingsAndReplacesTheNotes) {
    const VALUES v;
    HUMAN_MANAGER m;
    fill(m, v);
    ASSERT_TRUE(m.set_password("Fork"));
    MEMORY_DEVICE device;
    ASSERT_TRUE(m.write_team_file_block(device));
    // The block starts with the hash, without the person part or the random numbers, and it keeps
    // the seven areas in other places than the full record does.
    BYTES b;
    b.append(hash_bytes(m.password))
        .i32(v.news_level)
        .u8(v.news_shortlisted)
        .u8(v.use_password)
        .u8(v.on_vacation);
    for (int32_t a = 0; a < 5; ++a) b.u8(v.control[a]);
    for (int32_t a = 0; a < 5; ++a) b.u8(v.vacation[a]);
    for (uint8_t e : v.exits) b.u8(e);
    // After the two limits come the shortlists, each with its count first: 2 players, 4 and 2,
    // then 1 coach, 3.
    b.i32(v.injury_limit).i32(v.dtd).i32(2).i32(4).i32(2).i32(1).i32(3);
    b.i32(0);  // inbox entries
    b.u8(v.control[5]).u8(v.vacation[5]).u8(v.control[6]).u8(v.vacation[6]).text(v.email).fill(12);
    for (uint8_t c : v.categories) b.u8(c);
    b.i32(1).append(note_bytes());
    EXPECT_EQ(hex(device.text()), hex(b.s));

    // Read into another manager: the block's fields and notes replace his;
    // his rights, seasons and job contacts stay. Inbox entries without a
    // matching entry of the database are dropped.
    BYTES with_inbox;
    // Adds up the fields before the inbox count: news level 4 bytes, three flags, ten area bytes,
    // four exit switches, two limits of 4, then 12 for the player list and 8 for the coach list.
    // The sum has to follow any change of the block's layout; the next line checks that it points
    // at the empty count and the sixth area's 1.
    const size_t inbox_at = PASSWORD_HASH_STORED_SIZE + 4 + 1 + 1 + 1 + 10 + 4 + 4 + 4 + 12 + 8;
    ASSERT_EQ(hex(b.s.substr(inbox_at, 5)), "00 00 00 00 01");
    // Replaces the count 0 by 1 and puts in one entry of 16 bytes, with id 7 and message 8. The
    // rest is taken from 4 bytes further on, so the old count is left out.
    with_inbox.append(b.s.substr(0, inbox_at)).i32(1).i32(7).u8(0).u8(1).u8(0).u8(0).i32(8).i32(MANAGER_ID);
    with_inbox.append(b.s.substr(inbox_at + 4));
    HUMAN_MANAGER other;
    other.rights = 4;
    other.team_histories.add(make_history());
    // Two notes to start with: if the block's note were appended there would be three, and if it
    // were ignored, two. Only replacing them gives the expected 1.
    other.notes.add(make_note());
    other.notes.add(make_note());
    MEMORY_DEVICE source(with_inbox.s);
    ASSERT_TRUE(other.read_team_file_block(source));
    // The dropped inbox entry still has to be read to its end. Stopping short would leave the
    // position behind and feed its bytes into the fields that follow.
    EXPECT_EQ(source.position, static_cast<int32_t>(with_inbox.s.size()));
    EXPECT_TRUE(other.check_password("Fork"));
    EXPECT_EQ(other.notes.get_count(), 1);
    EXPECT_EQ(other.rights, 4);
    EXPECT_EQ(other.team_histories.get_count(), 1);
    EXPECT_EQ(other.email_address, ZIRK_STRING(v.email.c_str()));
    MEMORY_DEVICE again;
    ASSERT_TRUE(other.write_team_file_block(again));
    // Written again, the block has no inbox entry left and equals the one that was sent before the
    // entry was put in.
    EXPECT_EQ(hex(again.text()), hex(b.s));
}

// The block carries the manager's inbox entries of the world, last first; read back, each takes the place of
// the world's entry with its id, so an import brings the read and deleted marks along. Entries of another
// manager's inbox and entries the world does not have are dropped.
TEST_F(HumanManager, TeamFileBlockCarriesTheInboxMarks) {
    // The list belongs to the database, not to a manager; a manager finds his entries in it by
    // manager_id.
    PTRARRAY& inbox = database->message_recipients;
    const struct {
        int32_t manager;
        uint8_t read, deleted;
    } entries[] = {{MANAGER_ID, 1, 0}, {5, 1, 1}, {MANAGER_ID, 0, 1}, {MANAGER_ID, 1, 1}};
    for (int32_t i = 0; i < 4; ++i) {
        auto* entry = new MESSAGE_RECIPIENT;
        entry->id = i + 1;
        entry->message_id = 10 + i;
        entry->manager_id = entries[i].manager;
        entry->read = entries[i].read;
        entry->deleted = entries[i].deleted;
        inbox.add(entry);
    }
    HUMAN_MANAGER m;
    fill(m, VALUES());
    m.id = MANAGER_ID;
    MEMORY_DEVICE device;
    ASSERT_TRUE(m.write_team_file_block(device));
    const size_t inbox_at = PASSWORD_HASH_STORED_SIZE + 4 + 1 + 1 + 1 + 10 + 4 + 4 + 4 + 12 + 8;
    BYTES expected;
    expected.i32(3);
    // Entries 1, 3 and 4 are his and go out from last to first; entry 2 belongs to manager 5 and
    // is left out, so the count is 3.
    for (int32_t id : {4, 3, 1}) {
        const auto& e = entries[id - 1];
        // The deleted mark is stored before the read mark, the reverse of the table above. Entry
        // ids start at 1 and messages at 10, so the message of entry 4 is 9 + 4 = 13.
        expected.i32(id).u8(e.deleted).u8(e.read).u8(0).u8(0).i32(9 + id).i32(MANAGER_ID);
    }
    ASSERT_GT(device.text().size(), inbox_at + expected.s.size());
    EXPECT_EQ(hex(device.text().substr(inbox_at, expected.s.size())), hex(expected.s));

    // The world's copy lost the marks; the other manager's entry is changed to tell whether it is touched.
    for (int32_t i = 0; i < 4; ++i) {
        auto* entry = inbox.get_as<MESSAGE_RECIPIENT>(i);
        entry->read = 0;
        entry->deleted = 0;
    }
    // Entry 3 now belongs to manager 5 in the world: the block's copy of it is not his to change.
    inbox.get_as<MESSAGE_RECIPIENT>(2)->manager_id = 5;
    HUMAN_MANAGER other;
    other.id = MANAGER_ID;
    MEMORY_DEVICE source(device.text());
    ASSERT_TRUE(other.read_team_file_block(source));
    const struct {
        int32_t manager;
        uint8_t read, deleted;
    } now[] = {{MANAGER_ID, 1, 0}, {5, 0, 0}, {5, 0, 0}, {MANAGER_ID, 1, 1}};
    ASSERT_EQ(inbox.get_count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        // Fetched from the list again, because reading the block may have put another object in
        // this place. Entries 1 and 4 have their marks back, while 2 and 3 belong to manager 5 and
        // stay cleared.
        const auto* entry = inbox.get_as<MESSAGE_RECIPIENT>(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, i + 1);
        EXPECT_EQ(entry->message_id, 10 + i) << i;
        EXPECT_EQ(entry->manager_id, now[i].manager) << i;
        EXPECT_EQ(entry->read, now[i].read) << i;
        EXPECT_EQ(entry->deleted, now[i].deleted) << i;
    }
    // The list holds plain pointers to entries made with new, so they are deleted here at the end
    // of the test.
    ptrarray_delete_all<MESSAGE_RECIPIENT>(inbox);
}

TEST_F(HumanManager, DamagedRecordsFail) {
    HUMAN_MANAGER m;
    fill(m, VALUES());
    m.set_password("Splitter");
    const std::string bytes = written(m);
    // Nothing at all, a cut near the front, one in the middle and one that lacks just the last
    // byte: each must be reported as a failure, not read as a shorter manager.
    for (size_t cut : {size_t{0}, size_t{40}, bytes.size() / 2, bytes.size() - 1}) {
        HUMAN_MANAGER back;
        MEMORY_DEVICE device(bytes.substr(0, cut));
        EXPECT_FALSE(back.get_from_data_device(device)) << cut;
    }

    // Versions this program does not know.
    for (int32_t version : {0, HUMAN_MANAGERS_FILE_VERSION + 1}) {
        // The bytes are a good current record, so the refusal can only come from the version
        // number, one below the known range and one above it.
        HUMAN_MANAGER back;
        EXPECT_FALSE(
            test_support::read_all_under(back, bytes, stored_forms_with(RECORD_KIND_HUMAN_MANAGER, version)))
            << version;
    }

    // A hash of an unknown kind, and a shortlist count the rest cannot hold.
    const size_t hash_at = person_bytes().size() + 14;
    // The offset skips the person part and 14 bytes more: three 4-byte numbers and two single
    // bytes stand before the hash.
    std::string unknown_kind = bytes;
    // The first byte of a stored hash tells its kind, and 9 is not one that reading accepts.
    unknown_kind[hash_at] = 9;
    HUMAN_MANAGER back;
    EXPECT_FALSE(read_all(back, unknown_kind));

    // Between the hash and the player list lie 12 bytes of rights and news settings, 2 of
    // goodwill, the vacation flag, ten area bytes, four exit switches and two limits. The check
    // below confirms the spot: count 2, then id 4, lowest byte first.
    const size_t shortlist_at = hash_at + PASSWORD_HASH_STORED_SIZE + 12 + 2 + 1 + 10 + 4 + 8;
    ASSERT_EQ(hex(bytes.substr(shortlist_at, 8)), "02 00 00 00 04 00 00 00");
    std::string huge = bytes;
    // Only the count is changed, to more than two billion entries, far beyond what the remaining
    // bytes could hold. Reading must refuse it and leave the shortlist empty, not start adding
    // entries.
    huge.replace(shortlist_at, 4, BYTES().i32(0x7FFFFFF0).s);
    HUMAN_MANAGER other;
    EXPECT_FALSE(read_all(other, huge));
    EXPECT_EQ(other.shortlist_players.get_count(), 0);
}

}  // namespace

// Names compare by their bytes, so a capital Z (5A) sorts before a small d (64). Equal names are
// decided by id. The flag turns both of these around, but a manager without a last name goes to
// the end either way.
TEST(HumanManagerOrder, LastNameBytesThenIdAndTheNamelessLastInBothDirections) {
    PERSON_NAME zed;
    zed.name = "Zed";
    PERSON_NAME de_leon;
    de_leon.name = "de Leon";
    // The ids run against the order of declaration, so a comparison that ignored them or returned
    // 0 for the two equal names would be noticed.
    HUMAN_MANAGER a, b, c, nameless;
    a.id = 4;
    a.last_name = &zed;
    b.id = 2;
    b.last_name = &zed;
    c.id = 1;
    c.last_name = &de_leon;
    nameless.id = 3;
    // Flag set: "Zed" (2, then 4) before "de Leon"; flag clear the reverse; the nameless last in both.
    EXPECT_LT(compare_human_managers_by_last_name(&b, &a, 1), 0);
    EXPECT_LT(compare_human_managers_by_last_name(&a, &c, 1), 0);
    EXPECT_GT(compare_human_managers_by_last_name(&b, &a, 0), 0);
    EXPECT_GT(compare_human_managers_by_last_name(&a, &c, 0), 0);
    for (const int32_t flag : {0, 1}) {
        EXPECT_GT(compare_human_managers_by_last_name(&nameless, &c, flag), 0);
        EXPECT_LT(compare_human_managers_by_last_name(&c, &nameless, flag), 0);
        // A manager without a name must still compare equal to himself, or a sort using this
        // comparison would have no consistent order to work with.
        EXPECT_EQ(compare_human_managers_by_last_name(&nameless, &nameless, flag), 0);
    }
    a.last_name = b.last_name = c.last_name = nullptr;  // the names belong to this test
}
