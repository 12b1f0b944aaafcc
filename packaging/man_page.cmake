# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes one language's manual page from its template. The captions and access keys the page
# names are read from the catalogue the program is built with: a translation's for German and
# Hungarian, the source texts it translates for English. Each caption "&Start" gives
# @ZELMO_CAPTION_START@ ("Start") and @ZELMO_KEY_START@ ("Alt+S"). The guide's place, known only
# when installing, stays @ZELMO_SEE_ALSO@.
#
# cmake -DTEMPLATE=zelmo.de.1.in -DCATALOGUE=zelmo_de.ts -DLANGUAGE=de -DOUTPUT=zelmo.de.1.in
#       -P man_page.cmake        (LANGUAGE=en takes the source texts of CATALOGUE)
cmake_minimum_required(VERSION 3.25)

foreach(variable TEMPLATE CATALOGUE LANGUAGE OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "man_page.cmake needs -D${variable}=...")
    endif()
endforeach()

# The captions a page names: its placeholder, the catalogue's context and the source text.
set(captions
    "END|zelmo::Alap|&End"
    "MENU_HELP|zelmo::Alap|&Help"
    "ABOUT|zelmo::Alap|&About..."
    "OK|zelmo::Sobre|&OK"
    "START|ExerciseFrame|&Start"
    "RESTART|ExerciseFrame|&Restart"
    "SOLUTION|ExerciseFrame|S&olution"
    "SOLUTION4|DirectObject|So&lution"
    "HELP|ExerciseFrame|&Help"
    "EXIT|ExerciseFrame|&Exit"
    "NEXT|ExerciseFrame|&Next"
    "PLUS|ExerciseFrame|&Plus"
    "CHAR|ExerciseFrame|&Char"
    "OPTIONS|ExerciseFrame|&Options"
    "ONTOP|ExerciseFrame|On&Top")

file(READ ${CATALOGUE} catalogue)

# The text of a source in a context of the catalogue, or its translation, unescaped.
function(caption_in context source result)
    string(FIND "${catalogue}" "<name>${context}</name>" begin)
    if(begin EQUAL -1)
        message(FATAL_ERROR "${CATALOGUE}: no context ${context}")
    endif()
    string(SUBSTRING "${catalogue}" ${begin} -1 rest)
    string(FIND "${rest}" "</context>" end)
    string(SUBSTRING "${rest}" 0 ${end} rest)
    string(REPLACE "&" "&amp;" written "${source}")
    string(FIND "${rest}" "<source>${written}</source>" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${CATALOGUE}: no message \"${source}\" in ${context}")
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
    if(LANGUAGE STREQUAL "en")
        set(text "${source}")
    else()
        string(REGEX MATCH "<translation>([^<]*)</translation>" found "${rest}")
        set(text "${CMAKE_MATCH_1}")
        if(text STREQUAL "")
            message(FATAL_ERROR "${CATALOGUE}: \"${source}\" in ${context} is not translated")
        endif()
    endif()
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS captions)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 context)
    list(GET fields 2 source)
    caption_in("${context}" "${source}" caption)
    string(FIND "${caption}" "&" mark)
    string(LENGTH "${caption}" length)
    math(EXPR after "${mark} + 1")
    if(mark EQUAL -1 OR after EQUAL length)
        message(FATAL_ERROR "${CATALOGUE}: \"${caption}\" has no access key")
    endif()
    string(SUBSTRING "${caption}" ${after} 1 letter)
    if(NOT letter MATCHES "^[A-Za-z0-9]$")
        message(FATAL_ERROR "${CATALOGUE}: the access key of \"${caption}\" is no letter of "
                            "every keyboard")
    endif()
    string(TOUPPER "${letter}" letter)
    string(REPLACE "&" "" shown "${caption}")
    set(ZELMO_CAPTION_${name} "${shown}")
    set(ZELMO_KEY_${name} "Alt+${letter}")
    set(ZELMO_LETTER_${name} "${letter}")
endforeach()

set(ZELMO_SEE_ALSO "@ZELMO_SEE_ALSO@")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
