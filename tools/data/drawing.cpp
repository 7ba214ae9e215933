/*
 * Expands a drawing's text into plain SVG in three passes over one growing output string. First
 * the content between the svg tags is read from front to back: plain text has its braces filled
 * in, and instructions change the variables, define parts or expand blocks by recursion. Then
 * parts that the output refers to by url(#name) are appended, and last the $colours become hex
 * values or gradients. Texts are handled as views into what ReadSource returns, so that text must
 * outlive the instructions, blocks and parts cut from it.
 */
#include "data/drawing.h"

#include "data/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace {

// Bounds the recursion of parts: a 41st use nested in 40 others fails instead of exhausting the
// stack.
constexpr int MAX_DEPTH = 40;

// "a<?let n=1?>" gives sBefore "a", sName "let" and sArguments " n=1", with the blank still in
// front.
struct Instruction {
    std::string_view sBefore;
    std::string_view sName; // empty at the end of the text
    std::string_view sArguments;
};

struct Block {
    std::string_view sBody;
    std::string_view sElse;
};

struct Part {
    Words aDefaults;
    std::string_view sBody;
};
using Parts = std::map<std::string, Part, std::less<>>;

// Cuts the text before the next instruction, and the instruction itself, off the front of sText.
// Without a further instruction the whole rest becomes sBefore and sText is left empty, which ends
// the callers' loops.
Instruction TakeInstruction(std::string_view& sText)
{
    const std::size_t nOpen = sText.find("<?");
    if (nOpen == sText.npos)
        return {std::exchange(sText, {})};
    const std::size_t nClose = sText.find("?>", nOpen);
    if (nClose == sText.npos)
        Fail("an instruction is not closed");
    const std::string_view sInside = sText.substr(nOpen + 2, nClose - nOpen - 2);
    // An instruction without arguments has no blank; the size then stands in for npos, so that the
    // name is all of it and the arguments are empty.
    const std::size_t nBlank = std::min(sInside.find_first_of(" \n"), sInside.size());
    const Instruction instruction{sText.substr(0, nOpen), sInside.substr(0, nBlank), sInside.substr(nBlank)};
    sText.remove_prefix(nClose + 2);
    return instruction;
}

// Takes all up to the <?end?> of the block just opened.
Block TakeBlock(std::string_view& sText)
{
    // Body and else part are spans of the original text from pStart to the next stop, so nested
    // instructions stay in them unexpanded.
    const char* pStart = sText.data();
    std::optional<std::string_view> sBeforeElse;
    // nDepth counts the blocks opened within this one. In "x<?if b?>y<?end?><?else?>z<?end?>" the
    // first end only takes it from 1 back to 0, so the else and the last end belong to the outer
    // block: the body is "x<?if b?>y<?end?>" and the else part "z".
    for (int nDepth = 0; !sText.empty();) {
        const Instruction next = TakeInstruction(sText);
        const std::string_view sSoFar(pStart, next.sBefore.end());
        if (next.sName == "if" || next.sName == "for" || next.sName == "part") {
            ++nDepth;
        } else if (next.sName == "else" && nDepth == 0) {
            sBeforeElse = sSoFar;
            pStart = sText.data();
        } else if (next.sName == "end" && nDepth-- == 0) {
            return sBeforeElse ? Block{*sBeforeElse, sSoFar} : Block{sSoFar};
        }
    }
    Fail("an <?end?> is missing");
}

// The first word is the part's name, the others are its defaults. These stay unfilled until the
// part is used, since they may refer to variables of the user. The body is taken off sText, so
// reading goes on after its end.
std::string DefinePart(std::string_view sArguments, std::string_view& sText, Part& part)
{
    const Words aWords = SplitWords(sArguments);
    std::string sName = aWords.at(0);
    part = {Words(aWords.begin() + 1, aWords.end()), TakeBlock(sText).sBody};
    return sName;
}

// Collects the parts of all .parts.svg sources under one set of names. Text and other instructions
// between the parts are passed over, and a name that occurs twice fails, even across two sources.
Parts ReadSharedParts()
{
    Parts parts;
    for (const std::string& sSource : FindSources(".parts.svg"))
        Within(sSource, [&] {
            for (std::string_view sText = ReadSource(sSource); !sText.empty();) {
                const Instruction next = TakeInstruction(sText);
                if (next.sName != "part")
                    continue;
                Part part;
                const std::string sName = DefinePart(next.sArguments, sText, part);
                if (!parts.emplace(sName, part).second)
                    Fail("there is already a part " + sName);
            }
        });
    return parts;
}

