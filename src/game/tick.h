// The Main thread's side of the tick. The Sync thread (SyncLoop) sets the pace.
#pragma once

// Between the render pass and the present pass.
void WaitTick();

// Right after the present pass, for the load figures.
void StampWorkStart();
