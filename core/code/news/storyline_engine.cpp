// STORYLINE_ENGINE: choosing and starting storylines, writing their articles, advancing the running ones
// and the statistics file.
#include "news/storyline_engine.h"

#include <algorithm>
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/text_file.h"

namespace {

// The storyline conditions the engine checks itself.
constexpr int32_t CONDITION_ONLY_ONCE = 79;
constexpr int32_t CONDITION_MIN_INTERVAL = 80;
// The draw of a selection: 1..10000.
constexpr int32_t FREQUENCY_RANGE = 10000;

// A counter at -1 has stopped counting and stays at -1, so a use recorded here never brings it
// back to 0.
void count_use(int32_t& counter) {
    if (counter != -1) count_up(counter);
}

// Whether every "min_usage_interval_days" of the list lets a use on the date
// after the last one.
bool interval_passes(const PTRARRAY& conditions, const CALENDAR_DATE& last, const CALENDAR_DATE& date) {
    for (int32_t i = 0; i < conditions.get_count(); ++i) {
        const STORYLINE_CONDITION* condition = conditions.get_as<STORYLINE_CONDITION>(i);
        // Entries with another id are not judged here, and a value of 0 or less sets no interval.
        if (condition == nullptr || condition->condition_id != CONDITION_MIN_INTERVAL || condition->value <= 0)
            continue;
        // An unset last date means no use so far and passes. With a value of 30, a use 29 days
        // after the last one is refused and one 30 days after it is allowed. With several such
        // entries the longest interval decides, as one failure is enough.
        if (last.is_set() && CALENDAR_DATE::get_days_difference(date, last) < condition->value) return false;
    }
    return true;
}

// The kind is the only record of the type behind the untyped object pointer, so it is tested
// before the cast. A slot of another kind gives null, which the callers treat as a failed
// condition.
LEAGUE* league_of_slot_0(const TEXT_ARGUMENTS& subjects) {
    return subjects.kinds[0] == TEXT_ARG_LEAGUE ? static_cast<LEAGUE*>(subjects.objects[0]) : nullptr;
}

}  // namespace

CALENDAR_DATE storyline_due_date(const CALENDAR_DATE& date, const STORYLINE_ARTICLE& article) {
    CALENDAR_DATE due = date;
    // The upper bound is raised to the lower one when the two are reversed: a minimum of 5 with a
    // maximum of 3 draws from 5 to 5.
    const int32_t wait = random_in_range(article.wait_days_min, std::max(article.wait_days_min, article.wait_days_max));
    // A wait of 0 leaves the article due on the date itself, so it can still be written the same
    // day.
    if (wait > 0) due.add_days(wait);
    return due;
}

STORYLINE_ENGINE::STORYLINE_ENGINE(DATABASE* owner, PARTICIPANT_SELECTOR selector, void* data)
    : database(owner), participant_selector(selector), selector_data(data) {
    subject.assign("");
    text.assign("");
}

STORYLINE_ENGINE::~STORYLINE_ENGINE() {
    // The statistics are read from the storylines, so they have to be written before the lists are
    // freed.
    if (get_trace_mode() && storylines.get_count() > 0) write_statistics();
    free_ongoing_stories();
    free_storylines();
}

void STORYLINE_ENGINE::free_storylines() {
    // The forced storyline and the effects output point into records that the list owns. Both are
    // reset before the delete so that neither is left dangling.
    forced_storyline = nullptr;
    clear_outputs();
    ptrarray_delete_all<STORYLINE>(storylines);
}

void STORYLINE_ENGINE::free_ongoing_stories() { ptrarray_delete_all<ONGOING_STORY>(ongoing_stories); }

// Resets pointers only, since the outputs own none of the objects they name. Both the start and
// the advance call this first, because write_article fills only those person, team and league
// outputs that are still null.
void STORYLINE_ENGINE::clear_outputs() {
    first_person = nullptr;
    first_person_kind = TEXT_ARG_NONE;
    first_team = nullptr;
    first_league = nullptr;
    effects = nullptr;
    subject.assign("");
    text.assign("");
}

STORYLINE* STORYLINE_ENGINE::find_storyline(const ZIRK_STRING& id) const {
    if (id.is_empty()) return nullptr;
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        if (storyline != nullptr && storyline->id.equals_text(id.c_str())) return storyline;
    }
    return nullptr;
}

