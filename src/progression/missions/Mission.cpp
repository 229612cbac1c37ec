#include "progression/missions/Mission.h"

#include "core/settings/MissionSetting.h"

namespace orvex {

Mission::Mission(engine::Asset<MissionSetting> setting, int actionCount, bool claimed)
    : setting(std::move(setting)), actionCount(actionCount), isClaimed(claimed) {
    isComplete = actionCount >= this->setting->completeActionCount;
}

bool Mission::Progress() {
    if (isComplete) return false;
    ++actionCount;
    isComplete = actionCount >= setting->completeActionCount;
    return isComplete;
}

int Mission::Id() const {
    return setting->id;
}

}  // namespace orvex
