/*
 * Serves one stored answer from a listener thread while the test changes it from its own. The
 * mutex guards the status and body that both threads use, and the condition variable holds back
 * requests while the status is `silent`.
 */
#include "support/game/WebServer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

namespace support {

struct WebServer::Running {
    std::mutex mutex;
    std::condition_variable changed;
    int status = silent;
    std::string body;

    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    // Declared last, so it is destroyed and joined first, while the server and the mutex still
    // exist.
    std::jthread listener;
};

WebServer::WebServer(int status, std::string body) : running(std::make_unique<Running>()) {
    // Keeps HTTP clients that honour this variable from sending loopback requests through a proxy;
    // it holds for the whole process.
    setenv("no_proxy", "127.0.0.1", true);
    Answer(status, std::move(body));
    running->server.Get(".*", [&state = *running](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        state.changed.wait(lock, [&] { return state.status != silent; });
        response.status = state.status;
        response.set_content(state.body, "application/octet-stream");
        if (state.status / 100 == 3) response.set_header("Location", state.body);
    });
    running->listener = std::jthread([&server = running->server] { server.listen_after_bind(); });
    while (!running->server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Releases handlers that still wait in `silent`; otherwise they would never return and joining
    // the listener could hang.
    Answer(503, "");
    running->server.stop();
}

void WebServer::Answer(int status, std::string body) {
    const std::lock_guard lock(running->mutex);
    running->status = status;
    running->body = std::move(body);
    running->changed.notify_all();
}

std::string WebServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(running->port) + "/file";
}

}  // namespace support
