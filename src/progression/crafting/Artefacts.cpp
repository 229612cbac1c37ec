/*
 * Looks after the craft table: which artefact stands on it, which camera shows it and what may be
 * bought for it. Menu changes drive it: OnMenuChange() first brings the artefact in line with the
 * model, then switches the view, the artefact's input and the completion sound. The artefact
 * reports back through ArtefactComplete(), which starts the delayed effects and records the
 * progress. Most methods allow for an empty table, where currentArtefact is null and artefactId is
 * -1 until the first artefact is made.
 */
#include "progression/crafting/Artefacts.h"

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/inventory/Inventory.h"
#include "core/level/GameCamera.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/SceneSetting.h"
#include "core/settings/SceneSettings.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "levels/drag/Rotator.h"
#include "progression/crafting/Artefact.h"
#include "progression/crafting/FragmentCount.h"
#include "ui/framework/Menu.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// The seconds before the bought fragments pop into the inventory.
constexpr float collectedShowDelay = .5f;
constexpr float completeLoopFadeTime = .5f;
/// The first artefact holds still, at its front, until the crafting tutorial is done.
constexpr int firstArtefact = 0;

}  // namespace

ENGINE_CLASS(Artefacts);
void Artefacts::Describe(Class<Artefacts>& c) {
    c.Field("artefacts", &Artefacts::artefacts)
        .Field("inventory", &Artefacts::inventory)
        .Field("worldUI3D", &Artefacts::worldUI3D)
        .Field("artefactHolder", &Artefacts::artefactHolder)
        .Required()
        .Field("craftCamera", &Artefacts::craftCamera)
        .Field("tableVfx", &Artefacts::tableVfx)
        .Field("artefactCompleteVfx", &Artefacts::artefactCompleteVfx)
        .Field("completeSoundFlash", &Artefacts::completeSoundFlash)
        .Field("completeSoundLoop", &Artefacts::completeSoundLoop);
}

void Artefacts::Assemble(const Value& source) {
    for (std::size_t i = 0; i < artefacts.size(); ++i) {
        // UpdateArtefact() instantiates an entry without checking it, so a gap in the list is
        // reported here by its index.
        if (!artefacts[i]) source.Fail(fmt::format("artefact {} has no template", i));
    }
}

// With 5 artefacts a saved index of 7 gives 4 and -2 gives 0. An empty list gives -1, tested first
// because std::clamp is undefined when the upper bound is below the lower.
int Artefacts::TableIndex(int current, int artefactCount) {
    if (artefactCount <= 0) return -1;
    return std::clamp(current, 0, artefactCount - 1);
}

void Artefacts::Init() {
    if (!inventory) {
        // The tray is drawn by the interface, with the craft screen.
        if (const Ref<UIManager> ui = UIManager::Instance()) {
            if (const Ref<Menu> craft = ui->GetMenu(UIMenuType::CRAFT))
                inventory = craft->GetObject().GetInTree<Inventory>(Hidden::Include);
        }
    }
    if (inventory) inventory->Init();
    if (worldUI3D) worldUI3D->SetActive(false);
    if (craftCamera) craftCamera->GetObject().SetActive(false);
    UIManager::OnMenuChange.Add(this, &Artefacts::OnMenuChange);
}

void Artefacts::OnMenuChange(UIMenuType menu, UIMenuType oldMenu) {
    const bool craft = menu == UIMenuType::CRAFT;
    // A table that is still empty is filled on the way in, whatever the way.
    if (menu == UIMenuType::MAIN_MENU || (craft && (oldMenu == UIMenuType::LEVEL_SELECT || artefactId < 0))) {
        UpdateArtefact();
    }
    if (worldUI3D) worldUI3D->SetActive(menu == UIMenuType::LEVEL_COMPLETE || craft);
    ShowCraftView(craft);
    // Comes after UpdateArtefact(), so that it acts on the artefact now on the table. A complete
    // one is not activated, and so takes no input and fills no tray.
    if (currentArtefact) currentArtefact->Activate(craft && !currentArtefact->IsComplete());

    Sounds* sounds = Sounds::Instance().Get();
    if (!sounds) return;
    if (craft && IsArtefactComplete()) {
        sounds->PlaySound(completeSoundLoop);
    } else if (sounds->IsPlaying(completeSoundLoop.soundId)) {
        sounds->FadeOutSound(completeSoundLoop.soundId, completeLoopFadeTime);
    }
}

