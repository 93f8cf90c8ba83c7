#include "mmdiv.h"
