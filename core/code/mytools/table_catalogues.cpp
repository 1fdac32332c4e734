// The column catalogues of the message, coach and player lists, their category tables, and the storage
// names, default catalogues and preset views of each kind of list.
#include "mytools/table_catalogues.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Keeps the fixed column tables of the message, coach and player lists and answers lookups on
// them: a catalogue's columns, a list type's setup and its preset views. Coach and player
// catalogues are derived from one shared column set each, by marking the shown columns and, for
// players, by applying a row of differences. This happens once, at the first request for a
// catalogue; later calls read the same vectors. A setup row names the default catalogue of a list
// and a preset names another, and both are looked up through table_catalogue. Columns are matched
// by id, and catalogues end in an entry with a null name.
constexpr TABLE_COLUMN_ENTRY CATALOGUE_END = {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0};

// The closing row can be told only by its null name: its number 0 is also the number of the first
// real category. The same holds for the two tables below, so a walk over them has to test the name
// and not the number.
constexpr TABLE_CATEGORY_ENTRY MESSAGE_CATEGORIES[] = {{"General", 0}, {nullptr, 0}};
// These numbers are the ones the coach columns carry in the field after their id: "Scout Majors"
// is {1201, 1}, so it falls under "Scout Ratings". Renumbering a category means changing that
// field in every column of the group as well.
constexpr TABLE_CATEGORY_ENTRY COACH_CATEGORIES[] = {
    {"General Info", 0}, {"Scout Ratings", 1}, {"Coach Ratings", 2}, {"Trainer Ratings", 3}, {nullptr, 0}};
// The category of a player column cannot be worked out from its id. Ids 101 to 120 and the running
// ids 401 to 403 both belong to category 1, while the batting statistics from 501 on belong to
// category 4. A new column therefore needs its category written out, whatever range its id comes
// from.
constexpr TABLE_CATEGORY_ENTRY PLAYER_CATEGORIES[] = {
    {"General", 0},          {"Batting Ratings", 1}, {"Pitching Ratings", 2},
    {"Fielding Ratings", 3}, {"Batting Stats", 4},   {"Pitching Stats", 5},
    {"Fielding Stats", 6},   {"Financial Info", 7},  {nullptr, 0}};

// The message columns: labels (not sortable), all shown, all keys of rank 0 ascending.
constexpr TABLE_COLUMN_ENTRY MESSAGE_STATUS = {"Status", "ST", "Status", 0, 0, -18, 1, 1, -1, 0, 1};
// The ids do not give the order on screen: Subject has id 2 and Date id 1, yet Subject stands
// first, because the order is that of the lists in all_catalogues. Both message catalogues share
// this entry, so a change of width here reaches both.
constexpr TABLE_COLUMN_ENTRY MESSAGE_SUBJECT = {"Subject", "SU", "Subject", 2, 0, 10, 1, 1, -1, 0, 1};
constexpr TABLE_COLUMN_ENTRY MESSAGE_DATE = {"Date", "DT", "Date", 1, 0, 2, 1, 1, -1, 0, 1};

// The coach column set, shown nowhere; every coach catalogue sorts by the hidden "Name (Short)".
constexpr TABLE_COLUMN_ENTRY COACH_COLUMN_SET[] = {
    {"Position", "Job", "Position", 1001, 0, 4, 0, 0, -1, -1, 0},
    {"Position (Short)", "Job", "Position (Short)", 1002, 0, -28, 0, 0, -1, -1, 0},
    {"Name", nullptr, nullptr, 1004, 0, -150, 0, 0, -1, -1, 0},
    {"Name (Short)", "Name", nullptr, 1003, 0, -110, 0, 0, -1, 0, 0},
    {"First Name", nullptr, nullptr, 1007, 0, 4, 0, 0, -1, -1, 0},
    {"Last Name", nullptr, nullptr, 1006, 0, 4, 0, 0, -1, -1, 0},
    {"Nickname", nullptr, nullptr, 1005, 0, 4, 0, 0, -1, -1, 0},
    {"Team", "TM", "Team", 1012, 0, 4, 0, 0, -1, -1, 0},
    {"Team (Short)", "TM", "Team Abbreviation", 1013, 0, -40, 0, 0, -1, -1, 0},
    {"League", "LG", "League", 1014, 0, 5, 0, 0, -1, -1, 0},
    {"League (Short)", "LG", "League Abbreviation", 1015, 0, -60, 0, 0, -1, -1, 0},
    {"League Level", "Lev", "League Level", 1016, 0, 4, 0, 0, -1, -1, 0},
    {"League Level (Short)", "Lev", "League Level Abbreviation", 1017, 0, -40, 0, 0, -1, -1, 0},
    {"Date of Birth", "DOB", "Date of Birth", 1008, 0, 4, 0, 0, -1, -1, 0},
    {"Age", nullptr, "Coach Age", 1009, 0, -40, 0, 0, -1, -1, 0},
    {"City of Birth", "COB", "City of Birth", 1010, 0, 4, 0, 0, -1, -1, 0},
    {"Nationality", "NAT", "Nationality", 1011, 0, 4, 0, 0, -1, -1, 0},
    {"Experience", "EXP", "Experience", 1101, 0, 3, 0, 0, -1, -1, 0},
    {"Scout Majors", "S MAJ", "Scout Majors", 1201, 1, 4, 0, 0, -1, -1, 0},
    {"Scout Minors", "S MIN", "Scout Minors", 1202, 1, 4, 0, 0, -1, -1, 0},
    {"Scout International", "S INT", "Scout International", 1203, 1, 4, 0, 0, -1, -1, 0},
    {"Scout Amateurs", "S AMA", "Scout Amateurs", 1204, 1, 4, 0, 0, -1, -1, 0},
    {"Amateur Preference", "AMA PR", "Amateur Preference", 1205, 1, 6, 0, 0, -1, -1, 0},
    {"Teach Hitting", "T HI", "Teach Hitting", 1301, 2, 4, 0, 0, -1, -1, 0},
    {"Teach Pitching", "T PI", "Teach Pitching", 1302, 2, 4, 0, 0, -1, -1, 0},
    {"Teach Fielding", "T FI", "Teach Fielding", 1303, 2, 4, 0, 0, -1, -1, 0},
    {"Handle Veterans", "H VET", "Handle Veterans", 1304, 2, 4, 0, 0, -1, -1, 0},
    {"Handle Rookies", "H ROO", "Handle Rookies", 1305, 2, 4, 0, 0, -1, -1, 0},
    {"Handle Players", "H PLA", "Handle Players", 1306, 2, 4, 0, 0, -1, -1, 0},
    {"Heal Legs", nullptr, "Heal Legs", 1401, 3, 4, 0, 0, -1, -1, 0},
    {"Heal Arms", nullptr, "Heal Arms", 1402, 3, 4, 0, 0, -1, -1, 0},
    {"Heal Back", nullptr, "Heal Back", 1403, 3, 4, 0, 0, -1, -1, 0},
    {"Heal Other", nullptr, "Heal Other", 1404, 3, 4, 0, 0, -1, -1, 0},
    {"Fatigue Recovery", nullptr, "Fatigue Recovery", 1405, 3, 4, 0, 0, -1, -1, 0},
};

