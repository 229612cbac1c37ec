/*
 * Turns layer names and numbers from content into layer indices and bit masks, with the names
 * looked up in the settings table.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Value.h"
#include "engine/base/Names.h"

namespace engine {
namespace {

Value LayerTable() {
    return The<Assets>().ReadYaml("Settings/Layers");
}

}  // namespace

int LayerNamed(std::string_view name) {
    const Value table = LayerTable();
    if (!table[name]) throw ContentError(UnknownNameMessage("layer", name, table.Keys()));
    return table[name].Integer();
}

int ReadLayer(const Value& value) {
    const int layer = (value.IsName() ? value.LookUp("layer", LayerTable()) : value).Integer();
    // Checked here because `Only` shifts by this number, and a shift by 32 or more is undefined.
    if (layer < 0 || layer >= layerCount) value.Fail("layers go from 0 to 31");
    return layer;
}

void LayerMask::Read(const Value& value) {
    if (value.IsMap()) {
        value.AllowKeys({"except"});
        Read(value.Need("except"));
        // `{except: [0, 2]}` first reads as bits 101, which is 5, and then flips to every layer
        // but those two.
        bits = ~bits;
    } else if (value.Is("all")) {
        bits = ~0u;
    } else {
        // A mask starts out full, so without this the layers listed would add nothing.
        bits = 0;
        for (const Value& layer : value.OneOrMore()) bits |= Only(ReadLayer(layer)).bits;
    }
}

}  // namespace engine
