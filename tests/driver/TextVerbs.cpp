#include "driver/Script.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Rectangle.h"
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

/// The mask above a text of the interface that cuts through its box, if any. One that the text lies wholly outside
/// of, scrolled away, cuts nothing.
const Object* CuttingMask(const Text& text) {
    constexpr float slack = 1;
    const Object& object = text.GetObject();
    const auto* rectangle = object.Get<Rectangle>();
    const auto* canvas = rectangle ? object.GetInParents<Canvas>() : nullptr;
    if (!canvas) return nullptr;
    const Rect box = canvas->ToScreen(*rectangle);
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        const auto* area = above->Get<Rectangle>();
        const auto* mask = above->Get<Mask>();
        if (!area || !mask || !mask->IsRunning()) continue;
        const Rect cut = canvas->ToScreen(*area);
        const bool meets = glm::all(glm::lessThan(box.min, cut.max)) && glm::all(glm::greaterThan(box.max, cut.min));
        const bool within = glm::all(glm::greaterThanEqual(box.min, cut.min - slack)) &&
                            glm::all(glm::lessThanEqual(box.max, cut.max + slack));
        if (meets && !within) return above;
    }
    return nullptr;
}

/// expect fits PATH: that text stays within its box, and no mask that it is drawn through cuts the box.
void Fits(Session& session, Words& words) {
    AwaitComponent<Text>(session, words.Take(), [](const Text& text) {
        constexpr float tolerance = 1.005f;
        const Vec2 size = text.Layout().bounds.Size();
        const Vec2 room = text.Box().Size();
        if (size.x > room.x * tolerance || size.y > room.y * tolerance)
            return Objection(fmt::format("it takes {} x {} of {} x {}", size.x, size.y, room.x, room.y));
        if (const Object* mask = CuttingMask(text)) return Objection("it is cut off by " + mask->Path());
        return Objection();
    });
}

const bool added = AddVerbs({
    {"expect text", Reads},
    {"expect fits", Fits},
});

}  // namespace
}  // namespace driver
