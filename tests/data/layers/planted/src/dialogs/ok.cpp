// Another folder of the floor and the floors below.
#include "web/ok.h"
#include "../wordlists/above.h"
#include "files/ok.h"
#include "print/ok.h"
