/*
 * Quits on a row outside the map, and finds a cell's ground layer from its column's bounds.
 */
#include "world/grid.h"

#include "core/fatal.h"

void QuitOutOfBounds()
{
    QuitWithMessage("Out of Bounds", {"INCLUDE\\MAP", 153});
}

int GroundLayer(int x, int y)
{
    if (!pLayerTable)
        return GROUND_LAYERS - 1;
    const auto [yLayer1, yLayer2] = (*pLayerTable)[WrapColumn(x)];
    return y < yLayer1 ? 0 : y < yLayer2 ? 1 : 2;
}
