#include "puzzles/ok.h"
#include "model/ok.h"
#include "../puzzles/ok.h"
