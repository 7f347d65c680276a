// The engine's own shaders, GLSL "#version 300 es", embedded as strings. Engine uniforms start
// with "bs_"; material values keep their names ("_MainTex", "_Color", "_WaterLevel").
#include <map>
#include <stdexcept>

#include "engine/render/SceneryShaders.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Vertex stage shared by every shader that draws meshes: attribute 0 position, 1 normal, 2 uv,
// 3 colour. The red channel of the colour is the corner-shading factor of merged block meshes.
const char* const MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 bs_Model;
uniform mat4 bs_ViewProj;
uniform mat3 bs_NormalMatrix;
uniform mat4 bs_ShadowMatrix;
out vec2 v_uv;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_shadowPos;
out float v_shade;
void main() {
    vec4 world = bs_Model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_uv = a_uv;
    v_normal = bs_NormalMatrix * a_normal;
    v_shadowPos = bs_ShadowMatrix * world;
    v_shade = a_color.r;
    gl_Position = bs_ViewProj * world;
}
)";

// Lighting, fog and hard shadows, shared by the lit fragment stages.
const char* const LIGHTING = R"(
uniform vec3 bs_LightDir;      // direction the light travels, normalised
uniform vec4 bs_LightColor;    // colour times intensity; zero without a light
uniform vec4 bs_Ambient;
uniform vec4 bs_FogColor;
uniform vec3 bs_Fog;           // start, end, on (1) or off (0)
uniform vec3 bs_CameraPos;
uniform float bs_ShadowOn;     // 1 when this draw receives shadows from the shadow map
uniform highp sampler2D bs_ShadowMap;
in vec2 v_uv;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_shadowPos;
in float v_shade;
out vec4 fragColor;

float ShadowFactor(float ndl) {
    if (bs_ShadowOn < 0.5) return 1.0;
    vec3 p = v_shadowPos.xyz / v_shadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = mix(0.004, 0.0008, ndl);
    return p.z - bias > texture(bs_ShadowMap, p.xy).r ? 0.0 : 1.0;
}

vec3 Lit(vec3 albedo) {
    vec3 n = normalize(v_normal);
    float ndl = max(dot(n, -bs_LightDir), 0.0);
    vec3 light = bs_Ambient.rgb + bs_LightColor.rgb * ndl * ShadowFactor(ndl);
    return albedo * light * v_shade;
}

vec3 Fogged(vec3 colour) {
    if (bs_Fog.z < 0.5) return colour;
    float distance = length(v_world - bs_CameraPos);
    float f = clamp((bs_Fog.y - distance) / max(bs_Fog.y - bs_Fog.x, 0.0001), 0.0, 1.0);
    return mix(bs_FogColor.rgb, colour, f);
}
)";

std::string Fragment(const char* body) {
    return std::string("#version 300 es\nprecision highp float;\nuniform sampler2D _MainTex;\n"
                       "uniform vec4 _Color;\n") + LIGHTING + body;
}

const char* const LIT_BODY = R"(
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    fragColor = vec4(Fogged(Lit(albedo.rgb)), 1.0);
}
)";

// Characters: lit like the blocks, and greyed by "_Grayscale" (1 for characters not owned yet).
const char* const CHARACTER_BODY = R"(
uniform float _Grayscale;
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    albedo.rgb = mix(albedo.rgb, vec3(dot(albedo.rgb, vec3(0.299, 0.587, 0.114))), _Grayscale);
    fragColor = vec4(Fogged(Lit(albedo.rgb)), 1.0);
}
)";

const char* const TRANSLUCENT_BODY = R"(
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    fragColor = vec4(Fogged(Lit(albedo.rgb)), albedo.a);
}
)";

const char* const UNLIT_BODY = R"(
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    fragColor = vec4(Fogged(albedo.rgb * v_shade), albedo.a);
}
)";

// Ground and islands: lit, and below the water's height tinted towards the water colour, more
// the deeper the point lies ("_WaterDepth" is one over the depth at which the tint is full).
const char* const GROUND_BODY = R"(
uniform float _WaterLevel;
uniform float _WaterDepth;
uniform vec4 _WaterColor;
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    vec3 colour = Lit(albedo.rgb);
    float depth = clamp((_WaterLevel - v_world.y) * _WaterDepth, 0.0, 1.0);
    colour = mix(colour, _WaterColor.rgb, depth * _WaterColor.a);
    fragColor = vec4(Fogged(colour), 1.0);
}
)";

// A soft halo: the colour, strongest where the surface is seen edge-on and fading toward its
// middle, so a sphere round an object glows about it without hiding it ("_Power" sharpens the rim).
const char* const GLOW_BODY = R"(
uniform float _Power;
void main() {
    vec3 toEye = normalize(bs_CameraPos - v_world);
    float facing = abs(dot(normalize(v_normal), toEye));
    float rim = pow(1.0 - facing, _Power);
    fragColor = vec4(_Color.rgb, _Color.a * clamp(rim + 0.15 * (1.0 - facing), 0.0, 1.0));
}
)";

