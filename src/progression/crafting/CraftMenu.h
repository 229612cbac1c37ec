#pragma once

#include "ui/framework/Menu.h"

namespace orvex {

class LocalizedText;

/// The craft screen over the table: back, help, a way on to the next level once there is nothing left to do here, and
/// for a finished artefact its banner and the way to the chapter's boss.
class CraftMenu : public Menu {
public:
    static void Describe(engine::Class<CraftMenu>& c);

    static constexpr std::string_view fightBossButton = "FightBoss";
    static constexpr std::string_view helpButton = "Help";
    static constexpr std::string_view nextLevelButton = "NextLevel";

    /// The whole interface waits this long for a completed artefact's celebration.
    static constexpr float completeLockTime = 4.5f;
    static constexpr float bannerDelay = 4;
    static constexpr float bossButtonDelay = 4.25f;
    static constexpr float nextLevelDelay = 1;

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

    void ShowNextLevel(float delay);
    /// The tutorial's captions take the title's place.
    void SetTutorial(bool flag);
    bool InTutorial() const { return inCraftTutorial; }
    engine::Ref<UIBaseEffect> NextLevelEffect() const { return nextLevelEffect; }
    engine::Ref<engine::Button> BackButton() const { return backButton; }

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void UpdateUIState();
    void UpdateHelpButton();
    void OnArtefactItemUpdate();
    void OnArtefactComplete(int id);
    void OnArtefactChanged(int id);

    engine::Ref<UIBaseEffect> artefactCompleteEffect;
    engine::Ref<UIBaseEffect> fightBossEffect;
    engine::Ref<UIBaseEffect> nextLevelEffect;
    engine::Ref<UIBaseEffect> helpEffect;
    engine::Ref<LocalizedText> artefactCompleteText;
    engine::Ref<engine::Object> title;
    bool inCraftTutorial = false;
};

}  // namespace orvex
