// Pictures drawn by the GL backend under the offscreen driver, checked by probes at known
// points and against reference images.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Holds what many of the tests draw: a cube with a tile on each face, the tile atlas and an unlit
// material that shows it. They are made anew for each test, so a test may change them freely.
class PictureTest : public RenderTest {
protected:
    void SetUp() override {
        atlas = MakeTileAtlas();
        unlit = std::make_shared<Material>(Shader::Find("Unlit"), "atlas");
        unlit->SetTexture("_MainTex", atlas);
        cube = std::make_shared<Mesh>(MakeTiledCube(), "cube");
    }

    // Builds a draw item that is moved but not turned; tests that need a rotation overwrite the
    // model matrix. The item keeps bare pointers, so the mesh and the material must outlive the
    // drawing.
    DrawItem Item(const Mesh& mesh, const Material& material, glm::vec3 at = glm::vec3(0.0f)) const {
        DrawItem item;
        item.mesh = &mesh;
        item.material = &material;
        item.model = glm::translate(glm::mat4(1.0f), at);
        return item;
    }

    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Material> unlit;
    std::shared_ptr<Mesh> cube;
};

// Two points on one cube face. The cube spans -0.5 to 0.5 in x and z and 0 to 1 in y. On the -Z
// face the mark point (-0.3, 0.2) lies 0.2 from the first corner both ways, inside its quarter,
// while (0.2, 0.65) lies outside it. Together they reveal a wrong tile as well as a turned or
// mirrored one.
struct FaceProbe {
    const char* face;
    glm::vec3 centre;      // middle of the face, away from the tile's marked quarter
    glm::vec3 markCorner;  // a point in the quarter at the face's first vertex
    int tile;
};

// Each view sees three faces; a face drawn with the wrong winding would be culled and show
// the inside of the opposite face, a wrong tile or a flipped one another colour.
struct CubeView {
    // Serves as the trace text on failure and as the name of the reference image.
    const char* name;
    glm::vec3 eye;
    FaceProbe faces[3];
};

// Between them the two eyes see the six faces once each, with tiles 0 to 5. The first looks from
// above at -Z, -X and the top, the second from below at +Z, +X and the bottom.
const CubeView CUBE_VIEWS[] = {
    {"cube_front",
     {-2.0f, 2.4f, -2.6f},
     {{"-Z", {0.2f, 0.65f, -0.5f}, {-0.3f, 0.2f, -0.5f}, 0},
      {"-X", {-0.5f, 0.65f, -0.2f}, {-0.5f, 0.2f, 0.3f}, 1},
      {"top", {0.2f, 1.0f, 0.2f}, {-0.3f, 1.0f, -0.3f}, 2}}},
    {"cube_back",
     {2.0f, -1.6f, 2.6f},
     {{"+Z", {-0.2f, 0.65f, 0.5f}, {0.3f, 0.2f, 0.5f}, 3},
      {"+X", {0.5f, 0.65f, 0.2f}, {0.5f, 0.2f, -0.3f}, 4},
      {"bottom", {0.2f, 0.0f, -0.2f}, {-0.3f, 0.0f, 0.3f}, 5}}},
};

TEST_F(PictureTest, EachCubeFaceIsSeenFromOutsideWithItsOwnTileTheRightWayUp) {
    for (const CubeView& view : CUBE_VIEWS) {
        SCOPED_TRACE(view.name);
        CameraView camera = LookAt(view.eye, {0, 0.5f, 0});
        Image image = Draw(camera, {Item(*cube, *unlit)}, AlbedoLighting());
        for (const FaceProbe& face : view.faces) {
            glm::u8vec4 centre = Probe(image, camera, face.centre);
            EXPECT_TRUE(Near(centre, TileColour(face.tile, 0)))
                << face.face << " shows " << Describe(centre) << ", tile wants " << Describe(TileColour(face.tile, 0));
            glm::u8vec4 mark = Probe(image, camera, face.markCorner);
            EXPECT_TRUE(Near(mark, TileMarkColour(face.tile, 0)))
                << face.face << " corner shows " << Describe(mark) << ", the tile's marked quarter is "
                << Describe(TileMarkColour(face.tile, 0));
        }
        // The probes name the face that is wrong; the reference then covers the rest of the
        // picture.
        ExpectMatchesReference(image, view.name);
    }
}

