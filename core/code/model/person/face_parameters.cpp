// PERSON_FACE: the face record and its stored form; the person's body size, body factor, hair and beard.
#include "model/person/face_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/person/face_styles.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "zirk/data_io.h"
#include "zirk/game_random.h"

namespace {

// The face record versions, by what each added.
constexpr int32_t FACE_DOUBLE_FACTOR_VERSION = 3;     // the body factor as a double; the parameter format
constexpr int32_t FACE_PARAMETER_FORMAT_VERSION = 3;  // (the same version)
constexpr int32_t FACE_PHOTOFIT_VERSION = 4;          // the photofit flag; no obsolete leading int32

// trunc(r / 32767 * n) for the next draw r: 0..n.
int32_t scaled_draw(int32_t n) { return static_cast<int32_t>(zirk_rand() / 32767.0 * n); }

// Parameter bytes arrive in pieces of at most this size, so that a damaged
// count cannot claim more memory than the file delivers.
constexpr int32_t PARAMETER_CHUNK = 65536;

// Reads count parameter bytes into the array; false when fewer arrive.
bool read_parameters(DATA_IO& io, std::vector<uint8_t>& parameters, int32_t count) {
    // The old bytes go first, since a record may be read into again. After a failed read the array
    // is only partly filled and must not be used.
    parameters.clear();
    int32_t done = 0;
    while (done < count) {
        const int32_t chunk = count - done < PARAMETER_CHUNK ? count - done : PARAMETER_CHUNK;
        parameters.resize(static_cast<size_t>(done) + static_cast<size_t>(chunk));
        if (!io.io_bytes(parameters.data() + done, chunk)) return false;
        done += chunk;
    }
    return static_cast<int32_t>(parameters.size()) == count;
}

// The grey threshold of a hair colour draw: 56..100 mostly, else 46..90.
int32_t grey_threshold() {
    // scaled_draw(45) can reach 45 at the top draw, which would make 46 here; min keeps the sum at
    // 100. A draw of 20 gives 55 + 21 = 76.
    if (scaled_draw(100) < 80) return 55 + std::min(45, 1 + scaled_draw(45));
    return 45 + std::min(45, 1 + scaled_draw(45));
}

// The person's team in the game database forbids beards.
bool team_forbids_beards(int32_t team_id) {
    // An id for which the lookup finds no team counts as one that allows beards.
    const TEAM* team = lookups().team(team_id);
    return team != nullptr && team->allow_beards == 0;
}

// Sum of the beard weights of the face kit.
int32_t beard_weight_sum() {
    int32_t sum = 0;
    for (const FACE_BEARD& beard : gs_face_styles.beards) sum += beard.weight;
    return sum;
}

}  // namespace

// --- PERSON_FACE -------------------------------------------------------------------

PERSON_FACE::PERSON_FACE(int32_t person_id_, uint8_t person_type_)
    : person_type(person_type_), person_id(person_id_) {}

void PERSON_FACE::assign(const PERSON_FACE& other) {
    if (&other == this) return;
    parameters = other.parameters;
    parameter_format = other.parameter_format;
    age = other.age;
    team_id = other.team_id;
    body_factor = other.body_factor;
    face_variant = other.face_variant;
    weight = other.weight;
    from_photofit_file = other.from_photofit_file;
    hair_color = other.hair_color;
    hair_style = other.hair_style;
    beard = other.beard;
    needs_regeneration = other.needs_regeneration;
}

bool PERSON_FACE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, FACE_RECORD_VERSION);
    return serialize(io);
}

bool PERSON_FACE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, FACE_RECORD_VERSION);
    return serialize(io);
}

