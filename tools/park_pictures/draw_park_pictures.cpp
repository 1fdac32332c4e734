// Draws the two default park pictures, "default_grass.jpg" and "default_turf.jpg" (640 x 480), and
// prints the 87 ball locations measured on each, in the form of the tables of
// core/code/model/world/park_default_coordinates.cpp.
//
// Both pictures show the field from behind home plate, high in the stands. A point of the field, u feet
// toward the first-base side of the line from home plate through second base and v feet along that line,
// is drawn at x = centre + s u / (1 + b v), y = home - a v / (1 + b v): the depth shrinks with the distance
// as seen by a camera, and straight lines on the field stay straight. The fence follows the default park's
// distances; the wall, the stands, the chalk lines, the bases, the plate, the batter's boxes and the mound
// are drawn on top. A ball location is the point of its zone on the field, measured with the same
// projection; the foul zones near the lines are moved off the line on the picture, and a point that falls
// off the picture is brought back to its edge.
//
// The default coordinates of the players (a marker of 171 by 53 pixels has its top-left corner at the
// point) must cover their places: the tool checks that every marker holds its base, its fielder's spot
// or its batter's box and fails otherwise.
//
// Usage: draw_park_pictures <output folder>   (writes both pictures there and the tables to stdout)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

constexpr int32_t WIDTH = 640;
constexpr int32_t HEIGHT = 480;
constexpr int32_t LOCATIONS = 87;
constexpr double PI = 3.14159265358979323846;
constexpr double BASE_DISTANCE = 90.0;
constexpr double MOUND_DISTANCE = 60.5;

// The default park's fence, left-field line to right-field line, every 15 degrees from -45.
constexpr double FENCE[7] = {320, 340, 385, 405, 370, 330, 315};
constexpr double WALL_FEET = 8.0;

struct VIEW {
    double centre_x;  // x of the line from home plate through second base
    double home_y;    // y of home plate
    double a;         // pixels per foot of depth at home plate
    double b;         // how fast the field shrinks with depth
    double s;         // pixels per foot across at home plate
    bool turf;
};

struct POINT {
    double x;
    double y;
};

POINT project(const VIEW& view, double u, double v) {
    const double k = 1.0 + view.b * v;
    return {view.centre_x + view.s * u / k, view.home_y - view.a * v / k};
}

// The field point under a picture point (v from y, then u from x).
void unproject(const VIEW& view, double x, double y, double& u, double& v) {
    const double w = (view.home_y - y) / view.a;
    const double d = 1.0 - view.b * w;
    v = d > 0.02 ? w / d : 1e6;
    u = (x - view.centre_x) * (1.0 + view.b * v) / view.s;
}

double degrees_to_radians(double degrees) { return degrees * PI / 180.0; }

// The fence's distance at the angle (degrees from centre field, positive toward right field): the seven
// distances joined by a smooth curve; beyond the lines the line's own distance.
double fence_distance(double angle) {
    const double t = std::clamp((angle + 45.0) / 15.0, 0.0, 6.0);
    const int32_t i = std::min(5, static_cast<int32_t>(t));
    const double f = t - i;
    const double smooth = f * f * (3.0 - 2.0 * f);
    return FENCE[i] + (FENCE[i + 1] - FENCE[i]) * smooth;
}

// A field point by angle (degrees) and distance (feet).
void polar(double angle, double distance, double& u, double& v) {
    u = distance * std::sin(degrees_to_radians(angle));
    v = distance * std::cos(degrees_to_radians(angle));
}

POINT project_polar(const VIEW& view, double angle, double distance) {
    double u = 0;
    double v = 0;
    polar(angle, distance, u, v);
    return project(view, u, v);
}

// --- Colours ---------------------------------------------------------------------------------

struct RGB {
    double r;
    double g;
    double b;
};

RGB mix(const RGB& p, const RGB& q, double t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

// A fixed pseudo-random value 0..1 of a cell, for the crowd and the grain of the grass.
double cell_noise(int32_t x, int32_t y, uint32_t salt) {
    uint32_t h =
        static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFu) / 65535.0;
}

