#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

class Level;

// Makes a fresh level object for a visit to a level file.
using LevelFactory = std::function<std::unique_ptr<Level>(const std::string& file)>;

// The scripted levels of the story by level file name. Every other file opens as a plain Level.
std::map<std::string, LevelFactory> storyLevels();