// Finished stories stay in the list with their flag set, so the length of the list is not the
// number of running ones.
int32_t STORYLINE_ENGINE::count_running_instances(const ZIRK_STRING* storyline_id) const {
    int32_t running = 0;
    for (int32_t i = 0; i < ongoing_stories.get_count(); ++i) {
        const ONGOING_STORY* story = ongoing_stories.get_as<ONGOING_STORY>(i);
        if (story == nullptr || story->finished != 0) continue;
        if (storyline_id == nullptr || story->storyline_id.equals_text(storyline_id->c_str())) ++running;
    }
    return running;
}

int32_t STORYLINE_ENGINE::compare_storyline_ids(const STORYLINE& a, const STORYLINE& b) {
    const bool a_empty = a.id.is_empty();
    const bool b_empty = b.id.is_empty();
    // Two empty ids compare equal. If only one is empty, that one comes first, and the text
    // comparison below is reached only with two real ids.
    if (a_empty || b_empty) return a_empty == b_empty ? 0 : (a_empty ? -1 : 1);
    const std::string x = a.id.c_str();
    const std::string y = b.id.c_str();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// --- Conditions ------------------------------------------------------------------------------

bool STORYLINE_ENGINE::storyline_conditions_pass(const STORYLINE& storyline, const CALENDAR_DATE& date,
                                                 const TEXT_ARGUMENTS& subjects) {
    // A storyline without conditions passes before the league is looked at; any entry in the list
    // makes a league in slot 0 necessary.
    if (storyline.conditions.get_count() == 0) return true;
    LEAGUE* league = league_of_slot_0(subjects);
    if (league == nullptr) return false;
    for (int32_t i = 0; i < storyline.conditions.get_count(); ++i) {
        const STORYLINE_CONDITION* condition = storyline.conditions.get_as<STORYLINE_CONDITION>(i);
        // Any count other than 0 is a use, including the -1 of a counter that has stopped. A value
        // other than 1 switches the condition off.
        if (condition != nullptr && condition->condition_id == CONDITION_ONLY_ONCE && condition->value == 1 &&
            storyline.usage_count != 0)
            return false;
    }
    if (!interval_passes(storyline.conditions, storyline.last_started, date)) return false;
    // The database gets the whole list, including the entries already judged above.
    return database != nullptr && database->check_league_conditions(storyline.conditions, league);
}

bool STORYLINE_ENGINE::article_conditions_pass(const STORYLINE_ARTICLE& article, const CALENDAR_DATE& date,
                                               const TEXT_ARGUMENTS& subjects) {
    const PTRARRAY& list = article.conditions;
    if (list.get_count() == 0) return true;
    if (league_of_slot_0(subjects) == nullptr || database == nullptr) return false;
    if (!interval_passes(list, article.last_used, date)) return false;
    // Every occupied slot of a known kind is checked against the same whole list, and a single
    // failure rejects the article. Slots of other kinds, empty ones included, keep the default and
    // pass.
    for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
        void* object = subjects.objects[slot];
        bool holds = true;
        switch (subjects.kinds[slot]) {
            case TEXT_ARG_STORY_PLAYER:
                holds = database->check_player_conditions(static_cast<PLAYER*>(object), list);
                break;
            case TEXT_ARG_TEAM:
                holds = database->check_team_conditions(static_cast<TEAM*>(object), list);
                break;
            case TEXT_ARG_LEAGUE:
                holds = database->check_league_conditions(list, static_cast<LEAGUE*>(object));
                break;
            // The cast has to match the kind stored with the object: kinds 13 and 15 are read as a
            // coach, kind 14 as a plain person. A new kind needs its own case here, or its object
            // goes unchecked.
            case TEXT_ARG_STORY_PERSON_13:
            case TEXT_ARG_STORY_PERSON_15:
                holds = database->check_coach_conditions(static_cast<COACH*>(object), list);
                break;
            case TEXT_ARG_STORY_PERSON_14:
                holds = database->check_person_conditions(list, static_cast<PERSON*>(object));
                break;
            default:
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// --- Choosing -------------------------------------------------------------------------------------

STORYLINE* STORYLINE_ENGINE::select_storyline(int32_t event, const CALENDAR_DATE& date, TEXT_ARGUMENTS& subjects) {
    // One draw serves the whole list, so a storyline with a frequency of 500 is considered when r
    // is 500 or less. For example, 16383 gives 4999.8, cut to 4999, so r is 5000. A generator
    // value of 32767 would give 10001, which the next line brings back to 10000.
    int32_t r = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * FREQUENCY_RANGE);
    if (r > FREQUENCY_RANGE) r = FREQUENCY_RANGE;
    if (subjects.objects[0] == nullptr || subjects.kinds[0] != TEXT_ARG_LEAGUE) return nullptr;
    // Event 0, like any number outside 1..36, leaves this false and takes the path of a random
    // start.
    const bool triggered = event >= 1 && event <= STORYLINE_LAST_TRIGGER;
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        if (storyline == nullptr || storyline->disabled != 0) continue;
        // While a storyline is forced, all others are passed over and the frequency draw is
        // ignored. Its conditions must still hold and a selector must find its participants;
        // otherwise the loop runs out and nothing starts.
        if (forced_storyline != nullptr) {
            if (storyline != forced_storyline || event != 0) continue;
            if (!storyline_conditions_pass(*storyline, date, subjects)) continue;
            if (participant_selector == nullptr ||
                !participant_selector(selector_data, storyline->data_objects, subjects))
                continue;
            return storyline;
        }
        if (storyline->random_frequency < r) continue;
        if (triggered) {
            // A storyline without a trigger list answers no event. The selector is not asked on
            // this path, because the occasion has already filled the subject slots.
            const std::vector<int32_t>* triggers = storyline->trigger_events.get();
            if (triggers == nullptr || std::find(triggers->begin(), triggers->end(), event) == triggers->end())
                continue;
            if (storyline_conditions_pass(*storyline, date, subjects)) return storyline;
            continue;
        }
        // The conditions come before the selector because the selector writes into the subjects,
        // which the caller goes on to use for the article. Without a selector a random start goes
        // ahead with the subjects as they are, unlike a forced one.
        if (!storyline_conditions_pass(*storyline, date, subjects)) continue;
        if (participant_selector != nullptr &&
            !participant_selector(selector_data, storyline->data_objects, subjects))
            continue;
        // The first match wins, so the order of the list sets the priority. The sort after each
        // start moves the least used storylines to the front.
        return storyline;
    }
    return nullptr;
}

STORYLINE_ARTICLE* STORYLINE_ENGINE::find_article(const STORYLINE& storyline, int32_t after_id,
                                                  const CALENDAR_DATE& date, const TEXT_ARGUMENTS& subjects) {
    for (int32_t i = 0; i < storyline.articles.get_count(); ++i) {
        STORYLINE_ARTICLE* article = storyline.articles.get_as<STORYLINE_ARTICLE>(i);
        if (article == nullptr) continue;
        // A negative id asks for an opening article, one that names no predecessor. Otherwise the
        // article must list the given id among its predecessors; it may list several, and it may
        // list itself.
        const bool follows = after_id < 0 ? article->previous_ids.empty()
                                          : std::find(article->previous_ids.begin(), article->previous_ids.end(),
                                                      after_id) != article->previous_ids.end();
        if (follows && article_conditions_pass(*article, date, subjects)) return article;
    }
    return nullptr;
}

void STORYLINE_ENGINE::sort_by_usage(PTRARRAY& list, bool articles) {
    // Ties in random order: shuffled first, then a stable sort. A count of -1
    // (stopped counting) sorts last.
    random_shuffle(list);
    if (articles) {
        list.sort<STORYLINE_ARTICLE>(
            [](const STORYLINE_ARTICLE* a, const STORYLINE_ARTICLE* b, int32_t) -> int16_t {
                // The cast to unsigned turns -1 into 4294967295, which is what puts stopped
                // counters behind every real count.
                const uint32_t x = static_cast<uint32_t>(a->usage_count);
                const uint32_t y = static_cast<uint32_t>(b->usage_count);
                return x < y ? -1 : (x > y ? 1 : 0);
            },
            0);
    } else {
        list.sort<STORYLINE>(
            [](const STORYLINE* a, const STORYLINE* b, int32_t) -> int16_t {
                const uint32_t x = static_cast<uint32_t>(a->usage_count);
                const uint32_t y = static_cast<uint32_t>(b->usage_count);
                return x < y ? -1 : (x > y ? 1 : 0);
            },
            0);
    }
}

// --- Writing --------------------------------------------------------------------------------------

void STORYLINE_ENGINE::write_article(STORYLINE& storyline, STORYLINE_ARTICLE& article, TEXT_ARGUMENTS& subjects,
                                     const CALENDAR_DATE& date) {
    count_use(article.usage_count);
    // Injuries are counted on the storyline, not on the article, and each time such an article is
    // written.
    if (article.effects != nullptr && article.effects->injury != 0) count_use(storyline.injury_count);
    if (article.effects != nullptr && article.effects->injury_cei != 0) count_use(storyline.cei_count);
    // This date feeds the interval check of the next lookup. An article that follows itself with a
    // minimum interval of 1 is therefore not found again on the same date, as the difference is 0
    // days.
    article.last_used = date;

    expander_.arguments = &subjects;
    // The article's texts are copied first and only the copies are expanded, so the tokens remain
    // in the article for its next use.
    subject.copy_from(article.subject);
    text.copy_from(article.text);
    expander_.expand_tokens(subject);
    expander_.expand_tokens(text);
    // The expander only borrows the subjects. For a new storyline they are a local of the start,
    // so the pointer must not outlast this call.
    expander_.arguments = nullptr;
    effects = article.effects.get();
    // The lowest slot of each sort wins, because an output that is already set is not overwritten.
    for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
        const int32_t kind = subjects.kinds[slot];
        void* object = subjects.objects[slot];
        if (object == nullptr) continue;
        if (first_person == nullptr && is_story_person_kind(kind)) {
            first_person = object;
            first_person_kind = kind;
        } else if (first_team == nullptr && kind == TEXT_ARG_TEAM) {
            first_team = static_cast<TEAM*>(object);
        } else if (first_league == nullptr && kind == TEXT_ARG_LEAGUE) {
            first_league = static_cast<LEAGUE*>(object);
        }
    }
}

