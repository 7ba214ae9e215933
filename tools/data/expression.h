// The variables of a drawing, and the arithmetic in its {braces}. assets/README.md lists what it knows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using Variables = std::map<std::string, std::string, std::less<>>;

std::optional<double> AsNumber(std::string_view sText);
std::string NumberText(double fValue);

double Evaluate(std::string_view sExpression, const Variables& variables);

// The text with each {expression} replaced by its value. A variable alone may also hold text.
std::string FillIn(std::string_view sText, const Variables& variables);

struct Setting {
    std::string sName;
    std::string sValue; // not yet filled in
};

// Both take "name=value".
Setting ParseSetting(std::string_view sSetting);
void Assign(std::string_view sSetting, Variables& variables);
