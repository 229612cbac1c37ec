/*
 * Plays rewarded ads and interstitials against a scripted network and checks what the player is
 * left with: sound, input, payment and cooldown. The game creates an ad through ScriptedAds, which
 * records its listener; Play then waits and sends notices to the newest listener, and the game
 * answers by calling Show. What the game reports through OnRewardedAdComplete gathers in outcomes.
 * The fixture installs the network as a member, so it is in place before a test starts the game.
 */
#include "StoryTest.h"
#include "core/LocalTime.h"
#include "core/services/Sounds.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/hud/MultiplierGame.h"

namespace orvex {
namespace {

using namespace engine;
using namespace testing;
using platform::Ad;
using AdType = Ads::AdType;
using enum Ad::Notice;

/// An ad network that says only what the test tells it to.
struct ScriptedAds : platform::Advertising {
    // The ad owns its listener and the network keeps only a weak pointer, which expires when the
    // game destroys the ad.
    struct ScriptedAd : Ad {
        ScriptedAd(ScriptedAds& network, Listener listener)
            : network(network), listener(std::make_shared<Listener>(std::move(listener))) {
            network.ads.push_back(this->listener);
        }
        void Load() override {}
        void Show(const std::string& placement) override { network.shown.push_back(placement); }

        ScriptedAds& network;
        std::shared_ptr<Listener> listener;
    };

    void Initialize(const std::string&, platform::Done done, std::function<void(platform::Impression)> heard) override {
        // The answer goes through the mailbox, so it comes after Initialize has returned, and
        // startError is read only on delivery.
        platform::Current().mailbox.Post([=, this] { done(startError); });
        onImpression = heard;
    }
    std::unique_ptr<Ad> CreateAd(Ad::Format, const std::string&, Ad::Listener listener) override {
        return std::make_unique<ScriptedAd>(*this, std::move(listener));
    }
    void SetGamePaused(bool paused) override { pauses.push_back(paused); }
    bool NeedsTrackingPermission() override { return false; }
    void RequestTrackingPermission() override {}

    /// Of the newest ad, or of one before it. One that is destroyed says nothing.
    void Tell(Ad::Notice notice, int adsAgo = 0) {
        // With two ads recorded, adsAgo 1 gives index 2 - 1 - 1 = 0, the older one. The locked
        // pointer keeps the listener alive during the call even if the notice makes the game drop
        // its ad.
        if (const auto listener = ads.at(ads.size() - 1 - adsAgo).lock()) (*listener)(notice);
    }

    std::optional<std::string> startError;
    std::function<void(platform::Impression)> onImpression;
    std::vector<std::weak_ptr<Ad::Listener>> ads;
    std::vector<std::string> shown;
    std::vector<bool> pauses;
};

/// So many seconds pass, and then the network speaks.
struct Cue {
    Ad::Notice notice;
    float after = 0.1f;
};

class AdsTest : public StoryTest {
protected:
    AdsTest() {
        Game::OnRewardedAdComplete.Add(&listener, [this](AdType, bool success) { outcomes.push_back(success); });
    }

    // A longer shown list right after Tell means that this notice put the ad on screen, and from
    // then on the game has to be silent. The last second leaves time for a delayed outcome: after
    // an early close the failure is not reported at once.
    void Play(const std::vector<Cue>& script) {
        for (const Cue& cue : script) {
            Wait(cue.after);
            const std::size_t shownBefore = network.shown.size();
            network.Tell(cue.notice);
            if (network.shown.size() == shownBefore) continue;
            EXPECT_FALSE(CanHear());
        }
        Wait(1);
    }
    void Watch() { Play({{Loaded}, {Rewarded}, {Closed}}); }

    // Not a plain query: it starts a sound and runs a frame. Silence means that no track has a
    // gain above 0.
    bool CanHear() {
        Sounds::Instance()->PlaySound("buttonTap");
        Step();
        return std::ranges::any_of(The<Audio>().Tracks(), [](const Track& track) { return track.gain > 0; });
    }
    void ExpectGameGoesOn() {
        EXPECT_TRUE(CanHear());
        EXPECT_FALSE(UIManager::Instance()->Locked());
    }
    // A new save holds ten batteries, so 0 here means that no ad has paid.
    int BatteriesEarned() { return SavedBalance(CurrencyType::Battery) - 10; }

