#pragma once

#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {

// The pictures of the milestones and landmarks, as the interface art draws them: milestone
// pictures by milestone id (0 the ground, 1 the clouds ... 6 Mars) in a small, a medium (coloured
// and grey) and a big size, and landmark pictures by landmark id minus 200. Each list is an atlas
// of the art ("milestones_small", "milestones_medium", "milestones_grey", "milestones_big",
// "landmarks", "landmarks_small"), read on first use and registered; a missing one is an error
// naming it.
class MilestoneIcons {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    static Sprites Small() { return Read("milestones_small"); }
    static Sprites Medium() { return Read("milestones_medium"); }
    static Sprites MediumBw() { return Read("milestones_grey"); }
    static Sprites Big() { return Read("milestones_big"); }
    static Sprites Landmarks() { return Read("landmarks"); }
    static Sprites LandmarksSmall() { return Read("landmarks_small"); }

private:
    static Sprites Read(const char* atlas);
};

}  // namespace game
