#pragma once
#include "vorrel/utils/VorNode.h"

#include <cstdint>
#include <memory>

// A doubly linked list of values. `first` has no prev, `last` no next; both
// are null exactly when the list is empty. Values compare as VorValue does
// (identity for objects, value for numbers and texts).
class VorList {
public:
    std::shared_ptr<VorNode> first;
    std::shared_ptr<VorNode> last;

    VorList() = default;
    ~VorList() { clear(); }
    VorList(const VorList&) = delete;
    VorList& operator=(const VorList&) = delete;

    void unshift(VorValue data);
    void push(VorValue data);
    bool contains(const VorValue& data) const;
    // Every node holding old gets the new value.
    void replace(const VorValue& oldData, const VorValue& newData);
    // Unlinks only the first node (from `first`) that holds the value.
    void remove(const VorValue& data);
    // Unlinks the node and clears its data and links; a node that is not in
    // this list is left alone.
    void removeNode(std::shared_ptr<VorNode> node);
    // The first value, taken out of the list; none on an empty list.
    VorValue shift();
    void clear();
    // Nodes are taken by value: callers pass `first` or `last`, which these change.
    void insertAfter(std::shared_ptr<VorNode> node, std::shared_ptr<VorNode> newNode);
    void insertBefore(std::shared_ptr<VorNode> node, std::shared_ptr<VorNode> newNode);
    // Counted by walking the list.
    int32_t size() const;
};
