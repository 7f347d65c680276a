/*
 * Keeps a shader together with its named values and stamps each change of either with a fresh
 * number from one counter. Value setters all go through Set; a new shader goes through
 * AddDefaults, which fills the gaps and leaves existing values alone. Getters never throw for an
 * absent name or another type but return zero or nullptr. Name and render queue changes do not
 * move the revision.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// One counter serves all materials. If each counted from 1, a new material could repeat a number a
// backend had already stored for another.
uint64_t NextRevision() {
    static uint64_t next = 1;
    return next++;
}

}  // namespace

// The map is copied but textures are held by shared pointer, so both materials show the same
// texture objects until one is given another.
Material::Material(const Material& other)
    : shader_(other.shader_), name_(other.name_), renderQueue_(other.renderQueue_), values_(other.values_),
      revision_(NextRevision()) {}

Material& Material::operator=(const Material& other) {
    shader_ = other.shader_;
    name_ = other.name_;
    renderQueue_ = other.renderQueue_;
    values_ = other.values_;
    // A fresh number, not the other's, because the two materials can be changed separately from
    // here on.
    revision_ = NextRevision();
    return *this;
}

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)), revision_(NextRevision()) {
    // Tests the member, since the parameter has already been moved from.
    if (!shader_) throw std::invalid_argument("material " + name_ + " without a shader");
    AddDefaults();
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    // Checked before anything changes, so a refused call leaves the material as it was.
    if (!shader) throw std::invalid_argument("material " + name_ + " given no shader");
    shader_ = std::move(shader);
    AddDefaults();
    revision_ = NextRevision();
}

void Material::SetRenderQueue(int queue) {
    // -1 is the mark for no queue of its own; 0 is a real queue.
    if (queue < -1) throw std::invalid_argument("material " + name_ + ": render queue " + std::to_string(queue));
    renderQueue_ = queue;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    Set(name, std::move(texture));
}

void Material::SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    Set(name, std::move(texture));
}

float Material::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return 0.0f;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : 0.0f;
}

Color Material::GetColor(const std::string& name) const {
    // SetColor stores a vec4, so colours and vectors are one kind of value and either getter reads
    // both.
    glm::vec4 v = GetVector(name);
    return {v.r, v.g, v.b, v.a};
}

glm::vec4 Material::GetVector(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return glm::vec4(0.0f);
    const glm::vec4* value = std::get_if<glm::vec4>(&it->second);
    return value ? *value : glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&it->second);
    return value ? *value : nullptr;
}

void Material::Set(const std::string& name, MaterialValue value) {
    // Replaces whatever the name held, even another type: after SetFloat on a texture's name,
    // GetTexture returns nullptr.
    values_[name] = std::move(value);
    revision_ = NextRevision();
}

void Material::AddDefaults() {
    // emplace does nothing when the name exists, which is how values survive a shader swap.
    // Defaults taken from an earlier shader count as existing too, so they also win over the new
    // shader's.
    for (const auto& [name, value] : shader_->defaults) values_.emplace(name, value);
}

}  // namespace engine
