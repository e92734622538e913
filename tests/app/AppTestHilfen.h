#pragma once

#include "app/TAnwendung.h"
#include "shell/TestHilfen.h"

// A program directory of its own with the whole application context, for the tests that run
// the start-up or need the records of every floor.
using TAppTestProgramm = TTestHeimVon<TAnwendung>;
