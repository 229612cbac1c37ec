#include <map>

#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/BaseComponent.h"
#include "core/pieces/ComponentController.h"
#include "driver/Script.h"
#include "driver/Sheet.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Rectangle.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"

namespace driver {
namespace {

using namespace engine;

/// The part of the picture that a player is sure to see whole: this share of the screen's height is kept clear
/// inside every edge, where a phone's rounded corners and notch, and a thumb, take their toll.
constexpr float safeMargin = 0.05f;
/// A thing may lose this share of itself, its rim or a corner of its collider, before it counts as hidden.
constexpr float mostLost = 0.08f;
constexpr int samplesAcross = 40;
/// A text's box must stand this share of the screen's height for a view to show it to be read.
constexpr float legibleHeight = 0.03f;
/// The interface pops in as a view opens.
constexpr float interfaceSeconds = 0.6f;

/// Where a thing the player must touch or read is drawn, sampled over the screen.
using Samples = std::vector<Vec2>;

/// The pixels at which rays from the camera meet the piece's colliders, on the screen or off it.
Samples PieceSamples(const Camera& camera, const Object& piece) {
    Samples samples;
    for (const Collider* collider : piece.GetAll<Collider>()) {
        const Solid& solid = collider->WorldSolid();
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Vec3 corner : solid.WorldBounds().Corners()) {
            const Vec3 drawn = camera.WorldToScreen(corner);
            if (drawn.z <= 0) return {};
            low = glm::min(low, Vec2(drawn));
            high = glm::max(high, Vec2(drawn));
        }
        const Vec2 cell = (high - low) / float{samplesAcross};
        for (int i = 0; i < samplesAcross * samplesAcross; ++i) {
            const Vec2 pixel = low + cell * (Vec2(i % samplesAcross, i / samplesAcross) + 0.5f);
            if (solid.Cast(camera.ScreenRay(pixel))) samples.push_back(pixel);
        }
    }
    return samples;
}

/// The pixels of a text's box in the world.
Samples TextSamples(const Camera& camera, const WorldText& text) {
    Samples samples;
    const Rect box = text.Box();
    const Object& object = text.GetObject();
    for (int i = 0; i < samplesAcross * samplesAcross; ++i) {
        const Vec2 at =
            box.min + box.Size() * (Vec2(i % samplesAcross, i / samplesAcross) + 0.5f) / float{samplesAcross};
        const Vec3 drawn = camera.WorldToScreen(object.ToWorld(Vec3(at, 0)));
        if (drawn.z > 0) samples.push_back(drawn);
    }
    return samples;
}

/// Whether a thing must be seen whole in the view, or only where it is drawn inside the picture.
enum class Need { whole, inSight };

struct Thing {
    const Object* object;
    Samples samples;
    Need need;
};

/// What hides the thing: the interface over it, or the edge of the picture. A text that the view shows only in part
/// is no concern of the view's; one that it shows whole must not lie under the interface.
Objection Hider(const Thing& thing) {
    if (thing.samples.empty()) return {};
    const Vec2 screen{The<Screen>().size};
    const float margin = safeMargin * screen.y;
    const Rect safe{Vec2(margin), screen - margin};
    const Rect whole{Vec2(0), screen};
    int outside = 0, offScreen = 0;
    std::map<const Object*, int> covers;
    for (const Vec2 pixel : thing.samples) {
        if (!whole.Contains(pixel)) ++offScreen;
        if (!safe.Contains(pixel)) {
            ++outside;
        } else if (const std::vector<PointerHit> hits = CastPointer(pixel); !hits.empty()) {
            ++covers[hits.front().object];
        }
    }
    const auto share = [&](int count) { return float(count) / float(thing.samples.size()); };
    if (thing.need == Need::inSight && share(offScreen) > mostLost) return {};
    if (thing.need == Need::whole && share(outside) > mostLost)
        return fmt::format("{:.0f}% of it lies outside the safe part of the picture", 100 * share(outside));
    for (const auto& [cover, count] : covers) {
        if (share(count) > mostLost)
            return fmt::format("{:.0f}% of it is covered by {}", 100 * share(count), cover->Path());
    }
    return {};
}

/// Whether the view shows the text large enough to be read, as a clue or a sign is meant to be.
bool IsLegible(const Camera& camera, const WorldText& text) {
    const Rect box = text.Box();
    const Object& object = text.GetObject();
    const Vec3 low = camera.WorldToScreen(object.ToWorld(Vec3(box.Center().x, box.min.y, 0)));
    const Vec3 high = camera.WorldToScreen(object.ToWorld(Vec3(box.Center().x, box.max.y, 0)));
    return low.z > 0 && high.z > 0 && glm::distance(Vec2(low), Vec2(high)) >= legibleHeight * The<Screen>().size.y;
}

/// The view's own pieces, which it must show whole; then every text in the world that it shows large enough to read,
/// which it must not cover where it shows it.
std::vector<Thing> Things(const Camera& camera, const orvex::Level& level, const orvex::View& view) {
    std::vector<Thing> things;
    if (const Ref<orvex::ComponentController> controller = view.Controller()) {
        for (const Ref<orvex::BaseComponent>& piece : controller->components) {
            if (piece && piece->GetObject().IsShown())
                things.push_back({&piece->GetObject(), PieceSamples(camera, piece->GetObject()), Need::whole});
        }
    }
    for (const WorldText* text : level.GetObject().GetAllInTree<WorldText>()) {
        if (!text->PlainText().empty() && IsLegible(camera, *text))
            things.push_back({&text->GetObject(), TextSamples(camera, *text), Need::inSight});
    }
    return things;
}

/// expect uncovered [VIEW]: in every view of the open room, or in that one, each piece of the view that is shown lies
/// inside the safe part of the picture with no interface over it, and so does each text that the view shows whole and
/// large enough to read. Views that open later are opened all the same. It places the camera directly, as the room's
/// sheet does: a check of the room's layout at this size, not a gesture.
void Uncovered(Session& session, Words& words) {
    const std::string only = words.IsEmpty() ? "" : words.Take();
    orvex::Level& level = OpenLevel();
    const Camera& camera = *level.gameCamera->mainCamera;
    std::vector<std::string> faults;
    for (const Ref<orvex::View>& view : level.views) {
        if (!only.empty() && view->GetObject().name != only) continue;
        const bool enabled = std::exchange(view->isEnabled, true);
        level.OpenView(view, 1);
        Settle(session);
        session.Wait(interfaceSeconds);
        for (const Thing& thing : Things(camera, level, *view)) {
            if (Objection hider = Hider(thing))
                faults.push_back(fmt::format("in {}, {}: {}", view->GetObject().name, thing.object->Path(), *hider));
        }
        view->isEnabled = enabled;
    }
    level.OpenMainCamera(orvex::GameCamera::closestSnap);
    Settle(session);
    if (faults.empty()) return;
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    throw Failure(fmt::format("{} things are hidden at {}x{}:{}", faults.size(), The<Screen>().size.x,
                              The<Screen>().size.y, all));
}

/// The box that a shown rectangle of the interface is drawn in, on the screen.
std::optional<Rect> DrawnBox(const Object& object) {
    const Rectangle* rectangle = object.Get<Rectangle>();
    const Canvas* canvas = rectangle ? object.GetInParents<Canvas>() : nullptr;
    if (!canvas || !object.IsShown()) return std::nullopt;
    return canvas->ToScreen(*rectangle);
}

/// expect clear Hand/Glove InfoBox: two things of the interface that are shown are drawn apart, neither over the other.
void Clear(Session& session, Words& words) {
    const std::string path = words.Take();
    const std::string other = words.Take();
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        Objection objection;
        const Object* found = FindOne(other, objection);
        if (!found) return objection;
        const std::optional<Rect> mine = DrawnBox(object);
        const std::optional<Rect> theirs = DrawnBox(*found);
        if (!mine || !theirs) return "one of them is not shown on a canvas";
        const Vec2 overlap = glm::min(mine->max, theirs->max) - glm::max(mine->min, theirs->min);
        if (overlap.x <= 0 || overlap.y <= 0) return {};
        return fmt::format("they overlap by {:.0f} x {:.0f} pixels", overlap.x, overlap.y);
    });
}

const bool added = AddVerbs({{"expect uncovered", Uncovered}, {"expect clear", Clear}});

}  // namespace
}  // namespace driver
