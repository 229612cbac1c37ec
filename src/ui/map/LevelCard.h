#pragma once

#include <vector>

#include "core/settings/SceneSetting.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/framework/CustomButton.h"

namespace engine {
class Image;
class Picture;
class Rectangle;
}  // namespace engine

namespace orvex {

class LocalizedText;

/// One level's card on a chapter page: its picture, stars, lock and fragment, the mark of an alternative level that is
/// still to be bought, and how it grows when picked and shakes off its lock when it opens.
class LevelCard : public CustomButton {
public:
    static void Describe(engine::Class<LevelCard>& c);

    /// Shows the fragment's place only when the level hides one.
    void SetData(engine::Asset<LevelSceneSetting> newSetting, int newChapter, bool hasFragment);
    void SetSetting(engine::Asset<LevelSceneSetting> newSetting);
    void SetThumbnail(engine::TexturePtr texture);
    /// Null when the level has no picture of its own.
    engine::TexturePtr Thumbnail() const;
    /// Its number on the map, from 1 in each chapter.
    void SetNumber(int number);
    /// The chapter's island, which shows wherever the level has no picture of its own.
    void SetChapterPicture(engine::Asset<engine::Sprite> sprite);

    void UpdateState(bool unlocked, bool redeemed, bool fragmentCollected, int starCount);
    /// Grows towards its picked size over 0.2 s for a full change. Nothing when it is so already.
    void Select(bool flag, bool instant, float delay);
    /// Shakes off its lock; nothing when it is open already.
    void Unlock();
    void UpdateIdleEffect();
    void UpdateExclamation();

    /// How much larger the layout should take it to be.
    float Scale() const { return isSelected ? selectedScale : 1.f; }
    engine::Rectangle& Rect();
    bool WaitsToBeBought() const;

    bool isSelected = false;
    float selectProgress = 0;
    bool isUnlocked = false;
    bool isRedeemed = false;
    engine::Asset<LevelSceneSetting> setting;
    int chapter = 0;

protected:
    void Disabled() override;

private:
    void UpdateSelectedState(float progress);
    void UpdateUnlockState(float progress);

    engine::Ref<engine::Image> selectOutline;
    float selectedScale = 2.05f;
    engine::Ref<engine::Picture> thumbnail;
    engine::Ref<engine::Image> chapterPicture;
    engine::Ref<engine::Object> circle;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::Image> lockedCircle;
    engine::Ref<engine::Object> fragmentIcon;
    engine::Ref<engine::Object> fragmentGroup;
    engine::Ref<engine::Object> exclamation;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::ParticleEffect> selectedEffect;
    engine::Ref<LocalizedText> nameText;
    engine::Ref<LocalizedText> numberText;

    engine::Ref<engine::Rectangle> rect;
    engine::Tween selectTween;
};

}  // namespace orvex
