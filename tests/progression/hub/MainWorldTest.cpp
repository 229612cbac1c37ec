#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "engine/render/Camera.h"
#include "progression/hub/MainWorld.h"
#include "support/game/RunningGameTest.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using MainWorldTest = support::RunningGameTest;

TEST_F(MainWorldTest, TheHubAndItsRobotShowOnlyBehindMenus) {
    Start();
    AwaitUncovered();
    const engine::Object& eyes = Find("MainWorld/Wick/Rig/Feet/Hips/Neck/Head/HeadMesh/Eyes");
    EXPECT_FALSE(eyes.IsShown());

    UIManager::OnMenuChange.Raise(UIMenuType::MAIN_MENU, UIMenuType::NONE);
    EXPECT_TRUE(eyes.IsShown());
    EXPECT_EQ(engine::The<engine::Scenes>().Active().Name(), "MainWorld");

    UIManager::OnMenuChange.Raise(UIMenuType::CINEMATIC, UIMenuType::MAIN_MENU);
    EXPECT_FALSE(MainWorld::Instance()->GetObject().IsShown());
}

TEST_F(MainWorldTest, ThePlainestQualityShowsTheHubWithoutEffects) {
    Start();
    AwaitUncovered();
    UIManager::OnMenuChange.Raise(UIMenuType::MAIN_MENU, UIMenuType::NONE);
    engine::Camera& eye = *Find("MainWorld/Camera").Get<engine::Camera>();
    for (const int quality : {0, 2, 1, 0}) {
        Model::SetData(Model::QUALITY_LEVEL, quality, false);
        Quality::Instance()->UpdateQuality();
        EXPECT_EQ(eye.postProcessing, quality > 0) << quality;
    }
}

}  // namespace
}  // namespace orvex
