/*
 * Gives the game working service objects when there is no phone behind them. UseOfflineServices
 * puts one object in each of five slots of Services, and four of these keep a reference back to it
 * for the mailbox and the data folder. Results for a callback are posted to the mailbox, not
 * called from inside the request. Achievements and notifications hold nothing in memory:
 * ReadObject loads a whole JSON file for each call, and SetMember writes it back when something
 * has changed.
 */
#include "platform/desktop/OfflineServices.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Services.h"

namespace platform {
namespace {

// Posts the answer for a request that had nothing to do. An empty optional means that there was no
// error.
void Succeed(Services& services, Done done) {
    services.mailbox.Post([done = std::move(done)] { done(std::nullopt); });
}

/// A JSON object in the data folder. One that can't be read starts again empty.
nlohmann::json ReadObject(DataFolder& files, const std::string& name) {
    // A missing file is the normal first run, so it gives an empty object without a warning.
    if (!files.Exists(name)) return nlohmann::json::object();
    // With exceptions turned off, bad text parses to a discarded value, for which is_object() is
    // false. It therefore ends in the same warning as valid JSON of another kind, such as an
    // array.
    auto object = nlohmann::json::parse(files.Read(name), nullptr, false);
    if (object.is_object()) return object;
    engine::log::Warning("{} is unreadable", files.PathOf(name));
    return nlohmann::json::object();
}

/// Sets a member of such an object, or removes it when the value is null. Returns what went wrong.
std::optional<std::string> SetMember(DataFolder& files, const std::string& name, const std::string& key,
                                     const nlohmann::json& value) {
    // Covers the reading, the dump and the writing, since dump also throws, on text that isn't
    // valid UTF-8. Callers get the message and no exception.
    try {
        nlohmann::json object = ReadObject(files, name);
        // Indexing adds a null member when the key is absent. Cancelling notification 7 when there
        // is no "7" thus compares null with null and returns before any write; the added member
        // goes with the local object. Setting an equal value again is skipped in the same way.
        if (object[key] == value) return std::nullopt;
        object[key] = value;
        if (value.is_null()) object.erase(key);
        files.Replace(name, object.dump(2));
        return std::nullopt;
    } catch (const std::exception& error) {
        engine::log::Error("Error writing {}: {}", files.PathOf(name), error.what());
        return error.what();
    }
}

class UnfilledAd : public Ad {
public:
    UnfilledAd(Mailbox& mailbox, Listener listener)
        : mailbox(mailbox), listener(std::make_shared<Listener>(std::move(listener))) {}

    void Load() override { Tell(Notice::LoadFailed); }
    void Show(const std::string&) override { Tell(Notice::DisplayFailed); }

private:
    void Tell(Notice notice) {
        // Holds the listener weakly, and not the ad itself, so an ad destroyed before the mailbox
        // runs this gets no notice. The lock then keeps the listener alive during the call.
        mailbox.Post([weak = std::weak_ptr(listener), notice] {
            if (const auto alive = weak.lock()) (*alive)(notice);
        });
    }

    Mailbox& mailbox;
    std::shared_ptr<Listener> listener;
};

class NoAdvertising : public Advertising {
public:
    explicit NoAdvertising(Services& services) : services(services) {}

    void Initialize(const std::string&, Done done, std::function<void(Impression)>) override {
        Succeed(services, std::move(done));
    }
    std::unique_ptr<Ad> CreateAd(Ad::Format, const std::string&, Ad::Listener listener) override {
        return std::make_unique<UnfilledAd>(services.mailbox, std::move(listener));
    }
    void SetGamePaused(bool) override {}
    bool NeedsTrackingPermission() override { return false; }
    void RequestTrackingPermission() override {}

private:
    Services& services;
};

class NoAnalytics : public Analytics {
public:
    void StartDataCollection() override {}
    void RecordAd(const AdRecord&) override {}
};

// The file has one member for each earned achievement, with its id as the key. The key's presence
// is what counts, as the value is never read back.
class LocalAchievements : public GamesService {
public:
    explicit LocalAchievements(Services& services) : services(services) {}

    void SignIn(Done done) override { Succeed(services, std::move(done)); }
    bool IsSignedIn() override { return true; }

    void ReportProgress(const std::string& achievementId, double percent, Done done) override {
        // Partial progress isn't kept: 99.5 reports success and writes nothing, while 100 stores
        // the id.
        const auto error = percent < 100 ? std::nullopt : SetMember(*services.files, file, achievementId, true);
        services.mailbox.Post([done = std::move(done), error] { done(error); });
    }

    std::optional<std::vector<std::string>> ShowAchievements() override {
        const nlohmann::json object = ReadObject(*services.files, file);
        std::vector<std::string> earned;
        // The library keeps an object's keys sorted, so the ids come in that order and not as they
        // were earned. With no file the list is empty, not absent.
        for (const auto& member : object.items()) earned.push_back(member.key());
        return earned;
    }

private:
    static constexpr auto file = "achievements.json";

    Services& services;
};

class SilentNotifier : public Notifier {
public:
    explicit SilentNotifier(Services& services) : services(services) {}

    void RegisterChannel(const NotificationChannel&) override {}
    void RequestPermission(std::function<void(bool)> done) override {
        services.mailbox.Post([done = std::move(done)] { done(true); });
    }

    void Schedule(const LocalNotification& notification) override {
        // Every inner pair begins with a string, which makes the library build an object and not
        // an array. A second notification with the same id replaces the first.
        Set(notification.id, {{"channel", notification.channelId},
                              {"title", notification.title},
                              {"body", notification.body},
                              {"smallIcon", notification.smallIcon},
                              {"largeIcon", notification.largeIcon},
                              {"fireTime", notification.fireTime.Text()}});
    }
    // The null pointer becomes a JSON null, which SetMember takes as a removal.
    void Cancel(int id) override { Set(id, nullptr); }

private:
    void Set(int id, const nlohmann::json& value) {
        // JSON keys are text, so id 7 is kept under "7". An error has been logged by SetMember,
        // and these calls have no callback to give it to.
        SetMember(*services.files, "notifications.json", std::to_string(id), value);
    }

    Services& services;
};

class NoReview : public StoreReview {
public:
    explicit NoReview(Services& services) : services(services) {}

    void Prepare(Done done) override { Succeed(services, std::move(done)); }
    void Launch(Done done) override { Succeed(services, std::move(done)); }

private:
    Services& services;
};

}  // namespace

// The objects refer to `services` itself, so it must outlive them and stay at the same place. The
// files pointer is read only when a call needs it, but must be set before the first achievement or
// notification.
void UseOfflineServices(Services& services) {
    services.advertising = std::make_unique<NoAdvertising>(services);
    services.analytics = std::make_unique<NoAnalytics>();
    services.games = std::make_unique<LocalAchievements>(services);
    services.notifier = std::make_unique<SilentNotifier>(services);
    services.review = std::make_unique<NoReview>(services);
}

}  // namespace platform
