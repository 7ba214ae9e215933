// What a dwarf can say: for each topic a few lines, each a speech sample and the clip that goes with it.
#pragma once

#include <span>

// A workplace's complaint is the topic material * 10 + reason. The temples' topics are in colony/hooks.h.
constexpr int TALK_REASON_Lacking = 3;

constexpr int ComplaintTopic(int nMaterial, int nReason)
{
    return nMaterial * 10 + nReason;
}

struct TalkLine {
    int nSample = 0;
    const char* szClip = ""; // two letters
};

// Empty for a topic about which there is nothing to say.
std::span<const TalkLine> FindTalkLines(int nTopic);
