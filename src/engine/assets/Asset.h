#pragma once

#include <memory>

namespace engine {

struct AssetFile;

/// Loaded content, shared and unchanging. It is released when its last holder lets go.
template <class T>
using Asset = std::shared_ptr<const T>;

}  // namespace engine
