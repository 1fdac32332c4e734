// The commentary presentation's dispatcher: each event of the game goes to the game log and, in a game
// somebody watches, to the play-by-play.
#include "simulation/presentation/commentary_presentation.h"

#include <cctype>

#include "database/database.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "news/text_engine.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/game_log_store.h"
#include "simulation/presentation/game_replay.h"
#include "simulation/presentation/game_sound.h"
#include "simulation/presentation/inning_commentary.h"
#include "simulation/presentation/introduction_commentary.h"
#include "simulation/presentation/pitch_commentary.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

int32_t gs_pbp_detail = PBP_FULL_DETAIL;
uint8_t gs_dump_in_game_commentary = 0;

namespace {

// Installs the game's own generator for the length of a presentation call and puts the previous one back.
class OWN_RANDOM {
public:
    explicit OWN_RANDOM(GAME_RANDOM& own) : previous_(&current_random_source()) { install_random_source(&own); }
    ~OWN_RANDOM() { install_random_source(previous_); }
    OWN_RANDOM(const OWN_RANDOM&) = delete;
    OWN_RANDOM& operator=(const OWN_RANDOM&) = delete;

private:
    GAME_RANDOM* previous_;
};

}  // namespace

GAME_WATCH::GAME_WATCH(uint32_t seed) : random(seed) {}
GAME_WATCH::~GAME_WATCH() = default;

namespace {
MANAGER_QUESTION_ASKER g_question_asker = nullptr;
}  // namespace

void install_manager_question_asker(MANAGER_QUESTION_ASKER asker) { g_question_asker = asker; }

bool COMMENTARY_PRESENTATION::ask_manager(GAME& game, const char* question) {
    return g_question_asker == nullptr || g_question_asker(game, question);
}

COMMENTARY_PRESENTATION& commentary_presentation() {
    static COMMENTARY_PRESENTATION presentation;
    return presentation;
}

bool plays_in_background(const GAME& game) {
    return game.quick_mode && !game.user_call_running && !game.detailed_game;
}

void fill_token(std::string& text, const char* token, const std::string& value) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(token), value);
}

void fill_token(std::string& text, const char* token, int32_t value) { fill_token(text, token, std::to_string(value)); }

bool wants_commentary(const GAME& game) {
    return gs_dump_in_game_commentary != 0 || !game.options.unattended || game.game_log_setting_covers() ||
           records_replay(game);
}

void hand_presentation(GAME& game, GAME_PRESENTATION& presentation) {
    game.presentation = &presentation;
    presentation.game_built(game);
}

void dump_commentary_line(const std::string& text) {
    if (text.empty()) return;
    const FOLDER folder("$MYCUSTDATA");
    TEXT_FILE* file = folder.open_text_file("in_game.txt", 2);
    if (file == nullptr) file = folder.open_text_file("in_game.txt", 1);
    if (file == nullptr) return;
    file->write_text(text.c_str());
    file->write_text("\n");
    delete file;
}

void add_commentary_line(GAME_WATCH& watch, GAME& game, const char* text) {
    if (text == nullptr) return;
    if (plays_in_background(game) && !gs_dump_in_game_commentary) return;
    static std::string working;
    working.assign(text);
    // Blanks collapsed, white space trimmed.
    size_t write = 0;
    for (size_t read = 0; read < working.size(); ++read) {
        if (working[read] == ' ' && write > 0 && working[write - 1] == ' ') continue;
        working[write++] = working[read];
    }
    working.resize(write);
    const size_t first = working.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return;
    working.erase(0, first);
    working.erase(working.find_last_not_of(" \t\r\n") + 1);
    if (working.size() < 2) return;
    const char last = working.back();
    if (last != '.' && last != ',' && last != '!' && last != '?') working.append("...");
    auto add_line = [&](std::string piece) {
        GAME_PBP& line = watch.commentary.emplace_back();
        line.text = std::move(piece);
        line.sounds.swap(game.sound_events);
        game.sound_events.clear();
        if (gs_dump_in_game_commentary) dump_commentary_line(line.text);
    };
    size_t at = working.find("(nl)");
    while (at != std::string::npos) {
        std::string piece = working.substr(0, at);
        const size_t start = piece.find_first_not_of(" \t\r\n");
        piece = start == std::string::npos ? std::string() : piece.substr(start, piece.find_last_not_of(" \t\r\n") + 1 - start);
        add_line(std::move(piece));
        working.erase(0, at + 4);
        at = working.find("(nl)");
    }
    if (working.empty()) return;
    add_line(working);
}

