// Tests of IMAGE files: PNG, JPEG (with resizing), PCX, the stored raw form, the pixel dump and the loader
// order by name.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "image_pixels.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/image_files.h"

namespace {

// A byte device over a string.
class STRING_DEVICE : public DATA_DEVICE {
public:
    // Writes go to the end of this string and reads start at pos. After a write pos stands at the
    // end, so a test that wants to read the data back sets pos to 0 first.
    std::string bytes;
    int32_t pos = 0;
    int32_t tell() override { return pos; }
    // An offset from the end has to be zero or negative to stay inside the string. The position is
    // stored before it is checked, so a false result still leaves pos changed.
    bool seek(int32_t position, bool from_end) override {
        pos = from_end ? static_cast<int32_t>(bytes.size()) + position : position;
        return pos >= 0 && pos <= static_cast<int32_t>(bytes.size());
    }
    int32_t read(void* buffer, int32_t count) override {
        // The count is cut to what is left, so a read near the end returns fewer bytes and a read
        // at the end returns 0. That short count is how a reader notices a truncated form.
        const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(bytes.size()) - pos);
        if (n <= 0) return 0;
        std::memcpy(buffer, bytes.data() + pos, static_cast<size_t>(n));
        pos += n;
        return n;
    }
    int32_t write(const void* buffer, int32_t count) override {
        bytes.append(static_cast<const char*>(buffer), static_cast<size_t>(count));
        pos += count;
        return count;
    }
};

using test_support::pixel_at;

// A picture with every alpha value and varied colours.
void fill_pattern(IMAGE& image, int32_t width, int32_t height) {
    image.set_size(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The first value varies along both axes and is masked to a byte, so neighbouring
            // pixels differ and a swapped row, column or channel shows up in an exact comparison.
            image.row(y)[x] = pack_color_argb((x * 7 + y * 13) & 0xFF, x * 9, y * 11, (x * y) & 0xFF);
        }
    }
}

// A smooth picture, which JPEG keeps closely.
void fill_smooth(IMAGE& image, int32_t width, int32_t height) {
    image.set_size(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The integer division keeps each ramp below 255: with a width of 64 the last column
            // gives 63 * 255 / 64 = 251. A width or height of 1 gives 0 without any special case.
            image.row(y)[x] = make_colour(x * 255 / width, y * 255 / height, 128);
        }
    }
}

using test_support::same_pixels;

// The largest difference of any colour channel, and whether every pixel is opaque.
int32_t largest_difference(const IMAGE& a, const IMAGE& b, bool& all_opaque) {
    // The loops run over the size of a alone, so b must be at least as large; the caller asserts
    // both dimensions before it calls this.
    int32_t largest = 0;
    all_opaque = true;
    for (int32_t y = 0; y < a.get_height(); ++y) {
        for (int32_t x = 0; x < a.get_width(); ++x) {
            const uint32_t p = pixel_at(a, x, y), q = pixel_at(b, x, y);
            // Opacity is judged on b only, the picture that was loaded. Alpha stays out of the
            // difference below, where the shifts 0, 8 and 16 reach just the three colour bytes.
            all_opaque &= (q >> 24) == 255;
            for (int32_t shift = 0; shift <= 16; shift += 8) {
                largest = std::max(largest, std::abs(static_cast<int32_t>((p >> shift) & 0xFF) -
                                                     static_cast<int32_t>((q >> shift) & 0xFF)));
            }
        }
    }
    return largest;
}

