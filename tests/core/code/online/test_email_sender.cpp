// E-mail through a local aiosmtpd receiver: STARTTLS with log-in, SMTPS, and the refused parameters.
#include <gtest/gtest.h>

#include <string>

#include "local_smtp_server.h"
#include "model/world/world.h"
#include "online/email_sender.h"
#include "online/ftp_client.h"

namespace {

using test_support::LOCAL_SMTP_SERVER;

// Each test gets its own receiver, and the parameter selects how the connection is encrypted.
class EmailSender : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown still runs.
        if (!LOCAL_SMTP_SERVER::available()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        // The receiver must be up before its certificate file and port are read below.
        ASSERT_TRUE(server_.start(GetParam()));
        // The mail tests set their certificate authority and time limit through the FTP client's
        // options. The receiver's own authority is needed for its certificate to be accepted.
        ftp_client_options().ca_file = server_.ca_file();
        ftp_client_options().timeout_milliseconds = 5000;
        world_.smtp_server = "127.0.0.1";
        world_.smtp_port = server_.port();
        world_.smtp_use_ssl = std::string(GetParam()) == "smtps" ? 1 : 0;
        world_.email_user_name = "mailer";
        world_.email_password = "mail-Pa55";
        world_.email_sender_name = "Ada Gray";
        world_.email_sender_address = "ada@league.example";
    }
    // The options outlive the fixture, so they go back to their defaults; otherwise later tests
    // would keep this receiver's authority and the short time limit.
    void TearDown() override { ftp_client_options() = FTP_CLIENT_OPTIONS{}; }

    LOCAL_SMTP_SERVER server_;
    WORLD world_;
};

TEST_P(EmailSender, TheTestMailReachesTheReceiverAfterLogIn) {
    std::string error;
    ASSERT_TRUE(send_test_email(world_, error)) << error;
    const auto messages = server_.messages();
    // This has to be an ASSERT, as the next line reads the first element.
    ASSERT_EQ(messages.size(), 1u);
    const std::string& mail = messages[0];
    // The receiver puts the envelope and the log-in state in front of the mail, with plain line
    // feeds. The test mail goes from the sender's address to that same address.
    EXPECT_NE(mail.find("MAIL FROM:ada@league.example\nRCPT TO:ada@league.example\nAUTH:yes\n"), std::string::npos);
    EXPECT_NE(mail.find("Subject: Fenwold Baseball Email Test\r\n"), std::string::npos);
    EXPECT_NE(mail.find("From: \"Your Fenwold Baseball\" <ada@league.example>\r\n"), std::string::npos);
    EXPECT_NE(mail.find("To: \"Ada Gray\" <ada@league.example>\r\n"), std::string::npos);
    // The blank line at the start ties the match to the beginning of the body.
    EXPECT_NE(mail.find("\r\n\r\nTest succeeded, your settings appear to be correct. Well done :)\r\n"),
              std::string::npos);
    EXPECT_EQ(mail.find("mail-Pa55"), std::string::npos);

    // A wrong password is refused by the server and its text names no password.
    world_.email_password = "wrong-Pa55";
    EXPECT_FALSE(send_test_email(world_, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("wrong-Pa55"), std::string::npos);
    // The one mail is still the first; the refused attempt delivered nothing.
    EXPECT_EQ(server_.messages().size(), 1u);
}

// Runs the fixture's test once for each mode.
INSTANTIATE_TEST_SUITE_P(Security, EmailSender, ::testing::Values("starttls", "smtps"));

// Missing parameters are gathered into one message, so port 0 and a null subject are both
// reported. A line break is refused because the rest of the value would become a command or header
// line of its own, such as a second recipient.
TEST(EmailMessage, RefusedParametersSendNothing) {
    const struct {
        int32_t port;
        const char* subject;
        const char* address;
        const char* error;
    } table[] = {
        {0, nullptr, "a@b.example",
         "my_send_email - cannot send email:\nMissing parameter smtp_port\nMissing parameter subject\n"},
        {25, "Hi", "a@b.example\nRCPT TO:<c@d.example>",
         "my_send_email - cannot send email:\nLine break in parameter recipient\n"},
        {25, "Hi\r\nBcc: c@d.example", "a@b.example",
         "my_send_email - cannot send email:\nLine break in parameter subject\n"},
    };
    for (const auto& row : table) {
        // The old text shows that the error is replaced, not added to.
        std::string error = "old";
        // Port 9 of the loopback is closed: a connection attempt would fail with another text.
        EXPECT_FALSE(my_send_email("127.0.0.1", row.port, false, "", "", "Ann", row.address, 1, row.subject, "Body",
                                   "League", "league@b.example", error));
        EXPECT_EQ(error, row.error);
    }
}

// The date and message id are passed in, so the whole mail can be compared. The single bytes F6
// and E9 become UTF-8 before the header is encoded (F6 turns into C3 B6), while the plain ASCII
// name is only quoted. The bare line feed in the body becomes CR LF, and a final CR LF is added.
TEST(EmailMessage, HeadersAndBodyAsSent) {
    const std::string message =
        build_email_message("J\xF6rg", "j@b.example", 2, "Caf\xE9 news", "<p>line one\nline two</p>", "League",
                            "l@b.example", "Fri, 01 Jan 2010 14:05:00 +0000", "1.2.3@fenwold");
    EXPECT_EQ(message,
              "Date: Fri, 01 Jan 2010 14:05:00 +0000\r\n"
              "Message-ID: <1.2.3@fenwold>\r\n"
              "From: \"League\" <l@b.example>\r\n"
              "To: =?UTF-8?B?SsO2cmc=?= <j@b.example>\r\n"
              "Subject: =?UTF-8?B?Q2Fmw6kgbmV3cw==?=\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/html; charset=UTF-8\r\n"
              "Content-Transfer-Encoding: 8bit\r\n\r\n"
              "<p>line one\r\nline two</p>\r\n");
}

// SMTP limits a line to 998 characters plus its line end, and 1200 exceeds that.
TEST(EmailMessage, ABodyWithALineLongerThanSmtpAllowsGoesAsBase64) {
    const std::string line(1200, 'x');
    const std::string message = build_email_message("Ann", "a@b.example", 2, "Hi", ("<p>" + line + "</p>").c_str(),
                                                    "League", "l@b.example", "Fri, 01 Jan 2010 14:05:00 +0000", "1@f");
    const size_t body = message.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    // Only the part before the blank line is searched, so the body cannot satisfy the check.
    EXPECT_NE(message.substr(0, body).find("Content-Transfer-Encoding: base64"), std::string::npos);
    std::string encoded;
    // Walks the body line by line. Each line must end in CR LF, and MIME allows at most 76
    // characters of base64 in it. The ASSERT also stops the walk when no line end is found.
    for (size_t at = body + 4; at < message.size();) {
        const size_t end = message.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - at, 76u);
        encoded += message.substr(at, end - at);
        at = end + 2;
    }
    // The closing CR LF is part of the encoded data: 1207 characters and 2 for the line end make
    // 1209 bytes.
    EXPECT_EQ(test_support::LOCAL_SMTP_SERVER::decode_base64(encoded), "<p>" + line + "</p>\r\n");
}

}  // namespace
