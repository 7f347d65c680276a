/*
 * Fills the entry point table by expanding the shared function list into one lookup per function,
 * stopping with an exception at the first null result.
 */
#include "engine/render/gl/GlApi.h"

#include <stdexcept>
#include <string>

namespace engine::gl {

void GlApi::Load(ProcLoader loader, void* user) {
#define BS_GL_LOAD(ret, name, args)                                                       \
    name = reinterpret_cast<ret(GL_APIENTRY*) args>(loader("gl" #name, user));            \
    if (!name) throw std::runtime_error("GL entry point gl" #name " is missing from the context");
    BS_GL_FUNCTIONS(BS_GL_LOAD)
#undef BS_GL_LOAD
}

}  // namespace engine::gl
