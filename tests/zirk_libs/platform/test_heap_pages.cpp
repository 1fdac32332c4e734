// Tests of the heap's huge-page advice.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "zirk/address_sanitizer.h"
#include "zirk/heap_pages.h"

namespace {

constexpr bool SANITIZER_ALLOCATOR = FENWOLD_ADDRESS_SANITIZER != 0;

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

// How many of the whole pages inside [start, start + size) are resident.
size_t resident_pages(const void* start, size_t size) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t low = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const uintptr_t high = (reinterpret_cast<uintptr_t>(start) + size) & ~(page - 1);
    if (high <= low) return 0;
    std::vector<unsigned char> states((high - low) / page);
    if (mincore(reinterpret_cast<void*>(low), high - low, states.data()) != 0) return 0;
    size_t resident = 0;
    for (unsigned char state : states) resident += state & 1;
    return resident;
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

TEST(HeapPages, TheFreePagesInsideTheHeapGoBackAndItsTopStays) {
    if (SANITIZER_ALLOCATOR) GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
    start_heap_huge_pages();
    // A written block between two held ones: freed, it stays inside the heap.
    constexpr size_t SIZE = 8 << 20;
    void* before = std::malloc(1 << 20);
    auto* freed = static_cast<unsigned char*>(std::malloc(SIZE));
    void* after = std::malloc(1 << 20);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(freed, nullptr);
    ASSERT_NE(after, nullptr);
    std::memset(freed, 1, SIZE);
    std::memset(after, 1, 1 << 20);
    // The inside of the freed block, well clear of the allocator's headers at its ends.
    const unsigned char* inside = freed + (64 << 10);
    const size_t inside_size = SIZE - (128 << 10);
    ASSERT_GT(resident_pages(inside, inside_size), 0u);
    std::free(freed);
    const size_t still_resident = resident_pages(inside, inside_size);
    const uintptr_t end = heap_break();

    give_back_free_heap_pages();
    EXPECT_GT(still_resident, 0u) << "a freed block's pages stay resident until given back";
    EXPECT_EQ(resident_pages(inside, inside_size), 0u);
    if (kernel_offers_huge_pages()) {
        EXPECT_EQ(heap_break(), end) << "the heap's top is kept as its growth step leaves it";
        EXPECT_TRUE(asked_for_huge_pages(end - 1));
    }
    // The held blocks are untouched.
    EXPECT_EQ(static_cast<unsigned char*>(after)[0], 1);
    std::free(after);
    std::free(before);
}
