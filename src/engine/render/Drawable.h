#pragma once

/// The two ways for a component to draw triangles of its own. Either needs only to be implemented: it is called for
/// each drawn frame while the component is running.
namespace engine {

class Camera;
class DrawList;

/// Draws in the world, among the things that blend. Solid things hide it, and it hides nothing.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// Adds triangles in world space, for one of the cameras that see its object's layer.
    virtual void AddTriangles(DrawList& list, const Camera& camera) = 0;
    /// The lower is drawn first; among equals, the one whose object is farther.
    virtual int SortingOrder() const { return 0; }
};

/// Draws on the screen after every camera, at full resolution and untouched by post-processing.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Adds triangles in pixels from the bottom left.
    virtual void DrawOverlay(DrawList& list) = 0;
    /// The higher is drawn on top.
    virtual int OverlayOrder() const { return 0; }
};

}  // namespace engine
