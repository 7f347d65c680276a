#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The teacher's animations, driven by named triggers ("TutorAddToQueue", "TutorTap",
// "TutorFastUpgrade", "TutorQueue", "ActionsNothing", "ShutUp", "WatchAd"). The overlay asks
// for a pose by name; the look of each is the teacher's own.
class TeacherAnimator : public engine::Component {
public:
    void SetTrigger(const std::string& trigger);
    // The triggers received, oldest first (for tests and the log of a scripted run).
    const std::vector<std::string>& Triggers() const { return triggers; }
    const std::string& Current() const;

protected:
    // Plays the pose of a trigger; the base keeps only the record.
    virtual void Play(const std::string& trigger) { (void)trigger; }

private:
    std::vector<std::string> triggers;
};

}  // namespace game
