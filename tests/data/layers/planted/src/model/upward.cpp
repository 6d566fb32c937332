#include "model/globals.h"
#include "wordlists/letters.h"
