/*
 * Creates and frees the nodes of a folder tree and counts the live ones, refusing new nodes once
 * the limit is reached. Linking is left to the caller: alloc sets only the upward parent pointer,
 * and release leaves the links of neighbouring nodes as they are.
 */
#include "model/media/media_folder.h"

#include <new>

namespace vk {

media_folder* media_folders::alloc(media_folder* parent, const uint8_t id[4], uint16_t index,
                                   const char* name) {
    if (count_ >= limit_) return nullptr;
    media_folder* folder = nullptr;
    try {
        folder = new media_folder;
        // Copying the name can throw after the node exists, so the handler deletes it; if new
        // itself threw, the pointer is still null and the delete does nothing.
        folder->name = name;
    } catch (const std::bad_alloc&) {
        delete folder;
        return nullptr;
    }
    folder->parent = parent;
    for (size_t i = 0; i < sizeof folder->id; ++i)
        folder->id[i] = id[i];
    folder->index = index;
    ++count_;
    return folder;
}

void media_folders::release(media_folder* folder) {
    if (folder == nullptr) return;
    delete folder;
    --count_;
}

// Post-order walk over the parent links, so a deep tree needs no stack.
void media_folders::release_tree(media_folder* root) {
    media_folder* node = root;
    while (node != nullptr) {
        if (node->first_child != nullptr) {
            node = node->first_child;
            continue;
        }
        // The root's own parent and sibling count as null, which keeps the walk inside this
        // subtree.
        media_folder* parent = node == root ? nullptr : node->parent;
        media_folder* sibling = node == root ? nullptr : node->next_sibling;
        // Unhooks the node before it is freed, so that coming back to the parent finds the next
        // child or none, not a dangling pointer.
        if (parent != nullptr) parent->first_child = sibling;
        release(node);
        node = sibling != nullptr ? sibling : parent;
    }
}

} // namespace vk