// One field list serves reading and writing, so the order of these calls is the file format. A new
// field needs a new version and its own in_version test, or older files would be read out of step.
bool PERSON_FACE::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_FACE, FACE_RECORD_VERSION);
    if (io.in_version(INT32_MIN, FACE_PHOTOFIT_VERSION - 1)) {
        int32_t obsolete = 0;
        io(obsolete);
    }
    io(person_type);
    io(person_id);
    io(age);
    io(team_id);
    if (io.in_version(FACE_DOUBLE_FACTOR_VERSION)) {
        io(body_factor);
    } else {
        // A 4-byte float before version 3, read through its bits.
        float narrow = static_cast<float>(body_factor);
        uint32_t bits = 0;
        std::memcpy(&bits, &narrow, sizeof bits);
        // The member is touched only after a successful read. Writing an old version narrows just
        // the copy, and body_factor keeps its full double.
        if (io(bits) && io.reading()) {
            std::memcpy(&narrow, &bits, sizeof narrow);
            body_factor = narrow;
        }
    }
    io(weight);
    io(face_variant);
    io.i16(hair_color);
    io(hair_style);
    io(beard);
    if (io.in_version(FACE_PARAMETER_FORMAT_VERSION)) {
        io(parameter_format);
    } else {
        // These versions hold 50 bytes here in place of the format byte. They are read and dropped
        // to keep the position right, and 255 records that the layout is still unknown.
        if (io.reading()) parameter_format = 255;
        uint8_t obsolete[50] = {};
        io.io_bytes(obsolete, static_cast<int32_t>(sizeof obsolete));
    }

    int32_t count = static_cast<int32_t>(parameters.size());
    if (!io(count)) return false;
    if (io.reading()) {
        if (count < 0 || !read_parameters(io, parameters, count)) return false;
    } else {
        io.io_bytes(parameters.data(), count);
    }
    if (io.in_version(FACE_PHOTOFIT_VERSION)) io(from_photofit_file);
    return io.ok();
}

int32_t choose_hair_style() {
    const int32_t count = gs_face_styles.hair_style_count;
    return count <= 1 ? 1 : random_1_to_n(count);
}

void get_hair_color_name(int32_t color, ZIRK_STRING& text) {
    static const char* const names[] = {"Black", "Brown", "Red", "Blond", "Grey"};
    text.assign(color >= HAIR_COLOR_BLACK && color <= HAIR_COLOR_GREY ? names[color - 1] : "");
}

// --- PERSON: body size and body factor --------------------------------------------------

float PERSON::get_body_mass_index() {
    if (height <= 0) {
        // Upper bounds of the draw 1..1001 and their heights in inches.
        struct STEP {
            int32_t below;
            int32_t inches;
        };
        // The first bound above r wins, so the bounds must ascend. r = 300 passes 80, 130 and 200,
        // stops at 450 and gives 73 inches; from 980 up the preset 78 stays.
        static const STEP steps[] = {{80, 70},  {130, 71}, {200, 72}, {450, 73},
                                     {650, 74}, {750, 75}, {900, 76}, {980, 77}};
        const int32_t r = 1 + scaled_draw(1000);
        int32_t total_inches = 78;
        for (const STEP& step : steps) {
            if (r < step.below) {
                total_inches = step.inches;
                break;
            }
        }
        const int32_t feet = total_inches / 12;
        int32_t inches = total_inches % 12;
        // The draw is consumed even at a whole foot. The two steps take off at most two inches and
        // never reach into the feet: 72 inches remain 6 feet 0.
        if (scaled_draw(100) < 50 && inches > 0) --inches;
        const int32_t q = 1 + scaled_draw(10);
        if (q == 1 && inches > 0) --inches;
        const int32_t u = std::min(5, 1 + scaled_draw(5));
        // u - 2 shifts the result by -1 to 3 cm. 6 feet 1 with u = 2 is 182.88 + 2.54 + 0 =
        // 185.42, stored as 185. Being stored, the height is not drawn again by later calls.
        height = static_cast<int16_t>(round_to_int(feet * 12 * 2.54 + inches * 2.54 + u - 2));
    }
    if (weight <= 0) {
        const int32_t w = std::min(50, 1 + scaled_draw(50));
        // Needs the height filled in above. 185 cm with w = 20 gives trunc(186.5) = 186 pounds;
        // the remainder 1 rounds down to 185, while 188 would go up to 190.
        int32_t pounds = static_cast<int32_t>(height * 0.9 + w);
        const int32_t remainder = pounds % 5;
        if (remainder >= 3)
            pounds += 5 - remainder;
        else
            pounds -= remainder;
        weight = static_cast<int16_t>(pounds);
    }
    if (height == 0) return 0.0f;
    const float metres = static_cast<float>(height) / 100.0f;
    return static_cast<float>(weight) * 0.45359236f / (metres * metres);
}

float PERSON::get_face_body_factor() {
    float factor = 1.0f;
    // Only above 25 is a factor drawn: about 59 % get 0.85, 35 % 0.9 and the rest 0.95. The call
    // may first fill in a missing height and weight.
    if (get_body_mass_index() > 25.0f) {
        const int32_t r = 1 + scaled_draw(100);
        factor = r < 60 ? 0.85f : (r < 95 ? 0.9f : 0.95f);
    }
    if (personality_work_ethic != 0) {
        // Each bound above the value adds 0.05: a work ethic of 30 lies under 80, 60 and 40 and
        // adds 0.15. Zero adds nothing. The result spans 0.85 to 1.2.
        for (int32_t bound : {80, 60, 40, 20}) {
            if (personality_work_ethic < bound) factor += 0.05f;
        }
    }
    return factor;
}

