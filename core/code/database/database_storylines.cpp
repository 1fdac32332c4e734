// Storylines in the database: starting them, choosing their participants, applying and posting their
// articles, storylines.dat, the old ongoing-stories file and the test functions.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/news/storyline_records.h"
#include "model/news/storyline_subject.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/random_draws.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

// Both service tables start with null entries. The optional services are tested before they are
// called; the engine calls such as last_article are made only once a storyline engine exists, and
// the engine itself comes from one of these entries.
DATABASE::STORYLINE_SERVICES DATABASE::storyline_services = {};
DATABASE::NEWS_SERVICES DATABASE::news_services = {};
void (*DATABASE::write_kept_files)(const DATABASE& database) = nullptr;

namespace {

constexpr const char* STORYLINES_FILE_NAME = "storylines.dat";
constexpr const char* ONGOING_STORIES_FILE_NAME = "ongoingstories.dat";
// The storylines.dat format written; older files are deleted on loading.
constexpr int32_t STORYLINES_FILE_VERSION = 6;
// A file of version 5 or lower is not converted. It is deleted, and the storylines are imported
// afresh from their folder.
constexpr int32_t LAST_DISCARDED_STORYLINES_VERSION = 5;
// The value of the field after the category that marks a storyline article.
constexpr int32_t STORYLINE_MESSAGE_SENDER = 5;

// One chosen participant before it is written into the subjects.
struct CHOICE {
    // Kept beside the subject because the subject's own kind is too coarse to sort by: a player,
    // his team mate and his opponent are all stored as TEXT_ARG_STORY_PLAYER.
    int32_t participant_kind;
    STORYLINE_SUBJECT subject;
};

// Days the proceeding tool runs at most before it gives up on a story.
constexpr int32_t PROCEED_DAYS_LIMIT = 366;

// One of the candidates at random, each with equal chance; null when none.
template <typename T>
T* draw(const std::vector<T*>& candidates) {
    // The draw gives 1 to n, and the - 1 below turns it into an index: with 3 candidates, 0 to 2.
    // The empty case must leave first, since there is no number to draw from 1 to 0.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
}

// The team's staff slot for a staff participant kind (5..11).
int32_t staff_slot_of(int32_t participant_kind) {
    switch (participant_kind) {
        case PARTICIPANT_MANAGER:
            return TEAM_STAFF_MANAGER;
        case PARTICIPANT_PITCHING_COACH:
            return TEAM_STAFF_PITCHING_COACH;
        case PARTICIPANT_HITTING_COACH:
            return TEAM_STAFF_HITTING_COACH;
        case PARTICIPANT_BENCH_COACH:
            return TEAM_STAFF_BENCH_COACH;
        case PARTICIPANT_DOCTOR:
            return TEAM_STAFF_DOCTOR;
        default:
            return TEAM_STAFF_HEAD_SCOUT;  // the first staff position, also the head scout
    }
}

int32_t staff_object_kind(int32_t participant_kind) {
    // The first staff position and the head scout use the same team slot but get different text
    // kinds, 15 and 13, so the kind cannot be worked out from the slot. find_slot_object looks up
    // all three of these kinds among the coaches.
    if (participant_kind == PARTICIPANT_FIRST_STAFF) return TEXT_ARG_STORY_PERSON_15;
    if (participant_kind == PARTICIPANT_MANAGER) return TEXT_ARG_STORY_PERSON_14;
    return TEXT_ARG_STORY_PERSON_13;
}

// Teams of the league that may take part: neither inactive nor All-Star, no parent club.
std::vector<TEAM*> league_teams(const DATABASE& database, int32_t league_id) {
    // The returned pointers still belong to the database. Both staff draws and team draws start
    // from this list and narrow it further.
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league_id && team->inactive == 0 &&
            team->allstar_team == 0 && team->parent_team_id == 0) {
            teams.push_back(team);
        }
    }
    return teams;
}

// The chosen participants, one per participant of the definition.
class PARTICIPANT_CHOOSER {
public:
    // Lives for one choice of participants and must be given them in the order of the definition,
    // because earlier picks limit later ones: the first player or staff member fixes the club, and
    // team mates and opponents are measured against the first player.
    PARTICIPANT_CHOOSER(DATABASE& database, LEAGUE& league) : db_(database), league_(league) {}

