#pragma once
// What the main window shows: the view page code (and, from app/, whether
// a wizard runs). The views read the data folder of the settings
// (Setting.DataFolder).
#include "app/WizardMode.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {

extern int ViewPageCode;  // 0 = no view

}  // namespace orvane
