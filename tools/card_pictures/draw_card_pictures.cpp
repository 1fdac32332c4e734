// Draws the pictures of the shipped baseball card templates (data/bb_cards/templates/images) and the
// picture shown for a person without cards (data/pictures/default_bb_card.jpg), all from plain shapes.
// The card frames are drawn in pure red, green and blue so that a template can recolour them with the
// team's colours (one colour per channel).
//
// Usage: draw_card_pictures <images folder> <pictures folder>
//        draw_card_pictures --check <images folder> <pictures folder>
// The second form draws into a scratch folder and fails (status 1, naming the files) when a committed file
// differs from what the tool draws.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t CLEAR = 0x00000000u;
constexpr uint32_t RED = 0xFFFF0000u;    // becomes the first recolouring colour
constexpr uint32_t GREEN = 0xFF00FF00u;  // the second
constexpr uint32_t BLUE = 0xFF0000FFu;   // the third
constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t GOLD = 0xFFE0B000u;
constexpr uint32_t BRONZE = 0xFF9C6B30u;
constexpr uint32_t DARK_BRONZE = 0xFF5E3D18u;
constexpr uint32_t SKY = 0xFFD6E0F0u;
constexpr uint32_t GREY = 0xFF8A8F99u;
constexpr uint32_t NAVY = 0xFF15203Eu;

constexpr int32_t CARD_WIDTH = 240;
constexpr int32_t CARD_HEIGHT = 336;

struct CANVAS {
    CANVAS(int32_t w, int32_t h, uint32_t fill) : width(w), height(h) {
        image.set_size(w, h);
        rect(0, 0, w, h, fill);
    }
    void set(int32_t x, int32_t y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) image.get_pixels()[y * image.get_stride() + x] = c;
    }
    void rect(int32_t l, int32_t t, int32_t r, int32_t b, uint32_t c) {
        for (int32_t y = t; y < b; ++y)
            for (int32_t x = l; x < r; ++x) set(x, y, c);
    }
    // A frame of the thickness inside the rectangle.
    void frame(int32_t l, int32_t t, int32_t r, int32_t b, int32_t thickness, uint32_t c) {
        rect(l, t, r, t + thickness, c);
        rect(l, b - thickness, r, b, c);
        rect(l, t, l + thickness, b, c);
        rect(r - thickness, t, r, b, c);
    }
    void disc(double cx, double cy, double radius, uint32_t c) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) set(x, y, c);
    }
    // A five-pointed star: a point is inside when it lies inside the polygon of the ten corners.
    void star(double cx, double cy, double radius, uint32_t c) {
        double px[10];
        double py[10];
        for (int32_t i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? radius : radius * 0.45;
            const double a = -M_PI / 2 + i * M_PI / 5;
            px[i] = cx + r * std::cos(a);
            py[i] = cy + r * std::sin(a);
        }
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                bool inside = false;
                for (int32_t i = 0, j = 9; i < 10; j = i++) {
                    const double yi = py[i], yj = py[j];
                    if ((yi > y + 0.5) != (yj > y + 0.5) &&
                        x + 0.5 < (px[j] - px[i]) * (y + 0.5 - yi) / (yj - yi) + px[i])
                        inside = !inside;
                }
                if (inside) set(x, y, c);
            }
    }
    int32_t width;
    int32_t height;
    IMAGE image;
};

// The common card frame: an outer border (green: the team's text colour), a name band at the bottom and
// a corner pennant (red: the team colour), and a thin inner line (blue: the third colour); the photo window
// stays clear.
std::unique_ptr<CANVAS> card_frame() {
    auto holder = std::make_unique<CANVAS>(CARD_WIDTH, CARD_HEIGHT, CLEAR);
    CANVAS& c = *holder;
    c.frame(0, 0, CARD_WIDTH, CARD_HEIGHT, 10, GREEN);
    c.rect(10, 250, CARD_WIDTH - 10, CARD_HEIGHT - 10, RED);
    c.frame(14, 14, CARD_WIDTH - 14, 246, 2, BLUE);
    for (int32_t y = 0; y < 40; ++y) c.rect(10, 10 + y, 10 + 40 - y, 11 + y, RED);
    return holder;
}

std::unique_ptr<CANVAS> star_badge() {
    auto holder = std::make_unique<CANVAS>(56, 56, CLEAR);
    CANVAS& c = *holder;
    c.disc(28, 28, 27, NAVY);
    c.disc(28, 28, 24, WHITE);
    c.star(28, 29, 21, GOLD);
    return holder;
}

