// STORYLINE_ENGINE: the storyline definitions, the ongoing stories and the article just produced; a plain
// stand-in of the engine's rules.
//
// The database owns one engine. It holds the definitions read from
// storylines.dat (or imported from the storyline XML files), the ongoing
// stories that world.dat carries, the storyline forced for the next start and
// the state of the last article: headline, body, main player and effects.
//
// The rules that decide which storyline starts, which article follows when,
// and how the article texts are filled (the text tokens, the article
// conditions, the XML import) are not written yet. Until they are, the engine
// starts the forced storyline, else the first enabled one listed for the
// trigger (for trigger 0, the first enabled one without a trigger list); its
// articles follow one another in list order, each wait_days_min days after
// the one before; the texts are taken as they stand; the import reads nothing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "news/storyline_record_ongoing.h"
#include "news/storyline_records.h"
#include "zirk/calendar_date.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATABASE;
class FOLDER;
class LEAGUE;
class PLAYER;

// Slots of a start request (and of an ongoing story).
constexpr int32_t STORYLINE_SLOTS = ONGOING_STORY::SUBJECT_SLOTS;

// The kinds of object a slot can hold.
enum STORYLINE_OBJECT_KIND : int32_t {
    STORY_OBJECT_PLAYER = 2,
    STORY_OBJECT_TEAM = 8,
    STORY_OBJECT_LEAGUE = 11,
    STORY_OBJECT_COACH = 13,
    STORY_OBJECT_MANAGER = 14,
    STORY_OBJECT_STAFF = 15,
    STORY_OBJECT_NONE = ONGOING_STORY::KIND_NONE,
};

// The participant kinds of a storyline definition (its data objects).
enum STORYLINE_PARTICIPANT : int32_t {
    PARTICIPANT_LEAGUE = 1,
    PARTICIPANT_PLAYER = 2,
    PARTICIPANT_TEAM_MATE = 3,
    PARTICIPANT_NON_TEAM_MATE = 4,
    PARTICIPANT_FIRST_STAFF = 5,
    PARTICIPANT_MANAGER = 6,
    PARTICIPANT_PITCHING_COACH = 7,
    PARTICIPANT_HITTING_COACH = 8,
    PARTICIPANT_BENCH_COACH = 9,
    PARTICIPANT_HEAD_SCOUT = 10,
    PARTICIPANT_DOCTOR = 11,
    PARTICIPANT_TEAM = 12,
    PARTICIPANT_OTHER_TEAM = 13,
    PARTICIPANT_OTHER_LEAGUE = 14,
    PARTICIPANT_LOWER_LEAGUE = 15,
    PARTICIPANT_HIGHER_LEAGUE = 16,
};

// One slot: an object, its kind and its id. Empty: null, kind 16, id -1.
struct STORYLINE_SUBJECT {
    void* object = nullptr;
    int32_t kind = STORY_OBJECT_NONE;
    int32_t id = -1;

    bool is_empty() const { return kind == STORY_OBJECT_NONE; }
    void clear() { *this = STORYLINE_SUBJECT(); }
};

// The slots handed to the participant callback; the first holds the league.
struct STORYLINE_REQUEST {
    STORYLINE_SUBJECT slots[STORYLINE_SLOTS];
};

// The article just produced.
struct STORYLINE_ARTICLE_STATE {
    ZIRK_STRING headline;
    ZIRK_STRING body;
    PLAYER* main_player = nullptr;
    const STORYLINE_EFFECTS* effects = nullptr;  // owned by its storyline; null: none

    void clear();
};

class STORYLINE_ENGINE {
public:
    // Fills the request's participants for the definition; false when the
    // storyline cannot start.
    using PARTICIPANT_CALLBACK = bool (*)(DATABASE* database, STORYLINE& storyline,
                                          STORYLINE_REQUEST& request);

    STORYLINE_ENGINE(DATABASE* database, PARTICIPANT_CALLBACK callback);
    ~STORYLINE_ENGINE();
    STORYLINE_ENGINE(const STORYLINE_ENGINE&) = delete;
    STORYLINE_ENGINE& operator=(const STORYLINE_ENGINE&) = delete;

    // Deletes every definition (the forced one and the article state go too).
    void free_storylines();
    // Deletes every ongoing story.
    void free_ongoing_stories();

    // Starts a storyline for the trigger in the league: the request holds the
    // league, the two subjects and seven empty slots; the callback fills the
    // participants. On success the first article is the current article and,
    // when more articles follow, an ongoing story is added. False when no
    // storyline qualifies or the callback refuses.
    bool start_storyline(int32_t trigger, LEAGUE* league, const STORYLINE_SUBJECT& first,
                         const STORYLINE_SUBJECT& second, const CALENDAR_DATE& date);
    // Produces the next article due on the date (an unset next date is due at
    // once) of the first unfinished ongoing story; false when none is due. A
    // story whose storyline or article is gone is marked finished.
    bool produce_next_article(const CALENDAR_DATE& date);
    // Imports the storyline XML files of the folder into the definitions;
    // the number imported (none yet).
    int32_t import_storylines(const FOLDER& folder);

    // The definition with that name, or null.
    STORYLINE* find_storyline(const ZIRK_STRING& name) const;
    // Definitions marked so are kept in memory but never saved.
    void exclude_from_saving(const STORYLINE* storyline);
    bool is_excluded_from_saving(const STORYLINE* storyline) const;
    // The object linked into a slot of an ongoing story; null when none is.
    void* get_subject_object(const ONGOING_STORY& story, int32_t slot) const;
    void set_subject_object(const ONGOING_STORY& story, int32_t slot, void* object);

    DATABASE* database;
    PARTICIPANT_CALLBACK participant_callback;
    PTRARRAY storylines;       // STORYLINE*, owned
    PTRARRAY ongoing_stories;  // ONGOING_STORY*, owned
    // Started by the next start whatever the trigger; null: the engine chooses.
    STORYLINE* forced_storyline = nullptr;
    STORYLINE_ARTICLE_STATE article;

private:
    // The definition the next start takes for the trigger, or null.
    STORYLINE* choose_storyline(int32_t trigger) const;
    // Makes the article of the storyline the current one.
    void take_article(const STORYLINE_ARTICLE& source, PLAYER* main_player);
    // The first player of the slots (pointer, else looked up by id), or null.
    PLAYER* find_main_player(const ONGOING_STORY& story) const;

    std::unordered_set<const STORYLINE*> excluded_;
    std::unordered_map<const ONGOING_STORY*, STORYLINE_REQUEST> linked_objects_;
};
