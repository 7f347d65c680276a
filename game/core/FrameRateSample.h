#pragma once

namespace game {

// The frame-rate test of a run's start: the frames of a few seconds of play are sampled, and a
// device on which too many of them are long gets the lower graphics quality.
class FrameRateSample {
public:
    static constexpr float WAIT = 5;             // seconds of play before the sample, past the start's load
    static constexpr double LENGTH = 5;          // seconds of frames sampled
    static constexpr double LOW_FRAME = 0.04;    // a frame longer than this is slow (under 25 frames a second)
    static constexpr double LOW_SHARE = 0.3;     // more slow frames than this share lowers the quality

    // Counts one frame of `duration` seconds.
    void Add(double duration);
    // The sample has its seconds: the next frame is not counted.
    bool Done() const { return time >= LENGTH; }
    // More than LOW_SHARE of the sampled frames were slow.
    bool IsLow() const { return framesCount * LOW_SHARE < lowFpsFrames; }
    // The average frames per second, truncated.
    int Fps() const { return time > 0 ? static_cast<int>(framesCount / time) : 0; }

    double time = 0;
    int framesCount = 0;
    int lowFpsFrames = 0;
};

}  // namespace game