// Interface pictures and text: the texture, greyed by "_Grayscale", tinted by the material
// colour and the full vertex colour, blended, without light or fog.
const char* const UI_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 bs_Model;
uniform mat4 bs_ViewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = bs_ViewProj * bs_Model * vec4(a_position, 1.0);
}
)";

const char* const UI_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Grayscale;  // 1 draws the picture in greys (locked buttons) before tinting
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 picture = texture(_MainTex, v_uv);
    picture.rgb = mix(picture.rgb, vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), _Grayscale);
    fragColor = picture * _Color * v_color;
}
)";

// A triangle that covers the screen, made from the vertex index alone.
const char* const FULLSCREEN_VERTEX = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colour correction of a whole frame: saturation and contrast about mid grey, a warm shift.
const char* const PFX_FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _Saturation;
uniform float _Contrast;
uniform float _Warmth;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, v_uv).rgb;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, _Saturation);
    c = (c - 0.5) * _Contrast + 0.5;
    c += vec3(_Warmth, 0.0, -_Warmth);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

std::shared_ptr<Texture> White() {
    static std::shared_ptr<Texture> white = Texture::Solid({255, 255, 255, 255});
    return white;
}

std::vector<std::pair<std::string, MaterialValue>> SurfaceDefaults() {
    return {{"_MainTex", White()}, {"_Color", glm::vec4(1.0f)}};
}

std::shared_ptr<const Shader> Make(const std::string& name, const char* body, BlendMode blend) {
    auto shader = std::make_shared<Shader>();
    shader->name = name;
    shader->vertexSource = MESH_VERTEX;
    shader->fragmentSource = Fragment(body);
    shader->blend = blend;
    shader->defaults = SurfaceDefaults();
    if (blend == BlendMode::ALPHA) {
        shader->depthWrite = false;
        shader->castsShadows = false;
        shader->renderQueue = 3000;
    }
    return shader;
}

std::map<std::string, std::shared_ptr<const Shader>> MakeBuiltins() {
    std::map<std::string, std::shared_ptr<const Shader>> shaders;
    shaders["Lit"] = Make("Lit", LIT_BODY, BlendMode::OPAQUE);
    shaders["Translucent"] = Make("Translucent", TRANSLUCENT_BODY, BlendMode::ALPHA);
    shaders["Unlit"] = Make("Unlit", UNLIT_BODY, BlendMode::OPAQUE);
    auto character = std::make_shared<Shader>(*Make("Character", CHARACTER_BODY, BlendMode::OPAQUE));
    character->defaults.push_back({"_Grayscale", 0.0f});
    shaders["Character"] = character;
    auto ground = std::make_shared<Shader>(*Make("Ground", GROUND_BODY, BlendMode::OPAQUE));
    ground->renderQueue = 2050;
    ground->defaults.push_back({"_WaterLevel", 0.0f});
    ground->defaults.push_back({"_WaterDepth", 0.5f});
    ground->defaults.push_back({"_WaterColor", glm::vec4(0.16f, 0.42f, 0.62f, 0.6f)});
    shaders["Ground"] = ground;

    for (const SurfaceShaderSource& source : ScenerySurfaceShaders()) {
        auto shader = std::make_shared<Shader>(*Make(source.name, source.body.c_str(), source.blend));
        shader->renderQueue = source.renderQueue;
        shader->cull = source.cull;
        shader->defaults.insert(shader->defaults.end(), source.defaults.begin(), source.defaults.end());
        shaders[source.name] = shader;
    }
    auto glow = std::make_shared<Shader>(*Make("Glow", GLOW_BODY, BlendMode::ALPHA));
    glow->cull = CullMode::NONE;
    glow->defaults.push_back({"_Power", 1.5f});
    shaders["Glow"] = glow;

    auto ui = std::make_shared<Shader>();
    ui->name = "UI";
    ui->vertexSource = UI_VERTEX;
    ui->fragmentSource = UI_FRAGMENT;
    ui->blend = BlendMode::ALPHA;
    ui->cull = CullMode::NONE;
    ui->depthTest = false;
    ui->depthWrite = false;
    ui->castsShadows = false;
    ui->renderQueue = 4000;
    ui->defaults = SurfaceDefaults();
    ui->defaults.push_back({"_Grayscale", 0.0f});
    shaders["UI"] = ui;

    auto pfx = std::make_shared<Shader>();
    pfx->name = "PFX";
    pfx->vertexSource = FULLSCREEN_VERTEX;
    pfx->fragmentSource = PFX_FRAGMENT;
    pfx->cull = CullMode::NONE;
    pfx->depthTest = false;
    pfx->depthWrite = false;
    pfx->castsShadows = false;
    pfx->defaults = {{"_MainTex", White()}, {"_Saturation", 1.12f}, {"_Contrast", 1.06f}, {"_Warmth", 0.02f}};
    shaders["PFX"] = pfx;
    return shaders;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    static const auto builtins = MakeBuiltins();
    auto it = builtins.find(name);
    if (it == builtins.end()) throw std::invalid_argument("no shader named \"" + name + "\"");
    return it->second;
}

}  // namespace engine
