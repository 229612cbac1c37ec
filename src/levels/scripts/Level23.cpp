/*
 * Switches off every listed bike view and then awards the achievement, both in the single callable
 * that the scene reaches by name through `Describe`.
 */
#include "levels/scripts/Level23.h"

#include "core/level/View.h"
#include "core/services/Achievements.h"
#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(Level23);
void Level23::Describe(engine::Class<Level23>& c) {
    c.Base<Level>()
        .Field("bikeViews", &Level23::bikeViews)
        .Callable("TentacleRobotDestroyed", &Level23::TentacleRobotDestroyed);
}

void Level23::TentacleRobotDestroyed() {
    for (const engine::Ref<View>& view : bikeViews) view->Enable(false);
    Achievements::AwardAchievement(Achievements::tentacleRobotAchievement);
}

}  // namespace orvex
