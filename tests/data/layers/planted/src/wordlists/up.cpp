#include "wordlists/above.h"
#include "mainwindow/mainwindow1.h"
