/*
 * Keeps a temple's objects in one list and gives them a common way to change, tick and draw. A
 * change of state sets changed, which lasts until the object's next Tick; the base Tick turns it
 * into redraw, so that the next frame is drawn in full. JrDrawObjects calls the virtual Draw of
 * the objects on view, and the drawing helpers turn map tiles into view tiles and fetch the sprite
 * set when it is first needed.
 */
#include "temple/object.h"

#include "audio/sound.h"
#include "core/trace.h"
#include "gfx/sprites.h"
#include "gfx/terrain.h"
#include "gfx/view.h"
#include "temple/driver.h"
#include "world/grid.h"

namespace {

// By type number.
constexpr S32 aSpriteOfType[] = {
    3000001, 3000001, 3000002, 3000003,                            // none, lights
    2000060, 2000057, 2000058, 2000059, 2001026, 2001045,          // switches
    2000047, 2000045, 2001001,                                     // stones
    2000051, 2000054, 2000300,                                     // stops
    3000016, 3000017, 2000302, 2001019,                            // doors
    3000021, 3000023, 3000022, 2001016, 3000024, 3000025, 2001017, // bonuses
    2001046, 2001025,                                              // blockers
    2000055, 2000056,                                              // elevator
    2000064, 2000052, 2000053, 2000062,                            // temple piece
    2001020, 2001063,                                              // effects
};

} // namespace

S32 JrSpriteOfType(unsigned nType)
{
    // A number past the end of the table gets the first entry.
    return aSpriteOfType[nType < std::size(aSpriteOfType) ? nType : 0];
}

const SpriteSet* JrTypeSprites(JrType nType)
{
    // The index is not checked, so nType must be below JR_NumOfTypes. A set that was not found
    // stays null and is looked up again at the next call.
    if (!pJrTypeSprites[nType])
        pJrTypeSprites[nType] = FindSprite(JrSpriteOfType(nType));
    return pJrTypeSprites[nType];
}

cJrObject::cJrObject(int x, int y, S32 nState, JrType nType)
    : tile_x(U16(x)), tile_x2(U16(x)), tile_y(U8(y)), tile_y2(U8(y)), state(nState), type(nType)
{
    // This must come before Append, or the object would find itself. A duplicate is reported but
    // still joins the list, behind the object that JrFindObjectAt goes on returning for the tile.
    if (JrFindObjectAt(x, y))
        DebugTrace("DUPLICATE JR OBBJECT AT %d,%d", x, y);
    Append(pFirst, this);
    MapLight(x, y) = 0; // unseen until light reaches it
}

cJrObject::~cJrObject()
{
    Unlink(pFirst, this);
}

void cJrObject::Draw()
{
    // A lit or active object flickers, so it is drawn in full every frame; at rest it shows image
    // 0.
    DrawPlain(state ? FlickerFrame() : 0, redraw || state);
}

void cJrObject::Tick()
{
    redraw = changed;
    changed = false;
}

void cJrObject::SetState(U8 nValue, bool /*bSilent*/)
{
    changed = ChangeState(nValue);
}

bool cJrObject::ChangeState(U8 nValue)
{
    // JR_Toggle is 2 and state is 0 or 1, so a toggle always gets past this test.
    if (nValue == state)
        return false;
    state = nValue == JR_Toggle ? !state : nValue;
    changed = true;
    ever_changed = true;
    return true;
}

int cJrObject::FlickerFrame() const
{
    return 1 + nJrPhase3[TilePattern(tile_x, tile_y)];
}

const U8* cJrObject::OwnImage(int nImage)
{
    if (!sprites)
        sprites = FindSprite(JrSpriteOfType(type));
    return SpriteImage(sprites, nImage);
}

void cJrObject::DrawPlain(int nImage, bool bFull)
{
    gfxRedrawTileWithSprite(tile_x - pCurView->nFirstCol, tile_y - pCurView->nFirstRow, OwnImage(nImage),
                            true, bFull ? REDRAW_Terrain : REDRAW_IfChanged);
}

void cJrObject::DrawLit(int nImage, bool bFull)
{
    // The flag goes in inverted: a full draw passes false here.
    gfxDrawLitSprite(tile_x - pCurView->nFirstCol, tile_y - pCurView->nFirstRow, OwnImage(nImage), !bFull,
                     true);
}

void cJrObject::EraseTile(int x, int y)
{
    const POINT pt = pCurView->ToBuffer({x * TILE_SIZE, y * TILE_SIZE});
    gfxRedrawRect(pt.x, pt.y, TILE_SIZE, TILE_SIZE);
}

void cJrObject::PlaySound(int nSound)
{
    PostSound(nSound, SOUND_CAT_Interface);
}

cJrObject* JrFindObjectAt(int x, int y)
{
    for (cJrObject* pObject : cJrObject::All())
        if (x >= pObject->tile_x && x <= pObject->tile_x2 && y >= pObject->tile_y && y <= pObject->tile_y2)
            return pObject;
    return nullptr;
}

void JrDrawObjects()
{
    // The light on the top left tile alone decides, even for an object that covers several tiles.
    for (cJrObject* pObject : cJrObject::All())
        if (pCurView->ShowsCells(pObject->tile_x, pObject->tile_y, pObject->tile_x2, pObject->tile_y2) &&
            MapLight(pObject->tile_x, pObject->tile_y) >= LIGHT_EXPLORED)
            pObject->Draw();
}

void JrDeleteObjects()
{
    // Each delete unlinks the head and so moves pFirst on; a walk with All would step on from a
    // freed object.
    while (cJrObject::pFirst)
        delete cJrObject::pFirst;
}
