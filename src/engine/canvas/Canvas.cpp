/*
 * Fits canvases to the screen or their camera, ranks them, converts between pixels and their
 * surfaces, and paints their object trees. A running canvas is in the list of `RunningCanvases`,
 * which fits it twice a frame. Drawing enters through `DrawOverlay` or `AddTriangles`, and both
 * lead to `PaintAll`, which works out the pixel density and starts the recursive `Paint`. A brush
 * carries alpha, clip and density down the tree.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <type_traits>

#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/Image.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

class RunningCanvases : public System {
public:
    std::vector<Canvas*> list;

    // The second fit, after the updates, takes in what they did to the cameras or the canvas's
    // parents.
    void BeginFrame() override { FitAll(); }
    void LateUpdate() override { FitAll(); }

private:
    void FitAll() const {
        for (Canvas* canvas : list) canvas->Fit();
    }
};

/// Without a camera, the world is the screen.
Vec2 Project(Vec3 point, const Camera* viewer) {
    return viewer ? viewer->WorldToScreen(point) : point;
}

Rect Project(const Rectangle& rectangle, const Camera* viewer) {
    const auto [min, max] = rectangle.Area();
    Rect box{Vec2(infinity), Vec2(-infinity)};
    // All four corners are needed, since a turned or slanted rectangle can have any of them
    // outermost.
    for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        const Vec2 pixel = Project(rectangle.GetObject().ToWorld({corner, 0}), viewer);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

/// Each picture is a draw call, and a map has dozens of them on its other pages.
bool IsOutOfSight(const Picture& picture, const Brush& brush, const Camera* viewer) {
    const Rect box = Project(picture.GetRectangle(), viewer);
    const Rect seen = brush.clip.value_or(Rect{{}, viewer ? viewer->PixelSize() : The<Screen>().size});
    return box.max.x < seen.min.x || box.min.x > seen.max.x || box.max.y < seen.min.y || box.min.y > seen.max.y;
}

/// Sorts objects in the order in which searches, and so drawing, come to them.
std::vector<int> PlaceInScenes(const Object& object) {
    // The path from the scene's index down through the sibling indices: the first child of the
    // third root in the first scene gives {0, 2, 0}. Vectors compare item by item and a prefix is
    // smaller, so a parent comes before its children.
    std::vector<int> place;
    if (object.Parent()) {
        place = PlaceInScenes(*object.Parent());
    } else {
        const std::vector<Scene*> scenes = The<Scenes>().Loaded();
        place.push_back(static_cast<int>(std::ranges::find(scenes, object.GetScene()) - scenes.begin()));
    }
    place.push_back(object.SiblingIndex());
    return place;
}

float UnitLength(const Mat4& matrix) {
    // The first two columns are where the matrix takes a unit step along x and y. The longer one
    // counts when the scale is uneven.
    return std::max(glm::length(matrix[0]), glm::length(matrix[1]));
}

}  // namespace

ENGINE_CLASS(Canvas);
void Canvas::Describe(Class<Canvas>& c) {
    c.Base<Element>()
        .Field("space", &Canvas::space)
        .Field("order", &Canvas::order)
        .Field("camera", &Canvas::camera)
        .Field("distance", &Canvas::distance);
}

std::vector<Canvas*> Canvas::All() {
    const auto rank = [](const Canvas* canvas) {
        const Camera* viewer = canvas->GetCamera();
        // Sorted from the greatest down, so `true` puts overlays first. Of canvases that are
        // otherwise equal, the one drawn later is on top.
        return std::tuple(canvas->space == Space::Overlay, viewer ? viewer->order : 0, canvas->order,
                          PlaceInScenes(canvas->GetObject()));
    };
    // Each canvas is ranked once, not at every comparison: its place in the scenes is a walk up its tree, and every
    // press, and each point that the driver aims at, asks for this list.
    using Ranked = std::pair<std::invoke_result_t<decltype(rank), const Canvas*>, Canvas*>;
    std::vector<Ranked> ranked;
    for (Canvas* canvas : The<RunningCanvases>().list) ranked.emplace_back(rank(canvas), canvas);
    // Compares the ranks alone, never the pointers beside them.
    std::ranges::stable_sort(ranked, std::greater(), &Ranked::first);
    std::vector<Canvas*> canvases;
    canvases.reserve(ranked.size());
    for (const Ranked& entry : ranked) canvases.push_back(entry.second);
    return canvases;
}

Camera* Canvas::GetCamera() const {
    if (space == Space::Overlay) return nullptr;
    return camera ? camera.Get() : Camera::Main();
}

void Canvas::Fit() {
    if (space == Space::World) return;
    const Camera* viewer = GetCamera();
    const Vec2 pixels = viewer ? viewer->PixelSize() : The<Screen>().size;
    const Vec2 ratio = pixels / Vec2(Screen::referenceSize);
    // The smaller ratio makes the whole reference area fit. If the screen is 2 times as wide and
    // 1.5 times as high as the reference, the density is 1.5, and the canvas is exactly as high as
    // the reference and a third wider.
    const float density = std::min(ratio.x, ratio.y);
    GetRectangle().SetSize(pixels / density);

    Pose pose{.position = {pixels / 2.f, 0}, .scale = Vec3(density)};
    if (viewer) {
        const Vec3 center = viewer->ViewportToWorld({0.5f, 0.5f, distance});
        // The visible height at that distance, as twice the way from the centre to the middle of
        // the top edge. Dividing it by the canvas's height gives the scale, so the size must have
        // been set before.
        const float height = 2 * glm::distance(center, viewer->ViewportToWorld({0.5f, 1, distance}));
        pose = {center, viewer->GetObject().Rotation(), Vec3(height / Size().y)};
    }

    Object& object = GetObject();
    if (const Object* parent = object.Parent()) {
        // The pose so far is in world space. This takes the parent's own pose out of it, so that
        // the canvas covers the screen wherever its parent is.
        pose = {parent->ToLocal(pose.position), glm::conjugate(parent->Rotation()) * pose.rotation,
                pose.scale / parent->Scale()};
    }
    // Moving it makes every matrix below it stale.
    if (pose != object.LocalPose()) object.SetLocalPose(pose);
}

Vec2 Canvas::ToScreen(Vec3 point) const {
    return Project(point, GetCamera());
}

Rect Canvas::ToScreen(const Rectangle& rectangle) const {
    return Project(rectangle, GetCamera());
}

std::optional<Vec2> Canvas::FromScreen(Vec2 pixel, const Object& object) const {
    // An object squashed to nothing has no way back from world space to its own.
    if (const Vec3 scale = object.Scale(); scale.x == 0 || scale.y == 0) return std::nullopt;
    // Pixels are world positions here, so only the object's depth has to be filled in.
    if (space == Space::Overlay) return object.ToLocal({pixel, object.Position().z});

    const Camera* viewer = GetCamera();
    if (!viewer) return std::nullopt;
    const Ray ray = viewer->ScreenRay(pixel);
    const std::optional<float> reach = Plane{object.Position(), object.Forward()}.Cast(ray);
    if (!reach) return std::nullopt;
    return object.ToLocal(ray.At(*reach));
}

void Canvas::DrawOverlay(DrawList& list) {
    if (space != Space::Overlay) return;
    Fit();
    PaintAll(list, nullptr);
}

void Canvas::AddTriangles(DrawList& list, const Camera& viewer) {
    // A camera-space canvas is drawn by its own camera alone. An overlay has a null camera, which
    // equals no viewer, so it adds nothing here.
    if (space == Space::World || GetCamera() == &viewer) PaintAll(list, &viewer);
}

void Canvas::Assemble(const Value&) {
    Fit();
}

void Canvas::Reparented(Keep) {
    // The local pose was worked out against the former parent.
    Fit();
}

void Canvas::Enabled() {
    The<RunningCanvases>().list.push_back(this);
    The<CanvasInput>();
    Fit();
}

void Canvas::Disabled() {
    std::erase(The<RunningCanvases>().list, this);
}

void Canvas::PaintAll(DrawList& list, const Camera* viewer) const {
    const Object& object = GetObject();
    const float height = Size().y;
    if (height <= 0) return;
    const Vec2 span = Project(object.ToWorld({0, height, 0}), viewer) - Project(object.Position(), viewer);
    // Pixels per canvas unit: a canvas 720 units high that spans 1080 pixels has 1.5. A world
    // canvas then rounds up to a power of two, so 1.3 becomes 2 and 0.3 becomes 0.5.
    float density = glm::length(span) / height;
    // Written this way round, it also turns away a NaN from the projection.
    if (!(density > 0)) return;
    // In the world it changes with every move of the camera, and sprites are drawn afresh for each density.
    if (space == Space::World) density = std::exp2(std::ceil(std::log2(density)));
    Paint(object, {.list = list, .canvasDensity = density}, viewer);
}

void Canvas::Paint(const Object& object, Brush brush, const Camera* viewer) const {
    // The brush is a copy, so what changes here reaches this object and those below it, but not
    // its siblings. This first pass gathers the settings before anything is painted, so a group
    // counts wherever it stands among the components.
    const Mask* mask = nullptr;
    for (const Component* component : object.Components()) {
        // Comes before the check for running, so a nested canvas that is switched off hides its
        // branch instead of handing it to this one.
        if (component != this && typeid(*component) == typeid(Canvas)) return;
        if (!component->IsRunning()) continue;
        if (typeid(*component) == typeid(Mask)) mask = static_cast<const Mask*>(component);
        if (typeid(*component) == typeid(CanvasGroup)) {
            const auto* group = static_cast<const CanvasGroup*>(component);
            brush.alpha *= Clamp01(group->alpha);
            // Lifts the clip of masks further up. A mask on this same object still applies,
            // because it is added further down.
            if (!group->maskable) brush.clip.reset();
        }
    }
    brush.matrix = object.Matrix();
    // Scales the canvas's density by the object's size relative to the canvas: at half scale, a
    // density of 2 becomes 1.
    brush.density = brush.canvasDensity * UnitLength(brush.matrix) / UnitLength(GetObject().Matrix());
    if (brush.alpha == 0 || brush.density == 0) return;

    for (Component* component : object.Components()) {
        if (typeid(*component) == typeid(Picture) && IsOutOfSight(static_cast<Picture&>(*component), brush, viewer))
            continue;
        auto* paintable = dynamic_cast<Paintable*>(component);
        if (paintable && component->IsRunning()) paintable->Paint(brush);
    }

    // Applied only after the object's own components are painted, so a mask clips what is below it
    // and not itself. Nested masks leave the overlap of their boxes, which are upright even if the
    // mask is turned.
    if (mask) {
        const Rect box = Project(mask->GetRectangle(), viewer);
        brush.clip = brush.clip ? Rect{glm::max(box.min, brush.clip->min), glm::min(box.max, brush.clip->max)} : box;
    }
    for (const Object* child : object.Children()) {
        if (child->IsShown()) Paint(*child, brush, viewer);
    }
}

}  // namespace engine