bool STORYLINE_ENGINE::start_storyline_in_engine(int32_t event, const CALENDAR_DATE& date,
                                                 const TEXT_ARGUMENTS& occasion) {
    clear_outputs();
    TEXT_ARGUMENTS subjects;
    subjects.set(0, occasion.objects[0], occasion.kinds[0]);
    subjects.ids[0] = storyline_subject_id(occasion.objects[0], occasion.kinds[0]);
    // Only an event hands over slots 1..9 of the occasion. For event 0 they are left for the
    // selector.
    if (event != 0) {
        for (int32_t slot = 1; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
            subjects.set(slot, occasion.objects[slot], occasion.kinds[slot]);
            // A slot without an object keeps the id that the occasion gave for it.
            subjects.ids[slot] = occasion.objects[slot] != nullptr
                                     ? storyline_subject_id(occasion.objects[slot], occasion.kinds[slot])
                                     : occasion.ids[slot];
        }
    }

    bool started = false;
    STORYLINE* storyline = select_storyline(event, date, subjects);
    // If the chosen storyline has no opening article whose conditions pass, nothing starts and no
    // other storyline is tried. Its usage count and start date then stay unchanged.
    STORYLINE_ARTICLE* first = storyline != nullptr ? find_article(*storyline, -1, date, subjects) : nullptr;
    if (first != nullptr) {
        started = true;
        storyline->last_started = date;
        count_use(storyline->usage_count);
        write_article(*storyline, *first, subjects, date);
        // The follower is chosen now, with its conditions judged on today's date. They are not
        // judged again when it falls due, since the advance finds it by id alone.
        STORYLINE_ARTICLE* next = find_article(*storyline, first->id, date, subjects);
        if (next != nullptr) {
            // If this allocation or the add below fails, the opening article still counts as
            // started and the storyline simply has no continuation.
            auto* story = new (std::nothrow) ONGOING_STORY();
            if (story != nullptr) {
                story->storyline_id = storyline->id;
                story->last_article_id = first->id;
                story->last_article_date = date;
                story->next_article_id = next->id;
                story->next_article_date = storyline_due_date(date, *next);
                // The story needs its own subjects block because the local one ends with this
                // call. Later articles are expanded with these same subjects.
                story->subjects = subjects;
                // The list owns the story only once the add has succeeded; until then it has to be
                // deleted here.
                if (!ongoing_stories.add(story)) delete story;
            }
        }
        // Sorting rearranges the pointers in the list, not the records, so the storyline pointer
        // is still good for the next line.
        sort_by_usage(storylines, false);
        sort_by_usage(storyline->articles, true);
    }
    // Cleared on failure as well, so a forced choice lasts for a single attempt.
    forced_storyline = nullptr;
    return started;
}

