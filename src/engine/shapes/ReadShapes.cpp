/*
 * Expands a list of shape items into flat shapes and lamps. ReadItem multiplies an item into its
 * copies, KindOf finds the one key that says what it is, and ReadContents either reads a primitive
 * or lamp or calls ReadItem again for groups and templates. What a group says about looks travels
 * down in `look`, a copy at each level; tones and placements are applied on the way back up.
 */
#include "engine/shapes/ReadShapes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Copies.h"
#include "engine/assets/Template.h"
#include "engine/scene/Class.h"
#include "engine/shapes/Outline.h"
#include "engine/shapes/ReadPaint.h"

namespace engine {
namespace {

// For shapes where neither the item nor a group around it gives a bevel.
constexpr float defaultBevel = 0.02f;
/// Far more than a room has: beyond it, repeats have been nested by mistake.
constexpr std::size_t mostShapes = 100000;

template <class T>
T ReadSize(const Value& value) {
    const T size = value.As<T>();
    // Multiplying by Vec3(1) lets one check serve floats and vectors alike.
    if (glm::any(glm::lessThanEqual(Vec3(1) * size, Vec3(0)))) value.Fail("a size must be above zero");
    return size;
}

std::vector<Vec3> ReadOutline(const Value& value, std::size_t fewest) {
    std::vector<Vec3> points;
    for (const Value& point : value.Items()) {
        const std::vector<Value> pair = point.Items(2);
        points.emplace_back(pair[0].Number(), pair[1].Number(), 0);
    }
    if (points.size() < fewest) value.Fail(fmt::format("expected at least {} points", fewest));
    return points;
}

void CheckArea(const Value& where, const std::vector<Vec2>& corners) {
    // Either direction passes, since the sign is dropped.
    if (std::abs(outline::Area(corners)) < 1e-8f) where.Fail("these points enclose nothing");
}

void ReadBox(const Value& size, const Value&, Shape& shape) {
    shape.size = ReadSize<Vec3>(size);
}

void ReadRoundSizes(const Value& size, const Value&, Shape& shape) {
    const std::vector<Value> sizes = size.Items(2);
    shape.size = {ReadSize<float>(sizes[0]), ReadSize<float>(sizes[1]), 0};
}

// A cylinder is a lathe profile from bottom to top around height 0: radius 0.5 and height 2 give
// (0.5, -1) and (0.5, 1), and a `top` of 0.3 turns the second into (0.3, 1).
void ReadCylinder(const Value& size, const Value& item, Shape& shape) {
    ReadRoundSizes(size, item, shape);
    const float radius = shape.size.x, half = shape.size.y / 2;
    shape.points = {{radius, -half, 0}, {item["top"] ? ReadSize<float>(item["top"]) : radius, half, 0}};
}

void ReadCone(const Value& size, const Value& item, Shape& shape) {
    ReadCylinder(size, item, shape);
    // Set afterwards because ReadSize refuses a radius of zero.
    shape.points.back().x = 0;
}

void ReadLathe(const Value& profile, const Value&, Shape& shape) {
    shape.points = ReadOutline(profile, 2);
    if (std::ranges::any_of(shape.points, [](Vec3 point) { return point.x < 0; })) profile.Fail("a radius is negative");
    std::vector<Vec2> section(shape.points.begin(), shape.points.end());
    // Closes the profile along the axis before measuring it: (1, 0), (1, 2) becomes a rectangle
    // with area 2, while a profile on the axis itself encloses nothing.
    section.insert(section.end(), {{0, section.back().y}, {0, section.front().y}});
    CheckArea(profile, section);
}

void ReadExtrusion(const Value& corners, const Value& item, Shape& shape) {
    shape.points = ReadOutline(corners, 3);
    CheckArea(corners, {shape.points.begin(), shape.points.end()});
    shape.size = {0, 0, ReadSize<float>(item.Need("depth"))};
}

void ReadTube(const Value& path, const Value& item, Shape& shape) {
    for (const Value& point : path.Items()) {
        const auto place = point.As<Vec3>();
        // Points closer than this to the one before are dropped, as a piece without length has no
        // direction.
        if (shape.points.empty() || glm::distance(place, shape.points.back()) > 1e-4f) shape.points.push_back(place);
    }
    if (shape.points.size() < 2) path.Fail("expected at least 2 different points");
    const Value radius = item.Need("radius");
    const std::vector<Value> ends = radius.IsList() ? radius.Items(2) : std::vector{radius, radius};
    shape.size = {ReadSize<float>(ends[0]), ReadSize<float>(ends[1]), 0};
    // A tube keeps its bend radius in `bevel`, which replaces the bevel handed down. By default it
    // is twice the starting radius: 0.05 gives 0.1.
    shape.bevel = item["bend"] ? ReadSize<float>(item["bend"]) : 2 * shape.size.x;
}

/// The key that says what an item is.
struct Kind {
    std::string_view key;
    /// The keys that only this kind takes.
    std::vector<std::string_view> options;
    ShapeKind shapeKind = ShapeKind::Box;
    /// Null for what is no primitive.
    void (*read)(const Value& value, const Value& item, Shape& shape) = nullptr;
};

// An item must have exactly one of these keys. Those without a reader are handled by name in
// ReadContents.
const Kind kinds[] = {
    {"box", {}, ShapeKind::Box, ReadBox},
    {"sphere", {}, ShapeKind::Sphere, ReadBox},
    {"cylinder", {"top"}, ShapeKind::Lathe, ReadCylinder},
    {"cone", {}, ShapeKind::Lathe, ReadCone},
    {"torus", {}, ShapeKind::Torus, ReadRoundSizes},
    {"lathe", {}, ShapeKind::Lathe, ReadLathe},
    {"extrusion", {"depth"}, ShapeKind::Extrusion, ReadExtrusion},
    {"tube", {"radius", "bend"}, ShapeKind::Tube, ReadTube},
    {"lamp", {"color", "radius"}},
    {"shapes", {"params"}},
    {"use", {"with", "params"}},
};

const Kind& KindOf(const Value& item) {
    const Kind* found = nullptr;
    for (const Kind& kind : kinds) {
        if (!item[kind.key]) continue;
        if (found) item.Fail(fmt::format("'{}' and '{}' need an item each", found->key, kind.key));
        found = &kind;
    }

    std::vector<std::string_view> keys(PlacementKeys().begin(), PlacementKeys().end());
    std::vector<std::string_view> kindKeys;
    // Without a kind the keys of every kind are let through, so the check for unknown keys can run
    // before the missing kind is reported.
    for (const Kind& kind : kinds) {
        if (found && found != &kind) continue;
        kindKeys.push_back(kind.key);
        keys.push_back(kind.key);
        keys.insert(keys.end(), kind.options.begin(), kind.options.end());
    }
    item.AllowKeys({"on", "paint", "bevel", "tint", "bright", "shade", "detail", "quality"}, keys);
    if (!found) item.Fail(fmt::format("expected one of {}", fmt::join(kindKeys, ", ")));
    return *found;
}

/// `look` holds what the groups around an item hand down to it.
void ReadItem(const Value& item, const Shape& look, ShapeList& list);

ShapeList ReadContents(const Kind& kind, const Value& item, Shape look) {
    // The item's own word wins for paint and bevel, the higher quality floor wins, and detail
    // multiplies: 2 in a group and 0.5 in the item make 1.
    look.paint = item["paint"].Or(look.paint);
    look.bevel = std::max(item["bevel"].Or(look.bevel), 0.f);
    look.lowestQuality = std::max(item["quality"].Or(0), look.lowestQuality);
    if (item["detail"]) look.detail *= ReadSize<float>(item["detail"]);

    ShapeList contents;
    const Value value = item[kind.key];
    if (kind.read) {
        look.kind = kind.shapeKind;
        kind.read(value, item, look);
        contents.shapes.push_back(std::move(look));
    } else if (kind.key == "lamp") {
        const Vec3 light = item["color"].Or(colors::white).Linear() * value.Number();
        contents.lamps.push_back({.light = light, .radius = item["radius"].Or(Lamp().radius)});
    } else if (kind.key == "shapes") {
        for (const Value& inner : value.OneOrMore()) ReadItem(inner, look, contents);
    } else {
        const Value with = item["with"];
        const Value top = UseTemplate(item, {&with, 1});
        if (top["objects"]) value.Fail(fmt::format("'{}' has objects, so it must be used as an object", value.Text()));
        // The template's top item is read like one written here, with the same look.
        ReadItem(top, look, contents);
    }
    return contents;
}

Mat4 ReadPlacement(const Value& item, const ShapeList& contents) {
    Pose pose;
    ReadPose(item, pose);
    if (item["on"]) {
        if (item["at"]) item.Fail("'at' and 'on' cannot both be given");
        Bounds turned;
        // Measured after turning, since that changes which point is lowest. A box reaching down to
        // -0.5 set on height 2 lands at 2.5; contents without shapes land on the point itself.
        for (const Shape& shape : contents.shapes) turned.Add(shape.BoundsIn(pose.Matrix()));
        pose.position = item["on"].As<Vec3>() - axis::up * (turned.IsEmpty() ? 0 : turned.min.y);
    }
    return pose.Matrix();
}

void ReadItem(const Value& item, const Shape& look, ShapeList& list) {
    if (!item) return;
    const std::vector<Copy> copies = Copies(item);
    if (copies.empty()) return;
    const Kind& kind = KindOf(copies.front().value);
    for (const Copy& copy : copies) {
        ShapeList contents = ReadContents(kind, copy.value, look);
        const Tone tone(copy.value);
        // Inner items were toned already, so a group's tone comes on top of theirs. Lamps keep
        // their light.
        for (Shape& shape : contents.shapes) tone.Apply(shape.paint);
        // The item's own placement acts first, then the copy's.
        list.Append(contents, copy.place.Matrix() * ReadPlacement(copy.value, contents));
        // Checked after each copy, so that nested repeats stop early rather than fill the memory.
        if (list.shapes.size() + list.lamps.size() > mostShapes)
            item.Fail(fmt::format("more than {} shapes", mostShapes));
    }
}

}  // namespace

void ReadShapes(const Value& items, ShapeList& list) {
    for (const Value& item : items.OneOrMore()) ReadItem(item, {.bevel = defaultBevel}, list);
}

}  // namespace engine
