#pragma once
// The platform's widgets: its own floor and the windows may open them, the floors between not.
inline int plantedListRows() { return 2; }
