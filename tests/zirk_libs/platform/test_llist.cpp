// Tests of LLIST, PTRLLIST and the deferred-deletion queue.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zirk/deferred_delete.h"
#include "zirk/llist.h"

namespace {

// Checks the two list classes through their cursor, insertion and removal rules, then the queue
// that postpones the deletion of objects. The callbacks and the TRACKED class write to global
// logs, and the tests compare those logs to prove both what happened and in which order. The logs
// outlive a test, so they are cleared before the part that is measured. The deferred-deletion
// tests share a fixture that registers a listener and afterwards empties the queue.
std::vector<std::string> removed_texts;
// Reads the item as text, so items must be stored with their terminating zero. The text is copied
// here because the node's storage does not outlast the removal.
void record_removed_text(void* item) { removed_texts.emplace_back(static_cast<const char*>(item)); }

std::vector<void*> removed_pointers;
// A pointer list passes on the stored pointer itself, not the address of the node's copy of it, so
// the log can be compared with the addresses of the test's variables.
void record_removed_pointer(void* item) { removed_pointers.push_back(item); }

// Walks with the list's own cursor, so any position the caller had is lost. A null item would end
// the walk early.
std::vector<int*> walk_forward(PTRLLIST& list) {
    std::vector<int*> seen;
    list.set_cursor_to_first();
    while (void* p = list.next()) seen.push_back(static_cast<int*>(p));
    return seen;
}

// The same walk over the backward links, which a faulty insertion could break while the forward
// ones still look right.
std::vector<int*> walk_backward(PTRLLIST& list) {
    std::vector<int*> seen;
    list.set_cursor_to_last();
    while (void* p = list.previous()) seen.push_back(static_cast<int*>(p));
    return seen;
}

}  // namespace

TEST(LList, InsertCopiesTheBytes) {
    LLIST list;
    char text[] = "abc";
    // Four bytes include the terminating zero. Changing the source afterwards shows that the list
    // holds its own copy.
    ASSERT_TRUE(list.insert(text, 4));
    text[0] = 'z';
    list.set_cursor_to_first();
    LLIST_NODE* node = nullptr;
    const char* item = static_cast<const char*>(list.next(&node));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item, "abc");
    EXPECT_EQ(node, list.get_first());
    EXPECT_EQ(list.next(), nullptr);

    EXPECT_FALSE(list.insert(text, -1));
    EXPECT_FALSE(list.insert(text, LLIST::MAX_ITEM_SIZE + 1));
    std::vector<char> big(LLIST::MAX_ITEM_SIZE, 'x');
    // The limit itself is still allowed; the two refused inserts above added no node, so the count
    // ends at 2.
    EXPECT_TRUE(list.insert(big.data(), LLIST::MAX_ITEM_SIZE));
    EXPECT_EQ(list.get_count(), 2);
}

TEST(LList, InsertPlacesTheNodeByTheCursor) {
    int v[5] = {0, 1, 2, 3, 4};
    struct CASE {
        const char* name;
        int cursor_steps;  // -1: no cursor; else the cursor is on node k
        std::vector<int> expected;
    };
    const CASE cases[] = {
        {"no cursor: appended", -1, {0, 1, 2, 4}},
        {"cursor on the head: new head", 0, {4, 0, 1, 2}},
        {"cursor in the middle: before it", 1, {0, 4, 1, 2}},
        {"cursor on the tail: before it", 2, {0, 1, 4, 2}},
    };
    for (const CASE& c : cases) {
        PTRLLIST list;
        for (int i = 0; i < 3; ++i) list.insert(&v[i]);
        // Makes the starting point explicit, as the position of an insert depends on the cursor
        // alone.
        list.set_cursor(nullptr);
        if (c.cursor_steps >= 0) {
            list.set_cursor_to_first();
            // From the first node, each call moves the cursor one node on, so k calls leave it on
            // node k.
            for (int i = 0; i < c.cursor_steps; ++i) list.next();
        }
        ASSERT_TRUE(list.insert(&v[4])) << c.name;
        std::vector<int> values;
        for (int* p : walk_forward(list)) values.push_back(*p);
        EXPECT_EQ(values, c.expected) << c.name;
        std::vector<int> backward;
        // Putting each item in front turns the backward walk round, so both walks compare with the
        // same expected list.
        for (int* p : walk_backward(list)) backward.insert(backward.begin(), *p);
        EXPECT_EQ(backward, c.expected) << c.name;
        EXPECT_EQ(list.get_count(), 4);
    }
}

