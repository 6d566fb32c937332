// Compiled with a precompiled header whose headers the compiler is not asked to report.
int webUnreported() { return int(std::vector<int>(2).size()); }
