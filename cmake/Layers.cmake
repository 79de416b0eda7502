# vesk_add_layer(<target>)
#
# A static library of every source in and below the current folder. Includes are written from the project's root.
function(vesk_add_layer target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "*.cpp" "*.h")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()
