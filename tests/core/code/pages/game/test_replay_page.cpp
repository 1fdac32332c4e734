// The replay viewer on a small generated world: a seeded game of the world played to its end leaves its replay
// file, which the schedule's opener shows in the game area; the tests play its entries under the test clock,
// step through it, save it under typed names and leave it. Hand-made replays show the empty and the long games.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "../world_page_fixture.h"
#include "dialogs/select_file_dialog.h"
#include "framework/global_commands.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "model/league/league.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "model/player/player.h"
#include "zirk/image.h"
#include "framework/text_box.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "park_picture_files.h"
#include "model/world/scheduled_game.h"
#include "model/world/schedule_store.h"
#include "pages/game/ball_flight.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/replay_page.h"
#include "simulation/day/game_runner.h"
#include "simulation/game/game.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_sound.h"
#include "zirk/sound_buffer_errors.h"
#include "zirk/sound_mixer.h"
#include "zirk/wav_cache.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin_access.h"
#include "zirk/game_random.h"
#include "zirk/input_key_queue.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// A hand-made entry: its half and inning and one line a hit cue with the ball's landing point.
std::unique_ptr<GAME_REPLAY_ENTRY> made_entry(uint8_t side, uint8_t inning) {
    auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
    entry->batting_side = side;
    entry->fielding_side = side == 0 ? 1 : 0;
    entry->inning = inning;
    entry->ball_x = 320;
    entry->ball_y = 150;
    entry->batted_ball_type = 2;
    for (size_t i = 0; i < 9; ++i) entry->lineup_names[i] = ("L. Batter" + std::to_string(i)).c_str();
    for (size_t i = 1; i < 10; ++i) entry->fielder_names[i] = ("F. Fielder" + std::to_string(i)).c_str();
    entry->lines.push_back(GAME_PBP{"Now batting, number " + std::to_string(inning) + ".", {}});
    GAME_PBP hit{"A long fly ball to center!", {}};
    GAME_PBP_SOUND cue;
    cue.kind = 9;
    cue.intensity = 70;
    cue.extra = 15;
    hit.sounds.push_back(cue);
    entry->lines.push_back(hit);
    entry->lines.push_back(GAME_PBP{"Caught.", {}});
    return entry;
}

// Entries by (half, inning).
std::unique_ptr<GAME_REPLAY> made_replay(const std::vector<std::pair<uint8_t, uint8_t>>& halves) {
    auto replay = std::make_unique<GAME_REPLAY>();
    replay->title = "Made Replay";
    replay->away_name = "Nowhere Gone";
    replay->home_name = "Elsewhere Lost";
    replay->away_abbr = "NOW";
    replay->home_abbr = "ELS";
    replay->away_team_id = 9999;
    replay->home_team_id = 9998;
    replay->crowd_volume = 40;
    for (const auto& [side, inning] : halves) replay->entries.push_back(made_entry(side, inning));
    return replay;
}

}  // namespace

TEST(ReplayStepping, StepsStopAtTheNextHalfInningOrJumpTargetAndNeverPassTheLastEntry) {
    // Entries: 0 top 1st, 1 top 1st, 2 bottom 1st, 3 top 2nd, 4 bottom 2nd, 5 bottom 2nd.
    const auto replay = made_replay({{0, 1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {1, 2}});
    struct CASE {
        const char* what;
        size_t from;
        int32_t step;
        int32_t inning;
        size_t expected;
    } cases[] = {
        {"half inning from the top of the 1st", 0, REPLAY_STEP_HALF_INNING, 0, 2},
        {"half inning from the last half inning stops at the last entry", 4, REPLAY_STEP_HALF_INNING, 0, 5},
        {"inning from the 1st", 1, REPLAY_STEP_INNING, 0, 3},
        {"inning from the last inning", 5, REPLAY_STEP_INNING, 0, 5},
        {"jump to the 1st goes to the first pitch", 4, REPLAY_STEP_JUMP, 1, 0},
        {"jump to the 2nd", 0, REPLAY_STEP_JUMP, 2, 3},
        {"jump past the game's last inning", 2, REPLAY_STEP_JUMP, 9, 5},
        {"an index beyond the entries", 40, REPLAY_STEP_HALF_INNING, 0, 5},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(replay_step_target(*replay, c.from, c.step, c.inning), c.expected) << c.what;
    GAME_REPLAY empty;
    EXPECT_EQ(replay_step_target(empty, 0, REPLAY_STEP_INNING, 0), 0u);
}

TEST(BallFlight, TheBallMovesOneUnitAStepAlongItsLineAndStopsOnItsTarget) {
    struct CASE {
        int16_t fx, fy, tx, ty;
    } cases[] = {{100, 400, 300, 100}, {300, 100, 100, 400}, {0, 0, 50, 50}, {10, 10, 10, 200}, {200, 50, 20, 60}};
    for (const CASE& c : cases) {
        BALL_FLIGHT ball;
        ball.start(c.fx, c.fy, c.tx, c.ty, 10);
        // The first call always takes one step; then a step per 10 ms passed, none within them.
        EXPECT_TRUE(ball.step(1000));
        const int32_t major = std::max(std::abs(c.tx - c.fx), std::abs(c.ty - c.fy));
        EXPECT_EQ(std::max(std::abs(ball.x - c.fx), std::abs(ball.y - c.fy)), 1);
        EXPECT_FALSE(ball.step(1010));
        EXPECT_TRUE(ball.step(1050));
        EXPECT_EQ(std::max(std::abs(ball.x - c.fx), std::abs(ball.y - c.fy)), std::min(6, major));
        uint32_t tick = 1050;
        for (int32_t guard = 0; guard < 1000 && !ball.landed(); ++guard) {
            tick += 11;
            ball.step(tick);
            // The minor coordinate follows the straight line within a unit.
            const double along = c.tx != c.fx && std::abs(c.tx - c.fx) >= std::abs(c.ty - c.fy)
                                     ? c.fy + (ball.x - c.fx) * double(c.ty - c.fy) / (c.tx - c.fx)
                                     : c.fx + (c.ty != c.fy ? (ball.y - c.fy) * double(c.tx - c.fx) / (c.ty - c.fy) : 0);
            const int32_t minor = c.tx != c.fx && std::abs(c.tx - c.fx) >= std::abs(c.ty - c.fy) ? ball.y : ball.x;
            EXPECT_LE(std::abs(minor - along), 1.0);
        }
        EXPECT_TRUE(ball.landed());
        EXPECT_FALSE(ball.step(tick + 100));
    }
}

namespace {

class REPLAY_PAGE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Replays"), 8201));
        open_frame();
        frame(2);
        local_user().live_game_pauses = 1;
        // Tick 0 means "no line shown yet": the tests start later.
        harness.clock().advance(1000);
    }
    void TearDown() override {
        KEY_QUEUE::clear();
        stop_program();
    }

    const FOLDER& replays() { return *database_->get_folder(LEAGUE_FOLDER_REPLAYS); }

    // Plays the world's first scheduled game to its end with the computer on both sides; the deleted game
    // leaves "replay_<id>.rpl". The game's id.
    int32_t record_a_game() {
        WORLD& world = *database_->world;
        SCHEDULED_GAME* scheduled = nullptr;
        for (int32_t i = 0; i < world.scheduled_games.get_count() && scheduled == nullptr; ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0 && game->deleted == 0) scheduled = game;
        }
        EXPECT_NE(scheduled, nullptr);
        if (scheduled == nullptr) return 0;
        zirk_srand(49);
        std::unique_ptr<GAME> game = start_live_game(*scheduled);
        EXPECT_NE(game, nullptr);
        if (game == nullptr) return 0;
        for (GAME_SIDE& side : game->sides)
            side.human_offense_calls = side.human_alignment = side.human_defense_calls = side.human_substitutions =
                side.human_baserunning = 0;
        game->setup.replay_setting = 0;
        game->start_game();
        game->detailed_game = 1;
        for (int32_t guard = 0; !game->game_over && guard < 200000; ++guard) game->play_next_step(0);
        game->finish_game();
        const int32_t id = scheduled->game_id;
        game.reset();
        EXPECT_TRUE(replays().file_exists(replay_file_name(id).c_str()));
        return id;
    }

    static REPLAY_PAGE* page() { return shown_replay_page(); }
    // What the window manager does with a handler's result.
    int32_t act(int32_t result) {
        if (result >= WM_RESULT_SWITCH) {
            wm_apply_area_page(wm_system(), WM_AREA_GAME);
        } else if (result == WM_RESULT_RECREATE_AREA) {
            wm_area(WM_AREA_GAME)->refresh_requested = 1;
        }
        frame(2);
        return result;
    }
    // Shows a hand-made replay as the opener does, through a file.
    REPLAY_PAGE* open_made(std::unique_ptr<GAME_REPLAY> replay, const char* name = "made.rpl") {
        EXPECT_EQ(save_replay(*replay, replays(), name, true), REPLAY_SAVED);
        EXPECT_TRUE(open_replay_screen(replays(), name));
        // The caller's result 10 puts the new page in place.
        act(WM_RESULT_SWITCH);
        return page();
    }
    static bool game_shows(const std::string& text) {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(wm_area(WM_AREA_GAME), all);
        for (WM_SCREEN_OBJECT* object : all) {
            if (auto* script = dynamic_cast<WM_SCRIPT*>(object); script != nullptr && script->visible &&
                                                               script->get_text() != nullptr && text == script->get_text())
                return true;
        }
        return false;
    }
    static void collect(WM_SCREEN_OBJECT* root, std::vector<WM_SCREEN_OBJECT*>& all) {
        if (root == nullptr) return;
        all.push_back(root);
        for (WM_SCREEN_OBJECT* child : root->get_children()) collect(child, all);
    }
    static WM_BUTTON* game_button(const std::string& caption) {
        return button(wm_area(WM_AREA_GAME), caption);
    }
    static bool normal_screen() {
        return wm_area(WM_AREA_UPPER)->visible != 0 && wm_area(WM_AREA_MAIN)->visible != 0 &&
               wm_area(WM_AREA_GAME)->visible == 0;
    }
    // Plays the current entry with the current options until it waits for the continue.
    void play_entry() {
        act(page()->handle(page()->at_bat_button, GS_CONTINUE, 0));
        for (int32_t i = 0; i < 400 && !page()->waiting_for_continue; ++i) {
            harness.clock().advance(50);
            frame();
        }
    }
};

}  // namespace

