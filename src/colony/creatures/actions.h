// What a dwarf can do, and the queue of what it will do next.
#pragma once

#include "platform/types.h"

#include <array>
#include <span>

enum Action : U8 {
    ACTION_None,
    ACTION_Wait,
    ACTION_Walk,
    ACTION_Climb,
    ACTION_Fall,
    ACTION_House, // enter, stay, leave; also a lift ride
    ACTION_Dig,
    ACTION_Work,
    ACTION_Use,      // the temple object on the cell
    ACTION_Teleport, // vanish and reappear, or pass a temple door
    ACTION_Emotion,  // emotions 0..15
    ACTION_Emotion2, // emotions 16..28
    ACTION_Scripted, // a pose given by a workplace, for one tick
    ACTION_TurnCcw = 14,
    ACTION_TurnCw,
    ACTION_NumOfSorts,
};

constexpr bool NeedsCommander(Action nAction)
{
    return nAction == ACTION_Dig || nAction == ACTION_Work;
}

// Named for when they are shown.
enum Emotion : U8 {
    EMOTION_Shuffle, // drops the load
    EMOTION_Nap,
    EMOTION_Teeter, // at the edge of a hole
    EMOTION_Glad,
    EMOTION_Breather,
    EMOTION_Content,
    EMOTION_Angry,
    EMOTION_Cheer,
    EMOTION_Bored,
    EMOTION_Sulk,
    EMOTION_Puzzled,
    EMOTION_Grumble,
    EMOTION_Playful,
    EMOTION_Flinch,
    EMOTION_Despair,
    EMOTION_Merry,
    EMOTION_Fright, // before a fall
    EMOTION_Landing,
    EMOTION_Stretch,
    EMOTION_Daydream,
    EMOTION_Dynamite,
    EMOTION_Farm1 = 22, // the three kinds of work on a plantation
    EMOTION_Farm2,
    EMOTION_Farm3,
    EMOTION_Stay1, // the three pastimes of a stay in a house
    EMOTION_Stay2,
    EMOTION_Stay3,
    EMOTION_Last = 28,
    EMOTION_None = 255,
};

// The emotions that the commander counts as work: each stroke reports a step of it.
constexpr bool IsWorkEmotion(int nEmotion)
{
    return nEmotion >= EMOTION_Farm1 && nEmotion <= EMOTION_Stay3;
}

constexpr int MAX_REPEATS = 31;

// The parameter of a move that is made nRepeats + 1 times.
constexpr U8 MoveParameter(int nDirection, int nRepeats)
{
    return U8(nDirection | nRepeats << 3);
}

struct ActionEntry {
    Action nAction = ACTION_None;
    U8 nParameter = 0; // a MoveParameter; for waits and emotions their length, 0 for the usual one

    bool operator==(const ActionEntry&) const = default;
    int Direction() const { return HasLength() ? 0 : nParameter & 7; }
    int Repeats() const { return nParameter >> 3; }
    void SetRepeats(int nRepeats) { nParameter = MoveParameter(Direction(), nRepeats); }
    bool IsMove() const { return nAction == ACTION_Walk || nAction == ACTION_Climb; }
    bool IsEmotion() const { return nAction == ACTION_Emotion || nAction == ACTION_Emotion2; }
    bool HasLength() const { return nAction == ACTION_Wait || IsEmotion(); }
};

// A walk or a climb of one cell.
ActionEntry MoveEntry(int nDirection);

// Saved as it lies in memory. An entry that is all zero ends the queue.
class cActionFifo {
public:
    static constexpr int CAPACITY = 32;

    ActionEntry& Head() { return aEntries[0]; }
    const ActionEntry& Head() const { return aEntries[0]; }
    std::span<const ActionEntry> Entries() const;
    bool IsEmpty() const { return Head() == ActionEntry{}; }

    void Clear() { aEntries[0] = {}; }
    void KeepHeadOnly() { aEntries[1] = {}; }
    void ReplaceAll(Action nAction, int nParameter);

    // Leaves the last place unused, and ignores what does not fit.
    void Push(Action nAction, int nParameter);

    // Uses up one repeat of the head entry, or else the entry.
    void Advance();

    // The steps as walks and climbs, as far as they fit. With bRunOn the last one goes on and on.
    void SetRoute(std::span<const U8> aSteps, bool bRunOn);

private:
    std::array<ActionEntry, CAPACITY> aEntries{};
};
static_assert(sizeof(cActionFifo) == 64);
