#pragma once

#include <QString>

// Where results go, as the window's option buttons and folder text say.
class OutputMode
{
public:
    virtual ~OutputMode() = default;

    // "Save results to this folder:"
    virtual bool isOption1Selected() const = 0;
    // "Save results in folder of original file"
    virtual bool isOption2Selected() const = 0;
    // The folder text of Text1.
    virtual QString folderText() const = 0;
};
