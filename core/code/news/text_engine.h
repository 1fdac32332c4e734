// TEXT_ENGINE: the program's one text engine. It picks one alternative text of a numbered text category of
// "english.xml" and fills its tokens from the objects of the call.
//
// A caller names the category and hands over up to five (object, kind)
// pairs (news/text_arguments.h); the engine picks a text (rotating through
// the alternatives, honouring per-text conditions, usage chances,
// once-per-period limits and mutual exclusions), expands its tokens and
// returns it in the next of ten result strings: copy the result at once, the
// eleventh following call overwrites it. Failures come back as texts.
//
// The file's elements: TEXT_FILE ("fileversion"), TEXT_CATEGORY ("id"),
// TEXT_OBJECT ("id", "text", "usage_chance_for_game", "only_once_per_x1",
// "only_once_per_x2"), TEXT_CONDITION ("id", "value"), TEXT_MUT_EXCL_X1 and
// TEXT_MUT_EXCL_X2 ("dont_use_id"); only the order of the elements counts,
// every element belonging to the latest element of the level above it.
//
// Period X1 is the half-inning, period X2 the game: the game resets the
// engine once per game (reset_for_new_game) and once per change of the
// batting side (start_new_half_inning). News and letters share these resets.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/news/text_arguments.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATABASE;
class FOLDER;
class TEXT_FILE;

// The app.cfg switch "add_debug_info_to_in_game_commentary": 1 puts
// "[category-text] " before every chosen text (category 396 shows as -1).
extern uint8_t gs_add_debug_info_to_in_game_commentary;

// Failure texts.
constexpr const char* TEXT_ENGINE_NO_CATEGORY_TEXT = "#Error: category not found";
constexpr const char* TEXT_ENGINE_NO_TEXT_PREFIX =
    "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category ";

// One condition of a text (ids: news/text_conditions.cpp).
struct TEXT_CONDITION {
    int32_t id = 0;
    double value = 0.0;
};

// One alternative text of a category.
class TEXT_OBJECT {
public:
    // Chosen: counts the use, marks both periods and copies the text.
    void use_text(ZIRK_STRING& result);
    // The per-game draw: use counts and period marks cleared; a text with a
    // usage chance is enabled by a draw of 1..1,000,000 against chance x
    // 10,000 and is then limited to once per half-inning and once per game.
    void draw_for_game();
    bool has_usage_chance() const { return usage_chance > 0.0; }

    ZIRK_STRING text;
    int32_t game_use_count = 0;
    int32_t total_use_count = 0;
    int32_t relaxed_use_count = 0;
    int32_t id = 0;
    std::vector<TEXT_CONDITION> conditions;
    std::vector<TEXT_OBJECT*> excl_x1;  // not owned; may lie in other categories
    std::vector<TEXT_OBJECT*> excl_x2;
    double usage_chance = -1.0;  // percent; -1 none
    uint8_t enabled = 1;
    uint8_t only_once_per_x1 = 0;
    uint8_t used_in_x1 = 0;
    uint8_t only_once_per_x2 = 0;
    uint8_t used_in_x2 = 0;
    int16_t condition_cache = -1;  // within one call: -1 not evaluated, 0 false, 1 true
    int32_t category_id = 0;
};

// A numbered category with its alternative texts (TEXT_OBJECT*, owned).
class TEXT_CATEGORY {
public:
    TEXT_CATEGORY();
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    // The categories whose texts are chosen by a selector ("indexed").
    static bool is_indexed_id(int32_t id);
    // Sets the id and the indexed flag.
    void set_id(int32_t new_id);

    // Chooses a text for the arguments (not owned, kept while the call runs)
    // and writes it, expanded, into result; a failure text when none qualifies.
    void get_text(TEXT_ARGUMENTS* call_arguments, int32_t selector, ZIRK_STRING& result);
    // The per-game reset: every text drawn for the game, the cursor at the
    // start, a rotating category shuffled, an indexed one put in its fixed order once.
    void reset_for_new_game();

    // The rank-th (1-based) object of the kind in the current arguments, in
    // slot order; null when there are fewer. A person (kind 7) falls back on
    // the rank-th storyline person (kinds 2, 13, 14, 15 counted together).
    void* get_argument(int32_t kind, int32_t rank) const;
    // True when the text may be used now: no excluded partner used in its
    // period and every condition holding.
    bool check_conditions(TEXT_OBJECT& text);
    // Replaces the tokens of the text in place from the current arguments.
    void expand_tokens(ZIRK_STRING& text);

