/*
 * Runs the chapter map: it spawns a card for each level and its alternative, keeps one card
 * selected, and slides the pages so that the selected card's chapter is in sight. Init builds the
 * cards, then asks for their pictures, which arrive later; Open refreshes the cards from the save
 * data and picks the one to start with. Clicks, chapter changes and opening all end in
 * SelectLevel, which updates the card, the page, the tutorial bubble, the level box and the play
 * button. MapCards answers with indexes into levelCards, so both lists must keep the same order.
 */
#include "ui/map/LevelSelect.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/Language.h"
#include "core/settings/RemoteConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Value.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "progression/robot/PartThumbnails.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/map/ChapterUI.h"
#include "ui/map/LevelCard.h"
#include "ui/widgets/BonusChestTimer.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float tutorialBubbleDelay = 0.5f;
constexpr float alternativeNameY = 25;
constexpr Color alternativeBoxColor{1, 0.92156863f, 0.015686275f, 1};

// A linear search, also false for an empty list.
bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

}  // namespace

ENGINE_CLASS(LevelSelect);
// Optional references such as chapterThumbnail or bonusChestEffect are checked for null before
// use, but required ones such as mapLayout and play are not. Dropping a Required here calls for
// new checks below.
void LevelSelect::Describe(Class<LevelSelect>& c) {
    c.Base<Menu>()
        .Field("levelButtonTemplates", &LevelSelect::levelButtonTemplates)
        .Field("chapters", &LevelSelect::chapters)
        .Field("chapterThumbnail", &LevelSelect::chapterThumbnail)
        .Field("levelThumbnail", &LevelSelect::levelThumbnail)
        .Field("chapterTextures", &LevelSelect::chapterTextures)
        .Field("thumbnails", &LevelSelect::thumbnails)
        .Field("mapLayout", &LevelSelect::mapLayout)
        .Required()
        .Field("mapGroup", &LevelSelect::mapGroup)
        .Required()
        .Field("mapTargetRect", &LevelSelect::mapTargetRect)
        .Required()
        .Field("chapterNumberText", &LevelSelect::chapterNumberText)
        .Field("levelNameText", &LevelSelect::levelNameText)
        .Required()
        .Field("chapterNameText", &LevelSelect::chapterNameText)
        .Field("play", &LevelSelect::play)
        .Required()
        .Field("alternativeCostEffect", &LevelSelect::alternativeCostEffect)
        .Field("alternativeCostText", &LevelSelect::alternativeCostText)
        .Field("alternativeSkinIcon", &LevelSelect::alternativeSkinIcon)
        .Field("alternativeDescription", &LevelSelect::alternativeDescription)
        .Field("levelNameColors", &LevelSelect::levelNameColors)
        .Field("boxLines", &LevelSelect::boxLines)
        .Field("unlockEffects", &LevelSelect::unlockEffects)
        .Field("levelTutorialBubble", &LevelSelect::levelTutorialBubble)
        .Field("unlockElectricityRegular", &LevelSelect::unlockElectricityRegular)
        .Field("unlockElectricityAlternative", &LevelSelect::unlockElectricityAlternative)
        .Field("bonusChestTimer", &LevelSelect::bonusChestTimer)
        .Field("bonusChestEffect", &LevelSelect::bonusChestEffect)
        .Field("exclamationPointPrevious", &LevelSelect::exclamationPointPrevious)
        .Field("exclamationPointNext", &LevelSelect::exclamationPointNext)
        .Field("playMask", &LevelSelect::playMask)
        .Required()
        .Field("playMaskCover", &LevelSelect::playMaskCover)
        .Required()
        .Field("topCorner", &LevelSelect::topCorner);
}

void LevelSelect::Assemble(const Value& source) {
    Menu::Assemble(source);
    // SpawnButton uses the level type as an index into the templates, so there must be exactly one
    // for each value from 0 up to Boss, with no gaps.
    constexpr std::size_t cardKinds = static_cast<std::size_t>(LevelType::Boss) + 1;
    if (levelButtonTemplates.size() != cardKinds || std::ranges::count(levelButtonTemplates, nullptr) > 0) {
        source.Fail("levelButtonTemplates needs a card for regular, alternative and boss levels, in that order");
    }
}

