#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Value;

/// The properties that drawing reads. A block may hold others too.
namespace property {
/// Multiplies a mesh's own paint and glow. "_BaseColor" is another name for it.
constexpr std::string_view color = "_Color";
/// Multiplies the colour's alpha.
constexpr std::string_view alpha = "_Alpha";
/// Light that the surface gives off, and how many times over; above 1 it blooms.
constexpr std::string_view emission = "_Emission";
constexpr std::string_view emissionStrength = "_EmissionStrength";
/// Multiplies a mesh's baked light and its own glow: at 0 its lamps are out.
constexpr std::string_view lamps = "_Lamps";
/// Added to a mesh's own.
constexpr std::string_view gloss = "_Gloss";
constexpr std::string_view metal = "_Metal";
/// Whatever has less alpha than this is cut out.
constexpr std::string_view cutoff = "_Cutoff";
/// "_Shape2Tex" is another name for it. It repeats once it is tiled or offset.
constexpr std::string_view texture = "_Texture";
constexpr std::string_view tilingX = "_TilingX";
constexpr std::string_view tilingY = "_TilingY";
constexpr std::string_view offsetX = "_OffsetX";
constexpr std::string_view offsetY = "_OffsetY";

enum class Type { Color, Float, Texture };

struct Written {
    std::string_view key;
    std::string_view name;
    Type type = Type::Float;
};

/// How content names them.
constexpr Written written[] = {
    {"color", color, Type::Color},
    {"alpha", alpha},
    {"emission", emission, Type::Color},
    {"emissionStrength", emissionStrength},
    {"lamps", lamps},
    {"gloss", gloss},
    {"metal", metal},
    {"cutoff", cutoff},
    {"texture", texture, Type::Texture},
    {"tilingX", tilingX},
    {"tilingY", tilingY},
    {"offsetX", offsetX},
    {"offsetY", offsetY},
};
}  // namespace property

/// Colours, numbers and textures by name: a material's values, or one renderer's overrides of them.
class PropertyBlock {
public:
    void SetColor(std::string_view name, Color color) { Set(name, color); }
    void SetFloat(std::string_view name, float number) { Set(name, number); }
    void SetTexture(std::string_view name, TexturePtr texture) { Set(name, std::move(texture)); }
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    /// Nothing when the block has no such value of that type.
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<TexturePtr> FindTexture(std::string_view name) const;

    /// Adds the properties that drawing reads from a map, where they go by their names in `property`:
    /// `{color: coral, gloss: 0.5}`.
    void Read(const Value& value);

private:
    using Setting = std::variant<float, Color, TexturePtr>;
    struct Entry {
        std::string name;
        Setting setting;
    };

    void Set(std::string_view name, Setting setting);
    template <class T>
    std::optional<T> Find(std::string_view name) const;

    std::vector<Entry> entries;
};

}  // namespace engine
