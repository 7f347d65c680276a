// The save files: writing, installing, the fallback over damaged files, a full disk and the cloud
// copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/AtomicFile.h"
#include "game/core/PersistentManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveFolder.h"

namespace game {
namespace {

SettingsV2 WithFloors(int floors, int gems = 0) {
    SettingsV2 settings;
    settings.hard = gems;
    LocationSettings earth;
    earth.resources.assign(8, 0);
    earth.floorTypes.assign(8, {0, 1, false});
    for (int i = 0; i < floors; ++i) earth.floorsHistory.push_back(FloorSettings("hall", "p" + std::to_string(i % 3), 0, false, false, 0, 0));
    settings.locations = {earth};
    return settings;
}

TEST(SaveFiles, SaveWritesTheCheckedFileAndKeepsTheTemporaryOne) {
    tests::SaveFolder folder;
    ASSERT_FALSE(PersistentManager::Load());
    PersistentManager::Save(WithFloors(3, 9));
    EXPECT_EQ(folder.Bytes("saving"), PersistentManager::Encode(WithFloors(3, 9)));
    EXPECT_EQ(folder.Bytes("temp_saving"), folder.Bytes("saving"));
    EXPECT_EQ(PersistentManager::Load(), WithFloors(3, 9));
    EXPECT_TRUE(folder.Reports().crashes.empty());
}

// Each way a file can be damaged: the game falls back to the other file, or to a new game, and
// every unreadable file is kept aside so that no save is lost.
TEST(SaveFiles, DamagedFilesFallBackAndAreKeptAside) {
    const std::vector<uint8_t> good = PersistentManager::Encode(WithFloors(5));
    const std::vector<uint8_t> older = PersistentManager::Encode(WithFloors(4));
    std::vector<uint8_t> torn(good.begin(), good.begin() + 30);
    std::vector<uint8_t> junk(200, 0xA5);
    std::vector<uint8_t> wrongVersion = good;
    wrongVersion[0] ^= 0x05 ^ 0x07;  // deciphers to version 7
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    struct Case {
        const char* name;
        std::vector<uint8_t> saving, temp;
        int expectedFloors;  // -1: a new game
        std::size_t keptAside;
    };
    const Case cases[] = {
        {"torn", torn, older, 4, 1},
        {"truncated", truncated, older, 4, 1},
        {"junk", junk, older, 4, 1},
        {"wrong version", wrongVersion, older, 4, 1},
        {"empty", {}, older, 4, 0},
        {"both bad", junk, torn, -1, 2},
        {"good saving, bad temp", good, junk, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::SaveFolder folder;
        tests::LogCapture quiet;
        folder.Write("saving", c.saving);
        folder.Write("temp_saving", c.temp);
        std::optional<SettingsV2> loaded = PersistentManager::Load();
        if (c.expectedFloors < 0) {
            EXPECT_FALSE(loaded);
        } else {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->TotalFloors(), c.expectedFloors);
        }
        // Both files are still there as they were, and a copy of each unreadable one is kept.
        EXPECT_EQ(folder.Bytes("saving"), c.saving);
        EXPECT_EQ(folder.Bytes("temp_saving"), c.temp);
        auto aside = [&] { return folder.Files("saving.damaged-").size() + folder.Files("temp_saving.damaged-").size(); };
        EXPECT_EQ(aside(), c.keptAside);
        // A second start keeps no second copy of the same damaged content.
        PersistentManager::Load();
        EXPECT_EQ(aside(), c.keptAside);
    }
}

TEST(SaveFiles, ASaveThatCannotBeWrittenLeavesTheLastGoodFile) {
    tests::SaveFolder folder;
    tests::LogCapture quiet;
    PersistentManager::Save(WithFloors(2));
    const std::vector<uint8_t> before = folder.Bytes("saving");
    SettingsV2 tooMany = WithFloors(2);
    tooMany.locations[0].nextFloors.assign(300, 0);
    EXPECT_FALSE(PersistentManager::Save(tooMany));
    EXPECT_EQ(folder.Bytes("saving"), before);
    ASSERT_EQ(folder.Reports().crashes.size(), 1u);
    EXPECT_NE(folder.Reports().crashes[0].find("persistent_manager.save: queued floor count 300"), std::string::npos);
}

// Plays a full disk on the writes of the named files: the writer fails as the system does when
// no block is left, before anything reaches the file.
class FullDisk {
public:
    explicit FullDisk(std::vector<std::string> names) : names(std::move(names)), real(PersistentManager::write) {
        PersistentManager::write = [this](const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
            if (std::find(this->names.begin(), this->names.end(), path.filename()) == this->names.end()) {
                real(path, bytes);
                return;
            }
            ++failed;
            throw engine::FileError("Cannot write '" + path.string() + "': No space left on device", ENOSPC);
        };
    }
    ~FullDisk() { PersistentManager::write = real; }

