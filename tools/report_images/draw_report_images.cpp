// Draws the report pictures every world's report tree gets (the 71 of mytools/report_assets.h, into
// data/templates/images) and the default player photo (data/pictures/default_player_photo.jpg), all from
// plain shapes: bands, gradients, frames, stars, bars and simple symbols. The two sharing icons are plain
// share symbols (three joined dots) in three sizes.
//
// Usage: draw_report_images <images folder> <pictures folder>
//        draw_report_images --check <images folder> <pictures folder>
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

#include "mytools/report_assets.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

// Colours are 0xAARRGGBB. The leading FF makes each of these opaque, while a plain 0 used as a
// fill is fully transparent.
constexpr uint32_t NAVY = 0xFF15203Eu;
constexpr uint32_t BLUE = 0xFF1A3C8Cu;
constexpr uint32_t SKY = 0xFFD6E0F0u;
constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t GREY = 0xFF8A8F99u;
constexpr uint32_t GOLD = 0xFFE0B000u;
constexpr uint32_t SILVER = 0xFFB8BCC4u;
constexpr uint32_t RED = 0xFFC02020u;

// Blends a towards b channel by channel, alpha included. t has to stay within 0..1, because a
// channel result above 255 or below 0 would spill into its neighbours. Halfway from RED to NAVY
// the red channel is (0xC0 + 0x15) / 2 = 106.5, rounded to 107.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto channel = [&](int32_t shift) {
        const double x = ((a >> shift) & 0xFF) * (1.0 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<uint32_t>(std::lround(x)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// A pixel surface with simple shape drawing. The shapes replace pixels through set() without
// blending, so a later shape covers an earlier one and the order of the calls decides the picture.
struct CANVAS {
    // Writes the fill to each pixel, so the picture does not depend on what set_size leaves in the
    // buffer. The default fill is transparent.
    CANVAS(int32_t w, int32_t h, uint32_t fill = 0) : width(w), height(h) {
        image.set_size(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) set(x, y, fill);
    }
    // Ignores points outside the canvas, which lets the shapes run past the edges without clipping
    // of their own. Rows are get_stride() pixels apart, which need not equal the width.
    void set(int32_t x, int32_t y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) image.get_pixels()[y * image.get_stride() + x] = c;
    }
    // The right and bottom edges are exclusive: rect(0, 56, w, 60, c) fills the four rows 56 to
    // 59. An empty or reversed range draws nothing.
    void rect(int32_t l, int32_t t, int32_t r, int32_t b, uint32_t c) {
        for (int32_t y = t; y < b; ++y)
            for (int32_t x = l; x < r; ++x) set(x, y, c);
    }
    // Dividing by height - 1 makes the last row exactly the bottom colour: with 24 rows, row 23
    // gives t = 1. A single row takes the top colour, which avoids a division by zero.
    void vertical(uint32_t top, uint32_t bottom) {
        for (int32_t y = 0; y < height; ++y) rect(0, y, width, y + 1, mix(top, bottom, height > 1 ? double(y) / (height - 1) : 0));
    }
    void horizontal(uint32_t left, uint32_t right) {
        for (int32_t x = 0; x < width; ++x) rect(x, 0, x + 1, height, mix(left, right, width > 1 ? double(x) / (width - 1) : 0));
    }
    // Tests pixel centres, hence the 0.5. On a 7 x 7 canvas the centre 3.5 is the middle of pixel
    // 3, and with radius 3 the centre of pixel 0 in that row, at 0.5, is exactly on the edge and
    // is still painted.
    void disc(double cx, double cy, double r, uint32_t c) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) set(x, y, c);
    }
    // Paints each pixel whose centre lies within w / 2 of the segment, so the ends come out round.
    void line(double x1, double y1, double x2, double y2, double w, uint32_t c) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const double px = x + 0.5, py = y + 0.5, dx = x2 - x1, dy = y2 - y1;
                // This is the squared length; dividing the dot product by it gives the position
                // along the segment as a fraction.
                const double len = dx * dx + dy * dy;
                double t = len > 0 ? ((px - x1) * dx + (py - y1) * dy) / len : 0;
                // Limiting t to 0..1 measures the distance to the nearer end point for pixels
                // beyond the segment. With equal end points t is 0 and the shape is a disc of
                // diameter w.
                t = std::fmax(0, std::fmin(1, t));
                const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
                if (ex * ex + ey * ey <= w * w / 4) set(x, y, c);
            }
    }
    // A five-pointed star; with half only its left half.
    void star(double cx, double cy, double r, uint32_t c, bool half) {
        std::vector<std::pair<double, double>> p;
        // Ten corners alternate between the outer radius and 0.45 of it. The angle starts at -90
        // degrees, which points up because y grows downwards: star(8, 8.5, 7.5, ...) has its top
        // corner at (8, 1).
        for (int32_t i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 == 0 ? r : r * 0.45;
            p.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                if (half && px > cx) continue;
                bool inside = false;
                // Even-odd test: each outline edge crossed to the right of the pixel centre flips
                // inside. The first condition holds only when the edge's ends are on different
                // sides of py, so the division never sees two equal heights.
                for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                    if ((p[i].second > py) != (p[j].second > py) &&
                        px < (p[j].first - p[i].first) * (py - p[i].second) / (p[j].second - p[i].second) + p[i].first)
                        inside = !inside;
                if (inside) set(x, y, c);
            }
    }
    // These must match the size given to the image, since set() checks its bounds against them.
    int32_t width, height;
    IMAGE image;
};

