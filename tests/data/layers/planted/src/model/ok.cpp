#include "text/app.h"
#include "platform/array.h"
#include "../text/ok.h"
#include "./ok.h"
#include <text/ok.h>
#include <QString>
#include <vector>
