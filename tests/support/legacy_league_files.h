// The files of a league saved by the previous version, built byte by byte at the offsets it wrote: a
// league of two sub-leagues of one division with two teams each (numbers 1..4), its teams, one ballpark, a
// schedule day and player records.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "creation/previous_format_files.h"

namespace legacy_league_files {

// Bytes written at the previous version's offsets.
struct FILE_BYTES {
    std::vector<uint8_t> b;
    explicit FILE_BYTES(size_t size) : b(size, 0) {}
    void u8(size_t at, int32_t v) { b.at(at) = static_cast<uint8_t>(v); }
    void i16(size_t at, int32_t v) {
        u8(at, v & 0xFF);
        u8(at + 1, (v >> 8) & 0xFF);
    }
    void i32(size_t at, int32_t v) {
        for (size_t i = 0; i < 4; ++i) u8(at + i, (v >> (8 * i)) & 0xFF);
    }
    void f64(size_t at, double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (size_t i = 0; i < 8; ++i) u8(at + i, static_cast<int32_t>((bits >> (8 * i)) & 0xFF));
    }
    // Without its zero when the text fills the field.
    void text(size_t at, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) u8(at + i, static_cast<uint8_t>(text[i]));
    }
    // With its zero.
    void text_z(size_t at, const std::string& text) {
        this->text(at, text);
        u8(at + text.size(), 0);
    }
    std::string str() const { return std::string(b.begin(), b.end()); }
};

constexpr int32_t OPENING_DAY = 95;

// Two sub-leagues of one division with two teams each, numbers 1..4.
inline FILE_BYTES league_dat(int32_t today = OPENING_DAY, int32_t year = 2010) {
    FILE_BYTES f(LEGACY_LEAGUE_SIZE);
    f.text(0, "Old Continental League");
    f.i16(26, today);
    f.i16(28, 144);
    f.i16(34, year);
    f.i16(40, OPENING_DAY);
    f.i16(44, 2);
    f.u8(57, 1);
    f.text(131, "Semi Finals");
    f.text(171, "Finals");
    f.text(311, "Pitcher of the Year");
    f.text(361, "Hitter of the Year");
    for (int32_t s = 0; s < 2; ++s) {
        const size_t at = 522 + 174 * static_cast<size_t>(s);
        f.text(at, s == 0 ? "East Circuit" : "West Circuit");
        f.text(at + 25, s == 0 ? "EC" : "WCX");
        f.text(at + 28, "Only Division");
        f.u8(at + 128, 1 + 2 * s);
        f.u8(at + 129, 2 + 2 * s);
        f.u8(at + 168, s);
        f.i16(at + 170, 1);
    }
    f.u8(865, 1);
    f.i32(880, 5500);
    f.i16(1452, 40);
    f.i16(1540, 10);
    f.u8(1521, 1);
    f.i16(1562, 3);
    f.f64(1584, 6.5);
    return f;
}

inline FILE_BYTES teams_dat(int32_t count = 4) {
    FILE_BYTES f(3000 * static_cast<size_t>(count + 1));
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = 3000 * static_cast<size_t>(i + 1);
        f.text(at, "Town " + std::to_string(i + 1));
        f.text(at + 50, "Rivets");
        f.text(at + 300, "TW" + std::to_string(i + 1));
        f.u8(at + 1957, 5);
        f.i32(at + 1992, 1000);
        f.i32(at + 1964, 200);
        f.u8(at + 2036, 1);
        // Team 1 holds players 1 and 2, player 1 on its active roster.
        if (i == 0) {
            f.i16(at + 2038, 1);
            f.i16(at + 2040, 2);
            f.i16(at + 2538, 1);
        }
    }
    return f;
}

inline FILE_BYTES teams2_dat(int32_t count = 4) {
    FILE_BYTES f(3556 * static_cast<size_t>(count + 1));
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = 3556 * static_cast<size_t>(i + 1);
        f.i16(at + 3272, 60);
        f.i32(at + 3276, 100);
        f.i32(at + 3280, 50);
    }
    return f;
}

inline FILE_BYTES park_dat() {
    FILE_BYTES f(280);
    f.i32(0, 1);
    f.text(140, "Old Yard");
    f.i16(140 + 80, 330);
    f.i16(140 + 108, 105);
    f.i32(140 + 136, 40000);
    return f;
}

inline FILE_BYTES schedule_dat() {
    FILE_BYTES f(3944 * 366);
    const size_t day = 3944;
    const auto game = [&](int32_t entry, int32_t home, int32_t away, int32_t hour) {
        const size_t at = day + 12 + 196 * static_cast<size_t>(entry);
        f.u8(at, home);
        f.u8(at + 1, away);
        f.u8(at + 174, hour);
    };
    game(0, 1, 2, 7);
    game(1, 0, 3, 0);  // no game
    game(2, 3, 9, 0);  // no team 9
    game(3, 4, 3, 0);
    f.u8(day + 3924, 5);
    f.u8(day + 3928, 4);
    f.i16(day + 3932, 2010);
    return f;
}

// One player record of the player files.
struct PLAYER_RECORD {
    FILE_BYTES f{LEGACY_PLAYER_RECORD_SIZE};
    PLAYER_RECORD() {
        f.text(1904, "Oldfield");
        f.text(1919, "Amos");
        f.u8(1952, 'L');
        f.u8(1953, 'R');
        f.u8(1956, 6);
        f.i16(1962, 1980);
        f.i16(1964, 15);
        f.i16(1966, 6);
        f.i16(1978, 3);
        f.text(11792, "Canada");
        f.u8(11812, 6);
        f.u8(11813, 1);
        f.i16(11816, 190);
        for (size_t i = 0; i < 5; ++i) f.u8(15462 + i, 60);
        for (size_t i = 0; i < 5; ++i) f.u8(15477 + i, 70);
        f.u8(15553, 30);  // shortstop grade
    }
};

inline std::string player_file(const std::vector<PLAYER_RECORD>& records, int32_t count, size_t cut = 0) {
    FILE_BYTES head(LEGACY_PLAYER_RECORD_SIZE);
    head.i32(0, count);
    std::string out = head.str();
    for (const PLAYER_RECORD& record : records) out += record.f.str();
    out.resize(out.size() - cut);
    return out;
}

// Writes the five league files and a players.dat of two players (a shortstop on team 1's active roster,
// a pitcher on its roster) into the folder; false when a file could not be written.
template <class WRITE>
bool write_legacy_league(WRITE write) {
    PLAYER_RECORD second;
    second.f.text_z(1904, "Brandt");
    second.f.u8(1956, 1);
    return write("league.dat", league_dat().str()) && write("teams.dat", teams_dat().str()) &&
           write("teams2.dat", teams2_dat().str()) && write("park.dat", park_dat().str()) &&
           write("schedule.dat", schedule_dat().str()) && write("players.dat", player_file({PLAYER_RECORD(), second}, 2));
}

}  // namespace legacy_league_files
