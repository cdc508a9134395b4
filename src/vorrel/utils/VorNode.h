#pragma once
#include "vorrel/utils/VorValue.h"

#include <memory>

// One node of a VorList. The list shares ownership of its nodes with whoever
// holds one, so a node taken out of the list (its links cleared) stays valid.
class VorNode {
public:
    std::shared_ptr<VorNode> next;
    VorNode* prev = nullptr; // not owning: the predecessor owns this node through next
    VorValue data;

    explicit VorNode(VorValue data = {}) : data(std::move(data)) {}
};
