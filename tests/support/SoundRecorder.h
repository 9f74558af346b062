#pragma once
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/ComponentManager.h"
#include "core/Dispatch.h"

// What the sound system was told, in the order it took the messages.
class SoundRecorder : public ComponentManager {
public:
    void processMessages() override {
        while (!mailbox.empty()) {
            Dispatch message = mailbox.take();
            senders.push_back(message.sender);
            if (message.functionName == SoundMessages::footstep)
                footsteps.push_back(takeBool(message.arguments));
            else if (message.functionName == SoundMessages::soundPlay) {
                played.push_back(takeString(message.arguments));
                plays.push_back(played.back() + " from " + message.sender);
                volumes.push_back(message.arguments.empty() ? 0.0f : takeFloat(message.arguments));
            } else if (message.functionName == SoundMessages::streamPlay ||
                       message.functionName == SoundMessages::stop)
                streamCalls.push_back(message.functionName + " " + takeString(message.arguments));
        }
    }
    void clear() {
        footsteps.clear();
        played.clear();
        plays.clear();
        volumes.clear();
        senders.clear();
        streamCalls.clear();
    }

    std::vector<bool> footsteps;
    std::vector<std::string> played;
    std::vector<std::string> plays; // "file from sender", of the "soundPlay" messages only
    std::vector<float> volumes;     // the volume each "soundPlay" asked for (0: the listed one)
    std::vector<std::string> senders;
    std::vector<std::string> streamCalls; // "function file" of the "streamPlay" and "stop" messages
};
