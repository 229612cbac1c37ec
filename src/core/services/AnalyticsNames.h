/*
 * Holds the spelling of event and parameter names as compile-time constants, in two blocks: names
 * ending in EventId first, then names ending in Param. Being constexpr at namespace scope, they
 * have internal linkage, so several source files can include this header without clashing
 * definitions. A mistyped constant fails to compile, where a mistyped literal would go unnoticed.
 * The names are plain `const char*`, so `==` between two of them compares addresses; make a
 * `std::string_view` of one side to compare the text.
 */
#pragma once

/// The vocabulary of our analytics: any event that `AnalyticsManager` comes to send takes its names from here.
namespace orvex::analytics {

// The one number among the names. It needs formatting wherever text is wanted, and
// `gameVersionParam` at the end of the list is the name that goes with it.
constexpr int gameVersion = 7;

// The text is not always the constant's name without its suffix: `characterEventId` is
// "CharacterSelect" and `hintEventId` is "HintEvent". Use the constant rather than rebuilding the
// text from it. Renaming a constant leaves the event's name as it was; editing the text changes
// it.
constexpr auto levelStateEventId = "LevelState";
constexpr auto levelBatteriesCollectEventId = "LevelBatteriesCollect";
constexpr auto levelInteractionEventId = "LevelInteraction";
constexpr auto puzzleEventId = "Puzzle";
constexpr auto arcadeRedeemEventId = "ArcadeRedeem";
constexpr auto artefactCompleteEventId = "ArtefactComplete";
constexpr auto artefactAssembleEventId = "ArtefactAssemble";
constexpr auto artefactInteractionEventId = "ArtefactInteraction";
constexpr auto hintEventId = "HintEvent";
constexpr auto characterEventId = "CharacterSelect";
constexpr auto characterBuyEventId = "CharacterBuy";
constexpr auto menuEventId = "Menu";
constexpr auto windowEventId = "Window";
constexpr auto missingArtefactEventId = "MissingArtefact";
constexpr auto alternativeWindowEventId = "AlternativeLevelWindow";
constexpr auto shopPurchaseEventId = "ShopPurchase";
constexpr auto bonusChestEventId = "BonusChest";
constexpr auto moreGamesEventId = "MoreGames";
constexpr auto notificationsEventId = "Notifications";
constexpr auto multiplierGameEventId = "MultiplierGame";
constexpr auto multiplierGameClaimEventId = "MultiplierGameClaim";
// Progress and claim events are in the past tense, which keeps "MissionProgressed", the event,
// apart from "MissionProgress", the parameter further down.
constexpr auto missionProgressEventId = "MissionProgressed";
constexpr auto missionClaimEventId = "MissionClaimed";
constexpr auto challengeProgressEventId = "ChallengeProgressed";
constexpr auto challengeClaimEventId = "ChallengeClaimed";
constexpr auto bonusGameOpenEventId = "BonusGameOpen";
constexpr auto topMenuButtonEventId = "TopMenuButton";
constexpr auto levelTutorialStepEventId = "LevelTutorialStep";
constexpr auto gameTutorialStepEventId = "GameTutorialStep";
constexpr auto craftTutorialStepEventId = "CraftTutorialStep";
constexpr auto dialogueFinishedEventId = "DialogueFinished";

constexpr auto levelStateTypeParam = "LevelStateType";
constexpr auto levelIdParam = "LevelId";
constexpr auto levelBatteriesParam = "Batteries";
constexpr auto artefactIdParam = "ArtefactId";
constexpr auto interactionTypeParam = "InteractionType";
constexpr auto interactedObjectNameParam = "InteractedObjectName";
constexpr auto puzzleEventTypeParam = "PuzzleEventType";
constexpr auto puzzleIdParam = "PuzzleId";
constexpr auto puzzleDifficultyParam = "PuzzleDifficulty";
constexpr auto puzzleLoadTypeParam = "PuzzleLoadType";
constexpr auto hintTypeParam = "HintType";
constexpr auto hintComponentParam = "HintComponentName";
// These texts drop the "character" of their constants, as in "HeadId".
constexpr auto characterHeadParam = "HeadId";
constexpr auto characterUpperBodyParam = "UpperBodyId";
constexpr auto characterLowerBodyParam = "LowerBodyId";
constexpr auto characterColorPrimaryParam = "ColorPrimaryId";
constexpr auto characterColorSecondaryParam = "ColorSecondaryId";
constexpr auto menuTypeParam = "MenuType";
constexpr auto windowTypeParam = "WindowType";
constexpr auto shopProductParam = "ShopProduct";
constexpr auto multiplierSectorParam = "MultiplierSector";
constexpr auto arcadePackParam = "ArcadePackId";
constexpr auto characterPartTypeParam = "CharacterPartType";
constexpr auto characterPartIdParam = "CharacterPartId";
constexpr auto missionIdParam = "MissionId";
constexpr auto challengeIdParam = "ChallengeId";
constexpr auto missionProgressParam = "MissionProgress";
constexpr auto challengeProgressParam = "ChallengeProgress";
constexpr auto notificationPermissionParam = "NotificationPermission";
constexpr auto topMenuButtonTypeParam = "TopMenuButtonType";
constexpr auto tutorialStepIdParam = "TutorialStepId";
constexpr auto tutorialStepStartParam = "TutorialStepStart";
constexpr auto batteryCurrencyParam = "BatteryCurrency";
constexpr auto dialogueIdParam = "DialogueId";
constexpr auto gameVersionParam = "GameVersion";

}  // namespace orvex::analytics
