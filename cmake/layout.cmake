# The two conventions of the source tree, as functions.

# The sources below the given folders. Files named *_win32.cpp belong to the Windows build alone, and tests
# named *_native.cpp, which need the doubles, to the native one.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_native\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# An interface library whose include path shows the given folders and nothing beside them. This is what
# keeps the stand-ins out of the module's sight, and the rest of /usr/include out of the cross compiler's.
function(add_header_view name)
    cmake_parse_arguments(PARSE_ARGV 1 view SYSTEM "" "")
    set(links ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${links})
    foreach(folder IN LISTS view_UNPARSED_ARGUMENTS)
        cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        cmake_path(GET folder FILENAME link)
        file(CREATE_LINK ${folder} ${links}/${link} SYMBOLIC)
    endforeach()
    add_library(${name} INTERFACE)
    if(view_SYSTEM)
        target_include_directories(${name} SYSTEM INTERFACE ${links})
    else()
        target_include_directories(${name} INTERFACE ${links})
    endif()
endfunction()
