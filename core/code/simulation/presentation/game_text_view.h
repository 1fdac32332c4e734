// GAME_TEXT_VIEW: a game as the text engine reads it, for the articles and notes written while a game is
// played or right after it (feats, milestones, injuries).
//
// It answers from the game's own record at the moment a text is chosen and
// expanded: its league and park, the two teams and the score, the inning, who
// pitches, bats and runs, the fielders, the count, the last pitch and the
// batted ball of the play. Nothing is copied: the view lives no longer than
// the game it reads.
#pragma once

#include <cstdint>

#include "news/text_game_view.h"
#include "zirk/zirk_string.h"

class GAME;

class GAME_TEXT_VIEW final : public TEXT_GAME_VIEW {
public:
    // The hint is where the commentary wants the field view to look (none when null); the count takes every
    // name a text asked for and the game could not give (none when null).
    explicit GAME_TEXT_VIEW(const GAME& game, const int32_t* fielding_view_hint = nullptr,
                            int32_t* missing_names = nullptr)
        : game_(game), fielding_view_hint_(fielding_view_hint), missing_names_(missing_names) {}

    LEAGUE* league() const override;
    PARK* park() const override;
    TEAM* team(int32_t side) const override;
    int32_t runs(int32_t side) const override;
    int32_t inning() const override;
    int32_t batting_side() const override;
    int32_t fielding_side() const override;

    PLAYER* pitcher() const override;
    PLAYER* batter() const override;
    PLAYER* runner(int32_t base) const override;
    PLAYER* lineup_player(int32_t position) const override;

    int32_t balls() const override;
    int32_t strikes() const override;
    int32_t outs() const override;

    int32_t pitch_type() const override;
    int32_t pitch_speed() const override;
    int32_t pitch_zone_row() const override;
    int32_t pitch_zone_column() const override;
    bool batter_bats_left() const override;

    int32_t fielder() const override;
    int32_t fielder2() const override;
    int32_t fielder_of() const override;
    int32_t pa_outcome() const override;
    int32_t hit_location() const override;
    int32_t hit_direction() const override;
    int32_t hit_depth() const override;
    int32_t ground_ball_zone() const override;
    int32_t ball_flight() const override;
    int32_t play_difficulty() const override;
    int32_t home_run_distance() const override;
    const ZIRK_STRING& injury_event_text() const override;

    bool series_sweep() const override;
    int32_t fielding_view_hint() const override;
    bool half_inning_start() const override;
    void name_missing() const override;

private:
    // The player of a game index; null for none or an index out of range.
    PLAYER* player_at(int32_t index) const;

    const GAME& game_;
    const int32_t* fielding_view_hint_;
    int32_t* missing_names_;
};