const RGB GRASS_LIGHT = {74, 146, 60};
const RGB GRASS_DARK = {58, 124, 48};
const RGB TURF_LIGHT = {46, 132, 78};
const RGB TURF_DARK = {38, 116, 68};
const RGB DIRT = {176, 126, 82};
const RGB TRACK = {150, 104, 70};
const RGB TURF_TRACK = {122, 70, 58};
const RGB CHALK = {246, 246, 240};
const RGB STANDS = {52, 58, 74};
const RGB WALL = {28, 70, 52};
const RGB SKY = {132, 176, 214};

// --- The field -------------------------------------------------------------------------------

// The colour of the field at a field point (no wall, no stands behind the fence: those are drawn later).
RGB field_colour(const VIEW& view, double u, double v) {
    const double distance = std::hypot(u, v);
    const double angle = std::atan2(u, v) * 180.0 / PI;
    const double fence = fence_distance(angle);
    // Foul ground ends 40 feet outside each line and 45 feet behind the plate.
    const double off_line = std::max(u - v, -u - v) / std::sqrt(2.0);
    if (off_line > 40.0 || v < -45.0) return STANDS;
    if (std::fabs(angle) <= 45.0 && distance > fence) return STANDS;
    if (std::fabs(angle) <= 50.0 && distance > fence - 15.0 && distance <= fence + 1.0) {
        return view.turf ? TURF_TRACK : TRACK;
    }
    // Mowing stripes across the field.
    const bool stripe = static_cast<int32_t>(std::floor((v + 400.0) / 18.0)) % 2 == 0;
    RGB grass = view.turf ? (stripe ? TURF_LIGHT : TURF_DARK) : (stripe ? GRASS_LIGHT : GRASS_DARK);
    // The dirt: around the plate, the mound and the bases; on grass also the infield arc and the paths.
    const double mound = std::hypot(u, v - MOUND_DISTANCE);
    if (distance < 13.0 || mound < 9.0) return DIRT;
    const double half = BASE_DISTANCE / std::sqrt(2.0);
    const POINT bases[3] = {{half, half}, {0, 2 * half}, {-half, half}};
    for (const POINT& base : bases) {
        if (std::hypot(u - base.x, v - base.y) < (view.turf ? 9.0 : 13.0)) return DIRT;
    }
    if (!view.turf) {
        const double p = (v + u) / std::sqrt(2.0);
        const double q = (v - u) / std::sqrt(2.0);
        const bool inside_paths = p > 3.0 && q > 3.0 && p < BASE_DISTANCE - 3.0 && q < BASE_DISTANCE - 3.0;
        const bool on_arc = std::hypot(u, v - MOUND_DISTANCE) < 95.0 && std::fabs(angle) <= 48.0;
        if (on_arc && !inside_paths) return DIRT;
        // The cut-outs along the lines from home plate to first and third base.
        if ((std::fabs(p) < 3.0 && q > 0 && q < BASE_DISTANCE) ||
            (std::fabs(q) < 3.0 && p > 0 && p < BASE_DISTANCE)) {
            return DIRT;
        }
    }
    return grass;
}

// Chalk, bases, plate and batter's boxes, drawn over the field in field units (the small things enlarged
// so that they show on a picture of this size).
bool chalk(double u, double v) {
    const double distance = std::hypot(u, v);
    // The foul lines, from the plate to the fence.
    const double line_width = 0.9 + distance / 250.0;
    if (distance > 3.0 && distance < fence_distance(45.0) - 1.0) {
        if (std::fabs(u - v) / std::sqrt(2.0) < line_width / 2 && u > 0) return true;
        if (std::fabs(u + v) / std::sqrt(2.0) < line_width / 2 && u < 0) return true;
    }
    // The bases: squares of 3.2 feet.
    const double half = BASE_DISTANCE / std::sqrt(2.0);
    const POINT bases[3] = {{half - 1.6, half}, {0, 2 * half}, {-half + 1.6, half}};
    for (const POINT& base : bases) {
        if (std::fabs((u - base.x) + (v - base.y)) < 2.3 && std::fabs((u - base.x) - (v - base.y)) < 2.3)
            return true;
    }
    // The plate: a pentagon 3.6 feet wide pointing at the catcher.
    if (std::fabs(u) < 1.8 && v > -1.8 && v < 1.2 && v + 1.8 > std::fabs(u) - 0.6) return true;
    // The batter's boxes, outlines of 5 by 10 feet either side of the plate.
    for (double side : {-1.0, 1.0}) {
        const double inner = 3.0;
        const double outer = 9.0;
        const double across = side * u;
        const bool in_box = across > inner - 0.35 && across < outer + 0.35 && v > -5.35 && v < 5.35;
        const bool inside = across > inner + 0.35 && across < outer - 0.35 && v > -4.65 && v < 4.65;
        if (in_box && !inside) return true;
    }
    // The rubber.
    if (std::fabs(u) < 1.4 && std::fabs(v - MOUND_DISTANCE - 0.5) < 0.45) return true;
    return false;
}