void Artefacts::ShowCraftView(bool flag) {
    // The active state of the camera's object tells whether the view is already open. Without this
    // return a second opening would run the camera swap again and could replace the remembered
    // hubCamera.
    if (!craftCamera || craftCamera->GetObject().IsActive() == flag) return;
    // The table's camera stands in for the hub's, so that drags, drops and the picture all go through it.
    if (flag) {
        // Read before the table's camera is switched on, while the main camera is still the one to
        // return to.
        hubCamera = Camera::Main();
        if (hubCamera && hubCamera != craftCamera) hubCamera->SetEnabled(false);
    } else if (hubCamera) {
        hubCamera->SetEnabled(true);
    }
    craftCamera->GetObject().SetActive(flag);
    if (flag) {
        GameCamera::CurrentCamera = craftCamera;
    } else if (GameCamera::CurrentCamera == craftCamera) {
        GameCamera::CurrentCamera = nullptr;
    }
}

void Artefacts::UpdateArtefact() {
    const int a = TableIndex(Model::GetData(Model::CURRENT_ARTEFACT), ArtefactCount());
    if (a < 0) return;
    if (a != artefactId) {
        if (currentArtefact) {
            // The tray was filled with items from the old artefact in its Init(), so it is emptied
            // before their owner is destroyed.
            if (inventory) inventory->FullClear();
            currentArtefact->GetObject().Destroy();
        }
        Object& made = artefacts[a]->Instantiate(artefactHolder.Get());
        currentArtefact = made.Get<Artefact>();
        artefactId = a;
        OrvexUtils::SetObjectToLayer(made, "MainMenuGeometry");
        if (!currentArtefact) return log::Error("The template of artefact {} has no Artefact", a);
        // Init() retrieves the fragments into this inventory, and skips that step if it is not set
        // yet.
        currentArtefact->inventory = inventory;
        currentArtefact->Init();
        OnArtefactChanged.Raise(a);
        if (const Ref<UIManager> ui = UIManager::Instance()) ui->UpdateExclamations();
    }
    artefactRotationEnabled = true;
    if (artefactId == firstArtefact) {
        const Ref<Game> game = Game::Instance();
        // Only a tutorial step beyond stepCraftTutorial frees the first artefact; being on that
        // step still holds it. Without a Game it is free to turn.
        artefactRotationEnabled = !game || game->gameTutorialStep > Game::stepCraftTutorial;
        if (!artefactRotationEnabled) currentArtefact->ContentRotator()->SetRotation(0);
    }
    SetTableVfxState(currentArtefact->IsComplete());
}

void Artefacts::Update() {
    if (!currentArtefact || !artefactRotationEnabled) return;
    // The artefact spins by itself unless the player is working on it. A complete one spins on the
    // craft screen too. The step is scaled by the frame time, so the speed does not depend on the
    // frame rate.
    if (currentArtefact->IsActive() && !currentArtefact->IsComplete()) return;
    Rotator& rotator = *currentArtefact->ContentRotator();
    rotator.SetRotation(rotator.currentAngle + idleSpinSpeed * The<Clock>().Delta());
}

void Artefacts::SetTableVfxState(bool on) {
    if (!tableVfx) return;
    tableVfx->autoPlay = on;
    tableVfx->GetObject().SetActive(on);
    if (on) {
        tableVfx->Play();
    } else {
        tableVfx->Stop();
    }
}

bool Artefacts::IsArtefactComplete() const {
    return currentArtefact && currentArtefact->IsComplete();
}

bool Artefacts::HasUnusedFragments() const {
    return currentArtefact && currentArtefact->GetUnusedFragmentCount() > 0;
}

bool Artefacts::CanAssemble() const {
    // Needs the full set in hand and something left to place: 5 of 5 collected with 3 placed
    // qualifies, 4 of 5 collected does not, nor does an artefact with all 5 placed.
    return currentArtefact && currentArtefact->HasAllFragments() && currentArtefact->GetUnusedFragmentCount() > 0;
}

bool Artefacts::CanCollect() const {
    const Ref<Game> game = Game::Instance();
    return currentArtefact && game && game->BossUnlocked(artefactId) &&
           currentArtefact->GetUncollectedFragmentCount() > 0;
}

bool Artefacts::CanUseHelp() const {
    const Ref<Game> game = Game::Instance();
    return !game || !game->BossUnlocked(artefactId);
}

