// The machine that every test runs on. The test's body is a game thread on the virtual clock, with no
// display and no disc; the user's folders are fresh ones; the program's folder, which is also the current
// one, holds the built data. platform/test_control.h has the mouse, keys, clock and screen.
#pragma once

#include "platform/resource_format.h"
#include "platform/test_control.h"
#include "platform/threads.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// A host path in the test's own folder, which is removed afterwards. The layer's calls take it too.
std::string TempPath(const std::string& sName = "");

// Whole files, by host path. Writing makes the folders on the way.
void WriteHostFile(const std::string& sPath, std::span<const U8> data);
void WriteHostFile(const std::string& sPath, const std::string& sText);
std::string ReadHostFile(const std::string& sPath);

// Moves the program to TempPath(), with just these resources.
void UseResources(std::vector<Resource> aResources);

// Starts a game thread, for instance with the whole program, and settles.
HANDLE StartThread(std::string sName, std::function<void()> body);
bool HasEnded(HANDLE hThread);
// Runs the body on a thread of its own and waits for its end. False if ExitThread cut it short.
bool RunsToItsEnd(const std::function<void()>& body);

// A box or file dialog for which no answer is queued fails the test and ends it; so does, at the test's
// end, an answer that nobody asked for.
void AnswerNextBox(BoxAnswer nAnswer);
void AnswerNextFileDialog(std::string sPath); // may be relative to the dialog's first folder
void CancelNextFileDialog();
// From now on those without an answer open, to be worked with mouse and keys.
void LetDialogsOpen();

const std::vector<ShownBox>& ShownBoxes();
const std::vector<OPENFILENAMEA>& ShownFileDialogs();

// Writes sName.png into the folder that the environment's DELVMOOR_SHOTS names, if it names one.
void KeepScreenshot(const std::string& sName);

// The test program calls these around each test.
void SwitchMachineOn();
void SwitchMachineOff();
