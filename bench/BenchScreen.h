#pragma once

#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"

// A hidden window with its GL renderer, for the benchmarks that draw: no vsync, one pixel per
// point, and the frame loop's screen size set to its drawable size.
struct BenchScreen {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    int width = 0;
    int height = 0;

    explicit BenchScreen(int windowWidth = 540, int windowHeight = 960) {
        engine::WindowConfig config;
        config.width = windowWidth;
        config.height = windowHeight;
        config.hidden = true;
        config.vsync = false;
        config.highDpi = false;
        window = engine::Window::Create(config);
        window->DrawableSize(width, height);
        renderer = engine::CreateGlRenderer(*window);
        engine::Camera::SetScreenSize(width, height);
    }
};
