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

    /// Goes through the tree below the top. What is to be merged alone is added to `alone`.
    void Collect(std::vector<Object*>& alone);
    /// An object's own shapes and light. `holder` is the number of the object whose mesh it joins; `toTop` is its
    /// place in the tree.
    void Take(Object& object, std::size_t holder, const Mat4& toTop);
    void HandOut();

    Recipe recipe;
    /// The objects that have a mesh: the top one for the scenery, then one for each part.
    std::vector<Object*> holders;
};

}  // namespace engine
