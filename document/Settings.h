// The application's settings as the windows read and change them at run
// time. The application hands its settings over at start-up; until then
// (and in tests that make windows without it) every key has its default.
#pragma once

#include "document/AppSettings.h"

CAppSettings& Settings();
// The settings Settings() returns from now on; null goes back to defaults.
void UseSettings(CAppSettings* settings);
