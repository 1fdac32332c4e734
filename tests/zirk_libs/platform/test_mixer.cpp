// Tests of the engine's software mixer: levels, pan, summing, looping and rate conversion.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "zirk/sound_mixer.h"

namespace {

std::shared_ptr<const WAV_SAMPLES> sound(int32_t rate, int16_t channels, std::vector<int16_t> samples) {
    auto out = std::make_shared<WAV_SAMPLES>();
    out->sample_rate = rate;
    out->channels = channels;
    out->samples = std::move(samples);
    return out;
}

// Mixes frames stereo frames and answers them as left, right, left, ...
std::vector<int16_t> mix(SOUND_MIXER& mixer, int32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(2 * frames), 12345);
    mixer.mix(out.data(), frames);
    return out;
}

// Left channel only.
std::vector<int16_t> left(const std::vector<int16_t>& frames) {
    std::vector<int16_t> out;
    for (size_t i = 0; i < frames.size(); i += 2) out.push_back(frames[i]);
    return out;
}

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        mixer.set_output_rate(8000);
        mixer.attach(&voice);
    }
    void TearDown() override { mixer.detach(&voice); }

    SOUND_MIXER mixer;
    SOUND_VOICE voice;
};

TEST_F(MixerTest, OneShotPlaysOnceThenStopsAndRewinds) {
    mixer.set_samples(&voice, sound(8000, 1, {100, -200, 300}));
    EXPECT_EQ(mix(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));  // loaded, not started
    mixer.start(&voice, false);
    EXPECT_TRUE(mixer.is_playing(&voice));
    EXPECT_EQ(mix(mixer, 5), (std::vector<int16_t>{100, 100, -200, -200, 300, 300, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.is_playing(&voice));
    mixer.start(&voice, false);  // from the start again
    EXPECT_EQ(left(mix(mixer, 2)), (std::vector<int16_t>{100, -200}));

    // Stop rewinds: the next start begins at the first frame.
    mixer.stop(&voice);
    EXPECT_FALSE(mixer.is_playing(&voice));
    mixer.start(&voice, false);
    EXPECT_EQ(left(mix(mixer, 1)), (std::vector<int16_t>{100}));

    // New samples stop the voice; a detached voice is not mixed.
    mixer.set_samples(&voice, sound(8000, 1, {7}));
    EXPECT_FALSE(mixer.is_playing(&voice));
    mixer.start(&voice, false);
    mixer.detach(&voice);
    EXPECT_EQ(left(mix(mixer, 1)), (std::vector<int16_t>{0}));
}

TEST_F(MixerTest, LoopStartsOverAndStereoKeepsItsChannels) {
    mixer.set_samples(&voice, sound(8000, 2, {1, -1, 2, -2, 3, -3}));
    mixer.start(&voice, true);
    EXPECT_EQ(mix(mixer, 4), (std::vector<int16_t>{1, -1, 2, -2, 3, -3, 1, -1}));
    // Across more than one internal block.
    std::vector<int16_t> long_mix = mix(mixer, 1000);
    for (int32_t i = 0; i < 1000; ++i) {
        const auto expected = static_cast<int16_t>((i + 1) % 3 + 1);
        ASSERT_EQ(long_mix[2 * i], expected) << i;
        ASSERT_EQ(long_mix[2 * i + 1], -expected) << i;
    }
    EXPECT_TRUE(mixer.is_playing(&voice));
    mixer.set_samples(&voice, nullptr);
    mixer.start(&voice, true);  // nothing loaded: nothing plays
    EXPECT_FALSE(mixer.is_playing(&voice));
}

TEST_F(MixerTest, VolumeAndPanLevels) {
    const struct {
        int32_t volume;
        int32_t pan;
        int16_t left;
        int16_t right;
    } cases[] = {
        {0, 0, 10000, 10000},     {-10000, 0, 0, 0}, {-600, 0, 5012, 5012},  // -6 dB: 10^(-0.3)
        {-2000, 0, 1000, 1000},                                              // -20 dB
        {0, -10000, 10000, 0},                                               // full left
        {0, 10000, 0, 10000},                                                // full right
        {0, -600, 10000, 5012},    // towards the left lowers the right
        {-2000, 2000, 100, 1000},  // both levels multiply
        {-20000, 0, 0, 0},         // clamped to silence
    };
    mixer.set_samples(&voice, sound(8000, 1, std::vector<int16_t>(4, 10000)));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " / " << c.pan);
        mixer.set_volume(&voice, c.volume);
        mixer.set_pan(&voice, c.pan);
        mixer.stop(&voice);
        mixer.start(&voice, false);
        std::vector<int16_t> out = mix(mixer, 1);
        EXPECT_EQ(out[0], c.left);
        EXPECT_EQ(out[1], c.right);
    }
    EXPECT_FLOAT_EQ(sound_level_gain(-10000), 0.0f);
    EXPECT_FLOAT_EQ(sound_level_gain(0), 1.0f);
    EXPECT_NEAR(sound_level_gain(-4950), 0.003350, 1e-6);
}

TEST_F(MixerTest, VoicesAddUpAndClip) {
    SOUND_VOICE other;
    mixer.attach(&other);
    mixer.set_samples(&voice, sound(8000, 1, {30000, -30000, 1000}));
    mixer.set_samples(&other, sound(8000, 2, {30000, 10, -30000, -10, 500, -2000}));
    mixer.start(&voice, false);
    mixer.start(&other, false);
    EXPECT_EQ(mix(mixer, 3), (std::vector<int16_t>{32767, 30010, -32768, -30010, 1500, -1000}));
    mixer.detach(&other);
}

TEST_F(MixerTest, OtherSampleRatesAreConverted) {
    // Half the output rate: every source frame lasts two output frames, the
    // one between interpolated; the last holds its value.
    mixer.set_samples(&voice, sound(4000, 1, {0, 1000, 2000}));
    mixer.start(&voice, false);
    EXPECT_EQ(left(mix(mixer, 8)), (std::vector<int16_t>{0, 500, 1000, 1500, 2000, 2000, 0, 0}));
    EXPECT_FALSE(mixer.is_playing(&voice));

    // Twice the output rate: every other source frame.
    mixer.set_samples(&voice, sound(16000, 1, {0, 1, 2, 3, 4, 5}));
    mixer.start(&voice, false);
    EXPECT_EQ(left(mix(mixer, 4)), (std::vector<int16_t>{0, 2, 4, 0}));

    // A changed output rate applies from the next block.
    mixer.set_output_rate(16000);
    EXPECT_EQ(mixer.get_output_rate(), 16000);
    mixer.start(&voice, false);
    EXPECT_EQ(left(mix(mixer, 3)), (std::vector<int16_t>{0, 1, 2}));
}

}  // namespace
