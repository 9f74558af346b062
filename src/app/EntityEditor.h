#pragma once
#include <memory>
#include <string>

class Entity;
class GameFrame;
class wxTextCtrl;

// The editor's side panel for one entity and the commands on its buttons. The panel shows the name with
// "rename", a tree book of one page per component (type-name order, none for the pointer's follower),
// each page ending with the component's "sleeping" box, then "delete", "save" with the export name,
// "sleep", "wake" and "add C". Everything runs on the GUI thread, between the game's ticks.

// The export name, kept across selections: the file "save" writes is Config/<name>.ntt, or
// Config/<template name>.ntt while it is empty.
std::string& exportName();

// Replaces the frame's side panel by a new one for entity.
void buildEntityEditor(GameFrame& frame, const std::shared_ptr<Entity>& entity);

// Files entity under the box's text; a name already in use changes nothing and the box keeps the text.
void renameEntity(Entity& entity, const wxTextCtrl& box);
// Writes entity to its export file; false when the name would leave Config/ or the file failed.
bool exportEntity(const Entity& entity);
// Asks for a component type in a modal "choose component" dialog and attaches it to the entity of that
// name, which may have gone meanwhile (then nothing happens). The open panel is not rebuilt.
void addComponentTo(const std::string& entityName);

// Connects the editor components and every component whose editor buttons add or remove bound records
// to the frame's side panel, for the frame's lifetime; disconnect before the frame goes.
void connectSidePanel(GameFrame& frame);
void disconnectSidePanel();
