/*
 * Checks that remote values replace the authored defaults only where they can be used, and that
 * each attempt to fetch them ends in one ready notice, whatever went wrong. Restart makes a new
 * RemoteConfig with known defaults; Apply gives the fake online service a document, while UseWeb
 * puts in the real one, to read from a local server or a file. Retrieve then runs frames until the
 * notice. Tests look at single fields, at the text that Tuned makes of the tunable values, or at
 * the balance after BuyEverything.
 */
#include <thread>

#include <fmt/ranges.h>

#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "core/settings/GameSettings.h"
#include "core/settings/RemoteConfig.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/WebOnline.h"
#include "progression/shop/Payments.h"
#include "puzzles/arcade/Arcade.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/WebServer.h"

namespace orvex {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using support::WebServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class RemoteConfigTest : public support::GameTest {
protected:
    RemoteConfigTest() { Restart(); }

    void Restart() {
        // Only one at a time can be the instance that the game asks.
        if (config) {
            config->GetObject().Destroy();
            Step();
        }
        // Values not given here are the defaults of the settings types, such as a tokenPrice of
        // 200 and a hintBatteryCost of 1. Many expectations below rest on both kinds.
        engine::Object& object = Load(R"(
RemoteConfig:
  gameSettings:
    promoGoogleUrl: https://example.com/more
    alternativeLevelCosts: [1, 1.5]
    multiplierGame: [2, 3]
    chestRewards: [{amount: 50}]
    notifications: [{id: 6, hours: 48, iconId: lantern}]
  characterSettings:
    presets: [{}, {headId: 4, upperBodyId: 1, lowerBodyId: 1}]
    presetSettings: [{id: 0, cost: 15}, {id: 1, cost: 25}]
  dailyChallengeSettings: {rewards: [{id: 0}]}
)");
        config = object.Get<RemoteConfig>();
        // Puts the settings' values in force before any fetch, so that prices can be asked for
        // without a Retrieve.
        config->SetDefaultValues();
        readyCount = 0;
        // The listener holds the config it was added for, and counts only while that is still the
        // current one, so a late notice to the listener of a replaced config does not disturb the
        // count.
        RemoteConfig::OnConfigReady.Add(config, [this, own = config] { readyCount += own == config; });
        // Comes last, so that messages from loading are not taken for those of the test.
        log.infos = log.warnings = log.errors = {};
    }

    /// Runs frames until it holds, and then a few more.
    void RunUntil(const std::function<bool()>& condition) {
        // Real time, because the web requests do not follow the simulated clock. When the 20
        // seconds are over it returns as well, so the caller has to check the result itself.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        // The extra frames give a second notice the chance to show up, which Retrieve would then
        // count.
        Step(5);
    }

    // Needs a Restart before each further call: with a notice already counted, the wait would end
    // at once and the count would not be 1.
    void Retrieve() {
        config->StartCoroutine(config->RetrieveRemote());
        RunUntil([&] { return readyCount > 0; });
        EXPECT_EQ(readyCount, 1);
    }

    void Apply(std::string_view json) {
        services.fakeOnline.config = {platform::FetchedConfig::Origin::Remote, platform::Json::Parse(json)};
        Retrieve();
    }

    // The address may be that of a server or the path of a file, and an empty one means that there
    // is no remote.
    void UseWeb(const std::string& address, std::chrono::milliseconds timeout = 15s) {
        services.online = std::make_unique<platform::WebOnline>(services, address, timeout);
    }

    engine::Int2 PromoSizeFrom(const std::string& url) {
        Restart();
        // Set after Restart, which would put the default back.
        config->promoTextureUrl = url;
        // The first call returns false and the second true, before any frame has run; the texture
        // itself is waited for below. If none comes in time, the size returned is 0 by 0.
        EXPECT_FALSE(config->LoadPromoTexture());
        EXPECT_TRUE(config->LoadPromoTexture());
        RunUntil([&] { return config->promoTexture != nullptr; });
        return config->promoTexture ? config->promoTexture->Size() : engine::Int2(0);
    }

