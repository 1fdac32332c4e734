// Small upkeep of the person and player records that the setup pages, the action menus and the yearly
// votes ask for: a person marked deleted, a player inducted into the hall of fame, his awards counted,
// his morale reset and a waiver claim cleared.
#pragma once

#include <cstdint>

class PERSON;
class PLAYER;

// Sets the person's deleted flag and frees his face (the face becomes null).
void mark_deleted(PERSON& person);

// How many times mark_deleted has run: what was read of the deleted flags while this stays the same still
// holds of every person it read (a flag is set nowhere else but in reading a stored record).
uint64_t person_deletions();

// hall_of_fame 1, inducted = the year, and his Hall of Fame baseball card
// ("Inducted to Hall of Fame", kind "hof").
void induct_into_hall_of_fame(PLAYER& player, int32_t year);

// His awards of that kind (AWARD_KIND) won in that league; other leagues'
// awards do not count.
int32_t count_awards(const PLAYER& player, int32_t league_id, int32_t award_id);

// The morale base becomes morale x 10 - 500 (50 gives 0); the player
// performance, team performance and team transactions parts become 0, and
// with clear_all the player role part as well.
void reset_morale(PLAYER& player, int16_t morale, uint8_t clear_all);

// Takes him off waivers: the on-waivers flag, the claim flags (the recall by
// a claim, claimed off waivers, irrevocable waivers) and the claiming team
// become 0. Returns the player.
PLAYER& clear_waiver_claim(PLAYER& player);
