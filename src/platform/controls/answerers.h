// Those who answer dialogs in the player's place (platform/test_control.h).
#pragma once

#include "platform/test_control.h"

// Nothing: the dialog is to open.
std::optional<BoxAnswer> AskBoxAnswerer(const ShownBox& box);
std::optional<std::string> AskFileDialogAnswerer(const OPENFILENAMEA& request);
