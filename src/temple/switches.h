// What a dwarf works in a temple: lights and switches.
#pragma once

#include "temple/object.h"

// State 1 is lit. A light cannot be put out.
class cJrLight final : public cJrObject {
public:
    cJrLight(int x, int y, S32 nState, JrType nType);

    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;

private:
    int Strength() const { return type - JR_Light1 + 1; }
};

// A lever is used by a dwarf. A plate is on while one stands on it, and a turnstile flips whenever one
// sets out from it in its direction.
class cJrSwitch final : public cJrObject {
public:
    U8 direction;

    cJrSwitch(int x, int y, S32 nState, JrType nType, U8 nDirection);

    void Draw() override;
    void Tick() override;
    void SetState(U8 nValue, bool bSilent) override;

private:
    bool IsBeingPassed() const;
    bool IsPressed() const;
    int Sound() const;
};
