#pragma once

#include "framework/text/EnumUtils.h"
#include "host/core/Math.h"

#include <string>
#include <vector>

namespace grellan {

// The parameters of a row's trigger or action, read in order. A missing or malformed one throws.
class TutorialParameters {
public:
    const std::vector<std::string>& GetAllParameters() const { return _parameters; }
    std::string ParametersString() const;

protected:
    void SetParameters(std::vector<std::string> parameters) { _parameters = std::move(parameters); }

    const std::string& GetNextString();
    // Blanks read as 0.
    int GetNextInt();
    float GetNextFloat();
    Vec2 GetNextOffset();
    bool GetNextBool();
    template <class T>
    T GetNextEnum()
    {
        const std::string& text = GetNextString();
        return EnumUtils::ToEnum<T>(text, fmt::format("parameter {}", _parameterIndex));
    }

private:
    std::vector<std::string> _parameters;
    std::size_t _parameterIndex = 0;
};

} // namespace grellan
