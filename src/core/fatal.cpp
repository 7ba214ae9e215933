/*
 * Turns a failed check into a message box and acts on the answer. The functions for the kinds of
 * failure add the check's label and any expression to their text and pass it to Quit, which ends
 * the calling thread unless the answer is Cancel.
 */
#include "core/fatal.h"

#include "core/application.h"
#include "core/text.h"
#include "platform/dialogs.h"
#include "platform/latin1.h"
#include "platform/threads.h"

#include <cstdio>
#include <new>

namespace {

constexpr std::size_t MAX_TEXT = 1000;

// The answer to the box. Without memory for its text there is only a caption, and no choice.
BoxAnswer ShowFatalBox(const char* szFormat, std::va_list arguments)
{
    try {
        // The text is cut before the hint about Cancel is added, so a long message cannot push the
        // hint out.
        const std::string sText = FormatList(szFormat, arguments).substr(0, MAX_TEXT);
        std::fprintf(stderr, "%s\n", Latin1ToUtf8(sText).c_str());
        return MessageBoxA(hMainWnd, sText + "\rPress Cancel to Debug", "Quit(...)", MB_OKCANCEL);
    } catch (const std::bad_alloc&) {
        // This box has only an OK button, so its answer is never IDCANCEL and Quit goes on to end
        // the thread.
        return MessageBoxA(hMainWnd, "", "Quit(...): Memory Error", MB_OK);
    }
}

// "(module,line)" or "(module,line: expression)".
std::string Describe(CheckLabel label, const char* szExpression)
{
    return szExpression ? Format("(%s,%d: %s)", label.szModule, label.nLine, szExpression)
                        : Format("(%s,%d)", label.szModule, label.nLine);
}

} // namespace

void Quit(const char* szFormat, ...)
{
    std::va_list arguments;
    va_start(arguments, szFormat);
    const BoxAnswer nAnswer = ShowFatalBox(szFormat, arguments);
    va_end(arguments);

    if (nAnswer != IDCANCEL)
        ExitThread();
    DebugBreak();
}

void QuitGeneralFailure(CheckLabel label, const char* szExpression)
{
    Quit("Fatal Error: General failure. %s \n", Describe(label, szExpression).c_str());
}

void QuitWithMessage(const char* szMessage, CheckLabel label, const char* szExpression)
{
    Quit("Fatal Error: %s; %s", szMessage, Describe(label, szExpression).c_str());
}

void QuitOutOfMemory(CheckLabel label, const char* szExpression)
{
    Quit("Fatal Error: Out of Memory! %s \n", Describe(label, szExpression).c_str());
}
