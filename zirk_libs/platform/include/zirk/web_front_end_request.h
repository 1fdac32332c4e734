// One HTTP request of the embedded web front-end: its parts, its parameters, and the reading of it.
//
// The request is split into its parts first and only then are the path and
// the parameters URL-decoded, each on its own, so an encoded line break, "&",
// "=" or zero byte can never change where a part begins or ends.
#pragma once

#include <cstdint>
#include <string>

// The parameter arrays hold this many names and values.
constexpr int32_t WEB_MAX_PARAMETERS = 50;

enum class WEB_REQUEST_STATUS {
    complete,             // a request to answer
    incomplete,           // lacks "HTTP/" or the Accept, User-Agent or Host header: no answer
    too_many_parameters,  // more parameters than the arrays hold: refused
};

struct WEB_REQUEST {
    WEB_REQUEST() = default;
    // The name and value arrays point into the request's own texts.
    WEB_REQUEST(const WEB_REQUEST&) = delete;
    WEB_REQUEST& operator=(const WEB_REQUEST&) = delete;

    std::string request_line;
    std::string accept;
    std::string user_agent;
    // Without the port.
    std::string host;
    std::string method;
    // Decoded; without one leading "/" and one trailing "/". May hold any byte.
    std::string path;
    // The raw text after "?", when there is one.
    bool has_query = false;
    std::string query;
    // The Accept header names "text/vnd.wap.wml".
    bool wap_client = false;

    // Decoded parameters, from the query (or, for POST, the body). A
    // parameter without "=" has only a name: its value is null.
    int32_t parameter_count = 0;
    const char* names[WEB_MAX_PARAMETERS] = {};
    const char* values[WEB_MAX_PARAMETERS] = {};
    std::string name_texts[WEB_MAX_PARAMETERS];
    std::string value_texts[WEB_MAX_PARAMETERS];

    // Back to the empty request.
    void clear();
};

// Reads the received bytes (one receive is one whole request) into the request.
WEB_REQUEST_STATUS parse_web_request(const char* data, int32_t length, WEB_REQUEST& request);

// "%" and two characters become one byte, a character that is not a
// hexadecimal digit counting as the digit A; a "%" without two characters
// after it stays as it is.
std::string web_url_decode(const std::string& text);