    // Goes by way of a file, and leaves promo.png in the content folder, where the test of the
    // promotion uses it again.
    std::string PngOf(engine::Int2 size) {
        engine::SavePng(engine::Bitmap(size), content.Path() / "promo.png");
        return platform::DiskFolder(content.Path()).Read("promo.png");
    }

    /// Every value in force, as one text.
    std::string Tuned() const {
        const RemoteConfig& c = *config;
        // The rewards of chests and of daily challenges share one list, and only their amounts are
        // in it, not their types or ids.
        std::vector<int> amounts;
        for (const Reward& reward : c.chestRewards) amounts.push_back(reward.amount);
        for (const ChallengeReward& reward : c.dailyChallengeRewards) amounts.push_back(reward.amount);
        std::vector<double> hours;
        for (const Notification& row : c.notifications) hours.push_back(row.hours);
        return fmt::format(
            "{} {} {} {} {} {} {} {} {} {} {} {} {} {} / {} {} {} {} {} {} {} {} {} {} {} / {} {} {} {} {} {} {} {} {} "
            "{} "
            "{}",
            c.interstitialAdLevelOrder, c.rateUsLevelOrder, c.rewardedAdBatteries, c.skipPuzzleBatteryCost,
            c.skipPuzzleBatteryArcadeCost, c.hintBatteryCost, c.assembleArtefactCost, c.collectArtefactCost,
            c.baseLevelPrice, c.tokenPrice, c.storyVersion, c.arcadeBaseReward, c.arcadePerPackReward,
            c.dailyChallengeBatteryReward, c.adLoadTimeoutSeconds, c.interstitialAdCooldownSeconds, c.skinBodyCost,
            c.skinLegsCost, c.skinHeadCost, c.chestInterval, c.chestTokenChance, c.multiplierGameSpeed,
            c.gamePromoCooldownMinutes, c.autoPlayDelay, c.helpTimer, c.skinCosts, c.tokenPacks, c.multiplierGame,
            c.alternativeLevelCosts, amounts, c.chestBatteryRange.x, c.chestBatteryRange.y, c.chestTokenRange.x,
            c.chestTokenRange.y, hours, c.gamePromoOrder);
    }

    /// Spends each price in turn; none of them may add to the balance.
    void BuyEverything() {
        const int prices[] = {Payments::GetTokenPackPrice(0),
                              Payments::GetTokenPackPrice(1),
                              Payments::GetTokenPackPrice(2),
                              config->hintBatteryCost,
                              config->skipPuzzleBatteryCost,
                              config->skipPuzzleBatteryArcadeCost,
                              config->assembleArtefactCost,
                              config->collectArtefactCost,
                              config->GetLevelCost(0),
                              config->GetLevelCost(1),
                              config->GetPartCost({BodyPart::Preset, 1}),
                              config->GetPartCost({BodyPart::Head, 4})};
        for (const int price : prices) {
            const int before = Model::GetCurrency(CurrencyType::Battery);
            // A negative price would add to the balance here. A price of 0, or one that cannot be
            // paid, may leave it as it was, hence the "at most" in the check.
            InGameCurrency::SpendCurrency(CurrencyType::Battery, price, false);
            EXPECT_LE(Model::GetCurrency(CurrencyType::Battery), before) << "a price of " << price;
        }
    }