GAME_WATCH& COMMENTARY_PRESENTATION::watch_of(const GAME& game) {
    // The game of the last event asks again at its next one.
    if (&game == last_game_) return *last_watch_;
    std::unique_ptr<GAME_WATCH>& watch = watches_[&game];
    if (watch == nullptr) {
        const uint32_t seed = game.scheduled_game != nullptr ? static_cast<uint32_t>(game.scheduled_game->game_id) : 1;
        watch = std::make_unique<GAME_WATCH>(seed);
    }
    last_game_ = &game;
    last_watch_ = watch.get();
    return *watch;
}

const GAME_WATCH* COMMENTARY_PRESENTATION::watch(const GAME& game) const {
    auto found = watches_.find(&game);
    return found != watches_.end() ? found->second.get() : nullptr;
}

namespace {

// The record buffer of the last game let go, its room kept for the next game's log.
std::vector<uint8_t>& spare_record() {
    static std::vector<uint8_t> record;
    return record;
}

// Whether the game tells anything but its log: somebody looks on, it is recorded, or the dump is on.
bool tells_commentary(const GAME& game) { return !plays_in_background(game) || gs_dump_in_game_commentary != 0; }

// The text engine's memory of the texts told in the game and in the half-inning, made afresh.
void reset_game_texts() {
    if (gs_text_engine == nullptr) return;
    gs_text_engine->reset_categories_for_new_game(PITCH_COMMENTARY_CATEGORIES);
    gs_text_engine->reset_categories_for_new_game(INTRODUCTION_COMMENTARY_CATEGORIES);
}
void reset_half_inning_texts() {
    if (gs_text_engine == nullptr) return;
    gs_text_engine->start_new_half_inning(PITCH_COMMENTARY_CATEGORIES);
    gs_text_engine->start_new_half_inning(INTRODUCTION_COMMENTARY_CATEGORIES);
}

// Before a game tells its first text after a time nobody looked on: the resets it held back, in their
// order (no text was drawn for it in between).
void catch_up_text_resets(GAME_WATCH& watch) {
    if (watch.game_texts_reset_due != 0) reset_game_texts();
    if (watch.half_inning_texts_reset_due != 0) reset_half_inning_texts();
    watch.game_texts_reset_due = 0;
    watch.half_inning_texts_reset_due = 0;
}

}  // namespace

void COMMENTARY_PRESENTATION::game_built(GAME& game) {
    GAME_WATCH& watch = watch_of(game);
    watch.log = GAME_LOG();
    watch.log.record.swap(spare_record());
    watch.log.record.clear();
    watch.log.record.reserve(4096);
    watch.commentary.clear();
    watch.retired_lines.clear();
    OWN_RANDOM own(watch.random);
    // A game that tells only its log draws no texts: it leaves the text engine's memory of the texts told as
    // it is until it tells one.
    watch.game_texts_reset_due = 1;
    watch.half_inning_texts_reset_due = 0;
    if (tells_commentary(game)) catch_up_text_resets(watch);
    // Only the introductions read the leader marks: a game nobody follows does without the lists.
    watch.leader_ranks.clear();
    if (tells_commentary(game)) mark_league_leaders(watch, game);
}

void COMMENTARY_PRESENTATION::game_started(GAME& game) {
    // The crowd of a shown game: the steady murmur and, a little softer, its excited layer.
    if (gs_game_sound == nullptr || game.options.unattended) return;
    gs_game_sound->play_crowd_sound(1, game.crowd_volume, true);
    gs_game_sound->play_crowd_sound(2, game.crowd_volume - 5, true);
}

