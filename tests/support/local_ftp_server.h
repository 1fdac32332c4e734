// A local FTP server for tests: pure-ftpd on a free port of 127.0.0.1, one virtual user (a temporary
// puredb made with pure-pw) whose home is a temporary folder, passive ports in a fixed range, and explicit
// TLS on a certificate made with openssl for 127.0.0.1 (the certificate is its own CA: a client trusts
// ca_file()). Stopped and removed when the object goes.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace test_support {

class LOCAL_FTP_SERVER {
public:
    static constexpr const char* USER = "league";
    static constexpr const char* PASSWORD = "Pa55-word";

    // True when pure-ftpd, pure-pw and openssl are installed and the tests run as root (the server's
    // virtual user owns its home).
    static bool available() {
        return geteuid() == 0 && std::system("command -v pure-ftpd >/dev/null 2>&1 && command -v pure-pw >/dev/null 2>&1 && "
                           "command -v openssl >/dev/null 2>&1") == 0;
    }

    // Starts the server; false when it never listened.
    bool start() {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/fenwold_ftp_XXXXXX";
        if (!mkdtemp(pattern)) return false;
        work_ = pattern;
        home_ = work_ + "/home";
        fs::create_directories(home_);
        fs::permissions(work_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        std::string quiet = " >/dev/null 2>&1";
        if (std::system(("chown 65534:65534 '" + home_ + "'" + quiet).c_str()) != 0) return false;
        // pure-pw's own hash costs seconds a log-in; a SHA-512 crypt hash keeps each log-in quick.
        std::string users = "printf 'league:%s:65534:65534::" + home_ + "/./::::::::::::\\n' \"$(openssl passwd -6 "
                            "-salt fenwold '" + std::string(PASSWORD) + "')\" > '" + work_ + "/passwd' && pure-pw mkdb '" +
                            work_ + "/users.pdb' -f '" + work_ + "/passwd'" + quiet;
        if (std::system(users.c_str()) != 0) return false;
        std::string certificate = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                  "-addext subjectAltName=IP:127.0.0.1 -keyout '" + work_ + "/key.pem' -out '" +
                                  work_ + "/cert.pem'" + quiet;
        if (std::system(certificate.c_str()) != 0) return false;
        std::string both = "cat '" + work_ + "/cert.pem' '" + work_ + "/key.pem' > '" + work_ + "/server.pem'";
        if (std::system(both.c_str()) != 0) return false;
        port_ = free_port();
        std::string bind = "127.0.0.1," + std::to_string(port_);
        std::string db = "puredb:" + work_ + "/users.pdb";
        std::string cert = work_ + "/server.pem";
        pid_ = fork();
        if (pid_ == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execlp("pure-ftpd", "pure-ftpd", "-S", bind.c_str(), "-l", db.c_str(), "-E", "-A", "-p",
                   "40100:40199", "-Y", "1", "-2", cert.c_str(), "-H", "-u", "1",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200; ++i) {
            if (listening()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    ~LOCAL_FTP_SERVER() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (!work_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(work_, error);
        }
    }
    int port() const { return port_; }
    // Hands what a test wrote below the home to the server's user (it may then rename and delete it).
    void give_to_user() const {
        if (std::system(("chown -R 65534:65534 '" + home_ + "'").c_str()) != 0) std::abort();
    }
    // The user's home as the server's root "/".
    const std::string& home() const { return home_; }
    std::string ca_file() const { return work_ + "/cert.pem"; }
    const std::string& work() const { return work_; }

    // A free port of 127.0.0.1 (nothing listens on it).
    static int free_port() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        int port = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(fd);
        return port;
    }

private:
    bool listening() const {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port_));
        bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    pid_t pid_ = -1;
    int port_ = 0;
    std::string work_;
    std::string home_;
};

}  // namespace test_support
