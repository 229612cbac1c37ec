# add_layer(NAME FOLDER...) makes a library of the sources in those folders of src/.
#
# A layer can include only its own folders and those of the layers it links: its include path is a folder of links to
# them, not src/ itself. It is an object library because classes register themselves, and a static library would drop
# the ones that only content names.
function(add_layer name)
    set(includeRoot ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includeRoot})
    add_library(${name} OBJECT)
    foreach(folder IN LISTS ARGN)
        # A folder such as tools/authoring links from within its own parent.
        get_filename_component(parent ${includeRoot}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includeRoot}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${includeRoot})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# use_packages(TARGET MODULE...) links pkg-config modules that only the target's own sources include.
function(use_packages target)
    foreach(module IN LISTS ARGN)
        pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
        target_link_libraries(${target} PRIVATE PkgConfig::${module})
    endforeach()
endfunction()