// The player column set in catalogue order, shown nowhere and sorting nothing; the catalogues below give
// each its shown columns, its sort keys and its differences.
constexpr TABLE_COLUMN_ENTRY PLAYER_COLUMN_SET[] = {
    {"Tag Controls", " ", "Tag Controls", 39, 0, -18, 1, 0, -1, -1, 0},
    {"Position", "POS", "Position", 16, 0, -28, 0, 0, -1, -1, 0},
    {"Role", "RL", "Role", 17, 0, -28, 0, 0, -1, -1, 0},
    {"Uniform Number", "#", "Uniform Number", 31, 0, -28, 0, 0, -1, -1, 0},
    {"Name", nullptr, nullptr, 4, 0, -150, 0, 0, -1, -1, 0},
    {"Name (Short)", "Name", nullptr, 5, 0, -110, 0, 0, -1, -1, 0},
    {"First Name", nullptr, nullptr, 1, 0, 4, 0, 0, -1, -1, 0},
    {"Last Name", nullptr, nullptr, 2, 0, 4, 0, 0, -1, -1, 0},
    {"Nickname", nullptr, nullptr, 3, 0, 4, 0, 0, -1, -1, 0},
    {"Status Information", "Inf", "Status Information", 25, 0, -32, 0, 0, -1, -1, 0},
    {"Morale", "Mor", "Player Morale", 26, 0, -32, 0, 0, -1, -1, 0},
    {"Team", "TM", "Team", 19, 0, 4, 0, 0, -1, -1, 0},
    {"Team (Short)", "TM", "Team Abbreviation", 20, 0, -40, 0, 0, -1, -1, 0},
    {"League", "LG", "League", 21, 0, 5, 0, 0, -1, -1, 0},
    {"League (Short)", "LG", "League Abbreviation", 22, 0, -40, 0, 0, -1, -1, 0},
    {"League Level", "Lev", "League Level", 23, 0, 4, 0, 0, -1, -1, 0},
    {"League Level (Short)", "Lev", "League Level Abbreviation", 24, 0, -40, 0, 0, -1, -1, 0},
    {"Date of Birth", "DOB", "Date of Birth", 6, 0, 4, 0, 0, -1, -1, 0},
    {"Age", nullptr, "Player Age", 7, 0, -40, 0, 0, -1, -1, 0},
    {"City of Birth", "COB", "City of Birth", 8, 0, 4, 0, 0, -1, -1, 0},
    {"Nationality", "NAT", "Nationality", 9, 0, 4, 0, 0, -1, -1, 0},
    {"Height", "HT", "Height", 10, 0, 3, 0, 0, -1, -1, 0},
    {"Weight", "WT", "Weight", 11, 0, 3, 0, 0, -1, -1, 0},
    {"Bats", "B", "Bats", 12, 0, 3, 0, 0, -1, -1, 0},
    {"Bats (Short)", "B", "Bats (Short)", 14, 0, -24, 0, 0, -1, -1, 0},
    {"Throws", "T", "Throws", 13, 0, 3, 0, 0, -1, -1, 0},
    {"Throws (Short)", "T", "Throws (Short)", 15, 0, -24, 0, 0, -1, -1, 0},
    {"Experience", "EXP", "Experience", 18, 0, 3, 0, 0, -1, -1, 0},
    {"National Popularity", "Nat. Pop.", "National Popularity", 27, 0, 3, 0, 0, -1, -1, 0},
    {"Local Popularity", "Loc. Pop.", "Local Popularity", 28, 0, 3, 0, 0, -1, -1, 0},
    {"Overall Rating", "OVR", "Overall Rating", 29, 0, 2, 0, 0, -1, -1, 0},
    {"Potential Rating", "POT", "Overall Potential Rating", 30, 0, 2, 0, 0, -1, -1, 0},
    {"Leader Ability", "LEA", "Leader Ability", 32, 0, 2, 0, 0, -1, -1, 0},
    {"Loyalty", "LOY", "Loyalty", 33, 0, 2, 0, 0, -1, -1, 0},
    {"Desire for Winner", "WIN", "Desire for winning team", 34, 0, 2, 0, 0, -1, -1, 0},
    {"Greed", "GRE", "Greed", 35, 0, 2, 0, 0, -1, -1, 0},
    {"Work Ethic", "WE", "Work Ethic", 36, 0, 2, 0, 0, -1, -1, 0},
    {"Intelligence", "INT", "Intelligence", 37, 0, 2, 0, 0, -1, -1, 0},
    {"Injury History", "INJ", "Injury History", 40, 0, 2, 0, 0, -1, -1, 0},
    {"Competition", "COMP", "Competition at HS or College", 38, 0, 5, 0, 0, -1, -1, 0},
    {"Contact", "CON", "Contact", 101, 1, 3, 0, 0, -1, -1, 0},
    {"Gap Power", "GAP", "Gap Power", 102, 1, 3, 0, 0, -1, -1, 0},
    {"Power", "POW", "Home Run Power", 103, 1, 3, 0, 0, -1, -1, 0},
    {"Eye", "EYE", "Eye/Plate Discipline", 104, 1, 3, 0, 0, -1, -1, 0},
    {"Avoid K's", "K's", "Avoid Strikeouts", 105, 1, 3, 0, 0, -1, -1, 0},
    {"Contact vs. LHP", "CON vL", "Contact vs. left-handed Pitchers", 106, 1, 3, 0, 0, -1, -1, 0},
    {"Gap vs. LHP", "GAP vL", "Gap Power vs. left-handed Pitchers", 107, 1, 3, 0, 0, -1, -1, 0},
    {"Power vs. LHP", "POW vL", "Home Run Power vs. left-handed Pitchers", 108, 1, 3, 0, 0, -1, -1, 0},
    {"Eye vs. LHP", "EYE vL", "Eye/Plate Discipline", 109, 1, 3, 0, 0, -1, -1, 0},
    {"K's vs. LHP", "K vL", "Avoid Strikeouts vs. left-handed Pitchers", 110, 1, 3, 0, 0, -1, -1, 0},
    {"Contact vs. RHP", "CON vR", "Contact vs. right-handed Pitchers", 111, 1, 3, 0, 0, -1, -1, 0},
    {"Gap vs. RHP", "GAP vR", "Gap Power vs. right-handed Pitchers", 112, 1, 3, 0, 0, -1, -1, 0},
    {"Power vs. RHP", "POW vR", "Home Run Power vs. right-handed Pitchers", 113, 1, 3, 0, 0, -1, -1, 0},
    {"Eye vs. RHP", "EYE vR", "Eye/Plate Discipline", 114, 1, 3, 0, 0, -1, -1, 0},
    {"K's vs. RHP", "K vR", "Avoid Strikeouts vs. right-handed Pitchers", 115, 1, 3, 0, 0, -1, -1, 0},
    {"Contact Pot.", "CON P", "Contact Potential", 116, 1, 3, 0, 0, -1, -1, 0},
    {"Gap Pot.", "GAP P", "Gap Power Potential", 117, 1, 3, 0, 0, -1, -1, 0},
    {"Power Pot.", "POW P", "Home Run Power Potential", 118, 1, 3, 0, 0, -1, -1, 0},
    {"Eye Pot.", "EYE P", "Eye/Plate Discipline", 119, 1, 3, 0, 0, -1, -1, 0},
    {"K's Pot.", "K P", "Avoid Strikeouts Potential", 120, 1, 3, 0, 0, -1, -1, 0},
    {"Stuff", "STU", "Pitcher's Stuff", 201, 2, 3, 0, 0, -1, -1, 0},
    {"Movement", "MOV", "Movement of the Pitches", 202, 2, 3, 0, 0, -1, -1, 0},
    {"Control", "CON", "Pitcher's Control", 203, 2, 3, 0, 0, -1, -1, 0},
    {"Stuff vs. LHB", "STU vL", "Pitcher's Stuff vs. left-handed Batters", 204, 2, 3, 0, 0, -1, -1, 0},
    {"Movement vs. LHB", "MOV vL", "Movement of the Pitches vs. left-handed Batters", 205, 2, 3, 0, 0, -1, -1,
     0},
    {"Control vs. LHB", "CON vL", "Pitcher's Control vs. left-handed Batters", 206, 2, 3, 0, 0, -1, -1, 0},
    {"Stuff vs. RHB", "STU vR", "Pitcher's Stuff vs. right-handed Batters", 207, 2, 3, 0, 0, -1, -1, 0},
    {"Movement vs. RHB", "MOV vR", "Movement of the Pitches vs. right-handed Batters", 208, 2, 3, 0, 0, -1,
     -1, 0},
    {"Control vs. RHB", "CON vR", "Pitcher's Control vs. right-handed Batters", 209, 2, 3, 0, 0, -1, -1, 0},
    {"Stuff Potential", "STU P", "Pitcher's Stuff Potential", 210, 2, 3, 0, 0, -1, -1, 0},
    {"Movement Potential", "MOV P", "Movement of the Pitches Potential", 211, 2, 3, 0, 0, -1, -1, 0},
    {"Control Potential", "CON P", "Pitcher's Control Potential", 212, 2, 3, 0, 0, -1, -1, 0},
    {"Fastball", "FB", "Fastball Quality", 218, 2, 3, 0, 0, -1, -1, 0},
    {"Fastball Potential", "FBP", "Fastball Quality Potential", 230, 2, 3, 0, 0, -1, -1, 0},
    {"Changeup", "CH", "Changeup Quality", 223, 2, 3, 0, 0, -1, -1, 0},
    {"Changeup Potential", "CHP", "Changeup Quality Potential", 235, 2, 3, 0, 0, -1, -1, 0},
    {"Curveball", "CB", "Curveball Quality", 220, 2, 3, 0, 0, -1, -1, 0},
    {"Curveball Potential", "CBP", "Curveball Quality Potential", 232, 2, 3, 0, 0, -1, -1, 0},
    {"Slider", "SL", "Slider Quality", 219, 2, 3, 0, 0, -1, -1, 0},
    {"Slider Potential", "SLP", "Slider Quality Potential", 231, 2, 3, 0, 0, -1, -1, 0},
    {"Sinker", "SI", "Sinker Quality", 224, 2, 3, 0, 0, -1, -1, 0},
    {"Sinker Potential", "SIP", "Sinker Quality Potential", 236, 2, 3, 0, 0, -1, -1, 0},
    {"Splitter", "SP", "Splitter Quality", 225, 2, 3, 0, 0, -1, -1, 0},
    {"Splitter Potential", "SPP", "Splitter Quality Potential", 237, 2, 3, 0, 0, -1, -1, 0},
    {"Cutter", "CT", "Cutter Quality", 227, 2, 3, 0, 0, -1, -1, 0},
    {"Cutter Potential", "CTP", "Cutter Quality Potential", 239, 2, 3, 0, 0, -1, -1, 0},
    {"Forkball", "FO", "Forkball Quality", 222, 2, 3, 0, 0, -1, -1, 0},
    {"Forkball Potential", "FOP", "Forkball Quality Potential", 234, 2, 3, 0, 0, -1, -1, 0},
    {"Circle Change", "CC", "Circle Change Quality", 228, 2, 3, 0, 0, -1, -1, 0},
    {"Circle Change Potential", "CCP", "Circle Change Quality Potential", 240, 2, 3, 0, 0, -1, -1, 0},
    {"Screwball", "SC", "Screwball Quality", 221, 2, 3, 0, 0, -1, -1, 0},
    {"Screwball Potential", "SCP", "Screwball Quality Potential", 233, 2, 3, 0, 0, -1, -1, 0},
    {"Knuckle Curve", "KC", "Knuckle Curve Quality", 229, 2, 3, 0, 0, -1, -1, 0},
    {"Knuckle Curve Potential", "KCP", "Knuckle Curve Quality Potential", 241, 2, 3, 0, 0, -1, -1, 0},
    {"Knuckleball", "KN", "Knuckleball Quality", 226, 2, 3, 0, 0, -1, -1, 0},
    {"Knuckleball Potential", "KNP", "Knuckleball Quality Potential", 238, 2, 3, 0, 0, -1, -1, 0},
    {"Velocity", "VELO", "Pitching Velocity", 213, 2, 6, 0, 0, -1, -1, 0},
    {"Stamina", "STM", "Pitcher's Stamina", 214, 2, 3, 0, 0, -1, -1, 0},
    {"Ground/Fly %", "G/F", "Groundball/Flyball Percentage", 216, 2, 3, 0, 0, -1, -1, 0},
    {"Hold", "HLD", "Hold Runners/Prevent Steals", 217, 2, 3, 0, 0, -1, -1, 0},
    {"Infield Range", "IF RNG", "Infield Defensive Range", 301, 3, 3, 0, 0, -1, -1, 0},
    {"Infield Arm", "IF ARM", "Infield Arm", 302, 3, 3, 0, 0, -1, -1, 0},
    {"Turn DP", "TDP", "Turn the Double-Play", 303, 3, 3, 0, 0, -1, -1, 0},
    {"Infield Error", "IF ERR", "Ability to avoid Errors in the Infield", 304, 3, 3, 0, 0, -1, -1, 0},
    {"Outfield Range", "OF RNG", "Outfield Defensive Range", 305, 3, 3, 0, 0, -1, -1, 0},
    {"Outfield Arm", "OF ARM", "Outfield Arm", 306, 3, 3, 0, 0, -1, -1, 0},
    {"Outfield Error", "OF ERR", "Ability to avoid Errors in the Outfield", 307, 3, 3, 0, 0, -1, -1, 0},
    {"Catcher Arm", "C ARM", "Catcher Arm Strength and Throwing Accuracy", 308, 3, 3, 0, 0, -1, -1, 0},
    {"Catcher Ability", "C ABI", "Catcher's Defensive Ability and Ability to handle Pitchers", 309, 3, 3, 0,
     0, -1, -1, 0},
    {"Fielding at Pitcher", "P", "Fielding Rating at the Pitcher Position", 311, 3, 3, 0, 0, -1, -1, 0},
    {"Fielding at Catcher", "C", "Fielding Rating at the Catcher Position", 312, 3, 3, 0, 0, -1, -1, 0},
    {"Fielding at First Base", "1B", "Fielding Rating at the First Base Position", 313, 3, 3, 0, 0, -1, -1,
     0},
    {"Fielding at Second Base", "2B", "Fielding Rating at the Second Base Position", 314, 3, 3, 0, 0, -1, -1,
     0},
    {"Fielding at Third Base", "3B", "Fielding Rating at the Third Base Position", 315, 3, 3, 0, 0, -1, -1,
     0},
    {"Fielding at Shortstop", "SS", "Fielding Rating at the Shortstop Position", 316, 3, 3, 0, 0, -1, -1, 0},
    {"Fielding at Left Field", "LF", "Fielding Rating at the Left Field Position", 317, 3, 3, 0, 0, -1, -1,
     0},
    {"Fielding at Center Field", "CF", "Fielding Rating at the Center Field Position", 318, 3, 3, 0, 0, -1,
     -1, 0},
    {"Fielding at Right Field", "RF", "Fielding Rating at the Right Field Position", 319, 3, 3, 0, 0, -1, -1,
     0},
    {"Speed", "SPE", "Running Speed", 401, 1, 3, 0, 0, -1, -1, 0},
    {"Stealing", "STE", "Ability to successfully steal Bases", 402, 1, 3, 0, 0, -1, -1, 0},
    {"Baserunning", "RUN", "Ability to run the Bases effectively", 403, 1, 3, 0, 0, -1, -1, 0},
    {"G", nullptr, "Games Played", 501, 4, 3, 0, 0, -1, -1, 0},
    {"GS", nullptr, "Games Started", 502, 4, 3, 0, 0, -1, -1, 0},
    {"PA", nullptr, "Plate Appearances", 503, 4, 3, 0, 0, -1, -1, 0},
    {"AB", nullptr, "At Bats", 504, 4, 3, 0, 0, -1, -1, 0},
    {"H", nullptr, "Hits", 505, 4, 3, 0, 0, -1, -1, 0},
    {"1B", nullptr, "Singles", 508, 4, 3, 0, 0, -1, -1, 0},
    {"2B", nullptr, "Doubles", 509, 4, 3, 0, 0, -1, -1, 0},
    {"3B", nullptr, "Triples", 510, 4, 3, 0, 0, -1, -1, 0},
    {"HR", nullptr, "Home Runs", 511, 4, 3, 0, 0, -1, -1, 0},
    {"RBI", nullptr, "Runs Batted In", 514, 4, 3, 0, 0, -1, -1, 0},
    {"R", nullptr, "Runs Scored", 515, 4, 3, 0, 0, -1, -1, 0},
    {"BB", nullptr, "Bases on Balls", 516, 4, 3, 0, 0, -1, -1, 0},
    {"IBB", nullptr, "Intentional Bases on Balls", 517, 4, 3, 0, 0, -1, -1, 0},
    {"HP", nullptr, "Hit by Pitch", 518, 4, 3, 0, 0, -1, -1, 0},
    {"SH", nullptr, "Sacrifice Hits", 519, 4, 3, 0, 0, -1, -1, 0},
    {"SF", nullptr, "Sacrifice Flies", 520, 4, 3, 0, 0, -1, -1, 0},
    {"CI", nullptr, "Catchers Interference", 521, 4, 3, 0, 0, -1, -1, 0},
    {"K", nullptr, "Strikeouts", 506, 4, 3, 0, 0, -1, -1, 0},
    {"GDP", nullptr, "Grounded into Double-Plays", 522, 4, 3, 0, 0, -1, -1, 0},
    {"GW", nullptr, "Game-Winning Hits", 523, 4, 3, 0, 0, -1, -1, 0},
    {"EBH", nullptr, "Extra-Base Hits", 524, 4, 3, 0, 0, -1, -1, 0},
    {"TB", nullptr, "Total Bases", 507, 4, 3, 0, 0, -1, -1, 0},
    {"AVG", nullptr, "Batting Average", 526, 4, 3, 0, 0, -1, -1, 0},
    {"OBP", nullptr, "On-Base Percentage", 527, 4, 3, 0, 0, -1, -1, 0},
    {"SLG", nullptr, "Slugging Percentage", 528, 4, 3, 0, 0, -1, -1, 0},
    {"RC", nullptr, "Runs Created", 529, 4, 3, 0, 0, -1, -1, 0},
    {"RC/27", nullptr, "Runs Created per 27 Outs", 530, 4, 3, 0, 0, -1, -1, 0},
    {"ISO", nullptr, "Isolated Power", 531, 4, 3, 0, 0, -1, -1, 0},
    {"wOBA", nullptr, "Weighted On Base Percentage", 532, 4, 3, 0, 0, -1, -1, 0},
    {"OPS", nullptr, "On-Base plus Slugging Percentage", 533, 4, 3, 0, 0, -1, -1, 0},
    {"OPS+", nullptr, "Adjusted On-Base plus Slugging Percentage", 537, 4, 3, 0, 0, -1, -1, 0},
    {"VORP", nullptr, "Value over Replacement Player", 536, 4, 3, 0, 0, -1, -1, 0},
    {"PI", nullptr, "Pitches Seen", 525, 4, 3, 0, 0, -1, -1, 0},
    {"SB", nullptr, "Stolen Bases", 512, 4, 3, 0, 0, -1, -1, 0},
    {"CS", nullptr, "Caught Stealing", 513, 4, 3, 0, 0, -1, -1, 0},
    {"SB%", nullptr, "Stolen Base Percentage", 534, 4, 3, 0, 0, -1, -1, 0},
    {"G", nullptr, "Games", 601, 5, 3, 0, 0, -1, -1, 0},
    {"GS", nullptr, "Games Started", 602, 5, 3, 0, 0, -1, -1, 0},
    {"W", nullptr, "Wins", 603, 5, 3, 0, 0, -1, -1, 0},
    {"L", nullptr, "Losses", 604, 5, 3, 0, 0, -1, -1, 0},
    {"WIN%", nullptr, "Winning Percentage", 605, 5, 3, 0, 0, -1, -1, 0},
    {"SVO", nullptr, "Save Opportunities", 606, 5, 3, 0, 0, -1, -1, 0},
    {"SV", nullptr, "Saves", 607, 5, 3, 0, 0, -1, -1, 0},
    {"SV%", nullptr, "Save Percentage", 608, 5, 3, 0, 0, -1, -1, 0},
    {"BS", nullptr, "Blown Saves", 609, 5, 3, 0, 0, -1, -1, 0},
    {"BS%", nullptr, "Blown Save Percentage", 610, 5, 3, 0, 0, -1, -1, 0},
    {"HLD", nullptr, "Holds", 611, 5, 3, 0, 0, -1, -1, 0},
    {"IP", nullptr, "Innings Pitched", 612, 5, 5, 0, 0, -1, -1, 0},
    {"BF", nullptr, "Batter Faced", 613, 5, 3, 0, 0, -1, -1, 0},
    {"AB", nullptr, "At Bats against", 614, 5, 3, 0, 0, -1, -1, 0},
    {"HA", nullptr, "Hits against", 615, 5, 3, 0, 0, -1, -1, 0},
    {"1B", nullptr, "Singles against", 616, 5, 3, 0, 0, -1, -1, 0},
    {"2B", nullptr, "Doubles against", 617, 5, 3, 0, 0, -1, -1, 0},
    {"3B", nullptr, "Triples against", 618, 5, 3, 0, 0, -1, -1, 0},
    {"HR", nullptr, "Home Runs against", 619, 5, 3, 0, 0, -1, -1, 0},
    {"TB", nullptr, "Total Bases against", 620, 5, 3, 0, 0, -1, -1, 0},
    {"RBI", nullptr, "Runs Batted in against", 621, 5, 3, 0, 0, -1, -1, 0},
    {"R", nullptr, "Runs given up", 622, 5, 3, 0, 0, -1, -1, 0},
    {"ER", nullptr, "Earned Runs given up", 623, 5, 3, 0, 0, -1, -1, 0},
    {"BB", nullptr, "Bases on Balls", 624, 5, 3, 0, 0, -1, -1, 0},
    {"IBB", nullptr, "Intentional Bases on Balls", 626, 5, 3, 0, 0, -1, -1, 0},
    {"K", nullptr, "Strikeouts", 625, 5, 3, 0, 0, -1, -1, 0},
    {"HP", nullptr, "Hit Batsmen", 627, 5, 3, 0, 0, -1, -1, 0},
    {"SH", nullptr, "Sacrifice Hits against", 628, 5, 3, 0, 0, -1, -1, 0},
    {"SF", nullptr, "Sacrifice Flies against", 629, 5, 3, 0, 0, -1, -1, 0},
    {"WP", nullptr, "Wild Pitches", 630, 5, 3, 0, 0, -1, -1, 0},
    {"BK", nullptr, "Balks", 631, 5, 3, 0, 0, -1, -1, 0},
    {"CI", nullptr, "Catchers Interference", 632, 5, 3, 0, 0, -1, -1, 0},
    {"DP", nullptr, "Double Plays induced", 633, 5, 3, 0, 0, -1, -1, 0},
    {"ERA", nullptr, "Earned Run Average", 634, 5, 3, 0, 0, -1, -1, 0},
    {"ERA+", nullptr, "Adjusted Earned Run Average", 669, 5, 3, 0, 0, -1, -1, 0},
    {"AVG", nullptr, "Opponents Batting Average", 637, 5, 3, 0, 0, -1, -1, 0},
    {"OBP", nullptr, "Opponents On-Base Percentage", 638, 5, 3, 0, 0, -1, -1, 0},
    {"SLG", nullptr, "Opponents Slugging Percentage", 639, 5, 3, 0, 0, -1, -1, 0},
    {"OPS", nullptr, "Opponents On-Base plus Slugging Percentage", 640, 5, 3, 0, 0, -1, -1, 0},
    {"BABIP", nullptr, "Batting AVG on Balls in Play", 641, 5, 3, 0, 0, -1, -1, 0},
    {"WHIP", nullptr, "Walks + Hits per Innings Pitched", 642, 5, 3, 0, 0, -1, -1, 0},
    {"RA/9", nullptr, "Runners allowed per 9 Innings", 644, 5, 3, 0, 0, -1, -1, 0},
    {"HR/9", nullptr, "Home Runs per 9 Innings", 645, 5, 3, 0, 0, -1, -1, 0},
    {"H/9", nullptr, "Hits per 9 Innings", 646, 5, 3, 0, 0, -1, -1, 0},
    {"BB/9", nullptr, "Bases on Balls per 9 Innings", 647, 5, 3, 0, 0, -1, -1, 0},
    {"K/9", nullptr, "Strikeouts per 9 Innings", 648, 5, 3, 0, 0, -1, -1, 0},
    {"K/BB", nullptr, "Strikeouts / Bases on Balls Ratio", 643, 5, 3, 0, 0, -1, -1, 0},
    {"FIP", nullptr, "Fielding Independent Pitching", 649, 5, 3, 0, 0, -1, -1, 0},
    {"VORP", nullptr, "Value over Replacement Player", 651, 5, 3, 0, 0, -1, -1, 0},
    {"RA", nullptr, "Relief Appearances", 652, 5, 3, 0, 0, -1, -1, 0},
    {"GF", nullptr, "Games finished", 653, 5, 3, 0, 0, -1, -1, 0},
    {"GF%", nullptr, "Games finished Percentage", 654, 5, 3, 0, 0, -1, -1, 0},
    {"QS", nullptr, "Quality Starts", 655, 5, 3, 0, 0, -1, -1, 0},
    {"QS%", nullptr, "Quality Starts Percentage", 656, 5, 3, 0, 0, -1, -1, 0},
    {"CG", nullptr, "Complete Games", 657, 5, 3, 0, 0, -1, -1, 0},
    {"CG%", nullptr, "Complete Games Percentage", 658, 5, 3, 0, 0, -1, -1, 0},
    {"SHO", nullptr, "Shutouts", 659, 5, 3, 0, 0, -1, -1, 0},
    {"PPG", nullptr, "Pitches per Game", 660, 5, 3, 0, 0, -1, -1, 0},
    {"RS", nullptr, "Run Support", 661, 5, 3, 0, 0, -1, -1, 0},
    {"RSG", nullptr, "Run Support per Start", 662, 5, 3, 0, 0, -1, -1, 0},
    {"PI", nullptr, "Pitches Thrown", 663, 5, 3, 0, 0, -1, -1, 0},
    {"GB", nullptr, "Groundballs", 664, 5, 3, 0, 0, -1, -1, 0},
    {"FB", nullptr, "Flyballs", 665, 5, 3, 0, 0, -1, -1, 0},
    {"G/F", nullptr, "Groundballs/Flyballs Percentage", 666, 5, 3, 0, 0, -1, -1, 0},
    {"SB", nullptr, "Stolen Bases against", 667, 5, 3, 0, 0, -1, -1, 0},
    {"CS", nullptr, "Runners caught stealing", 668, 5, 3, 0, 0, -1, -1, 0},
    {"G", nullptr, "Games", 701, 6, 3, 0, 0, -1, -1, 0},
    {"GS", nullptr, "Games Started", 702, 6, 3, 0, 0, -1, -1, 0},
    {"TC", nullptr, "Total Chances", 703, 6, 3, 0, 0, -1, -1, 0},
    {"A", nullptr, "Assists", 704, 6, 3, 0, 0, -1, -1, 0},
    {"PO", nullptr, "Putouts", 705, 6, 3, 0, 0, -1, -1, 0},
    {"E", nullptr, "Errors", 706, 6, 3, 0, 0, -1, -1, 0},
    {"DP", nullptr, "Double Plays", 707, 6, 3, 0, 0, -1, -1, 0},
    {"TP", nullptr, "Triple Plays", 708, 6, 3, 0, 0, -1, -1, 0},
    {"PCT", nullptr, "Fielding Percentage", 709, 6, 3, 0, 0, -1, -1, 0},
    {"RNG", nullptr, "Range Factor", 710, 6, 3, 0, 0, -1, -1, 0},
    {"ZR", nullptr, "Zone Rating", 720, 6, 3, 0, 0, -1, -1, 0},
    {"EFF", nullptr, "Defensive Efficiency", 719, 6, 3, 0, 0, -1, -1, 0},
    {"SBA", nullptr, "Stolen Bases against", 711, 6, 3, 0, 0, -1, -1, 0},
    {"RTO", nullptr, "Runners thrown out", 712, 6, 3, 0, 0, -1, -1, 0},
    {"RTO%", nullptr, "Runners thrown out Percentage", 713, 6, 3, 0, 0, -1, -1, 0},
    {"IP", nullptr, "Inning played", 714, 6, 3, 0, 0, -1, -1, 0},
    {"PB", nullptr, "Passed Balls", 715, 6, 3, 0, 0, -1, -1, 0},
    {"ER", nullptr, "Catcher Earned Runs", 716, 6, 3, 0, 0, -1, -1, 0},
    {"CERA", nullptr, "Catchers Earned Runs Average", 717, 6, 3, 0, 0, -1, -1, 0},
    {"Salary", "SLR", "Current salary", 801, 7, 4, 0, 0, -1, -1, 0},
    {"Years left", "YL", "Years left on contract", 802, 7, 3, 0, 0, -1, -1, 0},
    {"Contract Value", "CV", "Total contract value", 803, 7, 4, 0, 0, -1, -1, 0},
    {"Total Years", "TY", "Total number of years", 804, 7, 3, 0, 0, -1, -1, 0},
    {"Extension Value", "ECV", "Extension total value", 805, 7, 4, 0, 0, -1, -1, 0},
    {"Extension Years", "ETY", "Extension total years", 806, 7, 3, 0, 0, -1, -1, 0},
    {"ML Yrs", "MLY", "Years on major league roster", 807, 7, 3, 0, 0, -1, -1, 0},
    {"ML Days", "MLD", "Days on major league roster", 808, 7, 3, 0, 0, -1, -1, 0},
    {"Sec Yrs", "SECY", "Years on Secondary Roster", 810, 7, 3, 0, 0, -1, -1, 0},
    {"Sec Days", "SECD", "Days on Secondary Roster", 809, 7, 3, 0, 0, -1, -1, 0},
    {"Pro Yrs", "PROY", "Pro Years", 811, 7, 3, 0, 0, -1, -1, 0},
    {"Opt used", "OPTU", "Options used", 812, 7, 3, 0, 0, -1, -1, 0},
    {"Demand", "DEM", "Salary Demand in Draft", 813, 7, 4, 0, 0, -1, -1, 0},
};