void LevelSelect::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    for (const Ref<UIBaseEffect>& effect : {alternativeCostEffect, levelTutorialBubble}) {
        if (!effect) continue;
        effect->Init();
        effect->ResetEffect();
    }
    if (levelTutorialBubble) levelTutorialBubble->GetObject().SetActive(false);

    mapRect = &mapLayout->GetRectangle();
    // The authored cell size and spacing are kept before OnResolutionChanged overwrites them in
    // mapLayout. Read any later, they would already be adapted to a screen, and the next change
    // would be worked out from the wrong base.
    cellSize = mapLayout->cellSize.value_or(mapRect->Size());
    chapterSpacing = mapLayout->spacing.x;
    SpawnLevelCards();
    // Comes after the cards, because the finished load hands its pictures to levelCards.
    LoadThumbnails();

    if (unlockElectricityRegular) unlockElectricityRegular->GetObject().SetActive(false);
    ResolutionManager::OnResolutionChanged.Add(this, &LevelSelect::OnResolutionChanged);
    Windows::OnWindowOpened.Add(this, &LevelSelect::OnWindowOpened);
    Language::OnLanguageSet.Add(this, &LevelSelect::UpdateChapterNumber);
    Game::OnStorySettingsUpdated.Add(this, &LevelSelect::OnStorySettingsUpdated);
    // Needs the chapter count from SpawnLevelCards for the width of the map.
    OnResolutionChanged();
    ResetAutoPlay();
    doAutoPlay = false;
}

void LevelSelect::SpawnLevelCards() {
    const SceneSettings& story = *Game::Instance()->sceneSettings;
    mapCards = MapCards::FromCatalogue(story);
    // With 3 pages for 5 chapters, only the first 3 chapters get cards; with 5 pages for 3
    // chapters, the last 2 pages are switched off below.
    const int pages = std::min<int>(static_cast<int>(chapters.size()), mapCards.ChapterCount());
    if (pages < mapCards.ChapterCount()) {
        log::Error("The chapter map has {} pages for {} chapters", chapters.size(), mapCards.ChapterCount());
    }
    for (int c = 0; c < std::ssize(chapters); ++c) chapters[c]->GetObject().SetActive(c < pages);
    for (int c = 0; c < pages; ++c) {
        // An alternative level's card comes directly after that of its regular level. CardAt is
        // given indexes from mapCards, so this order has to agree with the one in
        // MapCards::FromCatalogue.
        for (const Asset<LevelSceneSetting>& level : story.GetChapterLevels(c)) {
            SpawnButton(level, c);
            if (level->alternativeLevel) SpawnButton(level->alternativeLevel, c);
        }
        // Only after the inner loop, when the page has received its cards through ButtonSpawned.
        chapters[c]->Init();
    }
    // From here the catalogue is cut down to the pages that exist, so that later lookups don't
    // lead to a chapter without a page.
    mapCards.chapterCount = pages;
    // A story of one chapter has no other page to turn to.
    for (const std::string_view arrow : {nextChapterButton, previousChapterButton}) {
        for (const Ref<Button>& button : buttons) {
            if (button && button->GetObject().name == arrow) button->GetObject().SetActive(pages > 1);
        }
    }
    std::erase_if(mapCards.cards, [pages](const MapCards::Card& card) { return card.chapter >= pages; });
    // These are indexes into mapCards.cards, so those past its new end go: with 7 of 10 cards
    // left, 7, 8 and 9 are dropped. This relies on the cards of the dropped chapters standing last
    // in the list.
    std::erase_if(mapCards.regular, [this](int index) { return index >= std::ssize(mapCards.cards); });
    rebuildMapRect = true;
}

void LevelSelect::SpawnButton(const Asset<LevelSceneSetting>& setting, int chapter) {
    const int type = static_cast<int>(setting->levelType);
    // A type without a template is logged and its level gets no card.
    if (type >= std::ssize(levelButtonTemplates) || !levelButtonTemplates[type]) {
        return log::Error("The chapter map has no card for levels of the type {}", EnumName(setting->levelType));
    }
    Object& object = levelButtonTemplates[type]->Instantiate(&chapters[chapter]->GetObject());
    // Apart from the level scene of the same id.
    object.name = fmt::format("LevelCard{}", setting->id);
    LevelCard& card = object.GetOrAdd<LevelCard>();
    card.Init(this);
    // The setting must be in place before the card joins the page, because the count below reads
    // it from each card there.
    card.SetData(setting, chapter, MapCards::BearsFragment(setting->id));
    const bool isAlternative = setting->levelType == LevelType::Alternative;
    const auto& onPage = chapters[chapter]->Cards();
    // Counts the cards already on the page, leaving out alternatives, so those don't use up a
    // number. After a regular card, its alternative and another regular card, the next regular one
    // is 1 + 2 = 3.
    card.SetNumber(1 + static_cast<int>(std::ranges::count_if(onPage, [](const Ref<LevelCard>& other) {
                       return other->setting->levelType != LevelType::Alternative;
                   })));
    if (chapter < std::ssize(chapterTextures)) card.SetChapterPicture(chapterTextures[chapter]);
    object.GetOrAdd<Button>().OnClick.Add(this, [this, ref = Ref<LevelCard>(&card)] { LevelClicked(*ref); });
    buttons.emplace_back(&object.GetOrAdd<Button>());
    levelCards.emplace_back(&card);
    // Must follow SetNumber: a card that was already on the page would count itself.
    chapters[chapter]->ButtonSpawned(card, isAlternative);
    if (!isAlternative) regularLevelCards.emplace_back(&card);
}

