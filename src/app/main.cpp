#include "platform/toolkit/Application.h"

int main(int argc, char** argv) {
  toolkit::TApplication app(argc, argv);
  return 0;
}
