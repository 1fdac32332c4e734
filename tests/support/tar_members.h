// Shared by the tests of archives: ustar members written byte by byte as the program's writer lays them
// out (so a test can damage any field), the end of an archive, and a gzip-compressed copy of bytes.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace test_support {

// A ustar header with a correct checksum: the size in octal, the type flag given ("2", a link, names
// "world.dat"); size_field, when given, is written into the 12 bytes of the size field as it is.
inline std::string tar_header(const std::string& name, size_t size, char type = '0', const std::string& size_field = "") {
    std::string h(512, '\0');
    std::memcpy(&h[0], name.data(), std::min<size_t>(name.size(), 100));
    std::memcpy(&h[100], "000644 ", 7);
    std::memcpy(&h[108], "000000 ", 7);
    std::memcpy(&h[116], "000000 ", 7);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%011o ", static_cast<unsigned>(size));
    std::memcpy(&h[124], digits, 12);
    if (!size_field.empty()) h.replace(124, 12, size_field.substr(0, 12));
    std::memcpy(&h[136], "00000000000 ", 12);
    std::memset(&h[148], ' ', 8);
    h[156] = type;
    if (type == '2') h.replace(157, 9, "world.dat");
    std::memcpy(&h[257], "ustar", 6);
    std::memcpy(&h[263], "00", 2);
    unsigned sum = 0;
    for (unsigned char c : h) sum += c;
    std::snprintf(digits, sizeof digits, "%06o", sum);
    std::memcpy(&h[148], digits, 6);
    h[154] = '\0';
    return h;
}

// A member: its header and its data padded to whole blocks.
inline std::string tar_member(const std::string& name, const std::string& data, char type = '0') {
    std::string padded = data;
    padded.resize((data.size() + 511) / 512 * 512, '\0');
    return tar_header(name, data.size(), type) + padded;
}

// The two zero blocks that end an archive.
inline const std::string TAR_END(1024, '\0');

// The bytes as one gzip stream.
inline std::string gzipped(const std::string& data) {
    std::string out(compressBound(static_cast<uLong>(data.size())) + 64, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace test_support