// A 4 by 2 PCX: rows of 5 bytes (one beyond the width), a run crossing
// into the second row, and the see-through key colour at index 2.
std::string pcx_fixture(uint8_t manufacturer = 10, bool with_palette = true) {
    // The header is 128 bytes, and whatever is not set below stays zero.
    std::string file(128, '\0');
    file[0] = static_cast<char>(manufacturer);
    file[1] = 5;
    file[2] = 1;
    file[3] = 8;
    // The maxima are inclusive, so 3 and 1 describe a picture of 4 by 2.
    file[8] = 3;   // x maximum
    file[10] = 1;  // y maximum
    file[65] = 1;  // planes
    file[66] = 5;  // bytes per line
    // Decoded: 1 1 1 2 5 | 5 3 3 3 5
    const unsigned char data[] = {0xC3, 1, 2, 0xC2, 5, 0xC3, 3, 5};
    // A byte with its two top bits set is a run count for the byte after it: 0xC3, 1 gives three
    // ones, while the plain 2 stands for itself. 0xC2, 5 gives two fives, one filling the spare
    // fifth byte of the first row and one starting the second row. A decoder that stopped runs at
    // the row end, or dropped the rest of the run there, would shift the second row.
    file.append(reinterpret_cast<const char*>(data), sizeof data);
    std::string palette(769, '\0');
    // The 769 bytes are one marker byte, 12, and 256 entries of three bytes. Without the marker
    // the colours are still in place, so only the marker check can turn the file down.
    palette[0] = with_palette ? 12 : 0;
    auto set = [&](int32_t index, int32_t r, int32_t g, int32_t b) {
        // The offset of 1 steps over the marker, so entry 2 occupies bytes 7 to 9.
        palette[1 + 3 * index] = static_cast<char>(r);
        palette[2 + 3 * index] = static_cast<char>(g);
        palette[3 + 3 * index] = static_cast<char>(b);
    };
    set(1, 10, 20, 30);
    set(2, 139, 154, 37);
    set(3, 255, 0, 0);
    set(5, 1, 2, 3);
    // The palette has to be the last 769 bytes of the file, which makes the whole fixture 128 + 8
    // + 769 = 905 bytes.
    return file + palette;
}

class ImageFilesTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so every test starts in its own
    // temporary folder. A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(folder.set_absolute_path(temp.path().c_str())); }

    bool save_raw(IMAGE& image, const char* name, int32_t order) {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_WRITE, order);
        if (file == nullptr) return false;
        const bool ok = image.put_to_data_device(*file);
        // The close comes first in the expression so that the file is closed even when the write
        // failed; the result is true only if both succeeded.
        return close_data_file(&file) && ok;
    }

    // The result is kept until the file is closed, so a refused picture does not leave the file
    // open. A file that cannot be opened gives false as well, just like a damaged one.
    bool read_png_file(IMAGE& image, const char* name) {
        DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
        if (file == nullptr) return false;
        const bool ok = image.read_png(*file);
        close_data_file(&file);
        return ok;
    }

    // Declared before folder, so it is constructed first and destroyed last: the directory
    // outlives the FOLDER object that points into it.
    test_support::TEMP_FOLDER temp;
    FOLDER folder;
};

}  // namespace

// --- PNG ---------------------------------------------------------------------------

TEST_F(ImageFilesTest, PngKeepsEveryPixel) {
    IMAGE original;
    fill_pattern(original, 37, 23);
    ASSERT_TRUE(original.save_png(folder, "pattern.png"));

    IMAGE loaded;
    ASSERT_TRUE(read_png_file(loaded, "pattern.png"));
    EXPECT_TRUE(same_pixels(original, loaded));

    // Rows wider than the picture are written without their padding.
    IMAGE padded;
    // The alignment must be set before fill_pattern sets the size, because the row stride is
    // worked out from it. Rows of 5 pixels then lie 16 apart, with 11 pixels of padding that must
    // not reach the file.
    padded.set_row_alignment(16);
    fill_pattern(padded, 5, 3);
    ASSERT_TRUE(padded.save_png(folder, "padded.png"));
    // The same image held 37 by 23 pixels until now, so this read also has to replace an existing
    // size.
    ASSERT_TRUE(read_png_file(loaded, "padded.png"));
    EXPECT_TRUE(same_pixels(padded, loaded));
}