TEST_F(REPLAY_PAGE_TEST, ARecordedGameOpensOnItsFirstEntryAndPlaysAnEntryInstantlyAndSilently) {
    const int32_t id = record_a_game();
    ASSERT_NE(id, 0);
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    // The schedule's "Watch Replay" opens the game's file through this opener.
    ASSERT_TRUE(open_game_replay(id));
    act(WM_RESULT_SWITCH);
    REPLAY_PAGE* shown = page();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->replay, nullptr);
    EXPECT_EQ(shown->tab, REPLAY_TAB_BROADCAST);
    EXPECT_EQ(shown->entry_index, 0u);
    EXPECT_TRUE(shown->teams_known);
    EXPECT_NE(shown->matchup_box, nullptr);
    EXPECT_EQ(local_user().replay_active, 1);
    EXPECT_EQ(wm_area(WM_AREA_UPPER)->visible, 0);
    EXPECT_EQ(wm_area(WM_AREA_MAIN)->visible, 0);
    EXPECT_NE(wm_area(WM_AREA_GAME)->visible, 0);
    ASSERT_NE(shown->frame, nullptr);
    std::vector<std::string> tabs;
    for (int32_t i = 0; i < shown->frame->tab_count; ++i) tabs.push_back(shown->frame->tabs[i].caption);
    EXPECT_EQ(tabs, (std::vector<std::string>{"VIZ Broadcast Replay", "Options", "Final Box Scores"}));
    EXPECT_EQ(shown->replay->game_id, id);
    // An entry with a batted ball: "Instant" shows all its lines in one frame, leaves the crowd as it was and
    // lays the ball at its landing point.
    size_t hit = 0;
    for (size_t i = 0; i < shown->replay->entries.size() && hit == 0; ++i)
        for (const GAME_PBP& line : shown->replay->entries[i]->lines)
            for (const GAME_PBP_SOUND& sound : line.sounds)
                if (sound.kind >= 8 && sound.kind <= 10) hit = i;
    ASSERT_NE(hit, 0u);
    auto replay = std::move(shown->replay);
    new REPLAY_PAGE(hit, std::move(replay), REPLAY_TAB_BROADCAST);
    act(WM_RESULT_SWITCH);
    ASSERT_EQ(page()->entry_index, hit);
    const GAME_REPLAY_ENTRY& entry = *page()->replay->entries[hit];
    const uint8_t mood = entry.crowd_mood;
    act(page()->handle(page()->at_bat_button, GS_CONTINUE, 0));
    ASSERT_TRUE(page()->play_in_progress);
    frame();
    std::vector<std::string> expected;
    for (const GAME_PBP& line : entry.lines) expected.push_back(line.text);
    EXPECT_EQ(page()->shown_lines, expected);
    EXPECT_EQ(entry.crowd_mood, mood);
    ASSERT_NE(page()->ball_label, nullptr);
    EXPECT_TRUE(page()->ball_label->visible);
    EXPECT_EQ(page()->ball.x, entry.ball_x);
    EXPECT_EQ(page()->ball.y, entry.ball_y);
    EXPECT_EQ(page()->ball_label->x, page()->field_view->x + field_to_screen(entry.ball_x, page()->field_scale_x));
    frame();
    EXPECT_TRUE(page()->waiting_for_continue);
    // A key moves on to the next entry.
    harness.window().tap_key(VK_SPACE);
    frame(3);
    EXPECT_EQ(page()->entry_index, hit + 1);
    EXPECT_FALSE(page()->waiting_for_continue);
}

class LiveGameReplayPage : public REPLAY_PAGE_TEST {};

// What a user reads on the replay of a played game: every lineup name dark on the white box with the batter's in
// yellow, the board's figures in the digits' yellow with the side at bat bright, the pitcher's and batter's
// pictures in the matchup panel and the photo cards on the field.
TEST_F(LiveGameReplayPage, TheLineupBoardAndPanelsAreReadableAndThePlayersShowTheirPictures) {
    const int32_t id = record_a_game();
    ASSERT_NE(id, 0);
    local_user().show_player_photos = 1;
    // Every second player of the world has a picture file.
    FOLDER* images = database_->get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    ASSERT_NE(images, nullptr);
    IMAGE face;
    face.set_size(90, 135);
    face.clear(0xFF8090A0u, true);
    for (int32_t i = 0; i < database_->players.get_count(); i += 2) {
        PLAYER* player = database_->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->picture_state_known = 0;
        ASSERT_TRUE(face.save_png(*images, player->get_picture_file_name(true).c_str()));
    }
    ASSERT_TRUE(open_game_replay(id));
    act(WM_RESULT_SWITCH);
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(page()->teams_known);
    const GAME_REPLAY_ENTRY& entry = *page()->entry;
    const uint32_t dark = get_style_set("VERDANA_BLACK_BIG_BOLD").fg_colour;
    const uint32_t yellow = get_style_set("VERDANA_YELLOW_BIG_BOLD").fg_colour;
    for (int32_t slot = 0; slot < 9; ++slot) {
        WM_SCRIPT* row = page()->lineup_rows[slot];
        ASSERT_NE(row, nullptr);
        const std::string text = row->get_text();
        // The slot and the player's short name in its dotted form, "3 J.Smith".
        const PLAYER* batter = database_->get_player(entry.lineup_ids[static_cast<size_t>(slot)]);
        ASSERT_NE(batter, nullptr);
        EXPECT_EQ(text, std::to_string(slot + 1) + " " + batter->get_short_name(false).c_str());
        EXPECT_EQ(row->text_colour, slot == entry.batter_slot ? yellow : dark) << text;
        EXPECT_LE(row->font_y_sz, 16) << "the row's font fits its height";
    }
    const uint32_t digits = get_style_set("YELLOW_DIGIT_BIG").fg_colour;
    const uint32_t bright = get_style_set("BRIGHT_YELLOW_DIGIT_BIG").fg_colour;
    EXPECT_EQ(page()->team_cells[entry.batting_side]->text_colour, bright);
    for (int32_t side = 0; side < 2; ++side)
        for (WM_SCRIPT* cell : page()->total_cells[side]) EXPECT_EQ(cell->text_colour, digits);
    for (WM_SCRIPT* cell : page()->count_cells) EXPECT_EQ(cell->text_colour, digits);
    // The captions are as wide as the space up to their cells: "Strikes" whole.
    EXPECT_TRUE(game_shows("Strikes"));
    // Pictures: the matchup panel's pitcher and batter, and a photo card (card, name plate, photo) for each
    // player on the field who has a picture.
    const auto images_in = [](WM_SCREEN_OBJECT* root) {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(root, all);
        int32_t images = 0;
        for (WM_SCREEN_OBJECT* object : all) images += dynamic_cast<WM_IMAGE*>(object) != nullptr ? 1 : 0;
        return images;
    };
    const auto has_picture = [&](int32_t id) {
        const PLAYER* player = database_->get_player(id);
        IMAGE picture;
        return player != nullptr && load_person_picture(picture, *player) ? 1 : 0;
    };
    const int32_t batter_id = entry.lineup_ids[std::min<size_t>(entry.batter_slot, 8)];
    ASSERT_NE(page()->matchup_box, nullptr);
    EXPECT_EQ(images_in(page()->matchup_box), has_picture(entry.fielder_ids[1]) + has_picture(batter_id));
    int32_t cards_with_photos = has_picture(batter_id);
    for (size_t position = 1; position <= 9; ++position) cards_with_photos += has_picture(entry.fielder_ids[position]);
    ASSERT_NE(page()->field_view, nullptr);
    EXPECT_GT(cards_with_photos, 2);
    // A photo card has three pictures (card, name plate, photo), a card without a photo two (card, name plate);
    // the field's own picture (the park's) and the ball's come on top.
    const int32_t plain_cards = static_cast<int32_t>(page()->cards.size()) - cards_with_photos;
    EXPECT_GT(plain_cards, 0);
    EXPECT_GE(images_in(page()->field_view), 3 * cards_with_photos + 2 * plain_cards);
    EXPECT_LE(images_in(page()->field_view), 3 * cards_with_photos + 2 * plain_cards + 2);
}

