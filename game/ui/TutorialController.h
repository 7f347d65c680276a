#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TweenSequence.h"
#include "game/services/AdPlacement.h"

namespace engine {
class Camera;
class CameraImage;
class GameObject;
class RectTransform;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TeacherAnimator;
class Tessellation;
class CatBonus;
class ChestBonus;
class CakeBonus;
class DroneBonus;
class DuckgirlBonus;
class EndPortalBonus;
class HoldManagerBonus;
class NewCharacterBonus;
class SpeedBonus;
struct BlockInfo;
struct CharacterInfo;
struct OddFloor;

// The overlay: the full-screen layer over the heads-up display on which the tutorial's steps and
// the bonus scenes are shown, one user at a time. It has a dimmer (also the parent of everything
// the overlay makes), a second camera whose picture is shown over the dimmer, the teacher with
// her speech cloud, pointers and offer buttons.
//
// A bonus scene asks for the overlay through Do: it starts at once when the overlay is free and
// otherwise waits, first in first out, until the user before it releases it. The overlay is taken
// from the moment a scene starts, not only from its Initialize, so a scene that waits before it
// takes the stage (for frames to gather) cannot have a second scene start under it; and the
// tutorial's steps wait for the overlay to be free before they take it. Two holders would drive
// the one camera, picture and dimmer at once.
class TutorialController : public engine::Component {
public:
    // The tutorial's steps as they are sent when they start.
    static constexpr int FIRST_HALL = 1;
    static constexpr int TAP = 2;
    static constexpr int ADD_TO_QUEUE = 3;
    static constexpr int UPGRADE = 4;
    static constexpr float DIMMER_ALPHA = 0.8f;
    static constexpr float FADE_TIME = 0.3f;
    static constexpr const char* TEACHER_SKIN = "girl_miner";
    static constexpr glm::vec3 CAMERA_POSITION{0.0f, 60.0f, -50.0f};
    // Interface units in one unit of the teacher's stage, on every screen: the stage is as wide
    // as the interface, so the teacher's places sit where the cloud's do on a tall phone too.
    static constexpr float STAGE_UNIT = 100.0f;

    // --- set by the scene ---
    engine::GameObject* foreground = nullptr;  // the overlay's layer, on while it is held
    engine::Camera* camera = nullptr;          // the overlay camera (draws the "Teacher" layer)
    engine::CameraImage* meshImage = nullptr;  // shows the camera's picture
    // The teacher: a character model on the "Teacher" layer, placed under the overlay camera's stage
    // (local x and y in the camera's view, one unit a hundred canvas units).
    engine::GameObject* teacher = nullptr;
    TeacherAnimator* teacherAnimator = nullptr;
    engine::UiImage* container = nullptr;      // the dimmer
    engine::UiImage* speechCloud = nullptr;
    engine::Text* speechCloudText = nullptr;
    std::shared_ptr<const engine::Sprite> gradient;
    std::shared_ptr<const engine::Sprite> arrowSprite;
    engine::GameObject* watchButtonTemplate = nullptr;
    engine::GameObject* declineButtonTemplate = nullptr;
    engine::GameObject* counterTemplate = nullptr;
    engine::GameObject* handTemplate = nullptr;
    std::vector<engine::GameObject*> particles;
    // Decorations and texts the bonus scenes borrow, and the character card they fill.
    engine::GameObject* canvas = nullptr;
    engine::UiImage* goldenBack = nullptr;
    engine::UiImage* rays = nullptr;
    engine::UiImage* ribbon = nullptr;
    engine::Text* ribbonText = nullptr;
    float ribbonFontSize = 0;  // the ribbon text's size from its panel, read by the first ribbon
    engine::Text* coinText = nullptr;
    engine::Text* topText = nullptr;
    engine::UiImage* flash = nullptr;
    engine::Text* newCharacterText = nullptr;
    engine::Text* characterNameText = nullptr;
    engine::UiImage* characterRank = nullptr;
    engine::Text* characterLevel = nullptr;
    engine::Text* characterBoost = nullptr;
    engine::Text* characterDescription = nullptr;
    // The bonus scenes, on the overlay's own object; a scene missing here is answered at once with
    // a refusal, so the caller goes on (the building resumes) as after a declined offer.
    CatBonus* catBonus = nullptr;
    ChestBonus* chestBonus = nullptr;
    DroneBonus* droneBonus = nullptr;
    SpeedBonus* speedBonus = nullptr;
    EndPortalBonus* endPortalBonus = nullptr;
    HoldManagerBonus* holdManagerBonus = nullptr;
    CakeBonus* cakeBonus = nullptr;
    DuckgirlBonus* duckgirlBonus = nullptr;
    NewCharacterBonus* newCharacterBonus = nullptr;

    // The result of the last offer: the player took it.
    bool IsConfirmed = false;

    // The overlay canvas's scale on a screen of that width: 200 on a 1125-pixel screen.
    static float CanvasScaleFactor(int screenWidth) { return static_cast<float>(screenWidth) * 200.0f / 1125.0f; }

    TutorialController();
    ~TutorialController() override;

