#pragma once

// Runs the test cases inside the toolkit on the X server of DISPLAY: the toolkit is initialised, an
// event loop is active while the cases run, and a failed toolkit assertion fails the running case
// instead of opening a message box that would wait for a click. The exit status of the cases, or 1 if
// the toolkit could not start.
int runTestsUnderToolkit(int argc, char** argv);
