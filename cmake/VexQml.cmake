# QML modules of the client: one qt_add_qml_module per folder, kept short so that a new folder
# is one call in its own CMakeLists.txt.
#
# Every module has a STATIC backing target and a static plugin. A program that loads QML links
# them all with vex_link_qml_modules(), which also writes the header with the Q_IMPORT_QML_PLUGIN
# lines (Qt 6.4 does not import static QML plugins by itself).
#
# Resource paths keep the folder layout of the source tree: qrc:/base_qml/... and qrc:/qml/...,
# so a directory import such as import "qrc:/qml/common/themes/theme1" works. Folders that are
# named modules (AbstractTheme, ThemeSwitcher, ...) are found through the import path
# "qrc:/base_qml/common/themes"; plain folders get a URI made from their path.

option(VEX_QML_CACHEGEN "Compile QML ahead of time with qmlcachegen (off: quicker local builds)" ON)

# vex_add_qml_module([URI <name>] [SINGLETONS <file.qml>...] [IMPORTS <uri>...] [DEPENDS <target>...]
#                    [QML_DEPENDS <uri>...] [SOURCES <file.h/.cpp>...])
# QML_DEPENDS names modules whose types the module's C++ types use (QtQuick for colours and fonts),
# so that the cache compiler knows those types in the files that use the module.
# Call it in the CMakeLists.txt of the folder that holds the .qml files. SOURCES are C++ types of the
# module (QML_ELEMENT); their folder, or the build folder for generated ones, is on the include path.
function(vex_add_qml_module)
    cmake_parse_arguments(ARG "" "URI" "SINGLETONS;IMPORTS;DEPENDS;QML_DEPENDS;RESOURCES;SOURCES" ${ARGN})
    file(RELATIVE_PATH rel_path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_URI)
        set(uri ${ARG_URI})
    else()
        string(REPLACE "/" "." uri ${rel_path})
        string(REPLACE "-" "_" uri ${uri})
    endif()
    # The resource prefix is the path above the URI's own folder.
    string(REPLACE "." "/" uri_path ${uri})
    string(LENGTH ${rel_path} rel_len)
    string(LENGTH ${uri_path} uri_len)
    math(EXPR prefix_len "${rel_len} - ${uri_len}")
    string(SUBSTRING ${rel_path} 0 ${prefix_len} prefix)
    set(prefix "/${prefix}")

    string(REPLACE "." "_" target_base ${uri})
    set(target qml_${target_base})

    file(GLOB qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qml ${CMAKE_CURRENT_SOURCE_DIR}/*.js)
    foreach(file IN LISTS ARG_SINGLETONS)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()

    set(extra)
    if(ARG_URI)
        # A named module: imported by its URI, through its static plugin.
        list(APPEND extra PLUGIN_TARGET ${target}plugin CLASS_NAME ${target_base}Plugin)
    else()
        # A plain folder, imported by its resource path: its qmldir lists the files, and a plugin would
        # be looked up under a name made from the path, which no static plugin carries.
        list(APPEND extra NO_PLUGIN)
    endif()
    if(NOT VEX_QML_CACHEGEN)
        list(APPEND extra NO_CACHEGEN)
    endif()
    # The cache compiler turns a binding into C++ only when it knows the types it reads; without the
    # folder of the named modules (AbstractTheme, ThemeSwitcher, ...) it sees the style sets as
    # unknown and leaves nearly every binding to the JavaScript engine.
    list(APPEND extra IMPORT_PATH ${PROJECT_BINARY_DIR}/base_qml/common/themes)
    if(ARG_IMPORTS)
        list(APPEND extra IMPORTS ${ARG_IMPORTS})
    endif()
    if(ARG_QML_DEPENDS)
        list(APPEND extra DEPENDENCIES ${ARG_QML_DEPENDS})
    endif()
    if(ARG_RESOURCES)
        list(APPEND extra RESOURCES ${ARG_RESOURCES})
    endif()
    if(ARG_SOURCES)
        list(APPEND extra SOURCES ${ARG_SOURCES})
    endif()

    set(CMAKE_AUTOMOC ON)   # the module's type registration reads the moc output
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        STATIC
        RESOURCE_PREFIX ${prefix}
        QML_FILES ${qml_files}
        NO_LINT
        ${extra})
    target_link_libraries(${target} PRIVATE Qt6::Quick Qt6::Qml ${ARG_DEPENDS})
    if(ARG_SOURCES)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    endif()

    set_property(GLOBAL APPEND PROPERTY VEX_QML_TARGETS ${target})
    # "cmake --build <dir> --target qml_all" builds every QML module and nothing else.
    if(NOT TARGET qml_all)
        add_custom_target(qml_all)
    endif()
    add_dependencies(qml_all ${target})
    if(ARG_URI)
        set_property(GLOBAL APPEND PROPERTY VEX_QML_TARGETS ${target}plugin)
        set_property(GLOBAL APPEND PROPERTY VEX_QML_PLUGIN_CLASSES ${target_base}Plugin)
    endif()
endfunction()

# vex_link_qml_modules(<program>): link every QML module declared so far and give the program
# the header "VexQmlPlugins.h" whose VEX_IMPORT_QML_PLUGINS imports their static plugins.
function(vex_link_qml_modules program)
    get_property(targets GLOBAL PROPERTY VEX_QML_TARGETS)
    get_property(classes GLOBAL PROPERTY VEX_QML_PLUGIN_CLASSES)
    target_link_libraries(${program} PRIVATE ${targets})
    set(header_dir ${CMAKE_BINARY_DIR}/vex_qml_plugins)
    set(text "// Generated by vex_link_qml_modules(): imports every static QML plugin of the client.\n")
    string(APPEND text "#pragma once\n#include <QtQml/qqmlextensionplugin.h>\n")
    string(APPEND text "#define VEX_IMPORT_QML_PLUGINS \\\n")
    foreach(class IN LISTS classes)
        string(APPEND text "    Q_IMPORT_QML_PLUGIN(${class}) \\\n")
    endforeach()
    string(APPEND text "    /* end */\n")
    file(CONFIGURE OUTPUT ${header_dir}/VexQmlPlugins.h CONTENT "${text}")
    target_include_directories(${program} PRIVATE ${header_dir})
endfunction()