TEST_F(REPLAY_PAGE_TEST, LinesComeAtThePaceOfTheOptionsAndTheCrowdRisesWithTheCues) {
    auto replay = made_replay({{0, 1}, {0, 1}, {1, 1}});
    ASSERT_NE(open_made(std::move(replay)), nullptr);
    EXPECT_FALSE(page()->teams_known);
    // Per character with a typed 10 ms: the first line at once, each next one after the previous line's length
    // times the delay.
    local_user().pbp_speed = PBP_SPEED_CUSTOM;
    local_user().pbp_delay_mode = 1;
    local_user().pbp_custom_delay = 10;
    local_user().live_game_pauses = 0;
    local_user().ball_animation = 1;
    act(page()->handle(page()->at_bat_button, GS_CONTINUE, 0));
    frame();
    const GAME_REPLAY_ENTRY& entry = *page()->replay->entries[0];
    ASSERT_EQ(page()->shown_lines.size(), 1u);
    const uint32_t wait = static_cast<uint32_t>(entry.lines[0].text.size()) * 10;
    harness.clock().advance(static_cast<int32_t>(wait) - 20);
    frame();
    EXPECT_EQ(page()->shown_lines.size(), 1u);
    harness.clock().advance(20);
    frame();
    ASSERT_EQ(page()->shown_lines.size(), 2u);
    // The hit's cue raises the entry's crowd level and starts the ball from the plate.
    EXPECT_EQ(entry.crowd_mood, 15);
    EXPECT_TRUE(page()->ball_label->visible);
    EXPECT_FALSE(page()->ball.landed());
    for (int32_t i = 0; i < 200 && !page()->waiting_for_continue; ++i) {
        harness.clock().advance(40);
        frame();
    }
    ASSERT_TRUE(page()->waiting_for_continue);
    EXPECT_EQ(page()->shown_lines.size(), entry.lines.size());
    // Without the pause the page moves on 700 ms after the last line.
    const uint32_t since = get_tick_count() - page()->pbp_line_time;
    harness.clock().advance(static_cast<int32_t>(AUTO_CONTINUE_MS - since));
    frame();
    EXPECT_TRUE(page()->waiting_for_continue);
    harness.clock().advance(1);
    frame(2);
    EXPECT_FALSE(page()->waiting_for_continue);
    EXPECT_EQ(page()->entry_index, 1u);
}