    uint8_t sorted = 0;
    int32_t last_text_id = -1;
    TEXT_OBJECT* current_text = nullptr;
    TEXT_ARGUMENTS* arguments = nullptr;  // not owned
    int32_t id = 0;
    uint8_t indexed = 0;
    int32_t usage_count = 0;
    int32_t error_count = 0;
    int32_t relax_count = 0;
    uint8_t has_restricted_texts = 0;
    PTRARRAY texts;  // TEXT_OBJECT*, owned
    int32_t position = 0;

private:
    // Disables the texts excluded by the chosen one.
    void apply_exclusions(const TEXT_OBJECT& chosen);
};

class TEXT_ENGINE {
public:
    static constexpr int32_t RESULT_RING_SIZE = 10;

    TEXT_ENGINE();
    ~TEXT_ENGINE();
    TEXT_ENGINE(const TEXT_ENGINE&) = delete;
    TEXT_ENGINE& operator=(const TEXT_ENGINE&) = delete;

    // Loads "english.xml": the league's own from its "text" folder when a
    // database is given and has one, else the default from the "text"
    // folder of "$MYCUSTDATA" (the installed copy of the program's data
    // when that folder holds none). Every earlier category is freed first.
    // True when the file was read completely (the engine is then reset for a
    // game); a missing default folder shows
    // "TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!".
    bool my_load_text_file(const DATABASE* database);
    // Reads the file of the folder (the same rules, the folder given).
    bool load_text_file(const FOLDER& folder, bool league_file);
    // Deletes every category; the engine holds no file afterwards.
    void free_categories();

    // The chosen and expanded text of the category with the five (object,
    // kind) pairs (kind 16 and null for an empty pair) and the selector (-1
    // unless the category is indexed). The result is the next string of the
    // ring: copy it at once.
    const ZIRK_STRING& get_category_text(int32_t category_id, void* object1 = nullptr,
                                         int32_t kind1 = TEXT_ARG_NONE, void* object2 = nullptr,
                                         int32_t kind2 = TEXT_ARG_NONE, void* object3 = nullptr,
                                         int32_t kind3 = TEXT_ARG_NONE, void* object4 = nullptr,
                                         int32_t kind4 = TEXT_ARG_NONE, void* object5 = nullptr,
                                         int32_t kind5 = TEXT_ARG_NONE, int32_t selector = -1);
    // The per-game reset of every category (also run after each load).
    void reset_for_new_game();
    // A new half-inning: every text may be used again in it.
    void start_new_half_inning();
    // The same two resets for the categories of a list (ended by 0) alone, so that a game's play-by-play
    // leaves the other categories as they were.
    void reset_categories_for_new_game(const int32_t* ids);
    // The per-game reset of every category from its file's order, drawing from a generator of its own
    // started at seed: the texts stand as they would have stood whatever was written before. The day
    // driver starts each day so (with the game's state, which it leaves as it was), and a world loaded
    // writes its news as the world never saved.
    void restart_from_file_order(uint32_t seed);
    void start_new_half_inning(const int32_t* ids);
    // Writes the statistics report "text_engine.txt" into "$MYCUSTDATA/debug"
    // ("$MYCUSTDATA" itself when that folder is missing). Sorts the
    // categories by id and their texts by use; run only before the engine goes.
    bool write_debug_info();

    // The first category with the id; null when none.
    TEXT_CATEGORY* find_category(int32_t id) const;
    int32_t get_category_count() const { return categories.get_count(); }

    ZIRK_STRING file_version;
    PTRARRAY categories;      // TEXT_CATEGORY*, owned, in file order
    TEXT_ARGUMENTS arguments;  // the block of the running call
    uint8_t custom_file_loaded = 0;  // the league's own file is loaded
    uint8_t loaded = 0;              // the last load succeeded

private:
    // Rebuilds the lookup by id (the first category of each id).
    void index_categories();

    std::unordered_map<int32_t, TEXT_CATEGORY*> by_id_;
    ZIRK_STRING results_[RESULT_RING_SIZE];
    uint16_t next_result_ = 0;
};

// The program's text engine: made by the first load of a world, destroyed
// at shutdown; null until then.
extern TEXT_ENGINE* gs_text_engine;

// Counters that stop at the largest int32.
inline void count_up(int32_t& counter) {
    if (counter < INT32_MAX) ++counter;
}

// A whole number as text, whatever the locale: appended, or as the whole text.
void append_number_text(ZIRK_STRING& text, int64_t number);
void assign_number_text(ZIRK_STRING& text, int64_t number);

// A statistics report of the news: the file in "$MYCUSTDATA/debug" (in
// "$MYCUSTDATA" itself when that folder is missing), an older one replaced.
// Null without "$MYCUSTDATA", and with the error box of failure_text when the
// file cannot be created. Close it with close_text_file.
TEXT_FILE* open_news_report_file(const char* file_name, const char* failure_text);
