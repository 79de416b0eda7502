# The generator only runs during the build, where a sanitizer's runtime may be unable to start.
add_executable(embed_files "${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cpp")
target_link_libraries(embed_files PRIVATE ZLIB::ZLIB)
set_target_properties(embed_files PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tools")
block()
    foreach(property COMPILE_OPTIONS LINK_OPTIONS)
        get_directory_property(options ${property})
        list(FILTER options EXCLUDE REGEX "sanitize")
        set_target_properties(embed_files PROPERTIES ${property} "${options}")
    endforeach()
endblock()

# vesk_embed_files(<target> HEADER <header> FUNCTION <qualified name> FILES <file>...)
#
# Compresses the files at build time and adds to <target> the definition of a function that <header> declares as
#
#     std::span<const vesk::util::EmbeddedFile> name();
#
# It answers the files in the order given. <header> is written from the project's root, the files from the current
# folder, which must be the one that creates <target>.
function(vesk_embed_files target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;FUNCTION" "FILES")
    string(MAKE_C_IDENTIFIER "${target}_${arg_FUNCTION}" name)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    add_custom_command(
        OUTPUT "${source}"
        COMMAND embed_files "${source}" "${arg_HEADER}" "${arg_FUNCTION}" ${arg_FILES}
        DEPENDS embed_files ${arg_FILES}
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Embedding the files of ${arg_FUNCTION}"
        VERBATIM)
    target_sources(${target} PRIVATE "${source}")
endfunction()