// Forced inline: a game nobody follows comes through it at every event, straight from event().
[[gnu::always_inline]] inline bool COMMENTARY_PRESENTATION::log_event(GAME& game, GAME_WATCH& watch, int32_t id,
                                                                      int32_t a1, int32_t a2, int32_t a3,
                                                                      int32_t a4, int32_t a5) {
    GAME_LOG& log = watch.log;
    if (id == EVENT_HALF_INNING_START) {
        log.half_start_runs = game.runs_of(game.batting_side);
        watch.half_inning_texts_reset_due = 1;
    }
    // The game log's own events.
    if (id >= 0 && id <= 36) {
        if (game.keep_game_log) write_game_log_event(log, game, id, a1, a2, a3, a4, a5);
        return false;
    }
    if (id < 1000 || id > 1037) return false;
    const bool own_line = id <= 1036 && (id < EVENT_BATTER_UP || id > EVENT_GAME_START);
    if (game.keep_game_log && own_line) {
        log.short_pbp_active = 0;
        write_game_log_event(log, game, id - 1000, a1, a2, a3, a4, a5);
        // The side retired for the last time: the log closes with the game's end as well.
        if (id == EVENT_SIDE_RETIRED && game.is_game_ending()) write_game_log_event(log, game, 32, 0, 0, 0, 0, 0);
    }
    return true;
}

void COMMENTARY_PRESENTATION::event(GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                    int32_t a5) {
    GAME_WATCH& watch = watch_of(game);
    // A foul's words are those of its own lines: none when it tells none.
    if (id == EVENT_FOUL || id == EVENT_BUNT) watch.foul_words.clear();
    // A game that tells nothing but its log draws nothing: its generator is left out of place, and its
    // events go straight to the log.
    if (!tells_commentary(game)) {
        log_event(game, watch, id, a1, a2, a3, a4, a5);
        return;
    }
    OWN_RANDOM own(watch.random);
    dispatch(game, watch, id, a1, a2, a3, a4, a5);
}

void COMMENTARY_PRESENTATION::dispatch(GAME& game, GAME_WATCH& watch, int32_t id, int32_t a1, int32_t a2,
                                       int32_t a3, int32_t a4, int32_t a5) {
    // The log first; then the commentary, of its own events only.
    const bool commentary_event = log_event(game, watch, id, a1, a2, a3, a4, a5);
    if (id == EVENT_HALF_INNING_START && tells_commentary(game)) catch_up_text_resets(watch);
    if (!commentary_event) return;
    // A game nobody looks on, records or dumps tells nothing more.
    if (plays_in_background(game) && !gs_dump_in_game_commentary) return;
    GAME_LOG& log = watch.log;
    catch_up_text_resets(watch);
    if (gs_dump_in_game_commentary) dump_commentary_line("-----------");
    const size_t first_line = watch.commentary.size();
    // The called-off steal is told by its own writer in either mode (it takes back the delivery's line).
    const bool full_commentary = (id >= EVENT_BATTER_UP && id <= EVENT_SIDE_RETIRED) ||
                                 id == EVENT_PLAY_REMARK || (id == EVENT_STEAL && a2 == STEAL_CALLED_OFF);
    if (gs_pbp_detail == PBP_SHORT && !full_commentary) {
        if (id != EVENT_HALF_INNING_START && id != EVENT_SINGLE_GAME_RECORD) {
            log.short_pbp_active = 1;
            log.short_lines.clear();
            write_game_log_event(log, game, id - 1000, a1, a2, a3, a4, a5);
            log.short_pbp_active = 0;
            for (const std::string& line : log.short_lines) add_commentary_line(watch, game, line.c_str());
            log.short_lines.clear();
        }
    } else if (id == EVENT_SIDE_RETIRED) {
        if (game.is_game_ending()) {
            comment_game_over(watch, game);
            comment_series_standing(watch, game);
        } else {
            comment_side_retired(watch, game);
        }
    } else if (id == EVENT_GAME_START) {
        comment_game_start(watch, game);
    } else if (id == EVENT_PITCHER_ENTRY) {
        comment_pitcher_entry(watch, game);
    } else if (id == EVENT_DEFENSIVE_CHANGE) {
        comment_defensive_change(watch, game, a2);
    } else if (id == EVENT_BATTER_UP) {
        if (a2 == 0) watch.run_scored_said = 0;
        comment_batter_up(watch, game, a2);
    } else if (id == EVENT_GAME_OVER) {
        comment_game_over(watch, game);
    } else {
        if (!comment_play_event(watch, game, id, a1, a2, a3, a4, a5)) comment_pitch_event(watch, game, id, a2);
    }
    if (id == EVENT_FOUL || id == EVENT_BUNT) {
        // The words of a foul's (or a bunt's) lines, kept before a dump lets the lines go: they place a foul.
        for (size_t i = first_line; i < watch.commentary.size(); ++i)
            watch.foul_words.append(watch.commentary[i].text).append(" ");
    }
    // A dumped game collects no lines.
    if (gs_dump_in_game_commentary) game.release_play_objects();
}

