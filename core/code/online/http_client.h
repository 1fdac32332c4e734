// HTTP_PROGRESS: the program's HTTP client (GET into memory or into a file, the content length from a header
// request), with a time-out, a percent notification paced in time that may abort the transfer, and the
// answer whether a failed request ran into its time-out. "https://" addresses are fetched with certificate
// checks; other addresses as "http://".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class HTTP_PROGRESS {
public:
    // Told the percent done (0 to 100; 0 while the size is unknown) at most once per interval while a transfer
    // runs, also while no data arrives, so that a waiting transfer can be cancelled; false aborts.
    using NOTIFY = std::function<bool(int32_t percent)>;
    // The interval of a new notification; one pacing is shared by every HTTP_PROGRESS of the program.
    static constexpr int32_t DEFAULT_INTERVAL_MS = 500;

    // A time-out below 1000 milliseconds counts as 1000; it bounds the connection and each wait for data (in
    // whole seconds), not the whole transfer.
    explicit HTTP_PROGRESS(int32_t timeout_milliseconds);

    void set_progress(NOTIFY notify, int32_t interval_ms = DEFAULT_INTERVAL_MS);
    // The body into text; false on any failure (no connection, time-out, abort or an HTTP status of 400 and
    // above).
    bool get_to_memory(const std::string& address, std::string& text);
    // The body into the file (created or replaced); a failed transfer removes what it wrote.
    bool get_to_file(const std::string& address, const std::string& path);
    // The length the server announces; false when it names none.
    bool get_content_length(const std::string& address, int64_t& length);

    int32_t timeout_milliseconds() const { return timeout_; }
    // The last request failed because it ran into its time-out.
    bool timed_out() const { return timed_out_; }
    // The last request was stopped by the notification.
    bool aborted() const { return aborted_; }
    // The HTTP status of the last request (0 without an answer).
    int32_t status() const { return status_; }
    const std::string& error_text() const { return error_; }

    // The address as fetched: an "https://" address as it is, any other with "http://" (a missing scheme
    // added); empty for an address naming another scheme.
    static std::string normalised_address(const std::string& address);

private:
    bool perform(const std::string& address, bool head, size_t (*sink)(char*, size_t, size_t, void*), void* data,
                 int64_t* length);

    int32_t timeout_;
    NOTIFY notify_;
    int32_t interval_ = DEFAULT_INTERVAL_MS;
    bool timed_out_ = false;
    bool aborted_ = false;
    int32_t status_ = 0;
    std::string error_;

    friend int http_progress_callback(void* data, int64_t total, int64_t now, int64_t, int64_t);
};
