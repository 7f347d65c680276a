/*
 * Builds GL programs on first request and keeps them until destruction: Get looks them up by
 * shader object, Internal by name. Both go through Build, which compiles two stages and links
 * them, and a failure surfaces as an exception carrying GL's log. Location caches uniform lookups
 * inside each program.
 */
#include "engine/render/gl/GlPrograms.h"

#include <stdexcept>
#include <vector>

namespace engine::gl {

GlPrograms::~GlPrograms() {
    for (auto& [key, entry] : programs_) gl.DeleteProgram(entry.program.id);
    for (auto& [key, program] : internal_) gl.DeleteProgram(program.id);
}

GlProgram& GlPrograms::Get(const std::shared_ptr<const Shader>& shader) {
    // The key is the object's address, so two shaders with equal sources get a program each.
    auto it = programs_.find(shader.get());
    if (it != programs_.end()) return it->second.program;
    Entry entry{shader, {}};
    // Runs before the entry is stored, so a failed build leaves nothing cached and the next call
    // tries again.
    entry.program.id = Build(shader->name, shader->vertexSource, shader->fragmentSource);
    return programs_.emplace(shader.get(), std::move(entry)).first->second.program;
}

GlProgram& GlPrograms::Internal(const std::string& name, const std::string& vertex, const std::string& fragment) {
    // Only the name is compared: a second call with other sources under a known name gets the
    // first program.
    auto it = internal_.find(name);
    if (it != internal_.end()) return it->second;
    GlProgram program;
    program.id = Build(name, vertex, fragment);
    return internal_.emplace(name, std::move(program)).first->second;
}

GLint GlPrograms::Location(GlProgram& program, const std::string& name) {
    auto it = program.locations.find(name);
    if (it != program.locations.end()) return it->second;
    GLint location = gl.GetUniformLocation(program.id, name.c_str());
    // A uniform the program lacks gives -1, which is cached too; GL ignores uniform calls on -1.
    program.locations.emplace(name, location);
    return location;
}

GLuint GlPrograms::Compile(const std::string& name, GLenum stage, const std::string& source) {
    GLuint shader = gl.CreateShader(stage);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // GL cuts a longer log to fit and ends it with a zero.
        std::vector<char> log(4096);
        gl.GetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        gl.DeleteShader(shader);
        throw std::runtime_error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log.data());
    }
    return shader;
}

GLuint GlPrograms::Build(const std::string& name, const std::string& vertex, const std::string& fragment) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    } catch (...) {
        gl.DeleteShader(vs);
        throw;
    }
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    // Attached shaders are only marked here and go away with the program, so neither path below
    // has to free them.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(4096);
        gl.GetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
        gl.DeleteProgram(program);
        throw std::runtime_error("shader " + name + " does not link: " + log.data());
    }
    return program;
}

}  // namespace engine::gl
