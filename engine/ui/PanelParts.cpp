/*
 * Turns the parts of a panel node into components on its object. Parts looks at which fields the
 * node has and hands the larger ones to Picture, Label and Sparks, each with a reader for its own
 * JSON object. These add their component first, then read field by field with a fallback for what
 * is absent, and end with Finish. A bad value leaves through Fail, and the lines after a Fail
 * count on it not returning.
 */
#include "engine/ui/PanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSample.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"

namespace engine {
namespace {

// A field of two numbers read into two settings, which keep their values when it is absent.
void ReadPair(PanelFields& fields, const std::string& key, float& first, float& second) {
    // The current values go in as the fallback, so an absent key writes them back unchanged; [50,
    // 80] sets first to 50 and second to 80.
    glm::vec2 pair = fields.Vec2(key, {first, second});
    first = pair.x;
    second = pair.y;
}

}  // namespace

// The parts of a node that draw or shape what is below it, in the order they apply.
void PanelBuilder::Parts(PanelFields& fields, GameObject& object) {
    if (fields.Has("canvas")) {
        PanelFields canvas = fields.Object("canvas", true);
        object.AddComponent<Canvas>()->sortingOrder = canvas.Integer("sortingOrder", 0);
        canvas.Finish();
    }
    if (fields.Has("group")) {
        PanelFields part = fields.Object("group", true);
        // An empty "group" object still adds the component, with full opacity, colours kept and
        // input let through.
        auto* group = object.AddComponent<CanvasGroup>();
        group->alpha = part.Number("alpha", 1.0f);
        group->grayscale = part.Bool("grayscale", false);
        group->interactable = part.Bool("interactable", true);
        group->blocksRaycasts = part.Bool("blocksRaycasts", true);
        part.Finish();
    }
    // The mask and the safe area have no settings of their own: a plain true adds the component,
    // and false is the same as leaving the field out.
    if (fields.Bool("mask", false)) object.AddComponent<RectMask>();
    if (fields.Bool("safeArea", false)) object.AddComponent<SafeAreaFitter>();
    // The reader is passed by value, so the called method owns it and finishes it itself; nothing
    // is left to close here.
    if (fields.Has("image")) Picture(fields.Object("image"), object);
    if (fields.Has("text")) Label(fields.Object("text"), object);
    if (fields.Has("particles")) Sparks(fields.Object("particles"), object);
}

void PanelBuilder::Picture(PanelFields fields, GameObject& object) {
    auto* image = object.AddComponent<UiImage>();
    if (fields.Has("sprite")) image->sprite = SpriteNamed(fields, "sprite");
    // Must be read before "fill", which is checked against it; an image without a "type" is simple
    // and so may not have a fill.
    image->type = fields.Choice<ImageType>(
        "type", {{"simple", ImageType::SIMPLE}, {"sliced", ImageType::SLICED}, {"filled", ImageType::FILLED}},
        ImageType::SIMPLE);
    image->color = fields.ColorOf("color", Color::White());
    image->alpha = fields.Number("alpha", 1.0f);
    image->grayscale = fields.Bool("grayscale", false);
    image->preserveAspect = fields.Bool("preserveAspect", false);
    image->fillCenter = fields.Bool("fillCenter", true);
    // Pictures catch the pointer unless told otherwise, while Label defaults the same field to
    // false.
    image->raycastTarget = fields.Bool("raycast", true);
    if (fields.Has("fill")) {
        if (image->type != ImageType::FILLED) fields.Fail("fill", "only a \"filled\" image has a fill");
        PanelFields fill = fields.Object("fill");
        image->fillMethod = fill.Choice<FillMethod>(
            "method",
            {{"horizontal", FillMethod::HORIZONTAL}, {"vertical", FillMethod::VERTICAL}, {"radial", FillMethod::RADIAL_360}},
            FillMethod::RADIAL_360);
        // The fallback depends on the method read just above, so the order matters: a horizontal
        // fill starts at the left, a vertical or radial one at the bottom.
        image->fillOrigin = fill.Choice<FillOrigin>(
            "origin",
            {{"left", FillOrigin::LEFT}, {"right", FillOrigin::RIGHT}, {"bottom", FillOrigin::BOTTOM}, {"top", FillOrigin::TOP}},
            image->fillMethod == FillMethod::HORIZONTAL ? FillOrigin::LEFT : FillOrigin::BOTTOM);
        image->SetFillAmount(fill.Number("amount", 1.0f));
        image->fillClockwise = fill.Bool("clockwise", true);
        fill.Finish();
    }
    if (fields.Bool("nativeSize", false)) {
        // Looks at the component rather than the field, so the sprite has to be assigned by this
        // point.
        if (!image->sprite) fields.Fail("nativeSize", "a native size needs a sprite");
        image->SetNativeSize();
    }
    fields.Finish();
}

// A text shows the localized text of its "key", or a fixed "text" (digits, signs); "sample" is
// what a text filled at run time may hold at its longest, for the checks that measure it.
void PanelBuilder::Label(PanelFields fields, GameObject& object) {
    auto* text = object.AddComponent<Text>();
    // The style goes first because most fields below fall back to what the text holds by then.
    // With a style of size 30, "size": 36 gives 36 and no "size" leaves 30.
    if (fields.Has("style")) {
        std::string style = fields.String("style");
        // Checked before applying, so that a misspelt style is reported against its field.
        if (!TextStyle::Exists(style)) fields.Fail("style", "no text style '" + style + "'");
        text->ApplyStyle(style);
    }
    if (fields.Has("key") && fields.Has("text")) fields.Fail("key", "a text has a key or a fixed text, not both");
    if (fields.Has("key")) {
        std::string key = fields.String("key");
        // The context answers with a pointer, null for an unknown key, so it must be tested before
        // the words are used.
        const std::string* words = context_.text(key);
        if (!words) fields.Fail("key", "no localized text for '" + key + "'");
        text->SetText(*words);
        // The words are already set above; the key is kept beside them on the object. A fixed text
        // gets no LocalizedText.
        object.AddComponent<LocalizedText>()->key = key;
    } else {
        text->SetText(fields.String("text"));
    }
    if (fields.Has("font")) {
        std::string name = fields.String("font");
        std::shared_ptr<Font> font = context_.font(name);
        // A null font is the context's sign for an unknown name. Without the field the text keeps
        // the font it already has.
        if (!font) fields.Fail("font", "no font '" + name + "' (regular, bold)");
        text->font = font;
    }
    text->fontSize = fields.Number("size", text->fontSize);
    text->color = fields.ColorOf("color", text->color);
    // The fallback is a fixed 1, not the text's current value as for size and colour.
    text->alpha = fields.Number("alpha", 1.0f);
    text->align = fields.Choice<TextAlign>(
        "align", {{"left", TextAlign::LEFT}, {"center", TextAlign::CENTER}, {"right", TextAlign::RIGHT}}, text->align);
    text->verticalAlign = fields.Choice<TextVerticalAlign>(
        "valign",
        {{"top", TextVerticalAlign::TOP}, {"middle", TextVerticalAlign::MIDDLE}, {"bottom", TextVerticalAlign::BOTTOM}},
        text->verticalAlign);
    text->wrap = fields.Bool("wrap", text->wrap);
    text->lineSpacing = fields.Number("lineSpacing", text->lineSpacing);
    text->tabStop = fields.Number("tabStop", text->tabStop);
    text->raycastTarget = fields.Bool("raycast", false);
    // Black is only the argument the reader asks for, not the default shadow: without the field
    // the colour already on the text stays. The outline below works the same way.
    if (fields.Has("shadow")) text->shadowColor = fields.ColorOf("shadow", Color::Black());
    text->shadowOffset = fields.Vec2("shadowOffset", text->shadowOffset);
    if (fields.Has("outline")) text->outlineColor = fields.ColorOf("outline", Color::Black());
    text->outlineWidth = fields.Number("outlineWidth", text->outlineWidth);
    if (fields.Has("atlas")) {
        std::string atlas = fields.String("atlas");
        text->spriteAtlas = SpriteAtlas::Named(atlas);
        // Named has already been assigned at this point, so the test is on the component's own
        // pointer.
        if (!text->spriteAtlas) fields.Fail("atlas", "no sprite atlas '" + atlas + "'");
    }
    // The sample goes into a component of its own and does not change what the text shows.
    if (fields.Has("sample")) object.AddComponent<TextSample>()->sample = fields.String("sample");
    fields.Finish();
}

// Apart from the sprite, each setting falls back to the value the new component starts with, so
// the defaults live in UiParticles and an empty "particles" object keeps them.
void PanelBuilder::Sparks(PanelFields fields, GameObject& object) {
    auto* sparks = object.AddComponent<UiParticles>();
    if (fields.Has("sprite")) sparks->sprite = SpriteNamed(fields, "sprite");
    sparks->burst = fields.Integer("burst", sparks->burst);
    sparks->rate = fields.Number("rate", sparks->rate);
    sparks->duration = fields.Number("duration", sparks->duration);
    sparks->lifetime = fields.Number("lifetime", sparks->lifetime);
    sparks->lifetimeSpread = fields.Number("lifetimeSpread", sparks->lifetimeSpread);
    // Speed and spin are pairs of a minimum and a maximum.
    ReadPair(fields, "speed", sparks->speedMin, sparks->speedMax);
    sparks->direction = fields.Number("direction", sparks->direction);
    sparks->spread = fields.Number("spread", sparks->spread);
    sparks->gravity = fields.Vec2("gravity", sparks->gravity);
    // This pair is a start and an end, so [20, 5] goes from 20 to 5 and the larger number may come
    // first.
    ReadPair(fields, "size", sparks->sizeStart, sparks->sizeEnd);
    ReadPair(fields, "spin", sparks->spinMin, sparks->spinMax);
    sparks->colorStart = fields.ColorOf("colorStart", sparks->colorStart);
    sparks->colorEnd = fields.ColorOf("colorEnd", sparks->colorEnd);
    sparks->maxParticles = fields.Integer("max", sparks->maxParticles);
    sparks->playOnEnable = fields.Bool("playOnEnable", sparks->playOnEnable);
    sparks->unscaledTime = fields.Bool("unscaled", sparks->unscaledTime);
    fields.Finish();
}

}  // namespace engine
