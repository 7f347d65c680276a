// The interface layer of the game screen: a heads-up display of about 40 pictures and 15 texts
// (counters, the resource row, the floor ring, the bottom bar with its fast-build buttons, side
// buttons) whose counters and ring change every frame. Reports the draw calls the canvas needs
// (the target is under 30) beside the time to rebuild it and to draw a frame on this machine's GL.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiImage.h"
#include "bench/BenchScreen.h"

namespace {

using namespace engine;

// An 8 x 8 sheet of interface pictures: panels (bordered), buttons and icons, each its own colour.
std::shared_ptr<SpriteAtlas> Sheet() {
    Image image(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            int cell = (y / 32) * 8 + x / 32;
            bool edge = x % 32 < 4 || x % 32 >= 28 || y % 32 < 4 || y % 32 >= 28;
            uint8_t shade = edge ? 255 : uint8_t(60 + cell * 3);
            image.Set(x, y, {shade, uint8_t(40 + cell * 3), uint8_t(200 - cell * 2), 255});
        }
    }
    std::vector<Sprite> cells;
    for (int row = 7; row >= 0; --row) {
        for (int column = 0; column < 8; ++column) {
            Sprite cell;
            cell.rect = {column * 32.0f, row * 32.0f, 32.0f, 32.0f};
            cell.border = {6, 6, 6, 6};  // used by the sliced panels only
            cells.push_back(cell);
        }
    }
    return std::make_shared<SpriteAtlas>("hud", std::make_shared<Texture>(std::move(image)),
                                         std::move(cells));
}

struct Hud {
    Scene scene;
    Canvas* canvas = nullptr;
    std::shared_ptr<SpriteAtlas> sheet = Sheet();
    UiImage* ring = nullptr;
    std::vector<Text*> counters;

    Hud() {
        Resources::SetRoot(BS_RESOURCE_DIR);  // the interface font
        SpriteAtlas::Register(sheet);
        GameObject* root = scene.CreateObject("HUD");
        canvas = root->AddComponent<Canvas>();
        UiCamera::Create(scene);
        Build(*root);
    }

