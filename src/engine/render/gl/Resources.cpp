/*
 * Copies meshes and textures to the graphics card when they are first drawn or have changed, and
 * issues the draw calls. Textures pass through `BindCopy`, which compares revisions and sends only
 * the rows that differ; meshes are uploaded once, in `DrawMesh`. Copies are keyed by weak
 * pointers, so they don't keep the originals alive, and stay until `Sweep`.
 */
#include "engine/render/gl/Resources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::gl {
namespace {

// Fills whatever buffers are bound, so `geometry` must be bound first.
void Upload(const Mesh& mesh, Geometry& geometry) {
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                 GL_STATIC_DRAW);

    // In the order of the surface shader's locations. The last is openness, gloss and metal together.
    constexpr std::pair<int, std::size_t> attributes[] = {
        {3, offsetof(Vertex, position)}, {3, offsetof(Vertex, normal)}, {2, offsetof(Vertex, uv)},
        {4, offsetof(Vertex, color)},    {3, offsetof(Vertex, glow)},   {3, offsetof(Vertex, bakedLight)},
        {3, offsetof(Vertex, openness)},
    };
    // The last attribute reads three floats in a row starting at openness, so metal must lie
    // exactly two floats after it.
    static_assert(offsetof(Vertex, metal) == offsetof(Vertex, openness) + 2 * sizeof(float));
    for (const auto& [floats, offset] : attributes) {
        geometry.AddAttribute(floats, GL_FLOAT, false, sizeof(Vertex), offset);
    }
}

/// Sends the bound texture the span of rows that have changed since `revision`.
void UploadChanges(const Texture& texture, int revision) {
    // Trims unchanged rows from both ends. If only rows 3 and 6 of ten have changed, rows 3 to 6
    // are sent, with 4 and 5 among them.
    int first = 0;
    int end = texture.Size().y;
    while (first < end && texture.RowRevision(first) <= revision) ++first;
    while (first < end && texture.RowRevision(end - 1) <= revision) --end;

    const std::ptrdiff_t width = texture.Size().x;
    const auto pixels = texture.Pixels().pixels.begin();
    std::vector<Pixel> rows(pixels + first * width, pixels + end * width);
    for (Pixel& pixel : rows) {
        // Widened to int, as the product overflows a byte. A channel of 200 at alpha 128 gives
        // (25600 + 127) / 255 = 100.
        if (pixel.a < 255) pixel = Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

}  // namespace

Geometry::Geometry() {
    Bind();
    // The vertex array remembers its index buffer, so `Bind` need not repeat this. It does not
    // remember the `GL_ARRAY_BUFFER` binding, which `Bind` therefore sets each time.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Geometry::Bind() const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
}

void Geometry::AddAttribute(int components, GLenum type, bool normalized, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attributeCount);
    glVertexAttribPointer(attributeCount++, components, type, normalized, stride, reinterpret_cast<void*>(offset));
}

Program& Resources::Use(const Shader& shader, const std::string& defines) {
    // The program is compiled only if the pair is new; if that throws, no entry is left behind.
    // Shaders are told apart by address.
    Program& program = programs.try_emplace({&shader, defines}, shader, defines).first->second;
    program.Use();
    return program;
}

void Resources::Bind(int unit, const TexturePtr& texture, Sampling sampling) {
    TextureCopy& copy = BindCopy(unit, texture);
    const bool wantsMipmaps = texture->mipmapped && sampling != Sampling::FullSize;
    // Smaller copies are made only when a sampling first wants them, and again after the pixels
    // change.
    if (wantsMipmaps && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(wantsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
                sampling == Sampling::Repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Destination Resources::DrawInto(const TexturePtr& texture) {
    TextureCopy& copy = BindCopy(0, texture);
    // What is about to be drawn makes the smaller copies out of date.
    copy.hasMipmaps = false;
    if (!copy.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
        Attach(copy.depthBuffer.emplace(), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, copy.size);
    }
    // A framebuffer from an earlier call is returned without being bound.
    return {*copy.framebuffer, copy.size};
}

void Resources::DrawMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t first, std::size_t count) {
    const auto [entry, isNew] = meshes.try_emplace(mesh);
    entry->second.Bind();
    if (isNew) Upload(*mesh, entry->second);
    // Cuts the default count down to the indices that remain. `first` must not exceed their
    // number, as the subtraction is unsigned.
    DrawTriangles(first, std::min(count, mesh->indices.size() - first));
}

void Resources::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
}

void Resources::DrawCover(Cover cover) {
    (cover == Cover::BehindAll ? glEnable : glDisable)(GL_DEPTH_TEST);
    // These states are left as they are set here, so later draws must set their own.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void Resources::Sweep() {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
}

Resources::TextureCopy& Resources::BindCopy(int unit, const TexturePtr& texture) {
    TextureCopy& copy = textures[texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision == texture->Revision()) return copy;

    if (copy.size != texture->Size()) {
        copy.size = texture->Size();
        // The depth buffer still has the old size, so `DrawInto` has to build both anew.
        copy.framebuffer.reset();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Needs the old revision to know which rows are newer, so it comes before the next line.
    UploadChanges(*texture, copy.revision);
    copy.revision = texture->Revision();
    copy.hasMipmaps = false;
    return copy;
}

}  // namespace engine::gl
