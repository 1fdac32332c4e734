// Tests of the embedded web front-end: reading requests, choosing pages, the answers, over loopback only.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "zirk/input_key_queue.h"
#include "zirk/input_state.h"
#include "zirk/socket.h"
#include "zirk/web_front_end.h"

namespace {

// --- Pages the tests register --------------------------------------------------

struct PAGE_LOG {
    int32_t calls = 0;
    int32_t count = -1;
    std::vector<std::string> names;
    std::vector<bool> has_value;
    std::vector<std::string> values;
    int32_t depth = 0, deepest = 0;
    int32_t calls_inside_modal = -1;
};
PAGE_LOG g_log;

void log_call(const char* const* names, const char* const* values, int32_t count) {
    ++g_log.calls;
    g_log.count = count;
    g_log.names.clear();
    g_log.values.clear();
    g_log.has_value.clear();
    for (int32_t i = 0; i < count; ++i) {
        g_log.names.push_back(names[i]);
        g_log.has_value.push_back(values[i] != nullptr);
        g_log.values.push_back(values[i] != nullptr ? values[i] : "");
    }
}

bool write_text(const char* text, char* content, int32_t size, int32_t& length) {
    length = static_cast<int32_t>(std::strlen(text));
    if (length >= size) return false;
    std::memcpy(content, text, static_cast<size_t>(length) + 1);
    return true;
}

bool index_page(const char* const* names, const char* const* values, int32_t count, char* content,
                int32_t size, int32_t& length) {
    log_call(names, values, count);
    queue_web_input(names, values, count);
    return write_text("<html>index</html>", content, size, length);
}

const std::string& screen_bytes() {
    static const std::string bytes = [] {
        std::string b(3000, '\0');
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i % 251);
        return b;
    }();
    return bytes;
}

bool screen_page(const char* const*, const char* const*, int32_t, char* content, int32_t, int32_t& length) {
    std::memcpy(content, screen_bytes().data(), screen_bytes().size());
    length = static_cast<int32_t>(screen_bytes().size());
    return true;
}

bool form_page(const char* const* names, const char* const* values, int32_t count, char* content,
               int32_t size, int32_t& length) {
    log_call(names, values, count);
    return write_text("form", content, size, length);
}

bool refusing_page(const char* const*, const char* const*, int32_t, char*, int32_t, int32_t&) {
    return false;
}

bool second_choice_page(const char* const*, const char* const*, int32_t, char* content, int32_t size,
                        int32_t& length) {
    return write_text("second", content, size, length);
}

bool fullest_page(const char* const*, const char* const*, int32_t, char* content, int32_t size,
                  int32_t& length) {
    length = size - 1;
    std::memset(content, 'f', static_cast<size_t>(length));
    return true;
}

bool overlong_page(const char* const*, const char* const*, int32_t, char*, int32_t size, int32_t& length) {
    length = size;
    return true;
}

// The browser's socket, for the page that sends a further request while it runs.
int g_browser_socket = -1;
std::string get(const std::string& target, const std::string& accept = "text/html, */*");

// Runs a "modal loop" that polls the front-end again, as a dialog would,
// while the browser's next request is already waiting.
bool modal_page(const char* const*, const char* const*, int32_t, char* content, int32_t size, int32_t& length)
{
    ++g_log.calls;
    g_log.deepest = std::max(g_log.deepest, ++g_log.depth);
    const int32_t calls_before = g_log.calls;
    const std::string next = get("/index.html");
    if (g_browser_socket >= 0) ::send(g_browser_socket, next.data(), next.size(), MSG_NOSIGNAL);
    for (int i = 0; i < 20; ++i) {
        poll_web_front_end();
        ::usleep(1000);
    }
    g_log.calls_inside_modal = g_log.calls - calls_before;
    --g_log.depth;
    return write_text("modal", content, size, length);
}

bool quitting_page(const char* const*, const char* const*, int32_t, char* content, int32_t size,
                   int32_t& length) {
    shutdown_web_front_end();
    return write_text("bye", content, size, length);
}

// --- A browser on loopback ---------------------------------------------------------

