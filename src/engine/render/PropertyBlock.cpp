/*
 * Keeps named values in a plain list that is searched from the start, with one entry for each
 * name. Set and Find both pass names through MainName, so an alias and its main name reach the
 * same entry. Read goes through the public setters and adds to what the block already holds.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

#include "engine/scene/Class.h"

namespace engine {
namespace {

std::string_view MainName(std::string_view name) {
    if (name == "_BaseColor") return property::color;
    if (name == "_Shape2Tex") return property::texture;
    return name;
}

}  // namespace

void PropertyBlock::Read(const Value& value) {
    std::vector<std::string_view> keys;
    for (const property::Written& written : property::written) keys.push_back(written.key);
    value.AllowKeys({}, keys);

    for (const auto& [key, name, type] : property::written) {
        const Value given = value[key];
        // A key that isn't given leaves any earlier value of the block as it was.
        if (!given) continue;
        switch (type) {
            case property::Type::Color: SetColor(name, given.As<Color>()); break;
            case property::Type::Float: SetFloat(name, given.Number()); break;
            case property::Type::Texture: SetTexture(name, given.As<Asset<Texture>>()); break;
        }
    }
}

void PropertyBlock::Set(std::string_view name, Setting setting) {
    name = MainName(name);
    if (const auto entry = std::ranges::find(entries, name, &Entry::name); entry != entries.end()) {
        // The new value may be of another type: after a float is replaced by a texture, FindFloat
        // finds nothing under that name.
        entry->setting = std::move(setting);
    } else {
        entries.push_back({std::string(name), std::move(setting)});
    }
}

template <class T>
std::optional<T> PropertyBlock::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, MainName(name), &Entry::name);
    // A value of another type counts as absent. A texture set to null is still found, as an
    // optional that holds a null pointer.
    if (entry == entries.end() || !std::holds_alternative<T>(entry->setting)) return std::nullopt;
    return std::get<T>(entry->setting);
}

std::optional<Color> PropertyBlock::FindColor(std::string_view name) const {
    return Find<Color>(name);
}

std::optional<float> PropertyBlock::FindFloat(std::string_view name) const {
    return Find<float>(name);
}

std::optional<TexturePtr> PropertyBlock::FindTexture(std::string_view name) const {
    return Find<TexturePtr>(name);
}

}  // namespace engine
