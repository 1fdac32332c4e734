// Sends one e-mail through an SMTP server: "smtps://" with SSL, else "smtp://" with STARTTLS when the
// server offers it; the log-in only with a user name. The program writes the message itself: Date,
// Message-ID, From (name and address), To, Subject (RFC 2047 when not ASCII), a text/plain or text/html body
// and CRLF lines; the program's code page 1252 texts go out as UTF-8.
#pragma once

#include <cstdint>
#include <string>

// body_kind 2 sends an HTML body, any other value plain text. error_text is cleared first; a missing
// parameter, or a line break in the subject, a name or an address, gives its line after
// "my_send_email - cannot send email:\n" and nothing is sent. True when the server took the mail.
bool my_send_email(const char* smtp_server, int32_t smtp_port, bool use_ssl, const char* smtp_user,
                   const char* smtp_password, const char* recipient_name, const char* recipient_address,
                   int32_t body_kind, const char* subject, const char* body, const char* sender_name,
                   const char* sender_address, std::string& error_text);

// The message as sent (headers and body, CRLF lines), for a given date and message id. The body goes as
// 8-bit UTF-8, or as base64 in lines of 76 when one of its lines is longer than SMTP's 998 octets.
std::string build_email_message(const char* recipient_name, const char* recipient_address, int32_t body_kind,
                                const char* subject, const char* body, const char* sender_name,
                                const char* sender_address, const std::string& date, const std::string& message_id);

class WORLD;
// The settings dialog's e-mail test: "Fenwold Baseball Email Test" from "Your Fenwold Baseball" to the world's own sender address,
// through the world's SMTP settings.
bool send_test_email(const WORLD& world, std::string& error_text);
