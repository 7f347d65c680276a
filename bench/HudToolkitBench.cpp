// The interface toolkit's cost in a frame of a full heads-up display drawn from the game's own art:
// the counters, the resource row, the current floor's ring, the bottom bar with five fast-build
// buttons, the side buttons, the queue strip, 30 floating coin texts rising and fading, a reward
// burst of ten coins in flight and a celebration of sparks. One frame is the whole frame loop
// (updates, tweens, the canvas laid out and batched, the scene handed to a renderer).
//   BM_HudToolkitFrame     on the null renderer: the CPU cost (target: under 0.3 ms)
//   BM_HudToolkitFrameGl   on this machine's GL: the draw calls it takes (target: under 12)
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyleFile.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "bench/BenchScreen.h"

namespace {

using namespace engine;

constexpr double FRAME = 1.0 / 60.0;
constexpr int FLOATING_TEXTS = 30;
constexpr int BURST = 10;

std::shared_ptr<const Sprite> Art(const std::string& atlas, const std::string& name) {
    std::shared_ptr<SpriteAtlas> sheet = SpriteAtlas::Named(atlas);
    for (int i = 0; i < sheet->Count(); ++i) {
        if (sheet->Get(i)->name == name) return sheet->Share(i);
    }
    return sheet->Share(0);
}

// A coin amount that rises 500 units a second for 0.7 s, fading over its last 0.5 s, and starts again.
class FloatingText : public Component {
public:
    explicit FloatingText(float phase) : age_(phase) {}
    void Update() override {
        age_ += Time::DeltaTime();
        if (age_ > 0.7f) age_ -= 0.7f;
        auto* rect = GetComponent<RectTransform>();
        rect->SetAnchoredPosition({start_.x, start_.y + age_ * 500.0f});
        GetComponent<Text>()->alpha = age_ < 0.2f ? 1.0f : 1.0f - (age_ - 0.2f) * 2.0f;
    }
    glm::vec2 start_{0.0f};

private:
    float age_;
};

// A coin of a reward burst: springs out of its start, then flies to the counter, shrinking.
class BurstCoin : public Component {
public:
    BurstCoin(glm::vec2 from, glm::vec2 out, glm::vec2 to, float phase) : from_(from), out_(out), to_(to), t_(phase) {}
    void Update() override {
        t_ += Time::DeltaTime();
        if (t_ > 1.0f) t_ -= 1.0f;
        glm::vec2 at = t_ < 0.5f ? from_ + out_ * (t_ * 2.0f) : from_ + out_ + (to_ - from_ - out_) * ((t_ - 0.5f) * 2.0f);
        GetComponent<RectTransform>()->SetAnchoredPosition(at);
        GetTransform().SetLocalScale(glm::vec3(1.0f - 0.5f * t_));
    }

private:
    glm::vec2 from_, out_, to_;
    float t_;
};

struct Hud {
    Scene scene;
    Application application{scene};
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    Text* coins = nullptr;
    UiImage* ring = nullptr;
    int frame = 0;

    Hud() {
        Resources::SetRoot(BS_RESOURCE_DIR);
        TextStyleFile::RegisterResource();
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        UiCamera::Create(scene);
        root = scene.CreateObject("Hud");
        canvas = root->AddComponent<Canvas>();
        Build();
        application.RunFrame(FRAME);  // starts, first glyphs
    }

    RectTransform* Node(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        GameObject* object = scene.CreateObject(name, parent ? parent : root);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return rect;
    }
    UiImage* Picture(GameObject* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, const char* atlas,
                     const std::string& sprite, bool sliced = false) {
        auto* image = Node(parent, sprite.c_str(), anchor, at, size)->GetGameObject().AddComponent<UiImage>();
        image->sprite = Art(atlas, sprite);
        if (sliced) image->type = ImageType::SLICED;
        return image;
    }
    Text* Label(GameObject* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, const std::string& text,
                const char* style) {
        auto* label = Node(parent, "label", anchor, at, size)->GetGameObject().AddComponent<Text>();
        label->ApplyStyle(style);
        label->SetText(text);
        label->shadowColor = Color{0, 0, 0, 0.5f};
        return label;
    }

