# Fails when an include points against the layers: Player -> Module1 -> Runtime -> Engine.
# The link lists cannot see a header that is only included, since one include folder serves the tree.
# Run as: cmake -DROOT=<source folder> -P CheckLayers.cmake

# Each layer: its folder, and what its files may not include, as a pattern on the path in quotes.
set(layers Engine Runtime Assets/_Module1/Scripts Player)
set(Engine_forbidden "^(Runtime|Assets|Player|Tools)/")
# The engine's internal headers, in its Internal folders, are for the engine's own sources.
set(Runtime_forbidden "^(Assets|Player|Tools)/|^Engine/.*/Internal/")
set(Assets/_Module1/Scripts_forbidden "^(Player|Tools)/|^Engine/.*/Internal/")
set(Player_forbidden "^Tools/")
# Above the engine, a quoted include stays inside the tree.
set(Runtime_within_tree ON)
set(Assets/_Module1/Scripts_within_tree ON)
set(Player_within_tree ON)
# Between the engine and the player, an include names the standard library only, unless it is quoted and reaches
# a file of the tree: the compiler looks for a quoted name that it does not find there where it looks for one in
# angle brackets.
set(Runtime_libraries_only ON)
set(Assets/_Module1/Scripts_libraries_only ON)

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(faults "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        get_filename_component(folder "${file}" DIRECTORY)
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([^\"]+)\"")
                # As the compiler finds it: beside the including file first, then from the root.
                set(included "${CMAKE_MATCH_1}")
                cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${folder}" NORMALIZE OUTPUT_VARIABLE beside)
                set(name "${included}")
                if(EXISTS "${beside}" AND NOT IS_DIRECTORY "${beside}")
                    set(included "${beside}")
                else()
                    cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${ROOT}" NORMALIZE)
                endif()
                set(reached OFF)
                if(EXISTS "${included}" AND NOT IS_DIRECTORY "${included}")
                    set(reached ON)
                endif()
                file(RELATIVE_PATH included "${ROOT}" "${included}")
                if(included MATCHES "^\\.\\./" AND ${layer}_within_tree)
                    string(APPEND faults "  ${shown}: ${line} (outside the source tree)\n")
                elseif(included MATCHES "${${layer}_forbidden}")
                    string(APPEND faults "  ${shown}: ${line}\n")
                elseif(NOT reached AND ${layer}_libraries_only AND NOT name MATCHES "^[a-z_]+$")
                    string(APPEND faults "  ${shown}: ${line} (not a standard header)\n")
                endif()
            elseif(${layer}_libraries_only AND line MATCHES "<([^>]+)>" AND NOT CMAKE_MATCH_1 MATCHES "^[a-z_]+$")
                string(APPEND faults "  ${shown}: ${line} (not a standard header)\n")
            endif()
        endforeach()
    endforeach()
endforeach()

# Each fault is indented, which keeps the message from breaking it across lines.
if(faults)
    message(FATAL_ERROR "Includes against the layers:\n${faults}")
endif()