void COMMENTARY_PRESENTATION::single_game_record(GAME& game, int32_t scope, int32_t category, int32_t player_id,
                                                 bool tied, int32_t value) {
    if (plays_in_background(game) && !gs_dump_in_game_commentary) return;
    GAME_WATCH& watch = watch_of(game);
    OWN_RANDOM own(watch.random);
    catch_up_text_resets(watch);
    if (gs_dump_in_game_commentary) dump_commentary_line("-----------");
    // The short play-by-play tells plays only: a record is not remarked on there.
    if (gs_pbp_detail != PBP_SHORT)
        comment_single_game_record(watch, game, scope, category, player_id, tied, value);
    if (gs_dump_in_game_commentary) game.release_play_objects();
}

void COMMENTARY_PRESENTATION::injury_comment(GAME& game, int16_t player) {
    const PLAYER* hurt = player >= 0 && static_cast<size_t>(player) < game.players.size() ? game.players[player].player
                                                                                          : nullptr;
    if (hurt == nullptr) return;
    GAME_WATCH& watch = watch_of(game);
    std::string line = "It looks like %n was injured on the play...";
    fill_token(line, "%n", hurt->get_full_name(false).c_str());
    add_commentary_line(watch, game, line.c_str());
    add_commentary_line(watch, game, "and they have to take him out of the ballgame...");
    if (gs_dump_in_game_commentary) game.release_play_objects();
}

void COMMENTARY_PRESENTATION::weather_comment(GAME& game, int32_t event, int32_t minutes) {
    GAME_WATCH& watch = watch_of(game);
    const bool snow = game.temperature < 34;
    switch (event) {
        case WEATHER_RAIN_STARTS:
            add_commentary_line(watch, game, snow ? "Snow is beginning to fall..." : "Rain is beginning to fall...");
            break;
        case WEATHER_RAIN_STOPS:
            add_commentary_line(watch, game, snow ? "The snow has stopped..." : "The rain has stopped...");
            break;
        case WEATHER_DELAY_CALLED:
            add_commentary_line(watch, game, snow ? "It's snowing heavily now..." : "The rain has become pretty heavy...");
            add_commentary_line(watch, game,
                                snow ? "and the umpires are calling a snow delay..."
                                     : "and the umpires are calling a rain delay...");
            break;
        case WEATHER_STILL_RAINING:
            add_commentary_line(watch, game, snow ? "still snowing..." : "still raining...");
            break;
        case WEATHER_DELAY_OVER: {
            std::string line = snow ? "The snow has stopped. The delay lasted %n minutes..."
                                    : "The rain has stopped. The delay lasted %n minutes...";
            fill_token(line, "%n", minutes);
            add_commentary_line(watch, game, line.c_str());
            break;
        }
        default:
            break;
    }
    if (gs_dump_in_game_commentary) game.release_play_objects();
}

