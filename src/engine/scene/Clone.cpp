#include "engine/base/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// The objects and blank components of a tree's copy.
std::unique_ptr<Object> CopyStructure(const Object& original, CloneMap& copies) {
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
    for (const Object* child : original.Children()) Object::Attach(CopyStructure(*child, copies), copy.get());
    return copy;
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
