// The table of judging interfaces: adding one is a file beside this one
// and a line here (and its name in the Interface enumeration).
#include <cstring>

#include "interfaces/frame.h"

extern const InterfaceSpec kPackageInterface;
extern const InterfaceSpec kTestlibInterface;
extern const InterfaceSpec kCmsInterface;
extern const InterfaceSpec kLemonInterface;
extern const InterfaceSpec kArbiterInterface;
extern const InterfaceSpec kSyzojInterface;
extern const InterfaceSpec kHustojInterface;
extern const InterfaceSpec kQduojInterface;
extern const InterfaceSpec kCociInterface;

namespace {

// In the order of the Interface enumeration.
const InterfaceSpec* const kAll[] = {&kPackageInterface, &kTestlibInterface, &kCmsInterface,
                                     &kLemonInterface,   &kArbiterInterface, &kSyzojInterface,
                                     &kHustojInterface,  &kQduojInterface,   &kCociInterface};
constexpr int kCount = sizeof kAll / sizeof kAll[0];

}  // namespace

const InterfaceSpec& interfaceSpec(Interface which) {
  return *kAll[static_cast<int>(which)];
}

int interfaceCount() {
  return kCount;
}

int interfaceNamed(const char* name) {
  for (int k = 0; k < kCount; ++k) {
    if (std::strcmp(name, kAll[k]->name) == 0) return k;
  }
  return -1;
}

const char* interfaceNames() {
  static char names[200];
  if (names[0] == '\0') {
    for (int k = 0; k < kCount; ++k) {
      if (k > 0) std::strcat(names, k + 1 == kCount ? " or " : ", ");
      std::strcat(names, kAll[k]->name);
    }
  }
  return names;
}