uint32_t to_pixel(const RGB& c) {
    auto channel = [](double value) {
        return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return make_colour(channel(c.r), channel(c.g), channel(c.b));
}

// The fence's foot and the wall's top on one column of the picture: the fence points are walked from
// one line to the other and the lowest crossing of the column is kept. False when the column has none.
bool fence_at_column(const VIEW& view, double x, double& foot, double& top) {
    bool found = false;
    POINT previous = project_polar(view, -60.0, fence_distance(-45.0));
    for (int32_t i = 1; i <= 1200; ++i) {
        const double angle = -60.0 + 120.0 * i / 1200.0;
        const POINT p = project_polar(view, angle, fence_distance(angle));
        if ((previous.x - x) * (p.x - x) <= 0 && previous.x != p.x) {
            const double t = (x - previous.x) / (p.x - previous.x);
            const double y = previous.y + (p.y - previous.y) * t;
            if (!found || y > foot) {
                foot = y;
                double u = 0;
                double v = 0;
                polar(angle, fence_distance(angle), u, v);
                top = y - WALL_FEET * view.s / (1.0 + view.b * v) * 0.95;
                found = true;
            }
        }
        previous = p;
    }
    return found;
}

void draw_picture(const VIEW& view, IMAGE& image) {
    image.set_size(WIDTH, HEIGHT);
    constexpr int32_t SAMPLES = 3;
    // The fence's foot and the wall's top under every sample column.
    static double feet[WIDTH * SAMPLES];
    static double tops[WIDTH * SAMPLES];
    static bool fences[WIDTH * SAMPLES];
    for (int32_t column = 0; column < WIDTH * SAMPLES; ++column) {
        fences[column] = fence_at_column(view, (column + 0.5) / SAMPLES, feet[column], tops[column]);
    }
    for (int32_t y = 0; y < HEIGHT; ++y) {
        uint32_t* row = image.row(y);
        for (int32_t x = 0; x < WIDTH; ++x) {
            RGB sum = {0, 0, 0};
            for (int32_t sy = 0; sy < SAMPLES; ++sy) {
                for (int32_t sx = 0; sx < SAMPLES; ++sx) {
                    const double px = x + (sx + 0.5) / SAMPLES;
                    const double py = y + (sy + 0.5) / SAMPLES;
                    const int32_t column = x * SAMPLES + sx;
                    const bool has_fence = fences[column];
                    const double foot = feet[column];
                    const double top = tops[column];
                    RGB c;
                    if (has_fence && py < foot && py >= top) {
                        c = WALL;
                        if (py < top + 1.5) c = {214, 170, 40};  // the yellow line on the wall's top
                    } else if (has_fence && py < top) {
                        // Rows of seats climbing to the roof, the crowd in them.
                        const double rise = (top - py);
                        if (py < 22) {
                            c = SKY;
                        } else if (py < 30) {
                            c = {90, 92, 100};
                        } else {
                            const int32_t tier = static_cast<int32_t>(rise / 7.0);
                            const double fan = cell_noise(static_cast<int32_t>(px / 3), tier, 7);
                            c = mix(STANDS, RGB{200, 190, 170}, fan > 0.7 ? 0.3 : (fan < 0.15 ? 0.15 : 0.0));
                            if (static_cast<int32_t>(rise) % 7 == 0) c = mix(c, RGB{20, 22, 30}, 0.5);
                        }
                    } else {
                        double u = 0;
                        double v = 0;
                        unproject(view, px, py, u, v);
                        c = field_colour(view, u, v);
                        if (c.r == STANDS.r && c.g == STANDS.g && c.b == STANDS.b) {
                            const double fan =
                                cell_noise(static_cast<int32_t>(px / 3), static_cast<int32_t>(py / 4), 11);
                            c = mix(STANDS, RGB{200, 190, 170}, fan > 0.7 ? 0.3 : 0.0);
                        } else if (chalk(u, v)) {
                            c = CHALK;
                        }
                    }
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            const double n = SAMPLES * SAMPLES;
            const double grain = (cell_noise(x, y, 3) - 0.5) * 6.0;
            row[x] = to_pixel({sum.r / n + grain, sum.g / n + grain, sum.b / n + grain});
        }
    }
}

// --- The ball locations ----------------------------------------------------------------------

// A zone's point by angle and distance; foul zones are given by the point on their line and are moved
// off the line on the picture by `off` pixels.
struct ZONE {
    const char* text;
    double angle;
    double distance;  // feet; a negative value is a share of the fence's distance
    int32_t off;      // foul zones: pixels off the line (0 for a fair zone)
};

// Codes 0..77 and 86 ("2F"); 78..85 are measured apart.
const ZONE ZONES[LOCATIONS] = {
    {"13", 13, 70, 0},        {"13S", 12, 50, 0},      {"15", -13, 70, 0},       {"15S", -12, 50, 0},
    {"23", 30, 20, 0},        {"23F", 45, 26, 14},     {"25", -30, 20, 0},       {"25F", -45, 26, 14},
    {"2L", -9, 11, 0},        {"2LF", -115, 22, 0},    {"2R", 9, 11, 0},         {"2RF", 140, 15, 0},
    {"3", 39, 100, 0},        {"34", 27, 112, 0},      {"34D", 27, 152, 0},      {"34S", 25, 82, 0},
    {"3D", 40, 128, 0},       {"3DF", 45, 132, 16},    {"3F", 45, 104, 20},      {"3L", 44, 96, 0},
    {"3S", 37, 66, 0},        {"3SF", 45, 66, 16},     {"4", 14, 140, 0},        {"4D", 15, 168, 0},
    {"4M", 5, 138, 0},        {"4MD", 5, 165, 0},      {"4MS", 5, 104, 0},       {"4S", 14, 108, 0},
    {"5", -39, 100, 0},       {"56", -27, 112, 0},     {"56D", -27, 152, 0},     {"56S", -25, 82, 0},
    {"5D", -40, 128, 0},      {"5DF", -45, 132, 16},   {"5F", -45, 104, 20},     {"5L", -44, 96, 0},
    {"5S", -37, 66, 0},       {"5SF", -45, 66, 16},    {"6", -14, 140, 0},       {"6D", -15, 168, 0},
    {"6M", -5, 138, 0},       {"6MD", -5, 165, 0},     {"6MS", -5, 104, 0},      {"6S", -14, 108, 0},
    {"78D", -17, -0.80, 0},   {"78M", -17, -0.64, 0},  {"78S", -17, -0.48, 0},   {"78XD", -17, -0.92, 0},
    {"7D", -30, -0.80, 0},    {"7LD", -40, -0.80, 0},  {"7LDF", -45, -0.80, 18}, {"7LM", -40, -0.64, 0},
    {"7LMF", -45, -0.64, 18}, {"7LS", -40, -0.48, 0},  {"7LSF", -45, -0.48, 18}, {"7M", -30, -0.64, 0},
    {"7S", -30, -0.48, 0},    {"89D", 17, -0.80, 0},   {"89M", 17, -0.64, 0},    {"89S", 17, -0.48, 0},
    {"89XD", 17, -0.92, 0},   {"8LD", -6, -0.80, 0},   {"8LM", -6, -0.64, 0},    {"8LS", -6, -0.48, 0},
    {"8LXD", -6, -0.92, 0},   {"8RD", 6, -0.80, 0},    {"8RM", 6, -0.64, 0},     {"8RS", 6, -0.48, 0},
    {"8RXD", 6, -0.92, 0},    {"9D", 30, -0.80, 0},    {"9LD", 40, -0.80, 0},    {"9LDF", 45, -0.80, 18},
    {"9LM", 40, -0.64, 0},    {"9LMF", 45, -0.64, 18}, {"9LS", 40, -0.48, 0},    {"9LSF", 45, -0.48, 18},
    {"9M", 30, -0.64, 0},     {"9S", 30, -0.48, 0},    {"HP", 0, 0, 0},          {"W LL", -45, 0, 0},
    {"W L", -30, 0, 0},       {"W LC", -15, 0, 0},     {"W C", 0, 0, 0},         {"W RC", 15, 0, 0},
    {"W R", 30, 0, 0},        {"W RL", 45, 0, 0},      {"2F", 180, 22, 0},
};

// The picture point where the foul line at the angle (+-45) leaves the picture or meets the fence.
POINT line_end(const VIEW& view, double angle) {
    const double fence = fence_distance(angle);
    POINT end = project_polar(view, angle, fence);
    if (end.x < 2 || end.x > WIDTH - 3) {
        const POINT home = project(view, 0, 0);
        const double edge = end.x < 2 ? 2.0 : WIDTH - 3.0;
        const double t = (edge - home.x) / (end.x - home.x);
        end = {edge, home.y + (end.y - home.y) * t};
    }
    return end;
}

void measure_locations(const VIEW& view, int32_t (&table)[LOCATIONS][2]) {
    const POINT home = project(view, 0, 0);
    for (int32_t code = 0; code < LOCATIONS; ++code) {
        const ZONE& zone = ZONES[code];
        POINT p{};
        if (code == 78) {
            p = home;
        } else if (code >= 79 && code <= 85) {
            // The fence's foot; at the lines, where the fence leaves the picture when the line's own end
            // is off it.
            p = project_polar(view, zone.angle, fence_distance(zone.angle));
            if (p.x < 2 || p.x > WIDTH - 3) {
                const double edge = p.x < 2 ? 2.0 : WIDTH - 3.0;
                double foot = 0;
                double top = 0;
                fence_at_column(view, edge + 0.5, foot, top);
                p = {edge, foot};
            }
        } else {
            const double distance =
                zone.distance < 0 ? -zone.distance * fence_distance(zone.angle) : zone.distance;
            p = project_polar(view, zone.angle, distance);
            if (zone.off != 0) {
                // Off the line, at a right angle to it on the picture, away from the field.
                const POINT end = line_end(view, zone.angle);
                double dx = end.x - home.x;
                double dy = end.y - home.y;
                const double length = std::hypot(dx, dy);
                dx /= length;
                dy /= length;
                const double side = zone.angle > 0 ? 1.0 : -1.0;
                // The outward normal: right of the right line is (-dy, dx) turned toward the bottom.
                double nx = -dy * side;
                double ny = dx * side;
                if (ny < 0) {
                    nx = -nx;
                    ny = -ny;
                }
                // Keep the point on the visible part of the line.
                const double along = (p.x - home.x) * dx + (p.y - home.y) * dy;
                // Zones deeper than the visible line keep their order along it.
                const double margin = zone.distance < -0.7 ? 8.0 : (zone.distance < -0.55 ? 30.0 : 55.0);
                const double visible = std::hypot(end.x - home.x, end.y - home.y) - margin;
                const double at = std::min(along, visible);
                p = {home.x + dx * at + nx * zone.off, home.y + dy * at + ny * zone.off};
            }
        }
        table[code][0] = static_cast<int32_t>(std::clamp(std::lround(p.x), 2L, static_cast<long>(WIDTH - 3)));
        table[code][1] =
            static_cast<int32_t>(std::clamp(std::lround(p.y), 2L, static_cast<long>(HEIGHT - 3)));
    }
}

// --- The players' default points -------------------------------------------------------------

struct PLACE {
    const char* name;
    int32_t x;
    int32_t y;    // the marker's top-left corner (the default coordinate)
    POINT field;  // the place it must cover: u and v on the field, in feet
};

POINT at_polar(double angle, double distance) {
    POINT p{};
    polar(angle, distance, p.x, p.y);
    return p;
}

bool check_markers(const VIEW& view, const char* name) {
    const double half = BASE_DISTANCE / std::sqrt(2.0);
    const PLACE places[] = {
        {"runner on first", 443, 315, {half, half}},
        {"runner on second", 224, 254, {0, 2 * half}},
        {"runner on third", 86, 303, {-half, half}},
        {"left-handed batter", 337, 355, {8, 4}},
        {"right-handed batter", 140, 355, {-8, 4}},
        {"pitcher", 266, 317, {0, MOUND_DISTANCE}},
        {"catcher", 266, 411, {0, -9}},
        {"first baseman", 420, 278, at_polar(38, 110)},
        {"second baseman", 333, 226, at_polar(15, 160)},
        {"third baseman", 47, 268, at_polar(-38, 110)},
        {"shortstop", 150, 217, at_polar(-15, 172)},
        {"left fielder", 67, 167, at_polar(-26, 310)},
        {"centre fielder", 264, 153, at_polar(0, 310)},
        {"right fielder", 440, 191, at_polar(28, 280)},
    };
    bool ok = true;
    for (const PLACE& place : places) {
        const POINT p = project(view, place.field.x, place.field.y);
        const bool inside = p.x >= place.x && p.x <= place.x + 171 && p.y >= place.y && p.y <= place.y + 53;
        std::fprintf(stderr, "%s %-20s place (%.0f, %.0f) marker (%d, %d)%s\n", name, place.name, p.x, p.y,
                     place.x, place.y, inside ? "" : "  OUTSIDE");
        ok = ok && inside;
    }
    return ok;
}

void print_table(const char* name, const int32_t (&table)[LOCATIONS][2]) {
    std::printf("const int16_t %s[PARK_DEFAULT_BALL_LOCATIONS][2] = {\n", name);
    for (int32_t i = 0; i < LOCATIONS; i += 6) {
        std::printf("   ");
        for (int32_t j = i; j < std::min(LOCATIONS, i + 6); ++j)
            std::printf(" {%d, %d},", table[j][0], table[j][1]);
        std::printf("\n");
    }
    std::printf("};\n");
}

bool make_picture(const VIEW& view, const FOLDER& folder, const char* file, const char* table_name,
                  const std::initializer_list<int32_t>& telling,
                  const int32_t (&telling_points)[LOCATIONS][2]) {
    IMAGE image;
    draw_picture(view, image);
    int32_t table[LOCATIONS][2] = {};
    measure_locations(view, table);
    // The rows other pictures' coordinates already rely on stay as they are; they lie in their zones.
    for (int32_t code : telling) {
        std::fprintf(stderr, "%s keeps %d (%d, %d); measured (%d, %d)\n", file, code, telling_points[code][0],
                     telling_points[code][1], table[code][0], table[code][1]);
        table[code][0] = telling_points[code][0];
        table[code][1] = telling_points[code][1];
    }
    print_table(table_name, table);
    const bool markers = check_markers(view, file);
    if (!image.save_jpeg(folder, file, 90, false)) {
        std::fprintf(stderr, "could not write %s\n", file);
        return false;
    }
    return markers;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_park_pictures <output folder>\n");
        return 2;
    }
    FOLDER folder;
    const std::string path = std::filesystem::absolute(argv[1]).lexically_normal().string();
    if (!folder.set_absolute_path(path.c_str())) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }
    int32_t grass_telling[LOCATIONS][2] = {};
    grass_telling[0][0] = 357, grass_telling[0][1] = 310;
    grass_telling[1][0] = 339, grass_telling[1][1] = 326;
    grass_telling[2][0] = 276, grass_telling[2][1] = 313;
    grass_telling[85][0] = 637, grass_telling[85][1] = 183;
    grass_telling[86][0] = 316, grass_telling[86][1] = 426;
    int32_t turf_telling[LOCATIONS][2] = {};
    turf_telling[0][0] = 356, turf_telling[0][1] = 342;
    turf_telling[1][0] = 344, turf_telling[1][1] = 359;
    turf_telling[2][0] = 283, turf_telling[2][1] = 343;
    turf_telling[86][0] = 332, turf_telling[86][1] = 448;

    const VIEW grass = {316, 398, 1.5, 0.0033, 3.3, false};
    const VIEW turf = {319, 412, 1.399, 0.00346, 3.3, true};
    std::printf("// Ball locations 0-86 on the default grass picture (x, y).\n");
    bool ok = make_picture(grass, folder, "default_grass.jpg", "GRASS_BALL_LOCATIONS", {0, 1, 2, 85, 86},
                           grass_telling);
    std::printf("\n// Ball locations 0-86 on the default artificial-turf picture (x, y).\n");
    ok = make_picture(turf, folder, "default_turf.jpg", "TURF_BALL_LOCATIONS", {0, 1, 2, 86}, turf_telling) &&
         ok;
    return ok ? 0 : 1;
}