TEST_F(REPLAY_PAGE_TEST, StepButtonsJumpsAndKeysMoveThroughTheEntries) {
    ASSERT_NE(open_made(made_replay({{0, 1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {1, 2}})), nullptr);
    // The advance buttons show while waiting for "At Bat"; the jump row holds "1st" .. "9th" before the 9th.
    ASSERT_NE(game_button("Half Inning"), nullptr);
    EXPECT_TRUE(game_button("Half Inning")->visible);
    ASSERT_NE(game_button("1st"), nullptr);
    ASSERT_NE(game_button("9th"), nullptr);
    act(page()->handle(game_button("Half Inning"), GS_HALF_INNING, 0));
    EXPECT_EQ(page()->entry_index, 2u);
    act(page()->handle(game_button("Inning"), GS_INNING, 0));
    EXPECT_EQ(page()->entry_index, 3u);
    act(page()->handle(game_button("1st"), RS_JUMP_TO + 1, 0));
    EXPECT_EQ(page()->entry_index, 0u) << "the 1st is the game's first pitch";
    act(page()->handle(game_button("Half Inning"), GS_HALF_INNING, 0));
    act(page()->handle(game_button("2nd"), RS_JUMP_TO + 2, 0));
    EXPECT_EQ(page()->entry_index, 3u);
    act(page()->handle(game_button("1st"), RS_JUMP_TO + 1, 0));
    act(page()->handle(game_button("Half Inning"), GS_HALF_INNING, 0));
    act(page()->handle(game_button("1st"), RS_JUMP_TO + 1, 0));
    EXPECT_EQ(page()->entry_index, 0u);
    EXPECT_TRUE(page()->shown_lines.empty()) << "stepping shows no lines";
    // The rest of the test starts from the second entry.
    auto replay = std::move(page()->replay);
    new REPLAY_PAGE(1, std::move(replay), REPLAY_TAB_BROADCAST);
    act(WM_RESULT_SWITCH);
    // Three quick "1" press the continue button once.
    ASSERT_NE(page()->continue_button, nullptr);
    EXPECT_EQ(std::string(page()->continue_button->get_text()), "1 - Continue");
    local_user().pbp_speed = 4;
    local_user().pbp_delay_mode = 0;
    harness.window().type_text("111");
    frame(3);
    EXPECT_TRUE(page()->play_in_progress);
    EXPECT_TRUE(KEY_QUEUE::is_empty());
    EXPECT_EQ(page()->entry_index, 1u);
    EXPECT_EQ(page()->shown_lines.size(), 1u);
    // While an entry plays the step buttons do nothing.
    EXPECT_EQ(page()->handle(nullptr, GS_INNING, 0), 0);
    EXPECT_EQ(page()->entry_index, 1u);
    // "Options" and back keep the entry.
    for (int32_t i = 0; i < 400 && !page()->waiting_for_continue; ++i) {
        harness.clock().advance(100);
        frame();
    }
    act(page()->handle(nullptr, GS_CONTINUE_HINT, 0));
    EXPECT_EQ(page()->entry_index, 1u);
    page()->frame->selected_id = REPLAY_TAB_OPTIONS;
    act(page()->handle(page()->frame, 0, 0));
    EXPECT_EQ(page()->tab, REPLAY_TAB_OPTIONS);
    EXPECT_EQ(local_user().last_game_mode, REPLAY_TAB_OPTIONS);
    page()->frame->selected_id = REPLAY_TAB_BROADCAST;
    act(page()->handle(page()->frame, 0, 0));
    EXPECT_EQ(page()->tab, REPLAY_TAB_BROADCAST);
    EXPECT_EQ(page()->entry_index, 1u);
    // From the 9th on there is no jump row.
    act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
    ASSERT_NE(open_made(made_replay({{0, 9}, {1, 9}}), "late.rpl"), nullptr);
    EXPECT_EQ(game_button("1st"), nullptr);
    EXPECT_NE(game_button("Inning"), nullptr);
}

// The "Game Options" box of the replay: its light panel and, as on the live game's options, a grid of rows: the
// headings across, "Show Player Photos" and "Show Field Header" each a caption above its list across the row, the
// play-by-play options a caption beside its list.
TEST_F(REPLAY_PAGE_TEST, TheOptionsListStandsInAGridOfCaptionAndListRows) {
    local_user().pbp_speed = PBP_SPEED_CUSTOM;
    local_user().pbp_custom_delay = 7;
    ASSERT_NE(open_made(made_replay({{0, 1}})), nullptr);
    page()->frame->selected_id = REPLAY_TAB_OPTIONS;
    act(page()->handle(page()->frame, 0, 0));
    WM_GRID* grid = page()->options_grid;
    ASSERT_NE(grid, nullptr);
    WM_SCREEN_OBJECT* box = grid->get_parent();
    ASSERT_NE(box, nullptr);
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    EXPECT_EQ(box->width, (page()->frame->get_centre_width() - 3 * gap) / 4 + 20 + 1);
    bool panel = false;
    for (WM_SCREEN_OBJECT* child : box->get_children())
        if (auto* script = dynamic_cast<WM_SCRIPT*>(child); script != nullptr && child->x == box->x + 2 &&
                                                           child->y == box->y + 22 && child->width == box->width - 4 &&
                                                           child->height == box->height - 27)
            panel = true;
    EXPECT_TRUE(panel) << "the light panel under the grid";
    EXPECT_EQ(grid->x, box->x + 2);
    EXPECT_EQ(grid->y, box->y + 24);
    const auto text_of = [&](int32_t row, int32_t column) {
        auto* cell = dynamic_cast<WM_SCRIPT*>(grid->get_cell(row, column));
        std::string text = cell != nullptr && cell->get_text() != nullptr ? std::string(cell->get_text()) : std::string();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    const auto list_of = [&](int32_t row, int32_t column) {
        auto* list = dynamic_cast<WM_LIST_BOX*>(grid->get_cell(row, column));
        return list != nullptr ? static_cast<int32_t>(list->change_user_data) : 0;
    };
    struct ROW {
        int32_t columns;
        const char* caption;
        int32_t event;  // of the list in the row's last column; 0 none
    } rows[] = {{1, "General Game Options", 0}, {1, "Show Player Photos", 0}, {1, "", RS_SHOW_PHOTOS},
                {1, "Show Field Header", 0},    {1, "", RS_SHOW_HEADER},      {1, "", 0},
                {1, "Play by Play Options", 0}, {2, "Game Sound", RS_GAME_SOUND}, {2, "Ball Animation", GS_BALL_ANIMATION},
                {2, "PbP Box", GS_BIG_BOX},     {2, "PbP Speed", GS_SPEED},   {2, "Delay Mode", GS_DELAY_MODE},
                {2, "Delay Millisec.", 0}};
    ASSERT_EQ(grid->get_row_count(), 13);
    for (int32_t r = 0; r < 13; ++r) {
        SCOPED_TRACE(r);
        const ROW& row = rows[r];
        ASSERT_NE(grid->get_row(r), nullptr);
        EXPECT_EQ(grid->get_row(r)->column_count, row.columns);
        if (row.event == 0 || row.columns == 2) EXPECT_EQ(text_of(r, 0), row.caption);
        if (row.event != 0) EXPECT_EQ(list_of(r, row.columns - 1), row.event);
    }
    ASSERT_NE(page()->typed_delay, nullptr);
    EXPECT_EQ(page()->typed_delay->width, 50);
    // The field takes what is typed into it.
    click(*page()->typed_delay);
    harness.window().type_text("5");
    frame(2);
    EXPECT_EQ(local_user().pbp_custom_delay, 75) << page()->typed_delay->get_text();
}

TEST_F(REPLAY_PAGE_TEST, AnItemClickedInTheOptionsListSetsItsValue) {
    ASSERT_NE(open_made(made_replay({{0, 1}, {0, 1}})), nullptr);
    page()->frame->selected_id = REPLAY_TAB_OPTIONS;
    act(page()->handle(page()->frame, 0, 0));
    // The list reports its change with the value it was made with; the setting takes the item's.
    struct CASE {
        int32_t event;
        intptr_t value;
        uint8_t LOCAL_USER::*setting;
    };
    for (const CASE& c : {CASE{RS_SHOW_HEADER, 0, &LOCAL_USER::show_field_header},
                          CASE{RS_SHOW_PHOTOS, 0, &LOCAL_USER::show_player_photos},
                          CASE{RS_SHOW_HEADER, 1, &LOCAL_USER::show_field_header}}) {
        SCOPED_TRACE(std::to_string(c.event) + " " + std::to_string(c.value));
        // The lists stand in the options grid's cells.
        WM_GRID* grid = page()->options_grid;
        ASSERT_NE(grid, nullptr);
        WM_LIST_BOX* list = nullptr;
        for (int32_t r = 0; r < grid->get_row_count(); ++r)
            for (int32_t column = 0; column < 2; ++column)
                if (auto* found = dynamic_cast<WM_LIST_BOX*>(grid->get_cell(r, column));
                    found != nullptr && found->change_user_data == c.event)
                    list = found;
        ASSERT_NE(list, nullptr);
        click(*list);
        WM_BUTTON* item = nullptr;
        for (int32_t i = 0; i < list->item_count; ++i)
            if (list->get_popup()->get_item(i)->value == c.value) item = list->get_popup()->get_item(i);
        ASSERT_NE(item, nullptr);
        click(*item);
        frame(2);
        EXPECT_EQ(local_user().*c.setting, c.value);
    }
    act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
}

TEST_F(REPLAY_PAGE_TEST, TheLineScoreShowsTheLastNineInningsAndNothingPastItsRecord) {
    auto replay = made_replay({{1, 45}});
    GAME_REPLAY_ENTRY& entry = *replay->entries[0];
    entry.inning_runs[0].fill(1);
    entry.inning_runs[1].fill(2);
    entry.runs = {40, 39};
    ASSERT_NE(open_made(std::move(replay)), nullptr);
    std::vector<std::string> away;
    std::vector<std::string> home;
    for (int32_t column = 0; column < 9; ++column) {
        away.push_back(page()->inning_cells[0][column]->get_text());
        home.push_back(page()->inning_cells[1][column]->get_text());
    }
    // Innings 37 to 45: the record ends with the 40th.
    EXPECT_EQ(away, (std::vector<std::string>{"1", "1", "1", "1", "", "", "", "", ""}));
    EXPECT_EQ(home, (std::vector<std::string>{"2", "2", "2", "2", "", "", "", "", ""}));
    EXPECT_EQ(std::string(page()->total_cells[0][0]->get_text()), "40");
    EXPECT_EQ(std::string(page()->inning_label->get_text()), "Btm 45");
}

TEST_F(REPLAY_PAGE_TEST, TheFieldShowsTheDayPictureOfTheReplaysParkOrOfTheFirstPark) {
    constexpr uint32_t DAY = 0xffd02020;
    constexpr uint32_t NIGHT = 0xff20d020;
    constexpr uint32_t FIRST = 0xff2020d0;
    park_pictures::write_picture("replay_day.jpg", DAY);
    park_pictures::write_picture("replay_night.jpg", NIGHT);
    park_pictures::write_picture("first_park.jpg", FIRST);
    PARK* first = database_->get_park(1);
    PARK* other = database_->get_park(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    first->picture.assign("first_park.jpg");
    other->picture.assign("replay_day.jpg");
    other->picture_night.assign("replay_night.jpg");
    const int32_t id = record_a_game();
    ASSERT_NE(id, 0);
    struct CASE {
        const char* what;
        bool known;
        int32_t park_id;
        const PARK* park;
        uint32_t expected;
    } cases[] = {{"the replay's park", true, 2, other, DAY},
                 {"no such park", true, 9999, first, FIRST},
                 {"clubs not known", false, 2, first, FIRST}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        auto copy = load_replay(replays(), replay_file_name(id).c_str());
        ASSERT_NE(copy, nullptr);
        copy->park_id = c.park_id;
        if (!c.known) copy->away_team_id = 31000;
        ASSERT_NE(open_made(std::move(copy), "parks.rpl"), nullptr);
        EXPECT_EQ(page()->park, c.park);
        ASSERT_NE(page()->field_view, nullptr);
        const WM_IMAGE* shown = nullptr;
        for (WM_SCREEN_OBJECT* child : page()->field_view->get_children())
            if (shown == nullptr) shown = dynamic_cast<const WM_IMAGE*>(child);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->image.get_width(), page()->field_width);
        EXPECT_EQ(shown->image.get_height(), page()->field_height);
        EXPECT_TRUE(park_pictures::near(park_pictures::centre_of(shown->image), c.expected))
            << std::hex << park_pictures::centre_of(shown->image);
        // The players' cards stand on a clear layer and clear frames: the picture shows around them.
        ASSERT_NE(page()->marker_layer, nullptr);
        EXPECT_FALSE(wm_has_colour(page()->marker_layer->background_colour));
        for (WM_SCRIPT* card : page()->cards) EXPECT_FALSE(wm_has_colour(card->background_colour));
        act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
    }
}

TEST_F(REPLAY_PAGE_TEST, AReplayOfClubsNoLongerKnownShowsItsStoredNamesOnly) {
    const int32_t id = record_a_game();
    ASSERT_NE(id, 0);
    auto replay = load_replay(replays(), replay_file_name(id).c_str());
    ASSERT_NE(replay, nullptr);
    struct CASE {
        const char* what;
        int32_t away_id;
        const char* away_name;
    } cases[] = {{"renamed", replay->away_team_id, "Renamed Club"}, {"deleted", 31000, replay->away_name.c_str()}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        auto copy = load_replay(replays(), replay_file_name(id).c_str());
        copy->away_team_id = c.away_id;
        copy->away_name = c.away_name;
        ASSERT_NE(open_made(std::move(copy), "unknown.rpl"), nullptr);
        EXPECT_FALSE(page()->teams_known);
        EXPECT_EQ(page()->teams[0], nullptr);
        EXPECT_EQ(page()->matchup_box, nullptr);
        EXPECT_TRUE(game_shows(page()->replay->away_abbr.c_str()));
        act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
    }
}

TEST_F(REPLAY_PAGE_TEST, ADamagedFileLeavesTheScreenAndAnEmptyReplaySaysSo) {
    // A cut file: the box says why and the screen stays as it was.
    const auto screen = [] {
        std::vector<int32_t> shown;
        for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER, WM_AREA_MAIN, WM_AREA_GAME})
            shown.push_back(wm_area(index)->visible);
        return shown;
    };
    const std::vector<int32_t> before = screen();
    auto replay = made_replay({{0, 1}, {1, 1}});
    ASSERT_EQ(save_replay(*replay, replays(), "whole.rpl", true), REPLAY_SAVED);
    const std::string whole = replays().get_os_path("whole.rpl");
    std::filesystem::copy_file(whole, replays().get_os_path("cut.rpl"));
    std::filesystem::resize_file(replays().get_os_path("cut.rpl"), std::filesystem::file_size(whole) / 2);
    EXPECT_FALSE(open_replay_screen(replays(), "cut.rpl"));
    frame(2);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(shown_replay_page(), nullptr);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->get_text_box()->get_text()), "This replay could not be loaded!");
    wm_close_all_dialogs();
    frame(2);
    // No entries: the broadcast tab says so, and the options, the box score and the way out still work.
    ASSERT_NE(open_made(made_replay({}), "empty.rpl"), nullptr);
    EXPECT_TRUE(game_shows(REPLAY_EMPTY_TEXT));
    EXPECT_EQ(page()->handle(nullptr, GS_CONTINUE, 0), 0);
    frame(3);
    EXPECT_FALSE(page()->play_in_progress);
    for (int32_t shown_tab : {REPLAY_TAB_OPTIONS, REPLAY_TAB_BOX_SCORE, REPLAY_TAB_BROADCAST}) {
        page()->frame->selected_id = shown_tab;
        act(page()->handle(page()->frame, 0, 0));
        EXPECT_EQ(page()->tab, shown_tab);
    }
    ASSERT_NE(game_button("LEAVE REPLAY"), nullptr);
    click(*game_button("LEAVE REPLAY"));
    frame(2);
    EXPECT_TRUE(normal_screen());
}

