#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenSequence.h"
#include "game/scene/SkinsController.h"
#include "game/services/AdPlacement.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Text;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class Localization;
class TutorialController;
struct CharacterInfo;

// What every bonus scene shares: the overlay parts it borrows (copied from the overlay when the
// component starts), the overlay camera's staging, the return of a prop to the world, and the
// named staging steps (lift, character card, turntable, reward backdrop, ribbon, teacher offer).
// A scene shows and asks; it never pays: its callbacks go to the code that knows the reward.
class BaseBonus : public engine::Component {
public:
    // The overlay's parts, taken at Start.
    TutorialController* ui = nullptr;
    engine::UiImage* rays = nullptr;
    engine::Text* ribbonText = nullptr;
    engine::UiImage* ribbon = nullptr;
    engine::Text* coinText = nullptr;
    engine::Text* topText = nullptr;
    engine::UiImage* goldenBack = nullptr;
    engine::Camera* camera = nullptr;
    engine::UiImage* container = nullptr;
    engine::GameObject* canvas = nullptr;
    int layer = -1;  // "Teacher": what the overlay camera draws
    engine::RoutineHandle cameraCoroutine;

    static constexpr float RIBBON_LOW = 290.0f;
    static constexpr float RIBBON_HIGH = 510.0f;
    static constexpr float CARD_FADE = 0.3f;
    static constexpr float LIFT_TIME = 0.5f;
    static constexpr float RETURN_TIME = 0.5f;
    static constexpr float TURNTABLE_TIME = 2.5f;  // until the model turns at its steady rate
    // How a lifted prop is turned in the camera's view: tilted a little, its front (the -x side of
    // our block models) three quarters towards the camera.
    static constexpr glm::vec3 PROP_TURN{12, 225, -12};

    static const Localization& lang();

    void Start() override;

    // --- the cameras ---
    // The overlay camera takes the main camera's place (and, full, its field of view). Props are
    // staged in perspective; the overlay's own projection comes back with RestoreOverlayCamera.
    void SyncCameras();
    void SyncFullCameras();
    void RestoreOverlayCamera();
    void ForwardMainCamera();
    void StopForwardMainCamera();
    static engine::Camera* MainCamera();

    // --- render layers ---
    // Moves one object (not its children) to the overlay's layer; returns the layer it had.
    int PutIntoCameraLayer(engine::GameObject& g) const;
    // Moves an object and everything under it to the overlay's layer; returns them, to restore.
    std::vector<engine::GameObject*> Isolate(engine::GameObject& g) const;
    static void SetLayer(const std::vector<engine::GameObject*>& objects, int restoreLayer);
    static void SetShadows(engine::GameObject& o, bool enable);

    // --- props ---
    // Where a prop stood in the world, to bring it back there.
    struct Placement {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
    };
    static Placement PlacementOf(const engine::Transform& t);
    // The opening of a scene that lifts a world prop: the overlay taken, the dimmer up, the
    // light's dialog mood, the scene container "ChestParent" turned in the camera's view, and
    // the overlay camera on the main camera's place. Returns the container.
    engine::GameObject* OpenPropStage(glm::vec3 euler);
    // Lifts a world prop into the scene container, in front of the overlay camera along the ray
    // through viewport point v at distance d; a mirrored prop turns round to face the camera.
    engine::Routine Lift(engine::GameObject& prop, engine::GameObject& parent, glm::vec2 v, float d);
    // Brings a prop back to its world placement while the overlay camera glides back to the main
    // camera's, so the prop lands where the world will draw it.
    engine::Routine TransformTo(engine::Transform& t, glm::vec3 position, glm::quat rotation, glm::vec3 scale,
                                float time);
    engine::Routine ReturnTo(engine::Transform& t, Placement placement);
    engine::Routine TransformTo(engine::Transform& t, glm::vec3 position, glm::vec3 scale, float time);
    engine::Routine TransformTo(engine::Transform& t, glm::vec3 scale, float time);
    // A new empty object that holds a scene's props, turned by `euler` in the overlay camera's view.
    engine::GameObject* MakeSceneContainer(const char* name, glm::vec3 euler);

    // The building's floor below the newest was built from this layout (and the building is past
    // its ground floor): where a bonus object goes back to after its scene.
    static bool LastFloorWas(const std::string& layout);
    // The end of a scene of a bonus floor: the overlay camera's projection back, the answer to the
    // caller, the "bonus_floor" report (`name`'s floor; the level shown is level + 1) and the
    // overlay given back, last, so the next scene starts from a clean stage.
    void EndBonusFloor(const std::string& name, bool isConfirmed, bool isFree, int level,
                       const std::function<void()>& answer);

    // --- a character's figure ---
    static constexpr glm::vec3 MODEL_PLACE{0.0f, -2.5f, 20.0f};  // in the overlay camera's space
    // Our figures are a cell and a half tall: grown to fill the middle of the screen at that distance.
    static constexpr float FIGURE_SCALE = 3.0f;
    // The figure of a character in its skin before the overlay camera, facing it, at no size yet.
    engine::GameObject* MakeFigure(engine::GameObject& prefab, NpcType type, const std::string& skin);
    // The figure (if any) grows and spins with the character's card until "take" is pressed
    // (offered at once, or once the spin has slowed), then shrinks away and is destroyed.
    engine::Routine PresentFigure(engine::GameObject* figure, const CharacterInfo& character, int level,
                                  bool takeAfterSpin);

    // --- the character card ---
    // Fills the card (level is the owned level, 0 when new; the card shows the level it brings)
    // and fades it in.
    void ShowCard(const CharacterInfo& info, int level, const std::string& title);
    // "new_character" for a character the player does not have yet, else "character_upgrade".
    static const std::string& CardTitle(int level);
    void FadeCard(float to);
    void CardOff();
    std::vector<engine::Graphic*> CardParts() const;

    // --- decorations ---
    // The model speeds up to a full turn a second, slows to 30 degrees a second over 2.5 s and
    // keeps turning at that rate until it is destroyed.
    static engine::TweenSequence Turntable(engine::Transform& model);
    // Turning rays and a glow behind the prop; returns the rays' endless turn.
    engine::Tween Backdrop();
    void BackdropOut(engine::Tween turning);
    // The ribbon rises with its text, set at the panel's size or smaller when a line would be wider
    // than the ribbon: its text is never cut.
    void Ribbon(const std::string& text, float y0 = RIBBON_LOW, float y1 = RIBBON_HIGH);
    void RibbonOut();
    // Puts an interface part at a height above the overlay's middle and moves it to another.
    static void RiseFrom(engine::Graphic& part, float from, float to, float time);
    // A white flash over the whole overlay, the burst of a cage or a portal.
    void Flash();

    // --- the teacher's offers ---
    struct TeacherOffer {
        std::string skin;
        glm::vec2 cloudPosition{0.0f};
        glm::vec2 cloudSize{0.0f};
        std::string speechKey;
        AdPlacement placement = AdPlacement::SPEED_X4;
        bool free = false;
        std::function<void()> confirm;         // called once the dimmer is off, when taken
        std::function<void(bool)> report;      // the analytics event, before the overlay goes
        std::function<void()> afterTeacher;    // once the teacher stands (the hold manager's ribbon)
        std::function<void()> afterFadeOut;    // once the dimmer starts fading
    };
    engine::Routine RunTeacherOffer(TeacherOffer offer);

private:
    engine::Routine FollowMainCamera();
    bool wasOrthographic = true;
    float overlayFov = 60.0f;
};

}  // namespace game
