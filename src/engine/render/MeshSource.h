#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

/// Something that has a mesh for each quality level, and makes or reads it only when it is asked for.
class MeshSource {
public:
    virtual ~MeshSource() = default;

    /// A box that holds the mesh at every quality. Costs nothing.
    virtual Bounds LocalBounds() const = 0;
    /// `quality` is 0, 1 or 2. Cheap when it is the same as last time.
    virtual std::shared_ptr<const Mesh> MeshAt(int quality) const = 0;
};

}  // namespace engine
