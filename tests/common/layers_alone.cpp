// Linked with the ground layers' whole libraries and nothing above them (see CMakeLists.txt):
// the program only has to link, never to run.
int main() { return 0; }
