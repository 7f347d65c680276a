/*
 * Paints character skins from a JSON file and draws round portraits out of them. Each kind of
 * character has a list of paint functions that work on one skin through cell-based helpers,
 * sharing its Entry for colours and its Noise for grain. WriteCharacterArt paints and saves all
 * skins first and keeps copies by kind and name, because the characters are looked up among those
 * copies afterwards. Within a paint function later strokes cover earlier ones, so their order
 * matters.
 */
#include "tools/texgen/CharacterArt.h"

#include <map>
#include <stdexcept>

#include "tools/artcommon/SourceFile.h"
#include "tools/texgen/Canvas.h"
#include "tools/texgen/Noise.h"
#include "tools/texgen/PngFile.h"

namespace tools {

namespace {

using Json = nlohmann::ordered_json;
constexpr int C = SKIN_CELL_PIXELS;
// The values are row numbers and go straight into Y0. LEGS and EXTRA share row 4: humans have legs
// there, cats and cows their ears or horns, tail and muzzle.
enum Part { HEAD = 7, BODY = 6, ARMS = 5, LEGS = 4, EXTRA = 4 };
// The values are column numbers. Loops from FRONT to RIGHT draw bands round the four upright
// faces, and AllFaces runs on to BOTTOM, so the order must stay.
enum FaceColumn { FRONT, BACK, LEFT, RIGHT, TOP, BOTTOM };

// Reads the named colours of one entry; a missing or malformed one is an error naming the entry.
struct Entry {
    // Only a reference: the JSON document has to outlive the Entry.
    const Json& json;
    std::string where;
    Colour Get(const char* key) const {
        if (!json.contains(key) || !json[key].is_string()) throw std::runtime_error(where + " needs colour \"" + key + "\"");
        return ParseColour(json[key].get<std::string>(), where);
    }
    // Does not throw for a missing or non-text value as Get does, but returns the fallback, so
    // these keys are optional.
    std::string Text(const char* key, const std::string& fallback) const {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : fallback;
    }
};

// Pixel origin of a cell, rows counted from the bottom of the picture.
int X0(int column) { return column * C; }
// The canvas counts rows from the top, so row 7 starts at pixel 0 and row 4 at (8 - 1 - 4) * 8 =
// 24.
int Y0(int row) { return (SKIN_CELLS - 1 - row) * C; }

void FillCell(Canvas& s, int row, int column, const Colour& c, Noise& n, float grain = 0.05f) {
    // The hash is taken at an offset for each row and column, so neighbouring cells do not repeat
    // the same grain. A larger grain gives stronger contrast.
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) s.Set(X0(column) + x, Y0(row) + y, Shade(c, (n.Hash(x + column * C, y + row * C) - 0.5f) * grain));
}
void Px(Canvas& s, int row, int column, int x, int y, const Colour& c) { s.Set(X0(column) + x, Y0(row) + y, c); }
// Takes cell pixels counted from the cell's top-left, with x1 and y1 left out. Nothing clips to
// the cell: a value above 8 would paint into the neighbouring one.
void Rect(Canvas& s, int row, int column, int x0, int y0, int x1, int y1, const Colour& c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Px(s, row, column, x, y, c);
}
void AllFaces(Canvas& s, int row, const Colour& c, Noise& n) {
    for (int f = FRONT; f <= BOTTOM; ++f) FillCell(s, row, f, c, n);
}

// Every style not listed here counts as a hat, even a misspelt one. A new hair style must be added
// to this list, or it gets a hat painted over it.
bool IsHat(const std::string& style) { return style != "short" && style != "long" && style != "bald" && style != "bun"; }

// Three hats have a fixed source for their colour; any other needs "extraColour" in the entry and
// throws without it.
Colour HatColour(const std::string& style, const Entry& e) {
    if (style == "chef_hat") return Colour(0.96f);
    if (style == "wizard_hat") return e.Get("shirt");
    if (style == "helmet_space") return Colour(0.93f);
    return e.Get("extraColour");
}

// Paints in layers: skin, hair, face, beard or glasses, and the hat last, over whatever it meets.
// The hair colour is read before the style is looked at, so even a bald entry must name one.
void PaintHumanHead(Canvas& s, const Entry& e, Noise& n) {
    const std::string style = e.Text("style", "short"), extra = e.Text("extra", "none");
    const Colour skin = e.Get("skin"), hair = e.Get("hair");
    AllFaces(s, HEAD, skin, n);
    const bool bald = style == "bald";
    if (!bald) {
        FillCell(s, HEAD, TOP, hair, n, 0.15f);
        FillCell(s, HEAD, BACK, hair, n, 0.15f);
        // The lowest two rows at the back show the neck, unless long hair covers it.
        Rect(s, HEAD, BACK, 0, 6, 8, 8, style == "long" ? hair : skin);
        // Each side gets a fringe of two rows and an upright strip, mirrored between the faces:
        // columns 6 and 7 on LEFT, 0 and 1 on RIGHT. The strip is 5 pixels tall, or the full 8 for
        // long hair.
        for (int side : {LEFT, RIGHT}) Rect(s, HEAD, side, 0, 0, 8, 2, hair), Rect(s, HEAD, side, side == LEFT ? 6 : 0, 0, side == LEFT ? 8 : 2, style == "long" ? 8 : 5, hair);
        Rect(s, HEAD, FRONT, 0, 0, 8, 2, hair);
        if (style == "long") Rect(s, HEAD, FRONT, 0, 2, 1, 7, hair), Rect(s, HEAD, FRONT, 7, 2, 8, 7, hair);
        if (style == "bun") Rect(s, HEAD, BACK, 2, 1, 6, 4, Shade(hair, -0.2f));
    }
    // Face: eyes, mouth, a little colour in the cheeks.
    for (int x : {1, 6}) Px(s, HEAD, FRONT, x, 3, Colour(1.0f)), Px(s, HEAD, FRONT, x == 1 ? 2 : 5, 3, Colour(0.12f, 0.1f, 0.2f));
    Rect(s, HEAD, FRONT, 3, 5, 5, 6, Shade(skin, -0.35f));
    Px(s, HEAD, FRONT, 1, 4, Mix(skin, Colour(0.9f, 0.4f, 0.4f), 0.3f)), Px(s, HEAD, FRONT, 6, 4, Mix(skin, Colour(0.9f, 0.4f, 0.4f), 0.3f));
    for (int side : {LEFT, RIGHT}) Px(s, HEAD, side, 3, 3, Shade(skin, -0.2f)), Px(s, HEAD, side, 4, 3, Shade(skin, -0.2f));
    // The beard covers the mouth painted above, so the mouth is drawn again on top of it.
    if (extra == "beard") Rect(s, HEAD, FRONT, 1, 5, 7, 8, e.Get("extraColour")), Rect(s, HEAD, FRONT, 3, 5, 5, 6, Shade(skin, -0.35f));
    if (extra == "glasses") {
        const Colour g = e.Get("extraColour");
        Rect(s, HEAD, FRONT, 1, 2, 7, 3, g);
        Px(s, HEAD, FRONT, 1, 3, g), Px(s, HEAD, FRONT, 4, 3, g), Px(s, HEAD, FRONT, 6, 3, g);
    }
    if (IsHat(style)) {
        const Colour hat = HatColour(style, e);
        FillCell(s, HEAD, TOP, hat, n, 0.1f);
        // Rows of the head the hat takes. Three is the most that leaves the eyes in row 3 free;
        // the space helmet takes all eight and gets its visor cut in afterwards.
        const int depth = style == "helmet_space" ? 8 : (style == "cap" || style == "beret" ? 2 : 3);
        for (int f = FRONT; f <= RIGHT; ++f) Rect(s, HEAD, f, 0, 0, 8, depth, hat);
        if (style == "helmet_space") {
            const Colour visor = e.Get("extraColour");
            Rect(s, HEAD, FRONT, 1, 2, 7, 6, visor);
            Px(s, HEAD, FRONT, 2, 2, Shade(visor, 0.6f)), Px(s, HEAD, FRONT, 3, 2, Shade(visor, 0.4f));
        }
        // The cap is two rows deep, so its peak in row 2 sits just below it. The brims of the next
        // hats darken row 2 as well, which there is the last of three hat rows.
        if (style == "cap") Rect(s, HEAD, FRONT, 0, 2, 8, 3, Shade(hat, -0.25f));
        if (style == "straw_hat" || style == "witch_hat" || style == "wizard_hat")
            for (int f = FRONT; f <= RIGHT; ++f) Rect(s, HEAD, f, 0, 2, 8, 3, Shade(hat, -0.3f));
        if (style == "helmet_hard") Rect(s, HEAD, FRONT, 3, 0, 5, 3, Shade(hat, 0.3f));
    }
}

// Lays down whole cells of cloth first, then hands, shoes, belt and collar, and the extra over
// those.
void PaintHumanBody(Canvas& s, const Entry& e, Noise& n) {
    const std::string extra = e.Text("extra", "none");
    const Colour shirt = e.Get("shirt"), trousers = e.Get("trousers"), shoes = e.Get("shoes"), skin = e.Get("skin");
    AllFaces(s, BODY, shirt, n);
    AllFaces(s, ARMS, shirt, n);
    // Rows 6 and 7 of the upright faces become the hand, and the BOTTOM cell closes it from below.
    // The shoes are made the same way.
    for (int f = FRONT; f <= RIGHT; ++f) Rect(s, ARMS, f, 0, 6, 8, 8, skin);
    FillCell(s, ARMS, BOTTOM, skin, n);
    AllFaces(s, LEGS, trousers, n);
    for (int f = FRONT; f <= RIGHT; ++f) Rect(s, LEGS, f, 0, 6, 8, 8, shoes);
    FillCell(s, LEGS, BOTTOM, shoes, n);
    for (int f = FRONT; f <= RIGHT; ++f) Rect(s, BODY, f, 0, 7, 8, 8, Shade(trousers, -0.25f));  // belt
    Rect(s, BODY, FRONT, 3, 0, 5, 1, Shade(shirt, -0.25f));                                    // collar
    // Read whatever the extra is, so every human entry must have "extraColour", even one without
    // an extra.
    const Colour x = e.Get("extraColour");
    if (extra == "apron") Rect(s, BODY, FRONT, 1, 2, 7, 8, x), Rect(s, LEGS, FRONT, 0, 0, 8, 3, x);
    if (extra == "tie") Rect(s, BODY, FRONT, 3, 1, 5, 6, x), Px(s, BODY, FRONT, 3, 6, x);
    // Refilling the body cells also hides the belt and collar. The shirt then shows again in
    // columns 3 and 4, and the sleeves stop at row 6 to keep the hands bare.
    if (extra == "coat") {
        for (int f = FRONT; f <= RIGHT; ++f) FillCell(s, BODY, f, x, n);
        Rect(s, BODY, FRONT, 3, 0, 5, 8, shirt);
        for (int f = FRONT; f <= RIGHT; ++f) Rect(s, ARMS, f, 0, 0, 8, 6, x);
        Rect(s, LEGS, FRONT, 0, 0, 8, 2, x), Rect(s, LEGS, BACK, 0, 0, 8, 2, x);
    }
    // Buttons come last, so they lie on top of an apron or tie. With a coat they move to column 2,
    // beside the strip of shirt.
    for (int y : {2, 4}) Px(s, BODY, FRONT, extra == "coat" ? 2 : 4, y, Shade(shirt, -0.4f));
}

void PaintCat(Canvas& s, const Entry& e, Noise& n) {
    const Colour fur = e.Get("fur"), stripes = e.Get("stripes"), eyes = e.Get("eyes"), belly = e.Get("belly");
    for (int row : {HEAD, BODY, ARMS, EXTRA}) AllFaces(s, row, fur, n);
    // Stripes fall on rows 1, 4 and 7. FRONT is left out to keep the face and chest plain, and the
    // belly is filled later, so it stays plain too.
    for (int row : {HEAD, BODY})
        for (int f : {BACK, LEFT, RIGHT, TOP})
            for (int y = 1; y < 8; y += 3) Rect(s, row, f, 0, y, 8, y + 1, stripes);
    FillCell(s, BODY, BOTTOM, belly, n);
    Rect(s, HEAD, FRONT, 2, 5, 6, 8, belly);
    for (int x : {1, 5}) Rect(s, HEAD, FRONT, x, 2, x + 2, 4, eyes), Px(s, HEAD, FRONT, x + 1, 3, Colour(0.05f));
    Px(s, HEAD, FRONT, 3, 5, Colour(0.9f, 0.5f, 0.55f)), Px(s, HEAD, FRONT, 4, 5, Colour(0.9f, 0.5f, 0.55f));
    Rect(s, EXTRA, 0, 2, 2, 6, 8, Mix(fur, Colour(0.95f, 0.6f, 0.65f), 0.5f));  // ear insides
    for (int y = 1; y < 8; y += 2) Rect(s, EXTRA, 1, 0, y, 8, y + 1, stripes);  // ringed tail
    for (int f = FRONT; f <= RIGHT; ++f) Rect(s, ARMS, f, 0, 6, 8, 8, belly);    // paws
}

void PaintCow(Canvas& s, const Entry& e, Noise& n) {
    const Colour hide = e.Get("hide"), spots = e.Get("spots"), muzzle = e.Get("muzzle");
    for (int row : {HEAD, BODY, ARMS, EXTRA}) AllFaces(s, row, hide, n);
    // Spots appear where smooth noise passes 0.62; raising that gives fewer. The 0.35 step
    // stretches the noise so that spots span several pixels. Muzzle, eyes and hooves are painted
    // afterwards, so no spot can cover them.
    for (int row : {HEAD, BODY, ARMS})
        for (int f = FRONT; f <= BOTTOM; ++f)
            for (int y = 0; y < C; ++y)
                for (int x = 0; x < C; ++x)
                    if (n.Value(float(x + f * C) * 0.35f, float(y + row * C) * 0.35f, 1 << 20) > 0.62f) Px(s, row, f, x, y, spots);
    Rect(s, HEAD, FRONT, 1, 5, 7, 8, muzzle);
    Px(s, HEAD, FRONT, 2, 6, Shade(muzzle, -0.4f)), Px(s, HEAD, FRONT, 5, 6, Shade(muzzle, -0.4f));
    for (int x : {1, 5}) Rect(s, HEAD, FRONT, x, 2, x + 2, 4, Colour(0.05f)), Px(s, HEAD, FRONT, x, 2, Colour(1.0f));
    FillCell(s, EXTRA, 0, Colour(0.92f, 0.88f, 0.75f), n);  // horns
    FillCell(s, EXTRA, 2, muzzle, n);
    for (int f = FRONT; f <= RIGHT; ++f) Rect(s, ARMS, f, 0, 6, 8, 8, Colour(0.2f, 0.15f, 0.12f));  // hooves
}

// A portrait from the skin: the front of the head large, the body below, on a round background.
Canvas Portrait(const Canvas& skin, const Colour& background, bool animal) {
    constexpr int SIZE = 128;
    Canvas out(SIZE, SIZE);
    // The larger, darker disc shows past the second one as a rim 3 pixels wide.
    out.Disc(64, 64, 62, Shade(background, -0.25f));
    out.Disc(64, 64, 59, background);
    const auto blit = [&](int row, int column, int x0, int y0, int scale) {
        for (int y = 0; y < C * scale; ++y)
            for (int x = 0; x < C * scale; ++x) {
                const int px = x0 + x, py = y0 + y;
                // Keeps the figure inside the rim. It also stops Set from wrapping: the right arm
                // starts at x = 100 and is 8 * 5 = 40 wide, so without this its end would appear
                // at the left edge.
                if (std::hypot(float(px) - 63.5f, float(py) - 63.5f) > 59.0f) continue;
                const glm::vec4 p = skin.Get(X0(column) + x / scale, Y0(row) + y / scale);
                out.Set(px, py, glm::vec3(p));
            }
    };
    if (animal) {
        // The body goes first because the head, reaching down to 20 + 8 * 9 = 92, overlaps its top
        // at 76.
        blit(BODY, FRONT, 24, 76, 10);
        blit(HEAD, FRONT, 28, 20, 9);
    } else {
        blit(BODY, FRONT, 28, 84, 9);
        blit(ARMS, FRONT, 8, 84, 5), blit(ARMS, FRONT, 100, 84, 5);
        blit(HEAD, FRONT, 32, 20, 8);
    }
    return out;
}

// Returns a reference into json, so it is valid only while that document lives.
const Json& Section(const Json& json, const char* name, const std::string& file) {
    if (!json.contains(name) || !json[name].is_object()) throw std::runtime_error(file + ": needs an object \"" + name + "\"");
    return json[name];
}

} // namespace