TEST_F(REPLAY_PAGE_TEST, TheUpperBarsWatchSavedReplayShowsTheChosenFile) {
    auto replay = made_replay({{0, 1}, {1, 1}});
    ASSERT_EQ(save_replay(*replay, replays(), "chosen.rpl", true), REPLAY_SAVED);
    // The chooser's places: the program's and the user's folders of an installed program.
    for (const auto& [alias, name] : {std::pair{"$MYAPP", "app"}, std::pair{"$MYPREFDATA", "prefs"}}) {
        if (is_folder_macro_defined(alias)) continue;
        std::filesystem::create_directories(temp_.file(name));
        FOLDER folder;
        ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
        define_folder_macro(alias, folder);
    }
    const auto open_chooser = [&]() -> SELECT_FILE_DIALOG* {
        WM_BUTTON sender(get_style_set("PANEL_ACTION_BUTTON"), 0, nullptr, 0, 0, 10, 10, "Menu", nullptr, 0,
                         WM_BUTTON_CLICK);
        dispatch_frame_command(&sender, 99, 0);
        frame(2);
        return dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    };
    // A name that names no file: the box says so and the screen stays.
    const auto screen = [] {
        std::vector<int32_t> shown;
        for (int32_t index : {WM_AREA_UPPER, WM_AREA_LOWER, WM_AREA_MAIN, WM_AREA_GAME})
            shown.push_back(wm_area(index)->visible);
        return shown;
    };
    const std::vector<int32_t> before = screen();
    SELECT_FILE_DIALOG* chooser = open_chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_folder().get_path(), replays().get_path());
    chooser->file_name = "missing";
    EXPECT_EQ(replay_chooser_callback(chooser, 100, 0), 0);
    frame(2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->get_text_box()->get_text()), "This replay could not be loaded!");
    EXPECT_EQ(shown_replay_page(), nullptr);
    EXPECT_EQ(screen(), before);
    wm_close_all_dialogs();
    frame(2);
    // The chosen replay (the extension added) opens on its broadcast tab.
    chooser = open_chooser();
    ASSERT_NE(chooser, nullptr);
    chooser->file_name = "chosen";
    EXPECT_EQ(act(replay_chooser_callback(chooser, 100, 0)), 10);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->tab, REPLAY_TAB_BROADCAST);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
}

