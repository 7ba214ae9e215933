// The layer's state is made on first use and never destroyed, so that the constructors and destructors of
// the program's globals may call the layer.
#pragma once

template <class State>
State& Lasting()
{
    static State* const pState = new State();
    return *pState;
}
