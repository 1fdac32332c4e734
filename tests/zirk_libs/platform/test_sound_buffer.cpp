// Tests of SOUND_BUFFER and SOUND_BUFFER_SET: loading, playing through the mixer, levels, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "wav_test_files.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/sound_buffer.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_buffer_set.h"
#include "zirk/sound_mixer.h"
#include "zirk/wav_cache.h"

namespace {

using namespace wav_test;

// The test files use this rate too, so one frame of a file is one frame of the mix and the
// expected samples can be written out exactly.
constexpr int32_t OUTPUT_RATE = 8000;

// A stand-in output device: counts opens and closes, answers a set result.
int32_t opens = 0;
int32_t closes = 0;
uint32_t open_result = SOUND_OK;

// The mixer gets its rate only when the open succeeds. Every call is counted, failed ones
// included.
uint32_t open_test_output() {
    ++opens;
    if (open_result == SOUND_OK) sound_mixer().set_output_rate(OUTPUT_RATE);
    return open_result;
}
void close_test_output() { ++closes; }

// Mixes frames stereo frames from the engine's mixer.
std::vector<int16_t> mix(int32_t frames) {
    // Stereo frames are interleaved, left then right, so the buffer holds two samples for each
    // frame.
    std::vector<int16_t> out(static_cast<size_t>(2 * frames));
    sound_mixer().mix(out.data(), frames);
    return out;
}

class SoundBufferTest : public testing::Test {
protected:
    // The output has to be installed before a test creates its first buffer, since that creation
    // opens it. Clearing the cache keeps files decoded by an earlier test from being served here.
    void SetUp() override {
        opens = closes = 0;
        open_result = SOUND_OK;
        set_sound_output(open_test_output, close_test_output);
        clear_wav_cache();
        ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    }
    // The buffers are locals of the test bodies, so they are gone, and have closed the output,
    // before the functions are taken away.
    void TearDown() override { set_sound_output(nullptr, nullptr); }

    void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(test_support::write_file(temp.file(name), bytes));
    }

    test_support::TEMP_FOLDER temp;
    FOLDER folder;
};

TEST(SoundBufferLevels, VolumeAndPanInHundredthsOfADecibel) {
    // Percents are clamped first: volume to 0..100, pan to -100..100. Volume is then (percent -
    // 100) * 50, so 50 gives -2500 and 99 gives -50, but 0 drops to -10000 for full silence
    // instead of -5000. Pan is percent * 100.
    const struct {
        int32_t percent;
        int32_t volume;
        int32_t pan;
    } cases[] = {
        {-150, -10000, -10000}, {-100, -10000, -10000}, {-1, -10000, -100}, {0, -10000, 0},  {1, -4950, 100},
        {50, -2500, 5000},      {99, -50, 9900},        {100, 0, 10000},    {150, 0, 10000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sound_buffer_volume_level(c.percent), c.volume) << c.percent;
        EXPECT_EQ(sound_buffer_pan_level(c.percent), c.pan) << c.percent;
    }
}

TEST_F(SoundBufferTest, EachFormatPlaysThroughTheMixer) {
    // 8-bit samples are unsigned around 0x80 and are scaled by 256: 0x90 is 16 above the middle
    // and gives 4096, 0xFF gives 127 * 256 = 32512, and 0x00 gives -32768. 16-bit samples pass
    // unchanged. Mono puts each sample on both sides.
    const struct {
        const char* name;
        std::string file;
        std::vector<int16_t> frames;  // left, right
    } cases[] = {
        {"8-bit mono",
         pcm_wav(1, OUTPUT_RATE, 8, pcm8({0x90, 0x70, 0x80, 0x80})),
         {4096, 4096, -4096, -4096, 0, 0, 0, 0}},
        {"8-bit stereo",
         pcm_wav(2, OUTPUT_RATE, 8, pcm8({0xFF, 0x00, 0x81, 0x7F})),
         {32512, -32768, 256, -256}},
        {"16-bit mono", pcm_wav(1, OUTPUT_RATE, 16, pcm16({1000, -3000})), {1000, 1000, -3000, -3000}},
        {"16-bit stereo", pcm_wav(2, OUTPUT_RATE, 16, pcm16({1, 2, -3, -4})), {1, 2, -3, -4}},
    };
    SOUND_BUFFER_SET set;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".wav";
        write(name, c.file);
        ASSERT_EQ(set.play(5, folder, name.c_str(), 100, false), 5);
        EXPECT_TRUE(set.is_playing(5));
        std::vector<int16_t> expected = c.frames;
        // One frame beyond the file makes the mix run past its end: the 8-bit mono case has 4
        // frames and mixes 5. The buffer must have stopped by then.
        expected.insert(expected.end(), {0, 0});  // then silence
        EXPECT_EQ(mix(static_cast<int32_t>(expected.size() / 2)), expected);
        EXPECT_FALSE(set.is_playing(5));
    }
}

