#pragma once
#include <functional>
#include <memory>
#include <vector>

class Game;
class GraphicsManager;
class SystemManager;
class Dispatch;
struct TickData;

// The process-wide values, in one place so tests can reset them.
struct Globals {
    Globals();
    ~Globals();

    Game* game = nullptr;
    const TickData* tick = nullptr; // the game's, published while it lives (read through tickData())
    GraphicsManager* graphics = nullptr;
    SystemManager* system = nullptr;
    bool fullScreen = false;
    int frameWidth = 1280; // the remembered frame size
    int frameHeight = 840;
    // The drawn 16:10 view, in pixels: the renderer's drawing size as the window last laid it out.
    int viewWidth = 1280;
    int viewHeight = 800;
    // The file of the story level entered last, kept between runs; the main menu's Continue opens it.
    // Empty: no game to continue.
    std::string lastStoryLevel;
    std::vector<std::unique_ptr<Dispatch>> outbox; // sent messages, in send order, until delivery
    // Told of every change the level maker commits in the editor (a field edit, a whole drag, a panel
    // command), right after the change; the game keeps its undo history with it. Empty: nobody listens.
    std::function<void()> editCommitted;
};

Globals& globals();
// Back to the start-up values; queued messages are destroyed. Pointers are cleared, not deleted.
void resetGlobals();
// Tells editCommitted, if someone listens, that the level maker has just committed a change.
void noteEditCommitted();
