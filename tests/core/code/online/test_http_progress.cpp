// Tests of the HTTP client's progress notification against a local server: paced in time, shared by every
// client, and given while the server sends nothing yet, so that a cancel is seen during the wait.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "local_http_server.h"
#include "online/http_client.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using CLOCK = std::chrono::steady_clock;

class HttpProgress : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp_.file("site"));
        fs::create_directories(temp_.file("work"));
        ASSERT_TRUE(server_.start(temp_.file("site"), temp_.file("work")));
        ASSERT_TRUE(test_support::write_file(temp_.file("site/file.bin"), std::string(100000, 'x')));
    }
    test_support::TEMP_FOLDER temp_;
    test_support::LOCAL_HTTP_SERVER server_;
};

// A server that keeps the answer back three seconds: the notification still comes, and a "no" ends the
// request at once, long before the answer.
TEST_F(HttpProgress, ACancelIsSeenWhileTheServerSendsNothing) {
    std::this_thread::sleep_for(std::chrono::milliseconds(HTTP_PROGRESS::DEFAULT_INTERVAL_MS + 10));
    HTTP_PROGRESS client(10000);
    int32_t calls = 0;
    client.set_progress([&](int32_t percent) {
        ++calls;
        EXPECT_EQ(percent, 0);  // nothing known of the size yet
        return false;
    });
    std::string text;
    const auto started = CLOCK::now();
    EXPECT_FALSE(client.get_to_memory(server_.address() + "slow", text));
    EXPECT_TRUE(client.aborted());
    EXPECT_EQ(calls, 1);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(CLOCK::now() - started).count(), 2500);
}

// The time-out bounds each wait for data, not the whole transfer: a download that keeps coming for three
// seconds ends well under a one-second time-out; an answer kept back longer than it times out.
TEST_F(HttpProgress, TheTimeOutBoundsTheWaitsNotTheWholeDownload) {
    HTTP_PROGRESS client(1000);
    EXPECT_TRUE(client.get_to_file(server_.address() + "trickle/file.bin?gap=0.15", temp_.file("work/long.bin")));
    EXPECT_FALSE(client.timed_out());
    EXPECT_EQ(fs::file_size(temp_.file("work/long.bin")), 100000u);
    std::string text;
    EXPECT_FALSE(client.get_to_memory(server_.address() + "slow", text));
    EXPECT_TRUE(client.timed_out());
}

// A download sent in twenty pieces over about a second is told at most once per interval, however many
// pieces arrive; a second client right after the first waits out the same interval.
TEST_F(HttpProgress, NotificationsComeAtMostOncePerInterval) {
    struct CASE {
        int32_t interval;
    };
    for (const CASE& c : {CASE{250}, CASE{HTTP_PROGRESS::DEFAULT_INTERVAL_MS}}) {
        SCOPED_TRACE(c.interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.interval + 10));
        HTTP_PROGRESS client(10000);
        int32_t calls = 0;
        client.set_progress(
            [&](int32_t percent) {
                EXPECT_GE(percent, 0);
                EXPECT_LE(percent, 100);
                ++calls;
                return true;
            },
            c.interval);
        const auto started = CLOCK::now();
        ASSERT_TRUE(client.get_to_file(server_.address() + "trickle/file.bin", temp_.file("work/file.bin")));
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(CLOCK::now() - started).count();
        EXPECT_EQ(fs::file_size(temp_.file("work/file.bin")), 100000u);
        EXPECT_GE(calls, 1);
        EXPECT_LE(calls, elapsed / c.interval + 1);
        EXPECT_LT(calls, 20);
    }
    // The pacing is shared: of two quick downloads one right after the other, only the first is told.
    std::this_thread::sleep_for(std::chrono::milliseconds(HTTP_PROGRESS::DEFAULT_INTERVAL_MS + 10));
    int32_t calls[2] = {};
    for (int32_t& count : calls) {
        HTTP_PROGRESS client(10000);
        client.set_progress([&](int32_t) {
            ++count;
            return true;
        });
        std::string text;
        ASSERT_TRUE(client.get_to_memory(server_.address() + "file.bin", text));
    }
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
}

}  // namespace
