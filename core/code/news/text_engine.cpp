// TEXT_ENGINE: choosing a text of a category, the per-game and per-half-inning resets and the statistics
// report.
#include "news/text_engine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/text_file.h"

// Turns a category id and up to five objects into a finished sentence. get_category_text stores
// the arguments, takes the next result string and hands both to the category, whose get_text finds
// a usable text, copies it, disables its excluded partners and expands its tokens. The use counts,
// period marks and enabled flags left by one choice steer the next, until draw_for_game sets them
// afresh or a new half-inning clears the first period mark. Run reset_for_new_game once the texts
// are in place and before the first choice, because it makes the random draws, sets the restricted
// flag and fixes the order.
TEXT_ENGINE* gs_text_engine = nullptr;
uint8_t gs_add_debug_info_to_in_game_commentary = 0;

namespace {

// The category whose debug prefix shows -1.
constexpr int32_t DEBUG_PREFIX_MINUS_ONE_CATEGORY = 396;
// Full cycles after which a search gives up.
constexpr int32_t MAX_CYCLES = 9998;
// The draw of a usage chance: 1..1,000,000 against chance x 10,000.
constexpr double USAGE_DRAW_RANGE = 1000000.0;
constexpr double USAGE_CHANCE_SCALE = 10000.0;
// Relaxation steps at which each limit no longer holds.
constexpr int32_t RELAX_USE_LEVEL = 4;
// get_text raises its relaxation step by one per full round, so two more rounds pass between the
// fall of one limit and the next.
constexpr int32_t RELAX_ONCE_PER_GAME = 6;
constexpr int32_t RELAX_ONCE_PER_HALF_INNING = 8;
constexpr int32_t RELAX_REPETITION = 10;

// The array hands its elements over as void*, so the cast is needed for the TEXT_OBJECT destructor
// to run.
void delete_text_object(void* element) { delete static_cast<TEXT_OBJECT*>(element); }
void delete_category(void* element) { delete static_cast<TEXT_CATEGORY*>(element); }

// The indexed categories' id ranges.
struct ID_RANGE {
    // Both ends belong to the range: 440 and 446 are indexed, 447 is not.
    int32_t first;
    int32_t last;
};
constexpr ID_RANGE INDEXED_RANGES[] = {{440, 446}, {450, 456}, {460, 466}, {470, 476}, {480, 486}, {490, 496},
                                       {500, 506}, {510, 516}, {520, 526}, {530, 536}, {540, 546}, {550, 556},
                                       {560, 566}, {570, 576}, {580, 586}, {590, 596}, {600, 606}, {610, 616},
                                       {620, 649}, {685, 711}, {717, 722}};

// "%.2f" whatever the locale.
void append_two_decimals(std::string& line, double value) {
    char digits[64];
    // to_chars writes no terminator, so one byte of the buffer is held back for it.
    const auto result = std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::fixed, 2);
    *result.ptr = '\0';
    line += digits;
}

}  // namespace

void append_number_text(ZIRK_STRING& text, int64_t number) {
    // The longest value, -9223372036854775808, has 20 characters, so number and terminator fit.
    char digits[24];
    *std::to_chars(digits, digits + sizeof digits - 1, number).ptr = '\0';
    text.append(digits);
}

void assign_number_text(ZIRK_STRING& text, int64_t number) {
    text.assign("");
    append_number_text(text, number);
}

TEXT_FILE* open_news_report_file(const char* file_name, const char* failure_text) {
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA")) return nullptr;
    folder.enter_folder("debug", false);
    if (folder.file_exists(file_name)) folder.delete_file(file_name);
    TEXT_FILE* file = open_text_file(folder, file_name, TEXT_FILE::MODE_WRITE);
    if (file == nullptr) error_msgbox(failure_text);
    return file;
}

// --- TEXT_OBJECT ------------------------------------------------------------------------

void TEXT_OBJECT::use_text(ZIRK_STRING& result) {
    // The game count restarts with each draw_for_game and steers the rotation; the total is never
    // cleared there and feeds the report.
    count_up(game_use_count);
    count_up(total_use_count);
    // Both marks are set even for a text without a once-per-period limit; get_text looks at them
    // only together with the matching limit flag.
    used_in_x1 = 1;
    used_in_x2 = 1;
    // The result must be a copy, because get_text goes on to insert a prefix and expand tokens in
    // it while the stored text keeps its tokens for the next use.
    result.copy_from(text);
}

