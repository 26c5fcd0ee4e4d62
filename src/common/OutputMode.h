#pragma once

#include <QString>

// Where results go, as the window's option buttons and folder text say.
class OutputMode
{
public:
    enum class Destination {
        Folder,     // "Save results to this folder:"
        BesideBook, // "Save results in folder of original file"
        Neither,    // only stored settings can leave both options unchosen
    };

    virtual ~OutputMode() = default;

    virtual Destination destination() const = 0;
    // The text of the output folder field.
    virtual QString folderText() const = 0;
};
