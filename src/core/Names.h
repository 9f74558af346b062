#pragma once
// Names that many files share: the well-known entities and the component type names. Each is spelled
// once here, so a typo fails to compile instead of silently finding nothing.

namespace WellKnown {
inline constexpr const char* player = "thePlayer";
inline constexpr const char* camera = "thecamera";
inline constexpr const char* mouse = "theMouse";
inline constexpr const char* prompt = "prompt";
inline constexpr const char* elevator = "theElevator";
inline constexpr const char* key = "theKey";
} // namespace WellKnown

namespace ComponentTypes {
inline constexpr const char* transform = "transformC";
inline constexpr const char* sprite = "spriteC";
inline constexpr const char* movement = "movementC";
inline constexpr const char* drag = "dragC";
inline constexpr const char* sound = "soundC";
inline constexpr const char* camera = "cameraC";
inline constexpr const char* text = "textC";
inline constexpr const char* textBuffer = "textBufferC";
inline constexpr const char* input = "inputC";
inline constexpr const char* mouseFollowLogic = "mouseFollowLogicC";
inline constexpr const char* editorCon = "editorConC";
inline constexpr const char* editor = "editorC";
inline constexpr const char* focus = "focusC";
inline constexpr const char* physics = "physicsC";
inline constexpr const char* player = "playerC";
inline constexpr const char* doorLogic = "doorLogicC";
inline constexpr const char* key = "keyC";
inline constexpr const char* clock = "clockC";
inline constexpr const char* elevator = "elevatorC";
inline constexpr const char* conveyer = "conveyerC";
inline constexpr const char* button = "buttonC";
inline constexpr const char* telescope = "telescopeC";
inline constexpr const char* conveyerChecker = "conveyerCheckerC";
inline constexpr const char* prompt = "promptC";
inline constexpr const char* dialog = "dialogC";
inline constexpr const char* word = "wordC";
inline constexpr const char* swingingDoorLogic = "swingingDoorLogicC";
inline constexpr const char* controlPanel = "controlPanelC";
inline constexpr const char* fader = "faderC";
} // namespace ComponentTypes

// The sleep reason of the editor's mode switch between editing and playing.
inline constexpr const char* modeChangeReason = "modeChange";
