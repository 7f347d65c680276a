#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

// The fragment stage and settings of a surface shader that draws meshes with the engine's lighting
// (the shared vertex stage, LIGHTING's light, fog and shadows are put round `body`).
struct SurfaceShaderSource {
    std::string name;
    std::string body;
    BlendMode blend;
    int renderQueue;
    std::vector<std::pair<std::string, MaterialValue>> defaults;  // beyond "_MainTex" and "_Color"
    CullMode cull = CullMode::BACK;
};

// The scenery's surface shaders: "Terrain" (grass that turns to sand at the water line and is tinted
// below it), "Water" (waves, sky reflection and sun glint moving with "_Time"), "WaterLow" (one calm
// wave, no glint), "Planet" (a planet map lit by the sun with an atmosphere rim, close-up detail
// zooming with "_Level1"/"_Level2"), "PlanetLow" (the map alone), "Clouds", "Haze" (a soft disc of
// colour) and "Stars" (points whose strength is "_Alpha").
std::vector<SurfaceShaderSource> ScenerySurfaceShaders();

}  // namespace engine
