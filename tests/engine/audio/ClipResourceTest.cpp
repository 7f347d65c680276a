/*
 * Writes sound files into a temporary resource folder and loads them by path through a
 * NullAudioDevice. The resource root and the console log switch are shared by the whole process,
 * so SetUp changes them and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/WavBytes.h"

namespace {

using namespace wavbytes;

// A resource folder of its own for the test, with the previous one restored afterwards.
class ClipResourceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Must be read before SetRoot replaces it.
    previousRoot = engine::Resources::Root();
    // The seed and the fixture's address go into the name to keep runs from sharing a folder.
    root = std::filesystem::temp_directory_path() /
           ("bs-clips-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(root / "Sounds");
    engine::Resources::SetRoot(root);
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetConsoleEnabled(true);
    // The root moves away before its folder is deleted, so it does not point at a missing
    // directory.
    engine::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& name, const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(root / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::filesystem::path previousRoot;
  std::filesystem::path root;
  engine::NullAudioDevice device;
};

TEST_F(ClipResourceTest, LoadsByPathWithoutExtension) {
  // 8000 bytes are 4000 samples, or 0.5 s at 8000 Hz.
  Write("Sounds/wood1.wav", Wav({{"fmt ", FormatChunk(1, 1, 8000, 16)}, {"data", Bytes(8000, 0)}}));
  std::shared_ptr<engine::AudioClip> clip = device.LoadClipResource("Sounds/wood1");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Sounds/wood1");
  EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);
}

TEST_F(ClipResourceTest, AMissingSoundIsNoClipAndABrokenOneIsAnError) {
  EXPECT_EQ(device.LoadClipResource("Sounds/glass9"), nullptr);
  Write("Sounds/broken.wav", Bytes{'R', 'I', 'F', 'F', 1, 2});
  try {
    device.LoadClipResource("Sounds/broken");
    FAIL() << "a broken sound was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("\"Sounds/broken\""), std::string::npos)
        << error.what();
  }
}

}  // namespace
