/*
 * Takes messages from the back of the inbox and finds child mailboxes by name.
 */
#include "core/Mailbox.h"

Dispatch Mailbox::take() {
    Dispatch newest = std::move(inbox.back());
    inbox.pop_back();
    return newest;
}

Mailbox* Mailbox::child(const std::string& name) const {
    auto it = children.find(name);
    return it == children.end() ? nullptr : it->second;
}
