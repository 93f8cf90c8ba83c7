// For tests of computations: the failure a step ends the program with
// (failureOf, expectFailure), with the other shared test helpers.
#pragma once

#include "testing/helpers.h"
