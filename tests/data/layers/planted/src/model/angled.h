#pragma once
#include <QString>
#  include  <dialogs/printwnd.h>
