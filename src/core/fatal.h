// The fatal-error box in which every broken invariant ends.
#pragma once

// Shows the box and writes the text to standard error. OK ends the calling thread; Cancel breaks into
// the debugger and returns, so a caller must survive its failed check.
[[gnu::format(printf, 1, 2), gnu::cold]] void Quit(const char* szFormat, ...);

// The fixed label of a check, by which a player's report is found. It does not name our files.
struct CheckLabel {
    const char* szModule;
    int nLine;
};

// The six fatal texts; each comes with or without the failed expression.
[[gnu::cold]] void QuitGeneralFailure(CheckLabel label, const char* szExpression = nullptr);
[[gnu::cold]] void QuitWithMessage(const char* szMessage, CheckLabel label,
                                   const char* szExpression = nullptr);
[[gnu::cold]] void QuitOutOfMemory(CheckLabel label, const char* szExpression = nullptr);

// A general failure unless the condition holds. Returns the condition.
inline bool Verify(bool bCondition, CheckLabel label, const char* szExpression = nullptr)
{
    if (!bCondition) [[unlikely]]
        QuitGeneralFailure(label, szExpression);
    return bCondition;
}
