// A file of the documents floor that calls a dialog, a window of the floor above: the floor's
// program links the documents and the floors below them alone, so this file must fail its link
// (layers.ADocumentsCallToAWindowFailsToLink builds it).
#include "dialogs/printwnd.h"

void plantedDocumentsCall() { PrintWnd::instance().show(); }