    ScriptedAds& network = services.Use<ScriptedAds>(services.advertising);
    std::vector<bool> outcomes;
    Referent listener;
};

struct AdPath {
    const char* name;
    std::vector<Cue> script;
    // Serves as a count too: true gives one expected placement, false an empty list.
    bool isShown;
    /// What the game is told, in order.
    std::vector<bool> outcomes;
};

std::string NameOf(const TestParamInfo<AdPath>& info) {
    return info.param.name;
}

class RewardedPathTest : public AdsTest, public WithParamInterface<AdPath> {};

TEST_P(RewardedPathTest, EndsUnlockedWithSoundAndPaysAtMostOnce) {
    StartInHub();
    TheGame().ShowRewardedAd(AdType::RewardedShop);
    EXPECT_TRUE(UIManager::Instance()->Locked());
    Play(GetParam().script);
    ExpectGameGoesOn();
    EXPECT_EQ(outcomes, GetParam().outcomes);
    // The last outcome decides the pay: {false, true} is a failure followed by a late reward, and
    // it pays 10 once.
    EXPECT_EQ(BatteriesEarned(), GetParam().outcomes.back() ? 10 : 0);
    EXPECT_EQ(network.shown, std::vector<std::string>(GetParam().isShown, "Shop"));
}

// A reward 0.1 seconds after the close still belongs to it and gives a single true. After three
// seconds the failure has already been reported, so true follows false, and the second Rewarded
// adds nothing. In LoadsTooLate the ad comes after 5.5 seconds, when the game no longer shows it,
// and the player is paid all the same.
const AdPath rewardedPaths[] = {
    {"Watched", {{Loaded}, {Rewarded, 30}, {Closed, 2}}, true, {true}},
    {"RewardJustAfterTheClose", {{Loaded}, {Closed}, {Rewarded}}, true, {true}},
    {"ClosedEarly", {{Loaded}, {Closed}}, true, {false}},
    {"RewardLongAfterTheClose", {{Loaded}, {Closed}, {Rewarded, 3}, {Rewarded}}, true, {false, true}},
    {"EverythingSaidTwice", {{Loaded}, {Closed}, {Closed}, {Rewarded}, {Rewarded}, {Closed}}, true, {true}},
    {"FailsToShow", {{Loaded}, {DisplayFailed}, {Rewarded}}, true, {false}},
    {"LoadsTooLate", {{Loaded, 5.5f}, {Rewarded}, {Closed}}, false, {true}},
};
INSTANTIATE_TEST_SUITE_P(Ad, RewardedPathTest, ValuesIn(rewardedPaths), NameOf);

class InterstitialPathTest : public AdsTest, public WithParamInterface<AdPath> {};

TEST_P(InterstitialPathTest, EndsInTheLevelOnceWithSoundAndOnlySuccessStartsTheCooldown) {
    Given(Model::LAST_LEVEL_ORDER_COMPLETE, 1);
    GivenRemote(R"({"interstitialAdCooldownSeconds": 20})");
    StartInHub();
    GoTo("Level07");
    // Lets the cooldown of 20 seconds run out, or the restart below would not ask for an ad.
    Wait(20);
    int loads = 0;
    // Subscribed after Level07 has loaded, so the count covers only the restart.
    Game::OnLevelStateEvent.Add(&listener, [&](Game::LevelState state, const engine::Ref<Level>&) {
        loads += state == Game::LevelState::Loaded;
    });
    TheGame().RestartLevel();
    Play(GetParam().script);
    AwaitUncovered();
    ExpectGameGoesOn();
    EXPECT_THAT(OnStage(), ElementsAre("Level07"));
    EXPECT_EQ(loads, 1) << "the game goes on once";
    // After a success the new cooldown says no; after a failure none has begun and the answer
    // stays yes.
    EXPECT_EQ(TheGame().CanShowInterstitial(), !GetParam().outcomes.back());
    EXPECT_EQ(network.shown, std::vector<std::string>(GetParam().isShown, "Level_Complete"));
}

// Only the last outcome is read here, as the sign that the cooldown starts. A late load counts as
// a success though nothing was shown, while the two failures leave the next restart free to try
// again.
const AdPath interstitialPaths[] = {
    {"Watched", {{Loaded}, {Closed, 8}, {Closed}}, true, {true}},
    {"ClosedAtOnce", {{Loaded}, {Closed}}, true, {true}},
    {"SaysItRewardsTwice", {{Loaded}, {Rewarded}, {Rewarded}, {Closed}, {Rewarded}}, true, {true}},
    {"FailsToLoad", {{LoadFailed}}, false, {false}},
    {"FailsToShow", {{Loaded}, {DisplayFailed}}, true, {false}},
    {"LoadsTooLate", {{Loaded, 5.5f}}, false, {true}},
};
INSTANTIATE_TEST_SUITE_P(Ad, InterstitialPathTest, ValuesIn(interstitialPaths), NameOf);

TEST_F(AdsTest, AnAdThatCannotLoadIsPaidForLookingAtTheMoreGamesWindow) {
    StartInHub();
    UIManager& ui = *UIManager::Instance();
    TheGame().ShowRewardedAd(AdType::RewardedShop);
    Play({{LoadFailed}});
    ui.HandleBackButton();
    Wait(2.5f);
    EXPECT_EQ(ui.windows->CurrentWindowType(), WindowType::MORE_GAMES);
    EXPECT_THAT(outcomes, IsEmpty());

    // The first round leaves the window, and only that brings the reward. The second leaves a
    // window opened by hand, and the single true and the ten batteries must stay as they were.
    for (int visit = 0; visit < 2; ++visit) {
        ui.HandleBackButton();
        Wait(1);
        ExpectGameGoesOn();
        EXPECT_THAT(outcomes, ElementsAre(true));
        EXPECT_EQ(BatteriesEarned(), 10);
        ui.windows->OpenWindow(WindowType::MORE_GAMES);
        Wait(3.1f);
    }
}

TEST_F(AdsTest, WithoutAConnectionThereIsNoAdAndNoReward) {
    StartInHub();
    services.fakeOnline.connected = false;
    TheGame().ShowRewardedAd(AdType::RewardedShop);
    ExpectGameGoesOn();
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(network.ads, IsEmpty());
    Wait(1);
    EXPECT_TRUE(Find("NoInternet").IsShown());
}

TEST_F(AdsTest, ANetworkThatNeverStartedHoldsNothingUp) {
    network.startError = "no key";
    // These values let even a new save show an interstitial, so the restart really takes the path
    // that would ask for an ad.
    GivenRemote(R"({"interstitialAdCooldownSeconds": 0, "interstitialAdLevelOrder": -2})");
    StartInHub();
    TheGame().ShowRewardedAd(AdType::RewardedShop);
    EXPECT_THAT(outcomes, ElementsAre(false));

    GoTo("Level07");
    ASSERT_TRUE(TheGame().CanShowInterstitial());
    TheGame().RestartLevel();
    AwaitUncovered();
    ExpectGameGoesOn();
    EXPECT_THAT(network.ads, IsEmpty());
}

TEST_F(AdsTest, ALateRewardIsThatOfItsOwnAdAndLeavesTheNextOneRunning) {
    StartInHub();
    TheGame().ShowRewardMultiplierAd({RewardType::Battery, 50});
    Play({{Loaded}, {Closed}});
    TheGame().ShowRewardedAd(AdType::RewardedToken);
    Play({{Loaded}});
    // Speaks for the first ad, closed unrewarded, while the second is on screen. Its 50 batteries
    // are paid, but the second ad's silence and lock must stay.
    network.Tell(Rewarded, 1);
    EXPECT_EQ(BatteriesEarned(), 50);
    EXPECT_FALSE(CanHear());
    EXPECT_TRUE(UIManager::Instance()->Locked());

    Play({{Closed}});
    ExpectGameGoesOn();
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 0);
}

TEST_F(AdsTest, EachKindPaysItsOwnRewardStraightIntoTheSave) {
    StartInHub();
    TheGame().ShowRewardedAd(AdType::RewardedToken);
    Watch();
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 1);
    TheGame().ShowRewardMultiplierAd({RewardType::ArcadeToken, 3});
    Watch();
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 4);
    TheGame().ShowRewardMultiplierAd({RewardType::Skin, 5});
    Watch();
    TheGame().ShowRewardedAd(AdType::RewardedHelp);
    Watch();
    EXPECT_EQ(BatteriesEarned(), 10);

    // Up to here the skin ad and the help ad have brought ten batteries between them. With this
    // switched on, another help ad still reports success but adds none.
    RemoteConfig::Instance()->doHintsCostAds = true;
    TheGame().ShowRewardedAd(AdType::RewardedHelp);
    Watch();
    EXPECT_EQ(BatteriesEarned(), 10);
    EXPECT_THAT(outcomes, AllOf(SizeIs(5), Each(true)));
}