    // Belongs to the loaded object and changes with each Restart, so a copy taken earlier must not
    // be used afterwards.
    RemoteConfig* config = nullptr;
    int readyCount = 0;
    support::LogCapture log;
};

TEST_F(RemoteConfigTest, SingleValuesReplaceTheDefaultsUnlessTheyMeanKeepOrDoNotFit) {
    // For tokenPrice and chestInterval -1 means keep, as an empty text does for the promotion's
    // address, and neither is logged. A cost of 0 is a real value and is taken.
    Apply(R"({"hintBatteryCost": 0, "tokenPrice": -1, "helpTimer": 2.5, "chestInterval": -1, "promoGoogleUrl": "",
              "promoTextureUrl": "https://a/b", "doHintsCostAds": true, "tokensPack2": 99, "tokensPack4": 1,
              "multiplierGame1": 7, "skinCost1": 40, "storyVersion": "two", "baseLevelPrice": 1e30})");
    EXPECT_EQ(config->hintBatteryCost, 0);
    // The authored settings stay as they were; only the copy in the config changes.
    EXPECT_EQ(config->gameSettings->hintBatteryCost, 1);
    EXPECT_EQ(config->tokenPrice, 200);
    EXPECT_EQ(config->helpTimer, 2.5f);
    EXPECT_EQ(config->chestInterval, 4);
    EXPECT_EQ(config->promoUrl, "https://example.com/more");
    EXPECT_EQ(config->promoTextureUrl, "https://a/b");
    EXPECT_TRUE(config->doHintsCostAds);
    // The numbers in these keys count from 1, so tokensPack2 is the second entry and
    // multiplierGame1 the first. There is no fourth pack, and tokensPack4 is passed over without a
    // warning. In skinCost1, by contrast, the 1 is the preset's own number.
    EXPECT_THAT(config->tokenPacks, ElementsAre(10, 99, 25));
    EXPECT_THAT(config->multiplierGame, ElementsAre(7, 3));
    EXPECT_EQ(config->GetPartCost({BodyPart::Preset, 1}), 40);
    // Neither 1e30 nor the text "two" fits a whole number, so both defaults stay and each key is
    // named in a warning.
    EXPECT_EQ(config->baseLevelPrice, 200);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("baseLevelPrice"), HasSubstr("storyVersion")));
}