std::unique_ptr<CANVAS> award_ribbon() {
    auto holder = std::make_unique<CANVAS>(48, 72, CLEAR);
    CANVAS& c = *holder;
    for (int32_t y = 30; y < 72; ++y) {
        const int32_t notch = y > 60 ? (y - 60) : 0;
        c.rect(8, y, 20 - notch / 2, y + 1, RED);
        c.rect(28 + notch / 2, y, 40, y + 1, RED);
    }
    c.disc(24, 24, 23, GOLD);
    c.disc(24, 24, 17, WHITE);
    c.disc(24, 24, 13, GOLD);
    return holder;
}

std::unique_ptr<CANVAS> hof_plaque() {
    auto holder = std::make_unique<CANVAS>(CARD_WIDTH, CARD_HEIGHT, CLEAR);
    CANVAS& c = *holder;
    c.frame(0, 0, CARD_WIDTH, CARD_HEIGHT, 12, BRONZE);
    c.frame(12, 12, CARD_WIDTH - 12, CARD_HEIGHT - 12, 3, DARK_BRONZE);
    c.rect(15, 232, CARD_WIDTH - 15, CARD_HEIGHT - 15, BRONZE);
    c.rect(15, 232, CARD_WIDTH - 15, 235, DARK_BRONZE);
    for (int32_t i = 0; i < 3; ++i) c.star(90 + i * 30, 30, 9, GOLD);
    return holder;
}

// The ground every card is drawn on: a light gradient with a grey figure, which the person's picture
// covers when he has one.
std::unique_ptr<CANVAS> card_ground() {
    auto holder = std::make_unique<CANVAS>(CARD_WIDTH, CARD_HEIGHT, WHITE);
    CANVAS& c = *holder;
    for (int32_t y = 0; y < CARD_HEIGHT; ++y) {
        const double t = static_cast<double>(y) / CARD_HEIGHT;
        const uint32_t g = static_cast<uint32_t>(std::lround(0xD6 + (0xFF - 0xD6) * t));
        c.rect(0, y, CARD_WIDTH, y + 1, 0xFF000000u | (g << 16) | (g << 8) | 0xF0u);
    }
    c.disc(120, 110, 45, GREY);
    c.rect(50, 170, 190, 250, GREY);
    c.disc(120, 190, 62, GREY);
    return holder;
}

// The ground with an empty name band in a plain frame.
std::unique_ptr<CANVAS> default_card() {
    std::unique_ptr<CANVAS> holder = card_ground();
    CANVAS& c = *holder;
    c.rect(0, 250, CARD_WIDTH, CARD_HEIGHT, SKY);
    c.frame(0, 0, CARD_WIDTH, CARD_HEIGHT, 10, NAVY);
    return holder;
}

struct PICTURE {
    const char* name;
    std::function<std::unique_ptr<CANVAS>()> draw;
};

const PICTURE card_pictures[] = {
    {"frame.png", card_frame}, {"star_badge.png", star_badge}, {"award_ribbon.png", award_ribbon},
    {"hof_plaque.png", hof_plaque}, {"ground.png", card_ground}};

bool save(CANVAS& c, const fs::path& folder, const std::string& name) {
    FOLDER target;
    target.set_absolute_path(fs::absolute(folder).string().c_str());
    if (name.size() > 4 && name.substr(name.size() - 4) == ".jpg")
        return c.image.save_jpeg(target, name.c_str(), 90, false);
    return c.image.save_png(target, name.c_str());
}

bool draw_all(const fs::path& images, const fs::path& pictures) {
    fs::create_directories(images);
    fs::create_directories(pictures);
    bool ok = true;
    for (const PICTURE& picture : card_pictures) {
        std::unique_ptr<CANVAS> c = picture.draw();
        if (!save(*c, images, picture.name)) {
            std::fprintf(stderr, "could not write %s\n", picture.name);
            ok = false;
        }
    }
    std::unique_ptr<CANVAS> none = default_card();
    return save(*none, pictures, "default_bb_card.jpg") && ok;
}

std::string bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return draw_all(argv[1], argv[2]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "--check") == 0) {
        const fs::path scratch = fs::temp_directory_path() / ("card_pictures_" + std::to_string(::getpid()));
        if (!draw_all(scratch / "images", scratch / "pictures")) return 1;
        int32_t differing = 0;
        auto compare = [&](const fs::path& committed, const fs::path& drawn) {
            if (bytes_of(committed) != bytes_of(drawn) || bytes_of(drawn).empty()) {
                std::fprintf(stderr, "%s is not the tool's output\n", committed.string().c_str());
                ++differing;
            }
        };
        for (const PICTURE& picture : card_pictures)
            compare(fs::path(argv[2]) / picture.name, scratch / "images" / picture.name);
        compare(fs::path(argv[3]) / "default_bb_card.jpg", scratch / "pictures" / "default_bb_card.jpg");
        fs::remove_all(scratch);
        std::printf("%d pictures checked, %d differ\n", static_cast<int>(std::size(card_pictures)) + 1, differing);
        return differing == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: draw_card_pictures [--check] <images folder> <pictures folder>\n");
    return 2;
}
