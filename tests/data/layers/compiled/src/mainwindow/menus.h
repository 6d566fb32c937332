/*
 * A main window header that opens nothing, ending its include chain.
 */
#pragma once
inline int plantedMenus() { return 7; }
