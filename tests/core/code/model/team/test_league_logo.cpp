// Tests of the league logo loaded with the world: the file it names, read by its plain name, and
// the installed services' logo when it gives nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/league_logo.h"
#include "model/team/team_logo_services.h"
#include "test_support.h"
#include "zirk/colour.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// Both overrides are const, so the counters they write have to be mutable. The 2 by 2 logo made
// here differs in width from the 5 by 4 picture the test saves, so the width alone tells which
// source filled the league's logo.
class RECORDING_LOGO_SERVICES : public TEAM_LOGO_SERVICES {
public:
    bool make_default_league_logo(LEAGUE& league) const override {
        ++made;
        league.logo_image.set_size(2, 2);
        return true;
    }
    void save_scaled_logo_copies(const char* logo_file_name, const IMAGE&) const override {
        // Keeps its own copy of the name, so the check after the load does not depend on the
        // caller's buffer.
        saved.emplace_back(logo_file_name);
    }
    mutable int32_t made = 0;
    mutable std::vector<std::string> saved;
};

TEST(LeagueLogo, TheNamedFileElseTheServicesLogo) {
    test_support::TEMP_FOLDER temp;
    FOLDER root;
    ASSERT_TRUE(root.set_absolute_path(temp.path().c_str()));
    FOLDER images(root);
    ASSERT_TRUE(images.enter_folder("images", true));
    IMAGE picture;
    picture.set_size(5, 4);
    picture.clear(make_colour(0, 90, 200), true);
    ASSERT_TRUE(picture.save_png(images, "league.PNG"));
    // PNG bytes under a gif name: a loader that went by content would read them and give width 5,
    // so the expected width 2 shows that the name decides.
    ASSERT_TRUE(picture.save_png(images, "league.gif"));
    ASSERT_TRUE(picture.save_jpeg(images, "league.jpg", 90, false));
    // Lies one level above the images folder, where "../outside.png" would find it if the step up
    // were followed; images itself holds no file of that plain name.
    ASSERT_TRUE(picture.save_png(root, "outside.png"));

    const struct {
        const char* what;
        const char* logo_file;
        bool deleted;
        bool make_default;
        int32_t width;  // of the logo afterwards; -1 none
        int32_t made;
        const char* saved;  // the copies saved under that name, or null
    } cases[] = {
        {"PNG in capitals is read as PNG", "league.PNG", false, true, 5, 0, "league.PNG"},
        {"a JPEG", "league.jpg", false, false, 5, 0, "league.jpg"},
        {"a gif is never read: the services' logo instead", "league.gif", false, true, 2, 1, nullptr},
        {"a gif without the flag leaves no logo", "league.gif", false, false, -1, 0, nullptr},
        {"no logo file: the services' logo", "", false, true, 2, 1, nullptr},
        {"a deleted league is left alone", "league.PNG", true, true, -1, 0, nullptr},
        {"a step up the folders reads nothing outside", "../outside.png", false, false, -1, 0, nullptr},
        {"a folder part is dropped", "elsewhere/league.PNG", false, false, 5, 0, "league.PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count and the saved names start empty.
        RECORDING_LOGO_SERVICES services;
        install_team_logo_services(&services);
        LEAGUE league;
        league.logo_file.assign(c.logo_file);
        league.deleted = c.deleted ? 1 : 0;
        load_league_logo(league, images, c.make_default);
        // Taken out before the local object ends with this pass of the loop; otherwise the
        // installed pointer would outlive it.
        install_team_logo_services(nullptr);
        if (c.width < 0) {
            EXPECT_FALSE(league.logo_image.has_pixels());
        } else {
            EXPECT_EQ(league.logo_image.get_width(), c.width);
        }
        EXPECT_EQ(services.made, c.made);
        // Comparing the whole list also catches a second save of the same name, or a save where
        // none is expected.
        EXPECT_EQ(services.saved, c.saved != nullptr ? std::vector<std::string>{c.saved} : std::vector<std::string>{});
    }
}

}  // namespace
