#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grellan {

// A comparison such as "Stage<=3". The language has three variables, and Grellan gives none of them a value.
class TutorialCondition {
public:
    void Init(const std::string& text);
    bool IsValid() const;

private:
    std::optional<int> GetVariableValue() const;

    std::string _chosenVariable;
    std::string _chosenOperator;
    int _conditionIntValue = 0;
};

// A row's conditions, separated by commas. All of them must hold.
class TutorialConditions {
public:
    void Init(const std::string& text);
    bool IsValid() const;

private:
    std::vector<TutorialCondition> _conditions;
};

} // namespace grellan