void TEXT_OBJECT::draw_for_game() {
    game_use_count = 0;
    used_in_x1 = 0;
    used_in_x2 = 0;
    // A text without a usage chance returns before zirk_rand is called, so only texts with a
    // chance consume a random number here.
    if (!has_usage_chance()) {
        enabled = 1;
        return;
    }
    // A return of 32767 gives 1 + 1,000,000, one above the range, which the next line cuts back; a
    // chance of 100 percent therefore always enables the text.
    int32_t draw = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * USAGE_DRAW_RANGE);
    if (draw > static_cast<int32_t>(USAGE_DRAW_RANGE)) draw = static_cast<int32_t>(USAGE_DRAW_RANGE);
    // A chance of 2.5 percent becomes 25,000, so draws 1 to 25,000 enable the text and 25,001 does
    // not.
    enabled = draw <= static_cast<int32_t>(usage_chance * USAGE_CHANCE_SCALE) ? 1 : 0;
    only_once_per_x1 = 1;
    only_once_per_x2 = 1;
}

// --- TEXT_CATEGORY -----------------------------------------------------------------------

TEXT_CATEGORY::TEXT_CATEGORY() { texts.set_element_destructor(delete_text_object); }

TEXT_CATEGORY::~TEXT_CATEGORY() { texts.clear(); }

bool TEXT_CATEGORY::is_indexed_id(int32_t category_id) {
    for (const ID_RANGE& range : INDEXED_RANGES) {
        if (category_id >= range.first && category_id <= range.last) return true;
    }
    return false;
}

// Change the id through this method: get_text and the reset read the stored flag, not the id, to
// tell indexed from rotating categories.
void TEXT_CATEGORY::set_id(int32_t new_id) {
    id = new_id;
    indexed = is_indexed_id(new_id) ? 1 : 0;
}

// Ranks of story persons continue after the real persons. With persons in one slot and kinds 2 and
// 13 in the next two, rank 1 gives the person, rank 2 the kind 2 object and rank 3 the kind 13
// object.
void* TEXT_CATEGORY::get_argument(int32_t kind, int32_t rank) const {
    if (arguments == nullptr || rank < 1) return nullptr;
    int32_t seen = 0;
    for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
        if (arguments->kinds[slot] == kind && ++seen == rank) return arguments->objects[slot];
    }
    if (kind != TEXT_ARG_PERSON) return nullptr;
    int32_t stand_in = seen;  // the story persons take the ranks the persons left open
    for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
        if (is_story_person_kind(arguments->kinds[slot]) && ++stand_in == rank) return arguments->objects[slot];
    }
    return nullptr;
}

// Exclusion works in both directions: the chosen text's own lists may reach into other categories,
// while texts that name the chosen one are searched for in this category alone. Both lists act
// alike here, and a disabled text stays so until its next draw_for_game.
void TEXT_CATEGORY::apply_exclusions(const TEXT_OBJECT& chosen) {
    for (TEXT_OBJECT* other : chosen.excl_x1) other->enabled = 0;
    for (TEXT_OBJECT* other : chosen.excl_x2) other->enabled = 0;
    for (int32_t i = 0; i < texts.get_count(); ++i) {
        TEXT_OBJECT* other = texts.get_as<TEXT_OBJECT>(i);
        if (other == nullptr || other->id == chosen.id) continue;
        for (const std::vector<TEXT_OBJECT*>* list : {&other->excl_x1, &other->excl_x2}) {
            for (const TEXT_OBJECT* named : *list) {
                if (named->id == chosen.id) other->enabled = 0;
            }
        }
    }
}

