// PERSON: construction, stored forms of the person, names entry and ethnicity weights, club and face checks.
#include "model/person/person.h"

#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/person/person_names.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "zirk/data_io.h"
#include "zirk/game_random.h"

namespace {

// The person record versions, by what each added.
constexpr int32_t PERSON_NO_OBSOLETE_WORD_VERSION = 2;  // the obsolete 16 bits are gone
// From each of these versions on, serialize_person puts one more field at the end of the record;
// reading an older one leaves that field as it was.
constexpr int32_t PERSON_TEAM_CHANGED_VERSION = 3;
constexpr int32_t PERSON_STAT_FLAGS_VERSION = 5;
constexpr int32_t PERSON_FLAG_VERSION = 6;

// The loaded world, or null.
WORLD* loaded_world() { return lookups().world(); }

// The person's team in the loaded world, or null.
TEAM* team_of(int32_t team_id) { return lookups().team(team_id); }

}  // namespace

// --- PERSON_NAME -----------------------------------------------------------------

const ZIRK_STRING& PERSON_NAME::get_name() const {
    static const ZIRK_STRING empty("");
    return name.is_empty() ? empty : name;
}

void PERSON_NAME::fill_unset_name() {
    if (name.is_empty()) name.assign(is_first_name == 1 ? "Joe" : "Smith");
}

bool PERSON_NAME::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    io(name);
    io(id);
    io(name_group);
    io(weight);
    io(is_nick_name);
    io(excluded_from_draws);
    io(is_first_name);
    if (!io.ok()) return false;
    // is_first_name picks the fallback and is stored last, so filling must wait until all fields
    // are read.
    fill_unset_name();
    return true;
}

bool PERSON_NAME::put_to_data_device(DATA_DEVICE& device) {
    fill_unset_name();
    DATA_IO io(device, DATA_IO::WRITING, 1);
    io(name);
    io(id);
    io(name_group);
    io(weight);
    io(is_nick_name);
    io(excluded_from_draws);
    io(is_first_name);
    return io.ok();
}

// --- PERSON_ETHNICITY --------------------------------------------------------------

bool PERSON_ETHNICITY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    io(id);
    for (int16_t& weight : weights) io(weight);
    return io.ok();
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    io(id);
    for (int16_t& weight : weights) io(weight);
    return io.ok();
}

// --- PERSON: construction and stored form --------------------------------------------

PERSON::PERSON() : gender(gs_facegen_female_faces == 1 ? 1 : 0) {}

PERSON::~PERSON() { delete_face(); }

bool PERSON::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PERSON_RECORD_VERSION);
    // serialize is virtual; the qualified name keeps a derived class's override out, so just the
    // person part is read here.
    return PERSON::serialize(io);
}

bool PERSON::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PERSON_RECORD_VERSION);
    return PERSON::serialize(io);
}

bool PERSON::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_PERSON, PERSON_RECORD_VERSION);
    return serialize_person(io);
}

bool PERSON::serialize_identity(DATA_IO& io) {
    io(id);
    io(team_id);
    io(last_team_id);
    io(organization_id);
    io(last_organization_id);
    io(league_id);
    io(last_league_id);
    io(deleted);
    io(retired);
    io(free_agent);
    io(gender);
    io(first_name_id);
    io(last_name_id);
    io(nick_name_id);
    io(date_of_birth);
    return io.ok();
}

bool PERSON::serialize_person(DATA_IO& io) {
    serialize_identity(io);
    io(age);
    io(nation_id);
    io(second_nation_id);
    io(language_ids[0]);
    io(language_ids[1]);

    // Stored in 16 bits; a value outside the known types reads as not set.
    if (io.i16(facial_type) && io.reading() && (facial_type < 0 || facial_type > PERSON_MAX_FACIAL_TYPE)) {
        facial_type = 0;
    }
    // Version 1 has 16 bits here that are read and dropped; without this the city and all later
    // fields would be read two bytes off.
    if (io.in_version(INT32_MIN, PERSON_NO_OBSOLETE_WORD_VERSION - 1)) {
        int16_t obsolete = 0;
        io(obsolete);
    }

    io(city_of_birth_id);
    io(bats);
    io(throws);
    io(weight);
    io(height);
    io(uniform_number);
    io(person_type);
    io(experience);

    // The order here is the stored order and differs from that of the declarations in the class.
    // Swapping two entries would silently exchange the values of saved persons.
    uint8_t* const personality[] = {
        &trait_d,
        &trait_a,
        &personality_greed,
        &trait_h,
        &trait_f,
        &trait_g,
        &personality_leader,
        &personality_loyalty,
        &trait_b,
        &personality_play_for_winner,
        &trait_e,
        &personality_work_ethic,
        &personality_intelligence,
        &trait_c,
    };
    for (uint8_t* value : personality) io(*value);

    if (io.in_version(PERSON_TEAM_CHANGED_VERSION)) io(team_changed);
    if (io.in_version(PERSON_STAT_FLAGS_VERSION)) io.i16(stat_flags);
    if (io.in_version(PERSON_FLAG_VERSION)) io(person_flag);
    return io.ok();
}

