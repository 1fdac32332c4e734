// Tests of the SDL audio device as the sound output, on SDL's "dummy" audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "../wav_test_files.h"
#include "sdl_audio.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_buffer_set.h"
#include "zirk/sound_mixer.h"

namespace {

using namespace wav_test;

class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        install_sdl_audio_output();
        ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    }
    void TearDown() override {
        set_sound_output(nullptr, nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    test_support::TEMP_FOLDER temp;
    FOLDER folder;
};

TEST_F(SdlAudioTest, TheDevicePullsTheSoundFromTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A short sound: it ends once the device has pulled a block or two.
    ASSERT_TRUE(test_support::write_file(temp.file("click.wav"), pcm_wav(1, 22050, 16, pcm16({1, 2, 3, 4}))));
    CATCHER catcher;
    SOUND_BUFFER_SET set;
    EXPECT_EQ(CATCHER::warnings(), "");
    EXPECT_GT(sound_mixer().get_output_rate(), 0);
    ASSERT_EQ(set.play(3, folder, "click.wav", 100, false), 3);
    // Waits for the audio thread, which plays without our help; the bound
    // only keeps a broken device from hanging the test.
    for (int i = 0; i < 1000 && set.is_playing(3); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(set.is_playing(3));
    EXPECT_EQ(open_sdl_audio(), SOUND_OK);  // already open
}

// A machine without an audio device plays silently, and says so once in the sound log rather than in a box.
TEST_F(SdlAudioTest, NoAudioDriverSaysSoundIsOffAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    ASSERT_TRUE(test_support::write_file(temp.file("click.wav"), pcm_wav(1, 22050, 16, pcm16({1, 2, 3, 4}))));
    CATCHER catcher;
    SOUND_BUFFER_SET set;
    EXPECT_EQ(CATCHER::warnings(), "");
    EXPECT_NE(CATCHER::sound_log().find("Sound is off: no audio device was found"), std::string::npos);
    EXPECT_EQ(set.play(3, folder, "click.wav", 100, false), SOUND_BUFFER_NONE);
    EXPECT_NE(CATCHER::sound_log().find("open_sdl_audio() - no audio driver"), std::string::npos);
}

}  // namespace
