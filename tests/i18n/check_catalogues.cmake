# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks each catalogue of translations/: every message is translated and finished, none has
# vanished from the source or is obsolete, every message comes with a translator comment (the
# source's "//:", which says where the text stands and what limits it), and lupdate, run on the
# source as the build's update_translations target runs it, would not change the file.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(SORT sources)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE ";" "\n" source_list "${sources}")
file(WRITE ${WORK_DIR}/sources.lst "${source_list}\n")
set(failures 0)
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name ${catalogue} NAME)
    file(READ ${catalogue} committed)
    foreach(state unfinished vanished obsolete)
        string(FIND "${committed}" "type=\"${state}\"" found)
        if(NOT found EQUAL -1)
            message(SEND_ERROR "${name}: a message is ${state}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${SOURCE_DIR}
                            @${WORK_DIR}/sources.lst -ts ${copy}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${name}: lupdate failed: ${output}")
        math(EXPR failures "${failures} + 1")
        continue()
    endif()
    file(READ ${copy} updated)
    # The messages as the source gives them: each one needs its comment there, or lupdate, which
    # drops a comment it cannot place (on the second branch of a "?:", after a "+"), leaves the
    # translator without it.
    set(rest "${updated}")
    while(TRUE)
        string(FIND "${rest}" "<message" begin)
        if(begin EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" ${begin} -1 rest)
        string(FIND "${rest}" "</message>" end)
        string(SUBSTRING "${rest}" 0 ${end} message)
        math(EXPR end "${end} + 10")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        string(FIND "${message}" "<extracomment>" commented)
        if(commented EQUAL -1)
            string(REGEX MATCH "<source>[^<]*" source "${message}")
            string(REPLACE "<source>" "" source "${source}")
            message(SEND_ERROR "${name}: the message \"${source}\" has no translator comment "
                               "(a \"//:\" just before its tr() in the source)")
            math(EXPR failures "${failures} + 1")
        endif()
    endwhile()
    if(NOT updated STREQUAL committed)
        execute_process(COMMAND diff -u ${catalogue} ${copy} OUTPUT_VARIABLE difference)
        message(SEND_ERROR "${name} is not in step with the source; build the target "
                           "update_translations, translate what it adds, and commit:\n${difference}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} catalogue check(s) failed")
endif()
message(STATUS "catalogues complete and in step: ${CATALOGUES}")