void PERSON::resolve_names(const PERSON_NAMES& names) {
    // Needs the ids, so it must follow reading. Until then a newly read person has ids but null
    // name pointers.
    first_name = names.name_entry(first_name_id);
    last_name = names.name_entry(last_name_id);
    nick_name = names.name_entry(nick_name_id);
}

// --- Club situation ----------------------------------------------------------------

void PERSON::join_team(int32_t new_team_id, int32_t new_league_id, int32_t new_organization_id) {
    // The comparison must come before team_id is overwritten. Rejoining the same team leaves the
    // face as it is.
    if (new_team_id != team_id && face != nullptr) face->needs_regeneration = 1;
    team_id = new_team_id;
    league_id = new_league_id;
    free_agent = 0;
    team_changed = 1;
    organization_id = new_organization_id != 0 ? new_organization_id : new_team_id;
}

namespace {

// The person leaves his team, organisation and league, which become his last ones; a face drawn in the
// team's colours is drawn again.
void leave_team(PERSON& person) {
    // Works with the old ids, so this test and the three copies below must precede the zeroing.
    if (person.team_id != 0 && person.face != nullptr) person.face->needs_regeneration = 1;
    person.last_team_id = person.team_id;
    person.last_organization_id = person.organization_id;
    person.last_league_id = person.league_id;
    person.team_id = 0;
    person.organization_id = 0;
    person.league_id = 0;
    person.team_changed = 1;
}

}  // namespace

void PERSON::make_free_agent() {
    leave_team(*this);
    free_agent = 1;
}

void PERSON::retire() {
    // leave_team may flag the face, and face_needs_update tests that flag before retired, so one
    // last rebuild is still due. Later changes of age or weight no longer cause one.
    leave_team(*this);
    retired = 1;
}

void PERSON::add_language(int32_t language_id) {
    // Both slots are checked before either is filled, or a language in the second could be entered
    // twice. {3, -1} takes 7 as {3, 7}; a further 9 is dropped.
    if (language_ids[0] == language_id || language_ids[1] == language_id) return;
    for (int32_t& slot : language_ids) {
        if (slot < 0) {
            slot = language_id;
            return;
        }
    }
}

void PERSON::update_age() {
    const WORLD* world = loaded_world();
    if (world == nullptr) return;
    // Set before the face is looked at, since persons without a face age too and age_hair_color
    // compares this new age.
    age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(date_of_birth, world->current_date));
    if (face == nullptr) return;
    // Drawn from the faces' generator, so that a face never changes the game's draws.
    FACE_RANDOM_SCOPE faces;
    const int32_t draw = static_cast<int32_t>(zirk_rand() / 32767.0 * 100);
    // draw runs 0..100, so 0 and 1 pass, about 2 %. The beard then meets a second chance in
    // age_beard, so an allowed beard is redrawn in only some 0.2 % of calls.
    if (draw < 2) {
        face->hair_color = age_hair_color(face->hair_color);
        face->beard = age_beard(face->beard);
    }
}

// --- Faces ---------------------------------------------------------------------------

bool PERSON::face_needs_update() {
    if (face == nullptr || face->needs_regeneration != 0) return true;
    if (retired != 0) return false;
    const int32_t age_drift = face->age - age;
    // One year of difference is tolerated: a face made at 25 lasts through 26 and is due at 27.
    if (age_drift > 1 || age_drift < -1) return true;
    if (face->team_id != team_id) return true;
    const float face_weight = static_cast<float>(face->weight);
    const float own_weight = static_cast<float>(weight);
    // For a person of 200 pounds a face made at 185 stays and one made at 175 is rebuilt.
    if (face_weight < 0.9f * own_weight || face_weight > 1.1f * own_weight) return true;
    if (face->beard > 0) {
        const WORLD* world = loaded_world();
        const TEAM* team = team_of(team_id);
        if ((world != nullptr && world->beard_weights_set == 0) ||
            (team != nullptr && team->allow_beards == 0)) {
            // The query alters the face here: with the beard gone, a second call no longer finds
            // this reason, so the caller has to act on the first true.
            face->beard = 0;
            return true;
        }
    }
    return false;
}

void PERSON::delete_face() {
    delete face;
    // Deleting null does nothing, so the destructor can follow an earlier delete_face. The null
    // also makes face_needs_update return true.
    face = nullptr;
}
