// The books of a visit, which the temple's entrance keeps: what is there to collect, and what was won.
#pragma once

// Removes what earlier visits took, counts the rest and sets the gauges.
void JrTakeStock();

// Records what was taken, pays the party and sends it home.
void JrSettleVisit();
