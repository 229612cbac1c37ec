/*
 * Ties the life of a GL object to a C++ object that can be moved but not copied; a GL context has
 * to be current at both ends of it.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one GL object, from its construction.
template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &name); }
    ~Name() { release(1, &name); }
    // A name that was moved from holds 0, which the delete functions ignore.
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // The old object passes to `other`, which frees it in its destructor.
        std::swap(name, other.name);
        return *this;
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