TEST_F(PictureTest, RedVertexChannelShadesTheLitColourAndOtherChannelsDoNot) {
    // The three colour channels differ so that the result tells which one was used. Red at 0.5
    // gives an even grey of 128, while green would leave 255, blue would give 51, and a plain tint
    // would not be grey.
    auto shaded = std::make_shared<Mesh>(MakeQuad(1.0f, {0.5f, 1.0f, 0.2f, 1.0f}));
    auto white = std::make_shared<Material>(Shader::Find("Lit"));
    CameraView camera = LookAt({0, 0, -3}, {0, 0, 0});
    Image image = Draw(camera, {Item(*shaded, *white)}, AlbedoLighting());
    glm::u8vec4 centre = Probe(image, camera, {0, 0, 0});
    EXPECT_TRUE(Near(centre, {128, 128, 128, 255})) << Describe(centre);
}

TEST_F(PictureTest, LinearFogFadesFarObjectsToTheFogColour) {
    auto white = std::make_shared<Material>(Shader::Find("Unlit"));
    SceneLighting lighting = AlbedoLighting();
    // Fog starts at distance 6 and is full at 16.
    lighting.settings.fog = {true, {1.0f, 0.0f, 0.5f, 1.0f}, 6.0f, 16.0f};
    CameraView camera = LookAt({0, 0.5f, -4}, {0, 0.5f, 8});
    // Front faces at distances 3.5, 10.5 and 19.5: before the fog, halfway-ish, beyond it.
    std::vector<DrawItem> items = {Item(*cube, *white, {-1.2f, 0, 0}), Item(*cube, *white, {0, 0, 7}),
                                   Item(*cube, *white, {2.5f, 0, 16})};
    Image image = Draw(camera, items, lighting);
    EXPECT_TRUE(Near(Probe(image, camera, {-1.2f, 0.5f, -0.5f}), {255, 255, 255, 255}));
    glm::u8vec4 middle = Probe(image, camera, {0, 0.5f, 6.5f});
    // The share of fog is (10.5 - 6) / (16 - 6) = 0.45. White keeps 0.55, so green is 0.55 * 255 =
    // 140, and blue gets 0.45 * 128 on top, about 197. Red is full in both colours and stays 255.
    EXPECT_TRUE(Near(middle, {255, 140, 197, 255}, 8)) << Describe(middle);  // 45% fog at 10.5
    EXPECT_TRUE(Near(Probe(image, camera, {2.5f, 0.5f, 15.5f}), {255, 0, 128, 255}));
    ExpectMatchesReference(image, "fog");
}

TEST_F(PictureTest, TranslucentObjectsBlendOverOpaqueOnesFarthestFirst) {
    auto quad = std::make_shared<Mesh>(MakeQuad(1.0f));
    auto green = std::make_shared<Material>(Shader::Find("Lit"));
    green->SetColor("_Color", {0, 1, 0, 1});
    auto red = std::make_shared<Material>(Shader::Find("Translucent"));
    red->SetColor("_Color", {1, 0, 0, 0.5f});
    auto blue = std::make_shared<Material>(Shader::Find("Translucent"));
    blue->SetColor("_Color", {0, 0, 1, 0.5f});
    CameraView camera = LookAt({0, 0, -5}, {0, 0, 0});
    camera.backgroundColor = Color::White();
    // Handed in nearest first and with the opaque quad last, so only sorting gets it right.
    std::vector<DrawItem> items = {Item(*quad, *red, {0.4f, 0.6f, 0}), Item(*quad, *blue, {0.6f, -0.6f, 1}),
                                   Item(*quad, *green, {-0.9f, 0, 2})};
    Image image = Draw(camera, items, AlbedoLighting());
    // Red alone over the green quad; blue alone over white; red over blue over white.
    glm::u8vec4 redOverGreen = Probe(image, camera, {-0.45f, 0.5f, 0});
    EXPECT_TRUE(Near(redOverGreen, {128, 128, 0, 255})) << Describe(redOverGreen);
    glm::u8vec4 blueOverWhite = Probe(image, camera, {1.0f, -1.3f, 1});
    EXPECT_TRUE(Near(blueOverWhite, {128, 128, 255, 255})) << Describe(blueOverWhite);
    glm::u8vec4 both = Probe(image, camera, {1.2f, 0.0f, 0});
    // Blue over white is (128, 128, 255), and half red over that gives (191, 64, 128). The wrong
    // order would give (128, 64, 191), so swapped red and blue values point to the sorting.
    EXPECT_TRUE(Near(both, {191, 64, 128, 255})) << Describe(both) << " (red must be blended last)";
    ExpectMatchesReference(image, "translucent");
}

