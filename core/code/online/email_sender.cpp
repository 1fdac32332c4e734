/*
 * Turns a subject, a body and two mailboxes into one MIME message and hands it to an SMTP server
 * through libcurl. my_send_email checks its parameters, stamps a date and id, lets
 * build_email_message write the text, then runs one blocking transfer in which read_message feeds
 * that text to libcurl piece by piece. The helpers above convert in a fixed order: code page to
 * UTF-8, then line ends, then the length check that picks 8bit or base64. Time limits and the CA
 * file come from ftp_client_options, so mail and FTP share those settings.
 */
#include "online/email_sender.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <utility>

#include "model/world/world.h"
#include "online/ftp_client.h"
#include "zirk/text_encoding.h"

namespace {

bool is_ascii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Whole groups of three only. Writing the test as i + 2 < size keeps it right for short input,
    // where size - 2 would wrap around.
    for (; i + 2 < bytes.size(); i += 3) {
        // The cast through uint8_t keeps bytes from 0x80 up from being sign-extended into the
        // other bits of n. "Man" gives 0x4D616E and so "TWFu".
        const uint32_t n = (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16) |
                           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8) |
                           static_cast<uint8_t>(bytes[i + 2]);
        out += {digits[n >> 18], digits[(n >> 12) & 63], digits[(n >> 6) & 63], digits[n & 63]};
    }
    // One byte left over: its 8 bits fill two digits and "==" pads the group, so "M" gives "TQ==".
    // Two bytes left over give three digits and one "=", so "Ma" gives "TWE=".
    if (i + 1 == bytes.size()) {
        const uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
        out += {digits[n >> 18], digits[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16) |
                           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8);
        out += {digits[n >> 18], digits[(n >> 12) & 63], digits[(n >> 6) & 63], '='};
    }
    return out;
}

// A header text: as it is when ASCII, else one RFC 2047 encoded word of its UTF-8 form.
std::string header_text(const std::string& cp1252) {
    // ASCII bytes are the same in code page 1252 and UTF-8, so they need no conversion.
    if (is_ascii(cp1252)) return cp1252;
    return "=?UTF-8?B?" + base64(cp1252_to_utf8(cp1252)) + "?=";
}

// An empty name gives the bare address in angle brackets. Otherwise Bob becomes "Bob" <address>.
std::string mailbox(const std::string& name, const std::string& address) {
    if (name.empty()) return "<" + address + ">";
    std::string shown = header_text(name);
    // An unchanged text was ASCII and is quoted, so a comma in the name doesn't split the address
    // list. An encoded word must stay unquoted, or mail readers would show it undecoded.
    if (shown == name) shown = "\"" + name + "\"";
    return shown + " <" + address + ">";
}

// CRLF line ends for every line of the text.
std::string crlf_lines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // The LF of a CRLF pair is skipped, so the pair counts as one line end; a lone CR or
            // LF becomes CRLF too. "a\rb\n" turns into "a\r\nb\r\n".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    // The size test comes first because size() - 2 would wrap for a shorter text. Empty input
    // therefore ends up as a single CRLF.
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
    return out;
}

// SMTP allows 998 octets in a line before its CRLF.
bool has_long_line(const std::string& crlf_text) {
    size_t start = 0;
    while (start < crlf_text.size()) {
        size_t end = crlf_text.find("\r\n", start);
        if (end == std::string::npos) end = crlf_text.size();
        // Exactly 998 still passes. The count excludes the CRLF, which the step of 2 below jumps
        // over.
        if (end - start > 998) return true;
        start = end + 2;
    }
    return false;
}

// Reading position in a message that it points to but doesn't own; the string must outlive the
// transfer.
struct UPLOAD {
    const std::string* text;
    size_t at = 0;
};

// libcurl's read callback: copies what fits and moves the position on. With 100 bytes of text and
// room for 64 it returns 64, 36 and then 0, which libcurl takes as the end of the mail.
size_t read_message(char* buffer, size_t size, size_t count, void* data) {
    auto* upload = static_cast<UPLOAD*>(data);
    const size_t room = size * count;
    const size_t left = upload->text->size() - upload->at;
    const size_t taken = left < room ? left : room;
    std::memcpy(buffer, upload->text->data() + upload->at, taken);
    upload->at += taken;
    return taken;
}

}  // namespace

// Date and id come from the caller, so the same arguments give the same message. Names, addresses
// and subject become std::string here and must not be null; my_send_email checks that first.
std::string build_email_message(const char* recipient_name, const char* recipient_address, int32_t body_kind,
                                const char* subject, const char* body, const char* sender_name,
                                const char* sender_address, const std::string& date, const std::string& message_id) {
    std::string message;
    message += "Date: " + date + "\r\n";
    message += "Message-ID: <" + message_id + ">\r\n";
    message += "From: " + mailbox(sender_name, sender_address) + "\r\n";
    message += "To: " + mailbox(recipient_name, recipient_address) + "\r\n";
    message += "Subject: " + header_text(subject) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += std::string("Content-Type: ") + (body_kind == 2 ? "text/html" : "text/plain") + "; charset=UTF-8\r\n";
    // Converted before it is measured, as the limit counts octets and a character above ASCII
    // takes more than one in UTF-8.
    const std::string lines = crlf_lines(cp1252_to_utf8(body));
    if (!has_long_line(lines)) {
        message += "Content-Transfer-Encoding: 8bit\r\n\r\n";
        return message + lines;
    }
    // A line longer than SMTP allows would be refused by the server: such a body travels as base64.
    message += "Content-Transfer-Encoding: base64\r\n\r\n";
    // The CRLF lines are what gets encoded, so the decoded body has the same line ends as an 8bit
    // one.
    const std::string encoded = base64(lines);
    // substr shortens the last piece by itself: 200 digits go out as lines of 76, 76 and 48.
    for (size_t at = 0; at < encoded.size(); at += 76) message += encoded.substr(at, 76) + "\r\n";
    return message;
}