    // Fills one participant; false when it has no candidate.
    bool choose(const STORYLINE_DATA_OBJECT& wanted) {
        const int32_t kind = wanted.type;
        switch (kind) {
            case PARTICIPANT_LEAGUE:
                // The league is the one the story was started for, so nothing is drawn and this
                // participant cannot fail.
                return take(kind, &league_, TEXT_ARG_LEAGUE, league_.league_id);
            case PARTICIPANT_PLAYER:
            case PARTICIPANT_TEAM_MATE:
            case PARTICIPANT_NON_TEAM_MATE:
                return choose_player(kind, wanted.conditions);
            case PARTICIPANT_FIRST_STAFF:
            case PARTICIPANT_MANAGER:
            case PARTICIPANT_PITCHING_COACH:
            case PARTICIPANT_HITTING_COACH:
            case PARTICIPANT_BENCH_COACH:
            case PARTICIPANT_HEAD_SCOUT:
            case PARTICIPANT_DOCTOR:
                return choose_staff(kind);
            case PARTICIPANT_TEAM:
            case PARTICIPANT_OTHER_TEAM:
                return choose_team(kind);
            case PARTICIPANT_OTHER_LEAGUE:
            case PARTICIPANT_LOWER_LEAGUE:
            case PARTICIPANT_HIGHER_LEAGUE:
                return choose_league(kind);
            default:
                // Answers true without adding a choice, so a participant of such a kind does not
                // stop the story and simply leaves no subject behind.
                return true;  // a kind the database does not fill
        }
    }

    // Holds the picks in definition order; the caller sorts them by kind once the last one has
    // been made.
    std::vector<CHOICE> chosen;

private:
    // The one place where a choice is recorded. A null object adds nothing and gives false.
    bool take(int32_t participant_kind, void* object, int32_t object_kind, int32_t id) {
        if (object == nullptr) return false;
        // The id is stored along with the pointer, since link_ongoing_stories finds the objects of
        // loaded stories again by kind and id.
        chosen.push_back({participant_kind, {object, object_kind, id}});
        return true;
    }

    bool already_chosen(const PLAYER* player) const {
        return std::find(players_.begin(), players_.end(), player) != players_.end();
    }

    bool choose_player(int32_t kind, const PTRARRAY& conditions) {
        // A team mate or opponent only has a meaning relative to the first player, so a definition
        // that lists one before the player gets no participant.
        if (kind != PARTICIPANT_PLAYER && first_player_ == nullptr) return false;
        // The club can be missing even when there is a first player, namely when his team_id finds
        // no team.
        if (kind == PARTICIPANT_TEAM_MATE && team_ == nullptr) return false;
        std::vector<PLAYER*> candidates;
        const auto consider = [&](PLAYER* player) {
            // A player takes one part only: he is neither his own team mate nor his own opponent.
            if (player == nullptr || player->deleted != 0 || already_chosen(player)) return;
            // The conditions come last, after the simple exclusions, since some of them sum a
            // whole season of statistics.
            if (db_.check_player_conditions(player, conditions)) candidates.push_back(player);
        };
        if (kind == PARTICIPANT_TEAM_MATE) {
            // Team mates are read from the club's roster by id, where 0 is an empty slot. They are
            // not filtered by league as the other kinds below are.
            for (int32_t id : team_->roster) {
                if (id != 0) consider(db_.get_player(id));
            }
        } else {
            for (int32_t i = 0; i < db_.active_players.get_count(); ++i) {
                PLAYER* player = db_.active_players.get_as<PLAYER>(i);
                if (player == nullptr || player->league_id != league_.league_id) continue;
                // Once a club is fixed, the player must come from it. With the manager listed
                // before the player, the player is drawn from that manager's team.
                if (kind == PARTICIPANT_PLAYER && team_ != nullptr && player->team_id != team_->team_id)
                    continue;
                // Compared with the first player's own team_id and not with team_, so the test
                // also works when his team was not found.
                if (kind == PARTICIPANT_NON_TEAM_MATE && player->team_id == first_player_->team_id) continue;
                consider(player);
            }
        }
        PLAYER* player = draw(candidates);
        if (player == nullptr) return false;
        // Recorded before the next participant is chosen, so that already_chosen keeps him out of
        // later draws.
        players_.push_back(player);
        if (kind == PARTICIPANT_PLAYER) {
            // Only a participant of the plain player kind becomes the reference, and a second one
            // does not replace the first. Team mates and opponents never change it.
            if (first_player_ == nullptr) first_player_ = player;
            // A club that a staff or team participant has already fixed is kept.
            if (team_ == nullptr) team_ = db_.get_team(player->team_id);
        }
        return take(kind, player, TEXT_ARG_STORY_PLAYER, player->id);
    }

    bool choose_staff(int32_t kind) {
        const int32_t slot = staff_slot_of(kind);
        COACH* coach = nullptr;
        if (team_ != nullptr) {
            // With the club fixed, only its own slot will do. If the position is vacant the choice
            // fails; no coach of another team stands in.
            coach = db_.get_coach(team_->staff[slot]);
        } else {
            std::vector<TEAM*> teams;
            for (TEAM* team : league_teams(db_, league_.league_id)) {
                // Teams without a coach in this slot are left out before the draw, so the draw
                // cannot land on a vacant position and fail while another team could have served.
                if (db_.get_coach(team->staff[slot]) != nullptr) teams.push_back(team);
            }
            TEAM* team = draw(teams);
            if (team != nullptr) {
                // Fixes the club for the participants that follow, such as a player or the team
                // itself.
                team_ = team;
                coach = db_.get_coach(team->staff[slot]);
            }
        }
        if (coach == nullptr) return false;
        return take(kind, coach, staff_object_kind(kind), coach->id);
    }

