/*
 * Opens scene and template files and has ObjectBuilder make trees of them. UseTemplate loads the
 * file that `use` names, and OpenFile gives it an outermost scope that remembers its user, on
 * which WithParameters binds one link per parameter. A Template holds just its address and asks
 * Assets for the file at each build.
 */
#include "engine/assets/Template.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Scope.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

Value WithParameters(Value top, const Value& user, std::span<const Value> withs) {
    const std::vector<std::string> names = top["params"].Keys();
    for (const Value& with : withs) {
        for (const auto& [key, value, where] : with.Entries()) {
            if (!std::ranges::count(names, key)) where.FailUnknown("parameter", key, names);
        }
    }
    // One at a time, so that a default sees the parameters before it.
    for (const std::string& name : names) {
        // Kept unresolved, so that Bind can still tell a pick or a whole "$name" from a plain
        // value. A later `with` replaces an earlier one, and a null entry counts as not given.
        Value written = top["params"].Written(name);
        for (const Value& with : withs) {
            if (with[name]) written = with.Written(name);
        }
        if (written.Is("required")) user.Fail(fmt::format("the parameter '{}' must be given", name));
        // Each turn lengthens the chain: with `size: 2` bound first, a default of "$size / 2" for
        // the next parameter comes to 1.
        top = top.Bind(name, written);
    }
    return top;
}

}  // namespace

Asset<Template> Template::Load(const AssetFile& file) {
    The<Assets>().ReadYaml(file.address);
    return std::make_shared<Template>(file.address);
}

std::string Template::Name() const {
    return std::filesystem::path(address).stem();
}

bool Template::NeedsArguments() const {
    const Node* parameters = The<Assets>().ReadYaml(address).node->Find("params");
    return parameters && std::ranges::count(parameters->children, "required", &Node::text) > 0;
}

std::unique_ptr<Object> Template::Build(int layer) const {
    return ObjectBuilder().Build(Name(), The<Assets>().ReadYaml(address), layer);
}

Object& Template::Instantiate(Object* parent) const {
    return Object::Attach(Build(parent ? parent->layer : 0), parent);
}

std::unique_ptr<Object> BuildScene(const std::string& name) {
    const Value file = The<Assets>().ReadYaml(name, "Scenes");
    // It would show nothing at all, which looks like the game has hung.
    if (!file) file.Fail("the scene is empty");
    return ObjectBuilder().Build(std::filesystem::path(name).stem(), file);
}

Value OpenFile(const Value& file, const Value& user, std::span<const Value> withs, Object* object) {
    // Climbs from the user to the user of its file and so on, ending at an empty one. Without this
    // check, a file that uses itself, even through another, would be opened endlessly.
    for (const Value* link = &user; link->node; link = &link->scope->Outermost().user) {
        if (link->node->document == file.node->document)
            user["use"].Fail(file.node->document->file + " includes itself");
    }
    // A copy, so that the object, user and seed set here stay out of the scope that `file`
    // carries.
    const auto scope = std::make_shared<Scope>(*file.scope);
    scope->object = object;
    scope->user = user;
    // Two uses of one template thus get seeds of their own. Without a user, the seed made from the
    // file's name stays.
    if (user) scope->seed = user.Seed();
    const Value top(*file.node, scope);
    return WithParameters(top, user ? user : top, withs);
}

Value UseTemplate(const Value& user, std::span<const Value> withs, Object* object) {
    const Value use = user.Need("use");
    Value file;
    use.Blame([&] { file = The<Assets>().ReadYaml(use.Text(), Template::folder); });
    return OpenFile(file, user, withs, object);
}

}  // namespace engine
