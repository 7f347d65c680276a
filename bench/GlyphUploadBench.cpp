// Sending a grown glyph page to this machine's GL (a software rasteriser without a GPU): a band
// of new rows, as when a few new characters first appear, against the whole 1024 x 1024 page,
// as every growth cost before pages were sent in part. Each frame draws one small quad with the
// page, so the frame time is the upload plus a nearly constant draw (BM_GlyphPageUnchanged).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Rotation.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/GlyphCache.h"

namespace {

using namespace engine;

constexpr int PAGE = GlyphCache::PAGE_SIZE;

// A renderer on a small hidden window drawing one quad with a page-sized texture.
struct PageFrame {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Image page{PAGE, PAGE, {255, 255, 255, 0}};
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(page);
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Unlit"));
    CameraView camera;

    PageFrame() {
        WindowConfig config;
        config.width = config.height = 64;
        config.hidden = true;
        config.vsync = false;
        config.highDpi = false;
        window = Window::Create(config);
        renderer = CreateGlRenderer(*window);
        MeshData data;
        Primitives::AppendQuad(data, {{{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}}, {0, 0}, {1, 1});
        data.colors.assign(4, glm::vec4(1.0f));
        quad = std::make_shared<Mesh>(data);
        material->SetTexture("_MainTex", texture);
        camera.position = {0, 0, -3};
        camera.rotation = Rotation::LookRotation({0, 0, 1});
        Draw();  // shaders and the first upload of the page
    }

    // Writes ink into a band of rows, as new glyphs do.
    void Ink(int first, int count, uint8_t alpha) {
        for (size_t i = size_t(first) * PAGE * 4 + 3; i < size_t(first + count) * PAGE * 4; i += 4)
            page.pixels[i] = alpha;
    }

    void Draw() {
        renderer->BeginFrame(64, 64);
        DrawItem item;
        item.mesh = quad.get();
        item.material = material.get();
        renderer->RenderCamera(camera, {&item, 1}, SceneLighting{});
        renderer->EndFrame();
        renderer->WaitForGpu();
    }

    void Report(benchmark::State& state) const {
        state.counters["uploaded_bytes"] = double(renderer->Stats().textureBytes);
    }
};

void BM_GlyphPageGrownRows(benchmark::State& state) {
    PageFrame frame;
    const int band = int(state.range(0));
    int first = 0;
    uint8_t alpha = 1;
    for (auto _ : state) {
        frame.Ink(first, band, alpha++);
        frame.texture->SetRows(frame.page, {first, band});
        frame.Draw();
        first = (first + band) % (PAGE - band);
    }
    frame.Report(state);
}
BENCHMARK(BM_GlyphPageGrownRows)->Arg(24)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_GlyphPageWholeUpload(benchmark::State& state) {
    PageFrame frame;
    int first = 0;
    uint8_t alpha = 1;
    for (auto _ : state) {
        frame.Ink(first, 24, alpha++);
        frame.texture->SetImage(frame.page);
        frame.Draw();
        first = (first + 24) % (PAGE - 24);
    }
    frame.Report(state);
}
BENCHMARK(BM_GlyphPageWholeUpload)->Unit(benchmark::kMillisecond);

void BM_GlyphPageUnchanged(benchmark::State& state) {
    PageFrame frame;
    for (auto _ : state) frame.Draw();
    frame.Report(state);
}
BENCHMARK(BM_GlyphPageUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
