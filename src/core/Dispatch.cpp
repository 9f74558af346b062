#include "core/Dispatch.h"

#include "core/Globals.h"
#include "core/Mailbox.h"

Dispatch::Dispatch(std::string functionName_, std::string sender_)
    : functionName(std::move(functionName_)), sender(std::move(sender_)) {}

void Dispatch::appendTarget(const std::string& name) {
    if (targets.empty()) targets.emplace_back();
    targets.back().push_back(name);
}

void Dispatch::send() {
    if (sent) return;
    sent = true;
    globals().outbox.push_back(std::make_unique<Dispatch>(std::move(*this)));
    sent = true;
}

Mailbox* resolve(const Dispatch::Path& path, const RootMap& roots) {
    if (path.empty()) return nullptr;
    auto root = roots.find(path.front());
    if (root == roots.end()) return nullptr;
    Mailbox* box = root->second;
    for (std::size_t i = 1; i < path.size() && box != nullptr; ++i)
        box = box->child(path[i]);
    return box;
}

void deliverOutbox(const RootMap& roots) {
    // Taken out first: nothing posted here can send, but the queue must be empty for the next tick even if
    // a receiver's copy constructor were to send.
    auto queued = std::move(globals().outbox);
    globals().outbox.clear();
    for (const auto& message : queued) {
        for (const auto& path : message->targets) {
            if (Mailbox* box = resolve(path, roots)) box->post(*message);
        }
    }
    while (!queued.empty())
        queued.pop_back(); // newest first, as they were queued
}
