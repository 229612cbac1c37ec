#pragma once

#include "engine/scene/Component.h"

namespace orvex {

class Item;

/// Takes on the looks of an item when it is first shown, so that a target needs no model of what is put into it.
class ItemLikeness : public engine::Component {
public:
    static void Describe(engine::Class<ItemLikeness>& c);

private:
    void Started() override;

    engine::Ref<Item> item;
};

}  // namespace orvex
