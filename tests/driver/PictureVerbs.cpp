#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace driver {
namespace {

using namespace engine;

/// expect picture PATH 256x256: the first picture on or below the object shows a texture of that size, such as a
/// level card's baked thumbnail.
void ShowsPicture(Session& session, Words& words) {
    const std::string path = words.Take();
    AwaitComponent<Picture>(session, path, [expected = words.Take()](const Picture& picture) {
        if (!picture.texture) return Objection("it shows no texture");
        const Int2 size = picture.texture->Size();
        const std::string shown = fmt::format("{}x{}", size.x, size.y);
        return shown == expected ? Objection() : fmt::format("it shows a texture of {}", shown);
    });
}

/// expect texture PATH UI/Cabinet/TubeSort2: the first renderer on or below the object draws with the picture at that
/// address, such as the frame that a screen in the world shows now.
void DrawsTexture(Session& session, Words& words) {
    const std::string path = words.Take();
    const std::string address = words.Take();
    const Asset<Texture> expected = The<Assets>().Load<Texture>(address);
    AwaitComponent<Renderer>(session, path, [&](const Renderer& renderer) {
        const TexturePtr drawn = renderer.GetTexture(property::texture);
        if (drawn == expected) return Objection();
        return Objection(drawn ? "it draws with another texture" : "it draws with no texture");
    });
}

/// expect framed PATH 5: the object, all its meshes, is drawn at least that many percent of the screen's height inside
/// every edge of the picture, as a close-up should frame what it is for.
void Framed(Session& session, Words& words) {
    const std::string path = words.Take();
    const float margin = words.TakeNumber() / 100;
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        const Camera* camera = CameraFor(object);
        if (!camera) return "no camera draws it";
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const MeshRenderer* mesh : object.GetAllInTree<MeshRenderer>()) {
            for (const Vec3 corner : mesh->WorldBounds().Corners()) {
                const Vec3 drawn = camera->WorldToScreen(corner);
                if (drawn.z <= 0) return "it is behind the camera";
                low = glm::min(low, Vec2(drawn));
                high = glm::max(high, Vec2(drawn));
            }
        }
        if (low.x > high.x) return "it has no mesh";
        const Vec2 screen{The<Screen>().size};
        const float inside = std::min({low.x, low.y, screen.x - high.x, screen.y - high.y}) / screen.y;
        if (inside >= margin) return {};
        return fmt::format("it comes within {:.1f}% of the screen's height of an edge, drawn from {} {} to {} {}",
                           100 * inside, low.x, low.y, high.x, high.y);
    });
}

/// The box round every mesh on or below the object, in the world.
Bounds MeshBounds(const Object& object) {
    Bounds bounds;
    for (const MeshRenderer* mesh : object.GetAllInTree<MeshRenderer>()) bounds.Add(mesh->WorldBounds());
    return bounds;
}

/// expect apart Gear Lock: the meshes of the two objects, and all below them, do not pass through one another.
void Apart(Session& session, Words& words) {
    const std::string path = words.Take();
    const std::string other = words.Take();
    AwaitPair(session, path, other, [&](const Object& object, const Object& found) -> Objection {
        const Bounds mine = MeshBounds(object);
        const Bounds theirs = MeshBounds(found);
        if (mine.IsEmpty() || theirs.IsEmpty()) return "one of them has no mesh";
        if (!mine.Overlaps(theirs)) return {};
        const Vec3 depth = glm::min(mine.max, theirs.max) - glm::max(mine.min, theirs.min);
        return fmt::format("they pass through one another by {} {} {}", depth.x, depth.y, depth.z);
    });
}

const bool added = AddVerbs({{"expect picture", ShowsPicture},
                             {"expect texture", DrawsTexture},
                             {"expect framed", Framed},
                             {"expect apart", Apart}});

}  // namespace
}  // namespace driver
