// Tests of PTRARRAY: clamping, growth, removal, element destruction and the stable sort.
#include <gtest/gtest.h>

#include <vector>

#include "zirk/ptrarray.h"

namespace {

std::vector<int*> destroyed;
void record_destroyed(void* element) { destroyed.push_back(static_cast<int*>(element)); }

struct ITEM {
    int key;
    int order;
};

int16_t compare_keys(const ITEM* a, const ITEM* b, int32_t ascending) {
    const int difference = a->key - b->key;
    return static_cast<int16_t>(ascending ? difference : -difference);
}

int16_t compare_untyped(const void* a, const void* b, int32_t ascending) {
    return compare_keys(static_cast<const ITEM*>(a), static_cast<const ITEM*>(b), ascending);
}

int deleted_count = 0;
struct BASE {
    virtual ~BASE() = default;
};
struct DERIVED : BASE {
    ~DERIVED() override { ++deleted_count; }
};

}  // namespace

TEST(PtrArray, SizesAreClamped) {
    struct CASE {
        int32_t grow_step, initial_capacity;
        int32_t expected_step, expected_initial;
    };
    const CASE cases[] = {{0, 0, 10, 10}, {5000, 5000, 1024, 1024}, {-3, 20, 10, 20}, {100, 3, 100, 10}};
    for (const CASE& c : cases) {
        PTRARRAY array(c.grow_step, c.initial_capacity);
        EXPECT_EQ(array.get_grow_step(), c.expected_step);
        EXPECT_EQ(array.get_initial_capacity(), c.expected_initial);
        EXPECT_EQ(array.get_capacity(), 0);
    }
}

// A short list takes few slots, whatever step its owner gave: the buffer grows by half, within the
// process-wide least step and the list's own.
TEST(PtrArray, GrowsByHalfWithinItsStep) {
    struct CASE {
        int32_t grow_step, initial_capacity;
        std::vector<int32_t> capacities;  // each one the buffer takes over 1200 adds
    };
    const CASE cases[] = {
        {0, 0, {10, 20, 30, 40, 50, 60}},
        {30, 10, {10, 20, 30, 45, 67, 97, 127, 157}},
        {256, 256, {10, 20, 30, 45, 67, 100, 150, 225, 337, 505, 757, 1013, 1269}},
    };
    int value = 0;
    for (const CASE& c : cases) {
        PTRARRAY array(c.grow_step, c.initial_capacity);
        std::vector<int32_t> seen;
        for (int i = 1; i <= 1200; ++i) {
            ASSERT_TRUE(array.add(&value));
            if (seen.empty() || seen.back() != array.get_capacity()) seen.push_back(array.get_capacity());
            if (seen.size() == c.capacities.size()) break;
        }
        EXPECT_EQ(seen, c.capacities) << "step " << c.grow_step;
    }
}

TEST(PtrArray, GetAndRemoveAt) {
    int v[4] = {0, 1, 2, 3};
    PTRARRAY array;
    for (int& x : v) array.add(&x);
    EXPECT_EQ(array.get(-1), nullptr);
    EXPECT_EQ(array.get(4), nullptr);
    EXPECT_EQ(array.get_as<int>(2), &v[2]);

    EXPECT_FALSE(array.remove_at(4));
    EXPECT_FALSE(array.remove_at(-1));
    EXPECT_EQ(array.get_count(), 4);

    ASSERT_TRUE(array.remove_at(1));
    EXPECT_EQ(array.get_count(), 3);
    EXPECT_EQ(array.get(0), &v[0]);
    EXPECT_EQ(array.get(1), &v[2]);
    EXPECT_EQ(array.get(2), &v[3]);
    EXPECT_EQ(array.get(3), nullptr);

    // set_at swaps one slot and hands back what was there; bad indexes change nothing.
    EXPECT_EQ(array.set_at(1, &v[1]), &v[2]);
    EXPECT_EQ(array.get(1), &v[1]);
    EXPECT_EQ(array.set_at(3, &v[2]), nullptr);
    EXPECT_EQ(array.set_at(-1, &v[2]), nullptr);
    EXPECT_EQ(array.get_count(), 3);
}