    bool choose_team(int32_t kind) {
        TEAM* team = nullptr;
        // A known club is taken as it is, without a draw, so that the team in the story is the one
        // its player or coach belongs to.
        if (kind == PARTICIPANT_TEAM && team_ != nullptr) {
            team = team_;
        } else if (kind == PARTICIPANT_TEAM) {
            std::vector<TEAM*> teams;
            for (TEAM* candidate : league_teams(db_, league_.league_id)) {
                // Only a team with a manager can be drawn. The test looks at the stored id and
                // does not fetch the coach.
                if (candidate->staff[TEAM_STAFF_MANAGER] != 0) teams.push_back(candidate);
            }
            team = draw(teams);
            team_ = team;
        } else {
            // Another team needs a first one to differ from, so this participant has to follow one
            // that fixed the club.
            if (team_ == nullptr) return false;
            std::vector<TEAM*> teams;
            for (TEAM* candidate : league_teams(db_, league_.league_id)) {
                if (candidate != team_) teams.push_back(candidate);
            }
            // In a league whose only eligible team is the fixed one the list is empty, the draw
            // gives null and the choice fails.
            team = draw(teams);
        }
        if (team == nullptr) return false;
        return take(kind, team, TEXT_ARG_TEAM, team->team_id);
    }

    bool choose_league(int32_t kind) {
        if (db_.world == nullptr) return false;
        std::vector<LEAGUE*> leagues;
        for (int32_t i = 0; i < db_.world->leagues.get_count(); ++i) {
            LEAGUE* other = db_.world->leagues.get_as<LEAGUE>(i);
            if (other == nullptr || other->deleted != 0 || other == &league_) continue;
            if (kind == PARTICIPANT_OTHER_LEAGUE && other->league_id == league_.league_id) continue;
            // A larger league_level means a lower league: seen from level 2, level 3 counts as
            // lower and level 1 as higher. Leagues on the same level are excluded from both kinds.
            if (kind == PARTICIPANT_LOWER_LEAGUE && other->league_level <= league_.league_level) continue;
            if (kind == PARTICIPANT_HIGHER_LEAGUE && other->league_level >= league_.league_level) continue;
            leagues.push_back(other);
        }
        LEAGUE* other = draw(leagues);
        if (other == nullptr) return false;
        return take(kind, other, TEXT_ARG_LEAGUE, other->league_id);
    }

    DATABASE& db_;
    LEAGUE& league_;
    // The club the story is about. Whichever comes first of a player, a staff member or a team
    // participant sets it, and it then stays the same for the rest of the choice.
    TEAM* team_ = nullptr;
    PLAYER* first_player_ = nullptr;
    std::vector<const PLAYER*> players_;
};

// Queues a line of a text log dated today; nothing without the cache.
void add_log_line(const DATABASE& database, const char* text, int32_t kind, int32_t id) {
    // Ids of 0 or less write nothing, so a caller may pass the league_id of a club without a
    // league.
    if (gs_txt_file_cache == nullptr || id <= 0) return;
    const CALENDAR_DATE* today = database.world != nullptr ? &database.world->current_date : nullptr;
    gs_txt_file_cache->add_line_to_txt_file(text, kind, id, today);
}

// The player's history line, marking him changed.
void add_history_line(const DATABASE& database, PLAYER& player, const char* text) {
    add_log_line(database, text, TXT_PLAYER_HISTORY, player.id);
    player.team_changed = 1;
}

// His team releases him (paying what it owes, with the transaction texts); without one he is a free agent.
void release_from_team(DATABASE& database, PLAYER& player) {
    // With a team, release_player does the whole job and the early return keeps make_free_agent
    // from running as well.
    if (TEAM* team = database.get_team(player.team_id)) {
        team->release_player(player, true);
        return;
    }
    player.make_free_agent();
}

// A one-game replacement of an incomplete roster takes no part in storylines.
bool is_storyline_exempt(const PLAYER& player) { return player.is_ghost_player != 0; }

// Replaces every "%n" by the number.
std::string with_number(const char* text, int32_t number) {
    std::string result = text;
    const std::string digits = std::to_string(number);
    // The search goes on behind the inserted digits, so the new text is not scanned again. With 5,
    // "suspended for %n games" becomes "suspended for 5 games".
    for (size_t at = result.find("%n"); at != std::string::npos; at = result.find("%n", at + digits.size())) {
        result.replace(at, 2, digits);
    }
    return result;
}

// The engine's last article (nothing without an engine).
DATABASE::STORYLINE_ARTICLE_OUTPUT last_article(const DATABASE& database) {
    // The empty result has null pointers, which is why the callers test the subject, text and
    // effects before using them.
    if (!database.storyline_engine) return {};
    return DATABASE::news_services.last_article(*database.storyline_engine);
}

