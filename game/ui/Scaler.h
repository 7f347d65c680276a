#pragma once

#include "engine/core/Component.h"

namespace game {

// A pop on an element: it jumps to 1.2 times its size and shrinks back to its size in 0.2 s of
// game time. A pop started during another one starts again from 1.2.
class Scaler : public engine::Cloneable<Scaler> {
public:
    static constexpr float POP = 1.2f;

    float scale = 1;

    void Add() { scale = POP; }
    void Update() override;
};

}  // namespace game
