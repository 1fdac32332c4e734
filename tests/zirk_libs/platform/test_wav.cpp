// Tests of the WAV chunk reader and the decoding of PCM samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "wav_test_files.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/wav_file.h"

namespace {

using namespace wav_test;

// Reads a WAV file made of the given bytes: the reader's answer, what it
// found, and the decoding's result and samples (decoded only after a read).
struct LOADED {
    bool found = false;
    WAV_INFO info;
    uint32_t result = SOUND_ERROR_READ_FAILED;
    WAV_SAMPLES samples;
};

LOADED load(const std::string& bytes) {
    test_support::TEMP_FOLDER temp;
    EXPECT_TRUE(test_support::write_file(temp.file("sound.wav"), bytes));
    FOLDER folder;
    EXPECT_TRUE(folder.set_absolute_path(temp.path().c_str()));
    DATA_FILE* file = folder.open_data_file("sound.wav", DATA_FILE_READ, 0);
    LOADED out;
    if (file == nullptr) return out;
    out.found = read_wav_chunks(*file, out.info);
    if (out.found) out.result = decode_wav_samples(*file, out.info, out.samples);
    close_data_file(&file);
    return out;
}

TEST(Wav, EachPcmFormatDecodesTo16BitFrames) {
    const struct {
        const char* name;
        uint16_t channels;
        uint16_t bits;
        std::string data;
        int16_t decoded_channels;
        std::vector<int16_t> samples;
    } cases[] = {
        {"8-bit mono", 1, 8, pcm8({0x80, 0xFF, 0x00, 0x81}), 1, {0, 32512, -32768, 256}},
        {"8-bit stereo", 2, 8, pcm8({0x00, 0xFF, 0x80, 0x7F}), 2, {-32768, 32512, 0, -256}},
        {"16-bit mono", 1, 16, pcm16({0, 32767, -32768, -2}), 1, {0, 32767, -32768, -2}},
        {"16-bit stereo", 2, 16, pcm16({100, -100, 2000, -2000}), 2, {100, -100, 2000, -2000}},
        {"channel count 0 is mono", 0, 16, pcm16({5, 6}), 1, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LOADED loaded = load(pcm_wav(c.channels, 11025, c.bits, c.data));
        ASSERT_TRUE(loaded.found);
        ASSERT_EQ(loaded.result, SOUND_OK);
        EXPECT_EQ(loaded.samples.sample_rate, 11025);
        EXPECT_EQ(loaded.samples.channels, c.decoded_channels);
        EXPECT_EQ(loaded.samples.samples, c.samples);
        EXPECT_EQ(loaded.info.format.bits_per_sample, c.bits);
        EXPECT_EQ(loaded.info.data_offset, 44);
    }
}

TEST(Wav, ChunkLayoutsThatStillLoad) {
    const std::string fmt = chunk("fmt ", format_body(1, 1, 8000, 16));
    const std::string data = chunk("data", pcm16({1, 2, 3}));
    const struct {
        const char* name;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"format chunk of 18 bytes", riff(chunk("fmt ", format_body(1, 1, 8000, 16, 0, 2)) + data),
         "\tMalformed format subchunk which contains extra byes! (is 18 bytes should be 16 bytes)\n"
         "\tWill continue assuming start of fmt chunk is valid.\n\tSkipping 2 bytes.\n"},
        {"trailing junk", riff(fmt + data) + "\x01\x02\xAB",
         "Incompete subchunk header (most likely trailing bytes at end of file)\n\t0x1 0x2 0xAB \n"},
        {"odd-length chunk before the data", riff(fmt + chunk("LIST", "abc") + data),
         "Got 'LIST' subchunk\n\tSubchunk skipped (length 3)\n"},
        {"format after data, second data ignored", riff(data + chunk("data", pcm16({9})) + fmt),
         "\tData offset stored (length 6)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CATCHER catcher;
        LOADED loaded = load(c.bytes);
        ASSERT_TRUE(loaded.found);
        ASSERT_EQ(loaded.result, SOUND_OK);
        EXPECT_EQ(loaded.samples.samples, (std::vector<int16_t>{1, 2, 3}));
        const std::string log = CATCHER::wav_log();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(log.rfind("Complete\n\n"), log.size() - 10) << log;
    }
}

TEST(Wav, LogOfAPlainFile) {
    CATCHER catcher;
    ASSERT_TRUE(load(pcm_wav(1, 8000, 16, pcm16({1, 2}))).found);
    EXPECT_EQ(CATCHER::wav_log(),
              "Starting WAV load\nFound RIFF header\nGot WAVE format RIFF\n"
              "Reading subchunk from file offset 12\nGot 'fmt ' subchunk\n\tFormat subchunk read in\n"
              "Reading subchunk from file offset 36\nGot 'data' subchunk\n\tData offset stored (length 4)\n"
              "Complete\n\n");
}

TEST(Wav, FilesTheReaderRejects) {
    const std::string fmt = chunk("fmt ", format_body(1, 1, 8000, 16));
    const std::string data = chunk("data", pcm16({1, 2}));
    const struct {
        const char* name;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"empty file", "", "RIFF header missing\n"},
        {"not RIFF", "RIFX" + le32(4) + "WAVE" + fmt + data, "RIFF header missing\n"},
        {"not WAVE", "RIFF" + le32(4) + "AVI " + fmt + data, "RIFF format is not WAVE\n"},
        {"format chunk too short", riff(chunk("fmt ", format_body(1, 1, 8000, 16).substr(0, 14)) + data),
         "\tFormat subchunk does not contain enough byes!\n"},
        {"format chunk cut by the end", riff(data) + "fmt " + le32(16) + "abc",
         "\tFormat subchunk does not contain enough byes!\n"},
        {"no data chunk", riff(fmt), "Complete\n\n"},
        {"no format chunk", riff(data), "Complete\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CATCHER catcher;
        EXPECT_FALSE(load(c.bytes).found);
        EXPECT_NE(CATCHER::wav_log().find(c.logged), std::string::npos) << CATCHER::wav_log();
    }
}

TEST(Wav, SamplesThatCannotBePlayed) {
    const std::string data = pcm16({1, 2, 3, 4});
    const struct {
        const char* name;
        std::string format;
        std::string data;
        uint32_t result;
    } cases[] = {
        {"float samples", format_body(3, 1, 8000, 32), data, SOUND_ERROR_BAD_FORMAT},
        {"24-bit samples", format_body(1, 1, 8000, 24), data + data, SOUND_ERROR_BAD_FORMAT},
        {"block alignment not the frame size", format_body(1, 2, 8000, 16, 2), data, SOUND_ERROR_BAD_FORMAT},
        {"four channels", format_body(1, 4, 8000, 16), data, SOUND_ERROR_BAD_FORMAT},
        {"sample rate too low", format_body(1, 1, 99, 16), data, SOUND_ERROR_INVALID_PARAMETER},
        {"sample rate too high", format_body(1, 1, 200001, 16), data, SOUND_ERROR_INVALID_PARAMETER},
        {"data of 2 bytes", format_body(1, 1, 8000, 16), pcm16({1}), SOUND_ERROR_INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LOADED loaded = load(riff(chunk("fmt ", c.format) + chunk("data", c.data)));
        ASSERT_TRUE(loaded.found);
        EXPECT_EQ(loaded.result, c.result);
        EXPECT_TRUE(loaded.samples.samples.empty());
    }
}

TEST(Wav, DataChunkLongerThanTheFileKeepsWhatIsThere) {
    const std::string fmt = chunk("fmt ", format_body(1, 1, 8000, 16));
    for (uint32_t claimed : {1000u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(claimed);
        LOADED loaded = load(riff(fmt + "data" + le32(claimed) + pcm16({7, 8, 9}) + "\x01"));
        ASSERT_TRUE(loaded.found);
        EXPECT_EQ(loaded.info.data_length, claimed);
        ASSERT_EQ(loaded.result, SOUND_OK);
        EXPECT_EQ(loaded.samples.samples, (std::vector<int16_t>{7, 8, 9}));
    }
}

}  // namespace