TEST_F(ImageFilesTest, GreyAndPalettePngBecomeArgb) {
    // Written with libpng's own simple writer.
    png_image grey{};
    // libpng requires the structure to be zeroed and its version set before the other fields are
    // used.
    grey.version = PNG_IMAGE_VERSION;
    grey.width = 2;
    grey.height = 1;
    grey.format = PNG_FORMAT_GRAY;
    const uint8_t grey_pixels[2] = {0, 200};
    // The first 0 asks for no conversion to 8 bits, and the later one is the row stride, where 0
    // means tightly packed rows. The last argument is the colour map, which a grey picture does
    // not have.
    ASSERT_TRUE(png_image_write_to_file(&grey, temp.file("grey.png").c_str(), 0, grey_pixels, 0, nullptr));

    png_image palette{};
    palette.version = PNG_IMAGE_VERSION;
    palette.width = 2;
    palette.height = 1;
    palette.format = PNG_FORMAT_RGBA_COLORMAP;
    palette.colormap_entries = 2;
    // Two entries in the order red, green, blue, alpha: opaque red, then green with alpha 0.
    const uint8_t colours[8] = {255, 0, 0, 255, 0, 0, 255, 0};
    const uint8_t indices[2] = {0, 1};
    ASSERT_TRUE(png_image_write_to_file(&palette, temp.file("palette.png").c_str(), 0, indices, 0, colours));

    IMAGE image;
    ASSERT_TRUE(read_png_file(image, "grey.png"));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFF000000u);
    // The grey value 200 is 0xC8 and is repeated in all three colour channels, with alpha filled
    // in as 255.
    EXPECT_EQ(pixel_at(image, 1, 0), 0xFFC8C8C8u);
    ASSERT_TRUE(read_png_file(image, "palette.png"));
    EXPECT_EQ(pixel_at(image, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixel_at(image, 1, 0) >> 24, 0u);  // the transparent entry
}

TEST_F(ImageFilesTest, DamagedPngFailsCleanly) {
    IMAGE original;
    fill_pattern(original, 30, 30);
    ASSERT_TRUE(original.save_png(folder, "whole.png"));
    const std::string bytes = test_support::read_file(temp.file("whole.png"));
    // The signature is still at the front, so the loader starts reading normally and has to notice
    // the missing end by itself.
    test_support::write_file(temp.file("cut.png"), bytes.substr(0, bytes.size() / 2));
    std::string corrupt = bytes;
    // The signature takes 8 bytes and the chunk's length and type 8 more, so the width fills bytes
    // 16 to 19, high byte first. Changing byte 17 turns 30 into 0x0055001E, which is 5570590.
    corrupt[17] = static_cast<char>(corrupt[17] ^ 0x55);  // the width in the header chunk: its check fails
    test_support::write_file(temp.file("corrupt.png"), corrupt);
    test_support::write_file(temp.file("text.png"), "this is not a picture");

    for (const char* name : {"cut.png", "corrupt.png", "text.png"}) {
        IMAGE image;
        EXPECT_FALSE(read_png_file(image, name)) << name;
    }

    // A locked image of another size cannot take the picture: the read fails
    // instead of writing past its pixels.
    IMAGE locked;
    // The size and colour are put in place before the lock goes on, since the lock is what forbids
    // a later change of size.
    locked.set_size(4, 4);
    locked.clear(0xFF00FF00u);
    locked.set_size_lock(true);
    EXPECT_FALSE(read_png_file(locked, "whole.png"));
    EXPECT_EQ(locked.get_width(), 4);
}

// --- JPEG ----------------------------------------------------------------------------

TEST_F(ImageFilesTest, JpegKeepsPixelsWithinItsLoss) {
    IMAGE original;
    fill_smooth(original, 64, 48);
    // Both scan layouts must decode to the same quality. The second round overwrites the file of
    // the first.
    for (bool progressive : {false, true}) {
        ASSERT_TRUE(original.save_jpeg(folder, "smooth.jpg", 95, progressive));
        IMAGE loaded;
        ASSERT_TRUE(loaded.load_jpeg_file(folder, "smooth.jpg"));
        ASSERT_EQ(loaded.get_width(), 64);
        ASSERT_EQ(loaded.get_height(), 48);
        bool opaque = false;
        // Quality 95 on smooth ramps may move a channel by at most 8 steps. JPEG stores no alpha,
        // so the loader has to supply 255 for every pixel.
        EXPECT_LE(largest_difference(original, loaded, opaque), 8) << progressive;
        EXPECT_TRUE(opaque);
    }
    // A quality above 100 is refused, not clamped.
    EXPECT_FALSE(original.save_jpeg(folder, "bad.jpg", 101, false));
    IMAGE none;
    EXPECT_FALSE(none.load_jpeg_file(folder, "missing.jpg"));
}

