// The engine's non-blocking TCP layer over POSIX sockets and its IPv4 address texts.
#include "zirk/socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <new>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "zirk/engine_messages.h"

namespace {

// Listens on IPv4 addresses and moves bytes over the accepted connections. listen_on_host fills a
// free group with one listening socket per address, accept_connection puts a new peer into a slot,
// and receive, send_all and close_connection then work by slot number. A slot or descriptor of -1
// is free. Listening, accepting, receiving and sending all raise one activity flag, which
// take_socket_activity reads and clears. Addresses travel as 32-bit values in network byte order,
// and their texts share one static buffer that the next formatting or resolving call overwrites.
constexpr int32_t ENGINE_ERROR_TCPIP_MEMORY = 0x000B;
constexpr int16_t MAX_GROUPS = 1024;

bool g_socket_activity = false;

// Shared text buffer of the address functions.
char g_address_text[1024];

uint32_t address_from_bytes(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t bytes[4] = {a, b, c, d};
    uint32_t address = 0;
    std::memcpy(&address, bytes, 4);
    return address;
}

uint32_t loopback_address()
{
    return address_from_bytes(127, 0, 0, 1);
}

// Strict "a.b.c.d" with each part 0..255 and nothing after it.
bool parse_dotted(const char* text, uint32_t& address)
{
    int32_t parts[4] = {0, 0, 0, 0};
    const char* p = text;
    for (int32_t i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p != '.') return false;
            ++p;
        }
        int32_t digits = 0;
        int32_t value = 0;
        while (*p >= '0' && *p <= '9') {
            // Three digits at most keep the value under 1000, so it cannot overflow before the
            // range check. Leading zeros are accepted and read as decimal: "010" is 10.
            if (++digits > 3) return false;
            value = value * 10 + (*p - '0');
            ++p;
        }
        if (digits == 0 || value > 255) return false;
        parts[i] = value;
    }
    if (*p != '\0') return false;
    address = address_from_bytes(static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]),
                                 static_cast<uint8_t>(parts[2]), static_cast<uint8_t>(parts[3]));
    return true;
}

// Resetting the descriptor makes a second call harmless and marks a slot as free.
void close_socket(int32_t& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool set_int_option(int32_t fd, int level, int name, int value)
{
    return ::setsockopt(fd, level, name, &value, sizeof(value)) == 0;
}

// The port a socket is bound to, 0 when it cannot be read.
uint16_t bound_port(int32_t fd)
{
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

// Every IPv4 address of the host's interfaces that are up, loopback 127.0.0.1 left out.
std::vector<uint32_t> interface_addresses()
{
    std::vector<uint32_t> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return addresses;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        if ((entry->ifa_flags & IFF_UP) == 0) continue;
        sockaddr_in in{};
        std::memcpy(&in, entry->ifa_addr, sizeof(in));
        const uint32_t address = in.sin_addr.s_addr;
        // listen_on_host adds the loopback address itself, so listing it here would make it try
        // the same address twice.
        if (address == loopback_address()) continue;
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
            addresses.push_back(address);
        }
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace

bool start_sockets()
{
    return true;
}

void note_socket_activity()
{
    g_socket_activity = true;
}

// Reading clears the flag, so each burst of activity is reported to one caller only.
bool take_socket_activity()
{
    const bool was = g_socket_activity;
    g_socket_activity = false;
    return was;
}

// --- Address texts -------------------------------------------------------------

uint32_t parse_ipv4_address(const char* text)
{
    if (text == nullptr || *text == '\0') return 0;
    uint32_t address = 0;
    if (parse_dotted(text, address)) return address;
    const char* resolved = resolve_host_address(text);
    if (*resolved == '\0') return 0;
    char copy[32];
    std::snprintf(copy, sizeof(copy), "%s", resolved);
    return parse_dotted(copy, address) ? address : 0;
}

// The result is an empty string on failure, never null, and otherwise the first IPv4 address
// found. It points into the shared buffer, so a caller that keeps it must copy it.
const char* resolve_host_address(const char* host_name)
{
    g_address_text[0] = '\0';
    if (host_name == nullptr || *host_name == '\0') return g_address_text;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (::getaddrinfo(host_name, nullptr, &hints, &results) != 0 || results == nullptr) return g_address_text;
    for (addrinfo* entry = results; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addr == nullptr) continue;
        sockaddr_in in{};
        std::memcpy(&in, entry->ai_addr, sizeof(in));
        format_ipv4_address(in.sin_addr.s_addr);
        break;
    }
    ::freeaddrinfo(results);
    return g_address_text;
}

const char* format_ipv4_address(uint32_t address)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &address, 4);
    std::snprintf(g_address_text, sizeof(g_address_text), "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return g_address_text;
}

