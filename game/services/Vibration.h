#pragma once

namespace game {

// The haptic patterns the game plays.
enum class Haptic { BLOCK_HOLD, BLOCK_TICK, BUILD, UPGRADE, EVOLVE, FLOOR_FINISHED, QUEUE_IS_EMPTY };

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
    static inline bool enabled = true;

    static void SetService(HapticsService* service) { service_ = service; }

    // A landed block: a light impact while holding, a selection tick otherwise.
    static void Block(bool isHold) { Play(isHold ? Haptic::BLOCK_HOLD : Haptic::BLOCK_TICK); }
    static void Build() { Play(Haptic::BUILD); }
    static void Upgrade() { Play(Haptic::UPGRADE); }
    static void Evolve() { Play(Haptic::EVOLVE); }
    static void FloorFinished() { Play(Haptic::FLOOR_FINISHED); }
    static void QueueIsEmpty() { Play(Haptic::QUEUE_IS_EMPTY); }

private:
    static void Play(Haptic haptic) {
        if (enabled && service_) service_->Play(haptic);
    }
    static inline HapticsService* service_ = nullptr;
};

}  // namespace game
