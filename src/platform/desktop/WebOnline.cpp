/*
 * Serves the game's online calls with HTTP requests made on worker threads, and posts the results
 * to the mailbox. FetchConfig and FetchImage start one thread each, while calls that need no
 * request post their answer at once. Good tuning values are also written to the data folder, where
 * Fetch looks when the next attempt fails. Workers use the WebOnline object and its services, so
 * both must last until the threads end, through Finish or through the destruction of `workers`.
 */
#include "platform/desktop/WebOnline.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/Png.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/Http.h"

namespace platform {
namespace {

constexpr std::chrono::seconds probeTimeout{4};
constexpr std::size_t mostConfigBytes = 1 << 20;
constexpr std::size_t mostDownloadBytes = 4 << 20;
// A count of pixels, 4,194,304, not the length of a side. The download limit bounds only the
// compressed bytes, and a small PNG can unpack to a very large picture.
constexpr int mostImagePixels = 2048 * 2048;

/// The address on its first line, and then the last good values that came from there.
const std::string cacheFile = "remoteConfig.cache";

// Refuses valid JSON of another kind, such as an array, by throwing. Fetch calls this before
// WriteCache, so such text never replaces good values.
Json ParseConfig(std::string_view text) {
    Json values = Json::Parse(text);
    if (!values.IsObject()) throw JsonError("The values are not a JSON object");
    return values;
}

// The cache is only a convenience, so its failures are nobody's concern.
void WriteCache(DataFolder& files, const std::string& address, const std::string& text) {
    try {
        files.Replace(cacheFile, address + '\n' + text);
    } catch (const std::exception&) {
    }
}

FetchedConfig ReadCache(DataFolder& files, const std::string& address) {
    try {
        const std::string cached = files.Read(cacheFile);
        // The newline is part of the comparison, so a cached address that merely begins with this
        // one doesn't match.
        if (!cached.starts_with(address + '\n')) return {};
        // The text handed on still starts with that newline, which JSON allows as white space
        // before a value.
        return {FetchedConfig::Origin::Cached, ParseConfig(cached.substr(address.size()))};
    } catch (const std::exception&) {
        return {};
    }
}

FetchedConfig Fetch(DataFolder& files, const HttpRequest& request, const std::stop_token& stop) {
    try {
        const std::string text =
            IsWebAddress(request.url) ? HttpGet(request, stop) : ReadFile(request.url, request.mostBytes);
        const Json values = ParseConfig(text);
        WriteCache(files, request.url, text);
        return {FetchedConfig::Origin::Remote, values};
    } catch (const std::exception& error) {
        FetchedConfig fallback = ReadCache(files, request.url);
        // Set even when the cache had values, so the receiver can use them and still learn why the
        // fetch failed.
        fallback.error = error.what();
        return fallback;
    }
}

// An empty reply is still a value; only a failure gives nullopt. The default stop token can never
// be triggered, so a call without one runs until it ends or times out.
std::optional<std::string> Download(const std::string& url, std::chrono::milliseconds timeout,
                                    const std::stop_token& stop = {}) {
    try {
        return HttpGet({url, timeout, mostDownloadBytes}, stop);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

WebOnline::WebOnline(Services& services, std::string configAddress, std::chrono::milliseconds fetchTimeout)
    : services(services), configAddress(std::move(configAddress)), fetchTimeout(fetchTimeout) {}

void WebOnline::Finish() {
    // Joins without asking for a stop, so requests run to their end. Destroying the vector instead
    // would request a stop first and then join.
    for (std::jthread& worker : workers) worker.join();
    workers.clear();
}

void WebOnline::Initialize(const std::string& environment, Done done) {
    // FetchConfig sends this as a header, so Initialize has to come first.
    this->environment = environment;
    services.mailbox.Post([done] { done(std::nullopt); });
}

bool WebOnline::Probe(const std::string& url) {
    // Runs on the calling thread and holds it until the reply or the timeout. An empty address
    // passes without a request.
    return url.empty() || Download(url, probeTimeout);
}

void WebOnline::SignInAnonymously(Done done) {
    services.mailbox.Post([done] { done(std::nullopt); });
}

void WebOnline::FetchConfig(const std::string& address, int gameVersion, std::function<void(FetchedConfig)> done) {
    // Built here on the caller's thread and copied into the worker, which then never reads
    // `environment` or `configAddress` itself.
    const HttpRequest request{
        .url = configAddress.empty() ? address : configAddress,
        .timeout = fetchTimeout,
        .mostBytes = mostConfigBytes,
        .headers = {"X-Environment: " + environment, fmt::format("X-Game-Version: {}", gameVersion)},
    };
    if (request.url.empty()) return services.mailbox.Post([done] { done({.origin = FetchedConfig::Origin::Unset}); });
    workers.emplace_back([this, request, done = std::move(done)](const std::stop_token& stop) mutable {
        // Fetch runs while the closure is being made, on the worker. Only `done` is left for the
        // mailbox to run.
        services.mailbox.Post(
            [done = std::move(done), config = Fetch(*services.files, request, stop)] { done(config); });
    });
}

void WebOnline::FetchImage(const std::string& url, std::function<void(std::optional<engine::Bitmap>)> done) {
    // Unlike the tuning values, a picture can't come from a file path.
    if (!IsWebAddress(url)) return services.mailbox.Post([done] { done(std::nullopt); });
    workers.emplace_back([this, url, done = std::move(done)](const std::stop_token& stop) mutable {
        const std::optional<std::string> bytes = Download(url, fetchTimeout, stop);
        auto image = bytes ? engine::DecodePng(*bytes, mostImagePixels) : std::nullopt;
        // The decoder keeps its last error for each thread, and frees that only for threads of its own making.
        SDL_TLSCleanup();
        // The bitmap is moved in and out again to spare copies, so this closure can deliver it
        // only once.
        services.mailbox.Post([done = std::move(done), image = std::move(image)]() mutable { done(std::move(image)); });
    });
}

}  // namespace platform
