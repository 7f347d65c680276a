/*
 * Puts a text label over the showcase with one line each from three language tables, mixing words,
 * colours and block sprites, and plays a sound on the space key. Start builds the canvas, label
 * and audio source; Update only reads the key and uses what Start managed to load.
 */
#include "app/ShowcaseOverlay.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"

namespace app {
namespace {

constexpr int ATLAS_TILES = 32;

// The sprite number of block-atlas tile (u, v): sprites count from the top row, tiles from the bottom.
int Tile(int u, int v) { return (ATLAS_TILES - 1 - v) * ATLAS_TILES + u; }

// "Floor 12 built!" in a language's own words, with two brick sprites and a coloured number.
std::string Line(const std::string& table) {
    const auto ui = engine::Resources::LoadJson("Localizations/" + table)["ui"];
    // A table without one of these words falls back to the English one.
    std::string floor = ui.value("floor", "Floor"), built = ui.value("built", "built");
    // Tile (0, 0) is sprite 31 * 32 + 0 = 992 and tile (3, 0) is 995, both in the bottom row of
    // the atlas.
    return "<sprite=" + std::to_string(Tile(0, 0)) + "> " + floor + " <color=#FFD83A><size=64>12</size></color> " +
           built + " <sprite=" + std::to_string(Tile(3, 0)) + ">";
}

}  // namespace

ShowcaseOverlay::ShowcaseOverlay(std::shared_ptr<engine::Texture> atlas) : atlas(std::move(atlas)) {}

ShowcaseOverlay::~ShowcaseOverlay() = default;

void ShowcaseOverlay::Start() {
    engine::UiCamera::Create(GetScene());
    engine::GameObject* canvas = GetScene().CreateObject("ShowcaseCanvas", &GetGameObject());
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* label = GetScene().CreateObject("Languages", canvas);
    auto* rect = label->AddComponent<engine::RectTransform>();
    // Anchor and pivot are both the top-left corner, so the position below is a margin: 50 to the
    // right and, as y points up, -50 downwards.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({50, -50});
    rect->SetSizeDelta({1025, 600});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 56;
    text->spriteAtlas = engine::SpriteAtlas::Grid("blocks", atlas, ATLAS_TILES, ATLAS_TILES);
    try {
        // The whole string is built before SetText is called, so one table that fails to load
        // leaves the label without any of the lines; the showcase itself goes on.
        text->SetText(Line("english") + "\n" + Line("russian") + "\n" + Line("french") +
                      "\n<size=40><color=#FFFFFFB0>space: a sound</color></size>");
    } catch (const std::exception& error) {
        engine::Log::Warning("showcase: no localization tables to show ({})", error.what());
    }
    // With no current device, source and clip stay unset and Update does nothing.
    if (engine::AudioDevice* device = engine::AudioDevice::Current()) {
        clip = device->LoadClipResource("Sounds/floor_built");
        source = device->CreateSource();
        if (clip) source->SetClip(clip);
    }
}

void ShowcaseOverlay::Update() {
    // The source can exist without a clip when the sound was not found, hence both tests.
    if (source && clip && engine::Input::GetKeyDown(engine::KeyCode::SPACE)) source->Play();
}

}  // namespace app
