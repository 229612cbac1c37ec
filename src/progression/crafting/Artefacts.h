#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/services/Sound.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Camera;
class ParticleEffect;
class Template;
}  // namespace engine

namespace orvex {

class Artefact;
class Inventory;

/// The craft table in the hub. It keeps the artefact of the current chapter on the table, spins it while nobody works
/// on it, counts its fragments, prices the two paid shortcuts (finding the missing fragments, placing the found ones)
/// and celebrates its completion.
class Artefacts : public MonoSingleton<Artefacts> {
public:
    static void Describe(engine::Class<Artefacts>& c);

    /// Degrees a second of the idle spin.
    static constexpr float idleSpinSpeed = 40;
    /// From the last fragment to the flash, the lit table and the completion sound.
    static constexpr float completeStateDelay = 2;

    static inline engine::Event<int> OnArtefactComplete;
    /// Another artefact stands on the table.
    static inline engine::Event<int> OnArtefactChanged;
    /// The fragments in the inventory or the number placed have changed.
    static inline engine::Event<> OnArtefactItemUpdate;

    /// The artefact that the table shows for that saved "currentArtefact": past the last, the last stays. -1 with
    /// none at all.
    static int TableIndex(int currentArtefact, int artefactCount);

    /// By the hub, once.
    void Init();
    /// Puts the artefact of "currentArtefact" on the table, unless it is there already.
    void UpdateArtefact();

    /// The one on the table, or null.
    engine::Ref<Artefact> CurrentArtefact() const { return currentArtefact; }
    int ArtefactId() const { return artefactId; }
    int ArtefactCount() const { return static_cast<int>(artefacts.size()); }

    bool IsArtefactComplete() const;
    bool HasUnusedFragments() const;
    bool CanAssemble() const;
    bool CanCollect() const;
    /// While the chapter's boss is locked, the help only explains.
    bool CanUseHelp() const;
    /// In batteries.
    int GetArtefactCost() const;
    int GetCollectArtefactCost() const;
    /// As "2/5".
    std::string GetUnusedFragmentCountText() const;
    std::string GetUnCollectedFragmentCountText() const;

    /// Places every collected fragment, as paid for.
    void AssembleArtefact();
    /// Gives the chapter's missing fragments, as paid for.
    void CollectArtefact();
    /// By the artefact as it completes.
    void ArtefactComplete(int id);
    static void ArtefactItemsUpdated() { OnArtefactItemUpdate.Raise(); }
    void SetTableVfxState(bool on);
    /// Starts over with that artefact and no fragments.
    void DebugSetArtefact(int id);

private:
    void Assemble(const engine::Value& source) override;
    void Update() override;
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void SetArtefactCompleteState();
    void ShowCraftView(bool flag);
    /// Its chapter's levels, or null when the story has no such chapter.
    const std::vector<engine::Asset<struct LevelSceneSetting>>* ChapterLevels() const;

    /// Its place is its id and its chapter.
    std::vector<engine::Asset<engine::Template>> artefacts;
    engine::Ref<Inventory> inventory;
    /// Shown only on the craft and level-complete screens.
    engine::Ref<engine::Object> worldUI3D;
    engine::Ref<engine::Object> artefactHolder;
    /// Looks at the table while the craft screen is open.
    engine::Ref<engine::Camera> craftCamera;
    /// The hub's own, switched off while the table's is on.
    engine::Ref<engine::Camera> hubCamera;
    engine::Ref<engine::ParticleEffect> tableVfx;
    engine::Ref<engine::ParticleEffect> artefactCompleteVfx;
    Sound completeSoundFlash;
    Sound completeSoundLoop;

    engine::Ref<Artefact> currentArtefact;
    int artefactId = -1;
    bool artefactRotationEnabled = true;
};

}  // namespace orvex
