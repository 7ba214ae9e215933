// The small animated box that is shown around every long wait. Any thread may show or hide it.
#pragma once

void ShowSplash();
void HideSplash();
