#pragma once

namespace game {

// Native services the platform offers; the platform services install the real ones.
class NativeFeatures {
public:
    virtual ~NativeFeatures() = default;
    // The system's review prompt (or the game's own rate-us popup where there is none).
    virtual void ShowRequestReview() = 0;
};

// Static access to the native services.
class PlatformsFeatures {
public:
    static void SetService(NativeFeatures* service) { service_ = service; }
    // The system volume; no platform reports it, so it is always 1.
    static float GetVolume() { return 1.0f; }
    static void ShowRequestReview() {
        if (service_) service_->ShowRequestReview();
    }

private:
    static inline NativeFeatures* service_ = nullptr;
};

}  // namespace game
