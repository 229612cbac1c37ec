#include <fmt/core.h>

#include "core/flow/Game.h"
#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/input/Screen.h"
#include "puzzles/bonus/VavoZuvorGame.h"
#include "support/game/Start.h"
#include "ui/framework/UIManager.h"

namespace driver {
namespace {

using namespace engine;
using orvex::VavoZuvorGame;

VavoZuvorGame& BonusGame(Session& session) {
    VavoZuvorGame* game = nullptr;
    session.Await([&] {
        game = VavoZuvorGame::Instance().Get();
        return game ? Objection() : "the bonus game is not loaded";
    });
    return *game;
}

/// bonus: loads the bonus game as its entry in the hub does, and runs until its screen is uncovered.
void OpenBonusGame(Session& session, Words&) {
    orvex::Game* game = orvex::Game::Instance().Get();
    if (!game) throw Failure("the game has not been launched");
    game->LoadBonusGame();
    session.Await([] {
        return orvex::UIManager::Instance()->CurrentMenuType() == orvex::UIMenuType::BONUS_GAME
                   ? Objection()
                   : "the bonus game's screen is not shown";
    });
    support::AwaitUncovered([&] { session.Step(); });
}

/// expect bonus [score N] [playing | waiting]: the run's score, and whether a run is in progress.
void ExpectBonus(Session& session, Words& words) {
    std::optional<int> score;
    std::optional<bool> playing;
    while (!words.IsEmpty()) {
        if (words.Take("score")) {
            score = RoundToInt(words.TakeNumber());
        } else if (words.Take("playing")) {
            playing = true;
        } else if (words.Take("waiting")) {
            playing = false;
        } else {
            throw Failure(fmt::format("expected score N, playing or waiting, not '{}'", words.Take()));
        }
    }
    const VavoZuvorGame& game = BonusGame(session);
    session.Await([&]() -> Objection {
        if (score && game.currentScore != *score) return fmt::format("the score is {}", game.currentScore);
        if (playing && game.isPlaying != *playing) return game.isPlaying ? "a run is in progress" : "no run is on";
        return Objection();
    });
}

/// Where the flier should be for the gap of the first column that it has not yet left behind.
float TargetHeight(const VavoZuvorGame& game) {
    // Until the column's far side, and the flier's width, are past it.
    constexpr float leftBehind = -1.2f;
    constexpr float belowMiddle = .4f;
    const orvex::VavoZuvorPillarsPair* next = nullptr;
    for (const Ref<orvex::VavoZuvorPillarsPair>& pair : game.pillarPairs) {
        const float x = pair->GetObject().Position().x;
        if (x > leftBehind && (!next || x < next->GetObject().Position().x)) next = pair.Get();
    }
    if (!next) return 0;
    return (next->top->Position().y + next->bottom->Position().y) / 2 - belowMiddle;
}

/// fly N: plays the bonus game until it has scored N, by lifting a finger whenever the flier would otherwise drop
/// below the middle of the next gap by the time the finger is up.
void Fly(Session& session, Words& words) {
    constexpr float tapSeconds = .08f;
    constexpr float mostSeconds = 180;
    const int target = RoundToInt(words.TakeNumber());
    VavoZuvorGame& game = BonusGame(session);
    const orvex::VavoZuvor& flier = *game.vavoZuvorCharacter;
    // Over the sky to the right, where nothing of the interface is.
    const Vec2 spot = Vec2(The<Screen>().size) * Vec2(.8f, .45f);
    const int mostFrames = session.Frames(mostSeconds);
    for (int frame = 0; game.currentScore < target; ++frame) {
        if (!game.isPlaying) throw Failure(fmt::format("the run ended at {} points", game.currentScore));
        if (frame == mostFrames)
            throw Failure(fmt::format("only {} points in {} seconds", game.currentScore, mostSeconds));
        const float y = flier.GetObject().Position().y;
        const float later = y + flier.velocity * tapSeconds + flier.gravity * tapSeconds * tapSeconds / 2;
        const bool falling = flier.velocity + flier.gravity * tapSeconds < 0;
        if (falling && later < TargetHeight(game)) {
            TapAt(session, spot);
        } else {
            session.Step();
        }
    }
}

const bool added = AddVerbs({
    {"bonus", OpenBonusGame},
    {"expect bonus", ExpectBonus},
    {"fly", Fly},
});

}  // namespace
}  // namespace driver
