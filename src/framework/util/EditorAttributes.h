#pragma once

#include <string>

namespace grellan {

// Declarations for editor tools. Nothing in the running game reads them.

// Binds a field to the widget of the same name, or of the one given.
struct BindUIElement {
    bool overwrite = false;
    std::string customName;
};

enum class EButtonEnableMode { Always, Editor, Playmode };

// Shows an operation as a button.
struct ButtonAttribute {
    std::string text;
    std::string label;
    EButtonEnableMode selectedEnableMode = EButtonEnableMode::Always;
};

// Shows a field only while the named flag has this value.
struct DependencyAttribute {
    std::string _dependencyName;
    bool _value = true;
};

// Hides which class a component is.
struct HideScriptAttribute {};

// Names the comma-separated file that a class is filled from.
struct CSVAssetAttribute {
    std::string CSVName;
};

} // namespace grellan