TEST_F(RemoteConfigTest, AValueOutOfItsRangeIsLoggedWithItsKeyAndKeepsTheDefaultSoThatNoPurchasePays) {
    // Each key, as the value @ would reach it: by itself, or as the entry of a list.
    const std::string keys[] = {R"("hintBatteryCost": @)",
                                R"("skipPuzzleBatteryCost": @)",
                                R"("skipPuzzleBatteryArcadeCost": @)",
                                R"("assembleArtefactCost": @)",
                                R"("collectArtefactCost": @)",
                                R"("tokenPrice": @)",
                                R"("baseLevelPrice": @)",
                                R"("skinCost1": @)",
                                R"("skinBodyCost": @)",
                                R"("skinLegsCost": @)",
                                R"("skinHeadCost": @)",
                                R"("alternativeLevelCosts": [1, @])",
                                R"("rewardedAdBatteries": @)",
                                R"("dailyChallengeBatteryReward": @)",
                                R"("arcadeBaseReward": @)",
                                R"("arcadePerPackReward": @)",
                                R"("chestRewards": [{"rewardType": "Battery", "value": @}])",
                                R"("dailyChallengeRewards": [{"id": 1, "rewardType": "Token", "value": @}])",
                                R"("chestBatteryRange": [1, @])",
                                R"("chestTokenRange": [@, 3])",
                                R"("tokensPack1": @)",
                                R"("multiplierGame2": @)",
                                R"("interstitialAdLevelOrder": @)",
                                R"("rateUsLevelOrder": @)",
                                R"("storyVersion": @)",
                                R"("adLoadTimeoutSeconds": @)",
                                R"("interstitialAdCooldownSeconds": @)",
                                R"("chestInterval": @)",
                                R"("chestTokenChance": @)",
                                R"("multiplierGameSpeed": @)",
                                R"("gamePromoCooldownMinutes": @)",
                                R"("autoPlayDelay": @)",
                                R"("helpTimer": @)",
                                R"("notificationTimes": [{"id": 6, "hours": @}])"};
    // Taken while only the defaults are in force; every round below is compared with it.
    const std::string defaults = Tuned();
    const int packReward = Arcade::GetPackReward(5);
    // Goes through a file because one of the values, NaN, is not JSON: Apply parses its text in
    // the test itself, so the config would never get to see it.
    const auto applyFile = [&](const std::string& json) {
        // Removes what earlier rounds stored, since the last good values would otherwise stand in
        // when a document fails to parse.
        services.folder.contents.clear();
        Write("values.json", json);
        UseWeb(content.Path() / "values.json");
        Restart();
        // Adds the difference to 10,000, so every round starts from the same balance whatever the
        // last one spent.
        Model::AddCurrency(CurrencyType::Battery, 10'000 - Model::GetCurrency(CurrencyType::Battery), false);
        Retrieve();
    };
    for (const std::string& key : keys) {
        // The least negative value is -2, because -1 can mean keep and would pass without a
        // message. The others are the largest int, text in place of a number, a document that does
        // not parse, and a number too large for any of the fields.
        for (const std::string value : {"2147483647", "-2", "-1000", "NaN", R"("12")", "1e300"}) {
            std::string json = "{" + key + "}";
            json.replace(json.find('@'), 1, value);
            SCOPED_TRACE(json);
            applyFile(json);
            // A level order below every level's is one that interstitials and the review prompt may use.
            const bool taken = key.find("LevelOrder") != key.npos && value.starts_with('-');
            EXPECT_EQ(Tuned() == defaults, !taken);
            // Once, by its name; a document that doesn't parse says so instead, and so, as information, does a pair
            // of chest bounds that aren't numbers.
            std::vector<std::string> said = log.warnings;
            // Gathers the information messages too, apart from the usual ones about loading, so
            // that a rejection told of at either level is counted.
            std::ranges::copy_if(log.infos, std::back_inserter(said), [](const std::string& info) {
                return !info.starts_with("Loaded") && !info.starts_with("Failed to Load");
            });
            // The name is what stands between the first two quotes: "chestRewards" for a key whose
            // value has further quoted names in it.
            const std::string name = key.substr(1, key.find('"', 1) - 1);
            EXPECT_EQ(said.size(), taken ? 0u : 1u);
            // This holds for an empty list as well, so it is the count above that demands a
            // message.
            EXPECT_THAT(said, testing::Each(testing::AnyOf(HasSubstr(value == "NaN" ? "parse error" : name),
                                                           testing::StartsWith("Expected"))));
            EXPECT_EQ(Arcade::GetPackReward(5), packReward);
            BuyEverything();
        }
    }
    // Right at the ends, a value is taken.
    applyFile(R"({"tokenPrice": 1000000, "tokensPack1": 1000, "hintBatteryCost": 0, "chestTokenChance": 1})");
    EXPECT_EQ(Payments::GetTokenPackPrice(0), 1'000'000'000);
    EXPECT_EQ(config->hintBatteryCost, 0);
    EXPECT_EQ(config->chestTokenChance, 1);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(RemoteConfigTest, AnAuthoredValueOutOfTheRangeOfItsRemoteOneIsAMistakeAtItsLine) {
    // What a server may not set, the game's own settings may not either; -1 means nothing special there.
    const std::pair<const char*, const char*> cases[] = {
        {"gameSettings:\n    tokenPrice: 2147483647", ":3: tokenPrice is 2147483647, outside the 0 to 1000000"},
        {"gameSettings:\n    hintBatteryCost: -1", ":3: hintBatteryCost is -1, outside the 0 to 1000000"},
        {"gameSettings:\n    rewardedAdBatteries: 1000001", ":3: rewardedAdBatteries is 1000001"},
        {"gameSettings:\n    chestTokenChance: 1.5", ":3: chestTokenChance is 1.5, outside the 0 to 1"},
        {"gameSettings:\n    tokenPack2: 0", ":3: tokenPack2 is 0, outside the 1 to 1000"},
        {"gameSettings:\n    multiplierGame: [2, 0]", ":3: multiplierGame is 0"},
        {"gameSettings:\n    chestRewards:\n      - {amount: 5}\n      - {amount: -5}", ":5: amount is -5"},
        {"gameSettings:\n    chestBatteryRange: [100, 3000000]", ":3: chestBatteryRange is 3000000"},
        {"gameSettings:\n    notifications: [{id: 1, hours: 9000}]", ":3: hours is 9000, outside the 0 to 8760"},
        {"characterSettings:\n    skinHeadCost: 200", ":3: skinHeadCost is 200, outside the 0 to 100"},
        {"characterSettings:\n    presetSettings: [{id: 0, cost: -3}]", ":3: cost is -3"},
        {"dailyChallengeSettings:\n    rewards: [{id: 0, amount: 2000000}]", ":3: amount is 2000000"},
    };
    const auto withTheOthers = [](std::string settings) {
        for (const std::string_view other : {"gameSettings", "characterSettings", "dailyChallengeSettings"}) {
            if (!settings.starts_with(other)) settings += fmt::format("\n  {}: {{}}", other);
        }
        return "RemoteConfig:\n  " + settings;
    };
    for (const auto& [settings, message] : cases) {
        EXPECT_THAT(MistakeIn(withTheOthers(settings)), HasSubstr(message)) << settings;
    }
    // Right at the ends, a value is taken.
    EXPECT_EQ(MistakeIn("RemoteConfig:\n  gameSettings: {tokenPrice: 1000000, hintBatteryCost: 0, tokenPack1: 1000}\n"
                        "  characterSettings: {}\n  dailyChallengeSettings: {}"),
              "(it loaded)");
}

TEST_F(RemoteConfigTest, ListsComeAsArraysOrAsTextsThatHoldThem) {
    Apply(R"({"alternativeLevelCosts": "[2, 2.5, 3]", "gamePromoOrder": [3, 2], "chestBatteryRange": "[50, 80, 90]",
              "chestRewards": [{"rewardType": "Token", "value": 3}, {"rewardType": "Gold", "value": 9}],
              "dailyChallengeRewards": [{"id": 3, "rewardType": "SkinHead", "value": 4}],
              "notificationTimes": [{"id": 6, "hours": 0.5, "iconId": "theirs"}]})");
    // The base price of 200 times 2.5, the second entry of the list that came as text.
    EXPECT_EQ(config->GetLevelCost(1), 500);
    EXPECT_THAT(config->gamePromoOrder, ElementsAre(3, 2));
    // Of three numbers the first two are used. The token range was not sent and keeps its default.
    EXPECT_EQ(config->chestBatteryRange, Vec2(50, 80));
    EXPECT_EQ(config->chestTokenRange, Vec2(1, 3));
    // Gold is not a known type: the row is not dropped but becomes a Battery reward of 1, without
    // its 9.
    EXPECT_THAT(config->chestRewards, ElementsAre(Reward{RewardType::ArcadeToken, 3}, Reward{RewardType::Battery, 1}));
    // For a skin the value is not an amount but the number of the part: head 4, given once.
    EXPECT_THAT(config->GetDailyChallengReward(3),
                testing::Pointee(ChallengeReward{{RewardType::Skin, 1, {BodyPart::Head, 4}}, 3}));
    // The remote list replaces the whole default list, so the reward with id 0 is gone.
    EXPECT_FALSE(config->GetDailyChallengReward(0));
    // Only the hours are taken from the remote row; the icon stays the authored lantern.
    EXPECT_THAT(config->GetNotification(6), testing::Pointee(Notification{"", 6, 0.5, "lantern"}));
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(RemoteConfigTest, AListThatCannotBeUsedIsLoggedAndKeepsTheDefault) {
    // The second text is how the one expected warning begins; an empty one means that no warning
    // may come. The fifth row shows that the two chest ranges go together: the battery range can
    // be used, but is dropped because the token range cannot. The presets are 0 and 1, so preset 2
    // cannot be given. The last row is nested 100,000 deep and has to end in a warning, not in
    // exhausting the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"alternativeLevelCosts": "[]", "chestRewards": ""})", ""},
        {R"({"alternativeLevelCosts": "[1, "})", "Error parsing alternativeLevelCosts JSON: "},
        {R"({"alternativeLevelCosts": [9]})", "Remote alternativeLevelCosts is ignored"},
        {R"({"chestBatteryRange": [50]})", "Remote chestBatteryRange is ignored"},
        {R"({"chestBatteryRange": [50, 80], "chestTokenRange": "oops"})", ""},
        {R"({"chestRewards": [null]})", "Error parsing chestRewards JSON: "},
        {R"({"chestRewards": [{}, {"rewardType": "SkinHead", "value": 1}]})", "Remote chestRewards is ignored"},
        {R"({"chestRewards": [{"rewardType": "SkinPreset", "value": 2}]})", "Remote chestRewards is ignored"},
        {"{\"chestRewards\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}", "Error parsing chest"},
    };
    for (const auto& [json, warning] : cases) {
        // Cut short, because the last document is over 200,000 characters long.
        SCOPED_TRACE(json.substr(0, 80));
        // Begins each case from the defaults, with an empty log.
        Restart();
        Apply(json);
        EXPECT_THAT(config->alternativeLevelCosts, ElementsAre(1, 1.5f));
        EXPECT_THAT(config->chestRewards, ElementsAre(Reward{RewardType::Battery, 50}));
        EXPECT_EQ(config->chestBatteryRange, Vec2(100, 300));
        EXPECT_EQ(log.warnings.size(), warning.empty() ? 0u : 1u);
        EXPECT_THAT(log.warnings, testing::Each(StartsWith(warning)));
    }
}

TEST_F(RemoteConfigTest, PricesRoundHalvesToEven) {
    // Head 0 belongs to preset 0, which costs 15, and head 4 to preset 1, which costs 25. A head's
    // share of 70 in 100 gives 10.5 and 17.5, which go to the even neighbours 10 and 18.
    EXPECT_EQ(config->GetPartCost({BodyPart::Head, 0}), 10);
    EXPECT_EQ(config->GetPartCost({BodyPart::Head, 4}), 18);
    EXPECT_EQ(config->GetPartCost({BodyPart::UpperBody, 1}), 12);
    EXPECT_EQ(config->GetPartCost({BodyPart::LowerBody, 0}), 8);
    // Level 1 costs 200 times its factor of 1.5. The list has no entry for level 2, which costs
    // the base price.
    EXPECT_EQ(config->GetLevelCost(1), 300);
    EXPECT_EQ(config->GetLevelCost(2), 200);
}

TEST_F(RemoteConfigTest, WithoutAConnectionOrASignInTheDefaultsAreReady) {
    // The document is there, but is not used without a sign-in.
    services.fakeOnline.signInError = "refused";
    Apply(R"({"tokenPrice": 1})");
    EXPECT_THAT(log.errors, ElementsAre("Remote Config fetch failed: refused"));
    EXPECT_EQ(config->tokenPrice, 200);

    Restart();
    // The sign-in would still be refused, yet no error is logged: the connection is asked about
    // first.
    services.fakeOnline.connected = false;
    Retrieve();
    EXPECT_THAT(log.warnings, ElementsAre("No internet connection. Using default config values."));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RemoteConfigTest, EveryAnswerOfARealServerEndsInOneNotice) {
    const std::string good = R"({"tokenPrice": 5})";
    // An empty failure marks the one answer that is used; otherwise the text has to occur in the
    // only warning. The oversized body is still valid JSON, with 2 MiB of blanks behind it, so it
    // is its length that is refused. The redirect leads to a file and must not be followed.
    const struct {
        int status;
        std::string body;
        std::string failure;
    } cases[] = {
        {200, good, ""},
        {200, "{\"tokenPrice\": ", "parse error"},
        {200, "[5]", "not a JSON object"},
        {200, good + std::string(2 << 20, ' '), "too large"},
        {500, good, "status 500"},
        {302, "file:///etc/passwd", "Unsupported protocol"},
        {WebServer::silent, good, "Timeout"},
    };
    for (const auto& [status, body, failure] : cases) {
        SCOPED_TRACE(failure);
        const WebServer server(status, body);
        // The first row succeeds and its values are stored; left there, they would stand in for
        // each failure after it and give a price of 5.
        services.folder.contents.clear();
        // Only the silent server is meant to run out of time, so it gets a short limit and the
        // others an ample one.
        UseWeb(server.Url(), status == WebServer::silent ? 200ms : 15s);
        Restart();
        Retrieve();
        EXPECT_EQ(config->tokenPrice, failure.empty() ? 5 : 200);
        EXPECT_EQ(log.warnings.size(), failure.empty() ? 0u : 1u);
        EXPECT_THAT(log.warnings, testing::Each(HasSubstr(failure)));
    }
}

TEST_F(RemoteConfigTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    const WebServer server(WebServer::silent, "");
    UseWeb(server.Url(), 60s);
    const auto start = std::chrono::steady_clock::now();
    config->StartCoroutine(config->RetrieveRemote());
    // The request is still waiting while these frames run, and no notice may come yet.
    Step(100);
    EXPECT_EQ(readyCount, 0);
    // Destroys the service with its request still open. That has to end the request at once:
    // waiting out its limit would take 60 seconds, far beyond the 20 allowed below.
    services.online.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST_F(RemoteConfigTest, TheLastGoodValuesStandInButOnlyForTheirOwnAddress) {
    WebServer server(200, R"({"tokenPrice": 5})");
    UseWeb(server.Url());
    Retrieve();
    // The address stays the same while the answer becomes useless, so the stored price of 5 is
    // used.
    server.Answer(200, "rubbish");
    Restart();
    Retrieve();
    EXPECT_THAT(log.infos, Contains("Loaded Cached"));
    EXPECT_EQ(config->tokenPrice, 5);

    Write("values.json", R"({"tokenPrice": 7})");
    // With no address there is no remote to have failed, and nothing is said of one.
    const struct {
        std::string address;
        int price;
        bool failed;
    } others[] = {
        {"", 200, false}, {content.Path() / "missing.json", 200, true}, {content.Path() / "values.json", 7, false}};
    // The second address fails like the server did, but its price is 200 and not 5: values stored
    // for one address are not used for another.
    for (const auto& [address, price, failed] : others) {
        UseWeb(address);
        Restart();
        Retrieve();
        EXPECT_EQ(config->tokenPrice, price) << address;
        // The flag counts as 0 or 1, so the message has to come exactly once or not at all.
        EXPECT_EQ(std::ranges::count(log.infos, "Failed to Load remote, using default values"), failed) << address;
    }
}

TEST_F(RemoteConfigTest, ThePromotionIsAModestPictureFromTheWebOrElseThePackagedOne) {
    UseWeb("");
    const engine::Int2 packaged = PromoSizeFrom("");
    // Makes sure that the packaged picture cannot be confused with the one of 3 by 2 below.
    EXPECT_GT(packaged.x, 100);

    const std::string small = PngOf({3, 2});
    WebServer server(200, small);
    EXPECT_EQ(PromoSizeFrom(server.Url()), engine::Int2(3, 2));
    const std::string file = content.Path() / "promo.png";
    // The file holds the valid picture of 3 by 2 at this point, so getting the packaged one shows
    // that a path or a file address is refused as such.
    for (const std::string& url : {file, "file://" + file}) EXPECT_EQ(PromoSizeFrom(url), packaged);

    // Three pictures to refuse: one with 4.2 million pixels, a small one made longer by 5 MiB, and
    // one cut off after 40 bytes.
    for (const std::string& body : {PngOf({2100, 2000}), small + std::string(5 << 20, 'x'), small.substr(0, 40)}) {
        server.Answer(200, body);
        EXPECT_EQ(PromoSizeFrom(server.Url()), packaged);
    }
}

TEST_F(RemoteConfigTest, TheProbeNeedsASuccessOrNoAddress) {
    UseWeb("");
    WebServer server(204, "");
    // With no address there is nothing to reach, and the probe succeeds.
    EXPECT_TRUE(services.online->Probe(""));
    // Any success will do: 204 comes without a body.
    EXPECT_TRUE(services.online->Probe(server.Url()));
    server.Answer(404, "");
    EXPECT_FALSE(services.online->Probe(server.Url()));
}

}  // namespace
}  // namespace orvex
