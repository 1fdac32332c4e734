// Shared by the tests: a scratch MariaDB server of the test's own, started where the server's programs are
// installed (scripts/install_deps.sh installs them), and stopped with the object.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "test_support.h"

namespace test_support {

// Builds a private database in a temporary folder, starts a server on it and waits until it
// answers; the destructor asks it to shut down. A missing tool or a failed setup ends the
// constructor early with running() false, so a test has to check that before it calls run().
// Server, client and admin tool meet only at the socket file in the folder, as networking is off.
class SCRATCH_MARIADB {
public:
    SCRATCH_MARIADB() {
        for (const char* tool : {"mariadb-install-db", "mariadbd", "mariadb", "mariadb-admin"})
            if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) return;
        // The server refuses to run as root unless the user is named explicitly.
        const std::string root = getuid() == 0 ? " --user=root" : "";
        const std::string dir = folder_.path();
        socket_ = dir + "/db.sock";
        if (std::system(("mariadb-install-db --no-defaults --datadir='" + dir +
                         "/data' --auth-root-authentication-method=normal "
                         "--skip-test-db" +
                         root + " >'" + dir + "/install.log' 2>&1")
                            .c_str()) != 0)
            return;
        // The trailing & puts the server in the background, so this call returns at once and its
        // status tells nothing about the start; the ping loop below finds that out.
        std::system(("(mariadbd --no-defaults --datadir='" + dir + "/data' --skip-networking --socket='" +
                     socket_ + "' --pid-file='" + dir + "/db.pid'" + root + " >'" + dir +
                     "/server.log' 2>&1 &)")
                        .c_str());
        // Up to 600 pings with 0.1 s between them: a server that never answers costs at least 60
        // seconds, then running_ stays false.
        for (int32_t i = 0; i < 600 && !running_; ++i) {
            running_ = std::system(("mariadb-admin --no-defaults --socket='" + socket_ +
                                    "' -uroot ping >/dev/null 2>&1")
                                       .c_str()) == 0;
            if (!running_) std::system("sleep 0.1");
        }
    }
    ~SCRATCH_MARIADB() {
        if (running_)
            std::system(
                ("mariadb-admin --no-defaults --socket='" + socket_ + "' -uroot shutdown >/dev/null 2>&1")
                    .c_str());
    }
    // A copy would shut down the same server a second time.
    SCRATCH_MARIADB(const SCRATCH_MARIADB&) = delete;
    SCRATCH_MARIADB& operator=(const SCRATCH_MARIADB&) = delete;

    bool running() const { return running_; }
    // Runs the SQL text with the client; its output (tab-separated, no column names) into out; true on
    // success.
    bool run(const std::string& sql, std::string& out) {
        const std::string file = folder_.file("query.sql");
        const std::string result = folder_.file("result.txt");
        write_file(file, sql);
        // Error output goes into the same file, so after a failure out holds the client's message.
        // Each call overwrites both files.
        const int status = std::system(
            ("mariadb --no-defaults --default-character-set=utf8mb4 --batch --skip-column-names --socket='" +
             socket_ + "' -uroot < '" + file + "' > '" + result + "' 2>&1")
                .c_str());
        out = read_file(result);
        return status == 0;
    }

private:
    // Holds the data, logs and socket; it outlives the destructor's body, so the socket is still
    // there for the shutdown.
    TEMP_FOLDER folder_;
    std::string socket_;
    bool running_ = false;
};

// The tables of the outside database of league models that the model-league script fills.
inline constexpr const char* MODEL_LEAGUE_SCHEMA =
    "CREATE TABLE models (modelid INT AUTO_INCREMENT PRIMARY KEY, title VARCHAR(200), historical INT, "
    "created DATETIME, active INT);\n"
    "CREATE TABLE model_leagues (leagueid INT AUTO_INCREMENT PRIMARY KEY, datleagueid INT, modelid INT, "
    "name VARCHAR(100), abbr VARCHAR(20), level INT, hierarchyid INT, parentleagueid INT, "
    "subleague0name VARCHAR(100), subleague0abbr VARCHAR(20), subleague1name VARCHAR(100), "
    "subleague1abbr VARCHAR(20));\n"
    "CREATE TABLE model_teams (teamid INT AUTO_INCREMENT PRIMARY KEY, datteamid INT, leagueid INT, "
    "subleagueid INT, name VARCHAR(100), abbr VARCHAR(20), nickname VARCHAR(100));\n";

}  // namespace test_support
