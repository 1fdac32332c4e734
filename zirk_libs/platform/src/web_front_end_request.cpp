// Reading one HTTP request of the embedded web front-end: request line, the three headers it needs, parameters.
#include "zirk/web_front_end_request.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

int32_t hex_digit_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 10;
}

// The value of a header line that begins with the name: after the name and
// any blanks, to the end of the line.
bool header_value(std::string_view line, std::string_view name, std::string& value)
{
    if (line.substr(0, name.size()) != name) return false;
    size_t start = name.size();
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    value.assign(line.substr(start));
    return true;
}

}  // namespace

void WEB_REQUEST::clear()
{
    request_line.clear();
    accept.clear();
    user_agent.clear();
    host.clear();
    method.clear();
    path.clear();
    has_query = false;
    query.clear();
    wap_client = false;
    parameter_count = 0;
    for (int32_t i = 0; i < WEB_MAX_PARAMETERS; ++i) {
        names[i] = nullptr;
        values[i] = nullptr;
        name_texts[i].clear();
        value_texts[i].clear();
    }
}

std::string web_url_decode(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(hex_digit_value(text[i + 1]) * 16 + hex_digit_value(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

WEB_REQUEST_STATUS parse_web_request(const char* data, int32_t length, WEB_REQUEST& request)
{
    request.clear();
    if (data == nullptr || length <= 0) return WEB_REQUEST_STATUS::incomplete;
    const std::string_view text(data, static_cast<size_t>(length));

    // The header block ends at the first blank line; the body follows it.
    const size_t head_end = text.find("\r\n\r\n");
    const bool has_body = head_end != std::string_view::npos;
    const std::string_view head = has_body ? text.substr(0, head_end) : text;
    const std::string_view body = has_body ? text.substr(head_end + 4) : std::string_view();

    // Lines end at CR or LF; the first is the request line.
    std::vector<std::string_view> lines;
    for (size_t pos = 0; pos <= head.size();) {
        const size_t end = std::min(head.find_first_of("\r\n", pos), head.size());
        lines.push_back(head.substr(pos, end - pos));
        if (end == head.size()) break;
        pos = end + 1;
        if (head[end] == '\r' && pos < head.size() && head[pos] == '\n') ++pos;
    }
    const std::string_view line = lines.front();
    request.request_line.assign(line);

    bool have_accept = false, have_agent = false, have_host = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!have_accept) have_accept = header_value(lines[i], "Accept:", request.accept);
        if (!have_agent) have_agent = header_value(lines[i], "User-Agent:", request.user_agent);
        if (!have_host && header_value(lines[i], "Host:", request.host)) {
            have_host = true;
            const size_t colon = request.host.find(':');
            if (colon != std::string::npos) request.host.resize(colon);
        }
    }
    if (line.find("HTTP/") == std::string_view::npos || !have_accept || !have_agent || !have_host) {
        return WEB_REQUEST_STATUS::incomplete;
    }
    request.wap_client = request.accept.find("text/vnd.wap.wml") != std::string::npos;

    // Method, then the path after the blank that follows it, then the query.
    const size_t method_end = std::min(line.find(' '), line.size());
    request.method.assign(line.substr(0, method_end));
    std::string_view rest = method_end < line.size() ? line.substr(method_end + 1) : std::string_view();
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    const size_t path_end = std::min(rest.find_first_of(" ?"), rest.size());
    request.path = web_url_decode(std::string(rest.substr(0, path_end)));
    if (path_end < rest.size() && rest[path_end] == '?') {
        request.has_query = true;
        const std::string_view after = rest.substr(path_end + 1);
        request.query.assign(after.substr(0, std::min(after.find(' '), after.size())));
    }
    if (!request.path.empty() && request.path.back() == '/') request.path.pop_back();

    // Parameters: the body of a POST, else the query.
    std::string_view source;
    bool has_source;
    if (same_ignoring_case(request.method, "post")) {
        has_source = has_body;
        source = body;
    } else {
        has_source = request.has_query;
        source = request.query;
    }
    if (!has_source) return WEB_REQUEST_STATUS::complete;
    source = source.substr(0, std::min(source.find_first_of("\r\n "), source.size()));

    std::vector<std::string_view> parts;
    for (size_t pos = 0;;) {
        const size_t end = std::min(source.find('&', pos), source.size());
        parts.push_back(source.substr(pos, end - pos));
        if (end == source.size()) break;
        pos = end + 1;
    }
    size_t count = parts.size();
    if (parts.back().substr(0, parts.back().find('=')).empty()) --count;
    if (count > static_cast<size_t>(WEB_MAX_PARAMETERS)) return WEB_REQUEST_STATUS::too_many_parameters;

    for (size_t i = 0; i < count; ++i) {
        const size_t equals = parts[i].find('=');
        request.name_texts[i] = web_url_decode(std::string(parts[i].substr(0, equals)));
        request.names[i] = request.name_texts[i].c_str();
        if (equals != std::string_view::npos) {
            request.value_texts[i] = web_url_decode(std::string(parts[i].substr(equals + 1)));
            request.values[i] = request.value_texts[i].c_str();
        }
    }
    request.parameter_count = static_cast<int32_t>(count);
    return WEB_REQUEST_STATUS::complete;
}
