/*
 * Maps a talk topic to the lines that can be spoken about it, through one constant table and a
 * linear search. Complaint topics are built by the same ComplaintTopic function that
 * PostTalkRequest uses, so the posted number and the table's key agree. OpenTalkWindow receives
 * the lines found as a span, picks one at random and hands its sample and clip to the talk window.
 * A topic without a row yields an empty span, and then no window opens.
 */
#include "ui/popups/talk_topics.h"

#include "colony/hooks.h"
#include "world/material.h"

#include <algorithm>
#include <array>

namespace {

struct TalkTopic {
    // Must be unique in the table: the search stops at the first match, so a later row with the
    // same topic would never be heard.
    int nTopic;
    // Lines left out of a row are filled with TalkLine's defaults, so their sample is 0 and ends
    // the list. Sample 0 therefore cannot serve as a real line, and a gap would hide the lines
    // after it. A fifth line in a row does not compile.
    std::array<TalkLine, 4> aLines; // up to the first without a sample
};

// Each material listed has three rows, for reasons 1 to 3, and the reason is the last digit of the
// topic: a material numbered 7 would take 71, 72 and 73, so materials cannot collide while reasons
// stay below 10. TalkAbout asks for reason 3 only. The temple topics share this number space and
// must stay clear of the complaints. The letters complete the clip's file name, as in C1 for
// avi\zw_C1.avi, and one sample may go with different clips, as 3005 does under Bamboo.
constexpr TalkTopic TalkTopics[] = {
    {TOPIC_EntranceFound, {{{3217, "C1"}, {3218, "C1"}, {3219, "C1"}}}},
    {TOPIC_PieceMissed, {{{3220, "C1"}}}},
    {TOPIC_GaveUp, {{{3221, "C4"}, {3222, "C4"}, {3223, "C2"}, {3224, "C2"}}}},
    {TOPIC_PieceWon, {{{3225, "C3"}, {3226, "C3"}}}},
    {ComplaintTopic(MATERIAL_Gold, 1), {{{3064, "D1"}, {3070, "D3"}, {3068, "D3"}}}},
    {ComplaintTopic(MATERIAL_Gold, 2), {{{3065, "D1"}, {3072, "D1"}, {3063, "D1"}}}},
    {ComplaintTopic(MATERIAL_Gold, 3), {{{3066, "D1"}, {3067, "D4"}, {3069, "D4"}, {3071, "D4"}}}},
    {ComplaintTopic(MATERIAL_IronOre, 1), {{{3046, "D3"}}}},
    {ComplaintTopic(MATERIAL_IronOre, 2), {{{3044, "D1"}, {3048, "D1"}, {3043, "D1"}}}},
    {ComplaintTopic(MATERIAL_IronOre, 3), {{{3045, "D4"}, {3047, "D4"}}}},
    {ComplaintTopic(MATERIAL_Coal, 1), {{{3090, "D3"}, {3088, "D3"}}}},
    {ComplaintTopic(MATERIAL_Coal, 2), {{{3085, "D1"}, {3092, "D1"}, {3084, "D1"}}}},
    {ComplaintTopic(MATERIAL_Coal, 3), {{{3086, "D1"}, {3087, "D4"}, {3089, "D4"}, {3091, "D4"}}}},
    {ComplaintTopic(MATERIAL_Crystals, 1), {{{3108, "D3"}, {3106, "D3"}}}},
    {ComplaintTopic(MATERIAL_Crystals, 2), {{{3103, "D1"}, {3102, "D1"}}}},
    {ComplaintTopic(MATERIAL_Crystals, 3), {{{3104, "D1"}, {3105, "D4"}, {3107, "D4"}, {3109, "D4"}}}},
    {ComplaintTopic(MATERIAL_Mystrium, 1), {{{3128, "D1"}, {3134, "D3"}, {3132, "D3"}}}},
    {ComplaintTopic(MATERIAL_Mystrium, 2), {{{3129, "D1"}, {3136, "D1"}, {3127, "D1"}}}},
    {ComplaintTopic(MATERIAL_Mystrium, 3), {{{3130, "D1"}, {3131, "D4"}, {3133, "D4"}, {3135, "D4"}}}},
    {ComplaintTopic(MATERIAL_Stones, 1), {{{3205, "D1"}, {3211, "D3"}, {3209, "D3"}}}},
    {ComplaintTopic(MATERIAL_Stones, 2), {{{3206, "D1"}, {3204, "D1"}}}},
    {ComplaintTopic(MATERIAL_Stones, 3), {{{3207, "D1"}, {3208, "D4"}, {3210, "D4"}, {3212, "D4"}}}},
    {ComplaintTopic(MATERIAL_WorkedStones, 1), {{{3255, "D1"}, {3260, "D3"}}}},
    {ComplaintTopic(MATERIAL_WorkedStones, 2), {{{3256, "D1"}, {3262, "D1"}, {3254, "D1"}}}},
    {ComplaintTopic(MATERIAL_WorkedStones, 3), {{{3257, "D1"}, {3258, "D4"}, {3259, "D4"}, {3261, "D4"}}}},
    {ComplaintTopic(MATERIAL_Bamboo, 1), {{{3005, "D3"}}}},
    {ComplaintTopic(MATERIAL_Bamboo, 2), {{{3005, "D1"}}}},
    {ComplaintTopic(MATERIAL_Bamboo, 3), {{{3006, "D1"}, {3007, "D4"}, {3008, "D4"}, {3009, "D4"}}}},
    {ComplaintTopic(MATERIAL_Logs, 1), {{{3074, "D1"}, {3079, "D3"}, {3077, "D3"}}}},
    {ComplaintTopic(MATERIAL_Logs, 2), {{{3075, "D1"}, {3073, "D1"}}}},
    {ComplaintTopic(MATERIAL_Logs, 3), {{{3076, "D1"}, {3078, "D4"}}}},
    {ComplaintTopic(MATERIAL_Boards, 1), {{{3017, "D1"}, {3023, "D3"}, {3021, "D3"}}}},
    {ComplaintTopic(MATERIAL_Boards, 2), {{{3018, "D1"}, {3025, "D1"}}}},
    {ComplaintTopic(MATERIAL_Boards, 3), {{{3019, "D1"}, {3020, "D4"}, {3022, "D4"}, {3024, "D4"}}}},
    {ComplaintTopic(MATERIAL_SteelGirders, 1), {{{3196, "D1"}, {3201, "D3"}, {3199, "D3"}}}},
    {ComplaintTopic(MATERIAL_SteelGirders, 2), {{{3197, "D1"}, {3203, "D1"}, {3195, "D1"}}}},
    {ComplaintTopic(MATERIAL_SteelGirders, 3), {{{3198, "D4"}, {3200, "D4"}, {3202, "D4"}}}},
    {ComplaintTopic(MATERIAL_Gears, 1), {{{3246, "D1"}, {3252, "D3"}, {3250, "D3"}}}},
    {ComplaintTopic(MATERIAL_Gears, 2), {{{3247, "D1"}, {3245, "D1"}}}},
    {ComplaintTopic(MATERIAL_Gears, 3), {{{3248, "D1"}, {3249, "D4"}, {3251, "D4"}, {3253, "D4"}}}},
    {ComplaintTopic(MATERIAL_Mushrooms, 1), {{{3158, "D1"}, {3164, "D3"}, {3162, "D3"}}}},
    {ComplaintTopic(MATERIAL_Mushrooms, 2), {{{3159, "D1"}, {3157, "D1"}}}},
    {ComplaintTopic(MATERIAL_Mushrooms, 3), {{{3160, "D1"}, {3161, "D4"}, {3163, "D4"}, {3165, "D4"}}}},
    {ComplaintTopic(MATERIAL_EnergyCrystals, 1), {{{3041, "D3"}, {3039, "D3"}}}},
    {ComplaintTopic(MATERIAL_EnergyCrystals, 2), {{{3036, "D1"}, {3035, "D1"}}}},
    {ComplaintTopic(MATERIAL_EnergyCrystals, 3), {{{3037, "D1"}, {3038, "D4"}, {3040, "D4"}, {3042, "D4"}}}},
    {ComplaintTopic(MATERIAL_WateringCans, 1), {{{3054, "D1"}, {3060, "D3"}, {3058, "D3"}}}},
    {ComplaintTopic(MATERIAL_WateringCans, 2), {{{3055, "D1"}, {3062, "D1"}, {3053, "D1"}}}},
    {ComplaintTopic(MATERIAL_WateringCans, 3), {{{3056, "D1"}, {3057, "D4"}, {3059, "D4"}, {3061, "D4"}}}},
    {ComplaintTopic(MATERIAL_Pickaxes, 1), {{{3138, "D1"}, {3144, "D3"}, {3142, "D3"}}}},
    {ComplaintTopic(MATERIAL_Pickaxes, 2), {{{3139, "D1"}, {3146, "D1"}, {3137, "D1"}}}},
    {ComplaintTopic(MATERIAL_Pickaxes, 3), {{{3140, "D1"}, {3141, "D4"}, {3143, "D4"}, {3145, "D4"}}}},
    {ComplaintTopic(MATERIAL_Grain, 1), {{{3099, "D3"}, {3097, "D3"}}}},
    {ComplaintTopic(MATERIAL_Grain, 2), {{{3094, "D1"}, {3101, "D1"}, {3093, "D1"}}}},
    {ComplaintTopic(MATERIAL_Grain, 3), {{{3095, "D1"}, {3096, "D4"}, {3098, "D4"}, {3100, "D4"}}}},
    {ComplaintTopic(MATERIAL_Berries, 1), {{{3010, "D1"}, {3013, "D3"}}}},
    {ComplaintTopic(MATERIAL_Berries, 2), {{{3011, "D1"}}}},
    {ComplaintTopic(MATERIAL_Berries, 3), {{{3012, "D4"}, {3014, "D4"}, {3015, "D4"}}}},
    {ComplaintTopic(MATERIAL_Bread, 1), {{{3026, "D1"}, {3029, "D3"}}}},
    {ComplaintTopic(MATERIAL_Bread, 2), {{{3032, "D1"}}}},
    {ComplaintTopic(MATERIAL_Bread, 3), {{{3027, "D1"}, {3028, "D4"}, {3030, "D4"}, {3031, "D4"}}}},
    {ComplaintTopic(MATERIAL_BerrySyrup, 1), {{{3183, "D1"}, {3189, "D3"}, {3187, "D3"}}}},
    {ComplaintTopic(MATERIAL_BerrySyrup, 2), {{{3184, "D1"}, {3182, "D1"}}}},
    {ComplaintTopic(MATERIAL_BerrySyrup, 3), {{{3185, "D1"}, {3186, "D4"}, {3188, "D4"}, {3190, "D4"}}}},
    {ComplaintTopic(MATERIAL_Water, 1), {{{3234, "D1"}, {3240, "D3"}, {3238, "D3"}}}},
    {ComplaintTopic(MATERIAL_Water, 2), {{{3235, "D1"}, {3242, "D1"}, {3233, "D1"}}}},
    {ComplaintTopic(MATERIAL_Water, 3), {{{3236, "D1"}, {3237, "D4"}, {3239, "D4"}, {3241, "D4"}}}},
};

} // namespace

std::span<const TalkLine> FindTalkLines(int nTopic)
{
    // The projection compares only the topic of a row, so the rows may stand in any order.
    const TalkTopic* pTopic = std::ranges::find(TalkTopics, nTopic, &TalkTopic::nTopic);
    if (pTopic == std::end(TalkTopics))
        return {};
    // The span stops before the first line with sample 0, or at the end of the array when all four
    // are used: TOPIC_PieceMissed gives one line, TOPIC_GaveUp four. It points into the constant
    // table, so it stays valid after the return.
    return {pTopic->aLines.begin(), std::ranges::find(pTopic->aLines, 0, &TalkLine::nSample)};
}
