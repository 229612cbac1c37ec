/*
 * Keeps a shared list of the enabled cameras and converts between world, viewport and screen. The
 * conversions and the projection all take the size of the view from `HalfExtent`, so they agree on
 * what the picture covers. They read the object's pose and the picture's size afresh on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// Game code asks for the main camera in every frame, too often to search the scenes.
struct RunningCameras {
    // In the order they were enabled, which decides between several marked `main`. The pointers
    // don't own, so each camera has to leave through `Disabled` before it goes.
    std::vector<Camera*> list;
};

}  // namespace

ENGINE_CLASS(Camera);
void Camera::Describe(Class<Camera>& c) {
    c.Field("main", &Camera::main)
        .Field("order", &Camera::order)
        .Field("layers", &Camera::layers)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip);
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = The<RunningCameras>().list;
    const auto found = std::ranges::find_if(cameras, &Camera::main);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = The<RunningCameras>().list;
    // False sorts before true, so a camera with a target and order 5 still precedes one for the
    // screen with order -1. Equal ones stay in the order they were enabled.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

void Camera::Enabled() {
    The<RunningCameras>().list.push_back(this);
}

void Camera::Disabled() {
    std::erase(The<RunningCameras>().list, this);
}

Int2 Camera::PixelSize() const {
    // At least 1 each way, so that `Aspect` never divides by zero.
    return glm::max(target ? target->Size() : The<Screen>().size, 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // Undoes the pose: the translation applies to a point first, then the inverse rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    const Vec2 half = HalfExtent(seen.z);
    // A point level with the lens is nowhere in the picture.
    if (half.y == 0) return {0, 0, seen.z};
    // Behind a perspective camera `half` is negative, which mirrors the point through the centre.
    // Callers have to check z before trusting x and y.
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
    return GetObject().Position() + GetObject().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    // The direction is worked out in the camera's own space, where its distance from the origin costs no precision.
    const Vec2 slope = orthographic ? Vec2(0) : (pixel / Vec2(PixelSize()) * 2.f - 1.f) * HalfExtent(1);
    // The slope is the sideways offset at depth 1, hence the 1 for z.
    return {ScreenToWorld({pixel, nearClip}), GetObject().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::DirectionFrom(Vec3 point) const {
    return orthographic ? -GetObject().Forward() : Normalized(GetObject().Position() - point);
}

Vec2 Camera::HalfExtent(float depth) const {
    // With a field of view of 60, depth 10 gives 10 * tan(30°), about 5.77 m. An orthographic view
    // is the same at every depth.
    const float height = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView / 2));
    return {height * Aspect(), height};
}

}  // namespace engine