TEST_F(SoundBufferTest, VolumeLoopStopAndPan) {
    write("tone.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({10000, 20000})));
    SOUND_BUFFER_SET set;
    ASSERT_EQ(set.play(0, folder, "tone.wav", 0, true), 0);
    EXPECT_EQ(mix(1), (std::vector<int16_t>{0, 0}));  // volume 0 is silence
    set.set_volume(0, 1000);                          // clamped to 100
    // The silent frame above still moved the position on by one, so the sound resumes at its
    // second sample, 20000, and then loops round to 10000.
    EXPECT_EQ(mix(3), (std::vector<int16_t>{20000, 20000, 10000, 10000, 20000, 20000}));
    EXPECT_TRUE(set.is_playing(0));
    set.stop(0);
    EXPECT_FALSE(set.is_playing(0));
    EXPECT_EQ(mix(1), (std::vector<int16_t>{0, 0}));

    // A single buffer: pan to one side, start again from the start.
    SOUND_BUFFER buffer;
    ASSERT_TRUE(buffer.load_wav_file(folder, "tone.wav"));
    EXPECT_TRUE(buffer.is_loaded());
    // Clamped to -100, which is fully left: the right side gets nothing.
    buffer.set_pan(-150);
    buffer.start_playing();
    EXPECT_EQ(mix(1), (std::vector<int16_t>{10000, 0}));
    buffer.stop();
    buffer.set_pan(100);
    // Starting rewinds. One frame was played before the stop, so going on from there would give
    // 20000 first instead of 10000.
    buffer.start_playing();
    // Two frames are the whole file, and without a loop the buffer counts as stopped as soon as
    // the last one is mixed.
    EXPECT_EQ(mix(2), (std::vector<int16_t>{0, 10000, 0, 20000}));
    EXPECT_FALSE(buffer.is_playing());
}

TEST_F(SoundBufferTest, NumbersOutsideTheSetTouchNothing) {
    write("tone.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({100, 100, 100, 100})));
    SOUND_BUFFER_SET set;
    EXPECT_EQ(set.get_count(), 18);
    ASSERT_EQ(set.play(17, folder, "tone.wav", 100, true), 17);
    // Created after the first play, so the log checked at the end begins with the calls on numbers
    // outside the set.
    CATCHER catcher;
    EXPECT_EQ(set.play(18, folder, "tone.wav", 100, false), SOUND_BUFFER_NONE);
    EXPECT_EQ(set.play(-1, folder, "tone.wav", 100, false), SOUND_BUFFER_NONE);
    EXPECT_EQ(CATCHER::wav_log(), "");
    EXPECT_FALSE(set.is_playing(18));
    EXPECT_FALSE(set.is_playing(-1));
    set.stop(18);
    set.stop(-2);
    set.set_volume(18, 0);
    set.set_volume(-1, 0);
    EXPECT_TRUE(set.is_playing(17));
    EXPECT_EQ(mix(1), (std::vector<int16_t>{100, 100}));
    // -1 means all buffers for stop, while -2 above touches none. For play, is_playing and
    // set_volume, -1 is just another number outside the set.
    set.stop(-1);  // every buffer
    EXPECT_FALSE(set.is_playing(17));
    // is_playing writes a line even for a number outside the set; the refused play, stop and
    // set_volume calls write none.
    EXPECT_EQ(
        CATCHER::sound_log(),
        "is_playing() - buffer 18 ret 0\nis_playing() - buffer -1 ret 0\nis_playing() - buffer 17 ret 1\n"
        "stop() - buffer -1\nis_playing() - buffer 17 ret 0\n");
}

TEST_F(SoundBufferTest, BadFilesFailWithoutPlaying) {
    // Format tag 3 is floating point in a WAV header. The file is well formed, so reading it gets
    // as far as "Complete" in the log, and the refusal comes afterwards as a bad format warning.
    write("float.wav",
          riff(chunk("fmt ", format_body(3, 1, OUTPUT_RATE, 32)) + chunk("data", pcm16({1, 2}))));
    write("text.wav", "This is not a sound.");
    write("good.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({500, 500})));
    SOUND_BUFFER_SET set;
    // Looped, so the silence after the first failed load cannot come from the sound simply having
    // ended.
    ASSERT_EQ(set.play(2, folder, "good.wav", 100, true), 2);

    const struct {
        const char* name;
        const char* warning;
        const char* wav_log;
    } cases[] = {
        {"float.wav", "WARNING: 0003:\nSound layer was unable to start DirectSound ERROR: Bad format",
         "Complete"},
        {"text.wav", "", "RIFF header missing\n"},
        {"missing.wav", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CATCHER catcher;
        EXPECT_EQ(set.play(2, folder, c.name, 80, true), SOUND_BUFFER_NONE);
        EXPECT_EQ(CATCHER::warnings(), c.warning);
        EXPECT_NE(CATCHER::wav_log().find(c.wav_log), std::string::npos) << CATCHER::wav_log();
        EXPECT_EQ(CATCHER::sound_log(), "play() - Using buffer 2, loop 1, vol 80, pan 0, ok 0\n");
        // The failed load released the sound that was playing.
        EXPECT_FALSE(set.is_playing(2));
        EXPECT_EQ(mix(1), (std::vector<int16_t>{0, 0}));
    }
}

TEST_F(SoundBufferTest, DecodedFilesAreKeptUntilTheyChange) {
    write("hit.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({300, 300})));
    SOUND_BUFFER_SET set;
    CATCHER catcher;
    ASSERT_EQ(set.play(0, folder, "hit.wav", 100, false), 0);
    ASSERT_EQ(set.play(1, folder, "HIT.WAV", 100, false), 1);  // the same file
    // Both buffers play the one decoded file at the same time, and the mixer adds them: 300 + 300
    // = 600.
    EXPECT_EQ(mix(3), (std::vector<int16_t>{600, 600, 600, 600, 0, 0}));
    std::string log = CATCHER::wav_log();
    // The first and last place of the text are the same only if it does not occur twice, so the
    // second play did not decode the file again.
    EXPECT_EQ(log.find("Starting WAV load"), log.rfind("Starting WAV load")) << log;

    // Same name, new contents: the samples differ and so does the length, three instead of two.
    write("hit.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({-7, -7, -7})));
    // Empties the log, so that a load line found below belongs to the changed file.
    CATCHER::clear();
    ASSERT_EQ(set.play(0, folder, "hit.wav", 100, false), 0);
    EXPECT_NE(CATCHER::wav_log().find("Starting WAV load"), std::string::npos);
    EXPECT_EQ(mix(1), (std::vector<int16_t>{-7, -7}));
}

TEST_F(SoundBufferTest, LoadFromAnOpenFileReplacesTheSound) {
    write("a.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({11, 11})));
    write("b.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({22, 22})));
    SOUND_BUFFER buffer;
    // With a loop a.wav would go on for ever, so the buffer found stopped after the next load was
    // stopped by that load.
    buffer.set_loop(true);
    ASSERT_TRUE(buffer.load_wav_file(folder, "a.wav"));
    buffer.start_playing();
    EXPECT_EQ(mix(1), (std::vector<int16_t>{11, 11}));

    DATA_FILE* file = folder.open_data_file("b.wav", DATA_FILE_READ, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(buffer.load_wav(*file));
    // load_wav only reads from the file; the caller opened it and closes it. The sound plays below
    // with the file already closed.
    close_data_file(&file);
    EXPECT_FALSE(buffer.is_playing());  // the old sound went with its playing
    EXPECT_EQ(mix(1), (std::vector<int16_t>{0, 0}));
    buffer.start_playing();
    EXPECT_EQ(mix(1), (std::vector<int16_t>{22, 22}));
    // A failed load also drops the sound held before, so b.wav is gone and the buffer is empty.
    EXPECT_FALSE(buffer.load_wav_file(folder, "none.wav"));
    EXPECT_FALSE(buffer.is_loaded());
}

TEST_F(SoundBufferTest, FirstBufferOpensTheOutputAndTheLastClosesIt) {
    CATCHER catcher;
    {
        SOUND_BUFFER one;
        EXPECT_EQ(opens, 1);
        {
            SOUND_BUFFER_SET set;
            // The 18 buffers of the set share the output that the first buffer opened. Destroying
            // them closes nothing while that one lives.
            EXPECT_EQ(opens, 1);
        }
        EXPECT_EQ(closes, 0);
    }
    EXPECT_EQ(closes, 1);
    const std::string log = CATCHER::sound_log();
    EXPECT_EQ(log.find("Buffer index 0 created\nBuffer index 1 created\n"), 0u) << log;
    // The single buffer took index 0, so the set's 18 buffers run from 1 to 18.
    EXPECT_NE(log.find("Buffer index 18 created\nStarting with 18 buffers\n"), std::string::npos) << log;
    // The set destroys its buffers down to index 1, and the single buffer, which outlives the set,
    // goes last.
    EXPECT_NE(log.find("Buffer index 1 destoyed\nBuffer index 0 destoyed\n"), std::string::npos) << log;
    EXPECT_EQ(CATCHER::warnings(), "");
}

TEST_F(SoundBufferTest, WithoutAnOutputTheProgramPlaysOnSilently) {
    write("tone.wav", pcm_wav(1, OUTPUT_RATE, 16, pcm16({100, 100})));
    const struct {
        const char* name;
        bool installed;
        uint32_t result;
        const char* warning;
    } cases[] = {
        // No device is no fault: the run says once, in plain words, that sound is off.
        {"no audio device", true, SOUND_ERROR_NO_DRIVER, ""},
        {"device in use", true, SOUND_ERROR_ALLOCATED,
         "WARNING: 0003:\nSound layer was unable to start DirectSound ERROR: Allocated"},
        {"no output installed", false, SOUND_OK, ""},
    };
    // Captured across all cases, because the line about missing sound may appear once in the run,
    // not once for each case.
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CATCHER catcher;
        // Set back for each case, as the check after the set is gone expects no close at all: an
        // output that failed to open must not be closed.
        opens = closes = 0;
        open_result = c.result;
        set_sound_output(c.installed ? open_test_output : nullptr, c.installed ? close_test_output : nullptr);
        {
            SOUND_BUFFER_SET set;
            EXPECT_EQ(CATCHER::warnings(), c.warning);  // once for the whole set
            EXPECT_EQ(set.play(0, folder, "tone.wav", 100, true), SOUND_BUFFER_NONE);
            EXPECT_FALSE(set.is_playing(0));
            set.set_volume(0, 50);
            set.stop(-1);
            EXPECT_EQ(mix(1), (std::vector<int16_t>{0, 0}));
        }
        EXPECT_EQ(closes, 0);  // nothing was opened
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "Sound is off: no audio device was found.\n";
    const size_t first = said.find(line);
    // The line may be absent here, since an earlier test in the same process can have used up its
    // one appearance. If it is present, it must not come twice.
    if (first != std::string::npos) {
        EXPECT_EQ(said.find(line, first + 1), std::string::npos) << said;
    }
    EXPECT_EQ(said.find("Unknown sound error"), std::string::npos) << said;
    // Once the last buffer is gone, the next one tries the output again.
    open_result = SOUND_OK;
    set_sound_output(open_test_output, close_test_output);
    // A failed open is not remembered for good: the sets above are destroyed, so this one opens
    // the output afresh and plays.
    SOUND_BUFFER_SET set;
    EXPECT_EQ(set.play(0, folder, "tone.wav", 100, false), 0);
}

TEST(SoundErrors, TextsOfTheResultCodes) {
    // The missing driver has no text of its own and gets the same answer as an unknown code. The
    // texts are compared letter for letter, spelling included.
    const struct {
        uint32_t code;
        const char* text;
    } cases[] = {
        {SOUND_ERROR_UNSUPPORTED, "DirectSound ERROR: Unsuppoerted"},
        {SOUND_ERROR_NO_AGGREGATION, "DirectSound ERROR: No aggregation"},
        {SOUND_ERROR_OUT_OF_MEMORY, "DirectSound ERROR: Out of memory"},
        {SOUND_ERROR_INVALID_PARAMETER, "DirectSound ERROR: Invalid parameter"},
        {SOUND_ERROR_ALLOCATED, "DirectSound ERROR: Allocated"},
        {SOUND_ERROR_BAD_FORMAT, "DirectSound ERROR: Bad format"},
        {SOUND_ERROR_UNINITIALIZED, "DirectSound ERROR: Uninitialized"},
        {SOUND_ERROR_NO_DRIVER, "Unknown sound error"},
        {0x12345678u, "Unknown sound error"},
    };
    for (const auto& c : cases) EXPECT_STREQ(sound_error_text(c.code), c.text) << std::hex << c.code;
}

}  // namespace
