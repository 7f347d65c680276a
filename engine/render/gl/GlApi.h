/*
 * Keeps the GL functions as one macro list that is expanded once for the members of the table and
 * once more in Load, so a pointer, its type and the name it is looked up by cannot drift apart.
 * The pointers start null and Load fills them in list order through the given loader, so Load has
 * to succeed before the first call through the table. The GLES header supplies the types and
 * constants, while the functions themselves are reached through the pointers.
 */
#pragma once

// The one table of GL entry points the renderer uses. Every GL call in the engine goes
// through it, so a context made by any loader (SDL on the desktop, the platform's own on
// Android or the browser) serves, and the list of what a backend must provide sits in
// one place. Internal to the GL backend: only engine/render/gl sources include it.

#include <GLES3/gl3.h>

// Each entry gives X the return type, the name without its gl prefix, and the parameter list in
// its own parentheses. Those parentheses keep the commas inside one macro argument, and functions
// without parameters write (void) so the third argument is still there. To use another GL
// function, add one entry here: the member and its lookup both follow from it. An added entry also
// becomes a requirement, since Load throws when the loader returns null for it. The backslash must
// stay the last character of each continued line, and a line comment inside the list would swallow
// the entries after it.
#define BS_GL_FUNCTIONS(X)                                                                  \
    X(void, ActiveTexture, (GLenum texture))                                                \
    X(void, AttachShader, (GLuint program, GLuint shader))                                  \
    X(void, BindBuffer, (GLenum target, GLuint buffer))                                     \
    X(void, BindFramebuffer, (GLenum target, GLuint framebuffer))                           \
    X(void, BindRenderbuffer, (GLenum target, GLuint renderbuffer))                         \
    X(void, BindTexture, (GLenum target, GLuint texture))                                   \
    X(void, BindVertexArray, (GLuint array))                                                \
    X(void, BlendFunc, (GLenum sfactor, GLenum dfactor))                                    \
    X(void, BlitFramebuffer, (GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1, GLint dy1, GLbitfield mask, GLenum filter)) \
    X(void, BufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))   \
    X(void, BufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void* data)) \
    X(GLenum, CheckFramebufferStatus, (GLenum target))                                      \
    X(void, Clear, (GLbitfield mask))                                                       \
    X(void, ClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a))                       \
    X(void, ClearDepthf, (GLfloat d))                                                       \
    X(void, ColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a))                \
    X(void, CompileShader, (GLuint shader))                                                 \
    X(GLuint, CreateProgram, (void))                                                        \
    X(GLuint, CreateShader, (GLenum type))                                                  \
    X(void, CullFace, (GLenum mode))                                                        \
    X(void, DeleteBuffers, (GLsizei n, const GLuint* buffers))                              \
    X(void, DeleteFramebuffers, (GLsizei n, const GLuint* framebuffers))                    \
    X(void, DeleteProgram, (GLuint program))                                                \
    X(void, DeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers))                  \
    X(void, DeleteShader, (GLuint shader))                                                  \
    X(void, DeleteTextures, (GLsizei n, const GLuint* textures))                            \
    X(void, DeleteVertexArrays, (GLsizei n, const GLuint* arrays))                          \
    X(void, DepthFunc, (GLenum func))                                                       \
    X(void, DepthMask, (GLboolean flag))                                                    \
    X(void, Disable, (GLenum cap))                                                          \
    X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count))                          \
    X(void, DrawBuffers, (GLsizei n, const GLenum* bufs))                                   \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices))   \
    X(void, Enable, (GLenum cap))                                                           \
    X(void, EnableVertexAttribArray, (GLuint index))                                        \
    X(void, Finish, (void))                                                                 \
    X(void, FramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum rbtarget, GLuint rb)) \
    X(void, FramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level)) \
    X(void, FrontFace, (GLenum mode))                                                       \
    X(void, GenBuffers, (GLsizei n, GLuint* buffers))                                       \
    X(void, GenerateMipmap, (GLenum target))                                                \
    X(void, GenFramebuffers, (GLsizei n, GLuint* framebuffers))                             \
    X(void, GenRenderbuffers, (GLsizei n, GLuint* renderbuffers))                           \
    X(void, GenTextures, (GLsizei n, GLuint* textures))                                     \
    X(void, GenVertexArrays, (GLsizei n, GLuint* arrays))                                   \
    X(void, GetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* log)) \
    X(void, GetProgramiv, (GLuint program, GLenum pname, GLint* params))                    \
    X(void, GetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* log)) \
    X(void, GetShaderiv, (GLuint shader, GLenum pname, GLint* params))                      \
    X(GLint, GetUniformLocation, (GLuint program, const GLchar* name))                      \
    X(void, LinkProgram, (GLuint program))                                                  \
    X(void, PixelStorei, (GLenum pname, GLint param))                                       \
    X(void, PolygonOffset, (GLfloat factor, GLfloat units))                                 \
    X(void, ReadBuffer, (GLenum src))                                                       \
    X(void, ReadPixels, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* pixels)) \
    X(void, RenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei w, GLsizei h)) \
    X(void, Scissor, (GLint x, GLint y, GLsizei w, GLsizei h))                              \
    X(void, ShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length)) \
    X(void, TexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei w, GLsizei h, GLint border, GLenum format, GLenum type, const void* pixels)) \
    X(void, TexParameteri, (GLenum target, GLenum pname, GLint param))                      \
    X(void, TexSubImage2D, (GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, const void* pixels)) \
    X(void, Uniform1f, (GLint location, GLfloat v0))                                        \
    X(void, Uniform1i, (GLint location, GLint v0))                                          \
    X(void, Uniform3fv, (GLint location, GLsizei count, const GLfloat* value))              \
    X(void, Uniform4fv, (GLint location, GLsizei count, const GLfloat* value))              \
    X(void, UniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value)) \
    X(void, UniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value)) \
    X(void, UseProgram, (GLuint program))                                                   \
    X(void, VertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer)) \
    X(void, Viewport, (GLint x, GLint y, GLsizei w, GLsizei h))

namespace engine::gl {

// Loader of one entry point by its full name ("glDrawElements"); nullptr when missing.
using ProcLoader = void* (*)(const char* name, void* user);

// A plain table of function pointers, so a call reads like the GL function with a dot after the
// prefix: gl.DrawElements(...) calls what the loader returned for "glDrawElements". GlDevice keeps
// a reference to the table and not a copy, so the table must outlive the device and whatever draws
// through it. When Load throws, the entries before the missing one are already set and the missing
// one is null, so a table whose Load failed is not ready for use. A second Load looks up and
// overwrites the entries again.
struct GlApi {
// Turns an entry into a member: (void, DepthMask, (GLboolean flag)) becomes void(GL_APIENTRY*
// DepthMask)(GLboolean flag) = nullptr. The args bring their own parentheses, so none are added
// here. GL_APIENTRY carries the platform's calling convention and has to match the cast in Load;
// with a different one, caller and driver could disagree on how arguments are passed and the stack
// cleaned up. The semicolon belongs to this macro because the list puts no separator between its
// entries.
#define BS_GL_MEMBER(ret, name, args) ret(GL_APIENTRY* name) args = nullptr;
    // Expands to one member per entry, in list order. The helper macro is undefined right after,
    // so it does not leak into the sources that include this header, while the list itself stays
    // defined because Load expands it again.
    BS_GL_FUNCTIONS(BS_GL_MEMBER)
#undef BS_GL_MEMBER

    // Fills the table; throws std::runtime_error naming the first entry point that is missing.
    void Load(ProcLoader loader, void* user);
};

}  // namespace engine::gl
