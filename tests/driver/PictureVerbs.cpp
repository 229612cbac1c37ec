#include "driver/Script.h"
#include "engine/canvas/Image.h"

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

const bool added = AddVerbs({{"expect picture", ShowsPicture}});

}  // namespace
}  // namespace driver
