// The embedded web front-end: a tiny HTTP/1.1 server polled from the main loop that serves the pages the application registers.
//
// One listening group, one connection slot: one browser is served at a time
// and further connections are closed on arrival. By default only 127.0.0.1
// listens, so nobody else on the network can watch or click the program
// unless the application asks to listen on every address. Paths are
// compared ignoring case; an unknown path gets a 404 page naming it
// (escaped). Each poll accepts at most one connection, answers what each
// connection has sent and never blocks except while a response goes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/web_front_end_request.h"

class TCPIP;

// The port the front-end listens on.
constexpr uint16_t WEB_FRONT_END_PORT = 8008;
// Size of the page content buffer; a page holds at most one byte less.
constexpr int32_t WEB_CONTENT_BUFFER_SIZE = 716800;
// Size of the receive buffer; a request holds at most one byte less.
constexpr int32_t WEB_RECEIVE_BUFFER_SIZE = 716900;

// Allowed-method bits of a page.
constexpr uint8_t WEB_METHOD_GET = 1;
constexpr uint8_t WEB_METHOD_POST = 2;

// Produces one page: writes its bytes into content (at most content_size - 1
// of them, so a terminator always fits), sets content_length and answers true;
// false when it has no page to give. names and values hold parameter_count
// entries (0 when the request's method is not one the page allows); a
// parameter without "=" has a null value. Runs on the main thread inside
// poll_web_front_end, which it may call again (that call returns at once).
using WEB_PAGE_FUNCTION = bool (*)(const char* const* names, const char* const* values, int32_t parameter_count,
                                   char* content, int32_t content_size, int32_t& content_length);

struct WEB_PAGE {
    // Without a leading "/".
    std::string path;
    std::string content_type;
    WEB_PAGE_FUNCTION function = nullptr;
    uint8_t allowed_methods = 255;
    // 1: the path must equal the request's; 0: it must begin it.
    uint8_t exact_match = 1;
    // 1: the answer carries the headers that keep it out of caches.
    uint8_t no_cache = 1;
};

struct WEB_SITE {
    // False for the default site.
    bool has_host_name = false;
    std::string host_name;
    std::vector<WEB_PAGE> pages;
};

// Opens the listening socket(s) on the port (0: any free port): 127.0.0.1
// only, or with listen_on_all_addresses every IPv4 address of the host and
// 127.0.0.1. False when no socket could be opened or the front-end already runs.
bool start_web_front_end(bool listen_on_all_addresses = false, uint16_t port = WEB_FRONT_END_PORT);
bool web_front_end_is_running();
// The port listened on; 0 while not running.
uint16_t get_web_front_end_port();
// The front-end's socket layer; null while not running.
const TCPIP* get_web_front_end_sockets();

// Adds a page to the default site: path without its leading "/", every
// method allowed, exact match, no-cache on. A null function adds nothing.
void register_web_page(const char* content_type, const char* path, WEB_PAGE_FUNCTION function);

// The site whose host name equals the given one (ignoring case), or for null
// the default site. When none matches: with create, a new site of that name
// (or the default site) is added; without, a given name gets the default
// site and null gets null (no default site yet).
WEB_SITE* find_web_site(const char* host_name, bool create);

// One server step: take a waiting connection, answer what arrived. Nothing
// while the browser's input waits or its last step was not yet seen (see
// below), nor inside a page function.
void poll_web_front_end();

// Frees every site and page and closes every socket (at once, or at the end
// of the poll that is running). Waiting input is dropped too.
void shutdown_web_front_end();

// --- The browser's input --------------------------------------------------------------
//
// A page that reads input from a request queues it (queue_web_input) and answers
// at once; the input reaches the program as a window's events do, one step a
// pump (deliver_web_input, called by pump_messages): a click is the pointer's
// move to its point in one pump, the press in the next and the release in the
// one after, so whatever loop is running - the main loop's frames, a blocking box, a
// progress dialog, a simulation - sees each step between two pumps. While
// steps wait, and until the loop has looked at the last one (the next pump),
// poll_web_front_end reads no further request: the browser's next request
// (the screen picture) is answered with what the input did.

// The input a browser's page sends as a query, so that whatever a user does
// with mouse and keyboard reaches the program: "x,y" (a left click, as an
// image map sends it), "right=x,y" (a right click), "press=x,y", "move=x,y"
// and "release=x,y" (the left button held while moving: a drag), "key=n" (a
// virtual key code pressed), "char=n" (a typed character code) and "ctrl=n"
// (a letter typed with Ctrl held, n its lower-case character code).
enum WEB_INPUT_KIND : int32_t {
    WEB_INPUT_RIGHT_CLICK,
    WEB_INPUT_PRESS,
    WEB_INPUT_MOVE,
    WEB_INPUT_RELEASE,
    WEB_INPUT_KEY,
    WEB_INPUT_CHARACTER,
    WEB_INPUT_CLICK,
    WEB_INPUT_CONTROL_CHARACTER,
};
struct WEB_INPUT {
    WEB_INPUT_KIND kind = WEB_INPUT_MOVE;
    int16_t x = 0;
    int16_t y = 0;
    int32_t code = 0;  // key or character code
};
// Reads the first parameter's name as "x,y" (two 16-bit numbers, as an image
// map sends them). False when there is none or it does not read so.
bool read_web_click(const char* const* names, int32_t parameter_count, int16_t& x, int16_t& y);
// Reads the first parameter as one of the inputs above; false when it is none.
bool read_web_input(const char* const* names, const char* const* values, int32_t parameter_count, WEB_INPUT& input);
// Reads the input and queues its steps; false (nothing queued) when the
// parameters are no input.
bool queue_web_input(const char* const* names, const char* const* values, int32_t parameter_count);
// Queues the steps of one input.
void queue_web_input(const WEB_INPUT& input);
// Hands the next waiting step to the input state (input_state.h); true when
// there was one. The step counts as seen by the next call.
bool deliver_web_input();
// Steps wait to be delivered.
bool web_input_waiting();
