#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {
class Animator;
class Camera;
class Graphic;
class Object;
class Text;
struct LightLayers;
}  // namespace engine

namespace orvex {

struct ActionCall;
class Dispatcher;
class Reactor;

/// Small operations that the whole game shares.
namespace OrvexUtils {

/// The layers of the flat interface, and of the 3D objects within it.
constexpr int layerUi = 5;
constexpr int layerUi3d = 28;

/// With a "0" before anything under 10.
std::string GetFormatedId(int id);
/// "Level07", "Cinematic03"
std::string GetGameSceneName(int levelId, bool cinematic);

/// Without `flag`, lower-cases it instead.
std::string CapitalizeFirstCharacter(std::string_view output, bool flag = true);
/// "SoundVolume" becomes "Sound Volume".
std::string SplitCamelCase(std::string_view input);
std::string ToTitleCase(std::string_view input);

/// Around the meshes of an object and those below it. Without `aabb`, the centre and size of the box along the object's
/// own axes.
engine::Bounds GetObjectWorldBounds(const engine::Object& object, bool includeInactive, bool aabb = true);
engine::Bounds GetObjectModelBounds(const engine::Object& object);
engine::Bounds GetObjectsWorldBounds(const std::vector<engine::Object*>& objects);
/// As if the screen were 2532 x 1170.
engine::Rect GetObjectScreenBounds(const engine::Object& object, const engine::Camera& camera, bool includeInactive);
/// The world position on the screen's canvas at which the main camera shows a point.
engine::Vec3 WorldToCanvasPosition(engine::Vec3 point);
/// The four points of a spline that arcs from `start` to `final`.
std::array<engine::Vec3, 4> CalculateSymmetricalBezierCurve(engine::Vec3 start, engine::Vec3 final, float curvature);

/// Every method that the object's rules may call, by component and then as each class lists them.
std::vector<ActionCall> GetReactorMethods(const engine::Object& object);
/// The reactors, hidden ones too, with a rule that listens to the dispatcher in any way.
std::vector<Reactor*> GetDispatcherReferences(const Dispatcher& dispatcher);

void SetImageAlpha(engine::Graphic& image, float alpha);
void SetTextAlpha(engine::Text& text, float alpha);
/// Always opaque.
engine::Color ConvertToGrayscale(engine::Color color, float grayScaleStrength = 1);

/// 2 over the flat interface, 1 over a 3D object within it, whichever is nearer; else 0.
int IsPointerOverUIObject();

/// Leaves a copy with nothing but its looks, from the end of the frame. Inactive objects below it are left alone.
void StripObjectComponents(engine::Object& object);

/// All of these reach everything below the object too, inactive or not.
void SetObjectToLayer(engine::Object& object, int layer);
void SetObjectToLayer(engine::Object& object, std::string_view layerName);
void SetObjectToLightLayer(engine::Object& object, engine::LightLayers mask);
void SetObjectToLightLayer(const std::vector<engine::Object*>& objects, engine::LightLayers mask);

/// Finds the animator's objects afresh, and goes on from where its first layer was.
void RebindAnimation(engine::Animator& animator);

}  // namespace OrvexUtils
}  // namespace orvex