// Each step runs only if those before it succeeded, and a failure closes the descriptor and leaves
// socket_out at -1. Port 0 lets the system choose one.
bool open_listen_socket(int32_t& socket_out, const char* address, uint16_t port, int32_t buffer_size,
                        int32_t backlog)
{
    socket_out = -1;
    const uint32_t ip = parse_ipv4_address(address);
    if (ip == 0) return false;
    int32_t fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // This has to precede bind, so that a restarted program can take its port again while old
    // connections are still in TIME_WAIT.
    bool ok = set_int_option(fd, SOL_SOCKET, SO_REUSEADDR, 1);
    if (ok) {
        const int flags = ::fcntl(fd, F_GETFL, 0);
        // accept_connection goes through the listeners one after another; a blocking one without a
        // waiting peer would hold up all the others.
        ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    }
    if (ok) {
        linger off{};
        off.l_onoff = 0;
        off.l_linger = 0;
        ok = ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof(off)) == 0;
    }
    ok = ok && set_int_option(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
    // Set before listen, since accepted connections take their buffer sizes from the listening
    // socket.
    if (ok && buffer_size > 0) {
        ok = set_int_option(fd, SOL_SOCKET, SO_SNDBUF, buffer_size) &&
             set_int_option(fd, SOL_SOCKET, SO_RCVBUF, buffer_size);
    }
    if (ok) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(port);
        local.sin_addr.s_addr = ip;
        ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0;
    }
    ok = ok && ::listen(fd, std::max<int32_t>(backlog, 1)) == 0;
    if (!ok) {
        close_socket(fd);
        return false;
    }
    socket_out = fd;
    return true;
}

// --- The layer -------------------------------------------------------------------

TCPIP::TCPIP(int16_t listen_group_count, int16_t outgoing_group_count)
{
    try {
        // Group counts are held to 0..1024, so a negative count gives no groups.
        listen_groups_.resize(std::clamp<int16_t>(listen_group_count, 0, MAX_GROUPS));
        outgoing_groups_.resize(std::clamp<int16_t>(outgoing_group_count, 0, MAX_GROUPS));
        slots_.assign(1, -1);
    } catch (const std::bad_alloc&) {
        fatal_engine_error(ENGINE_ERROR_TCPIP_MEMORY);
    }
}

TCPIP::~TCPIP()
{
    for (int32_t& fd : slots_) close_socket(fd);
    for (SOCKET_GROUP& group : listen_groups_) close_group(group);
    for (SOCKET_GROUP& group : outgoing_groups_) close_group(group);
}

void TCPIP::close_group(SOCKET_GROUP& group)
{
    for (int32_t& fd : group.sockets) close_socket(fd);
    group.sockets.clear();
    group.port = 0;
    group.in_use = false;
}

// Succeeds when at least one address listens. With port 0, the first address may get 40001; if the
// loopback address then finds 40001 taken, the whole group is closed and another port is tried.
bool TCPIP::listen_on_host(uint16_t port, bool all_addresses)
{
    if (!start_sockets()) return false;
    auto free_group = std::find_if(listen_groups_.begin(), listen_groups_.end(),
                                   [](const SOCKET_GROUP& group) { return !group.in_use; });
    if (free_group == listen_groups_.end()) return false;

    std::vector<uint32_t> addresses;
    if (all_addresses) addresses = interface_addresses();
    addresses.push_back(loopback_address());

    SOCKET_GROUP& group = *free_group;
    // Without a port asked for, the system picks one free on the first address; another program may hold
    // it on a later one (the loopback address most of all). The group then starts again on another port,
    // so that every address listens on the group's port.
    constexpr int32_t PORT_CHOICES = 16;
    for (int32_t choice = 1;; ++choice) {
        group.in_use = true;
        group.port = port;
        bool picked_port_taken = false;
        for (uint32_t address : addresses) {
            // Copied into a string because the next formatted address overwrites the shared
            // buffer.
            const std::string text = format_ipv4_address(address);
            int32_t fd = -1;
            if (!open_listen_socket(fd, text.c_str(), group.port, buffer_size_, get_slot_count())) {
                // An address that fails before a port is picked fails whatever the port: another is no help.
                if (group.port != 0) picked_port_taken = true;
                continue;
            }
            // From here on the remaining addresses are opened on the port the first one received.
            if (group.port == 0) group.port = bound_port(fd);
            group.sockets.push_back(fd);
        }
        // A port asked for is never exchanged for another. After the sixteenth choice the group
        // keeps whatever addresses did open.
        if (port != 0 || !picked_port_taken || choice == PORT_CHOICES) break;
        close_group(group);
    }
    if (group.sockets.empty()) {
        close_group(group);
        return false;
    }
    note_socket_activity();
    return true;
}

