// The scenery's shaders, GLSL "#version 300 es" fragment bodies over the engine's shared vertex
// stage and lighting (BuiltinShaders.cpp). Material values keep their names.
#include "engine/render/SceneryShaders.h"

#include "engine/render/RenderQueue.h"

namespace engine {

namespace {

// Grass above, sand where the land meets the water, and below the water line the water's colour
// taking over with the depth ("_WaterDepth" is one over the depth of full tint).
const char* const TERRAIN_BODY = R"(
uniform float _WaterLevel;
uniform float _WaterDepth;
uniform vec4 _WaterColor;
uniform vec4 _SandColor;
void main() {
    vec4 grass = texture(_MainTex, v_uv) * _Color;
    float above = v_world.y - _WaterLevel;
    float sand = 1.0 - smoothstep(0.04, 0.16, above);
    vec3 albedo = mix(grass.rgb, _SandColor.rgb * (0.85 + 0.3 * grass.g), sand);
    vec3 colour = Lit(albedo);
    float depth = clamp(-above * _WaterDepth, 0.0, 1.0);
    colour = mix(colour, _WaterColor.rgb, depth * _WaterColor.a);
    fragColor = vec4(Fogged(colour), 1.0);
}
)";

// Three travelling waves tilt the surface; the tilt mixes the water's colour with the sky's by the
// angle it is seen at, and the sun glints off it where the building does not shade it. Only the
// water within "_ShadowReach" (x, z of the building's axis, radius) can lie in the building's
// shadow: the shadow map is read there alone, as that read is most of the water's cost on a
// software rasteriser, where the sea fills the screen.
const char* const WATER_UNIFORMS = R"(
uniform float _Time;
uniform vec4 _ShadowReach;
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform vec4 _SkyColor;
)";

const char* const WATER_BODY = R"(
void main() {
    vec2 p = v_world.xz;
    vec2 d1 = vec2(0.8, 0.6), d2 = vec2(-0.5, 0.866), d3 = vec2(0.2, -0.98), d4 = vec2(-0.94, -0.34);
    float w1 = cos(dot(p, d1) * 0.23 + _Time * 0.9);
    float w2 = cos(dot(p, d2) * 0.41 + _Time * 1.3);
    float w3 = cos(dot(p, d3) * 0.97 + _Time * 2.1);
    float w4 = cos(dot(p, d4) * 1.73 + _Time * 2.9);
    vec2 slope = d1 * (w1 * 0.03) + d2 * (w2 * 0.03) + d3 * (w3 * 0.025) + d4 * (w4 * 0.02);
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toEye = normalize(bs_CameraPos - v_world);
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float fresnel = facing * facing * facing;
    vec2 fromAxis = v_world.xz - _ShadowReach.xy;
    float shade = dot(fromAxis, fromAxis) < _ShadowReach.z * _ShadowReach.z ? ShadowFactor(1.0) : 1.0;
    vec3 water = mix(_DeepColor.rgb, _ShallowColor.rgb, 0.5 + 0.08 * (w1 + w2) + 0.05 * (w3 + w4));
    vec3 light = bs_Ambient.rgb + bs_LightColor.rgb * max(dot(n, -bs_LightDir), 0.0) * (0.4 + 0.6 * shade);
    vec3 colour = mix(water * light, _SkyColor.rgb, clamp(0.15 + fresnel * 0.7, 0.0, 1.0));
    vec3 halfway = normalize(toEye - bs_LightDir);
    // The glint's power of 160 by squaring (x^128 * x^32): cheaper than pow's log and exp.
    float g = max(dot(n, halfway), 0.0);
    float g2 = g * g, g4 = g2 * g2, g8 = g4 * g4, g16 = g8 * g8, g32 = g16 * g16, g64 = g32 * g32;
    colour += bs_LightColor.rgb * (g64 * g64 * g32) * 0.8 * shade;
    fragColor = vec4(Fogged(colour), 1.0);
}
)";

const char* const WATER_LOW_BODY = R"(
void main() {
    float w = cos(dot(v_world.xz, vec2(0.8, 0.6)) * 0.35 + _Time * 1.1);
    vec3 water = mix(_DeepColor.rgb, _ShallowColor.rgb, 0.5 + 0.25 * w);
    vec3 colour = mix(water * (bs_Ambient.rgb + bs_LightColor.rgb * max(-bs_LightDir.y, 0.0)), _SkyColor.rgb, 0.3);
    fragColor = vec4(Fogged(colour), 1.0);
}
)";

// A planet from space: its map lit by the sun, darker on the night side, a rim of atmosphere, and
// close up the detail picture at two scales mixed as the height passes through each power of two.
const char* const PLANET_LIGHT = R"(
uniform vec4 _AtmosphereColor;
vec3 PlanetLit(vec3 albedo) {
    vec3 n = normalize(v_normal);
    return albedo * (bs_Ambient.rgb * 0.6 + bs_LightColor.rgb * max(dot(n, -bs_LightDir), 0.0) * 1.15);
}
)";