TEST_F(ImageFilesTest, JpegReadIntoAnotherSizeRepeatsRowsAndColumns) {
    IMAGE original;
    fill_pattern(original, 100, 50);
    ASSERT_TRUE(original.save_jpeg(folder, "p.jpg", 90, false));

    IMAGE own, large, small;
    ASSERT_TRUE(own.load_jpeg_file(folder, "p.jpg"));
    // Source column c lands on c * (199 - 1) / (100 - 1) = 2c, and source row r on r * 98 / 49 =
    // 2r. These sizes make the mapping exact, so each source pixel has an even position of its own
    // and the odd positions between are filled by repetition.
    ASSERT_TRUE(large.load_jpeg_file(folder, "p.jpg", 199, 99));
    ASSERT_EQ(large.get_width(), 199);
    ASSERT_EQ(large.get_height(), 99);
    for (int32_t r = 0; r < 50; ++r) {
        for (int32_t c = 0; c < 100; ++c) {
            ASSERT_EQ(pixel_at(large, 2 * c, 2 * r), pixel_at(own, c, r)) << c << "," << r;
            // The last source column lands on 198, the last target column, so it has no odd
            // neighbour to check. The same holds for row 49 below.
            if (c < 99) {
                ASSERT_EQ(pixel_at(large, 2 * c + 1, 2 * r), pixel_at(own, c, r));
            }
            if (r < 49) {
                ASSERT_EQ(pixel_at(large, 2 * c, 2 * r + 1), pixel_at(own, c, r));
            }
        }
    }

    // Smaller: the first source column or row that lands on a target wins.
    ASSERT_TRUE(small.load_jpeg_file(folder, "p.jpg", 50, 25));
    EXPECT_EQ(pixel_at(small, 0, 0), pixel_at(own, 0, 0));
    // Only source column 99 reaches target 49 (99 * 49 / 99) and only row 49 reaches target 24, so
    // the far corners must match.
    EXPECT_EQ(pixel_at(small, 49, 24), pixel_at(own, 99, 49));
    // Rows agree: 2 * 24 / 49 = 0 and 3 * 24 / 49 = 1, so row 3 is the first to land on target row
    // 1.
    EXPECT_EQ(pixel_at(small, 1, 1), pixel_at(own, 3, 3));  // 3 x 49 / 99 = 1, the first to land there
}

TEST_F(ImageFilesTest, OnePixelJpegResizesWithoutDividingByZero) {
    struct CASE {
        int32_t source_width, source_height, width, height;
    };
    // The mapping divides by the source size minus one, which is 0 for a single row or column. The
    // cases cover both axes at once, each axis alone while enlarging, and a single column whose
    // rows shrink from 6 to 3.
    const CASE cases[] = {{1, 1, 5, 4}, {8, 1, 16, 4}, {1, 8, 3, 16}, {1, 6, 1, 3}};
    for (const CASE& c : cases) {
        IMAGE original;
        fill_smooth(original, c.source_width, c.source_height);
        ASSERT_TRUE(original.save_jpeg(folder, "thin.jpg", 90, false));
        IMAGE own, resized;
        ASSERT_TRUE(own.load_jpeg_file(folder, "thin.jpg"));
        ASSERT_TRUE(resized.load_jpeg_file(folder, "thin.jpg", c.width, c.height));
        ASSERT_EQ(resized.get_width(), c.width);
        ASSERT_EQ(resized.get_height(), c.height);
        EXPECT_EQ(pixel_at(resized, 0, 0), pixel_at(own, 0, 0));
        // The single row or column is repeated across the whole target.
        for (int32_t y = 0; y < c.height; ++y) {
            for (int32_t x = 0; x < c.width; ++x) {
                if (c.source_height == 1) {
                    ASSERT_EQ(pixel_at(resized, x, y), pixel_at(resized, x, 0));
                }
                if (c.source_width == 1) {
                    ASSERT_EQ(pixel_at(resized, x, y), pixel_at(resized, 0, y));
                }
            }
        }
        // The last source pixel must reach the last target pixel even when shrinking: with 6 rows
        // into 3, row 5 gives 5 * 2 / 5 = 2, while row 4 gives only 1.
        EXPECT_EQ(pixel_at(resized, c.width - 1, c.height - 1),
                  pixel_at(own, c.source_width - 1, c.source_height - 1));
    }
}

