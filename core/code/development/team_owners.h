// The owners of the clubs: a new generated owner, and the son who takes over from an old owner.
#pragma once

class COACH;
class DATABASE;
class TEAM;

// A new owner for the team: a generated owner, added and put into the
// owner's place. The owner, or null.
COACH* create_new_owner(DATABASE& database, TEAM& team);
// The old owner's son (a relative made from him) is added and becomes the
// team's owner; the old owner retires and leaves the game with his face.
// The new owner, or null (the old one stays).
COACH* hand_team_to_successor(DATABASE& database, TEAM& team, COACH& old_owner);
