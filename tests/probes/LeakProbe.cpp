// Opens the game's window and GL context, leaks one block of its own on purpose and exits. Built
// in sanitizer builds only, for the test that the leak report shows that block, by name, and
// nothing of the GL driver.
#include <cstdio>
#include <exception>

#include "engine/platform/Window.h"

namespace {

// The one leak, behind a name the report must show; nothing keeps its address once it returns.
[[gnu::noinline]] void LeakProbeBlock() {
    int* block = new int[7];
    block[0] = 7;
    asm volatile("" : : "r"(block) : "memory");
}

}  // namespace

int main() {
    try {
        engine::WindowConfig config;
        config.hidden = true;
        std::unique_ptr<engine::Window> window = engine::Window::Create(config);
        LeakProbeBlock();
        window->Swap();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "leak_probe: %s\n", error.what());
        return 1;
    }
    return 0;
}