TEST_F(ImageFilesTest, JpegFromMemory) {
    IMAGE original;
    fill_smooth(original, 16, 8);
    STRING_DEVICE device;
    ASSERT_TRUE(original.write_jpeg(device, 90, true));
    IMAGE loaded;
    ASSERT_TRUE(loaded.read_jpeg_memory(reinterpret_cast<const uint8_t*>(device.bytes.data()),
                                        static_cast<int32_t>(device.bytes.size())));
    EXPECT_EQ(loaded.get_width(), 16);
    EXPECT_EQ(loaded.get_height(), 8);

    const uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(loaded.read_jpeg_memory(garbage, sizeof garbage));
    EXPECT_FALSE(loaded.read_jpeg_memory(garbage, 0));
    // The first 40 bytes begin like a real JPEG but end before any pixel data, so recognising the
    // start of the file is not enough.
    EXPECT_FALSE(loaded.read_jpeg_memory(reinterpret_cast<const uint8_t*>(device.bytes.data()), 40));
}

// --- The stored raw form and the pixel dump ----------------------------------------

TEST(ImageRawForm, LayoutInBothByteOrders) {
    IMAGE image;
    image.set_row_alignment(4);
    image.set_size(3, 2);  // stride 4: only 3 pixels of each row are stored
    // The two marked pixels are the first and the last of the picture, and their four bytes all
    // differ, which makes both position and byte order visible.
    image.row(0)[0] = 0x11223344u;
    image.row(1)[2] = 0xAABBCCDDu;

    STRING_DEVICE plain;
    ASSERT_TRUE(image.put_to_data_device(plain));
    // The header is 10 letters, a version byte and two bytes each for width and height. The pixels
    // add 4 * 3 * 2 = 24 bytes, for 39 in all; storing the padding too would give 47.
    ASSERT_EQ(plain.bytes.size(), 15u + 4 * 3 * 2);
    // The explicit length is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(plain.bytes.substr(0, 15), std::string("zirkrawimg\x01\x03\x00\x02\x00", 15));
    EXPECT_EQ(plain.bytes.substr(15, 4), "\x44\x33\x22\x11");
    // With the padding left out, the third pixel of the second row is number 3 + 2 = 5, so it
    // starts at byte 35.
    EXPECT_EQ(plain.bytes.substr(15 + 4 * 5, 4), "\xDD\xCC\xBB\xAA");

    STRING_DEVICE swapped;
    // The setting belongs to the device and must be made before the write. It reverses the sizes
    // as well as the pixels, while the single version byte stays as it is.
    swapped.set_swap_bytes(true);
    ASSERT_TRUE(image.put_to_data_device(swapped));
    EXPECT_EQ(swapped.bytes.substr(10, 5), std::string("\x01\x00\x03\x00\x02", 5));
    EXPECT_EQ(swapped.bytes.substr(15, 4), "\x11\x22\x33\x44");

    for (STRING_DEVICE* device : {&plain, &swapped}) {
        IMAGE back;
        // Writing left pos at the end. Each device also keeps its swap setting, so the read undoes
        // the order it was written in.
        device->pos = 0;
        ASSERT_TRUE(back.get_from_data_device(*device));
        EXPECT_TRUE(same_pixels(image, back));
    }
}

TEST(ImageRawForm, DamagedFormsAreRejected) {
    IMAGE image;
    image.set_size(2, 2);
    image.clear(0xFF123456u);
    STRING_DEVICE good;
    ASSERT_TRUE(image.put_to_data_device(good));

    for (size_t i = 0; i < 11; ++i) {  // each magic letter, then the version byte
        STRING_DEVICE device;
        device.bytes = good.bytes;
        // One byte is changed per round on a fresh copy, so each of the 11 positions is shown to
        // matter on its own. At index 10 the version goes from 1 to 2.
        device.bytes[i] = static_cast<char>(device.bytes[i] + 1);
        IMAGE back;
        EXPECT_FALSE(back.get_from_data_device(device)) << i;
    }

    STRING_DEVICE cut;
    // A single missing byte, 30 instead of 31, must be enough to fail the read.
    cut.bytes = good.bytes.substr(0, good.bytes.size() - 1);
    IMAGE back;
    EXPECT_FALSE(back.get_from_data_device(cut));

    // A size far beyond the data is refused before any allocation.
    STRING_DEVICE huge;
    // The sizes are 32767 by 32767, whose pixels would need 4294705156 bytes. That does not fit a
    // signed 32-bit integer, so the comparison with the 64 bytes present depends on wider
    // arithmetic or a division.
    huge.bytes = std::string("zirkrawimg\x01\xFF\x7F\xFF\x7F", 15) + std::string(64, '\0');
    EXPECT_FALSE(back.get_from_data_device(huge));

    STRING_DEVICE empty;
    empty.bytes = std::string("zirkrawimg\x01\x00\x00\x05\x00", 15);
    // The image is given pixels first, so the check below proves that reading a form of width 0
    // succeeds and also drops the old picture.
    back.set_size(3, 3);
    EXPECT_TRUE(back.get_from_data_device(empty));
    EXPECT_FALSE(back.has_pixels());
}

