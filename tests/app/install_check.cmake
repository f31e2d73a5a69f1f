# SPDX-FileCopyrightText: The Orvelis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks that the program, its desktop entry, its icon, its
# AppStream metainfo and its manual page land where a Linux desktop, a software centre and man look for them.

# Fails unless the installed file holds every text given after its path. The texts are read by position, as
# ARGV1 to ARGVn, so that a semicolon in a text (a desktop entry's list) does not split it.
function(require_texts path)
    file(READ "${PREFIX}/${path}" contents)
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE 1 ${last})
        string(FIND "${contents}" "${ARGV${index}}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${path} lacks ${ARGV${index}}")
        endif()
    endforeach()
endfunction()

# Runs a validator given by name with the rest as its arguments, where it is installed; fails if it rejects the
# files, or, with SILENT_WHEN_CLEAN, if it says anything at all: desktop-file-validate says nothing of a clean
# entry and leaves its exit code at 0 for a hint (two main categories, which can show the program twice).
function(validate_with program)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SILENT_WHEN_CLEAN" "" "")
    find_program(validator_${program} ${program})
    if(validator_${program})
        execute_process(COMMAND "${validator_${program}}" ${ARG_UNPARSED_ARGUMENTS} RESULT_VARIABLE valid
                        OUTPUT_VARIABLE said ERROR_VARIABLE said)
        if(NOT valid EQUAL 0 OR (ARG_SILENT_WHEN_CLEAN AND NOT said STREQUAL ""))
            message(FATAL_ERROR "${program} finds fault with the installed files (${valid}): ${said}")
        endif()
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(entry share/applications/orvelis.desktop)
set(metainfo share/metainfo/org.example.orvelis.metainfo.xml)
set(manual share/man/man1/orvelis.1)
foreach(path bin/orvelis ${entry} share/icons/hicolor/scalable/apps/orvelis.svg ${metainfo} ${manual})
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
require_texts(${entry} "Exec=orvelis" "Icon=orvelis" "Categories=Education;Astronomy;" "Name[ru]="
              "Comment[ru]=")
require_texts(${metainfo} "<launchable type=\"desktop-id\">orvelis.desktop</launchable>"
              "<name xml:lang=\"ru\">" "<summary xml:lang=\"ru\">" "<content_rating type=\"oars-1.1\""
              "<project_license>GPL-3.0-or-later</project_license>")
require_texts(${manual} ".TH ORVELIS 1 " ".SH OPTIONS")
validate_with(desktop-file-validate SILENT_WHEN_CLEAN "${PREFIX}/${entry}")
# The tree check also finds the desktop entry that the metainfo launches.
validate_with(appstreamcli validate-tree --no-net "${PREFIX}")
file(REMOVE_RECURSE "${PREFIX}")