// Takes at most one connection per call, trying groups and listeners in order, and returns false
// when no peer could be given a slot.
bool TCPIP::accept_connection(int16_t& slot, uint16_t& port)
{
    for (SOCKET_GROUP& group : listen_groups_) {
        for (int32_t listener : group.sockets) {
            // The new descriptor does not inherit non-blocking mode from the listener on Linux, so
            // it is requested here; receive depends on it to return 0 instead of waiting.
            int32_t fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) continue;
            auto free_slot = std::find(slots_.begin(), slots_.end(), -1);
            if (free_slot == slots_.end()) {
                // A peer that already closed its connection no longer holds its
                // slot: its end is only seen at the next receive, which comes
                // after this accept in the server's step.
                free_closed_slots();
                free_slot = std::find(slots_.begin(), slots_.end(), -1);
            }
            if (free_slot == slots_.end()) {
                // Closing the surplus connection tells the peer at once, where leaving it in the
                // backlog would keep it waiting.
                close_socket(fd);
                continue;
            }
            *free_slot = fd;
            slot = static_cast<int16_t>(free_slot - slots_.begin());
            port = group.port;
            note_socket_activity();
            return true;
        }
    }
    return false;
}

void TCPIP::free_closed_slots()
{
    for (int32_t& fd : slots_) {
        if (fd < 0) continue;
        char byte = 0;
        // Peeking leaves the byte for receive. A peer that sent data and then closed keeps its
        // slot until that data has been read, because the end shows only after the last byte.
        const ssize_t got = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) close_socket(fd);
    }
}

// Returns the byte count, 0 when nothing is waiting, -1 for a free slot or bad arguments, and -2
// when the connection ended or failed, in which case the slot has been freed.
int32_t TCPIP::receive(int16_t slot, char* buffer, int32_t buffer_size)
{
    if (!slot_in_use(slot) || buffer == nullptr || buffer_size <= 0) return -1;
    const size_t limit = static_cast<size_t>(std::min(buffer_size, max_receive_size));
    for (;;) {
        const ssize_t got = ::recv(slots_[slot], buffer, limit, 0);
        if (got > 0) {
            note_socket_activity();
            return static_cast<int32_t>(got);
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
        close_connection(slot);
        return -2;
    }
}

// Returns the full length or a negative code, never a partial count. If 600 of 1000 bytes fit, it
// waits for room and sends the other 400, so the caller can block although the socket does not.
int32_t TCPIP::send_all(int16_t slot, const void* data, int32_t length)
{
    if (!slot_in_use(slot) || data == nullptr || length <= 0) return -1;
    const char* bytes = static_cast<const char*>(data);
    int32_t sent = 0;
    while (sent < length) {
        // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE, which ends the
        // process by default.
        const ssize_t n = ::send(slots_[slot], bytes + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<int32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Wait for room; a peer that takes nothing for the stall time has stopped reading.
            pollfd wait{slots_[slot], POLLOUT, 0};
            int ready;
            do {
                // The limit covers one wait, not the whole transfer, so a slow peer that keeps
                // taking bytes is not cut off.
                ready = ::poll(&wait, 1, send_stall_ms_);
            } while (ready < 0 && errno == EINTR);
            if (ready > 0) continue;
        }
        close_connection(slot);
        return -2;
    }
    note_socket_activity();
    return sent;
}

void TCPIP::close_connection(int16_t slot)
{
    if (slot < 0 || slot >= get_slot_count()) return;
    close_socket(slots_[slot]);
}

bool TCPIP::slot_in_use(int16_t slot) const
{
    return slot >= 0 && slot < get_slot_count() && slots_[slot] >= 0;
}

const TCPIP::SOCKET_GROUP* TCPIP::listen_group(int16_t group) const
{
    if (group < 0 || static_cast<size_t>(group) >= listen_groups_.size()) return nullptr;
    return &listen_groups_[group];
}

int16_t TCPIP::get_listen_socket_count(int16_t group) const
{
    const SOCKET_GROUP* g = listen_group(group);
    return g == nullptr ? 0 : static_cast<int16_t>(g->sockets.size());
}

uint16_t TCPIP::get_group_port(int16_t group) const
{
    const SOCKET_GROUP* g = listen_group(group);
    return g == nullptr ? 0 : g->port;
}

uint32_t TCPIP::get_listen_address(int16_t group, int16_t index) const
{
    const SOCKET_GROUP* g = listen_group(group);
    if (g == nullptr || index < 0 || static_cast<size_t>(index) >= g->sockets.size()) return 0;
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    if (::getsockname(g->sockets[index], reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return local.sin_addr.s_addr;
}

void TCPIP::set_send_stall_limit(int32_t milliseconds)
{
    // At least 1 ms, because poll would wait without end on a negative timeout and not at all on
    // 0.
    send_stall_ms_ = std::max<int32_t>(milliseconds, 1);
}
