/*
 * Puts an object on the interface's 3D layer and on light layer 6, passed as a mask with just that
 * bit set.
 */
#include "ui/framework/UIModel.h"

#include "core/OrvexUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(UIModel);
void UIModel::Describe(Class<UIModel>&) {}

void UIModel::Adopt(Object& object) {
    OrvexUtils::SetObjectToLayer(object, OrvexUtils::layerUi3d);
    OrvexUtils::SetObjectToLightLayer(object, LightLayers{1u << lightLayer});
}

}  // namespace orvex
