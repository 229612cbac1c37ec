#pragma once

#include <string_view>

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace orvex {

/// Gives its object's renderer colours, numbers and textures of its own, leaving the shared material alone. Without a
/// renderer it only remembers the main colour.
class MaterialStyle : public engine::Component {
public:
    static void Describe(engine::Class<MaterialStyle>& c);

    /// Both name the main colour.
    static constexpr std::string_view baseColorId = "_BaseColor";
    static constexpr std::string_view colorId = "_Color";

    /// The remembered main colour.
    engine::Color color;

    void Init();
    /// Shows the remembered colour.
    void UpdateMaterialColor();
    /// Shows all that has been set.
    void UpdatePropertyBlock();

    /// Without `updateBlock` it shows only with the next change that does.
    void SetColor(std::string_view id, engine::Color value, bool updateBlock = false);
    void SetFloat(std::string_view id, float value);
    void SetTexture(std::string_view id, engine::TexturePtr texture);
    void SetAlpha(float alpha);

    /// What has been set, or else the material's.
    engine::Color GetColor(std::string_view id) const;
    float GetFloat(std::string_view id) const;

private:
    void Created() override { Init(); }
    void Destroyed() override;
    void CreateMaterialBlock();

    engine::PropertyBlock tempMaterialBlock;
    /// What content gave the renderer, which it shows again once the style is gone.
    engine::PropertyBlock authoredBlock;
    engine::Ref<engine::Renderer> currentRenderer;
    bool inited = false;
};

}  // namespace orvex