// Walks the texts in a circle from a start position and takes the first one that passes the limits
// and its conditions. Each full round without a hit admits higher use counts, and later rounds
// drop the limits one after another. An indexed category skips all limits and the enabled flag, so
// only the conditions can move it on from the selected text.
void TEXT_CATEGORY::get_text(TEXT_ARGUMENTS* call_arguments, int32_t selector, ZIRK_STRING& result) {
    arguments = call_arguments;
    count_up(usage_count);
    const int32_t count = texts.get_count();
    int32_t min_use = 0;
    int32_t max_use = 0;
    for (int32_t i = 0; i < count; ++i) {
        TEXT_OBJECT* text = texts.get_as<TEXT_OBJECT>(i);
        // Conditions depend on the arguments of the call, so results of an earlier call must not
        // survive; within this call each text is evaluated at most once, however many rounds
        // follow.
        text->condition_cache = -1;
        if (i == 0 || text->game_use_count < min_use) min_use = text->game_use_count;
        if (i == 0 || text->game_use_count > max_use) max_use = text->game_use_count;
    }

    int32_t start = 0;
    if (indexed != 0) {
        // Selector 7 with 3 texts starts at index 1; a negative selector starts at 0.
        start = selector >= 0 && count > 0 ? selector % count : 0;
    } else {
        // The cursor still stands on the last choice, so the search begins one text further on;
        // past the end it returns to 0.
        start = position + 1;
    }
    if (start < 0 || start >= count) start = 0;
    position = start;

    result.make_empty();
    int32_t threshold = min_use;
    int32_t next_threshold = max_use;
    int32_t relax = -1;
    // Pass 1 considers only texts with conditions or a usage chance, so that they get the first go
    // before the general ones. Without such texts the search starts at pass 2.
    int32_t pass = has_restricted_texts != 0 ? 1 : 2;
    int32_t cycles = pass - 1;
    bool wrapped = false;
    bool any_candidate = false;
    TEXT_OBJECT* chosen = nullptr;

    while (count > 0) {
        TEXT_OBJECT* text = texts.get_as<TEXT_OBJECT>(position);
        // Finds the lowest use count above the present threshold, to be admitted in the next
        // round. With counts 0, 1 and 3 the thresholds run 0, 1, 3, without a wasted round for 2.
        if (text->game_use_count > threshold && text->game_use_count < next_threshold)
            next_threshold = text->game_use_count;
        bool skip = false;
        if (indexed == 0) {
            // The enabled flag has no relaxation step, so a text that lost its draw or was
            // excluded is never picked here. The repetition limit is waived for a category with a
            // single text, which could otherwise not answer twice running until the last step.
            skip = (pass == 1 && text->conditions.empty() && !text->has_usage_chance()) || text->enabled == 0 ||
                   (text->game_use_count > threshold && relax < RELAX_USE_LEVEL) ||
                   (text->only_once_per_x2 != 0 && text->used_in_x2 != 0 && relax < RELAX_ONCE_PER_GAME) ||
                   (text->only_once_per_x1 != 0 && text->used_in_x1 != 0 && relax < RELAX_ONCE_PER_HALF_INNING) ||
                   (text->id == last_text_id && count > 1 && relax < RELAX_REPETITION);
        }
        if (!skip) {
            // current_text names the text under test while its conditions are checked, and stays
            // set for the chosen one until its tokens are expanded.
            current_text = text;
            if (text->condition_cache == -1) text->condition_cache = check_conditions(*text) ? 1 : 0;
            if (text->condition_cache == 1) {
                chosen = text;
                break;
            }
            current_text = nullptr;
        }
        if (++position >= count) position = 0;
        if (position == start) {
            ++cycles;
            ++pass;
            wrapped = true;
            // Relaxing starts only when the threshold has reached the highest use count and passes
            // 2 and 3 are over. With equal counts and no restricted texts, relax becomes 0 after
            // the second round and 4 after the sixth, so the seventh is the first to ignore use
            // counts.
            if (relax >= 0) {
                ++relax;
            } else if (threshold >= next_threshold && next_threshold >= max_use && pass > 3) {
                relax = 0;
                count_up(relax_count);
            }
            threshold = next_threshold;
            next_threshold = max_use;
        }
        // A text is still a candidate while it is enabled and its conditions are true or not yet
        // evaluated. A round without any candidate ends the search, since further relaxing could
        // not help; this must come after the wrap handling so that the round's last text is
        // counted too.
        if (text->condition_cache != 0 && text->enabled != 0) any_candidate = true;
        if (wrapped) {
            wrapped = false;
            if (!any_candidate) break;
            any_candidate = false;
        }
        if (cycles > MAX_CYCLES) break;
    }

    if (chosen == nullptr) {
        count_up(error_count);
        result.assign(TEXT_ENGINE_NO_TEXT_PREFIX);
        append_number_text(result, id);
        result.append(".");
        return;
    }
    last_text_id = chosen->id;
    chosen->use_text(result);
    if (gs_add_debug_info_to_in_game_commentary == 1) {
        ZIRK_STRING prefix("[");
        append_number_text(prefix, id == DEBUG_PREFIX_MINUS_ONE_CATEGORY ? -1 : id);
        prefix.append("-");
        append_number_text(prefix, chosen->id);
        prefix.append("] ");
        // Gives for example "[450-12] " in front of the text. It is inserted before expand_tokens
        // runs, so the prefix passes through the expansion as well.
        result.insert(prefix, 0);
    }
    apply_exclusions(*chosen);
    if (relax >= 0) count_up(chosen->relaxed_use_count);
    expand_tokens(result);
    current_text = nullptr;
}

