#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/render/gl/Name.h"

namespace engine::gl {

/// Somewhere to draw: a framebuffer, which is 0 for the screen, and its size.
struct Destination {
    GLuint framebuffer = 0;
    Int2 size{0};

    void Bind() const;
};

/// A framebuffer whose picture, or whose depth when `format` is one of depth, can be read as a texture.
class Target {
public:
    enum class Depth { Without, With };

    Target(Int2 size, GLenum format, Depth depth = Depth::Without);

    Destination AsDestination() const { return {framebuffer, size}; }
    void BindTexture(int unit) const;
    Int2 Size() const { return size; }

private:
    Int2 size;
    TextureName texture;
    std::optional<RenderbufferName> depthBuffer;
    FramebufferName framebuffer;
};

/// A colour and depth framebuffer with several samples to a pixel.
class MultisampleTarget {
public:
    explicit MultisampleTarget(Int2 size);

    Destination AsDestination() const { return {framebuffer, size}; }
    /// Averages the samples into a target of the same size, within `area` or all over.
    void Resolve(const Target& into, const std::optional<Rect>& area = std::nullopt) const;

private:
    Int2 size;
    RenderbufferName colorBuffer;
    RenderbufferName depthBuffer;
    FramebufferName framebuffer;
};

/// Gives `buffer` its memory and attaches it to the bound framebuffer.
void Attach(const RenderbufferName& buffer, GLenum attachment, GLenum format, Int2 size, int samples = 0);

/// Confines drawing, clearing and copying to a rectangle of pixels, or lets them reach everywhere.
void SetScissor(const std::optional<Rect>& area);

/// Sets how the bound texture is read.
void SetSampling(GLint minFilter, GLint wrap);

}  // namespace engine::gl
