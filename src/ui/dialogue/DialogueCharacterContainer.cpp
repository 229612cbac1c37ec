/*
 * Brings the two speakers' portraits in and out. ShowCharacters clears the last pair, places the
 * slots out of sight and requests both portraits. CharacterReady counts the loads and starts the
 * entrances when both sides have answered; CharacterShown counts the arrivals and then tells
 * Dialogue. HideCharacters moves the slots out again, and CharactersHidden destroys what was in
 * them.
 */
#include "ui/dialogue/DialogueCharacterContainer.h"

#include "core/flow/Game.h"
#include "core/level/Level.h"
#include "core/services/Sounds.h"
#include "core/settings/DialogueSettings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/dialogue/Portrait.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIModel.h"
#include "ui/hud/LevelCharacter.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;

namespace {

/// The right slot, out of sight; the left one mirrors it.
constexpr Vec3 hiddenPosition{2.85f, -5.55f, -5.5f};
constexpr float slotTurn = -150;
constexpr float shownHeight = -0.55f;
/// The cat is long, so it sits further out.
constexpr std::string_view catId = "cat";
constexpr float catAdjustment = -0.2f;
constexpr float phoneShift = 0.25f;

constexpr float enterSeconds = 0.7f;
constexpr float leaveSeconds = 0.35f;
/// Seconds between the two speakers' moves.
constexpr float stagger = 0.25f;

constexpr int upAxis = 1;

// `side` is 1 for the right and -1 for the left, which mirrors x and the turn. `adjustment` is
// added as it is, so a negative one moves outwards only on the left: a cat there sits at -2.85 -
// 0.2 = -3.05.
void PlaceSlot(Object& slot, float side, float adjustment) {
    slot.SetActive(false);
    slot.SetLocalPosition({side * hiddenPosition.x + adjustment, hiddenPosition.y, hiddenPosition.z});
    slot.SetLocalEuler({0, side * slotTurn, 0});
}

void PlayMoveSound(float delay) {
    Sounds::Instance()->PlaySound(
        {.soundId = "whoosh", .volume = 0.5f, .pitch = The<Random>().Range(0.8f, 1.f), .delay = delay});
}

}  // namespace

ENGINE_CLASS(DialogueCharacterContainer);
void DialogueCharacterContainer::Describe(Class<DialogueCharacterContainer>& c) {
    c.Field("dialogueSettings", &DialogueCharacterContainer::dialogueSettings).Required();
    c.Field("characters", &DialogueCharacterContainer::characters).Required();
    c.Field("rightCharacter", &DialogueCharacterContainer::rightCharacter).Required();
    c.Field("leftCharacter", &DialogueCharacterContainer::leftCharacter).Required();
}

void DialogueCharacterContainer::Created() {
    slots[0].object = rightCharacter;
    slots[1].object = leftCharacter;
    ResolutionManager::OnResolutionChanged.Add(this, &DialogueCharacterContainer::OnResolutionChanged);
    OnResolutionChanged();
}

void DialogueCharacterContainer::OnResolutionChanged() {
    Vec3 position = characters->LocalPosition();
    position.x = ResolutionManager::ScreenRatio() == ResolutionManager::RatioType::Tablet ? 0 : phoneShift;
    characters->SetLocalPosition(position);
}

void DialogueCharacterContainer::ShowCharacters(const DialogueCharacter* right, const DialogueCharacter* left,
                                                float delay, bool isOnRadio) {
    const Ref<Game> game = Game::Instance();
    if (game && game->level && game->level->levelUi) game->level->levelUi->character->HideSmallRobot();
    // The last dialogue's speakers may still be on their way out.
    CharactersHidden();
    PlaceSlot(*rightCharacter, 1, 0);
    PlaceSlot(*leftCharacter, -1, left && left->characterId == catId ? catAdjustment : 0);
    showDelay = delay;
    // Reset before the loads, because a side with an empty label counts itself ready inside
    // LoadCharacter.
    spawnedCharactersCount = 0;

    const auto labelOf = [](const DialogueCharacter* speaker) { return speaker ? speaker->templateAssetLabel : ""; };
    LoadCharacter(labelOf(right), right, slots[0]);
    // On the radio, the radio's template takes the left slot whoever speaks there.
    LoadCharacter(isOnRadio ? dialogueSettings->radioTemplateLabel : labelOf(left), left, slots[1]);
}

