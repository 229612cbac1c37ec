#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/physics/Body.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/rope/Rope.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

// What lets a finger play with the physics and rope test scenes.

namespace driver {
namespace {

using namespace engine;

/// A tap blows its targets away from it.
struct ToyBomb : Component, PointerTarget {
    static void Describe(Class<ToyBomb>& c) { c.Field("targets", &ToyBomb::targets); }

    void PointerReleased() override {
        for (const Ref<Body>& body : targets) body->AddExplosionForce(260, GetObject().Position(), 4, 0.5f);
        GetObject().Destroy();
    }

    std::vector<Ref<Body>> targets;
};
ENGINE_CLASS(ToyBomb);

/// A tap fires a copy of its hidden ball along its forward axis.
struct ToyCannon : Component, PointerTarget {
    static void Describe(Class<ToyCannon>& c) { c.Field("ball", &ToyCannon::ball); }

    void PointerReleased() override {
        Object& shot = ball->Clone(&GetObject());
        shot.name = "Shot";
        shot.SetActive(true);
        shot.Get<Body>()->AddLocalForce({0, 0, 2000});
    }

    Ref<Object> ball;
};
ENGINE_CLASS(ToyCannon);

/// Destroys its object when a body comes in.
struct ToyBubble : Component, ContactListener {
    static void Describe(Class<ToyBubble>&) {}

    void TriggerEntered(Collider& other) override {
        if (Body::Of(other)) GetObject().Destroy();
    }
};
ENGINE_CLASS(ToyBubble);

/// Follows the pointer at a height while it is held, and falls when it is let go.
struct ToyHandle : Component, PointerTarget {
    static void Describe(Class<ToyHandle>& c) { c.Requires<Body>().Field("height", &ToyHandle::height); }

    void PointerPressed() override { GetObject().Get<Body>()->isKinematic = true; }
    void PointerReleased() override { GetObject().Get<Body>()->isKinematic = false; }
    void Update() override {
        if (!GetObject().Get<Body>()->isKinematic) return;
        const Ray ray = Camera::Main()->ScreenRay(The<Input>().Pointer());
        const Vec3 target = ray.At(Plane{axis::up * height}.Cast(ray).value());
        GetObject().SetPosition(Damp(GetObject().Position(), target, velocity, 0.05f, The<Clock>().Delta()));
    }

    float height = 0;
    Vec3 velocity{0};
};
ENGINE_CLASS(ToyHandle);

/// A tap winds in a metre of its rope, in a second.
struct ToyWinch : Component, PointerTarget {
    static void Describe(Class<ToyWinch>& c) { c.Field("rope", &ToyWinch::rope); }

    void PointerReleased() override { left += 1; }
    void Update() override {
        const float wound = std::min(left, The<Clock>().Delta());
        left -= wound;
        rope->ChangeLength(-wound);
    }

    Ref<Rope> rope;
    float left = 0;
};
ENGINE_CLASS(ToyWinch);

/// A tap cuts its rope in the middle.
struct ToyKnife : Component, PointerTarget {
    static void Describe(Class<ToyKnife>& c) { c.Field("rope", &ToyKnife::rope); }

    void PointerReleased() override { rope->Tear(rope->ElementCount() / 2); }

    Ref<Rope> rope;
};
ENGINE_CLASS(ToyKnife);

}  // namespace
}  // namespace driver
