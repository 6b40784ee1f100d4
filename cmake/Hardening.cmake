# The protections a distribution builds its packages with, for GCC and Clang: checked buffer
# functions, a strong stack protector, stack-clash and control-flow protection where the target
# has them, a position-independent executable, and relocations made read-only at start-up.
if(MSVC)
    # /GS, /DYNAMICBASE, /NXCOMPAT and /HIGHENTROPYVA are the defaults; control flow is added.
    add_compile_options(/guard:cf)
    add_link_options(/guard:cf)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

# Checked buffer functions need the optimiser, and a platform may set its own level already.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=3>)

foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "LADOVIR_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        add_compile_options(${flag})
    endif()
endforeach()

if(NOT APPLE)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
