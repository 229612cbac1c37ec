#include "driver/Script.h"
#include "engine/text/Text.h"

namespace driver {
namespace {

using namespace engine;

/// expect text PATH WORDS: the first text on or below the object, as a reader sees it.
void Reads(Session& session, Words& words) {
    const std::string path = words.Take();
    AwaitComponent<Text>(session, path, [expected = words.Take()](const Text& text) {
        return text.PlainText() == expected ? Objection() : fmt::format("it reads \"{}\"", text.PlainText());
    });
}

/// expect fits PATH: that text stays within its box.
void Fits(Session& session, Words& words) {
    AwaitComponent<Text>(session, words.Take(), [](const Text& text) {
        constexpr float tolerance = 1.005f;
        const Vec2 size = text.Layout().bounds.Size();
        const Vec2 room = text.Box().Size();
        if (size.x <= room.x * tolerance && size.y <= room.y * tolerance) return Objection();
        return Objection(fmt::format("it takes {} x {} of {} x {}", size.x, size.y, room.x, room.y));
    });
}

const bool added = AddVerbs({
    {"expect text", Reads},
    {"expect fits", Fits},
});

}  // namespace
}  // namespace driver