TEST(LList, RemovingWhileWalkingIsSafe) {
    int v[4] = {0, 1, 2, 3};
    PTRLLIST list(record_removed_pointer);
    for (int& x : v) list.insert(&x);
    removed_pointers.clear();
    list.set_cursor_to_first();
    LLIST_NODE* node = nullptr;
    while (int* p = static_cast<int*>(list.next(&node))) {
        // next() has already moved the cursor past the node it returned, so removing that node
        // leaves the walk intact. Items 0 and 2 go while 1 and 3 are still visited.
        if (*p % 2 == 0) list.remove_node(node);
    }
    EXPECT_EQ(walk_forward(list), (std::vector<int*>{&v[1], &v[3]}));
    EXPECT_EQ(removed_pointers, (std::vector<void*>{&v[0], &v[2]}));
    EXPECT_EQ(list.get_count(), 2);
}

TEST(LList, RemovingTheCursorNodeClearsTheCursor) {
    int v[3] = {0, 1, 2};
    PTRLLIST list;
    for (int& x : v) list.insert(&x);
    list.set_cursor_to_first();
    list.next();  // the cursor is now on v[1]
    EXPECT_TRUE(list.remove(&v[1]));
    // The cursor does not slide on to v[2]; it becomes null and a walk in progress ends there
    // until the cursor is set again.
    EXPECT_EQ(list.get_cursor(), nullptr);
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(walk_forward(list), (std::vector<int*>{&v[0], &v[2]}));
}

TEST(LList, RemoveByItem) {
    int v[3] = {0, 1, 2};
    int other = 9;
    PTRLLIST list(record_removed_pointer);
    for (int& x : v) list.insert(&x);
    removed_pointers.clear();
    // An unknown pointer is a plain false, and the callback hears nothing.
    EXPECT_FALSE(list.remove(&other));
    EXPECT_TRUE(removed_pointers.empty());
    EXPECT_TRUE(list.remove(&v[2]));  // the tail
    EXPECT_TRUE(list.remove(&v[0]));  // the head
    // With both ends gone the remaining node must be first and last at once.
    EXPECT_EQ(list.get_first(), list.get_last());
    EXPECT_EQ(PTRLLIST::stored_pointer(list.get_first()), &v[1]);
    EXPECT_EQ(removed_pointers, (std::vector<void*>{&v[2], &v[0]}));

    LLIST bytes(record_removed_text);
    bytes.insert("one", 4);
    bytes.insert("two", 4);
    removed_texts.clear();
    // The literal has the same text but another address than the stored copy, and the address is
    // what counts.
    EXPECT_FALSE(bytes.remove("two"));  // a plain list finds nodes by their copy
    bytes.set_cursor_to_last();
    // Starting from the last node, the first previous() returns that last item, the stored "two".
    void* copy = bytes.previous();
    EXPECT_TRUE(bytes.remove(copy));
    EXPECT_EQ(removed_texts, std::vector<std::string>{"two"});
}

TEST(LList, RemoveAllTellsEveryItemAndKeepsTheCallback) {
    int v[3] = {0, 1, 2};
    removed_pointers.clear();
    {
        PTRLLIST list(record_removed_pointer);
        for (int& x : v) list.insert(&x);
        list.remove_all();
        EXPECT_EQ(list.get_count(), 0);
        EXPECT_EQ(list.get_first(), nullptr);
        EXPECT_EQ(list.get_last(), nullptr);
        EXPECT_EQ(removed_pointers, (std::vector<void*>{&v[0], &v[1], &v[2]}));
        list.insert(&v[1]);
    }  // the destructor tells the callback the stored pointer
    // Three from remove_all() and one from the destructor; the fourth shows that clearing the list
    // did not drop its callback.
    EXPECT_EQ(removed_pointers.size(), 4u);
    EXPECT_EQ(removed_pointers.back(), &v[1]);

    PTRLLIST list;
    EXPECT_FALSE(list.insert(&v[0], 3));  // only pointer-sized items
}

// --- Deferred deletion ----------------------------------------------------------

