#pragma once

#include "progression/crafting/Artefact.h"

namespace orvex {

class AutoComplete;
class MaterialStyle;
class Slider;

/// The Ember Lantern: its bulb lights, its visor stays open and its gem glows once they are in.
class Artefact01 : public Artefact {
public:
    static void Describe(engine::Class<Artefact01>& c);

protected:
    void LoadItemData(const ArtefactLoadData& record) override;

private:
    engine::Ref<Item> itemLightBulb;
    engine::Ref<MaterialStyle> materialStyleLightBulb;
    engine::Color colorLightBulbLit;
    engine::Ref<Item> itemGem;
    engine::Ref<MaterialStyle> materialStyleGem;
    engine::Color colorGemLit;
    engine::Ref<AutoComplete> visorAutoComplete;
    engine::Ref<Slider> visorSlider;
    engine::Ref<BaseComponent> gemTarget;
};

/// The lanterns of chapters two to five come back by their records alone.
class Artefact02 : public Artefact {
public:
    static void Describe(engine::Class<Artefact02>& c);
};
class Artefact03 : public Artefact {
public:
    static void Describe(engine::Class<Artefact03>& c);
};
class Artefact04 : public Artefact {
public:
    static void Describe(engine::Class<Artefact04>& c);
};
class Artefact05 : public Artefact {
public:
    static void Describe(engine::Class<Artefact05>& c);
};

/// The Storm Lantern: its crystals light, and a symbol sets its middle ring straight.
class Artefact06 : public Artefact {
public:
    static void Describe(engine::Class<Artefact06>& c);

protected:
    void LoadItemData(const ArtefactLoadData& record) override;

private:
    engine::Ref<Item> itemRedSymbol;
    engine::Ref<Item> itemBlueSymbol;
    engine::Ref<Item> itemCrystal;
    engine::Ref<MaterialStyle> materialStyleCrystals;
    engine::Color colorCrystalsLit;
    engine::Ref<engine::Object> transformMiddleRingUsed;
};

/// The Heart Lantern: its coils, capsule handle and energy bulbs are set before the record moves anything.
class Artefact07 : public Artefact {
public:
    static void Describe(engine::Class<Artefact07>& c);

protected:
    void LoadItemData(const ArtefactLoadData& record) override;

private:
    engine::Ref<Item> itemCoil;
    engine::Ref<MaterialStyle> materialStyleCoilInital;
    engine::Ref<MaterialStyle> materialStyleCoilPlaced;
    engine::Color colorCoilsLit;
    engine::Ref<Item> itemTopCapsule;
    engine::Ref<AutoComplete> autoCompleteHandle;
    engine::Ref<Item> itemFuse;
    engine::Ref<MaterialStyle> materialStyleBulbLeftSide;
    engine::Ref<MaterialStyle> materialStyleBulbRightSide;
    engine::Color colorEnergyBulbLit;
};

}  // namespace orvex
