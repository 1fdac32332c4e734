// "league_structure.xml": a well-formed file of the leagues, sub-leagues, divisions and teams that are not
// deleted, with texts that read back as stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange_world.h"
#include "reports/exchange/league_structure_xml.h"
#include "zirk/xml_parser.h"

namespace {

using exchange_test::import_export_path;
using exchange_test::played_database;
using exchange_test::played_world;

// The attributes of every element, in file order.
class ELEMENTS : public XML_PARSER {
public:
    // One start tag. Tags are kept in a flat list without their nesting, so a team found here does
    // not tell which division it stood in.
    struct ELEMENT {
        std::string name;
        std::map<std::string, std::string> attributes;
    };
    // The attributes come as one array of names and values in turn, ended by a null pointer, hence
    // the step of two and the two null checks.
    void start_tag(const char* name, const char** attributes) override {
        ELEMENT element{name, {}};
        for (int32_t i = 0; attributes != nullptr && attributes[i] != nullptr; i += 2)
            element.attributes[attributes[i]] = attributes[i + 1];
        elements.push_back(element);
    }
    void report_error(const char* message, const char*, int32_t line) override {
        // Errors are gathered and not raised here, so that the test can show the first of them
        // itself.
        errors.push_back(std::string(message) + " at line " + std::to_string(line));
    }
    // The pointers lead into the elements vector and hold only until it grows, so this is called
    // after the parsing is finished.
    std::vector<const ELEMENT*> all(const std::string& name) const {
        std::vector<const ELEMENT*> found;
        for (const ELEMENT& element : elements)
            if (element.name == name) found.push_back(&element);
        return found;
    }
    std::vector<ELEMENT> elements;
    std::vector<std::string> errors;
};

class LeagueStructureXml : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(played_world().ready()); }
    DATABASE& database = played_database();
    std::string path() { return import_export_path(database) + "/league_structure.xml"; }
};

