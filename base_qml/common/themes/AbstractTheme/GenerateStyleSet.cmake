# Turns the declaration of one style set (declarations/<Name>.qml) into C++ QObject classes that QML
# sees under the set's name: one Q_PROPERTY with a change signal per declared style.
#
# Why C++: a QML-declared set of ~1,600 styles makes the engine build its run-time type data
# (property cache, meta-object) when the theme is loaded; moc's meta-object is static data.
#
# Why a chain of classes of CHUNK styles each: loading a QML type derived from a set (every theme
# layer is one) makes the engine (Qt 6.4) find the name of every signal of every base class by a
# linear walk of that class's name table, which lists its own names first. With all ~1,600 change
# signals in one class that is millions of steps per theme layer and dominated the start of the
# theme; in classes of CHUNK styles each signal is found among that class's own 2 x CHUNK names. A
# deeper chain costs in turn every time a binding connects to a change signal: Qt finds the class of
# a signal by summing the signal counts of all classes above it, class by class, so each connection
# costs about depth^2 / 2 steps, and the colour set has some 1,600 styles. With 64 styles a class the
# colour set is 25 classes deep and these walks (QMetaObjectPrivate::signal,
# QMetaObject::propertyOffset) took a quarter of creating the sets; 128 halves the depth and creates
# the sets about 30 % faster for a name table twice as long per class (velmora-theme-timing, perf).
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
    # Only the set itself is exported by name. The parts are anonymous types: the cache compiler
    # learns the whole chain's styles from the module's type description only through them (without,
    # it saw the last part's styles alone and left every other binding to the interpreter).
    # The base by its full name: the type description names a part's prototype only when its moc
    # data spells the base class out.
    if(NOT base STREQUAL "QObject")
        set(base "Poker::themes::${base}")
    endif()
    set(text "class ${class} : public ${base}\n{\n    Q_OBJECT\n")
    if(is_last)
        string(APPEND text "    QML_ELEMENT\n")
    else()
        string(APPEND text "    QML_ANONYMOUS\n")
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
