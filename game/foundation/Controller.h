#pragma once

namespace game {

class MeshController;
class MapGenerator;
class Sequence;
class UIController;
class LevelsController;
class TutorialController;
class SoundController;
class AmbientMusic;
class SkinsController;
class ResourcesController;
class Localization;
class NotificationController;
class LightController;
class GameController;

// The registry through which the scene's single controllers find one another. Each controller
// stores itself here when it is created; the scene owns them all for the whole run, so these are
// plain non-owning pointers that are set once and never cleared. A field is null until its owner
// has been created: code that runs at creation may only use owners created before it.
struct Controller {
    static inline MeshController* mesh = nullptr;
    static inline MapGenerator* map = nullptr;
    static inline Sequence* sequence = nullptr;
    static inline UIController* ui = nullptr;
    static inline LevelsController* levels = nullptr;
    static inline TutorialController* tutorial = nullptr;
    static inline SoundController* sound = nullptr;
    static inline AmbientMusic* ambient = nullptr;
    static inline SkinsController* skins = nullptr;
    static inline ResourcesController* resources = nullptr;
    static inline Localization* localization = nullptr;
    static inline NotificationController* notifications = nullptr;
    static inline LightController* light = nullptr;
    static inline GameController* game = nullptr;

    Controller() = delete;
};

}  // namespace game
