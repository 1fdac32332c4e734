// Tests of the heap's huge-page advice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "zirk/heap_pages.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZER_ALLOCATOR = true;
#else
constexpr bool SANITIZER_ALLOCATOR = false;
#endif

// The flags of the mapping that holds the address, from the process's own map ("" when none holds it).
std::string mapping_flags(uintptr_t address) {
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        uintptr_t low = 0;
        uintptr_t high = 0;
        // A mapping's first line is its range ("low-high perms ..."); its VmFlags line comes last.
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &low, &high) == 2) {
            inside = address >= low && address < high;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line.substr(8) + " ";
    }
    return "";
}

bool asked_for_huge_pages(uintptr_t address) {
    return mapping_flags(address).find(" hg ") != std::string::npos;
}

uintptr_t heap_break() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

bool kernel_offers_huge_pages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(setting, line) && line.find("[never]") == std::string::npos;
}

}  // namespace

TEST(HeapPages, TheHeapAndWhatItGrowsByAreAskedForHugePages) {
    if (SANITIZER_ALLOCATOR) GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
    if (!kernel_offers_huge_pages()) GTEST_SKIP() << "this kernel hands out no transparent huge pages";
    start_heap_huge_pages();
    start_heap_huge_pages();  // a second start changes nothing
    const uintptr_t started_end = heap_break();
    EXPECT_TRUE(asked_for_huge_pages(started_end - 1));

    // The heap outgrows its first step; the blocks are held so that it cannot shrink back.
    std::vector<void*> blocks;
    while (heap_break() <= started_end && blocks.size() < 1024) blocks.push_back(std::malloc(1 << 20));
    const uintptr_t grown_end = heap_break();
    ASSERT_GT(grown_end, started_end) << "1 MB blocks should come from the heap";
    EXPECT_FALSE(asked_for_huge_pages(grown_end - 1)) << "a new step is only advised when asked";
    advise_heap_huge_pages();
    EXPECT_TRUE(asked_for_huge_pages(grown_end - 1));
    EXPECT_TRUE(asked_for_huge_pages(started_end - 1));
    advise_heap_huge_pages();  // nothing new: the break is read, nothing else
    EXPECT_TRUE(asked_for_huge_pages(grown_end - 1));
    for (void* block : blocks) std::free(block);
}