    std::vector<std::string> names;
    PersistentManager::Writer real;
    int failed = 0;
};

// A full disk loses no file: whether the temporary file or the install of "saving" fails, the
// last good save stays and loads, the player is alerted once a run however often it fails, and
// nothing is sent as a crash. Once there is room again the next save goes through.
TEST(SaveFiles, AFullDiskKeepsTheLastGoodSaveAndAlertsOnce) {
    for (const char* failing : {"temp_saving", "saving"}) {
        tests::SaveFolder folder;
        tests::LogCapture log;
        PersistentManager::Save(WithFloors(2, 4));
        const std::vector<uint8_t> good = folder.Bytes("saving");
        {
            FullDisk full({failing});
            for (int floors : {3, 4, 5}) EXPECT_FALSE(PersistentManager::Save(WithFloors(floors))) << failing;
            EXPECT_EQ(full.failed, 3) << failing;
        }
        EXPECT_EQ(folder.Bytes("saving"), good) << failing;
        EXPECT_EQ(PersistentManager::Load(), WithFloors(2, 4)) << failing;
        EXPECT_EQ(folder.Reports().diskFull, 1) << failing;
        EXPECT_TRUE(folder.Reports().crashes.empty()) << failing;
        EXPECT_TRUE(folder.Files("saving.damaged").empty()) << failing;
        EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "the disk is full")) << failing;

        PersistentManager::Save(WithFloors(6));
        EXPECT_EQ(PersistentManager::Load(), WithFloors(6)) << failing;
        EXPECT_EQ(folder.Reports().diskFull, 1) << failing;
    }
}

TEST(SaveFiles, CloudCopyWinsOnlyWithMoreFloors) {
    for (int cloudFloors : {6, 5, 4}) {
        tests::SaveFolder folder;
        folder.Write("saving", PersistentManager::Encode(WithFloors(5, 1)));
        folder.Write("cloud_saving", PersistentManager::Encode(WithFloors(cloudFloors, 2)));
        EXPECT_EQ(PersistentManager::Load()->hard, cloudFloors > 5 ? 2 : 1) << cloudFloors;
    }
    tests::SaveFolder folder;
    folder.Write("cloud_saving", {});
    EXPECT_FALSE(PersistentManager::Load());
    EXPECT_FALSE(std::filesystem::exists(folder / "cloud_saving"));
}

TEST(SaveFiles, CloudMirrorAtMostEveryThirtySecondsOfGameTime) {
    tests::SaveFolder folder;
    PersistentManager::time = 29;
    EXPECT_FALSE(PersistentManager::Save(WithFloors(1)));  // the first 30 seconds of a run mirror nothing
    PersistentManager::time = 30.5;
    EXPECT_EQ(PersistentManager::Save(WithFloors(3)), 3);
    PersistentManager::time = 60.5;
    EXPECT_FALSE(PersistentManager::Save(WithFloors(3)));
    PersistentManager::time = 61;
    EXPECT_EQ(PersistentManager::Save(WithFloors(4)), 4);
}

// The cloud mirror reads the save from its own thread: while a save is being written it waits, and
// then sends the new save, never the one that is being replaced.
TEST(SaveFiles, TheCloudMirrorReadsTheSaveOnlyWhenNoSaveIsBeingWritten) {
    tests::SaveFolder folder;
    PersistentManager::Save(WithFloors(2));
    std::promise<void> writing, release;
    std::shared_future<void> released = release.get_future().share();
    const PersistentManager::Writer real = PersistentManager::write;
    bool first = true;
    PersistentManager::write = [&](const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        if (std::exchange(first, false)) {
            writing.set_value();
            released.wait();
        }
        real(path, bytes);
    };
    std::thread saver([] { PersistentManager::Save(WithFloors(6)); });
    writing.get_future().wait();
    std::future<std::vector<uint8_t>> mirror =
        std::async(std::launch::async, [] { return PersistentManager::ReadUnderSaveLock(PersistentManager::SavingPath()); });
    EXPECT_EQ(mirror.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout) << "read while a save was written";
    release.set_value();
    saver.join();
    PersistentManager::write = real;
    EXPECT_EQ(mirror.get(), PersistentManager::Encode(WithFloors(6)));
}

}  // namespace
}  // namespace game
