#pragma once

struct MainWindowControls;

// Gives every control of the window a name and a description a screen reader
// reads out, where its caption alone says too little ("...") or there is none.
// Nothing the eye sees changes.
void nameForScreenReaders(const MainWindowControls &controls);
