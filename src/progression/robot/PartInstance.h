#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace orvex {

/// The robot's two colours go by the tags of the objects that take them.
constexpr std::string_view primaryColorTag = "PrimaryColor";
constexpr std::string_view secondaryColorTag = "SecondaryColor";
constexpr std::string_view colorTags[] = {primaryColorTag, secondaryColorTag};

/// What the slots of the robot and of its copies do with one head, upper body or lower body.
namespace PartInstance {

/// The part that a slot shows is named after it, with this added.
constexpr const char* activeMeshPostFix = "Mesh";

engine::Object& Spawn(const engine::Template& part, engine::Object& slot);
void SetColor(engine::Object& instance, std::string_view tag, engine::Color color);

}  // namespace PartInstance
}  // namespace orvex