TEST(ImageRawForm, PixelDump) {
    // Five leading bytes come before the pixels, and each pixel is stored low byte first: 0x44,
    // 0x33, 0x22, 0x11 becomes 0x11223344. The reader gets only a pointer, so the dump itself has
    // to tell how far it reaches.
    const uint8_t dump[] = {9, 0, 2, 0, 1, 0x44, 0x33, 0x22, 0x11, 0xDD, 0xCC, 0xBB, 0xAA};
    IMAGE image;
    ASSERT_TRUE(image.read_pixel_dump(dump));
    ASSERT_EQ(image.get_width(), 2);
    ASSERT_EQ(image.get_height(), 1);
    EXPECT_EQ(pixel_at(image, 0, 0), 0x11223344u);
    EXPECT_EQ(pixel_at(image, 1, 0), 0xAABBCCDDu);
    EXPECT_FALSE(image.read_pixel_dump(nullptr));
}

// --- PCX -------------------------------------------------------------------------------

TEST_F(ImageFilesTest, PcxRunsPaletteAndKeyColour) {
    test_support::write_file(temp.file("a.pcx"), pcx_fixture());
    IMAGE image;
    ASSERT_TRUE(image.load_pcx_file(folder, "a.pcx"));
    ASSERT_EQ(image.get_width(), 4);
    ASSERT_EQ(image.get_height(), 2);
    // Index 2 keeps its colour 139, 154, 37 as 0x8B9A25 but gets alpha 0. The second row starts
    // with the colour of index 5, carried over by the run that crosses the row end; the fifth byte
    // of each row is absent.
    const uint32_t expected[2][4] = {{0xFF0A141Eu, 0xFF0A141Eu, 0xFF0A141Eu, 0x008B9A25u},
                                     {0xFF010203u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}};
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(pixel_at(image, x, y), expected[y][x]) << x << "," << y;
    }

    // In turn: a wrong first byte, a missing palette marker, a file too short for a header, and no
    // file at all.
    test_support::write_file(temp.file("b.pcx"), pcx_fixture(11));
    test_support::write_file(temp.file("c.pcx"), pcx_fixture(10, false));
    test_support::write_file(temp.file("d.pcx"), "short");
    for (const char* name : {"b.pcx", "c.pcx", "d.pcx", "missing.pcx"}) {
        EXPECT_FALSE(image.load_pcx_file(folder, name)) << name;
    }
}

// --- Loading by name -------------------------------------------------------------------