void LevelSelect::LoadThumbnails() {
    if (thumbnails.empty()) return;
    const std::vector<std::string> addresses = The<Assets>().Labelled(thumbnails);
    // Set in full before the first request, so that an answer that comes at once can't bring the
    // count to zero early.
    thumbnailsToLoad = std::ssize(addresses);
    // Each is asked for on its own and keeps its own name, so that one that fails to load leaves its own card
    // without a picture and gives no other card the wrong one.
    for (const std::string& address : addresses) {
        // The name kept is the file's, without folder or extension: "maps/Cave.png" becomes
        // "Cave".
        The<Assets>().Request<Texture>(
            this, address, [this, name = std::filesystem::path(address).stem().string()](Asset<Texture> texture) {
                if (texture) {
                    // The texture and its name are added together, so the same index fits both
                    // lists whatever order the answers come in.
                    thumbnailTextures.push_back(std::move(texture));
                    thumbnailNames.push_back(name);
                }
                // A failed load counts down as well; otherwise a single failure would keep the
                // other pictures from being shown.
                if (--thumbnailsToLoad == 0) UpdateThumbnails();
            });
    }
}

void LevelSelect::UpdateThumbnails() {
    for (const Ref<LevelCard>& card : levelCards) {
        // A picture belongs to a card when its file is called after the level's scene with
        // "Thumbnail" at the end. A card without a match gets null, which also clears an earlier
        // picture.
        const std::string name = OrvexUtils::GetGameSceneName(card->setting->id, false) + "Thumbnail";
        const auto found = std::ranges::find(thumbnailNames, name);
        const auto index = found - thumbnailNames.begin();
        card->SetThumbnail(found != thumbnailNames.end() && index < std::ssize(thumbnailTextures)
                               ? thumbnailTextures[index]
                               : nullptr);
    }
    // The large picture is taken from the selected card, whose texture may just have changed.
    ShowLevelThumbnail();
}

void LevelSelect::ShowLevelThumbnail() {
    if (!levelThumbnail) return;
    levelThumbnail->texture = selectedLevel ? selectedLevel->Thumbnail() : nullptr;
}

Ref<LevelCard> LevelSelect::CardAt(int index) const {
    // Searches that find nothing may pass a negative index; it gives null here, which the callers
    // check.
    return index >= 0 && index < std::ssize(levelCards) ? levelCards[index] : nullptr;
}

void LevelSelect::Open(float delay) {
    if (bonusChestEffect) bonusChestEffect->Enable(true);
    Menu::Open(delay);
    // The map's scale for the shape of the screen is only known once it is shown.
    OnResolutionChanged();
    ResetAutoPlay();
    for (const Ref<ParticleEffect>& effect : {unlockElectricityRegular, unlockElectricityAlternative}) {
        if (effect) effect->GetObject().SetActive(false);
    }
    // Resizing only sets the flag; the layout is rebuilt here, once the menu is open and the sizes
    // above are settled.
    if (std::exchange(rebuildMapRect, false)) mapLayout->Rebuild();
    // Before any selection, because SelectLevel reads from the cards whether they are unlocked or
    // wait to be bought.
    UpdateCardStates();
    if (levelTutorialBubble) levelTutorialBubble->ResetEffect();

    Game& game = *Game::Instance();
    // During the tutorial both requests are dropped, so the usual choice of card applies.
    if (game.inGameTutorial) doSelectBoss = doSelectAlternative = false;
    // The request is used up by reading it. When the artefact has no boss card, the opening goes
    // on with CardToOpenWith.
    if (std::exchange(doSelectBoss, false)) {
        if (const Ref<LevelCard> boss = CardAt(mapCards.BossCard(Model::GetData(Model::CURRENT_ARTEFACT)))) {
            SelectLevel(*boss, true, 0);
            doAutoPlay = true;
            return;
        }
    }
    if (const Ref<LevelCard> card = CardAt(CardToOpenWith())) SelectLevel(*card, true, 0);
}

