#include <iostream>
#include <string>
#include <vector>

#include "convert/Convert.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return sw::RunConvert(args, SPRITEWERK_VERSION, std::cout, std::cerr);
}
