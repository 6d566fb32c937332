#pragma once
#include "model/ok.h"