void trace_article(const DATABASE& database, const char* name) {
    // Leaves before the article is fetched and its text built, so a run without tracing does not
    // pay for the strings.
    if (!get_storyline_trace_mode()) return;
    const DATABASE::STORYLINE_ARTICLE_OUTPUT article = last_article(database);
    const std::string text = std::string(article.subject != nullptr ? article.subject->c_str() : "") + " - " +
                             (article.text != nullptr ? article.text->c_str() : "");
    sl_trace(database.world != nullptr ? &database.world->current_date : nullptr, name, text.c_str());
}

// The first person of the engine's last article when he is a player.
PLAYER* main_player(const DATABASE::STORYLINE_ARTICLE_OUTPUT& article) {
    // The cast down to PLAYER is made only after person_type has confirmed it. A story whose first
    // person is a coach gives null here and is handled as a story without a player.
    auto* person = static_cast<PERSON*>(article.first_person);
    return person != nullptr && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(person) : nullptr;
}

int32_t count_unfinished(const PTRARRAY& stories) {
    int32_t unfinished = 0;
    for (int32_t i = 0; i < stories.get_count(); ++i) {
        const ONGOING_STORY* story = stories.get_as<ONGOING_STORY>(i);
        if (story != nullptr && story->finished == 0) ++unfinished;
    }
    return unfinished;
}

std::string date_text(const CALENDAR_DATE& date) {
    char text[32];
    // Month and day are padded to two digits: 7 April 2025 reads 2025/04/07.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
    return text;
}

// The object a slot's id names, by the slot's kind; kinds without a
// collection keep their slot (answer: the slot's object, unchanged).
void* find_slot_object(DATABASE& database, int32_t kind, int32_t id, bool& known_kind) {
    // Tells two null answers apart: true with null means the kind was looked up and the object is
    // gone, false means the kind has no lookup at all.
    known_kind = true;
    switch (kind) {
        case TEXT_ARG_STORY_PLAYER:
            return database.get_player(id);
        case TEXT_ARG_TEAM:
            return database.get_team(id);
        case TEXT_ARG_LEAGUE:
            return database.get_league(id);
        // The manager participant is chosen among the coaches, so its id is a coach's.
        case TEXT_ARG_STORY_PERSON_13:
        case TEXT_ARG_STORY_PERSON_14:
        case TEXT_ARG_STORY_PERSON_15:
            return database.get_coach(id);
        default:
            known_kind = false;
            return nullptr;
    }
}

}  // namespace

// --- The engine ----------------------------------------------------------------------

STORYLINE_ENGINE* DATABASE::create_storyline_engine(DATABASE* database) {
    // Without the service there is no engine, and the storyline functions below then return early,
    // so the game runs on without stories.
    if (database == nullptr || news_services.create_storyline_engine == nullptr) return nullptr;
    return news_services.create_storyline_engine(*database);
}

void DATABASE::destroy_storyline_engine(STORYLINE_ENGINE* engine) {
    if (engine != nullptr && news_services.destroy_storyline_engine != nullptr)
        news_services.destroy_storyline_engine(engine);
}

// Starts a story for a trigger: the league goes into slot 0 and the two given subjects into slots
// 1 and 2, then the engine decides. Only when it produces an article are the effects applied, the
// message posted and true returned.
bool DATABASE::start_storyline(const STORYLINE_SUBJECT& first, DATABASE* database, int32_t trigger,
                               LEAGUE* league, const STORYLINE_SUBJECT& second) {
    if (database == nullptr || database->storylines_enabled == 0 || !database->storyline_engine) return false;
    STORYLINE_ENGINE& engine = *database->storyline_engine;
    const NEWS_SERVICES& news = news_services;
    const CALENDAR_DATE today = database->world != nullptr ? database->world->current_date : CALENDAR_DATE();
    TEXT_ARGUMENTS subjects;
    subjects.set(0, league, TEXT_ARG_LEAGUE);
    subjects.set(1, first.object, first.kind);
    // Written after set, so the slot ends up with the id the subject carries.
    subjects.ids[1] = first.id;
    subjects.set(2, second.object, second.kind);
    subjects.ids[2] = second.id;
    if (!news.start_storyline(engine, trigger, today, subjects)) return false;
    trace_article(*database, "start_storyline");
    // The effects come before the message because they change what the message reads: after a
    // retirement the player's team_id may be 0, and the message then falls back to his last team.
    database->apply_storyline_effects();
    database->post_storyline_message();
    return true;
}