// Each call scans from the start of the list and returns after one article, because the outputs
// have room for only one. To write everything due on a date, the call has to be repeated until it
// returns false.
bool STORYLINE_ENGINE::advance_ongoing_story(const CALENDAR_DATE& date) {
    clear_outputs();
    for (int32_t i = 0; i < ongoing_stories.get_count(); ++i) {
        ONGOING_STORY* story = ongoing_stories.get_as<ONGOING_STORY>(i);
        if (story == nullptr || story->finished != 0) continue;
        const CALENDAR_DATE& due = story->next_article_date;
        // Earlier due dates count as well, so a story whose day was skipped is caught up on the
        // next call.
        if (due.is_later_than(date)) continue;

        STORYLINE* storyline = find_storyline(story->storyline_id);
        STORYLINE_ARTICLE* article = nullptr;
        // The story holds ids rather than pointers, so it finds the current records even after the
        // storylines have been replaced.
        for (int32_t a = 0; storyline != nullptr && a < storyline->articles.get_count(); ++a) {
            STORYLINE_ARTICLE* candidate = storyline->articles.get_as<STORYLINE_ARTICLE>(a);
            if (candidate != nullptr && candidate->id == story->next_article_id) {
                article = candidate;
                break;
            }
        }
        if (article == nullptr) {
            // Its storyline or article is gone (a re-import): the story cannot go on.
            story->finished = 1;
            continue;
        }
        // Articles that lead back to themselves without a wait: the story goes
        // on tomorrow once it has had as many articles today as it has articles.
        if (story->advance_day.is_set() && story->advance_day.is_same_day(date)) {
            ++story->advances_on_day;
        } else {
            story->advance_day = date;
            story->advances_on_day = 1;
        }
        // With two articles, the first two advances of a day are written and the third moves the
        // story to tomorrow, where the counter starts again at 1. Without this limit, a caller
        // that repeats until false might never finish. The loop then goes on, so other due stories
        // still get their turn.
        if (story->advances_on_day > storyline->articles.get_count()) {
            story->next_article_date = date;
            story->next_article_date.add_days(1);
            continue;
        }

        write_article(*storyline, *article, story->subjects, date);
        // Looked up after the write, so the usage count and last-used date just set already apply
        // to the choice of the follower.
        STORYLINE_ARTICLE* next = find_article(*storyline, article->id, date, story->subjects);
        if (next != nullptr) {
            story->last_article_id = article->id;
            story->last_article_date = date;
            story->next_article_id = next->id;
            story->next_article_date = storyline_due_date(date, *next);
        } else {
            // The story is only flagged, not removed, and the loops over the list skip it from now
            // on.
            story->finished = 1;
        }
        sort_by_usage(storyline->articles, true);
        return true;
    }
    return false;
}

