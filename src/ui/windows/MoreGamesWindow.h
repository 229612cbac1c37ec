#pragma once

#include "engine/assets/Asset.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Picture;
class Texture;
}  // namespace engine

namespace orvex {

/// Shows another of our games. It also stands in for a rewarded ad that didn't load, so it can't be closed for its
/// first few seconds.
class MoreGamesWindow : public Window {
public:
    static void Describe(engine::Class<MoreGamesWindow>& c);

    static constexpr std::string_view promoButton = "Promo";

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;
    bool ButtonsEnabled() const override { return Window::ButtonsEnabled() && !timeout; }

    void SetPromo(engine::Asset<engine::Texture> texture);

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void SetTimeout(bool flag);

    engine::Ref<engine::Picture> promo;
    engine::Ref<UIBaseEffect> promoEffect;
    engine::Ref<engine::Object> loadingIcon;
    /// Shown only when there is an address to open.
    engine::Ref<engine::Object> link;
    /// The bar that fills during the wait, and the buttons that then take its place.
    engine::Ref<engine::Image> waitFill;
    engine::Ref<engine::Object> choices;

    bool timeout = false;
};

}  // namespace orvex
