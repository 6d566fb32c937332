/*
 * Passes on the 7 of its own folder's menus header.
 */
#pragma once
#include "mainwindow/menus.h"
inline int plantedWindow() { return plantedMenus(); }
