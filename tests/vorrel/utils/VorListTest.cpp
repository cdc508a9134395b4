/*
 * Exercises the doubly linked VorList, whose forward links are shared pointers and whose prev
 * links are plain ones. A helper walks from first along next and compares prev and last on the
 * way, so the cases that use it check the links as well as the values. Because nodes are shared, a
 * test can hold one and inspect it after it has left the list.
 */
#include "vorrel/utils/VorList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The values from first to last, checking the links both ways.
std::vector<double> contents(const VorList& list) {
    std::vector<double> out;
    // Trails one node behind n; it starts as null because the first node must have no predecessor.
    const VorNode* prev = nullptr;
    for (const VorNode* n = list.first.get(); n; n = n->next.get()) {
        EXPECT_EQ(n->prev, prev);
        out.push_back(n->data.number());
        prev = n;
    }
    // After the walk prev is the final node, or null for an empty list, and last must agree.
    EXPECT_EQ(list.last.get(), prev);
    EXPECT_EQ(list.first == nullptr, list.last == nullptr);
    return out;
}

TEST(VorList, UnshiftPutsNewNodesInFront) {
    VorList list;
    list.unshift(1);
    EXPECT_EQ(list.first, list.last);
    list.unshift(2);
    EXPECT_EQ(list.first->data.number(), 2);
    EXPECT_EQ(list.last->data.number(), 1);
    EXPECT_EQ(list.size(), 2);
    list.unshift(3);
    EXPECT_EQ(contents(list), (std::vector<double>{3, 2, 1}));
}

TEST(VorList, PushAppends) {
    VorList list;
    list.push(1);
    list.push(2);
    list.push(3);
    EXPECT_EQ(contents(list), (std::vector<double>{1, 2, 3}));
}

TEST(VorList, ShiftTakesTheFirstValue) {
    VorList list;
    EXPECT_TRUE(list.shift().isNone());
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.size(), 0);
    list.push(1);
    list.push(2);
    EXPECT_EQ(list.shift().number(), 1);
    EXPECT_EQ(contents(list), (std::vector<double>{2}));
    EXPECT_EQ(list.shift().number(), 2);
    // Taking the only node has to clear both first and last.
    EXPECT_EQ(contents(list), (std::vector<double>{}));
}

TEST(VorList, RemoveUnlinksOnlyTheNearestOccurrence) {
    VorList list;
    for (double v : {1, 7, 2, 7, 3})
        list.push(v);
    list.remove(7);
    // The search runs from the front: the 7 at index 1 goes, the one at index 3 stays.
    EXPECT_EQ(contents(list), (std::vector<double>{1, 2, 7, 3}));
    list.remove(99);
    EXPECT_EQ(list.size(), 4);
    list.remove(3); // the last node
    EXPECT_EQ(contents(list), (std::vector<double>{1, 2, 7}));
    list.remove(1); // the first node
    EXPECT_EQ(contents(list), (std::vector<double>{2, 7}));
}

TEST(VorList, ReplaceChangesEveryOccurrence) {
    VorList list;
    for (double v : {7, 1, 7})
        list.push(v);
    list.replace(7, 8);
    EXPECT_EQ(contents(list), (std::vector<double>{8, 1, 8}));
    EXPECT_TRUE(list.contains(8));
    EXPECT_FALSE(list.contains(7));
}

TEST(VorList, RemoveNodeClearsTheNodeAndIsSafeTwice) {
    VorList list;
    for (double v : {1, 2, 3})
        list.push(v);
    // Holding the node keeps it alive after removal, so its cleared fields can be read.
    std::shared_ptr<VorNode> middle = list.first->next;
    list.removeNode(middle);
    EXPECT_TRUE(middle->data.isNone());
    EXPECT_EQ(middle->next, nullptr);
    EXPECT_EQ(middle->prev, nullptr);
    EXPECT_EQ(contents(list), (std::vector<double>{1, 3}));
    // With both links null it resembles a list's only node; treating it as one would lose 1 and 3.
    list.removeNode(middle); // no longer in the list: nothing happens
    EXPECT_EQ(contents(list), (std::vector<double>{1, 3}));
    // Taken before the first node goes, after which this node is both first and last.
    std::shared_ptr<VorNode> only = list.last;
    list.removeNode(list.first);
    list.removeNode(only);
    EXPECT_EQ(contents(list), (std::vector<double>{}));
}

TEST(VorList, InsertAfterAndBefore) {
    VorList list;
    list.push(1);
    // Grows as 1,3 then 1,2,3 then 0,1,2,3 then 0,0.5,1,2,3; inserting at either end must also
    // move last or first.
    list.insertAfter(list.last, std::make_shared<VorNode>(3));
    list.insertBefore(list.last, std::make_shared<VorNode>(2));
    list.insertBefore(list.first, std::make_shared<VorNode>(0));
    list.insertAfter(list.first, std::make_shared<VorNode>(0.5));
    EXPECT_EQ(contents(list), (std::vector<double>{0, 0.5, 1, 2, 3}));
}

TEST(VorList, ObjectsCompareByIdentityTextsByValue) {
    // Equal values on purpose, so that only the address can tell a from b.
    int a = 1, b = 1;
    VorList list;
    list.push(&a);
    list.push(std::string("task"));
    EXPECT_TRUE(list.contains(&a));
    EXPECT_FALSE(list.contains(&b));
    EXPECT_TRUE(list.contains("task"));
    list.remove(&b);
    EXPECT_EQ(list.size(), 2);
    list.remove(&a);
    EXPECT_EQ(list.size(), 1);
}

TEST(VorList, ClearEmptiesALongList) {
    VorList list;
    // Long enough that releasing the chain recursively, each node freeing its next, could exhaust
    // the stack.
    for (int i = 0; i < 200000; ++i)
        list.push(i);
    std::shared_ptr<VorNode> held = list.first->next;
    list.clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.last, nullptr);
    EXPECT_EQ(held->data.number(), 1); // a node someone holds stays valid
}

} // namespace
