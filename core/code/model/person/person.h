// PERSON: the common base of players, coaches and managers; the names entry and the ethnicity weights.
//
// A person holds identity, body, club situation, personality and his face.
// His names are entries of the shared names database (PERSON_NAME), which
// the database owns; the person keeps pointers to them and their ids, and
// only the ids are stored with him.
//
// The naming functions return references into small static rings of five
// strings per function (a result stays valid until the same function has
// been called five more times). The scratch-buffer functions write into the
// shared scratch text of the number texts (valid until the next of them).
#pragma once

#include <cstdint>
#include <string>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class PERSON_FACE;
class PERSON_NAMES;

// Kinds of person; also the kinds of DATABASE::get_person.
enum PERSON_TYPE : uint8_t {
    PERSON_TYPE_PLAYER = 0,
    PERSON_TYPE_COACH = 1,
    PERSON_TYPE_MANAGER = 2,
};

// The highest facial type a person record keeps; a stored value outside 0 to it reads as "not set".
inline constexpr int32_t PERSON_MAX_FACIAL_TYPE = 6;

// The application setting "facegen_female_faces", copied here at start-up:
// 1 makes new persons women.
inline uint8_t gs_facegen_female_faces = 0;

// An entry of the names database, shared by every person bearing the name.
class PERSON_NAME : public DATA_DEVICE_CLIENT {
public:
    // The text, or the empty string when it is unset.
    const ZIRK_STRING& get_name() const;

    // Stored form (names.dat): name, id, name_group, weight, is_nick_name,
    // excluded_from_draws, is_first_name. An unset or empty text becomes
    // "Joe" (first names) or "Smith" (all others) after reading and before
    // writing.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    ZIRK_STRING name;
    int32_t name_group = 0;  // names set 0..39 of random draws; 0 for names added while playing
    int32_t id = 0;          // 1-based position in the list of all names
    int16_t weight = 1;      // draw frequency within its set
    uint8_t is_first_name = 0;
    uint8_t is_nick_name = 0;  // never part of a names set
    uint8_t scratch_flag = 0;  // working flag, not stored
    uint8_t excluded_from_draws = 0;
    // Working, not stored: the entry's place among the names of a list being sorted, and which ranking
    // gave it.
    int32_t list_rank = 0;
    uint32_t list_ranking = 0;

private:
    void fill_unset_name();
};

// The per-mille weights of the five ethnicities with which a person's
// facial type is drawn.
class PERSON_ETHNICITY : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t COUNT = 5;

    // Stored form (ethnicities.dat): id, then the five weights as i16.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    int32_t id = 0;
    int16_t weights[COUNT] = {};  // index 0 = ethnicity 1
};

class PERSON : public DATA_DEVICE_CLIENT {
public:
    PERSON();
    // Deletes the face.
    ~PERSON() override;
    PERSON(const PERSON&) = delete;
    PERSON& operator=(const PERSON&) = delete;

    // --- Stored form ---------------------------------------------------------
    // Reads and writes the current version; false at the first failed item
    // (the person is then partly filled). The name entries are not stored:
    // resolve_names links them.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions at the person version of the DATA_IO's stored forms.
    // The person part of players, coaches and managers is this record
    // (called as PERSON::serialize).
    bool serialize(DATA_IO& io) override;
    // Both directions, at the version the DATA_IO carries.
    bool serialize_person(DATA_IO& io);
    // The fields serialize_person begins with: those before the age.
    bool serialize_identity(DATA_IO& io);
    // Links the three name entries to the names database's entries of their
    // ids (none for an id outside the list).
    void resolve_names(const PERSON_NAMES& names);

    // --- Names ---------------------------------------------------------------
    // The entry's text; empty when the entry is missing or its text is empty.
    const ZIRK_STRING& get_first_name() const;
    const ZIRK_STRING& get_last_name() const;
    const ZIRK_STRING& get_nick_name() const;
    // "Joe Smith"; with the flag and a nickname: "Joe 'Ace' Smith". Empty
    // when the first or the last name entry is missing.
    const ZIRK_STRING& get_full_name(bool with_nickname) const;
    // "J. Smith" with the flag, "J.Smith" without; empty when either entry
    // is missing.
    const ZIRK_STRING& get_short_name(bool with_blank) const;
    // "J. Smith" (empty when the last name entry is missing) and
    // "Joe Smith", into the shared scratch text.
    const char* format_initial_and_last_name() const;
    const char* format_first_and_last_name() const;
    // The text of format_first_and_last_name appended to the text, without going through the scratch text.
    void append_first_and_last_name(std::string& text) const;

    // Looks the text up in the names database (the loaded world's when none
    // is given) and takes its entry, adding a new one when it has none. A
    // null or empty text changes nothing, as does having no names database.
    void set_first_name(const char* text, PERSON_NAMES* names = nullptr);
    void set_last_name(const char* text, PERSON_NAMES* names = nullptr);
    // As above for nicknames; a null or empty text clears the nickname.
    void set_nick_name(const char* text, PERSON_NAMES* names = nullptr);

    // --- Club situation ------------------------------------------------------
    // Joins the team; organisation 0 means the team itself.
    void join_team(int32_t new_team_id, int32_t new_league_id, int32_t new_organization_id);
    // Leaves team, organisation and league, remembering them as the last ones.
    void make_free_agent();
    // Leaves team, organisation and league as make_free_agent does, but retired.
    void retire();
    // Into the first empty slot unless spoken already; nothing when both are full.
    void add_language(int32_t language_id);
    // The age on the game date; then a 2 % chance to age the face's hair and
    // beard. Nothing without a loaded world.
    void update_age();

