// The game recap editor: the box score of a played game above, its headline and recap text below. The
// recap is kept inside the box score page between its recap markers; the headline is also kept with the
// game; the recap may go out as league news too.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_base.h"

class BROWSER_PANEL;
class TEXT_BOX_BASE;
class WM_CHECK_BOX;

// Reads the recap back out of "game_box_<id>.html" of the folder: the headline and the text with its line
// breaks, without its links; false when the page cannot be read (both stay empty).
bool prepare_recap_from_box_score(const std::string& folder, int32_t game_id, std::string& headline,
                                  std::string& text);
// Puts a recap (the text may hold the links the editor adds) into the page's recap area. The page is
// written anew and then put in place, so a failed write leaves the old page whole. True when the page was
// rewritten or had no recap area.
bool write_recap_into_box_scores(const std::string& folder, int32_t game_id, const std::string& headline,
                                 const std::string& text);

class EDIT_RECAP_DIALOG : public DIALOG_BASE {
public:
    // The box score folder (full path) and the game.
    EDIT_RECAP_DIALOG(const std::string& folder, int32_t game_id);
    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t code);
    // Stores the recap: the headline with the game, the news message when asked, the page.
    void save();

    std::string folder;
    int32_t game_id = 0;
    std::string headline;
    std::string recap;
    bool send_as_news = true;
    TEXT_BOX_BASE* text_box = nullptr;
    TEXT_BOX_BASE* headline_field = nullptr;
    WM_CHECK_BOX* news_box = nullptr;
    BROWSER_PANEL* panel = nullptr;
};

// Opens the editor for a played game of the loaded world.
EDIT_RECAP_DIALOG* open_edit_recap_dialog(int32_t game_id);