// Columns that stand in one player catalogue each.
constexpr int16_t GAME_WINNING_HITS = 523;
// The batting side has an "RBI" column of its own, id 514, which no catalogue leaves out; only
// this pitching one, 621, is held back. Of the player catalogues, CATALOGUE_PITCHING_STATS_1 alone
// takes it in, and CATALOGUE_BATTING_STATS_2 alone takes 523.
constexpr int16_t PITCHING_RBI = 621;

// Replaces the width of one column in one catalogue, leaving the shared column set as it is for
// the others.
struct WIDTH_CHANGE {
    int16_t id;
    // Positive and negative widths are both in use and the sign is copied as written, so a change
    // may also switch it: column 213 has width 6 in the column set and -80 in the pitching rating
    // catalogues.
    int16_t width;
};

// One player catalogue, described by how it departs from PLAYER_COLUMN_SET. player_catalogue
// applies the fields in a fixed order: columns are dropped first, then widths are replaced, then
// the shown flags are set. A column that is left out is therefore gone, even if another field of
// the row names it.
struct PLAYER_CATALOGUE_DIFFERENCES {
    TABLE_CATALOGUE catalogue;
    // Ids that the catalogue does not have at all. This is stronger than not being shown: a hidden
    // column still has an entry and counts in table_catalogue_size, a left out one does neither.
    std::initializer_list<int16_t> left_out;
    // Lets the column into the catalogue but does not show it. Neither 523 nor 621 is in the shown
    // list of the row that adds it, so both end up present and hidden.
    int16_t added;  // 523, 621 or 0
    // Each id should stand here once. If it stood twice, the later width would win, since the loop
    // that applies the changes runs through the whole list.
    std::initializer_list<WIDTH_CHANGE> widths;
    // Only membership counts, not order: the columns keep the order of PLAYER_COLUMN_SET however
    // the ids are arranged here. An id that matches no remaining column has no effect and raises
    // no error, so a mistyped number shows up only as a missing column.
    std::initializer_list<int16_t> shown;
};

