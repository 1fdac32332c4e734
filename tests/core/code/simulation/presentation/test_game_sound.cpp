// The game sounds: the files sorted into their groups, the cues played on the engine's buffers through a test
// output, the switches that turn sound off, the crowd of a shown game and the program's own sound files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "simulation/game/game.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_sound.h"
#include "test_support.h"
#include "zirk/debug_stream.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_buffer_set.h"
#include "zirk/sound_mixer.h"
#include "zirk/wav_cache.h"

namespace {

// Checks how sound files are sorted into numbered groups and how cues from those groups play,
// using a mixer that the tests step by hand. The fixture registers the test output and a temporary
// sounds folder first, and a GAME_SOUND is then built on that folder. Sound moves on when a test
// calls mix, so the end of a play depends on frame counts and not on the clock. Tests that run a
// whole game publish their GAME_SOUND through gs_game_sound and delete it at the end. The last
// tests turn to the shipped files.
constexpr int32_t OUTPUT_RATE = 8000;

// Opens no device: it sets the mixer to the rate of the generated files, so one file frame lasts
// one mixed frame.
uint32_t open_test_output() {
    sound_mixer().set_output_rate(OUTPUT_RATE);
    return SOUND_OK;
}
void close_test_output() {}

// The low byte comes first, as a wave file needs whatever the machine's own byte order: -1000 as
// 16 bits is 0xFC18 and is written 18 FC.
std::string le16(uint32_t value) {
    return std::string{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
}
std::string le32(uint32_t value) { return le16(value & 0xffff) + le16(value >> 16); }

// A mono 16-bit PCM file of the frames at the test output's rate.
std::string wav_of(int32_t frames) {
    // The samples are built first because both size fields depend on them. For 400 frames the data
    // is 800 bytes, the chunks are 832 with their headers, and the RIFF size is 836, since it also
    // counts the four letters of WAVE.
    std::string data;
    for (int32_t i = 0; i < frames; ++i) data += le16(static_cast<uint16_t>(i % 2 == 0 ? 1000 : -1000));
    const std::string format = le16(1) + le16(1) + le32(OUTPUT_RATE) + le32(OUTPUT_RATE * 2) + le16(2) + le16(16);
    const std::string chunks = "fmt " + le32(16) + format + "data" + le32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + le32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

// Moves playback on by this many frames and throws the samples away. The buffer holds two samples
// a frame, for left and right.
void mix(int32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(2 * frames));
    sound_mixer().mix(out.data(), frames);
}

TEST(GameSoundGroups, AKeywordCountsOnlyAsAWholeWord) {
    struct CASE {
        const char* file;
        int32_t group;
    };
    // The near misses matter most: Stout and Trout end in "out" and Safeway starts with "safe",
    // yet they are names and go to 13. An underscore, a hyphen or a space ends a word. crowd1 and
    // crowd2 are set apart as 0 but crowd3 is not, and a name matching both cheer_light and out
    // goes to 3.
    const CASE cases[] = {
        {"cheer_light_2.wav", 3},  {"cheer_heavy_1.wav", 4}, {"boo_light_3.wav", 5},  {"boo_heavy-2.wav", 6},
        {"catch_ball_1.wav", 7},   {"bunt_2.wav", 8},        {"hit_normal_1.wav", 9}, {"hit_hard_3.wav", 10},
        {"ooh_1.wav", 11},         {"rally_2.wav", 12},      {"out_1.wav", 14},       {"safe_1.wav", 15},
        {"strike_three_1.wav", 16}, {"slide_3.wav", 17},     {"John Doe.wav", 13},    {"Joe Stout.wav", 13},
        {"Al Trout.wav", 13},      {"Ted Safeway.wav", 13},  {"crowd1.wav", 0},       {"crowd2.wav", 0},
        {"crowd3.wav", 13},        {"big out.wav", 14},      {"cheer_light_out.wav", 3},
    };
    for (const CASE& c : cases) EXPECT_EQ(game_sound_group(c.file), c.group) << c.file;
}

class GameSoundTest : public testing::Test {
protected:
    void SetUp() override {
        set_sound_output(open_test_output, close_test_output);
        // Tests reuse file names with other lengths, such as cheer_light_1.wav with 400 frames and
        // with 4000, so each starts from an empty cache.
        clear_wav_cache();
        std::filesystem::create_directories(temp.file("sounds"));
        ASSERT_TRUE(custom.set_absolute_path(temp.path().c_str()));
        gs_game_sound_on = 1;
    }
    void TearDown() override {
        gs_game_sound_on = 1;
        set_sound_output(nullptr, nullptr);
    }
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    void write(const std::string& name, int32_t frames) {
        ASSERT_TRUE(test_support::write_file(temp.file("sounds/" + name), wav_of(frames)));
    }

    test_support::TEMP_FOLDER temp;
    // The parent of the sounds folder, not the folder itself; GAME_SOUND finds the files one level
    // down.
    FOLDER custom;
};

// Files that would fill groups 3 and 13 are written first, so the empty groups come from the
// switch and not from an empty folder. The play and stop calls, one with a null name, must then
// pass without effect.
TEST_F(GameSoundTest, SwitchedOffThereAreNoBuffersAndNoGroups) {
    write("cheer_light_1.wav", 400);
    write("John Doe.wav", 400);
    GAME_SOUND sound(true, custom);
    EXPECT_FALSE(sound.has_buffers());
    for (int32_t group = 0; group < GAME_SOUND_GROUPS; ++group) EXPECT_TRUE(sound.group(group).empty()) << group;
    sound.play_crowd_sound(3, 80, false);
    sound.play_name_sound(false, "John Doe");
    sound.play_name_sound(true, nullptr);
    sound.stop_all_sounds();
    EXPECT_FALSE(sound.is_playing(3));
    EXPECT_FALSE(sound.is_playing(13));
}

// The end of the game sound is told to the sound debug stream when its buffers existed: the buffers are
// stopped, "Shutdown" is written, and then they go.
TEST_F(GameSoundTest, TheEndOfTheSoundIsTracedAsShutdown) {
    // Static so that the handler below can reach it while capturing nothing.
    static std::string traced;
    set_message_box_handler([](const char* title, const char* text) {
        if (std::string(title) == "Sound Manager Debug") traced += text;
    });
    sound_manager_stream().set_flags(DEBUG_STREAM::WRITE_TO_POPUP_DIALOG);
    for (const bool disabled : {true, false}) {
        // The inner braces end the sound here, so its last messages are in the text before it is
        // searched.
        traced.clear();
        { GAME_SOUND sound(disabled, custom); }
        const size_t end = traced.rfind("Shutdown\n");
        EXPECT_EQ(end != std::string::npos, !disabled) << traced;
        // Searching on from the place of "Shutdown" proves the order: the buffers' own message has
        // to come after it. The word must match the traced text letter for letter.
        if (!disabled) EXPECT_NE(traced.find("destoyed", end), std::string::npos) << traced;
    }
    sound_manager_stream().set_flags(0);
    set_message_box_handler(nullptr);
}

TEST_F(GameSoundTest, CuesPlayOnTheirBuffersOncePerPlay) {
    write("cheer_light_1.wav", 400);   // short
    write("cheer_light_2.wav", 4000);  // long
    write("out_1.wav", 400);
    write("crowd1.wav", 400);
    write("crowd2.wav", 400);
    write("John Doe.wav", 400);
    write("Joe Stout.wav", 400);
    GAME_SOUND sound(false, custom);
    ASSERT_TRUE(sound.has_buffers());
    EXPECT_EQ(sound.group(3).size(), 2u);
    EXPECT_EQ(sound.group(14), std::vector<std::string>{"out_1.wav"});
    EXPECT_EQ(sound.group(13).size(), 2u) << "the walk-ups, not the crowd loops";

    // Both cheers are picked over many draws: the short one is over after 1000 frames, the long one not.
    int32_t short_ones = 0;
    int32_t long_ones = 0;
    // If both files are equally likely, 40 draws miss one of them with a chance of 2 in 2^40, so
    // the test does not need a fixed seed.
    for (int32_t n = 0; n < 40; ++n) {
        sound.play_crowd_sound(3, 80, false);
        ASSERT_TRUE(sound.is_playing(3));
        mix(1000);
        sound.is_playing(3) ? ++long_ones : ++short_ones;
        // A long cheer has 3000 frames left here and would block the next cue, so it is stopped
        // before the next draw.
        sound.stop_all_sounds();
    }
    EXPECT_GT(short_ones, 0);
    EXPECT_GT(long_ones, 0);

    // A cue for a buffer still playing is dropped: the first play runs out as it would have.
    sound.play_crowd_sound(14, 80, false);
    mix(300);
    sound.play_crowd_sound(14, 80, false);
    // 300 and 200 make 500 frames, past the file's 400. Had the second cue restarted the sound, it
    // would be at frame 200 and still playing.
    mix(200);
    EXPECT_FALSE(sound.is_playing(14));

    // The walk-up of the name as written, nothing for another case or an empty name.
    struct NAME_CASE {
        const char* name;
        bool plays;
    };
    for (const NAME_CASE& c : {NAME_CASE{"John Doe", true}, NAME_CASE{"john doe", false}, NAME_CASE{"", false},
                               NAME_CASE{"Joe Stout", true}, NAME_CASE{"Nobody", false}}) {
        // Without this stop a walk-up from the name before would still be playing and hide that
        // the present name starts nothing.
        sound.stop_all_sounds();
        sound.play_name_sound(false, c.name);
        EXPECT_EQ(sound.is_playing(GAME_SOUND_NAME_GROUP), c.plays) << c.name;
    }
    sound.stop_all_sounds();
    // With true no name is needed: null is passed and the name buffer still plays.
    sound.play_name_sound(true, nullptr);
    EXPECT_TRUE(sound.is_playing(GAME_SOUND_NAME_GROUP));

    // The game sound turned off plays nothing; stopping stops every buffer from 1 to 17.
    sound.stop_all_sounds();
    gs_game_sound_on = 0;
    sound.play_crowd_sound(3, 80, false);
    EXPECT_FALSE(sound.is_playing(3));
    gs_game_sound_on = 1;
    for (const int32_t buffer : {1, 2, 3, 14}) sound.play_crowd_sound(buffer, 60, true);
    sound.play_name_sound(false, "John Doe");
    // All five have to be heard first, or the silence checked after the stop would prove nothing.
    for (const int32_t buffer : {1, 2, 3, 13, 14}) EXPECT_TRUE(sound.is_playing(buffer)) << buffer;
    sound.stop_all_sounds();
    for (int32_t buffer = 1; buffer < GAME_SOUND_GROUPS; ++buffer) EXPECT_FALSE(sound.is_playing(buffer)) << buffer;
}

TEST_F(GameSoundTest, AShownGameStartsTheCrowdLooping) {
    write("crowd1.wav", 400);
    write("crowd2.wav", 400);
    gs_game_sound = new GAME_SOUND(false, custom);
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // Both passes share one GAME_SOUND, so each begins with silent buffers.
        gs_game_sound->stop_all_sounds();
        game_fixture::FIXTURE fixture;
        zirk_srand(3);
        GAME_OPTIONS options = fixture.options();
        options.unattended = shown ? 0 : 1;
        GAME game(options, fixture.setup());
        // The presentation is handed over before the game is prepared and started, in both passes;
        // only the unattended option differs.
        hand_presentation(game, commentary_presentation());
        ASSERT_TRUE(game.prepare_game());
        game.start_game();
        EXPECT_EQ(gs_game_sound->is_playing(1), shown);
        EXPECT_EQ(gs_game_sound->is_playing(2), shown);
        mix(1200);  // three times the files' length: they loop
        EXPECT_EQ(gs_game_sound->is_playing(1), shown);
        EXPECT_EQ(gs_game_sound->is_playing(2), shown);
    }
    delete_game_sound();
}

// A line shown on the live screen plays its cues (the walk-up by the player's name) and the crowd swells with
// their excitement until the next step measures its tension again.
TEST_F(GameSoundTest, AShownLinePlaysItsCuesAndSwellsTheCrowd) {
    write("cheer_light_1.wav", 4000);
    write("John Doe.wav", 4000);
    gs_game_sound = new GAME_SOUND(false, custom);
    game_fixture::FIXTURE fixture;
    zirk_srand(3);
    GAME_OPTIONS options = fixture.options();
    options.unattended = 0;
    GAME game(options, fixture.setup());
    hand_presentation(game, commentary_presentation());
    ASSERT_TRUE(game.prepare_game());
    game.start_game();
    GAME_PBP line;
    line.text = "a drive to deep left...";
    GAME_PBP_SOUND cheer;
    cheer.kind = 3;
    cheer.intensity = 70;
    cheer.extra = 8;
    GAME_PBP_SOUND walk_up;
    walk_up.kind = GAME_SOUND_NAME_GROUP;
    walk_up.intensity = 90;
    walk_up.flag1 = 1;
    walk_up.text = "John Doe";
    GAME_PBP_SOUND swell;
    // The kind is left at its default: this cue adds excitement without naming a sound.
    swell.extra = 5;
    line.sounds = {cheer, walk_up, swell};
    // Starts from zero so that the sum below is the cues' alone: 8 from the cheer and 5 from the
    // swell make 13.
    game.crowd_extra = 0;
    play_commentary_cues(game, line);
    EXPECT_TRUE(gs_game_sound->is_playing(3));
    EXPECT_TRUE(gs_game_sound->is_playing(GAME_SOUND_NAME_GROUP));
    EXPECT_EQ(game.crowd_extra, 13);
    game.compute_crowd_tension();
    EXPECT_EQ(game.crowd_extra, 0);
    delete_game_sound();
}

TEST_F(GameSoundTest, TheShippedFilesFillEveryGroupAndLoad) {
    FOLDER data;
    ASSERT_TRUE(data.set_absolute_path((test_support::source_folder() + "/data").c_str()));
    GAME_SOUND sound(false, data);
    for (int32_t group = 3; group < GAME_SOUND_GROUPS; ++group) {
        if (group == GAME_SOUND_NAME_GROUP) continue;
        EXPECT_FALSE(sound.group(group).empty()) << group;
    }
    EXPECT_TRUE(sound.group(GAME_SOUND_NAME_GROUP).empty()) << "no walk-up files ship";
    // A copy is moved into the subfolder, so data keeps its own path.
    FOLDER sounds = data;
    ASSERT_TRUE(sounds.enter_folder("sounds"));
    SOUND_BUFFER_SET buffers;
    // The crowd loops are named by hand because they sort into group 0, which the loop from 3 does
    // not visit.
    std::vector<std::string> files = {"crowd1.wav", "crowd2.wav"};
    for (int32_t group = 3; group < GAME_SOUND_GROUPS; ++group)
        for (const std::string& file : sound.group(group)) files.push_back(file);
    for (const std::string& file : files) {
        // play answers with the buffer number when the file starts, so 3 shows that the file was
        // found and loaded.
        EXPECT_EQ(buffers.play(3, sounds, file.c_str(), 50, false), 3) << file;
        buffers.stop(3);
    }
}

TEST(GameSoundFiles, TheToolMakesTheShippedSynthesisedFilesAgain) {
    test_support::TEMP_FOLDER temp;
    const std::string source = test_support::source_folder();
    const std::string command = "python3 \"" + source + "/tools/game_sounds/make_game_sounds.py\" \"" +
                                temp.path() + "\" --no-speech";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int32_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // Compares whole files byte for byte, so a change to the script or to a shipped file has
        // to be made in both.
        EXPECT_EQ(test_support::read_file(entry.path().string()), test_support::read_file(source + "/data/sounds/" + name));
        ++files;
    }
    // The count keeps the loop from passing on an empty folder.
    EXPECT_EQ(files, 30) << "every file but the umpire's three calls";
}

}  // namespace