// Ground and islands take the water's colour below "_WaterLevel", fully at 1 / "_WaterDepth" down.
TEST_F(PictureTest, GroundBelowTheWaterLevelTakesTheWaterColourByDepth) {
    auto plane = std::make_shared<Mesh>(MakeQuad(3.0f));
    auto ground = std::make_shared<Material>(Shader::Find("Ground"));
    ground->SetColor("_WaterColor", {0, 0, 1, 1});
    ground->SetFloat("_WaterLevel", 1.0f);
    ground->SetFloat("_WaterDepth", 0.5f);
    struct Case { float height; glm::u8vec4 seen; };
    // The share of water is (level - height) * depth, held between 0 and 1. Height 2 lies above
    // the level of 1 and stays white, height 0 gives 1 * 0.5, and height -3 gives 4 * 0.5 = 2,
    // which is cut to full blue.
    const Case cases[] = {{2.0f, {255, 255, 255, 255}}, {0.0f, {128, 128, 255, 255}}, {-3.0f, {0, 0, 255, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        DrawItem item = Item(*plane, *ground);
        // The quad is turned first and lifted second, as the rightmost matrix acts first. A
        // quarter turn about x makes the side that faced -z face up.
        item.model = glm::translate(glm::mat4(1.0f), {0, c.height, 0}) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});
        // The camera moves along with the plane, so the cases differ in nothing but the height.
        CameraView camera = LookAt({0, c.height + 4, -1}, {0, c.height, 0});
        glm::u8vec4 seen = Probe(Draw(camera, {item}, AlbedoLighting()), camera, {0, c.height, 0});
        EXPECT_TRUE(Near(seen, c.seen)) << Describe(seen);
    }
}