// Both are still raw: the view box may hold {expressions} too, which ExpandDrawing fills in at the
// end.
struct Document {
    std::string_view sViewBox;
    std::string_view sContent;
};

// Searches the text instead of parsing XML: the first viewBox counts, and the last closing tag, so
// that svg elements nested in the content stay whole. The other attributes of the outer tag are
// dropped.
Document OpenDocument(const std::string& sSource)
{
    constexpr std::string_view sAttribute = "viewBox=\"";
    const std::string_view sText = ReadSource(sSource);
    const std::size_t nAttribute = sText.find(sAttribute);
    const std::size_t nEnd = sText.rfind("</svg>");
    if (nAttribute == sText.npos || nEnd == sText.npos)
        Fail(sSource + " needs an svg element with a viewBox");
    const std::size_t nBox = nAttribute + sAttribute.size();
    const std::size_t nBoxEnd = sText.find('"', nBox);
    const std::size_t nStart = sText.find('>', nBoxEnd) + 1;
    return {sText.substr(nBox, nBoxEnd - nBox), sText.substr(nStart, nEnd - nStart)};
}

// The colour comes from the game's palette, by index. The buffer holds "#", six digits and the
// closing zero.
std::string HexColour(std::string_view sName)
{
    const Colour colour = GamePalette()[GamePalette().Named(sName)];
    char szText[8];
    std::snprintf(szText, sizeof szText, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return szText;
}

// "wood7:3v" runs through the ramp from step 7 to step 3; the last letter, if any, says which way.
std::string GradientElement(const std::string& sId, std::string sName)
{
    // For "wood7:3v" the way is 'v', the name is cut to "wood7:3", the ramp is "wood" and the
    // steps are "7" and "3". A name that ends in a digit runs diagonally.
    const char cWay = std::isalpha(U8(sName.back())) ? sName.back() : 'd';
    sName.erase(sName.find_last_of("0123456789") + 1);
    const std::string sRamp = sName.substr(0, sName.find_first_of("-.0123456789"));
    const Words aSteps = SplitAt(sName.substr(sRamp.size()), ':');

    // Attributes left out take SVG's defaults: 'h' runs from left to right, and 'c' is a circle
    // around the middle. 'r' moves the centre up and to the left.
    static const std::map<char, std::string> ways = {{'d', R"(x1=".15" y1="0" x2=".85" y2="1")"},
                                                     {'v', R"(x2="0" y2="1")"},
                                                     {'h', ""},
                                                     {'r', R"(cx=".36" cy=".3" r=".78")"},
                                                     {'c', ""}};
    if (!ways.contains(cWay))
        Fail("unknown kind of gradient in $" + sName + cWay);
    const std::string sTag = cWay == 'r' || cWay == 'c' ? "radialGradient" : "linearGradient";
    std::string sElement = "<" + sTag + " id=\"" + sId + "\" " + ways.at(cWay) + ">";
    // The stops are spread evenly: three steps lie at 0, 0.5 and 1. A single step would divide 0
    // by 0, which NumberText refuses.
    for (std::size_t n = 0; n < aSteps.size(); ++n)
        sElement += "<stop offset=\"" + NumberText(double(n) / (aSteps.size() - 1)) + "\" stop-color=\"" +
                    HexColour(sRamp + aSteps[n]) + "\"/>";
    return sElement + "</" + sTag + ">";
}

// Must run after all parts are added, because their bodies bring in colours of their own. Names
// consist of lower case letters, digits and ".:-"; the first other character ends them.
std::string ResolveColours(std::string_view sText)
{
    std::string sResult;
    std::map<std::string, std::string> gradients;
    for (std::size_t nMark; (nMark = sText.find('$')) != sText.npos;) {
        // At the end of the text nEnd is npos and substr shortens the length, so the text is
        // advanced by the name's size and not by nEnd.
        const std::size_t nEnd =
            sText.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.:-", nMark + 1);
        const std::string sName(sText.substr(nMark + 1, nEnd - nMark - 1));
        sResult += sText.substr(0, nMark);
        sText.remove_prefix(nMark + 1 + sName.size());
        if (sName.find(':') == sName.npos) {
            sResult += HexColour(sName);
            continue;
        }
        // "$wood7:3v" becomes "url(#wood7_3v)". Uses of the same gradient share one element, which
        // is appended after the content.
        std::string sId = sName;
        std::ranges::replace(sId, ':', '_');
        if (!gradients.contains(sId))
            gradients[sId] = GradientElement(sId, sName);
        sResult += "url(#" + sId + ")";
    }
    sResult += sText;
    for (const auto& [sId, sElement] : gradients)
        sResult += sElement;
    return sResult;
}

// A word "r=red5" gives a letter its colour; any other word is a row of such letters, where "." is nothing.
std::string PixelElements(const Words& aWords)
{
    // Letters must get their colour before the first row that uses them, and may get another one
    // between rows. Only rows move y on. The fill is written as "$red5", for ResolveColours to
    // replace later.
    std::map<char, std::string> inks;
    std::string sElements;
    int y = 0;
    for (const std::string& sWord : aWords) {
        if (sWord.find('=') == 1) {
            inks[sWord[0]] = sWord.substr(2);
            continue;
        }
        for (int x = 0; x < std::ssize(sWord); ++x) {
            if (sWord[x] == '.')
                continue;
            if (!inks.contains(sWord[x]))
                Fail("a letter of the row " + sWord + " has no colour");
            sElements += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + "h1v1h-1Z\" fill=\"$" +
                         inks[sWord[x]] + "\"/>";
        }
        ++y;
    }
    return sElements;
}

// Serves one drawing: the output, the parts defined so far and the depth carry over from step to
// step, so a second drawing needs a new object.
class cExpander {
public:
    std::string Finish(std::string_view sContent, Variables& variables)
    {
        // The order matters. AddDefinitions searches the finished output for references, and the
        // gradients must come after it, or their url(#...) would be taken for names of parts.
        Expand(sContent, variables);
        AddDefinitions(variables);
        return ResolveColours(sOut);
    }

private:
    void Expand(std::string_view sText, Variables& variables)
    {
        // CarryOut gets sText by reference, so that an instruction with a block can take its body
        // off before the loop goes on.
        while (!sText.empty()) {
            const Instruction next = TakeInstruction(sText);
            sOut += FillIn(next.sBefore, variables);
            if (!next.sName.empty())
                CarryOut(next, sText, variables);
        }
    }

    void CarryOut(const Instruction& instruction, std::string_view& sText, Variables& variables)
    {
        const auto& [sBefore, sName, sArguments] = instruction;
        if (sName == "if") {
            // The block is taken whole before the condition picks a side, and the side not picked
            // is never expanded. Variables set within the block remain set after it.
            const Block block = TakeBlock(sText);
            Expand(Evaluate(sArguments, variables) ? block.sBody : block.sElse, variables);
        } else if (sName == "for") {
            Repeat(SplitWords(sArguments), TakeBlock(sText).sBody, variables);
        } else if (sName == "let" || sName == "default") {
            // Settings are assigned one by one, so "a=2 b={a*3}" gives b the value 6. "default"
            // leaves a variable alone that is already there, such as one given by the caller.
            for (const std::string& sSetting : SplitWords(sArguments))
                if (sName == "let" || !variables.contains(ParseSetting(sSetting).sName))
                    Assign(sSetting, variables);
        } else if (sName == "part") {
            Part part;
            const std::string sPart = DefinePart(sArguments, sText, part);
            // A later definition replaces an earlier one of the same name. One made inside a used
            // part stays known for the rest of the drawing.
            ownParts[sPart] = part;
        } else if (sName == "use") {
            Use(SplitWords(sArguments), variables);
        } else if (sName == "pixels") {
            // The braces are filled in before the split, so one variable may hold several rows.
            sOut += PixelElements(SplitWords(FillIn(sArguments, variables)));
        } else {
            Fail("unknown instruction <?" + std::string(sName) + "?>");
        }
    }

    // "i 5" counts from 0 to 4; "x in 3 8 20" goes through the list.
    void Repeat(const Words& aWords, std::string_view sBody, Variables& variables)
    {
        // The values are all worked out before the first round, so the body can't change how often
        // it runs. A count of 2.5 gives the rounds 0, 1 and 2; zero or less gives none.
        Words aValues;
        if (aWords.at(1) == "in")
            for (std::size_t n = 2; n < aWords.size(); ++n)
                aValues.push_back(FillIn(aWords[n], variables));
        else
            for (int n = 0, nCount = int(std::ceil(Evaluate(FillIn(aWords[1], variables), variables)));
                 n < nCount; ++n)
                aValues.push_back(std::to_string(n));
        for (const std::string& sValue : aValues) {
            // The variable is set anew for each round, and keeps its last value after the loop.
            variables[aWords[0]] = sValue;
            Expand(sBody, variables);
        }
    }

    const Part* FindPart(std::string_view sName) const
    {
        // Read at the first lookup and then kept. Textures are made in parallel and may all arrive
        // here at once; the initialisation of a static lets one thread read while the others wait.
        static const Parts sharedParts = ReadSharedParts();
        // The drawing's own parts are searched first and so hide shared ones of the same name.
        for (const Parts* pParts : {&ownParts, &sharedParts})
            if (const auto part = pParts->find(sName); part != pParts->end())
                return &part->second;
        return nullptr;
    }

    // A part sees its user's variables, then its own defaults, then the arguments.
    void Use(const Words& aWords, const Variables& outer)
    {
        const std::string sName = FillIn(aWords.at(0), outer);
        const Part* pPart = FindPart(sName);
        if (!pPart && !sName.ends_with(".svg"))
            Fail("unknown part " + sName);
        // This is a copy because the body may define a part of the same name again, which would
        // overwrite the one being expanded. Another drawing used as a part has no defaults, and
        // its view box is ignored.
        const Part part = pPart ? *pPart : Part{{}, OpenDocument(sName).sContent};

        // What the part sets stays in this copy and doesn't reach its user.
        Variables inner = outer;
        for (const std::string& sSetting : part.aDefaults)
            Assign(sSetting, inner);
        // Arguments are filled in from the user's variables: "size={size*2}" gives 6 where the
        // user has size 3, whatever the part's default is. Defaults were computed before this, so
        // a default that refers to another one doesn't see the argument.
        for (const std::string& sArgument : std::span(aWords).subspan(1)) {
            const Setting argument = ParseSetting(sArgument);
            inner[argument.sName] = FillIn(argument.sValue, outer);
        }
        if (++nDepth > MAX_DEPTH)
            Fail("parts use each other without end");
        Within(sName, [&] { Expand(part.sBody, inner); });
        --nDepth;
    }

    // url(#name) brings in the part of that name. What is added may refer to more.
    void AddDefinitions(const Variables& variables)
    {
        constexpr std::string_view sMark = "url(#";
        std::set<std::string> seen;
        sOut += "<defs>";
        // Use appends to sOut while the loop runs, so the search keeps an index, which stays valid
        // when the string moves, and also reaches references in what was added.
        for (std::size_t n = 0; (n = sOut.find(sMark, n)) != sOut.npos;) {
            n += sMark.size();
            const std::string sId = sOut.substr(n, sOut.find(')', n) - n);
            // Each name is tried once, which ends circles of references. A name whose id is
            // already in the output needs no part; any other must have one, or Use fails.
            if (seen.insert(sId).second && sOut.find("id=\"" + sId + "\"") == sOut.npos)
                Use({sId}, variables);
        }
        sOut += "</defs>";
    }

    std::string sOut;
    Parts ownParts;
    int nDepth = 0;
};

} // namespace

Drawing ExpandDrawing(const std::string& sSource, const Variables& given)
{
    const Document document = OpenDocument(sSource);
    Drawing drawing;
    Within(sSource, [&] {
        // A copy, as the drawing adds to its variables. The view box is filled in after the
        // content and so may use what the drawing has set.
        Variables variables = given;
        drawing.sContent = cExpander().Finish(document.sContent, variables);
        drawing.sViewBox = FillIn(document.sViewBox, variables);
    });
    if (const auto view = given.find("view"); view != given.end()) {
        drawing.sViewBox = view->second;
        // "0,0,64,64" becomes "0 0 64 64", so a view can be given as a single word.
        std::ranges::replace(drawing.sViewBox, ',', ' ');
    }
    return drawing;
}
