// The shipped logo templates drawn from simple shapes (see logo_template_designs.h).
#include "logo_template_designs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "zirk/image.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double C = LOGO_TEMPLATE_SIZE / 2.0;  // the centre on both axes

// The three areas of a template, as the pixel's only channel.
constexpr uint32_t RED = 0;
constexpr uint32_t GREEN = 1;
constexpr uint32_t BLUE = 2;

struct POINT {
    double x;
    double y;
};

// A signed distance: negative inside the shape, its size the distance to the
// nearest edge (near enough for the insets used here).
using DISTANCE = std::function<double(double, double)>;

struct LAYER {
    size_t shape;  // index in the design's shapes
    double inset;  // drawn where the shape's distance is at most -inset
    uint32_t area;
};
// Layers drawn back to front; several layers may share one shape.
struct DESIGN {
    std::vector<DISTANCE> shapes;
    std::vector<LAYER> layers;

    // Adds the shape with its layers (inset, area), back to front.
    DESIGN& add(DISTANCE shape, std::initializer_list<std::pair<double, uint32_t>> bands) {
        shapes.push_back(std::move(shape));
        for (const auto& [inset, area] : bands) layers.push_back({shapes.size() - 1, inset, area});
        return *this;
    }
};

double segment_distance(POINT p, POINT a, POINT b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

DISTANCE polygon(std::vector<POINT> points) {
    return [points = std::move(points)](double x, double y) {
        double nearest = 1e9;
        bool inside = false;
        const size_t n = points.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const POINT& a = points[i];
            const POINT& b = points[j];
            nearest = std::min(nearest, segment_distance({x, y}, a, b));
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

DISTANCE circle(double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

// A band of the given half width along a circle of radius r.
DISTANCE ring(double cx, double cy, double r, double half_width) {
    return [=](double x, double y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half_width; };
}

// A bar with round ends from a to b.
DISTANCE capsule(POINT a, POINT b, double r) {
    return [=](double x, double y) { return segment_distance({x, y}, a, b) - r; };
}

DISTANCE unite(DISTANCE a, DISTANCE b) {
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

DISTANCE intersect(DISTANCE a, DISTANCE b) {
    return [=](double x, double y) { return std::max(a(x, y), b(x, y)); };
}

// n corners on a circle of radius r, the first at the angle (degrees, 0 = right, clockwise on screen).
std::vector<POINT> regular_points(int32_t n, double cx, double cy, double r, double first_angle) {
    std::vector<POINT> points;
    for (int32_t i = 0; i < n; ++i) {
        const double a = (first_angle + 360.0 * i / n) * PI / 180.0;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

std::vector<POINT> star_points(double cx, double cy, double outer, double inner) {
    std::vector<POINT> points;
    for (int32_t i = 0; i < 10; ++i) {
        const double a = (-90.0 + 36.0 * i) * PI / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

std::vector<POINT> ellipse_points(double cx, double cy, double rx, double ry) {
    std::vector<POINT> points;
    for (int32_t i = 0; i < 180; ++i) {
        const double a = 2.0 * PI * i / 180;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

// Appends the quadratic curve from the last point through the control to the end.
void curve_to(std::vector<POINT>& points, POINT control, POINT end) {
    const POINT start = points.back();
    for (int32_t i = 1; i <= 24; ++i) {
        const double t = i / 24.0, u = 1.0 - t;
        points.push_back({u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                          u * u * start.y + 2 * u * t * control.y + t * t * end.y});
    }
}

std::vector<POINT> rounded_rect_points(double left, double top, double right, double bottom, double radius) {
    std::vector<POINT> points;
    const POINT centres[] = {{right - radius, top + radius},
                             {right - radius, bottom - radius},
                             {left + radius, bottom - radius},
                             {left + radius, top + radius}};
    for (int32_t corner = 0; corner < 4; ++corner) {
        for (int32_t i = 0; i <= 12; ++i) {
            const double a = (-90.0 + 90.0 * corner + 90.0 * i / 12) * PI / 180.0;
            points.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return points;
}

// A shield: flat top, straight sides, sides curving in to a point at the bottom.
std::vector<POINT> shield_points(bool arched_top) {
    std::vector<POINT> points;
    if (arched_top) {
        points.push_back({6, 30});
        curve_to(points, {C, -14}, {144, 30});
    } else {
        points = {{6, 6}, {144, 6}};
    }
    points.push_back({144, 82});
    curve_to(points, {142, 128}, {C, 146});
    curve_to(points, {8, 128}, {6, 82});
    return points;
}

// The usual three bands of one outline: black edge, a trim and the field.
DESIGN banded(DISTANCE outline, uint32_t trim, uint32_t field, double trim_inset = 4, double field_inset = 9) {
    DESIGN design;
    design.add(std::move(outline), {{0, BLUE}, {trim_inset, trim}, {field_inset, field}});
    return design;
}

DESIGN team_design(int32_t index) {
    switch (index) {
        case 0: return banded(circle(C, C, 73), RED, GREEN);
        case 1: return banded(polygon(shield_points(false)), RED, GREEN);
        case 2: return banded(polygon(rounded_rect_points(3, 3, 147, 147, 24)), RED, GREEN);
        case 3: return banded(polygon(regular_points(6, C, C, 74, 0)), RED, GREEN);
        case 4: return banded(polygon(regular_points(8, C, C, 74, 22.5)), RED, GREEN);
        case 5: return banded(polygon({{6, 6}, {144, 6}, {144, 86}, {C, 146}, {6, 86}}), RED, GREEN);
        case 6: return banded(polygon(regular_points(4, C, C, 74, 0)), RED, GREEN);
        case 7: return banded(polygon(ellipse_points(C, C, 73, 56)), RED, GREEN);
        case 8: return banded(polygon(shield_points(true)), RED, GREEN);
        case 9: {  // a ball: white leather, the seams in the club's colour
            const DISTANCE ball = circle(C, C, 73);
            const DISTANCE seams = intersect(unite(ring(-40, C, 100, 2.5), ring(190, C, 100, 2.5)), circle(C, C, 66));
            DESIGN design;
            design.add(ball, {{0, BLUE}, {3, RED}}).add(seams, {{0, GREEN}});
            return design;
        }
        case 10: {  // a star around a disc
            const DISTANCE star = polygon(star_points(C, 79, 74, 42));
            const DISTANCE disc = circle(C, 79, 40);
            DESIGN design;
            design.add(star, {{0, BLUE}, {4, RED}}).add(disc, {{0, BLUE}, {4, GREEN}});
            return design;
        }
        case 11: {  // a ribbon across a disc
            const DISTANCE disc = circle(C, C, 73);
            const DISTANCE ribbon = polygon({{2, 48}, {148, 48}, {134, C}, {148, 102}, {2, 102}, {16, C}});
            DESIGN design;
            design.add(disc, {{0, BLUE}, {4, RED}}).add(ribbon, {{0, BLUE}, {4, GREEN}});
            return design;
        }
        case 12: {  // crossed bats behind a disc
            const DISTANCE bats = unite(unite(capsule({18, 132}, {132, 18}, 9), capsule({18, 18}, {132, 132}, 9)),
                                        unite(unite(circle(14, 136, 11), circle(136, 136, 11)),
                                              unite(circle(14, 14, 11), circle(136, 14, 11))));
            const DISTANCE disc = circle(C, C, 52);
            DESIGN design;
            design.add(bats, {{0, BLUE}, {3, RED}}).add(disc, {{0, BLUE}, {4, GREEN}});
            return design;
        }
        default: return banded(polygon(rounded_rect_points(2, 34, 148, 116, 18)), RED, GREEN, 4, 8);
    }
}

DESIGN league_design(int32_t index) {
    switch (index) {
        case 0: return banded(circle(C, C, 73), GREEN, RED);
        case 1: return banded(polygon(shield_points(false)), GREEN, RED);
        case 2: return banded(polygon(rounded_rect_points(2, 28, 148, 122, 14)), GREEN, RED, 4, 8);
        default: {  // a disc with three stars above the text
            DESIGN design = banded(circle(C, C, 73), GREEN, RED);
            for (const double x : {45.0, C, 105.0})
                design.add(polygon(star_points(x, x == C ? 24 : 31, 10, 4.2)), {{0, GREEN}});
            return design;
        }
    }
}

constexpr const char* TEAM_NAMES[] = {"circle",   "shield", "rounded_square", "hexagon", "octagon",
                                      "home_plate", "diamond", "oval",        "crest",   "baseball",
                                      "star",     "ribbon", "bats",           "wordmark"};
constexpr const char* LEAGUE_NAMES[] = {"circle", "shield", "banner", "stars"};
constexpr int32_t TEAM_COUNT = static_cast<int32_t>(sizeof(TEAM_NAMES) / sizeof(TEAM_NAMES[0]));
constexpr int32_t LEAGUE_COUNT = static_cast<int32_t>(sizeof(LEAGUE_NAMES) / sizeof(LEAGUE_NAMES[0]));

}  // namespace

std::vector<LOGO_TEMPLATE_DESIGN> logo_template_designs() {
    std::vector<LOGO_TEMPLATE_DESIGN> designs;
    for (int32_t i = 0; i < TEAM_COUNT; ++i) designs.push_back({std::string("team_logo_") + TEAM_NAMES[i] + ".png", i});
    for (int32_t i = 0; i < LEAGUE_COUNT; ++i)
        designs.push_back({std::string("league_logo_") + LEAGUE_NAMES[i] + ".png", TEAM_COUNT + i});
    const auto by_name = [](const LOGO_TEMPLATE_DESIGN& a, const LOGO_TEMPLATE_DESIGN& b) {
        return a.file_name < b.file_name;
    };
    std::stable_sort(designs.begin(), designs.begin() + TEAM_COUNT, by_name);
    std::stable_sort(designs.begin() + TEAM_COUNT, designs.end(), by_name);
    return designs;
}

void draw_logo_template(const LOGO_TEMPLATE_DESIGN& design, IMAGE& image) {
    const DESIGN drawing =
        design.index < TEAM_COUNT ? team_design(design.index) : league_design(design.index - TEAM_COUNT);
    image.set_size(LOGO_TEMPLATE_SIZE, LOGO_TEMPLATE_SIZE);
    image.clear(0, true);
    constexpr int32_t SAMPLES = 4;
    // Every sample lies within this distance of its pixel's centre; as a
    // shape's distance changes no faster than the position, a layer whose
    // edge is farther from the centre covers all of the pixel's samples or
    // none, and only pixels with a layer's edge near are sampled.
    constexpr double SAMPLE_REACH = 0.54;
    const std::vector<LAYER>& layers = drawing.layers;
    std::vector<double> centre(drawing.shapes.size()), sample(drawing.shapes.size());
    for (int32_t y = 0; y < LOGO_TEMPLATE_SIZE; ++y) {
        uint32_t* row = image.row(y);
        for (int32_t x = 0; x < LOGO_TEMPLATE_SIZE; ++x) {
            for (size_t s = 0; s < drawing.shapes.size(); ++s) centre[s] = drawing.shapes[s](x + 0.5, y + 0.5);
            int32_t counts[3] = {0, 0, 0};
            bool edge = false;
            int32_t whole_area = -1;
            for (const LAYER& layer : layers) {
                const double d = centre[layer.shape] + layer.inset;
                if (d <= -SAMPLE_REACH) {
                    whole_area = static_cast<int32_t>(layer.area);
                } else if (d < SAMPLE_REACH) {
                    edge = true;
                }
            }
            if (!edge) {
                if (whole_area < 0) continue;
                counts[whole_area] = SAMPLES * SAMPLES;
            } else {
                for (int32_t sy = 0; sy < SAMPLES; ++sy) {
                    for (int32_t sx = 0; sx < SAMPLES; ++sx) {
                        const double px = x + (sx + 0.5) / SAMPLES;
                        const double py = y + (sy + 0.5) / SAMPLES;
                        for (size_t s = 0; s < drawing.shapes.size(); ++s) sample[s] = drawing.shapes[s](px, py);
                        int32_t area = -1;
                        for (const LAYER& layer : layers)
                            if (sample[layer.shape] <= -layer.inset) area = static_cast<int32_t>(layer.area);
                        if (area >= 0) ++counts[area];
                    }
                }
            }
            const int32_t covered = counts[0] + counts[1] + counts[2];
            if (covered == 0) continue;
            const auto level = [covered](int32_t count) {
                return static_cast<uint32_t>((count * 255 + covered / 2) / covered);
            };
            const uint32_t alpha = static_cast<uint32_t>((covered * 255 + SAMPLES * SAMPLES / 2) / (SAMPLES * SAMPLES));
            row[x] = pack_color_argb(alpha, level(counts[RED]), level(counts[GREEN]), level(counts[BLUE]));
        }
    }
}
