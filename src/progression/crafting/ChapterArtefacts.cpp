/*
 * Restores the lasting changes that placed fragments make to an artefact as its saved records are
 * loaded. Artefact::LoadItemData does the shared work, and the overrides add lights, a visor or a
 * ring for the pieces that IsFor matches to the record. Artefact01 and Artefact06 call the base
 * first, Artefact07 calls it last, and that order is part of how each one loads. The artefacts
 * without an override rely on the base alone.
 */
#include "progression/crafting/ChapterArtefacts.h"

#include "core/MaterialStyle.h"
#include "core/pieces/Item.h"
#include "engine/scene/Class.h"
#include "levels/drag/AutoComplete.h"
#include "levels/drag/Slider.h"

namespace orvex {

using namespace engine;

namespace {

// A style that is not set is skipped, so the rest of the record still loads.
void Light(const Ref<MaterialStyle>& style, Color color) {
    if (style) style->SetColor(MaterialStyle::colorId, color, true);
}

}  // namespace

ENGINE_CLASS(Artefact01);
void Artefact01::Describe(Class<Artefact01>& c) {
    c.Base<Artefact>()
        .Field("itemLightBulb", &Artefact01::itemLightBulb)
        .Field("materialStyleLightBulb", &Artefact01::materialStyleLightBulb)
        .Field("colorLightBulbLit", &Artefact01::colorLightBulbLit)
        .Field("itemGem", &Artefact01::itemGem)
        .Field("materialStyleGem", &Artefact01::materialStyleGem)
        .Field("colorGemLit", &Artefact01::colorGemLit)
        .Field("visorAutoComplete", &Artefact01::visorAutoComplete)
        .Field("visorSlider", &Artefact01::visorSlider)
        .Field("gemTarget", &Artefact01::gemTarget);
}

// Each record is tested against both pieces, so the bulb and the gem light independently, in
// whichever order their records come.
void Artefact01::LoadItemData(const ArtefactLoadData& record) {
    Artefact::LoadItemData(record);
    if (IsFor(record, itemLightBulb)) {
        Light(materialStyleLightBulb, colorLightBulbLit);
        if (visorAutoComplete) visorAutoComplete->EnableAutoComplete(false);
        if (visorSlider) {
            // The auto-complete and the slider are switched off before the progress is set to 1,
            // so neither is still enabled when the visor takes its final place.
            visorSlider->Enable(false);
            visorSlider->SetProgress(1);
        }
        // Only the bulb's record enables the gem's target here; the gem's own record does not.
        if (gemTarget) gemTarget->Enable(true);
    }
    if (IsFor(record, itemGem)) Light(materialStyleGem, colorGemLit);
}

ENGINE_CLASS(Artefact02);
void Artefact02::Describe(Class<Artefact02>& c) {
    c.Base<Artefact>();
}
ENGINE_CLASS(Artefact03);
void Artefact03::Describe(Class<Artefact03>& c) {
    c.Base<Artefact>();
}
ENGINE_CLASS(Artefact04);
void Artefact04::Describe(Class<Artefact04>& c) {
    c.Base<Artefact>();
}
ENGINE_CLASS(Artefact05);
void Artefact05::Describe(Class<Artefact05>& c) {
    c.Base<Artefact>();
}

ENGINE_CLASS(Artefact06);
void Artefact06::Describe(Class<Artefact06>& c) {
    c.Base<Artefact>()
        .Field("itemRedSymbol", &Artefact06::itemRedSymbol)
        .Field("itemBlueSymbol", &Artefact06::itemBlueSymbol)
        .Field("itemCrystal", &Artefact06::itemCrystal)
        .Field("materialStyleCrystals", &Artefact06::materialStyleCrystals)
        .Field("colorCrystalsLit", &Artefact06::colorCrystalsLit)
        .Field("transformMiddleRingUsed", &Artefact06::transformMiddleRingUsed);
}

void Artefact06::LoadItemData(const ArtefactLoadData& record) {
    Artefact::LoadItemData(record);
    if (IsFor(record, itemCrystal)) Light(materialStyleCrystals, colorCrystalsLit);
    // Either symbol is enough. The rotation is set outright, not added to, so with both records
    // loaded the second leaves the ring at the same angle.
    if ((IsFor(record, itemRedSymbol) || IsFor(record, itemBlueSymbol)) && transformMiddleRingUsed) {
        transformMiddleRingUsed->SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

ENGINE_CLASS(Artefact07);
void Artefact07::Describe(Class<Artefact07>& c) {
    c.Base<Artefact>()
        .Field("itemCoil", &Artefact07::itemCoil)
        .Field("materialStyleCoilInital", &Artefact07::materialStyleCoilInital)
        .Field("materialStyleCoilPlaced", &Artefact07::materialStyleCoilPlaced)
        .Field("colorCoilsLit", &Artefact07::colorCoilsLit)
        .Field("itemTopCapsule", &Artefact07::itemTopCapsule)
        .Field("autoCompleteHandle", &Artefact07::autoCompleteHandle)
        .Field("itemFuse", &Artefact07::itemFuse)
        .Field("materialStyleBulbLeftSide", &Artefact07::materialStyleBulbLeftSide)
        .Field("materialStyleBulbRightSide", &Artefact07::materialStyleBulbRightSide)
        .Field("colorEnergyBulbLit", &Artefact07::colorEnergyBulbLit);
}

void Artefact07::LoadItemData(const ArtefactLoadData& record) {
    // The handle must be armed before the record lets it move.
    if (IsFor(record, itemCoil)) {
        Light(materialStyleCoilInital, colorCoilsLit);
        Light(materialStyleCoilPlaced, colorCoilsLit);
    }
    if (IsFor(record, itemTopCapsule) && autoCompleteHandle) autoCompleteHandle->EnableAutoComplete(true);
    if (IsFor(record, itemFuse)) {
        Light(materialStyleBulbLeftSide, colorEnergyBulbLit);
        Light(materialStyleBulbRightSide, colorEnergyBulbLit);
    }
    // Runs for every record, whichever pieces matched. Moved to the top, it would act on the
    // capsule's record while the handle's auto-complete is not yet enabled here.
    Artefact::LoadItemData(record);
}

}  // namespace orvex
