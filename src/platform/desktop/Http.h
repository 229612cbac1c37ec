#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Whether it begins with http:// or https://, and has no spaces or control characters.
bool IsWebAddress(std::string_view url);

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds timeout;
    std::size_t mostBytes;
    std::vector<std::string> headers;
};

/// Waits for the body of a successful answer, and throws at any other outcome. It speaks only http and https, also
/// when it is redirected, and gives up soon after it is asked to stop.
std::string HttpGet(const HttpRequest& request, const std::stop_token& stop = {});

}  // namespace platform
