// Opens a dialog from the documents through a macro, so the include line itself spells no path.
#define PLANTED_HEADER "dialogs/printwnd.h"
#include PLANTED_HEADER
int filesMacro() { return plantedDialog(); }
