#include "driver/Script.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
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

const bool added = AddVerbs({{"expect picture", ShowsPicture}, {"expect texture", DrawsTexture}});

}  // namespace
}  // namespace driver
