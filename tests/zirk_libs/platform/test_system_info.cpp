// Tests of the machine probe and the OS-name table.
#include <gtest/gtest.h>

#include <cstring>

#include "zirk/system_info.h"

// Checks the lookup from a numeric OS id to its display name, then probes the machine the tests
// run on. Values that differ from machine to machine are checked by range and by how the fields
// agree with each other. The probe test uses one record throughout: it is filled, filled again and
// then emptied.
TEST(SystemInfo, OsNamesFollowTheTable) {
    struct CASE {
        int32_t id;
        const char* name;
    };
    const CASE cases[] = {
        {0x0100, "32 Bit Linux"},
        {0x0101, "64 Bit Linux"},
        {0x1105, "Mac OS X 10.5 (Leopard)"},
        {0x2100, "Windows NT3.5"},
        {0x2106, "Windows XP"},
        {0x2110, "Windows 7"},
        {0x2111, "Unknown Windows"},
        {0x8300, "Generic"},
        {0x8400, "Generic"},
        {0x8506, "3GS iPhone"},
        {0x2112, "Unknown OS version"},
        {0, "Unknown OS version"},
        {-1, "Unknown OS version"},
    };
    // The id is printed in hexadecimal on a failure, so it can be matched with the rows above.
    for (const CASE& c : cases) EXPECT_STREQ(os_name_of(c.id), c.name) << std::hex << c.id;
}

TEST(SystemInfo, ProbeFillsTheRecordConsistently) {
    MACHINE_INFO info;
    get_system_info(info);

    EXPECT_EQ(info.platform, PLATFORM_LINUX);
    EXPECT_TRUE(info.os_id == OS_LINUX_32 || info.os_id == OS_LINUX_64);
    // Ties the probe to the table: whatever id the probe reports must also have a name there.
    EXPECT_STRNE(os_name_of(info.os_id), "Unknown OS version");
    EXPECT_NE(info.computer_name[0], '\0');
    EXPECT_EQ(std::strchr(info.computer_name, '.'), nullptr);
    EXPECT_NE(info.host_name[0], '\0');

    // Fatal on failure, because the count is cast to size_t below and a negative one would become
    // a huge number.
    ASSERT_GE(info.processor_count, 1);
    EXPECT_EQ(info.processor_mhz.size(), static_cast<size_t>(info.processor_count));
    for (int32_t mhz : info.processor_mhz) EXPECT_GE(mhz, 0);
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(info.processor_type, PROCESSOR_X86);
#endif

    EXPECT_GT(info.total_physical_mb, 0);
    EXPECT_LE(info.available_physical_mb, info.total_physical_mb);
    EXPECT_GE(info.total_virtual_mb, info.total_physical_mb);
    EXPECT_LE(info.available_virtual_mb, info.total_virtual_mb);

    // Must stop here when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(info.drive_paths.empty());
    EXPECT_EQ(info.drive_paths.front(), "/");
    // The two arrays run in parallel, one free-space figure for each path.
    EXPECT_EQ(info.drive_paths.size(), info.drive_free_mb.size());
    for (int32_t free_mb : info.drive_free_mb) EXPECT_GE(free_mb, 0);

    EXPECT_GE(info.mouse_buttons, 0);
    EXPECT_LE(info.joystick_present, 1);

    // A second probe replaces the arrays instead of adding to them.
    const size_t drives = info.drive_paths.size();
    get_system_info(info);
    EXPECT_EQ(info.drive_paths.size(), drives);
    EXPECT_EQ(info.processor_mhz.size(), static_cast<size_t>(info.processor_count));

    free_system_info_texts(info);
    EXPECT_TRUE(info.processor_mhz.empty());
    EXPECT_TRUE(info.drive_paths.empty());
    EXPECT_TRUE(info.drive_free_mb.empty());
}
