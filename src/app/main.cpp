#include <cstdio>

int main() {
  std::puts("Cacao Works");
  return 0;
}