TEST_F(PictureTest, InterfaceQuadsDrawOverTheWorldTintedByTheirVertexColour) {
    auto red = std::make_shared<Material>(Shader::Find("Unlit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    auto world = std::make_shared<Mesh>(MakeQuad(1.0f));
    auto panel = std::make_shared<Mesh>(MakeQuad(0.5f, {0, 1, 0, 0.5f}));
    auto ui = std::make_shared<Material>(Shader::Find("UI"));
    CameraView camera = LookAt({0, 0, -3}, {0, 0, 0});
    // The panel lies behind the red quad, yet its queue and missing depth test put it on top.
    Image image = Draw(camera, {Item(*panel, *ui, {0, 0, 1}), Item(*world, *red)}, AlbedoLighting());
    glm::u8vec4 over = Probe(image, camera, {0, 0, 0});
    // Green at half alpha over red gives half of each.
    EXPECT_TRUE(Near(over, {128, 128, 0, 255})) << Describe(over);
    // The ray through this point passes the panel's plane at about 1.07, beyond its edge at 0.5,
    // so the red quad shows unmixed.
    EXPECT_TRUE(Near(Probe(image, camera, {0.8f, 0.8f, 0}), {255, 0, 0, 255}));
}

TEST_F(PictureTest, HardShadowsDarkenTheGroundOnlyAtQualityOne) {
    MeshData ground = MakeQuad(6.0f);
    auto groundMesh = std::make_shared<Mesh>(ground);
    auto lit = std::make_shared<Material>(Shader::Find("Lit"));
    DrawItem floor = Item(*groundMesh, *lit);
    floor.model = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});  // faces up
    // The cube's own origin is at its bottom, so raised by 1.5 it hovers between 1.5 and 2.5 with
    // its middle at height 2.
    DrawItem block = Item(*cube, *lit, {0, 1.5f, 0});
    SceneLighting lighting;
    lighting.settings.ambient = {0.3f, 0.3f, 0.3f, 1};
    lighting.light.present = true;
    lighting.light.direction = glm::normalize(glm::vec3(0.5f, -1.0f, 0.3f));
    lighting.light.colour = Color::White();
    // Light on flat ground counts by the cosine of its angle, which is -direction.y. Dividing by
    // it leaves 0.7, and the ambient 0.3 makes up the full 1.0.
    lighting.light.intensity = 0.7f / -lighting.light.direction.y;  // ground lit to exactly 1.0
    CameraView camera = LookAt({-3, 6, -5}, {0.5f, 0, 0});
    // Where the light through the cube's middle meets the ground, and a point well aside.
    glm::vec3 shadowSpot = glm::vec3(0, 2.0f, 0) + lighting.light.direction * (2.0f / -lighting.light.direction.y);
    glm::vec3 litSpot(-3.0f, 0, 2.0f);

    struct Case { ShadowQuality quality; glm::u8vec4 inShadow; };
    // Without shadows the spot is as bright as the rest. With them the ambient light is left, 0.3
    // * 255 = 77.
    for (Case c : {Case{ShadowQuality::NONE, {255, 255, 255, 255}}, Case{ShadowQuality::HARD, {77, 77, 77, 255}}}) {
        SCOPED_TRACE(int(c.quality));
        lighting.settings.shadows = c.quality;
        Image image = Draw(camera, {floor, block}, lighting);
        glm::u8vec4 shadow = Probe(image, camera, shadowSpot);
        EXPECT_TRUE(Near(shadow, c.inShadow, 4)) << Describe(shadow);
        EXPECT_TRUE(Near(Probe(image, camera, litSpot), {255, 255, 255, 255}, 4));
        // The shadowless case has no reference image and relies on its two probes.
        if (c.quality == ShadowQuality::HARD) ExpectMatchesReference(image, "shadow");
    }
}

// A block far above the picture still shades the ground in it; past the shadow distance
// nothing is shaded.
TEST_F(PictureTest, ShadowsReachFromCastersOutOfViewUpToTheShadowDistance) {
    auto groundMesh = std::make_shared<Mesh>(MakeQuad(20.0f));
    auto lit = std::make_shared<Material>(Shader::Find("Lit"));
    DrawItem floor = Item(*groundMesh, *lit);
    floor.model = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});
    // The block spans heights 30 to 31, far above the camera at 4, which looks down.
    DrawItem high = Item(*cube, *lit, {0, 30, 0});
    SceneLighting lighting;
    lighting.settings.ambient = {0.3f, 0.3f, 0.3f, 1};
    lighting.light.present = true;
    lighting.light.direction = {0, -1, 0};
    // The light falls straight onto the floor, so the cosine is 1 and 0.7 plus the ambient 0.3
    // gives full white without any correction.
    lighting.light.intensity = 0.7f;
    CameraView camera = LookAt({0, 4, -3}, {0, 0, 0});
    struct Case { float distance; glm::u8vec4 underBlock; };
    // The probed ground lies 5 from the camera at (0, 4, -3). A shadow distance of 60 takes it in
    // and gives 77; a distance of 2 ends before it, so the same point stays white.
    for (Case c : {Case{60.0f, {77, 77, 77, 255}}, Case{2.0f, {255, 255, 255, 255}}}) {
        SCOPED_TRACE(c.distance);
        lighting.settings.shadowDistance = c.distance;
        Image image = Draw(camera, {floor, high}, lighting);
        glm::u8vec4 under = Probe(image, camera, {0, 0, 0});
        EXPECT_TRUE(Near(under, c.underBlock, 4)) << Describe(under);
        // Beside the block's footprint, which ends at 0.5, the floor is white at either distance.
        EXPECT_TRUE(Near(Probe(image, camera, {1.5f, 0, 1.5f}), {255, 255, 255, 255}, 4));
    }
}

