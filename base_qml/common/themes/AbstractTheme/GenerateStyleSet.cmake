# Turns the declaration of one style set (declarations/<Name>.qml) into C++ QObject classes that QML
# sees under the set's name: one Q_PROPERTY with a change signal per declared style.
#
# Why C++: a QML-declared set of ~1,600 styles makes the engine build its run-time type data
# (property cache, meta-object) when the theme is loaded; moc's meta-object is static data.
#
# Why a chain of classes of CHUNK styles each: building the run-time type of a QML type derived from
# a set (Qt 6.4) looks up every change signal of every base class by a linear walk of that class's
# name table (its own properties first, then its signals), about 2 x CHUNK steps a signal, so some
# 2 x CHUNK x 1,600 steps for the colour set, per such type. A deeper chain costs in turn wherever Qt
# sums the counts of all classes above one (QMetaObject::propertyOffset, QMetaObjectPrivate::signal):
# in the checksums of every type loaded over the set and in every connection to a change signal.
# A run of velmora-theme-timing for the desktop theme took 376 M instructions (callgrind) with 64
# styles a class, 327 M with 128 and 374 M with 256. The theme layers avoid the walk altogether (see
# qml/common/themes/theme1/CMakeLists.txt).
# The styles keep plain change signals (not bindable QProperty members): the engine's interpreter
# tracks a binding's dependencies through change signals only.
#
# The declaration file stays plain QML so that it reads like every other QML file of the client:
#     property <type> <name>            a style with the type's default value
#     property <type> <name>: <other>   a style that follows another style of the set until it is set
# Anything else (beyond the import, the QtObject braces, comments and blank lines) stops the build.
#
# cmake -DNAME=<Name> -DINPUT=<declaration .qml> -DOUTPUT=<header> -P GenerateStyleSet.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var NAME INPUT OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "GenerateStyleSet.cmake: ${var} is not set")
    endif()
endforeach()
set(CHUNK 128)

# QML type -> C++ type of the property.
set(cxx_color QColor)
set(cxx_real double)
set(cxx_int int)
set(cxx_bool bool)
set(cxx_string QString)
set(cxx_url QUrl)
set(cxx_size QSizeF)
set(cxx_font QFont)
set(cxx_var QJSValue)
# Object types (Gradient, Component) are left to QML declarations: their C++ classes are not all public
# API, and the cache compiler of this Qt release mistypes object bindings read from a QObject property.

