/*
 * Sorts the wave files of a "sounds" folder into groups by the words in their names and plays them
 * on numbered buffers. The constructor fills the groups once; after that a cue's number serves
 * both as the index of its file list and as the buffer it plays on. The buffers pointer doubles as
 * the enabled flag: it stays null for a disabled object, and the methods that use it test it first
 * or rely on their caller's test. Random picks draw from the object's own generator, installed
 * just for the draw.
 */
#include "simulation/presentation/game_sound.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "mytools/random_draws.h"
#include "zirk/debug_stream.h"
#include "zirk/sound_buffer_set.h"

GAME_SOUND* gs_game_sound = nullptr;
// Read only when a sound is about to start, so clearing it leaves a sound that is already playing
// alone.
uint8_t gs_game_sound_on = 1;

namespace {

// The group words in the order they are tested, with their groups.
struct GROUP_WORD {
    const char* word;
    int32_t group;
};
// The order decides when a name holds two words: "slide_safe2.wav" goes to group 15, because
// "safe" is tested before "slide".
constexpr GROUP_WORD GROUP_WORDS[] = {
    {"cheer_light", 3}, {"cheer_heavy", 4}, {"boo_light", 5}, {"boo_heavy", 6}, {"catch_ball", 7},
    {"bunt", 8},        {"hit_normal", 9},  {"hit_hard", 10}, {"ooh", 11},      {"rally", 12},
    {"out", 14},        {"safe", 15},       {"strike_three", 16}, {"slide", 17}};

bool word_edge(char c) {
    // The cast is needed because isdigit is undefined for a negative char, which a non-ASCII
    // letter in a file name can be.
    return c == '_' || c == '-' || c == ' ' || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool holds_word(const std::string& stem, const char* word) {
    const size_t length = std::strlen(word);
    // The search goes on after a failed hit, since a whole word may follow a partial one: in
    // "shout_out" the hit at 2 fails on the "h" before it, the one at 6 passes.
    for (size_t at = stem.find(word); at != std::string::npos; at = stem.find(word, at + 1)) {
        const bool starts = at == 0 || word_edge(stem[at - 1]);
        const bool ends = at + length == stem.size() || word_edge(stem[at + length]);
        if (starts && ends) return true;
    }
    return false;
}

// Installs the sound's own generator for a pick and puts the previous one back.
class OWN_PICK {
public:
    // The initializer reads the current source before the body replaces it; the destructor then
    // restores it on every way out of the scope.
    explicit OWN_PICK(GAME_RANDOM& own) : previous_(&current_random_source()) { install_random_source(&own); }
    ~OWN_PICK() { install_random_source(previous_); }
    OWN_PICK(const OWN_PICK&) = delete;
    OWN_PICK& operator=(const OWN_PICK&) = delete;

private:
    GAME_RANDOM* previous_;
};

const std::vector<std::string>& no_files() {
    // Static, so that group() can return a reference to it for a number out of range.
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

int32_t game_sound_group(const char* file_name) {
    if (file_name == nullptr) return 0;
    std::string stem(file_name);
    const size_t dot = stem.rfind('.');
    if (dot != std::string::npos) stem.erase(dot);
    if (stem == "crowd1" || stem == "crowd2") return 0;
    for (const GROUP_WORD& word : GROUP_WORDS)
        if (holds_word(stem, word.word)) return word.group;
    return GAME_SOUND_NAME_GROUP;
}

GAME_SOUND::GAME_SOUND(bool disabled, const FOLDER& custom_data) : random_(1) {
    if (disabled) return;
    buffers_ = std::make_unique<SOUND_BUFFER_SET>();
    folder_ = custom_data;
    // The buffers exist by now, so without the folder has_buffers() is true while every group is
    // empty.
    if (!folder_.enter_folder("sounds", false)) return;
    std::vector<FOLDER_ENTRY> entries;
    folder_.list_entries(entries, ".wav", MATCH_ENDS_WITH_IGNORE_CASE, false, false);
    for (const FOLDER_ENTRY& entry : entries) {
        if (entry.is_folder != 0) continue;
        const int32_t group = game_sound_group(entry.name);
        // Group 0 is skipped because the crowd loops are played by their fixed names, not from a
        // list.
        if (group != 0) groups_[static_cast<size_t>(group)].emplace_back(entry.name);
    }
}

GAME_SOUND::~GAME_SOUND() {
    if (buffers_ == nullptr) return;
    buffers_->stop(-1);
    sound_manager_stream().print("Shutdown\n");
    buffers_.reset();
}

const std::vector<std::string>& GAME_SOUND::group(int32_t id) const {
    return id >= 0 && id < GAME_SOUND_GROUPS ? groups_[static_cast<size_t>(id)] : no_files();
}

bool GAME_SOUND::has_sound_output() const { return buffers_ != nullptr && sound_output_is_open(); }

bool GAME_SOUND::is_playing(int32_t buffer) const { return buffers_ != nullptr && buffers_->is_playing(buffer); }

void GAME_SOUND::set_volume(int32_t buffer, int32_t volume) {
    if (buffers_ != nullptr && buffer >= 1 && buffer < GAME_SOUND_GROUPS)
        buffers_->set_volume(buffer, std::clamp(volume, 0, 100));
}

void GAME_SOUND::play_file(int32_t buffer, const std::string& name, int32_t volume, bool loop) {
    // Callers must have checked that the buffers exist.
    buffers_->play(buffer, folder_, name.c_str(), volume, loop);
}

void GAME_SOUND::play_crowd_sound(int32_t buffer, int32_t volume, bool loop) {
    if (buffers_ == nullptr || gs_game_sound_on == 0 || buffer < 1 || buffer >= GAME_SOUND_GROUPS) return;
    // Tested before the pick, so a repeated cue neither cuts off the running sound nor uses up a
    // random number.
    if (buffers_->is_playing(buffer)) return;
    if (buffer == 1 || buffer == 2) {
        play_file(buffer, buffer == 1 ? "crowd1.wav" : "crowd2.wav", volume, loop);
        return;
    }
    const std::vector<std::string>& files = groups_[static_cast<size_t>(buffer)];
    if (files.empty()) return;
    OWN_PICK own(random_);
    // The draw counts from 1 and the list from 0: with three files a pick of 3 plays files[2].
    const int32_t pick = std::clamp<int32_t>(random_1_to_n(static_cast<int32_t>(files.size())), 1,
                                             static_cast<int32_t>(files.size()));
    play_file(buffer, files[static_cast<size_t>(pick - 1)], volume, loop);
}

void GAME_SOUND::play_name_sound(bool pick_random, const char* name) {
    if (buffers_ == nullptr || gs_game_sound_on == 0) return;
    const std::vector<std::string>& files = groups_[GAME_SOUND_NAME_GROUP];
    if (files.empty()) return;
    if (pick_random) {
        OWN_PICK own(random_);
        const int32_t pick = std::clamp<int32_t>(random_1_to_n(static_cast<int32_t>(files.size())), 1,
                                                 static_cast<int32_t>(files.size()));
        play_file(GAME_SOUND_NAME_GROUP, files[static_cast<size_t>(pick - 1)], 90, false);
        return;
    }
    // An empty name would be found in every file name, and the first file would play.
    if (name == nullptr || name[0] == '\0') return;
    for (const std::string& file : files) {
        if (file.find(name) != std::string::npos) {
            play_file(GAME_SOUND_NAME_GROUP, file, 90, false);
            return;
        }
    }
}

void GAME_SOUND::stop_all_sounds() {
    if (buffers_ == nullptr) return;
    for (int32_t buffer = 1; buffer < GAME_SOUND_GROUPS; ++buffer) buffers_->stop(buffer);
}

void create_game_sound(bool disabled) {
    // Deleting first lets a repeated call replace the object without leaking the old one.
    delete_game_sound();
    const FOLDER custom_data("$MYCUSTDATA");
    gs_game_sound = new GAME_SOUND(disabled, custom_data);
}

void delete_game_sound() {
    delete gs_game_sound;
    // Cleared so that a second call deletes null, which does nothing.
    gs_game_sound = nullptr;
}
