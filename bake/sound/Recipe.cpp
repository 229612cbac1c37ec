/*
 * Turns a folder of written sounds into recipes. The instruments are read first, since each layer
 * looks its instrument up there; then an .abc file gives one tune, and a .yaml file in a subfolder
 * gives one recipe for each of its entries. A sound's name is its place below the folder, and a
 * name that comes twice is an error. Values pass from the YAML through the small readers, which
 * check them and report mistakes at the spot where they were written, into layers whose defaults
 * stand in for absent keys.
 */
#include "Recipe.h"

#include <algorithm>

#include <fmt/core.h>

#include "Studio.h"
#include "engine/assets/Document.h"
#include "engine/assets/Read.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Value;

constexpr float tuneRoom = 60;

Value ReadYaml(const fs::path& file) {
    return Value(engine::Document::Parse(file, ReadText(file)));
}

/// Puts the numbers in the place of each NAME and NAME*FACTOR. sox writes a glide as two with a dash between.
std::string FillIn(std::string text, std::string_view name, const std::vector<float>& numbers) {
    // Each pass replaces the first match and searches again from the start, which ends because a
    // filling is made of numbers and can't hold the name. With 300 and 900, "PITCH*2" becomes
    // "600-1800": strtof reads the 2 and moves `end` past it, so the factor is replaced along with
    // the name.
    for (std::size_t at = 0; (at = text.find(name)) != text.npos;) {
        char* end = text.data() + at + name.size();
        const float factor = *end == '*' ? std::strtof(end + 1, &end) : 1;
        std::string filling;
        for (const float number : numbers)
            filling += fmt::format("{}{:g}", filling.empty() ? "" : "-", number * factor);
        text.replace(at, end - text.data() - at, filling);
    }
    return text;
}

/// "440", or the glide "300/900".
std::vector<float> ReadPitch(const Value& value) {
    const std::string text = value.Text();
    char* end = nullptr;
    std::vector<float> hertz{std::strtof(text.c_str(), &end)};
    if (*end == '/') hertz.push_back(std::strtof(end + 1, &end));
    // Leftover text fails on `*end`. Empty text and "300/" parse to a 0, which fails the second
    // test.
    if (*end || !(std::ranges::min(hertz) > 0)) value.Fail("expected a pitch in hertz, or a glide such as 300/900");
    return hertz;
}

float ReadPositive(const Value& value, float fallback) {
    // Written as !(x > 0) so that NaN is turned away as well. Zero has to be refused for a step,
    // because PlayNotes divides by it.
    if (value && !(value.Number() > 0)) value.Fail("expected a number above 0");
    return value.Or(fallback);
}

Layer ReadLayer(const Value& map, const Value& instruments) {
    if (map.Entries().empty()) map.Fail("a layer starts with its instrument");
    // Order matters in a layer's map: the first key names the instrument, and its value is the
    // pitch or the notes. In {bell: 440, gain: -3} the instrument is bell and the pitch 440.
    const Value::Entry first = map.Entries().front();
    const Value instrument = instruments[first.key];
    if (!instrument) first.where.FailUnknown("instrument", first.key, instruments.Keys());
    instrument.AllowKeys({"sox", "stereo", "program", "length"});
    map.AllowKeys({first.key, "step", "length", "then", "at", "gain", "times", "every", "rise", "fall", "vary"});

    Layer layer;
    layer.step = ReadPositive(map["step"], layer.step);
    // The layer's own length wins over its instrument's, which wins over the default. It must be
    // settled before FillIn puts it into the sox effects below.
    layer.length = ReadPositive(map["length"], instrument["length"].Or(layer.length));
    layer.then = map["then"].Or(layer.then);
    layer.at = map["at"].Or(layer.at);
    layer.gain = map["gain"].Or(layer.gain);
    layer.times = map["times"].Or(layer.times);
    layer.every = ReadPositive(map["every"], layer.every);
    layer.rise = map["rise"].Or(layer.rise);
    layer.fall = map["fall"].Or(layer.fall);
    layer.vary = map["vary"].Or(layer.vary);
    // An instrument with sox effects reads the first value as a pitch; one without them needs a
    // MIDI program and takes the same value as notes.
    if (const Value sox = instrument["sox"]) {
        layer.synth = FillIn(FillIn(sox.Text(), "PITCH", ReadPitch(first.value)), "LENGTH", {layer.length});
        layer.stereo = instrument["stereo"].Or(false);
    } else {
        layer.program = instrument.Need("program").Integer();
        layer.notes = first.value.Text();
    }
    return layer;
}

void ReadSound(const Value& sound, const Value& instruments, Recipe& recipe) {
    if (sound.IsMap()) {
        sound.AllowKeys({"layers", "loop", "room"});
        recipe.loop = ReadPositive(sound["loop"], recipe.loop);
        recipe.room = sound["room"].Or(recipe.room);
    }
    // A sound that needs no loop or room of its own can be written as a bare list of layers.
    for (const Value& layer : (sound.IsMap() ? sound.Need("layers") : sound).Items()) {
        recipe.layers.push_back(ReadLayer(layer, instruments));
    }
    if (recipe.layers.empty()) sound.Fail("a sound needs a layer");
}

}  // namespace

std::string Recipe::Fingerprint() const {
    // BakeSounds compares this text with the stamp, so a new field that affects the sound must be
    // added here, or the old file would be kept. The name is left out: a renamed sound has another
    // path and is baked anyway.
    std::string text = fmt::format("{} {}\n{}", loop, room, tune);
    for (const Layer& layer : layers) {
        text += fmt::format("{}|{} {} {}|{} {} {}|{} {} {} {} {} {} {}\n", layer.synth, layer.stereo, layer.program,
                            layer.notes, layer.step, layer.length, layer.then, layer.at, layer.gain, layer.times,
                            layer.every, layer.rise, layer.fall, layer.vary);
    }
    return text;
}

std::vector<Recipe> ReadRecipes(const fs::path& folder) {
    const Value instruments = ReadYaml(folder / "Instruments.yaml");
    std::vector<Recipe> recipes;
    // The reference that this returns holds only until the next call, which may move the vector's
    // elements. Both callers finish with it before then.
    const auto add = [&](const fs::path& name, const std::string& origin) -> Recipe& {
        const auto twin = std::ranges::find(recipes, name, &Recipe::name);
        if (twin != recipes.end()) throw engine::ContentError(fmt::format("{} repeats {}", origin, twin->origin));
        return recipes.emplace_back(name, origin);
    };
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        // For Sfx/doors.yaml this is "Sfx", so its entry "unlock" is named "Sfx/unlock". It is
        // empty for files directly in the folder, which is how Instruments.yaml is passed over
        // below.
        const fs::path within = file.lexically_relative(folder).parent_path();
        if (file.extension() == ".abc") {
            Recipe& recipe = add(within / file.stem(), file);
            recipe.tune = ReadText(file);
            recipe.room = tuneRoom;
        } else if (file.extension() == ".yaml" && !within.empty()) {
            for (const auto& [id, sound, where] : ReadYaml(file).Entries()) {
                if (id.find_first_of("./") != id.npos) where.Fail("a sound's id can't have a dot or a slash in it");
                ReadSound(sound, instruments, add(within / id, fmt::format("{}: {}", file.string(), id)));
            }
        }
    }
    return recipes;
}

}  // namespace bake