TEST_F(REPLAY_PAGE_TEST, SaveAsCleansTheNameAsksBeforeReplacingAndKeepsTheBoxScoreWhole) {
    auto replay = made_replay({{0, 1}, {1, 1}});
    replay->game_id = 4242;
    // A box score with long lines and both kinds of line end.
    std::string box_score = "<html>\r\n" + std::string(12000, 'x') + "\n<p>end</p>\n";
    const FOLDER* boxes = database_->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    ASSERT_NE(boxes, nullptr);
    { std::ofstream(boxes->get_os_path("game_box_4242.html"), std::ios::binary) << box_score; }
    ASSERT_NE(open_made(std::move(replay)), nullptr);
    const auto save_as = [&](const std::string& typed) {
        act(page()->handle(nullptr, RS_SAVE, 0));
        ASSERT_NE(page()->save_dialog, nullptr);
        page()->save_dialog->get_field()->set_text(typed.c_str());
        act(page()->handle(nullptr, RS_SAVE_OK, 0));
    };
    save_as("../my:replay");
    const std::string cleaned = "_._my_replay.rpl";
    ASSERT_TRUE(replays().file_exists(cleaned.c_str())) << page()->last_message;
    EXPECT_EQ(page()->last_message, std::string("File saved as:\n") + replays().get_file_path(cleaned.c_str()));
    auto saved = load_replay(replays(), cleaned.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(std::string(saved->box_score_html.c_str()), box_score);
    // The same name again: the question comes first, "No" keeps the file, "Yes" replaces it.
    wm_close_all_dialogs();
    page()->replay->title = "Changed Title";
    save_as("../my:replay");
    EXPECT_NE(page()->last_message.find("replace"), std::string::npos);
    EXPECT_EQ(std::string(load_replay(replays(), cleaned.c_str())->title.c_str()), "Made Replay");
    act(page()->handle(nullptr, RS_REPLACE_NO, 0));
    EXPECT_EQ(std::string(load_replay(replays(), cleaned.c_str())->title.c_str()), "Made Replay");
    save_as("../my:replay");
    act(page()->handle(nullptr, RS_REPLACE_YES, 0));
    EXPECT_EQ(std::string(load_replay(replays(), cleaned.c_str())->title.c_str()), "Changed Title");
    wm_close_all_dialogs();
    // A folder that cannot be written: the opener's error box, not a success, and nothing more.
    if (geteuid() != 0) {
        const std::string path = replays().get_os_path();
        chmod(path.c_str(), 0500);
        page()->last_message.clear();
        save_as("unwritable");
        chmod(path.c_str(), 0700);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(std::string(box->get_text_box()->get_text()).rfind("open_data_file_savely - could not open file '", 0),
                  0u)
            << box->get_text_box()->get_text();
        EXPECT_TRUE(page()->last_message.empty()) << page()->last_message;
        EXPECT_FALSE(replays().file_exists("unwritable.rpl"));
        wm_close_all_dialogs();
    }
    // The stored box score is what the box-score tab writes for the browser.
    page()->frame->selected_id = REPLAY_TAB_BOX_SCORE;
    act(page()->handle(page()->frame, 0, 0));
    std::ifstream written(boxes->get_os_path("temp.html"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), box_score);
    ASSERT_NE(page()->box_score_panel, nullptr);
    ASSERT_NE(page()->box_score_panel->browser, nullptr);
    EXPECT_EQ(page()->box_score_panel->browser->name, "temp.html");
    // The page fills the frame's holder, a pixel short each way.
    EXPECT_EQ(page()->box_score_panel->width, page()->frame->get_centre_width() - 1);
    EXPECT_EQ(page()->box_score_panel->height, page()->frame->get_centre_height() - 1);
}

TEST_F(REPLAY_PAGE_TEST, LeaveReplayDeletesTheReplayAndBringsBackTheScreen) {
    ASSERT_NE(open_made(made_replay({{0, 1}})), nullptr);
    EXPECT_FALSE(normal_screen());
    ASSERT_NE(game_button("LEAVE REPLAY"), nullptr);
    click(*game_button("LEAVE REPLAY"));
    frame(2);
    EXPECT_TRUE(normal_screen());
    EXPECT_NE(wm_area(WM_AREA_LOWER)->visible, 0);
    EXPECT_TRUE(page() == nullptr || page()->replay == nullptr);
}

TEST_F(REPLAY_PAGE_TEST, EveryTabFindsItsSkinNames) {
    clear_skin_misses();
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    ASSERT_NE(open_made(made_replay({{0, 1}, {1, 1}})), nullptr);
    play_entry();
    for (int32_t shown_tab : {REPLAY_TAB_OPTIONS, REPLAY_TAB_BOX_SCORE, REPLAY_TAB_BROADCAST}) {
        page()->frame->selected_id = shown_tab;
        act(page()->handle(page()->frame, 0, 0));
    }
    std::vector<std::string> misses;
    for (int32_t i = 0; i < get_skin_miss_count(); ++i) misses.push_back(get_skin_miss(i));
    EXPECT_TRUE(misses.empty()) << ::testing::PrintToString(misses);
}

TEST_F(REPLAY_PAGE_TEST, DraggingAFieldersCardMovesThatPointOfThePark) {
    ASSERT_NE(open_made(made_replay({{0, 1}})), nullptr);
    ASSERT_NE(page()->park, nullptr);
    WM_BUTTON* shortstop = nullptr;
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page()->field_view, all);
    for (WM_SCREEN_OBJECT* object : all)
        if (auto* name = dynamic_cast<WM_BUTTON*>(object); name != nullptr && name->drag_callback != nullptr &&
                                                           name->drag_value1 == 6)
            shortstop = name;
    ASSERT_NE(shortstop, nullptr);
    const PARK_COORDINATES before = page()->park->day;
    const int32_t sx = shortstop->x + 10;
    const int32_t sy = shortstop->y + 5;
    harness.window().move(sx, sy);
    frame();
    harness.window().press();
    frame();
    harness.window().move(sx + 20, sy + 10);
    frame();
    harness.window().move(sx + 40, sy + 30);
    frame();
    harness.window().release();
    frame(3);
    const PARK_COORDINATES& after = page()->park->day;
    EXPECT_EQ(after.positions_x[6], before.positions_x[6] + std::lround(40 * 640.0 / page()->field_width));
    EXPECT_EQ(after.positions_y[6], before.positions_y[6] + std::lround(30 * 480.0 / page()->field_height));
    EXPECT_EQ(after.positions_x[5], before.positions_x[5]) << "the other points stay";
    // Dropped off the field, nothing moves.
    const int16_t moved_x = after.positions_x[6];
    page()->move_marker_point(6, 50, 0, page()->field_view->x - 5, page()->field_view->y + 10);
    EXPECT_EQ(page()->park->day.positions_x[6], moved_x);
}

namespace {

constexpr int32_t SOUND_RATE = 8000;
uint32_t open_sound_test_output() {
    sound_mixer().set_output_rate(SOUND_RATE);
    return SOUND_OK;
}
void close_sound_test_output() {}

std::string le16(uint32_t value) {
    return std::string{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
}
std::string le32(uint32_t value) { return le16(value & 0xffff) + le16(value >> 16); }

// A mono 16-bit sound of the frames at the test output's rate.
std::string wav_of(int32_t frames) {
    std::string data;
    for (int32_t i = 0; i < frames; ++i) data += le16(static_cast<uint16_t>(i % 2 == 0 ? 1000 : -1000));
    const std::string format = le16(1) + le16(1) + le32(SOUND_RATE) + le32(SOUND_RATE * 2) + le16(2) + le16(16);
    const std::string chunks = "fmt " + le32(16) + format + "data" + le32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + le32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

// The output takes the buffers' state on at its next mix.
void mix(int32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(2 * frames));
    sound_mixer().mix(out.data(), frames);
}

}  // namespace

TEST_F(REPLAY_PAGE_TEST, TheCrowdLoopsAndTheCuesPlayOnTheSoundOutputButInstantIsSilent) {
    set_sound_output(open_sound_test_output, close_sound_test_output);
    clear_wav_cache();
    test_support::TEMP_FOLDER sounds;
    std::filesystem::create_directories(sounds.file("sounds"));
    for (const char* name : {"crowd1.wav", "crowd2.wav", "hit_normal_1.wav"})
        ASSERT_TRUE(test_support::write_file(sounds.file(std::string("sounds/") + name), wav_of(4000)));
    FOLDER custom;
    ASSERT_TRUE(custom.set_absolute_path(sounds.path().c_str()));
    gs_game_sound_on = 1;
    gs_game_sound = new GAME_SOUND(false, custom);
    local_user().in_game_sound = 1;
    ASSERT_NE(open_made(made_replay({{0, 1}, {0, 1}})), nullptr);
    EXPECT_TRUE(gs_game_sound->is_playing(1));
    EXPECT_TRUE(gs_game_sound->is_playing(2));
    // "Instant": every line at once and not a cue heard.
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    play_entry();
    EXPECT_FALSE(gs_game_sound->is_playing(9));
    harness.window().tap_key(VK_SPACE);
    frame(3);
    ASSERT_EQ(page()->entry_index, 1u);
    // Paced, the hit's line plays its cue on its buffer.
    local_user().pbp_speed = 0;
    local_user().pbp_delay_mode = 0;
    act(page()->handle(page()->at_bat_button, GS_CONTINUE, 0));
    for (int32_t i = 0; i < 100 && page()->shown_lines.size() < 2; ++i) {
        harness.clock().advance(100);
        frame();
    }
    ASSERT_EQ(page()->shown_lines.size(), 2u);
    EXPECT_TRUE(gs_game_sound->is_playing(9));
    // While the play runs the options wait; once it is shown, "Game Sound" turned off stops everything and on
    // again starts the crowd once more.
    for (int32_t i = 0; i < 100 && !page()->waiting_for_continue; ++i) {
        harness.clock().advance(100);
        frame();
    }
    ASSERT_TRUE(page()->waiting_for_continue);
    act(page()->handle(nullptr, RS_GAME_SOUND, 0));
    mix(100);
    EXPECT_FALSE(gs_game_sound->is_playing(1));
    act(page()->handle(nullptr, RS_GAME_SOUND, 1));
    EXPECT_TRUE(gs_game_sound->is_playing(1));
    EXPECT_TRUE(gs_game_sound->is_playing(2));
    act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
    mix(100);
    EXPECT_FALSE(gs_game_sound->is_playing(1));
    delete_game_sound();
    set_sound_output(nullptr, nullptr);
}

TEST_F(REPLAY_PAGE_TEST, TheSchedulesWatchReplayOpensThePlayedGamesReplay) {
    const int32_t id = record_a_game();
    ASSERT_NE(id, 0);
    // The league schedule (page 16) of the world's league; its "Watch Replay" button carries 1400000 + the
    // game's id (the schedule's own code, whose name the replay's type shares).
    ASSERT_TRUE(open_page(16, database_->world->leagues.get_as<LEAGUE>(0)->league_id, 0));
    apply_pages();
    WM_PAGE_BASE* schedule = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->handle(nullptr, 1400000 + id, 0), WM_RESULT_SWITCH);
    apply_pages();
    ASSERT_NE(page(), nullptr);
    ASSERT_NE(page()->replay, nullptr);
    EXPECT_EQ(page()->replay->game_id, id);
    EXPECT_NE(wm_area(WM_AREA_GAME)->visible, 0);
    EXPECT_EQ(wm_area(WM_AREA_MAIN)->visible, 0);
    click(*game_button("LEAVE REPLAY"));
    frame(2);
    EXPECT_TRUE(normal_screen());
    EXPECT_EQ(get_area_current_page(WM_AREA_MAIN), static_cast<void*>(schedule)) << "back on the schedule";
}