// The rows may stand in any order, because each is stored under its own catalogue value; two rows
// for the same catalogue would leave only the later one. As an example, the first row drops
// nothing, narrows or widens nothing but columns 20, 22 and 24, which go from -40 to -44, and
// shows sixteen columns, while the rest of the set stays in the catalogue hidden.
const PLAYER_CATALOGUE_DIFFERENCES PLAYER_CATALOGUES[] = {
    {CATALOGUE_PLAYERS,
     {},
     0,
     {{20, -44}, {22, -44}, {24, -44}},
     {39, 16, 31, 4, 25, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30}},
    {CATALOGUE_TEAM_PLAYERS, {}, 0, {}, {39, 16, 31, 4, 25, 26, 7, 9, 10, 11, 12, 13, 29, 30}},
    {CATALOGUE_FINANCIAL_INFO,
     {},
     0,
     {{801, 3}, {803, 3}, {805, 3}},
     {39, 16, 31, 4, 26, 7, 801, 802, 803, 804, 805, 806}},
    {CATALOGUE_SIGNING_PLAYERS, {}, 0, {}, {39, 16, 31, 4, 25, 7, 9, 10, 11, 12, 13, 29, 30, 813}},
    {CATALOGUE_HS_COLLEGE_STATS, {669}, 0, {}, {16,  31,  4,   25,  7,   14,  15,  38,  504,
                                                505, 511, 514, 526, 527, 528, 601, 602, 603,
                                                604, 607, 612, 615, 624, 625, 634}},
    {CATALOGUE_BATTING_RATINGS, {}, 0, {}, {39,  16,  31,  4,   25,  7,   14,  15,  29,  101,
                                            102, 103, 104, 105, 106, 108, 111, 113, 401, 402}},
    {CATALOGUE_BATTING_POTENTIAL,
     {},
     0,
     {},
     {39, 16, 31, 4, 25, 7, 14, 15, 30, 116, 117, 118, 119, 120, 401, 402, 403}},
    {CATALOGUE_BATTING_STATS_1, {}, 0, {}, {39,  16,  31,  4,   25,  14,  15,  501, 504, 505, 509, 510,
                                            511, 514, 515, 516, 506, 526, 527, 528, 533, 512, 513}},
    {CATALOGUE_BATTING_STATS_2,
     {32, 33, 34, 35, 36, 37, 40, 38},
     GAME_WINNING_HITS,
     {{6, 3}},
     {39, 16, 31, 4, 25, 14, 15, 502, 516, 517, 518, 519, 520, 524, 507, 529, 530, 531, 532, 533, 536}},
    {CATALOGUE_PITCHING_RATINGS,
     {},
     0,
     {{213, -80}, {217, -54}},
     {39, 16, 31, 4, 25, 7, 14, 15, 29, 201, 202, 203, 204, 207, 213, 214, 216, 217}},
    {CATALOGUE_PITCHING_POTENTIAL,
     {},
     0,
     {{213, -80}, {217, -54}},
     {39, 16, 31, 4, 25, 7, 14, 15, 30, 210, 211, 212, 213, 214, 216, 217}},
    {CATALOGUE_PITCH_RATINGS, {}, 0, {{213, -80}, {217, -54}}, {39,  16,  31,  4,   25,  7,   15,
                                                                218, 223, 220, 219, 224, 225, 227,
                                                                222, 228, 221, 229, 226, 213, 214}},
    {CATALOGUE_PITCH_POTENTIAL, {}, 0, {{213, -80}, {217, -54}}, {39,  16,  31,  4,   25,  7,   15,
                                                                  230, 235, 232, 231, 236, 237, 239,
                                                                  234, 240, 233, 241, 238, 213, 214}},
    {CATALOGUE_PITCHING_STATS_1,
     {32, 33, 34, 35, 36, 37, 40, 38, 669},
     PITCHING_RBI,
     {{6, 3}, {612, 3}},
     {39,  16,  31,  4,   25,  14,  15,  601, 602, 603, 604, 607,
      612, 615, 619, 622, 623, 624, 625, 634, 637, 657, 659}},
    {CATALOGUE_PITCHING_STATS_2,
     {32, 33, 34, 35, 36, 37, 40, 38, 641},
     0,
     {{6, 3}},
     {39, 16, 31, 4, 25, 14, 15, 611, 640, 642, 644, 645, 646, 647, 648, 643, 649, 651, 655, 656, 666}},
    {CATALOGUE_FIELDING_STATS, {32, 33, 34, 35, 36, 37, 40, 38}, 0, {{6, 3}}, {39,  16,  31,  4,   25,  14,
                                                                               15,  701, 702, 703, 704, 705,
                                                                               706, 707, 709, 710, 720, 719,
                                                                               711, 712, 713, 714, 715, 717}},
    {CATALOGUE_FIELDING_RATINGS,
     {},
     0,
     {},
     {39, 16, 31, 4, 25, 7, 14, 15, 301, 302, 303, 304, 305, 306, 307, 308, 309}},
    {CATALOGUE_POSITION_RATINGS,
     {},
     0,
     {},
     {39, 16, 31, 4, 25, 7, 14, 15, 311, 312, 313, 314, 315, 316, 317, 318, 319}},
    {CATALOGUE_POPULARITY_INFO, {813}, 0, {}, {39, 16, 31, 4, 7, 27, 28, 29, 30}},
};

