// GAME_SOUND: the ballpark's sounds. It finds the program's sound files, sorts them into the sound groups the
// commentary's cues name, and plays the crowd ambience and the cues on the engine's numbered sound buffers.
//
// Groups (a cue's sound id; the group number is also the buffer it plays on): 1 and 2 the crowd loops
// "crowd1.wav" and "crowd2.wav"; 3 "cheer_light", 4 "cheer_heavy", 5 "boo_light", 6 "boo_heavy", 7
// "catch_ball", 8 "bunt", 9 "hit_normal", 10 "hit_hard", 11 "ooh", 12 "rally", 14 "out", 15 "safe", 16
// "strike_three", 17 "slide": files whose name holds the word; 13 every other file, a player's walk-up sound
// named after him.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zirk/folder.h"
#include "zirk/game_random.h"

class SOUND_BUFFER_SET;

constexpr int32_t GAME_SOUND_GROUPS = 18;
constexpr int32_t GAME_SOUND_NAME_GROUP = 13;

// The group of a sound file by its name: the first group word found as a whole word of the name (bounded by
// its start or end, "_", "-", a blank or a digit; the extension left out), else the walk-up group 13; 0 for
// the crowd loops, which belong to no group.
int32_t game_sound_group(const char* file_name);

class GAME_SOUND {
public:
    // Finds the files of "sounds" in the folder (none when it is missing) and makes the buffers; a disabled
    // sound makes neither and every call does nothing.
    GAME_SOUND(bool disabled, const FOLDER& custom_data);
    ~GAME_SOUND();
    GAME_SOUND(const GAME_SOUND&) = delete;
    GAME_SOUND& operator=(const GAME_SOUND&) = delete;

    // Plays a file of the group on its buffer (1 and 2 their crowd loop) at the volume (0..100), unless the
    // game sound is off or that buffer still plays.
    void play_crowd_sound(int32_t buffer, int32_t volume, bool loop);
    // A walk-up sound on buffer 13 at volume 90: a random one, or the first whose name holds the name (case
    // counts); an empty name plays nothing.
    void play_name_sound(bool pick_random, const char* name);
    // Stops buffers 1 to 17.
    void stop_all_sounds();

    bool is_playing(int32_t buffer) const;
    // A playing buffer's volume (0..100, clamped).
    void set_volume(int32_t buffer, int32_t volume);
    bool has_buffers() const { return buffers_ != nullptr; }
    // The buffers are there and the sound output opened for them (a machine without an audio device plays
    // silently).
    bool has_sound_output() const;
    const std::vector<std::string>& group(int32_t id) const;

private:
    void play_file(int32_t buffer, const std::string& name, int32_t volume, bool loop);

    std::unique_ptr<SOUND_BUFFER_SET> buffers_;
    FOLDER folder_;
    std::array<std::vector<std::string>, GAME_SOUND_GROUPS> groups_;
    GAME_RANDOM random_;  // the file picks draw from their own generator
};

// The program's one GAME_SOUND, made at start-up after the window (null before and without one).
extern GAME_SOUND* gs_game_sound;
// The user's game-sound setting (the live game screen switches it); on until then.
extern uint8_t gs_game_sound_on;

// Makes gs_game_sound for the custom data folder ("$MYCUSTDATA"); disabled: no buffers, no groups.
void create_game_sound(bool disabled);
void delete_game_sound();