int Artefacts::GetArtefactCost() const {
    if (!currentArtefact) return 0;
    // Multiplied in 64 bits: 3 fragments at 1,000,000,000 make 3,000,000,000, more than a 32-bit
    // int holds. ClampToInt() narrows the result only afterwards.
    return ClampToInt(std::int64_t(currentArtefact->GetUnusedFragmentCount()) *
                      RemoteConfig::Instance()->assembleArtefactCost);
}

int Artefacts::GetCollectArtefactCost() const {
    if (!currentArtefact) return 0;
    return ClampToInt(std::int64_t(currentArtefact->GetUncollectedFragmentCount()) *
                      RemoteConfig::Instance()->collectArtefactCost);
}

std::string Artefacts::GetUnusedFragmentCountText() const {
    if (!currentArtefact) return {};
    return fmt::format("{}/{}", currentArtefact->GetUnusedFragmentCount(), currentArtefact->TargetCount());
}

std::string Artefacts::GetUnCollectedFragmentCountText() const {
    if (!currentArtefact) return {};
    return fmt::format("{}/{}", currentArtefact->GetUncollectedFragmentCount(), currentArtefact->TargetCount());
}

const LevelList* Artefacts::ChapterLevels() const {
    const Ref<Game> game = Game::Instance();
    if (!game || !game->sceneSettings || artefactId < 0) return nullptr;
    const auto& chapters = game->sceneSettings->chapters;
    // More artefacts than chapters: the last ones have no levels to find fragments in.
    return artefactId < std::ssize(chapters) ? &chapters[artefactId].levels : nullptr;
}

void Artefacts::CollectArtefact() {
    if (!currentArtefact) return;
    std::vector<FragmentData> collected = Model::GetData(Model::COLLECTED_FRAGMENTS);
    if (const LevelList* levels = ChapterLevels())
        std::ranges::move(MissingFragments(*levels, collected), std::back_inserter(collected));
    // Stored before CollectFragments(), which reads the model to decide what goes into the tray.
    // Without levels for the chapter nothing is added, but the tray is still refilled.
    Model::SetData(Model::COLLECTED_FRAGMENTS, std::move(collected), true);
    currentArtefact->CollectFragments();
    if (inventory) inventory->Show(true, collectedShowDelay);
}

void Artefacts::AssembleArtefact() {
    if (currentArtefact) currentArtefact->Assemble();
}

void Artefacts::ArtefactComplete(int id) {
    // The effects wait for completeStateDelay and the looping sound is given the same delay, so
    // they start together. The record and the event below do not wait.
    CallLater("SetArtefactCompleteState", completeStateDelay, [this] { SetArtefactCompleteState(); });
    if (const Ref<Sounds> sounds = Sounds::Instance()) {
        sounds->PlaySound(completeSoundLoop.soundId, completeSoundLoop.volume, completeStateDelay);
    }
    // The record only rises: with 3 stored, completing artefact 1 again leaves it at 3. It is set
    // before the event, so handlers read the new value.
    if (Model::GetData(Model::LAST_COMPLETED_ARTEFACT) < id) Model::SetData(Model::LAST_COMPLETED_ARTEFACT, id, true);
    OnArtefactComplete.Raise(id);
}

void Artefacts::SetArtefactCompleteState() {
    if (artefactCompleteVfx) {
        artefactCompleteVfx->GetObject().SetActive(true);
        artefactCompleteVfx->Play();
    }
    SetTableVfxState(true);
    if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound(completeSoundFlash);
}

void Artefacts::DebugSetArtefact(int id) {
    Model::SetData(Model::COLLECTED_FRAGMENTS, {}, false);
    Model::SetData(Model::CURRENT_ARTEFACT, id, false);
    // Everything before the chosen artefact counts as completed: id 3 stores 2. Only this last
    // call passes true, so the three changes are saved together.
    Model::SetData(Model::LAST_COMPLETED_ARTEFACT, id - 1, true);
    // Forces a rebuild even when the same artefact is chosen again, since UpdateArtefact() keeps
    // the one on the table while the index is unchanged.
    artefactId = -1;
    UpdateArtefact();
    const Ref<UIManager> ui = UIManager::Instance();
    if (currentArtefact && ui && ui->CurrentMenu() && ui->CurrentMenu()->screen == UIMenuType::CRAFT) {
        // No menu change follows here, so on an open craft screen the new artefact has to be
        // activated by hand.
        currentArtefact->Activate(true);
    }
}

}  // namespace orvex
