// The HTTP client over libcurl.
#include "online/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <mutex>

namespace {

// The first request initialises libcurl for the whole program; std::call_once makes requests
// starting at the same time on other threads wait until that is done.
void start_curl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t to_string(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// libcurl wants the number of bytes taken. std::fwrite returns whole items, hence the
// multiplication; on a full disk the result falls short of what was offered and libcurl ends the
// transfer with a write error.
size_t to_file(char* data, size_t size, size_t count, void* user) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

size_t nowhere(char*, size_t size, size_t count, void*) { return size * count; }

// The start has to be given in lower case, since only the text's characters are lowered before the
// comparison. A text shorter than the start does not match.
bool starts_with_ignoring_case(const std::string& text, const char* start) {
    for (size_t i = 0; start[i] != '\0'; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != start[i]) return false;
    return true;
}

}  // namespace

namespace {

// When the last notification of any HTTP_PROGRESS was given: the transfer's own time, whatever clock the
// program's pages run on.
using TRANSFER_CLOCK = std::chrono::steady_clock;
// Because it is shared, a transfer that begins 200 ms after another one's notification waits about
// 300 ms more for its own first call when its interval is 500 ms.
TRANSFER_CLOCK::time_point last_notification;

}  // namespace

// libcurl stops the transfer when this returns 1. Once the notification has answered false,
// aborted_ stays set until the next perform(), so it is not asked again. With an interval of 0 or
// less it is never called.
int http_progress_callback(void* data, int64_t total, int64_t now, int64_t, int64_t) {
    auto* self = static_cast<HTTP_PROGRESS*>(data);
    if (!self->notify_) return 0;
    if (self->aborted_) return 1;
    const TRANSFER_CLOCK::time_point tick = TRANSFER_CLOCK::now();
    if (self->interval_ > 0 && tick - last_notification > std::chrono::milliseconds(self->interval_)) {
        last_notification = tick;
        // With 512 of 2048 bytes received this gives 25; an unknown total of 0 gives 0 and is
        // never divided by.
        const auto percent = static_cast<int32_t>(total > 0 ? std::min<int64_t>(100, now * 100 / total) : 0);
        if (!self->notify_(percent)) self->aborted_ = true;
    }
    return self->aborted_ ? 1 : 0;
}

namespace {

int progress_trampoline(void* data, curl_off_t total, curl_off_t now, curl_off_t up_total, curl_off_t up_now) {
    return http_progress_callback(data, total, now, up_total, up_now);
}

}  // namespace

HTTP_PROGRESS::HTTP_PROGRESS(int32_t timeout_milliseconds) : timeout_(std::max(timeout_milliseconds, 1000)) {}

void HTTP_PROGRESS::set_progress(NOTIFY notify, int32_t interval_ms) {
    notify_ = std::move(notify);
    interval_ = interval_ms;
}

std::string HTTP_PROGRESS::normalised_address(const std::string& address) {
    if (starts_with_ignoring_case(address, "https://") || starts_with_ignoring_case(address, "http://"))
        return address;
    if (address.find("://") != std::string::npos) return {};
    return "http://" + address;
}

bool HTTP_PROGRESS::perform(const std::string& address, bool head, size_t (*sink)(char*, size_t, size_t, void*),
                            void* data, int64_t* length) {
    timed_out_ = aborted_ = false;
    status_ = 0;
    error_.clear();
    const std::string url = normalised_address(address);
    if (url.empty()) {
        error_ = "unsupported address";
        return false;
    }
    start_curl();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        error_ = "no HTTP handle";
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are limited separately, so that an answer cannot lead the request to a scheme
    // other than these two.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The time-out bounds the connection and each wait for data, in whole seconds, never the whole transfer:
    // a long download that keeps receiving goes on.
    const long seconds = std::max(1L, static_cast<long>(timeout_ / 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    // Less than one byte a second for that many seconds ends the request with the same code as a
    // connection that takes too long, so timed_out_ covers both.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(curl, CURLOPT_NOBODY, head ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, sink);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, data);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress_trampoline);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // libcurl calls the progress function only when this option is 0; a header request runs
    // without notifications and cannot be cancelled by them.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, notify_ && !head ? 0L : 1L);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    status_ = static_cast<int32_t>(status);
    if (length != nullptr) {
        curl_off_t announced = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        *length = announced;
    }
    curl_easy_cleanup(curl);
    timed_out_ = code == CURLE_OPERATION_TIMEDOUT;
    if (code != CURLE_OK) {
        error_ = curl_easy_strerror(code);
        return false;
    }
    // An error status is no failure to libcurl without CURLOPT_FAILONERROR, so the error page has
    // already gone to the sink by now; the callers throw it away.
    if (status_ >= 400) {
        error_ = "HTTP status " + std::to_string(status_);
        return false;
    }
    return true;
}

bool HTTP_PROGRESS::get_to_memory(const std::string& address, std::string& text) {
    std::string body;
    if (!perform(address, false, to_string, &body, nullptr)) return false;
    text = std::move(body);
    return true;
}

bool HTTP_PROGRESS::get_to_file(const std::string& address, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error_ = "cannot write " + path;
        return false;
    }
    const bool ok = perform(address, false, to_file, file, nullptr);
    // The file is closed before it may be removed, and a failed close counts as a failure because
    // the last buffered bytes may be written only then.
    const bool closed = std::fclose(file) == 0;
    if (ok && closed) return true;
    std::remove(path.c_str());
    return false;
}

bool HTTP_PROGRESS::get_content_length(const std::string& address, int64_t& length) {
    int64_t announced = -1;
    if (!perform(address, true, nowhere, nullptr, &announced) || announced < 0) return false;
    length = announced;
    return true;
}
