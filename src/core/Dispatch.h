#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/xAction.h"

class Mailbox;

// A named message: what the receiver should do, who sent it, where it goes and its typed arguments.
// Sending hands it to the process-wide outbox; the next world step posts a copy into the mailbox of every
// target that resolves then. Nothing is delivered synchronously.
class Dispatch : public xAction {
public:
    using Path = std::vector<std::string>;

    Dispatch() = default;
    Dispatch(std::string functionName, std::string sender);

    // Sending a message is its update when it is run as an action.
    void update() override { send(); }

    void addTarget(const std::string& name) { targets.push_back(Path{name}); }
    // Extends the last path: entity name first, component type name second.
    void appendTarget(const std::string& name);

    void addString(std::string value) { appendString(arguments, std::move(value)); }
    void addFloat(float value) { appendFloat(arguments, value); }
    void addBool(bool value) { appendBool(arguments, value); }
    void addPoint(Point value) { appendPoint(arguments, value); }
    void addState(std::shared_ptr<SystemState> value) { appendState(arguments, std::move(value)); }
    void addListener(InputListener* value) { appendListener(arguments, value); }

    // Moves the message into the outbox, which owns it until the next delivery. This object is left
    // empty with sent set; a message is sent once.
    void send();

    std::string functionName;
    std::string sender;
    std::vector<Path> targets;
    bool sent = false;
};

using RootMap = std::map<std::string, Mailbox*>;

// Empty path or any missing name gives nullptr.
Mailbox* resolve(const Dispatch::Path& path, const RootMap& roots);

// Posts a copy of every queued message into each of its targets, in send order, then destroys the queue.
void deliverOutbox(const RootMap& roots);
