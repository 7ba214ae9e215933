/*
 * Exercises the core helpers one at a time, without building a colony. The memory and thread
 * checks read shared counters and a shared table, so the thread test clears that table before and
 * after its run. Threads and message boxes go through the machine support: a box is given its
 * answer first, then the code that shows it runs.
 */
#include "core/crc.h"
#include "core/fatal.h"
#include "core/game_threads.h"
#include "core/locks.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/ring_list.h"
#include "core/text.h"
#include "support/machine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Node : cRingList<Node> {
    int nValue = 0;
};

std::vector<int> ValuesOf(Node* pHead)
{
    std::vector<int> anValues;
    for (const Node* pNode : Node::Walk(pHead))
        anValues.push_back(pNode->nValue);
    return anValues;
}

} // namespace

TEST(RingList, StaysClosedBackwardsWhereverAnElementLeaves)
{
    Node* pHead = nullptr;
    std::array<Node, 4> aNodes;
    for (Node& node : aNodes) {
        // The value is the count before appending, so the nodes hold 0, 1, 2 and 3 in order.
        node.nValue = Node::Count(pHead);
        Node::Append(pHead, &node);
    }
    Node::Unlink(pHead, &aNodes[1]);
    EXPECT_THAT(ValuesOf(pHead), ElementsAre(0, 2, 3));
    // An element that is not in the ring gets the length as its index, here 3.
    EXPECT_EQ(Node::IndexOf(pHead, &aNodes[1]), 3);

    Node::Unlink(pHead, &aNodes[3]);
    // The element before the head is the tail, so this proves the backward link was mended.
    EXPECT_EQ(Node::Previous(pHead), &aNodes[2]);
    Node::Unlink(pHead, &aNodes[0]);
    EXPECT_EQ(Node::Previous(pHead), &aNodes[2]);
    Node::Unlink(pHead, &aNodes[2]);
    EXPECT_EQ(pHead, nullptr);
}

TEST(Memory, BlocksAreFilledAndCounted)
{
    auto* pBlock = static_cast<U8*>(MultiNew(1));
    EXPECT_THAT(std::vector(pBlock, pBlock + 4), testing::Each(0x66));
    EXPECT_EQ(nAllocCount, 1);
    MultiDelete(pBlock);
    // Freeing null leaves the block count alone and is tallied separately.
    FreeMemory(nullptr);
    EXPECT_EQ(nAllocCount, 0);
    EXPECT_EQ(nNullDeletes, 1);
}

TEST(Quit, OkEndsTheThreadAndFreesItsLocksWhileCancelReturns)
{
    AnswerNextBox(IDOK);
    EXPECT_FALSE(RunsToItsEnd([] {
        const cLockGuard lock(GameStateLock);
        AllocMemory(0);
    }));
    EXPECT_EQ(ShownBoxes().back().sText,
              "Fatal Error: General failure. (WINDOWS\\MULTINEW,55: size) \n\rPress Cancel to Debug");
    // This would wait forever if the ended thread still held the lock.
    const cLockGuard lock(GameStateLock);

    AnswerNextBox(IDCANCEL);
    EXPECT_TRUE(RunsToItsEnd([] { Quit("%s", std::string(5000, 'x').c_str()); }));
    EXPECT_LT(ShownBoxes().back().sText.size(), 1024U);
}

TEST(Crc, LacksTheUsualInversions)
{
    static_assert(crcCompute("abc") == 0xCA6598D0);
    EXPECT_EQ(crcContinue(0, std::array<U8, 3>{'a', 'b', 'c'}), 0xCA6598D0);
    EXPECT_NE(crcBlock({}), 0U);
}

TEST(Random, AnEmptyRangeGivesZero)
{
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-7), 0);
}

TEST(Text, APatternFromDataIsNoFormat)
{
    // Only the first %s is filled; %n stays plain text.
    EXPECT_EQ(FillPattern("%n %s %s", "Abor"), "%n Abor %s");
}

TEST(ThreadTable, AThreadTakesTheEntryOfAnEarlierOneOfItsName)
{
    ClearThreadTable();
    std::vector<int> anNumbers;
    // Names match regardless of case, so the third thread gets number 2 again.
    for (const char* szName : {"Sync thread", "Main thread", "MAIN thread"}) {
        U32 nId = 0;
        const HANDLE hThread =
            CreateGameThread([&] { anNumbers.push_back(CurrentThreadNumber()); }, nId, szName);
        EXPECT_EQ(FindThreadId(hThread), nId);
        // The thread starts suspended, so its id is looked up before it runs.
        ResumeThread(hThread);
        WaitForSingleObject(hThread, INFINITE);
        CloseHandle(hThread);
    }
    EXPECT_THAT(anNumbers, ElementsAre(1, 2, 2));
    EXPECT_EQ(CurrentThreadNumber(), 31) << "the test's own thread has no entry";
    ClearThreadTable();
}
