// DOWNLOAD_LEAGUE_FILES ("FTP Download"): the commissioner's download and import of every club's team file,
// one club per frame, with each club's row showing its local file time, the FTP and file status and the
// club's export date (red when it is older than the game date). The run itself is TEAM_FILES_DOWNLOAD's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dialog_base.h"

class DATABASE;
class TEAM_FILES_DOWNLOAD;
class WM_GRID;
class WM_SCRIPT;

class DOWNLOAD_LEAGUE_FILES : public DIALOG_BASE {
public:
    enum : int32_t { ID_HELP = 543, ID_START = 535, ID_CANCEL = 536 };
    // The help page of the dialog (its help button's code is another number).
    static constexpr int32_t HELP_PAGE = 1008;

    DOWNLOAD_LEAGUE_FILES(DATABASE& database, const char* title);
    ~DOWNLOAD_LEAGUE_FILES() override;
    int32_t monitor() override;
    bool setup();
    int32_t handle_code(int32_t id);
    // The rows' cells as the run left them.
    void refresh_rows();

    static int32_t frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    TEAM_FILES_DOWNLOAD& run() { return *run_; }
    // Per row: the FTP status, file status and team date cells, and whether the date shows red.
    struct ROW_CELLS {
        WM_SCRIPT* ftp = nullptr;
        WM_SCRIPT* file = nullptr;
        WM_SCRIPT* date = nullptr;
        bool red = false;
    };
    std::vector<ROW_CELLS> cells;
    WM_SCRIPT* status_line = nullptr;
    WM_SCRIPT* error_line = nullptr;
    int32_t connect_stage = 0;

private:
    std::unique_ptr<TEAM_FILES_DOWNLOAD> run_;
    WM_GRID* grid_ = nullptr;
};

// Checks the team-file transfer settings ("Cannot start FTP Download" with the missing field), then opens the
// dialog over the upper bar.
bool open_team_files_download_dialog();
