#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Value.h"

namespace engine {

/// A file of Templates/ that code makes objects from.
class Template {
public:
    static constexpr std::string_view folder = "Templates";
    static Asset<Template> Load(const AssetFile& file);

    explicit Template(std::string address) : address(std::move(address)) {}

    /// Its file's name, which its objects get too.
    std::string Name() const;
    /// True when it has parameters without a default, and so can only be used from content.
    bool NeedsArguments() const;

    /// A tree outside any scene, whose hooks have not run. It is on `layer` unless it names one. Throws
    /// `ContentError`.
    std::unique_ptr<Object> Build(int layer = 0) const;
    /// The same, attached and on its parent's layer: without a parent, at the top of the active scene.
    Object& Instantiate(Object* parent = nullptr) const;

private:
    std::string address;
};

/// The tree of Scenes/NAME.yaml, outside any scene. Throws `ContentError`.
std::unique_ptr<Object> BuildScene(const std::string& name);

/// The top of the template that `user`'s key `use` names, seeing its parameters: from the last of the `with` maps that
/// gives one, else its default. `object` is the one being made of it, if any.
Value UseTemplate(const Value& user, std::span<const Value> withs, Object* object = nullptr);

}  // namespace engine
