#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Window;

// Loader of a GL entry point by its full name ("glDrawElements"); nullptr when missing.
using GlProcLoader = void* (*)(const char* name, void* user);

// The OpenGL ES 3.0 renderer for the context current on this thread (a GL 3.3 core context
// runs the same shaders). Throws std::runtime_error naming what is missing.
std::unique_ptr<Renderer> CreateGlRenderer(GlProcLoader loader, void* user);
// The same for a window's context.
std::unique_ptr<Renderer> CreateGlRenderer(const Window& window);

}  // namespace engine
