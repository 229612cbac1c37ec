#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Asset.h"

namespace orvex {

/// The first row whose field has that value, or null.
template <class Row, class Field, class Key>
const Row* FindRow(const std::vector<Row>& rows, Field field, const Key& key) {
    const auto found = std::ranges::find(rows, key, field);
    return found == rows.end() ? nullptr : &*found;
}

/// The same for rows that are assets.
template <class Row, class Field, class Key>
engine::Asset<Row> FindAsset(const std::vector<engine::Asset<Row>>& assets, Field field, const Key& key) {
    const engine::Asset<Row>* found = FindRow(assets, field, key);
    return found ? *found : nullptr;
}

/// The position of that row, or -1.
template <class Row, class Field, class Key>
int IndexOfRow(const std::vector<Row>& rows, Field field, const Key& key) {
    const Row* found = FindRow(rows, field, key);
    return found ? int(found - rows.data()) : -1;
}

}  // namespace orvex
