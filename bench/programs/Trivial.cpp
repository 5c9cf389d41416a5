// The least a C++ program does: start, print a line, end. The start-up benchmark's yardstick
// for what any process costs on this machine.
#include <iostream>

int main() {
  std::cout << "first" << std::endl;
  return 0;
}