const char* const PLANET_BODY = R"(
uniform sampler2D _DetailTex;
uniform float _Translation;
uniform float _TranslationDetail;
uniform float _Level1;
uniform float _Level2;
void main() {
    vec3 albedo = texture(_MainTex, v_uv).rgb * _Color.rgb;
    float near = texture(_DetailTex, v_uv * _Level1).r;
    float far = texture(_DetailTex, v_uv * _Level2).r;
    albedo *= mix(mix(near, far, _TranslationDetail) * 0.8 + 0.6, 1.0, _Translation);
    vec3 toEye = normalize(bs_CameraPos - v_world);
    float rim = pow(1.0 - max(dot(normalize(v_normal), toEye), 0.0), 2.5);
    fragColor = vec4(PlanetLit(albedo) + _AtmosphereColor.rgb * rim * _AtmosphereColor.a, 1.0);
}
)";

const char* const PLANET_LOW_BODY = R"(
void main() {
    fragColor = vec4(PlanetLit(texture(_MainTex, v_uv).rgb * _Color.rgb), 1.0);
}
)";

// The cloud layer: the cover picture cut into white clouds, drifting east with "_Time". Seen from
// afar the picture spans the planet once; close up ("_Translation" 0) it is tiled "_Tiling" times,
// so the view below the building holds a field of clouds and not a piece of one. Lit softly: a
// cloud's shaded side is still bright.
const char* const CLOUDS_BODY = R"(
uniform float _Time;
uniform float _Translation;
uniform float _Tiling;
uniform sampler2D _DetailTex;
void main() {
    vec2 uv = v_uv + vec2(_Time * 0.0015, 0.0);
    float far = texture(_MainTex, uv).a;
    float near = texture(_MainTex, uv * _Tiling + vec2(0.37, 0.61)).a;
    // Close up the cover frays into puffs, from a finer picture tiled over it.
    float puffs = texture(_DetailTex, uv * _Tiling * 8.0).r - 0.75;
    float cover = mix(near, far, _Translation) + 0.3 * puffs;
    float alpha = smoothstep(0.5, 0.62, cover);
    vec3 n = normalize(v_normal);
    float sun = max(dot(n, -bs_LightDir), 0.0);
    vec3 lit = min(bs_Ambient.rgb + bs_LightColor.rgb * (0.45 + 0.55 * sun), vec3(1.0));
    fragColor = vec4(lit * _Color.rgb, alpha * _Color.a);
}
)";

const char* const HAZE_BODY = R"(
void main() {
    fragColor = vec4(_Color.rgb, texture(_MainTex, v_uv).a * _Color.a);
}
)";

// Each star's brightness rides in its vertices' shade; "_Alpha" fades the whole field in.
const char* const STARS_BODY = R"(
uniform float _Alpha;
void main() {
    fragColor = vec4(_Color.rgb * (0.6 + 0.4 * v_shade), _Alpha * v_shade);
}
)";

glm::vec4 Rgba(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

}  // namespace

std::vector<SurfaceShaderSource> ScenerySurfaceShaders() {
    return {
        {"Terrain", TERRAIN_BODY, BlendMode::OPAQUE, RenderQueue::GROUND,
         {{"_WaterLevel", 0.0f}, {"_WaterDepth", 0.5f}, {"_WaterColor", Rgba(0.16f, 0.45f, 0.62f, 0.75f)},
          {"_SandColor", Rgba(0.86f, 0.78f, 0.55f)}}},
        {"Water", std::string(WATER_UNIFORMS) + WATER_BODY, BlendMode::OPAQUE, RenderQueue::GEOMETRY,
         {{"_Time", 0.0f}, {"_ShadowReach", Rgba(15.0f, 15.0f, 1.0e9f, 0.0f)}, {"_ShallowColor", Rgba(0.20f, 0.56f, 0.72f)}, {"_DeepColor", Rgba(0.07f, 0.33f, 0.56f)},
          {"_SkyColor", Rgba(0.72f, 0.90f, 1.0f)}}},
        {"WaterLow", std::string(WATER_UNIFORMS) + WATER_LOW_BODY, BlendMode::OPAQUE, RenderQueue::GEOMETRY,
         {{"_Time", 0.0f}, {"_ShallowColor", Rgba(0.18f, 0.62f, 0.78f)}, {"_DeepColor", Rgba(0.05f, 0.30f, 0.55f)},
          {"_SkyColor", Rgba(0.72f, 0.90f, 1.0f)}}},
        {"Planet", std::string(PLANET_LIGHT) + PLANET_BODY, BlendMode::OPAQUE, RenderQueue::GEOMETRY,
         {{"_Translation", 0.0f}, {"_TranslationDetail", 0.0f}, {"_Level1", 1.0f}, {"_Level2", 1.0f},
          {"_AtmosphereColor", Rgba(0.4f, 0.65f, 1.0f, 0.8f)}}},
        {"PlanetLow", std::string(PLANET_LIGHT) + PLANET_LOW_BODY, BlendMode::OPAQUE, RenderQueue::GEOMETRY,
         {{"_AtmosphereColor", Rgba(0.4f, 0.65f, 1.0f, 0.8f)}}},
        {"Clouds", CLOUDS_BODY, BlendMode::ALPHA, RenderQueue::TRANSPARENT,
         {{"_Time", 0.0f}, {"_Translation", 0.0f}, {"_Tiling", 6.0f}}},
        {"Haze", HAZE_BODY, BlendMode::ALPHA, RenderQueue::TRANSPARENT, {}, CullMode::NONE},
        {"Stars", STARS_BODY, BlendMode::ALPHA, RenderQueue::BACKGROUND, {{"_Alpha", 1.0f}}, CullMode::NONE},
    };
}

}  // namespace engine
