#include "engine/base/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// An object's copy with blank components, but without its children.
std::unique_ptr<Object> CopyAlone(const Object& original, CloneMap& copies) {
    auto copy = std::make_unique<Object>(original.name);
    copies[&original] = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.IsActive());
    copy->SetLocalPose(original.LocalPose());
    for (const Component* component : original.Components()) {
        const ClassInfo* info = component->GetClass();
        if (!info || !info->makeComponent) {
            log::Error("{} on {} cannot be cloned: its class is not registered", component->ClassName(),
                       original.Path());
            continue;
        }
        Component& blank = copy->Add(info->makeComponent());
        blank.SetEnabled(component->IsEnabled());
        copies[component] = &blank;
    }
    return copy;
}

/// The objects and blank components of a tree's copy, without a nested call for each level. Each object gets its
/// children once theirs are in place, so that attaching one never climbs a long chain to look for a scene.
std::unique_ptr<Object> CopyStructure(const Object& original, CloneMap& copies) {
    struct Copying {
        const Object* from;
        std::unique_ptr<Object> copy;
        std::vector<std::size_t> children;
    };
    std::vector<Copying> tree;
    tree.push_back({&original, CopyAlone(original, copies)});
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (const Object* child : tree[i].from->Children()) {
            tree[i].children.push_back(tree.size());
            tree.push_back({child, CopyAlone(*child, copies)});
        }
    }
    for (std::size_t i = tree.size(); i-- > 0;) {
        for (const std::size_t child : tree[i].children)
            Object::Attach(std::move(tree[child].copy), tree[i].copy.get());
    }
    return std::move(tree.front().copy);
}

}  // namespace

Object& Object::Clone(Object* newParent) const {
    CloneMap copies;
    std::unique_ptr<Object> copy = CopyStructure(*this, copies);
    for (const Component* component : GetAllInTree<Component>(Hidden::Include)) {
        const auto twin = copies.find(component);
        if (twin == copies.end()) continue;
        component->GetClass()->Copy(dynamic_cast<const void*>(component), dynamic_cast<void*>(twin->second), copies);
    }
    return Attach(std::move(copy), newParent);
}

}  // namespace engine
