// The program of a layer linked alone (game/CMakeLists.txt): it only has to link.
int main() { return 0; }