// Callback form: user_data is the DATABASE, and subjects arrives with the league in slot 0. On
// success the chosen participants stand in the slots after it; on false no participant has been
// written into them.
bool DATABASE::choose_storyline_participants(void* user_data, const PTRARRAY& data_objects,
                                             TEXT_ARGUMENTS& subjects) {
    auto* database = static_cast<DATABASE*>(user_data);
    // Slots 1 and up are cleared before anything else, because the filling step below looks for
    // slots of kind TEXT_ARG_NONE and would pass over one still holding an old subject. Slot 0
    // keeps the league.
    for (int32_t slot = 1; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
        subjects.set(slot, nullptr, TEXT_ARG_NONE);
        subjects.ids[slot] = -1;
    }
    // A definition without participants succeeds here, before the league is asked for.
    if (data_objects.get_count() == 0) return true;
    if (database == nullptr || subjects.kinds[0] != TEXT_ARG_LEAGUE) return false;
    // The pointer is preferred. The id serves when slot 0 carries no object.
    LEAGUE* league = subjects.objects[0] != nullptr ? static_cast<LEAGUE*>(subjects.objects[0])
                                                    : database->get_league(subjects.ids[0]);
    if (league == nullptr) return false;

    PARTICIPANT_CHOOSER chooser(*database, *league);
    for (int32_t i = 0; i < data_objects.get_count(); ++i) {
        const STORYLINE_DATA_OBJECT* wanted = data_objects.get_as<STORYLINE_DATA_OBJECT>(i);
        // One participant that cannot be found gives up the whole choice. The picks made so far
        // are dropped with the chooser.
        if (wanted != nullptr && !chooser.choose(*wanted)) return false;
    }
    // Choosing follows the definition's order, but the slots are filled by participant kind. The
    // sort must be stable so that equal kinds keep the order they were chosen in: kinds 7, 5, 7
    // become 5, 7, 7 with the first 7 still ahead of the second.
    std::stable_sort(chooser.chosen.begin(), chooser.chosen.end(), [](const CHOICE& a, const CHOICE& b) {
        return a.participant_kind < b.participant_kind;
    });
    for (const CHOICE& choice : chooser.chosen) {
        for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
            // Takes the first free slot. Slot 0 is already of kind TEXT_ARG_LEAGUE, so filling
            // begins at slot 1; a choice that finds no free slot is left out.
            if (subjects.kinds[slot] == TEXT_ARG_NONE) {
                subjects.set(slot, choice.subject.object, choice.subject.kind);
                subjects.ids[slot] = choice.subject.id;
                break;
            }
        }
    }
    return true;
}

// Writes the articles of running stories that are due on the world's current date and returns how
// many there were. Without an engine or a world it does nothing and returns 0.
int32_t DATABASE::proceed_ongoing_stories(DATABASE& database) {
    if (!database.storyline_engine || database.world == nullptr) return 0;
    STORYLINE_ENGINE& engine = *database.storyline_engine;
    int32_t written = 0;
    // Only the latest article can be fetched from the engine, so its effects and message must be
    // dealt with inside the loop, before the next call replaces it.
    while (news_services.advance_ongoing_story(engine, database.world->current_date)) {
        trace_article(database, "proceed_ongoing_story");
        database.apply_storyline_effects();
        database.post_storyline_message();
        ++written;
    }
    return written;
}

// --- The current article ---------------------------------------------------------------

void DATABASE::apply_storyline_effects() {
    if (!storyline_engine) return;
    const STORYLINE_ARTICLE_OUTPUT article = last_article(*this);
    PLAYER* player = main_player(article);
    const STORYLINE_EFFECTS* effects = article.effects;
    // Effects touch only the article's first person, and only if he is a player. One who has
    // already retired is left alone, so a later article of the same story cannot injure or suspend
    // him.
    if (player == nullptr || effects == nullptr || player->retired != 0) return;
    if (is_storyline_exempt(*player)) return;

    if (effects->injury != 0) {
        // report_injury is not given the injury as arguments, so the injury fields have to be
        // filled in before it is called.
        player->injury_is_injured = 1;
        player->injury_id = 0;
        player->club().injury_text = effects->injury_description;
        player->injury_left = effects->injury_length;
        player->injury_length = effects->injury_length;
        player->injury_career_ending = effects->injury_cei;
        // The injury's texts: the team's injury log, his history, the manager's notice and the news.
        player->report_injury(false, "");
    }
    if (effects->retirement != 0) {
        // The release comes first, while he still has his team and is not yet marked as retired.
        release_from_team(*this, *player);
        player->retired = 1;
        player->settle_retirement();
        add_history_line(*this, *player, "Retired from professional baseball.");
        // Runs backwards so that a removal does not shift entries still to be visited. The player
        // is still used further down, so he has to outlive his place in this list.
        for (int32_t i = active_players.get_count() - 1; i >= 0; --i) {
            if (active_players.get(i) == player) active_players.remove_at(i);
        }
    }
    // Morale moves in steps of 5: an increase of 3 takes 60 to 75. If both fields are set, only
    // the increase counts.
    if (effects->morale_increase != 0) {
        player->morale = static_cast<int16_t>(player->morale + 5 * effects->morale_increase);
    } else if (effects->morale_decrease != 0) {
        player->morale = static_cast<int16_t>(player->morale - 5 * effects->morale_decrease);
    }
    if (effects->suspension_days != 0) {
        // The days figure is used directly as the number of games: 5 sets suspension_games_left to
        // 5 and puts "5 games" into both texts.
        const int32_t games = effects->suspension_days;
        player->suspended = 1;
        player->suspension_games_left = static_cast<int16_t>(games);
        add_history_line(*this, *player, with_number("Was suspended for %n games.", games).c_str());
        // with_number replaces only "%n", so "%p" is still there for the next line to exchange for
        // the player's link.
        std::string news = with_number("%p got suspended for %n games.", games);
        news.replace(news.find("%p"), 2, player->get_html_link_text().c_str());
        // Without a club, for example after the retirement step above, there is no team or league
        // news, but the history line is already written.
        const TEAM* club = get_team(player->team_id);
        if (club != nullptr) {
            add_log_line(*this, news.c_str(), TXT_TEAM_NEWS, club->team_id);
            add_log_line(*this, news.c_str(), TXT_LEAGUE_NEWS, club->league_id);
        }
        if (storyline_services.send_suspension_letter != nullptr)
            storyline_services.send_suspension_letter(*player);
    }
    if (storyline_services.change_talent != nullptr) {
        // Only the direction is passed on, not the size of the field. As with morale, an increase
        // wins over a decrease.
        if (effects->talent_increase != 0) {
            storyline_services.change_talent(*this, *player, true);
        } else if (effects->talent_decrease != 0) {
            storyline_services.change_talent(*this, *player, false);
        }
    }
}

