/*
 * Runs the tests with a listener that turns a logged error into a failure of the running test,
 * which still continues.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const engine::log::Listener failOnErrors([](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) ADD_FAILURE() << "Logged an error: " << message;
        return false;
    });
    return RUN_ALL_TESTS();
}
