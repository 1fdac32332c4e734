// The embedded web front-end's server: sites and pages, the poll step, the responses and the error pages.
#include "zirk/web_front_end.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <new>

#include "zirk/engine_messages.h"
#include "zirk/input_state.h"
#include "zirk/socket.h"
#include "zirk/web_codecs.h"

namespace {

constexpr int32_t ENGINE_ERROR_HTTP_MEMORY = 0x0050;

// One step of the browser's input, handed to the input state in one pump.
struct INPUT_STEP {
    enum KIND : uint8_t { MOVE, PRESS, RELEASE, KEY, CHARACTER, CONTROL_CHARACTER } kind = MOVE;
    uint32_t button = 0;
    int16_t x = 0;
    int16_t y = 0;
    int32_t code = 0;
};

struct SERVER_STATE {
    std::unique_ptr<TCPIP> sockets;
    std::vector<std::unique_ptr<WEB_SITE>> sites;
    std::vector<char> receive_buffer;
    std::vector<char> content_buffer;
    WEB_REQUEST request;
    std::deque<INPUT_STEP> input;
    // A step was delivered by the last pump and the loop has not pumped since.
    bool step_unseen = false;
    bool polling = false;
    bool shutdown_pending = false;
};

SERVER_STATE& server()
{
    static SERVER_STATE state;
    return state;
}

void free_server()
{
    SERVER_STATE& s = server();
    s.sockets.reset();
    s.sites.clear();
    std::vector<char>().swap(s.receive_buffer);
    std::vector<char>().swap(s.content_buffer);
    s.request.clear();
    s.input.clear();
    s.step_unseen = false;
    s.shutdown_pending = false;
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equals_ignoring_case(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool begins_ignoring_case(const std::string& text, const std::string& prefix)
{
    return prefix.size() <= text.size() && equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

// The text with the characters that mean something in HTML (and, for WML,
// "$") written as entities, so a requested name can never become markup.
std::string escape_markup(const std::string& text, bool wml)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            case '\0': escaped += "&#65533;"; break;
            case '$':
                escaped += wml ? "$$" : "$";
                break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

std::string not_found_html(const std::string& path)
{
    return "<html>\n\n<head>\n\t<title>HTTP Error - Not Found</title>\n</head>\n\n<body>\n\n\t<strong>\n\t\tPage "
           "cannot be found<br>\n\t</strong>\n\n\t<br>\n\t\"" +
           escape_markup(path, false) +
           "\" was not found on this server.<br>\n\tPlease check your request and try "
           "again.\n\n</body>\n\n</html>\n";
}

std::string not_found_wml(const std::string& path)
{
    return "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"http://www.wapforum.org/DTD/wml_1.1.xml\">\n"
           "<wml>\n<card id=\"card1\" title=\"System Error\">\n<p>\nPage cannot be found<br/>\n\"" +
           escape_markup(path, true) +
           "\" was not found on this server.<br/>\nPlease check your request and try again.\n</p>\n</card>\n</wml>\n";
}

const char* const BAD_REQUEST_HTML =
    "<html>\n\n<head>\n\t<title>HTTP Error - Bad Request</title>\n</head>\n\n<body>\n\n\t<strong>\n\t\tToo many "
    "parameters<br>\n\t</strong>\n\n</body>\n\n</html>\n";

void send_response(int16_t slot, const char* status, const std::string& content_type, bool no_cache,
                   const char* content, int32_t content_length)
{
    const time_t now = std::time(nullptr);
    std::string response;
    try {
        response.reserve(static_cast<size_t>(content_length) + 512);
        response += "HTTP/1.1 ";
        response += status;
        response += "\r\nLast-Modified: ";
        response += format_web_date(static_cast<int64_t>(now));
        response += "\r\n";
        if (no_cache) {
            response += "Expires: ";
            response += format_web_date(static_cast<int64_t>(now) - 60);
            response += "\r\n";
            response += "Cache-Control: no-cache, must-revalidate\r\n";
            response += "Pragma: no-cache\r\n";
        }
        char length_line[48];
        std::snprintf(length_line, sizeof(length_line), "Content-Length: %d\r\n", content_length);
        response += length_line;
        response += "Content-Type: " + content_type;
        if (content_type == "image/jpg" || content_type == "image/vnd.wap.wbmp") response += "\r\nAccept-Ranges: bytes";
        response += "\r\n\r\n";
        response.append(content, static_cast<size_t>(content_length));
    } catch (const std::bad_alloc&) {
        fatal_engine_error(ENGINE_ERROR_HTTP_MEMORY);
    }
    server().sockets->send_all(slot, response.data(), static_cast<int32_t>(response.size()));
}

void answer_request(int16_t slot, const char* data, int32_t length)
{
    SERVER_STATE& s = server();
    WEB_REQUEST& request = s.request;
    const WEB_REQUEST_STATUS status = parse_web_request(data, length, request);
    if (status == WEB_REQUEST_STATUS::incomplete) return;
    if (status == WEB_REQUEST_STATUS::too_many_parameters) {
        send_response(slot, "400 Bad Request", "text/html", false, BAD_REQUEST_HTML,
                      static_cast<int32_t>(std::char_traits<char>::length(BAD_REQUEST_HTML)));
        request.clear();
        return;
    }

    const WEB_SITE* site = find_web_site(request.host.c_str(), false);
    const char first = request.method.empty() ? '\0' : request.method[0];
    // By index, with a copy of each page: a page function may register pages.
    for (size_t i = 0; site != nullptr && i < site->pages.size(); ++i) {
        const WEB_PAGE page = site->pages[i];
        const bool matches = page.exact_match ? equals_ignoring_case(page.path, request.path)
                                              : begins_ignoring_case(request.path, page.path);
        if (!matches) continue;
        const bool allowed = (first == 'G' && (page.allowed_methods & WEB_METHOD_GET)) ||
                             (first == 'P' && (page.allowed_methods & WEB_METHOD_POST));
        int32_t content_length = 0;
        if (!page.function(request.names, request.values, allowed ? request.parameter_count : 0,
                           s.content_buffer.data(), WEB_CONTENT_BUFFER_SIZE, content_length)) {
            continue;
        }
        if (content_length < 0 || content_length >= WEB_CONTENT_BUFFER_SIZE) continue;
        if (!s.sockets) return;
        send_response(slot, "200 OK", page.content_type, page.no_cache != 0, s.content_buffer.data(), content_length);
        request.clear();
        return;
    }

    const std::string page = request.wap_client ? not_found_wml(request.path) : not_found_html(request.path);
    send_response(slot, "404 Not Found", request.wap_client ? "text/vnd.wap.wml" : "text/html", false, page.data(),
                  static_cast<int32_t>(page.size()));
    request.clear();
}

// A 16-bit number as "%hd" reads it: blanks, an optional sign, digits.
bool read_short(const char*& p, int16_t& value)
{
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    int32_t number = 0;
    while (*p >= '0' && *p <= '9') {
        number = number * 10 + (*p++ - '0');
        if (number > 32768) return false;
    }
    if (negative) number = -number;
    if (number > 32767) return false;
    value = static_cast<int16_t>(number);
    return true;
}

}  // namespace

bool start_web_front_end(bool listen_on_all_addresses, uint16_t port)
{
    SERVER_STATE& s = server();
    if (s.sockets) return false;
    try {
        s.receive_buffer.assign(static_cast<size_t>(WEB_RECEIVE_BUFFER_SIZE), '\0');
        s.content_buffer.assign(static_cast<size_t>(WEB_CONTENT_BUFFER_SIZE), '\0');
        s.sockets = std::make_unique<TCPIP>(1, 0);
    } catch (const std::bad_alloc&) {
        fatal_engine_error(ENGINE_ERROR_HTTP_MEMORY);
    }
    find_web_site(nullptr, true);
    s.request.clear();
    if (!s.sockets->listen_on_host(port, listen_on_all_addresses)) {
        s.sockets.reset();
        return false;
    }
    return true;
}

bool web_front_end_is_running()
{
    return server().sockets != nullptr;
}

uint16_t get_web_front_end_port()
{
    return server().sockets ? server().sockets->get_group_port(0) : 0;
}

const TCPIP* get_web_front_end_sockets()
{
    return server().sockets.get();
}

WEB_SITE* find_web_site(const char* host_name, bool create)
{
    SERVER_STATE& s = server();
    WEB_SITE* default_site = nullptr;
    for (const std::unique_ptr<WEB_SITE>& site : s.sites) {
        if (!site->has_host_name) {
            if (default_site == nullptr) default_site = site.get();
            if (host_name == nullptr) return site.get();
        } else if (host_name != nullptr && equals_ignoring_case(site->host_name, host_name)) {
            return site.get();
        }
    }
    if (!create) return host_name == nullptr ? nullptr : default_site;
    try {
        auto site = std::make_unique<WEB_SITE>();
        site->has_host_name = host_name != nullptr;
        if (host_name != nullptr) site->host_name = host_name;
        s.sites.push_back(std::move(site));
    } catch (const std::bad_alloc&) {
        fatal_engine_error(ENGINE_ERROR_HTTP_MEMORY);
    }
    return s.sites.back().get();
}

void register_web_page(const char* content_type, const char* path, WEB_PAGE_FUNCTION function)
{
    if (function == nullptr) return;
    WEB_SITE* site = find_web_site(nullptr, true);
    try {
        WEB_PAGE page;
        page.content_type = content_type == nullptr ? "" : content_type;
        page.path = path == nullptr ? "" : path;
        if (!page.path.empty() && page.path.front() == '/') page.path.erase(0, 1);
        page.function = function;
        site->pages.push_back(std::move(page));
    } catch (const std::bad_alloc&) {
        fatal_engine_error(ENGINE_ERROR_HTTP_MEMORY);
    }
}

void poll_web_front_end()
{
    SERVER_STATE& s = server();
    // A page function may run a modal loop that polls again: that poll does nothing. Input the program has
    // not seen yet keeps the next request waiting, so that it is answered with what the input did.
    if (s.polling || !s.sockets || !s.input.empty() || s.step_unseen) return;
    s.polling = true;

    int16_t slot = -1;
    uint16_t port = 0;
    s.sockets->accept_connection(slot, port);
    for (int16_t i = 0; s.sockets && !s.shutdown_pending && i < s.sockets->get_slot_count(); ++i) {
        const int32_t got = s.sockets->receive(i, s.receive_buffer.data(), WEB_RECEIVE_BUFFER_SIZE - 1);
        if (got <= 0) continue;
        s.receive_buffer[static_cast<size_t>(got)] = '\0';
        answer_request(i, s.receive_buffer.data(), got);
    }

    s.polling = false;
    if (s.shutdown_pending) free_server();
}

void shutdown_web_front_end()
{
    SERVER_STATE& s = server();
    if (s.polling) {
        s.shutdown_pending = true;
        return;
    }
    free_server();
}

bool read_web_click(const char* const* names, int32_t parameter_count, int16_t& x, int16_t& y)
{
    if (names == nullptr || parameter_count < 1 || names[0] == nullptr) return false;
    const char* p = names[0];
    int16_t a = 0, b = 0;
    if (!read_short(p, a) || *p++ != ',' || !read_short(p, b)) return false;
    x = a;
    y = b;
    return true;
}

bool read_web_input(const char* const* names, const char* const* values, int32_t parameter_count, WEB_INPUT& input)
{
    if (names == nullptr || values == nullptr || parameter_count < 1 || names[0] == nullptr || values[0] == nullptr)
        return false;
    static const struct {
        const char* name;
        WEB_INPUT_KIND kind;
    } KINDS[] = {{"right", WEB_INPUT_RIGHT_CLICK}, {"press", WEB_INPUT_PRESS}, {"move", WEB_INPUT_MOVE},
                 {"release", WEB_INPUT_RELEASE},   {"key", WEB_INPUT_KEY},     {"char", WEB_INPUT_CHARACTER},
                 {"ctrl", WEB_INPUT_CONTROL_CHARACTER}};
    for (const auto& entry : KINDS) {
        if (std::strcmp(names[0], entry.name) != 0) continue;
        const char* p = values[0];
        WEB_INPUT read;
        read.kind = entry.kind;
        if (entry.kind == WEB_INPUT_KEY || entry.kind == WEB_INPUT_CHARACTER ||
            entry.kind == WEB_INPUT_CONTROL_CHARACTER) {
            int16_t code = 0;
            if (!read_short(p, code) || *p != '\0' || code <= 0) return false;
            if (entry.kind == WEB_INPUT_CONTROL_CHARACTER && (code < 'a' || code > 'z')) return false;
            read.code = code;
        } else if (!read_short(p, read.x) || *p++ != ',' || !read_short(p, read.y) || *p != '\0') {
            return false;
        }
        input = read;
        return true;
    }
    return false;
}

bool queue_web_input(const char* const* names, const char* const* values, int32_t parameter_count)
{
    WEB_INPUT input;
    if (read_web_click(names, parameter_count, input.x, input.y)) {
        input.kind = WEB_INPUT_CLICK;
    } else if (!read_web_input(names, values, parameter_count, input)) {
        return false;
    }
    queue_web_input(input);
    return true;
}

void queue_web_input(const WEB_INPUT& input)
{
    std::deque<INPUT_STEP>& steps = server().input;
    auto step = [&](INPUT_STEP::KIND kind, uint32_t button) {
        INPUT_STEP next;
        next.kind = kind;
        next.button = button;
        next.x = input.x;
        next.y = input.y;
        next.code = input.code;
        steps.push_back(next);
    };
    // A click or a press comes as a hand makes it: the pointer moves there first (the objects under it take the
    // hover in that frame), then the button goes down, then up.
    switch (input.kind) {
        case WEB_INPUT_CLICK:
        case WEB_INPUT_RIGHT_CLICK:
        case WEB_INPUT_PRESS: step(INPUT_STEP::MOVE, 0); break;
        default: break;
    }
    switch (input.kind) {
        case WEB_INPUT_CLICK:
            step(INPUT_STEP::PRESS, MOUSE_BUTTON_LEFT);
            step(INPUT_STEP::RELEASE, MOUSE_BUTTON_LEFT);
            break;
        case WEB_INPUT_RIGHT_CLICK:
            step(INPUT_STEP::PRESS, MOUSE_BUTTON_RIGHT);
            step(INPUT_STEP::RELEASE, MOUSE_BUTTON_RIGHT);
            break;
        case WEB_INPUT_PRESS: step(INPUT_STEP::PRESS, MOUSE_BUTTON_LEFT); break;
        case WEB_INPUT_MOVE: step(INPUT_STEP::MOVE, 0); break;
        case WEB_INPUT_RELEASE: step(INPUT_STEP::RELEASE, MOUSE_BUTTON_LEFT); break;
        case WEB_INPUT_KEY: step(INPUT_STEP::KEY, 0); break;
        case WEB_INPUT_CHARACTER: step(INPUT_STEP::CHARACTER, 0); break;
        case WEB_INPUT_CONTROL_CHARACTER: step(INPUT_STEP::CONTROL_CHARACTER, 0); break;
    }
}

bool deliver_web_input()
{
    SERVER_STATE& s = server();
    s.step_unseen = false;
    if (s.input.empty()) return false;
    const INPUT_STEP step = s.input.front();
    s.input.pop_front();
    switch (step.kind) {
        case INPUT_STEP::MOVE: on_mouse_move(step.x, step.y); break;
        case INPUT_STEP::PRESS:
        case INPUT_STEP::RELEASE:
            // The button goes down or up where the browser's pointer is.
            if (input_state.mouse_x != step.x || input_state.mouse_y != step.y) on_mouse_move(step.x, step.y);
            on_mouse_button(step.button, step.kind == INPUT_STEP::PRESS);
            break;
        case INPUT_STEP::KEY: on_key_down(step.code); break;
        case INPUT_STEP::CHARACTER: on_typed_character(step.code, false, false); break;
        // The letter arrives as Windows sends Ctrl with a letter: its control code, raised by the Ctrl state.
        case INPUT_STEP::CONTROL_CHARACTER: on_typed_character(step.code - 96, true, false); break;
    }
    s.step_unseen = true;
    return true;
}

bool web_input_waiting()
{
    return !server().input.empty();
}
