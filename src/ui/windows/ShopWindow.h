#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "engine/math/Math.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/Window.h"

namespace engine {
class CanvasParticles;
class Image;
class Picture;
class Texture;
}  // namespace engine

namespace orvex {

class GameTimer;
class LocalizedText;
class ScrollRectSnap;
enum class CurrencyType;

/// A button of the shop that sells a pack: what is in it, and its price.
class ShopPackButton : public CustomButton {
public:
    static void Describe(engine::Class<ShopPackButton>& c);

    void SetDescription(const std::string& text);
    void SetPrice(const std::string& text);

private:
    engine::Ref<LocalizedText> description;
    engine::Ref<LocalizedText> buttonText;
};

/// The shop: the bonus chest, which opens once every few hours, and packs of arcade tokens bought with batteries.
/// Over the shop room it stands aside for the room; over anything else it is centred.
class ShopWindow : public Window {
public:
    static void Describe(engine::Class<ShopWindow>& c);

    static constexpr int bonusChestRow = 0;
    static constexpr int tokenPacksRow = 2;
    static constexpr const char* tokenPack1Button = "TokenPack1";
    static constexpr const char* tokenPack2Button = "TokenPack2";
    static constexpr const char* tokenPack3Button = "TokenPack3";
    /// Both the big and the small chest button.
    static constexpr const char* bonusChest = "BonusChest";
    static constexpr const char* promoButton = "Promo";

    ShopWindow() { backgroundAlphaMultiplier = 1; }

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;

    /// The row shown at the next opening, or now when open.
    void SetFocusedPack(int packRow);
    /// After a collection: the countdown starts again and the lid closes.
    void ResetChestTimer();
    void SetPromo(engine::Asset<engine::Texture> promoTexture);
    void ShowCurrencyCollect(engine::Vec3 position, CurrencyType currency);
    bool IsChestOpening() const { return chestOpening; }

protected:
    void Shown() override;
    void HandleButton(std::string_view buttonName) override;
    void Update() override;
    void Destroyed() override;

private:
    void OnConfigReady();
    void OnCurrencyUpdate(CurrencyType currency, bool updateCounters);
    void UpdatePackTexts();
    void CheckCanSetPrices();
    void UpdateState();
    void UpdateTokenPacks();
    void UpdatePosition();
    void BuyTokensPack(int id);

    void CollectChest();
    void ChestOpened();
    void UpdateChestTimer();
    void ChestReady();
    void ShowChestState(bool ready);
    void OpenChest();
    void CloseChest(bool instant, float delay = 0);
    void UpdateChestImage(float progress);
    void PlayChestEffects(bool flag);

    engine::Ref<ScrollRectSnap> scrollSnap;
    std::vector<engine::Ref<ShopPackButton>> tokenPacks;
    engine::Ref<GameTimer> chestTimer;
    engine::Ref<CustomButton> chestCollect;
    engine::Ref<CustomButton> chestCollectSmall;
    engine::Ref<UIBaseEffect> shopShowEffect;
    engine::Ref<UIBaseEffect> promoEffect;
    engine::Ref<engine::CanvasParticles> chestOpenParticle;
    std::vector<engine::Ref<engine::CanvasParticles>> chestActiveParticles;
    engine::Ref<engine::Object> promoLoading;
    engine::Ref<engine::Image> openChestCap;
    engine::Ref<engine::Image> closedChestCap;
    engine::Ref<engine::Picture> promo;
    /// The countdown's line while the chest waits, and what takes its place once it is ready.
    engine::Ref<engine::Object> waitingState;
    engine::Ref<engine::Object> readyState;

    engine::DateTime chestCollectTime;
    bool chestTimerRunning = false;
    /// From the tap on the chest until it has paid, so that a second tap pays nothing.
    bool chestOpening = false;
    float defaultXPosition = 0;
    bool configReady = false;
    float chestOpenProgress = 0;
    int focusedRow = -1;
};

}  // namespace orvex