// A linear search, which is enough for these short lists as they are only read while the
// catalogues are being built. An empty list gives false, so a row with {} for its left out columns
// drops none.
bool listed(std::initializer_list<int16_t> ids, int16_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

using CATALOGUE_ENTRIES = std::vector<TABLE_COLUMN_ENTRY>;

// Builds a coach catalogue from the full coach column set. Coach catalogues differ in nothing but
// their shown flags: each has the same 34 columns in the same order, with the same widths and the
// same sort key.
CATALOGUE_ENTRIES coach_catalogue(std::initializer_list<int16_t> shown) {
    CATALOGUE_ENTRIES entries(std::begin(COACH_COLUMN_SET), std::end(COACH_COLUMN_SET));
    // Overwrites the flag in both directions, so the value in the column set does not matter. Id
    // 1003, the "Name (Short)" that carries the sort key, is in none of the lists passed in; the
    // key works from a hidden column, while the visible name is 1004.
    for (TABLE_COLUMN_ENTRY& entry : entries) entry.shown = listed(shown, entry.id) ? 1 : 0;
    // The end entry has to come last and exactly once: table_catalogue hands out a bare pointer
    // without a length, and table_catalogue_size takes one off for it. The id cannot mark the end,
    // since the message column Status has id 0 too, and neither can a null second or third text,
    // which the column "Name" also has.
    entries.push_back(CATALOGUE_END);
    return entries;
}

// Builds one player catalogue by walking PLAYER_COLUMN_SET once and copying the columns that
// remain, changed as the row asks. The order of the set is thus the order of every player
// catalogue. Names are no use for matching, as "G" stands for ids 501, 601 and 701, so each step
// compares ids.
CATALOGUE_ENTRIES player_catalogue(const PLAYER_CATALOGUE_DIFFERENCES& d) {
    CATALOGUE_ENTRIES entries;
    // The entry is taken by value on purpose: the width, shown flag and sort key below are written
    // to this copy, and the constant set stays the common starting point for the next catalogue.
    for (TABLE_COLUMN_ENTRY entry : PLAYER_COLUMN_SET) {
        if (listed(d.left_out, entry.id)) continue;
        // Columns 523 and 621 stay out unless the row asks for them. With added = 523 the first is
        // kept and 621 is skipped; with added = 0 both are skipped, because neither id equals 0.
        // Since the field holds a single id, no catalogue can have both.
        if ((entry.id == GAME_WINNING_HITS || entry.id == PITCHING_RBI) && entry.id != d.added) continue;
        // Works on the ids of the row, so a change for a column that was skipped above is never
        // reached. Columns without a change keep the width of the set.
        for (const WIDTH_CHANGE& change : d.widths) {
            if (change.id == entry.id) entry.width = change.width;
        }
        // Sets the flag for each column, shown or not, so the flags written in PLAYER_COLUMN_SET
        // have no influence on the result.
        entry.shown = listed(d.shown, entry.id) ? 1 : 0;
        // Sort keys: Position ascending, then Uniform Number and Name (Short) descending, all of rank 0.
        if (entry.id == 16 || entry.id == 31 || entry.id == 5) {
            // Every entry of the set has rank -1, and just these three get 0 here. No row leaves
            // out 16, 31 or 5, so all player catalogues carry the same three keys. Column 5 is in
            // no shown list, which makes it a hidden key like the one of the coaches.
            entry.sort_rank = 0;
            // Gives 1 for id 16 and 0 for ids 31 and 5. The set already has 0 in this field, but
            // there it goes with rank -1, so the rank is what tells a descending key from a column
            // without one.
            entry.sort_ascending = entry.id == 16 ? 1 : 0;
        }
        entries.push_back(entry);
    }
    // Pushed after the loop, so it follows the last kept column whatever the row has left out; the
    // null name is what a reader of the bare pointer stops at.
    entries.push_back(CATALOGUE_END);
    return entries;
}

// Every catalogue, built on first use and kept until the program ends.
const std::array<CATALOGUE_ENTRIES, TABLE_CATALOGUE_COUNT>& all_catalogues() {
    // The initialiser of a local static runs once, and threads that arrive during the first call
    // wait for it to finish. The array is const and is not touched afterwards, which is why the
    // pointers given out by table_catalogue stay valid.
    static const std::array<CATALOGUE_ENTRIES, TABLE_CATALOGUE_COUNT> catalogues = [] {
        // Starts with an empty vector for each catalogue value, and the assignments below have to
        // fill them all. A value added to the enumeration without an assignment here would keep a
        // vector with no end entry, for which table_catalogue_size would give 0 - 1 = -1.
        std::array<CATALOGUE_ENTRIES, TABLE_CATALOGUE_COUNT> built;
        built[CATALOGUE_MESSAGES] = {MESSAGE_STATUS, MESSAGE_SUBJECT, MESSAGE_DATE, CATALOGUE_END};
        // The league list has no Status column at all, rather than a hidden one, so its size is 2
        // where the full message catalogue has 3.
        built[CATALOGUE_LEAGUE_MESSAGES] = {MESSAGE_SUBJECT, MESSAGE_DATE, CATALOGUE_END};
        // Used for CATALOGUE_COACHES only. The three rating catalogues below begin with the same
        // nine ids written out again, since initializer lists cannot be joined, so a change to the
        // general columns has to be made in all four places.
        const std::initializer_list<int16_t> general = {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101};
        built[CATALOGUE_COACHES] = coach_catalogue(general);
        // Leaves 1013, 1015 and 1017 hidden, the short team, league and level columns that the
        // other coach catalogues show.
        built[CATALOGUE_TEAM_COACHES] = coach_catalogue({1002, 1004, 1008, 1009, 1011, 1101});
        built[CATALOGUE_SCOUT_RATINGS] = coach_catalogue(
            {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101, 1201, 1202, 1203, 1204, 1205});
        built[CATALOGUE_COACH_RATINGS] = coach_catalogue(
            {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101, 1301, 1302, 1303, 1304, 1305, 1306});
        built[CATALOGUE_TRAINER_RATINGS] = coach_catalogue(
            {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101, 1401, 1402, 1403, 1404, 1405});
        // The catalogue value in the row is used directly as the array index, without a range
        // check, so a row must name a value below TABLE_CATALOGUE_COUNT.
        for (const PLAYER_CATALOGUE_DIFFERENCES& d : PLAYER_CATALOGUES)
            built[d.catalogue] = player_catalogue(d);
        return built;
    }();
    return catalogues;
}

// Offered for each coach list type that has a setup row, in this order and without a rule, unlike
// the player presets.
constexpr TABLE_PRESET COACH_PRESETS[] = {
    {"Scout Ratings", CATALOGUE_SCOUT_RATINGS},
    {"Coach Ratings", CATALOGUE_COACH_RATINGS},
    {"Trainer Ratings", CATALOGUE_TRAINER_RATINGS},
};

// Which player lists add a preset.
enum PRESET_RULE : uint8_t {
    // Type 7 does not count here although the other rules treat it as a draft pool as well: the
    // high school and college statistics are offered for type 8 only.
    ONLY_DRAFT,                 // the draft pool of type 8 alone
    ALL_BUT_RETIRED,            // every type but 10
    ALL_BUT_DRAFT,              // every type but the draft pools 7 and 8
    ALL_BUT_DRAFT_AND_RETIRED,  // every type but 7, 8 and 10
};

// Pairs a preset with the rule that decides which list types get it. The rule stays internal;
// callers of get_table_list_presets receive the preset part alone.
struct PLAYER_PRESET {
    TABLE_PRESET preset;
    PRESET_RULE rule;
};

// The order here is the order in which callers get the presets. By the rules, list type 1 gets
// fifteen of the sixteen, all but the first; type 8 gets that first one and the eight rating and
// potential views; type 7 gets those eight alone; and type 10 gets only the five statistics views.
constexpr PLAYER_PRESET PLAYER_PRESETS[] = {
    {{"HS / College Stats", CATALOGUE_HS_COLLEGE_STATS}, ONLY_DRAFT},
    {{"Batting Ratings", CATALOGUE_BATTING_RATINGS}, ALL_BUT_RETIRED},
    {{"Batting Potential", CATALOGUE_BATTING_POTENTIAL}, ALL_BUT_RETIRED},
    {{"Batting Stats 1", CATALOGUE_BATTING_STATS_1}, ALL_BUT_DRAFT},
    {{"Batting Stats 2", CATALOGUE_BATTING_STATS_2}, ALL_BUT_DRAFT},
    {{"Pitching Ratings", CATALOGUE_PITCHING_RATINGS}, ALL_BUT_RETIRED},
    {{"Pitching Potential", CATALOGUE_PITCHING_POTENTIAL}, ALL_BUT_RETIRED},
    {{"Individual Pitch Ratings", CATALOGUE_PITCH_RATINGS}, ALL_BUT_RETIRED},
    {{"Individual Pitch Potential", CATALOGUE_PITCH_POTENTIAL}, ALL_BUT_RETIRED},
    {{"Pitching Stats 1", CATALOGUE_PITCHING_STATS_1}, ALL_BUT_DRAFT},
    {{"Pitching Stats 2", CATALOGUE_PITCHING_STATS_2}, ALL_BUT_DRAFT},
    {{"Fielding Stats", CATALOGUE_FIELDING_STATS}, ALL_BUT_DRAFT},
    {{"Fielding Ratings", CATALOGUE_FIELDING_RATINGS}, ALL_BUT_RETIRED},
    {{"Position Ratings", CATALOGUE_POSITION_RATINGS}, ALL_BUT_RETIRED},
    {{"Financial Info", CATALOGUE_FINANCIAL_INFO}, ALL_BUT_DRAFT_AND_RETIRED},
    {{"Popularity Info", CATALOGUE_POPULARITY_INFO}, ALL_BUT_DRAFT_AND_RETIRED},
};

// These three numbers are list types of the player lists and must agree with the list_type values
// in LIST_SETUPS. They mean nothing for the other kinds: coach and message lists count their types
// from 1 separately, and their presets do not pass through preset_applies.
constexpr int32_t DRAFT_LIST = 8;
constexpr int32_t SECOND_DRAFT_LIST = 7;
constexpr int32_t RETIRED_LIST = 10;

// Decides whether a player list of the given type offers a preset with this rule. It does not
// check that the type exists: type 2 would pass ALL_BUT_RETIRED, for instance, so
// get_table_list_presets looks up the setup first and returns early when there is none.
bool preset_applies(PRESET_RULE rule, int32_t list_type) {
    const bool draft = list_type == DRAFT_LIST || list_type == SECOND_DRAFT_LIST;
    switch (rule) {
        case ONLY_DRAFT:
            return list_type == DRAFT_LIST;
        case ALL_BUT_RETIRED:
            return list_type != RETIRED_LIST;
        // Type 10 passes this rule, which is how retired players get the statistics views while
        // the ratings views are kept from them.
        case ALL_BUT_DRAFT:
            return !draft;
        case ALL_BUT_DRAFT_AND_RETIRED:
            return !draft && list_type != RETIRED_LIST;
    }
    // Reached only for a value that has no case above. Such a rule offers its preset nowhere, so a
    // new enumerator needs a case before its presets can appear.
    return false;
}

// One row of the setup table. The kind and the list type form the key together, because each kind
// numbers its types by itself: type 1 occurs for players, coaches and messages.
struct LIST_SETUP_ROW {
    TABLE_LIST_KIND kind;
    int32_t list_type;
    TABLE_LIST_SETUP setup;
};

// The pairs of kind and type are unique, and the lookup would take the first row if they were not.
// Some names are shared between rows: player types 3 and 9 both use "team_players" but start from
// different catalogues, and types 1, 3, 4, 5, 6 and 9 share one name for views and one for
// filters. Changing a shared name in a single row would separate that list from the others.
const LIST_SETUP_ROW LIST_SETUPS[] = {
    {TABLE_LIST_PLAYERS,
     1,
     {"all_players", "all_players_views", "all_players_filters", CATALOGUE_PLAYERS, PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     3,
     {"team_players", "all_players_views", "all_players_filters", CATALOGUE_TEAM_PLAYERS, PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     4,
     {"search_players", "all_players_views", "all_players_filters", CATALOGUE_PLAYERS, PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     5,
     {"search_players", "all_players_views", "all_players_filters", CATALOGUE_PLAYERS, PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     6,
     {"league_stats_players", "all_players_views", "all_players_filters", CATALOGUE_PLAYERS,
      PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     7,
     {"idraft_players", "idraft_players_views", "idraft_players_filters", CATALOGUE_SIGNING_PLAYERS,
      PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     8,
     {"draft_players", "draft_players_views", "draft_players_filters", CATALOGUE_SIGNING_PLAYERS,
      PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     9,
     {"team_players", "all_players_views", "all_players_filters", CATALOGUE_FINANCIAL_INFO,
      PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     10,
     {"retired_players", "retired_players_views", "retired_players_filters", CATALOGUE_PLAYERS,
      PLAYER_CATEGORIES}},
    {TABLE_LIST_PLAYERS,
     11,
     {"fa_players", "fa_players_views", "fa_players_filters", CATALOGUE_SIGNING_PLAYERS, PLAYER_CATEGORIES}},
    {TABLE_LIST_COACHES,
     1,
     {"all_coaches", "all_coaches_views", "all_coaches_filters", CATALOGUE_COACHES, COACH_CATEGORIES}},
    {TABLE_LIST_COACHES,
     2,
     {"team_coaches", "team_coaches_views", "team_coaches_filters", CATALOGUE_TEAM_COACHES,
      COACH_CATEGORIES}},
    {TABLE_LIST_COACHES,
     3,
     {"search_coaches", "search_coaches_views", "search_coaches_filters", CATALOGUE_COACHES,
      COACH_CATEGORIES}},
    {TABLE_LIST_COACHES,
     4,
     {"search_coaches", "search_coaches_views", "search_coaches_filters", CATALOGUE_COACHES,
      COACH_CATEGORIES}},
    {TABLE_LIST_MESSAGES,
     1,
     {"all_messages", "all_messages_views", "all_messages_filters", CATALOGUE_MESSAGES, MESSAGE_CATEGORIES}},
    {TABLE_LIST_MESSAGES,
     2,
     {"league_messages", "league_messages_views", "league_messages_filters", CATALOGUE_LEAGUE_MESSAGES,
      MESSAGE_CATEGORIES}},
    {TABLE_LIST_MESSAGES,
     3,
     {"home_messages", "home_messages_views", "home_messages_filters", CATALOGUE_MESSAGES,
      MESSAGE_CATEGORIES}},
};

}  // namespace

// Returns the first entry of a catalogue, or null for a value out of range. The entries lie one
// after another up to the one with a null name, and they belong to this module: the caller must
// not free them and may keep the pointer until the program ends. The first call with a valid value
// builds all the catalogues, not just the one asked for.
const TABLE_COLUMN_ENTRY* table_catalogue(TABLE_CATALOGUE catalogue) {
    // The check comes before all_catalogues, so a bad value neither indexes the array, whose
    // operator[] does no checking, nor starts the build. TABLE_CATALOGUE_COUNT itself is refused
    // too, being one past the last index.
    if (catalogue < 0 || catalogue >= TABLE_CATALOGUE_COUNT) return nullptr;
    return all_catalogues()[static_cast<size_t>(catalogue)].data();
}

// Number of real columns, hidden ones included. A value out of range gives 0 where table_catalogue
// gives null, so a loop over the count simply does not run.
int32_t table_catalogue_size(TABLE_CATALOGUE catalogue) {
    if (catalogue < 0 || catalogue >= TABLE_CATALOGUE_COUNT) return 0;
    // Takes off the end entry: a coach catalogue is a vector of 35 entries and reports 34 columns.
    // The cast to a signed type is done before the subtraction, so the arithmetic is not unsigned.
    return static_cast<int32_t>(all_catalogues()[static_cast<size_t>(catalogue)].size()) - 1;
}

// The three category tables are constant arrays that need no building, so these calls can be made
// at any time and never return null. They are the same arrays that the setup rows refer to.
const TABLE_CATEGORY_ENTRY* message_table_categories() { return MESSAGE_CATEGORIES; }
const TABLE_CATEGORY_ENTRY* coach_table_categories() { return COACH_CATEGORIES; }
const TABLE_CATEGORY_ENTRY* player_table_categories() { return PLAYER_CATEGORIES; }

// Finds the setup for a kind and a list type by searching the rows in order. Not every number has
// a row: there is no player type 2, for example, and the result is then false.
bool get_table_list_setup(TABLE_LIST_KIND kind, int32_t list_type, TABLE_LIST_SETUP& setup) {
    for (const LIST_SETUP_ROW& row : LIST_SETUPS) {
        if (row.kind == kind && row.list_type == list_type) {
            // The output is written only on a match. After a false result the caller's object
            // still holds what it held before, so the return value has to be checked before the
            // setup is used.
            setup = row.setup;
            return true;
        }
    }
    return false;
}

// Collects the preset views for a list, as copies in a vector that belongs to the caller. An empty
// result has two meanings: the list type has no setup row, or it is a message list, which has no
// presets. A caller who needs to tell them apart can ask get_table_list_setup.
std::vector<TABLE_PRESET> get_table_list_presets(TABLE_LIST_KIND kind, int32_t list_type) {
    std::vector<TABLE_PRESET> presets;
    TABLE_LIST_SETUP setup{};
    // The setup is fetched only to learn whether the pair exists; its contents are not used.
    // Without this step an unknown coach type would still get the three coach presets, and an
    // unknown player type those its rules let through.
    if (!get_table_list_setup(kind, list_type, setup)) return presets;
    if (kind == TABLE_LIST_COACHES) {
        presets.assign(std::begin(COACH_PRESETS), std::end(COACH_PRESETS));
    } else if (kind == TABLE_LIST_PLAYERS) {
        for (const PLAYER_PRESET& p : PLAYER_PRESETS) {
            // The presets are added in table order, so leaving some out does not change the order
            // of the rest.
            if (preset_applies(p.rule, list_type)) presets.push_back(p.preset);
        }
    }
    return presets;
}