    // --- Texts for links and files -------------------------------------------
    // "<J. Smith:player#12>"; with the flag the full name without nickname.
    const ZIRK_STRING& get_link_tag(bool full_name) const;
    // The same tag around the last name or the first name alone.
    const ZIRK_STRING& get_last_name_link_tag() const;
    const ZIRK_STRING& get_first_name_link_tag() const;
    // "player_12.html", "coach_12.html" (coaches and managers), else
    // "12.html", into the shared scratch text.
    const char* get_page_file_name() const;
    // '<a href="../players/player_12.html">Joe Smith</a>' (coaches and
    // managers: "../coaches/"), also copied into the shared scratch text.
    const char* build_html_link() const;
    const ZIRK_STRING& get_html_link_text() const;
    // "player_12", "coach_12", "manager_12" or "12", with ".png" when asked.
    const ZIRK_STRING& get_picture_file_name(bool with_extension) const;
    // first + "_" + last, lower case, spaces and dots removed.
    void get_name_file_key(ZIRK_STRING& out) const;
    // The same with every space made "_".
    const ZIRK_STRING& get_name_file_key_underscored() const;
    // The birth city's name (with the flag: "Name (Region)" when it has a
    // region); "Unknown" when the game database has no such city.
    const ZIRK_STRING& get_birth_city_name(bool with_region) const;

    // --- Photo (person_photo.cpp) -----------------------------------------------
    // His photo file in the images folder, as the picture lookup finds it
    // (person_photo.h); empty while no lookup is installed or he has none.
    const ZIRK_STRING& get_photo_file() const;

    // --- Faces ---------------------------------------------------------------
    // True when the face must be rebuilt; takes a beard that is no longer
    // allowed off the face.
    bool face_needs_update();
    void delete_face();
    // Fills a missing height and weight, then weight (kg) / height (m)^2.
    float get_body_mass_index();
    // The body-shape factor of a new face.
    float get_face_body_factor();
    // The face model's weight value for the body-mass index times factor.
    float get_face_weight_morph(float factor);
    // Hair colour of a new face (1 Black, 2 Brown, 3 Red, 4 Blond, 5 Grey).
    int32_t choose_hair_color() const;
    // The current colour, or Grey past the grey threshold.
    int32_t age_hair_color(int32_t current) const;
    // Beard id of a new face, 0 for none.
    int16_t choose_beard() const;
    // Mostly the current beard, sometimes a new draw; 0 when none is allowed.
    int16_t age_beard(int16_t current) const;
    // With a face: 0 the next colour, else the colour; flags the face.
    bool set_hair_color(int32_t color);
    // With a face: 0 (no beard) or the id of a beard of the kit is taken, anything else steps to the next
    // choice in kit order (after the last beard, no beard).
    bool set_beard(int32_t beard);

    // --- Fields, in declaration order ----------------------------------------
    PERSON_NAME* first_name = nullptr;  // not owned
    PERSON_NAME* last_name = nullptr;
    PERSON_NAME* nick_name = nullptr;
    int32_t first_name_id = 0;  // 0 = none
    int32_t last_name_id = 0;
    int32_t nick_name_id = 0;
    int32_t gender = 0;  // 0 male, 1 female
    CALENDAR_DATE date_of_birth;
    int32_t facial_type = 0;  // ethnicity 1..5; 0 not set
    uint8_t retired = 0;
    uint8_t free_agent = 0;
    uint8_t team_changed = 1;  // the record changed
    uint8_t deleted = 0;
    int16_t player_extra = 0;  // stored by the player record
    uint8_t uniform_number = 0;
    uint8_t picture_state_known = 0;  // working value of the picture lookup
    int32_t league_id = 0;
    int32_t last_league_id = 0;
    int32_t team_id = 0;
    int32_t last_team_id = 0;
    int32_t organization_id = 0;
    int32_t last_organization_id = 0;
    int32_t nation_id = 0;
    int32_t second_nation_id = 0;
    int32_t city_of_birth_id = 0;        // within nation_id
    int32_t language_ids[2] = {-1, -1};  // -1 = empty slot
    int16_t age = 0;
    uint8_t bats = 0;    // 1 right, 2 left, 3 switch
    uint8_t throws = 0;  // 1 right, 2 left
    int16_t weight = 0;  // pounds
    int16_t height = 0;  // centimetres
    int16_t experience = 0;
    uint8_t person_flag = 0;
    uint8_t person_type = PERSON_TYPE_PLAYER;
    int32_t stat_flags = 0;           // picture state: 0 none, 1 face, 2 photo with face, 3 photo
    double picture_sort_value = 0.0;  // working value of the picture lookup
    PERSON_FACE* face = nullptr;      // owned
    // Personality, 1..200 for the six named ones; the traits are kept and
    // stored, not shown. trait_a weighs the distance from the birth city.
    uint8_t personality_greed = 0;
    uint8_t personality_loyalty = 0;
    uint8_t trait_a = 0;
    uint8_t personality_play_for_winner = 0;
    uint8_t trait_b = 0;
    uint8_t personality_work_ethic = 0;
    uint8_t trait_c = 0;
    uint8_t personality_intelligence = 0;
    uint8_t trait_d = 0;
    uint8_t personality_leader = 0;
    uint8_t trait_e = 0;
    uint8_t trait_f = 0;
    uint8_t trait_g = 0;
    uint8_t trait_h = 0;
    int32_t id = 0;  // 1-based within the person's collection
    // Working, not stored: the places of his last and first name among the names of a list being sorted.
    int32_t list_name_ranks[2] = {};

private:
    // The name entry for the text, found or added; null without a names database.
    static PERSON_NAME* take_name_entry(const char* text, PERSON_NAMES* names, bool first, bool nick);
    // "<" + name + kind tag + id + ">".
    ZIRK_STRING make_link_tag(const ZIRK_STRING& name) const;
};
