// The synthesised sounds: the sound list, each clip's WAV header, that every clip makes a sound,
// that each block sound has clips, and that the looping sounds join without a jump.
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioDecoder.h"
#include "tests/tools/ArtFiles.h"

namespace {

using namespace art_test;

// Builds the value from little-endian bytes, widening each before its shift: 44 AC 00 00 (hex)
// gives 44100. The caller must make sure that at + 3 is inside the buffer.
uint32_t U32(const std::vector<uint8_t>& b, std::size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, std::size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Root mean square as a share of full scale: samples that are all 16384 or -16384 give 0.5. With
// no samples the division gives NaN, which fails every comparison made on the result.
double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples) sum += double(s) * s;
    return std::sqrt(sum / double(samples.size())) / 32768.0;
}

std::vector<std::string> SoundList() { return ReadLines(ResourceDir() / "Sounds" / "sounds.txt"); }

TEST(Sounds, TheListNamesEveryClipOfTheSourceInOrder) {
    EXPECT_EQ(SoundList(), ReadLines(ArtDir() / "sounds.txt"));
}

TEST(Sounds, EveryClipIsA16BitMonoWavAt44100HzThatMakesASound) {
    std::vector<std::string> files;
    for (const std::string& clip : SoundList()) files.push_back("Sounds/" + clip);
    for (const std::string& track : ReadLines(ArtDir() / "music.txt")) files.push_back("Music/" + track);
    for (const std::string& file : files) {
        const std::vector<uint8_t> b = ReadBytes(ResourceDir() / (file + ".wav"));
        // The fixed offsets below reach byte 43, so a shorter file has to end the test here rather
        // than be read past its end.
        ASSERT_GE(b.size(), 44u) << file;
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << file;
        // A RIFF size leaves out the first eight bytes, the tag and the size field itself.
        EXPECT_EQ(U32(b, 4), b.size() - 8) << file;
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ") << file;
        EXPECT_EQ(U16(b, 20), 1) << file << ": PCM";
        EXPECT_EQ(U16(b, 22), 1) << file << ": mono";
        EXPECT_EQ(U32(b, 24), 44100u) << file;
        EXPECT_EQ(U16(b, 34), 16) << file;
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data") << file;
        // The samples must start right after a 44-byte header and run to the end of the file, so
        // an extra chunk before or after them fails the test.
        EXPECT_EQ(U32(b, 40), b.size() - 44) << file;
        const engine::PcmData pcm = engine::DecodeWav(b, file);
        EXPECT_GT(pcm.Duration(), 0.05) << file;
        // 0.02 of full scale is an RMS of about 655 in 16-bit steps.
        EXPECT_GT(Rms(pcm.samples), 0.02) << file << " is silent";
    }
}

// The interface's clips come often (a refusal on every locked tap): none may be much louder than
// the rest, here within 6 dB of their middle loudness.
TEST(Sounds, TheInterfaceSoundsAreAboutEquallyLoud) {
    const char* const clips[] = {"add_to_queue", "open_menu", "close_menu", "inactive_button", "collect_reward",
                                 "upgrade", "evolve", "big_unlock", "whoosh", "coin"};
    std::vector<double> levels;
    for (const char* clip : clips) {
        const std::string file = std::string("Sounds/") + clip;
        levels.push_back(Rms(engine::DecodeWav(ReadBytes(ResourceDir() / (file + ".wav")), file).samples));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    // With ten clips this is sorted[5], the sixth quietest, and not the mean of the two middle
    // ones. One very loud clip therefore hardly moves the reference.
    const double middle = sorted[sorted.size() / 2];
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_LT(levels[i], middle * 2.0) << clips[i] << " stands out above the others";
        EXPECT_GT(levels[i], middle * 0.5) << clips[i] << " is lost under the others";
    }
}

TEST(Sounds, EverySoundNameOfTheBlocksHasAtLeastOneClip) {
    std::set<std::string> sounds;
    // Dropping digits and hyphens folds numbered variants into one name: "wood-1" and "wood-2"
    // would both become "wood". Digits are dropped anywhere in the name, not just at its end.
    for (const std::string& clip : SoundList()) sounds.insert(std::regex_replace(clip, std::regex("[\\d-]"), ""));
    const auto blocks = ReadJson(DataDir() / "blocks.json");
    for (const char* section : {"prefabs", "materials", "blocks"})
        for (const auto& [name, block] : blocks[section].items()) {
            // Entries without a sound, or with one that is not a string, are passed over.
            if (block.contains("sound") && block["sound"].is_string()) {
                EXPECT_TRUE(sounds.count(block["sound"].get<std::string>())) << section << " " << name;
            }
        }
}

TEST(Sounds, LoopsJoinWithoutAJump) {
    std::vector<std::string> loops = {"Sounds/drone", "Sounds/dialog"};
    for (const std::string& track : ReadLines(ArtDir() / "music.txt")) loops.push_back("Music/" + track);
    for (const std::string& loop : loops) {
        const engine::PcmData pcm = engine::DecodeWav(ReadBytes(ResourceDir() / (loop + ".wav")), loop);
        // The step from the last sample back to the first is no bigger than steps inside the loop.
        int largest = 0;
        // The 16-bit samples are promoted to int before the subtraction, so even a step from
        // -32768 to 32767 gives 65535 without overflow.
        for (std::size_t i = 1; i < pcm.samples.size(); ++i) largest = std::max(largest, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
        EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), largest) << loop;
    }
}

} // namespace