void TEXT_CATEGORY::reset_for_new_game() {
    position = 0;
    has_restricted_texts = 0;
    for (int32_t i = 0; i < texts.get_count(); ++i) {
        TEXT_OBJECT* text = texts.get_as<TEXT_OBJECT>(i);
        // The draws follow the current order of the array, so the same random numbers fall to
        // different texts when the order differs; reset_from_file_order sorts first for this
        // reason.
        text->draw_for_game();
        if (!text->conditions.empty() || text->has_usage_chance()) has_restricted_texts = 1;
    }
    // Lifts the repetition limit across the reset: the last text of one game may be the first of
    // the next.
    last_text_id = -1;
    if (indexed != 0) {
        // Nothing in the reset moves an indexed category afterwards, so one sort is enough and a
        // selector keeps meaning the same text from game to game.
        if (sorted == 0) {
            // (id modulo 9) descending, then id descending: 1..18 give 17, 8, 16, 7 ... 18, 9.
            texts.sort<TEXT_OBJECT>(
                [](const TEXT_OBJECT* a, const TEXT_OBJECT* b, int32_t) -> int16_t {
                    const int32_t ra = a->id % 9;
                    const int32_t rb = b->id % 9;
                    if (ra != rb) return ra > rb ? -1 : 1;
                    if (a->id != b->id) return a->id > b->id ? -1 : 1;
                    return 0;
                },
                0);
        }
    } else {
        random_shuffle(texts);
    }
    sorted = 1;
    // get_text steps on before it looks, so with several texts a rotating category begins at index
    // 1 and reaches index 0 last in the round.
    position = 0;
}

// --- TEXT_ENGINE ---------------------------------------------------------------------------

TEXT_ENGINE::TEXT_ENGINE() : file_version("") { categories.set_element_destructor(delete_category); }

TEXT_ENGINE::~TEXT_ENGINE() { free_categories(); }

void TEXT_ENGINE::free_categories() {
    // The lookup holds plain pointers to the categories, so it is emptied before they are deleted.
    by_id_.clear();
    categories.clear();
    custom_file_loaded = 0;
    loaded = 0;
}

void TEXT_ENGINE::index_categories() {
    by_id_.clear();
    by_id_.reserve(static_cast<size_t>(categories.get_count()));
    for (int32_t i = 0; i < categories.get_count(); ++i) {
        TEXT_CATEGORY* category = categories.get_as<TEXT_CATEGORY>(i);
        if (category != nullptr) by_id_.emplace(category->id, category);  // the first of an id stays
    }
}

TEXT_CATEGORY* TEXT_ENGINE::find_category(int32_t id) const {
    const auto found = by_id_.find(id);
    if (found != by_id_.end()) return found->second;
    // Categories added since the last load (none in a run; tests build their own).
    for (int32_t i = 0; i < categories.get_count(); ++i) {
        TEXT_CATEGORY* category = categories.get_as<TEXT_CATEGORY>(i);
        if (category != nullptr && category->id == id) return category;
    }
    return nullptr;
}

const ZIRK_STRING& TEXT_ENGINE::get_category_text(int32_t category_id, void* object1, int32_t kind1,
                                                  void* object2, int32_t kind2, void* object3, int32_t kind3,
                                                  void* object4, int32_t kind4, void* object5, int32_t kind5,
                                                  int32_t selector) {
    // All five slots are written on every call, so no object of an earlier call remains. The block
    // is shared by all calls of the engine and holds only the latest arguments.
    arguments.set(0, object1, kind1);
    arguments.set(1, object2, kind2);
    arguments.set(2, object3, kind3);
    arguments.set(3, object4, kind4);
    arguments.set(4, object5, kind5);
    ZIRK_STRING& result = results_[next_result_];
    // The ring advances even when the category is missing, so a failure text uses up a string like
    // any other result.
    next_result_ = static_cast<uint16_t>(next_result_ == RESULT_RING_SIZE - 1 ? 0 : next_result_ + 1);
    TEXT_CATEGORY* category = find_category(category_id);
    if (category == nullptr) {
        result.assign(TEXT_ENGINE_NO_CATEGORY_TEXT);
    } else {
        category->get_text(&arguments, selector, result);
    }
    return result;
}

void TEXT_ENGINE::reset_for_new_game() {
    for (int32_t i = 0; i < categories.get_count(); ++i) categories.get_as<TEXT_CATEGORY>(i)->reset_for_new_game();
}

void TEXT_ENGINE::start_new_half_inning() {
    for (int32_t i = 0; i < categories.get_count(); ++i) {
        const TEXT_CATEGORY* category = categories.get_as<TEXT_CATEGORY>(i);
        // Only the half-inning mark is cleared; use counts, the game mark and the enabled flag
        // carry on to the end of the game.
        for (int32_t t = 0; t < category->texts.get_count(); ++t) category->texts.get_as<TEXT_OBJECT>(t)->used_in_x1 = 0;
    }
}