// --- Statistics ---------------------------------------------------------------------------------------

bool STORYLINE_ENGINE::write_statistics() const {
    TEXT_FILE* file = open_news_report_file("storyline_stats.txt",
                                            "STORYLINE_ENGINE - could not create storyline_stats text file");
    if (file == nullptr) return false;
    file->write_text("SLID\tUsage\tInjuries\tCEI\tArtID\tUsage\tInjury\tCEI\n");
    int64_t started = 0;
    int64_t articles = 0;
    int64_t injuries = 0;
    int64_t career_ending = 0;
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        const STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        if (storyline == nullptr) continue;
        // These sums are taken once per storyline, outside the article loop. The rows repeat the
        // storyline's figures for each article: with three articles and 2 injuries the file shows
        // 2 three times, while the total grows by 2.
        started += storyline->usage_count;
        injuries += storyline->injury_count;
        career_ending += storyline->cei_count;
        // A storyline without articles gets no row but still counts in the totals.
        for (int32_t a = 0; a < storyline->articles.get_count(); ++a) {
            const STORYLINE_ARTICLE* article = storyline->articles.get_as<STORYLINE_ARTICLE>(a);
            if (article == nullptr) continue;
            articles += article->usage_count;
            const STORYLINE_EFFECTS* effect = article->effects.get();
            // The last two columns mark with an X whether the article can injure or end a career;
            // they are not counts.
            const std::string line = std::string(storyline->id.c_str()) + "\t" +
                                     std::to_string(storyline->usage_count) + "\t" +
                                     std::to_string(storyline->injury_count) + "\t" +
                                     std::to_string(storyline->cei_count) + "\t" + std::to_string(article->id) +
                                     "\t" + std::to_string(article->usage_count) + "\t" +
                                     (effect != nullptr && effect->injury != 0 ? "X" : "") + "\t" +
                                     (effect != nullptr && effect->injury_cei != 0 ? "X" : "") + "\n";
            file->write_text(line.c_str());
        }
    }
    const std::string totals = "\n\nTotal storylines started: " + std::to_string(started) +
                               "\nTotal articles: " + std::to_string(articles) +
                               "\nTotal injuries: " + std::to_string(injuries) +
                               "\nTotal CEI: " + std::to_string(career_ending) + "\n";
    file->write_text(totals.c_str());
    close_text_file(&file);
    return true;
}
