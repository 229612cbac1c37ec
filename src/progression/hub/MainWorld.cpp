#include "progression/hub/MainWorld.h"

#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "progression/crafting/Artefacts.h"
#include "progression/robot/CustomizableCharacter.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

static bool ShowsHub(UIMenuType menu) {
    using enum UIMenuType;
    return menu != NONE && menu != LEVEL && menu != PUZZLE && menu != BONUS_GAME && menu != CINEMATIC;
}

ENGINE_CLASS(MainWorld);
void MainWorld::Describe(Class<MainWorld>&) {}

void MainWorld::Created() {
    UIManager::OnMenuChange.Add(this, &MainWorld::OnMenuChange);
    OnMenuChange(UIMenuType::NONE, UIMenuType::NONE);
    // After the hub's own handler, so that a lantern is always made in a hub that is shown.
    if (const Ref<Artefacts> table = Artefacts::Instance()) table->Init();

    // As in the rooms, the plainest quality goes without effects.
    const auto useQuality = [this](int quality) {
        for (Camera* camera : GetObject().GetAllInTree<Camera>(Hidden::Include)) {
            if (camera->main) camera->postProcessing = quality > 0;
        }
    };
    Quality::OnQualitySet.Add(this, useQuality);
    if (const int saved = Model::GetData(Model::QUALITY_LEVEL); saved != Quality::autoQuality) useQuality(saved);
}

void MainWorld::OnMenuChange(UIMenuType menu, UIMenuType) {
    const bool wasActive = std::exchange(isActive, ShowsHub(menu));
    GetObject().SetActive(isActive);
    if (!isActive) return;

    The<Scenes>().SetActive(*GetObject().GetScene());
    if (const Ref<CustomizableCharacter> robot = CustomizableCharacter::Instance()) robot->ClearCache();
    if (!wasActive) Quality::Instance()->TryStartCount();
}

}  // namespace orvex
