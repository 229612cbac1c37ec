/*
 * Draws a particle effect as part of a canvas. Home decides which object's space the particles
 * live in, and Space, Surroundings and PlaceOf all build on it, so they must agree on that object.
 * Paint turns the same space into a view, adds the sprite's place in the atlas if there is one,
 * and leaves the quads to AddParticles.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/SpriteAtlas.h"
#include "engine/particles/ParticleDrawing.h"
#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(CanvasParticles);

void CanvasParticles::Describe(Class<CanvasParticles>& c) {
    c.Base<ParticleEffect>().Field("sprite", &CanvasParticles::sprite);
}

CanvasParticles::CanvasParticles() {
    constexpr float glintSize = 40;
    size = {glintSize};
    follow = true;
}

void CanvasParticles::Paint(const Brush& brush) {
    const Mat4 space = Space();
    ParticleView view{.matrix = space,
                      .right = glm::normalize(Vec3(space[0])),
                      .up = glm::normalize(Vec3(space[1])),
                      .alpha = brush.alpha,
                      .clip = brush.clip};
    // A size of zero would ask the atlas for a density of 0.
    if (sprite && size.max > 0 && !Particles().empty()) {
        const Vec2 withBleed = sprite->Size() + 2 * sprite->Bleed();
        // In steps, or an effect that grows would have its sprite drawn afresh in every frame.
        const float density = std::exp2(std::ceil(std::log2(brush.density * size.max / withBleed.y)));
        const SpriteAtlas::Entry entry = The<SpriteAtlas>().Get(sprite, density);
        // The body is the sprite without its bleed, so it is widened in proportion: a body 0.1
        // wide, for a sprite of 100 with 2 of bleed on each side, gives a half width of 0.052.
        const Vec2 half = entry.body.Size() * withBleed / sprite->Size() / 2.f;
        view.texture = entry.texture;
        view.place = {entry.body.Center() - half, entry.body.Center() + half};
        view.aspect = withBleed.x / withBleed.y;
    }
    AddParticles(brush.list, view);
}

const Object& CanvasParticles::Home() const {
    const Canvas* canvas = follow ? nullptr : GetObject().GetInParents<Canvas>();
    return canvas ? canvas->GetObject() : GetObject();
}

Mat4 CanvasParticles::Space() const {
    return Home().Matrix();
}

ParticleSurroundings CanvasParticles::Surroundings() const {
    const Object& home = Home();
    Pose emitter;
    // Climbs from this object to its home, putting each parent's pose outside the last. The home
    // is this object or one above it, so the walk ends there; when it is this object, the pose
    // stays neutral.
    for (const Object* object = &GetObject(); object != &home; object = object->Parent()) {
        emitter = object->LocalPose() * emitter;
    }
    return {.emitter = emitter, .flat = true};
}

Vec3 CanvasParticles::PlaceOf(const Object& target) const {
    // An overlay and a camera's canvas have nothing in common but the screen.
    const Canvas* own = GetObject().GetInParents<Canvas>();
    const Canvas* other = target.GetInParents<Canvas>();
    if (!own || !other) return target.Position();
    const std::optional<Vec2> place = own->FromScreen(other->ToScreen(target.Position()), Home());
    // Back to world space, as in the other returns, which serve when a canvas is missing or the
    // screen point finds no place on this one.
    return place ? Home().ToWorld({*place, 0}) : target.Position();
}

}  // namespace engine
