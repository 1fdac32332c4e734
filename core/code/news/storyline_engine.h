// STORYLINE_ENGINE: the storylines of the loaded world and their running instances. It decides which
// storyline starts when the world offers an occasion, chooses the article to write, expands its texts with
// the people, teams and leagues involved and keeps the instances going day by day.
//
// The engine produces text and an effects record (its outputs); the
// database turns them into a message and applies the effects to the first
// person. Occasions: a start with a trigger event (1..36) considers the
// storylines listed for it; a random start (event 0) considers every
// storyline by its random frequency; a start from the list of available
// storylines takes the forced storyline. The subjects of a start are a
// TEXT_ARGUMENTS block whose slot 0 holds the league; the participant
// selector (the database's) fills the roles of a random or forced start.
// Storyline files: news/storyline_xml.cpp.
#pragma once

#include <cstdint>

#include "model/news/storyline_record_ongoing.h"
#include "model/news/storyline_records.h"
#include "model/news/storyline_subject.h"
#include "model/news/text_arguments.h"
#include "news/text_engine.h"
#include "zirk/calendar_date.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATABASE;
class FOLDER;
class LEAGUE;
class TEAM;

// The highest trigger event number.
constexpr int32_t STORYLINE_LAST_TRIGGER = 36;

class STORYLINE_ENGINE {
public:
    // Decides whether the world has objects for a storyline's data objects
    // (STORYLINE_DATA_OBJECT*): clears subject slots 1..9 and, on success,
    // writes the chosen objects into them.
    using PARTICIPANT_SELECTOR = bool (*)(void* user_data, const PTRARRAY& data_objects, TEXT_ARGUMENTS& subjects);

    // The database checks the condition lists against the world; without one
    // a non-empty list of a league, team or person fails.
    STORYLINE_ENGINE(DATABASE* database, PARTICIPANT_SELECTOR selector, void* selector_data);
    // Writes "storyline_stats.txt" in trace mode, then deletes everything.
    ~STORYLINE_ENGINE();
    STORYLINE_ENGINE(const STORYLINE_ENGINE&) = delete;
    STORYLINE_ENGINE& operator=(const STORYLINE_ENGINE&) = delete;

    // Deletes every storyline (the forced one and the outputs go too).
    void free_storylines();
    // Deletes every ongoing story.
    void free_ongoing_stories();

    // Starts a storyline for the event (0 none) on the date: slot 0 of the
    // subjects holds the league; for an event, slots 1..9 hold the objects of
    // the occasion (a random or forced start leaves them to the selector).
    // True when a storyline started: the outputs hold its first article and,
    // when another follows, an ongoing story was added.
    bool start_storyline_in_engine(int32_t event, const CALENDAR_DATE& date, const TEXT_ARGUMENTS& subjects);
    // Writes the next article of the first running story that is due on the
    // date; false when none is due. Only one story is advanced per call.
    bool advance_ongoing_story(const CALENDAR_DATE& date);
    // Unfinished ongoing stories, of the storyline id (exact) or of all (null).
    int32_t count_running_instances(const ZIRK_STRING* storyline_id) const;
    // Byte-wise order of the ids; a storyline without id text first.
    static int32_t compare_storyline_ids(const STORYLINE& a, const STORYLINE& b);

    // The storyline with that id (exact comparison; an empty id finds none).
    STORYLINE* find_storyline(const ZIRK_STRING& id) const;
    // The statistics file "storyline_stats.txt" in "$MYCUSTDATA/debug" (or
    // "$MYCUSTDATA" when that folder is missing); false when not written.
    bool write_statistics() const;

    // --- Storyline files (storyline_xml.cpp) -----------------------------------
    // Merges the storylines of one XML file into the list (a known id is
    // replaced, a new one appended) and counts them; false when the file is
    // missing or does not read (storylines completed before an error stay).
    bool import_from_xml(const FOLDER& folder, const char* file_name);
    // Imports every "*.xml" file of the folder, in name order; the number of
    // files imported.
    int32_t import_folder(const FOLDER& folder);

    // --- Lists ------------------------------------------------------------------
    PTRARRAY storylines;       // STORYLINE*, owned; the order decides which is tried first
    PTRARRAY ongoing_stories;  // ONGOING_STORY*, owned
    // Set by the list of available storylines while it starts its choice.
    STORYLINE* forced_storyline = nullptr;

    // --- Outputs of the last article written --------------------------------------
    void* first_person = nullptr;      // the first subject of kind 2, 13, 14 or 15 (a PERSON)
    int32_t first_person_kind = TEXT_ARG_NONE;
    TEAM* first_team = nullptr;        // the first subject of kind 8
    LEAGUE* first_league = nullptr;    // the first subject of kind 11
    const STORYLINE_EFFECTS* effects = nullptr;  // owned by the article
    ZIRK_STRING subject;
    ZIRK_STRING text;

    // --- Counters of the last import ------------------------------------------------
    int32_t new_storylines = 0;
    int32_t new_articles = 0;
    int32_t replaced_storylines = 0;
    int32_t replaced_articles = 0;

    DATABASE* database;
    PARTICIPANT_SELECTOR participant_selector;
    void* selector_data;

private:
    void clear_outputs();
    // The storyline the start takes, or null.
    STORYLINE* select_storyline(int32_t event, const CALENDAR_DATE& date, TEXT_ARGUMENTS& subjects);
    bool storyline_conditions_pass(const STORYLINE& storyline, const CALENDAR_DATE& date,
                                   const TEXT_ARGUMENTS& subjects);
    bool article_conditions_pass(const STORYLINE_ARTICLE& article, const CALENDAR_DATE& date,
                                 const TEXT_ARGUMENTS& subjects);
    // The first article (in list order) of the storyline that follows the
    // article id (-1: a first article, one without previous ids) and whose
    // conditions pass; null when none.
    STORYLINE_ARTICLE* find_article(const STORYLINE& storyline, int32_t after_id, const CALENDAR_DATE& date,
                                    const TEXT_ARGUMENTS& subjects);
    // Counts the article's use and writes it into the outputs.
    void write_article(STORYLINE& storyline, STORYLINE_ARTICLE& article, TEXT_ARGUMENTS& subjects,
                       const CALENDAR_DATE& date);
    // Least used first, ties in random order.
    void sort_by_usage(PTRARRAY& list, bool articles);

    // Expands the article texts with the subjects of the storyline being written.
    TEXT_CATEGORY expander_;
};

// The date plus a random wait from the article's shortest to its longest.
CALENDAR_DATE storyline_due_date(const CALENDAR_DATE& date, const STORYLINE_ARTICLE& article);
