#pragma once

#include <vector>

#include "engine/shapes/Recipe.h"

namespace engine {

class Object;

/// Sorts the shapes of a freshly built tree into scenery and parts, and gives their meshes to the objects.
class Merger {
public:
    static void MergeTree(Object& top);

private:
    explicit Merger(Object& top) : holders{&top} {}

    /// `holder` is the number of the object whose mesh it joins; `toTop` is its place in the tree.
    void Collect(Object& object, std::size_t holder, const Mat4& toTop);
    void HandOut();

    Recipe recipe;
    /// The objects that have a mesh: the top one for the scenery, then one for each part.
    std::vector<Object*> holders;
};

}  // namespace engine