// A move takes one element out and puts it back at its new place: every element between moves by one slot
// towards the old place, the rest stay, none is lost or doubled, and an index outside the count (either end,
// either argument) changes nothing. The cases move both ways, by one and across the whole array, to and from
// both ends, and onto the element's own place.
TEST(PtrArray, MoveTakesAnElementToItsNewPlace) {
    struct CASE {
        int32_t from, to;
        bool moved;
        std::vector<int> order;  // the values after the move, first to last
    };
    const CASE cases[] = {
        {0, 5, true, {1, 2, 3, 4, 5, 0}},   {5, 0, true, {5, 0, 1, 2, 3, 4}},
        {1, 2, true, {0, 2, 1, 3, 4, 5}},   {4, 3, true, {0, 1, 2, 4, 3, 5}},
        {2, 4, true, {0, 1, 3, 4, 2, 5}},   {4, 1, true, {0, 4, 1, 2, 3, 5}},
        {3, 3, true, {0, 1, 2, 3, 4, 5}},   {5, 4, true, {0, 1, 2, 3, 5, 4}},
        {6, 0, false, {0, 1, 2, 3, 4, 5}},  {0, 6, false, {0, 1, 2, 3, 4, 5}},
        {-1, 2, false, {0, 1, 2, 3, 4, 5}}, {2, -1, false, {0, 1, 2, 3, 4, 5}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        int v[6] = {0, 1, 2, 3, 4, 5};
        // Room beyond the count: a move must not reach into the slots the array does not hold.
        int outside = 99;
        PTRARRAY array(10, 10);
        for (int& x : v) array.add(&x);
        array.add(&outside);
        ASSERT_TRUE(array.remove_at(6));
        EXPECT_EQ(array.move(c.from, c.to), c.moved);
        ASSERT_EQ(array.get_count(), 6);
        std::vector<int> order;
        for (int32_t i = 0; i < array.get_count(); ++i) order.push_back(*array.get_as<int>(i));
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(array.next_slot_address() != nullptr ? *array.next_slot_address() : nullptr, nullptr);
    }
    PTRARRAY empty;
    EXPECT_FALSE(empty.move(0, 0));
}

// The slot's address must name the element get answers in every state the array passes through (grown
// into a new buffer, a gap closed, emptied, freed) and nothing outside the count, where a caller asking
// ahead would otherwise read a slot the array does not hold.
TEST(PtrArray, SlotAddressHoldsTheElementGetAnswers) {
    int v[40] = {};
    PTRARRAY array(10, 10);
    const auto expect_slots_match = [&array](const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(array.slot_address(-1), nullptr);
        EXPECT_EQ(array.slot_address(array.get_count()), nullptr);
        EXPECT_EQ(array.slot_address(array.get_capacity()), nullptr);
        for (int32_t i = 0; i < array.get_count(); ++i) {
            void* const* slot = array.slot_address(i);
            ASSERT_NE(slot, nullptr) << i;
            EXPECT_EQ(*slot, array.get(i)) << i;
            if (i > 0) {
                EXPECT_EQ(slot, array.slot_address(i - 1) + 1) << i;
            }
        }
    };
    expect_slots_match("empty, no buffer");
    for (int i = 0; i < 10; ++i) array.add(&v[i]);
    expect_slots_match("full first buffer");
    for (int i = 10; i < 35; ++i) array.add(&v[i]);
    expect_slots_match("grown three times");
    ASSERT_TRUE(array.remove_at(0));
    ASSERT_TRUE(array.remove_at(20));
    expect_slots_match("gaps closed");
    array.set_at(5, &v[39]);
    expect_slots_match("a slot replaced");
    array.remove_all();
    expect_slots_match("emptied, buffer kept");
    array.add(&v[1]);
    expect_slots_match("one added after emptying");
    array.clear();
    expect_slots_match("buffer freed");
}

TEST(PtrArray, NextSlotAddressIsWhereTheNextAddPuts) {
    int v[30] = {};
    PTRARRAY array(10, 10);
    struct STEP {
        const char* state;
        int add;           // elements added before the check
        bool remove_last;  // then the last removed
        bool full;
    };
    const STEP steps[] = {
        {"no buffer", 0, false, true},         {"first buffer, one held", 1, false, false},
        {"first buffer full", 8, false, true}, {"grown, one past the first", 1, false, false},
        {"one removed", 0, true, false},       {"grown again to full", 8, false, true},
    };
    int next = 0;
    for (const STEP& step : steps) {
        SCOPED_TRACE(step.state);
        for (int i = 0; i < step.add; ++i) array.add(&v[next++]);
        if (step.remove_last) {
            ASSERT_TRUE(array.remove_at(array.get_count() - 1));
            --next;
        }
        void* const* slot = array.next_slot_address();
        if (step.full) {
            EXPECT_EQ(slot, nullptr) << "a full buffer moves on the next add";
            continue;
        }
        ASSERT_NE(slot, nullptr);
        if (array.get_count() > 0) {
            EXPECT_EQ(slot, array.slot_address(array.get_count() - 1) + 1);
        }
        ASSERT_TRUE(array.add(&v[next]));
        EXPECT_EQ(array.slot_address(array.get_count() - 1), slot) << "the add used the slot named";
        EXPECT_EQ(*slot, &v[next]);
        ++next;
    }
    array.remove_all();
    EXPECT_NE(array.next_slot_address(), nullptr) << "emptied, buffer kept";
    array.clear();
    EXPECT_EQ(array.next_slot_address(), nullptr) << "buffer freed";
}

TEST(PtrArray, ElementsAreDestroyedOnlyWithADestructor) {
    int v[3] = {0, 1, 2};
    destroyed.clear();
    {
        PTRARRAY array;
        for (int& x : v) array.add(&x);
        array.clear();  // no destructor: only the slots go
        EXPECT_EQ(array.get_capacity(), 0);
        EXPECT_TRUE(destroyed.empty());
    }
    {
        PTRARRAY array;
        array.set_element_destructor(record_destroyed);
        for (int& x : v) array.add(&x);
        array.add(nullptr);
        array.remove_at(1);
        EXPECT_EQ(destroyed, std::vector<int*>{&v[1]});
        array.remove_all();
        EXPECT_EQ(destroyed, (std::vector<int*>{&v[1], &v[0], &v[2]}));
        EXPECT_EQ(array.get_count(), 0);
        EXPECT_EQ(array.get_capacity(), 10);  // buffer kept
        array.add(&v[0]);
    }
    EXPECT_EQ(destroyed.size(), 4u);  // the destructor of the array clears
}

// Each array calls its own destructor, however many arrays share one, and an array set back to none or to
// another destroys with that one; the array stays small, as a world holds hundreds of thousands of them.
TEST(PtrArray, EachArrayKeepsItsOwnElementDestructor) {
    static std::vector<int*> other;
    other.clear();
    destroyed.clear();
    int v[3] = {0, 1, 2};
    const PTRARRAY::ELEMENT_DESTRUCTOR record_other = [](void* element) {
        other.push_back(static_cast<int*>(element));
    };
    PTRARRAY first;
    PTRARRAY second;
    PTRARRAY third;
    first.set_element_destructor(record_destroyed);
    second.set_element_destructor(record_other);
    third.set_element_destructor(record_destroyed);
    EXPECT_EQ(first.get_element_destructor(), record_destroyed);
    EXPECT_EQ(second.get_element_destructor(), record_other);
    EXPECT_EQ(third.get_element_destructor(), record_destroyed);
    first.add(&v[0]);
    second.add(&v[1]);
    third.add(&v[2]);
    first.remove_all();
    second.remove_all();
    EXPECT_EQ(destroyed, std::vector<int*>{&v[0]});
    EXPECT_EQ(other, std::vector<int*>{&v[1]});

    third.set_element_destructor(record_other);
    first.set_element_destructor(nullptr);
    EXPECT_EQ(first.get_element_destructor(), nullptr);
    first.add(&v[0]);
    first.remove_all();
    third.remove_all();
    EXPECT_EQ(destroyed, std::vector<int*>{&v[0]});
    EXPECT_EQ(other, (std::vector<int*>{&v[1], &v[2]}));
    EXPECT_LE(sizeof(PTRARRAY), 24u);
}

TEST(PtrArray, DeleteAllUsesTheVirtualDestructor) {
    destroyed.clear();
    deleted_count = 0;
    PTRARRAY array;
    array.set_element_destructor(record_destroyed);
    array.add(new DERIVED);
    array.add(nullptr);
    array.add(new DERIVED);
    ptrarray_delete_all<BASE>(array);
    EXPECT_EQ(deleted_count, 2);
    EXPECT_TRUE(destroyed.empty());  // not destroyed twice
    EXPECT_EQ(array.get_count(), 0);
    EXPECT_EQ(array.get_capacity(), 0);
}

TEST(PtrArray, SortIsStableInBothDirections) {
    ITEM items[] = {{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}};
    struct CASE {
        int32_t ascending;
        bool typed;
        std::vector<int> expected_order;
    };
    const CASE cases[] = {
        {1, true, {1, 4, 3, 0, 2, 5}},
        {0, true, {0, 2, 5, 3, 1, 4}},
        {1, false, {1, 4, 3, 0, 2, 5}},
    };
    for (const CASE& c : cases) {
        PTRARRAY array;
        for (ITEM& item : items) array.add(&item);
        if (c.typed) {
            array.sort(compare_keys, c.ascending);
        } else {
            array.sort(compare_untyped, c.ascending);
        }
        std::vector<int> order;
        for (int32_t i = 0; i < array.get_count(); ++i) order.push_back(array.get_as<ITEM>(i)->order);
        EXPECT_EQ(order, c.expected_order);
    }
    PTRARRAY empty;
    empty.sort(compare_keys, 1);
    EXPECT_EQ(empty.get_count(), 0);
}
