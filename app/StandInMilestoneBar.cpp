/*
 * Draws a progress line and shows queued popups one at a time. The setters only store values;
 * Update builds the line from them and touches the text object only when the result differs from
 * the last one drawn. Popups wait in a queue whose front is the one on screen, and popupShownFor
 * tells whether that front is still waiting or for how long it has been visible. When its time is
 * up, its closed callback receives the screen point of the popup.
 */
#include "app/StandInMilestoneBar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/HudText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"

namespace app {
namespace {

constexpr int BAR_CELLS = 10;
constexpr const char* GEM_COLOR = "#7CF0FF";

// The lambda uses localization without a check, so it may run only while one is set. The fallback
// for id 7 reads "milestone 7".
std::string MilestoneName(int id) {
    return WordsOr([id] { return game::Controller::localization->GetMilestoneName(id); },
                  "milestone " + std::to_string(id));
}

std::string RewardLine(int gems) {
    std::string label = WordsOr([] { return (*game::Controller::localization)["your_reward"]; }, "Reward:");
    return label + " <color=" + GEM_COLOR + ">+" + std::to_string(gems) + "</color>";
}

// A rich text as one plain log line: tags dropped, lines joined.
std::string LogLine(const std::string& text) {
    std::string line;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        // The flag is set before this line and cleared after it, so both brackets are dropped with
        // the tag: "<size=40>Hi</size>", a line break and "you" become "Hi / you". A bare '<' in
        // the text would swallow everything up to the next '>'.
        if (!inTag) line += c == '\n' ? std::string(" / ") : std::string(1, c);
        if (c == '>') inTag = false;
    }
    return line;
}

}  // namespace

void StandInMilestoneBar::Start() {
    engine::GameObject* canvas = GetScene().CreateObject("MilestoneCanvas", &GetGameObject());
    canvas->AddComponent<engine::Canvas>();
    // Under the counters (coins, floor, queue) at the top left.
    using Align = engine::TextAlign;
    using Vertical = engine::TextVerticalAlign;
    line = AddHudText(*canvas, "MilestoneLine", {{0, 1}, {40, -200}, 40, Align::LEFT, Vertical::MIDDLE, {1045, 300}});
    popupText =
        AddHudText(*canvas, "MilestonePopup", {{0.5f, 0.4f}, {0, 0}, 60, Align::CENTER, Vertical::MIDDLE, {1045, 300}});
}

void StandInMilestoneBar::SetProgress(float progress, int floors, int id) {
    shown = true;
    fill = progress;
    milestoneFloors = floors;
    milestoneId = id;
}

void StandInMilestoneBar::QueuePopup(const game::Milestones::Milestone& milestone,
                                     std::function<void(glm::vec2)> closed) {
    int id = milestone.id;
    std::string title = WordsOr([id] { return game::LocalizationHelper::GetMilestoneReachedPhrase(id); },
                               MilestoneName(id) + "!");
    Queue(title + "\n" + RewardLine(milestone.reward), milestone.reward, std::move(closed));
}

void StandInMilestoneBar::QueuePopup(const game::Landmark& landmark, std::function<void(glm::vec2)> closed) {
    // A landmark without a name of its own goes by the milestone name for its id; an empty
    // description adds no line.
    std::string name = landmark.name.empty() ? MilestoneName(landmark.id) : landmark.name;
    std::string text = name + "!\n";
    if (!landmark.description.empty()) text += "<size=40>" + landmark.description + "</size>\n";
    Queue(text + RewardLine(landmark.reward), landmark.reward, std::move(closed));
}

void StandInMilestoneBar::Queue(std::string text, int gems, std::function<void(glm::vec2)> closed) {
    popups.push_back({std::move(text), gems, std::move(closed)});
}

std::string StandInMilestoneBar::LineText() const {
    if (!shown) return "";
    // The fraction is cut off, so 0.37 gives 3 cells, "[###-------]", and the bar looks full only
    // from 1.0. The clamp matters because a negative count would turn into a huge string length
    // below.
    int cells = std::clamp(static_cast<int>(fill * BAR_CELLS), 0, BAR_CELLS);
    std::string text = "[" + std::string(cells, '#') + std::string(BAR_CELLS - cells, '-') + "] ";
    int floors = milestoneFloors, id = milestoneId;
    text += WordsOr([floors, id] { return game::LocalizationHelper::GetMilestoneFloorsLeftText(floors, id); },
                   std::to_string(floors) + " floors left until " + MilestoneName(id));
    // landmarkId is -1 while no landmark is to be shown, and the line then has only its milestone
    // part.
    if (landmarkId >= 0) {
        int left = landmarkFloors;
        text += "\n" + MilestoneName(landmarkId) + ": " +
                WordsOr([left] { return game::LocalizationHelper::GetLandmarkFloorsLeftText(left); },
                       std::to_string(left) + " left");
    }
    return text;
}

void StandInMilestoneBar::Update() {
    ShowOrClosePopup(engine::Time::DeltaTime());
    std::string text = LineText();
    // Without this comparison the debug log would get a line every frame. drawnLine starts empty,
    // so a bar that was never shown logs nothing.
    if (text == drawnLine) return;
    drawnLine = std::move(text);
    if (line) line->SetText(drawnLine);
    engine::Log::Debug("hud: {}", drawnLine.empty() ? std::string("milestone bar hidden") : LogLine(drawnLine));
}

// Takes the front popup through its states over several frames: below 0 it is put on screen, then
// its time adds up, and at POPUP_SECONDS it is closed. It stays in the queue while visible, so
// IsPopupShown holds until it closes.
void StandInMilestoneBar::ShowOrClosePopup(float delta) {
    if (popups.empty()) return;
    if (popupShownFor < 0) {
        popupShownFor = 0;
        if (popupText) popupText->SetText(popups.front().text);
        engine::Log::Info("hud: popup: {}", LogLine(popups.front().text));
        // The frame that shows the popup adds no time, so its delta doesn't shorten the display.
        return;
    }
    popupShownFor += delta;
    if (popupShownFor < POPUP_SECONDS) return;
    // Taken out first: closing may queue the next popup.
    Popup closing = std::move(popups.front());
    popups.pop_front();
    // Back to waiting: the next popup, if there is one, appears on the following Update. The
    // callback runs last, when queue, timer and text are already settled.
    popupShownFor = -1;
    if (popupText) popupText->SetText("");
    engine::Log::Info("hud: popup closed, {} gems fly to the counter", closing.gems);
    if (closing.closed) closing.closed(RewardPoint());
}

glm::vec2 StandInMilestoneBar::RewardPoint() const {
    if (!popupText) return {0, 0};
    auto* rect = popupText->GetGameObject().GetComponent<engine::RectTransform>();
    // Corners 0 and 2 are taken as opposite ones, so their average is the middle: (100, 200) and
    // (300, 400) give (200, 300).
    std::array<glm::vec3, 4> corners = rect->WorldCorners();
    // The gems fly from the popup's middle, where its text is centred.
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace app