// Files are written as the work goes on, so an error in a later entry leaves the earlier pictures
// on disk.
void WriteCharacterArt(const std::filesystem::path& skinsPath, const std::filesystem::path& textures,
                       const std::filesystem::path& previews) {
    const Json json = ReadJson(skinsPath);
    const std::string file = skinsPath.string();
    using PaintFunction = void (*)(Canvas&, const Entry&, Noise&);
    // One row ties together the section of the file, the output folder, the word characters use as
    // their "kind", and the painters, run in the order listed.
    struct Kind {
        const char* section;
        const char* folder;
        const char* kind;
        std::vector<PaintFunction> painters;
    };
    const Kind kinds[] = {{"humans", "Skins/", "human", {PaintHumanHead, PaintHumanBody}},
                          {"cats", "Skins/cat/", "cat", {PaintCat}},
                          {"cows", "Skins/cow/", "cow", {PaintCow}}};
    auto folderOf = [&kinds](const std::string& kind) {
        for (const Kind& k : kinds)
            if (kind == k.kind) return std::string(k.folder);
        return std::string();
    };
    std::map<std::string, std::map<std::string, Canvas>> painted;  // kind -> name -> skin
    for (const Kind& kind : kinds) {
        for (const auto& [name, entry] : Section(json, kind.section, file).items()) {
            const Entry e{entry, file + ": " + kind.kind + " skin \"" + name + "\""};
            // Cells that no painter touches, such as rows 0 to 3, keep this mid grey.
            Canvas skin(SKIN_CELLS * C, SKIN_CELLS * C, {0.5f, 0.5f, 0.5f, 1.0f});
            Noise noise(Noise::SeedOf(name));
            for (PaintFunction paint : kind.painters) paint(skin, e, noise);
            WritePng(textures / (std::string(kind.folder) + name + ".png"), skin);
            painted[kind.kind].emplace(name, skin);
        }
    }
    Canvas sheet(8 * 64, 8 * 64);
    int index = 0;
    for (const auto& [name, entry] : Section(json, "characters", file).items()) {
        const Entry e{entry, file + ": character \"" + name + "\""};
        const std::string kind = e.Text("kind", ""), skinName = e.Text("skin", "");
        // An unknown kind makes an empty map here, so the search finds nothing and the error below
        // reports it with the character's name.
        const auto& ofKind = painted[kind];
        const auto skin = ofKind.find(skinName);
        if (skin == ofKind.end()) throw std::runtime_error(e.where + " names no " + (kind.empty() ? "kind" : kind) + " skin \"" + skinName + "\"");
        // The game dresses a character in the skin named after it: one painted under another name
        // is written again under the character's own.
        if (skinName != name) WritePng(textures / (folderOf(kind) + name + ".png"), skin->second);
        const Canvas picture = Portrait(skin->second, e.Get("background"), kind != "human");
        WritePng(textures / ("Characters/" + name + ".png"), picture);
        Canvas small(64, 64);
        // Halves the picture by taking every second pixel without averaging: (10, 10) comes from
        // (20, 20).
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) small.Set(x, y, glm::vec3(picture.Get(x * 2, y * 2)), picture.Get(x * 2, y * 2).a);
        small.CopyTo(sheet, (index % 8) * 64, (index / 8) * 64);
        ++index;
    }
    WritePng(previews / "characters_preview.png", sheet);
    Canvas skins(8 * 64, 8 * 64);
    index = 0;
    // std::map sorts its keys, so this sheet shows cats, cows, then humans, each by name and not
    // in file order.
    for (const auto& [kind, byName] : painted)
        for (const auto& [name, skin] : byName) {
            // The sheet has 8 x 8 places. CopyTo wraps, so without the test the 65th skin would
            // cover the first.
            if (index < 64) skin.CopyTo(skins, (index % 8) * 64, (index / 8) * 64);
            ++index;
        }
    WritePng(previews / "skins_preview.png", skins.Scaled(2));
}

} // namespace tools
