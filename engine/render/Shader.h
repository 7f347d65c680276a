#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

class Texture;
class RenderTexture;

// A value a material hands to its shader under a name: a float ("_WaterLevel"), a colour or
// vector ("_Color"), or a texture ("_MainTex"), which may be a camera's render texture.
using MaterialValue =
    std::variant<float, glm::vec4, std::shared_ptr<Texture>, std::shared_ptr<RenderTexture>>;

enum class BlendMode {
    OPAQUE,  // written as is; drawn front to back
    ALPHA,   // mixed by source alpha; drawn back to front without writing depth
};

enum class CullMode { BACK, FRONT, NONE };

// A GPU program with the fixed-function state it needs. Sources are GLSL "#version 300 es";
// the backend compiles each shader once. The engine's built-in shaders come from Find.
struct Shader {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    BlendMode blend = BlendMode::OPAQUE;
    CullMode cull = CullMode::BACK;
    bool depthWrite = true;
    bool depthTest = true;
    bool castsShadows = true;   // drawn into the shadow map when its renderer casts shadows
    int renderQueue = 2000;     // queue of materials that set none
    // Values a new material starts with, so an unset "_Color" is white, not black.
    std::vector<std::pair<std::string, MaterialValue>> defaults;

    // A built-in shader by name: "Lit" (atlas blocks: texture x colour x corner shade x light,
    // fog, shadows), "Character" (the same, greyed by "_Grayscale"), "Translucent" (the same, alpha blended), "Unlit", "Glow" (a halo strongest at
    // the rim, blended), "Ground" (lit, tinted
    // under "_WaterLevel"), "UI" (interface pictures: texture x colour x vertex colour, blended,
    // no depth, drawn in submission order; "_Grayscale" 1 greys the picture), "PFX" (colour
    // correction of a whole frame), and the scenery's (SceneryShaders.h). Throws std::invalid_argument naming an unknown shader.
    static std::shared_ptr<const Shader> Find(const std::string& name);
};

}  // namespace engine