// "Pause after each play" in the replay's title bar ticks the option off and on again.
TEST_F(REPLAY_PAGE_TEST, ThePauseBoxTicksTheOptionOffAndOn) {
    local_user().live_game_pauses = 1;
    ASSERT_NE(open_made(made_replay({{0, 1}, {0, 1}})), nullptr);
    WM_CHECK_BOX* box = nullptr;
    for (WM_SCREEN_OBJECT* object : page()->frame->title_objects)
        if (auto* found = dynamic_cast<WM_CHECK_BOX*>(object)) box = found;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_checked());
    for (const uint8_t pauses : {0, 1}) {
        click(*box->tick_button);
        frame(2);
        EXPECT_EQ(local_user().live_game_pauses, pauses);
        EXPECT_EQ(box->is_checked(), pauses != 0);
    }
}

// The controls box of a replay whose clubs are still the world's shows their logos (none for clubs no longer
// known); a play of more lines than its box holds shows its newest line and scrolls back to its first.
TEST_F(REPLAY_PAGE_TEST, TheControlsShowTheClubsLogosAndTheLongPlayScrollsBackToItsFirstLine) {
    const auto logos = [] {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page()->controls_box, all);
        int32_t images = 0;
        for (WM_SCREEN_OBJECT* object : all) images += dynamic_cast<WM_IMAGE*>(object) != nullptr ? 1 : 0;
        return images;
    };
    auto replay = made_replay({{0, 1}, {0, 1}});
    std::vector<GAME_PBP>& lines = replay->entries[0]->lines;
    for (int32_t i = 0; i < 60; ++i) lines.push_back(GAME_PBP{"Line " + std::to_string(i) + " of a long play.", {}});
    const TEAM* away = database_->get_team(1);
    const TEAM* home = database_->get_team(2);
    ASSERT_NE(away, nullptr);
    ASSERT_NE(home, nullptr);
    replay->away_team_id = away->team_id;
    replay->home_team_id = home->team_id;
    replay->away_name = get_full_name(*away, true);
    replay->home_name = get_full_name(*home, true);
    ASSERT_NE(open_made(std::move(replay)), nullptr);
    ASSERT_TRUE(page()->teams_known);
    ASSERT_NE(page()->controls_box, nullptr);
    EXPECT_EQ(logos(), 2);
    // The field's header shows them too, beside the "VIZ" picture over "VIZ Replay".
    const auto header = [] {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page()->field_view, all);
        int32_t logo_count = 0;
        bool viz = false;
        for (WM_SCREEN_OBJECT* object : all) {
            if (dynamic_cast<WM_IMAGE*>(object) != nullptr && object->width == 72 && object->height == 72) ++logo_count;
            if (dynamic_cast<WM_SCRIPT*>(object) != nullptr && object->width == 61 && object->height == 21 &&
                object->y == page()->field_view->y + 15)
                viz = true;
        }
        return std::make_pair(logo_count, viz);
    };
    EXPECT_EQ(header(), std::make_pair(2, true));
    EXPECT_TRUE(game_shows("VIZ Replay"));
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    play_entry();
    WM_GRID* grid = page()->pbp_grid;
    ASSERT_NE(grid, nullptr);
    const int32_t count = grid->get_row_count();
    ASSERT_GE(count, static_cast<int32_t>(page()->entry->lines.size()));
    ASSERT_TRUE(grid->needs_scrolling());
    const auto row_text = [&](int32_t row) {
        auto* cell = dynamic_cast<WM_SCRIPT*>(grid->get_cell(row, 0));
        return cell != nullptr && cell->get_text() != nullptr ? std::string(cell->get_text()) : std::string();
    };
    EXPECT_EQ(row_text(0), page()->entry->lines.front().text);
    EXPECT_EQ(row_text(count - 1), page()->entry->lines.back().text);
    EXPECT_TRUE(grid->is_row_fully_visible(count - 1)) << "the newest line is in view";
    EXPECT_FALSE(grid->is_row_fully_visible(0));
    grid->scroll_row_to_top(0, 0);
    EXPECT_TRUE(grid->is_row_fully_visible(0)) << "the play scrolls back to its first line";
    // The next entry starts an empty box.
    act(page()->handle(nullptr, GS_CONTINUE_HINT, 0));
    EXPECT_EQ(page()->pbp_grid->get_row_count(), 0);
    act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
    ASSERT_NE(open_made(made_replay({{0, 1}})), nullptr);
    EXPECT_FALSE(page()->teams_known);
    EXPECT_EQ(logos(), 0);
    EXPECT_EQ(header(), std::make_pair(0, true));
}

// Without photos the replay's cards are the plain cards with their name plates over them: in the side at bat's
// colour while the clubs are the replay's, as the skin has them otherwise.
TEST_F(REPLAY_PAGE_TEST, ThePlainCardsCarryTheirNamePlateInTheColourOfTheSideAtBat) {
    local_user().show_player_photos = 0;
    TEAM* away = database_->get_team(1);
    ASSERT_NE(away, nullptr);
    away->background_color = 0x0000B000;
    struct CASE {
        const char* what;
        bool known;
    } cases[] = {{"clubs known", true}, {"clubs not known", false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        auto replay = made_replay({{0, 1}});
        if (c.known) {
            const TEAM* home = database_->get_team(2);
            replay->away_team_id = away->team_id;
            replay->home_team_id = home->team_id;
            replay->away_name = get_full_name(*away, true);
            replay->home_name = get_full_name(*home, true);
        }
        ASSERT_NE(open_made(std::move(replay)), nullptr);
        ASSERT_EQ(page()->teams_known, c.known);
        ASSERT_EQ(page()->cards.size(), 10u) << "the batter and nine fielders";
        for (size_t i = 0; i < page()->cards.size(); ++i) {
            SCOPED_TRACE(i);
            const bool fielder = i > 0;
            std::vector<const WM_IMAGE*> pictures;
            for (WM_SCREEN_OBJECT* child : page()->cards[i]->get_children())
                if (const auto* shown = dynamic_cast<const WM_IMAGE*>(child)) pictures.push_back(shown);
            ASSERT_EQ(pictures.size(), 2u);
            const IMAGE& plate = pictures[1]->image;
            ASSERT_TRUE(plate.has_pixels());
            const uint32_t pixel = plate.row(fielder ? 10 : 26)[fielder ? 69 : 108];
            const uint32_t red = (pixel >> 16) & 0xff;
            const uint32_t green = (pixel >> 8) & 0xff;
            if (c.known) {
                EXPECT_GT(green, 100u) << std::hex << pixel;
                EXPECT_LT(red, 20u) << std::hex << pixel;
            } else {
                const IMAGE& skin = get_skin_image(fielder ? "PLAYER_DEFENDING_TEXT_NO_PICTURE" : "PLAYER_ATTACKING_TEXT_NO_PICTURE");
                EXPECT_EQ(pixel, skin.row(fielder ? 10 : 26)[fielder ? 69 : 108]);
            }
        }
        act(page()->handle(nullptr, GS_LEAVE_GAME, 0));
    }
}

// The options list of the replay: a preset speed puts its own delay into the typed value; "Custom" keeps the
// typed one.
TEST_F(REPLAY_PAGE_TEST, APresetSpeedReplacesTheTypedDelay) {
    struct CASE {
        int32_t speed;
        int32_t mode;
        int32_t delay;
    } cases[] = {{1, 0, 600}, {1, 1, 20}, {4, 0, 1800}, {PBP_SPEED_INSTANT, 0, 0}, {PBP_SPEED_CUSTOM, 1, 777}};
    ASSERT_NE(open_made(made_replay({{0, 1}})), nullptr);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.speed);
        local_user().pbp_speed = c.speed;
        local_user().pbp_delay_mode = c.mode;
        local_user().pbp_custom_delay = 777;
        page()->frame->selected_id = REPLAY_TAB_OPTIONS;
        act(page()->handle(page()->frame, 0, 0));
        EXPECT_EQ(local_user().pbp_custom_delay, c.delay);
        EXPECT_EQ(page()->typed_delay != nullptr, c.speed == PBP_SPEED_CUSTOM);
        page()->frame->selected_id = REPLAY_TAB_BROADCAST;
        act(page()->handle(page()->frame, 0, 0));
    }
}

