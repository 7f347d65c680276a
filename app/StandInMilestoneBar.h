#pragma once

#include <deque>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/core/Landmark.h"
#include "game/core/Milestones.h"

namespace engine {
class Text;
}

namespace app {

// The milestone progress bar and its popup as the stand-in display shows them, until the real
// widgets exist: one line under the counters with the floors left to the milestone and to the next
// landmark, and the reached milestones and landmarks as popups shown one after another. The
// stand-in has no buttons, so a popup closes itself after POPUP_SECONDS and hands the point of its
// reward text to the game, from where the gems fly.
class StandInMilestoneBar : public engine::Component {
public:
    static constexpr float POPUP_SECONDS = 2.5f;

    void Start() override;
    void Update() override;

    void ShowLandmark(int index) { landmarkId = game::Landmark::FIRST_ID + index; }
    void HideLandmark() { landmarkId = -1; }
    void SetProgress(float progress, int floors, int milestoneId);
    void Hide() { shown = false; }
    void SetLandmarkFloors(int floors) { landmarkFloors = floors; }
    void QueuePopup(const game::Milestones::Milestone& milestone, std::function<void(glm::vec2)> closed);
    void QueuePopup(const game::Landmark& landmark, std::function<void(glm::vec2)> closed);

    // The line under the counters as the player reads it; empty while the bar is hidden.
    std::string LineText() const;
    bool IsPopupShown() const { return !popups.empty(); }

private:
    struct Popup {
        std::string text;
        int gems;
        std::function<void(glm::vec2)> closed;
    };

    engine::Text* line = nullptr;
    engine::Text* popupText = nullptr;
    bool shown = false;
    int milestoneId = 0;
    float fill = 0;
    int milestoneFloors = 0;
    int landmarkId = -1;
    int landmarkFloors = 0;
    std::string drawnLine;
    std::deque<Popup> popups;
    float popupShownFor = -1;  // below 0 while the first popup waits to be shown

    void Queue(std::string text, int gems, std::function<void(glm::vec2)> closed);
    void ShowOrClosePopup(float delta);
    glm::vec2 RewardPoint() const;
};

}  // namespace app
