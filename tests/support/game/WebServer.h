#pragma once

#include <memory>
#include <string>

namespace support {

/// A real HTTP server on the loopback address, which gives every request the same answer.
class WebServer {
public:
    /// A status for a server that takes requests and never answers.
    static constexpr int silent = 0;

    /// For a redirection, the body is also the address to go to.
    WebServer(int status, std::string body);
    ~WebServer();

    /// Changes the answer.
    void Answer(int status, std::string body);
    std::string Url() const;

private:
    struct Running;

    std::unique_ptr<Running> running;
};

}  // namespace support