TEST_F(AdsTest, TheMultiplierPaysWhatTheCollectedBatteriesFallShortOf) {
    StartInHub();
    TheGame().collectedLevelBatteries = 3;
    // The search includes hidden objects because the multiplier game need not be on screen in the
    // hub. With 3 collected and a result of 4, 12 are due and the ad pays the missing 9.
    FindFirst<MultiplierGame>(Hidden::Include)->result = 4;
    TheGame().ShowRewardedAd(AdType::RewardedMultiplier);
    Watch();
    EXPECT_EQ(3 + BatteriesEarned(), 3 * 4);
}

TEST_F(AdsTest, InterstitialsAndPromotionsWaitForProgressAndForTime) {
    GivenRemote(R"({"interstitialAdCooldownSeconds": 5})");
    StartInHub();
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, 1, false);
    EXPECT_FALSE(TheGame().CanShowInterstitial());
    Wait(4);
    EXPECT_TRUE(TheGame().CanShowInterstitial());
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, 0, false);
    EXPECT_FALSE(TheGame().CanShowInterstitial());

    // The ids do not follow the order of the story: 10 comes after 21, so it is allowed although
    // its number is lower.
    for (const auto& [lastLevel, allowed] : {std::pair{-1, false}, {7, false}, {21, true}, {10, true}}) {
        Model::SetData(Model::LAST_LEVEL_ID_COMPLETE, lastLevel, false);
        // 0.3 hours are 18 minutes and 0.2 are 12, so the pause between promotions has to lie
        // between the two.
        Model::SetData(Model::LAST_PROMO_TIME, HoursFromNow(-0.3), false);
        EXPECT_EQ(TheGame().CanShowPromo(), allowed) << lastLevel;
        Model::SetData(Model::LAST_PROMO_TIME, HoursFromNow(-0.2), false);
        EXPECT_FALSE(TheGame().CanShowPromo());
    }
}

