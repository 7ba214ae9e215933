// In a tool, a failed check of the game's file code ends the run and shows no box.
#include "core/fatal.h"

#include <stdexcept>
#include <string>

void QuitGeneralFailure(CheckLabel label, const char* szExpression)
{
    throw std::logic_error(std::string("failed check in ") + label.szModule + ": " +
                           (szExpression ? szExpression : ""));
}