namespace {

// One log for listeners, callbacks and destructors, so a single comparison fixes their relative
// order.
std::vector<std::string> events;

class TRACKED : public DEFERRED_DELETABLE {
public:
    explicit TRACKED(std::string name) : name_(std::move(name)) {}
    // Marks the moment of the real deletion. Objects on the stack log here too when their scope
    // ends, which is after the comparisons in their test.
    ~TRACKED() override { events.push_back("deleted " + name_); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// The cast holds because these tests hand over nothing but TRACKED objects, and the name is
// readable because the callback runs before the destructor.
void deletion_callback(DEFERRED_DELETABLE* object, intptr_t user_value) {
    events.push_back("callback " + static_cast<TRACKED*>(object)->name() + " " + std::to_string(user_value));
}

// Queues another object while being deleted.
TRACKED* queued_during_sweep = nullptr;
// Adds to the queue while a sweep is working on it, the case in which a sweep could otherwise run
// on without end.
void queue_another(DEFERRED_DELETABLE*, intptr_t) {
    events.push_back("queue another");
    defer_deletion(queued_during_sweep, true);
}

class LISTENER : public DELETION_LISTENER {
public:
    // Must accept null, because a null object is announced to the listeners as well.
    void object_deleted(DEFERRED_DELETABLE* object) override {
        events.push_back("told " + (object ? static_cast<TRACKED*>(object)->name() : std::string("null")));
    }
};

struct DEFERRED_FIXTURE : ::testing::Test {
    LISTENER listener;
    void SetUp() override {
        events.clear();
        deletion_listeners.insert(&listener);
    }
    void TearDown() override {
        // The listener goes first, so the clean-up sweep does not report to it.
        deletion_listeners.remove(&listener);
        sweep_deferred_deletions();
        EXPECT_EQ(pending_deletions.get_count(), 0);
    }
};

}  // namespace

TEST_F(DEFERRED_FIXTURE, DeleteNowTellsListenersThenFrees) {
    auto* object = new TRACKED("a");
    object->deletion_callback = deletion_callback;
    object->deletion_user_value = 7;
    TRACKED kept("kept");
    // False announces the deletion without freeing, which a stack object requires.
    delete_object_now(&kept, false);
    delete_object_now(nullptr, true);
    delete_object_now(object, true);
    EXPECT_EQ(events,
              (std::vector<std::string>{"told kept", "told null", "told a", "callback a 7", "deleted a"}));
}

TEST_F(DEFERRED_FIXTURE, SweepHandlesOnlyWhatWasQueuedBefore) {
    auto* first = new TRACKED("first");
    first->deletion_callback = queue_another;
    queued_during_sweep = new TRACKED("later");
    TRACKED not_freed("not freed");
    ASSERT_TRUE(defer_deletion(first, true));
    ASSERT_TRUE(defer_deletion(&not_freed, false));

    sweep_deferred_deletions();
    EXPECT_EQ(events,
              (std::vector<std::string>{"told first", "queue another", "deleted first", "told not freed"}));
    // The object queued during the sweep is left waiting for the next one, and that sweep frees
    // it.
    EXPECT_EQ(pending_deletions.get_count(), 1);

    events.clear();
    sweep_deferred_deletions();
    EXPECT_EQ(events, (std::vector<std::string>{"told later", "deleted later"}));
    EXPECT_EQ(pending_deletions.get_count(), 0);
}

TEST_F(DEFERRED_FIXTURE, AnObjectIsNeverDeletedTwice) {
    auto* twice = new TRACKED("twice");
    ASSERT_TRUE(defer_deletion(twice, false));
    // The merged entry frees if either request asked for it: the earlier false does not cancel
    // this true.
    ASSERT_TRUE(defer_deletion(twice, true));  // merged: freed once
    EXPECT_EQ(pending_deletions.get_count(), 1);
    sweep_deferred_deletions();
    EXPECT_EQ(events, (std::vector<std::string>{"told twice", "deleted twice"}));

    events.clear();
    auto* direct = new TRACKED("direct");
    ASSERT_TRUE(defer_deletion(direct, true));
    // Were the entry to stay queued, the next sweep would touch freed memory.
    delete_object_now(direct, true);  // the queued deletion is dropped
    EXPECT_EQ(pending_deletions.get_count(), 0);
    sweep_deferred_deletions();
    EXPECT_EQ(events, (std::vector<std::string>{"told direct", "deleted direct"}));

    // An object a sweep only told about may be queued again, and is merged again.
    events.clear();
    TRACKED kept("kept");
    ASSERT_TRUE(defer_deletion(&kept, false));
    sweep_deferred_deletions();
    ASSERT_TRUE(defer_deletion(&kept, false));
    ASSERT_TRUE(defer_deletion(&kept, false));
    EXPECT_EQ(pending_deletions.get_count(), 1);
    sweep_deferred_deletions();
    EXPECT_EQ(events, (std::vector<std::string>{"told kept", "told kept"}));
}
