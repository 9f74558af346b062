#pragma once

// The names the office's script looks up in "office.lvl": entities, and the textures whose showing
// finishes a step. The level source writes the file with the same names.
namespace OfficeNames {
inline constexpr const char* reason = "level"; // the office's revealed entities sleep and wake for it
inline constexpr const char* music = "office.wav";
inline constexpr const char* musicSender = "playerC";

// Entities.
inline constexpr const char* timeClock = "timeClock";
inline constexpr const char* bossTalk = "bossTalk";
inline constexpr const char* needCoffee = "needCoffee";
inline constexpr const char* madeCoffee = "madeCoffee";
inline constexpr const char* blocking = "blocking";
inline constexpr const char* wordShield = "wordShield";
inline constexpr const char* compScreen = "compScreen";
inline constexpr const char* printerBroken = "printerBroken";
inline constexpr const char* needInk = "needInk";
inline constexpr const char* plug = "plug";
inline constexpr const char* confused = "confused";
inline constexpr const char* colorAnswer = "colorAnswer";
inline constexpr const char* magenta = "magenta";
inline constexpr const char* cyan = "cyan";
inline constexpr const char* yellow = "yellow";
inline constexpr const char* reportDone = "reportDone";
inline constexpr const char* anger = "anger";
inline constexpr const char* desk = "desk";
inline constexpr const char* lamp = "lamp";
inline constexpr const char* picture = "picture";
inline constexpr const char* bossDesk = "bossDesk";
inline constexpr const char* bossLamp = "bossLamp";
inline constexpr const char* bossPicture = "bossPicture";
inline constexpr const char* exit = "exit";

// Textures that finish a step. The three cartridges show their own names when set right.
inline constexpr const char* workScreen = "work-screen";
inline constexpr const char* plugged = "plugged";
inline constexpr const char* clockAtFive = "office-clock-at-five";
// The blanks the telescope turns the furniture into.
inline constexpr const char* deskBlank = "1280x1280-alpha";
inline constexpr const char* lampBlank = "128x256-alpha";
inline constexpr const char* pictureBlank = "128x128-alpha";
} // namespace OfficeNames
