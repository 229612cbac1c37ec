/*
 * Tells pointer targets when the pointer presses, hovers over or releases the objects they sit on.
 * Constructing a target makes sure that the router exists; from then on the router's BeginFrame
 * looks up the objects under the pointer and passes the notices round. A press is remembered
 * across frames, so its release goes to the objects it began on.
 */
#include "engine/input/PointerTarget.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

class PointerRouter : public System {
public:
    void BeginFrame() override {
        std::vector<Ref<Object>> under;
        for (const Collider* collider : CollidersAt(input.Pointer())) under.emplace_back(&collider->GetObject());

        if (input.WasPointerPressed()) {
            pressed = under;
            Tell(pressed, &PointerTarget::PointerPressed);
        }
        Tell(under, &PointerTarget::PointerHovered);
        // The list is emptied before the notices go out, so a release is told only once for each
        // press.
        if (input.WasPointerReleased()) Tell(std::exchange(pressed, {}), &PointerTarget::PointerReleased);
    }

private:
    static void Tell(const std::vector<Ref<Object>>& objects, void (PointerTarget::*notice)()) {
        for (const Ref<Object>& object : objects) {
            // The pressed list outlives its frame, and earlier notices run before this turn, so
            // the object may be gone by now.
            if (!object) continue;
            for (PointerTarget* target : object->GetAll<PointerTarget>()) {
                Guarded(object.Get(), [&] { (target->*notice)(); });
            }
        }
    }

    // Fetched on construction, which places Input's BeginFrame before this one.
    const Input& input = The<Input>();
    std::vector<Ref<Object>> pressed;
};

}  // namespace

PointerTarget::PointerTarget() {
    // The first target starts the routing.
    The<PointerRouter>();
}

std::vector<Collider*> CollidersAt(Vec2 pixel) {
    std::vector<Collider*> reached;
    for (const Camera* camera : Camera::All()) {
        if (camera->target) continue;
        const Ray ray = camera->ScreenRay(pixel);
        // Depth between the clip planes, divided by the cosine of the ray's slant: 100 deep at 60
        // degrees off the axis gives 200.
        const float toFarPlane =
            (camera->farClip - camera->nearClip) / glm::dot(ray.direction, camera->GetObject().Forward());
        const std::optional<RayHit> hit = CastRay(ray, {.maxDistance = toFarPlane, .layers = camera->layers});
        if (!hit) continue;
        const auto sameObject = [&](const Collider* other) {
            return &other->GetObject() == &hit->collider->GetObject();
        };
        if (std::ranges::none_of(reached, sameObject)) reached.push_back(hit->collider);
    }
    return reached;
}

}  // namespace engine
