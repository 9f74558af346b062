#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Dispatch.h"

// The inbox of one receiver. An entity's mailbox has one child per component, keyed by type name, so a
// message to entity name then type name reaches one component. Receivers take messages newest first.
class Mailbox {
public:
    void post(const Dispatch& message) { inbox.push_back(message); }
    // Callers check empty() first.
    Dispatch take();
    bool empty() const { return inbox.empty(); }
    std::size_t size() const { return inbox.size(); }
    void clear() { inbox.clear(); }
    void addChild(const std::string& name, Mailbox* mailbox) { children.emplace(name, mailbox); }
    void removeChild(const std::string& name) { children.erase(name); }
    Mailbox* child(const std::string& name) const;

    std::vector<Dispatch> inbox; // oldest first
    std::map<std::string, Mailbox*> children;
};
