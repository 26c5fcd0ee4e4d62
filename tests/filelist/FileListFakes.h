/*
 * In-memory versions of the file list, the settings store and the busy pointer, so commands can
 * run without widgets or a real store. Each keeps plain public fields that tests set beforehand
 * and inspect afterwards.
 */
#pragma once

#include "common/BusyPointer.h"
#include "common/Failure.h"
#include "common/InputList.h"
#include "common/SettingsStore.h"

#include <QList>
#include <QMap>
#include <QStringList>

// The list as plain texts, for commands tested without the widget.
class StringList : public InputList
{
public:
    int count() const override { return int(items.size()); }
    // Indexes start at 1, and anything outside 1..count throws SubscriptOutOfRange, so index 0
    // fails even on a full list.
    QString itemText(int i) const override
    {
        if (i < 1 || i > count())
            throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return items.at(i - 1);
    }
    void append(const QString &text) override { items.append(text); }
    bool contains(const QString &text) const override { return items.contains(text); }
    void removeSelected() override
    {
        if (selected >= 1 && selected <= count())
            items.removeAt(selected - 1);
    }
    void clear() override { items.clear(); }

    QStringList items;
    // Index of the selected item, counted from 1. With 0 or any out-of-range value, removeSelected
    // does nothing.
    int selected = 0;
};

class MemorySettings : public SettingsStore
{
public:
    using SettingsStore::readSetting;
    QString readSetting(const QString &key, const QString &defaultText) override
    {
        return values.value(key, defaultText);
    }
    void writeSetting(const QString &key, const QString &value) override
    {
        values.insert(key, value);
        // Every write is logged in order, repeats included, so a test can tell a key that was
        // written from one only preset in values.
        writes.append(key);
    }

    QMap<QString, QString> values;
    QStringList writes;
};

class RecordingBusy : public BusyPointer
{
public:
    bool isBusy() const override { return busy; }
    void setBusy(bool on) override
    {
        busy = on;
        changes.append(on);
    }

    bool busy = false;
    QList<bool> changes;
};
