// Three seasons of a small world whose Triple-A club is run by a human manager: the texts of a day's roster
// moves are emptied for every computer-run club once the day is over, while the human manager's letter still
// names every move of his club since his last letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/staff/human_manager.h"
#include "mytools/date_texts.h"
#include "model/news/mail_message.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The moves the club's texts name, received then lost.
std::vector<std::string> pending_moves(const TEAM& team) {
    std::vector<std::string> moves = lines_of(team.players_received_text.c_str());
    for (std::string& line : lines_of(team.players_lost_text.c_str())) moves.push_back(std::move(line));
    return moves;
}

TEST(RosterMoveTexts, EmptiedForComputerClubsEachDayWhileTheHumanLetterNamesEveryMove) {
    FARM_SETTINGS settings;
    settings.name = "Moves";
    // A world whose human-run club makes moves after its letter of the day
    // (its texts then outlive the day and the next letter must name them).
    settings.seed = 2;
    settings.teams = 8;
    settings.games = 24;
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    ASSERT_FALSE(w.affiliates.empty());
    const std::vector<TEAM*> affiliates = w.teams_of(*w.affiliates.front());
    ASSERT_FALSE(affiliates.empty());
    TEAM& human_club = *affiliates.front();
    ASSERT_NE(human_club.parent_team_id, 0);
    auto* manager = new HUMAN_MANAGER;
    // He leaves every area to the computer, so the world runs as it would unattended.
    for (uint8_t& area : manager->control) area = 1;
    for (uint8_t& area : manager->vacation_control) area = 1;
    w.database->add_human_manager(manager);
    w.database->current_human_manager = nullptr;
    manager->team_id = human_club.team_id;
    human_club.human_team = 1;
    human_club.human_id = manager->id;

    int32_t seasons = 0;
    int32_t days_with_texts = 0;  // days a computer-run club's texts were left after the day
    std::string first_left;
    int32_t letters = 0;
    size_t most_moves_in_a_letter = 0;
    int32_t moves_missing = 0;
    int32_t letters_with_owed_moves = 0;  // letters that also named moves of an earlier day
    std::string first_missing;
    uint8_t state = w.top->league_state;
    for (int32_t i = 0; i < 1300 && seasons < 3; ++i) {
        const std::string day = date_to_string(w.today(), 2).c_str();
        // The new world's own moves were made before its first day.
        for (int32_t t = 0; i > 0 && t < w.database->teams.get_count(); ++t) {
            const auto* team = w.database->teams.get_as<TEAM>(t);
            if (team == nullptr || team == &human_club) continue;
            if (team->players_received_text.get_length() == 0 && team->players_lost_text.get_length() == 0)
                continue;
            if (days_with_texts++ == 0) first_left = day + ": " + team->name.c_str();
        }
        // What the club's letter still owes its manager from the days before.
        const std::vector<std::string> owed = pending_moves(human_club);
        const int32_t messages_before = w.database->messages.get_count();
        ASSERT_TRUE(w.next_day()) << "the day driver stopped on " << day;
        // A new year's clearing of old messages leaves no place to find the day's letters from.
        if (w.database->messages.get_count() < messages_before) continue;
        std::string told;
        for (int32_t m = messages_before; m < w.database->messages.get_count(); ++m) {
            const auto* message = w.database->messages.get_as<MAIL_MESSAGE>(m);
            if (message == nullptr || std::string(message->subject.c_str()) != "Player Transaction News")
                continue;
            ++letters;
            const std::string body = message->body.c_str();
            size_t moves = 0;
            for (const std::string& line : lines_of(body))
                if (line.starts_with("Received ") || line.starts_with("Lost ")) ++moves;
            most_moves_in_a_letter = std::max(most_moves_in_a_letter, moves);
            told += body;
        }
        if (!told.empty()) {
            if (!owed.empty()) ++letters_with_owed_moves;
            for (const std::string& move : owed) {
                if (told.find(move) != std::string::npos) continue;
                if (moves_missing++ == 0) first_missing = day + ": " + move;
            }
        }
        const uint8_t now = w.top->league_state;
        if (state == LEAGUE_STATE_PLAYOFFS && now != state) ++seasons;
        state = now;
    }
    EXPECT_EQ(seasons, 3) << "three whole seasons were not played";
    EXPECT_EQ(days_with_texts, 0) << "first left on " << first_left;
    EXPECT_GT(letters, 0);
    EXPECT_GE(most_moves_in_a_letter, 2u) << "no letter of a day with several moves";
    EXPECT_EQ(moves_missing, 0) << "first missing " << first_missing;
    // The human-run club's texts outlived a day's end at least once, and its next letter named them.
    EXPECT_GT(letters_with_owed_moves, 0);
}

}  // namespace