// The scene's components through the GL backend: a camera under a turned parent, a light
// pointing straight down and a renderer drawing the cube.
TEST_F(PictureTest, SceneComponentsDrawThroughTheBackend) {
    Scene scene;
    GameObject* rig = scene.CreateObject("rig");
    rig->GetTransform().SetRotation(Rotation::FromEuler(0, 90, 0));  // the camera's +z turns to +x
    GameObject* eye = scene.CreateObject("Main Camera", rig);
    eye->GetTransform().SetLocalPosition({0, 2.5f, -4});  // world (-4, 2.5, 0), looking along +x
    // Tilts the camera down by 25 degrees: over the 4 units to the cube it drops about 1.9 from
    // height 2.5, which aims it near the cube's middle.
    eye->GetTransform().SetLocalRotation(Rotation::FromEuler(25, 0, 0));
    eye->AddComponent<Camera>()->backgroundColor = Color::Black();
    GameObject* sun = scene.CreateObject("sun");
    // A quarter turn about x points the light's +z straight down, so it reaches the top face in
    // full and the upright faces not at all.
    sun->GetTransform().SetRotation(Rotation::FromEuler(90, 0, 0));
    sun->AddComponent<Light>()->color = Color::White();
    // The settings are shared by the whole program, so a copy is taken here and written back once
    // the frame has been captured, ahead of the checks.
    RenderSettings saved = RenderSettings::Main();
    RenderSettings::Main().ambient = {0.2f, 0.2f, 0.2f, 1};
    RenderSettings::Main().fog.enabled = false;
    auto lit = std::make_shared<Material>(Shader::Find("Lit"));
    scene.CreateObject("cube")->AddComponent<MeshRenderer>(cube, lit);

    SceneRenderer sceneRenderer;
    sceneRenderer.Render(scene, GetRenderer(), SIZE, SIZE);
    Image image = GetRenderer().CaptureFrame();
    RenderSettings::Main() = saved;
    // The probes use the view computed by the camera component itself, so points in the world are
    // projected just as they were drawn.
    CameraView view = eye->GetComponent<Camera>()->View();
    glm::u8vec4 top = Probe(image, view, {0, 1, 0});
    glm::u8vec4 side = Probe(image, view, {-0.5f, 0.5f, 0});  // the -X face, towards the camera
    EXPECT_TRUE(Near(top, {255, 255, 255, 255})) << Describe(top);
    // The light runs along this face and adds nothing, which leaves the ambient 0.2 * 255 = 51.
    EXPECT_TRUE(Near(side, {51, 51, 51, 255})) << Describe(side) << ": ambient alone";
}

