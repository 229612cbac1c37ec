/*
 * Makes the framebuffers that drawing goes to and moves pictures between them. A Target draws into
 * a texture that can be read later, while a MultisampleTarget draws into renderbuffers, whose
 * picture reaches a texture through Resolve. Both constructors leave their own framebuffer bound,
 * so Destination::Bind must come before drawing meant for elsewhere.
 */
#include "engine/render/gl/Target.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine::gl {
namespace {

/// The most that every ES 3 driver has.
constexpr int samplesPerPixel = 4;

void CheckFramebuffer(Int2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

}  // namespace

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Target::Target(Int2 size, GLenum format, Depth depth) : size(size) {
    const bool holdsDepth = format == GL_DEPTH_COMPONENT16;
    BindTexture(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // ES 3 filters depth linearly only when it compares; without this mode the texture would count
    // as incomplete.
    if (holdsDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, holdsDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture, 0);
    // This takes the same attachment point as a depth texture, so Depth::With suits colour formats
    // only.
    if (depth == Depth::With) Attach(depthBuffer.emplace(), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    CheckFramebuffer(size);
}

void Target::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

MultisampleTarget::MultisampleTarget(Int2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(colorBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samplesPerPixel);
    Attach(depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samplesPerPixel);
    CheckFramebuffer(size);
}

void MultisampleTarget::Resolve(const Target& into, const std::optional<Rect>& area) const {
    const Int2 from = area ? Int2(area->min) : Int2(0);
    const Int2 to = area ? Int2(area->max) : size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.AsDestination().framebuffer);
    // ES 3 resolves samples only between identical rectangles and matching formats, so `into` has
    // to be GL_RGBA8 like colorBuffer.
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Attach(const RenderbufferName& buffer, GLenum attachment, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void SetScissor(const std::optional<Rect>& area) {
    (area ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (!area) return;
    // Clamping while still in floats keeps huge or infinite bounds from overflowing an int.
    constexpr float farOffScreen = 1 << 15;
    const Int2 from = glm::round(glm::clamp(area->min, 0.f, farOffScreen));
    // Rounds both edges rather than the width, so neighbouring areas meet exactly: x from -3 to
    // 99.6 gives 0 and 100. An area turned inside out becomes empty, as glScissor rejects negative
    // sizes.
    const Int2 size = glm::max(Int2(glm::round(glm::clamp(area->max, 0.f, farOffScreen))) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl
