// cPostIt: the player's note on a cell, free or pinned to a workplace, with two lines of text and an alarm.
#pragma once

#include "colony/places/workplace.h"

constexpr S32 ALARM_RunOut = 1; // where an alarm stops

// x2 is the anchor column. xWork counts the extra cells to its left and yWork is the style; the box and
// nDirY follow those two when the note is next drawn.
class cPostIt : public cWorkPlace {
public:
    bool bBelow = false; // it hangs under its place
    cWorkPlace* pAttached = nullptr;
    bool bRedraw = true;
    S32 nAlarm = 0; // ticks; 0 for none
    U32 nHotKey = 0;
    std::string sText;

    cPostIt(int x, int y, cWorkPlace* pPlace);
    explicit cPostIt(FromBlock);
    ~cPostIt() override;

    static bool IsPossible(int x, int y, const cInfo* pPlace);

    BlockType Serialize(bool bSave) override;
    POINT GetPos() const override;
    bool HitTest(int px, int py) const override;
    int Command(int nCode) override;
    void Draw(int) override {}
    void EveryTickProcess() override;
    void WorkStep(cDwarf*, int) override {}
    void WorkerEvent(cDwarf*, WorkerReport) override {}
    void Remove() override;

    std::string AlarmText() const; // minutes and seconds
    void Acknowledge();            // the player has looked at it, so an alarm that has rung is over

    static void DrawAll(int nLayer);
    void DrawNote(int nLayer);

private:
    void FollowWidthAndStyle();
};

// A third line runs on in the second.
std::array<std::string, 2> SplitNoteText(const std::string& sText);

// The note whose alarm ran out, for the information panel. Both are cleared if that note is deleted.
extern cPostIt* pPostItToShow;
extern bool bShowPostIt;
void RequestPostIt(cPostIt* pNote);

// Removes the notes that are pinned to an object which is about to go.
void DetachPostIts(const cInfo* pInfo);

// The notes' pictures (post_it_tiles.cpp). InitPostItTiles fails when their backgrounds are missing.
bool InitPostItTiles();
void ExitPostItTiles();
const U8* RenderPostItTile(const cPostIt* pNote, int nTile);
void ForgetPostItTiles(const cPostIt* pNote);
