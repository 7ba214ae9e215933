// The process's entry.

#include "game/start_up.h"
#include "platform/host/host.h"
#include "platform/latin1.h"
#include "platform/window.h"

int main(int nArguments, char** aszArguments)
{
    constexpr HINSTANCE ONLY_INSTANCE{1};
    std::string sCommandLine;
    // Starts at 1 because WinMain's command line does not include the program's name. The
    // arguments are joined by single blanks, without quotes.
    for (int nArgument = 1; nArgument < nArguments; ++nArgument)
        sCommandLine += (nArgument > 1 ? " " : "") + Utf8ToLatin1(aszArguments[nArgument]);
    return RunOnHost([&] { return WinMain(ONLY_INSTANCE, nullptr, sCommandLine.c_str(), SW_SHOWNORMAL); });
}
