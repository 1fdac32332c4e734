// A local HTTP server for tests (local_http_server.py, 127.0.0.1 only, ending by itself after a minute):
// serves a folder, answers the online manual's page requests and logs every request it receives.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class LOCAL_HTTP_SERVER {
public:
    // Starts the server on the root folder, its files beside it in work; false when it never listened.
    bool start(const std::string& root, const std::string& work) {
        port_file_ = work + "/port";
        log_ = work + "/requests.log";
        const std::string script = std::string(FENWOLD_SOURCE_DIR) + "/tests/support/local_http_server.py";
        pid_ = fork();
        if (pid_ == 0) {
            execlp("python3", "python3", script.c_str(), root.c_str(), port_file_.c_str(), log_.c_str(), "60",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(port_file_);
            if (in >> port_) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    ~LOCAL_HTTP_SERVER() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int port() const { return port_; }
    // The paths requested so far, as sent.
    std::vector<std::string> requests() const {
        std::vector<std::string> lines;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string port_file_;
    std::string log_;
};

}  // namespace test_support
