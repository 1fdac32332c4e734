// The engine's non-blocking TCP layer (listening sockets, connection slots, whole sends) and IPv4 address texts.
//
// POSIX sockets, all non-blocking and closed on exec. Sends never raise
// SIGPIPE: a peer that went away shows up as a failed send. Failures are
// return values only; the one fatal error is running out of memory while the
// layer is built (engine error 11).
#pragma once

#include <cstdint>
#include <vector>

// Sockets need no start-up here; kept so callers can ask once. Always true.
bool start_sockets();

// Socket activity: every successful accept, receive and send marks it, so
// that the message pump does not sleep while a peer is being served. The pump
// calls take_socket_activity, which answers the mark and clears it.
void note_socket_activity();
bool take_socket_activity();

// Opens a non-blocking listening socket on the address text ("a.b.c.d" or a
// host name) and port (0: any free port): address reuse on, linger off,
// keep-alive on, send and receive buffers of buffer_size bytes, the given
// backlog. True with the socket in socket_out; false with socket_out -1.
bool open_listen_socket(int32_t& socket_out, const char* address, uint16_t port, int32_t buffer_size = 2048,
                        int32_t backlog = 1);

// The address of "a.b.c.d" (each 0..255) in network order: the bytes a, b, c,
// d in that order in memory. Any other text is resolved as a host name first.
// 0 on failure.
uint32_t parse_ipv4_address(const char* text);
// The first IPv4 address of a host name as dotted text, in a shared static
// buffer (valid until the next address call); "" when it cannot be resolved.
const char* resolve_host_address(const char* host_name);
// "%d.%d.%d.%d" of the four bytes of an address in network order (first
// byte in memory first), in the shared static buffer.
const char* format_ipv4_address(uint32_t address);

class TCPIP {
public:
    // Buffer size of listening sockets (send and receive).
    static constexpr int32_t socket_buffer_size = 2048;
    // The most one receive takes (the web front-end's receive buffer).
    static constexpr int32_t max_receive_size = 716900;
    // How long a send may make no progress before it gives up, by default.
    static constexpr int32_t default_send_stall_ms = 10000;

    // One connection slot; the group counts are clamped to 0..1024.
    TCPIP(int16_t listen_group_count, int16_t outgoing_group_count);
    // Closes every connection, listening and outgoing socket.
    ~TCPIP();
    TCPIP(const TCPIP&) = delete;
    TCPIP& operator=(const TCPIP&) = delete;

    // Takes the first free listen group and opens its sockets on the port
    // (0: a free port, the same one for every socket of the group). By
    // default only 127.0.0.1 listens; with all_addresses, every IPv4 address
    // of the host's interfaces and then 127.0.0.1. True when at least one
    // socket listens; false (group left free) when none does or no group is free.
    bool listen_on_host(uint16_t port, bool all_addresses = false);

    // Tries one non-blocking accept on every listening socket. An accepted
    // connection takes the first free slot (slot and the group's port out,
    // true); when no slot is free it is closed at once and the search goes on.
    // A slot whose peer has already closed its end counts as free.
    bool accept_connection(int16_t& slot, uint16_t& port);

    // One non-blocking receive of at most min(buffer_size, max_receive_size)
    // bytes: the byte count, 0 when nothing is waiting, -1 for a bad or free
    // slot, -2 when the connection ended (orderly close or error; the slot is freed).
    int32_t receive(int16_t slot, char* buffer, int32_t buffer_size);

    // Sends every byte, waiting while the socket would block: the byte count,
    // -1 for a bad or free slot or empty data, -2 on failure (the slot is
    // freed). A peer that takes nothing for the send stall time fails the send.
    int32_t send_all(int16_t slot, const void* data, int32_t length);

    // Closes the slot's socket and marks the slot free.
    void close_connection(int16_t slot);

    // --- State ---------------------------------------------------------------
    int16_t get_slot_count() const { return static_cast<int16_t>(slots_.size()); }
    bool slot_in_use(int16_t slot) const;
    // Listening sockets open in a group (0 for a free or bad group).
    int16_t get_listen_socket_count(int16_t group) const;
    // The port a group listens on (0 for a free or bad group).
    uint16_t get_group_port(int16_t group) const;
    // The local address (network order) a group's socket is bound to; 0 for a bad index.
    uint32_t get_listen_address(int16_t group, int16_t index) const;
    // Milliseconds without progress after which send_all gives up (at least 1).
    void set_send_stall_limit(int32_t milliseconds);

private:
    // Closes the connections whose peers closed their end (or failed).
    void free_closed_slots();
    struct SOCKET_GROUP {
        std::vector<int32_t> sockets;
        uint16_t port = 0;
        bool in_use = false;
    };

    static void close_group(SOCKET_GROUP& group);
    const SOCKET_GROUP* listen_group(int16_t group) const;

    std::vector<SOCKET_GROUP> listen_groups_;
    std::vector<SOCKET_GROUP> outgoing_groups_;
    std::vector<int32_t> slots_;  // -1 when free
    int32_t buffer_size_ = socket_buffer_size;
    int32_t send_stall_ms_ = default_send_stall_ms;
};
