/*
 * Fetches one web address with libcurl while the calling thread waits. HttpGet sets up the
 * transfer, Perform drives it so that a stop token can interrupt the wait, and Receive gathers the
 * body up to the request's limit. Transfer errors and statuses outside 2xx become exceptions.
 */
#include "platform/desktop/Http.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr long mostRedirects = 5;
constexpr int longestWaitMs = 1000;

struct Body {
    std::size_t limit;
    std::string bytes;
};

// The unnamed parameter is curl's item size, which is always 1, so `count` is in bytes.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // Taking less than was offered makes curl end with CURLE_WRITE_ERROR, which HttpGet reports as
    // too large. With a limit of 100 and 90 bytes held, 10 more fit and 11 do not. The subtraction
    // cannot wrap, as the body never outgrows its limit.
    if (count > body.limit - body.bytes.size()) return 0;
    body.bytes.append(data, count);
    return count;
}

/// Like `curl_easy_perform`, but it can be stopped while it waits.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi` so that it is destroyed first; its destructor waits for a running
    // callback, which therefore never wakes a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, longestWaitMs, nullptr);
    }
    int unread = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
    // A transfer that was stopped midway has no message, and counts as aborted. The result is
    // copied before the handle is removed, because the message does not outlive that.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    // The scheme must be in lower case. Characters are compared as unsigned, or the bytes of UTF-8
    // letters could be negative and pass for control characters.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

std::string HttpGet(const HttpRequest& request, const std::stop_token& stop) {
    if (!IsWebAddress(request.url)) throw std::runtime_error("The address is not http or https");
    // A static local, so curl is set up once, even if several threads make their first request
    // together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    // Curl keeps a pointer to this list rather than a copy, so it has to last until the transfer
    // is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    Body body{request.mostBytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // A name server that doesn't answer must not outlast the timeout.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("The answer is too large");
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole-number division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and throws.
    if (status / 100 != 2) throw std::runtime_error(fmt::format("The server answered with status {}", status));
    // A member of a local is not moved by itself on return, so without std::move the body would be
    // copied.
    return std::move(body.bytes);
}

}  // namespace platform