bool my_send_email(const char* smtp_server, int32_t smtp_port, bool use_ssl, const char* smtp_user,
                   const char* smtp_password, const char* recipient_name, const char* recipient_address,
                   int32_t body_kind, const char* subject, const char* body, const char* sender_name,
                   const char* sender_address, std::string& error_text) {
    error_text.clear();
    // Problems are gathered rather than returned one at a time, so a single call reports them all.
    // A null user or password is not among them, since the log-in is optional.
    std::string missing;
    if (smtp_server == nullptr) missing += "Missing parameter smtp_server\n";
    if (smtp_port <= 0) missing += "Missing parameter smtp_port\n";
    if (recipient_name == nullptr) missing += "Missing parameter recipient name\n";
    if (recipient_address == nullptr) missing += "Missing parameter recipient\n";
    if (subject == nullptr) missing += "Missing parameter subject\n";
    if (body == nullptr) missing += "Missing parameter message body\n";
    if (sender_name == nullptr) missing += "Missing parameter sender name\n";
    if (sender_address == nullptr) missing += "Missing parameter sender address\n";
    // A line break would start a header or an SMTP command of its own.
    const std::pair<const char*, const char*> headers[] = {
        {"smtp_server", smtp_server}, {"recipient name", recipient_name}, {"recipient", recipient_address},
        {"subject", subject},         {"sender name", sender_name},       {"sender address", sender_address}};
    for (const auto& [label, text] : headers) {
        // A null text was reported above already, and strpbrk may not be given one.
        if (text != nullptr && std::strpbrk(text, "\r\n") != nullptr) {
            missing += std::string("Line break in parameter ") + label + "\n";
        }
    }
    if (!missing.empty()) {
        error_text = "my_send_email - cannot send email:\n" + missing;
        return false;
    }

    char date[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S %z", &local);
    // Counts up for the life of the process, so two mails sent within the same second still get
    // different ids; the process id separates programs running side by side.
    static int32_t sequence = 0;
    const std::string id =
        std::to_string(now) + "." + std::to_string(getpid()) + "." + std::to_string(++sequence) + "@fenwold";
    const std::string message = build_email_message(recipient_name, recipient_address, body_kind, subject, body,
                                                    sender_name, sender_address, date, id);

    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        error_text = "The mail sender could not be made.";
        return false;
    }
    const std::string url =
        std::string(use_ssl ? "smtps://" : "smtp://") + smtp_server + ":" + std::to_string(smtp_port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (!use_ssl) curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (!ftp_client_options().ca_file.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, ftp_client_options().ca_file.c_str());
    }
    // A null or empty user name sends no log-in at all; with a user name, a null password becomes
    // an empty one.
    if (smtp_user != nullptr && smtp_user[0] != '\0') {
        curl_easy_setopt(curl, CURLOPT_USERNAME, smtp_user);
        curl_easy_setopt(curl, CURLOPT_PASSWORD, smtp_password != nullptr ? smtp_password : "");
    }
    // The envelope addresses, which the server routes by. They are given apart from the From and
    // To headers inside the message.
    const std::string from = std::string("<") + sender_address + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    // curl_slist_append copies the string, so the temporary may go. libcurl doesn't copy the list
    // itself, which is why it is freed only after the transfer.
    curl_slist* recipients = curl_slist_append(nullptr, (std::string("<") + recipient_address + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    UPLOAD upload{&message};
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &read_message);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    int32_t timeout = ftp_client_options().timeout_milliseconds;
    // The division below drops the remainder, so 2500 ms becomes 2 s. The floor keeps the result
    // at 1 or more, as 0 would select libcurl's own default connect timeout.
    if (timeout < 1000) timeout = 1000;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout / 1000));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(timeout / 1000));
    char error_buffer[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // The buffer starts empty, so text in it comes from this transfer and says more than the
        // general text for the code.
        error_text = error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code);
        return false;
    }
    return true;
}

bool send_test_email(const WORLD& world, std::string& error_text) {
    // The world's sender address serves as both recipient and sender, so the test mail comes back
    // to the user. Body kind 1 makes it plain text.
    return my_send_email(world.smtp_server.c_str(), world.smtp_port, world.smtp_use_ssl != 0,
                         world.email_user_name.c_str(), world.email_password.c_str(),
                         world.email_sender_name.c_str(), world.email_sender_address.c_str(), 1, "Fenwold Baseball Email Test",
                         "Test succeeded, your settings appear to be correct. Well done :)", "Your Fenwold Baseball",
                         world.email_sender_address.c_str(), error_text);
}
