/*
 * Test implementation that returns whatever destination and folder text the test assigns.
 */
#pragma once

#include "common/OutputMode.h"

class FakeOutputMode : public OutputMode
{
public:
    Destination destination() const override { return chosen; }
    QString folderText() const override { return folder; }

    Destination chosen = Destination::Folder;
    QString folder;
};
