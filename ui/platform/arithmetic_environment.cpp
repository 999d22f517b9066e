#include "arithmetic_environment.h"

#include <cfenv>
#include <cstdint>

#if defined(_MSC_VER) && defined(_M_IX86)
#include <float.h>
#endif

namespace zvenar::ui {

void setArithmeticEnvironment() {
    std::fesetround(FE_TONEAREST);
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__i386__) || defined(__x86_64__))
    // x87 control word: 64-bit precision (bits 8-9 = 11), round to nearest (bits 10-11 = 00), all six
    // exceptions masked (bits 0-5).
    const std::uint16_t controlWord = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
#elif defined(_MSC_VER) && defined(_M_IX86)
    unsigned int current = 0;
    _controlfp_s(&current, _PC_64 | _RC_NEAR | _MCW_EM, _MCW_PC | _MCW_RC | _MCW_EM);
#endif
}

}  // namespace zvenar::ui