// Tries a requested alternative level first, then the last started level once the story has ended,
// and otherwise gives the last unlocked one. Besides returning an index it clears
// doSelectAlternative and may clear doAutoPlay, so it is not a plain query.
int LevelSelect::CardToOpenWith() {
    const Game& game = *Game::Instance();
    if (std::exchange(doSelectAlternative, false)) {
        // A negative index means that no such card is on the map, and the choice falls through to
        // the cases below.
        if (const int index = mapCards.IndexOf(game.GetFirstLockedAlternativeLevel()); index >= 0) return index;
    }
    const int lastUnlocked = mapCards.LastUnlocked(Model::GetData(Model::UNLOCKED_LEVELS));
    const int lastStarted = mapCards.IndexOf(game.lastStartedLevelId);
    // After the story's end the map offers the level that was played last, and never starts one by itself.
    if (mapCards.StoryEnded(Model::GetData(Model::LAST_LEVEL_ID_COMPLETE)) && selectedLevel && lastStarted >= 0) {
        ResetAutoPlay();
        doAutoPlay = false;
        return lastStarted;
    }
    return lastUnlocked;
}

void LevelSelect::UpdateCardStates() {
    const std::vector<int>& unlocked = Model::GetData(Model::UNLOCKED_LEVELS);
    const std::vector<int>& redeemed = Model::GetData(Model::REDEEMED_LEVELS);
    const std::vector<FragmentData>& fragments = Model::GetData(Model::COLLECTED_FRAGMENTS);
    for (const Ref<LevelCard>& card : levelCards) {
        const int id = card->setting->id;
        const bool isAlternative = card->setting->levelType == LevelType::Alternative;
        // Levels that are not alternative have no purchase and count as redeemed, so only
        // alternatives can wait to be bought.
        card->UpdateState(Holds(unlocked, id), !isAlternative || Holds(redeemed, id),
                          std::ranges::count(fragments, id, &FragmentData::levelId) > 0,
                          Game::Instance()->GetLevelStars(id));
    }
}

// The order matters: selectedLevel has to be set before the bubble, the level box, the large
// picture and the play button are updated, since they read it. UpdatePlayBox even requires it not
// to be null. Selecting the same card again skips its animation but still refreshes the rest.
void LevelSelect::SelectLevel(LevelCard& card, bool instant, float delay) {
    for (const Ref<ParticleEffect>& effect : {unlockElectricityRegular, unlockElectricityAlternative}) {
        if (effect) effect->GetObject().SetActive(false);
    }
    for (const Ref<ParticleEffect>& effect : unlockEffects) {
        if (effect) effect->GetObject().SetActive(false);
    }
    if (card.chapter != currentChapter) {
        ShowChapter(card.chapter, instant);
        // The card starts to grow only when its page has finished sliding in; chapterChangeSpeed
        // is the length of that slide. With instant the card ignores the delay.
        delay += chapterChangeSpeed;
    }
    if (selectedLevel != &card) {
        // The old card shrinks at once, even while the new one still waits for its page.
        if (selectedLevel) selectedLevel->Select(false, instant, 0);
        selectedLevel = &card;
        card.Select(true, instant, delay);
        const int type = static_cast<int>(card.setting->levelType);
        if (Text* name = levelNameText->TextComponent(); name && type < std::ssize(levelNameColors)) {
            name->color = levelNameColors[type];
        }
        levelNameText->SetTextId(OrvexUtils::GetGameSceneName(card.setting->id, false) + "Name");
        ShowLevelThumbnail();
    } else {
        card.UpdateIdleEffect();
    }
    for (const Ref<LevelCard>& other : levelCards) {
        if (other != &card) other->UpdateIdleEffect();
    }
    UpdateTutorialBubble();
    UpdatePlayBox(instant);
    for (int c = 0; c < std::ssize(chapters); ++c) {
        // Pages that are switched off have no chapter behind them and are passed over.
        if (chapters[c]->GetObject().IsActive())
            chapters[c]->CardSelected(c == currentChapter ? &card : nullptr, instant);
    }
    UpdatePlayState();
}

