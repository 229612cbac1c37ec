#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/SaveRecords.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {
class Rectangle;
class ScrollView;
class SliderBar;
class Template;
}  // namespace engine

namespace orvex {

class CharacterMenu;
class CharacterPartButton;
class PartThumbnails;
class ScrollRectSnap;
struct CharacterSettings;

/// One tab of the character screen: a button for each preset, standing for the whole preset or for its part of the
/// tab's kind. Parts that the player has come to own since the tab was last seen open one after the other, and the
/// screen waits for them.
class CharacterPartTab : public engine::Component {
public:
    static void Describe(engine::Class<CharacterPartTab>& c);

    /// "HeadThumbnail03" for the head of id 2.
    static std::string ThumbnailName(CharacterPart part);

    void Init(CharacterMenu& owner);
    /// Only the shown tab is active; `selectedPart` is the robot's current id of the tab's kind.
    void Focus(bool shown, int selectedPart);
    /// Unlocks the buttons of what the player owns: one after the other unless `instant`.
    void UpdateUnlockedParts(bool instant);
    void UpdateSelectedButton(int id, bool instant);
    /// After a window over the screen closed: what it unlocked opens, and `id`, when the player has just come to own
    /// it, is put on. -1 puts nothing on.
    void CheckUnlockSkin(int id);
    /// Null until it has been drawn.
    engine::TexturePtr GetThumbnail(int partId) const;

    BodyPart PartType() const { return partType; }
    bool InUnlockSequence() const { return inUnlockSequence; }
    const std::vector<engine::Ref<CharacterPartButton>>& Buttons() const { return buttons; }
    /// Null when no button stands for that id.
    CharacterPartButton* ButtonOf(int id) const;

private:
    static constexpr float firstUnlockDelay = 0.25f;
    static constexpr float nextUnlockDelay = 0.5f;
    static constexpr float unlockStep = 1.25f;

    void Update() override { LoadThumbnails(); }
    void CreateButtons();
    void LoadThumbnails();
    /// Prices and missions are known only once the remote values and the missions are in.
    void UpdateOffers();
    void ButtonClicked(CharacterPartButton& button);
    void DoUnlockSequence();
    void SequenceComplete();
    void StopUnlockSequence();
    void EnableButtons(bool flag);
    void ScrollTo(const CharacterPartButton& button, bool instant);
    /// The mission, level or challenge that gives the part, as a text key; empty for none.
    std::string OtherWayKey(CharacterPart part) const;

    engine::Asset<engine::Template> partButtonTemplate;
    BodyPart partType = BodyPart::Preset;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<ScrollRectSnap> scrollRectSnap;
    engine::Ref<engine::SliderBar> slider;
    engine::Ref<engine::Rectangle> content;
    engine::Asset<CharacterSettings> characterSettings;
    bool loadThumbnailsOnInit = false;
    engine::Vec2 previewSize{212, 212};
    engine::Vec2 previewOffset{0, 0};
    float buttonSpacing = 30;

    std::vector<engine::Ref<CharacterPartButton>> buttons;
    std::map<std::string, engine::Ref<CharacterPartButton>> thumbnailsMap;
    engine::Ref<CharacterMenu> menu;
    int selectedButton = -1;
    bool thumbnailsLoaded = false;
    int thumbnailsDrawn = 0;
    float buttonSize = 0;
    std::vector<engine::Ref<CharacterPartButton>> unlockSequenceButtons;
    int unlockSequenceIndex = 0;
    bool inUnlockSequence = false;
};

}  // namespace orvex
