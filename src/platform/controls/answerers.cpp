/*
 * Keeps one callback for message boxes and one for file dialogs, which can give the answer before
 * a dialog opens. Setting a callback replaces the one before, and setting an empty function
 * removes it, after which asking yields nothing.
 */
#include "platform/controls/answerers.h"

namespace {

std::function<std::optional<BoxAnswer>(const ShownBox&)> boxAnswerer;
std::function<std::optional<std::string>(const OPENFILENAMEA&)> fileDialogAnswerer;

} // namespace

void SetBoxAnswerer(std::function<std::optional<BoxAnswer>(const ShownBox&)> answerer)
{
    boxAnswerer = std::move(answerer);
}

void SetFileDialogAnswerer(std::function<std::optional<std::string>(const OPENFILENAMEA&)> answerer)
{
    fileDialogAnswerer = std::move(answerer);
}

std::optional<BoxAnswer> AskBoxAnswerer(const ShownBox& box)
{
    return boxAnswerer ? boxAnswerer(box) : std::nullopt;
}

std::optional<std::string> AskFileDialogAnswerer(const OPENFILENAMEA& request)
{
    return fileDialogAnswerer ? fileDialogAnswerer(request) : std::nullopt;
}