void DATABASE::post_storyline_message() {
    if (!storyline_engine) return;
    const STORYLINE_ARTICLE_OUTPUT article = last_article(*this);
    // An article needs both a subject and a text to become a message. Its effects have been
    // applied by then, so a silent article can still change a player.
    if (article.subject == nullptr || article.text == nullptr || article.subject->is_empty() ||
        article.text->is_empty())
        return;
    auto* message = new (std::nothrow) MAIL_MESSAGE();
    // When memory runs out the message is dropped and the game goes on.
    if (message == nullptr) return;
    if (world != nullptr) message->date = world->current_date;
    message->subject = *article.subject;
    message->body = *article.text;
    message->scope = MESSAGE_SCOPE_NEWS;
    message->category = MESSAGE_CATEGORY_VIZ_NEWS;
    message->sender_kind = STORYLINE_MESSAGE_SENDER;
    if (const PLAYER* player = main_player(article)) {
        // A one-game replacement is not linked by his own id, but the message still gets his team
        // and league.
        if (!is_storyline_exempt(*player)) message->add_player_id(player->id);
        // A player the article retired has just left his team.
        message->add_team_id(player->team_id != 0 ? player->team_id : player->last_team_id);
        message->add_league_id(player->league_id != 0 ? player->league_id : player->last_league_id);
    } else {
        // A story without a player is news of its team and league.
        if (article.first_team != nullptr) message->add_team_id(article.first_team->team_id);
        if (article.first_league != nullptr) message->add_league_id(article.first_league->league_id);
    }
    // The message is neither kept nor deleted here, so from this call on it belongs to the
    // database's message list.
    add_message(message, false);
}

// --- storylines.dat and ongoingstories.dat ------------------------------------------------

