#pragma once

#include <cstdint>

namespace game {

// The haptic patterns of the haptics package, and the device's plain vibration.
enum class Haptic { SELECTION, WARNING, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT, PLAIN_VIBRATION };

// How a pattern feels on a rumble motor: its strength from 0 to 1 and its length.
struct HapticFeel {
    float strength;
    uint32_t milliseconds;
};

// Plays haptics on the device; the platform services install the real player.
class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Play(Haptic haptic) = 0;
};

// Static access to the haptics, one operation per game moment. Nothing plays while `enabled`
// is false (the player's setting) or while no player is installed.
class Vibration {
public:
    // On until the device preferences are read; the vibration preference sets it.
    static inline bool enabled = true;

    static void SetService(HapticsService* service) { service_ = service; }

    // A landed block: a light impact while the player holds the screen, a selection tick otherwise.
    static void Block(bool isHold) { Play(isHold ? Haptic::LIGHT_IMPACT : Haptic::SELECTION); }
    // A floor added to the build queue.
    static void Build() { Play(Haptic::MEDIUM_IMPACT); }
    static void Upgrade() { Play(Haptic::MEDIUM_IMPACT); }
    static void Evolve() { Play(Haptic::HEAVY_IMPACT); }
    static void FloorFinished() { Play(Haptic::PLAIN_VIBRATION); }
    // Holding the screen with nothing to build.
    static void QueueIsEmpty() { Play(Haptic::WARNING); }
    // An offer accepted or refused.
    static void Accept() { Play(Haptic::LIGHT_IMPACT); }
    static void Deny() { Play(Haptic::SELECTION); }
    static void SelectFloorType() { Play(Haptic::SELECTION); }
    // A menu closed.
    static void Close() { Play(Haptic::SELECTION); }

    // The rumble a motor plays for a pattern, for players without the package's patterns.
    static HapticFeel Feel(Haptic haptic) {
        switch (haptic) {
        case Haptic::SELECTION: return {0.15f, 10};
        case Haptic::WARNING: return {0.6f, 120};
        case Haptic::LIGHT_IMPACT: return {0.3f, 15};
        case Haptic::MEDIUM_IMPACT: return {0.55f, 25};
        case Haptic::HEAVY_IMPACT: return {0.9f, 40};
        case Haptic::PLAIN_VIBRATION: return {0.7f, 400};
        }
        return {0.0f, 0};
    }

private:
    static void Play(Haptic haptic) {
        if (enabled && service_) service_->Play(haptic);
    }
    static inline HapticsService* service_ = nullptr;
};

}  // namespace game