    RectTransform* Node(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                        glm::vec2 size) {
        GameObject* object = scene.CreateObject(name, &parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return rect;
    }

    UiImage* Picture(GameObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, int cell,
                     bool sliced = false) {
        UiImage* image = Node(parent, "image", anchor, at, size)->GetGameObject().AddComponent<UiImage>();
        image->sprite = sheet->Share(cell);
        if (sliced) image->type = ImageType::SLICED;
        return image;
    }

    Text* Label(GameObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, const std::string& markup,
                float fontSize) {
        Text* text = Node(parent, "text", anchor, at, size)->GetGameObject().AddComponent<Text>();
        text->fontSize = fontSize;
        text->spriteAtlas = sheet;
        text->align = TextAlign::CENTER;
        text->SetText(markup);
        return text;
    }

    void Build(GameObject& root) {
        // Top strip: coin and gem counters on panels, and six resource slots.
        for (int i = 0; i < 2; ++i) {
            float x = -300.0f + i * 600.0f;
            Picture(root, {0.5f, 1}, {x, -90}, {420, 110}, 0, true);
            Picture(root, {0.5f, 1}, {x - 150, -90}, {90, 90}, 8 + i);
            counters.push_back(Label(root, {0.5f, 1}, {x + 40, -90}, {300, 90}, "0", 56));
        }
        Picture(root, {0.5f, 1}, {0, -230}, {1040, 130}, 1, true);
        for (int i = 0; i < 6; ++i) {
            float x = -440.0f + i * 176.0f;
            Picture(root, {0.5f, 1}, {x, -205}, {64, 64}, 16 + i);
            counters.push_back(Label(root, {0.5f, 1}, {x, -265}, {170, 50}, "0", 36));
        }
        // The current floor's ring with its type icon, and the floor counter.
        Picture(root, {0.5f, 1}, {0, -420}, {220, 220}, 2);
        ring = Picture(root, {0.5f, 1}, {0, -420}, {220, 220}, 3);
        ring->type = ImageType::FILLED;
        Picture(root, {0.5f, 1}, {0, -420}, {110, 110}, 24);
        counters.push_back(Label(root, {0.5f, 1}, {0, -560}, {500, 70}, "Floor 0", 48));
        // Bottom bar: build and upgrade buttons, five fast-build buttons, the locked price.
        Picture(root, {0.5f, 0}, {0, 190}, {1125, 380}, 4, true);
        for (int i = 0; i < 2; ++i) {
            float x = -330.0f + i * 660.0f;
            Picture(root, {0.5f, 0}, {x, 80}, {400, 130}, 5, true);
            Picture(root, {0.5f, 0}, {x - 130, 80}, {90, 90}, 32 + i);
            Label(root, {0.5f, 0}, {x + 40, 80}, {260, 100}, i ? "Upgrades" : "Build", 48);
        }
        for (int i = 0; i < 5; ++i) {
            float x = -440.0f + i * 220.0f;
            Picture(root, {0.5f, 0}, {x, 270}, {180, 180}, 6, true);
            Picture(root, {0.5f, 0}, {x, 280}, {130, 130}, 40 + i);
        }
        Label(root, {0.5f, 0}, {440, 190}, {200, 60}, "<sprite=8>12.5K", 36);
        // Side buttons with timers, and the corner buttons.
        for (int i = 0; i < 4; ++i) {
            float y = 700.0f - i * 190.0f;
            Picture(root, {1, 0.5f}, {-110, y}, {160, 160}, 7, true);
            Picture(root, {1, 0.5f}, {-110, y + 10}, {110, 110}, 48 + i);
            if (i < 2) Label(root, {1, 0.5f}, {-110, y - 60}, {160, 40}, "<color=#FFE040>0:45</color>", 30);
        }
        Picture(root, {0, 1}, {90, -400}, {120, 120}, 56);
        Picture(root, {0, 1}, {90, -560}, {120, 120}, 57);
        Picture(root, {0, 1}, {130, -520}, {40, 40}, 58);
        Picture(root, {0, 0}, {90, 500}, {120, 120}, 59);
        Label(root, {0, 0}, {120, 460}, {80, 40}, "99+", 28);
    }

    // What the game pushes in a frame: new counter values, a fuller ring.
    void Change(int frame) {
        for (size_t i = 0; i < counters.size(); ++i) {
            counters[i]->SetText(i == counters.size() - 1 ? "Floor " + std::to_string(frame / 30)
                                                          : std::to_string(frame * (i + 3) % 100000));
        }
        ring->SetFillAmount(float(frame % 100) / 100.0f);
    }
};

void Report(benchmark::State& state, const Hud& hud) {
    state.counters["canvas_draws"] = hud.canvas->DrawCount();
    state.counters["pieces"] = hud.canvas->PieceCount();
}

void BM_HudRebuild(benchmark::State& state) {
    Camera::SetScreenSize(540, 1170);
    Hud hud;
    int frame = 0;
    for (auto _ : state) {
        hud.Change(frame++);
        Canvas::RebuildAll(hud.scene);
    }
    Report(state, hud);
}
BENCHMARK(BM_HudRebuild)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    BenchScreen screen;
    const int width = screen.width, height = screen.height;
    Renderer* renderer = screen.renderer.get();
    Hud hud;
    GameObject* world = hud.scene.CreateObject("world camera");
    world->AddComponent<Camera>()->cullingMask = 0;  // clears the screen, draws no world
    SceneRenderer sceneRenderer;
    int frame = 0;
    const auto draw = [&] {
        hud.Change(frame++);
        Canvas::RebuildAll(hud.scene);
        sceneRenderer.Render(hud.scene, *renderer, width, height);
        renderer->WaitForGpu();
    };
    draw();  // shader builds and the first glyph uploads happen once, outside the timing
    for (auto _ : state) draw();
    Report(state, hud);
    state.counters["draw_calls"] = renderer->Stats().drawCalls;
    state.counters["state_changes"] = renderer->Stats().stateChanges;
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
