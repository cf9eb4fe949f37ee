# One interface target carries the warning and floating-point flags for every
# library, program and test of the project.
add_library(velnor_warnings INTERFACE)
target_compile_options(velnor_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wold-style-cast
  # The preview blends must round every operation on its own, in the order written.
  -ffp-contract=off)
# GCC 12 raises false -Wrestrict alarms inside libstdc++'s string code at -O3.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(velnor_warnings INTERFACE -Wno-restrict)
endif()
if(VELNOR_WERROR)
  target_compile_options(velnor_warnings INTERFACE -Werror)
endif()
