// The probe is a support library whose commands are carried out by the test program that loaded it.
#pragma once

#include "corl/library.h"

namespace corl::test {

inline constexpr char kProbeReference[] = "probe\r0123456789abcdef0123456789abcdef\r1\r0\r探针";
inline constexpr int kProbeLibrary = 1;

enum ProbeCommand {
    kProbePrint,     // any values
    kProbeDo,        // an action's number, and an optional int
    kProbeValues,    // any values, for Serve
    kProbeVariable,  // a variable and any values, for Serve
    kProbeMethod,    // a method of its record type, which no test carries out
    kProbeCommandCount,
};

struct ProbeLink {
    HostFunc host;
    int (*execute)(int command, void* arguments, void* result);
    LibInf* description;  // may be changed, to see the library refused
};

// In the test program: the link of the loaded probe.
ProbeLink& Probe();

}  // namespace corl::test
