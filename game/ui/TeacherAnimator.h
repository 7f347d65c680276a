#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The teacher's animations, driven by the overlay's named triggers ("TutorAddToQueue", "TutorTap",
// "TutorFastUpgrade", "TutorQueue", "WatchAd": she talks and points; "ShutUp": she has finished a
// sentence and keeps pointing; "ActionsNothing": she stands at rest). Each trigger plays a clip of
// the figure's animator below this object.
class TeacherAnimator : public engine::Component {
public:
    void SetTrigger(const std::string& trigger);
    // The triggers received, oldest first (for tests and the log of a scripted run).
    const std::vector<std::string>& Triggers() const { return triggers; }
    const std::string& Current() const;
    // The figure's clip that a trigger plays.
    static std::string_view ClipFor(std::string_view trigger);

private:
    std::vector<std::string> triggers;
};

}  // namespace game
