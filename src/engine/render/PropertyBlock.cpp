#include "engine/render/PropertyBlock.h"

#include <algorithm>

namespace engine {
namespace {

std::string_view MainName(std::string_view name) {
    if (name == "_BaseColor") return property::color;
    if (name == "_Shape2Tex") return property::texture;
    return name;
}

}  // namespace

void PropertyBlock::Set(std::string_view name, Setting setting) {
    name = MainName(name);
    if (const auto entry = std::ranges::find(entries, name, &Entry::name); entry != entries.end()) {
        entry->setting = std::move(setting);
    } else {
        entries.push_back({std::string(name), std::move(setting)});
    }
}

template <class T>
std::optional<T> PropertyBlock::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, MainName(name), &Entry::name);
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