namespace {

// What the game showed when a play was recorded: the bases (the short names, "J. Smith", by base; "" for an empty one) and the
// runs, hits and errors of both sides, as the pitch was made and as the play left them, and the batter's name.
struct TOLD_PLAY {
    std::array<std::string, 3> bases_before;
    std::array<std::string, 3> bases_after;
    std::array<int32_t, 6> board_before = {};  // runs, hits, errors of the visitors, then of the home side
    std::array<int32_t, 6> board_after = {};
    std::string batter;
};

class UserRoadsSavedReplay : public REPLAY_PAGE_TEST {
protected:
    static std::array<std::string, 3> bases_of(const GAME& game, const int16_t (&runners)[3]) {
        std::array<std::string, 3> names;
        for (size_t base = 0; base < 3; ++base)
            if (const PLAYER* player = game.player_of(runners[base])) names[base] = player->get_short_name(true).c_str();
        return names;
    }
    static std::array<int32_t, 6> board_of(const SCHEDULED_GAME& game) {
        return {game.runs0, game.hits0, game.errors0, game.runs1, game.hits1, game.errors1};
    }

    // Plays the world's first scheduled game to its end with the computer on both sides, noting what the game
    // showed at each play its replay records; the deleted game leaves its replay file.
    int32_t record_noting_plays(std::vector<TOLD_PLAY>& plays) {
        WORLD& world = *database_->world;
        SCHEDULED_GAME* scheduled = nullptr;
        for (int32_t i = 0; i < world.scheduled_games.get_count() && scheduled == nullptr; ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game != nullptr && game->played == 0 && game->deleted == 0) scheduled = game;
        }
        if (scheduled == nullptr) return 0;
        zirk_srand(49);
        std::unique_ptr<GAME> game = start_live_game(*scheduled);
        if (game == nullptr) return 0;
        for (GAME_SIDE& side : game->sides)
            side.human_offense_calls = side.human_alignment = side.human_defense_calls = side.human_substitutions =
                side.human_baserunning = 0;
        game->setup.replay_setting = 0;
        game->start_game();
        game->detailed_game = 1;
        const auto recorded = [&] {
            const GAME_WATCH* watch = commentary_presentation().watch(*game);
            return watch != nullptr && watch->replay != nullptr ? watch->replay->entries.size() : 0;
        };
        // Step by step as the live game screen plays it: the bases the pitch is made on and the batter once the
        // managers' calls are made, the bases the play leaves once it is played, the runs once they are booked.
        for (int32_t guard = 0; !game->game_over && guard < 200000; ++guard) {
            const std::array<int32_t, 6> board = board_of(*scheduled);
            const size_t before = recorded();
            for (int32_t phase = 1; phase <= 4; ++phase) game->play_next_step(phase);
            const std::array<std::string, 3> bases_before = bases_of(*game, game->runners);
            const PLAYER* batter = game->player_of(game->batter);
            game->play_next_step(5);
            const std::array<std::string, 3> bases_after = bases_of(*game, game->runners);
            game->play_next_step(6);
            for (size_t entry = before; entry < recorded(); ++entry) {
                TOLD_PLAY play;
                // A second entry of the step (the game's end) follows the board its play left.
                play.bases_before = entry == before ? bases_before : plays.back().bases_after;
                play.board_before = entry == before ? board : plays.back().board_after;
                play.bases_after = bases_after;
                play.board_after = board_of(*scheduled);
                play.batter = batter != nullptr ? batter->get_short_name(true).c_str() : "";
                plays.push_back(play);
            }
        }
        game->finish_game();
        const int32_t id = scheduled->game_id;
        game.reset();
        return id;
    }

    // The field's cards by their drag codes: the batter's (10, 11) and the runners' (12 to 14) names.
    static std::string batter_card() {
        std::string name;
        for (const auto& [code, text] : card_names())
            if (code == 10 || code == 11) name = text;
        return name;
    }
    static std::array<std::string, 3> runner_cards() {
        std::array<std::string, 3> names;
        for (const auto& [code, text] : card_names())
            if (code >= 12 && code <= 14) names[static_cast<size_t>(code - 12)] = text;
        return names;
    }
    static std::vector<std::pair<int32_t, std::string>> card_names() {
        std::vector<std::pair<int32_t, std::string>> names;
        for (WM_SCRIPT* card : page()->cards) {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(card, all);
            for (WM_SCREEN_OBJECT* object : all)
                if (auto* name = dynamic_cast<WM_BUTTON*>(object); name != nullptr && name->drag_callback != nullptr)
                    names.emplace_back(static_cast<int32_t>(name->drag_value1), name->get_text());
        }
        return names;
    }
    static std::array<int32_t, 6> board_shown() {
        std::array<int32_t, 6> board = {};
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t total = 0; total < 3; ++total)
                board[static_cast<size_t>(side * 3 + total)] = std::atoi(page()->total_cells[side][total]->get_text());
        return board;
    }
};

}  // namespace

// A replay saved from a played game and opened by "Watch Saved Replay", stepped play by play: at each stop before
// a play is told the field and the board are those its pitch was made in (the batter at the plate, the runners
// and the score the last play left); once its lines are told, those the play left (a batter who reached stands on
// his base alone, the play's runs and hits counted). No stop shows a play's result before its lines.
TEST_F(UserRoadsSavedReplay, EveryStopShowsTheBasesScoreAndCardsOfThePlayJustTold) {
    std::vector<TOLD_PLAY> plays;
    const int32_t id = record_noting_plays(plays);
    ASSERT_NE(id, 0);
    ASSERT_TRUE(replays().file_exists(replay_file_name(id).c_str()));
    // "Watch Saved Replay" of the upper bar: the chooser on the replays folder, the game's file confirmed.
    WM_BUTTON sender(get_style_set("PANEL_ACTION_BUTTON"), 0, nullptr, 0, 0, 10, 10, "Menu", nullptr, 0, WM_BUTTON_CLICK);
    dispatch_frame_command(&sender, 99, 0);
    frame(2);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    chooser->file_name = "replay_" + std::to_string(id);
    ASSERT_EQ(act(replay_chooser_callback(chooser, 100, 0)), 10);
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(page()->teams_known);
    ASSERT_EQ(page()->replay->entries.size(), plays.size());
    local_user().pbp_speed = PBP_SPEED_INSTANT;
    local_user().live_game_pauses = 1;
    int32_t reached = 0;
    int32_t scored = 0;
    int32_t hits = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE("play " + std::to_string(i));
        ASSERT_EQ(page()->entry_index, i);
        ASSERT_FALSE(page()->waiting_for_continue);
        const TOLD_PLAY& play = plays[i];
        // Waiting for "At Bat".
        EXPECT_EQ(board_shown(), play.board_before);
        EXPECT_EQ(runner_cards(), play.bases_before);
        EXPECT_EQ(batter_card(), play.batter);
        play_entry();
        ASSERT_TRUE(page()->waiting_for_continue);
        std::vector<std::string> told;
        for (const GAME_PBP& line : page()->entry->lines) told.push_back(line.text);
        EXPECT_EQ(page()->shown_lines, told);
        // Its lines told.
        EXPECT_EQ(board_shown(), play.board_after);
        EXPECT_EQ(runner_cards(), play.bases_after);
        const bool on_base = std::find(play.bases_after.begin(), play.bases_after.end(), play.batter) != play.bases_after.end();
        EXPECT_EQ(batter_card(), on_base ? "" : play.batter) << "a batter who reached stands on his base alone";
        for (WM_SCRIPT* card : page()->cards) EXPECT_NE(card->visible, 0);
        reached += on_base ? 1 : 0;
        scored += play.board_after[0] + play.board_after[3] != play.board_before[0] + play.board_before[3] ? 1 : 0;
        hits += play.board_after[1] + play.board_after[4] != play.board_before[1] + play.board_before[4] ? 1 : 0;
        if (i + 1 == plays.size()) break;
        harness.window().tap_key(VK_SPACE);
        frame(3);
    }
    EXPECT_GT(reached, 5);
    EXPECT_GT(scored, 0);
    EXPECT_GT(hits, 5);
    // Past the last play the field and the board stay those of the game's end.
    harness.window().tap_key(VK_SPACE);
    frame(3);
    EXPECT_EQ(page()->entry_index, plays.size() - 1);
    EXPECT_EQ(board_shown(), plays.back().board_after);
}
