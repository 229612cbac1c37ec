/*
 * Keeps the robot's chosen parts and colours, loads the parts' templates and dresses the robot in
 * them. A change is written to the look at once, while the meshes follow when the count of pending
 * loads falls to zero and UpdateCharacterState runs. Init must come first, as it replaces the
 * look's -1 ids with the saved ones. A second copy of the look, taken at Init and at each Save,
 * serves to detect changes and to revert. Changing a part or colour clears the preset id, so code
 * that sets a preset stores its id last.
 */
#include "progression/robot/CustomizableCharacter.h"

#include <ranges>

#include <fmt/core.h>

#include "core/Extensions.h"
#include "core/OrvexUtils.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/Sounds.h"
#include "core/settings/CharacterSettings.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Class.h"
#include "progression/robot/CustomizablePart.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ScreenSpaceRotator.h"

namespace orvex {

using namespace engine;

namespace {

const std::string partsPath = "Robot/";
constexpr const char* savedAnimationTriggerId = "Selected";

// Any tag other than the primary one is taken as the secondary colour.
int CharacterState::*ColorIdOf(std::string_view tag) {
    return tag == primaryColorTag ? &CharacterState::primaryColorId : &CharacterState::secondaryColorId;
}

}  // namespace

const CustomizableCharacter::Slot CustomizableCharacter::bodyPartList[] = {
    {BodyPart::Head, &CharacterState::headId, "Heads/Head{0}", &CustomizableCharacter::customizableHead},
    {BodyPart::UpperBody, &CharacterState::upperBodyId, "UpperBodies/UpperBody{0}",
     &CustomizableCharacter::customizableUpperBody},
    {BodyPart::LowerBody, &CharacterState::lowerBodyId, "LowerBodies/LowerBody{0}",
     &CustomizableCharacter::customizableLowerBody},
};

const CustomizableCharacter::Slot& CustomizableCharacter::SlotOf(BodyPart bodyPart) {
    const auto slot = std::ranges::find(bodyPartList, bodyPart, &Slot::type);
    // Preset has no row in the table, so callers that may get it, such as GetMeshId, must deal
    // with it first.
    if (slot == std::end(bodyPartList)) throw std::invalid_argument("a preset is not a single body part");
    return *slot;
}

std::string CustomizableCharacter::PartAddress(BodyPart bodyPart, int meshId) {
    // Ids count from 0 and file numbers from 01, so head 2 becomes "Robot/Heads/Head03". The
    // pattern comes from the table at run time, hence fmt::runtime.
    return partsPath + fmt::format(fmt::runtime(SlotOf(bodyPart).assetPath), OrvexUtils::GetFormatedId(meshId + 1));
}

ENGINE_CLASS(CustomizableCharacter);
void CustomizableCharacter::Describe(Class<CustomizableCharacter>& c) {
    c.Field("characterSettings", &CustomizableCharacter::characterSettings)
        .Field("characterAnimator", &CustomizableCharacter::characterAnimator)
        .Field("customizableHead", &CustomizableCharacter::customizableHead)
        .Field("customizableUpperBody", &CustomizableCharacter::customizableUpperBody)
        .Field("customizableLowerBody", &CustomizableCharacter::customizableLowerBody)
        .Field("characterRotator", &CustomizableCharacter::characterRotator)
        .Field("selectedEffect", &CustomizableCharacter::selectedEffect)
        .Field("characterConfirmSound", &CustomizableCharacter::characterConfirmSound);
}

void CustomizableCharacter::Init() {
    UIManager::OnMenuChange.Add(this, &CustomizableCharacter::OnMenuChange);
    TouchControls::OnTouch.Add(this, &CustomizableCharacter::OnTouch);
    if (Model::GetData(Model::FIRST_RUN)) {
        SetCharacterPreset(0, false);
        // The first preset goes into the model so that SavedState below reads the same ids back,
        // and SetCharacterState then starts no second load.
        Model::SetData(Model::CHARACTER_STATE, look, false);
    }
    SetCharacterState(SavedState());
    const int savedPreset = Model::GetData(Model::CHARACTER_PRESET);
    // This has to follow SetCharacterState, which ends by clearing the preset.
    if (characterSettings->HasPart({BodyPart::Preset, savedPreset})) presetId = savedPreset;
    CacheState();
}

// A save may be damaged, or come from a version with more parts.
CharacterState CustomizableCharacter::SavedState() const {
    CharacterState state = Model::GetData(Model::CHARACTER_STATE);
    const CharacterState& fallback = characterSettings->presets.at(0);
    for (const Slot& slot : bodyPartList) {
        // Ids are checked one by one, so an unknown head is replaced by the first preset's head
        // while valid parts stay.
        if (!characterSettings->HasPart({slot.type, state.*slot.meshId})) state.*slot.meshId = fallback.*slot.meshId;
    }
    for (const std::string_view tag : colorTags) {
        int& id = state.*ColorIdOf(tag);
        // With 12 colours, 0 to 11 pass; -1 or 12 falls back to the first preset's colour.
        if (id < 0 || id >= std::ssize(characterSettings->colors)) id = fallback.*ColorIdOf(tag);
    }
    return state;
}

void CustomizableCharacter::SetCharacterPreset(int id, bool saveOnLoaded) {
    if (id >= 0) {
        SetCharacterState(characterSettings->presets.at(id));
        // The flag is held until OnPartLoaded brings the count to zero, so the save comes once the
        // whole look is on.
        saveCharacterStateOnLoaded = saveOnLoaded;
    }
    presetId = id;
    // Its parts were worn already, so there is no load to wait for.
    if (partsToLoad == 0 && std::exchange(saveCharacterStateOnLoaded, false)) Save();
}

void CustomizableCharacter::SetCharacterState(const CharacterState& state) {
    bool recolor = true;
    for (const Slot& slot : std::views::reverse(bodyPartList)) {
        // The comparison must come before the call below, which overwrites the look's id. If any
        // part changes, the colours are only noted here and show when the loads end: going from
        // head 1 to 4 with a new colour leaves the old head in its old colour until head 4
        // arrives.
        recolor &= look.*slot.meshId == state.*slot.meshId;
        SetCharacterStateBodyPart(slot.type, state.*slot.meshId);
    }
    for (const std::string_view tag : colorTags) SetCharacterStateColor(tag, state.*ColorIdOf(tag), recolor);
    DeselectPreset();
}

void CustomizableCharacter::SetCharacterStateBodyPart(BodyPart bodyPart, int meshId) {
    const Slot& slot = SlotOf(bodyPart);
    // Stores the new id and compares the old one in one step; wearing the same part again starts
    // no load and keeps the preset.
    if (std::exchange(look.*slot.meshId, meshId) == meshId) return;
    DeselectPreset();
    // Counted before the request, so that a load ending at once would still find itself in the
    // count.
    ++partsToLoad;
    The<Assets>().Request<Template>(this, PartAddress(bodyPart, meshId),
                                    [=, this](Asset<Template> mesh) { OnPartLoaded(bodyPart, meshId, mesh); });
}

void CustomizableCharacter::SetCharacterStateColor(std::string_view tag, int colorId, bool callUpdate) {
    if (std::exchange(look.*ColorIdOf(tag), colorId) == colorId) return;
    DeselectPreset();
    if (!callUpdate) return;
    for (const Slot& slot : bodyPartList) (this->*slot.part)->SetColor(tag, GetCurrentColor(tag));
}

void CustomizableCharacter::Randomize() {
    CharacterState state = look;
    for (const BodyPart type : {BodyPart::UpperBody, BodyPart::LowerBody, BodyPart::Head}) {
        std::vector<int> owned;
        for (const CharacterPartData& data : Model::GetData(Model::UNLOCKED_CHARACTER_PARTS)) {
            // Owned ids that the content lacks are left out. If none remain for a kind, the robot
            // keeps the part it wears.
            if (data.part.type == type && characterSettings->HasPart(data.part)) owned.push_back(data.part.id);
        }
        if (!owned.empty()) state.*SlotOf(type).meshId = ListExtensions::GetRandomElement(owned);
    }
    for (const std::string_view tag : colorTags) {
        state.*ColorIdOf(tag) = The<Random>().Range(0, static_cast<int>(characterSettings->colors.size()));
    }
    SetCharacterState(state);
}

void CustomizableCharacter::OnPartLoaded(BodyPart bodyPart, int meshId, Asset<Template> mesh) {
    loadedMeshes[{bodyPart, meshId}] = std::move(mesh);
    // Waiting for zero keeps a look of several parts from appearing piece by piece. The exchange
    // uses the save request up, so later loads don't save again.
    if (--partsToLoad == 0) UpdateCharacterState(std::exchange(saveCharacterStateOnLoaded, false));
    // Until the first full look is there, UpdateCharacterState returns at once, and CheckLoaded
    // does the first dressing instead.
    if (!loaded) CheckLoaded();
}

void CustomizableCharacter::CheckLoaded() {
    loaded = std::ranges::all_of(bodyPartList, [&](const Slot& slot) {
        // Only the key is tested, so a load that ended with a null template counts as well and
        // can't hold up the start.
        return loadedMeshes.contains({slot.type, look.*slot.meshId});
    });
    if (!loaded) return;
    // Listeners run with IsLoaded already true but before the parts are put on.
    OnCharacterLoaded.Raise();
    UpdateCharacterState(false);
}

void CustomizableCharacter::UpdateCharacterState(bool saveState) {
    if (!loaded) return;
    for (const Slot& slot : bodyPartList) {
        CustomizablePart& part = *(this->*slot.part);
        // Without a template the part keeps the mesh it had. Colours are set after the mesh, so
        // that they reach the new one.
        if (const Asset<Template> mesh = GetCurrentMesh(slot.type)) part.SetActiveMesh(*mesh, look.*slot.meshId);
        for (const std::string_view tag : colorTags) part.SetColor(tag, GetCurrentColor(tag));
    }
    // These steps cover the whole robot and so come after the swap, to take in the new parts.
    OrvexUtils::SetObjectToLayer(GetObject(), "MainMenuGeometry");
    OrvexUtils::RebindAnimation(*characterAnimator);
    OrvexUtils::SetObjectToLightLayer(GetObject(), LightLayers());
    if (saveState) Save();
}

void CustomizableCharacter::Revert() {
    look = cachedLook;
    // The saved preset id isn't part of the cached look, so the reverted robot counts as wearing
    // none.
    DeselectPreset();
    UpdateCharacterState(false);
}

void CustomizableCharacter::Save() {
    // Has to be read before CacheState, which makes both looks equal.
    const bool changed = IsStateChanged();
    Model::SetData(Model::CHARACTER_STATE, look, false);
    Model::SetData(Model::CHARACTER_PRESET, presetId, false);
    Persistence::Save();
    CacheState();
    OnCharacterSaved.Raise(changed);

    characterRotator->SetTarget(0);
    characterAnimator->SetTrigger(savedAnimationTriggerId);
    if (selectedEffect) selectedEffect->Play();
    Sounds::Instance()->PlaySound(characterConfirmSound);
}

void CustomizableCharacter::ClearCache() {
    for (const Slot& slot : bodyPartList) (this->*slot.part)->ClearPooledObjects();
    // With head 4 on and head 1 saved, those two stay and a loaded head 7 goes; choosing 7 again
    // requests it anew.
    std::erase_if(loadedMeshes, [&](const auto& entry) {
        const auto [type, id] = entry.first;
        const auto meshId = SlotOf(type).meshId;
        // Revert starts no loads, so the saved look's parts stay too.
        return id != look.*meshId && id != cachedLook.*meshId;
    });
}

void CustomizableCharacter::OnMenuChange(UIMenuType menu, UIMenuType) {
    characterRotator->Enable(menu == UIMenuType::CHARACTER);
    characterRotator->SetTarget(0);
}

void CustomizableCharacter::OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& data) {
    // The type is tested first because std::get throws when the data holds something other than a
    // Vec2.
    if (type == TouchControls::TouchType::Swipe) characterRotator->OnDelta(std::get<Vec2>(data).x);
}

int CustomizableCharacter::GetMeshId(BodyPart bodyPart) const {
    return bodyPart == BodyPart::Preset ? presetId : look.*SlotOf(bodyPart).meshId;
}

Asset<Template> CustomizableCharacter::GetCurrentMesh(BodyPart bodyPart) const {
    // The key uses the chosen id, not the mesh on show, so this is null during a load even though
    // the old part is still visible.
    const auto found = loadedMeshes.find({bodyPart, GetMeshId(bodyPart)});
    return found == loadedMeshes.end() ? nullptr : found->second;
}

int CustomizableCharacter::GetColorId(std::string_view tag) const {
    return look.*ColorIdOf(tag);
}

Color CustomizableCharacter::GetCurrentColor(std::string_view tag) const {
    return characterSettings->colors.at(GetColorId(tag));
}

}  // namespace orvex