void LevelSelect::ShowChapter(int chapter, bool instant) {
    currentChapter = chapter;
    if (chapterThumbnail && chapter < std::ssize(chapterTextures)) chapterThumbnail->sprite = chapterTextures[chapter];
    // Chapters count from 0 in the code and from 1 in the text ids, so chapter 0 reads
    // "chapter1Name".
    if (chapterNameText) chapterNameText->SetTextId(fmt::format("chapter{0}Name", chapter + 1));
    UpdateChapterNumber();

    // A slide still under way would pull the map away from the new target.
    CancelTweens(mapGroup->GetObject());
    // The distance between two pages, scaled as the map is. With a cell of 1000, a spacing of 100
    // and a scale of 0.5 it is 550, so chapter 2 lies at -1100.
    const float step =
        (mapLayout->cellSize.value_or(cellSize).x + mapLayout->spacing.x) * mapGroup->GetObject().LocalScale().x;
    // mapTargetRect serves to turn an anchored position into a local one, which the map group then
    // takes or slides to.
    mapTargetRect->SetAnchoredPosition({-static_cast<float>(chapter) * step, mapTargetRect->AnchoredPosition().y});
    const Vec3 target = mapTargetRect->GetObject().LocalPosition();
    if (instant) {
        mapGroup->GetObject().SetLocalPosition(target);
    } else {
        Animate(*this, mapGroup->GetObject())
            .LocalMoveAxis(0, target.x, chapterChangeSpeed)
            .Ease(TweenEase::easeInOutSine);
    }
    UpdateChapterExclamations();
}

void LevelSelect::UpdateChapterNumber() {
    if (!chapterNumberText) return;
    chapterNumberText->SetText(fmt::format("{} {}", Language::GetText("chapter"), currentChapter + 1));
}

void LevelSelect::GoToChapter(int chapter, bool instant) {
    const int index = mapCards.IndexOf(Game::Instance()->GetChapterLevelToSelect(chapter));
    Ref<LevelCard> card = CardAt(index);
    // The game's choice may be missing from the map or belong to another chapter; the chapter's
    // first regular card then takes its place. If there is none either, the map stays where it is.
    if (!card || card->chapter != chapter) card = CardAt(mapCards.FirstRegularCard(chapter));
    if (card) SelectLevel(*card, instant, 0);
}

void LevelSelect::UpdateChapterExclamations() {
    bool before = false;
    bool after = false;
    for (const Ref<LevelCard>& card : levelCards) {
        if (!card->WaitsToBeBought()) continue;
        // Cards of the chapter in sight count for neither arrow.
        before = before || card->chapter < currentChapter;
        after = after || card->chapter > currentChapter;
    }
    if (exclamationPointPrevious) exclamationPointPrevious->SetActive(before);
    if (exclamationPointNext) exclamationPointNext->SetActive(after);
}

void LevelSelect::UpdateTutorialBubble() {
    if (!levelTutorialBubble) return;
    const Game& game = *Game::Instance();
    const Asset<LevelSceneSetting> first = game.FirstAlternativeLevel();
    // Only for the first alternative level, while it is selected and not yet redeemed, and never
    // during the in-game tutorial.
    const bool shows = !game.inGameTutorial && first && selectedLevel && selectedLevel->setting->id == first->id &&
                       !Holds(Model::GetData(Model::REDEEMED_LEVELS), first->id);
    if (!shows) return levelTutorialBubble->ResetEffect();
    // Init switched the bubble's object off, so it has to be active before the effect is shown.
    levelTutorialBubble->GetObject().SetActive(true);
    levelTutorialBubble->Show(tutorialBubbleDelay);
}

// Expects a selected level. An alternative one gets its price, reward picture and coloured box,
// with the name moved up by alternativeNameY; any other gets the plain box with the name back at
// 0.
void LevelSelect::UpdatePlayBox(bool instant) {
    const LevelSceneSetting& setting = *selectedLevel->setting;
    const bool alternative = setting.levelType == LevelType::Alternative;
    if (alternativeDescription) alternativeDescription->GetObject().SetActive(alternative);
    Object& name = levelNameText->GetObject();
    if (auto* rect = name.Get<Rectangle>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, alternative ? alternativeNameY : 0});
    }
    if (alternative) {
        const Game& game = *Game::Instance();
        // The price follows from the level's place among the alternative levels, not from its id.
        const int price = RemoteConfig::Instance()->GetLevelCost(game.GetAlternativeLevelOrder(setting.id));
        if (alternativeCostText) alternativeCostText->SetText(fmt::format("{}", price));
        if (alternativeSkinIcon) ShowSkinPicture(setting.reward);
        if (alternativeCostEffect) alternativeCostEffect->Show(0);
        SetBoxColor(alternativeBoxColor);
        return;
    }
    if (alternativeCostEffect) alternativeCostEffect->Hide(instant);
    SetBoxColor(colors::white);
}

