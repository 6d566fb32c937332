// A page routine that reads the clue size from the shared settings, not from its description.
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/printrequest.h"

void drawPlantedClues(platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    g.TextFont = d.clueFont;
    g.TextSize = Globals::cluesize + 2;
    g.DrawString(d.title, 10, 10);
}