namespace {

bool has_word(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

int32_t COMMENTARY_PRESENTATION::foul_location(GAME& game) {
    std::string words = watch_of(game).foul_words;
    for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool line = has_word(words, "line");
    const bool field = has_word(words, "field");
    const bool left = has_word(words, "left");
    const bool right = has_word(words, "right");
    const bool third = has_word(words, "third");
    const bool first = has_word(words, "first");
    if (left && line) return 54;
    if (right && line) return 75;
    if (left && field) return 52;
    if (right && field) return 73;
    if (third && line) return 34;
    if (first && line) return 18;
    if (third) return 34;
    if (first) return 18;
    if (left) return 7;
    if (right) return 5;
    return 86;
}

void COMMENTARY_PRESENTATION::update_crowd(GAME& game) {
    if (gs_game_sound == nullptr || gs_game_sound_on == 0 || game.options.unattended) return;
    gs_game_sound->set_volume(1, game.crowd_volume);
    gs_game_sound->set_volume(2, game.crowd_volume - 5);
}

void play_commentary_cues(GAME& game, const GAME_PBP& line) {
    for (const GAME_PBP_SOUND& cue : line.sounds) {
        game.crowd_extra += cue.extra;
        if (gs_game_sound == nullptr) continue;
        if (cue.flag1 != 0) {
            gs_game_sound->play_name_sound(cue.flag2 != 0, cue.text.c_str());
        } else if (cue.kind >= 1) {
            gs_game_sound->play_crowd_sound(cue.kind, cue.intensity, false);
        }
    }
}

void COMMENTARY_PRESENTATION::game_finished(GAME& game) {
    if (gs_game_sound != nullptr && !game.options.unattended) gs_game_sound->stop_all_sounds();
    auto found = watches_.find(&game);
    if (found == watches_.end() || !game.keep_game_log) return;
    // A game somebody watched has its text file at once; every kept log goes to the day's store.
    const GAME_LOG& log = found->second->log;
    const bool watched = !plays_in_background(game);
    const bool written = watched && write_game_log_file(log, game);
    keep_game_log(game, log, written);
}

void COMMENTARY_PRESENTATION::record_replay_entry(GAME& game) {
    if (!records_replay(game)) return;
    GAME_WATCH& watch = watch_of(game);
    if (watch.replay == nullptr) {
        watch.replay = std::make_unique<GAME_REPLAY>();
        watch.replay_lines_taken = 0;
    }
    if (watch.retired_lines.empty()) {
        ::record_replay_entry(*watch.replay, watch.replay_lines_taken, watch.commentary, game);
        return;
    }
    // Lines the last release retired before the replay took them are the replay's still.
    std::vector<GAME_PBP> lines = watch.retired_lines;
    lines.insert(lines.end(), watch.commentary.begin(), watch.commentary.end());
    ::record_replay_entry(*watch.replay, watch.replay_lines_taken, lines, game);
}

void COMMENTARY_PRESENTATION::release_play_lines(GAME& game) {
    auto found = watches_.find(&game);
    if (found == watches_.end()) return;
    GAME_WATCH& watch = *found->second;
    if (watch.commentary.empty() && watch.retired_lines.empty()) return;
    // The replay counts the lines it took over both lists.
    const size_t dropped = watch.retired_lines.size();
    watch.replay_lines_taken = watch.replay_lines_taken > dropped ? watch.replay_lines_taken - dropped : 0;
    watch.retired_lines.swap(watch.commentary);
    watch.commentary.clear();
    watch.last_delivery_line = -1;
}

void COMMENTARY_PRESENTATION::game_deleted(GAME& game) {
    auto found = watches_.find(&game);
    if (found == watches_.end()) return;
    GAME_REPLAY* replay = found->second->replay.get();
    const DATABASE* database = gs_game_database;
    const FOLDER* folder = database != nullptr ? database->get_folder(LEAGUE_FOLDER_REPLAYS) : nullptr;
    if (replay != nullptr && folder != nullptr && game.scheduled_game != nullptr)
        save_replay(*replay, *folder, replay_file_name(game.scheduled_game->game_id).c_str(), true);
    found->second->log.record.swap(spare_record());
    if (last_game_ == &game) {
        last_game_ = nullptr;
        last_watch_ = nullptr;
    }
    watches_.erase(found);
}