void DialogueCharacterContainer::LoadCharacter(const std::string& label, const DialogueCharacter* character,
                                               Slot& slot) {
    if (label.empty()) return CharacterReady();
    std::vector<std::string> addresses;
    Guarded(this, [&] { addresses = The<Assets>().Labelled(label); });
    // Keeps the entrance number of its request. Asked for at 4 and answered after an interruption
    // has made it 5, it neither spawns nor counts.
    const auto spawn = [this, character, &slot, asked = entrance](const std::vector<Asset<Template>>& portraits) {
        if (asked != entrance) return;
        // CharacterReady follows even when no portrait was found, or the count would stay short
        // and the first line would never come.
        if (!portraits.empty()) Guarded(this, [&] { SpawnCharacter(*portraits.front(), character, slot); });
        CharacterReady();
    };
    The<Assets>().RequestAll<Template>(this, addresses, spawn);
}

void DialogueCharacterContainer::SpawnCharacter(const Template& portrait, const DialogueCharacter* character,
                                                Slot& slot) {
    Object& spawned = portrait.Instantiate(&*slot.object);
    // Stored before Init, so that CharactersHidden can destroy the portrait whatever Init does.
    slot.portrait = &spawned;
    spawned.SetLocalPose({.scale = spawned.LocalScale()});

    const std::string id = character ? character->characterId : "";
    if (Radio* radio = spawned.Get<Radio>()) {
        // The subtraction gives the speaker's index, 2 for the third, and holds only for a pointer
        // into this dialogueSettings' own list. -1 means that the side has no character.
        radio->Init(id, character ? static_cast<int>(character - dialogueSettings->dialogueCharacters.data()) : -1);
    } else if (Portrait* speaker = spawned.Get<Portrait>()) {
        speaker->Init(id);
    }
}

void DialogueCharacterContainer::CharacterReady() {
    if (++spawnedCharactersCount != slots.size()) return;
    // Reset before the loop, which calls CharacterShown itself for an empty slot. With a showDelay
    // of 1 the right side starts at 1 s and the left at 1.25; without a right portrait the left
    // starts at 1.
    shownCharactersCount = 0;
    float delay = showDelay;
    for (const Slot& slot : slots) {
        if (slot.portrait) {
            ShowCharacter(*slot.object, delay);
            delay += stagger;
        } else {
            CharacterShown();
        }
    }
}

void DialogueCharacterContainer::ShowCharacter(Object& slot, float delay) {
    slot.SetActive(true);
    UIModel::Adopt(slot);
    Animate(*this, slot)
        .LocalMoveAxis(upAxis, shownHeight, enterSeconds)
        .Ease(TweenEase::easeOutBack)
        .Delay(delay)
        .OnComplete([this] { CharacterShown(); });
    PlayMoveSound(delay);
}

void DialogueCharacterContainer::CharacterShown() {
    if (++shownCharactersCount == slots.size()) Dialogue::Instance()->CharactersReady();
}

void DialogueCharacterContainer::HideCharacters(bool instant) {
    if (instant) return CharactersHidden();
    const auto leave = [this](Object& slot, float delay) {
        PlayMoveSound(delay);
        return Animate(*this, slot)
            .LocalMoveAxis(upAxis, hiddenPosition.y, leaveSeconds)
            .Ease(TweenEase::easeInBack)
            .Delay(delay);
    };
    // The right side ends last, at 0.25 + 0.35 = 0.6 s, so its completion can clear both. The
    // slots move even when empty, so this works for a single speaker too.
    leave(*leftCharacter, 0);
    leave(*rightCharacter, stagger).OnComplete([this] { CharactersHidden(); });
}

void DialogueCharacterContainer::CharactersHidden() {
    // Outdates the loads that are still under way.
    ++entrance;
    // Left running, an old entrance would call CharacterShown and count towards the next one's
    // arrivals.
    CancelTweens(*rightCharacter);
    CancelTweens(*leftCharacter);
    for (Slot& slot : slots) {
        if (const Ref<Object> portrait = std::exchange(slot.portrait, nullptr)) portrait->Destroy();
    }
}

}  // namespace orvex