TEST_F(ImageFilesTest, LoaderOrderByName) {
    // Each form gets its own size, so the size tells which file was read.
    IMAGE png, jpeg, raw;
    fill_pattern(png, 2, 2);
    fill_smooth(jpeg, 3, 3);
    fill_pattern(raw, 5, 5);
    const std::string pcx = pcx_fixture();  // 4 by 2

    struct CASE {
        std::vector<std::string> files;  // name and form ("png", "jpg", "pcx", "raw")
        const char* name;
        int32_t expected_width;  // 0: nothing loads
    };
    // The first four cases remove the winner each time, which fixes the order for a bare name:
    // PNG, JPEG, PCX, raw. A name with an unknown extension is first tried with extensions added
    // and then as it stands, and a wrong extension does not stop the contents from being
    // recognised.
    const CASE cases[] = {
        {{"logo.png=png", "logo.jpg=jpg", "logo.pcx=pcx", "logo.raw=raw"}, "logo", 2},
        {{"logo.jpg=jpg", "logo.pcx=pcx", "logo.raw=raw"}, "logo", 3},
        {{"logo.pcx=pcx", "logo.raw=raw"}, "logo", 4},
        {{"logo.raw=raw"}, "logo", 5},
        {{"logo.RAW=raw"}, "logo.RAW", 5},                               // the extension ignores case
        {{"picture.gif=png"}, "picture.gif", 2},                         // the name itself, each loader
        {{"picture.gif=pcx", "picture.gif.jpg=jpg"}, "picture.gif", 3},  // added extensions first
        {{"photo.png=jpg"}, "photo.png", 3},                             // a JPEG under a PNG name
        {{"other.png=png"}, "logo", 0},
        {{"logo.png=png"}, "", 0},
    };
    int32_t round = 0;
    for (const CASE& c : cases) {
        // Each case gets a folder of its own, since a file left from an earlier case could be
        // found first and change the result.
        test_support::TEMP_FOLDER place;
        FOLDER here;
        ASSERT_TRUE(here.set_absolute_path(place.path().c_str()));
        for (const std::string& entry : c.files) {
            // The part before the equals sign is the file name and the part after it the form, so
            // a case can store a JPEG under a PNG name.
            const std::string name = entry.substr(0, entry.find('='));
            const std::string form = entry.substr(entry.find('=') + 1);
            if (form == "png") {
                ASSERT_TRUE(png.save_png(here, name.c_str()));
            }
            if (form == "jpg") {
                ASSERT_TRUE(jpeg.save_jpeg(here, name.c_str(), 90, false));
            }
            if (form == "pcx") {
                ASSERT_TRUE(test_support::write_file(place.file(name), pcx));
            }
            if (form == "raw") {
                DATA_FILE* file = here.open_data_file(name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
                ASSERT_NE(file, nullptr);
                ASSERT_TRUE(raw.put_to_data_device(*file));
                ASSERT_TRUE(close_data_file(&file));
            }
        }
        IMAGE image;
        const bool loaded = image.load_image_file(here, c.name);
        EXPECT_EQ(loaded, c.expected_width != 0) << "case " << round;
        // The width is compared only after a successful load; a failed one has already been
        // reported by the check above.
        if (loaded) {
            EXPECT_EQ(image.get_width(), c.expected_width) << "case " << round;
        }
        ++round;
    }
    IMAGE image;
    EXPECT_FALSE(image.load_image_file(folder, nullptr));
}

TEST_F(ImageFilesTest, LoadImageFileScalesToTheRequestedSize) {
    IMAGE png;
    fill_pattern(png, 4, 2);
    ASSERT_TRUE(png.save_png(folder, "pic.png"));
    IMAGE image;
    // The width is stretched from 4 to 12, while -1 keeps the picture's own height of 2. The
    // source is a PNG, so scaling is not limited to JPEG.
    ASSERT_TRUE(image.load_image_file(folder, "pic", 12, -1));
    EXPECT_EQ(image.get_width(), 12);
    EXPECT_EQ(image.get_height(), 2);
}

TEST_F(ImageFilesTest, LoadImageFromFileTakesAnyForm) {
    IMAGE png, jpeg, raw;
    fill_pattern(png, 2, 2);
    fill_smooth(jpeg, 3, 3);
    fill_pattern(raw, 5, 5);
    // The names carry no extension, so only the contents can tell the loader which form it has.
    ASSERT_TRUE(png.save_png(folder, "a"));
    ASSERT_TRUE(jpeg.save_jpeg(folder, "b", 90, false));
    ASSERT_TRUE(test_support::write_file(temp.file("c"), pcx_fixture()));
    ASSERT_TRUE(save_raw(raw, "d", 0));
    ASSERT_TRUE(test_support::write_file(temp.file("e"), "nothing here"));

    // A width of 0 means the load must fail: "e" holds plain text and "f" is never written.
    const std::pair<const char*, int32_t> cases[] = {{"a", 2}, {"b", 3}, {"c", 4},
                                                     {"d", 5}, {"e", 0}, {"f", 0}};
    for (const auto& [name, width] : cases) {
        IMAGE image;
        EXPECT_EQ(load_image_from_file(folder, name, image), width != 0) << name;
        if (width != 0) {
            EXPECT_EQ(image.get_width(), width) << name;
        }
    }
}
