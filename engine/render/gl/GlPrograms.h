#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Shader.h"
#include "engine/render/gl/GlApi.h"

namespace engine {
class Material;
}

namespace engine::gl {

// One linked shader program with its uniform locations, looked up once per name.
struct GlProgram {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    uint64_t passStamp = 0;              // the camera pass whose uniforms it holds
    const Material* material = nullptr;  // whose values it holds, and at which revision
    uint64_t materialRevision = 0;
};

// Compiles each shader once, on first use, and keeps it for the renderer's life.
class GlPrograms {
public:
    explicit GlPrograms(const GlApi& api) : gl(api) {}
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    // The program of a shader; throws std::runtime_error naming the shader and the compiler's
    // log when it does not compile or link.
    GlProgram& Get(const std::shared_ptr<const Shader>& shader);
    // The program for vertex and fragment sources that are not a material's (shadow pass).
    GlProgram& Internal(const std::string& name, const std::string& vertex, const std::string& fragment);
    // Location of a uniform, -1 when the program has none of that name.
    GLint Location(GlProgram& program, const std::string& name);

private:
    GLuint Build(const std::string& name, const std::string& vertex, const std::string& fragment);
    GLuint Compile(const std::string& name, GLenum stage, const std::string& source);

    const GlApi& gl;
    struct Entry {
        std::shared_ptr<const Shader> shader;  // keeps the shader alive so its address stays unique
        GlProgram program;
    };
    std::unordered_map<const Shader*, Entry> programs_;
    std::unordered_map<std::string, GlProgram> internal_;
};

}  // namespace engine::gl
