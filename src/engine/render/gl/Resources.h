#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

namespace engine::gl {

/// How a texture is read. The last two use smaller copies of it when it is drawn small.
enum class Sampling { FullSize, Clamped, Repeated };

/// Buffers of vertices and indices. Making one leaves it bound, ready for its attributes.
struct Geometry {
    Geometry();

    void Bind() const;
    /// Declares the next attribute of the bound geometry.
    void AddAttribute(int components, GLenum type, bool normalized, std::size_t stride, std::size_t offset);

    VertexArrayName layout;
    BufferName vertices;
    BufferName indices;
    GLuint attributeCount = 0;
};

/// The graphics card's copies of shaders, meshes and textures, each made on first use. It counts the draw calls.
class Resources {
public:
    /// Puts a variant of a shader in use.
    Program& Use(const Shader& shader, const std::string& defines = "");
    /// On the card every texture's colours are multiplied by its alpha, so that clear pixels don't bleed into edges.
    void Bind(int unit, const TexturePtr& texture, Sampling sampling);
    /// A colour and depth framebuffer that draws into the texture.
    Destination DrawInto(const TexturePtr& texture);

    /// Draws a mesh, or `count` of its indices from `first`.
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t first = 0,
                  std::size_t count = std::numeric_limits<std::size_t>::max());
    /// Draws part of the bound geometry.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);
    enum class Cover {
        /// Over whatever is there.
        Everything,
        /// Only where nothing has been drawn, for a shader that puts it at the far end of the depth range.
        BehindAll,
    };
    /// One triangle over the whole destination, for a shader that makes its own corners.
    void DrawCover(Cover cover = Cover::Everything);

    /// Frees the copies of the meshes and textures that are gone.
    void Sweep();

    int drawCalls = 0;

private:
    struct TextureCopy {
        TextureName name;
        Int2 size{0};
        int revision = 0;
        bool hasMipmaps = false;
        std::optional<RenderbufferName> depthBuffer;
        std::optional<FramebufferName> framebuffer;
    };

    /// Keyed by owner and not by address, which the next mesh may be given.
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

    TextureCopy& BindCopy(int unit, const TexturePtr& texture);

    std::map<std::pair<const Shader*, std::string>, Program> programs;
    Copies<Mesh, Geometry> meshes;
    Copies<Texture, TextureCopy> textures;
    VertexArrayName noAttributes;
};

}  // namespace engine::gl