TEST_F(PictureTest, PostEffectPassesTheWholePictureThroughItsMaterial) {
    auto grey = std::make_shared<Material>(Shader::Find("PFX"), "PFX");
    // Saturation 0 turns colours to grey, while contrast 1 and warmth 0 change nothing, so the
    // result depends on the saturation alone.
    grey->SetFloat("_Saturation", 0.0f);
    grey->SetFloat("_Contrast", 1.0f);
    grey->SetFloat("_Warmth", 0.0f);
    auto red = std::make_shared<Material>(Shader::Find("Unlit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    CameraView camera = LookAt({0, 0.5f, -3}, {0, 0.5f, 0});
    glm::u8vec4 plain = Probe(Draw(camera, {Item(*cube, *red)}, AlbedoLighting()), camera, {0, 0.5f, -0.5f});
    // The same camera draws the same cube again, so the effect is the one difference between the
    // two probes.
    camera.postEffect = grey;
    glm::u8vec4 corrected = Probe(Draw(camera, {Item(*cube, *red)}, AlbedoLighting()), camera, {0, 0.5f, -0.5f});
    EXPECT_TRUE(Near(plain, {255, 0, 0, 255})) << Describe(plain);
    // Red weighs 0.299 in the luma, and 0.299 * 255 is 76.
    EXPECT_TRUE(Near(corrected, {76, 76, 76, 255})) << Describe(corrected);  // the luma of pure red
}

TEST_F(PictureTest, AThinLayerOnAFloorFarAwayStaysInFrontThroughThePostEffect) {
    // A rug a thirty-second of a cell above the floor, seen from the game's distance: the depth
    // kept while the picture waits for its post effect must tell the two apart everywhere.
    MeshData floor, rug;
    // The rug and the floor cover the same square, so wherever the floor would show the rug should
    // hide it.
    const float half = 6.0f, lift = 1.0f / 32.0f;
    Primitives::AppendQuad(floor, {{{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}}}, {0, 0}, {1, 1});
    Primitives::AppendQuad(rug, {{{-half, lift, -half}, {half, lift, -half}, {-half, lift, half}, {half, lift, half}}},
                           {0, 0}, {1, 1});
    auto floorMesh = std::make_shared<Mesh>(std::move(floor)), rugMesh = std::make_shared<Mesh>(std::move(rug));
    auto blue = std::make_shared<Material>(Shader::Find("Unlit"));
    blue->SetColor("_Color", {0, 0, 1, 1});
    auto red = std::make_shared<Material>(Shader::Find("Unlit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    auto neutral = std::make_shared<Material>(Shader::Find("PFX"), "PFX");
    neutral->SetFloat("_Saturation", 1.0f);
    neutral->SetFloat("_Contrast", 1.0f);
    neutral->SetFloat("_Warmth", 0.0f);
    // The eye is about 59 units away and looks down at 45 degrees. Along the middle ray the two
    // layers are only about 0.044 apart, so a coarse depth buffer would mix them.
    CameraView camera = LookAt({0, 42, -42}, {0, 0, 0});
    camera.farClip = 400.0f;
    camera.fieldOfView = 12.0f;  // the floor fills the picture
    // The neutral effect leaves colours as they are, but sends the picture through the
    // intermediate target whose depth is under test.
    camera.postEffect = neutral;
    Image image = Draw(camera, {Item(*floorMesh, *blue), Item(*rugMesh, *red)}, AlbedoLighting());
    int floorShowing = 0;
    for (int y = 8; y < image.height - 8; ++y) {
        // The rug has no blue and the floor is pure blue, so a blue value above 128 marks a pixel
        // where the floor won. A margin of 8 pixels is left out on each side.
        for (int x = 8; x < image.width - 8; ++x) floorShowing += image.At(x, y).b > 128 ? 1 : 0;
    }
    EXPECT_EQ(floorShowing, 0) << "pixels where the floor shows through the rug";
}

TEST_F(PictureTest, CamerasDrawIntoTheirTextureAndTheirViewportOnly) {
    // The texture differs from the screen in size and shape, so the size checks below would notice
    // if the screen were read instead.
    auto target = std::make_shared<RenderTexture>(32, 16);
    CameraView offscreen = LookAt({0, 0.5f, -3}, {0, 0.5f, 0});
    offscreen.backgroundColor = {0, 0, 1, 1};
    offscreen.targetTexture = target;
    CameraView full = LookAt({0, 0.5f, -3}, {0, 0.5f, 0});
    full.backgroundColor = {0, 1, 0, 1};
    CameraView rightHalf = full;
    // The viewport is given in fractions of the picture, here the half starting at x 0.5.
    rightHalf.viewport = {0.5f, 0, 0.5f, 1};
    rightHalf.backgroundColor = {1, 0, 0, 1};

    Renderer& renderer = GetRenderer();
    renderer.BeginFrame(SIZE, SIZE);
    // The cameras have nothing to draw, so what each leaves behind is its background colour. The
    // right half comes after the full camera, which would otherwise paint over it.
    renderer.RenderCamera(offscreen, {}, AlbedoLighting());
    renderer.RenderCamera(full, {}, AlbedoLighting());
    renderer.RenderCamera(rightHalf, {}, AlbedoLighting());
    Image screen = renderer.CaptureFrame();
    Image texture = renderer.ReadRenderTexture(*target);
    renderer.EndFrame();

    ASSERT_EQ(texture.width, 32);
    ASSERT_EQ(texture.height, 16);
    EXPECT_TRUE(Near(texture.At(16, 8), {0, 0, 255, 255}));
    // Green here shows that the last camera's clear stayed inside its viewport, and that the blue
    // of the first one did not reach the screen.
    EXPECT_TRUE(Near(screen.At(SIZE / 4, SIZE / 2), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(screen.At(3 * SIZE / 4, SIZE / 2), {255, 0, 0, 255}));
}

// With an effect, what the earlier camera drew passes through the later camera's effect too.
TEST_F(PictureTest, ADepthOnlyClearDrawsOverThePreviousCamerasPicture) {
    auto red = std::make_shared<Material>(Shader::Find("Unlit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    // The copy has its own colour, so turning it blue leaves the red material red.
    auto blue = red->Copy();
    blue->SetColor("_Color", {0, 0, 1, 1});
    auto grey = std::make_shared<Material>(Shader::Find("PFX"));
    grey->SetFloat("_Saturation", 0.0f);
    grey->SetFloat("_Contrast", 1.0f);
    grey->SetFloat("_Warmth", 0.0f);
    auto near = std::make_shared<Mesh>(MakeQuad(0.5f));
    auto far = std::make_shared<Mesh>(MakeQuad(2.0f));
    CameraView world = LookAt({0, 0, -3}, {0, 0, 0});
    world.backgroundColor = {0, 1, 0, 1};

    struct Case { std::shared_ptr<Material> effect; glm::u8vec4 quad; glm::u8vec4 background; };
    // With the effect both colours become their luma: blue gives 0.114 * 255 = 29 and green 0.587
    // * 255 = 150. A background still green in that case would mean that the effect had missed the
    // first camera's picture.
    const Case cases[] = {{nullptr, {0, 0, 255, 255}, {0, 255, 0, 255}}, {grey, {29, 29, 29, 255}, {150, 150, 150, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect ? "with effect" : "plain");
        // The overlay looks from the same place as the first camera and differs in its clear flags
        // and its effect.
        CameraView overlay = world;
        overlay.clearFlags = ClearFlags::DEPTH;
        overlay.postEffect = c.effect;
        Renderer& renderer = GetRenderer();
        renderer.BeginFrame(SIZE, SIZE);
        std::vector<DrawItem> first = {Item(*near, *red)};
        renderer.RenderCamera(world, first, AlbedoLighting());
        // Behind the red quad, yet drawn over it: the depth was cleared, the colour kept.
        std::vector<DrawItem> second = {Item(*far, *blue, {0.0f, -1.0f, 2.0f})};
        renderer.RenderCamera(overlay, second, AlbedoLighting());
        Image image = renderer.CaptureFrame();
        renderer.EndFrame();
        glm::u8vec4 quad = image.At(SIZE / 2, SIZE / 2 + 2), background = image.At(SIZE / 2, 6);
        EXPECT_TRUE(Near(quad, c.quad)) << Describe(quad);
        EXPECT_TRUE(Near(background, c.background)) << Describe(background) << ": the first camera's background";
    }
}

TEST_F(PictureTest, MaterialsSampleARenderTextureLikeAPicture) {
    auto target = std::make_shared<RenderTexture>(16, 16);
    CameraView offscreen = LookAt({0, 0, -3}, {0, 0, 0});
    offscreen.backgroundColor = {1, 1, 0, 1};
    offscreen.targetTexture = target;
    auto screenMaterial = std::make_shared<Material>(Shader::Find("Unlit"));
    // A render texture is set like any other texture, and the material keeps a share in it.
    screenMaterial->SetTexture("_MainTex", target);
    auto quad = std::make_shared<Mesh>(MakeQuad(1.0f));
    CameraView camera = LookAt({0, 0, -3}, {0, 0, 0});

    Renderer& renderer = GetRenderer();
    renderer.BeginFrame(SIZE, SIZE);
    // The texture has to be filled before the second camera samples it in the same frame. With no
    // items it holds plain yellow, the colour looked for at the end.
    renderer.RenderCamera(offscreen, {}, AlbedoLighting());
    std::vector<DrawItem> items = {Item(*quad, *screenMaterial)};
    renderer.RenderCamera(camera, items, AlbedoLighting());
    Image image = renderer.CaptureFrame();
    renderer.EndFrame();
    EXPECT_TRUE(Near(Probe(image, camera, {0, 0, 0}), {255, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::test
