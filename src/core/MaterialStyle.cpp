/*
 * Layers an object's own colours, numbers and textures over its renderer through a property block.
 * Init copies the renderer's properties twice, once to edit and once to restore, then writes the
 * main colour. The setters change the edited copy, which UpdatePropertyBlock hands to the
 * renderer, while the getters read that copy first.
 */
#include "core/MaterialStyle.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(MaterialStyle);
void MaterialStyle::Describe(Class<MaterialStyle>& c) {
    c.Field("color", &MaterialStyle::color);
}

void MaterialStyle::Init() {
    // Marked as done before the work starts, so Created does nothing if a setter has already run
    // it.
    if (std::exchange(inited, true)) return;
    CreateMaterialBlock();
    UpdateMaterialColor();
}

void MaterialStyle::CreateMaterialBlock() {
    currentRenderer = GetObject().Get<Renderer>();
    // What content has given the renderer itself is the starting point.
    if (currentRenderer) tempMaterialBlock = authoredBlock = currentRenderer->properties;
}

void MaterialStyle::UpdateMaterialColor() {
    tempMaterialBlock.SetColor(colorId, color);
    UpdatePropertyBlock();
}

void MaterialStyle::UpdatePropertyBlock() {
    if (currentRenderer) currentRenderer->properties = tempMaterialBlock;
}

void MaterialStyle::SetColor(std::string_view id, Color value, bool updateBlock) {
    // Init has to come first: run later, it would replace the edited block with the renderer's and
    // lose this value.
    Init();
    if (id == baseColorId || id == colorId) color = value;
    tempMaterialBlock.SetColor(id, value);
    if (updateBlock) UpdatePropertyBlock();
}

void MaterialStyle::SetFloat(std::string_view id, float value) {
    Init();
    tempMaterialBlock.SetFloat(id, value);
    UpdatePropertyBlock();
}

void MaterialStyle::SetTexture(std::string_view id, TexturePtr texture) {
    Init();
    tempMaterialBlock.SetTexture(id, std::move(texture));
    UpdatePropertyBlock();
}

void MaterialStyle::SetAlpha(float alpha) {
    SetColor(colorId, GetColor(colorId).WithAlpha(alpha), true);
}

Color MaterialStyle::GetColor(std::string_view id) const {
    // Before Init, or without a renderer, this is the remembered colour whatever the id.
    return currentRenderer ? tempMaterialBlock.FindColor(id).value_or(currentRenderer->GetColor(id)) : color;
}

float MaterialStyle::GetFloat(std::string_view id) const {
    return currentRenderer ? tempMaterialBlock.FindFloat(id).value_or(currentRenderer->GetFloat(id)) : 0;
}

void MaterialStyle::Destroyed() {
    tempMaterialBlock = authoredBlock;
    UpdatePropertyBlock();
}

}  // namespace orvex
