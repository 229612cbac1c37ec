/*
 * Names the four content fields of a theme. None is marked required, so IsDefined is what tells
 * whether enough is filled in.
 */
#include "core/settings/ThemeSettings.h"

#include "engine/scene/Class.h"

namespace orvex {

ENGINE_CLASS(ThemeSettings);

void ThemeSettings::Describe(engine::Class<ThemeSettings>& c) {
    c.Field("skybox", &ThemeSettings::skybox)
        .Field("ppVolume", &ThemeSettings::ppVolume)
        .Field("backgrounds", &ThemeSettings::backgrounds)
        .Field("bases", &ThemeSettings::bases);
}

}  // namespace orvex
