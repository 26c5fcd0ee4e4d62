#pragma once

class QComboBox;
class QSpinBox;
class SettingsStore;

// The "Run Options" frame: how many books a run converts side by side
// ("BooksAtOnce", 0 for automatic) and what it does when the DjVu file exists
// ("WhenDjvuExists": "Replace" or "Skip"), remembered in the settings store. A run
// reads them when it starts.
class RunOptions
{
public:
    RunOptions(QSpinBox *booksAtOnce, QComboBox *whenDjvuExists, SettingsStore &settings);

    // Shows the stored values; values the controls cannot show leave the defaults.
    void restore();
    // Writes both values; a store failure reaches the caller.
    void save();

private:
    QSpinBox *m_booksAtOnce;
    QComboBox *m_whenDjvuExists;
    SettingsStore &m_settings;
};
