#pragma once
// What the main window shows: the view page code (and, from app/, whether
// a wizard runs). The folder the views read is ViewDataFolder of the view
// data.
#include "app/WizardMode.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {

extern int ViewPageCode;  // 0 = no view

}  // namespace orvane
