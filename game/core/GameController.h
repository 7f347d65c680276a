#pragma once

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/SettingsV2.h"

namespace game {

// The game controller: starts a run (preferences, the save, the last location), owns the save
// root and the current location's record for the rest of it, keeps the player's gems and the
// tutorial's progress, and switches between the Earth (0) and the Moon (1). It draws nothing; the
// level controller runs the location it opens.
class GameController : public engine::Component {
public:
    static constexpr int TUTORIAL_STEPS = 4;  // tutorialStepsAll
    static constexpr int EARTH = 0;
    static constexpr int MOON = 1;

    GameController();
    ~GameController() override;

    void Awake() override;
    // The start-up: device preferences, the frame-rate target, the save (or a new game), the
    // last location, and the frame-rate test when the quality is high.
    void Start() override;
    static constexpr int TARGET_FRAME_RATE = 300;

    // --- gems ---
    int Hard() const { return hard; }
    // Stores a new balance and shows it.
    void SetHard(int gems);
    // Adds gems (a negative amount spends them) and shows the balance.
    void AddHard(int gems);
    // Adds gems to the balance without showing them yet: a reward whose flight to the counter is
    // still to come is kept safe at once, and ShowHard shows it when the flight arrives.
    void CreditHard(int gems) { hard += gems; }
    // Shows the balance on the gem counter.
    void ShowHard() const;
    // Pays gems when the balance allows it; a refused payment (too few, or a negative count)
    // changes nothing and returns false.
    bool MinusGems(int count);

    // --- tutorial ---
    int TutorialSteps() const { return tutorialSteps; }
    // Every tutorial step is done.
    virtual bool IsAllTutorials() const { return tutorialSteps >= TUTORIAL_STEPS; }
    // A tutorial step was completed; the last one starts the sign-in and the first timers.
    void TutorialStepDone(int step);

    // --- the save root and the locations ---
    const SettingsV2& Settings() const { return settings; }
    // The current location's record (an element of the root's locations).
    LocationSettings& Location() { return settings.locations.at(static_cast<std::size_t>(locationIndex)); }
    int LocationIndex() const { return locationIndex; }
    // Installs a save root, or a new game for none, and opens its last location.
    void LoadGame(std::optional<SettingsV2> loaded);
    // A new location record: no coins, eight resources at 0, eight types at tier 0 and pump 1 with
    // only type 0 open, no floors.
    static LocationSettings CreateEmptyLocation(int index);
    // Asks the level controller to load the current location.
    void OpenLocation();
    // Saves the current location and opens another one, making its record when it has none.
    void ChangeLocation(int index);
    void EarthClicked() { ChangeLocation(EARTH); }
    // Opens the Moon once it is bought.
    void MoonClicked();
    bool IsMoonUnlocked() const { return settings.locations.size() > 1; }
    // Appends the Moon's record once; neither switches nor saves.
    void UnlockMoon();
    // Copies the gathered location record into the current one and completes the root for
    // writing; returns the copy of the root the save writes (taken on the main thread).
    SettingsV2 Save(LocationSettings gathered, std::optional<double> doubleSpeedLeft);
    // The milestone of all locations the building works toward and the fraction done of it.
    std::pair<int, float> GetGlobalProgress() const;
    // Going to the background: the reminders of the next milestone from the last save, and the
    // end of the build queue from the live building, replace what was scheduled.
    void UpdateNotifications();
    void RemoveAllNotifications();
    // Adopts a cloud save that holds strictly more floors than the running game.
    void LoadedCloudSaving(SettingsV2 cloud);

private:
    // Samples the frames of five seconds of play, five seconds in, and lowers the graphics
    // quality when over 30 percent of them took longer than 0.04 seconds.
    engine::Routine FPSTest();

    SettingsV2 settings;
    int locationIndex = 0;
    int hard = 0;
    int tutorialSteps = 0;
};

}  // namespace game