TEST_F(LeagueStructureXml, TheFileHoldsEveryLiveRecordWellFormedAndTextsReadBackAsStored) {
    TEAM& club = *database.get_team(1);
    // Affiliation slots 3 and 17 for this file only; the club's own affiliates are put back afterwards.
    int32_t kept[TEAM_AFFILIATE_SLOTS];
    std::copy(std::begin(club.affiliates), std::end(club.affiliates), kept);
    // With every other slot at 0, the expected "12,40" shows that empty slots are skipped and
    // leave no stray comma.
    std::fill(std::begin(club.affiliates), std::end(club.affiliates), 0);
    club.affiliates[3] = 12;
    club.affiliates[17] = 40;
    // A division without teams.
    SUB_LEAGUE& sub_league = *played_world().top->get_sub_league(1);
    // Added at the end of the list, so that removing the last entry after the export restores it.
    sub_league.divisions.add(new DIVISION(9, "Empty"));
    // The result is kept and asserted only after both changes are undone, since a failed assertion
    // would leave the test with the world still changed.
    const bool written = export_league_structure(database);
    sub_league.divisions.remove_at(sub_league.divisions.get_count() - 1);
    std::copy(std::begin(kept), std::end(kept), club.affiliates);
    ASSERT_TRUE(written);

    const std::string text = test_support::read_file(path());
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<GAME name=\"Exchange\">\n\t<LEAGUES>\n", 0), 0u);
    EXPECT_NE(text.find("\t\t\t\t\t\t\t<TEAMS>\n\t\t\t\t\t\t\t</TEAMS>\n"), std::string::npos) << "the empty division";
    // In an attribute the ampersand and the double quotes must be escaped; the comma stays, unlike
    // in the CSV files.
    EXPECT_NE(text.find("name=\"Hill &amp; Dale, &quot;North&quot;\""), std::string::npos);

    ELEMENTS parsed;
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(import_export_path(database).c_str()));
    ASSERT_TRUE(parsed.parse_file(folder, "league_structure.xml"));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();

    // Every league but the deleted one, by its own id; every team but the inactive one.
    std::vector<std::string> league_ids;
    for (const auto* league : parsed.all("LEAGUE")) league_ids.push_back(league->attributes.at("id"));
    std::vector<std::string> live_ids;
    for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
        const auto* league = database.world->leagues.get_as<LEAGUE>(i);
        if (league->deleted == 0) live_ids.push_back(std::to_string(league->league_id));
    }
    // Comparing the vectors holds the order of the leagues in the file to that of the world, not
    // just their ids.
    EXPECT_EQ(league_ids, live_ids);
    EXPECT_EQ(league_ids.size(), 2u);
    std::map<std::string, const ELEMENTS::ELEMENT*> teams;
    for (const auto* team : parsed.all("TEAM")) teams[team->attributes.at("id")] = team;
    // Team ids count from 1, so the number of teams serves as the id of the last one, here the
    // team that must be absent.
    const int32_t gone_team = database.teams.get_count();
    EXPECT_EQ(teams.count(std::to_string(gone_team)), 0u);
    int32_t live_teams = 0;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        // All-Star teams are left out of the file just as inactive teams are, so both are taken
        // off the expected count.
        live_teams += team->inactive == 0 && team->allstar_team == 0 ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int32_t>(teams.size()), live_teams);

    const auto& first = teams.at("1")->attributes;
    // The parser has turned the escapes back, so this compares with the name as the record holds
    // it.
    EXPECT_EQ(first.at("name"), exchange_test::ODD_TEAM_NAME);
    EXPECT_EQ(first.at("affiliated_team_ids"), "12,40");
    EXPECT_EQ(first.at("parent_team_id"), "0");
    EXPECT_EQ(first.at("caps_texture_file_name").substr(first.at("caps_texture_file_name").size() - 4), ".png");
    char colour[16];
    // The mask keeps the low 24 bits, so a negative colour still gives six digits: -1 is written
    // #FFFFFF.
    std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(club.background_color) & 0xFFFFFFu);
    EXPECT_EQ(first.at("bg_color"), colour);
    // The second league in file order is the rookie league; its level appears both as the number 6
    // and as the letter R.
    const auto& rookie = parsed.all("LEAGUE")[1]->attributes;
    EXPECT_EQ(rookie.at("level_id"), "6");
    EXPECT_EQ(rookie.at("level"), "R");
    EXPECT_EQ(rookie.at("parent_league_id"), std::to_string(played_world().top->league_id));

    // An outside reader accepts the file as it is.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    // The single quotes keep a path with spaces in one argument; xmllint ends with status 0 when
    // the file is well-formed.
    EXPECT_EQ(std::system(("xmllint --noout '" + path() + "'").c_str()), 0);
}

TEST_F(LeagueStructureXml, AFileThatCannotBeCreatedOrWrittenWholeIsReportedAndAnswersFalse) {
    // The preparation is a plain function pointer, which a lambda converts to only without
    // captures, so the path is handed in as an argument.
    struct FAILURE_CASE {
        const char* what;
        void (*prepare)(const std::string& path);
        const char* error;
    };
    const FAILURE_CASE cases[] = {
        // A folder in the file's place: the file cannot be opened for writing.
        {"a folder in its place", [](const std::string& path) { std::filesystem::create_directory(path); },
         "export_league_structure - could not create xml file"},
        // A full disk: the file opens, its writes fail.
        {"a full disk", [](const std::string& path) { std::filesystem::create_symlink("/dev/full", path); },
         "export_league_structure - could not write xml file"},
    };
    for (const FAILURE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The name has to be free first: neither the folder nor the link can be made over a file
        // left by an earlier export.
        std::filesystem::remove(path());
        c.prepare(path());
        // Emptied for each case, so that the comparison below finds this run's single message.
        played_world().ui.errors.clear();
        EXPECT_FALSE(export_league_structure(database));
        // Clears the name again, so that a later export does not meet the folder or write to the
        // full device; for the link it removes the link and not its target.
        std::filesystem::remove(path());
        EXPECT_EQ(played_world().ui.errors, (std::vector<std::string>{c.error}));
    }
}

}  // namespace