// A GIF of the picture's colours (at most 128), its pixels written without compression: a clear code
// before every 126 pixels keeps the code width at 8 bits.
bool save_gif(CANVAS& c, const std::string& path, bool transparent_first) {
    std::vector<uint32_t> palette;
    std::vector<uint8_t> indexes;
    for (int32_t y = 0; y < c.height; ++y)
        for (int32_t x = 0; x < c.width; ++x) {
            // Alpha is dropped here, so pixels that differ only in alpha share one palette entry.
            const uint32_t pixel = c.image.get_pixels()[y * c.image.get_stride() + x] & 0xFFFFFFu;
            size_t i = 0;
            while (i < palette.size() && palette[i] != pixel) ++i;
            if (i == palette.size()) palette.push_back(pixel);
            // Indexes have to stay below 128 because codes 128 and 129 are the clear and end
            // codes. A picture with more colours is refused before a file is opened.
            if (palette.size() > 128) return false;
            indexes.push_back(static_cast<uint8_t>(i));
        }
    // The header announces a table of 128 colours, so the unused entries are filled with black.
    palette.resize(128, 0);
    std::string out = "GIF89a";
    // GIF stores its 16-bit numbers low byte first.
    auto word = [&](int32_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    word(c.width);
    word(c.height);
    out.push_back(static_cast<char>(0xF6));  // global table of 128 colours
    out.push_back(0);
    out.push_back(0);
    for (uint32_t colour : palette) {
        out.push_back(static_cast<char>((colour >> 16) & 0xFF));
        out.push_back(static_cast<char>((colour >> 8) & 0xFF));
        out.push_back(static_cast<char>(colour & 0xFF));
    }
    // The graphic control block marks palette index 0 as transparent, which is the colour of the
    // top left pixel since that pixel is indexed first. The explicit length 8 is needed because
    // the text contains zero bytes.
    if (transparent_first) out += std::string("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);
    out.push_back(',');
    word(0);
    word(0);
    word(c.width);
    word(c.height);
    out.push_back(0);
    out.push_back(7);  // minimum code size: codes of 8 bits
    std::vector<uint8_t> codes;
    // With 8-bit codes each code is one byte, so no bit packing is needed. A decoder adds a table
    // entry for each pixel after the first following a clear: 126 pixels fill 130 to 254, and the
    // next clear comes before the codes would widen to 9 bits.
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i % 126 == 0) codes.push_back(128);  // clear
        codes.push_back(indexes[i]);
    }
    codes.push_back(129);  // end of information
    // GIF data travels in blocks of at most 255 bytes, each led by its length. 300 pixels make 300
    // + 3 clears + 1 end = 304 codes, written as blocks of 255 and 49; the zero byte after the
    // loop ends the chain.
    for (size_t i = 0; i < codes.size(); i += 255) {
        const size_t n = std::min<size_t>(255, codes.size() - i);
        out.push_back(static_cast<char>(n));
        out.append(reinterpret_cast<const char*>(codes.data() + i), n);
    }
    out.push_back(0);
    out.push_back(';');
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

// The extension picks the writer, and anything other than png or jpg is written as a GIF. The
// folder is made absolute first, so relative folders from the command line work too.
bool save(CANVAS& c, const fs::path& folder, const std::string& name) {
    FOLDER target;
    target.set_absolute_path(fs::absolute(folder).string().c_str());
    const std::string ext = name.substr(name.rfind('.') + 1);
    if (ext == "png") return c.image.save_png(target, name.c_str());
    if (ext == "jpg") return c.image.save_jpeg(target, name.c_str(), 90, false);
    return save_gif(c, (folder / name).string(), name == "pixel.gif");
}

// The picture of one report asset.
std::unique_ptr<CANVAS> draw(const std::string& name) {
    // True only for a match at position 0; the stem elsewhere in the name does not count.
    auto starts = [&](const char* stem) { return name.rfind(stem, 0) == 0; };
    if (name == "pixel.gif") return std::make_unique<CANVAS>(1, 1, 0);
    if (name == "bg_menu.gif") { auto c = std::make_unique<CANVAS>(1, 24); c->vertical(BLUE, NAVY); return c; }
    if (name == "bg_bottom.jpg") { auto c = std::make_unique<CANVAS>(16, 40); c->vertical(SKY, WHITE); return c; }
    if (name == "bplogo.jpg") {
        auto c = std::make_unique<CANVAS>(120, 40, NAVY);
        // The disc, the stroke across it and the bar must follow the navy fill, and the stroke
        // must follow the disc, or they would be covered.
        c->disc(20, 20, 14, WHITE);
        c->line(12, 12, 28, 28, 2, RED);
        c->rect(40, 17, 112, 23, WHITE);
        return c;
    }
    if (name == "dot1.png") { auto c = std::make_unique<CANVAS>(7, 7, 0); c->disc(3.5, 3.5, 3, BLUE); return c; }
    if (name == "menu.jpg" || name == "menu_wide.jpg") {
        auto c = std::make_unique<CANVAS>(name == "menu.jpg" ? 800 : 1200, 60);
        c->horizontal(NAVY, BLUE);
        c->rect(0, 56, c->width, 60, GOLD);
        return c;
    }
    if (name == "viz_bg.jpg") { auto c = std::make_unique<CANVAS>(16, 200); c->vertical(WHITE, SKY); return c; }
    if (name == "viz_box.png") { auto c = std::make_unique<CANVAS>(200, 120, 0x40FFFFFFu); c->rect(0, 0, 200, 4, BLUE); return c; }
    if (name == "viz_logo_bottom.jpg") { auto c = std::make_unique<CANVAS>(400, 30); c->horizontal(BLUE, NAVY); return c; }
    if (name == "tie_hitter.jpg" || name == "tie_pitcher.jpg") {
        auto c = std::make_unique<CANVAS>(50, 60, SKY);
        c->disc(25, 20, 10, GREY);
        c->rect(12, 34, 38, 60, GREY);
        if (name == "tie_hitter.jpg") c->line(36, 50, 48, 10, 3, NAVY);
        else c->disc(42, 46, 5, WHITE);
        return c;
    }
    if (starts("report_header_banner")) { auto c = std::make_unique<CANVAS>(name.find("mid") != std::string::npos ? 16 : 200, 60); c->vertical(BLUE, NAVY); return c; }
    if (starts("report_header_logo")) { auto c = std::make_unique<CANVAS>(60, 60); c->vertical(NAVY, BLUE); return c; }
    if (starts("report_header_menu")) { auto c = std::make_unique<CANVAS>(16, 24); c->vertical(name.find("_2_") != std::string::npos ? SKY : BLUE, NAVY); return c; }
    if (starts("report_header_player")) { auto c = std::make_unique<CANVAS>(name.find("data") != std::string::npos ? 16 : 300, 120); c->vertical(SKY, WHITE); return c; }
    if (starts("tr_")) { auto c = std::make_unique<CANVAS>(16, 24); c->vertical(name == "tr_headline.png" ? RED : BLUE, NAVY); return c; }
    if (starts("shadow_")) {
        // These pieces fade from left to right over 6 columns; the others fade from top to bottom
        // over 6 rows.
        const bool right = name.find("right") != std::string::npos || name.find("end_top") != std::string::npos;
        auto c = std::make_unique<CANVAS>(right || name.find("corner") != std::string::npos ? 6 : 16, right ? 16 : 6, 0);
        for (int32_t y = 0; y < c->height; ++y)
            for (int32_t x = 0; x < c->width; ++x) {
                const int32_t depth = right ? x : y;
                // Black with falling alpha: depth runs from 0 to 5, giving 0x60 down to 0x10. A
                // canvas deeper than 7 in the fading direction would take the alpha below zero.
                c->set(x, y, (static_cast<uint32_t>(0x60 - depth * 0x10) << 24));
            }
        return c;
    }
    if (starts("panel1_")) {
        auto c = std::make_unique<CANVAS>(8, 8, WHITE);
        // The one or two letters after the prefix choose the edges: "tl" gets the top and left
        // bands. A single-letter name leaves the dot as the second character, which is why "l."
        // and "r." are tested separately.
        const std::string part = name.substr(7, 2);
        if (part[0] == 't') c->rect(0, 0, 8, 2, BLUE);
        if (part[0] == 'b') c->rect(0, 6, 8, 8, BLUE);
        if (part == "l." || part[1] == 'l') c->rect(0, 0, 2, 8, BLUE);
        if (part == "r." || part[1] == 'r') c->rect(6, 0, 8, 8, BLUE);
        return c;
    }
    if (starts("rating_bar_")) {
        // Reads up to two digits after the 11-character prefix; std::stoi throws when there is no
        // number there.
        const int32_t level = std::stoi(name.substr(11, 2));
        auto c = std::make_unique<CANVAS>(100, 10, 0xFFE4E8F0u);
        // Levels run from 0 to 20, 5 pixels each on a 100-pixel bar. Level 10 fills 50 pixels in
        // the colour halfway from red to green.
        c->rect(0, 0, level * 5, 10, mix(RED, 0xFF20A040u, level / 20.0));
        return c;
    }
    if (starts("star_")) {
        auto c = std::make_unique<CANVAS>(16, 16, 0);
        c->star(8, 8.5, 7.5, name.find("gold") != std::string::npos ? GOLD : SILVER, name.find("half") != std::string::npos);
        return c;
    }
    if (starts("facebook_") || starts("twitter_")) {
        // std::stoi stops at the first non-digit, so the extension after the size does no harm.
        const int32_t size = std::stoi(name.substr(name.find('_') + 1));
        auto c = std::make_unique<CANVAS>(size, size, starts("facebook_") ? BLUE : 0xFF2A8FD0u);
        // The symbol is laid out on a 16-unit grid and scaled: at size 32, s is 2 and the left dot
        // lands at (9, 16) with radius 4.4.
        const double s = size / 16.0;
        c->line(4.5 * s, 8 * s, 11.5 * s, 4 * s, 1.2 * s, WHITE);
        c->line(4.5 * s, 8 * s, 11.5 * s, 12 * s, 1.2 * s, WHITE);
        for (auto [x, y] : {std::pair{4.5, 8.0}, std::pair{11.5, 4.0}, std::pair{11.5, 12.0}}) c->disc(x * s, y * s, 2.2 * s, WHITE);
        return c;
    }
    if (name == "publication_logo.png") {
        auto c = std::make_unique<CANVAS>(160, 48, 0);
        c->disc(24, 24, 20, NAVY);
        // The smaller white disc leaves a navy ring 4 pixels wide.
        c->disc(24, 24, 16, WHITE);
        c->line(14, 18, 34, 30, 2, RED);
        c->rect(52, 14, 150, 20, NAVY);
        c->rect(52, 28, 130, 34, BLUE);
        return c;
    }
    // A name that no branch above knows gets a single transparent pixel, so a new asset needs its
    // own branch here.
    return std::make_unique<CANVAS>(1, 1, 0);
}

std::unique_ptr<CANVAS> default_photo() {
    auto c = std::make_unique<CANVAS>(90, 110);
    c->vertical(SKY, WHITE);
    c->disc(45, 40, 22, GREY);
    c->rect(15, 70, 75, 110, GREY);
    // This disc reaches up to y = 48 and is as wide as the rectangle, so it rounds the shoulders
    // and joins them to the head, whose disc ends at y = 62.
    c->disc(45, 78, 30, GREY);
    return c;
}

// Carries on after a failed picture, so one run names each report asset that could not be written.
// Existing folders are kept and files of the same name are replaced.
bool draw_all(const fs::path& images, const fs::path& pictures) {
    fs::create_directories(images);
    fs::create_directories(pictures);
    bool ok = true;
    for (const char* name : report_asset_files) {
        std::unique_ptr<CANVAS> c = draw(name);
        if (!save(*c, images, name)) {
            std::fprintf(stderr, "could not write %s\n", name);
            ok = false;
        }
    }
    std::unique_ptr<CANVAS> photo = default_photo();
    // save() stands before ok so that the photo is written even when an earlier picture failed.
    return save(*photo, pictures, "default_player_photo.jpg") && ok;
}

// A file that cannot be opened gives an empty string, the same as an empty file; the comparison in
// main relies on this.
std::string bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return draw_all(argv[1], argv[2]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "--check") == 0) {
        // The process id in the name keeps runs at the same time from sharing a scratch folder.
        const fs::path scratch = fs::temp_directory_path() / ("report_images_" + std::to_string(::getpid()));
        if (!draw_all(scratch / "images", scratch / "pictures")) return 1;
        int32_t differing = 0;
        auto compare = [&](const fs::path& committed, const fs::path& drawn) {
            // A missing committed file reads as empty and so differs from the drawn one. The extra
            // empty test also counts a pair where both are empty, which would otherwise pass as
            // equal.
            if (bytes_of(committed) != bytes_of(drawn) || bytes_of(drawn).empty()) {
                std::fprintf(stderr, "%s is not the tool's output\n", committed.string().c_str());
                ++differing;
            }
        };
        for (const char* name : report_asset_files) compare(fs::path(argv[2]) / name, scratch / "images" / name);
        compare(fs::path(argv[3]) / "default_player_photo.jpg", scratch / "pictures" / "default_player_photo.jpg");
        fs::remove_all(scratch);
        // The one added to the count is the player photo, which is not in the asset list.
        std::printf("%d pictures checked, %d differ\n", REPORT_ASSET_COUNT + 1, differing);
        return differing == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: draw_report_images [--check] <images folder> <pictures folder>\n");
    // Status 2 sets a wrong call apart from status 1, a failed drawing or a difference.
    return 2;
}
