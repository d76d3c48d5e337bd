# Turns one file into a comma-separated list of byte literals, to be #included
# inside an array initialiser. Run as a script:
#   cmake -DINPUT=<file> -DOUTPUT=<file.inc> -P embed.cmake
if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
    message(FATAL_ERROR "embed.cmake: pass -DINPUT=<file> -DOUTPUT=<file.inc>")
endif()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
    # A zero-length array would not compile, and an empty picture is a broken build.
    message(FATAL_ERROR "embed.cmake: ${INPUT} is empty")
endif()

# 16 bytes a line keeps the generated file readable in a diff or a debugger.
string(REPEAT "[0-9a-f][0-9a-f]" 16 line_pattern)
string(REGEX REPLACE "(${line_pattern})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")

# Write through a temporary file so an unchanged input leaves the output's time
# stamp alone and nothing recompiles.
file(WRITE "${OUTPUT}.tmp" "${bytes}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
