// The talking dwarf: a silent clip and a speech sample, kept in step by the clip's signals. The game stands
// still meanwhile.
#pragma once

#include "ui/framework/window.h"
#include "ui/popups/halting_frame.h"
#include "ui/popups/talk_topics.h"

class cTalkWindow : public cWindowOf<cTalkWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Talk"};
    static bool LoadShared();

    cTalkWindow(const TalkLine& chosenLine, U32 nAboutId);

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    void OnCreate();
    void OnDestroy();
    void OnCommand(int nCommand);
    void OnSignal(LPARAM nSignal);
    void StartClip();
    void FinishClip();
    void Send(const char* szCommand) const;

    cHaltingFrame Frame;
    TalkLine line;
    U32 nObjectId;           // what the talk is about, or 0
    bool bCanReplay = false; // the clip has ended
    bool bSpeaking = false;
};

inline cTalkWindow* pTalkWindow = nullptr;

// For MSG_TALK. Topic 0 is the oldest waiting request. The object need not be alive.
bool OpenTalkWindow(int nTopic, const cInfo* pInfo);