class BROWSER {
public:
    explicit BROWSER(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof(server)) == 0;
    }
    ~BROWSER() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool connected() const { return connected_; }
    int socket() const { return fd_; }

    // Sends the request and polls the front-end until a whole answer came
    // (bounded); "" when none came. The answer is read on a second thread, as
    // a browser reads while the server sends.
    std::string exchange(const std::string& request, int polls = 3000) {
        if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size())) {
            return "";
        }
        // Bytes of a later answer that arrived with an earlier one wait here.
        std::string answer = std::move(pending_);
        pending_.clear();
        std::atomic<bool> done{complete(answer)};
        std::atomic<bool> stop{false};
        std::thread reader([&] {
            char buffer[65536];
            while (!stop && !complete(answer)) {
                const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
                if (got > 0) {
                    answer.append(buffer, static_cast<size_t>(got));
                } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                    break;
                } else {
                    ::usleep(200);
                }
            }
            done = true;
        });
        for (int i = 0; i < polls && !done; ++i) {
            poll_web_front_end();
            ::usleep(1000);
        }
        stop = true;
        reader.join();
        const size_t length = answer_length(answer);
        if (length > 0 && answer.size() > length) {
            pending_ = answer.substr(length);
            answer.resize(length);
        }
        return answer;
    }

    // What the peer sent, and whether it closed: 1 closed, 0 open, with nothing more to read now.
    int closed_after_polls(int polls) {
        for (int i = 0; i < polls; ++i) {
            poll_web_front_end();
            char byte;
            const ssize_t got = ::recv(fd_, &byte, 1, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return 1;
            ::usleep(1000);
        }
        return 0;
    }

private:
    // Length of the first whole answer in the bytes, 0 while it is incomplete.
    static size_t answer_length(const std::string& answer) {
        const size_t head_end = answer.find("\r\n\r\n");
        if (head_end == std::string::npos) return 0;
        const size_t at = answer.find("Content-Length: ");
        if (at == std::string::npos || at > head_end) return 0;
        const size_t length = head_end + 4 + std::stoul(answer.substr(at + 16));
        return answer.size() >= length ? length : 0;
    }
    static bool complete(const std::string& answer) { return answer_length(answer) > 0; }

    std::string pending_;
    int fd_ = -1;
    bool connected_ = false;
};

std::string get(const std::string& target, const std::string& accept) {
    return "GET " + target +
           " HTTP/1.1\r\nHost: 127.0.0.1:8008\r\nUser-Agent: test browser\r\nAccept: " + accept + "\r\n\r\n";
}

std::string body_of(const std::string& answer) {
    const size_t head_end = answer.find("\r\n\r\n");
    return head_end == std::string::npos ? "" : answer.substr(head_end + 4);
}

std::string head_of(const std::string& answer) { return answer.substr(0, answer.find("\r\n\r\n") + 4); }

std::string not_found_page(const std::string& shown) {
    return "<html>\n\n<head>\n\t<title>HTTP Error - Not "
           "Found</title>\n</head>\n\n<body>\n\n\t<strong>\n\t\tPage "
           "cannot be found<br>\n\t</strong>\n\n\t<br>\n\t\"" +
           shown +
           "\" was not found on this server.<br>\n\tPlease check your request and try "
           "again.\n\n</body>\n\n</html>\n";
}

// A running front-end on a free loopback port with the test pages and one browser.
class WebFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = PAGE_LOG{};
        ASSERT_TRUE(start_web_front_end(false, 0));
        register_web_page("text/html", "index.html", index_page);
        register_web_page("image/jpg", "/screen.jpg", screen_page);
        register_web_page("text/html", "form", form_page);
        register_web_page("text/html", "maybe", refusing_page);
        register_web_page("text/html", "maybe", second_choice_page);
        register_web_page("text/plain", "fullest", fullest_page);
        register_web_page("text/plain", "overlong", overlong_page);
        register_web_page("text/html", "modal", modal_page);
        register_web_page("text/html", "quit", quitting_page);
        browser = std::make_unique<BROWSER>(get_web_front_end_port());
        ASSERT_TRUE(browser->connected());
    }
    void TearDown() override { shutdown_web_front_end(); }

    std::unique_ptr<BROWSER> browser;
};

}  // namespace

// --- Reading requests ------------------------------------------------------------------

