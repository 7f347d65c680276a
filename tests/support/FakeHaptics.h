#pragma once

#include <vector>

#include "game/services/Vibration.h"

namespace game {

// Records every haptic played, and installs itself while it lives.
class FakeHaptics : public HapticsService {
public:
    FakeHaptics() { Vibration::SetService(this); }
    ~FakeHaptics() override { Vibration::SetService(nullptr); }
    FakeHaptics(const FakeHaptics&) = delete;
    FakeHaptics& operator=(const FakeHaptics&) = delete;

    void Play(Haptic haptic) override { played.push_back(haptic); }

    std::vector<Haptic> played;
};

}  // namespace game
