# Makes the manual page from its template and what the program says of its own options:
#   cmake -DPROGRAM=ladovir -DTEMPLATE=ladovir.1.in -DOUTPUT=ladovir.1 -DLADOVIR_...=... -P ManualPage.cmake
execute_process(COMMAND ${PROGRAM} --help-man OUTPUT_VARIABLE parts
                COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${parts}" ".\\\" options\n" options_at)
string(FIND "${parts}" ".\\\" notes\n" notes_at)
if(options_at EQUAL -1 OR notes_at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} --help-man wrote no options or no notes")
endif()
string(SUBSTRING "${parts}" 0 ${options_at} LADOVIR_SYNOPSIS)
math(EXPR options_from "${options_at} + 12")
math(EXPR options_length "${notes_at} - ${options_from}")
string(SUBSTRING "${parts}" ${options_from} ${options_length} LADOVIR_OPTIONS)
math(EXPR notes_from "${notes_at} + 10")
string(SUBSTRING "${parts}" ${notes_from} -1 LADOVIR_HOLIDAYS)
foreach(part IN ITEMS LADOVIR_SYNOPSIS LADOVIR_OPTIONS LADOVIR_HOLIDAYS)
    string(REGEX REPLACE "\n$" "" ${part} "${${part}}")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
