/*
 * Turns a paint value into a Paint by recursion: ReadPaint sends names to ReadNamed, which looks
 * them up and calls ReadPaint again, while a map starts from its `like` paint and overrides single
 * fields. Tone comes last, so it also changes what was inherited.
 */
#include "engine/shapes/ReadPaint.h"

#include "engine/base/Hash.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

constexpr int longestChain = 8;

Vec4 ReadColor(const Value& value) {
    const auto color = value.As<Color>();
    return {color.Linear(), color.a};
}

Paint ReadPaint(const Value& value, int chain);

Paint ReadNamed(const Value& name, int chain) {
    // Each name and each `like` adds a link, so a circle ends here instead of recursing forever.
    if (chain > longestChain) name.Fail("this paint is made of itself");
    // Reseeded, so that a paint that picks at random picks anew for every shape.
    const Value paints = The<Assets>().ReadYaml("Settings/Paints").Reseeded(name.Seed());
    // Paints come first, so they hide a palette colour of the same name.
    if (const Value paint = paints[name.Text()]) return ReadPaint(paint, chain + 1);
    const Value palette = The<Assets>().ReadYaml("Settings/Palette");
    if (palette[name.Text()]) return {ReadColor(name)};
    std::vector<std::string> known = paints.Keys();
    for (const std::string& color : palette.Keys()) known.push_back(color);
    name.FailUnknown("paint", name.Text(), known);
}

Paint ReadPaint(const Value& value, int chain) {
    if (value.IsName()) return ReadNamed(value, chain);
    if (!value.IsMap()) return {ReadColor(value)};
    value.AllowKeys({"like", "color", "gloss", "metal", "glow", "tint", "bright"});
    Paint paint = value["like"] ? ReadPaint(value["like"], chain + 1) : Paint();
    if (value["color"]) paint.color = ReadColor(value["color"]);
    paint.gloss = value["gloss"].Or(paint.gloss);
    paint.metal = value["metal"].Or(paint.metal);
    paint.glow = value["glow"].Or(paint.glow);
    Tone(value).Apply(paint);
    return paint;
}

}  // namespace

void Read(const Value& value, Paint& out) {
    out = ReadPaint(value, 0);
}

Tone::Tone(const Value& map) : brightness(map["bright"].Or(1.f)) {
    if (map["tint"]) {
        const std::vector<Value> parts = map["tint"].Items(2);
        tint = ReadColor(parts[0]);
        tintShare = parts[1].Number();
    }
    // With a shade of 0.2 the factor lies between 0.8 and 1.2, a hash of 0.75 giving 1.1. The
    // map's seed picks it, so the result is repeatable.
    if (map["shade"]) brightness *= 1 + map["shade"].Number() * (2 * HashToUnit(Hash(map.Seed(), "shade")) - 1);
}

void Tone::Apply(Paint& paint) const {
    // Alpha is left alone; glow takes the brightness but not the tint.
    paint.color = Vec4(glm::clamp(Lerp(Vec3(paint.color), tint, tintShare) * brightness, 0.f, 1.f), paint.color.a);
    paint.glow *= std::max(brightness, 0.f);
}

}  // namespace engine
