/*
 * Computes expressions while reading them, without building a tree: the parser takes signs and
 * words off the front of the text and returns doubles. Choice handles "? :", Chain the operators
 * by rank, and Operand numbers, texts, variables, brackets and calls, which lead back to Choice.
 * As nothing is skipped, both sides of "and", "or" and "? :" are computed, and an unknown variable
 * fails even on the side that doesn't count. FillIn puts the results into text through NumberText,
 * which rounds them.
 */
#include "data/expression.h"

#include "data/noise.h"
#include "data/sources.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace {

using Arguments = std::vector<double>;

// Angles in drawings are in degrees: multiply to get radians, divide to get back.
constexpr double DEGREE = std::numbers::pi / 180;

// The result takes the sign of b, unlike std::fmod: -1 % 4 is -1 - 4 * floor(-0.25) = 3, so
// negative positions go on in the same cycle.
double Modulo(double a, double b)
{
    return a - b * std::floor(a / b);
}

// key(t, t0, v0, t1, v1, ...): the value at t on straight lines through the points.
double Key(const Arguments& a)
{
    // n is the index of a point's t, with its value at n + 1. For key(5, 0, 10, 10, 30) n stays 1,
    // and the result lies halfway between 10 and 30, at 20. The points must be in rising order of
    // t.
    std::size_t n = 1;
    while (n + 3 < a.size() && a[0] >= a[n + 2])
        n += 2;
    // Before the first point and after the last one the nearest value holds. Past this line t lies
    // strictly between two points, so the division below can't be by zero, even if two points
    // share a t to make a jump.
    if (n + 3 >= a.size() || a[0] <= a[n])
        return a[n + 1];
    return std::lerp(a[n + 1], a[n + 3], (a[0] - a[n]) / (a[n + 2] - a[n]));
}

// Call checks nLeastArguments before it calls pCompute, which indexes its arguments without a
// check. Further arguments are accepted.
struct Function {
    std::string_view sName;
    std::size_t nLeastArguments;
    double (*pCompute)(const Arguments&);
};