TEST_F(AdsTest, TheNetworkHearsOfPausesAndAnalyticsOfImpressions) {
    using platform::AdRecord;
    struct Recorder : platform::Analytics {
        void StartDataCollection() override {}
        void RecordAd(const AdRecord& record) override {
            records.push_back(record);
            // Throws only after recording, so a second record shows that the failure did not stop
            // later impressions.
            throw std::runtime_error("analytics is down");
        }
        std::vector<AdRecord> records;
    };
    const Recorder& recorder = services.Use<Recorder>(services.analytics);
    StartInHub();

    The<Application>().SetPaused(true);
    The<Application>().SetPaused(false);
    EXPECT_THAT(network.pauses, ElementsAre(true, false));

    network.onImpression({"Google Ad Manager", "Rewarded_Interstitial", "Shop", 0.5});
    network.onImpression({});
    using enum AdRecord::PlacementType;
    // The 0.5 arrives as 500, a thousand times as much. An empty impression is still recorded, as
    // Other with 0.
    EXPECT_THAT(recorder.records, ElementsAre(FieldsAre(AdRecord::Provider::AdMob, _, 500, "Shop", "Shop", REWARDED),
                                              FieldsAre(AdRecord::Provider::Other, _, 0, "", "", OTHER)));
}

}  // namespace
}  // namespace orvex
