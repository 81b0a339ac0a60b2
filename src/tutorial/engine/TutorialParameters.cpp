/*
 * Hands out a row's parameters one after another and converts each to the type asked for. Every
 * read moves the shared index forward, so the order of the calls has to match the order in the
 * row.
 */
#include "tutorial/engine/TutorialParameters.h"

#include "framework/text/ParseUtils.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

template <class Number>
Number NumberIn(const std::string& text)
{
    // Only a blank value counts as 0. Other text that is not a number throws, and so does a
    // parameter that is absent altogether.
    if (Trim(text).empty())
        return 0;
    if (const auto number = ParseNumber<Number>(text))
        return *number;
    throw Error("\"{}\" is not a number of the right kind", text);
}

} // namespace

std::string TutorialParameters::ParametersString() const
{
    return ParseUtils::GetStringFromListOfString(_parameters);
}

const std::string& TutorialParameters::GetNextString()
{
    // The index moves before the check and so counts from 1: a third read from a row of two
    // reports parameter 3 of 2.
    if (++_parameterIndex > _parameters.size())
        throw Error("Parameter {} is out of range: the row has {}", _parameterIndex, _parameters.size());
    return _parameters[_parameterIndex - 1];
}

int TutorialParameters::GetNextInt()
{
    return NumberIn<int>(GetNextString());
}

float TutorialParameters::GetNextFloat()
{
    return NumberIn<float>(GetNextString());
}

Vec2 TutorialParameters::GetNextOffset()
{
    const float x = GetNextFloat();
    return {x, GetNextFloat()};
}

bool TutorialParameters::GetNextBool()
{
    const std::string& text = GetNextString();
    if (const auto value = ParseUtils::ParseBool(text))
        return *value;
    throw Error("\"{}\" is neither true nor false", text);
}

} // namespace grellan
