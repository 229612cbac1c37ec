#pragma once

namespace engine::gl {

/// Lives while the graphics driver is being set up, and keeps Mesa's own memory out of the leak checker's report. It
/// does nothing in a build without the checker.
class DriverSetUp {
public:
    DriverSetUp();
    ~DriverSetUp();
    DriverSetUp(const DriverSetUp&) = delete;
    DriverSetUp& operator=(const DriverSetUp&) = delete;
};

}  // namespace engine::gl
