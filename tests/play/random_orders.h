// A player without a plan, who gives the colony every kind of order. Most are sensible, so that it grows;
// some are impossible, or undo others.
#pragma once

#include "chance.h"
#include "colony/places/workplace.h"

class cRandomOrders {
public:
    explicit cRandomOrders(cDice& ownDice) : dice(ownDice) {}

    void GiveOne(); // between two ticks

private:
    cDice& dice;

    POINT WildCell();
    bool HasEnoughWork(WorkPlaceType nType);
    template <class Suits, class Make>
    void Place(WorkPlaceType nType, Suits suits, Make make);

    void DigTunnel();
    void DigCave();
    void BuildLadder();
    void BuildBridge();
    void BuildMine();
    void BuildLiftStop();
    void BuildDwelling();
    void BuildAnyHouse();
    void BuildHouse(int nSort);
    void Plant();
    void PutUpSign();
    void PinNote();

    void OrderPlace();
    void OrderDwarf();
    void SendFamilyHome();
    void SetWorkers();
    void EditSlot();
    void FlipSwitch();

    void DropGift();
    void SupplyHouse();
    void CheerUp();
    void WelcomeStranger();
};
