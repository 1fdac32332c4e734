// Tests of the non-blocking TCP layer and the address texts, over loopback only.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "zirk/socket.h"

namespace {

// A plain blocking client socket on 127.0.0.1; reads give up after a second.
class CLIENT {
public:
    // The connect result is kept for connected(), since a constructor has no way to return it. A
    // refused connection still leaves a socket that the destructor closes.
    explicit CLIENT(uint16_t port, int receive_buffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The receive buffer is set before connect because TCP agrees on its window scale in the
        // handshake. The default 0 keeps the system's own size.
        if (receive_buffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof(receive_buffer));
        timeval limit{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof(server)) == 0;
    }
    ~CLIENT() { close(); }
    bool connected() const { return connected_; }
    bool send_text(const std::string& text) {
        // A short send counts as a failure, and MSG_NOSIGNAL turns a write to a closed peer into
        // an error instead of a SIGPIPE that would end the test program.
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Bytes read (up to want), 0 at the peer's close, -1 on an error, -2 on the time-out.
    ssize_t read(std::string& out, size_t want) {
        out.resize(want);
        const ssize_t got = ::recv(fd_, out.data(), want, 0);
        // errno is looked at right after recv, before the next library call can change it.
        const bool timed_out = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        // The string is cut to what arrived: with want 16 and 5 bytes received it ends up 5 long,
        // and after a close, an error or a time-out it is empty.
        out.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return timed_out ? -2 : got;
    }
    // Closes with a reset instead of an orderly close.
    void reset() {
        // Linger switched on with a time of zero makes close drop unsent data and send a reset, so
        // the peer sees an error rather than an end of stream.
        linger hard{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        close();
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        // Forgetting the descriptor lets the destructor run after an explicit close without
        // closing a number the system may have given to another socket by then.
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// Accepts the waiting connection (bounded retries).
bool accept_one(TCPIP& layer, int16_t& slot, uint16_t& port) {
    // At most 2000 tries with a millisecond between them, so a connection that never comes fails
    // the test after some two seconds instead of hanging it.
    for (int i = 0; i < 2000; ++i) {
        if (layer.accept_connection(slot, port)) return true;
        ::usleep(1000);
    }
    return false;
}

// Receives until something arrives or the connection ends (bounded retries).
int32_t receive_some(TCPIP& layer, int16_t slot, char* buffer, int32_t size) {
    int32_t got = 0;
    for (int i = 0; i < 2000 && got == 0; ++i) {
        // Zero means nothing is waiting yet, so only zero is tried again. A count of bytes or a
        // negative result ends the loop and goes to the caller as it is.
        got = layer.receive(slot, buffer, size);
        if (got == 0) ::usleep(1000);
    }
    return got;
}

std::string bytes_of(uint32_t address) {
    uint8_t bytes[4];
    std::memcpy(bytes, &address, 4);
    return std::to_string(bytes[0]) + " " + std::to_string(bytes[1]) + " " + std::to_string(bytes[2]) + " " +
           std::to_string(bytes[3]);
}

// A layer listening on loopback at a free port, with one accepted client.
class SocketConnection : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system choose a free port, so parallel runs do not collide; the number
        // chosen is then asked from the layer.
        ASSERT_TRUE(layer.listen_on_host(0));
        port = layer.get_group_port(0);
        // The client can connect before the layer accepts, because the system completes the
        // handshake for a listening socket. One thread is therefore enough for both ends.
        client = std::make_unique<CLIENT>(port);
        ASSERT_TRUE(client->connected());
        uint16_t accepted_port = 0;
        ASSERT_TRUE(accept_one(layer, slot, accepted_port));
        EXPECT_EQ(accepted_port, port);
    }

    // One connection slot only: the tests with a second client and with slot 1 as a bad slot
    // depend on it.
    TCPIP layer{1, 0};
    uint16_t port = 0;
    int16_t slot = -1;
    std::unique_ptr<CLIENT> client;
};

}  // namespace

TEST(SocketAddresses, DottedTextsParseAndFormat) {
    struct CASE {
        const char* text;
        const char* bytes;  // "" for a failure (0)
    };
    const CASE cases[] = {
        {"127.0.0.1", "127 0 0 1"}, {"192.168.10.200", "192 168 10 200"},
        {"0.0.0.1", "0 0 0 1"},     {"255.255.255.255", "255 255 255 255"},
        {"localhost", "127 0 0 1"}, {"", ""},
    };
    for (const CASE& c : cases) {
        const uint32_t address = parse_ipv4_address(c.text);
        if (*c.bytes == '\0') {
            EXPECT_EQ(address, 0u) << c.text;
            continue;
        }
        EXPECT_EQ(bytes_of(address), c.bytes) << c.text;
        if (std::strcmp(c.text, "localhost") != 0) {
            EXPECT_STREQ(format_ipv4_address(address), c.text);
        }
    }
    EXPECT_EQ(parse_ipv4_address(nullptr), 0u);
    EXPECT_STREQ(resolve_host_address("localhost"), "127.0.0.1");
    EXPECT_STREQ(resolve_host_address(""), "");
}

TEST(SocketListening, ListensOnLoopbackOnlyByDefault) {
    TCPIP layer(2, 0);
    ASSERT_TRUE(layer.listen_on_host(0));
    ASSERT_EQ(layer.get_listen_socket_count(0), 1);
    EXPECT_STREQ(format_ipv4_address(layer.get_listen_address(0, 0)), "127.0.0.1");
    EXPECT_NE(layer.get_group_port(0), 0);
    // Listening counts as activity. Taking it also clears it, so the second call answers false.
    EXPECT_TRUE(take_socket_activity());
    EXPECT_FALSE(take_socket_activity());

    // A second group; then no group is free.
    ASSERT_TRUE(layer.listen_on_host(0));
    EXPECT_EQ(layer.get_listen_socket_count(1), 1);
    EXPECT_FALSE(layer.listen_on_host(0));
}

TEST(SocketListening, AllAddressesEndsWithLoopbackOnOnePort) {
    TCPIP layer(1, 0);
    ASSERT_TRUE(layer.listen_on_host(0, true));
    // Loopback stands last in the group, at count - 1. On a machine with no other address the
    // count may be 1, and loopback is then at index 0.
    const int16_t count = layer.get_listen_socket_count(0);
    ASSERT_GE(count, 1);
    EXPECT_STREQ(format_ipv4_address(layer.get_listen_address(0, static_cast<int16_t>(count - 1))),
                 "127.0.0.1");

    // Every socket of the group listens on the group's port.
    CLIENT client(layer.get_group_port(0));
    EXPECT_TRUE(client.connected());
}

TEST(SocketListening, PortInUseFailsAndLeavesTheGroupFree) {
    TCPIP first(1, 0);
    ASSERT_TRUE(first.listen_on_host(0));
    TCPIP second(1, 0);
    // The port is held by the first layer. The failed call must leave no socket behind in group 0,
    // or the listen on a free port below would find the layer's group taken.
    EXPECT_FALSE(second.listen_on_host(first.get_group_port(0)));
    EXPECT_EQ(second.get_listen_socket_count(0), 0);
    EXPECT_TRUE(second.listen_on_host(0));
}

TEST_F(SocketConnection, ReceivesSendsAndNoticesThePeersClose) {
    char buffer[64];
    EXPECT_EQ(layer.receive(slot, buffer, sizeof(buffer)), 0);  // nothing waiting

    ASSERT_TRUE(client->send_text("hello"));
    // Clears the activity left from listening and accepting, so that the true below can only come
    // from receiving "hello".
    take_socket_activity();
    ASSERT_EQ(receive_some(layer, slot, buffer, sizeof(buffer)), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_TRUE(take_socket_activity());

    // A receive takes no more than the buffer holds.
    ASSERT_TRUE(client->send_text("abcdef"));
    ASSERT_EQ(receive_some(layer, slot, buffer, 4), 4);
    ASSERT_EQ(receive_some(layer, slot, buffer, sizeof(buffer)), 2);

    EXPECT_EQ(layer.send_all(slot, "world", 5), 5);
    std::string reply;
    ASSERT_EQ(client->read(reply, 5), 5);
    EXPECT_EQ(reply, "world");

    client->close();
    // The call that notices the close answers -2 and frees the slot; later calls find the slot
    // unused and answer -1.
    EXPECT_EQ(receive_some(layer, slot, buffer, sizeof(buffer)), -2);
    EXPECT_FALSE(layer.slot_in_use(slot));
    EXPECT_EQ(layer.receive(slot, buffer, sizeof(buffer)), -1);
}

TEST_F(SocketConnection, SecondClientIsClosedWhileTheSlotIsTaken) {
    CLIENT second(port);
    ASSERT_TRUE(second.connected());
    int16_t other_slot = -1;
    uint16_t other_port = 0;
    // No call may report a connection, yet the waiting client has to be taken and closed within
    // them. The read below proves that it was.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(layer.accept_connection(other_slot, other_port));
    std::string data;
    const ssize_t got = second.read(data, 16);
    EXPECT_TRUE(got == 0 || got == -1) << got;  // closed by the server, not timed out
    EXPECT_TRUE(data.empty());

    // The first connection still works.
    EXPECT_EQ(layer.send_all(slot, "ok", 2), 2);
    ASSERT_EQ(client->read(data, 2), 2);
    EXPECT_EQ(data, "ok");
}

TEST_F(SocketConnection, AClientThatClosedGivesItsSlotToTheNextAtOnce) {
    // The browser closed its first connection and opened another before the
    // server's next receive noticed: the new one is served, not refused.
    client->close();
    CLIENT second(port);
    ASSERT_TRUE(second.connected());
    int16_t other_slot = -1;
    uint16_t other_port = 0;
    ASSERT_TRUE(accept_one(layer, other_slot, other_port));
    // The layer has one slot, so the new client can only be served in the slot of the closed one.
    EXPECT_EQ(other_slot, slot);
    EXPECT_EQ(layer.send_all(other_slot, "ok", 2), 2);
    std::string data;
    ASSERT_EQ(second.read(data, 2), 2);
    EXPECT_EQ(data, "ok");
}

TEST_F(SocketConnection, BadSlotsAndEmptyDataAreRefused) {
    char buffer[8];
    // One below the range, the first past it, and one far outside.
    const int16_t bad_slots[] = {-1, 1, 100};
    for (int16_t bad : bad_slots) {
        EXPECT_EQ(layer.send_all(bad, "x", 1), -1);
        EXPECT_EQ(layer.receive(bad, buffer, sizeof(buffer)), -1);
        layer.close_connection(bad);  // harmless
    }
    EXPECT_EQ(layer.send_all(slot, nullptr, 1), -1);
    EXPECT_EQ(layer.send_all(slot, "x", 0), -1);
    EXPECT_EQ(layer.receive(slot, nullptr, 8), -1);
    // Refused arguments answer -1 and leave the connection open, unlike -2, after which the slot
    // is free.
    EXPECT_TRUE(layer.slot_in_use(slot));

    layer.close_connection(slot);
    EXPECT_FALSE(layer.slot_in_use(slot));
    EXPECT_EQ(layer.send_all(slot, "x", 1), -1);
}

TEST_F(SocketConnection, SendToAResetPeerFailsWithoutASignal) {
    client->reset();
    // The reset may take a send or two to show; the process must not get SIGPIPE.
    int32_t result = 0;
    // Sends that the system still accepts return 4, so the loop goes on until the reset shows as
    // -2, for at most 100 tries.
    for (int i = 0; i < 100 && result != -2; ++i) {
        result = layer.send_all(slot, "data", 4);
        if (result != -2) ::usleep(1000);
    }
    EXPECT_EQ(result, -2);
    EXPECT_FALSE(layer.slot_in_use(slot));
}

TEST(SocketSending, PeerThatStopsReadingFailsTheSendAfterTheStallLimit) {
    TCPIP layer(1, 0);
    ASSERT_TRUE(layer.listen_on_host(0));
    CLIENT client(layer.get_group_port(0), 4096);
    ASSERT_TRUE(client.connected());
    int16_t slot = -1;
    uint16_t port = 0;
    ASSERT_TRUE(accept_one(layer, slot, port));
    layer.set_send_stall_limit(50);

    // 8 MiB is meant to exceed what both socket buffers take, with the client's kept small and
    // never read. The send then stalls, and the answer is -2 even though part of the data went
    // out.
    const std::string big(8 * 1024 * 1024, 'x');
    EXPECT_EQ(layer.send_all(slot, big.data(), static_cast<int32_t>(big.size())), -2);
    EXPECT_FALSE(layer.slot_in_use(slot));
}

TEST(SocketSending, LargeSendArrivesWhole) {
    TCPIP layer(1, 0);
    ASSERT_TRUE(layer.listen_on_host(0));
    CLIENT client(layer.get_group_port(0));
    ASSERT_TRUE(client.connected());
    int16_t slot = -1;
    uint16_t port = 0;
    ASSERT_TRUE(accept_one(layer, slot, port));

    // Larger than any socket buffer: the sender waits for the reader, who
    // reads on another thread.
    std::string big(1024 * 1024, '\0');
    // i * 7 repeats every 256 bytes, and i / 1024 shifts the pattern by one in each KiB: byte 0 is
    // 0 and byte 1024 is 1. A lost or swapped block thus shows in the comparison.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 1024);
    std::string received;
    std::thread reader([&] {
        std::string part;
        while (received.size() < big.size() && client.read(part, 65536) > 0) received += part;
    });
    EXPECT_EQ(layer.send_all(slot, big.data(), static_cast<int32_t>(big.size())),
              static_cast<int32_t>(big.size()));
    // The reader thread writes to received, so it must be finished before the comparison. It ends
    // when all bytes are in, or when a read fails or times out.
    reader.join();
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of a megabyte.
    EXPECT_TRUE(received == big);
}