TEST(WebRequestParsing, PartsOfTheRequest) {
    const std::string headers = "\r\nAccept: \t text/html\r\nUser-Agent: b\r\nHost: Example.org:8008\r\n\r\n";
    struct CASE {
        std::string request;
        WEB_REQUEST_STATUS status;
        const char* method;
        std::string path;
        int32_t count;
    };
    const CASE cases[] = {
        {"GET /index.html HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "index.html", 0},
        {"GET /INDEX.HTML/ HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "INDEX.HTML", 0},
        {"GET / HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "", 0},
        {"GET /a%20b%2F HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "a b", 0},
        {"GET /index.html%00.jpg HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET",
         std::string("index.html\0.jpg", 15), 0},
        {"GET /a%0D%0AHost:%20evil%0D%0A%0D%0Ax HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET",
         "a\r\nHost: evil\r\n\r\nx", 0},
        {"GET /a?x=1&y=2& HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "a", 2},
        {"GET /a?& HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "a", 1},
        {"GET /a? HTTP/1.1" + headers, WEB_REQUEST_STATUS::complete, "GET", "a", 0},
        {"HEAD /a?x HTTP/1.0" + headers, WEB_REQUEST_STATUS::complete, "HEAD", "a", 1},
        {"GET /index.html\r\nAccept: a\r\nUser-Agent: b\r\nHost: c\r\n\r\n", WEB_REQUEST_STATUS::incomplete,
         "", "", 0},
        {"GET / HTTP/1.1\r\nUser-Agent: b\r\nHost: c\r\n\r\n", WEB_REQUEST_STATUS::incomplete, "", "", 0},
        {"GET / HTTP/1.1\r\nAccept: a\r\nHost: c\r\n\r\n", WEB_REQUEST_STATUS::incomplete, "", "", 0},
        {"GET / HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\n\r\n", WEB_REQUEST_STATUS::incomplete, "", "", 0},
        // Header names count only at the start of a header line, never inside the path or the body.
        {"GET /Host:x HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\n\r\n", WEB_REQUEST_STATUS::incomplete, "", "",
         0},
        {"POST /f HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\n\r\nHost: c", WEB_REQUEST_STATUS::incomplete, "",
         "", 0},
        {"", WEB_REQUEST_STATUS::incomplete, "", "", 0},
    };
    for (const CASE& c : cases) {
        WEB_REQUEST request;
        const WEB_REQUEST_STATUS status =
            parse_web_request(c.request.data(), static_cast<int32_t>(c.request.size()), request);
        SCOPED_TRACE(c.request);
        ASSERT_EQ(status, c.status);
        if (status != WEB_REQUEST_STATUS::complete) continue;
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.parameter_count, c.count);
        EXPECT_EQ(request.host, "Example.org");
        EXPECT_EQ(request.accept, "text/html");
        EXPECT_FALSE(request.wap_client);
    }
}

TEST(WebRequestParsing, ParametersAreSplitBeforeTheyAreDecoded) {
    const std::string request =
        "GET /a?12,34&x=1%262&y=%3D%3D&%26=%0D%0A%00z&last= HTTP/1.1\r\nAccept: text/vnd.wap.wml\r\n"
        "User-Agent: b\r\nHost: h\r\n\r\n";
    WEB_REQUEST r;
    ASSERT_EQ(parse_web_request(request.data(), static_cast<int32_t>(request.size()), r),
              WEB_REQUEST_STATUS::complete);
    EXPECT_TRUE(r.wap_client);
    EXPECT_TRUE(r.has_query);
    ASSERT_EQ(r.parameter_count, 5);
    EXPECT_STREQ(r.names[0], "12,34");
    EXPECT_EQ(r.values[0], nullptr);
    EXPECT_STREQ(r.names[1], "x");
    EXPECT_STREQ(r.values[1], "1&2");
    EXPECT_STREQ(r.values[2], "==");
    EXPECT_STREQ(r.names[3], "&");
    EXPECT_EQ(r.value_texts[3], std::string("\r\n\0z", 4));
    EXPECT_STREQ(r.names[4], "last");
    EXPECT_STREQ(r.values[4], "");
}

TEST(WebRequestParsing, PostParametersComeFromTheBody) {
    const std::string head = " /form?q=1 HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\nHost: h\r\n";
    struct CASE {
        std::string request;
        int32_t count;
        const char* first_value;
    };
    const CASE cases[] = {
        {"POST" + head + "\r\nname=Bob%20Smith&age=7", 2, "Bob Smith"},
        {"post" + head + "\r\nname=Ann other=1", 1, "Ann"},  // the scan ends at a blank
        {"POST" + head + "\r\nname=Cy\r\nmore", 1, "Cy"},
        {"POST" + head, 0, nullptr},  // no blank line: no body
        {"GET" + head + "\r\nname=ignored", 1, "1"},
    };
    for (const CASE& c : cases) {
        WEB_REQUEST r;
        SCOPED_TRACE(c.request);
        ASSERT_EQ(parse_web_request(c.request.data(), static_cast<int32_t>(c.request.size()), r),
                  WEB_REQUEST_STATUS::complete);
        ASSERT_EQ(r.parameter_count, c.count);
        if (c.first_value != nullptr) {
            EXPECT_STREQ(r.values[0], c.first_value);
        }
    }
}

TEST(WebRequestParsing, MoreParametersThanTheArraysHoldAreRefused) {
    for (int32_t n : {WEB_MAX_PARAMETERS, WEB_MAX_PARAMETERS + 1, 500}) {
        std::string query;
        for (int32_t i = 0; i < n; ++i) {
            query.append(i > 0 ? "&p" : "p");
            query.append(std::to_string(i));
            query.append("=v");
        }
        std::string request = "GET /a?";
        request.append(query);
        request.append(" HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\nHost: h\r\n\r\n");
        WEB_REQUEST r;
        const WEB_REQUEST_STATUS status =
            parse_web_request(request.data(), static_cast<int32_t>(request.size()), r);
        if (n <= WEB_MAX_PARAMETERS) {
            ASSERT_EQ(status, WEB_REQUEST_STATUS::complete);
            EXPECT_EQ(r.parameter_count, n);
            EXPECT_STREQ(r.names[n - 1], ("p" + std::to_string(n - 1)).c_str());
        } else {
            EXPECT_EQ(status, WEB_REQUEST_STATUS::too_many_parameters) << n;
        }
    }
}

TEST(WebRequestParsing, UrlDecoding) {
    struct CASE {
        const char* text;
        std::string decoded;
    };
    const CASE cases[] = {
        {"a%41%62", "aAb"}, {"%2f%2F", "//"}, {"%zz", "\xAA"},
        {"%4", "%4"},       {"50%", "50%"},   {"%00", std::string(1, '\0')},
        {"a+b", "a+b"},
    };
    for (const CASE& c : cases) EXPECT_EQ(web_url_decode(c.text), c.decoded) << c.text;
}

// --- Answers -------------------------------------------------------------------------------

TEST_F(WebFrontEnd, RegisteredPageAnswersWithTheNoCacheHeaders) {
    const std::string answer = browser->exchange(get("/index.html"));
    const std::regex head(
        "HTTP/1\\.1 200 OK\r\n"
        "Last-Modified: (Sun|Mon|Tue|Wed|Thu|Fri|Sat), \\d\\d "
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "\\d{4} \\d\\d:\\d\\d:\\d\\d GMT\r\n"
        "Expires: [A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d GMT\r\n"
        "Cache-Control: no-cache, must-revalidate\r\n"
        "Pragma: no-cache\r\n"
        "Content-Length: 18\r\n"
        "Content-Type: text/html\r\n\r\n");
    EXPECT_TRUE(std::regex_match(head_of(answer), head)) << answer;
    EXPECT_EQ(body_of(answer), "<html>index</html>");
    EXPECT_EQ(g_log.calls, 1);
    EXPECT_FALSE(web_input_waiting());

    // The connection stays open for the next request; names ignore case and a trailing "/".
    const std::string again = browser->exchange(get("/INDEX.HTML/"));
    EXPECT_EQ(body_of(again), "<html>index</html>");
    EXPECT_EQ(g_log.calls, 2);
}

TEST_F(WebFrontEnd, RequestWithoutUserAgentGetsNoAnswer) {
    const std::string answer =
        browser->exchange("GET /index.html HTTP/1.1\r\nHost: h\r\nAccept: */*\r\n\r\n", 30);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(g_log.calls, 0);
    EXPECT_EQ(body_of(browser->exchange(get("/index.html"))), "<html>index</html>");
}

TEST_F(WebFrontEnd, ScreenPictureCarriesTheAcceptRangesLine) {
    const std::string answer = browser->exchange(get("/screen.jpg"));
    EXPECT_NE(head_of(answer).find(
                  "\r\nContent-Length: 3000\r\nContent-Type: image/jpg\r\nAccept-Ranges: bytes\r\n\r\n"),
              std::string::npos)
        << head_of(answer);
    EXPECT_TRUE(body_of(answer) == screen_bytes());
}

TEST_F(WebFrontEnd, UnknownPathGetsTheNotFoundPageWithTheNameEscaped) {
    struct CASE {
        std::string target;
        std::string shown;
    };
    const CASE cases[] = {
        {"/nothing/here", "nothing/here"},
        {"/%3Cscript%3Ealert('x')%3C/script%3E", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"/<b>\"a&b\"</b>", "&lt;b&gt;&quot;a&amp;b&quot;&lt;/b&gt;"},
        {"/index.html%00", "index.html&#65533;"},
        {"/index.htmlx", "index.htmlx"},
    };
    for (const CASE& c : cases) {
        const std::string answer = browser->exchange(get(c.target));
        SCOPED_TRACE(c.target);
        EXPECT_EQ(answer.rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
        EXPECT_NE(answer.find("\r\nContent-Type: text/html\r\n\r\n"), std::string::npos);
        EXPECT_EQ(answer.find("Cache-Control"), std::string::npos);
        EXPECT_EQ(body_of(answer), not_found_page(c.shown));
    }
    EXPECT_EQ(g_log.calls, 0);
}

TEST_F(WebFrontEnd, WapClientGetsTheWmlNotFoundPage) {
    const std::string answer = browser->exchange(get("/a$b<c>", "text/vnd.wap.wml, image/vnd.wap.wbmp"));
    EXPECT_EQ(answer.rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
    EXPECT_NE(answer.find("\r\nContent-Type: text/vnd.wap.wml\r\n\r\n"), std::string::npos);
    const std::string body = body_of(answer);
    EXPECT_NE(body.find("<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\""), std::string::npos);
    EXPECT_NE(body.find("<card id=\"card1\" title=\"System Error\">"), std::string::npos);
    EXPECT_NE(body.find("Page cannot be found"), std::string::npos);
    EXPECT_NE(body.find("\"a$$b&lt;c&gt;\" was not found on this server."), std::string::npos) << body;
    EXPECT_NE(body.find("Please check your request and try again."), std::string::npos);
}

// A click is answered at once and reaches the input state as a hand's click does, one step a pump: the pointer
// moves there, the button goes down, then up; the browser's next request waits until the program has seen the
// release.
TEST_F(WebFrontEnd, AClickIsAnsweredThenPlayedStepByStepBeforeTheNextRequest) {
    EXPECT_EQ(body_of(browser->exchange(get("/index.html?100,200"))), "<html>index</html>");
    ASSERT_EQ(g_log.count, 1);
    EXPECT_EQ(g_log.names[0], "100,200");
    EXPECT_FALSE(g_log.has_value[0]);
    EXPECT_TRUE(web_input_waiting());
    EXPECT_EQ(browser->exchange(get("/screen.jpg"), 50), "");  // held while the click waits

    input_state.mouse_buttons = 0;
    ASSERT_TRUE(deliver_web_input());
    EXPECT_EQ(input_state.mouse_x, 100);
    EXPECT_EQ(input_state.mouse_y, 200);
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    ASSERT_TRUE(deliver_web_input());
    EXPECT_EQ(input_state.mouse_buttons, MOUSE_BUTTON_LEFT);
    EXPECT_EQ(browser->exchange("", 20), "");
    ASSERT_TRUE(deliver_web_input());
    EXPECT_EQ(input_state.mouse_buttons, 0u);
    EXPECT_FALSE(web_input_waiting());
    EXPECT_EQ(browser->exchange("", 20), "");  // the release is not seen before the next pump
    EXPECT_FALSE(deliver_web_input());
    EXPECT_TRUE(body_of(browser->exchange("")) == screen_bytes());

    // Texts that read as no input queue nothing; the other inputs queue their steps.
    for (const char* target : {"/index.html", "/index.html?abc", "/index.html?1;2", "/index.html?99999,1"}) {
        browser->exchange(get(target));
        EXPECT_FALSE(web_input_waiting()) << target;
    }
    EXPECT_EQ(g_log.calls, 5);
    // The buttons held after each step.
    struct CASE {
        const char* query;
        std::vector<uint32_t> held;
    };
    const CASE cases[] = {{"right=5,6", {0, MOUSE_BUTTON_RIGHT, 0}},
                          {"press=5,6", {0, MOUSE_BUTTON_LEFT}},
                          {"move=7,8", {MOUSE_BUTTON_LEFT}},
                          {"release=7,8", {0}},
                          {"key=27", {0}},
                          {"ctrl=97", {0}}};
    KEY_QUEUE keys;
    for (const CASE& c : cases) {
        browser->exchange(get(std::string("/index.html?") + c.query));
        std::vector<uint32_t> held;
        while (deliver_web_input()) held.push_back(input_state.mouse_buttons);
        EXPECT_EQ(held, c.held) << c.query;
    }
    EXPECT_EQ(input_state.last_key, 27);
    input_state.last_key = -1;
    // A letter typed with Ctrl arrives with its Ctrl state, as the window's Ctrl+A does; Ctrl with anything
    // but a letter is no input.
    TYPED_KEY typed;
    ASSERT_TRUE(KEY_QUEUE::pop(typed));
    EXPECT_EQ(typed.character, 'a');
    EXPECT_TRUE(typed.control);
    for (const char* query : {"ctrl=5", "ctrl=65", "ctrl=123"}) {
        browser->exchange(get(std::string("/index.html?") + query));
        EXPECT_FALSE(web_input_waiting()) << query;
    }
}

TEST_F(WebFrontEnd, ParametersReachThePageOnlyForItsMethods) {
    browser->exchange("POST /form HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\nHost: h\r\n\r\nname=Al%26Bo&n=2");
    ASSERT_EQ(g_log.count, 2);
    EXPECT_EQ(g_log.values[0], "Al&Bo");

    browser->exchange("HEAD /form?x=1 HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\nHost: h\r\n\r\n");
    EXPECT_EQ(g_log.calls, 2);
    EXPECT_EQ(g_log.count, 0);

    WEB_SITE* site = find_web_site(nullptr, false);
    ASSERT_NE(site, nullptr);
    for (WEB_PAGE& page : site->pages) {
        if (page.path == "form") page.allowed_methods = WEB_METHOD_POST;
    }
    browser->exchange(get("/form?x=1"));
    EXPECT_EQ(g_log.count, 0);
}

TEST_F(WebFrontEnd, TooManyParametersAreRefusedWithoutCallingThePage) {
    std::string query = "?1,2";
    for (int i = 0; i < WEB_MAX_PARAMETERS; ++i) query += "&p=1";
    const std::string answer = browser->exchange(get("/index.html" + query));
    EXPECT_EQ(answer.rfind("HTTP/1.1 400 Bad Request\r\n", 0), 0u) << answer;
    EXPECT_EQ(g_log.calls, 0);
    EXPECT_FALSE(web_input_waiting());
}

TEST_F(WebFrontEnd, PagesAreTriedInOrderAndContentMustFitTheBuffer) {
    EXPECT_EQ(body_of(browser->exchange(get("/maybe"))), "second");

    // A page filling the whole content buffer goes out whole.
    const std::string fullest = browser->exchange(get("/fullest"));
    EXPECT_NE(fullest.find("Content-Length: " + std::to_string(WEB_CONTENT_BUFFER_SIZE - 1) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(body_of(fullest), std::string(static_cast<size_t>(WEB_CONTENT_BUFFER_SIZE - 1), 'f'));

    // A length the buffer cannot hold is not a page.
    EXPECT_EQ(browser->exchange(get("/overlong")).rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
}

TEST_F(WebFrontEnd, PollInsideAPageReturnsAtOnce)
{
    g_browser_socket = browser->socket();
    const std::string answer = browser->exchange(get("/modal"));
    g_browser_socket = -1;
    EXPECT_EQ(g_log.deepest, 1);
    EXPECT_EQ(g_log.calls_inside_modal, 0);  // the waiting request was not served inside the page
    const std::string first = body_of(answer).substr(0, 5);
    EXPECT_EQ(first, "modal");
    // The waiting request is answered by the next poll.
    const std::string next = browser->exchange("");
    EXPECT_EQ(body_of(next).find("<html>index</html>"), 0u) << "first: " << answer << "\nnext: " << next;
}

TEST_F(WebFrontEnd, ShutdownFromInsideAPageWaitsForThePollToEnd) {
    EXPECT_EQ(body_of(browser->exchange(get("/quit"))), "bye");
    EXPECT_FALSE(web_front_end_is_running());
    EXPECT_EQ(find_web_site(nullptr, false), nullptr);
    poll_web_front_end();  // harmless
}

TEST_F(WebFrontEnd, SecondBrowserIsDisconnectedAtOnce) {
    BROWSER second(get_web_front_end_port());
    ASSERT_TRUE(second.connected());
    EXPECT_EQ(second.closed_after_polls(500), 1);
    EXPECT_EQ(body_of(browser->exchange(get("/index.html"))), "<html>index</html>");
}

TEST_F(WebFrontEnd, ListensOnLoopbackOnlyAndStartsOnce) {
    const TCPIP* sockets = get_web_front_end_sockets();
    ASSERT_NE(sockets, nullptr);
    ASSERT_EQ(sockets->get_listen_socket_count(0), 1);
    EXPECT_STREQ(format_ipv4_address(sockets->get_listen_address(0, 0)), "127.0.0.1");
    EXPECT_EQ(sockets->get_slot_count(), 1);
    EXPECT_FALSE(start_web_front_end(false, 0));

    shutdown_web_front_end();
    EXPECT_FALSE(web_front_end_is_running());
    EXPECT_EQ(get_web_front_end_port(), 0);
    EXPECT_EQ(get_web_front_end_sockets(), nullptr);
}

TEST(WebFrontEndSites, SitesAreFoundByHostIgnoringCase) {
    shutdown_web_front_end();
    EXPECT_EQ(find_web_site(nullptr, false), nullptr);
    EXPECT_EQ(find_web_site("games.example", false), nullptr);

    WEB_SITE* fallback = find_web_site(nullptr, true);
    ASSERT_NE(fallback, nullptr);
    EXPECT_FALSE(fallback->has_host_name);
    EXPECT_EQ(find_web_site(nullptr, false), fallback);
    EXPECT_EQ(find_web_site("games.example", false), fallback);

    WEB_SITE* named = find_web_site("games.example", true);
    ASSERT_NE(named, fallback);
    EXPECT_EQ(named->host_name, "games.example");
    EXPECT_EQ(find_web_site("GAMES.Example", false), named);
    EXPECT_EQ(find_web_site("games.example", true), named);
    EXPECT_EQ(find_web_site(nullptr, false), fallback);

    register_web_page("text/html", "/x.html", form_page);
    ASSERT_EQ(fallback->pages.size(), 1u);
    EXPECT_EQ(fallback->pages[0].path, "x.html");
    EXPECT_EQ(fallback->pages[0].allowed_methods, 255);
    EXPECT_EQ(fallback->pages[0].exact_match, 1);
    EXPECT_EQ(fallback->pages[0].no_cache, 1);
    register_web_page("text/html", "y.html", nullptr);
    EXPECT_EQ(fallback->pages.size(), 1u);
    EXPECT_TRUE(named->pages.empty());
    shutdown_web_front_end();
}

TEST(WebFrontEndSites, RequestsGoToTheSiteOfTheirHost) {
    g_log = PAGE_LOG{};
    ASSERT_TRUE(start_web_front_end(false, 0));
    register_web_page("text/html", "shared", index_page);
    WEB_SITE* named = find_web_site("special.example", true);
    WEB_PAGE page;
    page.path = "shared";
    page.content_type = "text/plain";
    page.function = second_choice_page;
    page.exact_match = 0;
    named->pages.push_back(page);

    BROWSER browser(get_web_front_end_port());
    ASSERT_TRUE(browser.connected());
    const std::string head = " HTTP/1.1\r\nAccept: a\r\nUser-Agent: b\r\nHost: SPECIAL.example:8008\r\n\r\n";
    EXPECT_EQ(body_of(browser.exchange("GET /shared/deeper" + head)),
              "second");  // prefix page of the named site
    EXPECT_EQ(body_of(browser.exchange(get("/shared"))), "<html>index</html>");  // unknown host: default site
    EXPECT_EQ(browser.exchange(get("/shared/deeper")).rfind("HTTP/1.1 404", 0), 0u);
    shutdown_web_front_end();
}

// Uses the fixed port 8008: run it alone.
TEST(WebFrontEndFixedPort, ListensOnPort8008ByDefault) {
    g_log = PAGE_LOG{};
    ASSERT_TRUE(start_web_front_end());
    EXPECT_EQ(get_web_front_end_port(), WEB_FRONT_END_PORT);
    EXPECT_EQ(WEB_FRONT_END_PORT, 8008);
    register_web_page("text/html", "index.html", index_page);
    BROWSER browser(8008);
    ASSERT_TRUE(browser.connected());
    EXPECT_EQ(body_of(browser.exchange(get("/index.html"))), "<html>index</html>");
    shutdown_web_front_end();
}