void LevelSelect::ShowSkinPicture(const Reward& reward) {
    // The studio that draws the character screen's pictures draws this one; without it the price shows none.
    TexturePtr picture = reward.skinReward.id != -1 ? PartThumbnails::PictureOf(reward.skinReward) : nullptr;
    // Has to be decided before the next line, which moves the picture away and leaves it null.
    alternativeSkinIcon->GetObject().SetActive(picture != nullptr);
    alternativeSkinIcon->texture = std::move(picture);
}

void LevelSelect::SetBoxColor(Color color) {
    for (const Ref<Image>& line : boxLines) {
        if (line) line->color = color;
    }
}

void LevelSelect::UpdatePlayState() {
    // A locked card can be selected and looked at, but not played.
    play->Enable(selectedLevel && selectedLevel->isUnlocked);
    GameTutorialUpdatePlay();
}

void LevelSelect::GameTutorialUpdatePlay() {
    const Game& game = *Game::Instance();
    // Without a selected level the order is -1, which fits neither tutorial step. So when due
    // holds, selectedLevel is set and may be used below.
    const int order = selectedLevel ? game.GetLevelOrderById(selectedLevel->setting->id) : -1;
    const bool due = (order == 1 && game.gameTutorialStep == Game::stepFirstPlay) ||
                     (order == 2 && game.gameTutorialStep == Game::stepContinuePlay);
    // The whole chain of conditions decides between the two calls, not just its last part.
    due && selectedLevel->isUnlocked && !game.level ? play->Focus() : play->Unfocus();
}

void LevelSelect::LevelClicked(LevelCard& card) {
    if (!ButtonsEnabled()) return;
    ResetAutoPlay();
    // A pick by hand calls off a level that was due to start by itself.
    doAutoPlay = false;
    SelectLevel(card, false, 0);
    GameTutorialUpdatePlay();
}

void LevelSelect::OnResolutionChanged() {
    // The pages are as tall as the map, which takes what the screen's height leaves between its bars.
    const float canvasScale = UIManager::Instance()->canvas->GetObject().LocalScale().x;
    if (ResolutionManager::ScreenRatio() == ResolutionManager::RatioType::Tablet) {
        // A tablet shows the map at another scale, so that a page is as wide as the screen.
        const Rectangle* map = mapGroup->Parent();
        const float mapScale = map ? map->GetObject().LocalScale().x : 1.f;
        // The screen's width in the map's own units: 2048 pixels at a canvas scale of 2 and a map
        // scale of 0.8 give 1280.
        const float width = ResolutionManager::CurrentResolution().x / canvasScale / mapScale;
        mapLayout->cellSize = Vec2(width, Rectangle::fill);
        // Divided by the map's scale, so that the gap looks as wide on the screen as it was
        // authored.
        mapLayout->spacing.x = chapterSpacing / mapScale;
        // Scaled about its middle, the map reaches past the screen's edges; the page lies between them.
        mapLayout->padding.left = map ? std::max((map->Size().x - width) / 2, 0.f) : 0.f;
    } else {
        // Puts back the authored values, which matters when the screen was a tablet's before.
        mapLayout->cellSize = Vec2(cellSize.x, Rectangle::fill);
        mapLayout->spacing.x = chapterSpacing;
        mapLayout->padding.left = static_cast<float>(static_cast<int>(chapterSpacing));
    }
    const float pageWidth = mapLayout->cellSize->x + mapLayout->spacing.x;
    // One cell and one gap for each chapter, the same step that ShowChapter moves by before
    // scaling.
    mapRect->SetWidth(pageWidth * static_cast<float>(mapCards.ChapterCount()));
    rebuildMapRect = true;
    // The page in sight stays in sight.
    if (currentChapter >= 0) ShowChapter(currentChapter, true);
}

void LevelSelect::OnStorySettingsUpdated() {
    const LevelList& story = Game::Instance()->sceneSettings->storyLevels;
    for (int i = 0; i < std::ssize(levelCards) && i < std::ssize(story); ++i) levelCards[i]->SetSetting(story[i]);
    // Pictures are matched by a name made from the setting's id, so changed settings need a new
    // match.
    UpdateThumbnails();
}

}  // namespace orvex
