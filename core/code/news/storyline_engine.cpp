// The storyline engine's lists, its start and next-article entry points, and the plain stand-in rules they
// run with.
#include "news/storyline_engine.h"

#include <new>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"

void STORYLINE_ARTICLE_STATE::clear() {
    headline.make_empty();
    body.make_empty();
    main_player = nullptr;
    effects = nullptr;
}

STORYLINE_ENGINE::STORYLINE_ENGINE(DATABASE* owner, PARTICIPANT_CALLBACK callback)
    : database(owner), participant_callback(callback) {}

STORYLINE_ENGINE::~STORYLINE_ENGINE() {
    free_ongoing_stories();
    free_storylines();
}

void STORYLINE_ENGINE::free_storylines() {
    forced_storyline = nullptr;
    article.clear();
    excluded_.clear();
    ptrarray_delete_all<STORYLINE>(storylines);
}

void STORYLINE_ENGINE::free_ongoing_stories() {
    linked_objects_.clear();
    ptrarray_delete_all<ONGOING_STORY>(ongoing_stories);
}

STORYLINE* STORYLINE_ENGINE::find_storyline(const ZIRK_STRING& name) const {
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        if (storyline != nullptr && storyline->id.equals(name)) return storyline;
    }
    return nullptr;
}

void STORYLINE_ENGINE::exclude_from_saving(const STORYLINE* storyline) {
    if (storyline != nullptr) excluded_.insert(storyline);
}

bool STORYLINE_ENGINE::is_excluded_from_saving(const STORYLINE* storyline) const {
    return excluded_.count(storyline) != 0;
}

void* STORYLINE_ENGINE::get_subject_object(const ONGOING_STORY& story, int32_t slot) const {
    if (slot < 0 || slot >= STORYLINE_SLOTS) return nullptr;
    const auto found = linked_objects_.find(&story);
    return found != linked_objects_.end() ? found->second.slots[slot].object : nullptr;
}

void STORYLINE_ENGINE::set_subject_object(const ONGOING_STORY& story, int32_t slot, void* object) {
    if (slot < 0 || slot >= STORYLINE_SLOTS) return;
    linked_objects_[&story].slots[slot].object = object;
}

int32_t STORYLINE_ENGINE::import_storylines(const FOLDER& folder) {
    // The XML import belongs to the engine's rules, which are not written yet.
    (void)folder;
    return 0;
}

STORYLINE* STORYLINE_ENGINE::choose_storyline(int32_t trigger) const {
    if (forced_storyline != nullptr) return forced_storyline;
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        if (storyline == nullptr || storyline->disabled != 0) continue;
        if (storyline->trigger_events == nullptr) {
            if (trigger == 0) return storyline;
            continue;
        }
        for (int32_t event : *storyline->trigger_events) {
            if (event == trigger) return storyline;
        }
    }
    return nullptr;
}

void STORYLINE_ENGINE::take_article(const STORYLINE_ARTICLE& source, PLAYER* main_player) {
    article.headline = source.subject;
    article.body = source.text;
    article.main_player = main_player;
    article.effects = source.effects.get();
}

bool STORYLINE_ENGINE::start_storyline(int32_t trigger, LEAGUE* league, const STORYLINE_SUBJECT& first,
                                       const STORYLINE_SUBJECT& second, const CALENDAR_DATE& date) {
    article.clear();
    STORYLINE* storyline = choose_storyline(trigger);
    if (storyline == nullptr || participant_callback == nullptr) return false;

    STORYLINE_REQUEST request;
    if (league != nullptr) request.slots[0] = {league, STORY_OBJECT_LEAGUE, league->league_id};
    request.slots[1] = first;
    request.slots[2] = second;
    if (!participant_callback(database, *storyline, request)) return false;

    const STORYLINE_ARTICLE* opening = storyline->articles.get_as<STORYLINE_ARTICLE>(0);
    if (opening == nullptr) return false;
    PLAYER* main_player = nullptr;
    for (const STORYLINE_SUBJECT& slot : request.slots) {
        if (slot.kind == STORY_OBJECT_PLAYER && slot.object != nullptr) {
            main_player = static_cast<PLAYER*>(slot.object);
            break;
        }
    }
    take_article(*opening, main_player);
    ++storyline->usage_count;
    storyline->last_started = date;

    const STORYLINE_ARTICLE* following = storyline->articles.get_as<STORYLINE_ARTICLE>(1);
    if (following == nullptr) return true;
    auto* story = new (std::nothrow) ONGOING_STORY();
    if (story == nullptr) return true;
    story->storyline_id = storyline->id;
    story->last_article_id = opening->id;
    story->last_article_date = date;
    story->next_article_id = following->id;
    story->next_article_date = date;
    story->next_article_date.add_days(following->wait_days_min);
    for (int32_t slot = 0; slot < STORYLINE_SLOTS; ++slot) {
        story->subject_kinds[slot] = request.slots[slot].kind;
        story->subject_ids[slot] = request.slots[slot].id;
    }
    if (!ongoing_stories.add(story)) {
        delete story;
        return true;
    }
    linked_objects_[story] = request;
    return true;
}

PLAYER* STORYLINE_ENGINE::find_main_player(const ONGOING_STORY& story) const {
    for (int32_t slot = 0; slot < STORYLINE_SLOTS; ++slot) {
        if (story.subject_kinds[slot] != STORY_OBJECT_PLAYER) continue;
        void* object = get_subject_object(story, slot);
        if (object != nullptr) return static_cast<PLAYER*>(object);
        return database != nullptr ? database->get_player(story.subject_ids[slot]) : nullptr;
    }
    return nullptr;
}

bool STORYLINE_ENGINE::produce_next_article(const CALENDAR_DATE& date) {
    article.clear();
    for (int32_t i = 0; i < ongoing_stories.get_count(); ++i) {
        ONGOING_STORY* story = ongoing_stories.get_as<ONGOING_STORY>(i);
        if (story == nullptr || story->finished != 0) continue;
        const CALENDAR_DATE& next = story->next_article_date;
        if (next.is_set() && !next.is_same_day(date) && next.is_later_than(date)) continue;

        const STORYLINE* storyline = find_storyline(story->storyline_id);
        int32_t index = -1;
        for (int32_t a = 0; storyline != nullptr && a < storyline->articles.get_count(); ++a) {
            const STORYLINE_ARTICLE* candidate = storyline->articles.get_as<STORYLINE_ARTICLE>(a);
            if (candidate != nullptr && candidate->id == story->next_article_id) {
                index = a;
                break;
            }
        }
        if (index < 0) {
            story->finished = 1;
            continue;
        }
        const STORYLINE_ARTICLE& current = *storyline->articles.get_as<STORYLINE_ARTICLE>(index);
        take_article(current, find_main_player(*story));
        story->last_article_id = current.id;
        story->last_article_date = date;
        const STORYLINE_ARTICLE* following = storyline->articles.get_as<STORYLINE_ARTICLE>(index + 1);
        if (following == nullptr) {
            story->finished = 1;
        } else {
            story->next_article_id = following->id;
            story->next_article_date = date;
            story->next_article_date.add_days(following->wait_days_min);
        }
        return true;
    }
    return false;
}
