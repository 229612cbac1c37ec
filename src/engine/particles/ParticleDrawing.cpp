/*
 * Turns particles into textured quads in a draw list. Sprites get one quad each, while a ribbon
 * joins each particle to the one before it, so there the order of the span matters. Directions are
 * flattened onto the view's right and up axes, worked out in two dimensions and then put back into
 * space, which makes the quads face the way the view asks.
 */
#include "engine/particles/ParticleDrawing.h"

namespace engine {
namespace {

// Holds references to the settings and the view, so it must not outlive the call that supplies
// them.
class Painter {
public:
    Painter(DrawList& list, const ParticleSettings& settings, const ParticleView& view)
        : list(list),
          settings(settings),
          view(view),
          style{.image = view.texture, .additive = settings.additive, .clip = view.clip},
          scale(glm::length(Vec3(view.matrix[0]))) {}

    void DrawSprite(const Particle& particle) {
        const Pixel color = ColorOf(particle);
        if (color.a == 0) return;
        const float radius = RadiusOf(particle);
        // Half of the streak's length, since the quad reaches equally far to both sides of its
        // centre.
        const Vec2 streak = InPicture(particle.motion) * (settings.stretch / 2);
        Vec2 up = Normalized(streak);
        // Without a streak the particle's own angle decides: 0 points up, and 90 points left.
        if (up == Vec2(0)) up = {-std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle))};

        // A streak trails behind its particle, so that it never pokes through what the particle has yet to hit.
        const Vec3 center = TransformPoint(view.matrix, particle.position) - FromPicture(streak);
        // With a radius of 1 and a streak of 3, the centre lies 3 behind and the half length is 4,
        // so the quad runs from 7 behind to 1 ahead.
        const Vec3 along = FromPicture(up * radius + streak);
        const Vec3 across = FromPicture(Vec2(up.y, -up.x) * (radius * view.aspect));
        list.AddQuad(style,
                     {Corner(center - across - along, {0, 0}, color), Corner(center - across + along, {0, 1}, color),
                      Corner(center + across + along, {1, 1}, color), Corner(center + across - along, {1, 0}, color)});
    }

    void DrawRibbon(std::span<const Particle> particles) {
        std::array<DrawList::Vertex, 2> last;
        for (std::size_t i = 0; i < particles.size(); ++i) {
            const Particle& particle = particles[i];
            const bool joinsLast = i > 0 && !particle.startsRibbon;
            const bool joinsNext = i + 1 < particles.size() && !particles[i + 1].startsRibbon;
            // Runs from the previous neighbour to the next, which halves the bend at a joint. The
            // flags count as 0 or 1, so an end uses its single neighbour, and a lone particle gets
            // no direction and no quad.
            const Vec2 way =
                Normalized(InPicture(particles[i + joinsNext].position - particles[i - joinsLast].position));
            const Vec3 across = FromPicture(Vec2(-way.y, way.x) * RadiusOf(particle));
            const Vec3 center = TransformPoint(view.matrix, particle.position);
            Pixel color = ColorOf(particle);
            if (!joinsLast || !joinsNext) color.a = 0;  // No blunt ends.
            const std::array edge{Corner(center - across, {0.5f, 0}, color), Corner(center + across, {0.5f, 1}, color)};
            // Reusing the last edge leaves no gap between neighbouring quads.
            if (joinsLast) list.AddQuad(style, {last[0], last[1], edge[1], edge[0]});
            last = edge;
        }
    }

private:
    // Drops the part of the vector that points into the picture.
    Vec2 InPicture(Vec3 vector) const {
        const Vec3 seen = TransformVector(view.matrix, vector);
        return {glm::dot(seen, view.right), glm::dot(seen, view.up)};
    }

    Vec3 FromPicture(Vec2 vector) const { return view.right * vector.x + view.up * vector.y; }

    float RadiusOf(const Particle& particle) const {
        // The size is a full width, hence the half: size 4, halved by its curve and at scale 2,
        // has a radius of 2.
        return particle.size * settings.sizeOverLife.At(particle.Progress()) * scale / 2;
    }

    Pixel ColorOf(const Particle& particle) const {
        Color color = particle.color * settings.colorOverLife.At(particle.Progress());
        // The product above has already multiplied the alphas of the particle and its colour
        // curve; this adds the fade over its life and that of the view.
        color.a *= settings.alphaOverLife.At(particle.Progress()) * view.alpha;
        return ToPixel(color);
    }

    DrawList::Vertex Corner(Vec3 position, Vec2 within, Pixel color) const {
        // Maps 0..1 across the quad to the picture's own place in the texture.
        return {position, view.place.min + view.place.Size() * within, color, DrawList::Mode::Image};
    }

    DrawList& list;
    const ParticleSettings& settings;
    const ParticleView& view;
    DrawList::Style style;
    float scale;
};

}  // namespace

void DrawParticles(DrawList& list, std::span<const Particle> particles, const ParticleSettings& settings,
                   const ParticleView& view) {
    Painter painter(list, settings, view);
    if (settings.look == ParticleLook::Ribbon) return painter.DrawRibbon(particles);
    for (const Particle& particle : particles) painter.DrawSprite(particle);
}

}  // namespace engine
