// Where a person's own picture lies in a folder of pictures.
#pragma once

#include <string>

class FOLDER;
class PERSON;
class PLAYER;

// The first of the person's picture files in the folder, by his keys in turn: the player's historical id,
// the person's name file key, his first and last name joined by "_" and its lower-case form; each with
// the extension given, or ".png" and then ".jpg" when none is. True with file set to the name found.
bool find_person_picture_file(const FOLDER& folder, const PLAYER* player, const PERSON& person, std::string& file,
                              const char* extension);
