/*
 * Output-mode answers read straight from public fields that a test sets before the run.
 */
#pragma once

#include "OutputMode.h"

class FakeOutputMode : public OutputMode
{
public:
    bool isOption1Selected() const override { return option1; }
    bool isOption2Selected() const override { return option2; }
    QString folderText() const override { return folder; }

    bool option1 = true;
    bool option2 = false;
    QString folder;
};
