# What the program's three builds share: the program's own, the page's core (with emcmake) and
# the city tables on their own for the page. The C++ they are written in, their warnings, and
# where tzdata is, which the city tables, the program's services and the page all read.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(LADOVIR_WERROR "Treat compiler warnings as errors" ON)
if(MSVC)
    add_compile_options(/W4 /utf-8 $<$<BOOL:${LADOVIR_WERROR}>:/WX>)
else()
    add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${LADOVIR_WERROR}>:-Werror>)
endif()

set(LADOVIR_TZDATA /usr/share/zoneinfo CACHE PATH "tzdata's folder: zone1970.tab and tzdata.zi")

# Lints the project's own sources of a target where clang-tidy is asked for; generated code is
# left alone.
if(NOT COMMAND ladovir_lint)
    function(ladovir_lint target)
        if(LADOVIR_CLANG_TIDY)
            set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY ${CLANG_TIDY_EXE})
        endif()
    endfunction()
endif()