// The value of "rand" depends on its first and last argument and on their number, so the same call
// gives the same result each time. "pick" wraps its index round: pick(4, 10, 20, 30) gives 20.
// "clamp" takes the value, then the lower and the upper limit.
constexpr Function aFunctions[] = {
    {"sin", 1, [](const Arguments& a) { return std::sin(a[0] * DEGREE); }},
    {"cos", 1, [](const Arguments& a) { return std::cos(a[0] * DEGREE); }},
    {"atan", 2, [](const Arguments& a) { return std::atan2(a[0], a[1]) / DEGREE; }},
    {"sqrt", 1, [](const Arguments& a) { return std::sqrt(a[0]); }},
    {"abs", 1, [](const Arguments& a) { return std::abs(a[0]); }},
    {"floor", 1, [](const Arguments& a) { return std::floor(a[0]); }},
    {"round", 1, [](const Arguments& a) { return std::round(a[0]); }},
    {"min", 1, [](const Arguments& a) { return std::ranges::min(a); }},
    {"max", 1, [](const Arguments& a) { return std::ranges::max(a); }},
    {"clamp", 3, [](const Arguments& a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"rand", 1, [](const Arguments& a) { return double(Scatter(int(a[0]), int(a.back()), int(a.size()))); }},
    {"pick", 2, [](const Arguments& a) { return a[1 + Wrap(int(a[0]), int(a.size()) - 1)]; }},
    {"key", 3, Key},
};

struct Operator {
    std::string_view sSign;
    int nRank; // higher binds tighter
    double (*pCompute)(double, double);
};

// Signs are matched in this order by their beginning, so "<=" must stand before "<"; otherwise "<"
// would match first and leave "=" behind as an operand.
constexpr Operator aOperators[] = {
    {"or", 1, [](double a, double b) -> double { return a || b; }},
    {"and", 2, [](double a, double b) -> double { return a && b; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, Modulo},
};

// Text counts as a number of its own, so that it can be compared.
double ValueOf(std::string_view sText)
{
    // Equal texts give equal numbers, so kind == 'oak' holds when the variable kind contains oak.
    // Text that reads as a number counts as that number.
    return AsNumber(sText).value_or(double(HashOf(sText) >> 12));
}

// Good for one expression, since reading uses up sRest. The text and the variables are not copied
// and must outlive the parser.
class cParser {
public:
    cParser(std::string_view sText, const Variables& known) : sRest(sText), variables(known) {}

    double Whole()
    {
        const double fValue = Choice();
        // Anything left over is an error, as in "2 3". Blanks at the end are gone by now, because
        // Choice looks for a "?" and Take skips blanks first.
        if (!sRest.empty())
            Fail("unexpected \"" + std::string(sRest) + "\"");
        return fValue;
    }

private:
    bool Take(std::string_view sSign)
    {
        // Blanks are skipped even if the sign doesn't follow. The cast keeps bytes above 127 from
        // turning negative and passing for blanks.
        TakeWhile([](char c) { return U8(c) <= ' '; });
        if (!sRest.starts_with(sSign))
            return false;
        sRest.remove_prefix(sSign.size());
        return true;
    }

    void Expect(std::string_view sSign)
    {
        if (!Take(sSign))
            Fail("\"" + std::string(sSign) + "\" is missing");
    }

    std::string_view TakeWhile(bool (*pFits)(char))
    {
        const std::string_view sTaken(sRest.begin(), std::ranges::find_if_not(sRest, pFits));
        sRest.remove_prefix(sTaken.size());
        return sTaken;
    }

    double Choice()
    {
        const double fCondition = Chain(1);
        if (!Take("?"))
            return fCondition;
        // Both sides call Choice again, so a ? b : c ? d : e reads as a ? b : (c ? d : e).
        const double fThen = Choice();
        Expect(":");
        const double fElse = Choice();
        return fCondition ? fThen : fElse;
    }

    double Chain(int nLeastRank)
    {
        // The right side takes only operators that bind tighter. 1+2*3 reads 1, then "+" with
        // Chain(5), which returns 6, and gives 7. Equal ranks group from the left: 8-3-2 is 3.
        double fValue = Operand();
        for (;;) {
            // The rank is tested before Take, since Take removes the sign: a looser operator must
            // stay in the text for an outer Chain.
            const auto pOperator = std::ranges::find_if(
                aOperators, [&](const Operator& op) { return op.nRank >= nLeastRank && Take(op.sSign); });
            if (pOperator == std::end(aOperators))
                return fValue;
            fValue = pOperator->pCompute(fValue, Chain(pOperator->nRank + 1));
        }
    }

    double Operand()
    {
        // A sign before an operand binds tighter than any operator between two: !a == b compares
        // !a with b.
        if (Take("-"))
            return -Operand();
        if (Take("!"))
            return !Operand();
        if (Take("(")) {
            const double fValue = Choice();
            Expect(")");
            return fValue;
        }
        if (Take("'")) {
            const double fValue = ValueOf(TakeWhile([](char c) { return c != '\''; }));
            Expect("'");
            return fValue;
        }
        const std::string_view sWord =
            TakeWhile([](char c) { return std::isalnum(U8(c)) || c == '.' || c == '_'; });
        // A word is tried as a number first, then as a function if a bracket follows, then as a
        // variable.
        if (const auto fNumber = AsNumber(sWord))
            return *fNumber;
        if (Take("("))
            return Call(sWord);
        const auto variable = variables.find(sWord);
        if (variable == variables.end())
            Fail("unknown variable \"" + std::string(sWord) + "\"");
        // The variable's text is not computed again: "1+2" counts as text here, not as 3.
        return ValueOf(variable->second);
    }

    double Call(std::string_view sName)
    {
        Arguments aArguments;
        do
            aArguments.push_back(Choice());
        while (Take(","));
        Expect(")");
        for (const Function& function : aFunctions)
            if (function.sName == sName && aArguments.size() >= function.nLeastArguments)
                return function.pCompute(aArguments);
        Fail("unknown function or too few arguments: " + std::string(sName));
    }

    std::string_view sRest;
    const Variables& variables;
};

} // namespace

// The whole text must be a number: "12px", " 5" and an empty text give nothing.
std::optional<double> AsNumber(std::string_view sText)
{
    double fValue = 0;
    const auto [pEnd, nError] = std::from_chars(sText.begin(), sText.end(), fValue);
    return nError == std::errc() && pEnd == sText.end() ? std::optional(fValue) : std::nullopt;
}

std::string NumberText(double fValue)
{
    // Written as a negation so that NaN, for which every comparison is false, fails too, like the
    // result of a division by zero.
    if (!(std::abs(fValue) < 1e12))
        Fail("a value is not a usable number");
    char szText[32];
    // Keeps four decimals, without an exponent or trailing zeros: 0.33333 becomes "0.3333" and 2.0
    // becomes "2".
    const double fRounded = std::round(fValue * 1e4) / 1e4 + 0.0; // the sum turns -0 into 0
    return {szText, std::to_chars(szText, std::end(szText), fRounded, std::chars_format::fixed).ptr};
}

double Evaluate(std::string_view sExpression, const Variables& variables)
{
    try {
        return cParser(sExpression, variables).Whole();
    } catch (const std::exception& fault) {
        // Puts the expression in front of the message, since the parser's own messages don't show
        // the whole of it.
        Fail("{" + std::string(sExpression) + "}: " + fault.what());
    }
}

std::string FillIn(std::string_view sText, const Variables& variables)
{
    std::string sResult;
    for (std::size_t nOpen; (nOpen = sText.find('{')) != sText.npos;) {
        const std::size_t nClose = sText.find('}', nOpen);
        if (nClose == sText.npos)
            Fail("a brace is not closed");
        const std::string_view sExpression = sText.substr(nOpen + 1, nClose - nOpen - 1);
        // The exact name of a variable gives its text unchanged and unrounded. With blanks inside
        // the braces no name matches, and the content goes to Evaluate, where text turns into a
        // number. Inserted text isn't searched for braces again.
        const auto variable = variables.find(sExpression);
        sResult += sText.substr(0, nOpen);
        sResult +=
            variable != variables.end() ? variable->second : NumberText(Evaluate(sExpression, variables));
        sText.remove_prefix(nClose + 1);
    }
    return sResult += sText;
}

Setting ParseSetting(std::string_view sSetting)
{
    // Splits at the first "=", so the value may contain more: "a={b==2}" gives "a" and "{b==2}".
    const std::size_t nSign = sSetting.find('=');
    if (nSign == sSetting.npos)
        Fail("\"" + std::string(sSetting) + "\" should read name=value");
    return {std::string(sSetting.substr(0, nSign)), std::string(sSetting.substr(nSign + 1))};
}

void Assign(std::string_view sSetting, Variables& variables)
{
    const Setting setting = ParseSetting(sSetting);
    // The value is filled in before the variable changes, so "n={n+1}" turns 4 into 5.
    variables.insert_or_assign(setting.sName, FillIn(setting.sValue, variables));
}
