/*
 * Keeps an ordered chain in which each node owns its successor through next and only points back
 * through prev, so the whole chain hangs from first. Additions to a non-empty list end in
 * insertAfter or insertBefore, and single removals end in removeNode; these relink the neighbours
 * and move first and last where needed. Searches walk from first with VorValue's equality.
 */
#include "vorrel/utils/VorList.h"

void VorList::unshift(VorValue data) {
    auto node = std::make_shared<VorNode>(std::move(data));
    if (!first) {
        first = last = node;
    } else {
        insertBefore(first, node);
    }
}

void VorList::push(VorValue data) {
    // An empty list goes through unshift, which sets both ends; insertAfter needs a node to link
    // to.
    if (!last) {
        unshift(std::move(data));
        return;
    }
    insertAfter(last, std::make_shared<VorNode>(std::move(data)));
}

bool VorList::contains(const VorValue& data) const {
    for (VorNode* n = first.get(); n; n = n->next.get())
        if (n->data == data) return true;
    return false;
}

void VorList::replace(const VorValue& oldData, const VorValue& newData) {
    for (VorNode* n = first.get(); n; n = n->next.get())
        if (n->data == oldData) n->data = newData;
}

void VorList::remove(const VorValue& data) {
    for (std::shared_ptr<VorNode> n = first; n; n = n->next) {
        if (n->data == data) {
            removeNode(n);
            return;
        }
    }
}

void VorList::removeNode(std::shared_ptr<VorNode> node) {
    if (!node) return;
    // A node that has left the list (or was never in it) has no links and is
    // not first; unlinking it again would cut the list.
    if (!node->prev && first != node) return;
    // The by-value parameter keeps the node alive once its owner lets go below.
    std::shared_ptr<VorNode> after = node->next;
    VorNode* before = node->prev;
    if (before)
        before->next = after;
    else
        first = after;
    // prev is a raw pointer, so last must share from the new tail's owner: removing C from A, B, C
    // takes A->next, removing B from A, B takes first.
    if (after)
        after->prev = before;
    else if (before)
        last = before->prev ? before->prev->next : first; // the owner of the new last node
    else
        last.reset();
    node->next.reset();
    node->prev = nullptr;
    node->data = VorValue();
}

VorValue VorList::shift() {
    if (!first) return {};
    // Copied before the removal, since removeNode empties the node's data.
    VorValue data = first->data;
    removeNode(first);
    return data;
}

void VorList::clear() {
    // Unlink iteratively: a long chain of owning next pointers would otherwise
    // be destroyed recursively.
    std::shared_ptr<VorNode> n = std::move(first);
    last.reset();
    while (n) {
        std::shared_ptr<VorNode> next = std::move(n->next);
        n->prev = nullptr;
        n = std::move(next);
    }
}

void VorList::insertAfter(std::shared_ptr<VorNode> node, std::shared_ptr<VorNode> newNode) {
    newNode->prev = node.get();
    // Read before node->next is overwritten, or newNode would own itself.
    newNode->next = node->next;
    if (node->next) node->next->prev = newNode.get();
    if (last == node) last = newNode;
    node->next = newNode;
}

void VorList::insertBefore(std::shared_ptr<VorNode> node, std::shared_ptr<VorNode> newNode) {
    newNode->prev = node->prev;
    newNode->next = node;
    if (!node->prev)
        first = newNode;
    else
        node->prev->next = newNode;
    // Comes last because the branch above still needs the old prev.
    node->prev = newNode.get();
}

int32_t VorList::size() const {
    int32_t n = 0;
    for (VorNode* node = first.get(); node; node = node->next.get())
        ++n;
    return n;
}
