// Tests of the spoken texts: queued speech through the espeak-ng program, silence when it is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mytools/speech.h"
#include "test_support.h"

namespace {

// Uses the same call as the tests themselves, so the decision to skip agrees with what they need
// to run.
bool speech_program_installed() {
    SPEECH_HOLDER probe;
    return create_speech_voice(probe);
}

// A finished WAV file with some sound in it.
bool is_spoken_wave(const std::string& bytes) {
    return bytes.size() > 1000 && bytes.compare(0, 4, "RIFF") == 0;
}

TEST(Speech, QueuedTextsAreSpokenInTheBackground) {
    if (!speech_program_installed()) GTEST_SKIP() << "espeak-ng is not installed";
    test_support::TEMP_FOLDER scratch;
    const std::string wave = scratch.file("speech.wav");

    SPEECH_HOLDER holder;
    ASSERT_TRUE(create_speech_voice(holder));
    set_speech_wave_file(holder, wave.c_str());
    EXPECT_TRUE(speak_text(holder, "Strike three, he is out."));
    // An 8-bit text (e acute is byte 0xE9) goes out as UTF-8.
    EXPECT_TRUE(speak_text(holder, "Jos\xe9 rounds third"));
    // Speaking only queues the text and returns, so reading the file before this wait could find
    // it missing or half written.
    wait_for_speech(holder);
    EXPECT_TRUE(is_spoken_wave(test_support::read_file(wave)));

    // Having nothing to say counts as success.
    EXPECT_TRUE(speak_text(holder, nullptr));
    EXPECT_TRUE(speak_text(holder, ""));
}

TEST(Speech, ReleasingWhileSpeakingStopsAtOnce) {
    if (!speech_program_installed()) GTEST_SKIP() << "espeak-ng is not installed";
    test_support::TEMP_FOLDER scratch;
    SPEECH_HOLDER holder;
    ASSERT_TRUE(create_speech_voice(holder));
    set_speech_wave_file(holder, scratch.file("long.wav").c_str());
    std::string long_text;
    // 200 sentences of 35 characters make 7000 characters, queued five times, so the release comes
    // while much is still unspoken.
    for (int i = 0; i < 200; ++i) long_text += "The pitcher looks in for the sign. ";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(speak_text(holder, long_text.c_str()));
    release_speech_voice(holder);
    EXPECT_EQ(holder.voice, nullptr);
    EXPECT_FALSE(speak_text(holder, "after release"));
}

TEST(Speech, MissingProgramMeansNoVoiceAndFalse) {
    const char* old_path = std::getenv("PATH");
    const bool had_path = old_path != nullptr;
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = had_path ? old_path : "";
    setenv("PATH", "", 1);
    SPEECH_HOLDER holder;
    const bool created = create_speech_voice(holder);
    const bool spoken = speak_text(holder, "Play ball");
    // The path is put back before any result is checked, since later tests in this process look
    // for the program through it.
    if (had_path) {
        setenv("PATH", saved.c_str(), 1);
    } else {
        unsetenv("PATH");
    }

    EXPECT_FALSE(created);
    EXPECT_EQ(holder.voice, nullptr);
    EXPECT_FALSE(spoken);
    // An absent text succeeds even without a voice, while a real text fails.
    EXPECT_TRUE(speak_text(holder, nullptr));
    wait_for_speech(holder);  // nothing to wait for
}

}  // namespace