float PERSON::get_face_weight_morph(float factor) {
    const float d = get_body_mass_index() * factor;
    int32_t k = 0;
    // k rises by one per half unit from 15 up and stops at 38. d = 24.5 gives floor(19) + 1 = 20
    // and so 5.0 - 4.86 = 0.14; heavier means lower, down to -4.234.
    if (d >= 15.0f) k = std::min(38, static_cast<int32_t>(std::floor((d - 15.0f) / 0.5f)) + 1);
    return static_cast<float>(5.0 - 0.243 * k);
}

// --- PERSON: hair and beard ----------------------------------------------------------------

int32_t PERSON::choose_hair_color() const {
    // Grey is tested before the facial type, so it can fall to anyone older than 46, and past 100
    // it is certain.
    if (age > grey_threshold()) return HAIR_COLOR_GREY;
    if (facial_type == 1 || facial_type == 2 || facial_type == 3 || facial_type == 5) return HAIR_COLOR_BLACK;
    // Facial type 4 and those outside the list above, 0 among them, share this mix: 39 % black, 15
    // % blond, 5 % red, 41 % brown.
    const int32_t r = random_in_range(1, 100);
    if (r < 40) return HAIR_COLOR_BLACK;
    if (r < 55) return HAIR_COLOR_BLOND;
    if (r < 60) return HAIR_COLOR_RED;
    return HAIR_COLOR_BROWN;
}

int32_t PERSON::age_hair_color(int32_t current) const {
    return age > grey_threshold() ? static_cast<int32_t>(HAIR_COLOR_GREY) : current;
}

int16_t PERSON::choose_beard() const {
    if (gender == 1) return 0;
    const WORLD* world = lookups().world();
    const int32_t no_beard = world != nullptr ? world->no_beard_percent : 70;
    if (team_forbids_beards(team_id)) return 0;
    const int32_t sum = beard_weight_sum();
    if (sum < 1) return 0;
    // The no-beard value is a weight beside those of the beards. With 70 and beards of 20 and 10,
    // d below 70 means none, 70..89 the first, 90..99 the second; 100 matches no beard and falls
    // through to 0.
    const int32_t total = no_beard + sum;
    int32_t d = static_cast<int32_t>(zirk_rand() / 32767.0 * (total + 1));
    d = std::max(0, std::min(d, total));
    if (d < no_beard) return 0;
    int32_t running = no_beard;
    for (const FACE_BEARD& beard : gs_face_styles.beards) {
        running += beard.weight;
        if (running > d) return beard.id;
    }
    return 0;
}

int16_t PERSON::age_beard(int16_t current) const {
    // A beard that is no longer possible goes at once, without a draw. Otherwise draws 0..9, about
    // one in ten, lead to choose_beard, which may pick the same beard or none.
    if (gender == 1 || team_forbids_beards(team_id) || beard_weight_sum() < 1) return 0;
    if (scaled_draw(100) > 9) return current;
    return choose_beard();
}

bool PERSON::set_hair_color(int32_t color) {
    if (face == nullptr) return true;
    if (color == 0) {
        const int32_t current = face->hair_color;
        color = (current >= HAIR_COLOR_BLACK && current < HAIR_COLOR_GREY) ? current + 1 : HAIR_COLOR_BLACK;
    }
    face->hair_color = color;
    face->needs_regeneration = 1;
    return true;
}

bool PERSON::set_beard(int32_t beard) {
    if (face == nullptr) return true;
    // The choices are "no beard" (0) and the kit's beards by their ids; any other value takes the choice
    // after the face's current one, after the last beard "no beard" again.
    const std::vector<FACE_BEARD>& beards = gs_face_styles.beards;
    const auto is_id = [&](int32_t value) {
        return std::any_of(beards.begin(), beards.end(),
                           [&](const FACE_BEARD& entry) { return entry.id == value; });
    };
    if (beard != 0 && !is_id(beard)) {
        // With ids 3 and 7 in the kit the steps run 0, 3, 7, 0. A face whose beard is not in the
        // kit starts again at the first one.
        auto current = std::find_if(beards.begin(), beards.end(),
                                    [&](const FACE_BEARD& entry) { return entry.id == face->beard; });
        if (face->beard == 0 || current == beards.end())
            beard = beards.empty() ? 0 : beards.front().id;
        else
            beard = ++current == beards.end() ? 0 : current->id;
    }
    face->beard = static_cast<int16_t>(beard);
    face->needs_regeneration = 1;
    return true;
}