    void Build() {
        const char* types[] = {"apartments", "farm", "workshop", "restaurant", "office", "laboratory", "gallery", "bank"};
        // Counters of coins and gems on their plates, and the resource row.
        for (int i = 0; i < 2; ++i) {
            float x = -280.0f + 560.0f * float(i);
            Picture(nullptr, {0.5f, 1}, {x, -90}, {420, 110}, "ui", "plate", true);
            Picture(nullptr, {0.5f, 1}, {x - 160, -90}, {100, 100}, "ui", i ? "gem" : "coin");
            Text* counter = Label(nullptr, {0.5f, 1}, {x + 40, -90}, {300, 90}, "0", "counter");
            if (i == 0) coins = counter;
        }
        for (int i = 0; i < 8; ++i) {
            float x = -480.0f + 137.0f * float(i);
            Picture(nullptr, {0.5f, 1}, {x, -200}, {70, 70}, "floors", std::string(types[i]) + "_resource");
            Label(nullptr, {0.5f, 1}, {x, -260}, {130, 50}, "12.5K", "badge");
        }
        // The current floor's ring, its icon and the floor counter.
        Picture(nullptr, {0.5f, 1}, {0, -440}, {240, 240}, "ui", "ring_back");
        ring = Picture(nullptr, {0.5f, 1}, {0, -440}, {240, 240}, "floors", "farm_ring");
        ring->type = ImageType::FILLED;
        Picture(nullptr, {0.5f, 1}, {0, -440}, {120, 120}, "floors", "farm_medium");
        Label(nullptr, {0.5f, 1}, {0, -600}, {500, 80}, "Floor 12", "title");
        // Bottom bar: build and upgrade buttons with icons and labels, five fast-build buttons.
        for (int i = 0; i < 2; ++i) {
            float x = -300.0f + 600.0f * float(i);
            Picture(nullptr, {0.5f, 0}, {x, 90}, {440, 150}, "ui", i ? "button_blue" : "button_green", true);
            Picture(nullptr, {0.5f, 0}, {x - 150, 96}, {90, 90}, "ui", i ? "icon_upgrade" : "icon_build");
            Label(nullptr, {0.5f, 0}, {x + 40, 96}, {280, 100}, i ? "Upgrade" : "Build", "button");
        }
        for (int i = 0; i < 5; ++i)
            Picture(nullptr, {0.5f, 0}, {-440.0f + 220.0f * float(i), 290}, {170, 170}, "floors", std::string(types[i]) + "_medium");
        Label(nullptr, {0.5f, 0}, {440, 200}, {200, 60}, "<sprite=0>25K", "badge");
        // The side column and the corner buttons.
        for (int i = 0; i < 4; ++i) {
            float y = 700.0f - 200.0f * float(i);
            Picture(nullptr, {1, 0.5f}, {-110, y}, {160, 160}, "ui", "round_purple");
            Picture(nullptr, {1, 0.5f}, {-110, y + 8}, {100, 100}, "ui", i % 2 ? "icon_shop" : "icon_characters");
            if (i < 2) Label(nullptr, {1, 0.5f}, {-110, y - 64}, {160, 44}, "0:45", "badge");
        }
        Picture(nullptr, {0, 1}, {100, -420}, {140, 140}, "ui", "round_blue");
        Picture(nullptr, {0, 1}, {100, -420}, {90, 90}, "ui", "icon_map");
        Picture(nullptr, {0, 1}, {150, -370}, {56, 56}, "ui", "badge");
        Picture(nullptr, {0, 0}, {100, 520}, {140, 140}, "ui", "round_white");
        Picture(nullptr, {0, 0}, {100, 520}, {90, 90}, "ui", "icon_eye");
        // The build-queue strip.
        for (int i = 0; i < 6; ++i)
            Picture(nullptr, {0, 1}, {70.0f + 90.0f * float(i), -720}, {84, 84}, "floors", std::string(types[i % 8]) + "_medium");
        // Floating coin texts over the building, a burst in flight and the celebration's sparks.
        for (int i = 0; i < FLOATING_TEXTS; ++i) {
            glm::vec2 at(-400.0f + 27.0f * float(i), -200.0f + 13.0f * float(i % 7));
            Text* text = Label(nullptr, {0.5f, 0.5f}, at, {260, 70}, "+12.5K<sprite=0>", "counter");
            auto* floater = text->GetGameObject().AddComponent<FloatingText>(0.7f * float(i) / FLOATING_TEXTS);
            floater->start_ = at;
        }
        for (int i = 0; i < BURST; ++i) {
            UiImage* coin = Picture(nullptr, {0.5f, 0.5f}, {0, 0}, {80, 80}, "ui", "coin");
            float a = float(i) * 0.63f;
            coin->GetGameObject().AddComponent<BurstCoin>(glm::vec2(0, -100), glm::vec2(std::cos(a), std::sin(a)) * 250.0f,
                                                          glm::vec2(-280, 900), float(i) * 0.1f);
        }
        auto* sparks = Node(nullptr, "sparks", {0.5f, 0.5f}, {0, 200}, {200, 200})->GetGameObject().AddComponent<UiParticles>();
        sparks->sprite = Art("ui", "spark");
        sparks->rate = 30;
        sparks->burst = 20;
        sparks->Play();
    }

    void Change() {
        ++frame;
        coins->SetText(std::to_string(100000 + frame * 37));
        ring->SetFillAmount(float(frame % 120) / 120.0f);
    }
};

void BM_HudToolkitFrame(benchmark::State& state) {
    Camera::SetScreenSize(1080, 2340);
    Hud hud;
    NullRenderer renderer;
    SceneRenderer sceneRenderer;
    hud.application.SetRenderHook([&] {
        Canvas::RebuildAll(hud.scene, 1080, 2340);
        sceneRenderer.Render(hud.scene, renderer, 1080, 2340);
    });
    for (auto _ : state) {
        hud.Change();
        hud.application.RunFrame(FRAME);
    }
    state.counters["canvas_draws"] = hud.canvas->DrawCount();
    state.counters["pieces"] = hud.canvas->PieceCount();
}
BENCHMARK(BM_HudToolkitFrame)->Unit(benchmark::kMicrosecond);

void BM_HudToolkitFrameGl(benchmark::State& state) {
    BenchScreen screen(540, 1170);
    const int width = screen.width, height = screen.height;
    Renderer* renderer = screen.renderer.get();
    Hud hud;
    hud.scene.CreateObject("world camera")->AddComponent<Camera>()->cullingMask = 0;  // clears, draws no world
    SceneRenderer sceneRenderer;
    hud.application.SetRenderHook([&] {
        Canvas::RebuildAll(hud.scene, width, height);
        sceneRenderer.Render(hud.scene, *renderer, width, height);
        renderer->WaitForGpu();
    });
    hud.application.RunFrame(FRAME);  // shaders and the first uploads, outside the timing
    for (auto _ : state) {
        hud.Change();
        hud.application.RunFrame(FRAME);
    }
    state.counters["canvas_draws"] = hud.canvas->DrawCount();
    state.counters["draw_calls"] = renderer->Stats().drawCalls;
}
BENCHMARK(BM_HudToolkitFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
