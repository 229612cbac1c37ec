/*
 * Checks that ParallelFor runs each index once, spreads slow calls over several threads, and hands
 * an exception thrown by a call back to its caller.
 */
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "engine/shapes/Parallel.h"

namespace engine {
namespace {

TEST(ParallelFor, AFewLongCallsTakeACoreEachAndEveryOneRunsOnce) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
    constexpr std::size_t calls = 4;
    std::mutex guard;
    // A multiset, since a set would hide an index that ran twice.
    std::multiset<std::size_t> ran;
    std::set<std::thread::id> cores;
    ParallelFor(
        calls,
        [&](std::size_t i) {
            // Sleeps before taking the lock, so that the calls can overlap and a second thread has
            // time to join in.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            const std::scoped_lock lock(guard);
            ran.insert(i);
            cores.insert(std::this_thread::get_id());
        },
        1);
    EXPECT_EQ(ran, (std::multiset<std::size_t>{0, 1, 2, 3}));
    EXPECT_GT(cores.size(), 1u);
}

TEST(ParallelFor, ACallThatThrowsIsHeardByTheCaller) {
    const auto work = [](std::size_t i) {
        if (i == 300) throw std::runtime_error("no space on the disk");
    };
    EXPECT_THROW(ParallelFor(1000, work), std::runtime_error);
    // Here all three calls throw, and the caller still gets a single exception to catch.
    EXPECT_THROW(ParallelFor(
                     3, [](std::size_t) { throw std::runtime_error("no"); }, 1),
                 std::runtime_error);
}

}  // namespace
}  // namespace engine