bool DATABASE::load_storylines(DATABASE& database) {
    // Loads the league's storylines, or imports the definitions when that leaves none. A missing
    // file is therefore no failure; false means no engine, no league folder or a file that could
    // not be read.
    if (!database.storyline_engine) return false;
    STORYLINE_ENGINE& engine = *database.storyline_engine;
    // The old list is emptied before the folder is looked up, so loading twice does not double the
    // storylines, and a failed load leaves none of the previous world's behind.
    news_services.free_storylines(engine);
    PTRARRAY& storylines = news_services.storylines(engine);
    const FOLDER* folder = database.get_league_folder();
    if (folder == nullptr) return false;

    if (folder->file_exists(STORYLINES_FILE_NAME)) {
        DATA_FILE* file = folder->open_data_file(STORYLINES_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
        if (file == nullptr) return false;
        if (file->get_length() == 0) {
            add_to_log_file("load_storylines", EMPTY_DATA_FILE_TEXT, false);
            close_data_file(&file);
            return false;
        }
        int32_t version = -1;
        int32_t count = 0;
        // A version of 5 or lower skips the check against the world, since that file is only going
        // to be deleted. A negative count is refused along with a bad header.
        if (!read_dat_file_header(file, STORYLINES_FILE_NAME, version, count, database.platform_code) ||
            count < 0 || (version > LAST_DISCARDED_STORYLINES_VERSION &&
                          !file_version_fits_world(database, RECORD_KIND_STORYLINE, version, STORYLINES_FILE_NAME))) {
            close_data_file(&file);
            return false;
        }
        // The file is closed before it is deleted. The list stays empty on this path, so the
        // import below fills it.
        if (version <= LAST_DISCARDED_STORYLINES_VERSION) {
            close_data_file(&file);
            folder->delete_file(STORYLINES_FILE_NAME);
        } else {
            const STORED_FORMS forms = league_file_forms(database, RECORD_KIND_STORYLINE, version);
            DATA_IO io(*file, DATA_IO::READING, forms);
            bool sound = true;
            for (int32_t i = 0; sound && i < count; ++i) {
                auto* storyline = new (std::nothrow) STORYLINE();
                if (storyline == nullptr) break;
                // A record that cannot be read ends the file: what follows would be read from the wrong
                // place.
                sound = io(*storyline) && storylines.add(storyline);
                // The list takes over only storylines that were added; one that failed to read or
                // to be added is still owned here.
                if (!sound) delete storyline;
            }
            sound = sound && dat_file_read_to_end(*file, STORYLINES_FILE_NAME, "load_storylines");
            close_data_file(&file);
            // Storylines read before the failure stay in the list, and the import below is not
            // reached.
            if (!sound) return false;
        }
    }

    // Reached with an empty list when there was no file, when an old one was deleted or when the
    // file held no records. If the folder path cannot be set, the list stays empty and loading
    // still counts as done.
    if (storylines.get_count() == 0) {
        FOLDER xml_folder;
        if (xml_folder.set_path("$MYCUSTDATA/storylines")) news_services.import_storyline_folder(engine, xml_folder);
        // Storylines new to the world are tried in a random order (a Fisher-Yates shuffle on the game's
        // random source). Those read back keep the order the world's starts left them in, which decides what
        // the next start picks: the world goes on as it would have without the save.
        random_shuffle(storylines);
    }
    return true;
}

bool DATABASE::save_storylines(DATABASE& database) {
    if (!database.storyline_engine) return false;
    const PTRARRAY& storylines = news_services.storylines(*database.storyline_engine);
    const FOLDER* folder = database.get_league_folder();
    if (folder == nullptr) return false;
    DATA_FILE* file = folder->open_data_file(STORYLINES_FILE_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;

    // Gathered before the header is written, because the header holds the count and must match the
    // records that follow. Of 40 storylines with 3 disabled, 37 are counted and written.
    std::vector<STORYLINE*> saved;
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        if (storyline != nullptr && storyline->disabled == 0) saved.push_back(storyline);
    }
    const CALENDAR_DATE* today = database.world != nullptr ? &database.world->current_date : nullptr;
    bool sound = write_dat_file_header(file, STORYLINES_FILE_NAME, STORYLINES_FILE_VERSION,
                                       static_cast<int32_t>(saved.size()), today);
    const STORED_FORMS forms = current_stored_forms();
    DATA_IO io(*file, DATA_IO::WRITING, forms);
    for (size_t i = 0; sound && i < saved.size(); ++i) sound = io(*saved[i]);
    // The outcome of the writes goes along with the file: one failed record stops the loop above,
    // and sound is then false.
    return finish_collection_file(file, sound);
}

bool DATABASE::load_ongoing_stories(DATABASE& database) {
    if (!database.storyline_engine) return false;
    STORYLINE_ENGINE& engine = *database.storyline_engine;
    // Emptied before the folder is looked up, so no stories of an earlier world remain if the load
    // fails.
    news_services.free_ongoing_stories(engine);
    PTRARRAY& ongoing_stories = news_services.ongoing_stories(engine);
    const FOLDER* folder = database.get_league_folder();
    if (folder == nullptr) return false;
    // No file simply means no running stories, so this is a success. Unlike the storylines, there
    // is nothing to import in its place.
    if (!folder->file_exists(ONGOING_STORIES_FILE_NAME)) return true;

    DATA_FILE* file = folder->open_data_file(ONGOING_STORIES_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    if (file->get_length() == 0) {
        add_to_log_file("load_ongoing_stories", EMPTY_DATA_FILE_TEXT, false);
        close_data_file(&file);
        return false;
    }
    int32_t version = -1;
    int32_t count = 0;
    // A bad header or negative count does not return here. The loop and the end check are skipped
    // because sound is false, and the common end still closes the file.
    bool sound =
        read_dat_file_header(file, ONGOING_STORIES_FILE_NAME, version, count, database.platform_code) &&
        count >= 0;
    const STORED_FORMS forms = league_file_forms(database, RECORD_KIND_ONGOING_STORY, version);
    DATA_IO io(*file, DATA_IO::READING, forms);
    for (int32_t i = 0; sound && i < count; ++i) {
        auto* story = new (std::nothrow) ONGOING_STORY();
        if (story == nullptr) break;
        sound = io(*story) && ongoing_stories.add(story);
        // A story that was not added has no other owner.
        if (!sound) delete story;
    }
    sound = sound && dat_file_read_to_end(*file, ONGOING_STORIES_FILE_NAME, "load_ongoing_stories");
    close_data_file(&file);
    return sound;
}

// Turns the kind and id in the subjects of loaded stories back into object pointers. The players,
// teams, leagues and coaches must be in the database before this runs; a subject not found by then
// is cleared for good.
bool DATABASE::link_ongoing_stories(DATABASE& database) {
    if (!database.storyline_engine) return false;
    PTRARRAY& ongoing_stories = news_services.ongoing_stories(*database.storyline_engine);
    for (int32_t i = 0; i < ongoing_stories.get_count(); ++i) {
        ONGOING_STORY* story = ongoing_stories.get_as<ONGOING_STORY>(i);
        // A null entry ends the linking with false; the stories before it stay linked.
        if (story == nullptr) return false;
        TEXT_ARGUMENTS& subjects = story->subjects;
        for (int32_t slot = 0; slot < TEXT_ARGUMENTS::SLOTS; ++slot) {
            bool known_kind = false;
            void* object = find_slot_object(database, subjects.kinds[slot], subjects.ids[slot], known_kind);
            // For a kind without a lookup the null answer says nothing about the object, so the
            // slot is left as it is.
            if (!known_kind) continue;
            if (object == nullptr) {
                // Kind none and id -1 are the marks choose_storyline_participants gives an unused
                // slot. The story stays in the list without this subject, and the line after the
                // block sets the pointer to null.
                subjects.kinds[slot] = TEXT_ARG_NONE;
                subjects.ids[slot] = -1;
            }
            subjects.objects[slot] = object;
        }
    }
    return true;
}

// --- The database information page's tests --------------------------------------------------

int32_t DATABASE::test_storylines(DATABASE& database, bool proceed, const char* name_filter) {
    if (!database.storyline_engine) return 0;
    STORYLINE_ENGINE& engine = *database.storyline_engine;
    // Stories already running are played out first, so that the tests begin with as few unfinished
    // stories as possible.
    if (proceed) proceed_all_to_end(database);
    int32_t started = 0;
    const STORYLINE_SUBJECT none;
    // A start re-sorts the list: the storylines to try are taken first.
    std::vector<STORYLINE*> chosen;
    const PTRARRAY& storylines = news_services.storylines(engine);
    for (int32_t i = 0; i < storylines.get_count(); ++i) {
        STORYLINE* storyline = storylines.get_as<STORYLINE>(i);
        // A null filter takes in the whole list; otherwise the storyline's id has to equal the
        // filter text.
        if (storyline != nullptr && (name_filter == nullptr || storyline->id.equals_text(name_filter)))
            chosen.push_back(storyline);
    }
    for (STORYLINE* storyline : chosen) {
        // Names the storyline the next start is to use. The start itself is the normal one, with
        // trigger 0, the top league and no subjects, so the effects and messages of a tested story
        // really reach the database.
        news_services.force_storyline(engine, storyline);
        if (start_storyline(none, &database, 0, database.get_top_league(), none)) ++started;
        if (proceed) proceed_all_to_end(database);
    }
    // Lifts the forcing again; without this the last tested storyline would stay set for later
    // starts.
    news_services.force_storyline(engine, nullptr);
    return started;
}

// Returns the number of unfinished stories whether or not tracing is on; only the text lines
// depend on the trace mode.
int32_t DATABASE::list_ongoing_stories() {
    if (!storyline_engine) return 0;
    int32_t unfinished = 0;
    const PTRARRAY& stories = news_services.ongoing_stories(*storyline_engine);
    for (int32_t i = 0; i < stories.get_count(); ++i) {
        const ONGOING_STORY* story = stories.get_as<ONGOING_STORY>(i);
        if (story == nullptr || story->finished != 0) continue;
        ++unfinished;
        // The story is already counted at this point, so the jump skips only the building and
        // writing of its line.
        if (!get_storyline_trace_mode()) continue;
        const std::string text = std::string("Storyline-ID = \"") + story->storyline_id.c_str() +
                                 "\", last article ID and date = " + std::to_string(story->last_article_id) +
                                 " " + date_text(story->last_article_date) +
                                 ", next article ID and date = " + std::to_string(story->next_article_id) +
                                 " " + date_text(story->next_article_date);
        sl_trace(nullptr, "list_ongoing", text.c_str());
    }
    return unfinished;
}

// Plays the running stories forward day by day until none is unfinished or the day limit is
// reached, and returns the number of articles. The effects are real: players can be injured,
// suspended or retired by it.
int32_t DATABASE::proceed_all_to_end(DATABASE& database) {
    if (!database.storyline_engine || database.world == nullptr) return 0;
    STORYLINE_ENGINE& engine = *database.storyline_engine;
    // A copy that only the engine gets to see. Messages posted in the loop take their date from
    // the world, so an article due in 30 days is still dated today.
    CALENDAR_DATE date = database.world->current_date;  // the world's date stays as it is
    int32_t produced = 0;
    // A story whose articles follow one another in a circle never ends.
    for (int32_t day = 0; day < PROCEED_DAYS_LIMIT && count_unfinished(news_services.ongoing_stories(engine)) > 0;) {
        // The day moves on only when the engine has nothing left for this date, so several
        // articles due on one date are handled before it changes. The limit thus counts days, not
        // articles, and the first date tried is today.
        if (news_services.advance_ongoing_story(engine, date)) {
            trace_article(database, "proceed_ongoing_story");
            database.apply_storyline_effects();
            database.post_storyline_message();
            ++produced;
        } else {
            date.add_days(1);
            ++day;
        }
    }
    return produced;
}
