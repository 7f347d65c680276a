#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/LocalSettings.h"
#include "game/core/PersistentManager.h"
#include "game/foundation/Extensions.h"
#include "game/services/Analytics.h"
#include "game/services/CrashUpload.h"
#include "game/ui/LongPressEventTrigger.h"
#include "game/ui/SettingsPopup.h"
#include "tests/game/ui/HudDisplayFixture.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

class RecordingUploader : public CrashUploader {
public:
    void Upload(CrashUpload upload) override { uploads.push_back(std::move(upload)); }
    std::vector<CrashUpload> uploads;
};

// The settings popup over the real display, with the device preferences in a folder of the test's
// own, where the save lives too; links and the crash upload are recorded.
class SettingsPopupTest : public HudDisplayFixture {
protected:
    SettingsPopupTest() {
        engine::DataPath::SetOverride(folder.Path());
        LocalSettings::Reset(prefs.get());
        Extensions::openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        LocalSettings::applyQuality = [this](int quality) { applied.push_back(quality); };
        Analytics::SetCrashUploader(&uploader);
    }
    ~SettingsPopupTest() override {
        Analytics::SetCrashUploader(nullptr);
        LocalSettings::applyQuality = nullptr;
        Extensions::openUrl = nullptr;
        LocalSettings::Reset(nullptr);
        engine::DataPath::SetOverride({});
    }

    static glm::vec2 Point(const engine::Component& part) {
        return part.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    SettingsPopup& Open() {
        Tap(Point(*hud->Root().Find("SafeArea/Settings")->GetComponent<engine::Button>()));
        Seconds(0.5);
        return hud->Settings();
    }
    // What the preferences file holds, read afresh as the next run would.
    int Stored(const char* key, int otherwise) const {
        return engine::Preferences(folder / "preferences.json").GetInt(key, otherwise);
    }

    tests::TempFolder folder{"settings-popup"};
    std::unique_ptr<engine::Preferences> prefs = std::make_unique<engine::Preferences>(folder / "preferences.json");
    std::vector<std::string> opened;
    std::vector<int> applied;
    RecordingUploader uploader;
};

// Each switch shows its state, is stored in the device preferences at once and takes effect at once;
// the popup opens showing what is stored.
TEST_F(SettingsPopupTest, EachSwitchIsStoredAndTakesEffectAtOnce) {
    SettingsPopup& popup = Open();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.soundText->GetText(), localization["sound"] + "\n" + localization["on"]);

    Tap(Point(*popup.soundButton));
    EXPECT_FALSE(LocalSettings::Get().Sound());
    EXPECT_EQ(Stored(LocalSettings::SOUND, -1), 0);
    EXPECT_EQ(sound.soundsEnabled, false);
    EXPECT_EQ(popup.soundImage->sprite, popup.buttons[SettingsPopup::SOUND_OFF]);
    EXPECT_EQ(popup.soundText->GetText(), localization["sound"] + "\n" + localization["off"]);

    Tap(Point(*popup.musicButton));
    EXPECT_EQ(Stored(LocalSettings::MUSIC, -1), 0);
    EXPECT_EQ(music.musicEnabled, false);
    bool vibrating = LocalSettings::Get().Vibrations();
    Tap(Point(*popup.vibrationButton));
    EXPECT_EQ(LocalSettings::Get().Vibrations(), !vibrating);
    EXPECT_EQ(Stored(LocalSettings::VIBRATION, -1), vibrating ? 0 : 1);

    // High to low and back: stored, applied, and named on the button.
    EXPECT_EQ(popup.qualityButtonText->GetText(), localization["quality_high"]);
    Tap(Point(*popup.qualityButton));
    EXPECT_EQ(Stored(LocalSettings::QUALITY, -1), 0);
    EXPECT_EQ(popup.qualityButtonText->GetText(), localization["quality_low"]);
    Tap(Point(*popup.qualityButton));
    EXPECT_EQ(applied, (std::vector<int>{0, 1}));

    Tap(Point(*popup.closeButton));
    Seconds(0.5);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    LocalSettings::Get().SetSound(true);
    Open();
    EXPECT_EQ(popup.soundImage->sprite, popup.buttons[SettingsPopup::SOUND_ON]) << "reopened, it shows what is stored";
    EXPECT_EQ(popup.musicImage->sprite, popup.buttons[SettingsPopup::MUSIC_OFF]);
}

// The links are the game data's, opened through the platform.
TEST_F(SettingsPopupTest, TheLinksOpenTheAddressesOfTheGameData) {
    SettingsPopup& popup = Open();
    const AboutSettings about = AboutSettings::Load();
    ASSERT_FALSE(about.policy.empty());
    Tap(Point(*popup.policyButton));
    Tap(Point(*popup.discordButton));
    EXPECT_EQ(opened, (std::vector<std::string>{about.policy, about.community}));
}

// Holding the policy button a second sends the save to support: the mail opens and the save goes to
// the crash endpoint. With no save yet, only the mail opens.
TEST_F(SettingsPopupTest, ALongPressOnThePolicySendsTheSaveAndWorksWithNoSaveYet) {
    SettingsPopup& popup = Open();
    const std::string mail = "mailto:" + popup.about.supportMail;
    glm::vec2 policy = Point(*popup.policyButton);

    Down(policy);
    Seconds(1.2);
    Up(policy);
    engine::MainThreadQueue::Main().RunPending();
    ASSERT_EQ(opened.size(), 2u) << "the mail, and the policy page as the press is lifted over the button";
    EXPECT_EQ(opened[0].rfind(mail, 0), 0u) << opened[0];
    EXPECT_TRUE(uploader.uploads.empty()) << "no save, nothing to upload";

    std::vector<uint8_t> save{1, 2, 3, 250};
    std::ofstream(PersistentManager::SavingPath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(save.data()), std::streamsize(save.size()));
    opened.clear();
    Down(policy);
    Seconds(0.5);
    EXPECT_TRUE(opened.empty()) << "half a second is no long press";
    Seconds(0.7);
    engine::MainThreadQueue::Main().RunPending();
    ASSERT_EQ(uploader.uploads.size(), 1u);
    EXPECT_EQ(uploader.uploads[0].body, save);
    EXPECT_EQ(uploader.uploads[0].point, SettingsPopup::SUPPORT_POINT);
    Seconds(1.0);
    EXPECT_EQ(uploader.uploads.size(), 1u) << "one press, one upload";
    Up(policy);
}

// The settings button asks once: a second tap while the popup shows queues no second popup.
TEST_F(SettingsPopupTest, ASecondTapOnTheSettingsButtonOpensNothingMore) {
    SettingsPopup& popup = Open();
    glm::vec2 button = Point(*hud->Root().Find("SafeArea/Settings")->GetComponent<engine::Button>());
    Tap(button);
    Tap(Point(*popup.closeButton));
    Seconds(1.0);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf()) << "no second showing waited behind the first";
    Open();
    EXPECT_TRUE(popup.IsShown()) << "once closed, the button opens it again";
}

// Base64 of the save, as support reads it from the clipboard.
TEST(SupportSaveText, IsStandardPaddedBase64) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    };
    for (const Case& c : {Case{{}, ""}, Case{{'f'}, "Zg=="}, Case{{'f', 'o'}, "Zm8="}, Case{{'f', 'o', 'o'}, "Zm9v"},
                          Case{{0xFB, 0xFF}, "+/8="}}) {
        EXPECT_EQ(Extensions::ToBase64(c.bytes), c.text);
    }
}

}  // namespace
}  // namespace game
