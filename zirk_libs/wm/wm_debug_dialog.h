// WM_DEBUG_TOOLS_DIALOG: the window that lists the engine's debug streams and switches their outputs.
//
// Selecting a stream shows twelve check boxes, one per bit of its flag word;
// every click changes the stream's flags at once. Each row keeps the stream
// it was made for: a row or box whose stream has gone does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "wm_button.h"
#include "wm_dialog.h"

class DEBUG_STREAM;
class WM_CHECK_BOX;
class WM_GRID;

class WM_DEBUG_TOOLS_DIALOG : public WM_DIALOG {
public:
    WM_DEBUG_TOOLS_DIALOG();
    // Escape closes the window as "Close" does.
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t user_data, intptr_t value);

    WM_GRID* stream_list = nullptr;
    WM_GRID* options_grid = nullptr;
    int16_t selected_stream = -1;
    uint32_t normal_text_colour = 0;
    uint32_t selected_text_colour = 0;
    WM_BUTTON* close_button = nullptr;
    // The stream of each row, as the window found it.
    std::vector<DEBUG_STREAM*> streams;

private:
    void show_flags(uint16_t flags);
    // The row's stream when it still exists, else null.
    DEBUG_STREAM* live_stream(int32_t row) const;
};
