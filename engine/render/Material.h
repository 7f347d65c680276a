#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Shader.h"

namespace engine {

// A shader with named values. Renderers share one material; a copy (the copy constructor, or
// Copy) gets its own values, so changing "_WaterLevel" on one island's copy leaves the others.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = "");
    Material(const Material& other);
    Material& operator=(const Material& other);

    // A new shared copy of this material with the same shader, queue and values.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const Shader& GetShader() const { return *shader_; }
    const std::shared_ptr<const Shader>& ShaderPtr() const { return shader_; }
    // Swaps the shader; values stay, and the new shader's defaults fill those not set yet.
    // A queue set with SetRenderQueue stays too.
    void SetShader(std::shared_ptr<const Shader> shader);

    // The draw order of the material: the queue set here, else the shader's.
    int RenderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
    // Sets the queue; -1 returns to the shader's.
    void SetRenderQueue(int queue);

    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetColor(const std::string& name, const Color& value) { Set(name, value.ToVec4()); }
    void SetVector(const std::string& name, const glm::vec4& value) { Set(name, value); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);

    bool HasProperty(const std::string& name) const { return values_.count(name) != 0; }
    // The float of that name; 0 when it is missing or not a float.
    float GetFloat(const std::string& name) const;
    // The colour or vector of that name; (0, 0, 0, 0) when missing.
    Color GetColor(const std::string& name) const;
    glm::vec4 GetVector(const std::string& name) const;
    // The texture of that name; nullptr when missing or a render texture.
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    // Every value, by name, for the backend.
    const std::map<std::string, MaterialValue>& Values() const { return values_; }
    // Changes with every change of shader or value, so a backend re-sends values only then. No
    // two materials ever share a revision, even one made where a freed one lived.
    uint64_t Revision() const { return revision_; }

private:
    void Set(const std::string& name, MaterialValue value);
    void AddDefaults();

    std::shared_ptr<const Shader> shader_;
    std::string name_;
    int renderQueue_ = -1;
    std::map<std::string, MaterialValue> values_;
    uint64_t revision_;
};

}  // namespace engine
