// The desktop's cloud-save plugin sending a save up: what it reads goes to the store whole, and a
// save it cannot read, or that holds nothing, never takes the place of the copy already there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "game/services/FolderCloudStore.h"
#include "game/services/StoreCloudSave.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class StoreCloudSaveTest : public ::testing::Test {
protected:
    void Upload(const std::string& file) {
        plugin.SaveToCloud((device / file).string(), "saving", 7);
        plugin.Flush();
    }

    game::FakeAnalytics analytics;
    tests::TempFolder device{"cloud-device"}, cloudFolder{"cloud-folder"};
    game::FolderCloudStore store{cloudFolder.Path()};
    game::StoreCloudSave plugin{store};
};

TEST_F(StoreCloudSaveTest, TheFileGoesUpAsItsReaderGivesIt) {
    device.Write("saving", "the save");
    Upload("saving");
    EXPECT_EQ(store.Load("saving"), Bytes("the save"));

    std::vector<std::string> read;
    plugin.readFile = [&](const std::string& path) {
        read.push_back(path);
        return Bytes("read by the game");
    };
    Upload("saving");
    EXPECT_EQ(read, std::vector<std::string>{(device / "saving").string()});
    EXPECT_EQ(store.Load("saving"), Bytes("read by the game"));
}

TEST_F(StoreCloudSaveTest, AMissingOrEmptySaveLeavesTheCloudCopyAndIsLogged) {
    store.Store("saving", Bytes("richer save"), 40);
    device.Write("empty", "");
    for (const char* file : {"missing", "empty"}) {
        Upload(file);
        EXPECT_EQ(store.Load("saving"), Bytes("richer save")) << file;
    }
    plugin.readFile = [](const std::string&) { return std::vector<uint8_t>{}; };
    Upload("saving");
    EXPECT_EQ(store.Load("saving"), Bytes("richer save")) << "a reader that found nothing";
    engine::MainThreadQueue::Main().RunPending();  // the worker's reports reach the crash log there
    EXPECT_EQ(analytics.crashLog.size(), 3u);
}

}  // namespace