# The text of one class of the chain, from the pieces collected for it.
function(style_class out class base is_last)
    # Only the set itself is registered with QML. The parts are not: the type description still
    # lists them as the set's prototypes, so the cache compiler knows every style of the chain, and
    # registering a part at run time makes the engine scan every property and method of the part and
    # of all its bases for revisions, once per part, when the theme module is imported.
    # The base by its full name: the type description names a part's prototype only when its moc
    # data spells the base class out.
    if(NOT base STREQUAL "QObject")
        set(base "Poker::themes::${base}")
    endif()
    set(text "class ${class} : public ${base}\n{\n    Q_OBJECT\n")
    if(is_last)
        string(APPEND text "    QML_ELEMENT\n")
    endif()
    string(APPEND text "${properties}\n")
    string(APPEND text "public:\n    explicit ${class}(QObject* parent = nullptr)\n        : ${base}(parent)\n    {\n")
    string(APPEND text "${connections}    }\n")
    if(accessors)
        string(APPEND text "\n${accessors}")
    endif()
    string(APPEND text "\nsignals:\n${signals}\n")
    string(APPEND text "protected:\n${members}};\n\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS ${INPUT} lines)
set(declared "")
set(scripted "")
set(classes "")
set(line_number 0)
set(in_class 0)
set(class_number 1)
set(base QObject)
foreach(piece properties signals members accessors connections)
    set(${piece} "")
endforeach()

foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" text)
    if(text STREQUAL "" OR text MATCHES "^//" OR text STREQUAL "import QtQuick" OR text STREQUAL "QtObject {"
       OR text STREQUAL "}")
        continue()
    endif()
    if(NOT text MATCHES "^property ([A-Za-z]+) ([A-Za-z_][A-Za-z_0-9]*)(: ([A-Za-z_][A-Za-z_0-9]*))?$")
        message(FATAL_ERROR "${INPUT}:${line_number}: not a style declaration: ${text}")
    endif()
    set(qml_type ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(source ${CMAKE_MATCH_4})
    if(NOT DEFINED cxx_${qml_type})
        message(FATAL_ERROR "${INPUT}:${line_number}: style type '${qml_type}' has no C++ counterpart; declare it in the QML type")
    endif()
    if(name IN_LIST declared)
        message(FATAL_ERROR "${INPUT}:${line_number}: '${name}' declared twice")
    endif()

    # A full class is closed; the next one derives from it.
    if(in_class EQUAL CHUNK)
        set(class ${NAME}_${class_number})
        style_class(class_text ${class} ${base} FALSE)
        string(APPEND classes "${class_text}")
        set(base ${class})
        math(EXPR class_number "${class_number} + 1")
        set(in_class 0)
        foreach(piece properties signals members accessors connections)
            set(${piece} "")
        endforeach()
    endif()
    math(EXPR in_class "${in_class} + 1")

    set(type ${cxx_${qml_type}})
    string(APPEND signals "    void ${name}Changed();\n")
    if(source)
        # Follows <source> until written: the read returns the source's value, and the source's change
        # signal is passed on while this style has no value of its own.
        if(NOT source IN_LIST declared OR source IN_LIST scripted)
            message(FATAL_ERROR "${INPUT}:${line_number}: '${name}' follows '${source}', which must be a plain style declared above it")
        endif()
        list(APPEND scripted ${name})
        string(APPEND properties "    Q_PROPERTY(${type} ${name} READ read_${name} WRITE write_${name} NOTIFY ${name}Changed)\n")
        string(APPEND accessors
            "    ${type} read_${name}() const { return m_${name}_set ? m_${name} : m_${source}; }\n"
            "    void write_${name}(const ${type}& value)\n"
            "    {\n"
            "        const bool changed = read_${name}() != value;\n"
            "        m_${name} = value;\n"
            "        m_${name}_set = true;\n"
            "        if (changed)\n"
            "            emit ${name}Changed();\n"
            "    }\n")
        string(APPEND members "    ${type} m_${name}{};\n    bool m_${name}_set = false;\n")
        string(APPEND connections
            "        connect(this, &std::remove_pointer_t<decltype(this)>::${source}Changed, this, [this] {\n"
            "            if (!m_${name}_set)\n"
            "                emit ${name}Changed();\n"
            "        });\n")
    elseif(qml_type STREQUAL "var")
        # A script value keeps what QML assigned (a map stays a script object with its key order);
        # QJSValue has no operator!=, so the property has its own write.
        list(APPEND scripted ${name})
        string(APPEND properties "    Q_PROPERTY(QJSValue ${name} READ read_${name} WRITE write_${name} NOTIFY ${name}Changed)\n")
        string(APPEND accessors
            "    QJSValue read_${name}() const { return m_${name}; }\n"
            "    void write_${name}(const QJSValue& value)\n"
            "    {\n"
            "        if (m_${name}.strictlyEquals(value))\n"
            "            return;\n"
            "        m_${name} = value;\n"
            "        emit ${name}Changed();\n"
            "    }\n")
        string(APPEND members "    QJSValue m_${name};\n")
    else()
        string(APPEND properties "    Q_PROPERTY(${type} ${name} MEMBER m_${name} NOTIFY ${name}Changed)\n")
        string(APPEND members "    ${type} m_${name}{};\n")
    endif()
    list(APPEND declared ${name})
endforeach()

list(LENGTH declared count)
if(count EQUAL 0)
    message(FATAL_ERROR "${INPUT}: no style declared")
endif()
style_class(class_text ${NAME} ${base} TRUE)
string(APPEND classes "${class_text}")
get_filename_component(input_name ${INPUT} NAME)

set(text "// Generated by GenerateStyleSet.cmake from declarations/${input_name} (${count} styles).\n")
string(APPEND text "// Edit the declarations; this file is rewritten by the build.\n")
string(APPEND text "#pragma once\n\n")
string(APPEND text "#include <QColor>\n#include <QFont>\n#include <QJSValue>\n#include <QObject>\n")
string(APPEND text "#include <QSizeF>\n#include <QString>\n#include <QUrl>\n#include <type_traits>\n")
string(APPEND text "#include <QtQml/qqmlregistration.h>\n\n")
string(APPEND text "namespace Poker::themes {\n\n")
string(APPEND text "${classes}")
string(APPEND text "} // namespace Poker::themes\n")

# Rewrite only on a change, so that an unchanged declaration does not recompile the module.
set(previous "")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} previous)
endif()
if(NOT previous STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
