// Includes nothing: what it opened upward came in through its precompiled header.
int pagesPrecompiled() { return plantedFile(); }