namespace {

// The per-game reset of a category from its file's order, so that a game's draws give its texts whatever
// games came before.
void reset_from_file_order(TEXT_CATEGORY& category) {
    // Indexed categories are left out because their order is fixed and not shuffled; sorting them
    // by id would break the order their selectors rely on.
    if (category.indexed == 0) {
        category.texts.sort<TEXT_OBJECT>(
            [](const TEXT_OBJECT* a, const TEXT_OBJECT* b, int32_t) -> int16_t {
                return a->id < b->id ? -1 : (a->id > b->id ? 1 : 0);
            },
            0);
    }
    category.reset_for_new_game();
}

}  // namespace

void TEXT_ENGINE::reset_categories_for_new_game(const int32_t* ids) {
    // Since 0 ends the list, a category with id 0 cannot be named in it. Ids without a category
    // are passed over.
    for (const int32_t* id = ids; *id != 0; ++id) {
        TEXT_CATEGORY* category = find_category(*id);
        if (category != nullptr) reset_from_file_order(*category);
    }
}

void TEXT_ENGINE::restart_from_file_order(uint32_t seed) {
    GAME_RANDOM draws(seed);
    // The game's source is noted before the local one is installed, and must be put back before
    // the return because draws ends with this function.
    GAME_RANDOM& game_draws = current_random_source();
    install_random_source(&draws);
    for (int32_t i = 0; i < categories.get_count(); ++i) reset_from_file_order(*categories.get_as<TEXT_CATEGORY>(i));
    install_random_source(&game_draws);
}

void TEXT_ENGINE::start_new_half_inning(const int32_t* ids) {
    for (const int32_t* id = ids; *id != 0; ++id) {
        // An unknown id gives null, which the loop condition tests before it touches the texts.
        const TEXT_CATEGORY* category = find_category(*id);
        for (int32_t t = 0; category != nullptr && t < category->texts.get_count(); ++t)
            category->texts.get_as<TEXT_OBJECT>(t)->used_in_x1 = 0;
    }
}

bool TEXT_ENGINE::write_debug_info() {
    TEXT_FILE* file =
        open_news_report_file("text_engine.txt", "TEXT_ENGINE::write_debug_info - could not create text file");
    if (file == nullptr) return false;
    file->write_text("Cat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra\n");
    categories.sort<TEXT_CATEGORY>(
        [](const TEXT_CATEGORY* a, const TEXT_CATEGORY* b, int32_t) -> int16_t {
            return a->id < b->id ? -1 : (a->id > b->id ? 1 : 0);
        },
        0);
    std::string line;
    for (int32_t c = 0; c < categories.get_count(); ++c) {
        TEXT_CATEGORY* category = categories.get_as<TEXT_CATEGORY>(c);
        // Sorting by use undoes the fixed order of an indexed category while its sorted flag stays
        // 1, so a later reset would not restore it. That is why the report belongs at the end of
        // the engine's life.
        category->texts.sort<TEXT_OBJECT>(
            [](const TEXT_OBJECT* a, const TEXT_OBJECT* b, int32_t) -> int16_t {
                return a->total_use_count < b->total_use_count ? -1
                                                                : (a->total_use_count > b->total_use_count ? 1 : 0);
            },
            0);
        // One line per text, with the category's figures repeated on each; a category without
        // texts leaves no line.
        for (int32_t t = 0; t < category->texts.get_count(); ++t) {
            const TEXT_OBJECT* text = category->texts.get_as<TEXT_OBJECT>(t);
            line.clear();
            // The values must keep the order of the heading: the first "Extra" is the category's
            // relax_count, the second, written last, the text's relaxed_use_count.
            for (int32_t value : {category->id, category->texts.get_count(), category->usage_count,
                                  category->relax_count, category->error_count, text->id,
                                  static_cast<int32_t>(text->conditions.size())}) {
                line += std::to_string(value);
                line += '\t';
            }
            // A text without a usage chance shows -1.00.
            append_two_decimals(line, text->has_usage_chance() ? text->usage_chance : -1.0);
            line += '\t';
            line += std::to_string(text->total_use_count);
            line += '\t';
            line += std::to_string(text->relaxed_use_count);
            line += '\n';
            file->write_text(line.c_str());
        }
    }
    close_text_file(&file);
    // The sort may have changed which of several categories with the same id comes first, so the
    // lookup is rebuilt to match the array.
    index_categories();
    return true;
}
