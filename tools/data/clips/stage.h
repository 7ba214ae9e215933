// Puts a script's frames together from cels.
#pragma once

#include "data/clips/cel.h"
#include "data/clips/script.h"

#include <variant>

// Dims all behind it, except within a circle.
struct Darkness {
    Spot centre;
    float fRadius;
    float fRim;     // the width over which the light dies away
    float fAmbient; // the share of it that is left outside

    void LayOn(Canvas& frame) const;
};

class cStage {
public:
    // Renders all the cels that the script calls for.
    explicit cStage(const ClipScript& script);

    std::size_t Frames() const { return aFrames.size(); }
    Canvas Compose(std::size_t nFrame) const;

private:
    using Pose = std::pair<std::string, Variables>; // a drawing, and all that it is told
    struct PlacedCel {
        const cCel* pCel;
        Placement place;
    };
    using Sheet = std::variant<PlacedCel, Darkness>;

    Sheet SheetOf(const std::string& sDrawing, Variables settings);
    void RenderCels();

    SIZE size;
    std::map<Pose, cCel> cels;
    std::vector<std::vector<Sheet>> aFrames; // each from back to front
};
