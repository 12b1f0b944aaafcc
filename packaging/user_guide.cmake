# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the user's guide, one HTML page, from the parts of README.md that stand between the lines
# "<!-- user guide -->" and "<!-- end of user guide -->"; the pictures it shows keep their
# places relative to it (docs/*.png).
#
# cmake -DREADME=README.md -DCMARK=cmark-gfm -DOUTPUT=guide.html -P user_guide.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable README CMARK OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "user_guide.cmake needs -D${variable}=...")
    endif()
endforeach()

# Read whole: the text has semicolons, which a CMake list of lines would split.
file(READ ${README} text)
set(begin_mark "<!-- user guide -->\n")
set(end_mark "<!-- end of user guide -->\n")
string(LENGTH "${begin_mark}" begin_length)
set(guide "")
while(TRUE)
    string(FIND "${text}" "${begin_mark}" begin)
    if(begin EQUAL -1)
        break()
    endif()
    math(EXPR begin "${begin} + ${begin_length}")
    string(SUBSTRING "${text}" ${begin} -1 text)
    string(FIND "${text}" "${end_mark}" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "${README}: a part of the user guide has no end mark")
    endif()
    string(SUBSTRING "${text}" 0 ${end} part)
    string(APPEND guide "${part}\n")
    string(SUBSTRING "${text}" ${end} -1 text)
endwhile()
if(guide STREQUAL "")
    message(FATAL_ERROR "${README}: no part between <!-- user guide --> and <!-- end of user guide -->")
endif()

file(WRITE ${OUTPUT}.md "${guide}")
execute_process(COMMAND ${CMARK} --extension table --to html ${OUTPUT}.md
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CMARK} could not convert the guide")
endif()
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Zelmo: the user's guide</title>
<style>
body { max-width: 50em; margin: 1em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.4; }
img { max-width: 100%; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
code { background: #eee; padding: 0 0.2em; }
</style>
</head>
<body>
${body}</body>
</html>
")
