/*
 * Converts values from content into the types that C++ code holds, with an overload of `Read` for
 * each. Plain types go straight to a method of `Value`, while vectors, rotations and colours are
 * put together from parts read with `As`. The functions in `detail` take the facts about a type as
 * arguments, so they serve any enum, component or record. Errors are raised through the value at
 * fault.
 */
#include "engine/assets/Read.h"

#include <fmt/core.h>

namespace engine {
namespace {

template <class V>
void ReadVector(const Value& value, V& out) {
    using Axis = typename V::value_type;
    // A single number fills every axis: `2` read as a `Vec3` is [2, 2, 2].
    if (!value.IsList()) {
        out = V(value.As<Axis>());
        return;
    }
    // The loop indexes one item per axis, so it counts on `Items` to refuse a list of another
    // length.
    const std::vector<Value> items = value.Items(V::length());
    for (int i = 0; i < V::length(); ++i) out[i] = items[i].As<Axis>();
}

Color ReadHex(const Value& value) {
    const std::string text = value.Text();
    if (const std::optional<Color> color = Color::Parse(text)) return *color;
    value.Fail(fmt::format("expected a colour such as \"#E8674A\", not '{}'", text));
}

// When both are given, `mix` wins and `color` is not read. The third item of `mix` is the share of
// the second colour, so 0.25 stays nearer the first. `alpha` replaces the colour's own and doesn't
// multiply it.
Color ReadBlend(const Value& value) {
    value.AllowKeys({"mix", "color", "alpha"});
    Color color;
    if (value["mix"]) {
        const std::vector<Value> mix = value["mix"].Items(3);
        color = Lerp(mix[0].As<Color>(), mix[1].As<Color>(), mix[2].Number());
    } else {
        color = value.Need("color").As<Color>();
    }
    return color.WithAlpha(value["alpha"].Or(color.a));
}

}  // namespace

void Read(const Value& value, Value& out) {
    out = value;
}

void Read(const Value& value, bool& out) {
    out = value.Flag();
}

void Read(const Value& value, int& out) {
    out = value.Integer();
}

void Read(const Value& value, float& out) {
    out = value.Number();
}

void Read(const Value& value, double& out) {
    out = value.Number();
}

void Read(const Value& value, std::string& out) {
    out = value.Text();
}

void Read(const Value& value, Int2& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Vec2& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Vec3& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Vec4& out) {
    ReadVector(value, out);
}

void Read(const Value& value, Quat& out) {
    // Without this check a lone `90` would be spread over all three axes.
    if (!value.IsList()) value.Fail("expected three angles: [x, y, z]");
    out = FromEuler(value.As<Vec3>());
}

void Read(const Value& value, Color& out) {
    if (value.IsMap()) {
        out = ReadBlend(value);
    } else if (value.IsList()) {
        // Three channels get an alpha of 1; any other count is read as a `Vec4`.
        const Vec4 channels = value.Items().size() == 3 ? Vec4(value.As<Vec3>(), 1) : value.As<Vec4>();
        out = {channels.r, channels.g, channels.b, channels.a};
    } else {
        // A name is looked up in the palette, and the value found there must be a hex colour,
        // since `ReadHex` reads it.
        out = ReadHex(value.IsName() ? value.LookUp("colour", The<Assets>().ReadYaml("Settings/Palette")) : value);
    }
}

// Takes the first name that matches, whatever its case. The names gathered on the way serve only
// the error.
int detail::FindEnumerator(std::string_view name, const Value& where, std::string_view kind,
                           std::span<const Enumerator> enumerators) {
    std::vector<std::string> names;
    for (const Enumerator& enumerator : enumerators) {
        if (EqualIgnoringCase(enumerator.name, name)) return enumerator.value;
        names.emplace_back(enumerator.name);
    }
    where.FailUnknown(kind, name, names);
}

// Returns the first component that fits, in the object's own order, when several do.
Component& detail::ReadComponent(const Value& value, Object& object, std::string_view kind, bool (*fits)(Component*)) {
    const auto found = std::ranges::find_if(object.Components(), fits);
    if (found == object.Components().end()) value.Fail(fmt::format("'{}' has no {}", object.name, kind));
    return **found;
}

// `class` may be left out, but if given it must be exactly the record's own. `instance` is untyped
// and must point to an object of the class that `info` describes.
void detail::ReadRecord(const Value& value, const ClassInfo& info, void* instance) {
    if (const Value named = value["class"]; named && named.Text() != info.name) {
        named.Fail(fmt::format("expected a {}, not a {}", info.name, named.Text()));
    }
    info.Read(value, instance, "class");
    // Looks for the fields in the content, not in `instance`, so a default value there doesn't
    // make up for a missing one.
    info.CheckRequired(value, [&](const std::string& field) { return static_cast<bool>(value[field]); });
}

}  // namespace engine
