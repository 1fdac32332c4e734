// A local SMTP receiver for tests: tests/support/local_smtp_server.py (aiosmtpd) on a free port of 127.0.0.1,
// in "starttls" or "smtps" mode, on a certificate made with openssl for 127.0.0.1 (a client trusts
// ca_file()), with the log-in "mailer" / "mail-Pa55". Every message received is written as "<n>.eml".
// Stopped and removed when the object goes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"
#include "zirk/codecs.h"

namespace test_support {

// Runs a Python mail server as a child process and lets a test read back the mail that the server
// leaves on disk. start() makes a temporary folder, puts a certificate, its key and a mail folder
// there, forks the server and polls for the file in which it reports its port. From then on port()
// gives the number read, while messages() looks into the folder afresh at each call and does not
// wait for mail still on its way. The destructor ends the child first and deletes the folder after
// that.
class LOCAL_SMTP_SERVER {
public:
    static bool available() {
        return std::system("/usr/bin/python3 -c 'import aiosmtpd' >/dev/null 2>&1 && command -v openssl "
                           ">/dev/null 2>&1") == 0;
    }
    bool start(const char* mode) {
        char pattern[] = "/tmp/fenwold_smtp_XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        if (!mkdtemp(pattern)) return false;
        work_ = pattern;
        std::filesystem::create_directories(work_ + "/mail");
        const std::string certificate = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                        "-addext subjectAltName=IP:127.0.0.1 -keyout '" + work_ +
                                        "/key.pem' -out '" + work_ + "/cert.pem' >/dev/null 2>&1";
        if (std::system(certificate.c_str()) != 0) return false;
        const std::string script = std::string(FENWOLD_SOURCE_DIR) + "/tests/support/local_smtp_server.py";
        const std::string port_file = work_ + "/port";
        const std::string mail = work_ + "/mail";
        const std::string cert = work_ + "/cert.pem";
        const std::string key = work_ + "/key.pem";
        // The arguments are built before the fork, so that the child has nothing to do but exec.
        pid_ = fork();
        if (pid_ == 0) {
            execl("/usr/bin/python3", "python3", script.c_str(), port_file.c_str(), mail.c_str(), cert.c_str(),
                  key.c_str(), mode, "mailer", "mail-Pa55", static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit keeps the child from running the test program's
            // exit handlers and flushing its copied output buffers.
            _exit(127);
        }
        // 200 tries 50 ms apart: the server has about 10 seconds to report its port.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(port_file);
            if (in >> port_) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    ~LOCAL_SMTP_SERVER() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code error;
        if (!work_.empty()) std::filesystem::remove_all(work_, error);
    }
    int port() const { return port_; }
    std::string ca_file() const { return work_ + "/cert.pem"; }
    // The messages received so far, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> all;
        // Numbering starts at 1 and the first gap ends the list: with 1.eml and 3.eml only the
        // first is returned.
        for (int i = 1; std::filesystem::exists(work_ + "/mail/" + std::to_string(i) + ".eml"); ++i) {
            all.push_back(test_support::read_file(work_ + "/mail/" + std::to_string(i) + ".eml"));
        }
        return all;
    }

    // A received message with its body decoded when it came base64-encoded.
    static std::string readable(const std::string& mail) {
        const size_t body = mail.find("\r\n\r\n");
        // Only the top headers count, so a multipart message that names base64 just inside its
        // parts comes back unchanged.
        if (body == std::string::npos ||
            mail.substr(0, body).find("Content-Transfer-Encoding: base64") == std::string::npos)
            return mail;
        std::string encoded;
        for (char c : mail.substr(body + 4))
            if (c != '\r' && c != '\n') encoded += c;
        return mail.substr(0, body + 4) + decode_base64(encoded);
    }
    static std::string decode_base64(const std::string& text) {
        // Room for three bytes per four characters and three spare: 8 characters give 9 bytes, cut
        // afterwards to the decoded count.
        std::string bytes(text.size() / 4 * 3 + 3, '\0');
        const int32_t count = base64_decode(text.c_str(), reinterpret_cast<uint8_t*>(bytes.data()),
                                            static_cast<int32_t>(bytes.size()));
        bytes.resize(count > 0 ? static_cast<size_t>(count) : 0);
        return bytes;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string work_;
};

}  // namespace test_support