    // --- the bonus scenes: each starts now or after the scenes before it ---
    void ShowCatBonus(engine::GameObject* cage, std::shared_ptr<const CharacterInfo> catInfo, int level,
                      std::function<void(bool)> end);
    void ShowChestBonus(engine::GameObject* chest, std::string name, std::function<void()> confirm,
                        std::function<void()> end, std::string sum, bool free);
    void ShowDuckgirlBonus(engine::GameObject* npc, std::shared_ptr<const CharacterInfo> info, int level,
                           std::function<void(bool)> end);
    void ShowEndPortal(std::vector<engine::GameObject*> frames, const BlockInfo& info, engine::GameObject* anchor,
                       std::shared_ptr<const CharacterInfo> character, int level, std::function<void(bool)> end);
    void ShowNewCharacter(std::shared_ptr<const CharacterInfo> character, int level);
    // The odd floor offered for a video; confirm(true) when the video was watched.
    void ShowOddFloorBonus(const OddFloor& floor, std::function<void(bool)> confirm);
    // The tapped drone's offer; confirm as the coins arrive when taken, end in every case.
    void ShowDrone(engine::GameObject* drone, std::function<void()> confirm, std::function<void()> end, std::string sum,
                   bool free);
    void ShowSpeed(std::function<void()> confirm);
    void ShowHoldManager(std::function<void()> confirm);

    // --- the queue ---
    // Starts a scene's routine now when the overlay is free, else when the scenes before it are done.
    void Do(engine::Routine routine);
    // Takes the overlay: its layer and the camera's picture on, the speech cloud off, the teacher
    // shown or not.
    void Initialize(bool showTeacher = true);
    // Gives the overlay back and starts the next waiting scene.
    void Release();
    bool IsBusy() const { return isBusy; }
    int Waiting() const { return static_cast<int>(actions.size()); }

    // --- the dimmer ---
    // Raises the dimmer, lowers the music and pauses the timed boosts.
    void FadeIn();
    // Lowers the dimmer (switching it off at the end when `disable`), raises the music and resumes
    // the boosts at once.
    void FadeOut(bool disable = true);
    // The same as a routine that ends when the dimmer has faded out; it leaves the dimmer on.
    engine::Routine FadeOutRoutine();
    // Ends once the dimmer is off.
    engine::Routine WaitForHiding();
    // Ends once no menu is open and the building is not in scroll mode.
    engine::Routine CheckDisplayingMenus();
    void ShowParticles();
    void HideParticles();
    void HideTeacher();

    // --- the speech cloud, pointers and offers ---
    // Pops the cloud in at a local position with a scale (a negative x mirrors it, and its text is
    // mirrored back) and a size, then types the text, `speed` seconds a character.
    void ShowSpeechCloud(glm::vec2 position, glm::vec3 scale, glm::vec2 size, std::string text, float speed = 0.015f,
                         float cloudSpeed = 0.5f);
    // Moves the cloud away in a direction while it shrinks, then hides it.
    void HideSpeechCloud(glm::vec2 move);
    // A new pointer arrow under the dimmer; the caller places, turns, bounces and destroys it.
    engine::UiImage* GetArrow();
    // The arrows' endless bounce: four short moves there and back along one axis, then a pause.
    static engine::TweenSequence PointerBounce(engine::RectTransform& arrow, bool alongX, float distance);
    // The paid offer: a watch button, and after 2 s a decline button; ends with IsConfirmed true
    // exactly when the video was watched to the end.
    engine::Routine ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text, std::string noText);
    engine::Routine ShowButtons(glm::vec2 delta, AdPlacement placement, std::string text);
    // The free offer: one button; ends, once it is pressed, with IsConfirmed true.
    engine::Routine ShowFreeButtons(glm::vec2 delta, std::string text);
    engine::Routine ShowFreeButtons(glm::vec2 delta);

    // --- the tutorial ---
    // Runs the steps from the first unfinished one (`steps` are done) to the last or to `count`,
    // reporting each finished step to the level controller.
    engine::Routine StartTutorial(int steps, engine::GameObject* fastBuild, engine::GameObject* fastUpgrade,
                                  engine::GameObject* floorQueue, engine::GameObject* currentFloorProgress,
                                  engine::GameObject* currentFloorIcon, int count);
    // The scroll hint: two hands show how scroll mode is handled while it stays on.
    void StartScrollTutorial();

    void Start() override;

private:
    engine::Routine ShowAddToQueue(engine::GameObject* fastBuild);
    engine::Routine ShowTap();
    engine::Routine ShowFastUpgrade(engine::GameObject* fastUpgrade);
    engine::Routine ShowFillQueue(engine::GameObject* floorQueue, engine::GameObject* currentFloorProgress,
                                  engine::GameObject* currentFloorIcon);
    engine::Routine StartScrollRoutine();
    // Waits until no scene holds the overlay, then takes it.
    engine::Routine TakeOverlay();
    void PlaceTeacher(glm::vec2 at);
    // Slides the teacher to a local x over 0.5 s.
    void SlideTeacher(float x);
    void Trigger(const char* trigger);
    engine::UiImage* MakeGradient(bool top);
    engine::GameObject* MakeHand(glm::vec2 at);
    // Screen pixels per canvas unit of the overlay's canvas.
    float CanvasScale() const;
    engine::Routine Print(std::string text, float speed);
    engine::GameObject* MakeOfferButton(engine::GameObject& button, glm::vec2 at);

    // Fades the dimmer's alpha; the tween is kept so a new fade replaces the running one.
    engine::Tween FadeDimmer(float to);

    std::deque<engine::Routine> actions;
    bool isBusy = false;
    engine::Tween dimmerTween;
    engine::TweenSequence cloudTweens;  // the cloud's pop-in
    engine::RoutineHandle typing;
};

}  // namespace game
