#pragma once

#include <map>
#include <stdexcept>

#include "platform/Services.h"
#include "platform/desktop/OfflineServices.h"

namespace support {

/// A data folder in memory.
struct FakeFolder : platform::DataFolder {
    std::map<std::string, std::string> contents;
    int writes = 0;
    /// When set, so many more operations work and the next one fails. A write that fails leaves half a file.
    std::optional<int> failAfter;

    std::string PathOf(const std::string& name) const override { return "data/" + name; }
    bool Exists(const std::string& name) override {
        Operate();
        return contents.contains(name);
    }
    std::string Read(const std::string& name) override {
        Operate();
        return contents.at(name);
    }
    void Write(const std::string& name, std::string_view bytes) override {
        contents[name] = bytes.substr(0, bytes.size() / 2);
        Operate();
        contents[name] = bytes;
        ++writes;
    }
    void Move(const std::string& from, const std::string& to) override {
        Operate();
        contents[to] = contents.at(from);
        contents.erase(from);
    }
    void Delete(const std::string& name) override {
        Operate();
        contents.erase(name);
    }

private:
    void Operate() {
        if (!failAfter || (*failAfter)-- > 0) return;
        failAfter.reset();
        throw std::runtime_error("The disk failed");
    }
};

struct FakeDevice : platform::Device {
    std::string language = "English";
    std::vector<std::string> openedUrls;
    int vibrations = 0;

    std::string SystemLanguage() override { return language; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate() override { ++vibrations; }
};

/// Answers with whatever its fields hold when it is asked.
struct FakeOnline : platform::Online {
    bool connected = true;
    std::optional<std::string> initializeError;
    std::optional<std::string> signInError;
    platform::FetchedConfig config;
    std::optional<engine::Bitmap> image;
    std::vector<std::string> imageUrls;

    void Initialize(const std::string&, platform::Done done) override { Answer(done, initializeError); }
    bool HasConnection() override { return connected; }
    bool Probe(const std::string&) override { return connected; }
    bool IsSignedIn() override { return false; }
    void SignInAnonymously(platform::Done done) override { Answer(done, signInError); }
    void FetchConfig(const std::string&, int, std::function<void(platform::FetchedConfig)> done) override {
        Answer(done, config);
    }
    void FetchImage(const std::string& url, std::function<void(std::optional<engine::Bitmap>)> done) override {
        imageUrls.push_back(url);
        Answer(done, image);
    }

private:
    static void Answer(auto done, auto answer) {
        platform::Current().mailbox.Post([=] { done(answer); });
    }
};

/// The desktop's services, with fakes in place of those that would reach outside the test. Any other can be replaced
/// the same way: `auto& ads = services.Use<MyAds>(services.advertising)`.
struct FakeServices : platform::Services {
    FakeFolder& folder = Use<FakeFolder>(files);
    FakeDevice& fakeDevice = Use<FakeDevice>(device);
    FakeOnline& fakeOnline = Use<FakeOnline>(online);

    FakeServices() { platform::UseOfflineServices(*this); }

    template <class Fake, class Service>
    static Fake& Use(std::unique_ptr<Service>& slot) {
        slot = std::make_unique<Fake>();
        return static_cast<Fake&>(*slot);
    }
};

}  // namespace support
